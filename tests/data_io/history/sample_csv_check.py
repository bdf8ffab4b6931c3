"""Every file of the historical sample reads with Python's csv module, each row with
its header's column count."""
import csv
import pathlib
import sys

folder = pathlib.Path(sys.argv[1])
files = sorted(folder.glob("*.csv"))
if len(files) != 12:
    sys.exit("expected 12 files in %s, found %d" % (folder, len(files)))
for path in files:
    with open(path, newline="", encoding="utf-8") as handle:
        rows = list(csv.reader(handle))
    width = len(rows[0])
    for number, row in enumerate(rows[1:], start=2):
        if len(row) != width:
            sys.exit("%s line %d: %d columns, the header has %d" % (path.name, number, len(row), width))
print("ok")
