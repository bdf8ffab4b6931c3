#include "gui/core/wm_text_win.h"

#include <algorithm>
#include <cstring>
#include <new>

#include "gui/core/wm_scrollbar.h"
#include "platform/fatal_error.h"
#include "platform/folder.h"
#include "platform/image.h"
#include "platform/image_cache.h"
#include "platform/mouse_handler.h"
#include "platform/text_file.h"

namespace
{
// Lines read by load_text_file are cut into pieces of this many bytes.
constexpr int16_t text_file_line_size = 1024;

WM_RESULT_CODE refresh_owner(WM_SCREEN_OBJECT*, intptr_t window, intptr_t)
{
    reinterpret_cast<WM_TEXT_WIN*>(window)->refresh();
    return 0;
}

bool is_line_break(char c) { return c == '\n' || c == '\r'; }
} // namespace

// ---- Construction ------------------------------------------------------------------------

WM_TEXT_WIN::WM_TEXT_WIN(int16_t x1, int16_t y1, int16_t x2, int16_t y2, int16_t extra_gap, int16_t ring,
                         int16_t bar_width, const COLOUR& active_colour, const COLOUR& background_colour,
                         const COLOUR& text_colour, bool is_selectable, bool is_visible, WM_CALLBACK cb,
                         intptr_t data_1, intptr_t data_2)
    : WM_SCREEN_OBJECT(is_visible, cb, data_1, data_2)
{
    WM_STYLE_SET bar_style;
    bar_style.style_flags = 0;
    bar_style.extended_flags = ssef_sb_with_buttons;
    bar_style.scrollbar_button_width = bar_width;
    bar_style.scrollbar_slider_width = bar_width;
    bar_style.bg_colour = background_colour;
    bar_style.fg_colour = text_colour;
    bar_style.active_colour = active_colour;
    const auto gap = static_cast<int16_t>(extra_gap + get_border_width(shading_type));
    initialise(x1, y1, x2, y2, ring, is_selectable, COLOUR_INVISIBLE, COLOUR_INVISIBLE, 255, -1, -1,
               WM_TW_INDENTED_BORDER | WM_TW_LEFT_JUSTIFY, 0x000F, bar_style, gap, gap, gap, gap);
}

WM_TEXT_WIN::WM_TEXT_WIN(int16_t x1, int16_t y1, int16_t x2, int16_t y2, const WM_STYLE_SET& style,
                         const WM_STYLE_SET& bar_style, int16_t ring, bool is_selectable, WM_CALLBACK cb,
                         intptr_t data_1, intptr_t data_2)
    : WM_SCREEN_OBJECT(style.visible != 0, cb, data_1, data_2)
{
    shading_type = style.shading_type;
    const uint32_t s = style.style_flags;
    static constexpr struct
    {
        uint32_t style;
        uint16_t window;
    } flag_table[] = {
        {ssf_hfading, WM_TW_HFADING},
        {ssf_vfading, WM_TW_VFADING},
        {ssf_left_justify_text, WM_TW_LEFT_JUSTIFY},
        {ssf_right_justify_text, WM_TW_RIGHT_JUSTIFY},
        {ssf_darkened_background, WM_TW_DARKENED},
        {ssf_shadow_text, WM_TW_SHADOW_TEXT},
        {ssf_inset_text, WM_TW_INSET_TEXT},
        {ssf_chiseled_text, WM_TW_CHISELED_TEXT},
        {ssf_top_align_text, WM_TW_TOP_ALIGN},
        {ssf_bottom_align_text, WM_TW_BOTTOM_ALIGN},
    };
    uint16_t flags = 0;
    const bool indented = (s & ssf_draw_border) && (s & ssf_indent_border);
    if (indented)
        flags |= WM_TW_INDENTED_BORDER;
    if ((s & ssf_draw_border) && (s & ssf_outstanding_border))
        flags |= WM_TW_RAISED_BORDER;
    for (const auto& f : flag_table)
        if (s & f.style)
            flags |= f.window;
    const auto box_flags = static_cast<uint16_t>((style.shading_flags & 0x7FFF) | (indented ? 0x8000 : 0));
    initialise(x1, y1, x2, y2, ring, is_selectable, style.bg_colour, style.fading_colour, style.font_id,
               style.font_x_sz, style.font_y_sz, flags, box_flags, bar_style, style.border_left_gap,
               style.border_right_gap, style.border_top_gap, style.border_bottom_gap);
    if (style.get_image_filename() != nullptr)
        set_background_image(style.image_path, style.get_image_filename(), &style);
}

