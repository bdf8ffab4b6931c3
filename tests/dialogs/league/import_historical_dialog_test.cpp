// The historical import options: what each control writes into the options by mode, and
// the team list of mode 2 read from the build's sample of the historical database.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "dialogs/league/import_historical_dialog.h"
#include "gui/headless_gui.h"
#include "gui/widgets/wm_grid.h"
#include "model/database/database.h"
#include "model/world/world.h"
#include "tests/model/fixtures/database_test_paths.h"

namespace
{
// One control change: the mode, the command and input given to apply, the value the option must
// then hold, and the text to put back in the field. An empty shown means that the field is left as
// typed.
struct CASE
{
    int32_t mode;
    int32_t command;
    IMPORT_HISTORICAL_INPUT input;
    int32_t expected;
    const char* shown;
};

// Finds the option that belongs to a command, so one loop can check every row. The team choice is
// not an option but a separate output of apply, hence the extra parameter.
int32_t read_back(const HISTORICAL_IMPORT_OPTIONS& o, int32_t command, int32_t selected)
{
    switch (command)
    {
    case IMPORT_HISTORICAL_YEAR:
        return o.start_year;
    case IMPORT_HISTORICAL_ADJUST_HITTERS:
        return o.hitters_adjust_limit;
    case IMPORT_HISTORICAL_WEAKEN_HITTERS:
        return o.hitters_weaken_limit;
    case IMPORT_HISTORICAL_ADJUST_PITCHERS:
        return o.pitchers_adjust_limit;
    case IMPORT_HISTORICAL_WEAKEN_PITCHERS:
        return o.pitchers_weaken_limit;
    case IMPORT_HISTORICAL_POTENTIAL:
        return o.potential_basis;
    case IMPORT_HISTORICAL_FIELDING:
        return o.fielding_basis;
    case IMPORT_HISTORICAL_CURRENT:
        return o.current_ratings_basis;
    case IMPORT_HISTORICAL_SPLITS:
        return o.random_splits;
    case IMPORT_HISTORICAL_KEEP_STATS:
        return o.keep_season_statistics;
    case IMPORT_HISTORICAL_HISTORY:
        return o.complete_history;
    case IMPORT_HISTORICAL_TEAM:
        return selected;
    default:
        // Matches no expected value in the table, so a row whose command is not mapped here fails.
        return -999;
    }
}

TEST(ImportHistoricalDialog, EachControlWritesItsOption)
{
    // In modes 0 and 2 the stored year does not go below 1871, but the field is corrected only for
    // years above 1800: 1801 is rewritten to "1871", while 1800 and "19" store 1871 and leave the
    // text alone. Someone typing 1998 is therefore not interrupted after two digits. Mode 1 stores
    // even 5 unchanged.
    const CASE cases[] = {
        // The season year: held at 1871 for a league or a team, taken as typed for a player.
        {0, IMPORT_HISTORICAL_YEAR, {"1850"}, 1871, "1871"},
        {0, IMPORT_HISTORICAL_YEAR, {"1801"}, 1871, "1871"},
        {0, IMPORT_HISTORICAL_YEAR, {"1800"}, 1871, ""},
        {0, IMPORT_HISTORICAL_YEAR, {"19"}, 1871, ""},
        {0, IMPORT_HISTORICAL_YEAR, {"1998"}, 1998, ""},
        {2, IMPORT_HISTORICAL_YEAR, {"1850"}, 1871, "1871"},
        {2, IMPORT_HISTORICAL_YEAR, {"x"}, 1871, ""},
        {1, IMPORT_HISTORICAL_YEAR, {"1850"}, 1850, ""},
        {1, IMPORT_HISTORICAL_YEAR, {"5"}, 5, ""},
        // Limits below 0 are 0.
        {0, IMPORT_HISTORICAL_ADJUST_HITTERS, {"-5"}, 0, ""},
        {0, IMPORT_HISTORICAL_WEAKEN_HITTERS, {"75"}, 75, ""},
        {1, IMPORT_HISTORICAL_ADJUST_PITCHERS, {"-1"}, 0, ""},
        {2, IMPORT_HISTORICAL_WEAKEN_PITCHERS, {"12"}, 12, ""},
        // Lists and boxes.
        {0, IMPORT_HISTORICAL_POTENTIAL, {"", 3}, 3, ""},
        {0, IMPORT_HISTORICAL_FIELDING, {"", 2}, 2, ""},
        {0, IMPORT_HISTORICAL_CURRENT, {"", 1}, 1, ""},
        {0, IMPORT_HISTORICAL_CURRENT, {"", 0}, 0, ""},
        {0, IMPORT_HISTORICAL_SPLITS, {"", 0, false}, 0, ""},
        {0, IMPORT_HISTORICAL_KEEP_STATS, {"", 0, true}, 1, ""},
        {0, IMPORT_HISTORICAL_HISTORY, {"", 0, true}, 1, ""},
        {2, IMPORT_HISTORICAL_TEAM, {"", 4}, 4, ""},
        {2, IMPORT_HISTORICAL_TEAM, {"", -1}, -1, ""},
    };
    for (const CASE& c : cases)
    {
        // Fresh options for each row, so a value written by an earlier row cannot make a later one
        // pass.
        HISTORICAL_IMPORT_OPTIONS options;
        int32_t selected = -1;
        // Starts as a text no row expects. Rows expecting an empty string thus also check that
        // apply clears it when there is nothing to correct.
        std::string shown = "unset";
        IMPORT_HISTORICAL_DIALOG::apply(options, c.mode, c.command, c.input, &selected, &shown);
        EXPECT_EQ(read_back(options, c.command, selected), c.expected)
            << "mode " << c.mode << " command " << c.command << " text " << c.input.text;
        EXPECT_EQ(shown, c.shown) << "mode " << c.mode << " text " << c.input.text;
    }
    HISTORICAL_IMPORT_OPTIONS options;
    // The player id is plain text with no choice or correction to hand back, so both output
    // pointers may be null here.
    IMPORT_HISTORICAL_DIALOG::apply(options, 1, IMPORT_HISTORICAL_PLAYER_ID, {"quilzo01"}, nullptr, nullptr);
    EXPECT_STREQ(options.historical_player_id.c_str(), "quilzo01");
}

class ImportHistoricalDialogScreen : public kwel_test::HEADLESS_GUI
{
  protected:
    database_test_paths::DATABASE_TEST_PATHS paths = database_test_paths::register_database_test_paths();
    void TearDown() override
    {
        kwel_test::HEADLESS_GUI::TearDown();
        database_test_paths::remove_database_test_paths();
    }
};

TEST_F(ImportHistoricalDialogScreen, ListsTheTeamsOfTheSeasonAndClearsTheChoiceOnRefresh)
{
    DATABASE database("options.lg");
    // The sample is found from the working directory, so the test has to run where
    // data/historical_sample exists.
    const std::string sample = (std::filesystem::current_path() / "data" / "historical_sample").string();
    database.historical_import_options.source_folder.set_from_absolute_path(sample.c_str());
    // Folder and year are set before the dialog is constructed, because its constructor already
    // fills the team list from them.
    database.historical_import_options.start_year = 1998;
    IMPORT_HISTORICAL_DIALOG dialog(&database, 2, "Historical Team Import Options", "Import Team", 0, 74, "Cancel",
                                    0, 70, nullptr);
    ASSERT_NE(dialog.grid, nullptr);
    ASSERT_EQ(dialog.team_entries.size(), 16u);
    EXPECT_EQ(dialog.team_entries[0].label, "1998 New York Yankees");
    EXPECT_EQ(dialog.team_entries[0].team_code, "NYA");
    EXPECT_EQ(dialog.selected_team, -1);
    // Gives the refresh a choice to clear. The index belongs to the 1998 list of 16 teams; kept
    // for the 8 teams of 1927 it would mean another team, and a higher one could lie past the end.
    dialog.selected_team = 3;
    database.historical_import_options.start_year = 1927;
    const auto self = reinterpret_cast<intptr_t>(&dialog);
    IMPORT_HISTORICAL_DIALOG::handle_callback(dialog.grid, self, IMPORT_HISTORICAL_REFRESH_TEAMS);
    EXPECT_EQ(dialog.selected_team, -1);
    EXPECT_EQ(dialog.team_entries.size(), 8u);
    // The callback reloads the entries and drops the choice at once, but leaves this flag set for
    // monitor(), which completes the refresh and clears it.
    EXPECT_TRUE(dialog.refresh_needed);
    dialog.monitor();
    EXPECT_FALSE(dialog.refresh_needed);
}

// The options the user has not touched open on the world's own season; a year he chose
// before stays.
TEST_F(ImportHistoricalDialogScreen, OpensOnTheWorldsSeasonUnlessAYearWasChosen)
{
    DATABASE database("options.lg");
    database.world = new WORLD();
    database.world->start_year = 2008;
    {
        // The dialog is built and destroyed in its own block: constructing it is enough to move
        // the year, and the value stays in the database's options afterwards.
        IMPORT_HISTORICAL_DIALOG dialog(&database, 0, "Historical League Import Options", "Import League", 0,
                                        74, "Cancel", 0, 70, nullptr);
    }
    EXPECT_EQ(database.historical_import_options.start_year, 2008);
    // Plays the part of a year chosen by the user. The world moves to 2012 as well, so the final
    // check can tell a kept 1976 from a year taken from the world again.
    database.historical_import_options.start_year = 1976;
    database.world->start_year = 2012;
    {
        IMPORT_HISTORICAL_DIALOG dialog(&database, 0, "Historical League Import Options", "Import League", 0,
                                        74, "Cancel", 0, 70, nullptr);
    }
    EXPECT_EQ(database.historical_import_options.start_year, 1976);
}
} // namespace
