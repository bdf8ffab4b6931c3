// Would one more player earn a place on the team's active roster (or its 40-man
// roster)? The computer replays its roster build over the team's players and the
// candidate; the waiver step uses the answer to pull its own waived players back.
#include <algorithm>
#include <vector>

#include "model/database/database.h"
#include "model/players/player.h"
#include "model/players/player_contract.h"
#include "model/teams/team.h"
#include "model/teams/team_keep_shares.h"
#include "model/teams/team_news_hooks.h"
#include "model/teams/team_roster_selection.h"
#include "model/teams/team_roster_slots.h"
#include "model/world/league.h"
#include "util/random_numbers.h"

namespace team_waiver_claims_impl
{
using namespace team_rosters_impl;
using namespace team_keep_shares;

void append_slots(const int32_t* slots, std::vector<PLAYER*>* list)
{
    for (int32_t i = 0; i < TEAM_ROSTER_SIZE; ++i)
        if (slots[i] > 0)
            if (PLAYER* player = db->get_player(slots[i]))
                list->push_back(player);
}

// The organisation's players: the team's roster, then each affiliate's.
std::vector<PLAYER*> organization_players(const TEAM* team)
{
    std::vector<PLAYER*> list;
    append_slots(team->roster, &list);
    for (int32_t affiliate_id : team->affiliates)
        if (const TEAM* affiliate = resolve_team(affiliate_id))
            append_slots(affiliate->roster, &list);
    return list;
}

std::vector<PLAYER*> from_ptrarray(const PTRARRAY& array)
{
    std::vector<PLAYER*> list;
    for (int32_t i = 0; i < array.count; ++i)
        if (PLAYER* player = static_cast<PLAYER*>(array.items[i]))
            list.push_back(player);
    return list;
}

// Incumbents' share by league state: (low, high), high for a player out of options.
double incumbent_share(uint8_t league_state, bool out_of_options)
{
    if (league_state == 2)
        return out_of_options ? 0.07 : 0.05;
    if (league_state == 1)
        return out_of_options ? 0.08 : 0.06;
    return out_of_options ? 0.09 : 0.07;
}

// A waived candidate starts behind; any other outsider a little ahead in the off-season.
double candidate_share(uint8_t league_state, bool on_waivers)
{
    if (league_state == 2)
        return on_waivers ? -0.10 : 0.0;
    if (league_state == 1)
        return on_waivers ? -0.09 : 0.01;
    return on_waivers ? -0.08 : 0.02;
}

void store_working_fields(PLAYER* player)
{
    player->best_position_work = player->get_best_position();
    player->judged_overall_before_adjustment = player->team_values.overall_value;
}

// The 40-man extension of the simulated roster: young players still protected from
// the rule 5 draft need no place, the others fill the rotation, the bullpen, the
// infield and outfield, a bat, then pitchers and a few hitters by talent.
void extend_to_forty(std::vector<PLAYER*>& chosen, const std::vector<PLAYER*>& pool, int32_t limit,
                     int32_t league_id)
{
    auto in_list = [&chosen](const PLAYER* p) { return std::find(chosen.begin(), chosen.end(), p) != chosen.end(); };
    auto open = [&](const PLAYER* p) { return !in_list(p) && p->pro_service_years >= p->years_protected_from_rule_5; };
    auto full = [&] { return static_cast<int32_t>(chosen.size()) >= limit; };
    auto by = [&](auto value) {
        std::vector<PLAYER*> list = pool;
        sort_players_by(list, value);
        list.erase(std::unique(list.begin(), list.end()), list.end());
        return list;
    };
    auto value_a = [](const PLAYER* p) { return static_cast<int32_t>(p->team_values.overall_value); };
    auto value_b = [](const PLAYER* p) { return static_cast<int32_t>(p->team_values.pitching_value); };
    auto value_o = [](const PLAYER* p) { return static_cast<int32_t>(p->team_values.offensive_value); };
    auto value_t = [](const PLAYER* p) { return static_cast<int32_t>(p->team_values.talent_value); };
    auto take_first = [&](const std::vector<PLAYER*>& list, auto accept) {
        if (full())
            return;
        for (PLAYER* p : list)
            if (open(p) && accept(p))
            {
                chosen.push_back(p);
                return;
            }
    };
    take_first(by(value_a), [league_id](const PLAYER* p) { return p->position == 1 && p->is_starter_capable(league_id); });
    take_first(by(value_b), [](const PLAYER* p) { return p->position == 1; });
    take_first(by(value_a), [](const PLAYER* p) { return p->position != 1 && p->best_position_work >= 3 && p->best_position_work <= 6; });
    take_first(by(value_a), [](const PLAYER* p) { return p->position != 1 && p->best_position_work >= 7 && p->best_position_work <= 9; });
    take_first(by(value_o), [](const PLAYER* p) { return p->position != 1; });
    const std::vector<PLAYER*> by_talent = by(value_t);
    auto unprotected = [](const PLAYER* p) { return !p->is_on_secondary && !p->is_on_dl60; };
    int32_t hitters = 0;
    for (PLAYER* p : by_talent)
    {
        if (full())
            return;
        if (!open(p) || !unprotected(p))
            continue;
        if (p->position == 1)
            chosen.push_back(p);
        else if (hitters < 7)
        {
            chosen.push_back(p);
            ++hitters;
        }
    }
    for (PLAYER* p : by_talent)
    {
        if (full())
            return;
        if (open(p) && unprotected(p))
            chosen.push_back(p);
    }
}
} // namespace team_waiver_claims_impl

