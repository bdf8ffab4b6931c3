/*
 * Shows the progress of long work that keeps the program busy, drawing and presenting from inside
 * the calls that report it. The setup method builds the message, bar, hint and Cancel controls and
 * has to run before updates have anything to change. Bar updates go through change_bar, which
 * shares a time stamp and a waiting flag with set_message so that frequent calls do not present
 * the screen each time. A click on Cancel just sets a flag, which the working code collects with
 * take_cancel. The second dialog class here builds on a different base and shares the transition
 * that skips fades and slides.
 */
#include "gui/app/vorn_progress_bar_dialog.h"

#include <algorithm>

#include "gui/app/text_box_base.h"
#include "gui/core/shaded_box.h"
#include "gui/core/wm_dirty_rectangles.h"
#include "gui/core/wm_script.h"
#include "gui/skin/gui_skin.h"
#include "gui/widgets/wm_button.h"
#include "gui/widgets/wm_progress_bar.h"
#include "platform/app_hooks.h"
#include "platform/image.h"
#include "platform/platform_clock.h"
#include "platform/window.h"

namespace vorn_progress_impl
{
// A gap of -1 in a style means none was given; the border width of the style's resolved shading
// takes its place. Other values pass through unchanged, 0 included.
int16_t gap_or_border(int16_t gap, const WM_STYLE_SET& style)
{
    return gap == -1 ? get_shading_border_width(resolve_shading_type(style.shading_type, 1)) : gap;
}

// Without a target image a height of -1 is returned as it is, since there is no glyph height to
// replace it.
int16_t font_height_or_screen(int16_t height)
{
    IMAGE* screen = get_target_image();
    return height == -1 && screen != nullptr ? screen->get_default_glyph_height() : height;
}

// Shows at once, without a fade or a slide: the work that drives a progress box does
// not return to the loop that would run them, so a box that slid in would stay where
// its slide began, off the screen.
const WM_TRANSITION* instant_transition()
{
    // Static because its address is returned and handed to the dialog bases, so it must outlive
    // this call.
    static WM_TRANSITION t{0, 0, 0, 255};
    return &t;
}

// About 30 presents a second: a tight loop of steps spends its time working, not
// copying the screen to the window.
constexpr uint32_t present_interval_ms = 33;
} // namespace vorn_progress_impl

namespace vpi = vorn_progress_impl;

// Keeps the hint and the Cancel choice for setup, which creates the controls. Until then there is
// no bar or label to update.
VORN_PROGRESS_BAR_DIALOG::VORN_PROGRESS_BAR_DIALOG(int16_t w, int16_t h, const char* title,
                                                   const WM_STYLE_SET* background, const WM_STYLE_SET* title_style,
                                                   const char* hint, bool cancel)
    : WM_DIALOG(-1, -1, w, h, title, background, title_style, nullptr, vpi::instant_transition())
{
    hint_text = hint != nullptr ? hint : "";
    has_cancel = cancel;
}

VORN_PROGRESS_BAR_DIALOG::~VORN_PROGRESS_BAR_DIALOG()
{
    if (draw_now)
    {
        visible = true;
        present_screen(0);
    }
}

