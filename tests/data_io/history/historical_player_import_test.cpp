/*
 * Imports one historical player at a time into a game that already holds a league, and checks what
 * is added and what is left alone. Before each test the fixture builds a blank game, imports the
 * 1998 sample league into it and moves the world's date to 2010. The tests then point the same
 * import options at a folder, an id and a season. The databank is read from small files written by
 * the test, from the sample's own files and from a packed copy of them.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "data_io/creation/blank_game.h"
#include "data_io/history/historical_database_file.h"
#include "data_io/history/historical_importer.h"
#include "model/database/database.h"
#include "model/players/basic_batting_stats.h"
#include "model/players/player.h"
#include "model/world/world.h"
#include "platform/folder.h"
#include "tests/common/recording_hooks.h"
#include "tests/common/test_files.h"
#include "tests/common/test_support.h"
#include "tests/model/fixtures/database_test_paths.h"
#include "util/random_numbers.h"

namespace historical_player_import_test
{
namespace fs = std::filesystem;

std::string sample_folder()
{
    return (fs::current_path() / "data" / "historical_sample").string();
}

class HistoricalPlayerImport : public ::testing::Test
{
  protected:
    database_test_paths::DATABASE_TEST_PATHS paths = database_test_paths::register_database_test_paths();
    std::string saved_games = kwel_test::make_temp_folder("saved");
    std::string folder = kwel_test::make_temp_folder("hist");
    RECORDING_HOOKS hooks;

    // The order matters: the blank game is created once the database files and the saved-games
    // path are in place, and the league is imported before any test asks for a player.
    void SetUp() override
    {
        reset_random_generator();
        fs::copy(kwel_test::source_folder() + "/data/database", paths.custom + "/database",
                 fs::copy_options::recursive);
        set_path_variable("$SAVEDGAMES", database_test_paths::folder_at_path(saved_games));
        create_blank_game();
        ASSERT_NE(db_new, nullptr);
        // A game with the sample's 1998 league shown: the player joins it.
        use_folder(sample_folder());
        db_new->historical_import_options.start_year = 1998;
        std::string error;
        league_id = run_historical_import(HISTORICAL_IMPORT_LEAGUE, db_new, &error);
        ASSERT_NE(league_id, 0) << error;
        db_new->options_league_id = league_id;
        // Day, month, year: 1 April 2010. It is set after the league import, so the player imports
        // alone meet a world whose date lies far from their season.
        db_new->world->date.set_date(1, 4, 2010);
    }
    void TearDown() override
    {
        reset_databases();
        remove_path_variable("$SAVEDGAMES");
        database_test_paths::remove_database_test_paths();
        reset_random_generator();
    }
    void use_folder(const std::string& path)
    {
        db_new->historical_import_options.source_folder.set_from_absolute_path(path.c_str());
    }
    // Returns the new player's id, or 0 with the reason in the member error. The id and year stay
    // in the options afterwards, but the folder is whatever use_folder set last.
    int32_t import_player(const char* id, int32_t year)
    {
        db_new->historical_import_options.historical_player_id = id;
        db_new->historical_import_options.start_year = year;
        return run_historical_import(HISTORICAL_IMPORT_PLAYER, db_new, &error);
    }
    int32_t league_id = 0;
    std::string error;
};

TEST_F(HistoricalPlayerImport, AddsThePlayerAsAFreeAgentOfTheShownLeague)
{
    // The sample's header lines over rows of one player.
    auto write = [&](const char* name, const std::string& rows)
    {
        // The header is taken from the sample, so the columns are the real ones. getline drops the
        // line end, which is why it is put back before the rows.
        std::ifstream in(sample_folder() + "/" + name);
        std::string header;
        std::getline(in, header);
        kwel_test::write_file(folder + "/" + name, header + "\n" + rows);
    };
    write("People.csv", "olden01,1895,6,14,USA,,Boston,,,,,,,Will,Olden,Will Olden,180,72,L,R,,,,\n");
    // The seasons sit on both sides of the window's edges: 1927 - 25 = 1902 and 1927 + 25 = 1952
    // are kept, 1901 and 1953 fall one year outside. The row of a second id in 1927 must not bring
    // in another player.
    write("Batting.csv", "olden01,1901,1,BOS,AL,9,9,1,1\nolden01,1902,1,BOS,AL,10,20,2,5\n"
                         "olden01,1927,1,BOS,AL,150,600,90,200\nolden01,1952,1,BOS,AL,11,30,3,9\n"
                         "olden01,1953,1,BOS,AL,12,40,4,12\nother01,1927,1,BOS,AL,150,600,90,200\n");
    write("Fielding.csv", "olden01,1927,1,BOS,AL,CF,150,150,4000,400,10,5,2,0\n");
    // These files hold the header alone: they can be opened, but have no row for him.
    for (const char* name : {"Pitching.csv", "FieldingOF.csv", "AllstarFull.csv", "AwardsPlayers.csv"})
        write(name, "");
    use_folder(folder);
    const int32_t before = db_new->players.count;
    // The id typed in capitals finds the databank's lower-case id.
    const int32_t id = import_player("OLDEN01", 1927);
    ASSERT_NE(id, 0) << error;
    EXPECT_EQ(db_new->players.count, before + 1) << "only the player typed";
    PLAYER* p = db_new->get_player(id);
    ASSERT_NE(p, nullptr);
    EXPECT_STREQ(p->historical_id.c_str(), "olden01");
    EXPECT_TRUE(p->free_agent);
    EXPECT_EQ(p->league_id, league_id);
    EXPECT_EQ(p->team_id, 0);
    EXPECT_STREQ(p->get_last_name(), "Olden");
    // Born 1895, 32 in 1927: in a 2010 game he is born in 1978.
    EXPECT_EQ(p->date_of_birth.get_year(), 1978);
    EXPECT_EQ(p->age, 31) << "his birthday in June is still to come on 1 April";
    // His lines of the season +- 25 only.
    std::vector<int32_t> years;
    // The years are gathered in stored order and compared as a list, so a line missing, doubled or
    // out of order fails.
    for (int32_t i = 0; i < p->real_batting_records.count; ++i)
        years.push_back(static_cast<BASIC_BATTING_STATS*>(p->real_batting_records.items[i])->year);
    EXPECT_EQ(years, (std::vector<int32_t>{1902, 1927, 1952}));
    EXPECT_EQ(p->position, 8) << "his centre field games";
    EXPECT_GT(p->fielding_ratings.outfield_range, 0) << "rated against the game's own fielders";
}

TEST_F(HistoricalPlayerImport, AnUnknownIdOrAFolderWithoutFilesAddsNobody)
{
    // The count is taken after the league import, so the last check shows that none of the three
    // failed calls left a half-made player behind.
    const int32_t before = db_new->players.count;
    EXPECT_EQ(import_player("nobody99", 1998), 0);
    EXPECT_EQ(error, "HISTORICAL_IMPORTER::select_player - no player nobody99");
    // An empty id is refused like an unknown one; it does not fall back to some player of the
    // files.
    EXPECT_EQ(import_player("", 1998), 0);
    // The temporary folder is still empty in this test, so the import fails on a missing file
    // before the id can matter.
    use_folder(folder);
    EXPECT_EQ(import_player("collijo01", 1927), 0);
    EXPECT_NE(error.find("no such file"), std::string::npos) << error;
    EXPECT_EQ(db_new->players.count, before);
    EXPECT_NE(db_new->get_league(league_id), nullptr) << "the shown league stays";
}

TEST_F(HistoricalPlayerImport, TakesASamplePlayerFromThePackedFileAsFromTheFiles)
{
    // The sample's players are in the 1998 league already; a second copy of one comes in
    // as a free agent, with the same lines by either store.
    const int32_t from_csv = import_player("CollIJO01", 1927);
    ASSERT_NE(from_csv, 0) << error;
    PLAYER* a = db_new->get_player(from_csv);
    // The conversion works on a copy of the sample, which leaves the shipped folder as other tests
    // expect it.
    const std::string packed = kwel_test::make_temp_folder("packed");
    for (const fs::directory_entry& e : fs::directory_iterator(sample_folder()))
        fs::copy_file(e.path(), fs::path(packed) / e.path().filename());
    std::string problem;
    int32_t count = 0;
    ASSERT_TRUE(convert_db(packed, &problem, &count)) << problem;
    use_folder(packed);
    const int32_t from_odb = import_player("collijo01", 1927);
    ASSERT_NE(from_odb, 0) << error;
    PLAYER* b = db_new->get_player(from_odb);
    EXPECT_EQ(a->real_batting_records.count, b->real_batting_records.count);
    // Without this check two players with no lines at all would pass the comparison above.
    EXPECT_GT(a->real_batting_records.count, 0);
    EXPECT_EQ(a->date_of_birth.get_year(), b->date_of_birth.get_year());
    EXPECT_EQ(a->position, b->position);
}
} // namespace historical_player_import_test
