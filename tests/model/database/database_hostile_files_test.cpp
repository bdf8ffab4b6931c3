// Damaged and hostile files in a saved game: a reader bounds every id and count it reads
// before anything is sized from it, a file the last save wrote and that has gone is
// refused by name, and the open refuses such a file quickly, leaving the open game as
// it was.
#include <gtest/gtest.h>

#include <sys/resource.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <sstream>
#include <algorithm>

#include "model/database/database.h"
#include "model/database/database_save_set.h"
#include "tests/model/fixtures/database_game_fixture.h"

namespace database_hostile_files_test
{
using database_game_fixture::Bytes;
using database_game_fixture::read_bytes;
using database_game_fixture::without_save_time;
using database_game_fixture::write_bytes;

// Raw offsets in a headed file: the record count, and the first field of the first
// record (the marker byte and the header lie before it).
constexpr size_t header_count_offset = 115;
constexpr size_t first_record_offset = 173;

void put_long(Bytes& bytes, size_t offset, int32_t value)
{
    std::memcpy(bytes.data() + offset, &value, sizeof(value));
}

int64_t peak_kilobytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

class DatabaseHostileFilesTest : public database_game_fixture::DatabaseGameTest
{
  protected:
    std::string other_game = saved_games + "/other.lg";

    void make_other_game(const std::string& name, const Bytes& bytes)
    {
        std::filesystem::remove_all(other_game);
        std::filesystem::copy(game_path(), other_game, std::filesystem::copy_options::recursive);
        // As an earlier version saved it: the readers meet the damage themselves.
        std::filesystem::remove(other_game + "/" + DATABASE_SUMS_LIST_NAME);
        write_bytes(other_game + "/" + name, bytes);
    }

