// The questions the computer manager asks of the game state: save and closer
// situations, a pitcher near his limit, the strategy entry for the inning and score,
// the sides of the coming batters, and whether a substitute is to be had. None of them
// changes the game.
#include <algorithm>
#include <cstring>
#include <iterator>

#include "model/players/player.h"
#include "model/teams/team.h"
#include "model/world/league.h"
#include "sim/engine/game.h"
#include "sim/engine/play_chance.h"
#include "util/random_numbers.h"

namespace game_situation_impl
{
// 2 when the player counts as hitting left, else 1: a switch hitter from the side he is
// better from; an empty spot counts as right.
int32_t get_batting_side_of(const PLAYER* player)
{
    if (player == nullptr)
        return 1;
    if (player->bats == 2)
        return 2;
    if (player->bats == 3)
        return player->values.offensive_value_vsl < player->values.offensive_value_vsr ? 2 : 1;
    return 1;
}

bool is_pitcher(const PLAYER* player)
{
    return player->position == POSITION_PITCHER;
}

// Whether the player holds a slot of the rotation: the staff role looked up first, so a
// pitcher there has the rotation's role whatever else he holds. An empty slot holds
// nobody.
bool is_in_rotation(const int32_t (&rotation)[6], int32_t player_id)
{
    if (player_id == 0)
        return false;
    for (const int32_t id : rotation)
        if (id == player_id)
            return true;
    return false;
}

// Whether one of the list is ready: the one found last time asked first, then the
// whole list in order; ready becomes the one found.
template <typename READY>
bool find_ready(const std::vector<const PLAYER*>& list, size_t& ready, READY is_ready)
{
    if (ready < list.size() && is_ready(list[ready]))
        return true;
    for (size_t i = 0; i < list.size(); i++)
        if (is_ready(list[i]))
        {
            ready = i;
            return true;
        }
    return false;
}
} // namespace game_situation_impl

bool GAME::is_leading_by_at_most(int32_t side, int32_t n) const
{
    const int32_t lead = get_lead(side);
    return lead >= 1 && lead <= n;
}

bool GAME::is_save_situation(int32_t side, int32_t n) const
{
    // With n = 3 the save rule: a lead of three runs or less, or the tying run on base,
    // at bat or on deck.
    const int32_t lead = get_lead(side);
    return lead >= 1 && (lead <= n || lead - n + 1 <= count_runners_on_base());
}

bool GAME::is_closer_situation(int32_t side, bool home_flag) const
{
    // Every rule below waits for the eighth at the earliest (the home side's inning
    // before the ninth), and none draws before its inning is reached: most plate
    // appearances are answered here.
    const int32_t inning = get_inning();
    if (inning < 8 || league == nullptr || side < 0 || side >= GAME_SIDES)
        return false;
    // The home side may bring its closer an inning earlier.
    const int32_t h = home_flag && side == 1 ? 1 : 0;
    const bool no_runner = count_runners_on_base() == 0;
    switch (league->strategy_closers)
    {
    case 2:
        return inning >= 9 - h && (is_save_situation(side, 3) || (side == 0 && get_lead(side) == 0));
    case 1:
        return inning >= 9 - h && (is_save_situation(side, 2) ||
                                   (is_save_situation(side, 3) && outs == 0 && draw_play_coin() && no_runner));
    case 0:
        return inning >= 9 - h && (is_save_situation(side, 1) ||
                                   (is_save_situation(side, 3) && outs == 0 && draw_play_number(3) == 1 && no_runner));
    case -1:
    {
        if (inning >= 10 - h && is_save_situation(side, 2))
            return true;
        const PLAYER* pitcher = teams[side] != nullptr ? teams[side]->game_position_player[1] : nullptr;
        const bool tiring =
            pitcher != nullptr && pitcher->game.game_pitch_limit - pitcher->game.game_pitches_thrown <= 9;
        return tiring && inning >= 9 - h && is_save_situation(side, 1) && !no_runner;
    }
    case -2:
        return inning >= 10 && is_save_situation(side, 1) && !no_runner;
    default:
        return false;
    }
}

bool GAME::is_pitcher_near_limit(const PLAYER* pitcher, int32_t n, int32_t inning) const
{
    if (pitcher == nullptr || inning < 6)
        return false;
    int32_t threshold = 5 * n + 9;
    if (pitcher->game.in_starting_lineup)
    {
        // A starter is given room to finish the middle innings.
        const int32_t runners = inning == 6 ? n - 2 : inning == 7 ? n - 1 : n;
        threshold = 5 * runners + 14;
    }
    return pitcher->game.game_pitch_limit - pitcher->game.game_pitches_thrown <= threshold;
}

SITUATION_STRATEGY* GAME::look_up_situation_strategy(int32_t side) const
{
    if (side < 0 || side >= GAME_SIDES || teams[side] == nullptr)
        return nullptr;
    const int32_t inning = get_inning();
    const int32_t inning_group = inning <= 3 ? 0 : inning <= 6 ? 1 : inning <= 8 ? 2 : 3;
    const int32_t lead = get_lead(side);
    int32_t score_group = 0;
    if (lead < 0)
        score_group = -lead >= 4 ? 4 : -lead;
    else if (lead > 0)
        score_group = 4 + (lead >= 4 ? 4 : lead);
    SITUATION_STRATEGY* row = &teams[side]->manager_strategies[inning_group][score_group];
    strategy_rows[side] = STRATEGY_ROW_MEMO{teams[side], inning, lead, row};
    return row;
}

int32_t GAME::get_due_batter_side() const
{
    if (batting_side < 0 || batting_side >= GAME_SIDES)
        return 1;
    return game_situation_impl::get_batting_side_of(get_lineup_player(batting_side, lineup_spot[batting_side]));
}

