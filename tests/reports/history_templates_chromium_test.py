#!/usr/bin/env python3
"""In headless Chromium (no network): a filled league batting register, a leaderboard and a
team year batting table, each put together from the shipped history templates, sort by every
sortable heading ascending and then descending with their totals rows (hsx) left at the end;
Chromium's log holds no "Uncaught" line."""
import os
import re
import shutil
import subprocess
import sys
import tempfile

SOURCE = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), '..', '..'))
TEMPLATES = os.path.join(SOURCE, 'data', 'templates')
CHROMIUM = shutil.which('chromium') or shutil.which('chromium-browser')
if not CHROMIUM:
    print('SKIP: chromium is not installed (scripts/deps installs it)')
    sys.exit(77)


def read(name):
    with open(os.path.join(TEMPLATES, name), encoding='utf-8') as f:
        return f.read()


def fill(name, values):
    return re.sub(r'\[%([^\]\[]+)\]', lambda m: values.get(m.group(1), ''), read(name))


# Three players each, their values chosen so that no two columns order them alike.
REGISTER = [
    {'Player_Name': 'Carter, Al', 'Team_Name': 'SEA', 'G': '150', 'AB': '540', 'H': '151', 'HR': '31', 'AVG': '.280', 'OPS': '.850', 'VORP': '41.2'},
    {'Player_Name': 'abbott, Bo', 'Team_Name': 'ATL', 'G': '12', 'AB': '33', 'H': '12', 'HR': '0', 'AVG': '.364', 'OPS': '1.012', 'VORP': '-1.5'},
    {'Player_Name': 'Baker, Cy', 'Team_Name': 'BOS', 'G': '98', 'AB': '301', 'H': '70', 'HR': '9', 'AVG': '.233', 'OPS': '.640', 'VORP': '3.0'},
]
LEADERS = [
    {'RANK': '1', 'PLAYER_NAME': 'Carter, Al*', 'VALUE': '.3664', 'YEAR': '1994'},
    {'RANK': '2', 'PLAYER_NAME': 'abbott, Bo#', 'VALUE': '.3651', 'YEAR': '1987'},
    {'RANK': '3', 'PLAYER_NAME': 'Baker, Cy', 'VALUE': '.3598', 'YEAR': '2001'},
]
TEAM_YEAR = [
    {'Pos': 'SS', 'Player_Name': ' Carter, Al', 'Age': '31', 'G': '150', 'AB': '540', 'AVG': '.280', 'VORP': '41.2'},
    {'Pos': 'C', 'Player_Name': '*abbott, Bo', 'Age': '24', 'G': '12', 'AB': '33', 'AVG': '.364', 'VORP': '-1.5'},
    {'Pos': 'DH', 'Player_Name': '#Baker, Cy', 'Age': '36', 'G': '98', 'AB': '301', 'AVG': '.233', 'VORP': '3.0'},
]
TOTALS = {'Count': '3 Players', 'TotalAge': '30.3', 'TotalG': '260', 'TotalAB': '874', 'TotalAVG': '.266', 'TotalVORP': '42.7'}


def table(prefix_start, headline, line, end, rows, ident, start_values=None):
    text = fill(prefix_start, start_values or {}) + (read(headline) if headline else '')
    for n, values in enumerate(rows):
        values = dict(values, CLASS='g' if n % 2 == 0 else '', Player_ID=str(n + 1), PLAYER_ID=str(n + 1), Team_ID='3', Year='1994')
        text += fill(line, values)
    return f'<div id="{ident}">' + text + fill(end, TOTALS) + '</div>\n'


PAGE = '''<!DOCTYPE html>
<html>
<head>
<meta charset="utf-8">
<title>history sort</title>
<script src="scripts/sorttable.js"></script>
</head>
<body>
%s
<pre id="log"></pre>
<script>
var log = [];
function rows(table) {
    // every row below the first heading row: a player by his name, a totals row, any other row
    var out = [], list = table.rows, i, seen = false;
    for (i = 0; i !== list.length; i++) {
        if (list[i].className === "hd") { seen = true; continue; }
        if (!seen) continue;
        if (list[i].className === "hsx") { out.push("TOTAL"); continue; }
        var names = list[i].getElementsByTagName("a");
        out.push(names.length ? names[0].textContent.replace(/^[ *#]+|[*#]+$/g, "") : "OTHER");
    }
    return out.join(",");
}
["register", "leaders", "teamyear"].forEach(function (id) {
    var t = document.getElementById(id).querySelector("table.sortable");
    var heads = t.querySelector("tr.hd").cells;
    for (var h = 0; h !== heads.length; h++) {
        if (!/^hs/.test(heads[h].className)) continue;
        heads[h].dispatchEvent(new MouseEvent("click", {bubbles: true}));
        log.push(id + " " + heads[h].textContent + " up " + rows(t));
        heads[h].dispatchEvent(new MouseEvent("click", {bubbles: true}));
        log.push(id + " " + heads[h].textContent + " down " + rows(t));
    }
});
document.getElementById("log").textContent = log.join("\\n");
</script>
</body>
</html>
'''
POSITIONS = ['P', 'C', '1B', '2B', '3B', 'SS', 'LF', 'CF', 'RF', 'DH']


