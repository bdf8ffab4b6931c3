// The computer manager's pitching decision for the coming pitch: the intentional walk,
// pitching around a dangerous batter, the pitch-out, holding a fast runner and the
// pickoff throws. Runs every pitch, so it reads only values at hand.
#include "model/players/player.h"
#include "model/teams/team.h"
#include "model/world/league.h"
#include "sim/engine/game.h"
#include "sim/engine/game_decisions.h"
#include "sim/engine/game_manager_helpers.h"
#include "sim/engine/game_manager_quick_answers.h"
#include "sim/engine/play_chance.h"
#include "util/engine.h"
#include "util/random_numbers.h"

namespace game_manager_pitching_impl
{
using namespace game_manager_helpers;

// The earliest inning a tendency t (-5..5) acts from.
int32_t get_first_inning(int32_t base, int32_t t)
{
    return base - round_play_value(t / 1.5);
}

// Speed's share of the pickoff weight, by the runner's speed rating (a byte): a table in
// place of the chain of tests the rating sent one way or another on nearly every pitch
// with a runner on. Adding 0 leaves the weight as it was, and adding -0.3 is the same
// sum as taking 0.3 away.
constexpr double get_pickoff_speed_step(int32_t s)
{
    return s > 180 ? 2.0 : s > 160 ? 1.5 : s > 140 ? 1.0 : s > 120 ? 0.5 : s < 80 ? -0.3 : 0.0;
}
struct PICKOFF_SPEED_STEPS
{
    double by_speed[256];
};
constexpr PICKOFF_SPEED_STEPS pickoff_speed_steps = []
{
    PICKOFF_SPEED_STEPS steps{};
    for (int32_t s = 0; s < 256; ++s)
        steps.by_speed[s] = get_pickoff_speed_step(s);
    return steps;
}();

// The inning, the fielding side's lead and its club's row for them, which the intentional
// walk, pitching around and the pickoff all read: read once for the pitching decision,
// the row the first time a weighing needs it.
struct FIELDING_SITUATION
{
    const GAME* game;
    int32_t inning;
    int32_t lead;
    mutable const SITUATION_STRATEGY* kept_row = nullptr;

    const SITUATION_STRATEGY& row() const
    {
        if (kept_row == nullptr)
            kept_row = &get_strategy_row(game, game->fielding_side, inning, lead);
        return *kept_row;
    }
    // GAME::is_score_within from the lead at hand: the runs between the sides, whoever
    // leads, are no more than n.
    bool is_score_within(int32_t n) const { return (lead < 0 ? -lead : lead) <= n; }
};

FIELDING_SITUATION read_fielding_situation(const GAME* g)
{
    return FIELDING_SITUATION{g, g->get_inning(), g->get_lead(g->fielding_side)};
}

// The pickoff weight of the target runner; 0 when no throw is worth it. Inline in the
// weighing, which asks it on nearly every pitch with a runner on.
[[gnu::always_inline]] inline int32_t get_pickoff_chance(const FIELDING_SITUATION& f, const PLAYER* runner,
                                                         bool to_first)
{
    const GAME* g = f.game;
    // A slow pitcher on base, or a slow runner with two strikes, is given a weight of
    // nothing below whatever the club and the score make of it: known from the runner and
    // the count alone, before the strategy row is looked up. Most runners are slow. The
    // weight below is therefore never one of theirs.
    const int32_t s = runner->running_ratings.speed;
    if ((runner->position == POSITION_PITCHER && s < 100) || (g->strikes >= 2 && s < 80))
        return 0;
    const int32_t inning = f.inning;
    const int32_t lead = f.lead;
    int32_t h = f.row().hold_runner;
    if (lead >= 1 && lead <= 3 && inning >= 8 && h <= 3)
        h = -5;
    double v = lead <= g->count_runners_on_base() || inning <= 7 ? h * 0.15 + 1.0 : 0.25;
    v += pickoff_speed_steps.by_speed[s];
    const int32_t stealing_tendency = g->league != nullptr ? g->league->strategy_stealing : 0;
    v *= stealing_tendency * 0.3 + 1.0;
    const RUNNING_COUNT_FACTORS factors = get_running_count_factors(g->balls, g->strikes, g->outs);
    v *= factors.count;
    v *= factors.outs;
    const int32_t t = 2 * runner->running_ratings.stealing + 150;
    const int32_t c = round_play_value(v * (to_first ? 0.95 : 0.06) * t);
    return c > 1000 ? 1000 : c;
}

// The intentional walk's weighing with first base open and a runner in scoring position
// (the caller's test). Inline in the pitching decision, which has the situation at hand.
[[gnu::always_inline]] inline bool walks_intentionally(const FIELDING_SITUATION& f)
{
    const GAME* g = f.game;
    const int32_t side = g->batting_side;
    if (side == 1 && f.inning >= 9 && g->runner_on[2] != nullptr && f.lead == 0 && g->outs <= 1)
        return true;
    if (g->balls < g->strikes || (g->strikes == 2 && g->balls != 3))
        return false;
    const int32_t w = f.row().intentional_walk;
    if (w < -4)
        return false;
    const int32_t runners = g->count_runners_on_base();
    // First is open here (see above). With two out only a club keen on the walk gives it.
    if (g->outs > 1 && w <= 1)
        return false;
    // With the pitcher on deck and one runner on, the walk would only set up a force:
    // asked after the cheaper tests.
    if (g->outs <= 1 && runners == 1 && g->pitcher_spot[side] >= 0 &&
        g->pitcher_spot[side] == GAME::add_batting_order_spots(g->lineup_spot[side], 1))
        return false;
    if (!f.is_score_within(w / 2 + 4))
        return false;
    if (f.lead > 0 && f.lead - runners - 2 <= 0)
        return false;
    if (f.inning < get_first_inning(6, w))
        return false;
    return g->is_batter_better_than_next(w);
}

// Pitching around the batter, for an open base to fill or a slugger (at least one of
// them, the caller's test). Inline in the pitching decision, as above.
[[gnu::always_inline]] inline bool pitches_around(const FIELDING_SITUATION& f, bool open_base_to_fill, bool slugger)
{
    const GAME* g = f.game;
    const int32_t t = f.row().pitch_around;
    if (t < -4)
        return false;
    if (open_base_to_fill && f.inning >= get_first_inning(6, t) && f.is_score_within(2) &&
        g->is_batter_better_than_next(t - 2))
        return true;
    return slugger;
}
} // namespace game_manager_pitching_impl

