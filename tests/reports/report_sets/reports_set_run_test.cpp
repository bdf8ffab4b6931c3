#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "common/recording_hooks.h"
#include "model/players/basic_batting_stats.h"
#include "model/players/game_recording_lookup.h"
#include "model/players/player.h"
#include "model/teams/team.h"
#include "model/world/league.h"
#include "model/world/scheduled_game.h"
#include "model/world/world.h"
#include "platform/keyboard_handler.h"
#include "platform/platform_clock.h"
#include "reports/report_sets/report_makers.h"
#include "reports/report_sets/report_run_team_index.h"
#include "reports/report_sets/report_set_service.h"
#include "reports/report_sets/report_setting_ids.h"
#include "reports/report_sets/reports_set.h"
#include "reports/report_sets/reports_set_league.h"
#include "sim/engine/game_recording_answers.h"
#include "tests/reports/report_page_fixture.h"
#include "tests/common/test_files.h"
#include "tests/reports/report_sets/site_links.h"
#include "util/season_almanac.h"
#include "util/settings_profile.h"
#include "util/txt_file_cache.h"

namespace reports_set_run_test
{
std::vector<std::string> lines_of(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

bool holds(const std::vector<std::string>& lines, const std::string& line)
{
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// The progress box's step count, besides the steps.
struct PROGRESS_HOOKS : RECORDING_HOOKS
{
    int32_t shown_steps = -1;
    void show_progress_bar(const char*, const char*, int32_t steps, bool) override { shown_steps = steps; }
};

class ReportsSetRunTest : public report_page_fixture::ReportPageTest
{
  protected:
    REPORTS_SET set;

    void SetUp() override
    {
        ReportPageTest::SetUp();
        reset_report_makers();
        install_built_report_makers();
        // The installed sort script, which the game's folder tree did not copy: the run
        // puts it into the site.
        kwel_test::write_file(paths.custom + "/templates/scripts/sorttable.js", "sort");
        ASSERT_TRUE(set.load(REPORTS_SET_ONLINE_LEAGUE));
    }
    void TearDown() override
    {
        reset_report_makers();
        reset_platform_clock();
        get_last_key();
        ReportPageTest::TearDown();
    }

    void all_keys(uint16_t value)
    {
        for (int32_t id = 0; id < REPORT_SETTING_COUNT; ++id)
            set.get_profile()->set_value(id, value);
    }
    void only_keys(std::initializer_list<int32_t> keys)
    {
        all_keys(0);
        for (int32_t key : keys)
            set.get_profile()->set_value(key, 1);
    }
    std::vector<std::string> run(bool expect = true)
    {
        KWEL_STRING title;
        EXPECT_EQ(set.create_reports(title), expect);
        return lines_of(read_page(OPEN_GAME_FOLDER_IMPORT_EXPORT, "reports_set_online_league_files.txt"));
    }
    REPORTS_SET_LEAGUE& entry() { return *set.get_league_entry(0); }
    void write_in(OPEN_GAME_FOLDER folder, const std::string& name)
    {
        kwel_test::write_file(folder_path(folder) + "/" + name, "x");
    }
};

TEST_F(ReportsSetRunTest, EveryKeyOffListsTheStyleSheetAndTheScriptAlone)
{
    all_keys(0);
    set.copy_images = 0;
    EXPECT_EQ(run(), (std::vector<std::string>{"a\tstyles.css", "j\tsorttable.js"}));
}

TEST_F(ReportsSetRunTest, ASetWithoutLeaguesWritesTheHomePageAndListsTheImages)
{
    PROGRESS_HOOKS progress;
    league->deleted = true;
    REPORTS_SET empty;
    ASSERT_TRUE(empty.load("reports_set_empty"));
    ASSERT_EQ(empty.get_league_count(), 0);
    write_in(OPEN_GAME_FOLDER_HTML_IMAGES, "logo.png");
    write_in(OPEN_GAME_FOLDER_HTML_IMAGES, ".hidden");
    write_in(OPEN_GAME_FOLDER_HTML_IMAGES, "bad\tname.png");
    KWEL_STRING title;
    ASSERT_TRUE(empty.create_reports(title));
    EXPECT_STREQ(title.c_str(), "Generating reports... (Hit ESC to cancel)");
    EXPECT_EQ(progress.shown_steps, 14);
    const auto lines = lines_of(read_page(OPEN_GAME_FOLDER_IMPORT_EXPORT, "reports_set_empty_files.txt"));
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[0], "a\tindex.html");
    EXPECT_EQ(lines[1], "a\tstyles.css");
    EXPECT_TRUE(holds(lines, "i\tlogo.png"));
    for (const std::string& line : lines)
    {
        EXPECT_EQ(line.find("bad"), std::string::npos);
        EXPECT_EQ(line.find(".hidden"), std::string::npos);
        EXPECT_NE(line.front(), 'b') << line;
    }
    // The site's entry page, with no league to list.
    const std::string home = read_page(OPEN_GAME_FOLDER_HTML, "index.html");
    EXPECT_NE(home.find("<title>RVX Home Page</title>"), std::string::npos);
    EXPECT_EQ(home.find("leagues/league_"), std::string::npos);
}

// Every page names the style sheet and the sort script: a run puts the installed ones
// into the site when they are missing there, and keeps a copy the user edited.
TEST_F(ReportsSetRunTest, TheRunInstallsTheSiteFilesItsPagesName)
{
    all_keys(0);
    set.copy_images = 0;
    std::filesystem::remove(folder_path(OPEN_GAME_FOLDER_HTML) + "/styles.css");
    run();
    EXPECT_EQ(read_page(OPEN_GAME_FOLDER_HTML, "scripts/sorttable.js"), "sort");
    EXPECT_EQ(read_page(OPEN_GAME_FOLDER_HTML, "styles.css"),
              kwel_test::read_file(paths.custom + "/templates/styles.css"));
    kwel_test::write_file(folder_path(OPEN_GAME_FOLDER_HTML) + "/scripts/sorttable.js", "mine");
    run();
    EXPECT_EQ(read_page(OPEN_GAME_FOLDER_HTML, "scripts/sorttable.js"), "mine");
}

// The team's statistics splits beyond the overall one, which its page links, are only
// written once their family has its maker: no stand-in nobody links is written.
TEST_F(ReportsSetRunTest, TeamSplitsWaitForTheirMaker)
{
    // While the pitching family is only its stand-in, only its entry page is written.
    install_report_maker(REPORT_TEAM_PITCHING_STATS_REPORT, nullptr);
    only_keys({REPORT_TEAM_PITCHING_STATS_REPORT});
    set.copy_images = 0;
    set.online_league_level = 0;
    const std::string team = "c\tteam_" + std::to_string(teams[0]->team_id);
    auto lines = run();
    EXPECT_TRUE(holds(lines, team + "_pitching_stats_0_1.html"));
    EXPECT_FALSE(holds(lines, team + "_pitching_stats_0_2.html"));
    EXPECT_FALSE(holds(lines, team + "_pitching_stats_1_1.html"));
    install_report_maker(REPORT_TEAM_PITCHING_STATS_REPORT, [](const REPORT_MAKER_ARGS& args)
                         { return make_report_stand_in_page(REPORT_TEAM_PITCHING_STATS_REPORT, args); });
    lines = run();
    EXPECT_TRUE(holds(lines, team + "_pitching_stats_0_2.html"));
    EXPECT_TRUE(holds(lines, team + "_pitching_stats_3_30.html"));
    EXPECT_FALSE(holds(lines, team + "_pitching_stats_4_1.html"));
    EXPECT_FALSE(holds(lines, team + "_pitching_stats_0_31.html"));
}

TEST_F(ReportsSetRunTest, TheBattingFamilyWritesEverySetAndSplit)
{
    only_keys({REPORT_TEAM_BATTING_STATS_REPORT});
    set.copy_images = 0;
    set.online_league_level = 0;
    const std::string team = "c\tteam_" + std::to_string(teams[0]->team_id);
    const auto lines = run();
    for (const char* page : {"_batting_stats_0_1.html", "_batting_stats_0_2.html", "_batting_stats_1_1.html",
                             "_batting_stats_1_63.html"})
        EXPECT_TRUE(holds(lines, team + page)) << page;
    EXPECT_FALSE(holds(lines, team + "_batting_stats_2_1.html"));
    EXPECT_FALSE(holds(lines, team + "_batting_stats_0_64.html"));
}

// Conditions of the league pages: waivers, affiliates, a parent league.
TEST_F(ReportsSetRunTest, LeaguePagesFollowTheLeaguesRules)
{
    only_keys({REPORT_LEAGUE_WAIVER_WIRE_BLOCK_PAGE, REPORT_LEAGUE_TOP_MINOR_LEAGUE_SYSTEMS_PAGE,
               REPORT_LEAGUE_FINANCIAL_PAGE});
    set.copy_images = 0;
    auto lines = run();
    EXPECT_TRUE(holds(lines, "b\tleague_1_waiver_wire_block.html"));
    EXPECT_TRUE(holds(lines, "b\tleague_1_financial_report.html"));
    EXPECT_FALSE(holds(lines, "b\tleague_1_top_minor_league_systems.html"));
    league->rules_waiver_period_length = 0;
    league->parent_league_id = 7;
    lines = run();
    EXPECT_EQ(lines, (std::vector<std::string>{"a\tstyles.css", "j\tsorttable.js"}));
}

TEST_F(ReportsSetRunTest, DailyScoresRunFromNewYearToTheLastGamesYearEnd)
{
    only_keys({REPORT_LEAGUE_SCORES_PAGE});
    set.copy_images = 0;
    auto* next_year = new SCHEDULED_GAME(*scheduled);
    next_year->year = 2012;
    next_year->month = 1;
    database->world->scheduled_games.add(next_year);
    auto lines = run();
    ASSERT_EQ(lines.size(), 2u + 1u + 366u + 365u);
    EXPECT_EQ(lines[2], "b\tleague_1_scores.html");
    EXPECT_EQ(lines[3], "b\tleague_1_scores_2011_01_01.html");
    EXPECT_EQ(lines.back(), "b\tleague_1_scores_2012_12_31.html");
    entry().flags[REPORTS_SET_FLAG_SCORES] = 0;
    EXPECT_EQ(run().size(), 3u);
}

// Between seasons, before the next schedule is made, the world's date is past the last
// game's year: the scores pages' lists and day strips still lead only to written pages.
TEST_F(ReportsSetRunTest, AWorldPastItsLastGamesYearLinksOnlyToWrittenScoresPages)
{
    only_keys({REPORT_LEAGUE_SCORES_PAGE});
    set.copy_images = 0;
    database->world->date.set_date_and_time(1, 1, 2012, 0, 0, 0);
    const auto lines = run();
    EXPECT_EQ(lines.back(), "b\tleague_1_scores_2012_12_31.html");
    const std::string root = folder_path(OPEN_GAME_FOLDER_HTML_LEAGUES) + "/";
    std::vector<std::string> broken = site_links::broken_list_choices(root);
    for (const std::string& link : site_links::broken_links(root))
        if (link.find("_scores_", link.find(" -> ")) != std::string::npos)
            broken.push_back(link);
    EXPECT_TRUE(broken.empty()) << broken.size() << " broken links, such as " << broken.front();
}

// Box scores are listed only when their file exists; game logs only from a log text.
TEST_F(ReportsSetRunTest, PlayedGamesByTheirFilesAndDaysBack)
{
    only_keys({REPORT_BOX_SCORE_FILE, REPORT_GAME_LOG_FILE});
    set.copy_images = 0;
    scheduled->played = 1;
    auto* old_game = new SCHEDULED_GAME(*scheduled);
    old_game->day = 1;
    database->world->scheduled_games.add(old_game);
    old_game->game_id = database->world->scheduled_games.count;
    auto* on_the_day = new SCHEDULED_GAME(*scheduled);
    on_the_day->day = 8;
    database->world->scheduled_games.add(on_the_day);
    on_the_day->game_id = database->world->scheduled_games.count;
    for (int32_t id = 1; id <= 3; ++id)
        write_in(OPEN_GAME_FOLDER_HTML_BOX_SCORES, "game_box_" + std::to_string(id) + ".html");
    std::filesystem::remove(folder_path(OPEN_GAME_FOLDER_HTML_BOX_SCORES) + "/game_box_1.html");
    write_in(OPEN_GAME_FOLDER_TXT_LEAGUES, "log_1.txt");

    set.set_days_back(0);
    auto lines = run();
    EXPECT_EQ(lines, (std::vector<std::string>{"a\tstyles.css", "j\tsorttable.js", "f\tlog_1.html",
                                               "e\tgame_box_2.html", "e\tgame_box_3.html"}));
    set.set_days_back(7);
    lines = run();
    EXPECT_EQ(lines, (std::vector<std::string>{"a\tstyles.css", "j\tsorttable.js", "f\tlog_1.html",
                                               "e\tgame_box_3.html"}));
}

// A player of two chosen leagues gets one page; key 0 must be exactly 1 for retired ones.
TEST_F(ReportsSetRunTest, PlayersAreListedOnceAndRetiredOnlyOnRequest)
{
    only_keys({REPORT_PLAYER_REPORT});
    set.copy_images = 0;
    auto* second = new LEAGUE();
    second->league_id = 2;
    second->name = "Second";
    database->world->leagues.add(second);
    database->clear_league_cache();
    REPORTS_SET_LEAGUE* extra = new REPORTS_SET_LEAGUE();
    extra->league = second;
    set.add_league_entry(extra);
    PLAYER* both = hitter(0, 0);
    both->draft_eligible = 1;
    both->draft_league_id = 2;
    PLAYER* retired = hitter(0, 1);
    retired->retired = 1;
    const std::string both_line = "d\tplayer_" + std::to_string(both->id) + ".html";
    const std::string retired_line = "d\tplayer_" + std::to_string(retired->id) + ".html";

    auto lines = run();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), both_line), 1);
    EXPECT_FALSE(holds(lines, retired_line));
    set.get_profile()->set_value(REPORT_INCLUDE_RETIRED_PLAYERS, 2);
    EXPECT_FALSE(holds(run(), retired_line));
    set.get_profile()->set_value(REPORT_INCLUDE_RETIRED_PLAYERS, 1);
    EXPECT_TRUE(holds(run(), retired_line));
}

