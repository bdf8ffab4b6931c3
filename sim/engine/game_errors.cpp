// Fielding, throwing and catching errors, checked when a fielder handles the ball. A
// check that charges an error plays the rest of the play itself (runners, batter, event,
// statistics) and answers true; the play routine that asked stops at once.
#include <algorithm>

#include "util/engine.h"
#include "model/players/basic_batting_stats.h"
#include "model/players/basic_pitching_stats.h"
#include "model/players/player.h"
#include "model/world/league.h"
#include "sim/engine/game.h"
#include "sim/engine/play_chance.h"
#include "sim/playbyplay/game_event_details.h"
#include "sim/playbyplay/game_event_dispatch.h"
#include "sim/engine/hit_location_vocabulary.h"
#include "util/random_numbers.h"

[[gnu::noinline]] bool check_play_chance(int32_t range, int32_t chance, int32_t factor_percent)
{
    return check_chance(range, chance, factor_percent);
}

[[gnu::noinline]] int32_t draw_play_number(int32_t n) { return get_random_number(n); }

[[gnu::noinline]] bool draw_play_coin() { return get_random_bool(); }

[[gnu::noinline]] int32_t round_play_value(double v) { return round_to_long(v); }

namespace game_errors_impl
{
// Hit-location codes and depths of the spots where a foul fly comes down.
struct FOUL_FLY_SPOT
{
    int32_t position;
    int32_t location;
    int32_t depth;
};
constexpr FOUL_FLY_SPOT LEFT_FIELD_FOUL = {POSITION_LEFT_FIELD, 54, 1};
constexpr FOUL_FLY_SPOT RIGHT_FIELD_FOUL = {POSITION_RIGHT_FIELD, 75, 1};
constexpr FOUL_FLY_SPOT INFIELD_FOULS[3] = {
    {POSITION_CATCHER, 11, 0}, {POSITION_THIRD_BASE, 34, 0}, {POSITION_FIRST_BASE, 18, 0}};

// The engine's factor times the league's errors modifier.
int32_t error_factor(const GAME& game, int32_t engine_factor)
{
    const double modifier = game.league != nullptr ? game.league->league_totals_mod_errors : 1.0;
    return round_play_value(engine_factor * modifier);
}

// The experience curve: how a fielder's error number d grows with little experience x
// at the position. The floor only lifts the value of a seasoned fielder.
int32_t experience_curve(int32_t d, int32_t x, int32_t floor)
{
    if (x < 20)
        return 4 * d + 200;
    if (x < 50)
        return 3 * d + 150;
    if (x < 100)
        return 2 * d + 100;
    return std::max(d + 200 - x, floor);
}

int32_t experience_at(const PLAYER* player, int32_t position)
{
    return player->fielding_experience[position];
}

int32_t times(int32_t chance, double factor)
{
    return round_play_value(chance * factor);
}

// The fielder at a position the checks may look at; null ends the check without error.
PLAYER* fielder_at(const GAME& game, int32_t position)
{
    if (position < POSITION_PITCHER || position > POSITION_RIGHT_FIELD)
        return nullptr;
    return game.get_fielding_player(position);
}

// The plate appearance that an error ended: an at-bat for the batter, a batter faced
// for the pitcher (and the league's totals in regular-season games).
void record_error_plate_appearance(GAME& game)
{
    game.work_batting = BASIC_BATTING_STATS();
    game.work_batting.ab = 1;
    game.work_batting.pa = 1;
    game.file_batter_line(game.pa_outcome, false);
    game.out_credit = BASIC_PITCHING_STATS();
    game.out_credit.ab = 1;
    game.out_credit.bf = 1;
    game.file_pitcher_line();
}

void mark_batter_reached_on_error(GAME& game)
{
    if (game.current_batter != nullptr)
        game.current_batter->game.reached_on_error = 1;
}

// The runner a throw to second, third or home was made at: the one on the base behind it.
PLAYER* runner_thrown_at(const GAME& game, int32_t base, bool batter_runs)
{
    return batter_runs && base >= 1 && base <= 3 ? game.runner_on[base - 1] : nullptr;
}

// Who owes his base to a wild or dropped throw on a batted ball. A throw to first was
// made at the batter: he is on by the error. A throw to a lead base was made at the runner
// ahead of him: the batter would have been safe on the fielder's choice anyway, and the
// error saves the runner, who would have been out; a run he scores later is unearned,
// the batter's need not be. (One who came home on the play is unearned by the play's own
// flag.)
void mark_reached_on_error_by_throw(GAME& game, PLAYER* thrown_at, int32_t base, bool batter_runs)
{
    if (thrown_at == nullptr)
    {
        // A throw to first, or the catcher's throw on a steal.
        if (!batter_runs || base == 0)
            mark_batter_reached_on_error(game);
        return;
    }
    for (PLAYER* runner : game.runner_on)
        if (runner == thrown_at)
            runner->game.reached_on_error = 1;
}

// Every runner moves up one base or two (third always one), and the batter, when he
// runs, takes the base behind them.
void move_runners_and_batter(GAME& game, int32_t bases, bool batter_runs)
{
    game.advance_runner(2, 1);
    game.advance_runner(1, bases);
    game.advance_runner(0, bases);
    if (batter_runs && game.current_batter != nullptr)
        game.runner_on[bases - 1] = game.current_batter;
}

// The flags of an error whose runs are unearned.
void set_unearned_flags(GAME& game)
{
    game.error_on_play = 1;
    game.runs_unearned_on_play = 1;
    game.error_in_half_inning = 1;
}

void tally_error(int32_t kind, int32_t position)
{
    if (position >= 0 && position <= POSITION_RIGHT_FIELD)
        ++GAME::play_tallies.errors_by[kind][position];
}

int32_t infield_fielding_chance(const GAME& game, const PLAYER* player, int32_t position)
{
    int32_t chance =
        experience_curve(230 - player->fielding_ratings.infield_error, experience_at(player, position), 0);
    switch (position)
    {
    case POSITION_PITCHER:
        chance /= 3;
        break;
    case POSITION_FIRST_BASE:
        chance += 10;
        break;
    case POSITION_THIRD_BASE:
        chance = times(chance, 1.5);
        break;
    case POSITION_SHORTSTOP:
        chance = times(chance, 1.2);
        break;
    default:
        break;
    }
    if (game.ball_type != BALL_TYPE_GROUND_BALL)
        chance /= 5;
    if (game.wet_field)
        chance *= 2;
    chance = times(std::max(chance, 75), 1.2);
    return std::min(chance, 800);
}

int32_t outfield_fielding_chance(const GAME& game, const PLAYER* player, int32_t position)
{
    int32_t chance =
        experience_curve(220 - player->fielding_ratings.outfield_error, experience_at(player, position), 0);
    if (position != POSITION_CENTER_FIELD)
        chance += 50;
    chance = std::max(chance, 50);
    if (game.ball_type == BALL_TYPE_POP_UP)
        chance /= 10;
    return times(chance, 1.2);
}

int32_t throwing_chance(const GAME& game, const PLAYER* player, int32_t position, int32_t base)
{
    int32_t chance = 0;
    if (position == POSITION_CATCHER)
        chance = (260 - player->fielding_ratings.catcher_ability) * 2;
    else
    {
        chance = experience_curve(220 - player->fielding_ratings.infield_error,
                                  experience_at(player, position), 0);
        if (position == POSITION_PITCHER && base == 0)
            chance = times(chance, 0.6);
        else if (position == POSITION_PITCHER && base == 1)
            chance *= 3;
        else if (position == POSITION_FIRST_BASE)
            chance /= 2;
        else if (position == POSITION_SECOND_BASE)
            chance = times(chance, 0.6);
        else if (position == POSITION_THIRD_BASE)
            chance = times(chance, 1.5);
    }
    chance = times(chance, 1.2);
    if (game.bunt_play)
        chance *= 2;
    return std::clamp(chance, 75, 600);
}

int32_t catching_chance(const PLAYER* receiver, int32_t position)
{
    int32_t chance = experience_curve(220 - receiver->fielding_ratings.outfield_error,
                                      experience_at(receiver, position), 10);
    if (position == POSITION_PITCHER)
        chance *= 3;
    else if (position == POSITION_FIRST_BASE)
        chance /= 4;
    else if (position == POSITION_SECOND_BASE)
        chance = times(chance, 0.8);
    else if (position == POSITION_SHORTSTOP)
        chance = times(chance, 1.3);
    return times(chance, 1.2);
}

int32_t foul_fly_chance(const GAME& game, const PLAYER* player, int32_t position)
{
    const bool outfielder = position >= POSITION_LEFT_FIELD;
    const int32_t d = outfielder ? 220 - player->fielding_ratings.outfield_error
                                 : 230 - player->fielding_ratings.infield_error;
    int32_t chance = experience_curve(d, experience_at(player, position), 10);
    if (game.ball_type == BALL_TYPE_POP_UP)
        chance /= 10;
    if (outfielder)
        chance = times(chance, 1.2);
    return chance;
}
} // namespace game_errors_impl

