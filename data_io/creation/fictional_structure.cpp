// Fictional leagues built from a requested shape: a new top league, a minor league whose
// teams become affiliates of the parent league's clubs, or the rebuild of a league still
// being created in a new shape, with the old league as its template.
#include <cstdint>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "data_io/creation/league_structure.h"
#include "model/database/database.h"
#include "model/teams/team.h"
#include "model/world/division.h"
#include "model/world/league.h"
#include "model/world/sub_league.h"
#include "model/world/world.h"
#include "platform/app_hooks.h"
#include "platform/kwel_string.h"
#include "platform/ptrarray.h"
#include "util/baseball_code_texts.h"
#include "util/random_numbers.h"

namespace fictional_structure_impl
{
int32_t league_id_limit = FICTIONAL_LEAGUE_ID_LIMIT;
// The last level whose teams are affiliates of the parent league's clubs; college and
// high-school teams belong to no organisation.
constexpr uint8_t last_affiliated_level = 8;
constexpr uint8_t college_level = 9;
constexpr uint8_t high_school_level = 10;
// Each minor league under a top league adds this many rounds to its drafts.
constexpr int32_t draft_rounds_per_level = 5;

// The whole rules block, for a rebuild that must keep every rule of the old league.
constexpr bool LEAGUE::*bool_rules[] = {
    &LEAGUE::rules_rule_5,
    &LEAGUE::rules_minor_league_options,
    &LEAGUE::rules_trading,
    &LEAGUE::rules_draft_pick_trading,
    &LEAGUE::rules_financials,
    &LEAGUE::rules_amateur_draft,
    &LEAGUE::rules_fa_compensation,
    &LEAGUE::rules_schedule_balanced,
    &LEAGUE::rules_schedule_inter_league,
    &LEAGUE::rules_schedule_force_start_day,
    &LEAGUE::rules_trades_other_leagues,
    &LEAGUE::rules_free_agents_from_other_leagues,
    &LEAGUE::rules_free_agents_leave_other_leagues,
    &LEAGUE::rules_spring_training,
    &LEAGUE::rules_media_contract_fixed,
    &LEAGUE::rules_owner_decides_budget,
    &LEAGUE::rules_schedule_auto_adjust_dates,
    &LEAGUE::rules_disable_playoffs,
    &LEAGUE::rules_historical_import_rookies,
    &LEAGUE::rules_historical_progressing,
    &LEAGUE::rules_import_creation_modifiers,
    &LEAGUE::rules_adjust_totals_modifiers,
    &LEAGUE::rules_allow_ghost_players,
    &LEAGUE::rules_block_fictional_players,
    &LEAGUE::rules_recalc_ratings,
    &LEAGUE::rules_expansion_draft_locked,
    &LEAGUE::rules_auto_expand,
    &LEAGUE::rules_hold_expansion_draft,
    &LEAGUE::rules_auto_adjust_strategy,
    &LEAGUE::rules_import_financials,
    &LEAGUE::rules_ratings_on_neutralized_stats,
    &LEAGUE::rules_roles_from_real_stats,
    &LEAGUE::rules_double_weight_current_year,
    &LEAGUE::rules_trade_recent_draftees,
    &LEAGUE::rules_refuse_assignment_disabled,
    &LEAGUE::rules_retire_by_history,
};
constexpr uint8_t LEAGUE::*byte_rules[] = {
    &LEAGUE::rules_reserved_byte,
    &LEAGUE::rules_draft_feeding_mode,
    &LEAGUE::rules_draft_pool_rounds,
    &LEAGUE::rules_disabled_list_days,
    &LEAGUE::rules_protected_players,
    &LEAGUE::rules_created_age_min,
    &LEAGUE::rules_created_age_max,
    &LEAGUE::rules_age_maximum,
    &LEAGUE::rules_age_minimum,
    &LEAGUE::rules_recalc_years,
    &LEAGUE::rules_draft_pool_reveal_days,
    &LEAGUE::rules_visitor_gate_share,
    &LEAGUE::rules_revenue_sharing,
    &LEAGUE::rules_soft_cap_percent,
    &LEAGUE::rules_revenue_share_percent,
    &LEAGUE::rules_rookie_fielding_base,
    &LEAGUE::rules_foreigner_limit_by_team,
};
constexpr uint16_t LEAGUE::*word_rules[] = {
    &LEAGUE::rules_active_roster_limit,
    &LEAGUE::rules_secondary_roster_limit,
    &LEAGUE::rules_expanded_roster_limit,
    &LEAGUE::rules_min_service_days,
    &LEAGUE::rules_waiver_period_length,
    &LEAGUE::rules_dfa_period_length,
    &LEAGUE::rules_fa_minimum_years,
    &LEAGUE::rules_salary_arbitration_minimum_years,
    &LEAGUE::rules_minor_league_fa_minimum_years,
    &LEAGUE::rules_foreigner_pitcher_limit,
    &LEAGUE::rules_foreigner_hitter_limit,
    &LEAGUE::rules_schedule_games_per_team,
    &LEAGUE::rules_schedule_typical_series,
    &LEAGUE::rules_schedule_preferred_start_day,
    &LEAGUE::rules_amateur_draft_rounds,
};
constexpr int16_t LEAGUE::*short_rules[] = {
    &LEAGUE::rules_foreigner_limit,
};
constexpr uint32_t LEAGUE::*long_rules[] = {
    &LEAGUE::rules_minimum_salary,       &LEAGUE::rules_salary_cap,
    &LEAGUE::rules_player_salary0,       &LEAGUE::rules_player_salary1,
    &LEAGUE::rules_player_salary2,       &LEAGUE::rules_player_salary3,
    &LEAGUE::rules_player_salary4,       &LEAGUE::rules_player_salary5,
    &LEAGUE::rules_player_salary6,       &LEAGUE::rules_player_salary7,
    &LEAGUE::rules_average_coach_salary, &LEAGUE::rules_average_scouting_budget,
    &LEAGUE::rules_average_attendance,   &LEAGUE::rules_average_media_contract,
    &LEAGUE::rules_cash_maximum,
};
constexpr double LEAGUE::*double_rules[] = {
    &LEAGUE::rules_average_ticket_price,
};

constexpr int16_t LEAGUE::*strategy_fields[] = {
    &LEAGUE::strategy_relievers,
    &LEAGUE::strategy_closers,
    &LEAGUE::strategy_pitcher_endurance,
    &LEAGUE::strategy_pinch_hit_pitchers,
    &LEAGUE::strategy_pinch_hit_position_players,
    &LEAGUE::strategy_stealing,
    &LEAGUE::strategy_hit_and_run,
    &LEAGUE::strategy_bunting,
    &LEAGUE::strategy_defensive_substitutions,
    &LEAGUE::strategy_rotation_size,
};

constexpr int32_t LEAGUE::*total_counts[] = {
    &LEAGUE::league_totals_ab, &LEAGUE::league_totals_h,  &LEAGUE::league_totals_d,
    &LEAGUE::league_totals_t,  &LEAGUE::league_totals_hr, &LEAGUE::league_totals_bb,
    &LEAGUE::league_totals_hp, &LEAGUE::league_totals_k,  &LEAGUE::league_totals_pa,
};

constexpr double LEAGUE::*total_values[] = {
    &LEAGUE::league_totals_babip,
    &LEAGUE::league_totals_mod_h,
    &LEAGUE::league_totals_mod_d,
    &LEAGUE::league_totals_mod_t,
    &LEAGUE::league_totals_mod_hr,
    &LEAGUE::league_totals_mod_bb,
    &LEAGUE::league_totals_mod_hp,
    &LEAGUE::league_totals_mod_k,
    &LEAGUE::league_totals_mod_babip,
    &LEAGUE::league_totals_mod_errors,
    &LEAGUE::league_totals_mod_sp_endurance,
    &LEAGUE::league_totals_mod_rp_endurance,
    &LEAGUE::league_totals_mod_groundballs,
    &LEAGUE::league_totals_mod_wild_pitches,
    &LEAGUE::league_totals_mod_passed_balls,
    &LEAGUE::league_totals_mod_balks,
    &LEAGUE::league_totals_mod_sac_bunts,
    &LEAGUE::league_totals_mod_sac_flies,
    &LEAGUE::league_totals_mod_sb_attempts,
    &LEAGUE::league_totals_mod_sb_success,
    &LEAGUE::league_totals_mod_double_plays,
};

// The ten creation modifiers a league's players are made with (endurance is not one).
constexpr double LEAGUE::*creation_modifiers[] = {
    &LEAGUE::player_creation_modifier_contact,    &LEAGUE::player_creation_modifier_gap,
    &LEAGUE::player_creation_modifier_power,      &LEAGUE::player_creation_modifier_eye,
    &LEAGUE::player_creation_modifier_strikeouts, &LEAGUE::player_creation_modifier_stuff,
    &LEAGUE::player_creation_modifier_movement,   &LEAGUE::player_creation_modifier_control,
    &LEAGUE::player_creation_modifier_speed,      &LEAGUE::player_creation_modifier_fielding,
};

constexpr double LEAGUE::*equivalencies[] = {
    &LEAGUE::ml_equivalencies_avg, &LEAGUE::ml_equivalencies_hr, &LEAGUE::ml_equivalencies_eb,
    &LEAGUE::ml_equivalencies_bb,  &LEAGUE::ml_equivalencies_k,  &LEAGUE::ml_equivalencies_hp,
};

constexpr CALENDAR_DATE LEAGUE::*calendar_dates[] = {
    &LEAGUE::start_date,        &LEAGUE::preferred_start_date, &LEAGUE::draft_date,
    &LEAGUE::rule_5_draft_date, &LEAGUE::roster_expand_date,   &LEAGUE::trade_deadline_date,
    &LEAGUE::allstar_date,
};

template <typename T, size_t N>
void copy_fields(LEAGUE* to, const LEAGUE* from, T LEAGUE::*const (&fields)[N])
{
    for (T LEAGUE::*field : fields)
        to->*field = from->*field;
}

void copy_rules(LEAGUE* to, const LEAGUE* from)
{
    copy_fields(to, from, bool_rules);
    copy_fields(to, from, byte_rules);
    copy_fields(to, from, word_rules);
    copy_fields(to, from, short_rules);
    copy_fields(to, from, long_rules);
    copy_fields(to, from, double_rules);
}

void copy_strategies(LEAGUE* to, const LEAGUE* from)
{
    copy_fields(to, from, strategy_fields);
    for (int32_t i = 0; i < 2; i++)
        to->strategy_reserved[i] = from->strategy_reserved[i];
}

void copy_totals(LEAGUE* to, const LEAGUE* from)
{
    copy_fields(to, from, total_counts);
    copy_fields(to, from, total_values);
}

// The playoff format and its custom tables; the results of a season are not copied.
void copy_playoff_settings(LEAGUE_PLAYOFFS* to, const LEAGUE_PLAYOFFS& from)
{
    to->play_off_mode = from.play_off_mode;
    to->round = from.round;
    to->max_round = from.max_round;
    to->num_wild_cards = from.num_wild_cards;
    for (int32_t i = 0; i < PLAYOFF_ROUNDS; i++)
    {
        to->best_of[i] = from.best_of[i];
        to->home_field_pattern[i] = from.home_field_pattern[i];
        to->matchup_mode[i] = from.matchup_mode[i];
        to->round_names[i].assign(from.round_names[i].c_str());
    }
    to->split_season = from.split_season;
    to->allstar_winner_homefield = from.allstar_winner_homefield;
    to->custom_playoffs = from.custom_playoffs;
    for (int32_t t = 0; t < PLAYOFF_SLOT_TABLES; t++)
        for (int32_t r = 0; r < PLAYOFF_SLOT_ROWS; r++)
            for (int32_t c = 0; c < PLAYOFF_ROUNDS; c++)
                to->custom_playoff_slots[t][r][c] = from.custom_playoff_slots[t][r][c];
    for (int32_t r = 0; r < PLAYOFF_SERIES_ROWS; r++)
        for (int32_t c = 0; c < PLAYOFF_SERIES_COLUMNS; c++)
            for (int32_t k = 0; k < 2; k++)
                to->custom_playoff_series[r][c][k] = from.custom_playoff_series[r][c][k];
}

// A rebuild keeps everything the user set on the old league; only the structure is new.
void copy_from_template(LEAGUE* league, const LEAGUE* source)
{
    league->name.assign(source->name.c_str());
    league->abbr.assign(source->abbr.c_str());
    league->league_level = source->league_level;
    league->nation_id = source->nation_id;
    league->parent_league_id = source->parent_league_id;
    league->feeder_league_id = source->feeder_league_id;
    copy_rules(league, source);
    copy_strategies(league, source);
    copy_fields(league, source, creation_modifiers);
    copy_playoff_settings(&league->playoffs, source->playoffs);
    copy_fields(league, source, equivalencies);
    copy_totals(league, source);
    league->stats_detail = source->stats_detail;
    league->start_fantasy_draft = source->start_fantasy_draft;
    copy_fields(league, source, calendar_dates);
    league->next_draft_type = source->next_draft_type;
    // A new shape keeps what was named for the league as a whole: its award names
    // (the custom award's is the stored text after the four others).
    league->pitcher_award_name.assign(source->pitcher_award_name.c_str());
    league->hitter_award_name.assign(source->hitter_award_name.c_str());
    league->rookie_award_name.assign(source->rookie_award_name.c_str());
    league->defense_award_name.assign(source->defense_award_name.c_str());
    league->custom_award_name.assign(source->custom_award_name.c_str());
    league->draft.rounds = static_cast<int16_t>(league->rules_amateur_draft_rounds);
    league->league_id = source->league_id;
}

void set_up_minor_league(LEAGUE* league, const LEAGUE* parent, uint8_t level)
{
    league->stats_detail = 1;
    std::string name(parent->abbr.c_str());
    name.append(" ").append(get_league_level_string(level, true).c_str());
    league->name.assign(name.c_str());
    std::string abbr(parent->abbr.c_str());
    abbr.append(get_league_level_string(level, false).c_str());
    league->abbr.assign(abbr.c_str());
    league->league_level = level;
    league->parent_league_id = parent->league_id;
    league->nation_id = parent->nation_id;
    league->foreigner_percentage = parent->foreigner_percentage;
    league->rules_active_roster_limit = 0;
    league->rules_secondary_roster_limit = 0;
    league->rules_waiver_period_length = 0;
    league->rules_dfa_period_length = 0;
    league->rules_minor_league_fa_minimum_years = 0;
    league->start_fantasy_draft = false;
    league->rules_minor_league_options = false;
    league->rules_rule_5 = false;
}

void set_up_top_league(LEAGUE* league, uint8_t level, int32_t nation_id)
{
    league->name.assign("Fictional Baseball League");
    league->abbr.assign("FBL");
    league->league_level = level;
    league->nation_id = nation_id;
    league->rules_amateur_draft = true;
    league->rules_trading = true;
    league->start_fantasy_draft = true;
    league->rules_spring_training = true;
    league->rules_active_roster_limit = 25;
    league->foreigner_percentage = 30;
}

// The minor leagues that already hang below the league and feed no draft.
int32_t count_minor_leagues(const WORLD* world, int32_t league_id)
{
    int32_t count = 0;
    for (int32_t i = 0; i < world->leagues.count; i++)
    {
        const LEAGUE* other = static_cast<const LEAGUE*>(world->leagues.items[i]);
        if (other != nullptr && other->parent_league_id == league_id && other->feeder_league_id == 0)
            count++;
    }
    return count;
}

uint16_t games_per_team_of_level(uint8_t level)
{
    switch (level)
    {
    case 2:
        return 130;
    case 3:
    case 4:
        return 120;
    case 5:
        return 54;
    case 6:
        return 62;
    case 9:
        return 50;
    case 10:
        return 40;
    default:
        return 162;
    }
}

// College and high-school leagues feed their parent's draft and play their own brand
// of baseball with younger players.
void set_up_feeder_league(LEAGUE* league, LEAGUE* parent, uint8_t level)
{
    if (level == college_level)
    {
        league->league_totals_mod_h = 1.1;
        league->league_totals_mod_d = 1.0;
        league->league_totals_mod_hr = 1.2;
        league->league_totals_mod_bb = 1.2;
        league->rules_created_age_min = 18;
        league->rules_created_age_max = 21;
        league->rules_age_maximum = 21;
        league->rules_age_minimum = 18;
    }
    else
    {
        league->league_totals_mod_h = 1.2;
        league->league_totals_mod_d = 1.2;
        league->league_totals_mod_hr = 1.2;
        league->league_totals_mod_bb = 1.0;
        league->rules_created_age_min = 15;
        league->rules_created_age_max = 18;
        league->rules_age_maximum = 18;
        league->rules_age_minimum = 15;
    }
    league->feeder_league_id = static_cast<int16_t>(parent->league_id);
    // The parent's draft pool is topped up with new players beyond the feeder's.
    parent->rules_draft_feeding_mode = 1;
}

// Rules, schedule, attendance, drafts and dates of a league built new (a rebuild keeps
// the template's).
void set_up_new_league_settings(DATABASE* database, LEAGUE* league, LEAGUE* parent, bool has_parent,
                                uint8_t level)
{
    WORLD* world = database->world;
    int32_t minor_leagues = count_minor_leagues(world, parent->league_id);
    if (minor_leagues == 0 || world->leagues.count == 0)
        minor_leagues = 1;
    league->set_default_totals();
    if (has_parent)
    {
        league->clear_rules();
        copy_totals(league, parent);
        copy_strategies(league, parent);
        if (level == college_level || level == high_school_level)
            set_up_feeder_league(league, parent, level);
    }
    league->rules_schedule_inter_league = false;
    league->rules_schedule_balanced = true;
    league->rules_schedule_typical_series = 3;
    league->rules_schedule_games_per_team = games_per_team_of_level(level);
    // A parent without a season length of its own sets no limit.
    if (parent->rules_schedule_games_per_team > 0 &&
        parent->rules_schedule_games_per_team < league->rules_schedule_games_per_team)
        league->rules_schedule_games_per_team = parent->rules_schedule_games_per_team;
    if (has_parent)
    {
        const int32_t attendance = 15000 - 1500 * static_cast<int32_t>(level);
        league->rules_average_attendance = attendance > 0 ? static_cast<uint32_t>(attendance) : 0;
    }
    if (league->rules_average_attendance == 0)
        league->rules_average_attendance = 400;
    if (league->feeder_league_id == 0)
        league->start_fantasy_draft = true;
    const int32_t rounds = draft_rounds_per_level * minor_leagues;
    parent->rules_amateur_draft_rounds = static_cast<uint16_t>(rounds);
    parent->rules_draft_pool_rounds = static_cast<uint8_t>(rounds + 1);
    parent->draft.rounds = static_cast<int16_t>(rounds);
    league->rules_schedule_auto_adjust_dates = true;
    if (database == db_new)
        league->set_default_season_dates(static_cast<int16_t>(world->start_year));
    else
    {
        league->set_default_season_dates(world->date.get_year());
        if (league->start_date.is_before(world->date))
            league->set_default_season_dates(static_cast<int16_t>(world->date.get_year() + 1));
    }
    league->inherit_parent_modifiers(database);
}

// Everything a structure builder keeps while it makes the teams.
struct TEAM_MAKER
{
    DATABASE* database = nullptr;
    LEAGUE* league = nullptr;
    uint8_t level = 0;
    bool has_parent = false;
    std::vector<TEAM*> parent_pool; // clubs not yet given an affiliate here
    int32_t number = 1;             // running number over the whole league
};

TEAM* make_team(TEAM_MAKER* maker, const TEAM* source)
{
    TEAM* team = nullptr;
    if (source != nullptr)
    {
        team = new (std::nothrow) TEAM(source->name.c_str(), source->abbr.c_str(), source->nickname.c_str());
        if (team != nullptr)
        {
            team->background_color = source->background_color;
            team->third_color = source->third_color;
            team->text_color = source->text_color;
            team->parent_team_id = source->parent_team_id;
            // A team carried over keeps the name and nickname the user knows it by.
            team->keep_identity_mark = TEAM_KEEP_IDENTITY;
        }
    }
    else if (maker->has_parent && !maker->parent_pool.empty() && maker->level <= last_affiliated_level)
    {
        const size_t index =
            static_cast<size_t>(get_random_number(static_cast<int32_t>(maker->parent_pool.size())) - 1);
        const TEAM* club = maker->parent_pool[index];
        maker->parent_pool.erase(maker->parent_pool.begin() + static_cast<std::ptrdiff_t>(index));
        std::string name(club->name.c_str());
        name.append(" ").append(get_league_level_string(maker->level, false).c_str());
        team = new (std::nothrow) TEAM(name.c_str(), club->abbr.c_str(), "");
        if (team != nullptr)
        {
            team->parent_team_id = club->team_id;
            team->nation_id = club->nation_id;
        }
    }
    else
    {
        const std::string number = std::to_string(maker->number);
        team = new (std::nothrow) TEAM(("Team " + number).c_str(), ("T" + number).c_str(), "");
    }
    maker->number++;
    return team;
}

// Makes the division's teams and files them in it; false when memory failed.
bool fill_division(TEAM_MAKER* maker, DIVISION* division, const DIVISION* source, int32_t team_count,
                   int32_t sub_league_index)
{
    for (int32_t slot = 0; slot < team_count; slot++)
    {
        const TEAM* source_team =
            source != nullptr ? maker->database->get_team(source->get_team_id(slot)) : nullptr;
        TEAM* team = make_team(maker, source_team);
        if (team == nullptr)
            return false;
        if (team->nation_id == 0)
            team->nation_id = maker->league->nation_id;
        team->league_id = maker->league->league_id;
        team->sub_league_id = sub_league_index;
        team->level = maker->league->league_level;
        // While a game is being set up nothing refers to a deleted team any more: the
        // slots of a structure edited again and again are taken anew. A running game
        // keeps them, its history names their ids.
        if (maker->database->add_team(team, maker->database == db_new) == 0)
        {
            delete team;
            return false;
        }
        if (!division->add_team_id(team->team_id))
            return false;
        if (team->parent_team_id > 0)
            if (TEAM* parent = team->get_parent_team(maker->database))
                parent->add_affiliate(team->team_id, false);
    }
    return true;
}

bool build_structure(TEAM_MAKER* maker, const LEAGUE_STRUCTURE& structure, const LEAGUE* source,
                     bool new_sub_league_dh)
{
    int32_t sub_league_count = structure.sub_league_count;
    if (sub_league_count > LEAGUE_STRUCTURE_MAX_SUB_LEAGUES)
        sub_league_count = LEAGUE_STRUCTURE_MAX_SUB_LEAGUES;
    for (int32_t j = 0; j < sub_league_count; j++)
    {
        std::unique_ptr<SUB_LEAGUE> sub_league(new (std::nothrow) SUB_LEAGUE());
        if (!sub_league)
            return false;
        sub_league->sub_league_id = j;
        sub_league->name.assign("");
        sub_league->abbr.assign("");
        const SUB_LEAGUE* source_sub_league = source != nullptr ? source->get_sub_league(j) : nullptr;
        if (source_sub_league != nullptr)
        {
            sub_league->name.assign(source_sub_league->name.c_str());
            sub_league->abbr.assign(source_sub_league->abbr.c_str());
            sub_league->designated_hitter = source_sub_league->designated_hitter;
        }
        else if (sub_league_count == 2)
        {
            sub_league->name.assign(("Sub League " + std::to_string(j + 1)).c_str());
            sub_league->abbr.assign(("SL" + std::to_string(j + 1)).c_str());
            sub_league->designated_hitter = new_sub_league_dh;
        }
        const int32_t division_count = structure.division_count[j];
        for (int32_t k = 0; k < division_count; k++)
        {
            std::unique_ptr<DIVISION> division(new (std::nothrow) DIVISION());
            if (!division)
                return false;
            division->division_id = k + 1;
            division->name.assign("");
            // A division copies its old name and teams only while the sub-league keeps
            // several divisions: a single division has no name.
            const DIVISION* source_division = nullptr;
            if (source_sub_league != nullptr && division_count >= 2)
                source_division = source_sub_league->get_division(k);
            if (source_division != nullptr)
                division->name.assign(source_division->name.c_str());
            else if (division_count >= 2)
                division->name.assign(("Division " + std::to_string(k + 1)).c_str());
            const int32_t team_count = k < LEAGUE_STRUCTURE_MAX_DIVISIONS ? structure.team_count[j][k] : 0;
            const bool filled = fill_division(maker, division.get(), source_division, team_count, j);
            if (!sub_league->divisions.add(division.get()))
                return false;
            division.release();
            if (!filled)
                return false;
        }
        if (!maker->league->sub_leagues.add(sub_league.get()))
            return false;
        sub_league.release();
    }
    return true;
}

void report(const char* problem)
{
    std::string message("DATABASE::create_fictional_league_structure - ");
    message.append(problem);
    error_msgbox(message.c_str());
}
} // namespace fictional_structure_impl

