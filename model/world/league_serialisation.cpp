// The stored league record inside world.dat, described once as field tables: the main
// table (every data version) and the tail that old-format worlds lack, whose later
// fields came with later league data versions.
#include <cstddef>
#include <memory>
#include <new>

#include "util/pending_alert.h"
#include "model/database/database.h"
#include "model/world/league.h"
#include "model/database/league_accomplishment.h"
#include "model/world/league_history.h"
#include "model/database/league_value.h"
#include "model/world/playoff_fixture.h"
#include "model/database/record_table.h"
#include "model/world/sub_league.h"
#include "platform/data_device.h"
#include "platform/folder.h"
#include "platform/text_file.h"
#include "util/file_operations.h"

namespace league_serialisation
{
int32_t league_data_version = LEAGUE_DATA_VERSION;
bool old_data_format = false;
bool check_historical_database = false;

constexpr int32_t min_value_bytes = 5;
constexpr int32_t min_accomplishment_bytes = 28;
// id, year, two sets of totals and awards, the playoff block and two counts: far more
// than this, so a count above bytes left / this is always corrupt.
constexpr int32_t min_history_bytes = 400;

// Reads a counted list of owned records of type T, appending each after it read whole.
template <typename T>
bool read_owned_list(DATA_DEVICE* device, PTRARRAY* list, int32_t maximum, int32_t min_bytes)
{
    int32_t count = 0;
    if (!read_record_count(device, &count, maximum, min_bytes))
        return false;
    for (int32_t i = 0; i < count; i++)
    {
        std::unique_ptr<T> item(new (std::nothrow) T);
        if (!item || !item->get_from_data_device(device) || !list->add(item.get()))
        {
            device->mark_failed();
            return false;
        }
        item.release();
    }
    return true;
}

template <typename T> bool write_owned_list(DATA_DEVICE* device, const PTRARRAY* list)
{
    if (!device->write_long(static_cast<uint32_t>(list->count)))
        return false;
    for (int32_t i = 0; i < list->count; i++)
    {
        T* item = static_cast<T*>(list->items[i]);
        if (!item || !item->put_to_data_device(device))
        {
            device->mark_failed();
            return false;
        }
    }
    return true;
}

LEAGUE* as_league(void* record)
{
    return static_cast<LEAGUE*>(record);
}

LEAGUE* as_league(const void* record)
{
    // The embedded records' device operations are not const; writing changes nothing.
    return const_cast<LEAGUE*>(static_cast<const LEAGUE*>(record));
}

bool read_values(DATA_DEVICE* device, void* record, int32_t)
{
    return read_owned_list<LEAGUE_VALUE>(device, &as_league(record)->league_values,
                                         LEAGUE_MAX_STORED_VALUES, min_value_bytes);
}

bool write_values(DATA_DEVICE* device, const void* record, int32_t)
{
    return write_owned_list<LEAGUE_VALUE>(device, &as_league(record)->league_values);
}

bool read_accomplishments(DATA_DEVICE* device, void* record, int32_t)
{
    return read_owned_list<LEAGUE_ACCOMPLISHMENT>(device, &as_league(record)->accomplishments,
                                                  LEAGUE_MAX_STORED_ACCOMPLISHMENTS,
                                                  min_accomplishment_bytes);
}

bool write_accomplishments(DATA_DEVICE* device, const void* record, int32_t)
{
    return write_owned_list<LEAGUE_ACCOMPLISHMENT>(device, &as_league(record)->accomplishments);
}

bool read_history(DATA_DEVICE* device, void* record, int32_t)
{
    return read_owned_list<LEAGUE_HISTORY>(device, &as_league(record)->history,
                                           LEAGUE_MAX_STORED_HISTORY, min_history_bytes);
}

bool write_history(DATA_DEVICE* device, const void* record, int32_t)
{
    return write_owned_list<LEAGUE_HISTORY>(device, &as_league(record)->history);
}

bool read_fixtures(DATA_DEVICE* device, void* record, int32_t)
{
    return read_playoff_fixture_list(device, &as_league(record)->playoff_fixtures);
}

bool write_fixtures(DATA_DEVICE* device, const void* record, int32_t)
{
    return write_playoff_fixture_list(device, &as_league(record)->playoff_fixtures);
}

bool read_structure(DATA_DEVICE* device, void* record, int32_t)
{
    return read_sub_league_list(device, &as_league(record)->sub_leagues);
}

bool write_structure(DATA_DEVICE* device, const void* record, int32_t)
{
    return write_sub_league_list(device, &as_league(record)->sub_leagues);
}

// The three drafts carry their league's id, which their own records do not restore.
bool read_draft(DATA_DEVICE* device, void* record, int32_t)
{
    LEAGUE* league = as_league(record);
    league->draft.type = 0;
    if (!league->draft.get_from_data_device(device))
    {
        device->mark_failed();
        return false;
    }
    league->draft.league_id = league->league_id;
    return true;
}

bool read_expansion_draft(DATA_DEVICE* device, void* record, int32_t)
{
    LEAGUE* league = as_league(record);
    if (!league->expansion_draft.get_from_data_device(device))
    {
        device->mark_failed();
        return false;
    }
    league->expansion_draft.league_id = league->league_id;
    return true;
}

bool read_rule_5_draft(DATA_DEVICE* device, void* record, int32_t)
{
    LEAGUE* league = as_league(record);
    if (!league->rule_5_draft.get_from_data_device(device))
    {
        device->mark_failed();
        return false;
    }
    league->rule_5_draft.league_id = league->league_id;
    return true;
}

bool write_draft(DATA_DEVICE* device, const void* record, int32_t)
{
    return as_league(record)->draft.put_to_data_device(device);
}

bool write_expansion_draft(DATA_DEVICE* device, const void* record, int32_t)
{
    return as_league(record)->expansion_draft.put_to_data_device(device);
}

bool write_rule_5_draft(DATA_DEVICE* device, const void* record, int32_t)
{
    return as_league(record)->rule_5_draft.put_to_data_device(device);
}

// Both custom playoff tables row by row; version 6 files held 11 rows per table.
int32_t get_custom_slot_rows(int32_t version)
{
    return version == 6 ? 11 : PLAYOFF_SLOT_ROWS;
}

bool read_custom_slots(DATA_DEVICE* device, void* record, int32_t version)
{
    LEAGUE_PLAYOFFS& playoffs = as_league(record)->playoffs;
    int32_t rows = get_custom_slot_rows(version);
    for (int32_t t = 0; t < PLAYOFF_SLOT_TABLES; t++)
        for (int32_t r = 0; r < rows; r++)
            if (!device->check_transfer(device->read(playoffs.custom_playoff_slots[t][r], PLAYOFF_ROUNDS),
                                        PLAYOFF_ROUNDS))
                return false;
    return true;
}

bool write_custom_slots(DATA_DEVICE* device, const void* record, int32_t version)
{
    const LEAGUE_PLAYOFFS& playoffs = as_league(record)->playoffs;
    int32_t rows = get_custom_slot_rows(version);
    for (int32_t t = 0; t < PLAYOFF_SLOT_TABLES; t++)
        for (int32_t r = 0; r < rows; r++)
            if (!device->check_transfer(device->write(playoffs.custom_playoff_slots[t][r], PLAYOFF_ROUNDS),
                                        PLAYOFF_ROUNDS))
                return false;
    return true;
}

bool read_custom_series(DATA_DEVICE* device, void* record, int32_t)
{
    for (auto& row : as_league(record)->playoffs.custom_playoff_series)
        for (auto& column : row)
            for (CUSTOM_PLAYOFF_SERIES& cell : column)
                if (!device->read_short(&cell.value) || !device->read_byte(&cell.byte0) ||
                    !device->read_byte(&cell.byte1) || !device->read_byte(&cell.byte2) ||
                    !device->read_byte(&cell.byte3))
                    return false;
    return true;
}

// A cell is stored as its value and its four bytes, which is how the machine lays it
// out: in the machine's own order the table is already its stored bytes.
constexpr bool series_cells_are_stored_bytes =
    sizeof(CUSTOM_PLAYOFF_SERIES) == 6 && offsetof(CUSTOM_PLAYOFF_SERIES, value) == 0 &&
    offsetof(CUSTOM_PLAYOFF_SERIES, byte0) == 2 && offsetof(CUSTOM_PLAYOFF_SERIES, byte1) == 3 &&
    offsetof(CUSTOM_PLAYOFF_SERIES, byte2) == 4 && offsetof(CUSTOM_PLAYOFF_SERIES, byte3) == 5;

bool write_custom_series(DATA_DEVICE* device, const void* record, int32_t)
{
    const auto& series = as_league(record)->playoffs.custom_playoff_series;
    // Every league holds the whole table, mostly empty, and writes it with every save:
    // one transfer instead of five for each of its ten thousand cells.
    if constexpr (series_cells_are_stored_bytes)
        if (device->get_swap() == 0)
        {
            constexpr int32_t bytes = static_cast<int32_t>(sizeof(series));
            return device->check_transfer(device->write(&series[0][0][0], bytes), bytes);
        }
    for (const auto& row : series)
        for (const auto& column : row)
            for (const CUSTOM_PLAYOFF_SERIES& cell : column)
                if (!device->write_short(static_cast<uint16_t>(cell.value)) ||
                    !device->write_byte(cell.byte0) || !device->write_byte(cell.byte1) ||
                    !device->write_byte(cell.byte2) || !device->write_byte(cell.byte3))
                    return false;
    return true;
}

using L = LEAGUE;
using P = LEAGUE_PLAYOFFS;

constexpr RECORD_FIELD main_fields[] = {
    record_named_field<&L::league_id>("league_id"),
    record_field<&L::nation_id>(),
    record_field<&L::language_id>(),
    record_field<&L::gender>(),
    record_field<&L::name>(),
    record_field<&L::abbr>(),
    record_field<&L::stats_detail>(),
    record_field<&L::pitcher_award_name>(),
    record_field<&L::hitter_award_name>(),
    record_field<&L::rookie_award_name>(),
    record_field<&L::defense_award_name>(),
    record_field<&L::historical_league>(),
    record_field<&L::days_until_deadline>(),
    record_field<&L::trading_deadline>(),
    record_field<&L::winter_meetings>(),
    record_field<&L::arbitration_offering>(),
    record_field<&L::show_draft_pool>(),
    record_field<&L::rosters_expanded>(),
    record_field<&L::league_state>(),
    record_field<&L::season_year>(),
    record_field<&L::league_level>(),
    record_field<&L::parent_league_id>(),
    record_field<&L::salary_scale>(),
    record_field<&L::rules_recalc_years>(),
    record_field<&L::rules_draft_pool_rounds>(),
    record_custom("league_values", read_values, write_values),
    record_field<&L::regenerate_schedule_next_season>(),
    record_padding<2>("reserved"),
    record_field<&L::rules_revenue_share_percent>(),
    record_field<&L::rules_soft_cap_percent>(),
    record_field<&L::rules_refuse_assignment_disabled>(),
    record_field<&L::rules_rule_5>(),
    record_field<&L::rules_minor_league_options>(),
    record_field<&L::rules_financials>(),
    record_field<&L::rules_amateur_draft>(),
    record_field<&L::rules_fa_compensation>(),
    record_field<&L::rules_schedule_balanced>(),
    record_field<&L::rules_schedule_inter_league>(),
    record_field<&L::rules_schedule_force_start_day>(),
    record_field<&L::rules_schedule_preferred_start_day>(),
    record_field<&L::rules_active_roster_limit>(),
    record_field<&L::rules_secondary_roster_limit>(),
    record_field<&L::rules_expanded_roster_limit>(),
    record_field<&L::rules_min_service_days>(),
    record_field<&L::rules_waiver_period_length>(),
    record_field<&L::rules_dfa_period_length>(),
    record_field<&L::rules_fa_minimum_years>(),
    record_field<&L::rules_salary_arbitration_minimum_years>(),
    record_field<&L::rules_minor_league_fa_minimum_years>(),
    record_field<&L::rules_foreigner_limit>(),
    record_field<&L::rules_foreigner_pitcher_limit>(),
    record_field<&L::rules_foreigner_hitter_limit>(),
    record_field<&L::rules_schedule_games_per_team>(),
    record_field<&L::rules_schedule_typical_series>(),
    record_field<&L::rules_minimum_salary>(),
    record_field<&L::rules_salary_cap>(),
    record_field<&L::rules_trading>(),
    record_field<&L::rules_draft_pick_trading>(),
    record_field<&L::rules_average_attendance>(),
    record_field<&L::rules_amateur_draft_rounds>(),
    record_field<&L::rules_average_media_contract>(),
    record_field<&L::rules_media_contract_fixed>(),
    record_field<&L::rules_average_ticket_price>(),
    record_field<&L::rules_owner_decides_budget>(),
    record_field<&L::rules_revenue_sharing>(),
    record_field<&L::rules_cash_maximum>(),
    record_field<&L::rules_trades_other_leagues>(),
    record_field<&L::rules_free_agents_leave_other_leagues>(),
    record_field<&L::rules_free_agents_from_other_leagues>(),
    record_field<&L::rules_average_coach_salary>(),
    record_field<&L::rules_reserved_byte>(),
    record_field<&L::rules_spring_training>(),
    record_field<&L::allstar_date>(),
    record_field<&L::draft_date>(),
    record_field<&L::rule_5_draft_date>(),
    record_field<&L::roster_expand_date>(),
    record_field<&L::trade_deadline_date>(),
    record_field<&L::next_draft_type>(),
    record_field<&L::rules_player_salary0>(),
    record_field<&L::rules_player_salary1>(),
    record_field<&L::rules_player_salary2>(),
    record_field<&L::rules_player_salary3>(),
    record_field<&L::rules_player_salary4>(),
    record_field<&L::rules_player_salary5>(),
    record_field<&L::rules_player_salary6>(),
    record_field<&L::rules_player_salary7>(),
    record_field<&L::start_date>(),
    record_field<&L::preferred_start_date>(),
    record_field<&L::strategy_relievers>(),
    record_field<&L::strategy_closers>(),
    record_field<&L::strategy_pitcher_endurance>(),
    record_field<&L::strategy_pinch_hit_pitchers>(),
    record_field<&L::strategy_pinch_hit_position_players>(),
    record_field<&L::strategy_stealing>(),
    record_field<&L::strategy_hit_and_run>(),
    record_field<&L::strategy_bunting>(),
    record_field<&L::strategy_defensive_substitutions>(),
    record_field<&L::strategy_reserved>(),
    record_field<&L::strategy_rotation_size>(),
    record_field<&L::ml_equivalencies_avg>(),
    record_field<&L::ml_equivalencies_eb>(),
    record_field<&L::ml_equivalencies_hr>(),
    record_field<&L::ml_equivalencies_bb>(),
    record_field<&L::ml_equivalencies_k>(),
    record_field<&L::ml_equivalencies_hp>(),
    record_field<&L::player_creation_modifier_contact>(),
    record_field<&L::player_creation_modifier_gap>(),
    record_field<&L::player_creation_modifier_power>(),
    record_field<&L::player_creation_modifier_eye>(),
    record_field<&L::player_creation_modifier_strikeouts>(),
    record_field<&L::player_creation_modifier_stuff>(),
    record_field<&L::player_creation_modifier_control>(),
    record_field<&L::player_creation_modifier_movement>(),
    record_field<&L::player_creation_modifier_speed>(),
    record_field<&L::player_creation_modifier_fielding>(),
    record_field<&L::league_totals_ab>(),
    record_field<&L::league_totals_pa>(),
    record_field<&L::league_totals_babip>(),
    record_field<&L::league_totals_bb>(),
    record_field<&L::league_totals_d>(),
    record_field<&L::league_totals_h>(),
    record_field<&L::league_totals_hp>(),
    record_field<&L::league_totals_hr>(),
    record_field<&L::league_totals_k>(),
    record_field<&L::league_totals_t>(),
    record_field<&L::league_totals_mod_babip>(),
    record_field<&L::league_totals_mod_bb>(),
    record_field<&L::league_totals_mod_d>(),
    record_field<&L::league_totals_mod_h>(),
    record_field<&L::league_totals_mod_hp>(),
    record_field<&L::league_totals_mod_hr>(),
    record_field<&L::league_totals_mod_k>(),
    record_field<&L::league_totals_mod_t>(),
    record_field<&L::avg_rating_age>(),
    record_field<&L::avg_rating_overall>(),
    record_field<&L::avg_rating_contact>(),
    record_field<&L::avg_rating_gap>(),
    record_field<&L::avg_rating_power>(),
    record_field<&L::avg_rating_eye>(),
    record_field<&L::avg_rating_strikeouts>(),
    record_field<&L::avg_rating_stuff>(),
    record_field<&L::avg_rating_movement>(),
    record_field<&L::avg_rating_control>(),
    record_field<&L::avg_rating_fielding0>(),
    record_field<&L::avg_rating_fielding1>(),
    record_field<&L::avg_rating_fielding2>(),
    record_field<&L::avg_rating_fielding3>(),
    record_field<&L::avg_rating_fielding4>(),
    record_field<&L::avg_rating_fielding5>(),
    record_field<&L::avg_rating_fielding6>(),
    record_field<&L::avg_rating_fielding7>(),
    record_field<&L::avg_rating_fielding8>(),
    record_field<&L::avg_rating_fielding9>(),
    record_field<&L::position_value_avg>(),
    record_field<&L::position_value_third>(),
    record_field_prefix<&L::position_batting_totals, LEAGUE_STORED_POSITION_TOTALS>(),
    record_field<&L::league_pitching_totals>(),
    // Only the first 46 rounds' series lengths fit the old record.
    record_nested_field<&L::playoffs, &P::best_of, 46>(),
    record_field<&L::player_creation_modifier_endurance>(),
    record_nested_field<&L::playoffs, &P::round_names>(),
    record_nested_field<&L::playoffs, &P::max_round>(),
    record_nested_field<&L::playoffs, &P::play_off_mode>(),
    record_nested_field<&L::playoffs, &P::round>(),
    record_nested_field<&L::playoffs, &P::num_wild_cards>(),
    record_nested_field<&L::playoffs, &P::split_season>(),
    record_nested_field<&L::playoffs, &P::winner>(),
    record_nested_field<&L::playoffs, &P::allstar_winner>(),
    record_nested_field<&L::playoffs, &P::allstar_winner_homefield>(),
    record_custom("playoff_fixtures", read_fixtures, write_fixtures),
    record_custom("sub_leagues", read_structure, write_structure),
    record_custom("draft", read_draft, write_draft),
    record_custom("expansion_draft", read_expansion_draft, write_expansion_draft),
    record_custom("rule_5_draft", read_rule_5_draft, write_rule_5_draft),
    record_field<&L::schedule_file_1>(),
    record_field<&L::schedule_file_2>(),
    record_field<&L::allstar_team_id0>(),
    record_field<&L::allstar_team_id1>(),
    record_field<&L::auto_schedule_allstar>(),
    record_field<&L::allstar_game>(),
    record_field<&L::historical_year>(),
    record_field<&L::rules_schedule_auto_adjust_dates>(),
    record_field<&L::rules_historical_import_rookies>(),
    record_field<&L::historical_import_path>(),
    record_field<&L::foreigner_percentage>(),
    record_field<&L::hof_hits>(),
    record_field<&L::hof_homeruns>(),
    record_field<&L::hof_wins>(),
    record_field<&L::hof_saves>(),
    record_field<&L::hof_vorp>(),
    record_field<&L::hof_era_wins>(),
    record_field<&L::hof_avg_hits>(),
    record_field<&L::hof_era>(),
    record_field<&L::hof_avg>(),
    record_field<&L::rules_historical_progressing>(),
    record_field<&L::rules_import_creation_modifiers>(),
    record_field<&L::rules_adjust_totals_modifiers>(),
    record_field<&L::rules_disable_playoffs>(),
    record_field<&L::was_vorn6>(),
    record_field<&L::was_65>(),
    record_field<&L::contracts_processed>(),
    record_field<&L::start_fantasy_draft>(),
    record_field<&L::league_totals_mod_errors>(),
    record_field<&L::rules_allow_ghost_players>(),
    record_field<&L::rules_recalc_ratings>(),
    record_field<&L::rules_expansion_draft_locked>(),
    record_field<&L::rules_auto_expand>(),
    record_field<&L::rules_hold_expansion_draft>(),
    record_field<&L::rules_protected_players>(),
    record_field<&L::schedule_generated>(),
    record_field<&L::rules_block_fictional_players>(),
    record_field<&L::rules_auto_adjust_strategy>(),
    record_field<&L::rules_import_financials>(),
    record_field<&L::avg_rating_babip>(),
    record_field<&L::rules_created_age_min>(),
    record_field<&L::rules_created_age_max>(),
    record_field<&L::rules_age_maximum>(),
    record_field<&L::rules_draft_feeding_mode>(),
    record_field<&L::feeder_league_id>(),
    record_field<&L::rules_age_minimum>(),
    record_field<&L::deleted>(),
    record_field<&L::awards_given>(),
    record_field<&L::custom_award_name>(),
    record_field<&L::rules_draft_pool_reveal_days>(),
    record_field<&L::rules_visitor_gate_share>(),
    record_custom("accomplishments", read_accomplishments, write_accomplishments),
    record_custom("history", read_history, write_history),
};

// Fields that worlds of format 3 and lower do not carry; within them, by league data
// version.
constexpr RECORD_FIELD tail_fields[] = {
    record_field<&L::rules_average_scouting_budget>(),
    record_field<&L::league_totals_mod_sp_endurance>(3),
    record_field<&L::league_totals_mod_rp_endurance>(3),
    record_field<&L::league_totals_mod_groundballs>(3),
    record_field<&L::league_totals_mod_wild_pitches>(3),
    record_field<&L::league_totals_mod_passed_balls>(3),
    record_field<&L::league_totals_mod_balks>(3),
    record_field<&L::league_totals_mod_sac_bunts>(3),
    record_field<&L::league_totals_mod_sac_flies>(3),
    record_field<&L::league_totals_mod_sb_attempts>(3),
    record_field<&L::league_totals_mod_sb_success>(3),
    record_field<&L::league_totals_mod_double_plays>(3),
    record_field<&L::rules_retire_by_history>(3),
    record_field<&L::rules_ratings_on_neutralized_stats>(4),
    record_field<&L::rules_roles_from_real_stats>(5),
    record_field<&L::rules_double_weight_current_year>(5),
    record_nested_field<&L::playoffs, &P::custom_playoffs>(6),
    record_nested_field<&L::playoffs, &P::home_field_pattern>(6),
    record_nested_field<&L::playoffs, &P::matchup_mode>(6),
    record_custom("custom_playoff_slots", read_custom_slots, write_custom_slots, 6),
    record_custom("custom_playoff_series", read_custom_series, write_custom_series, 6),
    record_field<&L::rules_disabled_list_days>(
        8, RECORD_VERSION_MAX, [](void* record) { as_league(record)->rules_disabled_list_days = 15; }),
    record_field<&L::rules_foreigner_limit_by_team>(
        9, RECORD_VERSION_MAX,
        [](void* record) { as_league(record)->rules_foreigner_limit_by_team = 0; }),
    record_field<&L::rules_trade_recent_draftees>(10),
    record_field<&L::rules_rookie_fielding_base>(11),
};

// A historical league that imports rookies needs its CSV database; when it is not where
// the league says, the user is told once, and the league still loads.
void check_historical_database_path(const LEAGUE& league)
{
    if (!league.historical_league || !league.rules_historical_import_rookies ||
        !check_historical_database)
        return;
    bool found = false;
    if (db)
    {
        open_folder_from_path(league.historical_import_path.c_str(), db->stats_folder, false);
        TEXT_FILE* file = db->stats_folder.open_text_file("master.csv", 0);
        if (file)
        {
            found = true;
            close_text_file(file);
        }
    }
    if (!found)
        raise_pending_alert(
            "Could not find Historical Database! Please check your database path in the league options!",
            21);
}
} // namespace league_serialisation