bool GAME::check_fielding_error(int32_t position)
{
    using namespace game_errors_impl;
    PLAYER* player = fielder_at(*this, position);
    if (player == nullptr)
        return false;
    // A hard ball that gets by is a hit; a dropped foul fly has its own check.
    if (range_class >= 3)
        return false;
    if (ball_type != BALL_TYPE_GROUND_BALL && is_foul_location())
        return false;

    const bool infield = position <= POSITION_SHORTSTOP;
    int32_t chance = 0;
    if (infield)
    {
        // The infield fly: nobody gains by dropping it.
        if (ball_type == BALL_TYPE_POP_UP && runner_on[0] != nullptr && runner_on[1] != nullptr && outs < 2)
            return false;
        chance = infield_fielding_chance(*this, player, position);
        if (!check_play_chance(7500, chance,
                               error_factor(*this, get_engine_factors().GAME_FIELDING_ERROR_FREQUENCY)))
            return false;
    }
    else
    {
        chance = outfield_fielding_chance(*this, player, position);
        if (!check_play_chance(19000, chance,
                               error_factor(*this, get_engine_factors().GAME_FIELDING_ERROR_FREQUENCY)))
            return false;
    }

    bool two_bases = false;
    if (!infield)
    {
        if (ball_type != BALL_TYPE_POP_UP)
        {
            if (ball_type == BALL_TYPE_LINE_DRIVE)
                two_bases = draw_play_coin();
            if (!two_bases && ball_depth >= 3)
                two_bases = draw_play_number(3) != 1;
        }
        if (outs == 2)
            two_bases = true;
    }
    add_pbp_event(GAME_EVENT_ERROR, ERROR_FIELDING, position, two_bases ? 1 : 0, 0, 0);
    tally_error(ERROR_FIELDING, position);
    mark_batter_reached_on_error(*this);
    move_runners_and_batter(*this, two_bases ? 2 : 1, true);
    set_unearned_flags(*this);
    credit_error(position);
    pa_ended_by_runner_play = 1;
    record_error_plate_appearance(*this);
    return true;
}

