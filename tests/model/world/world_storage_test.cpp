/*
 * Checks how a WORLD is stored and read back, using byte buffers in place of files. Builder
 * helpers fill worlds, write_world and read_world carry them through the current format, and
 * write_old_world lays out earlier formats by hand so that the reader is tested against an
 * independent description. Reading also sets process-wide state, such as data versions and rating
 * scales, which the fixture resets around each test. A derived fixture reads damaged files into a
 * world that is already loaded and expects it to stay as it was. The last tests compare a
 * scheduled game's record with one written field by field.
 */
#include <gtest/gtest.h>

#include <sodium.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "model/database/record_buffer_device.h"

#include "model/world/city.h"
#include "model/world/league.h"
#include "model/world/league_event.h"
#include "model/world/league_history.h"
#include "model/world/nation.h"
#include "model/people/person.h"
#include "model/players/player.h"
#include "model/world/scheduled_game.h"
#include "model/people/scouting_report.h"
#include "model/world/world.h"
#include "model/world/world_data_versions.h"
#include "platform/byte_buffer_device.h"
#include "platform/folder.h"
#include "tests/common/recording_hooks.h"
#include "tests/common/test_files.h"
#include "tests/model/fixtures/database_test_paths.h"
#include "util/password_hash.h"
#include "util/rating_scales.h"
#include "util/text_scrambler.h"

