// The filter dialogs' shared shape: layout, condition rows, the row commands, the
// Import and Template menus, OK's action and the per-frame rebuild.
#include "dialogs/league/filter_dialog.h"

#include "dialogs/league/attribute_coach_filter_dialog.h"
#include "dialogs/league/attribute_player_filter_dialog.h"

#include <cstdio>
#include <cstdlib>
#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "app/framework/app_framework.h"
#include "gui/app/table.h"
#include "gui/widgets/wm_manager.h"
#include "gui/core/wm_script.h"
#include "gui/core/wm_text_edit.h"
#include "gui/skin/gui_skin.h"
#include "gui/widgets/wm_button.h"
#include "gui/widgets/wm_check_box.h"
#include "gui/widgets/wm_floating_menu.h"
#include "gui/widgets/wm_grid.h"
#include "gui/widgets/wm_list_box.h"
#include "gui/widgets/wm_menu.h"
#include "model/database/database.h"
#include "model/world/nation.h"
#include "model/world/world.h"
#include "platform/app_hooks.h"
#include "platform/fatal_error.h"
#include "platform/keyboard_handler.h"
#include "platform/translation.h"
#include "util/baseball_code_texts.h"
#include "util/number_texts.h"
#include "util/rating_scales.h"
#include "util/utility_functions.h"
#include "util/vocabulary_texts.h"

namespace filter_dialog_impl
{
// One choice of a list box. The value is what the condition stores and the caption is what the
// user reads; a null caption means the name is looked up from the value when the list is filled.
struct ITEM
{
    const char* caption;
    int32_t value;
};

// The values are stored as the condition's type when the user picks one, so they must stay the
// numbers the filter itself uses. The order here is the order in the list.
constexpr ITEM TEXT_TYPES[] = {{"Is", 1}, {"Is Not", 2}, {"Contains", 5}, {"Begins With", 7}, {"Ends With", 9}};
// Shared by plain numbers and by heights and weights. "Is Between" is the type that makes the row
// show a second bound.
constexpr ITEM NUMBER_TYPES[] = {
    {"Is At Least", 11}, {"Is Below", 12}, {"Is Between", 3}, {"Is", 1}, {"Is Not", 2}};
constexpr ITEM CHOICE_TYPES[] = {{"Is", 1}, {"Is Not", 2}};

constexpr ITEM BATS[] = {{"Right", 1}, {"Left", 2}, {"Switch", 3}};
constexpr ITEM THROWS[] = {{"Right", 1}, {"Left", 2}};
constexpr ITEM POSITIONS[] = {{"Pitcher", 1},     {"Catcher", 2},     {"First Base", 3},  {"Second Base", 4},
                              {"Third Base", 5},  {"Shortstop", 6},   {"Left Field", 7},  {"Center Field", 8},
                              {"Right Field", 9}, {"Designated Hitter", 10}};
constexpr ITEM ROLES[] = {{"Starter", 11}, {"Reliever", 12}, {"Closer", 13}};
// Listed in display order, not by value: 8 stands before 7. The names come from
// get_league_level_string.
constexpr ITEM LEVELS[] = {{nullptr, 1}, {nullptr, 2}, {nullptr, 3}, {nullptr, 4},
                           {nullptr, 5}, {nullptr, 6}, {nullptr, 8}, {nullptr, 7}};
constexpr ITEM COACH_ROLES[] = {{nullptr, 1}, {nullptr, 3}, {nullptr, 4}, {nullptr, 5}, {nullptr, 7}, {nullptr, 8}};

// One row per height unit, indexed by height_unit. The values are centimetres whatever the caption
// says: 5' 0" and 60 inches both store 152, so the foot and inch rows select the same item for the
// same stored height.
constexpr ITEM HEIGHTS[4][6] = {
    {{"5' 0\"", 152}, {"5' 4\"", 162}, {"5' 8\"", 173}, {"6' 0\"", 183}, {"6' 4\"", 194}, {"6' 8\"", 204}},
    {{"60 inches", 152},
     {"64 inches", 162},
     {"68 inches", 173},
     {"72 inches", 183},
     {"76 inches", 194},
     {"80 inches", 204}},
    {{"1.5 m", 150}, {"1.6 m", 160}, {"1.7 m", 170}, {"1.8 m", 180}, {"1.9 m", 190}, {"2.0 m", 200}},
    {{"150 cm", 150}, {"160 cm", 160}, {"170 cm", 170}, {"180 cm", 180}, {"190 cm", 190}, {"200 cm", 200}},
};
// Weights, unlike heights, are stored in the unit they are shown in: "80 kg" stores 80, "12 stone"
// stores 12 and "170 Lb" stores 170.
constexpr ITEM KILOGRAMS[] = {{"40 kg", 40}, {"50 kg", 50}, {"60 kg", 60},   {"70 kg", 70},
                              {"80 kg", 80}, {"90 kg", 90}, {"100 kg", 100}, {"110 kg", 110}};
constexpr ITEM STONES[] = {{"6 stone", 6},   {"8 stone", 8},   {"10 stone", 10}, {"12 stone", 12},
                           {"14 stone", 14}, {"16 stone", 16}, {"18 stone", 18}};
constexpr ITEM POUNDS[] = {{"90 Lb", 90},   {"110 Lb", 110}, {"130 Lb", 130}, {"150 Lb", 150},
                           {"170 Lb", 170}, {"190 Lb", 190}, {"210 Lb", 210}, {"230 Lb", 230}};

// Three decimals for the batting rates, two for ERA-like figures, else whole numbers.
int32_t bound_decimals(int16_t id)
{
    if (id == 526 || id == 527 || id == 528 || id == 533)
        return 3;
    if (id == 536 || id == 634 || id == 648 || id == 651)
        return 2;
    return 0;
}

// Gives the text a number edit starts with. It can hold less than the stored bound, which is why
// take_typed_texts compares against this text and not against the number. Coach dialogs show whole
// numbers whatever the id.
std::string bound_text(int16_t id, double bound, bool coach)
{
    // -1.0 marks a bound that was not set, so the edit starts empty instead of showing the marker.
    if (bound == -1.0)
        return "";
    const int32_t decimals = coach ? 0 : bound_decimals(id);
    if (decimals > 0)
    {
        const KWEL_STRING text = get_double_string(bound, decimals);
        return text.c_str() != nullptr ? text.c_str() : "";
    }
    char buffer[32];
    // The cast drops the fraction without rounding: a bound of 12.9 is shown as "12".
    std::snprintf(buffer, sizeof(buffer), "%ld", static_cast<long>(bound));
    return buffer;
}

// Reads the number at the start of the text and ignores what follows it: "12 years" gives 12. Text
// that starts with no number, the empty text included, gives 0.
double leading_number(const char* text)
{
    return text != nullptr ? std::strtod(text, nullptr) : 0.0;
}

// Tells whether a condition's type is one the list offers. Taking the array by reference lets the
// compiler supply its length, so a table can grow without a count to keep in step.
template <size_t N>
bool has_type(const ITEM (&items)[N], uint8_t type)
{
    for (const ITEM& item : items)
        if (item.value == type)
            return true;
    return false;
}
} // namespace filter_dialog_impl

