#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <sys/stat.h>
#include <vector>

#include "model/database/database.h"
#include "tests/model/fixtures/database_game_fixture.h"
#include "model/people/human_manager.h"
#include "model/people/person.h"
#include "model/players/contract_offer.h"
#include "model/players/player.h"
#include "model/teams/team.h"
#include "model/world/world.h"
#include <algorithm>

namespace database_save_test
{
using database_game_fixture::Bytes;
using database_game_fixture::BUDGET_DATA_FILE;
using database_game_fixture::read_bytes;
using database_game_fixture::without_save_time;
using database_game_fixture::write_bytes;

class DatabaseSaveTest : public database_game_fixture::DatabaseGameTest
{
  protected:
    // Temporaries a save left behind in the game folder.
    std::vector<std::string> leftover_temporaries() const
    {
        std::vector<std::string> found;
        for (const auto& entry : std::filesystem::directory_iterator(game_path()))
            if (entry.path().filename().string().find(".saving") != std::string::npos)
                found.push_back(entry.path().filename().string());
        return found;
    }

    void expect_files_unchanged(const std::map<std::string, Bytes>& before) const
    {
        std::map<std::string, Bytes> now = read_game_files();
        EXPECT_EQ(now.size(), before.size());
        for (const auto& [name, bytes] : before)
            EXPECT_TRUE(now[name] == bytes) << name << " changed";
    }

    static ino_t inode_of(const std::string& path)
    {
        struct stat info = {};
        stat(path.c_str(), &info);
        return info.st_ino;
    }

