/*
 * Builds a dialog with an explanatory text and two bulk buttons on the left and the check boxes of
 * a settings profile on the right, and copies the boxes back into the profile on request. The
 * constructor keeps the name and runs setup, which fills the grids and reads the file; the opener
 * calls store_profile later, when its save command arrives. The member loaded ties the two
 * together: a successful read sets it, and store_profile refuses to write without it. Until that
 * call the user's changes live in the check boxes alone.
 */
#include "dialogs/application/edit_profile_dialog.h"

#include <algorithm>
#include <filesystem>
#include <string>
#include <system_error>

#include "app/framework/app_framework.h"
#include "app/framework/app_globals.h"
#include "app/framework/hyper_text.h"
#include "gui/skin/gui_skin.h"
#include "gui/widgets/wm_button.h"
#include "gui/widgets/wm_check_box.h"
#include "gui/widgets/wm_grid.h"
#include "gui/widgets/wm_manager.h"
#include "model/database/database.h"
#include "platform/app_hooks.h"
#include "platform/folder.h"
#include "platform/keyboard_handler.h"
#include "platform/translation.h"
#include "platform/window.h"
#include "util/settings_profile.h"
#include "util/settings_profile_item.h"

namespace edit_profile_dialog_impl
{
constexpr const char* SETUP_ERROR = "EDIT_PROFILE_DIALOG::EDIT_PROFILE_DIALOG - unable to setup";
// Widths in pixels. The widgets take the last coordinate instead, so 300 is passed on as 0 to 299
// and 148 as 0 to 147.
constexpr int16_t LEFT_WIDTH = 300;
constexpr int16_t HINT_WIDTH = 148;

} // namespace edit_profile_dialog_impl

namespace epdi = edit_profile_dialog_impl;

// A screen 1080 high gives a dialog of 1060; a screen of 700 or less gives 700, even where that is
// taller than the screen.
int16_t EDIT_PROFILE_DIALOG::height_for_screen(int16_t screen_height)
{
    return screen_height > HEIGHT ? static_cast<int16_t>(screen_height - 20) : HEIGHT;
}

EDIT_PROFILE_DIALOG::EDIT_PROFILE_DIALOG(const char* name, intptr_t save_owner, intptr_t save_command,
                                         intptr_t cancel_owner, intptr_t cancel_command, WM_CALLBACK callback,
                                         GUI_SKIN* dialog_skin)
    : DIALOG_BASE(dialog_skin, -1, -1, WIDTH, height_for_screen(get_screen_height(0)), translate("Edit Profile"),
                  translate("Save"), save_owner, save_command, DIALOG_BUTTON_POSITIVE, translate("Cancel"),
                  cancel_owner, cancel_command, DIALOG_BUTTON_CANCEL, callback, callback)
{
    // Without a name setup is not run: right_grid stays null, boxes stays empty and loaded stays
    // false, so a later store_profile returns false.
    if (name == nullptr || name[0] == 0)
    {
        error_msgbox(epdi::SETUP_ERROR);
        return;
    }
    profile_name.assign(name);
    const std::string title = std::string(translate("Edit Profile")) + " '" + name + "'";
    set_title(title.c_str());
    if (!setup())
        error_msgbox(epdi::SETUP_ERROR);
}

EDIT_PROFILE_DIALOG::~EDIT_PROFILE_DIALOG()
{
    drop_focus_and_press();
}

