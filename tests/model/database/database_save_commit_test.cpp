// A save killed at any instant: the game then opens as exactly the previous save or
// exactly the new one, and no temporary of the killed save is left behind.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <csignal>
#include <filesystem>
#include <random>
#include <stdlib.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <utility>

#include "model/database/database.h"
#include "model/database/database_save_set.h"
#include "model/database/file_checksum.h"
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

// A commit record's lines, each without its line end.
std::vector<std::string> record_lines(const Bytes& record)
{
    std::vector<std::string> lines;
    std::string line;
    for (uint8_t c : record)
        if (c == '\n')
            lines.push_back(std::exchange(line, std::string()));
        else
            line += static_cast<char>(c);
    return lines;
}

// The names a commit record lists (either version).
std::vector<std::string> record_names(const Bytes& record)
{
    const std::vector<std::string> lines = record_lines(record);
    std::vector<std::string> names;
    const bool measured = !lines.empty() && lines[0] == "kwel save commit 2";
    for (size_t i = 2; i + 1 < lines.size(); ++i)
    {
        if (!measured)
            names.push_back(lines[i]);
        else
        {
            // "<size> <checksum> <name>"
            const size_t second = lines[i].find(' ', lines[i].find(' ') + 1);
            names.push_back(lines[i].substr(second + 1));
        }
    }
    return names;
}

// A record as the previous version of the program wrote it: names only.
Bytes names_only_record(const std::vector<std::string>& names)
{
    std::string text = "kwel save commit 1\n" + std::to_string(names.size()) + "\n";
    for (const std::string& name : names)
        text += name + "\n";
    uint64_t hash = 1469598103934665603ull;
    for (unsigned char c : text)
    {
        hash ^= c;
        hash *= 1099511628211ull;
    }
    char tail[40];
    std::snprintf(tail, sizeof(tail), "end %016llx\n", static_cast<unsigned long long>(hash));
    text += tail;
    return Bytes(text.begin(), text.end());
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

    // Opens a game folder beside the game in memory; the error boxes it gave.
    bool open_beside(const std::string& game, std::vector<std::string>& errors)
    {
        hooks.errors.clear();
        bool opened = false;
        {
            DATABASE other(game.c_str());
            opened = other.open_database();
            other.game_loaded = 0;
        }
        errors = hooks.errors;
        return opened;
    }

    // The previous save in league.lg, and copy 0 holding the next one killed after its
    // first rename: the record and every temporary but the first file's.
    void make_pending_save(FILES& previous, FILES& pending)
    {
        grow_game(30);
        ASSERT_TRUE(database->save_database(false));
        previous = read_folder();
        change_game();
        restore_folder(previous, copy_name(0));
        ASSERT_EQ(save_in_children({1}).at(0), -1);
        pending = read_folder(copy_name(0));
        ASSERT_EQ(pending.count(DATABASE_COMMIT_RECORD_NAME), 1u);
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

// A save killed after its record lists the files, with one temporary then lost (deleted
// by hand, a disk check, a copy that left it out): rolling forward would put the new
// files beside the old one. The open is refused naming the file, and nothing in the
// folder is renamed or removed. A file the save wrote byte for byte as it was may be
// missing: nothing mixes then.
TEST_F(DatabaseSaveCommitTest, OneMissingTemporaryIsRefusedNamingTheFile)
{
    FILES previous;
    FILES pending;
    make_pending_save(previous, pending);
    const std::vector<std::string> names = record_names(pending.at(DATABASE_COMMIT_RECORD_NAME));
    ASSERT_GT(names.size(), 3u);
    for (const char* wanted : {"retired.dat", "world.dat", "messages/message3.txt"})
        EXPECT_NE(std::find(names.begin(), names.end(), wanted), names.end()) << wanted;
    int32_t refused = 0;
    for (const std::string& name : names)
    {
        const std::string temporary = name + ".saving";
        if (pending.count(temporary) == 0)
            continue; // renamed before the kill
        FILES lost = pending;
        lost.erase(temporary);
        restore_folder(lost, copy_name(0));
        std::vector<std::string> errors;
        const bool opened = open_beside(copy_name(0), errors);
        const auto old = previous.find(name);
        if (old != previous.end() && old->second == pending.at(temporary))
        {
            EXPECT_TRUE(opened) << name << " was written unchanged";
            continue;
        }
        ++refused;
        EXPECT_FALSE(opened) << name;
        ASSERT_EQ(errors.size(), 1u) << name;
        EXPECT_EQ(errors[0], "DATABASE::open_database - the last save of the game cannot be finished: " + temporary +
                                 " is missing and " + name + " is not the file that save wrote");
        EXPECT_TRUE(read_folder(copy_name(0)) == lost) << name << ": the folder was changed";
    }
    EXPECT_GT(refused, 3);

    // A temporary that is there but not what the save wrote is refused the same way.
    FILES damaged = pending;
    const std::string temporary = names.back() + ".saving";
    ASSERT_EQ(damaged.count(temporary), 1u);
    damaged[temporary].push_back('x');
    restore_folder(damaged, copy_name(0));
    std::vector<std::string> errors;
    EXPECT_FALSE(open_beside(copy_name(0), errors));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], "DATABASE::open_database - the last save of the game cannot be finished: " + temporary +
                             " is not the file that save wrote");
    EXPECT_TRUE(read_folder(copy_name(0)) == damaged);

    // A save started over the refused game writes nothing there either.
    restore_folder(pending, copy_name(0));
    std::filesystem::remove(saved_games + "/" + copy_name(0) + "/" + temporary);
    const FILES before_save = read_folder(copy_name(0));
    database->game_folder->set_from_absolute_path((saved_games + "/" + copy_name(0)).c_str());
    hooks.errors.clear();
    EXPECT_FALSE(database->save_database(false));
    ASSERT_FALSE(hooks.errors.empty());
    EXPECT_EQ(hooks.errors[0].rfind("DATABASE::save_database - the last save of the game cannot be finished: " +
                                        temporary + " is missing",
                                    0),
              0u)
        << hooks.errors[0];
    EXPECT_TRUE(read_folder(copy_name(0)) == before_save);
}

