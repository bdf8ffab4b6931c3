// Moves of one player into, within and between organisations: signing a free agent,
// the disabled list, the 40-man and reserve rosters, the active roster, option years,
// demotions and the lines of a move; and the single-game players that complete a minor
// league roster before a game.
#include <cstdint>
#include <string>

#include "model/database/database.h"
#include "model/players/contract_offer.h"
#include "model/players/player.h"
#include "model/players/player_comparators.h"
#include "model/teams/team.h"
#include "model/teams/team_moves_text.h"
#include "model/teams/team_news_hooks.h"
#include "model/teams/team_roster_shape.h"
#include "model/teams/team_roster_slots.h"
#include "model/world/league.h"
#include "model/world/world.h"
#include "util/baseball_code_texts.h"
#include "util/random_numbers.h"
#include "util/vocabulary_texts.h"

using namespace team_rosters_impl;

// ---------------------------------------------------------------------------------------
// Texts of the move lines

std::string roster_move_position_word(const PLAYER* player)
{
    // A player with position 1 is named by his role, others by their position: position 1 with
    // role 11 looks up code 11, while position 6 looks up code 6 whatever the role holds.
    const uint8_t code = player->position == 1 ? player->role : player->position;
    return get_position_string(code, false).c_str();
}

std::string roster_move_player_link(const PLAYER* player)
{
    return player->get_html_link_string().c_str();
}

std::string roster_move_team_link(const TEAM* team)
{
    return team->get_html_link(false).c_str();
}

std::string roster_move_level_word(const TEAM* team)
{
    return get_league_level_string(static_cast<uint32_t>(team->level), true).c_str();
}

std::string roster_move_line(const char* opening, const PLAYER* player, const char* rest)
{
    // No space is put between the link and rest, so a rest that continues the sentence must start
    // with its own space, as " on the active roster." does, while a full stop follows directly.
    return std::string(opening) + roster_move_position_word(player) + " " + roster_move_player_link(player) + rest;
}

// ---------------------------------------------------------------------------------------
// Roster shape

TEAM_ROSTER_SHAPE make_roster_shape(const LEAGUE* league, int32_t size, bool designated_hitter,
                                    int32_t reliever_threshold, int32_t reduction_base)
{
    TEAM_ROSTER_SHAPE shape;
    // Two places at position 2 and one at each of 3 to 9 make nine. The hitter's place and the
    // staff below add twelve more, with or without a designated hitter, so the fixed part is 21
    // before the reduction.
    shape.at_position[2] = 2;
    for (int32_t position = 3; position <= 9; ++position)
        shape.at_position[position] = 1;
    shape.designated_hitters = designated_hitter ? 1 : 0;
    const int32_t use_of_relievers = league != nullptr ? league->strategy_relievers : 0;
    const int32_t endurance = league != nullptr ? league->strategy_pitcher_endurance : 0;
    shape.starters = league != nullptr ? league->strategy_rotation_size : 5;
    shape.relievers = (designated_hitter ? 11 : 12) - shape.starters;
    int32_t reduction = 0;
    // A league that leans little on its relievers gives up bullpen places to extra fielders. With
    // threshold 0, base 1 and both settings 0 the reduction is 1 + 0 + 1 = 2. A negative endurance
    // adds nothing.
    if (use_of_relievers <= reliever_threshold)
    {
        reduction = reduction_base - use_of_relievers;
        if (endurance >= 0)
            reduction += endurance + 1;
    }
    // A small roster moves one further place from the bullpen to the bench.
    if (size <= 23)
        ++reduction;
    shape.relievers -= reduction;
    // The places taken from the relievers come back here as bench places, which is why the
    // reduction is added to the size rather than taken from it.
    const int32_t total = reduction + size;
    if (total <= 22)
    {
        shape.relievers = size + shape.relievers - 22;
        return shape;
    }
    // The odd place goes to the infield and the fixed one to the outfield, so both together make
    // total - 21. Size 25 with reduction 2 gives total 27, so 3 and 3. With a designated hitter
    // and five starters that is 9 + 1 + 5 + 4 + 3 + 3 = 25.
    shape.extra_infielders = (total - 22) / 2 + total % 2;
    shape.extra_outfielders = (total - 22) / 2 + 1;
    return shape;
}

int16_t raise_judged_value(int16_t value, double factor)
{
    // A player who must be active is raised about a hundredfold: keep within the field.
    const int64_t result = value + static_cast<int64_t>(round_to_long(value * factor));
    // A value of 800 with factor 100 comes to 80,800, which is stored as 32,767. A plain cast
    // would wrap it to an unrelated number.
    return static_cast<int16_t>(result > INT16_MAX ? INT16_MAX : result < INT16_MIN ? INT16_MIN : result);
}

// ---------------------------------------------------------------------------------------
// Signing