int32_t GAME::get_next_batters_side() const
{
    if (batting_side < 0 || batting_side >= GAME_SIDES)
        return 1;
    int32_t left = 0;
    for (int32_t k = 0; k < 3; k++)
    {
        const int32_t spot = (lineup_spot[batting_side] + k) % GAME_LINEUP_SPOTS;
        if (game_situation_impl::get_batting_side_of(get_lineup_player(batting_side, spot)) == 2)
            left++;
    }
    return left > 3 - left ? 2 : 1;
}

PLAYER* GAME::get_on_deck_batter(int32_t side) const
{
    if (side < 0 || side >= GAME_SIDES)
        return nullptr;
    return get_lineup_player(side, (lineup_spot[side] + 1) % GAME_LINEUP_SPOTS);
}

bool GAME::is_batter_better_than_next(int32_t t) const
{
    const PLAYER* on_deck = get_on_deck_batter(batting_side);
    if (on_deck == nullptr || current_batter == nullptr || current_pitcher == nullptr)
        return false;
    // Pitching around a batter to face the pitcher makes sense only while the pitcher
    // still bats: early, and before his side has changed pitchers twice.
    const bool early = get_inning() < 7 && pitchers_used[batting_side].count < 2;
    if (on_deck->game.game_position == POSITION_PITCHER && !early)
        return false;
    const double f = 1.15 - 0.025 * t;
    if (current_pitcher->throws == 2)
        return round_play_value(f * on_deck->values.offensive_value_vsl) < current_batter->values.offensive_value_vsl;
    return round_play_value(f * on_deck->values.offensive_value_vsr) < current_batter->values.offensive_value_vsr;
}

GAME::SUBSTITUTE_POOL& GAME::get_substitute_pool(int32_t side) const
{
    using namespace game_situation_impl;
    SUBSTITUTE_POOL& pool = substitute_pools[side];
    const TEAM* team = teams[side];
    if (plays_in_one_go && pool.settled && pool.team == team)
        return pool;
    pool.settled = plays_in_one_go != 0;
    const PTRARRAY& roster = team->player_list;
    const int32_t* rotation = team->pitching_staff.rotation;
    const auto n = static_cast<size_t>(roster.count > 0 ? roster.count : 0);
    // Whether a pitcher starts depends on the rotation alone: it is the staff role looked
    // up first.
    if (pool.team == team && pool.roster.size() == n &&
        (n == 0 || std::memcmp(pool.roster.data(), roster.items, n * sizeof(void*)) == 0) &&
        std::memcmp(rotation, pool.rotation, sizeof pool.rotation) == 0)
        return pool;
    pool.team = team;
    pool.roster.assign(roster.items, roster.items + n);
    std::copy(rotation, rotation + std::size(pool.rotation), pool.rotation);
    pool.relievers.clear();
    pool.others.clear();
    // Each list holds at most the roster: room for it at once, not step by step.
    pool.relievers.reserve(n);
    pool.others.reserve(n);
    pool.ready_reliever = 0;
    pool.ready_other = 0;
    for (size_t i = 0; i < n; i++)
    {
        const PLAYER* player = static_cast<const PLAYER*>(roster.items[i]);
        if (player == nullptr)
            continue;
        if (!is_pitcher(player))
            pool.others.push_back(player);
        else if (!is_in_rotation(pool.rotation, player->id))
            pool.relievers.push_back(player);
    }
    return pool;
}

bool GAME::is_substitute_available(int32_t side, int32_t kind) const
{
    using namespace game_situation_impl;
    if (side < 0 || side >= GAME_SIDES || teams[side] == nullptr || kind < 0 || kind > 10)
        return false;
    // The pool kept through a game played in one go is taken as it is, without the call
    // that would find it so: asked before every plate appearance.
    SUBSTITUTE_POOL& kept = substitute_pools[side];
    SUBSTITUTE_POOL& pool =
        plays_in_one_go && kept.settled && kept.team == teams[side] ? kept : get_substitute_pool(side);
    if (kind == 1)
    {
        const auto fresh = [](const PLAYER* p)
        { return !p->game.game_tired && !p->game.used_in_current_game && p->is_available_to_play(false); };
        return find_ready(pool.relievers, pool.ready_reliever, fresh);
    }
    const auto ready = [](const PLAYER* p) { return !p->game.used_in_current_game && p->is_available_to_play(false); };
    const bool any_bench = find_ready(pool.others, pool.ready_other, ready);
    if (kind == 0 || !any_bench)
        return any_bench;
    const int32_t inning = get_inning();
    // A second catcher is kept for the late innings, except in exhibitions.
    if (kind == POSITION_CATCHER && inning < 9 && get_game_type() != GAME_TYPE_EXHIBITION)
        return false;
    const int32_t lead = get_lead(side);
    const int32_t margin = lead < 0 ? -lead : lead;
    const bool late_and_close = inning >= 9 && margin <= count_runners_on_base() + 2;
    for (const PLAYER* player : pool.others)
    {
        // The players already in the game (the lineup's, most of the list) are passed
        // over before the call that would find them unavailable.
        if (player->game.used_in_current_game || !player->is_available_to_play(false))
            continue;
        const bool fields_there = kind == POSITION_DESIGNATED_HITTER || player->game.game_fielding_rating[kind - 1] > 0;
        if (!player->game.game_tired && fields_there)
            return true;
        const bool can_play_there =
            kind == POSITION_DESIGNATED_HITTER || player->game.game_fielding_rating_unscaled[kind - 1] > 0;
        const bool kept_rested = player->game.game_tired && player->strategy_no_pinch_if_rested;
        if (late_and_close && !kept_rested && can_play_there)
            return true;
    }
    return false;
}
