# Maker of the report templates (run by hand: python3 make_report_templates.py <out folder>); the HTML is ours.
# Writes the report templates of the site makers in the site's one dialect.
import os, re, sys
sys.path.insert(0, os.path.dirname(__file__))
from report_templates_table import T, FIELDING_AT
OUT = sys.argv[1]
PH = {n: ph for _, n, ph in T}
FILES = {}
SEQ = []   # balanced sequences for the parse test
ROWS = []  # (template, placeholder, row template): the placeholder holds rows of a table

def p(x): return f'[%{x}]'

LABEL = {'Player_Name': 'Player', 'PLAYER_NAME': 'Player', 'Team_Name': 'Team', 'TEAM_NAME': 'Team', 'Team_Abbr': 'Team',
         'Opponent_Name': 'Opponent', 'Opponent_Abbr': 'Opp', 'Coach_Name': 'Coach', 'Pos': 'Pos', 'Rank': '#'}

def label(x):
    if x in LABEL: return LABEL[x]
    x = re.sub(r'^(Tt|Total|Avg|Ov[12]|vL_|vR_)', '', x) or x
    return x.replace('_', ' ')

# A placeholder pair that makes a link: (id placeholder, text placeholder) -> href
def links(ph):
    out = {}
    s = set(ph)
    for t in ph:
        m = re.fullmatch(r'(Player|PLAYER)_?(ID|Name|NAME)(\d?)', t)
        if m and m.group(2).lower() == 'name':
            i = next((c for c in [f'{m.group(1)}_ID{m.group(3)}', f'{m.group(1)}ID{m.group(3)}'] if c in s), None)
            if i: out[t] = f'../players/player_{p(i)}.html'
        m = re.fullmatch(r'PLAYER(\d)NAME', t)
        if m and f'PLAYER{m.group(1)}ID' in s: out[t] = f'../players/player_[%PLAYER{m.group(1)}ID].html'
        m = re.fullmatch(r'TEAM(\d)NAME', t)
        if m and f'TEAM{m.group(1)}ID' in s: out[t] = f'../teams/team_[%TEAM{m.group(1)}ID].html'
        m = re.fullmatch(r'(Team|TEAM|Opponent)_(Name|NAME|Abbr|ABBR)', t)
        if m:
            i = m.group(1) + '_ID'
            if i in s: out[t] = f'../teams/team_{p(i)}.html'
            elif m.group(1) == 'TEAM' and 'TEAM_URL' in s: out[t] = '../teams/[%TEAM_URL]'
        if t == 'Coach_Name' and 'Coach_ID' in s: out[t] = '../coaches/coach_[%Coach_ID].html'
        m = re.fullmatch(r'(\w+)_NAME', t)
        if m and m.group(1) + '_URL' in s:
            folder = '../teams/' if 'TEAM' in m.group(1) and 'PITCHER' not in m.group(1) else '../players/'
            out[t] = folder + p(m.group(1) + '_URL')
    if 'Team_Abbr' in s and 'Link' in s: out['Team_Abbr'] = '[%Link]'
    return out

HIDDEN = re.compile(r'^(Player_ID\d?|PLAYER_ID\d?|PLAYER\dID|TEAM\dID|Team_ID|TEAM_ID|Opponent_ID|Coach_ID|CLASS\d?|LINE|LINKCLASS\d?|\w+_URL|Link|GAME_ID|Game_ID|BOLD|Opponent_Prefix)$')

def cells(ph, cls_for=None):
    lk = links(ph)
    used_ids = set()
    out = []
    for t in ph:
        if t in lk:
            out.append(f'<td class="l"><a href="{lk[t]}">{p(t)}</a></td>')
        elif HIDDEN.match(t):
            continue
        else:
            out.append(f'<td>{p(t)}</td>')
    if 'GAME_ID' in ph or 'Game_ID' in ph:
        g = 'GAME_ID' if 'GAME_ID' in ph else 'Game_ID'
        out.append(f'<td><a href="../box_scores/game_box_{p(g)}.html">Box</a></td>')
    return out

def heads(ph):
    lk = links(ph)
    out = []
    for t in ph:
        if t in lk or not HIDDEN.match(t):
            kind = 'hsc' if t in lk else {'Pos': 'hsp', 'POS': 'hsp', 'Position': 'hsp', 'Date': 'hsd', 'Height': 'hsf'}.get(t, 'hsn')
            out.append(f'<td class="{kind}">{label(t)}</td>')
    if 'GAME_ID' in ph or 'Game_ID' in ph: out.append('<td class="hsn">Box</td>')
    return out

def row(ph):
    c = 'CLASS' if 'CLASS' in ph else ('LINE' if 'LINE' in ph else None)
    attr = f' class="{p(c)}"' if c == 'CLASS' else (f' class="line{p(c)}"' if c else '')
    return f'<tr{attr}>' + ''.join(cells(ph)) + '</tr>\n'

def head_row(ph): return '<tr class="hd">' + ''.join(heads(ph)) + '</tr>\n'

def doc_open(ph, title=None):
    t = title or ('[%LEAGUE_NAME] - [%TITLE]' if 'LEAGUE_NAME' in ph else ('[%TEAM_NAME] - [%TITLE]' if 'TEAM_NAME' in ph else '[%TITLE]'))
    hb = '[%HEAD_BITS]\n' if 'HEAD_BITS' in ph else '<meta charset="utf-8">\n<link rel="stylesheet" type="text/css" href="../styles.css">\n'
    return f'<!DOCTYPE html>\n<html>\n<head>\n{hb}<title>{t}</title>\n</head>\n<body>\n<a name="top"></a>\n'

def own_bar(ph):
    # pages without the frame's title bar carry their own, in the same looks
    if 'LEAGUE_BG_COLOR' in ph:
        return ('<table class="titlebar" width="100%" bgcolor="[%LEAGUE_BG_COLOR]" style="color:[%LEAGUE_FG_COLOR]"><tr>\n'
                '<td><span class="league">[%LEAGUE_NAME]</span><br><span class="title">[%TITLE]</span></td>\n'
                + ('<td class="date">[%DATE]</td>\n' if 'DATE' in ph else '') + '</tr></table>\n')
    if 'TEAM_BG_COLOR' in ph:
        return ('<table class="titlebar" width="100%" bgcolor="[%TEAM_BG_COLOR]" style="color:[%TEAM_FG_COLOR]"><tr>\n'
                '<td width="1"><a href="../teams/team_[%TEAM_ID].html"><img src="[%TEAM_LOGO]" alt="" width="50" height="50"></a></td>\n'
                '<td><span class="league">[%TEAM_NAME]</span><br><span class="title">[%TITLE]</span></td>\n'
                + ('<td class="date">[%DATE]</td>\n' if 'DATE' in ph else '') + '</tr></table>\n')
    return ''

def page_top(ph, title=None):
    s = doc_open(ph, title)
    if 'LEAGUE_TITLE_BAR' in ph: s += '[%LEAGUE_TITLE_BAR]\n'
    else: s += own_bar(ph)
    if 'PAGE_HEADER_WIDE' in ph: s += '[%PAGE_HEADER_WIDE]\n'
    return s

def page_bottom(ph):
    return '[%PAGE_FOOTER]\n[%PAGE_BOTTOM_LINE]\n</body>\n</html>\n'

FRAME_SET = {'HEAD_BITS', 'LEAGUE_TITLE_BAR', 'TITLE', 'LEAGUE_NAME', 'PAGE_HEADER_WIDE', 'PAGE_FOOTER', 'PAGE_BOTTOM_LINE',
             'LEAGUE_FG_COLOR', 'LEAGUE_BG_COLOR', 'DATE', 'TEAM_NAME', 'TEAM_BG_COLOR', 'TEAM_FG_COLOR', 'TEAM_LOGO', 'TEAM_ID'}

def block(x):  # a content placeholder that holds whole tables
    return f'<table class="block" width="100%"><tr><td>{p(x)}</td></tr></table>\n'

def w(name, text): FILES[name] = text

# ---- generic families -------------------------------------------------------------------
def data_table(start, line, end, title_ph=None, end_totals=None, line_name=None, cls='data'):
    s = f'<table class="{cls} sortable" width="100%" cellspacing="0" cellpadding="2">\n'
    if title_ph: s += f'<tr><td class="h2" colspan="{len(heads(PH[line]))}">{p(title_ph)}</td></tr>\n'
    s += head_row(PH[line])
    w(start, s)
    w(line, row(PH[line]))
    e = ''
    if end_totals:
        e += '<tr class="hsx">' + ''.join(f'<td>{p(t)}</td>' for t in end_totals) + '</tr>\n'
    w(end, e + '</table>\n')

# league statistics page
ph = PH['league_stats_page.tpl']
w('league_stats_page.tpl', page_top(ph) + '<h1>[%TITLE]</h1>\n' + '[%SUB_LEAGUE_0]\n[%SUB_LEAGUE_1]\n' + page_bottom(ph))
w('league_stats_sub_league.tpl', '<table class="block" width="100%"><tr><td class="h2">[%SUBLEAGUE_TITLE]</td></tr>\n<tr><td>[%BATTING_LEADERS]</td></tr>\n<tr><td>[%PITCHING_LEADERS]</td></tr>\n<tr><td>[%BATTING_STATS]</td></tr>\n<tr><td>[%PITCHING_STATS]</td></tr>\n</table>\n')
w('league_leaders_table_start.tpl', '<table class="leaders" width="100%" cellspacing="4">\n<tr><td class="h2" colspan="4">[%Title]</td></tr>\n')
w('league_leaders_line.tpl', '<tr><td width="25%">[%Box1]</td><td width="25%">[%Box2]</td><td width="25%">[%Box3]</td><td width="25%">[%Box4]</td></tr>\n')
w('league_leaders_table_end.tpl', '</table>\n')
box = '<table class="box" width="100%" cellspacing="0" cellpadding="2">\n<tr><td class="boxtitle" colspan="3">[%Title]</td></tr>\n'
for k in range(1, 6):
    box += f'<tr><td class="[%CLASS{k}]"><a class="[%LINKCLASS{k}]" href="../players/player_[%Player_ID{k}].html">[%Player_Name{k}]</a></td><td>[%Team_Name{k}]</td><td class="[%CLASS{k}]">[%Value{k}]</td></tr>\n'
w('league_leaders_box.tpl', box + '</table>\n')
data_table('league_batting_stats_table_start.tpl', 'league_batting_stats_line.tpl', 'league_batting_stats_table_end.tpl',
           end_totals=None)
data_table('league_pitching_stats_table_start.tpl', 'league_pitching_stats_line.tpl', 'league_pitching_stats_table_end.tpl')
for kind in ['batting', 'pitching']:
    ph = PH[f'league_{kind}_stats_table_end.tpl']
    tot = [x for x in ph if x.startswith('Total')]
    avg = [x for x in ph if x.startswith('Avg')]
    line = [x for x in PH[f'league_{kind}_stats_line.tpl'] if x not in ('Team_ID', 'CLASS')]
    def trow(prefix, names, lbl):
        cells_ = []
        for c in line:
            if c == 'Team_Name': cells_.append(f'<td class="l">{lbl}</td>')
            else:
                n = prefix + c
                cells_.append(f'<td>{p(n)}</td>' if n in names else '<td></td>')
        return '<tr class="hsx">' + ''.join(cells_) + '</tr>\n'
    w(f'league_{kind}_stats_table_end.tpl', trow('Total', tot, 'Total') + trow('Avg', avg, 'Average') + '</table>\n')
    SEQ.append(['league_leaders_table_start.tpl', 'league_leaders_line.tpl', 'league_leaders_table_end.tpl'])
    SEQ.append([f'league_{kind}_stats_table_start.tpl', f'league_{kind}_stats_line.tpl', f'league_{kind}_stats_line.tpl', f'league_{kind}_stats_table_end.tpl'])

# team batting, pitching and fielding reports (standings-style tables)
for m in ['batting', 'pitching', 'fielding']:
    b = f'league_{m}_report'
    ph = PH[b + '.tpl']
    w(b + '.tpl', page_top(ph) + '<h1>[%TITLE]</h1>\n' + block('CONTENT') + page_bottom(ph))
    w(b + '_sub_league_header.tpl', '<table class="block" width="100%">\n<tr><td class="h2">[%SUBLEAGUE_TITLE]</td></tr>\n<tr><td>\n')
    w(b + '_sub_league_footer.tpl', '</td></tr>\n</table>\n')
    lp = PH[b + '_division_line.tpl']
    w(b + '_division_header.tpl', '<table class="data sortable" width="100%" cellspacing="0" cellpadding="2">\n' +
      '<tr class="hd">' + ''.join('<td class="hsc">[%DIVISION_TITLE]</td>' if h.find('>Team<') > 0 else h for h in heads(lp)) + '</tr>\n')
    w(b + '_division_line.tpl', row(lp))
    w(b + '_division_footer.tpl', '</table>\n')
    SEQ.append([b + '_sub_league_header.tpl', b + '_division_header.tpl', b + '_division_line.tpl', b + '_division_line.tpl', b + '_division_footer.tpl', b + '_sub_league_footer.tpl'])

