// New pitchers and injury replacements: the change itself with its bookkeeping (save
// opportunity, the batting order, the double switch), the reliever the situation calls
// for, the left/right matchup reliever, and who replaces a player hurt during a play.
#include <algorithm>
#include <vector>

#include "model/world/scheduled_game.h"
#include "sim/engine/game.h"
#include "sim/engine/game_helpers.h"
#include "sim/engine/game_manager_helpers.h"
#include "sim/engine/play_chance.h"
#include "util/random_numbers.h"

namespace game_pitching_changes_impl
{
using game_helpers::find_player;
using game_helpers::is_available;
using game_helpers::is_pitcher;

// Threw no pitch today nor on each of the days before it (days counts today).
bool has_not_pitched_for(const PLAYER* player, int32_t days)
{
    // Slot 5 is today and lower slots are earlier days: four days read slots 5 to 2. More than six
    // days would read before the start of the array.
    for (int32_t k = 0; k < days; ++k)
        if (player->fatigue_pitches[5 - k] != 0)
            return false;
    return true;
}

bool is_fully_rested(const PLAYER* player)
{
    return player != nullptr && is_available(player, true) && has_not_pitched_for(player, 4);
}

void add_available(std::vector<PLAYER*>& list, const int32_t* ids, int32_t count)
{
    // Adds to what the list already holds, in the order of the ids, and does not look for
    // duplicates. Ids that match no player are passed over.
    for (int32_t i = 0; i < count; ++i)
        if (PLAYER* player = find_player(ids[i]); player != nullptr && is_available(player, true))
            list.push_back(player);
}

// The entry the leaving pitcher batted in: his own, else the one at position 1.
int32_t find_old_pitcher_entry(const TEAM* team, const PLAYER* old_pitcher)
{
    for (int32_t i = 0; i < GAME_LINEUP_SPOTS; ++i)
        if (old_pitcher != nullptr && team->game_lineup[i].player_id == old_pitcher->id)
            return i;
    for (int32_t i = 0; i < GAME_LINEUP_SPOTS; ++i)
        if (team->game_lineup[i].position == POSITION_PITCHER)
            return i;
    return -1;
}
} // namespace game_pitching_changes_impl

