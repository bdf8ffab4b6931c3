/*
 * Writes history pages and page fragments from a small league built in memory and checks the html
 * by searching for exact pieces of markup. Whole pages go through make_history_report, which
 * returns the name to read back from the history folder, while menus and leaderboards go through
 * block(), which writes them alone into a scratch page. The world starts with league 1, one
 * sub-league, the clubs Away (1) and Home (2), archived seasons 2009 and 2010 and the running
 * season 2011. Tests alter that world before they write, and a page already written does not
 * follow later changes, so it has to be made again. Expected strings include the exact cell order
 * and escaping, so a change of markup shows up here as well as a change of figures.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <algorithm>
#include <functional>
#include <optional>
#include <string>

#include "common/recording_hooks.h"
#include "model/database/player_award.h"
#include "platform/data_file.h"
#include "platform/folder.h"
#include "reports/history/history_cache.h"
#include "reports/history/history_catalogue.h"
#include "reports/history/history_leaderboard.h"
#include "reports/history/history_league_pages.h"
#include "reports/history/history_page_blocks.h"
#include "reports/history/history_report.h"
#include "reports/history/history_team_pages.h"
#include "reports/league/league_teams_page.h"
#include "tests/reports/history/history_world.h"

namespace history_report_test
{
using history_world::HistoryWorldTest;

// The search resumes one character after each hit, not after its end, so overlapping matches count
// too: "aa" is found twice in "aaa".
int32_t count_of(const std::string& text, const std::string& part)
{
    int32_t n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++n;
    return n;
}

// Adds the helpers shared by the tests to the common history world: a way to run one block of a
// page by itself, the arguments of a league page, and a second sub-league.
class HistoryReportTest : public HistoryWorldTest
{
  protected:
    // What one block appends to an empty page.
    std::string block(const std::function<void(DATA_FILE*)>& write)
    {
        FOLDER folder = *get_open_game_folder(OPEN_GAME_FOLDER_HTML_HISTORY);
        TEMPLATES_ENGINE engine;
        // Each call opens the same name again, and the result has to be what this call wrote and
        // nothing from the call before. The menu test relies on that when it expects an empty
        // string right after a full menu.
        DATA_FILE* file = engine.open_target_file(folder, "block.html");
        EXPECT_NE(file, nullptr);
        write(file);
        // Closed before it is read back, so that the returned string holds all that the block
        // wrote.
        engine.close_target_file(file);
        return history_page("block.html");
    }
    // Sets the league and leaves the other arguments at their defaults. That is enough for pages
    // whose name carries just a league, and the default of -1 as a league number, passed on
    // purpose, makes a refused page.
    HISTORY_REPORT_ARGS league_args(int32_t league_id = 1) const
    {
        HISTORY_REPORT_ARGS a;
        a.league_id = league_id;
        return a;
    }
    // Appends the sub-league at index 1, behind the one the world starts with, and gives it no
    // divisions. It joins the running league only; the archived seasons have their own lists of
    // sub-leagues. A test that wants to go back to one sub-league takes it out of the list and
    // deletes it through the returned pointer.
    SUB_LEAGUE* add_west(const char* abbr)
    {
        auto* west = new SUB_LEAGUE();
        west->name = "West";
        west->abbr = abbr;
        league->sub_leagues.add(west);
        return west;
    }
};

// The 35 names: every number goes in where the name carries it, group, statistic and
// category as 16-bit numbers; what a name cannot carry writes nothing.
TEST_F(HistoryReportTest, EveryTypeWritesItsPageUnderItsName)
{
    // Starts from default arguments and lets the case set only what it is about. The refused cases
    // depend on this: type 77 with a team but no year keeps the default year, and the page is not
    // written.
    auto with = [&](std::function<void(HISTORY_REPORT_ARGS&)> set) {
        HISTORY_REPORT_ARGS a;
        set(a);
        return a;
    };
    struct CASE
    {
        // Written as plain numbers, not by their constants, so that renumbering a type makes a
        // case fail. The types run from 52 to 86 without a gap, which makes 35.
        int32_t type;
        HISTORY_REPORT_ARGS args;
        // The name that must come back, also used to read the page from the history folder. An
        // empty name marks a case that must be refused.
        const char* name;
    } cases[] = {
        {52, HISTORY_REPORT_ARGS(), "index.html"},
        {53, league_args(), "league_1_index.html"},
        {54, with([](auto& a) { a.league_id = 1, a.sub_league = 0, a.group = 1; }), "league_1_0_1_leaderboards.html"},
        {55, with([](auto& a) { a.league_id = 1, a.group = 11, a.stat_id = 611; }),
         "league_1_leaderboard_season_11_611.html"},
        {56, with([](auto& a) { a.league_id = 1, a.group = 0, a.stat_id = 101; }),
         "league_1_leaderboard_career_0_101.html"},
        {57, league_args(), "league_1_awards.html"},
        {58, with([](auto& a) { a.league_id = 1, a.accomplishment_type = 0; }), "league_1_accomplishments_1.html"},
        {58, with([](auto& a) { a.league_id = 1, a.accomplishment_type = 12; }), "league_1_accomplishments_1.html"},
        {58, with([](auto& a) { a.league_id = 1, a.accomplishment_type = 11; }), "league_1_accomplishments_11.html"},
        {59, league_args(), "league_1_hall_of_fame_inductees.html"},
        {60, league_args(), "league_1_all_players_index.html"},
        {61, with([](auto& a) { a.league_id = 1, a.letter = "m"; }), "league_1_players_by_letter_m.html"},
        {62, with([](auto& a) { a.league_id = 1, a.letter = "M"; }), "league_1_players_batting_reg_by_letter_m.html"},
        {63, with([](auto& a) { a.league_id = 1, a.letter = "z"; }), "league_1_players_pitching_reg_by_letter_z.html"},
        {64, with([](auto& a) { a.league_id = 1, a.sub_league = 0, a.year = 2010; }), "sl_stats_1_0_2010.html"},
        {65, with([](auto& a) { a.league_id = 1, a.sub_league = 0, a.year = 2010; }), "sl_batters_1_0_2010.html"},
        {66, with([](auto& a) { a.league_id = 1, a.sub_league = 0, a.year = 2010; }), "sl_pitchers_1_0_2010.html"},
        {67, with([](auto& a) { a.league_id = 1, a.sub_league = 0, a.year = 2010; }), "sl_fielders_1_0_2010.html"},
        {68, with([](auto& a) { a.league_id = 1, a.sub_league = 0, a.year = 2010; }),
         "sl_posleaders_1_0_2010.html"},
        {69, with([](auto& a) { a.league_id = 1, a.sub_league = 0, a.year = 2010; }), "sl_rookies_1_0_2010.html"},
        {70, with([](auto& a) { a.league_id = 3, a.sub_league = 1, a.year = 1995; }), "sl_draft_3_1_1995.html"},
        {71, with([](auto& a) { a.league_id = 3, a.sub_league = 1, a.division = 2, a.year = 1995; }),
         "sl_division_3_1_2_1995.html"},
        {72, with([](auto& a) { a.league_id = 1, a.sub_league = 0; }), "sl_award_winners_1_0.html"},
        {73, with([](auto& a) { a.league_id = 1, a.sub_league = 0; }), "sl_golden_glove_award_winners_1_0.html"},
        {74, with([](auto& a) { a.league_id = 1, a.sub_league = 0; }), "sl_custom_award_winners_1_0.html"},
        {75, league_args(), "league_1_all_teams_index.html"},
        {76, with([&](auto& a) { a.team_id = 1; }), "team_1_index.html"},
        {77, with([&](auto& a) { a.team_id = 1, a.year = 2010; }), "team_year_1_2010.html"},
        {78, with([&](auto& a) { a.team_id = 1; }), "team_1_draft_history.html"},
        {79, with([&](auto& a) { a.team_id = 1; }), "team_1_starters_positional.html"},
        {80, with([&](auto& a) { a.team_id = 1; }), "team_1_starters_pitchers.html"},
        {81, with([&](auto& a) { a.team_id = 1; }), "team_1_batting_register.html"},
        {82, with([&](auto& a) { a.team_id = 1; }), "team_1_pitching_register.html"},
        {83, with([&](auto& a) { a.team_id = 1; }), "team_1_batting_leaders.html"},
        {84, with([&](auto& a) { a.team_id = 1; }), "team_1_pitching_leaders.html"},
        {85, league_args(), "league_1_all_managers_index.html"},
        {86, league_args(), "league_1_all_managers_leaders.html"},
        // Refused: a letter outside a to z, two letters, none; a negative number the
        // name needs; ids past int32 reach here as -1.
        {61, with([](auto& a) { a.league_id = 1, a.letter = "\xc3\xa9"; }), ""},
        {61, with([](auto& a) { a.league_id = 1, a.letter = "1"; }), ""},
        {61, with([](auto& a) { a.league_id = 1, a.letter = "ab"; }), ""},
        {62, league_args(), ""},
        {53, league_args(-1), ""},
        {64, with([](auto& a) { a.league_id = 1, a.sub_league = -1, a.year = 2010; }), ""},
        {77, with([&](auto& a) { a.team_id = 1; }), ""},
        {76, HISTORY_REPORT_ARGS(), ""},
    };
    const std::string folder = folder_path(OPEN_GAME_FOLDER_HTML_HISTORY);
    // Some arguments are corrected and not refused, which the expected names show. For type 58 an
    // accomplishment type of 0 or 12 lands on the page of type 1, while 11 keeps its own page, and
    // the letter "M" is written as "m".
    for (const CASE& c : cases)
    {
        const KWEL_STRING name = make_history_report(c.type, c.args);
        EXPECT_STREQ(name.c_str(), c.name) << c.type;
        // A refused case ends here, as there is no page to read.
        if (c.name[0] == '\0')
            continue;
        const std::string page = history_page(c.name);
        // Stops the whole test, since the checks below would all fail on an empty page and hide
        // the one cause.
        ASSERT_FALSE(page.empty()) << c.name;
        expect_strict(page, c.name);
        EXPECT_NE(page.find(std::string("<title>") + get_history_report_title(c.type) + "</title>"),
                  std::string::npos)
            << c.name;
        EXPECT_NE(page.find("Generated on "), std::string::npos) << "the foot of " << c.name;
        // A kind without its generator yet says so under its real name.
        const bool stand_in = page.find("class=\"stand-in\" title=\"" + std::to_string(c.type) + "\"") !=
                              std::string::npos;
        EXPECT_EQ(stand_in, !has_history_report_generator(c.type)) << c.name;
    }
    RECORDING_HOOKS hooks;
    // The nearest numbers outside 52 to 86, one on each side. The recorded errors are cleared on
    // each pass, so the count of one belongs to this type alone.
    for (int32_t type : {51, 87})
    {
        hooks.errors.clear();
        EXPECT_STREQ(make_history_report(type, league_args()).c_str(), "") << type;
        ASSERT_EQ(hooks.errors.size(), 1u);
        EXPECT_EQ(hooks.errors[0], "make_history_report - unknown report_type");
    }
    for (int32_t type : {52, 53, 71, 75, 76})
        EXPECT_TRUE(has_history_report_generator(type)) << type;
}

// An unwritable page must come back as an empty name, so that a caller does not link to a page
// that is not there, and it must not count in the tally either.
TEST_F(HistoryReportTest, APageThatCannotBeCreatedIsNotNamed)
{
    reset_history_report_tallies();
    // A directory that bears the page's name makes it impossible to create the file. The entry
    // inside keeps the directory from being empty, so a plain remove cannot clear the way.
    std::filesystem::create_directories(folder_path(OPEN_GAME_FOLDER_HTML_HISTORY) + "/league_1_index.html/x");
    EXPECT_STREQ(make_history_report(HISTORY_LEAGUE_INDEX, league_args()).c_str(), "");
    EXPECT_EQ(get_history_report_tally(HISTORY_LEAGUE_INDEX).pages, 0) << "nothing written, nothing counted";
}

// Each written page counts for its type, with the time it took; a reset starts again.
TEST_F(HistoryReportTest, PagesAreTalliedByType)
{
    // The tallies are not part of the world that is built for each test, so pages written by
    // earlier tests in the same process would be counted without this reset.
    reset_history_report_tallies();
    make_history_report(HISTORY_LEAGUE_INDEX, league_args());
    make_history_report(HISTORY_LEAGUE_INDEX, league_args());
    make_history_report(HISTORY_INDEX, HISTORY_REPORT_ARGS());
    EXPECT_EQ(get_history_report_tally(HISTORY_LEAGUE_INDEX).pages, 2);
    EXPECT_GT(get_history_report_tally(HISTORY_LEAGUE_INDEX).seconds, 0.0);
    EXPECT_EQ(get_history_report_tally(HISTORY_INDEX).pages, 1);
    EXPECT_EQ(get_history_report_tally(HISTORY_TEAM_YEAR).pages, 0);
    // Types outside 52 to 86 can be asked for and read as zero, on both sides of the range.
    EXPECT_EQ(get_history_report_tally(51).pages, 0);
    EXPECT_EQ(get_history_report_tally(87).pages, 0);
    reset_history_report_tallies();
    EXPECT_EQ(get_history_report_tally(HISTORY_LEAGUE_INDEX).pages, 0);
    EXPECT_EQ(get_history_report_tally(HISTORY_LEAGUE_INDEX).seconds, 0.0);
}

// The wide header names the given league, else the team's, else the one shown.
TEST_F(HistoryReportTest, TheHeaderTakesTheLeagueTheTeamOrTheShownOne)
{
    database_persistence_hooks().set_current_league_id(database, 1);
    // A given league wins over the team: 5 comes back as it is, although the team named beside it
    // plays in league 1.
    EXPECT_EQ(get_history_header_league_id(5, 2), 5);
    EXPECT_EQ(get_history_header_league_id(-1, teams[1]->team_id), 1);
    // A team whose league is 0 belongs to none, and the answer falls through to the current league
    // set at the top of the test.
    teams[1]->league_id = 0;
    EXPECT_EQ(get_history_header_league_id(-1, teams[1]->team_id), 1) << "no league: the one shown";
    // The index is asked for with neither league nor team, so its header takes the last choice too
    // and links the home page of the shown league.
    make_history_report(HISTORY_INDEX, HISTORY_REPORT_ARGS());
    EXPECT_NE(history_page("index.html").find("../leagues/league_1_home.html\">FXL Home"), std::string::npos);
}

// With caching off, a template edited between two pages must take effect on the second one without
// a restart.
TEST_F(HistoryReportTest, TemplatesAreReadAgainWhenTheyAreNotKept)
{
    text_settings.cache_templates = false;
    make_history_report(HISTORY_LEAGUE_INDEX, league_args());
    EXPECT_EQ(g_template_cache.count, 0);
    // The template is put into the custom folder after the first page has used the standard one. A
    // template kept from that first page would still give the old heading.
    kwel_test::write_file(paths.custom + "/templates/history_title_line.tpl", "<h1 class=\"edited\">[%TITLE]</h1>");
    make_history_report(HISTORY_LEAGUE_INDEX, league_args());
    EXPECT_NE(history_page("league_1_index.html").find("<h1 class=\"edited\">"), std::string::npos);
}

TEST_F(HistoryReportTest, TheSubLeagueMenuOfAYearPage)
{
    // A number other than 0 or 1 keeps the parts of a link apart. In sl_stats_7_0_1990 the 7 can
    // only be the league, whereas with league 1 and sub-league 1 two swapped numbers would look
    // the same.
    league->league_id = 7;
    // Without an abbreviation of its own the sub-league is shown as FXL, the league's. The menu
    // also stores that text in the sub-league, so writing it changes the world and does not just
    // read it.
    SUB_LEAGUE* west = add_west("");
    const std::string menu = block([&](DATA_FILE* f) { add_sl_page_sub_menu(f, league, nullptr, 1, 1990, 1); });
    EXPECT_NE(menu.find("<a href=\"../history/sl_stats_7_0_1990.html\">EL</a>"), std::string::npos) << menu;
    EXPECT_NE(menu.find("| <b>FXL</b></td>"), std::string::npos) << "the current sub-league as text, with the league's abbreviation";
    EXPECT_STREQ(league->get_sub_league(1)->abbr.c_str(), "FXL") << "and kept";
    // The page shown is kind 1 of sub-league 1, so both ways to its own address are plain text:
    // the sub-league's name and the entry of the kind. The other kinds still link sub-league 1, as
    // the Batting Register does.
    EXPECT_EQ(menu.find("sl_stats_7_1_1990"), std::string::npos);
    EXPECT_NE(menu.find("<a href=\"../history/sl_batters_7_1_1990.html\">Batting Register</a>"), std::string::npos);
    EXPECT_NE(menu.find("<a href=\"../history/league_7_transactions_0_1990.html\">"), std::string::npos);
    EXPECT_NE(menu.find("<a href=\"../history/league_7_injuries_1990.html\">Injury Log</a>"), std::string::npos);
    EXPECT_NE(menu.find("Stats &amp; Leaders"), std::string::npos);
    EXPECT_EQ(menu.find(">Stats &amp; Leaders</a>"), std::string::npos) << "the page's own kind unlinked";
    // Takes the second sub-league out of the list and then frees it, in that order, so the league
    // never holds a pointer to a deleted object while the next menu is written.
    league->sub_leagues.remove_at(1);
    delete west;
    const std::string one = block([&](DATA_FILE* f) { add_sl_page_sub_menu(f, league, nullptr, 0, 1990, 2); });
    EXPECT_EQ(one.find("sl_batters_7_1"), std::string::npos);
}

// Leaderboard names carry the league, then the sub-league, then the group. In the expected links
// group 0 is the regular season, group 1 the team form, and 2 and 4 the positions C and 2B.
TEST_F(HistoryReportTest, TheLeaderboardMenu)
{
    league->league_id = 7;
    SUB_LEAGUE* west = add_west("WL");
    const std::string menu = block([&](DATA_FILE* f) { add_leaderboard_sub_menu(f, league, nullptr, 1, 4); });
    EXPECT_NE(menu.find("league_7_0_1_leaderboards.html\">EL</a> | <a href=\"../history/league_7_1_1_leaderboards.html\">WL"),
              std::string::npos)
        << menu;
    EXPECT_NE(menu.find("league_7_1_0_leaderboards.html\">Regular Season</a>"), std::string::npos);
    // The positions of the other sub-league are linked as well, so C appears here for sub-league 0
    // although the page belongs to sub-league 1.
    EXPECT_NE(menu.find("league_7_0_2_leaderboards.html\">C</a>"), std::string::npos);
    EXPECT_NE(menu.find("| <b>2B</b> |"), std::string::npos) << "the page's own group as text";
    // Groups 10 and 11, and sub-league 2 where only 0 and 1 exist, get no menu at all. The
    // comparison is with an empty string, so not even an empty table may be left behind.
    for (auto [sub_league, group] : {std::pair{0, 10}, {0, 11}, {2, 1}})
        EXPECT_EQ(block([&](DATA_FILE* f) { add_leaderboard_sub_menu(f, league, nullptr, sub_league, group); }), "")
            << group;
    league->sub_leagues.remove_at(1);
    delete west;
    // With a single sub-league, the team form of that sub-league is the page itself: its name
    // stands as bold text, and the separator that would lead to a second name is dropped.
    const std::string one = block([&](DATA_FILE* f) { add_leaderboard_sub_menu(f, league, nullptr, 0, 1); });
    EXPECT_NE(one.find("Team Leaderboards: <b>EL</b></td>"), std::string::npos) << "no delimiter with one sub-league: " << one;
}

// Statistics are numbered in blocks by the hundred, and the cases try numbers next to the ends of
// the blocks, such as 100, 120, 224 and 314, which must give empty texts and not a neighbour's
// name. Abbreviations are not unique: H is both 109 and 211, and IP is both 210 and 309. They are
// for display and cannot serve as a key back to the number.
TEST(HistoryCatalogue, NamesAbbreviationsAndTheirGaps)
{
    struct CASE
    {
        int32_t id;
        const char* name;
        const char* abbr;
    } cases[] = {
        {100, "", ""},  {101, "Batting Average", "AVG"}, {109, "Hits", "H"}, {119, "Strikeouts", "SO"},
        {120, "", ""},  {211, "Hits Allowed", "H"},      {213, "Strikeouts", "K"}, {215, "Bases on Balls / 9 IP", "B9"},
        {210, "Innings Pitched", "IP"}, {224, "", ""}, {309, "Innings Played", "IP"}, {313, "Runners Thrown Out PCT", "RTOPCT"},
        {314, "", ""},  {405, "ATT", "ATT"}, {406, "", ""}, {511, "K", "K"}, {512, "", ""}, {608, "BB9", "BB9"},
        {611, "WHIP", "WHIP"}, {612, "", ""}, {-1, "", ""},
    };
    for (const CASE& c : cases)
    {
        EXPECT_STREQ(get_history_stat_name(c.id).c_str(), c.name) << c.id;
        EXPECT_STREQ(get_history_stat_abbr(c.id).c_str(), c.abbr) << c.id;
    }
}

TEST(HistoryCatalogue, AccomplishmentTitles)
{
    // Created before the first call, since the test also has to see that the good numbers and 0
    // record no error.
    RECORDING_HOOKS hooks;
    EXPECT_STREQ(get_accomplishments_title(1).c_str(), "Home Runs");
    EXPECT_STREQ(get_accomplishments_short_title(7).c_str(), "150+ RBI Seasons");
    EXPECT_STREQ(get_accomplishments_short_title(11).c_str(), "Hitting Streaks");
    EXPECT_STREQ(get_accomplishments_title(0).c_str(), "");
    EXPECT_TRUE(hooks.errors.empty()) << "0 is quiet";
    EXPECT_STREQ(get_accomplishments_title(12).c_str(), "");
    EXPECT_STREQ(get_accomplishments_short_title(12).c_str(), "");
    // Type 12 was asked for twice, once for each kind of title, and each call records its own
    // error. The first entry is from the long title because that call came first.
    ASSERT_EQ(hooks.errors.size(), 2u);
    EXPECT_EQ(hooks.errors[0], "get_accomplishments_title - unknown accomplishment_type");
}

TEST_F(HistoryReportTest, HonoursOfATeamsPlayersUpToTheYear)
{
    PLAYER* player = hitters[0][0];
    // This batting line of 2011 is what ties him to the Away club. Awards count for a club and
    // year only through a player with a line there in that year, so without it the awards below
    // would count for nobody.
    give_batting(player, 10, 30, 9, 1);
    auto award = [&](uint8_t kind, int16_t year, int32_t league_id) {
        auto* a = new PLAYER_AWARD();
        a->award_id = kind;
        a->year = year;
        a->league_id = league_id;
        player->awards.add(a);
    };
    // Awards from before his line with the club still count, as the tally takes his honours up to
    // the given year. These four are the 4 in the expected counts; the one of 2012 and the one
    // from league 2 that follow must not raise it.
    for (int16_t year : {2007, 2008, 2009, 2011})
        award(9, year, 1);
    award(9, 2012, 1); // later
    award(9, 2011, 2); // another league
    award(5, 2010, 1);
    award(4, 2009, 1);
    award(6, 2008, 1);
    award(7, 2011, 1);
    award(0, 2011, 1); // a player of the week: not an honour of the tally
    // The same inside a report run, where the club's players are found once.
    for (const bool in_run : {false, true})
    {
        SCOPED_TRACE(in_run);
        // The run lasts as long as this object, so it ends with each pass of the loop. The pass
        // without a run comes first and looks the players up directly; both must give the same six
        // numbers.
        std::optional<HISTORY_CACHE_RUN> run;
        if (in_run)
            run.emplace();
        int32_t n[6];
        count_team_year_honours(2011, teams[0]->team_id, &n[0], &n[1], &n[2], &n[3], &n[4], &n[5]);
        EXPECT_EQ(std::vector<int32_t>(n, n + 6), (std::vector<int32_t>{1, 4, 1, 1, 1, 1}));
        // The array still holds 1, 4, 1, 1, 1, 1 from the call before. Six zeros therefore also
        // show that all outputs are written when nothing is found, which callers need as they pass
        // plain variables.
        count_team_year_honours(2010, teams[0]->team_id, &n[0], &n[1], &n[2], &n[3], &n[4], &n[5]);
        EXPECT_EQ(std::vector<int32_t>(n, n + 6), (std::vector<int32_t>(6, 0))) << "no line of 2010";
        count_team_year_honours(2011, teams[1]->team_id, &n[0], &n[1], &n[2], &n[3], &n[4], &n[5]);
        EXPECT_EQ(std::vector<int32_t>(n, n + 6), (std::vector<int32_t>(6, 0))) << "he did not play for Home";
        count_team_year_honours(2011, 999, &n[0], &n[1], &n[2], &n[3], &n[4], &n[5]);
        EXPECT_EQ(std::vector<int32_t>(n, n + 6), (std::vector<int32_t>(6, 0)));
    }
}

// The history index: every league, its parent on its line only.
TEST_F(HistoryReportTest, TheIndexOfLeaguesWithTheirParents)
{
    // A league without archived seasons: its span begins and ends with the running year, shown as
    // 2011-2011, where the fixture league spans 2009-2011 from its first archived season. The
    // ampersand in the name has to come out as an entity.
    auto* minor = new LEAGUE();
    minor->league_id = 2;
    minor->name = "Farm & Co";
    minor->league_level = 2;
    minor->season_year = 2011;
    minor->parent_league_id = 1;
    database->world->leagues.add(minor);
    make_history_report(HISTORY_INDEX, HISTORY_REPORT_ARGS());
    const std::string page = history_page("index.html");
    expect_strict(page, "index.html");
    EXPECT_NE(page.find("<tr class=\"g\"><td class=\"l\"><a href=\"league_1_index.html\">Fixture League</a></td>"
                        "<td class=\"l\">ML</td><td class=\"l\">2009-2011</td><td class=\"l\"></td></tr>"),
              std::string::npos)
        << page;
    EXPECT_NE(page.find("<tr class=\"\"><td class=\"l\"><a href=\"league_2_index.html\">Farm &amp; Co</a></td>"
                        "<td class=\"l\">AAA</td><td class=\"l\">2011-2011</td><td class=\"l\">Fixture League</td></tr>"),
              std::string::npos);
    // The index stands above the leagues and belongs to none of them, so it has no page menu.
    EXPECT_EQ(page.find("history_page_menu"), std::string::npos);
}

// A season kept from before a sub-league played (its entry without clubs, as a historical
// league keeps 1871 to 1875 and the American League before 1901) shows its year with no
// figures, where it showed .000 and 0.00; the seasons it played keep theirs.
TEST_F(HistoryReportTest, ASeasonWithoutClubsShowsNoFigures)
{
    // 2010 kept without its clubs.
    LEAGUE_HISTORY* empty = nullptr;
    // The season is looked up by its year, so the test does not depend on the order in which the
    // archive is kept.
    for (int32_t i = 0; i < league->history.count; ++i)
        if (auto* season = static_cast<LEAGUE_HISTORY*>(league->history.items[i]); season->year == 2010)
            empty = season;
    ASSERT_NE(empty, nullptr);
    empty->batting_totals[0] = BATTING_STATS();
    empty->pitching_totals[0] = PITCHING_STATS();
    // Emptying the divisions is what takes the clubs out of the archived entry; the totals alone
    // do not mark a season as not played. The running season has zero totals too, but it has clubs
    // and still prints .000 and 0.00, which the count of one at the end checks.
    static_cast<SUB_LEAGUE*>(empty->sub_leagues.items[0])->free_divisions();
    make_history_report(HISTORY_LEAGUE_INDEX, league_args());
    const std::string page = history_page("league_1_index.html");
    expect_strict(page, "league_1_index.html");
    // The year stays, while the link to the sub-league's statistics, both figures and the champion
    // are left blank. The cells themselves must remain, or the columns would shift in this row.
    EXPECT_NE(page.find("<td>2010</td><td class=\"l\"></td><td></td><td></td><td class=\"l\"></td></tr>"),
              std::string::npos)
        << page;
    EXPECT_NE(page.find("<td>2009</td><td class=\"l\"><a href=\"sl_stats_1_0_2009.html\">EL</a></td><td>.265</td>"),
              std::string::npos);
    EXPECT_EQ(count_of(page, "<td>.000</td><td>0.00</td>"), 1) << "only the running season, which has no totals yet";
}

// One line a year, 2009 to the running 2011: the archived totals, the champion bold
// when he also won the league, the running season with no champion.
TEST_F(HistoryReportTest, TheLeagueIndexYearByYear)
{
    make_history_report(HISTORY_LEAGUE_INDEX, league_args());
    const std::string page = history_page("league_1_index.html");
    expect_strict(page, "league_1_index.html");
    // Shading alternates from the first row on, so of the three years the first and third have it.
    EXPECT_EQ(count_of(page, "<tr class=\"g\"><td>"), 2) << "2009 and 2011 shaded";
    EXPECT_NE(page.find("<td>2009</td><td class=\"l\"><a href=\"sl_stats_1_0_2009.html\">EL</a></td><td>.265</td>"
                        "<td>4.14</td><td class=\"l\"><a class=\"bold\" href=\"team_year_2_2009.html\">Home Home</a>"),
              std::string::npos)
        << page;
    EXPECT_NE(page.find("<td>2010</td><td class=\"l\"><a href=\"sl_stats_1_0_2010.html\">EL</a></td><td>.250</td>"
                        "<td>3.60</td><td class=\"l\"><a class=\"bold\" href=\"team_year_1_2010.html\">Away Away</a>"),
              std::string::npos);
    EXPECT_NE(page.find("<td>2011</td>"), std::string::npos);
    EXPECT_NE(page.find("<td>.000</td><td>0.00</td><td class=\"l\"> </td></tr>"), std::string::npos)
        << "the running season: no champion, no link";
    // The running season has no champion yet, and a missing club must not turn into a link to team
    // 0.
    EXPECT_EQ(page.find("team_year_0_"), std::string::npos);
    EXPECT_NE(page.find("<p class=\"hint\">Bold indicates World Championship Champion</p>"), std::string::npos);
    EXPECT_NE(page.find("team_1_index.html\">AWY</a>"), std::string::npos) << "the team menu, every team linked";
    EXPECT_NE(page.find("league_1_players_by_letter_a.html"), std::string::npos) << "the letter menu";
    // The hint takes the name of the last round. Rounds count from 1 and names from 0, so with
    // max_round 2 the name is at index 1. The angle brackets in it must be written as character
    // references.
    league->playoffs.max_round = 2;
    league->playoffs.round_names[1] = "Grand <Final>";
    make_history_report(HISTORY_LEAGUE_INDEX, league_args());
    const std::string named = history_page("league_1_index.html");
    EXPECT_NE(named.find("Bold indicates Grand &#060;Final&#062; Champion"), std::string::npos)
        << named.substr(named.find("hint"));
}

// Seasons that had one sub-league leave the second columns empty; the running one
// fills them.
TEST_F(HistoryReportTest, TheLeagueIndexWithASecondSubLeague)
{
    // Added to the running league after 2009 and 2010 were archived, so only the row of 2011 can
    // link to it.
    add_west("WL");
    make_history_report(HISTORY_LEAGUE_INDEX, league_args());
    const std::string page = history_page("league_1_index.html");
    EXPECT_EQ(page.find("sl_stats_1_1_2010.html"), std::string::npos);
    EXPECT_NE(page.find("<a href=\"sl_stats_1_1_2011.html\">WL</a>"), std::string::npos) << page;
}

TEST_F(HistoryReportTest, TheDivisionPage)
{
    HISTORY_REPORT_ARGS a = league_args();
    a.sub_league = 0, a.division = 0, a.year = 2010;
    make_history_report(HISTORY_SUB_LEAGUE_DIVISION, a);
    const std::string page = history_page("sl_division_1_0_0_2010.html");
    EXPECT_NE(page.find("<h1>2010 East</h1><h2>Division History</h2>"), std::string::npos) << page;
    // The world has just sub-league 0. A number past the end still gives a page under its name,
    // without heading or table, whereas a negative number that a name needs is refused before
    // anything is written.
    a.sub_league = 1;
    make_history_report(HISTORY_SUB_LEAGUE_DIVISION, a);
    EXPECT_EQ(history_page("sl_division_1_1_0_2010.html").find("<h1>"), std::string::npos)
        << "past the last sub-league: the frame alone";
}

// Franchise records: two archived seasons and the running one for Away; a club that no
// longer plays stands under the earlier franchises.
TEST_F(HistoryReportTest, TheFranchisesOfTheLeague)
{
    // A club marked as deleted keeps its league and its archived season. The page still lists it,
    // under the second heading and with "(Inactive)" after the name.
    TEAM* old = new TEAM("Old Town", "OLD", "Ghosts");
    database->add_team(old, false);
    old->league_id = 1;
    old->deleted = 1;
    add_team_season(old, 2009, 50, 50, false, false, 10);
    TEAM* stars = new TEAM("Stars", "STA", "All");
    database->add_team(stars, false);
    stars->league_id = 1;
    // The mark alone must keep this team off the page, as it is in league 1 and is not deleted.
    stars->allstar_team = 1;
    make_history_report(HISTORY_ALL_TEAMS_INDEX, league_args());
    const std::string page = history_page("league_1_all_teams_index.html");
    expect_strict(page, "league_1_all_teams_index.html");
    // Away's record adds the running season to the archived ones: 60 + 70 + 6 = 136 wins and 40 +
    // 30 + 4 = 74 losses, and 136 of 210 games is .648. Home has the same numbers turned round,
    // 74-136 and .352.
    EXPECT_NE(page.find("Away Away</a><br><span class=\"date\"></span></td><td>2009-2011</td><td>136-74</td>"
                        "<td>.648</td><td>2</td><td>1</td>"),
              std::string::npos)
        << page;
    EXPECT_NE(page.find("Home Home</a><br><span class=\"date\"></span></td><td>2009-2011</td><td>74-136</td>"
                        "<td>.352</td><td>1</td><td>1</td>"),
              std::string::npos);
    const size_t earlier = page.find("Earlier Franchises");
    ASSERT_NE(earlier, std::string::npos);
    EXPECT_GT(page.find("Old Town Ghosts (Inactive)</a><br><span class=\"date\"></span></td><td>2009-2009</td>"
                        "<td>50-50</td><td>.500</td><td>0</td><td>0</td>"),
              earlier);
    EXPECT_EQ(page.find("Stars"), std::string::npos) << "no all-star team";
}

TEST_F(HistoryReportTest, ATeamsYearByYearIndex)
{
    // Attendance of the running season comes from the club's finances and not from the archive. It
    // must appear both in the row of 2011 and in the total.
    teams[0]->finances.attendance = 300;
    HISTORY_REPORT_ARGS a;
    a.team_id = teams[0]->team_id;
    make_history_report(HISTORY_TEAM_INDEX, a);
    const std::string page = history_page("team_1_index.html");
    expect_strict(page, "team_1_index.html");
    EXPECT_NE(page.find("team_year_1_2009.html\">2009</a></td><td>60</td><td>40</td><td>.600</td><td>1st</td>"
                        "<td>-</td>"),
              std::string::npos)
        << page;
    EXPECT_NE(page.find("<td>X</td><td>X</td><td>2,500</td>"), std::string::npos) << "2010: playoffs and the title";
    EXPECT_NE(page.find("team_year_1_2011.html\">2011</a></td><td>6</td><td>4</td><td>.600</td><td>1st</td>"),
              std::string::npos);
    EXPECT_NE(page.find("<td> </td><td> </td><td>300</td>"), std::string::npos) << "the running season's attendance";
    EXPECT_NE(page.find("<td class=\"l\">Total</td><td>136</td><td>74</td><td>.648</td>"), std::string::npos);
    // Attendance adds up to 4,300: 300 from the running season, 2,500 from 2010 and the remaining
    // 1,500 from 2009. The last cell holds a non-breaking space, since the totals row has nothing
    // to show there.
    EXPECT_NE(page.find("<td>2</td><td>1</td><td>4,300</td><td>&nbsp;</td>"), std::string::npos);
    EXPECT_NE(page.find("<b>AWY</b>"), std::string::npos) << "its own entry of the team menu unlinked";
    EXPECT_NE(page.find("team_1_draft_history.html\">Draft History</a>"), std::string::npos);
    EXPECT_EQ(page.find("injury_log"), std::string::npos) << "no logs on the index";
}

// 20 teams: one line; 21: 10, 10 and 1; 30: two of 15; 41: 13, 13, 13 and 2.
TEST_F(HistoryReportTest, TheTeamMenuInLinesOfAtMostTwenty)
{
    // The world starts with two clubs. Clubs are only ever added, so the cases below must stay in
    // ascending order.
    int32_t made = 2;
    auto grow_to = [&](int32_t n) {
        for (; made < n; ++made)
        {
            TEAM* team = new TEAM(("T" + std::to_string(100 + made)).c_str(), "TT", "X");
            database->add_team(team, false);
            team->league_id = 1;
            division->add_team_id(team->team_id);
        }
    };
    // The expected lengths follow from dividing by 20 and rounding up to get the lines needed,
    // then dividing the clubs by that with the rest cut off; what is left over goes on one more
    // line. For 41 clubs that is 3 lines, 41 / 3 = 13 on each, and 41 - 39 = 2 on a fourth. For 21
    // it is 2 lines of 10 and one club over.
    const std::pair<int32_t, std::vector<int32_t>> cases[] = {
        {20, {20}}, {21, {10, 10, 1}}, {30, {15, 15}}, {41, {13, 13, 13, 2}}};
    for (const auto& [n, lines] : cases)
    {
        grow_to(n);
        const std::string menu = block([&](DATA_FILE* f) { add_team_menu(f, league, nullptr, 1, 0); });
        std::vector<int32_t> got;
        // Each line of the menu is one plain cell, and its length is the number of links inside.
        // No club is given as the page's own here, so none of them is unlinked and missing from
        // the count.
        for (size_t at = menu.find("<td>"); at != std::string::npos; at = menu.find("<td>", at + 1))
            got.push_back(count_of(menu.substr(at, menu.find("</td>", at) - at), "<a href"));
        EXPECT_EQ(got, lines) << n;
    }
    const std::string year = block([&](DATA_FILE* f) { add_team_menu(f, league, teams[0], 0, 2010); });
    EXPECT_NE(year.find("team_year_2_2010.html"), std::string::npos) << "a season's menu links that season";
}

// Hostile names stay text on every page of the section.
TEST_F(HistoryReportTest, HostileNamesStayText)
{
    give_hostile_names();
    // The archived season has its own copy of the club's name, which is printed beside the current
    // one, so it has to be made hostile separately.
    static_cast<TEAM_HISTORY*>(teams[0]->team_histories.items[0])->name = "<i>Old</i> & \"x\"";
    league->playoffs.max_round = 1;
    league->playoffs.round_names[0] = "<script>x</script>";
    // The abbreviation is link text in the menus and the full name goes into headings, so both get
    // markup.
    auto* west = add_west("<b>W</b>");
    west->name = "'West' <u>";
    HISTORY_REPORT_ARGS team;
    team.team_id = teams[0]->team_id;
    HISTORY_REPORT_ARGS division = league_args();
    division.sub_league = 1, division.division = 0, division.year = 2011;
    const std::pair<int32_t, HISTORY_REPORT_ARGS> pages[] = {
        {HISTORY_INDEX, HISTORY_REPORT_ARGS()}, {HISTORY_LEAGUE_INDEX, league_args()},
        {HISTORY_ALL_TEAMS_INDEX, league_args()}, {HISTORY_TEAM_INDEX, team}, {HISTORY_SUB_LEAGUE_DIVISION, division}};
    for (const auto& [type, args] : pages)
    {
        const KWEL_STRING name = make_history_report(type, args);
        ASSERT_GT(name.length(), 0) << type;
        const std::string page = history_page(name.c_str());
        expect_clean_page(page);
        // Pages use bold markup of their own, for example around the current club in the team
        // menu. The check therefore looks for the whole hostile text and not just for the tag.
        EXPECT_EQ(page.find("<b>W</b>"), std::string::npos) << name.c_str();
        EXPECT_EQ(page.find("<i>Old"), std::string::npos) << name.c_str();
        EXPECT_EQ(page.find("<script>x"), std::string::npos) << name.c_str();
    }
}
} // namespace history_report_test

namespace history_report_test
{
// The league's history page links the section once it is on the site, and says when
// it will be otherwise.
TEST_F(HistoryReportTest, TheLeagueHistoryPageLinksTheSectionOnlyWhenItIsThere)
{
    // The section is not written yet at this point. What decides is whether the league's index
    // page is in the history folder, so the page is made once before and once after that index
    // exists, with nothing else changed between the two.
    make_league_history_page(1);
    std::string page = league_page("league_1_history.html");
    EXPECT_NE(page.find("is written here once the league has finished a season."), std::string::npos);
    EXPECT_EQ(page.find("../history/"), std::string::npos);
    make_history_report(HISTORY_LEAGUE_INDEX, league_args());
    make_league_history_page(1);
    page = league_page("league_1_history.html");
    expect_clean_page(page);
    EXPECT_NE(page.find("<a href=\"../history/league_1_index.html\">Fixture League History Index</a>"),
              std::string::npos)
        << page;
    EXPECT_EQ(page.find("once the league has finished"), std::string::npos);
}
} // namespace history_report_test

namespace history_report_test
{
// The "E" line of the Player Index: the five best careers by rounded VORP, ties by the
// later last year, then the higher talent; accented and plain initials file together.
TEST_F(HistoryReportTest, ThePlayerIndexAndTheLetterPages)
{
    // The accented initials are single bytes, one capital and one small. The values are chosen so
    // that VORP decides before talent: Cal leads with 10.0 and the lowest talent, and Dan drops
    // out with -2.0 and the highest. Ann's 3.6 and Bea's 4.4 both round to 4, their last years are
    // equal, and Bea's talent of 60 beats 50.
    struct WHO
    {
        PLAYER* player;
        const char* first;
        const char* last;
        double vorp;
        int16_t talent;
    } who[] = {
        {hitters[0][0], "Ann", "\xC9mile", 3.6, 50}, {hitters[0][1], "Bea", "\xE9mile", 4.4, 60},
        {hitters[0][2], "Cal", "Eaton", 10.0, 10},  {hitters[0][3], "Dan", "Evans", -2.0, 90},
        {hitters[0][4], "Eve", "Ezra", 1.0, 30},    {hitters[0][5], "Fay", "Eli", 0.5, 40},
    };
    for (const WHO& w : who)
    {
        w.player->set_first_name(w.first, database);
        w.player->set_last_name(w.last, database);
        w.player->values.talent_value = w.talent;
        give_batting(w.player, 10, 30, 9, 1)->vorp = w.vorp;
    }
    hitters[0][2]->hall_of_fame = 1;
    // A pitcher whose name fits the letter but who has no pitching line at all. He is there to be
    // left out of the pitching register.
    PLAYER* idle = pitchers[0][0];
    idle->set_first_name("Gus", database);
    idle->set_last_name("Eck", database);
    PLAYER* arm = pitchers[0][1];
    arm->set_first_name("Hal", database);
    arm->set_last_name("Eaves", database);
    give_pitching(arm, 5, 20, 7);
    make_history_report(HISTORY_ALL_PLAYERS_INDEX, league_args());
    const std::string index = history_page("league_1_all_players_index.html");
    const size_t line = index.find("league_1_players_by_letter_e.html\">E</a>");
    ASSERT_NE(line, std::string::npos) << index;
    // Cut down to the single row of the letter, so that a name elsewhere on the page can neither
    // pass nor fail the checks that follow.
    const std::string e = index.substr(line, index.find("</tr>", line) - line);
    std::vector<size_t> at;
    // Fay and Eve both round to 1: Fay's talent is the higher.
    for (const char* name : {">Cal Eaton<", ">Bea ", ">Ann ", ">Fay Eli<", ">Eve Ezra<"})
    {
        at.push_back(e.find(name));
        EXPECT_NE(at.back(), std::string::npos) << name << " in " << e;
    }
    // The positions were collected in the expected order, so ascending positions mean the row
    // lists the five players in that order.
    EXPECT_TRUE(std::is_sorted(at.begin(), at.end())) << e;
    EXPECT_EQ(e.find("Evans"), std::string::npos) << "the sixth is left out";

    HISTORY_REPORT_ARGS a = league_args();
    a.letter = "e";
    make_history_report(HISTORY_PLAYERS_BY_LETTER, a);
    const std::string players = history_page("league_1_players_by_letter_e.html");
    EXPECT_NE(players.find("<h2>&#039;E&#039; Player Index</h2>"), std::string::npos);
    EXPECT_NE(players.find("<td class=\"l b\"><a href=\"../players/player_" + std::to_string(hitters[0][2]->id)),
              std::string::npos)
        << "the Hall of Famer in bold";
    EXPECT_NE(players.find("Ann "), std::string::npos) << "both initials under E";
    EXPECT_NE(players.find("Bea "), std::string::npos);
    EXPECT_NE(players.find("Bold indicates a Hall of Famer."), std::string::npos);
    make_history_report(HISTORY_PLAYERS_PITCHING_REG_BY_LETTER, a);
    const std::string pitching = history_page("league_1_players_pitching_reg_by_letter_e.html");
    EXPECT_NE(pitching.find(">Hal Eaves</a>"), std::string::npos);
    EXPECT_NE(pitching.find("1 Players"), std::string::npos) << "the pitcher without games is left out";
    make_history_report(HISTORY_PLAYERS_BATTING_REG_BY_LETTER, a);
    // The six batters of the table above; Hal Eaves has only a pitching line and is counted in the
    // other register alone.
    EXPECT_NE(history_page("league_1_players_batting_reg_by_letter_e.html").find("6 Players"), std::string::npos);
}
} // namespace history_report_test

namespace history_report_test
{
// Ranks follow the written values: .3000, .3000, .2990 rank 1, 1, 3; an active player
// is marked "#", a Hall of Famer "*" as well; innings show as innings and outs.
TEST_F(HistoryReportTest, TheLeaderboardsOfASeasonAndOfCareers)
{
    // The averages are 3 / 10 = .3000, 6 / 20 = .3000 and 299 / 1000 = .2990. Equal averages from
    // different at bats must share a rank, and the third player is close enough that a value cut
    // to fewer digits would hardly set him apart.
    const struct
    {
        PLAYER* player;
        int16_t at_bats, hits;
    } lines[] = {{hitters[0][0], 10, 3}, {hitters[0][1], 20, 6}, {hitters[0][2], 1000, 299}};
    for (const auto& l : lines)
        give_batting(l.player, 10, l.at_bats, l.hits, 0);
    hitters[0][1]->hall_of_fame = 1;
    auto* innings = give_pitching(pitchers[0][0], 30, 245, 80);
    // Outs beyond the full innings are kept in a field of their own: 245 innings and 2 outs are
    // printed as 245.2, which is not a decimal fraction.
    innings->ipf = 2;
    auto board = [&](int32_t stat, bool season) {
        return block([&](DATA_FILE* f) { EXPECT_TRUE(make_history_league_leaderboard(f, 1, 0, stat, season)); });
    };
    const std::string page = board(101, true);
    // The board is only a fragment, so it is wrapped in a minimal document before the strict
    // check, which is meant for whole pages.
    expect_strict("<!DOCTYPE html><html><head><title>t</title></head><body>" + page + "</body></html>", "season 101");
    EXPECT_NE(page.find("<h1> Single Season</h1><h2>Batting Average Leaderboard</h2>"), std::string::npos) << page;
    EXPECT_NE(page.find("href=\"league_1_leaderboard_career_0_101.html\">Career Leaderboard"), std::string::npos);
    std::vector<std::string> ranks;
    for (size_t at = page.find("<tr class=\""); at != std::string::npos; at = page.find("<tr class=\"", at + 1))
    {
        // The rank is the first cell without attributes in a row. A row that has none, such as a
        // heading, would make the search run on into the next row, which is why the hit has to lie
        // before the end of this one.
        const size_t td = page.find("<td>", at);
        if (td != std::string::npos && td < page.find("</tr>", at))
            ranks.push_back(page.substr(td + 4, page.find("</td>", td) - td - 4));
    }
    EXPECT_EQ(ranks, (std::vector<std::string>{"1", "1", "3"})) << page;
    EXPECT_NE(page.find("*#</a></td><td>.3000</td><td>2011</td>"), std::string::npos) << "the Hall of Famer";
    EXPECT_NE(page.find("<td>.2990</td>"), std::string::npos);

    EXPECT_NE(board(210, true).find("<td>245.2</td>"), std::string::npos);
    const std::string career = board(210, false);
    EXPECT_NE(career.find("<td>245.2</td><td>2011-2011</td>"), std::string::npos) << career;
    EXPECT_NE(career.find("league_1_leaderboard_season_0_210.html\">Season Leaderboard"), std::string::npos);

    // A team statistic ranks no players: an empty table, no box.
    RECORDING_HOOKS hooks;
    EXPECT_EQ(board(501, true).find("../players/player_"), std::string::npos);
    EXPECT_TRUE(hooks.errors.empty());
    // A fielding statistic of the whole league has no single seasons.
    EXPECT_EQ(board(301, true).find("../players/player_"), std::string::npos);
    // Without an open file nothing can be written, and the refusal is reported as false.
    EXPECT_FALSE(make_history_league_leaderboard(nullptr, 1, 0, 101, true));
    // These are the formats of the long lists, which carry more digits than
    // format_history_leaderboards_value does for the entry page. Statistic 313 has two decimals
    // here and one there, and averages show four digits here and three there.
    EXPECT_STREQ(format_history_leaderboard_value(313, true, 0.4583, 0, 0), "45.83");
    // A career's innings are taken from the two whole numbers and not from the value, which is 0
    // here: 2810 innings and 1 out give 2810.1.
    EXPECT_STREQ(format_history_leaderboard_value(210, false, 0, 2810, 1), "2810.1");
}
} // namespace history_report_test

namespace history_report_test
{
// A board lists the best 100 and no more: 101 seasons of 1 to 101 home runs show 101
// down to 2, ranked 1 to 100, and the 1-home-run season is left off.
TEST_F(HistoryReportTest, ASeasonLeaderboardListsTheBestHundred)
{
    PLAYER* slugger = hitters[0][0];
    // All the lines belong to one player, as a season board ranks seasons and one name may fill
    // it. The year is set on the returned line and runs from 1911 with 1 home run to 2011 with
    // 101, so each season can be told by its year.
    for (int16_t n = 1; n <= 101; ++n)
        give_batting(slugger, 10, 100, 30, n)->year = static_cast<int16_t>(1910 + n);
    const std::string page =
        block([&](DATA_FILE* f) { EXPECT_TRUE(make_history_league_leaderboard(f, 1, 0, 114, true)); });
    std::vector<std::string> values;
    for (size_t at = page.find("<tr class=\""); at != std::string::npos; at = page.find("<tr class=\"", at + 1))
    {
        const size_t end = page.find("</tr>", at);
        // The value is in the cell right after the player's link. The searched text is 13
        // characters long, which is the offset to where the value begins, and rows without such a
        // cell are skipped.
        const size_t value = page.find("</a></td><td>", at);
        if (value != std::string::npos && value < end)
            values.push_back(page.substr(value + 13, page.find("</td>", value + 13) - value - 13));
    }
    // Stops the test on a wrong count, because the first and last elements read next exist only if
    // the list is not empty.
    ASSERT_EQ(values.size(), 100u) << page;
    EXPECT_EQ(values.front(), "101");
    EXPECT_EQ(values.back(), "2");
    EXPECT_EQ(page.find("<td>1911</td>"), std::string::npos) << "the season of one home run";
}
} // namespace history_report_test
