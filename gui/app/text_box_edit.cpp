// The text box's interaction: caret and selection, keys and typed characters, the
// pointer, the clipboard, the undo history, the edit menu and the focus.
#include <algorithm>
#include <cstring>
#include <strings.h>

#include "gui/app/text_box_base.h"
#include "gui/core/wm_page_manager.h"
#include "gui/core/wm_style_set.h"
#include "gui/skin/gui_skin.h"
#include "gui/widgets/wm_button.h"
#include "gui/widgets/wm_floating_menu.h"
#include "gui/widgets/wm_grid.h"
#include "platform/clipboard.h"
#include "platform/keyboard_handler.h"
#include "platform/mouse_handler.h"

namespace text_box_edit_impl
{
// One list shared by all boxes. type_character() tries the entries in this order and takes the
// first that fits, so the order of adding decides between two entries that match the same typing.
std::vector<TEXT_REPLACEMENT> replacements;
// Counted in bytes of the std::string, not in displayed characters.
constexpr size_t replacement_limit = 256;
constexpr int16_t text_pointer_shape = 5;

bool shift_held() { return is_key_down(PC_KEY_LEFT_SHIFT) || is_key_down(PC_KEY_RIGHT_SHIFT); }
bool control_held() { return is_key_down(PC_KEY_LEFT_CONTROL) || is_key_down(PC_KEY_RIGHT_CONTROL); }

// Text order: row, then column, then character offset.
int compare(const TEXT_POSITION& a, const TEXT_POSITION& b)
{
    // Only these three fields are compared. x is left out, so two places with the same row, column
    // and offset are equal even if their x differs. Example: column 5 of row 0 comes before column
    // 0 of row 1.
    if (a.row != b.row)
        return a.row < b.row ? -1 : 1;
    if (a.column != b.column)
        return a.column < b.column ? -1 : 1;
    if (a.offset != b.offset)
        return a.offset < b.offset ? -1 : 1;
    return 0;
}
bool same(const TEXT_POSITION& a, const TEXT_POSITION& b) { return compare(a, b) == 0; }

// 0 means no word or a word without text. Line-end words and link words both have empty text, so
// callers tell them apart by the column: the line end is the last one of its row.
int32_t word_length(const TEXT_BOX_WORD* word) { return word != nullptr ? static_cast<int32_t>(word->text.size()) : 0; }
} // namespace text_box_edit_impl

namespace tbe = text_box_edit_impl;

std::vector<TEXT_REPLACEMENT>& get_text_replacements() { return tbe::replacements; }

void add_text_replacement(const char* from, const char* to)
{
    std::string f = from != nullptr ? from : "";
    std::string t = to != nullptr ? to : "";
    // The cut comes before the search, so two long from texts that agree in their first 256 bytes
    // share one entry. A null from is stored as the empty text, which type_character() matches
    // after any character that reaches its replacement step.
    f.resize(std::min(f.size(), tbe::replacement_limit));
    t.resize(std::min(t.size(), tbe::replacement_limit));
    for (TEXT_REPLACEMENT& r : tbe::replacements)
        if (r.from == f)
        {
            r.to = t;
            return;
        }
    tbe::replacements.push_back({f, t});
}

void remove_text_replacement(const char* from)
{
    const std::string f = from != nullptr ? from : "";
    for (auto it = tbe::replacements.begin(); it != tbe::replacements.end(); ++it)
        if (it->from == f)
        {
            tbe::replacements.erase(it);
            // Leaves at once, because the erase has made the iterator invalid.
            return;
        }
}

// ---- Positions ---------------------------------------------------------------------------

int32_t TEXT_BOX_BASE::index_of(const TEXT_POSITION& p) const
{
    // A negative offset counts as 0. A position on a line-end word gives that word's first_index,
    // which on a wrapped row can equal the index of the next row's start.
    const TEXT_BOX_WORD* word = get_word(p.row, p.column);
    return word != nullptr ? word->first_index + std::max(0, p.offset) : -1;
}

// Halves the rows down to the first whose line-end word reaches the index, then scans words
// forward from one row earlier. This relies on last_index not falling from row to row. If two
// words cover the index, the earlier one is taken. With no rows, or an index that no word covers,
// the answer is the empty position.
TEXT_POSITION TEXT_BOX_BASE::position_of_index(int32_t index) const
{
    const int32_t rows = get_line_count();
    // Rows run in text order: find the row by its line end, then the word.
    int32_t lo = 0, hi = rows - 1;
    while (lo < hi)
    {
        const int32_t mid = (lo + hi) / 2;
        const TEXT_BOX_WORD* end = get_word(mid, get_word_count(mid) - 1);
        if (end != nullptr && end->last_index < index)
            lo = mid + 1;
        else
            hi = mid;
    }
    for (int32_t row = std::max(0, lo - 1); row < rows; ++row)
    {
        const int32_t n = get_word_count(row);
        for (int32_t c = 0; c < n; ++c)
        {
            const TEXT_BOX_WORD* w = get_word(row, c);
            if (w != nullptr && w->first_index <= index && index <= w->last_index)
            {
                TEXT_POSITION p;
                p.row = row;
                p.column = c;
                p.offset = index - w->first_index;
                const int32_t length = tbe::word_length(w);
                // A word without text can still span several indices, as a link word does for its
                // tag. The offset is then kept, but x stays 0 because there are no characters to
                // measure.
                p.x = (p.offset < 1 || p.offset > length) ? 0 : w->measure(w->text.data(), p.offset);
                return p;
            }
        }
    }
    return TEXT_POSITION{};
}

