#include "data_io/creation/new_world.h"

#include <algorithm>
#include <vector>

#include "model/database/database.h"
#include "model/people/coach.h"
#include "model/people/human_manager.h"
#include "model/people/scouting_tasks.h"
#include "model/players/player.h"
#include "model/teams/team.h"
#include "model/world/league.h"
#include "model/world/world.h"
#include "platform/app_hooks.h"
#include "platform/calendar_date.h"
#include "platform/translation.h"
#include "util/random_numbers.h"

namespace new_world_impl
{
void load_weather(DATABASE* game)
{
    game->load_weather_txt();
}
void create_missing_parks(DATABASE* game)
{
    game->create_missing_parks();
}
void create_schedules(DATABASE* game)
{
    game->create_schedules();
}
void create_inaugural_draft(DATABASE* game)
{
    game->create_inaugural_draft();
}
void read_league_eras(DATABASE* game)
{
    game->read_league_eras();
}
void generate_fictional_teams(DATABASE* game)
{
    game->generate_fictional_teams();
}
void copy_templates_and_images(DATABASE* game, bool templates_only)
{
    game->create_folder_tree();
    game->copy_templates_and_images(templates_only);
}
bool save_game(DATABASE* game)
{
    return game->save_database(false);
}
bool reopen_game()
{
    DATABASE* saved = db;
    const KWEL_STRING folder = saved->game_name;
    // The reopened game loads its logos as the saved one was told to (the build has the
    // missing ones made once, after the reload).
    const uint8_t make_logos = saved->make_missing_team_logos;
    // The game in memory was just saved whole; it goes without a second save.
    saved->game_loaded = 0;
    delete saved;
    db = new DATABASE(folder.c_str());
    db->make_missing_team_logos = make_logos;
    if (!db->open_database())
    {
        db->game_loaded = 0;
        delete db;
        db = nullptr;
        return false;
    }
    return true;
}
void create_missing_logos(DATABASE* game)
{
    game->create_missing_logos(false);
}
void generate_pictures(DATABASE* game)
{
    game->generate_fictional_pictures();
}
bool save_big_files(DATABASE* game)
{
    return game->save_teams() && game->save_players() && game->save_faces();
}
void create_initial_contracts(LEAGUE* league)
{
    league->create_initial_contracts(nullptr);
}
void compute_team_finances(LEAGUE* league)
{
    league->compute_team_finances(nullptr);
}
void compute_league_values(LEAGUE* league)
{
    league->compute_league_values();
}
void scout(PLAYER* player)
{
    scout_player(player->id, -1, false, true);
}
void populate_nations(DATABASE* game)
{
    game->populate_nations();
}
void run_computer_manager(TEAM* team)
{
    team->run_computer_manager(false, false);
}

constexpr NEW_WORLD_SERVICES defaults = {
    load_weather,
    create_missing_parks,
    create_schedules,
    create_inaugural_draft,
    read_league_eras,
    generate_fictional_teams,
    copy_templates_and_images,
    save_game,
    reopen_game,
    create_missing_logos,
    generate_pictures,
    save_big_files,
    create_initial_contracts,
    compute_team_finances,
    compute_league_values,
    scout,
    populate_nations,
    run_computer_manager,
};
NEW_WORLD_SERVICES services = defaults;

LEAGUE* league_at(WORLD* world, int32_t i)
{
    return static_cast<LEAGUE*>(world->leagues.items[i]);
}

// Rules a top league without minor leagues has no use for.
void clear_minor_league_rules(LEAGUE& league)
{
    league.rules_secondary_roster_limit = 0;
    league.rules_minor_league_options = false;
    league.rules_rule_5 = false;
    league.rules_waiver_period_length = 0;
    league.rules_dfa_period_length = 0;
    league.rules_minor_league_fa_minimum_years = 0;
}

void set_league_rules(WORLD* world)
{
    for (int32_t i = 0; i < world->leagues.count; ++i)
    {
        LEAGUE* league = league_at(world, i);
        if (league == nullptr)
            continue;
        league->season_year = world->start_year;
        if (league->parent_league_id != 0)
            continue;
        if (!league->has_child_leagues())
            clear_minor_league_rules(*league);
        if (league->rules_financials)
            league->rules_average_attendance = scale_attendance_to_season(
                league->rules_average_attendance, league->rules_schedule_games_per_team);
    }
}

void move_coach_birth_dates(DATABASE* game)
{
    const CALENDAR_DATE& today = game->world->date;
    for (int32_t i = 0; i < game->coaches.count; ++i)
        if (auto* coach = static_cast<COACH*>(game->coaches.items[i]); coach != nullptr)
        {
            move_birth_date_into_world(&coach->date_of_birth, coach->age, today.get_year());
            coach->update_age(today);
        }
}

void copy_environment(const LEAGUE& from, LEAGUE* to)
{
    to->copy_reference_totals(from);
    to->strategy_relievers = from.strategy_relievers;
    to->strategy_closers = from.strategy_closers;
    to->strategy_pitcher_endurance = from.strategy_pitcher_endurance;
    to->strategy_pinch_hit_pitchers = from.strategy_pinch_hit_pitchers;
    to->strategy_pinch_hit_position_players = from.strategy_pinch_hit_position_players;
    to->strategy_stealing = from.strategy_stealing;
    to->strategy_hit_and_run = from.strategy_hit_and_run;
    to->strategy_bunting = from.strategy_bunting;
    to->strategy_defensive_substitutions = from.strategy_defensive_substitutions;
    to->strategy_reserved[0] = from.strategy_reserved[0];
    to->strategy_reserved[1] = from.strategy_reserved[1];
    to->strategy_rotation_size = from.strategy_rotation_size;
}

void set_league_value(WORLD* world, LEAGUE* league)
{
    if (league->historical_year == 0)
        league->historical_year = static_cast<int16_t>(world->start_year);
    if (league->fictional_players || league->start_fantasy_draft)
        league->show_draft_pool = true;
    league->compute_games_behind();
    services.compute_league_values(league);
    // The affiliates play in their parent's environment: its reference totals, their
    // modifiers and its managers' strategy.
    for (int32_t j = 0; j < world->leagues.count; ++j)
        if (LEAGUE* child = league_at(world, j); child != nullptr && child != league && !child->deleted &&
                                                 child->parent_league_id == league->league_id)
            copy_environment(*league, child);
}

void set_league_values(DATABASE* game)
{
    WORLD* world = game->world;
    for (int32_t i = 0; i < world->leagues.count; ++i)
        if (LEAGUE* league = league_at(world, i); league != nullptr)
            set_league_value(world, league);
}

void set_up_contracts(LEAGUE* league)
{
    if (league->was_vorn6)
        return;
    services.create_initial_contracts(league);
    // A league that starts with a draft has no clubs' rosters to pay yet.
    if (league->parent_league_id == 0 && !league->start_fantasy_draft && !league->fictional_players)
        services.compute_team_finances(league);
}

void scout_new_player(PLAYER* player, const CALENDAR_DATE& today)
{
    move_birth_date_into_world(&player->date_of_birth, player->age, today.get_year());
    player->update_age(today);
    services.scout_player(player);
    player->update_popularity();
}

void set_up_team(DATABASE* game, TEAM* team)
{
    if (LEAGUE* league = game->get_league(team->league_id))
        team->finances.scouting_budget = static_cast<int32_t>(league->rules_average_scouting_budget);
    services.run_computer_manager(team);
}

void scout_players(DATABASE* game)
{
    const int32_t count = game->players.count;
    app_hooks().show_progress_bar(translate("Please wait..."), translate("VSA Scouting Players"),
                                  count_scouting_steps(count), false);
    const CALENDAR_DATE& today = game->world->date;
    for (int32_t i = 0; i < count; ++i)
    {
        auto* player = static_cast<PLAYER*>(game->players.items[i]);
        if (player != nullptr && !player->is_deleted())
            scout_new_player(player, today);
        if (i % NEW_WORLD_SCOUTING_STEP == 0)
            app_hooks().step_progress_bar();
    }
    app_hooks().close_progress_bar();
}

void set_up_teams(DATABASE* game)
{
    for (int32_t i = 0; i < game->teams.count; ++i)
    {
        auto* team = static_cast<TEAM*>(game->teams.items[i]);
        if (team != nullptr && !team->deleted && !team->allstar_team)
            set_up_team(game, team);
    }
}

void set_up_human_managers(DATABASE* game)
{
    WORLD* world = game->world;
    const CALENDAR_DATE& today = world->date;
    for (int32_t i = 0; i < game->human_managers.count; ++i)
    {
        auto* manager = static_cast<HUMAN_MANAGER*>(game->human_managers.items[i]);
        if (manager == nullptr)
            continue;
        // A young manager's birth year follows the game's start year from the year the
        // set-up proposes.
        if (manager->date_of_birth.get_year() >= world->start_year - 10)
            manager->date_of_birth.set_year(
                static_cast<int16_t>(manager->date_of_birth.get_year() + world->start_year - 2008));
        manager->PERSON::update_age(today);
        // The typed password, when wanted and confirmed, is kept hashed; the typed texts go.
        manager->finish_setup();
        manager->password_confirmation = "";
        if (manager->team_id > 0 && !manager->is_deleted())
        {
            if (TEAM* team = game->get_team(manager->team_id); team != nullptr && !team->deleted)
                team->appoint_human_manager(manager);
            else
            {
                manager->team_id = 0;
                manager->organization_id = 0;
                manager->league_id = 0;
            }
        }
        manager->update_age();
        manager->appointed_today = 0;
    }
}
} // namespace new_world_impl

