// Keeping a side's defence whole and placing its fielders: moving a batting-order player
// to a position with its bookkeeping, rebuilding the defensive assignment after
// substitutions left positions open, and the computer's infield and outfield alignment
// for the coming pitch.
#include <algorithm>
#include <vector>

#include "model/players/player.h"
#include "model/teams/team.h"
#include "model/world/league.h"
#include "platform/app_hooks.h"
#include "sim/engine/game.h"
#include "sim/engine/game_helpers.h"
#include "sim/engine/game_manager_helpers.h"
#include "sim/engine/game_manager_quick_answers.h"
#include "sim/engine/play_chance.h"
#include "util/random_numbers.h"

namespace game_manager_defense_impl
{
using game_helpers::find_player;

int32_t get_rating_at(const PLAYER* player, int32_t position)
{
    return position >= 1 && position <= 9 ? player->game.game_fielding_rating[position - 1] : 0;
}

// The reordering of one side: which positions are held and who has been moved.
struct REORDERING
{
    GAME* game = nullptr;
    int32_t side = 0;
    TEAM* team = nullptr;
    int32_t last_position = 9;
    bool filled[GAME_POSITION_CODES] = {};
    std::vector<int32_t> moved; // ids of the players moved in this reordering
    bool reported[GAME_LINEUP_SPOTS] = {};

    bool is_open(int32_t position) const { return !filled[position]; }
    bool is_moved(const PLAYER* p) const { return std::find(moved.begin(), moved.end(), p->id) != moved.end(); }
    bool is_positionless(int32_t spot) const { return team->game_lineup[spot].position == 0; }

    // The player of a positionless entry, reporting (once) an id nobody holds.
    PLAYER* get_entry_player(int32_t spot)
    {
        const int32_t id = team->game_lineup[spot].player_id;
        PLAYER* player = find_player(id);
        if (player == nullptr && id != 0 && !reported[spot])
        {
            reported[spot] = true;
            error_msgbox("Error in order defense, part 1");
        }
        return player;
    }

