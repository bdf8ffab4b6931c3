/*
 * Fills a dialog with backup sets found by a folder scan and turns a click on one, plus a typed
 * name, into a restore. Control runs in a loop: a control calls handle_callback, handle changes
 * selected_index, target_name or backup_folder and may raise rebuild, and the next monitor call
 * runs setup to draw the controls again from those members. The members are therefore the state
 * and the controls just a picture of it. Names must be scanned before setup runs, and
 * selected_index counts into names as they stood at the last scan. restore makes its checks first
 * and creates the target folder last.
 */
#include "dialogs/application/restore_dialog.h"

#include <strings.h>

#include <algorithm>

#include "app/framework/app_framework.h"
#include "app/framework/database_backup.h"
#include "dialogs/application/folder_chooser.h"
#include "gui/app/dialog_lookup.h"
#include "gui/core/wm_script.h"
#include "gui/core/wm_text_edit.h"
#include "gui/skin/gui_skin.h"
#include "gui/widgets/wm_button.h"
#include "gui/widgets/wm_grid.h"
#include "gui/widgets/wm_manager.h"
#include "model/database/database.h"
#include "platform/app_hooks.h"
#include "platform/folder_scan.h"
#include "platform/keyboard_handler.h"
#include "util/safe_file_name.h"

namespace restore_dialog_impl
{
constexpr int16_t DIALOG_WIDTH = 700;
constexpr int16_t DIALOG_HEIGHT = 420;
constexpr int16_t LIST_HEIGHT = 120;
constexpr int16_t LIST_ROWS = 6;
constexpr int16_t TARGET_LENGTH = 255;

// The size test keeps the pointer arithmetic inside the string. "Season.LG" has 9 characters, so
// the comparison starts at offset 6 and matches ".LG" in any letter case; "lg" is too short and
// gives false.
bool ends_with_lg(const std::string& name)
{
    return name.size() >= 3 && strcasecmp(name.c_str() + name.size() - 3, ".lg") == 0;
}
} // namespace restore_dialog_impl

namespace rdi = restore_dialog_impl;

// Help and close report to the caller's callback with the caller's owners and commands, while the
// controls built in setup report to handle_callback with this dialog as owner.
RESTORE_DIALOG::RESTORE_DIALOG(GUI_SKIN* dialog_skin, const char* help_caption, intptr_t help_owner,
                               intptr_t help_command, const char* close_caption, intptr_t close_owner,
                               intptr_t close_command, WM_CALLBACK callback)
    : DIALOG_BASE(dialog_skin, -1, -1, rdi::DIALOG_WIDTH, rdi::DIALOG_HEIGHT, "Restore Database from Backup",
                  help_caption, help_owner, help_command, DIALOG_BUTTON_HELP, close_caption, close_owner,
                  close_command, DIALOG_BUTTON_POSITIVE, callback, callback)
{
    // setup reads styles through skin without a null test, so the global skin stands in for a null
    // argument.
    skin = dialog_skin != nullptr ? dialog_skin : &get_gui_skin();
    open_backup_root_folder(
        backup_folder, "RESTORE_DIALOG::setup - could not open backups path defined in config file paths");
    // Needs the folder opened above and must come before setup, which draws its rows from names.
    scan_backup_sets();
    setup();
}

RESTORE_DIALOG::~RESTORE_DIALOG()
{
    // The controls and the folder chooser know this dialog as a plain number, which cannot tell
    // them that the object is gone. Both calls therefore run here, while the members still exist.
    drop_focus_and_press();
    detach_dialog_buttons(handle_callback, reinterpret_cast<intptr_t>(this));
}

// Replaces names with the matching entries of backup_folder, in the order the scan yields them.
// When no scan can be started the list stays empty, so sets of an earlier folder never linger.
// selected_index is left alone: a caller that rescans has to reset it.
void RESTORE_DIALOG::scan_backup_sets()
{
    names.clear();
    FOLDER_SCAN* scan = backup_folder.begin_scan(".lg", false, FOLDER_MATCH_END_NO_CASE, true);
    if (scan == nullptr)
        return;
    FOLDER_SCAN_ENTRY entry;
    // Each name is copied into its own string because the one entry is filled again on the next
    // step. Names starting with a dot are passed over, so a bare ".lg" is not offered.
    while (scan->get_next_entry(&entry))
        if (entry.name != nullptr && entry.name[0] != '.')
            names.emplace_back(entry.name);
    // The scan came as a pointer and is released here; the loop has no early exit that would skip
    // this.
    scan->destroy();
}

