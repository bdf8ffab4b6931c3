/*
 * Builds a one-line input dialog on top of DIALOG_BASE and keeps its positive button in step with
 * the input. Each constructor lets the base make the buttons first and then runs setup, which
 * sizes the dialog, lays out prompt, label and input in the container and sets the first button
 * state. From then on the input's callback drives everything: it refreshes the button and, on
 * Enter, may press it. The input finds its dialog through the pointer given as user data 1.
 */
#include "gui/app/enter_text_dialog.h"

#include <algorithm>

#include "gui/app/text_box_base.h"
#include "gui/core/wm_script.h"
#include "gui/core/wm_style_set.h"
#include "gui/skin/gui_skin.h"
#include "gui/widgets/wm_grid.h"
#include "gui/widgets/wm_manager.h"
#include "platform/image.h"
#include "platform/window.h"

namespace enter_text_dialog_impl
{
// Single line, selectable, editable, context menu, notify changes, Enter confirms.
constexpr int16_t input_flags = TEXT_BOX_SELECTABLE | TEXT_BOX_EDITABLE | TEXT_BOX_CONTEXT_MENU |
                                TEXT_BOX_NOTIFY_CHANGES | TEXT_BOX_ENTER_CONFIRMS;

// Geometry is computed in 32 bits and narrowed here, so an excessive size stops at the limit:
// 40000 becomes 32767 instead of turning negative.
int16_t to16(int32_t v)
{
    return static_cast<int16_t>(std::clamp<int32_t>(v, INT16_MIN, INT16_MAX));
}

// A dialog 400 wide on a screen of 1920 with origin 0 lands at x 760. It uses the current size, so
// it has to be called again after each resize.
void centre_on_screen(WM_SCREEN_OBJECT* dialog)
{
    dialog->move_to(to16(get_screen_origin_x(0) + (get_screen_width(0) - dialog->width) / 2), dialog->y);
    dialog->move_to(dialog->x, to16(get_screen_origin_y(0) + (get_screen_height(0) - dialog->height) / 2));
}

// A box without a grid or without rows counts as fitting, which ends the growth loop in setup at
// once for an empty prompt.
bool prompt_fits(TEXT_BOX_BASE* box)
{
    WM_GRID* grid = box->get_grid();
    return grid == nullptr || grid->row_count == 0 || grid->get_inner_height() >= grid->get_content_height();
}
} // namespace enter_text_dialog_impl

namespace etdi = enter_text_dialog_impl;

ENTER_TEXT_DIALOG::ENTER_TEXT_DIALOG(GUI_SKIN* skin, const char* title, const char* prompt, const char* label,
                                     const char* initial_text, int16_t max_length, uint8_t dialog_flags,
                                     const char* caption_1, intptr_t data_1a, intptr_t data_1b,
                                     DIALOG_BUTTON_KIND kind_1, const char* caption_2, intptr_t data_2a,
                                     intptr_t data_2b, DIALOG_BUTTON_KIND kind_2, const char* caption_3,
                                     intptr_t data_3a, intptr_t data_3b, DIALOG_BUTTON_KIND kind_3,
                                     WM_CALLBACK callback, int32_t width)
    : DIALOG_BASE(skin, -1, -1, -1, -1, title, caption_1, data_1a, data_1b, kind_1, caption_2, data_2a,
                  data_2b, kind_2, caption_3, data_3a, data_3b, kind_3, callback, callback, callback)
{
    // The base was built with -1 for position and size, so it stands centred at its default size
    // until setup gives it the real one.
    setup(skin, prompt, label, initial_text, max_length, dialog_flags, width);
}

ENTER_TEXT_DIALOG::ENTER_TEXT_DIALOG(GUI_SKIN* skin, const char* title, const char* prompt, const char* label,
                                     const char* initial_text, int16_t max_length, uint8_t dialog_flags,
                                     const char* caption_1, intptr_t data_1a, intptr_t data_1b,
                                     DIALOG_BUTTON_KIND kind_1, const char* caption_2, intptr_t data_2a,
                                     intptr_t data_2b, DIALOG_BUTTON_KIND kind_2, WM_CALLBACK callback,
                                     int32_t width)
    : DIALOG_BASE(skin, -1, -1, -1, -1, title, caption_1, data_1a, data_1b, kind_1, caption_2, data_2a,
                  data_2b, kind_2, callback, callback)
{
    setup(skin, prompt, label, initial_text, max_length, dialog_flags, width);
}

