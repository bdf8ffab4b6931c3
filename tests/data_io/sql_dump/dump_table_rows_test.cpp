// The player, team, history, manager, coach and game tables of the dump on the fixture
// world: every table's columns against the checked-in list, every filler against its
// columns, and the rows each family gives in the cases that decide them.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "data_io/sql_dump/db_dump_engine.h"
#include "data_io/sql_dump/dump_columns.h"
#include "data_io/sql_dump/sql_table_object.h"
#include "model/database/player_award.h"
#include "model/database/player_league_leader.h"
#include "model/people/coach.h"
#include "model/people/human_manager.h"
#include "model/players/player_streak.h"
#include "model/teams/team_history.h"
#include "model/world/scheduled_game.h"
#include "tests/common/test_files.h"
#include "tests/data_io/sql_dump/dump_fixture.h"

namespace
{
using dump_fixture::DumpTest;

// The last setter kind each column got, and the order of first calls.
class LAST_KIND_RECORDER final : public SQL_COLUMN_SETTER
{
  public:
    // Keyed by column name, so a second setter call for a column overwrites the first letter, and
    // size() counts distinct columns, not calls.
    std::map<std::string, char> kinds;
    // The setters drop the value and keep one letter for holds(). Case matters: 's' and 'l' are
    // the signed 16 and 32-bit kinds, 'S' and 'L' the unsigned ones, while 'b' is unsigned 8-bit
    // and 'c' signed 8-bit.
    void set_long(const char* c, int32_t) override { kinds[c] = 'l'; }
    void set_text(const char* c, const char*) override { kinds[c] = 't'; }
    void set_short(const char* c, int16_t) override { kinds[c] = 's'; }
    void set_date(const char* c, const CALENDAR_DATE&) override { kinds[c] = 'd'; }
    void set_uchar(const char* c, uint8_t) override { kinds[c] = 'b'; }
    void set_ushort(const char* c, uint16_t) override { kinds[c] = 'S'; }
    void set_ulong(const char* c, uint32_t) override { kinds[c] = 'L'; }
    void set_char(const char* c, int8_t) override { kinds[c] = 'c'; }
    void set_double(const char* c, double) override { kinds[c] = 'f'; }
};

// Whether a column of the type holds every value of the setter in MySQL's strict mode
// (a BYTE or SHORT column is SMALLINT there, a BIT column TINYINT).
bool holds(SQL_FIELD_TYPE type, char kind)
{
    switch (type)
    {
    case SQL_FIELD_BIT:
        return kind == 'b';
    case SQL_FIELD_TEXT:
        return kind == 't';
    // 'L' is left out because an unsigned 32-bit value can reach 4294967295, past the 2147483647 a
    // signed 32-bit column ends at. An unsigned short, at most 65535, fits.
    case SQL_FIELD_LONG:
        return kind == 'l' || kind == 's' || kind == 'S' || kind == 'b' || kind == 'c';
    // SMALLINT ends at 32767, so 'S' with its 65535 is refused, while both 8-bit kinds fit.
    case SQL_FIELD_BYTE:
    case SQL_FIELD_SHORT:
        return kind == 's' || kind == 'b' || kind == 'c';
    // A double holds every 32-bit integer exactly, signed or unsigned, which makes it the one type
    // here that accepts 'L'.
    case SQL_FIELD_DOUBLE:
        return kind == 'f' || kind == 'L' || kind == 'l';
    case SQL_FIELD_DATE:
        return kind == 'd';
    }
    return false;
}

const char* type_word(const SQL_COLUMN_SPEC& column)
{
    // The buffer outlives the call so that its c_str() can be returned, but the next TEXT column
    // overwrites it. Callers must copy the word at once, and two calls in one expression could
    // both show the later size.
    static std::string text;
    switch (column.type)
    {
    case SQL_FIELD_BIT:
        return "BIT";
    case SQL_FIELD_TEXT:
        text = "TEXT(" + std::to_string(column.size) + ")";
        return text.c_str();
    case SQL_FIELD_LONG:
        return "LONG";
    case SQL_FIELD_BYTE:
        return "BYTE";
    case SQL_FIELD_SHORT:
        return "SHORT";
    case SQL_FIELD_DOUBLE:
        return "DOUBLE";
    case SQL_FIELD_DATE:
        return "DATETIME";
    }
    return "?";
}

TEST(DumpTableColumns, EveryTableOfTheRunHasTheCheckedInColumns)
{
    // name: column TYPE [KEY], ... as the tables' descriptions give them.
    std::ifstream in(kwel_test::source_folder() + "/tests/data_io/sql_dump/golden/dump_table_columns.txt");
    // Stops here when the file cannot be opened; otherwise each table below would be skipped as
    // unlisted and only the count at the end would fail.
    ASSERT_TRUE(in.good());
    // The key is the text before the first colon, and the value starts two characters after it,
    // past the colon and the blank. Each line of the file needs that form: on a blank line find()
    // gives npos, npos + 2 wraps round to 1, and substr(1) of an empty string throws.
    std::map<std::string, std::string> expected;
    for (std::string line; std::getline(in, line);)
        expected[line.substr(0, line.find(':'))] = line.substr(line.find(':') + 2);
    int32_t count = 0;
    const DB_DUMP_ENGINE::STEP* steps = DB_DUMP_ENGINE::get_steps(&count);
    ASSERT_EQ(count, 61);
    int32_t listed = 0;
    for (int32_t i = 0; i < count; ++i)
    {
        SCOPED_TRACE(steps[i].table);
        EXPECT_NE(steps[i].writer, nullptr);
        // Switch ids follow the step order from 3 to 63. The row tests below pass these numbers to
        // dump_rows, so a step inserted in the middle shifts the ids they use.
        EXPECT_EQ(steps[i].switch_id, i + 3);
        const DUMP_TABLE_COLUMNS* columns = find_dump_table_columns(steps[i].table);
        ASSERT_NE(columns, nullptr);
        // count() is asked before operator[], which would add an empty entry for a missing name.
        // Of the 61 steps, 39 are compared and 22 pass by.
        if (expected.count(steps[i].table) == 0)
            continue; // the league and world tables have tests of their own
        ++listed;
        std::string text;
        for (int32_t c = 0; c < columns->count; ++c)
            text += std::string(c > 0 ? ", " : "") + columns->columns[c].name + " " +
                    type_word(columns->columns[c]) + (columns->columns[c].key ? " KEY" : "");
        EXPECT_EQ(text, expected[steps[i].table]);
    }
    // Catches a table whose line was lost or misspelt in the file, since the loop skips such a
    // name without a failure.
    EXPECT_EQ(listed, 39);
    // These counts stand in the code, so an edit of the checked-in list alone cannot change what
    // is expected of the wide tables.
    const struct
    {
        const char* table;
        int32_t columns;
    } counts[] = {
        {"players", 97},
        {"players_batting", 35},
        {"players_pitching", 43},
        {"players_fielding", 31},
        {"players_roster_status", 38},
        {"players_contract", 28},
        {"players_contract_extension", 28},
        {"players_value", 24},
        {"teams", 26},
        {"team_pitching_stats", 71},
        {"team_history_financials", 31},
        {"human_managers", 33},
        {"human_manager_history_pitching_stats", 74},
        {"coaches", 76},
        {"games", 22},
        {"games_score", 4},
    };
    for (const auto& c : counts)
        EXPECT_EQ(find_dump_table_columns(c.table)->count, c.columns) << c.table;
    // The five column groups keep their names, types and order wherever they are used.
    const auto tail = [](const char* table, int32_t length)
    {
        // A group is taken as the last columns of a table, so new columns of the table itself must
        // go before it. With 71 columns in team_pitching_stats and 66 in the group, the text
        // starts at index 5; in the manager's table of 74 it starts at index 8. KEY marks are left
        // out of the comparison.
        const DUMP_TABLE_COLUMNS* columns = find_dump_table_columns(table);
        std::string text;
        for (int32_t c = columns->count - length; c < columns->count; ++c)
            text += std::string(columns->columns[c].name) + " " + type_word(columns->columns[c]) + ",";
        return text;
    };
    // The first table of each list is the reference for the others. std::tuple{...} deduces const
    // char* for the group name, so the five tuples share one type despite names of different
    // length, as the braced list requires.
    for (const auto& [group, length, tables] :
         {std::tuple{"batting", 35,
                     std::vector<const char*>{"team_batting_stats", "team_history_batting_stats",
                                              "human_manager_history_batting_stats"}},
          std::tuple{"pitching", 66,
                     std::vector<const char*>{"team_pitching_stats", "team_history_pitching_stats",
                                              "human_manager_history_pitching_stats"}},
          std::tuple{"fielding", 19,
                     std::vector<const char*>{"team_fielding_stats_stats",
                                              "team_history_fielding_stats_stats",
                                              "human_manager_history_fielding_stats_stats"}},
          std::tuple{
              "standings", 8,
              std::vector<const char*>{"team_record", "team_history_record", "human_manager_history_record"}},
          std::tuple{"finances", 20,
                     std::vector<const char*>{"team_financials", "team_last_financials",
                                              "human_manager_history_financials"}}})
        for (const char* table : tables)
            EXPECT_EQ(tail(table, length), tail(tables[0], length)) << group << " in " << table;
}

// Adds a manager, a coach and one past season for both the manager and the first team. A test
// changes these objects in memory, has dump_rows write and read back a single table, and compares
// the text of its fields; the filler test calls the objects directly instead.
class DumpTableRowsTest : public DumpTest
{
  protected:
    HUMAN_MANAGER* manager = nullptr;
    COACH* coach = nullptr;

