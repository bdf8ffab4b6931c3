// The computer's pitching staff: roles from the active pitchers, the rotation with its
// fallbacks for short staffs, the closer, one spot starter and the bullpen; and the
// promotion of a player to a higher team of his organisation.
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/players/pitching_stats.h"
#include "model/players/player.h"
#include "model/teams/team.h"
#include "model/teams/team_moves_text.h"
#include "model/teams/team_roster_slots.h"
#include "model/world/league.h"
#include "util/random_numbers.h"

namespace team_pitching_staff_impl
{
using namespace team_rosters_impl;

enum STAFF_ORDER
{
    ORDER_OVERALL,
    ORDER_PITCHING,
    ORDER_TALENT,
    ORDER_PITCHING_TALENT,
};

int32_t judged_value(const PLAYER* player, STAFF_ORDER order)
{
    const PLAYER_VALUES& v = player->team_values;
    switch (order)
    {
    case ORDER_PITCHING:
        return v.pitching_value;
    case ORDER_TALENT:
        return v.talent_value;
    case ORDER_PITCHING_TALENT:
        return v.pitching_value_talent;
    default:
        return v.overall_value;
    }
}

// Descending; equal values put the higher id first, so the order never depends on the
// list's history.
void sort_pitchers(std::vector<PLAYER*>& pitchers, STAFF_ORDER order)
{
    std::sort(pitchers.begin(), pitchers.end(), [order](const PLAYER* a, const PLAYER* b) {
        const int32_t va = judged_value(a, order);
        const int32_t vb = judged_value(b, order);
        return va != vb ? va > vb : a->id > b->id;
    });
}

int16_t scaled(int16_t value, double factor)
{
    return static_cast<int16_t>(round_to_long(value * factor));
}

// The judged values the staff is built from: the true values, shifted towards last
// season's real usage in a historical league that asks for it, or nudged by the
// pitcher's present role.
void judge_pitcher(PLAYER* pitcher, const LEAGUE* league)
{
    pitcher->team_values = pitcher->values;
    PLAYER_VALUES& v = pitcher->team_values;
    if (league != nullptr && league->historical_league && league->rules_roles_from_real_stats)
    {
        // The season's real usage, not what the replay has played of it so far.
        pitcher->total_real_pitching_stats_this_season(league->league_id, 0, 0, 1, -1);
        const PITCHING_STATS& stats = pitcher->pitching_stats;
        if (stats.ip + stats.ipf <= 0)
            return;
        if (pitcher->is_starter_capable(league->league_id))
        {
            const double factor = 0.02 * stats.gs + 0.6;
            v.overall_value = scaled(v.overall_value, factor);
            v.talent_value = scaled(v.talent_value, factor);
        }
        else
        {
            const double factor = 0.006 * (2 * stats.s + stats.gf) + 1;
            v.pitching_value = scaled(v.pitching_value, factor);
            v.pitching_value_talent = scaled(v.pitching_value_talent, factor);
        }
        return;
    }
    double factor = 1.0;
    if (pitcher->role == 11)
        factor = 1.01;
    else if (pitcher->role == 13 && pitcher->pitching_ratings_misc.endurance <= 99)
        factor = 1.05;
    if (factor != 1.0)
    {
        v.pitching_value = scaled(v.pitching_value, factor);
        v.pitching_value_talent = scaled(v.pitching_value_talent, factor);
    }
}

// Affiliates in a league that accepts incomplete minor league rosters leave rotation
// gaps open rather than pressing relievers into starting.
bool keeps_rotation_gaps(const TEAM* team)
{
    if (team->parent_team_id <= 0)
        return false;
    const LEAGUE* rules = top_league_of(team);
    return rules != nullptr && rules->rules_allow_ghost_players;
}

// The first pitcher the predicate accepts, or null.
template <typename ACCEPT>
PLAYER* first_pitcher(const std::vector<PLAYER*>& pitchers, ACCEPT accept)
{
    for (PLAYER* pitcher : pitchers)
        if (accept(pitcher))
            return pitcher;
    return nullptr;
}
} // namespace team_pitching_staff_impl

