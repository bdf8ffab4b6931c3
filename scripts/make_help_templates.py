#!/usr/bin/env python3
"""Writes the content templates of the in-game help (data/help/templates) from the tables
below, and lints them: every entry of the program's help page-name table
(reports/help/help_page_table.cpp and the player actions) and every topic and browser help
page has its template, every template parses in the in-game parser's vocabulary, and every
local link names an existing help page.

    make_help_templates.py [source]          write the templates, then lint
    make_help_templates.py --check [source]  lint only (exit 1 on a fault); every page
                                             as the engine writes it also parses in html5lib
    make_help_templates.py --check --browser [source]  and opens in headless Chromium
"""
import html as html_module
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import help_box_texts as boxes  # noqa: E402

ARGS = [a for a in sys.argv[1:] if not a.startswith('--')]
CHECK_ONLY = '--check' in sys.argv
SOURCE = os.path.abspath(ARGS[0] if ARGS else os.path.join(os.path.dirname(__file__), '..'))
OUT = os.path.join(SOURCE, 'data', 'help', 'templates')
TABLE = os.path.join(SOURCE, 'reports', 'help', 'help_page_table.cpp')


def read_table():
    """(name, number, [(child, sub)]) in table order, then the player actions."""
    text = open(TABLE, encoding='utf-8').read()
    children = {}
    for m in re.finditer(r'constexpr HELP_TABLE_CHILD (\w+)_children\[\] = \{(.*?)\};', text):
        children[m.group(1)] = [(a, int(b)) for a, b in re.findall(r'\{"([^"]*)", (-?\d+)\}', m.group(2))]
    rows = []
    body = text[text.index('HELP_PAGE_TABLE[]'):]
    for m in re.finditer(r'\{"([^"]*)", (-?\d+), (\w+|nullptr), \d+\}', body):
        kids = children.get(m.group(3)[:-len('_children')], []) if m.group(3) != 'nullptr' else []
        rows.append((m.group(1), int(m.group(2)), kids))
    for n in range(200, 302):
        rows.append(('player_action_%d' % n, 25000000 + n, []))
    return rows


def escape(text):
    return html_module.escape(text, quote=False)


def page(headline, *paragraphs, see=()):
    out = ['<h2>%s</h2>' % escape(headline)]
    for p in paragraphs:
        if isinstance(p, list):
            out.append('<ul>' + ''.join('<li>%s</li>' % escape(i) for i in p) + '</ul>')
        else:
            out.append('<p>%s</p>' % escape(p))
    if see:
        out.append('<h3>See also</h3>')
        out.append('<ul>' + ''.join('<li><a href="%s">%s</a></li>' % (f, escape(t)) for f, t in see) + '</ul>')
    return '\n'.join(out) + '\n'


def words(name):
    return name.replace('_', ' ').strip()


# ---- Content pages: the pages and their tabs ------------------------------------------------
TEAM_TABS = {
    'home': ('Team Home Page', 'The team\'s home page: the standings of its division, its recent and coming games, the leaders of the team and its latest news.'),
    'stadium': ('Options & Ballpark', 'The team\'s ballpark with its dimensions and park factors, and the team\'s options such as its name, nickname, colours and logo.'),
    'setup': ('Options & Ballpark', 'The options of the team and its ballpark: names, colours, logo and the ballpark it plays in.'),
    'roster': ('Roster', 'The Roster tab lists the players of the team in a table, one row per player, with their positions, ratings and statistics. The menu "Listed Players" above the table chooses the list: the "Active Roster", the "40-Man Roster" or "All Players of Organization" (in leagues without a 40-man roster, the "Reserve Roster"). Click a column head to sort by it; the table\'s view and filter menus choose which columns are shown. A click on a player\'s name opens his player page; a right click opens his action menu, from which he can be moved between the rosters, put on the disabled list or waivers, traded or released. Players can also be dragged onto another roster section.'),
    'transactions_overview': ('Transactions: Overview', 'An overview of the team\'s rosters side by side, so players can be moved between the active roster, the reserve and the minor league affiliates by dragging them.'),
    'transactions_dl': ('Transactions: Disabled List', 'The players of the team who are injured and those on the disabled list, with the kind and length of each injury. Players are put on the disabled list and activated from their action menu.'),
    'transactions_minors': ('Transactions: Minor Leagues', 'The players of the team\'s minor league affiliates, and the moves that promote or demote them.'),
    'transactions_waivers': ('Transactions: Waivers & DFA', 'The players of the team who are on waivers or designated for assignment, and how long they stay there.'),
    'transactions_block': ('Transactions: Player Trade Status', 'Which of the team\'s players are on the trading block and which are untouchable; other teams see the block when they look for trades.'),
    'transactions_log': ('Transactions: Transactions Log', 'Every transaction of the team in date order: signings, trades, releases, injuries and roster moves.'),
    'pitching': ('Pitching', 'The pitching staff of the club. The "Starting Rotation" holds the starters in their order, with the "Next Starter" marked; the bullpen roles follow: the "Closer", the setup relievers, the middle relievers, the "Mop-Up Reliever" and the "Spot Starters". Drag a pitcher from the list onto a slot to give him that role; each slot shows his record and earned run average.', 'The "Rotation Settings" choose the "Rotation Size" and the "Rotation Mode": "Strict Order" keeps the order whatever the rest, "Start highest rested starter" takes the best rested starter of the rotation. The "Action" menu asks the manager or the bench coach to set the staff for you ("Ask Manager for Staff ", "Ask Bench Coach for Staff ") or clears it ("Clear Pitching Staff").'),
    'lineup_vsr': ('Lineups: Versus RHP', 'This tab holds the lineup your club uses against right-handed starting pitchers in games without the designated hitter, beside the depth chart of the same situation. The batting order lists the nine spots (ten with the designated hitter) with each batter\'s position; drag a player from the roster list onto a spot to put him there, and choose his position in the list beside the spot. A player dropped on a spot that is taken swaps with the player there.', 'The depth chart beside it names, for every position, the "Depth Starter" and the substitutes who come in: the "Defensive Sub." late in a game and the "Utility 1" and "Utility 2" players, each with how often he "Starts" in the starter\'s place. Before each game the computer checks the lineup: an injured player, a player listed twice or a missing position stops the game with a message until it is mended.', 'The "Action" menu asks for help: "Ask Manager for Lineup " or "Ask Bench Coach for Lineup " fills this lineup, "Ask Manager for all Depth Charts & Lineups" fills every lineup and chart at once (the bench coach builds lineups from the depth charts, so he needs them complete), "Clear Lineup " and "Clear all Lineups" empty them, and "Generate depth chart based on this lineup" makes the chart from the lineup shown. "Copy lineup" and "Paste lineup" (and the same for the depth chart) carry a lineup over to another situation.'),
    'lineup_vsl': ('Lineups: Versus LHP', 'This tab holds the lineup your club uses against left-handed starting pitchers in games without the designated hitter, beside the depth chart of the same situation. The batting order lists the nine spots (ten with the designated hitter) with each batter\'s position; drag a player from the roster list onto a spot to put him there, and choose his position in the list beside the spot. A player dropped on a spot that is taken swaps with the player there.', 'The depth chart beside it names, for every position, the "Depth Starter" and the substitutes who come in: the "Defensive Sub." late in a game and the "Utility 1" and "Utility 2" players, each with how often he "Starts" in the starter\'s place. Before each game the computer checks the lineup: an injured player, a player listed twice or a missing position stops the game with a message until it is mended.', 'The "Action" menu asks for help: "Ask Manager for Lineup " or "Ask Bench Coach for Lineup " fills this lineup, "Ask Manager for all Depth Charts & Lineups" fills every lineup and chart at once (the bench coach builds lineups from the depth charts, so he needs them complete), "Clear Lineup " and "Clear all Lineups" empty them, and "Generate depth chart based on this lineup" makes the chart from the lineup shown. "Copy lineup" and "Paste lineup" (and the same for the depth chart) carry a lineup over to another situation.'),
    'lineup_vsr_dh': ('Lineups: Versus RHP + DH', 'This tab holds the lineup your club uses against right-handed starting pitchers when the designated hitter is used, beside the depth chart of the same situation. The batting order lists the nine spots (ten with the designated hitter) with each batter\'s position; drag a player from the roster list onto a spot to put him there, and choose his position in the list beside the spot. A player dropped on a spot that is taken swaps with the player there.', 'The depth chart beside it names, for every position, the "Depth Starter" and the substitutes who come in: the "Defensive Sub." late in a game and the "Utility 1" and "Utility 2" players, each with how often he "Starts" in the starter\'s place. Before each game the computer checks the lineup: an injured player, a player listed twice or a missing position stops the game with a message until it is mended.', 'The "Action" menu asks for help: "Ask Manager for Lineup " or "Ask Bench Coach for Lineup " fills this lineup, "Ask Manager for all Depth Charts & Lineups" fills every lineup and chart at once (the bench coach builds lineups from the depth charts, so he needs them complete), "Clear Lineup " and "Clear all Lineups" empty them, and "Generate depth chart based on this lineup" makes the chart from the lineup shown. "Copy lineup" and "Paste lineup" (and the same for the depth chart) carry a lineup over to another situation.'),
    'lineup_vsl_dh': ('Lineups: Versus LHP + DH', 'This tab holds the lineup your club uses against left-handed starting pitchers when the designated hitter is used, beside the depth chart of the same situation. The batting order lists the nine spots (ten with the designated hitter) with each batter\'s position; drag a player from the roster list onto a spot to put him there, and choose his position in the list beside the spot. A player dropped on a spot that is taken swaps with the player there.', 'The depth chart beside it names, for every position, the "Depth Starter" and the substitutes who come in: the "Defensive Sub." late in a game and the "Utility 1" and "Utility 2" players, each with how often he "Starts" in the starter\'s place. Before each game the computer checks the lineup: an injured player, a player listed twice or a missing position stops the game with a message until it is mended.', 'The "Action" menu asks for help: "Ask Manager for Lineup " or "Ask Bench Coach for Lineup " fills this lineup, "Ask Manager for all Depth Charts & Lineups" fills every lineup and chart at once (the bench coach builds lineups from the depth charts, so he needs them complete), "Clear Lineup " and "Clear all Lineups" empty them, and "Generate depth chart based on this lineup" makes the chart from the lineup shown. "Copy lineup" and "Paste lineup" (and the same for the depth chart) carry a lineup over to another situation.'),
    'lineup_overview': ('Lineups: Overview', 'The four lineups of the club side by side: versus right-handed and left-handed starting pitchers, each without and with the designated hitter. Every spot shows its batter with the side he bats from and a list with his position.', 'Drag a player from the roster list below onto a spot to put him in that lineup, or choose another position in the list beside him. The "Action" menu asks the manager or the bench coach for one lineup or all of them ("Ask Manager for all Lineups"), clears them ("Clear all Lineups"), and "Generate Depth Charts based on these Lineups" makes the four depth charts from the lineups shown.'),
    'lineup_7': ('Lineups: 7-Day Lineups', 'A batting order, positions and a starting pitcher for each day of the coming week, so that a regular can be rested or a platoon used on a chosen day. The active roster is shown in a small list; drag players from it onto a day, or from one day to another; "Drag&Drop SP here." takes the day\'s starting pitcher, and a day without a game reads "Off-day!".', 'The settings say how far the days bind: "Use 7-day lineups" switches them on, "Allow use of alternative lineup" and "Allow use of depth chart" let the computer fall back on the normal lineups and charts, "Clear lineup after use" empties a day once it has been played, and "Sit starting pitcher if tired" (or "No, force start") decides about a tired starter. "Auto-fill all lineups" fills every day from the normal lineups; "Clear Lineup" and "Clear all Lineups" empty them.'),
    'depth_vsr': ('Depth Charts versus RHP', 'The depth chart of the situation versus right-handed starting pitchers without the designated hitter: for every fielding position a row with the "Starter" and up to three substitutes ("Substitute 1" to "Substitute 3"). Drag players from the roster list onto a cell. Each substitute has a list that says when he plays instead of the starter: "Never", "If Starter tired", or every 2nd, 3rd ... 20th game ("Ev. 5th Game").', 'The bench coach builds lineups from these charts, so a chart with a missing starter makes his lineup incomplete ("Could not fill the lineup properly because the depth charts are not complete!"). The "Action" menu asks the manager or the bench coach for this chart or all charts ("Ask Manager for Depth Chart ", "Ask Bench Coach for all Depth Charts") and clears one or all ("Clear Depth Chart ", "Clear all Depth Charts").'),
    'depth_vsl': ('Depth Charts versus LHP', 'The depth chart of the situation versus left-handed starting pitchers without the designated hitter: for every fielding position a row with the "Starter" and up to three substitutes ("Substitute 1" to "Substitute 3"). Drag players from the roster list onto a cell. Each substitute has a list that says when he plays instead of the starter: "Never", "If Starter tired", or every 2nd, 3rd ... 20th game ("Ev. 5th Game").', 'The bench coach builds lineups from these charts, so a chart with a missing starter makes his lineup incomplete ("Could not fill the lineup properly because the depth charts are not complete!"). The "Action" menu asks the manager or the bench coach for this chart or all charts ("Ask Manager for Depth Chart ", "Ask Bench Coach for all Depth Charts") and clears one or all ("Clear Depth Chart ", "Clear all Depth Charts").'),
    'depth_vsr_dh': ('Depth Charts versus RHP + DH', 'The depth chart of the situation versus right-handed starting pitchers with the designated hitter: for every fielding position a row with the "Starter" and up to three substitutes ("Substitute 1" to "Substitute 3"). Drag players from the roster list onto a cell. Each substitute has a list that says when he plays instead of the starter: "Never", "If Starter tired", or every 2nd, 3rd ... 20th game ("Ev. 5th Game").', 'The bench coach builds lineups from these charts, so a chart with a missing starter makes his lineup incomplete ("Could not fill the lineup properly because the depth charts are not complete!"). The "Action" menu asks the manager or the bench coach for this chart or all charts ("Ask Manager for Depth Chart ", "Ask Bench Coach for all Depth Charts") and clears one or all ("Clear Depth Chart ", "Clear all Depth Charts").'),
    'depth_vsl_dh': ('Depth Charts versus LHP + DH', 'The depth chart of the situation versus left-handed starting pitchers with the designated hitter: for every fielding position a row with the "Starter" and up to three substitutes ("Substitute 1" to "Substitute 3"). Drag players from the roster list onto a cell. Each substitute has a list that says when he plays instead of the starter: "Never", "If Starter tired", or every 2nd, 3rd ... 20th game ("Ev. 5th Game").', 'The bench coach builds lineups from these charts, so a chart with a missing starter makes his lineup incomplete ("Could not fill the lineup properly because the depth charts are not complete!"). The "Action" menu asks the manager or the bench coach for this chart or all charts ("Ask Manager for Depth Chart ", "Ask Bench Coach for all Depth Charts") and clears one or all ("Clear Depth Chart ", "Clear all Depth Charts").'),
    'strategy': ('Strategy: Overall Strategy', 'The club\'s game strategy: how often its manager steals, bunts, plays hit and run, walks batters on purpose, brings the infield in, and how quickly he goes to the bullpen. The tendencies are grouped as on a coach\'s strategy tab: offence, "Pitching & Defensive Strategy for ", "Substitution Strategy for " and the "Overall Roster Strategy", each from "Never" to "Frequently" (or "Slow" to "Quick").', 'The strategy can differ by the time of the game and the score: "Game Strategy Time" and "Game Score Situation" (such as "Tied Ballgame") choose which set is shown. "Copy to all times", "Copy to all situations" and "Copy to all times & situations" spread the set shown to the others; "Reset Strategy" goes back to the manager\'s own tendencies, and the "Action" menu asks the manager, the bench coach or the computer for a strategy.'),
    'player_strategy': ('Strategy: Player Strategy', 'Strategy settings for single players, such as their freedom to steal or their pitch counts.'),
    'front_office': ('Front Office: Finances', 'The club\'s money. The "Current Financial Overview" lists the season\'s revenue (gate, media, merchandising, playoff revenue, revenue sharing, cash from the owner and from trades) and its expenses (player, staff and scouting expenses), the "Season Profit/Loss" and the balances: starting, current and projected final. "Last Season Overview" gives the same for the season before.', '"Budget Information" shows the current budget, the player and staff payroll, the contracts offered and the room left in the budget ("Proj. Budget Room"). "General Information" names the market size, the fan loyalty, the ticket price and the "Team Focus" (such as "Rebuilding"). The commissioner may change the figures with "Edit Financials".'),
    'free_agents': ('Front Office: Possible Free Agents', 'The team\'s players whose contracts end after the season and who may become free agents, so they can be offered extensions in time.'),
    'staff': ('Team Personnel', 'The club\'s staff: the "General Manager", the "Manager", the "Bench Coach", the "Pitching Coach", the "Hitting Coach", the "Scouting Director" and the "Team Trainer", each with his age, experience, salary and the year his contract runs "Through", and the ratings his job needs: teaching and handling players for the coaches, scouting for the scouting director, healing and fatigue recovery for the trainer. An empty job reads as "No Manager", "No Trainer" and so on.', 'A click on a name opens the staff member\'s page; new staff are hired from the league\'s available personnel.'),
    'schedule': ('Schedule', 'The club\'s schedule month by month: every game with its opponent, home or away and its start time, and for the games played the score, won or lost. ', 'A click on a result opens its box score. The league\'s schedule page shows the games of all clubs on one day.'),
    'news': ('News', 'The club\'s news, newest first: its games, transactions, injuries and milestones. "Filter: " narrows the list to one kind of story; a click on a subject shows that story in full below the list, which keeps its place.'),
    'reports': ('Reports', 'The report pages of the team, such as its roster, statistics and ratings reports, shown in the page\'s browser.'),
    'history': ('History & News: Team History', 'The team\'s history season by season: records, standings, playoff results and leaders.'),
    'front_office_charts': ('Front Office Charts', 'The team\'s finances drawn as charts over the season.'),
    'advanced_financial_info': ('Front Office: Advanced Info', 'The detailed financial figures of the team: every source of revenue and every expense.'),
    'team_scouting': ('Scouting', 'The club\'s scouting department. The "Scouting Budget Settings" give the "Total Scouting Budget" and its "Scouting Budget Distribution" between "Major League Scouting", "Minor League Scouting", "Amateur Scouting" and "International Scouting", beside the "League Average Scouting Budget" and the "Remaining Budget". With a negative projected balance the scouting budget must stay below half the league average.', 'The "Scouting Director Details" show the scouting director\'s personal data, contract and "Scouting Ratings", since his reports are the ones the club\'s pages show.'),
}

