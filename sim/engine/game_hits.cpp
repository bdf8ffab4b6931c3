// Base hits: singles, doubles, triples and home runs, with their special forms (the
// infield single, the batter thrown out stretching, the runner hit by the ball, the
// ground-rule double, the inside-the-park home run) and the home run's distance.
#include "model/players/player.h"
#include "model/world/park.h"
#include "sim/engine/game.h"
#include "sim/playbyplay/game_event_details.h"
#include "sim/engine/game_decisions.h"
#include "sim/playbyplay/game_event_dispatch.h"
#include "sim/engine/hit_location_vocabulary.h"
#include "sim/engine/play_chance.h"
#include "util/random_numbers.h"

namespace game_hits_impl
{
constexpr int32_t FIRST_BASEMAN = 3;
constexpr int32_t SECOND_BASEMAN = 4;
constexpr int32_t THIRD_BASEMAN = 5;
constexpr int32_t SHORTSTOP = 6;
constexpr int32_t LEFT_FIELDER = 7;
// The locations the field view shows a ball rolling down the lines.
constexpr int32_t LANDING_DOWN_LEFT_LINE = HL_7LD;
constexpr int32_t LANDING_DOWN_RIGHT_LINE = HL_9LD;
constexpr int32_t INFIELD_SINGLE_LAST_LOCATION = 10;

int32_t baserunning(const PLAYER* player)
{
    return player != nullptr ? player->running_ratings.baserunning : 0;
}

// The runner on the base moves on by the bases, when there is one.
void move_runner(GAME& game, int32_t base, int32_t bases, bool silent = false)
{
    if (game.runner_on[base] != nullptr)
        game.advance_runner(base, bases, silent);
}

// Any second chance the outfielder gets at a liner the infielder could not hold.
void hand_line_drive_to_outfielder(GAME& game)
{
    if (game.ball_type == BALL_TYPE_LINE_DRIVE && game.fielder >= 1 && game.fielder <= SHORTSTOP &&
        draw_play_coin() && game.retrieving_outfielder > 0)
        game.fielder = game.retrieving_outfielder;
}

// A ball down a line that the commentary or the hit itself sent into the corner lands
// there on the field view.
void place_ball_down_the_line(GAME& game)
{
    if (game.ball_type != BALL_TYPE_GROUND_BALL && game.ball_type != BALL_TYPE_LINE_DRIVE)
        return;
    if (game.ball_sector == 6)
        game.compute_landing_point(true, LANDING_DOWN_RIGHT_LINE);
    else if (game.ball_sector == 0)
        game.compute_landing_point(true, LANDING_DOWN_LEFT_LINE);
}

// The running injury check on the player now on the base; the play's runs count before a
// hurt runner leaves.
void check_runner_injury(GAME& game, int32_t base)
{
    PLAYER* runner = game.runner_on[base];
    if (runner == nullptr || !game.check_injury(1, runner))
        return;
    game.score_runs();
    game.replace_injured_player(game.batting_side, runner);
}

// A batter is thrown out trying for one base more than his hit; the odds fall with his
// baserunning.
bool is_thrown_out_stretching(const GAME& game)
{
    return draw_play_number(5000) < 220 - baserunning(game.current_batter);
}

// The fence distance of the park in the ball's direction.
int32_t fence_distance(const GAME& game)
{
    if (game.park == nullptr || game.ball_sector < 0 || game.ball_sector >= PARK_DIRECTIONS)
        return 400;
    return game.park->distances[game.ball_sector];
}

int32_t wall_height(const GAME& game)
{
    if (game.park == nullptr || game.ball_sector < 0 || game.ball_sector >= PARK_DIRECTIONS)
        return 10;
    return game.park->wall_heights[game.ball_sector];
}

// How far an over-the-fence home run went, in feet.
int32_t home_run_distance(const GAME& game)
{
    const int32_t fence = fence_distance(game);
    if (game.wind_play)
        return fence + draw_play_number(10) + 5;
    const int32_t power = game.current_batter != nullptr ? game.current_batter->batting_ratings_overall.power : 0;
    const bool pull_side = game.batter_bats_left ? game.ball_sector >= 3 : game.ball_sector <= 3;
    if (pull_side && power > 80 && draw_play_number(400) < power - 100)
    {
        int32_t distance = 415 + draw_play_number(40);
        if (draw_play_number(5) == 1)
            distance += draw_play_number(20);
        if (power > 150 && draw_play_number(3) == 1)
            distance += draw_play_number(30);
        if (power > 190 && draw_play_number(3) == 1)
            distance += draw_play_number(80);
        if (distance < fence)
            distance = fence + draw_play_number(20) + 40;
        return distance;
    }
    const int32_t distance = fence + draw_play_number(30) + 3;
    return distance > 450 ? fence + draw_play_number(10) : distance;
}
} // namespace game_hits_impl

