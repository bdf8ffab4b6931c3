// The one builder behind every preset league: it walks a preset's table and makes the
// league, its sub-leagues, divisions and teams in table order (the order fixes the team
// ids), ties each farm team to its parent club, and writes the preset's dates and rules.
#include "data_io/creation/preset_league.h"

#include <cstdio>

#include "model/database/database.h"
#include "model/teams/team.h"
#include "model/world/division.h"
#include "model/world/league.h"
#include "model/world/sub_league.h"
#include "model/world/world.h"
#include "platform/app_hooks.h"
#include "platform/kwel_string.h"

namespace preset_engine_impl
{
const PRESET_LEAGUE* const ALL_PRESETS[PRESET_LEAGUE_COUNT] = {
    &PRESET_MAL, &PRESET_KBO, &PRESET_CBL, &PRESET_TPBL, &PRESET_IL,  &PRESET_NPB, &PRESET_VEN,
    &PRESET_MXW, &PRESET_PUE, &PRESET_DOM, &PRESET_MEX,  &PRESET_NGN, &PRESET_ARI, &PRESET_PIO,
    &PRESET_GCL, &PRESET_ARL, &PRESET_APP, &PRESET_NWL,  &PRESET_NYP, &PRESET_SOU, &PRESET_MID,
    &PRESET_FLO, &PRESET_CAR, &PRESET_CAL, &PRESET_TEX,  &PRESET_SL,  &PRESET_EL,  &PRESET_PCL,
};

KWEL_STRING text_or_empty(const char* text)
{
    return KWEL_STRING(text != nullptr ? text : "");
}

// Division winners plus wild cards for an odd number of divisions above two in the first
// sub-league, or for a league of one sub-league with one division.
uint16_t derive_play_off_mode(const PRESET_LEAGUE& preset)
{
    if (preset.play_off_mode >= 0)
        return static_cast<uint16_t>(preset.play_off_mode);
    const int32_t subs = static_cast<int32_t>(preset.sub_leagues.size());
    const int32_t divisions = subs > 0 ? static_cast<int32_t>(preset.sub_leagues[0].divisions.size()) : 0;
    if ((divisions % 2 == 1 && divisions > 2) || (subs == 1 && divisions == 1))
        return 1;
    return 0;
}

void set_day(CALENDAR_DATE& date, const PRESET_DAY& day, int16_t year)
{
    if (day.day != 0)
        date.set_date_and_time(day.day, day.month, year, 0, 0, 0);
}

template <typename FIELD> void write_rule(FIELD& field, int64_t value)
{
    if (value != PRESET_KEEP)
        field = static_cast<FIELD>(value);
}

void write_rules(LEAGUE* league, const PRESET_RULES& rules)
{
    write_rule(league->start_fantasy_draft, rules.start_fantasy_draft);
    write_rule(league->rules_spring_training, rules.spring_training);
    write_rule(league->rules_active_roster_limit, rules.active_roster_limit);
    write_rule(league->rules_secondary_roster_limit, rules.secondary_roster_limit);
    write_rule(league->rules_expanded_roster_limit, rules.expanded_roster_limit);
    write_rule(league->rules_waiver_period_length, rules.waiver_period_length);
    write_rule(league->rules_dfa_period_length, rules.dfa_period_length);
    write_rule(league->rules_min_service_days, rules.min_service_days);
    write_rule(league->rules_fa_minimum_years, rules.fa_minimum_years);
    write_rule(league->rules_salary_arbitration_minimum_years, rules.salary_arbitration_minimum_years);
    write_rule(league->rules_minor_league_fa_minimum_years, rules.minor_league_fa_minimum_years);
    write_rule(league->rules_fa_compensation, rules.fa_compensation);
    write_rule(league->rules_rule_5, rules.rule_5);
    write_rule(league->rules_minor_league_options, rules.minor_league_options);
    write_rule(league->rules_trading, rules.trading);
    write_rule(league->rules_free_agents_from_other_leagues, rules.free_agents_from_other_leagues);
    write_rule(league->rules_free_agents_leave_other_leagues, rules.free_agents_leave_other_leagues);
    write_rule(league->rules_amateur_draft, rules.amateur_draft);
    if (rules.amateur_draft_rounds != PRESET_KEEP)
    {
        // The pool holds one round more than the draft takes.
        write_rule(league->rules_amateur_draft_rounds, rules.amateur_draft_rounds);
        write_rule(league->rules_draft_pool_rounds, rules.amateur_draft_rounds + 1);
        write_rule(league->draft.rounds, rules.amateur_draft_rounds);
    }
    write_rule(league->rules_foreigner_limit, rules.foreigner_limit);
    write_rule(league->rules_foreigner_pitcher_limit, rules.foreigner_pitcher_limit);
    write_rule(league->rules_foreigner_hitter_limit, rules.foreigner_hitter_limit);
    write_rule(league->foreigner_percentage, rules.foreigner_percentage);
    write_rule(league->rules_financials, rules.financials);
    write_rule(league->rules_average_attendance, rules.average_attendance);
    write_rule(league->rules_minimum_salary, rules.minimum_salary);
    uint32_t* salaries[8] = {&league->rules_player_salary0, &league->rules_player_salary1,
                             &league->rules_player_salary2, &league->rules_player_salary3,
                             &league->rules_player_salary4, &league->rules_player_salary5,
                             &league->rules_player_salary6, &league->rules_player_salary7};
    for (int32_t i = 0; i < 8; ++i)
        write_rule(*salaries[i], rules.player_salary[i]);
    write_rule(league->rules_average_coach_salary, rules.average_coach_salary);
    write_rule(league->rules_average_scouting_budget, rules.average_scouting_budget);
    if (rules.average_ticket_price >= 0.0)
        league->rules_average_ticket_price = rules.average_ticket_price;
    write_rule(league->rules_average_media_contract, rules.average_media_contract);
    write_rule(league->rules_media_contract_fixed, rules.media_contract_fixed);
    write_rule(league->rules_owner_decides_budget, rules.owner_decides_budget);
    write_rule(league->rules_revenue_sharing, rules.revenue_sharing);
    write_rule(league->rules_cash_maximum, rules.cash_maximum);
}

void write_strategy(LEAGUE* league, const PRESET_STRATEGY& strategy)
{
    league->strategy_relievers = strategy.relievers;
    league->strategy_closers = strategy.closers;
    league->strategy_pitcher_endurance = strategy.pitcher_endurance;
    league->strategy_pinch_hit_pitchers = strategy.pinch_hit_pitchers;
    league->strategy_pinch_hit_position_players = strategy.pinch_hit_position_players;
    league->strategy_stealing = strategy.stealing;
    league->strategy_hit_and_run = strategy.hit_and_run;
    league->strategy_bunting = strategy.bunting;
    league->strategy_defensive_substitutions = strategy.defensive_substitutions;
    league->strategy_reserved[0] = strategy.extra[0];
    league->strategy_reserved[1] = strategy.extra[1];
    league->strategy_rotation_size = strategy.rotation_size;
}

// One team: made, tied to its parent club (looked up before the team is added, so a farm
// team sharing its parent's name and nickname still finds the parent), added with the
// next new id, entered in its division and given its nation and city.
void build_team(DATABASE* database, LEAGUE* league, int32_t sub_league_id, DIVISION* division,
                const PRESET_LEAGUE& preset, const PRESET_TEAM& row)
{
    TEAM* team = new TEAM(row.name, row.abbr, row.nickname != nullptr ? row.nickname : "");
    if (row.parent_name != nullptr && row.parent_name[0] != '\0')
        team->parent_team_id =
            database->get_team_id(KWEL_STRING(row.parent_name), text_or_empty(row.parent_nickname));
    team->league_id = league->league_id;
    team->sub_league_id = sub_league_id;
    const int32_t team_id = database->add_team(team, false);
    division->add_team_id(team_id);
    if (team->parent_team_id > 0)
        if (TEAM* parent = team->get_parent_team(database))
            parent->add_affiliate(team_id, false);
    team->nation_id = row.nation != nullptr ? database->find_nation_id(KWEL_STRING(row.nation)) : league->nation_id;
    team->city_id = database->find_city_id(KWEL_STRING(row.city != nullptr ? row.city : row.name), team->nation_id);
    if (preset.default_colours)
        team->set_default_colours();
}

void build_structure(DATABASE* database, LEAGUE* league, const PRESET_LEAGUE& preset)
{
    for (size_t s = 0; s < preset.sub_leagues.size(); ++s)
    {
        const PRESET_SUB_LEAGUE& sub_row = preset.sub_leagues[s];
        SUB_LEAGUE* sub_league = new SUB_LEAGUE;
        sub_league->name = text_or_empty(sub_row.name);
        sub_league->abbr = text_or_empty(sub_row.abbr);
        sub_league->designated_hitter = sub_row.designated_hitter;
        sub_league->sub_league_id = static_cast<int32_t>(s);
        for (size_t d = 0; d < sub_row.divisions.size(); ++d)
        {
            DIVISION* division = new DIVISION;
            division->division_id = static_cast<int32_t>(d + 1);
            division->name = text_or_empty(sub_row.divisions[d]);
            for (const PRESET_TEAM& row : preset.teams)
                if (row.sub_league == static_cast<int32_t>(s) && row.division == static_cast<int32_t>(d + 1))
                    build_team(database, league, sub_league->sub_league_id, division, preset, row);
            sub_league->divisions.add(division);
        }
        league->sub_leagues.add(sub_league);
    }
}
} // namespace preset_engine_impl

