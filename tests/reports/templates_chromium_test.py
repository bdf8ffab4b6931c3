#!/usr/bin/env python3
"""In headless Chromium (no network): the site's sort script sorts a fixture table by each
kind of sortable heading, ascending then descending, with the hsx and hsi rows in place; the
scores page's date script builds the dated page names from its selects and turns a day past
the chosen month's end into its last day; the team statistics pages' set and split lists open
the page of the chosen set or split, their own options selected; every statistics, roster,
ratings, financial and schedule table sorts by each of its heads both ways with its totals
row in place; Chromium's log holds no "Uncaught" line."""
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


# ---- the team statistics pages: set and split lists ---------------------------------------
SET_NAMES = ['Basic', 'Expanded', 'Expanded 2', 'Opponent']


def option_list(names, first, selected):
    # as the makers write them: the page's own number carries selected="1"
    return ''.join(f'<option value="{n}"' + (' selected="1"' if n == selected else '') + f'>{t}</option>'
                   for n, t in enumerate(names, first))


def stats_page(family, team, set_, split, sets, splits):
    b = f'team_{family}_stats_report'
    header = fill(read(b + '_data_header.tpl'), {
        'COLSPAN': '17', 'SETURL': f"'../teams/team_{team}_{family}_stats_TOKEN_{split}.html'",
        'SPLITURL': f"'../teams/team_{team}_{family}_stats_{set_}_TOKEN.html'",
        'SET_OPTIONS': option_list(SET_NAMES[:sets], 0, set_), 'SPLIT_OPTIONS': option_list([f'Split {n}' for n in range(1, splits + 1)], 1, split)})
    table = header + read(b + '_basic_header.tpl') + read(b + '_footer.tpl')
    return fill(read(b + '_page.tpl'), {'HEAD_BITS': '<meta charset="utf-8">', 'TITLE': 'Stats', 'TEAM_NAME': 'Team', 'STATS_TABLE': table})


STATS_PROBE = """<pre id="log"></pre>
<script>
var gone = [];
kwel_stats_jump = function (select, url) { gone.push(kwel_stats_target(select, url)); };
var select = document.getElementsByName("%s")[0];
gone.push(select.options[select.selectedIndex].value);
select.value = "%s";
select.dispatchEvent(new Event("change"));
document.getElementById("log").textContent = gone.join(" ");
</script>
</body>"""
# Each case: the family, its sets and splits, the select changed, the new value, the page a browser goes to.
STATS_CASES = [('batting', 2, 63, 'set', '1', '../teams/team_5_batting_stats_1_1.html'),
               ('batting', 2, 63, 'split', '40', '../teams/team_5_batting_stats_0_40.html')]
STATS_CASES += [('pitching', 4, 30, 'set', str(s), f'../teams/team_5_pitching_stats_{s}_1.html') for s in (1, 2, 3)]
STATS_CASES += [('pitching', 4, 30, 'split', '25', '../teams/team_5_pitching_stats_0_25.html')]

# ---- sorting every table of the families ---------------------------------------------------
# Three rows whose values sort alike in every column; written out of order, read back after
# each click on a head.
SAMPLES = {'hsn': ['2', '10', '31'], 'hsc': ['Adams', 'Baker', 'Clark'], 'hsd': ['01-15-2006', '03-02-2006', '11-30-2006'],
           'hsu': ['$900', '$12,000', '$1,500,000'], 'hsf': ['5\'9"', '6\'0"', '6\'4"'], 'hsp': ['C', '1B', 'SS']}