// A player of no league of the set is listed for one by his yearly record of it or by
// a line of its spring games, not by a line of its regular season; the players of the
// first league come before those the second one brings.
TEST_F(ReportsSetRunTest, OtherLeaguesBringPlayersByTheirRecordsAndSpringGames)
{
    only_keys({REPORT_PLAYER_REPORT});
    set.copy_images = 0;
    install_game_recording_answers();
    auto* second = new LEAGUE();
    second->league_id = 2;
    second->name = "Second";
    database->world->leagues.add(second);
    database->clear_league_cache();
    auto* extra = new REPORTS_SET_LEAGUE();
    extra->league = second;
    set.add_league_entry(extra);
    const auto add_game = [&](int16_t game_type)
    {
        auto* game = new SCHEDULED_GAME();
        game->league_id = 2;
        game->game_type = game_type;
        game->year = 2011;
        game->month = 3;
        game->day = 10;
        database->world->scheduled_games.add(game);
        game->game_id = database->world->scheduled_games.count;
        return game->game_id;
    };
    const int32_t spring_game = add_game(2);
    const int32_t regular_game = add_game(0);
    const auto line = [](int32_t league_id, int32_t game_id)
    {
        auto* stats = new BASIC_BATTING_STATS();
        stats->year = 2011;
        stats->league_id = league_id;
        stats->game_id = game_id;
        return stats;
    };
    // Four players of a league outside the set, the first three with lines of the second.
    PLAYER* by_record = hitter(1, 0);
    PLAYER* by_spring = hitter(1, 1);
    PLAYER* by_regular = hitter(1, 2);
    PLAYER* by_nothing = hitter(1, 3);
    for (PLAYER* player : {by_record, by_spring, by_regular, by_nothing})
        player->league_id = 3;
    by_record->yearly_batting_records.add(line(2, 0));
    by_spring->game_batting_lines.add(line(2, regular_game)); // looked up, then passed over
    by_spring->game_batting_lines.add(line(2, spring_game));
    by_regular->game_batting_lines.add(line(2, regular_game));
    const auto line_of = [](const PLAYER* player)
    { return "d\tplayer_" + std::to_string(player->id) + ".html"; };

    const auto expect_listed = [&](const std::vector<std::string>& lines, const char* step)
    {
        const auto at = [&](const PLAYER* player)
        { return std::find(lines.begin(), lines.end(), line_of(player)); };
        EXPECT_NE(at(by_record), lines.end()) << step;
        EXPECT_NE(at(by_spring), lines.end()) << step;
        EXPECT_EQ(at(by_regular), lines.end()) << step;
        EXPECT_EQ(at(by_nothing), lines.end()) << step;
        EXPECT_LT(at(hitter(0, 0)), at(by_record)) << step;
        EXPECT_LT(at(by_record), at(by_spring)) << step;
    };
    expect_listed(run(), "lines walked by the players");
    // The same when the team pages' walk of the active players read the lines first.
    database->rebuild_active_players();
    {
        const REPORT_RUN_TEAM_INDEX_SCOPE team_pages;
        PTRARRAY ignored{10};
        ASSERT_TRUE(get_report_run_team_players(0, &ignored));
        std::vector<int32_t> spring;
        ASSERT_TRUE(get_report_run_spring_leagues(by_spring, &spring));
        EXPECT_EQ(spring, std::vector<int32_t>{2});
        ASSERT_TRUE(get_report_run_spring_leagues(by_regular, &spring));
        EXPECT_TRUE(spring.empty());
        expect_listed(run(), "lines walked for the team pages");
    }
    std::vector<int32_t> spring;
    EXPECT_FALSE(get_report_run_spring_leagues(by_spring, &spring)) << "kept past the run";
    reset_game_recording_lookup();
}

