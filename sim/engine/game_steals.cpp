// Stolen bases: what the runners do on a pitch that is not put in play. A runner who got
// no jump stays put, a stealing runner is safe or thrown out, runners who went with the
// pitch are treated as stealing, a double steal draws the throw to one base, and after a
// strikeout the catcher's throw may complete a double play.
#include <algorithm>

#include "util/engine.h"
#include "model/players/player.h"
#include "model/world/league.h"
#include "sim/engine/game.h"
#include "sim/engine/game_decisions.h"
#include "sim/engine/play_chance.h"
#include "sim/playbyplay/game_event_dispatch.h"
#include "util/random_numbers.h"

namespace game_steals_impl
{
// The numbers are scorebook positions. They go straight to get_fielding_player, credit_putout,
// credit_assist and second_fielder, so they must match the game's own position codes.
constexpr int32_t CATCHER = 2;
constexpr int32_t SECOND_BASEMAN = 4;
constexpr int32_t THIRD_BASEMAN = 5;
constexpr int32_t SHORTSTOP = 6;

// Values of infield_positioning that override the batter's side when steal_second picks the
// covering infielder.
constexpr int32_t SHIFT_LEFT = 7;
constexpr int32_t SHIFT_RIGHT = 8;

// Event 1021's kinds.
constexpr int32_t STEAL_OF_SECOND = 1;
constexpr int32_t STEAL_OF_THIRD = 2;
constexpr int32_t STEAL_OF_HOME = 3;
constexpr int32_t STEAL_CALLED_OFF = 4;

constexpr int32_t INJURY_STEALING = 2;
constexpr int32_t PA_AFTER_STOLEN_BASE = 12;

constexpr int32_t FASTBALL = 1;
constexpr int32_t SLIDER = 2;
constexpr int32_t SINKER = 7;

// Each factor brings the value back to whole points, so changing the order of a chain of factors
// can shift the result slightly.
int32_t times(int32_t value, double factor)
{
    return round_play_value(value * factor);
}

// With no pitcher the answer is false, so he is treated as a right-hander throughout the steal
// values.
bool is_left_handed(const PLAYER* pitcher)
{
    return pitcher != nullptr && pitcher->throws == 2;
}

int32_t hold_of(const PLAYER* pitcher)
{
    return pitcher != nullptr ? pitcher->pitching_ratings_misc.hold : 0;
}

// A fastball or a sinker reaches the catcher soonest; breaking and slow pitches give the
// runner time.
int32_t apply_pitch_kind(const GAME& game, int32_t value)
{
    // Without a current pitch the runner gets the fastball's factor, the least favourable of the
    // three.
    const int32_t kind = game.current_pitch != nullptr ? game.current_pitch->pitch_type : FASTBALL;
    if (kind == FASTBALL || kind == SINKER)
        return times(value, 0.9);
    if (kind == SLIDER)
        return value;
    // Any other kind helps the runner: a value of 500 becomes 600 here, against 450 on a fastball.
    return times(value, 1.2);
}

// The last steps every steal value takes: the cap, the catcher's edge and the league's
// habit of running (a league that runs often runs with worse odds).
int32_t finish_value(const GAME& game, int32_t value)
{
    // The cap comes before the factor, so no value leaves this line above 855. A tendency of 2
    // then brings that down to about 598.
    value = times(std::min(value, 950), 0.9);
    const int32_t tendency = game.league != nullptr ? game.league->strategy_stealing : 0;
    if (tendency == 2)
        value = times(value, 0.7);
    else if (tendency == 1)
        value = times(value, 0.85);
    return value;
}

int32_t success_factor(const GAME& game)
{
    const double modifier = game.league != nullptr ? game.league->league_totals_mod_sb_success : 1.0;
    return round_play_value(get_engine_factors().GAME_STEALING_SUCCESS * modifier);
}

int32_t catcher_arm(const GAME& game)
{
    // A missing catcher counts as an arm of 0, which falls under the "arm <= 1" test of both steal
    // methods and doubles the runner's value.
    const PLAYER* catcher = game.get_fielding_player(CATCHER);
    return catcher != nullptr ? catcher->fielding_ratings.catcher_arm : 0;
}

// The batting side's line of a stolen base (or a caught stealing) for one runner.
void file_runner_line(GAME& game, PLAYER* runner, bool caught)
{
    BASIC_BATTING_STATS line;
    if (caught)
        line.cs = 1;
    else
        line.sb = 1;
    runner->record_game_batting(&line, game.scheduled_game);
    // The runner's own line above is filed in every type of game, but the league's totals take
    // regular season games only.
    if (game.get_game_type() != GAME_TYPE_REGULAR_SEASON || game.league == nullptr)
        return;
    // A position outside the league's table is filed under index 0, which keeps the index in
    // range.
    const int32_t position = runner->game.game_position;
    game.add_league_batting_lines(position > 0 && position < LEAGUE_POSITION_CODES ? position : 0, line);
}

// runner_going marks a man who moves with the pitch, runner_stealing one sent on a straight steal.
// Both must be cleared to keep everybody standing.
void clear_running_flags(GAME& game)
{
    for (int32_t b = 0; b < 3; ++b)
        game.runner_going[b] = game.runner_stealing[b] = 0;
}

// Called last, with the pointer taken before the play, because by then the runner has left his
// base or is out.
void check_runner_injury(GAME& game, PLAYER* runner)
{
    if (runner != nullptr && game.check_injury(INJURY_STEALING, runner))
        game.replace_injured_player(game.batting_side, runner);
}

// The runner on third tries to steal home; the runner on second, when he went too,
// moves up behind him.
void steal_home(GAME& game)
{
    PLAYER* runner = game.runner_on[2];
    const int32_t speed = runner->running_ratings.speed;
    const int32_t stealing = runner->running_ratings.stealing;
    // Speed decides whether the attempt is realistic. With stealing at 120, a speed of 160 gives
    // 280, while a speed of 149 gives only 24. Neither the catcher's arm nor finish_value plays a
    // part here, and the pitcher's hold is subtracted after the left-hander's doubling.
    int32_t value = speed >= 150 ? speed + stealing : stealing / 5;
    if (is_left_handed(game.current_pitcher))
        value *= 2;
    if (check_play_chance(1000, value - hold_of(game.current_pitcher), success_factor(game)))
    {
        game.add_pbp_event(GAME_EVENT_STEAL, STEAL_OF_HOME, 0, 0, 0, 0);
        game.record_steal_attempt(runner, false);
        game.advance_runner(2, 1, true);
    }
    else
    {
        game.add_pbp_event(GAME_EVENT_STEAL, STEAL_OF_HOME, 1, 0, 0, 0);
        game.record_out();
        game.credit_putout(CATCHER);
        game.record_steal_attempt(runner, true);
        game.runner_on[2] = nullptr;
    }
    // Nobody moves up once the third out is made.
    if (game.outs < 3 && game.runner_going[1] && game.runner_on[1] != nullptr)
        game.advance_runner(1, 1, false);
}

// The stealing runner beat the throw: he stands on the next base, and the plate
// appearance goes on after a stolen base.
void stealer_safe(GAME& game, int32_t kind, int32_t base, bool easy, bool strikeout, PLAYER* trailing)
{
    // The argument after the kind is 0 for safe and 1 for caught, as in stealer_out.
    game.add_pbp_event(GAME_EVENT_STEAL, kind, 0, easy ? 1 : 0, strikeout ? 1 : 0, 0);
    // The attempt is recorded before the advance because the runner is still looked up on his old
    // base.
    game.record_steal_attempt(game.runner_on[base], false, trailing);
    game.advance_runner(base, 1, true);
    game.add_pbp_event(GAME_EVENT_PA_FINISHED, PA_AFTER_STOLEN_BASE);
}

// The catcher's throw to the covering fielder got him; after a strikeout it is the second
// out of a double play.
void stealer_out(GAME& game, int32_t kind, int32_t cover, PLAYER* runner, bool strikeout)
{
    game.add_pbp_event(GAME_EVENT_STEAL, kind, 1, 0, strikeout ? 1 : 0, 0);
    // This raises outs at once, so the callers' later "outs < 3" tests already include this out.
    // Emptying the runner's base is left to the callers.
    game.record_out();
    game.credit_assist(CATCHER);
    game.credit_putout(cover);
    game.record_steal_attempt(runner, true);
    if (strikeout)
        game.record_double_play(CATCHER, cover);
}

void steal_third(GAME& game, bool strikeout)
{
    PLAYER* runner = game.runner_on[1];
    const int32_t speed = runner->running_ratings.speed;
    const int32_t stealing = runner->running_ratings.stealing;
    const int32_t arm = catcher_arm(game);
    // For example, stealing 65 against an arm of 100 gives 600. A slider leaves that alone, a
    // left-handed batter makes it 540, a right-handed pitcher 490, and finish_value 441 in a
    // league with no running tendency.
    int32_t value = stealing * 4 - arm + 440;
    if (arm <= 1)
        value *= 2;
    value = apply_pitch_kind(game, value);
    // A right-handed batter stands on the third-base side of the plate, in the way of this throw,
    // so the runner does better with him up.
    value = times(value, game.batter_bats_left ? 0.9 : 1.1);
    // A runner who only went with the pitch has a poorer start than a straight stealer; run and
    // hit costs him less than the other plays.
    if (!game.runner_stealing[1])
        value = times(value, game.batting_decision == BATTING_RUN_AND_HIT ? 0.85 : 0.7);
    if (game.pitching_decision == PITCHING_PITCH_OUT)
        value = times(value, 0.3);
    // A right-hander faces third from the set position. For second base the penalty falls on the
    // left-hander instead, who faces first.
    if (!is_left_handed(game.current_pitcher))
        value -= 50;

    // An error on the throw settles the attempt early: the steal is credited, and the success
    // draw, the steal event and the injury check below are skipped.
    if (game.check_throwing_error(CATCHER, 2, false))
    {
        game.record_steal_attempt(runner, false);
        return;
    }
    game.second_fielder = THIRD_BASEMAN;
    value = finish_value(game, value);
    const bool safe = check_play_chance(1000, value, success_factor(game));
    if (safe)
    {
        // The number is drawn only for a runner whose speed and stealing top 300, and before the
        // pitch-out is tested. Reordering these conditions would change how many random numbers a
        // game uses.
        const bool easy = speed + stealing > 300 && draw_play_number(6) == 1 &&
                          game.pitching_decision != PITCHING_PITCH_OUT;
        stealer_safe(game, STEAL_OF_THIRD, 1, easy, strikeout, nullptr);
    }
    else
    {
        stealer_out(game, STEAL_OF_THIRD, THIRD_BASEMAN, runner, strikeout);
        // Second must be empty before the runner from first is moved there below.
        game.runner_on[1] = nullptr;
    }
    if (game.runner_going[0] && game.outs < 3 && game.runner_on[0] != nullptr)
    {
        // The trailing runner gets a stolen base only if the lead runner was safe. Filing his line
        // directly avoids charging the catcher and pitcher with a second attempt.
        if (safe)
            file_runner_line(game, game.runner_on[0], false);
        game.advance_runner(0, 1, false);
    }
    check_runner_injury(game, runner);
}

void steal_second(GAME& game, bool strikeout)
{
    PLAYER* runner = game.runner_on[0];
    const int32_t speed = runner->running_ratings.speed;
    const int32_t stealing = runner->running_ratings.stealing;
    const int32_t arm = catcher_arm(game);
    // The pitcher's hold counts for half. Stealing, arm and hold of 100 each give 350 + 410 - 100
    // - 50 = 610.
    int32_t value = times(stealing, 3.5) + 410 - arm - hold_of(game.current_pitcher) / 2;
    if (arm <= 1)
        value *= 2;
    value = apply_pitch_kind(game, value);
    if (!game.runner_stealing[0])
        value = times(value, game.batting_decision == BATTING_RUN_AND_HIT ? 0.95 : 0.8);
    if (game.pitching_decision == PITCHING_HOLD_RUNNERS)
        value = times(value, 0.9);
    // The ceiling of 400 matters only for very high values: 1500 falls to 450 and is cut to 400,
    // while 900 simply becomes 270.
    if (game.pitching_decision == PITCHING_PITCH_OUT)
        value = std::min(times(value, 0.3), 400);
    if (is_left_handed(game.current_pitcher))
        value -= 50;

    if (game.check_throwing_error(CATCHER, 1, false))
    {
        game.record_steal_attempt(runner, false);
        return;
    }
    // The middle infielder away from the batter's pull side covers the bag, unless a shift below
    // decides it.
    int32_t cover = game.batter_bats_left ? SHORTSTOP : SECOND_BASEMAN;
    if (game.infield_positioning == SHIFT_LEFT)
        cover = SECOND_BASEMAN;
    else if (game.infield_positioning == SHIFT_RIGHT)
        cover = SHORTSTOP;
    game.second_fielder = cover;
    value = finish_value(game, value);
    // The runner from second, if he went too. Though ahead of the stealer, he is passed on as the
    // "trailing" runner, since the throw is not for him, and he is credited only when the stealer
    // is safe.
    PLAYER* lead = game.runner_going[1] ? game.runner_on[1] : nullptr;
    if (check_play_chance(1000, value, success_factor(game)))
    {
        const bool easy = speed + stealing > 300 && draw_play_number(4) == 1 &&
                          game.pitching_decision != PITCHING_PITCH_OUT;
        stealer_safe(game, STEAL_OF_SECOND, 0, easy, strikeout, lead);
    }
    else
    {
        stealer_out(game, STEAL_OF_SECOND, cover, runner, strikeout);
        if (game.outs < 3 && lead != nullptr)
            game.advance_runner(1, 1, true);
        game.runner_on[0] = nullptr;
    }
    check_runner_injury(game, runner);
}
} // namespace game_steals_impl

