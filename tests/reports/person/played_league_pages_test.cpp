// The pages of this family from a league made as the new game makes it and played for
// ten days: golden pages, strictly parsed, and the same when written a second time and
// when the season's players are walked in another order.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "model/players/player.h"
#include "model/teams/team.h"
#include "reports/league/league_home_page.h"
#include "reports/league/rvx_home_page.h"
#include "reports/league/schedule_grid_page.h"
#include "reports/person/player_report.h"
#include "reports/team/team_report_page.h"
#include "tests/common/test_files.h"
#include "tests/reports/report_sets/simulated_league.h"
#include "tests/reports/strict_html.h"

namespace played_league_pages_test
{
using PlayedLeaguePagesTest = simulated_league::SimulatedLeagueTest;

struct PAGE_OF
{
    std::string folder;
    std::string name;
};

std::string read(const PAGE_OF& page)
{
    return kwel_test::read_file(std::string(get_open_game_folder(OPEN_GAME_FOLDER_HTML)->get_path()) +
                                page.folder + "/" + page.name);
}

TEST_F(PlayedLeaguePagesTest, GoldenPagesOfAPlayedLeague)
{
    ASSERT_NO_FATAL_FAILURE(make_league_on_opening_day(2));
    ASSERT_NO_FATAL_FAILURE(play_days(10));
    // A hitter and a pitcher of the league who have played.
    const PLAYER* hitter = nullptr;
    const PLAYER* pitcher = nullptr;
    for (int32_t i = 0; i < db->players.count; ++i)
    {
        const auto* player = static_cast<const PLAYER*>(db->players.items[i]);
        if (player->league_id != top)
            continue;
        if (!hitter && player->position != 1 && player->game_batting_lines.count >= 5)
            hitter = player;
        if (!pitcher && player->position == 1 && player->game_pitching_lines.count >= 2)
            pitcher = player;
    }
    ASSERT_NE(hitter, nullptr);
    ASSERT_NE(pitcher, nullptr);
    const TEAM* team = db->get_team(hitter->team_id);
    ASSERT_NE(team, nullptr);
    const auto write_all = [&]()
    {
        make_rvx_home_page();
        make_league_home_page(top);
        create_schedule_grid(top);
        make_team_report(team->team_id);
        make_player_report(hitter->id);
        make_player_report(pitcher->id);
    };
    const std::vector<PAGE_OF> pages = {{"", "index.html"},
                                        {"/leagues", "league_" + std::to_string(top) + "_home.html"},
                                        {"/leagues", "league_" + std::to_string(top) + "_schedule_grid.html"},
                                        {"/teams", "team_" + std::to_string(team->team_id) + ".html"},
                                        {"/players", "player_" + std::to_string(hitter->id) + ".html"},
                                        {"/players", "player_" + std::to_string(pitcher->id) + ".html"}};
    const char* const golden[] = {"rvx_home_played.html",      "league_home_played.html",
                                  "schedule_grid_played.html", "team_home_played.html",
                                  "player_hitter_played.html", "player_pitcher_played.html"};
    write_all();
    std::vector<std::string> first;
    for (size_t i = 0; i < pages.size(); ++i)
    {
        first.push_back(read(pages[i]));
        const strict_html::PAGE parsed = strict_html::read(first.back());
        EXPECT_TRUE(parsed.errors.empty()) << pages[i].name << ": " << parsed.errors.front();
        report_page_fixture::expect_golden(first.back(), golden[i]);
    }
    // Written again, nothing changes: no page depends on what an earlier one left behind.
    write_all();
    for (size_t i = 0; i < pages.size(); ++i)
        EXPECT_EQ(read(pages[i]), first[i]) << pages[i].name << " changed when written again";
    // The leader boxes, ranks and leader-board rows walk the season's players; with the
    // walk reversed every tie meets its pair the other way round, and strict
    // comparators (a final tie by id) still give the same pages.
    PTRARRAY& walk = db->active_players;
    ASSERT_GT(walk.count, 100);
    std::reverse(walk.items, walk.items + walk.count);
    write_all();
    for (size_t i = 0; i < pages.size(); ++i)
        EXPECT_EQ(read(pages[i]), first[i]) << pages[i].name << " changed with the players' order reversed";
    // A rotation breaks up the neighbours the reversal kept together.
    std::rotate(walk.items, walk.items + walk.count / 3, walk.items + walk.count);
    write_all();
    for (size_t i = 0; i < pages.size(); ++i)
        EXPECT_EQ(read(pages[i]), first[i]) << pages[i].name << " changed with the players' order rotated";
    EXPECT_TRUE(hooks.errors.empty()) << hooks.errors.front();
}
} // namespace played_league_pages_test
