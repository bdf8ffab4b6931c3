#pragma once
// EDIT_RECAP_DIALOG: "Edit / Write Game Recap", opened from a played game's box on the
// schedule page. The game's box score stands in the upper half; below it the headline,
// the recap and "Send as league news too". Save Recap puts the recap into the box-score
// page (through the recap block's temporary file and rename), keeps the headline with
// the scheduled game and, when asked, posts it as league news; Cancel writes nothing.
//
// Main thread only.
#include <cstdint>

#include "gui/app/dialog_base.h"
#include "platform/kwel_string.h"

class SCHEDULED_GAME;
class WM_CHECK_BOX;
class WM_TEXT_EDIT;

class EDIT_RECAP_DIALOG : public DIALOG_BASE
{
  public:
    enum : int32_t
    {
        SAVE_COMMAND = 1,
        CANCEL_COMMAND = 2,
        NEWS_COMMAND = 3,
        TEXT_COMMAND = 4,
        HEADLINE_COMMAND = 5,
    };
    static constexpr int32_t HEADLINE_LENGTH = 50;
    static constexpr int32_t RECAP_LENGTH = 10000;

    explicit EDIT_RECAP_DIALOG(int32_t game_id);
    ~EDIT_RECAP_DIALOG() override;

    bool setup();
    WM_RESULT_CODE monitor() override;
    // F1 (and the main menu's help) before the box score's browser sees it: the dialog's
    // help, not the help of the page it shows.
    WM_RESULT_CODE process(bool top_level) override;
    static WM_RESULT_CODE handle_callback(WM_SCREEN_OBJECT* object, intptr_t owner, intptr_t command);
    // What Save Recap does; false when the box-score page could not be rewritten (the
    // old page stays whole and the error was shown).
    bool save_recap();

    TEXT_BOX_BASE* text_box = nullptr;
    WM_TEXT_EDIT* headline_edit = nullptr;
    WM_CHECK_BOX* news_box = nullptr;
    KWEL_STRING recap_text;
    KWEL_STRING headline;
    bool send_as_news = true;
    int32_t game_id = 0;
};

// Whether the current manager may write the recap of the game: a played game that is
// not deleted; in an online league only the commissioner or a manager of one of its
// two clubs.
bool may_edit_game_recap(const SCHEDULED_GAME* game);