# scores page
ph = PH['league_scores_page.tpl']
script = '''<script>
function kwel_scores_target(select, url)
{
    var value = select.options[select.selectedIndex].value;
    if (value.length == 1)
        value = "0" + value;
    var target = url.replace("TOKEN", value);
    var parts = target.match(/_scores_([0-9]{4})_([0-9]{2})_([0-9]{2})[.]html$/);
    if (parts)
    {
        var last = new Date(parseInt(parts[1], 10), parseInt(parts[2], 10), 0).getDate();
        if (parseInt(parts[3], 10) > last)
            target = target.replace(/_[0-9]{2}[.]html$/, "_" + last + ".html");
    }
    return target;
}
function kwel_scores_jump(select, url)
{
    window.location.href = kwel_scores_target(select, url);
}
</script>
'''
top = page_top(ph).replace('</head>', script + '</head>')
w('league_scores_page.tpl', top + '<h1>[%TITLE]</h1>\n'
  '<table class="strip" width="100%" cellspacing="0" cellpadding="2">\n<tr>[%DAY_OF_WEEK_LINE]</tr>\n<tr>[%DATE_LINE]</tr>\n<tr>[%GAMES_LINE]</tr>\n</table>\n'
  '<table class="pick" cellspacing="0" cellpadding="4"><tr>\n<td class="b">[%CURRENT_DATE]</td>\n'
  '<td><select name="day" onchange="kwel_scores_jump(this, [%DAYURL])">[%OPTIONS_DATE]</select></td>\n'
  '<td><select name="month" onchange="kwel_scores_jump(this, [%MONTHURL])">[%OPTIONS_MONTH]</select></td>\n'
  '<td><select name="year" onchange="kwel_scores_jump(this, [%YEARURL])">[%OPTIONS_YEAR]</select></td>\n</tr></table>\n'
  + block('CONTENT') + page_bottom(ph))
w('league_scores_page_day_of_week_line.tpl', '<td class="dow">[%DAY_OF_WEEK]</td>')
w('league_scores_page_day_of_week_line_current.tpl', '<td class="dow b">[%DAY_OF_WEEK]</td>')
w('league_scores_page_date_line.tpl', '<td class="day"><a href="../leagues/league_[%LEAGUE_ID]_scores_[%YEAR]_[%MONTH]_[%DAY].html">[%DATE_VALUE]</a></td>')
w('league_scores_page_date_line_current.tpl', '<td class="day b">[%DATE_VALUE]</td>')
w('league_scores_page_date_line_outside.tpl', '<td class="day">[%DATE_VALUE]</td>')
w('league_scores_page_games_line.tpl', '<td class="games">[%GAMES_VALUE]</td>')
w('league_scores_page_games_line_current.tpl', '<td class="games b">[%GAMES_VALUE]</td>')
w('league_scores_page_option_item.tpl', '<option value="[%VALUE]">[%TEXT]</option>')
w('league_scores_page_option_item_current.tpl', '<option value="[%VALUE]" selected="selected">[%TEXT]</option>')
w('league_scores_page_sub_league_header.tpl', '<table class="block" width="100%" cellspacing="4">\n<tr><td class="h2" colspan="2">[%SUBLEAGUE_TITLE]</td></tr>\n')
w('league_scores_page_sub_league_line.tpl', '<tr><td width="50%">[%GAME_1]</td><td width="50%">[%GAME_2]</td></tr>\n<tr><td>[%LINKS_1]</td><td>[%LINKS_2]</td></tr>\n')
w('league_scores_page_sub_league_line_links.tpl', '<a href="../box_scores/game_box_[%GAME_ID].html">Box Score</a> <a href="../game_logs/log_[%GAME_ID].html">Game Log</a>')
w('league_scores_page_sub_league_footer.tpl', '</table>\n')
g = '<table class="game" width="100%" cellspacing="0" cellpadding="1">\n<tr class="hd"><td width="1"></td><td class="l">Final</td>' + ''.join(f'<td>[%INNING_T_{i}]</td>' for i in range(1, 14)) + '<td>[%INNING_T_R]</td><td>[%INNING_T_H]</td><td>[%INNING_T_E]</td></tr>\n'
g += '<tr><td><img src="[%TEAM_LOGO_AWAY]" alt="" width="20" height="20"></td>[%INNING_LINE1_AWAY_TEAM]</tr>\n<tr><td><img src="[%TEAM_LOGO_HOME]" alt="" width="20" height="20"></td>[%INNING_LINE1_HOME_TEAM]</tr>\n<tr><td colspan="18">[%GAME_NOTES]</td></tr>\n</table>\n'
w('league_scores_page_game_table_small.tpl', g)
w('league_scores_page_inning_line1.tpl', '<td class="l"><a href="../teams/team_[%TEAM_ID].html">[%TEAM_ABBR]</a></td>' + ''.join(f'<td class="[%INNING_C_{i}]">[%INNING_{i}]</td>' for i in range(1, 14)) + '<td class="[%INNING_C_R]">[%INNING_R]</td><td class="[%INNING_C_H]">[%INNING_H]</td><td class="[%INNING_C_E]">[%INNING_E]</td>')
w('league_scores_page_scheduled_game_table.tpl', '<table class="game" width="100%" cellspacing="0" cellpadding="1">\n<tr class="hd"><td colspan="3">[%GAME_TIME]</td></tr>\n'
  '<tr><td width="1"><img src="[%TEAM_LOGO_AWAY]" alt="" width="20" height="20"></td><td class="l">[%TEAM_NAME_AWAY]</td><td>[%TEAM_STATS_AWAY]</td></tr>\n'
  '<tr><td><img src="[%TEAM_LOGO_HOME]" alt="" width="20" height="20"></td><td class="l">[%TEAM_NAME_HOME]</td><td>[%TEAM_STATS_HOME]</td></tr>\n<tr><td colspan="3">[%GAME_NOTES]</td></tr>\n</table>\n')
ROWS.append(('league_scores_page_game_table_small.tpl', 'INNING_LINE1_AWAY_TEAM', 'league_scores_page_inning_line1.tpl'))
ROWS.append(('league_scores_page_game_table_small.tpl', 'INNING_LINE1_HOME_TEAM', 'league_scores_page_inning_line1.tpl'))
ROWS.append(('league_scores_page.tpl', 'DAY_OF_WEEK_LINE', 'league_scores_page_day_of_week_line.tpl'))
ROWS.append(('league_scores_page.tpl', 'DATE_LINE', 'league_scores_page_date_line.tpl'))
ROWS.append(('league_scores_page.tpl', 'GAMES_LINE', 'league_scores_page_games_line_current.tpl'))
ROWS.append(('league_scores_page.tpl', 'OPTIONS_DATE', 'league_scores_page_option_item.tpl'))
ROWS.append(('league_scores_page.tpl', 'OPTIONS_MONTH', 'league_scores_page_option_item_current.tpl'))
ROWS.append(('league_scores_page.tpl', 'OPTIONS_YEAR', 'league_scores_page_option_item.tpl'))
SEQ.append(['league_scores_page_sub_league_header.tpl', 'league_scores_page_sub_league_line.tpl', 'league_scores_page_sub_league_footer.tpl'])
SEQ.append(['league_scores_page_game_table_small.tpl', 'league_scores_page_scheduled_game_table.tpl', 'league_scores_page_sub_league_line_links.tpl'])
for day in ['yesterdays', 'todays']:
    b = f'league_{day}_games'
    lp = PH[b + '_sub_league_line.tpl']
    w(b + '_table_header.tpl', '<table class="block" width="100%" cellspacing="0" cellpadding="2">\n<tr><td class="h2">[%TITLE]</td></tr>\n')
    w(b + '_sub_league_header.tpl', '<tr><td>\n<table class="data" width="100%" cellspacing="0" cellpadding="2">\n<tr class="hd"><td class="l" colspan="' + str(len(cells(lp))) + '">[%SUBLEAGUE_TITLE]</td></tr>\n')
    w(b + '_sub_league_line.tpl', row(lp))
    w(b + '_sub_league_footer.tpl', '</table>\n</td></tr>\n')
    w(b + '_table_footer.tpl', '</table>\n')
    SEQ.append([b + '_table_header.tpl', b + '_sub_league_header.tpl', b + '_sub_league_line.tpl', b + '_sub_league_line.tpl', b + '_sub_league_footer.tpl', b + '_table_footer.tpl'])

# team versus team
ph = PH['league_team_vs_team_page.tpl']
w('league_team_vs_team_page.tpl', page_top(ph) + '<h1>[%TITLE]</h1>\n<table class="block" width="100%" cellspacing="4">\n[%LINES]\n</table>\n' + page_bottom(ph))
w('league_team_vs_team_line.tpl', '<tr><td width="33%">[%BOX1]</td><td width="33%">[%BOX2]</td><td width="33%">[%BOX3]</td></tr>\n')
w('league_team_vs_team_box.tpl', '<table class="box" width="100%" cellspacing="0" cellpadding="2">\n<tr><td class="boxtitle" colspan="2"><a href="../teams/team_[%Team_ID].html">[%Team_Name]</a></td></tr>\n[%LINES]\n</table>\n')
w('league_team_vs_team_box_line.tpl', '<tr class="line[%LINE]"><td class="l"><a href="../teams/team_[%Team_ID].html">[%Team_Name]</a></td><td>[%RECORD]</td></tr>\n')
ROWS.append(('league_team_vs_team_page.tpl', 'LINES', 'league_team_vs_team_line.tpl'))
ROWS.append(('league_team_vs_team_box.tpl', 'LINES', 'league_team_vs_team_box_line.tpl'))

# teams page, league history page
ph = PH['league_teams_page.tpl']
w('league_teams_page.tpl', page_top(ph) + '<h1>[%TITLE]</h1>\n' + block('CONTENT') + page_bottom(ph))
w('league_teams_page_sub_league_header.tpl', '<table class="block" width="100%">\n<tr><td class="h2">[%SUBLEAGUE_TITLE]</td></tr>\n<tr><td>\n')
w('league_teams_page_sub_league_footer.tpl', '</td></tr>\n</table>\n')
w('league_teams_page_division_header.tpl', '<table class="block" width="100%" cellspacing="4">\n<tr><td class="boxtitle" colspan="3">[%DIVISION_TITLE]</td></tr>\n')
w('league_teams_page_division_line.tpl', '<tr><td width="33%">[%TEAM_1]</td><td width="33%">[%TEAM_2]</td><td width="33%">[%TEAM_3]</td></tr>\n')
w('league_teams_page_division_footer.tpl', '</table>\n')
w('league_teams_page_team_table.tpl', '<table class="box" width="100%" cellspacing="0" cellpadding="2">\n<tr><td width="1"><img src="[%TEAM_LOGO]" alt="" width="40" height="40"></td>\n'
  '<td class="l"><a class="bold" href="../teams/team_[%TEAM_ID].html">[%TEAM_NAME]</a><br>\n'
  '<a href="../teams/team_[%TEAM_ID]_roster_page.html">Roster</a> <a href="../teams/team_[%TEAM_ID]_schedule_[%MONTH].html">Schedule</a> <a href="../teams/team_[%TEAM_ID]_stats.html">Leaders</a></td></tr>\n</table>\n')
SEQ.append(['league_teams_page_sub_league_header.tpl', 'league_teams_page_division_header.tpl', 'league_teams_page_division_line.tpl', 'league_teams_page_division_footer.tpl', 'league_teams_page_sub_league_footer.tpl'])
ph = PH['league_history_page.tpl']
w('league_history_page.tpl', doc_open(ph) + '[%PAGE_HEADER_WIDE]\n<h1>[%TITLE]</h1>\n<p>The history of [%LEAGUE_NAME] is written here once the league has finished a season.</p>\n' + page_bottom(ph))

# top players, trading block, waiver wire
for b in ['league_top_players', 'league_trading_block', 'league_waiver_wire_block']:
    ph = PH[b + '.tpl']
    bl, pl = PH[b + '_batters_line.tpl'], PH[b + '_pitchers_line.tpl']
    def tbl(title, lp, rows_ph):
        return (f'<table class="data sortable" width="100%" cellspacing="0" cellpadding="2">\n<tr><td class="h2" colspan="{len(heads(lp))}">{title}</td></tr>\n'
                + head_row(lp) + f'[%{rows_ph}]\n</table>\n')
    w(b + '.tpl', page_top(ph) + '<h1>[%TITLE]</h1>\n' + tbl('Batters', bl, 'LINES_BATTERS') + tbl('Pitchers', pl, 'LINES_PITCHERS') + page_bottom(ph))
    w(b + '_batters_line.tpl', row(bl))
    w(b + '_pitchers_line.tpl', row(pl))
    ROWS.append((b + '.tpl', 'LINES_BATTERS', b + '_batters_line.tpl'))
    ROWS.append((b + '.tpl', 'LINES_PITCHERS', b + '_pitchers_line.tpl'))