// Empties the container and builds all its controls again from the members, top to bottom. It
// gives false just when there is no container.
bool RESTORE_DIALOG::setup()
{
    WM_MANAGER* box = get_container();
    if (box == nullptr)
        return false;
    // The entry is rebuilt too: it must not be the object whose callback runs now, so
    // the rebuild happens in the monitor.
    while (box->get_object_count() > 0)
        box->remove_object(box->get_children().back(), true, false);
    // The old grid was among the removed objects, so the pointer must not outlive it.
    list = nullptr;
    const WM_STYLE_SET& background = skin->get_style_set("DIALOG_BACKGROUND");
    const int16_t v = background.y_spacing;
    const int16_t right = static_cast<int16_t>(box->width - 1);
    const intptr_t self = reinterpret_cast<intptr_t>(this);
    int16_t y = 0;
    // Adds a control and moves y below it. The container's own y is subtracted because object->y
    // includes it: with the box at 100, an object at 124 of height 20 and a spacing of 4, the next
    // control starts at 48. Each constructor call reads y before place changes it.
    auto place = [&](WM_SCREEN_OBJECT* object)
    {
        add_object(object, true);
        y = static_cast<int16_t>(object->y - box->y + object->height + v);
    };
    place(new WM_SCRIPT(0, y, -1, -1, skin->get_style_set("DIALOG_LABEL"), "Backup folder:"));
    place(new WM_SCRIPT(0, y, right, -1, skin->get_style_set("DIALOG_TEXT_EDIT"), backup_folder.path_text()));
    place(new WM_BUTTON(0, y, -1, -1, skin->get_style_set("DIALOG_BUTTON"), "Select folder", nullptr,
                        handle_callback, self, SELECT_FOLDER_COMMAND, WM_CLICK_RELEASE));
    place(new WM_SCRIPT(0, y, -1, -1, skin->get_style_set("DIALOG_LABEL"), "Available backup sets:"));
    const int16_t one = 1;
    // The bottom edge is inclusive, hence the -1: a list starting at y 60 ends at 179 and is 120
    // high.
    list = new WM_GRID(0, y, right, static_cast<int16_t>(y + rdi::LIST_HEIGHT - 1), 1, &one, rdi::LIST_ROWS,
                       skin->get_style_set("DIALOG_LIST_GRID"), skin->get_style_set("DIALOG_LIST_SCROLLBAR"),
                       nullptr, 0, 0);
    list->row_limit = -1;
    const WM_STYLE_SET& plain = skin->get_style_set("DIALOG_LIST_ITEM");
    const WM_STYLE_SET& highlighted = skin->get_style_set("DIALOG_LIST_ITEM_HIGHLIGHTED");
    int32_t row = 0;
    for (int32_t i = 0; i < get_set_count(); ++i)
    {
        // A skipped name uses no row, so row and i can drift apart. The command below is built
        // from i, not from row, which keeps it a valid index into names either way.
        if (!rdi::ends_with_lg(names[static_cast<size_t>(i)]))
            continue;
        if (i == selected_index)
            selected_name = names[static_cast<size_t>(i)];
        list->new_cell_button(0, row++, names[static_cast<size_t>(i)].c_str(),
                              i == selected_index ? highlighted : plain, handle_callback, self,
                              FIRST_SET_COMMAND + i, WM_CLICK_RELEASE);
    }
    place(list);
    place(new WM_SCRIPT(0, y, -1, -1, skin->get_style_set("DIALOG_LABEL"), "Target folder or league name:"));
    // Starts with target_name, so the typed text survives a rebuild after a click on a set.
    place(new WM_TEXT_EDIT(0, y, static_cast<int16_t>(box->width), rdi::TARGET_LENGTH, target_name.c_str(),
                           skin->get_style_set("DIALOG_TEXT_EDIT"), handle_callback, self, TARGET_COMMAND));
    place(new WM_BUTTON(0, y, -1, -1, skin->get_style_set("DIALOG_BUTTON"), "Start restore", nullptr,
                        handle_callback, self, START_RESTORE_COMMAND, WM_CLICK_RELEASE));
    return true;
}

// Runs the rebuild asked for by a callback, then handles F1 before the base class sees the keys.
WM_RESULT_CODE RESTORE_DIALOG::monitor()
{
    if (rebuild)
    {
        // Cleared before setup, so a request raised during the rebuild would be kept for the next
        // call.
        rebuild = false;
        setup();
    }
    if (peek_last_key() == PC_KEY_F1)
    {
        // The key was just peeked at; taking it here keeps F1 from opening the topic again on the
        // next call.
        get_last_key();
        APP_FRAMEWORK::open_help_topic("backup_options");
        return 0;
    }
    return DIALOG_BASE::monitor();
}

WM_RESULT_CODE RESTORE_DIALOG::handle_callback(WM_SCREEN_OBJECT* object, intptr_t dialog, intptr_t command)
{
    if (object == nullptr)
    {
        error_msgbox("RESTORE_DIALOG::handle_callback - invalid object");
        return 0;
    }
    if (dialog == 0)
        return 4;
    return reinterpret_cast<RESTORE_DIALOG*>(dialog)->handle(object, command);
}

