// Runners moving up on a play, and the lead runner's try for one more base after a hit
// or a catch: whether he goes, whether the throw beats him, and what the throw does to
// the runners behind him.
#include <algorithm>

#include "util/engine.h"
#include "model/players/player.h"
#include "model/teams/team.h"
#include "model/world/league.h"
#include "model/world/scheduled_game.h"
#include "platform/app_hooks.h"
#include "sim/engine/game.h"
#include "sim/engine/play_chance.h"
#include "sim/playbyplay/game_event_dispatch.h"
#include "util/random_numbers.h"

namespace game_runners_impl
{
constexpr int32_t CATCHER = 2;
constexpr int32_t SECOND_BASEMAN = 4;
constexpr int32_t THIRD_BASEMAN = 5;
constexpr int32_t SHORTSTOP = 6;
constexpr int32_t OUTFIELD_IN = 2;
// A throw that beats the runner never becomes a sure thing.
constexpr int32_t SAFE_CHANCE_CAP = 99800;

constexpr int32_t INJURY_RUNNING = 1;
constexpr int32_t INJURY_BASE_COLLISION = 5;
constexpr int32_t INJURY_PLATE_COLLISION = 6;
constexpr int32_t INJURY_THROWING = 7;

// The winning run has crossed the plate in the last half-inning: the game is over and no
// other runner moves.
bool walk_off_reached(const GAME& game)
{
    return game.get_inning() >= 9 && game.batting_side == 1 &&
           game.get_runs(0) - game.get_runs(1) < game.pending_runs.count;
}

int32_t running_score(const PLAYER* player)
{
    if (player == nullptr)
        return 0;
    return round_play_value((player->running_ratings.baserunning + 2.0 * player->running_ratings.speed) / 3.0);
}

int32_t baserunning(const PLAYER* player)
{
    return player != nullptr ? player->running_ratings.baserunning : 0;
}

int32_t safe_chance(int32_t value)
{
    return std::min(value, SAFE_CHANCE_CAP);
}

// Uniform 1..n, guarded against a range that the ratings pushed below 1.
int32_t uniform(int32_t n)
{
    return draw_play_number(std::max(n, 1));
}

// The state of one extra-base try: the runner, the fielder with the ball and his arm,
// and the runner's aggressiveness (m) and caution (k) in the batting side's situation.
struct TRY
{
    GAME& game;
    PLAYER* runner = nullptr;
    int32_t arm = 0;
    int32_t m = 100;
    int32_t k = 100;
    const ENGINE& engine = get_engine_factors();

    TRY(GAME& g, PLAYER* r) : game(g), runner(r)
    {
        const PLAYER* fielder = game.get_fielding_player(game.fielder);
        arm = fielder != nullptr ? fielder->fielding_ratings.outfield_arm : 0;
        const SITUATION_STRATEGY* strategy = game.get_situation_strategy(game.batting_side);
        const int32_t br = strategy != nullptr ? strategy->running : 0;
        const int32_t own = runner->strategy_running;
        m = runner->strategy_override_team ? 100 + 10 * own : 100 + 10 * br + 5 * own;
        k = 100 - 3 * br - 3 * own;
    }

    int32_t speed() const { return runner->running_ratings.speed; }
    int32_t score() const { return running_score(runner); }

    void event(int32_t code, int32_t a1, int32_t a2, int32_t a3 = 0, int32_t a4 = 0, int32_t a5 = 0)
    {
        game.add_pbp_event(code, a1, a2, a3, a4, a5);
    }
    void tries(int32_t base, int32_t tag) { event(GAME_EVENT_RUNNER_TRIES, base, tag); }
    void result(int32_t base, int32_t out, int32_t tag, int32_t extra, int32_t trail)
    {
        event(GAME_EVENT_RUNNER_PLAY, base, out, tag, extra, trail);
    }

    // True when the player was hurt; he leaves the game for his side at once.
    bool hurt(int32_t kind, PLAYER* player, int32_t side)
    {
        if (player == nullptr || !game.check_injury(kind, player))
            return false;
        game.replace_injured_player(side, player);
        return true;
    }
    bool hurt_runner(int32_t kind, PLAYER* player) { return hurt(kind, player, game.batting_side); }
    bool hurt_fielder(int32_t kind, int32_t position)
    {
        return hurt(kind, game.get_fielding_player(position), game.fielding_side);
    }

