/*
 * Puts a question or notice on the screen in two ways. The blocking way builds a dialog with a
 * Help button and one to three answer buttons and polls input in its own loop; the button
 * callback, the keys and the countdown each store an answer in result, and the loop ends once
 * result is no longer 5. The other way is a skinned dialog that is only built here: its
 * constructors hand over to setup, which enlarges the box until the text fits, and the answer is
 * left to the button callback.
 */
#include "gui/app/message_box.h"

#include <cstdio>

#include "gui/app/text_box_base.h"
#include "gui/core/wm_dirty_rectangles.h"
#include "gui/core/wm_text_win.h"
#include "gui/skin/gui_skin.h"
#include "gui/widgets/wm_button.h"
#include "gui/widgets/wm_grid.h"
#include "gui/widgets/wm_manager.h"
#include "platform/fatal_error.h"
#include "platform/keyboard_handler.h"
#include "platform/kwel_string.h"
#include "platform/platform_clock.h"
#include "platform/platform_poll.h"
#include "platform/window.h"
#include "util/number_texts.h"

void (*blocking_msg_box_step_hook)(BLOCKING_MSG_BOX* box) = nullptr;

namespace message_box_impl
{
struct ANSWER_BUTTON
{
    const char* caption;
    int style;  // index into the style table below
    int32_t answer;
};

// The answer buttons of each type, left to right after Help. Types outside 0 to 3
// show type 0's button.
constexpr ANSWER_BUTTON type_buttons[4][3] = {
    {{"OK", 0, 0}, {nullptr, 0, 5}, {nullptr, 0, 5}},
    {{"OK", 1, 0}, {"Cancel", 2, 1}, {nullptr, 0, 5}},
    {{"Yes", 1, 2}, {"No", 3, 3}, {nullptr, 0, 5}},
    {{"Yes", 1, 2}, {"No", 3, 3}, {"Cancel", 2, 1}},
};
// Help is counted too, so type 3 with Yes, No and Cancel has 4. The constructor uses the count to
// find where the row of answers starts.
constexpr int16_t type_button_counts[4] = {2, 3, 3, 4};

const WM_STYLE_SET& box_style(GUI_SKIN& skin, int index)
{
    static const char* const names[] = {"DIALOG_BUTTON_ACKNOWLEDGE", "DIALOG_BUTTON_POSITIVE_ACTION",
                                        "DIALOG_BUTTON_CANCEL", "DIALOG_BUTTON_NEGATIVE_ACTION",
                                        "DIALOG_BUTTON_HELP"};
    static int32_t slots[5] = {-1, -1, -1, -1, -1};
    return skin.get_style_set(names[index], nullptr, &slots[index]);
}

int known_type(int type) { return type >= 0 && type <= 3 ? type : 0; }

void centre_on_screen(WM_SCREEN_OBJECT* box)
{
    box->move_to(static_cast<int16_t>((get_screen_width(0) - box->width) / 2), box->y);
    box->move_to(box->x, static_cast<int16_t>((get_screen_height(0) - box->height) / 2));
}

// Whether anything can show a box: a window or the in-memory screen of the tests.
bool has_screen() { return is_window_open() || is_headless_screen_open(); }
} // namespace message_box_impl

namespace mbi = message_box_impl;

int msgbox(const char* title, const char* text, int type, const char* detail, int32_t seconds)
{
    if (title == nullptr || *title == '\0' || text == nullptr || *text == '\0')
    {
        show_message_box("Error", "msgbox() called with invalid parameters!", nullptr);
        return 5;
    }
    if (!get_gui_skin().is_loaded() || !mbi::has_screen())
    {
        show_message_box("Error", text, nullptr);
        return 5;
    }
    KWEL_STRING box_title(title);
    if (seconds >= 1)
    {
        // The number in the title is the full time and is written once; it does not count down
        // while the box is open.
        box_title.append(" (closes in ");
        box_title.append(long_to_temp_string(seconds));
        box_title.append(" sec.)");
    }
    for (;;)
    {
        auto* box = new BLOCKING_MSG_BOX(&get_gui_skin(), type, box_title.c_str(), text, detail, seconds);
        const int32_t result = box->run();
        delete box;
        if (result != 5)
            return result;
    }
}

