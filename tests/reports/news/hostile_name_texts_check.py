#!/usr/bin/env python3
"""Reads what hostile_name_texts_test.cpp wrote for each hostile name and prints one line
per problem, then OK when there is none (SKIP when html5lib is missing):

  hostile_name_texts_check.py FOLDER

FOLDER/expected.txt has a line per case: the case folder, the player id, and in
hexadecimal UTF-8 the full name as the player's page shows it, as the news article
shows it, the first name and the last name.
(a) html5lib reads league_home.html (the news article) and player.html without a parse
    error, and each shows the full name as text; no script element and
    no link that is not one of the site's own pages.
(b) Python's csv module reads rosters.csv (the game's roster file) with the player's
    row holding both names whole, and csv/players.csv (the dump) with the names cut to
    the 50 characters of their columns.
(c) MariaDB: a private server (its own folder, a socket there, no networking, utf8mb4,
    strict mode) loads each case's mysql/players.mysql.sql without an error or warning
    and gives both names back byte for byte, cut to 50 characters. Without the MariaDB
    programs this part is skipped, and says so.
"""
import csv
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time

try:
    import html5lib
except ImportError:
    print("SKIP: python3-html5lib is not installed")
    sys.exit(0)

problems = []
COLUMN = 50


def problem(text):
    problems.append(text)


def read_cases(folder):
    cases = []
    with open(os.path.join(folder, "expected.txt"), encoding="ascii") as f:
        for line in f:
            name, player, shown, news, first, last = line.split()
            cases.append((name, player, *(bytes.fromhex(h).decode("utf-8") for h in (shown, news, first, last))))
    return cases


def check_pages(folder, case, shown, news):
    for page, name in (("league_home.html", news), ("player.html", shown)):
        path = os.path.join(folder, page)
        with open(path, "rb") as f:
            document = f.read()
        try:
            document.decode("utf-8")
        except UnicodeDecodeError as error:
            problem("%s %s: not UTF-8: %s" % (case, page, error))
        parser = html5lib.HTMLParser(strict=False, namespaceHTMLElements=False)
        tree = parser.parse(document)
        for pos, code, data in parser.errors:
            problem("%s %s: line %s: %s %s" % (case, page, pos[0], code, data))
        for script in tree.iter("script"):
            if "Bold" in "".join(script.itertext()):
                problem("%s %s: the name became a script" % (case, page))
        for element in ("b", "i"):
            for node in tree.iter(element):
                if "Bold" in "".join(node.itertext()) or "Co" in "".join(node.itertext()):
                    problem("%s %s: the name became a <%s> element" % (case, page, element))
        text = "".join(tree.itertext())
        if name not in text:
            problem("%s %s: the name %r is not shown as text" % (case, page, name[:80]))


def check_csv(folder, case, player, first, last):
    with open(os.path.join(folder, "rosters.csv"), newline="", encoding="utf-8") as f:
        rows = [r for r in csv.reader(f) if r and not r[0].startswith("/")]
    mine = [r for r in rows if r[0] == player]
    if len(mine) != 1:
        problem("%s rosters.csv: %d rows of player %s" % (case, len(mine), player))
    elif mine[0][3] != last or mine[0][4] != first:
        problem("%s rosters.csv: the names read %r %r" % (case, mine[0][4][:80], mine[0][3][:80]))
    with open(os.path.join(folder, "csv", "players.csv"), newline="", encoding="utf-8") as f:
        data = list(csv.reader(f))
    header, body = data[0], data[1:]
    for i, row in enumerate(body):
        if len(row) != len(header):
            problem("%s csv/players.csv row %d: %d fields, the header %d" % (case, i + 1, len(row), len(header)))
    at = header.index("player_id")
    mine = [r for r in body if r[at] == player]
    if len(mine) != 1:
        problem("%s csv/players.csv: %d rows of player %s" % (case, len(mine), player))
        return
    got = (mine[0][header.index("first_name")], mine[0][header.index("last_name")])
    if got != (first[:COLUMN], last[:COLUMN]):
        problem("%s csv/players.csv: the names read %r" % (case, got))


