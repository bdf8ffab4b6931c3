// What the runners do beside the batted ball: moving up, running or tagging up, the
// pitcher's and the catcher's pickoff throws, the throws on runners trying for one base
// more (with the trailing runner and the collision at the plate), and the announcement of
// a new fielder. The engine sends each event before it moves the runner, so the runner
// named still stands on the base given.
#include <cstdint>

#include "model/players/player.h"
#include "platform/translation.h"
#include "sim/engine/game.h"
#include "sim/playbyplay/game_introductions_text.h"
#include "sim/playbyplay/narrator_text_categories.h"
#include "util/random_numbers.h"
#include "util/vocabulary_texts.h"

namespace runner_narrators_impl
{
// Passing the placeholder itself as missing makes the later replacement put back the same
// characters, so a text with a null player keeps its "%n" and nothing is dereferenced.
const char* last_name_or(const PLAYER* player, const char* missing)
{
    return player != nullptr ? player->get_last_name() : missing;
}

// The runner-throw texts' placeholders: %n the runner of the step, %bpn the fielder who
// played the ball, %bp2n the throw's target, %bp3n the fielder the step names. A
// placeholder whose player is missing stays as it is.
struct THROW_NAMES
{
    // Set anew by say for each step, since one story can pass from the lead runner to the batter
    // or a trailing runner.
    const PLAYER* runner = nullptr;
    // This one and target are looked up once, when the teller is built, and hold for the whole
    // story unless a collision replaces the target.
    const PLAYER* fielder = nullptr;
    const PLAYER* target = nullptr;
    // Null unless a step passes a fielder, so only texts with %bp3n need one.
    const PLAYER* named = nullptr;
};

// The text is translated before the names go in, so the lookup sees the fixed phrase with its
// placeholders. None of the four placeholders contains another ("%n" does not occur in "%bpn"), so
// one replacement can't damage the next.
KWEL_STRING fill_throw_text(const char* text, const THROW_NAMES& names)
{
    return fill_introduction_placeholders(translate(text), {{"%n", last_name_or(names.runner, "%n")},
                                                            {"%bpn", last_name_or(names.fielder, "%bpn")},
                                                            {"%bp2n", last_name_or(names.target, "%bp2n")},
                                                            {"%bp3n", last_name_or(names.named, "%bp3n")}});
}

// The array is taken by reference so that its length reaches the draw: adding a phrase to a list
// needs no count changed elsewhere. A plain pointer would not compile here.
template <size_t N> const char* one_of(const char* const (&texts)[N]) { return draw_introduction_phrase(texts); }

// The runner's slide into a base, the tag (or not), and the call; the caller has told the
// throw. Safe calls come in two forms on a coin flip: he slides in (197), or the fielder
// tags late and he is safe (267, 198).
class RUNNER_THROW_TELLER
{
  public:
    // Reads the fielders and the runner from the game once, so it must be built while the runner
    // still stands on his old base. It keeps a reference to the game and serves a single event.
    RUNNER_THROW_TELLER(GAME& game, int32_t base) : game(game)
    {
        names.fielder = game.get_fielding_player(game.fielder);
        names.target = game.get_fielding_player(game.second_fielder);
        // base counts from 1 while runner_on counts from 0: base 2 reads runner_on[1]. A base
        // outside 1..3 gives a null runner instead of a read past the array.
        runner = base >= 1 && base <= 3 ? game.runner_on[base - 1] : nullptr;
        names.runner = runner;
    }

