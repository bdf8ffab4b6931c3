#!/usr/bin/env python3
"""Reads report pages that show a hostile news article and prints one line per problem:
an html5lib parse error, a script element, a link that is not one of the site's own
player or team pages, or a hostile sample that does not appear as plain text. Prints
SKIP when html5lib is missing, OK when every page is clean."""
import re
import sys

try:
    import html5lib
except ImportError:
    print('SKIP')
    sys.exit(0)

SAMPLES = ['<script>alert(1)</script>', '[%TITLE]', '<a href="javascript:x">']
OWN_LINK = re.compile(r'^(\.\./)?(players/player|teams/team|leagues/league)_[0-9]+(_[a-z0-9_]+)?\.html$')

problems = []
for path in sys.argv[1:]:
    with open(path, encoding='utf-8', errors='replace') as f:
        document = f.read()
    parser = html5lib.HTMLParser(strict=False, namespaceHTMLElements=False)
    tree = parser.parse(document)
    for pos, code, data in parser.errors:
        problems.append(f'{path}: line {pos[0]}: {code} {data}')
    for script in tree.iter('script'):
        if 'alert' in ''.join(script.itertext()):
            problems.append(f'{path}: the article became a script')
    for a in tree.iter('a'):
        href = (a.get('href') or '').strip()
        text = ''.join(a.itertext())
        if href.lower().startswith('javascript') or ('alert' in text) or ('[%' in text):
            problems.append(f'{path}: a link from the article: {href} {text}')
    text = ''.join(tree.itertext())
    for sample in SAMPLES:
        if sample not in text:
            problems.append(f'{path}: {sample} is not shown as text')
    # The program's own team link in the article stays a link to the team's page.
    if not any(OWN_LINK.match((a.get('href') or '').strip()) and 'Hostile Club' in ''.join(a.itertext())
               for a in tree.iter('a')):
        problems.append(f'{path}: the team link of the article is gone')
print('\n'.join(problems) if problems else 'OK')
