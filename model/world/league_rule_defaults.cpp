// Defaults a league is given when it is created or set up: the strategy of its era,
// the reference totals of the modern line, a cleared rules block, the season's dates
// and the statistical level relative to the major leagues.
#include <cstdint>

#include "model/database/database.h"
#include "model/world/league.h"
#include "model/world/nation.h"

namespace league_rule_defaults_impl
{
// One era of league strategy: the last year it covers and its eight tendencies.
struct ERA_STRATEGY
{
    int32_t last_year;
    int16_t relievers, closers, endurance, pinch_hit_pitchers, pinch_hit_position, stealing, hit_and_run,
        bunting;
};

constexpr ERA_STRATEGY ERA_STRATEGIES[] = {
    {1909, -2, -2, 2, -2, -1, 2, 2, 0}, {1918, -2, -2, 1, -2, -1, 1, 2, 0},
    {1940, -2, -2, 1, -2, -1, 0, 1, 0}, {1959, -1, -2, 1, -1, -1, 0, 1, 0},
    {1973, 0, -1, 0, -1, -1, 0, 0, 0},  {1979, 1, 0, 0, 1, -1, 0, 0, 0},
    {1992, 1, 2, 0, 1, -1, 0, 0, 0},    {INT32_MAX, 2, 2, -1, 2, -1, 0, -1, 0},
};

// Rotation sizes: the last year of each size.
struct ERA_ROTATION
{
    int32_t last_year;
    int16_t size;
};

constexpr ERA_ROTATION ERA_ROTATIONS[] = {{1878, 1}, {1885, 2}, {1894, 3}, {1979, 4}, {INT32_MAX, 5}};

// Factors on the parent's avg, hr, eb, bb, k and hp equivalencies by league level.
struct LEVEL_FACTORS
{
    int32_t level;
    double avg, hr, eb, bb, k, hp;
};

constexpr LEVEL_FACTORS LEVEL_EQUIVALENCIES[] = {
    {1, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0},    {2, 0.75, 0.65, 0.7, 0.75, 0.8, 0.85},
    {3, 0.7, 0.55, 0.6, 0.7, 0.7, 0.8},   {4, 0.6, 0.45, 0.55, 0.6, 0.6, 0.7},
    {5, 0.55, 0.3, 0.4, 0.5, 0.55, 0.7},  {6, 0.5, 0.25, 0.3, 0.3, 0.4, 0.7},
    {9, 0.45, 0.25, 0.3, 0.3, 0.35, 0.6}, {10, 0.35, 0.2, 0.3, 0.25, 0.3, 0.6},
};

constexpr int32_t LEVEL_SHORT_SEASON_A = 5;
constexpr int32_t LEVEL_ROOKIE = 6;
constexpr int32_t LEVEL_INTERNATIONAL = 7;
constexpr int32_t LEVEL_WINTER = 8;
constexpr uint16_t TUESDAY = 3;

void set_day(CALENDAR_DATE& date, int day, int month, int16_t year)
{
    date.set_date(static_cast<int8_t>(day), static_cast<int8_t>(month), year);
}
} // namespace league_rule_defaults_impl

void LEAGUE::set_era_rules()
{
    using namespace league_rule_defaults_impl;
    const int32_t year = historical_year;
    for (const ERA_ROTATION& era : ERA_ROTATIONS)
        if (year <= era.last_year)
        {
            strategy_rotation_size = era.size;
            break;
        }
    for (const ERA_STRATEGY& era : ERA_STRATEGIES)
        if (year <= era.last_year)
        {
            strategy_relievers = era.relievers;
            strategy_closers = era.closers;
            strategy_pitcher_endurance = era.endurance;
            strategy_pinch_hit_pitchers = era.pinch_hit_pitchers;
            strategy_pinch_hit_position_players = era.pinch_hit_position;
            strategy_stealing = era.stealing;
            strategy_hit_and_run = era.hit_and_run;
            strategy_bunting = era.bunting;
            break;
        }
}