// A player a stored box score of the run names gets his page, retired since or in no
// league of the set any more; a player deleted from the world gets none.
TEST_F(ReportsSetRunTest, EveryPlayerABoxScoreNamesGetsHisPage)
{
    only_keys({REPORT_BOX_SCORE_FILE, REPORT_PLAYER_REPORT});
    set.copy_images = 0;
    set.set_days_back(0);
    scheduled->played = 1;
    PLAYER* retired = hitter(0, 1);
    retired->retired = 1;
    retired->league_id = 0;
    PLAYER* deleted = hitter(0, 2);
    deleted->set_deleted(true);
    const std::string retired_line = "d\tplayer_" + std::to_string(retired->id) + ".html";
    const std::string deleted_line = "d\tplayer_" + std::to_string(deleted->id) + ".html";
    EXPECT_FALSE(holds(run(), retired_line));

    kwel_test::write_file(folder_path(OPEN_GAME_FOLDER_HTML_BOX_SCORES) + "/game_box_1.html",
                          "<a href=\"../players/player_" + std::to_string(retired->id) + ".html\">R</a>" +
                              "<a href=\"../players/player_" + std::to_string(deleted->id) + ".html\">D</a>" +
                              "<a href=\"../players/player_99999999999.html\">far</a>");
    const auto lines = run();
    EXPECT_TRUE(holds(lines, "e\tgame_box_1.html"));
    EXPECT_TRUE(holds(lines, retired_line));
    EXPECT_FALSE(holds(lines, deleted_line));
    EXPECT_TRUE(std::filesystem::exists(folder_path(OPEN_GAME_FOLDER_HTML_PLAYERS) + "/player_" +
                                        std::to_string(retired->id) + ".html"));
}

