#include "pages/player/player_text_box.h"

#include <algorithm>
#include <cstdint>

#include "app/framework/hyper_text.h"
#include "gui/skin/gui_skin.h"
#include "gui/widgets/wm_grid.h"
#include "gui/widgets/wm_grid_row.h"
#include "gui/core/wm_screen_object.h"

WM_SCREEN_OBJECT* add_player_text_box(WM_SCREEN_OBJECT* box, HYPER_TEXT* text, int16_t x1, int16_t y1, int16_t x2,
                                      int16_t y2, int32_t fits_height)
{
    if (box == nullptr || text == nullptr)
        return nullptr;
    if (text->get_text_height() <= fits_height)
    {
        box->add_object(text, true);
        return nullptr;
    }
    const WM_STYLE_SET& bar = get_gui_skin().get_style_set("HTML_SCROLLBAR");
    const int16_t one[] = {1};
    const auto tall = [](int32_t h) { return static_cast<int16_t>(std::clamp<int32_t>(h, 1, INT16_MAX)); };
    const WM_STYLE_SET& blank = get_gui_skin().get_style_set("BLANK");
    auto* scroller = new WM_GRID(x1, y1, x2, y2, tall(text->get_text_height()), 1, one, blank, bar, nullptr, 0, 0);
    scroller->set_cell(0, 0, text);
    // The bar comes with a second row: an empty one, as thin as the grid allows.
    scroller->set_row_height(1);
    scroller->new_cell_label(0, 1, "", blank);
    // With the bar the cell is narrower than the box, so the words wrap into more lines:
    // they are laid out at that width now, and the text's row takes the height they
    // need, so the grid ends with the text's last line instead of cutting it off.
    WM_GRID_ROW* row = scroller->get_row(0);
    WM_GRID_ROW* after = scroller->get_row(1);
    int16_t left = 0, top = 0, right = 0, bottom = 0;
    row->get_cell_extent(0, true, &left, &top, &right, &bottom);
    text->resize(static_cast<int16_t>(std::max(1, right - left + 1)), text->height, true);
    const int16_t needed = tall(text->get_text_height());
    const int32_t before = row->bottom;
    row->set_height(static_cast<int16_t>(needed + scroller->style.y_spacing), scroller->style);
    after->bottom += row->bottom - before;
    text->resize(text->width, needed, true);
    // A new height takes the scroll range from the rows as they are now; the view
    // starts at the top.
    scroller->resize(scroller->width, static_cast<int16_t>(scroller->height + 1), true);
    scroller->resize(scroller->width, static_cast<int16_t>(scroller->height - 1), true);
    scroller->scroll.set_value(scroller->scroll.get_maximum());
    scroller->line_step = 14;
    scroller->page_step = std::max<int32_t>(1, fits_height);
    box->add_object(scroller, true);
    return scroller;
}
