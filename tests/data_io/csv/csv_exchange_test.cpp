// The CSV exchange files on the fixture league: what the exports write, what the imports
// take, and broken files that change nothing.
#include <gtest/gtest.h>

#include <sys/resource.h>

#include <chrono>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "data_io/csv/csv_exchange_file.h"
#include "platform/text_file.h"
#include "model/database/database.h"
#include "model/people/coach.h"
#include "model/players/basic_batting_stats.h"
#include "model/players/basic_fielding_stats.h"
#include "model/players/basic_pitching_stats.h"
#include "model/players/player.h"
#include "model/teams/team.h"
#include "model/world/division.h"
#include "model/world/sub_league.h"
#include "model/world/world.h"
#include "tests/common/test_files.h"
#include "tests/sim/engine/game_fixture.h"

namespace
{
// Splits the text at line feeds alone and drops empty lines and lines that start with a slash. A
// line break inside a name therefore shows up as an extra line here, which is what the team name
// check in the statistics export test relies on. A header without slashes, such as the one in
// teams.csv, counts as a data line.
std::vector<std::string> data_lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        if (!line.empty() && line[0] != '/')
            lines.push_back(line);
    return lines;
}

// Puts the fixture league into a game folder on disk, so that the tests can write a CSV file, run
// an import or export on the database and compare either the files or the players. The row
// builders give complete, valid rows; a test breaks one field at a time and leaves the rest good.
class CsvExchangeTest : public game_fixture::GameFixture
{
  protected:
    void SetUp() override
    {
        // The base set-up has to run first, because the database, teams and league used below come
        // from it. The folder tree must exist before a test reads or writes through game_path.
        GameFixture::SetUp();
        database->game_loaded = 1;
        ASSERT_TRUE(database->create_folder_tree());
        // Both fixture teams are placed in one division of one sub-league, which hangs them into
        // the league's own structure.
        auto* sub = new SUB_LEAGUE();
        auto* division = new DIVISION();
        division->add_team_id(teams[0]->team_id);
        division->add_team_id(teams[1]->team_id);
        sub->divisions.add(division);
        league->sub_leagues.add(sub);
    }
    std::string game_path(const std::string& file) const
    {
        return std::string(database->game_folder->get_path()) + "/" + file;
    }
    std::string read(const std::string& file) const { return kwel_test::read_file(game_path(file)); }
    void write(const std::string& file, const std::string& text) const { kwel_test::write_file(game_path(file), text); }
    PLAYER* player(int32_t id) const { return database->get_player(id); }
    // Adds a season record straight to the player without going through an import. It is filed
    // under split 1, the split the statistics export writes; a test that wants another split
    // changes it on the returned record. The player's list holds the pointer afterwards.
    static BASIC_BATTING_STATS* add_batting(PLAYER* p, int16_t year, int32_t team_id, int16_t ab)
    {
        auto* b = new BASIC_BATTING_STATS();
        b->year = year;
        b->team_id = team_id;
        b->split_id = 1;
        b->ab = ab;
        p->yearly_batting_records.add(b);
        return b;
    }
    // The three statistics files with the given data rows.
    void write_stats(const std::string& batting, const std::string& pitching, const std::string& fielding) const
    {
        write("player_batting_stats.csv", "// comment\n" + batting);
        write("player_pitching_stats.csv", "// comment\n" + pitching);
        write("player_fielding_stats.csv", "// comment\n" + fielding);
    }
    // Makes 27 fields, each closed by a comma: five for the id, names, year and team, then 22
    // values ending in 150 and .5. The id is text so that a test can pass something like "4x".
    static std::string batting_row(const std::string& id, int32_t year, int32_t team)
    {
        return id + ",Last,First," + std::to_string(year) + "," + std::to_string(team) +
               ",10,9,40,35,12,2,1,3,5,6,1,0,4,1,7,0,0,1,0,0,150,.5,\n";
    }
    // The innings are the eleventh field and are passed as text, so a test can leave them blank or
    // give a form that must be refused.
    static std::string pitching_row(int32_t id, const std::string& ip)
    {
        return std::to_string(id) + ",L,F,2011,1,3,3,1,1,0," + ip +
               ",10,5,4,3,0,12,60,55,6,2,1,1,15,0,0,0,0,0,1,1,1,0,0,0,0,0,0,0,0,20,18,250,9,2,\n";
    }
    // The innings are the ninth field: 80.2 stands for 80 innings and 2 outs, not for a decimal
    // fraction.
    static std::string fielding_row(int32_t id) { return std::to_string(id) + ",L,F,2011,1,6,10,9,80.2,40,15,24,1,5,0,0,0,0,\n"; }
};