    int64_t total_saved_bytes() const
    {
        int64_t total = 0;
        for (const auto& [name, bytes] : read_game_files())
            total += static_cast<int64_t>(bytes.size());
        return total;
    }
};

TEST_F(DatabaseSaveTest, SecondSaveAfterOpeningGivesTheSameBytes)
{
    // A game built in memory is settled by its first load (values its readers derive
    // from others or fill in when missing, the league file name); from then on saving
    // and opening must round-trip exactly.
    ASSERT_TRUE(database->save_database(false));
    ASSERT_TRUE(reopen()) << (hooks.errors.empty() ? "" : hooks.errors.back());
    ASSERT_TRUE(database->save_database(false));
    std::map<std::string, Bytes> first = read_game_files();
    EXPECT_EQ(first.size(), database_game_fixture::game_file_names().size());
    ASSERT_TRUE(reopen()) << (hooks.errors.empty() ? "" : hooks.errors.back());
    ASSERT_TRUE(database->save_database(false));
    std::map<std::string, Bytes> second = read_game_files();
    ASSERT_EQ(second.size(), first.size());
    for (const auto& [name, bytes] : first)
        EXPECT_TRUE(without_save_time(bytes, name) == without_save_time(second[name], name)) << name;
    EXPECT_TRUE(hooks.errors.empty());
}

TEST_F(DatabaseSaveTest, OpeningComputesValuesAndDropsTheWorkOfCoachesWithoutAClub)
{
    PLAYER* player = database->get_player(1);
    player->values.overall_value = 12345; // stale: saving does not compute values
    player->expectation = 0;
    ASSERT_TRUE(database->save_database(false));
    ASSERT_TRUE(reopen()) << (hooks.errors.empty() ? "" : hooks.errors.back());
    player = database->get_player(1);
    PLAYER_VALUES fresh;
    player->calculate_values(nullptr, &fresh, false, false);
    EXPECT_NE(player->values.overall_value, 12345);
    EXPECT_EQ(player->values.overall_value, fresh.overall_value);
    EXPECT_NE(player->expectation, 0);

    const COACH* scout = database->get_coach(2);
    ASSERT_NE(scout, nullptr);
    EXPECT_EQ(scout->current_task.busy, 1);
    EXPECT_EQ(scout->current_task.days_left, 9);
    EXPECT_EQ(scout->task_queue.count, 2);
    EXPECT_EQ(scout->queue_position, 1);
    EXPECT_EQ(scout->history.count, 1);
    EXPECT_NE(scout->find_contract_offer(2), nullptr);
    const COACH* free_coach = database->get_coach(3);
    ASSERT_NE(free_coach, nullptr);
    EXPECT_EQ(free_coach->current_task.busy, 0);
    EXPECT_EQ(free_coach->current_task.type, 0);
    EXPECT_EQ(free_coach->current_task.data, 0);
}

// What the files do not keep stands in the game kept open after a save as it stands in a
// game reopened from that save: the active players listed by id (a new player who took a
// deleted player's slot joined the list at its end), no best position worked out (the
// load's own passes work some out; a save leaves older ones behind) and no club's roster
// as its last computer manager's pass found it.
TEST_F(DatabaseSaveTest, AfterASaveTheGameKeptOpenListsAndForgetsWhatAReopenedGameDoes)
{
    auto active_ids = [this] {
        std::vector<int32_t> ids;
        for (int32_t i = 0; i < database->active_players.count; ++i)
            ids.push_back(static_cast<const PLAYER*>(database->active_players.items[i])->id);
        return ids;
    };
    auto cached_positions = [this] {
        std::vector<int32_t> cached;
        for (int32_t i = 0; i < database->players.count; ++i)
            if (const auto* player = static_cast<const PLAYER*>(database->players.items[i]))
                cached.push_back(player->cached_main_position);
        return cached;
    };
    PLAYER* first = database->get_player(1);
    ASSERT_NE(first, nullptr);
    ASSERT_FALSE(first->retired);
    database->delete_player(first);
    PLAYER* newcomer = make_player(*database, "Nick", "New", false);
    ASSERT_EQ(newcomer->id, 1) << "the new player takes the deleted player's slot";
    for (int32_t i = 0; i < database->players.count; ++i)
        if (auto* player = static_cast<PLAYER*>(database->players.items[i]))
            player->cached_main_position = 6;
    // The roster the club's last computer manager's pass found: a club whose roster
    // differs from it rebuilds its lineups at its next pass.
    auto last_active = [this] {
        const TEAM* club = database->get_team(1);
        return std::vector<int32_t>(std::begin(club->last_active_roster), std::end(club->last_active_roster));
    };
    std::copy(std::begin(database->get_team(1)->roster), std::end(database->get_team(1)->roster),
              database->get_team(1)->last_active_roster);
    ASSERT_NE(last_active(), std::vector<int32_t>(TEAM_ROSTER_SIZE, 0));

    ASSERT_TRUE(database->save_database(false));
    const std::vector<int32_t> kept_open = active_ids();
    EXPECT_TRUE(std::is_sorted(kept_open.begin(), kept_open.end()));
    EXPECT_EQ(cached_positions(), std::vector<int32_t>(cached_positions().size(), 0));
    const std::vector<int32_t> kept_open_last_active = last_active();

    ASSERT_TRUE(reopen()) << (hooks.errors.empty() ? "" : hooks.errors.back());
    EXPECT_EQ(active_ids(), kept_open);
    EXPECT_EQ(cached_positions(), std::vector<int32_t>(cached_positions().size(), 0));
    EXPECT_EQ(last_active(), kept_open_last_active);
}

TEST_F(DatabaseSaveTest, GameNotLoadedWritesNothing)
{
    database->game_loaded = 0;
    EXPECT_FALSE(database->save_database(false));
    EXPECT_TRUE(read_game_files().empty());
    EXPECT_TRUE(hooks.errors.empty());
}

TEST_F(DatabaseSaveTest, EveryFileCarriesItsHeaderAndTheRecordsStartAfterIt)
{
    ASSERT_TRUE(database->save_database(false));
    for (const auto& [name, bytes] : read_game_files())
    {
        // world.dat has a layout of its own; injuries.dat is a plain count and records.
        if (name == "world.dat" || name == "injuries.dat")
            continue;
        ASSERT_GE(bytes.size(), 173u) << name;
        EXPECT_EQ(std::string(bytes.begin() + 1, bytes.begin() + 5), "VORN") << name;
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(bytes.data() + 25)), name);
    }
    // options.dat: the header (version 2, one record) and the shown league.
    Bytes options = read_bytes(game_path("options.dat"));
    EXPECT_EQ(options.size(), 177u);
}