void set_fictional_league_id_limit(int32_t limit)
{
    fictional_structure_impl::league_id_limit = limit;
}

void reset_fictional_league_id_limit()
{
    fictional_structure_impl::league_id_limit = FICTIONAL_LEAGUE_ID_LIMIT;
}

int32_t DATABASE::create_fictional_league_structure(const LEAGUE_STRUCTURE& structure,
                                                    int32_t parent_league_id, uint8_t level,
                                                    int32_t nation_id, LEAGUE* template_league)
{
    using namespace fictional_structure_impl;
    if (world == nullptr)
    {
        report("no world");
        return 0;
    }
    LEAGUE* parent = parent_league_id > 0 ? get_league(parent_league_id) : nullptr;
    if (parent_league_id > 0 && parent == nullptr)
    {
        // Nothing sensible can be built without the clubs to affiliate with.
        report("unknown parent league");
        return 0;
    }
    // A new league needs an id no league has; handing out one in use would merge two
    // leagues' teams, schedules and history, so the league is refused instead.
    int32_t league_id = 0;
    if (template_league == nullptr)
    {
        league_id = get_free_league_id(world);
        if (league_id >= league_id_limit)
        {
            report("no free league id");
            return 0;
        }
    }

    std::unique_ptr<LEAGUE> league(new (std::nothrow) LEAGUE());
    if (!league)
        return 0;
    TEAM_MAKER maker;
    maker.database = this;
    maker.league = league.get();
    maker.level = level;
    maker.has_parent = parent != nullptr;
    if (parent != nullptr)
    {
        PTRARRAY clubs;
        if (this == db_new)
            parent->fill_team_list(&clubs);
        else
            parent->get_teams(&clubs);
        for (int32_t i = 0; i < clubs.count; i++)
            maker.parent_pool.push_back(static_cast<TEAM*>(clubs.items[i]));
    }

    bool new_sub_league_dh = false;
    if (template_league != nullptr)
    {
        copy_from_template(league.get(), template_league);
        const int32_t old_id = template_league->league_id;
        template_league->league_id = -1;
        for (int32_t i = 0; i < teams.count; i++)
        {
            TEAM* team = static_cast<TEAM*>(teams.items[i]);
            if (team != nullptr && team->league_id == old_id)
                team->league_id = -1;
        }
        clear_league_cache();
        league->historical_year = static_cast<int16_t>(world->start_year);
        new_sub_league_dh = true;
        league_id = league->league_id;
    }
    else if (parent != nullptr)
    {
        set_up_minor_league(league.get(), parent, level);
        league->historical_year = static_cast<int16_t>(world->start_year);
        new_sub_league_dh = parent->historical_year > 1972;
    }
    else
    {
        set_up_top_league(league.get(), level,
                          nation_id > 0 ? nation_id : find_nation_id(KWEL_STRING("The United States")));
        league->historical_year = static_cast<int16_t>(world->start_year);
        parent = league.get();
    }
    league->league_id = league_id;

    const bool built = build_structure(&maker, structure, template_league, new_sub_league_dh);
    if (template_league == nullptr)
        set_up_new_league_settings(this, league.get(), parent, maker.has_parent, level);
    league->get_playoff_rounds();
    league->draft.league_id = league_id;
    league->expansion_draft.league_id = league_id;
    if (template_league != nullptr)
        remove_league(-1, true);
    if (!world->leagues.add(league.get()))
    {
        report("out of memory");
        return 0;
    }
    LEAGUE* added = league.release();
    clear_league_cache();
    if (!built)
        report("out of memory while building the teams");
    assign_team_cities(added->league_id);
    assign_random_nicknames(added->league_id);
    return added->league_id;
}
