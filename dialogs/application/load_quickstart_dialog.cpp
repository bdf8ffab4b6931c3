/*
 * Turns a chosen quick-start folder and a typed name into a new open game, then hands over to
 * ADD_MANAGER_DIALOG. Button clicks and keystrokes enter through handle_callback() and are sorted
 * by command in handle(), which changes the selection, the name or the game. Work that replaces
 * widgets or switches the screen is only flagged there (refresh_pending, game_created) and carried
 * out by the next monitor(). setup() rebuilds both grids from names, selected_index, game_name and
 * description, so these fields hold the state and the widgets are disposable. create_game() relies
 * on the global db and changes it only after the copy exists and the old game is saved.
 */
#include "dialogs/application/load_quickstart_dialog.h"

#include <strings.h>

#include <algorithm>

#include "app/framework/app_framework.h"
#include "app/framework/app_globals.h"
#include "app/framework/hyper_text.h"
#include "app/framework/page_registry.h"
#include "dialogs/application/add_manager_dialog.h"
#include "dialogs/application/dialog_boxes.h"
#include "dialogs/application/shell_commands.h"
#include "gui/app/dialog_lookup.h"
#include "gui/core/wm_page_manager.h"
#include "gui/core/wm_script.h"
#include "gui/core/wm_text_edit.h"
#include "gui/skin/gui_skin.h"
#include "gui/widgets/wm_button.h"
#include "gui/widgets/wm_grid.h"
#include "gui/widgets/wm_manager.h"
#include "model/database/database.h"
#include "model/people/human_manager.h"
#include "model/teams/team.h"
#include "platform/app_hooks.h"
#include "platform/folder_scan.h"
#include "platform/keyboard_handler.h"
#include "platform/text_file.h"
#include "platform/translation.h"
#include "util/folder_utilities.h"
#include "util/safe_file_name.h"
#include "util/standard_folders.h"

namespace load_quickstart_dialog_impl
{
constexpr int16_t DIALOG_SIZE = 600;
constexpr int16_t NAME_LENGTH = 50;
constexpr int32_t DIALOG_HELP_ID = 1017;
constexpr int32_t MANAGER_HOME_PAGE_ID = 5;

// The length test comes first, so name + n - 6 can't point before the text: "Cup.QUICK" has 9
// characters and is compared from offset 3, while "quick" with 5 is refused at once.
bool ends_with_quick(const char* name)
{
    const size_t n = std::strlen(name);
    return n >= 6 && strcasecmp(name + n - 6, ".quick") == 0;
}

// setup() divides by this height, so a skin constant of zero or less is replaced by 18.
int32_t row_height(GUI_SKIN* skin)
{
    const int32_t h = skin->get_constant("PROFILE_PANEL_ROW_HEIGHT");
    return h > 0 ? h : 18;
}
} // namespace load_quickstart_dialog_impl

namespace lqdi = load_quickstart_dialog_impl;

LOAD_QUICKSTART_DIALOG::LOAD_QUICKSTART_DIALOG(GUI_SKIN* dialog_skin)
    : DIALOG_BASE(dialog_skin, -1, -1, lqdi::DIALOG_SIZE, lqdi::DIALOG_SIZE, "Load a Quick-Start Game")
{
    skin = dialog_skin != nullptr ? dialog_skin : &get_gui_skin();
    quickstart_folder = FOLDER();
    quickstart_folder.set("$MYCUSTDATA");
    // The false means a missing folder is not created; create_game() passes true where it does
    // want a new one.
    quickstart_folder.enter("quickstart_games", false);
    WM_MANAGER* box = get_container();
    const int16_t w = box != nullptr ? box->width : lqdi::DIALOG_SIZE;
    const int16_t h = box != nullptr ? box->height : lqdi::DIALOG_SIZE;
    const WM_STYLE_SET& style = skin->get_style_set("DIALOG_BUTTON");
    // With a container 600 wide, quarter is 150 and left is 292: CREATE GAME covers 292 to 441 and
    // Cancel 450 to 599, which ends exactly at the right edge.
    const int16_t quarter = static_cast<int16_t>(w / 4);
    const int16_t left = static_cast<int16_t>(w / 2 - 8);
    create_button =
        new WM_BUTTON(left, static_cast<int16_t>(h - 28), static_cast<int16_t>(left + quarter - 1), -1, style,
                      translate("CREATE GAME"), nullptr, handle_callback, reinterpret_cast<intptr_t>(this),
                      CREATE_COMMAND, WM_CLICK_RELEASE);
    // Off until a game is selected. The preset name "New Game" already meets the other condition.
    create_button->set_enabled(false);
    add_object(create_button, true);
    const int16_t cancel_left = static_cast<int16_t>(left + quarter + 8);
    cancel_button = new WM_BUTTON(cancel_left, static_cast<int16_t>(h - 28),
                                  static_cast<int16_t>(cancel_left + quarter - 1), -1, style,
                                  translate("Cancel"), nullptr, handle_callback,
                                  reinterpret_cast<intptr_t>(this), CANCEL_COMMAND, WM_CLICK_RELEASE);
    add_object(cancel_button, true);
    // Must come before setup(), which makes its list buttons from names.
    list_games();
    if (!setup())
        error_msgbox("LOAD_QUICKSTART_DIALOG::LOAD_QUICKSTART_DIALOG - unable to setup");
}