TEST_F(DatabaseSaveTest, FailedWriteAnywhereKeepsThePreviousSaveAndTheGame)
{
    ASSERT_TRUE(database->save_database(false));
    const std::map<std::string, Bytes> saved = read_game_files();
    // What the next save writes: every file but retired.dat, whose players are unchanged.
    const int64_t total = total_saved_bytes() - static_cast<int64_t>(saved.at("retired.dat").size()) -
                          static_cast<int64_t>(saved.size());
    // A change the failed saves must neither write nor undo.
    database->get_team(1)->name = "Changed";
    std::vector<int32_t> offsets;
    for (int32_t i = 0; i < 3; ++i)
        offsets.push_back(retired_player(i)->retired_record_offset);
    install_database_save_file_opener(database_game_fixture::open_budget_file);

    for (int64_t budget : {int64_t{0}, int64_t{100}, int64_t{2000}, total / 3, total / 2, total - 20})
    {
        SCOPED_TRACE(budget);
        hooks.errors.clear();
        BUDGET_DATA_FILE::arm(budget);
        EXPECT_FALSE(database->save_database(false));
        ASSERT_EQ(hooks.errors.size(), 1u);
        EXPECT_EQ(hooks.errors[0].rfind("DATABASE::save_database - could not save ", 0), 0u) << hooks.errors[0];
        expect_files_unchanged(saved);
        EXPECT_TRUE(leftover_temporaries().empty());
        EXPECT_STREQ(database->get_team(1)->name.c_str(), "Changed");
        EXPECT_EQ(database->game_loaded, 1);
        for (int32_t i = 0; i < 3; ++i)
            EXPECT_EQ(retired_player(i)->retired_record_offset, offsets[i]);
    }

    BUDGET_DATA_FILE::arm(-1);
    ASSERT_TRUE(database->save_database(false));
    ASSERT_TRUE(reopen()) << (hooks.errors.empty() ? "" : hooks.errors.back());
    EXPECT_STREQ(database->get_team(1)->name.c_str(), "Changed");
}

TEST_F(DatabaseSaveTest, FullDiskIsFoundAtFlushAndCloseForEveryFile)
{
    ASSERT_TRUE(database->save_database(false));
    const std::map<std::string, Bytes> saved = read_game_files();
    // A changed retired player makes the save write retired.dat as well.
    retired_player(1)->hall_of_fame = 1;
    install_database_save_file_opener(database_game_fixture::open_on_full_disk);
    const struct
    {
        const char* file;
        const char* message;
    } cases[] = {
        {"options.dat", "DATABASE::save_database - could not save options file"},
        {"names.dat", "DATABASE::save_database - could not save names file"},
        {"players.dat", "DATABASE::save_database - could not save players file"},
        {"retired.dat", "DATABASE::save_database - could not save players file"},
        {"teams.dat", "DATABASE::save_database - could not save teams file"},
        {"world.dat", "DATABASE::save_database - could not save leagues file"},
        {"faces.dat", "DATABASE::save_database - could not save faces file"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.file);
        hooks.errors.clear();
        database_game_fixture::full_disk_name = c.file;
        EXPECT_FALSE(database->save_database(false));
        ASSERT_EQ(hooks.errors.size(), 1u);
        EXPECT_EQ(hooks.errors[0], c.message);
        expect_files_unchanged(saved);
        EXPECT_TRUE(leftover_temporaries().empty());
        EXPECT_EQ(retired_player(1)->hall_of_fame, 1);
    }
}

TEST_F(DatabaseSaveTest, UnchangedRetiredPlayersAreNeitherReadNorRewritten)
{
    ASSERT_TRUE(database->save_database(false));
    ASSERT_TRUE(reopen()) << (hooks.errors.empty() ? "" : hooks.errors.back());
    const ino_t before = inode_of(game_path("retired.dat"));
    ASSERT_TRUE(database->save_database(false));
    EXPECT_EQ(inode_of(game_path("retired.dat")), before);
    for (int32_t i = 0; i < 3; ++i)
        EXPECT_EQ(retired_player(i)->records_loaded, 0);

    // Looking at a retired player does not make him changed either.
    ASSERT_EQ(database->get_player(7)->yearly_batting_records.count, 2);
    ASSERT_TRUE(database->save_database(false));
    EXPECT_EQ(inode_of(game_path("retired.dat")), before);
    EXPECT_EQ(retired_player(1)->records_loaded, 0);
}