# positional strength overviews
for v in ['positions', 'teams']:
    b = f'league_positional_strength_overview_{v}'
    ph = PH[b + '_page_start.tpl']
    w(b + '_page_start.tpl', page_top(ph) + '<h1>[%TITLE]</h1>\n')
    w(b + '_page_end.tpl', page_bottom(ph))
    if v == 'positions':
        w(b + '_box_start.tpl', '<table class="box" width="100%" cellspacing="0" cellpadding="2">\n<tr><td class="boxtitle">[%POSITION]</td></tr>\n<tr><td>\n')
    else:
        w(b + '_box_start.tpl', '<table class="box" width="100%" cellspacing="0" cellpadding="2">\n<tr><td class="boxtitle" bgcolor="[%TEAM_BG_COLOR]" style="color:[%TEAM_FG_COLOR]">'
          '<img src="[%TEAM_LOGO]" alt="" width="20" height="20"> <a href="../teams/team_[%TEAM_ID].html">[%TEAM_NAME]</a> [%TITLE] [%DATE]</td></tr>\n<tr><td>\n')
    lp = PH[b + '_line.tpl']
    w(b + '_header.tpl', '<table class="data sortable" width="100%" cellspacing="0" cellpadding="2">\n' + head_row(lp))
    w(b + '_line.tpl', row(lp))
    w(b + '_data_footer.tpl', '</table>\n')
    w(b + '_box_end.tpl', '</td></tr>\n</table>\n')
    SEQ.append([b + '_page_start.tpl', b + '_box_start.tpl', b + '_header.tpl', b + '_line.tpl', b + '_line.tpl', b + '_data_footer.tpl', b + '_box_end.tpl', b + '_page_end.tpl'])

# injuries, coaches
ph = PH['league_injuries_report_header.tpl']
w('league_injuries_report_header.tpl', page_top(ph) + '<h1>[%TITLE]</h1>\n')
lp = PH['league_injuries_report_line.tpl']
w('league_injuries_report_table_start.tpl', '<table class="data sortable" width="100%" cellspacing="0" cellpadding="2">\n'
  f'<tr><td class="boxtitle" colspan="{len(heads(lp))}" bgcolor="[%TEAM_BG_COLOR]" style="color:[%TEAM_FG_COLOR]"><img src="[%TEAM_LOGO]" alt="" width="20" height="20"> [%TEAM_NAME]</td></tr>\n' + head_row(lp))
w('league_injuries_report_line.tpl', row(lp))
w('league_injuries_report_table_end.tpl', '</table>\n')
w('league_injuries_report_footer.tpl', page_bottom(ph))
SEQ.append(['league_injuries_report_header.tpl', 'league_injuries_report_table_start.tpl', 'league_injuries_report_line.tpl', 'league_injuries_report_line.tpl', 'league_injuries_report_table_end.tpl', 'league_injuries_report_footer.tpl'])
ph = PH['league_available_coaches_page.tpl']
lp = PH['league_available_coaches_line.tpl']
w('league_available_coaches_page.tpl', page_top(ph) + '<h1>[%TITLE]</h1>\n<table class="data sortable" width="100%" cellspacing="0" cellpadding="2">\n' + head_row(lp) + '[%LINES]\n</table>\n' + page_bottom(ph))
w('league_available_coaches_line.tpl', row(lp))
ROWS.append(('league_available_coaches_page.tpl', 'LINES', 'league_available_coaches_line.tpl'))

# top game performances
ph = PH['league_top_game_performances.tpl']
bl, pl = PH['league_top_game_performances_batters_line.tpl'], PH['league_top_game_performances_pitchers_line.tpl']
def tbl2(title, lp, r):
    return (f'<table class="data sortable" width="100%" cellspacing="0" cellpadding="2">\n<tr><td class="h2" colspan="{len(heads(lp))}">{title}</td></tr>\n' + head_row(lp) + f'[%{r}]\n</table>\n')
w('league_top_game_performances.tpl', page_top(ph) + '<h1>[%TITLE]</h1>\n' + tbl2('Batters', bl, 'LINES_BATTERS') + tbl2('Pitchers', pl, 'LINES_PITCHERS') + page_bottom(ph))
w('league_top_game_performances_batters_line.tpl', row(bl))
w('league_top_game_performances_pitchers_line.tpl', row(pl))
ROWS.append(('league_top_game_performances.tpl', 'LINES_BATTERS', 'league_top_game_performances_batters_line.tpl'))
ROWS.append(('league_top_game_performances.tpl', 'LINES_PITCHERS', 'league_top_game_performances_pitchers_line.tpl'))

# top minor league systems
ph = PH['league_top_minor_league_systems.tpl']
lp = PH['league_top_minor_league_systems_line.tpl']
w('league_top_minor_league_systems.tpl', page_top(ph) + '<h1>[%TITLE]</h1>\n<table class="data" width="100%" cellspacing="0" cellpadding="2">\n' + head_row(lp) + '[%SYSTEMS]\n</table>\n' + block('STANDINGS') + page_bottom(ph))
w('league_top_minor_league_systems_line.tpl', row(lp))
w('league_top_minor_league_systems_item.tpl', '[%Pos] <a href="../players/player_[%Player_ID].html">[%Player_Name]</a> [%Text]<br>\n')
sl = PH['league_top_minor_league_systems_standings_line.tpl']
w('league_top_minor_league_systems_standings_header.tpl', f'<table class="data" width="100%" cellspacing="0" cellpadding="2">\n<tr><td class="h2" colspan="{len(heads(sl))}">[%TITLE]</td></tr>\n' + head_row(sl))
w('league_top_minor_league_systems_standings_line.tpl', row(sl))
w('league_top_minor_league_systems_standings_footer.tpl', '</table>\n')
ROWS.append(('league_top_minor_league_systems.tpl', 'SYSTEMS', 'league_top_minor_league_systems_line.tpl'))
SEQ.append(['league_top_minor_league_systems_standings_header.tpl', 'league_top_minor_league_systems_standings_line.tpl', 'league_top_minor_league_systems_standings_footer.tpl'])

# error and status pages
ph = PH['error_file_not_found_page.tpl']
w('error_file_not_found_page.tpl', doc_open(ph, 'File not found') + '[%PAGE_HEADER_WIDE]\n<h1>File not found</h1>\n<p>The page [%FILENAME] was not found in [%PATH].</p>\n<p>It is written the next time the reports are made.</p>\n' + page_bottom(ph))
ph = PH['error_page_too_big.tpl']
w('error_page_too_big.tpl', doc_open(ph, 'Page too big') + '[%PAGE_HEADER_WIDE]\n<h1>Page too big</h1>\n<p>This page is too big to be shown here.</p>\n<a href="[%URL]">Open the full page in your web browser</a>\n' + page_bottom(ph))
w('online_league_status.tpl', doc_open(['TITLE'], '[%TITLE]') + '<h1>[%TITLE]</h1>\n<table class="block" width="100%"><tr><td>[%CONTENT]</td></tr></table>\n</body>\n</html>\n')
ph = PH['report_not_available_page.tpl']
w('report_not_available_page.tpl', page_top(ph) + '<h1>[%TITLE]</h1>\n<p class="stand-in" title="[%STAND_IN_KEY]">This report is not available yet.</p>\n' + page_bottom(ph))

# standings and leader boxes
sl = PH['league_standings_box_line.tpl']
w('league_standings_box_start.tpl', '<table class="box" width="100%" cellspacing="0" cellpadding="2">\n<tr><td class="boxtitle" colspan="5">[%TITLE]</td></tr>\n')
w('league_standings_box_division_header.tpl', '<tr class="hd"><td class="l">[%DIVISION]</td><td>W</td><td>L</td><td>PCT</td><td>GB</td></tr>\n')
w('league_standings_box_line.tpl', row(sl))
w('league_standings_box_end.tpl', '</table>\n')
SEQ.append(['league_standings_box_start.tpl', 'league_standings_box_division_header.tpl', 'league_standings_box_line.tpl', 'league_standings_box_line.tpl', 'league_standings_box_end.tpl'])
w('box_leaders_start.tpl', '<table class="box" width="100%" cellspacing="0" cellpadding="2">\n<tr><td class="boxtitle" colspan="3">[%TITLE]</td></tr>\n'
  '<tr><td width="1"><img src="[%IMAGE]" alt="" width="40" height="50"></td><td class="l">[%LINE1]</td><td class="b">[%CATEGORY] [%VALUE1]</td></tr>\n'
  '<tr><td colspan="3"><table class="data" width="100%" cellspacing="0" cellpadding="1">\n[%LINE2]\n[%LINE3]\n[%LINE4]\n[%LINE5]\n</table></td></tr>\n</table>\n')
w('box_leaders_first_line.tpl', '<a class="bold" href="../players/player_[%PLAYER1ID].html">[%PLAYER1NAME]</a>[%Delim]<a href="../teams/team_[%TEAM1ID].html">[%TEAM1NAME]</a>')
w('box_leaders_first_line_tie.tpl', '<span class="b">[%TEXT]</span>')
w('box_leaders_line.tpl', '<tr><td>[%RANK2]</td><td class="l"><a href="../players/player_[%PLAYER2ID].html">[%PLAYER2NAME]</a> <a href="../teams/team_[%TEAM2ID].html">[%TEAM2NAME]</a></td><td>[%VALUE2]</td></tr>')
w('box_leaders_line_tie.tpl', '<tr><td>[%RANK2]</td><td class="l">[%TEXT]</td><td>[%VALUE2]</td></tr>')
ROWS.append(('box_leaders_start.tpl', 'LINE2', 'box_leaders_line.tpl'))
ROWS.append(('box_leaders_start.tpl', 'LINE3', 'box_leaders_line_tie.tpl'))
ROWS.append(('box_leaders_start.tpl', 'LINE4', 'box_leaders_line.tpl'))
ROWS.append(('box_leaders_start.tpl', 'LINE5', 'box_leaders_line.tpl'))

# news pages
for n, ph in PH.items():
    if n.endswith('_page.tpl') and 'NEWS' in ph and 'MENU' in ph:
        w(n, page_top(ph) + '<h1>[%TITLE]</h1>\n[%HISTORY_MENU]\n<table class="menu" width="100%"><tr><td>[%MENU]</td></tr></table>\n' + block('NEWS') + page_bottom(ph))
        b = n[:-len('_page.tpl')]
        if b + '_link.tpl' in PH:
            folder = '../teams/team_' if ('team' in b) else '../leagues/league_'
            if 'draft_log' in b: target = f'{folder}[%ID]_draft_log_[%Month].html'
            elif 'all_transactions' in b: target = f'{folder}[%ID]_all_transactions_[%Month]_[%Year].html'
            else: target = f'{folder}[%ID]_transactions_[%Month]_[%Year].html'
            # A draft log's long round menu must not break a link between its rounds and year.
            space = '&nbsp;' if 'draft_log' in b else ' '
            w(b + '_link.tpl', f'<a href="{target}">[%Month_Name]{space}[%Year]</a>')
            w(b + '_delim.tpl', ' | ')
w('news_file_data_header.tpl', '<table class="news" width="100%" cellspacing="0" cellpadding="2">\n<tr><td class="h2">[%DATE]</td></tr>\n')
w('news_file_data_line.tpl', '<tr class="line[%LINE]"><td class="l">[%NEWS_TEXT]</td></tr>\n')
w('news_file_data_footer.tpl', '</table>\n')
w('history_page_menu.tpl', '<table class="menu" width="100%"><tr><td><a href="../leagues/league_[%LEAGUE_ID]_home.html">League Home</a> | <a href="../leagues/league_[%LEAGUE_ID]_news.html">News</a> | <a href="../leagues/league_[%LEAGUE_ID]_transactions_0_0.html">Major Transactions</a> | <a href="../leagues/league_[%LEAGUE_ID]_draft_log_0.html">Draft Log</a></td></tr></table>\n')
SEQ.append(['news_file_data_header.tpl', 'news_file_data_line.tpl', 'news_file_data_line.tpl', 'news_file_data_footer.tpl'])

# site entry page
w('rvx_home_page.tpl', doc_open([], '[%TITLE]').replace('../styles.css', 'styles.css') + '[%PAGE_HEADER_RVX]\n<h1>[%TITLE]</h1>\n<table class="data" width="100%" cellspacing="0" cellpadding="4">\n<tr class="hd"><td colspan="2" class="l">Leagues</td></tr>\n[%LEAGUES_LIST]\n</table>\n<table class="rvxbottom" width="100%"><tr><td><img src="images/rvx_logo_bottom.jpg" alt="RVX" width="120" height="30"></td></tr></table>\n</body>\n</html>\n')
w('rvx_home_leagues_list_row.tpl', '<tr><td width="1"><a href="leagues/league_[%LEAGUE_ID]_home.html"><img src="images/[%LEAGUE_LOGO]" alt="" width="40" height="40"></a></td><td class="l"><a class="bold" href="leagues/league_[%LEAGUE_ID]_home.html">[%LEAGUE_NAME]</a></td></tr>\n')
w('page_header_rvx.tpl', '<table class="rvxheader" width="100%" cellspacing="0" cellpadding="0" background="images/rvx_bg.jpg"><tr><td><img src="images/rvx_box.png" alt="RVX" width="120" height="40"></td><td class="title">RVX Network</td></tr></table>\n')
ROWS.append(('rvx_home_page.tpl', 'LEAGUES_LIST', 'rvx_home_leagues_list_row.tpl'))