ENTER_TEXT_DIALOG::ENTER_TEXT_DIALOG(GUI_SKIN* skin, const char* title, const char* prompt, const char* label,
                                     const char* initial_text, int16_t max_length, uint8_t dialog_flags,
                                     const char* caption, intptr_t user_data_1, intptr_t user_data_2,
                                     DIALOG_BUTTON_KIND kind, WM_CALLBACK callback, int32_t width)
    : DIALOG_BASE(skin, -1, -1, -1, -1, title, caption, user_data_1, user_data_2, kind, callback)
{
    setup(skin, prompt, label, initial_text, max_length, dialog_flags, width);
}

ENTER_TEXT_DIALOG::ENTER_TEXT_DIALOG(GUI_SKIN* skin, const char* title, const char* prompt, const char* label,
                                     const char* initial_text, int16_t max_length, uint8_t dialog_flags,
                                     const DIALOG_BUTTON_SPEC* buttons, int32_t count, int32_t width)
    : DIALOG_BASE(skin, -1, -1, -1, -1, title, buttons, count, false)
{
    // The base got false for extended, so word_a and word_b of the specs are not given to the
    // buttons.
    setup(skin, prompt, label, initial_text, max_length, dialog_flags, width);
}

ENTER_TEXT_DIALOG::~ENTER_TEXT_DIALOG()
{
    // The input is still whole here (the base deletes the children later); a password
    // is overwritten now, whoever ends up freeing the box.
    if (input != nullptr && (flags & ENTER_TEXT_PASSWORD) != 0)
        input->wipe_text();
}

const char* ENTER_TEXT_DIALOG::get_text() const
{
    return input != nullptr ? input->get_text().c_str() : "";
}

// The order matters: the dialog gets its size first, because the prompt, label and input are all
// measured from the container, and the input's width and place depend on the finished label.
void ENTER_TEXT_DIALOG::setup(GUI_SKIN* skin_in, const char* prompt, const char* label,
                              const char* initial_text, int16_t max_length, uint8_t dialog_flags,
                              int32_t wanted_width)
{
    GUI_SKIN& s = skin_in != nullptr ? *skin_in : get_gui_skin();
    static int16_t width_slot = -1, height_slot = -1, control_w_slot = -1, control_h_slot = -1;
    static int32_t background_slot = -1, label_slot = -1;
    const int32_t dialog_width = s.get_constant("ENTER_TEXT_DIALOG_WIDTH", nullptr, &width_slot);
    const int32_t dialog_height = s.get_constant("ENTER_TEXT_DIALOG_HEIGHT", nullptr, &height_slot);
    const int32_t control_w = s.get_constant("DIALOG_DEFAULT_CONTROL_WIDTH", nullptr, &control_w_slot);
    const int32_t control_h = s.get_constant("DIALOG_DEFAULT_CONTROL_HEIGHT", nullptr, &control_h_slot);
    const WM_STYLE_SET& background = s.get_style_set("DIALOG_BACKGROUND", nullptr, &background_slot);
    const WM_STYLE_SET& label_style = s.get_style_set("DIALOG_LABEL", nullptr, &label_slot);

    // A skin without the dialog's measures keeps the base dialog's own size.
    const int32_t new_width = wanted_width > 0 ? wanted_width : dialog_width > 0 ? dialog_width : width;
    DIALOG_BASE::resize(etdi::to16(new_width), etdi::to16(dialog_height > 0 ? dialog_height : height), false);
    etdi::centre_on_screen(this);
    flags = dialog_flags;
    const int32_t length = max_length < 0 ? 0 : max_length;
    WM_MANAGER* box = get_container();
    const char* label_text = label != nullptr ? label : "";

    if (prompt != nullptr)
    {
        // The prompt leaves room for the input row and the background's spacing. With a container
        // 120 high, controls 20 high and a spacing of 4, it covers rows 0 to 95, rows 96 to 99
        // stay free and the input row starts at 100.
        prompt_box = new_text_box(this, &s, 0, 0, etdi::to16(box->width - 1),
                                  etdi::to16(box->height - control_h - 1 - background.y_spacing), nullptr, 0,
                                  nullptr, TEXT_BOX_MULTI_LINE, "DIALOG_MESSAGE", nullptr, 0, 0);
        prompt_box->set_text(prompt);
        // Grow in steps of 12 by 8 until the prompt fits, as a message box does, and
        // never past the screen (a dialog larger than the screen cannot be answered).
        const int32_t screen_w = get_screen_width(0), screen_h = get_screen_height(0);
        // Only the prompt box grows inside the loop; it is not a child yet, and the dialog follows
        // once with the sums. Either screen measure ends the growth: a 400 by 200 dialog on an 800
        // by 600 screen stops after 33 steps at 796 by 464, even if the prompt still does not fit.
        int32_t grown_w = 0, grown_h = 0;
        while (!etdi::prompt_fits(prompt_box) && width + grown_w + 12 <= screen_w &&
               height + grown_h + 8 <= screen_h)
        {
            grown_w += 12;
            grown_h += 8;
            prompt_box->resize(etdi::to16(prompt_box->width + 12), etdi::to16(prompt_box->height + 8), true);
        }
        // Both sums grow together, so testing one is enough.
        if (grown_w != 0)
            DIALOG_BASE::resize(etdi::to16(width + grown_w), etdi::to16(height + grown_h), false);
        etdi::centre_on_screen(this);
        add_object(prompt_box, true);
        // The container's height is read again after the growth, so the label goes to the bottom
        // row of the final size.
        label_object = new WM_SCRIPT(0, etdi::to16(box->height - control_h), -1, etdi::to16(box->height - 1),
                                     label_style, label_text);
    }
    else
    {
        label_object = new WM_SCRIPT(0, 0, -1, etdi::to16(control_h - 1), label_style, label_text);
        label_object->move_to(etdi::to16((box->width - label_object->width - control_w) / 2),
                              etdi::to16((box->height - control_h) / 2));
    }

    int16_t box_flags = etdi::input_flags;
    if ((flags & ENTER_TEXT_AUTO_REPLACE) != 0)
        box_flags |= TEXT_BOX_AUTO_REPLACE;
    if ((flags & ENTER_TEXT_PASSWORD) != 0)
        box_flags |= TEXT_BOX_PASSWORD;
    // The box is made without a real size because its width depends on the label; the next two
    // calls size and place it. Enter and each change reach handle_input_callback with this dialog
    // as user data 1.
    input = new_text_box(this, &s, 0, 0, 0, 0, initial_text, length,
                         (flags & ENTER_TEXT_DIGITS_ONLY) != 0 ? "0123456789" : nullptr, box_flags,
                         "DIALOG_INPUT", handle_input_callback, reinterpret_cast<intptr_t>(this), 0);
    // The input takes what the label leaves, less 12, but at least 20: a container 380 wide and a
    // label 80 wide give 288.
    input->resize(etdi::to16(std::max<int32_t>(20, box->width - 12 - label_object->width)),
                  etdi::to16(control_h > 0 ? control_h : 20), true);
    // This reads the label's position before add_object, while it still counts from the
    // container's corner.
    input->move_to(etdi::to16(label_object->x + label_object->width), label_object->y);
    add_object(label_object, true);
    add_object(input, true);
    input->set_focus();
    // The initial text may be null or empty, so the button state is set once here without waiting
    // for a first change.
    update_positive_button();
}

