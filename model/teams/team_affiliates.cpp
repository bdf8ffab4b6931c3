// The spread of an organisation's players over its affiliates: every affiliate's roster
// is rebuilt from scratch, highest level first, with a balanced shape chosen by judged
// value; the players move with their lines, and whoever is left over is placed where
// there is room or released.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "model/database/database.h"
#include "model/players/player.h"
#include "model/players/player_comparators.h"
#include "model/teams/team.h"
#include "model/teams/team_gm_lists.h"
#include "model/teams/team_roster_shape.h"
#include "model/teams/team_roster_slots.h"
#include "model/world/league.h"
#include "model/world/world.h"
#include "util/random_numbers.h"

using namespace team_rosters_impl;

namespace team_affiliates_impl
{
constexpr uint8_t LEAGUE_REGULAR_SEASON = 2;

PLAYER* player_at(const PTRARRAY& list, int32_t i)
{
    return static_cast<PLAYER*>(list.items[i]);
}

// Matches by pointer and takes out the first entry alone; a player who is not in the list leaves
// it as it was.
void remove_from(PTRARRAY& list, const PLAYER* player)
{
    for (int32_t i = 0; i < list.count; ++i)
        if (list.items[i] == player)
        {
            list.remove_at(i);
            return;
        }
}

// Applies one factor to all three judged values, so the overall, pitching and offensive orders
// shift together. The factor may be negative, as it can be for recent draftees. The result is
// written into the player's own team_values, so successive calls build on each other.
void grow_judged(PLAYER* player, double factor)
{
    PLAYER_VALUES& v = player->team_values;
    v.overall_value = raise_judged_value(v.overall_value, factor);
    v.offensive_value = raise_judged_value(v.offensive_value, factor);
    v.pitching_value = raise_judged_value(v.pitching_value, factor);
}

int32_t world_year()
{
    return db != nullptr && db->world != nullptr ? db->world->date.get_year() : 0;
}

// Zero means no limit, and a league that cannot be resolved gives zero too.
int32_t roster_limit_of(const TEAM* team)
{
    const LEAGUE* league = resolve_league(team->league_id);
    return league != nullptr ? league->rules_active_roster_limit : 0;
}

// Morale of a player moved between two teams of the organisation.
int32_t move_morale_event(const TEAM* from, const TEAM* to)
{
    // A player without a resolvable team is treated like one sent down from the affiliate's parent
    // club.
    if (from == nullptr || from->team_id == to->parent_team_id)
        return 24;
    // Levels compare by number: from level 4 to level 3 gives 23, while a move to the same or a
    // larger number gives 22.
    return to->level < from->level ? 23 : 22;
}

// Brings a player from his present team to the affiliate (lines, groups, morale, link).
void bring_to(TEAM* organization, TEAM* affiliate, PLAYER* player)
{
    // Looked up before anything changes, because the move record, the removal from the old rosters
    // and the morale event all need the team he is leaving. With no such team the first two are
    // skipped.
    TEAM* from = resolve_team(player->team_id);
    if (from != nullptr)
    {
        organization->record_player_move(player, from->team_id, affiliate->team_id);
        from->remove_player_from_rosters(player, true, false);
    }
    player->apply_morale_event(move_morale_event(from, affiliate));
    player->assign_to_team(affiliate->team_id, organization->team_id, affiliate->league_id);
    player->calculate_expectation();
}

// One affiliate's new roster, pass by pass. The candidates are kept with their sort
// keys, read once (judged values do not change while the roster is built); the players
// placed leave the pool and the organisation's list together at the end, as the first
// of their entries there, in one walk each.
class AFFILIATE_BUILD
{
  public:
    // Reads the judged values into the keys here, so every change to them for this affiliate has
    // to be made before the build is constructed.
    AFFILIATE_BUILD(TEAM* affiliate, const PTRARRAY& candidates, PTRARRAY& pool, PTRARRAY& players,
                    int32_t size)
        : affiliate(affiliate), pool(pool), players(players), size(size),
          league(resolve_league(affiliate->league_id))
    {
        shape = make_roster_shape(league, size, affiliate->uses_designated_hitter(), 1, 2);
        list.reserve(static_cast<size_t>(candidates.count));
        for (int32_t i = 0; i < candidates.count; ++i)
        {
            PLAYER* p = player_at(candidates, i);
            const PLAYER_VALUES& v = p->team_values;
            list.push_back({p,
                            {team_gm_lists::best_first_key(v.overall_value, p->id),
                             team_gm_lists::best_first_key(v.pitching_value, p->id),
                             team_gm_lists::best_first_key(v.offensive_value, p->id)}});
        }
    }

