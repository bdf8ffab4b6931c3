// The attribute filter dialogs: the grid of rating boxes, the one comparison and value
// every added condition takes, and the changes written on OK.
#include "dialogs/league/attribute_filter_dialog.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "gui/core/wm_script.h"
#include "gui/core/wm_text_edit.h"
#include "gui/skin/gui_skin.h"
#include "gui/widgets/wm_button.h"
#include "gui/widgets/wm_check_box.h"
#include "gui/widgets/wm_grid.h"
#include "gui/widgets/wm_list_box.h"
#include "gui/widgets/wm_manager.h"
#include "platform/app_hooks.h"
#include "platform/translation.h"

namespace attribute_filter_dialog_impl
{
// Lets the user tick ratings and turns the ticks into conditions of a table filter. populate ticks
// the ratings that already have a condition, and handle_callback then changes only the boxes and
// the one shared condition. The filter itself stays untouched until action_changes compares each
// box with its state at opening. A new comparison type only raises a flag, and the next monitor
// call rebuilds the condition row from the shared condition.
constexpr int32_t COMMAND_TYPE = 1300;
constexpr int32_t COMMAND_VALUE = 1500;
constexpr int32_t COMMAND_SECOND = 1600;

struct ITEM
{
    const char* caption;
    uint8_t type;
};
// The order is the order in the list. The number is both the list entry's value and the type
// stored in the condition, so a type missing here cannot be selected.
constexpr ITEM TYPES[] = {{"Is At Least", 11}, {"Is Below", 12}, {"Is Between", 3}, {"Is", 1}, {"Is Not", 2}};

// A null name, a zero or a negative constant gives the fallback. This keeps the skin from setting
// zero rows, by which populate divides.
int16_t constant_or(const char* name, int16_t fallback)
{
    if (name == nullptr)
        return fallback;
    const int32_t value = get_gui_skin().get_constant(name);
    return value > 0 ? static_cast<int16_t>(value) : fallback;
}

// Bounds are shown as whole numbers with the fraction cut off, so 15.9 reads "15". A bound that
// cuts to -1 shows as an empty field.
std::string bound_text(double bound)
{
    const long whole = static_cast<long>(bound);
    if (whole == -1)
        return "";
    char text[32];
    std::snprintf(text, sizeof(text), "%ld", whole);
    return text;
}

} // namespace attribute_filter_dialog_impl

// The base is built before shape, so its arguments are taken from setup directly. Both buttons
// report to the same callback.
ATTRIBUTE_FILTER_DIALOG::ATTRIBUTE_FILTER_DIALOG(const ATTRIBUTE_FILTER_SETUP& setup, const char* title,
                                                 TABLE_FILTER* working, const char* ok_caption, intptr_t ok_owner,
                                                 intptr_t ok_command, const char* cancel_caption,
                                                 intptr_t cancel_owner, intptr_t cancel_command, WM_CALLBACK callback)
    : DIALOG_BASE(&get_gui_skin(), -1, -1, attribute_filter_dialog_impl::constant_or(setup.width_constant, 800),
                  attribute_filter_dialog_impl::constant_or(setup.height_constant, 500), title, ok_caption, ok_owner,
                  ok_command, DIALOG_BUTTON_POSITIVE, cancel_caption, cancel_owner, cancel_command,
                  DIALOG_BUTTON_NEGATIVE, callback, callback),
      shape(setup)
{
    // A failed setup only tells the user; the object still exists, which is why the later methods
    // check their grids before using them.
    if (!populate(working))
        error_msgbox((std::string(shape.class_name) + "::" + shape.class_name + " - unable to setup").c_str());
}

