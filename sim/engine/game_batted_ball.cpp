// What kind of ball the batter puts in play and where it goes, decided with the outcome
// before the first pitch: an out in play becomes a ground ball or a ball in the air from
// the pitcher's ground/fly tendency, every ball in play gets a type and a hit location
// from the tables, and the location gives the ball's sector, depth and ground-ball path.
#include "util/engine.h"
#include "model/players/player.h"
#include "model/world/league.h"
#include "platform/app_hooks.h"
#include "sim/engine/game.h"
#include "sim/engine/hit_location_tables.h"
#include "sim/engine/hit_location_vocabulary.h"
#include "sim/engine/play_chance.h"
#include "util/random_numbers.h"

namespace game_batted_ball_impl
{
constexpr int32_t HITTER_TYPE_SPRAY = 1;
constexpr int32_t HITTER_TYPE_PULL = 2;
// Chances in 100 that a spray or pull hitter's ball goes his way rather than the table's.
constexpr int32_t HITTER_TYPE_TURN_CHANCE = 29;
} // namespace game_batted_ball_impl

void GAME::choose_batted_ball(int32_t code, bool skip_landing_point)
{
    using namespace game_batted_ball_impl;
    ball_stays_infield = 0;
    if (code != 0)
        hit_location = code;
    else
    {
        const int32_t table_outcome = get_hit_table_outcome(pa_outcome);
        if (table_outcome < 0)
            return; // strikeouts, walks, hit batters and interference put nothing in play
        const int32_t side = batter_bats_left ? BATTER_SIDE_LEFT : BATTER_SIDE_RIGHT;
        if (table_outcome == HIT_TABLE_OUT)
        {
            // A runner on third makes the infield play for the ball on the ground less.
            const int32_t n = runner_on[2] != nullptr ? 125 : 100;
            const int32_t ground_fly =
                current_pitcher != nullptr ? current_pitcher->pitching_ratings_misc.ground_fly : 0;
            const double modifier = league != nullptr ? league->league_totals_mod_groundballs : 1.0;
            const int32_t g =
                round_play_value(get_engine_factors().GAME_GROUNDBALL_FLYBALL_FACTOR * ground_fly * modifier / 100.0);
            if (g >= draw_play_number(n))
            {
                pa_outcome = PA_GROUND_OUT;
                ball_type = BALL_TYPE_GROUND_BALL;
            }
            else
            {
                pa_outcome = PA_AIR_OUT;
                ball_type = draw_ball_type(HIT_TABLE_OUT);
            }
        }
        else
            ball_type = draw_ball_type(table_outcome);
        hit_location = draw_hit_location(get_hit_location_table(table_outcome, side, ball_type));
        if (hit_location < 0)
        {
            error_msgbox("GAME::choose_batted_ball - no hit location table");
            hit_location = HL_6;
        }

        if (pa_outcome == PA_SINGLE && ball_type == BALL_TYPE_GROUND_BALL && !decide_infield_hit())
            send_ground_ball_through();

        const int32_t hitter_type =
            current_batter != nullptr ? current_batter->batting_ratings_misc.hitter_type : 0;
        if (hitter_type == HITTER_TYPE_SPRAY || hitter_type == HITTER_TYPE_PULL)
        {
            if (draw_play_number(100) <= HITTER_TYPE_TURN_CHANCE)
            {
                if (hitter_type == HITTER_TYPE_SPRAY)
                    turn_location_to_opposite_field();
                else
                    turn_location_to_pull_side();
            }
        }
    }

    // The code's sector, depth and infield lane, read from its row at once (a code
    // outside the table is up the middle, in the infield, on the baselines).
    if (hit_location >= 0 && hit_location < HIT_LOCATION_CODES) [[likely]]
    {
        const HIT_LOCATION_INFO& info = hit_location_info[hit_location];
        ball_sector = info.sector < 0 ? 3 : info.sector;
        ball_depth = info.depth_class != DEPTH_CLASS_DEEP_OR_FENCE ? info.depth_class
                                                                   : draw_play_number(4) == 1 ? 3 : 4;
        // A pop-up that carries to the deep outfield is a fly ball.
        if (ball_depth > 2 && ball_type == BALL_TYPE_POP_UP)
            ball_type = BALL_TYPE_FLY_BALL;
        infield_lane = info.lane;
        infield_depth = info.infield_depth;
    }
    else
    {
        ball_sector = 3;
        ball_depth = 0;
        infield_lane = 0;
        infield_depth = 2;
    }
    if (!skip_landing_point)
        compute_landing_point(false, 0);
}

void GAME::resolve_ball_in_play()
{
    if (get_hit_table_outcome(pa_outcome) < 0)
        return;
    choose_batted_ball(0, false);
    choose_fielder();
    classify_ball_in_play();
    classify_fielder_range();
    assign_cover_and_relay();
}