void WM_TEXT_WIN::initialise(int16_t x1, int16_t y1, int16_t x2, int16_t y2, int16_t ring, bool is_selectable,
                             const COLOUR& background_colour, const COLOUR& second_colour, uint8_t font,
                             int16_t font_width, int16_t font_height, uint16_t window_flags, uint16_t box_flags,
                             const WM_STYLE_SET& bar_style, int16_t left, int16_t right, int16_t top,
                             int16_t bottom)
{
    kind_flags |= WM_KIND_TEXT_WIN;
    background.set_cache(&get_image_cache());
    std::fill(std::begin(glyph_widths), std::end(glyph_widths), static_cast<int16_t>(-1));
    const IMAGE* screen = get_target_image();
    font_id = font == 255 ? static_cast<uint8_t>(screen->get_default_font_id()) : font;
    font_x_sz = font_width == -1 ? screen->get_default_glyph_width() : font_width;
    font_y_sz = font_height == -1 ? screen->get_default_glyph_height() : font_height;
    const auto default_gap = static_cast<int16_t>(get_border_width(shading_type) + 5);
    gap_left = left == -1 ? default_gap : left;
    gap_right = right == -1 ? default_gap : right;
    gap_top = top == -1 ? default_gap : top;
    gap_bottom = bottom == -1 ? default_gap : bottom;
    bg_colour = background_colour;
    fading_colour = second_colour;
    text_flags = window_flags;
    shading_flags = box_flags;
    selectable = is_selectable;
    scroll_style.copy_from(bar_style);

    scroll_value.type = INT_S32_TYPE;
    scroll_value.set_long(scroll_value.minimum, 0);
    scroll_value.set_long(scroll_value.maximum, 1);
    scroll_value.set_value(0);

    // A ring needs room for at least one line (counted unsigned, so that the optimiser
    // sees the bound it keeps).
    ring_size = std::max<int16_t>(ring, 1);
    lines.reset(new (std::nothrow) LINE[static_cast<uint16_t>(ring_size)]);
    if (!lines)
        report_fatal_error(0x90, nullptr);
    paragraphs.reset(new (std::nothrow) PARAGRAPH[static_cast<uint16_t>(ring_size)]);
    if (!paragraphs)
        report_fatal_error(0x91, nullptr);

    x = x1;
    y = y1;
    width = 0;
    height = 0;
    update_page_last();
    resize(static_cast<int16_t>(x2 - x1 + 1), static_cast<int16_t>(y2 - y1 + 1), false);
    refresh_if_visible();
}

WM_TEXT_WIN::~WM_TEXT_WIN()
{
    drop_focus_and_press();
    clear();
}

void WM_TEXT_WIN::refresh_if_visible()
{
    if (visible)
        refresh();
}

// ---- Measuring ----------------------------------------------------------------------------

int32_t WM_TEXT_WIN::char_width(unsigned char c)
{
    int16_t& w = glyph_widths[c];
    if (w < 0)
    {
        // One character at a time: a font the screen cannot use still counts 1 a byte.
        const char one[2] = {static_cast<char>(c), '\0'};
        w = std::max<int16_t>(0, get_target_image()->get_text_width(static_cast<int8_t>(font_id), font_x_sz,
                                                                       font_y_sz, one));
    }
    return w;
}

int16_t WM_TEXT_WIN::scroll_bar_width() const
{
    return scroll_bar != nullptr ? scroll_style.scrollbar_button_width : 0;
}

void WM_TEXT_WIN::update_page_last()
{
    page_last = static_cast<int16_t>((height - gap_bottom - gap_top - 2) / line_height() - 1);
}

