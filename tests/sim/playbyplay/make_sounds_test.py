#!/usr/bin/env python3
"""The committed sounds are the script's own: scripts/make_sounds.py, run twice into
fresh folders, gives the files of data/sounds byte for byte, and nothing else.

Usage: make_sounds_test.py SOURCE_DIR
"""
import filecmp
import os
import subprocess
import sys
import tempfile


def main():
    source = sys.argv[1]
    script = os.path.join(source, "scripts", "make_sounds.py")
    shipped = os.path.join(source, "data", "sounds")
    with tempfile.TemporaryDirectory() as work:
        folders = [os.path.join(work, "run1"), os.path.join(work, "run2")]
        # Both runs at once: each takes some seconds of one core.
        runs = [subprocess.Popen([sys.executable, script, folder]) for folder in folders]
        if any(run.wait() != 0 for run in runs):
            print("make_sounds.py failed")
            return 1
        expected = sorted(os.listdir(shipped))
        failures = 0
        for folder in folders:
            made = sorted(os.listdir(folder))
            if made != expected:
                print("the script makes", made, "but the folder holds", expected)
                failures += 1
                continue
            for name in expected:
                if not filecmp.cmp(os.path.join(folder, name), os.path.join(shipped, name), shallow=False):
                    print(name, "differs from what the script makes")
                    failures += 1
        return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