namespace team_roster_moves_impl
{
constexpr uint8_t SIGNING_HOLD_DAYS = TEAM_SIGNING_HOLD_DAYS;

int32_t active_roster_limit_of(const TEAM* team)
{
    const LEAGUE* league = resolve_league(team->league_id);
    // Zero stands for no limit, so a team whose league does not resolve is treated as unlimited.
    return league != nullptr ? league->rules_active_roster_limit : 0;
}

// A minor league signing goes to the lowest affiliate slot whose active roster has room.
TEAM* find_affiliate_with_room(const TEAM* team)
{
    // Counting down makes the last filled slot the first choice. Slots that resolve to no team are
    // passed over.
    for (int32_t slot = TEAM_MAX_AFFILIATES - 1; slot >= 0; --slot)
    {
        TEAM* affiliate = resolve_team(team->affiliates[slot]);
        if (affiliate == nullptr)
            continue;
        const int32_t limit = active_roster_limit_of(affiliate);
        // Just the active roster is measured here. A full roster array shows up later, when the
        // affiliate's own sign_free_agent returns false.
        if (limit == 0 || affiliate->count_active_roster() < limit)
            return affiliate;
    }
    return nullptr;
}

// Adds an id to a slot array at most once. A full array leaves the id out and the caller is not
// told, so place_on_disabled_list and add_to_active_roster look for a free slot before they rely
// on it.
void put_in_group(int32_t* slots, int32_t id)
{
    if (holds_id(slots, id))
        return;
    const int32_t slot = first_free(slots);
    if (slot >= 0)
        slots[slot] = id;
}

// Settles the contract a signing leaves behind: the offer's terms if there is one, a plain minor
// league state if the player has no contract years, or else his present contract, replaced when it
// pays less than the league allows.
void set_signed_contract(TEAM* team, PLAYER* player, const CONTRACT_OFFER* offer, int32_t season_year,
                         const LEAGUE* league)
{
    PLAYER_CONTRACT& contract = player->contract;
    if (offer != nullptr)
    {
        // The cast copies just the contract part of the offer. The season and the holder are set
        // afterwards because this assignment overwrites the whole contract. An offer signed
        // through an affiliate is held by the parent team.
        contract = static_cast<const PLAYER_CONTRACT&>(*offer);
        contract.season_year = season_year != 0 ? season_year : league != nullptr ? league->season_year : 0;
        contract.contract_team_id = team->parent_team_id != 0 ? team->parent_team_id : team->team_id;
        return;
    }
    if (contract.years == 0)
    {
        contract.is_major = 0;
        return;
    }
    // Without an offer, a major league contract whose current salary is under the minimum gives
    // way to the league's default one. The player, team and season are filled in again because the
    // old contract is replaced whole.
    if (league != nullptr && league->rules_financials && contract.is_major &&
        contract.get_salary(contract.current_year) < static_cast<int64_t>(league->rules_minimum_salary))
    {
        contract = make_default_contract(league->league_id);
        contract.player_id = player->id;
        contract.contract_team_id = team->team_id;
        contract.season_year = league->season_year;
    }
}
// A free agent who signs with another organisation of his league costs the signing
// organisation its first pick still owned from the round his class asks, which goes to
// the organisation he left.
void charge_free_agent_compensation(TEAM* team, PLAYER* player, const CONTRACT_OFFER* offer)
{
    // Picks are counted for the top team of the organisation, so a signing made by an affiliate is
    // charged to its parent.
    TEAM* signer = team->parent_team_id != 0 ? resolve_team(team->parent_team_id) : team;
    TEAM* previous = resolve_team(player->last_organization_id);
    // Nothing is owed for a signing without an offer, a return to the same organisation, a move
    // between leagues or a player without a compensation class. These exits leave the class as it
    // was.
    if (!player->free_agent || offer == nullptr || signer == nullptr || previous == nullptr || previous == signer ||
        previous->league_id != signer->league_id || player->fa_compensation_class <= 0)
        return;
    LEAGUE* league = resolve_league(signer->league_id);
    if (league == nullptr || !league->rules_amateur_draft || !league->rules_fa_compensation)
        return;
    // Class 3 asks for a pick from round 1, class 2 from round 2 and other positive classes from
    // round 3. If a class 3 signing finds no pick owned in rounds 1 and 2, the round 3 pick goes
    // instead.
    const int32_t first_round = player->fa_compensation_class == 3 ? 1 : player->fa_compensation_class == 2 ? 2 : 3;
    for (int32_t round = first_round; round <= league->draft.rounds; ++round)
    {
        if (league->draft.count_picks_owned(signer->team_id, round) <= 0)
            continue;
        league->draft.add_traded_pick(signer->team_id, previous->team_id, round, false);
        if (signer->human_team)
            team_news_hooks().send_compensation_pick_lost_message(signer, previous, player, round);
        if (previous->human_team)
            team_news_hooks().send_compensation_pick_received_message(previous, signer, player, round);
        // One signing costs one pick, so the search ends with the first pick handed over.
        break;
    }
    // The class is used up even when no round held a pick to give, so the same departure is not
    // charged again at a later signing.
    player->fa_compensation_class = 0;
}
} // namespace team_roster_moves_impl

