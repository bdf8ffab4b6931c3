/*
 * Holds the life cycle of a world: setting defaults, freeing its lists, taking over the contents
 * of another world, and copying settings. Leagues, nations, scheduled games and events are owned
 * and deleted here, while the coach candidates are only borrowed. Whenever the schedule's storage
 * is freed or exchanged, the world is told through note_schedule_changed, because positions kept
 * for the old list would no longer fit. The remaining methods normalise percentages, pass the
 * rating scales on for display and guard the commissioner's tools with a password. A free function
 * sorts a value into one of 21 bands relative to a base.
 */
#include "model/world/world.h"

#include <utility>

#include "model/world/league.h"
#include "model/world/league_event.h"
#include "model/world/nation.h"
#include "model/world/scheduled_game.h"
#include "platform/kwel_string.h"
#include "util/password_hash.h"
#include "util/random_numbers.h"
#include "util/rating_scales.h"

namespace world_impl
{
// Swaps the slots of two pointer arrays (their grow steps stay with the arrays).
void swap_pointer_arrays(PTRARRAY& a, PTRARRAY& b)
{
    // All three have to move together, since count and capacity describe the storage behind items.
    // Only pointers change hands, so no object is copied and each still has one owner.
    std::swap(a.items, b.items);
    std::swap(a.capacity, b.capacity);
    std::swap(a.count, b.count);
}

// Factors of the value bands; band 20 ends at four times the base.
constexpr double value_band_factors[21] = {0.1, 0.3, 0.5, 0.65, 0.75, 0.9, 1.0, 1.2, 1.4, 1.6, 1.7,
                                           1.8, 2.0, 2.15, 2.3, 2.5, 2.7, 2.9, 3.1, 3.3, 3.5};
} // namespace world_impl

WORLD::WORLD()
{
    ftp_host = "";
    ftp_user = "";
    ftp_password = "";
    reports_directory = "";
    team_exports_directory = "/exports";
    // Members are initialised before the constructor's body runs, so the beard table and
    // no_beard_share already hold their starting values here. A no-beard share of 40 would leave
    // 60 percent to spread.
    set_beard_layer_shares(100 - no_beard_share);
}

WORLD::~WORLD()
{
    free_lists();
}

// Used by the destructor and by take_contents. Each object is deleted through its own type,
// because the arrays store bare pointers and free_all does not know what they point to.
void WORLD::free_lists()
{
    for (int32_t i = 0; i < nations.count; ++i)
        delete static_cast<NATION*>(nations.items[i]);
    nations.free_all();
    for (int32_t i = 0; i < leagues.count; ++i)
        delete static_cast<LEAGUE*>(leagues.items[i]);
    leagues.free_all();
    for (int32_t i = 0; i < scheduled_games.count; ++i)
        delete static_cast<SCHEDULED_GAME*>(scheduled_games.items[i]);
    scheduled_games.free_all();
    // Sent even when no new list follows, so that no kept position outlives the games it refers
    // to.
    note_schedule_changed();
    for (int32_t i = 0; i < events.count; ++i)
        delete static_cast<LEAGUE_EVENT*>(events.items[i]);
    events.free_all();
    // No delete loop here: the candidates are players that belong to the database, and deleting
    // them would leave it with dangling pointers. Only the array goes.
    coach_candidates.free_all();
}

// Moves the lists out of other and copies the plain values. The old objects of this world are
// deleted at the start, so pointers to its leagues, nations, games or events are invalid
// afterwards, and other has to be a different world.
void WORLD::take_contents(WORLD& other)
{
    free_lists();
    // This world's arrays were emptied just above, so other receives empty ones and its destructor
    // has none of the moved objects left to delete.
    world_impl::swap_pointer_arrays(leagues, other.leagues);
    world_impl::swap_pointer_arrays(nations, other.nations);
    world_impl::swap_pointer_arrays(scheduled_games, other.scheduled_games);
    // Both worlds now have different game storage, so both have to drop the positions they kept.
    note_schedule_changed();
    other.note_schedule_changed();
    world_impl::swap_pointer_arrays(events, other.events);
    // The candidates are borrowed players of the database, not of the file: a world
    // read anew starts without them (the yearly retirement pass refills the list).

    format_version = other.format_version;
    date = other.date;
    start_year = other.start_year;
    current_manager_id = other.current_manager_id;
    // The password comes from other as well, so having unlocked the previous contents must not
    // count for the new ones.
    unlocked = 0;
    acting_as_notice_shown = other.acting_as_notice_shown;
    // Carries the bulk of the options. The assignments around it cover what is not a setting, such
    // as the date, the current manager, the server login and the password.
    copy_settings_from(other);
    world_data_version = other.world_data_version;
    ftp_host = other.ftp_host;
    ftp_user = other.ftp_user;
    ftp_password = other.ftp_password;
    reports_directory = other.reports_directory;
    team_exports_directory = other.team_exports_directory;
    ftp_port = other.ftp_port;
    reserved_ftp_value = other.reserved_ftp_value;
    league_file_name = other.league_file_name;
    password = other.password;
    key_text = other.key_text;
    beard_table.swap(other.beard_table);
}

