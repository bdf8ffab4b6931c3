// Saves of a game large enough that its players are encoded and fingerprinted in many
// pieces on worker threads: the files must be the bytes the one-thread save writes, a
// retired player's lists must come back as they were saved when he is asked for, and a
// save that fails half-way through the threaded files must leave the previous one.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <sys/stat.h>
#include <vector>

#include "model/database/database.h"
#include "model/database/player_award.h"
#include "model/players/basic_fielding_stats.h"
#include "model/players/basic_pitching_stats.h"
#include "model/players/short_batting_stats.h"
#include "platform/byte_buffer_device.h"
#include "tests/model/fixtures/database_game_fixture.h"
#include "util/parallel_work.h"
#include "util/random_numbers.h"

namespace database_save_threads_test
{
using database_game_fixture::Bytes;
using database_game_fixture::BUDGET_DATA_FILE;
using database_game_fixture::without_save_time;
using Files = std::map<std::string, Bytes>;

// More players than several pieces of work of each file hold.
constexpr int32_t extra_players = 600;

class DatabaseSaveThreadsTest : public database_game_fixture::DatabaseGameTest
{
  protected:
    void TearDown() override
    {
        set_parallel_worker_count(0);
        DatabaseGameTest::TearDown();
    }

    // Players after the fixture's eight, two in three retired, with seasons of every kind
    // of line, awards and events of their own lengths, so that records differ in size.
    static void add_players(DATABASE& game)
    {
        for (int32_t i = 0; i < extra_players; ++i)
        {
            PLAYER* player = make_player(game, "Ray", "Long", i % 3 != 0);
            player->hall_of_fame = static_cast<uint8_t>(i % 5 == 0);
            for (int16_t s = 0; s < i % 7; ++s)
            {
                player->yearly_batting_records.add(batting_line(static_cast<int16_t>(1990 + s), static_cast<int16_t>(i + s)));
                BASIC_PITCHING_STATS* pitching = new BASIC_PITCHING_STATS();
                pitching->year = static_cast<int16_t>(1990 + s);
                pitching->k = static_cast<int16_t>(i);
                player->yearly_pitching_records.add(pitching);
                BASIC_FIELDING_STATS* fielding = new BASIC_FIELDING_STATS();
                fielding->year = static_cast<int16_t>(1990 + s);
                fielding->position = static_cast<uint8_t>(1 + s % 9);
                player->yearly_fielding_records.add(fielding);
            }
            if (i % 4 == 0)
            {
                PLAYER_AWARD* award = new PLAYER_AWARD();
                award->award_id = static_cast<uint8_t>(i % 11);
                award->year = 1995;
                player->awards.add(award);
            }
            if (!player->retired)
                for (int32_t& slot : game.get_team(1 + i % 2)->roster)
                    if (slot == 0)
                    {
                        slot = player->id;
                        break;
                    }
        }
        game.rebuild_active_players();
    }

    // The fixture's game and the extra players built anew in an empty game folder.
    void rebuild()
    {
        reset_databases();
        std::filesystem::remove_all(game_path());
        seed_random_generator(7);
        database = new DATABASE("league.lg");
        db = database;
        build_game(*database);
        add_players(*database);
        database->game_loaded = 1;
        database->create_folder_tree();
    }

    bool reopen_seeded()
    {
        seed_random_generator(11);
        return reopen();
    }

    Files saved_files() const
    {
        Files files;
        for (const auto& [name, bytes] : read_game_files())
            files[name] = without_save_time(bytes, name);
        return files;
    }

    std::vector<PLAYER*> retired_players() const
    {
        std::vector<PLAYER*> found;
        for (int32_t i = 0; i < database->players.count; ++i)
        {
            PLAYER* player = static_cast<PLAYER*>(database->players.items[i]);
            if (player != nullptr && player->retired)
                found.push_back(player);
        }
        return found;
    }

    static Bytes record_of(PLAYER* player)
    {
        kwel_test::BYTE_BUFFER_DEVICE device;
        EXPECT_TRUE(player->put_to_data_device(&device));
        return device.bytes;
    }

    static ino_t inode_of(const std::string& path)
    {
        struct stat info = {};
        stat(path.c_str(), &info);
        return info.st_ino;
    }

