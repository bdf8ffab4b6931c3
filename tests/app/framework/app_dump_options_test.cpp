// The dump buttons' options come from the settings start-up reads: a fresh "app" file
// gives DROP and CREATE, no column names and the comma, and the dump made with them
// equals the golden files.
#include <gtest/gtest.h>

#include <string>

#include "app/framework/app_dump_options.h"
#include "app/framework/app_framework.h"
#include "app/framework/app_globals.h"
#include "code/config_file.h"
#include "tests/common/test_files.h"
#include "tests/common/test_support.h"
#include "tests/data_io/sql_dump/dump_fixture.h"

namespace
{
// Follows the dump settings from a newly created settings file to the finished export: SetUp
// writes the file, points the app config at its folder and reads it, and the tests then dump the
// fixture's open game. One test compares exported files with golden ones; the other checks the
// message of a complete, an incomplete and a refused run. The settings are global, so they are
// reset before and after each test.
class AppDumpOptions : public dump_fixture::DumpTest
{
  protected:
    void SetUp() override
    {
        DumpTest::SetUp();
        reset_app_globals();
        config = kwel_test::make_temp_folder("appconfig");
        ASSERT_TRUE(APP_FRAMEWORK::create_app_config_file(kwel_test::folder_at(config)));
        // Assigned through FOLDER, so only the folder part of the config object is replaced. It
        // has to come before the settings are read, or the read would not look in the new folder.
        static_cast<FOLDER&>(get_app_config()) = kwel_test::folder_at(config);
        APP_FRAMEWORK::read_application_settings();
    }
    void TearDown() override
    {
        reset_app_globals();
        DumpTest::TearDown();
    }
    std::string config;
};

TEST_F(AppDumpOptions, AFreshAppFileGivesTheGoldenDump)
{
    const DUMP_OPTIONS options = get_app_dump_options();
    EXPECT_TRUE(options.create_structure);
    EXPECT_TRUE(options.drop_table);
    EXPECT_FALSE(options.include_field_names);
    EXPECT_EQ(options.delimiter, ',');
    const DUMP_RESULT mysql = run_manual_dump_of_open_game(DUMP_FORMAT_MYSQL, false);
    EXPECT_TRUE(mysql.is_complete());
    const DUMP_RESULT csv = run_manual_dump_of_open_game(DUMP_FORMAT_CSV, false);
    EXPECT_TRUE(csv.is_complete());
    const std::string golden = kwel_test::source_folder() + "/tests/data_io/sql_dump/golden/";
    for (const char* file : {"sub_leagues.mysql.sql", "team_relations.mysql.sql", "divisions.csv"})
        EXPECT_EQ(read_export(file), kwel_test::read_file(golden + file)) << file;
}

TEST_F(AppDumpOptions, TheDumpEndsWithAMessageNamingItsFilesAndFolder)
{
    const DUMP_RESULT csv = run_manual_dump_of_open_game(DUMP_FORMAT_CSV, false);
    ASSERT_TRUE(csv.is_complete());
    // The expected message ends in the folder with its slash, so one is added only where the path
    // lacks it.
    std::string folder = database->import_export_folder->get_path();
    if (folder.back() != '/')
        folder += '/';
    EXPECT_EQ(get_dump_result_message(csv, DUMP_FORMAT_CSV),
              "Dump complete: " + std::to_string(csv.tables_written) + " files (CSV, *.csv) written to " + folder);
    // A run that lost a table says so and names it, under the same folder.
    DUMP_RESULT broken = csv;
    // One table moves from written to failed while steps keeps its value: with 3 written of 3
    // steps, the text would open with 2 files of 3.
    broken.tables_failed = 1;
    broken.tables_written -= 1;
    broken.problems = {"DB_DUMP_ENGINE::open_file - could not open games.csv"};
    const std::string text = get_dump_result_message(broken, DUMP_FORMAT_MYSQL);
    // Searching backwards from position 0 can match only at the very start, so a result of 0 means
    // the text begins with this, whatever follows.
    EXPECT_EQ(text.rfind("Dump incomplete: " + std::to_string(broken.tables_written) + " files of " +
                             std::to_string(broken.steps) + " (MySQL) written to " + folder,
                         0),
              0u)
        << text;
    EXPECT_NE(text.find("could not open games.csv"), std::string::npos) << text;
    // Nothing ran: the refusal itself is the message.
    database->world->password = "secret";
    // The password counts only while the world is not unlocked; both together make the run refuse.
    database->world->unlocked = 0;
    const DUMP_RESULT refused = run_manual_dump_of_open_game(DUMP_FORMAT_CSV, false);
    EXPECT_EQ(get_dump_result_message(refused, DUMP_FORMAT_CSV),
              "run_manual_dump - the commissioner password was not given");
}
} // namespace
