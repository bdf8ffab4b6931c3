/*
 * Runs a chain of roster moves on a two-club game and checks that the result survives being saved,
 * opened and saved again. The game is first saved and opened once so that loading has nothing left
 * to settle, then the moves run, and the two later saves are compared file by file with the save
 * time taken out. The moves build on each other, so their order matters.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "model/database/database.h"
#include "model/players/player.h"
#include "model/teams/team.h"
#include "tests/model/fixtures/database_game_fixture.h"

namespace team_moves_save_test
{
using database_game_fixture::Bytes;
using database_game_fixture::without_save_time;

class TeamMovesSaveTest : public database_game_fixture::DatabaseGameTest
{
};

// Roster moves leave the game in a state that saves, opens and saves again to the same
// bytes: every group, flag, counter and contract they touch is stored and read back.
TEST_F(TeamMovesSaveTest, SaveOpenSaveAfterRosterMovesGivesTheSameBytes)
{
    // A game built in memory is settled by its first load; the free agent is made before.
    const int32_t free_agent_id = make_player(*database, "Sid", "Signed", false)->id;
    ASSERT_TRUE(database->save_database(false));
    ASSERT_TRUE(reopen()) << (hooks.errors.empty() ? "" : hooks.errors.back());
    TEAM* alpha = database->get_team(1);
    TEAM* beta = database->get_team(2);
    PLAYER* players[3] = {};
    // The first three players of alpha get positions 2, 3 and 4 and then take different paths
    // through the moves.
    for (int32_t i = 0; i < 3; ++i)
    {
        players[i] = database->get_player(alpha->roster[i]);
        ASSERT_NE(players[i], nullptr);
        players[i]->assign_to_team(1, 0, 0);
        players[i]->position = static_cast<uint8_t>(2 + i);
    }
    PLAYER* signed_player = database->get_player(free_agent_id);
    ASSERT_NE(signed_player, nullptr);
    ASSERT_TRUE(alpha->sign_free_agent(signed_player, nullptr, 0, true, false, false));
    // players[0] is activated, disabled, reactivated and finally demoted to beta; players[1] stays
    // on the disabled list, and the signed free agent is released again.
    ASSERT_TRUE(alpha->add_to_active_roster(players[0]));
    ASSERT_TRUE(alpha->place_on_disabled_list(players[0], false));
    ASSERT_TRUE(alpha->activate_from_disabled_list(players[0]));
    ASSERT_TRUE(alpha->place_on_disabled_list(players[1], true));
    alpha->designate_and_waive(players[2], true);
    ASSERT_TRUE(alpha->demote_player(players[0], beta->team_id));
    alpha->release_player(signed_player, true);

    // The id is kept because the player is looked up by it after the reopen.
    const int32_t demoted = players[0]->id;
    ASSERT_TRUE(database->save_database(false));
    std::map<std::string, Bytes> first = read_game_files();
    ASSERT_TRUE(reopen()) << (hooks.errors.empty() ? "" : hooks.errors.back());
    EXPECT_TRUE(database->get_team(2)->is_on_active_roster(demoted));
    ASSERT_TRUE(database->save_database(false));
    std::map<std::string, Bytes> second = read_game_files();
    ASSERT_EQ(second.size(), first.size());
    for (const auto& [name, bytes] : first)
    {
        const Bytes a = without_save_time(bytes, name);
        // Indexing the map would insert an empty entry for a missing name, which is why the sizes
        // are compared before the loop.
        const Bytes b = without_save_time(second[name], name);
        // Finds the first differing offset for the message: bytes 1 2 3 against 1 2 4 stop at 2.
        // If one file is a prefix of the other, it stops at the shorter length.
        size_t at = 0;
        while (at < a.size() && at < b.size() && a[at] == b[at])
            ++at;
        EXPECT_TRUE(a == b) << name << " first difference at " << at << " of " << a.size() << "/" << b.size();
    }
    EXPECT_TRUE(hooks.errors.empty());
}
} // namespace team_moves_save_test