# home page boxes
w('box_breaking_news_start.tpl', '<table class="breaking" width="100%" cellspacing="0" cellpadding="4">\n<tr><td class="boxtitle" colspan="2">Breaking News</td></tr>\n')
w('box_breaking_news_article.tpl', '<tr><td width="1"><img src="[%IMAGE]" alt="" width="60" height="80"></td><td class="l"><span class="date">[%DATE]</span><br><span class="b">[%TITLE]</span><br>[%ARTICLE]</td></tr>\n')
w('box_breaking_news_end.tpl', '</table>\n')
SEQ.append(['box_breaking_news_start.tpl', 'box_breaking_news_article.tpl', 'box_breaking_news_article.tpl', 'box_breaking_news_end.tpl'])
w('box_headlines.tpl', '<table class="box" width="100%" cellspacing="0" cellpadding="2">\n<tr><td class="boxtitle" colspan="2">[%TITLE]</td></tr>\n[%NEWS]\n</table>\n')
w('box_headlines_line.tpl', '<tr><td class="date">[%DATE]</td><td class="l"><a href="../leagues/league_[%LEAGUE_ID]_news_[%NEWS_ID].html">[%TITLE]</a></td></tr>\n')
w('box_links.tpl', '<table class="box" width="100%" cellspacing="0" cellpadding="2">\n<tr><td class="boxtitle" colspan="2">[%TITLE]</td></tr>\n[%LINES_LINKS]\n</table>\n')
w('box_links_line.tpl', '<tr class="line[%LINE]"><td class="l"><a href="[%LINK_HREF1]">[%LINK_TITLE1]</a></td><td class="l"><a href="[%LINK_HREF2]">[%LINK_TITLE2]</a></td></tr>\n')
w('box_info.tpl', '<table class="box" width="100%" cellspacing="0" cellpadding="2">\n<tr><td class="boxtitle" colspan="2">[%TITLE]</td></tr>\n[%LINES]\n</table>\n')
w('box_info_line.tpl', '<tr class="[%CLASS]"><td class="l">[%TEXT]</td><td>[%VALUE]</td></tr>\n')
w('box_info_line_team_link.tpl', '<tr class="[%CLASS]"><td class="l" colspan="2"><a href="../teams/team_[%Team_ID].html">[%Team_Name]</a></td></tr>\n')
ROWS += [('box_headlines.tpl', 'NEWS', 'box_headlines_line.tpl'), ('box_links.tpl', 'LINES_LINKS', 'box_links_line.tpl'),
         ('box_info.tpl', 'LINES', 'box_info_line.tpl')]
SEQ.append(['box_info_line_team_link.tpl'])

# league home page and team home page
def home(ph, bar, boxes):
    s = doc_open(ph) + bar + '[%PAGE_HEADER_WIDE]\n'
    s += '<table class="home" width="100%" cellspacing="4" cellpadding="0"><tr>\n<td width="70%" valign="top">\n[%BREAKING_NEWS_START]\n[%BREAKING_NEWS]\n[%BREAKING_NEWS_END]\n'
    s += '<table class="leaders" width="100%" cellspacing="4"><tr><td width="33%">[%LEADER1]</td><td width="33%">[%LEADER2]</td><td width="33%">[%LEADER3]</td></tr>\n<tr><td width="33%">[%LEADER4]</td><td width="33%">[%LEADER5]</td><td width="33%">[%LEADER6]</td></tr></table>\n'
    for x in ['YESTERDAYS_GAMES', 'TODAYS_GAMES', 'INJURIES', 'LINEUPS_OVERVIEW', 'PITCHING_STAFF']:
        if x in ph: s += f'[%{x}]\n'
    s += '</td>\n<td width="30%" valign="top">\n' + ''.join(f'[%BOX_{i}]\n' for i in range(1, boxes + 1)) + '</td>\n</tr></table>\n'
    return s + page_bottom(ph)
ph = PH['league_home_page.tpl']
w('league_home_page.tpl', home(ph, '[%LEAGUE_TITLE_BAR]\n', 4))
ph = PH['team_report_page.tpl']
w('team_report_page.tpl', home(ph, own_bar(ph), 7))
for t in ['injuries_report', 'lineups_overview', 'pitching_staff']:
    b = f'team_{t}'
    lp = PH[b + '_line.tpl']
    title = {'injuries_report': 'Injuries', 'lineups_overview': 'Lineups', 'pitching_staff': 'Pitching Staff'}[t]
    if t == 'lineups_overview':
        hd = '<tr class="hd">' + ''.join(f'<td class="hsn">{h}</td>' for h in ['vs RHP', '', '', 'vs LHP', '', '', 'vs RHP with DH', '', '', 'vs LHP with DH', '', '']) + '</tr>\n'
        ln = '<tr class="[%CLASS]">' + ''.join(f'<td>[%Nr{i}]</td><td class="l">[%PLAYER_NAME{i}] [%B{i}]</td><td>[%POS{i}]</td>' for i in range(1, 5)) + '</tr>\n'
        w(b + '_table_start.tpl', f'<table class="data" width="100%" cellspacing="0" cellpadding="2">\n<tr><td class="h2" colspan="12">{title}</td></tr>\n' + hd)
        w(b + '_line.tpl', ln)
    else:
        w(b + '_table_start.tpl', f'<table class="data sortable" width="100%" cellspacing="0" cellpadding="2">\n<tr><td class="h2" colspan="{len(heads(lp))}">{title}</td></tr>\n' + head_row(lp))
        w(b + '_line.tpl', row(lp))
    w(b + '_table_end.tpl', '</table>\n')
    SEQ.append([b + '_table_start.tpl', b + '_line.tpl', b + '_line.tpl', b + '_table_end.tpl'])

# player page
ph = PH['player_report_page_start.tpl']
w('player_report_page_start.tpl', doc_open(ph, '[%PLAYER_NAME] - [%TITLE]') + '[%PAGE_HEADER_WIDE]\n<h1>[%TITLE]</h1>\n<span class="subtitle">[%SUBTITLE]</span> <a href="../players/player_[%PLAYER_ID].html">[%PLAYER_NAME]</a>\n')
w('player_report_page_end.tpl', page_bottom(PH['player_report_page_end.tpl']))
per = PH['player_report_personal.tpl']
# Five columns: the picture's and four under the facts, so the five headline figures
# stand in one row under their five names.
s = ('<table class="personal" width="100%" cellspacing="0" cellpadding="2">\n<tr><td class="boxtitle" colspan="4"><a href="[%TEAM_URL]">[%TEAMNAME] [%TEAMNICK]</a></td>'
     '<td class="boxtitle" style="text-align: right"><a href="[%LEAGUE_URL]">[%LEAGUENAME]</a></td></tr>\n'
     '<tr><td width="1"><img src="[%PLAYERPHOTO]" alt="" width="90" height="135"><br><img src="[%TEAMLOGO]" alt="" width="50" height="50"></td>\n<td colspan="4"><table class="data" width="100%" cellspacing="0" cellpadding="1">\n')
rest = [x for x in per if x not in ('TEAM_ID', 'TEAM_URL', 'LEAGUE_URL', 'TEAMNAME', 'TEAMNICK', 'LEAGUE_ID', 'LEAGUENAME', 'TEAMLOGO', 'PLAYERPHOTO', 'Player_ID') and not re.match(r'Stat\d', x)]
LBL = {'BornIn': 'Born in', 'SignedThrough': 'Signed through', 'YearsOfLeagueService': 'Years of league service', 'LeagueServiceDaysThisYear': 'League service days this year',
       'YearsOn40MenRoster': 'Years on 40-man roster', 'YearsOfProService': 'Years of pro service', 'ArbitrationEligibility': 'Arbitration', 'MinorLeagueOptionYears': 'Minor league options'}
for i, x in enumerate(rest):
    s += f'<tr class="{"g" if i % 2 == 0 else ""}"><td class="l b">{LBL.get(x, x)}</td><td class="l">[%{x}]</td></tr>\n'
s += '</table></td></tr>\n<tr class="hd">' + ''.join(f'<td>[%Stat{i}name]</td>' for i in range(1, 6)) + '</tr>\n<tr>' + ''.join(f'<td>[%Stat{i}]</td>' for i in range(1, 6)) + '</tr>\n</table>\n'
w('player_report_personal.tpl', s)
def grid(name, title, rows_, cols_):  # a ratings or statistics block: labels down, groups across
    s = f'<table class="data" width="100%" cellspacing="0" cellpadding="2">\n<tr><td class="h2" colspan="{len(cols_) + 1}">{title}</td></tr>\n<tr class="hd"><td></td>' + ''.join(f'<td>{c[1]}</td>' for c in cols_) + '</tr>\n'
    for i, r in enumerate(rows_):
        s += f'<tr class="{"g" if i % 2 == 0 else ""}"><td class="l b">{r}</td>' + ''.join(f'<td>[%{c[0]}{r}]</td>' for c in cols_) + '</tr>\n'
    return s
pr = grid('', 'Pitching Ratings', ['Stuff', 'Control', 'Movement', 'Velocity'], [('Ov', 'Overall'), ('VL', 'vs LHB'), ('VR', 'vs RHB'), ('Ta', 'Talent')])
pr += '<tr><td class="l b">Pitches</td><td class="l" colspan="4">[%Pitches]</td></tr>\n<tr><td class="l b">Endurance</td><td class="l" colspan="4">[%Endurance]</td></tr>\n<tr><td class="l b">Groundball %</td><td class="l" colspan="4">[%GroundballPct]</td></tr>\n<tr><td class="l b">Holding runners</td><td class="l" colspan="4">[%HoldingRunners]</td></tr>\n</table>\n'
w('player_report_pitching_ratings.tpl', pr)
br_ = grid('', 'Batting Ratings', ['Contact', 'Gap', 'Power', 'DisciplineEye', 'AvoidKs'], [('Ov', 'Overall'), ('VL', 'vs LHP'), ('VR', 'vs RHP'), ('Ta', 'Talent')])
for x, l in [('RunningSpeed', 'Speed'), ('StealingAbility', 'Stealing'), ('BaserunningInstincts', 'Baserunning'), ('SacrificeBunt', 'Sacrifice bunt'), ('BuntForHit', 'Bunt for hit'), ('HitterType', 'Hitter type')]:
    br_ += f'<tr><td class="l b">{l}</td><td class="l" colspan="4">[%{x}]</td></tr>\n'
br_ += '<tr class="hd"><td>Fielding</td><td colspan="4"></td></tr>\n'
# Each FR_n holds one row of the fielding rating line, in order, only for the positions
# the player can play: the line names its position.
for i in range(1, 10):
    br_ += f'[%FR_{i}]\n'
w('player_report_batting_ratings.tpl', br_ + '</table>\n')
w('player_report_fielding_rating_line.tpl', '<tr><td class="l" colspan="5">[%FIELDING_RATING]</td></tr>\n')
for kind in ['batting', 'pitching']:
    lp = PH[f'player_report_{kind}_game_log_line.tpl']
    lp2 = [x for x in lp if x not in ('Opponent_Abbr',)]
    ln = '<tr class="[%CLASS]">' + ''.join(
        '<td class="l">[%Opponent_Prefix]<a href="../teams/team_[%Opponent_ID].html">[%Opponent_Abbr]</a></td>' if x == 'Opponent_ID' else
        '<td><a href="../box_scores/game_box_[%GAME_ID].html">[%Result]</a></td>' if x == 'Result' else
        f'<td>[%{x}]</td>' for x in lp if x not in ('GAME_ID', 'Opponent_Abbr', 'Opponent_Prefix', 'CLASS')) + '</tr>\n'
    hd = '<tr class="hd">' + ''.join(f'<td class="{"hsc" if x == "Opponent_ID" else ("hsd" if x == "Date" else "hsn")}">{"Opponent" if x == "Opponent_ID" else x}</td>' for x in lp if x not in ('GAME_ID', 'Opponent_Abbr', 'Opponent_Prefix', 'CLASS')) + '</tr>\n'
    n = len(re.findall('<td', hd))
    w(f'player_report_{kind}_game_log_start.tpl', f'<table class="data sortable" width="100%" cellspacing="0" cellpadding="2">\n<tr><td class="h2" colspan="{n}">Recent Games</td></tr>\n' + hd)
    w(f'player_report_{kind}_game_log_line.tpl', ln)
    SEQ.append([f'player_report_{kind}_game_log_start.tpl', f'player_report_{kind}_game_log_line.tpl', 'player_report_pitching_game_log_end.tpl'])
w('player_report_pitching_game_log_end.tpl', '</table>\n')
def stats_block(name, ph):
    t = [x for x in ph if x != 'Title']
    s = f'<table class="data" width="100%" cellspacing="0" cellpadding="2">\n<tr><td class="h2" colspan="{min(len(t), 16)}">[%Title]</td></tr>\n'
    for i in range(0, len(t), 16):
        chunk = t[i:i + 16]
        pad = ''.join('<td></td>' for _ in range(16 - len(chunk))) if len(t) > 16 else ''
        s += '<tr class="hd">' + ''.join(f'<td>{label(x)}</td>' for x in chunk) + pad + '</tr>\n<tr>' + ''.join(f'<td>[%{x}]</td>' for x in chunk) + pad + '</tr>\n'
    return s + '</table>\n'
# The overall table stays open: each split table's header closes the table before it.
w('player_report_batting_stats1.tpl', re.sub(r'</table>\n?$', '', stats_block('b', PH['player_report_batting_stats1.tpl'])))
w('player_report_pitching_stats1.tpl', stats_block('p', PH['player_report_pitching_stats1.tpl']))
sp = 'AB H 2B 3B HR R BB K SF SH HP AVG OBP SLG OPS'.split()
s = '<table class="data" width="100%" cellspacing="0" cellpadding="2">\n<tr class="hd"><td class="l">Split</td>' + ''.join(f'<td>{x}</td>' for x in sp) + '</tr>\n'
for side, l in [('vL_', 'vs LHB'), ('vR_', 'vs RHB')]:
    s += f'<tr><td class="l">{l}</td>' + ''.join(f'<td>[%{side}{x}]</td>' for x in sp) + '</tr>\n'