// Lays the controls out from the top (message, then bar) and from the bottom (Cancel, then hint).
// A null message leaves out the label and steps of 0 or less leave out the bar; the other methods
// test for both. The colour applies just to a bar made without bar_style.
void VORN_PROGRESS_BAR_DIALOG::setup(const char* message, int32_t steps, const COLOUR* colour, bool now,
                                     const WM_STYLE_SET* bar_style)
{
    static int32_t button_slot = -1;
    const WM_STYLE_SET& button_style = get_gui_skin().get_style_set("DIALOG_BUTTON", nullptr, &button_slot);
    draw_now = now;
    const WM_STYLE_SET& bg = background_style;
    const int16_t cw =
        static_cast<int16_t>(width - bg.border_left_gap - bg.border_right_gap - bg.cell_left_gap - bg.cell_right_gap);
    // Positions are relative to the area below the title, so the title height comes off along with
    // the bottom gaps.
    const int16_t bottom =
        static_cast<int16_t>(height - get_title_height() - bg.border_bottom_gap - bg.cell_bottom_gap);
    IMAGE* screen = get_target_image();
    const int16_t half = static_cast<int16_t>((screen != nullptr ? screen->get_default_glyph_width() : 8) / 2);
    // Becomes the top of the bar. It stays 8 without a message; with one, gaps of 2 and 2 and a
    // font height of 12 give 2 + 2 + 12 + 16 = 32.
    int16_t label_y = 8;
    if (message != nullptr)
    {
        label_y = static_cast<int16_t>(vpi::gap_or_border(item_style.border_top_gap, item_style) +
                                       vpi::gap_or_border(item_style.border_bottom_gap, item_style) +
                                       vpi::font_height_or_screen(item_style.font_y_sz) + 16);
        message_label = new WM_SCRIPT(true);
        message_label->initialise(half, 0, static_cast<int16_t>(cw - half), label_y, message, item_style.font_id,
                                  item_style.font_x_sz, item_style.font_y_sz, bg.fg_colour, bg.bg_colour, -1, -1, -1,
                                  -1, -1, -1);
        message_label->label_flags = get_label_flags_of_style(item_style);
        add_object(message_label, true);
    }
    if (steps > 0)
    {
        const int16_t border = get_border_width(shading_type);
        const auto bar_width = static_cast<int16_t>(cw - 2 * border);
        if (bar_style != nullptr)
        {
            // Here y_spacing is added above and below the text, and a negative spacing counts as
            // 0. Gaps of 2 and 2, a font height of 12 and a spacing of 3 give 22.
            const int32_t bar_height = vpi::gap_or_border(bar_style->border_top_gap, *bar_style) +
                                       vpi::gap_or_border(bar_style->border_bottom_gap, *bar_style) +
                                       vpi::font_height_or_screen(bar_style->font_y_sz) +
                                       2 * std::max<int16_t>(bar_style->y_spacing, 0);
            bar = new WM_PROGRESS_BAR(border, label_y, bar_width, static_cast<int16_t>(bar_height), nullptr, steps,
                                      *bar_style);
        }
        else
        {
            bar = new WM_PROGRESS_BAR(true);
            bar->initialise(border, label_y, bar_width,
                            static_cast<int16_t>(vpi::gap_or_border(item_style.border_top_gap, item_style) +
                                                 vpi::gap_or_border(item_style.border_bottom_gap, item_style) +
                                                 vpi::font_height_or_screen(item_style.font_y_sz)),
                            nullptr, steps, bg.bg_colour, item_style.highlight_text_colour,
                            colour != nullptr ? *colour : COLOUR_WHITE, 1, 255, -1, -1, -1, -1, -1, -1);
        }
        add_object(bar, true);
    }
    // Raises the hint box to leave room for the button. With bottom at 200 the box covers rows 80
    // to 199, or 40 to 159 with Cancel, whose button then starts at 170.
    const int16_t lift = has_cancel ? 40 : 0;
    hint_box = new TEXT_BOX_BASE(&get_gui_skin(), half, static_cast<int16_t>(bottom - 120 - lift),
                                 static_cast<int16_t>(cw - half), static_cast<int16_t>(bottom - 1 - lift), nullptr, 0,
                                 nullptr, 0x001, "HINT_MESSAGE", nullptr, 0, 0);
    hint_box->set_text(hint_text.c_str());
    add_object(hint_box, true);
    // Clears a cancel left from before, so the work starts without one pending.
    cancelled = false;
    if (has_cancel)
    {
        cancel_button = new WM_BUTTON(0, 0, -1, -1, button_style, "Cancel", nullptr, handle_callback,
                                      reinterpret_cast<intptr_t>(this), 1, 2);
        // The button is built with a size of -1, -1 and centred afterwards by its actual width: cw
        // 300 and a width of 80 put it at 110.
        cancel_button->move_to(static_cast<int16_t>((cw - cancel_button->width) / 2),
                               static_cast<int16_t>(bottom - 30));
        add_object(cancel_button, true);
    }
    kind_flags |= WM_KIND_PROGRESS_BAR_DIALOG;
    // Must come last, so that the first picture holds all the controls added above.
    if (draw_now)
        draw_whole_now();
}