    void SetUp() override
    {
        DumpTest::SetUp();
        manager = new HUMAN_MANAGER();
        database->add_human_manager(manager);
        manager->team_id = teams[0]->team_id;
        // The manager and the team each get a 2010 season in their own list. The tests take it as
        // items[0], so nothing may be added to either list before it.
        add_history_season(&manager->history, teams[0]->team_id, 2010, teams[0]);
        add_history_season(&teams[0]->team_histories, teams[0]->team_id, 2010, teams[0]);
        coach = new COACH();
        database->add_coach(coach);
    }

    // Every column of the table set once or more by the filler, each last with a setter
    // whose values the column's type holds; no other column set.
    void expect_filler_covers(const char* table_name, const std::function<bool(SQL_COLUMN_SETTER*)>& fill)
    {
        // Names the table in each failure below; without it a message would point only at this
        // shared helper.
        SCOPED_TRACE(table_name);
        LAST_KIND_RECORDER row;
        EXPECT_TRUE(fill(&row));
        const DUMP_TABLE_COLUMNS* columns = find_dump_table_columns(table_name);
        // Leaves only this helper, so the calling test carries on with its next table.
        ASSERT_NE(columns, nullptr);
        int32_t found = 0;
        for (int32_t c = 0; c < columns->count; ++c)
        {
            const auto at = row.kinds.find(columns->columns[c].name);
            if (at == row.kinds.end())
            {
                // A missing column is a non-fatal failure and the loop goes on, so one run reports
                // the whole list of them.
                ADD_FAILURE() << "not set: " << columns->columns[c].name;
                continue;
            }
            ++found;
            // Checks the kind of the last call alone: a column set first as 'L' and then as 'l' is
            // judged by 'l'.
            EXPECT_TRUE(holds(columns->columns[c].type, at->second))
                << columns->columns[c].name << " " << at->second;
        }
        EXPECT_EQ(found, columns->count);
    }

