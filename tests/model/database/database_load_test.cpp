/*
 * Saves games, damages or rewrites their files, and checks that a load either restores the game
 * fully or fails with the message for the file at fault and leaves the folder untouched. Most
 * tests go through the fixture: save, change bytes on disk, reopen, then look at the database and
 * at the errors the hooks collected. Tests that damage files first forget the checksums, so that
 * the readers of the single files have to notice the damage. A second group writes a game in old
 * formats by hand and follows its conversion, including one that fails half-way.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <vector>

#include "model/database/database.h"
#include "model/world/league.h"
#include "model/world/world_data_versions.h"
#include "tests/model/fixtures/database_game_fixture.h"

namespace database_load_test
{
using database_game_fixture::Bytes;
using database_game_fixture::BUDGET_DATA_FILE;
using database_game_fixture::read_bytes;
using database_game_fixture::write_bytes;

class DatabaseLoadTest : public database_game_fixture::DatabaseGameTest
{
  protected:
    // Ends only itself on a failed ASSERT, so callers wrap it in ASSERT_NO_FATAL_FAILURE. Pointers
    // taken from the database before the call must be fetched again after it.
    void save_and_reopen()
    {
        ASSERT_TRUE(database->save_database(false));
        ASSERT_TRUE(reopen()) << (hooks.errors.empty() ? "" : hooks.errors.back());
    }
};

// --- retired players on demand ---

TEST_F(DatabaseLoadTest, RetiredPlayerIsASummaryUntilAskedForThenReadOnce)
{
    ASSERT_NO_FATAL_FAILURE(save_and_reopen());
    PLAYER* summary = retired_player(0);
    EXPECT_EQ(summary->records_loaded, 0);
    // The offset tells where his full record lies in the retired file; a summary needs it to be
    // completed later.
    EXPECT_NE(summary->retired_record_offset, 0);
    EXPECT_EQ(summary->yearly_batting_records.count, 0);

    PLAYER* player = database->get_player(6);
    // The record is read into the same object, so pointers to the summary held elsewhere stay
    // good.
    ASSERT_EQ(player, summary);
    EXPECT_EQ(player->records_loaded, 1);
    ASSERT_EQ(player->yearly_batting_records.count, 2);
    EXPECT_EQ(static_cast<BASIC_BATTING_STATS*>(player->yearly_batting_records.items[0])->h, 100);
    EXPECT_EQ(player->events.count, 1);
    // A second look does not read him again (which would undo this).
    static_cast<BASIC_BATTING_STATS*>(player->yearly_batting_records.items[0])->h = 999;
    EXPECT_EQ(static_cast<BASIC_BATTING_STATS*>(database->get_player(6)->yearly_batting_records.items[0])->h, 999);
    EXPECT_STREQ(database->get_player_name(7, false).c_str(), "Joe Gray");
    // An id of zero and an id nobody has both give a single space, not an empty string and not a
    // failure.
    EXPECT_STREQ(database->get_player_name(0, false).c_str(), " ");
    EXPECT_STREQ(database->get_player_name(99, false).c_str(), " ");
}

TEST_F(DatabaseLoadTest, ReadingTheRecordKeepsChangesToHisOtherFields)
{
    ASSERT_NO_FATAL_FAILURE(save_and_reopen());
    // Both fields are changed while he is still a summary. The read that get_player starts below
    // must add his yearly records without putting the saved values of these fields back.
    retired_player(1)->hall_of_fame = 1;
    retired_player(1)->local_pop = 9;
    PLAYER* player = database->get_player(7);
    EXPECT_EQ(player->hall_of_fame, 1);
    EXPECT_EQ(player->local_pop, 9);
    EXPECT_EQ(player->yearly_batting_records.count, 2);
}

TEST_F(DatabaseLoadTest, FailedReadLeavesTheSummaryAndIsNotRetried)
{
    ASSERT_NO_FATAL_FAILURE(save_and_reopen());
    Bytes retired = read_bytes(game_path("retired.dat"));
    // Cutting ten bytes off the end spoils only the last record, that of player 8; the records
    // ahead of it keep their offsets and their full length.
    retired.resize(retired.size() - 10);
    write_bytes(game_path("retired.dat"), retired);
    close_data_file(database->retired_file); // read it afresh
    PLAYER* player = database->get_player(8);
    // A failed read still returns the player: callers get the summary, with records_loaded at 0,
    // not null.
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->records_loaded, 0);
    EXPECT_EQ(player->yearly_batting_records.count, 0);
    EXPECT_EQ(player->events.count, 1); // the summary as it was
    EXPECT_FALSE(database->load_retired_player(player));
    // The players before him are whole.
    EXPECT_EQ(database->get_player(6)->yearly_batting_records.count, 2);
    // Failing to read one retired player is not reported through the error hook, unlike a failure
    // of the load itself.
    EXPECT_TRUE(hooks.errors.empty());
}

// --- failures while loading ---

TEST_F(DatabaseLoadTest, DamagedFileFailsTheLoadAndIsNeverSavedOver)
{
    ASSERT_TRUE(database->save_database(false));
    // With the checksum list in place a changed file could be refused before its own reader sees
    // it; dropping the list lets each case reach the message it expects.
    forget_checksums();
    const struct
    {
        const char* file;
        size_t keep; // bytes kept; 0 removes the file
        const char* message;
    } cases[] = {
        {"world.dat", 40, "DATABASE::load_database - could not load world file"},
        {"names.dat", 180, "DATABASE::load_database - could not load names file"},
        {"teams.dat", 0, "DATABASE::load_database - could not load teams file"},
        {"teams.dat", 300, "DATABASE::load_database - could not load teams file"},
        {"parks.dat", 200, "DATABASE::load_database - could not load ballparks file"},
        {"coaches.dat", 0, "DATABASE::load_database - could not load coaches file"},
        {"coaches.dat", 700, "DATABASE::load_database - could not load coaches file"},
        {"players.dat", 600, "DATABASE::load_database - could not load players file"},
        {"retired.dat", 600, "DATABASE::load_database - could not load players file"},
        {"offers.dat", 100, "DATABASE::load_database - could not load offers file"},
        {"faces.dat", 180, "DATABASE::load_database - could not load faces file"},
    };
    const std::map<std::string, Bytes> whole = read_game_files();
    for (const auto& c : cases)
    {
        SCOPED_TRACE(std::string(c.file) + " " + std::to_string(c.keep));
        Bytes damaged = whole.at(c.file);
        // A resize to more than the file's size would pad it with zeros instead of cutting it, so
        // the case would no longer test a short file.
        ASSERT_GT(damaged.size(), c.keep);
        damaged.resize(c.keep);
        if (c.keep == 0)
            std::filesystem::remove(game_path(c.file));
        else
            write_bytes(game_path(c.file), damaged);
        // Taken after the damage, because the refused save must leave the folder exactly as the
        // failed load found it, damaged file included.
        const std::map<std::string, Bytes> on_disk = read_game_files();
        // Cleared for each case, so that the last error checked below cannot be left over from the
        // one before.
        hooks.errors.clear();
        EXPECT_FALSE(reopen());
        ASSERT_FALSE(hooks.errors.empty());
        EXPECT_EQ(hooks.errors.back(), c.message);
        EXPECT_EQ(database->game_loaded, 0);
        // With game_loaded at 0 the save must be refused; writing out a partly loaded database
        // would replace files that are still good.
        EXPECT_FALSE(database->save_database(false));
        EXPECT_TRUE(read_game_files() == on_disk);
        // Puts the whole file back, so that each case has one damaged file and the reopen after
        // the loop finds an undamaged game.
        write_bytes(game_path(c.file), whole.at(c.file));
    }
    hooks.errors.clear();
    EXPECT_TRUE(reopen());
    EXPECT_TRUE(hooks.errors.empty());
}

TEST_F(DatabaseLoadTest, MessagesFileWithAnotherFilesHeaderFailsTheLoad)
{
    ASSERT_TRUE(database->save_database(false));
    forget_checksums();
    // The names file is well formed, so its length gives nothing away; only the header shows that
    // it is not a messages file.
    write_bytes(game_path("messages.dat"), read_bytes(game_path("names.dat")));
    EXPECT_FALSE(reopen());
    EXPECT_EQ(hooks.errors.back(), "DATABASE::load_database - could not load messages file");
}

// Supplies a manager when the load asks for one and remembers the pointer, so the test can tell
// that the database took over this very object.
class DEFAULT_MANAGER_HOOKS : public DATABASE_PERSISTENCE_HOOKS
{
  public:
    HUMAN_MANAGER* made = nullptr;
    HUMAN_MANAGER* make_default_manager(DATABASE*) override { return made = new HUMAN_MANAGER(); }
};

// A save of an earlier version (no checksum list) may lack these files: each reads as
// empty. (With the list, a file it names that is gone is refused: the hostile files'
// tests.)
TEST_F(DatabaseLoadTest, OptionalFilesMayBeMissing)
{
    ASSERT_TRUE(database->save_database(false));
    // Makes the save look like one without a checksum list, the only kind in which these files may
    // be absent.
    forget_checksums();
    for (const char* name : {"scouting.dat", "trades.dat", "offers.dat", "messages.dat", "faces.dat",
                             "human_managers.dat", "weather.dat", "ethnicities.dat", "nations2.dat", "options.dat"})
        std::filesystem::remove(game_path(name));
    DEFAULT_MANAGER_HOOKS manager_hooks;
    install_database_persistence_hooks(&manager_hooks);
    // The result is kept and checked only after the hooks are uninstalled. An ASSERT on the reopen
    // itself could leave the test early, with the database still pointing at a local object that
    // is gone.
    const bool opened = reopen();
    install_database_persistence_hooks(nullptr);
    ASSERT_TRUE(opened);
    EXPECT_TRUE(hooks.errors.empty());
    ASSERT_NE(manager_hooks.made, nullptr);
    EXPECT_EQ(database->current_manager, manager_hooks.made);
    EXPECT_EQ(database->players.count, 8);
}

TEST_F(DatabaseLoadTest, LoadingRepairsWhatItFinds)
{
    database->get_team(2)->park_id = 7; // parks.dat holds one park
    NATION* nation = static_cast<NATION*>(database->world->nations.items[0]);
    // The shares add up to 800 of 1000. The load gives the missing 200 to the third group, which
    // the check on index 2 below confirms.
    const int32_t shares[5] = {500, 300, 0, 0, 0};
    std::copy(std::begin(shares), std::end(shares), nation->ethnicity_pct);
    ASSERT_NO_FATAL_FAILURE(save_and_reopen());
    EXPECT_EQ(database->get_team(2)->park_id, 1);
    // The reopen built new nations, so the pointer from before the save may no longer be used.
    nation = static_cast<NATION*>(database->world->nations.items[0]);
    EXPECT_EQ(nation->ethnicity_pct[2], 200);
}

TEST_F(DatabaseLoadTest, OpeningOrdersTheNationsByShortName)
{
    // Full names and short names in opposite orders: the short names decide.
    const char* rows[][3] = {{"Aland", "Zed", "ZED"}, {"Zanzibar", "Able", "ABL"}};
    int32_t id = 900;
    for (const auto& row : rows)
    {
        auto* nation = new NATION();
        nation->name = row[0];
        nation->short_name = row[1];
        nation->abbreviation = row[2];
        nation->nation_id = id++;
        // The list takes the pointer itself, so the nation is not deleted here.
        database->world->nations.add(nation);
    }
    ASSERT_NO_FATAL_FAILURE(save_and_reopen());
    const PTRARRAY& nations = database->world->nations;
    ASSERT_GE(nations.count, 3);
    // Compares each neighbouring pair by strcmp, so equal short names are allowed. Sorting by full
    // name would put Aland, with short name Zed, before Zanzibar, with short name Able, and fail
    // here.
    for (int32_t i = 1; i < nations.count; ++i)
        EXPECT_LE(std::strcmp(static_cast<NATION*>(nations.items[i - 1])->short_name.c_str(),
                              static_cast<NATION*>(nations.items[i])->short_name.c_str()),
                  0)
            << i;
    EXPECT_STREQ(static_cast<NATION*>(nations.items[0])->short_name.c_str(), "Able");
}

TEST_F(DatabaseLoadTest, OnlyTheNewestOfferOfATeamToAPlayerStaysAttached)
{
    database->get_player(2)->free_agent = 1;
    CONTRACT_OFFER* older = static_cast<CONTRACT_OFFER*>(database->contract_offers.items[0]);
    // Both offers carry the same day and differ only in the time, 9:00 against 10:30, so comparing
    // the date alone could not tell which is newer.
    older->offer_date.set_date_and_time(15, 6, 2010, 9, 0, 0);
    CONTRACT_OFFER* newer = new CONTRACT_OFFER();
    newer->player_id = 2;
    newer->contract_team_id = 1;
    newer->offer_date.set_date_and_time(15, 6, 2010, 10, 30, 0);
    // The newer offer comes first in the file.
    database->contract_offers.items[0] = newer;
    // Adds the older offer again behind the newer one, whose slot it gave up above. Keeping simply
    // the last one read would therefore attach the wrong offer.
    database->add_contract_offer(older);
    ASSERT_NO_FATAL_FAILURE(save_and_reopen());
    PLAYER* player = database->get_player(2);
    ASSERT_EQ(player->contract_offers.count, 1);
    CONTRACT_OFFER* attached = static_cast<CONTRACT_OFFER*>(player->contract_offers.items[0]);
    EXPECT_EQ(attached->offer_date.get_hour(), 10);
    // The older offer is not dropped from the database: it stays in the list at its place and is
    // marked as withdrawn.
    EXPECT_EQ(static_cast<CONTRACT_OFFER*>(database->contract_offers.items[1])->withdrawn, 1);
}

// --- a game of an older format ---

// world.dat of a world with no nations or leagues as formats 3 and 4 lay it out.
void write_old_world(DATA_DEVICE& d, int32_t format)
{
    // A freshly made world supplies the values. What matters is the order and width of the writes:
    // one field too many or too few shifts everything after it, and the reader would take wrong
    // bytes for the counts at the end.
    WORLD world;
    world.date.set_date_and_time(1, 4, 2003, 0, 0, 0);
    auto text = [&d](const char* value) {
        KWEL_STRING stored(value);
        stored.put_to_data_device(&d);
    };
    world.date.put_to_data_device(&d);
    d.write_long(static_cast<uint32_t>(world.start_year));
    // The format number stands in the data itself, right after the start year, and tells the
    // reader which layout follows.
    d.write_long(static_cast<uint32_t>(format));
    text("KEYTEXTKEYTEXTKEYTEXT");
    text("");
    d.write_byte(world.complete_scouting_system);
    d.write_byte(world.complete_coaching_system);
    for (double speed : {world.batter_development_speed, world.batter_aging_speed, world.pitcher_development_speed,
                         world.pitcher_aging_speed, world.financial_coefficient})
        d.write_double(speed);
    d.write_byte(world.no_general_manager_firings);
    d.write_byte(world.injuries_enabled);
    // The writers take unsigned values; the casts keep the bits of a negative number, so it reads
    // back unchanged.
    for (int32_t value : {world.injury_frequency, world.trading_preference, world.trading_difficulty,
                          world.ai_trading_frequency})
        d.write_long(static_cast<uint32_t>(value));
    text("");
    text("");
    text("");
    d.write_long(static_cast<uint32_t>(world.ftp_port));
    d.write_long(static_cast<uint32_t>(world.reserved_ftp_value));
    d.write_byte(world.player_development_disabled);
    text("");
    d.write_byte(world.online_league_mode);
    d.write_long(static_cast<uint32_t>(world.position_player_fatigue));
    for (uint8_t value : {world.actual_ratings_scale, world.potential_ratings_scale, world.coach_ratings_scale,
                          world.box_scores_from, world.game_logs_from, world.auto_save, world.hidden_players})
        d.write_byte(value);
    text("");
    d.write_byte(world.personality_ratings);
    d.write_byte(world.delete_retired_never_in_majors);
    d.write_long(0);
    d.write_byte(world.sabermetric_lineups);
    d.write_byte(world.overall_rating_display);
    for (uint8_t weight : world.evaluation_weights)
        d.write_byte(weight);
    for (int16_t value : {world.weaken_hitters_at_bats, world.adjust_hitters_at_bats, world.weaken_pitchers_innings,
                          world.adjust_pitchers_innings})
        d.write_short(static_cast<uint16_t>(value));
    for (uint8_t value : {world.historical_rating_variation, world.morale_system, world.keep_career_splits,
                          world.keep_career_fielding, world.keep_career_postseason, world.player_pictures_for,
                          world.create_player_pictures, world.update_player_pictures, world.coach_pictures_for,
                          world.monthly_dump_csv, world.monthly_dump_access, world.monthly_dump_mysql,
                          world.yearly_dump_csv, world.yearly_dump_access, world.yearly_dump_mysql,
                          world.archive_reports_annually})
        d.write_byte(value);
    // Nine filler bytes that are not zero. A reader that does not step over exactly nine would
    // pick up 0xEE as a field, which zeros could hide.
    for (int32_t i = 0; i < 9; ++i)
        d.write_byte(0xEE);
    d.write_byte(world.other_ratings_scale);
    d.write_byte(world.acting_as_notice_shown);
    text("");
    for (uint8_t value : {world.keep_news_logs, world.keep_injury_logs, world.keep_transaction_logs,
                          world.cut_off_ratings_at_max, static_cast<uint8_t>(world.facegen_colour_mode),
                          world.overall_rating_all_players, world.reserved_flag, world.talent_change_randomness,
                          world.dynamic_top_prospects})
        d.write_byte(value);
    // Thirteen more filler bytes with a value of their own, for the same reason.
    for (int32_t i = 0; i < 13; ++i)
        d.write_byte(0xDD);
    d.write_short(static_cast<uint16_t>(world.no_beard_share));
    // From here on each list is just its four-byte count of zero, with no records behind it.
    d.write_long(0); // beard rows
    d.write_long(0); // nations
    d.write_long(0); // leagues
    d.write_long(0); // scheduled games
    d.write_long(0); // events
}

// Takes the format number as its parameter, so that each test below runs once per old format with
// the same hand-written folder.
class DatabaseLoadOldFormatTest : public DatabaseLoadTest, public ::testing::WithParamInterface<int32_t>
{
  protected:
    // A headerless game folder: each file the marker, a plain count and the records.
    void build_old_game(int32_t format)
    {
        reset_databases();
        // The folder is emptied first; files of the fixture's own game left in it would mix the
        // current format with the old one.
        std::filesystem::remove_all(game_path());
        std::filesystem::create_directories(game_path());
        FOLDER folder = database_test_paths::folder_at_path(game_path());
        DATA_FILE* file = folder.open_data_file("world.dat", DATA_FILE_CREATE, DATA_FILE_MARKER);
        ASSERT_NE(file, nullptr);
        write_old_world(*file, format);
        // Closing has to succeed before the next file is opened, since the reopen later reads
        // these files from disk.
        ASSERT_TRUE(close_data_file(file));
        file = folder.open_data_file("names.dat", DATA_FILE_CREATE, DATA_FILE_MARKER);
        ASSERT_NE(file, nullptr);
        // A plain count of two follows the marker directly, with no header between them; the two
        // name records come next.
        file->write_long(2);
        const char* texts[] = {"Walter", "Johnson"};
        for (int32_t i = 0; i < 2; ++i)
        {
            PERSON_NAME name;
            name.text = texts[i];
            name.id = i + 1;
            // Walter gets id 1 as a first name, Johnson id 2 as a last name.
            name.is_first_name = i == 0;
            ASSERT_TRUE(name.put_to_data_device(file));
        }
        ASSERT_TRUE(close_data_file(file));
        // These four files must exist even when they hold nothing, so each gets a count of zero.
        // Trades, offers, messages and the other optional files are left out and read as empty.
        for (const char* empty : {"teams.dat", "parks.dat", "coaches.dat", "players.dat"})
        {
            file = folder.open_data_file(empty, DATA_FILE_CREATE, DATA_FILE_MARKER);
            ASSERT_NE(file, nullptr);
            file->write_long(0);
            ASSERT_TRUE(close_data_file(file));
        }
    }
};

TEST_P(DatabaseLoadOldFormatTest, OpensAndIsRewrittenWithHeaders)
{
    build_old_game(GetParam());
    ASSERT_TRUE(reopen());
    EXPECT_TRUE(hooks.errors.empty());
    EXPECT_EQ(database->game_loaded, 1);
    // The world came in with format 3 or 4 and must carry the current number once it is open.
    EXPECT_EQ(database->world->get_format_version(), WORLD_FORMAT_VERSION);
    ASSERT_EQ(database->names.count, 2);
    EXPECT_STREQ(database->get_name_entry(1)->text.c_str(), "Walter");
    Bytes names = read_bytes(game_path("names.dat"));
    ASSERT_GT(names.size(), 5u);
    // Byte 0 is the marker, so the header's text is at bytes 1 to 4. The old file had its count
    // there, which shows that opening rewrote it.
    EXPECT_EQ(std::string(names.begin() + 1, names.begin() + 5), "VORN");
    // Nothing but the game folder may remain among the saved games, so no working folder of the
    // conversion is left behind.
    for (const auto& entry : std::filesystem::directory_iterator(saved_games))
        EXPECT_EQ(entry.path().filename(), "league.lg");
}

TEST_P(DatabaseLoadOldFormatTest, FailedConversionLeavesTheOldGameWhole)
{
    build_old_game(GetParam());
    std::map<std::string, Bytes> before = read_game_files();
    std::vector<int32_t> versions_before;
    // Entries count from 1 and the last one is included, hence the <= here and in the loop after
    // the failed load.
    for (int32_t entry = 1; entry <= WORLD_DATA_VERSION_KEPT; ++entry)
        versions_before.push_back(get_data_version(entry));
    install_database_save_file_opener(database_game_fixture::open_budget_file);
    // With the opener above in place, the files of a save are budget files, and this small budget
    // makes the rewrite of the converted game run out part of the way through.
    BUDGET_DATA_FILE::arm(150);
    EXPECT_FALSE(reopen());
    // The old game's data versions were in force while it loaded; they go with it.
    std::vector<int32_t> versions_after;
    for (int32_t entry = 1; entry <= WORLD_DATA_VERSION_KEPT; ++entry)
        versions_after.push_back(get_data_version(entry));
    EXPECT_EQ(versions_after, versions_before);
    EXPECT_FALSE(hooks.errors.empty());
    EXPECT_EQ(database->game_loaded, 0);
    // The conversion may not touch the old files until the new ones are complete: after the
    // failure each file must match its earlier bytes.
    EXPECT_TRUE(read_game_files() == before);
    for (const auto& entry : std::filesystem::directory_iterator(saved_games))
        EXPECT_EQ(entry.path().filename(), "league.lg");
}

// Runs both tests above with format 3 and with format 4, four runs in all.
INSTANTIATE_TEST_SUITE_P(DatabaseLoadOldFormats, DatabaseLoadOldFormatTest, ::testing::Values(3, 4));
// --- trades and messages ---

TEST_F(DatabaseLoadTest, DamagedTradesOrMessagesFailTheLoad)
{
    add_trades_and_messages(*database);
    ASSERT_TRUE(database->save_database(false));
    forget_checksums();
    const std::map<std::string, Bytes> whole = read_game_files();
    const size_t records = 173; // after the marker and the header
    // Three messages of fixed size lie between the start of the records and the four-byte
    // recipient count, so its place can be worked out and patched.
    const size_t recipient_count = records + 3 * MAIL_MESSAGE_STORED_SIZE;
    const char* trades_failure = "DATABASE::load_database - could not load trades file";
    const char* messages_failure = "DATABASE::load_database - could not load messages file";
    // Cuts and patches are both set per case. The second message, for example, is cut after 40
    // bytes by keeping the 173 bytes before the records, one whole message and 40 more. Keeping
    // two bytes past the start of the recipient count leaves half of that count.
    const struct
    {
        const char* name;
        const char* file;
        size_t keep;           // bytes kept (whole file: its size)
        int64_t patched_count; // written over the recipient count when not -2
        const char* message;
    } cases[] = {
        {"trade cut short", "trades.dat", records + TRADE_STORED_SIZE + 50, -2, trades_failure},
        {"message cut short", "messages.dat", records + MAIL_MESSAGE_STORED_SIZE + 40, -2, messages_failure},
        {"no recipient count", "messages.dat", recipient_count + 2, -2, messages_failure},
        {"recipient cut short", "messages.dat", whole.at("messages.dat").size() - 5, -2, messages_failure},
        {"recipient count past the end", "messages.dat", whole.at("messages.dat").size(), 3, messages_failure},
        {"huge recipient count", "messages.dat", whole.at("messages.dat").size(), 0x7FFFFFFF, messages_failure},
        {"negative recipient count", "messages.dat", whole.at("messages.dat").size(), -1, messages_failure},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        Bytes damaged = whole.at(c.file);
        damaged.resize(c.keep);
        // The mark for no patch is -2 because -1 is itself a count under test. Patched cases keep
        // the file's full size, so the resize above changes nothing for them.
        if (c.patched_count != -2)
        {
            const int32_t count = static_cast<int32_t>(c.patched_count);
            // Overwrites just the four count bytes. The recipients behind them stay, so a count of
            // 3 asks for more than the file holds, and the huge and negative counts must be
            // refused as well.
            std::memcpy(damaged.data() + recipient_count, &count, 4);
        }
        write_bytes(game_path(c.file), damaged);
        const std::map<std::string, Bytes> on_disk = read_game_files();
        hooks.errors.clear();
        EXPECT_FALSE(reopen());
        ASSERT_FALSE(hooks.errors.empty());
        EXPECT_EQ(hooks.errors.back(), c.message);
        EXPECT_FALSE(database->save_database(false));
        EXPECT_TRUE(read_game_files() == on_disk);
        // Restores the file, so the next case starts from whole files and the final reopen can
        // find all three messages.
        write_bytes(game_path(c.file), whole.at(c.file));
    }
    hooks.errors.clear();
    EXPECT_TRUE(reopen());
    EXPECT_EQ(database->messages.count, 3);
    EXPECT_TRUE(hooks.errors.empty());
}

TEST_F(DatabaseLoadTest, MessageWithoutItsTextFileHasEmptyTexts)
{
    add_trades_and_messages(*database);
    ASSERT_TRUE(database->save_database(false));
    // As an earlier version saved it: without the checksum list the text may be missing.
    forget_checksums();
    // Only the text of message 1 is removed; its record in messages.dat remains, so the message
    // must still be found by its id.
    std::filesystem::remove(game_path("messages/message1.txt"));
    ASSERT_TRUE(reopen()) << (hooks.errors.empty() ? "" : hooks.errors.back());
    EXPECT_STREQ(database->get_message(1)->subject.c_str(), "");
    EXPECT_STREQ(database->get_message(1)->body.c_str(), "");
    // A missing text affects its own message alone: message 3 still reads its subject, and no
    // error is reported.
    EXPECT_STREQ(database->get_message(3)->subject.c_str(), "League News");
    EXPECT_TRUE(hooks.errors.empty());
}
} // namespace database_load_test