LOAD_QUICKSTART_DIALOG::~LOAD_QUICKSTART_DIALOG()
{
    drop_focus_and_press();
    // Error boxes and the managers dialog hold this object's address as callback data, so their
    // buttons have to be cut loose before the object is gone.
    detach_dialog_buttons(handle_callback, reinterpret_cast<intptr_t>(this));
}

// Fills names in the order the scan delivers. A position in names serves as button command and as
// selected_index, so both refer to this order.
void LOAD_QUICKSTART_DIALOG::list_games()
{
    names.clear();
    FOLDER_SCAN* scan = quickstart_folder.begin_scan(".quick", false, FOLDER_MATCH_END_NO_CASE, true);
    if (scan == nullptr)
        return;
    FOLDER_SCAN_ENTRY entry;
    // The ending is checked again here on the plain name, and names starting with a dot are
    // dropped, which also rules out a folder called just ".quick".
    while (scan->get_next_entry(&entry))
        if (entry.name != nullptr && entry.name[0] != '.' && lqdi::ends_with_quick(entry.name))
            names.emplace_back(entry.name);
    scan->destroy();
}

KWEL_STRING LOAD_QUICKSTART_DIALOG::get_game_name(int32_t index) const
{
    if (index < 0 || index >= get_game_count())
        return KWEL_STRING("");
    return KWEL_STRING(names[static_cast<size_t>(index)].c_str());
}