void GAME::change_pitcher(int32_t side, PLAYER* pitcher, bool allow_double_switch)
{
    using namespace game_pitching_changes_impl;
    TEAM* team = teams[side];
    // The injury methods pass on whatever choose_reliever returns, so a null pitcher must end here
    // before anything is changed.
    if (pitcher == nullptr || team == nullptr)
        return;
    // Read before the new man is written to this slot; his batting entry may have to be found
    // through it below.
    PLAYER* old_pitcher = team->game_position_player[POSITION_PITCHER];

    for (int32_t& id : warming_pitchers[side])
        if (id == pitcher->id)
            id = 0;
    if (get_reliever_role_needed(side) == RELIEVER_CLOSER)
        pitcher->game.game_closer_situation = 1;

    pitcher->add_game_position(POSITION_PITCHER);
    pitchers_used[side].add(pitcher);
    // The new pitcher has just been added, so the man before him is at count - 2, which needs at
    // least two entries.
    if (pitchers_used[side].count >= 2)
    {
        const PLAYER* before =
            static_cast<const PLAYER*>(pitchers_used[side].items[pitchers_used[side].count - 2]);
        if (before != nullptr && before->game.game_injured)
            pitcher->game.game_took_over_from_injured = 1;
    }

    pitcher->game.used_in_current_game = 1;
    pitcher->game.in_starting_lineup = 0;
    team->game_position_player[POSITION_PITCHER] = pitcher;
    // A change for the side at bat must not touch the pitcher now on the mound or the batter he
    // faces.
    if (side != batting_side)
    {
        current_pitcher = pitcher;
        if (current_batter != nullptr)
            current_batter->game.game_responsible_pitcher = pitcher;
    }

    pitcher->enter_game_as_fielder(scheduled_game, false);
    pitcher->enter_game_as_pitcher(scheduled_game, false);
    pitcher->game.game_announce_entry = 1;
    pitcher->game.game_first_at_bat = 1;
    const int32_t runners = count_runners_on_base();
    pitcher->game.game_inherited_runners = static_cast<uint8_t>(runners);

    const int32_t lead = get_lead(side);
    // A lead of 1 to 3 counts, and so does a larger one that the runners cut to 2 or less: 5 ahead
    // with three on counts, 4 ahead with one on does not.
    const bool close = (lead >= 1 && lead <= 3) || (lead >= 4 && lead - runners <= 2);
    if (close && (get_inning() >= 5 || get_game_type() == GAME_TYPE_SPRING_TRAINING))
    {
        pitcher->game.game_save_opportunity[0] = 1;
        pitcher->game.game_save_opportunity[1] = 1;
        // out_credit is a shared work line, so it is emptied first; otherwise figures left from
        // earlier would be recorded along with the save opportunity.
        out_credit = BASIC_PITCHING_STATS();
        out_credit.svo = 1;
        pitcher->record_game_pitching(&out_credit, scheduled_game, batter_bats_left != 0);
    }

    // A successful double switch has already put the pitcher in the order, so the plain insertion
    // is skipped. With allow_double_switch false neither runs, and the batting order is left as it
    // is.
    if (!dh_in_use && allow_double_switch && !try_double_switch(side, pitcher))
    {
        // Without a known pitcher's spot the new man takes the old pitcher's entry.
        int32_t spot = pitcher_spot[side];
        if (spot < 0 || spot >= GAME_LINEUP_SPOTS)
            spot = find_old_pitcher_entry(team, old_pitcher);
        if (spot >= 0)
            insert_player_lineup(this, side, pitcher, spot, POSITION_PITCHER);
    }

    if (TEAM* other = teams[1 - side])
        for (int32_t i = 0; i < other->player_list.count; ++i)
            if (PLAYER* player = game_helpers::active_player(other, i))
                player->game.game_faced_current_pitcher = 0;
    pitcher_spot_hit_for[side] = 0;
    // A switch hitter's side depends on who is pitching, so this must come after current_pitcher
    // is set.
    if (current_batter != nullptr && current_batter->bats == 3)
        set_batter_side();
    mound_visit_made[side] = 0;
}

bool GAME::try_double_switch(int32_t side, PLAYER* pitcher)
{
    TEAM* team = teams[side];
    if (team == nullptr || pitcher == nullptr || (options != nullptr && options->manual_lineup[side]))
        return false;
    if (std::abs(get_lead(side)) > 3 || get_inning() < 6)
        return false;
    const int32_t c = lineup_spot[side];
    const int32_t spot = pitcher_spot[side];
    // Worth trying only when the pitcher's spot is at most two places from the one now up.
    if (spot < 0 || get_batting_order_distance(c, spot) > 2)
        return false;
    for (int32_t k = 4; k <= 8; ++k)
    {
        // Looks for a spot far from the one now up and wraps past the end. In a nine-man order
        // with c = 7, k = 4 gives 11 % 9 = 2, which is skipped, and the first spot tried is 5, at
        // k = 7.
        const int32_t f = (c + k) % GAME_LINEUP_SPOTS;
        if (f >= 2 && f <= 4)
            continue;
        // Only a fielder's spot can take the pitcher; a pinch hitter or runner has no
        // position to hand to a substitute.
        const int32_t position = team->game_lineup[f].position;
        if (position < 2 || position > 9)
            continue;
        PLAYER* sub = choose_substitute(side, position, false);
        if (sub == nullptr)
            continue;
        // The substitute bats in the pitcher's near spot and takes over the fielder's position;
        // the pitcher then gets the fielder's distant spot.
        insert_player_lineup(this, side, sub, spot, position);
        pitcher_spot_hit_for[side] = 0;
        insert_player_lineup(this, side, pitcher, f, POSITION_PITCHER);
        return true;
    }
    // Nobody has been inserted at this point, so change_pitcher can go on with its ordinary
    // replacement.
    return false;
}

