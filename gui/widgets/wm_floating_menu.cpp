/*
 * Runs a pop-up menu as a dialog around a one-column grid, from opening to choice or dismissal.
 * Adding a line places it in the grid and then fits the window to its lines within the pop-up
 * bounds. When they do not all fit, the grid scrolls and arrow buttons stand in the outermost
 * visible rows, while the lines they displace are kept aside. Each monitor pass compares keys and
 * mouse buttons with the pass before. Sub-menus are linked through owner pointers, and choosing or
 * dismissing climbs that chain.
 */
#include "gui/widgets/wm_floating_menu.h"

#include <algorithm>
#include <cctype>

#include "gui/core/wm_page_manager.h"
#include "gui/core/shaded_box.h"
#include "gui/core/wm_script.h"
#include "gui/widgets/wm_button.h"
#include "gui/widgets/wm_grid.h"
#include "gui/widgets/wm_menu.h"
#include "platform/image.h"
#include "platform/input_state.h"
#include "platform/keyboard_handler.h"

namespace wm_floating_menu_impl
{
// Returns a heap copy that the menu owns and its destructor deletes. Null stays null and later
// selects a fallback look.
WM_STYLE_SET* copy_or_null(const WM_STYLE_SET* style)
{
    if (style == nullptr)
        return nullptr;
    auto* copy = new WM_STYLE_SET;
    copy->copy_from(*style);
    return copy;
}

// Kind flags stand in for a run-time type check ahead of the static casts below. All three tests
// answer false for null, so an empty cell or a missing owner needs no test of its own.
bool is_menu_object(const WM_SCREEN_OBJECT* o)
{
    return o != nullptr && (o->kind_flags & WM_KIND_MENU) != 0;
}
bool is_button(const WM_SCREEN_OBJECT* o)
{
    return o != nullptr && (o->kind_flags & WM_KIND_BUTTON) != 0;
}
bool is_label(const WM_SCREEN_OBJECT* o)
{
    return o != nullptr && (o->kind_flags & WM_KIND_SCRIPT) != 0;
}

// A menu keeps the focus on its rows.
bool focus_in_menu_rows(WM_SCREEN_OBJECT* menu)
{
    // The cast is unchecked, so this hook must be given a floating menu.
    WM_GRID* grid = static_cast<WM_FLOATING_MENU*>(menu)->grid;
    int16_t column;
    int32_t row;
    return grid != nullptr && grid->find_focused_cell(&column, &row, false);
}

// Font id 255 selects the target image's default font. Null or empty text is 0 wide, so a
// separator adds no text width to a fit.
int16_t text_width_in(const WM_STYLE_SET& style, const char* text)
{
    if (text == nullptr || *text == '\0')
        return 0;
    IMAGE* screen = get_target_image();
    const int8_t font =
        style.font_id == 255 ? screen->get_default_font_id() : static_cast<int8_t>(style.font_id);
    return screen->get_text_width(font, style.font_x_sz, style.font_y_sz, text);
}

const char* line_text(WM_SCREEN_OBJECT* o)
{
    if (is_button(o))
        return static_cast<WM_BUTTON*>(o)->get_text();
    if (is_label(o))
    {
        auto* label = static_cast<WM_SCRIPT*>(o);
        if (label->text.type == STRING_TYPE)
            return label->text.value.text;
    }
    return nullptr;
}

// A separator whose style has no pictures: a thin line in the style's colour across the
// middle of a short row in the menu's own background. Filled whole, the row read as an
// empty, greyed-out entry.
class SEPARATOR_LINE final : public WM_SCRIPT
{
  public:
    SEPARATOR_LINE(const WM_STYLE_SET& style, COLOUR menu_colour)
        : WM_SCRIPT(0, 0, -1, -1, style, ""), menu_colour(menu_colour)
    {
    }

    void render() override
    {
        IMAGE* target = get_target_image();
        if (target == nullptr || !target->has_pixels() || width <= 0 || height <= 0)
            return;
        const int16_t x2 = static_cast<int16_t>(x + width - 1);
        const int16_t y2 = static_cast<int16_t>(y + height - 1);
        const WM_SAVED_CLIP saved(target);
        target->intersect_clip(x, y, x2, y2);
        const COLOUR none = 0;
        fill_box_background(target, x, y, x2, y2, nullptr, 0, menu_colour, none, 0, 0);
        // For a row at y 100 of height 7 the line lies on 103, with three pixel rows above and
        // below. The inset is 4 pixels, or a quarter of the width in a narrow row (2 for a width
        // of 8), so the two ends do not cross.
        const auto middle = static_cast<int16_t>(y + height / 2);
        const int16_t inset = std::min<int16_t>(4, static_cast<int16_t>(width / 4));
        fill_box_background(target, static_cast<int16_t>(x + inset), middle, static_cast<int16_t>(x2 - inset), middle,
                            nullptr, 0, bg_colour, none, 0, 0);
        saved.restore();
    }

  private:
    // Painted over the whole row before the line itself is drawn in bg_colour.
    COLOUR menu_colour;
};
// The separator row's height: the line and room above and below it.
constexpr int32_t SEPARATOR_LINE_ROW = 7;
} // namespace wm_floating_menu_impl