bool TEXT_BOX_BASE::next_position(const TEXT_POSITION& from, TEXT_POSITION* out) const
{
    *out = from;
    // A place between two words has one form, the start of the later word. In "abc" the offsets
    // run 0, 1, 2, and the next step is offset 0 of the following column, not offset 3. A word
    // without text is passed in a single step.
    const TEXT_BOX_WORD* w = get_word(from.row, from.column);
    if (w == nullptr)
        return false;
    const int32_t n = get_word_count(from.row);
    if (from.column < n - 1)
    {
        if (from.offset + 1 < tbe::word_length(w))
        {
            out->offset = from.offset + 1;
            out->x = w->measure(w->text.data(), out->offset);
        }
        else
            *out = TEXT_POSITION{from.column + 1, from.row, 0, 0};
        return true;
    }
    // From the line-end word the step goes to the next row's start. On a wrapped row this changes
    // the row while the text index may stay the same.
    if (from.row + 1 >= get_line_count())
        return false;
    *out = TEXT_POSITION{0, from.row + 1, 0, 0};
    return true;
}

bool TEXT_BOX_BASE::previous_position(const TEXT_POSITION& from, TEXT_POSITION* out) const
{
    *out = from;
    // The mirror of next_position(): it gives the same form of position, so stepping forward and
    // back again returns to the same place.
    const TEXT_BOX_WORD* w = get_word(from.row, from.column);
    if (w == nullptr)
        return false;
    const int32_t n = get_word_count(from.row);
    // The offset is ignored on the line-end word, so a step back from there goes to the word
    // before it, or to the row above if the row holds nothing else.
    if (from.column < n - 1 && from.offset > 0)
    {
        out->offset = from.offset - 1;
        out->x = out->offset < 1 ? 0 : w->measure(w->text.data(), out->offset);
        return true;
    }
    if (from.column == 0)
    {
        if (from.row == 0)
            return false;
        *out = TEXT_POSITION{get_word_count(from.row - 1) - 1, from.row - 1, 0, 0};
        return true;
    }
    const TEXT_BOX_WORD* before = get_word(from.row, from.column - 1);
    const int32_t length = tbe::word_length(before);
    out->column = from.column - 1;
    // Lands before the last character of the word: length 3 gives offset 2. An empty word gives 0,
    // and then x needs no measuring, so before is used only when it has text.
    out->offset = length > 0 ? length - 1 : 0;
    out->x = out->offset < 1 ? 0 : before->measure(before->text.data(), out->offset);
    return true;
}

namespace text_box_edit_impl
{
// Where a word step stops: a non-blank after a blank, a row's start, a link word.
bool is_word_stop(const TEXT_BOX_BASE& box, const TEXT_POSITION& p)
{
    // Called by the two word steps after each single step. A row that holds nothing but its
    // line-end word is passed over too, because that word is the last column.
    const int32_t n = box.get_word_count(p.row);
    if (p.column == n - 1)
        return false; // line ends are passed over
    if (p.column == 0 && p.offset == 0)
        return true;
    const TEXT_BOX_WORD* w = box.get_word(p.row, p.column);
    // Line ends were ruled out above, so an empty text here marks a link word.
    if (w != nullptr && w->text.empty())
        return true;
    const int32_t index = box.index_of(p);
    const std::string& text = box.text;
    if (index <= 0 || index > static_cast<int32_t>(text.size()))
        return false;
    // The place after the last character reads as a blank and is no stop. In "ab  cd" index 3 is a
    // blank after a blank, and index 4, the "c", is the stop. The space is the one character that
    // counts as blank here.
    const char here = index < static_cast<int32_t>(text.size()) ? text[static_cast<size_t>(index)] : ' ';
    return here != ' ' && text[static_cast<size_t>(index - 1)] == ' ';
}
} // namespace text_box_edit_impl

bool TEXT_BOX_BASE::next_word_position(const TEXT_POSITION& from, TEXT_POSITION* out) const
{
    // Steps at least once before testing, so a start that is itself a stop is left behind. In "one
    // two" index 0 leads to 4, and 4 leads to 7, where next_position() fails and the end of the
    // text is kept as the result.
    TEXT_POSITION p = from, q;
    bool moved = false;
    while (next_position(p, &q))
    {
        p = q;
        moved = true;
        if (tbe::is_word_stop(*this, p))
            break;
    }
    *out = p;
    return moved;
}

bool TEXT_BOX_BASE::previous_word_position(const TEXT_POSITION& from, TEXT_POSITION* out) const
{
    // In "one two" index 5 goes to 4, the start of the same word, while index 4 goes to 0, the
    // start of the word before. The loop also ends at the start of the text, where
    // previous_position() fails.
    TEXT_POSITION p = from, q;
    bool moved = false;
    while (previous_position(p, &q))
    {
        p = q;
        moved = true;
        if (tbe::is_word_stop(*this, p))
            break;
    }
    *out = p;
    return moved;
}

int32_t TEXT_BOX_BASE::word_left(int32_t row, int32_t column) const
{
    // Measured from the row's own left edge, the same origin that point_in_row() expects for its
    // target.
    int32_t left = 0;
    for (int32_t c = 0; c < column; ++c)
        if (const TEXT_BOX_WORD* w = get_word(row, c))
            left += w->width;
    return left;
}

