/*
 * Measures and paints one run of text on the screen image. The constructor takes font, colours and
 * gaps from the style and then sizes the word, going through the replaceable text_box_measure
 * pointer for a fitted width. Rendering works from those stored fields: selection first, text over
 * it, caret last, inside a clip narrowed to the word's rectangle.
 */
#include "gui/app/text_box_word.h"

#include <algorithm>
#include <cstring>

#include "gui/core/wm_style_set.h"
#include "platform/image.h"
#include "platform/window.h"

namespace text_box_word_impl
{
int16_t measure_in_screen_font(const TEXT_BOX_WORD& word, const char* piece, int32_t length)
{
    IMAGE* screen = get_screen_image(0);
    if (screen == nullptr || piece == nullptr || length <= 0)
        return 0;
    // Capped before the narrowing to int16_t: a length of 40000 becomes 32767, where a plain cast
    // would give -25536.
    const int16_t count = static_cast<int16_t>(std::min<int32_t>(length, INT16_MAX));
    return screen->get_text_width(static_cast<int8_t>(word.font_id), word.font_x_size, word.font_y_size, piece,
                                  count);
}

int16_t font_height_of(const TEXT_BOX_WORD& word)
{
    // A size of 0 or less means the style sets none, so the screen's glyph height stands in, or 0
    // when there is no screen.
    if (word.font_y_size > 0)
        return word.font_y_size;
    IMAGE* screen = get_screen_image(0);
    return screen != nullptr ? screen->get_default_glyph_height() : 0;
}
} // namespace text_box_word_impl

TEXT_BOX_MEASURE text_box_measure = text_box_word_impl::measure_in_screen_font;

void reset_text_box_measure()
{
    text_box_measure = text_box_word_impl::measure_in_screen_font;
}

TEXT_BOX_WORD::TEXT_BOX_WORD(int16_t left, int16_t top, int16_t right, int16_t bottom, const WM_STYLE_SET& style,
                             const char* word_text)
    : WM_SCREEN_OBJECT(true)
{
    text = word_text != nullptr ? word_text : "";
    colour = style.fg_colour;
    highlight_colour = style.highlight_colour;
    font_id = style.font_id;
    font_x_size = style.font_x_sz;
    font_y_size = style.font_y_sz;
    // A negative gap in the style counts as 0, so it can neither shrink a fitted height nor push
    // the text upwards.
    top_gap = std::max<int16_t>(0, style.border_top_gap);
    bottom_gap = std::max<int16_t>(0, style.border_bottom_gap);
    x = left;
    y = top;
    // Measuring reads the font fields and the fitted height reads the gaps as well, so all of them
    // must be set before this point. With given edges, left 10 and right 19 make a width of 10.
    width = right == -1 ? measure(text.data(), static_cast<int32_t>(text.size()))
                        : static_cast<int16_t>(right - left + 1);
    height = bottom == -1 ? static_cast<int16_t>(text_box_word_impl::font_height_of(*this) + top_gap + bottom_gap)
                          : static_cast<int16_t>(bottom - top + 1);
}

TEXT_BOX_WORD::~TEXT_BOX_WORD()
{
    drop_focus_and_press();
}

int16_t TEXT_BOX_WORD::measure(const char* piece, int32_t length) const
{
    return text_box_measure(*this, piece, length);
}

void TEXT_BOX_WORD::render()
{
    IMAGE* screen = get_screen_image(0);
    if (screen == nullptr || !screen->has_pixels())
        return;
    // The clip in force is kept here and put back at the end; otherwise later drawing would stay
    // cut to this word.
    const int16_t left = screen->get_clip_left(), top = screen->get_clip_top();
    const int16_t right = screen->get_clip_right(), bottom = screen->get_clip_bottom();
    screen->intersect_clip(x, y, static_cast<int16_t>(x + width - 1), static_cast<int16_t>(y + height - 1));
    // Offsets count from the word's left edge, and a negative highlight_from means nothing is
    // selected. A disabled word shows neither selection nor caret.
    if (enabled && highlight_from >= 0)
        screen->fill_rect(static_cast<int16_t>(x + highlight_from), y, static_cast<int16_t>(x + highlight_to),
                          static_cast<int16_t>(y + height - 1), highlight_colour, true);
    const int16_t font_height = text_box_word_impl::font_height_of(*this);
    // Centres the font height between the gaps: height 20, gaps of 2 and 2 and a font height of 12
    // put the text 2 + (20 - 2 - 2 - 12) / 2 = 4 below y.
    const int16_t text_y = static_cast<int16_t>(y + top_gap + (height - top_gap - bottom_gap - font_height) / 2);
    // The drawing takes no defaults: a style's -1 (255 for the font) is the screen's own.
    const int8_t font = font_id == 255 ? screen->get_default_font_id() : static_cast<int8_t>(font_id);
    const int16_t x_size = font_x_size > 0 ? font_x_size : screen->get_default_glyph_width();
    if (!text.empty())
        screen->draw_text_with_effects(x, text_y, colour, nullptr, nullptr, font, x_size, font_height, text.c_str(),
                                       enabled ? 0 : 4);
    if (enabled && caret_x >= 0)
        screen->draw_line(static_cast<int16_t>(x + caret_x), text_y, static_cast<int16_t>(x + caret_x),
                          static_cast<int16_t>(text_y + font_height - 1), colour, 1, 0);
    screen->set_clip(left, top, right, bottom);
}