// A player the season's transaction pages name gets his page though he retired without
// playing this season (the set leaves the retired out), whether the league's page or a
// club's names him; a player deleted from the world gets none.
TEST_F(ReportsSetRunTest, EveryPlayerASeasonsTextPageNamesGetsHisPage)
{
    only_keys({REPORT_TXT_LEAGUE_TRANSACTIONS, REPORT_TXT_TEAM_TRANSACTIONS, REPORT_PLAYER_REPORT});
    set.copy_images = 0;
    PLAYER* in_league_text = hitter(0, 1);
    PLAYER* in_club_text = hitter(1, 1);
    PLAYER* deleted = hitter(0, 2);
    in_league_text->retired = 1;
    in_club_text->retired = 1;
    deleted->set_deleted(true);
    const auto retires = [](const PLAYER* player)
    { return "20111025\t1B <a href=\"../players/player_" + std::to_string(player->id) + ".html\">X</a> retires.\n"; };
    const auto write_text = [](TXT_FILE_TYPE type, int32_t id, const std::string& text)
    {
        KWEL_STRING name;
        ASSERT_TRUE(get_txt_file_name(type, id, 0, name));
        kwel_test::write_file(std::string(get_txt_file_folder(type)->get_path()) + "/" + name.c_str(), text);
    };
    write_text(TXT_FILE_LEAGUE_TRANSACTIONS, league->league_id, retires(in_league_text) + retires(deleted));
    write_text(TXT_FILE_TEAM_TRANSACTIONS, teams[1]->team_id, retires(in_club_text));
    const auto line_of = [](const PLAYER* player) { return "d\tplayer_" + std::to_string(player->id) + ".html"; };

    const auto lines = run();
    EXPECT_TRUE(holds(lines, line_of(in_league_text)));
    EXPECT_TRUE(holds(lines, line_of(in_club_text)));
    EXPECT_FALSE(holds(lines, line_of(deleted)));
    std::vector<std::string> broken;
    for (const OPEN_GAME_FOLDER folder : {OPEN_GAME_FOLDER_HTML_LEAGUES, OPEN_GAME_FOLDER_HTML_TEAMS})
        for (const std::string& link : site_links::broken_links(folder_path(folder) + "/"))
            if (link.find("-> ../players/") != std::string::npos &&
                link.find("-> ../players/player_" + std::to_string(deleted->id) + ".html") == std::string::npos)
                broken.push_back(link);
    EXPECT_TRUE(broken.empty()) << broken.size() << " broken links, such as " << broken.front();
}