// Copies options only and leaves lists, dates, password and server login alone. It is a
// field-by-field list, and take_contents relies on it too, so a new setting that is not added here
// stays at its old value after both.
void WORLD::copy_settings_from(const WORLD& other)
{
    batter_development_speed = other.batter_development_speed;
    batter_aging_speed = other.batter_aging_speed;
    pitcher_development_speed = other.pitcher_development_speed;
    pitcher_aging_speed = other.pitcher_aging_speed;
    financial_coefficient = other.financial_coefficient;
    complete_scouting_system = other.complete_scouting_system;
    complete_coaching_system = other.complete_coaching_system;
    no_general_manager_firings = other.no_general_manager_firings;
    injuries_enabled = other.injuries_enabled;
    injury_frequency = other.injury_frequency;
    trading_preference = other.trading_preference;
    trading_difficulty = other.trading_difficulty;
    ai_trading_frequency = other.ai_trading_frequency;
    position_player_fatigue = other.position_player_fatigue;
    player_development_disabled = other.player_development_disabled;
    online_league_mode = other.online_league_mode;
    actual_ratings_scale = other.actual_ratings_scale;
    potential_ratings_scale = other.potential_ratings_scale;
    coach_ratings_scale = other.coach_ratings_scale;
    other_ratings_scale = other.other_ratings_scale;
    box_scores_from = other.box_scores_from;
    game_logs_from = other.game_logs_from;
    auto_save = other.auto_save;
    hidden_players = other.hidden_players;
    personality_ratings = other.personality_ratings;
    delete_retired_never_in_majors = other.delete_retired_never_in_majors;
    sabermetric_lineups = other.sabermetric_lineups;
    for (int32_t i = 0; i < 4; ++i)
        evaluation_weights[i] = other.evaluation_weights[i];
    overall_rating_display = other.overall_rating_display;
    adjust_hitters_at_bats = other.adjust_hitters_at_bats;
    weaken_hitters_at_bats = other.weaken_hitters_at_bats;
    adjust_pitchers_innings = other.adjust_pitchers_innings;
    weaken_pitchers_innings = other.weaken_pitchers_innings;
    historical_rating_variation = other.historical_rating_variation;
    morale_system = other.morale_system;
    keep_career_splits = other.keep_career_splits;
    keep_career_fielding = other.keep_career_fielding;
    keep_career_postseason = other.keep_career_postseason;
    player_pictures_for = other.player_pictures_for;
    create_player_pictures = other.create_player_pictures;
    update_player_pictures = other.update_player_pictures;
    coach_pictures_for = other.coach_pictures_for;
    facegen_colour_mode = other.facegen_colour_mode;
    last_backup_time = other.last_backup_time;
    monthly_dump_csv = other.monthly_dump_csv;
    monthly_dump_access = other.monthly_dump_access;
    monthly_dump_mysql = other.monthly_dump_mysql;
    yearly_dump_csv = other.yearly_dump_csv;
    yearly_dump_access = other.yearly_dump_access;
    yearly_dump_mysql = other.yearly_dump_mysql;
    archive_reports_annually = other.archive_reports_annually;
    reserved_flag = other.reserved_flag;
    cut_off_ratings_at_max = other.cut_off_ratings_at_max;
    overall_rating_all_players = other.overall_rating_all_players;
    keep_news_logs = other.keep_news_logs;
    keep_injury_logs = other.keep_injury_logs;
    keep_transaction_logs = other.keep_transaction_logs;
    replays_from = other.replays_from;
    no_beard_share = other.no_beard_share;
    scouting_accuracy = other.scouting_accuracy;
    talent_change_randomness = other.talent_change_randomness;
    dynamic_top_prospects = other.dynamic_top_prospects;
    suspensions_enabled = other.suspensions_enabled;
    drug_suspensions_enabled = other.drug_suspensions_enabled;
    automator_backup = other.automator_backup;
    automator_release_dfa = other.automator_release_dfa;
    automator_retrieve_from_server = other.automator_retrieve_from_server;
    automator_retrieve_from_pc = other.automator_retrieve_from_pc;
    automator_auto_play = other.automator_auto_play;
    automator_upload_league_file = other.automator_upload_league_file;
    automator_upload_reports = other.automator_upload_reports;
    automator_upload_status = other.automator_upload_status;
    automator_break_if_missing = other.automator_break_if_missing;
    automator_dfa_days = other.automator_dfa_days;
    automator_auto_play_days = other.automator_auto_play_days;
    automator_import_file_handling = other.automator_import_file_handling;
    reports_directory = other.reports_directory;
    team_exports_directory = other.team_exports_directory;
    beard_table = other.beard_table;
}