// Puts the player on this team or, for a minor league deal, on an affiliate, then resets the state
// his former status left behind. False means that no roster slot was free or that no player was
// given.
bool TEAM::sign_free_agent(PLAYER* player, const CONTRACT_OFFER* offer, int32_t season_year, bool to_active_roster,
                           bool ignore_roster_limit, bool no_redirect)
{
    using namespace team_roster_moves_impl;
    if (player == nullptr)
        return false;
    const LEAGUE* league = resolve_league(league_id);
    // An offer alone decides whether the deal is a minor league one. The active roster request
    // counts just for a signing without an offer.
    const bool minor_signing =
        offer != nullptr ? offer->is_major == 0 : player->contract.is_major == 0 && !to_active_roster;
    // Only a team without a parent redirects, so the affiliate's own call goes on to sign him and
    // does not pass him further. Its answer is returned as it is; no second affiliate is tried if
    // it refuses.
    if (!ignore_roster_limit && !no_redirect && parent_team_id == 0 && minor_signing)
        if (TEAM* affiliate = find_affiliate_with_room(this))
            return affiliate->sign_free_agent(player, offer, season_year, false, false, false);

    const int32_t id = player->id;
    if (!holds_id(roster, id))
    {
        // This is the last point of failure and it comes before the player is changed.
        // fill_with_ghost_players counts on that when it deletes a ghost who was refused.
        const int32_t slot = first_free(roster);
        if (slot < 0)
            return false;
        roster[slot] = id;
    }

    // Designation needs both a period length and a 40-man limit. If either rule is zero, a signing
    // tries for the active roster even when the caller did not ask for it.
    const bool uses_designation =
        league != nullptr && league->rules_dfa_period_length != 0 && league->rules_secondary_roster_limit != 0;
    const bool has_parent_league = league != nullptr && league->parent_league_id > 0;
    bool placed = false;
    if (to_active_roster || !uses_designation || (parent_team_id != 0 && has_parent_league))
    {
        const int32_t limit = league != nullptr ? league->rules_active_roster_limit : 0;
        // The limit binds just a team without affiliates in a league without a parent league, and
        // even there the caller can waive it. With limit 25, the 25th player is placed and the
        // 26th is not.
        placed = limit == 0 || has_affiliates() || has_parent_league || ignore_roster_limit ||
                 count_active_roster() < limit;
    }
    if (placed && !holds_id(active_roster, id))
    {
        const int32_t slot = first_free(active_roster);
        // A full slot array does not undo the signing: the player stays on the roster and is
        // handled below as one who was not placed.
        if (slot < 0)
            placed = false;
        else
            active_roster[slot] = id;
    }
    if (placed && league != nullptr && league->rules_secondary_roster_limit != 0)
        put_in_group(forty_man_roster, id);

    // This must come before assign_to_team, because it reads the player's free agent state and
    // last organisation as they stood before the signing.
    charge_free_agent_compensation(this, player, offer);
    clear_strategy_settings(player);
    player->assign_to_team(team_id, parent_team_id, league_id);
    player->clear_contract_offers();
    player->trade_status = 0;
    player->was_traded = 0;
    player->signing_hold_days = SIGNING_HOLD_DAYS;
    player->draft_eligible = 0;
    // The league of his first draft entry is kept; a player without one gets the signing team's
    // league.
    if (player->draft_league_id == 0)
        player->draft_league_id = league_id;
    player->days_on_dfa_left = 0;
    player->designated_for_assignment = 0;
    // A top team's signing without an active place starts its designation period at once. The two
    // fields are cleared just above, so an old designation cannot linger on a player who was
    // placed or who joined an affiliate.
    if (!placed && parent_team_id == 0 && uses_designation)
    {
        player->designated_for_assignment = 1;
        player->days_on_dfa_left = clamp_to_byte(league->rules_dfa_period_length);
    }
    player->just_signed = 1;
    player->is_on_waivers = 0;
    player->claimed_team_id = 0;
    player->days_on_waivers = 0;
    player->days_on_waivers_left = 0;
    player->irrevocable_waivers = 0;
    player->hidden = 0;
    // Temporary players get neither a uniform number here nor the received line below, so filling
    // a roster for one game leaves no trace in the team's texts.
    if (!player->temporary_player)
        fix_uniform_number(player);
    player->calculate_expectation();
    player->morale = 100;
    player->morale_player_role = 0;
    player->morale_team_performance = 0;
    player->morale_team_transactions = 0;
    set_signed_contract(this, player, offer, season_year, league);

    if (!player->temporary_player)
    {
        const std::string line = "Received " + roster_move_position_word(player) + " " +
                                 player->get_link_markup(true).c_str() + " (signed FA).\n";
        players_received_text.append(line.c_str());
    }
    return true;
}

// ---------------------------------------------------------------------------------------
// Ghost players

