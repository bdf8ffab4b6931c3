// The roster steps of a new world: every team of a league gets its players (signed at
// once, or left unattached for the league's inaugural draft) and its staff, and the
// league gets reserves and a pool of unattached coaches.
#include <algorithm>
#include <cstdint>

#include "data_io/creation/reserve_clause.h"
#include "model/database/database.h"
#include "model/generation/player_generation.h"
#include "model/people/coach.h"
#include "model/people/coach_occupation.h"
#include "model/players/player.h"
#include "model/teams/team.h"
#include "model/world/league.h"
#include "model/world/world.h"
#include "platform/app_hooks.h"
#include "platform/ptrarray.h"
#include "util/random_numbers.h"

namespace fictional_rosters_impl
{
constexpr uint8_t POSITION_CATCHER = 2;
constexpr uint8_t POSITION_FIRST_BASE = 3;
constexpr uint8_t POSITION_SECOND_BASE = 4;
constexpr uint8_t POSITION_THIRD_BASE = 5;
constexpr uint8_t POSITION_SHORTSTOP = 6;
constexpr uint8_t POSITION_LEFT_FIELD = 7;
constexpr uint8_t POSITION_CENTER_FIELD = 8;
constexpr uint8_t POSITION_RIGHT_FIELD = 9;
constexpr uint8_t ROLE_STARTER = 11;
constexpr uint8_t ROLE_RELIEVER = 12;
constexpr uint8_t ROLE_CLOSER = 13;

uint8_t random_fielder() { return static_cast<uint8_t>(1 + get_random_number(8)); }
uint8_t random_pitcher() { return static_cast<uint8_t>(10 + get_random_number(3)); }
uint8_t random_infielder() { return static_cast<uint8_t>(3 + get_random_number(3)); }
uint8_t random_outfielder() { return static_cast<uint8_t>(6 + get_random_number(3)); }

// The league's parent when it has one that exists, else the league itself.
LEAGUE* top_league_of(DATABASE& database, LEAGUE* league)
{
    if (league->parent_league_id != 0)
    {
        LEAGUE* parent = database.get_league(league->parent_league_id);
        if (parent != nullptr)
            return parent;
    }
    return league;
}

int32_t roster_limit(const LEAGUE& league)
{
    return league.rules_active_roster_limit == 0 ? 25 : league.rules_active_roster_limit;
}

// One team's roster step: which league makes the players, whether they sign at once.
struct ROSTER_JOB
{
    DATABASE* database = nullptr;
    LEAGUE* league = nullptr;
    TEAM* team = nullptr;
    bool direct = false;
    // The club holds its reserves too (a season of the reserve clause): they are made as
    // a draft's reserves are and signed to it.
    bool keeps_reserves = false;
    int32_t made = 0; // players made for the team in this step
};

// Makes one player for the league; signs him to the team when the job is direct, else
// leaves him a free agent whose last league is this one. Null when the generator or the
// database refused him.
PLAYER* make_player(ROSTER_JOB& job, uint8_t position, uint8_t kind, bool plain, bool sign)
{
    PLAYER* player = job.database->generate_player(position, kind, job.league, nullptr, plain ? 1 : 0, 0);
    if (player == nullptr)
        return nullptr;
    if (job.database->add_player(player) == 0)
    {
        delete player;
        return nullptr;
    }
    if (player->last_league_id == 0)
        player->last_league_id = job.league->league_id;
    if (sign && job.team != nullptr)
        job.team->sign_free_agent(player, nullptr, 0, true, true, true);
    return player;
}

void make_players(ROSTER_JOB& job, int32_t count, uint8_t position, bool plain = false)
{
    for (int32_t i = 0; i < count; ++i)
        if (make_player(job, position, GENERATION_ESTABLISHED, plain, job.direct) != nullptr)
            ++job.made;
}

// The bullpen size from the league's strategies: fewer relievers for a short bullpen
// strategy and for starters who go deep.
int32_t bullpen_size(const LEAGUE& league, bool designated_hitter)
{
    return 4 + (designated_hitter ? 0 : 1) - std::max<int32_t>(0, 2 - league.strategy_relievers) -
           std::max<int32_t>(0, league.strategy_pitcher_endurance);
}

// The team's roster by position (each count times the multiplier), then random fielders
// up to the league's active roster limit.
void make_roster(ROSTER_JOB& job, int32_t multiplier, bool plain_fill)
{
    const bool dh = job.league->sub_league_uses_dh(job.team->sub_league_id);
    const int32_t relievers = bullpen_size(*job.league, dh) * multiplier;
    make_players(job, 6 * multiplier, ROLE_STARTER);
    if (relievers >= 1)
        make_players(job, relievers, ROLE_RELIEVER);
    make_players(job, multiplier, ROLE_CLOSER);
    make_players(job, 2 * multiplier, POSITION_CATCHER);
    make_players(job, multiplier, POSITION_FIRST_BASE);
    make_players(job, multiplier, POSITION_SECOND_BASE);
    make_players(job, multiplier, POSITION_THIRD_BASE);
    make_players(job, multiplier, POSITION_SHORTSTOP);
    for (int32_t i = 0; i < (dh ? 3 : 2) * multiplier; ++i)
        make_players(job, 1, random_infielder());
    make_players(job, multiplier, POSITION_LEFT_FIELD);
    make_players(job, multiplier, POSITION_CENTER_FIELD);
    make_players(job, multiplier, POSITION_RIGHT_FIELD);
    for (int32_t i = 0; i < 2 * multiplier; ++i)
        make_players(job, 1, random_outfielder());

    // One attempt per missing place: a player the generator refuses is not retried, so
    // a database that takes no more players cannot hold the step in a loop.
    const int32_t missing = roster_limit(*job.league) - job.made;
    for (int32_t i = 0; i < missing; ++i)
        make_players(job, 1, random_fielder(), plain_fill);
}

// A reserve: made for the league, never signed.
PLAYER* make_reserve(ROSTER_JOB& job, uint8_t position, uint8_t kind, bool plain)
{
    return make_player(job, position, kind, plain, false);
}

// The new-game reserves of a top team: 21 players of three kinds, unattached unless the
// club keeps them.
void make_new_game_reserves(ROSTER_JOB& job)
{
    const bool plain = !job.league->start_fantasy_draft && !job.keeps_reserves;
    static const struct
    {
        uint8_t kind;
        int32_t fielders;
        int32_t pitchers;
    } groups[] = {{GENERATION_YOUNG_ESTABLISHED, 6, 5}, {GENERATION_DRAFT_PROSPECT, 3, 2}, {GENERATION_ESTABLISHED, 3, 2}};
    for (const auto& group : groups)
        for (int32_t i = 0; i < group.fielders + group.pitchers; ++i)
        {
            PLAYER* player =
                make_reserve(job, i < group.fielders ? random_fielder() : random_pitcher(), group.kind, plain);
            if (player != nullptr && job.direct)
                player->draft_eligible = 0;
            if (player != nullptr && job.keeps_reserves)
                job.team->sign_free_agent(player, nullptr, 0, false, true, true);
        }
}

// The wizard's reserves: kind 1 for every team, none signed.
void make_wizard_reserves(ROSTER_JOB& job, int32_t multiplier)
{
    for (int32_t i = 0; i < 3; ++i)
        make_reserve(job, random_fielder(), GENERATION_YOUNG_ESTABLISHED, true);
    for (int32_t i = 0; i < 2; ++i)
        make_reserve(job, static_cast<uint8_t>(10 + get_random_number(2)), GENERATION_YOUNG_ESTABLISHED, true);
    for (int32_t i = 0; i < 2 * multiplier; ++i)
        make_reserve(job, 0, GENERATION_YOUNG_ESTABLISHED, true);
}

// Every player of the team's roster back to the pool of the league's inaugural draft.
void release_for_fantasy_draft(TEAM& team, int32_t draft_league_id)
{
    team.build_roster_player_list();
    PTRARRAY released{50};
    for (int32_t i = 0; i < team.player_list.count; ++i)
        released.add(team.player_list.items[i]);
    for (int32_t i = 0; i < released.count; ++i)
    {
        PLAYER* player = static_cast<PLAYER*>(released.items[i]);
        team.remove_player_from_organization(player, true, false);
        player->draft_eligible = 1;
        player->draft_league_id = draft_league_id;
    }
}

// A generated coach in the database; hired into the job at his demand when a job is
// given. A candidate who is not hired stays an unattached coach.
void make_coach(DATABASE& database, LEAGUE* league, TEAM* team, uint8_t occupation, bool minor_grade,
                int32_t job)
{
    COACH* coach = database.generate_coach(occupation, league, false, minor_grade, nullptr);
    if (coach == nullptr)
        return;
    if (database.add_coach(coach) == 0)
    {
        delete coach;
        return;
    }
    if (team != nullptr && job != STAFF_JOB_NONE)
    {
        const COACH_CONTRACT_DEMAND demand = coach->get_contract_demand(team->team_id, false);
        team->hire_staff_member(coach, job, demand.salary, demand.years);
    }
}

void hire_team_staff(DATABASE& database, LEAGUE* league, TEAM& team)
{
    const bool affiliate = team.parent_team_id != 0;
    // The draw is made for affiliates only, whose manager is hired three times in four.
    const bool hire_manager = !affiliate || get_random_number(4) != 1;
    make_coach(database, league, &team, OCCUPATION_MANAGER, affiliate, hire_manager ? STAFF_JOB_MANAGER : STAFF_JOB_NONE);
    if (!affiliate)
    {
        // Bench coaches are drawn as managers.
        make_coach(database, league, &team, OCCUPATION_MANAGER, false, STAFF_JOB_BENCH_COACH);
        const bool hire_general_manager = get_random_number(4) != 1 && team.human_team == 0;
        make_coach(database, league, &team, OCCUPATION_GENERAL_MANAGER, false,
                   hire_general_manager ? STAFF_JOB_GENERAL_MANAGER : STAFF_JOB_NONE);
        make_coach(database, league, &team, OCCUPATION_TEAM_TRAINER, false, STAFF_JOB_TEAM_DOCTOR);
        make_coach(database, league, &team, OCCUPATION_SCOUT, false, STAFF_JOB_SCOUTING_DIRECTOR);
    }
    make_coach(database, league, &team, OCCUPATION_HITTING_COACH, affiliate, STAFF_JOB_HITTING_COACH);
    make_coach(database, league, &team, OCCUPATION_PITCHING_COACH, affiliate, STAFF_JOB_PITCHING_COACH);
}

// The league's pool of unattached coaches: n / 4 + 1 rounds for n teams.
void make_unattached_coaches(DATABASE& database, LEAGUE* league, int32_t team_count)
{
    const int32_t rounds = team_count / 4 + 1;
    const bool top = league->parent_league_id == 0;
    for (int32_t round = 0; round < rounds; ++round)
    {
        make_coach(database, league, nullptr, OCCUPATION_MANAGER, true, STAFF_JOB_NONE);
        if (top)
        {
            make_coach(database, league, nullptr, OCCUPATION_MANAGER, true, STAFF_JOB_NONE);
            make_coach(database, league, nullptr, OCCUPATION_GENERAL_MANAGER, true, STAFF_JOB_NONE);
            make_coach(database, league, nullptr, OCCUPATION_TEAM_TRAINER, true, STAFF_JOB_NONE);
            make_coach(database, league, nullptr, OCCUPATION_SCOUT, true, STAFF_JOB_NONE);
        }
        make_coach(database, league, nullptr, OCCUPATION_HITTING_COACH, true, STAFF_JOB_NONE);
        make_coach(database, league, nullptr, OCCUPATION_PITCHING_COACH, true, STAFF_JOB_NONE);
    }
}

// Whether the team's players sign at once rather than wait for the inaugural draft.
bool signs_directly(DATABASE& database, LEAGUE* league, const TEAM& team, bool feeder_signs)
{
    if (feeder_signs && league->feeder_league_id != 0)
        return true;
    if (team.parent_team_id != 0)
        return !top_league_of(database, league)->start_fantasy_draft;
    if (league->parent_league_id != 0 && database.get_league(league->parent_league_id) != nullptr)
        return true;
    return !league->start_fantasy_draft;
}

// Each of the league's teams that is not deleted, in structure order; levels are set
// for every listed team.
void list_live_teams(LEAGUE& league, PTRARRAY& out)
{
    PTRARRAY teams{50};
    league.get_teams(&teams);
    out.clear();
    for (int32_t i = 0; i < teams.count; ++i)
    {
        TEAM* team = static_cast<TEAM*>(teams.items[i]);
        team->level = league.league_level;
        if (team->deleted == 0)
            out.add(team);
    }
}

// Sets the seven creation modifiers of the player's ratings that a previous-generation
// import lowers for its generated minor leaguers (strikeouts, speed and fielding stay).
void scale_vorn6_modifiers(LEAGUE& league, double factor, bool divide)
{
    double* modifiers[] = {&league.player_creation_modifier_contact,  &league.player_creation_modifier_gap,
                           &league.player_creation_modifier_power,    &league.player_creation_modifier_eye,
                           &league.player_creation_modifier_stuff,    &league.player_creation_modifier_movement,
                           &league.player_creation_modifier_control};
    for (double* modifier : modifiers)
        *modifier = divide ? *modifier / factor : *modifier * factor;
}
} // namespace fictional_rosters_impl

