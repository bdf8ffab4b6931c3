// The pitches that end without a ball in play and the plays around the pitch: a called
// strike, a ball or a pitchout, the strikeout kinds, walks, catcher's interference, a hit
// batter, a balk, a wild pitch and a passed ball.
#include <cstdint>

#include "model/players/player.h"
#include "platform/translation.h"
#include "sim/engine/game.h"
#include "sim/playbyplay/narrator_phrases.h"
#include "sim/playbyplay/game_event_details.h"
#include "sim/playbyplay/game_introductions_text.h"
#include "sim/playbyplay/narrator_text_categories.h"
#include "util/number_texts.h"
#include "util/random_numbers.h"

namespace pitch_narrators_impl
{
using namespace narrator_phrases;

bool is_runner_going(const GAME& game)
{
    return game.runner_going[0] || game.runner_going[1] || game.runner_going[2];
}

// The pitching decision of a pitchout.
constexpr int32_t PITCHOUT = 9;
constexpr int32_t FASTBALL = 1;
} // namespace pitch_narrators_impl

void GAME::narrate_called_strike()
{
    describe_situation();
    describe_pitch_delivery();
    add_catch_sound();
    add_category_line(PBP_TEXT_CALLED_STRIKE);
    if (pitch_on_edge && get_random_bool())
        add_category_line(PBP_TEXT_BORDERLINE_STRIKE);
}

void GAME::narrate_ball()
{
    using namespace pitch_narrators_impl;
    describe_situation();
    describe_pitch_delivery();
    add_catch_sound();
    if (pitching_decision == PITCHOUT)
    {
        // The ball is counted after this line is told, so the pitch's number is one more.
        const KWEL_STRING number(long_to_temp_string(balls + 1));
        add_pbp_line(
            fill_introduction_placeholders(translate("it's a pitchout, ball %b..."), {{"%b", number.c_str()}}).c_str());
        return;
    }
    if (one_in(20) && !is_runner_going(*this))
    {
        add_category_line(PBP_TEXT_CHECK_SWING);
        add_category_line(PBP_TEXT_CHECK_SWING_BALL);
        return;
    }
    add_category_line(PBP_TEXT_BALL);
    if (pitch_on_edge && get_random_bool())
        add_category_line(PBP_TEXT_BORDERLINE_BALL);
}

void GAME::narrate_strikeout(int32_t kind)
{
    using namespace pitch_narrators_impl;
    describe_situation();
    describe_pitch_delivery();
    switch (kind)
    {
    case STRIKEOUT_WILD_PITCH:
        add_crowd_reaction(2, batting_side == 1);
        add_category_line(PBP_TEXT_STRIKEOUT_WILD_PITCH);
        return;
    case STRIKEOUT_PASSED_BALL:
        add_crowd_reaction(2, batting_side == 1);
        add_category_line(PBP_TEXT_STRIKEOUT_PASSED_BALL);
        return;
    case STRIKEOUT_THROWN_OUT:
        add_crowd_reaction_to_defence(0);
        add_category_line(PBP_TEXT_STRIKEOUT_DROPPED_THROWN_OUT);
        return;
    case STRIKEOUT_EJECTED_SUSPENDED:
    case STRIKEOUT_EJECTED:
        add_catch_sound();
        add_crowd_reaction_to_defence(0);
        add_strike_three_sound();
        add_category_line(PBP_TEXT_STRIKEOUT_EJECTED);
        // Only the suspended batter's ejection speaks of the suspension.
        if (kind == STRIKEOUT_EJECTED_SUSPENDED)
        {
            const char* name = current_batter != nullptr ? current_batter->get_last_name() : "";
            add_pbp_line(fill_introduction_placeholders(
                             translate("If I saw it correctly, then %n made contact with the ump.(nl)That will "
                                       "probably earn him a suspension!"),
                             {{"%n", name}})
                             .c_str());
        }
        return;
    default:
        break;
    }
    if (one_in(20) && !is_runner_going(*this))
    {
        add_category_line(PBP_TEXT_CHECK_SWING);
        add_crowd_reaction_to_defence(0);
        add_category_line(PBP_TEXT_CHECK_SWING_STRIKEOUT);
        return;
    }
    const PITCH* pitch = current_pitch;
    const int32_t row = pitch != nullptr ? pitch->row : 4;
    const int32_t column = pitch != nullptr ? pitch->column : 3;
    if (pitch_result == PITCH_SWINGING_STRIKE)
    {
        add_catch_sound();
        add_crowd_reaction_to_defence(0);
        if (pitch != nullptr && pitch->pitch_type == FASTBALL && pitch->speed >= 93 && row > 4)
            add_category_line(PBP_TEXT_STRIKEOUT_HIGH_HEAT);
        else if (row <= 1)
            add_category_line(PBP_TEXT_STRIKEOUT_CHASES_LOW);
        else if (one_in(3) && !(row >= 3 && row <= 5 && column >= 2 && column <= 4))
            add_category_line(PBP_TEXT_STRIKEOUT_CHASES_OUTSIDE);
        else
            add_category_line(PBP_TEXT_STRIKEOUT_SWINGING);
        return;
    }
    add_catch_sound();
    add_crowd_reaction_to_defence(0);
    add_strike_three_sound();
    const int32_t x = pitch != nullptr ? pitch->x : 0;
    const bool far_side = batter_bats_left ? x > 30 : x < -8;
    const bool near_side = batter_bats_left ? x < -8 : x > 30;
    if (get_random_bool() && far_side)
        add_category_line(PBP_TEXT_STRIKEOUT_LOOKING_FAR_SIDE);
    else if (get_random_bool() && near_side)
        add_category_line(PBP_TEXT_STRIKEOUT_LOOKING_NEAR_SIDE);
    else
        add_category_line(PBP_TEXT_STRIKEOUT_LOOKING);
    if (pitch_on_edge)
        add_category_line(PBP_TEXT_BORDERLINE_STRIKE);
}