namespace wfm = wm_floating_menu_impl;

// Null for a line that is no menu line, so callers can walk the lines without testing their kind
// first.
WM_FLOATING_MENU* get_popup_of(WM_SCREEN_OBJECT* drop_down)
{
    return wfm::is_menu_object(drop_down) ? static_cast<WM_MENU*>(drop_down)->popup_menu : nullptr;
}

// ---- Construction ------------------------------------------------------------------------

WM_FLOATING_MENU::WM_FLOATING_MENU(int16_t px, int16_t py, const char* title_text,
                                   const WM_STYLE_SET* background, const WM_STYLE_SET* title_look,
                                   const WM_STYLE_SET* items, const WM_STYLE_SET* alternate, bool can_move,
                                   bool keep_when_closed, const WM_STYLE_SET* separator,
                                   const WM_STYLE_SET* up, const WM_STYLE_SET* down,
                                   const WM_TRANSITION* settings, const WM_STYLE_SET* submenu)
    : WM_DIALOG(px, py, 50, 50, title_text, background, title_look, items,
                settings != nullptr ? settings : &default_floating_menu_transition)
{
    focused_cell_check = wfm::focus_in_menu_rows;
    menu_style.style_flags = 0;
    menu_style.extended_flags = ssef_grid_no_scrollbar;
    menu_style.y_spacing = 0;
    menu_style.bg_colour = COLOUR_INVISIBLE;
    // Only the pointer is kept, so a caller's alternate style must stay alive while the menu uses
    // it. The four styles below are copied and belong to the menu.
    alternate_style = alternate != nullptr ? alternate : &item_style;
    not_owned = keep_when_closed;
    movable = can_move;
    separator_style = wfm::copy_or_null(separator);
    up_arrow_style = wfm::copy_or_null(up);
    down_arrow_style = wfm::copy_or_null(down);
    submenu_style = wfm::copy_or_null(submenu);

    const WM_STYLE_SET& bg = background_style;
    // The row height is the background font's glyph height plus the cell gaps and a positive
    // spacing: 12, 4 and a spacing of -1 give 16.
    int32_t h = (bg.font_y_sz == -1 ? get_target_image()->get_default_glyph_height() : bg.font_y_sz) +
                bg.get_cell_gap_height() + (bg.y_spacing > 0 ? bg.y_spacing : 0);
    grid = new WM_GRID(0, 0, 50, 50, static_cast<int16_t>(h != 0 ? h : 0), 1, nullptr, menu_style, menu_style,
                       nullptr, 0, 0);
    grid->visible = menu_style.visible != 0;
    grid->keyboard_scrolling = false;
    add_object(grid, true);
    fit_to_items();
    kind_flags |= WM_KIND_FLOATING_MENU;
}

// The order matters. Removing the arrows puts the displaced lines back into their cells, so that
// grid->clear(true) deletes those lines as well. The arrow buttons and the copied styles are
// deleted here; alternate_style is not, because the menu does not own it.
WM_FLOATING_MENU::~WM_FLOATING_MENU()
{
    drop_focus_and_press();
    WM_DIALOG::hide(false, false);
    set_keyboard_mode(false);
    remove_scroll_arrows();
    grid->clear(true);
    line_count = alternation_count = 0;
    delete up_arrow;
    delete down_arrow;
    delete separator_style;
    delete up_arrow_style;
    delete down_arrow_style;
    delete submenu_style;
}

// ---- Lines -------------------------------------------------------------------------------

WM_BUTTON* WM_FLOATING_MENU::make_line_button(const WM_STYLE_SET& style, const char* text, WM_CALLBACK cb,
                                              intptr_t data_1, intptr_t data_2, uint8_t click_flags)
{
    // The corners are those of the next row, line_count, so a separator that precedes the button
    // has to be placed before this is called.
    int16_t x1, y1, x2, y2;
    grid->get_new_cell_corners(0, line_count, &x1, &y1, &x2, &y2);
    return new WM_BUTTON(x1, y1, x2, y2, style, text, nullptr, cb, data_1, data_2, click_flags);
}

// Takes ownership of the line: after a false result it is already deleted and the caller must not
// touch it. Separators do not count for alternation, so item, separator, item gives the two items
// different styles.
bool WM_FLOATING_MENU::place_line(WM_SCREEN_OBJECT* line, bool counts_for_alternation)
{
    if (grid->set_cell(0, line_count, line) == nullptr)
    {
        // The grid's row limit: the line would belong to nobody.
        delete line;
        return false;
    }
    // Keeps line_widths indexed by row, with the new width landing at line_count. The text is
    // measured once here, which spares each fit from measuring it again.
    line_widths.resize(static_cast<size_t>(line_count));
    line_widths.push_back(wfm::text_width_in(item_style, wfm::line_text(line)));
    ++line_count;
    if (counts_for_alternation)
        ++alternation_count;
    return true;
}

WM_SCREEN_OBJECT* WM_FLOATING_MENU::get_line(int32_t row) const
{
    // Returns the line that belongs to a row even while a scroll arrow stands in its cell. The
    // saved pointers must be tested as well as the row, because an arrow row falls back to 0,
    // which is also a real row.
    if (row < 0 || row >= line_count)
        return nullptr;
    if (saved_first_item != nullptr && row == up_arrow_row)
        return saved_first_item;
    if (saved_last_item != nullptr && row == down_arrow_row)
        return saved_last_item;
    return grid->get_cell(0, row);
}