void DATABASE::generate_fictional_teams()
{
    using namespace fictional_rosters_impl;
    if (world == nullptr)
        return;
    suppress_transaction_lines = 1;
    app_hooks().show_progress_bar("Please wait...", "Generating Fictional Teams", teams.count, false);

    PTRARRAY live{50};
    for (int32_t l = 0; l < world->leagues.count; ++l)
    {
        LEAGUE* league = static_cast<LEAGUE*>(world->leagues.items[l]);
        if (league == nullptr)
            continue;
        LEAGUE* top = top_league_of(*this, league);
        const bool top_of_own = league->parent_league_id == 0;
        int32_t team_count = 0;
        if (!league->players_supplied)
        {
            list_live_teams(*league, live);
            team_count = live.count;
            const bool skip_players = league->was_vorn6 || league->historical_league || top->was_vorn6 ||
                                      (top != league && top->historical_league && top->rules_allow_ghost_players);
            // In a season of the reserve clause a club holds every player made for it.
            const bool keeps_reserves = top_of_own && !league->start_fantasy_draft &&
                                        season_binds_players_to_clubs(league->historical_year != 0
                                                                          ? league->historical_year
                                                                          : world->start_year);
            for (int32_t t = 0; t < live.count; ++t)
            {
                TEAM* team = static_cast<TEAM*>(live.items[t]);
                ROSTER_JOB job;
                job.database = this;
                job.league = league;
                job.team = team;
                job.direct = signs_directly(*this, league, *team, false);
                job.keeps_reserves = job.direct && keeps_reserves;
                if (!skip_players)
                {
                    league->next_draft_type = job.direct ? 0 : 1;
                    make_roster(job, 1, !league->start_fantasy_draft);
                    if (team->parent_team_id == 0 && league->feeder_league_id == 0)
                        make_new_game_reserves(job);
                }
                if (!league->was_vorn6 && top_of_own && league->start_fantasy_draft)
                    release_for_fantasy_draft(*team, league->league_id);
                hire_team_staff(*this, league, *team);
                app_hooks().step_progress_bar();
            }
            make_unattached_coaches(*this, league, team_count);
        }
        if (!league->was_vorn6 && top_of_own && league->start_fantasy_draft)
            for (int32_t p = 0; p < players.count; ++p)
            {
                PLAYER* player = static_cast<PLAYER*>(players.items[p]);
                if (player != nullptr && player->last_league_id == league->league_id)
                {
                    player->draft_eligible = 1;
                    player->draft_league_id = league->league_id;
                }
            }
        if (!(top != league && top->was_vorn6))
            league->compute_league_values();
    }

    // Every player's values, blended with his statistics where he has none yet.
    for (int32_t p = 0; p < players.count; ++p)
    {
        PLAYER* player = static_cast<PLAYER*>(players.items[p]);
        if (player == nullptr)
            continue;
        const bool blend = player->values.stats_value == 0;
        player->calculate_values(nullptr, nullptr, false, false);
        if (blend)
        {
            player->blend_value_with_stats(0, true, 1);
            player->blend_value_with_stats(0, true, 0);
        }
        player->calculate_values(nullptr, nullptr, false, false);
    }

    world->compute_league_values();
    run_computer_managers(false);
    world->compute_league_values();

    // Minor leagues under a league imported from the previous generation: weaker
    // generated fill-ins, then back to the inaugural draft when the top league holds one.
    for (int32_t l = 0; l < world->leagues.count; ++l)
    {
        LEAGUE* league = static_cast<LEAGUE*>(world->leagues.items[l]);
        if (league == nullptr)
            continue;
        LEAGUE* top = top_league_of(*this, league);
        if (top == league || !top->was_vorn6)
            continue;
        scale_vorn6_modifiers(*top, 0.3, false);
        list_live_teams(*league, live);
        for (int32_t t = 0; t < live.count; ++t)
        {
            TEAM* team = static_cast<TEAM*>(live.items[t]);
            if (!top->rules_allow_ghost_players)
                team->fill_roster_with_generated_players();
            if (top->start_fantasy_draft)
                release_for_fantasy_draft(*team, top->league_id);
        }
        scale_vorn6_modifiers(*top, 0.3, true);
    }
    for (int32_t l = 0; l < world->leagues.count; ++l)
    {
        LEAGUE* league = static_cast<LEAGUE*>(world->leagues.items[l]);
        if (league == nullptr || top_league_of(*this, league) != league || !league->was_vorn6 ||
            !league->start_fantasy_draft)
            continue;
        list_live_teams(*league, live);
        for (int32_t t = 0; t < live.count; ++t)
            release_for_fantasy_draft(*static_cast<TEAM*>(live.items[t]), league->league_id);
    }
    for (int32_t l = 0; l < world->leagues.count; ++l)
        if (LEAGUE* league = static_cast<LEAGUE*>(world->leagues.items[l]))
            league->compute_league_values();

    app_hooks().close_progress_bar();
    suppress_transaction_lines = 0;
}

