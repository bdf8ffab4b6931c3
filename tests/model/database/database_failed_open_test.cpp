// Opening a damaged game must leave the game already open exactly as it was, and a
// file from a newer program is refused instead of being read as something else.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <filesystem>

#include "model/database/database.h"
#include "model/world/world_data_versions.h"
#include "tests/model/fixtures/database_game_fixture.h"
#include "util/rating_scales.h"

namespace database_failed_open_test
{
using database_game_fixture::Bytes;
using database_game_fixture::read_bytes;
using database_game_fixture::without_save_time;
using database_game_fixture::write_bytes;

// Offset of the data version in a headed file (after the marker byte, the magic, the
// format constants, the name, the world date and the save time).
constexpr size_t header_version_offset = 111;

void put_long(Bytes& bytes, size_t offset, int32_t value)
{
    std::memcpy(bytes.data() + offset, &value, sizeof(value));
}

class DatabaseFailedOpenTest : public database_game_fixture::DatabaseGameTest
{
  protected:
    std::string other_game = saved_games + "/other.lg";

    // A copy of the saved game under another name, with one file replaced.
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

    // Where world.dat keeps its list of fifty data versions (the newest ones, as this
    // program writes them).
    static size_t find_version_list(const Bytes& world)
    {
        Bytes pattern(50 * 4);
        for (int32_t entry = 1; entry <= 50; ++entry)
            put_long(pattern, static_cast<size_t>(entry - 1) * 4, get_newest_data_version(entry));
        auto it = std::search(world.begin(), world.end(), pattern.begin(), pattern.end());
        return it == world.end() ? 0 : static_cast<size_t>(it - world.begin());
    }

    // Saves, reopens and saves again: the open game, and the bytes of its save.
    std::map<std::string, Bytes> open_settled_game()
    {
        EXPECT_TRUE(database->save_database(false));
        EXPECT_TRUE(reopen());
        EXPECT_TRUE(database->save_database(false));
        return read_game_files();
    }