WM_BUTTON* WM_FLOATING_MENU::add_item(const char* text, WM_CALLBACK cb, intptr_t data_1, intptr_t data_2,
                                      bool separator_before)
{
    if (text == nullptr)
        return nullptr;
    if (separator_before)
        add_separator();
    const WM_STYLE_SET& style = (alternation_count & 1) ? *alternate_style : item_style;
    WM_BUTTON* button = make_line_button(style, text, cb, data_1, data_2, WM_CLICK_RELEASE);
    button->release_arms = true;
    // An item cannot take the focus until set_keyboard_mode turns that on for the menu.
    button->focusable = false;
    if (!place_line(button, true))
        return nullptr;
    // A caller that sets defer_fit to add many lines has to call fit_to_items itself at the end.
    if (!defer_fit)
        fit_to_items();
    return button;
}

void WM_FLOATING_MENU::add_separator()
{
    // The height of a new row comes from grid->row_height, so it is changed for this one line and
    // put back afterwards; otherwise the items that follow would be as low as the separator.
    const int16_t kept = grid->row_height;
    const int16_t spacing = grid->style.y_spacing;
    WM_SCRIPT* line;
    if (separator_style != nullptr)
    {
        line = new WM_SCRIPT(0, 0, -1, -1, *separator_style, "");
        int32_t h = 0;
        // The row is as tall as these three pictures together. A sum of 0 means there is nothing
        // to show, and a drawn line replaces the label.
        for (int piece : {0, 3, 6})
            if (IMAGE* p = line->images().get_piece(piece))
                h += p->get_height();
        if (h == 0)
        {
            delete line;
            line = new wfm::SEPARATOR_LINE(*separator_style, menu_style.bg_colour);
            h = wfm::SEPARATOR_LINE_ROW + spacing;
        }
        // A fit adds the spacing to each row, so it is taken off here: with h 12 and a spacing of
        // 2 the row is 10 high and counts as 12.
        grid->row_height = std::max<int16_t>(1, static_cast<int16_t>(h - spacing));
    }
    else
    {
        grid->row_height = std::max<int16_t>(1, static_cast<int16_t>(3 - spacing));
        line = new WM_SCRIPT(true);
        line->initialise(0, 0, -1, 2, "", 255, -1, -1, COLOUR_INVISIBLE, menu_style.bg_colour, -1, -1, -1, -1,
                         -1, -1);
        line->shading_type = 4;
    }
    place_line(line, false);
    const int16_t restored =
        kept != 0 ? kept : static_cast<int16_t>(get_grid_row_height(grid->style, nullptr) - spacing);
    grid->row_height = std::max<int16_t>(1, restored);
}

WM_MENU* WM_FLOATING_MENU::add_submenu(const char* text, bool separator_before, bool show_arrow,
                                       const WM_STYLE_SET* style_a, const WM_STYLE_SET* style_b)
{
    if (text == nullptr)
        return nullptr;
    if (separator_before)
        add_separator();
    int16_t x1, y1, x2, y2;
    grid->get_new_cell_corners(0, line_count, &x1, &y1, &x2, &y2);
    // On an odd line the two list styles are handed over swapped, in step with this menu's
    // alternation: with none given, an even line passes item_style first and an odd line the
    // alternate.
    const bool odd = (alternation_count & 1) != 0;
    const WM_STYLE_SET& line_style = odd ? *alternate_style : item_style;
    const WM_STYLE_SET* a = style_a != nullptr ? style_a : &item_style;
    const WM_STYLE_SET* b = style_b != nullptr ? style_b : alternate_style;
    const WM_STYLE_SET& list = submenu_style != nullptr ? *submenu_style : background_style;
    auto* line = new WM_MENU(x1, y1, x2, y2, text, WM_MENU_RIGHT, line_style, list, odd ? b : a, odd ? a : b,
                             separator_style, up_arrow_style, down_arrow_style, nullptr, submenu_style);
    line->focusable = false;
    if (show_arrow)
        line->button_flags |= WM_BUTTON_RIGHT_ARROW;
    line->owner = wfm::is_menu_object(owner) ? owner : this;
    if (line->popup_menu != nullptr)
        line->popup_menu->owner = line;
    line->click_mode = 2;
    // "Click to open" waits for clicks and "Auto-open" opens at once (the button's own
    // hover mode); the skin's own mode, the default, opens a sub-menu on a short rest.
    if (menu_mode == 0)
        line->hover_parent = this;
    if (!place_line(line, true))
        return nullptr;
    if (line->popup_menu != nullptr)
    {
        // A fit of the list reads this, so it comes out at least as wide as this menu's grid.
        line->popup_menu->minimum_width = grid->width;
        line->place_floating_menu();
    }
    fit_to_items();
    if (line->popup_menu != nullptr)
        line->popup_menu->hide(false, false);
    line->clear_press_state();
    return line;
}

