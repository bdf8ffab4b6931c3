#include "gui/widgets/wm_progress_bar_dialog.h"

#include <algorithm>

#include "gui/core/shaded_box.h"
#include "gui/core/wm_dirty_rectangles.h"
#include "gui/core/wm_script.h"
#include "gui/widgets/wm_progress_bar.h"
#include "platform/image.h"
#include "platform/window.h"

namespace
{
// A gap of -1 takes the border width of the style's shading type.
int16_t gap_or_border(int16_t gap, const WM_STYLE_SET& style)
{
    return gap == -1 ? get_shading_border_width(resolve_shading_type(style.shading_type, 1)) : gap;
}

int16_t side_gaps(const WM_STYLE_SET& s)
{
    return static_cast<int16_t>(std::max<int16_t>(s.border_left_gap, 0) + std::max<int16_t>(s.border_right_gap, 0) +
                                std::max<int16_t>(s.cell_left_gap, 0) + std::max<int16_t>(s.cell_right_gap, 0));
}

// The label bits of a style's text-drawing flags.
uint32_t label_flags_of_text_flags(const WM_STYLE_SET& style)
{
    static constexpr struct
    {
        int16_t text;
        uint32_t label;
    } table[] = {
        {0x01, WM_LABEL_SHADOW_TEXT}, {0x02, WM_LABEL_INSET_TEXT}, {0x04, WM_LABEL_CHISELED_TEXT},
        {0x08, WM_LABEL_TOP},         {0x10, WM_LABEL_BOTTOM},     {0x20, WM_LABEL_LEFT},
        {0x40, WM_LABEL_RIGHT},
    };
    const int16_t text = style.get_text_flags();
    uint32_t f = 0;
    for (const auto& t : table)
        if (text & t.text)
            f |= t.label;
    if (style.style_flags & ssf_wrap_text)
        f |= WM_LABEL_WRAP;
    return f;
}
} // namespace

WM_PROGRESS_BAR_DIALOG::~WM_PROGRESS_BAR_DIALOG()
{
    if (draw_now)
    {
        visible = true;
        present_screen(0);
    }
}

void WM_PROGRESS_BAR_DIALOG::set_up(const char* message, int32_t maximum, const COLOUR& fill_colour, bool now,
                                    const WM_STYLE_SET* bar_style)
{
    draw_now = now;
    IMAGE* screen = get_target_image();
    const int16_t fx = screen->get_default_glyph_width();
    const int16_t fy = item_style.font_y_sz == -1 ? screen->get_default_glyph_height() : item_style.font_y_sz;
    const int32_t free_height = height - get_title_height() - std::max<int16_t>(background_style.border_bottom_gap, 0) -
                                std::max<int16_t>(background_style.cell_bottom_gap, 0);
    const int32_t r = message != nullptr ? (free_height - 2 * fy) / 3 : (free_height - fy) / 2;
    const int16_t item_top = gap_or_border(item_style.border_top_gap, item_style);
    const int16_t item_bottom = gap_or_border(item_style.border_bottom_gap, item_style);

    int32_t bar_y = r;
    if (message != nullptr)
    {
        message_label = new WM_SCRIPT(true);
        const int32_t bottom = item_top + item_bottom + fy + 2 * r;
        message_label->initialise(static_cast<int16_t>(fx / 2), 0,
                                  static_cast<int16_t>(width - side_gaps(background_style) - fx / 2),
                                  static_cast<int16_t>(bottom), message, item_style.font_id, item_style.font_x_sz,
                                  item_style.font_y_sz, background_style.fg_colour, background_style.bg_colour, -1, -1,
                                  -1, -1, -1, -1);
        message_label->label_flags = label_flags_of_text_flags(item_style);
        add_object(message_label, true);
        // The bar begins on the label's last pixel row.
        bar_y = bottom;
    }

    const int16_t border = get_border_width(shading_type);
    const auto bar_x = border;
    const auto bar_width = static_cast<int16_t>(width - side_gaps(background_style) - 2 * border);
    if (bar_style != nullptr)
    {
        const int16_t bar_font_y =
            bar_style->font_y_sz == -1 ? screen->get_default_glyph_height() : bar_style->font_y_sz;
        const int32_t bar_height = gap_or_border(bar_style->border_top_gap, *bar_style) +
                                   gap_or_border(bar_style->border_bottom_gap, *bar_style) + bar_font_y +
                                   2 * std::max<int16_t>(bar_style->y_spacing, 0);
        bar = new WM_PROGRESS_BAR(bar_x, static_cast<int16_t>(bar_y), bar_width, static_cast<int16_t>(bar_height),
                                  nullptr, maximum, *bar_style);
    }
    else
    {
        bar = new WM_PROGRESS_BAR(true);
        bar->initialise(bar_x, static_cast<int16_t>(bar_y), bar_width,
                        static_cast<int16_t>(item_top + item_bottom + fy), nullptr, maximum,
                        background_style.bg_colour, item_style.highlight_text_colour, fill_colour, WM_PB_NO_FRAME, 255,
                        -1, -1, -1, -1, -1, -1);
    }
    add_object(bar, true);
    kind_flags |= WM_KIND_PROGRESS_BAR_DIALOG;
    if (draw_now)
    {
        visible = drawn = true;
        draw_screen_object_now(this);
        present_screen(0);
    }
}