// Draws and presents the dialog regardless of the interval, then restarts the interval. The label
// is part of this draw, so a waiting message is no longer pending.
void VORN_PROGRESS_BAR_DIALOG::draw_whole_now()
{
    visible = drawn = true;
    dirty = true;
    draw_screen_object_now(this);
    present_screen(0);
    last_present = get_milliseconds();
    presented_once = true;
    message_waiting = false;
}

// Common path of the bar updates. The change runs only when a bar exists, which is why the
// callers' lambdas use bar without a test. With now set, the dialog is made visible even if it has
// no bar.
template <typename CHANGE> void VORN_PROGRESS_BAR_DIALOG::change_bar(bool now, CHANGE&& change)
{
    if (now && !visible)
    {
        visible = true;
        dirty = true;
    }
    if (bar == nullptr)
        return;
    change();
    if (now)
    {
        const uint32_t ms = get_milliseconds();
        // A full bar is presented whatever the time, because no later step may come to show the
        // end state.
        const bool full = bar->position >= bar->maximum;
        // Once the interval has passed, a waiting message needs the whole dialog drawn, as drawing
        // the bar alone would leave the old text on screen. After a present at 1000 ms, a step at
        // 1020 just asks for a redraw, while one at 1033 presents.
        if (message_waiting && ms - last_present >= vpi::present_interval_ms)
            draw_whole_now();
        else if (!presented_once || full || ms - last_present >= vpi::present_interval_ms)
        {
            draw_screen_object_now(bar);
            present_screen(0);
            last_present = ms;
            presented_once = true;
        }
        else if (bar->visible)
            bar->redraw();
        bar->keep_alive();
    }
    else if (bar->visible)
        bar->redraw();
}

void VORN_PROGRESS_BAR_DIALOG::set_total(int32_t value, bool now)
{
    // A negative total changes no value but still shows or refreshes the bar.
    if (value < 0)
    {
        change_bar(now, [] {});
        return;
    }
    change_bar(now, [&] {
        // Lowering the total pulls the position down with it: position 80 with a new total of 50
        // becomes 50, so the bar never runs past its end.
        bar->maximum = value;
        bar->position = std::min(bar->position, value);
    });
}

void VORN_PROGRESS_BAR_DIALOG::set_position(int32_t value, bool now)
{
    change_bar(now, [&] {
        // A value out of range is ignored, not clamped: with a maximum of 100, 101 leaves the
        // position where it was. The bar is refreshed either way.
        if (value >= 0 && value <= bar->maximum)
            bar->position = value;
    });
}

void VORN_PROGRESS_BAR_DIALOG::step(bool now)
{
    // Adds in 64 bits so that a position of INT32_MAX cannot overflow before the limit is applied.
    // At the maximum a step changes nothing.
    change_bar(now, [&] { bar->position = static_cast<int32_t>(std::min<int64_t>(int64_t{bar->position} + 1, bar->maximum)); });
}

void VORN_PROGRESS_BAR_DIALOG::step_back(bool now)
{
    change_bar(now, [&] { bar->position = std::max<int32_t>(bar->position - 1, 0); });
}

// Goes round change_bar: the bar itself receives now, and neither the present interval nor a
// waiting message is looked at here.
void VORN_PROGRESS_BAR_DIALOG::set_bar_text(const char* text, bool now)
{
    if (now && !visible)
    {
        visible = true;
        dirty = true;
    }
    if (bar != nullptr)
        bar->set_text(text, now);
}

void VORN_PROGRESS_BAR_DIALOG::set_bar_colours(const COLOUR& first, const COLOUR& second, const COLOUR& third,
                                               bool now)
{
    change_bar(now, [&] {
        bar->back_colour = first;
        bar->title_colour = second;
        bar->fill_colour = third;
    });
}