WM_BUTTON* WM_FLOATING_MENU::get_item(int32_t row)
{
    // Also finds an item whose cell is held by a scroll arrow; a separator gives null.
    WM_SCREEN_OBJECT* o = get_line(row);
    return wfm::is_button(o) ? static_cast<WM_BUTTON*>(o) : nullptr;
}

// ---- Fitting -----------------------------------------------------------------------------

void WM_FLOATING_MENU::fit_to_items()
{
    // Walks the lines to find the width, the visible rows and the height that the bounds allow,
    // then resizes, restores the scroll position, moves the menu inside the bounds and places the
    // arrows. It has to run after a change of lines, title or scroll position, because the arrows
    // and the paging keys rely on first_visible_row and last_visible_row.
    const WM_STYLE_SET& bs = background_style;
    int32_t W = 0;
    if (title != nullptr)
    {
        int16_t gap = 0;
        title_style.get_horizontal_gap(&gap);
        W = gap + wfm::text_width_in(title_style, get_title());
    }
    int16_t left, top, right, bottom;
    get_popup_bounds(&left, &top, &right, &bottom);
    int32_t H = menu_style.get_grid_border_height() + get_title_height() + bs.border_bottom_gap;
    W += bs.border_left_gap + bs.border_right_gap;
    int32_t S = grid->is_scrolling() ? grid->get_offset() : 0;
    const int32_t spacing = grid->style.y_spacing;
    const int16_t bw = get_shading_border_width(item_style.shading_type);
    // A negative gap stands for the width of the shading border: gaps of -1 and 3 with a border of
    // 2 add up to 5.
    const int32_t item_gaps = (item_style.border_left_gap < 0 ? bw : item_style.border_left_gap) +
                              (item_style.border_right_gap < 0 ? bw : item_style.border_right_gap);
    const int32_t side_gaps = bs.border_left_gap + bs.border_right_gap + bs.cell_left_gap + bs.cell_right_gap;
    const int32_t around = menu_style.get_grid_border_width() + menu_style.get_cell_gap_width() + side_gaps;
    // Counted afresh on every fit.
    first_visible_row = 0;
    int32_t end = -1;
    bool cut = false;
    for (int32_t r = 0; r < line_count; ++r)
    {
        const WM_GRID_ROW* row = grid->get_row(r);
        const int32_t rh = row != nullptr ? row->height + spacing : 0;
        WM_SCREEN_OBJECT* line = get_line(r);
        const int32_t text_width = r < static_cast<int32_t>(line_widths.size())
                                       ? line_widths[static_cast<size_t>(r)]
                                       : wfm::text_width_in(item_style, wfm::line_text(line));
        // Done before any row is skipped, so lines scrolled out or cut off count too and the menu
        // keeps its width while it scrolls.
        W = std::max(W, item_gaps + text_width + around);
        // Uses up the scrolled distance row by row: with 40 pixels scrolled and rows of 20, rows 0
        // and 1 are passed and first_visible_row becomes 2.
        if (S > 0)
        {
            ++first_visible_row;
            S -= rh;
            continue;
        }
        // After the first line that does not fit, no later one is taken, not even a low separator
        // that would.
        if (cut)
            continue;
        if (H + rh <= bottom - top)
        {
            H += rh;
            end = r;
        }
        else
        {
            cut = true;
            // A separator left at the bottom edge is dropped and its height given back, but the
            // first visible row stays.
            while (end > first_visible_row && wfm::is_label(get_line(end)))
            {
                const WM_GRID_ROW* trailing = grid->get_row(end);
                H -= trailing != nullptr ? trailing->height + spacing : 0;
                --end;
            }
        }
    }
    const bool too_long = first_visible_row > 0 || cut;
    // When no row was taken, end is still -1; the clamp makes that 0, for an empty menu too.
    last_visible_row =
        static_cast<int16_t>(std::clamp<int32_t>(end, 0, std::max<int32_t>(line_count - 1, 0)));
    W = std::max<int32_t>(W, minimum_width + side_gaps);
    // A separator at the top edge is scrolled past as well. The scroll value is the distance left
    // below, so lowering it moves the view down.
    if (too_long && wfm::is_label(get_line(first_visible_row)))
    {
        const WM_GRID_ROW* heading = grid->get_row(first_visible_row);
        const int32_t hh = heading != nullptr ? heading->height + spacing : 0;
        grid->scroll.set_value(grid->scroll.get_value() - hh);
        H -= hh;
        ++first_visible_row;
    }
    // The offset is remembered because the resize can change the scroll maximum. Maximum minus
    // offset then brings the same row back to the top: with a maximum of 100 and an offset of 40
    // the value is 60.
    S = grid->get_offset();
    // The base class is named because this class's own resize would only start another fit.
    WM_DIALOG::resize(static_cast<int16_t>(W), static_cast<int16_t>(H), false);
    grid->resize(
        static_cast<int16_t>(width - bs.border_left_gap - bs.border_right_gap - bs.cell_left_gap -
                             bs.cell_right_gap),
        static_cast<int16_t>(height - get_title_height() - bs.border_bottom_gap - bs.cell_bottom_gap), true);
    if (too_long)
    {
        grid->scroll.set_value(grid->scroll.get_maximum() - S);
        if (grid->visible)
            grid->update_visible_rows();
    }
    // get_x and get_y give the rest position, so a fit during a slide corrects the place where the
    // menu will stand. With right at 799, x 700 and width 150, nx becomes 650. The right and
    // bottom edges are tested last and win over left and top.
    int32_t nx = std::max<int32_t>(get_x(), left), ny = std::max<int32_t>(get_y(), top);
    if (nx + width - 1 > right)
        nx = right - width + 1;
    if (ny + height - 1 > bottom)
        ny = bottom - height + 1;
    if (nx != get_x() || ny != get_y())
        move_to(static_cast<int16_t>(nx), static_cast<int16_t>(ny));
    place_scroll_arrows();
}