w('player_report_pitching_stats2.tpl', s + '</table>\n')
lp = PH['player_report_batting_stats2_line.tpl']
w('player_report_batting_stats2_header.tpl', '</table>\n<table class="data sortable" width="100%" cellspacing="0" cellpadding="2">\n' + head_row(lp))
w('player_report_batting_stats2_line.tpl', row(lp))
w('player_report_batting_stats_end.tpl', '</table>\n')
SEQ.append(['player_report_batting_stats1.tpl', 'player_report_batting_stats2_header.tpl', 'player_report_batting_stats2_line.tpl', 'player_report_batting_stats2_header.tpl', 'player_report_batting_stats2_line.tpl', 'player_report_batting_stats_end.tpl'])
data_table('player_report_pitching_stats_splits_start.tpl', 'player_report_pitching_stats_splits_line.tpl', 'player_report_pitching_stats_splits_end.tpl', title_ph='Title')
SEQ.append(['player_report_pitching_stats_splits_start.tpl', 'player_report_pitching_stats_splits_line.tpl', 'player_report_pitching_stats_splits_end.tpl'])
for kind in ['batting', 'pitching']:
    b = f'player_report_career_{kind}_stats'
    lp = PH[b + '_line.tpl']
    data_table(b + '_start.tpl', b + '_line.tpl', b + '_end.tpl', title_ph='Title')
    tp = PH[b + '_totals.tpl']
    cls = ' class="[%CLASS]"' if 'CLASS' in tp else ' class="hsx"'
    cols_ = [x for x in lp if x in links(lp) or not HIDDEN.match(x)]
    cells_ = []
    for c in cols_:
        if c == 'Year': cells_.append('<td>[%Total]</td>')
        elif c == 'Team_Abbr': cells_.append('<td>[%Ttyears]</td>')
        elif 'Tt' + c in tp: cells_.append(f'<td>[%Tt{c}]</td>')
        else: cells_.append('<td></td>')
    w(b + '_totals.tpl', f'<tr{cls}>' + ''.join(cells_) + '</tr>\n')
    SEQ.append([b + '_start.tpl', b + '_line.tpl', b + '_line.tpl', b + '_totals.tpl', b + '_end.tpl'])
lp = PH['player_report_career_fielding_stats_line.tpl']
w('player_report_career_fielding_stats_start.tpl', f'<table class="data sortable" width="100%" cellspacing="0" cellpadding="2">\n<tr><td class="h2" colspan="{len(heads(lp))}">Career Fielding</td></tr>\n' + head_row(lp))
w('player_report_career_fielding_stats_line.tpl', row(lp))
ep = PH['player_report_career_fielding_stats_end.tpl']
cols_ = [x for x in lp if x in links(lp) or not HIDDEN.match(x)]
w('player_report_career_fielding_stats_end.tpl', '<tr class="hsx">' + ''.join('<td>Total</td>' if c == 'Year' else (f'<td>[%Tt{c}]</td>' if 'Tt' + c in ep else '<td></td>') for c in cols_) + '</tr>\n</table>\n')
SEQ.append(['player_report_career_fielding_stats_start.tpl', 'player_report_career_fielding_stats_line.tpl', 'player_report_career_fielding_stats_end.tpl'])
lp = PH['player_report_history_line.tpl']
w('player_report_history_start.tpl', '<table class="data" width="100%" cellspacing="0" cellpadding="2">\n<tr><td class="h2" colspan="2">Player History</td></tr>\n')
w('player_report_history_line.tpl', '<tr class="[%CLASS]"><td>[%Date]</td><td class="l">[%Text]</td></tr>\n')
w('player_report_history_end.tpl', '</table>\n')
SEQ.append(['player_report_history_start.tpl', 'player_report_history_line.tpl', 'player_report_history_end.tpl'])
w('player_report_pitching_lba_start.tpl', '<table class="block" width="100%" cellspacing="4">\n<tr><td class="h2" colspan="5">[%Title]</td></tr>\n')
w('player_report_pitching_lba_line.tpl', '<tr>' + ''.join(f'<td width="20%" valign="top">[%Box{i}]</td>' for i in range(1, 6)) + '</tr>\n')
w('player_report_pitching_lba_end.tpl', '</table>\n')
w('player_report_pitching_lba_box_start.tpl', '<table class="box" width="100%" cellspacing="0" cellpadding="1">\n<tr><td class="boxtitle" colspan="3">[%Category]</td></tr>\n')
w('player_report_pitching_lba_box_line.tpl', '<tr class="[%CLASS]"><td class="[%BOLD]">[%Year]</td><td class="[%BOLD]">[%Value]</td><td class="[%BOLD]">[%Rank]</td></tr>\n')
w('player_report_pitching_lba_box_end.tpl', '</table>\n')
SEQ.append(['player_report_pitching_lba_start.tpl', 'player_report_pitching_lba_line.tpl', 'player_report_pitching_lba_end.tpl'])
SEQ.append(['player_report_pitching_lba_box_start.tpl', 'player_report_pitching_lba_box_line.tpl', 'player_report_pitching_lba_box_line.tpl', 'player_report_pitching_lba_box_end.tpl'])

# schedule grid
ph = PH['league_schedule_grid_header.tpl']
w('league_schedule_grid_header.tpl', page_top(ph) + '<h1>[%TITLE]</h1>\n<a href="../leagues/league_[%LEAGUE_ID]_scores.html">Scores</a>\n')
w('league_schedule_grid_data_header.tpl', '<table class="grid" cellspacing="0" cellpadding="1">\n')
w('league_schedule_grid_row_start.tpl', '<tr>')
w('league_schedule_grid_row_end.tpl', '</tr>\n')
w('league_schedule_grid_data_cell_headline.tpl', '<td class="hd">[%VALUE]</td>')
w('league_schedule_grid_data_cell_empty.tpl', '<td class="b">[%VALUE]</td>')
w('league_schedule_grid_data_cell_home.tpl', '<td class="home">[%VALUE]</td>')
w('league_schedule_grid_data_cell_away.tpl', '<td class="away">[%VALUE]</td>')
w('league_schedule_grid_data_cell_offday.tpl', '<td class="off">[%VALUE]</td>')
w('league_schedule_grid_data_footer.tpl', '</table>\n')
w('league_schedule_grid_footer.tpl', page_bottom(PH['league_schedule_grid_footer.tpl']))
SEQ.append(['league_schedule_grid_header.tpl', 'league_schedule_grid_data_header.tpl', 'league_schedule_grid_row_start.tpl', 'league_schedule_grid_data_cell_headline.tpl', 'league_schedule_grid_data_cell_headline.tpl', 'league_schedule_grid_row_end.tpl',
            'league_schedule_grid_row_start.tpl', 'league_schedule_grid_data_cell_empty.tpl', 'league_schedule_grid_data_cell_home.tpl', 'league_schedule_grid_data_cell_away.tpl', 'league_schedule_grid_data_cell_offday.tpl', 'league_schedule_grid_row_end.tpl',
            'league_schedule_grid_data_footer.tpl', 'league_schedule_grid_footer.tpl'])

SEQ.append(['game_log_page_start.tpl', 'game_log_line_title.tpl', 'game_log_line_normal.tpl', 'game_log_line_footer.tpl', 'game_log_page_end.tpl'])
for k in ['batting', 'pitching']:
    SEQ.append([f'linescores_{k}_header.tpl', f'linescores_{k}_line.tpl'] + ([f'linescores_{k}_totals.tpl'] if k == 'batting' else []) + [f'linescores_{k}_footer.tpl'])
SEQ.append(['league_standings_report_sub_league_header.tpl', 'league_standings_report_division_header.tpl', 'league_standings_report_division_line.tpl', 'league_standings_report_division_footer.tpl', 'league_standings_report_sub_league_footer.tpl'])
SEQ.append(['player_report_page_start.tpl', 'player_report_personal.tpl', 'player_report_batting_ratings.tpl', 'player_report_batting_stats1.tpl', 'player_report_batting_stats2_header.tpl', 'player_report_batting_stats_end.tpl', 'player_report_page_end.tpl'])
# ---- league and team families, person pages and cards ------------------------------------
SEQ2 = []   # their balanced sequences and rows, written as one block of the families file
ROWS2 = []
ROW_TR = {'LINE': '<tr class="line[%LINE]">', 'CLASS': '<tr class="[%CLASS]">', 'G': '<tr class="[%LINE]">', None: '<tr>'}
def col(ph, label=None, kind='hsn', cls=''):
    c = f' class="{cls}"' if cls else ''
    return (label or ph, kind, f'<td{c}>{p(ph)}</td>')
def link_col(name, href, label='Player'):
    return (label, 'hsc', f'<td class="l"><a href="{href}">{p(name)}</a></td>')
def text_col(ph, label=None):
    return col(ph, label, 'hsc', 'l')
def cols_start(cols, title=None, cls='data sortable'):
    s = f'<table class="{cls}" width="100%" cellspacing="0" cellpadding="2">\n'
    if title: s += f'<tr><td class="h2" colspan="{len(cols)}">{title}</td></tr>\n'
    return s + cols_head(cols)
def cols_head(cols): return '<tr class="hd">' + ''.join(f'<td class="{k}">{l}</td>' for l, k, _ in cols) + '</tr>\n'
def cols_row(cols, kind): return ROW_TR[kind] + ''.join(c for _, _, c in cols) + '</tr>\n'
def team_page(ph, body, script='', title=None):
    top = page_top(ph, title)
    if script: top = top.replace('</head>', script + '</head>')
    return top + '<h1>[%TITLE]</h1>\n' + body + page_bottom(ph)
PLAYER_LINK = '../players/[%PLAYER_URL]'
POS_KIND = {'Pos': 'hsp', 'PLAYER_POSITION': 'hsp'}

# players list and team roster
def player_row_cols():
    return [link_col('PLAYER_NAME', PLAYER_LINK), col('Pos', 'Pos', 'hsp'), col('Team', 'Team', 'hsc', 'l'), col('Age'), col('DOB', 'Born', 'hsd'),
            text_col('POB', 'Birthplace'), col('Nationality', 'Nat', 'hsc'), col('Bats', 'Bats', 'hsc'), col('Throws', 'Throws', 'hsc'),
            col('Height', 'Height', 'hsf'), col('Weight', 'Weight'), col('Salary', 'Salary', 'hsu')]
ph = PH['league_players_page.tpl']
w('league_players_page.tpl', team_page(ph, '<table class="menu" width="100%"><tr><td>[%LETTERS]</td></tr></table>\n' + block('CONTENT') +
  '<table class="menu" width="100%"><tr><td>[%LETTERS2]</td></tr></table>\n'))
w('player_sub_menu_link.tpl', '<a href="../leagues/league_[%League_ID]_players_[%Letter_Lower].html">[%Letter]</a>')
w('player_sub_menu_delim.tpl', ' | ')
pc = player_row_cols()
w('player_list_data_header.tpl', cols_start(pc, 'Players, Letter [%LETTER]'))
w('player_list_data_line.tpl', cols_row(pc, 'LINE'))
w('player_list_data_footer.tpl', '</table>\n')
SEQ2.append(['player_list_data_header.tpl', 'player_list_data_line.tpl', 'player_list_data_line.tpl', 'player_list_data_footer.tpl'])
ROWS2.append(('league_players_page.tpl', 'LETTERS', 'player_sub_menu_link.tpl'))
ROWS2.append(('league_players_page.tpl', 'LETTERS2', 'player_sub_menu_link.tpl'))
ROWS2.append(('league_players_page.tpl', 'CONTENT', 'player_list_data_header.tpl+player_list_data_line.tpl+player_list_data_line.tpl+player_list_data_footer.tpl'))
ph = PH['team_roster_page.tpl']
w('team_roster_page.tpl', team_page(ph, '[%Active_Roster]\n[%40_Men_Roster]\n[%Disabled_List]\n'))
rc = [col('Uniform Number', '#')] + player_row_cols()
# Each group heading brings its own heads, so that a click sorts the players of that group.
w('team_roster_page_data_block_header.tpl', f'<table class="data sortable" width="100%" cellspacing="0" cellpadding="2">\n<tr><td class="h2" colspan="{len(rc)}">[%TITLE]</td></tr>\n')
w('team_roster_page_data_header.tpl', f'<tr class="hsi"><td class="l b" colspan="{len(rc)}">[%TITLE]</td></tr>\n' + cols_head(rc))
w('team_roster_page_data_line.tpl', cols_row(rc, 'LINE'))
w('team_roster_page_data_footer.tpl', '</table>\n')
ROWS2.append(('team_roster_page.tpl', 'Active_Roster', 'team_roster_page_data_block_header.tpl+team_roster_page_data_header.tpl+team_roster_page_data_line.tpl+team_roster_page_data_line.tpl+team_roster_page_data_footer.tpl'))
SEQ2.append(['team_roster_page_data_block_header.tpl', 'team_roster_page_data_header.tpl', 'team_roster_page_data_line.tpl', 'team_roster_page_data_line.tpl',
             'team_roster_page_data_header.tpl', 'team_roster_page_data_line.tpl', 'team_roster_page_data_footer.tpl'])