void GAME::play_single(bool awarded)
{
    using namespace game_hits_impl;
    make_plate_appearance_record(PA_SINGLE);
    PLAYER* batter = current_batter;
    bool ordinary = false;
    if (awarded)
    {
        // The bunt's commentary has told the play already.
        move_runner(*this, 0, 1);
        runner_on[0] = batter;
    }
    else if (!ball_stays_infield && retrieving_outfielder > 0 && check_outfield_error_on_hit(retrieving_outfielder))
    {
        // The error has put everyone where he ends up.
    }
    else
    {
        if (!ball_stays_infield && ball_type == BALL_TYPE_GROUND_BALL && hit_location >= 0 &&
            hit_location <= INFIELD_SINGLE_LAST_LOCATION)
        {
            ball_stays_infield = 1;
            range_class = 4;
        }
        if (ball_stays_infield)
            second_fielder = fielder == FIRST_BASEMAN ? 1 : FIRST_BASEMAN;

        if (runner_on[0] == nullptr && !ball_stays_infield && retrieving_outfielder > 0 &&
            ball_type == BALL_TYPE_FLY_BALL && is_thrown_out_stretching(*this))
        {
            fielder = retrieving_outfielder;
            add_pbp_event(GAME_EVENT_SINGLE, SINGLE_STRETCH_OUT);
            move_runner(*this, 2, 1);
            move_runner(*this, 1, 2);
            credit_assist(fielder);
            second_fielder = ball_sector < 4 ? SECOND_BASEMAN : SHORTSTOP;
            credit_putout(second_fielder);
            record_out();
        }
        else if (runner_on[0] != nullptr && runner_on[1] == nullptr && runner_on[2] == nullptr &&
                 ball_type == BALL_TYPE_GROUND_BALL && ball_speed == 2 && infield_lane == 7 &&
                 draw_play_number(100) == 1)
        {
            // The ball hits the runner: he is out, nobody gets the putout, the batter is on.
            add_pbp_event(GAME_EVENT_SINGLE, SINGLE_RUNNER_HIT_BY_BALL);
            runner_on[0] = batter;
            runner_going[0] = 0;
            record_out();
        }
        else
        {
            ordinary = true;
            hand_line_drive_to_outfielder(*this);
            add_pbp_event(GAME_EVENT_SINGLE, SINGLE_ORDINARY);
            if (outs == 2 || !ball_stays_infield || fielder > 2)
            {
                move_runner(*this, 2, 1);
                move_runner(*this, 1, 1);
            }
            else if (runner_on[2] == nullptr)
                move_runner(*this, 1, 1);
            move_runner(*this, 0, 1);
            runner_on[0] = batter;
            if (retrieving_outfielder > 0)
                fielder = retrieving_outfielder;
            if (!ball_stays_infield)
            {
                if (batting_decision >= BATTING_SEND_FORCED && batting_decision <= BATTING_RUN_AND_HIT)
                {
                    move_runner(*this, 2, 1);
                    move_runner(*this, 1, 1);
                }
                else if (runner_on[2] != nullptr)
                    advance_base_close(2);
                else if (runner_on[1] != nullptr)
                    advance_base_close(1);
            }
        }
    }
    record_hit_statistics(PA_SINGLE);
    if (ordinary)
        add_pbp_event(GAME_EVENT_PA_FINISHED, PA_SINGLE);
    if (ball_stays_infield && batter != nullptr && runner_on[0] == batter)
        check_runner_injury(*this, 0);
}