namespace world_storage_test
{
using kwel_test::BYTE_BUFFER_DEVICE;
using Bytes = std::vector<uint8_t>;

// --- building worlds ---------------------------------------------------------------

NATION* add_nation(WORLD& world, int32_t id, const char* name, const char* abbreviation)
{
    // One city and one player id go in, so that the nested lists are stored too. The returned
    // pointer is the object in the world's list, so a test can still change the nation afterwards
    // and have the change written. An empty abbreviation is allowed here, but reading such a
    // record back fails.
    auto* nation = new NATION();
    nation->nation_id = id;
    nation->name = name;
    nation->short_name = name;
    nation->abbreviation = abbreviation;
    nation->name_nationality = "Nationals";
    nation->continent_id = 2;
    nation->baseball_quality = 3;
    auto* city = new CITY();
    city->name = "Port Ellis";
    city->city_id = 4;
    city->population = 1200;
    nation->add_city(city);
    nation->add_player_id(77);
    world.nations.add(nation);
    return nation;
}

LEAGUE* add_league(WORLD& world, int32_t id, int32_t history_years)
{
    // History entries run from 1990 upwards: history_years of 2 gives 1990 and 1991, and 0 gives a
    // league with an empty history.
    auto* league = new LEAGUE();
    league->league_id = id;
    league->name = "Coastal League";
    league->abbr = "CL";
    league->league_level = 1;
    for (int32_t year = 0; year < history_years; ++year)
    {
        auto* entry = new LEAGUE_HISTORY(id);
        entry->year = 1990 + year;
        league->history.add(entry);
    }
    world.leagues.add(league);
    return league;
}

SCHEDULED_GAME* add_game(WORLD& world, int32_t home, int32_t away)
{
    auto* game = new SCHEDULED_GAME();
    // Taken before the game is added, so the first game gets id 1 and the second id 2. The id thus
    // equals the one-based place in the list, which a later test relies on when a game reads back
    // as deleted.
    game->game_id = world.scheduled_games.count + 1;
    game->league_id = 100;
    game->home_team = home;
    game->away_team = away;
    game->day = 3;
    game->month = 5;
    game->year = 2011;
    game->time = 1905;
    game->line_score1[9] = 4;
    game->recap = "A walk-off in the ninth";
    world.scheduled_games.add(game);
    return game;
}

void add_event(WORLD& world, int32_t type)
{
    auto* event = new LEAGUE_EVENT();
    // Numbered like the games: count plus one, read before the event joins the list.
    event->event_id = world.events.count + 1;
    event->league_id = 100;
    event->type = type;
    event->start_date.set_date(1, 3, 2011);
    event->name = "Spring training begins";
    world.events.add(event);
}

// A world whose every stored member differs from its default.
void fill_settings(WORLD& world)
{
    world.date.set_date_and_time(14, 6, 2011, 9, 30, 5);
    world.start_year = 2009;
    world.current_manager_id = 3;
    world.acting_as_notice_shown = 1;
    world.batter_development_speed = 1.25;
    world.batter_aging_speed = 0.5;
    world.pitcher_development_speed = 1.5;
    world.pitcher_aging_speed = 0.75;
    world.financial_coefficient = 2.0;
    world.complete_scouting_system = 0;
    world.complete_coaching_system = 0;
    world.no_general_manager_firings = 1;
    world.injuries_enabled = 0;
    // Negative values here and in the trading frequency and scouting accuracy below show whether
    // the sign survives being stored through unsigned writes.
    world.injury_frequency = -2;
    world.trading_preference = 1;
    world.trading_difficulty = 2;
    world.ai_trading_frequency = -1;
    world.position_player_fatigue = 3;
    world.player_development_disabled = 1;
    world.online_league_mode = 1;
    world.actual_ratings_scale = 5;
    world.potential_ratings_scale = 6;
    world.coach_ratings_scale = 2;
    world.other_ratings_scale = 3;
    world.box_scores_from = 2;
    world.game_logs_from = 3;
    world.auto_save = 4;
    world.hidden_players = 0;
    world.personality_ratings = 0;
    world.delete_retired_never_in_majors = 1;
    world.sabermetric_lineups = 0;
    // The four weights add up to 100 (40 + 20 + 10 + 30). Other sums are rescaled by the time a
    // world is read back, which would break the byte-for-byte comparison of the round trip.
    world.evaluation_weights[0] = 40;
    world.evaluation_weights[1] = 20;
    world.evaluation_weights[2] = 10;
    world.evaluation_weights[3] = 30;
    world.overall_rating_display = 2;
    world.adjust_hitters_at_bats = 300;
    world.weaken_hitters_at_bats = 60;
    world.adjust_pitchers_innings = 35;
    world.weaken_pitchers_innings = 12;
    world.historical_rating_variation = 0;
    world.morale_system = 0;
    world.keep_career_splits = 2;
    world.keep_career_fielding = 0;
    world.keep_career_postseason = 2;
    world.player_pictures_for = 2;
    world.create_player_pictures = 1;
    world.update_player_pictures = 2;
    world.coach_pictures_for = 0;
    world.facegen_colour_mode = 2;
    world.last_backup_time = 123456789;
    world.monthly_dump_csv = 1;
    world.yearly_dump_mysql = 1;
    world.archive_reports_annually = 1;
    world.reserved_flag = 1;
    world.cut_off_ratings_at_max = 0;
    world.overall_rating_all_players = 1;
    world.keep_news_logs = 3;
    world.keep_injury_logs = 2;
    world.keep_transaction_logs = 1;
    world.replays_from = 4;
    world.no_beard_share = 60;
    world.scouting_accuracy = -2;
    // Must not be 0, because a stored 0 comes back as 100.
    world.talent_change_randomness = 150;
    world.dynamic_top_prospects = 1;
    world.suspensions_enabled = 0;
    world.drug_suspensions_enabled = 0;
    world.automator_backup = 0;
    world.automator_upload_status = 0;
    world.automator_dfa_days = 5;
    world.automator_auto_play_days = 7;
    world.automator_import_file_handling = 2;
    world.ftp_host = "ftp.example.org";
    world.ftp_user = "commish";
    world.reports_directory = "/reports";
    world.team_exports_directory = "/in";
    world.ftp_port = 2121;
    world.reserved_ftp_value = 9;
    world.league_file_name = "coastal";
    world.key_text = "BcdEfgHijKlmNopQrsTuvW";
    // Two rows of five layers, each an id with a share. The -1 pairs sit in the middle and at the
    // end of the second row, so a reader that dropped them or closed the gaps would put id 42 in
    // the wrong layer.
    world.beard_table = {WORLD_BEARD_ROW{{{11, 8}, {21, 8}, {31, 8}, {41, 8}, {51, 8}}},
                         WORLD_BEARD_ROW{{{12, 7}, {22, 7}, {-1, -1}, {42, 7}, {-1, -1}}}};
}

std::unique_ptr<WORLD> make_full_world(int32_t leagues = 1, int32_t history_years = 2)
{
    // League ids count up from 100, matching the league_id that the games and events carry. The
    // two games have home and away swapped and only the second is played, so that mixed-up records
    // show in a comparison.
    auto world = std::make_unique<WORLD>();
    fill_settings(*world);
    add_nation(*world, 1, "Avalon", "AVA");
    add_nation(*world, 2, "Brisa", "BRI");
    for (int32_t i = 0; i < leagues; ++i)
        add_league(*world, 100 + i, history_years);
    add_game(*world, 1, 2);
    add_game(*world, 2, 1)->played = 1;
    add_event(*world, 5);
    add_event(*world, 9);
    return world;
}

Bytes write_world(WORLD& world, int32_t swap = 0)
{
    // The byte order is set before the first write, so the whole record follows it. Failures are
    // reported with EXPECT because GoogleTest's ASSERT macros cannot be used in a function that
    // returns a value.
    BYTE_BUFFER_DEVICE device;
    device.set_swap(swap);
    EXPECT_TRUE(world.put_to_data_device(&device));
    EXPECT_FALSE(device.has_failed());
    return device.bytes;
}

bool read_world(WORLD& world, const Bytes& bytes, int32_t swap = 0)
{
    // The result is returned and not checked here, since the tests with damaged bytes expect
    // false.
    BYTE_BUFFER_DEVICE device(bytes, swap);
    return world.get_from_data_device(&device);
}

int32_t get_long_at(const Bytes& bytes, size_t offset)
{
    // Copied with memcpy because the offsets used, such as 7 and 11, are not aligned for an
    // int32_t. The value is taken in the host's byte order, so this suits files written without
    // swapping.
    int32_t value = 0;
    std::memcpy(&value, bytes.data() + offset, 4);
    return value;
}

void put_long_at(Bytes& bytes, size_t offset, int32_t value)
{
    // Overwrites four bytes in place, so the length of the file and the offsets of later fields
    // stay the same. The caller must keep offset + 4 within the buffer.
    std::memcpy(bytes.data() + offset, &value, 4);
}

bool contains(const Bytes& bytes, const std::string& text)
{
    // An empty text is found in any non-empty buffer, so a check that something is absent needs a
    // text with characters in it.
    return std::search(bytes.begin(), bytes.end(), text.begin(), text.end()) != bytes.end();
}

// --- the test-only writer of the old layouts ---------------------------------------
// Written field by field from the stored layout of each format, independently of the
// reader's own table.

void write_text(DATA_DEVICE& device, const char* text)
{
    KWEL_STRING value(text);
    value.put_to_data_device(&device);
}

Bytes write_old_world(WORLD& world, int32_t format, const std::vector<int32_t>& versions, int32_t league_version,
                      const char* stored_password, const char* ftp_password)
{
    // The order of the writes is the stored layout, so moving a line changes the format being
    // tested. The format argument switches optional blocks on from 5, 6, 7, 8, 9 and 10 upwards,
    // and two filler blocks on up to 4. Nations, games and events use their present record
    // writers; only the world's own fields and the league records vary.
    BYTE_BUFFER_DEVICE d;
    world.date.put_to_data_device(&d);
    d.write_long(static_cast<uint32_t>(world.start_year));
    d.write_long(static_cast<uint32_t>(format));
    // Up to format 4 there is no version list, so callers pass an empty one and the key text
    // follows the format number directly. From 5 on, the vector has to hold the full list, because
    // its length is not stored.
    if (format >= 5)
        for (int32_t version : versions)
            d.write_long(static_cast<uint32_t>(version));
    write_text(d, world.key_text.c_str()); // plain up to format 11
    // Written exactly as given. A test that wants a commissioner password in the file has to
    // scramble it with the world's key text first.
    write_text(d, stored_password);
    d.write_byte(world.complete_scouting_system);
    d.write_byte(world.complete_coaching_system);
    d.write_double(world.batter_development_speed);
    d.write_double(world.batter_aging_speed);
    d.write_double(world.pitcher_development_speed);
    d.write_double(world.pitcher_aging_speed);
    d.write_double(world.financial_coefficient);
    d.write_byte(world.no_general_manager_firings);
    d.write_byte(world.injuries_enabled);
    d.write_long(static_cast<uint32_t>(world.injury_frequency));
    d.write_long(static_cast<uint32_t>(world.trading_preference));
    d.write_long(static_cast<uint32_t>(world.trading_difficulty));
    d.write_long(static_cast<uint32_t>(world.ai_trading_frequency));
    write_text(d, world.ftp_host.c_str());
    write_text(d, world.ftp_user.c_str());
    // Format 11 scrambles this password with the key text, which already stands earlier in the
    // file, so a reader has the key by the time it gets here. An empty password stays empty in
    // each format and is not scrambled.
    if (format >= 11 && ftp_password[0] != '\0')
        write_text(d, TEXT_SCRAMBLER::get_encrypted_string(ftp_password, world.key_text.c_str(), nullptr));
    else
        write_text(d, ftp_password);
    d.write_long(static_cast<uint32_t>(world.ftp_port));
    d.write_long(static_cast<uint32_t>(world.reserved_ftp_value));
    d.write_byte(world.player_development_disabled);
    write_text(d, world.reports_directory.c_str());
    d.write_byte(world.online_league_mode);
    d.write_long(static_cast<uint32_t>(world.position_player_fatigue));
    d.write_byte(world.actual_ratings_scale);
    d.write_byte(world.potential_ratings_scale);
    d.write_byte(world.coach_ratings_scale);
    d.write_byte(world.box_scores_from);
    d.write_byte(world.game_logs_from);
    d.write_byte(world.auto_save);
    d.write_byte(world.hidden_players);
    write_text(d, world.team_exports_directory.c_str());
    d.write_byte(world.personality_ratings);
    d.write_byte(world.delete_retired_never_in_majors);
    d.write_long(static_cast<uint32_t>(world.current_manager_id));
    d.write_byte(world.sabermetric_lineups);
    d.write_byte(world.overall_rating_display);
    for (uint8_t weight : world.evaluation_weights)
        d.write_byte(weight);
    // The weaken value comes before the adjust value in both pairs. With 60 and 300 for hitters,
    // and 12 and 35 for pitchers, a swapped read shows at once.
    d.write_short(static_cast<uint16_t>(world.weaken_hitters_at_bats));
    d.write_short(static_cast<uint16_t>(world.adjust_hitters_at_bats));
    d.write_short(static_cast<uint16_t>(world.weaken_pitchers_innings));
    d.write_short(static_cast<uint16_t>(world.adjust_pitchers_innings));
    for (uint8_t value : {world.historical_rating_variation, world.morale_system, world.keep_career_splits,
                          world.keep_career_fielding, world.keep_career_postseason, world.player_pictures_for,
                          world.create_player_pictures, world.update_player_pictures, world.coach_pictures_for})
        d.write_byte(value);
    for (uint8_t value : {world.monthly_dump_csv, world.monthly_dump_access, world.monthly_dump_mysql,
                          world.yearly_dump_csv, world.yearly_dump_access, world.yearly_dump_mysql,
                          world.archive_reports_annually})
        d.write_byte(value);
    if (format <= 4)
        for (int32_t i = 0; i < 9; ++i)
            d.write_byte(0xEE); // obsolete settings: must be skipped, whatever they hold
    d.write_byte(world.other_ratings_scale);
    d.write_byte(world.acting_as_notice_shown);
    write_text(d, world.league_file_name.c_str());
    d.write_byte(world.keep_news_logs);
    d.write_byte(world.keep_injury_logs);
    d.write_byte(world.keep_transaction_logs);
    d.write_byte(world.cut_off_ratings_at_max);
    d.write_byte(static_cast<uint8_t>(world.facegen_colour_mode));
    // Four bytes that exist from format 8 on. Reading them from a format 5 file would shift the
    // fields behind them, which the checks on later values would reveal.
    if (format >= 8)
        d.write_long(static_cast<uint32_t>(world.last_backup_time));
    d.write_byte(world.overall_rating_all_players);
    d.write_byte(world.reserved_flag);
    d.write_byte(world.talent_change_randomness);
    d.write_byte(world.dynamic_top_prospects);
    if (format >= 6)
    {
        // Nine single-byte flags and three longs make 21 bytes, present from format 6 on.
        for (uint8_t value : {world.automator_backup, world.automator_release_dfa,
                              world.automator_retrieve_from_server, world.automator_retrieve_from_pc,
                              world.automator_auto_play, world.automator_upload_league_file,
                              world.automator_upload_reports, world.automator_upload_status,
                              world.automator_break_if_missing})
            d.write_byte(value);
        d.write_long(static_cast<uint32_t>(world.automator_dfa_days));
        d.write_long(static_cast<uint32_t>(world.automator_auto_play_days));
        d.write_long(static_cast<uint32_t>(world.automator_import_file_handling));
    }
    if (format >= 7)
    {
        d.write_byte(world.suspensions_enabled);
        d.write_byte(world.drug_suspensions_enabled);
    }
    if (format >= 9)
        d.write_byte(world.replays_from);
    if (format >= 10)
        d.write_short(static_cast<uint16_t>(world.scouting_accuracy));
    // A second obsolete block, with a filler byte different from the first one. If the reader
    // skipped 12 or 14 bytes here instead of 13, no_beard_share would not come back as 60.
    if (format <= 4)
        for (int32_t i = 0; i < 13; ++i)
            d.write_byte(0xDD);
    d.write_short(static_cast<uint16_t>(world.no_beard_share));
    // The row count is stored, but the number of layers is not: a row is five pairs of a long and
    // a short, 30 bytes.
    d.write_long(static_cast<uint32_t>(world.beard_table.size()));
    for (const WORLD_BEARD_ROW& row : world.beard_table)
        for (const WORLD_BEARD_LAYER& layer : row)
        {
            d.write_long(static_cast<uint32_t>(layer.id));
            d.write_short(static_cast<uint16_t>(layer.share));
        }
    d.write_long(static_cast<uint32_t>(world.nations.count));
    for (int32_t i = 0; i < world.nations.count; ++i)
        static_cast<NATION*>(world.nations.items[i])->put_to_data_device(&d);
    d.write_long(static_cast<uint32_t>(world.leagues.count));
    // The league records must have the version that the reader will assume: the league entry of
    // the version list from format 5 on, and 1 for the formats without a list. The last argument
    // is true only for format 3 and below.
    for (int32_t i = 0; i < world.leagues.count; ++i)
        static_cast<LEAGUE*>(world.leagues.items[i])->write_record(&d, league_version, format <= 3);
    d.write_long(static_cast<uint32_t>(world.scheduled_games.count));
    for (int32_t i = 0; i < world.scheduled_games.count; ++i)
        static_cast<SCHEDULED_GAME*>(world.scheduled_games.items[i])->put_to_data_device(&d);
    d.write_long(static_cast<uint32_t>(world.events.count));
    for (int32_t i = 0; i < world.events.count; ++i)
        static_cast<LEAGUE_EVENT*>(world.events.items[i])->put_to_data_device(&d);
    EXPECT_FALSE(d.has_failed());
    return d.bytes;
}

// Entry i holds 30 + i, except the league entry (a readable league version), the
// person entry (a different valid version, so that entries 16 and 17 cannot be mixed
// up) and the dropped entries.
std::vector<int32_t> distinct_versions()
{
    std::vector<int32_t> versions;
    for (int32_t entry = 1; entry <= WORLD_DATA_VERSION_COUNT; ++entry)
        versions.push_back(entry > WORLD_DATA_VERSION_KEPT ? 999 : 30 + entry);
    // Entries are numbered from 1 while the vector starts at 0, hence the minus one. These two
    // lines overwrite what the loop put there, so they must come after it.
    versions[DATA_VERSION_LEAGUES - 1] = LEAGUE_DATA_VERSION;
    versions[DATA_VERSION_PERSON - 1] = 1;
    return versions;
}

// GoogleTest builds a new fixture object for each test, but the versions, rating scales and hash
// limits live outside it. They are therefore reset both before and after a test, so that neither
// an earlier suite nor this one leaves values behind.
class WorldStorageTest : public ::testing::Test
{
  protected:
    // Registered as a member, so the test folders are in place before SetUp asks for the private
    // password file's path.
    database_test_paths::DATABASE_TEST_PATHS paths = database_test_paths::register_database_test_paths();
    // Collects the error messages that failed reads report, with the latest at the back.
    RECORDING_HOOKS hooks;