int16_t WM_TEXT_WIN::column_at(int16_t line_index, int16_t pointer_x)
{
    if (line_index < 0 || line_index >= ring_size || lines[line_index].text == nullptr)
        return 0;
    const char* t = lines[line_index].text;
    const int32_t target = pointer_x - x - gap_left;
    // The prefix of m characters is the first wider than the target when the running
    // width passes it after adding character m - 1.
    int32_t w = 0;
    int32_t m = 0;
    if (w > target)
        return 0;
    for (; t[m] != '\0'; ++m)
    {
        w += char_width(static_cast<unsigned char>(t[m]));
        if (w > target)
            return static_cast<int16_t>(m);  // prefix length m + 1, column m
    }
    return static_cast<int16_t>(m - 1);
}

// ---- Adding text --------------------------------------------------------------------------

bool WM_TEXT_WIN::add_text(const char* text, const char* link_text, const COLOUR& colour, bool refresh_now,
                           bool allow_scroll_bar)
{
    if (text == nullptr)
        return false;
    if (link_text == nullptr)
        link_text = "";
    // Every CR and every LF ends a paragraph, so CR LF leaves an empty one between the
    // two parts and a closing line break an empty one last.
    bool overflow = false;
    const char* start = text;
    for (const char* p = text;; ++p)
    {
        if (*p != '\0' && !is_line_break(*p))
            continue;
        add_paragraph(start, static_cast<size_t>(p - start), link_text, colour);
        const PARAGRAPH& added = paragraphs[(paragraph_next + ring_size - 1) % ring_size];
        overflow = add_line(added.text.c_str(), added.link.c_str(), colour, allow_scroll_bar);
        if (*p == '\0')
            break;
        start = p + 1;
    }
    if (refresh_now)
        refresh();
    return allow_scroll_bar || !overflow;
}

void WM_TEXT_WIN::add_paragraph(const char* text, size_t length, const char* link_text, const COLOUR& colour)
{
    PARAGRAPH& p = paragraphs[paragraph_next];
    p.text.assign(text, length);
    p.link.assign(link_text);
    p.colour = colour;
    p.used = true;
    paragraph_next = static_cast<int16_t>((paragraph_next + 1) % ring_size);
    paragraph_count = std::min<int16_t>(static_cast<int16_t>(paragraph_count + 1), ring_size);
}

bool WM_TEXT_WIN::add_line(const char* text, const char* link_text, const COLOUR& colour, bool allow_scroll_bar)
{
    const int32_t available = width - gap_left - gap_right - scroll_bar_width() - 2;
    const char* t = text;
    for (;;)
    {
        LINE& line = lines[line_next];
        if (line_next == selection_start_line)
            selection_start_line = selection_end_line = selection_start_column = selection_end_column = -1;
        line.text = t;
        line.link = link_text;
        line.colour = colour;
        line_next = static_cast<int16_t>((line_next + 1) % ring_size);
        line_count = std::min<int16_t>(static_cast<int16_t>(line_count + 1), ring_size);

        // F: the characters that fit, found with a running width (the first prefix at
        // least as wide as the room is one character too many).
        int32_t length = 0;
        int32_t fit = -1;
        int32_t w = 0;
        for (; t[length] != '\0'; ++length)
        {
            w += char_width(static_cast<unsigned char>(t[length]));
            if (fit < 0 && w >= available)
                fit = length;
        }
        int32_t end = length;
        if (w >= available && fit >= 0)
        {
            end = fit;
            if (t[fit] != ' ')
                for (int32_t i = fit - 1; i >= 1; --i)
                    if (t[i] == ' ')
                    {
                        end = i;
                        break;
                    }
            end = std::max<int32_t>(end, 1);
        }
        line.shown = static_cast<int16_t>(std::min<int32_t>(end, INT16_MAX));
        int32_t next = end;
        while (t[next] == ' ')
            ++next;
        if (t[next] == '\0')
            break;
        t += next;
    }

    if (scroll_bar == nullptr)
    {
        if (line_count <= page_last + 1)
            return false;
        scroll_step = 0.0;
        if (!allow_scroll_bar)
            return true;
        create_scroll_bar();
        return true;
    }
    update_scroll_bar();
    return false;
}

