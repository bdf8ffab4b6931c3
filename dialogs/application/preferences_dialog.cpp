/*
 * Shows the preferences as a grid of labelled rows and carries the choices back into the running
 * settings and config files. create_objects builds the rows from ROWS and from what it finds at
 * run time (skins, page links, the user data path), then select_current_settings selects the
 * values in force. A changed list has no effect until action_changes reads the rows; the user data
 * path is written separately by apply_user_data_path, which also runs as soon as a folder is
 * chosen. Buttons, boxes and the folder chooser carry the dialog's address, so handle_callback can
 * pass their commands to handle.
 */
#include "dialogs/application/preferences_dialog.h"

#include <strings.h>

#include <algorithm>
#include <cstring>

#include "app/framework/app_framework.h"
#include "app/framework/app_globals.h"
#include "app/framework/local_user.h"
#include "app/framework/page_link_lists.h"
#include "app/framework/vorn_style_sets.h"
#include "code/config_file.h"
#include "dialogs/application/dialog_boxes.h"
#include "dialogs/application/folder_chooser.h"
#include "dialogs/application/restore_dialog.h"
#include "gui/app/dialog_lookup.h"
#include "gui/core/wm_script.h"
#include "gui/core/wm_text_edit.h"
#include "gui/skin/gui_skin.h"
#include "gui/widgets/wm_button.h"
#include "gui/widgets/wm_debug_tools_dialog.h"
#include "gui/widgets/wm_grid.h"
#include "gui/widgets/wm_list_box.h"
#include "gui/widgets/wm_manager.h"
#include "gui/widgets/wm_menu.h"
#include "platform/app_hooks.h"
#include "platform/fatal_error.h"
#include "platform/folder_scan.h"
#include "platform/keyboard_handler.h"
#include "platform/platform_clock.h"
#include "util/file_operations.h"

namespace preferences_dialog_impl
{
constexpr int32_t DIALOG_HELP_ID = 1020;
// Length limit given to the edit field of the user data path.
constexpr int16_t PATH_LENGTH = 512;
// Values of the starting page row from 0 up are positions in the recent and bookmark lists, so the
// two special entries have to be negative.
constexpr int32_t START_PAGE_DEFAULT = -1;
// Stands for a home page that differs from the default one. action_changes has no branch for it,
// so leaving it selected leaves the home page as it is.
constexpr int32_t START_PAGE_KEPT = -2;

// One entry of a list box. The value, not the position, is what gets selected and stored, so
// entries can be reordered for display: "Inches" stands first in HEIGHT_UNITS but has the value 1.
struct CHOICE
{
    const char* caption;
    int32_t value;
};

const CHOICE HEIGHT_UNITS[] = {{"Inches", 1}, {"Feet", 0}, {"Centimeters", 3}, {"Meters", 2}};
const CHOICE WEIGHT_UNITS[] = {{"Kilograms", 0}, {"Stones", 1}, {"Pounds", 2}};
const CHOICE ON_OFF[] = {{"Enabled", 1}, {"Disabled", 0}};
const CHOICE AUTOPLAY[] = {{"Simple dialog (faster)", 0}, {"Standings/Leaderboards", 1}};
const CHOICE MENUS[] = {{"Auto-open", 2}, {"Click to open", 1}, {"Use style set", 0}};
const CHOICE LISTS[] = {{"Scroll bars", 0}, {"Page selectors", 1}};
const CHOICE DISPLAY[] = {{"Windowed", 0}, {"Full Screen", 1}};
// The values run from 0 to 11 and are stored as window_size_index. A new size also needs the upper
// bound in select_current_settings raised, or it will be shown as entry 0.
const CHOICE WINDOW_SIZES[] = {{"1024 x 768", 0}, {"1280 x 1024", 1},  {"1600 x 1200", 2},
                               {"1024 x 720", 3}, {"1152 x 864", 4},   {"1280 x 720", 5},
                               {"1280 x 768", 6}, {"1280 x 800", 7},   {"1360 x 768", 8},
                               {"1440 x 900", 9}, {"1680 x 1050", 10}, {"1920 x 1200", 11}};
const CHOICE DELIMITERS[] = {{"Comma", 0}, {"Semicolon", 1}};
const CHOICE HELP[] = {{"Open with in-game browser", 0}, {"Open with external browser", 1}};
const CHOICE ONLINE[] = {{"Use on-line features & content (update old files)", 2},
                         {"Use on-line features & content (always download)", 1},
                         {"Do not use on-line features & content", 0}};
const CHOICE FACEGEN[] = {{"Enabled (more options on Game Setup page)", 0}, {"Disabled", 1}};
// These values are one lower than facegen_mode, which runs from 1 to 3; select_current_settings
// and action_changes convert between the two.
const CHOICE FACEGEN_MODES[] = {
    {"Standard mode", 0}, {"Troubleshooting mode 1", 1}, {"Troubleshooting mode 2", 2}};
const CHOICE FACEGEN_ANGLES[] = {
    {"Random (realistic)", 0}, {"From the right", 1}, {"From the left", 2}, {"Straight", 3}};
const CHOICE FACEGEN_ZOOMS[] = {
    {"In (larger face)", 0}, {"Out (more jersey)", 2}, {"Normal", 1}, {"Random", 3}};
const CHOICE TEAM_FILES[] = {{"Do not delete or rename files after import", 0},
                             {"Delete team export files after import", 1},
                             {"Rename team export files after import", 2}};

// Label and choices of one grid row. A row with null choices and a count of 0 starts empty, and
// create_objects supplies its content.
struct ROW_TABLE
{
    const char* label;
    const CHOICE* choices;
    int32_t count;
};
// Takes the count from the array type, so adding a choice to a table needs no second edit. Only
// real arrays fit; a pointer does not compile.
template <size_t N> constexpr ROW_TABLE row(const char* label, const CHOICE (&choices)[N])
{
    return ROW_TABLE{label, choices, static_cast<int32_t>(N)};
}
// The fixed rows; the starting page, the skins and the user data path are built from
// what exists.
const ROW_TABLE ROWS[PREFERENCES_DIALOG::ROW_COUNT] = {
    row("Height Unit", HEIGHT_UNITS),
    row("Weight Unit", WEIGHT_UNITS),
    row("In-Game Sound", ON_OFF),
    row("Auto-play Display", AUTOPLAY),
    row("Menus", MENUS),
    row("Lists", LISTS),
    row("Display Mode", DISPLAY),
    row("Window Size (*)", WINDOW_SIZES),
    {"Starting Page", nullptr, 0},
    {"Current Skin", nullptr, 0},
    row("Export Field Delimiter", DELIMITERS),
    row("Help", HELP),
    row("Online features", ONLINE),
    row("FaceGen (*)", FACEGEN),
    row("FaceGen mode (*)", FACEGEN_MODES),
    row("FaceGen angle", FACEGEN_ANGLES),
    row("FaceGen zoom", FACEGEN_ZOOMS),
    {"Custom User Data Path (*)", nullptr, 0},
    row("Online Team Files", TEAM_FILES),
};

// A missing list reads as 0, which is also a real choice in the fixed tables ("Feet",
// "Kilograms"). A caller that must tell the two apart has to test the pointer first, as
// action_changes does for some rows.
int32_t value_of(const WM_LIST_BOX* list)
{
    return list != nullptr ? list->selected_value : 0;
}

// A key that cannot be read gives an empty string, the same as a stored empty path. The buffer has
// one char more than CONFIG_VALUE_LIMIT, for the terminator.
std::string read_path_user_data()
{
    char value[CONFIG_VALUE_LIMIT + 1] = {};
    CONFIG_FILE& paths = get_paths_config();
    return paths.get_value(paths, "path_user_data", value) ? value : "";
}

// Reads the config entry rather than the running flag facegen_disabled. The two can differ until
// the next start, because action_changes writes only the entry. A missing entry counts as not
// disabled.
bool disable_facegen_stored()
{
    const char* text = APP_FRAMEWORK::read_app_config_string("disable_facegen");
    return text != nullptr && std::atoi(text) == 1;
}

} // namespace preferences_dialog_impl