PLAYER_TABS = {
    'profile': 'The player\'s profile: his personal data, positions, current ratings summary, contract and this season\'s statistics.',
    'contract': 'The player\'s contract: its years, salary and options, and his contract status such as arbitration or free agency.',
    'scouting_report': 'What the team\'s scouts write about the player\'s strengths and weaknesses.',
    'ratings': 'The player\'s ratings as batter, pitcher and fielder, current and potential, on the rating scale chosen in the options.',
    'batting_stats': 'The player\'s batting statistics season by season and for his career.',
    'batting_stats_splits': 'The player\'s batting statistics split by situation: against left- and right-handed pitchers, at home and away, by month and more.',
    'batting_stats_game_by_game': 'The player\'s batting line in every game of the season.',
    'batting_stats_individual': 'The player\'s batting statistics against single opponents.',
    'batting_stats_streaks_records': 'The player\'s hitting streaks and his batting records.',
    'pitching_stats': 'The player\'s pitching statistics season by season and for his career.',
    'pitching_stats_splits': 'The player\'s pitching statistics split by situation.',
    'pitching_stats_opponents_splits': 'How the batters facing the player did, split by situation.',
    'pitching_stats_game_by_game': 'The player\'s pitching line in every game of the season.',
    'pitching_stats_streaks_records': 'The player\'s pitching streaks and records.',
    'fielding_stats': 'The player\'s fielding statistics of the season by position.',
    'fielding_stats_career': 'The player\'s fielding statistics of his career by position.',
    'real_batting': 'The player\'s batting statistics of the real seasons imported with a historical league.',
    'real_pitching': 'The player\'s pitching statistics of the real seasons imported with a historical league.',
    'real_fielding': 'The player\'s fielding statistics of the real seasons imported with a historical league.',
    'history': 'The player\'s history: the teams he played for, his transactions, awards and milestones.',
    'news': 'The news about the player, newest first.',
    'html': 'The player\'s report page as it appears in the league\'s report site.',
    'editor': 'The player editor, open to the commissioner: his name, personal data, ratings and contract can be changed here.',
    'notes': 'Notes of your own about the player, kept with the game.',
}

