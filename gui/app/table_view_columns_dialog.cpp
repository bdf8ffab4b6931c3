#include "gui/app/table_view_columns_dialog.h"

#include <algorithm>

#include "gui/core/wm_script.h"
#include "gui/skin/gui_skin.h"
#include "gui/widgets/wm_button.h"
#include "gui/widgets/wm_check_box.h"
#include "gui/widgets/wm_grid.h"
#include "gui/widgets/wm_list_box.h"
#include "gui/widgets/wm_manager.h"
#include "platform/window.h"

namespace table_view_columns_dialog_impl
{
constexpr const char* repeat_texts[] = {"Once",       "Twice",     "Three Times", "Four Times",
                                        "Five Times", "Six Times", "Seven Times", "Eight Times"};
constexpr size_t caption_limit = 255;

void centre(WM_SCREEN_OBJECT* dialog)
{
    dialog->move_to(static_cast<int16_t>((get_screen_width(0) - dialog->width) / 2),
                    static_cast<int16_t>((get_screen_height(0) - dialog->height) / 2));
}
} // namespace table_view_columns_dialog_impl

namespace tvcdi = table_view_columns_dialog_impl;

TABLE_VIEW_COLUMNS_DIALOG::TABLE_VIEW_COLUMNS_DIALOG(GUI_SKIN* dialog_skin, const char* title,
                                                     const TABLE_VIEW& view, uint8_t dialog_options,
                                                     const char* caption_2, intptr_t data_2a,
                                                     intptr_t data_2b, DIALOG_BUTTON_KIND kind_2,
                                                     const char* caption_3, intptr_t data_3a,
                                                     intptr_t data_3b, DIALOG_BUTTON_KIND kind_3,
                                                     WM_CALLBACK callback)
    : DIALOG_BASE(dialog_skin, -1, -1, -1, -1, title, "Clear", 0, COMMAND_CLEAR, DIALOG_BUTTON_PLAIN,
                  caption_2, data_2a, data_2b, kind_2, caption_3, data_3a, data_3b, kind_3, handle_callback,
                  callback, callback)
{
    skin = dialog_skin != nullptr ? dialog_skin : &get_gui_skin();
    // "Clear" reports to this dialog.
    for (int32_t i = 0; i < record_count; ++i)
        if (records[i].callback == handle_callback)
            records[i].user_data_1 = reinterpret_cast<intptr_t>(this);
    auto size_to = [this](const char* w_name, const char* h_name)
    {
        const int32_t w = skin->get_constant(w_name), h = skin->get_constant(h_name);
        if (w > 0 && h > 0)
            resize(static_cast<int16_t>(w), static_cast<int16_t>(h), false);
        tvcdi::centre(this);
    };
    size_to("TABLE_VIEW_COLUMNS_DIALOG_WIDTH", "TABLE_VIEW_COLUMNS_DIALOG_HEIGHT");
    working_view.copy_from(view);
    options = dialog_options;
    int32_t most = 0;
    if (working_view.categories.empty())
        most = static_cast<int32_t>(working_view.columns.size());
    else
        for (const TABLE_VIEW_CATEGORY& c : working_view.categories)
            most = std::max(most, working_view.count_category_columns(c.id));
    if (most > 21)
    {
        size_to("TABLE_VIEW_COLUMNS_DIALOG_WIDTH_LARGE", "TABLE_VIEW_COLUMNS_DIALOG_HEIGHT_LARGE");
        columns_per_row = 4;
    }
    else if (most > 10)
    {
        size_to("TABLE_VIEW_COLUMNS_DIALOG_WIDTH_MEDIUM", "TABLE_VIEW_COLUMNS_DIALOG_HEIGHT_MEDIUM");
        columns_per_row = 3;
    }
    working_view.icon.set_size(0, 0);
    for (const TABLE_VIEW_CATEGORY& c : working_view.categories)
        tabs.push_back({c.name.substr(0, tvcdi::caption_limit), c.id});
    if (!working_view.categories.empty())
        current_category = working_view.columns.empty() ? working_view.categories.front().id
                                                        : working_view.columns.front().category;
    if ((options & OFFER_REPEAT) != 0)
    {
        WM_MANAGER* box = get_container();
        const WM_STYLE_SET& background = skin->get_style_set("DIALOG_BACKGROUND");
        repeat_label = new WM_SCRIPT(0, 0, -1, -1, skin->get_style_set("DIALOG_LABEL"), "Repeat Columns");
        repeat_label->move_to(0, static_cast<int16_t>(box->height - repeat_label->height));
        add_object(repeat_label, true);
        const int16_t list_x = static_cast<int16_t>(repeat_label->width + background.x_spacing);
        const int16_t list_w =
            static_cast<int16_t>(std::max<int32_t>(1, skin->get_constant("DIALOG_DEFAULT_CONTROL_WIDTH")));
        const WM_STYLE_SET& item = skin->get_style_set("DIALOG_LIST_BOX_ITEM");
        const WM_STYLE_SET& alternate = skin->get_style_set("DIALOG_LIST_BOX_ITEM_ALTERNATE");
        const WM_STYLE_SET& up = skin->get_style_set("DIALOG_LIST_BOX_SCROLL_UP");
        const WM_STYLE_SET& down = skin->get_style_set("DIALOG_LIST_BOX_SCROLL_DOWN");
        repeat_list = new WM_LIST_BOX(list_x, repeat_label->y, static_cast<int16_t>(list_x + list_w - 1),
                                      static_cast<int16_t>(repeat_label->y + repeat_label->height - 2), 0, 0,
                                      nullptr, -1, skin->get_style_set("DIALOG_LIST_BOX_READOUT"),
                                      skin->get_style_set("DIALOG_LIST_BOX_POPUP"), 0, &item, &alternate, &up,
                                      &down, handle_callback, reinterpret_cast<intptr_t>(this), 0, nullptr);
        for (int32_t i = 0; i < 8; ++i)
            repeat_list->add_item(tvcdi::repeat_texts[i], i + 1);
        repeat_list->select_value(working_view.repeat_count, true);
        add_object(repeat_list, true);
    }
    populate();
}

