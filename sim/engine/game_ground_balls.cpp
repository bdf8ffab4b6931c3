// Ground balls: outs at first, force plays, fielder's choices and two-out forces.
#include "model/players/player.h"
#include "sim/engine/game.h"
#include "sim/engine/play_chance.h"
#include "sim/playbyplay/game_event_dispatch.h"
#include "util/random_numbers.h"

namespace game_ground_balls_impl
{
// Resolves a ground ball once the ball's lane, speed, depth and fielder are set on the game.
// play_groundball reads who is on base and how many are out, and hands over to one play: a
// groundout, a force, a throw home or to third, or a double play. The helpers choose by the ball
// and by random draws, and the GAME methods carry the play out. Error checks come before any
// credit or out, and an error ends the method at once, so callers test error_on_play before moving
// runners. The non-error plays in these methods finish by filing the batter's and pitcher's lines
// through record_ground_ball_lines.
constexpr int32_t INFIELD_IN = 2;
constexpr int32_t SHIFT_RIGHT = 8;
constexpr int32_t SPEED_SLOW = 0;
constexpr int32_t SPEED_HARD = 2;
constexpr int32_t UP_THE_MIDDLE = 5;

// How well a runner gets around the bases: his base running counts once, his speed twice.
int32_t get_running_score(const PLAYER* runner)
{
    if (runner == nullptr)
        return 0;
    const RUNNING_RATINGS& r = runner->running_ratings;
    // Base running 90 and speed 150 give (90 + 300) / 3 = 130. The thresholds of 100 and 120 and
    // the odds at home and third below are on this scale.
    return round_play_value((r.baserunning + 2.0 * r.speed) / 3.0);
}

// The defence of the fielding side's player at the position, 0 when nobody is there.
int32_t get_fielding_rating(const GAME& game, int32_t position)
{
    const PLAYER* player = game.get_fielding_player(position);
    // A 0 fails every "draw <= rating" test, because draws start at 1, so an empty position never
    // wins a hard double play try.
    return player != nullptr ? player->get_fielding_rating_at(static_cast<int16_t>(position), true) : 0;
}

// Tied, the home side batting, ninth inning or later: the winning run is on third.
bool is_late_tie_at_home(const GAME& game)
{
    // Third base is not checked here; decide_throw_home is reached only when a runner stands
    // there.
    return game.batting_side == 1 && game.get_lead(0) == 0 && game.get_inning() >= 9;
}

// The rare ball that hits the pitcher and rolls to a fielder behind him.
int32_t draw_ground_out_kind(const GAME& game)
{
    // The draw comes first, so it is spent whoever fields the ball. Putting the fielder test first
    // would change how many draws some plays use and so shift the results after them.
    return draw_play_number(1000) == 1 && game.fielder > POSITION_FIRST_BASE ? 4 : 1;
}

// With two outs and first base taken: the force at second, by the fielder and the ball.
void play_two_out_ground_ball(GAME& game)
{
    const int32_t direction = game.infield_lane;
    // The fielder is then near enough to second to step on the bag himself (kinds 11 to 13)
    // instead of throwing.
    const bool deep_middle = direction == UP_THE_MIDDLE && game.infield_depth >= 2;
    switch (game.fielder)
    {
    case POSITION_THIRD_BASE:
        if (game.infield_positioning == SHIFT_RIGHT && deep_middle)
            return game.play_two_out_force(12);
        if (game.ball_speed == SPEED_HARD && (direction == 2 || direction == 3))
            return game.play_two_out_force(14);
        break;
    case POSITION_SECOND_BASE:
        if (deep_middle && game.range_class <= 3)
            return game.play_two_out_force(11);
        // Only range class 4 or more gets here with deep_middle set, as easier balls returned
        // above. Two times in three he feeds the shortstop; otherwise the out is at first.
        if (deep_middle && draw_play_number(3) != 1)
            return game.play_two_out_force(15);
        break;
    case POSITION_SHORTSTOP:
        if (deep_middle && game.range_class <= 3)
            return game.play_two_out_force(13);
        // A ball away from deep middle: one time in three he throws to second, otherwise he takes
        // the out at first.
        if (game.range_class <= 3 && draw_play_number(3) == 1)
            return game.play_two_out_force(14);
        if (game.range_class == 4 && direction == UP_THE_MIDDLE && draw_play_number(3) != 1)
            return game.play_two_out_force(14);
        break;
    default:
        break;
    }
    game.play_groundout(1);
}

// Whether the throw goes home for the runner on third (fewer than two outs).
bool decide_throw_home(const GAME& game, bool loaded)
{
    // Bases loaded forces the runner on third, and a runner already going cannot stop, so in both
    // cases there is a play to make at home.
    const bool forced_or_going = loaded || game.runner_going[2];
    const bool infield_in = game.infield_positioning == INFIELD_IN;
    const bool late_tie = is_late_tie_at_home(game);
    if (forced_or_going && (infield_in || game.fielder == POSITION_PITCHER || late_tie))
        return true;
    // A fielder at normal depth reaches this line with late_tie set only when the runner is
    // neither forced nor going. The throw goes home even then, since an out at first would let the
    // run in.
    if (!game.is_fielder_drawn_in(game.fielder) && game.fielder != POSITION_PITCHER)
        return late_tie;
    // Drawn in on a bases-loaded smash right at him, late in a close game.
    return loaded && game.ball_speed == SPEED_HARD && game.range_class == 0 && draw_play_coin() &&
           game.is_score_within(3) && game.get_inning() >= 8;
}

// The double play is on unless the ball was slow or too hard to handle cleanly.
bool decide_double_play_try(const GAME& game)
{
    const int32_t difficulty = game.range_class;
    // Pitcher and catcher may try even on a slow ball; any other fielder needs more speed on it.
    if (!(game.fielder == POSITION_PITCHER || game.fielder == POSITION_CATCHER ||
          game.ball_speed != SPEED_SLOW))
        return false;
    if (difficulty >= 3)
    {
        if (game.infield_depth < 2)
            return false;
        // Range class 4 has to pass two draws, this one and the last line's. A rating of 150
        // passes 150 of 400 here and 150 of 300 there, about 19% together, while range class 3
        // faces only the second, 50%.
        if (difficulty == 4 && draw_play_number(400) > get_fielding_rating(game, game.fielder))
            return false;
    }
    if (game.fielder == POSITION_SECOND_BASE && game.infield_lane >= 7)
        return difficulty < 3;
    return difficulty < 3 || draw_play_number(300) <= get_fielding_rating(game, game.fielder);
}

// Which double play the fielder turns (the triple play first when it is there).
void play_double_play_by_fielder(GAME& game, bool hold)
{
    const int32_t direction = game.infield_lane;
    if (game.fielder == POSITION_THIRD_BASE && game.runner_on[1] != nullptr && direction == 1 &&
        game.infield_depth >= 2)
    {
        const PLAYER* third = game.get_fielding_player(POSITION_THIRD_BASE);
        const int32_t turn = third != nullptr ? third->fielding_ratings.turn_doubleplay : 0;
        // Needs nobody out. A turn rating of 100 succeeds on draws 1 to 99 of 500, just under 20%,
        // and a missing third baseman has 0 and never does.
        if (game.outs == 0 && draw_play_number(500) < turn)
            return game.try_ground_ball_triple_play(23);
        return game.play_double_play(22, hold);
    }
    if (game.fielder == POSITION_FIRST_BASE)
        return game.play_double_play(direction == 9 && game.infield_depth == 2 ? 21 : 20, hold);
    game.play_double_play(18, hold);
}

// The out at first, then every runner moves up; hold keeps an unforced runner on third.
void play_ground_out_runners_moving(GAME& game, bool hold)
{
    game.play_groundout(1);
    // After an error the out was not made and no runner is moved here. The outs test matters for
    // the outfielder's ball, which can arrive with two outs: the groundout is then the third and
    // nobody may advance.
    if (game.error_on_play || game.outs >= 3)
        return;
    if (game.runner_on[2] != nullptr && hold)
    {
        game.advance_runner(0, 1);
        return;
    }
    // The lead runner goes first, so each base is empty before the runner behind reaches it.
    if (game.runner_on[2] != nullptr)
        game.advance_runner(2, 1);
    game.advance_runner(1, 1);
    game.advance_runner(0, 1);
}

// First base empty: the out at first, then the runners on second and third by the ball.
void play_ground_out_first_open(GAME& game, bool hold)
{
    game.play_groundout(draw_ground_out_kind(game));
    // No test for three outs is needed: play_groundball comes here with fewer than two, so the out
    // at first makes two at most.
    if (game.error_on_play)
        return;
    if (!hold && game.runner_on[2] != nullptr)
        game.advance_runner(2, 1);
    const PLAYER* second = game.runner_on[1];
    // Checked after the runner on third had his chance to go: if he was held, third is still taken
    // and the runner on second must stay.
    if (second == nullptr || game.runner_on[2] != nullptr)
        return;
    const int32_t direction = game.infield_lane;
    // Lanes 5 and up always move him. In lane 4 a ball of speed 1 moves a runner with score 130
    // but not one with 120, while a slow ball in lanes 1 to 4 moves anyone unless the pitcher
    // fielded it.
    const bool moves = direction >= 5 ||
                       (direction == 4 && game.ball_speed != SPEED_HARD && get_running_score(second) > 120) ||
                       (direction >= 1 && direction <= 4 && game.ball_speed == SPEED_SLOW &&
                        game.fielder != POSITION_PITCHER);
    if (moves)
        game.advance_runner(1, 1);
}
} // namespace game_ground_balls_impl

