// WM_GRID::render: background, row bands or cell boxes, highlighted and two-tone rows,
// filler rows down to the end of the page and the border; on the way it makes, moves
// or deletes the scroll bar and places the objects of the visible rows in their cells.
#include <algorithm>

#include "gui/core/shaded_box.h"
#include "gui/core/wm_scrollbar.h"
#include "gui/widgets/wm_grid.h"
#include "platform/image.h"

namespace wm_grid_render_impl
{
// An alpha of 0 means "no colour": a fill with such a colour is skipped, and whatever was drawn
// underneath stays visible.
bool shows(const COLOUR& c) { return get_alpha(c) != 0; }

// Half the frame corner size, with an upper limit of 20: a corner size of 30 gives 15, 39 gives
// 19, and 40 or more gives 20. Bands and boxes are smaller than the grid, so they get a tighter
// curve than its background and border, which use the corner size itself up to 20.
int16_t band_radius(int32_t x1, int32_t y1, int32_t x2, int32_t y2)
{
    const int16_t c = IMAGE::get_frame_corner_size(static_cast<int16_t>(x1), static_cast<int16_t>(y1),
                                                   static_cast<int16_t>(x2), static_cast<int16_t>(y2));
    return c > 39 ? 20 : static_cast<int16_t>(c / 2);
}

// The move comes after the resize, so the object ends up at px, py whatever resizing does to its
// position. Children are resized along with it.
void place(WM_SCREEN_OBJECT* o, int32_t px, int32_t py, int32_t w, int32_t h)
{
    o->resize(static_cast<int16_t>(w), static_cast<int16_t>(h), true);
    o->move_to(static_cast<int16_t>(px), static_cast<int16_t>(py));
}
} // namespace wm_grid_render_impl

namespace wgrr = wm_grid_render_impl;

// Paints the whole grid area in one go, for the mode with neither row bands nor cell boxes. The
// first matching source wins: row pictures, darkening, horizontal fading, vertical fading, then
// the plain colour. If none applies, nothing is painted and the parent's pixels show through.
void WM_GRID::render_background(IMAGE* screen, int16_t corners)
{
    const int16_t x2 = static_cast<int16_t>(x + width - 1), y2 = static_cast<int16_t>(y + height - 1);
    if (row_images.is_loaded())
    {
        row_images.draw(x, y, x2, y2, true, screen, BLIT_MODE_BLEND);
        return;
    }
    const uint32_t f = style.style_flags;
    // Same formula as for the border at the end of render, so the rounded background and the
    // outline follow the same curve.
    const int16_t radius = std::min<int16_t>(IMAGE::get_frame_corner_size(x, y, x2, y2), 20);
    // Non-zero corners need the styled box, which takes the radius and corner mask. The square
    // case below tests the same flags in the same order, so a new fill style has to be added to
    // both chains.
    if (corners != 0)
    {
        if (f & ssf_darkened_background)
            screen->draw_styled_box(x, y, x2, y2, radius, corners, COLOUR_BLACK, COLOUR_BLACK, 50, 3);
        else if (f & ssf_hfading)
            screen->draw_styled_box(x, y, x2, y2, radius, corners, style.bg_colour, style.fading_colour, 0, 1);
        else if (f & ssf_vfading)
            screen->draw_styled_box(x, y, x2, y2, radius, corners, style.bg_colour, style.fading_colour, 0, 2);
        else if (wgrr::shows(style.bg_colour))
            screen->draw_styled_box(x, y, x2, y2, radius, corners, style.bg_colour, COLOUR_BLACK, 0, 0);
        return;
    }
    if (f & ssf_darkened_background)
        screen->darken_rect(x, y, x2, y2, 50);
    else if (f & ssf_hfading)
        screen->fill_horizontal_gradient(x, y, x2, y2, style.bg_colour, style.fading_colour, true);
    else if (f & ssf_vfading)
        screen->fill_vertical_gradient(x, y, x2, y2, style.bg_colour, style.fading_colour, true);
    else if (wgrr::shows(style.bg_colour))
        screen->fill_rect(x, y, x2, y2, style.bg_colour, true);
}

