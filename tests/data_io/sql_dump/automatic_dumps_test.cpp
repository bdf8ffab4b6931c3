// The monthly and yearly dumps on the fixture world, started by the real day step
// through the hook start-up installs: which passes run, into which dated folder, in
// which order, and what a pass that cannot write tells (one line, never a box).
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "data_io/sql_dump/automatic_dumps.h"
#include "data_io/sql_dump/db_dump_engine.h"
#include "platform/keyboard_handler.h"
#include "season/engine/world_day_step.h"
#include "tests/common/test_files.h"
#include "tests/common/idle_day_step.h"
#include "tests/data_io/sql_dump/dump_fixture.h"

namespace
{
using dump_fixture::DumpTest;

// The day step with only the dumps left to do: every other routine is quiet.
class ONLY_DUMPS final : public IDLE_DAY_STEP
{
  public:
    // The dumps run as the real day step runs them.
    void run_automatic_dumps(bool yearly, int32_t month, int32_t year) override
    {
        // The qualified name calls the base version directly. Without it the call would come back
        // to this override and never end.
        DAY_STEP_ROUTINES::run_automatic_dumps(yearly, month, year);
    }
};

// Boxes, the batch sink's lines, and the dump folders as each pass opens its bar.
class PASS_HOOKS final : public APP_HOOKS
{
  public:
    std::vector<std::string> boxes;
    std::vector<std::string> logged;
    std::vector<std::string> at_each_pass; // what the dump folder holds when a pass starts
    std::string dump_folder;
    // Counted from 1. The default 0 never matches, because steps is raised before it is compared.
    int32_t escape_at_step = 0;
    // Runs on across passes and is not reset, so a chosen step comes up once in a test and Escape
    // falls in a single pass.
    int32_t steps = 0;
    void error_msgbox(const char* text, const char*) override { boxes.emplace_back(text); }
    int msgbox(const char*, const char* text, int, const char*, int32_t) override
    {
        // Records the box and answers at once, so a test can assert that none was shown.
        boxes.emplace_back(text);
        return MSGBOX_ANSWER_NONE;
    }
    void show_progress_bar(const char*, const char*, int32_t, bool) override
    {
        // One "name:count " entry per dated folder, for example "dump_1987_yearly:0 " for a folder
        // that is made but still empty.
        std::string seen;
        if (std::filesystem::exists(dump_folder))
            for (const auto& folder : std::filesystem::directory_iterator(dump_folder))
            {
                int32_t files = 0;
                for ([[maybe_unused]] const auto& file : std::filesystem::directory_iterator(folder.path()))
                    ++files;
                seen += folder.path().filename().string() + ":" + std::to_string(files) + " ";
            }
        at_each_pass.push_back(seen);
    }
    void set_progress_bar_message(const char*) override {}
    void step_progress_bar() override
    {
        if (++steps == escape_at_step)
            set_last_key(PC_KEY_ESCAPE);
    }
    void close_progress_bar() override {}
    void log_repeated_error(const char* text) override { logged.emplace_back(text); }
};

DUMP_OPTIONS settings_options()
{
    DUMP_OPTIONS options;
    // Switched on so that the output shows where the options came from: a MySQL file then begins
    // with its DROP line.
    options.drop_table = true;
    return options;
}

class AutomaticDumpsTest : public DumpTest
{
  protected:
    // Installed by address in SetUp, so it has to outlive the test body; TearDown takes it out
    // before the fixture goes away.
    ONLY_DUMPS routines;
    PASS_HOOKS pass_hooks;
    APP_HOOKS* hooks_before_passes = nullptr;