bool TEXT_BOX_BASE::point_in_row(int32_t row, int32_t target, TEXT_POSITION* out) const
{
    // The target must be 0 or more: a negative one lies in no word and would fall through to the
    // line end. False means that a word was null, and out is then unchanged.
    const int32_t n = get_word_count(row);
    int32_t left = 0;
    for (int32_t c = 0; c + 1 < n; ++c)
    {
        const TEXT_BOX_WORD* w = get_word(row, c);
        if (w == nullptr)
            return false;
        if (target >= left && target < left + w->width)
        {
            const int32_t length = tbe::word_length(w);
            if (length == 0)
            {
                // A link word has no inner places, so its nearer edge is taken. With left 0 and
                // width 20, target 9 gives 10 >= 9 and the link's start; target 10 gives 9 >= 10,
                // which fails, and the place after the link.
                const int32_t l = left, r = left + w->width;
                *out = (r - target - 1 >= target - l) ? TEXT_POSITION{c, row, 0, 0} : TEXT_POSITION{c + 1, row, 0, 0};
                return true;
            }
            // The last boundary at or left of the target, by halving.
            int32_t lo = 0, hi = length - 1;
            while (lo < hi)
            {
                // Rounded up, because with hi one above lo a rounded-down middle would equal lo,
                // and lo = mid would then repeat without end.
                const int32_t mid = (lo + hi + 1) / 2;
                if (left + w->measure(w->text.data(), mid) <= target)
                    lo = mid;
                else
                    hi = mid - 1;
            }
            const int32_t l = left + (lo > 0 ? w->measure(w->text.data(), lo) : 0);
            const int32_t r = left + w->measure(w->text.data(), lo + 1);
            // Takes the nearer edge of the character. For a character from 10 to 20, target 14
            // gives 5 >= 5 and the left edge; target 15 gives 4 >= 6, which fails, and the right
            // edge. Past the last character the result is the next word's start, as in
            // next_position().
            if (r - target - 1 >= target - l + 1)
                *out = TEXT_POSITION{c, row, l - left, lo};
            else if (lo + 1 < length)
                *out = TEXT_POSITION{c, row, r - left, lo + 1};
            else
                *out = TEXT_POSITION{c + 1, row, 0, 0};
            return true;
        }
        left += w->width;
    }
    *out = TEXT_POSITION{n - 1, row, 0, 0};
    // A target to the right of the words gives the line-end word, so moving from a long row to a
    // shorter one ends at the shorter row's end.
    return true;
}

bool TEXT_BOX_BASE::position_above(const TEXT_POSITION& from, TEXT_POSITION* out) const
{
    *out = from;
    if (from.row <= 0 || get_word(from.row, from.column) == nullptr)
        return false;
    // x is taken afresh from the position each time. After passing through a short row, the next
    // step starts from the short row's x, not from the earlier wider one.
    return point_in_row(from.row - 1, word_left(from.row, from.column) + std::max(0, from.x), out);
}

bool TEXT_BOX_BASE::position_below(const TEXT_POSITION& from, TEXT_POSITION* out) const
{
    *out = from;
    if (from.row + 1 >= get_line_count() || get_word(from.row, from.column) == nullptr)
        return false;
    return point_in_row(from.row + 1, word_left(from.row, from.column) + std::max(0, from.x), out);
}

TEXT_POSITION TEXT_BOX_BASE::last_line_end() const
{
    const int32_t rows = get_line_count();
    if (rows == 0)
        return TEXT_POSITION{};
    // Counts on each row ending in its line-end word, which makes the last column of the last row
    // the end of the text.
    return TEXT_POSITION{get_word_count(rows - 1) - 1, rows - 1, 0, 0};
}

bool TEXT_BOX_BASE::end_position(const TEXT_POSITION& from, TEXT_POSITION* out) const
{
    *out = last_line_end();
    return out->column != -1 && !tbe::same(*out, from);
}

TEXT_POSITION TEXT_BOX_BASE::position_at_point(int16_t px, int16_t py) const
{
    if (grid == nullptr || grid->row_count == 0)
        return TEXT_POSITION{};
    // Just the visible rows are searched, and the point is pulled into them below. A drag that
    // leaves the box therefore still gives a position on the nearest visible row.
    const int32_t first = std::max(0, grid->first_visible_row);
    const int32_t last = std::min(grid->row_count - 1, std::max(first, grid->last_visible_row));
    const TEXT_BOX_WORD* first_word = get_word(first, 0);
    const TEXT_BOX_WORD* first_end = get_word(first, get_word_count(first) - 1);
    const TEXT_BOX_WORD* last_word = get_word(last, 0);
    if (first_word == nullptr || first_end == nullptr || last_word == nullptr)
        return TEXT_POSITION{};
    // The lower bound keeps the target of point_in_row() from being negative. The inner max keeps
    // the upper bound at or above the lower one, as std::clamp requires.
    const int32_t x = std::clamp<int32_t>(px, first_word->x, std::max<int32_t>(first_word->x, first_end->x + first_end->width - 1));
    const int32_t y = std::clamp<int32_t>(py, first_word->y, std::max<int32_t>(first_word->y, last_word->y + last_word->height - 1));
    for (int32_t row = first; row <= last; ++row)
    {
        const TEXT_BOX_WORD* w = get_word(row, 0);
        if (w == nullptr)
            continue;
        const TEXT_BOX_WORD* next = row < last ? get_word(row + 1, 0) : nullptr;
        // A gap between rows belongs to the row above it. With a row at y 10 of height 12 and the
        // next at 24, the bottom is 23, so a point at 22 or 23 still gives the first row.
        const int32_t bottom = next != nullptr ? next->y - 1 : w->y + w->height - 1;
        if (y >= w->y && (y <= bottom || row == last))
        {
            TEXT_POSITION p;
            point_in_row(row, x - w->x, &p);
            return p;
        }
    }
    TEXT_POSITION p;
    point_in_row(last, x - last_word->x, &p);
    return p;
}

// ---- Caret and selection -----------------------------------------------------------------

void TEXT_BOX_BASE::set_caret(const TEXT_POSITION& position)
{
    // Only stores the place and scrolls its row into view; no word is told. The old word keeps its
    // caret mark until hide_caret(), which finds that word through this field, so hide before
    // calling this and show afterwards.
    caret = position;
    if (grid == nullptr || caret.row < 0)
        return;
    if (grid->is_scrolling() && !grid->is_row_visible(caret.row))
        grid->show_row(caret.row);
    grid->update_visible_rows();
}