// A game the schedule dropped after it was played (the last game of a series decided
// early) is still one its players' pages name: its box score is listed.
TEST_F(ReportsSetRunTest, APlayedGameDroppedLaterKeepsItsBoxScore)
{
    only_keys({REPORT_BOX_SCORE_FILE});
    set.copy_images = 0;
    set.set_days_back(0);
    scheduled->played = 1;
    scheduled->deleted = 1;
    write_in(OPEN_GAME_FOLDER_HTML_BOX_SCORES, "game_box_1.html");
    EXPECT_TRUE(holds(run(), "e\tgame_box_1.html"));
    scheduled->played = 0;
    EXPECT_FALSE(holds(run(), "e\tgame_box_1.html"));
}

REPORTS_SET* escape_set = nullptr;

// A team page whose writing takes long enough for the next look to see the ESC
// pressed meanwhile.
KWEL_STRING slow_team_page(const REPORT_MAKER_ARGS& args)
{
    set_last_key(9);
    advance_milliseconds_clock(REPORTS_SET_ESCAPE_POLL_MS);
    return make_report_stand_in_page(REPORT_TEAM_REPORT, args);
}

TEST_F(ReportsSetRunTest, EscapeInTheTeamGroupEndsTheRun)
{
    only_keys({REPORT_TEAM_REPORT, REPORT_TEAM_ROSTER_PAGE, REPORT_PLAYER_REPORT, REPORT_COACH_REPORT,
               REPORT_LEAGUE_NEWS_ARTICLE_PAGE});
    set_milliseconds_clock(1000);
    install_report_maker(REPORT_TEAM_REPORT, slow_team_page);
    const auto lines = run(false);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[2], "c\tteam_" + std::to_string(teams[0]->team_id) + ".html");
}

