// Ground-ball double plays and the triple play.

#include "util/engine.h"
#include "model/players/player.h"
#include "model/world/league.h"
#include "platform/app_hooks.h"
#include "sim/engine/game.h"
#include "sim/engine/play_chance.h"
#include "sim/playbyplay/game_event_dispatch.h"
#include "util/random_numbers.h"

namespace game_double_plays_impl
{
// INFIELD_IN through SHIFT_RIGHT are values of infield_positioning, which holds one at a time, so
// a shift and a drawn-in infield cannot both apply. SPEED_HARD belongs to ball_speed; it shares
// the number 2 with INFIELD_IN but must not be compared with the positioning.
constexpr int32_t INFIELD_IN = 2;
constexpr int32_t THIRD_BASEMAN_IN = 4;
constexpr int32_t FIRST_BASEMAN_IN = 5;
constexpr int32_t SHIFT_LEFT = 7;
constexpr int32_t SHIFT_RIGHT = 8;
constexpr int32_t SPEED_HARD = 2;

// What an attempt came to: an error took the play over, one out, or both.
enum class ATTEMPT
{
    // The helper returns this before it has moved a runner or recorded an out, and
    // play_double_play then leaves at once without adding either.
    ERROR,
    // The lead out stands but the second one does not. The helper settles the bases, and
    // play_double_play records the one out.
    FAILED,
    // The helper has recorded the first out itself; play_double_play adds the second.
    TURNED,
};

// The league's modifier is 1.0 for the real game's double plays, about .08 a time on first
// base in every year since 1975. The base chances alone turn 15% fewer (.068 a time on first
// in the first season of new 2008 worlds, where no season has fitted the modifier yet), so
// the modifier is read against this level: 1.2 brings that season to .080.
constexpr double DOUBLE_PLAY_LEVEL = 1.2;

// Without a league the modifier counts as 1.0, so the result is 1.2. A helper with a base of 500
// then starts from 600.
double get_double_play_modifier(const GAME& game)
{
    return DOUBLE_PLAY_LEVEL * (game.league != nullptr ? game.league->league_totals_mod_double_plays : 1.0);
}

// An empty base or missing batter gives speed 0, which takes nothing off a chance.
int32_t get_speed(const PLAYER* player)
{
    return player != nullptr ? player->running_ratings.speed : 0;
}

// T(p): the turn-double-play rating of the player at the position, scaled by experience.
int32_t get_turn_rating(const GAME& game, int32_t position)
{
    // The fielding side may have nobody at the position; the rating then adds 0 to the chance.
    const PLAYER* player = game.get_fielding_player(position);
    return player != nullptr ? player->get_double_play_rating(true) : 0;
}

// A ball the fielder had to reach for makes everything after it harder.
int32_t get_reach_bonus(int32_t difficulty)
{
    // The result is zero or negative: 0 up to difficulty 2, -200 at 3 and -400 at 4. Callers
    // therefore add it.
    return difficulty >= 3 ? 400 - 200 * difficulty : 0;
}

// Callers subtract this. A left-handed batter starts closer to first base, which makes the relay
// there harder.
int32_t get_batter_side_penalty(const GAME& game)
{
    return game.batter_bats_left ? 100 : 0;
}

// The man at second when the first baseman starts the play.
int32_t get_second_base_cover(const GAME& game)
{
    return game.infield_positioning == SHIFT_RIGHT ? POSITION_THIRD_BASE : POSITION_SHORTSTOP;
}

// Unless held, the runner on third scores; then the runner on the base moves up.
void move_up_behind_the_play(GAME& game, int32_t base, bool hold)
{
    // Bases are indexed from 0, so 2 is third. The lead runner goes first so that third is empty
    // before a runner on second moves there.
    if (!hold)
        game.advance_runner(2, 1);
    game.advance_runner(base, 1);
}

// The runner put out on out_base in a turned play leaves the bases; with fewer than two
// outs now the runner on third scores unless held, and the runner on moving_base moves up.
void finish_turned_play(GAME& game, int32_t out_base, int32_t moving_base, bool hold)
{
    // The out runner must leave before moving_base advances: with out_base 1 and moving_base 0,
    // the man from first needs second empty.
    game.runner_on[out_base] = nullptr;
    game.record_out();
    // Only the first of the two outs is in the count here. Starting with none out, outs is now 1
    // and the others move up; starting with one out, it is 2, the second out will end the inning,
    // and nobody advances or scores.
    if (game.outs < 2)
        move_up_behind_the_play(game, moving_base, hold);
}

// Home to first, with the bases loaded and the infield in (or the pitcher fielding).
ATTEMPT turn_home_to_first(GAME& game)
{
    // This play takes no hold flag, because the runner from third is the one forced out at home.
    const int32_t f = game.fielder;
    const PLAYER* fielder = game.get_fielding_player(f);
    const PLAYER* catcher = game.get_fielding_player(POSITION_CATCHER);
    const int32_t catcher_arm = catcher != nullptr ? catcher->fielding_ratings.catcher_arm : 0;
    const int32_t speed = get_speed(game.current_batter);
    const bool middle = f == POSITION_SECOND_BASE || f == POSITION_SHORTSTOP;
    int32_t chance = 0;
    // Drawn in, or with the pitcher or catcher fielding, the turn rating counts and the batter's
    // speed is taken off once. From normal depth the longer throw brings in the infield arm, and
    // the speed is taken off twice.
    if (f == POSITION_PITCHER || f == POSITION_CATCHER || game.infield_positioning == INFIELD_IN)
        chance = (fielder != nullptr ? fielder->fielding_ratings.turn_doubleplay : 0) + catcher_arm - speed +
                 (middle ? 100 : 200);
    else
    {
        // A third baseman playing in gets 450. With an arm of 100, a catcher arm of 100 and a
        // batter speed of 80, the chance is 100 + 100 - 160 + 450 = 490. The middle infielders get
        // no base at all.
        int32_t base = 50;
        if (f == POSITION_FIRST_BASE)
            base = game.infield_positioning == FIRST_BASEMAN_IN ? 450 : 350;
        else if (f == POSITION_THIRD_BASE)
            base = game.infield_positioning == THIRD_BASEMAN_IN ? 450 : 350;
        else if (middle)
            base = 0;
        chance =
            (fielder != nullptr ? fielder->fielding_ratings.infield_arm : 0) + catcher_arm - 2 * speed + base;
    }
    // A runner already going from third wipes out whatever the ratings gave. This must stay after
    // both branches, since each of them assigns chance afresh.
    if (game.runner_going[2])
        chance = 0;
    // The league modifier is worked into the factor here. The other helpers put it into the base
    // of their chance and pass the plain frequency, so it must not be added to the chance here as
    // well.
    const int32_t factor =
        round_play_value(get_engine_factors().GAME_DOUBLE_PLAY_FREQUENCY * get_double_play_modifier(game));
    game.second_fielder = POSITION_CATCHER;
    if (check_play_chance(1200, chance, factor))
    {
        game.third_fielder = POSITION_FIRST_BASE;
        // A catcher who fields the ball himself has nobody to throw to at home, so he gets no
        // assist for that leg and the double play is recorded with two names instead of three.
        if (f != POSITION_CATCHER)
            game.credit_assist(f);
        game.credit_putout(POSITION_CATCHER);
        game.credit_assist(POSITION_CATCHER);
        game.credit_putout(POSITION_FIRST_BASE);
        if (f == POSITION_CATCHER)
            game.record_double_play(POSITION_CATCHER, POSITION_FIRST_BASE);
        else
            game.record_double_play(f, POSITION_CATCHER, POSITION_FIRST_BASE);
        game.add_pbp_event(GAME_EVENT_DOUBLE_PLAY, 17, 4, 1, 0, 0);
        game.runner_on[2] = nullptr;
        game.record_out();
        if (game.outs < 2)
        {
            // The runner on second moves before the one on first, so each steps onto an empty
            // base. Nobody scores, as the man from third is out.
            game.advance_runner(1, 1);
            game.advance_runner(0, 1);
        }
        return ATTEMPT::TURNED;
    }
    // This flag goes to the commentary event only; the bases come out the same whether it is 0 or
    // 1. The same holds for held in the other helpers.
    const int32_t held = draw_play_number(3) == 1 ? 1 : 0;
    game.third_fielder = f == POSITION_FIRST_BASE ? POSITION_SECOND_BASE : POSITION_FIRST_BASE;
    if (f != POSITION_CATCHER)
        game.credit_assist(f);
    game.credit_putout(POSITION_CATCHER);
    game.add_pbp_event(GAME_EVENT_DOUBLE_PLAY, 17, 4, 1, 1, held);
    // Third is cleared first, then the runners move up from the lead man back, and the batter
    // takes first last. Putting him there earlier would overwrite the runner still standing on it.
    game.runner_on[2] = nullptr;
    game.advance_runner(1, 1);
    game.advance_runner(0, 1);
    game.runner_on[0] = game.current_batter;
    return ATTEMPT::FAILED;
}

// Who takes the throw at second when an infielder other than the first baseman fields it.
int32_t choose_pivot(const GAME& game)
{
    // Returning the fielder's own position means he steps on second himself. The caller reads that
    // as an unassisted putout and checks no throw.
    const int32_t direction = game.infield_lane;
    const int32_t difficulty = game.range_class;
    const bool shift_right = game.infield_positioning == SHIFT_RIGHT;
    switch (game.fielder)
    {
    case POSITION_PITCHER:
    case POSITION_CATCHER:
        if (shift_right)
            return POSITION_THIRD_BASE;
        // The draw stands before the shift test, so a number is drawn even when the left shift
        // already decides the answer. In the cases below the draws come last and happen only if
        // the other conditions hold. Reordering either changes how many numbers are used.
        return draw_play_number(4) == 1 || game.infield_positioning == SHIFT_LEFT ? POSITION_SECOND_BASE
                                                                                   : POSITION_SHORTSTOP;
    case POSITION_SHORTSTOP:
        if (direction == 5 && difficulty <= 3 && draw_play_number(12) < 4)
            return POSITION_SHORTSTOP;
        if (direction >= 6 && shift_right)
            return POSITION_THIRD_BASE;
        if (direction == 4 && game.ball_speed == SPEED_HARD && draw_play_number(13) <= 2)
            return POSITION_SHORTSTOP;
        return POSITION_SECOND_BASE;
    case POSITION_SECOND_BASE:
        if (direction >= 7 && shift_right)
            return POSITION_THIRD_BASE;
        if (!shift_right && ((direction == 5 && difficulty <= 3 && draw_play_coin()) ||
                             (direction == 6 && difficulty <= 1 && game.ball_speed == SPEED_HARD &&
                              draw_play_number(3) == 1)))
            return POSITION_SECOND_BASE;
        return POSITION_SHORTSTOP;
    case POSITION_THIRD_BASE:
        if (shift_right)
            return direction == 5 ? POSITION_THIRD_BASE : POSITION_SHORTSTOP;
        return POSITION_SECOND_BASE;
    default:
        // Nobody else starts this play; the shortstop covers second for him.
        return POSITION_SHORTSTOP;
    }
}

// To second and on to first.
ATTEMPT turn_second_to_first(GAME& game, bool hold)
{
    const int32_t f = game.fielder;
    const int32_t difficulty = game.range_class;
    // With a modifier of 1.0, a hard ball and difficulty 2, this gives 600 + 150 + 300 - 300 =
    // 750. Here each step of difficulty costs 150, unlike get_reach_bonus, which starts at 3.
    int32_t chance = round_play_value(get_double_play_modifier(game) * 500) +
                     (game.ball_speed == SPEED_HARD ? 150 : 0) + 300 - 150 * difficulty;
    if (f == POSITION_CATCHER)
        chance -= 300;
    else if (f == POSITION_PITCHER)
        chance -= 180;
    else if (f == POSITION_THIRD_BASE && game.infield_lane == 3 && difficulty <= 2)
        chance += 100;
    else if ((f == POSITION_SECOND_BASE || f == POSITION_SHORTSTOP) && difficulty >= 2)
        chance -= 30;
    chance -= get_batter_side_penalty(game);
    // Carrying on from 750: a third baseman on lane 3 adds 100, a right-handed batter of speed 80
    // takes off 240, and a turn rating of 100 brings the chance to 710.
    chance -= 3 * get_speed(game.current_batter);
    chance += get_turn_rating(game, f);
    if (game.infield_positioning == INFIELD_IN)
        chance -= 200;

    const int32_t pivot = choose_pivot(game);
    // Set before the error checks and the roll, because play_double_play reads it as the pivot
    // when it tallies a turned play.
    game.second_fielder = pivot;
    const bool alone = pivot == f;
    const int32_t event_kind = alone ? 19 : 18;
    // Going alone replaces half the pivot's rating with a flat 300 and skips both error checks, as
    // there is no throw to second.
    if (alone)
        chance += 300;
    else
    {
        chance += get_turn_rating(game, pivot) / 2;
        // The catch is checked first, and the throw only if the catch held, so at most one error
        // comes out of this leg.
        if (game.check_catching_error(pivot, f, 1) || game.check_throwing_error(f, 1, true))
            return ATTEMPT::ERROR;
    }
    if (check_play_chance(1200, chance, get_engine_factors().GAME_DOUBLE_PLAY_FREQUENCY))
    {
        game.third_fielder = POSITION_FIRST_BASE;
        if (!alone)
            game.credit_assist(f);
        game.credit_putout(pivot);
        game.credit_assist(pivot);
        game.credit_putout(POSITION_FIRST_BASE);
        if (alone)
            game.record_double_play(f, POSITION_FIRST_BASE);
        else
            game.record_double_play(f, pivot, POSITION_FIRST_BASE);
        game.add_pbp_event(GAME_EVENT_DOUBLE_PLAY, event_kind, 2, 1, 0, 0);
        // The runner from first (index 0) is the one put out, and the runner on second (index 1)
        // moves up.
        finish_turned_play(game, 0, 1, hold);
        return ATTEMPT::TURNED;
    }
    PLAYER* runner = game.runner_on[0];
    // Needs the runner still on first, so it comes before the base is cleared. With speeds of 100
    // and 120, a draw below 220 sets the flag.
    const int32_t held = draw_play_number(500) < get_speed(game.current_batter) + get_speed(runner) ? 1 : 0;
    if (!alone)
        game.credit_assist(f);
    game.credit_putout(pivot);
    game.add_pbp_event(GAME_EVENT_DOUBLE_PLAY, event_kind, 2, 1, 1, held);
    // The runner is out at second before anyone looks at the slide.
    game.runner_on[0] = nullptr;
    // At most one man is hurt: the runner is checked only if the covering fielder came through.
    // The saved runner pointer is used because his base is already empty.
    if (PLAYER* covering = game.get_fielding_player(pivot);
        covering != nullptr && game.check_injury(5, covering))
        game.replace_injured_player(game.fielding_side, covering);
    else if (runner != nullptr && game.check_injury(5, runner))
        game.replace_injured_player(game.batting_side, runner);
    game.runner_on[0] = game.current_batter;
    move_up_behind_the_play(game, 1, hold);
    return ATTEMPT::FAILED;
}

// The first baseman to second and back to first (3-6-3).
ATTEMPT turn_first_to_second_and_back(GAME& game, bool hold)
{
    const int32_t difficulty = game.range_class;
    const int32_t direction = game.infield_lane;
    // A hard ball at difficulty 3 from a left-handed batter gives 540 + 150 - 200 - 100 = 390
    // before ratings and speed.
    int32_t chance = round_play_value(get_double_play_modifier(game) * 450) +
                     (game.ball_speed == SPEED_HARD ? 150 : 0) + get_reach_bonus(difficulty) -
                     get_batter_side_penalty(game);
    const int32_t pivot = get_second_base_cover(game);
    game.second_fielder = pivot;
    // Only the throw to second is checked for an error, and before anything is credited.
    if (game.check_throwing_error(POSITION_FIRST_BASE, 1, true))
        return ATTEMPT::ERROR;
    chance += get_turn_rating(game, POSITION_FIRST_BASE) / 2 + get_turn_rating(game, pivot) / 2 -
              2 * get_speed(game.current_batter);
    if (check_play_chance(1000, chance, get_engine_factors().GAME_DOUBLE_PLAY_FREQUENCY))
    {
        int32_t relay = POSITION_FIRST_BASE;
        // The pivot is the shortstop or, under the right shift, the third baseman, so the second
        // baseman is free to cover first. The pitcher covers only in the other branch, on draws of
        // 3 or less.
        if (direction <= 7 && difficulty >= 2)
            relay = draw_play_coin() ? POSITION_SECOND_BASE : POSITION_FIRST_BASE;
        else
            relay = draw_play_number(10) > 3 ? POSITION_FIRST_BASE : POSITION_PITCHER;
        game.third_fielder = relay;
        game.credit_assist(POSITION_FIRST_BASE);
        game.credit_putout(pivot);
        game.credit_assist(pivot);
        game.credit_putout(relay);
        game.record_double_play(POSITION_FIRST_BASE, pivot, relay);
        game.add_pbp_event(GAME_EVENT_DOUBLE_PLAY, 20, 2, 1, 0, 0);
        finish_turned_play(game, 0, 1, hold);
        return ATTEMPT::TURNED;
    }
    const int32_t held = draw_play_number(3) != 1 ? 1 : 0;
    // Nobody gets the ball at first, but the commentary names who was covering.
    int32_t relay = POSITION_FIRST_BASE;
    if (direction <= 7)
        relay = difficulty >= 2 && draw_play_coin() ? POSITION_SECOND_BASE : POSITION_FIRST_BASE;
    else if (difficulty >= 3 && draw_play_coin() && draw_play_coin())
        relay = POSITION_PITCHER;
    game.third_fielder = relay;
    game.credit_assist(POSITION_FIRST_BASE);
    game.credit_putout(pivot);
    game.add_pbp_event(GAME_EVENT_DOUBLE_PLAY, 20, 2, 1, 1, held);
    // Putting the batter on first also removes the runner forced at second, so no separate
    // clearing is needed.
    game.runner_on[0] = game.current_batter;
    move_up_behind_the_play(game, 1, hold);
    return ATTEMPT::FAILED;
}

// The first baseman takes first himself and throws to second for the tag.
ATTEMPT turn_first_then_second(GAME& game, bool hold)
{
    const int32_t pivot = get_second_base_cover(game);
    game.second_fielder = pivot;
    // Once the batter is out at first the force is gone, so the speed that counts is that of the
    // runner from first, not the batter's.
    const int32_t chance = round_play_value(get_double_play_modifier(game) * 350) +
                           get_reach_bonus(game.range_class) - get_batter_side_penalty(game) -
                           2 * get_speed(game.runner_on[0]) + get_turn_rating(game, POSITION_FIRST_BASE);
    if (check_play_chance(1000, chance, get_engine_factors().GAME_DOUBLE_PLAY_FREQUENCY))
    {
        game.credit_putout(POSITION_FIRST_BASE);
        game.credit_assist(POSITION_FIRST_BASE);
        game.credit_putout(pivot);
        game.record_double_play(POSITION_FIRST_BASE, pivot);
        game.add_pbp_event(GAME_EVENT_DOUBLE_PLAY, 21, 1, 2, 0, 0);
        finish_turned_play(game, 0, 1, hold);
        return ATTEMPT::TURNED;
    }
    const int32_t held = draw_play_number(5) == 1 ? 1 : 0;
    game.credit_putout(POSITION_FIRST_BASE);
    game.add_pbp_event(GAME_EVENT_DOUBLE_PLAY, 21, 1, 2, 1, held);
    // Here the batter is the man out, so he is never placed on first. The runner on second moves
    // before the one on first, who reaches second safely.
    move_up_behind_the_play(game, 1, hold);
    game.advance_runner(0, 1);
    return ATTEMPT::FAILED;
}

// The third baseman steps on third and throws to first.
ATTEMPT turn_third_to_first(GAME& game, bool hold)
{
    // Second base is not used in this play, so the first baseman stands as both second and third
    // fielder, and the tally counts him as the pivot.
    game.second_fielder = POSITION_FIRST_BASE;
    game.third_fielder = POSITION_FIRST_BASE;
    const int32_t chance = round_play_value(get_double_play_modifier(game) * 650) +
                           get_reach_bonus(game.range_class) - get_batter_side_penalty(game) -
                           2 * get_speed(game.current_batter) + get_turn_rating(game, POSITION_THIRD_BASE) -
                           (game.infield_positioning == INFIELD_IN ? 100 : 0);
    if (check_play_chance(1100, chance, get_engine_factors().GAME_DOUBLE_PLAY_FREQUENCY))
    {
        game.credit_putout(POSITION_THIRD_BASE);
        game.credit_assist(POSITION_THIRD_BASE);
        game.credit_putout(POSITION_FIRST_BASE);
        game.record_double_play(POSITION_THIRD_BASE, POSITION_FIRST_BASE);
        game.add_pbp_event(GAME_EVENT_DOUBLE_PLAY, 22, 3, 1, 0, 0);
        // The runner from second is out at third (index 1), and the runner on first (index 0)
        // moves up to second.
        finish_turned_play(game, 1, 0, hold);
        return ATTEMPT::TURNED;
    }
    const int32_t held = draw_play_number(4) == 1 ? 1 : 0;
    game.credit_putout(POSITION_THIRD_BASE);
    game.add_pbp_event(GAME_EVENT_DOUBLE_PLAY, 22, 3, 1, 1, held);
    // Second must be empty before the runner on first moves there, and first must be empty before
    // the batter takes it.
    game.runner_on[1] = nullptr;
    move_up_behind_the_play(game, 0, hold);
    game.runner_on[0] = game.current_batter;
    return ATTEMPT::FAILED;
}
// The engine's tally of a ground-ball double play, by who started it and who pivoted.
void count_ground_double_play(int32_t started_by, int32_t pivot)
{
    GAME::PLAY_TALLIES& tallies = GAME::play_tallies;
    ++tallies.ground_double_plays;
    // The table is indexed directly by position, 1 to 9. A play with another number still counts
    // in the total but is left out of the table.
    if (started_by >= 1 && started_by <= 9 && pivot >= 1 && pivot <= 9)
        ++tallies.ground_double_plays_by[started_by][pivot];
}
} // namespace game_double_plays_impl