    int32_t placed() const { return count; }

    // Puts the player into the first empty roster slot and erases him from the candidates, which
    // moves the next candidate to his index. The passes rely on that: they advance their index
    // when they skip a player, not when they place one. With no empty slot nothing changes.
    void place(PLAYER* player)
    {
        const int32_t slot = first_free(affiliate->roster);
        if (slot < 0)
            return;
        affiliate->roster[slot] = player->id;
        ++count;
        for (auto at = list.begin(); at != list.end(); ++at)
            if (at->player == player)
            {
                list.erase(at);
                break;
            }
        gone.push_back(player);
    }

    // Position 1 is the pitcher; whether he can start is judged for the affiliate's own league.
    bool starter_capable(const PLAYER* player) const
    {
        return player->position == 1 && player->is_starter_capable(affiliate->league_id);
    }

    // Fills the roster in the order injured, starters, relievers, fielders by position, designated
    // hitters, extras and, for the lowest affiliate, anyone else up to the limit. Each pass sees
    // just those the earlier ones left, so changing the order changes who is chosen. The list is
    // sorted again wherever a pass ranks by another value.
    void run(bool last)
    {
        sort_by(BY_OVERALL);
        // Injured players of the affiliate: the fifth on, and the long-injured, stay.
        int32_t injured = 0;
        for (int32_t i = 0; i < static_cast<int32_t>(list.size());)
        {
            PLAYER* player = list[static_cast<size_t>(i)].player;
            if (!player->injury_is_injured || player->team_id != affiliate->team_id)
            {
                ++i;
                continue;
            }
            // The count rises for each injured player, long-injured or not. With 10, 90, 5, 20 and
            // 12 left, the second is placed for his length and the fifth for his place in the
            // count; the other three stay in the list and compete in the ordinary passes.
            if (injured++ < 4 && player->injury_left <= 60)
            {
                ++i;
                continue;
            }
            // Injured players placed here use up the shape's quotas, so later passes look for
            // fewer of their kind. A starter beyond the starters' quota counts as a reliever. The
            // range test also keeps the index inside at_position; a fielder over his quota adds to
            // the total alone.
            if (starter_capable(player) && starters < shape.starters)
                ++starters;
            else if (player->position == 1)
                ++relievers;
            else if (player->best_position_work >= 2 && player->best_position_work <= 9 &&
                     at_position[player->best_position_work] < shape.at_position[player->best_position_work])
                ++at_position[player->best_position_work];
            place(player);
        }
        // Starters are taken by overall value, since the list still has that order. The bound here
        // is the shape's number of starters, not the roster size.
        for (int32_t i = 0; i < static_cast<int32_t>(list.size()) && starters < shape.starters;)
        {
            PLAYER* player = list[static_cast<size_t>(i)].player;
            if (!starter_capable(player))
            {
                ++i;
                continue;
            }
            ++starters;
            place(player);
        }
        // Any pitcher left may become a reliever, including starters who missed the quota, now
        // ranked by pitching value.
        sort_by(BY_PITCHING);
        for (int32_t i = 0; i < static_cast<int32_t>(list.size()) && relievers < shape.relievers;)
        {
            PLAYER* player = list[static_cast<size_t>(i)].player;
            if (player->position != 1)
            {
                ++i;
                continue;
            }
            ++relievers;
            place(player);
        }
        sort_by(BY_OVERALL);
        // Stopping at count + 1 < size keeps the last place for the extras: with a size of 25 this
        // pass ends once 24 are placed.
        for (int32_t position = 2; position <= 9; ++position)
            for (int32_t i = 0; i < static_cast<int32_t>(list.size()) &&
                                at_position[position] < shape.at_position[position] && count + 1 < size;)
            {
                PLAYER* player = list[static_cast<size_t>(i)].player;
                // A player fits if this is his best position or he rates above 20 there. Positions
                // are filled from 2 up to 9, so a versatile player goes to the first one still
                // short that he fits.
                if (player->position == 1 ||
                    !(player->best_position_work == position ||
                      player->get_fielding_rating_at(static_cast<int16_t>(position), true) > 20))
                {
                    ++i;
                    continue;
                }
                ++at_position[position];
                place(player);
            }
        sort_by(BY_OFFENCE);
        int32_t hitters = 0;
        int32_t outfield_hitters = 0;
        for (int32_t i = 0;
             i < static_cast<int32_t>(list.size()) && hitters < shape.designated_hitters && count + 1 < size;)
        {
            PLAYER* player = list[static_cast<size_t>(i)].player;
            if (player->position == 1)
            {
                ++i;
                continue;
            }
            ++hitters;
            outfield_hitters += player->best_position_work >= 7 && player->best_position_work <= 9;
            place(player);
        }
        // A lone outfielder among the designated hitters already covers part of the outfield
        // reserve, so one extra place changes sides: 2 infielders and 2 outfielders become 3 and
        // 1.
        if (outfield_hitters == 1 && shape.extra_outfielders > 0)
        {
            --shape.extra_outfielders;
            ++shape.extra_infielders;
        }
        sort_by(BY_OVERALL);
        int32_t infielders = 0;
        int32_t outfielders = 0;
        // A size of zero lifts the total bound here, leaving the shape's two quotas to end the
        // pass.
        for (int32_t i = 0; i < static_cast<int32_t>(list.size()) && (count < size || size == 0);)
        {
            PLAYER* player = list[static_cast<size_t>(i)].player;
            const int32_t best = player->best_position_work;
            // Best positions 3 to 6 count as infield and 7 to 9 as outfield; a player whose best
            // position is 2 is not taken as an extra.
            if (player->position != 1 && best >= 3 && best <= 6 && infielders < shape.extra_infielders)
                ++infielders;
            else if (player->position != 1 && best >= 7 && best <= 9 && outfielders < shape.extra_outfielders)
                ++outfielders;
            else
            {
                ++i;
                continue;
            }
            place(player);
        }
        if (last)
        {
            const int32_t limit = league != nullptr ? league->rules_active_roster_limit : 0;
            // Takes the best overall values left, pitchers included. The free-slot test is needed
            // for the loop to end, because place leaves the list unchanged when the roster is
            // full.
            while (!list.empty() && count < limit && first_free(affiliate->roster) >= 0)
                place(list.front().player);
        }
        team_gm_lists::remove_first_entries(pool, gone);
        team_gm_lists::remove_first_entries(players, gone);
    }