    // The rows of a CSV table the profile of just that switch wrote, as column maps.
    std::vector<std::map<std::string, std::string>> dump_rows(int32_t switch_id, const char* table)
    {
        // The file name has to match the profile name "only" given to the engine. For switch 28
        // the file holds the fields 28, 1 and x, separated by tabs.
        kwel_test::write_file(settings_path("only.cfg"), std::to_string(switch_id) + "\t1\tx\n");
        DB_DUMP_ENGINE engine("only", DUMP_FORMAT_CSV, *database->import_export_folder, DUMP_OPTIONS(),
                              database);
        // EXPECT and not ASSERT, because a fatal assertion returns without a value and does not
        // compile in a function that returns rows.
        EXPECT_EQ(engine.dump(), 1);
        EXPECT_TRUE(engine.get_result().is_complete());
        // switch_id and table must name the same step: the switch decides what is dumped, the name
        // only which file is read.
        std::istringstream in(read_export(std::string(table) + ".csv"));
        std::vector<std::string> header;
        std::vector<std::map<std::string, std::string>> rows;
        // Lines are split before quotes are looked at, so this reader needs each record on one
        // line; a line break inside a quoted value would make two rows of it.
        for (std::string line; std::getline(in, line);)
        {
            std::vector<std::string> fields;
            std::string field;
            bool quoted = false;
            for (char c : line)
            {
                // Quotes only switch the state and are not kept. "a,b" in quotes gives the one
                // field a,b, and a doubled quote switches twice, so the state stays the same but
                // the field loses its quote marks.
                if (c == '"')
                    quoted = !quoted;
                else if (c == ',' && !quoted)
                {
                    fields.push_back(field);
                    field.clear();
                }
                else
                    field += c;
            }
            // The last field has no comma after it and is added here. A line that ends in a comma
            // therefore still gets its final empty field.
            fields.push_back(field);
            if (header.empty())
            {
                header = fields;
                continue;
            }
            std::map<std::string, std::string> row;
            // Stops at the shorter of header and line. A short line leaves its last columns out of
            // the map, and at() in a test then throws instead of returning an empty text.
            for (size_t i = 0; i < header.size() && i < fields.size(); ++i)
                row[header[i]] = fields[i];
            rows.push_back(row);
        }
        return rows;
    }
};

TEST_F(DumpTableRowsTest, EveryFillerSetsItsTableWithTypesThatHoldTheValues)
{
    // The recorder looks at which setters are called and not at values, so nearly empty objects
    // will do, down to the default-built award, streak and leader records below.
    PLAYER* player = database->get_player(1);
    const char* player_tables[] = {"players",
                                   "players_batting",
                                   "players_pitching",
                                   "players_fielding",
                                   "players_roster_status",
                                   "players_contract",
                                   "players_contract_extension",
                                   "players_value"};
    // The index in each name array is the type number handed to the filler, so the order of the
    // names is part of the test.
    for (int32_t type = 0; type < 8; ++type)
        expect_filler_covers(player_tables[type], [&](SQL_COLUMN_SETTER* t)
                             { return player->sqldb_copy_values_into_table_object(t, type); });
    expect_filler_covers("players_awards", [](SQL_COLUMN_SETTER* t)
                         { return PLAYER_AWARD().sqldb_copy_values_into_table_object(t, 3); });
    expect_filler_covers("players_streak", [](SQL_COLUMN_SETTER* t)
                         { return PLAYER_STREAK().sqldb_copy_values_into_table_object(t, 3); });
    expect_filler_covers("players_league_leader", [](SQL_COLUMN_SETTER* t)
                         { return PLAYER_LEAGUE_LEADER().sqldb_copy_values_into_table_object(t, 3); });
    // The two empty names keep index 11 on team_roster_staff. Types 9 and 10 have no table in this
    // array, so the loop names its types one by one; 9 is among the refused types further down.
    const char* team_tables[] = {"teams",
                                 "team_batting_stats",
                                 "team_pitching_stats",
                                 "team_bullpen_pitching_stats",
                                 "team_starting_pitching_stats",
                                 "team_fielding_stats_stats",
                                 "team_record",
                                 "team_financials",
                                 "team_last_financials",
                                 "",
                                 "",
                                 "team_roster_staff"};
    for (int32_t type : {0, 1, 2, 3, 4, 5, 6, 7, 8, 11})
        expect_filler_covers(team_tables[type], [&](SQL_COLUMN_SETTER* t)
                             { return teams[0]->sqldb_copy_values_into_table_object(t, type); });
    // static_cast checks nothing at run time; it relies on SetUp having put a TEAM_HISTORY into
    // this list.
    const auto* season = static_cast<const TEAM_HISTORY*>(teams[0]->team_histories.items[0]);
    const char* history_tables[] = {"team_history",
                                    "team_history_batting_stats",
                                    "team_history_pitching_stats",
                                    "team_history_fielding_stats_stats",
                                    "team_history_record",
                                    "team_history_financials"};
    for (int32_t type = 0; type < 6; ++type)
        expect_filler_covers(history_tables[type], [&](SQL_COLUMN_SETTER* t)
                             { return season->sqldb_copy_values_into_table_object(t, type); });
    const char* manager_tables[] = {"human_managers",
                                    "human_manager_history",
                                    "human_manager_history_batting_stats",
                                    "human_manager_history_pitching_stats",
                                    "human_manager_history_fielding_stats_stats",
                                    "human_manager_history_record",
                                    "human_manager_history_financials"};
    // Type 0 is the manager's own row and gets no season; the other six read one. The team's
    // season serves here, as only its type matters to the filler.
    for (int32_t type = 0; type < 7; ++type)
        expect_filler_covers(
            manager_tables[type], [&](SQL_COLUMN_SETTER* t)
            { return manager->sqldb_copy_values_into_table_object(t, type, type == 0 ? nullptr : season); });
    expect_filler_covers("games", [&](SQL_COLUMN_SETTER* t)
                         { return scheduled->sqldb_copy_values_into_table_object(t, 0); });
    expect_filler_covers("coaches",
                         [&](SQL_COLUMN_SETTER* t) { return coach->sqldb_copy_values_into_table_object(t); });
    // Has to come before the refused calls: messages collect in hooks.errors, and the list
    // compared at the end must hold those five alone.
    EXPECT_TRUE(hooks.errors.empty());

    // Unknown types are refused with their messages; a manager's before any season is read.
    LAST_KIND_RECORDER row;
    // The numbers are the first one past each range, except for the team, where 9 falls in the gap
    // between 8 and 11.
    EXPECT_FALSE(player->sqldb_copy_values_into_table_object(&row, 8));
    EXPECT_FALSE(teams[0]->sqldb_copy_values_into_table_object(&row, 9));
    EXPECT_FALSE(season->sqldb_copy_values_into_table_object(&row, 6));
    // A recorder of its own, because the shared one may already hold columns from the calls before
    // and the size is counted here. The null season would be followed if the filler read it before
    // it looked at the type.
    LAST_KIND_RECORDER manager_row;
    EXPECT_FALSE(manager->sqldb_copy_values_into_table_object(&manager_row, 7, nullptr));
    EXPECT_EQ(manager_row.kinds.size(), 1u); // human_manager_id alone
    EXPECT_FALSE(scheduled->sqldb_copy_values_into_table_object(&row, 1));
    // Whole vectors are compared, so the messages must come in the order of the calls above, with
    // no extra one between them.
    EXPECT_EQ(hooks.errors, (std::vector<std::string>{
                                "PLAYER::sqldb_copy_values_into_table_object - unknown table type",
                                "TEAM::sqldb_copy_values_into_table_object - unknown table type",
                                "TEAM_HISTORY::sqldb_copy_values_into_table_object - unknown table type",
                                "HUMAN_MANAGER::sqldb_copy_values_into_table_object - unknown table type",
                                "SCHEDULED_GAME::sqldb_copy_values_into_table_object - unknown table type"}));
}

TEST_F(DumpTableRowsTest, DeletedAndHiddenPlayersAndDeletedObjectsGiveNoRows)
{
    PLAYER* gone = database->get_player(2);
    PLAYER* hidden = database->get_player(3);
    // The two players differ in one thing: player 2 is deleted, player 3 only hidden. The player
    // tables leave out both, the awards table only the deleted one.
    gone->set_deleted(true);
    hidden->hidden = 1;
    // One award each, so the player_id of the single row expected below tells whose record was
    // written.
    for (PLAYER* player : {gone, hidden})
        player->awards.add(new PLAYER_AWARD());
    // The count still includes the deleted and the hidden player, hence players - 2 in the loop.
    const int32_t players = database->players.count;
    const auto ids = [](const std::vector<std::map<std::string, std::string>>& rows, const char* column)
    {
        std::vector<std::string> values;
        for (const auto& row : rows)
            values.push_back(row.at(column));
        return values;
    };
    // The eight player tables have consecutive switches, so switch 30 picks tables[2],
    // players_pitching.
    for (int32_t switch_id = 28; switch_id <= 35; ++switch_id)
    {
        const char* tables[] = {"players",
                                "players_batting",
                                "players_pitching",
                                "players_fielding",
                                "players_roster_status",
                                "players_contract",
                                "players_contract_extension",
                                "players_value"};
        const auto rows = dump_rows(switch_id, tables[switch_id - 28]);
        EXPECT_EQ(static_cast<int32_t>(rows.size()), players - 2) << tables[switch_id - 28];
        EXPECT_EQ(ids(rows, "player_id").front(), "1");
    }
    // A hidden player's records are written; a deleted player's are not.
    EXPECT_EQ(ids(dump_rows(43, "players_awards"), "player_id"), std::vector<std::string>{"3"});

    // Done after the player part, one object of each kind. The manager still has the 2010 season
    // in the list, so the empty history table shows that a deleted manager takes the seasons
    // along.
    teams[1]->deleted = 1;
    manager->set_deleted(true);
    coach->set_deleted(true);
    scheduled->deleted = 1;
    EXPECT_EQ(ids(dump_rows(46, "teams"), "team_id"), std::vector<std::string>{"1"});
    EXPECT_TRUE(dump_rows(17, "human_managers").empty());
    EXPECT_TRUE(dump_rows(18, "human_manager_history").empty());
    EXPECT_TRUE(dump_rows(24, "coaches").empty());
    EXPECT_TRUE(dump_rows(15, "games").empty());
}

TEST_F(DumpTableRowsTest, CurrentMoneyIsInTheWorldsCurrencyAndPastMoneyAsStored)
{
    // With this factor 3 becomes 4.5 and -3 becomes -4.5, right between two whole numbers.
    // Expecting 5 and -5 rules out cutting off and rounding to even, which give 4 and -4, and also
    // adding 0.5 and rounding down, which gives -4 for the negative one.
    database->world->currency_factor = 1.5;
    PLAYER* player = database->get_player(1);
    player->contract.salary0 = 3;
    player->contract.salary1 = -3;
    player->contract_extension.mvp_bonus = 3;
    teams[0]->finances.gate_revenue = 3;
    teams[0]->finances.budget = -3;
    // The ticket price is not rounded to a whole number: 10 times 1.5 is written as 15.0000, with
    // four decimals.
    teams[0]->finances.ticket_price = 10;
    teams[0]->last_finances.cash = 1;
    // Past seasons get the same 3 and 10 as the current finances, so an unchanged 3 and 10.0000 in
    // the output prove that the factor was not applied.
    auto* season = static_cast<TEAM_HISTORY*>(teams[0]->team_histories.items[0]);
    season->finances.gate_revenue = 3;
    season->finances.ticket_price = 10;
    static_cast<TEAM_HISTORY*>(manager->history.items[0])->finances.gate_revenue = 3;
    coach->contract_salary = 3;
    coach->contract_extension_salary = -3;

    // front() is the row of player 1, whose contract was set above; the rows come with the lowest
    // player first.
    const auto contract = dump_rows(33, "players_contract").front();
    EXPECT_EQ(contract.at("salary0"), "5"); // 4.5 away from zero
    EXPECT_EQ(contract.at("salary1"), "-5");
    EXPECT_EQ(dump_rows(34, "players_contract_extension").front().at("mvp_bonus"), "5");
    const auto finances = dump_rows(53, "team_financials").front();
    EXPECT_EQ(finances.at("gate_revenue"), "5");
    EXPECT_EQ(finances.at("budget"), "-5");
    EXPECT_EQ(finances.at("ticket_price"), "15.0000");
    // 1 times 1.5 is 1.5, rounded to 2: last year's finances of a team are converted like the
    // current ones, unlike those in its history.
    EXPECT_EQ(dump_rows(54, "team_last_financials").front().at("cash"), "2");
    const auto history = dump_rows(63, "team_history_financials").front();
    EXPECT_EQ(history.at("gate_revenue"), "3");
    EXPECT_EQ(history.at("ticket_price"), "10.0000");
    EXPECT_EQ(dump_rows(23, "human_manager_history_financials").front().at("gate_revenue"), "3");
    const auto coach_row = dump_rows(24, "coaches").front();
    EXPECT_EQ(coach_row.at("contract_salary"), "5");
    EXPECT_EQ(coach_row.at("contract_extension_salary"), "-5");
}

TEST_F(DumpTableRowsTest, AffiliatesRostersColoursAndStaffOfTheTeamTables)
{
    // Slots 3 and 7 with empty ones around them: a slot holding 0 gives no row and does not end
    // the list. The id 44 comes out just as it is stored.
    teams[0]->affiliates[3] = 2;
    teams[0]->affiliates[7] = 44;
    const auto affiliations = dump_rows(55, "team_affiliations");
    ASSERT_EQ(affiliations.size(), 2u); // the second team has none
    EXPECT_EQ(affiliations[0].at("affiliated_team_id"), "2");
    EXPECT_EQ(affiliations[1].at("affiliated_team_id"), "44");

    TEAM& team = *teams[0];
    // Each list is filled from the front and padded with 0, and a 0 gives no row. That makes 28 +
    // 25 + 40 + 3 = 96 rows for the one team left once the second is deleted.
    for (int32_t slot = 0; slot < TEAM_ROSTER_SIZE; ++slot)
    {
        team.roster[slot] = slot < 28 ? 100 + slot : 0;
        team.active_roster[slot] = slot < 25 ? 100 + slot : 0;
        team.forty_man_roster[slot] = slot < 40 ? 100 + slot : 0;
        team.disabled_list[slot] = slot < 3 ? 200 + slot : 0;
    }
    teams[1]->deleted = 1;
    const auto roster = dump_rows(56, "team_roster");
    EXPECT_EQ(roster.size(), 96u);
    // Rows go slot by slot across the four lists, not list by list: rows 0 to 3 are slot 0 of
    // lists 1 to 4, and row 4 is slot 1 of list 1, player 101. Ids from 200 mark the disabled list
    // as number 4.
    for (int32_t i = 0; i < 4; ++i)
        EXPECT_EQ(roster[static_cast<size_t>(i)].at("list_id"), std::to_string(i + 1));
    EXPECT_EQ(roster[0].at("player_id"), "100");
    EXPECT_EQ(roster[3].at("player_id"), "200");
    EXPECT_EQ(roster[4].at("player_id"), "101");

    team.name = "";
    // The value does not fit a positive int32_t, hence the cast. Its top byte is not written:
    // 0xFFFF0000 comes out as #FF0000.
    team.background_color = static_cast<int32_t>(0xFFFF0000u);
    team.text_color = 0x0000FF;
    // A jersey colour of 0 counts as not set: the dump takes the background colour for the main
    // one and the text colour for the secondary one. The visor colour is not 0 and is written as
    // it stands.
    team.jersey_main_color = 0;
    team.jersey_secondary_color = 0;
    team.ballcaps_visor_color = 0x123456;
    team.manager = 0;
    team.owner = 17;
    const auto identity = dump_rows(46, "teams").front();
    EXPECT_EQ(identity.at("name"), " ");
    EXPECT_EQ(identity.at("background_color_id"), "#FF0000");
    EXPECT_EQ(identity.at("jersey_main_color_id"), "#FF0000");
    EXPECT_EQ(identity.at("jersey_secondary_color_id"), "#0000FF");
    EXPECT_EQ(identity.at("ballcaps_visor_color_id"), "#123456");
    // The colours filled in are the team's own from now on.
    EXPECT_EQ(static_cast<uint32_t>(team.jersey_main_color), 0xFFFF0000u);
    EXPECT_EQ(team.jersey_secondary_color, 0x0000FF);
    // An empty post is written as 0 and does not suppress the row.
    const auto staff = dump_rows(57, "team_roster_staff").front();
    EXPECT_EQ(staff.at("manager"), "0");
    EXPECT_EQ(staff.at("owner"), "17");
}

TEST_F(DumpTableRowsTest, LineScoresFollowTheInningsPlayed)
{
    PTRARRAY& games = database->world->scheduled_games;
    // The game goes into the list before its id is taken from the count, so the first game added
    // after the scheduled one gets id 2. Innings count from 1, which is why the fill starts at
    // index 1.
    const auto add_game = [&](uint8_t played, uint8_t innings)
    {
        auto* game = new SCHEDULED_GAME();
        game->day = 2;
        game->month = 5;
        game->year = 2011;
        game->played = played;
        game->innings = innings;
        for (int32_t i = 1; i < SCHEDULED_GAME_LINE_SCORE_SIZE; ++i)
        {
            game->line_score0[i] = static_cast<uint8_t>(i % 3);
            game->line_score1[i] = static_cast<uint8_t>(i % 2);
        }
        games.add(game);
        game->game_id = games.count;
        return game;
    };
    scheduled->played = 1;
    scheduled->innings = 9;
    // The second side's score in the ninth inning; it is the last of this game's 18 rows, checked
    // below as score[17].
    scheduled->line_score1[9] = 4;
    add_game(1, 12);
    // More innings than the table takes: rows stop at inning 39, so this game gives 2 times 39 =
    // 78 rows and not 90.
    add_game(1, 45);
    add_game(0, 0);
    // Day 0 here and 31 February below are not calendar dates. Both games keep their row in the
    // games table, with a NULL date.
    SCHEDULED_GAME* undated = add_game(0, 0);
    undated->day = 0;
    SCHEDULED_GAME* impossible = add_game(0, 0);
    impossible->day = 31;
    impossible->month = 2;

    const auto score = dump_rows(16, "games_score");
    std::map<std::string, int32_t> per_game;
    for (const auto& row : score)
        ++per_game[row.at("game_id")];
    // Two rows for each inning: 9 innings give 18 and 12 give 24. Games 4 to 6 are not played and
    // must be absent, which comparing the whole map also checks.
    EXPECT_EQ(per_game, (std::map<std::string, int32_t>{{"1", 18}, {"2", 24}, {"3", 78}}));
    for (size_t i = 0; i < 18; ++i)
    {
        // Both sides of an inning stand next to each other, side 0 first: row 5 is side 1 of
        // inning 3.
        EXPECT_EQ(score[i].at("team"), i % 2 == 0 ? "0" : "1");
        EXPECT_EQ(score[i].at("inning"), std::to_string(i / 2 + 1));
    }
    EXPECT_EQ(score[17].at("score"), "4");
    EXPECT_EQ(score.back().at("inning"), "39");

    const auto rows = dump_rows(15, "games");
    // The scheduled game and the five added ones, played or not.
    ASSERT_EQ(rows.size(), 6u);
    EXPECT_EQ(rows[0].at("date"), "2011-06-15");
    EXPECT_EQ(rows[0].at("time"), "1305");
    EXPECT_EQ(rows[3].at("played"), "0");
    EXPECT_EQ(rows[4].at("date"), ""); // NULL is an empty CSV field
    EXPECT_EQ(rows[5].at("date"), "");
}

TEST_F(DumpTableRowsTest, ManagersWriteTheCommissionerTestAndOneRowPerSeason)
{
    // is_commish is 1 when the number is a multiple of 37: 111 passes, while 38 leaves a remainder
    // of 1.
    manager->commissioner_number = 37 * 3;
    add_history_season(&manager->history, teams[1]->team_id, 2010, teams[1]);
    EXPECT_EQ(dump_rows(17, "human_managers").front().at("is_commish"), "1");
    manager->commissioner_number = 38;
    EXPECT_EQ(dump_rows(17, "human_managers").front().at("is_commish"), "0");
    const auto seasons = dump_rows(18, "human_manager_history");
    ASSERT_EQ(seasons.size(), 2u); // two clubs in one season: both kept, no key refuses them
    EXPECT_EQ(seasons[0].at("team_id"), "1");
    EXPECT_EQ(seasons[1].at("team_id"), "2");
    EXPECT_EQ(seasons[1].at("year"), "2010");
}

TEST_F(DumpTableRowsTest, PlayerRowsBringTheAgeUpToTheWorldsDate)
{
    PLAYER* player = database->get_player(1);
    // One day before the birthday: 2007 - 1980 is 27, but 12 May has not come yet, so the age is
    // 26. The stored 40 is there to be replaced.
    database->world->date.set_date(11, 5, 2007);
    player->date_of_birth.set_date(12, 5, 1980);
    player->age = 40;
    player->bats = 3;
    // As a signed byte 255 is -1, and the column is written signed, so the text is -1 and not 255.
    player->throws = static_cast<int8_t>(255);
    const auto row = dump_rows(28, "players").front();
    EXPECT_EQ(row.at("age"), "26");
    // The dump changes the player: the age it works out is stored in the object as well as written
    // to the row.
    EXPECT_EQ(player->age, 26);
    EXPECT_EQ(row.at("bats"), "3");
    EXPECT_EQ(row.at("throws"), "-1");
    EXPECT_EQ(row.at("date_of_birth"), "1980-05-12");
}
} // namespace