    void move(int32_t spot, int32_t position, PLAYER* player)
    {
        change_lineup_defense(game, side, spot, position);
        moved.push_back(player->id);
        filled[position] = true;
    }
};

// An open position from the depth chart's defensive substitute, late in a game the side
// leads or has tied.
void put_in_late_substitutes(REORDERING& r)
{
    GAME* g = r.game;
    if (g->get_inning() < 9 || g->get_lead(r.side) < 0)
        return;
    const int32_t kind = g->get_lineup_kind(r.side);
    for (int32_t p = 2; p <= r.last_position; ++p)
    {
        if (!r.is_open(p))
            continue;
        PLAYER* sub = find_player(r.team->depth_charts[kind][p].defensive_sub.player_id);
        if (sub == nullptr || !game_helpers::is_available(sub, true))
            continue;
        for (int32_t spot = 0; spot < GAME_LINEUP_SPOTS; ++spot)
            if (r.is_positionless(spot))
            {
                insert_player_lineup(g, r.side, sub, spot, p);
                r.filled[p] = true;
                break;
            }
    }
}

// Each open position to the best fielder there among the positionless players.
void put_in_best_fielders(REORDERING& r)
{
    for (int32_t p = 2; p <= r.last_position; ++p)
    {
        if (!r.is_open(p))
            continue;
        int32_t best_spot = -1;
        PLAYER* best = nullptr;
        const auto better = [p](const PLAYER* a, const PLAYER* b)
        {
            if (p == GAME_POSITION_DH)
                return a->values.offensive_value != b->values.offensive_value
                           ? a->values.offensive_value > b->values.offensive_value
                           : a->id > b->id;
            const int32_t ra = get_rating_at(a, p);
            const int32_t rb = get_rating_at(b, p);
            if (ra != rb)
                return ra > rb;
            if (a->values.talent_value != b->values.talent_value)
                return a->values.talent_value > b->values.talent_value;
            return a->id > b->id;
        };
        for (int32_t spot = 0; spot < GAME_LINEUP_SPOTS; ++spot)
        {
            if (!r.is_positionless(spot))
                continue;
            PLAYER* player = r.get_entry_player(spot);
            if (player == nullptr || (p != GAME_POSITION_DH && get_rating_at(player, p) <= 0))
                continue;
            if (best == nullptr || better(player, best))
            {
                best = player;
                best_spot = spot;
            }
        }
        if (best != nullptr)
            r.move(best_spot, p, best);
    }
}

// A positionless player takes an open position he can play, or swaps with a fielder who
// can play it when he can play that fielder's position. The side's pitcher never swaps.
void place_or_swap(REORDERING& r)
{
    for (int32_t spot = 0; spot < GAME_LINEUP_SPOTS; ++spot)
    {
        if (!r.is_positionless(spot))
            continue;
        PLAYER* player = r.get_entry_player(spot);
        if (player == nullptr)
            continue;
        for (int32_t j = 2; j <= r.last_position; ++j)
        {
            if (!r.is_open(j))
                continue;
            if (j == GAME_POSITION_DH || get_rating_at(player, j) > 0)
            {
                r.move(spot, j, player);
                break;
            }
            bool swapped = false;
            for (int32_t q = 0; q < GAME_LINEUP_SPOTS && !swapped; ++q)
            {
                if (q == spot || q == r.game->pitcher_spot[r.side])
                    continue;
                PLAYER* other = find_player(r.team->game_lineup[q].player_id);
                const int32_t l = r.team->game_lineup[q].position;
                if (other == nullptr || r.is_moved(other) || l < 2 || l > 9 || get_rating_at(other, j) <= 0 ||
                    get_rating_at(player, l) <= 0)
                    continue;
                change_lineup_defense(r.game, r.side, spot, l);
                r.moved.push_back(player->id);
                r.move(q, j, other);
                swapped = true;
            }
            if (swapped)
                break;
        }
    }
}

// The last resort: every still positionless entry takes each open position in turn, a
// bench player when one fits, else its own player; the last entry keeps the position.
// The turns are played out on paper first, so a bench player put in and replaced again
// within this pass never enters the game.
void fill_last_resort(REORDERING& r)
{
    struct PLAN
    {
        PLAYER* player = nullptr;
        bool substitute = false;
        int32_t position = 0;
        bool changed = false;
    };
    PLAN plan[GAME_LINEUP_SPOTS];
    bool any_positionless = false;
    for (int32_t spot = 0; spot < GAME_LINEUP_SPOTS; ++spot)
    {
        plan[spot].player = find_player(r.team->game_lineup[spot].player_id);
        plan[spot].position = r.team->game_lineup[spot].position;
        any_positionless = any_positionless || plan[spot].position == 0;
    }
    if (!any_positionless)
        return;

    std::vector<PLAYER*> tentative;
    for (int32_t j = 2; j <= r.last_position; ++j)
    {
        if (!r.is_open(j))
            continue;
        bool turn[GAME_LINEUP_SPOTS] = {};
        for (int32_t spot = 0; spot < GAME_LINEUP_SPOTS; ++spot)
            turn[spot] = plan[spot].position == 0;
        for (int32_t spot = 0; spot < GAME_LINEUP_SPOTS; ++spot)
        {
            if (!turn[spot])
                continue;
            if (PLAYER* sub = r.game->choose_substitute(r.side, j, false); sub != nullptr)
            {
                // Marked as in the game for the rest of the pass, as he would be.
                sub->game.used_in_current_game = 1;
                tentative.push_back(sub);
                plan[spot].player = sub;
                plan[spot].substitute = true;
            }
            else if (plan[spot].player == nullptr)
                continue;
            for (PLAN& other : plan)
                if (other.position == j)
                    other.position = 0;
            plan[spot].position = j;
            plan[spot].changed = true;
            r.filled[j] = true;
        }
    }
    for (PLAYER* sub : tentative)
        sub->game.used_in_current_game = 0;
    for (int32_t spot = 0; spot < GAME_LINEUP_SPOTS; ++spot)
    {
        const PLAN& p = plan[spot];
        if (!p.changed)
            continue;
        if (p.substitute)
            insert_player_lineup(r.game, r.side, p.player, spot, p.position);
        else if (p.position != 0)
            change_lineup_defense(r.game, r.side, spot, p.position);
    }
}

} // namespace game_manager_defense_impl

void change_lineup_defense(GAME* game, int32_t side, int32_t spot, int32_t position)
{
    if (game == nullptr || side < 0 || side >= GAME_SIDES || game->teams[side] == nullptr)
        return;
    // A pitcher's spot of -1 (the designated hitter bats for him) is no entry at all.
    if (spot < 0 || spot >= GAME_LINEUP_SPOTS)
    {
        error_msgbox("Invalid spot in change_lineup_defense!");
        return;
    }
    if (position < 0 || position > GAME_POSITION_DH)
        return;
    TEAM* team = game->teams[side];
    TEAM_LINEUP_SPOT& entry = team->game_lineup[spot];
    PLAYER* player = game_helpers::find_player(entry.player_id);
    if (player == nullptr)
    {
        error_msgbox("No Player in change_lineup_defense!");
        return;
    }
    if (position == POSITION_PITCHER && !game->dh_in_use)
    {
        game->change_pitcher(side, player, false);
        for (TEAM_LINEUP_SPOT& other : team->game_lineup)
            if (other.position == POSITION_PITCHER)
                other.position = 0;
        entry.position = POSITION_PITCHER;
        game->pitcher_spot[side] = static_cast<int16_t>(spot);
        return;
    }

    // A pitcher moved off the mound before facing anyone never pitched.
    const BASIC_PITCHING_STATS* line = player->game_pitching_line;
    if (player->game.game_position == POSITION_PITCHER && line != nullptr && line->bf == 0)
    {
        PTRARRAY& used = game->pitchers_used[side];
        for (int32_t i = used.count - 1; i >= 0; --i)
            if (used.items[i] == player)
                used.remove_at(i);
        for (uint8_t& played : player->game.game_positions)
            if (played == POSITION_PITCHER)
                played = 0;
    }
    // Before the first pitch only the lineup changes; the starters' appearances are
    // counted when the game starts.
    if (position != 0 && !game->not_started)
    {
        player->add_game_position(static_cast<uint8_t>(position));
        if (position != GAME_POSITION_DH)
            player->enter_game_as_fielder(game->scheduled_game, false);
    }
    for (TEAM_LINEUP_SPOT& other : team->game_lineup)
        if (other.position == position)
            other.position = 0;
    entry.position = static_cast<uint8_t>(position);
    if (position >= 1)
        team->game_position_player[position] = player;
}

