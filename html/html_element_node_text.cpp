// Text flow: a node's text broken into pieces that fit the room left on its parent's
// line, each piece one label or link button placed on that line.
#include "html/html_element_node.h"

#include "gui/core/wm_script.h"
#include "gui/core/wm_style_set.h"
#include "html/html_link.h"
#include "html/html_style_set.h"
#include "html/html_table.h"
#include "platform/font.h"
#include "platform/image.h"
#include "platform/window.h"
#include "platform/text_file.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <string>
#include <vector>

namespace
{

// Prefix widths of a text in the working style's font, from the cached glyph advances,
// so a long piece is measured once rather than again for every word it loses.
// The advances of one font and size, kept across runs and pages: a page has few of them
// and thousands of text runs. Each names the font it was measured in (the slot's face
// and name), so a slot loaded again with another font is measured again.
struct ADVANCES
{
    int8_t font;
    int16_t fw;
    int16_t fh;
    const void* face;
    char face_name[sizeof(FONT_SLOT::display_name)];
    int32_t width[256];
};
std::vector<ADVANCES> known;

void name_font_of(ADVANCES* a)
{
    const FONT_SLOT* slot = get_font_slot(a->font);
    a->face = slot ? slot->face : nullptr;
    std::memset(a->face_name, 0, sizeof a->face_name);
    if (slot)
        std::memcpy(a->face_name, slot->display_name, sizeof a->face_name);
}

// Whether the slot still holds the font the advances were measured in: the same face
// under the same name, and every printable character as wide as measured (their glyphs
// stay rendered, so asking again costs little), so another font loaded under the same
// name, whose face may come back at the same address, is measured anew.
bool is_font_still_measured(const ADVANCES& a)
{
    ADVANCES now;
    now.font = a.font;
    name_font_of(&now);
    if (now.face != a.face || std::memcmp(now.face_name, a.face_name, sizeof a.face_name) != 0)
        return false;
    IMAGE* screen = get_screen_image(0);
    if (!screen)
        return false;
    for (int32_t c = '!'; c <= '~'; ++c)
    {
        const char one[2] = {static_cast<char>(c), 0};
        if (screen->get_text_width(a.font, a.fw, a.fh, one) != a.width[c])
            return false;
    }
    return true;
}

void measure_prefixes(const WM_STYLE_SET& style, const char* text, int32_t length, std::vector<int32_t>* prefix)
{
    // The screen is asked only for its defaults or for advances not known yet.
    IMAGE* screen = style.font_id == 255 || style.font_x_sz == -1 || style.font_y_sz == -1 ? get_screen_image(0)
                                                                                            : nullptr;
    int8_t font = style.font_id == 255 ? (screen ? screen->get_default_font_id() : -1)
                                       : static_cast<int8_t>(style.font_id);
    int16_t fw = style.font_x_sz != -1 ? style.font_x_sz : screen ? screen->get_default_glyph_width() : 0;
    int16_t fh = style.font_y_sz != -1 ? style.font_y_sz : screen ? screen->get_default_glyph_height() : 0;
    const int32_t* advances = nullptr;
    for (const ADVANCES& a : known)
    {
        if (a.font == font && a.fw == fw && a.fh == fh)
            advances = a.width;
    }
    if (!advances)
    {
        screen = get_screen_image(0);
        if (known.size() >= 64)
            known.clear();
        ADVANCES a{font, fw, fh, nullptr, {}, {}};
        name_font_of(&a);
        // Measured one character at a time the way labels measure whole texts, so the
        // sum over a piece is the label's own width.
        for (int32_t c = 1; c < 256; ++c)
        {
            char one[2] = {static_cast<char>(c), 0};
            a.width[c] = screen ? screen->get_text_width(font, fw, fh, one) : 0;
        }
        known.push_back(a);
        advances = known.back().width;
    }
    prefix->resize(static_cast<size_t>(length) + 1);
    (*prefix)[0] = 0;
    bool in_run = false;
    for (int32_t i = 0; i < length; ++i)
    {
        unsigned char c = static_cast<unsigned char>(text[i]);
        int32_t w = 0;
        if (c == static_cast<unsigned char>(TEXT_ESCAPE_RUN))
            in_run = !in_run;
        else
            w = in_run ? advances['?'] / 5 : advances[c];
        (*prefix)[i + 1] = (*prefix)[i] + w;
    }
}

// The working style's sizes of " " and of "" (its gaps alone), asked once or twice per
// piece of text: answered again while the style's font and gaps are those of one of
// the last few questions (a piece's label is made with its gaps one wider).
struct MEASURED_GAPS
{
    int8_t font = 0;
    int16_t fw = 0, fh = 0;
    int16_t left = 0, right = 0, top = 0, bottom = 0;
    int32_t shading = 0;
    bool known = false;
    int16_t blank_w = 0, blank_h = 0, gap_w = 0;
};
MEASURED_GAPS measured[4];
int32_t next_measured = 0;

const MEASURED_GAPS& measure_working_gaps(const WM_STYLE_SET& style = get_html_working_style_set())
{
    // The font as get_text_size resolves it, so a changed default is a new question (the
    // screen is asked only for a default: page labels name their font and sizes).
    IMAGE* screen = style.font_id == 255 || style.font_x_sz == -1 || style.font_y_sz == -1 ? get_screen_image(0)
                                                                                            : nullptr;
    const int8_t font = style.font_id == 255 ? (screen ? screen->get_default_font_id() : -1)
                                             : static_cast<int8_t>(style.font_id);
    const int16_t fw = style.font_x_sz != -1 ? style.font_x_sz : screen ? screen->get_default_glyph_width() : 0;
    const int16_t fh = style.font_y_sz != -1 ? style.font_y_sz : screen ? screen->get_default_glyph_height() : 0;
    const int32_t shading = static_cast<int32_t>(style.shading_type);
    auto answers = [&](const MEASURED_GAPS& m) {
        return m.known && m.font == font && m.fw == fw && m.fh == fh && m.left == style.border_left_gap &&
               m.right == style.border_right_gap && m.top == style.border_top_gap &&
               m.bottom == style.border_bottom_gap && m.shading == shading;
    };
    // A run asks twice (its blank, then its labels' gaps one wider), so the answer
    // before the last one is tried first.
    static int32_t recent[2] = {0, 1};
    auto answer = [&](int32_t i) -> const MEASURED_GAPS& {
        recent[0] = recent[1];
        recent[1] = i;
        return measured[i];
    };
    if (answers(measured[recent[0]]))
        return answer(recent[0]);
    for (int32_t i = 0; i < 4; ++i)
        if (answers(measured[i]))
            return answer(i);
    answer(next_measured);
    MEASURED_GAPS& m = measured[next_measured];
    next_measured = (next_measured + 1) % 4;
    m.font = font, m.fw = fw, m.fh = fh;
    m.left = style.border_left_gap, m.right = style.border_right_gap;
    m.top = style.border_top_gap, m.bottom = style.border_bottom_gap;
    m.shading = shading;
    style.get_text_size(" ", &m.blank_w, &m.blank_h);
    style.get_text_size("", &m.gap_w, nullptr);
    m.known = true;
    return m;
}
// The two measures a text run asks of the working style before its first piece (its
// gaps, and its labels' sizes with the gaps one wider), kept for the runs after it while
// their font, gaps and shading are the same: a statistics page's runs all ask alike.
// Only for styles that name their font and sizes (a default is the screen's, which may
// change), and forgotten with the measured gaps.
struct RUN_MEASURES
{
    bool known = false;
    uint8_t font_id = 0;
    int16_t fw = 0, fh = 0;
    int16_t left = 0, right = 0, top = 0, bottom = 0;
    int32_t shading = 0;
    int16_t gap_w = 0;
    MEASURED_GAPS label;
};
RUN_MEASURES last_run_measures;

void measure_run(WM_STYLE_SET& working, int16_t* gap_w, MEASURED_GAPS* label)
{
    RUN_MEASURES& r = last_run_measures;
    const bool explicit_font = working.font_id != 255 && working.font_x_sz != -1 && working.font_y_sz != -1;
    if (explicit_font && r.known && r.font_id == working.font_id && r.fw == working.font_x_sz &&
        r.fh == working.font_y_sz && r.left == working.border_left_gap && r.right == working.border_right_gap &&
        r.top == working.border_top_gap && r.bottom == working.border_bottom_gap &&
        r.shading == static_cast<int32_t>(working.shading_type))
    {
        *gap_w = r.gap_w;
        *label = r.label;
        return;
    }
    *gap_w = measure_working_gaps(working).gap_w;
    working.border_top_gap = static_cast<int16_t>(working.border_top_gap + 1);
    working.border_bottom_gap = static_cast<int16_t>(working.border_bottom_gap + 1);
    *label = measure_working_gaps(working);
    working.border_top_gap = static_cast<int16_t>(working.border_top_gap - 1);
    working.border_bottom_gap = static_cast<int16_t>(working.border_bottom_gap - 1);
    r.known = explicit_font;
    r.font_id = working.font_id, r.fw = working.font_x_sz, r.fh = working.font_y_sz;
    r.left = working.border_left_gap, r.right = working.border_right_gap;
    r.top = working.border_top_gap, r.bottom = working.border_bottom_gap;
    r.shading = static_cast<int32_t>(working.shading_type);
    r.gap_w = *gap_w;
    r.label = *label;
}

// The horizontal gaps a label made with the working style adds to its text's width,
// learnt from the first label of each font, gaps and shading: a label told its width
// does not measure its text again (a statistics page makes tens of thousands).
struct LABEL_GAPS
{
    int8_t font = 0;
    int16_t fw = 0, fh = 0;
    int16_t left = 0, right = 0;
    int32_t shading = 0;
    bool known = false;
    int32_t gaps = 0;
};
struct GAPS_TABLE
{
    LABEL_GAPS entries[4];
    int32_t next = 0;