// Builds the box in an order that matters: the buttons come first, because the height of the first
// answer fixes row_y, and row_y in turn fixes how tall the message window can be.
BLOCKING_MSG_BOX::BLOCKING_MSG_BOX(GUI_SKIN* skin, int box_type, const char* title, const char* text,
                                   const char* detail, int32_t seconds)
    : WM_DIALOG(0, 0, 500, 220, title, nullptr, nullptr, nullptr, nullptr)
{
    GUI_SKIN& s = skin != nullptr ? *skin : get_gui_skin();
    type = box_type;
    message = text;
    countdown_seconds = seconds;
    // The time runs from construction, not from the first pass of run. With seconds at 0 or below,
    // monitor skips the countdown.
    if (seconds > 0)
        countdown_start = get_milliseconds();
    mbi::centre_on_screen(this);
    const int t = mbi::known_type(box_type);
    button_count = mbi::type_button_counts[t];
    help_button = new WM_BUTTON(0, 0, button_right, -1, mbi::box_style(s, 4), "Help", nullptr, handle_callback,
                                reinterpret_cast<intptr_t>(this), 0, 2);
    // A skipped place keeps a null button and answer 5; monitor relies on the null in place 1 to
    // know that OK is the only answer.
    for (int i = 0; i < 3; ++i)
    {
        const mbi::ANSWER_BUTTON& spec = mbi::type_buttons[t][i];
        if (spec.caption == nullptr)
            continue;
        answer_buttons[i] = new WM_BUTTON(0, 0, button_right, -1, mbi::box_style(s, spec.style), spec.caption,
                                          nullptr, handle_callback, reinterpret_cast<intptr_t>(this), 0, 2);
        answers[i] = spec.answer;
    }
    const WM_STYLE_SET& bg = background_style;
    const int16_t cw =
        static_cast<int16_t>(width - bg.border_left_gap - bg.border_right_gap - bg.cell_left_gap - bg.cell_right_gap);
    // Place 0 has a button in every type, so its height can be read without a null check.
    row_y = static_cast<int16_t>(height - get_title_height() - bg.border_bottom_gap - bg.cell_bottom_gap - 12 -
                                 answer_buttons[0]->height);
    help_button->move_to(0, row_y);
    // Answers stand 96 apart and end at the same place for each type: with button_count 4 they
    // start at cw - 282, cw - 186 and cw - 90, with 2 the single one starts at cw - 90. After the
    // loop row_x is the position behind the last answer.
    row_x = static_cast<int16_t>(cw + 102 - 96 * button_count);
    for (WM_BUTTON* b : answer_buttons)
        if (b != nullptr)
        {
            b->move_to(row_x, row_y);
            row_x = static_cast<int16_t>(row_x + 96);
        }
    add_object(help_button, true);
    for (WM_BUTTON* b : answer_buttons)
        if (b != nullptr)
            add_object(b, true);
    message_window = new WM_TEXT_WIN(0, 12, cw, static_cast<int16_t>(row_y - 12), 2, 8, 15, bg.bg_colour,
                                     item_style.fg_colour, item_style.fg_colour, false, true, nullptr, 0, 0);
    message_window->show_from_top = false;
    message_window->text_flags = 20;
    add_object(message_window, true);
    message_window->add_text(text, nullptr, bg.fg_colour, true, false);
    if (detail != nullptr && *detail != '\0')
        message_window->add_text(detail, nullptr, bg.fg_colour, true, false);
}

BLOCKING_MSG_BOX::~BLOCKING_MSG_BOX()
{
    // The help window is not added to the box as a child, so it has to be deleted here if the box
    // goes while help is still open.
    delete help_window;
}

void BLOCKING_MSG_BOX::draw_now()
{
    visible = true;
    dirty = true;
    draw_screen_object_now(this);
    present_screen(0);
}

bool BLOCKING_MSG_BOX::any_part_dirty() const
{
    if (help_button != nullptr && help_button->dirty)
        return true;
    for (WM_BUTTON* b : answer_buttons)
        if (b != nullptr && b->dirty)
            return true;
    return message_window != nullptr && message_window->dirty;
}

int32_t BLOCKING_MSG_BOX::run()
{
    draw_now();
    // Set after the first drawing, so an answer left from an earlier run does not end this one at
    // once.
    result = 5;
    while (result == 5)
    {
        platform_poll();
        begin_input_frame();
        if (blocking_msg_box_step_hook != nullptr)
            blocking_msg_box_step_hook(this);
        // While help is open the box itself gets no input and its countdown is not tested, but the
        // clock goes on. With 10 seconds set, help opened at 4 and closed at 15, the next pass
        // answers 0.
        if (help_window != nullptr)
        {
            run_help_window();
            continue;
        }
        process(false);
        monitor();
        if (any_part_dirty())
            draw_now();
    }
    begin_fade(0);
    begin_slide(false);
    return result;
}