PAGES = {
    'database_info_page': ('Database Information', 'The "Database Info" page shows what the open game holds. Its "Database Details" say whether a game is loaded ("Database Status") and count its leagues, teams, ballparks, players, coaches, human managers and scheduled games.', 'The "Tools" menu exports the game\'s data for other programs: "Create SQL dump for MySQL" and "Create SQL dump for MS Access" write the game as an SQL dump, and "Export data to CSV files" writes its tables as CSV files into the league folder. Each has a "Configure" entry that chooses what its profile exports; "Open import/export folder" shows the game\'s import/export folder in the desktop\'s file manager. In a locked online league the tools ask for the commissioner password first.'),
    'entry_page': ('The Start Screen', 'The start screen is the first screen of the program. From here a game is continued, loaded or created, the preferences are set and the program is left.', ['"Continue Game" opens the game played last.', '"Load Game" lists the stored games and opens the one chosen.', '"New 2008 Major League Game" creates a new game with the major leagues of that season.', '"New Custom Game" creates a new game whose leagues, teams and rules you choose step by step.', '"Quick-Start Game" starts a new game from a ready-made quick-start game: choose it, name the game and set up your manager.', '"Game Preferences" sets how the program looks, sounds and behaves.', '"Exit Game" ends the program (Escape asks the same question).']),
    'manager_news_page': ('Inbox', 'The inbox holds the messages sent to your manager: news of the club and the league, trade proposals of other clubs, contract option notices and job offers. The list shows one folder of messages with their subject and date, the newest first; a click on a message shows its text below the list. Unread messages are marked.',
                          'Messages that ask for an answer offer it in the drop-down under the message: a trade proposal is answered with "Complete Trade", "Reject Trade" or "Discuss Trade" (which opens the trade with the other club\'s offer in it), a contract option with "Execute Option" or "Void last contract year", a job offer with "Accept Job Offer". Every answer checks the offer again when it is chosen: a trade that has been closed or changed in the meantime answers "This trade offer has expired!" and nothing changes.',
                          '"Delete Message" removes the message shown, "Delete all Messages" empties the folder, and "Read all Messages" marks every message of the folder as read.'),
    'manager_owner_confidence_page': ('Owner Confidence', 'How content the team\'s owner is with your work, and what he expects this season.'),
    'manager_general_manager_stats_page': ('General Manager Statistics', 'Your record as general manager, season by season.'),
    'manager_history_page': ('Managing History', 'Your manager\'s career season by season: one row per season and club with the year, the team, its record and its place in the division, whether it "Made Playoffs" or "WON Playoffs", the runs it scored and allowed and its batting average and earned run average. The "TOTAL" row adds up the whole career.',
                             'The page opens from "Review your Managing History" on the manager\'s home. A click on a club\'s name opens its team page.'),
    'manager_available_jobs_page': ('Available Jobs', 'The "Available Manager Jobs" page lists the "Teams Offering a Job" to your manager, each with its "League" and "Level" and an "Apply as " button for the job it offers. When no club wants him, the page says "No teams are offering you a job".', 'Applying asks first ("Are you sure you want to work for the ..."); Yes leaves your old club, makes you the manager of the new one and opens your home page. A club that has filled the job in the meantime answers "This team is no longer offering you a job." In a game played alone, the "Action" menu offers "Switch to commish mode now" (with the commissioner password when the world is locked); in an online league only the commissioner changes jobs.'),
    'league_home_page': ('League Home Page', 'The league\'s home page is its report page, written afresh from the game each time the page is opened and shown in the page\'s own browser: the standings of its divisions, the latest scores, the league\'s leaders and the headlines of the day, with links to the league\'s teams, statistics, news and history.', 'The league shown is the one chosen in the main menu\'s "Select League". Links in the page open the pages they name inside the browser, and the browser\'s Back and Forward return to pages seen before; "Open in external Browser..." shows the page in the desktop\'s browser. F1 over a report page opens the help of that kind of page. A league that has been removed from the game shows "This league no longer exists."'),
    'league_standings_page': ('League Standings', 'The standings of the current league: one table per sub-league, side by side, with a header row per division and one row per club, ordered by games behind.', 'The columns are the wins (W), losses (L), the winning percentage (PCT), the games behind the division leader (GB), the games played (G), the record of the last ten games (Last 10), the current streak of wins or losses (Streak) and the magic number (Magic #), how many wins of the leader or losses of the second club decide the division.', 'The check box in the title bar switches every standings page to the leaders layout, which shows only the leading clubs, until the program ends.'),
    'league_schedule_page': ('League Schedule', 'The games of one day in the league, one box per game: the two clubs with their records, the probable starting pitchers before the game and the score by innings after it ("FINAL"). In the playoffs each box says how the series stands, and spring training and interleague games are marked. The calendar chooses the day; "Jump to current Date" returns to today, and "Hide Scores" hides the results of the days shown.', 'Each game box has its links: before the game, "Manage" opens a game of your club on the live game screen, "Quick-Play" plays it at once and "Watch Game" follows it; after the game, "Box " and "Log " open its box score and game log, "Watch Replay " plays a stored replay, and "Write Recap " or "Edit Recap " changes its recap. "Auto-Play..." and "Auto-Play until Event..." play the days ahead up to a date or to the next event of the calendar. A day without games says "There are no games scheduled on the selected date!".'),
    'game_general_manager_status_page': ('General Manager Status', 'The page lists the human managers of the open game, one row each: his name, age and nationality, the team he runs, his lifetime record ("W-L, .PCT") and his reputation.', 'A manager without a club reads "Unemployed". A click on a manager\'s team opens its team page, a click on his nationality the nation\'s page.'),
    'game_community_page': ('Community', 'The "Game Community" page. The community itself is on the web: the main menu\'s "VORN Community" opens its forums and "VORN Mods" its mods in the desktop\'s browser.'),
    'game_help_page': ('Help', 'The help page of the content area. The help itself opens with F1 on any page or dialog, with the main menu\'s "HELP (F1)" for the page shown, and with "Help Index" for the list of every help page; the help window\'s Back and Forward move between the help pages seen, and "Open in external Browser..." shows the page in the desktop\'s browser.'),
    'browser_page': ('The Report Browser', 'The browser shows the report pages of the league: standings, statistics, rosters, box scores and history. Links move between the pages; Back and Forward return to pages seen before; "Open in external Browser..." shows the page in the desktop\'s browser. F1 on a report page opens the help of that kind of page.'),
    'world_page': ('World', 'The world page lists every nation of the game, with its flag and abbreviation, its continent, its population, the number of its leagues, clubs and players, and the quality of its baseball programme.', 'A click on a nation\'s name opens its nation page, with its profile and the players and coaches born there.'),
    'global_find_page': ('Find', 'Finds players, coaches and scouts, and teams of the game by name. Type a part of a name into the search field of the top area and press Enter: the page lists the "Matching Players", "Matching Coaches/Scouts" and "Matching Teams", each with the club the person belongs to ("No Team" for a free agent, "Retired" for a player who has retired).', 'A name matches when the text typed stands anywhere in it, whatever the capitals and accents. A click on a result opens its page; when nothing of a kind matches, the page says so ("No Players found matching ", and so on).'),
    'sim_page': ('Simulation', 'The simulation page is shown while the game plays several days in a row, as "Auto-Play until next Week" or the "Auto-play to date..." dialog asks. The frame\'s title names the day being played ("Simulating..."), and the panes beside it follow the league as the days go by: the standings, the latest news and the leaders in the main categories (batting average, home runs, runs batted in, stolen bases, wins, saves, strikeouts, earned run average and more).', '"Stop Auto-Play" or Escape stops the run after the day in play; the run also stops by itself when a message needs your answer, such as an injury or a trade offer, and when the chosen date is reached. The page then hands the screen back to the page shown before.'),
    'league_configuration_page': ('League Configuration', 'The structure editor of one league: one list shows its sub-leagues, their divisions and each division\'s teams. Division and team names are typed in place; "Add Subleague", "Add Division" and "Add Team" add parts, "Delete Subleague", "Delete Division" and "Remove Team" take them away, "Move Team" moves a team to another division or league, and "Import Hist. Team" brings a team of a historical season into a division ("Historical Team Import Options").', 'Changes are possible only while the league is in its preseason or off-season, and in an online league only for the commissioner. "Generate Schedule" makes the league\'s schedule again for the new structure ("Schedule generated!"). "Select League" in the title switches to another league.'),
    'edit_schedule_page': ('Edit Schedule', 'The commissioner\'s schedule editor: games can be moved, added and removed.'),
    'credits_page': ('Credits', 'The credits page names the people who made the program on two tabs: "Credits" lists the lead developers, the additional coding, the artwork, the product manager and the beta testing and text team, and the libraries and data the program is built with; "Special Thanks" names everyone else the developers thank.', 'The page only shows; a tab click shows the other list.'),
}

# What every player table of the program offers; the list tabs repeat it.
PLAYER_LIST_HELP = (
    'Above the table, "Position:" narrows the list to the players of one position (pitchers, catchers, first basemen and so on, or "All Batters" and "All Pitchers"). The "Show" menu of the draft pool chooses between college and high-school players. "Scope" chooses which statistics the columns show (this season, a past season, the career), "Split" and "Double Split" narrow them to situations such as games against left-handed pitchers or at home, and "Scouting" chooses whose scouting reports the rating columns show.',
    'The table\'s views menu chooses and stores which columns are shown; a click on a column heading sorts by that column, a second click reverses the order. The filter menu opens "Player Filter": each row of the dialog is one condition on a column ("Age" "Is At Least" 30, "Last Name" "Begins With" "Mc"), joined to the row above by "And" or "Or". Conditions can be started from the templates, imported from a saved filter, or chosen on a grid with "Attributes...". A filter can be saved under a name and chosen again from the filter menu at any time; heights and weights are given in the units chosen in the preferences.',
    'A click on a player\'s name opens his player page, a right click his action menu, and a name can be dragged onto a roster of your team. "Report" writes the table as a page: "Write report to disk" opens it in the desktop\'s browser, "Open report" in the game\'s own browser.',
)

COACH_LIST_HELP = (
    '"Preferred Occupation:" narrows the list to the staff members who prefer one occupation, such as the scouts or the trainers; "All Coaches", the menu\'s first entry, lists everyone again. The views menu offers the default columns and the "Scout Ratings", "Coach Ratings" and "Trainer Ratings" views; a click on a heading sorts by that column.',
    'The filter menu opens "Coach Filter", whose conditions work like those of the player filter: a column, a comparison and a value, joined by "And" or "Or", with templates for experienced coaches, scouts and trainers. A click on a name opens the staff member\'s page; "Report" writes the table as a page.',
)

