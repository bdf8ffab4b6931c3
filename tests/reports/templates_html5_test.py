#!/usr/bin/env python3
"""Every shipped report page, its rows and pieces put in as the makers put them and every
placeholder filled with a hostile sample (escaped as the makers escape), parses without one
error in html5lib; a placeholder name inside a filled value stays text; every local link or
picture a template writes names a page the site makers write or a shipped file."""
import os
import re
import sys

SOURCE = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), '..', '..'))
TEMPLATES = os.path.join(SOURCE, 'data', 'templates')
try:
    import html5lib
except ImportError:
    print('SKIP: python3-html5lib is not installed (scripts/deps installs it)')
    sys.exit(77)

# The samples a maker's escaping turns hostile text into, and a placeholder name that must stay text.
HOSTILE = ['&#060;script&#062;', '&amp;', '&quot;', '%s', '[%TITLE]']
PLACEHOLDER = re.compile(r'\[%([^\]\[]+)\]')


def read(name):
    with open(os.path.join(TEMPLATES, name), encoding='utf-8') as f:
        return f.read()


def fill(text, values):
    # one pass, as the engine fills: a value is never searched again
    return PLACEHOLDER.sub(lambda m: values(m.group(1)), text)


ROWS = {}
SEQUENCES = []
with open(os.path.join(SOURCE, 'tests', 'reports', 'report_template_families.txt')) as f:
    for line in f:
        parts = line.split()
        if line.startswith('seq:'):
            SEQUENCES.append(parts[1:])
        elif line.startswith('rows:'):
            # one row template stands for two rows; several (listed, or joined by "+") are
            # written once each, in order
            pieces = parts[3:]
            if len(pieces) == 1 and '+' in pieces[0]:
                pieces = pieces[0].split('+')
            ROWS[(parts[1], parts[2])] = pieces if len(pieces) > 1 else pieces * 2
# The box score pieces, written by hand: the writer fills each scoreboard team link
# with a team-name cell.
SEQUENCES.append(['scoreboard.tpl'])
ROWS[('scoreboard.tpl', 'NAME_VISITOR_TEAM')] = ['scoreboard_column_team_name_visitor.tpl'] * 2
ROWS[('scoreboard.tpl', 'NAME_HOME_TEAM')] = ['scoreboard_column_team_name_home.tpl'] * 2


# The statistics pages' addresses with their single quotes, as the makers set them.
STATS_URLS = {'SETURL': "'../teams/team_5_batting_stats_TOKEN_1.html'", 'SPLITURL': "'../teams/team_5_batting_stats_0_TOKEN.html'"}


def hostile_value(template, name, n=[0]):
    if name == 'HEAD_BITS':
        return fill(read('head_bits.tpl'), lambda _: '')
    if (template, name) in ROWS:
        return ''.join(filled(row) for row in ROWS[(template, name)])
    if name in ('DAYURL', 'MONTHURL', 'YEARURL'):
        # the program's own file names, quotes included, as the scores page sets them
        return {'DAYURL': "'../leagues/league_1_scores_2006_04_TOKEN.html'",
                'MONTHURL': "'../leagues/league_1_scores_2006_TOKEN_09.html'",
                'YEARURL': "'../leagues/league_1_scores_TOKEN_04_09.html'"}[name]
    if name in STATS_URLS:
        return STATS_URLS[name]
    if name in ('SET_OPTIONS', 'SPLIT_OPTIONS'):
        return '<option value="0">Basic</option><option value="1" selected="1">Expanded</option>'
    if name.upper().endswith('COLOR'):
        return '#15203E'
    n[0] += 1
    return HOSTILE[n[0] % len(HOSTILE)]


def filled(name):
    return fill(read(name), lambda ph: hostile_value(name, ph))


DOC_OPEN = '<!DOCTYPE html>\n<html>\n<head>\n<meta charset="utf-8">\n<title>t</title>\n</head>\n<body>\n'
DOC_CLOSE = '</body>\n</html>\n'


def wrap(text):
    if text.lstrip().startswith('<!DOCTYPE'):
        return text
    body = text.lstrip()
    if body.startswith('<tr'):
        text = '<table>' + text + '</table>'
    elif body.startswith('<td'):
        text = '<table><tr>' + text + '</tr></table>'
    elif body.startswith('<option'):
        text = '<select>' + text + '</select>'
    return DOC_OPEN + text + DOC_CLOSE


def html5_errors(document):
    parser = html5lib.HTMLParser(strict=False)
    parser.parse(document)
    return [f'line {pos[0]}: {code} {data}' for pos, code, data in parser.errors]


