#include <gtest/gtest.h>

#include <cstdint>

#include "model/database/database.h"
#include "model/players/basic_batting_stats.h"
#include "model/players/basic_pitching_stats.h"
#include "model/players/game_recording_lookup.h"
#include "model/players/player.h"
#include "model/players/recent_run_memo.h"
#include "model/players/season_player_index.h"
#include "model/world/league.h"
#include "model/world/scheduled_game.h"
#include "model/world/world.h"
#include "tests/model/fixtures/database_test_paths.h"

namespace recent_stats_test
{
constexpr int32_t LEAGUE_ID = 7;

// A league whose pitchers give up 4.00 runs a game and whose first basemen hit .700
// OPS over 1,000 at-bats; forty regular-season games and one exhibition.
class RecentStats : public ::testing::Test
{
  protected:
    database_test_paths::DATABASE_TEST_PATHS paths = database_test_paths::register_database_test_paths();
    DATABASE* saved = db;
    PLAYER* player = nullptr;

    void SetUp() override
    {
        db = new DATABASE("recent.lg");
        db->world = new WORLD();
        auto* league = new LEAGUE();
        league->league_id = LEAGUE_ID;
        league->league_pitching_totals.era = 4.0;
        league->position_batting_totals[3].ab = 1000;
        league->position_batting_totals[3].ops = 0.700;
        db->world->leagues.add(league);
        for (int32_t i = 0; i < 41; ++i)
        {
            auto* game = new SCHEDULED_GAME();
            game->game_id = i + 1;
            game->game_type = i == 40 ? 1 : 0;
            db->world->scheduled_games.add(game);
        }
        GAME_RECORDING_LOOKUP lookup;
        lookup.get_scheduled_game = [](int32_t id) -> const SCHEDULED_GAME*
        { return db->get_scheduled_game(id); };
        install_game_recording_lookup(lookup);
        player = new PLAYER();
        db->add_player(player);
    }
    void TearDown() override
    {
        reset_game_recording_lookup();
        delete db;
        db = saved;
        database_test_paths::remove_database_test_paths();
    }
    void pitch(int32_t game, int32_t ip, int32_t er, bool start)
    {
        auto* line = new BASIC_PITCHING_STATS();
        line->game_id = game;
        line->league_id = LEAGUE_ID;
        line->g = 1;
        line->gs = start ? 1 : 0;
        line->ip = ip;
        line->er = er;
        player->game_pitching_lines.add(line);
    }
    void bat(int32_t game, int32_t ab, int32_t h, int32_t hr)
    {
        auto* line = new BASIC_BATTING_STATS();
        line->game_id = game;
        line->league_id = LEAGUE_ID;
        line->g = 1;
        line->ab = ab;
        line->h = h;
        line->hr = hr;
        player->game_batting_lines.add(line);
    }
};

TEST_F(RecentStats, AStarterOnAHotRunIsFlaggedWithTheGameBeforeIt)
{
    player->position = 1;
    // Oldest first: five bad starts, then four shutouts.
    for (int32_t g = 1; g <= 5; ++g)
        pitch(g, 5, 6, true);
    for (int32_t g = 6; g <= 9; ++g)
        pitch(g, 9, 0, true);
    player->compute_recent_stats(LEAGUE_ID);
    EXPECT_EQ(player->hot, 1);
    EXPECT_EQ(player->cold, 0);
    EXPECT_EQ(player->working_first_year, 5) << "the newest game outside the run";
    EXPECT_EQ(player->pitching_stats.gs, 4);
}

TEST_F(RecentStats, AReliefPitcherIsJudgedOnlyPastFourteenInnings)
{
    player->position = 1;
    // Fourteen scoreless innings after a bad stretch: not yet judged, so no run ends.
    for (int32_t g = 1; g <= 10; ++g)
        pitch(g, 2, 3, false);
    for (int32_t g = 11; g <= 17; ++g)
        pitch(g, 2, 0, false);
    player->compute_recent_stats(LEAGUE_ID);
    EXPECT_EQ(player->hot, 0);
    EXPECT_EQ(player->cold, 0);
}

TEST_F(RecentStats, ABatterWhoStaysHotAllSeasonIsNotFlaggedAndExhibitionsNeverCount)
{
    player->position = 3;
    // Every game a home run in four at-bats: the run never ends before the lines do.
    for (int32_t g = 1; g <= 40; ++g)
        bat(g, 4, 2, 1);
    bat(41, 20, 0, 0); // an exhibition game, newest
    player->compute_recent_stats(LEAGUE_ID);
    EXPECT_EQ(player->hot, 0);
    EXPECT_EQ(player->cold, 0);
    EXPECT_EQ(player->batting_stats.ab, 0);
}

TEST_F(RecentStats, ABatterInASlumpIsFlaggedCold)
{
    player->position = 3;
    // Five hitless games after singles: the run ends at the first older game that lifts
    // the running OPS by more than .050 while still below the slump mark.
    for (int32_t g = 1; g <= 10; ++g)
        bat(g, 4, 1, 0);
    for (int32_t g = 11; g <= 15; ++g)
        bat(g, 4, 0, 0);
    player->compute_recent_stats(LEAGUE_ID);
    EXPECT_EQ(player->cold, 1);
    EXPECT_EQ(player->batting_stats.ab, 20);
    EXPECT_EQ(player->working_first_year, 10);
    player->compute_recent_stats(0);
    EXPECT_EQ(player->cold, 0) << "league 0 only clears the flags";
}
// A list shows the same players again and again the same day, so the run is kept; it
// must follow every change a new walk would see: counts the game recorder adds into his
// lines, new lines, and the league's marks moving under unchanged lines.
TEST_F(RecentStats, AKeptRunFollowsRecordedCountsNewLinesAndTheLeaguesMarks)
{
    player->position = 3;
    for (int32_t g = 1; g <= 10; ++g)
        bat(g, 4, 1, 0);
    for (int32_t g = 11; g <= 15; ++g)
        bat(g, 4, 0, 0);
    player->compute_recent_stats(LEAGUE_ID);
    ASSERT_EQ(player->cold, 1);
    player->hot = 0;
    player->cold = 0;
    player->working_first_year = 0;
    player->batting_stats = BATTING_STATS{};
    player->compute_recent_stats(LEAGUE_ID);
    EXPECT_EQ(player->cold, 1) << "asked again, the same answer in full";
    EXPECT_EQ(player->batting_stats.ab, 20);
    EXPECT_EQ(player->working_first_year, 10);

    // The recorder turns the five newest games into a single and a home run each, as
    // it adds counts: a hot run that ends at the first older game.
    for (int32_t i = 10; i < 15; ++i)
    {
        auto* line = static_cast<BASIC_BATTING_STATS*>(player->game_batting_lines.items[i]);
        line->h = 2;
        line->hr = 1;
        season_line_clock().note_counts_added(player->id);
    }
    player->compute_recent_stats(LEAGUE_ID);
    EXPECT_EQ(player->hot, 1);
    EXPECT_EQ(player->cold, 0);
    EXPECT_EQ(player->working_first_year, 10);

    // Five hitless games more: cold again from the new lines.
    for (int32_t g = 16; g <= 20; ++g)
        bat(g, 4, 0, 0);
    player->compute_recent_stats(LEAGUE_ID);
    EXPECT_EQ(player->hot, 0);
    EXPECT_EQ(player->cold, 1);
    EXPECT_EQ(player->working_first_year, 15);

    // The league's first basemen fall to .050 OPS: nothing he did is far off that now.
    db->get_league(LEAGUE_ID)->position_batting_totals[3].ops = 0.050;
    player->compute_recent_stats(LEAGUE_ID);
    EXPECT_EQ(player->hot, 0);
    EXPECT_EQ(player->cold, 0);
}
// A kept run goes with its player: another player may later live at his address.
TEST_F(RecentStats, AKeptRunGoesWithItsPlayer)
{
    reset_recent_run_memos();
    auto* other = new PLAYER();
    auto* line = new BASIC_BATTING_STATS();
    line->game_id = 1;
    line->league_id = LEAGUE_ID;
    line->ab = 4;
    other->game_batting_lines.add(line);
    other->position = 3;
    other->compute_recent_stats(LEAGUE_ID);
    EXPECT_EQ(count_recent_run_memos(), 1u);
    delete other;
    EXPECT_EQ(count_recent_run_memos(), 0u);
    player->compute_recent_stats(LEAGUE_ID);
    EXPECT_EQ(count_recent_run_memos(), 0u) << "a player without game lines keeps nothing";
}
} // namespace recent_stats_test