TAB_PAGES = {
    'manager_home_page': ('Manager Home', {
        'home': ('Your manager home page: the day\'s work for the club you manage, gathered in boxes, with your latest messages along the bottom. It opens when a game is continued and when "Manager Home" is chosen in the bottom bar.',
                 '"Daily Management" lists what the day asks for. Under "SPECIAL EVENT" stand the events of the season that need you, such as "Check Spring Training Home Page", "Inaugural Draft", "Review the Draft Pool" or "Manual All-Star Voting". "Team Management" leads to the club\'s roster, pitching staff, lineups and depth charts, strategy and financials and to its coaches and scouts; "Transactions" to trades, the trading block, free agents, the waiver wire, promotions and demotions and the disabled list; "Other Options" to the player and staff searches, your managing history, the job openings and the game setup.',
                 '"Your Team" shows the club\'s record overall, at home and on the road, its place in the division, the last ten games and its ranks in the league in the main statistics. "Team Leaders" names the club\'s best in the season\'s categories. "Play Games" names the next game; "Play Game" opens it on the live game screen, "Auto-Play Today", "Auto-Play until next Game" and "Auto-Play until next Week" play the days without you (any key stops them after the day in play). After a game its score with "Box " and "Log " links is shown. The "Information Center" links the team\'s and the league\'s reports, such as the batting and pitching statistics, the injury report, "VSA Top Prospects" and "Top Minor League Systems".',
                 '"Your latest messages" lists the newest messages of your inbox; a click on one opens it in the inbox, where it can be answered.'),
        'options': ('The "Manager Options" tab holds your manager\'s own settings. "Profile" changes his name and personal data; "Set Password" gives him a password, and "Use password for login" asks for it whenever a game is continued with him, so that in a game with several human managers nobody plays another\'s club.',
                    '"Go on Vacation" hands the club to the computer until "Return from Vacation" is chosen: lineups, roster moves and trades are then made for you. "Resign from Team" leaves the club; you keep your career and may apply for the jobs listed under "Check Job Openings".',
                    '"Commissioner Mode" gives your manager the commissioner\'s rights over the whole game, such as the player and coach editors and the schedule; "Set Commish Password" protects the mode with a password of its own.'),
        'commissioner_home': 'The commissioner\'s home page: the tools that change the whole game, such as editing leagues, players and schedules.'}),
    'manager_player_search_page': ('Player Search', {'search_search': ('The "Player Search" tab lists every active player of the game in one table: the players of every league and organisation and the free agents, whatever team they belong to. Players signed in the last days and hidden players are left out. Above two hundred players the table is shown page by page.',) + PLAYER_LIST_HELP + ('To keep an eye on a player, choose "Shortlist" from his action menu (a right click on his name); he then stands on the "Player Shortlist" tab.',), 'search_shortlist': ('The "Player Shortlist" tab lists the players your manager put on his shortlist, with the same columns, views and filters as the search. Players are added with "Shortlist" in a player\'s action menu, on any page that lists him, and taken off again with "Unshortlist".', 'The shortlist belongs to your manager and is kept with the game; in a game with several human managers each has his own.')}),
    'manager_staff_search_page': ('Staff Search', {'staff_search_search': ('The "Staff Search" tab lists every staff member of the game in one table: managers, bench coaches, pitching and hitting coaches, scouts and trainers, with a job or without one.',) + COACH_LIST_HELP + ('A staff member is put on your shortlist from his action menu (a right click on his name) with "Shortlist".',), 'staff_search_shortlist': ('The "Staff Shortlist" tab lists the staff members your manager put on his shortlist, with the same columns, views and filters as the search. Staff members are added with "Shortlist" in their action menu and taken off with "Unshortlist".', 'A click on a name opens the staff member\'s page, where he can be offered a contract when your club has a place for him.')}),
    'league_news_page': ('League News', {
        'news': ('The "League News" tab: the league\'s news stories, newest first, with their date. A click on a story shows it in full below the list; "Filter: " narrows the list to one kind of story. The commissioner may write stories of his own with "Write / Edit News".',),
        'events': ('The "League Events" tab lists the league\'s calendar: every scheduled event of the league with its "Date" and its name ("Scheduled Event"), such as the start of spring training and of the season, the trading deadline, the drafts, the All-Star game, the playoffs and the awards, in date order. Events that lie in the past are shown in a lighter colour.', 'The check box "List minor awards" in the title bar adds the smaller awards to the list. The list only shows the calendar; the events themselves happen as the days are played, and those that need you stop the day with a notice.'),
        'reports': ('The "League Reports" tab shows the league\'s report pages in the page\'s own browser. "Select League Report" chooses the report: the standings, the batting, pitching and fielding statistics, "Top Players", "Top Prospects", "Top Minor League Systems", "Team Power Rankings", the free agents and upcoming free agents, the waiver wire and trading block, "Rookie Draft Pool", the injury report and log, the transactions, the financial report and more.',
                    'Each report is written afresh from the game when it is chosen. Links in it open the pages they name; the browser\'s Back and Forward return to pages seen before.')}),
    'league_stats_page': ('League Statistics', {
        'player_stats_batting': ('The "Batting Leaders" tab shows eighteen leader boards of the league\'s batters, one per statistic (batting average, home runs, runs batted in, on-base percentage, stolen bases and more), each with the leading players and their values.', 'In a league with two sub-leagues, "League Scope: " chooses "Combined" or one sub-league. "Players: " chooses "Qualified Players", "All Players" or "Qualified Rookies", and "Position: " narrows the boards to one fielding position ("Combined" for all). A click on a name opens the player\'s page.'),
        'player_stats_pitching': ('The "Pitching Leaders" tab shows the leader boards of the league\'s pitchers, one per statistic (earned run average, wins, saves, strikeouts, innings pitched and more), each with the leading pitchers and their values.', 'In a league with two sub-leagues, "League Scope: " chooses "Combined" or one sub-league; "Players: " chooses "Qualified Starting Pitchers", "Qualified Relievers" or "All Pitchers". A click on a name opens the pitcher\'s page.'),
        'player_stats_batting_projected': ('The "Projected Batting" tab shows the same leader boards as "Batting Leaders", but every player\'s counting statistics are projected to a full season from what he has done so far, so that a player who missed games can be compared with the regulars.', 'The projections cover the whole league (there is no sub-league choice); "Players: " and "Position: " narrow the boards as on the batting tab.'),
        'player_stats_pitching_projected': ('The "Projected Pitching" tab shows the pitching leader boards with every pitcher\'s counting statistics projected to a full season from his games so far.', 'The projections cover the whole league; "Players: " chooses the starting pitchers, the relievers or all pitchers, as on the pitching tab.'),
        'player_stats_hn': ('The "Hot & Cold" tab shows the league\'s hot and cold players in four tables: hot hitters, cold hitters, hot pitchers and cold pitchers. Each row gives the player, his "Team", his totals over his current stretch and the date it began ("Since").', 'A player counts as hot or cold from his recent games, not his season; a click on a name opens his page.'),
        'player_stats_streaks': ('The "Streaks" tab shows the longest streaks of the league\'s players: for this season the "Hitting Streak", "Home Run Streak", "RBI Streak", "Scoring Streak", "Saves Streak", "Losing Streak" and the like, each board with the players and the length of their best streak.', 'The all-time boards ("All-Time Hitting Streak", "All-Time Home Run Streak", "All-Time Saves Streak", "All-Time Undefeated Streak") read every player of the league\'s history, the retired ones too.'),
        'player_stats_fielding': ('The "Fielding Leaders" tab shows the leader boards of the league\'s fielders: games, chances, errors, fielding percentage, range and more, for the position chosen with "Position: " ("Combined" for every position).', 'A click on a name opens the player\'s page.'),
        'player_stats_sortable': ('The "Sortable Stats" tab lists the league\'s players in one table with the statistics as columns; choose the columns with the views menu and sort by any of them. The menus at the bottom choose who is listed: "Qualify: All Players", "Qualify: Batting Qualifiers" (3.1 plate appearances per team game) or "Qualify: Pitching Qualifiers" (1 inning per team game), and "Players: All" or "Players: Only Rookies".',) + PLAYER_LIST_HELP,
        'team_stats_batting': ('The "Team Batting Statistics" tab gives one line of batting totals per club of one sub-league, division by division in standings order, and the sub-league\'s "TOTAL" below: runs, hits, doubles, home runs, walks, strikeouts, stolen bases, the batting average and more, so the clubs\' offences can be compared.', '"Select Sub-League" chooses the sub-league shown; a click on a club\'s name opens its team page.'),
        'team_stats_pitching': ('The "Team Pitching Statistics" tab gives one line of pitching totals per club of one sub-league, division by division, and the sub-league\'s "TOTAL": runs and earned runs allowed, the earned run average, strikeouts, walks, saves and more.', '"Split: " chooses the "Pitching Total", the "Starting Pitching" or the "Bullpen", and "Select Sub-League" the sub-league shown.'),
        'team_stats_fielding': ('The "Team Fielding Statistics" tab gives one line of fielding totals per club of one sub-league, division by division, and the sub-league\'s "TOTAL": chances, errors, double plays and the fielding percentage.', '"Select Sub-League" chooses the sub-league shown; a click on a club\'s name opens its team page.')}),
    'league_transactions_page': ('League Transactions', {
        'transactions_free_agents': ('The players without a contract whom any team may sign. Sort by a rating or a statistic to find the best of them; a right click on a name offers a contract, which the player answers on one of the coming days.',) + PLAYER_LIST_HELP,
        'transactions_all_players': ('Every player of the league in one table, whatever team he plays for. This is the place to look for trade targets or to compare players across teams: narrow it with "Position:", a filter or a saved filter, and sort it by any column.',) + PLAYER_LIST_HELP,
        'transactions_waivers': ('The players on waivers or designated for assignment. Until their waiver period ends another team may claim them; a right click on a name claims the player for your team.',) + PLAYER_LIST_HELP,
        'transactions_personnel': ('The staff members without a job whom your team may hire: managers, coaches, scouts and trainers, with their ratings and the salary they ask.',) + COACH_LIST_HELP,
        'available_personnel': ('The staff members without a job whom your team may hire, with their ratings and the salary they ask.',) + COACH_LIST_HELP,
        'transactions_trade': ('The trade screen. Your organisation stands on the left, the second club on the right: choose it with "Select the second Team" (league and club). Each side shows the players, cash and draft picks it offers, with its roster below; drag a player from a roster into the offer (or use "Remove" to take him out again), and "Add Draft Picks" adds picks where the league allows them to be traded.', 'The "Trade Summary" between the sides weighs the offer with the ratings your scouts report, and the other club\'s reaction is shown as soon as the offer changes. "Submit Offer" proposes the trade and the other club answers; "Complete Trade" carries out a trade it has agreed to, and the players change clubs at once. "Make this work now!" looks for what your side could add so that the other club accepts ("You have no player who makes this deal work!" when there is nothing), "Clear Offer" empties both sides, and the commissioner may "Force Trade". After the trading deadline the screen says "The trading deadline has passed!". Players you receive are placed on your reserve roster; make the roster moves they need on your team page.'),
        'transactions_log': ('The "Complete Transaction Log" tab shows every transaction of the league as a page: signings, releases, trades, waiver claims, call-ups and moves to and from the disabled list, grouped under their dates with the newest first.', 'The page shows one month at a time; the menu at its top chooses another month. Names in it are links to the players\' and clubs\' pages.'),
        'major_transactions_log': ('The "Major Transactions Log" tab shows the league\'s important transactions only, such as trades and the signings and releases of established players, grouped under their dates with the newest first.', 'The page shows one month at a time; the menu at its top chooses another month. The "Complete Transaction Log" tab holds every move.'),
        'transactions_free_agents_offers': ('The "Pending Offers" tab of the free agents lists the contract offers your club has made and the players have not yet answered: one row per offer with the "Player", the "Date" it was made, the "Average Salary", the "Years", the "Total Value" and his "Reaction" so far. Minor league offers are marked "Minor League Contract".', '"Withdraw" takes an offer back before the player answers; "No offers found!" says that none is pending. A player answers on one of the coming days, and his answer arrives in your inbox.'),
        'transactions_potential_free_agents': ('The "Upcoming Free Agents" tab lists the players of the league\'s organisations who enter the last year of their contract without an extension and will be free agents after the season, unless their club signs them again.',) + PLAYER_LIST_HELP,
        'transactions_draft': ('The "Draft Pool" tab lists the players who may be taken in the league\'s next draft, with their ratings as your scouts report them; on the day of a Rule 5 draft it lists the players eligible for that draft instead. The tab is shown only when the league reveals its draft pool.',) + PLAYER_LIST_HELP,
        'draft_lists': ('The "Draft List" tab, in an online league, holds your club\'s lists for the coming draft: the pool above, and below the chosen round\'s list as numbered slots. Drag players from the pool into the slots in the order you want them; when the computer makes your club\'s pick, it takes the first player of the round\'s list who is still in the pool.', 'The round box chooses the round; "Hide unavailable players" hides the players already taken. The "Action" menu clears this list or all lists, asks the scouting director (or the computer) to fill this round or all rounds, copies a list and pastes it into another round or all rounds, and "Consolidate list" closes the gaps of a list. The tab says "Draft lists are only available in online leagues!" in other games.'),
        'transactions_trade_shop': ('The "Shop a Player" tab offers one of your players to the other clubs: drag him onto "Selected Player", and the computer-run organisations answer under "Offers by other Teams" with one-for-one offers, each rated with the ratings your scouts report.', '"Trade" beside an offer takes it to the trade screen, where it can be changed before it is submitted. A club can shop only a few players a day; the tab says how many are left ("You may shop ... more player(s) today.").'),
        'transactions_trade_strength': ('The "Strength Overview" tab shows, as a page, how strong every club of the league is at each position, so that you can see where your club is weak and which clubs have players to spare at the positions you need.', 'Names in the page are links to the clubs\' and players\' pages.'),
        'transactions_trade_block': ('The "Trading Block" tab lists every player of the league and its minor leagues whom his club has put on the trading block, the players the clubs are willing to trade. Your own players are put on the block, or taken off it, on the team page\'s "Player Trade Status" tab.',) + PLAYER_LIST_HELP,
        'pending_trades': ('The "Pending Trades" tab lists the trade offers that wait for an answer: one row per trade with the two clubs ("Team #1", "Team #2") and what each of them gives ("Offers"). "No trades found!" says that none is pending.', '"Delete" removes a pending trade (in an online league only the commissioner may); the offers made to your club are answered in your inbox.'),
        'transactions_news': ('The "Transaction News" tab lists the league\'s news stories about transactions, newest first, under the filter named in the title ("Filter: "). A click on a story shows it in full below the list.',)}),
    'league_history_page': ('League History', {
        'history': ('The "History" tab shows the league\'s history report in the page\'s own browser: year by year, each season\'s champions and totals, with links to the leaders, awards, Hall of Fame, teams and managers of the league.', 'Links in the page open the pages they name; the browser\'s Back and Forward return to pages seen before. The report is written afresh from the game when the tab is opened.'),
        'champions': ('The "Champions" tab shows the club that won the league in a chosen season: "Select Year" lists the seasons with a history record, and the champion is shown in its colours above the trophy, with the cards of its manager and of the players on its roster when the season ended.', 'A league without a finished season reads "No champions yet!". A click on a name on a card opens the person\'s page.'),
        'milestone_watch': ('The "Milestone Watch" tabs ("Hitters" and "Pitchers") list the league\'s active players whose career total in the league has come within reach of its next round number, statistic by statistic, each section sorted by the total: the hitters\' hits, home runs, runs, RBI, walks and stolen bases, the pitchers\' wins, strikeouts, saves and games.', 'Each section says how near a player must be to be listed ("Players within 200 Hits are listed"), and each row gives his "Current" total, the "Milestone" ahead and how many are "Missing". A click on a name opens the player\'s page.'),
        'hof': ('The "Hall of Fame" tab of the position players lists every member of the Hall of Fame who played in the league, in name order, with his career line in the league and the honours he won there (All-Star selections and the league\'s awards), and a line counting them.', 'A click on a name opens the player\'s page. Players are inducted after their career, as the league\'s Hall of Fame rules say.'),
        'hof_pitchers': ('The "Pitchers" tab of the Hall of Fame lists every pitcher of the Hall of Fame who pitched in the league, in name order, with his career pitching line in the league and his honours, and a line counting them.', 'A click on a name opens the pitcher\'s page.'),
        'retired': ('The "Retired Players" tab lists every retired player who played in the league, in a table with the views, filters and sorting of the other player lists. Reading the retired players takes a moment in a long game ("Please wait...").', 'A click on a name opens the player\'s page with his career.'),
        'retired_active_players': ('The "Retired & Active Players" tab lists every player who ever played in the league, retired or still active, in a table with the views, filters and sorting of the other player lists.', 'A click on a name opens the player\'s page.')}),
    'game_setup_page': ('Game Setup', {
        'league_structure': ('The structure of the league: its "League Level" (major or minor league, and for minor leagues its "Parent League"), its "League Nation", the "Number of Sub Leagues", the "Number of Divisions" of each and the "Number of Teams in Division ". Minor and feeder leagues name the league they feed ("Feeding League", or "Not Affiliated").', 'The structure of a running league is changed with "Edit League Structure"; teams are added with "Expand League & Expansion Draft". ' + 'Every change is stored in the league at once.'),
        'league_names': ('The names of the league and its parts: "League Name" and "League Abbreviation", the name of each sub-league and division, and for every team its "Team Name" (the city), "Team Nickname", "Abbr.", "Nation" and, in a minor league, its "Affiliation" to a major league club. "Award Names Setup" names the league\'s awards ("Pitcher Award Name", "Hitter Award Name", "Rookie Award Name", "Defense Award Name", "Custom Award Name").', 'Every change is stored in the league at once.'),
        'league_rules': ('The rules of the league: the "Designated Hitter Rule", the "Active Roster Size" and the "Expanded Roster Size" of September, the "Disabled List Length", the "DFA Period Length", "Enable Option Years" and the limits of foreign players ("Foreign Hitter Limit", "Foreign Pitcher Limit"); "Enable Trading" and "Allow draft pick trading"; free agency ("Allow Free Agents from other Leagues", "Allow Free Agents to leave League", "Enable Compensation"); the "Amateur Draft Rules" ("Enable Amateur Draft", its date, the number of rounds and the date the pool is revealed); and the "Financial Rules" ("Enable Financials", the typical salaries by player quality, the average ticket price, attendance, media contract, coach salary and scouting budget, and the luxury tax).', 'Every change is stored in the league at once.'),
        'league_options': ('The options of the league\'s season: the playoffs ("Disable Playoffs", "Division Winners plus Wildcard(s) qualify", the series length of each round from "Best Of One" to "Best Of Nine", and "Customize Playoffs" for a free choice), the "All-Star Game Options" ("Hold All-Star Game", its date), interleague play, the start of the season ("Force Start on Certain Weekday"), the "Expansion Mode", the "Hall of Fame Requirements for automatic Induction" and the options of historical leagues.', 'Every change is stored in the league at once.'),
        'league_strategy': ('How the game is played in the league. The "General Strategic Tendencies" set how often the league\'s managers steal bases, bunt, play hit and run, pinch-hit and make defensive substitutions ("Rarely", "Normal", "Often"). The "Modifiers" raise or lower the league\'s totals of hits, doubles, home runs, walks, errors and more, and the "Sabermetric Player Creation Modifiers" the ratings of the players created for it. "Restore Defaults" goes back to the standard values; "IMPORT SETTINGS" takes them from a historical year chosen with "Select Year".', 'Every change is stored in the league at once.'),
        'league_functions': ('The "Functions" tab holds everything that acts on the league as a whole, each a button with its description below it: delete the league, give its teams new cities, nicknames or player names, assign fictional financials or contracts ("Assign fictional Financials to Teams", "Make fictional Player Contracts", "Make fictional Personnel Contracts"), fill the teams with fictional players, release all players or release them and hold an inaugural draft, erase the career statistics, the service time or the entire league history, take over every club or give them back to the computer, export and import rosters and statistics, and dump the data for other programs ("Create SQL dump for MySQL", "Export data to CSV files").', 'Every function that cannot be undone asks first, in a box that says what it will do; "Yes" carries it out and "No" leaves the league as it is. Make a backup first when you are unsure.'),
        'create_game': ('The game setup of the open game: its world-wide settings and the settings of each league, on tabs. Choose the league in the list on the left; the "League Setup" tabs (Structure, Names & Affiliations, Rules, Options, Strategy, Functions) show that league, the "Global Setup", "Player & Picture Options", "AI Options", "Almanac Options" and "Online Options" the whole world.', 'Every change is stored in the league at once.'),
        'options_player': ('The "Player & Picture Options" of the open game: player development and aging, injuries and suspensions, the rating scales, and the pictures of players, coaches and managers ("Generate New Player Pictures for ", "Force Update Player Pictures for " and the same for coaches and managers).', 'Every change is stored in the league at once.'),
        'options_ai': ('The "AI Options" of the open game: how often the computer clubs trade, how they value players and how freely they spend.', 'Every change is stored in the league at once.'),
        'options_almanac': ('The "Almanac Options": the yearly archive of the report site and the six automatic dumps of the season, each switched on or off with its box; a dump\'s profile is edited by the commissioner.', 'Every change is stored in the league at once.'),
        'options_online': ('The "Online Options" of an online league: its server and the exchange of the managers\' files.', 'A game played by one manager on this computer needs none of them. ' + 'Every change is stored in the league at once.'),
        'game_options': ('The "Global Setup" of the open game: the settings that hold for every league, such as the auto-save and the log ("Auto-Save & Log Options"), and the "Global Database Functions".', 'Every change is stored in the league at once.')}),
    'game_create_new_game_page': ('New Game', {
        'structure': ('The structure of the league: its "League Level" (major or minor league, and for minor leagues its "Parent League"), its "League Nation", the "Number of Sub Leagues", the "Number of Divisions" of each and the "Number of Teams in Division ". Minor and feeder leagues name the league they feed ("Feeding League", or "Not Affiliated").', 'Choose the league on the left first. The settings apply to the league chosen in "All Included Leagues (click to edit)" on the left; "Create Game" on the last tab creates the game once every league is set.'),
        'names': ('The names of the league and its parts: "League Name" and "League Abbreviation", the name of each sub-league and division, and for every team its "Team Name" (the city), "Team Nickname", "Abbr.", "Nation" and, in a minor league, its "Affiliation" to a major league club. "Award Names Setup" names the league\'s awards ("Pitcher Award Name", "Hitter Award Name", "Rookie Award Name", "Defense Award Name", "Custom Award Name").', 'The settings apply to the league chosen in "All Included Leagues (click to edit)" on the left; "Create Game" on the last tab creates the game once every league is set.'),
        'rules': ('The rules of the league: the "Designated Hitter Rule", the "Active Roster Size" and the "Expanded Roster Size" of September, the "Disabled List Length", the "DFA Period Length", "Enable Option Years" and the limits of foreign players ("Foreign Hitter Limit", "Foreign Pitcher Limit"); "Enable Trading" and "Allow draft pick trading"; free agency ("Allow Free Agents from other Leagues", "Allow Free Agents to leave League", "Enable Compensation"); the "Amateur Draft Rules" ("Enable Amateur Draft", its date, the number of rounds and the date the pool is revealed); and the "Financial Rules" ("Enable Financials", the typical salaries by player quality, the average ticket price, attendance, media contract, coach salary and scouting budget, and the luxury tax).', 'The settings apply to the league chosen in "All Included Leagues (click to edit)" on the left; "Create Game" on the last tab creates the game once every league is set.'),
        'options': ('The options of the league\'s season: the playoffs ("Disable Playoffs", "Division Winners plus Wildcard(s) qualify", the series length of each round from "Best Of One" to "Best Of Nine", and "Customize Playoffs" for a free choice), the "All-Star Game Options" ("Hold All-Star Game", its date), interleague play, the start of the season ("Force Start on Certain Weekday"), the "Expansion Mode", the "Hall of Fame Requirements for automatic Induction" and the options of historical leagues.', 'The settings apply to the league chosen in "All Included Leagues (click to edit)" on the left; "Create Game" on the last tab creates the game once every league is set.'),
        'strategy': ('How the game is played in the league. The "General Strategic Tendencies" set how often the league\'s managers steal bases, bunt, play hit and run, pinch-hit and make defensive substitutions ("Rarely", "Normal", "Often"). The "Modifiers" raise or lower the league\'s totals of hits, doubles, home runs, walks, errors and more, and the "Sabermetric Player Creation Modifiers" the ratings of the players created for it. "Restore Defaults" goes back to the standard values; "IMPORT SETTINGS" takes them from a historical year chosen with "Select Year".', 'The settings apply to the league chosen in "All Included Leagues (click to edit)" on the left; "Create Game" on the last tab creates the game once every league is set.'),
        'functions': ('The functions of the league under creation: "Randomize Cities" and "Random Team Nicknames" give its teams new names, "Delete this League" removes it from the new game, and "Save this Setup as Template" keeps the whole setup under a name ("Save Template") so that "Load World Template" can start another game from it.', 'The settings apply to the league chosen in "All Included Leagues (click to edit)" on the left; "Create Game" on the last tab creates the game once every league is set.'),
        'game': ('The "Create Game" tab starts the new game. Type its name, check the start date and the human managers ("Add Human Manager to Game" adds one, with the club he runs), and press "Start Game". The program checks the setup first and says what is missing, for example "No leagues have been included!" or "No human managers have been added!", and a name already taken is refused.', 'The leagues are created with their teams, players, staff and schedules, which takes a moment; then the game opens on your manager home.'),
        'player': ('The player options of the new game: how fast batters and pitchers develop and age ("Batter Dev. Speed", "Batter Aging Speed" and the same for pitchers, or "Disable Player Development"), injuries and suspensions ("Enable Injuries", "Enable Suspensions"), and the pictures made for players, coaches and managers.', 'The rating scales chosen here (such as "Coach/Scout Ratings Scale") are the scales every page shows the ratings on; the preferences can change them later.'),
        'ai': ('The "AI Options": how the computer runs the clubs that no human manages. The "AI Trading Frequency" says how often computer clubs trade, the "AI Player Evaluation Options" how they value players ("Current Year Stats Weight", "Favor Prospects" or "Favor Veterans"), and the "Financial Modifiers" how freely they spend.', 'The same options are on the game setup page once the game runs.'),
        'almanac': ('The almanac options: the yearly archive of the report site that the game keeps, and the automatic dumps of the season\'s data.', 'Each switch says which part is kept. An almanac takes disk space every year, so keep only what you want to look back on.'),
        'online': ('The online league options of the new game: whether the game is an online league played by several managers, and the server its files are exchanged through.', 'A game played by one manager on this computer needs none of them.')}),
    'game_credits_page': ('Credits', {'overview': 'The people who made the program.', 'special': 'Special thanks.'}),
    'coach_page': ('Coach', {
        'profile': ('The "Coach Profile & Ratings" tab: the staff member\'s "Personal Details" (name, nickname, age, date of birth, nationality, height and weight), his team and "Normal Occupation", and his contract: the salary, the duration left and any extension signed.',
                    'His ratings follow by kind: the "Managing Ratings" of a manager or bench coach, the "Coaching Ratings" ("Teach Hitting", "Teach Pitching", "Teach Fielding", and how he handles veterans, rookies and players in general), the "Scouting Ratings" ("Scout Major Leagues", "Scout Minor Leagues", "Scout Amateurs", international scouting) and the "Trainer Ratings" (healing arms, legs, backs and other injuries, and fatigue recovery). They are shown on the rating scale of the preferences.',
                    'The "Action" menu offers what your manager may do with him: hire him or offer him a contract, fire him, or put him on your "Shortlist" (and "Unshortlist" him again). "View former Player Profile" opens his player page when he played himself.'),
        'strategy': ('The "Strategy Preferences" tab shows how the staff member runs a club when he is its manager. The "Offensive Strategy Tendencies" (stealing bases, base-running, sacrifice and squeeze bunts, bunting for a hit, hit and run, run and hit) and the "Pitching & Defensive Strategy Tendencies" (hooking starting pitchers and relievers, intentional walks, pitching around batters, holding baserunners, playing the infield or the corners in, guarding the lines, infield shifts) each read from "Never" to "Frequently", or from "Slow" to "Quick" for the hooks.',
                     'The "Substitution Strategy Tendencies" tell how readily he pinch-hits for pitchers and position players and uses pinch runners; the "Overall Roster Strategy" whether he favours veterans or prospects, offence or defence, hitting or pitching, power or speed, average or on-base percentage, and left-right matchups. A club\'s own strategy settings start from its manager\'s tendencies.'),
        'history': ('The "Managerial History" tab: the staff member\'s career as manager, season by season, one row per season and club with the team, its record and its place, whether it made or won the playoffs, its runs scored and allowed and its batting average and earned run average.', 'The "TOTAL" row adds up his whole career; a staff member who never managed a club has no rows. A click on a club\'s name opens its team page.'),
        'editor': ('The "Editor" tab, open to the commissioner, changes everything about the staff member: the "Basic Information" (names, date and city of birth, nationality, height and weight, years of experience and "Preferred Occupation"), the ratings of every kind, his club and job ("Select Job: ") and the "Salary Data" of his contract.',
                   'Type the values into the fields and choose from the lists; "Apply" stores them. The city of birth is found by typing a part of its name and pressing Enter.')}),
    'draft_page': ('Draft', {
        'order': ('The order of the draft: which club picks when in every round, with the rules of this draft. The draft shown is the league\'s inaugural or expansion draft while one is pending, else its first-year player draft.', 'The page never picks by itself: the picks are made on the board, by you for your club and by the computer for the others.'),
        'main': ('The draft board. The table lists the players still available, with the position selector, views, filters and scouting choices of every player list; sort it by the ratings your scouts report to find the best of them. The club on the clock and the last pick are shown below it.', 'When your club is on the clock, drag a player onto "Selected Player" and press "Draft Player"; "Scouting Director Recommendation" asks your scouting director whom he would take. While another club is on the clock, "Continue Draft" lets the computer make that club\'s pick. The "Auto-Draft" menu runs more of the draft at once: the "Current Round", the "Complete Draft", or "Until next Pick by" your club.'),
        'log': ('The "Draft Log" tab shows the picks made so far as a page: round by round, each pick\'s number, the club and the player it took, ten rounds to a page with a menu of the round groups at the top.', 'Names in the page are links to the players\' and clubs\' pages. The log grows as the draft goes on; it is kept with the league\'s history once the draft is over.'),
        'protect': 'The "Protection Lists" tab comes before an expansion draft: every club protects a number of its players from being taken by the new clubs. Each club\'s list is shown here, and your own club\'s list can be edited until it is submitted.'}),
    'game_page': ('The Live Game', {
        'board': 'The live game screen plays one game in front of you. Its tabs along the top show the game\'s preview and options, the broadcast, the box scores, the game log, each club\'s lineup and the team statistics; "LEAVE GAME " returns to the pages of the league while the game waits.',
        'options': ('The "Options & Preview" tab comes first, before the first pitch. The "General Game Options" choose for each club who makes its decisions, you or the "Computer AI": the offense, pitching and defense strategy and the substitutions; the ballpark and whether the designated hitter is used, where the rules allow a choice; and the "Pitcher Warmup Rule".',
                    'The "Play by Play Options" set how the game is told: "PbP Speed" from "Very Slow" to "Instant" (or "Custom" with "Delay Millisec."), "Delay Mode" "Per Line" or "Per Character", the detail of the text, the ball animation, the field header and the player photos, the game sound, and "Simulate World in Background". "Start Game" begins the game; "Cancel Game" leaves it unplayed.'),
        'broadcast': ('The broadcast tab shows the game as it is played: the ballpark with the fielders and runners, the batter against the pitcher with their lines of the day and the pitcher\'s fatigue, the count, the score by innings and the play-by-play text.',
                      'The "Game Controls" play it on: "At Bat (SPACE or Enter)" plays to the end of the batter\'s turn, "Half Inning", "Inning" and "Game" play further, "Quick-Play to:" up to a chosen inning. Your decisions (a pinch hitter, a steal, a bunt, a pitching change) are the buttons of the controls box; "Defense:" positions the infield and the outfield. "Switch to pitch-by-pitch mode" plays one pitch at a time.'),
        'webcast': ('The "RVX Webcast" tab follows the game in three columns: the scoreboard, the game controls with your decisions, and the defense panel with a small field on which the fielders and runners stand, the photos of the batter and the pitcher, the weather and the count.', 'It plays on with the same controls as the broadcast tab ("At Bat", "Half Inning", "Inning", "Game", "Quick-Play to:"), and your decision buttons appear when it is your turn to decide; "Pause after each play" in the title bar stops after every play when the computer manages both clubs. Nothing on the tab itself changes the game.'),
        'box_scores': ('The "Box Scores" tab shows the game\'s box score page in the page\'s own browser: each club\'s batting and pitching lines as they stand, and the score by innings.', 'Once the game is over, "Write Recap" opens the recap editor above the box score: type a "Headline:" and the text, tick "Send as league news too" to publish it as a story of the league, and press "Finish Recap" to keep it with the game.'),
        'game_log': 'The "Game Log" tab holds the game\'s play-by-play from the first pitch, inning by inning.',
        'away_roster': ('The lineup tab of the visiting club: the "Starting Lineup" with each spot\'s position and season line, the "Starting Pitcher" or the "Current Pitcher", the "Bullpen" with each reliever\'s status ("Ready", "Warming up", "Cold"), and the club\'s players below.',
                        'Drag a player onto a spot of the order to put him in the lineup; the list beside a spot chooses its position. During the game the same tab makes substitutions. A club the computer runs is shown but cannot be changed.'),
        'home_roster': ('The lineup tab of the home club (before the game "... Lineup & Starting Pitcher", during it "... Substitutions"), which works as the visiting club\'s: the club\'s players on top, the batting order with each spot\'s position and season line below on the left, and on the right the starting or current pitcher with the bullpen places of the warm-up rule and the game\'s scoreboard.', 'Drag a player from the list onto a spot of the order to put him in the lineup, or onto the pitcher to bring in a new pitcher; the list beside a spot chooses its position. During the game a change made here is a substitution, and a player taken out cannot come back. A club the computer runs is shown but cannot be changed.'),
        'field_info': ('The live game has no tab of its own for the field: the ballpark and the weather are shown where they are used. The "RVX Broadcast" tab draws the game in the ballpark\'s picture, and the "RVX Webcast" tab\'s defense panel shows the small field with the fielders and runners and the weather of the day.', 'Before the first pitch the "Options & Preview" tab chooses the ballpark, where the rules of the game allow a choice; the ballpark\'s dimensions and factors are on its ballpark page.'),
        'team_stats': ('The "Team Stats" tab comes before the first pitch. Beside the game options it compares the two clubs: their records and places and their team statistics of the season, each with the club\'s rank in the league, the better club of each line in bold.', 'The options on its left are those of the "Options & Preview" tab; "Start Game" begins the game from either tab.'),
        'network': ('The "Network" tab shows the day\'s other games, league by league with the watched game\'s league first: one scoreboard box per game, three to a row. A league without games that day says "No games scheduled in the ...".', 'The boxes are a picture of the moment the tab was opened; the game you watch stands still while the tab is shown, so return to the broadcast to play on.')}),
    'nation_page': ('Nation', {'overview': ('The "Nation Profile" tab shows the nation: its "Name" and "Abbreviation", its "Estimated Population", the quality of its baseball programme ("Baseball Program Quality"), the "Number of Active Professional Players" born there, and the "Number of Leagues" and "Number of Teams" it holds, with its cities.', 'The commissioner changes the nation on the "Nation Editor" tab, which also adds new nations.'), 'players': ('The "Players from ..." tab lists the players born in the nation, in a table with the views, filters and sorting of the other player lists.', 'A click on a name opens the player\'s page, a right click his action menu.'), 'coaches': ('The "Coaches from ..." tab lists the coaches, scouts and trainers born in the nation, in a table with the views, filters and sorting of the other staff lists.', 'A click on a name opens the staff member\'s page.')}),
    'player_contract_page': ('Contract Offer', {
        'offer': ('The "Contract Offer" tab: the offer your club makes to the player. Set the years, the salary of each year and the options and bonuses, and watch his mood, which reads from "Very Unhappy" and "Angry" to "Great" as the offer comes nearer to what he asks.',
                  '"Meet Demand" fills in what he asks for; "Submit Offer" sends the offer, which he answers on one of the coming days by a message in your inbox. A player who refuses to deal with your club says "The player refuses to negotiate with you." "Go to Player Profile" opens his player page.'),
        'scouting': ('The "Scouting Reports" tab shows what your scouts and the league\'s scouting body (VSA) report about the player you are negotiating with: his batting or pitching ratings, current and potential.', 'The reports of earlier days are listed under "Past Reports:", so the offer can be weighed against what he is likely to become.')}),
    'rulefive_draft_page': ('Rule 5 Draft', {
        'draft_order': ('The "Draft Order" tab of the Rule 5 draft: on the left the "Draft Info" (the "Number of Max. Rounds", the "Current Round", the "Current Pick" and the number of "Eligible Players"), on the right the order of the current round, one button per pick with its number and club. The club on the clock is shown in red and the clubs of human managers in blue.', 'The draft takes place on the day of its event in the off-season; each club may take one of the players other organisations left unprotected, or pass. "Continue Rule-5 Draft" goes to the board, where the picks are made.'),
        'draft_main': ('The Rule 5 board: the players the clubs may take, the club on the clock and the last pick. When your club is on the clock, drag a player onto "Selected Player" and make the pick, or pass; the computer makes the picks of the other clubs.', 'Before a pick is made the page checks that your club may make it, and says why when a pick cannot be made.')}),
    'park_page': ('Ballpark', {'overview': ('The "Park Profile" tab shows the ballpark: its "Ballpark Name", its "Type" ("Open Ballpark", "Retractable Roof" or "Dome"), its "Surface" ("Grass" or "Artificial Turf"), its "Capacity", its park factors (such as "AVG Overall" and "Home Runs Overall"), and the "Distance (ft)" and "Wall Height (ft)" from the left line to the right line.', 'The values can be changed here, except in a locked world or, in an online league, by anyone but the commissioner; the "Action" menu adds a new park ("Add new park"), gives every park neutral park factors, or randomises the factors of this park.'), 'pitcure': ('The "Pictures & Coordinates" tab shows the ballpark\'s picture with the markers of the fielders, the "Lefty Batter", the "Righty Batter" and the runners, where the live game draws them ("Move positions via drag & drop!"). Drag a marker, or type its "X Coordinate" and "Y Coordinate".', 'A picture of your own is loaded with "Select the picture file..."; the "Action" menu gives the coordinates of this park to all parks or resets them.'), 'ballpark_locations': ('The "Ball Locations" tab shows where batted balls land in the ballpark\'s picture, one square per location ("Move locations via drag & drop!"; the upper left corner of a square marks the exact spot). Drag a square to move its location.', 'The live game\'s ball flights are drawn between these places; "Reset coordinates & ball locations" in the "Action" menu brings back the standard ones.'), 'weather': ('The "Weather" tab shows the ballpark\'s weather month by month, January first: the "AVG Temperature °F", the "AVG Chance of Rain (%)", the "Average Wind Speed (MPH)" and the "Average Wind Direction", from which the weather of its games is drawn.', 'On the right, "Select Weather Data (will overwrite current ballpark weather data!)" takes the figures of a city of the weather table: choose the nation and the city. "Re-Import Weather Database" reads the weather table again and gives every park the weather of its city.')}),
    'spring_page': ('Spring Training', {'standings': ('The "Spring Standings" tab shows the league\'s spring training standings division by division, with each club\'s wins (W), losses (L), winning percentage (PCT), games behind (GB) and games played (G).', 'Spring training games do not count in the regular season\'s standings or statistics.'), 'player_stats_batting': ('The "Spring Batting Leaders" tab shows eighteen leader boards of the league\'s batters over the spring training games only.', '"Players:" chooses "Qualified Players", "Qualified Rookies" or "All Players", and the position menu narrows the boards to one position, as on the league statistics page; a click on a name opens the player\'s page.'), 'player_stats_pitching': ('The "Spring Pitching Leaders" tab shows the leader boards of the league\'s pitchers over the spring training games only.', '"Players:" chooses "Qualified Starting Pitchers", "Qualified Relievers", "Qualified Rookies" or "All Pitchers"; a click on a name opens the pitcher\'s page.'), 'player_stats_sortable': ('The "Sortable Spring Stats" tab lists the players\' spring training statistics in one table; choose the columns with the views menu and sort by any of them.', 'A click on a name opens the player\'s page, a right click his action menu.')}),
    'vote_page': ('Votes', {'awards': ('The "Award Voting" tab chooses the season\'s awards by hand. For each award and sub-league there is a ballot: three places for the hitter, pitcher, rookie and custom awards, and one place per position for the defense award. Drag a player from the list onto a place ("Drag & drop the #1 here!"), or let "Ask Computer" fill the ballots; "Remove" empties a place.', '"FINISH" gives the awards, writes the news and the players\' history lines and stops the league\'s automatic award events. The voting is open only in the off-season ("The award voting is only available in the offseason!") and only once ("The award voting is over!"); in an online league only the commissioner votes.'), 'allstars': ('The "All-Star Voting" tab sets the rosters of the league\'s two All-Star teams: drag players from the list onto a team ("Drag & drop players here!"), or let "Ask Computer" fill them; "Remove" takes a player off.', 'The voting opens 30 days before the All-Star game. "FINISH" announces the selections when every team and position is filled (else "Not every team is filled properly!" or "Not every position is filled properly!").')}),
}

