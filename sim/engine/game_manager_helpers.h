#pragma once
// Small look-ups the computer manager's decisions share: the score margin, a player's
// strategy value, the count factors of the running game and who holds a lineup entry.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "model/players/player.h"
#include "model/teams/team.h"
#include "sim/engine/game.h"
#include "sim/engine/play_chance.h"
#include "util/random_numbers.h"

namespace game_manager_helpers
{
// The runs between the two sides, whoever leads.
inline int32_t get_score_margin(const GAME* game)
{
    const int32_t lead = game->get_lead(0);
    return lead < 0 ? -lead : lead;
}

// A player's value for a strategy item: his own alone when he overrides the club,
// otherwise his own plus the club's value for the inning and score.
inline int32_t get_strategy_value(const PLAYER* player, int32_t own, int32_t club)
{
    return player->strategy_override_team ? own : own + club;
}

// The club's strategy row for the side now, or a neutral row when the side has none.
inline const SITUATION_STRATEGY& get_strategy_row(const GAME* game, int32_t side)
{
    static const SITUATION_STRATEGY neutral{};
    const SITUATION_STRATEGY* row = game->get_situation_strategy(side);
    return row != nullptr ? *row : neutral;
}

// The same row for a side whose inning and lead the caller has already read: the game's
// last row for the side answers when it was found for this team, inning and lead, as
// GAME::get_situation_strategy would find, without reading the line score again.
// Out of line: the managers' weighings ask for it in several places of every pitch with
// runners on, and one copy serves them all.
[[gnu::noinline]] inline const SITUATION_STRATEGY& get_strategy_row(const GAME* game, int32_t side,
                                                                    int32_t inning, int32_t lead)
{
    if (side >= 0 && side < GAME_SIDES)
    {
        const GAME::STRATEGY_ROW_MEMO& memo = game->strategy_rows[side];
        if (memo.team != nullptr && memo.team == game->teams[side] && memo.inning == inning && memo.lead == lead)
            return *memo.row;
    }
    return get_strategy_row(game, side);
}

// check_chance(range, chance, 100) as the chains ask it: a factor of 100 scales the
// chance by exactly one (the product and the quotient are whole and exact in a double),
// so the same draw is compared with the chance itself, without the scaling's arithmetic.
// The range is a positive constant at every call, so the plays' shared draw out of line
// draws exactly what the generator's step in line would.
[[gnu::always_inline]] inline bool check_chance_at_par(int32_t range, int32_t chance)
{
    return chance >= 1 && draw_play_number(range) <= chance;
}

// The same for a factor read from the engine's settings, at par unless it was changed.
[[gnu::always_inline]] inline bool check_scaled_chance(int32_t range, int32_t chance, int32_t factor_percent)
{
    return factor_percent == 100 ? check_chance_at_par(range, chance)
                                 : check_play_chance(range, chance, factor_percent);
}

// How much a count invites the runner to go, by balls 0..3 and strikes 0..1 (two
// strikes are weighed apart); 3-0 is the caller's business.
inline constexpr double running_count_factors[4][2] = {{1.0, 0.4}, {0.5, 0.33}, {0.15, 0.2}, {1.0, 0.05}};
constexpr double get_running_count_factor(int32_t balls, int32_t strikes)
{
    if (balls < 0 || balls > 3 || strikes < 0 || strikes > 1)
        return 1.0;
    return running_count_factors[balls][strikes];
}

// The two factors the count and the outs give a runner's weight to go (the steal of
// second's and the pickoff's), applied one after the other: with fewer than two strikes
// the count's factor, then 1.6 with one out or 1.8 with two; with two strikes 0.8, then a
// quarter with none out or a half with one. A step the count skips is a factor of 1,
// which changes no product, so the weighings multiply by both without a branch.
struct RUNNING_COUNT_FACTORS
{
    double count;
    double outs;
};
constexpr RUNNING_COUNT_FACTORS work_out_running_count_factors(int32_t balls, int32_t strikes, int32_t outs)
{
    if (strikes >= 2)
        return {0.8, outs == 0 ? 0.25 : outs == 1 ? 0.5 : 1.0};
    return {get_running_count_factor(balls, strikes), outs == 1 ? 1.6 : outs == 2 ? 1.8 : 1.0};
}
struct RUNNING_COUNT_FACTOR_TABLE
{
    RUNNING_COUNT_FACTORS by_count[4][3][3]; // balls 0..3, strikes 0..2, outs 0..2
};
inline constexpr RUNNING_COUNT_FACTOR_TABLE running_count_factor_table = []
{
    RUNNING_COUNT_FACTOR_TABLE table{};
    for (int32_t b = 0; b < 4; ++b)
        for (int32_t s = 0; s < 3; ++s)
            for (int32_t o = 0; o < 3; ++o)
                table.by_count[b][s][o] = work_out_running_count_factors(b, s, o);
    return table;
}();
// A count or outs outside the game's (a state set by hand) is worked out as it comes.
inline RUNNING_COUNT_FACTORS get_running_count_factors(int32_t balls, int32_t strikes, int32_t outs)
{
    if (static_cast<uint32_t>(balls) > 3 || static_cast<uint32_t>(strikes) > 2 ||
        static_cast<uint32_t>(outs) > 2) [[unlikely]]
        return work_out_running_count_factors(balls, strikes, outs);
    return running_count_factor_table.by_count[balls][strikes][outs];
}

// The position code of a side's lineup entry, 0 when the side or spot is unknown.
inline int32_t get_entry_position(const GAME* game, int32_t side, int32_t spot)
{
    if (side < 0 || side >= GAME_SIDES || spot < 0 || spot >= GAME_LINEUP_SPOTS || game->teams[side] == nullptr)
        return 0;
    return game->teams[side]->game_lineup[spot].position;
}

// The lineup entry that holds the player, -1 when he bats nowhere.
inline int32_t find_entry_of(const GAME* game, int32_t side, const PLAYER* player)
{
    if (player == nullptr || game->teams[side] == nullptr)
        return -1;
    for (int32_t spot = 0; spot < GAME_LINEUP_SPOTS; ++spot)
        if (game->teams[side]->game_lineup[spot].player_id == player->id)
            return spot;
    return -1;
}

// First base open with a runner on second or third: the only bases on which a batter is
// walked on purpose or pitched around for the open base. The bases are empty or first is
// taken on most pitches, so the callers test this inline before the out-of-line weighing.
inline bool has_open_base_to_fill(const GAME* game)
{
    return game->runner_on[0] == nullptr && (game->runner_on[1] != nullptr || game->runner_on[2] != nullptr);
}

// A batter the defence pitches around whatever the bases: forty home runs in the season
// or two in this game.
inline bool is_slugger(const PLAYER* batter)
{
    return batter != nullptr && (batter->game.game_season_home_runs >= 40 ||
                                 (batter->game_batting_line != nullptr && batter->game_batting_line->hr >= 2));
}

// The team's mop-up man, as its staff's role look-up would name him: held in a mop-up
// slot and in no rotation slot (the rotation is looked up first). Few pitchers hold a
// mop-up slot, so the two slots answer for nearly all without the walk of every role.
inline bool is_mop_up_man(const TEAM* team, int32_t player_id)
{
    const TEAM_PITCHING_STAFF& staff = team->pitching_staff;
    if (player_id == 0 || (staff.mop_up[0] != player_id && staff.mop_up[1] != player_id))
        return false;
    for (const int32_t id : staff.rotation)
        if (id == player_id)
            return false;
    return true;
}

// Sorts a bench's or a bullpen's handful of candidates best first, equals in the order they
// were found, as std::stable_sort would for the same strict order: an insertion sort, which
// asks for no buffer and is quicker than the library's sort at these sizes.
template <typename BETTER> void sort_best_first(std::vector<PLAYER*>& list, BETTER better)
{
    for (std::size_t i = 1; i < list.size(); ++i)
    {
        PLAYER* moving = list[i];
        std::size_t at = i;
        for (; at > 0 && better(moving, list[at - 1]); --at)
            list[at] = list[at - 1];
        list[at] = moving;
    }
}

// More than the given whole innings pitched in this game.
inline bool has_pitched_more_than(const PLAYER* pitcher, int32_t innings)
{
    const BASIC_PITCHING_STATS* line = pitcher != nullptr ? pitcher->game_pitching_line : nullptr;
    return line != nullptr && (line->ip > innings || (line->ip == innings && line->ipf > 0));
}
} // namespace game_manager_helpers