    bool open_other_game()
    {
        DATABASE other("other.lg");
        const bool ok = other.open_database();
        other.game_loaded = 0;
        return ok;
    }
};

TEST_F(DatabaseHostileFilesTest, HostileIdsAndCountsAreRefusedQuicklyInEveryRecordFile)
{
    ASSERT_TRUE(database->save_database(false));
    const std::map<std::string, Bytes> saved = read_game_files();
    struct CASE
    {
        size_t offset;
        int32_t value;
        bool always_refused; // ids elsewhere than players may be harmless
    };
    const CASE cases[] = {
        {first_record_offset, 0x40000000, false},
        {first_record_offset, 0x7fffffff, false},
        {first_record_offset, -1, false},
        {header_count_offset, 0x7fffffff, true},
    };
    for (const auto& [name, bytes] : saved)
    {
        if (name == "world.dat" || name == "injuries.dat" || bytes.size() <= first_record_offset + 4)
            continue;
        for (const CASE& c : cases)
        {
            Bytes damaged = bytes;
            put_long(damaged, c.offset, c.value);
            make_other_game(name, damaged);
            const int64_t peak_before = peak_kilobytes();
            const auto start = std::chrono::steady_clock::now();
            const bool opened = open_other_game();
            const auto took = std::chrono::steady_clock::now() - start;
            EXPECT_LT(took, std::chrono::seconds(1)) << name << " " << c.value;
            EXPECT_LT(peak_kilobytes() - peak_before, 300 * 1024) << name << " " << c.value;
            if (c.always_refused || name == "players.dat" || name == "retired.dat")
            {
                EXPECT_FALSE(opened) << name << " " << c.value;
            }
        }
    }
    // The open game is the one saved.
    ASSERT_TRUE(database->save_database(false));
    for (const auto& [name, bytes] : read_game_files())
        EXPECT_TRUE(without_save_time(bytes, name) == without_save_time(saved.at(name), name)) << name;
}

// Every file of the game as the save left it, by its name in the checksum list.
std::map<std::string, Bytes> read_listed_files(const std::string& game)
{
    std::map<std::string, Bytes> files;
    const Bytes text = read_bytes(game + "/" + DATABASE_SUMS_LIST_NAME);
    std::istringstream list(std::string(text.begin(), text.end()));
    std::string line;
    int32_t number = 0;
    while (std::getline(list, line))
    {
        // "<size> <checksum> <name>" between the two head lines and the "end" line.
        if (++number <= 2 || line.rfind("end ", 0) == 0)
            continue;
        const std::string name = line.substr(line.find(' ', line.find(' ') + 1) + 1);
        files[name] = read_bytes(game + "/" + name);
    }
    return files;
}

// Damage on disk after the save: every file the save wrote, with bytes flipped at its
// start, middle and end or cut to half, is refused by the open with the file named,
// and the open game stays as it was.
TEST_F(DatabaseHostileFilesTest, DamageInsideAnySavedFileIsNoticedByTheOpen)
{
    add_trades_and_messages(*database);
    ASSERT_TRUE(database->save_database(false));
    const std::map<std::string, Bytes> listed = read_listed_files(game_path());
    for (const char* name : {"players.dat", "retired.dat", "world.dat", "injuries.dat", "nations2.dat"})
        EXPECT_EQ(listed.count(name), 1u) << name;
    EXPECT_GE(listed.size(), 19u);
    EXPECT_TRUE(std::any_of(listed.begin(), listed.end(),
                            [](const auto& file) { return file.first.rfind("messages/", 0) == 0; }));
    const std::map<std::string, Bytes> saved = read_game_files();
    const int32_t players = database->players.count;

    auto expect_refused = [&](const std::string& name, const Bytes& damaged, const std::string& how) {
        std::filesystem::remove_all(other_game);
        std::filesystem::copy(game_path(), other_game, std::filesystem::copy_options::recursive);
        write_bytes(other_game + "/" + name, damaged);
        hooks.errors.clear();
        EXPECT_FALSE(open_other_game()) << name << " " << how;
        ASSERT_EQ(hooks.errors.size(), 1u) << name << " " << how;
        EXPECT_EQ(hooks.errors[0], "DATABASE::open_database - " + name +
                                       " is damaged: it no longer holds what the last save wrote")
            << how;
    };
    for (const auto& [name, bytes] : listed)
    {
        if (bytes.empty())
            continue;
        for (size_t at : {size_t{0}, bytes.size() / 2, bytes.size() - 1})
        {
            Bytes damaged = bytes;
            // Three bytes flipped (fewer where the file is shorter).
            for (size_t i = at; i < std::min(bytes.size(), at + 3); ++i)
                damaged[i] = static_cast<uint8_t>(damaged[i] ^ 0x5A);
            expect_refused(name, damaged, "flipped at " + std::to_string(at));
        }
        expect_refused(name, Bytes(bytes.begin(), bytes.begin() + static_cast<ptrdiff_t>(bytes.size() / 2)),
                       "cut to half");
    }
    // The list itself damaged: refused by its own checksum, naming it.
    std::filesystem::remove_all(other_game);
    std::filesystem::copy(game_path(), other_game, std::filesystem::copy_options::recursive);
    Bytes list = read_bytes(other_game + "/" + DATABASE_SUMS_LIST_NAME);
    ASSERT_GT(list.size(), 40u);
    list[30] = static_cast<uint8_t>(list[30] ^ 1);
    write_bytes(other_game + "/" + DATABASE_SUMS_LIST_NAME, list);
    hooks.errors.clear();
    EXPECT_FALSE(open_other_game());
    ASSERT_EQ(hooks.errors.size(), 1u);
    EXPECT_EQ(hooks.errors[0], "DATABASE::open_database - the checksum list save.sums of the game is damaged");

    EXPECT_EQ(database->players.count, players);
    ASSERT_TRUE(database->save_database(false));
    for (const auto& [name, bytes] : read_game_files())
        EXPECT_TRUE(without_save_time(bytes, name) == without_save_time(saved.at(name), name)) << name;
}

// A save of an earlier version has no checksum list: it opens as before, and its next
// save lists every file, those it keeps as they are (retired.dat) too.
TEST_F(DatabaseHostileFilesTest, SaveWithoutChecksumsOpensAndGetsThemOnItsNextSave)
{
    add_trades_and_messages(*database);
    ASSERT_TRUE(database->save_database(false));
    forget_checksums();
    ASSERT_TRUE(reopen());
    ASSERT_TRUE(database->save_database(false));
    const std::map<std::string, Bytes> listed = read_listed_files(game_path());
    for (const std::string& name : database_game_fixture::game_file_names())
        if (std::filesystem::exists(game_path(name)))
        {
            EXPECT_EQ(listed.count(name), 1u) << name;
        }
    // The message texts this save left as they were are named too.
    int32_t texts = 0;
    for (const auto& entry : std::filesystem::directory_iterator(game_path("messages")))
    {
        EXPECT_EQ(listed.count("messages/" + entry.path().filename().string()), 1u) << entry.path();
        ++texts;
    }
    EXPECT_GT(texts, 0);
    ASSERT_TRUE(reopen());
    // What the list names is checked: retired.dat, left as it was by the save, too.
    Bytes retired = read_bytes(game_path("retired.dat"));
    ASSERT_GT(retired.size(), 200u);
    retired[200] = static_cast<uint8_t>(retired[200] ^ 1);
    write_bytes(game_path("retired.dat"), retired);
    hooks.errors.clear();
    EXPECT_FALSE(reopen());
    ASSERT_FALSE(hooks.errors.empty());
    EXPECT_EQ(hooks.errors.back(),
              "DATABASE::open_database - retired.dat is damaged: it no longer holds what the last save wrote");
}
// A file the last save listed that has gone from the folder: the open refuses it by
// name (a loader would take it as empty and the next save would make the loss final),
// and the open game stays as it was. Without the list (an earlier version's save) a
// missing file still reads as empty, as those saves have always opened.
TEST_F(DatabaseHostileFilesTest, AListedFileThatHasGoneIsRefusedNamingIt)
{
    add_trades_and_messages(*database);
    ASSERT_TRUE(database->save_database(false));
    const std::map<std::string, Bytes> listed = read_listed_files(game_path());
    ASSERT_GE(listed.size(), 19u);
    const std::map<std::string, Bytes> saved = read_game_files();
    const int32_t players = database->players.count;
    std::vector<std::string> gone;
    for (const auto& [name, bytes] : listed)
        gone.push_back(name);
    // The whole messages folder gone names its first text.
    gone.push_back("messages");
    for (const std::string& name : gone)
    {
        std::filesystem::remove_all(other_game);
        std::filesystem::copy(game_path(), other_game, std::filesystem::copy_options::recursive);
        std::filesystem::remove_all(other_game + "/" + name);
        hooks.errors.clear();
        EXPECT_FALSE(open_other_game()) << name;
        ASSERT_EQ(hooks.errors.size(), 1u) << name;
        const std::string named = name == "messages" ? listed.upper_bound("messages/")->first : name;
        EXPECT_EQ(hooks.errors[0], "DATABASE::open_database - " + named +
                                       " is missing: the last save wrote it and the game cannot open without it")
            << name;
        // Nothing is written back in place of the file.
        EXPECT_FALSE(std::filesystem::exists(other_game + "/" + named)) << name;
    }
    // The same folder saved by an earlier version (no list) opens without retired.dat.
    std::filesystem::remove_all(other_game);
    std::filesystem::copy(game_path(), other_game, std::filesystem::copy_options::recursive);
    std::filesystem::remove(other_game + "/" + DATABASE_SUMS_LIST_NAME);
    std::filesystem::remove(other_game + "/trades.dat");
    EXPECT_TRUE(open_other_game());

    EXPECT_EQ(database->players.count, players);
    ASSERT_TRUE(database->save_database(false));
    for (const auto& [name, bytes] : read_game_files())
        EXPECT_TRUE(without_save_time(bytes, name) == without_save_time(saved.at(name), name)) << name;
}

// A save of an earlier version (no checksum list) whose player ids run far past its
// records: every gap would become a blank player. An id beyond what its record count
// allows is refused at once, naming the id, in players.dat and in retired.dat alike,
// quickly and without the memory the blanks would take; a small gap (an empty slot an
// earlier version left out) still opens.
TEST_F(DatabaseHostileFilesTest, FarPlayerIdsOfAnOlderSaveAreRefusedQuickly)
{
    ASSERT_TRUE(database->save_database(false));
    const std::map<std::string, Bytes> saved = read_game_files();
    const int32_t records = database->players.count;
    struct CASE
    {
        const char* file;
        int32_t id;
        bool opens;
    };
    const CASE cases[] = {
        {"players.dat", 1000000, false},
        {"players.dat", 200000, false},
        {"players.dat", records * 2 + 1001, false},
        {"retired.dat", 1000000, false},
        {"retired.dat", 200000, false},
        {"players.dat", records + 10, true},
    };
    for (const CASE& c : cases)
    {
        ASSERT_EQ(saved.count(c.file), 1u) << c.file;
        Bytes damaged = saved.at(c.file);
        ASSERT_GT(damaged.size(), first_record_offset + 4) << c.file;
        put_long(damaged, first_record_offset, c.id);
        make_other_game(c.file, damaged);
        hooks.errors.clear();
        const int64_t peak_before = peak_kilobytes();
        const auto start = std::chrono::steady_clock::now();
        const bool opened = open_other_game();
        const auto took = std::chrono::steady_clock::now() - start;
        EXPECT_EQ(opened, c.opens) << c.file << " " << c.id;
        EXPECT_LT(took, std::chrono::seconds(1)) << c.file << " " << c.id;
        EXPECT_LT(peak_kilobytes() - peak_before, 300 * 1024) << c.file << " " << c.id;
        if (!c.opens)
        {
            ASSERT_FALSE(hooks.errors.empty()) << c.file << " " << c.id;
            EXPECT_EQ(hooks.errors[0].rfind("DATABASE::load_players - the player id " + std::to_string(c.id) +
                                                " is outside 1 to ",
                                            0),
                      0u)
                << hooks.errors[0];
        }
    }
    ASSERT_TRUE(database->save_database(false));
    for (const auto& [name, bytes] : read_game_files())
        EXPECT_TRUE(without_save_time(bytes, name) == without_save_time(saved.at(name), name)) << name;
}

// A save that fails before its commit record (a temporary that does not sync, no room
// or an error for the record, a record that does not sync) reports the failure, keeps
// the previous save whole and leaves none of its temporaries, the checksum list's
// included, in the game folder.
namespace
{
DATABASE_COMMIT_FAULT failing_point = DATABASE_COMMIT_FAULT::sync_temporaries;
bool fail_at_point(DATABASE_COMMIT_FAULT point)
{
    return point == failing_point;
}
} // namespace

TEST_F(DatabaseHostileFilesTest, ASaveFailingBeforeItsRecordLeavesNoTemporary)
{
    add_trades_and_messages(*database);
    ASSERT_TRUE(database->save_database(false));
    const std::map<std::string, Bytes> saved = read_game_files();
    const Bytes sums = read_bytes(game_path(DATABASE_SUMS_LIST_NAME));
    for (DATABASE_COMMIT_FAULT point : {DATABASE_COMMIT_FAULT::sync_temporaries, DATABASE_COMMIT_FAULT::write_record,
                                        DATABASE_COMMIT_FAULT::sync_record})
    {
        failing_point = point;
        const DATABASE_COMMIT_FAULT_HOOK before = install_database_commit_fault_hook(fail_at_point);
        // Something changed, so that the failed save would have written other bytes.
        database->world->date.set_year(static_cast<int16_t>(database->world->date.get_year() + 1));
        hooks.errors.clear();
        EXPECT_FALSE(database->save_database(false)) << static_cast<int>(point);
        install_database_commit_fault_hook(before);
        EXPECT_FALSE(hooks.errors.empty()) << static_cast<int>(point);
        database->world->date.set_year(static_cast<int16_t>(database->world->date.get_year() - 1));
        for (const auto& entry : std::filesystem::recursive_directory_iterator(game_path()))
        {
            const std::string name = entry.path().filename().string();
            EXPECT_TRUE(name.find(".saving") == std::string::npos && name != DATABASE_COMMIT_RECORD_NAME)
                << static_cast<int>(point) << ": " << entry.path() << " left behind";
        }
        for (const auto& [name, bytes] : read_game_files())
            EXPECT_TRUE(bytes == saved.at(name)) << static_cast<int>(point) << " " << name;
        EXPECT_TRUE(read_bytes(game_path(DATABASE_SUMS_LIST_NAME)) == sums) << static_cast<int>(point);
    }
    // The previous save opens as it was.
    ASSERT_TRUE(reopen());
}
} // namespace database_hostile_files_test