DIALOGS = {
    'add_manager_dialog': ('Add Manager', 'Adds a human manager to the game: type his name and password and choose his team. Ok adds him; Cancel leaves the game as it was.'),
    'bookmarks_dialog': ('Bookmarks', 'Your bookmarked pages: pages of the game you marked to come back to, such as a player\'s page or a report. Choose one and press Ok to open it. "Rename" gives the chosen bookmark another title ("Enter Name"), "Delete" removes it; the page itself is not touched. New bookmarks are added with "Add Bookmark..." of the main menu\'s "Bookmarks" menu while the page is shown.'),
    'coach_contract_dialog': ('Coach Contract', 'Offers a coach a contract: its years and salary.'),
    'coach_filter_dialog': ('Coach Filter', 'Chooses which staff members a coach list shows. Each row is one condition: choose a column (a name, the age, the nationality, the occupation or a rating), a comparison ("Is", "Is Not", "Is Between", "Is At Least", "Is Below", "Contains", "Begins With", "Ends With") and the value. "And" and "Or" at the start of a row join it to the rows above; "+" adds a row below and "-" removes one. The templates "Experienced Coaches", "Experienced Scouts" and "Experienced Team Trainers" fill the rows for staff members of that kind with an experience of at least 11 and good ratings on your rating scale; Import copies a saved filter, Clear empties the rows. Ok applies the filter to the list and stores it with its name so it can be chosen again from the list\'s filter menu; Cancel leaves the list as it was.'),
    'create_player_dialog': ('Create Fictional Player(s)', 'Creates fictional players for the commissioner: how many, their positions and age.'),
    'credits_dialog': ('Credits', 'The people who made the program.'),
    'download_league_files': ('Download League Files', 'Fetches the files of an online league from its server.'),
    'select_file_dialog': ('Select a File', 'Chooses a file: open folders from the list, choose the file and press Ok.'),
    'expansion_dialog': ('Expansion', 'Adds new teams to a league.'),
    'playoff_dialog': ('Customize Playoffs', 'Decides who qualifies for the league\'s playoffs and how they are played. The upper part lists every division of each sub-league with one box per final place ("1st", "2nd" ...), and a "Wildcards" block for the best clubs that finish below the places you ticked: tick the places that qualify. The number of qualified teams has to be a power of two (2, 4, 8, 16 ...); until it is, "Confirm" stays disabled.', 'The lower part pairs the first round ("Position" pairs by the places ticked, "Seeding" by the clubs\' records) and gives each round its name, its series length and its home and away pattern. Choosing a team for a slot that another slot holds swaps the two. Every change is stored in the league at once; "Confirm" keeps the first-round pairings shown. "Reset & Cancel" goes back to the playoffs the league\'s structure gives and switches the custom playoffs off.'),
    'ftp_upload_dialog': ('Upload', 'Sends the league\'s report site to a server.'),
    'team_color_dialog': ('Team Colours', 'The colours of a team.'),
    'select_color_dialog': ('Select a Colour', 'Chooses a colour.'),
    'import_historical_dialog': ('Import Historical League', 'Imports a historical league from a database.'),
    'league_files_upload_dialog': ('Upload League Files', 'Sends the files of an online league to its server.'),
    'edit_profile_dialog': ('Edit Profile', 'Changes a manager\'s profile.'),
    'load_game_dialog': ('Load Game', '"Stored Games" lists the games kept in your saved games folder. Choose one and press "Load" to open it; the game\'s details are shown beside the list.', '"Rename" gives the chosen game a new name ("Enter Name"), and "Delete" removes it after a question, with all its files; a game cannot be brought back once deleted, so keep a backup of games you care about.'),
    'edit_recap_dialog': ('Edit Recap', 'Edits the recap text of a game.'),
    'backup_dialog': ('Database Backup', 'Backs the open game up into a backup set: a copy of its files that "Restore Database from Backup" can bring back. "Backup folder:" names the folder the sets are kept in; "Select folder" chooses another and "Open folder" shows it in the desktop\'s file manager.', '"Start backup" saves the open game and then copies its data files into a new set; "Copy all files" does the same with every file of the game\'s folder, which makes the set larger. The game itself is not changed. If the copy cannot be made the dialog says so and the game stays as it is. See "Backup and Restore" for how the sets are kept.'),
    'restore_dialog': ('Restore Database from Backup', '"Available backup sets:" lists the sets found in the "Backup folder:"; "Select folder" looks in another folder. Choose a set, type the new game\'s name in "Target folder or league name:" and press "Start restore": the set is copied into a new game folder of that name, which can then be loaded.', 'The restore never writes over an existing game, so the game the set was made from stays as it is. Without a set chosen the dialog asks for one: "Please select a backup set from the list first."'),
    'addons_dialog': ('Add-Ons', 'Lists add-ons and installs them.'),
    'load_quickstart_dialog': ('Quick-Start Game', 'Starts a new game from a quick-start game: choose one and press Ok.'),
    'load_template_dialog': ('Load World Template', 'Loads a world template into the game.'),
    'player_filter_dialog': ('Player Filter', 'Chooses which players a list shows. Each row is one condition: choose a column such as "Age", "Position", "Height" or a rating or statistic, a comparison ("Is", "Is Not", "Is Between", "Is At Least", "Is Below", and for texts "Contains", "Begins With", "Ends With") and the value; "Is Between" takes two values. Names are compared without regard to accents or capitals, so "nunez" finds N\u00fa\u00f1ez. Heights and weights are chosen in the units of the preferences, ratings on the rating scale shown in the table. "And" and "Or" at the start of a row join it to the rows above; "+" adds a row and "-" removes one. The templates "Pitcher", "Starter", "Reliever" and "Closer" fill a row for that position or role, Import copies a saved filter and "Attributes..." chooses ratings on a grid. Ok applies the filter and stores it under its name for the list\'s filter menu; with "Show Filter Columns" the table also shows the columns the filter tests. Cancel leaves the list as it was.'),
    'preferences_dialog': ('Preferences', 'The program\'s preferences: the display, the sound, the help and more. Ok stores them; Cancel leaves them as they were.'),
    'save_quickstart_dialog': ('Save Quick-Start Game', 'Saves the open game as a quick-start game.'),
    'select_manager_dialog': ('Select Manager', 'In a game with several human managers, chooses which of them you play next. "Active Managers" lists them with their clubs; choose one and press Ok. A manager with a password asks for it ("Enter Password of "); a wrong one answers "You have entered the wrong password." and nothing changes. Cancel closes the dialog without a change.'),
    'wizard_dialog': ('Wizard', 'Guides through the steps of a task.'),
}