// The state of a row in which nothing is chosen: no column (-1), no type, both bounds unset and
// not enabled. The dialog puts one in when the filter would otherwise have no rows.
TABLE_FILTER_CONDITION get_blank_filter_condition()
{
    TABLE_FILTER_CONDITION blank;
    blank.id = -1;
    blank.type = FILTER_NO_TYPE;
    blank.string.clear();
    // The same -1.0 that bound_text shows as empty and select_list_value takes as unset.
    blank.value = -1.0;
    blank.secondary_value = -1.0;
    blank.enabled = 0;
    blank.logical_or = 0;
    return blank;
}

// Puts the name of the actual dialog in front of the problem, since several dialogs run this code:
// a class_name of X and method "setup" give "X::setup - ...".
std::string FILTER_DIALOG::message(const char* method, const char* problem) const
{
    return std::string(shape.class_name) + "::" + method + " - " + problem;
}

// The size comes from the skin, with 700 by 450 used for a constant that is not positive. One
// callback serves both the OK and the Cancel button.
FILTER_DIALOG::FILTER_DIALOG(const FILTER_DIALOG_SETUP& setup_of, const char* title, TABLE* for_table,
                             uint8_t option_flags, const char* ok_caption, intptr_t ok_owner, intptr_t ok_command,
                             const char* cancel_caption, intptr_t cancel_owner, intptr_t cancel_command,
                             WM_CALLBACK callback)
    : DIALOG_BASE(&get_gui_skin(), -1, -1,
                  static_cast<int16_t>(get_gui_skin().get_constant("PLAYER_FILTER_DIALOG_WIDTH") > 0
                                           ? get_gui_skin().get_constant("PLAYER_FILTER_DIALOG_WIDTH")
                                           : 700),
                  static_cast<int16_t>(get_gui_skin().get_constant("PLAYER_FILTER_DIALOG_HEIGHT") > 0
                                           ? get_gui_skin().get_constant("PLAYER_FILTER_DIALOG_HEIGHT")
                                           : 450),
                  title, ok_caption, ok_owner, ok_command, DIALOG_BUTTON_POSITIVE, cancel_caption, cancel_owner,
                  cancel_command, DIALOG_BUTTON_NEGATIVE, callback, callback),
      shape(setup_of)
{
    column_count = shape.column_count;
    // A constructor can't return a failure, so it is reported here and the object stays. Passing
    // the class name as the method gives the usual X::X form of a constructor's name.
    if (!setup(for_table, option_flags))
        error_msgbox(message(shape.class_name, "unable to setup").c_str());
}

// The attribute dialog holds a pointer to this dialog's filter and calls back to this object, so
// it has to go first if it is still open.
FILTER_DIALOG::~FILTER_DIALOG()
{
    // The list is searched by pointer value alone, without reading through it, so a dialog that
    // has already left the list is not removed a second time.
    if (open_attribute_dialog != nullptr &&
        std::find(top_level_list.begin(), top_level_list.end(), open_attribute_dialog) != top_level_list.end())
        remove_top_level_object(open_attribute_dialog, true, false);
    open_attribute_dialog = nullptr;
}

// Gives the first row of the column table with this id that can take a condition, or -1. Rows of
// kind FILTER_VALUE_NONE are passed over, so a condition on one gets no type or value control.
int32_t FILTER_DIALOG::find_column_row(int16_t id) const
{
    for (int32_t i = 0; i < shape.column_count; ++i)
        if (shape.columns[i].id == id && shape.columns[i].kind != FILTER_VALUE_NONE)
            return i;
    return -1;
}

