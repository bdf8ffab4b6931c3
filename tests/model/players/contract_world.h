/*
 * Fills a database with a league drawn from the shared random generator and then plays it forward
 * a day at a time. The caller runs build once and run_day for each day after that; run_day calls
 * the players' own routines first and then the two functions that act for the clubs. Since nearly
 * all player values are draws, a repeatable world needs the same generator state and the same
 * order of calls, and one draw more or less changes all that follow. The state between days is
 * kept in the database alone.
 */
#pragma once
// A fixture world for whole days of player routines: one top league of `teams` clubs
// with 40 players each (25 active), free agents, a small injury table and a doctor per
// club. The caller has set up the path variables and owns nothing: the world lives in
// the returned database (also installed as db).
#include <cstdint>
#include <vector>

#include "model/database/database.h"
#include "model/database/injury.h"
#include "model/database/off_field_injury.h"
#include "model/people/coach.h"
#include "model/players/contract_offer.h"
#include "model/players/player.h"
#include "model/teams/team.h"
#include "model/world/league.h"
#include "model/world/world.h"
#include "util/random_numbers.h"

namespace contract_world
{
// The kind runs from 1 to 5 and picks the one flag that is set: kind 2 sets kind_flag2. Any other
// number would index outside the array below. An injury marked long_term may also end a career.
inline void add_injury(DATABASE* database, const char* name, int32_t kind, int32_t min_days, int32_t max_days,
                       int32_t body_area, int32_t dtd_effect, bool long_term)
{
    auto* injury = new INJURY();
    injury->name = name;
    injury->min_days = min_days;
    injury->max_days = max_days;
    injury->body_area = body_area;
    injury->day_to_day_effect = dtd_effect;
    injury->may_be_long_term = long_term ? 1 : 0;
    injury->may_be_career_ending = long_term ? 1 : 0;
    uint8_t* flags[] = {&injury->kind_flag1, &injury->kind_flag2, &injury->kind_flag3, &injury->kind_flag4,
                        &injury->kind_flag5};
    *flags[kind - 1] = 1;
    database->add_injury(injury);
}

// The running index decides between pitcher and fielder, so both kinds alternate, while ratings,
// values and personality are drawn.
inline void fill_player(PLAYER& p, int32_t index)
{
    const bool pitcher = index % 2 == 0;
    // Even indexes are pitchers, with a role from 11 to 13; index 4 gets role 12. Odd indexes get
    // position 3, 5, 7 or 9; index 3 gets position 5.
    p.position = pitcher ? POSITION_PITCHER : static_cast<uint8_t>(2 + index % 8);
    p.role = pitcher ? static_cast<uint8_t>(11 + index % 3) : 0;
    p.pitching_ratings_misc.hold = pitcher ? 50 : 0;
    p.pitching_ratings_misc.endurance = static_cast<uint8_t>(40 + get_random_number(150));
    // The day stays within 1 to 28, so it is valid in every month. Index 30 gives day 3 of month
    // 7.
    p.date_of_birth.set_date_and_time(static_cast<int8_t>(1 + index % 28), static_cast<int8_t>(1 + index % 12),
                                      static_cast<int16_t>(1975 + get_random_number(17)), 0, 0, 0);
    // Counts calendar years up to 2010, the year in which build starts the world; change both
    // together.
    p.age = static_cast<int16_t>(2010 - p.date_of_birth.get_year());
    p.hidden_value_1 = get_random_number(10000000);
    p.hidden_value_2 = get_random_number(10000000);
    p.personality_greed = static_cast<uint8_t>(get_random_number(200));
    p.personality_loyalty = static_cast<uint8_t>(get_random_number(200));
    p.personality_play_for_winner = static_cast<uint8_t>(get_random_number(200));
    p.personality_work_ethic = static_cast<uint8_t>(get_random_number(200));
    p.personality_leader = static_cast<uint8_t>(get_random_number(200));
    p.personality_extra1 = static_cast<uint8_t>(get_random_number(200));
    // Taking one off relies on draws that begin at 1; a draw of 0 would wrap to 255 in this
    // unsigned field.
    p.mlb_service_years = static_cast<uint8_t>(get_random_number(12) - 1);
    p.values.overall_value = static_cast<int16_t>(400 + get_random_number(1600));
    p.values.talent_value = static_cast<int16_t>(400 + get_random_number(1600));
}

// The defaults make 30 * 40 + 200 = 1400 players. Since players_per_team indexes the roster
// directly, it must not exceed the roster's size.
struct WORLD_SIZE
{
    int32_t teams = 30;
    int32_t players_per_team = 40;
    int32_t free_agents = 200;
};

inline LEAGUE* build(DATABASE* database, const WORLD_SIZE& size)
{
    // The pointer is simply overwritten, so pass a database that has no world yet.
    database->world = new WORLD();
    database->world->date.set_date_and_time(1, 9, 2010, 12, 0, 0);
    auto* league = new LEAGUE();
    league->league_id = 1;
    league->league_level = 1;
    league->season_year = 2010;
    league->league_state = 2;
    league->rules_schedule_games_per_team = 162;
    league->start_date.set_date_and_time(1, 4, 2010, 0, 0, 0);
    for (int32_t code = 0; code < LEAGUE_POSITION_CODES; ++code)
        league->position_value_avg[code] = 1100;
    database->world->leagues.add(league);
    add_injury(database, "flu", 5, 1, 15, 4, 0, false);
    add_injury(database, "sprained ankle", 2, 1, 20, 2, 10, false);
    add_injury(database, "strained back", 3, 10, 90, 3, 0, true);
    add_injury(database, "sore elbow", 1, 2, 60, 1, 15, true);
    add_injury(database, "undisclosed injury", 4, 1, 400, 4, 0, true);
    auto* incident = new OFF_FIELD_INJURY();
    incident->text = "in a car accident";
    incident->injury_kind = 3;
    database->off_field_injuries.add(incident);

    // Runs on across clubs and free agents. With 40 players a club, each one gets 20 pitchers and
    // 20 fielders.
    int32_t index = 0;
    for (int32_t t = 0; t < size.teams; ++t)
    {
        auto* team = new TEAM("Club", "Nick", "CLB");
        // Clubs, doctors and players are each added to the database before their ids are read,
        // because the league, roster and doctor links below are made of those ids.
        database->add_team(team, false);
        team->league_id = league->league_id;
        team->level = 1;
        auto* doctor = new COACH();
        database->add_coach(doctor);
        doctor->heal_arms = doctor->heal_legs = doctor->heal_back = doctor->heal_other = 120;
        doctor->heal_rest = 100;
        team->doctor = doctor->id;
        for (int32_t i = 0; i < size.players_per_team; ++i)
        {
            auto* player = new PLAYER();
            database->add_player(player);
            fill_player(*player, index++);
            player->assign_to_team(team->team_id, 0, league->league_id);
            team->roster[i] = player->id;
            // The first 25 are active; with the default size these are 13 pitchers and 12
            // fielders.
            if (i < 25)
            {
                team->active_roster[i] = player->id;
                player->is_active = 1;
            }
            player->contract.is_major = 1;
            player->contract.years = static_cast<uint8_t>(1 + get_random_number(4));
            // The length is drawn first because it bounds the current year, which counts from 0: a
            // 3-year contract can be in year 0, 1 or 2.
            player->contract.current_year = static_cast<uint8_t>(get_random_number(player->contract.years) - 1);
            // Only the years of the contract get a salary; a draw of 30 gives 3500000.
            for (int32_t k = 0; k < player->contract.years; ++k)
                player->contract.set_salary(k, 500000 + 100000 * get_random_number(30));
        }
    }
    for (int32_t i = 0; i < size.free_agents; ++i)
    {
        auto* player = new PLAYER();
        database->add_player(player);
        fill_player(*player, index++);
        // Free agents are never assigned to a club and their contract is cleared, but they
        // remember the league as their last one.
        player->free_agent = 1;
        player->last_league_id = league->league_id;
        player->contract.clear();
    }
    return league;
}

// What the computer's general managers do about the disabled list in a day: a player
// out for more than the list's days goes on it, one whose list days are over and who is
// healthy comes off it.
inline void make_disabled_list_moves(DATABASE* database)
{
    for (int32_t t = 1; t <= database->teams.count; ++t)
    {
        TEAM* team = database->get_team(t);
        if (team == nullptr)
            continue;
        for (int32_t slot = 0; slot < TEAM_ROSTER_SIZE; ++slot)
        {
            // An empty roster slot yields no player and is skipped.
            PLAYER* player = database->get_player(team->roster[slot]);
            if (player == nullptr)
                continue;
            // Day-to-day injuries never lead to the list, and the limit is strict: with 7 days
            // left a player stays, with 8 he goes on it. Coming off needs both a healed injury and
            // no list days left.
            if (!player->is_on_dl && player->injury_is_injured && !player->injury_dtd_injury &&
                player->injury_left > 7)
                team->place_on_disabled_list(player, false);
            else if (player->is_on_dl && !player->injury_is_injured && player->injury_dl_left == 0)
                team->activate_from_disabled_list(player);
        }
    }
}

// A few clubs bid for free agents and offer extensions to players in their last year.
inline void make_offers(DATABASE* database, int32_t bids)
{
    const int32_t teams = database->teams.count;
    // Counts attempts, not offers: a draw that hits a retired player, the wrong club or a refusal
    // uses up its turn.
    for (int32_t b = 0; b < bids; ++b)
    {
        PLAYER* player = database->get_player(get_random_number(database->players.count));
        TEAM* team = database->get_team(get_random_number(teams));
        if (player == nullptr || team == nullptr || player->retired)
            continue;
        uint8_t kind = CONTRACT_OFFER_NEW_CONTRACT;
        if (!player->free_agent)
        {
            // Players under contract hear only from their own club, and only in the last year: 3
            // years with current_year 2 leaves 3 - 2 = 1.
            if (player->team_id != team->team_id ||
                player->contract.get_years() - player->contract.current_year != 1)
                continue;
            kind = CONTRACT_OFFER_EXTENSION;
        }
        // Checked before an offer is fetched, so one that still waits for an answer does not have
        // its terms overwritten.
        if (player->refuses_offers_from(team->team_id) || player->has_pending_offer_from(team->team_id, kind))
            continue;
        // The club offers exactly what the player asks for; extensions and new contracts get their
        // demand from different methods.
        const CONTRACT_OFFER demand = kind == CONTRACT_OFFER_EXTENSION
                                          ? player->make_contract_offer_for_team(team->team_id)
                                          : player->get_contract_demand(team->team_id);
        CONTRACT_OFFER* offer = player->get_or_create_offer(team->team_id, kind);
        if (offer == nullptr)
            continue;
        const int32_t id = offer->offer_id;
        const CALENDAR_DATE date = offer->offer_date;
        // Copies the contract terms only, through the base reference, so the demand's reply and
        // state flags stay out of the offer.
        static_cast<PLAYER_CONTRACT&>(*offer) = demand;
        offer->offer_id = id;
        offer->offer_kind = kind;
        offer->offer_date = date;
        // Registered last, when terms, id, kind and date are all in place.
        player->register_contract_offer(offer);
    }
}

// One day: the date moves on, every player's routine runs, then the clubs act.
inline void run_day(DATABASE* database, int32_t bids)
{
    database->world->date.add_days(1);
    // The item list counts from 0, unlike the ids. Retired and deleted players can still be in it
    // and are passed over.
    for (int32_t i = 0; i < database->players.count; ++i)
    {
        auto* player = static_cast<PLAYER*>(database->players.items[i]);
        if (player != nullptr && !player->retired && !player->deleted)
            player->do_daily_update();
    }
    // The clubs act after the players' routines, so the list moves see today's injuries, while
    // today's offers first meet a daily routine tomorrow.
    make_disabled_list_moves(database);
    make_offers(database, bids);
}
} // namespace contract_world