// A retired player read back for a page and given up again by the players' day is as
// unchanged to the next save as he is to a game reopened from the save, which reads him
// as a summary: retired.dat stays as it is in both.
TEST_F(DatabaseSaveTest, ARetiredPlayerGivenUpByThePlayersDayLeavesRetiredFileAlone)
{
    ASSERT_TRUE(database->save_database(false));
    ASSERT_TRUE(reopen()) << (hooks.errors.empty() ? "" : hooks.errors.back());
    const ino_t before = inode_of(game_path("retired.dat"));
    ASSERT_TRUE(database->load_retired_player(retired_player(1)));
    ASSERT_EQ(retired_player(1)->records_loaded, 1);
    database->world->update_players_daily();
    EXPECT_EQ(retired_player(1)->records_loaded, 0) << "the day gives his records up";
    ASSERT_TRUE(database->save_database(false));
    EXPECT_EQ(inode_of(game_path("retired.dat")), before);
}

// An offer stays on file after its player retired with it open. The club's payroll
// sums its offers every day: a retired player's summary says he is no free agent and
// holds his contract, so his records stay in retired.dat (read back, they also made every
// league's index of the season's players start over the next day).
TEST_F(DatabaseSaveTest, AnOpenOfferToARetiredPlayerLeavesHisRecordsUnread)
{
    ASSERT_TRUE(database->save_database(false));
    ASSERT_TRUE(reopen()) << (hooks.errors.empty() ? "" : hooks.errors.back());
    PLAYER* retired = retired_player(1);
    ASSERT_EQ(retired->records_loaded, 0);
    TEAM* club = database->get_team(1);
    ASSERT_NE(club, nullptr);
    const int32_t pending_before = club->get_pending_free_agent_offers();
    const int32_t next_payroll_before = club->compute_next_season_payroll();
    CONTRACT_OFFER* offer = new CONTRACT_OFFER();
    offer->player_id = retired->id;
    offer->contract_team_id = club->team_id;
    offer->submitted = 1;
    offer->salary0 = 700000;
    offer->salary1 = 900000;
    offer->offer_kind = 0;
    offer->offer_date = database->world->date;
    database->add_contract_offer(offer);

    const int32_t pending = club->get_pending_free_agent_offers();
    const int32_t next_payroll = club->compute_next_season_payroll();
    EXPECT_EQ(pending, pending_before) << "he is no free agent";
    // A contract without a year to come: the unanswered offer counts for next season.
    EXPECT_EQ(next_payroll, retired->contract.get_years() - retired->contract.current_year - 1 > 0
                                ? next_payroll_before
                                : next_payroll_before + 900000);
    EXPECT_EQ(retired->records_loaded, 0) << "read back from retired.dat";
    // The same sums as with his records read.
    ASSERT_TRUE(database->load_retired_player(retired));
    EXPECT_EQ(club->get_pending_free_agent_offers(), pending);
    EXPECT_EQ(club->compute_next_season_payroll(), next_payroll);
}

TEST_F(DatabaseSaveTest, ChangedRetiredPlayerIsWrittenWithHisFullRecord)
{
    ASSERT_TRUE(database->save_database(false));
    ASSERT_TRUE(reopen()) << (hooks.errors.empty() ? "" : hooks.errors.back());
    retired_player(2)->hall_of_fame = 1; // a change to his summary only
    const ino_t before = inode_of(game_path("retired.dat"));
    ASSERT_TRUE(database->save_database(false));
    EXPECT_NE(inode_of(game_path("retired.dat")), before);

    ASSERT_TRUE(reopen()) << (hooks.errors.empty() ? "" : hooks.errors.back());
    for (int32_t id = 6; id <= 8; ++id)
    {
        PLAYER* player = database->get_player(id);
        ASSERT_NE(player, nullptr);
        EXPECT_EQ(player->hall_of_fame, id == 8 ? 1 : 0);
        ASSERT_EQ(player->yearly_batting_records.count, 2) << id;
        EXPECT_EQ(static_cast<BASIC_BATTING_STATS*>(player->yearly_batting_records.items[1])->h, 120);
    }
    EXPECT_STREQ(database->get_player_name(8, false).c_str(), "Joe Hale");
}