// The game, the name and the container are tested before anything is allocated, so a false return
// leaves nothing to free. A profile that cannot be read is not such a failure; it is dealt with at
// the end.
bool EDIT_PROFILE_DIALOG::setup()
{
    if (db == nullptr || db->settings_folder == nullptr || profile_name.length() == 0)
        return false;
    WM_MANAGER* box = get_container();
    if (box == nullptr)
        return false;
    GUI_SKIN& skin = get_gui_skin();
    const int16_t W = box->width;
    const int16_t H = box->height;
    const int16_t outer_columns[2] = {1, 2};
    auto* outer = new WM_GRID(0, 8, static_cast<int16_t>(W - 1), static_cast<int16_t>(H - 1), 2, outer_columns, 1,
                              skin.get_style_set("GRID_BLUE"), skin.get_style_set("TABLE_SCROLLBAR"), nullptr, 0, 0);
    const int16_t one[1] = {1};
    const intptr_t me = reinterpret_cast<intptr_t>(this);
    // Rows as tall as a dialog button with a little air, so the buttons' captions show whole.
    const auto left_row = static_cast<int16_t>(
        get_grid_row_height(skin.get_style_set("BLANK"), &skin.get_style_set("DIALOG_BUTTON")) + 6);
    auto* left = new WM_GRID(0, 0, epdi::LEFT_WIDTH - 1, -1, left_row, 1, one, skin.get_style_set("BLANK"),
                             skin.get_style_set("BLANK"), nullptr, 0, 0);
    auto* hint = new HYPER_TEXT(&skin, 0, 0, epdi::HINT_WIDTH - 1, -1, "WHITE");
    hint->set_text(translate("The list on the right contains several settings. Activate or inactivate them by "
                             "clicking the check boxes. Click on 'Save' to write all settings to a file."));
    // The hint's lines run on below its own row: the buttons start below its last line,
    // the rows it runs over left empty.
    const int32_t row_height = std::max<int32_t>(1, left->row_height);
    // Rounds the hint's height up to whole rows. With rows of 40, a text 130 high needs (130 + 39)
    // / 40 = 4 rows: the hint sits in row 0, rows 1 to 3 get empty labels and the two buttons go
    // to rows 4 and 5. The hint has to be measured here, before set_cell, because a refused hint
    // is deleted.
    const auto hint_rows = static_cast<int32_t>(
        std::max<int32_t>(1, (std::max<int32_t>(hint->get_text_height(), hint->height) + row_height - 1) / row_height));
    // A null return means that the grid did not take the widget, which then still belongs to this
    // method and has to be freed here.
    if (left->set_cell(0, 0, hint) == nullptr)
        delete hint;
    for (int32_t row = 1; row < hint_rows; ++row)
        left->new_cell_label(0, row, "", skin.get_style_set("BLANK"));
    left->new_cell_button(0, hint_rows, translate("Activate all"), skin.get_style_set("DIALOG_BUTTON"), handle_callback,
                          me, ACTIVATE_ALL, WM_CLICK_RELEASE);
    left->new_cell_button(0, hint_rows + 1, translate("Deactivate all"), skin.get_style_set("DIALOG_BUTTON"),
                          handle_callback, me, DEACTIVATE_ALL, WM_CLICK_RELEASE);
    if (outer->set_cell(0, 0, left) == nullptr)
        delete left;

    const int32_t constant = skin.get_constant("PROFILE_PANEL_ROW_HEIGHT");
    const int16_t columns[2] = {1, 6};
    right_grid = new WM_GRID(0, 0, 0, static_cast<int16_t>(outer->height - 1), static_cast<int16_t>(constant),
                             2, columns, skin.get_style_set("GRID_BLUE"), skin.get_style_set("TABLE_SCROLLBAR"),
                             nullptr, 0, 0);
    profile = std::make_unique<SETTINGS_PROFILE>();
    const std::string file = std::string(profile_name.c_str()) + ".cfg";
    // The file is set before load, since load and the later save take no name of their own. For
    // the profile "Test" it is "Test.cfg" in the settings folder.
    profile->set_file(*db->settings_folder, file.c_str());
    // Only a plain file is a profile; anything else there is left alone.
    const std::string path = std::string(db->settings_folder->get_path()) + "/" + file;
    std::error_code error;
    // With an error_code the file test reports a missing or unreadable path as false instead of
    // throwing, and load is then not tried.
    loaded = std::filesystem::is_regular_file(path, error) && profile->load();
    boxes.clear();
    for (int32_t i = 0; loaded && i < profile->get_count(); ++i)
    {
        const SETTINGS_PROFILE_ITEM* item = profile->get_item(i);
        if (item == nullptr)
            continue;
        auto* check = new WM_CHECK_BOX(0, 0, skin.get_style_set("DIALOG_CHECK_BOX"), item->get_name_text(), nullptr,
                                       0, 0);
        // Any value other than 0 shows as checked, but store_profile writes back only 1 or 0: an
        // item read as 5 becomes 1 once it is saved with its box checked.
        check->set_checked(item->get_value() != 0);
        if (right_grid->set_cell(1, i, check) == nullptr)
        {
            delete check;
            continue;
        }
        boxes.push_back(check);
    }
    right_grid->update_visible_rows();
    if (outer->set_cell(1, 0, right_grid) == nullptr)
    {
        delete right_grid;
        right_grid = nullptr;
    }
    add_object(outer, true);
    if (!loaded)
    {
        // What could not be read is not written over with an empty list.
        for (int32_t i = 0; i < record_count; ++i)
            if (records[i].kind == DIALOG_BUTTON_POSITIVE && records[i].button != nullptr)
                records[i].button->set_enabled(false);
        const std::string text = "EDIT_PROFILE_DIALOG::setup - unable to read " + file;
        error_msgbox(text.c_str());
    }
    // An unreadable profile still counts as a finished setup. The constructor would otherwise add
    // its own error message to the one just shown.
    return true;
}

// The boxes are given the items' names but not the items, so a click changes no item; this is
// where the new states reach the profile. The result is that of the save itself.
bool EDIT_PROFILE_DIALOG::store_profile()
{
    if (!loaded || profile == nullptr)
        return false;
    for (size_t i = 0; i < boxes.size(); ++i)
        if (SETTINGS_PROFILE_ITEM* item = profile->get_item(static_cast<int32_t>(i)))
            item->set_value(boxes[i]->checked ? 1 : 0);
    return profile->save();
}

// Serves only the two bulk buttons, which carry the dialog in their first word and the command in
// their second. Save and Cancel go to the opener's callback instead.
WM_RESULT_CODE EDIT_PROFILE_DIALOG::handle_callback(WM_SCREEN_OBJECT* object, intptr_t dialog_word, intptr_t command)
{
    auto* dialog = reinterpret_cast<EDIT_PROFILE_DIALOG*>(dialog_word);
    if (dialog == nullptr || command == 0)
        return WM_RESULT_NOTHING;
    if (object == nullptr)
    {
        error_msgbox("EDIT_PROFILE_DIALOG::handle_callback - invalid object");
        return WM_RESULT_NOTHING;
    }
    // Both commands share the loop: ACTIVATE_ALL makes the comparison true and checks each box,
    // DEACTIVATE_ALL makes it false and clears each one. The profile is not touched.
    if (command == ACTIVATE_ALL || command == DEACTIVATE_ALL)
        for (WM_CHECK_BOX* box : dialog->boxes)
            box->set_checked(command == ACTIVATE_ALL);
    return WM_RESULT_NOTHING;
}

WM_RESULT_CODE EDIT_PROFILE_DIALOG::monitor()
{
    if (peek_last_key() == PC_KEY_F1)
    {
        // Takes the F1 that was only peeked at. Left in place, it would be seen again on the next
        // call and open the help once more.
        get_last_key();
        APP_FRAMEWORK::open_help_for_id(HELP_ID, 0, 0);
        return WM_RESULT_NOTHING;
    }
    return DIALOG_BASE::monitor();
}
