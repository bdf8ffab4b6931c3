// Measuring and drawing text on an IMAGE through the font table (platform/font.h).
//
// A text is a zero-terminated byte string: each byte is a character code 0..255,
// except the byte 1, which switches the hex escape mode on and off (a comma right
// after it is skipped). In hex escape mode each character is four hex digits (a
// 16-bit code), optionally followed by one comma.
#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <vector>

#include <ft2build.h>
#include FT_FREETYPE_H

#include "platform/font.h"
#include "platform/hex_digit.h"
#include "platform/image.h"
#include "platform/text_clip_log.h"

namespace image_text_impl
{
// One character of a text: where its encoding starts and ends, its code and the hex
// mode it was read in.
struct TEXT_CHAR
{
    int32_t start = 0;
    int32_t end = 0;
    uint16_t code = 0;
    bool hex = false;
};

// Reads the character at pos (after any mode switches in front of it). False at the
// end of the text. pos and hex move past the character.
bool next_text_char(const char* text, int32_t& pos, bool& hex, TEXT_CHAR* out)
{
    for (;;)
    {
        const unsigned char b = static_cast<unsigned char>(text[pos]);
        if (b == 0)
            return false;
        if (b == 1)
        {
            hex = !hex;
            ++pos;
            if (text[pos] == ',')
                ++pos;
            continue;
        }
        if (!hex)
        {
            out->start = pos;
            out->code = b;
            out->hex = false;
            out->end = ++pos;
            return true;
        }
        const int32_t begin = pos;
        uint32_t value = 0;
        int digits = 0;
        while (digits < 4)
        {
            const int d = hex_digit_value(static_cast<unsigned char>(text[pos]));
            if (d < 0)
                break;
            value = value * 16 + static_cast<uint32_t>(d);
            ++digits;
            ++pos;
        }
        if (digits == 4)
        {
            if (text[pos] == ',')
                ++pos;
            out->start = begin;
            out->code = static_cast<uint16_t>(value);
            out->hex = true;
            out->end = pos;
            return true;
        }
        // Not a hex digit where one was expected: the digits read so far are dropped
        // with it. The end of the text and a mode switch keep their meaning.
        const unsigned char c = static_cast<unsigned char>(text[pos]);
        if (c == 0)
            return false;
        if (c != 1)
            ++pos;
    }
}

// Is the font usable for drawing: a loaded slot and positive sizes.
bool is_usable_font(int8_t font, int16_t x_size, int16_t y_size)
{
    return x_size > 0 && y_size > 0 && is_font_loaded(font);
}

// The glyph of a character at the sizes the text operations render with (one less
// than asked: a font asked for at 22 is rendered at 21 pixels). Codes above 255 use
// the caller's temporary record.
const GLYPH_RECORD* fetch_glyph(int8_t font, uint16_t code, int16_t x_size, int16_t y_size, GLYPH_RECORD* temporary)
{
    const int16_t rx = static_cast<int16_t>(x_size - 1);
    const int16_t ry = static_cast<int16_t>(y_size - 1);
    if (code <= 255)
        return get_cached_glyph(font, static_cast<uint8_t>(code), rx, ry);
    free_glyph_bitmap(temporary);
    *temporary = GLYPH_RECORD();
    render_glyph(temporary, code, font, rx, ry);
    return temporary;
}

int32_t glyph_advance(int8_t font, uint16_t code, int16_t x_size, int16_t y_size)
{
    GLYPH_RECORD temporary;
    const GLYPH_RECORD* g = fetch_glyph(font, code, x_size, y_size, &temporary);
    const int32_t advance = g ? g->advance : 0;
    free_glyph_bitmap(&temporary);
    return advance;
}

// Width of the characters from pos to the end of the text.
int32_t measure_rest(const char* text, int32_t pos, bool hex, int8_t font, int16_t x_size, int16_t y_size)
{
    int32_t width = 0;
    TEXT_CHAR c;
    while (next_text_char(text, pos, hex, &c))
        width += glyph_advance(font, c.code, x_size, y_size);
    return width;
}

// y size x descender / height of the face, truncated toward zero (0 for a face without
// a height): the baseline's distance above the bottom of a line.
int32_t baseline_offset(int8_t font, int16_t y_size)
{
    const FONT_SLOT* s = get_font_slot(font);
    if (!s || !s->face || s->face->height == 0)
        return 0;
    return static_cast<int32_t>(y_size) * s->face->descender / s->face->height;
}

int16_t clamp16(int32_t v) { return static_cast<int16_t>(std::clamp<int32_t>(v, -32768, 32767)); }

// Set while the offset copy of a shadowed, embossed or bevelled text is drawn: the
// clipped-text log judges the text itself, not its few pixels of shadow.
bool effect_pass = false;

// Ink cut by less than this many pixels is a glyph's overhang at a box edge, not a cut
// a reader would notice.
constexpr int32_t CUT_TOLERANCE = 1;

char format_buffer[5120];
char character_buffer[2];
} // namespace image_text_impl

