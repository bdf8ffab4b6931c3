#pragma once
// A world of generated organisations for the computer general manager's long runs: a
// major league of two sub-leagues (the second with the designated hitter) and a minor
// league at every level below it, each organisation with one affiliate per minor league,
// every roster filled by the player generator, a pool of generated free agents, and the
// driver of one simulated day: the date moves on, every player's daily routine runs,
// run-out designations go, every club's computer manager runs (light except on the first
// of the month), the clubs claim waived players in random order, and each league's
// free-agent step signs, bids and fills. No test framework here: the benchmarks build
// the same world.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/generation/player_generation.h"
#include "model/players/player.h"
#include "model/teams/team.h"
#include "model/world/city.h"
#include "model/world/division.h"
#include "model/world/league.h"
#include "model/world/league_event.h"
#include "model/world/nation.h"
#include "model/world/sub_league.h"
#include "model/world/world.h"
#include "tests/model/fixtures/home_nation.h"
#include "util/random_numbers.h"

namespace gm_world
{
constexpr int32_t OPENING_DAY = 12; // the league event that starts the regular season

struct WORLD_SHAPE
{
    int32_t organizations = 30;
    int32_t affiliates = 5;        // one minor league per level 2 .. 1 + affiliates
    int32_t affiliate_roster = 25; // the minor leagues' active-roster limit
    int32_t free_agents = 150;
    // The world starts on this day in spring training; the regular season begins on
    // Opening Day.
    int32_t start_day = 20, start_month = 3, year = 2010;
    int32_t opening_day = 1, opening_month = 4;
};

inline LEAGUE* add_league(DATABASE* database, int32_t id, int32_t parent, int32_t level, const WORLD_SHAPE& shape)
{
    LEAGUE* league = new LEAGUE();
    league->league_id = id;
    league->parent_league_id = parent;
    league->league_level = static_cast<uint8_t>(level);
    league->nation_id = 1;
    league->season_year = shape.year;
    league->league_state = 1; // spring training
    league->start_date.set_date_and_time(shape.opening_day, shape.opening_month, shape.year, 0, 0, 0);
    if (parent != 0)
    {
        league->rules_active_roster_limit = static_cast<uint16_t>(shape.affiliate_roster);
        league->rules_secondary_roster_limit = 0;
    }
    database->world->leagues.add(league);
    for (int32_t s = 0; s < 2; ++s)
    {
        SUB_LEAGUE* sub = new SUB_LEAGUE();
        sub->sub_league_id = s;
        sub->designated_hitter = s == 1;
        league->sub_leagues.add(sub);
    }
    LEAGUE_EVENT* opening = new LEAGUE_EVENT();
    opening->type = OPENING_DAY;
    opening->league_id = id;
    opening->start_date = league->start_date;
    database->world->events.add(opening);
    return league;
}

inline TEAM* add_team(DATABASE* database, int32_t organization, int32_t league, int32_t parent, int32_t level)
{
    const std::string name = "Club" + std::to_string(organization) + "L" + std::to_string(level);
    TEAM* team = new TEAM(name.c_str(), name.substr(0, 6).c_str(), name.c_str());
    database->add_team(team, false);
    team->league_id = league;
    team->sub_league_id = organization % 2;
    team->parent_team_id = parent;
    team->level = level;
    return team;
}

// Each level of the league the mean value of the active players at that code: overall
// value at the fielding positions and for starters, pitching value for relievers and
// closers. A plain level for fixtures that set it against the few players they hold; in
// a league of many clubs it stands under the clubs' regulars (every backup who dresses
// counts), so a world whose clubs grade their needs against the league takes
// measure_value_levels instead.
inline void fill_value_levels(DATABASE* database, LEAGUE* league)
{
    int64_t sums[LEAGUE_POSITION_CODES] = {};
    int32_t counts[LEAGUE_POSITION_CODES] = {};
    for (int32_t t = 1; t <= database->teams.count; ++t)
    {
        const TEAM* team = database->get_team(t);
        if (team == nullptr || team->league_id != league->league_id)
            continue;
        for (int32_t id : team->active_roster)
            if (const PLAYER* p = id != 0 ? database->get_player(id) : nullptr)
            {
                const int32_t code = p->position == POSITION_PITCHER ? p->role : p->position;
                if (code <= 0 || code >= LEAGUE_POSITION_CODES)
                    continue;
                sums[code] += code == 12 || code == 13 ? p->values.pitching_value : p->values.overall_value;
                ++counts[code];
            }
    }
    for (int32_t code = 0; code < LEAGUE_POSITION_CODES; ++code)
        league->position_value_avg[code] = counts[code] != 0 ? static_cast<int16_t>(sums[code] / counts[code]) : 0;
}

// The league's levels as the league's own value step sets them (the step lives above
// the model, so the fixture measures them itself): the players of the league, best
// overall value first, each counted under his code (a designated hitter as a first
// baseman, a reliever or closer who can start as a starter) until the code holds its
// quota, the clubs' number and a third more (the rotations' and the bullpens' worth for
// starters and relievers). A code's level is the mean overall value of those it holds:
// the league's regulars, the level a club's best at a place is graded against.
inline int32_t league_value_code(const PLAYER& p, int32_t league_id)
{
    if (p.position == POSITION_PITCHER)
    {
        if (p.role == ROLE_STARTER)
            return ROLE_STARTER;
        if (p.role == ROLE_RELIEVER || p.role == ROLE_CLOSER)
            return p.is_starter_capable(league_id) ? ROLE_STARTER : p.role;
        return 0;
    }
    if (p.position == POSITION_DESIGNATED_HITTER)
        return POSITION_FIRST_BASE;
    return p.position > POSITION_PITCHER && p.position <= POSITION_RIGHT_FIELD ? p.position : 0;
}

inline void measure_value_levels(DATABASE* database, LEAGUE* league)
{
    constexpr int32_t ALL = 0, PITCHERS = 1, HITTERS = 10;
    int32_t teams = 0;
    for (int32_t t = 1; t <= database->teams.count; ++t)
        if (const TEAM* team = database->get_team(t); team != nullptr && team->league_id == league->league_id)
            ++teams;
    const int32_t extra = teams / 3;
    int32_t quota[LEAGUE_POSITION_CODES] = {};
    for (int32_t code = 0; code <= HITTERS; ++code)
        quota[code] = teams + extra;
    quota[ROLE_STARTER] = teams * league->strategy_rotation_size + extra;
    quota[ROLE_RELIEVER] = teams * 5 + extra;
    quota[ROLE_CLOSER] = teams + extra;
    std::vector<const PLAYER*> players;
    for (int32_t i = 0; i < database->players.count; ++i)
        if (const PLAYER* p = static_cast<const PLAYER*>(database->players.items[i]);
            p != nullptr && !p->retired && !p->is_deleted() && p->league_id == league->league_id)
            players.push_back(p);
    std::stable_sort(players.begin(), players.end(), [](const PLAYER* a, const PLAYER* b)
                     { return a->values.overall_value > b->values.overall_value; });
    int64_t sums[LEAGUE_POSITION_CODES] = {};
    int32_t counts[LEAGUE_POSITION_CODES] = {};
    const auto count = [&](int32_t code, int32_t value)
    {
        sums[code] += value;
        ++counts[code];
    };
    for (const PLAYER* p : players)
    {
        const int32_t code = league_value_code(*p, league->league_id);
        if (code <= PITCHERS || quota[code] <= 0)
            continue;
        --quota[code];
        count(code, p->values.overall_value);
        count(ALL, p->values.overall_value);
        if (code < HITTERS)
            count(HITTERS, p->values.overall_value);
        if (p->position == POSITION_PITCHER)
            count(PITCHERS, p->values.pitching_value);
    }
    for (int32_t code = 0; code < LEAGUE_POSITION_CODES; ++code)
        if (counts[code] != 0)
            league->position_value_avg[code] =
                static_cast<int16_t>(round_to_long(static_cast<double>(sums[code]) / counts[code]));
}

// Builds the world into an empty database that is already the open game (db). The
// generator must be seeded by the caller.
inline void build(DATABASE* database, const WORLD_SHAPE& shape)
{
    database->world = new WORLD();
    database->world->date.set_date_and_time(shape.start_day, shape.start_month, shape.year, 12, 0, 0);
    for (int32_t i = 0; i < 30; ++i)
    {
        database->add_first_name(("First" + std::to_string(i)).c_str());
        database->add_last_name(("Last" + std::to_string(i)).c_str());
    }
    test_world::add_home_nation(database->world, 100000);

    std::vector<LEAGUE*> leagues{add_league(database, 1, 0, 1, shape)};
    for (int32_t a = 0; a < shape.affiliates; ++a)
        leagues.push_back(add_league(database, 2 + a, 1, 2 + a, shape));
    for (int32_t o = 0; o < shape.organizations; ++o)
    {
        TEAM* top = add_team(database, o, 1, 0, 1);
        top->team_focus = static_cast<uint8_t>(o % 3);
        for (int32_t a = 0; a < shape.affiliates; ++a)
            top->affiliates[a] = add_team(database, o, 2 + a, top->team_id, 2 + a)->team_id;
    }
    // The fills run each club's computer manager, which the teams of a new world get
    // without respecting anyone's settings once all are filled.
    for (int32_t t = 1; t <= database->teams.count; ++t)
        database->get_team(t)->fill_roster_with_generated_players();
    for (int32_t i = 0; i < shape.free_agents; ++i)
    {
        const uint8_t kind = static_cast<uint8_t>(i % 3 == 0 ? 1 : 2 + i % 8);
        PLAYER* player = database->generate_player(kind, i % 2 == 0 ? GENERATION_YOUNG_RAW : GENERATION_ESTABLISHED,
                                                   leagues[static_cast<size_t>(i) % leagues.size()], nullptr, 0, 0);
        if (player == nullptr)
            continue;
        database->add_player(player);
        player->release_to_free_agency();
    }
    run_computer_managers(false);
    for (LEAGUE* league : leagues)
        fill_value_levels(database, league);
}

// One division per sub-league of the league, holding the clubs placed in it (the world
// itself leaves the sub-leagues without divisions).
inline void add_one_division_per_sub_league(DATABASE* database, LEAGUE* league)
{
    for (int32_t s = 0; s < league->sub_leagues.count; ++s)
    {
        auto* division = new DIVISION();
        for (int32_t t = 1; t <= database->teams.count; ++t)
            if (const TEAM* team = database->get_team(t);
                team != nullptr && team->league_id == league->league_id && team->sub_league_id == s)
                division->add_team_id(team->team_id);
        league->get_sub_league(s)->divisions.add(division);
    }
}

// The teams' ids in a random order of the generator.
inline std::vector<int32_t> shuffled_team_ids(DATABASE* database)
{
    std::vector<int32_t> ids;
    for (int32_t t = 1; t <= database->teams.count; ++t)
        ids.push_back(t);
    for (size_t i = ids.size(); i > 1; --i)
        std::swap(ids[i - 1], ids[static_cast<size_t>(get_random_number(static_cast<int32_t>(i)) - 1)]); // 1..i
    return ids;
}

inline bool is_run(const TEAM* team) { return team != nullptr && !team->deleted && !team->allstar_team; }

// One league's free-agent step: the league's eligible free agents listed once for the
// day, then its teams in random order, each with the signings its place calls for; a
// club that signed anyone is run again. Signed players stay on the list, marked as no
// longer free, until the next day's step lists them anew. Affiliates sign from their
// organisation's league, so a league of affiliates only makes no list.
inline void sign_free_agents(DATABASE* database, LEAGUE* league)
{
    bool has_organizations = false;
    for (int32_t t = 1; t <= database->teams.count && !has_organizations; ++t)
        if (const TEAM* team = database->get_team(t))
            has_organizations = is_run(team) && team->league_id == league->league_id && team->parent_team_id == 0;
    if (has_organizations)
        league->get_eligible_free_agents(nullptr);
    const bool before_season = league->league_state == 0 || league->league_state == 4;
    for (int32_t id : shuffled_team_ids(database))
    {
        TEAM* team = database->get_team(id);
        if (!is_run(team) || team->league_id != league->league_id)
            continue;
        bool signed_one = false;
        if (team->parent_team_id == 0)
            signed_one = team->sign_needed_free_agents();
        if (before_season)
            signed_one = team->pursue_offseason_free_agents() || signed_one;
        if (team->parent_team_id == 0)
            signed_one = team->sign_minor_league_prospects() || signed_one;
        if (signed_one)
            team->run_computer_manager(true, false);
    }
}

// Every club's computer manager, light except on the first of the month, after the
// run-out designations went.
inline void run_managers(DATABASE* database)
{
    for (int32_t t = 1; t <= database->teams.count; ++t)
        if (TEAM* team = database->get_team(t); is_run(team) && team->parent_team_id == 0)
            team->release_expired_designations();
    const bool first_of_month = database->world->date.get_day() == 1;
    for (int32_t t = 1; t <= database->teams.count; ++t)
        if (TEAM* team = database->get_team(t); is_run(team))
            team->run_computer_manager(true, !first_of_month);
}

// The clubs in random order claim waived players; a club that claimed is run again.
inline void claim_waived_players(DATABASE* database)
{
    for (int32_t id : shuffled_team_ids(database))
        if (TEAM* team = database->get_team(id); is_run(team) && team->claim_players_off_waivers())
            team->run_computer_manager(true, false);
}

// Every league's free-agent step.
inline void sign_free_agents(DATABASE* database)
{
    for (int32_t i = 0; i < database->world->leagues.count; ++i)
        if (LEAGUE* league = static_cast<LEAGUE*>(database->world->leagues.items[i]))
            sign_free_agents(database, league);
}

// The clubs' part of one simulated day, after the date has moved on.
inline void run_gm_day(DATABASE* database)
{
    run_managers(database);
    claim_waived_players(database);
    sign_free_agents(database);
}

// The whole day: the date moves on (Opening Day puts every league in its regular
// season), every player's daily routine runs, then the clubs'.
inline void run_day(DATABASE* database)
{
    database->world->date.add_days(1);
    for (int32_t i = 0; i < database->world->leagues.count; ++i)
        if (LEAGUE* league = static_cast<LEAGUE*>(database->world->leagues.items[i]);
            league != nullptr && league->league_state == 1 && !database->world->date.is_before(league->start_date))
            league->league_state = 2;
    for (int32_t i = 0; i < database->players.count; ++i)
        if (auto* player = static_cast<PLAYER*>(database->players.items[i]);
            player != nullptr && !player->retired && !player->deleted)
            player->do_daily_update();
    run_gm_day(database);
}
} // namespace gm_world
