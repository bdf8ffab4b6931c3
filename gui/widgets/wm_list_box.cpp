/*
 * Keeps a drop-down's rows, its chosen index and its caption in step. Picked rows, wheel turns and
 * the select calls meet in choose, which changes selected_index and the caption but calls nobody.
 * monitor later finds that selected_index differs from reported_index and runs the change callback
 * if report_change asks for it. Code that selects a row therefore gets its callback from a later
 * step of monitor, not from inside the select call.
 */
#include "gui/widgets/wm_list_box.h"

#include <algorithm>
#include <utility>

#include "gui/widgets/wm_floating_menu.h"
#include "platform/image.h"
#include "platform/input_state.h"

WM_LIST_BOX::WM_LIST_BOX(int16_t x1, int16_t y1, int16_t x2, int16_t y2, int32_t, int16_t count,
                         const char* const* texts, int16_t initial_index, const WM_STYLE_SET& button_style,
                         const WM_STYLE_SET& list_style, int32_t, const WM_STYLE_SET* item_style,
                         const WM_STYLE_SET* alternate_style, const WM_STYLE_SET* up_arrow_style,
                         const WM_STYLE_SET* down_arrow_style, WM_CALLBACK cb, intptr_t data_1, intptr_t data_2,
                         const WM_TRANSITION* settings)
    : WM_MENU(x1, y1, x2, y2, "", WM_MENU_BELOW, button_style, list_style, item_style, alternate_style, nullptr,
              up_arrow_style, down_arrow_style, settings != nullptr ? settings : &default_list_box_transition,
              nullptr)
{
    change_callback = cb;
    change_user_data_1 = data_1;
    change_user_data_2 = data_2;
    set_items(count, texts, initial_index);
}

WM_LIST_BOX::WM_LIST_BOX(int16_t x1, int16_t y1, int16_t x2, int16_t y2, int32_t, int16_t count,
                         const char* const* texts, int16_t initial_index, const WM_STYLE_SET& button_style, int32_t,
                         const WM_STYLE_SET& list_style, int32_t, const WM_STYLE_SET* item_style, WM_CALLBACK cb,
                         intptr_t data_1, intptr_t data_2, const WM_STYLE_SET* alternate_style,
                         const WM_TRANSITION* settings)
    : WM_MENU(x1, y1, x2, y2, "", WM_MENU_BELOW, button_style, list_style, item_style, alternate_style, nullptr,
              nullptr, nullptr, settings != nullptr ? settings : &default_list_box_transition, nullptr)
{
    change_callback = cb;
    change_user_data_1 = data_1;
    change_user_data_2 = data_2;
    set_items(count, texts, initial_index);
}

// Call clear_items first when the box already has rows: row_count restarts at 0 here, but the
// pop-up's lines are left in place. Rows made here carry the value 0, so select_value cannot tell
// them apart.
void WM_LIST_BOX::set_items(int16_t count, const char* const* texts, int16_t initial_index)
{
    kind_flags |= WM_KIND_LIST_BOX;
    copy_row_icon = true;
    row_count = 0;
    refit_caption = wheel_armed = false;
    selected_index = reported_index = -1;
    // Set before the rows go in; the placement after the loop fits the pop-up to all of them.
    if (popup_menu != nullptr)
        popup_menu->defer_fit = true;
    for (int16_t i = 0; texts != nullptr && i < count; ++i)
    {
        if (popup_menu == nullptr ||
            popup_menu->add_item(texts[i], row_callback, reinterpret_cast<intptr_t>(this), 0, false) == nullptr)
            continue;
        ++row_count;
    }
    place_floating_menu();
    if (row_count > 0)
    {
        // An index out of range goes to the nearest end: with 5 rows, 9 becomes 4 and -1 becomes
        // 0.
        const int16_t index = static_cast<int16_t>(std::clamp<int32_t>(initial_index, 0, row_count - 1));
        if (index != selected_index)
        {
            selected_index = index;
            show_selection();
            if (visible)
                refresh();
            // The starting choice is not news to the owner: monitor records it as reported without
            // a callback.
            report_change = false;
        }
    }
}

void WM_LIST_BOX::clear_items()
{
    if (popup_menu != nullptr)
        popup_menu->remove_all_lines();
    row_count = 0;
    selected_index = reported_index = -1;
    report_change = false;
}

WM_BUTTON* WM_LIST_BOX::add_item(const char* text, int32_t value)
{
    if (text == nullptr || popup_menu == nullptr)
        return nullptr;
    // The row carries the box's address, by which row_callback finds its way back, so the box must
    // outlive its rows.
    WM_BUTTON* row = popup_menu->add_item(text, row_callback, reinterpret_cast<intptr_t>(this), value, false);
    // A closed list is placed when it opens; only an open one must follow its rows now.
    if (popup_menu->visible && popup_menu->is_in_top_level_list())
        place_floating_menu();
    if (row == nullptr)
        return nullptr;
    // row_count is still the new row's index here. With two rows and selected_index already 2, the
    // third row is the chosen one arriving, and its caption can now be shown.
    if (selected_index == row_count)
        show_selection();
    ++row_count;
    return row;
}