int16_t IMAGE::get_text_width(int8_t font, int16_t x_size, int16_t y_size, const char* text, int16_t count, bool hex)
{
    using namespace image_text_impl;
    if (font == -1)
        font = default_font_id;
    if (x_size == -1)
        x_size = default_glyph_width;
    if (y_size == -1)
        y_size = default_glyph_height;
    if (!text)
        return 0;
    // Without a usable font layout code still gets a number: the length in bytes.
    if (!is_usable_font(font, x_size, y_size))
        return clamp16(static_cast<int32_t>(std::strlen(text)));
    if (!*text || count == 0)
        return 0;
    int32_t width = 0;
    int32_t pos = 0;
    int32_t left = count;
    TEXT_CHAR c;
    while (next_text_char(text, pos, hex, &c))
    {
        width += glyph_advance(font, c.code, x_size, y_size);
        if (left != -1 && --left == 0)
            break;
    }
    return clamp16(width);
}

std::string IMAGE::fit_text(int8_t font, int16_t x_size, int16_t y_size, const char* text, int32_t room)
{
    using namespace image_text_impl;
    if (text == nullptr)
        return std::string();
    if (font == -1)
        font = default_font_id;
    if (x_size == -1)
        x_size = default_glyph_width;
    if (y_size == -1)
        y_size = default_glyph_height;
    if (!is_usable_font(font, x_size, y_size) || measure_rest(text, 0, false, font, x_size, y_size) <= room)
        return std::string(text);
    const int32_t room_left = room - measure_rest("...", 0, false, font, x_size, y_size);
    // A box too narrow for the dots holds no text at all (an arrow or a picture button).
    if (room_left < 0)
        return std::string();
    // Walk the characters while they fit, noting where each word ended.
    int32_t width = 0;
    int32_t pos = 0;
    bool hex = false;
    int32_t fits_end = 0;    // bytes of the longest start that fits
    bool fits_hex = false;   // hex mode at that point
    int32_t word_end = -1;   // bytes up to the last blank's start that fits
    bool word_hex = false;
    int32_t last_end = 0;
    bool last_blank = false;
    TEXT_CHAR c;
    while (next_text_char(text, pos, hex, &c))
    {
        const bool blank = c.code == ' ' || c.code == '\t';
        if (blank && !last_blank && last_end > 0)
        {
            word_end = last_end;
            word_hex = c.hex;
        }
        width += glyph_advance(font, c.code, x_size, y_size);
        if (width > room_left)
            break;
        if (!blank)
        {
            fits_end = c.end;
            fits_hex = c.hex;
        }
        last_end = c.end;
        last_blank = blank;
    }
    int32_t cut = fits_end;
    bool cut_hex = fits_hex;
    // A word boundary wins where it keeps at least half of what fits.
    if (word_end > 0 && word_end * 2 >= fits_end)
    {
        cut = word_end;
        cut_hex = word_hex;
    }
    std::string out(text, static_cast<size_t>(cut));
    // A cut inside a hex run closes the run, so the dots are read as plain text.
    if (cut_hex)
        out += '\1';
    out += "...";
    return out;
}

