// A save killed at any instant: the game then opens as exactly the previous save or
// exactly the new one, and no temporary of the killed save is left behind.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <random>
#include <stdlib.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include "model/database/database.h"
#include "model/database/database_save_set.h"
#include "platform/folder.h"
#include "tests/model/fixtures/database_game_fixture.h"

namespace database_save_commit_test
{
using database_game_fixture::Bytes;
using database_game_fixture::read_bytes;
using database_game_fixture::without_save_time;
using database_game_fixture::write_bytes;
using FILES = std::map<std::string, Bytes>;

int32_t stop_after_rename = 0;
int32_t renames_seen = 0;

void kill_after_rename(int32_t renamed)
{
    renames_seen = renamed;
    if (renamed == stop_after_rename)
        std::raise(SIGKILL);
}

class DatabaseSaveCommitTest : public database_game_fixture::DatabaseGameTest
{
  protected:
    std::string memory_folder;

    void SetUp() override
    {
        // Dozens of saves and opens: in memory when the system offers it, so the test
        // does not wait for the disk.
        char pattern[] = "/dev/shm/kwel_commit_XXXXXX";
        if (FOLDER::is_folder("/dev/shm") && mkdtemp(pattern) != nullptr)
        {
            memory_folder = pattern;
            saved_games = memory_folder;
        }
        DatabaseGameTest::SetUp();
    }

    void TearDown() override
    {
        install_database_commit_rename_hook(nullptr);
        DatabaseGameTest::TearDown();
        if (!memory_folder.empty())
            std::filesystem::remove_all(memory_folder);
    }

    // Every file of a game folder and of its messages folder, by relative name.
    FILES read_folder(const std::string& game = "league.lg") const
    {
        FILES files;
        for (const char* sub : {"", "messages"})
        {
            const std::string folder = saved_games + "/" + game + (*sub ? std::string("/") + sub : "");
            for (const auto& entry : std::filesystem::directory_iterator(folder))
                if (entry.is_regular_file())
                {
                    const std::string name = (*sub ? std::string(sub) + "/" : "") + entry.path().filename().string();
                    files[name] = read_bytes(entry.path().string());
                }
        }
        return files;
    }

    // Makes the game folder hold exactly these files (a copy of league.lg when missing).
    void restore_folder(const FILES& files, const std::string& game = "league.lg") const
    {
        const std::string path = saved_games + "/" + game;
        if (!std::filesystem::exists(path))
            std::filesystem::copy(game_path(), path, std::filesystem::copy_options::recursive);
        const FILES now = read_folder(game);
        for (const auto& [name, bytes] : now)
            if (files.count(name) == 0)
                std::filesystem::remove(path + "/" + name);
        for (const auto& [name, bytes] : files)
        {
            auto it = now.find(name);
            if (it == now.end() || it->second != bytes)
                write_bytes(path + "/" + name, bytes);
        }
    }

    static bool same_save(const FILES& a, const FILES& b)
    {
        if (a.size() != b.size())
            return false;
        for (const auto& [name, bytes] : a)
        {
            auto it = b.find(name);
            if (it == b.end() || without_save_time(bytes, name) != without_save_time(it->second, name))
                return false;
        }
        return true;
    }

    // Children run side by side: each saves into (or opens) a copy of the game of its
    // own. kill_at: microseconds after the start at which a child is killed (-1 never).
    template <typename FN>
    static std::vector<int> run_children(int32_t count, FN fn, const std::vector<int64_t>& kill_at = {})
    {
        std::vector<pid_t> children;
        const auto started = std::chrono::steady_clock::now();
        for (int32_t i = 0; i < count; ++i)
        {
            const pid_t child = fork();
            if (child == 0)
                _exit(fn(i));
            children.push_back(child);
        }
        std::vector<int32_t> order(static_cast<size_t>(count));
        for (int32_t i = 0; i < count; ++i)
            order[static_cast<size_t>(i)] = i;
        if (!kill_at.empty())
            std::sort(order.begin(), order.end(), [&kill_at](int32_t a, int32_t b) {
                return kill_at.at(static_cast<size_t>(a)) < kill_at.at(static_cast<size_t>(b));
            });
        for (int32_t i : kill_at.empty() ? std::vector<int32_t>() : order)
            if (kill_at[static_cast<size_t>(i)] >= 0)
            {
                std::this_thread::sleep_until(started + std::chrono::microseconds(kill_at[static_cast<size_t>(i)]));
                kill(children[static_cast<size_t>(i)], SIGKILL);
            }
        std::vector<int> results;
        for (pid_t child : children)
        {
            int status = 0;
            waitpid(child, &status, 0);
            results.push_back(WIFEXITED(status) ? WEXITSTATUS(status) : -1);
        }
        return results;
    }