void WM_TEXT_WIN::create_scroll_bar()
{
    const auto right = static_cast<int16_t>(x + width - 1);
    const auto bottom = static_cast<int16_t>(y + height - 1);
    const int16_t bar_width = scroll_style.scrollbar_button_width;
    scroll_bar = new WM_SCROLLBAR(static_cast<int16_t>(right - bar_width), static_cast<int16_t>(y + 3),
                                  static_cast<int16_t>(right - 3), static_cast<int16_t>(bottom - 3), &scroll_value,
                                  scroll_style, refresh_owner, reinterpret_cast<intptr_t>(this), 0);
    scroll_bar->visible = visible;
    scroll_bar->redraw();
    // The lines are narrower by the bar now: lay everything out again.
    rewrap();
    scroll_value.set_value(show_from_top ? scroll_value.get_maximum() : 0);
    scroll_step = static_cast<double>(scroll_bar->get_track_length() - bar_width) / (ring_size - page_last - 1);
    add_object(scroll_bar, false);
    update_scroll_bar();
}

void WM_TEXT_WIN::update_scroll_bar()
{
    if (scroll_bar == nullptr || scroll_step == 0.0)
        return;
    const double slider = scroll_bar->get_track_length() - (line_count - page_last - 1) * scroll_step;
    scroll_bar->set_slider_length(static_cast<int16_t>(std::clamp<double>(slider, 0, INT16_MAX)));
    scroll_value.set_long(scroll_value.maximum, line_count - 1 - page_last);
    if (show_from_top)
        scroll_value.set_value(scroll_value.get_maximum());
}

void WM_TEXT_WIN::remove_scroll_bar()
{
    if (scroll_bar == nullptr)
        return;
    WM_SCROLLBAR* bar = scroll_bar;
    scroll_bar = nullptr;
    scroll_step = 0.0;
    if (std::find(children.begin(), children.end(), bar) != children.end())
        remove_object(bar, true, false);
    else
        dispose_screen_object(bar);
}

void WM_TEXT_WIN::rewrap()
{
    clear_selection();
    for (int16_t i = 0; i < ring_size; ++i)
        lines[i] = LINE();
    line_next = 0;
    line_count = 0;
    const bool full = paragraph_count == ring_size;
    const int16_t first = full ? paragraph_next : 0;
    const int16_t count = full ? ring_size : paragraph_next;
    const bool had_bar = scroll_bar != nullptr;
    for (int16_t k = 0; k < count; ++k)
    {
        const PARAGRAPH& p = paragraphs[(first + k) % ring_size];
        add_line(p.text.c_str(), p.link.c_str(), p.colour, true);
        // The call that made the scroll bar has laid everything out again.
        if (!had_bar && scroll_bar != nullptr)
            break;
    }
}

void WM_TEXT_WIN::resize(int16_t new_width, int16_t new_height, bool resize_children)
{
    if (new_width == width && new_height == height)
        return;
    WM_SCREEN_OBJECT::resize(new_width, new_height, resize_children);
    remove_scroll_bar();
    update_page_last();
    rewrap();
}

bool WM_TEXT_WIN::load_text_file(const FOLDER& folder, const char* file_name, const COLOUR& colour)
{
    TEXT_FILE file;
    if (!file.open(folder, file_name, 0, false))
        return false;
    file.line_limit = text_file_line_size;
    char buffer[text_file_line_size];
    bool any = false;
    while (file.read_line(buffer))
    {
        add_text(buffer, "", colour, visible, true);
        any = true;
    }
    file.close();
    return any;
}

void WM_TEXT_WIN::clear()
{
    clear_selection();
    for (int16_t i = 0; i < ring_size; ++i)
    {
        lines[i] = LINE();
        paragraphs[i] = PARAGRAPH();
    }
    line_next = line_count = paragraph_next = paragraph_count = 0;
    remove_scroll_bar();
    scroll_value.set_long(scroll_value.maximum, 1);
    scroll_value.set_value(0);
}

// ---- Selection ----------------------------------------------------------------------------

void WM_TEXT_WIN::clear_selection()
{
    selection_start_line = selection_start_column = selection_end_line = selection_end_column = -1;
    refresh_if_visible();
}