int32_t get_league_data_version()
{
    return league_serialisation::league_data_version;
}

void set_league_data_version(int32_t version)
{
    league_serialisation::league_data_version = version;
}

bool is_old_data_format()
{
    return league_serialisation::old_data_format;
}

void set_old_data_format(bool value)
{
    league_serialisation::old_data_format = value;
}

bool get_check_historical_database()
{
    return league_serialisation::check_historical_database;
}

void set_check_historical_database(bool value)
{
    league_serialisation::check_historical_database = value;
}

void reset_league_reading_state()
{
    league_serialisation::league_data_version = LEAGUE_DATA_VERSION;
    league_serialisation::old_data_format = false;
    league_serialisation::check_historical_database = false;
}

bool LEAGUE::get_from_data_device(DATA_DEVICE* device)
{
    return read_record(device, league_serialisation::league_data_version,
                       league_serialisation::old_data_format,
                       league_serialisation::check_historical_database);
}

bool LEAGUE::put_to_data_device(DATA_DEVICE* device)
{
    return write_record(device, LEAGUE_DATA_VERSION, false);
}

bool LEAGUE::read_record(DATA_DEVICE* device, int32_t version, bool old_format,
                         bool check_historical)
{
    if (!device)
        return false;
    if (!read_record_fields(device, this, league_serialisation::main_fields, version))
        return false;

    // Corrections of values that old or foreign files carry.
    if (salary_scale == 0.0)
        salary_scale = 1.0;
    correct_revenue_sharing();
    correct_preferred_start_day();
    if (rules_draft_pool_rounds == 0)
        rules_draft_pool_rounds = static_cast<uint8_t>(rules_amateur_draft_rounds & 0xFF);
    derive_money_step();
    if (rules_salary_arbitration_minimum_years > rules_fa_minimum_years)
        rules_salary_arbitration_minimum_years = 0;
    if (league_totals_mod_errors == 0.0)
        league_totals_mod_errors = 1.0;
    if (rules_draft_pool_reveal_days == 0)
        rules_draft_pool_reveal_days = 30;

    bool saved_check = league_serialisation::check_historical_database;
    league_serialisation::check_historical_database = check_historical;
    league_serialisation::check_historical_database_path(*this);
    league_serialisation::check_historical_database = saved_check;

    if (old_format)
        return true;
    return read_record_fields(device, this, league_serialisation::tail_fields, version);
}

bool LEAGUE::write_record(DATA_DEVICE* device, int32_t version, bool old_format)
{
    if (!device)
        return false;
    draft.league_id = league_id;
    draft.type = 0;
    expansion_draft.league_id = league_id;
    rule_5_draft.league_id = league_id;
    if (!write_record_fields(device, this, league_serialisation::main_fields, version))
        return false;
    if (old_format)
        return true;
    return write_record_fields(device, this, league_serialisation::tail_fields, version);
}