// The size follows from the lines, so the requested numbers are not applied; a differing request
// only causes a fit.
void WM_FLOATING_MENU::resize(int16_t new_width, int16_t new_height, bool)
{
    if (new_width != width || new_height != height)
        fit_to_items();
}

void WM_FLOATING_MENU::set_title(const char* text)
{
    WM_DIALOG::set_title(text);
    fit_to_items();
}

// ---- Scroll arrows -----------------------------------------------------------------------

void WM_FLOATING_MENU::place_scroll_arrows()
{
    if (!grid->is_scrolling())
    {
        remove_scroll_arrows();
        return;
    }
    // Puts an arrow into a row and keeps the displaced line in saved. The cell is emptied without
    // deleting its object, and until remove_scroll_arrows returns the line, saved is what keeps
    // track of it.
    auto stand_in = [&](WM_BUTTON*& arrow, WM_SCREEN_OBJECT*& saved, int16_t& arrow_row, int16_t row,
                        const WM_STYLE_SET* style, const char* caption, intptr_t up)
    {
        WM_GRID_ROW* r = grid->get_row(row);
        if (r == nullptr)
            return;
        saved = r->get_cell_object(0);
        r->set_cell_object(0, nullptr, false);
        arrow_row = row;
        // Built when first needed and then reused; the menu's destructor deletes it, hence
        // not_owned. It fires on the press and repeats while held.
        if (arrow == nullptr)
        {
            const WM_STYLE_SET& look = style != nullptr ? *style : item_style;
            const bool hide_caption = (look.extended_flags & ssef_fm_hide_scrolling_arrows) != 0;
            arrow = make_line_button(look, hide_caption ? "" : caption, scroll_arrow_callback,
                                     reinterpret_cast<intptr_t>(this), up, WM_CLICK_PRESS | WM_CLICK_REPEAT);
            arrow->click_mode = 2;
            arrow->not_owned = true;
        }
        arrow->focusable = grid->keyboard_scrolling;
        grid->set_cell(0, row, arrow);
        arrow->refresh();
    };
    // A standing arrow is left alone, since placing it again would save the arrow as if it were
    // the line. Code that scrolls therefore removes the arrows first. A nonzero offset means lines
    // above, a nonzero scroll value lines below.
    if (saved_first_item == nullptr && grid->get_offset() != 0)
        stand_in(up_arrow, saved_first_item, up_arrow_row, first_visible_row, up_arrow_style, "^", 1);
    if (saved_last_item == nullptr && grid->scroll.get_value() != 0)
        stand_in(down_arrow, saved_last_item, down_arrow_row, last_visible_row, down_arrow_style, "v", 0);
}

void WM_FLOATING_MENU::remove_scroll_arrows()
{
    auto put_back = [&](WM_BUTTON* arrow, WM_SCREEN_OBJECT*& saved, int16_t& row)
    {
        if (saved == nullptr)
            return;
        if (WM_GRID_ROW* r = grid->get_row(row))
        {
            // Emptied without deletion, so that the arrow button survives the return of the line.
            if (r->get_cell_object(0) == arrow)
                r->set_cell_object(0, nullptr, false);
            if (grid->set_cell(0, row, saved) != nullptr)
                saved->refresh();
        }
        saved = nullptr;
        row = 0;
    };
    put_back(up_arrow, saved_first_item, up_arrow_row);
    put_back(down_arrow, saved_last_item, down_arrow_row);
}

// Scrolls by one line with the arrows out of the way, so that the cells hold their own lines; the
// closing fit works out the visible rows and puts the arrows back.
void WM_FLOATING_MENU::scroll_by_arrow(bool up)
{
    remove_scroll_arrows();
    if (up)
    {
        // Going up passes separators until another line is on top: with row 4 first, row 3 a
        // separator and row 2 an item, both rows are scrolled in. Going down moves one row, and
        // the fit skips a separator that reaches the top.
        int32_t r = first_visible_row - 1;
        while (const WM_GRID_ROW* row = grid->get_row(r))
        {
            grid->scroll.set_value(grid->scroll.get_value() + row->height + grid->style.y_spacing);
            grid->update_visible_rows();
            if (!wfm::is_label(get_line(r)))
                break;
            --r;
        }
    }
    else if (const WM_GRID_ROW* row = grid->get_row(first_visible_row))
    {
        grid->scroll.set_value(grid->scroll.get_value() - row->height - grid->style.y_spacing);
        grid->update_visible_rows();
    }
    fit_to_items();
}