    static std::string copy_name(int32_t i) { return "copy" + std::to_string(i) + ".lg"; }

    // Saves the game in memory into copy i (stopped after stop_after[i] renames when
    // that is above 0); answers the renames of a whole save.
    std::vector<int> save_in_children(const std::vector<int32_t>& stop_after, const std::vector<int64_t>& kill_at = {})
    {
        return run_children(
            static_cast<int32_t>(stop_after.size()),
            [this, &stop_after](int32_t i) {
                database->game_folder->set_from_absolute_path((saved_games + "/" + copy_name(i)).c_str());
                stop_after_rename = stop_after[static_cast<size_t>(i)];
                install_database_commit_rename_hook(kill_after_rename);
                return database->save_database(false) ? renames_seen : 255;
            },
            kill_at);
    }

    // Opens each copy (in children, so the game in memory stays as it is) and checks
    // that what lies there is one of the two saves, whole, with nothing left over.
    void expect_previous_or_new(int32_t copies, const FILES& previous, const FILES& next,
                                const std::vector<std::string>& when)
    {
        const std::vector<int> opened = run_children(copies, [](int32_t i) {
            db = new DATABASE(copy_name(i).c_str());
            return db->open_database() ? 0 : 1;
        });
        for (int32_t i = 0; i < copies; ++i)
        {
            const std::string& what = when[static_cast<size_t>(i)];
            EXPECT_EQ(opened[static_cast<size_t>(i)], 0) << what;
            const FILES now = read_folder(copy_name(i));
            EXPECT_TRUE(same_save(now, previous) || same_save(now, next)) << what;
            for (const auto& [name, bytes] : now)
                EXPECT_TRUE(name.find(".saving") == std::string::npos && name != DATABASE_COMMIT_RECORD_NAME)
                    << what << ": " << name << " left behind";
        }
    }

    // 2,000 more players, one in three retired with a season of records, and a message
    // whose text file goes with the save.
    void grow_game(int32_t players)
    {
        for (int32_t i = 0; i < players; ++i)
            make_player(*database, "Sam", "Many", i % 3 == 0);
        database->rebuild_active_players();
        add_trades_and_messages(*database);
        static_cast<MAIL_MESSAGE*>(database->messages.items[0])->text_changed = 1;
    }

    // What one day changes in every file kind.
    void change_game()
    {
        for (int32_t i = 0; i < database->players.count; i += 7)
            static_cast<PLAYER*>(database->players.items[i])->local_pop = 9;
        database->get_team(1)->name = "Alpha Changed";
        database->get_park(1)->name = "Changed Field";
        database->world->date.set_date_and_time(16, 6, 2010, 12, 0, 0);
        MAIL_MESSAGE* message = static_cast<MAIL_MESSAGE*>(database->messages.items[2]);
        message->subject = "League News, Later";
        message->text_changed = 1;
        static_cast<MAIL_MESSAGE*>(database->messages.items[0])->text_changed = 1;
    }
};

TEST_F(DatabaseSaveCommitTest, KilledSaveOpensAsThePreviousOrTheNewSave)
{
    grow_game(2000);
    ASSERT_TRUE(database->save_database(false));
    const FILES previous = read_folder();
    change_game();

    restore_folder(previous, copy_name(0));
    const auto started = std::chrono::steady_clock::now();
    const int renames = save_in_children({0}).at(0);
    const int64_t save_microseconds =
        std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - started).count();
    ASSERT_GT(renames, 10);
    ASSERT_LT(renames, 255);
    const FILES next = read_folder(copy_name(0));
    ASSERT_FALSE(same_save(previous, next));
    EXPECT_EQ(next.count("messages/message3.txt"), 1u);

