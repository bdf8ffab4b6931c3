// Singles, doubles and triples told from the swing to the base the batter reaches. The
// hit routines send their events before the runners move, so the bases, the ball and the
// fielders are those of the moment the ball was hit. Nothing here writes a field the play
// reads: the tagger of a stretched hit is looked up, never stored.
#include <cstdint>

#include "model/players/player.h"
#include "model/world/park.h"
#include "platform/translation.h"
#include "sim/engine/game.h"
#include "sim/playbyplay/narrator_phrases.h"
#include "sim/engine/hit_location_vocabulary.h"
#include "sim/playbyplay/game_event_details.h"
#include "sim/playbyplay/game_introductions_text.h"
#include "sim/playbyplay/narrator_text_categories.h"
#include "util/random_numbers.h"

namespace hit_narrators_impl
{
using namespace narrator_phrases;

// Sectors 0 and 6 are the two outermost ones here. The double and the triple use this test to
// choose between the text for the corner and the text for the gap, so a change in the sector
// numbering has to reach this line and the sector comparisons further down.
bool toward_line(const GAME& game) { return game.ball_sector == 0 || game.ball_sector == 6; }
// Relies on the position constants running from the infield up to shortstop, with the outfielders
// above it. The result decides which argument describe_ball_direction gets: 1 for such a liner, 0
// for other balls in the air.
bool infield_line_drive(const GAME& game)
{
    return game.ball_type == BALL_TYPE_LINE_DRIVE && game.fielder <= POSITION_SHORTSTOP;
}

// Shared opening of the three narrators. It runs before they look at the ball type, so that the
// situation, the delivery and the swing are told before anything about where the ball went.
void open_hit(GAME& game)
{
    game.describe_situation();
    game.describe_pitch_delivery();
    game.describe_swing();
}

// The batter tries for one base more and is tagged out by the fielder at position.
void tell_stretch_out(GAME& game, int32_t tagger)
{
    // The order follows the play: the slide, the tag, the call, then the crowd. The verdict comes
    // last in both branches, so the listener does not learn it from the text before the out sound.
    game.add_slide_sound();
    game.add_category_line(PBP_TEXT_RUNNER_SLIDES, game.current_batter);
    game.add_category_line(PBP_TEXT_FIELDER_TAG, game.get_fielding_player(tagger));
    game.add_out_sound();
    game.add_crowd_reaction_to_defence(0);
    if (get_random_bool())
        game.add_category_line(PBP_TEXT_RUNNER_OUT, game.current_batter);
    else
    {
        // Set before the next line is asked for, so that the value is in place when that text is
        // added. The other branch leaves text_context as it was.
        game.text_context = 3;
        game.add_category_line(PBP_TEXT_RUNNER_OUT_TAG, game.current_batter);
        game.add_category_line(PBP_TEXT_GREAT_DEFENSE);
    }
}
} // namespace hit_narrators_impl