WM_RESULT_CODE WM_FLOATING_MENU::scroll_arrow_callback(WM_SCREEN_OBJECT* button, intptr_t menu, intptr_t up)
{
    auto* self = reinterpret_cast<WM_FLOATING_MENU*>(menu);
    self->scroll_by_arrow(up != 0);
    const bool at_end = up != 0 ? self->grid->get_offset() == 0 : self->grid->scroll.get_value() == 0;
    // At the end of the range the fit puts this arrow back no more, so its press is cleared to
    // keep a held button from repeating.
    if (at_end)
        static_cast<WM_BUTTON*>(button)->clear_press_state();
    return 0;
}

// ---- Modes and closing -------------------------------------------------------------------

bool WM_FLOATING_MENU::is_keyboard_mode() const
{
    return grid->keyboard_scrolling;
}

// Buttons take the focus in keyboard mode and not in mouse mode. Displaced lines are outside the
// grid's rows and an arrow may be out of use, so these are set separately and have the right mode
// when they return.
void WM_FLOATING_MENU::set_keyboard_mode(bool on)
{
    for (WM_GRID_ROW* row : grid->rows)
        for (WM_SCREEN_OBJECT* o : row->cells)
            if (wfm::is_button(o))
                o->focusable = on;
    grid->keyboard_scrolling = on;
    for (WM_SCREEN_OBJECT* o : {saved_first_item, saved_last_item, static_cast<WM_SCREEN_OBJECT*>(up_arrow),
                                static_cast<WM_SCREEN_OBJECT*>(down_arrow)})
        if (o != nullptr)
            o->focusable = on;
}

// Prepares a kept menu for its next opening. With just_opened and close_key_held true, a button or
// key still down from the opening counts neither as a click nor as a request to close.
void WM_FLOATING_MENU::reset()
{
    for (int32_t r = 0; r < line_count; ++r)
        if (WM_BUTTON* b = get_item(r))
            b->clear_press_state();
    just_opened = close_key_held = true;
    mouse_was_down = escape_was_down = return_was_down = was_visible = false;
}

void WM_FLOATING_MENU::remove_all_lines()
{
    // The displaced lines go back first so that clear(true) deletes them too. The widths are
    // cleared with the lines because they are indexed by row.
    remove_scroll_arrows();
    if (grid != nullptr)
        grid->clear(true);
    line_count = 0;
    alternation_count = 0;
    first_visible_row = 0;
    last_visible_row = 0;
    line_widths.clear();
    fit_to_items();
}

void WM_FLOATING_MENU::hide(bool hide_top_level, bool hide_children)
{
    WM_DIALOG::hide(hide_top_level, hide_children);
    set_keyboard_mode(false);
}

void WM_FLOATING_MENU::hide_all()
{
    // Sub-lists are hidden before the menu itself, at every depth, including one whose line is
    // displaced by a scroll arrow.
    for (int32_t r = 0; r < line_count; ++r)
        if (WM_FLOATING_MENU* sub = get_popup_of(get_line(r)))
            sub->hide_all();
    hide(false, false);
}

namespace wm_floating_menu_impl
{
// Closes (or hides) the menus a menu cascades from.
void close_parents(WM_FLOATING_MENU* menu, bool recursive, bool hide_only)
{
    while (menu != nullptr && is_menu_object(menu->owner))
    {
        auto* drop_down = static_cast<WM_MENU*>(menu->owner);
        WM_SCREEN_OBJECT* parent = drop_down->owner;
        if (is_menu_object(parent))
        {
            auto* p = static_cast<WM_MENU*>(parent);
            if (WM_FLOATING_MENU* pm = p->popup_menu)
            {
                if (hide_only)
                    pm->hide(false, false);
                else if (pm->visible)
                {
                    // With close_when_hidden false, process hides the list when its fade ends but
                    // does not ask for its removal.
                    pm->close_when_hidden = false;
                    pm->begin_fade(0);
                    pm->begin_slide(false);
                    pm->skip_transitions = false;
                }
                if (recursive)
                    close_parents(pm, true, hide_only);
            }
            p->clear_press_state();
            return;
        }
        if (parent != nullptr && (parent->kind_flags & WM_KIND_FLOATING_MENU) != 0)
        {
            auto* pm = static_cast<WM_FLOATING_MENU*>(parent);
            if (hide_only)
                pm->hide(false, false);
            else
                pm->close(false);
            if (!recursive)
                return;
            // This parent may hang from a menu line in turn; one more level is then taken, without
            // going further.
            menu = pm;
            recursive = false;
            continue;
        }
        return;
    }
}
} // namespace wm_floating_menu_impl

void WM_FLOATING_MENU::close_parent_menus(bool recursive)
{
    wfm::close_parents(this, recursive, false);
}

void WM_FLOATING_MENU::hide_parent_menus(bool recursive)
{
    wfm::close_parents(this, recursive, true);
}