    void SetUp() override
    {
        // Lowers password hashing to libsodium's minimum cost, since reading a file with an old
        // commissioner password runs the hash. TearDown restores the limits because they apply to
        // the whole process.
        set_password_hash_limits(crypto_pwhash_OPSLIMIT_MIN, crypto_pwhash_MEMLIMIT_MIN);
        reset_all_reading_state();
        // A password file left by an earlier run would win over the one in a test's old file. If
        // there is no such file, the call fails harmlessly and its result is ignored.
        std::remove(private_password_file().c_str());
    }
    void TearDown() override
    {
        reset_password_hash_limits();
        reset_all_reading_state();
        database_test_paths::remove_database_test_paths();
    }
    // Reading a world spreads its version list over several modules, each with its own reset. A
    // new process-wide value set by the reader needs its reset added here, or it will leak from
    // one test to the next.
    static void reset_all_reading_state()
    {
        reset_data_versions();
        reset_league_reading_state();
        reset_person_data_version();
        reset_player_data_version();
        reset_scouting_report_world_format_version();
        reset_rating_display_settings();
    }
    static std::string private_password_file()
    {
        // Has to agree with the place where save_ftp_password and settle_ftp_password keep the
        // file, because the tests check its content and permissions, and delete it, through this
        // path.
        FOLDER folder("$USERDATA/config");
        return std::string(folder.get_path("private")) + "/ftp_passwords";
    }
};

// --- format 12 -----------------------------------------------------------------------

TEST_F(WorldStorageTest, Format12RoundTripsByteForByteInBothByteOrders)
{
    // Write, read and write again: equal bytes mean that nothing stored was lost or altered on the
    // way. This works only because fill_settings avoids values that reading corrects.
    for (int32_t swap : {0, 1})
    {
        auto world = make_full_world();
        Bytes first = write_world(*world, swap);
        EXPECT_EQ(world->format_version, WORLD_FORMAT_VERSION);

        WORLD copy;
        ASSERT_TRUE(read_world(copy, first, swap)) << swap;
        Bytes second = write_world(copy, swap);
        EXPECT_EQ(first, second) << "swap " << swap;
        EXPECT_TRUE(hooks.errors.empty());
    }
    auto world = make_full_world();
    // Shows that the swap setting really changes the bytes. Without it, the loop above would also
    // pass if the device ignored the setting.
    EXPECT_NE(write_world(*world, 0), write_world(*world, 1));
}

// A byte comparison alone could not tell two fields that are swapped both in writing and in
// reading, so this test looks at members by name.
TEST_F(WorldStorageTest, ReadBackGivesEveryStoredMember)
{
    auto world = make_full_world();
    Bytes bytes = write_world(*world);
    WORLD copy;
    ASSERT_TRUE(read_world(copy, bytes));

    // A literal 12 and not the constant, so raising the format number makes this test fail and
    // calls for a decision about the layout.
    EXPECT_EQ(copy.format_version, 12);
    EXPECT_EQ(copy.date.get_day(), 14);
    EXPECT_EQ(copy.date.get_second(), 5);
    EXPECT_EQ(copy.start_year, 2009);
    EXPECT_EQ(copy.current_manager_id, 3);
    EXPECT_EQ(copy.pitcher_aging_speed, 0.75);
    EXPECT_EQ(copy.financial_coefficient, 2.0);
    EXPECT_EQ(copy.injury_frequency, -2);
    EXPECT_EQ(copy.ai_trading_frequency, -1);
    EXPECT_EQ(copy.other_ratings_scale, 3);
    EXPECT_EQ(copy.adjust_hitters_at_bats, 300);
    EXPECT_EQ(copy.weaken_hitters_at_bats, 60);
    EXPECT_EQ(copy.adjust_pitchers_innings, 35);
    EXPECT_EQ(copy.weaken_pitchers_innings, 12);
    EXPECT_EQ(copy.facegen_colour_mode, 2);
    EXPECT_EQ(copy.last_backup_time, 123456789);
    EXPECT_EQ(copy.scouting_accuracy, -2);
    EXPECT_EQ(copy.no_beard_share, 60);
    EXPECT_EQ(copy.replays_from, 4);
    EXPECT_EQ(copy.automator_upload_status, 0);
    EXPECT_EQ(copy.automator_import_file_handling, 2);
    EXPECT_EQ(copy.drug_suspensions_enabled, 0);
    EXPECT_STREQ(copy.ftp_host.c_str(), "ftp.example.org");
    EXPECT_STREQ(copy.team_exports_directory.c_str(), "/in");
    EXPECT_STREQ(copy.league_file_name.c_str(), "coastal");
    EXPECT_STREQ(copy.key_text.c_str(), "BcdEfgHijKlmNopQrsTuvW");
    EXPECT_EQ(copy.ftp_port, 2121);
    EXPECT_EQ(copy.unlocked, 0);
    ASSERT_EQ(copy.beard_table.size(), 2u);
    // Second row, third layer: the -1 entry is kept in its place, and the layer after it still has
    // its share of 7.
    EXPECT_EQ(copy.beard_table[1][2].id, -1);
    EXPECT_EQ(copy.beard_table[1][3].share, 7);
    ASSERT_EQ(copy.nations.count, 2);
    EXPECT_EQ(static_cast<NATION*>(copy.nations.items[1])->cities.count, 1);
    ASSERT_EQ(copy.leagues.count, 1);
    EXPECT_EQ(static_cast<LEAGUE*>(copy.leagues.items[0])->history.count, 2);
    ASSERT_EQ(copy.scheduled_games.count, 2);
    EXPECT_EQ(static_cast<SCHEDULED_GAME*>(copy.scheduled_games.items[1])->played, 1);
    EXPECT_STREQ(static_cast<SCHEDULED_GAME*>(copy.scheduled_games.items[0])->recap.c_str(),
                 "A walk-off in the ninth");
    EXPECT_EQ(copy.events.count, 2);
    // The scales are mirrored for the whole program.
    EXPECT_EQ(rating_display_settings.player_potential_scale, 6);
    EXPECT_EQ(rating_display_settings.other_player_scale, 3);
    EXPECT_FALSE(rating_display_settings.cut_off_at_max);
}

TEST_F(WorldStorageTest, WrittenHeadCarriesFormatAndDataVersionList)
{
    // The offsets follow from the head's layout: the date takes bytes 0 to 6, the start year is at
    // 7, the format at 11 and the version list at 15. Fifty entries of four bytes end at 15 + 200
    // = 215, the least size asserted below.
    WORLD world;
    world.date.set_date(1, 2, 2003);
    world.start_year = 2004;
    Bytes bytes = write_world(world);
    ASSERT_GE(bytes.size(), 215u);
    EXPECT_EQ(get_long_at(bytes, 7), 2004);
    EXPECT_EQ(get_long_at(bytes, 11), 12);
    // The current version of each of the first 17 entries. Raising one of the data versions means
    // changing its number here too. Entry 17, for example, is read at 15 + 4 * 16 = 79.
    const int32_t expected[] = {2, 3, 2, 3, 4, 3, 2, 2, 2, 3, 6, 2, 4, 2, 2, 11, 2};
    for (int32_t entry = 1; entry <= 17; ++entry)
        EXPECT_EQ(get_long_at(bytes, 15 + 4 * (entry - 1)), expected[entry - 1]) << entry;
    // Entries 27 to 50 are still written, as zeros, so that the fields after the list keep their
    // offsets.
    for (int32_t entry = 27; entry <= 50; ++entry)
        EXPECT_EQ(get_long_at(bytes, 15 + 4 * (entry - 1)), 0) << entry;
}

TEST_F(WorldStorageTest, KeyTextIsStoredScrambledWithTheFixedKey)
{
    WORLD world;
    // A long, recognisable text, so finding it in the file could not be chance. The read below
    // then shows that what was stored can be turned back without the caller giving a key.
    world.key_text = "BqrstuvwxyzBqrstuvwxyz";
    Bytes bytes = write_world(world);
    EXPECT_FALSE(contains(bytes, "BqrstuvwxyzBqrstuvwxyz"));
    WORLD copy;
    ASSERT_TRUE(read_world(copy, bytes));
    EXPECT_STREQ(copy.key_text.c_str(), "BqrstuvwxyzBqrstuvwxyz");
}

TEST_F(WorldStorageTest, ScheduledGameWithoutTeamReadsDeletedAndKeepsItsSlot)
{
    WORLD world;
    add_game(world, 1, 2);
    // Home team 0 means no team. The game reads back as deleted but is not dropped, since removing
    // it would move later games to other places and their ids would no longer match.
    add_game(world, 0, 2);
    WORLD copy;
    ASSERT_TRUE(read_world(copy, write_world(world)));
    ASSERT_EQ(copy.scheduled_games.count, 2);
    EXPECT_EQ(static_cast<SCHEDULED_GAME*>(copy.scheduled_games.items[0])->deleted, 0);
    auto* second = static_cast<SCHEDULED_GAME*>(copy.scheduled_games.items[1]);
    EXPECT_EQ(second->deleted, 1);
    EXPECT_EQ(second->game_id, 2);
}

TEST_F(WorldStorageTest, ScheduledGameRecordIs155BytesPlusItsRecap)
{
    for (const char* recap : {"", "twenty characters!!!"})
    {
        SCHEDULED_GAME game;
        game.home_team = 4;
        game.away_team = 9;
        game.starter1 = 321;
        // Index 39 checks the far end of the line score, where a loop that stops too early would
        // lose the value.
        game.line_score0[39] = 7;
        game.has_replay = 1;
        game.recap = recap;
        BYTE_BUFFER_DEVICE device;
        ASSERT_TRUE(game.put_to_data_device(&device));
        // The size grows only with the recap: 155 bytes for the empty one and 175 for the one of
        // twenty characters.
        EXPECT_EQ(device.bytes.size(), 155u + std::strlen(recap));

        device.set_position(0, false);
        SCHEDULED_GAME copy;
        ASSERT_TRUE(copy.get_from_data_device(&device));
        EXPECT_EQ(copy.starter1, 321);
        EXPECT_EQ(copy.line_score0[39], 7);
        EXPECT_EQ(copy.has_replay, 1);
        EXPECT_STREQ(copy.recap.c_str(), recap);
        // The reader must stop exactly at the end of the record. Games are stored one after
        // another with no record length, so a byte too many or too few would spoil the next one.
        EXPECT_EQ(device.get_position(), static_cast<int32_t>(device.bytes.size()));
    }
}

TEST_F(WorldStorageTest, ReadCorrectsStoredValues)
{
    // Weights are scaled to a sum of 100. Four tens add up to 40, so each becomes 10 * 100 / 40 =
    // 25; 20, 20, 10, 0 add up to 50 and double. Three ones give 33 each, and the 1 lost in
    // rounding down is not handed out. With a sum of 0 there is nothing to scale, so the defaults
    // 50, 15, 5, 30 are used.
    struct
    {
        uint8_t weights[4];
        uint8_t expected[4];
    } cases[] = {
        {{0, 0, 0, 0}, {50, 15, 5, 30}},
        {{10, 10, 10, 10}, {25, 25, 25, 25}},
        {{50, 15, 5, 30}, {50, 15, 5, 30}},
        {{20, 20, 10, 0}, {40, 40, 20, 0}},
        {{1, 1, 1, 0}, {33, 33, 33, 0}},
    };
    for (const auto& c : cases)
    {
        WORLD world;
        std::memcpy(world.evaluation_weights, c.weights, 4);
        // Zero is stored on purpose and must come back as 100.
        world.talent_change_randomness = 0;
        WORLD copy;
        ASSERT_TRUE(read_world(copy, write_world(world)));
        for (int32_t i = 0; i < 4; ++i)
            EXPECT_EQ(copy.evaluation_weights[i], c.expected[i]) << int(c.weights[0]) << " index " << i;
        EXPECT_EQ(copy.talent_change_randomness, 100);
    }
}

TEST_F(WorldStorageTest, ReadingSetsEveryDataVersionFromItsOwnEntry)
{
    auto world = make_full_world();
    // Because distinct_versions gives entry i the value 30 + i, a result names the entry it came
    // from: 31 is entry 1, 45 is entry 15 and 56 is entry 26. A version taken from a neighbouring
    // entry would be off by one.
    Bytes bytes = write_old_world(*world, 10, distinct_versions(), LEAGUE_DATA_VERSION, "", "");
    WORLD copy;
    ASSERT_TRUE(read_world(copy, bytes));
    EXPECT_EQ(copy.world_data_version, 31);
    EXPECT_EQ(person_data_version, 1);
    EXPECT_EQ(get_league_data_version(), LEAGUE_DATA_VERSION);
    EXPECT_EQ(player_data_version, 30 + DATA_VERSION_PLAYERS);
    EXPECT_EQ(get_data_version(DATA_VERSION_COACHES), 32);
    EXPECT_EQ(get_data_version(DATA_VERSION_WEATHER), 45);
    EXPECT_EQ(get_data_version(26), 56);
    // This one comes from the world's format number, 10, and not from the version list.
    EXPECT_EQ(scouting_report_world_format_version, 10);
    EXPECT_FALSE(is_old_data_format());
}

// --- old formats ---------------------------------------------------------------------

TEST_F(WorldStorageTest, Format4HasNoVersionListAndSkipsObsoleteBytes)
{
    auto world = make_full_world();
    // League version 1 goes with the empty list: with no list in the file, the reader takes each
    // kept data version as 1 and would misread league records written in a newer layout.
    Bytes bytes = write_old_world(*world, 4, {}, 1, "", "plain-ftp");
    WORLD copy;
    // On failure, the last recorded error is printed, which tells where in the file the reader
    // gave up.
    ASSERT_TRUE(read_world(copy, bytes)) << (hooks.errors.empty() ? "" : hooks.errors.back());

    EXPECT_EQ(copy.format_version, 4);
    for (int32_t entry = 1; entry <= WORLD_DATA_VERSION_KEPT; ++entry)
        EXPECT_EQ(get_data_version(entry), 1) << entry;
    EXPECT_EQ(person_data_version, 1);
    EXPECT_EQ(copy.world_data_version, 1);
    // Settings that format 4 lacks keep their defaults.
    EXPECT_EQ(copy.automator_backup, 1);
    EXPECT_EQ(copy.automator_upload_status, 1);
    EXPECT_EQ(copy.automator_dfa_days, 3);
    EXPECT_EQ(copy.automator_auto_play_days, 3);
    EXPECT_EQ(copy.automator_import_file_handling, 0);
    EXPECT_EQ(copy.suspensions_enabled, 1);
    EXPECT_EQ(copy.drug_suspensions_enabled, 1);
    EXPECT_EQ(copy.replays_from, 3);
    EXPECT_EQ(copy.scouting_accuracy, 0);
    EXPECT_EQ(copy.last_backup_time, 0);
    // Fields after the obsolete blocks are where they belong.
    EXPECT_EQ(copy.other_ratings_scale, 3);
    EXPECT_STREQ(copy.league_file_name.c_str(), "coastal");
    EXPECT_EQ(copy.no_beard_share, 60);
    EXPECT_EQ(copy.beard_table.size(), 2u);
    EXPECT_STREQ(copy.key_text.c_str(), "BcdEfgHijKlmNopQrsTuvW");
    EXPECT_STREQ(copy.ftp_password.c_str(), "plain-ftp");
    EXPECT_EQ(copy.nations.count, 2);
    EXPECT_EQ(copy.leagues.count, 1);
    EXPECT_EQ(copy.scheduled_games.count, 2);
    EXPECT_EQ(copy.events.count, 2);
    EXPECT_FALSE(is_old_data_format());
}

TEST_F(WorldStorageTest, OldFormatsReadTheirTextsAndOptionalFields)
{
    struct
    {
        // Format 8 has the automator block and the backup time, but neither replays nor scouting
        // accuracy; format 5 has none of these. Together with 10 and 11, the cases fall on both
        // sides of the limits at 6, 8, 9 and 10.
        int32_t format;
        bool has_automator;
        bool has_replays;
        bool has_scouting_accuracy;
    } cases[] = {{10, true, true, true}, {11, true, true, true}, {8, true, false, false}, {5, false, false, false}};
    for (const auto& c : cases)
    {
        auto world = make_full_world();
        Bytes bytes = write_old_world(*world, c.format, distinct_versions(), LEAGUE_DATA_VERSION, "", "ftp-pass");
        WORLD copy;
        ASSERT_TRUE(read_world(copy, bytes)) << c.format;
        EXPECT_EQ(copy.format_version, c.format);
        EXPECT_STREQ(copy.key_text.c_str(), "BcdEfgHijKlmNopQrsTuvW") << c.format;
        // One expectation for two kinds of storage: the password is plain in formats 5, 8 and 10
        // and scrambled in 11.
        EXPECT_STREQ(copy.ftp_password.c_str(), "ftp-pass") << c.format;
        // The first number is what fill_settings wrote, the second the default of a field that the
        // format lacks. They differ, so a field read from the wrong format shows up.
        EXPECT_EQ(copy.automator_dfa_days, c.has_automator ? 5 : 3) << c.format;
        EXPECT_EQ(copy.replays_from, c.has_replays ? 4 : 3) << c.format;
        EXPECT_EQ(copy.scouting_accuracy, c.has_scouting_accuracy ? -2 : 0) << c.format;
        EXPECT_EQ(copy.last_backup_time, c.format >= 8 ? 123456789 : 0) << c.format;
        EXPECT_EQ(copy.leagues.count, 1) << c.format;
        EXPECT_EQ(copy.events.count, 2) << c.format;
    }
}

TEST_F(WorldStorageTest, Format3MarksOldDataFormat)
{
    auto world = make_full_world();
    Bytes bytes = write_old_world(*world, 3, {}, 1, "", "");
    WORLD copy;
    ASSERT_TRUE(read_world(copy, bytes));
    // Format 3 switches this flag on while format 4, tested above, leaves it off.
    EXPECT_TRUE(is_old_data_format());
    EXPECT_EQ(copy.leagues.count, 1);
    // The flag is process-wide and outlives the WORLD that set it, so it is put back for the tests
    // that follow.
    set_old_data_format(false);
}

// --- secrets -------------------------------------------------------------------------

TEST_F(WorldStorageTest, FtpPasswordIsNeverWrittenAndComesBackFromThePrivateFile)
{
    auto world = make_full_world();
    world->ftp_password = "s3cret-ftp";
    // The password goes to the private file on this call, not when the world is written.
    ASSERT_TRUE(world->save_ftp_password());
    Bytes bytes = write_world(*world);
    EXPECT_FALSE(contains(bytes, "s3cret-ftp"));
    // The scrambled form must be absent as well, because that is how format 11 kept the password
    // inside the world file.
    EXPECT_FALSE(contains(bytes, TEXT_SCRAMBLER::get_encrypted_string("s3cret-ftp", world->key_text.c_str(), nullptr)));

    WORLD copy;
    ASSERT_TRUE(read_world(copy, bytes));
    // Reading alone does not fetch the password; this separate step takes it from the private
    // file.
    copy.settle_ftp_password();
    EXPECT_STREQ(copy.ftp_password.c_str(), "s3cret-ftp");

    struct stat info = {};
    ASSERT_EQ(stat(private_password_file().c_str(), &info), 0);
    // Masking with 0777 leaves only the permission bits: the owner may read and write, group and
    // others may do nothing.
    EXPECT_EQ(info.st_mode & 0777, 0600u);
}

TEST_F(WorldStorageTest, LegacyFtpPasswordMovesToThePrivateFileOnce)
{
    // Format 10 holds the password in plain text and 11 scrambled, so both ways into the private
    // file are covered.
    for (int32_t format : {10, 11})
    {
        std::remove(private_password_file().c_str());
        auto world = make_full_world();
        Bytes old_file = write_old_world(*world, format, distinct_versions(), LEAGUE_DATA_VERSION, "", "old-ftp");
        WORLD loaded;
        ASSERT_TRUE(read_world(loaded, old_file)) << format;
        EXPECT_STREQ(loaded.ftp_password.c_str(), "old-ftp");
        // Reading world.dat alone writes nothing: the rest of the game may still fail.
        EXPECT_FALSE(std::filesystem::exists(private_password_file())) << format;
        loaded.settle_ftp_password();
        EXPECT_STREQ(loaded.ftp_password.c_str(), "old-ftp");

        std::string stored = kwel_test::read_file(private_password_file());
        EXPECT_NE(stored.find("old-ftp"), std::string::npos) << format;
        struct stat info = {};
        ASSERT_EQ(stat(private_password_file().c_str(), &info), 0);
        EXPECT_EQ(info.st_mode & 0777, 0600u);

        // The next save writes the field empty: without the private file it is gone.
        Bytes rewritten = write_world(loaded);
        EXPECT_FALSE(contains(rewritten, "old-ftp"));
        // With the private file gone, an empty password after settling proves that the rewritten
        // world file holds no copy either.
        std::remove(private_password_file().c_str());
        WORLD again;
        ASSERT_TRUE(read_world(again, rewritten));
        again.settle_ftp_password();
        EXPECT_STREQ(again.ftp_password.c_str(), "");
    }
}

TEST_F(WorldStorageTest, PrivateFtpPasswordWinsOverAnOldFilesOne)
{
    std::remove(private_password_file().c_str());
    auto world = make_full_world();
    world->ftp_password = "newer-ftp";
    ASSERT_TRUE(world->save_ftp_password());
    // The writer takes the FTP password from its last argument and never from the world, so the
    // old file really holds a different password from the private one.
    Bytes old_file = write_old_world(*world, 11, distinct_versions(), LEAGUE_DATA_VERSION, "", "old-ftp");
    WORLD loaded;
    ASSERT_TRUE(read_world(loaded, old_file));
    loaded.settle_ftp_password();
    EXPECT_STREQ(loaded.ftp_password.c_str(), "newer-ftp");
    std::string stored = kwel_test::read_file(private_password_file());
    // Settling must not overwrite the private file: the old password is neither used nor stored,
    // however late the old file is loaded.
    EXPECT_EQ(stored.find("old-ftp"), std::string::npos);
    EXPECT_NE(stored.find("newer-ftp"), std::string::npos);
}

TEST_F(WorldStorageTest, LegacyCommissionerPasswordIsHashedOnRead)
{
    auto world = make_full_world();
    // The writer stores this text as it is, so it has to be scrambled here with the same key text
    // that goes into the file.
    std::string scrambled = TEXT_SCRAMBLER::get_encrypted_string("letmein", world->key_text.c_str(), nullptr);
    Bytes old_file = write_old_world(*world, 11, distinct_versions(), LEAGUE_DATA_VERSION, scrambled.c_str(), "");
    WORLD loaded;
    ASSERT_TRUE(read_world(loaded, old_file));
    // The plain password does not survive the read. What the world keeps is a hash, so it can be
    // checked but not shown again.
    EXPECT_TRUE(is_password_hash(loaded.password.c_str()));
    EXPECT_EQ(loaded.unlocked, 0);
    EXPECT_FALSE(loaded.check_password("letmeout"));
    EXPECT_TRUE(loaded.check_password("letmein"));

    Bytes rewritten = write_world(loaded);
    EXPECT_FALSE(contains(rewritten, scrambled));
    WORLD again;
    ASSERT_TRUE(read_world(again, rewritten));
    // On the second read the stored text is already a hash and must be kept unchanged. Hashing it
    // again would give another string, and the right password would no longer match.
    EXPECT_STREQ(again.password.c_str(), loaded.password.c_str());
    EXPECT_TRUE(again.check_password("letmein"));
}

// --- broken files --------------------------------------------------------------------

class WorldStorageBrokenTest : public WorldStorageTest
{
  protected:
    // A loaded world the failed reads must leave alone.
    WORLD target;
    // The base SetUp runs first because it resets the versions that the read below then sets. The
    // source world differs from make_full_world in year, nations, leagues and games, so whatever a
    // failed read copied into the target would show. The distinct versions do the same for the
    // process-wide state.
    void SetUp() override
    {
        WorldStorageTest::SetUp();
        WORLD source;
        source.date.set_date(2, 2, 1999);
        source.start_year = 1990;
        add_nation(source, 5, "Corvia", "COR");
        add_league(source, 150, 0);
        add_league(source, 151, 0);
        ASSERT_TRUE(read_world(target, write_old_world(source, 10, distinct_versions(), LEAGUE_DATA_VERSION, "", "")));
        // Starts with an empty list, so the first failed read has to report an error of its own.
        hooks.errors.clear();
    }