// The retired grow a year older every year and nothing else of them moves: a save keeps
// such a man's stored record unread and writes his new age into it, so that the file is
// the one a full rewrite would give.
TEST_F(DatabaseSaveTest, ARetiredPlayerAYearOlderIsSavedAtHisNewAgeWithoutReadingHisRecord)
{
    ASSERT_TRUE(database->save_database(false));
    ASSERT_TRUE(reopen()) << (hooks.errors.empty() ? "" : hooks.errors.back());
    const Bytes before = read_bytes(game_path("retired.dat"));
    PLAYER* aged = retired_player(1);
    ASSERT_EQ(aged->records_loaded, 0);
    const int32_t aged_id = aged->id;
    const int16_t new_age = static_cast<int16_t>(aged->age + 1);
    const int16_t other_age = retired_player(2)->age;
    aged->age = new_age;
    database->retired_records_read.clear();
    ASSERT_TRUE(database->save_database(false));
    EXPECT_EQ(std::count(database->retired_records_read.begin(), database->retired_records_read.end(), aged_id), 0)
        << "his record was read back to be written anew";

    // The same file but for his age's bytes, which hold the new age, and the header's
    // save time, which moves whenever the two saves fall in different seconds.
    const Bytes after = read_bytes(game_path("retired.dat"));
    ASSERT_EQ(after.size(), before.size());
    const Bytes after_untimed = without_save_time(after, "retired.dat");
    const Bytes before_untimed = without_save_time(before, "retired.dat");
    const PERSON_STORED_PLACE place = get_person_stored_age_place();
    ASSERT_EQ(place.width, 2);
    // Offsets count from after the file's marker byte.
    const size_t age_at = static_cast<size_t>(aged->retired_record_offset + 1 + place.first);
    size_t other_bytes_changed = 0;
    for (size_t i = 0; i < after.size(); ++i)
        if ((i < age_at || i >= age_at + 2) && after_untimed[i] != before_untimed[i])
            ++other_bytes_changed;
    EXPECT_EQ(other_bytes_changed, 0u);
    int16_t stored = 0;
    std::memcpy(&stored, after.data() + age_at, 2);
    EXPECT_EQ(stored, new_age);

    ASSERT_TRUE(reopen()) << (hooks.errors.empty() ? "" : hooks.errors.back());
    PLAYER* reopened = database->get_player(aged_id);
    ASSERT_NE(reopened, nullptr);
    EXPECT_EQ(reopened->age, new_age);
    EXPECT_EQ(database->get_player(aged_id + 1)->age, other_age);
    ASSERT_EQ(reopened->yearly_batting_records.count, 2);
    EXPECT_EQ(static_cast<BASIC_BATTING_STATS*>(reopened->yearly_batting_records.items[1])->h, 120);
    // The next save finds him as stored and leaves the file alone.
    const ino_t kept = inode_of(game_path("retired.dat"));
    ASSERT_TRUE(database->save_database(false));
    EXPECT_EQ(inode_of(game_path("retired.dat")), kept);
}

TEST_F(DatabaseSaveTest, NewlyRetiredPlayerGoesToRetiredFileAndIsKeptAsSummary)
{
    ASSERT_TRUE(database->save_database(false));
    ASSERT_TRUE(reopen()) << (hooks.errors.empty() ? "" : hooks.errors.back());
    PLAYER* player = database->get_player(3);
    player->retired = 1;
    ASSERT_TRUE(database->save_database(false));
    EXPECT_NE(player->retired_record_offset, 0);
    EXPECT_EQ(player->records_loaded, 0);
    EXPECT_EQ(player->yearly_batting_records.count, 0);
    // His record is read back from where the save put it.
    EXPECT_EQ(database->get_player(3)->yearly_batting_records.count, 2);
    ASSERT_TRUE(reopen()) << (hooks.errors.empty() ? "" : hooks.errors.back());
    EXPECT_EQ(database->get_player(3)->retired, 1);
    EXPECT_EQ(database->get_player(3)->yearly_batting_records.count, 2);
}

TEST_F(DatabaseSaveTest, PlayerBackFromRetirementKeepsHisRecords)
{
    ASSERT_TRUE(database->save_database(false));
    ASSERT_TRUE(reopen()) << (hooks.errors.empty() ? "" : hooks.errors.back());
    PLAYER* summary = retired_player(0);
    ASSERT_EQ(summary->records_loaded, 0);
    summary->retired = 0;
    ASSERT_TRUE(database->save_database(false));
    ASSERT_TRUE(reopen()) << (hooks.errors.empty() ? "" : hooks.errors.back());
    PLAYER* player = database->get_player(6);
    EXPECT_EQ(player->retired, 0);
    EXPECT_EQ(player->yearly_batting_records.count, 2);
}

