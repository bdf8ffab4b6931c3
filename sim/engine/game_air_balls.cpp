// Balls caught in the air: fly balls, line drives and pop-ups, with the triple play on a
// line drive, runners doubled off their bases and the sacrifice fly.
#include "util/engine.h"
#include "model/players/player.h"
#include "sim/engine/game.h"
#include "sim/playbyplay/game_event_dispatch.h"
#include "sim/engine/hit_location_vocabulary.h"
#include "sim/engine/play_chance.h"
#include "util/random_numbers.h"

namespace game_air_balls_impl
{
// Settles a ball caught in the air: the catch, the outs made behind it and the statistics.
// play_flyball leads; after the error check it tries a triple play, and only failing that books
// the catch as a single out and looks for a runner to double off. The double-play helpers pick the
// runner, the chance and the covering fielder, which they leave in second_fielder for settle_throw
// to read. A runner who moves up gets his turn only when no double-play event went out and the
// half-inning is still alive.
constexpr int32_t PITCHER = 1;
constexpr int32_t FIRST_BASEMAN = 3;
constexpr int32_t SECOND_BASEMAN = 4;
constexpr int32_t THIRD_BASEMAN = 5;
constexpr int32_t SHORTSTOP = 6;
constexpr int32_t LEFT_FIELDER = 7;
constexpr int32_t CENTER_FIELDER = 8;
constexpr int32_t RIGHT_FIELDER = 9;
constexpr int32_t INFIELD_SHIFT_RIGHT = 8;
constexpr int32_t INJURY_ON_DEFENSIVE_PLAY = 4;

int32_t baserunning(const PLAYER* player)
{
    // A missing runner counts as 0, the rating easiest to double off, since baserunning is
    // subtracted from the chances below.
    return player != nullptr ? player->running_ratings.baserunning : 0;
}

// The defensive rating of the fielding side's player at the position, scaled by his
// experience there.
int32_t fielding_rating(const GAME& game, int32_t position)
{
    const PLAYER* player = game.get_fielding_player(position);
    // Positions 1..9 map to slots 0..8 of the ratings array, so anything outside that range must
    // stop here before it is used as an index.
    if (player == nullptr || position < 1 || position > 9)
        return 0;
    return player->game.game_fielding_rating[position - 1];
}

// A runner who did not run with the pitch has strayed far enough from his base when his
// draw over his baserunning comes in at the limit or lower.
bool has_strayed(const PLAYER* runner, int32_t limit)
{
    // A better baserunner draws from a wider range and strays less often: at baserunning 100 and
    // limit 50 it is 50 in 300, one in six; at 0 it is 50 in 200, one in four.
    return draw_play_number(baserunning(runner) + 200) <= limit;
}

// The throw behind the runner who left base (0..2), to the fielder in second_fielder:
// doubled off when the throw beat him; otherwise he got back, which the play tells when he
// was running or the draw of 1..back_odds is 1 (0: only when running). True when a
// double-play event went out.
bool settle_throw(GAME& game, int32_t base, bool doubled_off, bool going, int32_t back_odds, int32_t thrown_back)
{
    const int32_t base_fielder = game.second_fielder;
    // 0 when the man who caught the ball also covers the base: he then gets the putout without an
    // assist, and record_double_play is told of no second fielder.
    const int32_t thrown = game.fielder != base_fielder ? 1 : 0;
    if (doubled_off)
    {
        if (thrown)
            game.credit_assist(game.fielder);
        game.credit_putout(base_fielder);
        game.record_double_play(game.fielder, thrown ? base_fielder : 0);
        game.add_pbp_event(GAME_EVENT_DOUBLE_PLAY, thrown, base + 1, 0);
        game.record_out();
        game.runner_on[base] = nullptr;
        game.runner_going[base] = 0;
        return true;
    }
    // The draw is made only for a runner who held his base. A runner who was going gets the event
    // whatever the odds, so he ends the caller's search for another victim even when he gets back.
    if (going || (back_odds > 0 && draw_play_number(back_odds) == 1))
    {
        // A negative thrown_back means the throw flag worked out above; the last argument, 1 here
        // and 0 for the out, tells the two endings apart.
        game.add_pbp_event(GAME_EVENT_DOUBLE_PLAY, thrown_back < 0 ? thrown : thrown_back, base + 1, 1);
        return true;
    }
    return false;
}

// Tries the lead runner first, then second, then first, and stops at the first event, so at most
// one runner is doubled off. Each base has its own range (3000, 2000, 1000), and a runner who was
// going gets a chance equal to that full range.
bool try_infield_double_play(GAME& game, int32_t rating, int32_t factor)
{
    const int32_t f = game.fielder;
    if (PLAYER* runner = game.runner_on[2]; runner != nullptr && game.infield_positioning != INFIELD_SHIFT_RIGHT)
    {
        game.second_fielder = THIRD_BASEMAN;
        const bool going = game.runner_going[2] != 0;
        // For a runner holding third, a third baseman rated 150 against baserunning 100 has 2 *
        // 150 + 200 - 100 = 400 in the range of 3000.
        const int32_t chance = going ? 3000 : 2 * rating + (f == THIRD_BASEMAN ? 200 : 0) - baserunning(runner);
        if (settle_throw(game, 2, check_play_chance(3000, chance, factor), going, 30, -1))
            return true;
    }
    if (PLAYER* runner = game.runner_on[1]; runner != nullptr)
    {
        const bool going = game.runner_going[1] != 0;
        const int32_t chance =
            going ? 2000 : 2 * (rating - baserunning(runner)) + (f == SHORTSTOP || f == SECOND_BASEMAN ? 300 : 0);
        // In this sector a shortstop or second baseman who made the catch takes the base himself,
        // so the play goes unassisted; otherwise his partner covers.
        const bool at_the_bag = game.ball_sector == 3;
        if (f == SHORTSTOP)
            game.second_fielder = at_the_bag ? SHORTSTOP : SECOND_BASEMAN;
        else if (f == SECOND_BASEMAN)
            game.second_fielder = at_the_bag ? SECOND_BASEMAN : SHORTSTOP;
        else if (f == THIRD_BASEMAN)
            game.second_fielder = SECOND_BASEMAN;
        else
            game.second_fielder = SHORTSTOP;
        if (settle_throw(game, 1, check_play_chance(2000, chance, factor), going, 30, -1))
            return true;
    }
    if (PLAYER* runner = game.runner_on[0]; runner != nullptr)
    {
        const bool going = game.runner_going[0] != 0;
        // The catcher's position weighs most here: rated 150 against baserunning 100, a first
        // baseman reaches 150 + 500 - 100 = 550 in 1000, a shortstop only 150 - 100 - 100 = -50.
        int32_t reach = rating;
        if (f == FIRST_BASEMAN)
            reach += 500;
        else if (f == PITCHER)
            reach += 200;
        else if (f == THIRD_BASEMAN)
            reach -= 150;
        else if (f == SHORTSTOP)
            reach -= 100;
        const int32_t chance = going ? 1000 : reach - baserunning(runner);
        game.second_fielder = FIRST_BASEMAN;
        return settle_throw(game, 0, check_play_chance(1000, chance, factor), going, 30, -1);
    }
    return false;
}

// Also works from the lead runner back and stops at the first event. Unlike in the infield, a
// runner who held his base is thrown at only after a further test: low baserunning at third, a
// has_strayed draw at second and first.
bool try_outfield_double_play(GAME& game, int32_t rating, int32_t factor)
{
    const int32_t f = game.fielder;
    const int32_t carry = (game.ball_type == BALL_TYPE_LINE_DRIVE ? 200 : 0) + (game.ball_depth == 1 ? 100 : 0);
    // A shallow catch: now and then the outfielder runs the runner down himself.
    const auto completes_himself = [&](bool going, int32_t position, int32_t odds) {
        // The draw comes last, so random numbers are used up only when the other conditions hold.
        // Callers ask only after the out is certain, then put the outfielder in second_fielder,
        // which makes settle_throw credit no assist.
        return going && f == position && game.ball_depth == 1 && draw_play_number(odds) == 1;
    };
    // Shared by the three bases and carried on: a slow runner holding third sets it to 10000, and
    // a going runner on second is then drawn against 10000 instead of 1000.
    int32_t range = 1000;
    if (PLAYER* runner = game.runner_on[2]; runner != nullptr)
    {
        const bool going = game.runner_going[2] != 0;
        if (going || baserunning(runner) <= 50)
        {
            // A going runner with baserunning 100, on a line drive at depth 1 in sector 3 to a
            // fielder rated 150, gives 150 + 150 + 300 - 200 = 400 in 1000.
            const int32_t chance = rating + (going ? 150 : 0) + carry - (game.ball_sector <= 2 ? 300 : 0) -
                                   2 * baserunning(runner);
            game.second_fielder = THIRD_BASEMAN;
            range = going ? 1000 : 10000;
            const bool out = check_play_chance(range, chance, factor);
            if (out && completes_himself(going, LEFT_FIELDER, 500))
                game.second_fielder = LEFT_FIELDER;
            // Back odds of 0: a runner who held third and was not doubled off passes without an
            // event, and the search moves on to second.
            if (settle_throw(game, 2, out, going, 0, 1))
                return true;
        }
    }
    if (PLAYER* runner = game.runner_on[1]; runner != nullptr)
    {
        const bool going = game.runner_going[1] != 0;
        if (going || has_strayed(runner, 50))
        {
            const int32_t chance = rating + (going ? 300 : 0) + carry - 2 * baserunning(runner);
            if (!going)
                range = 3000;
            game.second_fielder =
                game.ball_sector >= 3 || game.infield_positioning == INFIELD_SHIFT_RIGHT ? SHORTSTOP : SECOND_BASEMAN;
            const bool out = check_play_chance(range, chance, factor);
            if (out && completes_himself(going, CENTER_FIELDER, 300))
                game.second_fielder = CENTER_FIELDER;
            if (settle_throw(game, 1, out, going, 100, -1))
                return true;
        }
    }
    if (PLAYER* runner = game.runner_on[0]; runner != nullptr)
    {
        const bool going = game.runner_going[0] != 0;
        if (!going && !has_strayed(runner, 50))
            return false;
        const int32_t chance = rating + (going ? 300 : 0) + carry - (game.ball_sector >= 4 ? 300 : 0) -
                               2 * baserunning(runner);
        game.second_fielder = FIRST_BASEMAN;
        // A runner who held first has a fixed range of 10000; one who was going takes the range
        // left by the bases before, for instance 3000 after a strayed runner on second.
        const bool out = check_play_chance(going ? range : 10000, chance, factor);
        if (out && completes_himself(going, RIGHT_FIELDER, 500))
            game.second_fielder = RIGHT_FIELDER;
        return settle_throw(game, 0, out, going, 100, -1);
    }
    return false;
}

// The batter's and the pitcher's lines of a caught ball; a sacrifice fly is no at bat.
void record_air_out_statistics(GAME& game)
{
    // Read once up front and cleared at the end, so the flag of one fly ball cannot turn the next
    // caught ball into a sacrifice.
    const bool sacrifice = game.sacrifice_fly != 0;
    game.work_short_batting.sacrifice = sacrifice ? 1 : 0;
    if (sacrifice && game.current_batter != nullptr && game.current_batter->last_plate_appearance != nullptr)
        game.current_batter->last_plate_appearance->sacrifice = 1;
    // Both lines start from fresh objects, so nothing of an earlier plate appearance is filed
    // again. Exactly one of sf and ab is then set beside the single plate appearance and batter
    // faced.
    game.work_batting = BASIC_BATTING_STATS();
    game.work_batting.pa = 1;
    game.out_credit = BASIC_PITCHING_STATS();
    game.out_credit.bf = 1;
    game.out_credit.fb = 1;
    if (sacrifice)
    {
        game.work_batting.sf = 1;
        game.out_credit.sf = 1;
    }
    else
    {
        game.work_batting.ab = 1;
        game.out_credit.ab = 1;
    }
    game.file_batter_line(PA_AIR_OUT, sacrifice);
    game.file_pitcher_line();
    game.sacrifice_fly = 0;
}
} // namespace game_air_balls_impl