    const LABEL_GAPS* find(const MEASURED_GAPS& m, const WM_STYLE_SET& style) const
    {
        for (const LABEL_GAPS& g : entries)
            if (g.known && g.font == m.font && g.fw == m.fw && g.fh == m.fh && g.left == style.border_left_gap &&
                g.right == style.border_right_gap && g.shading == m.shading)
                return &g;
        return nullptr;
    }
    void learn(const MEASURED_GAPS& m, const WM_STYLE_SET& style, int32_t gaps)
    {
        LABEL_GAPS& g = entries[next];
        next = (next + 1) % 4;
        g.font = m.font, g.fw = m.fw, g.fh = m.fh;
        g.left = style.border_left_gap, g.right = style.border_right_gap;
        g.shading = m.shading;
        g.gaps = gaps;
        g.known = true;
    }
    void forget()
    {
        for (LABEL_GAPS& g : entries)
            g.known = false;
    }
};
// Labels, and link buttons (whose caption-fitted width is their text's and their gaps'
// in the same way).
GAPS_TABLE label_gaps;
GAPS_TABLE link_gaps;

// The piece's text width from the prefix widths, or -1 where they are not the label's
// own measure (a piece holding an escape run of wide characters).
int32_t get_piece_text_width(const char* t, int32_t start, int32_t end, const std::vector<int32_t>& prefix)
{
    if (end <= start)
        return -1;
    if (std::memchr(t + start, TEXT_ESCAPE_RUN, static_cast<size_t>(end - start)) != nullptr)
        return -1;
    const int32_t w = prefix[static_cast<size_t>(end)] - prefix[static_cast<size_t>(start)];
    return w < 0 || w > 30000 ? -1 : w;
}
} // namespace