void TEAM::build_pitching_staff(bool rebuild_list, bool force)
{
    using namespace team_pitching_staff_impl;
    if (rebuild_list)
        build_active_roster_player_list();
    clear_pitching_staff();

    const LEAGUE* league = resolve_league(league_id);
    std::vector<PLAYER*> pitchers;
    for (int32_t i = 0; i < player_list.count; ++i)
    {
        PLAYER* player = static_cast<PLAYER*>(player_list.items[i]);
        if (player == nullptr || player->position != 1)
            continue;
        judge_pitcher(player, league);
        pitchers.push_back(player);
    }
    if (pitchers.empty())
        return;

    TEAM_PITCHING_STAFF& staff = pitching_staff;
    if (!human_team && league != nullptr)
        staff.rotation_size = static_cast<uint8_t>(std::clamp<int32_t>(league->strategy_rotation_size, 0, 255));
    if (staff.rotation_size == 0 || staff.rotation_size > 6)
        staff.rotation_size = 5;
    if (staff.next_starter == 0)
        staff.next_starter = 1;
    const int32_t rotation_size = staff.rotation_size;
    const int32_t own_league = league_id;

    // Minor league clubs and amateur leagues staff by promise, the rest by present value.
    const bool by_talent = parent_team_id > 0 || (league != nullptr && league->feeder_league_id != 0);
    const STAFF_ORDER order_p = by_talent ? ORDER_PITCHING_TALENT : ORDER_PITCHING;
    const STAFF_ORDER order_s = by_talent ? ORDER_TALENT : ORDER_OVERALL;
    sort_pitchers(pitchers, order_p);

    bool counts_as_human = human_team != 0;
    if (!counts_as_human && parent_team_id > 0)
        if (const TEAM* parent = resolve_team(parent_team_id))
            counts_as_human = parent->human_team != 0;
    if (!allstar_team && (!counts_as_human || force))
    {
        staff.rotation_mode = rotation_size < 5 ? 1 : 0;
        sort_pitchers(pitchers, order_s);
        int32_t starters = 0;
        for (PLAYER* pitcher : pitchers)
        {
            pitcher->role = 0;
            if (starters < rotation_size && pitcher->is_starter_capable(own_league))
            {
                pitcher->role = 11;
                ++starters;
            }
        }
        sort_pitchers(pitchers, order_p);
        bool closer_named = false;
        for (PLAYER* pitcher : pitchers)
            if (pitcher->role == 0)
            {
                pitcher->role = closer_named ? 12 : 13;
                closer_named = true;
            }
    }

    // Rotation, closers and bullpen hold a pitcher once; the spot starter may double up.
    std::set<int32_t> placed;
    auto free_pitcher = [&placed](const PLAYER* p) { return placed.count(p->id) == 0; };
    sort_pitchers(pitchers, order_s);
    int32_t filled = 0;
    for (int32_t slot = 0; slot < rotation_size; ++slot)
    {
        PLAYER* starter = first_pitcher(
            pitchers, [&](const PLAYER* p) { return free_pitcher(p) && p->is_starter_capable(own_league); });
        if (starter == nullptr)
            break;
        staff.rotation[slot] = starter->id;
        placed.insert(starter->id);
        ++filled;
    }
    if (filled < rotation_size && !keeps_rotation_gaps(this))
        for (int32_t pass = 0; pass <= 99 && filled < rotation_size; ++pass)
        {
            if (pass == 1)
                continue;
            const int32_t threshold = pass == 0 ? 80 : 90 - 10 * pass;
            sort_pitchers(pitchers, order_s);
            PLAYER* starter = first_pitcher(pitchers, [&](const PLAYER* p) {
                return free_pitcher(p) && !(p->role == 13 && pass <= 10) &&
                       p->pitching_ratings_misc.endurance > threshold;
            });
            if (starter == nullptr)
                continue;
            staff.rotation[filled++] = starter->id;
            placed.insert(starter->id);
        }

    sort_pitchers(pitchers, order_p);
    if (PLAYER* closer = first_pitcher(pitchers, free_pitcher))
    {
        staff.closers[0] = closer->id;
        placed.insert(closer->id);
    }

    for (PLAYER* pitcher : pitchers)
        pitcher->team_values.pitching_value = pitcher->values.pitching_value;
    sort_pitchers(pitchers, order_p);
    if (rotation_size >= 2)
        if (PLAYER* spot = first_pitcher(
                pitchers, [&](const PLAYER* p) { return free_pitcher(p) && p->pitching_ratings_misc.endurance > 119; }))
        {
            staff.spot_starters[0] = spot->id;
            staff.spot_start_pct[0] = 20;
        }

    int32_t* bullpen[] = {&staff.setup[0],         &staff.setup[1],         &staff.middle_relief[0],
                          &staff.middle_relief[1], &staff.middle_relief[2], &staff.middle_relief[3],
                          &staff.mop_up[0],        &staff.mop_up[1]};
    for (int32_t* slot : bullpen)
    {
        PLAYER* reliever = first_pitcher(pitchers, free_pitcher);
        if (reliever == nullptr)
            break;
        *slot = reliever->id;
        placed.insert(reliever->id);
    }
}

bool TEAM::promote_player(PLAYER* player, int32_t target_team_id)
{
    using namespace team_rosters_impl;
    if (player == nullptr)
        return false;
    if (target_team_id == team_id)
        return add_to_active_roster(player);
    TEAM* from = resolve_team(player->team_id);
    TEAM* to = resolve_team(target_team_id);
    if (from == nullptr || to == nullptr || from == to)
        return false;

    // Decide where he lands before anything changes: the target when its roster has a
    // free place, else back on his own team. With no room anywhere the promotion is
    // refused and nothing has moved.
    TEAM* lands = nullptr;
    if (first_free(to->roster) >= 0)
        lands = to;
    else if (holds_id(from->roster, player->id) || first_free(from->roster) >= 0)
        lands = from;
    if (lands == nullptr)
        return false;

    from->remove_player_from_rosters(player, true, true);
    team_roster_moves_impl::put_on_team(lands, player);

    if (lands == from)
    {
        // The target had no room: he stays with his team, now on its active roster.
        from->add_transaction(roster_move_line("Placed ", player, " on the active roster.").c_str(), true, true);
        return true;
    }
    const std::string lost = roster_move_line(
        "Promoted ", player,
        (" to " + roster_move_level_word(to) + " " + roster_move_team_link(to) + ".").c_str());
    from->add_transaction(lost.c_str(), true, true);
    const std::string received = roster_move_line(
        "Received ", player,
        (" from " + roster_move_level_word(from) + " " + roster_move_team_link(from) + ".").c_str());
    to->add_transaction(received.c_str(), true, true);

    if (from->level != to->level)
        player->apply_morale_event(23);
    return true;
}