TEST_F(DatabaseSaveTest, UnreadableRetiredFileFailsTheSaveAndStays)
{
    ASSERT_TRUE(database->save_database(false));
    ASSERT_TRUE(reopen()) << (hooks.errors.empty() ? "" : hooks.errors.back());
    // The last retired player's record is cut short on disk, and his summary changed:
    // the save would have to write his summary where his full record belongs.
    Bytes retired = read_bytes(game_path("retired.dat"));
    retired.resize(retired.size() - 10);
    write_bytes(game_path("retired.dat"), retired);
    close_data_file(database->retired_file); // read it afresh
    retired_player(2)->hall_of_fame = 1;
    EXPECT_FALSE(database->save_database(false));
    ASSERT_EQ(hooks.errors.size(), 1u);
    EXPECT_EQ(hooks.errors[0], "DATABASE::save_database - could not save players file");
    EXPECT_TRUE(read_bytes(game_path("retired.dat")) == retired);
}

TEST_F(DatabaseSaveTest, SaveNeverWritesThroughALinkUnderATemporaryName)
{
    ASSERT_TRUE(database->save_database(false));
    const std::string outside = kwel_test::make_temp_folder("outside") + "/target";
    write_bytes(outside, Bytes{1, 2, 3});
    std::filesystem::create_symlink(outside, game_path("players.dat.saving"));
    ASSERT_TRUE(database->save_database(false));
    EXPECT_TRUE(read_bytes(outside) == (Bytes{1, 2, 3}));
    EXPECT_TRUE(leftover_temporaries().empty());
    EXPECT_FALSE(std::filesystem::is_symlink(game_path("players.dat")));
}

TEST_F(DatabaseSaveTest, FacesOfNobodyAreLeftOut)
{
    const struct
    {
        int32_t owner;
        uint8_t type;
        bool deleted;
    } dropped[] = {{2, 0, true}, {-1, 0, false}, {3, 3, false}};
    for (const auto& d : dropped)
    {
        PERSON_FACE* face = new PERSON_FACE(d.owner, d.type);
        face->set_deleted(d.deleted);
        database->faces.add(face);
    }
    ASSERT_TRUE(database->save_database(false));
    Bytes faces = read_bytes(game_path("faces.dat"));
    int32_t count = 0;
    std::memcpy(&count, faces.data() + 1 + 114, 4);
    EXPECT_EQ(count, 1);
    ASSERT_TRUE(reopen()) << (hooks.errors.empty() ? "" : hooks.errors.back());
    EXPECT_EQ(database->faces.count, 1);
    EXPECT_NE(database->get_player(1)->face, nullptr);
}

TEST_F(DatabaseSaveTest, SaverCalledOnItsOwnReplacesOnlyItsFiles)
{
    ASSERT_TRUE(database->save_database(false));
    const std::map<std::string, Bytes> saved = read_game_files();
    database->get_team(2)->name = "Renamed";
    ASSERT_TRUE(database->save_teams());
    std::map<std::string, Bytes> now = read_game_files();
    for (const auto& [name, bytes] : saved)
        EXPECT_EQ(now[name] == bytes, name != "teams.dat") << name;
    EXPECT_TRUE(leftover_temporaries().empty());
}

TEST_F(DatabaseSaveTest, GameFolderNameComesFromTheTitleMadeSafe)
{
    reset_databases();
    database = new DATABASE("x.lg");
    db = database;
    build_game(*database);
    database->set_game_title("../../Escape/Here");
    database->game_loaded = 1;
    ASSERT_TRUE(database->save_database(false));
    const std::string folder = database->game_folder->path_text();
    EXPECT_EQ(std::filesystem::path(folder).parent_path(), std::filesystem::path(saved_games));
    EXPECT_TRUE(database_game_fixture::file_exists(folder + "/world.dat"));
}
// --- trades and messages ---

namespace trades_and_messages
{
// Records start after the byte-order marker and the 172-byte header.
constexpr size_t first_record = 173;

int32_t long_at(const Bytes& bytes, size_t offset)
{
    int32_t value = 0;
    std::memcpy(&value, bytes.data() + offset, 4);
    return value;
}

std::string text_of(const std::string& path)
{
    Bytes bytes = read_bytes(path);
    return std::string(bytes.begin(), bytes.end());
}

std::vector<std::string> temporaries_in(const std::string& folder)
{
    std::vector<std::string> found;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().filename().string().find(".saving") != std::string::npos)
            found.push_back(entry.path().filename().string());
    return found;
}
} // namespace trades_and_messages

