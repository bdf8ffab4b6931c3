/*
 * Checks the era line that a historical import computes from a season's own rows: its sums,
 * borrowed figures and messages, and its life through saving, reopening and the season's turn. The
 * fixture gives each test a blank game in db_new and a temporary copy of the shipped database
 * folder. Some tests import the sample folder and compare with sums read straight from its club
 * rows, while two hand rows built in memory to compute_era_line. The game pointers, path
 * variables, log and era file readers are global, so whatever a test changes must be undone before
 * the next one starts.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "data_io/creation/blank_game.h"
#include "data_io/history/csv_line_split.h"
#include "data_io/history/era_file_hooks.h"
#include "data_io/history/historical_columns.h"
#include "data_io/history/historical_era_line.h"
#include "data_io/history/historical_files.h"
#include "data_io/history/historical_importer.h"
#include "model/database/database.h"
#include "model/world/league.h"
#include "model/world/sub_league.h"
#include "model/world/park.h"
#include "model/world/division.h"
#include "model/teams/team.h"
#include "model/world/world.h"
#include "season/engine/era_file_hooks.h"
#include "platform/folder.h"
#include "tests/common/recording_hooks.h"
#include "tests/common/test_files.h"
#include "tests/common/test_support.h"
#include "tests/model/fixtures/database_test_paths.h"
#include "util/log_file.h"
#include "util/random_numbers.h"

namespace historical_era_line_test
{
namespace fs = std::filesystem;

std::string sample_folder()
{
    // Built on the working directory, not on kwel_test::source_folder(), so the tests have to be
    // started where data/historical_sample can be found.
    return (fs::current_path() / "data" / "historical_sample").string();
}

// The line of `year` in the shipped era_stats.txt, or empty.
std::string shipped_line(int32_t year)
{
    // Opens the file in the source folder, not the copy under paths.custom, so a line removed by
    // ship_no_line_of is still found here.
    std::ifstream file(kwel_test::source_folder() + "/data/database/era_stats.txt");
    std::string line;
    // The search is pinned to position 0 and includes the comma, so "1930," matches only a line
    // that begins with that year, not one holding 1930 among its figures.
    while (std::getline(file, line))
        if (line.rfind(std::to_string(year) + ",", 0) == 0)
            return line;
    return "";
}

std::vector<std::string> columns_of(const std::string& line)
{
    return split_historical_line(line);
}

// Members are initialized in the order declared, so the test paths are registered before the
// temporary folder is made, and both exist when SetUp runs. The error member receives the text of
// a failed import, for the tests to print.
class HistoricalEraLine : public ::testing::Test
{
  protected:
    database_test_paths::DATABASE_TEST_PATHS paths = database_test_paths::register_database_test_paths();
    std::string saved_games = kwel_test::make_temp_folder("saved");
    RECORDING_HOOKS hooks;

    void SetUp() override
    {
        reset_random_generator();
        reset_log_file();
        trace_mode = true;
        // Works on a copy so that ship_no_line_of can rewrite era_stats.txt without touching the
        // source tree.
        fs::copy(kwel_test::source_folder() + "/data/database", paths.custom + "/database",
                 fs::copy_options::recursive);
        set_path_variable("$SAVEDGAMES", database_test_paths::folder_at_path(saved_games));
        create_blank_game();
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test goes on to use
        // a null db_new. TearDown still runs.
        ASSERT_NE(db_new, nullptr);
    }
    // Runs after failed tests too, and puts back the global state that SetUp changed. A new global
    // setting made in SetUp needs its counterpart here, or it leaks into the next test.
    void TearDown() override
    {
        trace_mode = false;
        reset_log_file();
        reset_databases();
        register_imported_era_lines(false);
        remove_path_variable("$SAVEDGAMES");
        database_test_paths::remove_database_test_paths();
        reset_random_generator();
    }
    // Returns the id of the new league, or 0 when the import fails, with the reason in error. The
    // folder and start year stay set in db_new's import options afterwards.
    int32_t import(const std::string& from, int32_t year)
    {
        db_new->historical_import_options.source_folder.set_from_absolute_path(from.c_str());
        db_new->historical_import_options.start_year = year;
        return run_historical_import(HISTORICAL_IMPORT_LEAGUE, db_new, &error);
    }
    // The sums of the season's club rows, by era line column 1 to 8.
    std::vector<int64_t> club_sums(int32_t year) const
    {
        HISTORICAL_FILES files(sample_folder());
        std::vector<HISTORICAL_ROW> rows;
        // EXPECT is used because GoogleTest's ASSERT macros return without a value and so cannot
        // stand in a function that returns one. If reading fails, the test is marked failed and
        // goes on with the sums of whatever rows arrived.
        EXPECT_TRUE(files.read_rows(
            HISTORICAL_TEAMS, [year](const HISTORICAL_RECORD& r) { return r.field_year(TEAMS_COL::YEAR) == year; },
            &rows));
        // The order has to follow the era line's columns 1 to 8, since the callers compare sums[i]
        // with fields[i + 1]; column 0 holds the year.
        const int32_t columns[8] = {TEAMS_COL::AB, TEAMS_COL::H,  TEAMS_COL::D,  TEAMS_COL::T,
                                    TEAMS_COL::HR, TEAMS_COL::BB, TEAMS_COL::HP, TEAMS_COL::K};
        std::vector<int64_t> sums(8, 0);
        for (const HISTORICAL_ROW& row : rows)
            for (int32_t i = 0; i < 8; ++i)
                sums[static_cast<size_t>(i)] += row.field_long(columns[i]);
        return sums;
    }
    std::string log() const { return kwel_test::read_file(paths.custom + "/vorn.log"); }
    // The program's era lines as if it shipped none of the year.
    void ship_no_line_of(int32_t year) const
    {
        // Has to be called before the import, because the import is what computes the line and
        // looks for a shipped one to borrow from.
        const std::string path = paths.custom + "/database/era_stats.txt";
        std::istringstream lines(kwel_test::read_file(path));
        std::string kept, line;
        // std::getline drops the line's end, so each kept line gets its newline back.
        while (std::getline(lines, line))
            if (line.rfind(std::to_string(year) + ",", 0) != 0)
                kept += line + "\n";
        kwel_test::write_file(path, kept);
    }
    std::string error;
};

// Covers both cases in one game: 1927, whose shipped line is removed first, and 1998, whose
// shipped line stays. In both, the counts must come from the clubs; the shipped figures only fill
// what the rows cannot give.
TEST_F(HistoricalEraLine, AnImportedSeasonTakesTheLineOfItsOwnClubs)
{
    ship_no_line_of(1927);
    for (const int32_t year : {1927, 1998})
    {
        SCOPED_TRACE(year);
        const int32_t league_id = import(sample_folder(), year);
        ASSERT_NE(league_id, 0) << error;
        std::string line;
        ASSERT_TRUE(find_imported_era_line(db_new, year, &line));
        const std::vector<std::string> fields = columns_of(line);
        ASSERT_EQ(fields.size(), 41u) << line;
        const std::vector<int64_t> sums = club_sums(year);
        for (size_t i = 0; i < 8; ++i)
            EXPECT_EQ(std::stoll(fields[i + 1]), sums[i]) << "column " << i + 1;
        // The league's reference totals are that line, not a shipped one.
        const LEAGUE* league = db_new->get_league(league_id);
        // Listed in the same order as the columns in club_sums, so that index i means the same
        // statistic on both sides.
        const int32_t totals[8] = {league->league_totals_ab, league->league_totals_h,  league->league_totals_d,
                                   league->league_totals_t,  league->league_totals_hr, league->league_totals_bb,
                                   league->league_totals_hp, league->league_totals_k};
        for (size_t i = 0; i < 8; ++i)
            EXPECT_EQ(totals[i], sums[i]) << "reference total " << i + 1;
        // Takes the league out again so that the next year is imported into the same game without
        // it. The log is not reset in between, which is why the messages of both years can be
        // checked after the loop.
        db_new->remove_league(league_id, true);
    }
    // 1927 has no shipped line: what its rows cannot give comes from the nearest year's
    // (1926 and 1928 are as near: the earlier), said so.
    EXPECT_NE(log().find("era line of 1927 computed from its clubs and players; from the line of 1926: "
                         "ground-out share, starters' outs"),
              std::string::npos)
        << log();
    // Only the start of the message is compared; the list of borrowed figures that follows it is
    // left open.
    EXPECT_NE(log().find("era line of 1998 computed from its clubs and players; from the line of 1998: "),
              std::string::npos);
}

// The import's closing box names the year whose shipped figures served a season the
// program has none of, and stays silent for a season it has.
TEST_F(HistoricalEraLine, TheClosingNoteNamesTheYearWhoseFiguresServed)
{
    ship_no_line_of(1927);
    const struct
    {
        int32_t year;
        const char* note;
    } cases[] = {
        {1927, "The era line of 1927 was computed from the season's own clubs and players. Figures they cannot "
               "give are those of 1926, the nearest year with shipped figures."},
        {1998, ""},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.year);
        db_new->historical_import_options.source_folder.set_from_absolute_path(sample_folder().c_str());
        db_new->historical_import_options.start_year = c.year;
        // Starts with text in it, so that the empty note expected for 1998 proves that the import
        // cleared the string and did not merely leave it alone.
        std::string note = "left over";
        const int32_t league_id = run_historical_import(HISTORICAL_IMPORT_LEAGUE, db_new, &error, &note);
        ASSERT_NE(league_id, 0) << error;
        EXPECT_EQ(note, c.note);
        db_new->remove_league(league_id, true);
    }
    // A failed import has nothing to tell beyond its error.
    std::string note = "left over";
    // The start year is still 1998 from the last case, a season that has just been imported, so
    // the change of folder is what makes this import fail.
    db_new->historical_import_options.source_folder.set_from_absolute_path(saved_games.c_str());
    EXPECT_EQ(run_historical_import(HISTORICAL_IMPORT_LEAGUE, db_new, &error, &note), 0);
    EXPECT_EQ(note, "");
}

// Feeds compute_era_line two equal clubs, so each total is twice the club's figure: 10000 at-bats,
// 3000 hits, 800 strikeouts and 8316 outs. The numbers are round enough to check the expected
// rates by hand.
TEST_F(HistoricalEraLine, ComputesRatesAndBorrowsWhatTheRowsLack)
{
    // Two clubs of 1930 without hit batsmen or sacrifice flies: those come from the
    // shipped line of their year.
    std::vector<HISTORICAL_ROW> teams(2);
    for (HISTORICAL_ROW& row : teams)
    {
        // Every column starts empty, which stands for "not given". Hit batsmen and sacrifice flies
        // are never filled in, and that is what makes the computation borrow them.
        row.fields.assign(TEAMS_COL::COUNT, "");
        row.fields[TEAMS_COL::G] = "154";
        row.fields[TEAMS_COL::AB] = "5000";
        row.fields[TEAMS_COL::H] = "1500";
        row.fields[TEAMS_COL::D] = "250";
        row.fields[TEAMS_COL::T] = "50";
        row.fields[TEAMS_COL::HR] = "100";
        row.fields[TEAMS_COL::BB] = "500";
        row.fields[TEAMS_COL::K] = "400";
        row.fields[TEAMS_COL::SB] = "60";
        row.fields[TEAMS_COL::CS] = "40";
        // 4158 outs are 154 games of 27 outs, which gives the 27.00 outs per game started expected
        // below.
        row.fields[TEAMS_COL::OUTS] = "4158";
    }
    // The last three values are sacrifice bunts (70), sacrifice flies (0) and double plays
    // grounded into (120). The zero does not count as a figure for the flies: the note still lists
    // SF among the borrowed ones.
    HISTORICAL_ROW batting({"a", "1930", "1", "X", "AL", "10", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0",
                            "0", "0", "70", "0", "120"});
    HISTORICAL_ROW pitching;
    pitching.fields.assign(PITCHING_COL::COUNT, "0");
    // Two clubs of 154 games make 308 starts.
    pitching.fields[PITCHING_COL::GS] = "308";
    pitching.fields[PITCHING_COL::WP] = "41";
    HISTORICAL_ROW catcher;
    catcher.fields.assign(FIELDING_COL::COUNT, "0");
    catcher.fields[FIELDING_COL::PO] = "900";
    catcher.fields[FIELDING_COL::A] = "80";
    catcher.fields[FIELDING_COL::E] = "20";
    catcher.fields[FIELDING_COL::PB] = "12";
    HISTORICAL_SEASON_ROWS rows;
    // The season's rows are pointers to the local rows above, so those must outlive the call, and
    // the teams vector must not grow after this point.
    rows.teams = {&teams[0], &teams[1]};
    rows.batting = {&batting};
    rows.pitching = {&pitching};
    rows.fielding = {&catcher};
    std::string line, note;
    ASSERT_TRUE(compute_era_line(1930, rows, &line, &note));
    const std::vector<std::string> f = columns_of(line);
    ASSERT_EQ(f.size(), 41u);
    // The year's hit batsmen per at-bat and sacrifice flies per out that is not a
    // strikeout, from the shipped line.
    const std::vector<std::string> shipped = columns_of(shipped_line(1930));
    // A year without a shipped line would come back as a single empty field, so the test stops
    // here before std::stod is given one.
    ASSERT_GT(shipped.size(), 24u);
    const double at_bats = std::stod(shipped[1]), hit_batsmen = std::stod(shipped[7]);
    const double strikeouts = std::stod(shipped[8]), sac_flies = std::stod(shipped[12]);
    const double outs = std::stod(shipped[24]);
    // The borrowed figure is a rate scaled to these clubs, not the shipped count itself: hit
    // batsmen per at-bat times the 10000 at-bats of the two clubs.
    EXPECT_EQ(f[7], std::to_string(round_to_long(hit_batsmen / at_bats * 10000)));
    // Outs that are not strikeouts are 8316 - 800 = 7516 here, and the shipped rate of sacrifice
    // flies is applied to them.
    EXPECT_EQ(f[12], std::to_string(round_to_long(sac_flies / (outs - strikeouts) * (8316 - 800))));
    EXPECT_EQ(f[11], "70") << "sacrifice bunts from the players' lines";
    EXPECT_EQ(f[13], "120") << "double plays grounded into from the players' lines";
    // Putouts and assists over all chances: (900 + 80) / (900 + 80 + 20) = 0.98.
    EXPECT_EQ(f[18], "0.9800") << "fielding percentage from the fielding lines";
    EXPECT_EQ(f[19], "308");
    EXPECT_EQ(f[25], "308");
    EXPECT_EQ(f[27], "0.300");
    EXPECT_EQ(f[29], "27.00") << "outs per game started";
    EXPECT_EQ(f[30], "0.430") << "slugging: (3000 + 500 + 2 x 100 + 3 x 200) / 10000";
    EXPECT_EQ(f[32], shipped[32]) << "the shipped line's ground-out share";
    EXPECT_EQ(f[36], "12");
    EXPECT_EQ(note, "era line of 1930 computed from its clubs and players; from the line of 1930: HBP, SF, "
                    "ground-out share, starters' outs");
    // Rows without at-bats give no line.
    HISTORICAL_SEASON_ROWS empty;
    EXPECT_FALSE(compute_era_line(1930, empty, &line, &note));
}

// A club row that leaves its caught stealing empty did not count them; its runners were
// caught all the same (as its runs per time on base say), so the line's attempts are not
// its steals alone, nor every steal safe. A count the row gives, 0 too, stands.
TEST_F(HistoricalEraLine, ClubsThatDidNotCountCaughtStealingAreGivenTheirEstimate)
{
    // Each club: 60 steals, 700 runs, 1,500 hits (100 home runs), 500 walks, so 1,900
    // times on base bring 700 runs home: (700 / 1900) / 0.34 x 0.57 = 0.618, and
    // (1 / 0.618 - 1) x 60 x 1.2 = 44.6 caught. Times on first: 2 x (1100 + 500 + 20).
    struct CASE
    {
        const char* caught[2];
        const char* count;
        const char* attempts_per_first;
        const char* safe;
    };
    // The estimate is rounded for each club before it is added: 44.6 becomes 45, so two silent
    // clubs give 90, where rounding the sum of 89.1 would give 89. With 120 steals that makes 210
    // attempts; 210 / 3240 times on first = 0.0648, and 120 / 210 = 0.5714 safe. In the last case
    // the 0 is a real count, so the total is 40 and 120 / 160 = 0.7500.
    const CASE cases[] = {
        {{"", ""}, "90", "0.0648", "0.5714"},
        {{"40", ""}, "85", "0.0633", "0.5854"},
        {{"40", "40"}, "80", "0.0617", "0.6000"},
        {{"0", "40"}, "40", "0.0494", "0.7500"},
    };
    for (const CASE& c : cases)
    {
        std::vector<HISTORICAL_ROW> teams(2);
        for (size_t i = 0; i < teams.size(); ++i)
        {
            HISTORICAL_ROW& row = teams[i];
            row.fields.assign(TEAMS_COL::COUNT, "");
            row.fields[TEAMS_COL::G] = "154";
            row.fields[TEAMS_COL::R] = "700";
            row.fields[TEAMS_COL::AB] = "5000";
            row.fields[TEAMS_COL::H] = "1500";
            row.fields[TEAMS_COL::D] = "250";
            row.fields[TEAMS_COL::T] = "50";
            row.fields[TEAMS_COL::HR] = "100";
            row.fields[TEAMS_COL::BB] = "500";
            row.fields[TEAMS_COL::HP] = "20";
            row.fields[TEAMS_COL::K] = "400";
            row.fields[TEAMS_COL::SB] = "60";
            // The only column that differs between the cases, so each change in the results comes
            // from it.
            row.fields[TEAMS_COL::CS] = c.caught[i];
            row.fields[TEAMS_COL::OUTS] = "4158";
        }
        HISTORICAL_SEASON_ROWS rows;
        rows.teams = {&teams[0], &teams[1]};
        std::string line, note;
        ASSERT_TRUE(compute_era_line(1905, rows, &line, &note));
        const std::vector<std::string> f = columns_of(line);
        ASSERT_EQ(f.size(), 41u);
        SCOPED_TRACE(std::string("caught stealing '") + c.caught[0] + "' and '" + c.caught[1] + "'");
        EXPECT_EQ(f[10], "120");
        EXPECT_EQ(f[14], c.count);
        EXPECT_EQ(f[15], c.attempts_per_first);
        EXPECT_EQ(f[16], c.safe);
    }
}

TEST_F(HistoricalEraLine, AFailedImportLeavesNoLine)
{
    // Two ways to fail: a season that the sample does not yield, and a folder without files. Both
    // must return 0.
    EXPECT_EQ(import(sample_folder(), 1950), 0);
    std::string line;
    EXPECT_FALSE(find_imported_era_line(db_new, 1950, &line));
    const std::string empty = kwel_test::make_temp_folder("empty");
    EXPECT_EQ(import(empty, 1998), 0);
    // Looks at the text of all imported lines, so a line left behind under any year would show up.
    EXPECT_EQ(get_imported_era_text(db_new), "");
}

TEST_F(HistoricalEraLine, TheLineSurvivesSavingAndReopeningTheGame)
{
    ASSERT_NE(import(sample_folder(), 1998), 0) << error;
    std::string line;
    ASSERT_TRUE(find_imported_era_line(db_new, 1998, &line));
    // The game moves from db_new to db, and db_new is cleared so that only one of the two globals
    // refers to it.
    db = db_new;
    db_new = nullptr;
    // Copied into a std::string because the name is needed again after reset_databases has closed
    // this game.
    const std::string name = db->game_name.c_str();
    db->game_loaded = 1;
    db->create_folder_tree();
    ASSERT_TRUE(db->save_database(false)) << (hooks.errors.empty() ? "" : hooks.errors.back());
    const std::string path = std::string(db->game_folder->path_text()) + "/" + ERA_STATS_IMPORTED_FILE;
    // The saved file holds exactly this one line with a newline after it, so nothing of the
    // shipped lines is written along with it.
    EXPECT_EQ(kwel_test::read_file(path), line + "\n");
    db->game_loaded = 0;
    const DATABASE* closed = db;
    reset_databases();
    EXPECT_FALSE(find_imported_era_line(closed, 1998, &line)) << "closing the game forgets its lines";
    // A new object under the same name: the line found after opening must have come from the saved
    // folder, since the check above showed that it was forgotten.
    db = new DATABASE(name.c_str());
    ASSERT_TRUE(db->open_database()) << (hooks.errors.empty() ? "" : hooks.errors.back());
    std::string reopened;
    ASSERT_TRUE(find_imported_era_line(db, 1998, &reopened));
    EXPECT_EQ(reopened, line);
}
TEST_F(HistoricalEraLine, TheSeasonsTurnTakesTheComingSeasonsLineFromTheFolder)
{
    const int32_t league_id = import(sample_folder(), 1997);
    ASSERT_NE(league_id, 0) << error;
    LEAGUE* league = db_new->get_league(league_id);
    install_era_file_readers(true);
    // Switches the readers off when the test body ends, also when a failed ASSERT returns early,
    // so they do not stay installed for later tests.
    struct READERS_OFF
    {
        ~READERS_OFF() { install_era_file_readers(false); }
    } off;
    std::string line;
    // Makes sure the 1998 line is not there yet, so that finding it after the turn proves that the
    // turn brought it in.
    ASSERT_FALSE(find_imported_era_line(db_new, 1998, &line));
    // Works on the season after the league's historical_year: with 1997 set it fetches the line of
    // 1998, and with 1999 set further below it asks for 2000.
    era_file_hooks().apply_historical_season_changes(*league);
    ASSERT_TRUE(find_imported_era_line(db_new, 1998, &line));
    const std::vector<std::string> fields = columns_of(line);
    ASSERT_EQ(fields.size(), 41u) << line;
    const std::vector<int64_t> sums = club_sums(1998);
    for (size_t i = 0; i < 8; ++i)
        EXPECT_EQ(std::stoll(fields[i + 1]), sums[i]) << "column " << i + 1;
    // The preseason's new year reads it: the reference totals are the 1998 clubs' sums.
    ++league->historical_year;
    // The year has to be raised first, because the totals are taken for the league's current
    // historical_year, not for the coming one.
    era_file_hooks().import_historical_totals(*league);
    const int32_t totals[8] = {league->league_totals_ab, league->league_totals_h,  league->league_totals_d,
                               league->league_totals_t,  league->league_totals_hr, league->league_totals_bb,
                               league->league_totals_hp, league->league_totals_k};
    for (size_t i = 0; i < 8; ++i)
        EXPECT_EQ(totals[i], sums[i]) << "reference total " << i + 1;

    // Beyond the folder's seasons nothing is kept and the log says the shipped line serves.
    league->historical_year = 1999;
    const std::string before = get_imported_era_text(db_new);
    era_file_hooks().apply_historical_season_changes(*league);
    EXPECT_EQ(get_imported_era_text(db_new), before);
    EXPECT_NE(log().find("no era line of 2000 from the folder: the folder has no club of the season; "
                         "the nearest shipped year is taken"),
              std::string::npos)
        << log();
}

// The season's turn of a league made from 1997 brings in the clubs of 1998: two new clubs
// with their parks and books, Milwaukee moved to the National League under its new code,
// a club whose row is gone taken out, and the divisions rebuilt from the rows.
TEST_F(HistoricalEraLine, TheSeasonsTurnTakesTheComingSeasonsClubs)
{
    // The sample with San Francisco's 1998 row taken out.
    const std::string folder = kwel_test::make_temp_folder("clubs_1998");
    fs::copy(sample_folder(), folder, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    std::string teams = kwel_test::read_file(folder + "/Teams.csv");
    // The leading newline ties the match to the start of a row. The erase below removes that
    // newline and the row but keeps the newline at the row's end, so the neighbouring rows stay on
    // lines of their own.
    const size_t row = teams.find("\n1998,NL,SFN,");
    ASSERT_NE(row, std::string::npos);
    teams.erase(row, teams.find('\n', row + 1) - row);
    kwel_test::write_file(folder + "/Teams.csv", teams);

    const int32_t league_id = import(folder, 1997);
    ASSERT_NE(league_id, 0) << error;
    LEAGUE* league = db_new->get_league(league_id);
    ASSERT_TRUE(league->rules_auto_expand);
    // The season turns in the open game: the made game is opened for the test's length.
    ASSERT_EQ(db, nullptr);
    db = db_new;
    // Clears db when the body ends, early returns included, so that TearDown finds only db_new
    // pointing at the game.
    struct OPENED
    {
        ~OPENED() { db = nullptr; }
    } opened;
    PTRARRAY before{32};
    league->get_teams(&before);
    ASSERT_EQ(before.count, 14);
    TEAM* giants = db_new->find_team_by_historical_key(KWEL_STRING("SFG"), league_id, false);
    ASSERT_NE(giants, nullptr);
    install_era_file_readers(true);
    struct READERS_OFF
    {
        ~READERS_OFF() { install_era_file_readers(false); }
    } off;

    // A season after the real data ends changes nothing.
    const int32_t year = league->historical_year;
    // With 2008 set, the coming season would be 2009. The real year is put back afterwards, as the
    // next turn has to start from 1997.
    league->historical_year = 2008;
    era_file_hooks().apply_historical_season_changes(*league);
    PTRARRAY unchanged{32};
    league->get_teams(&unchanged);
    EXPECT_EQ(unchanged.count, 14);
    league->historical_year = year;

    era_file_hooks().apply_historical_season_changes(*league);
    PTRARRAY after{32};
    league->get_teams(&after);
    // 14 clubs of 1997, plus two new ones, minus the one whose row was erased.
    EXPECT_EQ(after.count, 15);
    // The removed club is marked rather than destroyed, so the pointer fetched before the turn can
    // still be read here.
    EXPECT_EQ(giants->deleted, 1);
    auto club = [&](const char* franchise) { return db_new->find_team_by_historical_key(KWEL_STRING(franchise), league_id, false); };
    const TEAM* milwaukee = club("MIL");
    ASSERT_NE(milwaukee, nullptr);
    EXPECT_EQ(milwaukee->sub_league_id, 1);
    EXPECT_STREQ(milwaukee->abbr.c_str(), "MIL");
    EXPECT_STREQ(milwaukee->name.c_str(), "Milwaukee");
    // Milwaukee was in the league before the turn and only changed sides, so it must not be taken
    // for one of the new clubs.
    EXPECT_FALSE(milwaukee->expansion_team);
    struct NEW_CLUB
    {
        const char* franchise;
        const char* city;
        const char* nickname;
        const char* park;
        int32_t sub_league;
        const char* division;
    } new_clubs[] = {{"TBD", "Tampa Bay", "Devil Rays", "Tropicana Field", 0, "Eastern Division"},
                     {"ARI", "Arizona", "Diamondbacks", "Bank One Ballpark", 1, "Western Division"}};
    for (const NEW_CLUB& c : new_clubs)
    {
        SCOPED_TRACE(c.franchise);
        const TEAM* team = club(c.franchise);
        ASSERT_NE(team, nullptr);
        EXPECT_STREQ(team->name.c_str(), c.city);
        EXPECT_STREQ(team->nickname.c_str(), c.nickname);
        EXPECT_TRUE(team->expansion_team);
        EXPECT_EQ(team->sub_league_id, c.sub_league);
        const PARK* park = db_new->get_park(team->park_id);
        ASSERT_NE(park, nullptr);
        EXPECT_STREQ(park->name.c_str(), c.park);
        // A real club's first books: a small market of average fans.
        EXPECT_EQ(team->finances.market, 3);
        EXPECT_EQ(team->finances.fan_interest, 60);
        EXPECT_GT(team->finances.budget, 0);
        // Stays false if the club is in no division of its side. The search goes by team id and
        // then compares the name of the division where the club was found.
        bool placed = false;
        const SUB_LEAGUE* sub = league->get_sub_league(c.sub_league);
        for (int32_t d = 0; d < sub->divisions.count; ++d)
        {
            const DIVISION* division = sub->get_division(d);
            for (int32_t t = 0; t < division->teams.count; ++t)
                if (division->get_team_id(t) == team->team_id)
                    placed = std::string(division->name.c_str()) == c.division;
        }
        EXPECT_TRUE(placed);
    }
    // Three divisions a side, named; Milwaukee's park renamed with the real park factor.
    for (int32_t i = 0; i < 2; ++i)
    {
        const SUB_LEAGUE* sub = league->get_sub_league(i);
        ASSERT_EQ(sub->divisions.count, 3);
        EXPECT_STREQ(sub->get_division(1)->name.c_str(), "Central Division");
    }
    const PARK* county = db_new->get_park(milwaukee->park_id);
    ASSERT_NE(county, nullptr);
    EXPECT_STREQ(county->name.c_str(), "County Stadium");
    EXPECT_DOUBLE_EQ(county->hr, 1.03);
    EXPECT_EQ(league->rules_schedule_games_per_team, 162);
    EXPECT_EQ(league->regenerate_schedule_next_season, 1);
    EXPECT_TRUE(league->allstar_game);
}
} // namespace historical_era_line_test