    void SetUp() override
    {
        // Has to run before game_path below, which reads the game folder from the database.
        DumpTest::SetUp();
        install_day_step_routines(&routines);
        install_automatic_dumps(settings_options);
        hooks_before_passes = install_app_hooks(&pass_hooks);
        pass_hooks.dump_folder = game_path("dump");
        // The result is dropped on purpose: the call uses up a key left from before, which could
        // otherwise stop the first pass as an Escape.
        get_last_key();
    }
    void TearDown() override
    {
        // Hooks, options source and routines are taken out before the base fixture is torn down,
        // so nothing installed points at members of a finished test.
        install_app_hooks(hooks_before_passes);
        install_automatic_dumps(nullptr);
        install_day_step_routines(nullptr);
        get_last_key();
        DumpTest::TearDown();
    }
    std::string game_path(const std::string& name) const
    {
        return std::string(database->game_folder->get_path()) + "/" + name;
    }
    // The files of a dated folder with the extension.
    int32_t files_in(const std::string& folder, const std::string& extension) const
    {
        int32_t count = 0;
        const std::string path = game_path("dump/" + folder);
        // A folder that was not made counts as 0 files, so a zero from here does not tell an empty
        // folder from a missing one.
        if (!std::filesystem::exists(path))
            return 0;
        for (const auto& entry : std::filesystem::directory_iterator(path))
        {
            const std::string name = entry.path().filename().string();
            // The size test comes first because the subtraction is unsigned and would wrap for a
            // name shorter than the extension. For "teams.mysql.sql" and ".mysql.sql" the
            // comparison starts at 15 - 10 = 5.
            count += name.size() > extension.size() &&
                     name.compare(name.size() - extension.size(), extension.size(), extension) == 0;
        }
        return count;
    }
    void simulate_from(int8_t day, int8_t month, int16_t year)
    {
        database->world->date.set_date(day, month, year);
        // The given date is the day being played, and the step moves on to the next: 31 March
        // becomes 1 April, when March's dump is due. A failed ASSERT leaves this helper, not the
        // calling test.
        ASSERT_TRUE(database->world->simulate_day(false));
    }
};

TEST_F(AutomaticDumpsTest, ANewWorldWritesNoDump)
{
    // Both dates would bring a dump if one were switched on. With the flags as the fixture leaves
    // them, not even the dump folder is made.
    simulate_from(31, 12, 1987);
    simulate_from(31, 3, 1988);
    EXPECT_FALSE(std::filesystem::exists(game_path("dump")));
    EXPECT_TRUE(pass_hooks.at_each_pass.empty());
}

TEST_F(AutomaticDumpsTest, NewYearWritesTheYearlyPassesThenDecembersMonthlyOnes)
{
    // Monthly and yearly get different formats, so the extension of a file tells which pass wrote
    // it.
    database->world->monthly_dump_mysql = 1;
    database->world->yearly_dump_csv = 1;
    simulate_from(31, 12, 1987);
    // The day is 1 January 1988 by now, but the folders are named after the year that ended, 1987.
    EXPECT_EQ(files_in("dump_1987_yearly", ".csv"), 61);
    EXPECT_EQ(files_in("dump_1987_12", ".mysql.sql"), 61);
    EXPECT_EQ(files_in("dump_1987_12", ".csv"), 0);
    // The yearly folder was made and filled before the monthly pass began.
    ASSERT_EQ(pass_hooks.at_each_pass.size(), 2u);
    // The folder is there with 0 files when the bar opens, so it is made before the pass starts
    // its tables.
    EXPECT_EQ(pass_hooks.at_each_pass[0], "dump_1987_yearly:0 ");
    // Searched for and not compared whole, since a directory iterator gives two folders in no
    // fixed order.
    EXPECT_NE(pass_hooks.at_each_pass[1].find("dump_1987_yearly:61"), std::string::npos);
    EXPECT_NE(pass_hooks.at_each_pass[1].find("dump_1987_12:0"), std::string::npos);
    // The statement options came from the installed source.
    EXPECT_EQ(
        kwel_test::read_file(game_path("dump/dump_1987_12/teams.mysql.sql")).rfind("DROP TABLE IF EXISTS", 0),
        0u);
    EXPECT_TRUE(pass_hooks.boxes.empty());
    EXPECT_TRUE(pass_hooks.logged.empty());
}

TEST_F(AutomaticDumpsTest, TheFirstOfAMonthWritesTheMonthJustEndedIntoOneFolder)
{
    database->world->monthly_dump_csv = 1;
    database->world->monthly_dump_access = 1;
    // Switched on although no year ends in March: the single folder counted below shows that it
    // waits.
    database->world->yearly_dump_mysql = 1;
    simulate_from(31, 3, 1987);
    EXPECT_EQ(files_in("dump_1987_03", ".csv"), 61);
    EXPECT_EQ(files_in("dump_1987_03", ".access.sql"), 61);
    // The empty braces make the end iterator, so the distance is the number of entries in the dump
    // folder.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(game_path("dump")), {}), 1);
    // Any other day writes nothing.
    simulate_from(1, 4, 1987);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(game_path("dump")), {}), 1);
    // The month is padded to two digits, and the yearly name leaves the month out.
    EXPECT_EQ(get_automatic_dump_folder_name(false, 9, 2001), "dump_2001_09");
    EXPECT_EQ(get_automatic_dump_folder_name(true, 9, 2001), "dump_2001_yearly");
    // The tests below pass 0 here for the monthly dumps. The value 2 selects no passes, even with
    // flags switched on.
    EXPECT_EQ(run_automatic_dumps(database, 2, 3, 1987, DUMP_OPTIONS()).passes, 0);
}