// The record gives each file the size and checksum the file itself holds, whether the
// save summed it as it wrote it or read it back.
TEST_F(DatabaseSaveCommitTest, RecordGivesEveryFileTheSizeAndChecksumItHolds)
{
    FILES previous;
    FILES pending;
    make_pending_save(previous, pending);
    const Bytes& record = pending.at(DATABASE_COMMIT_RECORD_NAME);
    const std::vector<std::string> lines = record_lines(record);
    ASSERT_GT(lines.size(), 4u);
    ASSERT_EQ(lines[0], "kwel save commit 2");
    int32_t checked = 0;
    for (size_t i = 2; i + 1 < lines.size(); ++i)
    {
        long long size = -1;
        unsigned long long sum = 0;
        char name[256] = {};
        ASSERT_EQ(std::sscanf(lines[i].c_str(), "%lld %llx %255s", &size, &sum, name), 3) << lines[i];
        // Renamed before the kill, or still under its temporary name.
        const std::string temporary = std::string(name) + ".saving";
        const Bytes& bytes = pending.count(temporary) != 0 ? pending.at(temporary) : pending.at(name);
        FILE_CHECKSUM checksum;
        checksum.add(bytes.data(), bytes.size());
        EXPECT_EQ(size, static_cast<long long>(bytes.size())) << name;
        EXPECT_EQ(sum, checksum.finish()) << name;
        ++checked;
    }
    EXPECT_EQ(checked, static_cast<int32_t>(record_names(record).size()));
}