  private:
    struct CANDIDATE
    {
        PLAYER* player;
        int64_t key[3]; // best_first_key of the overall, pitching and offensive value
    };
    // These index CANDIDATE::key, so their order has to match the order in which the constructor
    // fills the keys.
    enum : int32_t
    {
        BY_OVERALL,
        BY_PITCHING,
        BY_OFFENCE
    };

    // Best first, as sort_by_team_value orders the candidates: the keys hold the id, so
    // only entries of one player are equal and any sort gives the same order.
    void sort_by(int32_t order)
    {
        std::sort(list.begin(), list.end(),
                  [order](const CANDIDATE& a, const CANDIDATE& b) { return a.key[order] > b.key[order]; });
    }

    TEAM* affiliate;
    std::vector<CANDIDATE> list;
    std::vector<const void*> gone; // placed, in turn
    PTRARRAY& pool;
    PTRARRAY& players;
    int32_t size;
    const LEAGUE* league;
    TEAM_ROSTER_SHAPE shape;
    int32_t count = 0;
    int32_t starters = 0;
    int32_t relievers = 0;
    int32_t at_position[10] = {};
};

// Judges the lowest level's candidates by potential: talent values, with the draft
// and signing recency of each player.
void judge_by_potential(PTRARRAY& pool)
{
    for (int32_t i = 0; i < pool.count; ++i)
    {
        PLAYER* player = player_at(pool, i);
        PLAYER_VALUES& v = player->team_values;
        // Overwrites the judged values, which drops the raises given while the pool was gathered
        // and at the higher affiliates.
        v.overall_value = v.talent_value;
        player->judged_overall_before_adjustment = v.talent_value;
        v.offensive_value = v.offensive_value_talent;
        v.pitching_value = v.pitching_value_talent;
        const int32_t since_draft = world_year() - player->draft_year;
        // One year after the draft gives -0.4, four years -0.1, and the fifth year on nothing. A
        // player drafted two years ago with 90 hold days gets -0.3 + 0.25 = -0.05. One drafted
        // this year gets 0.2 whatever his hold days are.
        double factor = since_draft >= 1 && since_draft <= 4 ? -0.1 * (5 - since_draft) : 0.0;
        if (since_draft != 0 && player->signing_hold_days > 83)
            factor += 0.25;
        else if (since_draft != 0 && player->signing_hold_days >= 61)
            factor += 0.2;
        if (since_draft == 0)
            factor += 0.2;
        grow_judged(player, factor);
    }
}
} // namespace team_affiliates_impl