void WM_LIST_BOX::show_selection()
{
    WM_BUTTON* row = popup_menu != nullptr ? popup_menu->get_item(selected_index) : nullptr;
    if (row == nullptr)
    {
        set_fitted_text("");
        return;
    }
    // With no chosen row the function has already returned, so selected_value then keeps its last
    // value.
    selected_value = static_cast<int32_t>(row->user_data_2);
    if (copy_row_icon)
    {
        const IMAGE& row_icon = row->get_shown_icon();
        icon.set_size(row_icon.get_width(), row_icon.get_height());
        if (row_icon.has_pixels())
            icon.copy_from(row_icon);
        if (visible)
            refresh();
    }
    set_fitted_text(row->get_text());
}

// The flag of the last change wins. Two changes before the next monitor pass give at most one
// callback, and a silent one coming second cancels the report of the first.
void WM_LIST_BOX::choose(int32_t index, bool report)
{
    selected_index = static_cast<int16_t>(index);
    show_selection();
    if (visible)
        refresh();
    report_change = report;
}

void WM_LIST_BOX::select_index(int32_t index, bool silent)
{
    if (row_count <= 0)
        return;
    // An index out of range selects the first or last row rather than being refused.
    index = std::clamp<int32_t>(index, 0, row_count - 1);
    if (index == selected_index)
        return;
    choose(index, !silent);
}

void WM_LIST_BOX::select_value(int32_t value, bool silent)
{
    for (int32_t i = 0; i < row_count; ++i)
        if (WM_BUTTON* row = popup_menu->get_item(i))
            if (static_cast<int32_t>(row->user_data_2) == value)
            {
                select_index(i, silent);
                return;
            }
}

WM_RESULT_CODE WM_LIST_BOX::row_callback(WM_SCREEN_OBJECT* row, intptr_t data, intptr_t)
{
    auto* box = reinterpret_cast<WM_LIST_BOX*>(data);
    // The row is found by its address because values may repeat. Picking the row that is already
    // chosen reports nothing.
    for (int32_t i = 0; i < box->row_count; ++i)
        if (box->popup_menu->get_item(i) == row)
        {
            if (i != box->selected_index)
                box->choose(i, true);
            break;
        }
    return 0;
}

WM_RESULT_CODE WM_LIST_BOX::monitor()
{
    // Runs before the menu's own monitor, so a press in this same pass already opens the full
    // list.
    if (fill_rows != nullptr && visible && contains_point(get_mouse_x(), get_mouse_y()))
    {
        // Moved out and cleared before the call, so the rows are filled once and a new fill_rows
        // set during the call is not wiped out.
        const std::function<void(WM_LIST_BOX&)> fill = std::move(fill_rows);
        fill_rows = nullptr;
        fill(*this);
    }
    WM_RESULT_CODE result = WM_MENU::monitor();
    if (result != 0)
        return result;
    if (!contains_point(get_mouse_x(), get_mouse_y()))
        wheel_armed = false;
    else if (wheel_armed)
    {
        const int32_t turns = get_mouse_wheel();
        if (turns != 0)
        {
            reset_mouse_wheel();
            if (row_count > 0)
            {
                // Positive turns move towards the first row: from index 3, two turns give 1. Turns
                // past an end stop there, and a box already at that end reports no change.
                const int32_t index = std::clamp<int32_t>(selected_index - turns, 0, row_count - 1);
                if (index != selected_index)
                    choose(index, true);
            }
        }
    }
    else
    {
        // Turns made before the pointer arrived belong to whatever was under it.
        reset_mouse_wheel();
        wheel_armed = true;
    }
    // A new width needs a pass even with the choice unchanged, because the caption must be fitted
    // again.
    if (selected_index == reported_index && !refit_caption)
        return 0;
    refit_caption = false;
    show_selection();
    if (selected_index != reported_index)
    {
        if (report_change && change_callback != nullptr)
        {
            // left_was_down reads as true just while the callback runs, then gets its earlier
            // value back.
            const bool held = left_was_down;
            left_was_down = true;
            result = change_callback(this, change_user_data_1, change_user_data_2);
            left_was_down = held;
        }
        // Set after the callback, so a choice the callback makes itself counts as reported and
        // does not call it again.
        reported_index = selected_index;
    }
    return result;
}

void WM_LIST_BOX::resize(int16_t new_width, int16_t new_height, bool resize_children)
{
    // A grid places its cells again on every paint; a caption fitted anew would repaint
    // the box, and the grid with it, frame after frame.
    const int16_t old_width = width, old_height = height;
    WM_MENU::resize(new_width, new_height, resize_children);
    if (width != old_width || height != old_height)
    {
        // Asks monitor to fit the caption again on its next pass, though the choice is the same.
        refit_caption = true;
        // The caption fits the new width at once: a box placed while a message box holds
        // the input is painted long before its own monitor runs again, and it would show
        // the caption cut for its old width (none at all for a box made at size 0).
        if (WM_BUTTON* row = popup_menu != nullptr ? popup_menu->get_item(selected_index) : nullptr)
            caption = fit_caption(row->get_text());
    }
}