// One band (row-band mode) or box (cell-box mode).
void WM_GRID::fill_band(IMAGE* screen, int16_t x1, int16_t y1, int16_t x2, int16_t y2, int16_t corners,
                        const WM_GRID_ROW& row, int32_t slot, bool)
{
    const int16_t radius = wgrr::band_radius(x1, y1, x2, y2);
    // slot is the position on screen counted from 0, so slots 1, 3, 5 and so on are odd.
    const bool odd = (slot & 1) != 0;
    if (row_images.is_loaded())
    {
        const IMAGE_FRAME_SET* f = &row_images;
        // A highlighted row falls through when no highlighted pictures are loaded: it then gets
        // the alternate frames on an odd slot, or else the normal ones.
        if (row.highlighted && highlighted_row_images.is_loaded())
            f = &highlighted_row_images;
        else if (odd && alternate_row_images.is_loaded())
            f = &alternate_row_images;
        // The cast only removes the const of the local pointer; the three picture sets are
        // themselves non-const members.
        const_cast<IMAGE_FRAME_SET*>(f)->draw(x1, y1, x2, y2, true, screen, BLIT_MODE_BLEND);
    }
    else
    {
        // A highlight takes precedence over darkening, but only if its colour has some alpha. With
        // alpha 0 the row is filled like any other, darkened or in the background colour.
        const bool high = row.highlighted && wgrr::shows(style.highlight_colour);
        const bool dark = !high && (style.style_flags & ssf_darkened_background);
        const COLOUR fill = high ? style.highlight_colour : style.bg_colour;
        if (corners != 0)
        {
            if (dark)
                screen->draw_styled_box(x1, y1, x2, y2, radius, corners, COLOUR_BLACK, COLOUR_BLACK, 50, 3);
            else if (wgrr::shows(fill))
                screen->draw_styled_box(x1, y1, x2, y2, radius, corners, fill, COLOUR_BLACK, 0, 0);
        }
        else if (dark)
            screen->darken_rect(x1, y1, x2, y2, 50);
        else if (wgrr::shows(fill))
            screen->fill_rect(x1, y1, x2, y2, fill, true);
    }
    // Darkens what was just painted, picture or fill, so it has to come last. The test uses the
    // row's highlighted flag itself, so a highlighted row stays unshaded even when its highlight
    // colour is transparent.
    if ((style.extended_flags & ssef_grid_two_tone) && odd && !row.highlighted)
    {
        if (corners != 0)
            screen->draw_styled_box(x1, y1, x2, y2, radius, corners, COLOUR_BLACK, COLOUR_BLACK,
                                    static_cast<int8_t>(two_tone_value), 3);
        else
            screen->darken_rect(x1, y1, x2, y2, two_tone_value);
    }
}