// Copies the table's filter and lays out the controls from the outside in: menus at the top right,
// buttons and check box upward from the bottom, then the condition grid in the space between. Each
// placement uses the final position of the one before it, so the order matters.
bool FILTER_DIALOG::setup(TABLE* for_table, uint8_t option_flags)
{
    GUI_SKIN& skin = get_gui_skin();
    table = for_table;
    filter.clear();
    // The dialog edits its own copy. The table gets the result in action_changes, so leaving with
    // Cancel keeps the table's filter as it was.
    if (table != nullptr)
        filter.copy_from(table->current_filter);
    flags = option_flags;
    // A negative first row means that no rebuild is waiting.
    rebuild_first_row = -1;
    rebuild_last_row = -1;
    rebuild_to_end = 0;
    WM_MANAGER* box = get_container();
    const int16_t W = box != nullptr ? box->width : width;
    const int16_t H = box != nullptr ? box->height : height;
    const WM_STYLE_SET& background = skin.get_style_set("DIALOG_BACKGROUND");
    const intptr_t self = reinterpret_cast<intptr_t>(this);

    auto* label = new WM_SCRIPT(0, 0, -1, -1, skin.get_style_set("DIALOG_LABEL"), translate("Specify Conditions"));
    add_object(label, true);

    // The icon styles are used for the whole menu as soon as the table has filter icons, so items
    // with and without an icon share one layout.
    const bool icons = table != nullptr && table->has_filter_icons();
    import_menu = new WM_MENU(
        0, 0, -1, -1, translate("Import"), WM_MENU_BELOW, skin.get_style_set("DIALOG_MENU_BUTTON"),
        skin.get_style_set("DIALOG_MENU_POPUP"),
        &skin.get_style_set(icons ? "DIALOG_MENU_ITEM_WITH_ICON" : "DIALOG_MENU_ITEM"),
        &skin.get_style_set(icons ? "DIALOG_MENU_ITEM_ALTERNATE_WITH_ICON" : "DIALOG_MENU_ITEM_ALTERNATE"),
        &skin.get_style_set("DIALOG_MENU_SEPARATOR"), nullptr, nullptr, nullptr, nullptr);
    if (import_menu->popup_menu == nullptr)
        fatal_error("%s", message("setup", "unable to create import menu").c_str());
    const int32_t saved = table != nullptr ? static_cast<int32_t>(table->saved_filters.size()) : 0;
    for (int32_t i = 0; i < saved; ++i)
    {
        // The command carries the filter's position in saved_filters, and handle() takes the base
        // off again to find it. The list must keep its order while the dialog is open.
        const TABLE_FILTER* f = table->saved_filters[static_cast<size_t>(i)];
        WM_BUTTON* item = import_menu->popup_menu->add_item(f->name.c_str(), &FILTER_DIALOG::handle_callback, self,
                                                            FILTER_COMMAND_IMPORT + i, i == 0);
        if (item != nullptr && f->icon.has_pixels())
            item->icon.copy_from(f->icon);
    }
    // With nothing to import the menu is disabled and gets no arrow.
    if (saved == 0)
        import_menu->set_enabled(false);
    else if (const IMAGE* arrow = skin.get_image("MENU_ARROW_DOWN"))
    {
        import_menu->icon.copy_from(*arrow);
        // The icon takes extra width, so this has to come before the menu is aligned by its right
        // edge below.
        import_menu->widen_for_side_icon();
    }
    add_object(import_menu, true);
    import_menu->move_to(static_cast<int16_t>(box->x + W - import_menu->width), box->y);

    template_menu = new WM_MENU(0, 0, -1, -1, translate("Template"), WM_MENU_BELOW,
                                skin.get_style_set("DIALOG_MENU_BUTTON"), skin.get_style_set("DIALOG_MENU_POPUP"),
                                &skin.get_style_set("DIALOG_MENU_ITEM"),
                                &skin.get_style_set("DIALOG_MENU_ITEM_ALTERNATE"), nullptr, nullptr, nullptr,
                                nullptr, nullptr);
    if (template_menu->popup_menu == nullptr)
        fatal_error("%s", message("setup", "unable to create template menu").c_str());
    for (int32_t i = 0; i < shape.template_count; ++i)
        template_menu->popup_menu->add_item(translate(shape.templates[i].name), &FILTER_DIALOG::handle_callback,
                                            self, shape.templates[i].command, false);
    if (const IMAGE* arrow = skin.get_image("MENU_ARROW_DOWN"))
    {
        template_menu->icon.copy_from(*arrow);
        template_menu->widen_for_side_icon();
    }
    add_object(template_menu, true);
    // Placed to the left of the Import menu, whose position must be final by now.
    template_menu->move_to(static_cast<int16_t>(import_menu->x - background.x_spacing - template_menu->width),
                           box->y);

    // Clear, the check box and Attributes all send command 0; handle() tells them apart by the
    // object's address.
    clear_button = new WM_BUTTON(0, 0, -1, -1, skin.get_style_set("DIALOG_BUTTON"), translate("Clear"), nullptr,
                                 &FILTER_DIALOG::handle_callback, self, 0, 3);
    add_object(clear_button, true);
    clear_button->move_to(box->x, static_cast<int16_t>(box->y + H - clear_button->height));

    show_filter_columns_box = new WM_CHECK_BOX(0, 0, skin.get_style_set("DIALOG_CHECK_BOX"),
                                               translate("Show Filter Columns"), &FILTER_DIALOG::handle_callback,
                                               self, 0);
    add_object(show_filter_columns_box, true);
    show_filter_columns_box->move_to(
        box->x, static_cast<int16_t>(clear_button->y - background.y_spacing - show_filter_columns_box->height));

    // Bit 8 of the option flags asks for the Attributes button.
    if ((flags & 8) != 0)
    {
        attributes_button = new WM_BUTTON(0, 0, -1, -1, skin.get_style_set("DIALOG_BUTTON"), translate("Attributes..."),
                                          nullptr, &FILTER_DIALOG::handle_callback, self, 0, 3);
        add_object(attributes_button, true);
        attributes_button->move_to(static_cast<int16_t>(box->x + W - attributes_button->width),
                                   show_filter_columns_box->y);
    }

    // The number of grid rows comes from the dialog's shape, else from the skin constant the shape
    // names, else it is 11.
    int16_t rows = shape.grid_rows;
    if (rows <= 0)
        rows = static_cast<int16_t>(skin.get_constant(shape.grid_rows_constant));
    if (rows <= 0)
        rows = 11;
    // The grid starts below the taller of the label and the menu. With heights of 16 and 24 and a
    // spacing of 6 that is 30, counted from the top of the container.
    const int16_t top =
        static_cast<int16_t>(std::max<int16_t>(label->height, import_menu->height) + background.y_spacing);
    // Counted from the container's top as well, so box->y comes off the check box's screen
    // position. With the check box at 400, the container at 40 and a spacing of 6, the bottom is
    // 400 - 40 - 6 - 1 = 353.
    const int16_t bottom =
        static_cast<int16_t>(show_filter_columns_box->y - box->y - background.y_spacing - 1);
    // Shares of the width for enabled, And/Or, column, type, value, "-" and "+". They add up to
    // 24, so the value column with its 8 gets a third.
    static constexpr int16_t weights[7] = {1, 3, 6, 4, 8, 1, 1};
    condition_grid = new WM_GRID(0, top, static_cast<int16_t>(W - 1), bottom, 7, weights, rows,
                                 skin.get_style_set("DIALOG_LIST_GRID_BIG_BORDER"),
                                 skin.get_style_set("DIALOG_LIST_SCROLLBAR"), nullptr, 0, 0);
    condition_grid->row_limit = -1;
    add_object(condition_grid, true);

    // Rows are made for existing conditions only, and new ones are inserted with a row's "+"
    // button. Without one blank condition the user would have no row to start from.
    if (filter.get_condition_count() == 0)
        filter.add_condition(get_blank_filter_condition());
    // Built at once, not scheduled: no row control exists yet whose callback could be running.
    if (!create_condition_controls(0, filter.get_condition_count() - 1, false))
    {
        error_msgbox(message("setup", "unable to create condition controls").c_str());
        return false;
    }
    return true;
}

// Fills the list for the current height unit. The range check protects the index into HEIGHTS; on
// false the list has no items and the caller deletes it.
bool FILTER_DIALOG::populate_height_list_box(WM_LIST_BOX* list)
{
    using namespace filter_dialog_impl;
    if (height_unit < 0 || height_unit > 3)
    {
        error_msgbox(message("populate_height_list_box", "invalid height unit").c_str());
        return false;
    }
    // The "0" item has the value of an unset bound, so a height not chosen yet selects this item.
    list->add_item("0", -1);
    for (const ITEM& item : HEIGHTS[height_unit])
        list->add_item(item.caption, item.value);
    return true;
}