TABLE_VIEW_COLUMNS_DIALOG::~TABLE_VIEW_COLUMNS_DIALOG()
{
    drop_focus_and_press();
}

void TABLE_VIEW_COLUMNS_DIALOG::populate()
{
    if (frame != nullptr)
        remove_object(frame, true, true);
    frame = nullptr;
    check_box_grid = nullptr;
    tab_buttons.clear();
    check_boxes.clear();
    WM_MANAGER* box = get_container();
    const WM_STYLE_SET& background = skin->get_style_set("DIALOG_BACKGROUND");
    int32_t frame_h = box->height - 1;
    if (repeat_label != nullptr)
        frame_h -= repeat_label->height + background.y_spacing + 1;
    frame = new WM_SCRIPT(0, 0, static_cast<int16_t>(box->width - 2),
                          static_cast<int16_t>(std::max(1, frame_h) - 1),
                          skin->get_style_set("DIALOG_PANEL_FRAME_BACKGROUND"), "");
    add_object(frame, true);
    const int16_t left = std::max<int16_t>(0, frame->border_left_gap);
    const int16_t right = static_cast<int16_t>(frame->width - std::max<int16_t>(0, frame->border_right_gap));
    int16_t top = std::max<int16_t>(0, frame->border_top_gap);
    // The tab strip: one button a category, wrapping onto further rows.
    int16_t tab_x = left, row_h = 0;
    for (const TAB& tab : tabs)
    {
        const bool chosen = tab.id == current_category;
        auto* b = new WM_BUTTON(
            0, 0, -1, -1,
            skin->get_style_set(chosen ? "PANEL_FRAME_TAB_MID_SELECTED" : "PANEL_FRAME_TAB_MID", "DIALOG"),
            tab.caption.c_str(), nullptr, handle_callback, reinterpret_cast<intptr_t>(this), tab.id,
            WM_CLICK_RELEASE);
        // A caption wider than the strip is shown cut to it.
        if (b->width > right - left)
        {
            b->resize(static_cast<int16_t>(std::max(1, right - left)), b->height, false);
            b->set_fitted_text(tab.caption.c_str());
        }
        if (tab_x > left && tab_x + b->width > right)
        {
            tab_x = left;
            top = static_cast<int16_t>(top + row_h);
            row_h = 0;
        }
        b->move_to(tab_x, top);
        b->state = chosen ? 1 : 0;
        frame->add_object(b, true);
        tab_buttons.push_back(b);
        tab_x = static_cast<int16_t>(tab_x + b->width);
        row_h = std::max(row_h, b->height);
    }
    top = static_cast<int16_t>(top + row_h);
    auto* title =
        new WM_SCRIPT(left, top, static_cast<int16_t>(right - 1), -1,
                      skin->get_style_set("PANEL_FRAME_TITLE", "DIALOG"), "Select Columns To Display");
    frame->add_object(title, true);
    top = static_cast<int16_t>(title->y - frame->y + title->height);
    const int16_t body_bottom =
        static_cast<int16_t>(frame->height - std::max<int16_t>(0, frame->border_bottom_gap) - 1);
    const WM_STYLE_SET& grid_style = skin->get_style_set("DIALOG_LAYOUT_GRID");
    int32_t row = skin->get_constant("DIALOG_DEFAULT_CONTROL_HEIGHT");
    if (row == 0)
        row = get_grid_row_height(grid_style, nullptr);
    row = std::max<int32_t>(1, row - grid_style.y_spacing);
    const int16_t body_w = static_cast<int16_t>(std::max(1, right - left));
    std::vector<int16_t> widths(static_cast<size_t>(columns_per_row),
                                static_cast<int16_t>(std::max(1, body_w / columns_per_row)));
    check_box_grid = new WM_GRID(left, top, static_cast<int16_t>(right - 1), std::max(top, body_bottom),
                                 static_cast<int16_t>(row), columns_per_row, widths.data(), grid_style,
                                 skin->get_style_set("DIALOG_LIST_SCROLLBAR"), nullptr, 0, 0);
    check_box_grid->row_limit = -1;
    frame->add_object(check_box_grid, true);
    const bool no_categories = working_view.categories.empty();
    int32_t n = 0;
    for (const TABLE_VIEW_COLUMN& c : working_view.columns)
        n += no_categories || c.category == current_category ? 1 : 0;
    const int32_t rows = std::max<int32_t>(1, (n + columns_per_row - 1) / columns_per_row);
    const WM_STYLE_SET& check_style = skin->get_style_set("DIALOG_CHECK_BOX");
    int32_t k = 0;
    for (const TABLE_VIEW_COLUMN& c : working_view.columns)
    {
        if (!no_categories && c.category != current_category)
            continue;
        auto* check = new WM_CHECK_BOX(0, 0, check_style, c.name.c_str(), handle_callback,
                                       reinterpret_cast<intptr_t>(this), c.id);
        check->set_checked(c.visible != 0);
        if ((c.flags & TABLE_COLUMN_FIXED_VISIBILITY) != 0)
            check->set_enabled(false);
        // Column by column: rows 0, 1, ... of the first grid column, then the next.
        if (check_box_grid->set_cell(static_cast<int16_t>(k / rows), k % rows, check) == nullptr)
            delete check;
        else
            check_boxes.push_back(check);
        ++k;
    }
    update_ok();
}

