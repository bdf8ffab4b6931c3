// After a crash, the lines of days the saved game never saw are cut from the history
// files when the game opens again.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "model/database/database.h"
#include "model/players/player.h"
#include "model/teams/team.h"
#include "model/world/league.h"
#include "model/world/world.h"
#include "platform/data_file.h"
#include "tests/common/test_support.h"
#include "tests/model/fixtures/database_test_paths.h"
#include "util/file_operations.h"

namespace
{
namespace fs = std::filesystem;

CALENDAR_DATE date_of(int day, int month, int year, int hour = 0)
{
    CALENDAR_DATE date;
    date.set_date_and_time(static_cast<int8_t>(day), static_cast<int8_t>(month), static_cast<int16_t>(year),
                           static_cast<int8_t>(hour), 0, 0);
    return date;
}

// Binary mode keeps line ends as they are, so the comparison is byte for byte. A file that cannot
// be opened reads as an empty string, which differs from the expected texts here.
std::string read_file(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Opening the stream truncates the file, so each case of a loop starts from exactly the text
// given.
void write_file(const fs::path& path, const std::string& text)
{
    std::ofstream out(path, std::ios::binary);
    out << text;
}

class WorldCrashCheck : public ::testing::Test
{
  protected:
    database_test_paths::DATABASE_TEST_PATHS paths = database_test_paths::register_database_test_paths();
    // Taken when the fixture is built, before SetUp points the global db at the test's own
    // database, so that TearDown can put it back.
    DATABASE* saved = db;
    fs::path root;
    TEAM* team = nullptr;
    PLAYER* retired = nullptr;

    void SetUp() override
    {
        root = kwel_test::make_temp_folder("crash");
        for (const char* kind : {"leagues", "teams", "players"})
            fs::create_directories(root / "news" / "txt" / kind);
        db = new DATABASE("crash.lg");
        db->world = new WORLD();
        db->game_folder = new FOLDER(database_test_paths::folder_at_path(root.string()));
        auto* league = new LEAGUE();
        league->league_id = 100;
        db->world->leagues.add(league);
        // League 101 stays in the list but is marked deleted, which lets a test show that its
        // files are not touched.
        auto* removed = new LEAGUE();
        removed->league_id = 101;
        removed->deleted = true;
        db->world->leagues.add(removed);
        team = new TEAM("Aces");
        db->add_team(team, false);
        retired = new PLAYER();
        retired->retired = 1;
        db->add_player(retired);
        // The saved day is 10 May 2010, and the dated lines and logs of the tests lie around it.
        db->world->date = date_of(10, 5, 2010, 9);
    }
    void TearDown() override
    {
        // The global still points at the test's database while that is being destroyed, and only
        // then gets its old value back.
        delete db;
        db = saved;
        database_test_paths::remove_database_test_paths();
    }
    // The log is written from the world's own date, so that date is swapped for the wanted one and
    // restored afterwards. Without the restore, the saved day would move along with the log.
    void log_date(const CALENDAR_DATE& date)
    {
        CALENDAR_DATE world_date = db->world->date;
        db->world->date = date;
        write_last_date_simulated();
        db->world->date = world_date;
    }
    fs::path history(const char* kind, const std::string& name) const { return root / "news" / "txt" / kind / name; }
};

// Against a saved day of 20100510 the cut falls at 20100511. 20101310 is a larger number, but
// month thirteen is no date, so that line does not start the cut. Once it has started, all that
// follows goes, even the older 20100509 line and the undated one.
const std::string LINES = "20100509\tthe day before\n"
                          "20100510\tthe saved day\n"
                          "no date here\n"
                          "20101310\tmonth thirteen\n"
                          "20100511\tthe lost day\n"
                          "20100509\tan older line after the cut\n"
                          "undated after the cut\n";
const std::string KEPT = "20100509\tthe day before\n"
                         "20100510\tthe saved day\n"
                         "no date here\n"
                         "20101310\tmonth thirteen\n";

TEST_F(WorldCrashCheck, ALogAheadCutsEveryHistoryFileAtItsFirstLaterLine)
{
    const std::string team_file = "team_" + std::to_string(team->team_id) + "_news.txt";
    const std::string player_file = "player_" + std::to_string(retired->id) + "_history.txt";
    write_file(history("leagues", "league_100_transactions.txt"), LINES);
    write_file(history("leagues", "league_101_news.txt"), LINES); // a removed league is left alone
    write_file(history("teams", team_file), LINES);
    write_file(history("players", player_file), LINES);
    // The log is one day ahead of the saved game, the state a crash leaves when a day was begun
    // and not saved.
    log_date(date_of(11, 5, 2010, 23));

    db->world->check_date_simulated(db->world->date);

    EXPECT_EQ(read_file(history("leagues", "league_100_transactions.txt")), KEPT);
    EXPECT_EQ(read_file(history("teams", team_file)), KEPT);
    EXPECT_EQ(read_file(history("players", player_file)), KEPT); // retired players too
    EXPECT_EQ(read_file(history("leagues", "league_101_news.txt")), LINES);
    // The folders must hold no leftover temporary file once the histories have been cut.
    for (const char* kind : {"leagues", "teams", "players"})
        for (const auto& entry : fs::directory_iterator(root / "news" / "txt" / kind))
            EXPECT_NE(entry.path().extension(), ".tmp") << entry.path();
}

TEST_F(WorldCrashCheck, NothingIsCutWithoutALaterLogOrALaterLine)
{
    const fs::path file = history("leagues", "league_100_news.txt");
    struct CASE
    {
        const char* what;
        bool log;
        CALENDAR_DATE logged;
        std::string lines;
    } cases[] = {
        {"no log", false, {}, LINES},
        {"log of the day before the saved day", true, date_of(9, 5, 2010, 23), LINES},
        {"log of the saved day, nothing later in the file", true, date_of(10, 5, 2010, 23), KEPT},
    };
    for (const CASE& c : cases)
    {
        // The log of the case before would otherwise still be there. Removing a file that does not
        // exist is no error.
        fs::remove(root / "last_date_simulated.log");
        if (c.log)
            log_date(c.logged);
        write_file(file, c.lines);
        // Equal text alone would not show a file written again with the same content, so its write
        // time is compared too.
        const auto stamp = fs::last_write_time(file);
        db->world->check_date_simulated(db->world->date);
        EXPECT_EQ(read_file(file), c.lines) << c.what;
        EXPECT_EQ(fs::last_write_time(file), stamp) << c.what << ": the file was rewritten";
        EXPECT_FALSE(fs::exists(file.string() + ".tmp")) << c.what;
    }
}

TEST_F(WorldCrashCheck, ALogOfTheSavedDayStillCutsLaterLines)
{
    // Saves come at the end of the day step: a log of the saved day means the day after
    // may have begun unsaved.
    const fs::path file = history("leagues", "league_100_injuries.txt");
    write_file(file, LINES);
    // Only the log differs from the second case above: 9 May leaves the same lines alone, 10 May
    // has them cut.
    log_date(date_of(10, 5, 2010, 23));
    db->world->check_date_simulated(db->world->date);
    EXPECT_EQ(read_file(file), KEPT);
}

TEST_F(WorldCrashCheck, LongLinesSurviveWhole)
{
    // The line is 10010 bytes with date, tab and line end. Reading in pieces must neither split it
    // nor take a piece of it for a line of its own.
    const std::string long_line = "20100510\t" + std::string(10000, 'x') + "\n";
    const fs::path file = history("leagues", "league_100_news.txt");
    write_file(file, long_line + "20100512\tlost\n");
    const FOLDER folder = database_test_paths::folder_at_path((root / "news" / "txt" / "leagues").string());
    // Calls the cutting step for one file directly, so no log is needed here.
    db->world->delete_inconsistent_data(db->world->date, folder, "league_100_news.txt");
    EXPECT_EQ(read_file(file), long_line);
}
} // namespace