    // The runner on third crosses the plate.
    void score_from_third()
    {
        game.pending_runs.add(game.runner_on[2]);
        game.runner_on[2] = nullptr;
    }
    void move(int32_t from, int32_t to)
    {
        game.runner_on[to] = game.runner_on[from];
        game.runner_on[from] = nullptr;
    }

    // The injury checks after a play at the plate: a collision may hurt the catcher or
    // the runner, otherwise the runner running or the fielder throwing.
    void plate_injuries(PLAYER* scorer)
    {
        if (game.home_plate_collision)
        {
            if (!hurt_fielder(INJURY_PLATE_COLLISION, CATCHER))
                hurt_runner(INJURY_PLATE_COLLISION, scorer);
        }
        else if (!hurt_runner(INJURY_RUNNING, scorer))
            hurt_fielder(INJURY_THROWING, game.fielder);
    }

    // The throw home is cut off and goes to third, where the trailing runner is out.
    void cut_off_at_third(int32_t cut_off_man)
    {
        game.second_fielder = THIRD_BASEMAN;
        game.credit_assist(game.fielder);
        game.credit_assist(cut_off_man);
        game.credit_putout(THIRD_BASEMAN);
        result(3, 0, 0, 3, 1);
    }

    // The throw on a runner tagging from base 0 or 1 to the next base, taken by
    // second_fielder: safe, he stands there; out, a double play with the catch.
    void finish_tag_throw(int32_t from, int32_t tag, bool safe)
    {
        result(from + 1, safe ? 0 : 1, tag, 0, 0);
        if (safe)
        {
            move(from, from + 1);
            return;
        }
        game.runner_on[from] = nullptr;
        game.record_out();
        game.credit_assist(game.fielder);
        game.credit_putout(game.second_fielder);
        game.record_double_play(game.fielder, game.second_fielder);
    }