TEST_F(CsvExchangeTest, StatisticsExportSortsByNameAndWritesTheRecordsAsTheyAre)
{
    // Two Jose Perez: the larger id first.
    for (int32_t id : {7, 12})
    {
        player(id)->set_first_name("Jose", database);
        player(id)->set_last_name("Perez", database);
        add_batting(player(id), 2011, 1, static_cast<int16_t>(id));
    }
    BASIC_BATTING_STATS* b = add_batting(player(3), 2011, 1, 300);
    // The two values cover the one-decimal format of the batting file: 0.04 is written as .0,
    // without a leading zero, while -0.3 keeps its zero.
    b->vorp = 0.04;
    add_batting(player(3), 2011, 2, 10)->vorp = -0.3;
    add_batting(player(3), 2011, 2, 11)->split_id = 2; // another split is not written
    player(3)->set_last_name("O'Brien, \"Jr.\"", database);
    auto* s = new BASIC_PITCHING_STATS();
    s->year = 2011;
    s->split_id = 1;
    // Seven innings and two outs are stored in two fields and must come out joined as 7.2.
    s->ip = 7;
    s->ipf = 2;
    // The last pitching column is a whole number, so -0.7 must be written as 0, neither rounded to
    // -1 nor given a minus sign.
    s->vorp = -0.7;
    player(3)->yearly_pitching_records.add(s);
    player(5)->deleted = 1;
    add_batting(player(5), 2011, 1, 99);
    teams[1]->deleted = 1; // a removed team stays in the statistics files' team list
    // A team name with a line break must not start a data row from the team list.
    teams[0]->name = "Evil\n999,Row,Made,2011,1";

    const KWEL_STRING done = database->export_stats_csv();
    EXPECT_EQ(std::string(done.c_str()), std::string("Export COMPLETED to path:\n ") + database->game_folder->get_path());
    const std::string batting = read("player_batting_stats.csv");
    // The team list sits in comment lines, which data_lines drops, so the whole text is searched
    // for the removed team's id.
    EXPECT_NE(batting.find("//2 => "), std::string::npos);
    const std::vector<std::string> rows = data_lines(batting);
    std::vector<std::string> perez;
    for (const std::string& row : rows)
        if (row.find(",Perez,Jose,") != std::string::npos)
            perez.push_back(row.substr(0, 3));
    EXPECT_EQ(perez, (std::vector<std::string>{"12,", "7,P"}));
    std::vector<std::string> obrien;
    for (const std::string& row : rows)
        if (row.rfind("3,", 0) == 0)
            obrien.push_back(row);
    // Two rows are left of three records, since the one moved to split 2 is not written. The size
    // must be certain before the elements are used.
    ASSERT_EQ(obrien.size(), 2u);
    // The name holds a comma and quotes, so the field is wrapped in quotes and the inner ones are
    // doubled. The prefix up to the comma after it is 21 characters long.
    EXPECT_EQ(obrien[0].substr(0, 21), "3,\"O'Brien, \"\"Jr.\"\"\",");
    EXPECT_EQ(obrien[0].substr(obrien[0].size() - 4), ",.0,");
    EXPECT_EQ(obrien[1].substr(obrien[1].size() - 6), ",-0.3,");
    for (const std::string& row : rows)
    {
        EXPECT_NE(row.rfind("5,", 0), 0u) << "a deleted player is written";
        EXPECT_NE(row.rfind("999,", 0), 0u) << "a team name made a row";
    }
    const std::vector<std::string> pitching = data_lines(read("player_pitching_stats.csv"));
    ASSERT_EQ(pitching.size(), 1u);
    EXPECT_NE(pitching[0].find(",7.2,"), std::string::npos);
    EXPECT_EQ(pitching[0].substr(pitching[0].size() - 3), ",0,");
}