namespace pdi = preferences_dialog_impl;

// A null dialog_skin means the global skin. The choice is repeated inside the base class arguments
// because they are evaluated before the skin member is assigned. The height is the skin's constant
// plus 140.
PREFERENCES_DIALOG::PREFERENCES_DIALOG(GUI_SKIN* dialog_skin, const char* title,
                                       const DIALOG_BUTTON_SPEC* buttons, int32_t count)
    : DIALOG_BASE(dialog_skin, -1, -1,
                  static_cast<int16_t>((dialog_skin != nullptr ? *dialog_skin : get_gui_skin())
                                           .get_constant("PREFERENCES_DIALOG_WIDTH")),
                  static_cast<int16_t>((dialog_skin != nullptr ? *dialog_skin : get_gui_skin())
                                           .get_constant("PREFERENCES_DIALOG_HEIGHT") +
                                       140),
                  title, buttons, count, false)
{
    skin = dialog_skin != nullptr ? dialog_skin : &get_gui_skin();
    base_folder = FOLDER();
    // A failure is only reported, and the object goes on existing, possibly with rows missing.
    // This is why later code tests the list and edit pointers before using them.
    if (!create_objects())
        error_msgbox("PREFERENCES_DIALOG::PREFERENCES_DIALOG - unable to setup");
}

// The buttons carry this object's address as their callback argument, so they are detached here,
// before that address stops being valid.
PREFERENCES_DIALOG::~PREFERENCES_DIALOG()
{
    drop_focus_and_press();
    detach_dialog_buttons(handle_callback, reinterpret_cast<intptr_t>(this));
}

