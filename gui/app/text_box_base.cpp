// The text box's construction, its read-only layout and its sizes.
#include "gui/app/text_box_base.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <strings.h>

#include "gui/core/wm_script.h"
#include "gui/core/wm_style_set.h"
#include "gui/skin/gui_skin.h"
#include "gui/widgets/wm_grid.h"

namespace text_box_base_impl
{
// Longest piece read at once: a word longer than this is read in pieces.
constexpr size_t word_buffer_limit = 1023;
constexpr size_t tag_part_limit = 1023;

// One layout pass over the text (a second runs when the scroll bar takes room).
class LAYOUT
{
  public:
    LAYOUT(TEXT_BOX_BASE& owner, const WM_STYLE_SET& word, const WM_STYLE_SET& blank_style)
        : box(owner), word_style(word), blank(blank_style), multi((owner.flags & TEXT_BOX_MULTI_LINE) != 0),
          password((owner.flags & TEXT_BOX_PASSWORD) != 0), editable((owner.flags & TEXT_BOX_EDITABLE) != 0),
          tags((owner.flags & TEXT_BOX_LITERAL) == 0)
    {
    }

    void run()
    {
        const std::string& text = box.text;
        const size_t length = text.size();
        size_t i = 0;
        while (true)
        {
            const unsigned char c = i < length ? static_cast<unsigned char>(text[i]) : 0;
            const bool separator = c == ' ' || c < 32 || (c == '<' && tags) || buffer.size() >= word_buffer_limit;
            if (!separator)
            {
                add_to_buffer(c, i);
                ++i;
                continue;
            }
            if (!buffer.empty())
                finish_word(i);
            if (c == 0)
                break;
            if (c == ' ' || (c == '\n' && !multi))
                add_blank(i);
            else if (c == '\n')
            {
                break_line(static_cast<int32_t>(i));
                current_run = nullptr;
            }
            else if (c == '<' && tags)
            {
                size_t next = 0;
                if (read_tag(i, &next))
                {
                    i = next;
                    continue;
                }
                add_to_buffer(c, i); // not a whole tag: an ordinary character
            }
            else if (c >= 32)
                add_to_buffer(c, i); // a word character that came on a full buffer
            // other control characters (tab, carriage return) are not shown
            ++i;
        }
        // The end: the last line gets its line-end word.
        append(make_line_end(static_cast<int32_t>(length)));
        set_line_words();
    }

  private:
    void add_to_buffer(unsigned char c, size_t i)
    {
        if (buffer.empty())
            buffer_first = static_cast<int32_t>(i);
        buffer += password ? '*' : static_cast<char>(c);
    }

    // Appends the piece to the current run when it is of the colour in force and the
    // line still has room (a single line always has). Runs are measured by what they
    // grow, not again as a whole, so a long line stays linear.
    bool merge(const std::string& piece, int32_t last_index)
    {
        if (current_run == nullptr || current_run->text.empty() || current_run->tag_colour != colour)
            return false;
        const int16_t growth = current_run->measure(piece.data(), static_cast<int32_t>(piece.size()));
        if (multi && line_width + growth > box.text_width)
            return false;
        current_run->text += piece;
        current_run->width = static_cast<int16_t>(current_run->width + growth);
        current_run->last_index = last_index;
        line_width += growth;
        return true;
    }

    TEXT_BOX_WORD* make_word(const std::string& word_text, int32_t first, int32_t last)
    {
        auto* word = new TEXT_BOX_WORD(0, 0, -1, -1, word_style, word_text.c_str());
        if (colour != 0)
            word->colour = colour;
        word->tag_colour = colour;
        word->first_index = first;
        word->last_index = last;
        word->enabled = box.enabled;
        return word;
    }

    void finish_word(size_t end)
    {
        const int32_t last = static_cast<int32_t>(end) - 1;
        if (!merge(buffer, last))
        {
            TEXT_BOX_WORD* word = make_word(buffer, buffer_first, last);
            if (multi && line_width + word->width > box.text_width)
                break_line(buffer_first);
            append(word);
            current_run = word;
        }
        buffer.clear();
    }

