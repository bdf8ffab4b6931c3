/*
 * Shows the add-on servers and their files in one window and turns each button press into a
 * command number for handle. The constructor records the dialog in current, points at the open
 * game's folders and loads the list before setup builds the controls. Buttons in the lists send a
 * range start plus an index, so the controls and the vectors must stay in step. For that, handle
 * changes the data and sets rebuild, and monitor runs setup again on its next pass, outside the
 * button's callback. A server list marked as changed is saved by the destructor.
 */
#include "dialogs/online/addons_dialog.h"

#include <strings.h>

#include <string>

#include "app/framework/app_framework.h"
#include "app/framework/app_globals.h"
#include "dialogs/application/shell_commands.h"
#include "gui/app/enter_text_dialog.h"
#include "gui/core/wm_script.h"
#include "gui/skin/gui_skin.h"
#include "gui/widgets/wm_button.h"
#include "gui/widgets/wm_grid.h"
#include "gui/widgets/wm_manager.h"
#include "model/database/database.h"
#include "platform/app_hooks.h"
#include "platform/desktop.h"
#include "platform/keyboard_handler.h"
#include "platform/translation.h"

namespace addons_dialog_impl
{
constexpr int16_t DIALOG_WIDTH = 800;
constexpr int16_t DIALOG_HEIGHT = 520;
// The dialog that Help and Close fall back on, because those buttons pass 0 as their dialog. The
// constructor sets it and the destructor clears it; nothing is owned through it.
ADDONS_DIALOG* current = nullptr;

const char* const notice =
    "Add-ons are not officially supported by the makers of VORN and are used at your own risk. All rights "
    "belong to their respective owners. The web links of this dialog may lead to sites outside our control, "
    "for whose content we bear no responsibility.";

struct TARGET_ROW
{
    const char* target;
    const char* text;
};
constexpr TARGET_ROW targets[] = {
    {"$userdata", "User data folder"},       {"", "Customizable data folder"},
    {"$custdata", "Customizable data folder"}, {"$basedata", "Program data folder"},
    {"$leaguedata", "League database folder"}, {"$leagueimage", "League images folder"},
    {"$leagueimages", "League images folder"},
};

// Installed as after_league_install, so the team images are set up again after an add-on changes
// the league. With no game loaded it does nothing.
void reload_team_images(void*)
{
    if (db != nullptr && db->game_loaded != 0)
        db->install_team_images();
}
} // namespace addons_dialog_impl

namespace adi = addons_dialog_impl;

// Compares without regard to case and takes the first match, so $LEAGUEDATA finds the $leaguedata
// row. A target missing from the table still gets a text, never null.
const char* ADDONS_DIALOG::describe_target(const std::string& target)
{
    for (const adi::TARGET_ROW& row : adi::targets)
        if (strcasecmp(row.target, target.c_str()) == 0)
            return row.text;
    return "(Unknown target setting)";
}

ADDONS_DIALOG::ADDONS_DIALOG(GUI_SKIN* dialog_skin)
    : DIALOG_BASE(dialog_skin, -1, -1, adi::DIALOG_WIDTH, adi::DIALOG_HEIGHT, translate("Add-Ons Center"),
                  translate("Help"), 0, HELP_COMMAND, DIALOG_BUTTON_HELP, translate("Close"), 0, CLOSE_COMMAND,
                  DIALOG_BUTTON_POSITIVE, handle_callback, handle_callback)
{
    // A null skin is replaced by the program's own, since setup uses this pointer for its style
    // lookups.
    skin = dialog_skin != nullptr ? dialog_skin : &get_gui_skin();
    adi::current = this;
    use_open_game();
    load_addons_file();
    if (!setup())
        error_msgbox("ADDONS_DIALOG::ADDONS_DIALOG - unable to setup");
}

ADDONS_DIALOG::~ADDONS_DIALOG()
{
    // Removing a server just marks the list, so several removals cost one save here.
    if (list_changed)
        save_addons_file();
    if (adi::current == this)
        adi::current = nullptr;
    drop_focus_and_press();
}

// Points the league folders at copies held in this object, so the pointers stay valid while the
// dialog lives. Both are cleared first, so a game closed since the last call leaves them null. The
// images pointer also stays null when the game has no images folder.
void ADDONS_DIALOG::use_open_game()
{
    league_folder = nullptr;
    league_images_folder = nullptr;
    if (db != nullptr && db->game_loaded != 0 && db->game_folder != nullptr)
    {
        game_folder = *db->game_folder;
        league_folder = &game_folder;
        if (db->html_images_folder != nullptr)
        {
            images_folder = *db->html_images_folder;
            league_images_folder = &images_folder;
        }
    }
    after_league_install = adi::reload_team_images;
}