namespace team_roster_moves_impl
{
// Takes the player's place in the shape; false when no place of his is open.
void count_against_ghost_shape(TEAM_ROSTER_SHAPE& shape, PLAYER* player, int32_t league_id)
{
    // Places are taken from the most specific kind to the most general, and a count is lowered
    // just while it is above zero. A player for whom no place is left changes nothing.
    const int32_t position = player->position;
    if (position == 1)
    {
        // A starter who comes after the rotation is full counts as a reliever. Pitchers return
        // here and so never use up a hitter's place.
        if (shape.starters > 0 && player->is_starter_capable(league_id))
            --shape.starters;
        else if (shape.relievers > 0)
            --shape.relievers;
        return;
    }
    // A second shortstop takes an extra infielder's place once position 6 is filled. A third
    // catcher fits neither extra group, so he can take just the designated hitter's place.
    if (position >= 2 && position <= 9 && shape.at_position[position] > 0)
        --shape.at_position[position];
    else if (position >= 7 && position <= 9 && shape.extra_outfielders > 0)
        --shape.extra_outfielders;
    else if (position >= 3 && position <= 6 && shape.extra_infielders > 0)
        --shape.extra_infielders;
    else if (shape.designated_hitters > 0)
        --shape.designated_hitters;
}

// The position kinds of the players still wanted, in the order they are generated.
void list_open_places(const TEAM_ROSTER_SHAPE& shape, int32_t* kinds, int32_t& count)
{
    // The roster holds at most TEAM_ROSTER_SIZE players, so no more are ever wanted.
    count = 0;
    // A negative count adds nothing, which matters because the reliever count can fall below zero
    // in a small roster. The kind is asked for again at each place, so the random positions are
    // drawn one by one.
    auto want = [&](int32_t places, auto kind) {
        for (int32_t i = 0; i < places && count < TEAM_ROSTER_SIZE; ++i)
            kinds[count++] = kind();
    };
    want(shape.starters, [] { return 11; });
    want(shape.relievers, [] { return 12; });
    for (int32_t position = 2; position <= 9; ++position)
        want(shape.at_position[position], [position] { return position; });
    want(shape.extra_infielders, [] { return 2 + get_random_number(4); });
    want(shape.extra_outfielders, [] { return 6 + get_random_number(3); });
    want(shape.designated_hitters, [] { return 1 + get_random_number(8); });
}

// A spot starter may also hold a relief slot, so that role does not bar a pitcher from the bullpen
// as the other roles do.
bool holds_staff_slot_other_than_spot_start(const TEAM* team, int32_t id)
{
    const int32_t role = team->get_pitching_staff_role(id);
    return role != TEAM_ROLE_NONE && role != TEAM_ROLE_SPOT_STARTER;
}

void fill_ghost_pitching_staff(TEAM* team, PTRARRAY& pitchers, int32_t league_id)
{
    TEAM_PITCHING_STAFF& staff = team->pitching_staff;
    // A size of 0 or above 6 is replaced by 5 before the loop uses it as the bound of the rotation
    // slots.
    if (staff.rotation_size == 0 || staff.rotation_size > 6)
        staff.rotation_size = 5;
    for (int32_t slot = 0; slot < staff.rotation_size; ++slot)
    {
        if (staff.rotation[slot] != 0)
            continue;
        for (int32_t i = 0; i < pitchers.count; ++i)
        {
            PLAYER* pitcher = static_cast<PLAYER*>(pitchers.items[i]);
            // Rotation slots go to pitchers without a role who can start. The role is asked anew
            // for each slot, which relies on get_pitching_staff_role seeing the slots filled so
            // far; otherwise one pitcher could be entered twice.
            if (team->get_pitching_staff_role(pitcher->id) == TEAM_ROLE_NONE &&
                pitcher->is_starter_capable(league_id))
            {
                staff.rotation[slot] = pitcher->id;
                break;
            }
        }
    }
    // The order is a ranking: pitchers are tried in list order, so the closer's slot has first
    // call on those left over from the rotation and mop-up gets the last. Filled slots are kept,
    // and slots stay empty when the pitchers run out.
    int32_t* relief_slots[] = {&staff.closers[0],       &staff.setup[0],         &staff.setup[1],
                               &staff.middle_relief[0], &staff.middle_relief[1], &staff.middle_relief[2],
                               &staff.middle_relief[3], &staff.mop_up[0],        &staff.mop_up[1]};
    for (int32_t* slot : relief_slots)
    {
        if (*slot != 0)
            continue;
        for (int32_t i = 0; i < pitchers.count; ++i)
        {
            PLAYER* pitcher = static_cast<PLAYER*>(pitchers.items[i]);
            if (!holds_staff_slot_other_than_spot_start(team, pitcher->id))
            {
                *slot = pitcher->id;
                break;
            }
        }
    }
}

bool starts_in_chart(const TEAM* team, int32_t chart, int32_t id)
{
    // Looks at one chart alone, so a hitter may start in several charts but is kept from a second
    // start within the same one.
    for (const TEAM_DEPTH_CHART_ENTRY& entry : team->depth_charts[chart])
        if (entry.starter == id)
            return true;
    return false;
}

void fill_ghost_depth_charts(TEAM* team, PTRARRAY& hitters)
{
    // Entries outside positions 2 to 9 are not filled here. Each hitter is considered just at his
    // own position, so the positions do not compete for the same men.
    static constexpr int32_t order[] = {6, 8, 2, 4, 5, 7, 9, 3};
    const bool affiliate = team->parent_team_id != 0;
    for (int32_t chart = 0; chart < TEAM_CHART_COUNT; ++chart)
    {
        // Charts 1 and 3 rank hitters by their value against left-handers. The others use the
        // value against right-handers, or talent on an affiliate. The list is therefore sorted
        // again for each chart.
        int16_t PLAYER_VALUES::*key = chart == 1 || chart == 3 ? &PLAYER_VALUES::overall_value_vsl
                                      : affiliate              ? &PLAYER_VALUES::talent_value
                                                               : &PLAYER_VALUES::overall_value_vsr;
        hitters.sort(get_player_value_comparator(key, false), 0);
        for (int32_t position : order)
        {
            TEAM_DEPTH_CHART_ENTRY& entry = team->depth_charts[chart][position];
            // The index lives outside next_fit, so the second call goes on behind the first man
            // found. That is what makes the backup a different player from the starter.
            int32_t i = 0;
            auto next_fit = [&]() -> PLAYER* {
                for (; i < hitters.count; ++i)
                {
                    PLAYER* player = static_cast<PLAYER*>(hitters.items[i]);
                    if (player->position == position && !starts_in_chart(team, chart, player->id) &&
                        player->get_fielding_rating_at(static_cast<int16_t>(position), true) > 0)
                        return static_cast<PLAYER*>(hitters.items[i++]);
                }
                return nullptr;
            };
            PLAYER* first = next_fit();
            // A starter already in the chart is kept. If no hitter fits, the entry stays 0.
            if (entry.starter == 0 && first != nullptr)
                entry.starter = first->id;
            if (entry.utility1.player_id == 0)
                if (PLAYER* backup = next_fit())
                {
                    entry.utility1.player_id = backup->id;
                    entry.utility1.starts = 1;
                }
        }
    }
}
} // namespace team_roster_moves_impl