int16_t LEAGUE::get_era_stealing_tendency(int32_t year)
{
    using namespace league_rule_defaults_impl;
    for (const ERA_STRATEGY& era : ERA_STRATEGIES)
        if (year <= era.last_year)
            return era.stealing;
    return 0;
}

void LEAGUE::set_default_totals()
{
    // The modern line, so that players made with untouched creation modifiers and this
    // line describe the same league.
    using LINE = MODERN_LEAGUE_LINE;
    league_totals_ab = LINE::ab;
    league_totals_h = LINE::h;
    league_totals_d = LINE::d;
    league_totals_t = LINE::t;
    league_totals_hr = LINE::hr;
    league_totals_bb = LINE::bb;
    league_totals_hp = LINE::hp;
    league_totals_k = LINE::k;
    league_totals_pa = league_totals_ab + league_totals_bb + league_totals_hp;
    league_totals_babip = static_cast<double>(league_totals_h - league_totals_hr) /
                          (league_totals_ab - league_totals_k - league_totals_hr);
    for (double* modifier :
         {&league_totals_mod_h, &league_totals_mod_d, &league_totals_mod_t, &league_totals_mod_hr,
          &league_totals_mod_bb, &league_totals_mod_hp, &league_totals_mod_k, &league_totals_mod_babip,
          &league_totals_mod_sp_endurance, &league_totals_mod_rp_endurance, &league_totals_mod_groundballs,
          &league_totals_mod_wild_pitches, &league_totals_mod_passed_balls, &league_totals_mod_balks,
          &league_totals_mod_sac_bunts, &league_totals_mod_sac_flies, &league_totals_mod_sb_attempts,
          &league_totals_mod_sb_success, &league_totals_mod_double_plays})
        *modifier = 1.0;
}

void LEAGUE::clear_rules()
{
    // The presets set their own rules on a clean slate; the attendance and the start
    // weekday are kept because the slate's other defaults are derived from them.
    const uint32_t attendance = rules_average_attendance;
    const uint16_t start_day = rules_schedule_preferred_start_day;
    rules_rule_5 = rules_minor_league_options = rules_trading = rules_draft_pick_trading = false;
    rules_financials = rules_amateur_draft = rules_fa_compensation = rules_schedule_balanced = false;
    rules_schedule_inter_league = rules_schedule_force_start_day = rules_trades_other_leagues = false;
    rules_free_agents_from_other_leagues = rules_free_agents_leave_other_leagues = false;
    rules_reserved_byte = 0;
    rules_spring_training = false;
    rules_draft_feeding_mode = 0;
    for (uint16_t* value :
         {&rules_active_roster_limit, &rules_secondary_roster_limit, &rules_expanded_roster_limit,
          &rules_min_service_days, &rules_waiver_period_length, &rules_dfa_period_length,
          &rules_fa_minimum_years, &rules_salary_arbitration_minimum_years,
          &rules_minor_league_fa_minimum_years, &rules_foreigner_pitcher_limit, &rules_foreigner_hitter_limit,
          &rules_schedule_games_per_team, &rules_schedule_typical_series, &rules_amateur_draft_rounds})
        *value = 0;
    rules_draft_pool_rounds = rules_disabled_list_days = 0;
    rules_foreigner_limit = 0;
    for (uint32_t* value :
         {&rules_minimum_salary, &rules_salary_cap, &rules_player_salary0, &rules_player_salary1,
          &rules_player_salary2, &rules_player_salary3, &rules_player_salary4, &rules_player_salary5,
          &rules_player_salary6, &rules_player_salary7, &rules_average_coach_salary,
          &rules_average_scouting_budget, &rules_average_media_contract, &rules_cash_maximum})
        *value = 0;
    rules_average_ticket_price = 0.0;
    for (bool* flag : {&rules_media_contract_fixed,
                       &rules_owner_decides_budget,
                       &rules_schedule_auto_adjust_dates,
                       &rules_disable_playoffs,
                       &rules_historical_import_rookies,
                       &rules_historical_progressing,
                       &rules_import_creation_modifiers,
                       &rules_adjust_totals_modifiers,
                       &rules_allow_ghost_players,
                       &rules_block_fictional_players,
                       &rules_recalc_ratings,
                       &rules_expansion_draft_locked,
                       &rules_auto_expand,
                       &rules_hold_expansion_draft,
                       &rules_auto_adjust_strategy,
                       &rules_import_financials,
                       &rules_ratings_on_neutralized_stats,
                       &rules_roles_from_real_stats,
                       &rules_double_weight_current_year,
                       &rules_trade_recent_draftees,
                       &rules_refuse_assignment_disabled,
                       &rules_retire_by_history})
        *flag = false;
    for (uint8_t* value :
         {&rules_protected_players, &rules_created_age_min, &rules_created_age_max, &rules_age_maximum,
          &rules_age_minimum, &rules_recalc_years, &rules_draft_pool_reveal_days, &rules_visitor_gate_share,
          &rules_revenue_sharing, &rules_soft_cap_percent, &rules_revenue_share_percent,
          &rules_rookie_fielding_base, &rules_foreigner_limit_by_team})
        *value = 0;
    rules_average_attendance = attendance;
    rules_schedule_preferred_start_day = start_day;
}