TEST_F(CsvExchangeTest, StructureExportSkipsRemovedTeamsAndFailsOnAnUnwritableFile)
{
    teams[1]->deleted = 1;
    ASSERT_TRUE(database->export_structure_csv());
    const std::vector<std::string> teams_rows = data_lines(read("teams.csv"));
    ASSERT_EQ(teams_rows.size(), 2u); // the header and the one team left
    EXPECT_EQ(teams_rows[0], "ID, team, league, level, parent_team");
    EXPECT_EQ(teams_rows[1].substr(0, 2), "1,");
    const std::vector<std::string> players = data_lines(read("players.csv"));
    ASSERT_GT(players.size(), 1u);
    for (size_t i = 1; i < players.size(); ++i)
    {
        std::vector<CSV_ROW> parsed;
        // 106 commas separate 107 fields. Counting plain commas works while no field holds a comma
        // of its own inside quotes.
        EXPECT_EQ(std::count(players[i].begin(), players[i].end(), ','), 106) << players[i];
    }
    // coaches.csv cannot be made (a folder of that name is in the way).
    std::filesystem::remove(game_path("coaches.csv"));
    std::filesystem::create_directory(game_path("coaches.csv"));
    // The statistics file is removed beforehand, so that its absence after the failed export shows
    // that this call did not write it.
    std::filesystem::remove(game_path("player_batting_stats.csv"));
    EXPECT_FALSE(database->export_structure_csv());
    EXPECT_FALSE(std::filesystem::exists(game_path("player_batting_stats.csv")));
}

TEST_F(CsvExchangeTest, StatisticsImportReadsRowsAndInnings)
{
    // The digit after the point counts outs, and a blank field is zero innings. 12.35 must carry
    // over: it comes out as 13 innings and 1 out, the same as 12 innings and 4 outs.
    const struct
    {
        const char* ip;
        int16_t whole;
        uint8_t outs;
    } innings[] = {{"12.1", 12, 1}, {"12", 12, 0}, {"", 0, 0}, {"12.35", 13, 1}};
    std::string pitching;
    for (int32_t i = 0; i < 4; ++i)
        pitching += pitching_row(10 + i, innings[i].ip);
    // Two rows for one player and year give two records; an unknown team gives level 1.
    write_stats(batting_row("4", 2011, 1) + batting_row("4", 2011, 99), pitching, fielding_row(4));
    // This player has no row in the three files, so an empty list afterwards shows that the import
    // replaces the old records instead of adding to them.
    add_batting(player(20), 2010, 1, 1); // dropped by the import
    ASSERT_EQ(std::string(database->import_stats_csv().c_str()), "Import COMPLETE!");
    ASSERT_EQ(player(4)->yearly_batting_records.count, 2);
    // Records keep the order of the rows, so the second one is the row with team 99, which no team
    // has. It still comes in, with league 0 and level 1.
    const auto* second = static_cast<BASIC_BATTING_STATS*>(player(4)->yearly_batting_records.items[1]);
    EXPECT_EQ(second->level_id, 1);
    EXPECT_EQ(second->league_id, 0);
    EXPECT_EQ(second->pitches_seen, 150);
    EXPECT_DOUBLE_EQ(second->vorp, 0.5);
    EXPECT_EQ(player(20)->yearly_batting_records.count, 0);
    for (int32_t i = 0; i < 4; ++i)
    {
        ASSERT_EQ(player(10 + i)->yearly_pitching_records.count, 1);
        const auto* s = static_cast<BASIC_PITCHING_STATS*>(player(10 + i)->yearly_pitching_records.items[0]);
        EXPECT_EQ(s->ip, innings[i].whole) << innings[i].ip;
        EXPECT_EQ(s->ipf, innings[i].outs) << innings[i].ip;
    }
    const auto* f = static_cast<BASIC_FIELDING_STATS*>(player(4)->yearly_fielding_records.items[0]);
    EXPECT_EQ(f->ip, 80);
    EXPECT_EQ(f->ipf, 2);
}

