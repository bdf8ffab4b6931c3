// world.dat: the world record, described once as a field table keyed by the world's
// format version, plus the counted lists of nations, leagues, scheduled games and
// league events that follow it.
#include <memory>

#include "model/world/league.h"
#include "model/world/league_event.h"
#include "model/world/nation.h"
#include "model/database/record_table.h"
#include "model/world/scheduled_game.h"
#include "model/people/scouting_report.h"
#include "model/world/world.h"
#include "model/world/world_data_versions.h"
#include "platform/app_hooks.h"
#include "platform/data_device.h"
#include "platform/folder.h"
#include "util/password_hash.h"
#include "util/text_scrambler.h"

namespace world_storage_impl
{
using W = WORLD;

// Longest text a world record holds; anything longer is a corrupt file.
constexpr int32_t max_text_length = 65536;
// Least bytes of one stored record of each list, for bounding counts by the bytes left.
constexpr int32_t min_nation_bytes = 88;
constexpr int32_t min_league_bytes = 64;
constexpr int32_t min_scheduled_game_bytes = 155;
constexpr int32_t min_event_bytes = 26;
constexpr int32_t beard_row_bytes = WORLD_BEARD_LISTS * 6;

// What the reader has learnt from the file so far, beyond the world's own members: the
// data versions (entry i at index i; the list lives in program-wide values once the
// whole read succeeded) and the failure text to show.
struct READ_STATE
{
    int32_t versions[WORLD_DATA_VERSION_COUNT + 1] = {};
    int32_t format = 0;
    const char* problem = nullptr;
    int32_t bad_nation_id = 0;
};
READ_STATE* reading = nullptr;

W* as_world(void* record)
{
    return static_cast<W*>(record);
}
const W* as_world(const void* record)
{
    return static_cast<const W*>(record);
}

// A text of the world record: an int32 length bounded by the bytes left and by
// max_text_length, then the bytes.
bool read_bounded_text(DATA_DEVICE* device, KWEL_STRING& text)
{
    int32_t position = device->get_position();
    int32_t length = 0;
    if (!device->read_long(&length))
        return false;
    if (length < 0 || length > max_text_length || length > get_device_bytes_left(device))
    {
        device->mark_failed();
        return false;
    }
    device->set_position(position, false);
    return text.get_from_data_device(device);
}

bool write_text(DATA_DEVICE* device, const KWEL_STRING& text)
{
    return const_cast<KWEL_STRING&>(text).put_to_data_device(device);
}

template <KWEL_STRING W::*Member> bool read_text_member(DATA_DEVICE* device, void* record, int32_t)
{
    return read_bounded_text(device, as_world(record)->*Member);
}
template <KWEL_STRING W::*Member> bool write_text_member(DATA_DEVICE* device, const void* record, int32_t)
{
    return write_text(device, as_world(record)->*Member);
}
template <KWEL_STRING W::*Member> constexpr RECORD_FIELD text_field(const char* name)
{
    return record_custom(name, &read_text_member<Member>, &write_text_member<Member>);
}

// --- the data-version list (formats 5 and later) ---
bool read_data_versions(DATA_DEVICE* device, void*, int32_t)
{
    for (int32_t entry = 1; entry <= WORLD_DATA_VERSION_COUNT; ++entry)
    {
        int32_t version = 0;
        if (!device->read_long(&version))
            return false;
        // The league records and the person part of every person are read with the
        // version this list gives (no file header of their own names it): one newer
        // than this program writes means a game of a newer program.
        if ((entry == DATA_VERSION_LEAGUES || entry == DATA_VERSION_PERSON) &&
            version > get_newest_data_version(entry))
        {
            reading->problem = "WORLD::get_from_data_device - data version newer than this program can read";
            return false;
        }
        reading->versions[entry] = version;
    }
    return true;
}
bool write_data_versions(DATA_DEVICE* device, const void*, int32_t)
{
    for (int32_t entry = 1; entry <= WORLD_DATA_VERSION_COUNT; ++entry)
        if (!device->write_long(static_cast<uint32_t>(get_newest_data_version(entry))))
            return false;
    return true;
}

// --- key text: scrambled with the program's fixed key from format 12 on ---
bool read_key_text(DATA_DEVICE* device, void* record, int32_t version)
{
    W* world = as_world(record);
    if (!read_bounded_text(device, world->key_text))
        return false;
    if (version >= 12 && world->key_text.length() > 0)
    {
        KWEL_STRING fixed_key = get_world_fixed_key();
        world->key_text = TEXT_SCRAMBLER::get_decrypted_string(world->key_text.c_str(), fixed_key.c_str(), nullptr);
    }
    return true;
}
bool write_key_text(DATA_DEVICE* device, const void* record, int32_t)
{
    const W* world = as_world(record);
    if (world->key_text.length() == 0)
        return write_text(device, KWEL_STRING(""));
    KWEL_STRING fixed_key = get_world_fixed_key();
    KWEL_STRING scrambled(TEXT_SCRAMBLER::get_encrypted_string(world->key_text.c_str(), fixed_key.c_str(), nullptr));
    return write_text(device, scrambled);
}

// --- FTP password: old files hold it (plain, or scrambled with the key text from
// format 11 on); this program always writes the field empty ---
bool read_ftp_password(DATA_DEVICE* device, void* record, int32_t version)
{
    W* world = as_world(record);
    if (!read_bounded_text(device, world->ftp_password))
        return false;
    if (version >= 11 && world->ftp_password.length() > 0)
        world->ftp_password =
            TEXT_SCRAMBLER::get_decrypted_string(world->ftp_password.c_str(), world->key_text.c_str(), nullptr);
    return true;
}
bool write_ftp_password(DATA_DEVICE* device, const void*, int32_t)
{
    return write_text(device, KWEL_STRING(""));
}

// --- the beard-layer table: N rows of five (id, share) pairs ---
bool read_beard_table(DATA_DEVICE* device, void* record, int32_t)
{
    W* world = as_world(record);
    int32_t rows = 0;
    if (!read_record_count(device, &rows, WORLD_MAX_BEARD_ROWS, beard_row_bytes))
    {
        reading->problem = "WORLD::get_from_data_device - bad beard table size";
        return false;
    }
    world->beard_table.assign(static_cast<size_t>(rows), WORLD_BEARD_ROW{});
    for (WORLD_BEARD_ROW& row : world->beard_table)
        for (WORLD_BEARD_LAYER& layer : row)
            if (!device->read_long(&layer.id) || !device->read_short(&layer.share))
                return false;
    return true;
}
bool write_beard_table(DATA_DEVICE* device, const void* record, int32_t)
{
    const W* world = as_world(record);
    if (!device->write_long(static_cast<uint32_t>(world->beard_table.size())))
        return false;
    for (const WORLD_BEARD_ROW& row : world->beard_table)
        for (const WORLD_BEARD_LAYER& layer : row)
            if (!device->write_long(static_cast<uint32_t>(layer.id)) ||
                !device->write_short(static_cast<uint16_t>(layer.share)))
                return false;
    return true;
}

// --- the counted lists ---
bool read_count(DATA_DEVICE* device, int32_t* count, int32_t maximum, int32_t min_bytes, const char* problem)
{
    if (read_record_count(device, count, maximum, min_bytes))
        return true;
    reading->problem = problem;
    return false;
}

bool read_nations(DATA_DEVICE* device, void* record, int32_t)
{
    W* world = as_world(record);
    int32_t count = 0;
    if (!read_count(device, &count, WORLD_MAX_NATIONS, min_nation_bytes,
                    "WORLD::get_from_data_device - bad nation count"))
        return false;
    for (int32_t i = 0; i < count; ++i)
    {
        auto nation = std::make_unique<NATION>();
        if (!nation->get_from_data_device(device))
            return false;
        if (nation->name.length() == 0 || nation->abbreviation.length() == 0)
        {
            reading->problem = "WORLD::get_from_data_device - invalid nation record ";
            reading->bad_nation_id = nation->nation_id;
            device->mark_failed();
            return false;
        }
        if (nation->name_nationality.length() == 0)
            nation->name_nationality = nation->name;
        if (nation->short_name.length() == 0)
            nation->short_name = nation->name;
        if (!world->nations.add(nation.get()))
            return false;
        nation.release();
    }
    return true;
}

bool read_leagues(DATA_DEVICE* device, void* record, int32_t version)
{
    W* world = as_world(record);
    int32_t count = 0;
    if (!read_count(device, &count, WORLD_MAX_LEAGUES, min_league_bytes,
                    "WORLD::get_from_data_device - bad league count"))
        return false;
    for (int32_t i = 0; i < count; ++i)
    {
        auto league = std::make_unique<LEAGUE>();
        if (!league->read_record(device, reading->versions[DATA_VERSION_LEAGUES], version <= 3,
                                 get_check_historical_database()))
            return false;
        if (!world->leagues.add(league.get()))
            return false;
        league.release();
    }
    return true;
}

bool read_scheduled_games(DATA_DEVICE* device, void* record, int32_t)
{
    W* world = as_world(record);
    int32_t count = 0;
    if (!read_count(device, &count, WORLD_MAX_SCHEDULED_GAMES, min_scheduled_game_bytes,
                    "WORLD::get_from_data_device - bad scheduled game count"))
        return false;
    for (int32_t i = 0; i < count; ++i)
    {
        auto game = std::make_unique<SCHEDULED_GAME>();
        if (!game->get_from_data_device(device))
            return false;
        if (game->home_team == 0 || game->away_team == 0)
            game->deleted = 1;
        if (!world->scheduled_games.add(game.get()))
            return false;
        game.release();
    }
    return true;
}

bool read_events(DATA_DEVICE* device, void* record, int32_t)
{
    W* world = as_world(record);
    int32_t count = 0;
    if (!read_count(device, &count, WORLD_MAX_EVENTS, min_event_bytes,
                    "WORLD::get_from_data_device - bad league event count"))
        return false;
    for (int32_t i = 0; i < count; ++i)
    {
        auto event = std::make_unique<LEAGUE_EVENT>();
        if (!event->get_from_data_device(device))
            return false;
        if (!world->events.add(event.get()))
            return false;
        event.release();
    }
    return true;
}

template <typename T> bool write_list(DATA_DEVICE* device, const PTRARRAY& list)
{
    if (!device->write_long(static_cast<uint32_t>(list.count)))
        return false;
    for (int32_t i = 0; i < list.count; ++i)
    {
        T* item = static_cast<T*>(list.items[i]);
        if (item == nullptr || !item->put_to_data_device(device))
        {
            device->mark_failed();
            return false;
        }
    }
    return true;
}
bool write_nations(DATA_DEVICE* device, const void* record, int32_t)
{
    return write_list<NATION>(device, as_world(record)->nations);
}
bool write_leagues(DATA_DEVICE* device, const void* record, int32_t)
{
    return write_list<LEAGUE>(device, as_world(record)->leagues);
}
bool write_scheduled_games(DATA_DEVICE* device, const void* record, int32_t)
{
    return write_list<SCHEDULED_GAME>(device, as_world(record)->scheduled_games);
}
bool write_events(DATA_DEVICE* device, const void* record, int32_t)
{
    return write_list<LEAGUE_EVENT>(device, as_world(record)->events);
}

// The three fields in front of everything: they decide how the rest is read.
constexpr RECORD_FIELD head_fields[] = {
    record_field<&W::date>(),
    record_field<&W::start_year>(),
    record_field<&W::format_version>(),
};

// Everything after the format version, keyed by the world's format version. Fields
// that an older format lacks keep the constructor's defaults.
constexpr RECORD_FIELD body_fields[] = {
    record_custom("data_versions", read_data_versions, write_data_versions, 5),
    record_custom("key_text", read_key_text, write_key_text),
    text_field<&W::password>("password"),
    record_field<&W::complete_scouting_system>(),
    record_field<&W::complete_coaching_system>(),
    record_field<&W::batter_development_speed>(),
    record_field<&W::batter_aging_speed>(),
    record_field<&W::pitcher_development_speed>(),
    record_field<&W::pitcher_aging_speed>(),
    record_field<&W::financial_coefficient>(),
    record_field<&W::no_general_manager_firings>(),
    record_field<&W::injuries_enabled>(),
    record_field<&W::injury_frequency>(),
    record_field<&W::trading_preference>(),
    record_field<&W::trading_difficulty>(),
    record_field<&W::ai_trading_frequency>(),
    text_field<&W::ftp_host>("ftp_host"),
    text_field<&W::ftp_user>("ftp_user"),
    record_custom("ftp_password", read_ftp_password, write_ftp_password),
    record_field<&W::ftp_port>(),
    record_field<&W::reserved_ftp_value>(),
    record_field<&W::player_development_disabled>(),
    text_field<&W::reports_directory>("reports_directory"),
    record_field<&W::online_league_mode>(),
    record_field<&W::position_player_fatigue>(),
    record_field<&W::actual_ratings_scale>(),
    record_field<&W::potential_ratings_scale>(),
    record_field<&W::coach_ratings_scale>(),
    record_field<&W::box_scores_from>(),
    record_field<&W::game_logs_from>(),
    record_field<&W::auto_save>(),
    record_field<&W::hidden_players>(),
    text_field<&W::team_exports_directory>("team_exports_directory"),
    record_field<&W::personality_ratings>(),
    record_field<&W::delete_retired_never_in_majors>(),
    record_field<&W::current_manager_id>(),
    record_field<&W::sabermetric_lineups>(),
    record_field<&W::overall_rating_display>(),
    record_field<&W::evaluation_weights>(),
    record_field<&W::weaken_hitters_at_bats>(),
    record_field<&W::adjust_hitters_at_bats>(),
    record_field<&W::weaken_pitchers_innings>(),
    record_field<&W::adjust_pitchers_innings>(),
    record_field<&W::historical_rating_variation>(),
    record_field<&W::morale_system>(),
    record_field<&W::keep_career_splits>(),
    record_field<&W::keep_career_fielding>(),
    record_field<&W::keep_career_postseason>(),
    record_field<&W::player_pictures_for>(),
    record_field<&W::create_player_pictures>(),
    record_field<&W::update_player_pictures>(),
    record_field<&W::coach_pictures_for>(),
    record_field<&W::monthly_dump_csv>(),
    record_field<&W::monthly_dump_access>(),
    record_field<&W::monthly_dump_mysql>(),
    record_field<&W::yearly_dump_csv>(),
    record_field<&W::yearly_dump_access>(),
    record_field<&W::yearly_dump_mysql>(),
    record_field<&W::archive_reports_annually>(),
    record_padding<9>("obsolete_settings", 0, 4),
    record_field<&W::other_ratings_scale>(),
    record_field<&W::acting_as_notice_shown>(),
    text_field<&W::league_file_name>("league_file_name"),
    record_field<&W::keep_news_logs>(),
    record_field<&W::keep_injury_logs>(),
    record_field<&W::keep_transaction_logs>(),
    record_field<&W::cut_off_ratings_at_max>(),
    record_field<&W::facegen_colour_mode, int8_t>(),
    record_field<&W::last_backup_time>(8),
    record_field<&W::overall_rating_all_players>(),
    record_field<&W::reserved_flag>(),
    record_field<&W::talent_change_randomness>(),
    record_field<&W::dynamic_top_prospects>(),
    record_field<&W::automator_backup>(6),
    record_field<&W::automator_release_dfa>(6),
    record_field<&W::automator_retrieve_from_server>(6),
    record_field<&W::automator_retrieve_from_pc>(6),
    record_field<&W::automator_auto_play>(6),
    record_field<&W::automator_upload_league_file>(6),
    record_field<&W::automator_upload_reports>(6),
    record_field<&W::automator_upload_status>(6),
    record_field<&W::automator_break_if_missing>(6),
    record_field<&W::automator_dfa_days>(6),
    record_field<&W::automator_auto_play_days>(6),
    record_field<&W::automator_import_file_handling>(6),
    record_field<&W::suspensions_enabled>(7),
    record_field<&W::drug_suspensions_enabled>(7),
    record_field<&W::replays_from>(9),
    record_field<&W::scouting_accuracy>(10),
    record_padding<13>("obsolete_settings_2", 0, 4),
    record_field<&W::no_beard_share>(),
    record_custom("beard_table", read_beard_table, write_beard_table),
    record_custom("nations", read_nations, write_nations),
    record_custom("leagues", read_leagues, write_leagues),
    record_custom("scheduled_games", read_scheduled_games, write_scheduled_games),
    record_custom("events", read_events, write_events),
};

// The oldest format still read, and the newest known.
constexpr int32_t oldest_format = 1;

void report_read_failure(const READ_STATE& state)
{
    if (state.problem != nullptr && state.bad_nation_id != 0)
    {
        KWEL_STRING text(state.problem);
        text.append_long(state.bad_nation_id);
        error_msgbox(text.c_str());
    }
    else if (state.problem != nullptr)
        error_msgbox(state.problem);
    else
        error_msgbox("WORLD::get_from_data_device - world record is truncated or corrupt");
}

// The commissioner password of old saves is the scrambled form; it is replaced by its
// salted hash as soon as it is read, so the scrambled form is never written again.
void hash_legacy_password(W& world)
{
    if (world.password.length() == 0 || is_password_hash(world.password.c_str()))
        return;
    KWEL_STRING plain(TEXT_SCRAMBLER::get_decrypted_string(world.password.c_str(), world.key_text.c_str(), nullptr));
    KWEL_STRING hashed;
    if (hash_password(plain.c_str(), hashed))
        world.password = hashed;
}
} // namespace world_storage_impl