// Checks the first fielder for an error, hands the play to the helper for its kind, then records
// the last out and the ground-ball lines. The fielder must be set beforehand: the helpers for 20
// and 21 credit the first baseman and the one for 22 the third baseman, whatever fielder holds.
// Number 19 is an event kind only and is rejected here.
void GAME::play_double_play(int32_t kind, bool hold)
{
    using namespace game_double_plays_impl;
    // Cleared so that fielders from an earlier play cannot show up in this one; kind 21, for
    // instance, never sets a third fielder.
    second_fielder = 0;
    third_fielder = 0;
    // An unknown kind still ends the play: after the message it becomes a plain ground out with a
    // single out, and no runner moves.
    if (kind != 17 && kind != 18 && kind != 20 && kind != 21 && kind != 22)
    {
        error_msgbox("Missing DP!");
        record_out();
        record_ground_ball_lines(false);
        return;
    }
    if (check_fielding_error(fielder))
        return;
    ATTEMPT attempt = ATTEMPT::ERROR;
    switch (kind)
    {
    case 17:
        attempt = turn_home_to_first(*this);
        break;
    case 18:
        attempt = turn_second_to_first(*this, hold);
        break;
    case 20:
        attempt = turn_first_to_second_and_back(*this, hold);
        break;
    case 21:
        attempt = turn_first_then_second(*this, hold);
        break;
    default:
        attempt = turn_third_to_first(*this, hold);
        break;
    }
    if (attempt == ATTEMPT::ERROR)
        return;
    if (attempt == ATTEMPT::TURNED)
        count_ground_double_play(fielder, second_fielder);
    // The batter on a double play, the lead runner on a fielder's choice.
    record_out();
    record_ground_ball_lines(attempt == ATTEMPT::TURNED);
}