// Fills the list for the current weight unit and returns false for a unit it doesn't know, leaving
// the list empty.
bool FILTER_DIALOG::populate_weight_list_box(WM_LIST_BOX* list)
{
    using namespace filter_dialog_impl;
    const ITEM* items = nullptr;
    size_t count = 0;
    if (weight_unit == WEIGHT_UNIT_KILOGRAMS)
        items = KILOGRAMS, count = std::size(KILOGRAMS);
    else if (weight_unit == WEIGHT_UNIT_STONES)
        items = STONES, count = std::size(STONES);
    else if (weight_unit == WEIGHT_UNIT_POUNDS)
        items = POUNDS, count = std::size(POUNDS);
    else
    {
        error_msgbox(message("populate_weight_list_box", "invalid weight unit").c_str());
        return false;
    }
    // As with heights, "0" stands for an unset bound of -1.
    list->add_item("0", -1);
    for (size_t i = 0; i < count; ++i)
        list->add_item(items[i].caption, items[i].value);
    return true;
}

namespace filter_dialog_impl
{
// Makes an empty list box that reports to the dialog. The command already includes the row, so the
// third list of a kind sends its base plus 2. The lit flag changes only the closed readout, not
// the popup or its items.
WM_LIST_BOX* make_list(intptr_t self, int32_t command, bool lit, bool icons)
{
    GUI_SKIN& skin = get_gui_skin();
    const char* readout = icons ? (lit ? "DIALOG_LIST_BOX_READOUT_WITH_ICON_HIGHLIGHTED" : "DIALOG_LIST_BOX_READOUT_WITH_ICON")
                                : (lit ? "DIALOG_LIST_BOX_READOUT_HIGHLIGHTED" : "DIALOG_LIST_BOX_READOUT");
    auto* list = new WM_LIST_BOX(0, 0, 0, 0, 0, 0, nullptr, -1, skin.get_style_set(readout),
                                 skin.get_style_set("DIALOG_LIST_BOX_POPUP"), 0,
                                 &skin.get_style_set(icons ? "DIALOG_LIST_BOX_ITEM_WITH_ICON" : "DIALOG_LIST_BOX_ITEM"),
                                 &skin.get_style_set(icons ? "DIALOG_LIST_BOX_ITEM_ALTERNATE_WITH_ICON"
                                                           : "DIALOG_LIST_BOX_ITEM_ALTERNATE"),
                                 nullptr, nullptr, &FILTER_DIALOG::handle_callback, self, command, nullptr);
    return list;
}

// For tables whose items all have captions. LEVELS and COACH_ROLES have null ones and are filled
// through their own name lookups instead.
template <size_t N>
void add_items(WM_LIST_BOX* list, const ITEM (&items)[N])
{
    for (const ITEM& item : items)
        list->add_item(translate(item.caption), item.value);
}

WM_TEXT_EDIT* make_edit(intptr_t self, int32_t command, bool lit, int16_t length, const std::string& text)
{
    return new WM_TEXT_EDIT(0, 0, 0, length, text.c_str(),
                            get_gui_skin().get_style_set(lit ? "DIALOG_TEXT_EDIT_HIGHLIGHTED" : "DIALOG_TEXT_EDIT"),
                            &FILTER_DIALOG::handle_callback, self, command);
}

// Selects the item of the value truncated toward zero; an unset value first takes the
// default when there is one.
void select_list_value(WM_LIST_BOX* list, double* value, int32_t fallback, bool has_default)
{
    // The default is written through the pointer and not just selected: the condition then holds
    // what the list shows, even if the user never opens it.
    if (*value == -1.0 && has_default)
        *value = fallback;
    list->select_value(static_cast<int32_t>(*value), true);
}
} // namespace filter_dialog_impl