    // After each rename of the commit, and at twenty instants of the whole save.
    std::vector<int32_t> stop_after;
    std::vector<int64_t> kill_at;
    std::vector<std::string> when;
    for (int32_t k = 1; k <= renames; ++k)
    {
        stop_after.push_back(k);
        kill_at.push_back(-1);
        when.push_back("after rename " + std::to_string(k));
    }
    std::mt19937 random(20261217);
    std::uniform_int_distribution<int64_t> instant(0, save_microseconds);
    for (int32_t i = 0; i < 20; ++i)
    {
        stop_after.push_back(0);
        kill_at.push_back(instant(random));
        when.push_back("killed at " + std::to_string(kill_at.back()) + " us");
    }
    constexpr size_t batch = 4;
    for (size_t first = 0; first < stop_after.size(); first += batch)
    {
        const size_t last = std::min(stop_after.size(), first + batch);
        const std::vector<int32_t> stops(stop_after.begin() + static_cast<ptrdiff_t>(first),
                                         stop_after.begin() + static_cast<ptrdiff_t>(last));
        const std::vector<int64_t> kills(kill_at.begin() + static_cast<ptrdiff_t>(first),
                                         kill_at.begin() + static_cast<ptrdiff_t>(last));
        for (size_t i = 0; i < stops.size(); ++i)
            restore_folder(previous, copy_name(static_cast<int32_t>(i)));
        const std::vector<int> saved = save_in_children(stops, kills);
        for (size_t i = 0; i < stops.size(); ++i)
            if (stops[i] > 0)
            {
                EXPECT_EQ(saved[i], -1) << when[first + i];
                // Killed after its record was written: the open finishes the new save.
                EXPECT_EQ(read_folder(copy_name(static_cast<int32_t>(i))).count(DATABASE_COMMIT_RECORD_NAME), 1u);
            }
        const std::vector<std::string> labels(when.begin() + static_cast<ptrdiff_t>(first),
                                              when.begin() + static_cast<ptrdiff_t>(last));
        expect_previous_or_new(static_cast<int32_t>(stops.size()), previous, next, labels);
        for (size_t i = 0; i < stops.size(); ++i)
            if (stops[i] > 0)
            {
                EXPECT_TRUE(same_save(read_folder(copy_name(static_cast<int32_t>(i))), next)) << when[first + i];
            }
    }
}

TEST_F(DatabaseSaveCommitTest, TornRecordCountsAsAbsent)
{
    grow_game(0);
    ASSERT_TRUE(database->save_database(false));
    const FILES previous = read_folder();
    // As if the kill came while the record was written: temporaries and a cut record.
    FILES torn = previous;
    torn["players.dat.saving"] = previous.at("players.dat");
    torn["messages/message1.txt.saving"] = Bytes{'x'};
    const std::string record = "kwel save commit 1\n2\nplayers.dat\nmessages/message1.txt\nend 01";
    torn[DATABASE_COMMIT_RECORD_NAME].assign(record.begin(), record.end());
    restore_folder(torn, copy_name(0));
    expect_previous_or_new(1, previous, previous, {"torn record"});
}

TEST_F(DatabaseSaveCommitTest, RecordNamingFilesOutsideTheGameIsIgnored)
{
    ASSERT_TRUE(database->save_database(false));
    const FILES previous = read_folder();
    // A record carried in from elsewhere may name anything: only the game's own files
    // count, and this one is not even whole.
    FILES foreign = previous;
    foreign["x.saving"] = Bytes{'1'};
    const std::string text = "kwel save commit 1\n1\n../x\nend 0000000000000000\n";
    foreign[DATABASE_COMMIT_RECORD_NAME].assign(text.begin(), text.end());
    restore_folder(foreign, copy_name(0));
    expect_previous_or_new(1, previous, previous, {"foreign record"});
    EXPECT_FALSE(std::filesystem::exists(saved_games + "/x"));
}

} // namespace database_save_commit_test