int16_t WM_TEXT_WIN::line_age(int16_t index) const
{
    const int16_t oldest = line_count < ring_size ? 0 : line_next;
    return static_cast<int16_t>((index - oldest + ring_size) % ring_size);
}

bool WM_TEXT_WIN::is_line_selected(int16_t index) const
{
    if (!has_selection())
        return false;
    if (selection_start_line <= selection_end_line)
        return index >= selection_start_line && index <= selection_end_line;
    return index >= selection_start_line || index <= selection_end_line;
}

char* WM_TEXT_WIN::get_selected_text(char* buffer, int32_t size) const
{
    if (buffer == nullptr || size <= 0)
        return buffer;
    buffer[0] = '\0';
    if (!has_selection())
        return buffer;
    int32_t used = 0;
    auto append = [&](const char* from, int32_t count) {
        const int32_t n = std::min(count, size - 1 - used);
        if (n <= 0)
            return;
        std::memcpy(buffer + used, from, static_cast<size_t>(n));
        used += n;
        buffer[used] = '\0';
    };
    int16_t i = selection_start_line;
    for (int16_t guard = 0; guard < ring_size; ++guard)
    {
        const LINE& line = lines[i];
        if (line.text != nullptr)
        {
            int32_t from = i == selection_start_line ? std::max<int32_t>(selection_start_column, 0) : 0;
            int32_t to = i == selection_end_line ? std::min<int32_t>(selection_end_column + 1, line.shown) : line.shown;
            if (to > from)
                append(line.text + from, to - from);
            append(" ", 1);
        }
        if (i == selection_end_line)
            break;
        i = static_cast<int16_t>((i + 1) % ring_size);
    }
    return buffer;
}

// ---- Background ---------------------------------------------------------------------------

bool WM_TEXT_WIN::set_background_image(const char* folder_path, const char* image_name, const WM_STYLE_SET* style)
{
    return load_box_frames(&background, folder_path, image_name, style);
}

bool WM_TEXT_WIN::set_background_image_from_folder(const FOLDER* folder, const char* image_name,
                                                   const WM_STYLE_SET* style)
{
    return load_box_frames_from_folder(&background, folder, image_name, style);
}

// ---- Line look-ups --------------------------------------------------------------------------

const char* WM_TEXT_WIN::get_line_text(int16_t index) const
{
    return index >= 0 && index < ring_size ? lines[index].text : nullptr;
}

int16_t WM_TEXT_WIN::get_line_length(int16_t index) const
{
    return index >= 0 && index < ring_size ? lines[index].shown : 0;
}

const char* WM_TEXT_WIN::get_line_link(int16_t index) const
{
    return index >= 0 && index < ring_size ? lines[index].link : nullptr;
}

COLOUR WM_TEXT_WIN::get_line_colour(int16_t index) const
{
    return index >= 0 && index < ring_size ? lines[index].colour : COLOUR_INVISIBLE;
}

const char* WM_TEXT_WIN::get_paragraph_text(int16_t index) const
{
    return index >= 0 && index < ring_size && paragraphs[index].used ? paragraphs[index].text.c_str() : nullptr;
}

int16_t WM_TEXT_WIN::get_line_index(int16_t n) const
{
    if (n < 0 || n >= line_count)
        return -1;
    const int16_t oldest = line_count < ring_size ? 0 : line_next;
    return static_cast<int16_t>((oldest + n) % ring_size);
}

int16_t WM_TEXT_WIN::get_first_shown_line() const
{
    // A page that holds the whole ring shows it from its oldest line.
    if (line_count == ring_size && page_last + 1 >= ring_size)
        return line_next;
    if (line_count <= page_last)
        return 0;
    int32_t first = line_next - page_last - scroll_value.get_value() - 1;
    while (first < 0)
        first += ring_size;
    return static_cast<int16_t>(first % ring_size);
}

int16_t WM_TEXT_WIN::get_rows_shown() const
{
    return static_cast<int16_t>(std::clamp<int32_t>(page_last + 1, 0, line_count));
}

