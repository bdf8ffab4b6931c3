/*
 * Builds a form for a name and a description and writes the open game out under that name. The two
 * strings are the state: the entries report changes through handle_callback, which copies the text
 * into the strings and updates the SAVE button, and both setup and save read the strings rather
 * than the controls. save checks everything it can before it creates the target folder; from then
 * on a failed step leads to one clean-up that deletes it. Error boxes report to the same
 * handle_callback as the form, so their commands share its number space.
 */
#include "dialogs/application/save_quickstart_dialog.h"

#include <string>

#include "app/framework/app_framework.h"
#include "dialogs/application/dialog_boxes.h"
#include "dialogs/application/shell_commands.h"
#include "gui/app/text_box_base.h"
#include "gui/core/wm_text_edit.h"
#include "gui/skin/gui_skin.h"
#include "gui/widgets/wm_button.h"
#include "gui/widgets/wm_grid.h"
#include "gui/widgets/wm_manager.h"
#include "model/database/database.h"
#include "platform/app_hooks.h"
#include "platform/folder.h"
#include "platform/folder_scan.h"
#include "platform/keyboard_handler.h"
#include "platform/text_file.h"
#include "platform/translation.h"
#include "util/folder_utilities.h"
#include "util/safe_file_name.h"
#include "util/standard_folders.h"

namespace save_quickstart_dialog_impl
{
constexpr int16_t WIDTH = 600;
constexpr int16_t HEIGHT = 300;
constexpr int32_t HELP_ID = 1021;
// The main menu's "Save Game as Quickstart...".
constexpr int32_t MENU_SAVE_QUICKSTART = 44;

// Coordinate sums are computed as int and narrowed again here. There is no range check, so callers
// must pass values that fit 16 bits.
int16_t to16(int32_t v)
{
    return static_cast<int16_t>(v);
}

// Fixes the two options of copy_folder so that the function fits the two-argument pointer below.
// The progress bar itself is opened and closed by save.
bool copy_with_progress(const FOLDER& source, const FOLDER& target)
{
    return copy_folder(source, target, false, true);
}
} // namespace save_quickstart_dialog_impl

namespace sqdi = save_quickstart_dialog_impl;

// One pointer shared by all dialogs of the class: a replacement stays in force until it is set
// back. save calls it without a null test.
bool (*SAVE_QUICKSTART_DIALOG::copy_game_folder)(const FOLDER&, const FOLDER&) = sqdi::copy_with_progress;

// The starting texts are both non-empty, so SAVE is on from the start, and the 13 characters of
// the name fit its limit.
SAVE_QUICKSTART_DIALOG::SAVE_QUICKSTART_DIALOG()
    : DIALOG_BASE(&get_gui_skin(), -1, -1, sqdi::WIDTH, sqdi::HEIGHT, "Save League as Quick-Start Game", nullptr, 0,
                  false),
      quickstart_name("My Quickstart"), quickstart_description("Enter a description here!")
{
    GUI_SKIN& skin = get_gui_skin();
    WM_MANAGER* client = get_container();
    const int16_t W = client != nullptr ? client->width : sqdi::WIDTH;
    const int16_t H = client != nullptr ? client->height : sqdi::HEIGHT;
    const int16_t q = static_cast<int16_t>(W / 4);
    const intptr_t self = reinterpret_cast<intptr_t>(this);
    // The two buttons share the right half of the bottom edge. With a width of 600, q is 150: SAVE
    // spans 292 to 442 and Cancel 450 to 599. At a height of 300 both start at 274, below the
    // grid's last line at 271.
    save_button = new WM_BUTTON(sqdi::to16(W - 2 * q - 8), sqdi::to16(H - 26), sqdi::to16(W - q - 8), -1,
                                skin.get_style_set("DIALOG_BUTTON"), translate("SAVE"), nullptr, handle_callback, self,
                                SAVE_COMMAND, WM_CLICK_RELEASE);
    add_object(save_button, true);
    cancel_button = new WM_BUTTON(sqdi::to16(W - q), sqdi::to16(H - 26), sqdi::to16(W - 1), -1,
                                  skin.get_style_set("DIALOG_BUTTON"), translate("Cancel"), nullptr, handle_callback,
                                  self, CANCEL_COMMAND, WM_CLICK_RELEASE);
    add_object(cancel_button, true);
    // Comes after the buttons because setup ends by setting the state of save_button, which has to
    // exist by then.
    if (!setup())
        error_msgbox("SAVE_QUICKSTART_DIALOG::SAVE_QUICKSTART_DIALOG - unable to setup");
}