// Works out the shape of a full roster, takes away the players already there, generates a
// temporary player for each place still open and then fills the empty staff and chart slots.
void TEAM::fill_with_ghost_players()
{
    using namespace team_roster_moves_impl;
    LEAGUE* league = resolve_league(league_id);
    build_active_roster_player_list();
    // A missing league or a limit of 0 still needs a definite size here, so 25 is used.
    const int32_t limit = league != nullptr && league->rules_active_roster_limit != 0
                              ? league->rules_active_roster_limit
                              : 25;
    TEAM_ROSTER_SHAPE shape = make_roster_shape(league, limit, uses_designated_hitter(), 0, 1);
    for (int32_t i = 0; i < player_list.count; ++i)
        count_against_ghost_shape(shape, static_cast<PLAYER*>(player_list.items[i]), league_id);

    int32_t kinds[TEAM_ROSTER_SIZE];
    int32_t open = 0;
    list_open_places(shape, kinds, open);
    for (int32_t i = 0; i < open && db != nullptr; ++i)
    {
        PLAYER* ghost = db->generate_player(static_cast<uint8_t>(kinds[i]), 2, league, nullptr, 0, 1);
        if (ghost == nullptr)
            continue;
        db->add_player(ghost);
        // A ghost that finds no room is dropped again at once, not left without a team.
        if (!sign_free_agent(ghost, nullptr, 0, false, false, false))
        {
            db->delete_player(ghost);
            continue;
        }
        // The list built at the start is extended by hand, so the new players are seen by the
        // staff and chart steps below without the list being built again.
        player_list.add(ghost);
    }

    PTRARRAY pitchers(32);
    PTRARRAY hitters(32);
    for (int32_t i = 0; i < player_list.count; ++i)
    {
        PLAYER* player = static_cast<PLAYER*>(player_list.items[i]);
        if (player->position != 1)
        {
            hitters.add(player);
            continue;
        }
        // Pitchers who are not temporary stay out of the candidates, so the empty staff slots go
        // to ghosts. Hitters are all taken, so a regular player can fill an empty chart slot too.
        if (!player->temporary_player)
            continue;
        // The raise is worked out from values and written to team_values, so filling the roster
        // again does not raise it twice. A role 11 pitcher with 500 gets 540, and a role 13
        // pitcher gets 525.
        player->team_values = player->values;
        const double raise = player->role == 11 ? 1.08 : player->role == 13 ? 1.05 : 1.0;
        player->team_values.pitching_value = static_cast<int16_t>(round_to_long(player->values.pitching_value * raise));
        player->team_values.pitching_value_talent =
            static_cast<int16_t>(round_to_long(player->values.pitching_value_talent * raise));
        pitchers.add(player);
    }
    pitchers.sort(get_player_value_comparator(parent_team_id != 0 ? &PLAYER_VALUES::pitching_value_talent
                                                                  : &PLAYER_VALUES::pitching_value,
                                              true),
                  0);
    fill_ghost_pitching_staff(this, pitchers, league_id);
    fill_ghost_depth_charts(this, hitters);
    // The lineup builder orders the charts' starters, so it runs once the charts hold them,
    // over this list: a ghost the stored active roster has no place for still plays.
    build_all_lineups(false);
}

// ---------------------------------------------------------------------------------------
// Option years

void TEAM::void_option_year(PLAYER* player, bool by_player)
{
    if (player == nullptr)
        return;
    PLAYER_CONTRACT& contract = player->contract;
    // The optional year is the last one, so voiding it shortens the contract by a year, say from 3
    // to 2. A contract without years stays at 0. Both option marks go, since the year they
    // described is gone.
    if (contract.years > 0)
        --contract.years;
    contract.last_year_team_option = 0;
    contract.last_year_player_option = 0;
    // When the player decides he is the subject of the sentence, so the opening is empty and the
    // line begins with his position word.
    const std::string line = by_player ? roster_move_line("", player, " voids his last optional contract year.")
                                       : roster_move_line("Voided the team option year of ", player, ".");
    add_transaction(line.c_str(), true, true);
    add_team_news(line.c_str(), false);
}

void TEAM::exercise_option_year(PLAYER* player, bool by_player)
{
    if (player == nullptr)
        return;
    // The number of years stays as it is. Without its marks the last year is an ordinary one that
    // can no longer be voided as an option.
    player->contract.last_year_team_option = 0;
    player->contract.last_year_player_option = 0;
    const std::string line =
        by_player ? roster_move_line("", player, " has executed his last optional contract year.")
                  : roster_move_line("Executed the last optional contract year of ", player, ".");
    add_transaction(line.c_str(), true, true);
    add_team_news(line.c_str(), false);
}