int16_t WM_TEXT_WIN::get_block_offset() const
{
    if (text_flags & WM_TW_TOP_ALIGN)
        return 0;
    const int16_t first = get_first_shown_line();
    int32_t used = 0;
    for (int16_t k = 0; k < get_rows_shown(); ++k)
        if (lines[(first + k) % ring_size].text != nullptr)
            ++used;
    const int32_t space = height - gap_top - gap_bottom - used * line_height();
    return static_cast<int16_t>((text_flags & WM_TW_BOTTOM_ALIGN) ? space : space / 2);
}

int16_t WM_TEXT_WIN::get_line_at(int16_t pointer_y) const
{
    // Lines are found where they are drawn, block offset included.
    const int32_t dy = pointer_y - y - gap_top - get_block_offset();
    if (dy < 0)
        return -1;
    const int32_t row = dy / line_height();
    if (row >= get_rows_shown())
        return -1;
    const int16_t index = static_cast<int16_t>((get_first_shown_line() + row) % ring_size);
    return lines[index].text != nullptr ? index : -1;
}

// ---- Pointer input --------------------------------------------------------------------------

WM_RESULT_CODE WM_TEXT_WIN::monitor()
{
    WM_RESULT_CODE r = WM_SCREEN_OBJECT::monitor();
    if (r != 0)
        return r;
    const bool left_down = is_mouse_button_down(MOUSE_BUTTON_LEFT);
    const bool right_down = is_mouse_button_down(MOUSE_BUTTON_RIGHT);
    if (!visible)
    {
        left_was_down = left_down;
        return 0;
    }
    if (!selectable && has_selection() &&
        (selection_start_line != selection_end_line || selection_start_column != selection_end_column))
        clear_selection();

    const int16_t mx = get_mouse_x(), my = get_mouse_y();
    const bool over =
        x < mx && mx < x + width - 1 - scroll_bar_width() && y < my && my < y + height - 1;
    const int16_t line = over ? get_line_at(my) : -1;

    if (right_down)
        right_held = true;
    if (left_down && over)
    {
        if (!left_was_down)
        {
            left_held = true;
            if (selectable)
            {
                anchor_x = mx;
                anchor_y = my;
                anchor_line = line;
            }
        }
        else if (left_held && selectable && (mx != anchor_x || my != anchor_y))
        {
            if (anchor_line != -1)
            {
                selection_anchor_line = anchor_line;
                selection_anchor_column = column_at(anchor_line, anchor_x);
                anchor_line = -1;
            }
            if (line != -1 && selection_anchor_line != -1)
            {
                const int16_t column = column_at(line, mx);
                const int16_t a = line_age(selection_anchor_line), b = line_age(line);
                const bool anchor_first =
                    a < b || (a == b && selection_anchor_column <= column);
                selection_start_line = anchor_first ? selection_anchor_line : line;
                selection_start_column = anchor_first ? selection_anchor_column : column;
                selection_end_line = anchor_first ? line : selection_anchor_line;
                selection_end_column = anchor_first ? column : selection_anchor_column;
            }
            // Near the top or bottom edge a drag scrolls (only a window that can scroll).
            const int16_t lh = line_height();
            if (scroll_bar != nullptr && my < y + gap_top + lh)
                scroll_value.set_value(scroll_value.get_value() + 1);
            else if (scroll_bar != nullptr && my > y + height - 1 - gap_bottom - lh)
                scroll_value.set_value(scroll_value.get_value() - 1);
            refresh();
        }
    }

    const bool left_up = left_held && !left_down;
    const bool right_up = right_held && !right_down;
    if (left_up || right_up)
    {
        const bool dragged = selectable && left_up && anchor_x != -1 && (mx != anchor_x || my != anchor_y);
        if (over && !dragged)
        {
            clear_selection();
            if (line != -1 && lines[line].link != nullptr && lines[line].link[0] != '\0')
            {
                clicked_link = lines[line].link;
                left_released = left_up;
                right_released = right_up;
                r = fire_callback();
                clicked_link = nullptr;
            }
        }
        left_held = left_down;
        right_held = right_down;
        anchor_x = anchor_y = anchor_line = -1;
    }
    left_was_down = left_down;
    return r;
}