// The whole site of the fixture world with every key on, as the upload list names it.
TEST_F(ReportsSetRunTest, TheFullRunListsEveryPageOnce)
{
    scheduled->played = 1;
    write_in(OPEN_GAME_FOLDER_HTML_BOX_SCORES, "game_box_1.html");
    set.set_days_back(0);
    entry().flags[REPORTS_SET_FLAG_SCORES] = 0;
    set.copy_images = 0;
    const auto lines = run();
    std::string text;
    for (const std::string& line : lines)
    {
        EXPECT_GT(line.size(), 2u) << "an empty name is listed";
        text += line + "\n";
    }
    report_page_fixture::expect_golden(text, "reports_set_online_league_files.txt");
    // Every listed page exists in its folder.
    const std::pair<char, OPEN_GAME_FOLDER> folders[] = {
        {'a', OPEN_GAME_FOLDER_HTML},
        {'b', OPEN_GAME_FOLDER_HTML_LEAGUES},
        {'c', OPEN_GAME_FOLDER_HTML_TEAMS},
        {'d', OPEN_GAME_FOLDER_HTML_PLAYERS},
        {'e', OPEN_GAME_FOLDER_HTML_BOX_SCORES},
        {'g', OPEN_GAME_FOLDER_HTML_COACHES},
    };
    for (const std::string& line : lines)
        for (const auto& [code, folder] : folders)
        {
            if (line[0] == code && line != "a\tstyles.css")
            {
                EXPECT_TRUE(std::filesystem::exists(folder_path(folder) + "/" + line.substr(2))) << line;
            }
        }
}
} // namespace reports_set_run_test