// Drawing and layout happen in the same pass: the scroll bar is made or deleted, the header's
// extra width is set and the cell objects are placed here. When there is no target image the early
// return skips all of that, and objects keep the positions they had.
void WM_GRID::render()
{
    IMAGE* screen = get_target_image();
    if (screen == nullptr || !screen->has_pixels())
        return;
    const uint32_t ext = style.extended_flags;
    const bool lines = (ext & ssef_grid_type_lines) != 0;
    const bool boxes = !lines && (ext & ssef_grid_type_cells) != 0;
    const bool fixed = (ext & ssef_grid_fix_top_row) != 0;
    // Bits 4 to 7 of the shading flags form the corner mask, so 0x30 gives 3. Zero means square
    // corners and selects the plain rectangle calls throughout.
    const int16_t corners = static_cast<int16_t>((style.shading_flags >> 4) & 0xF);
    // Clips are only ever narrowed below, so the saved one must be restored before each new slot
    // or box and again before the border.
    const WM_SAVED_CLIP saved(screen);
    const int32_t spacing = style.y_spacing, H = get_inner_height();

    // Stands in for every slot after the last real row. It gets columns only in box mode, where
    // the empty slots need boxes of their own; it never holds objects.
    WM_GRID_ROW filler_row;
    filler_row.apply_height(row_height, style);
    if (boxes && column_count > 0)
        filler_row.set_columns(width, column_count, column_widths.data(), style);
    const bool frames = row_images.is_loaded();
    // Both ends are inclusive. The initial range of 0 to -1 gives V = 0, and the test for that
    // below keeps -1 from being used as an index.
    const int32_t V = rows.empty() ? 0 : last_visible_row - first_visible_row + 1;
    const int32_t used = V == 0 ? 0 : rows[static_cast<size_t>(last_visible_row)]->bottom -
                                          get_row_top(first_visible_row) - spacing;
    // With page_rows set, the page is filled up to that many rows. Otherwise it is the number of
    // whole row pitches that fit in the rest: an empty grid with an inner height of 100, rows of
    // 19 and a spacing of 1 gets 100 / 20 = 5.
    int32_t filler = page_rows != 0 ? std::max<int32_t>(0, page_rows - V)
                                    : std::max<int32_t>(0, (H - used) / (spacing + filler_row.height));

    const bool scrolling = is_scrolling();
    int32_t extra = 0;
    // A single row gets no bar even when it is taller than the view; it takes the other branch,
    // which deletes an existing bar.
    if (scrolling && row_count > 1)
    {
        int32_t bar_top = y + style.border_top_gap;
        // With a fixed header the bar starts below it, so the header's last column may use the
        // space above the bar. Otherwise that extra width goes back to 0 and the bar starts at the
        // inner top edge.
        if (!(ext & (ssef_grid_no_scrollbar | ssef_grid_dont_shorten_scrollbar)) && fixed)
        {
            rows[0]->last_column_extra = static_cast<int16_t>(style.grid_scrollbar_width + 1);
            bar_top += rows[0]->height + spacing;
        }
        else
            rows[0]->last_column_extra = 0;
        // Edges are inclusive, so the bar covers one pixel more than grid_scrollbar_width. With x
        // 0, width 200, right gap 2 and a bar width of 16 it runs from 181 to 197, which is 17
        // pixels, the same as the header's extra width.
        const int32_t bar_x = x + width - style.border_right_gap - 1 - style.grid_scrollbar_width;
        if (!(ext & ssef_grid_no_scrollbar) && scrollbar == nullptr)
        {
            // The bar is given the address of the grid's own scroll value, so both work on one
            // position. Without a line step the wheel step halves the row height first: 21 with a
            // factor of 2 gives 10 * 2 = 20. If that comes to 0, the bar keeps its own step.
            scrollbar = new WM_SCROLLBAR(static_cast<int16_t>(bar_x), static_cast<int16_t>(bar_top),
                                         static_cast<int16_t>(x + width - style.border_right_gap - 1),
                                         static_cast<int16_t>(y + height - 1 - style.border_bottom_gap), &scroll,
                                         scrollbar_style, nullptr, 0, 0);
            // A grid with its own line step scrolls by it on the wheel too.
            if (line_step > 0)
                scrollbar->wheel_step = static_cast<int16_t>(std::min<int32_t>(line_step, INT16_MAX));
            else if (row_height / 2 * grid_wheel_factor > 0)
                scrollbar->wheel_step = static_cast<int16_t>(row_height / 2 * grid_wheel_factor);
            // The bar is not a cell, so it must be given the grid's area here. The step callback
            // is static and receives just the bar and a kind; owner is the bar's link back to this
            // grid.
            scrollbar->set_area_id(area_id);
            scrollbar->owner = this;
            scrollbar->step_callback = scroll_step_callback;
            update_scrollbar_slider();
        }
        // Repeated on every render, so the bar follows a moved grid or a header whose height has
        // changed.
        if (scrollbar != nullptr)
            scrollbar->move_to(static_cast<int16_t>(bar_x), static_cast<int16_t>(bar_top));
    }
    else
    {
        // Pixels left over once rows and filler are counted. They are shared out over the slots,
        // the first ones taking the remainder: 7 pixels over 3 slots add 3, 2 and 2. While
        // scrolling this stays 0, so rows keep their own heights.
        extra = std::max<int32_t>(0, H - used - filler_row.height * filler - (filler > 0 ? (filler - 1) * spacing : 0));
        delete_scrollbar();
        if (fixed && !rows.empty())
            rows[0]->last_column_extra = 0;
    }
    const bool only_used = (ext & ssef_grid_only_draw_used_lines) != 0;
    const int32_t drawn_filler = only_used ? 0 : filler;
    const int32_t slots = filler + V;
    // Pixel scrolling can leave the first visible row partly above the view: a row top of 100 with
    // an offset of 110 gives -10, and the clip cuts off those 10 pixels. When scrolling by line,
    // rows start flush with the inner top.
    const int32_t partial = (scrolling && !(ext & ssef_grid_scroll_by_line)) && !rows.empty()
                                ? get_row_top(first_visible_row) - get_offset()
                                : 0;
    // Read after the bar has been made or deleted, so the cell widths already fit it in this same
    // pass.
    const bool narrow = scrollbar != nullptr;

    if (!lines && !boxes)
        render_background(screen, corners);

    const int32_t left = x + style.border_left_gap;
    const int32_t first = rows.empty() ? 0 : first_visible_row;
    const int32_t last_row = rows.empty() ? -1 : last_visible_row;
    // The clip of the later slots starts this far down, so rows scroll under the fixed header and
    // not across it.
    const int32_t header_band = fixed && !rows.empty() ? spacing + rows[0]->height : 0;
    int32_t running = partial;
    for (int32_t k = 0, i = first; i <= last_row + drawn_filler; ++k, ++i)
    {
        WM_GRID_ROW* R = i <= last_row ? rows[static_cast<size_t>(i)] : &filler_row;
        // A skipped row does not advance running, so the rows below close up, but k still counts
        // it and the odd and even shading is unaffected by the skip.
        if (only_used && i <= last_row && !R->has_objects())
            continue;
        // Two-tone shading follows the slot on screen, not the row index: after a
        // one-row scroll the shaded rows change. Kept so.
        const int32_t extra_k = (extra > 0 && slots > 0) ? extra / slots + (k < extra % slots ? 1 : 0) : 0;
        int32_t top = y + style.border_top_gap + running;
        const int32_t band_extra = R->last_column_extra;
        const bool header_slot = !rows.empty() && i == first_visible_row && fixed;
        saved.restore();
        if (header_slot)
        {
            // The row scrolled under the header is parked above it, where the clip of
            // the cells hides it.
            if (first_visible_row != 0)
                for (WM_SCREEN_OBJECT* o : R->cells)
                    if (o != nullptr)
                        wgrr::place(o, left, top - R->height, width - style.border_left_gap - style.border_right_gap,
                                    R->height);
            // Row 0 takes over the first slot, and resetting top drops the partial offset, so the
            // header stands still while the rest scrolls.
            R = rows[0];
            top = y + style.border_top_gap;
        }
        else
            screen->intersect_clip(static_cast<int16_t>(left),
                                   static_cast<int16_t>(y + style.border_top_gap + (i != first_visible_row ? header_band : 0)),
                                   static_cast<int16_t>(x + width - 1 - style.border_right_gap),
                                   static_cast<int16_t>(y + height - 1 - style.border_bottom_gap));
        const int32_t bottom = top + R->height + extra_k - 1;
        if (lines)
        {
            const int32_t right =
                x + width - style.border_right_gap - 1 + band_extra - (narrow ? style.grid_scrollbar_width : 0);
            fill_band(screen, static_cast<int16_t>(left), static_cast<int16_t>(top), static_cast<int16_t>(right),
                      static_cast<int16_t>(bottom), corners, *R, k, true);
        }
        else if (!boxes)
        {
            // The background is already painted, so only highlighted rows and odd two-tone slots
            // draw anything here. Unlike the bands of the line mode, this area is not narrowed for
            // the scroll bar.
            const int32_t right = x + width - 1 - style.border_right_gap;
            const int16_t x1 = static_cast<int16_t>(left), y1 = static_cast<int16_t>(top);
            const int16_t x2 = static_cast<int16_t>(right), y2 = static_cast<int16_t>(bottom);
            const int16_t radius = wgrr::band_radius(x1, y1, x2, y2);
            if (R->highlighted)
            {
                // When row pictures are loaded the highlight colour is not used: without
                // highlighted pictures, a highlighted row shows only the background.
                if (frames)
                {
                    if (highlighted_row_images.is_loaded())
                        highlighted_row_images.draw(x1, y1, x2, y2, true, screen, BLIT_MODE_BLEND);
                }
                else if (wgrr::shows(style.highlight_colour))
                {
                    if (corners != 0)
                        screen->draw_styled_box(x1, y1, x2, y2, radius, corners, style.highlight_colour, COLOUR_BLACK, 0, 0);
                    else
                        screen->fill_rect(x1, y1, x2, y2, style.highlight_colour, true);
                }
            }
            else if ((ext & ssef_grid_two_tone) && (k & 1))
            {
                if (corners != 0)
                    screen->draw_styled_box(x1, y1, x2, y2, -1, corners, COLOUR_BLACK, COLOUR_BLACK,
                                            static_cast<int8_t>(two_tone_value), 3);
                else
                    screen->darken_rect(x1, y1, x2, y2, two_tone_value);
            }
        }
        for (int16_t c = 0; c < static_cast<int16_t>(R->content_left.size()); ++c)
        {
            int16_t l, t, r, b;
            R->get_cell_extent(c, narrow, &l, &t, &r, &b);
            // The cell extent is relative, horizontally to the grid and vertically to the row. The
            // slot's extra pixels go to the bottom edge only, so cells grow downwards.
            const int32_t box_top = top + t, box_bottom = top + b + extra_k;
            if (boxes)
            {
                // Header boxes keep the wider saved clip. The others are cut at the header band
                // and the inner edges.
                if (!header_slot)
                {
                    saved.restore();
                    screen->intersect_clip(static_cast<int16_t>(left),
                                           static_cast<int16_t>(y + style.border_top_gap + (i != first_visible_row ? header_band : 0)),
                                           static_cast<int16_t>(x + width - 1 - style.border_right_gap),
                                           static_cast<int16_t>(y + height - 1 - style.border_bottom_gap));
                }
                fill_band(screen, static_cast<int16_t>(x + l), static_cast<int16_t>(box_top),
                          static_cast<int16_t>(x + r), static_cast<int16_t>(box_bottom), corners, *R, k, true);
            }
            // Objects are only positioned here, not drawn. Both edges are inclusive, hence the +
            // 1: l = 4 and r = 53 make a width of 50. Rows outside the visible range are not
            // touched, so their objects keep old positions.
            if (WM_SCREEN_OBJECT* o = R->get_cell_object(c))
                wgrr::place(o, x + l, box_top, r - l + 1, box_bottom - box_top + 1);
        }
        running += R->height + extra_k + spacing;
    }
    saved.restore();
    // Drawn last, over the rows, and with the full clip because it lies outside the inner area.
    // Row pictures replace the border altogether.
    if (!frames && (style.style_flags & ssf_draw_border))
    {
        const int16_t x2 = static_cast<int16_t>(x + width - 1), y2 = static_cast<int16_t>(y + height - 1);
        const int16_t radius = std::min<int16_t>(IMAGE::get_frame_corner_size(x, y, x2, y2), 20);
        // The outline colour outlives this call, so it is saved and put back; otherwise this
        // grid's text colour would carry over to boxes drawn later.
        const COLOUR outline = shading_outline_colour;
        if (style.style_flags & ssf_use_text_colour_for_outline)
            shading_outline_colour = style.fg_colour;
        uint16_t border = style.shading_flags;
        // The style flag alone decides on the indent: the bit is set or cleared here whatever the
        // shading flags contained.
        border = (style.style_flags & ssf_indent_border) ? static_cast<uint16_t>(border | WM_BORDER_INDENT)
                                                         : static_cast<uint16_t>(border & ~WM_BORDER_INDENT);
        draw_shaded_box(x, y, x2, y2, border, style.bg_colour, 1, radius);
        shading_outline_colour = outline;
    }
}