void TEXT_BOX_BASE::show_caret()
{
    if (TEXT_BOX_WORD* w = get_word(caret.row, caret.column))
    {
        w->caret_x = static_cast<int16_t>(std::max(0, caret.x));
        w->redraw();
    }
}

void TEXT_BOX_BASE::hide_caret()
{
    if (TEXT_BOX_WORD* w = get_word(caret.row, caret.column))
    {
        // -1 means that the word draws no caret; show_caret() keeps its value at 0 or above.
        w->caret_x = -1;
        w->redraw();
    }
}

void TEXT_BOX_BASE::update_selection(const TEXT_POSITION& p, bool extend)
{
    // The caret is the fixed anchor: it does not move while the selection grows, and p is compared
    // with it. A p equal to the caret starts no selection, and removes one that exists.
    const int order = tbe::compare(p, caret);
    if (!has_selection())
    {
        if (order < 0)
        {
            selection_start = p;
            selection_end = caret;
            start_is_active = true;
        }
        else if (order > 0)
        {
            selection_start = caret;
            selection_end = p;
            start_is_active = false;
        }
        return;
    }
    if (order == 0)
        remove_selection();
    else if (order < 0)
    {
        selection_start = p;
        start_is_active = true;
        // Without extend the other end returns to the caret; with it the far end stays. Caret at 5
        // and selection 5 to 8: a p at 3 gives 3 to 5 without extend, and 3 to 8 with it.
        if (!extend)
            selection_end = caret;
    }
    else
    {
        selection_end = p;
        start_is_active = false;
        if (!extend)
            selection_start = caret;
    }
}

void TEXT_BOX_BASE::remove_selection()
{
    // Forgets the range but leaves the words' highlight as it is. clear_highlights() needs the
    // range to find those words, so it has to run first.
    selection_start = TEXT_POSITION{};
    selection_end = TEXT_POSITION{};
    start_is_active = false;
}

namespace text_box_edit_impl
{
// Visits the words from the start's word to the end's word, both included. Rows in between are
// visited whole, with their line-end words. Call it only with a selection, since the range is read
// without a test.
template <typename F> void for_selected_words(TEXT_BOX_BASE& box, F visit)
{
    const TEXT_POSITION& s = box.selection_start;
    const TEXT_POSITION& e = box.selection_end;
    for (int32_t row = s.row; row <= e.row; ++row)
    {
        const int32_t n = box.get_word_count(row);
        const int32_t from = row == s.row ? s.column : 0;
        const int32_t to = row == e.row ? e.column : n - 1;
        for (int32_t c = from; c <= to && c < n; ++c)
            if (TEXT_BOX_WORD* w = box.get_word(row, c))
                visit(w, row, c);
    }
}
} // namespace text_box_edit_impl

void TEXT_BOX_BASE::highlight_selection()
{
    if (!has_selection())
        return;
    tbe::for_selected_words(*this, [this](TEXT_BOX_WORD* w, int32_t row, int32_t c) {
        const bool first = row == selection_start.row && c == selection_start.column;
        const bool last = row == selection_end.row && c == selection_end.column;
        // Values are x offsets inside the word, and a word that holds both ends gets both limits.
        // Example: a start at x 12 in a word of width 40 marks 12 to 39; a later word where the
        // end is at x 7 gets 0 to 7.
        w->highlight_from = static_cast<int16_t>(first ? selection_start.x : 0);
        w->highlight_to = static_cast<int16_t>(last ? selection_end.x : w->width - 1);
        w->redraw();
    });
}

void TEXT_BOX_BASE::clear_highlights()
{
    // Works on the range as it stands now, so it must be called before the range changes.
    // Otherwise words that drop out of it would stay highlighted.
    if (!has_selection())
        return;
    tbe::for_selected_words(*this, [](TEXT_BOX_WORD* w, int32_t, int32_t) {
        w->highlight_from = -1;
        w->highlight_to = -1;
        w->redraw();
    });
}

TEXT_POSITION TEXT_BOX_BASE::moving_end() const
{
    if (!has_selection())
        return caret;
    // The end that the next key step starts from; the opposite end is the one that stays.
    return start_is_active ? selection_start : selection_end;
}

void TEXT_BOX_BASE::selection_step(const TEXT_POSITION& target, bool extend)
{
    // The old range is cleared before it changes, and the new one is marked afterwards. The caret
    // is hidden while a selection exists but keeps its place, since update_selection() measures
    // from it. It is shown again when the selection shrinks to nothing.
    clear_highlights();
    update_selection(target, extend);
    if (has_selection())
    {
        highlight_selection();
        hide_caret();
    }
    else if (is_editable())
        show_caret();
}

void TEXT_BOX_BASE::move_caret(const TEXT_POSITION& target)
{
    hide_caret();
    set_caret(target);
    if (is_editable())
        show_caret();
}

void TEXT_BOX_BASE::collapse_selection(bool to_start)
{
    // The caret takes its new place from the selection, so the selection is removed last.
    hide_caret();
    set_caret(to_start ? selection_start : selection_end);
    if (is_editable())
        show_caret();
    clear_highlights();
    remove_selection();
}

bool TEXT_BOX_BASE::whole_text_selected() const
{
    return has_selection() && tbe::same(selection_start, TEXT_POSITION{0, 0, 0, 0}) &&
           tbe::same(selection_end, last_line_end());
}

WM_RESULT_CODE TEXT_BOX_BASE::select_all()
{
    if (!is_selectable())
        return 0;
    hide_caret();
    set_caret(last_line_end());
    clear_highlights();
    remove_selection();
    const int32_t rows = get_line_count();
    // A single row with one word is just a line end, that is, an empty text. There is nothing to
    // select then, and the caret is shown instead.
    if (rows > 1 || (rows == 1 && get_word_count(0) > 1))
    {
        selection_start = TEXT_POSITION{0, 0, 0, 0};
        selection_end = last_line_end();
        start_is_active = false;
        highlight_selection();
        hide_caret();
    }
    else if (is_editable())
        show_caret();
    return 0;
}

