// Bunts: a pitch on which the batting side bunts. The bunt may be pulled back on a ball,
// missed, fouled, popped up or put on the ground, where it becomes a squeeze play at the
// plate, a bunt for a hit, a sacrifice, a force on the lead runner, a double play or a hit.
#include <algorithm>

#include "util/engine.h"
#include "model/players/player.h"
#include "model/world/league.h"
#include "platform/app_hooks.h"
#include "sim/engine/game.h"
#include "sim/engine/play_chance.h"
#include "sim/playbyplay/game_event_details.h"
#include "sim/engine/game_decisions.h"
#include "sim/playbyplay/game_event_dispatch.h"
#include "sim/playbyplay/game_pbp.h"
#include "sim/engine/hit_location_vocabulary.h"
#include "util/random_numbers.h"

namespace game_bunts_impl
{
// Fielders are numbered by position, and the order matters: a test such as fielder <= CATCHER
// means the pitcher or the catcher.
constexpr int32_t PITCHER = 1;
constexpr int32_t CATCHER = 2;
constexpr int32_t FIRST_BASEMAN = 3;
constexpr int32_t SECOND_BASEMAN = 4;
constexpr int32_t THIRD_BASEMAN = 5;
constexpr int32_t SHORTSTOP = 6;

// One bunt: the situation it began in and the steps it may take.
class BUNT
{
  public:
    // Reads the batter's ratings straight away, so current_batter must not be null; play_bunt
    // checks this before it builds the object.
    explicit BUNT(GAME& g) : game(g), batter(g.current_batter), code(g.batting_decision)
    {
        // Outs and runners are copied before the play changes them. Later steps compare against
        // the copy to see whether a runner was retired on the pitch, to decide whether a sacrifice
        // is possible, and to file the plate appearance with the situation it began in.
        start_outs = g.outs;
        for (int32_t b = 0; b < 3; ++b)
            start_runners[b] = g.runner_on[b];
        skill = batter->batting_ratings_misc.bunt;
        bunt_for_hit = batter->batting_ratings_misc.bunt_for_hit;
        speed = batter->running_ratings.speed;
    }

    // False comes back from a ball taken short of a walk and from a foul short of strike three;
    // the other paths, a missed strike among them, return true.
    bool play();

  private:
    GAME& game;
    PLAYER* batter;
    int32_t code;
    int32_t start_outs = 0;
    PLAYER* start_runners[3] = {};
    int32_t skill = 0;
    int32_t bunt_for_hit = 0;
    int32_t speed = 0;

    bool started_on(int32_t base) const { return start_runners[base] != nullptr; }
    bool bases_empty_at_start() const { return !started_on(0) && !started_on(1) && !started_on(2); }
    bool playing_in(int32_t position) const { return game.is_fielder_drawn_in(position); }
    // The pitcher and catcher count as close wherever they stand; the others must be drawn in. A
    // close fielder lowers the batter's chance of a hit and raises that of a force on the lead
    // runner.
    bool fielder_is_close() const { return playing_in(game.fielder) || game.fielder <= CATCHER; }
    // A position with nobody in it rates 0, so the formulas that subtract this rating still work.
    int32_t rating_of(int32_t position) const
    {
        const PLAYER* player = game.get_fielding_player(position);
        return player != nullptr ? player->get_fielding_rating_at(static_cast<int16_t>(position), true) : 0;
    }
    void event(int32_t kind, int32_t detail = 0, int32_t result = 0)
    {
        game.add_pbp_event(GAME_EVENT_BUNT, kind, detail, result);
    }
    // An empty base is skipped, so callers need not check who is on.
    void move_up(int32_t base, bool silent = false)
    {
        if (game.runner_on[base] != nullptr)
            game.advance_runner(base, 1, silent);
    }
    // Writes over whoever stands on first, so a runner there has to be moved up or removed before
    // this is called.
    void batter_to_first() { game.runner_on[0] = batter; }