// Works as a chain of early returns. Balls in the air are finished in the first block; below it
// come a grounder that hits a runner, one that stays in the infield, and at last one that gets
// through. Each later step may assume that the earlier cases are gone.
void GAME::narrate_single(int32_t kind)
{
    using namespace hit_narrators_impl;
    open_hit(*this);
    if (ball_type != BALL_TYPE_GROUND_BALL)
    {
        // A pop-up that falls in gets a story of its own about fielders who leave it to each
        // other, which is why the crowd reacts before the line that says the ball drops.
        if (ball_type == BALL_TYPE_POP_UP)
        {
            describe_ball_in_air();
            describe_ball_direction(0);
            add_pbp_line(translate("oh, there is some confusion out there..."));
            add_pbp_line(translate("nobody takes proper charge..."));
            add_crowd_reaction_to_offence(1);
            add_category_line(PBP_TEXT_BALL_DROPS);
        }
        else if (kind == SINGLE_STRETCH_OUT)
        {
            describe_ball_in_air();
            describe_ball_direction(0);
            add_category_line(PBP_TEXT_BALL_DROPS);
            add_category_line(PBP_TEXT_BATTER_ROUNDS_FIRST);
            add_crowd_excitement(1);
            add_category_line(PBP_TEXT_HEADING_FOR_SECOND);
            // The tagger at second depends on the sector: 3 or less gives the second baseman, 4 or
            // more the shortstop. The same choice has to be kept in step with the engine, or the
            // commentary would name a man who is not credited with the out.
            add_category_line(PBP_TEXT_THROW_IN_TO_SECOND);
            // The engine credits the middle infielder on the side the ball went to.
            tell_stretch_out(*this, ball_sector < 4 ? POSITION_SECOND_BASE : POSITION_SHORTSTOP);
        }
        else if (fielder > POSITION_SHORTSTOP && get_random_bool())
        {
            // A short version for balls that reach an outfielder. It skips describe_ball_in_air,
            // so the sound of the bat is added here by hand. The coin in the condition is tossed
            // only when the fielder is beyond shortstop.
            add_crowd_reaction_to_offence(1);
            add_hit_sound(false);
            // Ground balls and pop-ups have been dealt with above, so whatever is not a fly ball
            // here is told as a liner.
            add_category_line(ball_type == BALL_TYPE_FLY_BALL ? PBP_TEXT_FLY_FALLS_IN : PBP_TEXT_LINER_FALLS_IN);
        }
        else
        {
            describe_ball_in_air();
            describe_ball_direction(infield_line_drive(*this) ? 1 : 0);
            // An optional detail: the fielders run together and miss. The line that the ball drops
            // follows in either case, so the story is complete without it.
            if (one_in(3))
            {
                describe_fielders_converging();
                add_category_line(PBP_TEXT_CANNOT_GET_IT);
            }
            add_crowd_reaction_to_offence(1);
            add_category_line(PBP_TEXT_BALL_DROPS);
            // one_in(10) stands first and is therefore drawn whatever the depth. Swapping the two
            // tests would change how many draws a shallow single takes.
            if (one_in(10) && ball_depth >= 2)
                add_category_line(PBP_TEXT_SINGLE_REMARK);
        }
        return;
    }
    // The batter is credited with a single although an out is made on the play, so both facts are
    // told, first the runner and then the batter. The runner is read from runner_on[0], which
    // still holds him because the hit is told before the runners move.
    if (kind == SINGLE_RUNNER_HIT_BY_BALL)
    {
        describe_contact();
        add_ooh_sound();
        add_pbp_line(named_text("and it hits the runner %n, he's out!", runner_on[0]).c_str());
        add_pbp_line(named_text("%n has himself a single...", current_batter).c_str());
        return;
    }
    // The infield single is told as a race. Contact and fielding come first, then either no throw
    // at all or a throw that arrives too late; both ways meet again at the line that names the
    // infield single.
    if (ball_stays_infield)
    {
        describe_contact();
        describe_fielding_play();
        const int32_t speed = speed_of(current_batter);
        // Fielders up to the first baseman in position order are told with a throw. For the others
        // speed adds chances: if one_in(4) holds one time in four and the coin is even, a batter
        // of speed 100 is spared the throw in 1/4 of the cases, one of 130 in 5/8 and one of 170
        // in 13/16.
        const bool no_throw = fielder > POSITION_FIRST_BASE &&
                              (one_in(4) || (speed > 120 && get_random_bool()) || (speed > 160 && get_random_bool()));
        if (no_throw)
        {
            add_crowd_reaction_to_offence(1);
            add_category_line(PBP_TEXT_BEATS_IT_OUT);
        }
        else
        {
            describe_throw(1);
            add_crowd_reaction_to_offence(1);
            add_safe_sound();
            add_category_line(PBP_TEXT_RUNNER_SAFE, current_batter);
        }
        add_category_line(PBP_TEXT_INFIELD_SINGLE);
        return;
    }
    // The brief version of a grounder through the infield. It returns before describe_contact and
    // supplies its own hit sound instead, so the contact is not heard twice.
    if (one_in(5))
    {
        add_crowd_reaction_to_offence(1);
        add_hit_sound(false);
        add_category_line(PBP_TEXT_SINGLE_THROUGH);
        return;
    }
    describe_contact();
    if (one_in(4))
    {
        add_category_line(PBP_TEXT_FIELDER_DIVES);
        add_category_line(PBP_TEXT_CANNOT_GET_IT);
        add_crowd_reaction_to_offence(1);
        // The miss already implies that the ball got by, so the line saying so is added only on a
        // coin toss.
        if (get_random_bool())
            add_category_line(PBP_TEXT_GROUNDER_THROUGH);
        return;
    }
    add_crowd_reaction_to_offence(1);
    add_category_line(PBP_TEXT_GROUNDER_THROUGH);
    // Lanes 1 and 9 are the ones the double and the triple treat as leading into the corner. With
    // a depth above 1 the batter has reason to think of second base, so his turn at first is
    // mentioned.
    if (infield_depth > 1 && (infield_lane == 1 || infield_lane == 9))
        add_category_line(PBP_TEXT_BATTER_ROUNDS_FIRST);
    if (one_in(10))
        add_category_line(PBP_TEXT_SINGLE_REMARK);
}

