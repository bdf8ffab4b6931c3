/*
 * Checks a club's home page, mostly through the functions that build its parts: the links, the
 * record box, the rankings, and the tables of injuries, lineups and pitching staff. The tests set
 * fields on the fixture's teams, players and games, call one part and search the returned HTML for
 * exact cells. Whole pages are written where standings, a wrong id or hostile names matter. Two
 * tests compare successive report runs, since results kept within a run must not outlive it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>

#include "model/world/division.h"
#include "model/world/scheduled_game.h"
#include "model/world/world.h"
#include "reports/report_sets/report_run_team_index.h"
#include "reports/team/team_report_page.h"
#include "tests/reports/league/league_pages_fixture.h"

namespace team_report_page_test
{
// Adds a text counter and a way to enter played games to the league fixture.
class TeamReportPageTest : public league_pages_fixture::LeaguePagesTest
{
  protected:
    // Counts matches that do not overlap. The search text must not be empty, because the search
    // moves on by its length and would never end.
    static int32_t count(const std::string& page, const std::string& what)
    {
        int32_t n = 0;
        for (size_t at = page.find(what); at != std::string::npos; at = page.find(what, at + what.size()))
            ++n;
        return n;
    }
    // teams[0] is the visitor in each game entered here, so a game is its win when the first run
    // count is the higher one.
    void add_game(int8_t month, int8_t day, uint8_t away_runs, uint8_t home_runs)
    {
        auto* game = new SCHEDULED_GAME();
        game->league_id = league->league_id;
        game->away_team = teams[0]->team_id;
        game->home_team = teams[1]->team_id;
        game->day = static_cast<uint8_t>(day);
        game->month = static_cast<uint8_t>(month);
        game->year = 2011;
        game->played = 1;
        game->runs0 = away_runs;
        game->runs1 = home_runs;
        database->world->scheduled_games.add(game);
        // The id is taken after the game is in the list, so it equals the game's place counted
        // from 1.
        game->game_id = database->world->scheduled_games.count;
    }
};

// The name of the page is returned although nothing is written for an id without a team.
TEST_F(TeamReportPageTest, AnUnknownTeamWritesNothing)
{
    EXPECT_STREQ(make_team_report(555).c_str(), "team_555.html");
    EXPECT_FALSE(std::filesystem::exists(folder_path(OPEN_GAME_FOLDER_HTML_TEAMS) + "/team_555.html"));
}

TEST_F(TeamReportPageTest, LinksFollowParentAffiliatesAndFinancialRules)
{
    TEAM* team = teams[0];
    // A club without a parent has 15 links; financial rules add two and an affiliate one, so both
    // together give 18. With parent 2 there are 14 although financials are on, and the link to the
    // parent comes last unless a minor league system follows it.
    const struct
    {
        int32_t parent;
        int32_t affiliate;
        bool financials;
        size_t links;
        const char* last;
    } cases[] = {{0, 0, false, 15, "Positional Strength"}, {0, 0, true, 17, "Financial Report"},
                 {0, 0, false, 15, "Positional Strength"}, {0, 2, true, 18, "Minor League System"},
                 {0, 2, false, 16, "Minor League System"}, {2, 0, true, 14, "Home Home"},
                 {2, 2, true, 15, "Minor League System"}};
    for (const auto& c : cases)
    {
        // Each case sets all three fields, so nothing is carried over from the case before.
        team->parent_team_id = c.parent;
        team->affiliates[0] = c.affiliate;
        league->rules_financials = c.financials;
        const std::vector<LINK_PAIR> links = get_team_home_page_links(team);
        // Asserted because back() and the thirteenth link are read next.
        ASSERT_EQ(links.size(), c.links) << c.parent << c.affiliate << c.financials;
        EXPECT_STREQ(links.back().title.c_str(), c.last);
        EXPECT_STREQ(links[12].target.c_str(),
                     ("../teams/team_" + std::to_string(team->team_id) + "_schedule_6.html").c_str());
    }
    // The last case is still in force: parent and affiliate are both team 2, so the parent's link
    // stands at index 13, just before the minor league system.
    EXPECT_STREQ(get_team_home_page_links(team)[13].target.c_str(), "../teams/team_2.html");
}

TEST_F(TeamReportPageTest, RecordsByMonthTieAsLossAndTheLastTen)
{
    // The fixture's own games are marked as not played, so that only the seven entered below
    // count.
    for (int32_t i = 0; i < database->world->scheduled_games.count; ++i)
        static_cast<SCHEDULED_GAME*>(database->world->scheduled_games.items[i])->played = 0;
    // Four April games (one a 4-4 tie), three in May: seven in all.
    add_game(4, 2, 5, 1);
    add_game(4, 3, 4, 4);
    add_game(4, 4, 2, 3);
    add_game(4, 5, 6, 0);
    add_game(5, 1, 1, 0);
    add_game(5, 2, 0, 2);
    add_game(5, 3, 3, 2);
    const std::string box = get_team_record_box(teams[0]).c_str();
    // Wins are 5-1, 6-0, 1-0 and 3-2. The losses are 2-3 and 0-2, and the 4-4 tie counts with
    // them: 4 of 7 is .571.
    EXPECT_NE(box.find("Record overall</td><td>4-3, .571 PCT"), std::string::npos) << box;
    // With just seven games played the last ten are the whole season, so both records agree.
    EXPECT_NE(box.find("Record last 10 games</td><td>4-3, .571 PCT"), std::string::npos) << box;
    // The games decided by one run are 2-3, 1-0 and 3-2, which gives two wins and one loss; the
    // tie is not among them.
    EXPECT_NE(box.find("Record in one-run games</td><td>2-1, .667 PCT"), std::string::npos) << box;
    // The row's class is part of the search, so this also checks that the shading changes from
    // April to May.
    const size_t april = box.find("<tr class=\"\"><td class=\"l\">Record in April</td><td>2-2, .500 PCT");
    const size_t may = box.find("<tr class=\"g\"><td class=\"l\">Record in May</td><td>2-1, .667 PCT");
    ASSERT_NE(april, std::string::npos) << box;
    ASSERT_NE(may, std::string::npos) << box;
    EXPECT_LT(april, may);
    EXPECT_EQ(count(box, "Record in "), 4); // X-inning, one-run, April, May
}

TEST_F(TeamReportPageTest, RanksShareTheirPlaceWhenTied)
{
    teams[0]->batting_stats.hr = 20;
    teams[1]->batting_stats.hr = 20;
    // The same 100 against 120 strikeouts is given to batters and pitchers: for batters fewer is
    // better and gives first place, for pitchers more is better and gives second.
    teams[0]->batting_stats.k = 100;
    teams[1]->batting_stats.k = 120;
    teams[0]->pitching_stats[0].k = 100;
    teams[1]->pitching_stats[0].k = 120;
    const std::string batting = get_team_rankings_box(teams[0], true).c_str();
    // The spaces around the place belong to the text and are matched exactly, two of them before
    // "in".
    EXPECT_NE(batting.find("Home Runs</td><td>20 -  tied for 1st  in East"), std::string::npos) << batting;
    EXPECT_NE(batting.find("Strikeouts</td><td>100 - 1st  in East"), std::string::npos) << batting;
    const std::string pitching = get_team_rankings_box(teams[0], false).c_str();
    EXPECT_NE(pitching.find("Strikeouts</td><td>100 - 2nd  in East"), std::string::npos) << pitching;
    EXPECT_NE(pitching.find("Team Pitching Stats &amp; Rankings"), std::string::npos);
}

TEST_F(TeamReportPageTest, AnAllStarSideShowsItsOwnTotalsWithoutAPlace)
{
    // The league's all-star side stands in no division, so in no ranking; its home page
    // is made for the box scores that link it.
    TEAM* stars = new TEAM("Stars", "STA", "All");
    database->add_team(stars, false);
    stars->league_id = league->league_id;
    stars->allstar_team = 1;
    stars->batting_stats.hr = 7;
    stars->sort_value = 99.0; // what an earlier sort left on it
    const std::string batting = get_team_rankings_box(stars, true).c_str();
    // The cell closes right after the 7, so no place follows the total.
    EXPECT_NE(batting.find("Home Runs</td><td>7</td>"), std::string::npos) << batting;
    // A leftover sort value must not be printed as if it were the side's total.
    EXPECT_EQ(batting.find("99"), std::string::npos) << batting;
    EXPECT_EQ(batting.find("0th"), std::string::npos) << batting;
    // The clubs of the ranking keep their places.
    EXPECT_NE(std::string(get_team_rankings_box(teams[0], true).c_str()).find("1st"), std::string::npos);
}

TEST_F(TeamReportPageTest, InjuriesLineupsAndStaff)
{
    TEAM* team = teams[0];
    // Without an injured player the table is left out altogether, so the text is empty, without
    // even a header.
    EXPECT_STREQ(get_team_injuries_table(team).c_str(), "");
    PLAYER* hurt = hitters[0][0];
    hurt->injury_is_injured = 1;
    hurt->injury_left = 45;
    hurt->injury_dl_left = 45;
    hurt->is_on_dl60 = 1;
    // The injured player's id goes on the club's disabled list, and the 60-day mark on the player
    // himself.
    team->disabled_list[0] = hurt->id;
    // The second man is hurt but not put on the list, so he must show "Not on DL" beside the text
    // for an ended career.
    PLAYER* over = hitters[0][1];
    over->injury_is_injured = 1;
    over->injury_career_ending = 1;
    const std::string injuries = get_team_injuries_table(team).c_str();
    EXPECT_NE(injuries.find("45 day(s) left (60-day DL)"), std::string::npos) << injuries;
    EXPECT_NE(injuries.find("Career Over!"), std::string::npos);
    EXPECT_NE(injuries.find("Not on DL"), std::string::npos);

    // All spots are emptied first, so the one filled below is the only player who can be linked.
    for (auto& lineup : team->lineups)
        for (auto& spot : lineup)
            spot = TEAM_LINEUP_SPOT{};
    team->lineups[0][0] = {hitters[0][2]->id, 2};
    const std::string lineups = get_team_lineups_table(team).c_str();
    // Just one spot is filled, yet five shaded rows are expected: empty spots keep their rows.
    EXPECT_EQ(count(lineups, "<tr class=\"g\">"), 5);
    EXPECT_EQ(count(lineups, "player_" + std::to_string(hitters[0][2]->id) + ".html"), 1) << lineups;

    team->pitching_staff = TEAM_PITCHING_STAFF{};
    // Rotation slots 0 to 3 and 5 are filled and slot 4 stays empty, which makes a gap in the
    // middle.
    for (int32_t i = 0; i < 4; ++i)
        team->pitching_staff.rotation[i] = pitchers[0][static_cast<size_t>(i)]->id;
    team->pitching_staff.rotation[5] = pitchers[0][4]->id; // the fifth slot empty
    team->pitching_staff.closers[0] = pitchers[0][5]->id;
    const std::string staff = get_team_pitching_staff_table(team).c_str();
    // The gap adds no row and does not end the list, so the man behind it is still shown as the
    // fifth starter.
    EXPECT_EQ(count(staff, ">Starter<"), 5) << staff;
    // Six rows are printed, five starters and a closer. Rows 0, 2 and 4 are shaded, and the closer
    // in row 5 is not, as checked below; the shading therefore follows printed rows and not slots.
    EXPECT_EQ(count(staff, "<tr class=\"g\">"), 3);
    EXPECT_NE(staff.find("<tr class=\"\"><td class=\"l\"><a href=\"../players/player_" +
                         std::to_string(pitchers[0][5]->id)),
              std::string::npos)
        << staff;
}

TEST_F(TeamReportPageTest, TheStaffsSeasonOfARunIsTheOneAloneAndTheNextRunSeesAWin)
{
    TEAM* team = teams[0];
    team->pitching_staff = TEAM_PITCHING_STAFF{};
    PLAYER* starter = pitchers[0][0];
    team->pitching_staff.rotation[0] = starter->id;
    // The returned pointer leads to the stored season line, so changes made through it later are
    // seen by the table.
    BASIC_PITCHING_STATS* line = give_pitching(starter, 3, 18, 4);
    line->w = 1;
    const std::string alone = get_team_pitching_staff_table(team).c_str();
    // Four earned runs in 18 innings give 4 * 9 / 18 = 2.00.
    EXPECT_NE(alone.find("<td>1</td><td>0</td><td>0</td><td>2.00</td>"), std::string::npos) << alone;
    {
        REPORT_RUN_TEAM_INDEX_SCOPE run;
        // Asked twice in one run, so that a result kept from the first call is compared as well as
        // a fresh one.
        EXPECT_EQ(get_team_pitching_staff_table(team).c_str(), alone);
        EXPECT_EQ(get_team_pitching_staff_table(team).c_str(), alone);
    }
    // A win and more innings between runs: the next run's table shows them.
    line->w = 2;
    line->ip = 27;
    {
        REPORT_RUN_TEAM_INDEX_SCOPE run;
        const std::string next = get_team_pitching_staff_table(team).c_str();
        // After the change it is 4 * 9 / 27 = 1.33 with two wins. The old 2.00 would mean that the
        // season of the run before was still used.
        EXPECT_NE(next.find("<td>2</td><td>0</td><td>0</td><td>1.33</td>"), std::string::npos) << next;
    }
}

// A run makes each division's standings once for its clubs' pages: a club of another
// division shows its own, and the next run shows the wins won since.
TEST_F(TeamReportPageTest, StandingsAreEachDivisionsOwnAndTheNextRunShowsNewWins)
{
    const std::string first_page = "team_" + std::to_string(teams[0]->team_id) + ".html";
    const std::string second_page = "team_" + std::to_string(teams[1]->team_id) + ".html";
    // The second club's standings row with its wins.
    const std::regex second_row("team_" + std::to_string(teams[1]->team_id) +
                                "\\.html\">[^<]*</a></td><td>([0-9]+)</td>");
    // Gives the wins shown for the second club, or "none" when the page has no standings row for
    // it, so a missing row can be checked like a value.
    const auto wins_shown = [&](const std::string& page)
    {
        std::smatch found;
        return std::regex_search(page, found, second_row) ? found[1].str() : std::string("none");
    };
    teams[1]->record.w = 7;
    {
        REPORT_RUN_TEAM_INDEX_SCOPE run;
        // Both clubs share a division here, so the second page can use the standings already made
        // for the first.
        make_team_report(teams[0]->team_id);
        make_team_report(teams[1]->team_id);
    }
    EXPECT_EQ(wins_shown(read_page(OPEN_GAME_FOLDER_HTML_TEAMS, first_page)), "7");
    EXPECT_EQ(wins_shown(read_page(OPEN_GAME_FOLDER_HTML_TEAMS, second_page)), "7");

    // The second club moves to a division of its own and wins twice more.
    division->free_teams();
    division->add_team_id(teams[0]->team_id);
    // The new division has to be added to the sub-league as well, or it would not be part of the
    // league's structure.
    auto* north = new DIVISION();
    north->name = "North";
    north->add_team_id(teams[1]->team_id);
    sub_league->divisions.add(north);
    teams[1]->record.w = 9;
    {
        REPORT_RUN_TEAM_INDEX_SCOPE run;
        make_team_report(teams[0]->team_id);
        make_team_report(teams[1]->team_id);
    }
    const std::string first = read_page(OPEN_GAME_FOLDER_HTML_TEAMS, first_page);
    const std::string second = read_page(OPEN_GAME_FOLDER_HTML_TEAMS, second_page);
    // The first club's standings must no longer list the club that has left, while the second
    // club's page shows its 9 wins under its own division.
    EXPECT_EQ(wins_shown(first), "none") << first;
    EXPECT_NE(first.find(">Central</td>"), std::string::npos);
    EXPECT_EQ(wins_shown(second), "9") << second;
    EXPECT_NE(second.find(">North</td>"), std::string::npos);
    EXPECT_EQ(second.find(">Central</td>"), std::string::npos);
}

TEST_F(TeamReportPageTest, HostileNamesGiveACleanPage)
{
    give_hostile_names();
    // With an affiliate set, the other club's hostile name is given one more place where the home
    // page can use it.
    teams[0]->affiliates[0] = teams[1]->team_id;
    for (TEAM* team : teams)
    {
        const std::string name = "team_" + std::to_string(team->team_id) + ".html";
        EXPECT_STREQ(make_team_report(team->team_id).c_str(), name.c_str());
        const std::string page = read_page(OPEN_GAME_FOLDER_HTML_TEAMS, name);
        const strict_html::PAGE read = strict_html::read(page);
        // The text after << is built only when the check fails, so front() is not called on an
        // empty list.
        EXPECT_TRUE(read.errors.empty()) << read.errors.front();
        EXPECT_EQ(page.find("<script>alert"), std::string::npos);
        EXPECT_NE(page.find("Team Information"), std::string::npos);
    }
}
} // namespace team_report_page_test