    // Adds one line about the given runner, who need not be the one the teller was built for: the
    // batter and trailing runners go through here too.
    void say(const char* text, const PLAYER* runner_of_step, const PLAYER* named = nullptr)
    {
        // Works on a copy, so the runner and the named fielder of this step don't leak into the
        // next one.
        THROW_NAMES step = names;
        step.runner = runner_of_step;
        step.named = named;
        game.add_pbp_line(fill_throw_text(text, step).c_str());
    }
    void slide(const PLAYER* who)
    {
        game.add_slide_sound();
        game.add_category_line(PBP_TEXT_RUNNER_SLIDES, who);
    }
    void tag() { game.add_category_line(PBP_TEXT_FIELDER_TAG, names.target); }
    // Both forms give the same safe sound and the same cheer; the coin decides only whether a tag
    // is told first and which category the call comes from. Callers tell the slide beforehand.
    void safe_either_way(const PLAYER* who, int32_t cheer)
    {
        if (get_random_bool())
        {
            game.add_safe_sound();
            game.add_crowd_reaction_to_offence(cheer);
            game.add_category_line(PBP_TEXT_RUNNER_SAFE_SLIDE, who);
            return;
        }
        tag();
        game.add_safe_sound();
        game.add_crowd_reaction_to_offence(cheer);
        game.add_category_line(PBP_TEXT_RUNNER_SAFE, who);
    }
    // Gives only the sound, the crowd and the call. The slide and the tag are the caller's to tell
    // first.
    void out_call(const PLAYER* who, int32_t groan)
    {
        game.add_out_sound();
        game.add_crowd_reaction_to_defence(groan);
        game.add_category_line(get_random_bool() ? PBP_TEXT_RUNNER_OUT_TAG : PBP_TEXT_RUNNER_OUT, who);
    }

    void tell_from_first(int32_t out);
    void tell_from_second(int32_t out, int32_t tag_up, int32_t result);
    // out is nonzero when the runner is out. The meaning of result depends on out and tag_up, and
    // trailing is read only for a safe runner who did not tag up, with result 2 or 3: 0 follows
    // the runner from first, 1 the one from second.
    void tell_from_third(int32_t out, int32_t tag_up, int32_t result, int32_t trailing);

  private:
    GAME& game;
    THROW_NAMES names;
    PLAYER* runner = nullptr;

