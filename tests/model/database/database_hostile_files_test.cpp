// Damaged and hostile files in a saved game: a reader bounds every id and count it reads
// before anything is sized from it, and the open refuses such a file quickly, leaving
// the open game as it was.
#include <gtest/gtest.h>

#include <sys/resource.h>

#include <chrono>
#include <cstring>
#include <filesystem>

#include "model/database/database.h"
#include "tests/model/fixtures/database_game_fixture.h"

namespace database_hostile_files_test
{
using database_game_fixture::Bytes;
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
} // namespace database_hostile_files_test