// Files one attempt with the catcher, the pitcher and the runner. The trailing runner is always
// credited with a steal, whatever caught says, so callers pass him only when the throw failed.
void GAME::record_steal_attempt(PLAYER* runner, bool caught, PLAYER* trailing)
{
    using namespace game_steals_impl;
    const bool regular = get_game_type() == GAME_TYPE_REGULAR_SEASON;
    if (PLAYER* catcher = get_fielding_player(CATCHER); catcher != nullptr)
    {
        // The second line is null outside the regular season, which keeps other games out of the
        // record.
        for (BASIC_FIELDING_STATS* line : {catcher->game_fielding_line, regular ? catcher->game_fielding_record : nullptr})
        {
            if (line == nullptr)
                continue;
            ++line->sba;
            if (caught)
                ++line->rto;
        }
    }
    add_pitching_event(caught ? &BASIC_PITCHING_STATS::cs : &BASIC_PITCHING_STATS::sb);
    if (runner != nullptr)
    {
        if (SHORT_BATTING_STATS* short_line = runner->last_plate_appearance; short_line != nullptr)
        {
            if (caught)
                ++short_line->cs;
            else
                ++short_line->sb;
        }
        file_runner_line(*this, runner, caught);
    }
    if (trailing != nullptr && outs != 3)
        file_runner_line(*this, trailing, false);
}