void GAME::narrate_walk(int32_t intentional)
{
    using namespace pitch_narrators_impl;
    if (intentional == WALK_INTENTIONAL)
    {
        add_category_line(PBP_TEXT_INTENTIONAL_WALK);
        return;
    }
    describe_situation();
    describe_pitch_delivery();
    add_catch_sound();
    if (one_in(25) && !is_runner_going(*this))
    {
        add_category_line(PBP_TEXT_CHECK_SWING);
        add_crowd_reaction_to_offence(0);
        add_category_line(PBP_TEXT_CHECK_SWING_WALK);
        return;
    }
    add_crowd_reaction_to_offence(0);
    add_category_line(PBP_TEXT_WALK);
    if (pitch_on_edge)
        add_category_line(PBP_TEXT_BORDERLINE_BALL);
}

void GAME::narrate_catcher_interference()
{
    describe_situation();
    describe_pitch_delivery();
    add_hit_sound(false);
    add_category_line(PBP_TEXT_CATCHER_INTERFERENCE);
}

void GAME::narrate_hit_by_pitch(int32_t benches_clear)
{
    describe_situation();
    describe_pitch_delivery();
    add_ooh_sound();
    if (benches_clear == HIT_BY_PITCH_BENCHES_CLEAR)
    {
        add_crowd_reaction(5, false);
        add_crowd_excitement(5);
        add_category_line(PBP_TEXT_HIT_BY_PITCH_BENCHES);
        return;
    }
    add_category_line(PBP_TEXT_HIT_BY_PITCH);
}

// The plays around the pitch replace what the live screen has not shown of the pitch yet.
void GAME::narrate_balk()
{
    clear_pbp_lists();
    describe_situation();
    add_crowd_reaction_to_offence(1);
    add_category_line(PBP_TEXT_BALK, current_pitcher);
}

void GAME::narrate_wild_pitch()
{
    clear_pbp_lists();
    describe_situation();
    describe_pitch_delivery();
    add_crowd_reaction_to_offence(1);
    add_category_line(PBP_TEXT_WILD_PITCH);
}

void GAME::narrate_passed_ball()
{
    clear_pbp_lists();
    describe_situation();
    describe_pitch_delivery();
    add_crowd_reaction_to_offence(1);
    add_category_line(PBP_TEXT_PASSED_BALL);
}