    // Silent when the game has no third fielder, so callers can ask for the relay without checking
    // for one.
    void tell_relay_if_any()
    {
        if (const PLAYER* relay = game.get_fielding_player(game.third_fielder); relay != nullptr)
            say("%bp3n with the relay...", runner, relay);
    }
    // Ends a story in one line without slide, sound or crowd. It serves both the runner who tagged
    // up and the one who ran on the hit, whose result codes for "no throw" differ.
    void tell_no_throw_at_third()
    {
        static const char* const no_throw[3] = {"%n is safe at third as %bpn tosses the ball back in...",
                                                "no chance to get %n at third,(nl)so %bpn does not risk a throw...",
                                                "%n makes it to third without a throw..."};
        say(one_of(no_throw), runner);
    }
};

// A safe runner has three endings: on half of the flips a single "too late" line, otherwise a
// slide and then one of the two forms of safe_either_way, about a quarter each. An out always gets
// slide, tag and call.
void RUNNER_THROW_TELLER::tell_from_first(int32_t out)
{
    if (runner == nullptr)
        return;
    game.add_category_line(PBP_TEXT_THROW_IN_TO_SECOND);
    // The coin is flipped before out is looked at, so an out uses up a random value too. Swapping
    // the two conditions would shift every later draw from the same generator.
    if (get_random_bool() && out == 0)
    {
        static const char* const too_late[4] = {"but too late, %n slides safely into second...",
                                                "but no chance to get %n, who slides safely into second...",
                                                "but %n beats the throw easily, safe at second...",
                                                "but %n gets there before the throw, safe at second base..."};
        say(one_of(too_late), runner);
        return;
    }
    slide(runner);
    if (out != 0)
    {
        tag();
        game.add_out_sound();
        game.add_crowd_reaction_to_defence(1);
        game.add_category_line(PBP_TEXT_RUNNER_OUT, runner);
        game.add_category_line(PBP_TEXT_GREAT_DEFENSE);
        return;
    }
    safe_either_way(runner, 0);
}

// For a tagging runner, result 1 means no throw and other values a throw settled by out. For one
// who ran on the hit, out comes first; if he is safe, 0 is no throw, 1 a throw to third, and 2 or
// 3 a throw while the batter tries for second.
void RUNNER_THROW_TELLER::tell_from_second(int32_t out, int32_t tag_up, int32_t result)
{
    if (runner == nullptr)
        return;
    if (tag_up != 0)
    {
        // Tested before out, so with result 1 the runner is told as safe at third whatever out
        // holds.
        if (result == 1)
        {
            tell_no_throw_at_third();
            return;
        }
        game.add_category_line(PBP_TEXT_THROW_IN_TO_THIRD);
        slide(runner);
        if (out != 0)
        {
            tag();
            out_call(runner, 1);
        }
        else
            safe_either_way(runner, 0);
        return;
    }
    game.add_category_line(PBP_TEXT_FIELDER_PICKS_UP);
    if (out != 0)
    {
        game.add_category_line(PBP_TEXT_THROW_IN_TO_THIRD);
        slide(runner);
        tag();
        out_call(runner, 1);
        game.add_category_line(PBP_TEXT_GREAT_DEFENSE);
        return;
    }
    switch (result)
    {
    case 0:
        tell_no_throw_at_third();
        return;
    case 1:
        game.add_category_line(PBP_TEXT_THROW_IN_TO_THIRD);
        tell_relay_if_any();
        slide(runner);
        safe_either_way(runner, 0);
        return;
    case 2:
    case 3:
    {
        // The story moves on to the batter, who is taken from current_batter because he is not yet
        // on a base in runner_on. From here result speaks of him: 2 safe at second, 3 out.
        PLAYER* batter = game.current_batter;
        game.add_category_line(PBP_TEXT_THROW_IN_TO_THIRD);
        say("%n is going for second...", batter);
        // The cutoff man is looked up by position here, not taken from the play's third fielder.
        say("%bp3n cuts it off, fires to second...", batter, game.get_fielding_player(POSITION_SHORTSTOP));
        slide(batter);
        if (result == 2)
        {
            safe_either_way(batter, 0);
            return;
        }
        // Two forms of the out: a call from the tag category standing alone, or a separate tag
        // line followed by the plain call.
        if (get_random_bool())
        {
            game.add_out_sound();
            game.add_crowd_reaction_to_defence(1);
            game.add_category_line(PBP_TEXT_RUNNER_OUT_TAG, batter);
        }
        else
        {
            tag();
            game.add_out_sound();
            game.add_crowd_reaction_to_defence(1);
            game.add_category_line(PBP_TEXT_RUNNER_OUT, batter);
        }
        game.add_category_line(PBP_TEXT_GREAT_DEFENSE);
        return;
    }
    default:
        return;
    }
}

// Cases are tried in a fixed order: collision, tag-up, out, safe. With out set and no tag-up,
// result 0 is the out at home, and 1 to 3 tell how the runner from second fared at third. With out
// 0, result 0 scores without a throw, 1 draws one, and 2 or 3 turn to a trailing runner.
void RUNNER_THROW_TELLER::tell_from_third(int32_t out, int32_t tag_up, int32_t result, int32_t trailing)
{
    // Taken before every other case: once there is a collision, tag_up, result and trailing are
    // ignored and out alone decides the ending.
    if (game.home_plate_collision != 0)
    {
        // The collision names the catcher whatever the throw's target was.
        names.target = game.get_fielding_player(POSITION_CATCHER);
        game.add_category_line(PBP_TEXT_THROW_IN_HOME);
        static const char* const waits[3] = {"%bp2n has it, waits to tag %n...", "the throw gets there in time...",
                                             "%n is beaten by the throw, %bp2n waits for him..."};
        say(one_of(waits), runner);
        game.add_ooh_sound();
        static const char* const crash[3] = {"%n slams into the catcher...",
                                             "%n crashes into the catcher, bowling him over...",
                                             "%n CRASHES into the catcher..."};
        say(one_of(crash), runner);
        if (out != 0)
        {
            game.add_crowd_reaction_to_defence(1);
            static const char* const holds[3] = {"but %bp2n hangs onto the ball! OUT!", "%bp2n did not drop the ball! OUT!",
                                                 "%bp2n still has the ball! OUT!"};
            say(one_of(holds), runner);
        }
        else
        {
            game.add_crowd_reaction_to_offence(3);
            say(get_random_bool() ? "and the BALL IS LOOSE! SAFE!" : "and he knocks the ball loose! SAFE!", runner);
        }
        return;
    }
    if (runner == nullptr)
        return;
    // With out at 0 just two results have a text: 0 scores without a throw, 1 beats the throw.
    // Another value adds nothing.
    if (tag_up != 0)
    {
        if (out != 0)
        {
            game.add_category_line(PBP_TEXT_THROW_IN_HOME);
            slide(runner);
            tag();
            out_call(runner, 1);
            game.add_category_line(PBP_TEXT_GREAT_DEFENSE);
        }
        else if (result == 0)
        {
            game.add_crowd_reaction_to_offence(2);
            game.add_pbp_line(translate("he scores..."));
        }
        else if (result == 1)
        {
            game.add_category_line(PBP_TEXT_THROW_IN_HOME);
            slide(runner);
            // Close to safe_either_way, but the crowd reacts before the safe sound here; using
            // that helper would reverse the two.
            if (get_random_bool())
            {
                game.add_crowd_reaction_to_offence(2);
                game.add_safe_sound();
                game.add_category_line(PBP_TEXT_RUNNER_SAFE_SLIDE, runner);
            }
            else
            {
                tag();
                game.add_crowd_reaction_to_offence(2);
                game.add_safe_sound();
                game.add_category_line(PBP_TEXT_RUNNER_SAFE, runner);
            }
        }
        return;
    }
    // The relay is told only on a double, and even then only if the play has a third fielder.
    const bool double_hit = game.pa_outcome == PA_DOUBLE;
    PLAYER* from_second = game.runner_on[1];
    if (out != 0)
    {
        if (result == 0)
        {
            game.add_category_line(PBP_TEXT_FIELDER_PICKS_UP);
            game.add_category_line(PBP_TEXT_THROW_IN_HOME);
            if (double_hit)
                tell_relay_if_any();
            slide(runner);
            tag();
            out_call(runner, 2);
            game.add_category_line(PBP_TEXT_GREAT_DEFENSE);
            return;
        }
        // Checked before the lines about the runner from second, so an unknown result can't start
        // a story that has no ending.
        if (result < 1 || result > 3)
            return;
        say("%n is going for third...", from_second);
        say("%bpn fires the ball to third...", from_second);
        if (result == 1)
            safe_either_way(from_second, 2);
        else if (result == 2)
        {
            tag();
            game.add_out_sound();
            game.add_crowd_reaction_to_defence(3);
            game.add_category_line(PBP_TEXT_RUNNER_OUT, from_second);
            game.add_pbp_line(translate("DOUBLE PLAY!"));
            game.add_category_line(PBP_TEXT_GREAT_DEFENSE);
        }
        else
        {
            // Side 0 is the visitors at bat, so the crowd's ooh comes only when the home team
            // makes the error.
            if (game.batting_side == 0)
                game.add_ooh_sound();
            game.add_pbp_line(translate("he throws it away! That's an error!"));
        }
        return;
    }
    switch (result)
    {
    case 0:
        game.add_crowd_reaction_to_offence(2);
        game.add_pbp_line(translate("he scores..."));
        return;
    case 1:
        game.add_category_line(PBP_TEXT_THROW_IN_HOME);
        if (double_hit)
            tell_relay_if_any();
        slide(runner);
        // Only the tag line is left to the coin; the call comes from the same category either way.
        if (get_random_bool())
            tag();
        game.add_safe_sound();
        game.add_crowd_reaction(2, false);
        game.add_category_line(PBP_TEXT_RUNNER_SAFE, runner);
        return;
    case 2:
    case 3:
        game.add_category_line(PBP_TEXT_THROW_IN_HOME);
        // The throw home has been told; what follows is the trailing runner's play, where result 2
        // is safe and 3 is out. For example, trailing 1 with result 3 ends with the runner from
        // second out at third. Another trailing value stops after the throw.
        if (trailing == 0)
        {
            PLAYER* from_first = game.runner_on[0];
            say("%n is going for second...", from_first);
            say("%bp3n cuts it off, fires to second...", from_first, game.get_fielding_player(game.third_fielder));
            tag();
            if (result == 2)
            {
                game.add_safe_sound();
                game.add_category_line(PBP_TEXT_RUNNER_SAFE, from_first);
            }
            else
            {
                game.add_out_sound();
                game.add_crowd_reaction_to_defence(1);
                game.add_category_line(PBP_TEXT_RUNNER_OUT, from_first);
            }
        }
        else if (trailing == 1)
        {
            say("%n is going for third...", from_second);
            say("%bp3n cuts it off, fires to third...", from_second, game.get_fielding_player(POSITION_SECOND_BASE));
            slide(from_second);
            tag();
            if (result == 2)
            {
                game.add_safe_sound();
                game.add_category_line(PBP_TEXT_RUNNER_SAFE, from_second);
            }
            else
            {
                game.add_out_sound();
                game.add_crowd_reaction_to_defence(0);
                game.add_category_line(PBP_TEXT_RUNNER_OUT, from_second);
            }
        }
        return;
    default:
        return;
    }
}
} // namespace runner_narrators_impl