# team statistics pages: the set and split lists move to the chosen page of the family
STATS_SCRIPT = '''<script>
function kwel_stats_target(select, url)
{
    return url.replace("TOKEN", select.options[select.selectedIndex].value);
}
function kwel_stats_jump(select, url)
{
    window.location.href = kwel_stats_target(select, url);
}
</script>
'''
STATS_PICK = ('<table class="data sortable" width="100%" cellspacing="0" cellpadding="2">\n<tr><td class="l" colspan="[%COLSPAN]">'
              'Set: <select name="set" onchange="kwel_stats_jump(this, [%SETURL])">[%SET_OPTIONS]</select> '
              'Split: <select name="split" onchange="kwel_stats_jump(this, [%SPLITURL])">[%SPLIT_OPTIONS]</select></td></tr>\n')
def stat_cols(names):
    out = [link_col('PLAYER_NAME', PLAYER_LINK)]
    for n in names:
        if n == 'PLAYER_POSITION': out.append(col(n, 'Pos', 'hsp'))
        else: out.append(col(n, {'SBP': 'SB%', 'QSP': 'QS%', 'CGP': 'CG%', 'SVP': 'SV%', 'WINP': 'W%', 'GBFBP': 'GB%', 'PIG': 'P/G', 'KBB': 'K/BB',
                                 'R9': 'R/9', 'H9': 'H/9', 'BB9': 'BB/9', 'K9': 'K/9', 'CSP': 'CS%', 'CERA': 'CERA', 'HBP': 'HP'}.get(n, n)))
    return out
STAT_SETS = {
    'batting': {'basic': 'PLAYER_POSITION G AB R H 2B 3B HR RBI BB K SB CS AVG OBP SLG OPS',
                'expanded': 'PLAYER_POSITION G TPA GS TB XBH SF SH HBP IBB GDP SBP TAVG ISO RC27 VORP'},
    'pitching': {'basic': 'PLAYER_POSITION G GS W L S ERA IP HA R ER HR BB K WHIP OAVG',
                 'expanded': 'PLAYER_POSITION QS QSP CG CGP SHO GF HLD SVO BS SVP WINP GBFBP PIG K9',
                 'expanded2': 'PLAYER_POSITION BF RA WP BK HBP IBB GDP KBB R9 H9 BB9 ERC BABIP WS VORP',
                 'opponent': 'PLAYER_POSITION AB H 2B 3B HR TB BB K SB CS SF AVG OBP SLG OPS'}}
for fam, sets in STAT_SETS.items():
    b = f'team_{fam}_stats_report'
    w(b + '_page.tpl', team_page(PH[b + '_page.tpl'], '[%STATS_TABLE]\n', STATS_SCRIPT))
    w(b + '_data_header.tpl', STATS_PICK)
    w(b + '_footer.tpl', '</table>\n')
    for v, names in sets.items():
        sc = stat_cols(names.split())
        w(f'{b}_{v}_header.tpl', cols_head(sc))
        w(f'{b}_{v}_line.tpl', cols_row(sc, 'LINE'))
        SEQ2.append([b + '_data_header.tpl', f'{b}_{v}_header.tpl', f'{b}_{v}_line.tpl', f'{b}_{v}_line.tpl', b + '_footer.tpl'])
    v0 = next(iter(sets))
    ROWS2.append((b + '_page.tpl', 'STATS_TABLE', '+'.join([b + '_data_header.tpl', f'{b}_{v0}_header.tpl', f'{b}_{v0}_line.tpl', f'{b}_{v0}_line.tpl', b + '_footer.tpl'])))
b = 'team_fielding_stats_report'
w(b + '_page.tpl', team_page(PH[b + '_page.tpl'], ''.join(f'<a name="{x}"></a>\n[%Fielding_{x}]\n' for x in FIELDING_AT)))
w(b + '_data_header.tpl', '<table class="data sortable" width="100%" cellspacing="0" cellpadding="2">\n<tr><td class="h2" colspan="[%COLSPAN]">[%TITLE]</td></tr>\n')
f1 = stat_cols('G GS PO A DP TC E PCT IP RANGE'.split())
f2 = stat_cols('G GS PO A DP TC E PCT IP RANGE SBA CS CSP PB CERA'.split())
w(b + '_type1_header.tpl', cols_head(f1))
w(b + '_type1_line.tpl', cols_row(f1, 'LINE'))
w(b + '_type2_header.tpl', cols_head(f2))
w(b + '_type2_line.tpl', cols_row(f2, 'LINE'))
w(b + '_footer.tpl', '</table>\n')
for x, t in [('Pitcher', 'type1'), ('Catcher', 'type2')]:
    ROWS2.append((b + '_page.tpl', 'Fielding_' + x, '+'.join([b + '_data_header.tpl', f'{b}_{t}_header.tpl', f'{b}_{t}_line.tpl', f'{b}_{t}_line.tpl', b + '_footer.tpl'])))
for t in ['type1', 'type2']:
    SEQ2.append([b + '_data_header.tpl', f'{b}_{t}_header.tpl', f'{b}_{t}_line.tpl', f'{b}_{t}_line.tpl', b + '_footer.tpl'])
w('team_stats_report_page.tpl', team_page(PH['team_stats_report_page.tpl'], block('CONTENT')))
w('team_stats_leaders_table_start.tpl', '<table class="leaders" width="100%" cellspacing="4">\n<tr><td class="h2" colspan="4">[%Title]</td></tr>\n')
w('team_stats_leaders_line.tpl', '<tr><td width="25%" valign="top">[%Box1]</td><td width="25%" valign="top">[%Box2]</td><td width="25%" valign="top">[%Box3]</td><td width="25%" valign="top">[%Box4]</td></tr>\n')
w('team_stats_leaders_table_end.tpl', '</table>\n')
box = '<table class="box" width="100%" cellspacing="0" cellpadding="2">\n<tr><td class="boxtitle" colspan="3">[%Title]</td></tr>\n'
for k in range(1, 6):
    # The maker writes each leader's link with his LINKCLASS, only for a leader there is.
    box += f'<tr class="[%CLASS{k}]"><td class="l">[%Player_Name{k}]</td><td class="l">[%Team_Name{k}]</td><td>[%Value{k}]</td></tr>\n'
w('team_stats_leaders_box.tpl', box + '</table>\n')
SEQ2.append(['team_stats_leaders_table_start.tpl', 'team_stats_leaders_line.tpl', 'team_stats_leaders_table_end.tpl'])
ROWS2.append(('team_stats_leaders_line.tpl', 'Box1', 'team_stats_leaders_box.tpl'))
ROWS2.append(('team_stats_report_page.tpl', 'CONTENT', 'team_stats_leaders_table_start.tpl+team_stats_leaders_line.tpl+team_stats_leaders_table_end.tpl'))

# scouted ratings pages
RLABEL = {'Strikeouts': 'Avoid K', 'Contact vsL': 'Con vL', 'Power vsL': 'Pow vL', 'Eye vsL': 'Eye vL', 'Contact vsR': 'Con vR', 'Power vsR': 'Pow vR',
          'Eye vsR': 'Eye vR', 'Stuff vsL': 'Stu vL', 'Control vsL': 'Con vL', 'Movement vsL': 'Mov vL', 'Stuff vsR': 'Stu vR', 'Control vsR': 'Con vR',
          'Movement vsR': 'Mov vR', 'Endurance': 'Stamina', 'Team': 'Org'}
def rating_cols(row):
    out = []
    for n in row:
        if n in ('LINE', 'PLAYER_URL'): continue
        if n == 'PLAYER_NAME': out.append(link_col(n, PLAYER_LINK))
        elif n in ('Pos', 'Role'): out.append(col(n, n, 'hsp'))
        elif n in ('Velocity', 'Team'): out.append(col(n, RLABEL.get(n, n), 'hsc'))
        else: out.append(col(n, RLABEL.get(n, n)))
    return out
TITLES = {'batters': 'Batters', 'pitchers': 'Pitchers', 'fielding_ratings': 'Fielding Ratings', 'fielding_position_ratings': 'Fielding Ratings by Position'}
def rating_family(b, tables, page_body, header_extra=None):
    for t in tables:
        rc_ = rating_cols(PH[f'{b}_{t}_line.tpl'])
        extra = header_extra(len(rc_)) if header_extra else ''
        w(f'{b}_{t}_header.tpl', f'<table class="data sortable" width="100%" cellspacing="0" cellpadding="2">\n<tr><td class="h2" colspan="{len(rc_)}">{TITLES[t]}</td></tr>\n' + extra + cols_head(rc_))
        w(f'{b}_{t}_line.tpl', cols_row(rc_, 'LINE'))
        SEQ2.append([f'{b}_{t}_header.tpl', f'{b}_{t}_line.tpl', f'{b}_{t}_line.tpl', b + '_data_footer.tpl'])
    w(b + '_data_footer.tpl', '</table>\n')
    w(b + '_page.tpl', team_page(PH[b + '_page.tpl'], page_body))
rating_family('team_ratings_report', ['batters', 'pitchers', 'fielding_ratings', 'fielding_position_ratings'], '[%BATTERS]\n[%PITCHERS]\n[%FIELDING_RATINGS]\n[%FIELDING_POSITION_RATINGS]\n')
rating_family('team_potential_ratings_report', ['batters', 'pitchers'], '[%BATTERS]\n[%PITCHERS]\n')
rating_family('league_rookie_draft_pool_report', ['batters', 'pitchers'], '[%BATTERS]\n[%PITCHERS]\n')
FA_PAGES = ['Batters', 'Pitchers', 'Fielding Ratings', 'Fielding Ratings by Position']
def fa_links(n):
    links_ = ' | '.join(f'<a href="../leagues/league_[%LEAGUE_ID]_[%FILE_NAME]_{i}.html">{t}</a>' for i, t in enumerate(FA_PAGES))
    return f'<tr><td class="l" colspan="{n}">{links_} <span class="b">[%MinorLeagueFAInfo]</span></td></tr>\n'
rating_family('league_free_agents_report', ['batters', 'pitchers', 'fielding_ratings', 'fielding_position_ratings'], block('CONTENT'), fa_links)
for b in ['team_ratings_report', 'team_potential_ratings_report', 'league_rookie_draft_pool_report']:
    for x in ['BATTERS', 'PITCHERS', 'FIELDING_RATINGS']:
        if x in PH[b + '_page.tpl']:
            t = b + '_' + x.lower()
            ROWS2.append((b + '_page.tpl', x, f'{t}_header.tpl+{t}_line.tpl+{t}_line.tpl+{b}_data_footer.tpl'))
ROWS2.append(('league_free_agents_report_page.tpl', 'CONTENT', 'league_free_agents_report_batters_header.tpl+league_free_agents_report_batters_line.tpl+league_free_agents_report_data_footer.tpl'))

# prospect pages
def prospect_cols(row):
    out = []
    for n in row:
        if n in ('Player_ID', 'Team_ID', 'CLASS'): continue
        if n == 'Player_Name': out.append(link_col(n, '../players/player_[%Player_ID].html'))
        elif n == 'Team_Name': out.append(link_col(n, '../teams/team_[%Team_ID].html', 'Team'))
        elif n in ('Pos', 'Role'): out.append(col(n, n, 'hsp'))
        elif n in ('Level', 'Suggestion', 'Rec'): out.append(col(n, {'EyeDiscipline': 'Eye'}.get(n, n), 'hsc'))
        else: out.append(col(n, {'Rank': '#', 'EyeDiscipline': 'Eye'}.get(n, n)))
    return out
def prospect_tables(b, page, ph_names=('LINES_BATTERS', 'LINES_PITCHERS')):
    s = ''
    for kind, rows_ph in zip(['batters', 'pitchers'], ph_names):
        pc_ = prospect_cols(PH[f'{b}_{kind}_line.tpl'])
        s += cols_start(pc_, kind.capitalize()) + f'[%{rows_ph}]\n</table>\n'
        w(f'{b}_{kind}_line.tpl', cols_row(pc_, 'CLASS'))
        ROWS2.append((page, rows_ph, f'{b}_{kind}_line.tpl'))
    return s
w('team_top_prospects.tpl', team_page(PH['team_top_prospects.tpl'], prospect_tables('team_top_prospects', 'team_top_prospects.tpl')))
w('league_top_100_prospects.tpl', team_page(PH['league_top_100_prospects.tpl'], prospect_tables('league_top_100_prospects', 'league_top_100_prospects.tpl')))
b = 'team_minor_league_system_report'
ph = PH[b + '_start.tpl']
w(b + '_start.tpl', page_top(ph) + '<h1>[%TITLE]</h1>\n<a href="../teams/team_[%TEAM_ID]_top_prospects.html">Top Prospects</a> | <a href="../leagues/league_[%LEAGUE_ID]_top_prospects.html">League Top Prospects</a>\n')
bc, pc2 = prospect_cols(PH[b + '_batters_line.tpl']), prospect_cols(PH[b + '_pitchers_line.tpl'])
w(b + '_team_start.tpl', '<table class="block" width="100%" cellspacing="0" cellpadding="2">\n'
  '<tr><td class="boxtitle" bgcolor="[%TEAM_BG_COLOR]" style="color:[%TEAM_FG_COLOR]"><img src="[%TEAM_LOGO]" alt="" width="20" height="20"> '
  '<a href="../teams/team_[%TEAM_ID].html">[%TEAM_NAME]</a> ([%LEVEL], <a href="../leagues/league_[%LEAGUE_ID]_home.html">[%LEAGUE]</a>) [%RECORD]</td></tr>\n<tr><td>\n'
  + cols_start(bc, 'Batters') + '[%LINES_BATTERS]\n</table>\n')