// Puts the label in column 0 and a new list box in column 1 of the row. captions and values are
// parallel arrays of count entries; with a count of 0 the list starts empty and the caller adds
// the items. Returns null if the grid refuses the list.
WM_LIST_BOX* PREFERENCES_DIALOG::add_list(int32_t row, const char* label, const char* const* captions,
                                          const int32_t* values, int32_t count, int32_t selected_value)
{
    grid->new_cell_label(0, row, label, skin->get_style_set("DIALOG_LABEL"));
    int16_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    grid->get_new_cell_corners(1, row, &x1, &y1, &x2, &y2);
    // The width comes from the corners of the cell the list will fill, and is kept at 1 or more in
    // case the column has no room.
    auto* list = new WM_LIST_BOX(
        0, 0, static_cast<int16_t>(std::max<int32_t>(1, x2 - x1)), -1, 0, 0, nullptr, -1,
        skin->get_style_set("DIALOG_LIST_BOX_BUTTON"), skin->get_style_set("DIALOG_LIST_BOX_POPUP"), 0,
        &skin->get_style_set("DIALOG_LIST_BOX_ITEM"), &skin->get_style_set("DIALOG_LIST_BOX_ITEM_ALTERNATE"),
        &skin->get_style_set("DIALOG_LIST_BOX_READOUT"), &skin->get_style_set("DIALOG_LIST_BOX_SCROLLBAR"),
        handle_callback, reinterpret_cast<intptr_t>(this), 0, nullptr);
    for (int32_t i = 0; i < count; ++i)
        list->add_item(captions[i], values[i]);
    list->select_value(selected_value, true);
    if (grid->set_cell(1, row, list) == nullptr)
    {
        // The grid has not taken the list, so it is still owned here. lists[row] is not assigned,
        // which keeps a pointer to the deleted object out of the table.
        delete list;
        fatal_error("%s", "PREFERENCES_DIALOG::setup - unable to create list box");
        return nullptr;
    }
    lists[row] = list;
    return list;
}

// Needs an existing list in lists[ROW_START_PAGE]. Item values encode the source: the two negative
// constants, then the recent links by index, then the bookmarks offset by the number of recent
// links. With 3 recent links, bookmark 1 gets the value 4, and action_changes turns it back with 4
// - 3 = 1. Returns false when a link cannot be read.
bool PREFERENCES_DIALOG::fill_start_pages()
{
    WM_LIST_BOX* list = lists[ROW_START_PAGE];
    PAGE_LINK default_link, home_link;
    APP_FRAMEWORK::get_default_page_link(&default_link);
    APP_FRAMEWORK::get_home_page_link(&home_link);
    // The starting page belongs to a game: with none open (the start screen) there is no
    // page to offer, and the row says so instead of standing empty.
    if (default_link.page_id == 0 && home_link.page_id == 0)
    {
        list->add_item("Chosen once a game is open", pdi::START_PAGE_DEFAULT);
        list->select_value(pdi::START_PAGE_DEFAULT, true);
        list->set_enabled(false);
        return true;
    }
    list->add_item(default_link.get_title() != nullptr ? default_link.get_title() : "",
                   pdi::START_PAGE_DEFAULT);
    // When home and default are the same page, one entry serves for both. Otherwise the present
    // home page gets an entry of its own and is the one selected.
    if (home_link.is_equal(default_link))
        list->select_value(pdi::START_PAGE_DEFAULT, true);
    else
    {
        list->add_item(home_link.get_title() != nullptr ? home_link.get_title() : "", pdi::START_PAGE_KEPT);
        list->select_value(pdi::START_PAGE_KEPT, true);
    }
    const int32_t recent_count = static_cast<int32_t>(page_link_lists.recent.size());
    // The recent links are kept for the whole function because the bookmarks are compared with
    // them further down.
    std::vector<PAGE_LINK> recent(static_cast<size_t>(recent_count));
    for (int32_t i = 0; i < recent_count; ++i)
    {
        if (!APP_FRAMEWORK::get_recent_page_link(i, &recent[static_cast<size_t>(i)]))
        {
            error_msgbox("PREFERENCES_DIALOG::setup - unable to get recent page link");
            return false;
        }
        const PAGE_LINK& link = recent[static_cast<size_t>(i)];
        // A skipped link leaves a gap in the values, but i remains its index in the recent list,
        // which is what action_changes looks up.
        if (!link.is_equal(home_link) && !link.is_equal(default_link))
            list->add_item(link.get_title() != nullptr ? link.get_title() : "", i);
    }
    const int32_t bookmark_count = static_cast<int32_t>(page_link_lists.bookmarks.size());
    for (int32_t j = 0; j < bookmark_count; ++j)
    {
        PAGE_LINK link;
        if (!APP_FRAMEWORK::get_bookmark_page_link(j, &link))
        {
            error_msgbox("PREFERENCES_DIALOG::setup - unable to get bookmark page link");
            return false;
        }
        // A bookmark is left out if its page is already offered as home, default or recent page.
        // Bookmarks are not compared with one another.
        bool shown = link.is_equal(home_link) || link.is_equal(default_link);
        for (const PAGE_LINK& r : recent)
            shown = shown || link.is_equal(r);
        if (!shown)
            list->add_item(link.get_title() != nullptr ? link.get_title() : "", recent_count + j);
    }
    return true;
}

