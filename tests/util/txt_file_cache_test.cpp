#include "util/txt_file_cache.h"

#include "common/recording_hooks.h"
#include "common/test_support.h"
#include "fake_open_game.h"
#include "platform/calendar_date.h"
#include "platform/folder.h"
#include "platform/kwel_string.h"
#include "platform/platform_clock.h"
#include "util/log_file.h"
#include "util/replacing_file.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <sys/resource.h>

namespace
{
std::string read_whole_file(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

void write_whole_file(const std::string& path, const std::string& text)
{
    std::ofstream out(path, std::ios::binary);
    out << text;
}

CALENDAR_DATE make_date(int day, int month, int year)
{
    CALENDAR_DATE date;
    date.set_date(static_cast<int8_t>(day), static_cast<int8_t>(month), static_cast<int16_t>(year));
    return date;
}

// Internal text form of the names: "Muñoz" is Latin-1, "Łukasz" needs an escape run.
const char* const munoz = "Mu\xF1oz";
const char* const lukasz = "\x01,0141\x01ukasz";
const char* const munoz_utf8 = "Mu\xC3\xB1oz";
const char* const lukasz_utf8 = "\xC5\x81ukasz";

class TxtFileCache : public ::testing::Test
{
  protected:
    std::string custom;
    RECORDING_HOOKS hooks;

    void SetUp() override
    {
        reset_txt_file_cache();
        reset_log_file();
        reset_path_variables();
        custom = kwel_test::make_temp_folder("cust");
        FOLDER folder;
        ASSERT_TRUE(folder.set_from_absolute_path(custom.c_str()));
        set_path_variable("$MYCUSTDATA", folder);
        trace_mode = true;
    }
    void TearDown() override
    {
        reset_txt_file_cache();
        reset_log_file();
        reset_path_variables();
    }
    std::string read_log() const { return read_whole_file(custom + "/vorn.log"); }
};
} // namespace

TEST_F(TxtFileCache, LineIsDatedTabbedAndLandsInItsFileAfterFlush)
{
    FAKE_OPEN_GAME game;
    TXT_FILE_CACHE cache(10);
    CALENDAR_DATE date = make_date(7, 3, 2007);
    cache.add_line_to_txt_file(TXT_FILE_LEAGUE_TRANSACTIONS, 3, &date, "X");
    cache.add_line_to_txt_file(TXT_FILE_LEAGUE_TRANSACTIONS, 3, nullptr, "no date");
    ASSERT_EQ(cache.get_count(), 2);
    EXPECT_STREQ(cache.get_item(0).text, "20070307\tX\n");
    EXPECT_STREQ(cache.get_item(1).text, "\tno date\n");
    EXPECT_EQ(cache.get_item(0).type, TXT_FILE_LEAGUE_TRANSACTIONS);
    EXPECT_EQ(cache.get_item(0).id, 3);

    std::string path = game.path("news/txt/leagues/league_3_transactions.txt");
    EXPECT_FALSE(std::filesystem::exists(path)) << "nothing is written before the flush";
    cache.flush_txt_file_cache();
    EXPECT_EQ(read_whole_file(path), "20070307\tX\n\tno date\n");
    EXPECT_EQ(cache.get_count(), -1);
    EXPECT_TRUE(cache.get_item(0).free);
    EXPECT_TRUE(hooks.errors.empty());
}

TEST_F(TxtFileCache, EveryKindGoesToItsFolderAndName)
{
    FAKE_OPEN_GAME game;
    TXT_FILE_CACHE cache(20);
    const struct
    {
        TXT_FILE_TYPE type;
        const char* path;
    } cases[] = {
        {4, "news/txt/leagues/league_5_transactions.txt"},
        {5, "news/txt/leagues/league_5_all_transactions.txt"},
        {6, "news/txt/leagues/league_5_news.txt"},
        {7, "news/txt/leagues/league_5_injuries.txt"},
        {8, "news/txt/leagues/league_5_draft_log.txt"},
        {9, "news/txt/teams/team_5_transactions.txt"},
        {10, "news/txt/teams/team_5_all_transactions.txt"},
        {11, "news/txt/teams/team_5_news.txt"},
        {12, "news/txt/teams/team_5_injuries.txt"},
        {13, "news/txt/teams/team_5_development.txt"},
        {14, "news/txt/players/player_5_history.txt"},
    };
    for (const auto& c : cases)
        cache.add_line_to_txt_file(c.type, 5, nullptr, "line");
    cache.flush_txt_file_cache();
    for (const auto& c : cases)
        EXPECT_EQ(read_whole_file(game.path(c.path)), "\tline\n") << c.path;
}

TEST_F(TxtFileCache, LinesReachTheirFilesGroupedInQueueOrderAndAppend)
{
    FAKE_OPEN_GAME game;
    std::string a = game.path("news/txt/teams/team_1_news.txt");
    std::string b = game.path("news/txt/teams/team_2_news.txt");
    write_whole_file(a, "\told\n");
    TXT_FILE_CACHE cache(10);
    cache.add_line_to_txt_file(TXT_FILE_TEAM_NEWS, 1, nullptr, "A1");
    cache.add_line_to_txt_file(TXT_FILE_TEAM_NEWS, 2, nullptr, "B1");
    cache.add_line_to_txt_file(TXT_FILE_TEAM_INJURIES, 1, nullptr, "other kind");
    cache.add_line_to_txt_file(TXT_FILE_TEAM_NEWS, 1, nullptr, "A2");
    cache.add_line_to_txt_file(TXT_FILE_TEAM_NEWS, 2, nullptr, "B2");
    cache.add_line_to_txt_file(TXT_FILE_TEAM_NEWS, 1, nullptr, "A3");
    cache.flush_txt_file_cache();
    EXPECT_EQ(read_whole_file(a), "\told\n\tA1\n\tA2\n\tA3\n");
    EXPECT_EQ(read_whole_file(b), "\tB1\n\tB2\n");
    EXPECT_EQ(read_whole_file(game.path("news/txt/teams/team_1_injuries.txt")), "\tother kind\n");

    // A second flush appends again, reusing the items from the front.
    const char* first_buffer = cache.get_item(0).text;
    cache.add_line_to_txt_file(TXT_FILE_TEAM_NEWS, 2, nullptr, "B3");
    EXPECT_EQ(cache.get_count(), 1);
    EXPECT_EQ(cache.get_item(0).text, first_buffer);
    cache.flush_txt_file_cache();
    EXPECT_EQ(read_whole_file(b), "\tB1\n\tB2\n\tB3\n");
}

TEST_F(TxtFileCache, FullCacheFlushesBeforeTakingTheNextLine)
{
    FAKE_OPEN_GAME game;
    TXT_FILE_CACHE cache(1);
    std::string path = game.path("news/txt/players/player_7_history.txt");
    cache.add_line_to_txt_file(TXT_FILE_PLAYER_HISTORY, 7, nullptr, "one");
    EXPECT_FALSE(std::filesystem::exists(path));
    cache.add_line_to_txt_file(TXT_FILE_PLAYER_HISTORY, 7, nullptr, "two");
    EXPECT_EQ(read_whole_file(path), "\tone\n");
    cache.add_line_to_txt_file(TXT_FILE_PLAYER_HISTORY, 7, nullptr, "three");
    EXPECT_EQ(read_whole_file(path), "\tone\n\ttwo\n");
    EXPECT_EQ(cache.get_count(), 1);
}

TEST_F(TxtFileCache, EmptyTextIsRefusedAndNullIgnored)
{
    FAKE_OPEN_GAME game;
    TXT_FILE_CACHE cache(5);
    EXPECT_TRUE(cache.add_line_to_txt_file(TXT_FILE_TEAM_NEWS, 1, nullptr, ""));
    ASSERT_EQ(hooks.errors.size(), 1u);
    EXPECT_EQ(hooks.errors[0], "TXT_FILE_CACHE::add_line_to_txt_file - empty text");
    EXPECT_TRUE(cache.add_line_to_txt_file(TXT_FILE_TEAM_NEWS, 1, nullptr, nullptr));
    EXPECT_EQ(hooks.errors.size(), 1u);
    EXPECT_EQ(cache.get_count(), -1);
}

TEST_F(TxtFileCache, ItemBuffersHaveAtLeast1024BytesAndGrowOnlyWhenALineNoLongerFits)
{
    TXT_FILE_CACHE_ITEM item;
    EXPECT_EQ(item.type, TXT_FILE_UNUSED);
    EXPECT_TRUE(item.free);
    std::string hundred(100, 'a');
    ASSERT_TRUE(item.init(TXT_FILE_TEAM_NEWS, 1, nullptr, hundred.c_str()));
    EXPECT_EQ(item.size, 1024);
    std::string fits(1013, 'b'); // 1013 + 11 = 1024
    item.init(TXT_FILE_TEAM_NEWS, 1, nullptr, fits.c_str());
    EXPECT_EQ(item.size, 1024);
    std::string longer(1500, 'c');
    item.init(TXT_FILE_TEAM_NEWS, 1, nullptr, longer.c_str());
    EXPECT_EQ(item.size, 1511);
    EXPECT_EQ(item.get_length(), 1502);

    TXT_FILE_CACHE_ITEM fresh;
    fresh.init(TXT_FILE_TEAM_NEWS, 1, nullptr, longer.c_str());
    EXPECT_EQ(fresh.size, 1511);

    // An empty text clears the item; a null text leaves it as it was.
    item.init(TXT_FILE_TEAM_NEWS, 4, nullptr, nullptr);
    EXPECT_EQ(item.id, 1);
    EXPECT_FALSE(item.free);
    item.init(TXT_FILE_TEAM_NEWS, 4, nullptr, "");
    EXPECT_EQ(item.type, TXT_FILE_CLEARED);
    EXPECT_EQ(item.id, 0);
    EXPECT_TRUE(item.free);
    EXPECT_EQ(item.size, 1511);
}

TEST_F(TxtFileCache, AccentedNamesAreWrittenAsUtf8AndReadBackIntact)
{
    FAKE_OPEN_GAME game;
    txt_file_cache = new TXT_FILE_CACHE(10);
    CALENDAR_DATE date = make_date(7, 3, 2007);
    std::string first = std::string("Signed ") + munoz;
    std::string second = std::string("Traded ") + lukasz;
    txt_file_cache->add_line_to_txt_file(TXT_FILE_PLAYER_HISTORY, 9, &date, first.c_str());
    txt_file_cache->add_line_to_txt_file(TXT_FILE_PLAYER_HISTORY, 9, &date, second.c_str());

    // Reading flushes first, so the queued lines are part of the history.
    KWEL_STRING history = read_player_history(9);
    EXPECT_STREQ(history.c_str(), ("03-07-2007: " + first + " ... " + second).c_str());
    EXPECT_EQ(read_whole_file(game.path("news/txt/players/player_9_history.txt")),
              std::string("20070307\tSigned ") + munoz_utf8 + "\n20070307\tTraded " + lukasz_utf8 + "\n");
}

TEST_F(TxtFileCache, PlayerHistoryJoinsOneDatePerLineAndSkipsMalformedLines)
{
    FAKE_OPEN_GAME game;
    write_whole_file(game.path("news/txt/players/player_4_history.txt"),
                     "20070307\tfirst\n"
                     "20070307\tsecond\n"
                     "short\n"
                     "\n"
                     "20070307xbad separator\n"
                     "20070307 third\n"
                     "20070401\tnext day <a href=\"../teams/team_3.html\">Lions</a>\n");
    KWEL_STRING history = read_player_history(4);
    EXPECT_STREQ(history.c_str(),
                 "03-07-2007: first ... second ... third\n04-01-2007: next day <Lions:team#3>");
}

TEST_F(TxtFileCache, MissingPlayerHistoryReadsAsNoData)
{
    FAKE_OPEN_GAME game;
    EXPECT_STREQ(read_player_history(77).c_str(), "No history data found");
    write_whole_file(game.path("news/txt/players/player_78_history.txt"), "only\nbad\n");
    EXPECT_STREQ(read_player_history(78).c_str(), "No history data found");
}

TEST_F(TxtFileCache, SeasonIsArchivedUnderItsYearAndANewSeasonStartsAfresh)
{
    FAKE_OPEN_GAME game;
    txt_file_cache = new TXT_FILE_CACHE(10);
    CALENDAR_DATE date = make_date(30, 9, 2007);
    txt_file_cache->add_line_to_txt_file(TXT_FILE_LEAGUE_NEWS, 3, &date, "Champions");
    std::string archive = game.path("news/txt/leagues/league_3_news_2007.txt");
    write_whole_file(archive, "stale archive\n");

    // The queued line belongs to the season being archived.
    EXPECT_TRUE(rename_txt_file(TXT_FILE_LEAGUE_NEWS, 3, 2007));
    EXPECT_EQ(read_whole_file(archive), "20070930\tChampions\n");
    EXPECT_FALSE(std::filesystem::exists(game.path("news/txt/leagues/league_3_news.txt")));

    EXPECT_TRUE(add_line_to_txt_file(TXT_FILE_LEAGUE_NEWS, 3, 0));
    EXPECT_EQ(read_whole_file(game.path("news/txt/leagues/league_3_news.txt")), "");
    date = make_date(1, 4, 2008);
    txt_file_cache->add_line_to_txt_file(TXT_FILE_LEAGUE_NEWS, 3, &date, "Opening day");
    txt_file_cache->flush_txt_file_cache();
    EXPECT_EQ(read_whole_file(game.path("news/txt/leagues/league_3_news.txt")), "20080401\tOpening day\n");
    EXPECT_EQ(read_whole_file(archive), "20070930\tChampions\n");
}

TEST_F(TxtFileCache, PlayerHistoryIsArchivedUnderItsYearToo)
{
    FAKE_OPEN_GAME game;
    write_whole_file(game.path("news/txt/players/player_9_history.txt"), "\tplayed\n");
    EXPECT_TRUE(rename_txt_file(TXT_FILE_PLAYER_HISTORY, 9, 2007));
    EXPECT_EQ(read_whole_file(game.path("news/txt/players/player_9_history_2007.txt")), "\tplayed\n");
    EXPECT_FALSE(std::filesystem::exists(game.path("news/txt/players/player_9_history.txt")));
}

TEST_F(TxtFileCache, RenameWithoutCurrentFileIsTrueAndLogsNothing)
{
    FAKE_OPEN_GAME game;
    EXPECT_TRUE(rename_txt_file(TXT_FILE_TEAM_DEVELOPMENT, 8, 2006));
    EXPECT_EQ(read_log(), "");
    EXPECT_FALSE(rename_txt_file(3, 8, 2006));
    EXPECT_FALSE(rename_txt_file(15, 8, 2006));
    ASSERT_EQ(hooks.errors.size(), 2u);
    EXPECT_EQ(hooks.errors[0], "rename_txt_file - unknown txt file type");
}

TEST_F(TxtFileCache, CreatingAnEmptyFileUsesTheArchivedNameExceptForPlayers)
{
    FAKE_OPEN_GAME game;
    write_whole_file(game.path("news/txt/players/player_9_history.txt"), "\told\n");
    EXPECT_TRUE(add_line_to_txt_file(TXT_FILE_LEAGUE_TRANSACTIONS, 3, 2006));
    EXPECT_TRUE(add_line_to_txt_file(TXT_FILE_PLAYER_HISTORY, 9, 2006));
    EXPECT_TRUE(std::filesystem::exists(game.path("news/txt/leagues/league_3_transactions_2006.txt")));
    EXPECT_EQ(read_whole_file(game.path("news/txt/players/player_9_history.txt")), "");
    EXPECT_FALSE(std::filesystem::exists(game.path("news/txt/players/player_9_history_2006.txt")));

    EXPECT_FALSE(add_line_to_txt_file(16, 3, 0));
    ASSERT_EQ(hooks.errors.size(), 1u);
    EXPECT_EQ(hooks.errors[0], "add_line_to_txt_file - unknown txt file type");
}

TEST_F(TxtFileCache, QueuedLinesStayWithTheGameTheyWereQueuedFor)
{
    auto* first = new FAKE_OPEN_GAME("first");
    std::string first_file = first->path("news/txt/teams/team_1_news.txt");
    txt_file_cache = new TXT_FILE_CACHE(10);
    txt_file_cache->add_line_to_txt_file(TXT_FILE_TEAM_NEWS, 1, nullptr, "for the first game");
    EXPECT_EQ(txt_file_cache->get_bound_game_path(), first->game_path);

    // Closing the game writes its lines out.
    delete first;
    EXPECT_EQ(read_whole_file(first_file), "\tfor the first game\n");
    EXPECT_EQ(txt_file_cache->get_count(), -1);

    // A game that changes beneath the same hooks is noticed by the next line.
    FAKE_OPEN_GAME second("second", false);
    FAKE_OPEN_GAME third("third", false);
    SWITCHING_OPEN_GAME switching;
    switching.target = &second;
    txt_file_cache->add_line_to_txt_file(TXT_FILE_TEAM_NEWS, 1, nullptr, "for the second game");
    switching.target = &third;
    txt_file_cache->add_line_to_txt_file(TXT_FILE_TEAM_NEWS, 1, nullptr, "for the third game");
    EXPECT_EQ(read_whole_file(second.path("news/txt/teams/team_1_news.txt")), "\tfor the second game\n");
    EXPECT_EQ(txt_file_cache->get_bound_game_path(), third.game_path);

    // The database's call before it saves or switches writes the rest out.
    flush_history_for_open_game();
    EXPECT_EQ(read_whole_file(third.path("news/txt/teams/team_1_news.txt")), "\tfor the third game\n");
    EXPECT_EQ(read_whole_file(first_file), "\tfor the first game\n");
}

TEST_F(TxtFileCache, LinesWithoutAnOpenGameAreLoggedNotQueued)
{
    TXT_FILE_CACHE cache(5);
    cache.add_line_to_txt_file(TXT_FILE_TEAM_NEWS, 1, nullptr, "nowhere to go");
    EXPECT_EQ(cache.get_count(), -1);
    EXPECT_NE(read_log().find("ERROR\tTXT_FILE_CACHE::add_line_to_txt_file - no open game for line"),
              std::string::npos);
    EXPECT_TRUE(hooks.errors.empty());
}

TEST_F(TxtFileCache, UnknownKindStopsTheFlushButNeverBlocksTheCache)
{
    FAKE_OPEN_GAME game;
    TXT_FILE_CACHE cache(2);
    cache.add_line_to_txt_file(TXT_FILE_TEAM_NEWS, 1, nullptr, "good");
    cache.add_line_to_txt_file(2, 1, nullptr, "bad kind");
    cache.flush_txt_file_cache();
    ASSERT_EQ(hooks.errors.size(), 1u);
    EXPECT_EQ(hooks.errors[0], "TXT_FILE_CACHE::flush_txt_file_cache - unknown txt file type");
    EXPECT_EQ(cache.get_count(), 2) << "the cache keeps its lines";
    EXPECT_EQ(read_whole_file(game.path("news/txt/teams/team_1_news.txt")), "\tgood\n");

    // The full cache drops the line that can never be written and takes the new one.
    cache.add_line_to_txt_file(TXT_FILE_TEAM_NEWS, 1, nullptr, "after");
    EXPECT_EQ(cache.get_count(), 1);
    cache.flush_txt_file_cache();
    EXPECT_EQ(read_whole_file(game.path("news/txt/teams/team_1_news.txt")), "\tgood\n\tafter\n");
    EXPECT_NE(read_log().find("dropped line of unknown txt file type"), std::string::npos);
}

TEST_F(TxtFileCache, FileThatCannotBeOpenedKeepsItsLinesForTheNextFlushAndIsShownOnce)
{
    FAKE_OPEN_GAME game;
    // A folder in the file's place cannot be opened for appending.
    std::string blocked = game.path("news/txt/teams/team_1_news.txt");
    std::filesystem::create_directory(blocked);
    write_whole_file(blocked + "/keep", "x");
    TXT_FILE_CACHE cache(5);
    cache.add_line_to_txt_file(TXT_FILE_TEAM_NEWS, 1, nullptr, "waits 1");
    cache.add_line_to_txt_file(TXT_FILE_TEAM_NEWS, 2, nullptr, "written");
    cache.add_line_to_txt_file(TXT_FILE_TEAM_NEWS, 1, nullptr, "waits 2");
    cache.flush_txt_file_cache();
    EXPECT_EQ(read_whole_file(game.path("news/txt/teams/team_2_news.txt")), "\twritten\n");
    ASSERT_EQ(cache.get_count(), 2) << "the unwritten lines stay queued";
    EXPECT_STREQ(cache.get_item(0).text, "\twaits 1\n");
    EXPECT_STREQ(cache.get_item(1).text, "\twaits 2\n");
    ASSERT_EQ(hooks.errors.size(), 1u);
    EXPECT_NE(hooks.errors[0].find("could not open target file for writing: team_1_news.txt"),
              std::string::npos);

    // Still blocked, with a new line behind the kept ones: logged, not shown again.
    cache.add_line_to_txt_file(TXT_FILE_TEAM_NEWS, 1, nullptr, "waits 3");
    cache.flush_txt_file_cache();
    EXPECT_EQ(cache.get_count(), 3);
    EXPECT_EQ(hooks.errors.size(), 1u);

    // Once the file can be written, every line arrives once, in queue order.
    std::filesystem::remove_all(blocked);
    cache.flush_txt_file_cache();
    EXPECT_EQ(cache.get_count(), -1);
    EXPECT_EQ(read_whole_file(blocked), "\twaits 1\n\twaits 2\n\twaits 3\n");
    EXPECT_EQ(read_whole_file(game.path("news/txt/teams/team_2_news.txt")), "\twritten\n");

    // The next failure after a clean flush is shown again.
    std::filesystem::create_directory(game.path("news/txt/teams/team_4_news.txt"));
    write_whole_file(game.path("news/txt/teams/team_4_news.txt/keep"), "x");
    cache.add_line_to_txt_file(TXT_FILE_TEAM_NEWS, 4, nullptr, "again");
    cache.flush_txt_file_cache();
    EXPECT_EQ(hooks.errors.size(), 2u);
}

TEST_F(TxtFileCache, FailedWriteIsCutBackToTheFormerEndSoNothingIsWrittenTwice)
{
    FAKE_OPEN_GAME game;
    std::string file = game.path("news/txt/players/player_7_history.txt");
    write_whole_file(file, "20070407\tfirst\n");
    TXT_FILE_CACHE cache(300);
    // More than the flush buffer, so part of the group reaches the file before the
    // limit stops it.
    std::string line(200, 'y');
    for (int i = 0; i < 120; ++i)
        cache.add_line_to_txt_file(TXT_FILE_PLAYER_HISTORY, 7, nullptr, line.c_str());
    cache.add_line_to_txt_file(TXT_FILE_TEAM_NEWS, 2, nullptr, "small");

    // Files may not grow past 8 KB while the cache flushes (the log is kept off).
    trace_mode = false;
    struct sigaction ignore = {};
    struct sigaction old_action = {};
    ignore.sa_handler = SIG_IGN;
    sigaction(SIGXFSZ, &ignore, &old_action);
    struct rlimit old_limit = {};
    getrlimit(RLIMIT_FSIZE, &old_limit);
    struct rlimit limit = old_limit;
    limit.rlim_cur = 8192;
    setrlimit(RLIMIT_FSIZE, &limit);
    cache.flush_txt_file_cache();
    setrlimit(RLIMIT_FSIZE, &old_limit);
    sigaction(SIGXFSZ, &old_action, nullptr);
    trace_mode = true;

    EXPECT_EQ(read_whole_file(file), "20070407\tfirst\n") << "the partial write is cut off";
    EXPECT_EQ(read_whole_file(game.path("news/txt/teams/team_2_news.txt")), "\tsmall\n");
    EXPECT_EQ(cache.get_count(), 120);
    EXPECT_EQ(hooks.errors.size(), 1u);

    cache.flush_txt_file_cache();
    EXPECT_EQ(cache.get_count(), -1);
    std::string expected = "20070407\tfirst\n";
    for (int i = 0; i < 120; ++i)
        expected += "\t" + line + "\n";
    EXPECT_EQ(read_whole_file(file), expected);
}

TEST_F(TxtFileCache, UnwrittenLinesAreDroppedWhenAnotherGameOpensAndNeverBlockTheCache)
{
    auto* first = new FAKE_OPEN_GAME;
    std::filesystem::create_directory(first->path("news/txt/teams/team_1_news.txt"));
    write_whole_file(first->path("news/txt/teams/team_1_news.txt/keep"), "x");
    TXT_FILE_CACHE cache(2);
    cache.add_line_to_txt_file(TXT_FILE_TEAM_NEWS, 1, nullptr, "a");
    cache.add_line_to_txt_file(TXT_FILE_TEAM_NEWS, 1, nullptr, "b");
    // Full of lines that cannot be written: the new line is dropped, logged.
    cache.add_line_to_txt_file(TXT_FILE_TEAM_NEWS, 1, nullptr, "c");
    EXPECT_EQ(cache.get_count(), 2);
    EXPECT_NE(read_log().find("cache full of unwritten lines, line dropped"), std::string::npos);
    delete first;

    FAKE_OPEN_GAME second;
    cache.add_line_to_txt_file(TXT_FILE_TEAM_NEWS, 1, nullptr, "new game");
    EXPECT_EQ(cache.get_count(), 1);
    EXPECT_NE(read_log().find("dropped unwritten lines of a game no longer open"), std::string::npos);
    cache.flush_txt_file_cache();
    EXPECT_EQ(read_whole_file(second.path("news/txt/teams/team_1_news.txt")), "\tnew game\n");
}

TEST_F(TxtFileCache, DestructionFlushesAndLogsStatistics)
{
    FAKE_OPEN_GAME game;
    auto* cache = new TXT_FILE_CACHE(4);
    cache->add_line_to_txt_file(TXT_FILE_TEAM_NEWS, 1, nullptr, "last words");
    std::string longer(1500, 'x');
    cache->add_line_to_txt_file(TXT_FILE_TEAM_NEWS, 1, nullptr, longer.c_str());
    delete cache;
    EXPECT_EQ(read_whole_file(game.path("news/txt/teams/team_1_news.txt")),
              "\tlast words\n\t" + longer + "\n");
    EXPECT_NE(
        read_log().find("TXT_FILE_CACHE\tDeleting text file cache. Number of items: 0. Total buffer size: "
                        "2535. Max buffer size: 1511"),
        std::string::npos)
        << read_log();
}

TEST_F(TxtFileCache, CapacityComesFromTheSettingWithinItsBounds)
{
    const struct
    {
        int32_t value;
        int32_t expected;
    } cases[] = {{0, 3000}, {-5, 3000}, {1, 1}, {10000, 10000}, {10001, 3000}, {250, 250}};
    for (const auto& c : cases)
    {
        set_max_txt_file_cache_size(c.value);
        TXT_FILE_CACHE cache;
        EXPECT_EQ(cache.get_capacity(), c.expected) << c.value;
    }
}

TEST_F(TxtFileCache, MissingHistoryFolderFailsAtOnceWithoutRetries)
{
    FAKE_OPEN_GAME game;
    TXT_FILE_CACHE cache(5);
    cache.add_line_to_txt_file(TXT_FILE_TEAM_NEWS, 1, nullptr, "lost");
    cache.add_line_to_txt_file(TXT_FILE_LEAGUE_NEWS, 1, nullptr, "kept");
    std::filesystem::remove_all(game.path("news/txt/teams"));
    uint32_t start = get_milliseconds();
    cache.flush_txt_file_cache();
    EXPECT_LT(get_milliseconds() - start, 1000u);
    EXPECT_EQ(read_whole_file(game.path("news/txt/leagues/league_1_news.txt")), "\tkept\n");
    EXPECT_NE(read_log().find("could not open target file for writing: team_1_news.txt"), std::string::npos);
    EXPECT_EQ(cache.get_count(), 1) << "kept until the folder is back or another game opens";
}

// ---- the history editor's file ----

TEST_F(TxtFileCache, TheEditorReadsEveryLineWithItsFirstTabAsABlankAndWritesTheTextBackWhole)
{
    FAKE_OPEN_GAME game;
    const std::string path = game.path("news/txt/players/player_6_history.txt");
    bool too_long = true;
    EXPECT_STREQ(read_player_history_for_editing(6, &too_long).c_str(), "");
    EXPECT_FALSE(too_long);
    write_whole_file(path, "20070307\tSigned\tby Lions\nfree text\n20070401 Traded\n");
    EXPECT_STREQ(read_player_history_for_editing(6, &too_long).c_str(),
                 "20070307 Signed\tby Lions\nfree text\n20070401 Traded\n");

    // Written as typed (internal Latin-1 goes to disk as UTF-8), replacing the whole file.
    const std::string typed = std::string("20070307 Signed by ") + munoz + "\n20080101 <b>bold</b>\n";
    EXPECT_TRUE(write_player_history(6, typed.c_str()));
    EXPECT_EQ(read_whole_file(path),
              std::string("20070307 Signed by ") + munoz_utf8 + "\n20080101 <b>bold</b>\n");
    EXPECT_STREQ(read_player_history_for_editing(6).c_str(), typed.c_str());
    // Deleting every character leaves an empty file, not the old text.
    EXPECT_TRUE(write_player_history(6, ""));
    EXPECT_TRUE(std::filesystem::exists(path));
    EXPECT_EQ(read_whole_file(path), "");
    // Lines still queued for the file are written before it is replaced, never after.
    txt_file_cache = new TXT_FILE_CACHE(10);
    CALENDAR_DATE date = make_date(2, 2, 2009);
    txt_file_cache->add_line_to_txt_file(TXT_FILE_PLAYER_HISTORY, 6, &date, "queued");
    EXPECT_TRUE(write_player_history(6, "20090202 typed\n"));
    txt_file_cache->flush_txt_file_cache();
    EXPECT_EQ(read_whole_file(path), "20090202 typed\n");
    EXPECT_TRUE(hooks.errors.empty());
}

TEST_F(TxtFileCache, AHistoryLongerThanTheEditorTakesIsReportedWhole)
{
    FAKE_OPEN_GAME game;
    std::string text;
    while (text.size() <= static_cast<size_t>(PLAYER_HISTORY_EDIT_LIMIT))
        text += "20070307 A line of the player's long and eventful career.\n";
    write_whole_file(game.path("news/txt/players/player_8_history.txt"), text);
    bool too_long = false;
    EXPECT_EQ(read_player_history_for_editing(8, &too_long).length(), static_cast<int32_t>(text.size()));
    EXPECT_TRUE(too_long);
}

TEST_F(TxtFileCache, AFailedHistoryWriteKeepsTheOldFileAndIsShownOnce)
{
    FAKE_OPEN_GAME game;
    const std::string path = game.path("news/txt/players/player_5_history.txt");
    write_whole_file(path, "20070307 old\n");
    for (REPLACING_FILE_STEP failing : {REPLACING_FILE_OPEN, REPLACING_FILE_WRITE, REPLACING_FILE_RENAME})
    {
        SCOPED_TRACE(static_cast<int>(failing));
        static REPLACING_FILE_STEP step;
        step = failing;
        REPLACING_FILE_FAULT before =
            install_replacing_file_fault([](REPLACING_FILE_STEP s, const char*) { return s == step; });
        hooks.errors.clear();
        EXPECT_FALSE(write_player_history(5, "20070307 new\n"));
        EXPECT_FALSE(write_player_history(5, "20070307 newer\n"));
        install_replacing_file_fault(before);
        EXPECT_EQ(read_whole_file(path), "20070307 old\n");
        ASSERT_EQ(hooks.errors.size(), 1u);
        EXPECT_NE(hooks.errors[0].find("TXT_FILE_CACHE::write_player_history - "), std::string::npos);
        // No temporary is left beside it.
        int32_t files = 0;
        for (const auto& entry : std::filesystem::directory_iterator(game.path("news/txt/players")))
            files += entry.is_regular_file() ? 1 : 0;
        EXPECT_EQ(files, 1);
        // A write that works again ends the quiet spell.
        EXPECT_TRUE(write_player_history(5, "20070307 old\n"));
    }
}