void IMAGE::draw_glyphs(int16_t x, int16_t y, const COLOUR& colour, const COLOUR* background, const COLOUR* underline,
                        double lightness_change, int8_t font, int16_t x_size, int16_t y_size, const char* text,
                        int16_t count, bool hex)
{
    using namespace image_text_impl;
    if (is_clip_empty() || !pixels || !is_usable_font(font, x_size, y_size) || !text || !*text || count == 0)
        return;
    const COLOUR col = colour;
    const uint32_t colour_alpha = col >> 24;
    const COLOUR bg = background ? *background : COLOUR_INVISIBLE;
    const COLOUR ul = underline ? *underline : COLOUR_INVISIBLE;
    const uint8_t coverage_maximum = get_font_slot(font)->coverage_maximum;
    const int32_t base = baseline_offset(font, y_size);

    int32_t pen_x = x;
    int32_t pos = 0;
    int32_t left = count;
    TEXT_CHAR c;
    GLYPH_RECORD temporary;
    const bool logging = is_text_clip_logging() && !effect_pass;
    bool shown = false;
    uint8_t cut = 0;
    int32_t ink_left = INT32_MAX;
    int32_t ink_right = INT32_MIN;
    int32_t text_end = 0;
    while (next_text_char(text, pos, hex, &c))
    {
        text_end = c.end;
        const GLYPH_RECORD* g = fetch_glyph(font, c.code, x_size, y_size, &temporary);
        const int32_t advance = g ? g->advance : 0;
        if (logging && g && g->bitmap && g->bitmap_width > 0 && g->bitmap_rows > 0)
        {
            const int32_t gx = pen_x + g->left_bearing;
            const int32_t gy = y + y_size + base - 1 - g->top_bearing;
            const int32_t gr = gx + g->bitmap_width - 1;
            const int32_t gb = gy + g->bitmap_rows - 1;
            const int32_t right_edge = std::min<int32_t>(clip_right, width - 1);
            const int32_t bottom_edge = std::min<int32_t>(clip_bottom, height - 1);
            ink_left = std::min(ink_left, gx);
            ink_right = std::max(ink_right, gr);
            const bool rows_in = gb >= clip_top && gy <= bottom_edge;
            const bool columns_in = gr >= clip_left && gx <= right_edge;
            if (rows_in && columns_in)
                shown = true;
            if (rows_in)
            {
                if (gx < clip_left - CUT_TOLERANCE)
                    cut |= TEXT_CUT_LEFT;
                if (gr > right_edge + CUT_TOLERANCE)
                    cut |= TEXT_CUT_RIGHT;
            }
            if (columns_in)
            {
                if (gy < clip_top - CUT_TOLERANCE && gb >= clip_top)
                    cut |= TEXT_CUT_TOP;
                if (gb > bottom_edge + CUT_TOLERANCE && gy <= bottom_edge)
                    cut |= TEXT_CUT_BOTTOM;
            }
        }
        if (get_alpha(bg) != 0)
            fill_rect(clamp16(pen_x), y, clamp16(pen_x + advance), clamp16(y + y_size), bg, true);
        if (get_alpha(ul) != 0 && advance > 0)
        {
            const int16_t uy = clamp16(y + y_size + base);
            draw_line(clamp16(pen_x), uy, clamp16(pen_x + advance - 1), uy, ul, 1, true);
        }
        if (g && g->bitmap && g->bitmap_width > 0 && g->bitmap_rows > 0)
        {
            const int32_t gx = pen_x + g->left_bearing;
            const int32_t gy = y + y_size + base - 1 - g->top_bearing;
            const int32_t cols = std::min<int32_t>(g->bitmap_width, width - gx);
            const int32_t rows = std::min<int32_t>(g->bitmap_rows, height - gy);
            // The part of the bitmap inside the clip rectangle.
            const int32_t c0 = std::max<int32_t>(0, clip_left - gx);
            const int32_t c1 = std::min<int32_t>(cols, clip_right - gx + 1);
            const int32_t r0 = std::max<int32_t>(0, clip_top - gy);
            const int32_t r1 = std::min<int32_t>(rows, clip_bottom - gy + 1);
            if (c0 < c1 && r0 < r1)
            {
                add_dirty_rect(clamp16(pen_x), y, clamp16(pen_x + advance), clamp16(y + y_size));
                for (int32_t r = r0; r < r1; ++r)
                {
                    const uint8_t* cov = g->bitmap + static_cast<ptrdiff_t>(r) * g->pitch;
                    COLOUR* row = pixels + static_cast<ptrdiff_t>(gy + r) * stride + gx;
                    for (int32_t k = c0; k < c1; ++k)
                    {
                        const uint32_t v = cov[k];
                        if (lightness_change != 0.0)
                        {
                            double a, h, s, l;
                            argb_to_ahsl(row[k], &a, &h, &s, &l);
                            l = std::clamp(l + lightness_change * static_cast<double>(v) / 255.0, 0.0, 1.0);
                            ahsl_to_argb(&row[k], a, h, s, l);
                            continue;
                        }
                        const uint32_t a = colour_alpha == coverage_maximum ? v : v * colour_alpha / 255;
                        if (a == 0)
                            continue;
                        if (a >= opaque_alpha_limit)
                            row[k] = col;
                        else
                            row[k] = mix_colour_channels(row[k], col, a);
                    }
                }
            }
        }
        free_glyph_bitmap(&temporary);
        pen_x += advance;
        if (left != -1 && --left == 0)
            break;
        if (pen_x >= width)
        {
            // What is left of the text lies past the image's right edge.
            if (logging && text[pos] != 0)
                cut |= TEXT_CUT_RIGHT;
            break;
        }
    }
    free_glyph_bitmap(&temporary);
    if (logging && cut != 0)
        cut = drop_paint_region_sides(cut, clip_left, clip_top, clip_right, clip_bottom, width, height);
    if (logging && shown && cut != 0)
    {
        CLIPPED_TEXT entry;
        entry.text = hex ? std::string("(hex text)") : std::string(text, static_cast<size_t>(text_end));
        entry.x = x;
        entry.y = y;
        entry.ink_left = clamp16(ink_left);
        entry.ink_right = clamp16(ink_right);
        entry.clip_left = clip_left;
        entry.clip_top = clip_top;
        entry.clip_right = clip_right;
        entry.clip_bottom = clip_bottom;
        entry.sides = cut;
        note_clipped_text(entry);
    }
}