// Always runs third to second to first and expects runners on first and second with none out,
// since success records three outs and clears both bases. A failed roll still gives two outs.
void GAME::try_ground_ball_triple_play(int32_t)
{
    using namespace game_double_plays_impl;
    second_fielder = POSITION_SECOND_BASE;
    third_fielder = POSITION_FIRST_BASE;
    if (check_fielding_error(POSITION_THIRD_BASE))
        return;
    // Only the two turn ratings count. The league's double-play modifier, the batter's speed and
    // the difficulty of the ball play no part.
    const int32_t chance =
        get_turn_rating(*this, POSITION_THIRD_BASE) + get_turn_rating(*this, POSITION_SECOND_BASE);
    if (check_play_chance(1000, chance, get_engine_factors().GAME_TRIPLE_PLAY_FREQUENCY))
    {
        add_triple_play_text(POSITION_THIRD_BASE, POSITION_SECOND_BASE, POSITION_FIRST_BASE);
        credit_putout(POSITION_THIRD_BASE);
        credit_assist(POSITION_THIRD_BASE);
        record_out();
        credit_putout(POSITION_SECOND_BASE);
        credit_assist(POSITION_SECOND_BASE);
        record_out();
        credit_putout(POSITION_FIRST_BASE);
        record_out();
        credit_triple_play(POSITION_THIRD_BASE);
        credit_triple_play(POSITION_SECOND_BASE);
        credit_triple_play(POSITION_FIRST_BASE);
        // This count belongs to the game and the fielding side; play_tallies is shared through the
        // class.
        ++triple_plays[fielding_side];
        ++play_tallies.ground_triple_plays;
        add_pbp_event(GAME_EVENT_TRIPLE_PLAY, 23, 0, 0, 0, 0);
        runner_on[0] = nullptr;
        runner_on[1] = nullptr;
    }
    else
    {
        credit_putout(POSITION_THIRD_BASE);
        credit_assist(POSITION_THIRD_BASE);
        record_out();
        credit_putout(POSITION_SECOND_BASE);
        record_out();
        // The runners from second and first are out and only the throw to the batter comes late,
        // so it goes down as a double play in the records and the tally, though the event kind
        // stays that of the triple play.
        record_double_play(POSITION_THIRD_BASE, POSITION_SECOND_BASE);
        count_ground_double_play(POSITION_THIRD_BASE, POSITION_SECOND_BASE);
        const int32_t variant = draw_play_coin() ? 0 : 1;
        add_pbp_event(GAME_EVENT_TRIPLE_PLAY, 23, 1, variant, 0, 0);
        runner_on[1] = nullptr;
        // The batter replaces the runner forced at second, who leaves the bases by being
        // overwritten.
        runner_on[0] = current_batter;
    }
    // Passes true on both paths, because even the failed attempt is at least a double play.
    record_ground_ball_lines(true);
}