// ---- Changes -------------------------------------------------------------------------------

WM_RESULT_CODE TEXT_BOX_BASE::notify_change()
{
    // 0 both when the box does not report changes and when the callback itself answers 0.
    return (flags & TEXT_BOX_NOTIFY_CHANGES) != 0 ? fire_callback() : 0;
}

void TEXT_BOX_BASE::replace_text(int32_t at, int32_t count, const std::string& inserted, bool record)
{
    // The index is limited first, because the limit of the count depends on it. With 10
    // characters, at 8 and count 5, the count becomes 2. The history records these limited values.
    at = std::clamp<int32_t>(at, 0, static_cast<int32_t>(text.size()));
    count = std::clamp<int32_t>(count, 0, static_cast<int32_t>(text.size()) - at);
    // A password box keeps no history: its text must not outlive the edit.
    if (record && (flags & TEXT_BOX_PASSWORD) == 0)
    {
        // A new edit after an undo drops the undone edits, which no longer fit the text. With 5
        // edits and 2 undone the position is 3: the list is cut to 3, the new edit becomes the
        // fourth, and -1 again means that all are applied.
        if (undo_position >= 0)
        {
            undo_list.resize(static_cast<size_t>(undo_position));
            undo_position = -1;
        }
        // The removed characters are copied here, before the replacement below takes them out of
        // the text.
        undo_list.push_back(TEXT_EDIT{at, text.substr(static_cast<size_t>(at), static_cast<size_t>(count)), inserted});
    }
    text.replace(static_cast<size_t>(at), static_cast<size_t>(count), inserted);
    layout();
    // The position has to be looked up after layout(), because the rows and words it refers to are
    // rebuilt there.
    set_caret(position_of_index(at + static_cast<int32_t>(inserted.size())));
    if (is_editable())
        show_caret();
}

WM_RESULT_CODE TEXT_BOX_BASE::undo()
{
    if (!is_editable() || undo_list.empty() || undo_position == 0)
        return 0;
    // With 3 edits and position -1, applied is 3, entry 2 is reversed and the position becomes 2.
    // At 0 nothing is left to undo, which the test above catches.
    const int32_t applied = undo_position < 0 ? static_cast<int32_t>(undo_list.size()) : undo_position;
    const TEXT_EDIT& edit = undo_list[static_cast<size_t>(applied - 1)];
    undo_position = applied - 1;
    // Changes the text directly rather than through replace_text(), which would record the undo as
    // a new edit or cut off the edits that redo() needs.
    text.replace(static_cast<size_t>(edit.at), edit.inserted.size(), edit.removed);
    layout();
    set_caret(position_of_index(edit.at + static_cast<int32_t>(edit.removed.size())));
    if (is_editable())
        show_caret();
    return notify_change();
}

WM_RESULT_CODE TEXT_BOX_BASE::redo()
{
    if (!is_editable() || undo_list.empty() || undo_position < 0)
        return 0;
    // The position is also the index of the oldest undone edit, so edits return in the order in
    // which they were made.
    const TEXT_EDIT& edit = undo_list[static_cast<size_t>(undo_position)];
    ++undo_position;
    text.replace(static_cast<size_t>(edit.at), edit.removed.size(), edit.inserted);
    const int32_t after = edit.at + static_cast<int32_t>(edit.inserted.size());
    // When the last edit is applied again the position returns to -1. Without this, the index
    // above would run past the end of the list at the next redo, and the menu would still offer
    // one.
    if (undo_position == static_cast<int32_t>(undo_list.size()))
        undo_position = -1;
    layout();
    set_caret(position_of_index(after));
    show_caret();
    return notify_change();
}

std::string TEXT_BOX_BASE::clean_text(const std::string& raw) const
{
    std::string out;
    out.reserve(raw.size());
    for (const char ch : raw)
    {
        // Through unsigned char, bytes of 128 and above count as printable. As a signed char they
        // would be negative and dropped by the test against 32.
        const unsigned char c = static_cast<unsigned char>(ch);
        if (c == '\r')
            out += '\n';
        else if (c >= 32 || c == '\n')
            out += ch;
    }
    if ((flags & TEXT_BOX_LITERAL) != 0)
        return out;
    std::string kept;
    size_t i = 0;
    while (i < out.size())
    {
        if (out[i] != '<')
        {
            kept += out[i++];
            continue;
        }
        // A whole tag has ":", "#" and ">" in this order after the "<". "a<x:colour#255>b" becomes
        // "ab", and "a<x:link#7>b" stays as it is. "1 < 2" has no colon, so the result is "1 " and
        // the scan ends.
        const size_t colon = out.find(':', i + 1);
        const size_t hash = colon == std::string::npos ? std::string::npos : out.find('#', colon + 1);
        const size_t close = hash == std::string::npos ? std::string::npos : out.find('>', hash + 1);
        if (close == std::string::npos)
            break; // a stray "<": what follows it is not taken
        const std::string kind = out.substr(colon + 1, hash - colon - 1);
        // The kind is compared without regard to case. Tags of another kind are kept whole, from
        // "<" to ">".
        if (strcasecmp(kind.c_str(), "colour") != 0)
            kept += out.substr(i, close - i + 1);
        i = close + 1;
    }
    return kept;
}

