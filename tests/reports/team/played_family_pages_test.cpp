// The pages of the players, roster, statistics, scouted ratings, prospect, draft pool
// and free agents families from a league made as the new game makes it, with triple-A
// affiliates, played for ten days: golden pages, strictly parsed, the same when written
// a second time and when the season's players are walked in another order, and again
// with hostile names everywhere a name is shown.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/people/coach.h"
#include "model/players/basic_batting_stats.h"
#include "model/players/basic_pitching_stats.h"
#include "model/players/player.h"
#include "model/teams/team.h"
#include "model/world/league.h"
#include "reports/league/league_free_agents_report.h"
#include "reports/league/league_players_page.h"
#include "reports/league/league_rookie_draft_pool_report.h"
#include "reports/league/league_top_prospects_page.h"
#include "reports/team/team_batting_stats_report.h"
#include "reports/team/team_pitching_stats_report.h"
#include "reports/team/team_prospect_pages.h"
#include "reports/team/team_ratings_reports.h"
#include "reports/team/team_roster_page.h"
#include "tests/common/test_files.h"
#include "tests/reports/league/league_pages_fixture.h"
#include "tests/reports/report_sets/simulated_league.h"
#include "tests/reports/strict_html.h"

namespace played_family_pages_test
{
using PlayedFamilyPagesTest = simulated_league::SimulatedLeagueTest;

// Ties a written page to its golden file. It is separate from strict_html::PAGE, which holds what
// the strict reader finds in such a page.
struct PAGE
{
    // Used only for the golden comparison; read() does not look at it, so it may be left empty
    // when a page is just to be read.
    const char* golden;
    std::string folder;
    std::string name;
};

// Puts the path together as report folder, page.folder, a slash and page.name. The folder
// therefore brings its own leading slash, as in "/teams".
std::string read(const PAGE& page)
{
    return kwel_test::read_file(std::string(get_open_game_folder(OPEN_GAME_FOLDER_HTML)->get_path()) + page.folder +
                                "/" + page.name);
}

// Moves on by one character after each hit, so overlapping hits count as well: "aa" is found twice
// in "aaa".
int32_t count_of(const std::string& text, const std::string& what)
{
    int32_t n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
        ++n;
    return n;
}

// First checks the pages under the league's own names and holds the stat rows against the players'
// game lines, then repeats the checks under hostile names, and last writes one ratings page as
// seen by a scout.
TEST_F(PlayedFamilyPagesTest, GoldenPagesOfAPlayedLeague)
{
    // Without the macro, a fatal failure in the helper would end only the helper, and the test
    // would go on with a league that is not ready.
    ASSERT_NO_FATAL_FAILURE(make_league_on_opening_day(2, true));
    ASSERT_NO_FATAL_FAILURE(play_days(10));
    TEAM* team = nullptr;
    for (int32_t i = 0; i < db->teams.count && team == nullptr; ++i)
    {
        auto* candidate = static_cast<TEAM*>(db->teams.items[i]);
        // The club needs affiliates because the farm system page is later expected to show a
        // triple-A team.
        if (candidate->league_id == top && candidate->has_affiliates())
            team = candidate;
    }
    ASSERT_NE(team, nullptr);
    const int32_t id = team->team_id;
    const std::string t = std::to_string(id), l = std::to_string(top);
    // Must fit two other places: the file name ending in "_players_m.html" and the "m" put before
    // every last name in the hostile round.
    char letter[2] = "m";
    // Some pages are written in two variants whose arguments show up in the file name, so neither
    // overwrites the other: (id, 3, 25) goes to "_pitching_stats_3_25.html".
    const auto write_all = [&]
    {
        make_team_batting_stats_report(id, 0, 1);
        make_team_batting_stats_report(id, 1, 40);
        make_team_pitching_stats_report(id, 0, 1);
        make_team_pitching_stats_report(id, 3, 25);
        make_team_roster_page(id);
        make_team_ratings_report(id, -1);
        make_team_potential_ratings_report(id, -1);
        make_team_top_prospects_page(id);
        make_team_minor_league_system_report(id);
        make_league_players_page(top, "");
        make_league_players_page(top, letter);
        make_league_top_prospects_page(top);
        make_league_rookie_draft_pool_report(top, -1);
        // The last two arguments choose between current and upcoming free agents and the type. 0,
        // 0 gives "free_agents_report_0" and 1, 1 gives "upcoming_free_agents_report_1".
        make_league_free_agents_report(top, -1, 0, 0);
        make_league_free_agents_report(top, -1, 1, 1);
    };
    // Later checks pick pages by their place here: 0 and 2 are the overall batting and pitching
    // pages, 7 and 8 the club's prospects and farm system, 11 the league's prospects. A new entry
    // before these shifts the numbers.
    const std::vector<PAGE> pages = {
        {"team_batting_stats_played", "/teams", "team_" + t + "_batting_stats_0_1.html"},
        {"team_batting_stats_split_played", "/teams", "team_" + t + "_batting_stats_1_40.html"},
        {"team_pitching_stats_played", "/teams", "team_" + t + "_pitching_stats_0_1.html"},
        {"team_pitching_stats_split_played", "/teams", "team_" + t + "_pitching_stats_3_25.html"},
        {"team_roster_played", "/teams", "team_" + t + "_roster_page.html"},
        {"team_ratings_played", "/teams", "team_" + t + "_ratings_report.html"},
        {"team_potential_ratings_played", "/teams", "team_" + t + "_potential_ratings_report.html"},
        {"team_top_prospects_played", "/teams", "team_" + t + "_top_prospects.html"},
        {"team_minor_league_system_played", "/teams", "team_" + t + "_minor_league_system.html"},
        {"league_players_played", "/leagues", "league_" + l + "_players.html"},
        {"league_players_letter_played", "/leagues", "league_" + l + "_players_m.html"},
        {"league_top_prospects_played", "/leagues", "league_" + l + "_top_prospects.html"},
        {"league_rookie_draft_pool_played", "/leagues", "league_" + l + "_rookie_draft_pool_report.html"},
        {"league_free_agents_played", "/leagues", "league_" + l + "_free_agents_report_0.html"},
        {"league_upcoming_free_agents_played", "/leagues", "league_" + l + "_upcoming_free_agents_report_1.html"},
    };
    // The suffix keeps the golden files of the two rounds apart. The texts of the first write are
    // the measure for the three writes that follow and are returned to the caller.
    const auto check_all = [&](const char* suffix)
    {
        std::vector<std::string> first;
        write_all();
        for (const PAGE& page : pages)
        {
            // The text is kept in memory because the next write_all replaces the files.
            first.push_back(read(page));
            EXPECT_FALSE(first.back().empty()) << page.name;
            const strict_html::PAGE parsed = strict_html::read(first.back());
            EXPECT_TRUE(parsed.errors.empty()) << page.name << ": " << strict_html::join(parsed.errors);
            EXPECT_EQ(first.back().find("stand-in"), std::string::npos) << page.name;
            report_page_fixture::expect_golden(first.back(), std::string(page.golden) + suffix + ".html");
        }
        write_all();
        // A difference here points to state that writing a page leaves behind, as nothing else has
        // changed between the two writes.
        for (size_t i = 0; i < pages.size(); ++i)
            EXPECT_EQ(read(pages[i]), first[i]) << pages[i].name << " changed when written again";
        // Reverses the list inside the database, not a copy. Only the order of the pointers
        // changes; the players themselves are untouched.
        PTRARRAY& walk = db->active_players;
        std::reverse(walk.items, walk.items + walk.count);
        write_all();
        for (size_t i = 0; i < pages.size(); ++i)
            EXPECT_EQ(read(pages[i]), first[i]) << pages[i].name << " changed with the players' order reversed";
        // Moves the first third of the reversed list to its end, so with 12 players the one at
        // index 4 comes first. A tie settled by the walking order would show up as a changed page.
        std::rotate(walk.items, walk.items + walk.count / 3, walk.items + walk.count);
        write_all();
        for (size_t i = 0; i < pages.size(); ++i)
            EXPECT_EQ(read(pages[i]), first[i]) << pages[i].name << " changed with the players' order rotated";
        // Leaves the active players in the changed order. The row counts below do not depend on
        // it, and the hostile round begins with it.
        return first;
    };
    const std::vector<std::string> plain = check_all("");

    // What the pages can hold, counted from the game lines the games left (spring games
    // among them, which the overall split leaves out): a row only for a player with a line
    // for the club.
    int32_t batted = 0, pitched = 0;
    for (int32_t i = 0; i < db->active_players.count; ++i)
    {
        auto* player = static_cast<PLAYER*>(db->active_players.items[i]);
        bool with_team = false, pitched_for_team = false;
        // One line for the club is enough. A player may also have lines for other teams, so each
        // line's team_id is compared.
        for (int32_t g = 0; g < player->game_batting_lines.count; ++g)
            with_team |= static_cast<const BASIC_BATTING_STATS*>(player->game_batting_lines.items[g])->team_id == id;
        for (int32_t g = 0; g < player->game_pitching_lines.count; ++g)
            pitched_for_team |=
                static_cast<const BASIC_PITCHING_STATS*>(player->game_pitching_lines.items[g])->team_id == id;
        // A pitcher with a line for the club counts here even without a batting line, which keeps
        // the limit high enough if the batting page lists pitchers too.
        batted += with_team || pitched_for_team ? 1 : 0;
        pitched += pitched_for_team ? 1 : 0;
    }
    // Makes sure that games were really played and pitched; otherwise the limits below would say
    // little.
    EXPECT_GT(pitched, 5);
    // The upper limit catches rows for players who have no line for the club, and the lower one
    // below catches a page that lists hardly anybody.
    EXPECT_LE(count_of(plain[0], "<tr class=\"line"), batted);
    EXPECT_GT(count_of(plain[0], "<tr class=\"line"), 9);
    EXPECT_LE(count_of(plain[2], "<tr class=\"line"), pitched);
    EXPECT_GT(count_of(plain[2], "<tr class=\"line"), 5);
    // The farm system shows the triple-A club, and the prospect pages their VSA titles.
    EXPECT_NE(plain[8].find("(AAA, "), std::string::npos);
    EXPECT_NE(plain[7].find("<h1>VSA Top Prospects</h1>"), std::string::npos);
    EXPECT_NE(plain[11].find("<h1>VSA Top 100 Prospects</h1>"), std::string::npos);

    // Hostile names on the league, the clubs, their logos, every player and a scout.
    const std::vector<std::string>& names = league_pages_fixture::hostile_names();
    LEAGUE* league = db->get_league(top);
    league->name = (std::string("League ") + league_pages_fixture::HOSTILE_SCRIPT).c_str();
    league->logo_file = "logo \"<x>\".png";
    for (int32_t i = 0; i < db->teams.count; ++i)
    {
        auto* club = static_cast<TEAM*>(db->teams.items[i]);
        club->name = (names[static_cast<size_t>(i) % names.size()] + " City").c_str();
        club->nickname = names[static_cast<size_t>(i + 1) % names.size()].c_str();
        club->logo_file = "team \"logo\" <1>.png";
    }
    // Walks db->players and not just the active ones, since the free agent and draft pool pages
    // can show people outside that list.
    for (int32_t i = 0; i < db->players.count; ++i)
    {
        auto* player = static_cast<PLAYER*>(db->players.items[i]);
        player->set_first_name(names[static_cast<size_t>(i) % names.size()].c_str(), db);
        // every last name begins with m, so the letter page lists them all
        player->set_last_name(("m" + names[static_cast<size_t>(i + 1) % names.size()]).c_str(), db);
    }
    // His name holds markup, quotes, an apostrophe, an ampersand and a bracketed token of the form
    // [%TITLE].
    auto* scout = new COACH();
    scout->set_first_name(league_pages_fixture::HOSTILE_SCRIPT, db);
    scout->set_last_name("O\"Neil's & [%TITLE]", db);
    // Added before the hostile round, although its ratings pages are written with -1 for the
    // scout; his id is used only after that round.
    db->add_coach(scout);
    const std::vector<std::string> hostile = check_all("_hostile");
    for (size_t i = 0; i < hostile.size(); ++i)
    {
        // Looks at the raw bytes, while the check of the parsed text below looks at the decoded
        // ones. Both must hold: the script's text is shown to the reader but is not in the file as
        // markup.
        EXPECT_EQ(hostile[i].find(league_pages_fixture::HOSTILE_SCRIPT), std::string::npos) << pages[i].name;
        const strict_html::PAGE parsed = strict_html::read(hostile[i]);
        EXPECT_NE(parsed.text.find(league_pages_fixture::HOSTILE_SCRIPT), std::string::npos) << pages[i].name;
        // The href is already decoded, so an escaped '<' would be found here as well; no name may
        // get into a link's target with its markup.
        for (const strict_html::LINK& link : parsed.links)
            EXPECT_EQ(link.href.find('<'), std::string::npos) << pages[i].name << ": " << link.href;
    }
    // Writes the ratings page again under the same file name, this time for the scout, so it has
    // to come after check_all has compared the version without one.
    make_team_ratings_report(id, scout->id);
    const std::string scouted = read({"", "/teams", "team_" + t + "_ratings_report.html"});
    // The whole name must appear letter for letter in the decoded text. This fails if a character
    // is lost or escaped twice, or if [%TITLE] is replaced by something else.
    EXPECT_NE(strict_html::read(scouted).text.find(std::string("Scouted by: ") + league_pages_fixture::HOSTILE_SCRIPT +
                                                   " O\"Neil's & [%TITLE]"),
              std::string::npos);
    EXPECT_TRUE(hooks.errors.empty()) << hooks.errors.front();
}
} // namespace played_family_pages_test

