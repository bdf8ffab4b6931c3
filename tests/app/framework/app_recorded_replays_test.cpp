// Days played on by themselves in a game whose user runs a club, with everything
// start-up installs and the world's replay setting as a new game has it (the games of
// human clubs): each game of his club writes its replay and marks it kept, no other game
// does, and the game saved, closed and opened again still says so, with every kept
// replay reading back whole.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/framework/app_framework.h"
#include "model/database/database.h"
#include "model/teams/team.h"
#include "model/world/scheduled_game.h"
#include "model/world/world.h"
#include "sim/playbyplay/game_replay.h"
#include "tests/data_io/sql_dump/played_world.h"

namespace app_recorded_replays_test
{
constexpr uint8_t REPLAYS_OF_HUMAN_CLUBS = 3;

class AppRecordedReplays : public played_world::PlayedWorldTest
{
  protected:
    void SetUp() override
    {
        PlayedWorldTest::SetUp();
        APP_FRAMEWORK::install_application_services(true);
    }
    void TearDown() override
    {
        APP_FRAMEWORK::install_application_services(false);
        PlayedWorldTest::TearDown();
    }
};

bool involves(const SCHEDULED_GAME& game, int32_t team_id)
{
    return game.home_team == team_id || game.away_team == team_id;
}

TEST_F(AppRecordedReplays, TheHumanClubsGamesKeepTheirReplaysThroughSaveAndReopen)
{
    std::string error;
    ASSERT_TRUE(make_league(12, &error)) << error;
    ASSERT_EQ(db->world->replays_from, REPLAYS_OF_HUMAN_CLUBS);
    const TEAM* club = hand_first_club_to_a_manager();
    ASSERT_NE(club, nullptr);
    const int32_t club_id = club->team_id;

    // Until the club has played a few games of the season.
    int32_t club_games = 0;
    for (int32_t day = 0; day < 120 && club_games < 4; ++day)
    {
        ASSERT_TRUE(db->world->simulate_day(false)) << "day " << day;
        club_games = 0;
        const PTRARRAY& games = db->world->scheduled_games;
        for (int32_t i = 0; i < games.count; ++i)
            if (const auto* game = static_cast<const SCHEDULED_GAME*>(games.items[i]);
                game != nullptr && game->played && game->game_type == 0 && involves(*game, club_id))
                ++club_games;
    }
    ASSERT_GE(club_games, 4);
    ASSERT_TRUE(db->save_database(false));
    ASSERT_TRUE(new_world_runner::reopen(&error)) << error;

    int32_t kept = 0, others = 0;
    const PTRARRAY& games = db->world->scheduled_games;
    for (int32_t i = 0; i < games.count; ++i)
    {
        const auto* game = static_cast<const SCHEDULED_GAME*>(games.items[i]);
        if (game == nullptr || game->deleted || !game->played)
            continue;
        SCOPED_TRACE(game->game_id);
        if (!involves(*game, club_id))
        {
            EXPECT_EQ(game->has_replay, 0);
            ++others;
            continue;
        }
        ASSERT_EQ(game->has_replay, 1);
        std::unique_ptr<GAME_REPLAY> replay(
            read_replay_file(*db->replays_folder, get_replay_file_name(game->game_id).c_str()));
        ASSERT_NE(replay, nullptr);
        EXPECT_EQ(replay->game_id, game->game_id);
        EXPECT_GT(replay->entries.count, 100);
        // Every place a player stands holds his name, as the viewer shows it.
        const GAME_REPLAY_ENTRY* first = replay->get_entry(0);
        for (int32_t position = 1; position < REPLAY_FIELDER_SLOTS; ++position)
        {
            if (first->fielder_ids[position] != 0)
            {
                EXPECT_GT(first->fielder_names[position].length(), 0) << "position " << position;
            }
        }
        ++kept;
    }
    EXPECT_GE(kept, club_games);
    EXPECT_GT(others, 0);
}
} // namespace app_recorded_replays_test