void GAME::play_flyball()
{
    using namespace game_air_balls_impl;
    make_plate_appearance_record(PA_AIR_OUT);
    // On an error nothing below runs: no putout, no runner's advance from here and no air-out
    // statistics.
    if (check_fielding_error(fielder))
        return;
    if (!try_air_triple_play())
    {
        add_pbp_event(GAME_EVENT_AIR_OUT);
        credit_putout(fielder);
        record_out();
        // The order matters: the catch is already counted, so a catch for the third out fails the
        // outs test and nobody tags up. A runner who merely got back also counts as a play here
        // and keeps the others from advancing.
        if (!try_line_drive_double_play() && outs <= 2)
        {
            if (runner_on[2] != nullptr)
                advance_base_close(2);
            else if (runner_on[1] != nullptr)
                advance_base_close(1);
            else if (runner_on[0] != nullptr)
                advance_base_close(0);
        }
    }
    // Checked after the plays because credits look up whoever stands at the position; replacing
    // the fielder earlier would give his putout to the substitute.
    if (range_class > 2)
        if (PLAYER* catcher_of_ball = get_fielding_player(fielder);
            catcher_of_ball != nullptr && check_injury(INJURY_ON_DEFENSIVE_PLAY, catcher_of_ball))
            replace_injured_player(fielding_side, catcher_of_ball);
    record_air_out_statistics(*this);
}