// Builds the control for the value cell of row r from the column's kind and the condition's type.
// It may write a default into c, which the caller must store afterwards. The caller owns the
// result; null means the list of heights or weights could not be filled, or the choice column is
// unknown.
WM_SCREEN_OBJECT* FILTER_DIALOG::make_value_control(int32_t r, int32_t column_row, TABLE_FILTER_CONDITION& c,
                                                    bool lit)
{
    using namespace filter_dialog_impl;
    const intptr_t self = reinterpret_cast<intptr_t>(this);
    const FILTER_COLUMN& column = shape.columns[column_row];
    // Joins two bounds as "first and second" in a grid of one row, so both fit in one cell. A
    // control the grid refuses is deleted here, as nobody else holds it. take_typed_texts looks
    // inside such a grid for its edits.
    auto pair_grid = [&](WM_SCREEN_OBJECT* first, WM_SCREEN_OBJECT* second) -> WM_SCREEN_OBJECT*
    {
        GUI_SKIN& skin = get_gui_skin();
        static constexpr int16_t weights[3] = {5, 2, 5};
        auto* grid = new WM_GRID(0, 0, 0, 0, 3, weights, 1, skin.get_style_set("BLANK"), skin.get_style_set("BLANK"),
                                 nullptr, 0, 0);
        if (grid->set_cell(0, 0, first) == nullptr)
            delete first;
        grid->new_cell_label(1, 0, translate("and"), skin.get_style_set("DIALOG_LABEL_CENTRE_ALIGNED"));
        if (grid->set_cell(2, 0, second) == nullptr)
            delete second;
        return grid;
    };
    const int16_t id = column.id;
    const bool between = c.type == TABLE_FILTER_IS_BETWEEN;
    // The type decides the control here: Is and Is Not compare with a nation picked from a list,
    // while Contains, Begins With and Ends With need text. That is one reason a change of type
    // rebuilds the row.
    if (column.kind == FILTER_VALUE_NATIONALITY)
    {
        if (c.type != TABLE_FILTER_IS && c.type != TABLE_FILTER_IS_NOT)
            return remember_shown_text(make_edit(self, FILTER_COMMAND_TEXT + r, lit, 255, c.string));
        WM_LIST_BOX* list = make_list(self, FILTER_COMMAND_VALUE_LIST + r, lit, true);
        // Without a loaded world the list is left with no nations.
        if (db != nullptr && db->world != nullptr)
            for (int32_t i = 0; i < db->world->nations.count; ++i)
                if (const auto* nation = static_cast<const NATION*>(db->world->nations.items[i]))
                {
                    WM_BUTTON* item = list->add_item(nation->name.c_str(), nation->nation_id);
                    if (item != nullptr && nation->flag.has_pixels())
                        item->icon.copy_from(nation->flag);
                }
        // In the player dialogs an unset nationality becomes nation id 1 as soon as the row is
        // built; in the coach dialogs it stays unset until the user picks.
        select_list_value(list, &c.value, 1, !shape.coach);
        return list;
    }
    if (column.kind == FILTER_VALUE_BODY_MEASURE)
    {
        // Id 10 is the height and the other body measures are weights. Only the first bound of a
        // height gets a default, 152; weights and second bounds stay at -1 and show "0".
        auto measure_list = [&](int32_t command, double* value, bool with_default) -> WM_LIST_BOX*
        {
            WM_LIST_BOX* list = make_list(self, command, lit, false);
            if (!(id == 10 ? populate_height_list_box(list) : populate_weight_list_box(list)))
            {
                delete list;
                return nullptr;
            }
            select_list_value(list, value, 152, with_default && id == 10);
            return list;
        };
        WM_LIST_BOX* first = measure_list(FILTER_COMMAND_VALUE_LIST + r, &c.value, true);
        if (first == nullptr)
            return nullptr;
        if (!between)
            return first;
        WM_LIST_BOX* second = measure_list(FILTER_COMMAND_SECOND_LIST + r, &c.secondary_value, false);
        if (second == nullptr)
        {
            // The first list is in no grid yet, so it has to be deleted here or it would leak.
            delete first;
            return nullptr;
        }
        return pair_grid(first, second);
    }
    if (column.kind == FILTER_VALUE_CHOICE)
    {
        WM_LIST_BOX* list = make_list(self, FILTER_COMMAND_VALUE_LIST + r, lit, false);
        // The first value of most choice tables; a case whose values start elsewhere sets its own.
        int32_t fallback = 1;
        bool has_default = true;
        switch (id)
        {
        case 12:
            add_items(list, BATS);
            break;
        case 13:
            add_items(list, THROWS);
            break;
        case 16:
            add_items(list, POSITIONS);
            break;
        case 17:
            add_items(list, ROLES);
            // The role values start at 11, so the usual default of 1 would match no item.
            fallback = 11;
            break;
        case 23:
            // One vocabulary for the levels: the names the rest of the program shows.
            for (const ITEM& item : LEVELS)
            {
                const KWEL_STRING name = get_league_level_string(static_cast<uint32_t>(item.value), true);
                list->add_item(name.c_str(), item.value);
            }
            break;
        case 1001:
            for (const ITEM& item : COACH_ROLES)
            {
                const KWEL_STRING name = get_coach_role_string(static_cast<uint8_t>(item.value), true);
                list->add_item(name.c_str(), item.value);
            }
            // A coach role stays unset until the user picks one.
            has_default = false;
            break;
        // A choice column added to a column table needs a case of its own above, or building its
        // row ends here.
        default:
            delete list;
            fatal_error("%s", message("create_condition_controls", "could not create condition value edit control").c_str());
            return nullptr;
        }
        select_list_value(list, &c.value, fallback, has_default);
        return list;
    }
    if (column.kind == FILTER_VALUE_TEXT)
        return remember_shown_text(make_edit(self, FILTER_COMMAND_TEXT + r, lit, 255, c.string));
    // Numbers.
    WM_TEXT_EDIT* first = remember_shown_text(
        make_edit(self, FILTER_COMMAND_VALUE_EDIT + r, lit, 8, bound_text(id, c.value, shape.coach)));
    if (!between)
        return first;
    return pair_grid(first, remember_shown_text(make_edit(self, FILTER_COMMAND_SECOND_EDIT + r, lit, 8,
                                                          bound_text(id, c.secondary_value, shape.coach))));
}