TEST_F(DatabaseSaveTest, TradesAndMessagesRoundTripByteForByte)
{
    using namespace trades_and_messages;
    add_trades_and_messages(*database);
    ASSERT_TRUE(database->save_database(false));

    const Bytes trades = read_bytes(game_path("trades.dat"));
    ASSERT_EQ(trades.size(), first_record + 2 * TRADE_STORED_SIZE);
    EXPECT_EQ(long_at(trades, 1 + 114), 2); // header record count
    EXPECT_EQ(long_at(trades, first_record + TRADE_STORED_SIZE), 2);

    const Bytes messages = read_bytes(game_path("messages.dat"));
    ASSERT_EQ(messages.size(),
              first_record + 3 * MAIL_MESSAGE_STORED_SIZE + 4 + 2 * MESSAGE_RECIPIENT_STORED_SIZE);
    EXPECT_EQ(long_at(messages, 1 + 114), 3);
    // The empty message slot is a placeholder with its slot's id, and it now holds one.
    const size_t placeholder = first_record + MAIL_MESSAGE_STORED_SIZE;
    EXPECT_EQ(long_at(messages, placeholder), 2);
    EXPECT_EQ(long_at(messages, placeholder + 4), 0);
    ASSERT_NE(database->get_message(2), nullptr);
    EXPECT_EQ(database->get_message(2)->message_id, 2);
    const size_t recipients = first_record + 3 * MAIL_MESSAGE_STORED_SIZE;
    EXPECT_EQ(long_at(messages, recipients), 2);
    EXPECT_EQ(long_at(messages, recipients + 4), 1);
    ASSERT_NE(database->get_message_recipient(1), nullptr);
    EXPECT_EQ(database->get_message_recipient(1)->id, 1);

    // Every message got its text file, and no temporary stayed behind.
    const std::string texts = game_path("messages");
    EXPECT_EQ(text_of(texts + "/message1.txt"),
              "Trade Proposal from Beta\nBeta offers <Joe Baker:player#2>.\nYou have 14 days.");
    EXPECT_EQ(text_of(texts + "/message2.txt"), "\n");
    EXPECT_EQ(text_of(texts + "/message3.txt"), "League News\n");
    EXPECT_TRUE(temporaries_in(texts).empty());
    for (int32_t id = 1; id <= 3; ++id)
        EXPECT_EQ(database->get_message(id)->text_changed, 0) << id;

    ASSERT_TRUE(reopen()) << (hooks.errors.empty() ? "" : hooks.errors.back());
    ASSERT_EQ(database->trades.count, 2);
    TRADE* trade = database->get_trade(1);
    EXPECT_EQ(trade->player_ids[1][3], 2);
    EXPECT_EQ(trade->draft_pick_rounds[0][1], 2);
    EXPECT_EQ(trade->cash[1], 50000);
    EXPECT_EQ(trade->days_pending, 3);
    EXPECT_EQ(database->get_trade(2)->computer_proposal, 1);
    ASSERT_EQ(database->messages.count, 3);
    MAIL_MESSAGE* first = database->get_message(1);
    EXPECT_STREQ(first->subject.c_str(), "Trade Proposal from Beta");
    EXPECT_STREQ(first->body.c_str(), "Beta offers <Joe Baker:player#2>.\nYou have 14 days.\n");
    EXPECT_EQ(first->action_id, 1);
    EXPECT_EQ(first->notify, 1);
    EXPECT_EQ(database->message_recipients.count, 2);
    EXPECT_EQ(database->get_message_recipient(2)->high_priority, 1);

    ASSERT_TRUE(database->save_database(false));
    EXPECT_TRUE(without_save_time(read_bytes(game_path("trades.dat")), "trades.dat") ==
                without_save_time(trades, "trades.dat"));
    EXPECT_TRUE(without_save_time(read_bytes(game_path("messages.dat")), "messages.dat") ==
                without_save_time(messages, "messages.dat"));
    EXPECT_EQ(text_of(texts + "/message1.txt"),
              "Trade Proposal from Beta\nBeta offers <Joe Baker:player#2>.\nYou have 14 days.");
    EXPECT_TRUE(hooks.errors.empty());
}