// Covers the menu, its lines and the open lists below them. A hidden menu answers false without
// looking at its sub-lists.
bool WM_FLOATING_MENU::contains_point_in_tree(int16_t px, int16_t py)
{
    if (!visible)
        return false;
    if (contains_point(px, py))
        return true;
    for (int32_t r = 0; r < line_count; ++r)
    {
        WM_SCREEN_OBJECT* line = grid->get_cell(0, r);
        if (line == nullptr)
            continue;
        if (line->contains_point(px, py))
            return true;
        if (WM_FLOATING_MENU* sub = get_popup_of(line))
            if (sub->contains_point_in_tree(px, py))
                return true;
    }
    return false;
}

// Ends the menu after a choice, hiding it and the menus it cascades from at once, without a fade.
// Where it is to be closed as well, close_request makes the next monitor pass ask for that.
void WM_FLOATING_MENU::choose()
{
    hide(false, false);
    hide_parent_menus(true);
    if (close_when_hidden)
        close_request = true;
    if (wfm::is_button(owner))
        static_cast<WM_BUTTON*>(owner)->clear_press_state();
}

// Ends the menu without a choice, through its transitions, and closes the parents too. A kept menu
// is reset for its next opening; another asks to be removed once it is hidden.
void WM_FLOATING_MENU::dismiss()
{
    close(!not_owned);
    if (not_owned)
        reset();
    close_parent_menus(true);
}

// A click back in the menu this list cascades from: on its own line the list stays (the
// click that follows a hover's opening); on another line that line answers as if this
// list had not been open, so the click is not lost on closing it.
WM_RESULT_CODE WM_FLOATING_MENU::answer_click_in_parent(WM_MENU* line, WM_FLOATING_MENU* parent, int16_t px,
                                                        int16_t py, WM_RESULT_CODE result)
{
    if (line->contains_point(px, py))
        return result;
    WM_SCREEN_OBJECT* hit = nullptr;
    for (int32_t r = 0; r < parent->line_count && hit == nullptr; ++r)
        if (WM_SCREEN_OBJECT* o = parent->grid->get_cell(0, r); o != nullptr && o->visible && o->contains_point(px, py))
            hit = o;
    line->close_at_once();
    if (wfm::is_menu_object(hit))
    {
        if (static_cast<WM_MENU*>(hit)->enabled)
            static_cast<WM_MENU*>(hit)->open_at_once();
        return result;
    }
    if (!wfm::is_button(hit) || !static_cast<WM_BUTTON*>(hit)->enabled)
        return result;
    // The callback runs before the parent menus are hidden, and its result, if not 0, replaces the
    // one passed in.
    const WM_RESULT_CODE fired = hit->fire_callback();
    parent->choose();
    return fired != 0 ? fired : result;
}

// Writes submenu_line only when it returns true, so the caller has to give it a value first.
bool WM_FLOATING_MENU::is_line_under(int16_t px, int16_t py, bool* submenu_line)
{
    for (int32_t r = 0; r < line_count; ++r)
    {
        WM_SCREEN_OBJECT* line = grid->get_cell(0, r);
        if (line != nullptr && line->visible && line->contains_point(px, py))
        {
            *submenu_line = wfm::is_menu_object(line);
            return true;
        }
    }
    return false;
}

// ---- Input -------------------------------------------------------------------------------

void WM_FLOATING_MENU::handle_keys()
{
    // The key is only peeked at, and taken from the queue where the menu uses it; other keys stay
    // for later readers.
    const int32_t key = peek_last_key();
    const bool navigation = key == PC_KEY_UP || key == PC_KEY_DOWN || key == PC_KEY_LEFT ||
                            key == PC_KEY_RIGHT || key == PC_KEY_PAGE_UP || key == PC_KEY_PAGE_DOWN ||
                            key == PC_KEY_HOME || key == PC_KEY_END;
    if (!is_keyboard_mode())
    {
        if (navigation)
        {
            // The first navigation key only switches the mode and makes the items focusable; it
            // moves nothing here.
            get_last_key();
            set_keyboard_mode(true);
        }
    }
    else
    {
        int16_t column;
        int32_t row;
        if ((key == PC_KEY_PAGE_UP || key == PC_KEY_PAGE_DOWN || key == PC_KEY_HOME || key == PC_KEY_END) &&
            grid->find_focused_cell(&column, &row, true))
        {
            // The arrows go before the focus moves, or the target cell could hold an arrow instead
            // of its line. Home leaves the target at 0.
            remove_scroll_arrows();
            get_last_key();
            int32_t target = 0;
            if (key == PC_KEY_PAGE_UP)
                target = std::max(row + first_visible_row - last_visible_row, 0);
            else if (key == PC_KEY_PAGE_DOWN)
                target = std::min<int32_t>(row + last_visible_row - first_visible_row - 1, line_count - 1);
            else if (key == PC_KEY_END)
                target = grid->row_count - 1;
            grid->focus_cell(0, target);
            fit_to_items();
        }
        else if (focused_object != nullptr && (focused_object == up_arrow || focused_object == down_arrow) &&
                 (saved_first_item != nullptr || saved_last_item != nullptr))
        {
            // The focus has reached an arrow, so the menu scrolls one row and focuses the line the
            // arrow had displaced. With the up arrow on row 3, row 2 comes to the top and row 3
            // gets the focus; the fit then puts the arrow on row 2 if lines remain above it.
            const bool up = focused_object == up_arrow;
            remove_scroll_arrows();
            const int32_t row_index = up ? first_visible_row : last_visible_row;
            if (const WM_GRID_ROW* r = grid->get_row(row_index))
                grid->scroll.set_value(grid->scroll.get_value() +
                                       (up ? 1 : -1) * (r->height + grid->style.y_spacing));
            grid->update_visible_rows();
            grid->focus_cell(0, row_index);
            fit_to_items();
        }
    }
    const uint8_t typed = read_typed_char();
    if (typed == 0 || line_count == 0)
        return;
    int16_t column;
    int32_t focus_row = -1;
    grid->find_focused_cell(&column, &focus_row, true);
    const int letter = std::tolower(typed);
    for (int32_t n = 1; n <= line_count; ++n)
    {
        // The search starts after the focused row and wraps round, trying that row last: with 5
        // lines and the focus on row 3 the order is 4, 0, 1, 2, 3. Repeating a letter thus steps
        // through its matches.
        const int32_t r = focus_row < 0 ? (n - 1) : (focus_row + n) % line_count;
        WM_SCREEN_OBJECT* o = grid->get_cell(0, r);
        if (!wfm::is_button(o))
            continue;
        const char* caption = static_cast<WM_BUTTON*>(o)->get_text();
        if (caption == nullptr || std::tolower(static_cast<unsigned char>(caption[0])) != letter)
            continue;
        // The mode comes first, because the line has to be focusable before focus_cell.
        if (!is_keyboard_mode())
            set_keyboard_mode(true);
        remove_scroll_arrows();
        grid->focus_cell(0, r);
        fit_to_items();
        return;
    }
}

