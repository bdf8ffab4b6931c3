/*
 * Exercises CONFIG_FILE against real files in a temporary folder, comparing what it reads, the
 * status it leaves behind and the exact bytes it writes. The fixture puts raw bytes on disk, a
 * test picks a file name and a mode with init, and the results come back either through the object
 * or straight from disk. Many tests run the same steps uncached, where the file is read on each
 * request, and cached. A second fixture builds on the first and checks that a damaged or odd file
 * still reads the same after it has been written back.
 */
#include "code/config_file.h"
#include "platform/platform_status.h"

#include "common/test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

namespace config_file_test
{
// A test that never calls init works on the file "settings", which is also the name that
// init(nullptr, ...) selects and that put and get default to.
struct ConfigFile : ::testing::Test
{
    std::string path = kwel_test::make_temp_folder("config");
    CONFIG_FILE config;

    void SetUp() override
    {
        ASSERT_TRUE(config.set_from_absolute_path(path.c_str()));
        // The last status is reached through free functions and outlives config, so it is cleared
        // before and after each test to keep one test's failure out of the next.
        reset_last_status();
    }
    void TearDown() override { reset_last_status(); }

    void put(const std::string& content, const char* name = "settings")
    {
        // Binary mode keeps CR, NUL and other odd bytes as given, and opening truncates, so each
        // put replaces the whole file.
        std::ofstream out(path + "/" + name, std::ios::binary);
        out << content;
    }
    std::string get(const char* name = "settings")
    {
        // A file that cannot be opened gives an empty string, the same as an empty file.
        std::ifstream in(path + "/" + name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    std::string value_of(const char* key)
    {
        // The preset text shows up in a comparison if get_value reports success without filling
        // the buffer, which an empty preset would hide behind a valid empty value.
        char value[CONFIG_VALUE_LIMIT + 1] = "<unchanged>";
        if (!config.get_value(config, key, value))
            return "<missing>";
        return value;
    }
};

// Every reading rule, through the file read on each request and through the cache.
TEST_F(ConfigFile, ConfigFileReadsKeysAndValuesInBothModes)
{
    // Position, not indentation, tells keys from values: KEY_B is indented and its value is not,
    // yet they pair up. A blank line is skipped where a key is due, but after EMPTY the line
    // holding a lone tab is taken as an empty value.
    put("# a comment\n"
        "\n"
        "KEY_A\n"
        "\tvalue a\n"
        "  KEY_B\n"
        "value b\n"
        "   \n"
        "EMPTY\n"
        "\t\n"
        "BLANKS\n"
        "    padded value\n"
        "caf\xC3\xA9\n"
        "\t\xC5\x81\xC3\xB3\x64\xC5\xBA\n");
    // The file is UTF-8 while strings in memory hold one byte per character: C3 A9 becomes E9. A
    // character without such a byte becomes 0x01, a comma and four hex digits, closed by another
    // 0x01 unless the text ends there, so C5 81 reads as 0141 and the final C5 BA as 017A with no
    // closing byte. The literal is split before "d" because a hex escape would swallow it as one
    // more digit. The last pair shows that key lookup is case sensitive.
    const std::pair<const char*, const char*> expected[] = {
        {"KEY_A", "value a"},
        {"KEY_B", "value b"},
        {"EMPTY", ""},
        {"BLANKS", "padded value"},
        {"caf\xE9", "\x01,0141\x01\xF3"
                    "d\x01,017A"},
        {"key_a", "<missing>"},
    };
    for (bool cached : {false, true})
    {
        config.init(nullptr, cached);
        for (const auto& [key, value] : expected)
            EXPECT_EQ(value_of(key), value) << key << (cached ? " cached" : " uncached");
    }
}

TEST_F(ConfigFile, ConfigFileSetsStatusForEachFailure)
{
    for (bool cached : {false, true})
    {
        config.init("missing", cached);
        EXPECT_EQ(value_of("KEY"), "<missing>");
        EXPECT_EQ(get_last_status_code(), STATUS_CONFIG_OPEN_FAILED);
        EXPECT_STREQ(get_last_status_message(), "Error: Error trying to open the config file missing.");

        put("KEY\n\tv\n");
        config.init(nullptr, cached);
        EXPECT_EQ(value_of("OTHER"), "<missing>");
        EXPECT_EQ(get_last_status_code(), STATUS_CONFIG_ENTRY_NOT_FOUND);
        EXPECT_STREQ(get_last_status_message(),
                     "Warning: The requested entry was not found in the config file (OTHER).");
        // An empty key gets its own status instead of counting as an entry that was not found.
        EXPECT_EQ(value_of(""), "<missing>");
        EXPECT_EQ(get_last_status_code(), STATUS_CONFIG_INVALID_ID);
        EXPECT_EQ(value_of("KEY"), "v");
        // A successful read also clears the status that the failed call before it left.
        EXPECT_EQ(get_last_status_code(), STATUS_NO_ERROR);

        config.for_each_entry(config, nullptr, 0);
        EXPECT_EQ(get_last_status_code(), STATUS_CONFIG_NO_CALLBACK);
    }
    // A file that ends right after a key line.
    put("KEY\n\tv\nDANGLING\n");
    config.init(nullptr, false);
    EXPECT_EQ(value_of("DANGLING"), "<missing>");
    EXPECT_EQ(get_last_status_code(), STATUS_CONFIG_UNEXPECTED_END);
}

TEST_F(ConfigFile, ConfigFileCutsKeysAndValuesToTheirLimits)
{
    std::string long_key(100, 'k');
    // Differs from long_key only from the 80th character on. Keys are cut to 79 characters on
    // lookup as well as on writing, so it finds the entry stored under long_key.
    std::string other_key = std::string(79, 'k') + "different";
    for (bool cached : {false, true})
    {
        // The comparison of the whole file below needs each mode to start without the entry from
        // the previous pass.
        std::filesystem::remove(path + "/settings");
        config.init(nullptr, cached);
        ASSERT_TRUE(config.set_value(config, long_key.c_str(), std::string(300, 'v').c_str()));
        EXPECT_EQ(value_of(other_key.c_str()), std::string(255, 'v'));
        EXPECT_EQ(get(), std::string(79, 'k') + "\n\t" + std::string(255, 'v') + "\n");
    }
}

TEST_F(ConfigFile, ConfigFileReadsAndWritesNumbers)
{
    put("HEX\n\t1F\nDEC\n\t-5\nWORD\n\txyz\n");
    int32_t number = 77;
    EXPECT_TRUE(config.get_number(config, "HEX", &number, true));
    EXPECT_EQ(number, 31);
    EXPECT_TRUE(config.get_number(config, "DEC", &number, false));
    EXPECT_EQ(number, -5);
    // The entry exists but holds no number, so the call still returns true and leaves the variable
    // alone. A caller therefore has to set its default before the call.
    number = 77;
    EXPECT_TRUE(config.get_number(config, "WORD", &number, true));
    EXPECT_EQ(number, 77);
    EXPECT_FALSE(config.get_number(config, "NONE", &number, false));
    EXPECT_EQ(number, 77);

    // A negative number keeps its 32-bit digits.
    ASSERT_TRUE(config.set_number(config, "NEG", -1, true));
    EXPECT_EQ(value_of("NEG"), "FFFFFFFF");
    EXPECT_TRUE(config.get_number(config, "NEG", &number, true));
    // FFFFFFFF is 4294967295, beyond the largest int32_t, so the reader must take the digits as a
    // 32-bit pattern and not clamp them to 2147483647.
    EXPECT_EQ(number, -1);
    ASSERT_TRUE(config.set_number(config, "BIG", 2147483647, false));
    EXPECT_TRUE(config.get_number(config, "BIG", &number, false));
    EXPECT_EQ(number, 2147483647);
}

TEST_F(ConfigFile, ShortAndByteKeepTheLowBits)
{
    put("BIG\n\t70000\nNEG\n\t-2\nHEX\n\t1FF\nWORD\n\txyz\n");
    int16_t s = 5;
    uint8_t b = 9;
    EXPECT_TRUE(config.get_short("BIG", &s, false));
    // 70000 - 65536 = 4464: the upper bits are dropped, with no clamping and no failure.
    EXPECT_EQ(s, static_cast<int16_t>(70000 & 0xFFFF));
    EXPECT_TRUE(config.get_short(config, "NEG", &s, false));
    EXPECT_EQ(s, -2);
    EXPECT_TRUE(config.get_byte("HEX", &b, true));
    // Hex 1FF is 511, and its low eight bits are FF, or 255.
    EXPECT_EQ(b, 0xFF);
    EXPECT_TRUE(config.get_byte(config, "WORD", &b, false));  // no number: unchanged
    EXPECT_EQ(b, 0xFF);
    EXPECT_FALSE(config.get_short("NONE", &s, false));
    EXPECT_FALSE(config.get_byte("NONE", &b, false));
    EXPECT_EQ(s, -2);
    EXPECT_EQ(b, 0xFF);
    ASSERT_TRUE(config.set_byte("BYTE", 200, true));
    EXPECT_EQ(value_of("BYTE"), "C8");
}

TEST_F(ConfigFile, ConfigFileUncachedSetKeepsCommentsAndOrder)
{
    put("# header\nA\n\t1\n\n# about B\nB\n\t2\nA\n\t3\n");
    ASSERT_TRUE(config.set_value(config, "A", "new"));
    // Both copies of A change, while the comments, the blank line and B stay where they were.
    EXPECT_EQ(get(), "# header\nA\n\tnew\n\n# about B\nB\n\t2\nA\n\tnew\n");
    // A null value is accepted and stored as an empty one, leaving a line with only the tab.
    ASSERT_TRUE(config.set_value(config, "C", nullptr));
    EXPECT_EQ(get(), "# header\nA\n\tnew\n\n# about B\nB\n\t2\nA\n\tnew\nC\n\t\n");
    EXPECT_FALSE(std::filesystem::exists(path + "/settings.tmp"));

    // A file that does not exist yet gets the single entry.
    config.init("fresh", false);
    ASSERT_TRUE(config.set_value(config, "K", "v"));
    EXPECT_EQ(get("fresh"), "K\n\tv\n");
}

TEST_F(ConfigFile, ConfigFileCachedSetRewritesInFileOrderWithoutComments)
{
    config.init("cached", true);
    ASSERT_TRUE(config.set_value(config, "ZETA", "1"));
    EXPECT_EQ(get("cached"), "ZETA\n\t1\n");

    put("# gone after a write\nZETA\n\t1\nALPHA\n\t2\nZETA\n\t3\n", "cached");
    // put changed the file behind the object's back, so init has to run again to load the new
    // content before the next write.
    config.init("cached", true);
    ASSERT_TRUE(config.set_value(config, "MID", "x"));
    EXPECT_EQ(get("cached"), "ZETA\n\t1\nALPHA\n\t2\nZETA\n\t3\nMID\n\tx\n");
    // Every copy of a key changes, so no old value comes back on the next load.
    ASSERT_TRUE(config.set_value(config, "ZETA", "9"));
    EXPECT_EQ(get("cached"), "ZETA\n\t9\nALPHA\n\t2\nZETA\n\t9\nMID\n\tx\n");

    // Another object on the same file sees the change after loading.
    CONFIG_FILE other;
    ASSERT_TRUE(other.set_from_absolute_path(path.c_str()));
    other.init("cached", true);
    char value[CONFIG_VALUE_LIMIT + 1];
    ASSERT_TRUE(other.get_value(other, "MID", value));
    EXPECT_STREQ(value, "x");
}

TEST_F(ConfigFile, ConfigFileListsEntriesInKeyOrFileOrder)
{
    put("B\n\t1\nA\n\t2\nC\n\t3\n");
    std::vector<std::string> seen;
    // The lambda captures nothing so that it can serve as a plain callback; the vector's address
    // travels through user_data instead.
    auto collect = [](const char* key, const char* value, intptr_t user_data)
    { reinterpret_cast<std::vector<std::string>*>(user_data)->push_back(std::string(key) + "=" + value); };
    config.init(nullptr, false);
    config.for_each_entry(config, collect, reinterpret_cast<intptr_t>(&seen));
    EXPECT_EQ(seen, (std::vector<std::string>{"B=1", "A=2", "C=3"}));
    seen.clear();
    config.init(nullptr, true);
    config.for_each_entry(config, collect, reinterpret_cast<intptr_t>(&seen));
    // Cached listing goes by key, uncached listing by position in the file, so callers cannot rely
    // on one order across both modes.
    EXPECT_EQ(seen, (std::vector<std::string>{"A=2", "B=1", "C=3"}));
    EXPECT_TRUE(config.exists(config));
    config.init("nothing", true);
    EXPECT_FALSE(config.exists(config));
}

// Keys and values that would change other entries of the file are refused.
TEST_F(ConfigFile, ConfigFileRefusesKeysAndValuesThatBreakTheFile)
{
    const std::string before = "A\n\t1\n";
    // A key starting with # would read back as a comment, and a line break in a key or value would
    // add a line and shift the pairing of the lines after it. Blank keys count as empty.
    const std::pair<const char*, const char*> refused[] = {
        {nullptr, "v"}, {"", "v"}, {"   ", "v"}, {"#A", "v"}, {"K\nX", "v"}, {"K", "v\n\tB"}, {"K", "v\r"},
    };
    for (bool cached : {false, true})
        for (const auto& [key, value] : refused)
        {
            // Restored for every pair, so a wrongly accepted one cannot spoil the cases after it.
            put(before);
            config.init(nullptr, cached);
            EXPECT_FALSE(config.set_value(config, key, value)) << (key ? key : "null");
            EXPECT_EQ(get_last_status_code(), STATUS_CONFIG_INVALID_ID);
            EXPECT_EQ(get(), before);
        }
}

// When the old file cannot step aside, writing it anew would lose every other setting.
TEST_F(ConfigFile, ConfigFileUncachedSetWritesNothingWhenTheOldFileCannotBeMoved)
{
    put("A\n\t1\nB\n\t2\n");
    // A folder that is not empty can be neither replaced by a rename nor removed by a plain
    // delete, so the name the old file would move to stays blocked.
    std::filesystem::create_directories(path + "/settings.tmp/blocker");
    config.init(nullptr, false);
    EXPECT_FALSE(config.set_value(config, "A", "changed"));
    EXPECT_EQ(get_last_status_code(), STATUS_CONFIG_OPEN_FAILED);
    EXPECT_EQ(get(), "A\n\t1\nB\n\t2\n");
}

TEST_F(ConfigFile, ConfigFileCachedSaveKeepsTheOldFileWhenTheNewOneCannotBeWritten)
{
    put("A\n\t1\n");
    // The folder occupies the name the new content is written under, so the write fails before the
    // old file is touched.
    std::filesystem::create_directories(path + "/settings.new/blocker");
    config.init(nullptr, true);
    EXPECT_FALSE(config.set_value(config, "A", "changed"));
    EXPECT_EQ(get(), "A\n\t1\n");
}
} // namespace config_file_test

namespace config_file_round_trip_test
{
using Entries = std::vector<std::pair<std::string, std::string>>;

void collect_entry(const char* key, const char* value, intptr_t user_data)
{
    reinterpret_cast<Entries*>(user_data)->emplace_back(key, value);
}

struct ConfigFileRoundTrip : config_file_test::ConfigFile
{
    // Sorted because the two modes list entries in different orders, which lets one expected list
    // serve both.
    Entries read_entries()
    {
        Entries entries;
        config.for_each_entry(config, collect_entry, reinterpret_cast<intptr_t>(&entries));
        std::sort(entries.begin(), entries.end());
        return entries;
    }
};

// Hostile settings files: what reads from one must read the same after the program
// writes the file back, and no odd line may move the entries after it.
TEST_F(ConfigFileRoundTrip, HostileFilesReadTheSameAfterTheyAreWrittenBack)
{
    // The key and the value are each one character over their limits of 79 and 255.
    const std::string long_key(80, 'k');
    const std::string longer_value(256, 'v');
    struct CASE
    {
        const char* name;
        std::string content;
        Entries expected; // besides the entry the test writes
    };
    // Expected entries are in the form the program holds in memory, where a raw 0x01 or NUL is
    // itself written as an escape, such as 0x01 followed by ",0001". The NUL case passes its
    // length of 14, since the string would otherwise end after "K". A last value without a line
    // end still counts, while a last key without a value is dropped and leaves the entries before
    // it intact.
    const CASE cases[] = {
        {"0x01 as a key", "A\n\t1\n\x01\n\tx\nWINDOW_SIZE\n\t2\nFULL_SCREEN\n\t0\n",
         {{"A", "1"}, {"WINDOW_SIZE", "2"}, {"FULL_SCREEN", "0"}, {"\x01,0001", "x"}}},
        {"0x01 inside a value", "A\n\ta\x01z\nB\n\t2\n", {{"A", "a\x01,0001\x01z"}, {"B", "2"}}},
        {"NUL in a key and a value", std::string("K\0Y\n\tv\0w\nB\n\t2\n", 14),
         {{"K\x01,0000\x01Y", "v\x01,0000\x01w"}, {"B", "2"}}},
        {"indented comment", "path_user_data\n\t/u\n  # a note\npath_backups\n\t/b\n",
         {{"path_user_data", "/u"}, {"path_backups", "/b"}}},
        {"CR LF", "A\r\n\t1\r\nB\r\n\t2\r\n", {{"A", "1"}, {"B", "2"}}},
        {"long key and value", long_key + "\n\t" + longer_value + "\nB\n\t2\n",
         {{long_key.substr(0, 79), longer_value.substr(0, 255)}, {"B", "2"}}},
        {"no final line end", "A\n\t1\nB\n\t2", {{"A", "1"}, {"B", "2"}}},
        {"key without value at the end", "A\n\t1\nB\n\t2\nC\n", {{"A", "1"}, {"B", "2"}}},
    };
    for (const CASE& c : cases)
        for (bool cached : {false, true})
        {
            const std::string label = std::string(c.name) + (cached ? " cached" : " uncached");
            std::filesystem::remove(path + "/settings.unreadable");
            put(c.content);
            config.init(nullptr, cached);
            Entries expected = c.expected;
            std::sort(expected.begin(), expected.end());
            EXPECT_EQ(read_entries(), expected) << label;

            // Any write makes the program put the whole content back on disk, which is the step
            // under test.
            ASSERT_TRUE(config.set_value(config, "WRITTEN", "1")) << label;
            expected.emplace_back("WRITTEN", "1");
            std::sort(expected.begin(), expected.end());
            config.init(nullptr, cached);
            EXPECT_EQ(read_entries(), expected) << label;
            // Reading in the other mode as well shows that the written file does not depend on the
            // mode that wrote it.
            config.init(nullptr, !cached);
            EXPECT_EQ(read_entries(), expected) << label;
        }
}

// A file cut between a key and its value keeps its bytes aside before it is rewritten.
TEST_F(ConfigFileRoundTrip, FileThatDoesNotReadWholeIsKeptAsideOnTheFirstRewrite)
{
    // B has no value line, so the file does not read whole.
    const std::string cut = "A\n\t1\nB\n";
    for (bool cached : {false, true})
    {
        std::filesystem::remove(path + "/settings.unreadable");
        put(cut);
        config.init(nullptr, cached);
        ASSERT_TRUE(config.set_value(config, "A", "2"));
        // The copy must hold the bytes from before the write, including the dangling B.
        EXPECT_EQ(get("settings.unreadable"), cut) << cached;
        EXPECT_EQ(value_of("A"), "2") << cached;
        // A file that reads whole is rewritten in place, with no copy.
        std::filesystem::remove(path + "/settings.unreadable");
        // The previous write left a complete file, so this one has nothing to preserve.
        ASSERT_TRUE(config.set_value(config, "A", "3"));
        EXPECT_FALSE(std::filesystem::exists(path + "/settings.unreadable")) << cached;
    }
}

// An indented key is the key without its blanks, in both directions.
TEST_F(ConfigFileRoundTrip, IndentedKeysAndCommentsMeanTheSameWrittenAndRead)
{
    for (bool cached : {false, true})
    {
        put("  # note\nA\n\t1\n");
        config.init(nullptr, cached);
        // With its leading blanks removed this key starts with #, so it is refused like an
        // unindented one.
        EXPECT_FALSE(config.set_value(config, "  # note", "x")) << cached;
        ASSERT_TRUE(config.set_value(config, "  B", "2")) << cached;
        config.init(nullptr, cached);
        EXPECT_EQ(read_entries(), (Entries{{"A", "1"}, {"B", "2"}})) << cached;
    }
}
} // namespace config_file_round_trip_test