// Gathers a pool from the list, fills the affiliates one after another from what is left of it,
// then houses or releases the rest. Players placed or left over are taken out of the caller's
// list; those kept out of the pool stay in it. With redistribute_all set, affiliates do not first
// try to keep their own players.
void TEAM::assign_players_to_affiliates(PTRARRAY* players, bool redistribute_all)
{
    using namespace team_affiliates_impl;
    if (players == nullptr || !has_affiliates())
        return;
    const LEAGUE* league = resolve_league(league_id);
    const LEAGUE* rules = top_league_of(this);

    PTRARRAY pool(64);
    // The present level weighs a third as much during the regular season, so rosters follow it
    // less closely then.
    const double step = league != nullptr && league->league_state == LEAGUE_REGULAR_SEASON ? 0.05 : 0.15;
    // The club's own groups stay as they are while the pool is gathered.
    const GROUP_INDEX active(active_roster);
    const GROUP_INDEX disabled(disabled_list);
    for (int32_t i = 0; i < players->count; ++i)
    {
        PLAYER* player = player_at(*players, i);
        // Left out are players without a team, those on the club's own active or disabled list,
        // and designated players on waivers who are claimed or still have days to run.
        if (player == nullptr || player->team_id == 0 || active.contains(player->id) ||
            disabled.contains(player->id) ||
            (player->designated_for_assignment && player->is_on_waivers &&
             (player->claimed_team_id > 0 || player->days_on_waivers_left > 0)))
            continue;
        // Has to be set before any build, since the fielding, hitting and extra passes all read
        // it.
        player->best_position_work = player->get_best_position();
        player->judged_overall_before_adjustment = player->team_values.overall_value;
        const TEAM* present = resolve_team(player->team_id);
        double factor = step * (9 - (present != nullptr ? present->level : 9));
        // A draftee of this year loses 0.25, one of four years ago 0.05. At level 3 outside the
        // regular season the whole factor for this year's draftee is 0.15 * 6 - 0.25 = 0.65.
        const int32_t since_draft = world_year() - player->draft_year;
        if (since_draft <= 4)
            factor -= 0.05 * (5 - since_draft);
        grow_judged(player, factor);
        pool.add(player);
    }

    PTRARRAY sorted(TEAM_MAX_AFFILIATES);
    get_affiliates_sorted(&sorted);
    // With five affiliates this needs fewer than 100 players in the pool, along with the league's
    // permission.
    const bool ghost_mode =
        pool.count < 20 * sorted.count && league != nullptr && league->rules_allow_ghost_players;
    int32_t previous_size = 25;
    bool leftovers = true;
    for (int32_t a = 0; a < sorted.count; ++a)
    {
        TEAM* affiliate = static_cast<TEAM*>(sorted.items[a]);
        const bool last = a == sorted.count - 1;
        const LEAGUE* affiliate_league = resolve_league(affiliate->league_id);
        // Empties the lists but not the players' team_id, which still tells who belonged here when
        // candidates are picked and injured players are kept.
        for (int32_t k = 0; k < TEAM_ROSTER_SIZE; ++k)
            affiliate->roster[k] = affiliate->active_roster[k] = affiliate->forty_man_roster[k] =
                affiliate->disabled_list[k] = 0;
        const int32_t limit = affiliate_league != nullptr ? affiliate_league->rules_active_roster_limit : 0;
        if (last && limit == 0)
        {
            // No limit: the lowest level takes everyone left, as far as its slots go;
            // anyone beyond them goes through the leftover step below.
            for (int32_t slot = 0; slot < TEAM_ROSTER_SIZE && pool.count > 0; ++slot)
            {
                PLAYER* player = player_at(pool, 0);
                affiliate->roster[slot] = player->id;
                pool.remove_at(0);
                remove_from(*players, player);
            }
            leftovers = pool.count > 0;
        }
        else
        {
            // The 0.2 for his own affiliate stays with a player who is not placed there, so he
            // carries it down to the next ones.
            if (last)
                judge_by_potential(pool);
            else
                for (int32_t i = 0; i < pool.count; ++i)
                    if (PLAYER* player = player_at(pool, i); player->team_id == affiliate->team_id)
                        grow_judged(player, 0.2);
            int32_t size = limit;
            // Without a limit the size follows the affiliate before it. If the expanded limit is
            // 28 and the active limit 26, an affiliate after one of size 28 gets 26, and after any
            // other size 25.
            if (size == 0)
                size = league != nullptr && league->rules_expanded_roster_limit == previous_size
                           ? league->rules_active_roster_limit
                           : 25;
            previous_size = size;

            PTRARRAY candidates(64);
            auto eligible = [&](PLAYER* player)
            { return !ghost_mode || player->is_above_league_level(affiliate_league); };
            // First tries to manage with the affiliate's own players and those of the parent club.
            // In ghost mode the parent club's players must also be above the affiliate's league
            // level, while its own need not be.
            if (!redistribute_all)
            {
                int32_t pitchers = 0;
                for (int32_t i = 0; i < pool.count; ++i)
                {
                    PLAYER* player = player_at(pool, i);
                    const bool own = player->team_id == affiliate->team_id || player->team_id == team_id;
                    const bool ghost_ok = !ghost_mode || (player->team_id == team_id && eligible(player)) ||
                                          player->team_id == affiliate->team_id;
                    if (own && ghost_ok)
                    {
                        candidates.add(player);
                        pitchers += player->position == 1;
                    }
                }
                const int32_t others = candidates.count - pitchers;
                // For a size of 25 this asks for at least 8 pitchers, 9 others and 23 in all;
                // short of any of these, the whole eligible pool competes instead.
                if (pitchers < size / 2 - 4 || others < size / 2 - 3 || candidates.count < size - 2)
                    candidates.clear();
            }
            if (candidates.count == 0)
                for (int32_t i = 0; i < pool.count; ++i)
                    if (eligible(player_at(pool, i)))
                        candidates.add(pool.items[i]);
            AFFILIATE_BUILD build(affiliate, candidates, pool, *players, size);
            build.run(last);
        }
        // The roster holds ids alone until here; players coming from another team are now really
        // moved, and those who stay just lose their designation.
        for (int32_t id : affiliate->roster)
            if (PLAYER* player = id > 0 && db != nullptr ? db->get_player(id) : nullptr)
            {
                if (player->team_id != affiliate->team_id)
                    bring_to(this, affiliate, player);
                player->designated_for_assignment = 0;
            }
    }
    // Every affiliate's roster is new: its numbers are settled once it is whole.
    const auto settle_numbers = [&sorted]
    {
        for (int32_t a = 0; a < sorted.count; ++a)
            static_cast<TEAM*>(sorted.items[a])->fix_uniform_numbers();
    };
    // The early end applies when a lowest level without a limit took the entire pool.
    if (!leftovers)
    {
        settle_numbers();
        return;
    }

    for (int32_t i = 0; i < pool.count; ++i)
    {
        PLAYER* player = player_at(pool, i);
        remove_from(*players, player);
        const bool drafted_this_season = rules != nullptr && player->draft_year == rules->season_year;
        TEAM* room = nullptr;
        // Players with more than 60 hold days or drafted this season get a second chance, from the
        // second-lowest affiliate upwards: with four affiliates, indexes 2, 1, 0. The lowest is
        // not tried, so with a single affiliate nobody is housed here.
        if (player->signing_hold_days > 60 || drafted_this_season)
            for (int32_t a = sorted.count - 2; a >= 0 && room == nullptr; --a)
            {
                TEAM* affiliate = static_cast<TEAM*>(sorted.items[a]);
                const int32_t limit = roster_limit_of(affiliate);
                // Having no limit is not enough; an empty slot is needed too, as the player is
                // written straight into it below.
                if ((limit == 0 || affiliate->count_roster() < limit) && first_free(affiliate->roster) >= 0)
                    room = affiliate;
            }
        if (room == nullptr)
        {
            release_player(player, true);
            continue;
        }
        bring_to(this, room, player);
        player->designated_for_assignment = 0;
        room->roster[first_free(room->roster)] = player->id;
        const int32_t active = first_free(room->active_roster);
        // The active list has its own slots and may be full when the roster is not, in which case
        // he is on the roster alone.
        if (active >= 0)
            room->active_roster[active] = player->id;
        player->draft_eligible = 0;
        player->just_signed = 1;
        player->days_on_dfa_left = 0;
        player->is_on_dl = 0;
        player->hidden = 0;
        room->fix_uniform_number(player);
    }
    settle_numbers();
}