    bool miss();
    bool foul();
    bool pop_up();
    bool ground_bunt();
    bool squeeze();
    bool squeeze_to_first();
    bool for_a_hit();
    bool sacrifice();
    bool force_lead_runner();
    bool batter_out_at_first();
    int32_t choose_cover() const;
    bool strikeout(bool catcher_putout);
    bool after_error(bool sacrifice_tried);
    void record_plate_appearance(int32_t outcome, bool sacrifice);
    void record_lines(int32_t outcome, bool sacrifice, bool double_play);
    bool finish(int32_t outcome);
};

bool BUNT::play()
{
    // Taken before anything else because miss and foul overwrite the pitch's result. A ball also
    // makes the bunt harder to reach, which raises both m and f below.
    const bool ball = game.current_pitch->result == PITCH_BALL;
    // The batter pulls the bat back on a ball, unless the runner is already on his way.
    if (code != BATTING_SQUEEZE && ball && draw_play_number(400) < batter->batting_ratings_overall.strikeouts + 100)
    {
        event(BUNT_TAKEN);
        if (game.balls < 3)
            return false;
        // Fourth ball: the walk is played first, since finish counts the runs it may have brought
        // in.
        game.play_walk(false, true);
        return finish(PA_WALK);
    }
    if (game.human_decision_fixed || (game.pbp_on && game.auto_play))
        game.handle_pre_pitch_events();

    const bool empty_bunt = code == BATTING_BUNT && bases_empty_at_start();
    // Weight of a miss. With skill 100 and runners on, a strike gives 800 - 200 = 600 and a ball
    // 1100; a plain bunt with the bases empty adds another 1000.
    const int32_t m = 800 - 2 * skill + (ball ? 500 : 0) + (empty_bunt ? 1000 : 0);
    const int32_t f = 3000 - 2 * skill + (ball ? 1000 : 0) + (empty_bunt ? 500 : 0);
    const double modifier = game.league != nullptr ? game.league->league_totals_mod_sac_bunts : 1.0;
    // The league modifier widens the range the weights are measured against, so a higher value
    // makes misses and fouls rarer. Without a league it counts as 1.0, which gives 7000.
    const int32_t s = round_play_value(7000 * modifier);
    // The range is at least twice the weight, so a miss weighs no more than half of it. A
    // pitch-out is a miss whatever the draw says, but the chance is checked first, so it is
    // evaluated on a pitch-out too.
    if (check_play_chance(std::max(s, 2 * m), m, 100) || game.pitching_decision == PITCHING_PITCH_OUT)
        return miss();
    // Reached if the bat met the ball, so this chance applies to what the miss left over. For
    // skill 100 on a ball with runners on, f is 3000 - 200 + 1000 = 3800; twice that is 7600,
    // which replaces 7000 as the range.
    if (check_play_chance(std::max(s, 2 * f), f, 100))
        return foul();
    // Better bunters pop up less: skill 100 leaves 150 in 5000, and from 250 upwards nothing is
    // left.
    if (check_play_chance(5000, 250 - skill, 100))
        return pop_up();
    return ground_bunt();
}

bool BUNT::miss()
{
    game.current_pitch->result = PITCH_SWINGING_STRIKE;
    bool running_play = false;
    // The runner from third may be caught or may score once the bat misses. With two strikes and
    // two outs the strikeout ends the inning, so his run is not played.
    if (game.runner_going[2] && !(game.strikes == 2 && game.outs == 2))
        running_play = game.try_stolen_bases(false);
    // No strikeout follows if the count had fewer than two strikes, or if the running play already
    // made the third out; the batter is then not charged and finish is not called.
    if (game.strikes < 2 || game.outs >= 3)
    {
        if (!running_play)
            event(BUNT_MISSED, BUNT_MISS_STRIKE);
        game.new_pa_pending = 1;
        return true;
    }
    // An unchanged out count means no runner was retired on this pitch, so strike three stands
    // alone. If the inning began the pitch with none out and there is now one, the other branch
    // books the double play before the strikeout adds its own out.
    if (game.outs == start_outs)
        event(BUNT_MISSED, running_play ? BUNT_MISS_AFTER_RUNNING : BUNT_MISS_STRIKE_THREE);
    else
    {
        // The runner was thrown out on the same pitch: a strikeout double play.
        event(BUNT_MISSED, BUNT_MISS_RUNNER_OUT);
        game.fielder = CATCHER;
        game.record_double_play(CATCHER, 0);
    }
    return strikeout(true);
}

bool BUNT::foul()
{
    game.current_pitch->result = PITCH_FOUL;
    game.ball_is_foul = 1;
    game.ball_type = BALL_TYPE_GROUND_BALL;
    game.hit_location = draw_play_coin() ? HL_25F : HL_23F;
    game.compute_landing_point(false, 0);
    // Worked out before the strikeout is recorded, because that changes the out count, and the
    // result is needed again at the end to choose between finishing and going on.
    const bool strike_three = game.outs < 3 && game.strikes == 2;
    if (strike_three)
    {
        event(BUNT_FOUL, 1);
        // Every out has its putout: the catcher takes the foul third strike as he takes
        // any other, or the side's putouts would fall short of its outs.
        game.play_strikeout(true);
        game.record_out();
        game.credit_putout(CATCHER);
    }
    else
    {
        event(BUNT_FOUL, 0);
        game.new_pa_pending = 1;
    }
    // The play's foul is the one of a game nobody sees. Someone watches: the field
    // shows it where the commentary put it, drawn from the commentary stream.
    const bool watched = !game.auto_play || game.human_decided;
    game.hit_location = HL_2F;
    game.compute_landing_point(false, 0);
    if (watched)
    {
        // The picture's random draws come from the commentary stream while this scope lasts, so
        // watching a game does not shift the draws that decide its play.
        COMMENTARY_RANDOM_SCOPE picture_draws(game.commentary_stream);
        game.hit_location = foul_location_from_commentary(game.pbp_lines);
        game.compute_landing_point(false, 0);
        // The location code goes back to the one an unwatched game keeps, while the landing point
        // just computed for the picture stays.
        game.hit_location = HL_2F;
    }
    game.landing_point_stale = 1;
    if (!strike_three)
        return false;
    return finish(PA_STRIKEOUT);
}

bool BUNT::pop_up()
{
    game.ball_type = BALL_TYPE_POP_UP;
    game.landing_point_stale = 1;
    // A squeeze in the air leaves the runner from third hung out.
    if (code == BATTING_SQUEEZE && game.outs < 2 && game.runner_on[2] != nullptr)
    {
        // Two outs on one ball: the catch retires the batter and the throw to the third baseman
        // retires the runner. Fewer than two outs at the start means both fit in the inning, and
        // each out has its own putout.
        const bool by_pitcher = draw_play_coin();
        game.fielder = by_pitcher ? PITCHER : CATCHER;
        game.hit_location = by_pitcher ? HL_15 : HL_25;
        event(BUNT_IN_PLAY, BUNT_POPPED_UP, 1);
        game.record_out();
        game.credit_putout(THIRD_BASEMAN);
        game.credit_assist(game.fielder);
        game.credit_putout(game.fielder);
        game.record_double_play(game.fielder, THIRD_BASEMAN);
        game.runner_on[2] = nullptr;
        game.record_out();
    }
    else
    {
        // A drawn-in third baseman gets one pop-up in ten, then a drawn-in first baseman one in
        // ten of the rest, so 9 in 100 when both are in. The remainder is split evenly between
        // pitcher and catcher. The draw precedes the position test, so it is used up even if the
        // fielder is playing back.
        if (draw_play_number(10) == 1 && playing_in(THIRD_BASEMAN))
        {
            game.fielder = THIRD_BASEMAN;
            game.hit_location = HL_5S;
        }
        else if (draw_play_number(10) == 1 && playing_in(FIRST_BASEMAN))
        {
            game.fielder = FIRST_BASEMAN;
            game.hit_location = HL_3S;
        }
        else
        {
            const bool by_pitcher = draw_play_coin();
            game.fielder = by_pitcher ? PITCHER : CATCHER;
            game.hit_location = by_pitcher ? HL_15 : HL_25;
        }
        event(BUNT_IN_PLAY, BUNT_POPPED_UP, 0);
        game.credit_putout(game.fielder);
        game.record_out();
    }
    // No double play is passed even after the squeeze branch, because that flag books a grounded
    // double play and this ball was in the air.
    record_lines(PA_AIR_OUT, false, false);
    return finish(PA_AIR_OUT);
}

bool BUNT::ground_bunt()
{
    // The fielder and location come first; the lane and depth are then set for that location.
    game.choose_bunt_fielder_and_location();
    game.set_infield_lane_and_depth();
    // A bunt is soft and right at the fielder: he can only botch it.
    game.range_class = 0;
    game.pa_outcome = PA_GROUND_OUT;
    // On a safety squeeze the runner is sent once the ball is on the ground. Setting this earlier
    // would make miss run him on a pitch the batter failed to touch.
    if (code == BATTING_SAFETY_SQUEEZE && game.runner_on[2] != nullptr)
        game.runner_going[2] = 1;
    if (game.runner_going[2] && game.runner_on[2] != nullptr)
        return squeeze();
    // Asks for a runner on third and none on first; second may be occupied too. What remains for
    // sacrifice therefore has fewer than two outs and a runner on first or second.
    const bool third_only = started_on(2) && !started_on(0);
    if (bases_empty_at_start() || game.outs == 2 || third_only)
        return for_a_hit();
    return sacrifice();
}

// The first baseman covers first unless he fielded the ball, is playing in, or (one time
// in three) leaves it to the second baseman.
int32_t BUNT::choose_cover() const
{
    if (game.fielder == SECOND_BASEMAN)
        return FIRST_BASEMAN;
    if (game.fielder == FIRST_BASEMAN)
        return SECOND_BASEMAN;
    // The draw is made when the first baseman is not playing in. No branch returns the fielder
    // himself, so a cover chosen here means a throw.
    if (playing_in(FIRST_BASEMAN) || draw_play_number(3) == 1)
        return SECOND_BASEMAN;
    return FIRST_BASEMAN;
}

bool BUNT::squeeze()
{
    // With two outs the sure play is at first, where the out ends the inning before the run
    // matters.
    if (game.outs == 2)
        return squeeze_to_first();
    // The catcher who pounces on it plays it like the pitcher.
    const int32_t f = game.fielder == CATCHER ? PITCHER : game.fielder;
    // Base chance of beating the play at the plate, in 1000: skill 100 and runner speed 100 give
    // 200. The caller has made sure there is a runner on third.
    const int32_t q = skill + game.runner_on[2]->running_ratings.speed;
    const bool corner = f == FIRST_BASEMAN || f == THIRD_BASEMAN;
    const bool in = playing_in(f);
    int32_t v = 0;
    // A runner already breaking with the pitch adds to q: 500 in 1000 against the pitcher, 600
    // against a drawn-in corner man, 800 against a drawn-in middle infielder, for q = 200. A
    // fielder playing back has no play at home and throws to first.
    if (game.runner_stealing[2] && code == BATTING_SQUEEZE)
    {
        if (f == PITCHER)
            v = q + 300;
        else if (in)
            v = corner ? q + 400 : q + 600;
        else
            return squeeze_to_first();
    }
    else if (f == PITCHER)
        v = q;
    else if (!in)
    {
        // Without that head start, a fielder playing back tries the plate half the time; for q =
        // 200 a corner man then faces 500 in 1000 and a middle infielder 800.
        if (draw_play_coin())
            return squeeze_to_first();
        v = corner ? q + 300 : q + 600;
    }
    else
        v = corner ? q + 100 : q + 400;

    game.second_fielder = CATCHER;
    if (check_play_chance(1000, v, get_engine_factors().GAME_BUNTING_SUCCESS))
    {
        event(BUNT_IN_PLAY, BUNT_SQUEEZE, 2);
        game.advance_runner(2, 1);
        move_up(0);
        batter_to_first();
        // Everybody is safe and no out is recorded, yet the outcome filed is a ground out, entered
        // as a sacrifice hit instead of an at-bat.
        record_lines(PA_GROUND_OUT, true, false);
        return finish(PA_GROUND_OUT);
    }
    event(BUNT_IN_PLAY, BUNT_SQUEEZE, 3);
    game.credit_assist(game.fielder);
    game.credit_putout(CATCHER);
    game.record_out();
    // The out does not take the runner off the base, so he is removed by hand. There was at most
    // one out before, so the inning goes on and the others can move up.
    game.runner_on[2] = nullptr;
    move_up(0);
    batter_to_first();
    record_lines(PA_GROUND_OUT, false, false);
    return finish(PA_GROUND_OUT);
}

bool BUNT::squeeze_to_first()
{
    const int32_t cover = choose_cover();
    // Left-handed batters get the better odds. With bunt_for_hit 100 the base is 350, so 420 in
    // 1000 for a left-handed batter and 280 for a right-handed one; a drawn-in fielder or the
    // pitcher halves that to 210 or 140.
    int32_t value = round_play_value((2 * bunt_for_hit + 150) * (game.batter_bats_left ? 1.2 : 0.8));
    if (playing_in(game.fielder) || game.fielder == PITCHER)
        value /= 2;
    game.second_fielder = cover;
    if (check_play_chance(1000, value, get_engine_factors().GAME_BUNT_FOR_HIT_SUCCESS))
    {
        event(BUNT_IN_PLAY, BUNT_SQUEEZE, 0);
        game.advance_runner(2, 1);
        game.play_single(true);
        return finish(PA_SINGLE);
    }
    event(BUNT_IN_PLAY, BUNT_SQUEEZE, 1);
    game.credit_assist(game.fielder);
    game.credit_putout(cover);
    game.record_out();
    // After a third out the runners stay where they are and no run scores.
    if (game.outs < 3)
    {
        game.advance_runner(2, 1);
        move_up(0);
    }
    // An out made with two already gone cannot be a sacrifice, so it is charged as an at-bat.
    record_lines(PA_GROUND_OUT, start_outs < 2, false);
    return finish(PA_GROUND_OUT);
}

bool BUNT::for_a_hit()
{
    const int32_t cover = choose_cover();
    // An error settles the play before the hit is drawn for. Passing false keeps it an at-bat,
    // because nobody was being sacrificed for.
    if (game.check_fielding_error(game.fielder))
        return after_error(false);
    // With bunt_for_hit 100 this is 154 + 170 = 324 in 1000. A close fielder cuts it to 227, and a
    // speed of 200 then adds 20 for 247; the speed bonus comes after the cut and is not reduced by
    // it.
    int32_t value = round_play_value((bunt_for_hit - 30) * 2.2) + 170;
    if (value < 0)
        value = 5;
    if (fielder_is_close())
        value = round_play_value(value * 0.7);
    if (speed >= 100)
        value += (speed - 100) / 5;
    game.second_fielder = cover;
    if (check_play_chance(1000, value, get_engine_factors().GAME_BUNT_FOR_HIT_SUCCESS))
    {
        event(BUNT_IN_PLAY, BUNT_NO_SACRIFICE, 0);
        game.play_single(true);
        return finish(PA_SINGLE);
    }
    event(BUNT_IN_PLAY, BUNT_NO_SACRIFICE, 1);
    move_up(0);
    game.credit_assist(game.fielder);
    game.credit_putout(cover);
    game.record_out();
    record_lines(PA_GROUND_OUT, false, false);
    return finish(PA_GROUND_OUT);
}

bool BUNT::sacrifice()
{
    // The runner on second is the one to force if there is one, otherwise the runner on first; a
    // runner on third is not considered.
    const PLAYER* lead = game.runner_on[1] != nullptr ? game.runner_on[1] : game.runner_on[0];
    const int32_t lead_speed = lead != nullptr ? lead->running_ratings.speed : 0;
    // Weight of a force out on the lead runner, out of 2000: skill 100 and speed 100 leave 200,
    // doubled to 400 for a close fielder. A good bunt with a fast runner brings it to zero or
    // below.
    int32_t s = 400 - skill - lead_speed;
    if (fielder_is_close())
        s *= 2;
    if (game.fielder == SECOND_BASEMAN || game.fielder == SHORTSTOP || lead_speed > 150)
        s = 0;
    const double modifier = game.league != nullptr ? game.league->league_totals_mod_sac_bunts : 1.0;
    // A higher bunting success setting lowers the chance of a force. A setting of 100 with
    // modifier 1.0 gives 100; the floor of 0.5 keeps a small modifier from more than doubling the
    // factor.
    const int32_t factor =
        round_play_value((200 - get_engine_factors().GAME_BUNTING_SUCCESS) / std::max(modifier, 0.5));
    if (check_play_chance(2000, s, factor))
        return force_lead_runner();
    return batter_out_at_first();
}

bool BUNT::force_lead_runner()
{
    const bool to_third = started_on(1);
    const int32_t cover = to_third ? (game.fielder == THIRD_BASEMAN ? SHORTSTOP : THIRD_BASEMAN) : SHORTSTOP;
    const int32_t kind = to_third ? BUNT_PLAY_AT_THIRD : BUNT_PLAY_AT_SECOND;
    const int32_t lead_base = to_third ? 1 : 0;
    // Bases are counted from 0 for first, so lead_base + 1 is the base the throw goes to. The
    // error check precedes any out or credit, because after_error files the play its own way.
    if (game.check_throwing_error(game.fielder, lead_base + 1, true))
        return after_error(true);
    game.second_fielder = cover;
    // The better the fielder, the rarer the late throw: rating 100 leaves 100 in 1000, and 200 or
    // more leaves none.
    if (check_play_chance(1000, 200 - rating_of(game.fielder), 100))
    {
        // Too late: everybody is safe and the runners were moved up as planned.
        event(BUNT_IN_PLAY, kind, 0);
        game.advance_runner(lead_base, 1, true);
        move_up(0);
        batter_to_first();
        record_lines(PA_GROUND_OUT, true, false);
        return finish(PA_GROUND_OUT);
    }
    // The double play needs room for two outs, a pitcher or catcher fielding, and a slow batter. A
    // runner on second with first empty is not forced, so he rules it out. At speed 60 the chance
    // is 40 in 200.
    const bool double_play = start_outs < 2 && (!started_on(1) || game.runner_on[0] != nullptr) &&
                             game.fielder <= CATCHER && speed < 100 && draw_play_number(200) <= 100 - speed;
    if (double_play)
    {
        event(BUNT_IN_PLAY, kind, 2);
        game.record_out();
        game.record_out();
        game.credit_assist(game.fielder);
        game.credit_putout(cover);
        game.credit_assist(cover);
        game.credit_putout(FIRST_BASEMAN);
        game.record_double_play(game.fielder, cover, FIRST_BASEMAN);
        // The lead runner is out and the batter is not put on first, because he is the second out.
        game.runner_on[lead_base] = nullptr;
        // After the third out nobody moves up.
        if (game.outs < 3)
            move_up(0);
        record_lines(PA_GROUND_OUT, false, true);
        return finish(PA_GROUND_OUT);
    }
    event(BUNT_IN_PLAY, kind, 1);
    game.record_out();
    game.credit_assist(game.fielder);
    game.credit_putout(cover);
    // The lead base is emptied first so the runner from first can take second. If the lead runner
    // came from first, move_up then finds nobody and the batter takes the free base.
    game.runner_on[lead_base] = nullptr;
    move_up(0);
    batter_to_first();
    record_lines(PA_GROUND_OUT, false, false);
    return finish(PA_GROUND_OUT);
}

bool BUNT::batter_out_at_first()
{
    // With bunt_for_hit 100 and a fielder rated 100 this is (400 - 200) / 2 = 100 in 1000. A close
    // fielder halves it to 50; otherwise a speed of 100 or more raises it to 200.
    int32_t value = (bunt_for_hit + 300 - 2 * rating_of(game.fielder)) / 2;
    if (fielder_is_close())
        value /= 2;
    else if (speed >= 100)
        value += 100;
    const int32_t cover =
        game.fielder == FIRST_BASEMAN && game.hit_location == HL_3L ? FIRST_BASEMAN : choose_cover();
    // A slow batter is out unless the defence falls asleep.
    if (speed < 50 && draw_play_number(20) != 1)
        value = 0;
    // Happens when the first baseman fields the ball at HL_3L and steps on the bag himself. There
    // is no throw then, so neither a throwing error nor an assist.
    const bool unassisted = cover == game.fielder;
    if (!unassisted && game.check_throwing_error(game.fielder, 0, true))
        return after_error(true);
    game.second_fielder = cover;
    if (check_play_chance(1000, value, get_engine_factors().GAME_BUNT_FOR_HIT_SUCCESS))
    {
        event(BUNT_IN_PLAY, BUNT_SACRIFICE, 0);
        move_up(1);
        game.play_single(true);
        return finish(PA_SINGLE);
    }
    event(BUNT_IN_PLAY, BUNT_SACRIFICE, 1);
    // The runner on second goes before the one on first, so that second is free for him. Two-out
    // bunts were sent elsewhere, so this out cannot end the inning.
    move_up(1);
    move_up(0);
    if (!unassisted)
        game.credit_assist(game.fielder);
    game.credit_putout(cover);
    game.record_out();
    record_lines(PA_GROUND_OUT, true, false);
    return finish(PA_GROUND_OUT);
}

bool BUNT::strikeout(bool catcher_putout)
{
    game.play_strikeout(true);
    game.record_out();
    if (catcher_putout)
        game.credit_putout(CATCHER);
    return finish(PA_STRIKEOUT);
}

// The error check has put the batter on base, moved the runners and booked the plate
// appearance as an at-bat. Only a sacrifice that was tried with runners on turns that
// at-bat into a sacrifice hit; a bunt for a hit that reaches on an error stays an at-bat.
bool BUNT::after_error(bool sacrifice_tried)
{
    const bool sacrifice = sacrifice_tried && !bases_empty_at_start() && start_outs < 2;
    record_plate_appearance(PA_GROUND_OUT, sacrifice);
    if (sacrifice)
    {
        // A correction to lines already filed: the error booked one at-bat, so -1 cancels it and 1
        // is added to sacrifice hits. Plate appearances stay at 0 here because that one has been
        // counted.
        game.work_batting = BASIC_BATTING_STATS();
        game.work_batting.ab = -1;
        game.work_batting.sh = 1;
        game.out_credit = BASIC_PITCHING_STATS();
        game.out_credit.ab = -1;
        game.out_credit.sh = 1;
        // The result against the pitcher was filed with the error; only the lines change.
        const int32_t logs = game.league_game_logs;
        // Switched off just for the batter's line so the matchup is not logged twice, and restored
        // before the pitcher's line is filed.
        game.league_game_logs = 0;
        game.file_batter_line(PA_GROUND_OUT, true);
        game.league_game_logs = logs;
        game.file_pitcher_line();
    }
    return finish(PA_GROUND_OUT);
}

// The batter's situational record shows the bases and outs the bunt began with.
void BUNT::record_plate_appearance(int32_t outcome, bool sacrifice)
{
    // The game is put back to the bunt's starting outs and runners while the record is made, then
    // returned to its present state. Nothing may leave the method between the two, or the play's
    // result would be lost.
    const int16_t outs_now = game.outs;
    PLAYER* runners_now[3] = {game.runner_on[0], game.runner_on[1], game.runner_on[2]};
    game.outs = static_cast<int16_t>(start_outs);
    std::copy(start_runners, start_runners + 3, game.runner_on);
    game.make_plate_appearance_record(outcome);
    game.outs = outs_now;
    std::copy(runners_now, runners_now + 3, game.runner_on);
    game.work_short_batting.sacrifice = sacrifice ? 1 : 0;
    if (sacrifice && batter->last_plate_appearance != nullptr)
        batter->last_plate_appearance->sacrifice = 1;
}

void BUNT::record_lines(int32_t outcome, bool sacrifice, bool double_play)
{
    record_plate_appearance(outcome, sacrifice);
    game.work_batting = BASIC_BATTING_STATS();
    game.work_batting.pa = 1;
    game.out_credit = BASIC_PITCHING_STATS();
    game.out_credit.bf = 1;
    // A plate appearance is entered either as a sacrifice hit or as an at-bat, for batter and
    // pitcher alike, so the two sets of statistics agree.
    if (sacrifice)
    {
        game.work_batting.sh = 1;
        game.out_credit.sh = 1;
    }
    else
    {
        game.work_batting.ab = 1;
        game.out_credit.ab = 1;
    }
    if (double_play)
        game.work_batting.gdp = 1;
    game.file_batter_line(outcome, sacrifice);
    game.file_pitcher_line();
}

// The end of a plate appearance the bunt finished; the pitch step tells the third out.
bool BUNT::finish(int32_t outcome)
{
    game.pa_outcome = outcome;
    // A reference into the batter's own record: play_bunt stored the runners on base there, and
    // the loop takes off those who scored. With two on and one home, 1 is left. The test above
    // zero keeps the unsigned count from wrapping round; the batter's own run is skipped because
    // he was not among them.
    uint8_t& on_at_pa = batter->game.game_runners_on_at_pa;
    for (int32_t i = 0; i < game.pending_runs.count; ++i)
        if (game.pending_runs.items[i] != batter && on_at_pa > 0)
            --on_at_pa;
    if (outcome == PA_STRIKEOUT || outcome == PA_GROUND_OUT || outcome == PA_AIR_OUT)
        batter->game.game_left_on_base = static_cast<int16_t>(batter->game.game_left_on_base + on_at_pa);
    if (game.outs >= 3)
    {
        game.left_on_base[game.batting_side] += on_at_pa;
        game.half_left_on_base = static_cast<int16_t>(game.half_left_on_base + game.count_runners_on_base());
    }
    // The last ten outcomes of the batting side, oldest first: each moves down one place, the
    // first drops out and the new one goes in at the end.
    int32_t* recent = game.recent_outcomes[game.batting_side];
    std::copy(recent + 1, recent + 10, recent);
    recent[9] = outcome;
    game.pa_finished = 1;
    game.new_pa_pending = 1;
    return true;
}
} // namespace game_bunts_impl

bool GAME::play_bunt()
{
    // Checked before the flags are set and before BUNT is built, since its constructor reads the
    // batter and its play reads the pitch.
    if (current_batter == nullptr || current_pitch == nullptr)
    {
        error_msgbox("GAME::play_bunt - no batter or no pitch");
        return false;
    }
    bunt_play = 1;
    bunt_attempted = 1;
    bunt_shown = 1;
    // Counted before the bunt moves anyone; finish later lowers this number by the runners who
    // scored.
    current_batter->game.game_runners_on_at_pa = static_cast<uint8_t>(count_runners_on_base());
    game_bunts_impl::BUNT bunt(*this);
    return bunt.play();
}