// A game saved by the previous version of the program with its save pending (a record
// of names only): the record rolls forward to the new save while every temporary it
// names is there. With any of them missing the record cannot tell a file renamed
// already from one lost, so the open refuses naming the file and deletes nothing.
TEST_F(DatabaseSaveCommitTest, RecordOfThePreviousVersionRollsForwardOnlyWithEveryTemporary)
{
    FILES previous;
    FILES pending;
    make_pending_save(previous, pending);
    const std::vector<std::string> names = record_names(pending.at(DATABASE_COMMIT_RECORD_NAME));
    // The pending save with every temporary still there: the one renamed goes back.
    FILES whole = pending;
    whole[DATABASE_COMMIT_RECORD_NAME] = names_only_record(names);
    for (const std::string& name : names)
        if (whole.count(name + ".saving") == 0)
        {
            whole[name + ".saving"] = whole.at(name);
            if (previous.count(name) == 1)
                whole[name] = previous.at(name);
            else
                whole.erase(name);
        }
    FILES next = whole;
    next.erase(DATABASE_COMMIT_RECORD_NAME);
    for (const std::string& name : names)
        next[name] = next.extract(name + ".saving").mapped();

    struct CASE
    {
        std::string what;
        std::vector<std::string> missing;
    };
    std::vector<CASE> cases;
    for (const std::string& name : names)
        cases.push_back({"only " + name + " missing", {name}});
    CASE every_second{"every second missing", {}};
    for (size_t i = 0; i < names.size(); i += 2)
        every_second.missing.push_back(names[i]);
    cases.push_back(every_second);
    cases.push_back({"all missing", names});
    ASSERT_GE(names.size(), 18u);
    for (const CASE& c : cases)
    {
        FILES damaged = whole;
        for (const std::string& name : c.missing)
            damaged.erase(name + ".saving");
        restore_folder(damaged, copy_name(0));
        std::vector<std::string> errors;
        EXPECT_FALSE(open_beside(copy_name(0), errors)) << c.what;
        ASSERT_EQ(errors.size(), 1u) << c.what;
        EXPECT_NE(errors[0].find(c.missing[0] + ".saving is missing"), std::string::npos) << errors[0];
        EXPECT_TRUE(read_folder(copy_name(0)) == damaged) << c.what << ": the folder was changed";
    }

    restore_folder(whole, copy_name(0));
    expect_previous_or_new(1, previous, next, {"record of names only"});
    EXPECT_TRUE(same_save(read_folder(copy_name(0)), next));
    EXPECT_FALSE(same_save(previous, next));
}

// A messages folder that is a symbolic link: the open once swept every "*.saving" of the
// folder it points at and, with a record, renamed there. Now the game is refused and
// the folder pointed at is left exactly as it was, by the open and by a save.
TEST_F(DatabaseSaveCommitTest, MessagesFolderThatIsALinkIsRefusedAndItsTargetUntouched)
{
    grow_game(0);
    ASSERT_TRUE(database->save_database(false));
    const FILES previous = read_folder();
    const std::string game = saved_games + "/" + copy_name(0);
    const std::string outside = saved_games + "/elsewhere";
    for (const Bytes& record : {Bytes(), names_only_record({"messages/x"})})
    {
        // Removed first: restoring through the link would reach the folder it points at.
        std::filesystem::remove_all(game);
        restore_folder(previous, copy_name(0));
        std::filesystem::remove_all(outside);
        std::filesystem::create_directories(outside);
        write_bytes(outside + "/x.saving", Bytes{'n', 'e', 'w'});
        write_bytes(outside + "/x", Bytes{'o', 'l', 'd'});
        write_bytes(outside + "/message1.txt.saving", Bytes{'k', 'e', 'e', 'p'});
        std::filesystem::remove_all(game + "/messages");
        std::filesystem::create_directory_symlink(outside, game + "/messages");
        if (!record.empty())
            write_bytes(game + "/" + DATABASE_COMMIT_RECORD_NAME, record);
        const std::string what = record.empty() ? "no record" : "record naming messages/x";

        std::vector<std::string> errors;
        EXPECT_FALSE(open_beside(copy_name(0), errors)) << what;
        ASSERT_EQ(errors.size(), 1u) << what;
        EXPECT_EQ(errors[0], "DATABASE::open_database - the messages folder of the game is a symbolic link; a game's "
                             "messages must be a folder of its own")
            << what;

        database->game_folder->set_from_absolute_path(game.c_str());
        hooks.errors.clear();
        EXPECT_FALSE(database->save_database(false)) << what;
        ASSERT_FALSE(hooks.errors.empty()) << what;
        EXPECT_NE(hooks.errors[0].find("symbolic link"), std::string::npos) << hooks.errors[0];

        EXPECT_EQ(read_bytes(outside + "/x.saving"), (Bytes{'n', 'e', 'w'})) << what;
        EXPECT_EQ(read_bytes(outside + "/x"), (Bytes{'o', 'l', 'd'})) << what;
        EXPECT_EQ(read_bytes(outside + "/message1.txt.saving"), (Bytes{'k', 'e', 'e', 'p'})) << what;
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(outside), std::filesystem::directory_iterator()),
                  3)
            << what;
        EXPECT_TRUE(std::filesystem::is_symlink(game + "/messages")) << what;
        EXPECT_EQ(std::filesystem::exists(game + "/" + DATABASE_COMMIT_RECORD_NAME), !record.empty()) << what;
    }
}

} // namespace database_save_commit_test