WM_RESULT_CODE TEXT_BOX_BASE::copy()
{
    // A password never leaves its box.
    if (!has_selection() || (flags & TEXT_BOX_PASSWORD) != 0)
        return 0;
    // The end index is not part of the range: a selection from 2 to 5 copies the characters 2, 3
    // and 4.
    const int32_t from = index_of(selection_start), to = index_of(selection_end);
    if (from < 0 || to < from)
        return 0;
    set_clipboard_text(clean_text(text.substr(static_cast<size_t>(from), static_cast<size_t>(to - from))).c_str());
    return 0;
}

WM_RESULT_CODE TEXT_BOX_BASE::cut()
{
    if (!is_editable() || !has_selection() || (flags & TEXT_BOX_PASSWORD) != 0)
        return 0;
    // Must come before the removal, while the selection still refers to the characters to be
    // copied.
    copy();
    const int32_t from = index_of(selection_start), to = index_of(selection_end);
    replace_text(from, to - from, std::string(), true);
    return notify_change();
}

WM_RESULT_CODE TEXT_BOX_BASE::paste()
{
    if (!is_editable() || !has_clipboard_text())
        return 0;
    int32_t from = index_of(caret), to = from;
    if (has_selection())
    {
        from = index_of(selection_start);
        to = index_of(selection_end);
    }
    // Without a usable position the text is added at the end.
    if (from < 0)
        from = to = static_cast<int32_t>(text.size());
    // The characters that stay after the selection is replaced. With a maximum of 100, a text of
    // 90 and 10 of them selected, kept is 80: there is room for 20, and the buffer has 21 bytes
    // for the closing zero.
    const int32_t kept = static_cast<int32_t>(text.size()) - (to - from);
    if (kept >= max_length)
        return 0;
    std::vector<uint8_t> buffer(static_cast<size_t>(max_length - kept) + 1, 0);
    if (!get_clipboard_text(buffer.data(), static_cast<uint32_t>(buffer.size())))
        return 0;
    std::string inserted = clean_text(reinterpret_cast<const char*>(buffer.data()));
    if (static_cast<int32_t>(inserted.size()) > max_length - kept)
        inserted.resize(static_cast<size_t>(max_length - kept));
    // A character outside the allowed set is replaced by "?" here, whereas type_character()
    // refuses it.
    if (has_allowed_characters)
        for (char& c : inserted)
            if (allowed_characters.find(c) == std::string::npos)
                c = '?';
    // The range was turned into indices above, because after this the selection is gone.
    clear_highlights();
    remove_selection();
    replace_text(from, to - from, inserted, true);
    return notify_change();
}

WM_RESULT_CODE TEXT_BOX_BASE::type_character(uint8_t c)
{
    if (!is_editable())
        return 0;
    if (c == '\n' || c == '\r')
    {
        if ((flags & TEXT_BOX_ENTER_CONFIRMS) != 0)
        {
            // Set just while the callback runs, so the callback can tell Enter from an ordinary
            // change. The callback fires here even without TEXT_BOX_NOTIFY_CHANGES. Fields are
            // written after it returns, so the box must still exist then.
            enter_pressed = 1;
            const WM_RESULT_CODE result = fire_callback();
            enter_pressed = 0;
            undo_list.clear();
            undo_position = -1;
            return result;
        }
        if (!is_multi_line())
            return 0;
        // Both Enter codes are stored as the same newline. The allowed set is tested below, so a
        // box with such a set takes a newline only if the set contains it.
        c = '\n';
    }
    else if (c < 32)
        return 0;
    // These characters delimit tags, so they can be typed only into a literal box.
    if ((flags & TEXT_BOX_LITERAL) == 0 && (c == '<' || c == '>'))
        return 0;
    if (has_allowed_characters && allowed_characters.find(static_cast<char>(c)) == std::string::npos)
        return 0;
    int32_t from = index_of(caret), to = from;
    if (has_selection())
    {
        from = index_of(selection_start);
        to = index_of(selection_end);
    }
    if (from < 0)
        from = to = static_cast<int32_t>(text.size());
    // The selected characters do not count, since they are about to go. In a full box of 10 with 2
    // selected, 8 is below 10 and the character is accepted.
    if (static_cast<int32_t>(text.size()) - (to - from) >= max_length)
        return 0;
    clear_highlights();
    remove_selection();
    std::string inserted(1, static_cast<char>(c));
    int32_t replaced_from = from;
    int32_t removed = to - from;
    if ((flags & TEXT_BOX_AUTO_REPLACE) != 0)
    {
        // The text up to and including the new character, as it will read.
        const std::string before = text.substr(0, static_cast<size_t>(from)) + inserted;
        const int32_t rest = static_cast<int32_t>(text.size()) - to;
        for (const TEXT_REPLACEMENT& r : tbe::replacements)
        {
            // Also keeps the unsigned subtractions below from going under zero.
            if (r.from.size() > before.size())
                continue;
            // The length the whole text would have after this replacement. An entry that would
            // exceed the maximum is passed over, and the search goes on with the next one.
            const int32_t length = static_cast<int32_t>(before.size() - r.from.size() + r.to.size()) + rest;
            if (length > max_length)
                continue;
            if (before.compare(before.size() - r.from.size(), r.from.size(), r.from) == 0)
            {
                // The from text may reach back before the typed character.
                const int32_t back = static_cast<int32_t>(r.from.size()) - 1;
                if (back > 0)
                {
                    // With "teh" to "the", the text "te" and a typed "h": back is 2, so 2
                    // characters from index 0 are replaced by "the". The typed character is not
                    // yet in the text, hence the 1 less. All of this is one edit, so a single undo
                    // gives "te" again.
                    replaced_from = from - back;
                    removed += back;
                    inserted = r.to;
                }
                else
                    inserted = r.from.empty() ? inserted + r.to : r.to;
                break;
            }
        }
    }
    replace_text(replaced_from, removed, inserted, true);
    return notify_change();
}

// ---- Keys, pointer and focus -----------------------------------------------------------------