// Throws away both grids and builds them anew, so it can be called again after a change of state.
// It needs create_button to exist already whenever there is a container.
bool LOAD_QUICKSTART_DIALOG::setup()
{
    WM_MANAGER* box = get_container();
    if (box == nullptr)
        return true;
    // The field goes with its grid; what it held is in game_name.
    name_field = nullptr;
    // Looping over the addresses of the two members lets the loop clear the pointers themselves,
    // so neither keeps pointing at a removed grid.
    for (WM_GRID** grid : {&list_grid, &entry_grid})
        if (*grid != nullptr)
        {
            remove_object(*grid, true, false);
            *grid = nullptr;
        }
    const int32_t rh = lqdi::row_height(skin);
    const int32_t H = box->height, W = box->width;
    const int32_t gap = skin->get_constant("MIDDLE_AREA_PANEL_Y_GAP");
    // The list gets a third of the height, but at least one row. With H 572, gap 8 and rh 18, D is
    // 188, which gives the list 10 rows; the entry grid then starts at 204 and ends at 536.
    const int32_t D = std::max<int32_t>(rh, (H - gap) / 3);
    const int16_t one = 1;
    const WM_STYLE_SET& grid_style = skin->get_style_set("GRID_BLUE_FILL_LINES");
    const WM_STYLE_SET& bar_style = skin->get_style_set("TABLE_SCROLLBAR");
    const WM_STYLE_SET& title_style = skin->get_style_set("PANEL_PROFILE_TITLE");
    list_grid =
        new WM_GRID(0, 8, static_cast<int16_t>(W - 1), static_cast<int16_t>(8 + D + 8), 1, &one,
                    static_cast<int16_t>(std::max<int32_t>(1, D / rh)), grid_style, bar_style, nullptr, 0, 0);
    list_grid->row_limit = -1;
    list_grid->new_cell_label(0, 0, translate("Select a Quick-Start Game"), title_style);
    const WM_STYLE_SET& plain = skin->get_style_set("DIALOG_LIST_ITEM");
    const WM_STYLE_SET& highlighted = skin->get_style_set("DIALOG_LIST_ITEM_HIGHLIGHTED");
    // Row 0 holds the title, so game i sits in row i + 1, while its command is the plain index i
    // that handle() passes to select_game().
    for (int32_t i = 0; i < get_game_count(); ++i)
        list_grid->new_cell_button(0, i + 1, names[static_cast<size_t>(i)].c_str(),
                                   i == selected_index ? highlighted : plain, handle_callback,
                                   reinterpret_cast<intptr_t>(this), i, WM_CLICK_RELEASE);
    add_object(list_grid, true);
    const int16_t entry_top = static_cast<int16_t>(D + gap + 8);
    const int16_t entry_bottom = static_cast<int16_t>(std::max<int32_t>(entry_top + 5 * rh, H - 36));
    const int16_t halves[2] = {1, 1};
    entry_grid = new WM_GRID(0, entry_top, static_cast<int16_t>(W - 1), entry_bottom, 2, halves, 5,
                             grid_style, bar_style, nullptr, 0, 0);
    entry_grid->row_limit = -1;
    // The column layout is switched between cells: one column for a title across the full width,
    // two for the label beside the name field, then one again for the rows below. The calls must
    // stay in this order with their cells.
    entry_grid->set_columns(1, &one);
    entry_grid->new_cell_label(0, 0, translate("Enter Name for the Game"), title_style);
    entry_grid->set_columns(2, halves);
    entry_grid->new_cell_label(0, 1, translate("Enter Name"), skin->get_style_set("GRID_ENTRY_LEFT"));
    // The field starts with game_name, which is how a typed name outlives the rebuild.
    auto* edit = new WM_TEXT_EDIT(0, 0, static_cast<int16_t>(W / 2 - 8), lqdi::NAME_LENGTH, game_name.c_str(),
                                  skin->get_style_set("DIALOG_TEXT_EDIT"), handle_callback,
                                  reinterpret_cast<intptr_t>(this), NAME_COMMAND);
    // Every keystroke reaches the dialog: a name typed without Return is the name.
    edit->notify_changes = true;
    name_field = edit;
    // A null result means the grid did not take the field, so it is deleted here and name_field is
    // cleared to avoid a dangling pointer.
    if (entry_grid->set_cell(1, 1, edit) == nullptr)
    {
        delete edit;
        name_field = nullptr;
    }
    entry_grid->set_columns(1, &one);
    entry_grid->new_cell_label(0, 2, " ", skin->get_style_set("GRID_ENTRY_LEFT"));
    entry_grid->new_cell_label(0, 3, translate("Description of the selected Quick-Start Game"), title_style);
    // What five rows and 16 pixels leave of the grid, at least one row: a grid 332 high with rows
    // of 18 gives 226.
    const int16_t text_height = static_cast<int16_t>(std::max<int32_t>(rh, entry_grid->height - 5 * rh - 16));
    auto* text = new HYPER_TEXT(skin, 0, 0, static_cast<int16_t>(W - 2), text_height, "PANEL");
    if (description.length() > 0)
        text->set_text(description.c_str());
    if (entry_grid->set_cell(0, 4, text) == nullptr)
        delete text;
    add_object(entry_grid, true);
    create_button->set_enabled(selected_index >= 0 && game_name.length() > 0);
    return true;
}

// The index goes unchecked into names, so the caller has to check the range, as handle() does. The
// highlight waits for monitor(), because setup() removes the grid holding the button whose click
// is still being handled.
void LOAD_QUICKSTART_DIALOG::select_game(int32_t index)
{
    selected_index = index;
    refresh_pending = true;
    // Emptied before reading, so a game without a readable description.txt doesn't show the text
    // of the one selected before.
    description.clear();
    // Works on a copy because enter() moves a FOLDER; quickstart_folder has to stay at the parent
    // for the next selection and for create_game().
    FOLDER folder = quickstart_folder;
    if (folder.enter(names[static_cast<size_t>(index)].c_str(), false))
    {
        TEXT_FILE* file = folder.open_text_file("description.txt", 0);
        if (file != nullptr)
        {
            // The lines are joined as they are: the file's line breaks never reach
            // the screen.
            char line[TEXT_FILE_LINE_LIMIT];
            while (file->read_line(line))
                description.append(line);
            close_text_file(file);
        }
    }
    update_create_button();
}

// Sets the same condition as the end of setup(), but without a rebuild, so a keystroke doesn't
// replace the field being typed in.
void LOAD_QUICKSTART_DIALOG::update_create_button()
{
    create_button->set_enabled(game_name.length() > 0 && get_game_count() > 0 && selected_index >= 0);
}