// Replaces the controls of rows first to last with new ones made from the conditions. With to_end
// it also clears the rows after last, which is needed when the number of conditions has changed.
// Besides making controls it corrects types and fills in defaults, and writes those back to the
// filter.
bool FILTER_DIALOG::create_condition_controls(int32_t first, int32_t last, bool to_end)
{
    using namespace filter_dialog_impl;
    if (condition_grid == nullptr)
    {
        error_msgbox(message("create_condition_controls", "invalid grid").c_str());
        return false;
    }
    GUI_SKIN& skin = get_gui_skin();
    const intptr_t self = reinterpret_cast<intptr_t>(this);
    const int32_t grid_last = condition_grid->row_count - 1;
    // When the last of five conditions is removed, the call is for rows 4 to 3 with to_end: old
    // row 4 is cleared and the loop below builds nothing.
    if (to_end ? first <= grid_last : first <= last)
        condition_grid->clear_rows(first, to_end ? std::max(grid_last, last) : last);
    const int32_t count = filter.get_condition_count();
    for (int32_t r = first; r <= last && r < count; ++r)
    {
        if (r < 0)
            continue;
        // A copy, changed along the way by the type correction and the value defaults, then stored
        // at the end of the row.
        TABLE_FILTER_CONDITION c = filter.conditions[static_cast<size_t>(r)];
        // Both sides of an Or are highlighted. With three conditions and Or on row 2, rows 1 and 2
        // are lit and row 0 is not.
        const bool lit = c.logical_or != 0 ||
                         (r + 1 < count && filter.conditions[static_cast<size_t>(r + 1)].logical_or != 0);
        // Hands a control to the grid, or deletes it if the grid doesn't take it. Null is allowed
        // and leaves the cell empty.
        auto place = [&](int16_t column, WM_SCREEN_OBJECT* object)
        {
            if (object != nullptr && condition_grid->set_cell(column, r, object) == nullptr)
                delete object;
        };
        auto* enabled = new WM_CHECK_BOX(0, 0, skin.get_style_set("DIALOG_CHECK_BOX"), "", &FILTER_DIALOG::handle_callback,
                                         self, FILTER_COMMAND_ENABLED + r);
        enabled->set_checked(c.enabled != 0);
        place(0, enabled);
        // The And/Or choice joins a row to the one above it, so the first row has none.
        if (r > 0)
        {
            WM_LIST_BOX* join = make_list(self, FILTER_COMMAND_JOIN + r, c.logical_or != 0, false);
            join->add_item(translate("And"), 0);
            join->add_item(translate("Or"), 1);
            join->select_value(c.logical_or != 0 ? 1 : 0, true);
            place(1, join);
        }
        // The table's first entry is offered whatever its kind. Later entries of kind
        // FILTER_VALUE_NONE are left out, because find_column_row never returns them.
        WM_LIST_BOX* columns = make_list(self, FILTER_COMMAND_COLUMN + r, lit, false);
        // A column the table names twice is offered once, at its first place.
        for (int32_t i = 0; i < shape.column_count; ++i)
            if (i == 0 || find_column_row(shape.columns[i].id) == i)
                columns->add_item(translate(shape.columns[i].caption), shape.columns[i].id);
        columns->select_value(c.id, true);
        place(2, columns);
        // A row whose column takes no condition, such as a blank row, stops after the column list:
        // its type and value cells stay empty.
        const int32_t column_row = find_column_row(c.id);
        if (column_row >= 0)
        {
            const FILTER_COLUMN& column = shape.columns[column_row];
            WM_LIST_BOX* types = make_list(self, FILTER_COMMAND_TYPE + r, lit, false);
            // These two ids start as "Is Between", so their rows open with two bounds; other
            // numbers start as "Is At Least".
            const bool age = c.id == 7 || c.id == 1009;
            switch (column.kind)
            {
            case FILTER_VALUE_TEXT:
            case FILTER_VALUE_NATIONALITY:
                add_items(types, TEXT_TYPES);
                // The type can be missing from the list after the column was changed, which resets
                // it, or when a filter brings a type this kind doesn't offer. The default keeps
                // the list and the stored condition in agreement.
                if (!has_type(TEXT_TYPES, c.type))
                    c.type = TABLE_FILTER_IS;
                break;
            case FILTER_VALUE_NUMBER:
            case FILTER_VALUE_BODY_MEASURE:
                add_items(types, NUMBER_TYPES);
                if (!has_type(NUMBER_TYPES, c.type))
                    c.type = age ? TABLE_FILTER_IS_BETWEEN : TABLE_FILTER_IS_AT_LEAST;
                break;
            case FILTER_VALUE_CHOICE:
                add_items(types, CHOICE_TYPES);
                if (!has_type(CHOICE_TYPES, c.type))
                    c.type = TABLE_FILTER_IS;
                break;
            default:
                // The list is not in the grid yet, so it must be deleted before leaving.
                delete types;
                fatal_error("%s", message("create_condition_controls",
                                          "invalid condition type, unable to create condition type list box")
                                      .c_str());
                return false;
            }
            types->select_value(c.type, true);
            place(3, types);
            // This must come after the type is settled, since the type decides between one bound
            // and two and between list and text, and before the condition is stored, since a
            // default may be written into c.
            WM_SCREEN_OBJECT* value = make_value_control(r, column_row, c, lit);
            if (value == nullptr)
            {
                error_msgbox(message("create_condition_controls", c.id == 10
                                                                      ? "unable to populate height list box"
                                                                      : "unable to populate weight list box")
                                 .c_str());
                return false;
            }
            place(4, value);
        }
        // Saves the corrected type and the defaults, so the filter holds what the row shows.
        filter.set_condition(r, c);
        // Both buttons carry the row number in their command, so rows that move up or down have to
        // be built again.
        condition_grid->new_cell_button(5, r, "-", skin.get_style_set("DIALOG_BUTTON_NO_BORDER"),
                                        &FILTER_DIALOG::handle_callback, self, FILTER_COMMAND_REMOVE + r, 2);
        condition_grid->new_cell_button(6, r, "+", skin.get_style_set("DIALOG_BUTTON_NO_BORDER"),
                                        &FILTER_DIALOG::handle_callback, self, FILTER_COMMAND_INSERT + r, 2);
    }
    condition_grid->dirty = true;
    return true;
}

// Notes which rows to rebuild and leaves the work to the next monitor(). Clearing the rows at once
// would take away the very control whose callback is still running. One range is kept: a second
// call before the rebuild replaces the first.
void FILTER_DIALOG::schedule(int32_t first, int32_t last, bool to_end)
{
    // Clamped because a negative first row means nothing is waiting; a change of And/Or asks for
    // the row above as well, which for row 0 would be -1.
    rebuild_first_row = static_cast<int16_t>(std::max(0, first));
    rebuild_last_row = static_cast<int16_t>(last);
    rebuild_to_end = to_end ? 1 : 0;
}

// Replaces the whole working filter with the template's conditions, enabled and in the template's
// order. No second bound is taken over, so it stays unset. The rows are not touched here; the
// caller schedules their rebuild.
void FILTER_DIALOG::apply_template(const FILTER_TEMPLATE& chosen)
{
    filter.clear();
    filter.name = translate(chosen.name);
    for (int32_t i = 0; i < chosen.condition_count; ++i)
    {
        const FILTER_TEMPLATE_CONDITION& t = chosen.conditions[i];
        TABLE_FILTER_CONDITION c = get_blank_filter_condition();
        c.id = t.id;
        c.type = t.type;
        // The coaches' templates ask for ratings above the middle on the user's scale.
        c.value = t.value == -2.0 ? get_rating_scale_value(101, rating_display_settings.coach_scout_scale) : t.value;
        c.enabled = 1;
        filter.add_condition(c);
    }
}

// Leads from the plain callback to the dialog, whose address travels in owner. The check on the
// table belongs here because handle() reads the saved filters without testing it again.
WM_RESULT_CODE FILTER_DIALOG::handle_callback(WM_SCREEN_OBJECT* object, intptr_t owner, intptr_t command)
{
    auto* dialog = reinterpret_cast<FILTER_DIALOG*>(owner);
    if (dialog == nullptr)
    {
        // There is no dialog to ask for its class name, so this text has a fixed one.
        error_msgbox("PLAYER_FILTER_DIALOG::handle_callback - invalid player filter dialog");
        return WM_RESULT_NOTHING;
    }
    if (dialog->table == nullptr)
    {
        error_msgbox(dialog->message("handle_callback", "invalid table").c_str());
        return WM_RESULT_NOTHING;
    }
    return dialog->handle(object, static_cast<int32_t>(command));
}