    void add_blank(size_t i)
    {
        const int32_t index = static_cast<int32_t>(i);
        const std::string piece = password ? "*" : " ";
        if (merge(piece, index))
            return;
        TEXT_BOX_WORD* word = make_word(piece, index, index);
        if (multi && line_width + word->width > box.text_width)
        {
            break_line(index);
            if (!editable)
            {
                // A read-only box drops the blank at a wrap.
                delete word;
                current_run = nullptr;
                return;
            }
        }
        append(word);
        current_run = word;
    }

    bool read_tag(size_t at, size_t* next)
    {
        const std::string& text = box.text;
        const size_t colon = text.find(':', at + 1);
        const size_t hash = colon == std::string::npos ? std::string::npos : text.find('#', colon + 1);
        const size_t close = hash == std::string::npos ? std::string::npos : text.find('>', hash + 1);
        if (close == std::string::npos)
            return false;
        TEXT_BOX_TAG tag;
        tag.name = text.substr(at + 1, std::min(colon - at - 1, tag_part_limit));
        tag.kind = text.substr(colon + 1, std::min(hash - colon - 1, tag_part_limit));
        tag.value = text.substr(hash + 1, std::min(close - hash - 1, tag_part_limit));
        box.tag_records.push_back(tag);
        *next = close + 1;
        if (strcasecmp(tag.kind.c_str(), "colour") == 0)
        {
            colour = static_cast<COLOUR>(std::strtoul(tag.value.c_str(), nullptr, 10));
            return true;
        }
        WM_SCREEN_OBJECT* shown = box.create_link_object(tag, colour, box.enabled != 0);
        if (shown == nullptr)
        {
            const std::string name = password ? std::string(tag.name.size(), '*') : tag.name;
            shown = make_word(name, static_cast<int32_t>(at), static_cast<int32_t>(close));
        }
        // The link word is exactly the size of what it shows, which is its only child;
        // having no text, nothing ever merges into it, so a NAME never breaks.
        auto* link = new TEXT_BOX_WORD(0, 0, static_cast<int16_t>(shown->width - 1),
                                       static_cast<int16_t>(shown->height - 1), word_style, "");
        link->add_object(shown, true);
        link->first_index = static_cast<int32_t>(at);
        link->last_index = static_cast<int32_t>(close);
        link->enabled = box.enabled;
        link->tag_colour = colour;
        if (multi && line_width + link->width > box.text_width)
            break_line(static_cast<int32_t>(at));
        append(link);
        current_run = link;
        return true;
    }

    TEXT_BOX_WORD* make_line_end(int32_t index)
    {
        auto* end = new TEXT_BOX_WORD(0, 0, -1, -1, word_style, "");
        end->first_index = index;
        end->last_index = index;
        end->enabled = box.enabled;
        return end;
    }

    void append(TEXT_BOX_WORD* word)
    {
        line.push_back(word);
        line_width += word->width;
    }

    void break_line(int32_t index)
    {
        append(make_line_end(index));
        set_line_words();
        ++row;
        line.clear();
        line_width = 0;
        current_run = nullptr;
    }

    // Puts the line into its grid row: every word but the last at its own width, the
    // line-end word takes the rest.
    void set_line_words()
    {
        WM_GRID* grid = box.grid;
        std::vector<int16_t> widths(line.size());
        int32_t used = 0;
        for (size_t c = 0; c + 1 < line.size(); ++c)
        {
            widths[c] = static_cast<int16_t>(-line[c]->width);
            used += line[c]->width;
        }
        const int32_t rest = grid->width - std::max<int16_t>(0, blank.border_left_gap) -
                             std::max<int16_t>(0, blank.border_right_gap) - used;
        widths.back() = static_cast<int16_t>(rest >= 2 ? -rest : -1);
        grid->set_columns(static_cast<int16_t>(widths.size()), widths.data());
        for (size_t c = 0; c < line.size(); ++c)
            if (grid->set_cell(static_cast<int16_t>(c), row, line[c]) == nullptr)
                delete line[c];
        line.clear();
    }