// When this returns true, process_play ends the pitch there; when false, it goes on to try a wild
// pitch or passed ball.
bool GAME::try_stolen_bases(bool strikeout)
{
    using namespace game_steals_impl;
    if (outs > 2)
        return false;
    // A foul ball is dead, so no base can be stolen on it.
    if (current_pitch != nullptr && current_pitch->result == PITCH_FOUL)
        return false;
    bool any = false;
    for (int32_t b = 0; b < 3; ++b)
        any = any || runner_going[b] || runner_stealing[b];
    if (!any)
        return false;

    // The jump of a straight steal.
    if (batting_decision >= BATTING_STEAL_SECOND && batting_decision <= BATTING_STEAL_HOME)
    {
        // The index relies on the steals of second, third and home being numbered consecutively,
        // giving bases 0, 1 and 2.
        PLAYER* runner = runner_on[batting_decision - BATTING_STEAL_SECOND];
        if (runner == nullptr)
            return false;
        // A larger range makes the jump less likely. Speed 100 and hold 60 give a jump of 80, so
        // 109 is compared with the draw: about an even chance at 220, about one in three at 320.
        int32_t range = pitching_decision == PITCHING_HOLD_RUNNERS ? 320 : 220;
        if (batting_decision == BATTING_STEAL_SECOND && is_left_handed(current_pitcher))
            range += 50;
        const int32_t jump = round_play_value(runner->running_ratings.speed * 1.1 - hold_of(current_pitcher) / 2);
        const bool goes = jump + 29 >= draw_play_number(range) && draw_play_number(5) != 1;
        if (!goes)
        {
            clear_running_flags(*this);
            held_runner = runner;
            steal_called_off = 1;
            add_pbp_event(GAME_EVENT_STEAL, STEAL_CALLED_OFF);
            // Only a manually batting side gets true, which stops process_play there; for the
            // computer's side the pitch carries on.
            return manual_batting[batting_side] != 0;
        }
    }

    // An attempt on home takes precedence and ends the method, so no throw to another base is
    // tried on the same pitch.
    if (runner_going[2] && runner_on[2] != nullptr)
    {
        steal_home(*this);
        return true;
    }

    const bool first_going = runner_going[0] && runner_on[0] != nullptr;
    const bool second_going = runner_going[1] && runner_on[1] != nullptr;
    bool throw_to_third = false;
    if (second_going && first_going)
    {
        // With two out, a lead speed of 150 against a trailing runner of speed 100 and stealing 60
        // compares 160 with 300, and the throw goes to second. With fewer outs, 100 is at least 75
        // and it goes to third. A trailing runner below half the lead's speed leaves it to a coin.
        const RUNNING_RATINGS& lead = runner_on[1]->running_ratings;
        const RUNNING_RATINGS& trail = runner_on[0]->running_ratings;
        if (trail.stealing + trail.speed < 2 * lead.speed && outs == 2)
            throw_to_third = false;
        else if (trail.speed >= lead.speed / 2)
            throw_to_third = true;
        else
            throw_to_third = !draw_play_coin();
    }
    else if (second_going)
        throw_to_third = true;
    else if (!first_going)
        return true;

    if (throw_to_third)
        steal_third(*this, strikeout);
    else
        steal_second(*this, strikeout);
    return true;
}