WM_RESULT_CODE RESTORE_DIALOG::handle(WM_SCREEN_OBJECT* object, intptr_t command)
{
    switch (command)
    {
    case START_RESTORE_COMMAND:
        // The result is dropped: the dialog stays open after a finished restore as well as after a
        // refusal.
        start_restore(this);
        return 0;
    case TARGET_COMMAND:
    {
        const auto* edit = dynamic_cast<const WM_TEXT_EDIT*>(object);
        // Copied on each report, since restore reads target_name and not the entry.
        target_name = edit != nullptr ? edit->text.c_str() : "";
        return 0;
    }
    case SELECT_FOLDER_COMMAND:
        open_folder_chooser(this, skin, "Select existing restore folder", backup_folder, "RESTORE_FOLDER",
                            CHOOSER_HELP_COMMAND, CHOOSER_SELECT_COMMAND, CHOOSER_CANCEL_COMMAND,
                            handle_callback, reinterpret_cast<intptr_t>(this));
        return 0;
    case CHOOSER_HELP_COMMAND:
        APP_FRAMEWORK::open_help_topic("backup_options");
        return 0;
    case CHOOSER_SELECT_COMMAND:
    {
        // Lasts while the dialog is open; path_backups stays as it is.
        FOLDER chosen;
        if (take_chosen_folder(object, &chosen))
        {
            backup_folder = chosen;
            // The old index counted into the previous folder's names and could point at an
            // unrelated set in the new list.
            selected_index = -1;
            scan_backup_sets();
            rebuild = true;
        }
        // Returned even when no folder was taken; in that case the list and the selection stay as
        // they were.
        return 4;
    }
    case CLOSE_COMMAND:
    case CHOOSER_CANCEL_COMMAND:
        return 4;
    default:
        break;
    }
    // Set commands are open-ended upwards from 108, so fixed commands have to stay below it. With
    // three sets, 108 to 110 are accepted and 110 selects index 2; anything beyond falls through
    // without effect.
    if (command >= FIRST_SET_COMMAND && command < FIRST_SET_COMMAND + get_set_count())
    {
        selected_index = static_cast<int32_t>(command - FIRST_SET_COMMAND);
        rebuild = true;
    }
    return 0;
}

bool RESTORE_DIALOG::start_restore(RESTORE_DIALOG* dialog)
{
    return dialog != nullptr && dialog->restore();
}

// Each refusal shows a message and returns before a folder is made, so there is nothing to undo
// until target.enter has succeeded.
bool RESTORE_DIALOG::restore()
{
    if (selected_index < 0)
    {
        error_msgbox("Please select a backup set from the list first.");
        return false;
    }
    // Guards the access to names below: scan_backup_sets is public and can shorten the list
    // without touching selected_index.
    if (selected_index >= get_set_count())
    {
        error_msgbox("RESTORE_DIALOG::start_restore - invalid current index value");
        return false;
    }
    selected_name = names[static_cast<size_t>(selected_index)];
    // enter moves a FOLDER into the child, so it works on a copy and backup_folder keeps pointing
    // at the list's folder for another try.
    FOLDER source = backup_folder;
    if (!source.enter(selected_name.c_str(), false))
    {
        error_msgbox("RESTORE_DIALOG::start_restore - could not open the backup set", selected_name.c_str());
        return false;
    }
    if (target_name.empty())
    {
        error_msgbox("RESTORE_DIALOG::start_restore - you must enter a target folder name");
        return false;
    }
    KWEL_STRING folder_name;
    const char* problem = nullptr;
    if (!make_typed_folder_name(target_name, ".lg", &folder_name, &problem))
    {
        error_msgbox(problem);
        return false;
    }
    // With no database, or one without a name, there is no open game to protect and the comparison
    // is skipped.
    if (db != nullptr && db->game_name.length() > 0 &&
        strcasecmp(db->game_name.c_str(), folder_name.c_str()) == 0)
    {
        error_msgbox("You cannot restore the currently opened database. If you want to do this, open another "
                     "database and try again.");
        return false;
    }
    FOLDER saved_games;
    APP_FRAMEWORK::open_saved_games_folder(&saved_games);
    // The call above reports no result here, so its success is judged by whether the path is a
    // folder.
    if (!FOLDER::is_folder(saved_games.path_text()))
    {
        error_msgbox("RESTORE_DIALOG::start_restore - could not open saved games folder");
        return false;
    }
    FILE_INFO info;
    // Must stand before the enter below: once that has made the folder, the name would be found
    // and every restore refused. It also means the folder removed after a failure is one made
    // here.
    if (saved_games.get_file_info(folder_name.c_str(), &info))
    {
        error_msgbox(
            "The target folder already exists. You have to enter a name which is not in use already. If "
            "you still want to use this target folder name, rename the existing folder and try again.");
        return false;
    }
    // A second copy, because saved_games must stay at the parent for the delete_file call at the
    // end.
    FOLDER target = saved_games;
    if (!target.enter(folder_name.c_str(), true))
    {
        error_msgbox("RESTORE_DIALOG::start_restore - could not create target folder");
        return false;
    }
    if (restore_database_from_backup(source, target))
        return true;
    // The restore built nothing in it: the empty folder made for it goes too.
    saved_games.delete_file(folder_name.c_str());
    return false;
}