bool ADDONS_DIALOG::setup()
{
    WM_MANAGER* box = get_container();
    if (box == nullptr)
        return false;
    // The last child is taken each time until none is left, so a rebuild does not put new controls
    // on top of the old ones.
    while (box->get_object_count() > 0)
        box->remove_object(box->get_children().back(), true, false);
    const int16_t w = box->width, h = box->height;
    const intptr_t self = reinterpret_cast<intptr_t>(this);
    const WM_STYLE_SET& grid_style = skin->get_style_set("DIALOG_LIST_GRID");
    const WM_STYLE_SET& scroll = skin->get_style_set("DIALOG_LIST_SCROLLBAR");
    const WM_STYLE_SET& label = skin->get_style_set("DIALOG_LABEL");
    const WM_STYLE_SET& plain = skin->get_style_set("DIALOG_LIST_ITEM");
    const WM_STYLE_SET& highlighted = skin->get_style_set("DIALOG_LIST_ITEM_HIGHLIGHTED");
    const WM_STYLE_SET& button = skin->get_style_set("DIALOG_BUTTON");
    const int16_t gap = 8;

    auto* text = new WM_SCRIPT(0, 0, static_cast<int16_t>(w - 1), 40, label, translate(adi::notice));
    text->label_flags |= WM_LABEL_WRAP;
    add_object(text, true);
    // Placement starts from the height the notice has after it was added, not from the 40 passed
    // in. For a box of 800 by 520 and a notice height of 40, top is 48, bottom 480 and
    // servers_bottom 192; the file grid then runs from 200 to 480.
    const int16_t top = static_cast<int16_t>(text->height + gap);
    const int16_t bottom = static_cast<int16_t>(h - 40);
    const int16_t left_right = static_cast<int16_t>(w / 2 - gap);
    const int16_t servers_bottom = static_cast<int16_t>(top + (bottom - top) / 3);
    const int16_t two[] = {2, 1};
    const int16_t details_widths[] = {1, 2};

    auto* servers_grid = new WM_GRID(0, top, left_right, servers_bottom, 2, two, 5, grid_style, scroll, nullptr, 0, 0);
    servers_grid->row_limit = -1;
    servers_grid->new_cell_label(0, 0, translate("Available Servers"), label);
    servers_grid->new_cell_button(1, 0, translate("Add Server"), button, handle_callback, self, ADD_SERVER_COMMAND,
                                  WM_CLICK_RELEASE);
    // Row 0 holds the heading and Add Server, so server i sits in row i + 1 while its button
    // carries i. With three servers the rows are 1 to 3, and the note about the star lands in row
    // 4.
    int32_t row = 1;
    for (size_t i = 0; i < servers.size(); ++i, ++row)
    {
        const std::string name = servers[i]->unique_name + (servers[i]->found ? "" : "*");
        servers_grid->new_cell_label(0, row, name.c_str(), label);
        servers_grid->new_cell_button(1, row, translate("Remove Server"), button, handle_callback, self,
                                      REMOVE_SERVER_FIRST + static_cast<int32_t>(i), WM_CLICK_RELEASE);
    }
    if (!servers.empty())
        servers_grid->new_cell_label(0, row, translate("* indicates no add-on found on the server."), label);
    add_object(servers_grid, true);

    auto* files_grid = new WM_GRID(0, static_cast<int16_t>(servers_bottom + gap), left_right, bottom, 2, two, 8,
                                   grid_style, scroll, nullptr, 0, 0);
    files_grid->row_limit = -1;
    files_grid->new_cell_label(0, 0, translate("Available Add-Ons - click to see info"), label);
    for (size_t i = 0; i < files.size(); ++i)
    {
        const int32_t index = static_cast<int32_t>(i);
        // The command carries the list index, not the grid row: file 2 is in row 3 and sends
        // SELECT_FIRST + 2.
        files_grid->new_cell_button(0, index + 1, files[i]->title.c_str(), index == selected ? highlighted : plain,
                                    handle_callback, self, SELECT_FIRST + index, WM_CLICK_RELEASE);
        // One column serves both steps: a file offers Download until it is marked as downloaded,
        // then Install. Both commands request a rebuild, which is what swaps the button.
        if (files[i]->downloaded)
            files_grid->new_cell_button(1, index + 1, translate("Install"), button, handle_callback, self,
                                        INSTALL_FIRST + index, WM_CLICK_RELEASE);
        else
            files_grid->new_cell_button(1, index + 1, translate("Download"), button, handle_callback, self,
                                        DOWNLOAD_FIRST + index, WM_CLICK_RELEASE);
    }
    add_object(files_grid, true);

    // The details' rows above, the description in the lower half where it has room to wrap.
    const int16_t middle = static_cast<int16_t>(top + (bottom - top) / 2);
    auto* details = new WM_GRID(static_cast<int16_t>(w / 2), top, static_cast<int16_t>(w - 1), middle, 2,
                                details_widths, 7, grid_style, scroll, nullptr, 0, 0);
    auto wrapped = [&](const char* words, int16_t y1, int16_t y2)
    {
        auto* block = new WM_SCRIPT(static_cast<int16_t>(w / 2 + 4), y1, static_cast<int16_t>(w - 5), y2, label, words);
        block->label_flags |= WM_LABEL_WRAP;
        add_object(block, true);
    };
    details->row_limit = -1;
    // selected is -1 after a reload and may lie past the end of files, so it is checked before it
    // is used as an index.
    if (selected >= 0 && selected < static_cast<int32_t>(files.size()))
    {
        const ADDON_FILE& f = *files[static_cast<size_t>(selected)];
        details->new_cell_label(0, 0, "Selected Add-On", label);
        const std::pair<const char*, std::string> rows[] = {
            {translate("Title"), f.title},
            {translate("File Name"), f.name},
            {translate("Server"), f.host},
            {translate("Target"), describe_target(f.target)},
        };
        int32_t r = 1;
        // The four lines fill rows 1 to 4 and leave r at 5, where the forum link goes.
        for (const auto& line : rows)
        {
            details->new_cell_label(0, r, line.first, label);
            details->new_cell_label(1, r++, line.second.c_str(), label);
        }
        details->new_cell_label(0, r, translate("Forum link"), label);
        if (!f.forumlink.empty())
            details->new_cell_button(1, r, translate("Open forum outside of game"), button, handle_callback, self,
                                     FORUM_FIRST + selected, WM_CLICK_RELEASE);
        else
            details->new_cell_label(1, r, translate("(No link provided)"), label);
        add_object(details, true);
        if (!f.description.empty())
            wrapped(f.description.c_str(), static_cast<int16_t>(middle + gap), bottom);
    }
    else
    {
        add_object(details, true);
        wrapped(translate("Please select an add-on from the list on the left!"), static_cast<int16_t>(top + 4),
                static_cast<int16_t>(top + 44));
    }

    add_object(new WM_BUTTON(static_cast<int16_t>(2 * (w / 6)), static_cast<int16_t>(bottom + gap), -1, -1, button,
                             translate("Reload Add-Ons List"), nullptr, handle_callback, self, RELOAD_COMMAND,
                             WM_CLICK_RELEASE),
               true);
    return true;
}

