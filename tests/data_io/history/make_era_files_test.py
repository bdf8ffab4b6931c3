#!/usr/bin/env python3
"""The shipped era files are the script's own: scripts/make_era_files.py, run in a fresh
folder, writes era_stats.txt, era_modifiers.txt and financials.txt byte for byte as
data/database holds them, so no figure of theirs is edited by hand past its source; and
where the public baseball databank is at hand (KWEL_BASEBALL_DATABANK, else
shared/data/baseball_databank in a folder above the source tree) the script's tables
of the seasons' counts are the ones it sums from that databank.

Usage: make_era_files_test.py SOURCE_DIR
"""
import filecmp
import os
import subprocess
import sys
import tempfile

FILES = ("era_stats.txt", "era_modifiers.txt", "financials.txt")


def main():
    source = os.path.abspath(sys.argv[1])
    script = os.path.join(source, "scripts", "make_era_files.py")
    shipped = os.path.join(source, "data", "database")
    with tempfile.TemporaryDirectory() as work:
        os.makedirs(os.path.join(work, "data", "database"))
        if subprocess.call([sys.executable, script], cwd=work) != 0:
            print("make_era_files.py failed")
            return 1
        failures = 0
        for name in FILES:
            made = os.path.join(work, "data", "database", name)
            if not os.path.exists(made):
                print("the script makes no", name)
                failures += 1
            elif not filecmp.cmp(made, os.path.join(shipped, name), shallow=False):
                print(name, "differs from what the script makes")
                failures += 1
        failures += check_databank_tables(script, source)
        return 1 if failures else 0


def databank_folder(source):
    named = os.environ.get("KWEL_BASEBALL_DATABANK", "")
    if named:
        return named if os.path.isdir(named) else ""
    folder = source
    while True:
        candidate = os.path.join(folder, "shared", "data", "baseball_databank")
        if os.path.exists(os.path.join(candidate, "Teams.csv")):
            return candidate
        parent = os.path.dirname(folder)
        if parent == folder:
            return ""
        folder = parent


def check_databank_tables(script, source):
    databank = databank_folder(source)
    if not databank:
        print("the baseball databank is not here: its counts were not compared")
        return 0
    with open(script) as f:
        text = f.read()
    failures = 0
    for table, option in (("DATABANK", "--databank"), ("OTHER_SEASONS", "--other-seasons")):
        printed = subprocess.run([sys.executable, script, option, databank], capture_output=True, text=True)
        rows = text[text.index(table + " = {\n") + len(table + " = {\n"):]
        rows = rows[:rows.index("}\n")]
        if printed.returncode != 0 or printed.stdout != rows:
            print("the script's", table, "differs from what it sums from", databank)
            failures += 1
    return failures


if __name__ == "__main__":
    sys.exit(main())