// Scales the four weights to percentages. Weights that already add up to 100 are left untouched,
// and four zeros are replaced by defaults, which also keeps the division below from dividing by
// zero.
void WORLD::normalize_evaluation_weights()
{
    int32_t sum = 0;
    for (uint8_t weight : evaluation_weights)
        sum += weight;
    if (sum == 100)
        return;
    if (sum == 0)
    {
        const uint8_t defaults[4] = {50, 15, 5, 30};
        for (int32_t i = 0; i < 4; ++i)
            evaluation_weights[i] = defaults[i];
        return;
    }
    // The sum is taken before the loop and stays fixed while the weights change, so all are scaled
    // by the same factor: 20, 20, 20, 20 add up to 80 and each becomes 20 x 100 / 80 = 25.
    for (uint8_t& weight : evaluation_weights)
        weight = static_cast<uint8_t>(round_to_long(static_cast<double>(weight) * 100.0 / sum));
}

void WORLD::set_beard_layer_shares(int32_t percentage)
{
    int32_t layers = 0;
    // A row counts as in use when its first layer has an id other than -1, and it counts once
    // however many layers it holds.
    for (const WORLD_BEARD_ROW& row : beard_table)
        if (row[0].id != -1)
            ++layers;
    // With no row in use there is nothing to share out, and the division below would be by zero.
    if (layers == 0)
        return;
    // Integer division drops the remainder: 70 percent over 4 rows gives 17 each, 68 in all.
    int16_t share = static_cast<int16_t>(percentage / layers);
    // Each used layer gets the full share of its row, not a part of it, so the layers of one row
    // carry equal values.
    for (WORLD_BEARD_ROW& row : beard_table)
        for (WORLD_BEARD_LAYER& layer : row)
            if (layer.id != -1)
                layer.share = share;
}

// Copies the values rather than linking them. After a scale changes or other contents are taken
// over, rating_display_settings keeps the old values until this is called again.
void WORLD::publish_rating_scales() const
{
    rating_display_settings.player_actual_scale = actual_ratings_scale;
    rating_display_settings.player_potential_scale = potential_ratings_scale;
    rating_display_settings.coach_scout_scale = coach_ratings_scale;
    rating_display_settings.other_player_scale = other_ratings_scale;
    rating_display_settings.cut_off_at_max = cut_off_ratings_at_max != 0;
}

void WORLD::create_key_text()
{
    key_text = get_random_string();
}

// Only the hash is stored. A null text or a failed hash returns before anything is assigned, so
// the old password and the lock state stay as they were. Whoever sets a password has the world
// unlocked without typing it again.
bool WORLD::set_password(const char* text)
{
    KWEL_STRING hashed;
    if (text == nullptr || !hash_password(text, hashed))
        return false;
    password = hashed;
    unlocked = 1;
    return true;
}

bool WORLD::check_password(const char* text)
{
    // A manager's copy takes the league's files; what it holds is never the master's
    // lock, so nothing typed opens the commissioner's tools in it.
    if (member_copy != 0 && online_league_mode != 0)
    {
        unlocked = 0;
        return false;
    }
    // A world without a password lets everyone in, and unlocked is not set on this path; code that
    // reads the flag itself would still see the old value.
    if (password.length() == 0)
        return true;
    // Once unlocked, any text is accepted, even null, until the flag is cleared, for instance by
    // take_contents.
    if (unlocked)
        return true;
    bool store_again = false;
    // The null test comes first so that verify_password never gets a null text. A wrong entry sets
    // the flag to 0.
    bool ok = text != nullptr && verify_password(password.c_str(), text, key_text.c_str(), &store_again);
    unlocked = ok ? 1 : 0;
    // Only a text that has just been verified may be hashed anew, otherwise a wrong entry would
    // replace the password. If hashing fails, the old stored form stays and the answer is still
    // true.
    if (ok && store_again)
    {
        KWEL_STRING hashed;
        if (hash_password(text, hashed))
            password = hashed;
    }
    return ok;
}

// Neighbouring bands share a border, and the search runs upwards, so a value on the border belongs
// to the lower band. With a base of 1000, band 0 is 0 to 100 and band 1 is 100 to 300: 100 gives
// 0, while 250 and 300 give 1.
int32_t get_value_band(int32_t value, int32_t base)
{
    for (int32_t band = 0; band <= 20; ++band)
    {
        // Both limits come from the same rounded products, so the upper limit of one band equals
        // the lower limit of the next and no whole number falls between them.
        int32_t low = band == 0 ? 0 : round_to_long(world_impl::value_band_factors[band - 1] * base);
        int32_t high = band == 20 ? round_to_long(4.0 * base)
                                  : round_to_long(world_impl::value_band_factors[band] * base);
        if (value >= low && value <= high)
            return band;
    }
    // Reached by values beyond the last band: with a base of 1000, band 20 runs from 3300 to 4000,
    // and 5000 is counted in it as well.
    return 20;
}