// The bottom buttons come first because the grid takes its height from the space above them.
// Returns false without a container or when the starting pages cannot be filled.
bool PREFERENCES_DIALOG::create_objects()
{
    WM_MANAGER* box = get_container();
    if (box == nullptr)
        return false;
    const WM_STYLE_SET& background = skin->get_style_set("DIALOG_BACKGROUND");
    const WM_STYLE_SET& button_style = skin->get_style_set("DIALOG_BUTTON");
    const intptr_t self = reinterpret_cast<intptr_t>(this);
    int16_t x = 0;
    // The buttons are created with -1 for width and height, so their real size can be read only
    // afterwards; each is then moved to the bottom edge. x advances by the button's width plus the
    // background's spacing.
    for (WM_BUTTON** button : {&reset_button, &config_button, &restore_button})
    {
        const char* caption = button == &reset_button    ? "Reset"
                              : button == &config_button ? "Open config folder"
                                                         : "Restore game";
        *button = new WM_BUTTON(x, 0, -1, -1, button_style, caption, nullptr, handle_callback, self, 0,
                                WM_CLICK_RELEASE);
        (*button)->move_to(x, static_cast<int16_t>(box->height - (*button)->height));
        add_object(*button, true);
        x = static_cast<int16_t>(x + (*button)->width + background.x_spacing);
    }
    // At least 1, because page_rows divides by it.
    const int32_t row_constant = std::max<int32_t>(1, skin->get_constant("PROFILE_PANEL_ROW_HEIGHT"));
    // Taking away box->y makes the button's position relative to the container. For a box at y
    // 100, a button at y 500 and a spacing of 4, the grid gets 500 - 100 - 4 - 1 = 395.
    const int16_t bottom =
        static_cast<int16_t>(std::max<int32_t>(1, reset_button->y - box->y - background.y_spacing - 1));
    const int16_t two[2] = {4, 6};
    // Allows 1.2 times the skin's row height for each row: a height of 395 and a constant of 25
    // give 395 / 30, cut to 13 rows. At least one row is kept however small the box is.
    const int16_t page_rows = static_cast<int16_t>(std::max<int32_t>(1, bottom / (1.2 * row_constant)));
    grid =
        new WM_GRID(0, 0, static_cast<int16_t>(box->width - 1), bottom, 2, two, page_rows,
                    skin->get_style_set("DIALOG_LAYOUT_GRID"), skin->get_style_set("BLANK"), nullptr, 0, 0);
    grid->row_limit = -1;
    for (int32_t r = 0; r < ROW_COUNT; ++r)
    {
        const pdi::ROW_TABLE& t = pdi::ROWS[r];
        if (r == ROW_USER_DATA)
        {
            // This row needs a third column for the "Select" button. 8 of 20 is the same share as
            // 4 of 10, which keeps the label column in line with the other rows. The two-column
            // layout must be restored before the next row.
            const int16_t three[3] = {8, 9, 3};
            grid->set_columns(3, three);
            grid->new_cell_label(0, r, t.label, skin->get_style_set("DIALOG_LABEL"));
            // The reference for this dialog: reset_choices puts this text back, and
            // apply_user_data_path treats an equal text as no change.
            path_at_opening = pdi::read_path_user_data();
            int16_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
            grid->get_new_cell_corners(1, r, &x1, &y1, &x2, &y2);
            path_edit = new WM_TEXT_EDIT(0, 0, static_cast<int16_t>(std::max<int32_t>(1, x2 - x1)),
                                         pdi::PATH_LENGTH, path_at_opening.c_str(),
                                         skin->get_style_set("DIALOG_TEXT_EDIT"), nullptr, 0, 0);
            // Without a cell the field is freed and the pointer cleared. Unlike a failed list box
            // this is not fatal: the dialog works on without a path field.
            if (grid->set_cell(1, r, path_edit) == nullptr)
            {
                delete path_edit;
                path_edit = nullptr;
            }
            grid->new_cell_button(2, r, "Select", skin->get_style_set("PANEL_BUTTON_SMALL"), handle_callback,
                                  self, SELECT_PATH_COMMAND, WM_CLICK_RELEASE);
            // The starting folder that apply_user_data_path hands over together with the typed
            // path.
            base_folder.set("$MYBASE");
            grid->set_columns(2, two);
            continue;
        }
        std::vector<const char*> captions;
        std::vector<int32_t> values;
        for (int32_t i = 0; i < t.count; ++i)
        {
            captions.push_back(t.choices[i].caption);
            values.push_back(t.choices[i].value);
        }
        if (r == ROW_SKIN)
        {
            skin_names.clear();
            FOLDER skins("$MYBASEDATA");
            // If the skins folder cannot be entered there is no scan, and the row stays empty.
            FOLDER_SCAN* scan =
                skins.enter("skins", false) ? skins.begin_scan(nullptr, false, 0, false) : nullptr;
            FOLDER_SCAN_ENTRY entry;
            // Each subfolder counts as a skin under its own name; plain files and names beginning
            // with a dot are passed over.
            while (scan != nullptr && scan->get_next_entry(&entry))
                if (entry.name != nullptr && entry.name[0] != '.' && entry.info.is_folder)
                    skin_names.emplace_back(entry.name);
            if (scan != nullptr)
                scan->destroy();
            // Filling and sorting must be finished before the loop below takes c_str pointers,
            // since both can move the strings. The item values are indexes into this sorted order,
            // so skin_names has to stay unchanged for as long as the dialog is used.
            std::sort(skin_names.begin(), skin_names.end());
            // Stays 0, the first entry, if no folder carries the current skin's name.
            skin_index_at_opening = 0;
            for (size_t i = 0; i < skin_names.size(); ++i)
            {
                captions.push_back(skin_names[i].c_str());
                values.push_back(static_cast<int32_t>(i));
                if (skin_names[i] == skin->get_name())
                    skin_index_at_opening = static_cast<int32_t>(i);
            }
        }
        // The selected value 0 is provisional; select_current_settings sets the real one once all
        // rows exist.
        add_list(r, t.label, captions.data(), values.data(), static_cast<int32_t>(captions.size()), 0);
        if (r == ROW_START_PAGE && lists[r] != nullptr && !fill_start_pages())
            return false;
    }
    // The closing note spans the full width in a single column, with an empty row between it and
    // the last preference.
    const int16_t one = 1;
    grid->set_columns(1, &one);
    grid->new_cell_label(0, ROW_COUNT, "", skin->get_style_set("DIALOG_LABEL"));
    grid->new_cell_label(0, ROW_COUNT + 1,
                         "(*) These options will not take effect until you quit and restart the game.",
                         skin->get_style_set("DIALOG_LABEL"));
    add_object(grid, true);
    select_current_settings(true);
    return true;
}