void get_html_working_blank_size(int16_t* width, int16_t* height)
{
    const MEASURED_GAPS& m = measure_working_gaps();
    *width = m.blank_w;
    *height = m.blank_h;
}

void forget_html_text_gaps()
{
    std::erase_if(known, [](const ADVANCES& a) { return !is_font_still_measured(a); });
    for (MEASURED_GAPS& m : measured)
        m.known = false;
    last_run_measures.known = false;
    label_gaps.forget();
    link_gaps.forget();
}

void HTML_ELEMENT_NODE::place_piece(WM_SCREEN_OBJECT* object, int32_t kind, int32_t side_gaps, char first,
                                    bool ends_with_blank)
{
    HTML_ELEMENT_NODE* p = parent;
    // Every piece is drawn inside its style's side gaps. A piece that goes on right after
    // another piece of text where the text itself joins them (a link and the ", " after
    // it, a caption's blank and a name) would show both pieces' gaps as a blank the text
    // does not have: it stands over the gaps instead, so the two read as the one text
    // they are. Two words that meet without a blank (the links of a title bar's row)
    // keep the gaps that part them.
    const bool joined = p->text_end_blank != 0 || (first != '\0' && std::isalnum(static_cast<unsigned char>(first)) == 0);
    const int32_t shared = joined && blank_before == 0 && p->text_end_x >= 0 && p->text_end_x == p->cursor_x &&
                                   p->cursor_x > p->get_left_edge() && get_padding_left() == 0
                               ? std::max<int32_t>(side_gaps, 0)
                               : 0;
    int32_t outer_w = object->get_width() + get_padding_left() + get_padding_right() - shared;
    int32_t outer_h = object->get_height() + get_padding_top() + get_padding_bottom();
    int16_t nx = html_px(p->cursor_x - shared + get_padding_left());
    int16_t ny = html_px(p->cursor_y + get_padding_top());
    if (kind >= 2)
    {
        auto* button = static_cast<HTML_LINK*>(object);
        button->node_x = nx;
        button->node_y = ny;
        button->set_link_target(link.c_str());
        button->callback = HTML_LINK::on_click;
        button->user_data_1 = reinterpret_cast<intptr_t>(this);
        button->user_data_2 = 40;
        button->data_command = kind == 3 ? HTML_LINK_SORT : HTML_LINK_FOLLOW;
        button->click_flags = 2;
        if (kind == 3)
        {
            button->sort_kind = style ? style->sort_kind : 0;
            button->set_owner_node(this);
        }
        buttons.add(button);
    }
    else
    {
        auto* label = static_cast<FIXED_SIZE_WM_SCRIPT*>(object);
        label->node_x = nx;
        label->node_y = ny;
        scripts.add(label);
    }
    finish_inline_item(outer_w, outer_h);
    p->text_end_x = get_padding_right() == 0 ? p->cursor_x : -1;
    p->text_end_blank = ends_with_blank ? 1 : 0;
}