// The order of the tests carries the rules: later branches rely on a runner being on base, an
// infielder having the ball and fewer than two being out. Moving a test changes what the helpers
// below it may assume.
void GAME::play_groundball()
{
    using namespace game_ground_balls_impl;
    make_plate_appearance_record(PA_GROUND_OUT);

    const bool first = runner_on[0] != nullptr;
    const bool second = runner_on[1] != nullptr;
    const bool third = runner_on[2] != nullptr;
    if (!first && !second && !third)
    {
        play_groundout(draw_ground_out_kind(*this));
        return;
    }
    // An outfielder who ends up with a ground ball just gets it to first.
    if (fielder < POSITION_PITCHER || fielder > POSITION_SHORTSTOP)
    {
        play_ground_out_runners_moving(*this, false);
        return;
    }
    if (outs >= 2)
    {
        // With first empty there is no force at second, and a runner already going is taken to
        // beat the throw there, so the out is made at first.
        if (!first || runner_going[0])
            play_groundout(1);
        else
            play_two_out_ground_ball(*this);
        return;
    }

    bool hold = false;
    if (third)
    {
        const bool loaded = first && second;
        // This comes before decide_throw_home, which would otherwise claim the same balls for a
        // single out at home. With the runner going, the ball falls through to that throw instead.
        if (loaded && !runner_going[2] && (infield_positioning == INFIELD_IN || fielder == POSITION_PITCHER))
        {
            play_double_play(17, false);
            return;
        }
        if (decide_throw_home(*this, loaded))
        {
            play_force_at_home();
            if (error_on_play)
                return;
            // The play at home has emptied third, so the runners move up from the front, and the
            // batter takes first last. Placing him earlier would overwrite the runner still
            // standing there.
            advance_runner(1, 1);
            advance_runner(0, 1);
            runner_on[0] = current_batter;
            return;
        }
        // A ball fielded this close to the plate keeps an unforced runner from trying to score on
        // the out at first.
        hold = fielder == POSITION_PITCHER || fielder == POSITION_CATCHER || is_fielder_drawn_in(fielder);
    }

    if (!first)
    {
        // The draw stands last, so it is spent only when everything else fits, and even then the
        // throw is made once in 200 times.
        if (second && !third && infield_lane == 3 && get_running_score(runner_on[1]) > 100 &&
            fielder != POSITION_THIRD_BASE && fielder != POSITION_PITCHER && infield_depth >= 2 &&
            draw_play_number(200) == 1)
        {
            play_throw_to_third();
            return;
        }
        play_ground_out_first_open(*this, hold);
        return;
    }

    // A runner who left with the pitch is too far along to be doubled up, so the play goes
    // straight to the out at first.
    if (!runner_going[0] && decide_double_play_try(*this))
    {
        play_double_play_by_fielder(*this, hold);
        return;
    }
    play_ground_out_runners_moving(*this, hold);
}