    void tag_from_first();
    void tag_from_second();
    void first_to_third();
    void tag_from_third();
    void second_to_home();
    void first_to_home();
};

// A fly ball deep enough: the runner on first tags and goes for second.
void TRY::tag_from_first()
{
    if (game.runner_on[1] != nullptr || game.ball_depth <= 2)
        return;
    int32_t base_value = 0;
    if (game.ball_depth == 3 && score() >= 126)
        base_value = 3000;
    else if (game.ball_depth == 4 && score() >= 76)
        base_value = 7000;
    if (base_value == 0)
        return;
    if (!check_play_chance(100000, round_play_value(m * (base_value + 20 * speed() - 20 * arm) / 100.0),
                           engine.GAME_TAGUP_FIRST_FREQUENCY))
        return;
    tries(1, 1);
    // The middle infielder on the throw's side covers second.
    const int32_t direction = game.ball_sector;
    const bool second_baseman = direction >= 4 || (direction == 3 && game.batter_bats_left);
    game.second_fielder = second_baseman ? SECOND_BASEMAN : SHORTSTOP;
    const bool safe =
        check_play_chance(100000, safe_chance(round_play_value(k * 90000 / 100.0) + 50 * score() - 100 * arm),
                          engine.GAME_TAGUP_FIRST_SUCCESS);
    finish_tag_throw(0, 0, safe);
}

// The runner on second tags and goes for third.
void TRY::tag_from_second()
{
    const int32_t depth = game.ball_depth;
    const bool right = game.ball_sector >= 4;
    if (depth <= 1 || game.runner_on[2] != nullptr || (game.ball_sector <= 2 && depth != 4))
        return;
    int32_t v = 0;
    if (depth == 2)
        v = 50 * score() - 50 * arm + (right ? 10000 : 5000);
    else if (depth == 3)
        v = 100 * score() - 50 * arm + (right ? 30000 : 15000);
    else
        v = 100 * score() - 100 * arm + (right ? 75000 : 50000);
    if (v >= 30000 && depth >= 3)
    {
        // Too deep to bother throwing.
        tries(2, 1);
        result(2, 0, 1, 1, 0);
        move(1, 2);
        return;
    }
    if (!check_play_chance(100000, round_play_value(v * m / 100.0), engine.GAME_TAGUP_SECOND_FREQUENCY))
        return;
    tries(2, 1);
    if (game.check_outfield_throwing_error(game.fielder, 2))
        return;
    game.second_fielder = THIRD_BASEMAN;
    const int32_t chance =
        round_play_value(k * 80000 / 100.0) + 100 * baserunning(runner) - 150 * arm;
    finish_tag_throw(1, 1, check_play_chance(100000, safe_chance(chance), engine.GAME_TAGUP_SECOND_SUCCESS));
}

// On a single, the runner from first (now on second) goes on to third.
void TRY::first_to_third()
{
    if (game.ball_stays_infield)
        return;
    const int32_t direction = game.ball_sector;
    double base_value = direction <= 1 ? 7000 : direction <= 3 ? 25000 : direction == 4 ? 55000 : 85000;
    if (game.ball_type == 0 || game.ball_speed == 0)
        base_value = round_play_value(base_value * 1.25);
    else if (game.ball_speed == 2)
        base_value = round_play_value(base_value * 0.7);
    if (game.ball_depth > 2)
        base_value += 2500 * game.ball_depth - 5000;
    int32_t v = round_play_value((score() / 2 + 66) / 100.0 * base_value) - 40 * arm;
    if (game.outfield_positioning == OUTFIELD_IN)
        v -= 8000;
    if (game.runner_going[0])
        v += 10000;
    else if (game.outs == 2)
        v += 5000;
    if (!check_play_chance(100000, round_play_value(v * m / 100.0),
                           engine.GAME_EXTRA_BASE_FROM_SECOND_FREQUENCY))
        return;
    tries(2, 0);
    game.second_fielder = THIRD_BASEMAN;
    if (game.check_outfield_throwing_error(game.fielder, 2))
        return;
    const int32_t chance = round_play_value(k * (95500 - 2000 * game.outs) / 100.0) + 40 * baserunning(runner) -
                           40 * arm;
    if (check_play_chance(100000, safe_chance(chance), engine.GAME_EXTRA_BASE_FROM_SECOND_SUCCESS))
    {
        if (uniform(700) < running_score(game.runner_on[0]))
        {
            // The batter-runner takes second on the throw.
            result(2, 0, 0, 1, 0);
            move(1, 2);
            hurt_runner(INJURY_RUNNING, runner);
            game.advance_runner(0, 1);
            return;
        }
        if (draw_play_coin() && uniform(200) < speed())
            result(2, 0, 0, 0, 0);
        else
        {
            result(2, 0, 0, 1, 0);
            hurt_fielder(INJURY_THROWING, game.fielder);
        }
        move(1, 2);
        hurt_runner(INJURY_RUNNING, runner);
        return;
    }
    result(2, 1, 0, 0, 0);
    game.credit_assist(game.fielder);
    game.credit_putout(THIRD_BASEMAN);
    if (!hurt_runner(INJURY_RUNNING, runner) && !hurt_fielder(INJURY_BASE_COLLISION, THIRD_BASEMAN) &&
        !hurt_runner(INJURY_BASE_COLLISION, runner))
        hurt_fielder(INJURY_THROWING, game.fielder);
    game.runner_on[1] = nullptr;
    game.record_out();
    if (game.outs < 3 && uniform(200) < running_score(game.runner_on[0]))
        game.advance_runner(0, 1);
}

// The runner on third tags on a caught fly: the sacrifice fly, or the throw home.
void TRY::tag_from_third()
{
    if (game.fielder <= 6)
        return;
    const int32_t depth = game.ball_depth;
    const double f = engine.GAME_TAGUP_THIRD_FREQUENCY;
    const double s = game.league != nullptr ? game.league->league_totals_mod_sac_flies : 1.0;
    bool no_throw = depth == 4 || game.range_class == 4;
    int32_t t = 0;
    if (!no_throw)
    {
        if (depth == 3)
        {
            no_throw = uniform(150) <= round_play_value(2.0 * speed() * f / 100.0 * s);
            t = game.range_class < 3 ? 90000 : 75000;
        }
        else if (depth == 2)
        {
            no_throw = uniform(400) <= round_play_value((round_play_value(1.5 * speed()) - arm) * f / 100.0 * s);
            t = 75000;
        }
        else if (depth == 1)
            t = speed() <= 100 ? 10000 : 20000;
        else
            t = game.range_class < 3 ? 0 : 75000;
    }
    PLAYER* trailing = game.runner_on[1];
    if (no_throw)
    {
        tries(3, 1);
        result(3, 0, 1, 0, 0);
        score_from_third();
        if (trailing != nullptr)
        {
            if (depth == 4 && uniform(200) < running_score(trailing))
                game.advance_runner(1, 1);
            else if (depth == 3 && game.ball_sector >= 4 && uniform(500) < running_score(trailing))
                game.advance_runner(1, 1);
        }
        game.sacrifice_fly = 1;
        return;
    }
    const int32_t go_factor = round_play_value(engine.GAME_TAGUP_THIRD_FREQUENCY * s);
    if (!check_play_chance(90000, round_play_value(m * (t + 100 * speed() - 100 * arm) / 100.0), go_factor))
        return;
    tries(3, 1);
    game.second_fielder = CATCHER;
    if (game.check_outfield_throwing_error(game.fielder, 3))
        return;
    game.home_plate_collision = depth == 2 && uniform(30) == 1 ? 1 : 0;
    if (check_play_chance(90000, safe_chance(round_play_value(k * 90000 / 100.0) + 50 * score() - 100 * arm),
                          engine.GAME_TAGUP_THIRD_SUCCESS))
    {
        result(3, 0, 1, 1, 0);
        score_from_third();
        game.sacrifice_fly = 1;
        if (trailing != nullptr && depth == 3 && game.ball_sector >= 4 && uniform(500) < running_score(trailing))
            game.advance_runner(1, 1);
        if (!hurt_fielder(INJURY_THROWING, game.fielder) && game.home_plate_collision)
            hurt_fielder(INJURY_PLATE_COLLISION, CATCHER);
        return;
    }
    result(3, 1, 1, 0, 0);
    game.credit_assist(game.fielder);
    game.credit_putout(CATCHER);
    plate_injuries(runner);
    game.runner_on[2] = nullptr;
    // The runners behind him move up on the throw home before the out counts.
    game.advance_runner(1, 1);
    game.advance_runner(0, 1);
    game.record_out();
    game.record_double_play(game.fielder, CATCHER);
}

// On a single, the runner from second (now on third) tries to score.
void TRY::second_to_home()
{
    if (game.ball_stays_infield)
        return;
    const int32_t outs = std::clamp<int32_t>(game.outs, 0, 2);
    static constexpr int32_t going_values[3] = {58000, 75000, 98000};
    static constexpr int32_t holding_values[3] = {43000, 60000, 83000};
    int32_t base_value = game.runner_going[1] ? going_values[outs] : holding_values[outs];
    if (game.ball_type == 0 || game.ball_speed == 0 || game.ball_depth > 2)
        base_value = round_play_value(base_value * 1.2);
    else if (game.ball_speed == 2)
        base_value = round_play_value(base_value * 0.75);
    int32_t v = base_value + 100 * score() - 30 * arm - 10000;
    if (game.outfield_positioning == OUTFIELD_IN)
        v -= 30000;
    if (!check_play_chance(100000, round_play_value(v * m / 100.0), engine.GAME_EXTRA_BASE_FROM_THIRD_FREQUENCY))
        return;
    tries(3, 0);
    game.second_fielder = CATCHER;
    if (uniform(4) == 1 && game.check_outfield_throwing_error(game.fielder, 3))
        return;
    static constexpr int32_t safe_values[3] = {98000, 96000, 92500};
    const int32_t chance = round_play_value(k * safe_values[outs] / 100.0) + 20 * baserunning(runner) - 30 * arm;
    if (check_play_chance(100000, safe_chance(chance), engine.GAME_EXTRA_BASE_FROM_THIRD_SUCCESS))
    {
        score_from_third();
        PLAYER* trailing = game.runner_on[1];
        if (trailing != nullptr && uniform(baserunning(trailing) / 10 - 5 * game.outs + 20) == 1 &&
            baserunning(trailing) <= 99)
        {
            // The cut-off man catches the trailing runner going for third.
            game.third_fielder = SHORTSTOP;
            cut_off_at_third(SHORTSTOP);
            if (!hurt_fielder(INJURY_BASE_COLLISION, THIRD_BASEMAN))
                hurt_runner(INJURY_BASE_COLLISION, trailing);
            game.record_out();
            game.runner_on[1] = nullptr;
            return;
        }
        if (trailing != nullptr && uniform(30) == 1)
        {
            game.second_fielder = THIRD_BASEMAN;
            game.third_fielder = SHORTSTOP;
            result(3, 0, 0, 2, 1);
            move(1, 2);
            return;
        }
        if (uniform(100) >= 20)
        {
            result(3, 0, 0, 0, 0);
            return;
        }
        game.home_plate_collision = uniform(1000) == 1 ? 1 : 0;
        result(3, 0, 0, 1, 0);
        plate_injuries(runner);
        if (uniform(175) < baserunning(game.runner_on[0]))
        {
            game.advance_runner(1, 1);
            game.advance_runner(0, 1);
        }
        return;
    }
    game.home_plate_collision = uniform(50) == 1 ? 1 : 0;
    result(3, 1, 0, 0, 0);
    game.credit_assist(game.fielder);
    game.credit_putout(CATCHER);
    plate_injuries(runner);
    game.runner_on[2] = nullptr;
    game.record_out();
    if (game.outs < 3 && uniform(150) < running_score(game.runner_on[0]))
    {
        game.advance_runner(1, 1);
        game.advance_runner(0, 1);
    }
}

// On a double, the runner from first (now on third) tries to score, maybe through a
// relay man.
void TRY::first_to_home()
{
    const int32_t outs = std::clamp<int32_t>(game.outs, 0, 2);
    static constexpr int32_t going_values[3] = {41000, 50000, 69000};
    static constexpr int32_t holding_values[3] = {30000, 39000, 58000};
    const int32_t base_value = game.runner_going[0] ? going_values[outs] : holding_values[outs];
    if (!check_play_chance(100000, round_play_value(m * (base_value - 6000 - 30 * arm + 100 * score()) / 100.0),
                           engine.GAME_EXTRA_BASE_FROM_THIRD_FREQUENCY))
        return;
    tries(3, 0);
    game.second_fielder = CATCHER;
    const int32_t direction = game.ball_sector;
    if (arm >= 150 && uniform(2000) < arm)
        game.third_fielder = 0;
    else
        game.third_fielder =
            direction <= 2 || (direction == 3 && !game.batter_bats_left) ? SHORTSTOP : SECOND_BASEMAN;
    const int32_t relay = game.third_fielder;
    if (relay == 0 && uniform(4) == 1 && game.check_outfield_throwing_error(game.fielder, 3))
        return;
    int32_t relay_arm = 0;
    if (relay != 0)
        if (const PLAYER* relay_man = game.get_fielding_player(relay); relay_man != nullptr)
            relay_arm = relay_man->fielding_ratings.infield_arm;
    static constexpr int32_t safe_values[3] = {97000, 94000, 92000};
    const int32_t throw_strength = relay != 0 ? 20 * (arm + relay_arm) : 30 * arm;
    const int32_t chance =
        round_play_value(k * safe_values[outs] / 100.0) + 20 * baserunning(runner) - throw_strength;
    PLAYER* batter_runner = game.runner_on[1];
    if (check_play_chance(100000, safe_chance(chance), engine.GAME_EXTRA_BASE_FROM_THIRD_SUCCESS))
    {
        score_from_third();
        if (uniform(2) != 1)
        {
            result(3, 0, 0, 0, 1);
            return;
        }
        if (relay != 0 && uniform(2 * baserunning(batter_runner) + 400) <= 50)
        {
            // The relay man cuts the throw and gets the batter-runner at third.
            cut_off_at_third(relay);
            if (!hurt_runner(INJURY_BASE_COLLISION, batter_runner))
                hurt_runner(INJURY_RUNNING, batter_runner);
            game.record_out();
            game.runner_on[1] = nullptr;
        }
        else if (uniform(450) < running_score(batter_runner))
        {
            result(3, 0, 0, 2, 1);
            game.advance_runner(1, 1);
        }
        else
            result(3, 0, 0, 1, 1);
        return;
    }
    result(3, 1, 0, 0, 0);
    hurt_runner(INJURY_RUNNING, runner);
    game.runner_on[2] = nullptr;
    game.record_out();
    game.credit_assist(game.fielder);
    if (relay != 0)
        game.credit_assist(relay);
    game.credit_putout(CATCHER);
    if (game.outs >= 3 || batter_runner == nullptr || game.runner_on[1] != batter_runner)
        return;
    if (uniform(200) <= running_score(batter_runner))
    {
        // He takes third on the throw home.
        if (uniform(30) == 1)
        {
            game.fielder = CATCHER;
            game.second_fielder = THIRD_BASEMAN;
            result(3, 1, 0, 1, 0);
            game.advance_runner(1, 1, true);
        }
        else
            game.advance_runner(1, 1);
        return;
    }
    const PLAYER* catcher = game.get_fielding_player(CATCHER);
    const int32_t catcher_arm = catcher != nullptr ? catcher->fielding_ratings.catcher_arm : 0;
    if (uniform(300 - catcher_arm) <= 9)
    {
        // The catcher throws him out at third.
        game.fielder = CATCHER;
        game.second_fielder = THIRD_BASEMAN;
        result(3, 1, 0, 2, 0);
        game.runner_on[1] = nullptr;
        game.record_out();
        game.record_double_play(CATCHER, THIRD_BASEMAN, relay);
    }
    else if (uniform(20) == 1 && uniform(200) > catcher_arm)
    {
        // The catcher's throw to third gets away and the batter-runner scores on it:
        // an error, so his run is unearned and later two-out runs are too.
        game.fielder = CATCHER;
        game.second_fielder = THIRD_BASEMAN;
        result(3, 1, 0, 3, 0);
        game.runs_unearned_on_play = 1;
        game.error_in_half_inning = 1;
        game.advance_runner(1, 2);
        game.credit_error(CATCHER);
    }
}
} // namespace game_runners_impl