TEST_F(DatabaseSaveTest, FailedMessageSaveKeepsTheOldMessagesAndTheirTexts)
{
    using namespace trades_and_messages;
    add_trades_and_messages(*database);
    ASSERT_TRUE(database->save_database(false));
    const std::map<std::string, Bytes> saved = read_game_files();
    const std::string texts = game_path("messages");
    const std::string old_text = text_of(texts + "/message1.txt");
    MAIL_MESSAGE* first = database->get_message(1);
    first->subject = "Changed";
    first->text_changed = 1;
    // Two ways to fail: the text file cannot be written (a folder that cannot be removed
    // lies under its temporary name), and messages.dat meets a full disk.
    for (bool text_fails : {true, false})
    {
        SCOPED_TRACE(text_fails);
        hooks.errors.clear();
        if (text_fails)
            std::filesystem::create_directories(texts + "/message1.txt.saving/blocker");
        else
        {
            database_game_fixture::full_disk_name = "messages.dat";
            install_database_save_file_opener(database_game_fixture::open_on_full_disk);
        }
        EXPECT_FALSE(database->save_database(false));
        ASSERT_EQ(hooks.errors.size(), 1u);
        EXPECT_EQ(hooks.errors[0], "DATABASE::save_database - could not save messages file");
        expect_files_unchanged(saved);
        EXPECT_TRUE(leftover_temporaries().empty());
        EXPECT_EQ(text_of(texts + "/message1.txt"), old_text);
        EXPECT_EQ(first->text_changed, 1);
        if (text_fails)
            std::filesystem::remove_all(texts + "/message1.txt.saving");
        else
            install_database_save_file_opener(nullptr);
        EXPECT_TRUE(temporaries_in(texts).empty());
    }
    ASSERT_TRUE(database->save_database(false));
    EXPECT_EQ(text_of(texts + "/message1.txt").rfind("Changed\n", 0), 0u);
    EXPECT_EQ(first->text_changed, 0);
}
} // namespace database_save_test

namespace database_save_test
{
// A manager's copy of an online league holds no login hash in its files: his login goes
// to his private file and comes back from it when the copy opens; the commissioner's
// master keeps every login in its own file.
TEST_F(DatabaseSaveTest, AManagersCopyKeepsHisLoginOnlyInHisPrivateFile)
{
    const std::string user_data = kwel_test::make_temp_folder("member_user_data");
    std::filesystem::create_directories(user_data + "/config");
    set_path_variable("$USERDATA", database_test_paths::folder_at_path(user_data));
    const std::filesystem::path logins = std::filesystem::path(user_data) / "config" / "private" / "own_logins";
    for (const uint8_t member_copy : {uint8_t{0}, uint8_t{1}})
    {
        SCOPED_TRACE(static_cast<int>(member_copy));
        std::filesystem::remove(logins);
        database->world->online_league_mode = 1;
        database->world->league_file_name = "copy league";
        database->world->member_copy = member_copy;
        ASSERT_TRUE(database->world->save_member_copy_mark("league.lg") || member_copy == 0);
        ASSERT_GT(database->human_managers.count, 0);
        auto* manager = static_cast<HUMAN_MANAGER*>(database->human_managers.items[0]);
        ASSERT_TRUE(manager->set_password("his-own-login"));
        manager->use_password = 1;
        const std::string hash = manager->password.c_str();
        const int32_t id = manager->id;
        ASSERT_TRUE(database->save_database(false)) << (hooks.errors.empty() ? "" : hooks.errors.back());
        const Bytes saved = read_bytes(game_path("human_managers.dat"));
        const bool in_copy = std::search(saved.begin(), saved.end(), hash.begin(), hash.end()) != saved.end();
        EXPECT_EQ(in_copy, member_copy == 0);
        EXPECT_EQ(std::filesystem::exists(logins), member_copy != 0);
        if (member_copy == 0)
            continue;
        // Still his login in memory after the save, and after the copy opens again.
        EXPECT_STREQ(manager->password.c_str(), hash.c_str());
        ASSERT_TRUE(reopen()) << (hooks.errors.empty() ? "" : hooks.errors.back());
        EXPECT_EQ(database->world->member_copy, 1);
        HUMAN_MANAGER* again = database->get_human_manager(id);
        ASSERT_NE(again, nullptr);
        EXPECT_TRUE(again->check_password("his-own-login"));
        EXPECT_FALSE(again->check_password("another"));
    }
    remove_path_variable("$USERDATA");
    std::filesystem::remove_all(user_data);
}
} // namespace database_save_test
