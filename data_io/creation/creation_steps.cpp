// The steps that make a built world playable: parks for the teams, schedules for the
// leagues, the inaugural draft of the leagues that start with one, and the hidden
// player pools of nations without a league. Each step does only what is missing, so
// it can run again after leagues were added to a world already in play.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "model/database/database.h"
#include "model/generation/player_development.h"
#include "model/generation/player_generation.h"
#include "model/people/human_manager.h"
#include "model/players/player.h"
#include "model/teams/team.h"
#include "model/trades/draft.h"
#include "model/world/league.h"
#include "model/world/league_event.h"
#include "model/world/nation.h"
#include "model/world/park.h"
#include "model/world/world.h"
#include "platform/app_hooks.h"
#include "platform/kwel_string.h"
#include "platform/ptrarray.h"
#include "platform/translation.h"
#include "data_io/creation/creation_steps.h"
#include "season/engine/era_file_hooks.h"
#include "season/engine/era_step.h"
#include "season/engine/season_calendar.h"
#include "util/random_numbers.h"

namespace creation_steps_impl
{
constexpr int32_t EVENT_INAUGURAL_DRAFT = 1;
// The oldest age a nation's pool keeps: at the turn of the year a hidden player past it
// is up for retirement, and hardly anyone of 31 is still there.
constexpr int32_t LAST_POOL_AGE = 29;
constexpr int32_t WEEKS_A_YEAR = 52;

// A park class: mostly the middle, sometimes anything from 1 to 5.
int32_t draw_park_class()
{
    if (get_random_number(3) == 1)
        return get_random_bool() ? get_random_number(5) : 3;
    return 1 + get_random_number(3);
}

LEAGUE* league_at(const WORLD& world, int32_t index)
{
    return static_cast<LEAGUE*>(world.leagues.items[index]);
}

// A new world's pool should look like a pool in play: there the nation's programme takes
// boys of 16 to 20, and each stays, a year older and a year of weekly development further
// every year, until he is past the pool's age. So a made pool player has spent a drawn
// number of years in it already, from none to as many as bring him to its oldest age;
// made all at the programme's entry age, the pools would hold one class and age the
// world through its first decade.
void age_into_pool(PLAYER& player, const WORLD& world)
{
    if (player.age >= LAST_POOL_AGE)
        return;
    const int32_t years = get_random_number(LAST_POOL_AGE - player.age + 1) - 1;
    for (int32_t year = 0; year < years; ++year)
    {
        if (world.player_development_disabled == 0)
        {
            for (int32_t week = 0; week < WEEKS_A_YEAR; ++week)
            {
                player.develop();
                develop_current_player();
            }
            player.derive_overall_ratings();
        }
        player.date_of_birth.set_year(static_cast<int16_t>(player.date_of_birth.get_year() - 1));
        player.update_age(world.date);
        // Every active player counts one more year at the turn of the year.
        ++player.experience;
    }
    if (years > 0)
        player.calculate_values(nullptr, nullptr, false, false);
}

// The inaugural draft's rounds: the roster limit once per team of the largest
// organisation, or the limit and 20 more when no team has an affiliate.
int16_t inaugural_rounds(const LEAGUE& league)
{
    PTRARRAY teams{50};
    league.get_teams(&teams);
    if (teams.count == 0)
        return 0;
    int32_t largest = 0;
    for (int32_t i = 0; i < teams.count; ++i)
    {
        const TEAM* team = static_cast<const TEAM*>(teams.items[i]);
        int32_t size = 1;
        for (int32_t slot : team->affiliates)
            size += slot != 0 ? 1 : 0;
        largest = std::max(largest, size);
    }
    const int32_t limit = league.rules_active_roster_limit == 0 ? 25 : league.rules_active_roster_limit;
    const int32_t rounds = largest * limit == limit ? limit + 20 : largest * limit;
    return static_cast<int16_t>(std::min<int32_t>(rounds, INT16_MAX));
}

bool nation_has_league(const WORLD& world, int32_t nation_id)
{
    for (int32_t i = 0; i < world.leagues.count; ++i)
        if (const LEAGUE* league = league_at(world, i); league != nullptr && league->nation_id == nation_id)
            return true;
    return false;
}
} // namespace creation_steps_impl