void GAME::advance_runner(int32_t base, int32_t bases, bool silent)
{
    if (outs >= 3)
        return;
    if (!silent && game_runners_impl::walk_off_reached(*this))
        return;
    if (base < 0 || base > 2 || bases < 1)
        return;
    PLAYER* runner = runner_on[base];
    if (runner == nullptr)
        return;

    // The runners ahead of him make room first, so the lead runner's event comes first.
    int32_t to = base;
    if (base == 0)
    {
        if (bases == 1)
            advance_runner(1, 1);
        else
        {
            advance_runner(2, 1);
            advance_runner(1, 2);
        }
        to = std::min(bases, 3);
    }
    else if (base == 1)
    {
        if (bases != 1 && bases != 2)
            return;
        advance_runner(2, 1);
        to = 1 + bases;
    }
    else
        to = 3;

    if (to < 3 && runner_on[to] != nullptr)
    {
        error_msgbox("GAME::advance_runner - base already occupied");
        return;
    }
    if (!silent)
        add_pbp_event(GAME_EVENT_RUNNER_ADVANCES, base, base == 2 ? 0 : to - base);
    runner_on[base] = nullptr;
    if (to >= 3)
        pending_runs.add(runner);
    else
        runner_on[to] = runner;
}

void GAME::advance_all_runners()
{
    for (int32_t b = 2; b >= 0; --b)
        advance_runner(b, 1);
}