void GAME::play_double()
{
    using namespace game_hits_impl;
    make_plate_appearance_record(PA_DOUBLE);
    PLAYER* batter = current_batter;
    bool thrown_out = false;
    const int32_t height = wall_height(*this);
    if (ball_type == BALL_TYPE_FLY_BALL && ball_depth >= 3 && height <= 9 &&
        draw_play_number(5 * height + 20) <= 2)
    {
        add_pbp_event(GAME_EVENT_DOUBLE, DOUBLE_GROUND_RULE);
        move_runner(*this, 2, 1);
        move_runner(*this, 1, 2);
        move_runner(*this, 0, 2);
        runner_on[1] = batter;
    }
    else if (runner_on[0] == nullptr && runner_on[1] == nullptr && runner_on[2] == nullptr &&
             retrieving_outfielder >= LEFT_FIELDER && is_thrown_out_stretching(*this))
    {
        thrown_out = true;
        add_pbp_event(GAME_EVENT_DOUBLE, DOUBLE_STRETCH_OUT);
        credit_assist(retrieving_outfielder);
        second_fielder = THIRD_BASEMAN;
        credit_putout(THIRD_BASEMAN);
        record_out();
    }
    else
    {
        hand_line_drive_to_outfielder(*this);
        const bool first_was_going = runner_on[0] != nullptr && runner_going[0] != 0;
        add_pbp_event(GAME_EVENT_DOUBLE, DOUBLE_ORDINARY);
        move_runner(*this, 2, 1);
        move_runner(*this, 1, 2);
        move_runner(*this, 0, 2);
        runner_on[1] = batter;
        if (retrieving_outfielder > 0)
            fielder = retrieving_outfielder;
        // Running with the pitch, he comes around without a play.
        if (first_was_going)
            move_runner(*this, 2, 1);
        if (runner_on[2] != nullptr)
        {
            advance_base_close(2);
            add_pbp_event(GAME_EVENT_AFTER_DOUBLE, 1);
        }
        else
            add_pbp_event(GAME_EVENT_AFTER_DOUBLE, 0);
    }
    // The picture puts the ball where the commentary said it went. Only the picture reads
    // the landing point, so the new one is drawn from the commentary stream and a told
    // double leaves the play's draws as an untold one does; the word holds for this hit only.
    if (gap_text_said)
    {
        gap_text_said = 0;
        COMMENTARY_RANDOM_SCOPE picture_draws(commentary_stream);
        place_ball_down_the_line(*this);
    }
    record_hit_statistics(PA_DOUBLE);
    if (thrown_out)
        return;
    add_pbp_event(GAME_EVENT_PA_FINISHED, PA_DOUBLE);
    check_runner_injury(*this, 1);
}

void GAME::play_triple()
{
    using namespace game_hits_impl;
    make_plate_appearance_record(PA_TRIPLE);
    add_pbp_event(GAME_EVENT_TRIPLE, 0);
    move_runner(*this, 2, 1);
    move_runner(*this, 1, 2);
    move_runner(*this, 0, 3);
    runner_on[2] = current_batter;
    place_ball_down_the_line(*this);
    record_hit_statistics(PA_TRIPLE);
    add_pbp_event(GAME_EVENT_PA_FINISHED, PA_TRIPLE);
    check_runner_injury(*this, 2);
}

void GAME::play_home_run()
{
    using namespace game_hits_impl;
    make_plate_appearance_record(PA_HOME_RUN);
    ball_distance = 0;
    const int32_t speed = current_batter != nullptr ? current_batter->running_ratings.speed : 0;
    if (speed > 100 && draw_play_number(20000) < speed)
    {
        ball_distance = -15;
        add_pbp_event(GAME_EVENT_HOME_RUN, 1);
    }
    else
    {
        ball_distance = home_run_distance(*this);
        add_pbp_event(GAME_EVENT_HOME_RUN, 0);
        compute_landing_point(false, 0);
    }
    move_runner(*this, 2, 1, true);
    move_runner(*this, 1, 2, true);
    move_runner(*this, 0, 3, true);
    if (current_batter != nullptr)
        pending_runs.add(current_batter);
    record_hit_statistics(PA_HOME_RUN);
    add_pbp_event(GAME_EVENT_PA_FINISHED, PA_HOME_RUN);
}