namespace reports_set_run_test
{
// The almanac at the year's end runs the almanac set through the hooks start-up installs
// and files every page its list names under news/almanac_<year>.
TEST_F(ReportsSetRunTest, TheAlmanacFilesEveryListedPage)
{
    install_report_set_service(true);
    REPORTS_SET::reset(REPORTS_SET_SEASON_ALMANAC, 1);
    scheduled->played = 1;
    write_in(OPEN_GAME_FOLDER_HTML_BOX_SCORES, "game_box_1.html");
    create_season_almanac(2011);
    install_report_set_service(false);

    const std::string list =
        read_page(OPEN_GAME_FOLDER_IMPORT_EXPORT, "reports_set_season_almanac_files.txt");
    const auto lines = lines_of(list);
    ASSERT_GT(lines.size(), 100u);
    const std::string almanac = folder_path(OPEN_GAME_FOLDER_GAME) + "/news/almanac_2011";
    const std::map<char, std::string> folders = {{'a', ""},         {'b', "/leagues"},    {'c', "/teams"},
                                                 {'d', "/players"}, {'e', "/box_scores"}, {'f', "/game_logs"},
                                                 {'g', "/coaches"}, {'i', "/images"},     {'j', "/scripts"}};
    int32_t filed = 0;
    for (const std::string& line : lines)
    {
        auto at = folders.find(line[0]);
        ASSERT_NE(at, folders.end()) << line;
        if (line == "a\tstyles.css")
            continue;
        EXPECT_TRUE(std::filesystem::exists(almanac + at->second + "/" + line.substr(2))) << line;
        ++filed;
    }
    EXPECT_GT(filed, 100);
}

// The almanac takes with it only the history section it writes: a section the live site
// holds from the online set's runs stays behind, so the almanac's player pages link no
// season of it, while the online set's own pages, which stay beside it, do.
TEST_F(ReportsSetRunTest, TheAlmanacsPlayerPagesLinkNoHistorySectionItLeavesBehind)
{
    PLAYER* player = hitter(0, 0);
    auto* line = new BASIC_BATTING_STATS();
    line->year = 2011;
    line->league_id = player->league_id;
    line->team_id = player->team_id;
    line->split_id = 1;
    line->g = 10;
    line->pa = line->ab = 40;
    line->h = 12;
    player->yearly_batting_records.add(line);
    write_in(OPEN_GAME_FOLDER_HTML_HISTORY, "league_" + std::to_string(player->league_id) + "_index.html");
    const std::string page = "player_" + std::to_string(player->id) + ".html";
    const std::string season_link = "../history/team_year_" + std::to_string(player->team_id) + "_2011.html";

    only_keys({REPORT_PLAYER_REPORT});
    set.copy_images = 0;
    run();
    EXPECT_NE(read_page(OPEN_GAME_FOLDER_HTML_PLAYERS, page).find(season_link), std::string::npos);

    install_report_set_service(true);
    REPORTS_SET::reset(REPORTS_SET_SEASON_ALMANAC, 1);
    create_season_almanac(2011);
    install_report_set_service(false);
    const std::string almanac_page =
        kwel_test::read_file(folder_path(OPEN_GAME_FOLDER_GAME) + "/news/almanac_2011/players/" + page);
    ASSERT_FALSE(almanac_page.empty());
    EXPECT_NE(almanac_page.find("team_" + std::to_string(player->team_id)), std::string::npos);
    EXPECT_EQ(almanac_page.find("../history/"), std::string::npos) << almanac_page;
}
} // namespace reports_set_run_test