SAVE_QUICKSTART_DIALOG::~SAVE_QUICKSTART_DIALOG() = default;

// Builds the grid with both entries, replacing an earlier one. It can be called again at any time
// between callbacks: typed text is kept in the two strings and put back into the new entries.
bool SAVE_QUICKSTART_DIALOG::setup()
{
    GUI_SKIN& skin = get_gui_skin();
    if (grid != nullptr)
    {
        remove_object(grid, true, true);
        grid = nullptr;
    }
    // Both entries were cells of the removed grid, so their pointers must not be used any more.
    name_edit = nullptr;
    description_box = nullptr;
    WM_MANAGER* client = get_container();
    const int16_t W = client != nullptr ? client->width : sqdi::WIDTH;
    const int16_t H = client != nullptr ? client->height : sqdi::HEIGHT;
    const WM_STYLE_SET& style = skin.get_style_set("GRID_BLUE");
    const int32_t row = skin.get_constant("PROFILE_PANEL_ROW_HEIGHT");
    // A missing or zero skin constant falls back to the height the grid style itself gives.
    const int32_t natural = row > 0 ? row : get_grid_row_height(style, nullptr);
    const int16_t halves[2] = {1, 1};
    const int16_t one[1] = {1};
    // Rows as tall as the constant says: the grid keeps a row height less its spacing.
    grid = new WM_GRID(0, 16, sqdi::to16(W - 1), sqdi::to16(H - 29), sqdi::to16(natural), 1, one, style,
                       skin.get_style_set("TABLE_SCROLLBAR"), nullptr, 0, 0);
    const intptr_t self = reinterpret_cast<intptr_t>(this);
    grid->new_cell_label(0, 1, translate("Enter Name for the Quick-Start Game"),
                         skin.get_style_set("PANEL_PROFILE_TITLE"));
    // Columns are switched between the cells: row 2 is split into equal halves for caption and
    // entry, and the rows from 4 on go back to a single column. The order of these calls is
    // therefore part of the layout.
    grid->set_columns(2, halves);
    grid->new_cell_label(0, 2, translate("Enter Name"), skin.get_style_set("GRID_ENTRY_LEFT"));
    name_edit = new WM_TEXT_EDIT(0, 0, 10, NAME_LIMIT, quickstart_name.c_str(), skin.get_style_set("DIALOG_TEXT_EDIT"),
                                 handle_callback, self, NAME_COMMAND);
    // save reads quickstart_name, not the entry, so the entry has to report what is typed.
    name_edit->notify_changes = true;
    // An accepted control belongs to the grid; a refused one has no owner and is deleted here.
    if (grid->set_cell(1, 2, name_edit) == nullptr)
    {
        delete name_edit;
        name_edit = nullptr;
    }
    grid->set_columns(1, one);
    grid->new_cell_label(0, 4, translate("Enter Game Description"), skin.get_style_set("PANEL_PROFILE_TITLE"));
    // Gives the description what rows 0 to 4 leave over. With a grid height of 256, rows of 20 and
    // a spacing of 2, inner is 154 and the row becomes 156, which with the 100 above fills the
    // grid exactly. When nothing is left, the row gets the ordinary height.
    const int32_t inner = grid->height - 5 * natural - style.y_spacing;
    grid->set_row_height(sqdi::to16(inner > 0 ? inner + style.y_spacing : natural));
    description_box = new TEXT_BOX_BASE(&skin, 0, 0, 10, 10, quickstart_description.c_str(), 32000, nullptr, 79,
                                        "DIALOG_INPUT", handle_callback, self, DESCRIPTION_COMMAND);
    if (grid->set_cell(0, 5, description_box) == nullptr)
    {
        delete description_box;
        description_box = nullptr;
    }
    add_object(grid, true);
    update_save_button();
    return true;
}