void DATABASE::create_missing_parks()
{
    using namespace creation_steps_impl;
    int32_t dimension_class = 0; // carried from one new park to the next
    for (int32_t t = 1; t <= teams.count; ++t)
    {
        TEAM* team = get_team(t);
        if (team == nullptr || team->deleted != 0 || team->allstar_team != 0 || team->park_id != 0)
            continue;
        PARK* park = new PARK();
        const int32_t factor_class = draw_park_class();
        const int32_t wall_class = draw_park_class();
        if (get_random_bool())
            dimension_class = 6 - factor_class;
        else if (get_random_bool())
            dimension_class = 1 + get_random_number(3);
        const int32_t capacity_class = get_random_bool() ? 1 + get_random_number(3) : get_random_number(5);
        park->generate_random_park(team->team_id, capacity_class, factor_class, dimension_class, wall_class, true,
                                   this);
        const int32_t park_id = add_park(park);
        if (park_id == 0)
        {
            delete park;
            continue;
        }
        team->park_id = park_id;
    }
    for (int32_t i = 0; i < parks.count; ++i)
        if (PARK* park = static_cast<PARK*>(parks.items[i]); park != nullptr && park->temperature[7] == 0)
            park->assign_weather(this);
}

void DATABASE::create_schedules()
{
    using namespace creation_steps_impl;
    if (world == nullptr)
        return;
    app_hooks().show_progress_bar("Please wait...", "Creating Schedules", world->leagues.count, false);
    for (int32_t i = 0; i < world->leagues.count; ++i)
    {
        LEAGUE* league = league_at(*world, i);
        if (league != nullptr && !league->deleted && !world->league_has_games(league->league_id))
        {
            league->schedule_created = true;
            const CALENDAR_DATE start = league->start_date;
            world->generate_schedule(league->league_id, league->rules_schedule_games_per_team, start,
                                     league->rules_schedule_typical_series, league->rules_schedule_balanced,
                                     league->rules_schedule_inter_league, 0, false);
        }
        app_hooks().step_progress_bar();
    }
    app_hooks().close_progress_bar();
}

void DATABASE::create_inaugural_draft()
{
    using namespace creation_steps_impl;
    if (world == nullptr)
        return;
    for (int32_t i = 0; i < world->leagues.count; ++i)
    {
        LEAGUE* league = league_at(*world, i);
        if (league == nullptr)
            continue;
        if (league->season_year == 0)
            league->season_year = static_cast<int16_t>(world->date.get_year());
        if (league->schedule_created || league->was_vorn6)
            create_season_events(*league, !league->was_vorn6, false);
        if (league->parent_league_id != 0 || !league->start_fantasy_draft ||
            world->has_pending_event(EVENT_INAUGURAL_DRAFT, league->league_id))
            continue;

        DRAFT& draft = league->expansion_draft;
        draft.type = 1;
        draft.rounds = inaugural_rounds(*league);
        league->next_draft_type = 1;
        draft.league_id = league->league_id;
        draft.set_up_order();

        // The announcement is prepared for translation; only the event text is kept.
        translate("In it's inaugural season, league officials have announced that the league holds a draft for the "
                  "original teams. The draft will fill the major league rosters as well as the minor league "
                  "rosters.");
        CALENDAR_DATE when = world->date;
        when.add_days(1);
        KWEL_STRING text = league->abbr;
        text.append(translate(" Inaugural Draft"));
        world->add_event(when, EVENT_INAUGURAL_DRAFT, league->league_id, text.c_str());
    }
}

double first_season_errors_factor(double fielding_modifier)
{
    // The fielding modifier is the square root of the modern line's errors per out over
    // the year's, and the fielders' error ratings follow it in full; but a play's error
    // chance answers those ratings less than in proportion, so the errors of a new league
    // followed only part of the year's: eight worlds each of 1976, 1987, 2000, 2008 and
    // 2014 made 10.5% and 3.3% too few, 4.6% too few, 3.0% and 2.5% too many, the
    // modifier to the power 0.70 (2005's 1.000 on its line). Until the era switch
    // measures the league's own fielding after its first season, the errors modifier
    // carries that rest.
    constexpr double ERRORS_LEFT_TO_THE_LEAGUE = -0.70;
    if (!(fielding_modifier > 0.0))
        return 1.0;
    return std::pow(fielding_modifier, ERRORS_LEFT_TO_THE_LEAGUE);
}