    TEXT_BOX_BASE& box;
    const WM_STYLE_SET& word_style;
    const WM_STYLE_SET& blank;
    const bool multi;
    const bool password;
    const bool editable;
    const bool tags;
    std::string buffer;
    int32_t buffer_first = 0;
    TEXT_BOX_WORD* current_run = nullptr;
    int32_t line_width = 0;
    int32_t row = 0;
    std::vector<TEXT_BOX_WORD*> line;
    COLOUR colour = 0; // no colour tag in force: the word style's colour
};
} // namespace text_box_base_impl

namespace tbi = text_box_base_impl;

TEXT_BOX_BASE::TEXT_BOX_BASE(GUI_SKIN* box_skin, int16_t left, int16_t top, int16_t right, int16_t bottom,
                             const char* initial_text, int32_t length_limit, const char* allowed, int16_t box_flags,
                             const char* prefix, WM_CALLBACK box_callback, intptr_t data_1, intptr_t data_2)
    : WM_SCREEN_OBJECT(true, box_callback, data_1, data_2)
{
    skin = box_skin != nullptr ? box_skin : &get_gui_skin();
    style_prefix = prefix != nullptr ? prefix : "";
    max_length = length_limit > 0 ? length_limit : 256;
    if (allowed != nullptr)
    {
        allowed_characters = allowed;
        has_allowed_characters = true;
    }
    flags = box_flags;
    x = left;
    y = top;
    width = static_cast<int16_t>(right - left + 1);
    height = static_cast<int16_t>(bottom - top + 1);
    focusable = (flags & (TEXT_BOX_SELECTABLE | TEXT_BOX_EDITABLE)) != 0;
    background = new WM_SCRIPT(0, 0, static_cast<int16_t>(width - 1), static_cast<int16_t>(height - 1),
                               skin->get_style_set("TEXT_BOX_BACKGROUND", style_prefix.c_str()), "");
    add_object(background, true);
    // A password box keeps its text in one buffer as long as it stays within the
    // limit, so typing leaves no moved-out copies of it on the heap.
    if ((flags & TEXT_BOX_PASSWORD) != 0)
        text.reserve(static_cast<size_t>(max_length) + 1);
    text = initial_text != nullptr ? initial_text : "";
    layout_pending = 1;
}

TEXT_BOX_BASE::~TEXT_BOX_BASE()
{
    drop_focus_and_press();
    // A password must not outlive the box that took it.
    if ((flags & TEXT_BOX_PASSWORD) != 0)
        wipe_text();
}

void TEXT_BOX_BASE::wipe_text()
{
    // Through a volatile pointer, so the stores are not dropped as dead.
    volatile char* p = text.data();
    for (size_t i = 0; i < text.size(); ++i)
        p[i] = 0;
    text.clear();
    for (TEXT_EDIT& edit : undo_list)
    {
        volatile char* r = edit.removed.data();
        for (size_t i = 0; i < edit.removed.size(); ++i)
            r[i] = 0;
        volatile char* n = edit.inserted.data();
        for (size_t i = 0; i < edit.inserted.size(); ++i)
            n[i] = 0;
    }
    undo_list.clear();
    undo_position = -1;
}

WM_SCREEN_OBJECT* TEXT_BOX_BASE::create_link_object(const TEXT_BOX_TAG&, COLOUR, bool)
{
    return nullptr;
}