// Tests for emptiness alone: a name of blanks turns SAVE on and is judged later by the name check
// in save.
void SAVE_QUICKSTART_DIALOG::update_save_button()
{
    if (save_button != nullptr)
        save_button->set_enabled(quickstart_name.length() > 0 && quickstart_description.length() > 0);
}

// The key queue is released on both ways out, and before the help or the base class runs, so
// neither is entered with the queue still held.
WM_RESULT_CODE SAVE_QUICKSTART_DIALOG::monitor()
{
    take_key_queue();
    if (peek_last_key() == PC_KEY_F1)
    {
        get_last_key();
        release_key_queue();
        APP_FRAMEWORK::open_help_for_id(sqdi::HELP_ID, 0, 0);
        return WM_RESULT_NOTHING;
    }
    release_key_queue();
    return DIALOG_BASE::monitor();
}

// Keeps the text in last_error and opens a box over the dialog. The help number doubles as the
// Help button's command.
void SAVE_QUICKSTART_DIALOG::show_error(const char* text, intptr_t help_command)
{
    last_error = text;
    DIALOG_BOX_BUTTON buttons[2] = {{"Help", help_command, DIALOG_BUTTON_HELP},
                                    {"OK", CLOSE_BOX_COMMAND, DIALOG_BUTTON_POSITIVE}};
    // Without a help number the array is entered at its second element with a count of 1, which
    // leaves just OK; otherwise both buttons are shown.
    open_dialog_box(this, &get_gui_skin(), "Error!", text, help_command != 0 ? buttons : buttons + 1,
                    help_command != 0 ? 2 : 1, handle_callback, reinterpret_cast<intptr_t>(this));
}

// The steps are ordered so that a refusal costs nothing: name, open game, parent folder and free
// name are checked before the game is saved, and the game is saved before the target is created.
WM_RESULT_CODE SAVE_QUICKSTART_DIALOG::save()
{
    KWEL_STRING folder;
    const char* problem = nullptr;
    if (!make_typed_folder_name(std::string_view(quickstart_name.c_str(), static_cast<size_t>(quickstart_name.length())),
                                ".quick", &folder, &problem))
    {
        show_error(problem, 0);
        return WM_RESULT_NOTHING;
    }
    // The entry has the same limit, but quickstart_name is public and can be set without it. The
    // typed name is counted without its suffix: 20 characters pass, 21 do not.
    if (quickstart_name.length() > NAME_LIMIT)
    {
        show_error("The name of a quick-start game has at most 20 characters.", 0);
        return WM_RESULT_NOTHING;
    }
    // Also guards the uses of db further down, which have no test of their own.
    if (db == nullptr || db->game_loaded == 0)
    {
        show_error("There is no open game to save as a quick-start game.", 0);
        return WM_RESULT_NOTHING;
    }
    FOLDER games;
    if (!games.set("$MYCUSTDATA") || !games.enter("quickstart_games", true))
    {
        show_error("Could not create league folder!", 30000073);
        return WM_RESULT_NOTHING;
    }
    const std::string folder_name = folder.c_str();
    FILE_INFO info;
    // Beyond protecting an existing game from being overwritten, this is what makes the clean-up
    // below correct: it deletes the folder by name, and that must be a folder made by this call.
    if (games.get_file_info(folder_name.c_str(), &info))
    {
        show_error("This quick-start game already exists!", 20000025);
        return WM_RESULT_NOTHING;
    }
    // The game is saved first: a copy of a game that did not save would not be the game.
    if (!db->save_database(false))
    {
        show_error("The open game could not be saved, so no quick-start game was written.", 0);
        return WM_RESULT_NOTHING;
    }
    // enter moves the copy into the new folder; games stays at the parent, which delete_folder
    // needs.
    FOLDER target = games;
    if (!target.enter(folder_name.c_str(), true))
    {
        show_error("Could not create league folder!", 30000073);
        return WM_RESULT_NOTHING;
    }
    FOLDER source;
    APP_FRAMEWORK::open_saved_games_folder(&source);
    // Entered without creating: a game folder that cannot be opened makes written false, and the
    // copy is skipped.
    bool written = source.enter(db->game_name.c_str(), false);
    APP_FRAMEWORK::show_progress_bar("Please wait", "Copying folders...", 0, false);
    written = written && copy_game_folder(source, target);
    // Reached whether or not the copy worked, so the bar opened above does not stay on the screen.
    APP_FRAMEWORK::close_progress_bar();
    if (written)
    {
        TEXT_FILE description;
        written = description.open(target, "description.txt", 1, false) &&
                  description.write_text(quickstart_description.c_str());
        // close stands first so that it runs even after a failed open or write; the other way
        // round, the short circuit would skip it. A failing close counts as a failed save, since
        // the text may not have reached the file.
        written = description.close() && written;
    }
    if (!written)
    {
        // Half a quick-start game would be offered as a whole one: it goes.
        delete_folder(games, folder_name.c_str(), true);
        show_error("The quick-start game could not be written; nothing of it was kept.", 0);
        return WM_RESULT_NOTHING;
    }
    // Success shows no message; the closing dialog is the sign.
    return WM_RESULT_CLOSE_TOP_LEVEL;
}