void ENTER_TEXT_DIALOG::update_positive_button()
{
    const bool on = (flags & ENTER_TEXT_ALLOW_EMPTY) != 0 || (input != nullptr && !input->get_text().empty());
    set_button_enabled(DIALOG_BUTTON_POSITIVE, on);
}

WM_RESULT_CODE ENTER_TEXT_DIALOG::handle_input_callback(WM_SCREEN_OBJECT* object, intptr_t dialog_word,
                                                        intptr_t)
{
    auto* dialog = reinterpret_cast<ENTER_TEXT_DIALOG*>(dialog_word);
    // The input member is still null while new_text_box runs, so a notification arriving that
    // early is ignored here; setup sets the button state itself at its end.
    if (dialog == nullptr || object == nullptr || object != dialog->input)
        return 0;
    dialog->update_positive_button();
    // The same condition as in update_positive_button, so Enter in an empty input presses nothing
    // unless empty input is allowed.
    const bool has_answer =
        (dialog->flags & ENTER_TEXT_ALLOW_EMPTY) != 0 || !dialog->input->get_text().empty();
    // Enter counts as the answer only where the positive button is the sole action: with positive
    // and cancel it presses the positive button, with positive and negative it does nothing. The
    // dialog is not used after press_button, whose callback may close it.
    if (dialog->input->enter_pressed != 0 && has_answer && dialog->has_button(DIALOG_BUTTON_POSITIVE) != 0 &&
        dialog->has_button(DIALOG_BUTTON_NEGATIVE) == 0 && dialog->has_button(DIALOG_BUTTON_FURTHER) == 0)
        return dialog->press_button(DIALOG_BUTTON_POSITIVE);
    return 0;
}