bool GAME::should_walk_intentionally()
{
    using namespace game_manager_pitching_impl;
    // Nobody is walked with first base taken or nobody in scoring position (the winning
    // run on third in the last inning as well needs first open): known from the bases
    // alone, before the score, the count or the club's tendency is read, and the bases are
    // empty on about half the pitches.
    if (!has_open_base_to_fill(this))
        return false;
    return walks_intentionally(read_fielding_situation(this));
}

bool GAME::should_pitch_around()
{
    using namespace game_manager_pitching_impl;
    const bool open_base_to_fill = has_open_base_to_fill(this);
    const bool slugger = is_slugger(current_batter);
    if (!open_base_to_fill && !slugger)
        return false;
    return pitches_around(read_fielding_situation(this), open_base_to_fill, slugger);
}

int32_t GAME::weigh_pitching_plays()
{
    using namespace game_manager_pitching_impl;
    int32_t code = PITCHING_PITCH;
    const FIELDING_SITUATION f = read_fielding_situation(this);
    // The intentional walk and pitching around answer no at once without an open base to
    // fill (or a slugger to pitch around), as on most pitches: asked here, before them.
    const bool open_base_to_fill = has_open_base_to_fill(this);
    if (open_base_to_fill && walks_intentionally(f))
        code = PITCHING_INTENTIONAL_WALK;
    else if (const bool slugger = is_slugger(current_batter);
             (open_base_to_fill || slugger) && pitches_around(f, open_base_to_fill, slugger))
        code = PITCHING_PITCH_AROUND;

    // Pitch-out against a running threat on first.
    const PLAYER* first = runner_on[0];
    bool pitched_out = false;
    if (first != nullptr && runner_on[1] == nullptr &&
        first->running_ratings.speed + first->running_ratings.stealing > 250 && balls <= 1 && balls < strikes &&
        f.is_score_within(3))
    {
        int32_t x = first->strategy_stealing / 2;
        if (!first->strategy_override_team)
            x += get_strategy_row(this, batting_side).stealing;
        if (draw_play_number(1000) < get_whole_part(first->running_ratings.speed * (x * 0.15 + 1.0)))
        {
            code = PITCHING_PITCH_OUT;
            pitched_out = true;
        }
    }
    if (!pitched_out && code == PITCHING_PITCH && first != nullptr && runner_on[1] == nullptr && strikes < 2 &&
        first->running_ratings.speed + first->running_ratings.stealing > 300)
        code = PITCHING_HOLD_RUNNERS;

    // Pickoff throws: first with second open, else second with third open.
    const PLAYER* target = nullptr;
    int32_t throw_code = 0;
    if (first != nullptr && runner_on[1] == nullptr)
    {
        target = first;
        throw_code = PITCHING_THROW_TO_FIRST;
    }
    else if (runner_on[1] != nullptr && runner_on[2] == nullptr)
    {
        target = runner_on[1];
        throw_code = PITCHING_THROW_TO_SECOND;
    }
    if (target != nullptr)
    {
        if (throw_code == PITCHING_THROW_TO_SECOND && balls == 3 && strikes == 0)
            return code;
        // A weight below 1 draws nothing, so the engine's factor is read only for a throw
        // that may be made.
        const int32_t chance = get_pickoff_chance(f, target, throw_code == PITCHING_THROW_TO_FIRST);
        if (chance >= 1 && check_scaled_chance(3000, chance, get_engine_factors().GAME_PICKOFF_FREQUENCY))
            code = throw_code;
    }

    const PLAYER* third = runner_on[2];
    if (third != nullptr && outs >= 1 && third->running_ratings.speed > 150 && !(balls == 3 && strikes == 0) &&
        draw_play_number(2000) <= 3)
        code = PITCHING_THROW_TO_THIRD;
    return code;
}