// With building set it covers nearly every row. Reset passes false, which leaves out the rows that
// have fixed defaults in reset_choices, as well as sound and window size. The starting page is not
// handled here, since fill_start_pages selects it.
void PREFERENCES_DIALOG::select_current_settings(bool building)
{
    auto select = [this](int32_t row, int32_t value)
    {
        if (lists[row] != nullptr)
            lists[row]->select_value(value, true);
    };
    if (building)
    {
        select(ROW_HEIGHT_UNIT, height_unit);
        select(ROW_WEIGHT_UNIT, weight_unit);
        select(ROW_SOUND, local_user.in_game_sound != 0 ? 1 : 0);
        select(ROW_AUTOPLAY, local_user.auto_play_display != 0 ? 1 : 0);
        select(ROW_MENUS, menu_mode);
        select(ROW_LISTS, local_user.list_navigation != 0 ? 1 : 0);
        select(ROW_DISPLAY, full_screen_flag != 0 ? 1 : 0);
        // An index outside 0 to 11 is shown as entry 0, "1024 x 768".
        select(ROW_WINDOW_SIZE, window_size_index >= 0 && window_size_index <= 11 ? window_size_index : 0);
        select(ROW_SKIN, skin_index_at_opening);
        // The window size can be chosen only if the program is not in full screen when the dialog
        // is built; this line does not follow later choices in the display row.
        if (lists[ROW_WINDOW_SIZE] != nullptr)
            lists[ROW_WINDOW_SIZE]->set_enabled(full_screen_flag == 0);
    }
    // Any delimiter other than a comma appears as "Semicolon", and action_changes will then set a
    // semicolon.
    select(ROW_DELIMITER, std::strcmp(app_settings.sqldump_csv_delimiter.c_str(), ",") == 0 ? 0 : 1);
    // Shown as disabled if either the running flag or the config entry says so, so a choice that
    // is still waiting for a restart is visible here.
    select(ROW_FACEGEN, facegen_disabled || pdi::disable_facegen_stored() ? 1 : 0);
    // Turns facegen_mode 1, 2, 3 into list values 0, 1, 2; any other number shows as "Standard
    // mode".
    select(ROW_FACEGEN_MODE, facegen_mode == 2 ? 1 : facegen_mode == 3 ? 2 : 0);
    select(ROW_TEAM_FILES, app_settings.handle_team_files_after_import);
    select(ROW_FACEGEN_ANGLE, app_settings.facegen_angle);
    select(ROW_FACEGEN_ZOOM, app_settings.facegen_zoom);
    select(ROW_HELP, app_settings.help_dialog_mode == 1 ? 1 : 0);
    select(ROW_ONLINE, app_settings.online_mode);
}

// Changes only what the dialog shows; nothing is stored until action_changes runs. The rows in the
// table get fixed defaults, while skin and path return to their state at opening and the others to
// the settings in force. Sound and window size keep what the user has selected.
void PREFERENCES_DIALOG::reset_choices()
{
    // In the captions' terms: Feet, Pounds, Standings/Leaderboards, Use style set, Page selectors,
    // Windowed and the default page.
    const int32_t defaults[][2] = {{ROW_HEIGHT_UNIT, 0},
                                   {ROW_WEIGHT_UNIT, 2},
                                   {ROW_AUTOPLAY, 1},
                                   {ROW_MENUS, 0},
                                   {ROW_LISTS, 1},
                                   {ROW_DISPLAY, 0},
                                   {ROW_START_PAGE, pdi::START_PAGE_DEFAULT}};
    for (const auto& d : defaults)
        if (lists[d[0]] != nullptr)
            lists[d[0]]->select_value(d[1], true);
    if (lists[ROW_SKIN] != nullptr)
        lists[ROW_SKIN]->select_value(skin_index_at_opening, true);
    select_current_settings(false);
    if (path_edit != nullptr)
        path_edit->set_text(path_at_opening.c_str());
}