PLAYER* GAME::choose_reliever(int32_t side)
{
    return choose_reliever_by_role(side, get_reliever_role_needed(side));
}

int32_t GAME::get_reliever_role_needed(int32_t side)
{
    const int32_t inning = get_inning();
    const int32_t lead = get_lead(side);
    const int32_t runners = count_runners_on_base();
    if (inning >= 9)
    {
        // The tests run from most to least urgent and the first match wins. Here a tie calls for
        // the closer from the ninth inning on, but for side 0 alone.
        if ((lead >= 1 && lead <= 3) || (lead >= 4 && lead - runners <= 2) || (side == 0 && lead == 0))
            return RELIEVER_CLOSER;
    }
    if (inning >= 8 && runners >= 2 && lead > 0 && lead <= 3 && outs == 2)
        return RELIEVER_CLOSER;
    // From the tenth inning the score no longer matters.
    if (inning >= 10)
        return RELIEVER_CLOSER;
    if (is_closer_situation(side, false))
        return RELIEVER_CLOSER;
    // Covers everything from two runs behind to any lead. A side three or more behind in the
    // eighth falls through to the last line.
    if (inning == 8 && (std::abs(lead) <= 2 || lead > 0))
        return RELIEVER_SETUP;
    if (inning <= 4)
        return RELIEVER_MOP_UP;
    return std::abs(lead) <= 6 ? RELIEVER_MIDDLE : RELIEVER_MOP_UP;
}

