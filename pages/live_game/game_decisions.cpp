// The manager's decision buttons: the choices that fit the situation before a pitch,
// numbered without gaps (the number is also the key that picks the button), the
// fielding side's alignment menus, and "Continue" for a game nobody manages when the
// user pauses after each play. Recomputed from the game and the phase at every call.
#include <string>
#include <vector>

#include "gui/core/wm_script.h"
#include "gui/widgets/wm_button.h"
#include "gui/widgets/wm_list_box.h"
#include "pages/live_game/game_page.h"
#include "pages/live_game/game_view_settings.h"
#include "platform/translation.h"
#include "sim/engine/game.h"

namespace game_decisions_impl
{
// The caption is kept in English and goes through translate only when a button is filled; the
// command is the number stored in that button's user_data_1.
struct CHOICE
{
    const char* caption;
    int32_t command;
};

// Read with infield_positioning - 1, so the order of the words has to match the codes 1 to 8; code
// 3 gives "Corners In".
constexpr const char* INFIELD_WORDS[] = {"Normal", "In", "Corners In", "Third In", "First In", "Guard Lines",
                                         "Shift Left", "Shift Right"};
constexpr const char* OUTFIELD_WORDS[] = {"Normal", "In", "Deep"};

void hide(WM_SCREEN_OBJECT* object)
{
    if (object != nullptr)
        object->hide(false, true);
}

void show(WM_SCREEN_OBJECT* object)
{
    // An object already on screen is left alone, so calling this repeatedly causes no extra
    // redraws.
    if (object != nullptr && !object->visible)
        object->refresh();
}
} // namespace game_decisions_impl

namespace gdi = game_decisions_impl;

void GAME_PAGE::create_decisions_panel()
{
    using namespace gdi;
    if (game == nullptr)
        return;
    // The fielding widgets start hidden at every call, and the branches below bring back those
    // that fit the phase.
    hide(defense_label);
    hide(infield_menu);
    hide(outfield_menu);
    // The quick-play buttons are optional; game_button stands for the whole group, and without it
    // set_quick_play does nothing.
    const bool quick_play = game_button != nullptr;
    WM_BUTTON* quick[] = {at_bat_button, half_inning_button, inning_button, game_button};
    auto hide_buttons = [&] {
        for (WM_BUTTON* b : decision_buttons)
            if (b != nullptr)
            {
                b->hide(false, true);
                // Clearing the command together with the button keeps a hidden button from holding
                // a choice of an earlier situation.
                b->user_data_1 = 0;
            }
    };
    auto set_quick_play = [&](bool shown) {
        if (!quick_play)
            return;
        for (WM_BUTTON* b : quick)
            shown ? show(b) : hide(b);
        for (WM_BUTTON* b : quick_play_inning_buttons)
            shown ? show(b) : hide(b);
    };
    if (game->game_over != 0)
    {
        hide_buttons();
        if (quick_play)
        {
            set_quick_play(false);
            hide(pitch_mode_button);
        }
        return;
    }
    const bool first = game->runner_on[0] != nullptr;
    const bool second = game->runner_on[1] != nullptr;
    const bool third = game->runner_on[2] != nullptr;
    const bool any = first || second || third;
    std::vector<CHOICE> offered;
    auto offer = [&](bool when, const char* caption, int32_t command) {
        if (when)
            offered.push_back({caption, command});
    };
    const int32_t fielding = game->fielding_side, batting = game->batting_side;
    if (phase == 3 && game->manual_pitching[fielding] != 0 && may_change_decisions(fielding))
    {
        show(defense_label);
        show(infield_menu);
        show(outfield_menu);
        show(pitch_mode_button);
        offer(true, "Pitch", 11);
        offer(true, "Pitch Around", 12);
        offer(any, "Hold Runner(s)", 13);
        // A throw behind a runner is offered when the next base is empty. With a runner on first
        // alone the list runs Pitch, Pitch Around, Hold Runner(s), Throw to 1st, and Pitch Out
        // becomes number 5.
        offer(first && !second, "Throw to 1st", 14);
        offer(second && !third, "Throw to 2nd", 15);
        offer(third, "Throw to 3rd", 16);
        offer(true, "Pitch Out", 19);
        offer(true, "Intentional Walk", 17);
        offer(true, "Hit Batter", 18);
        offer(fielding >= 0 && fielding < GAME_SIDES && game->mound_visit_made[fielding] == 0, "Visit Mound",
              GAME_VISIT_MOUND);
    }
    else if (phase == 4 && game->manual_batting[batting] != 0 && may_change_decisions(batting))
    {
        show(pitch_mode_button);
        std::string text = translate("Defense:");
        // Codes outside 1 to 8 add no infield words. Infield 3 with outfield 1 reads "Defense: IF
        // Corners In; OF Normal" before translation.
        if (game->infield_positioning >= 1 && game->infield_positioning <= 8)
            text += std::string(" IF ") + translate(INFIELD_WORDS[game->infield_positioning - 1]);
        if (game->outfield_positioning >= 1 && game->outfield_positioning <= 3)
            text += std::string("; OF ") + translate(OUTFIELD_WORDS[game->outfield_positioning - 1]);
        if (defense_label != nullptr)
        {
            defense_label->set_string_and_fit(text.c_str(), false);
            show(defense_label);
        }
        // Both bunt captions send command 53 and their conditions exclude each other; with the
        // bases loaded neither appears, leaving Squeeze Bunt.
        const bool loaded = first && second && third;
        offer(true, "Swing Away", 51);
        offer(game->strikes < 2, "Take Pitch", 52);
        offer(!any, "Bunt for Hit", 53);
        offer(any && !loaded, "Bunt", 53);
        offer(third, "Squeeze Bunt", 54);
        offer(third && !(first && second), "Safety Squeeze", 55);
        offer(first && !second, "Steal 2nd Base", 56);
        offer(second && !third, "Steal 3rd Base", 57);
        offer(third, "Steal Home", 58);
        offer(first && second && !third, "Double Steal", 59);
        offer(first, "Send Forced", 61);
        offer(any, "Hit & Run", 62);
        offer(any, "Run & Hit", 63);
    }
    // This also runs when neither side has a choice to make; phase 5 may hide the group again just
    // below.
    set_quick_play(true);
    if (phase == 5)
    {
        const bool manual = game->manual_batting[batting] != 0 || game->manual_pitching[fielding] != 0;
        hide_buttons();
        if (manual || game->auto_play != 0 || continue_requested)
        {
            // The pitch is on its way: nothing can be chosen.
            set_quick_play(false);
            hide(pitch_mode_button);
            return;
        }
        show(pitch_mode_button);
        offer(game_view_settings.pause_after_each_play, "Continue", GAME_CONTINUE);
    }
    else if (phase != 3 && phase != 4)
        return;
    else
        hide_buttons();
    // Ten is the longest list the conditions above can build: first and third occupied with fewer
    // than two strikes gives exactly ten batting choices.
    for (size_t k = 0; k < offered.size() && k < 10; ++k)
    {
        WM_BUTTON* button = decision_buttons[k];
        if (button == nullptr)
            continue;
        const std::string caption = std::to_string(k + 1) + " - " +
                                    translate(offered[k].caption);
        button->set_text(caption.c_str(), false);
        // The number in the caption is the place in the list, while the command is independent of
        // it: "Pitch Out" may be 4 or 5 but sends 19 either way.
        button->user_data_1 = offered[k].command;
        button->refresh();
    }
}