namespace nwi = new_world_impl;

NEW_WORLD_SERVICES& new_world_services()
{
    return nwi::services;
}
void reset_new_world_services()
{
    nwi::services = nwi::defaults;
}

void move_birth_date_into_world(CALENDAR_DATE* birth_date, int16_t age, int32_t world_year)
{
    int8_t day = birth_date->get_day();
    const int8_t month = birth_date->get_month();
    if (day == 29 && month == 2)
        day = 28;
    if (day == 1 && month == 1)
        --age;
    birth_date->set_date_and_time(day, month, static_cast<int16_t>(world_year - 1 - age), 0, 0, 0);
}

uint32_t scale_attendance_to_season(uint32_t attendance, int32_t games_per_team)
{
    if (games_per_team == 0 || games_per_team == 162)
        return attendance;
    return static_cast<uint32_t>(
        round_to_long(static_cast<double>(attendance) * 324.0 / (games_per_team + 162)));
}

int32_t count_scouting_steps(int32_t players)
{
    const int32_t steps = (players + NEW_WORLD_SCOUTING_STEP - 1) / NEW_WORLD_SCOUTING_STEP;
    return steps > 0 ? steps : 1;
}

bool build_new_world(std::string* error)
{
    auto fail = [error](const char* text)
    {
        if (error != nullptr)
            *error = text;
        return false;
    };
    NEW_WORLD_SERVICES& s = nwi::services;
    if (db == nullptr || db->world == nullptr)
        return fail("no game is open");
    nwi::set_league_rules(db->world);
    s.load_weather(db);
    s.create_missing_parks(db);
    s.create_schedules(db);
    s.create_inaugural_draft(db);
    s.read_league_eras(db);
    s.generate_fictional_teams(db);
    nwi::move_coach_birth_dates(db);

    s.copy_templates_and_images(db, false);
    if (!s.save_game(db))
        return fail("the new game could not be saved");
    const uint8_t make_logos = db->make_missing_team_logos;
    db->make_missing_team_logos = 0;
    if (!s.reopen_game() || db == nullptr || db->world == nullptr)
        return fail("the new game could not be opened again after its first save");
    db->make_missing_team_logos = make_logos;
    s.create_missing_logos(db);

    for (int32_t i = 0; i < db->players.count; ++i)
        if (auto* player = static_cast<PLAYER*>(db->players.items[i]);
            player != nullptr && player->ethnicity == 0)
            player->pick_ethnicity(-1);
    s.generate_pictures(db);
    if (!s.save_big_files(db))
        return fail("the new game's teams and players could not be saved");

    WORLD* world = db->world;
    for (int32_t i = 0; i < world->leagues.count; ++i)
    {
        if (LEAGUE* league = nwi::league_at(world, i); league != nullptr)
            nwi::set_up_contracts(league);
    }
    nwi::set_league_values(db);
    nwi::scout_players(db);
    if (world->hidden_players != 0)
        s.populate_nations(db);
    nwi::set_up_teams(db);
    for (int32_t i = 0; i < db->players.count; ++i)
        if (auto* player = static_cast<PLAYER*>(db->players.items[i]);
            player != nullptr && !player->is_deleted())
            player->calculate_expectation();
    nwi::set_up_human_managers(db);
    return true;
}