// ---------------------------------------------------------------------------------------
// Disabled list, 40-man and reserve rosters

bool TEAM::activate_from_disabled_list(PLAYER* player)
{
    // Being in the list's slots is what counts here, not the flag on the player. He is not put
    // back on the active roster by this method; that is a separate step.
    if (player == nullptr || !holds_id(disabled_list, player->id))
        return false;
    clear_id(disabled_list, player->id);
    player->is_on_dl = 0;
    player->injury_dl_left = 0;
    // The line is built before is_on_dl60 is cleared below, because that flag chooses between the
    // two wordings.
    const std::string line = roster_move_line(
        "Activated ", player,
        player->is_on_dl60 ? " from the 60-day disabled list." : " from the disabled list.");
    add_transaction(line.c_str(), true, true);
    player->is_on_dl60 = 0;
    player->was_on_dl = 1;
    player->just_signed = 1;
    return true;
}

bool TEAM::place_on_disabled_list(PLAYER* player, bool sixty_day)
{
    using namespace team_roster_moves_impl;
    if (player == nullptr || holds_id(disabled_list, player->id) || player->team_id != team_id)
        return false;
    // The 40-man limit comes from the top league's rules, while the length of a stay is read
    // further down from the team's own league.
    const LEAGUE* rules = top_league_of(this);
    const bool has_40_man = rules != nullptr && rules->rules_secondary_roster_limit != 0;
    // Read before the player is removed from his groups. A man already on the 40-man roster skips
    // the limit test. For others with a limit of 40, a count of 40 passes and 41 refuses.
    const bool on_40_man = holds_id(forty_man_roster, player->id);
    // A full 40-man roster (count equal to the limit) still takes a 15-day placement.
    if (!on_40_man && has_40_man && !sixty_day && count_40_man_roster() > rules->rules_secondary_roster_limit)
        return false;
    // Room first: the player leaves his groups only when the list has a stored slot.
    bool list_has_room = false;
    // Only the stored slots count as room, so a free slot beyond them does not let a placement
    // through.
    for (int32_t slot = 0; slot < TEAM_STORED_DISABLED_LIST_SLOTS && !list_has_room; ++slot)
        list_has_room = disabled_list[slot] == 0;
    // A shorter placement also needs a free 40-man slot if the player is not there yet, since he
    // is entered below. Refusing here leaves him in all his groups.
    if (!list_has_room || (!sixty_day && has_40_man && !on_40_man && first_free(forty_man_roster) < 0))
        return false;

    remove_player_from_rosters(player, false, true);
    // Removal comes first, then the 40-man place is given back or newly given. A 60-day placement
    // does not do this, so it adds no one to the 40-man roster.
    if (!sixty_day && has_40_man)
    {
        put_in_group(forty_man_roster, player->id);
        player->is_on_secondary = 1;
    }
    add_to_disabled_list(player->id);
    player->is_on_dl = 1;
    const LEAGUE* league = resolve_league(league_id);
    if (sixty_day)
    {
        player->injury_dl_left = 60;
        player->is_on_dl60 = 1;
    }
    else
    {
        player->injury_dl_left = league != nullptr ? league->rules_disabled_list_days : 15;
        player->is_on_dl60 = 0;
    }
    const std::string line = roster_move_line(
        "Placed ", player, sixty_day ? " on the 60-day disabled list." : " on the 15-day disabled list.");
    add_transaction(line.c_str(), true, true);
    player->designated_for_assignment = 0;
    return true;
}

bool TEAM::add_to_40_man_roster(PLAYER* player)
{
    if (player == nullptr || holds_id(forty_man_roster, player->id))
        return false;
    const LEAGUE* rules = top_league_of(this);
    // Stricter than the test for the disabled list: with a limit of 40 a count of 39 passes and 40
    // refuses.
    if (rules != nullptr && rules->rules_secondary_roster_limit != 0 &&
        count_40_man_roster() >= rules->rules_secondary_roster_limit)
        return false;
    // The slots can run out even where no limit applies, so room is checked separately from the
    // rule.
    const int32_t slot = first_free(forty_man_roster);
    if (slot < 0)
        return false;
    forty_man_roster[slot] = player->id;
    player->is_on_secondary = 1;
    add_transaction(roster_move_line("Placed ", player, " on the 40-man roster.").c_str(), false, true);
    return true;
}

bool TEAM::place_on_reserve_roster(PLAYER* player)
{
    if (player == nullptr)
        return false;
    // The line and the morale event come before the removal, and the organisation's contracts are
    // checked last, when he has left his groups. Membership is not tested; just a null player is
    // refused.
    add_transaction(roster_move_line("Placed ", player, " on the reserve roster.").c_str(), false, true);
    player->apply_morale_event(24);
    remove_player_from_rosters(player, false, true);
    check_organization_contracts();
    return true;
}

// ---------------------------------------------------------------------------------------
// Demotions and the lines of a move