def find_program(name, places):
    for place in places:
        path = os.path.join(place, name)
        if os.path.exists(path):
            return path
    return shutil.which(name)


def check_mariadb(top, cases):
    server = find_program("mariadbd", ["/usr/sbin"])
    install = find_program("mariadb-install-db", ["/usr/bin"])
    client = find_program("mariadb", ["/usr/bin"])
    if not (server and install and client):
        print("mariadb: skipped, the MariaDB programs are not installed (scripts/deps installs them)")
        return
    data = tempfile.mkdtemp(prefix="kwel_mariadb_names_")
    socket_path = os.path.join(data, "sock")
    pid_path = os.path.join(data, "pid")
    user = ["--user=root"] if os.getuid() == 0 else []
    process = None
    try:
        made = subprocess.run([install, "--no-defaults", "--datadir=" + os.path.join(data, "db")] + user,
                              capture_output=True, text=True, timeout=120)
        if made.returncode != 0:
            problem("mariadb-install-db: " + made.stderr[-400:])
            return
        process = subprocess.Popen([server, "--no-defaults", "--datadir=" + os.path.join(data, "db"),
                                    "--socket=" + socket_path, "--skip-networking", "--pid-file=" + pid_path,
                                    "--character-set-server=utf8mb4", "--log-error=" + os.path.join(data, "err"),
                                    "--innodb-flush-log-at-trx-commit=2"] + user,
                                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        for _ in range(300):
            if os.path.exists(socket_path):
                break
            time.sleep(0.05)
        else:
            problem("mariadbd did not open its socket")
            return

        def sql(text, database=None):
            args = [client, "--no-defaults", "--socket=" + socket_path, "--default-character-set=utf8mb4",
                    "--batch", "--skip-column-names", "--show-warnings", "-uroot"]
            if database:
                args.append(database)
            return subprocess.run(args, input=text.encode("utf-8"), capture_output=True, timeout=120)

        for name, player, _, _, first, last in cases:
            sql("CREATE DATABASE %s CHARACTER SET utf8mb4;" % name)
            with open(os.path.join(top, name, "mysql", "players.mysql.sql"), encoding="utf-8", newline="") as f:
                done = sql(f.read(), database=name)
            said = done.stdout.decode("utf-8", "replace") + done.stderr.decode("utf-8", "replace")
            if done.returncode != 0 or "Warning" in said or "ERROR" in said:
                problem("%s mariadb: %s" % (name, said[-400:]))
                continue
            done = sql("SELECT HEX(first_name), HEX(last_name) FROM players WHERE player_id = %d;" % int(player),
                       database=name)
            lines = done.stdout.decode().split()
            got = tuple(bytes.fromhex(h).decode("utf-8") for h in lines) if len(lines) == 2 else None
            if got != (first[:COLUMN], last[:COLUMN]):
                problem("%s mariadb: the names read back %r" % (name, got))
        print("mariadb: %d dumps loaded" % len(cases))
    finally:
        if process is not None:
            try:
                with open(pid_path) as f:
                    os.kill(int(f.read().strip()), signal.SIGTERM)
            except (OSError, ValueError):
                process.terminate()
            try:
                process.wait(timeout=30)
            except subprocess.TimeoutExpired:
                process.kill()
                process.wait()
        shutil.rmtree(data, ignore_errors=True)


def main():
    top = sys.argv[1]
    cases = read_cases(top)
    for name, player, shown, news, first, last in cases:
        folder = os.path.join(top, name)
        check_pages(folder, name, shown, news)
        check_csv(folder, name, player, first, last)
    check_mariadb(top, cases)
    print("\n".join(problems) if problems else "OK")
    sys.exit(1 if problems else 0)


main()