bool TEAM::would_make_roster(PLAYER* candidate, bool rebuild_list, bool forty_man_mode, bool include_claims)
{
    using namespace team_waiver_claims_impl;
    if (candidate == nullptr || db == nullptr)
        return false;
    const LEAGUE* league = resolve_league(league_id);
    const LEAGUE* rules = top_league_of(this);

    // A local list: player_list is the pages' list and the rule 5 draft's hand-over.
    std::vector<PLAYER*> players;
    if (!rebuild_list)
        players = from_ptrarray(player_list);
    else if (parent_team_id == 0 && rules != nullptr && rules->rules_secondary_roster_limit != 0 && !forty_man_mode)
        append_slots(forty_man_roster, &players);
    else
        players = organization_players(this);

    const int32_t coach = human_team ? manager : general_manager;
    const uint8_t state = league != nullptr ? league->league_state : 0;
    calculate_player_value(coach, candidate, false);
    for (PLAYER* player : players)
        calculate_player_value(coach, player, false);

    store_working_fields(candidate);
    double t = candidate_share(state, candidate->is_on_waivers != 0) + focus_share(team_focus, candidate);
    if (!candidate->is_on_waivers && !candidate->must_be_active)
        t += candidate->get_keep_weight(rules);
    apply_keep_factor(candidate, t);
    std::vector<PLAYER*> pool{candidate};

    const GROUP_INDEX active(active_roster);
    const GROUP_INDEX forty_man(forty_man_roster);
    for (PLAYER* player : players)
    {
        player->was_on_active = active.contains(player->id) ? 1 : 0;
        player->was_on_secondary = forty_man.contains(player->id) ? 1 : 0;
        store_working_fields(player);
        double share = 0.0;
        if (player->just_signed || (forty_man_mode ? player->was_on_secondary : player->was_on_active))
            share = incumbent_share(state, is_out_of_options(player, rules));
        share += player->get_keep_weight(rules) + focus_share(team_focus, player);
        apply_keep_factor(player, share);
        if (std::max<int32_t>(player->injury_dl_left, player->injury_left) <= 29)
            pool.push_back(player);
    }
    if (include_claims && league != nullptr)
        for (PLAYER* claimed : from_ptrarray(league->waiver_wire))
            if (claimed->claimed_team_id == team_id)
                pool.push_back(claimed);

    ROSTER_SELECTION_RULES selection;
    selection.size = planned_roster_size(rules);
    selection.shape = make_roster_shape(league, selection.size, uses_designated_hitter(), 0, 1);
    selection.league_id = league_id;
    selection.team_id = team_id;
    selection.rules = rules;
    selection.foreigner_rule_in_fill = false;
    selection.is_keeper = [](const PLAYER* p) { return p->must_be_active || (p->injury_is_injured && p->was_on_active); };
    std::vector<PLAYER*> chosen = select_simulated_roster(pool, selection);
    if (forty_man_mode && rules != nullptr)
        extend_to_forty(chosen, pool, rules->rules_secondary_roster_limit, league_id);
    return std::find(chosen.begin(), chosen.end(), candidate) != chosen.end();
}