void GAME::advance_base_close(int32_t base)
{
    using namespace game_runners_impl;
    if (outs >= 3 || walk_off_reached(*this))
        return;
    home_plate_collision = 0;
    if (base < 0 || base > 2 || runner_on[base] == nullptr || (base == 0 && pa_outcome != PA_AIR_OUT))
    {
        error_msgbox("Wrong base in advance_base_close!");
        return;
    }
    TRY attempt(*this, runner_on[base]);
    if (base == 0)
        attempt.tag_from_first();
    else if (base == 1 && pa_outcome == PA_AIR_OUT)
        attempt.tag_from_second();
    else if (base == 1 && pa_outcome == PA_SINGLE)
        attempt.first_to_third();
    else if (base == 2 && pa_outcome == PA_AIR_OUT)
        attempt.tag_from_third();
    else if (base == 2 && pa_outcome == PA_SINGLE)
        attempt.second_to_home();
    else if (base == 2 && pa_outcome == PA_DOUBLE)
        attempt.first_to_home();
}

void GAME::record_double_play(int32_t p1, int32_t p2, int32_t p3)
{
    const bool regular = get_game_type() == GAME_TYPE_REGULAR_SEASON;
    const int32_t positions[3] = {p1, p2, p3};
    for (int32_t i = 0; i < 3; ++i)
    {
        const int32_t position = positions[i];
        // A fielder who handles the ball twice turns one double play (the text still
        // names him each time).
        const bool seen = (i > 0 && positions[0] == position) || (i > 1 && positions[1] == position);
        PLAYER* player = position != 0 && !seen ? get_fielding_player(position) : nullptr;
        if (player == nullptr)
            continue;
        if (player->game_fielding_line != nullptr)
            ++player->game_fielding_line->dp;
        if (regular && player->game_fielding_record != nullptr)
            ++player->game_fielding_record->dp;
    }
    // The text joins the names with the earlier double plays before the count moves.
    add_double_play_text(p1, p2, p3);
    ++double_plays_turned[fielding_side];
    if (half_left_on_base > 0)
        --half_left_on_base;
}
