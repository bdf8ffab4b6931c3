#!/usr/bin/env python3
"""In headless Chromium (no network): the site's sort script sorts a fixture table by each
kind of sortable heading, ascending then descending, with the hsx and hsi rows in place; the
scores page's date script builds the dated page names from its selects and turns a day past
the chosen month's end into its last day; Chromium's log holds no "Uncaught" line."""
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

# One column of each kind; the hsi row keeps its third place, the hsx row ends the block.
SORT_PAGE = '''<!DOCTYPE html>
<html>
<head>
<meta charset="utf-8">
<title>sort</title>
<script src="scripts/sorttable.js"></script>
</head>
<body>
<table id="t">
<tr class="hd"><td class="hsn">N</td><td class="hsc">Name</td><td class="hsd">Date</td><td class="hsu">Money</td><td class="hsf">Height</td><td class="hsp">Pos</td></tr>
<tr><td>10</td><td>Carter</td><td>04-02-2006</td><td>$1,200</td><td>6'1"</td><td>SS</td></tr>
<tr><td>2.5</td><td>abbott</td><td>12-30-2005</td><td>$-300</td><td>5'11"</td><td>C</td></tr>
<tr class="hsi"><td>99</td><td>Kept</td><td>01-01-2000</td><td>$0</td><td>7'0"</td><td>DH</td></tr>
<tr><td>-1</td><td>Baker</td><td>04-10-2006</td><td>$25,000</td><td>6'0"</td><td>1B</td></tr>
<tr class="hsx"><td>0</td><td>Total</td><td></td><td></td><td></td><td></td></tr>
</table>
<pre id="log"></pre>
<script>
var log = [];
var heads = document.getElementById("t").rows[0].cells;
function order() {
    var rows = document.getElementById("t").rows, names = [];
    for (var i = 1; i !== rows.length; i++) names.push(rows[i].cells[1].textContent);
    return names.join(",");
}
for (var h = 0; h !== heads.length; h++) {
    heads[h].dispatchEvent(new MouseEvent("click", {bubbles: true}));
    log.push(heads[h].textContent + " up " + order());
    heads[h].dispatchEvent(new MouseEvent("click", {bubbles: true}));
    log.push(heads[h].textContent + " down " + order());
}
document.getElementById("log").textContent = log.join("\\n");
</script>
</body>
</html>
'''

EXPECTED_SORT = [
    'N up Baker,abbott,Kept,Carter,Total', 'N down Carter,abbott,Kept,Baker,Total',
    'Name up abbott,Baker,Kept,Carter,Total', 'Name down Carter,Baker,Kept,abbott,Total',
    'Date up abbott,Carter,Kept,Baker,Total', 'Date down Baker,Carter,Kept,abbott,Total',
    'Money up abbott,Carter,Kept,Baker,Total', 'Money down Baker,Carter,Kept,abbott,Total',
    'Height up abbott,Baker,Kept,Carter,Total', 'Height down Carter,Baker,Kept,abbott,Total',
    'Pos up abbott,Baker,Kept,Carter,Total', 'Pos down Carter,Baker,Kept,abbott,Total',
]


def fill(text, values):
    return re.sub(r'\[%([^\]\[]+)\]', lambda m: values.get(m.group(1), ''), text)


def read(name):
    with open(os.path.join(TEMPLATES, name), encoding='utf-8') as f:
        return f.read()


def options(first, last, selected):
    out = ''
    for v in range(first, last + 1):
        name = 'league_scores_page_option_item_current.tpl' if v == selected else 'league_scores_page_option_item.tpl'
        out += fill(read(name), {'VALUE': str(v), 'TEXT': str(v)})
    return out