void LEAGUE::set_default_season_dates(int16_t year)
{
    using namespace league_rule_defaults_impl;
    set_day(roster_expand_date, 1, 9, year);
    set_day(draft_date, 15, 6, year);
    set_day(trade_deadline_date, 31, 7, year);
    set_day(start_date, 1, 4, year);
    set_day(preferred_start_date, 1, 4, year);
    set_day(rule_5_draft_date, 1, 12, year);
    set_day(allstar_date, 1, 7, year);
    if (league_level == LEVEL_SHORT_SEASON_A || league_level == LEVEL_ROOKIE)
    {
        set_day(start_date, 20, 6, year);
        set_day(allstar_date, 10, 8, year);
        rules_schedule_auto_adjust_dates = true;
        rules_schedule_preferred_start_day = TUESDAY;
        rules_schedule_force_start_day = true;
    }
    draft.league_id = league_id;
    expansion_draft.league_id = league_id;
}

void LEAGUE::inherit_parent_modifiers(DATABASE* database)
{
    using namespace league_rule_defaults_impl;
    if (league_level == LEVEL_INTERNATIONAL || league_level == LEVEL_WINTER)
    {
        // An unknown nation plays at the lowest quality.
        const NATION* nation = database != nullptr ? database->find_nation(nation_id) : nullptr;
        int32_t quality = nation != nullptr ? nation->baseball_quality : 0;
        if (league_level == LEVEL_WINTER)
            --quality;
        if (quality < 0)
            quality = 0;
        ml_equivalencies_hr = 0.2 + 0.16 * quality;
        ml_equivalencies_avg = ml_equivalencies_eb = ml_equivalencies_bb = ml_equivalencies_k =
            ml_equivalencies_hp = 0.4 + 0.11 * quality;
        return;
    }
    const LEVEL_FACTORS* factors = nullptr;
    for (const LEVEL_FACTORS& entry : LEVEL_EQUIVALENCIES)
        if (entry.level == league_level)
            factors = &entry;
    if (factors == nullptr)
        return;
    // A parent that is missing counts as a major league.
    const LEAGUE* parent =
        parent_league_id > 0 && database != nullptr ? database->get_league(parent_league_id) : nullptr;
    const double avg = parent != nullptr ? parent->ml_equivalencies_avg : 1.0;
    const double hr = parent != nullptr ? parent->ml_equivalencies_hr : 1.0;
    const double eb = parent != nullptr ? parent->ml_equivalencies_eb : 1.0;
    const double bb = parent != nullptr ? parent->ml_equivalencies_bb : 1.0;
    const double k = parent != nullptr ? parent->ml_equivalencies_k : 1.0;
    const double hp = parent != nullptr ? parent->ml_equivalencies_hp : 1.0;
    ml_equivalencies_avg = avg * factors->avg;
    ml_equivalencies_hr = hr * factors->hr;
    ml_equivalencies_eb = eb * factors->eb;
    ml_equivalencies_bb = bb * factors->bb;
    ml_equivalencies_k = k * factors->k;
    ml_equivalencies_hp = hp * factors->hp;
}
