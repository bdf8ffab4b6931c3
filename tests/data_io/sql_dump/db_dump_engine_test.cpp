// The dump engine on the fixture world: the statements of each form, the profiles, the
// run's steps, Escape, failing folders and files, and the rows of its tables.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "data_io/sql_dump/db_dump_engine.h"
#include "data_io/sql_dump/dump_columns.h"
#include "data_io/sql_dump/dump_profiles.h"
#include "data_io/sql_dump/sql_table_object.h"
#include "model/players/basic_batting_stats.h"
#include "model/players/basic_fielding_stats.h"
#include "model/players/basic_pitching_stats.h"
#include "model/players/individual_batting_stats.h"
#include "model/players/short_batting_stats.h"
#include "platform/keyboard_handler.h"
#include "tests/common/test_files.h"
#include "tests/data_io/sql_dump/dump_fixture.h"
#include "util/settings_profile.h"

namespace
{
using dump_fixture::DumpTest;

// The progress the run shows, and a key pressed at a chosen step.
class PROGRESS_HOOKS final : public APP_HOOKS
{
  public:
    std::vector<std::string> errors;
    // A null text is stored as an empty one, because a std::string cannot be built from a null
    // pointer.
    void error_msgbox(const char* text, const char*) override { errors.emplace_back(text ? text : ""); }
    int msgbox(const char*, const char*, int, const char*, int32_t) override { return MSGBOX_ANSWER_NONE; }
    void close_progress_bar() override {}
    std::vector<std::string> lines;
    // -1 means the bar was never opened, which the tests tell apart from 0, a bar opened for a run
    // without tables.
    int32_t shown_steps = -1;
    int32_t escape_at_step = 0; // 0: never
    int32_t steps_taken = 0;
    std::vector<std::string> logged;
    void show_progress_bar(const char*, const char*, int32_t steps, bool) override { shown_steps = steps; }
    void set_progress_bar_message(const char* text) override { lines.emplace_back(text); }
    void step_progress_bar() override
    {
        // The count is raised first, so step 1 is the first table and the default 0 never matches.
        // The key is set during a step, just as a user would press it in the middle of a table.
        if (++steps_taken == escape_at_step)
            set_last_key(PC_KEY_ESCAPE);
    }
    void log_repeated_error(const char* text) override { logged.emplace_back(text); }
};

std::vector<std::string> lines_of(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    // getline drops the line end, so a closing line feed adds no empty entry and an empty text
    // gives no lines. A line feed inside a quoted value still splits its row in two, which matters
    // when rows are counted this way.
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

class DumpEngineTest : public DumpTest
{
  protected:
    PROGRESS_HOOKS progress;
    APP_HOOKS* before = nullptr;
    void SetUp() override
    {
        DumpTest::SetUp();
        // The earlier hooks are kept for TearDown, because progress is a member and must not stay
        // installed after its test.
        before = install_app_hooks(&progress);
        // Uses up a key left from before; a waiting Escape would otherwise stop the run under
        // test.
        get_last_key();
    }
    void TearDown() override
    {
        install_app_hooks(before);
        get_last_key();
        DumpTest::TearDown();
    }
    // A profile with only the given items on.
    void write_profile(const char* name, std::initializer_list<int32_t> on)
    {
        std::string text;
        // One line per item: its number, a 1 for on, and a text. The list {3} gives "3", "1" and
        // "x" parted by tabs. Items left out count as off.
        for (int32_t id : on)
            text += std::to_string(id) + "\t1\tx\n";
        kwel_test::write_file(settings_path(std::string(name) + ".cfg"), text);
    }
    DUMP_RESULT run(const char* profile, DUMP_FORMAT format, const DUMP_OPTIONS& options = DUMP_OPTIONS(),
                    int32_t* answer = nullptr)
    {
        // A new engine for each call, so a profile file changed between two runs is read again.
        DB_DUMP_ENGINE engine(profile, format, *database->import_export_folder, options, database);
        const int32_t done = engine.dump();
        // The answer and the result are separate: dump() returns a number, while the counts and
        // problems are in the result. Callers that need only the result leave the pointer null.
        if (answer != nullptr)
            *answer = done;
        return engine.get_result();
    }
    std::vector<std::string> exported_files() const
    {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(database->import_export_folder->get_path()))
            names.push_back(entry.path().filename().string());
        // Directory order is not fixed, so the names are sorted before tests compare them with a
        // list.
        std::sort(names.begin(), names.end());
        return names;
    }
};

SQL_TABLE_OBJECT* two_key_table(DUMP_FORMAT format)
{
    // The caller owns the table. Columns a and b are marked as keys and c is not, so the key
    // clause has to join two names and stop before the third.
    auto* table = new SQL_TABLE_OBJECT("t", format, false);
    table->add_field("a", SQL_FIELD_LONG, 0, 1, 0);
    table->add_field("b", SQL_FIELD_TEXT, 30, 1, 0);
    table->add_field("c", SQL_FIELD_DATE, 0, 0, 0);
    // Starts the row the setters then fill. Column c is left unset on purpose, to show how a form
    // writes a missing value.
    table->begin_row();
    table->set_long("a", -4);
    // The apostrophe needs doubling inside MySQL's single quotes but not inside the double quotes
    // that Access and CSV use.
    table->set_text("b", "it's");
    return table;
}

TEST_F(DumpEngineTest, StatementsOfEachForm)
{
    // The names switch changes just the insert line, so both SQL forms appear with and without it.
    // CSV has no DROP text, and its create text is the header line. The unset date becomes NULL in
    // SQL and an empty last value in CSV.
    const struct
    {
        DUMP_FORMAT format;
        bool names;
        const char* drop;
        const char* create;
        const char* insert;
    } cases[] = {
        {DUMP_FORMAT_ACCESS, false, "DROP TABLE [t];\n",
         "CREATE TABLE [t] ([a] LONG, [b] TEXT(30), [c] DATETIME, CONSTRAINT [a_b] PRIMARY KEY ([a], [b]));\n",
         "insert into [t] VALUES (-4, \"it's\", NULL);\n"},
        {DUMP_FORMAT_ACCESS, true, "DROP TABLE [t];\n",
         "CREATE TABLE [t] ([a] LONG, [b] TEXT(30), [c] DATETIME, CONSTRAINT [a_b] PRIMARY KEY ([a], [b]));\n",
         "insert into [t] ([a], [b], [c]) VALUES (-4, \"it's\", NULL);\n"},
        {DUMP_FORMAT_MYSQL, false, "DROP TABLE IF EXISTS `t`;\n",
         "CREATE TABLE `t` (`a` INT, `b` VARCHAR(30), `c` DATE, PRIMARY KEY (`a`, `b`));\n",
         "insert into `t` VALUES (-4, 'it''s', NULL);\n"},
        {DUMP_FORMAT_MYSQL, true, "DROP TABLE IF EXISTS `t`;\n",
         "CREATE TABLE `t` (`a` INT, `b` VARCHAR(30), `c` DATE, PRIMARY KEY (`a`, `b`));\n",
         "insert into `t` (`a`, `b`, `c`) VALUES (-4, 'it''s', NULL);\n"},
        {DUMP_FORMAT_CSV, true, "", "a,b,c\n", "-4,\"it's\",\n"},
    };
    for (const auto& c : cases)
    {
        DUMP_OPTIONS options;
        options.include_field_names = c.names;
        DB_DUMP_ENGINE engine("p", c.format, *database->import_export_folder, options, database);
        // Takes over the table made by two_key_table, so it is freed at the end of each case.
        std::unique_ptr<SQL_TABLE_OBJECT> table(two_key_table(c.format));
        EXPECT_EQ(engine.make_drop_table(*table), c.drop);
        EXPECT_EQ(engine.make_create_structure(*table), c.create);
        EXPECT_EQ(engine.make_insert_command(*table), c.insert);
    }
    // Without key columns no key part follows the last column.
    DB_DUMP_ENGINE access("p", DUMP_FORMAT_ACCESS, *database->import_export_folder, DUMP_OPTIONS(), database);
    SQL_TABLE_OBJECT plain("u", DUMP_FORMAT_ACCESS, false);
    plain.add_field("x", SQL_FIELD_BIT, 0, 0, 0);
    plain.add_field("y", SQL_FIELD_SHORT, 0, 0, 0);
    plain.add_field("z", SQL_FIELD_BYTE, 0, 0, 0);
    // No column is a key here, so the bracket closes right after the last type, without a comma or
    // a CONSTRAINT.
    EXPECT_EQ(access.make_create_structure(plain), "CREATE TABLE [u] ([x] BIT, [y] SHORT, [z] BYTE);\n");
    DB_DUMP_ENGINE mysql("p", DUMP_FORMAT_MYSQL, *database->import_export_folder, DUMP_OPTIONS(), database);
    // MySQL gets SMALLINT for the byte column, since its signed TINYINT ends at 127 and a byte can
    // reach 255.
    EXPECT_EQ(mysql.make_create_structure(plain), "CREATE TABLE `u` (`x` TINYINT, `y` SMALLINT, `z` SMALLINT);\n");
}

TEST_F(DumpEngineTest, DelimiterTextsAndTheCsvHeaderOption)
{
    // Blanks around the text are ignored, so " ; " gives a semicolon. Two characters, a tab, an
    // empty text and the double quote, which already encloses text values, fall back to the comma.
    const struct
    {
        const char* text;
        char delimiter;
    } delimiters[] = {{" ; ", ';'}, {";;", ','}, {"\t", ','}, {",", ','}, {"|", '|'}, {"\"", ','}, {"", ','}};
    for (const auto& d : delimiters)
    {
        DUMP_OPTIONS options;
        options.set_delimiter(d.text);
        EXPECT_EQ(options.delimiter, d.delimiter) << "[" << d.text << "]";
    }
    write_profile("only_leagues", {3});
    DUMP_OPTIONS options;
    options.set_delimiter(" ; ");
    run("only_leagues", DUMP_FORMAT_CSV, options);
    std::vector<std::string> with_header = lines_of(read_export("leagues.csv"));
    // The header and one row.
    ASSERT_EQ(with_header.size(), 2u);
    EXPECT_EQ(with_header[0].substr(0, 24), "league_id;name;abbr;nati");
    // The league's name holds semicolons and an apostrophe. It has to stay one value inside its
    // double quotes, although the semicolon is also the delimiter here.
    EXPECT_EQ(with_header[1].substr(0, 36), "1;\"x'); DROP TABLE leagues; --\";\"FXL");
    // For CSV this switch governs the header line. The single line left below also shows that a
    // second run replaces the file and does not add to it.
    options.create_structure = false;
    run("only_leagues", DUMP_FORMAT_CSV, options);
    EXPECT_EQ(lines_of(read_export("leagues.csv")).size(), 1u);
}

TEST_F(DumpEngineTest, ProfilesAreWrittenWhenMissingAndReadAsTheySay)
{
    // No profile file exists yet, so the run has to write the default one, and its text is held
    // against the stored copy.
    run(DUMP_PROFILE_STANDARD_CSV, DUMP_FORMAT_CSV);
    const std::string written = kwel_test::read_file(settings_path("db_dump_standard_csv.cfg"));
    EXPECT_EQ(written, kwel_test::read_file(kwel_test::source_folder() +
                                            "/tests/data_io/sql_dump/golden/default_dump_profile.cfg"));
    // Kept for the end of the test, where the rewritten profile must bring back the same files.
    const std::vector<std::string> every_table = exported_files();
    EXPECT_EQ(every_table.size(), 61u);

    // A file holding only item 3 writes only leagues.
    std::filesystem::remove_all(database->import_export_folder->get_path());
    // The folder is made again at once, because a run does not create it; without it the tables
    // could not be opened.
    std::filesystem::create_directories(database->import_export_folder->get_path());
    write_profile(DUMP_PROFILE_STANDARD_CSV, {3});
    run(DUMP_PROFILE_STANDARD_CSV, DUMP_FORMAT_CSV);
    // Had the run taken the default profile instead of the file, more tables would be listed here.
    EXPECT_EQ(exported_files(), std::vector<std::string>{"leagues.csv"});

    // A deleted profile is written again and every table comes back.
    std::filesystem::remove(settings_path("db_dump_standard_csv.cfg"));
    run(DUMP_PROFILE_STANDARD_CSV, DUMP_FORMAT_CSV);
    EXPECT_EQ(exported_files(), every_table);
    EXPECT_TRUE(progress.errors.empty());
}

TEST_F(DumpEngineTest, AnUnwritableSettingsFolderGivesAnEmptyProfileAndOneMessage)
{
    // The settings folder is a file now: nothing can be written into it.
    const std::string settings = database->settings_folder->get_path();
    // The path stays the same but now names a plain file, so the missing default profile cannot be
    // written below it.
    std::filesystem::remove_all(settings);
    kwel_test::write_file(settings, "not a folder");
    // Starts at a value other than the one expected, so the check shows that dump() really ran.
    int32_t answer = -1;
    const DUMP_RESULT result = run(DUMP_PROFILE_STANDARD_MYSQL, DUMP_FORMAT_MYSQL, DUMP_OPTIONS(), &answer);
    // The run still answers 1: it went through, though with an empty profile and so without steps.
    EXPECT_EQ(answer, 1);
    EXPECT_EQ(result.steps, 0);
    EXPECT_TRUE(exported_files().empty());
    ASSERT_EQ(progress.errors.size(), 1u);
    EXPECT_NE(progress.errors[0].find("DB_DUMP_ENGINE::DB_DUMP_ENGINE - "), std::string::npos);
}

TEST_F(DumpEngineTest, TheRunCountsOnlySwitchedOnTables)
{
    // Items 0, 1 and 2 are switched on but stand for no table, so they must not be counted as
    // steps.
    write_profile("none", {0, 1, 2});
    const DUMP_RESULT none = run("none", DUMP_FORMAT_CSV);
    // The bar is opened even for a run without tables; -1 would mean it was not.
    EXPECT_EQ(progress.shown_steps, 0);
    EXPECT_EQ(none.steps, 0);
    // Nothing was due and nothing failed, which counts as complete.
    EXPECT_TRUE(none.is_complete());
    EXPECT_TRUE(exported_files().empty());

    write_profile("two", {3, 5});
    const DUMP_RESULT two = run("two", DUMP_FORMAT_MYSQL);
    EXPECT_EQ(progress.shown_steps, 2);
    // The total shown is the number of tables switched on, 2, and not the number the engine knows.
    EXPECT_EQ(progress.lines, (std::vector<std::string>{"Step 1 out of 2: Leagues 1", "Step 2 out of 2: League History"}));
    // In alphabetical order because exported_files sorts; the run itself writes leagues first, as
    // the progress lines show.
    EXPECT_EQ(exported_files(), (std::vector<std::string>{"league_history.mysql.sql", "leagues.mysql.sql"}));
    EXPECT_TRUE(two.is_complete());
    EXPECT_EQ(two.tables_written, 2);
}

TEST_F(DumpEngineTest, EscapeFinishesTheTableBeingWrittenAndWritesNoOther)
{
    write_profile("three", {3, 5, 26});
    progress.escape_at_step = 1; // pressed while the first table is written
    int32_t answer = 0;
    const DUMP_RESULT result = run("three", DUMP_FORMAT_ACCESS, DUMP_OPTIONS(), &answer);
    // Escape does not change the answer; the stop is told through the result alone.
    EXPECT_EQ(answer, 1);
    EXPECT_EQ(exported_files(), std::vector<std::string>{"leagues.access.sql"});
    EXPECT_EQ(lines_of(read_export("leagues.access.sql")).size(), 2u); // CREATE and the one league
    EXPECT_TRUE(result.stopped);
    // The counts add up to the profile's three tables: 1 written and 2 not reached, with the
    // latter kept apart from failures.
    EXPECT_EQ(result.tables_written, 1);
    EXPECT_EQ(result.tables_not_reached, 2);
    EXPECT_FALSE(result.is_complete());
}

TEST_F(DumpEngineTest, NoGameOrNoLeagueWritesNothing)
{
    write_profile("all", {3, 4, 5});
    // The list is emptied before the leagues are deleted, so the world holds no pointer to a
    // deleted league when the run looks at it.
    database->world->leagues.clear();
    delete league;
    delete deleted_league;
    int32_t answer = -1;
    // The game still counts as loaded here, so this run is turned away for having no league; the
    // second one below also has no game loaded.
    run("all", DUMP_FORMAT_CSV, DUMP_OPTIONS(), &answer);
    EXPECT_EQ(answer, 0);
    // The refusal comes before the progress bar is opened.
    EXPECT_EQ(progress.shown_steps, -1);
    database->game_loaded = 0;
    run("all", DUMP_FORMAT_CSV, DUMP_OPTIONS(), &answer);
    EXPECT_EQ(answer, 0);
    EXPECT_TRUE(exported_files().empty());
    // The object was deleted above, so the fixture's pointer must not go on naming it.
    league = nullptr;
}

TEST_F(DumpEngineTest, AMissingFolderGivesOneLinePerTableAndNoBox)
{
    write_profile("three", {3, 5, 26});
    // The run does not make the export folder, so opening the file fails for each of the three
    // tables.
    std::filesystem::remove_all(database->import_export_folder->get_path());
    const DUMP_RESULT result = run("three", DUMP_FORMAT_CSV);
    EXPECT_TRUE(progress.errors.empty());
    ASSERT_EQ(result.problems.size(), 3u);
    EXPECT_EQ(result.problems[0],
              "Problem during database dump: Could not open file 'leagues.csv'. Maybe it's write-protected or in use?");
    // One logged line per failed table, matching the problems in the result, and no box that a
    // user would have to close three times.
    EXPECT_EQ(progress.logged.size(), 3u);
    EXPECT_EQ(result.tables_failed, 3);
    EXPECT_FALSE(result.is_complete());
}

TEST_F(DumpEngineTest, AFailingWriteIsToldOnceForItsFileAndTheRunGoesOn)
{
    // On Linux this device can be opened, but writes to it fail as if the disk were full. Where it
    // does not exist, the case cannot be produced this way.
    if (!std::filesystem::exists("/dev/full"))
        GTEST_SKIP() << "no /dev/full";
    write_profile("three", {3, 5, 26});
    // Through the link the file opens normally and the failure shows up only in writing, a
    // different path from a file that cannot be opened.
    std::filesystem::create_symlink("/dev/full", export_path("league_history.csv"));
    const DUMP_RESULT result = run("three", DUMP_FORMAT_CSV);
    ASSERT_EQ(result.problems.size(), 1u);
    // Buffered output may fail as late as the closing flush, so the problem is told when the file
    // is closed, once for the whole file.
    EXPECT_EQ(result.problems[0], "DB_DUMP_ENGINE::close_file - could not write the file 'league_history.csv'");
    EXPECT_EQ(result.tables_failed, 1);
    EXPECT_EQ(result.tables_written, 2);
    EXPECT_FALSE(result.is_complete());
    // Nations comes after the failing table, so its file shows that the run went on.
    EXPECT_TRUE(exported("nations.csv"));
    EXPECT_TRUE(progress.errors.empty());
}

// Records each setter call with its kind, to hold the fillers to their column lists.
class KIND_RECORDER final : public SQL_COLUMN_SETTER
{
  public:
    // Kept in call order, because the fillers are checked against the column list position by
    // position.
    std::vector<std::pair<std::string, char>> calls;
    // The letter stands for the setter's value type. Case matters: s and S are signed and unsigned
    // 16 bits, l and L signed and unsigned 32 bits, while b is uint8_t and c is int8_t.
    void set_long(const char* c, int32_t) override { calls.emplace_back(c, 'l'); }
    void set_text(const char* c, const char*) override { calls.emplace_back(c, 't'); }
    void set_short(const char* c, int16_t) override { calls.emplace_back(c, 's'); }
    void set_date(const char* c, const CALENDAR_DATE&) override { calls.emplace_back(c, 'd'); }
    void set_uchar(const char* c, uint8_t) override { calls.emplace_back(c, 'b'); }
    void set_ushort(const char* c, uint16_t) override { calls.emplace_back(c, 'S'); }
    void set_ulong(const char* c, uint32_t) override { calls.emplace_back(c, 'L'); }
    void set_char(const char* c, int8_t) override { calls.emplace_back(c, 'c'); }
    void set_double(const char* c, double) override { calls.emplace_back(c, 'f'); }
};

// Whether a column of the type holds every value of the setter in MySQL's strict mode.
bool holds(SQL_FIELD_TYPE type, char kind)
{
    switch (type)
    {
    case SQL_FIELD_BIT: return kind == 'b';
    case SQL_FIELD_TEXT: return kind == 't';
    // Unsigned 16 bits fit here, but unsigned 32 bits do not: they reach 4294967295, while a
    // signed 32-bit column ends at 2147483647.
    case SQL_FIELD_LONG: return kind == 'l' || kind == 's' || kind == 'S' || kind == 'b' || kind == 'c';
    case SQL_FIELD_BYTE:
    // Both types become SMALLINT in MySQL, which holds -32768 to 32767. That covers signed and
    // unsigned bytes, but not an unsigned short of up to 65535.
    case SQL_FIELD_SHORT: return kind == 's' || kind == 'b' || kind == 'c';
    // A double holds any 32-bit whole number exactly, so it can take the unsigned values a LONG
    // column has no room for.
    case SQL_FIELD_DOUBLE: return kind == 'f' || kind == 'L' || kind == 'l';
    case SQL_FIELD_DATE: return kind == 'd';
    }
    // Reached only for a value outside the listed types, which then counts as not fitting.
    return false;
}

// first_set is the number of leading columns the filler leaves to its caller. With 2, the first
// recorded call is compared with column 2 and two calls fewer are expected.
void expect_filler_matches(const char* table_name, const KIND_RECORDER& row, int32_t expected_columns,
                           int32_t first_set = 0)
{
    // Adds the table name to each failure below, since many tables share this helper.
    SCOPED_TRACE(table_name);
    const DUMP_TABLE_COLUMNS* columns = find_dump_table_columns(table_name);
    ASSERT_NE(columns, nullptr);
    EXPECT_EQ(columns->count, expected_columns);
    // Has to hold before the loop, which uses the number of calls to index the column list. ASSERT
    // ends this helper only; the calling test goes on with its next table.
    ASSERT_EQ(static_cast<int32_t>(row.calls.size()), columns->count - first_set);
    for (int32_t i = 0; i < static_cast<int32_t>(row.calls.size()); ++i)
    {
        const SQL_COLUMN_SPEC& spec = columns->columns[i + first_set];
        EXPECT_EQ(row.calls[i].first, spec.name) << "column " << i + first_set;
        EXPECT_TRUE(holds(spec.type, row.calls[i].second)) << spec.name << " kind " << row.calls[i].second;
    }
}

TEST_F(DumpEngineTest, FillersSetEveryColumnInOrderWithATypeThatHoldsIt)
{
    KIND_RECORDER leagues;
    ASSERT_TRUE(league->sqldb_copy_values_into_table_object(&leagues, 0));
    expect_filler_matches("leagues", leagues, 162);
    KIND_RECORDER events;
    static_cast<LEAGUE_EVENT*>(database->world->events.items[0])->sqldb_copy_values_into_table_object(&events);
    expect_filler_matches("league_events", events, 8);
    KIND_RECORDER nations;
    static_cast<NATION*>(database->world->nations.items[0])->sqldb_copy_values_into_table_object(&nations);
    expect_filler_matches("nations", nations, 27);
    KIND_RECORDER cities;
    static_cast<NATION*>(database->world->nations.items[0])->get_city(0)->sqldb_copy_values_into_table_object(&cities);
    // nation_id, the second column, is the list owner's.
    cities.calls.insert(cities.calls.begin() + 1, {"nation_id", 'l'});
    expect_filler_matches("cities", cities, 7);
    KIND_RECORDER parks;
    park->sqldb_copy_values_into_table_object(&parks);
    expect_filler_matches("parks", parks, 90);
    const auto* history = static_cast<LEAGUE_HISTORY*>(league->history.items[0]);
    KIND_RECORDER batting, pitching, fielding;
    history->batting_totals[0].sqldb_copy_values_into_table_object(&batting);
    history->pitching_totals[0].sqldb_copy_values_into_table_object(&pitching);
    history->fielding_totals[0].sqldb_copy_values_into_table_object(&fielding, 1, 2009, 0);
    expect_filler_matches("league_history_batting_stats", batting, 41);
    expect_filler_matches("league_history_pitching_stats", pitching, 72);
    expect_filler_matches("league_history_fielding_stats", fielding, 25);

    EXPECT_FALSE(league->sqldb_copy_values_into_table_object(nullptr, 0));
    KIND_RECORDER wrong_type;
    EXPECT_FALSE(league->sqldb_copy_values_into_table_object(&wrong_type, 1));
    // The unknown type is noticed after one column was already set, so a refused call can leave a
    // value behind in the row.
    EXPECT_EQ(wrong_type.calls.size(), 1u);
    // One message for the null table and one for the unknown type.
    ASSERT_EQ(progress.errors.size(), 2u);
    EXPECT_EQ(progress.errors[0], "LEAGUE::sqldb_copy_values_into_table_object - empty table object");
    EXPECT_EQ(progress.errors[1], "LEAGUE::sqldb_copy_values_into_table_object - unknown table type");
}

TEST_F(DumpEngineTest, PlayerRecordFillersMatchTheirColumnLists)
{
    const struct
    {
        const char* table;
        int32_t columns;
        // A function for each table, because the records share no base type here and are filled
        // through differing classes. The 9 passed along is the id that goes into the first column.
        std::function<bool(SQL_COLUMN_SETTER*)> fill;
    } cases[] = {
        {"players_career_batting_stats", 30, [](SQL_COLUMN_SETTER* t) { return BASIC_BATTING_STATS().sqldb_copy_values_into_table_object(t, 9); }},
        {"players_game_batting", 30, [](SQL_COLUMN_SETTER* t) { return BASIC_BATTING_STATS().sqldb_copy_values_into_table_object(t, 9); }},
        {"players_career_fielding_stats", 21, [](SQL_COLUMN_SETTER* t) { return BASIC_FIELDING_STATS().sqldb_copy_values_into_table_object(t, 9); }},
        {"players_career_pitching_stats", 49, [](SQL_COLUMN_SETTER* t) { return BASIC_PITCHING_STATS().sqldb_copy_values_into_table_object(t, 9); }},
        {"players_individual_batting_stats", 5, [](SQL_COLUMN_SETTER* t) { return INDIVIDUAL_BATTING_STATS().sqldb_copy_values_into_table_object(t, 9); }},
        {"players_at_bat_batting_stats", 19, [](SQL_COLUMN_SETTER* t) { return SHORT_BATTING_STATS().sqldb_copy_values_into_table_object(t, 9); }},
    };
    for (const auto& c : cases)
    {
        KIND_RECORDER row;
        EXPECT_TRUE(c.fill(&row));
        expect_filler_matches(c.table, row, c.columns);
        // A null table has to be refused by each filler, not just by the league's.
        EXPECT_FALSE(c.fill(nullptr));
    }
    // Six cases, each with one refused null call, and no message from the good calls.
    EXPECT_EQ(progress.errors.size(), 6u);
    // A plate appearance's team id above 32767 is written unsigned; a batting line's
    // numbers as the record keeps them.
    SHORT_BATTING_STATS at_bat;
    // In 16 signed bits 40000 is kept as 40000 - 65536 = -25536. The filler has to read it back as
    // unsigned to write 40000 again.
    at_bat.team_id = static_cast<int16_t>(40000);
    SQL_TABLE_OBJECT table("players_at_bat_batting_stats", DUMP_FORMAT_CSV, false);
    const DUMP_TABLE_COLUMNS* columns = find_dump_table_columns("players_at_bat_batting_stats");
    // The fields have to exist before the row begins, and they come from the same column list the
    // engine's tables are checked against.
    table.add_fields(columns->columns, columns->count);
    table.begin_row();
    at_bat.sqldb_copy_values_into_table_object(&table, 9);
    EXPECT_EQ(table.get_field(0).value, "9");
    EXPECT_EQ(table.get_field(3).value, "40000");
    BASIC_BATTING_STATS line;
    // More than 255, so a value cut down to one byte would show as 44.
    line.ab = 300;
    line.d = 12;
    line.vorp = 1.5;
    SQL_TABLE_OBJECT batting("players_career_batting_stats", DUMP_FORMAT_MYSQL, false);
    columns = find_dump_table_columns("players_career_batting_stats");
    batting.add_fields(columns->columns, columns->count);
    batting.begin_row();
    line.sqldb_copy_values_into_table_object(&batting, 4);
    EXPECT_EQ(batting.get_field(batting.find_field("ab")).value, "300");
    EXPECT_EQ(batting.get_field(batting.find_field("d")).value, "12");
    // Doubles are written with four decimals, so 1.5 gains three zeros.
    EXPECT_EQ(batting.get_field(batting.find_field("vorp")).value, "1.5000");
}

TEST_F(DumpEngineTest, RowsOfTheLeagueAndWorldTables)
{
    DUMP_OPTIONS options;
    // Without header lines, the line counts below are row counts.
    options.create_structure = false;
    run(DUMP_PROFILE_STANDARD_CSV, DUMP_FORMAT_CSV, options);
    // The deleted league has no row anywhere, its events stay.
    EXPECT_EQ(lines_of(read_export("leagues.csv")).size(), 1u);
    EXPECT_EQ(lines_of(read_export("sub_leagues.csv")), std::vector<std::string>{"1,0,\"Only Conference\",\"OC\",0,0"});
    EXPECT_EQ(lines_of(read_export("team_relations.csv")), (std::vector<std::string>{"1,0,0,1", "1,0,0,2"}));
    // Two seasons with the same three entries each give 2 * 3 = 6 rows.
    EXPECT_EQ(lines_of(read_export("league_history_all_star.csv")),
              (std::vector<std::string>{"1,0,2009,4,5", "1,0,2009,9,6", "1,0,2009,12,7", "1,0,2010,4,5",
                                        "1,0,2010,9,6", "1,0,2010,12,7"}));
    EXPECT_EQ(lines_of(read_export("league_history.csv")).size(), 2u);
    // The fourth value is the largest unsigned 32-bit number; written as signed it would read -1.
    EXPECT_EQ(lines_of(read_export("league_playoff_fixtures.csv")),
              std::vector<std::string>{"1,1,2,4294967295,0,7,0,0,0,0"});
    const std::string playoffs = read_export("league_playoffs.csv");
    // The name is cut to 30 characters, and the blank at the cut is kept.
    EXPECT_NE(playoffs.find(",\"A round name much longer than \","), std::string::npos);
    EXPECT_EQ(playoffs.substr(0, 16), "1,0,0,0,0,65535,");
    EXPECT_EQ(lines_of(read_export("league_events.csv")),
              std::vector<std::string>{"1,\"2011-04-01\",12,0,0,\"Opening Day\",0,0"});
    // Both nations and all three cities, the deleted park left out.
    EXPECT_EQ(lines_of(read_export("nations.csv")).size(), 2u);
    // Three cities make four lines, because lines_of also splits at the line feed inside the
    // quoted name.
    EXPECT_EQ(lines_of(read_export("cities.csv")).size(), 4u); // one city name holds a line feed
    const std::vector<std::string> parks = lines_of(read_export("parks.csv"));
    ASSERT_EQ(parks.size(), 1u);
    EXPECT_EQ(parks[0].substr(0, 2), "1,");
    EXPECT_NE(parks[0].find("320,0,0,0,0,0,315"), std::string::npos);
    // The quotes within the park's name are doubled, so that they do not end the quoted value
    // early.
    EXPECT_NE(parks[0].find("\"\xC3\x9Dves \"\"Park\"\", the \xC5\x81od\""), std::string::npos); // UTF-8 on disk
}

TEST_F(DumpEngineTest, InUseOptionsNarrowNationsAndCities)
{
    // Items 1 and 2 are the switches that narrow the nations and cities tables; 26 and 27 are
    // those tables themselves.
    write_profile("in_use", {1, 2, 26, 27});
    DUMP_OPTIONS options;
    options.create_structure = false;
    run("in_use", DUMP_FORMAT_CSV, options);
    // Faraway is only a deleted league's nation; Nowhere is nobody's city.
    const std::vector<std::string> nations = lines_of(read_export("nations.csv"));
    // One of the two nations written by the full dump is left, the one a league that still exists
    // uses.
    ASSERT_EQ(nations.size(), 1u);
    EXPECT_EQ(nations[0].substr(0, 2), "1,");
    const std::string cities = read_export("cities.csv");
    EXPECT_NE(cities.find("Riverton"), std::string::npos);
    // The literal stands for a single backslash, which CSV writes as it is.
    EXPECT_NE(cities.find("Back\\slash"), std::string::npos);
    EXPECT_EQ(cities.find("Nowhere"), std::string::npos);
}

TEST_F(DumpEngineTest, TheManualDumpNeedsTheCommissionerWhenTheWorldHasAPassword)
{
    ASSERT_TRUE(database->world->set_password("secret"));
    // A password together with a locked world is the state in which the dump asks for the
    // commissioner.
    database->world->unlocked = 0;
    DUMP_RESULT refused = run_manual_dump(DUMP_FORMAT_MYSQL, database, DUMP_OPTIONS(), false);
    // A refusal is told by ran being false, and it happens before any file is written.
    EXPECT_FALSE(refused.ran);
    EXPECT_TRUE(exported_files().empty());
    // The world is still locked; only the last argument differs from the refused call, so that
    // alone lets the dump through.
    DUMP_RESULT done = run_manual_dump(DUMP_FORMAT_MYSQL, database, DUMP_OPTIONS(), true);
    EXPECT_TRUE(done.is_complete());
    EXPECT_TRUE(exported("leagues.mysql.sql"));
    // The call names no profile: the standard one for the format is used, and written when it is
    // missing.
    EXPECT_TRUE(std::filesystem::exists(settings_path("db_dump_standard_mysql.cfg")));
}
} // namespace