// Only kind 4 is special; any other value leaves the choice of play to the fielder. Credits, out
// and lines are recorded only if no error check fires.
void GAME::play_groundout(int32_t kind)
{
    using namespace game_ground_balls_impl;
    if (kind == 4)
    {
        // The ball now goes off the pitcher, so its location, lane and speed are rewritten before
        // the landing point is computed. This branch makes no error checks, so the out is certain.
        hit_location = 3;
        infield_lane = UP_THE_MIDDLE;
        ball_speed = SPEED_HARD;
        compute_landing_point(false, 0);
        second_fielder = POSITION_FIRST_BASE;
        beaten_infielder = POSITION_PITCHER;
        credit_assist(POSITION_PITCHER);
        credit_assist(fielder);
        credit_putout(POSITION_FIRST_BASE);
        add_pbp_event(GAME_EVENT_GROUND_PLAY, 4, 1, 0, 0, 0);
    }
    else if (fielder == POSITION_FIRST_BASE)
    {
        const bool toward_first =
            (infield_lane == 8 || infield_lane == 9) && infield_depth <= 2 && range_class <= 3;
        // From depth 0 or 1 he always takes it himself; from depth 2, one time in eight he throws
        // to the pitcher covering.
        const bool unassisted = toward_first && !(infield_depth == 2 && draw_play_number(8) == 1);
        if (unassisted)
        {
            if (check_fielding_error(POSITION_FIRST_BASE))
                return;
            credit_putout(POSITION_FIRST_BASE);
            const int32_t tag = infield_lane == 9 && infield_depth <= 1 ? 1 : 0;
            add_pbp_event(GAME_EVENT_GROUND_PLAY, 5, 1, 0, tag, 0);
        }
        else
        {
            second_fielder = POSITION_PITCHER;
            // The checks run in the order of the play: fielding, throw, catch. The first error
            // stops the rest, so one ball cannot draw two errors here.
            if (check_fielding_error(POSITION_FIRST_BASE) ||
                check_throwing_error(POSITION_FIRST_BASE, 0, true) ||
                check_catching_error(POSITION_PITCHER, POSITION_FIRST_BASE, 0))
                return;
            credit_assist(POSITION_FIRST_BASE);
            credit_putout(POSITION_PITCHER);
            add_pbp_event(GAME_EVENT_GROUND_PLAY, 2, 1, 0, 0, 0);
        }
    }
    else
    {
        second_fielder = POSITION_FIRST_BASE;
        if (check_fielding_error(fielder) || check_throwing_error(fielder, 0, true) ||
            check_catching_error(POSITION_FIRST_BASE, fielder, 0))
            return;
        credit_assist(fielder);
        credit_putout(POSITION_FIRST_BASE);
        add_pbp_event(GAME_EVENT_GROUND_PLAY, 1, 1, 0, 0, 0);
        if (PLAYER* player = get_fielding_player(fielder); player != nullptr && check_injury(7, player))
            replace_injured_player(fielding_side, player);
    }
    record_out();
    record_ground_ball_lines(false);
}

