// The pitch-by-pitch flow between the plate events: a swing and a miss, the foul ball in
// its two forms (no ball tracked, or a foul fly or grounder set up with its fielder) and a
// ball caught in the air for an out. A long foul drive moves the ball on the park picture
// only: the foul play that follows sets the play's own ball again.
#include <cstdint>

#include "model/players/player.h"
#include "platform/translation.h"
#include "sim/engine/game.h"
#include "sim/playbyplay/narrator_phrases.h"
#include "sim/engine/hit_location_vocabulary.h"
#include "sim/playbyplay/game_pbp_sound.h"
#include "sim/playbyplay/narrator_text_categories.h"
#include "util/random_numbers.h"

namespace out_narrators_impl
{
using namespace narrator_phrases;

bool is_runner_going(const GAME& game)
{
    return game.runner_going[0] || game.runner_going[1] || game.runner_going[2];
}

// Which line a wind carries a long foul down: 3 and 4 blow toward right, 6 and 7 toward left.
bool wind_carries_foul(const GAME& game, bool left_line)
{
    const int32_t d = game.wind_direction;
    const bool blows_right = d == 3 || d == 4;
    const bool blows_left = d == 6 || d == 7;
    if (!(left_line ? blows_left : blows_right))
        return false;
    return game.wind_speed > 3 && get_random_number(10) < game.wind_speed;
}

// A pitch just tipped foul sounds like a bunt's contact, a little under the crowd.
constexpr int32_t TIPPED_FOUL_VOLUME = 85;
constexpr int32_t LONG_FOUL_DRAW = 10000;
// The line fouls of a long drive on the park picture.
constexpr int32_t LEFT_LINE_SECTOR = 0;
constexpr int32_t RIGHT_LINE_SECTOR = 6;
} // namespace out_narrators_impl

void GAME::narrate_swinging_strike()
{
    using namespace out_narrators_impl;
    describe_situation();
    describe_pitch_delivery();
    if (one_in(20) && !is_runner_going(*this))
    {
        add_category_line(PBP_TEXT_CHECK_SWING);
        add_category_line(PBP_TEXT_CHECK_SWING_STRIKE);
        return;
    }
    if (one_in(3))
    {
        add_category_line(PBP_TEXT_SWING);
        add_category_line(PBP_TEXT_SWINGING_STRIKE_AFTER_SWING);
        return;
    }
    add_category_line(PBP_TEXT_SWINGING_STRIKE);
}

void GAME::narrate_foul_ball(int32_t tracked)
{
    using namespace out_narrators_impl;
    describe_situation();
    describe_pitch_delivery();
    const int32_t power = current_batter != nullptr ? current_batter->batting_ratings_overall.power : 0;
    if (get_random_number(LONG_FOUL_DRAW) <= power)
    {
        add_category_line(PBP_TEXT_SWING);
        const bool left_line = get_random_bool();
        ball_sector = left_line ? LEFT_LINE_SECTOR : RIGHT_LINE_SECTOR;
        hit_location = left_line ? HL_7LDF : HL_9LDF;
        fielder = left_line ? POSITION_LEFT_FIELD : POSITION_RIGHT_FIELD;
        retrieving_outfielder = fielder;
        compute_landing_point(true, hit_location);
        describe_ball_in_air();
        describe_ball_direction(0);
        add_category_line(PBP_TEXT_LONG_FOUL_DRIVE);
        if (batting_side == 1)
            add_ooh_sound();
        add_category_line(PBP_TEXT_LONG_FOUL_JUST_FOUL);
        if (wind_carries_foul(*this, left_line))
            add_category_line(PBP_TEXT_FOUL_WIND);
        return;
    }
    if (tracked == 0)
    {
        if (get_random_bool())
        {
            add_category_line(PBP_TEXT_SWING);
            add_sound_cue(GAME_SOUND_BUNT, TIPPED_FOUL_VOLUME);
            add_category_line(PBP_TEXT_FOUL_BALL_AFTER_SWING);
        }
        else
        {
            add_hit_sound(false);
            add_category_line(PBP_TEXT_FOUL_BALL);
        }
        return;
    }
    add_category_line(PBP_TEXT_SWING);
    if (ball_type == BALL_TYPE_GROUND_BALL)
    {
        static const char* const rolls_foul[5] = {
            "but it rolls foul...", "and the ump calls it a foul ball as it left fair territory...",
            "it's a foul ball...", "but it's a foul ball...", "but the ball rolls foul..."};
        describe_contact();
        add_pbp_line(translate(rolls_foul[get_random_number(5) - 1]));
        return;
    }
    describe_ball_in_air();
    describe_ball_direction(air_direction_kind(*this));
    if (get_random_bool())
    {
        describe_fielders_converging();
        if (fielder > POSITION_SHORTSTOP && one_in(30))
        {
            add_category_line(PBP_TEXT_FIELDER_DIVES);
            add_category_line(PBP_TEXT_CANNOT_GET_IT);
            add_pbp_line(translate("Foul ball!"));
            return;
        }
    }
    static const char* const lands_foul[6] = {"it's out of play, foul ball...", "it's in the seats, foul ball...",
                                              "out of play, foul ball...",      "foul ball...",
                                              "it lands foul...",               "the ball lands in foul ground..."};
    const int32_t n = get_random_number(ball_type == BALL_TYPE_POP_UP ? 3 : 6);
    if (n == 3)
        landing_y = 639;
    add_pbp_line(translate(lands_foul[n - 1]));
}

void GAME::narrate_air_out()
{
    using namespace out_narrators_impl;
    describe_situation();
    describe_pitch_delivery();
    add_category_line(PBP_TEXT_SWING);
    if (range_class <= 2 && one_in(3) && fielder > POSITION_SHORTSTOP && ball_type == BALL_TYPE_FLY_BALL &&
        ball_depth == 2)
    {
        add_hit_sound(false);
        if (batting_side == 1)
            add_crowd_excitement(1);
        add_category_line(fielder == POSITION_LEFT_FIELD     ? PBP_TEXT_ROUTINE_FLY_LEFT
                          : fielder == POSITION_CENTER_FIELD ? PBP_TEXT_ROUTINE_FLY_CENTER
                                                             : PBP_TEXT_ROUTINE_FLY_RIGHT);
        return;
    }
    describe_ball_in_air();
    if (!(ball_type == BALL_TYPE_LINE_DRIVE && fielder == POSITION_PITCHER))
    {
        describe_ball_direction(air_direction_kind(*this));
        describe_fielders_converging();
    }
    describe_catch();
}