void IMAGE::draw_text_with_effects(int16_t x, int16_t y, const COLOUR& colour, const COLOUR* background,
                                   const COLOUR* underline, int8_t font, int16_t x_size, int16_t y_size,
                                   const char* text, int16_t flags, int16_t count, bool hex)
{
    using namespace image_text_impl;
    if (is_clip_empty() || !pixels || !is_usable_font(font, x_size, y_size) || !text || !*text || count == 0)
        return;
    const TEXT_EFFECT_SETTINGS& fx = text_effect_settings;
    if (flags & TEXT_FLAG_SHADOW)
    {
        const COLOUR shadow = make_colour(fx.shadow_alpha, 0, 0, 0);
        effect_pass = true;
        draw_glyphs(clamp16(x + fx.shadow_offset_x), clamp16(y + fx.shadow_offset_y), shadow, background, underline,
                    0.0, font, x_size, y_size, text, count, hex);
        effect_pass = false;
        draw_glyphs(x, y, colour, nullptr, nullptr, 0.0, font, x_size, y_size, text, count, hex);
    }
    else if (flags & TEXT_FLAG_EMBOSS)
    {
        double a, h, s, l;
        argb_to_ahsl(colour, &a, &h, &s, &l);
        if (l <= 0.5)
        {
            const COLOUR light = make_colour(fx.emboss_alpha, 255, 255, 255);
            effect_pass = true;
            draw_glyphs(clamp16(x + fx.emboss_offset_x), clamp16(y + fx.emboss_offset_y), light, nullptr, nullptr, 0.0,
                        font, x_size, y_size, text, count, hex);
            effect_pass = false;
        }
        else
        {
            const COLOUR dark = make_colour(fx.emboss_alpha, 0, 0, 0);
            effect_pass = true;
            draw_glyphs(clamp16(x - fx.emboss_offset_x), clamp16(y - fx.emboss_offset_y), dark, nullptr, nullptr, 0.0,
                        font, x_size, y_size, text, count, hex);
            effect_pass = false;
        }
        draw_glyphs(x, y, colour, nullptr, underline, 0.0, font, x_size, y_size, text, count, hex);
    }
    else if (flags & TEXT_FLAG_BEVEL)
    {
        effect_pass = true;
        draw_glyphs(clamp16(x + fx.bevel_offset_x), clamp16(y + fx.bevel_offset_y), colour, nullptr, nullptr,
                    fx.bevel_highlight, font, x_size, y_size, text, count, hex);
        effect_pass = false;
        draw_glyphs(x, y, colour, nullptr, underline, fx.bevel_shade, font, x_size, y_size, text, count, hex);
    }
    else
    {
        draw_glyphs(x, y, colour, background, underline, 0.0, font, x_size, y_size, text, count, hex);
    }
}