bool GAME::check_throwing_error(int32_t position, int32_t base, bool batter_runs)
{
    using namespace game_errors_impl;
    PLAYER* player = fielder_at(*this, position);
    if (player == nullptr)
        return false;
    const int32_t chance = throwing_chance(*this, player, position, base);
    if (!check_play_chance(7300, chance,
                           error_factor(*this, get_engine_factors().GAME_THROWING_ERROR_FREQUENCY)))
        return false;

    set_unearned_flags(*this);
    PLAYER* thrown_at = runner_thrown_at(*this, base, batter_runs);
    const int32_t r = draw_play_number(3);
    int32_t bases = 2;
    if (position == POSITION_CATCHER)
    {
        // The catcher's wild throw goes to the outfield: everybody takes two.
        if (batter_runs)
            add_pbp_event(GAME_EVENT_ERROR, ERROR_THROWING, POSITION_CATCHER, base, 1, 0);
        else
            add_pbp_event(GAME_EVENT_ERROR, ERROR_CATCHER_ON_STEAL, POSITION_CATCHER, base, 0, 0);
        tally_error(batter_runs ? ERROR_THROWING : ERROR_CATCHER_ON_STEAL, POSITION_CATCHER);
    }
    else
    {
        bases = base == 0 && r != 1 ? 2 : 1;
        add_pbp_event(GAME_EVENT_ERROR, ERROR_THROWING, position, base, bases == 2 ? 1 : 0, 0);
        tally_error(ERROR_THROWING, position);
    }
    move_runners_and_batter(*this, bases, batter_runs);
    mark_reached_on_error_by_throw(*this, thrown_at, base, batter_runs);
    credit_error(position);
    pa_ended_by_runner_play = 1;
    if (batter_runs)
        record_error_plate_appearance(*this);
    return true;
}

bool GAME::check_catching_error(int32_t receiver, int32_t thrower, int32_t base)
{
    using namespace game_errors_impl;
    PLAYER* player = fielder_at(*this, receiver);
    if (player == nullptr || thrower > POSITION_SHORTSTOP)
        return false;
    // A lone runner forced at second is never worth the risk of a drop to judge.
    if (base == 1 && count_runners_on_base() < 2)
        return false;
    const int32_t chance = catching_chance(player, receiver);
    if (!check_play_chance(17000, chance,
                           error_factor(*this, get_engine_factors().GAME_FIELDING_ERROR_FREQUENCY)))
        return false;

    set_unearned_flags(*this);
    PLAYER* thrown_at = runner_thrown_at(*this, base, true);
    add_pbp_event(GAME_EVENT_ERROR, ERROR_CATCHING, receiver, thrower, base, 0);
    tally_error(ERROR_CATCHING, receiver);
    move_runners_and_batter(*this, 1, true);
    mark_reached_on_error_by_throw(*this, thrown_at, base, true);
    credit_error(receiver);
    pa_ended_by_runner_play = 1;
    record_error_plate_appearance(*this);
    return true;
}