// Grounders are told in full and return. For a ball in the air the special endings, out at third
// and ground rule, are settled before the general text, because both leave without the closing
// line that sends the batter to second on a clean double.
void GAME::narrate_double_hit(int32_t kind)
{
    using namespace hit_narrators_impl;
    open_hit(*this);
    const int32_t speed = speed_of(current_batter);
    if (ball_type == BALL_TYPE_GROUND_BALL)
    {
        describe_contact();
        if (one_in(4))
        {
            add_category_line(PBP_TEXT_FIELDER_DIVES);
            add_category_line(PBP_TEXT_CANNOT_GET_IT);
            if (get_random_bool())
                add_category_line(PBP_TEXT_GROUNDER_THROUGH);
        }
        else
            add_category_line(PBP_TEXT_GROUNDER_THROUGH);
        if (batting_side == 1)
            add_crowd_excitement(1);
        add_crowd_reaction_to_offence(3);
        // A batter with speed 120 or less goes on to the corner and gap tests every time. For a
        // faster one they are skipped when one_in(4) hits, and the text moves straight to his run
        // for second.
        if (!(one_in(4) && speed > 120))
        {
            if (infield_depth > 1 && (infield_lane == 1 || infield_lane == 9))
            {
                // The corner is mentioned for any batter, but gap_text_said is set only when his
                // speed is above 120. At exactly 120 the flag keeps its earlier value.
                add_category_line(PBP_TEXT_INTO_THE_CORNER);
                if (speed > 120)
                    gap_text_said = 1;
            }
            else if (infield_depth > 2 && park != nullptr && park->turf && one_in(5))
            {
                // Reached by a grounder with depth 3 or more outside the corner case, on turf. The
                // park is tested for null before its turf is read, and one_in(5) is drawn only
                // when all of that holds.
                add_category_line(PBP_TEXT_INTO_THE_GAP);
                gap_text_said = 1;
            }
        }
        add_category_line(PBP_TEXT_HEADING_FOR_SECOND);
        return;
    }

    describe_ball_in_air();
    // The batter has already made second in this story and is out trying for third, which is why
    // the run for second and the throw are told before the tag.
    if (kind == DOUBLE_STRETCH_OUT)
    {
        describe_ball_direction(0);
        add_category_line(PBP_TEXT_BALL_DROPS);
        add_category_line(PBP_TEXT_BATTER_ROUNDS_FIRST);
        if (batting_side == 1)
            add_crowd_excitement(1);
        add_crowd_reaction_to_offence(3);
        add_category_line(PBP_TEXT_HEADING_FOR_SECOND);
        add_category_line(PBP_TEXT_THROW_IN_TO_SECOND);
        // The out is made at third, where the engine credits the third baseman.
        tell_stretch_out(*this, POSITION_THIRD_BASE);
        return;
    }
    // Remembers that an infield liner was told with fielders converging. The infield branch below
    // needs it to pick a fitting ending. Outfield balls cannot have it set, since
    // infield_line_drive requires a fielder no further out than shortstop, so the converging text
    // there is not a repeat.
    bool converging_told = false;
    if (infield_line_drive(*this) && get_random_bool())
    {
        describe_ball_direction(1);
        describe_fielders_converging();
        converging_told = true;
    }
    else
        describe_ball_direction(0);
    // The direction has been told by now and the batter is simply awarded the base, so no fielding
    // and no run to second follow.
    if (kind == DOUBLE_GROUND_RULE)
    {
        add_crowd_reaction_to_offence(3);
        add_category_line(PBP_TEXT_GROUND_RULE_DOUBLE);
        return;
    }
    if (fielder <= POSITION_SHORTSTOP)
    {
        // After the converging fielders the miss is what completes the story. Without them the
        // ball either goes into the corner or is said to drop, so at least one line tells how it
        // got past the infield.
        if (converging_told)
            add_category_line(PBP_TEXT_CANNOT_GET_IT);
        if (toward_line(*this))
        {
            add_category_line(PBP_TEXT_INTO_THE_CORNER);
            gap_text_said = 1;
        }
        else if (!converging_told)
            add_category_line(PBP_TEXT_BALL_DROPS);
    }
    else if (ball_depth <= 2 && ball_type == BALL_TYPE_FLY_BALL && speed > 100)
    {
        // A short fly of depth 2 or less with a batter faster than 100: the extra base is
        // explained by his running, not by how far the ball went.
        add_category_line(PBP_TEXT_BALL_DROPS);
        add_category_line(PBP_TEXT_BATTER_ROUNDS_FIRST);
    }
    else
    {
        describe_fielders_converging();
        if (ball_type == BALL_TYPE_FLY_BALL && ball_depth > 3 && get_random_bool() && !toward_line(*this))
        {
            // deep_drive_said may be set already on entry, and then the warning is not repeated.
            // Once set it also holds back the gap text further down, since the deep ball has been
            // announced.
            if (!deep_drive_said)
                add_category_line(PBP_TEXT_DEEP_DRIVE_WARNING);
            deep_drive_said = 1;
        }
        // A complete ending of its own. It has to return, because the common ending would send the
        // batter to second a second time and add more crowd excitement.
        if (one_in(10))
        {
            add_category_line(PBP_TEXT_FIELDER_DIVES);
            if (batting_side == 0)
                add_ooh_sound();
            add_category_line(PBP_TEXT_CANNOT_GET_IT);
            if (batting_side == 1)
                add_crowd_excitement(1);
            add_crowd_reaction_to_offence(3);
            add_category_line(PBP_TEXT_HEADING_FOR_SECOND);
            return;
        }
        if (!toward_line(*this))
        {
            // Balls away from the lines run through a ladder of draws. For a liner of depth 4 with
            // deep_drive_said clear and fair draws, the wall comes up in 1/4 of the cases, split
            // outfielders in 3/8, a missed dive in 3/32 and the plain gap text in 9/32. At depth 3
            // the first rung is out of reach.
            if (ball_depth > 3 && one_in(4))
            {
                if (one_in(4))
                    add_category_line(PBP_TEXT_FIELDER_LEAPS);
                add_crowd_reaction_to_offence(3);
                add_category_line(PBP_TEXT_OFF_THE_WALL);
                gap_text_said = 1;
            }
            else if (ball_depth > 2 && get_random_bool() && ball_type != BALL_TYPE_POP_UP)
            {
                add_crowd_reaction_to_offence(3);
                add_category_line(PBP_TEXT_SPLITS_OUTFIELDERS);
                if (!deep_drive_said)
                    add_category_line(PBP_TEXT_INTO_THE_GAP);
                gap_text_said = 1;
            }
            else if (one_in(4) || ball_type == BALL_TYPE_POP_UP || deep_drive_said)
            {
                // This branch takes pop-ups and balls already announced as deep, whatever the draw
                // says. The last branch can therefore tell the gap text without looking at
                // deep_drive_said again.
                add_category_line(PBP_TEXT_FIELDER_DIVES);
                add_crowd_reaction_to_offence(3);
                add_category_line(PBP_TEXT_CANNOT_GET_IT);
                if (!deep_drive_said && ball_type != BALL_TYPE_POP_UP)
                {
                    add_category_line(PBP_TEXT_INTO_THE_GAP);
                    gap_text_said = 1;
                }
            }
            else
            {
                add_crowd_reaction_to_offence(3);
                add_category_line(PBP_TEXT_INTO_THE_GAP);
                gap_text_said = 1;
            }
        }
        else
        {
            if (one_in(10))
            {
                add_category_line(PBP_TEXT_FIELDER_DIVES);
                if (batting_side == 0)
                    add_ooh_sound();
                add_crowd_reaction_to_offence(3);
                add_category_line(PBP_TEXT_CANNOT_GET_IT);
            }
            add_category_line(PBP_TEXT_INTO_THE_CORNER);
            gap_text_said = 1;
        }
    }
    // The endings that did not return meet here, so the excitement and the run for second are
    // added once, after the ball has been followed to where it went.
    if (batting_side == 1)
        add_crowd_excitement(2);
    add_category_line(PBP_TEXT_HEADING_FOR_SECOND);
}