int16_t layout_text(int8_t font, int16_t x_size, int16_t y_size, const char* text, int32_t box_width,
                    int32_t box_height, TEXT_LINE* lines)
{
    using namespace image_text_impl;
    if (!lines || !text || !*text || !is_usable_font(font, x_size, y_size))
        return 0;
    const int32_t max_lines = std::clamp<int32_t>(box_height / y_size, 1, TEXT_MAX_LINES);
    const int32_t ellipsis_width = measure_rest("...", 0, false, font, x_size, y_size);
    const int32_t hyphen_width = measure_rest("-", 0, false, font, x_size, y_size);

    int32_t count = 0; // finished lines
    lines[0] = TEXT_LINE();
    // The characters on the current line, for walking back to a break point.
    struct PLACED
    {
        TEXT_CHAR ch;
        int32_t width;
    };
    std::vector<PLACED> placed;

    int32_t pos = 0;
    bool hex = false;
    TEXT_CHAR c;
    while (next_text_char(text, pos, hex, &c))
    {
        TEXT_LINE& line = lines[count];
        if (c.code == 10)
        {
            ++count;
            if (count >= max_lines)
                break;
            lines[count] = TEXT_LINE{c.end, 0, 0, static_cast<uint8_t>(hex ? TEXT_LINE_HEX : 0)};
            placed.clear();
            continue;
        }
        // Blanks at the start of a line are not drawn.
        if ((c.code == ' ' || c.code == '\t') && line.chars == 0)
        {
            line.start = c.end;
            line.flags = static_cast<uint8_t>(hex ? TEXT_LINE_HEX : 0);
            continue;
        }
        const int32_t w = glyph_advance(font, c.code, x_size, y_size);
        if (count == max_lines - 1 && line.width + w + ellipsis_width > box_width)
        {
            // The last line: the rest of the text if it fits, else what fits with "...".
            const int32_t rest = measure_rest(text, c.start, c.hex, font, x_size, y_size);
            if (line.width + rest > box_width)
            {
                line.flags |= TEXT_LINE_ELLIPSIS;
            }
            else
            {
                line.chars = -1;
                line.width += rest;
            }
            break;
        }
        // A character wider than the box on an empty line still takes the line, so
        // the layout always moves on.
        if (line.width + w < box_width || line.chars == 0)
        {
            ++line.chars;
            line.width += w;
            placed.push_back(PLACED{c, w});
            continue;
        }

        // Break: walk back to a hyphen or a blank, remembering the longest start of
        // the line that still fits with a hyphen drawn after it.
        const int32_t full_chars = line.chars;
        const int32_t full_width = line.width;
        int32_t next_start = c.start;
        bool next_hex = c.hex;
        bool found = false;
        // The fallback counts the whole line before i too: a long word is cut at the
        // last position where its start plus a hyphen fits.
        int32_t fallback = -1;
        int32_t fallback_width = 0;
        if (placed.size() >= 2 && full_width + hyphen_width < box_width)
        {
            fallback = static_cast<int32_t>(placed.size());
            fallback_width = full_width;
        }
        for (int32_t k = static_cast<int32_t>(placed.size()) - 1; k >= 1; --k)
        {
            const PLACED& p = placed[static_cast<size_t>(k)];
            if (p.ch.code == '-')
            {
                // The hyphen stays: chars and width already end with it.
                next_start = p.ch.end;
                next_hex = p.ch.hex;
                found = true;
                break;
            }
            line.chars -= 1;
            line.width -= p.width;
            if (p.ch.code == ' ' || p.ch.code == '\t')
            {
                // Every blank before the break goes, not only the last one.
                int32_t first_blank = k;
                while (first_blank - 1 >= 1 && (placed[static_cast<size_t>(first_blank - 1)].ch.code == ' ' ||
                                                placed[static_cast<size_t>(first_blank - 1)].ch.code == '\t'))
                {
                    --first_blank;
                    line.chars -= 1;
                    line.width -= placed[static_cast<size_t>(first_blank)].width;
                }
                next_start = placed[static_cast<size_t>(first_blank)].ch.start;
                next_hex = placed[static_cast<size_t>(first_blank)].ch.hex;
                found = true;
                break;
            }
            if (fallback < 0 && line.width + hyphen_width < box_width)
            {
                fallback = k;
                fallback_width = line.width;
            }
        }
        if (!found)
        {
            if (fallback >= 0)
            {
                line.chars = fallback;
                line.width = fallback_width;
                line.flags |= TEXT_LINE_HYPHEN;
                const TEXT_CHAR& at = fallback < static_cast<int32_t>(placed.size())
                                          ? placed[static_cast<size_t>(fallback)].ch
                                          : c;
                next_start = at.start;
                next_hex = at.hex;
            }
            else
            {
                line.chars = full_chars;
                line.width = full_width;
                next_start = c.start;
                next_hex = c.hex;
            }
        }
        ++count;
        if (count >= max_lines)
            break;
        lines[count] = TEXT_LINE{next_start, 0, 0, static_cast<uint8_t>(next_hex ? TEXT_LINE_HEX : 0)};
        placed.clear();
        pos = next_start;
        hex = next_hex;
    }
    if (count < max_lines && lines[count].chars != 0)
        ++count;
    return static_cast<int16_t>(count);
}