TOPICS = {
    'backup_options': ('Backup and Restore', 'A backup set is a copy of the open game\'s files. The backup dialog writes one; the restore dialog brings it back into a new game folder, so the original game is never overwritten.', 'Backups are kept in the folder shown in the dialog. Keep several so a damaged game can be brought back to an earlier day.'),
    'recaps': ('Game Recaps', 'The recaps are the short texts written about each game after it ends.'),
    'add-ons': ('Add-Ons', 'Add-ons are extra files for the program, such as logos, pictures and skins.'),
    'edit_recap_dialog': ('Edit Recap', 'Changes the recap text of a game.'),
    'enter_text_dialog': ('Enter a Text', 'The program asks for a text, such as a name for a bookmark, a saved view or filter, or a renamed game. Type it into the field and press Ok or Return; Cancel or Escape leaves everything as it was. The field takes at most as many characters as the name may have.'),
    'table_filters_dialog': ('Edit Filters', 'The filters saved for a table, as its filter menu lists them. Choose one to rename it ("Rename Filter") or to delete it; Ok makes the changed list the table\'s saved filters, Cancel leaves them all as they were. New filters are made with the table\'s filter menu.'),
    'table_views_dialog': ('Edit Views', 'The views saved for a table, as its views menu lists them: each view is a choice of columns. Choose one to rename it ("Rename View") or to delete it; Ok makes the changed list the table\'s saved views, Cancel leaves them all as they were.'),
    'table_view_columns_dialog': ('Customize View', 'Chooses which columns a table\'s view shows ("Select Columns To Display"). The columns are check boxes grouped on tabs by category: tick a column to show it, clear it to hide it; "Clear" clears every box of the tab. "Repeat Columns" chooses how often the visible columns repeat across a wide table, from "Once" to "Eight Times".', 'The dialog works on a copy of the view: Ok gives the table the changed view, Cancel drops the changes.'),
    'table_overwrite_question': ('Replace a Saved View or Filter', 'A table\'s view or filter was to be saved under a name that is already taken. "Yes" replaces the saved one with the table\'s current view or filter; "No" goes back to the name, so another can be typed and nothing saved is lost.'),
    'message_box': ('Message Boxes', 'A message box stops the game to tell you something or to ask a question, and waits for your answer: nothing else on the screen can be used until one of its buttons is pressed.', 'The buttons along its bottom answer it. "OK" acknowledges a message; "Yes" and "No" answer a question; "Cancel" leaves everything as it was before the question was asked. Return presses the first answer and Escape presses "Cancel", or "OK" when that is the only answer. Some messages close by themselves after a few seconds.', 'An error message names the part of the program that found the problem and what went wrong; the same text is written into the program\'s log file, so it can be reported later. "Help" opens this page over the box; close it with its "Ok" button and the box waits for your answer again.'),
    'progress_dialog': ('Progress', 'Shows how far a long task has come, such as saving or loading a game, writing the report pages or creating a new game: the bar fills as the work goes on, and its line says what is being done. The program waits for the task to end; a task that can be stopped offers Cancel.'),
}