// Escape, Return and the mouse act on release, found by comparing this pass with the states stored
// at the end of the last one. Those states must therefore be stored after the tests.
WM_RESULT_CODE WM_FLOATING_MENU::monitor()
{
    take_key_queue();
    // Gives the key queue back on every return path.
    struct RELEASE
    {
        ~RELEASE() { release_key_queue(); }
    } release;
    // Tested before visible, because choose has already hidden the menu when it sets this flag.
    if (close_request)
        return WM_RESULT_CLOSE_TOP_LEVEL;
    if (visible && !was_visible)
        was_visible = close_key_held = just_opened = true;
    else if (!visible)
        was_visible = false;
    if (!visible)
        return 0;
    handle_keys();
    // Counts only once the key has been seen up since the opening, so the press that opened the
    // menu does not close it.
    const bool close_key_down = !close_key_held && close_key != 0 && is_key_down(close_key);
    const bool escape = is_key_down(PC_KEY_ESCAPE) || close_key_down;
    const bool ret = is_key_down(activation_key);
    const bool left = is_mouse_button_down(MOUSE_BUTTON_LEFT);
    const bool any_down =
        left || is_mouse_button_down(MOUSE_BUTTON_RIGHT) || is_mouse_button_down(MOUSE_BUTTON_MIDDLE);
    const int16_t mx = get_mouse_x(), my = get_mouse_y();
    draggable = movable && !just_opened;
    // The press that opened the menu neither drags it nor presses an item. Held off, not
    // let go: put back, it counts as no new press for the buttons beneath.
    if (just_opened && left)
        set_mouse_button_state(MOUSE_BUTTON_LEFT, false);
    WM_RESULT_CODE R = WM_DIALOG::monitor();
    if (just_opened && left)
        restore_mouse_buttons(get_mouse_buttons() | 1);
    if (!escape && escape_was_down)
        dismiss();
    else if (!ret && return_was_down)
    {
        int16_t column;
        int32_t row;
        if (grid->find_focused_cell(&column, &row, true))
            choose();
        else
            dismiss();
    }
    else if (!any_down && mouse_was_down && !just_opened)
    {
        const bool on_title = title_contains_point(mx, my);
        // A release that the owner claims outside its own rectangle neither chooses nor dismisses.
        // For an owner at x 10 with width 80, its own columns are 10 to 89.
        const bool on_owner_part = owner != nullptr && owner->contains_point(mx, my) &&
                                   !(mx >= owner->x && mx < owner->x + owner->width && my >= owner->y &&
                                     my < owner->y + owner->height);
        auto* line = wfm::is_menu_object(owner) ? static_cast<WM_MENU*>(owner) : nullptr;
        WM_FLOATING_MENU* parent = line != nullptr ? line->hover_parent : nullptr;
        if (parent != nullptr && !contains_point_in_tree(mx, my) && parent->contains_point(mx, my))
            R = answer_click_in_parent(line, parent, mx, my, R);
        else if (!on_title && !on_owner_part)
        {
            bool submenu_line = false;
            if (is_line_under(mx, my, &submenu_line) && !submenu_line)
                choose();
            // A hidden menu contains no point, so dismiss also runs after choose; it then has
            // nothing to fade, but still resets a kept menu.
            if (!contains_point_in_tree(mx, my))
                dismiss();
        }
    }
    // Cleared after the release test, so letting go of the press that opened the menu is ignored
    // and the next click is the first to count.
    if (!any_down)
        just_opened = false;
    if (close_key == 0 || !is_key_down(close_key))
        close_key_held = false;
    mouse_was_down = any_down;
    escape_was_down = escape;
    return_was_down = ret;
    return R;
}