void IMAGE::draw_text(int16_t x1, int16_t y1, int16_t x2, int16_t y2, const COLOUR& colour, const COLOUR* background,
                      const COLOUR* underline, int8_t font, int16_t x_size, int16_t y_size, const char* text,
                      int16_t flags)
{
    using namespace image_text_impl;
    if (!text || !*text || !is_usable_font(font, x_size, y_size))
        return;
    add_dirty_rect(x1, y1, x2, y2);
    if (x2 < x1)
        std::swap(x1, x2);
    if (y2 < y1)
        std::swap(y1, y2);

    const int32_t box_height = y2 - y1 + 1;
    const int32_t box_width = x2 - x1 + 1;
    TEXT_LINE lines[TEXT_MAX_LINES];
    const int32_t n = layout_text(font, x_size, y_size, text, box_width, box_height, lines);
    const int32_t ellipsis_width = measure_rest("...", 0, false, font, x_size, y_size);
    const int32_t hyphen_width = measure_rest("-", 0, false, font, x_size, y_size);
    const COLOUR col = colour;
    const COLOUR bg = background ? *background : COLOUR_INVISIBLE;
    const COLOUR ul = underline ? *underline : COLOUR_INVISIBLE;

    for (int32_t k = 0; k < n; ++k)
    {
        const TEXT_LINE& line = lines[k];
        const int32_t tail = (line.flags & TEXT_LINE_ELLIPSIS) ? ellipsis_width
                             : (line.flags & TEXT_LINE_HYPHEN) ? hyphen_width
                                                               : 0;
        int32_t lx;
        if (flags & TEXT_FLAG_ALIGN_LEFT)
            lx = x1;
        else if (flags & TEXT_FLAG_ALIGN_RIGHT)
            lx = x2 - line.width - tail;
        else
            lx = x1 + (box_width - line.width) / 2 - tail / 2;
        int32_t ly;
        if (flags & TEXT_FLAG_ALIGN_TOP)
            ly = y1 + k * y_size;
        else if (flags & TEXT_FLAG_ALIGN_BOTTOM)
            ly = y2 + (k - n) * y_size;
        else
            ly = y1 + (box_height - n * y_size) / 2 + k * y_size;

        draw_text_with_effects(clamp16(lx), clamp16(ly), col, &bg, &ul, font, x_size, y_size, text + line.start, flags,
                               clamp16(line.chars), (line.flags & TEXT_LINE_HEX) != 0);
        if (line.flags & (TEXT_LINE_ELLIPSIS | TEXT_LINE_HYPHEN))
        {
            const char* mark = (line.flags & TEXT_LINE_ELLIPSIS) ? "..." : "-";
            draw_text_with_effects(clamp16(lx + line.width), clamp16(ly), col, &bg, &ul, font, x_size, y_size, mark,
                                   flags, -1, false);
        }
    }
}