// Keys are first peeked at and taken out with get_last_key only when they are handled here, so any
// other key is still waiting when DIALOG_BASE::monitor runs.
WM_RESULT_CODE PREFERENCES_DIALOG::monitor()
{
    const int32_t key = peek_last_key();
    if (key == PC_KEY_F1)
    {
        get_last_key();
        APP_FRAMEWORK::open_help_for_id(pdi::DIALOG_HELP_ID, 0, 0);
        return 0;
    }
    // Ctrl+F8 opens the debug streams above everything, so a trace can be switched on
    // while the problem it is wanted for is on screen.
    if (key == PC_KEY_F8 && (is_key_down(PC_KEY_LEFT_CONTROL) || is_key_down(PC_KEY_RIGHT_CONTROL)))
    {
        get_last_key();
        add_top_level_object(new WM_DEBUG_TOOLS_DIALOG(), false);
        return 0;
    }
    return DIALOG_BASE::monitor();
}

// OK sends CLOSE_COMMAND, which handle answers with 4, as it does for the other commands that
// dismiss a box. help_command has to be one that is_help_command recognises, or the Help button
// does nothing.
void PREFERENCES_DIALOG::show_box(const char* title, const char* text, intptr_t help_command)
{
    const DIALOG_BOX_BUTTON buttons[2] = {{"Help", help_command, DIALOG_BUTTON_HELP},
                                          {"OK", CLOSE_COMMAND, DIALOG_BUTTON_POSITIVE}};
    open_dialog_box(this, skin, title, text, buttons, 2, handle_callback, reinterpret_cast<intptr_t>(this));
}

// The static entry point for all widgets and boxes of the dialog. The dialog argument is the
// address given when they were created, cast back here, so it must be a live PREFERENCES_DIALOG.
WM_RESULT_CODE PREFERENCES_DIALOG::handle_callback(WM_SCREEN_OBJECT* object, intptr_t dialog,
                                                   intptr_t command)
{
    if (object == nullptr)
    {
        error_msgbox("PREFERENCES_DIALOG::handle_callback - invalid object");
        return 0;
    }
    if (dialog == 0)
    {
        error_msgbox("PREFERENCES_DIALOG::handle_callback - invalid preferences dialog");
        return 4;
    }
    return reinterpret_cast<PREFERENCES_DIALOG*>(dialog)->handle(object, command);
}

// Accepts a folder named "data" in any letter case, or one that contains such a folder: "/games/x"
// becomes "/games/x/data" if that can be entered, while "/games/Data" is used as it is. Anything
// else brings up the "Wrong folder" box and changes nothing.
void PREFERENCES_DIALOG::take_chosen_user_data_folder(const FOLDER& chosen)
{
    FOLDER folder = chosen;
    const char* path = folder.path_text();
    const char* last = std::strrchr(path, '/');
    auto is_data = [](const char* name) { return name != nullptr && strcasecmp(name, "data") == 0; };
    if (!is_data(last != nullptr ? last + 1 : path))
    {
        // The step into "data" is tried on a copy, so a failed attempt leaves the chosen folder
        // untouched.
        FOLDER inner = folder;
        if (inner.enter("data", false))
            folder = inner;
    }
    // Read again because folder may have been replaced, and the earlier pointer belonged to its
    // old path.
    path = folder.path_text();
    last = std::strrchr(path, '/');
    if (!is_data(last != nullptr ? last + 1 : path))
    {
        show_box("Wrong folder", "Please select a folder named 'data'!", 20000023);
        return;
    }
    // The field has to be set first, since apply_user_data_path takes the path from it and not
    // from an argument.
    if (path_edit != nullptr)
        path_edit->set_text(path);
    apply_user_data_path();
    show_box(
        "User data folder changed",
        "The user data folder has been changed. Close the game and move all files from the old folder to the "
        "new folder now.",
        20000023);
}

