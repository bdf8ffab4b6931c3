// Damaged saves: every file of a saved game mutated at random (bit flips, extreme
// numbers, cuts, repeats) must load or fail within a second, never crash, and a failure
// must come with an error box in the program's form. The inputs that once went wrong
// are kept in fuzz_corpus/ as "<file of the game>--<what>" and replayed here.
//
// KWEL_FUZZ_RUNS sets the mutations per file (default a few), KWEL_FUZZ_FILE limits the
// run to one file of the game; with KWEL_FUZZ_OUT set to
// a folder, each input is written there before it is opened (a crash leaves it behind
// as "current.<file>") and the ones that failed without an error box or took too long
// are kept.
#include <gtest/gtest.h>

#include <chrono>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <random>

#include "model/database/database.h"
#include "tests/common/test_support.h"
#include "tests/model/fixtures/database_game_fixture.h"

namespace database_fuzz_test
{
using database_game_fixture::Bytes;
using database_game_fixture::read_bytes;
using database_game_fixture::write_bytes;

constexpr int64_t time_limit_milliseconds = 1000;

Bytes mutate(const Bytes& original, std::mt19937& random)
{
    Bytes bytes = original;
    auto pick = [&random](size_t n) { return n == 0 ? 0 : std::uniform_int_distribution<size_t>(0, n - 1)(random); };
    constexpr int32_t extremes[] = {0, -1, 1, INT32_MAX, INT32_MIN, 0x7FFF, 0xFFFF, 0x8000, 1 << 24, 1 << 30, 99};
    const size_t operations = 1 + pick(3);
    for (size_t k = 0; k < operations && !bytes.empty(); ++k)
    {
        switch (pick(6))
        {
        case 0: bytes[pick(bytes.size())] ^= static_cast<uint8_t>(1u << pick(8)); break;
        case 1:
        {
            constexpr uint8_t values[] = {0x00, 0xFF, 0x7F, 0x80};
            bytes[pick(bytes.size())] = values[pick(4)];
            break;
        }
        case 2:
            if (bytes.size() >= 4)
            {
                const int32_t value = extremes[pick(std::size(extremes))];
                std::memcpy(bytes.data() + pick(bytes.size() - 3), &value, 4);
            }
            break;
        case 3: bytes.resize(pick(bytes.size())); break;
        case 4:
        {
            const size_t at = pick(bytes.size());
            const size_t length = std::min<size_t>(1 + pick(64), bytes.size() - at);
            Bytes chunk(bytes.begin() + static_cast<ptrdiff_t>(at), bytes.begin() + static_cast<ptrdiff_t>(at + length));
            bytes.insert(bytes.begin() + static_cast<ptrdiff_t>(pick(bytes.size())), chunk.begin(), chunk.end());
            break;
        }
        default:
        {
            const size_t at = pick(bytes.size());
            for (size_t i = 0; i < 1 + pick(16); ++i)
                bytes.insert(bytes.begin() + static_cast<ptrdiff_t>(at), static_cast<uint8_t>(random()));
            break;
        }
        }
    }
    return bytes;
}

class DatabaseFuzzTest : public database_game_fixture::DatabaseGameTest
{
  protected:
    std::string other_game = saved_games + "/other.lg";
    std::map<std::string, Bytes> settled;

    void SetUp() override
    {
        DatabaseGameTest::SetUp();
        add_trades_and_messages(*database);
        ASSERT_TRUE(database->save_database(false));
        ASSERT_TRUE(reopen());
        ASSERT_TRUE(database->save_database(false));
        settled = read_game_files();
    }

    struct OUTCOME
    {
        bool opened = false;
        bool error_in_form = false;
        int64_t milliseconds = 0;
    };

    // Opens the saved game with one file replaced, beside the open game. The copy is
    // made anew only after an open that may have changed it (one that succeeded).
    bool copy_is_pristine = false;
    OUTCOME open_with(const std::string& name, const Bytes& bytes)
    {
        if (!copy_is_pristine)
        {
            std::filesystem::remove_all(other_game);
            std::filesystem::copy(game_path(), other_game, std::filesystem::copy_options::recursive);
        }
        write_bytes(other_game + "/" + name, bytes);
        hooks.errors.clear();
        OUTCOME outcome;
        const auto started = std::chrono::steady_clock::now();
        {
            DATABASE other("other.lg");
            outcome.opened = other.open_database();
            other.game_loaded = 0;
        }
        outcome.milliseconds = std::chrono::duration_cast<std::chrono::milliseconds>(
                                   std::chrono::steady_clock::now() - started)
                                   .count();
        copy_is_pristine = !outcome.opened && settled.count(name) == 1;
        if (copy_is_pristine)
            write_bytes(other_game + "/" + name, settled.at(name));
        outcome.error_in_form = !hooks.errors.empty();
        for (const std::string& error : hooks.errors)
            if (error.find("::") == std::string::npos || error.find(" - ") == std::string::npos)
                outcome.error_in_form = false;
        return outcome;
    }

    void expect_sound(const OUTCOME& outcome, const std::string& what)
    {
        EXPECT_LT(outcome.milliseconds, time_limit_milliseconds) << what;
        EXPECT_TRUE(outcome.opened || outcome.error_in_form) << what;
    }
};

TEST_F(DatabaseFuzzTest, MutatedFilesLoadOrFailWithAnError)
{
    const char* runs_text = std::getenv("KWEL_FUZZ_RUNS");
    const int32_t runs = runs_text != nullptr ? std::atoi(runs_text) : 6;
    const char* out = std::getenv("KWEL_FUZZ_OUT");
    std::mt19937 random(runs_text != nullptr ? static_cast<uint32_t>(std::random_device()()) : 33u);
    const char* only = std::getenv("KWEL_FUZZ_FILE");
    for (const auto& [name, original] : settled)
        for (int32_t run = 0; run < runs && (only == nullptr || name == only); ++run)
        {
            const Bytes bytes = mutate(original, random);
            if (out != nullptr)
                write_bytes(std::string(out) + "/current." + name, bytes);
            const OUTCOME outcome = open_with(name, bytes);
            expect_sound(outcome, name + " run " + std::to_string(run));
            if (out != nullptr && (outcome.milliseconds >= time_limit_milliseconds ||
                                   (!outcome.opened && !outcome.error_in_form)))
                write_bytes(std::string(out) + "/" + name + "--found" + std::to_string(run), bytes);
        }
    EXPECT_TRUE(database->save_database(false));
}

TEST_F(DatabaseFuzzTest, CorpusInputsLoadOrFailWithAnError)
{
    const std::string corpus = kwel_test::source_folder() + "/tests/model/database/fuzz_corpus";
    int32_t replayed = 0;
    for (const auto& entry : std::filesystem::directory_iterator(corpus))
    {
        const std::string file = entry.path().filename().string();
        const size_t cut = file.find("--");
        if (cut == std::string::npos)
            continue;
        const OUTCOME outcome = open_with(file.substr(0, cut), read_bytes(entry.path().string()));
        expect_sound(outcome, file);
        ++replayed;
    }
    EXPECT_GT(replayed, 0);
}
} // namespace database_fuzz_test