# The in-game parser's own rules (its vocabulary, which open element may hold which new one,
# end tags with an open element of their kind): what would raise its parse-error boxes, and
# what it would hang elsewhere than a standard parser does.
PARENTS = {'head': {'html'}, 'body': {'html'}, 'style': {'head'}, 'title': {'head'}, 'link': {'head'}, 'script': {'head'},
           'table': {'td', 'body', 'div', 'span'}, 'select': {'td', 'body', 'div', 'span'},
           'tr': {'table'}, 'td': {'tr'}, 'a': {'td', 'body', 'li'}, 'span': {'td', 'body', 'li'}, 'p': {'td', 'body', 'li'},
           'img': {'td', 'body', 'div', 'a', 'span'}, 'option': {'select'}, 'ul': {'td', 'div', 'body'}, 'li': {'ul'}}
for h in ('h1', 'h2', 'h3', 'h4', 'h5', 'h6'):
    PARENTS[h] = {'td', 'body', 'li'}
IGNORED = {'br', 'hr', 'form', 'thead', 'tbody', 'tfoot', 'b', 'i', 'u', 'meta', '!doctype'}


def in_game_errors(document):
    errors = []
    stack = []
    for m in re.finditer(r'<!--.*?-->|<(/?)([!A-Za-z0-9]+)[^>]*>', document, re.S):
        if m.group(2) is None:
            continue
        closing, name = m.group(1) == '/', m.group(2).lower()
        if name in IGNORED:
            continue
        if name == 'html':
            if not closing:
                stack.append(name)
            continue
        if name not in PARENTS and name != 'html':
            errors.append(f'unknown tag {name}')
            continue
        if closing:
            if name not in stack:
                errors.append(f'no open tag found for /{name}')
                continue
            del stack[len(stack) - 1 - stack[::-1].index(name)]
            continue
        parent = next((open_ for open_ in reversed(stack) if open_ in PARENTS[name]), None)
        if parent is None:
            errors.append(f'no valid parent node found for {name}')
            continue
        # The in-game parser hangs the element under the innermost open element that may
        # hold it; when that is not the innermost open one, the page reads otherwise there
        # than in a standard parser (an a inside a p lands after the p, under the body).
        if stack and parent != stack[-1]:
            errors.append(f'{name} inside {stack[-1]} is placed under {parent}')
        if name not in ('img', 'link'):
            stack.append(name)
    return errors


def named(seq):
    # a run of one piece is named once with its count (a register's 30 lines)
    out = []
    for n in seq:
        if out and out[-1][0] == n:
            out[-1][1] += 1
        else:
            out.append([n, 1])
    return ' + '.join(n if k == 1 else f'{n} x{k}' for n, k in out)


failures = []
covered = set()
for seq in SEQUENCES:
    covered.update(seq)
    doc = wrap(''.join(filled(n) for n in seq))
    for e in html5_errors(doc) + in_game_errors(doc):
        failures.append(f'{named(seq)}: {e}')
for (template, _), rows in ROWS.items():
    covered.update([template] + rows)
shipped = sorted(n for n in os.listdir(TEMPLATES) if n.endswith('.tpl'))
for name in shipped:
    if name in covered:
        continue
    if name == 'head_bits.tpl':
        continue
    text = filled(name)
    if name.endswith('_delim.tpl') or not text.strip():
        continue
    for e in html5_errors(wrap(text)) + in_game_errors(wrap(text)):
        failures.append(f'{name}: {e}')

# A filled value that holds a placeholder name stays as it is.
probe = fill('<td>[%TITLE]</td>', lambda _: '[%TITLE]')
if probe != '<td>[%TITLE]</td>':
    failures.append('a placeholder inside a value was filled again')

# Local links and pictures resolve to pages the site makers write, or to shipped files.
IMAGES = set(os.listdir(os.path.join(TEMPLATES, 'images'))) | {'default_player_photo.jpg'}
PAGES = [r'\.\./players/player_7\.html', r'\.\./coaches/coach_7\.html',
         r'\.\./teams/team_7(_roster_page|_schedule_\d+|_stats|_transactions_4_2006|_all_transactions_4_2006|_news)?\.html',
         r'(\.\./leagues/)?league_7_(home|standings|scores|stats|teams|injuries_report|news|news_7|transactions_4_2006|'
         r'all_transactions_4_2006|transactions_0_0|draft_log_0|draft_log_4|scores_2006_04_09)\.html',
         r'\.\./teams/team_7_(batting|pitching)_stats_\d+_\d+\.html',
         r'\.\./teams/team_7_(fielding_stats|ratings_report|potential_ratings_report|top_prospects|minor_league_system|financial_report|'
         r'player_salary_report|positional_strength_overview|personnel)\.html',
         r'\.\./leagues/league_7_(players|players_[a-z]|top_prospects|financial_report|rookie_draft_pool_report|schedule_evaluation|'
         r'(upcoming_)?free_agents_report_[0-3])\.html',
         r'\.\./coaches/human_manager_7\.html',
         r'\.\./box_scores/game_box_7\.html', r'\.\./game_logs/log_7\.html', r'#top', r'\.\./styles\.css',
         r'\.\./scripts/sorttable\.js',
         # the help frames sit beside the help pages the help engine writes
         r'help_index\.html']