// Help commands are answered before the switch and return 0. In the switch, 4 is returned for
// commands that finish a box or the chooser, and 0 for those that leave things open.
WM_RESULT_CODE PREFERENCES_DIALOG::handle(WM_SCREEN_OBJECT* object, intptr_t command)
{
    const intptr_t self = reinterpret_cast<intptr_t>(this);
    if (is_help_command(command))
    {
        APP_FRAMEWORK::open_help_for_id(static_cast<int32_t>(command), 0, 0);
        return 0;
    }
    switch (command)
    {
    // The three bottom buttons share command 0 and are told apart by the object that sent it; any
    // other sender is ignored.
    case 0:
        if (object == reset_button)
            reset_choices();
        else if (object == config_button)
        {
            const DIALOG_BOX_BUTTON buttons[3] = {{"Help", 20000022, DIALOG_BUTTON_HELP},
                                                  {"OK", CONFIG_OK_COMMAND, DIALOG_BUTTON_POSITIVE},
                                                  {"Cancel", CONFIG_CANCEL_COMMAND, DIALOG_BUTTON_NEGATIVE}};
            open_dialog_box(
                this, skin, "Open config folder",
                "Please be careful when editing the config files. The settings in these files can be "
                "changed with any text editing program, but they can have a huge effect on the game. "
                "Most normal users should never need to touch these files!",
                buttons, 3, handle_callback, self);
        }
        else if (object == restore_button)
        {
            auto* restore = new RESTORE_DIALOG(skin, "Help", self, 20000028, "Close", self,
                                               RESTORE_CLOSE_COMMAND, handle_callback);
            add_top_level_object(restore, false);
        }
        return 0;
    // Only opens the chooser. The answer comes back later through handle_callback as
    // CHOOSER_SELECT_COMMAND, or as CLOSE_COMMAND when nothing was chosen.
    case SELECT_PATH_COMMAND:
        open_folder_chooser(this, skin, "Select new /data folder...", FOLDER("$MYBASE"), "USERDATA",
                            CHOOSER_HELP_COMMAND, CHOOSER_SELECT_COMMAND, CLOSE_COMMAND, handle_callback,
                            self);
        return 0;
    case CONFIG_OK_COMMAND:
    {
        // If there is no config folder nothing is opened, but the box is still answered with 4.
        FOLDER config("$MYAPPDATA");
        if (config.enter("config", false))
            open_document_default(config.path_text());
        return 4;
    }
    case CONFIG_CANCEL_COMMAND:
    case CLOSE_COMMAND:
    case RESTORE_CLOSE_COMMAND:
        return 4;
    case CHOOSER_SELECT_COMMAND:
    {
        FOLDER chosen;
        // Without a folder from the chooser the path stays as it was.
        if (take_chosen_folder(object, &chosen))
            take_chosen_user_data_folder(chosen);
        return 4;
    }
    case CHOOSER_HELP_COMMAND:
        APP_FRAMEWORK::open_help_for_id(1026, 0, 0);
        return 0;
    default:
        return 0;
    }
}

namespace preferences_dialog_impl
{
// Both values live outside the callback because it has to remember them between calls.
// action_changes sets them anew before each skin load.
uint32_t last_progress_step = 0;
int32_t progress_position = 0;
// The skin loader's progress: a step of the shared progress box every half second.
void skin_loading_progress(void*)
{
    const uint32_t now = get_milliseconds();
    // Unsigned subtraction stays right when the millisecond counter wraps: from 4294967000 to 300
    // it gives 596, which is more than 500, so a step is made.
    if (now - last_progress_step <= 500)
        return;
    last_progress_step = now;
    // Runs from 0 to 20 and starts over, matching the 20 passed to show_progress_bar. It shows
    // activity, not how much of the skin has been loaded.
    progress_position = progress_position >= 20 ? 0 : progress_position + 1;
    APP_FRAMEWORK::set_progress_bar_position(progress_position);
    APP_FRAMEWORK::set_progress_bar_message("Working...");
}
} // namespace preferences_dialog_impl

