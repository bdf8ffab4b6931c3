#!/usr/bin/env python3
"""The list report's golden pages parse in html5lib's strict mode (the parser a browser's
HTML5 rules describe), so the page the program writes is clean for every reader.

    golden_html5_check.py SOURCE_DIR
"""
import glob
import os
import sys

try:
    import html5lib
except ImportError:
    print("html5lib is not installed")
    sys.exit(77)


def main():
    folder = os.path.join(sys.argv[1], "tests", "pages", "list_panels", "golden")
    pages = sorted(glob.glob(os.path.join(folder, "*.html")))
    if not pages:
        print("no golden pages in " + folder)
        return 1
    failed = 0
    for page in pages:
        parser = html5lib.HTMLParser(strict=True)
        try:
            with open(page, "rb") as f:
                parser.parse(f.read())
        except html5lib.html5parser.ParseError as error:
            print("%s: %s" % (os.path.basename(page), error))
            failed += 1
    print("%d pages, %d failed" % (len(pages), failed))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
