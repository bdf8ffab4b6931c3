// A game kept open must play its next days as the same game saved and reopened: a player
// given a freed slot between saves leaves the open game's list of active players out of
// the order a reopening lays it in, and the days drawn over that list must not follow it.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "model/generation/player_generation.h"
#include "model/players/player.h"
#include "model/world/world_data_versions.h"
#include "tests/common/test_support.h"
#include "tests/data_io/creation/new_world_fixture.h"
#include "tests/data_io/creation/new_world_runner.h"
#include "util/random_numbers.h"

namespace
{
namespace fs = std::filesystem;
constexpr int32_t MAL = 1;
constexpr int32_t IL = 10;
constexpr uint32_t AFTER_SAVE_SEED = 77;

class KeptOpenGame : public new_world_fixture::SEEDED_NEW_WORLD_TEST
{
  protected:
    // The user deletes the first unsigned player and a new one takes his slot (and id),
    // joining the open game's active list last.
    void replace_first_unsigned_player()
    {
        seed_random_generator(AFTER_SAVE_SEED);
        PLAYER* gone = nullptr;
        for (int32_t i = 0; i < db->active_players.count && gone == nullptr; ++i)
            if (auto* p = static_cast<PLAYER*>(db->active_players.items[i]); p->team_id == 0)
                gone = p;
        ASSERT_NE(gone, nullptr);
        const int32_t freed = gone->id;
        db->delete_player(gone);
        PLAYER* fresh = db->generate_player(0, GENERATION_YOUNG_RAW, db->get_league(MAL),
                                            db->find_nation(db->get_league(MAL)->nation_id), 0, 0);
        ASSERT_NE(fresh, nullptr);
        ASSERT_EQ(db->add_player(fresh), freed);
        ASSERT_LT(freed, db->players.count) << "the freed slot is not the last";
    }
};

TEST_F(KeptOpenGame, PlaysTheDaysAfterANewPlayerTookAFreedSlotAsTheGameSavedAndReopened)
{
    constexpr int32_t DAYS = 8;
    std::string error;
    ASSERT_TRUE(new_world_runner::create_world({MAL, IL}, &error)) << error << " " << last_error();
    simulate(5);
    ASSERT_TRUE(db->save_database(false));
    const fs::path game = fs::path(saved_games) / new_world_runner::game_folder_name();
    const fs::path fork = fs::path(saved_games) / "fork";
    fs::copy(game, fork, fs::copy_options::recursive);

    // Kept open.
    replace_first_unsigned_player();
    simulate(DAYS);
    ASSERT_TRUE(db->save_database(false));
    const auto kept = new_world_runner::saved_files(saved_games);

    // The same game from the same save, the same change, then Save and Continue Game.
    fs::remove_all(game);
    fs::copy(fork, game, fs::copy_options::recursive);
    ASSERT_TRUE(new_world_runner::reopen(&error)) << error << " " << last_error();
    replace_first_unsigned_player();
    ASSERT_TRUE(db->save_database(false));
    ASSERT_TRUE(new_world_runner::reopen(&error)) << error << " " << last_error();
    simulate(DAYS);
    ASSERT_TRUE(db->save_database(false));
    const auto reopened = new_world_runner::saved_files(saved_games);

    ASSERT_EQ(kept.size(), reopened.size());
    for (const auto& [name, bytes] : kept)
    {
        const auto other = reopened.find(name);
        ASSERT_NE(other, reopened.end()) << name;
        EXPECT_TRUE(other->second == bytes) << name << " differs";
    }
}
} // namespace