TEST_F(AutomaticDumpsTest, AFileWhereTheFolderBelongsSkipsThePassesWithOneLine)
{
    database->world->monthly_dump_csv = 1;
    database->world->monthly_dump_mysql = 1;
    // With a plain file named dump in the way, the dated folder below it cannot be made.
    kwel_test::write_file(game_path("dump"), "a file, not a folder");
    simulate_from(31, 3, 1987);
    EXPECT_EQ(database->world->date.get_month(), 4); // the day went on
    EXPECT_TRUE(pass_hooks.boxes.empty());
    // Two passes were switched on, but they share one folder, so its failure is told once.
    ASSERT_EQ(pass_hooks.logged.size(), 1u);
    EXPECT_EQ(
        pass_hooks.logged[0].rfind("run_automatic_dumps - could not make the folder 'dump/dump_1987_03'", 0),
        0u);
    EXPECT_EQ(kwel_test::read_file(game_path("dump")), "a file, not a folder");
}

TEST_F(AutomaticDumpsTest, APassThatCannotWriteItsFilesTellsOneLineAndNoBox)
{
    database->world->monthly_dump_mysql = 1;
    // Every table's file name is taken by a folder: no file can be opened (a read-only
    // folder would not stop a test run with every right).
    int32_t count = 0;
    // The table names come from the engine itself, so the test blocks exactly the files the dump
    // will try to open.
    const DB_DUMP_ENGINE::STEP* steps = DB_DUMP_ENGINE::get_steps(&count);
    // This also makes the dated folder, so the failure comes from opening the files and not from
    // making the folder.
    for (int32_t i = 0; i < count; ++i)
        std::filesystem::create_directories(game_path("dump/dump_1987_03/") + steps[i].table + ".mysql.sql");
    const AUTOMATIC_DUMP_REPORT report = run_automatic_dumps(database, 0, 3, 1987, settings_options());
    // A pass counts once it has run, whether or not it wrote a table; passes_complete counts those
    // that succeeded.
    EXPECT_EQ(report.passes, 1);
    EXPECT_EQ(report.passes_complete, 0);
    EXPECT_TRUE(pass_hooks.boxes.empty());
    // Sixty-one tables fail, yet one line is logged, with the total and the first problem.
    ASSERT_EQ(pass_hooks.logged.size(), 1u);
    EXPECT_EQ(
        pass_hooks.logged[0].rfind("run_automatic_dumps - the monthly MySQL dump into 'dump/dump_1987_03' "
                                   "wrote 0 of 61 tables: Problem during database dump: Could not open file "
                                   "'leagues.mysql.sql'",
                                   0),
        0u)
        << pass_hooks.logged[0];
}

TEST_F(AutomaticDumpsTest, EscapeStopsOnlyThePassItFallsIn)
{
    database->world->monthly_dump_csv = 1;
    database->world->monthly_dump_access = 1;
    pass_hooks.escape_at_step = 1;
    const AUTOMATIC_DUMP_REPORT report = run_automatic_dumps(database, 0, 3, 1987, settings_options());
    EXPECT_EQ(report.passes, 2);
    EXPECT_EQ(report.passes_complete, 1);
    // The table in hand when Escape came is finished, hence one file; the pass after it writes its
    // full 61.
    EXPECT_EQ(files_in("dump_1987_03", ".csv"), 1);
    EXPECT_EQ(files_in("dump_1987_03", ".access.sql"), 61);
    ASSERT_EQ(pass_hooks.logged.size(), 1u);
    EXPECT_NE(pass_hooks.logged[0].find(
                  "monthly CSV dump into 'dump/dump_1987_03' wrote 1 of 61 tables, stopped by ESC"),
              std::string::npos)
        << pass_hooks.logged[0];
    EXPECT_TRUE(pass_hooks.boxes.empty());
}
} // namespace