bool TEAM::withdraw_waived_players()
{
    using namespace team_waiver_claims_impl;
    if (parent_team_id != 0 || !is_computer_controlled(3))
        return false;
    const LEAGUE* league = resolve_league(league_id);
    if (league == nullptr)
        return false;
    bool withdrawn = false;
    for (PLAYER* player : from_ptrarray(league->waiver_wire))
    {
        if (player->organization_id != team_id || player->claimed_team_id == 0 || player->irrevocable_waivers)
            continue;
        const bool wanted = player->values.talent_value > round_to_long(1.1 * position_level(league, player)) ||
                            would_make_roster(player, true, false, false);
        if (!wanted || player->refuses_demotion(team_id))
            continue;
        TEAM* claimer = resolve_team(player->claimed_team_id);
        if (claimer != nullptr && claimer->human_team)
            team_news_hooks().send_waiver_claim_revoked_message(this, claimer, player);
        player->is_on_waivers = 0;
        player->days_on_waivers_left = 0;
        player->days_on_waivers = 0;
        player->irrevocable_waivers = 0;
        player->claimed_team_id = 0;
        withdrawn = true;
    }
    return withdrawn;
}

bool TEAM::claim_players_off_waivers()
{
    using namespace team_waiver_claims_impl;
    if (parent_team_id != 0 || !is_computer_controlled(3) || db == nullptr)
        return false;
    LEAGUE* league = resolve_league(league_id);
    if (league == nullptr || league->rules_waiver_period_length == 0)
        return false;
    bool claimed = false;
    // The claim changes the wire's entries, never its order; walk a copy all the same.
    for (PLAYER* player : from_ptrarray(league->waiver_wire))
    {
        if (!player->is_on_waivers || !league->is_player_allowed(player->id, team_id, true))
            continue;
        if (player->organization_id == team_id || player->claimed_team_id == team_id)
            continue;
        const PLAYER_CONTRACT& contract = player->contract;
        const int32_t salary = contract.get_salary(contract.current_year);
        const bool paid_major = contract.is_major && salary > 0;
        if (!would_make_roster(player, true, false, true))
        {
            // A player who would not play now is still worth a claim as a young talent
            // who is happy to come and, when paid a major league salary, worth a 40-man
            // place.
            const bool wanted = player->values.talent_value > round_to_long(1.5 * position_level(league, player)) &&
                                !player->refuses_demotion(team_id) && player->age <= 26 &&
                                (!paid_major || would_make_roster(player, false, true, true));
            if (!wanted)
                continue;
        }
        if (db->is_player_in_active_trade(player->id, team_id))
            continue;
        if (league->rules_financials && paid_major)
        {
            const int32_t market = calculate_market_contract(player->id, league_id, false).get_salary(0);
            if (salary > 3 * static_cast<int64_t>(market) || static_cast<int64_t>(salary) - market > 2000000)
                continue;
        }
        if (can_afford_player_contract(contract) && claim_player_off_waivers(player))
            claimed = true;
    }
    return claimed;
}
