// Export, import into a blanked copy and export again: the same bytes. World A is a
// league made as a new game makes it and played for a month, its names hostile; world B
// is A's save reopened with every yearly record dropped and every player of the league
// released and scrambled. B imports A's statistics and roster files.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include "data_io/csv/csv_exchange_file.h"
#include "model/players/basic_batting_stats.h"
#include "model/players/basic_fielding_stats.h"
#include "model/players/basic_pitching_stats.h"
#include "model/players/season_player_index.h"
#include "model/teams/team.h"
#include "tests/common/test_files.h"
#include "tests/data_io/sql_dump/played_world.h"

namespace
{
using played_world::PlayedWorldTest;

// These are the files that are compared byte for byte and carried from world A to world B. The
// structure files are exported too, but they are not imported.
const char* const FILES[] = {"player_batting_stats.csv", "player_pitching_stats.csv", "player_fielding_stats.csv",
                             "rosters.csv"};

// Writes the files into the current game folder and returns their contents, so a result stays
// usable after a later export has overwritten the files. The checks are the non-fatal kind because
// a fatal one cannot be used in a function that returns a value.
std::map<std::string, std::string> export_all(int32_t league_id)
{
    EXPECT_NE(std::string(db->export_stats_csv().c_str()).find("COMPLETED"), std::string::npos);
    EXPECT_NE(std::string(db->export_rosters_csv(db->get_league(league_id), KWEL_STRING("rosters.csv")).c_str())
                  .find("COMPLETED"),
              std::string::npos);
    std::map<std::string, std::string> bytes;
    for (const char* name : FILES)
        bytes[name] = kwel_test::read_file(std::string(db->game_folder->get_path()) + "/" + name);
    return bytes;
}

TEST_F(PlayedWorldTest, ExportImportIntoABlankedCopyAndExportAgainGiveTheSameBytes)
{
    std::string error;
    ASSERT_TRUE(make_world(25, &error)) << error << " " << last_error();
    // A hostile player name: a comma, quotes and an apostrophe survive the round trip.
    PLAYER* named = nullptr;
    // Takes the first player who belongs to an organization and stops there.
    for (int32_t i = 0; i < db->players.count && named == nullptr; ++i)
        if (auto* p = static_cast<PLAYER*>(db->players.items[i]); p != nullptr && p->organization_id != 0)
            named = p;
    ASSERT_NE(named, nullptr);
    named->set_last_name("O'Neil, \"Jr.\"", db);
    // The save comes after the renaming and before the exports, so the world reopened later starts
    // from the same state that the files describe.
    ASSERT_TRUE(db->save_database(false));
    const std::map<std::string, std::string> a = export_all(league_id);
    ASSERT_TRUE(db->export_structure_csv());
    const std::string folder = db->game_folder->get_path();
    // players.csv reads in a CSV reader with its 107 columns on every row.
    std::vector<CSV_ROW> rows;
    std::string problem;
    // Reading through the parser counts real fields, so the commas inside the quoted name do not
    // add to the 107.
    ASSERT_TRUE(read_csv_rows(*db->game_folder, "players.csv", "test", &rows, &problem)) << problem;
    ASSERT_GT(rows.size(), 200u);
    for (const CSV_ROW& row : rows)
        ASSERT_EQ(row.fields.size(), 107u) << row.line;
    // Guards against an empty comparison: two files with hardly any rows would also be equal.
    ASSERT_GT(a.at("player_batting_stats.csv").size(), 10000u);
    // Set aside under another name, because the exports write to the same file names each time.
    for (const char* name : FILES)
        std::filesystem::copy_file(folder + "/" + name, folder + "/a_" + name);

    // World B.
    ASSERT_TRUE(new_world_runner::reopen(&error)) << error;
    for (int32_t i = 0; i < db->players.count; ++i)
    {
        auto* player = static_cast<PLAYER*>(db->players.items[i]);
        if (player == nullptr)
            continue;
        db->get_player(i + 1);
        for (PTRARRAY* list : {&player->yearly_batting_records, &player->yearly_pitching_records,
                               &player->yearly_fielding_records})
        {
            // The list does not tell what type its records have, so its address decides which type
            // to delete. The pointers are dangling after this loop until the list is cleared.
            for (int32_t k = 0; k < list->count; ++k)
                if (list == &player->yearly_batting_records)
                    delete static_cast<BASIC_BATTING_STATS*>(list->items[k]);
                else if (list == &player->yearly_pitching_records)
                    delete static_cast<BASIC_PITCHING_STATS*>(list->items[k]);
                else
                    delete static_cast<BASIC_FIELDING_STATS*>(list->items[k]);
            list->clear();
        }
        TEAM* team = db->get_team(player->organization_id);
        // A player without a team finds none here and is left as he is, as are players of other
        // leagues, since the roster file covers this league.
        if (team != nullptr && team->league_id == league_id)
        {
            team->remove_player_from_organization(player, true, false);
            // The values are set to something recognisable in several groups of columns: name,
            // ratings, fielding experience and birth date. A column that the import passed over
            // would keep its scrambled value and show as a difference in the second export.
            player->set_last_name("Scrambled", db);
            player->batting_ratings_vsl.contact = 1;
            player->pitching_ratings_vsr.stuff = 2;
            player->fielding_experience[4] = 3;
            player->date_of_birth.set_date(0, 0, 0);
        }
    }
    // Puts world A's files back under the names the imports read, so that B takes exactly those
    // bytes.
    for (const char* name : FILES)
        std::filesystem::copy_file(folder + "/a_" + name, folder + "/" + name,
                                   std::filesystem::copy_options::overwrite_existing);
    // Read before the import, since the check below is that the counter has moved on.
    const uint64_t arrivals = season_line_clock().arrivals();
    ASSERT_EQ(std::string(db->import_stats_csv().c_str()), "Import COMPLETE!");
    EXPECT_GT(season_line_clock().arrivals(), arrivals)
        << "what was kept of the old records (season totals, who played where) is given up";
    ASSERT_EQ(std::string(db->import_rosters_csv(db->get_league(league_id), KWEL_STRING("rosters.csv"),
                                                 *db->game_folder)
                              .c_str()),
              "Import COMPLETE!");
    const std::map<std::string, std::string> b = export_all(league_id);
    // Compared as a plain truth value, so a failure prints the file name instead of two whole
    // files.
    for (const char* name : FILES)
        EXPECT_TRUE(a.at(name) == b.at(name)) << name << " differs after the import";

    // Saved, reopened and exported once more: the same bytes again.
    ASSERT_TRUE(db->save_database(false));
    ASSERT_TRUE(new_world_runner::reopen(&error)) << error;
    const std::map<std::string, std::string> c = export_all(league_id);
    for (const char* name : FILES)
        EXPECT_TRUE(a.at(name) == c.at(name)) << name << " differs after the save";
}
} // namespace