def sample_line(line, kinds, k):
    cells = re.findall(r'<td[^>]*>.*?</td>', line)
    out, at = '', 0
    for c, cell in enumerate(cells):
        start = line.index(cell, at)
        out += line[at:start]
        at = start + len(cell)
        text_names = re.findall(r'\[%([^\]\[]+)\]', re.sub(r'<[^>]*>', '', cell))
        value = SAMPLES[kinds[c]][k] if c < len(kinds) else ''
        def one(m, seen=[]):
            if m.group(1) in text_names and m.group(1) not in seen:
                seen.append(m.group(1))
                return value if len(seen) == 1 else ''
            return 'x'
        seen = []
        out += re.sub(r'\[%([^\]\[]+)\]', lambda m: one(m, seen), cell)
    return re.sub(r'\[%[^\]\[]+\]', 'g', out + line[at:])


def sort_table(before, line, after):
    """before: the text up to the rows (its last hd row names the kinds); after: the rest."""
    head = re.findall(r'<tr class="hd">.*?</tr>', before)[-1]
    kinds = re.findall(r'<td class="(hs[a-z])"', head)
    rows = ''.join(sample_line(line, kinds, k) for k in (1, 2, 0))
    blank = lambda text: re.sub(r'\[%[^\]\[]+\]', 'x', text)
    return blank(before) + rows + blank(after), kinds


SORT_PROBE = """<pre id="log"></pre>
<script>
var table = document.getElementById("probe").getElementsByTagName("table")[0];
var rows = table.rows, head = null, log = [];
for (var i = 0; i !== rows.length; i++) if (rows[i].className === "hd") head = i;
function column(c) {
    var out = [];
    for (var i = head + 1; i !== head + 4; i++) out.push(rows[i].cells[c].textContent.replace(/^\\s+|\\s+$/g, ""));
    return out.join("|") + (rows.length > head + 4 ? " then " + rows[head + 4].className : "");
}
var cells = rows[head].cells;
for (var c = 0; c !== cells.length; c++) {
    cells[c].dispatchEvent(new MouseEvent("click", {bubbles: true}));
    log.push(column(c));
    cells[c].dispatchEvent(new MouseEvent("click", {bubbles: true}));
    log.push(column(c));
}
document.getElementById("log").textContent = log.join("\\n");
</script>
</body>
</html>
"""


def pieces(*names):
    return ''.join(read(n) for n in names)


def in_page(page, placeholder):
    # the table around a rows placeholder of a page
    text = read(page)
    at = text.index(f'[%{placeholder}]')
    start = text.rindex('<table', 0, at)
    return text[start:at], text[at + len(placeholder) + 3:text.index('</table>', at) + 8]


SORT_TABLES = [('player_list_data', pieces('player_list_data_header.tpl'), 'player_list_data_line.tpl', pieces('player_list_data_footer.tpl')),
               ('roster', pieces('team_roster_page_data_block_header.tpl', 'team_roster_page_data_header.tpl'), 'team_roster_page_data_line.tpl', pieces('team_roster_page_data_footer.tpl'))]
for fam, sets in [('batting', ['basic', 'expanded']), ('pitching', ['basic', 'expanded', 'expanded2', 'opponent'])]:
    b = f'team_{fam}_stats_report'
    for v in sets:
        SORT_TABLES.append((f'{fam} {v}', fill(read(b + '_data_header.tpl'), {'SETURL': "'a_TOKEN.html'", 'SPLITURL': "'a_TOKEN.html'", 'COLSPAN': '17'}) + read(f'{b}_{v}_header.tpl'),
                            f'{b}_{v}_line.tpl', read(b + '_footer.tpl')))
for t in ['type1', 'type2']:
    b = 'team_fielding_stats_report'
    SORT_TABLES.append((f'fielding {t}', pieces(b + '_data_header.tpl', f'{b}_{t}_header.tpl'), f'{b}_{t}_line.tpl', read(b + '_footer.tpl')))
for b, tables in [('team_ratings_report', ['batters', 'pitchers', 'fielding_ratings', 'fielding_position_ratings']), ('team_potential_ratings_report', ['batters', 'pitchers']),
                  ('league_rookie_draft_pool_report', ['batters', 'pitchers']), ('league_free_agents_report', ['batters', 'pitchers', 'fielding_ratings', 'fielding_position_ratings'])]:
    for t in tables:
        SORT_TABLES.append((f'{b} {t}', read(f'{b}_{t}_header.tpl'), f'{b}_{t}_line.tpl', read(b + '_data_footer.tpl')))
