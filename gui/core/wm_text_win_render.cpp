// Drawing of text windows: the background (frame picture, darkening, fill or fade), the
// border and the rows of lines shown, the selection in reversed colours.
#include <string>

#include "gui/core/wm_text_win.h"
#include "platform/image.h"

// Translates the window's text_flags into the bits draw_text takes. Borders, darkening and fading
// have no row in the table, so they drop out: WM_TW_SHADOW_TEXT with WM_TW_LEFT_JUSTIFY (0x204)
// gives 0x01 | 0x20 = 0x21.
int16_t WM_TEXT_WIN::get_mapped_text_flags() const
{
    static constexpr struct
    {
        uint16_t window;
        int16_t text;
    } text_flag_table[] = {
        {WM_TW_SHADOW_TEXT, 0x01}, {WM_TW_INSET_TEXT, 0x02},   {WM_TW_CHISELED_TEXT, 0x04},
        {WM_TW_TOP_ALIGN, 0x08},   {WM_TW_BOTTOM_ALIGN, 0x10}, {WM_TW_LEFT_JUSTIFY, 0x20},
        {WM_TW_RIGHT_JUSTIFY, 0x40},
    };
    int16_t flags = 0;
    for (const auto& f : text_flag_table)
        if (text_flags & f.window)
            flags = static_cast<int16_t>(flags | f.text);
    return flags;
}

void WM_TEXT_WIN::render_background(IMAGE* screen)
{
    // Corners are inclusive: x 10 with width 100 ends at 109.
    const auto x2 = static_cast<int16_t>(x + width - 1);
    const auto y2 = static_cast<int16_t>(y + height - 1);
    // A loaded picture stands in for the whole background, so the fill, the fade and the border
    // below are skipped.
    if (background.is_loaded())
    {
        background.draw(x, y, x2, y2, true, screen, BLIT_MODE_BLEND);
        return;
    }
    uint32_t fill_flags = 0;
    if (text_flags & WM_TW_DARKENED)
        fill_flags |= ssf_darkened_background;
    if (text_flags & WM_TW_HFADING)
        fill_flags |= ssf_hfading;
    if (text_flags & WM_TW_VFADING)
        fill_flags |= ssf_vfading;
    fill_box_background(screen, x, y, x2, y2, nullptr, fill_flags, bg_colour, fading_colour, shading_flags, -1);
    // The indented border wins when both border bits are set. Bit 0x8000 of the shading tells the
    // two apart: 0x000F is passed as 0x800F here and stays 0x000F for a raised box.
    if (text_flags & WM_TW_INDENTED_BORDER)
        draw_shaded_box(x, y, x2, y2, static_cast<uint16_t>(shading_flags | 0x8000), bg_colour, 1, -1);
    else if (text_flags & WM_TW_RAISED_BORDER)
        draw_shaded_box(x, y, x2, y2, static_cast<uint16_t>(shading_flags & 0x7FFF), bg_colour, 1, -1);
}

void WM_TEXT_WIN::render_line(IMAGE* screen, int16_t index, int16_t top, int16_t flags)
{
    const LINE& line = lines[index];
    const auto font = static_cast<int8_t>(font_id);
    const auto left = static_cast<int16_t>(x + gap_left);
    const auto bottom = static_cast<int16_t>(top + line_height());
    const bool first = index == selection_start_line;
    const bool last = index == selection_end_line;
    const bool selected = is_line_selected(index);
    if (selected && (first || last))
    {
        // The ends of the selection change colour inside the line: one character at a time.
        const int16_t effects = static_cast<int16_t>(flags & 0x07);
        int32_t cx = left;
        for (int16_t i = 0; i < line.shown; ++i)
        {
            const auto c = static_cast<unsigned char>(line.text[i]);
            // Both end columns belong to the selection. With start 3 and end 5 on one line, first
            // and last are both true and characters 3, 4 and 5 are reversed.
            const bool outside = (first && i < selection_start_column) || (last && i > selection_end_column);
            const COLOUR& fore = outside ? line.colour : COLOUR_INVISIBLE;
            const COLOUR& back = outside ? COLOUR_INVISIBLE : line.colour;
            screen->draw_character(static_cast<int16_t>(cx), top, fore, &back, &COLOUR_INVISIBLE, font, font_x_sz,
                                   font_y_sz, c, effects);
            cx += char_width(c);
        }
        return;
    }
    thread_local std::string shown;
    // line.text runs on to the end of its paragraph, so the shown part is copied to get a closing
    // zero for c_str(). The string keeps its storage between rows.
    shown.assign(line.text, static_cast<size_t>(line.shown));
    const COLOUR& fore = selected ? COLOUR_INVISIBLE : line.colour;
    const COLOUR& back = selected ? line.colour : COLOUR_INVISIBLE;
    screen->draw_text(left, top, static_cast<int16_t>(x + width - 1 - gap_right), bottom, fore, &back,
                      &COLOUR_INVISIBLE, font, font_x_sz, font_y_sz, shown.c_str(), flags);
}

void WM_TEXT_WIN::render()
{
    IMAGE* screen = get_target_image();
    if (!screen->has_pixels())
        return;
    WM_SAVED_CLIP clip(screen);
    screen->intersect_clip(x, y, static_cast<int16_t>(x + width - 1), static_cast<int16_t>(y + height - 1));
    render_background(screen);
    const int16_t first = get_first_shown_line();
    const int16_t offset = get_block_offset();
    const int16_t flags = get_mapped_text_flags();
    const int16_t rows = get_rows_shown();
    for (int16_t k = 0; k < rows; ++k)
    {
        // Rows wrap round the ring: with ring_size 100 and first 98, row 3 is entry 1.
        const auto index = static_cast<int16_t>((first + k) % ring_size);
        // An empty entry has no text to copy or index. Its row stays blank, as the top of each row
        // comes from k.
        if (lines[index].text == nullptr)
            continue;
        render_line(screen, index, static_cast<int16_t>(y + gap_top + offset + k * line_height()), flags);
    }
    clip.restore();
}