    // Checks the process-wide versions together with the world, since a read that failed late
    // could leave the world alone and still have switched the versions.
    void expect_target_unchanged(const std::string& label)
    {
        EXPECT_EQ(target.date.get_year(), 1999) << label;
        EXPECT_EQ(target.start_year, 1990) << label;
        EXPECT_EQ(target.format_version, 10) << label;
        EXPECT_EQ(target.nations.count, 1) << label;
        EXPECT_EQ(target.leagues.count, 2) << label;
        EXPECT_EQ(target.scheduled_games.count, 0) << label;
        EXPECT_EQ(get_data_version(DATA_VERSION_COACHES), 32) << label;
        EXPECT_EQ(person_data_version, 1) << label;
        EXPECT_EQ(scouting_report_world_format_version, 10) << label;
        // ASSERT leaves this helper when there is no error, so back() below is not called on an
        // empty list.
        ASSERT_FALSE(hooks.errors.empty()) << label;
        // Searching with rfind from position 0 can match only at the start, so this tests that the
        // message begins with the prefix.
        EXPECT_EQ(hooks.errors.back().rfind("WORLD::get_from_data_device - ", 0), 0u) << hooks.errors.back();
        // Callers loop over many damaged files. Clearing here makes each of them produce its own
        // message.
        hooks.errors.clear();
    }
};

TEST_F(WorldStorageBrokenTest, TruncatedFilesFailAndChangeNothing)
{
    auto world = make_full_world();
    Bytes bytes = write_world(*world);
    WORLD bare;
    // An empty world ends with five counts of four bytes each: beard rows, nations, leagues, games
    // and events.
    const size_t settings_end = write_world(bare).size() - 20; // before the beard table
    // The small cuts go through the head: 1 and 6 fall in the date, 10 in the start year, 14 in
    // the format number, 100 and 214 in the version list and 216 just after the key text begins.
    // The last ones go through the records at the end, down to a file that lacks a single byte.
    const size_t cuts[] = {0, 1, 6, 10, 14, 100, 214, 216, 240, settings_end - 1, settings_end + 2,
                           settings_end + 40, settings_end + 200, bytes.size() / 2, bytes.size() - 400,
                           bytes.size() - 60, bytes.size() - 1};
    for (size_t cut : cuts)
    {
        // Guards the iterator arithmetic below and makes sure that something is really cut off.
        ASSERT_LT(cut, bytes.size());
        Bytes truncated(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(cut));
        EXPECT_FALSE(read_world(target, truncated)) << cut;
        expect_target_unchanged("cut at " + std::to_string(cut));
    }
}

TEST_F(WorldStorageBrokenTest, CorruptCountsLengthsAndVersionsFail)
{
    WORLD small;
    // With the lists empty, each count has a fixed distance from the end: beard rows at 20,
    // nations at 16, leagues at 12, games at 8 and events at 4. The key text starts at 215, right
    // after the version list.
    Bytes good = write_world(small);
    const size_t end = good.size();
    struct
    {
        const char* label;
        size_t offset;
        int32_t value;
    } cases[] = {
        {"format version 13", 11, 13},
        {"format version 0", 11, 0},
        {"format version negative", 11, -4},
        {"huge key text", 215, 1000000},
        {"negative key text", 215, -2},
        {"negative beard rows", end - 20, -1},
        {"beard rows beyond the file", end - 20, 3},
        {"negative nation count", end - 16, -1},
        {"huge nation count", end - 16, 0x7FFFFFFF},
        {"leagues beyond the file", end - 12, 5},
        {"negative game count", end - 8, -7},
        {"events beyond the file", end - 4, 1},
    };
    for (const auto& c : cases)
    {
        // Each case starts from a fresh copy, so exactly one value is wrong at a time.
        Bytes bytes = good;
        put_long_at(bytes, c.offset, c.value);
        EXPECT_FALSE(read_world(target, bytes)) << c.label;
        expect_target_unchanged(c.label);
    }
    // The undamaged bytes load into the same target. This shows that the failures above came from
    // the changed value and that a world remains usable after failed reads.
    EXPECT_TRUE(read_world(target, good));
}

TEST_F(WorldStorageBrokenTest, NationWithoutAbbreviationFailsWithItsId)
{
    WORLD world;
    add_nation(world, 3, "Avalon", "AVA");
    // The first nation is good and the second is not, so the read fails after part of the list has
    // been read. The message must name the nation's id, 7, and not its place in the list.
    add_nation(world, 7, "Brisa", "");
    Bytes bytes = write_world(world);
    EXPECT_FALSE(read_world(target, bytes));
    // Looked at before expect_target_unchanged, which clears the recorded errors.
    ASSERT_FALSE(hooks.errors.empty());
    EXPECT_EQ(hooks.errors.back(), "WORLD::get_from_data_device - invalid nation record 7");
    expect_target_unchanged("nation without abbreviation");
}

TEST_F(WorldStorageTest, NationWithoutShortNameOrNationalityTakesItsName)
{
    WORLD world;
    NATION* nation = add_nation(world, 3, "Avalon", "AVA");
    // Emptied after the nation has joined the list; the list holds this same object, so the empty
    // texts are what gets written. Unlike an empty abbreviation, they do not make the read fail.
    nation->short_name = "";
    nation->name_nationality = "";
    WORLD copy;
    ASSERT_TRUE(read_world(copy, write_world(world)));
    auto* read_nation = static_cast<NATION*>(copy.nations.items[0]);
    EXPECT_STREQ(read_nation->short_name.c_str(), "Avalon");
    EXPECT_STREQ(read_nation->name_nationality.c_str(), "Avalon");
}

TEST_F(WorldStorageTest, WriteStopsAtTheFirstDeviceFailure)
{
    auto world = make_full_world();
    size_t full = write_world(*world).size();
    // Limits from no room at all up to one byte short. The last one matters most: a failure on the
    // final byte must still reach the return value.
    for (int32_t limit : {0, 10, 300, static_cast<int32_t>(full / 2), static_cast<int32_t>(full - 1)})
    {
        BYTE_BUFFER_DEVICE device;
        device.limit = limit;
        EXPECT_FALSE(world->put_to_data_device(&device)) << limit;
        EXPECT_TRUE(device.has_failed()) << limit;
    }
}
// A scheduled game as it is stored, every field written on its own in the device's byte
// order (the line scores and the reserved tail byte by byte).
Bytes game_field_by_field(SCHEDULED_GAME& g, int32_t swap)
{
    // Spells out the layout apart from SCHEDULED_GAME's own writer, so a change to the record has
    // to be made here as well. The part before the teams takes 20 + 6 + 12 + 2 + 7 = 47 bytes, and
    // the part after the recap takes 6.
    BYTE_BUFFER_DEVICE d;
    d.set_swap(swap);
    // Both sides share one layout: the starter, five single bytes and the line score. The lambda
    // holds the device by reference, so both calls append to the same record.
    auto team = [&d](int32_t starter, uint8_t runs, uint8_t hits, uint8_t errors, const uint8_t* reserved,
                     const uint8_t* line)
    {
        d.write_long(static_cast<uint32_t>(starter));
        for (uint8_t byte : {runs, hits, errors, reserved[0], reserved[1]})
            d.write_byte(byte);
        for (int32_t i = 0; i < SCHEDULED_GAME_LINE_SCORE_SIZE; ++i)
            d.write_byte(line[i]);
    };
    // The away team is stored before the home team, the reverse of the argument order in add_game.
    for (int32_t value : {g.game_id, g.attendance, g.league_id, g.away_team, g.home_team})
        d.write_long(static_cast<uint32_t>(value));
    d.write_byte(g.day);
    d.write_byte(g.month);
    d.write_short(static_cast<uint16_t>(g.year));
    d.write_short(static_cast<uint16_t>(g.time));
    for (int32_t value : {g.winning_pitcher, g.losing_pitcher, g.save_pitcher})
        d.write_long(static_cast<uint32_t>(value));
    d.write_short(static_cast<uint16_t>(g.game_type));
    for (uint8_t byte : {g.innings, g.exhibition_flag0, g.exhibition_flag1, g.played, g.dh, g.deleted, g.extra_game})
        d.write_byte(byte);
    team(g.starter0, g.runs0, g.hits0, g.errors0, g.reserved0, g.line_score0);
    team(g.starter1, g.runs1, g.hits1, g.errors1, g.reserved1, g.line_score1);
    EXPECT_TRUE(g.recap.put_to_data_device(&d));
    d.write_byte(g.has_replay);
    // The five bytes of the reserved tail are zero whatever the game holds.
    for (int32_t i = 0; i < 5; ++i)
        d.write_byte(0);
    EXPECT_FALSE(d.has_failed());
    return d.bytes;
}

TEST_F(WorldStorageTest, AScheduledGameIsStoredFieldByFieldInEitherByteOrder)
{
    // A fixed seed gives the same games on each run, so a failing round can be repeated.
    std::mt19937 random(41);
    // Captures the generator by reference; a copy would hand out the same bytes again and leave
    // the outer sequence where it was.
    const auto byte = [&random] { return static_cast<uint8_t>(random()); };
    for (int32_t round = 0; round < 40; ++round)
    {
        SCHEDULED_GAME g;
        // Full-range values, negative ones included, make it unlikely that two fields agree by
        // chance, so swapped or shortened fields show in the bytes. They need not make sense as a
        // game, because writing stores them as they are.
        g.game_id = static_cast<int32_t>(random());
        g.attendance = static_cast<int32_t>(random());
        g.league_id = static_cast<int32_t>(random());
        g.away_team = static_cast<int32_t>(random());
        g.home_team = static_cast<int32_t>(random());
        g.day = byte();
        g.month = byte();
        g.year = static_cast<int16_t>(random());
        g.time = static_cast<int16_t>(random());
        g.winning_pitcher = static_cast<int32_t>(random());
        g.losing_pitcher = static_cast<int32_t>(random());
        g.save_pitcher = static_cast<int32_t>(random());
        g.game_type = static_cast<int16_t>(random());
        for (uint8_t* flag : {&g.innings, &g.exhibition_flag0, &g.exhibition_flag1, &g.played, &g.dh, &g.deleted,
                              &g.extra_game, &g.runs0, &g.hits0, &g.errors0, &g.runs1, &g.hits1, &g.errors1,
                              &g.reserved0[0], &g.reserved0[1], &g.reserved1[0], &g.reserved1[1], &g.has_replay})
            *flag = byte();
        g.starter0 = static_cast<int32_t>(random());
        g.starter1 = static_cast<int32_t>(random());
        for (int32_t i = 0; i < SCHEDULED_GAME_LINE_SCORE_SIZE; ++i)
        {
            g.line_score0[i] = byte();
            g.line_score1[i] = byte();
        }
        // Empty in one round out of three, while the byte order changes each round. Rounds 0 to 3
        // therefore already cover both recaps in both byte orders.
        g.recap = round % 3 == 0 ? "" : "Two runs in the eighth";
        const int32_t swap = round % 2;
        BYTE_BUFFER_DEVICE d;
        d.set_swap(swap);
        ASSERT_TRUE(g.put_to_data_device(&d));
        const Bytes expected = game_field_by_field(g, swap);
        EXPECT_EQ(d.bytes, expected) << "round " << round;
        // Through a device that lends its buffer as a window, as a data file does.
        RECORD_BUFFER_DEVICE windowed;
        windowed.set_swap(swap);
        ASSERT_TRUE(g.put_to_data_device(&windowed));
        // The same expected bytes serve for both devices, so the way the game writes through a
        // window cannot drift from the plain one.
        EXPECT_EQ(Bytes(windowed.get_data(), windowed.get_data() + windowed.get_size()), expected)
            << "round " << round;
        // Cut short anywhere, the write fails.
        const int32_t limit = static_cast<int32_t>(random() % expected.size());
        BYTE_BUFFER_DEVICE cut;
        cut.set_swap(swap);
        cut.limit = limit;
        EXPECT_FALSE(g.put_to_data_device(&cut)) << "limit " << limit;
        EXPECT_TRUE(cut.has_failed()) << "limit " << limit;
    }
}
} // namespace world_storage_test