bool GAME::check_outfield_error_on_hit(int32_t position)
{
    using namespace game_errors_impl;
    if (position < POSITION_LEFT_FIELD)
        return false;
    PLAYER* player = fielder_at(*this, position);
    if (player == nullptr || (ball_type != BALL_TYPE_GROUND_BALL && ball_type != BALL_TYPE_LINE_DRIVE))
        return false;
    const int32_t chance = times(
        experience_curve(220 - player->fielding_ratings.outfield_error, experience_at(player, position), 10),
        1.2);
    if (!check_play_chance(16000, chance,
                           error_factor(*this, get_engine_factors().GAME_FIELDING_ERROR_FREQUENCY)))
        return false;

    // The single keeps its own statistics and earned-run flags; the error only adds the
    // extra base.
    error_on_play = 1;
    add_pbp_event(GAME_EVENT_ERROR, ERROR_OUTFIELD_ON_HIT, position, 0, 0, 0);
    tally_error(ERROR_OUTFIELD_ON_HIT, position);
    advance_runner(2, 1);
    if (runner_on[1] != nullptr)
        runner_on[1]->game.reached_on_error = 1;
    advance_runner(1, 2);
    advance_runner(0, 2);
    if (current_batter != nullptr)
        runner_on[1] = current_batter;
    credit_error(position);
    return true;
}

bool GAME::check_outfield_throwing_error(int32_t position, int32_t base)
{
    using namespace game_errors_impl;
    if (position < POSITION_LEFT_FIELD)
        return false;
    PLAYER* player = fielder_at(*this, position);
    if (player == nullptr)
        return false;
    if (base == 3 && count_runners_on_base() < 2)
        return false;
    int32_t chance =
        experience_curve(220 - player->fielding_ratings.outfield_error, experience_at(player, position), 0);
    if (position != POSITION_CENTER_FIELD)
        chance += 50;
    chance = std::max(times(chance, 1.2), 20);
    if (!check_play_chance(4000, chance,
                           error_factor(*this, get_engine_factors().GAME_THROWING_ERROR_FREQUENCY)))
        return false;

    error_on_play = 1;
    if (runner_on[1] != nullptr)
        runner_on[1]->game.reached_on_error = 1;
    add_pbp_event(GAME_EVENT_ERROR, ERROR_OUTFIELD_THROW, position, base, 1, 0);
    tally_error(ERROR_OUTFIELD_THROW, position);
    move_runners_and_batter(*this, 1, false);
    credit_error(position);
    pa_ended_by_runner_play = 1;
    return true;
}

bool GAME::try_foul_fly_error()
{
    using namespace game_errors_impl;
    if (draw_play_number(1000) > 20)
        return false;
    FOUL_FLY_SPOT spot{};
    if (draw_play_number(3) == 1)
        spot = draw_play_coin() ? LEFT_FIELD_FOUL : RIGHT_FIELD_FOUL;
    else
        spot = INFIELD_FOULS[draw_play_number(3) - 1];
    hit_location = spot.location;
    ball_depth = spot.depth;

    PLAYER* player = fielder_at(*this, spot.position);
    if (player == nullptr)
        return false;
    const int32_t chance = foul_fly_chance(*this, player, spot.position);
    if (!check_play_chance(5000, chance,
                           error_factor(*this, get_engine_factors().GAME_FIELDING_ERROR_FREQUENCY)))
        return false;

    error_on_play = 1;
    ball_type = BALL_TYPE_POP_UP;
    compute_landing_point(false, 0);
    runs_unearned_on_play = 1;
    error_in_half_inning = 1;
    mark_batter_reached_on_error(*this);
    const int32_t fielder_before = fielder;
    fielder = spot.position;
    add_pbp_event(GAME_EVENT_ERROR, ERROR_FOUL_FLY, spot.position, 0, 0, 0);
    tally_error(ERROR_FOUL_FLY, spot.position);
    fielder = fielder_before;
    credit_error(spot.position);
    // The batter stays at bat with a fresh outcome.
    new_pa_pending = 1;
    return true;
}