bool ATTRIBUTE_FILTER_DIALOG::populate(TABLE_FILTER* working)
{
    using namespace attribute_filter_dialog_impl;
    GUI_SKIN& skin = get_gui_skin();
    filter = working;
    condition = get_blank_filter_condition();
    // This is what a newly ticked rating gets if the user never touches the condition row: at
    // least 15.
    condition.type = TABLE_FILTER_IS_AT_LEAST;
    condition.value = 15.0;
    rebuild_condition = 0;
    WM_MANAGER* box = get_container();
    const int16_t W = box != nullptr ? box->width : width;
    const int16_t H = box != nullptr ? box->height : height;
    const WM_STYLE_SET& background = skin.get_style_set("DIALOG_BACKGROUND");
    const intptr_t self = reinterpret_cast<intptr_t>(this);

    auto* label = new WM_SCRIPT(0, 0, -1, -1, skin.get_style_set("DIALOG_LABEL"), translate("Select Attributes"));
    add_object(label, true);
    clear_button = new WM_BUTTON(0, 0, -1, -1, skin.get_style_set("DIALOG_BUTTON"), translate("Clear"), nullptr,
                                 &ATTRIBUTE_FILTER_DIALOG::handle_callback, self, 0, 3);
    add_object(clear_button, true);
    // The button is placed before the grids because both are measured from it. move_to takes the
    // container's origin into account, while the grids are given offsets inside the container,
    // hence the subtractions of box->x and box->y below. With the container at y 100, a height of
    // 400 and a button 30 high, the button lands at 470, which is 370 inside.
    clear_button->move_to(box->x, static_cast<int16_t>(box->y + H - clear_button->height));

    const int16_t grid_columns = constant_or(shape.grid_columns_constant, shape.grid_columns);
    rows_per_column = constant_or(shape.grid_rows_constant, shape.grid_rows);
    std::vector<int16_t> weights(static_cast<size_t>(grid_columns), 1);
    attribute_grid = new WM_GRID(0, static_cast<int16_t>(label->height + background.y_spacing), static_cast<int16_t>(W - 1),
                                 static_cast<int16_t>(clear_button->y - box->y - background.y_spacing - 1), grid_columns,
                                 weights.data(), rows_per_column, skin.get_style_set("DIALOG_LIST_GRID_BIG_BORDER"),
                                 skin.get_style_set("DIALOG_LIST_SCROLLBAR"), nullptr, 0, 0);
    add_object(attribute_grid, true);
    static constexpr int16_t condition_weights[3] = {3, 2, 4};
    condition_grid = new WM_GRID(static_cast<int16_t>(clear_button->x - box->x + clear_button->width + background.x_spacing),
                                 static_cast<int16_t>(clear_button->y - box->y), static_cast<int16_t>(W - 1),
                                 static_cast<int16_t>(H - 1), 3, condition_weights, 1,
                                 skin.get_style_set("DIALOG_LAYOUT_GRID"), skin.get_style_set("BLANK"), nullptr, 0, 0);
    add_object(condition_grid, true);

    // Each rating once, at its first place in the column list.
    boxes.clear();
    int32_t placed = 0;
    for (int32_t i = 0; i < shape.column_count; ++i)
    {
        const FILTER_COLUMN& column = shape.columns[i];
        if (!column.attribute)
            continue;
        bool seen = false;
        // A column list may name the same rating more than once; a second box for it would let the
        // two disagree.
        for (const BOX& b : boxes)
            seen = seen || b.column_id == column.id;
        if (seen)
            continue;
        BOX b;
        b.column_id = column.id;
        // Remembers whether the filter had the rating at opening. action_changes needs this to
        // tell a new tick from an old one.
        b.present = filter != nullptr && filter->find_condition(column.id) >= 0;
        b.box = new WM_CHECK_BOX(0, 0, skin.get_style_set("DIALOG_CHECK_BOX"), translate(column.caption), nullptr, 0, 0);
        b.box->set_checked(b.present);
        // Fills downwards, then across: with 7 rows, the tenth rating (placed is 9) goes to column
        // 1, row 2.
        const auto grid_column = static_cast<int16_t>(placed / rows_per_column);
        // A refused box still belongs to this code and is deleted. placed does not advance, so the
        // next rating tries the same cell.
        if (attribute_grid->set_cell(grid_column, placed % rows_per_column, b.box) == nullptr)
        {
            delete b.box;
            continue;
        }
        boxes.push_back(b);
        ++placed;
    }
    if (!create_condition_control())
    {
        error_msgbox((std::string(shape.class_name) + "::populate - unable to create condition control").c_str());
        return false;
    }
    return true;
}

// Rebuilds the whole row from condition, so values already entered survive a change of comparison.
// It serves both the first setup and each later rebuild.
bool ATTRIBUTE_FILTER_DIALOG::create_condition_control()
{
    using namespace attribute_filter_dialog_impl;
    if (condition_grid == nullptr)
    {
        error_msgbox((std::string(shape.class_name) + "::create_condition_control - invalid condition grid").c_str());
        return false;
    }
    GUI_SKIN& skin = get_gui_skin();
    const intptr_t self = reinterpret_cast<intptr_t>(this);
    condition_grid->clear_rows(0, 0);
    condition_grid->new_cell_label(0, 0, translate("Attribute Value"), skin.get_style_set("DIALOG_LABEL"));
    auto* types = new WM_LIST_BOX(0, 0, 0, 0, 0, 0, nullptr, -1, skin.get_style_set("DIALOG_LIST_BOX_READOUT"),
                                  skin.get_style_set("DIALOG_LIST_BOX_POPUP"), 0, &skin.get_style_set("DIALOG_LIST_BOX_ITEM"),
                                  &skin.get_style_set("DIALOG_LIST_BOX_ITEM_ALTERNATE"), nullptr, nullptr,
                                  &ATTRIBUTE_FILTER_DIALOG::handle_callback, self, COMMAND_TYPE, nullptr);
    bool known = false;
    for (const ITEM& item : TYPES)
    {
        types->add_item(translate(item.caption), item.type);
        known = known || item.type == condition.type;
    }
    // The condition itself is corrected, not just the list, so that what is shown is also what
    // gets written.
    if (!known)
        condition.type = TABLE_FILTER_IS_AT_LEAST;
    types->select_value(condition.type, true);
    if (condition_grid->set_cell(1, 0, types) == nullptr)
        delete types;
    auto edit = [&](int32_t command, double bound)
    {
        return new WM_TEXT_EDIT(0, 0, 0, 8, bound_text(bound).c_str(), skin.get_style_set("DIALOG_TEXT_EDIT"),
                                &ATTRIBUTE_FILTER_DIALOG::handle_callback, self, command);
    };
    WM_SCREEN_OBJECT* value = nullptr;
    // Only this comparison has two bounds. They share the row's third cell through a small grid of
    // their own, and each field has its own command so the handler knows which bound changed.
    if (condition.type == TABLE_FILTER_IS_BETWEEN)
    {
        static constexpr int16_t weights[3] = {5, 2, 5};
        auto* pair = new WM_GRID(0, 0, 0, 0, 3, weights, 1, skin.get_style_set("BLANK"), skin.get_style_set("BLANK"),
                                 nullptr, 0, 0);
        WM_TEXT_EDIT* first = edit(COMMAND_VALUE, condition.value);
        if (pair->set_cell(0, 0, first) == nullptr)
            delete first;
        pair->new_cell_label(1, 0, translate("and"), skin.get_style_set("DIALOG_LABEL_CENTRE_ALIGNED"));
        WM_TEXT_EDIT* second = edit(COMMAND_SECOND, condition.secondary_value);
        if (pair->set_cell(2, 0, second) == nullptr)
            delete second;
        value = pair;
    }
    else
        value = edit(COMMAND_VALUE, condition.value);
    if (condition_grid->set_cell(2, 0, value) == nullptr)
        delete value;
    return true;
}

