// Ground-ball plays, double plays and triple plays. The engine sends these events once the
// outcome is settled and before the runners move, so the bases hold the runners as they
// stood when the ball was hit: the runner of a base play is the one heading for it.
#include <cstdint>
#include <string>

#include "model/players/player.h"
#include "platform/translation.h"
#include "sim/engine/game.h"
#include "sim/playbyplay/narrator_phrases.h"
#include "sim/engine/hit_location_vocabulary.h"
#include "sim/playbyplay/game_event_details.h"
#include "sim/playbyplay/game_introductions_text.h"
#include "sim/playbyplay/narrator_text_categories.h"
#include "util/random_numbers.h"

namespace ground_ball_narrators_impl
{
using namespace narrator_phrases;

// One of three fixed texts, a third of the time each.
const char* one_of_three(const char* a, const char* b, const char* c)
{
    const int32_t n = get_random_number(3);
    return n == 1 ? a : n == 2 ? b : c;
}

// The runner heading for a base: the batter for first, else the runner from the base before.
PLAYER* runner_heading_for(const GAME& game, int32_t base)
{
    if (base <= 1)
        return game.current_batter;
    return base <= 4 ? game.runner_on[base - 2] : nullptr;
}

bool bases_empty(const GAME& game)
{
    return game.runner_on[0] == nullptr && game.runner_on[1] == nullptr && game.runner_on[2] == nullptr;
}

void open_swing(GAME& game)
{
    game.describe_situation();
    game.describe_pitch_delivery();
    game.add_category_line(PBP_TEXT_SWING);
}

// A quick ground out told in one line: never with a runner on, nor late in a close game.
bool tell_quick_out(GAME& game, int32_t kind)
{
    if (!one_in(3))
        return false;
    if (game.is_score_within(2) && game.get_inning() >= 9)
        return false;
    if (!bases_empty(game))
        return false;
    if (kind == GROUND_PLAY_FIELDER_TAKES_BASE && game.fielder != POSITION_FIRST_BASE)
        return false;
    if (game.batting_side == 1)
        game.add_crowd_excitement(1);
    game.add_hit_sound(false);
    if (kind == GROUND_PLAY_TO_COVERING_PITCHER)
        game.add_category_line(PBP_TEXT_QUICK_OUT_FIRST_TO_PITCHER);
    else if (kind == GROUND_PLAY_FIELDER_TAKES_BASE)
        game.add_category_line(PBP_TEXT_QUICK_OUT_FIRST_UNASSISTED);
    else
    {
        switch (game.fielder)
        {
        case POSITION_PITCHER:
            game.add_category_line(PBP_TEXT_QUICK_OUT_PITCHER);
            break;
        case POSITION_CATCHER:
            game.add_category_line(PBP_TEXT_QUICK_OUT_CATCHER);
            break;
        case POSITION_SECOND_BASE:
            game.add_category_line(PBP_TEXT_QUICK_OUT_SECOND);
            break;
        case POSITION_THIRD_BASE:
            game.add_category_line(PBP_TEXT_QUICK_OUT_THIRD);
            break;
        case POSITION_SHORTSTOP:
            game.add_category_line(PBP_TEXT_QUICK_OUT_SHORT);
            break;
        default:
            // The cues ride on the next line of commentary.
            break;
        }
    }
    return true;
}

// The fielder takes the ball to the base himself.
void tell_fielder_takes_base(GAME& game, int32_t base, int32_t tag)
{
    if (game.fielder == POSITION_CATCHER)
    {
        game.add_pbp_line(translate("and gets back to step on the plate..."));
        game.describe_out_at_base(base, 0);
        return;
    }
    if (tag != 0)
    {
        game.add_crowd_reaction_to_defence(0);
        if (base == 1)
        {
            game.add_pbp_line(name_then(game.current_batter, " is tagged for the out...").c_str());
            game.add_pbp_line(name_then(game.get_fielding_player(game.fielder), " got to the line quickly...").c_str());
        }
        else
            game.add_pbp_line(translate("he tags the runner for the out..."));
        return;
    }
    const char* text = "takes it to the bag himself...";
    if (get_random_bool())
        text = "he takes it to the bag himself...";
    else if (get_random_bool())
        text = "he steps on the base...";
    else if (get_random_bool())
        text = "he goes to the bag himself...";
    game.add_pbp_line(translate(text));
    game.describe_out_at_base(base, 1);
}

// A throw to the base for a force or a tag.
void tell_throw_to_base(GAME& game, int32_t base, int32_t safe, int32_t tag)
{
    game.describe_contact();
    game.describe_fielding_play();
    game.describe_throw(base);
    if (game.fielder == POSITION_CATCHER && base == 2 && one_in(300))
    {
        game.add_ooh_sound();
        game.add_pbp_line(named_text("it hits %n in the back!", game.current_batter).c_str());
        game.add_pbp_line(translate("he's safe!"));
        game.add_out_sound();
        game.add_pbp_line(translate("Wait a minute... the ump calls him out!"));
        game.add_pbp_line(translate("Called out for running inside the baseline!"));
        return;
    }
    PLAYER* runner = runner_heading_for(game, base);
    if (tag != 0)
    {
        game.add_slide_sound();
        game.add_category_line(PBP_TEXT_RUNNER_SLIDES, runner);
        game.add_category_line(PBP_TEXT_FIELDER_TAG, game.get_fielding_player(game.second_fielder));
    }
    if (safe != 0)
    {
        game.add_safe_sound();
        game.add_crowd_reaction_to_offence(1);
        game.add_category_line(PBP_TEXT_RUNNER_SAFE, runner);
        return;
    }
    game.add_out_sound();
    game.add_crowd_reaction_to_defence(0);
    game.add_category_line(get_random_bool() ? PBP_TEXT_RUNNER_OUT_TAG : PBP_TEXT_RUNNER_OUT, runner);
}

// ---- the double play's shared endings ----
void tell_second_out_at_first(GAME& game)
{
    game.add_crowd_reaction_to_defence(1);
    game.add_out_sound();
    const int32_t speed = game.current_batter != nullptr ? game.current_batter->running_ratings.speed : 0;
    if (game.range_class > 2 || (one_in(3) && speed > 120))
        game.add_category_line(PBP_TEXT_RELAY_IN_TIME);
    else
        game.add_category_line(PBP_TEXT_DOUBLE_PLAY_AT_FIRST);
}

// The batter or runner beats the play; the home crowd boos when he is a visitor.
void tell_safe_with_boos(GAME& game, PLAYER* runner)
{
    game.add_safe_sound();
    if (game.batting_side == 0)
        game.add_crowd_reaction(1, true);
    game.add_category_line(PBP_TEXT_RUNNER_SAFE, runner);
}

void tell_hustle(int32_t kind, GAME& game)
{
    if (!get_random_bool())
        return;
    const bool second = get_random_bool();
    if (kind == DOUBLE_PLAY_STEPS_ON_SECOND)
        game.add_pbp_line(translate(second ? "He hustled to avoid the double play..."
                                           : "Good hustle to avoid the double play!"));
    else
        game.add_pbp_line(translate(second ? "He hustled to avoid the DP..." : "Good hustle to avoid the DP!"));
}

void tell_pivot_holds(GAME& game, int32_t kind, const PLAYER* pivot)
{
    game.add_crowd_reaction_to_defence(0);
    if (get_random_bool() && game.ball_speed < 2)
    {
        if (kind == DOUBLE_PLAY_THROW_TO_SECOND)
            game.add_pbp_line(translate("but too late to risk the throw to first..."));
        else
            game.add_pbp_line(name_then(pivot, " doesn't risk the throw to first though, it was too late...").c_str());
        return;
    }
    game.add_pbp_line(name_then(pivot, " can't turn it...").c_str());
    game.add_pbp_line(name_then(game.runner_on[0], " breaks it up with a good slide...").c_str());
}

void tell_double_play_cry(GAME& game)
{
    game.add_pbp_line(translate(one_of_three("They turn the double play!", "And it's a double play!", "double play!")));
    game.add_category_line(PBP_TEXT_GREAT_DEFENSE);
}

// A runner doubled off after the catch: by the catching fielder (kind 0) or by a throw.
void tell_doubled_off(GAME& game, int32_t kind, int32_t base, int32_t back_safe)
{
    static const char* const too_far[3] = {"the runner is too far off first...", "the runner is too far off second...",
                                           "the runner is too far off third..."};
    if (base >= 1 && base <= 3)
        game.add_pbp_line(translate(too_far[base - 1]));
    PLAYER* runner = base >= 1 && base <= 3 ? game.runner_on[base - 1] : nullptr;
    if (kind == DOUBLE_PLAY_DOUBLED_OFF_BY_FIELDER)
    {
        if (back_safe != 0)
        {
            game.add_pbp_line(translate("but he makes it back safely..."));
            return;
        }
        game.add_crowd_reaction_to_defence(0);
        if (game.batting_side == 1)
            game.add_ooh_sound();
        const PLAYER* catcher = game.get_fielding_player(game.fielder);
        game.add_pbp_line(
            name_then(catcher, get_random_bool() ? " tags him for the double play!" : " steps on the base for the double play!")
                .c_str());
        game.add_category_line(PBP_TEXT_GREAT_DEFENSE);
        return;
    }
    if (base >= 1 && base <= 3)
    {
        static const int32_t infield_throws[3] = {PBP_TEXT_THROW_TO_FIRST, PBP_TEXT_THROW_TO_SECOND,
                                                  PBP_TEXT_THROW_TO_THIRD};
        static const int32_t outfield_throws[3] = {PBP_TEXT_THROW_IN_TO_FIRST, PBP_TEXT_THROW_IN_TO_SECOND,
                                                   PBP_TEXT_THROW_IN_TO_THIRD};
        game.add_category_line(game.fielder < POSITION_LEFT_FIELD ? infield_throws[base - 1]
                                                                  : outfield_throws[base - 1]);
    }
    if (back_safe != 0)
    {
        if (get_random_bool())
        {
            game.add_pbp_line(translate("but the throw is late. He's back safely..."));
            return;
        }
        tell_safe_with_boos(game, runner);
        return;
    }
    game.add_crowd_reaction_to_defence(1);
    game.add_out_sound();
    if (game.batting_side == 1)
        game.add_ooh_sound();
    game.add_category_line(get_random_bool() ? PBP_TEXT_RUNNER_OUT : PBP_TEXT_RUNNER_OUT_TAG, runner);
    tell_double_play_cry(game);
}
} // namespace ground_ball_narrators_impl

