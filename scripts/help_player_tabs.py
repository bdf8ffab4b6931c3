"""The help texts of the player page's tabs: one entry per tab of the help table, each a
tuple of paragraphs written from what the tab shows and what its menus and buttons do."""

_STATS_MENUS = ('"View" chooses the columns ("Basic Batting Stats" or "Expanded Batting Stats"), "League Scope" '
                'the level ("All Levels Combined", "ML Level", "Triple-A Level" and down to the college, high '
                'school, international and winter league levels), and "Splits" the part of the season ("Regular '
                'Season", "Postseason") or the pitchers\' hand ("Versus Left", "Versus Right").')

PLAYER_TABS = {
    'profile': (
        'The "Profile" tab sums the player up: his personal details, positions and status in the header, and '
        'this season\'s lines by split with the projection for the full season, the "Past 3 yrs." and his '
        '"Totals" ("No Stats so far this Year" before his first game).',
        'Below stand his rating panels as the chosen scout sees them: his batting or pitching ratings, his '
        '"Defensive Ratings" and his "Other Ratings" with his personality. A right click on his name, here or in '
        'any list, opens his action menu with the moves you may make with him.'),
    'contract': (
        'The "Contract & Status" tab shows his "Contract Information": the "Contract Type" ("Major League '
        'Contract" or "Minor League Contract"), the "Salaries" year by year with the "Total Value", options such '
        'as "Team Opt.", "Player Opt." or "Mutual Opt.", and the "Additional Clauses & Incentives" such as a "NO '
        'TRADE CLAUSE" or award bonuses. The "Contract Extension Information" follows ("NO EXTENSION SIGNED" when '
        'there is none).',
        'The "Roster Status Information" tells where he stands: his "Major League Service Time", his "Minor League '
        'Options" ("Last option year", "Out of option years"), his "Salary Arbitration Status" with the '
        '"Arbitration Estimate", his "Free Agent Type after Season", his "Rule 5 Draft Eligibility", his "Waiver '
        'Status", his "Trade Availability" ("On Trading Block", "Untouchable") and his "Player Expectation" of his '
        'role, such as "Expects to be in the starting lineup".'),
    'scouting_report': (
        'The "Scouting Reports" tab shows the reports on the player: in the upper half the grid of the ratings '
        'each report gives, current and potential, and below it the written report of your head scout, or of the '
        'scouting association when your club has none.',
        'The ratings shown on the other tabs are those of the scout chosen there; a scout with a weaker eye sees '
        'a player less exactly.'),
    'ratings': (
        'The "Ratings" tab lists all of the player\'s ratings on the rating scale chosen in the preferences: the '
        'batting ratings ("Contact", "Gap Power", "Home Run Power", "Eye" and the others, each against left- and '
        'right-handed pitchers, with their potentials), the pitching ratings ("Stuff", "Movement", "Control", '
        '"Velocity", "Endurance", "Hold Runners" and each pitch he throws), the running ratings ("Running Speed", '
        '"Stealing Bases", "Baserunning Instincts", bunting) and the "Defensive Ratings" with his rating at each '
        'position.',
        'His personality follows ("Leader Ability", "Loyalty", "Desire for Winning Team", "Greed", "Work Ethic", '
        '"Intelligence"), with his "Overall Rating" and "Potential Rating" against his league.'),
    'batting_stats': (
        'The "Batting Stats" tab ("Career Batting Stats") lists the player\'s batting lines season by season, club '
        'by club, and his career totals.', _STATS_MENUS),
    'batting_stats_splits': (
        'The "... Batting Splits" tab shows the player\'s batting lines of the season split further: "Batting vs. '
        'Team" chooses one opposing club, and "Double Splits" a second split on top of the first.', _STATS_MENUS),
    'batting_stats_game_by_game': (
        'The "... Game Log" tab of the batting lists the player\'s line in every game of the season: the "Date", '
        'the opponent ("Opp"), the "Result", his AB, R, H, 2B, 3B, HR, RBI, BB, K and SB, and his AVG, OBP, SLG '
        'and OPS after the game.',
        'A long season is listed in full; the table scrolls.'),
    'batting_stats_individual': (
        'The "Batting vs. Pitchers" tab lists how the player has batted against each pitcher he has faced: the '
        '"Opponent", his "Current Team", and the AB, H, HR and AVG against him.',
        'The list is held to the number of rows the program keeps; a click on a pitcher\'s name opens his page.'),
    'batting_stats_streaks_records': (
        'The "Streaks" tab of the batting shows the player\'s batting streaks, such as his hitting, home run, RBI '
        'and scoring streaks, each with its length and its dates.',
        'A streak that is still running is counted up to today.'),
    'pitching_stats': (
        'The "Pitching Stats" tab ("Career Pitching Stats") lists the player\'s pitching lines season by season, '
        'club by club, and his career totals.',
        '"View" chooses the columns ("Basic Pitching Stats", "Opponents Batting Stats", "Expanded Pitching Stats", '
        '"Expanded Pitching Stats 2"), "League Scope" the level and "Splits" the part of the season or the '
        'batters\' hand.'),
    'pitching_stats_splits': (
        'The "... Pitching Splits" tab shows the player\'s pitching lines of the season split further: "Pitching '
        'vs. Team" chooses one opposing club, and "Double Splits" a second split on top of the first.',
        '"View", "League Scope" and "Splits" work as on the pitching statistics tab.'),
    'pitching_stats_opponents_splits': (
        'The "... Opponents Batting Splits" tab shows how the batters did against the player this season, split '
        'by the opposing club ("Pitching vs. Team") and a second split ("Double Splits").',
        '"View" chooses "Basic Opponents Batting Stats" or "Expanded Opponents Batting Stats"; "League Scope" and '
        '"Splits" work as on the other statistics tabs.'),
    'pitching_stats_game_by_game': (
        'The "... Game Log" tab of the pitching lists the player\'s line in every game of the season: the "Date", '
        'the opponent ("Opp"), the "Result", his IP, H, R, ER, HR, BB and K, the ground balls (GB) and fly balls '
        '(FB), the batters faced (BF), his pitches (PI), his game score (GSC), his decision (DEC) and his ERA '
        'after the game.',
        'A long season is listed in full; the table scrolls.'),
    'pitching_stats_streaks_records': (
        'The "Streaks" tab of the pitching shows the player\'s pitching streaks, such as his winning, losing, '
        'undefeated and saves streaks, each with its length and its dates.',
        'A streak that is still running is counted up to today.'),
    'fielding_stats': (
        'The "Fielding Stats" tab lists the player\'s fielding lines of the season by position: games, innings, '
        'chances, putouts, assists, errors, double plays, the fielding percentage and the range factor, and for a '
        'catcher the runners caught and the passed balls.',
        '"League Scope" chooses the level the lines come from.'),
    'fielding_stats_career': (
        'The "Career Fielding Stats" tab lists the player\'s fielding lines of every season by position, with his '
        'career totals.',
        '"League Scope" chooses the level the lines come from.'),
    'real_batting': (
        'The "Real Batting" tab, shown for a player who came with an imported historical league, lists his '
        'batting lines of the real seasons as they were played.',
        'The "Neutralized Batting" tab beside it shows the same seasons neutralized, so that players of different '
        'eras and ballparks can be compared.'),
    'real_pitching': (
        'The "Real Pitching" tab, shown for a player who came with an imported historical league, lists his '
        'pitching lines of the real seasons.',
        'The "Neutralized Pitching" tab beside it shows the same seasons neutralized.'),
    'real_fielding': (
        'The "Real Fielding" tab, shown for a player who came with an imported historical league, lists his '
        'fielding lines of the real seasons by position.',
        'The "Neutralized Fielding" tab beside it shows the same seasons neutralized.'),
    'history': (
        'The "Accomplishments" tab lists the player\'s "Awards" in the upper half ("All-Star Selection", "Player of '
        'the Week", "Batter of the Month", "Pitcher of the Year", "Rookie of the Year", "Best Fielder" and the '
        'others) with their totals, and his "Player History" below: his signings, trades, injuries, milestones and '
        'honours, line by line, with links to the clubs and players named.',
        '"Edit History" opens the history as text, so that lines can be corrected or added; "Save" keeps the '
        'changes. A history too long for the box is shown whole and cannot be edited there.'),
    'news': (
        'The "News involving Player" tab lists the league\'s news stories that name the player, newest first.',
        'A click on a story shows its text below the list.'),
    'html': (
        'The "RVX Player Page" tab shows the player\'s page of the league\'s report site in the page\'s own '
        'browser: his ratings, statistics, contract and history as the report site writes them.',
        'Links in the page open the pages they name; the browser\'s Back and Forward return to pages seen '
        'before.'),
    'editor': (
        'The "Editor" tab, open in commissioner mode, changes everything about the player: on the left his '
        'personal, status and contract fields, on the right his ratings with the statistics they give.',
        'Type the values into the fields and choose from the lists; each change goes straight into the player\'s '
        'record.'),
    'notes': (
        'The player page keeps no notes tab of its own. Lines of your own about a player go into his history: on '
        'the "Accomplishments" tab "Edit History" opens it as text, and "Save" keeps what you wrote with the '
        'game.',),
}

# The tabs' captions as the player page shows them, for the headlines and the index.
CAPTIONS = {
    'profile': 'Profile', 'contract': 'Contract & Status', 'scouting_report': 'Scouting Reports',
    'ratings': 'Ratings', 'batting_stats': 'Batting Stats', 'batting_stats_splits': 'Batting Splits',
    'batting_stats_game_by_game': 'Batting Game Log', 'batting_stats_individual': 'Batting vs. Pitchers',
    'batting_stats_streaks_records': 'Batting Streaks', 'pitching_stats': 'Pitching Stats',
    'pitching_stats_splits': 'Pitching Splits', 'pitching_stats_opponents_splits': 'Opponents Batting Splits',
    'pitching_stats_game_by_game': 'Pitching Game Log', 'pitching_stats_streaks_records': 'Pitching Streaks',
    'fielding_stats': 'Fielding Stats', 'fielding_stats_career': 'Career Fielding Stats',
    'real_batting': 'Real Batting', 'real_pitching': 'Real Pitching', 'real_fielding': 'Real Fielding',
    'history': 'Accomplishments', 'news': 'News involving Player', 'html': 'RVX Player Page', 'editor': 'Editor',
    'notes': 'Notes',
}