namespace database_save_commit_test
{
// The program's remembered pages of the game (page_links/recent_page_links and
// bookmark_page_links) join every save of a running game: the commit puts them in place
// with the game's own files and a later open finds no temporary left.
TEST_F(DatabaseSaveCommitTest, PageLinkFilesOfTheSaveAreCommittedWithTheGame)
{
    ASSERT_TRUE(database->save_database(false));
    const std::string game = saved_games + "/league.lg";
    FOLDER links = *database->game_folder;
    ASSERT_TRUE(links.enter("page_links", true));
    DATABASE_SAVE_SET set(*database->game_folder);
    DATA_FILE* world = set.create("world.dat");
    ASSERT_NE(world, nullptr);
    ASSERT_TRUE(world->write_long(7));
    ASSERT_TRUE(set.finish(world));
    for (const char* name : {"recent_page_links", "bookmark_page_links"})
    {
        const std::string temporary = set.add_folder_file(links, name);
        ASSERT_FALSE(temporary.empty());
        write_bytes(game + "/page_links/" + temporary, Bytes{'n', 'e', 'w'});
    }
    ASSERT_TRUE(set.commit());
    EXPECT_EQ(read_bytes(game + "/page_links/recent_page_links"), (Bytes{'n', 'e', 'w'}));
    EXPECT_EQ(read_bytes(game + "/page_links/bookmark_page_links"), (Bytes{'n', 'e', 'w'}));
    EXPECT_FALSE(std::filesystem::exists(game + "/" + DATABASE_COMMIT_RECORD_NAME));
    for (const auto& entry : std::filesystem::directory_iterator(game + "/page_links"))
        EXPECT_EQ(entry.path().filename().string().find(".saving"), std::string::npos) << entry.path();
}
} // namespace database_save_commit_test

namespace database_save_commit_test
{
// A file taken into a save twice is renamed into place once (a second rename would find
// its temporary gone and fail the commit), while the same name in another folder of the
// game is a file of its own and goes into place too.
TEST_F(DatabaseSaveCommitTest, FolderFileTakenTwiceIsCommittedOnceAndNamesOfOtherFoldersApart)
{
    ASSERT_TRUE(database->save_database(false));
    const std::string game = saved_games + "/league.lg";
    FOLDER links = *database->game_folder;
    ASSERT_TRUE(links.enter("page_links", true));
    FOLDER messages = *database->game_folder;
    ASSERT_TRUE(messages.enter("messages", true));
    FOLDER links_again = *database->game_folder;
    ASSERT_TRUE(links_again.enter("page_links", false));
    DATABASE_SAVE_SET set(*database->game_folder);
    const char* name = "recent_page_links";
    const std::string first = set.add_folder_file(links, name);
    const std::string again = set.add_folder_file(links_again, name);
    const std::string other = set.add_folder_file(messages, name);
    EXPECT_EQ(first, again);
    write_bytes(game + "/page_links/" + first, Bytes{'l', 'i', 'n', 'k'});
    write_bytes(game + "/messages/" + other, Bytes{'m', 'a', 'i', 'l'});
    ASSERT_TRUE(set.commit());
    EXPECT_EQ(read_bytes(game + "/page_links/" + name), (Bytes{'l', 'i', 'n', 'k'}));
    EXPECT_EQ(read_bytes(game + "/messages/" + name), (Bytes{'m', 'a', 'i', 'l'}));
    EXPECT_FALSE(std::filesystem::exists(game + "/page_links/" + first));
    EXPECT_FALSE(std::filesystem::exists(game + "/messages/" + other));
}
} // namespace database_save_commit_test