PLAYER* GAME::choose_reliever_by_role(int32_t side, int32_t need)
{
    using namespace game_pitching_changes_impl;
    TEAM* team = teams[side];
    if (team == nullptr)
        return nullptr;
    const TEAM_PITCHING_STAFF& staff = team->pitching_staff;
    const int32_t inning = get_inning();
    const int32_t lead = get_lead(side);
    const bool blowout_late = inning >= 9 && lead > 4;
    // Kept from one call to the next instead of being made anew, as choose_substitute's.
    thread_local std::vector<PLAYER*> candidates;
    // The list outlives the call, so players from the last search must be cleared. Because it is
    // shared within a thread, the method must not be entered again while it is in use.
    candidates.clear();
    const auto active_pitchers = [&](auto accept)
    {
        for (int32_t i = 0; i < team->player_list.count; ++i)
            if (PLAYER* player = game_helpers::active_player(team, i); is_pitcher(player) && accept(player))
                candidates.push_back(player);
    };
    const auto role_of = [&](const PLAYER* p) { return team->get_pitching_staff_role(p->id); };

    // The groups are tried in turn. need moves on to the next role only when a group yields
    // nobody, and once the list has a name the later groups are skipped.
    if (need >= RELIEVER_CLOSER)
    {
        add_available(candidates, staff.closers, 2);
        if (candidates.empty())
            need = RELIEVER_SETUP;
    }
    if (candidates.empty() && need == RELIEVER_SETUP)
    {
        add_available(candidates, staff.setup, 4);
        if (candidates.empty())
            need = RELIEVER_MIDDLE;
    }
    if (candidates.empty() && need == RELIEVER_MIDDLE)
    {
        // With a lead over 4 from the ninth on, a closer who has not pitched in four days, today
        // included, gets the work ahead of the middle relievers.
        if (blowout_late)
            if (PLAYER* closer = find_player(staff.closers[0]); is_fully_rested(closer))
                return closer;
        add_available(candidates, staff.middle_relief, 4);
        if (get_game_type() == GAME_TYPE_ALL_STAR)
            add_available(candidates, staff.rotation, 6);
        if (candidates.empty())
            need = RELIEVER_MOP_UP;
    }
    if (candidates.empty() && need == RELIEVER_MOP_UP)
    {
        if (blowout_late)
            if (PLAYER* closer = find_player(staff.closers[0]); is_fully_rested(closer))
                return closer;
        if (inning >= 8)
        {
            // Any rested pitcher outside the rotation will do here, whatever his role; one is
            // drawn at random and returned without comparing ability.
            active_pitchers(
                [&](const PLAYER* p) {
                    // The staff's roles are looked up last, for the rested only.
                    return is_available(p, true) && has_not_pitched_for(p, 5) &&
                           role_of(p) != TEAM_ROLE_ROTATION;
                });
            if (!candidates.empty())
                return candidates[static_cast<size_t>(
                    draw_play_number(static_cast<int32_t>(candidates.size())) - 1)];
        }
        add_available(candidates, staff.mop_up, 2);
        if (candidates.empty())
            need = RELIEVER_ANYONE;
    }
    if (candidates.empty() && need == RELIEVER_ANYONE)
    {
        // The search widens step by step: relievers other than closers, then closers too under the
        // looser availability test, then perhaps a starter, and last any active player, pitcher or
        // not.
        active_pitchers(
            [&](const PLAYER* p)
            {
                const int32_t role = role_of(p);
                return is_available(p, true) && role != TEAM_ROLE_ROTATION && role != TEAM_ROLE_CLOSER;
            });
        if (candidates.empty())
            active_pitchers([&](const PLAYER* p)
                            { return is_available(p, false) && role_of(p) != TEAM_ROLE_ROTATION; });
        if (candidates.empty() && draw_play_coin())
        {
            // Takes the starter after the next one and wraps round: with next_starter 5 in a
            // rotation of 5, turn 6 becomes 1. The range check below protects the index into the
            // rotation.
            int32_t turn = staff.next_starter + 1;
            if (turn > staff.rotation_size)
                turn = 1;
            if (turn >= 1 && turn <= 6)
                if (PLAYER* next = find_player(staff.rotation[turn - 1]);
                    next != nullptr && is_available(next, true))
                    candidates.push_back(next);
        }
        if (candidates.empty())
            for (int32_t i = 0; i < team->player_list.count; ++i)
                if (PLAYER* player = game_helpers::active_player(team, i); is_available(player, false))
                    candidates.push_back(player);
    }

    if (candidates.empty())
        return nullptr;
    if (candidates.size() == 1)
        return candidates[0];
    const bool lefties_due = get_next_batters_side() == 2;
    const auto better = [lefties_due](const PLAYER* a, const PLAYER* b)
    {
        return lefties_due ? a->values.pitching_value_vsl > b->values.pitching_value_vsl
                           : a->values.pitching_value_vsr > b->values.pitching_value_vsr;
    };
    game_manager_helpers::sort_best_first(candidates, better);
    // With a margin of four or more either way, ability is ignored and the choice is random, so
    // the sort matters only in closer games.
    if (std::abs(lead) > 3)
        return candidates[static_cast<size_t>(draw_play_number(static_cast<int32_t>(candidates.size())) -
                                              1)];
    return candidates[0];
}