void IMAGE::draw_character(int16_t x, int16_t y, const COLOUR& colour, const COLOUR* background,
                           const COLOUR* underline, int8_t font, int16_t x_size, int16_t y_size, int character,
                           int16_t flags)
{
    using namespace image_text_impl;
    character_buffer[0] = static_cast<char>(character & 0xFF);
    character_buffer[1] = 0;
    draw_text_with_effects(x, y, colour, background, underline, font, x_size, y_size, character_buffer, flags, -1,
                           false);
}

// The formatted forms write into one buffer of 5120 bytes; a longer result is cut
// there rather than written past it.
void IMAGE::draw_text_format(int16_t x, int16_t y, const COLOUR& colour, const COLOUR* background,
                             const COLOUR* underline, int8_t font, int16_t x_size, int16_t y_size, const char* format,
                             ...)
{
    using namespace image_text_impl;
    if (!format)
        return;
    va_list args;
    va_start(args, format);
    std::vsnprintf(format_buffer, sizeof(format_buffer), format, args);
    va_end(args);
    draw_text_with_effects(x, y, colour, background, underline, font, x_size, y_size, format_buffer, 0, -1, false);
}

void IMAGE::draw_text_format_no_underline(int16_t x, int16_t y, const COLOUR& colour, const COLOUR* background,
                                          int8_t font, int16_t x_size, int16_t y_size, const char* format, ...)
{
    using namespace image_text_impl;
    if (!format)
        return;
    va_list args;
    va_start(args, format);
    std::vsnprintf(format_buffer, sizeof(format_buffer), format, args);
    va_end(args);
    draw_text_with_effects(x, y, colour, background, nullptr, font, x_size, y_size, format_buffer, 0, -1, false);
}

void IMAGE::draw_text_format_default_font(int16_t x, int16_t y, const COLOUR& colour, const COLOUR* background,
                                          const char* format, ...)
{
    using namespace image_text_impl;
    if (!format)
        return;
    va_list args;
    va_start(args, format);
    std::vsnprintf(format_buffer, sizeof(format_buffer), format, args);
    va_end(args);
    draw_text_with_effects(x, y, colour, background, nullptr, default_font_id, default_glyph_width,
                           default_glyph_height, format_buffer, 0, -1, false);
}
