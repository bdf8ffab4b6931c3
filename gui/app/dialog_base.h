#pragma once
// DIALOG_BASE: the base of every skinned dialog of the program. A WM_DIALOG that takes
// its look from the skin, carries up to three buttons along its bottom edge and gives
// the subclass a client container for its own content.
//
// The kind of each button decides its look, its place and its key: a positive action
// always stands to the right of the cancel or negative action given after it; Escape
// presses the cancel button (else the acknowledge button), F1 the help button and
// Return the positive action. After a click on an action button (kinds 3 to 5) all
// action buttons are disabled, so an answer is never given twice; they come back once
// another DIALOG_BASE has had the input.
//
// Main thread only.
#include <cstdint>

#include "gui/widgets/wm_dialog.h"

class GUI_SKIN;
class WM_BUTTON;
class WM_MANAGER;
class TEXT_BOX_BASE;

typedef uint8_t DIALOG_BUTTON_KIND;
enum : DIALOG_BUTTON_KIND
{
    DIALOG_BUTTON_PLAIN = 0,
    DIALOG_BUTTON_ACKNOWLEDGE = 1,
    DIALOG_BUTTON_CANCEL = 2,
    DIALOG_BUTTON_POSITIVE = 3,
    DIALOG_BUTTON_NEGATIVE = 4,
    DIALOG_BUTTON_FURTHER = 5,
    DIALOG_BUTTON_HELP = 6,
};

// One button as a constructor is given it. word_a and word_b become the user data of
// the button's secondary-click callback (the extended forms).
struct DIALOG_BUTTON_SPEC
{
    const char* caption = nullptr;
    intptr_t user_data_1 = 0;
    intptr_t user_data_2 = 0;
    DIALOG_BUTTON_KIND kind = 0;
    WM_CALLBACK callback = nullptr;
    intptr_t word_a = 0;
    intptr_t word_b = 0;
};

class DIALOG_BASE : public WM_DIALOG
{
  public:
    // x or y -1 centres; a negative width gives 400, a negative height 200.
    DIALOG_BASE(GUI_SKIN* skin, int16_t x, int16_t y, int16_t width, int16_t height, const char* title);
    DIALOG_BASE(GUI_SKIN* skin, int16_t x, int16_t y, int16_t width, int16_t height, const char* title,
                const char* caption, intptr_t user_data_1, intptr_t user_data_2, DIALOG_BUTTON_KIND kind,
                WM_CALLBACK callback);
    // A null second callback means the first's.
    DIALOG_BASE(GUI_SKIN* skin, int16_t x, int16_t y, int16_t width, int16_t height, const char* title,
                const char* caption_1, intptr_t data_1a, intptr_t data_1b, DIALOG_BUTTON_KIND kind_1,
                const char* caption_2, intptr_t data_2a, intptr_t data_2b, DIALOG_BUTTON_KIND kind_2,
                WM_CALLBACK callback_1, WM_CALLBACK callback_2);
    DIALOG_BASE(GUI_SKIN* skin, int16_t x, int16_t y, int16_t width, int16_t height, const char* title,
                const char* caption_1, intptr_t data_1a, intptr_t data_1b, DIALOG_BUTTON_KIND kind_1,
                const char* caption_2, intptr_t data_2a, intptr_t data_2b, DIALOG_BUTTON_KIND kind_2,
                const char* caption_3, intptr_t data_3a, intptr_t data_3b, DIALOG_BUTTON_KIND kind_3,
                WM_CALLBACK callback_1, WM_CALLBACK callback_2, WM_CALLBACK callback_3);
    // Every form in one: count 0 to 3 buttons; with extended their words A and B are
    // given to the placed buttons.
    DIALOG_BASE(GUI_SKIN* skin, int16_t x, int16_t y, int16_t width, int16_t height, const char* title,
                const DIALOG_BUTTON_SPEC* buttons, int32_t count, bool extended);
    ~DIALOG_BASE() override;

    WM_RESULT_CODE monitor() override;
    // The monitor of a dialog whose controls own Return and Escape (a folder box's Enter,
    // an upload's Escape): those keys go to the controls and never press its buttons.
    WM_RESULT_CODE monitor_leaving_return_and_escape_to_controls();
    WM_RESULT_CODE process(bool top_level) override;
    void resize(int16_t new_width, int16_t new_height, bool resize_children) override;
    void add_object(WM_SCREEN_OBJECT* child, bool relative) override;
    void remove_object(WM_SCREEN_OBJECT* child, bool delete_it, bool relative) override;

    void set_button_enabled(DIALOG_BUTTON_KIND kind, bool enabled);
    int32_t has_button(DIALOG_BUTTON_KIND kind) const;
    void set_button_text(DIALOG_BUTTON_KIND kind, const char* text);
    // Presses the first enabled button of the kind as a click would; 0 without one.
    WM_RESULT_CODE press_button(DIALOG_BUTTON_KIND kind);
    // A text box over the inclusive corners; the caller adds it.
    static TEXT_BOX_BASE* new_text_box(DIALOG_BASE* dialog, GUI_SKIN* skin, int16_t x1, int16_t y1, int16_t x2,
                                       int16_t y2, const char* text, int32_t max_length, const char* allowed,
                                       int16_t flags, const char* style_prefix, WM_CALLBACK callback,
                                       intptr_t user_data_1, intptr_t user_data_2);
    // The callback of every dialog button.
    static WM_RESULT_CODE handle_button_callback(WM_SCREEN_OBJECT* button, intptr_t dialog, intptr_t unused);

    struct BUTTON_RECORD
    {
        const char* caption = nullptr;
        intptr_t user_data_1 = 0;
        intptr_t user_data_2 = 0;
        DIALOG_BUTTON_KIND kind = 0;
        WM_CALLBACK callback = nullptr;
        intptr_t word_a = 0;
        intptr_t word_b = 0;
        WM_BUTTON* button = nullptr;
        const char* style_name = nullptr;  // the skin style set its look came from
    };
    BUTTON_RECORD records[3];
    int32_t record_count = 0;
    WM_MANAGER* container = nullptr;
    bool answered = false;

    // No visible dialog was opened over this one.
    bool is_newest_dialog() const;
    WM_BUTTON* get_button(int32_t index) const { return index >= 0 && index < 3 ? records[index].button : nullptr; }
    WM_MANAGER* get_container() const { return container; }
    // The width the dialog's controls may use.
    int16_t get_client_width() const { return client_width(); }

  private:
    void build(GUI_SKIN* skin, const DIALOG_BUTTON_SPEC* buttons, int32_t count, bool extended);
    void order_buttons();
    void place_buttons();
    int16_t client_width() const;
    int16_t client_bottom() const;
    WM_RESULT_CODE fire(int32_t index);
};

// F1 in a dialog without a Help button: the help the dialog's class declares (the
// application installs it; null does nothing).
extern void (*dialog_help_hook)(DIALOG_BASE* dialog);
// Takes the main menu's pending help request ("HELP (F1)"): true when there was one,
// which is then cleared (the application installs it; null: never a request).
extern bool (*take_help_request_hook)();

// The DIALOG_BASE whose monitor ran last (null when it was destroyed).
extern DIALOG_BASE* current_dialog;