// The batter is not put on first here; the caller does that after moving the other runners, and
// only when no error was made.
void GAME::play_force_at_home()
{
    using namespace game_ground_balls_impl;
    second_fielder = POSITION_CATCHER;
    if (check_fielding_error(fielder))
        return;
    // With a lone runner on third the count is 1, and the throwing check is skipped without using
    // its draws.
    if (count_runners_on_base() >= 2 && check_throwing_error(fielder, 3, true))
        return;
    if (check_catching_error(POSITION_CATCHER, fielder, 3))
        return;

    const bool loaded = runner_on[0] != nullptr && runner_on[1] != nullptr;
    const bool going = runner_going[2] != 0;
    const bool close_in =
        infield_positioning == INFIELD_IN || fielder == POSITION_PITCHER || fielder == POSITION_CATCHER;
    const int32_t s = get_running_score(runner_on[2]);
    const int32_t r = get_fielding_rating(*this, fielder);
    // The runner's chance of being safe in thousandths, so 0 or less is a sure out. Take s = 100,
    // r = 120, a hard ball and a runner not going, with the fielder not close in: loaded gives 200
    // + 200 - 120 - 150 = 130, not loaded 200 + 500 - 120 - 300 = 280. A runner who is going adds
    // 400.
    int32_t a = 0;
    if (loaded)
    {
        // Close in with the bases loaded, a runner who was not going has no chance at all; one who
        // was has only his margin over the fielder's rating.
        if (close_in)
            a = going ? s - r : 0;
        else
            a = 2 * s + 200 - r -
                (ball_speed == 1            ? 100
                 : ball_speed == SPEED_HARD ? 150
                                            : 0) +
                (going ? 400 : 0);
    }
    else if (close_in)
        a = going ? s + 100 - r : 10;
    else
        a = 2 * s + 500 - r - (ball_speed == 1 ? 50 : ball_speed == SPEED_HARD ? 300 : 0) + (going ? 400 : 0);

    const int32_t tag = loaded ? 0 : 1;
    if (draw_play_number(1000) < a)
    {
        add_pbp_event(GAME_EVENT_GROUND_PLAY, 6, 4, 1, tag, 0);
        // The run must be taken from the base before the base is cleared.
        pending_runs.add(runner_on[2]);
        runner_on[2] = nullptr;
    }
    else
    {
        // A catcher who fields the ball himself makes the out alone, so he gets the putout without
        // an assist.
        if (fielder != POSITION_CATCHER)
            credit_assist(fielder);
        credit_putout(POSITION_CATCHER);
        add_pbp_event(GAME_EVENT_GROUND_PLAY, fielder == POSITION_CATCHER ? 5 : 6, 4, 0, tag, 0);
        runner_on[2] = nullptr;
        record_out();
    }
    // Third is empty whether he scored or was out, and a flag left set would pass to the next
    // runner there.
    runner_going[2] = 0;
    record_ground_ball_lines(false);
}