const int32_t MAJOR_LEAGUE_STRUCTURE_IDS[MAJOR_LEAGUE_STRUCTURE_SIZE] = {
    1, 10, 11, 20, 21, 22, 30, 31, 32, 33, 34, 40, 41, 50, 51, 52, 53,
};

std::span<const PRESET_LEAGUE* const> get_preset_leagues()
{
    return preset_engine_impl::ALL_PRESETS;
}

const PRESET_LEAGUE* find_preset_league(int32_t league_id)
{
    for (const PRESET_LEAGUE* preset : preset_engine_impl::ALL_PRESETS)
        if (preset->league_id == league_id)
            return preset;
    return nullptr;
}

LEAGUE* build_preset_league(DATABASE* database, const PRESET_LEAGUE& preset)
{
    using namespace preset_engine_impl;
    if (database == nullptr || database->world == nullptr)
    {
        error_msgbox("DATABASE::create_preset - no world to build the league in");
        return nullptr;
    }
    WORLD* world = database->world;
    const int16_t year = static_cast<int16_t>(world->start_year);

    // The head: an affiliated league starts from normal detail and a clean rules block.
    LEAGUE* league = new LEAGUE;
    if (preset.affiliated)
        league->stats_detail = 1;
    league->name = text_or_empty(preset.name);
    league->abbr = text_or_empty(preset.abbr);
    league->league_level = preset.league_level;
    if (preset.affiliated)
    {
        league->parent_league_id = preset.parent_league_id;
        league->clear_rules();
    }
    league->league_id = preset.league_id;
    league->nation_id = database->find_nation_id(KWEL_STRING(preset.nation));
    // The league plays the year of the game's start, whatever year it was added in
    // after: its era line follows that year.
    league->historical_year = year;

    build_structure(database, league, preset);

    league->set_default_totals();
    league->set_default_season_dates(year);
    league->inherit_parent_modifiers(database);
    world->leagues.add(league);

    // Opening day: the first preset weekday on or after the preferred date.
    league->preferred_start_date.set_date(preset.preferred_start.day, preset.preferred_start.month, year);
    league->rules_schedule_auto_adjust_dates = true;
    league->rules_schedule_preferred_start_day = preset.start_weekday;
    league->rules_schedule_force_start_day = true;
    league->align_start_date();

    set_day(league->draft_date, preset.draft_date, year);
    set_day(league->rule_5_draft_date, preset.rule_5_draft_date, year);
    set_day(league->roster_expand_date, preset.roster_expand_date, year);
    set_day(league->trade_deadline_date, preset.trade_deadline_date, year);
    league->rules_schedule_games_per_team = preset.games_per_team;
    league->rules_schedule_typical_series = 3;
    league->rules_schedule_inter_league = preset.inter_league;
    league->rules_schedule_balanced = preset.balanced;
    if (preset.affiliated && !preset.keep_attendance)
        league->rules_average_attendance = static_cast<uint32_t>(15000 - 1500 * preset.league_level);

    // The rounds are derived before the series lengths and the split season are set, so
    // a split season does not change them.
    league->playoffs.play_off_mode = derive_play_off_mode(preset);
    league->get_playoff_rounds();
    for (int32_t round = 0; round < 2; ++round)
        if (preset.best_of[round] != 0)
            league->playoffs.best_of[round] = preset.best_of[round];
    if (preset.split_season)
        league->playoffs.split_season = true;

    if (preset.rules != nullptr)
        write_rules(league, *preset.rules);
    if (preset.strategy != nullptr)
        write_strategy(league, *preset.strategy);
    // A top league starts on the real line of its start year and keeps playing the real
    // years after it: each new season moves its totals modifiers towards the coming
    // year's line from what it just played, which also holds the world to that line as
    // its talent changes. Its minor leagues take the totals from it. The switch stays the
    // user's to clear. Its new players keep the creation modifiers the world was made
    // with: importing each year's over them moved even the first season off its line.
    if (!preset.affiliated)
        league->rules_adjust_totals_modifiers = true;
    return league;
}