bool WORLD::put_to_data_device(DATA_DEVICE* device)
{
    using namespace world_storage_impl;
    if (device == nullptr)
        return false;
    format_version = WORLD_FORMAT_VERSION;
    if (!write_record_fields(device, this, head_fields, WORLD_FORMAT_VERSION) ||
        !write_record_fields(device, this, body_fields, WORLD_FORMAT_VERSION))
        return false;
    publish_rating_scales();
    return !device->has_failed();
}

bool WORLD::get_from_data_device(DATA_DEVICE* device)
{
    using namespace world_storage_impl;
    if (device == nullptr)
        return false;
    {
        // League logos are looked for there when the game opens.
        FOLDER logos("$MYCUSTDATA");
        logos.enter("logos", true);
    }

    // Everything is read into a fresh world and taken over only when the whole record
    // was sound: a broken file changes nothing already loaded.
    auto fresh = std::make_unique<WORLD>();
    READ_STATE state;
    for (int32_t entry = 1; entry <= WORLD_DATA_VERSION_KEPT; ++entry)
        state.versions[entry] = 1;
    READ_STATE* saved_state = reading;
    reading = &state;

    bool ok = read_record_fields(device, fresh.get(), head_fields, 0);
    if (ok && (fresh->format_version < oldest_format || fresh->format_version > WORLD_FORMAT_VERSION))
    {
        state.problem = "WORLD::get_from_data_device - unknown world format version";
        ok = false;
    }
    if (ok)
    {
        state.format = fresh->format_version;
        ok = read_record_fields(device, fresh.get(), body_fields, state.format) && !device->has_failed();
    }
    reading = saved_state;
    if (!ok)
    {
        report_read_failure(state);
        return false;
    }

    if (state.format < 9)
        fresh->replays_from = 3;
    if (fresh->talent_change_randomness == 0)
        fresh->talent_change_randomness = 100;
    if (fresh->beard_table.empty())
        fresh->set_beard_layer_shares(100 - fresh->no_beard_share);
    fresh->world_data_version = state.versions[DATA_VERSION_WORLD];
    fresh->normalize_evaluation_weights();
    hash_legacy_password(*fresh);

    take_contents(*fresh);

    // The program-wide reading state follows the world just read.
    if (state.format <= 3)
        set_old_data_format(true);
    for (int32_t entry = 1; entry <= WORLD_DATA_VERSION_KEPT; ++entry)
        set_data_version(entry, state.versions[entry]);
    scouting_report_world_format_version = state.format;
    publish_rating_scales();

    // The private FTP password file is touched only once the whole game has opened
    // (settle_ftp_password): a load that fails later must leave it as it was.
    return true;
}
