// Damaged saves: every file of a saved game mutated at random (bit flips, extreme
// numbers, cuts, repeats; the message texts also long runs of "<", line breaks and the
// like) must load or fail within a second, never crash, and a failure must come with an
// error box in the program's form. A game that loads has every message shown as HTML
// within that second too. The inputs that once went wrong are kept in fuzz_corpus/ as
// "<file of the game>--<what>" (a message text as "messageN.txt--<what>") and replayed
// here. The era files and schedule files have fuzzers of their own beside their readers
// (tests/data_io/history/, tests/season/engine/) with the same mutations.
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
#include "model/mail/mail_message.h"
#include "tests/common/fuzz_mutator.h"
#include "tests/common/test_support.h"
#include "tests/model/fixtures/database_game_fixture.h"

namespace database_fuzz_test
{
using database_game_fixture::Bytes;
using database_game_fixture::read_bytes;
using database_game_fixture::write_bytes;

constexpr int64_t time_limit_milliseconds = 1000;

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
        for (const char* text : {"messages/message1.txt", "messages/message3.txt"})
        {
            ASSERT_TRUE(database_game_fixture::file_exists(game_path(text))) << text;
            settled[text] = read_bytes(game_path(text));
        }
    }

    static bool is_message_text(const std::string& name) { return name.rfind("messages/", 0) == 0; }

    struct OUTCOME
    {
        bool opened = false;
        bool error_in_form = false;
        int64_t milliseconds = 0;
        int64_t html_bytes = 0;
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
            // The readers are fuzzed, as a save of an earlier version (without the
            // checksum list that would refuse every changed file) meets them.
            std::filesystem::remove(other_game + "/" + DATABASE_SUMS_LIST_NAME);
        }
        write_bytes(other_game + "/" + name, bytes);
        hooks.errors.clear();
        OUTCOME outcome;
        const auto started = std::chrono::steady_clock::now();
        {
            DATABASE other("other.lg");
            outcome.opened = other.open_database();
            // What the inbox will show of every message.
            for (int32_t i = 0; outcome.opened && i < other.messages.count; ++i)
                if (const auto* message = static_cast<const MAIL_MESSAGE*>(other.messages.items[i]))
                    outcome.html_bytes += message->get_subject_html().length() + message->get_body_html().length();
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
    const int32_t runs = kwel_fuzz::fuzz_runs(6);
    const char* out = std::getenv("KWEL_FUZZ_OUT");
    std::mt19937 random(kwel_fuzz::fuzz_seed(33u));
    // The texts draw from a generator of their own, so the data files keep their inputs.
    std::mt19937 text_random(kwel_fuzz::fuzz_seed(34u));
    const char* only = std::getenv("KWEL_FUZZ_FILE");
    for (const auto& [name, original] : settled)
        for (int32_t run = 0; run < runs && (only == nullptr || name == only); ++run)
        {
            const bool text = is_message_text(name);
            const Bytes bytes = kwel_fuzz::mutate(original, text ? text_random : random, text);
            const std::string saved_name = text ? name.substr(name.find('/') + 1) : name;
            if (out != nullptr)
                write_bytes(std::string(out) + "/current." + saved_name, bytes);
            const OUTCOME outcome = open_with(name, bytes);
            expect_sound(outcome, name + " run " + std::to_string(run));
            if (out != nullptr && (outcome.milliseconds >= time_limit_milliseconds ||
                                   (!outcome.opened && !outcome.error_in_form)))
                write_bytes(std::string(out) + "/" + saved_name + "--found" + std::to_string(run), bytes);
        }
    EXPECT_TRUE(database->save_database(false));
}

TEST_F(DatabaseFuzzTest, CorpusInputsLoadOrFailWithAnError)
{
    const std::string corpus = kwel_test::source_folder() + "/tests/model/database/fuzz_corpus";
    int32_t replayed = 0;
    for (const auto& [file, path] : kwel_fuzz::list_corpus(corpus))
    {
        const bool text = file.rfind("message", 0) == 0 && file.size() > 4 &&
                          file.compare(file.size() - 4, 4, ".txt") == 0;
        const OUTCOME outcome = open_with(text ? "messages/" + file : file, read_bytes(path));
        expect_sound(outcome, path);
        if (text)
        {
            EXPECT_TRUE(outcome.opened) << path << ": a message text never stops a game from opening";
        }
        ++replayed;
    }
    EXPECT_GT(replayed, 0);
}
} // namespace database_fuzz_test