    // The files after each step of a game's life, saved with the given threads: the new
    // game; opened, some retired players changed, others read back unchanged, an active
    // player's season changed; opened and saved unchanged; a player retiring and another
    // coming back.
    std::vector<Files> save_in_steps(int32_t threads)
    {
        set_parallel_worker_count(threads);
        rebuild();
        std::vector<Files> steps;
        EXPECT_TRUE(database->save_database(false));
        steps.push_back(saved_files());

        EXPECT_TRUE(reopen_seeded());
        int32_t seen = 0;
        for (PLAYER* player : retired_players())
        {
            ++seen;
            if (seen % 9 == 0)
                player->hall_of_fame = 1;
            else if (seen % 7 == 0)
            {
                EXPECT_TRUE(database->load_retired_player(player));
            }
        }
        PLAYER* active = database->get_player(9 + 3 * 10);
        EXPECT_EQ(active->retired, 0);
        static_cast<BASIC_BATTING_STATS*>(active->yearly_batting_records.items[0])->h += 1;
        EXPECT_TRUE(database->save_database(false));
        steps.push_back(saved_files());

        EXPECT_TRUE(reopen_seeded());
        EXPECT_TRUE(database->save_database(false));
        steps.push_back(saved_files());

        database->get_player(9 + 3 * 20)->retired = 1;
        retired_players()[100]->retired = 0;
        EXPECT_TRUE(database->save_database(false));
        steps.push_back(saved_files());
        return steps;
    }
};

TEST_F(DatabaseSaveThreadsTest, ThreadedSavesWriteTheBytesOfTheOneThreadSave)
{
    const std::vector<Files> serial = save_in_steps(1);
    const std::vector<Files> threaded = save_in_steps(4);
    ASSERT_EQ(serial.size(), threaded.size());
    for (size_t step = 0; step < serial.size(); ++step)
    {
        SCOPED_TRACE(step);
        ASSERT_EQ(serial[step].size(), database_game_fixture::game_file_names().size());
        ASSERT_EQ(threaded[step].size(), serial[step].size());
        for (const auto& [name, bytes] : serial[step])
            EXPECT_TRUE(threaded[step].at(name) == bytes) << name;
    }
    // The game grew past several pieces of work per file.
    EXPECT_GT(serial[0].at("retired.dat").size(), 64u * 300u);
    EXPECT_TRUE(hooks.errors.empty());
}

TEST_F(DatabaseSaveThreadsTest, SaveOpenAndSaveAgainRepeatTheBytes)
{
    set_parallel_worker_count(4);
    rebuild();
    ASSERT_TRUE(database->save_database(false));
    ASSERT_TRUE(reopen_seeded());
    ASSERT_TRUE(database->save_database(false));
    const Files first = saved_files();
    for (int32_t round = 0; round < 2; ++round)
    {
        ASSERT_TRUE(reopen_seeded());
        ASSERT_TRUE(database->save_database(false));
        const Files again = saved_files();
        for (const auto& [name, bytes] : first)
            EXPECT_TRUE(again.at(name) == bytes) << name << " round " << round;
    }
}

// Lines of a few games for every third active player: a season's game log.
void add_game_logs(DATABASE& game, int32_t games, int32_t first_game)
{
    for (int32_t i = 0; i < game.players.count; ++i)
    {
        PLAYER* player = static_cast<PLAYER*>(game.players.items[i]);
        if (player == nullptr || player->retired || player->id % 3 != 0)
            continue;
        for (int32_t g = 0; g < games; ++g)
        {
            BASIC_BATTING_STATS* line = new BASIC_BATTING_STATS();
            line->year = 2008;
            line->h = static_cast<int16_t>((player->id + g) % 4);
            line->game_id = first_game + g;
            player->game_batting_lines.add(line);
            SHORT_BATTING_STATS* pa = new SHORT_BATTING_STATS();
            pa->game_id = first_game + g;
            pa->pitcher_id = 1 + g % 8;
            pa->result = static_cast<uint8_t>(1 + (player->id + g) % 9);
            player->plate_appearance_records.add(pa);
            if (player->id % 2 == 0)
            {
                BASIC_PITCHING_STATS* pitching = new BASIC_PITCHING_STATS();
                pitching->year = 2008;
                pitching->game_id = first_game + g;
                pitching->ip = static_cast<int16_t>(g % 7);
                player->game_pitching_lines.add(pitching);
            }
        }
    }
}

// Saves in one session write the game logs of finished games from what the last save
// encoded; the files are the ones the same game writes with nothing kept, on one thread
// and on several, also after a log was cleared and after the game was opened again.
TEST_F(DatabaseSaveThreadsTest, GameLogsSavedAgainAreWhatAFreshEncodingSaves)
{
    for (int32_t threads : {1, 4})
    {
        SCOPED_TRACE(threads);
        set_parallel_worker_count(threads);
        rebuild();
        add_game_logs(*database, 3, 1);
        ASSERT_TRUE(database->save_database(false));
        for (int32_t step = 0; step < 4; ++step)
        {
            SCOPED_TRACE(step);
            if (step == 1)
            {
                // A new season's log, longer than the one cleared, by the next save.
                PLAYER* cleared = database->get_player(9 + 3 * 10);
                cleared->clear_game_logs(0);
                for (int32_t g = 0; g < 12; ++g)
                {
                    BASIC_BATTING_STATS* line = new BASIC_BATTING_STATS();
                    line->year = 2009;
                    line->game_id = 100 + g;
                    cleared->game_batting_lines.add(line);
                }
            }
            if (step == 2)
            {
                ASSERT_TRUE(reopen_seeded());
            }
            add_game_logs(*database, 2, 10 + 2 * step);
            ASSERT_TRUE(database->save_database(false));
            const Files kept = saved_files();
            for (int32_t i = 0; i < database->players.count; ++i)
                if (PLAYER* player = static_cast<PLAYER*>(database->players.items[i]))
                    player->forget_kept_lists();
            ASSERT_TRUE(database->save_database(false));
            const Files fresh = saved_files();
            for (const auto& [name, bytes] : fresh)
                EXPECT_TRUE(kept.at(name) == bytes) << name;
        }
        EXPECT_GT(database->get_player(9 + 3 * 11)->game_batting_lines.count, 8);
    }
}

// What a player's record lists hold, in their order.
std::vector<int32_t> list_contents(const PLAYER* player)
{
    std::vector<int32_t> contents;
    for (const PTRARRAY* list : {&player->yearly_batting_records, &player->yearly_pitching_records,
                                 &player->yearly_fielding_records, &player->awards, &player->events})
        contents.push_back(list->count);
    for (int32_t i = 0; i < player->yearly_batting_records.count; ++i)
    {
        const auto* line = static_cast<const BASIC_BATTING_STATS*>(player->yearly_batting_records.items[i]);
        contents.push_back(line->year * 1000 + line->h);
    }
    for (int32_t i = 0; i < player->yearly_fielding_records.count; ++i)
        contents.push_back(static_cast<const BASIC_FIELDING_STATS*>(player->yearly_fielding_records.items[i])->position);
    return contents;
}

// A retired player's lists are not held after a save or an open, and not allocated until
// someone asks for him; then they are what was saved (his whole record the bytes stored
// for him), and asking changes nothing the next save would write.
TEST_F(DatabaseSaveThreadsTest, RetiredListsAskedForAreTheOnesSaved)
{
    set_parallel_worker_count(4);
    rebuild();
    std::map<int32_t, std::vector<int32_t>> built;
    for (PLAYER* player : retired_players())
    {
        // The order a save and a load give them.
        record_of(player);
        built[player->id] = list_contents(player);
    }
    ASSERT_EQ(built.size(), 3u + 400u);
    ASSERT_TRUE(database->save_database(false));
    for (PLAYER* player : retired_players())
    {
        ASSERT_EQ(player->records_loaded, 0) << player->id;
        ASSERT_TRUE(database->load_retired_player(player)) << player->id;
        EXPECT_TRUE(list_contents(player) == built.at(player->id)) << player->id;
    }
    // A game built in memory settles at its first load (see DatabaseSaveTest): every
    // retired record is written once more from what the load made of it.
    ASSERT_TRUE(reopen_seeded());
    for (PLAYER* player : retired_players())
        player->hall_of_fame = 2;
    ASSERT_TRUE(database->save_database(false));

    for (int32_t pass = 0; pass < 2; ++pass)
    {
        SCOPED_TRACE(pass == 0 ? "after a save" : "after opening");
        if (pass == 1)
        {
            ASSERT_TRUE(reopen_seeded());
        }
        const Bytes stored = database_game_fixture::read_bytes(game_path("retired.dat"));
        const ino_t before = inode_of(game_path("retired.dat"));
        for (PLAYER* player : retired_players())
        {
            ASSERT_EQ(player->records_loaded, 0) << player->id;
            EXPECT_EQ(player->yearly_batting_records.items, nullptr) << player->id;
            EXPECT_EQ(player->yearly_fielding_records.items, nullptr) << player->id;
            EXPECT_EQ(player->awards.items, nullptr) << player->id;
            const int32_t offset = player->retired_record_offset;
            ASSERT_TRUE(database->load_retired_player(player)) << player->id;
            EXPECT_EQ(player->records_loaded, 1);
            EXPECT_TRUE(list_contents(player) == built.at(player->id)) << player->id;
            // The stored form counts no byte-order marker; the file starts with one.
            const Bytes record = record_of(player);
            ASSERT_LE(static_cast<size_t>(offset) + 1 + record.size(), stored.size());
            EXPECT_TRUE(std::equal(record.begin(), record.end(), stored.begin() + offset + 1)) << player->id;
        }
        ASSERT_TRUE(database->save_database(false));
        EXPECT_EQ(inode_of(game_path("retired.dat")), before);
    }
}

// The yearly save of a long game: every retired man a year older (some older still, some
// as they were), a few changed, one back from retirement and one newly retired. The
// records kept from the last save are copied in runs with the new ages written in; each
// record in the file must be the bytes encoding the man afresh gives, back to back in id
// order, on one thread and on several.
TEST_F(DatabaseSaveThreadsTest, RetiredRecordsKeptWithNewAgesAreTheBytesOfAFreshEncoding)
{
    for (int32_t threads : {1, 4})
    {
        SCOPED_TRACE(threads);
        set_parallel_worker_count(threads);
        rebuild();
        ASSERT_TRUE(database->save_database(false));
        // Settled (see RetiredListsAskedForAreTheOnesSaved): every retired record written
        // from what a load makes of it, so that memory and file agree.
        ASSERT_TRUE(reopen_seeded());
        for (PLAYER* player : retired_players())
            player->hall_of_fame = 2;
        ASSERT_TRUE(database->save_database(false));
        ASSERT_TRUE(reopen_seeded());
        std::vector<PLAYER*> retired = retired_players();
        // Back from retirement: his old bytes lie between two runs of the old file.
        retired[150]->retired = 0;
        database->get_player(9 + 3 * 20)->retired = 1;
        for (size_t k = 0; k < retired.size(); ++k)
        {
            if (k % 5 != 4)
                retired[k]->age = static_cast<int16_t>(retired[k]->age + 1 + (k % 5 == 3 ? 1 : 0));
            if (k % 37 == 10)
                retired[k]->hall_of_fame = 3;
        }
        retired = retired_players();
        std::map<int32_t, Bytes> expected;
        for (PLAYER* player : retired)
        {
            // The man retiring now has his lists in memory already.
            ASSERT_TRUE(player->records_loaded || database->load_retired_player(player)) << player->id;
            expected[player->id] = record_of(player);
        }
        ASSERT_TRUE(database->save_database(false));

        const Bytes stored = database_game_fixture::read_bytes(game_path("retired.dat"));
        ASSERT_FALSE(retired.empty());
        // The stored form counts no byte-order marker; the file starts with one.
        size_t next = static_cast<size_t>(retired.front()->retired_record_offset) + 1;
        for (PLAYER* player : retired)
        {
            const Bytes& record = expected.at(player->id);
            ASSERT_EQ(static_cast<size_t>(player->retired_record_offset) + 1, next) << player->id;
            ASSERT_LE(next + record.size(), stored.size()) << player->id;
            EXPECT_TRUE(std::equal(record.begin(), record.end(), stored.begin() + static_cast<std::ptrdiff_t>(next)))
                << player->id;
            next += record.size();
        }
        EXPECT_EQ(next, stored.size());
        EXPECT_TRUE(hooks.errors.empty());
    }
}

// With helpers the players are encoded aside; alone the saving thread writes them to
// the file itself: a write that falls short either way fails the save.
TEST_F(DatabaseSaveThreadsTest, FailedWriteInThePlayerFilesKeepsThePreviousSave)
{
    for (int32_t threads : {4, 1})
    {
        SCOPED_TRACE(threads);
        set_parallel_worker_count(threads);
        rebuild();
        ASSERT_TRUE(database->save_database(false));
        ASSERT_TRUE(reopen_seeded());
        const Files saved = saved_files();
        // Every retired player changed: the next save writes both player files whole.
        for (PLAYER* player : retired_players())
            player->hall_of_fame = 2;
        const std::vector<PLAYER*> retired = retired_players();
        const int64_t players_bytes = static_cast<int64_t>(saved.at("players.dat").size());
        const int64_t retired_bytes = static_cast<int64_t>(saved.at("retired.dat").size());
        install_database_save_file_opener(database_game_fixture::open_budget_file);
        // Budgets end inside players.dat, and inside retired.dat (names.dat and the other
        // small files come first).
        for (int64_t budget :
             {players_bytes / 2, players_bytes + retired_bytes / 3, players_bytes + retired_bytes - 10})
        {
            SCOPED_TRACE(budget);
            hooks.errors.clear();
            BUDGET_DATA_FILE::arm(budget);
            EXPECT_FALSE(database->save_database(false));
            ASSERT_EQ(hooks.errors.size(), 1u);
            EXPECT_EQ(hooks.errors[0], "DATABASE::save_database - could not save players file");
            const Files now = saved_files();
            for (const auto& [name, bytes] : saved)
                EXPECT_TRUE(now.at(name) == bytes) << name;
            for (PLAYER* player : retired)
                ASSERT_EQ(player->hall_of_fame, 2);
        }
        BUDGET_DATA_FILE::arm(-1);
        ASSERT_TRUE(database->save_database(false));
        ASSERT_TRUE(reopen_seeded());
        for (PLAYER* player : retired_players())
            EXPECT_EQ(player->hall_of_fame, 2) << player->id;
    }
}
} // namespace database_save_threads_test