// Sorts out one command: first the controls known by address, then the attribute dialog's answers,
// the row commands, the templates and last the saved filters. It changes the working filter only
// and schedules the rows to rebuild. Commands that match nothing are ignored.
WM_RESULT_CODE FILTER_DIALOG::handle(WM_SCREEN_OBJECT* object, int32_t command)
{
    const int32_t count = filter.get_condition_count();
    // The address is tested before the command, as the buttons tested here share command 0.
    if (object != nullptr && object == clear_button)
    {
        filter.clear();
        filter.add_condition(get_blank_filter_condition());
        // One row is built and, with to_end, the rows left from the old filter are cleared.
        schedule(0, 0, true);
        return WM_RESULT_NOTHING;
    }
    // Nothing to do on a click: action_changes reads the box when the user presses OK.
    if (object != nullptr && object == show_filter_columns_box)
        return WM_RESULT_NOTHING;
    if (object != nullptr && object == attributes_button)
    {
        const intptr_t self = reinterpret_cast<intptr_t>(this);
        // The attribute dialog gets the address of this dialog's filter, and its OK and Cancel
        // come back to this method as the two commands below.
        if (shape.coach)
            open_attribute_dialog = new ATTRIBUTE_COACH_FILTER_DIALOG(
                translate("Attribute Filter"), &filter, translate("OK"), self, FILTER_COMMAND_ATTRIBUTES_OK,
                translate("Cancel"), self, FILTER_COMMAND_ATTRIBUTES_CANCEL, &FILTER_DIALOG::handle_callback);
        else
            open_attribute_dialog = new ATTRIBUTE_PLAYER_FILTER_DIALOG(
                translate("Attribute Filter"), &filter, translate("OK"), self, FILTER_COMMAND_ATTRIBUTES_OK,
                translate("Cancel"), self, FILTER_COMMAND_ATTRIBUTES_CANCEL, &FILTER_DIALOG::handle_callback);
        add_top_level_object(open_attribute_dialog, false);
        return WM_RESULT_NOTHING;
    }
    if (command == FILTER_COMMAND_ATTRIBUTES_CANCEL)
    {
        // The pointer is dropped because the result code asks for the dialog to be closed; the
        // destructor must not look for it afterwards.
        open_attribute_dialog = nullptr;
        return WM_RESULT_CLOSE_TOP_LEVEL;
    }
    if (command == FILTER_COMMAND_ATTRIBUTES_OK)
    {
        // If the changes can't be taken over, the attribute dialog stays open and its pointer is
        // kept.
        if (open_attribute_dialog == nullptr || !open_attribute_dialog->action_changes())
        {
            error_msgbox(message("handle_callback", "unable to action changes").c_str());
            return WM_RESULT_NOTHING;
        }
        open_attribute_dialog = nullptr;
        // A filter that comes back without conditions still needs one row for the user to work
        // with.
        if (filter.get_condition_count() == 0)
            filter.add_condition(get_blank_filter_condition());
        schedule(0, filter.get_condition_count() - 1, true);
        return WM_RESULT_CLOSE_TOP_LEVEL;
    }
    auto row_of = [&](int32_t base) { return command - base; };
    // Each kind of row command covers 100 numbers, so rows 0 to 99 can be told apart.
    auto in_range = [&](int32_t base) { return command >= base && command < base + 100; };
    // Gives null for a row past the last condition. That can happen because controls of a removed
    // row stay in the grid until the next rebuild.
    auto condition = [&](int32_t r) -> TABLE_FILTER_CONDITION*
    { return r >= 0 && r < count ? &filter.conditions[static_cast<size_t>(r)] : nullptr; };
    auto list_value = [&]() -> int32_t
    {
        const auto* list = dynamic_cast<const WM_LIST_BOX*>(object);
        return list != nullptr ? list->selected_value : 0;
    };
    auto edit_text = [&]() -> const char*
    {
        const auto* edit = dynamic_cast<const WM_TEXT_EDIT*>(object);
        return edit != nullptr && edit->text.c_str() != nullptr ? edit->text.c_str() : "";
    };
    if (in_range(FILTER_COMMAND_INSERT))
    {
        const int32_t r = row_of(FILTER_COMMAND_INSERT);
        if (r < 0 || r >= count)
            return WM_RESULT_NOTHING;
        TABLE_FILTER_CONDITION blank = get_blank_filter_condition();
        // The new condition goes below the row whose "+" was pressed. The rows from there on are
        // rebuilt, since their positions and commands move by one.
        filter.insert_condition(r + 1, blank);
        schedule(r + 1, filter.get_condition_count() - 1, true);
        return WM_RESULT_NOTHING;
    }
    if (in_range(FILTER_COMMAND_REMOVE))
    {
        const int32_t r = row_of(FILTER_COMMAND_REMOVE);
        if (r < 0 || r >= count)
            return WM_RESULT_NOTHING;
        // The last remaining condition is blanked instead of removed, so there is always a row
        // left with a "+" button.
        if (count == 1)
            filter.set_condition(0, get_blank_filter_condition());
        else
            filter.remove_condition(r);
        // The rows after the removed one move up and need new row numbers. With to_end the row
        // left over at the bottom is cleared too.
        schedule(r, filter.get_condition_count() - 1, true);
        return WM_RESULT_NOTHING;
    }
    if (in_range(FILTER_COMMAND_SECOND_LIST) || in_range(FILTER_COMMAND_VALUE_LIST) ||
        in_range(FILTER_COMMAND_SECOND_EDIT) || in_range(FILTER_COMMAND_VALUE_EDIT) || in_range(FILTER_COMMAND_TEXT) ||
        in_range(FILTER_COMMAND_TYPE) || in_range(FILTER_COMMAND_COLUMN) || in_range(FILTER_COMMAND_JOIN) ||
        in_range(FILTER_COMMAND_ENABLED))
    {
        // Works only while the bases are multiples of 100: a command of 507 gives base 500 and row
        // 7.
        const int32_t base = command / 100 * 100;
        const int32_t r = row_of(base);
        TABLE_FILTER_CONDITION* found = condition(r);
        if (found == nullptr)
            return WM_RESULT_NOTHING;
        TABLE_FILTER_CONDITION c = *found;
        switch (base)
        {
        case FILTER_COMMAND_SECOND_LIST:
            // A condition holds either text or numbers, so setting a bound drops the text, and
            // setting the text below resets both bounds.
            c.string.clear();
            c.secondary_value = list_value();
            break;
        case FILTER_COMMAND_VALUE_LIST:
            c.string.clear();
            c.value = list_value();
            break;
        case FILTER_COMMAND_SECOND_EDIT:
            c.string.clear();
            c.secondary_value = filter_dialog_impl::leading_number(edit_text());
            break;
        case FILTER_COMMAND_VALUE_EDIT:
            c.string.clear();
            c.value = filter_dialog_impl::leading_number(edit_text());
            break;
        case FILTER_COMMAND_TEXT:
            c.set_text(edit_text());
            c.value = -1.0;
            c.secondary_value = -1.0;
            break;
        case FILTER_COMMAND_TYPE:
            c.type = static_cast<uint8_t>(list_value());
            // Picking a type switches the condition on, so the user needn't tick the box as well.
            c.enabled = c.type != FILTER_NO_TYPE ? 1 : 0;
            // The value control depends on the type, so the row is built again; the bounds are
            // kept.
            schedule(r, r, false);
            break;
        case FILTER_COMMAND_COLUMN:
            c.id = static_cast<int16_t>(list_value());
            // Type, text and bounds belonged to the old column. With the type reset, the rebuild
            // picks the default for the new one: a number column becomes "Is At Least", for
            // example. Column -1 switches the condition off.
            c.type = FILTER_NO_TYPE;
            c.string.clear();
            c.value = -1.0;
            c.secondary_value = -1.0;
            c.enabled = c.id != -1 ? 1 : 0;
            schedule(r, r, false);
            break;
        case FILTER_COMMAND_JOIN:
            c.logical_or = list_value() != 0 ? 1 : 0;
            // The row above is rebuilt too, because its highlight depends on this row's And/Or.
            schedule(r - 1, r, false);
            break;
        case FILTER_COMMAND_ENABLED:
        {
            const auto* box = dynamic_cast<const WM_CHECK_BOX*>(object);
            c.enabled = box != nullptr && box->checked ? 1 : 0;
            break;
        }
        default:
            break;
        }
        filter.set_condition(r, c);
        return WM_RESULT_NOTHING;
    }
    // Reached only by commands outside the row ranges above, so a template's command must not fall
    // into one of them.
    for (int32_t i = 0; i < shape.template_count; ++i)
        if (command == shape.templates[i].command)
        {
            apply_template(shape.templates[i]);
            schedule(0, filter.get_condition_count() - 1, true);
            return WM_RESULT_NOTHING;
        }
    const int32_t saved = static_cast<int32_t>(table->saved_filters.size());
    // The upper limit is the present number of saved filters, which keeps the index inside the
    // list.
    if (command >= FILTER_COMMAND_IMPORT && command < FILTER_COMMAND_IMPORT + saved)
    {
        // Copied, so editing the rows afterwards doesn't change the saved filter.
        filter.copy_from(*table->saved_filters[static_cast<size_t>(command - FILTER_COMMAND_IMPORT)]);
        if (filter.get_condition_count() == 0)
            filter.add_condition(get_blank_filter_condition());
        schedule(0, filter.get_condition_count() - 1, true);
        return WM_RESULT_NOTHING;
    }
    return WM_RESULT_NOTHING;
}