// Either changes nothing but the random draws and returns false, or books all three outs itself,
// including the catch, so play_flyball must not credit the catch again.
bool GAME::try_air_triple_play()
{
    using namespace game_air_balls_impl;
    if (outs != 0 || ball_type != BALL_TYPE_LINE_DRIVE || runner_on[0] == nullptr || runner_on[1] == nullptr)
        return false;
    const bool first_going = runner_going[0] != 0;
    if (!first_going && !has_strayed(runner_on[0], 100))
        return false;
    const bool second_going = runner_going[1] != 0;
    if (!second_going && !has_strayed(runner_on[1], 100))
        return false;
    const bool infielder = fielder >= 1 && fielder <= SHORTSTOP;
    // With both runners going, an infielder rated 150 reaches at least 150 + 600 + 500 + 1000 =
    // 2250 against a range of 2000; an outfielder with the runner on first only strayed has far
    // less against 10000.
    const int32_t v = fielding_rating(*this, fielder) + (first_going ? 600 : 100) + (second_going ? 500 : 0) +
                      (ball_depth == 1 ? 100 : 0) + (infielder ? 1000 : 0);
    if (!check_play_chance(first_going ? 2000 : 10000, v, get_engine_factors().GAME_TRIPLE_PLAY_FREQUENCY))
        return false;

    const bool unassisted = first_going && second_going && infielder && draw_play_number(10) == 1;
    second_fielder = unassisted ? fielder : SECOND_BASEMAN;
    third_fielder = unassisted ? fielder : FIRST_BASEMAN;
    add_pbp_event(GAME_EVENT_TRIPLE_PLAY, unassisted ? 3 : 2);
    // Zeros are skipped when the names are joined, so a second baseman who steps on his own base
    // is named once, followed by the first baseman.
    if (unassisted)
        add_triple_play_text(fielder, 0);
    else
        add_triple_play_text(fielder, second_fielder != fielder ? second_fielder : 0,
                             third_fielder != second_fielder ? third_fielder : 0);

    credit_putout(fielder);
    record_out();
    if (fielder != second_fielder)
        credit_assist(fielder);
    credit_putout(second_fielder);
    if (second_fielder != third_fielder)
        credit_assist(second_fielder);
    record_out();
    credit_putout(third_fielder);
    record_out();
    credit_triple_play(fielder);
    if (second_fielder != fielder)
        credit_triple_play(second_fielder);
    if (third_fielder != second_fielder)
        credit_triple_play(third_fielder);
    ++triple_plays[fielding_side];
    // Only first and second are emptied, the two runners put out; a runner on third is left as he
    // was.
    for (int32_t b = 0; b < 2; ++b)
    {
        runner_on[b] = nullptr;
        runner_going[b] = 0;
    }
    return true;
}

bool GAME::try_line_drive_double_play()
{
    using namespace game_air_balls_impl;
    // Cleared before the early return, so a catch with the bases empty or for the third out keeps
    // no partner from an earlier play.
    second_fielder = 0;
    third_fielder = 0;
    if (outs >= 3 || !has_runner_on_base())
        return false;
    const int32_t rating = fielding_rating(*this, fielder);
    const int32_t factor = get_engine_factors().GAME_LINE_DOUBLE_PLAY_FREQUENCY;
    // Positions 1..6, the catcher included, need a line drive. Outfielders may also double a
    // runner off on other balls, but not on pop-ups or at a depth beyond 2.
    if (fielder >= 1 && fielder <= SHORTSTOP)
        return ball_type == BALL_TYPE_LINE_DRIVE && try_infield_double_play(*this, rating, factor);
    if (fielder >= LEFT_FIELDER && fielder <= RIGHT_FIELDER)
        return ball_type != BALL_TYPE_POP_UP && ball_depth <= 2 && try_outfield_double_play(*this, rating, factor);
    return false;
}