// Assumes first base is empty, as play_groundball ensures, because the batter is placed there
// without a look at who holds it.
void GAME::play_throw_to_third()
{
    using namespace game_ground_balls_impl;
    second_fielder = POSITION_THIRD_BASE;
    if (check_fielding_error(fielder) || check_throwing_error(fielder, 2, true) ||
        check_catching_error(POSITION_THIRD_BASE, fielder, 2))
        return;
    PLAYER* runner = runner_on[1];
    // A running score of 110 against a rating of 150 gives 220 + 200 - 150 = 270, so he is safe on
    // draws 1 to 269 of 1000.
    const int32_t a = 2 * get_running_score(runner) + 200 - get_fielding_rating(*this, fielder);
    if (draw_play_number(1000) < a)
    {
        add_pbp_event(GAME_EVENT_GROUND_PLAY, 6, 3, 1, 1, 0);
        runner_on[2] = runner;
        runner_on[1] = nullptr;
    }
    else
    {
        credit_assist(fielder);
        credit_putout(POSITION_THIRD_BASE);
        add_pbp_event(GAME_EVENT_GROUND_PLAY, 6, 3, 0, 1, 0);
        runner_on[1] = nullptr;
        record_out();
    }
    runner_going[1] = 0;
    runner_on[0] = current_batter;
    record_ground_ball_lines(false);
}

// Kinds 11 to 13 are the fielder stepping on second himself, 14 a throw to the second baseman, and
// any other kind a throw to the shortstop. The batter is not put on base, since the force is the
// third out.
void GAME::play_two_out_force(int32_t kind)
{
    using namespace game_ground_balls_impl;
    if (kind >= 11 && kind <= 13)
    {
        if (check_fielding_error(fielder))
            return;
        credit_putout(fielder);
        // Even the shifted third baseman makes this force at second.
        add_pbp_event(GAME_EVENT_GROUND_PLAY, 5, 2, 0, 0, 0);
    }
    else
    {
        const int32_t receiver = kind == 14 ? POSITION_SECOND_BASE : POSITION_SHORTSTOP;
        second_fielder = receiver;
        if (check_fielding_error(fielder) || check_throwing_error(fielder, 1, true) ||
            check_catching_error(receiver, fielder, 1))
            return;
        credit_assist(fielder);
        credit_putout(receiver);
        add_pbp_event(GAME_EVENT_GROUND_PLAY, 6, 2, 0, 0, 0);
    }
    // The forced runner is the out: he is off the bases, not left on them.
    runner_on[0] = nullptr;
    runner_going[0] = 0;
    record_out();
    record_ground_ball_lines(false);
}

// Called at the end of a play, for the batter and the pitcher alike. A runner put out in the
// batter's place still counts as the batter's ground ball, so the force plays file the same lines
// as the out at first.
void GAME::record_ground_ball_lines(bool double_play)
{
    // Both lines start from fresh objects, so nothing counted for an earlier batter is filed
    // again.
    work_batting = BASIC_BATTING_STATS();
    work_batting.ab = 1;
    work_batting.pa = 1;
    out_credit = BASIC_PITCHING_STATS();
    out_credit.ab = 1;
    out_credit.bf = 1;
    out_credit.gb = 1;
    if (double_play)
    {
        work_batting.gdp = 1;
        out_credit.dp = 1;
        pa_ended_by_runner_play = 1;
    }
    file_batter_line(pa_outcome, false);
    file_pitcher_line();
}