BROWSER = {
    'helpb_index': ('Report Site Home Page', 'The home page of the league\'s report site, with links to every league, its standings, statistics and news.'),
    'helpb_history_index': ('History Home Page', 'The start page of the history section: every league\'s history, its champions, records and Hall of Fame.'),
    'helpb_league_index': ('League History Index', 'A league\'s history year by year: each season\'s sub-league champions and league totals, with links to its leaders, awards, accomplishments, Hall of Fame, teams and managers.'),
    'helpb_league_standings': ('League Standings Page', 'The standings of a league by division: wins, losses, winning percentage and games behind.'),
    'helpb_league_home': ('League Home Page', 'A league\'s home page in the report site.'),
    'helpb_league_stats': ('League Statistics Page', 'The leaders of a league in the main batting and pitching statistics.'),
    'helpb_league_scores': ('League Scores Page', 'The scores of a day\'s games, with links to their box scores.'),
    'helpb_league_teams': ('League Teams Page', 'The teams of a league with links to their pages.'),
    'helpb_league_news': ('League News Page', 'The news of a league.'),
    'helpb_team': ('Team Page', 'A team\'s page in the report site: its roster, schedule and statistics.'),
    'helpb_team_roster_page': ('Team Roster Page', 'The players of a team with their positions and statistics.'),
    'helpb_player': ('Player Page', 'A player\'s report page: his ratings, statistics and history.'),
    'helpb_game_box': ('Box Score', 'The box score of a game: each team\'s batting and pitching lines.'),
    'helpb_log': ('Game Log', 'The play-by-play log of a game.'),
    'helpb_league_players_by_letter': ('Players by Letter', 'The players of a league whose last name begins with the letter chosen.'),
    'helpb_league_players_batting_reg_by_letter': ('Batting Register by Letter', 'The batting register of a league\'s history by letter.'),
    'helpb_league_players_pitching_reg_by_letter': ('Pitching Register by Letter', 'The pitching register of a league\'s history by letter.'),
}


def message_text(name):
    text = words(name)
    if text.startswith('mb '):
        text = text[3:]
    return 'This message appears about: %s. Read its text for what happened and what each of its buttons does; Ok closes it and leaves everything else as it is.' % text


def page_title_of(name):
    """The headline a content page's help gives it."""
    if name == 'team_page':
        return 'the team page'
    if name == 'player_page':
        return 'the player\'s page'
    title = (TAB_PAGES.get(name) or PAGES.get(name) or (words(name).title(),))[0]
    return 'the "%s" page' % title