TEST_F(CsvExchangeTest, ABrokenStatisticsFileChangesNothing)
{
    // In most cases the batting file is the broken one. The case with 1e9 has a good batting file
    // and a broken pitching file, so it also shows that the first file is not applied before the
    // second has been checked. The row with 999 has its full 27 fields, so it passes the field
    // count and fails on the range.
    const struct
    {
        std::string batting;
        std::string pitching;
        const char* message;
    } cases[] = {
        {batting_row("0", 2011, 1), pitching_row(3, "1.0"), "line 2: no player has the id 0"},
        {batting_row("-4", 2011, 1), pitching_row(3, "1.0"), "no player has the id -4"},
        {batting_row("99999", 2011, 1), pitching_row(3, "1.0"), "no player has the id 99999"},
        {batting_row("4x", 2011, 1), pitching_row(3, "1.0"), "\"4x\" is not a whole number"},
        {"4,L,F,2011,1,3\n", pitching_row(3, "1.0"), "line 2: 6 fields, 27 expected"},
        {batting_row("4", 2011, 1), pitching_row(3, "1e9"), "out of range"},
        {"4,L,F,2011,1,3,3,3,3,3,999,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,.5,\n", pitching_row(3, "1.0"),
         "999 is outside 0 to 255"},
        {"4,\"never closed,F,2011\n", pitching_row(3, "1.0"), "a quoted field is not closed"},
    };
    // A successful import would drop this record, so finding it after each case shows that the old
    // records were not cleared before the error was met.
    add_batting(player(20), 2010, 1, 77);
    for (const auto& c : cases)
    {
        write_stats(c.batting, c.pitching, fielding_row(4));
        const std::string answer = database->import_stats_csv().c_str();
        EXPECT_EQ(answer.rfind("DATABASE::import_stats_csv - ", 0), 0u) << answer;
        EXPECT_NE(answer.find(c.message), std::string::npos) << answer;
        EXPECT_EQ(player(20)->yearly_batting_records.count, 1) << answer;
    }
    // A missing pitching file names the file and changes nothing either.
    write_stats(batting_row("4", 2011, 1), pitching_row(3, "1.0"), fielding_row(4));
    std::filesystem::remove(game_path("player_pitching_stats.csv"));
    const std::string answer = database->import_stats_csv().c_str();
    // A file that cannot be opened is answered in another form than a bad row: the path is given
    // and the function name is not.
    EXPECT_EQ(answer, "ERROR: Could not open file:\n " + game_path("player_pitching_stats.csv"));
    EXPECT_EQ(player(20)->yearly_batting_records.count, 1);
    // The batting file was good and had a row for this player, yet nothing of it may be applied.
    EXPECT_EQ(player(4)->yearly_batting_records.count, 0);
}

TEST_F(CsvExchangeTest, RosterRowsMoveReleaseAndFillThePlayer)
{
    PLAYER* mover = player(3);
    PLAYER* released = player(30);
    PLAYER* pitcher = player(31);
    // Cleared first, so that the 12 expected below can only come from the file.
    pitcher->role = 0;
    const int32_t released_team = released->organization_id;
    // A player without a team could not show a release, so the test stops here if the fixture ever
    // changes.
    ASSERT_NE(released_team, 0);
    // Sets how many service days make a year: 400 days give 2 whole years, as 344 days are used up
    // and 56 are left.
    league->rules_min_service_days = 172;
    // The first row has just an id and a team. The columns it lacks count as blank and overwrite
    // the player: the name becomes empty, the birth year and nation become 0 and the batting hand
    // becomes 1. A team of 0, as in the second row, releases the player.
    const std::string rows =
        "3,2,\n"
        "30,0,x,Free,Agent,,9,7/4/1985,1,,180,200,3,2,8,400,,2,1,\n"
        "31,1,x,Pitch,Er,,1,1/2/1990,1,,180,200,5,9,1,400,12,2,1,\n";
    write("rosters_in.csv", "// header\n" + rows);
    ASSERT_EQ(std::string(database->import_rosters_csv(league, KWEL_STRING("rosters_in.csv"), *database->game_folder)
                              .c_str()),
              "Import COMPLETE!");
    EXPECT_EQ(mover->organization_id, 2);
    EXPECT_STREQ(mover->get_last_name(), "");
    EXPECT_EQ(mover->date_of_birth.get_year(), 0);
    EXPECT_EQ(mover->nation_id, 0);
    EXPECT_EQ(mover->bats, 1);
    EXPECT_EQ(released->organization_id, 0);
    EXPECT_EQ(released->role, 0);
    EXPECT_EQ(released->mlb_service_days, 400);
    // The date is read as month, day, year, so 7/4/1985 is the fourth of July.
    EXPECT_EQ(released->date_of_birth.get_month(), 7);
    EXPECT_EQ(released->date_of_birth.get_day(), 4);
    EXPECT_EQ(pitcher->role, 12);
    EXPECT_EQ(pitcher->bats, 1);   // 5 is no hand
    EXPECT_EQ(pitcher->throws, 1); // nor is 9
    EXPECT_EQ(pitcher->mlb_service_years, 2); // 400 days of 172 with column 17 filled
    // The flag must be off again once the import returns.
    EXPECT_FALSE(database->suppress_transaction_lines);
}