def scores_page(year, month, day):
    return fill(read('league_scores_page.tpl'), {
        'HEAD_BITS': '<meta charset="utf-8">', 'TITLE': 'Scoreboard', 'LEAGUE_NAME': 'League',
        'OPTIONS_DATE': options(1, 31, day), 'OPTIONS_MONTH': options(1, 12, month), 'OPTIONS_YEAR': options(2005, 2008, year),
        'DAYURL': f"'../leagues/league_1_scores_{year}_{month:02d}_TOKEN.html'",
        'MONTHURL': f"'../leagues/league_1_scores_{year}_TOKEN_{day:02d}.html'",
        'YEARURL': f"'../leagues/league_1_scores_TOKEN_{month:02d}_{day:02d}.html'"})


# Each case: the page's date, the select changed and its new value, the page a browser goes to.
SCORE_CASES = [
    ((2006, 4, 1), 'day', '9', '../leagues/league_1_scores_2006_04_09.html'),
    ((2006, 1, 31), 'month', '4', '../leagues/league_1_scores_2006_04_30.html'),
    ((2006, 1, 31), 'month', '2', '../leagues/league_1_scores_2006_02_28.html'),
    ((2006, 3, 31), 'month', '12', '../leagues/league_1_scores_2006_12_31.html'),
    ((2008, 2, 29), 'year', '2007', '../leagues/league_1_scores_2007_02_28.html'),
]
PROBE = '''<pre id="log"></pre>
<script>
var gone = [];
kwel_scores_jump = function (select, url) { gone.push(kwel_scores_target(select, url)); };
var select = document.getElementsByName("%s")[0];
select.value = "%s";
select.dispatchEvent(new Event("change"));
document.getElementById("log").textContent = gone.join(" ");
</script>
</body>'''


def dump(folder, page):
    result = subprocess.run(
        [CHROMIUM, '--headless', '--no-sandbox', '--disable-gpu', '--no-first-run', '--disable-extensions',
         '--disable-background-networking', '--disable-sync', '--disable-component-update', '--no-proxy-server',
         '--host-resolver-rules=MAP * ~NOTFOUND', '--enable-logging=stderr', '--v=0',
         '--user-data-dir=' + os.path.join(folder, 'profile'), '--dump-dom', 'file://' + os.path.join(folder, page)],
        capture_output=True, text=True, timeout=60)
    return result.stdout, result.stderr


def log_text(dom):
    m = re.search(r'<pre id="log">(.*?)</pre>', dom, re.S)
    return (m.group(1) if m else '').replace('&amp;', '&')


failures = []
with tempfile.TemporaryDirectory() as folder:
    os.makedirs(os.path.join(folder, 'scripts'))
    shutil.copy(os.path.join(TEMPLATES, 'scripts', 'sorttable.js'), os.path.join(folder, 'scripts'))
    with open(os.path.join(folder, 'sort.html'), 'w') as f:
        f.write(SORT_PAGE)
    dom, log = dump(folder, 'sort.html')
    got = log_text(dom).split('\n')
    if got != EXPECTED_SORT:
        failures.append('sorting: got\n  ' + '\n  '.join(got) + '\nexpected\n  ' + '\n  '.join(EXPECTED_SORT))
    if 'Uncaught' in log:
        failures.append('sort page: ' + next(l for l in log.splitlines() if 'Uncaught' in l))
    for n, ((year, month, day), select, value, expected) in enumerate(SCORE_CASES):
        page = scores_page(year, month, day).replace('</body>', PROBE % (select, value), 1)
        with open(os.path.join(folder, f'scores_{n}.html'), 'w') as f:
            f.write(page)
        dom, log = dump(folder, f'scores_{n}.html')
        if log_text(dom) != expected:
            failures.append(f'scores page of {year}-{month}-{day}, {select} {value}: went to "{log_text(dom)}", not "{expected}"')
        if 'Uncaught' in log:
            failures.append('scores page: ' + next(l for l in log.splitlines() if 'Uncaught' in l))

for f in failures:
    print('FAIL', f)
print(f'{len(failures)} failures')
sys.exit(1 if failures else 0)