// Applies the rows one after another, not as a unit: if a page link cannot be read it returns
// false, but the settings handled before that remain changed. A failed config write is reported
// and does not stop the rest.
bool PREFERENCES_DIALOG::action_changes()
{
    // Checked before anything is stored, because value_of would turn a missing list into 0 and so
    // into a real setting.
    for (int32_t row : {ROW_HEIGHT_UNIT, ROW_WEIGHT_UNIT, ROW_AUTOPLAY, ROW_MENUS, ROW_LISTS})
        if (lists[row] == nullptr)
        {
            error_msgbox(row == ROW_MENUS ? "PREFERENCES_DIALOG::action_changes - invalid menu mode list box"
                         : row == ROW_LISTS
                             ? "PREFERENCES_DIALOG::action_changes - invalid table sub-sort key list box"
                         : row == ROW_HEIGHT_UNIT
                             ? "PREFERENCES_DIALOG::action_changes - invalid height unit list box"
                             : "PREFERENCES_DIALOG::action_changes - invalid weight unit list box");
            return false;
        }
    APP_FRAMEWORK::set_field_delimiter(KWEL_STRING(pdi::value_of(lists[ROW_DELIMITER]) == 1 ? ";" : ","));
    CONFIG_FILE& app = get_app_config();
    const bool facegen_off = pdi::value_of(lists[ROW_FACEGEN]) == 1;
    // Written only if the choice differs from the config entry. The running flag is left alone,
    // which fits the row's (*) mark: it takes effect after a restart.
    if (facegen_off != pdi::disable_facegen_stored() &&
        !app.set_number(app, "disable_facegen", facegen_off, false))
        error_msgbox("PREFERENCES_DIALOG::action_changes - unable to write facegen mode to app config file");
    // Back from list values 0 to 2 to modes 1 to 3.
    const int32_t mode = pdi::value_of(lists[ROW_FACEGEN_MODE]) + 1;
    if (mode != facegen_mode)
    {
        facegen_mode = mode;
        if (!app.set_number(app, "facegen_mode", mode, false))
            error_msgbox(
                "PREFERENCES_DIALOG::action_changes - unable to write facegen ts mode to app config file");
    }
    app_settings.help_dialog_mode = pdi::value_of(lists[ROW_HELP]) == 1 ? 1 : 0;
    const int32_t online = pdi::value_of(lists[ROW_ONLINE]);
    // Anything other than 1 or 2, including a missing list, turns the on-line features off.
    app_settings.online_mode = online == 2 || online == 1 ? online : 0;
    if (!app.set_number(app, "online_mode", app_settings.online_mode, false))
        error_msgbox("PREFERENCES_DIALOG::action_changes - unable to write online_mode to app config file");
    window_size_index = pdi::value_of(lists[ROW_WINDOW_SIZE]);
    APP_FRAMEWORK::set_full_screen(static_cast<uint8_t>(pdi::value_of(lists[ROW_DISPLAY]) == 1 ? 1 : 0));
    APP_FRAMEWORK::set_height_unit(pdi::value_of(lists[ROW_HEIGHT_UNIT]));
    APP_FRAMEWORK::set_weight_unit(pdi::value_of(lists[ROW_WEIGHT_UNIT]));
    local_user.in_game_sound = pdi::value_of(lists[ROW_SOUND]) == 1 ? 1 : 0;
    // The game screens' sound switch is the same setting.
    if (local_user_changed_hook != nullptr)
        local_user_changed_hook();
    local_user.auto_play_display = pdi::value_of(lists[ROW_AUTOPLAY]) == 1 ? 1 : 0;
    local_user.list_navigation = pdi::value_of(lists[ROW_LISTS]) == 1 ? 1 : 0;
    APP_FRAMEWORK::set_handle_team_files_after_import(pdi::value_of(lists[ROW_TEAM_FILES]));
    APP_FRAMEWORK::set_facegen_angle(pdi::value_of(lists[ROW_FACEGEN_ANGLE]));
    APP_FRAMEWORK::set_facegen_zoom(pdi::value_of(lists[ROW_FACEGEN_ZOOM]));
    APP_FRAMEWORK::set_menu_mode(pdi::value_of(lists[ROW_MENUS]));
    // Decodes the values given out by fill_start_pages. This relies on the recent and bookmark
    // lists being the same as when the row was filled; otherwise an index would name a different
    // page.
    const int32_t page = pdi::value_of(lists[ROW_START_PAGE]);
    const int32_t recent_count = static_cast<int32_t>(page_link_lists.recent.size());
    PAGE_LINK link;
    if (page >= 0 && page < recent_count)
    {
        if (!APP_FRAMEWORK::get_recent_page_link(page, &link))
        {
            error_msgbox("PREFERENCES_DIALOG::action_changes - unable to get recent page link");
            return false;
        }
        APP_FRAMEWORK::set_home_page_link(link);
    }
    else if (page >= recent_count)
    {
        if (!APP_FRAMEWORK::get_bookmark_page_link(page - recent_count, &link))
        {
            error_msgbox("PREFERENCES_DIALOG::action_changes - unable to get bookmark page link");
            return false;
        }
        APP_FRAMEWORK::set_home_page_link(link);
    }
    else if (page == pdi::START_PAGE_DEFAULT)
    {
        APP_FRAMEWORK::get_default_page_link(&link);
        APP_FRAMEWORK::set_home_page_link(link);
    }
    const int32_t skin_index = pdi::value_of(lists[ROW_SKIN]);
    // Compared by name, so the slow reload happens only for a skin that differs from the present
    // one.
    if (skin_index >= 0 && skin_index < static_cast<int32_t>(skin_names.size()) &&
        skin_names[static_cast<size_t>(skin_index)] != skin->get_name())
    {
        const std::string name = skin_names[static_cast<size_t>(skin_index)];
        APP_FRAMEWORK::show_progress_bar("Please wait", "Loading Skin...", 20, false);
        // Starting the clock here puts the first progress step a good half second after the box
        // appears.
        pdi::last_progress_step = get_milliseconds();
        pdi::progress_position = 0;
        // The global skin object is reloaded in place. The name is written to the config only
        // after a successful load, so a skin that fails is not recorded as the current one.
        if (get_gui_skin().load(name.c_str(), &app, false, pdi::skin_loading_progress, nullptr))
            app.set_value(app, "CURRENT_SKIN", name.c_str());
        APP_FRAMEWORK::close_progress_bar();
        // Laying out the areas and reloading the style sets must follow the load, as both are
        // meant to work from the skin's new contents.
        APP_FRAMEWORK::layout_screen_areas();
        load_vorn_style_sets(get_gui_skin());
    }
    return true;
}

// Returns 0 when the path was written, 1 when the text is unchanged or the write failed, and 2
// when the text does not lead to an existing folder.
int32_t PREFERENCES_DIALOG::apply_user_data_path()
{
    const std::string text = path_edit != nullptr ? path_edit->text.c_str() : "";
    if (text == path_at_opening)
        return 1;
    CONFIG_FILE& paths = get_paths_config();
    // An emptied field clears the custom path and skips the folder check, which an empty text
    // could not be expected to pass.
    if (text.empty())
        return paths.set_value(paths, "path_user_data", "") ? 0 : 1;
    // Works on a copy, so base_folder is still the starting point for the next call.
    FOLDER folder = base_folder;
    if (!open_folder_from_path(text.c_str(), folder, false) || !FOLDER::is_folder(folder.path_text()))
        return 2;
    // Stores the path of the folder that was opened, which need not be spelled like the text in
    // the field.
    return paths.set_value(paths, "path_user_data", folder.path_text()) ? 0 : 1;
}