template <typename CHANGE> void WM_PROGRESS_BAR_DIALOG::change_bar(bool now, CHANGE&& change)
{
    if (bar == nullptr)
        return;
    if (now && !visible)
        visible = drawn = true;
    change();
    if (now)
    {
        draw_screen_object_now(bar);
        present_screen(0);
        bar->keep_alive();
    }
    else if (bar->visible)
        bar->redraw();
}

void WM_PROGRESS_BAR_DIALOG::set_bar_text(const char* text, bool now)
{
    change_bar(now, [&] { bar->set_text(text, false); });
}

void WM_PROGRESS_BAR_DIALOG::set_colours(const COLOUR& back, const COLOUR& title_c, const COLOUR& fill, bool now)
{
    change_bar(now, [&] {
        bar->back_colour = back;
        bar->title_colour = title_c;
        bar->fill_colour = fill;
    });
}

void WM_PROGRESS_BAR_DIALOG::set_maximum(int32_t maximum, bool now)
{
    if (maximum < 0)
        return;
    change_bar(now, [&] {
        bar->maximum = maximum;
        bar->position = std::min(bar->position, maximum);
    });
}

void WM_PROGRESS_BAR_DIALOG::set_position(int32_t value, bool now)
{
    change_bar(now, [&] {
        if (value >= 0 && value <= bar->maximum)
            bar->position = value;
    });
}

void WM_PROGRESS_BAR_DIALOG::step(bool now)
{
    change_bar(now, [&] { bar->position = static_cast<int32_t>(std::min<int64_t>(int64_t{bar->position} + 1, bar->maximum)); });
}

void WM_PROGRESS_BAR_DIALOG::step_back(bool now)
{
    change_bar(now, [&] { bar->position = static_cast<int32_t>(std::max<int64_t>(int64_t{bar->position} - 1, 0)); });
}

void WM_PROGRESS_BAR_DIALOG::show_label_change(bool now)
{
    if (now)
    {
        visible = drawn = true;
        draw_screen_object_now(this);
        present_screen(0);
    }
    else if (visible)
        redraw();
}

void WM_PROGRESS_BAR_DIALOG::set_title(const char* text, bool now)
{
    if (text == nullptr)
        return;
    if (title != nullptr)
    {
        if (title->visible)
            title->redraw();
        title->set_string_and_fit(text, false);
    }
    show_label_change(now);
}

void WM_PROGRESS_BAR_DIALOG::set_message(const char* text, bool now)
{
    if (message_label == nullptr || text == nullptr)
        return;
    if (message_label->visible)
        message_label->redraw();
    message_label->set_string_and_fit(text, false);
    show_label_change(now);
}