// Checks the countdown before the keys, and hands over to the dialog's own monitor only when
// neither applies. A start of 4294967000 and a present reading of 704 give a difference of 1000,
// so a one-second countdown ends on time across the wrap.
WM_RESULT_CODE BLOCKING_MSG_BOX::monitor()
{
    // Unsigned: the millisecond clock wraps after 49 days, and the difference stays right.
    if (countdown_seconds > 0 &&
        get_milliseconds() - countdown_start >= static_cast<uint32_t>(countdown_seconds) * 1000u)
    {
        // Time running out answers 0 for every type, so a Yes/No box with a countdown can return a
        // value that neither button gives.
        result = 0;
        return WM_RESULT_CLOSE_TOP_LEVEL;
    }
    // The keys of every dialog: Return gives the first answer (OK or Yes), Escape the
    // Cancel button's, or OK when OK is the only answer.
    const int32_t key = peek_last_key();
    if (key == PC_KEY_RETURN || key == PC_KEY_ESCAPE)
    {
        get_last_key();
        for (int i = 0; i < 3; ++i)
        {
            // In a Yes/No/Cancel box Escape passes places 0 and 1 and stops at 2 with answer 1. In
            // an OK/Cancel box place 0 does not count as the only OK, since place 1 has a button,
            // so Escape gives 1 there as well.
            const bool is_cancel = answers[i] == 1;
            const bool only_ok = answers[i] == 0 && answer_buttons[1] == nullptr;
            if ((key == PC_KEY_RETURN && i == 0) || (key == PC_KEY_ESCAPE && (is_cancel || only_ok)))
            {
                result = answers[i];
                return WM_RESULT_CLOSE_TOP_LEVEL;
            }
        }
        // Reached by Escape in a Yes/No box: no place matches, the key is used up and the box
        // stays open.
        return 0;
    }
    return WM_DIALOG::monitor();
}

WM_RESULT_CODE BLOCKING_MSG_BOX::handle_callback(WM_SCREEN_OBJECT* object, intptr_t box, intptr_t)
{
    auto* self = reinterpret_cast<BLOCKING_MSG_BOX*>(box);
    if (self == nullptr || object == nullptr)
        return 0;
    if (object == self->help_button)
    {
        self->show_help();
        return 0;
    }
    for (int i = 0; i < 3; ++i)
        if (object == self->answer_buttons[i])
            self->result = self->answers[i];
    return 0;
}

WM_DIALOG* (*message_box_help_hook)(BLOCKING_MSG_BOX* box) = nullptr;

// Help leaves the box open and its answer unset.
void BLOCKING_MSG_BOX::show_help()
{
    if (help_window != nullptr || message_box_help_hook == nullptr)
        return;
    help_window = message_box_help_hook(this);
    if (help_window != nullptr)
    {
        help_window->visible = true;
        help_window->dirty = true;
        draw_screen_object_now(help_window);
        present_screen(0);
    }
}

// The box is modal inside its caller, so nothing else runs the help window: one pass of
// the box's loop goes to it while it is open, and the box is drawn again once it closes.
void BLOCKING_MSG_BOX::run_help_window()
{
    // monitor is skipped once process has asked to close. A help window that has merely been
    // hidden counts as closed too.
    WM_RESULT_CODE r = help_window->process(true);
    if (r != WM_RESULT_CLOSE_TOP_LEVEL)
        r = help_window->monitor();
    if (r == WM_RESULT_CLOSE_TOP_LEVEL || !help_window->visible)
    {
        delete help_window;
        help_window = nullptr;
        draw_now();
        return;
    }
    if (help_window->dirty)
    {
        draw_screen_object_now(help_window);
        present_screen(0);
    }
}

// ---- MESSAGE_BOX ----------------------------------------------------------------------

MESSAGE_BOX::MESSAGE_BOX(GUI_SKIN* skin, const char* title, const char* text)
    : DIALOG_BASE(skin, -1, -1, -1, -1, title)
{
    setup(skin, text);
}

MESSAGE_BOX::MESSAGE_BOX(GUI_SKIN* skin, const char* title, const char* text, const char* caption,
                         intptr_t user_data_1, intptr_t user_data_2, DIALOG_BUTTON_KIND kind, WM_CALLBACK callback)
    : DIALOG_BASE(skin, -1, -1, -1, -1, title, caption, user_data_1, user_data_2, kind, callback)
{
    setup(skin, text);
}

MESSAGE_BOX::MESSAGE_BOX(GUI_SKIN* skin, const char* title, const char* text, const char* caption_1,
                         intptr_t data_1a, intptr_t data_1b, DIALOG_BUTTON_KIND kind_1, const char* caption_2,
                         intptr_t data_2a, intptr_t data_2b, DIALOG_BUTTON_KIND kind_2, WM_CALLBACK callback)
    : DIALOG_BASE(skin, -1, -1, -1, -1, title, caption_1, data_1a, data_1b, kind_1, caption_2, data_2a, data_2b,
                  kind_2, callback, nullptr)
{
    setup(skin, text);
}