// Notes the text a new edit shows, under the edit's address, and hands the edit back so that calls
// can be nested. Each edit of the condition rows has to pass through here: if a new one gets the
// address of a deleted one, its text then replaces the old entry.
WM_TEXT_EDIT* FILTER_DIALOG::remember_shown_text(WM_TEXT_EDIT* edit)
{
    if (edit != nullptr)
        shown_texts[edit] = edit->text.c_str() != nullptr ? edit->text.c_str() : "";
    return edit;
}

// Brings edits that were typed in but not confirmed into the filter. It must run before the filter
// is handed to the table.
void FILTER_DIALOG::take_typed_texts()
{
    if (condition_grid == nullptr)
        return;
    // An edit reports its text when Return confirms it; a bound typed and then left for
    // OK is what the user asked for all the same. Only edits whose text differs from
    // what they were made showing count: a bound shown rounded stays as stored. Only
    // the edits the grid still holds are looked up, never a remembered one since gone.
    for (int32_t r = 0; r < condition_grid->row_count; ++r)
        for (int16_t c = 0; c < condition_grid->column_count; ++c)
        {
            WM_SCREEN_OBJECT* cell = condition_grid->get_cell(c, r);
            std::vector<WM_SCREEN_OBJECT*> edits;
            // A cell with two bounds holds a small grid, so its parts are looked at one by one.
            // The label between them, like empty cells, lists and buttons, is dropped by the cast
            // to an edit below.
            if (auto* pair = dynamic_cast<WM_GRID*>(cell))
            {
                for (int16_t p = 0; p < pair->column_count; ++p)
                    edits.push_back(pair->get_cell(p, 0));
            }
            else
                edits.push_back(cell);
            for (WM_SCREEN_OBJECT* object : edits)
            {
                auto* edit = dynamic_cast<WM_TEXT_EDIT*>(object);
                // Callback and owner must be this dialog's, since user_data_2 is then known to be
                // one of its row commands.
                if (edit == nullptr || edit->callback != &FILTER_DIALOG::handle_callback ||
                    edit->user_data_1 != reinterpret_cast<intptr_t>(this))
                    continue;
                const std::string typed = edit->text.c_str() != nullptr ? edit->text.c_str() : "";
                const auto shown = shown_texts.find(edit);
                // A stored 12.9 shown as "12" and left alone is skipped here; passing it on would
                // turn the bound into 12.
                if (shown != shown_texts.end() && shown->second == typed)
                    continue;
                // Takes the same path as Return in the edit. The edit commands schedule no rebuild
                // and leave the number of conditions alone, so the loops over the grid stay valid.
                handle(edit, static_cast<int32_t>(edit->user_data_2));
                // The text counts as shown from now on, so another OK doesn't apply it again.
                shown_texts[edit] = typed;
            }
        }
}

// Carries out OK: collects unconfirmed edits, gives the filter to the table and, if asked, shows
// the filtered columns. On false the table has not been changed, as both checks come before
// set_filter.
bool FILTER_DIALOG::action_changes()
{
    if (table == nullptr)
    {
        error_msgbox(message("action_changes", "invalid table").c_str());
        return false;
    }
    take_typed_texts();
    if (show_filter_columns_box == nullptr)
    {
        error_msgbox(message("action_changes", "invalid show filtering check box").c_str());
        return false;
    }
    table->set_filter(filter);
    if (show_filter_columns_box->checked)
    {
        // The columns are added to a copy of the current view, which is then applied as a whole.
        TABLE_VIEW view;
        view.copy_from(table->current_view);
        view.show_filter_columns(filter);
        table->apply_view(view);
    }
    return true;
}

// Runs once per frame and does the waiting rebuild first, when no row control is inside its
// callback.
WM_RESULT_CODE FILTER_DIALOG::monitor()
{
    if (rebuild_first_row >= 0)
    {
        if (!create_condition_controls(rebuild_first_row, rebuild_last_row, rebuild_to_end != 0))
        {
            error_msgbox(message("monitor", "unable to create condition controls").c_str());
            return WM_RESULT_NOTHING;
        }
        rebuild_first_row = -1;
        rebuild_last_row = -1;
        rebuild_to_end = 0;
    }
    // The key is only peeked at, so keys other than F1 stay waiting for the base class. F1 is then
    // taken out, or the help would open again on the next frame.
    if (peek_last_key() == PC_KEY_F1)
    {
        get_last_key();
        APP_FRAMEWORK::open_help_for_id(shape.help_id, 0, 0);
        return WM_RESULT_NOTHING;
    }
    return DIALOG_BASE::monitor();
}