TEST_F(CsvExchangeTest, ABrokenRosterFileChangesNothingAndNamesStayInTheFolder)
{
    const int32_t before = player(3)->organization_id;
    const std::string last = player(3)->get_last_name();
    // The first text opens with a good row, so it shows that a later bad row also stops the rows
    // before it. The others fail on a number out of range, on text in place of a number and on a
    // missing team column.
    for (const char* rows : {"3,2,\n99999,1,\n", "3,2,x,L,F,,300,\n", "3,abc,\n", "3\n"})
    {
        write("bad.csv", rows);
        const std::string answer =
            database->import_rosters_csv(league, KWEL_STRING("bad.csv"), *database->game_folder).c_str();
        EXPECT_EQ(answer.rfind("DATABASE::import_rosters_csv - ", 0), 0u) << answer;
        EXPECT_EQ(player(3)->organization_id, before);
        // The rows without names would empty the last name, so comparing it catches a change that
        // the team id might not show.
        EXPECT_EQ(player(3)->get_last_name(), last);
    }
    // A typed roster file name never leaves the game folder.
    const std::string outside = std::filesystem::path(database->game_folder->get_path()).parent_path().string();
    const std::string answer = database->export_rosters_csv(league, KWEL_STRING("../x")).c_str();
    EXPECT_EQ(answer.rfind("Export COMPLETED to file:\n " + std::string(database->game_folder->get_path()) + "/", 0),
              0u)
        << answer;
    EXPECT_FALSE(std::filesystem::exists(outside + "/x"));
}
// Imports take a row at a time: a file of hundreds of thousands of rows whose last row
// is bad is refused naming that row, within the file's size and 50 MB more of memory,
// and changes nothing; a bad row is refused before the rows after it are read (a
// quoted field never closed after it is not what the answer names).
TEST_F(CsvExchangeTest, ImportsCheckEachRowAsItComesInBoundedMemory)
{
    // This is the high-water mark of the whole process, in kilobytes on Linux. It does not fall
    // when memory is freed, so the difference of two readings is the memory taken beyond the
    // highest point so far.
    auto peak_kilobytes = [] {
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        return static_cast<int64_t>(usage.ru_maxrss);
    };
    const int32_t before_team = player(3)->organization_id;
    add_batting(player(20), 2010, 1, 77);
    struct CASE
    {
        const char* what;
        bool roster;
        int32_t rows;
        std::string row;  // repeated
        std::string last; // after them
        const char* message;
    };
    const CASE cases[] = {
        {"roster, last row bad", true, 300000, "3,2,\n", "3,abc,\n", "line 300002 column 2: \"abc\" is not a whole number"},
        {"roster, bad row before an unclosed quote", true, 1, "3,2,\n", "99999,1,\n\"never closed,\n",
         "line 3: no player has the id 99999"},
        {"statistics, last row bad", false, 100000, batting_row("4", 2011, 1), batting_row("0", 2011, 1),
         "line 100002: no player has the id 0"},
        {"statistics, bad row before an unclosed quote", false, 1, batting_row("4", 2011, 1),
         batting_row("4x", 2011, 1) + "\"never closed,\n", "\"4x\" is not a whole number"},
    };
    for (const CASE& c : cases)
    {
        std::string text;
        text.reserve(c.row.size() * static_cast<size_t>(c.rows) + 64);
        text += "// header\n";
        for (int32_t i = 0; i < c.rows; ++i)
            text += c.row;
        text += c.last;
        if (c.roster)
            write("big.csv", text);
        else
            write_stats(text.substr(std::string("// header\n").size()), pitching_row(3, "1.0"), fielding_row(4));
        const int64_t file_kilobytes = static_cast<int64_t>(text.size() / 1024);
        // Clearing alone keeps the buffer, so it is also asked to shrink. The file size is taken
        // before this, while the text still has its length.
        text.clear();
        text.shrink_to_fit();
        const int64_t peak_before = peak_kilobytes();
        const auto start = std::chrono::steady_clock::now();
        // The answer is copied into a string within the same statement, while the object returned
        // by the import is still alive.
        const std::string answer =
            c.roster ? database->import_rosters_csv(league, KWEL_STRING("big.csv"), *database->game_folder).c_str()
                     : database->import_stats_csv().c_str();
        const auto took = std::chrono::steady_clock::now() - start;
        EXPECT_EQ(answer.rfind(c.roster ? "DATABASE::import_rosters_csv - " : "DATABASE::import_stats_csv - ", 0),
                  0u)
            << c.what << ": " << answer;
        EXPECT_NE(answer.find(c.message), std::string::npos) << c.what << ": " << answer;
        // The allowance grows with the file, so holding its raw text once is accepted, but a
        // parsed copy of all rows that needs over 50 MB more is not.
        EXPECT_LT(peak_kilobytes() - peak_before, file_kilobytes + 50 * 1024) << c.what;
        EXPECT_LT(took, std::chrono::seconds(20)) << c.what;
        EXPECT_EQ(player(3)->organization_id, before_team) << c.what;
        EXPECT_EQ(player(20)->yearly_batting_records.count, 1) << c.what;
    }
}