// Besides changing the text, this gives a visible dialog a turn at its input and returns the
// result of monitor. With no label or a null text it returns 0 before reaching that.
WM_RESULT_CODE VORN_PROGRESS_BAR_DIALOG::set_message(const char* text, bool now)
{
    if (message_label == nullptr || text == nullptr)
        return 0;
    // Asked for before the new string is fitted, while the label still has its old extent.
    if (message_label->visible)
        message_label->redraw();
    message_label->set_string_and_fit(text, false);
    if (now)
    {
        // Work that names every page it writes changes the message hundreds of times a
        // second; each whole draw sends the screen to the window, so a message that comes
        // sooner than the next present is due waits for it, and a bar step or a later
        // message draws it.
        const uint32_t ms = get_milliseconds();
        // Uses the same last_present as the bar, so messages and steps together keep to one
        // interval. The first present does not wait.
        if (!presented_once || ms - last_present >= vpi::present_interval_ms)
            draw_whole_now();
        else
        {
            visible = true;
            message_waiting = true;
            redraw();
        }
    }
    else if (visible)
        redraw();
    // The moment a click on Cancel is seen while the program is busy.
    return visible ? WM_DIALOG::monitor() : 0;
}

// Only setup passes hint_text to the hint box, so a new hint has to be set before it. Null keeps
// the current hint.
void VORN_PROGRESS_BAR_DIALOG::set_hint_text(const char* text)
{
    if (text != nullptr)
        hint_text = text;
}

void VORN_PROGRESS_BAR_DIALOG::set_title(const char* text) { set_title_now(text, draw_now); }

// Title changes are not held to the interval: with now set, each call draws the whole dialog, even
// when text is null and the title stays.
void VORN_PROGRESS_BAR_DIALOG::set_title_now(const char* text, bool now)
{
    if (text != nullptr)
    {
        if (title != nullptr && title->visible)
            title->redraw();
        WM_DIALOG::set_title(text);
    }
    if (now)
        draw_whole_now();
    else if (visible)
        redraw();
}

// Receives the dialog as an integer, the form in which setup gave it to the button. It neither
// closes the dialog nor stops the work; it leaves a flag for the working code to find.
WM_RESULT_CODE VORN_PROGRESS_BAR_DIALOG::handle_callback(WM_SCREEN_OBJECT* button, intptr_t dialog, intptr_t command)
{
    if (button == nullptr || dialog == 0)
    {
        error_msgbox("VORN_PROGRESS_BAR_DIALOG::handle_callback - missing button or dialog");
        return 0;
    }
    auto* self = reinterpret_cast<VORN_PROGRESS_BAR_DIALOG*>(dialog);
    if (command == 1 && !self->cancelled)
        self->cancelled = true;
    return 0;
}

// Reports a cancel once: reading it clears the flag, so a second call returns false until Cancel
// is clicked again. A caller that needs the answer later must keep it.
bool VORN_PROGRESS_BAR_DIALOG::take_cancel()
{
    if (!cancelled)
        return false;
    cancelled = false;
    return true;
}

// Without a bar both the total and the position read 0, so a caller dividing by the total must
// test it first.
int32_t VORN_PROGRESS_BAR_DIALOG::get_total() const { return bar != nullptr ? bar->maximum : 0; }

int32_t VORN_PROGRESS_BAR_DIALOG::get_position() const { return bar != nullptr ? bar->position : 0; }

// ---- PROGRESS_BAR_DIALOG ------------------------------------------------------------------

PROGRESS_BAR_DIALOG::PROGRESS_BAR_DIALOG(GUI_SKIN* skin, const char* title, const char* message, int32_t steps)
    : WM_PROGRESS_BAR_DIALOG(-1, -1,
                             static_cast<int16_t>((skin ? *skin : get_gui_skin()).get_constant("PROGRESS_BAR_DIALOG_WIDTH")),
                             static_cast<int16_t>((skin ? *skin : get_gui_skin()).get_constant("PROGRESS_BAR_DIALOG_HEIGHT")),
                             title, &(skin ? *skin : get_gui_skin()).get_style_set("DIALOG_BACKGROUND"),
                             &(skin ? *skin : get_gui_skin()).get_style_set("DIALOG_TITLE"), nullptr,
                             vpi::instant_transition())
{
    // A null skin means the current one. The initialiser list repeats this choice because s does
    // not exist until the base has been built.
    GUI_SKIN& s = skin != nullptr ? *skin : get_gui_skin();
    set_up(message, steps, COLOUR_WHITE, true, &s.get_style_set("DIALOG_PROGRESS_BAR"));
}
