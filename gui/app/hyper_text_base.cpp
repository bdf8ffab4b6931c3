/*
 * Shows tagged text as one screen object per word: scripts for plain words and blanks, buttons for
 * linked words, all children of one background script. set_text hands the text to TAGGED_TEXT and
 * then calls layout; a resize calls layout again. Each layout deletes the children and builds new
 * ones from the words list, so a pointer to a child must not be kept across either call.
 */
#include "gui/app/hyper_text_base.h"

#include <algorithm>

#include "gui/core/wm_script.h"
#include "gui/core/wm_style_set.h"
#include "gui/skin/gui_skin.h"
#include "gui/widgets/wm_button.h"

namespace hyper_text_base_impl
{
constexpr size_t prefix_limit = 255;
} // namespace hyper_text_base_impl

namespace htbi = hyper_text_base_impl;

HYPER_TEXT_BASE::HYPER_TEXT_BASE(GUI_SKIN* text_skin, int16_t left, int16_t top, int16_t right,
                                 int16_t bottom, const char* prefix)
    : WM_SCREEN_OBJECT(true)
{
    skin = text_skin != nullptr ? text_skin : &get_gui_skin();
    style_prefix = prefix != nullptr ? prefix : "";
    if (style_prefix.size() > htbi::prefix_limit)
        style_prefix.resize(htbi::prefix_limit);
    x = left;
    y = top;
    // The corners are inclusive: left 10 and right 109 make a width of 100.
    width = static_cast<int16_t>(right - left + 1);
    height = static_cast<int16_t>(bottom - top + 1);
    static int32_t slot = -1;
    const WM_STYLE_SET& style = skin->get_style_set("HYPER_TEXT_BACKGROUND", style_prefix.c_str(), &slot);
    background =
        new WM_SCRIPT(0, 0, static_cast<int16_t>(width - 1), static_cast<int16_t>(height - 1), style, "");
    WM_SCREEN_OBJECT::add_object(background, true);
}

HYPER_TEXT_BASE::~HYPER_TEXT_BASE()
{
    drop_focus_and_press();
    // The buttons point into the link records: they go first, with the background.
    remove_all_objects(false, true);
    background = nullptr;
}

void HYPER_TEXT_BASE::set_text(const char* new_text)
{
    // The old buttons point into the old link records; none may outlive them.
    if (background != nullptr)
        background->remove_all_objects(false, true);
    TAGGED_TEXT::set_text(new_text);
    layout();
}

void HYPER_TEXT_BASE::resize(int16_t new_width, int16_t new_height, bool)
{
    if (new_width == width && new_height == height)
        return;
    // Asked for while the old size still holds, so that the area given up by a shrinking object is
    // repainted too.
    if (visible)
        redraw();
    width = new_width;
    height = new_height;
    // The background takes the new size; the words are made again below.
    background->resize(new_width, new_height, false);
    layout();
}

void HYPER_TEXT_BASE::layout()
{
    const char* prefix = style_prefix.c_str();
    static int32_t background_slot = -1, script_slot = -1, button_slot = -1;
    const WM_STYLE_SET& back_style = skin->get_style_set("HYPER_TEXT_BACKGROUND", prefix, &background_slot);
    const WM_STYLE_SET& script_style = skin->get_style_set("HYPER_TEXT_SCRIPT", prefix, &script_slot);
    const WM_STYLE_SET& button_style = skin->get_style_set("HYPER_TEXT_BUTTON", prefix, &button_slot);
    // set_text has already cleared the children, but resize has not, and without this the old
    // words would stay under the new ones.
    background->remove_all_objects(false, true);

    int16_t line_height = 0;
    {
        // A blank in the script style gives the height of every line, including lines that hold
        // buttons.
        WM_SCRIPT measure(0, 0, -1, -1, script_style, " ");
        line_height = measure.height;
    }
    const int32_t L = background->border_left_gap, R = background->border_right_gap;
    const int32_t T = background->border_top_gap, B = background->border_bottom_gap;
    const int32_t W = background->width, H = background->height;
    const bool wrapped = (back_style.style_flags & ssf_wrap_text) != 0;
    int32_t px = L;
    // Unwrapped text is one line centred between the gaps: height 40, gaps of 2 and a line of 16
    // give 2 + 20 / 2 = 12.
    int32_t py = wrapped ? T : T + (H - T - B - line_height) / 2;
    bool line_start = true;
    const int32_t line_limit = W - L - R;

    for (int32_t i = 0; i < words.count; ++i)
    {
        auto* word = static_cast<TAGGED_WORD*>(words.items[i]);
        // A newline word makes no object; it starts a new line in wrapped text and is skipped
        // otherwise.
        if (word->text[0] == '\n' && word->text[1] == '\0')
        {
            if (wrapped)
            {
                px = L;
                py += line_height;
                line_start = true;
            }
            continue;
        }
        WM_SCREEN_OBJECT* object = nullptr;
        // Words and blanks are objects of their own, each drawn inside its style's side
        // gaps: the gaps overlap, so the text reads with the font's own spacing instead
        // of three blanks' worth between words.
        const WM_STYLE_SET& word_style = word->link != nullptr ? button_style : script_style;
        const int32_t gap_left = std::max<int16_t>(0, word_style.border_left_gap);
        const int32_t gap_right = std::max<int16_t>(0, word_style.border_right_gap);
        if (word->link != nullptr)
        {
            auto* button = new WM_BUTTON(0, 0, -1, -1, button_style, word->text, nullptr, nullptr, 0, 0,
                                         WM_CLICK_PRESS | WM_CLICK_RELEASE);
            // The button keeps a pointer to the link record, which is why the buttons must go
            // before the text is replaced.
            set_button_callback_info(button, word->link);
            object = button;
        }
        else
            object = new WM_SCRIPT(0, 0, -1, -1, script_style, word->text);
        // An object 30 wide with side gaps of 4 advances by 22: at px 50 it is placed at 46, its
        // text starts at 50 and the next one at 72. The minimum of 1 keeps px moving when the gaps
        // use up the whole width.
        const int32_t advance = std::max<int32_t>(1, object->width - gap_left - gap_right);
        if (wrapped && px + advance > line_limit)
        {
            px = L;
            py += line_height;
            line_start = true;
        }
        // This also catches a blank that has just caused the wrap itself; it is dropped without
        // advancing px.
        if (line_start && word->text[0] == ' ' && word->text[1] == '\0')
        {
            // A line never begins with a blank.
            delete object;
            line_start = false;
            continue;
        }
        object->move_to(static_cast<int16_t>(px - gap_left), static_cast<int16_t>(py));
        background->add_object(object, true);
        px += advance;
        line_start = false;
    }
    // py is the top of the last line: three wrapped lines of 16 with gaps of 2 give 34 + 16 + 2 =
    // 52.
    text_height = py + line_height + B;
    background->redraw();
}