void GAME::narrate_ground_ball_play(int32_t kind, int32_t base, int32_t safe, int32_t tag)
{
    using namespace ground_ball_narrators_impl;
    open_swing(*this);
    switch (kind)
    {
    case GROUND_PLAY_THROWN_OUT:
    case GROUND_PLAY_TO_COVERING_PITCHER:
        if (tell_quick_out(*this, kind))
            return;
        describe_contact();
        describe_fielding_play();
        describe_throw(base);
        describe_out_at_base(base, 0);
        return;
    case GROUND_PLAY_OFF_THE_PITCHER:
    {
        describe_contact();
        add_ooh_sound();
        add_pbp_line(translate("it hits the pitcher!"));
        KWEL_STRING deflects(translate("The ball deflects to "));
        deflects.append(last_name_of(get_fielding_player(fielder)));
        deflects.append("...");
        add_pbp_line(deflects.c_str());
        describe_fielding_play();
        describe_throw(base);
        describe_out_at_base(base, 0);
        return;
    }
    case GROUND_PLAY_FIELDER_TAKES_BASE:
        if (tell_quick_out(*this, kind))
            return;
        describe_contact();
        describe_fielding_play();
        tell_fielder_takes_base(*this, base, tag);
        return;
    case GROUND_PLAY_THROW_TO_BASE:
        tell_throw_to_base(*this, base, safe, tag);
        return;
    default:
        return;
    }
}