w(b + '_team_middle.tpl', cols_start(pc2, 'Pitchers') + '[%LINES_PITCHERS]\n</table>\n')
w(b + '_team_end.tpl', '</td></tr>\n</table>\n')
w(b + '_end.tpl', page_bottom(PH[b + '_end.tpl']))
w(b + '_batters_line.tpl', cols_row(bc, 'CLASS'))
w(b + '_pitchers_line.tpl', cols_row(pc2, 'CLASS'))
SEQ2.append([b + '_start.tpl', b + '_team_start.tpl', b + '_team_middle.tpl', b + '_team_end.tpl', b + '_team_start.tpl', b + '_team_middle.tpl', b + '_team_end.tpl', b + '_end.tpl'])
ROWS2.append((b + '_team_start.tpl', 'LINES_BATTERS', b + '_batters_line.tpl'))
ROWS2.append((b + '_team_middle.tpl', 'LINES_PITCHERS', b + '_pitchers_line.tpl'))

# financial and salary reports
def money_rows(items, when):
    s = ''
    for label, name, kind in items:
        n = name + when
        style = f' style="color:[%{n}Color]"' if kind == 'colour' else ''
        s += f'<tr><td class="l">{label}</td><td{style}>[%{n}]</td></tr>\n'
    return s
SEASON = [('Attendance', 'Attendance', ''), ('Attendance per game', 'AttendancePerGame', ''), ('Gate revenue', 'GateRevenue', ''),
          ('Playoff revenue', 'PlayoffRevenue', ''), ('Media revenue', 'MediaRevenue', ''), ('Merchandising', 'MerchandisingRevenue', ''),
          ('Revenue sharing', 'RevenueSharing', ''), ('Cash', 'CASH', 'colour'), ('Player expenses', 'PlayerExpenses', ''),
          ('Staff expenses', 'StaffExpenses', ''), ('Balance', 'BALANCE', 'colour')]
fin = ('<table class="box" width="100%" cellspacing="0" cellpadding="2">\n'
       '<tr><td class="boxtitle" colspan="2" bgcolor="[%TEAM_BG_COLOR]" style="color:[%TEAM_FG_COLOR]"><img src="[%TEAM_LOGO]" alt="" width="40" height="40"> '
       '<a href="../teams/team_[%TEAM_ID].html">[%TEAM_NAME]</a> - [%TITLE] - [%DATE]</td></tr>\n'
       '<tr><td width="50%" valign="top">\n<table class="data" width="100%" cellspacing="0" cellpadding="2">\n'
       '<tr><td class="l">Focus</td><td>[%Focus]</td></tr>\n<tr><td class="l">Staff payroll</td><td>[%StaffPayroll]</td></tr>\n'
       '<tr><td class="l">Player payroll</td><td>[%PlayerPayroll]</td></tr>\n<tr><td class="l">Current budget</td><td>[%CurrentBudget]</td></tr>\n'
       '<tr><td class="l">Projected balance</td><td style="color:[%ProjectedBalanceColor]">[%ProjectedBalance]</td></tr>\n'
       '<tr><td class="l">Average salary</td><td>[%AveragePlayerSalary]</td></tr>\n<tr><td class="l">League average salary</td><td>[%LeagueAverageSalary]</td></tr>\n'
       '</table>\n</td><td width="50%" valign="top">\n<table class="data" width="100%" cellspacing="0" cellpadding="2">\n<tr class="hd"><td class="l" colspan="2">Highest paid players</td></tr>\n')
for k in range(1, 6):
    # The maker links each player, only for a player there is.
    fin += f'<tr><td class="l">[%HighestPaidPlayerName{k}]</td><td>[%HighestPaidPlayerSalary{k}]</td></tr>\n'
fin += ('</table>\n</td></tr>\n<tr><td width="50%" valign="top">\n<table class="data" width="100%" cellspacing="0" cellpadding="2">\n<tr class="hd"><td class="l" colspan="2">This season</td></tr>\n'
        + money_rows(SEASON, 'Curr') + '</table>\n</td><td width="50%" valign="top">\n<table class="data" width="100%" cellspacing="0" cellpadding="2">\n<tr class="hd"><td class="l" colspan="2">Last season</td></tr>\n'
        + money_rows(SEASON, 'LastSeason') + '</table>\n</td></tr>\n</table>\n')
w('team_financial_report_content.tpl', fin)
ph = PH['team_financial_report_page.tpl']
w('team_financial_report_page.tpl', doc_open(ph) + '[%PAGE_HEADER_WIDE]\n<h1>[%TITLE]</h1>\n' + block('CONTENT') + page_bottom(ph))
ROWS2.append(('team_financial_report_page.tpl', 'CONTENT', 'team_financial_report_content.tpl'))
ph = PH['league_financial_report_start.tpl']
w('league_financial_report_start.tpl', page_top(ph) + '<h1>[%TITLE]</h1>\n<table class="block" width="100%" cellspacing="4">\n'
  '<tr><td width="33%" valign="top">[%BOX1]</td><td width="33%" valign="top">[%BOX2]</td><td width="33%" valign="top">[%BOX3]</td></tr>\n'
  '<tr><td width="33%" valign="top">[%BOX4]</td><td width="33%" valign="top">[%BOX5]</td><td width="33%" valign="top">[%BOX6]</td></tr>\n</table>\n[%PLAYERS]\n')
# The value column sorts by the kind the maker names: hsn for counts, hsu for money.
w('league_financial_report_box_start.tpl', '<table class="box sortable" width="100%" cellspacing="0" cellpadding="2">\n<tr><td class="boxtitle" colspan="3">[%TITLE]</td></tr>\n'
  '<tr class="hd"><td class="hsn">#</td><td class="hsc">Team</td><td class="hs[%SORTCODE]">Value</td></tr>\n')
w('league_financial_report_box_line.tpl', '<tr class="[%CLASS]"><td>[%RANK]</td><td class="l"><a href="../teams/team_[%TEAM_ID].html">[%TEAM_NAME]</a></td><td>[%VALUE]</td></tr>\n')
w('league_financial_report_box_end.tpl', '</table>\n')
w('league_financial_report_players_start.tpl', '<table class="data sortable" width="100%" cellspacing="0" cellpadding="2">\n<tr><td class="h2" colspan="4">Highest Paid Players</td></tr>\n'
  '<tr class="hd"><td class="hsn">#</td><td class="hsc">Player</td><td class="hsc">Team</td><td class="hsu">Salary</td></tr>\n')
w('league_financial_report_players_line.tpl', '<tr class="[%CLASS]"><td>[%RANK]</td><td class="l"><a href="../players/player_[%PLAYER_ID].html">[%PLAYER_NAME]</a></td>'
  '<td class="l">[%TEAM_NAME]</td><td>[%VALUE]</td></tr>\n')  # the maker links a team there is
w('league_financial_report_players_end.tpl', '</table>\n')
w('league_financial_report_team.tpl', block('CONTENT'))
w('league_financial_report_end.tpl', page_bottom(PH['league_financial_report_end.tpl']))
SEQ2.append(['league_financial_report_start.tpl', 'league_financial_report_team.tpl', 'league_financial_report_team.tpl', 'league_financial_report_end.tpl'])
SEQ2.append(['league_financial_report_box_start.tpl', 'league_financial_report_box_line.tpl', 'league_financial_report_box_line.tpl', 'league_financial_report_box_end.tpl'])
SEQ2.append(['league_financial_report_players_start.tpl', 'league_financial_report_players_line.tpl', 'league_financial_report_players_line.tpl', 'league_financial_report_players_end.tpl'])
ROWS2.append(('league_financial_report_team.tpl', 'CONTENT', 'team_financial_report_content.tpl'))
for k in range(1, 7):
    ROWS2.append(('league_financial_report_start.tpl', f'BOX{k}', 'league_financial_report_box_start.tpl+league_financial_report_box_line.tpl+league_financial_report_box_line.tpl+league_financial_report_box_end.tpl'))
ROWS2.append(('league_financial_report_start.tpl', 'PLAYERS', 'league_financial_report_players_start.tpl+league_financial_report_players_line.tpl+league_financial_report_players_end.tpl'))
ph = PH['team_player_salary_page.tpl']
# The maker links each player; the TOTAL row has no page to link.
sal = [col('Player_Name', 'Player', 'hsc', 'l')] + [(f'[%Year{i}]', 'hsu', f'<td>[%Year{i}]</td>') for i in range(10)]
w('team_player_salary_page.tpl', team_page(ph, '<table class="data sortable" width="100%" cellspacing="0" cellpadding="2">\n' + cols_head(sal) + '[%CONTENT]\n</table>\n'))
w('team_player_salary_line.tpl', cols_row(sal, 'CLASS'))
ROWS2.append(('team_player_salary_page.tpl', 'CONTENT', 'team_player_salary_line.tpl'))

# team schedule pages
ph = PH['team_scheduler_page.tpl']
# Its title names the club, the month and the year already: the document's title is it alone.
w('team_scheduler_page.tpl', team_page(ph, '<table class="menu" width="100%"><tr><td>[%LINKS]</td></tr></table>\n'
  '<table class="calendar" width="100%" cellspacing="0" cellpadding="2">\n<tr class="hd">' + ''.join(f'<td width="14%">{d}</td>' for d in ['Sun', 'Mon', 'Tue', 'Wed', 'Thu', 'Fri', 'Sat']) + '</tr>\n'
  + ''.join(f'[%LINE_{i}]\n' for i in range(1, 7)) + '</table>\n', title='[%TITLE]'))
w('team_scheduler_page_line.tpl', '<tr>' + ''.join(f'[%DAY_{k}]' for k in range(1, 8)) + '</tr>\n')
w('team_scheduler_page_link_current.tpl', '<span class="b">[%MONTH_STRING]</span>')
w('team_scheduler_page_link_other.tpl', '<a href="../teams/team_[%TEAM_ID]_schedule_[%MONTH].html">[%MONTH_STRING]</a>')
w('team_scheduler_page_link_delimiter.tpl', ' | ')
opp = '[%VS_AT] <a href="../teams/team_[%TEAM_ID].html">[%TEAM_ABBR]</a><br><img src="[%TEAM_LOGO]" alt="" width="30" height="30">'
w('team_scheduler_page_day_table_empty.tpl', '<td class="empty"></td>')
w('team_scheduler_page_day_table_off.tpl', '<td class="off" valign="top"><span class="day">[%DAY]</span><br>Off</td>')
w('team_scheduler_page_day_table_home.tpl', f'<td class="home" valign="top"><span class="day">[%DAY]</span><br>{opp}<br>[%TIME]</td>')
w('team_scheduler_page_day_table_away.tpl', f'<td class="away" valign="top"><span class="day">[%DAY]</span><br>{opp}<br>[%TIME]</td>')
# The maker links each result to its own game's box score when the site keeps it.
box_link = '<span class="result" title="game [%GAME_ID]"></span>[%RESULT]'
w('team_scheduler_page_day_table_won.tpl', f'<td class="won" valign="top"><span class="day">[%DAY]</span><br>{opp}<br>[%TIME]<br>{box_link}</td>')
w('team_scheduler_page_day_table_lost.tpl', f'<td class="lost" valign="top"><span class="day">[%DAY]</span><br>{opp}<br>[%TIME]<br>{box_link}</td>')
asg = '<a href="../teams/team_[%TEAM_ID1].html">[%TEAM_ABBR1]</a> @ <a href="../teams/team_[%TEAM_ID2].html">[%TEAM_ABBR2]</a><br>[%TIME]'
w('team_scheduler_page_day_table_asg.tpl', f'<td class="asg" valign="top"><span class="day">[%DAY]</span><br>All-Star Game<br>{asg}</td>')
w('team_scheduler_page_day_table_asg_played.tpl', f'<td class="asg" valign="top"><span class="day">[%DAY]</span><br>All-Star Game<br>{asg}<br>{box_link}</td>')
ROWS2.append(('team_scheduler_page.tpl', 'LINKS', 'team_scheduler_page_link_other.tpl'))
SEQ2.append(['team_scheduler_page_link_current.tpl', 'team_scheduler_page_link_delimiter.tpl', 'team_scheduler_page_link_other.tpl'])
SEQ2.append(['team_scheduler_page_day_table_empty.tpl', 'team_scheduler_page_day_table_off.tpl', 'team_scheduler_page_day_table_home.tpl', 'team_scheduler_page_day_table_away.tpl',
             'team_scheduler_page_day_table_won.tpl', 'team_scheduler_page_day_table_lost.tpl', 'team_scheduler_page_day_table_asg.tpl'])