WM_RESULT_CODE TEXT_BOX_BASE::handle_keys()
{
    // The key and the character are only looked at here; monitor() takes them from the queue after
    // this call.
    const int32_t key = peek_last_key();
    const bool shift = tbe::shift_held();
    const bool control = tbe::control_held();
    // With a selection, movement starts from its moving end, otherwise from the caret. to_start
    // later picks the end where an unshifted key leaves the caret.
    TEXT_POSITION from = moving_end(), target;
    bool moved = false;
    bool to_start = false;
    switch (key)
    {
    case PC_KEY_LEFT:
        moved = control ? previous_word_position(from, &target) : previous_position(from, &target);
        to_start = true;
        break;
    case PC_KEY_RIGHT:
        moved = control ? next_word_position(from, &target) : next_position(from, &target);
        break;
    case PC_KEY_UP:
        moved = position_above(from, &target);
        to_start = true;
        break;
    case PC_KEY_DOWN:
        moved = position_below(from, &target);
        break;
    case PC_KEY_HOME:
        target = control ? TEXT_POSITION{0, 0, 0, 0} : TEXT_POSITION{0, from.row, 0, 0};
        moved = !tbe::same(target, from);
        to_start = true;
        break;
    case PC_KEY_END:
        if (control)
            moved = end_position(from, &target);
        else
        {
            target = TEXT_POSITION{get_word_count(from.row) - 1, from.row, 0, 0};
            moved = !tbe::same(target, from);
        }
        break;
    case PC_KEY_DELETE:
    case PC_KEY_BACKSPACE:
    {
        if (!is_editable())
            return 0;
        int32_t a = -1, b = -1;
        if (has_selection())
        {
            a = index_of(selection_start);
            b = index_of(selection_end);
        }
        else if (key == PC_KEY_DELETE ? next_position(caret, &target) : previous_position(caret, &target))
        {
            // Delete takes the range from the caret to the next position, BackSpace from the
            // previous position to the caret. A link word is one step for both, so its tag goes
            // with one press.
            a = index_of(key == PC_KEY_DELETE ? caret : target);
            b = index_of(key == PC_KEY_DELETE ? target : caret);
        }
        if (a < 0 || b < a)
            return 0;
        clear_highlights();
        remove_selection();
        if (a == b)
        {
            // A wrapped row's start: nothing to delete, the caret goes up a row.
            move_caret(target);
            return 0;
        }
        replace_text(a, b - a, std::string(), true);
        set_caret(position_of_index(a));
        show_caret();
        return notify_change();
    }
    default:
    {
        const uint8_t c = peek_typed_char();
        if (c == 0)
            return 0;
        // A letter can arrive as itself or as its control code, 1 for "a" up to 26 for "z", so
        // both forms are listed. Other characters go on to type_character().
        if (is_key_down(PC_KEY_LEFT_CONTROL))
        {
            switch (c)
            {
            case 'a': case 'A': case 1: return select_all();
            case 'c': case 'C': case 3: return copy();
            case 'v': case 'V': case 22: return paste();
            case 'x': case 'X': case 24: return cut();
            case 'z': case 'Z': case 26: return shift ? redo() : undo();
            default: break;
            }
        }
        return type_character(c);
    }
    }
    if (shift)
    {
        if (is_selectable() && moved)
            selection_step(target, false);
        return 0;
    }
    // Without shift a selection just collapses to one of its ends and the computed target is
    // dropped: Left with a selection goes to its start, not one place further.
    if (has_selection())
        collapse_selection(to_start);
    else if (moved)
        move_caret(target);
    return 0;
}

bool TEXT_BOX_BASE::in_text_area(int16_t px, int16_t py) const
{
    if (grid == nullptr)
        return false;
    // The right limit comes from text_width, not from the grid's own width, so a press to the
    // right of the text column does not count as one on the text. The right and bottom edges are
    // excluded.
    return px >= grid->x && px < grid->x + text_width && py >= grid->y && py < grid->y + grid->height;
}

void TEXT_BOX_BASE::open_edit_menu(int16_t px, int16_t py)
{
    GUI_SKIN& s = *skin;
    const WM_STYLE_SET& popup = s.get_style_set("FLOATING_MENU_POPUP");
    const WM_STYLE_SET& title = s.get_style_set("FLOATING_MENU_TITLE");
    const WM_STYLE_SET& item = s.get_style_set("FLOATING_MENU_ITEM");
    const WM_STYLE_SET& alternate = s.get_style_set("FLOATING_MENU_ITEM_ALTERNATE");
    const WM_STYLE_SET& separator = s.get_style_set("FLOATING_MENU_SEPARATOR");
    auto* menu = new WM_FLOATING_MENU(px, py, nullptr, &popup, &title, &item, &alternate, false, false, &separator,
                                      nullptr, nullptr, nullptr, nullptr);
    const bool editable = is_editable();
    const bool password = (flags & TEXT_BOX_PASSWORD) != 0;
    const int32_t applied = undo_position < 0 ? static_cast<int32_t>(undo_list.size()) : undo_position;
    struct ENTRY
    {
        const char* caption;
        bool separator;
        bool enabled;
    };
    // The order is fixed: entry i sends command i + 1, and menu_callback() maps 1 to 6 to these
    // actions. The enabled states are those at the moment of opening.
    const ENTRY entries[6] = {
        {"Undo", false, editable && applied > 0},
        {"Redo", false, editable && undo_position >= 0},
        {"Cut", true, editable && !password && has_selection()},
        {"Copy", false, !password && has_selection()},
        {"Paste", false, editable && has_clipboard_text()},
        {"Select All", true, is_selectable() && !whole_text_selected()},
    };
    // The item carries the box as a plain number, so the box must still exist when an item is
    // chosen.
    for (int32_t i = 0; i < 6; ++i)
        if (WM_BUTTON* b = menu->add_item(entries[i].caption, menu_callback, i + 1, reinterpret_cast<intptr_t>(this),
                                          entries[i].separator))
            b->set_enabled(entries[i].enabled);
    // Called after the items are added, since their size is what the menu is fitted to.
    menu->fit_to_items();
    add_top_level_object(menu, false);
}