void DATABASE::fill_league_rosters(int32_t league_id)
{
    using namespace fictional_rosters_impl;
    LEAGUE* league = get_league(league_id);
    if (league == nullptr || world == nullptr)
        return;
    suppress_transaction_lines = 1;

    PTRARRAY live{50};
    list_live_teams(*league, live);
    for (int32_t t = 0; t < live.count; ++t)
    {
        TEAM* team = static_cast<TEAM*>(live.items[t]);
        LEAGUE* top = top_league_of(*this, league);
        ROSTER_JOB job;
        job.database = this;
        job.league = league;
        job.team = team;
        job.direct = signs_directly(*this, league, *team, true);
        const bool skip_players = league->was_vorn6 || league->historical_league || top->was_vorn6 ||
                                  (top != league && top->historical_league && top->rules_allow_ghost_players);
        if (!skip_players)
        {
            // A lone club with no farm system and no feeder gets a double set.
            const int32_t multiplier =
                (!team->has_affiliates() && team->parent_team_id == 0 && league->feeder_league_id == 0) ? 2 : 1;
            league->next_draft_type = job.direct ? 0 : 1;
            make_roster(job, multiplier, false);
            if (league->feeder_league_id == 0)
                make_wizard_reserves(job, multiplier);
        }
        if (!league->was_vorn6 && league->parent_league_id == 0 && league->start_fantasy_draft)
            release_for_fantasy_draft(*team, league->league_id);
        hire_team_staff(*this, league, *team);
    }
    if (!league->players_supplied)
        make_unattached_coaches(*this, league, live.count);

    league->compute_league_values();
    run_computer_managers(false);
    league->create_initial_contracts(nullptr);
    if (league->parent_league_id == 0 && !league->start_fantasy_draft)
        league->compute_team_finances(nullptr);
    suppress_transaction_lines = 0;
}
