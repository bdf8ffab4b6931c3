// What the editor and the history editor change is in the game after a whole save and a
// fresh open.
#include <gtest/gtest.h>

#include <string>

#include "model/database/database.h"
#include "model/players/player.h"
#include "pages/player/player_editor_fields.h"
#include "tests/model/fixtures/database_game_fixture.h"
#include "util/open_game.h"
#include "util/txt_file_cache.h"

namespace player_editor_save_test
{
// The open game's folders are the database's, as in the program.
class EditorSaveTest : public database_game_fixture::DatabaseGameTest
{
  protected:
    OPEN_GAME_HOOKS* before = nullptr;
    void SetUp() override
    {
        DatabaseGameTest::SetUp();
        before = install_open_game_hooks(nullptr);
        install_database_open_game_hooks();
    }
    void TearDown() override
    {
        install_open_game_hooks(before);
        DatabaseGameTest::TearDown();
    }
};

TEST_F(EditorSaveTest, AnEditedRatingAndHistoryLineSurviveTheSaveAndTheNextOpen)
{
    auto* player = static_cast<PLAYER*>(database->players.items[0]);
    ASSERT_NE(player, nullptr);
    const int32_t id = player->id;
    EDITOR_PAGE_STATE state;
    EDITOR_INPUT input;
    input.text = "177";
    apply_editor_input(*player, 368, input, state); // running speed, left alone by the derived ratings
    input.text = "41";
    apply_editor_input(*player, 306, input, state);
    ASSERT_EQ(player->running_ratings.speed, 177);
    ASSERT_TRUE(write_player_history(id, "20060315 Released by Atlanta.\n"));
    ASSERT_TRUE(database->save_database(false)) << (hooks.errors.empty() ? "" : hooks.errors.back());
    ASSERT_TRUE(reopen()) << (hooks.errors.empty() ? "" : hooks.errors.back());
    const PLAYER* again = database->get_player(id);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->running_ratings.speed, 177);
    EXPECT_EQ(again->uniform_number, 41);
    EXPECT_NE(std::string(read_player_history(id).c_str()).find("Released by Atlanta."), std::string::npos);
}
} // namespace player_editor_save_test