    void expect_resaved_unchanged(const std::map<std::string, Bytes>& before)
    {
        ASSERT_TRUE(database->save_database(false));
        std::map<std::string, Bytes> after = read_game_files();
        ASSERT_EQ(after.size(), before.size());
        for (const auto& [name, bytes] : before)
            EXPECT_TRUE(without_save_time(bytes, name) == without_save_time(after[name], name)) << name;
    }
};

TEST_F(DatabaseFailedOpenTest, DamagedGameOpenedBesideLeavesTheOpenGameWhole)
{
    const std::map<std::string, Bytes> before = open_settled_game();
    const RATING_DISPLAY_SETTINGS scales = rating_display_settings;

    // The other game's world names older data versions (so reading it changes what
    // every record reader consults) and a rating scale of its own, and then its
    // players file is cut short.
    Bytes world = before.at("world.dat");
    const size_t list = find_version_list(world);
    ASSERT_GT(list, 0u);
    put_long(world, list + (DATA_VERSION_PERSON - 1) * 4, 1);
    put_long(world, list + (DATA_VERSION_PLAYERS - 1) * 4, 1);
    make_other_game("world.dat", world);
    Bytes players = before.at("players.dat");
    players.resize(players.size() / 2);
    write_bytes(other_game + "/players.dat", players);

    hooks.errors.clear();
    EXPECT_FALSE(open_other_game());
    ASSERT_FALSE(hooks.errors.empty());
    EXPECT_EQ(hooks.errors.back().rfind("DATABASE::load_database - could not load ", 0), 0u);

    EXPECT_EQ(get_data_version(DATA_VERSION_PERSON), get_newest_data_version(DATA_VERSION_PERSON));
    EXPECT_EQ(get_data_version(DATA_VERSION_PLAYERS), get_newest_data_version(DATA_VERSION_PLAYERS));
    EXPECT_EQ(rating_display_settings.player_actual_scale, scales.player_actual_scale);
    for (int32_t index = 0; index < 3; ++index)
    {
        PLAYER* player = database->get_player(retired_player(index)->id);
        ASSERT_NE(player, nullptr);
        EXPECT_EQ(player->records_loaded, 1) << index;
        EXPECT_EQ(player->yearly_batting_records.count, 2) << index;
    }
    expect_resaved_unchanged(before);
}

TEST_F(DatabaseFailedOpenTest, DataVersionNewerThanTheProgramIsRefusedInEveryFile)
{
    const std::map<std::string, Bytes> before = open_settled_game();
    struct CASE
    {
        const char* file;
        const char* error;
    };
    const CASE cases[] = {
        {"options.dat", "DATABASE::load_database - could not load options file"},
        {"names.dat", "DATABASE::load_database - could not load names file"},
        {"ethnicities.dat", "DATABASE::load_database - could not load ethnicities file"},
        {"players.dat", "DATABASE::load_database - could not load players file"},
        {"retired.dat", "DATABASE::load_database - could not load players file"},
        {"coaches.dat", "DATABASE::load_database - could not load coaches file"},
        {"teams.dat", "DATABASE::load_database - could not load teams file"},
        {"weather.dat", "DATABASE::load_database - could not load weather file"},
        {"parks.dat", "DATABASE::load_database - could not load ballparks file"},
        {"nations2.dat", "DATABASE::load_database - could not load nations file"},
        {"scouting.dat", "DATABASE::load_database - could not load scouting file"},
        {"offers.dat", "DATABASE::load_database - could not load offers file"},
        {"trades.dat", "DATABASE::load_database - could not load trades file"},
        {"messages.dat", "DATABASE::load_database - could not load messages file"},
        {"human_managers.dat", "DATABASE::load_database - could not load managers file"},
        {"faces.dat", "DATABASE::load_database - could not load faces file"},
    };
    for (const CASE& c : cases)
    {
        Bytes bytes = before.at(c.file);
        put_long(bytes, header_version_offset, 99);
        make_other_game(c.file, bytes);
        hooks.errors.clear();
        EXPECT_FALSE(open_other_game()) << c.file;
        ASSERT_FALSE(hooks.errors.empty()) << c.file;
        EXPECT_EQ(hooks.errors.back(), c.error) << c.file;
    }

    // world.dat alone names the versions of the league records and of the person part
    // of every person: one newer than this program's fails.
    for (int32_t entry : {DATA_VERSION_LEAGUES, DATA_VERSION_PERSON})
    {
        Bytes world = before.at("world.dat");
        const size_t list = find_version_list(world);
        ASSERT_GT(list, 0u);
        put_long(world, list + static_cast<size_t>(entry - 1) * 4, get_newest_data_version(entry) + 1);
        make_other_game("world.dat", world);
        hooks.errors.clear();
        EXPECT_FALSE(open_other_game()) << entry;
        EXPECT_EQ(hooks.errors.front(), "WORLD::get_from_data_device - data version newer than this program can read")
            << entry;
    }
    expect_resaved_unchanged(before);
}

TEST_F(DatabaseFailedOpenTest, EthnicSharesBeyondAThousandAreADamagedNationsFile)
{
    // Shares that would wrap a 32-bit sum.
    NATION* nation = static_cast<NATION*>(database->world->nations.items[0]);
    const int32_t shares[][5] = {{INT32_MAX, INT32_MAX, 0, 0, 0}, {-5, 0, 0, 0, 1000}, {1001, 0, 0, 0, 0}};
    for (const auto& row : shares)
    {
        std::memcpy(nation->ethnicity_pct, row, sizeof(row));
        ASSERT_TRUE(database->save_database(false));
        DATABASE other("league.lg");
        hooks.errors.clear();
        EXPECT_FALSE(other.open_database());
        EXPECT_EQ(hooks.errors.back(), "DATABASE::load_database - could not load nations file");
    }
    // Shares short of a thousand still go to the third group.
    const int32_t short_row[5] = {100, 100, 100, 100, 100};
    std::memcpy(nation->ethnicity_pct, short_row, sizeof(short_row));
    ASSERT_TRUE(database->save_database(false));
    ASSERT_TRUE(reopen());
    EXPECT_EQ(static_cast<NATION*>(database->world->nations.items[0])->ethnicity_pct[2], 600);
}
} // namespace database_failed_open_test