void set_up_league_era(const WORLD& world, LEAGUE& league)
{
    if (league.historical_year == 0)
        league.historical_year = static_cast<int16_t>(world.start_year);
    ERA_FILE_HOOKS& era = era_file_hooks();
    if (league.historical_league)
    {
        era.import_ballparks(league, league.historical_year);
        // The first season is rated as every later one will be: on its real statistics
        // with the league's own window. The readers rate the season after the league's
        // year, so the year steps back for the call.
        if (league.rules_recalc_ratings)
        {
            --league.historical_year;
            era.recalculate_ratings_from_stats(league, false);
            ++league.historical_year;
        }
    }
    else
    {
        era.import_historical_totals(league);
        era.import_historical_creation_modifiers(league, false);
        league.league_totals_mod_errors *= first_season_errors_factor(league.player_creation_modifier_fielding);
        if (league.rules_financials && league.rules_import_financials)
            era.import_historical_financials(league, true);
    }
    run_league_era_step(world, league);
}

void DATABASE::read_league_eras()
{
    using namespace creation_steps_impl;
    if (world == nullptr)
        return;
    for (int32_t i = 0; i < world->leagues.count; ++i)
        if (LEAGUE* league = league_at(*world, i); league != nullptr && !league->deleted)
            set_up_league_era(*world, *league);
}

void DATABASE::populate_nations()
{
    using namespace creation_steps_impl;
    if (world == nullptr)
        return;
    app_hooks().show_progress_bar("Please wait...", "Populating Nations", world->nations.count / 10, false);
    for (int32_t i = 0; i < world->nations.count; ++i)
    {
        NATION* nation = static_cast<NATION*>(world->nations.items[i]);
        if (nation != nullptr && !nation_has_league(*world, nation->nation_id))
        {
            int32_t wanted = 10 * nation->baseball_quality - nation->get_pool_size();
            if (wanted == 0)
                wanted = 3; // a full pool still gets a few new faces
            for (int32_t n = 0; n < wanted; ++n)
            {
                const uint8_t kind = get_random_number(8) == 1 ? GENERATION_YOUNG_ESTABLISHED : GENERATION_YOUNG_RAW;
                PLAYER* player = generate_player(0, kind, nullptr, nation, 0, 0);
                if (player == nullptr)
                    break;
                age_into_pool(*player, *world);
                const int32_t id = add_player(player);
                if (id == 0)
                {
                    delete player;
                    break;
                }
                nation->add_player_id(id);
            }
        }
        if (i % 10 == 0)
            app_hooks().step_progress_bar();
    }
    app_hooks().close_progress_bar();
}

void generate_fantasy_draft_pool()
{
    using namespace creation_steps_impl;
    if (db == nullptr || db->world == nullptr)
        return;
    WORLD& world = *db->world;
    bool shown = false;
    for (int32_t i = 0; i < world.leagues.count; ++i)
    {
        LEAGUE* league = league_at(world, i);
        if (league == nullptr || !league->start_fantasy_draft || league->historical_league ||
            league->parent_league_id != 0)
            continue;
        league->next_draft_type = 1;
        PTRARRAY teams{50};
        league->get_teams(&teams);
        const int32_t total = league->expansion_draft.rounds * teams.count;
        KWEL_STRING message(translate("Generating Fictional Players for "));
        message.append(league->abbr);
        if (shown)
            app_hooks().close_progress_bar();
        app_hooks().show_progress_bar("Please wait...", message.c_str(), total / 50, false);
        shown = true;
        for (int32_t j = 1; j <= total; ++j)
        {
            PLAYER* player = db->generate_player(0, GENERATION_ESTABLISHED, league, nullptr, 0, 0);
            if (player == nullptr)
                break;
            if (db->add_player(player) == 0)
            {
                delete player;
                break;
            }
            if (j % 50 == 1)
                app_hooks().step_progress_bar();
        }
    }
    if (shown)
        app_hooks().close_progress_bar();
}

void add_default_human_manager()
{
    if (db_new == nullptr || db_new->world == nullptr || db_new->world->leagues.count == 0)
        return;
    const LEAGUE* first = static_cast<const LEAGUE*>(db_new->world->leagues.items[0]);
    HUMAN_MANAGER* manager = new HUMAN_MANAGER();
    // The names go into the pool of the game the manager belongs to: entered in the open
    // game's pool they would name someone else once the new game is saved.
    manager->set_first_name("Joe", db_new);
    manager->set_last_name("Nobody", db_new);
    manager->team_id = 1;
    manager->league_id = first != nullptr ? first->league_id : 0;
    if (db_new->add_human_manager(manager) == 0)
        delete manager;
}