void GAME::narrate_triple_play(int32_t kind, int32_t batter_safe)
{
    using namespace ground_ball_narrators_impl;
    open_swing(*this);
    if (kind == TRIPLE_PLAY_GROUND_BALL)
    {
        describe_contact();
        describe_fielding_play();
        add_crowd_excitement(1);
        add_pbp_line(translate(one_of_three("he takes it to third for one...", "he steps on the base for the first out...",
                                            "he takes it to the bag for number one...")));
        add_category_line(PBP_TEXT_THROW_TO_SECOND);
        add_category_line(PBP_TEXT_OUT_AT_SECOND);
        add_category_line(PBP_TEXT_ONE_DOWN_RELAY);
        if (batter_safe != 0)
        {
            add_safe_sound();
            add_crowd_reaction_to_defence(1);
            add_ooh_sound();
            add_category_line(PBP_TEXT_RUNNER_SAFE, current_batter);
            if (get_random_bool())
                add_pbp_line(translate(get_random_bool() ? "Good hustle! Almost a triple play!"
                                                         : "He got down the line quick enough to avoid the triple play!"));
            return;
        }
        add_out_sound();
        add_crowd_reaction_to_defence(3);
        add_category_line(PBP_TEXT_RELAY_IN_TIME);
        add_pbp_line(translate(
            one_of_three("They turn the triple play! Amazing!", "And it's a triple play!", "triple play! Great defense!")));
        add_category_line(PBP_TEXT_GREAT_DEFENSE);
        return;
    }
    if (kind != TRIPLE_PLAY_UNASSISTED && kind != TRIPLE_PLAY_AFTER_CATCH)
        return;
    describe_ball_in_air();
    describe_ball_direction(air_direction_kind(*this));
    describe_fielders_converging();
    describe_catch();
    if (kind == TRIPLE_PLAY_UNASSISTED)
    {
        add_crowd_excitement(2);
        add_pbp_line(translate("the runners are way too far off the bases..."));
        add_pbp_line(translate("he steps on second base for the second out..."));
        add_pbp_line(translate("chases the runner coming from first..."));
        add_crowd_reaction_to_defence(3);
        add_pbp_line(translate("AND TAGS HIM FOR THE UNASSISTED TRIPLE PLAY!"));
        add_category_line(PBP_TEXT_GREAT_DEFENSE);
        return;
    }
    add_crowd_excitement(1);
    add_pbp_line(translate("the runners are way too far off the bases..."));
    if (fielder == second_fielder)
    {
        add_pbp_line(translate("he steps on second base for the second out..."));
        add_category_line(PBP_TEXT_THROW_TO_FIRST);
        add_crowd_reaction_to_defence(3);
        add_pbp_line(translate("OUT AT FIRST! A TRIPLE PLAY!"));
        add_category_line(PBP_TEXT_GREAT_DEFENSE);
        return;
    }
    add_category_line(PBP_TEXT_THROW_IN_TO_SECOND);
    add_category_line(PBP_TEXT_OUT_AT_SECOND);
    add_category_line(PBP_TEXT_THROW_TO_FIRST);
    add_crowd_reaction_to_defence(1);
    add_pbp_line(translate("OUT! A TRIPLE PLAY!"));
    add_category_line(PBP_TEXT_GREAT_DEFENSE);
}