WM_RESULT_CODE ADDONS_DIALOG::monitor()
{
    // The flag is cleared before setup, so one request leads to one rebuild. The old controls can
    // go at this point, because the callback of the pressed button has returned.
    if (rebuild)
    {
        rebuild = false;
        setup();
    }
    if (peek_last_key() == PC_KEY_F1)
    {
        get_last_key();
        APP_FRAMEWORK::open_help_topic("add-ons");
        return 0;
    }
    return DIALOG_BASE::monitor();
}

WM_RESULT_CODE ADDONS_DIALOG::handle_callback(WM_SCREEN_OBJECT* object, intptr_t dialog, intptr_t command)
{
    if (object == nullptr)
    {
        error_msgbox("ADDONS_DIALOG::handle_callback - invalid object");
        return 0;
    }
    // The base buttons carry no dialog; there is one Add-Ons Center at a time.
    ADDONS_DIALOG* self = dialog != 0 ? reinterpret_cast<ADDONS_DIALOG*>(dialog) : adi::current;
    if (self == nullptr)
    {
        error_msgbox("ADDONS_DIALOG::handle_callback - invalid dialog");
        return 0;
    }
    return self->handle(command);
}

// The ranges are tested by their limits and lie in the order remove, download, install, select,
// forum, so each start must stay below the next. The single commands of the switch must stay
// outside them, or a range would catch them first.
WM_RESULT_CODE ADDONS_DIALOG::handle(intptr_t command)
{
    const int32_t file_count = static_cast<int32_t>(files.size());
    // Turns a command's offset into a file, or null when the index is outside the list, so a stale
    // button does nothing.
    auto file_at = [&](intptr_t index) -> ADDON_FILE*
    { return index >= 0 && index < file_count ? files[static_cast<size_t>(index)].get() : nullptr; };
    if (command >= SELECT_FIRST && command < FORUM_FIRST)
    {
        selected = static_cast<int32_t>(command - SELECT_FIRST);
        rebuild = true;
        return 0;
    }
    if (command >= INSTALL_FIRST && command < SELECT_FIRST)
    {
        selected = static_cast<int32_t>(command - INSTALL_FIRST);
        if (ADDON_FILE* f = file_at(selected))
        {
            // The folders are read again because another game may have been opened since the
            // dialog was built.
            use_open_game();
            install_file(*f);
        }
        rebuild = true;
        return 0;
    }
    if (command >= DOWNLOAD_FIRST && command < INSTALL_FIRST)
    {
        selected = static_cast<int32_t>(command - DOWNLOAD_FIRST);
        if (ADDON_FILE* f = file_at(selected))
            download_file(*f);
        rebuild = true;
        return 0;
    }
    // The link is tested by its prefix, since rfind from position 0 can match just at the start.
    // No rebuild is requested, as nothing shown changes.
    if (command >= FORUM_FIRST && command < FORUM_FIRST + 5000)
    {
        // Only web links go to the desktop's browser.
        if (ADDON_FILE* f = file_at(command - FORUM_FIRST);
            f != nullptr && (f->forumlink.rfind("http://", 0) == 0 || f->forumlink.rfind("https://", 0) == 0))
            open_url_in_browser(f->forumlink.c_str());
        return 0;
    }
    if (command >= REMOVE_SERVER_FIRST && command < DOWNLOAD_FIRST)
    {
        const size_t index = static_cast<size_t>(command - REMOVE_SERVER_FIRST);
        if (index < servers.size())
        {
            // Erasing moves the later servers down by one: after index 1 of four goes, the old
            // index 2 becomes 1. The rebuild gives the remaining buttons their new numbers.
            servers.erase(servers.begin() + static_cast<std::ptrdiff_t>(index));
            list_changed = true;
        }
        rebuild = true;
        return 0;
    }
    switch (command)
    {
    case ADD_SERVER_COMMAND:
    {
        const intptr_t self = reinterpret_cast<intptr_t>(this);
        // The text box's buttons pass this dialog as owner, so their commands come back here.
        // server_dialog is kept so that Save can read the text, and both answers reset it.
        server_dialog = new ENTER_TEXT_DIALOG(skin, translate("Add Server"), translate("Enter URL to XML file"),
                                              nullptr, "http://", 255, 0, translate("Save"), self,
                                              SAVE_SERVER_COMMAND, DIALOG_BUTTON_POSITIVE, translate("Cancel"), self,
                                              CANCEL_SERVER_COMMAND, DIALOG_BUTTON_NEGATIVE, handle_callback, 0);
        add_top_level_object(server_dialog, false);
        return 0;
    }
    case SAVE_SERVER_COMMAND:
        if (server_dialog != nullptr)
            add_server_from_url(server_dialog->get_text());
        server_dialog = nullptr;
        rebuild = true;
        return 4;
    case CANCEL_SERVER_COMMAND:
        server_dialog = nullptr;
        return 4;
    case RELOAD_COMMAND:
        keep_downloaded_files();
        reload_all_server_lists();
        // An old index could name a different add-on in the reloaded list, so the selection is
        // dropped.
        selected = -1;
        rebuild = true;
        return 0;
    case CLOSE_COMMAND:
        return 4;
    case HELP_COMMAND:
        APP_FRAMEWORK::open_help_topic("add-ons");
        return 0;
    default:
        return 0;
    }
}

void register_addons_dialog()
{
    register_shell_command(SHELL_MAIN_MENU, ADDONS_DIALOG::MENU_COMMAND,
                           [](const SHELL_COMMAND_CALL& call) -> WM_RESULT_CODE
                           {
                               auto* dialog = new ADDONS_DIALOG();
                               // Without an opener from the shell the dialog adds itself as a
                               // top-level object, so the menu command works either way.
                               if (shell_services().open_dialog != nullptr)
                                   shell_services().open_dialog(dialog, call.area);
                               else
                                   dialog->add_top_level_object(dialog, false);
                               return 0;
                           });
}