namespace reports_set_run_test
{
// The year's end through the day step itself: a game archiving its reports annually
// simulates 30 and 31 December, and the almanac of the year holds every page listed.
TEST_F(ReportsSetRunTest, TheDayStepFilesTheAlmanacOnTheLastDayOfTheYear)
{
    install_report_set_service(true);
    scheduled->played = 1;
    database->world->archive_reports_annually = 1;
    database->world->date.set_date_and_time(30, 12, 2011, 12, 0, 0);
    ASSERT_TRUE(database->world->simulate_day(false)) << (hooks.errors.empty() ? "" : hooks.errors.back());
    EXPECT_FALSE(std::filesystem::exists(folder_path(OPEN_GAME_FOLDER_GAME) + "/news/almanac_2011"));
    ASSERT_TRUE(database->world->simulate_day(false)) << (hooks.errors.empty() ? "" : hooks.errors.back());
    install_report_set_service(false);
    const auto lines =
        lines_of(read_page(OPEN_GAME_FOLDER_IMPORT_EXPORT, "reports_set_season_almanac_files.txt"));
    ASSERT_GT(lines.size(), 50u);
    const std::string almanac = folder_path(OPEN_GAME_FOLDER_GAME) + "/news/almanac_2011";
    for (const std::string& line : lines)
        if (line[0] == 'b')
        {
            EXPECT_TRUE(std::filesystem::exists(almanac + "/leagues/" + line.substr(2))) << line;
        }
}
} // namespace reports_set_run_test