SORT_TABLES.append(('financial box', read('league_financial_report_box_start.tpl').replace('[%SORTCODE]', 'u'), 'league_financial_report_box_line.tpl', read('league_financial_report_box_end.tpl')))
SORT_TABLES.append(('financial players', read('league_financial_report_players_start.tpl'), 'league_financial_report_players_line.tpl', read('league_financial_report_players_end.tpl')))
for page, ph, line in [('team_player_salary_page.tpl', 'CONTENT', 'team_player_salary_line.tpl'), ('team_personnel_page.tpl', 'CONTENT', 'team_personnel_line.tpl'),
                       ('team_top_prospects.tpl', 'LINES_BATTERS', 'team_top_prospects_batters_line.tpl'), ('league_top_100_prospects.tpl', 'LINES_PITCHERS', 'league_top_100_prospects_pitchers_line.tpl')]:
    SORT_TABLES.append((page, *in_page(page, ph)[:1], line, in_page(page, ph)[1]))
SORT_TABLES.append(('schedule evaluation', read('league_schedule_evaluation_data_header.tpl'), 'league_schedule_evaluation_data_line.tpl', pieces('league_schedule_evaluation_data_total.tpl', 'league_schedule_evaluation_data_footer.tpl')))
SORT_TABLES.append(('career card', read('card_hitter_stats_header.tpl'), 'card_hitter_stats_line.tpl', read('card_hitter_stats_footer.tpl')))


def expected_sort(kinds, totals):
    tail = ' then hsx' if totals else ''
    return '\n'.join(f'{"|".join(SAMPLES[k][i] for i in order)}{tail}' for k in kinds for order in ((0, 1, 2), (2, 1, 0)))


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

    for n, (family, sets, splits, select, value, expected) in enumerate(STATS_CASES):
        page = stats_page(family, 5, 0, 1, sets, splits).replace('</body>', STATS_PROBE % (select, value), 1)
        with open(os.path.join(folder, f'stats_{n}.html'), 'w') as f:
            f.write(page)
        dom, log = dump(folder, f'stats_{n}.html')
        own = '0' if select == 'set' else '1'
        if log_text(dom) != f'{own} {expected}':
            failures.append(f'{family} page, {select} {value}: got "{log_text(dom)}", not the own option {own} and "{expected}"')
        if 'Uncaught' in log:
            failures.append(f'{family} page: ' + next(l for l in log.splitlines() if 'Uncaught' in l))
    for n, (what, before, line, after) in enumerate(SORT_TABLES):
        table, kinds = sort_table(before, read(line), after)
        page = ('<!DOCTYPE html>\n<html>\n<head>\n<meta charset="utf-8">\n<title>sort</title>\n<script src="scripts/sorttable.js"></script>\n</head>\n<body>\n'
                '<table id="probe"><tr><td>' + table + '</td></tr></table>\n' + SORT_PROBE)
        with open(os.path.join(folder, f'table_{n}.html'), 'w') as f:
            f.write(page)
        dom, log = dump(folder, f'table_{n}.html')
        expected = expected_sort(kinds, 'class="hsx"' in after)
        if not kinds or log_text(dom) != expected:
            failures.append(f'sorting the {what} table ({line}): got\n  ' + log_text(dom).replace('\n', '\n  ') + '\nexpected\n  ' + expected.replace('\n', '\n  '))
        if 'Uncaught' in log:
            failures.append(f'{what} table: ' + next(l for l in log.splitlines() if 'Uncaught' in l))

for f in failures:
    print('FAIL', f)
print(f'{len(failures)} failures')
sys.exit(1 if failures else 0)