namespace team_roster_moves_impl
{
// A player coming to a team: the first free roster slot (unless he holds one) and the
// first free active slot.
void put_on_team(TEAM* team, PLAYER* player)
{
    // No limit is tested here and a full group is passed over silently, so demote_player checks
    // the roster for room beforehand. The player must already be off his old team's groups.
    put_in_group(team->roster, player->id);
    put_in_group(team->active_roster, player->id);
    player->assign_to_team(team->team_id, team->parent_team_id, team->league_id);
    player->draft_eligible = 0;
    player->just_signed = 1;
    player->designated_for_assignment = 0;
    player->days_on_dfa_left = 0;
    player->is_on_dl = 0;
    player->hidden = 0;
    player->calculate_expectation();
    team->fix_uniform_number(player);
}

std::string from_team_text(const TEAM* team)
{
    // Starts with a space and has no full stop, so the callers can add either a full stop or more
    // text.
    return " from " + roster_move_level_word(team) + " " + roster_move_team_link(team);
}

std::string to_team_text(const TEAM* team)
{
    return " to " + roster_move_level_word(team) + " " + roster_move_team_link(team);
}
} // namespace team_roster_moves_impl

// Moves the player from the team he is on now to the target, whichever team of the organisation
// the method is called on. The levels are not compared, and a move to his own team is refused.
bool TEAM::demote_player(PLAYER* player, int32_t target_team_id)
{
    using namespace team_roster_moves_impl;
    if (player == nullptr)
        return false;
    TEAM* from = resolve_team(player->team_id);
    TEAM* to = resolve_team(target_team_id);
    if (from == nullptr || to == nullptr || from == to)
        return false;
    // Room first: a full target refuses before any line is written or group touched.
    if (!holds_id(to->roster, player->id) && first_free(to->roster) < 0)
        return false;
    // A designated player has no morale event here. This must be asked before put_on_team clears
    // the designation. Leaving a top team applies event 22, leaving an affiliate 24.
    if (!player->designated_for_assignment)
        player->apply_morale_event(from->parent_team_id == 0 ? 22 : 24);
    from->remove_player_from_rosters(player, true, false);
    put_on_team(to, player);
    const std::string lost = roster_move_line("Demoted ", player, (to_team_text(to) + ".").c_str());
    from->add_transaction(lost.c_str(), true, true);
    const std::string received = roster_move_line("Received ", player, (from_team_text(from) + ".").c_str());
    to->add_transaction(received.c_str(), true, true);
    return true;
}

// Writes the texts of a move and moves no one. It has to run before the player is removed or
// reassigned, because the wording depends on his present team and designation.
void TEAM::record_player_move(PLAYER* player, int32_t from_team_id, int32_t to_team_id)
{
    using namespace team_roster_moves_impl;
    TEAM* from = resolve_team(from_team_id);
    TEAM* to = resolve_team(to_team_id);
    if (player == nullptr || from == nullptr || to == nullptr)
        return;
    // The move's five lines are made of the same few pieces (the player's position word
    // and link, each team's level word and link): each piece is made once. An
    // affiliates' rebuild writes these lines for every player it moves.
    const std::string tagged_word = roster_move_position_word(player) + " ";
    const std::string player_part = tagged_word + roster_move_player_link(player);
    const std::string from_level = roster_move_level_word(from);
    const std::string to_level = roster_move_level_word(to);
    const std::string from_part = " from " + from_level + " " + roster_move_team_link(from);
    const std::string to_text = " to " + to_level + " " + roster_move_team_link(to) + ".";
    const auto line = [&player_part](const char* opening, const std::string& rest)
    {
        std::string text(opening);
        text.reserve(text.size() + player_part.size() + rest.size());
        text.append(player_part).append(rest);
        return text;
    };
    std::string from_line;
    // This wording stands unless the move is a promotion to a top team, which replaces it below.
    std::string to_line = line("Received ", from_part + ".");
    const char* organization_verb = "Sent ";
    // A lower level number is the higher level, so going from level 1 to level 2 is a demotion.
    if (from->level < to->level)
    {
        organization_verb = "Demoted ";
        const char* verb = "Demoted ";
        if (from->parent_team_id == 0)
        {
            const LEAGUE* league = resolve_league(from->league_id);
            // A player with 2 options used is optioned. With 3 used he is optioned just if one of
            // them was used this year, since further trips in the same year need no new option;
            // otherwise he is demoted.
            if (league != nullptr && league->rules_minor_league_options &&
                (player->options_used != 3 || player->option_used_this_year))
                verb = "Optioned ";
            // Designation is tested last so that it overrides both other verbs. The organisation's
            // own line keeps "Demoted".
            if (player->designated_for_assignment)
                verb = "Assigned ";
        }
        from_line = line(verb, to_text);
    }
    else if (from->level > to->level)
    {
        organization_verb = "Promoted ";
        from_line = line("Promoted ", to_text);
        if (to->parent_team_id == 0)
        {
            // The player may be standing on another team than the one named as the start of the
            // move. The recall line then names the team he is really on, and falls back to the
            // given one if that does not resolve.
            const TEAM* present = resolve_team(player->team_id);
            if (present == nullptr)
                present = from;
            to_line = line(player->was_on_secondary ? "Recalled " : "Purchased the contract of ",
                           (present == from ? from_part : from_team_text(present)) + ".");
        }
    }
    else
        from_line = line("Sent ", to_text);
    from->add_transaction(from_line.c_str(), true, true);
    to->add_transaction(to_line.c_str(), true, true);

    // The received and lost texts use the markup form of the links instead of the HTML form, and
    // each piece ends with a line break because the texts grow by appending.
    const std::string tagged = tagged_word + player->get_link_markup(true).c_str();
    const std::string received = "Received " + tagged + " from " + from_level + " " +
                                 from->get_link_markup(false, false).c_str() + ".\n";
    to->players_received_text.append(received.c_str());
    const std::string lost =
        "Lost " + tagged + " to " + to_level + " " + to->get_link_markup(false, false).c_str() + ".\n";
    from->players_lost_text.append(lost.c_str());
    // A move between a parent and its affiliate fails this test, as the parent's own field is 0.
    // Both of its teams have their lines already, so the extra line is for moves between two
    // affiliates of one parent.
    if (from->parent_team_id == to->parent_team_id)
        if (TEAM* organization = resolve_team(from->parent_team_id))
            organization->add_transaction(line(organization_verb, from_part + to_text).c_str(), false, false);
}