// Static, with the dialog's address passed in owner. It records input and leaves the filter alone.
WM_RESULT_CODE ATTRIBUTE_FILTER_DIALOG::handle_callback(WM_SCREEN_OBJECT* object, intptr_t owner, intptr_t command)
{
    using namespace attribute_filter_dialog_impl;
    auto* dialog = reinterpret_cast<ATTRIBUTE_FILTER_DIALOG*>(owner);
    if (object == nullptr || dialog == nullptr || dialog->attribute_grid == nullptr)
    {
        error_msgbox("ATTRIBUTE_PLAYER_FILTER_DIALOG::handle_callback - invalid attribute filter dialog");
        return WM_RESULT_NOTHING;
    }
    // Reads the leading number of the field: "12abc" gives 12, and an empty text or one without a
    // number gives 0.
    auto number = [object]()
    {
        const auto* edit = dynamic_cast<const WM_TEXT_EDIT*>(object);
        return edit != nullptr && edit->text.c_str() != nullptr ? std::strtod(edit->text.c_str(), nullptr) : 0.0;
    };
    // The button is recognised by its address, not by its command. Clearing only removes the
    // ticks; the conditions go when the changes are written.
    if (object == dialog->clear_button)
    {
        for (BOX& b : dialog->boxes)
            b.box->set_checked(false);
    }
    else if (command == COMMAND_TYPE)
    {
        if (const auto* list = dynamic_cast<const WM_LIST_BOX*>(object))
            dialog->condition.type = static_cast<uint8_t>(list->selected_value);
        // The row is not rebuilt here because the list box making this call sits in it and would
        // be replaced during its own callback.
        dialog->rebuild_condition = 1;
    }
    else if (command == COMMAND_VALUE)
        dialog->condition.value = number();
    else if (command == COMMAND_SECOND)
        dialog->condition.secondary_value = number();
    return WM_RESULT_NOTHING;
}

// Only boxes whose tick differs from the state at opening do anything. A rating that was present
// and is still ticked keeps its old condition: one set to at least 12 stays so even if the row now
// says 15. present is not updated here, so a second call would pass the same additions to the
// filter again.
bool ATTRIBUTE_FILTER_DIALOG::action_changes()
{
    if (attribute_grid == nullptr)
    {
        error_msgbox((std::string(shape.class_name) + "::action_changes - invalid attribute grid").c_str());
        return false;
    }
    if (filter == nullptr)
    {
        error_msgbox((std::string(shape.class_name) + "::action_changes - invalid table filter").c_str());
        return false;
    }
    for (const BOX& b : boxes)
    {
        if (b.box->checked && !b.present)
        {
            // Each rating gets its own copy, so the shared condition stays as it is for the next
            // one. Type and bounds come from the row; the rest is set here.
            TABLE_FILTER_CONDITION added = condition;
            added.id = b.column_id;
            added.string.clear();
            added.enabled = 1;
            added.logical_or = 0;
            filter->add_condition(added);
        }
        else if (!b.box->checked && b.present)
        {
            // A condition the user removed meanwhile is simply gone.
            const int32_t at = filter->find_condition(b.column_id);
            if (at >= 0)
                filter->remove_condition(at);
        }
    }
    return true;
}

WM_RESULT_CODE ATTRIBUTE_FILTER_DIALOG::monitor()
{
    if (rebuild_condition != 0)
    {
        // Lowered before the attempt, so a failed rebuild is reported once and not on every pass.
        rebuild_condition = 0;
        if (!create_condition_control())
        {
            error_msgbox((std::string(shape.class_name) + "::monitor - unable to create condition control").c_str());
            return WM_RESULT_NOTHING;
        }
    }
    return DIALOG_BASE::monitor();
}