void TABLE_VIEW_COLUMNS_DIALOG::update_ok()
{
    set_button_enabled(DIALOG_BUTTON_POSITIVE, !working_view.display_order.empty());
}

WM_RESULT_CODE TABLE_VIEW_COLUMNS_DIALOG::monitor()
{
    if (rebuild)
    {
        rebuild = false;
        populate();
    }
    return DIALOG_BASE::monitor();
}

WM_RESULT_CODE TABLE_VIEW_COLUMNS_DIALOG::handle_callback(WM_SCREEN_OBJECT* object, intptr_t dialog,
                                                          intptr_t command)
{
    auto* self = reinterpret_cast<TABLE_VIEW_COLUMNS_DIALOG*>(dialog);
    return self != nullptr ? self->handle(object, command) : 0;
}

WM_RESULT_CODE TABLE_VIEW_COLUMNS_DIALOG::handle(WM_SCREEN_OBJECT* object, intptr_t command)
{
    if (std::find(tab_buttons.begin(), tab_buttons.end(), object) != tab_buttons.end())
    {
        current_category = static_cast<int32_t>(command);
        rebuild = true;
        return 0;
    }
    if (object != nullptr && object == repeat_list)
    {
        working_view.repeat_count = static_cast<int16_t>(repeat_list->selected_value);
        return 0;
    }
    const auto box = std::find(check_boxes.begin(), check_boxes.end(), object);
    if (box != check_boxes.end())
        working_view.set_column_visible(static_cast<int16_t>(command), (*box)->checked);
    else if (command == COMMAND_CLEAR)
    {
        // Only this tab's boxes; a fixed column's box is cleared too.
        for (WM_CHECK_BOX* check : check_boxes)
            if (check->checked)
            {
                check->set_checked(false);
                working_view.set_column_visible(static_cast<int16_t>(check->user_data_2), false);
            }
    }
    update_ok();
    return 0;
}