// Told in two parts. The first follows the ball until the batter heads for third, the second is
// the race to the base. By its texts every ending leaves him safe there.
void GAME::narrate_triple()
{
    using namespace hit_narrators_impl;
    open_hit(*this);
    const int32_t speed = speed_of(current_batter);
    if (ball_type != BALL_TYPE_GROUND_BALL)
    {
        describe_ball_in_air();
        describe_ball_direction(infield_line_drive(*this) ? 1 : 0);
        describe_fielders_converging();
        add_crowd_reaction_to_offence(3);
        if (fielder > POSITION_SHORTSTOP)
        {
            if (ball_depth <= 2 && ball_type == BALL_TYPE_FLY_BALL && speed > 100)
            {
                add_category_line(PBP_TEXT_CANNOT_GET_IT);
                add_category_line(PBP_TEXT_INTO_THE_GAP);
            }
            else
            {
                // Here the warning may also be given for a ball toward the line, where the double
                // leaves it out.
                if (ball_type == BALL_TYPE_FLY_BALL && ball_depth > 3 && get_random_bool())
                {
                    if (!deep_drive_said)
                        add_category_line(PBP_TEXT_DEEP_DRIVE_WARNING);
                    deep_drive_said = 1;
                }
                if (one_in(10))
                {
                    add_category_line(PBP_TEXT_FIELDER_DIVES);
                    if (batting_side == 0)
                        add_ooh_sound();
                    add_category_line(PBP_TEXT_CANNOT_GET_IT);
                }
                else if (!toward_line(*this))
                {
                    if (ball_depth > 3 && one_in(4))
                    {
                        if (one_in(4))
                            add_category_line(PBP_TEXT_FIELDER_LEAPS);
                        add_category_line(PBP_TEXT_OFF_THE_WALL);
                    }
                    else if (ball_depth > 2 && get_random_bool())
                    {
                        add_category_line(PBP_TEXT_SPLITS_OUTFIELDERS);
                        if (!deep_drive_said)
                            add_category_line(PBP_TEXT_INTO_THE_GAP);
                    }
                    else
                    {
                        // When the deep drive has been announced the dive is told for certain and
                        // the gap text is held back. Otherwise the gap text is certain and the
                        // dive a matter of the draw. Either way the ball gets at least one line.
                        if (one_in(4) || deep_drive_said)
                        {
                            add_category_line(PBP_TEXT_FIELDER_DIVES);
                            add_category_line(PBP_TEXT_CANNOT_GET_IT);
                        }
                        if (!deep_drive_said)
                            add_category_line(PBP_TEXT_INTO_THE_GAP);
                    }
                }
                else
                {
                    if (one_in(10))
                    {
                        add_category_line(PBP_TEXT_FIELDER_DIVES);
                        add_category_line(PBP_TEXT_CANNOT_GET_IT);
                    }
                    add_category_line(PBP_TEXT_INTO_THE_CORNER);
                }
            }
        }
        else
        {
            if (batting_side == 0)
                add_ooh_sound();
            add_category_line(PBP_TEXT_CANNOT_GET_IT);
            add_category_line(toward_line(*this) ? PBP_TEXT_INTO_THE_CORNER : PBP_TEXT_INTO_THE_GAP);
        }
        if (batting_side == 1)
            add_crowd_excitement(1);
        add_category_line(PBP_TEXT_HEADING_FOR_THIRD);
    }
    else
    {
        describe_contact();
        if (one_in(4))
        {
            add_category_line(PBP_TEXT_FIELDER_DIVES);
            add_category_line(PBP_TEXT_CANNOT_GET_IT);
            if (get_random_bool())
                add_category_line(PBP_TEXT_GROUNDER_THROUGH);
        }
        else
            add_category_line(PBP_TEXT_GROUNDER_THROUGH);
        add_crowd_reaction_to_offence(4);
        // Only the outer lanes with a depth of 2 or more lead into the corner; every other
        // grounder is told as going into the gap, since a triple needs the ball to run somewhere.
        add_category_line(infield_depth >= 2 && (infield_lane == 1 || infield_lane == 9) ? PBP_TEXT_INTO_THE_CORNER
                                                                                         : PBP_TEXT_INTO_THE_GAP);
        if (batting_side == 1)
            add_crowd_excitement(1);
        add_category_line(PBP_TEXT_HEADING_FOR_THIRD);
    }

    // The race to third.
    const int32_t s = speed / 2 - 50;
    // Speed 200 gives a bound of 50 against a draw with 300 as its argument. At 101 or less the
    // division leaves zero or less, which a draw that is not negative cannot get below, so slow
    // batters go on to the close play.
    if (get_random_number(300) < s)
    {
        add_crowd_reaction_to_offence(4);
        if (one_in(10))
        {
            add_category_line(PBP_TEXT_TRIPLE_EASY);
            add_pbp_line(translate("that's a triple!"));
        }
        else
            add_category_line(PBP_TEXT_TRIPLE_STANDING);
        return;
    }
    add_category_line(PBP_TEXT_FIELDER_PICKS_UP);
    add_category_line(PBP_TEXT_THROW_IN_TO_THIRD);
    // Sectors above 3 are relayed by the second baseman, 2 and 3 by the shortstop. For 0 and 1 no
    // relay is mentioned and the throw stands alone.
    if (ball_sector > 3)
        add_category_line(PBP_TEXT_RELAY, get_fielding_player(POSITION_SECOND_BASE));
    else if (ball_sector == 2 || ball_sector == 3)
        add_category_line(PBP_TEXT_RELAY, get_fielding_player(POSITION_SHORTSTOP));
    if (get_random_bool())
    {
        add_slide_sound();
        add_category_line(PBP_TEXT_RUNNER_SLIDES, current_batter);
        // With fair draws the three endings of the slide are equally likely: one third here, and
        // half of the remaining two thirds for each of the others. The tag by the third baseman is
        // told although it comes too late.
        if (one_in(3))
        {
            add_category_line(PBP_TEXT_FIELDER_TAG, get_fielding_player(POSITION_THIRD_BASE));
            add_crowd_reaction_to_offence(3);
            add_safe_sound();
            add_category_line(PBP_TEXT_RUNNER_SAFE, current_batter);
        }
        else if (get_random_bool())
        {
            add_crowd_reaction_to_offence(4);
            add_pbp_line(translate("and he's in there with a triple..."));
        }
        else
        {
            add_safe_sound();
            add_crowd_reaction_to_offence(4);
            add_category_line(PBP_TEXT_RUNNER_SAFE_SLIDE, current_batter);
        }
        return;
    }
    add_crowd_reaction_to_offence(4);
    add_pbp_line(named_text(get_random_bool() ? "but %n slides safely into third for a triple..."
                                              : "but %n will be safe with a triple...",
                            current_batter)
                     .c_str());
}