SEQ2.append(['team_scheduler_page_day_table_asg_played.tpl'])
for i in range(1, 7): ROWS2.append(('team_scheduler_page.tpl', f'LINE_{i}', 'team_scheduler_page_line.tpl'))
for k, cell in zip(range(1, 8), ['empty', 'off', 'home', 'away', 'won', 'lost', 'asg_played']):
    ROWS2.append(('team_scheduler_page_line.tpl', f'DAY_{k}', f'team_scheduler_page_day_table_{cell}.tpl'))

# positional strength and personnel
ph = PH['team_positional_strength_overview_page.tpl']
w('team_positional_strength_overview_page.tpl', team_page(ph, block('CONTENT')))
# The maker writes the best player's and the top prospect's links, only for a player there is.
psc = [col('Position', 'Position', 'hsc', 'l'), col('PLAYER_NAME', 'Best Player', 'hsc', 'l'), col('TeamRanking', 'Team Rank', 'hsc'),
       col('TOP_PROSPECT_NAME', 'Top Prospect', 'hsc', 'l'), col('OrganizationalRanking', 'Organization Rank', 'hsc'), col('OverallRanking', 'Overall Rank', 'hsc')]
w('team_positional_strength_overview_header.tpl', cols_start(psc, 'Positional Strength'))
w('team_positional_strength_overview_line.tpl', cols_row(psc, 'G'))
w('team_positional_strength_overview_data_footer.tpl', '</table>\n')
SEQ2.append(['team_positional_strength_overview_header.tpl', 'team_positional_strength_overview_line.tpl', 'team_positional_strength_overview_line.tpl', 'team_positional_strength_overview_data_footer.tpl'])
ph = PH['team_personnel_page.tpl']
pers = lambda idp, name, folder: [link_col(name, f'../coaches/{folder}_[%{idp}].html', 'Name'), col('Occupation', 'Occupation', 'hsc', 'l'), col('Age'), col('Exp'), col('Salary', 'Salary', 'hsu'), col('YearsLeft', 'Years Left')]
pcols = pers('Coach_ID', 'Coach_Name', 'coach')
w('team_personnel_page.tpl', team_page(ph, '<table class="data sortable" width="100%" cellspacing="0" cellpadding="2">\n' + cols_head(pcols) + '[%CONTENT]\n</table>\n'))
w('team_personnel_line.tpl', cols_row(pcols, 'CLASS'))
w('team_personnel_line_hm.tpl', cols_row(pers('HM_ID', 'HM_Name', 'human_manager'), 'CLASS'))
ROWS2.append(('team_personnel_page.tpl', 'CONTENT', 'team_personnel_line_hm.tpl+team_personnel_line.tpl+team_personnel_line.tpl'))

# news article and schedule evaluation
ph = PH['league_news_article_page.tpl']
w('league_news_article_page.tpl', page_top(ph) + '<table class="article" width="100%" cellspacing="0" cellpadding="4">\n'
  '<tr><td width="1" valign="top"><img src="[%IMAGE]" alt="" width="90" height="135"></td>\n<td class="l" valign="top"><span class="date">[%DATE]</span>\n<h1>[%TITLE]</h1>\n<p>[%ARTICLE]</p>\n'
  '<a href="../leagues/league_[%LEAGUE_ID]_news.html">[%LEAGUE_NAME] News</a></td></tr>\n</table>\n' + page_bottom(ph))
b = 'league_schedule_evaluation'
ph = PH[b + '_page_header.tpl']
w(b + '_page_header.tpl', page_top(ph) + '<h1>[%TITLE]</h1>\n')
w(b + '_page_footer.tpl', page_bottom(PH[b + '_page_footer.tpl']))
gl = PH[b + '_games_team_line.tpl']
gcols = [link_col('Team_Name', '../teams/team_[%Team_ID].html', 'Team'), col('SUB_LEAGUE', 'SL')] + [col(x, x.replace('_', ' ').title().replace('Allstar', 'All-Star')) for x in gl if x[-2:] in ('_H', '_A', '_T')]
w(b + '_games_team_header.tpl', cols_start(gcols, 'Games per Team'))
w(b + '_games_team_line.tpl', cols_row(gcols, 'CLASS'))
w(b + '_games_team_footer.tpl', '</table>\n')
DAYS = ['Sun', 'Mon', 'Tue', 'Wed', 'Thu', 'Fri', 'Sat']
wk = [(f'{d} {s[0]}', 'hsn', f'<td>[%{s}{k}]</td>') for k, d in zip(range(1, 8), DAYS) for s in ['Away', 'Home', 'Total']] + [('Away', 'hsn', '<td>[%AwayTotal]</td>'), ('Home', 'hsn', '<td>[%HomeTotal]</td>'), ('Total', 'hsn', '<td>[%Total]</td>')]
dcols = [text_col('SubLeague', 'Sub-League'), text_col('Division', 'Division'), text_col('Team', 'Opponent')] + wk
w(b + '_data.tpl', '<table class="block" width="100%"><tr><td>[%CONTENT]</td></tr></table>\n')
w(b + '_data_header.tpl', cols_start(dcols, '[%TITLE]'))
w(b + '_data_line.tpl', cols_row(dcols, None))
w(b + '_data_total.tpl', '<tr class="hsx"><td class="l" colspan="3">Total</td>' + ''.join(c for _, _, c in wk) + '</tr>\n')
w(b + '_data_footer.tpl', '</table>\n')
SEQ2.append([b + '_page_header.tpl', b + '_games_team_header.tpl', b + '_games_team_line.tpl', b + '_games_team_line.tpl', b + '_games_team_footer.tpl', b + '_data.tpl', b + '_page_footer.tpl'])
SEQ2.append([b + '_data_header.tpl', b + '_data_line.tpl', b + '_data_line.tpl', b + '_data_total.tpl', b + '_data_footer.tpl'])
ROWS2.append((b + '_data.tpl', 'CONTENT', '+'.join([b + '_data_header.tpl', b + '_data_line.tpl', b + '_data_line.tpl', b + '_data_total.tpl', b + '_data_footer.tpl'])))

# coach and manager pages
def person_team_box():
    # The maker links the team and its league, only when they exist.
    return '<tr><td class="boxtitle" colspan="2">[%TEAM_NAME] ([%LEAGUENAME])</td></tr>\n'
def facts(rows_):
    return ''.join(f'<tr class="{"g" if i % 2 == 0 else ""}"><td class="l b">{l}</td><td class="l">[%{x}]</td></tr>\n' for i, (l, x) in enumerate(rows_))
HISTORY = [col('Year'), col('League_Name', 'League', 'hsc', 'l'), col('Team_Name', 'Team', 'hsc', 'l'),
           col('G'), col('W'), col('L'), col('WPct', 'PCT'), col('Finish', 'Finish'), col('PostSeasonWins', 'Postseason', 'hsc', 'l')]
w('coach_report_managing_history.tpl', cols_row(HISTORY, None))
def person_page(ph, photo, rows_):
    s = (doc_open(ph, '[%COACH_NAME] - [%TITLE]') + '[%PAGE_HEADER_WIDE]\n<h1>[%TITLE]</h1>\n<span class="subtitle">[%SUBTITLE]</span>\n'
         '<table class="personal" width="100%" cellspacing="0" cellpadding="2">\n' + person_team_box() +
         f'<tr><td width="1" valign="top"><img src="[%{photo}]" alt="" width="90" height="135"><br><img src="[%TEAMLOGO]" alt="" width="50" height="50"></td>\n'
         '<td valign="top"><table class="data" width="100%" cellspacing="0" cellpadding="1">\n'
         '<tr><td class="l b">Name</td><td class="l"><a href="../coaches/' + ('coach' if photo == 'COACHPHOTO' else 'human_manager') + '_[%COACH_ID].html">[%FirstName] [%LastName]</a></td></tr>\n'
         + facts(rows_) + '</table></td></tr>\n</table>\n')
    s += cols_start(HISTORY, 'Managing History') + '[%ManagingHistory]\n</table>\n'
    return s + page_bottom(ph)
w('coach_report_page.tpl', person_page(PH['coach_report_page.tpl'], 'COACHPHOTO', [
    ('Nickname', 'Nickname'), ('Team', 'TEAMNAME'), ('Nickname of team', 'TEAMNICK'), ('Occupation', 'NormalOccupation'), ('Age', 'Age'), ('Born', 'DOB'), ('Born in', 'BornIn'),
    ('Nationality', 'Nationality'), ('Height', 'Height'), ('Weight', 'Weight'), ('Salary', 'Salary'), ('Contract', 'DurationLeft'),
    ('Handle rookies', 'HandleRookies'), ('Handle veterans', 'HandleVeterans'), ('Handle players', 'HandlePlayers'), ('Teach hitting', 'TeachHitting'),
    ('Teach pitching', 'TeachPitching'), ('Teach fielding', 'TeachFielding'), ('Scout major leagues', 'ScoutMajor'), ('Scout minor leagues', 'ScoutMinor'),
    ('Scout international', 'ScoutInternational'), ('Scout amateurs', 'ScoutAmateur'), ('Scouting preference', 'ScoutPreference'), ('Heal arms', 'HealArms'),
    ('Heal legs', 'HealLegs'), ('Heal back', 'HealBack'), ('Heal other', 'HealOther'), ('Fatigue recovery', 'FatigueRecovery')]))
w('human_manager_report_page.tpl', person_page(PH['human_manager_report_page.tpl'], 'MANAGERPHOTO', [
    ('Nickname', 'Nickname'), ('Team', 'TEAMNAME'), ('Nickname of team', 'TEAMNICK'), ('Age', 'Age'), ('Nationality', 'Nationality')]))
ROWS2.append(('coach_report_page.tpl', 'ManagingHistory', 'coach_report_managing_history.tpl'))
ROWS2.append(('human_manager_report_page.tpl', 'ManagingHistory', 'coach_report_managing_history.tpl'))

# cards: news/html/temp, one folder below the site like every sub-folder page
def card(ph, extra):
    s = doc_open(ph, '[%NAME] - [%TITLE]')
    s += ('<table class="card" width="100%" cellspacing="0" cellpadding="4">\n'
          '<tr><td class="boxtitle" colspan="2" data-team="[%Team_ID]" bgcolor="[%TEAM_BG_COLOR]" style="color:[%TEAM_FG_COLOR]"><img src="[%TEAM_LOGO]" alt="" width="30" height="30"> '
          '[%TEAM_NAME_NICK]</td></tr>\n'  # the maker links a team there is
          '<tr><td width="1" valign="top"><img src="[%PICTURE_FILE_NAME]" alt="" width="90" height="135"></td>\n<td class="l" valign="top">'
          '<span class="b">[%NAME_NICK]</span><br><span class="subtitle">[%TITLE]</span>' + extra + '</td></tr>\n</table>\n')
    return s + '[%PAGE_BOTTOM_LINE]\n</body>\n</html>\n'
w('card_coach.tpl', card(PH['card_coach.tpl'], ''))
w('card_manager.tpl', card(PH['card_manager.tpl'], ''))
w('card_player.tpl', card(PH['card_player.tpl'], '<br>Age [%AGE], born [%BORN]').replace('</table>\n[%PAGE_BOTTOM_LINE]',
  '</table>\n[%CAREER_STATS_HEADER]\n[%CAREER_STATS_LINES]\n[%CAREER_STATS_FOOTER]\n[%PAGE_BOTTOM_LINE]'))
CARD_SET = {'hitter': 'G AB R H HR RBI AVG OBP SLG SB', 'pitcher': 'G W L SV IP H HR BB K ERA'}
for k, cs in CARD_SET.items():
    cs = cs.split()
    w(f'card_{k}_stats_header.tpl', '<table class="data sortable" width="100%" cellspacing="0" cellpadding="2">\n<tr class="hd"><td class="hsn">Year</td>' + ''.join(f'<td class="hsn">[%{c}_Title]</td>' for c in cs) + '</tr>\n')
    w(f'card_{k}_stats_line.tpl', '<tr><td>[%YEAR]</td>' + ''.join(f'<td>[%{c}]</td>' for c in cs) + '</tr>\n')
    w(f'card_{k}_stats_footer.tpl', '<tr class="hsx"><td>Total</td>' + ''.join(f'<td>[%{c}_Total]</td>' for c in cs) + '</tr>\n</table>\n')
    SEQ2.append([f'card_{k}_stats_header.tpl', f'card_{k}_stats_line.tpl', f'card_{k}_stats_line.tpl', f'card_{k}_stats_footer.tpl'])
# ---- end of the league and team families -------------------------------------------------
missing = [n for n in PH if n not in FILES]
assert not missing, missing
for n, t in FILES.items():
    for x in re.findall(r'\[%([^\]]+)\]', t):
        assert x in PH[n], (n, x)
    open(os.path.join(OUT, 'templates', n), 'w').write(t)
with open(os.path.join(OUT, 'families.txt'), 'w') as f:
    f.write('# Pieces that a maker writes one after another, and placeholders that hold rows of a table\n')
    f.write('# (a row written "a.tpl+b.tpl" is those pieces one after another, each once).\n')
    for s_ in SEQ: f.write('seq: ' + ' '.join(s_) + '\n')
    for a, b_, c in ROWS: f.write(f'rows: {a} {b_} {c}\n')
    f.write('# league and team families, person pages and cards\n')
    for s_ in SEQ2: f.write('seq: ' + ' '.join(s_) + '\n')
    for a, b_, c in ROWS2: f.write(f'rows: {a} {b_} {c}\n')
print(len(FILES), 'written')
