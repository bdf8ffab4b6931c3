#!/usr/bin/env python3
"""The shipped era files are the script's own: scripts/make_era_files.py, run in a fresh
folder, writes era_stats.txt, era_modifiers.txt and financials.txt byte for byte as
data/database holds them, so no figure of theirs is edited by hand past its source.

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
        return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