WM_RESULT_CODE LOAD_QUICKSTART_DIALOG::monitor()
{
    if (refresh_pending)
    {
        refresh_pending = false;
        setup();
    }
    // Set when the managers dialog is confirmed. The flag is cleared first so the switch runs
    // once; the areas change before the home page is opened in them, and the rebuild is requested
    // last.
    if (game_created)
    {
        game_created = false;
        // The new game's areas with its manager's home page; the start screen goes.
        if (shell_services().switch_to_game_areas != nullptr)
            shell_services().switch_to_game_areas();
        const int32_t view = 1;
        open_page_with_values(lqdi::MANAGER_HOME_PAGE_ID, &view, 1);
        // The home page takes the place of whatever the area showed, also of a page of
        // the new game that stood in for the old game's pages.
        if (app_page_manager != nullptr)
            app_page_manager->show_area(AREA_CONTENT);
        request_rebuild_of_every_area();
        return 4;
    }
    // The key is only peeked at, and taken out if it is F1; other keys are left for
    // DIALOG_BASE::monitor().
    if (peek_last_key() == PC_KEY_F1)
    {
        get_last_key();
        APP_FRAMEWORK::open_help_for_id(lqdi::DIALOG_HELP_ID, 0, 0);
        return 0;
    }
    return DIALOG_BASE::monitor();
}

// A help_command of 0 skips the first array element and passes one button, OK. Another value, such
// as 20000020, gives Help and OK, and the Help click returns to handle() with that number as its
// command.
void LOAD_QUICKSTART_DIALOG::show_error(const char* text, intptr_t help_command)
{
    DIALOG_BOX_BUTTON buttons[2] = {{"Help", help_command, DIALOG_BUTTON_HELP},
                                    {"OK", CLOSE_BOX_COMMAND, DIALOG_BUTTON_POSITIVE}};
    open_dialog_box(this, skin, "Error!", text, help_command != 0 ? buttons : buttons + 1,
                    help_command != 0 ? 2 : 1, handle_callback, reinterpret_cast<intptr_t>(this));
}

WM_RESULT_CODE LOAD_QUICKSTART_DIALOG::handle_callback(WM_SCREEN_OBJECT* object, intptr_t dialog,
                                                       intptr_t command)
{
    if (object == nullptr)
    {
        error_msgbox("LOAD_QUICKSTART_DIALOG::handle_callback - invalid object");
        return 0;
    }
    if (dialog == 0)
    {
        error_msgbox("LOAD_QUICKSTART_DIALOG::handle_callback - invalid quick-start dialog");
        return 4;
    }
    // The intptr_t is the this pointer that was given to the widgets as user data.
    return reinterpret_cast<LOAD_QUICKSTART_DIALOG*>(dialog)->handle(object, command);
}

// Serves this dialog's own widgets, its error boxes and the managers dialog. A result of 0 keeps
// the window concerned open, 4 closes it. Commands outside the named cases are tried as a help id
// first, then as a list index.
WM_RESULT_CODE LOAD_QUICKSTART_DIALOG::handle(WM_SCREEN_OBJECT* object, intptr_t command)
{
    switch (command)
    {
    case CANCEL_COMMAND:
        return 4;
    case NAME_COMMAND:
    {
        const auto* edit = dynamic_cast<const WM_TEXT_EDIT*>(object);
        // An object that is not a text field yields an empty name, which turns CREATE GAME off.
        game_name = edit != nullptr ? edit->text.c_str() : "";
        update_create_button();
        return 0;
    }
    case CREATE_COMMAND:
        create_game();
        return 0;
    case MANAGERS_OK_COMMAND:
    {
        if (managers_dialog == nullptr)
            return 4;
        std::string problem;
        // Passwords are checked before confirm_setup(), so a refusal confirms nothing and
        // managers_dialog stays set for the next try.
        if (!managers_dialog->check_passwords(&problem))
        {
            // The managers dialog stays open for a correction.
            show_error(problem.c_str(), 0);
            return 0;
        }
        managers_dialog->confirm_setup();
        // The 4 returned below closes that dialog, so the pointer is dropped now; game_created
        // leaves the change of screen to monitor().
        managers_dialog = nullptr;
        game_created = true;
        return 4;
    }
    case CLOSE_BOX_COMMAND:
        return 4;
    case MANAGERS_CANCEL_COMMAND:
        // By now db is the freshly opened copy, since the managers dialog is created only after
        // create_game() has replaced the old game.
        ADD_MANAGER_DIALOG::cancel_setup(db);
        managers_dialog = nullptr;
        return 4;
    default:
        break;
    }
    if (is_help_command(command))
    {
        APP_FRAMEWORK::open_help_for_id(static_cast<int32_t>(command), 0, 0);
        return 0;
    }
    // This range check is what select_game() depends on.
    if (command >= 0 && command < get_game_count())
        select_game(static_cast<int32_t>(command));
    return 0;
}