void TEXT_BOX_BASE::layout()
{
    const char* prefix = style_prefix.c_str();
    const WM_STYLE_SET& word_style = skin->get_style_set("TEXT_BOX_WORD", prefix);
    const WM_STYLE_SET& blank = skin->get_style_set("BLANK");
    const WM_STYLE_SET& scrollbar_style = skin->get_style_set("TEXT_BOX_SCROLLBAR", prefix);
    if (width < 2 || height < 2)
        return;
    if (grid == nullptr)
    {
        TEXT_BOX_WORD sample(0, 0, -1, -1, word_style, " ");
        int16_t unit = sample.height != 0 ? sample.height : get_grid_row_height(blank, nullptr);
        unit = std::max<int16_t>(1, static_cast<int16_t>(unit - blank.y_spacing));
        const int16_t gl = std::max<int16_t>(0, background->border_left_gap);
        const int16_t gr = std::max<int16_t>(0, background->border_right_gap);
        const int16_t gt = std::max<int16_t>(0, background->border_top_gap);
        const int16_t gb = std::max<int16_t>(0, background->border_bottom_gap);
        grid = new WM_GRID(gl, gt, static_cast<int16_t>(background->width - gr - 1),
                           static_cast<int16_t>(background->height - gb - 1),
                           static_cast<int16_t>(unit + blank.y_spacing), 1, nullptr, blank, scrollbar_style, nullptr, 0,
                           0);
        grid->visible = blank.visible != 0;
        // A long text has as many lines as it needs.
        grid->row_limit = -1;
        background->add_object(grid, true);
        text_width = grid->width;
    }
    // At most one more pass in practice: a narrower width never needs fewer lines.
    for (int pass = 0; pass < 3; ++pass)
    {
        grid->clear(true);
        tag_records.clear();
        tbi::LAYOUT(*this, word_style, blank).run();
        if (!is_multi_line())
            break;
        const bool fits = grid->row_count == 0 || grid->get_inner_height() >= grid->get_content_height();
        const int16_t usable = fits ? grid->width : static_cast<int16_t>(grid->width - scrollbar_style.grid_scrollbar_width);
        if (usable == text_width)
            break;
        text_width = usable;
    }
    grid->update_visible_rows();
    caret = TEXT_POSITION{};
    selection_start = TEXT_POSITION{};
    selection_end = TEXT_POSITION{};
    start_is_active = false;
}

void TEXT_BOX_BASE::caret_to_end()
{
    const int32_t rows = get_line_count();
    if (rows == 0)
        return;
    caret.row = rows - 1;
    caret.column = get_word_count(caret.row) - 1;
    caret.x = 0;
    caret.offset = 0;
}

void TEXT_BOX_BASE::set_text(const char* new_text)
{
    text = new_text != nullptr ? new_text : "";
    if (static_cast<int32_t>(text.size()) > max_length)
        max_length = static_cast<int32_t>(text.size());
    layout();
    caret_to_end();
    layout_pending = 0;
}

void TEXT_BOX_BASE::set_enabled(bool on)
{
    if ((enabled != 0) == on)
        return;
    enabled = on ? 1 : 0;
    layout();
    caret_to_end();
    layout_pending = 0;
}

void TEXT_BOX_BASE::resize(int16_t new_width, int16_t new_height, bool resize_children)
{
    if (new_width == width && new_height == height)
        return;
    if (grid != nullptr)
    {
        background->remove_object(grid, true, true);
        grid = nullptr;
    }
    WM_SCREEN_OBJECT::resize(new_width, new_height, false);
    background->resize(new_width, new_height, true);
    layout();
    caret_to_end();
    layout_pending = 0;
}

bool TEXT_BOX_BASE::can_take_focus()
{
    return enabled && (flags & (TEXT_BOX_SELECTABLE | TEXT_BOX_EDITABLE)) != 0;
}

int32_t TEXT_BOX_BASE::get_line_count() const
{
    return grid != nullptr ? grid->row_count : 0;
}

int32_t TEXT_BOX_BASE::get_word_count(int32_t row) const
{
    const WM_GRID_ROW* r = grid != nullptr ? grid->get_row(row) : nullptr;
    return r != nullptr ? r->column_count : 0;
}

TEXT_BOX_WORD* TEXT_BOX_BASE::get_word(int32_t row, int32_t column) const
{
    return grid != nullptr ? static_cast<TEXT_BOX_WORD*>(grid->get_cell(static_cast<int16_t>(column), row)) : nullptr;
}