# The history section (news/html/history): its pages link each other by bare names or
# "../history/", with the league, sub-league, group, statistic, accomplishment, team and year
# numbers in their names and the letter pages under the small letter.
HISTORY_PAGE = (r'(\.\./history/)?(index|league_7_(index|\d+_\d+_leaderboards|leaderboard_(season|career)_\d+_\d+|awards|'
             r'accomplishments_\d+|hall_of_fame_inductees|all_players_index|players_by_letter_[a-z]|'
             r'players_(batting|pitching)_reg_by_letter_[a-z]|all_teams_index|all_managers_(index|leaders)|'
             r'transactions_0_\d+|injuries_\d+)|sl_(stats|batters|pitchers|fielders|posleaders|rookies|draft)_7_\d+_\d+|'
             r'sl_division_7_\d+_\d+_\d+|sl_(award_winners|golden_glove_award_winners|custom_award_winners)_7_\d+|'
             r'team_7_(index|draft_history|starters_positional|starters_pitchers|batting_register|pitching_register|'
             r'batting_leaders|pitching_leaders|transactions_0_\d+|injuries_\d+)|team_year_7_\d+)\.html')
SAMPLE = {'Month': '4', 'Year': '2006', 'YEAR': '2006', 'MONTH': '04', 'DAY': '09', 'Letter': 'a', 'Letter_Lower': 'a',
          'FILE_NAME': 'upcoming_free_agents_report'}
# Placeholders that name one of several pages: every value their generator sets must resolve.
LETTER_REPORTS = ['players_by_letter', 'players_batting_reg_by_letter', 'players_pitching_reg_by_letter']
TEAM_REPORTS = ['index', 'draft_history', 'starters_positional', 'starters_pitchers', 'batting_register', 'pitching_register',
                'batting_leaders', 'pitching_leaders']
CHOICES = {('history_player_sub_menu_link.tpl', 'Report'): LETTER_REPORTS,
           ('history_players_by_letter_sub_menu2_link.tpl', 'Report'): LETTER_REPORTS,
           ('history_teams_sub_menu_link.tpl', 'Report'): TEAM_REPORTS,
           ('history_teams_sub_menu2_link.tpl', 'Report'): TEAM_REPORTS + ['transactions_0_2006', 'injuries_2006'],
           ('history_leaderboard_table_start.tpl', 'SEASONLOWER'): ['season', 'career']}


def resolutions(name, target):
    out = ['']
    at = 0
    for m in PLACEHOLDER.finditer(target):
        values = CHOICES.get((name, m.group(1)), [SAMPLE.get(m.group(1), '7')])
        out = [o + target[at:m.start()] + v for o in out for v in values]
        at = m.end()
    return [o + target[at:] for o in out]


# Placeholders that hold a whole address or file name the maker builds.
WHOLE = re.compile(r'^(\.\./(players|teams|images)/)?\[%[A-Za-z0-9_]+\]$|^images/\[%LEAGUE_LOGO\]$')
for name in shipped:
    text = read(name)
    for attr, target in re.findall(r'\b(href|src)="([^"]*)"', text):
        if WHOLE.match(target):
            continue
        for resolved in resolutions(name, target):
            if name == 'rvx_home_page.tpl' or name.startswith('rvx_') or name == 'page_header_rvx.tpl':
                resolved = '../' + resolved  # index.html sits one folder up
            if resolved.startswith('../images/') and resolved[len('../images/'):] in IMAGES:
                continue
            history = re.fullmatch(HISTORY_PAGE, resolved) and (name.startswith('history_') or resolved.startswith('../history/'))
            if not history and not any(re.fullmatch(p, resolved) for p in PAGES):
                failures.append(f'{name}: {attr} "{target}" names no page the site writes ({resolved})')
    # the statistics pages' lists: the chosen number in place of TOKEN names a page of the family
    for target in re.findall(r'onchange="kwel_stats_jump\(this, \[%(SETURL|SPLITURL)\]\)"', text):
        for family in ('batting', 'pitching'):
            page = STATS_URLS[target].strip("'").replace('batting', family).replace('team_5', 'team_7').replace('TOKEN', '3')
            if not any(re.fullmatch(p, page) for p in PAGES):
                failures.append(f'{name}: {target} gives "{page}", no page the site writes')
    if name == 'league_history_page.tpl' and '../history/' in text:
        failures.append('league_history_page.tpl links into the history section')

for f in failures:
    print('FAIL', f)
print(f'{len(shipped)} templates, {len(SEQUENCES)} sequences, {len(failures)} failures')
sys.exit(1 if failures else 0)