def expected(ident, rows, columns, has_totals):
    # columns: (heading text, value key, kind); names as the link shows them, without the
    # marks; rows of equal keys keep the order the sort before left them in
    out = []
    current = list(range(len(rows)))
    names = [re.sub(r'^[ *#]+|[*#]+$', '', r.get('Player_Name', r.get('PLAYER_NAME'))) for r in rows]
    for heading, key, kind in columns:
        def sort_key(i):
            v = rows[i].get(key, '').strip()
            if kind == 'hsn':
                n = re.sub(r'[^0-9.+-]', '', v)
                return float(n) if n else 0.0
            if kind == 'hsp':
                return POSITIONS.index(v.upper()) if v.upper() in POSITIONS else len(POSITIONS)
            return v.lower()
        up = sorted(current, key=lambda i: (sort_key(i), current.index(i)))
        current = list(reversed(up))
        tail = ['TOTAL'] if has_totals else []
        out.append(f'{ident} {heading} up ' + ','.join([names[i] for i in up] + tail))
        out.append(f'{ident} {heading} down ' + ','.join([names[i] for i in reversed(up)] + tail))
    return out


def heads_of(name):
    # the sortable headings of a headline template, in order: (text, kind)
    return [(text, kind) for kind, text in re.findall(r'<td class="(hs[a-z])">([^<]*)</td>', read(name))]


def columns(name, keys):
    return [(text, keys.get(text, text), kind) for text, kind in heads_of(name)]


failures = []
body = (table('history_batting_reg_table_start.tpl', 'history_batting_reg_headline.tpl', 'history_batting_reg_line.tpl',
              'history_batting_reg_table_end.tpl', REGISTER, 'register') +
        table('history_leaderboard_table_start.tpl', None, 'history_leaderboard_table_line.tpl', 'history_leaderboard_table_end.tpl',
              LEADERS, 'leaders', {'STATSTEXT': 'AVG', 'LEAGUE_ID': '1', 'SEASONLOWER': 'career', 'SEASONUPPER': 'Career', 'TYPE': '0', 'STATS': '101'}) +
        table('history_team_yr_batting_stats_table_start.tpl', 'history_team_yr_batting_stats_headline.tpl',
              'history_team_yr_batting_stats_line.tpl', 'history_team_yr_batting_stats_table_end.tpl', TEAM_YEAR, 'teamyear'))
want = (expected('register', REGISTER, columns('history_batting_reg_headline.tpl', {'Player': 'Player_Name', 'Team': 'Team_Name'}), True) +
        expected('leaders', LEADERS, [(t.replace('[%STATSTEXT]', 'AVG'), {'Rank': 'RANK', 'Player': 'PLAYER_NAME', 'Year': 'YEAR'}.get(t, 'VALUE'), k)
                                      for t, k in heads_of('history_leaderboard_table_start.tpl')], False) +
        expected('teamyear', TEAM_YEAR, columns('history_team_yr_batting_stats_headline.tpl', {'Player': 'Player_Name'}), True))
for needed in ('register Player', 'register AB', 'register AVG', 'leaders Rank', 'leaders AVG', 'leaders Year', 'teamyear Pos', 'teamyear VORP'):
    if not any(w.startswith(needed + ' up') for w in want):
        failures.append(f'no sortable heading "{needed}"')
if '[%' in body:
    failures.append('a placeholder was left unfilled: ' + body[body.index('[%'):][:40])

with tempfile.TemporaryDirectory() as folder:
    os.makedirs(os.path.join(folder, 'scripts'))
    shutil.copy(os.path.join(TEMPLATES, 'scripts', 'sorttable.js'), os.path.join(folder, 'scripts'))
    with open(os.path.join(folder, 'history.html'), 'w') as f:
        f.write(PAGE % body)
    result = subprocess.run(
        [CHROMIUM, '--headless', '--no-sandbox', '--disable-gpu', '--no-first-run', '--disable-extensions',
         '--disable-background-networking', '--disable-sync', '--disable-component-update', '--no-proxy-server',
         '--host-resolver-rules=MAP * ~NOTFOUND', '--enable-logging=stderr', '--v=0',
         '--user-data-dir=' + os.path.join(folder, 'profile'), '--dump-dom', 'file://' + os.path.join(folder, 'history.html')],
        capture_output=True, text=True, timeout=60)
    m = re.search(r'<pre id="log">(.*?)</pre>', result.stdout, re.S)
    got = (m.group(1) if m else '').replace('&amp;', '&').split('\n')
    for w, g in zip(want, got):
        if w != g:
            failures.append(f'got "{g}", expected "{w}"')
    if len(got) != len(want):
        failures.append(f'{len(got)} sorts logged, {len(want)} expected')
    if 'Uncaught' in result.stderr:
        failures.append(next(l for l in result.stderr.splitlines() if 'Uncaught' in l))

for f in failures:
    print('FAIL', f)
print(f'{len(want)} sorts, {len(failures)} failures')
sys.exit(1 if failures else 0)