// Runs in a fixed order: check the name, copy, save the open game, open the copy, close the old
// game, remove the copied managers, ask for the new one. Up to the closing of the old game a
// failure returns with db as it was.
void LOAD_QUICKSTART_DIALOG::create_game()
{
    if (selected_index < 0 || selected_index >= get_game_count())
        return;
    KWEL_STRING target_name;
    const char* problem = nullptr;
    if (!make_typed_folder_name(game_name.c_str(), ".lg", &target_name, &problem))
    {
        show_error(problem, 0);
        return;
    }
    FOLDER saved_games;
    APP_FRAMEWORK::open_saved_games_folder(&saved_games);
    FILE_INFO info;
    // Has to come before enter() with true. It keeps the copy out of an existing game, and it
    // makes the delete_folder() calls below remove just the folder created here.
    if (saved_games.get_file_info(target_name.c_str(), &info))
    {
        show_error("This game name already exists!", 20000020);
        return;
    }
    FOLDER target = saved_games;
    if (!target.enter(target_name.c_str(), true))
    {
        show_error("Could not create league folder!", 30000073);
        return;
    }
    FOLDER source = quickstart_folder;
    // A failed enter() is remembered rather than returned, and it skips copy_folder(); the
    // progress bar is closed on either outcome.
    bool copied = source.enter(names[static_cast<size_t>(selected_index)].c_str(), false);
    APP_FRAMEWORK::show_progress_bar("Please wait", "Copying folders...", 0, false);
    copied = copied && copy_folder(source, target, false, true);
    APP_FRAMEWORK::close_progress_bar();
    // The open game is saved before anything of it is given up; a failed save leaves it
    // open as it is.
    DATABASE* previous = db;
    // Tests copied first, so a failed copy doesn't cause a save. With no loaded game there is
    // nothing to save and creation goes on.
    if (copied && previous != nullptr && previous->game_loaded && !previous->save_database(false))
    {
        delete_folder(saved_games, target_name.c_str(), true);
        show_error("The open game could not be saved, so no new game was started.", 0);
        return;
    }
    if (!copied)
    {
        delete_folder(saved_games, target_name.c_str(), true);
        show_error("The quick-start game could not be copied.", 0);
        return;
    }
    auto* created = new DATABASE(target_name.c_str());
    // db points to the new game before open_database() runs, so the failure branch must put
    // previous back.
    db = created;
    if (!created->open_database())
    {
        // The copy is no game: it goes, and the open game stays the current one.
        created->game_loaded = 0;
        delete created;
        db = previous;
        delete_folder(saved_games, target_name.c_str(), true);
        show_error("The quick-start game could not be opened.", 0);
        return;
    }
    // Its pages go first, then the game itself.
    APP_FRAMEWORK::close_replaced_game(previous);
    // The quick-start game's managers go; their clubs are the computer's until the new
    // manager is appointed.
    for (int32_t i = 0; i < created->human_managers.count; ++i)
    {
        const auto* manager = static_cast<const HUMAN_MANAGER*>(created->human_managers.items[i]);
        // A manager with a team_id of 0 or less has no club to hand back, and get_team() may also
        // find none.
        TEAM* team = manager->team_id > 0 ? created->get_team(manager->team_id) : nullptr;
        if (team != nullptr)
        {
            team->human_team = 0;
            team->human_id = 0;
        }
    }
    // Must follow the loop, which still reads team_id from the manager objects.
    created->free_human_managers();
    // OK and Cancel of the new dialog report to handle_callback() with this dialog as data, so
    // this dialog has to stay alive beneath it until one of them is pressed.
    managers_dialog =
        new ADD_MANAGER_DIALOG(skin, true, created, "Set Up Your Manager", "OK",
                               reinterpret_cast<intptr_t>(this), MANAGERS_OK_COMMAND, "Cancel",
                               reinterpret_cast<intptr_t>(this), MANAGERS_CANCEL_COMMAND, handle_callback);
    add_top_level_object(managers_dialog, false);
}