WM_RESULT_CODE SAVE_QUICKSTART_DIALOG::handle_callback(WM_SCREEN_OBJECT* object, intptr_t owner, intptr_t command)
{
    auto* dialog = reinterpret_cast<SAVE_QUICKSTART_DIALOG*>(owner);
    if (object == nullptr || dialog == nullptr)
    {
        error_msgbox("SAVE_QUICKSTART_DIALOG::handle_callback - invalid object");
        return WM_RESULT_NOTHING;
    }
    // Tested before the switch because the Help button of an error box sends its help number as
    // the command, and that has no case of its own.
    if (is_help_command(command))
    {
        APP_FRAMEWORK::open_help_for_id(static_cast<int32_t>(command), 0, 0);
        return WM_RESULT_NOTHING;
    }
    switch (command)
    {
    // Cancel and the error box's OK can share a result because it closes whatever is on top: the
    // form itself in the first case, the box over it in the second.
    case CANCEL_COMMAND:
    case CLOSE_BOX_COMMAND:
        return WM_RESULT_CLOSE_TOP_LEVEL;
    case NAME_COMMAND:
        // An object of another type leaves the old text in place.
        if (const auto* edit = dynamic_cast<const WM_TEXT_EDIT*>(object))
            dialog->quickstart_name = edit->text;
        dialog->update_save_button();
        return WM_RESULT_NOTHING;
    case DESCRIPTION_COMMAND:
        if (const auto* box = dynamic_cast<const TEXT_BOX_BASE*>(object))
            dialog->quickstart_description = box->get_text().c_str();
        dialog->update_save_button();
        return WM_RESULT_NOTHING;
    case SAVE_COMMAND:
        return dialog->save();
    default:
        return WM_RESULT_NOTHING;
    }
}

void register_save_quickstart_dialog()
{
    register_shell_command(SHELL_MAIN_MENU, sqdi::MENU_SAVE_QUICKSTART,
                           [](const SHELL_COMMAND_CALL& call) -> WM_RESULT_CODE {
                               auto* dialog = new SAVE_QUICKSTART_DIALOG();
                               // open_dialog takes the new dialog over; with no such service
                               // nobody would own it, so it is deleted at once.
                               if (shell_services().open_dialog != nullptr)
                                   shell_services().open_dialog(dialog, call.area);
                               else
                                   delete dialog;
                               return WM_RESULT_NOTHING;
                           });
}