void set_up_added_league(DATABASE* game, int32_t league_id, int32_t first_new_player_slot)
{
    if (game == nullptr || game->world == nullptr || game->get_league(league_id) == nullptr)
        return;
    WORLD* world = game->world;
    std::vector<int32_t> league_ids{league_id};
    for (int32_t i = 0; i < world->leagues.count; ++i)
        if (const LEAGUE* l = nwi::league_at(world, i); l != nullptr && !l->deleted && l->parent_league_id == league_id)
            league_ids.push_back(l->league_id);
    auto is_added = [&league_ids](int32_t id)
    { return std::find(league_ids.begin(), league_ids.end(), id) != league_ids.end(); };

    for (int32_t id : league_ids)
        nwi::set_up_contracts(game->get_league(id));
    nwi::set_league_value(world, game->get_league(league_id));
    // The league's own players (an import made them before) and everyone made for it
    // since: a draft's pool belongs to no league yet.
    std::vector<PLAYER*> added;
    for (int32_t i = 0; i < game->players.count; ++i)
        if (auto* player = static_cast<PLAYER*>(game->players.items[i]);
            player != nullptr && !player->is_deleted() && (i >= first_new_player_slot || is_added(player->league_id)))
            added.push_back(player);
    for (PLAYER* player : added)
        nwi::scout_new_player(player, world->date);
    for (int32_t i = 0; i < game->teams.count; ++i)
        if (auto* team = static_cast<TEAM*>(game->teams.items[i]);
            team != nullptr && !team->deleted && !team->allstar_team && is_added(team->league_id))
            nwi::set_up_team(game, team);
    for (PLAYER* player : added)
        player->calculate_expectation();
}