def build():
    rows = read_table()
    out = {}
    groups = {'Pages': [], 'Dialogs': [], 'Messages': [], 'Questions': [], 'Staff actions': []}
    for name, number, kids in rows:
        if 1 <= number <= 41:
            title, generic = (TAB_PAGES.get(name) or (words(name).title(), {}))
            for child, _sub in kids:
                key = name + '.' + child
                if name == 'team_page':
                    t, *texts = TEAM_TABS.get(child, (words(child).title(), 'The %s tab of the team page.' % words(child)))
                    body = page('Team Page: ' + t, *texts, 'The tabs along the top of the page choose what the team page shows; the "Action" menu offers the tasks the AI can do for the team, and the arrows beside the team name move to the other teams of the league.', see=[('help_team_page.home.html', 'Team home page'), ('help_index.html', 'Help Index')])
                elif name == 'player_page':
                    body = page('Player Page: ' + words(child).title(), PLAYER_TABS.get(child, 'The %s tab of the player page.' % words(child)), 'The tabs choose what the player page shows; the player\'s action menu offers the moves you may make with him.', see=[('help_player_page.profile.html', 'Player profile'), ('help_index.html', 'Help Index')])
                else:
                    text = generic.get(child, 'The %s tab of the %s page: it shows the %s of the %s.' % (words(child), title, words(child), title.lower()))
                    paragraphs = text if isinstance(text, tuple) else (text,)
                    body = page(title + ': ' + words(child).title(), *paragraphs, see=[('help_index.html', 'Help Index')])
                out['help_%s.tpl' % key] = body
                shown = TEAM_TABS[child][0] if name == 'team_page' and child in TEAM_TABS else words(child).title()
                page_title = 'Team Page' if name == 'team_page' else 'Player Page' if name == 'player_page' else title
                groups['Pages'].append((key, '%s: %s' % (page_title, shown)))
            if kids:
                # The page as a whole (a tab the table does not name): its tabs, each
                # leading to its own help.
                tab_links = [('help_%s.%s.html' % (name, child), words(child).title()) for child, _sub in kids]
                out['help_%s.tpl' % name] = page(title if name not in ('team_page', 'player_page') else
                                                 ('Team Page' if name == 'team_page' else 'Player Page'),
                                                 'This page shows its contents on tabs along its top. Each tab has a help page of its own:',
                                                 see=tab_links + [('help_index.html', 'Help Index')])
            if not kids:
                title, *paras = PAGES.get(name, (words(name).title(), 'The %s.' % words(name)))
                out['help_%s.tpl' % name] = page(title, *paras, see=[('help_index.html', 'Help Index')])
                groups['Pages'].append((name, title))
        elif 1000 < number < 1100:
            title, *texts = DIALOGS[name]
            out['help_%s.tpl' % name] = page(title, *texts, 'F1 or the dialog\'s Help button opens this page; Escape closes the dialog like its Cancel button.', see=[('help_index.html', 'Help Index')])
            groups['Dialogs'].append((name, title))
        elif 25000200 <= number <= 25000301:
            title, texts, listed = boxes.staff_action(number - 25000000)
            out['help_%s.tpl' % name] = page(title, *texts, see=[('help_index.html', 'Help Index')])
            if listed:
                groups['Staff actions'].append((name, title))
        else:
            title, *texts = boxes.MESSAGES.get(name, (words(name).capitalize(), message_text(name)))
            out['help_%s.tpl' % name] = page(title, *texts, boxes.CLOSE_NOTE, see=[('help_index.html', 'Help Index')])
            groups['Messages'].append((name, title))
    # The "Attention!" notices of the day's checks: help 22000000 + the page the notice
    # opens (0 for none), one page for every page number the table knows.
    page_titles = {number: page_title_of(name) for name, number, _kids in rows if 1 <= number <= 41}
    for number in range(0, 42):
        title, *texts = boxes.attention_page(number, page_titles.get(number, 'the page named'))
        out['help_%d.tpl' % (22000000 + number)] = page(title, *texts, see=[('message_box.html', 'Message boxes'), ('help_index.html', 'Help Index')])
    groups['Messages'].append(('22000000', 'Attention!'))
    # The questions of the player actions: help 25000000 + the action.
    questions = dict(boxes.QUESTIONS)
    for action in range(boxes.AFFILIATE_MOVES[0], boxes.AFFILIATE_MOVES[1] + 1):
        questions[action] = boxes.AFFILIATE_QUESTION
    for action, (title, *texts) in sorted(questions.items()):
        out['help_%d.tpl' % (25000000 + action)] = page(title, *texts, 'The entry "%s" is part of the player\'s action menu, which opens with a right click on his name in any player list; the question comes only when the move is allowed.' % title, see=[('help_team_page.roster.html', 'Team Page: Roster'), ('help_index.html', 'Help Index')])
        if action <= boxes.AFFILIATE_MOVES[0]:
            groups['Questions'].append(('%d' % (25000000 + action), title))
    # The replay viewer's own message boxes.
    out['help_30000075.tpl'] = page('A message of the replay viewer', 'The replay viewer shows this box when the replay cannot go on as asked, for example when a replay file cannot be read or saved, or an inning asked for has no plays.', 'Read its text for what happened. OK closes the box and the viewer stays where it was; "LEAVE REPLAY" returns to the page the viewer was opened from.', see=[('help_42.html', 'Replay Viewer'), ('help_index.html', 'Help Index')])
    out['help_1024.tpl'] = page('Auto-play', 'The "Auto-play to date..." dialog plays the game day by day up to the date chosen. Choose the date and press Ok; the simulation page shows the days as they are played and can stop early.', see=[('help_sim_page.html', 'Simulation'), ('help_index.html', 'Help Index')])
    groups['Dialogs'].append(('1024', 'Auto-play'))
    # The replay viewer's topic has a number beyond the page table's, as the auto-play
    # dialog's has.
    out['help_42.tpl'] = page('Replay Viewer',
                              'The replay viewer plays a stored game again, play by play, on its broadcast tab: the count and the line score at the top, the ballpark with the players of the play, and the play-by-play lines as they were told, with their sounds.',
                              ['The buttons below the field go on to the next play, skip to the end of the half-inning or the inning, or jump to an inning you choose.',
                               '"Save Replay as..." keeps the replay under a name of its own in the game\'s replays folder; the program asks before it replaces a replay of that name.',
                               'The options set the speed of the lines, whether the viewer waits after each play, the ball\'s flight and the game sound.',
                               'The box score tab shows the game\'s box score as it was stored with the replay.',
                               '"LEAVE REPLAY" returns to the page the viewer was opened from.'],
                              'Replays are stored for the games the world\'s replay setting covers; the schedule page\'s "Watch Replay" link and the main menu\'s "Watch Saved Replay" open them.',
                              see=[('help_game_page.html', 'The live game screen'), ('help_index.html', 'Help Index')])
    groups['Pages'].append(('42', 'Replay Viewer'))
    for name, (title, *paras) in TOPICS.items():
        out[name + '.tpl'] = page(title, *paras, see=[('help_index.html', 'Help Index')])
    for name, (title, text) in BROWSER.items():
        out[name + '.tpl'] = page(title, text, 'Links on the page open the pages they name; the browser\'s Back returns.', see=[('help_browser_page.html', 'The report browser')])
    out['help_index.tpl'] = ('<h2>Vorn Baseball In-game Help</h2>\n<p>Press F1 on any page or dialog, or its Help button, to see the help of what is shown. The main menu\'s "HELP (F1)" does the same, and "Help Index" opens this page.</p>\n'
                             '<p>The links below lead to every help page, grouped by kind.</p>\n[%TOC]\n')
    toc = []
    for group, items in groups.items():
        toc.append('<h3>%s</h3>' % group)
        # A table name with a blank ("roster_full ") is no link target: its page is shown
        # only by its number.
        toc.append('<ul>' + ''.join('<li><a href="help_%s.html">%s</a></li>' % (n, escape(t)) for n, t in items
                                    if ' ' not in n) + '</ul>')
    out['toc.tpl'] = '\n'.join(toc) + '\n'
    return out


ALLOWED = {'h2', 'h3', 'p', 'ul', 'li', 'a', 'br', 'span', 'table', 'tr', 'td', 'b', 'i'}


def lint(files):
    faults = []
    names = set(files)
    built = {n[:-4] + '.html' for n in names}
    for name, text in files.items():
        for tag in re.findall(r'</?([a-zA-Z0-9]+)', text):
            if tag.lower() not in ALLOWED:
                faults.append('%s: tag %s' % (name, tag))
        if re.search(r'<p>[^<]*<(a|span|ul)\b', text):
            faults.append('%s: a link or list inside a paragraph' % name)
        for target in re.findall(r'href="([^"]*)"', text):
            if target not in built:
                faults.append('%s: link %s names no help page' % (name, target))
    for name, number, kids in read_table():
        for key in ([name + '.' + k for k, _ in kids] if kids else [name]):
            if 'help_%s.tpl' % key not in names:
                faults.append('no template for %s' % key)
    return faults


def html5_faults(files):
    """Every help page as the engine writes it (the frame filled, the index with its table
    of contents) parses without an error in html5lib; skipped when it is not installed."""
    try:
        import html5lib
    except ImportError:
        print('note: python3-html5lib is not installed, the html5lib check is skipped')
        return []
    templates = os.path.join(SOURCE, 'data', 'templates')
    frame = open(os.path.join(templates, 'help_page.tpl'), encoding='utf-8').read()
    footer = open(os.path.join(templates, 'help_page_footer.tpl'), encoding='utf-8').read()
    bottom = open(os.path.join(templates, 'help_page_bottom_line.tpl'), encoding='utf-8').read()
    faults = []
    for name, text in files.items():
        content = text.replace('[%TOC]', files.get('toc.tpl', '')) if name == 'help_index.tpl' else text
        values = {'CONTENT': content, 'TITLE': 'Vorn Baseball In-game Help Page (x)', 'PAGE_FOOTER': footer,
                  'PAGE_BOTTOM_LINE': bottom.replace('[%VERSION]', 'v').replace('[%SOURCE]', '').replace('[%FILENAME]', 'f'),
                  'APPLICATION_MANUAL_URL': 'toc.html', 'APPLICATION_HOMEPAGE_URL': 'https://h/',
                  'APPLICATION_FAQ_URL': 'https://f/', 'APPLICATION_SUPPORT_URL': 'https://s/'}
        page = re.sub(r'\[%([^\]]+)\]', lambda m: values.get(m.group(1), ''), frame)
        BUILT[name[:-4] + '.html'] = page
        parser = html5lib.HTMLParser(strict=False)
        parser.parse(page)
        for pos, code, data in parser.errors:
            faults.append('%s: line %d: %s %s' % (name, pos[0], code, data))
    return faults


BUILT = {}


def chromium_faults():
    """The index and three help pages open in headless Chromium (no network) without an
    "Uncaught" line in its log; skipped when Chromium is not installed."""
    import shutil
    import subprocess
    import tempfile
    chromium = shutil.which('chromium') or shutil.which('chromium-browser')
    if not chromium or not BUILT:
        print('note: chromium is not installed, the browser check is skipped')
        return []
    faults = []
    with tempfile.TemporaryDirectory() as folder:
        for name, text in BUILT.items():
            with open(os.path.join(folder, name), 'w', encoding='utf-8') as f:
                f.write(text)
        for name in ('help_index.html', 'help_team_page.roster.html', 'help_entry_page.html', 'helpb_league_standings.html'):
            result = subprocess.run(
                [chromium, '--headless', '--no-sandbox', '--disable-gpu', '--no-first-run', '--disable-extensions',
                 '--disable-background-networking', '--disable-sync', '--disable-component-update', '--no-proxy-server',
                 '--host-resolver-rules=MAP * ~NOTFOUND', '--enable-logging=stderr', '--v=0',
                 '--user-data-dir=' + os.path.join(folder, 'profile'), '--dump-dom', 'file://' + os.path.join(folder, name)],
                capture_output=True, text=True, timeout=120)
            if 'Uncaught' in result.stderr:
                faults.append('%s: %s' % (name, next(l for l in result.stderr.splitlines() if 'Uncaught' in l)))
            if '</html>' not in result.stdout:
                faults.append('%s: Chromium gave no page' % name)
    return faults


def main():
    files = build()
    if CHECK_ONLY:
        on_disk = {n: open(os.path.join(OUT, n), encoding='utf-8').read() for n in os.listdir(OUT) if n.endswith('.tpl')}
        faults = lint(on_disk)
        faults += ['%s differs from the table' % n for n, t in files.items() if on_disk.get(n) != t]
        faults += html5_faults(on_disk)
        if '--browser' in sys.argv:
            faults += chromium_faults()
    else:
        os.makedirs(OUT, exist_ok=True)
        for name, text in files.items():
            with open(os.path.join(OUT, name), 'w', encoding='utf-8') as f:
                f.write(text)
        faults = lint(files)
    for f in faults:
        print('FAIL', f)
    print('%d help templates, %d faults' % (len(files), len(faults)))
    return 1 if faults else 0


if __name__ == '__main__':
    sys.exit(main())