PLAYER* GAME::choose_matchup_reliever(int32_t side)
{
    TEAM* team = teams[side];
    if (team == nullptr)
        return nullptr;
    const PLAYER* current = team->game_position_player[POSITION_PITCHER];
    if (current == nullptr)
        return nullptr;
    const int32_t inning = get_inning();
    thread_local std::vector<PLAYER*> candidates;
    candidates.clear();
    for (int32_t i = 0; i < team->player_list.count; ++i)
    {
        PLAYER* player = game_helpers::active_player(team, i);
        if (!game_helpers::is_pitcher(player) || !game_helpers::is_available(player, true))
            continue;
        const int32_t role = team->get_pitching_staff_role(player->id);
        // Starters are never used for a matchup, and closers only from the ninth inning.
        if (role == TEAM_ROLE_ROTATION || (role == TEAM_ROLE_CLOSER && inning < 9))
            continue;
        candidates.push_back(player);
    }
    if (candidates.empty())
        return nullptr;

    const PLAYER* due = get_lineup_player(batting_side, lineup_spot[batting_side]);
    // A switch hitter counts as right-handed when he hits left-handers at least as well as
    // right-handers. With nobody known to be due up, a right-hander is assumed.
    const bool righty =
        due == nullptr || due->bats == 1 ||
        (due->bats == 3 && due->values.offensive_value_vsl >= due->values.offensive_value_vsr);
    const int32_t h = righty ? 1 : 2;
    const SITUATION_STRATEGY* strategy = get_situation_strategy(side);
    const int32_t k = strategy != nullptr ? strategy->lr_matchup : 0;
    // The reward for throwing from the batter's side grows with the strategy setting: k = 2 gives
    // 170 against a right-hander and 240 against a left-hander; without a strategy it is 130 or
    // 180.
    const int32_t bonus = h == 1 ? 20 * k + 130 : 30 * k + 180;
    const auto value = [h, bonus](const PLAYER* p)
    {
        const int32_t base = h == 1 ? p->values.pitching_value_vsr : p->values.pitching_value_vsl;
        return p->throws == h ? base + bonus : base;
    };
    const int32_t e = value(current);
    game_manager_helpers::sort_best_first(candidates, [&value](const PLAYER* a, const PLAYER* b)
                                          { return value(a) > value(b); });
    // The list is sorted best first, so the first man settles it: if he does not beat the current
    // pitcher, no later one can. A tie keeps the current pitcher.
    for (PLAYER* candidate : candidates)
        if (value(candidate) > e)
            return candidate;
    return nullptr;
}

void GAME::replace_injured_player(int32_t side, PLAYER* player)
{
    TEAM* team = teams[side];
    if (team == nullptr || player == nullptr || is_game_over())
        return;
    int32_t spot = -1;
    for (int32_t i = 0; i < GAME_LINEUP_SPOTS && spot < 0; ++i)
        if (team->game_lineup[i].player_id == player->id)
            spot = i;
    const bool playing_one_pa = run_to_batter_end[0] || run_to_batter_end[1];
    // Substitutions are automatic unless the side makes its own; auto play overrides that, except
    // while a single plate appearance is being played.
    if (!manual_substitutions[side] || (auto_play && !playing_one_pa))
    {
        if (player->game.game_position == POSITION_PITCHER)
        {
            change_pitcher(side, choose_reliever(side), true);
            return;
        }
        if (spot < 0)
            return;
        const int32_t position = team->game_lineup[spot].position;
        // If no substitute is found, the injured man keeps his place in the order.
        if (PLAYER* sub = choose_substitute(side, position, true))
            insert_player_lineup(this, side, sub, spot, position);
        return;
    }
    if (player->game.game_position == GAME_POSITION_DH)
        dh_injured = 1;
    if (spot < 0)
        return;
    // With manual substitutions the entry is emptied for a later choice. The position is kept when
    // the spot is the one now up, and cleared otherwise.
    team->game_lineup[spot].player_id = 0;
    if (spot != lineup_spot[side])
        team->game_lineup[spot].position = 0;
}

void GAME::replace_injured_pitcher(int32_t side)
{
    TEAM* team = teams[side];
    if (team == nullptr || is_game_over())
        return;
    const bool playing_one_pa = run_to_batter_end[0] || run_to_batter_end[1];
    if (!manual_substitutions[side] || (auto_play && !playing_one_pa))
    {
        change_pitcher(side, choose_reliever(side), true);
        return;
    }
    const PLAYER* pitcher = team->game_position_player[POSITION_PITCHER];
    // Clears entries by player as well as by position, since the pitcher may stand in the order
    // under another position. This must run before the fielding slot is emptied, while his id can
    // still be read.
    for (TEAM_LINEUP_SPOT& entry : team->game_lineup)
        if ((pitcher != nullptr && entry.player_id == pitcher->id) || entry.position == POSITION_PITCHER)
            entry = TEAM_LINEUP_SPOT{};
    team->game_position_player[POSITION_PITCHER] = nullptr;
}