MESSAGE_BOX::MESSAGE_BOX(GUI_SKIN* skin, const char* title, const char* text, const char* caption_1,
                         intptr_t data_1a, intptr_t data_1b, DIALOG_BUTTON_KIND kind_1, const char* caption_2,
                         intptr_t data_2a, intptr_t data_2b, DIALOG_BUTTON_KIND kind_2, const char* caption_3,
                         intptr_t data_3a, intptr_t data_3b, DIALOG_BUTTON_KIND kind_3, WM_CALLBACK callback)
    : DIALOG_BASE(skin, -1, -1, -1, -1, title, caption_1, data_1a, data_1b, kind_1, caption_2, data_2a, data_2b,
                  kind_2, caption_3, data_3a, data_3b, kind_3, callback, nullptr, nullptr)
{
    setup(skin, text);
}

MESSAGE_BOX::MESSAGE_BOX(GUI_SKIN* skin, const char* title, const char* text, const DIALOG_BUTTON_SPEC* buttons,
                         int32_t count)
    : DIALOG_BASE(skin, -1, -1, -1, -1, title, buttons, count, true)
{
    setup(skin, text);
}

// Sizes the dialog to its text. The message is resized on trial by itself, the dialog grows once
// by the amount found, and only then is the message added to it.
void MESSAGE_BOX::setup(GUI_SKIN* skin, const char* text)
{
    GUI_SKIN& s = skin != nullptr ? *skin : get_gui_skin();
    static int16_t width_slot = -1, height_slot = -1;
    const int32_t w = s.get_constant("MESSAGE_BOX_WIDTH", nullptr, &width_slot);
    const int32_t h = s.get_constant("MESSAGE_BOX_HEIGHT", nullptr, &height_slot);
    if (w > 0 && h > 0)
        DIALOG_BASE::resize(static_cast<int16_t>(w), static_cast<int16_t>(h), false);
    mbi::centre_on_screen(this);
    WM_MANAGER* box = get_container();
    auto* message =
        new TEXT_BOX_BASE(&s, 0, 0, static_cast<int16_t>(box->width - 1), static_cast<int16_t>(box->height - 1),
                          nullptr, 0, nullptr, 0x001, "DIALOG_MESSAGE", nullptr, 0, 0);
    message->set_text(text);
    // Grow in steps of 12 by 8 until the text fits; a box never outgrows the screen
    // (16-bit coordinates, and a box larger than the screen cannot be answered). A
    // larger box never fits less text, so the smallest number of steps that fits is
    // searched by halving instead of laying a long text out once per step.
    const int32_t screen_w = get_screen_width(0), screen_h = get_screen_height(0);
    // Taken before the first trial, because each trial changes the message's size and counts its
    // steps from these values, not from the last trial.
    const int16_t base_w = message->width, base_h = message->height;
    auto fits_after = [&](int32_t steps) {
        message->resize(static_cast<int16_t>(base_w + 12 * steps), static_cast<int16_t>(base_h + 8 * steps), true);
        WM_GRID* grid = message->get_grid();
        // Without a grid nothing can be measured; no size counts as fitting and the search ends at
        // the largest one.
        if (grid == nullptr)
            return false;
        return grid->row_count == 0 || grid->get_inner_height() >= grid->get_content_height();
    };
    // A 400 by 200 box on a 1024 by 768 screen can take 52 steps: the width allows 624 / 12 = 52,
    // the height 71.
    int32_t most = 0;
    while (width + 12 * (most + 1) <= screen_w && height + 8 * (most + 1) <= screen_h)
        ++most;
    int32_t steps = 0;
    if (!fits_after(0))
    {
        int32_t low = 0, high = most;  // low does not fit; high is the answer when nothing smaller fits
        // With most = 52 and 5 steps needed, the trials are 26, 13, 6, 3, 4 and 5. When most is 0
        // the loop does not run and the box keeps its size.
        while (high - low > 1)
        {
            const int32_t middle = (low + high) / 2;
            if (fits_after(middle))
                high = middle;
            else
                low = middle;
        }
        steps = high;
        // The last trial may have been a size that did not fit, so the message is set to the
        // chosen one again.
        fits_after(steps);
    }
    const int16_t dx = static_cast<int16_t>(12 * steps), dy = static_cast<int16_t>(8 * steps);
    if (dx != 0 || dy != 0)
        DIALOG_BASE::resize(static_cast<int16_t>(width + dx), static_cast<int16_t>(height + dy), false);
    mbi::centre_on_screen(this);
    add_object(message, true);
}