LEAGUE* build_preset_league(DATABASE* database, int32_t league_id)
{
    const PRESET_LEAGUE* preset = find_preset_league(league_id);
    if (preset == nullptr)
    {
        char text[96];
        std::snprintf(text, sizeof(text), "DATABASE::create_preset - no preset league has the id %d",
                      static_cast<int>(league_id));
        error_msgbox(text);
        return nullptr;
    }
    return build_preset_league(database, *preset);
}

// --- the builders the new-game screens call, one per preset ---
void DATABASE::create_preset_mal() { build_preset_league(this, PRESET_MAL); }
void DATABASE::create_preset_kbo() { build_preset_league(this, PRESET_KBO); }
void DATABASE::create_preset_cbl() { build_preset_league(this, PRESET_CBL); }
void DATABASE::create_preset_tpbl() { build_preset_league(this, PRESET_TPBL); }
void DATABASE::create_preset_il() { build_preset_league(this, PRESET_IL); }
void DATABASE::create_preset_npb() { build_preset_league(this, PRESET_NPB); }
void DATABASE::create_preset_ven() { build_preset_league(this, PRESET_VEN); }
void DATABASE::create_preset_mxw() { build_preset_league(this, PRESET_MXW); }
void DATABASE::create_preset_pue() { build_preset_league(this, PRESET_PUE); }
void DATABASE::create_preset_dom() { build_preset_league(this, PRESET_DOM); }
void DATABASE::create_preset_mex() { build_preset_league(this, PRESET_MEX); }
void DATABASE::create_preset_ngn() { build_preset_league(this, PRESET_NGN); }
void DATABASE::create_preset_ari() { build_preset_league(this, PRESET_ARI); }
void DATABASE::create_preset_pio() { build_preset_league(this, PRESET_PIO); }
void DATABASE::create_preset_gcl() { build_preset_league(this, PRESET_GCL); }
void DATABASE::create_preset_arl() { build_preset_league(this, PRESET_ARL); }
void DATABASE::create_preset_app() { build_preset_league(this, PRESET_APP); }
void DATABASE::create_preset_nwl() { build_preset_league(this, PRESET_NWL); }
void DATABASE::create_preset_nyp() { build_preset_league(this, PRESET_NYP); }
void DATABASE::create_preset_sou() { build_preset_league(this, PRESET_SOU); }
void DATABASE::create_preset_mid() { build_preset_league(this, PRESET_MID); }
void DATABASE::create_preset_flo() { build_preset_league(this, PRESET_FLO); }
void DATABASE::create_preset_car() { build_preset_league(this, PRESET_CAR); }
void DATABASE::create_preset_cal() { build_preset_league(this, PRESET_CAL); }
void DATABASE::create_preset_tex() { build_preset_league(this, PRESET_TEX); }
void DATABASE::create_preset_sl() { build_preset_league(this, PRESET_SL); }
void DATABASE::create_preset_el() { build_preset_league(this, PRESET_EL); }
void DATABASE::create_preset_pcl() { build_preset_league(this, PRESET_PCL); }