// Names of any script in a UTF-8 or UTF-16 roster file come in as written: a letter past
// Latin-1 is held in the program's own escaped form, and the separators around it stay
// separators.
TEST_F(CsvExchangeTest, RosterNamesPastLatin1KeepTheirColumns)
{
    // A hex escape runs on as long as hex digits follow. It ends here because u is not one; a name
    // going on with a letter from a to f would need the literal split.
    const std::string utf8_last = "\xC5\x81ukasz";            // Łukasz
    const std::string utf8_first = "\xCE\xA9mega \xE6\x9D\xB1"; // Ωmega 東
    struct CASE
    {
        const char* what;
        std::string bytes;
    };
    const std::string row = "3,2,x," + utf8_last + "," + utf8_first + ",,12,7/4/1985,\n";
    // The two bytes FF FE mark little-endian UTF-16.
    std::string utf16 = "\xFF\xFE";
    {
        // The same row as UTF-16 little-endian units.
        const std::string internal = convert_utf8_to_internal(row.c_str());
        bool in_run = false;
        const char* cursor = internal.c_str();
        for (int32_t ch; (ch = get_next_internal_char(cursor, in_run)) > 0;)
        {
            // The low byte goes first: Ł is U+0141 and becomes 41 01. The bytes are added singly
            // because plain letters have a zero high byte, which would end a C string.
            utf16 += static_cast<char>(ch & 0xFF);
            utf16 += static_cast<char>((ch >> 8) & 0xFF);
        }
    }
    // Two of the forms have no header line, so the mark stands directly before the player id. If
    // it were not removed, the id would not read as a number.
    const CASE cases[] = {{"UTF-8", "// header\n" + row}, {"UTF-8 with a mark", "\xEF\xBB\xBF" + row}, {"UTF-16", utf16}};
    for (const CASE& c : cases)
    {
        write("names.csv", c.bytes);
        ASSERT_EQ(std::string(database->import_rosters_csv(league, KWEL_STRING("names.csv"), *database->game_folder)
                                  .c_str()),
                  "Import COMPLETE!")
            << c.what;
        // The player holds names in the internal form, so the expected text is converted the same
        // way before comparing.
        EXPECT_EQ(std::string(player(3)->get_last_name()), convert_utf8_to_internal(utf8_last.c_str())) << c.what;
        EXPECT_EQ(std::string(player(3)->get_first_name()), convert_utf8_to_internal(utf8_first.c_str())) << c.what;
        EXPECT_EQ(player(3)->uniform_number, 12) << c.what;
        EXPECT_EQ(player(3)->date_of_birth.get_month(), 7) << c.what;
        EXPECT_EQ(player(3)->organization_id, 2) << c.what;
    }
}
} // namespace