void GAME::narrate_double_play(int32_t kind, int32_t base, int32_t back_safe, int32_t failed, int32_t no_throw)
{
    using namespace ground_ball_narrators_impl;
    if (kind == DOUBLE_PLAY_DOUBLED_OFF_BY_FIELDER || kind == DOUBLE_PLAY_DOUBLED_OFF_BY_THROW)
    {
        // The catch was told by the air-out narrator; this tells what became of the runner.
        text_context = 5;
        tell_doubled_off(*this, kind, base, back_safe);
        return;
    }
    if (kind < DOUBLE_PLAY_FORCE_AT_HOME || kind > DOUBLE_PLAY_THIRD_THEN_FIRST)
        return;
    text_context = 4;
    open_swing(*this);
    PLAYER* pivot = get_fielding_player(second_fielder);
    switch (kind)
    {
    case DOUBLE_PLAY_FORCE_AT_HOME:
        describe_contact();
        describe_fielding_play();
        if (fielder == POSITION_CATCHER)
            add_pbp_line(translate("and gets back to step on the plate..."));
        else
            describe_throw(base);
        describe_out_at_base(base, 0);
        if (failed != 0 && no_throw != 0)
        {
            add_pbp_line(
                name_then(get_fielding_player(POSITION_CATCHER), " has no chance for the double play at first though...")
                    .c_str());
            return;
        }
        add_pbp_line(translate("the throw to first..."));
        if (failed != 0)
        {
            add_category_line(PBP_TEXT_RUNNER_SAFE, current_batter);
            add_pbp_line(translate("No double play, but they did get that out at home..."));
            return;
        }
        add_crowd_reaction_to_defence(1);
        add_out_sound();
        add_category_line(PBP_TEXT_RELAY_IN_TIME);
        add_pbp_line(translate(get_random_bool() ? "Amazing, what a double play..." : "they turn an amazing double play!"));
        return;
    case DOUBLE_PLAY_THROW_TO_SECOND:
        if (failed == 0 && range_class <= 2 && get_random_bool() && fielder >= POSITION_SECOND_BASE &&
            fielder <= POSITION_SHORTSTOP)
        {
            add_crowd_reaction_to_defence(1);
            add_hit_sound(false);
            if (batting_side == 1)
                add_crowd_excitement(1);
            add_category_line(fielder == POSITION_THIRD_BASE ? PBP_TEXT_QUICK_DP_THIRD
                              : fielder == POSITION_SHORTSTOP ? PBP_TEXT_QUICK_DP_SHORT
                                                              : PBP_TEXT_QUICK_DP_SECOND);
            return;
        }
        describe_contact();
        describe_fielding_play();
        add_category_line(PBP_TEXT_FORCE_AT_SECOND_THROW);
        if (failed == 0)
        {
            add_category_line(PBP_TEXT_ONE_DOWN_RELAY);
            tell_second_out_at_first(*this);
            if (range_class >= 3)
                add_category_line(PBP_TEXT_GREAT_DEFENSE);
        }
        else if (no_throw != 0)
            tell_pivot_holds(*this, kind, pivot);
        else
        {
            add_category_line(PBP_TEXT_ONE_DOWN_RELAY);
            tell_safe_with_boos(*this, current_batter);
            tell_hustle(kind, *this);
        }
        return;
    case DOUBLE_PLAY_STEPS_ON_SECOND:
        if (failed == 0 && range_class <= 2 && get_random_bool())
        {
            add_hit_sound(false);
            if (batting_side == 1)
                add_crowd_excitement(1);
            if (fielder == POSITION_SHORTSTOP)
                add_category_line(PBP_TEXT_QUICK_DP_SHORT_STEPS);
            else if (fielder == POSITION_SECOND_BASE)
                add_category_line(PBP_TEXT_QUICK_DP_SECOND_STEPS);
            add_crowd_reaction_to_defence(0);
            return;
        }
        describe_contact();
        describe_fielding_play();
        add_pbp_line(translate(one_of_three("he steps on the bag for one...", "he takes it to second for one...",
                                            "he steps on second for one...")));
        if (failed == 0)
        {
            add_category_line(PBP_TEXT_ONE_DOWN_RELAY);
            tell_second_out_at_first(*this);
        }
        else if (no_throw != 0)
            tell_pivot_holds(*this, kind, pivot);
        else
        {
            add_category_line(PBP_TEXT_THROW_TO_FIRST);
            tell_safe_with_boos(*this, current_batter);
            tell_hustle(kind, *this);
        }
        return;
    case DOUBLE_PLAY_PIVOT_TO_FIRST:
    {
        describe_contact();
        describe_fielding_play();
        add_category_line(PBP_TEXT_FORCE_AT_SECOND_THROW);
        if (failed != 0 && no_throw != 0)
        {
            tell_pivot_holds(*this, kind, pivot);
            return;
        }
        add_pbp_line(named_text(one_of_three("%n with the throw back to first...", "%n fires it back to first...",
                                             "%n with the throw to first..."),
                                pivot)
                         .c_str());
        if (failed != 0)
        {
            tell_safe_with_boos(*this, current_batter);
            tell_hustle(kind, *this);
            return;
        }
        tell_second_out_at_first(*this);
        std::string turned = translate("They turned a ");
        turned.append(std::to_string(fielder));
        turned.push_back('-');
        turned.append(std::to_string(second_fielder));
        turned.push_back('-');
        turned.append(std::to_string(third_fielder));
        turned.append(translate(" double play!"));
        add_pbp_line(turned.c_str());
        return;
    }
    case DOUBLE_PLAY_FIRST_THEN_SECOND:
        describe_contact();
        describe_fielding_play();
        add_pbp_line(translate(one_of_three("he takes it to first for one...", "he steps on the base for the first out...",
                                            "he takes it to the bag for number one...")));
        add_category_line(PBP_TEXT_THROW_TO_SECOND);
        add_slide_sound();
        add_category_line(PBP_TEXT_RUNNER_SLIDES, runner_on[0]);
        add_category_line(PBP_TEXT_FIELDER_TAG, pivot);
        if (failed != 0)
        {
            tell_safe_with_boos(*this, runner_on[0]);
            return;
        }
        add_crowd_reaction_to_defence(1);
        add_out_sound();
        add_category_line(get_random_bool() ? PBP_TEXT_RUNNER_OUT : PBP_TEXT_RUNNER_OUT_TAG, runner_on[0]);
        tell_double_play_cry(*this);
        return;
    case DOUBLE_PLAY_THIRD_THEN_FIRST:
        describe_contact();
        describe_fielding_play();
        add_pbp_line(translate(one_of_three("he takes it to third for one...", "he steps on the base for the first out...",
                                            "he takes it to the bag for one...")));
        add_category_line(PBP_TEXT_THROW_TO_FIRST);
        if (failed != 0)
        {
            tell_safe_with_boos(*this, current_batter);
            tell_hustle(kind, *this);
            return;
        }
        tell_second_out_at_first(*this);
        return;
    default:
        return;
    }
}