namespace played_family_saved_bytes_test
{
using PlayedFamilySavedBytesTest = simulated_league::SimulatedLeagueTest;

// Every file of the saved game outside its report folders, by its path in the folder,
// with the save time of each data file's header blanked (the marker byte, then the
// header's save time from its 86th byte on, six numbers) and the checksums of the save
// left out, which change with it.
std::map<std::string, std::string> saved_files()
{
    // The marker byte and 86 header bytes put the time at offset 87, and six numbers of 4 bytes
    // make 24.
    constexpr size_t SAVE_TIME_AT = 1 + 86, SAVE_TIME_SIZE = 6 * 4;
    std::map<std::string, std::string> files;
    const std::filesystem::path game = get_open_game_folder(OPEN_GAME_FOLDER_GAME)->get_path();
    // Goes into subfolders too; the folders themselves are skipped below, and only regular files
    // are read.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(game))
    {
        const std::string relative = std::filesystem::relative(entry.path(), game).string();
        // The first part of the test drops folders, the second paths that start with "news", and
        // the third the checksums.
        if (!entry.is_regular_file() || relative.rfind("news", 0) == 0 || relative == "save.sums")
            continue;
        std::string bytes = kwel_test::read_file(entry.path().string());
        if (entry.path().extension() == ".dat" && bytes.size() >= SAVE_TIME_AT + SAVE_TIME_SIZE)
            bytes.replace(SAVE_TIME_AT, SAVE_TIME_SIZE, SAVE_TIME_SIZE, '\0');
        files[relative] = bytes;
    }
    return files;
}

// Writing the pages of these families changes nothing the game saves: the scouts'
// view, the recomputed values and the rankings' scratch stay out of the saved records.
TEST_F(PlayedFamilySavedBytesTest, ASaveAfterThePagesIsTheSaveBefore)
{
    ASSERT_NO_FATAL_FAILURE(make_league_on_opening_day(2, true));
    ASSERT_NO_FATAL_FAILURE(play_days(10));
    ASSERT_TRUE(db->save_database(false));
    // Taken before the pages are written and before the second save replaces the files on disk.
    const std::map<std::string, std::string> before = saved_files();
    ASSERT_GT(before.size(), 5u);
    // Covers the affiliates' league as well as the top one, so the pages also run on minor league
    // data.
    for (const int32_t league_id : {top, triple_a})
    {
        make_league_players_page(league_id, "");
        make_league_players_page(league_id, "b");
        make_league_top_prospects_page(league_id);
        make_league_rookie_draft_pool_report(league_id, -1);
        // Four types, each for current and upcoming free agents, make eight reports for a league.
        for (int32_t type = 0; type < 4; ++type)
            for (int32_t upcoming = 0; upcoming < 2; ++upcoming)
                make_league_free_agents_report(league_id, -1, upcoming, type);
    }
    for (int32_t i = 0; i < db->teams.count; ++i)
    {
        const int32_t id = static_cast<TEAM*>(db->teams.items[i])->team_id;
        // Samples the splits instead of taking all: 1, 14, 27, 40 and 53, as the next step, 66, is
        // past the end. The second argument changes along with it, split % 2 giving 1, 0, 1, 0, 1
        // and split % 4 giving 1, 2, 3, 0, 1.
        for (int32_t split = 1; split <= 63; split += 13)
        {
            make_team_batting_stats_report(id, split % 2, split);
            make_team_pitching_stats_report(id, split % 4, split);
        }
        make_team_roster_page(id);
        make_team_ratings_report(id, -1);
        make_team_potential_ratings_report(id, -1);
        make_team_top_prospects_page(id);
        make_team_minor_league_system_report(id);
    }
    ASSERT_TRUE(db->save_database(false));
    const std::map<std::string, std::string> after = saved_files();
    // Catches a file that the second save adds or leaves out. The loop below goes through the
    // names of the first save only and would not notice an added one.
    ASSERT_EQ(after.size(), before.size());
    for (const auto& [name, bytes] : before)
    {
        // Ends as the offset of the first difference, or as the length of the shorter text when
        // one is the beginning of the other. It serves the message only; the result rests on the
        // full comparison.
        size_t at = 0;
        const std::string& now = after.at(name);
        while (at < now.size() && at < bytes.size() && now[at] == bytes[at])
            ++at;
        EXPECT_TRUE(now == bytes) << name << " changed at " << at << " of " << bytes.size() << "/" << now.size();
    }
}
} // namespace played_family_saved_bytes_test