// base counts from 0 here (0 is first), unlike narrate_runner_going and narrate_runner_throw,
// which count from 1. An empty base adds no line.
void GAME::narrate_runner_advance(int32_t base, int32_t bases)
{
    if (base < 0 || base > 2 || runner_on[base] == nullptr)
        return;
    PLAYER* runner = runner_on[base];
    // The category names where he ends up: 13 second, 14 third, 15 home.
    const int32_t reaches = base == 2 ? 3 : base + bases;
    // From third he can only reach home, so bases is not read there. From first or second it must
    // be at least 1 and not pass home: base 0 with 2 bases gives 2, third, while base 1 with 3
    // gives 4 and is dropped. This also keeps the table index within 1..3.
    if (base < 2 && (bases < 1 || reaches > 3))
        return;
    static const int32_t by_destination[4] = {0, PBP_TEXT_RUNNER_TO_SECOND, PBP_TEXT_RUNNER_TO_THIRD,
                                              PBP_TEXT_RUNNER_SCORES};
    add_category_line(by_destination[reaches], runner);
}

// base counts from 1 and is the base he leaves. One phrase is drawn from the list for that base
// and for tagging or running.
void GAME::narrate_runner_going(int32_t base, int32_t tag_up)
{
    using namespace runner_narrators_impl;
    if (base < 1 || base > 3 || runner_on[base - 1] == nullptr)
        return;
    const PLAYER* runner = runner_on[base - 1];
    // The excitement rises only for the home team's runners, and only when they leave second or
    // third.
    if (base >= 2 && batting_side == 1)
        add_crowd_excitement(1);
    static const char* const tag_first[3] = {"%n is tagging at first and going for second...",
                                             "tagging up at first is %n...", "%n is tagging up..."};
    static const char* const run_first[4] = {"%n is going for second...", "around first and on his way to second is %n...",
                                             "%n sprints for second base...", "%n is around first and going for second..."};
    static const char* const tag_second[3] = {"%n is tagging at second and going for third...",
                                              "tagging up at second is %n...", "%n is tagging up..."};
    static const char* const run_second[4] = {"%n is going for third...", "around second and on his way to third is %n...",
                                              "%n sprints for third base...", "%n is around second and going for third..."};
    static const char* const tag_third[4] = {"%n is tagging at third...", "tagging up at third is %n...",
                                             "%n is tagging up...", "%n tags up, tries to score..."};
    static const char* const run_third[6] = {"%n is going home...",           "around third and on his way home is %n...",
                                             "%n sprints for home...",        "%n is around third and going home...",
                                             "%n is trying to score...",      "%n is on his way home..."};
    // The lists differ in length and so in type, which is why each branch draws for itself. Only
    // the chosen branch draws.
    const char* text = nullptr;
    if (base == 1)
        text = tag_up != 0 ? one_of(tag_first) : one_of(run_first);
    else if (base == 2)
        text = tag_up != 0 ? one_of(tag_second) : one_of(run_second);
    else
        text = tag_up != 0 ? one_of(tag_third) : one_of(run_third);
    add_pbp_line(fill_introduction_placeholders(translate(text), {{"%n", runner->get_last_name()}}).c_str());
}