void GAME::order_defense(int32_t side)
{
    using namespace game_manager_defense_impl;
    if (side < 0 || side >= GAME_SIDES || teams[side] == nullptr)
        return;
    REORDERING r;
    r.game = this;
    r.side = side;
    r.team = teams[side];
    r.last_position = dh_in_use ? GAME_POSITION_DH : 9;
    for (const TEAM_LINEUP_SPOT& entry : r.team->game_lineup)
        if (entry.position >= 2 && entry.position <= GAME_POSITION_DH)
            r.filled[entry.position] = true;

    put_in_late_substitutes(r);
    put_in_best_fielders(r);
    place_or_swap(r);
    fill_last_resort(r);
}

void GAME::choose_positioning_in_play()
{
    using namespace game_manager_helpers;
    int32_t infield = 1;
    int32_t outfield = 1;
    const PLAYER* batter = current_batter;
    const int32_t inning = get_inning();
    const bool first = runner_on[0] != nullptr;
    const bool second = runner_on[1] != nullptr;
    const bool third = runner_on[2] != nullptr;
    const bool empty = !first && !second && !third;
    const int32_t spot = batting_side >= 0 && batting_side < GAME_SIDES ? lineup_spot[batting_side] : 0;
    const bool heart_of_order = spot >= 2 && spot <= 4;
    // The club's tendencies are read only when the bases and outs make them matter.
    const SITUATION_STRATEGY* row = nullptr;
    const auto tendency = [this, &row](int32_t TEAM_STRATEGY::*item)
    {
        if (row == nullptr)
            row = &get_strategy_row(this, fielding_side);
        return row->*item;
    };
    const auto from_inning = [inning](int32_t base, int32_t t) { return inning >= base - round_play_value(t / 1.5); };

    if (batter != nullptr && outs <= 1)
    {
        // The pitcher at the plate with a runner to move up: he bunts.
        const bool bunting_bases = (!third && (first || second)) || (first && third && !second);
        if (bunting_bases && batter->game.game_position == POSITION_PITCHER)
            infield = 3;
        if (first && !third && !heart_of_order && batter->batting_ratings_misc.bunt > 80 && is_score_within(1) &&
            from_inning(6, tendency(&TEAM_STRATEGY::corners_in)))
            infield = 3;
        const int32_t b = batter->batting_ratings_misc.bunt_for_hit;
        if (empty && !heart_of_order && b > 150 && is_score_within(3) &&
            inning >= 5 - (b - 150) / 8 - tendency(&TEAM_STRATEGY::corners_in))
            infield = 4;
        if (bunt_shown && strikes < 2)
            infield = empty ? 4 : 3;
        const int32_t avg_power = league != nullptr ? league->avg_rating_power : 0;
        if (empty && heart_of_order && batter->batting_ratings_misc.hitter_type == 2 && is_score_within(2))
        {
            const int32_t y = tendency(&TEAM_STRATEGY::shift_if);
            if (round_play_value(batter->batting_ratings_overall.power / (y * 0.05 + 1.75)) > avg_power &&
                from_inning(6, y))
                infield = batter_bats_left ? 8 : 7;
        }
    }
    else if (bunt_shown && strikes < 2)
        infield = empty ? 4 : 3;
    if (third && (outs == 0 || (outs == 1 && !first)))
    {
        const int32_t z = tendency(&TEAM_STRATEGY::infield_in);
        const int32_t m = z <= 1 ? 1 : z == 5 ? 3 : 2;
        if (is_score_within(m) && from_inning(7, z))
            infield = 2;
    }
    if (batting_side == 1 && third && outs < 2 && get_lead(0) == 0 && inning >= 9)
        outfield = 2;
    infield_positioning = infield;
    outfield_positioning = outfield;
}
