// A dump of a saved game whose retired players are held as summaries: their records are
// read from retired.dat for their rows and given back afterwards, and the next save
// keeps retired.dat as it was.
#include <gtest/gtest.h>

#include <string>

#include "data_io/sql_dump/db_dump_engine.h"
#include "model/database/database.h"
#include "model/world/league.h"
#include "tests/common/test_files.h"
#include "tests/model/fixtures/database_game_fixture.h"

namespace
{
class RetiredPlayerDumpTest : public database_game_fixture::DatabaseGameTest
{
  protected:
    // Saves, opens the game again and gives it a league, which a dump needs.
    void save_and_reopen()
    {
        ASSERT_TRUE(database->save_database(false));
        ASSERT_TRUE(reopen()) << (hooks.errors.empty() ? "" : hooks.errors.back());
        auto* league = new LEAGUE();
        league->league_id = 1;
        database->world->leagues.add(league);
        database->game_loaded = 1;
    }
    int32_t dump_rows_of(int32_t switch_id, const char* table)
    {
        kwel_test::write_file(std::string(database->settings_folder->get_path()) + "/only.cfg",
                              std::to_string(switch_id) + "\t1\tx\n");
        DB_DUMP_ENGINE engine("only", DUMP_FORMAT_CSV, *database->import_export_folder, DUMP_OPTIONS(),
                              database);
        EXPECT_EQ(engine.dump(), 1);
        EXPECT_TRUE(engine.get_result().is_complete());
        const std::string text = kwel_test::read_file(
            std::string(database->import_export_folder->get_path()) + "/" + table + ".csv");
        return static_cast<int32_t>(std::count(text.begin(), text.end(), '\n')) - 1;
    }
};

TEST_F(RetiredPlayerDumpTest, RetiredRecordsAreReadForTheDumpAndGivenBack)
{
    ASSERT_NO_FATAL_FAILURE(save_and_reopen());
    for (int32_t i = 0; i < 3; ++i)
        ASSERT_EQ(retired_player(i)->records_loaded, 0);
    const database_game_fixture::Bytes retired_before =
        database_game_fixture::read_bytes(game_path("retired.dat"));

    // Eight players with two yearly lines each, hidden ones included; the retired three
    // are summaries again afterwards.
    EXPECT_EQ(dump_rows_of(36, "players_career_batting_stats"), 16);
    for (int32_t i = 0; i < 3; ++i)
    {
        EXPECT_EQ(retired_player(i)->records_loaded, 0);
        EXPECT_EQ(retired_player(i)->yearly_batting_records.count, 0);
    }
    // Nothing changed, so the save keeps retired.dat byte for byte; and the records are
    // all still there when the game is opened again.
    ASSERT_TRUE(database->save_database(false));
    EXPECT_EQ(database_game_fixture::read_bytes(game_path("retired.dat")), retired_before);
    ASSERT_NO_FATAL_FAILURE(save_and_reopen());
    EXPECT_EQ(dump_rows_of(36, "players_career_batting_stats"), 16);
    EXPECT_EQ(database->get_player(7)->yearly_batting_records.count, 2);
    EXPECT_TRUE(hooks.errors.empty());
}

TEST_F(RetiredPlayerDumpTest, AChangedRetiredPlayerIsStillWrittenWholeByTheNextSave)
{
    ASSERT_NO_FATAL_FAILURE(save_and_reopen());
    retired_player(1)->local_pop = 9; // changed while a summary
    EXPECT_EQ(dump_rows_of(36, "players_career_batting_stats"), 16);
    EXPECT_EQ(retired_player(1)->records_loaded, 0);
    ASSERT_NO_FATAL_FAILURE(save_and_reopen());
    PLAYER* player = database->get_player(7);
    EXPECT_EQ(player->local_pop, 9);
    EXPECT_EQ(player->yearly_batting_records.count, 2);
    EXPECT_TRUE(hooks.errors.empty());
}
} // namespace