namespace
{
// The whole default-profile dump of the fixture world in each form, its files in step
// order, against the checked-in golden texts (KWEL_UPDATE_GOLDEN=1 writes them anew).
TEST_F(DumpTableRowsTest, TheWholeDumpOfTheFixtureWorldMatchesItsGoldenFiles)
{
    // Gives the award, streak and leader tables a row each, since without records their golden
    // text would show no values.
    PLAYER* player = database->get_player(1);
    auto* award = new PLAYER_AWARD();
    award->league_id = 1;
    award->award_id = 5;
    award->year = 2011;
    award->season = 2011;
    award->day = 12;
    award->month = 6;
    player->awards.add(award);
    auto* streak = new PLAYER_STREAK();
    streak->league_id = 1;
    streak->length = 12;
    streak->start_date.set_date(1, 6, 2011);
    player->streaks.add(streak);
    PLAYER_LEAGUE_LEADER::create(player, 1, 0, 8, 1, 21.0);
    database->get_player(30)->last_team_id = teams[0]->team_id; // traded from the visitors
    // The apostrophe here and the double quotes in the coach's name put both quote characters
    // through the escaping of each form.
    manager->set_first_name("Hank");
    manager->set_last_name("O'Hara");
    coach->set_first_name("Carl \"Coach\"");
    const struct
    {
        DUMP_FORMAT format;
        const char* golden;
    } forms[] = {
        {DUMP_FORMAT_MYSQL, "fixture_dump.mysql.txt"},
        {DUMP_FORMAT_ACCESS, "fixture_dump.access.txt"},
        {DUMP_FORMAT_CSV, "fixture_dump.csv.txt"},
    };
    // The three dumps run on the same world, one after another, and what a dump stores in the
    // objects stays for the next. The order of the forms therefore belongs to the expected texts.
    for (const auto& form : forms)
    {
        SCOPED_TRACE(form.golden);
        // A fresh generator for each form: the visor colours a dump may draw are kept.
        reset_random_generator();
        // Zero lets a visor colour be chosen anew; otherwise a colour stored by the MySQL dump
        // would still be there for the Access one.
        for (TEAM* team : teams)
            team->ballcaps_visor_color = 0;
        DUMP_OPTIONS options;
        // Only the two SQL forms ask for tables to be dropped; a CSV file has no such statement.
        options.drop_table = form.format != DUMP_FORMAT_CSV;
        DB_DUMP_ENGINE engine(form.format == DUMP_FORMAT_MYSQL    ? "db_dump_standard_mysql"
                              : form.format == DUMP_FORMAT_ACCESS ? "db_dump_standard_access"
                                                                  : "db_dump_standard_csv",
                              form.format, *database->import_export_folder, options, database);
        // Fatal checks, so that an incomplete dump neither gets read below nor overwrites a golden
        // file.
        ASSERT_EQ(engine.dump(), 1);
        ASSERT_TRUE(engine.get_result().is_complete());
        ASSERT_EQ(engine.get_result().tables_written, 61);
        // The exports are joined into one text, each under a heading such as "=== teams", so one
        // golden file per form covers all 61 tables and a difference can be traced to its table.
        std::string text;
        int32_t count = 0;
        const DB_DUMP_ENGINE::STEP* steps = DB_DUMP_ENGINE::get_steps(&count);
        for (int32_t i = 0; i < count; ++i)
            text += std::string("=== ") + steps[i].table + "\n" +
                    read_export(std::string(steps[i].table) + get_dump_file_extension(form.format));
        const std::string path = kwel_test::source_folder() + "/tests/data_io/sql_dump/golden/" + form.golden;
        // Only the presence of the variable counts, so even a value of 0 rewrites the file. In
        // that mode the comparison below reads back what was just written, and the changes have to
        // be judged from the golden file itself.
        if (std::getenv("KWEL_UPDATE_GOLDEN") != nullptr)
            kwel_test::write_file(path, text);
        EXPECT_EQ(text, kwel_test::read_file(path));
    }
}
} // namespace