int32_t HTML_ELEMENT_NODE::layout_text_run(int32_t kind)
{
    HTML_ELEMENT_NODE* p = parent;
    // Blanks replacing no-break spaces keep the length.
    const int32_t length = text.length();
    if (!p || length == 0)
        return 0;
    WM_STYLE_SET& working = get_html_working_style_set();
    if (style)
        style->copy_to_style_set(&working);
    if (has_nbsp)
        replace_nbsp();
    const char* t = text.c_str();
    int32_t pos = (p->cursor_x == p->get_padding_left() && length > 0 && t[0] == ' ') ? 1 : 0;
    // One buffer for every run: a page has tens of thousands of short ones.
    static std::vector<int32_t> prefix;
    measure_prefixes(working, t, length, &prefix);
    // A label is made with gaps one wider: its sizes are asked once for the whole run.
    int16_t gap_w = 0;
    MEASURED_GAPS label_measure;
    measure_run(working, &gap_w, &label_measure);
    auto width_of = [&](int32_t a, int32_t b) { return gap_w + prefix[b] - prefix[a]; };
    int32_t made = 0;
    std::string piece_text;
    int32_t next_newline = -1;
    while (pos < length || pos == 0)
    {
        if (html_layout_overflow)
            break;  // nothing is made past the last place a screen object can take
        if (next_newline < pos)
        {
            // Found once per line, not once per piece, so a long line stays linear.
            const char* found =
                static_cast<const char*>(std::memchr(t + pos, '\n', static_cast<size_t>(length - pos)));
            next_newline = found ? static_cast<int32_t>(found - t) : length;
        }
        int32_t newline = next_newline < length ? next_newline : -1;
        if (newline == pos)
        {
            p->break_line();
            ++pos;
            if (pos >= length)
                break;
            continue;
        }
        int32_t end = newline >= 0 ? newline : length;
        bool ends_at_newline = newline >= 0;
        int32_t start = pos;
        if (pos > 0)
        {
            while (start < end && t[start] == ' ')
                ++start;
        }
        int32_t piece_end = end;
        int32_t consumed = end + (ends_at_newline ? 1 : 0);
        if (max_width > 0)
        {
            if (p->cursor_x >= p->get_padding_left() + max_width)
                p->break_line();
            for (;;)
            {
                int32_t room = max_width - (p->cursor_x - p->get_padding_left());
                if (width_of(start, piece_end) <= room)
                    break;
                int32_t last = piece_end - 1;
                while (last >= start && t[last] == ' ')
                    --last;
                // The farthest end that still fits, found on the prefix widths.
                int32_t fit = static_cast<int32_t>(
                    std::upper_bound(prefix.begin() + start, prefix.begin() + piece_end + 1, prefix[start] + room - gap_w) -
                    prefix.begin()) - 1;
                int32_t blank = -1;
                for (int32_t b = std::min(fit, last - 1); b > start; --b)
                {
                    if (t[b] == ' ')
                    {
                        blank = b;
                        break;
                    }
                }
                if (blank > start)
                {
                    piece_end = blank;
                    consumed = blank + 1;
                    break;
                }
                bool has_blank_inside = false;
                for (int32_t b = std::max(last - 1, start); b > start && !has_blank_inside; --b)
                    has_blank_inside = t[b] == ' ';
                if (has_blank_inside)
                {
                    // Even the first word does not fit beside what the line holds.
                    if (p->cursor_x == p->get_left_edge())
                    {
                        int32_t first_blank = start + 1;
                        while (t[first_blank] != ' ')
                            ++first_blank;
                        piece_end = first_blank;
                        consumed = first_blank + 1;
                        break;
                    }
                    p->break_line();
                    continue;
                }
                if (last >= start && t[start] == ' ')
                {
                    start = start + 1;
                    piece_end = end;
                    consumed = end + (ends_at_newline ? 1 : 0);
                    p->break_line();
                    continue;
                }
                if (p->cursor_x == p->get_left_edge())
                    break;  // one word wider than the room: it goes unbroken
                piece_end = end;
                consumed = end + (ends_at_newline ? 1 : 0);
                p->break_line();
            }
        }
        // A piece that runs to the text's end is its own caption; others are copied out.
        const char* caption = t + length;
        if (piece_end >= length && start <= length)
            caption = t + start;
        else if (piece_end > start)
        {
            piece_text.assign(t + start, static_cast<size_t>(piece_end - start));
            caption = piece_text.c_str();
        }
        working.border_top_gap = static_cast<int16_t>(working.border_top_gap + 1);
        working.border_bottom_gap = static_cast<int16_t>(working.border_bottom_gap + 1);
        WM_SCREEN_OBJECT* object = nullptr;
        const int32_t piece_text_width = get_piece_text_width(t, start, piece_end, prefix);
        if (kind >= 2)
        {
            if (!style || style->hover_colour == 0)
                working.mouse_over_text_colour = 0xFF0000FF;
            const int32_t text_width = get_piece_text_width(t, start, piece_end, prefix);
            const LABEL_GAPS* known_gaps = text_width >= 0 ? link_gaps.find(label_measure, working) : nullptr;
            const int32_t link_width = known_gaps ? known_gaps->gaps + text_width : 0;
            if (known_gaps && link_width > 0 && link_width < 30000)
                object = new HTML_LINK(working, caption, link_width);
            else
            {
                object = new HTML_LINK(working, caption);
                if (text_width >= 0 && !known_gaps)
                    link_gaps.learn(label_measure, working, object->get_width() - text_width);
            }
            measure_font(true);
        }
        else
        {
            const MEASURED_GAPS& gaps = label_measure;
            const int32_t text_width = get_piece_text_width(t, start, piece_end, prefix);
            const LABEL_GAPS* known_gaps = text_width >= 0 ? label_gaps.find(gaps, working) : nullptr;
            const int32_t label_width = known_gaps ? known_gaps->gaps + text_width : 0;
            if (known_gaps && label_width > 0 && label_width < 30000)
                object = FIXED_SIZE_WM_SCRIPT::make(0, 0, static_cast<int16_t>(label_width - 1), -1, working,
                                                    caption);
            else
            {
                object = FIXED_SIZE_WM_SCRIPT::make(0, 0, -1, -1, working, caption);
                if (text_width >= 0 && !known_gaps)
                    label_gaps.learn(gaps, working, object->get_width() - text_width);
            }
            set_font_measures(label_measure.blank_w, label_measure.blank_h);
        }
        working.border_top_gap = static_cast<int16_t>(working.border_top_gap - 1);
        working.border_bottom_gap = static_cast<int16_t>(working.border_bottom_gap - 1);
        // The piece's side gaps: what its width holds beyond its text.
        place_piece(object, kind, piece_text_width >= 0 ? object->get_width() - piece_text_width : 0,
                    piece_end > start ? t[start] : '\0', piece_end > start && t[piece_end - 1] == ' ');
        ++made;
        pos = consumed;
        if (pos >= length && !ends_at_newline)
            break;
        p->break_line();
        if (pos >= length)
            break;
    }
    if (prefix.capacity() > (1u << 20))
        std::vector<int32_t>().swap(prefix);  // a huge text's widths are not kept
    if (kind == 1)
        p->break_line();
    if (kind == 3 && made > 0)
    {
        for (HTML_ELEMENT_NODE* n = parent; n; n = n->parent)
        {
            if (n->element_type == HTML_TR)
            {
                n->row_sort_kind = 1;
                break;
            }
        }
    }
    return 1;
}