// base counts from 0; result is 0 back safely, 1 picked off, 2 a throwing error. Both index the
// table, so the range check must stay ahead of it: base 1 with result 2 picks
// PBP_TEXT_PICKOFF_SECOND_ERROR.
void GAME::narrate_pickoff_throw(int32_t base, int32_t result)
{
    if (base < 0 || base > 2 || runner_on[base] == nullptr || result < 0 || result > 2)
        return;
    static const int32_t texts[3][3] = {
        {PBP_TEXT_PICKOFF_FIRST_BACK, PBP_TEXT_PICKOFF_FIRST_OUT, PBP_TEXT_PICKOFF_FIRST_ERROR},
        {PBP_TEXT_PICKOFF_SECOND_BACK, PBP_TEXT_PICKOFF_SECOND_OUT, PBP_TEXT_PICKOFF_SECOND_ERROR},
        {PBP_TEXT_PICKOFF_THIRD_BACK, PBP_TEXT_PICKOFF_THIRD_OUT, PBP_TEXT_PICKOFF_THIRD_ERROR}};
    // An out at third earns a stronger reaction than one at first or second. A runner who gets
    // back draws none.
    if (result == 1)
        add_crowd_reaction_to_defence(base == 2 ? 2 : 1);
    else if (result == 2)
        add_crowd_reaction_to_offence(1);
    add_category_line(texts[base][result]);
}