// ---------------------------------------------------------------------------------------
// Active roster

bool TEAM::add_to_active_roster(PLAYER* player)
{
    using namespace team_roster_moves_impl;
    if (player == nullptr)
        return false;
    const int32_t id = player->id;
    const LEAGUE* league = resolve_league(league_id);
    // A player already in an active slot skips the limit and room tests but still goes through all
    // the steps after them.
    if (!holds_id(active_roster, id))
    {
        // The limit is applied just to top teams, with the larger one while rosters are expanded.
        // A limit of 25 refuses when 25 are active; 0 means no limit.
        if (parent_team_id == 0 && league != nullptr)
        {
            const int32_t limit =
                league->rosters_expanded ? league->rules_expanded_roster_limit : league->rules_active_roster_limit;
            if (limit != 0 && count_active_roster() >= limit)
                return false;
        }
        // Room first: both places must be free before anything moves.
        const bool needs_roster_place = player->team_id != team_id && !holds_id(roster, id);
        // Both arrays are checked together, so a refusal cannot leave the player in one group and
        // missing from the other.
        if ((needs_roster_place && first_free(roster) < 0) || first_free(active_roster) < 0)
            return false;
        if (needs_roster_place)
            put_in_group(roster, id);
        put_in_group(active_roster, id);
    }
    // Stays null both for a player of this team and for one whose team does not resolve, such as a
    // man without a team. Those take the shorter path, which writes a single line.
    TEAM* other = player->team_id != team_id ? resolve_team(player->team_id) : nullptr;
    if (other != nullptr)
    {
        record_player_move(player, other->team_id, team_id);
        other->remove_player_from_rosters(player, true, true);
        player->assign_to_team(team_id, parent_team_id, league_id);
        // Needed when he already held an active slot here while his team was another: the block
        // above was skipped then, so this is where he gets his roster place. Otherwise it finds
        // the id and does nothing.
        put_in_group(roster, id);
    }
    else
    {
        if (player->team_id != team_id)
            player->assign_to_team(team_id, parent_team_id, league_id);
        add_transaction(roster_move_line("Placed ", player, " on the active roster.").c_str(), true, true);
    }
    fix_uniform_number(player);
    // Asked before the designation is cleared below; a designated player coming back gets no lift
    // from the call-up.
    if (parent_team_id == 0 && !player->designated_for_assignment)
        player->apply_morale_event(25);
    player->calculate_expectation();
    player->designated_for_assignment = 0;
    player->days_on_dfa_left = 0;
    player->injury_dl_left = 0;

    // Calling up a claimed player takes him off revocable waivers and the claim lapses.
    // Irrevocable waivers and waivers without a claim are left as they are.
    if (player->is_on_waivers && player->claimed_team_id > 0 && !player->irrevocable_waivers)
    {
        TEAM* claimer = resolve_team(player->claimed_team_id);
        if (claimer != nullptr && claimer->human_team)
        {
            // The message goes out while the claim is still stored, and it names the parent
            // organisation when an affiliate makes the move.
            TEAM* organization = parent_team_id != 0 ? resolve_team(parent_team_id) : this;
            team_news_hooks().send_waiver_claim_revoked_message(organization != nullptr ? organization : this,
                                                                claimer, player);
        }
        player->is_on_waivers = 0;
        player->days_on_waivers_left = 0;
        player->days_on_waivers = 0;
        player->claimed_team_id = 0;
        player->irrevocable_waivers = 0;
    }
    player->is_active = 1;

    PLAYER_CONTRACT& contract = player->contract;
    // A major league contract that pays something this year is kept, so the replacement below
    // reaches just players without such pay.
    if (contract.is_major && contract.get_salary(contract.current_year) > 0)
        return true;
    const bool in_season = league != nullptr && (league->league_state == 2 || league->league_state == 3);
    // The full date is compared. On opening day itself, as outside the season, the player is
    // activated with his contract unchanged.
    const bool opening_day = db != nullptr && db->world != nullptr && league != nullptr &&
                             db->world->date.get_day() == league->start_date.get_day() &&
                             db->world->date.get_month() == league->start_date.get_month() &&
                             db->world->date.get_year() == league->start_date.get_year();
    if (league != nullptr && league->feeder_league_id == 0 && league->rules_financials && in_season && !opening_day)
    {
        const LEAGUE* rules = top_league_of(this);
        // The old terms are wiped first so that no later salary or option survives. What remains
        // is one major league year at the minimum: with a minimum of 300000, salary0 is 300000 and
        // years is 1.
        contract.clear();
        contract.is_major = 1;
        contract.contract_team_id = team_id;
        contract.years = 1;
        contract.salary0 = static_cast<int32_t>(rules->rules_minimum_salary);
        contract.season_year = rules->season_year;
    }
    return true;
}