WM_RESULT_CODE TEXT_BOX_BASE::menu_callback(WM_SCREEN_OBJECT*, intptr_t command, intptr_t box_word)
{
    auto* box = reinterpret_cast<TEXT_BOX_BASE*>(box_word);
    if (box == nullptr)
        return 4;
    switch (command)
    {
    case 1: box->undo(); break;
    case 2: box->redo(); break;
    case 3: box->cut(); break;
    case 4: box->copy(); break;
    case 5: box->paste(); break;
    case 6: box->select_all(); break;
    default: break;
    }
    // The answer is the same for each command; the results of the box's own methods are not passed
    // on.
    return 4;
}

bool TEXT_BOX_BASE::is_editing_focused()
{
    // dynamic_cast gives null both when nothing has the focus and when the focused object is no
    // text box.
    const auto* box = dynamic_cast<const TEXT_BOX_BASE*>(focused_object);
    return box != nullptr && box->visible && box->enabled && (box->flags & TEXT_BOX_EDITABLE) != 0;
}

void TEXT_BOX_BASE::set_focus()
{
    if (focused_object == this || !can_take_focus())
        return;
    // The caret and the selection need rows and words, so a box that gets the focus before its
    // first monitor() call is laid out here.
    if (grid == nullptr || layout_pending)
    {
        layout();
        caret_to_end();
        layout_pending = 0;
        if (grid == nullptr)
            return;
    }
    WM_SCREEN_OBJECT::set_focus();
    clear_highlights();
    remove_selection();
    set_caret(last_line_end());
    // A selectable box takes the focus with its whole text selected. If a left press without shift
    // brought the focus, monitor() goes on to drop this selection and put the caret at the
    // pointer.
    if (is_selectable())
        select_all();
    else if (is_editable())
        show_caret();
}

WM_RESULT_CODE TEXT_BOX_BASE::monitor()
{
    take_key_queue();
    // The destructor gives the key queue back on each way out of the function, the early return
    // included.
    struct RELEASE
    {
        ~RELEASE() { release_key_queue(); }
    } release;
    if (layout_pending)
    {
        layout();
        caret_to_end();
        layout_pending = 0;
        if (is_editable() && focused_object == this)
            show_caret();
    }
    const int16_t px = get_mouse_x(), py = get_mouse_y();
    const bool left = is_mouse_button_down(MOUSE_BUTTON_LEFT);
    const bool right = is_mouse_button_down(MOUSE_BUTTON_RIGHT);
    const bool over_text = in_text_area(px, py);
    // Remembers where the press began. A drag that starts outside the text and moves over it then
    // neither takes the focus nor selects anything.
    if (left && !prev_left)
        left_outside = !over_text;
    if (right && !prev_right)
        right_outside = !over_text;
    left_up_frames = left ? 0 : left_up_frames + 1;
    right_up_frames = right ? 0 : right_up_frames + 1;
    // The mark outlasts the release by one call: the count is 1 in the call that sees the release
    // and 2 in the next. The context menu opens on release and still needs the mark, or a right
    // press begun outside would open it.
    if (left_up_frames >= 2)
        left_outside = false;
    if (right_up_frames >= 2)
        right_outside = false;
    const bool focused = focused_object == this;
    // The highlight and the caret leave the screen with the focus, but the selection range itself
    // is kept.
    if (had_focus && !focused)
    {
        hide_caret();
        clear_highlights();
    }
    WM_RESULT_CODE result = 0;
    if (enabled && visible)
    {
        result = WM_SCREEN_OBJECT::monitor();
        if (result != 0)
            return result;
        if (!focused && can_take_focus() &&
            ((left && !prev_left && !left_outside) || (right && !prev_right && !right_outside)))
            set_focus();
        // Asked again rather than using focused, because set_focus() may have run just above; the
        // same press can then place the caret.
        if (focused_object == this)
        {
            if (left && !left_outside)
            {
                const TEXT_POSITION p = position_at_point(px, py);
                if (tbe::shift_held())
                {
                    // A shift press keeps the far end of an existing selection; the plain drag
                    // below always measures from the caret.
                    if (is_selectable() && p.column != -1)
                        selection_step(p, true);
                }
                else if (prev_left)
                {
                    // While the button is held, the selection changes only when the pointer has
                    // moved, so holding it still does no redrawing.
                    if (is_selectable() && (px != prev_x || py != prev_y) && p.column != -1)
                        selection_step(p, false);
                }
                else if (p.column != -1)
                {
                    clear_highlights();
                    remove_selection();
                    hide_caret();
                    set_caret(p);
                    if (is_editable())
                        show_caret();
                }
            }
            else if (!right && prev_right && !right_outside && over_text && (flags & TEXT_BOX_CONTEXT_MENU) != 0)
            {
                open_edit_menu(px, py);
                result = 1;
            }
            else if (!left && !right)
                result = handle_keys();
            // Takes the key and the character away even when a held button kept handle_keys() from
            // running, so they are not acted on in a later call.
            get_last_key();
            read_typed_char();
        }
        if (over_text && can_take_focus() && page_manager != nullptr)
            page_manager->set_pointer_shape(tbe::text_pointer_shape);
    }
    // Kept for the next call, which finds presses, releases, pointer movement and a lost focus by
    // comparing with these values.
    prev_left = left;
    prev_right = right;
    prev_x = px;
    prev_y = py;
    had_focus = focused_object == this;
    return result;
}