// Has texts for first base only, so a throw to another base adds neither line nor crowd reaction.
// The result codes are those of the pitcher's throw.
void GAME::narrate_catcher_pickoff(int32_t base, int32_t result)
{
    if (base != 0 || runner_on[0] == nullptr || result < 0 || result > 2)
        return;
    if (result == 1)
        add_crowd_reaction_to_defence(1);
    else if (result == 2)
        add_crowd_reaction_to_offence(1);
    static const int32_t texts[3] = {PBP_TEXT_CATCHER_PICKOFF_BACK, PBP_TEXT_CATCHER_PICKOFF_OUT,
                                     PBP_TEXT_CATCHER_PICKOFF_ERROR};
    add_category_line(texts[result]);
}

// base counts from 1. From first only out matters; from second trailing is ignored as well. A
// valid but empty base adds no line, except for a collision at the plate.
void GAME::narrate_runner_throw(int32_t base, int32_t out, int32_t tag_up, int32_t result, int32_t trailing)
{
    using namespace runner_narrators_impl;
    if (base < 1 || base > 3)
        return;
    // Set ahead of the first line of the story, and after the range check, so a refused base
    // leaves it unchanged.
    text_context = 3;
    RUNNER_THROW_TELLER teller(*this, base);
    if (base == 1)
        teller.tell_from_first(out);
    else if (base == 2)
        teller.tell_from_second(out, tag_up, result);
    else
        teller.tell_from_third(out, tag_up, result, trailing);
}

// The new fielder is told as a line of its own: the viewer learns of the change before
// the next pitch.
void GAME::narrate_defensive_change(int32_t position)
{
    // The range starts at the catcher, so a new pitcher gets no line from here.
    if (position < POSITION_CATCHER || position > POSITION_RIGHT_FIELD)
        return;
    const PLAYER* player = get_fielding_player(position);
    if (player == nullptr)
        return;
    KWEL_STRING text(translate("Now "));
    // Outfielders play "in" a field, the catcher and infielders "at" a position. The test relies
    // on the three outfield positions being the last ones in the range checked above.
    text.append(translate(position >= POSITION_LEFT_FIELD ? "in " : "at "));
    text.append(get_position_string(static_cast<uint8_t>(position), false).c_str());
    text.append(": ");
    text.append(player->get_full_name(true).c_str());
    add_pbp_line(text.c_str());
}
