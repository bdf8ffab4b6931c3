/*
 * Carries out the start screen commands that begin a game from an existing folder: a new major
 * league game from the quick-start copy, and the import of an older world. Both are chains of
 * handlers in the shell command table, where one step opens a dialog whose button sends the
 * command of the next step through ENTRY_PAGE::handle. Both meet in copy_and_open_game, which
 * copies the folder and makes the copy the open game. The import keeps its chosen folder in a
 * file-wide variable between steps and finally runs convert_older_world over the new game.
 */
#include "pages/shell/entry_page_games.h"

#include <filesystem>

#include "app/framework/app_framework.h"
#include "app/framework/app_globals.h"
#include "app/framework/page_registry.h"
#include "data_io/creation/new_world.h"
#include "dialogs/application/add_manager_dialog.h"
#include "dialogs/application/folder_chooser.h"
#include "dialogs/application/shell_commands.h"
#include "gui/app/dialog_lookup.h"
#include "gui/app/enter_text_dialog.h"
#include "gui/app/message_box.h"
#include "gui/core/wm_page_manager.h"
#include "gui/skin/gui_skin.h"
#include "gui/widgets/wm_manager.h"
#include "model/database/database.h"
#include "model/generation/player_generation.h"
#include "model/people/coach.h"
#include "model/people/human_manager.h"
#include "model/people/scouting_tasks.h"
#include "model/players/player.h"
#include "model/teams/team.h"
#include "model/world/league.h"
#include "model/world/park.h"
#include "model/world/world.h"
#include "pages/shell/entry_page.h"
#include "platform/app_hooks.h"
#include "platform/folder.h"
#include "platform/folder_scan.h"
#include "platform/translation.h"
#include "util/file_operations.h"
#include "util/folder_utilities.h"
#include "util/random_numbers.h"
#include "util/safe_file_name.h"
#include "util/standard_folders.h"

namespace entry_page_games_impl
{
constexpr int32_t MANAGER_HOME_PAGE_ID = 5;
// These repeat command numbers known elsewhere and must stay equal to them: ENTRY_PAGE::handle
// closes the dialog on 19 and -10, and the start rows send 11 and 18.
constexpr int32_t CLOSE = 19;
constexpr int32_t CLOSE_ERROR = -10;
constexpr int32_t IMPORT_CHOOSE = 11;
constexpr int32_t MAJOR_LEAGUE_GAME = 18;
constexpr intptr_t NAME_EXISTS_HELP = 20000020;
constexpr intptr_t FOLDER_HELP = 30000073;

// The folder of the older world chosen by the import's chooser.
FOLDER import_folder;
// Turns true with the first choice and stays so; a later choice replaces import_folder.
// import_older_world checks it so as not to work on an unset folder.
bool import_folder_set = false;

// The dialogs opened here answer through the start screen's handle, which looks in the command
// table and so comes back to the handlers below.
WM_RESULT_CODE route(WM_SCREEN_OBJECT* object, intptr_t command, intptr_t value)
{
    return entry_page != nullptr ? entry_page->handle(object, command, value) : WM_RESULT_NOTHING;
}
// The chooser's buttons carry their owner first and their command second.
WM_RESULT_CODE route_chooser(WM_SCREEN_OBJECT* object, intptr_t, intptr_t command)
{
    return route(object, command, 0);
}

// Translates the caption itself, so callers pass the English text.
DIALOG_BUTTON_SPEC button(const char* caption, int32_t command, DIALOG_BUTTON_KIND kind)
{
    DIALOG_BUTTON_SPEC spec;
    spec.caption = translate(caption);
    spec.user_data_1 = command;
    spec.kind = kind;
    spec.callback = route;
    return spec;
}

void open_over_start_screen(WM_SCREEN_OBJECT* dialog)
{
    if (shell_services().open_dialog != nullptr)
        shell_services().open_dialog(dialog, AREA_START_SCREEN);
}

// Destroys the dialog whose button is being handled, so whatever is needed from it must be read
// before this call.
void close_dialogs()
{
    if (app_page_manager != nullptr)
        app_page_manager->close_all_dialogs(true);
}

// The start screen's error box: the text, an optional Help and one OK.
void show_error(const char* text, intptr_t help, int32_t ok_command)
{
    DIALOG_BUTTON_SPEC buttons[2];
    int32_t count = 0;
    if (help != 0)
        buttons[count++] = button("Help", static_cast<int32_t>(help), DIALOG_BUTTON_HELP);
    buttons[count++] = button("OK", ok_command, DIALOG_BUTTON_POSITIVE);
    auto* box = new MESSAGE_BOX(&get_gui_skin(), translate("Error!"), translate(text), buttons, count);
    if (entry_page != nullptr)
        entry_page->last_box_title = text;
    open_over_start_screen(box);
}

// The dialog accepts an empty text. The name is judged later, by make_typed_folder_name in
// copy_and_open_game.
WM_SCREEN_OBJECT* open_name_dialog(const char* title, const char* label, int32_t length, const char* ok,
                                   int32_t ok_command, int32_t cancel_command)
{
    const DIALOG_BUTTON_SPEC buttons[2] = {button(ok, ok_command, DIALOG_BUTTON_POSITIVE),
                                           button("Cancel", cancel_command, DIALOG_BUTTON_CANCEL)};
    auto* dialog = new ENTER_TEXT_DIALOG(&get_gui_skin(), translate(title), translate(label), nullptr, "",
                                         length, ENTER_TEXT_ALLOW_EMPTY, buttons, 2, 0);
    open_over_start_screen(dialog);
    return dialog;
}

// Finds the dialog from the clicked button and copies its text into a string, which outlives the
// dialog. A button outside such a dialog, or a null text, gives an empty string.
std::string typed_text(WM_SCREEN_OBJECT* button)
{
    auto* dialog = dynamic_cast<ENTER_TEXT_DIALOG*>(find_dialog_of_button(button));
    return dialog != nullptr && dialog->get_text() != nullptr ? dialog->get_text() : "";
}

WM_RESULT_CODE ask_major_league_name(const SHELL_COMMAND_CALL&)
{
    open_name_dialog("Please enter the name of the new game!", "Name:", 32, "OK", START_MAJOR_LEAGUE_NAME_OK,
                     CLOSE);
    return WM_RESULT_NOTHING;
}

WM_RESULT_CODE create_major_league_game(const SHELL_COMMAND_CALL& call)
{
    // Read before close_dialogs, which takes away the dialog the text lives in.
    const std::string name = typed_text(call.object);
    close_dialogs();
    FOLDER source("$MYCUSTDATA");
    std::string problem;
    // When the folder quickstart_games cannot be entered, the copy is not tried and problem stays
    // empty; the message about the missing quick-start game covers that case.
    if (!source.enter("quickstart_games", false) ||
        !copy_and_open_game(source, "Majors.quick", name.c_str(), false, &problem))
    {
        show_error(problem.empty() ? "The quick-start game Majors.quick is missing!" : problem.c_str(), 0,
                   CLOSE);
        return WM_RESULT_NOTHING;
    }
    // From here on db is the new copy. Its managers are removed so that the dialog starts from
    // none, and the next step is START_MANAGERS_OK or START_MANAGERS_CANCEL.
    db->free_human_managers();
    auto* dialog = new ADD_MANAGER_DIALOG(&get_gui_skin(), true, db, "Set Up Your Manager", "OK",
                                          START_MANAGERS_OK, 0, "Cancel", START_MANAGERS_CANCEL, 0, route);
    open_over_start_screen(dialog);
    return WM_RESULT_NOTHING;
}

WM_RESULT_CODE managers_set_up(const SHELL_COMMAND_CALL& call)
{
    auto* dialog = dynamic_cast<ADD_MANAGER_DIALOG*>(find_dialog_of_button(call.object));
    if (dialog != nullptr)
    {
        std::string problem;
        // A refused password leaves the dialog open for another try, as nothing has been confirmed
        // yet.
        if (!dialog->check_passwords(&problem))
            return WM_RESULT_NOTHING;
        // The entries are taken over while the dialog still exists, then it is closed.
        dialog->confirm_setup();
        dialog->close(true);
    }
    if (shell_services().switch_to_game_areas != nullptr)
        shell_services().switch_to_game_areas();
    const int32_t values[2] = {-1, 1};
    open_page_with_values(MANAGER_HOME_PAGE_ID, values, 2);
    if (app_page_manager != nullptr)
        for (int16_t area = 0; area < app_page_manager->area_count; ++area)
            app_page_manager->request_rebuild(area);
    return WM_RESULT_SHOW_AREAS + 1;
}

WM_RESULT_CODE managers_cancelled(const SHELL_COMMAND_CALL&)
{
    // The copied game is already the open one at this point, so cancelling has to undo the setup
    // on db and not just close the dialog.
    ADD_MANAGER_DIALOG::cancel_setup(db);
    return WM_RESULT_CLOSE_TOP_LEVEL;
}

WM_RESULT_CODE choose_older_world(const SHELL_COMMAND_CALL& call)
{
    // The chooser starts two levels above the user data folder, from where folders of other
    // versions can be reached.
    FOLDER start("$MYUSERDATA");
    start.go_to_parent();
    start.go_to_parent();
    open_folder_chooser(call.object, &get_gui_skin(),
                        translate("Select WORLD.DAT file from a VORN 2007 / 8 league folder..."), start,
                        "VORN2006", START_IMPORT_HELP, START_IMPORT_FOLDER_CHOSEN, CLOSE_ERROR, route_chooser,
                        0);
    return WM_RESULT_NOTHING;
}

WM_RESULT_CODE older_world_chosen(const SHELL_COMMAND_CALL& call)
{
    FOLDER chosen;
    // Without a usable choice the chooser just closes, and a folder from an earlier choice stays
    // as it was.
    if (!take_chosen_folder(call.object, &chosen))
        return WM_RESULT_CLOSE_TOP_LEVEL;
    import_folder = chosen;
    import_folder_set = true;
    close_dialogs();
    open_name_dialog("Destination Game Name", "Enter Game Name", 36, "Import Now", START_IMPORT_NOW,
                     CLOSE_ERROR);
    return WM_RESULT_NOTHING;
}

WM_RESULT_CODE import_older_world(const SHELL_COMMAND_CALL& call)
{
    const std::string name = typed_text(call.object);
    close_dialogs();
    std::string problem;
    // Tested again although the chooser asked for this file: the folder may have changed while the
    // name was typed.
    if (!import_folder_set || !does_file_exist("world.dat", import_folder))
    {
        show_error("The chosen folder holds no world.dat!", 0, CLOSE_ERROR);
        return WM_RESULT_NOTHING;
    }
    FOLDER parent = import_folder;
    // copy_and_open_game wants the parent and the name apart. For a chosen
    // ".../saved_games/Old.lg" the name is "Old.lg" and the parent ".../saved_games".
    const std::string source_name = std::filesystem::path(parent.get_path()).filename().string();
    if (!parent.go_to_parent() ||
        !copy_and_open_game(parent, source_name.c_str(), name.c_str(), true, &problem))
    {
        show_error(problem.c_str(), 0, CLOSE_ERROR);
        return WM_RESULT_NOTHING;
    }
    // Needs the copy to be open, and comes before the first page is built so that the page shows
    // converted values.
    convert_older_world(db);
    if (shell_services().open_starting_page != nullptr)
        shell_services().open_starting_page();
    return WM_RESULT_SHOW_AREAS + 1;
}
} // namespace entry_page_games_impl

namespace epg = entry_page_games_impl;

// Returns true with db set to the opened copy. On failure it returns false with a translated
// reason in problem, which must not be null, and db is the game it was before. source_name must
// not be null either; a null typed_name counts as empty.
bool copy_and_open_game(const FOLDER& source_parent, const char* source_name, const char* typed_name,
                        bool without_page_links, std::string* problem)
{
    auto fail = [problem](const char* text)
    {
        *problem = translate(text);
        return false;
    };
    KWEL_STRING target_name;
    const char* refused = nullptr;
    if (!make_typed_folder_name(typed_name != nullptr ? typed_name : "", ".lg", &target_name, &refused))
        return fail(refused);
    // enter moves a FOLDER object to the place entered, so copies are entered here and below while
    // source_parent and saved_games keep their places.
    FOLDER source = source_parent;
    if (!source.enter(source_name, false) || !does_file_exist("world.dat", source))
        return fail(std::string(source_name) == "Majors.quick"
                        ? "The quick-start game Majors.quick is missing!"
                        : "The game to copy is missing!");
    FOLDER saved_games;
    APP_FRAMEWORK::open_saved_games_folder(&saved_games);
    FILE_INFO info;
    // An existing name is refused before anything is created. give_up depends on this: it deletes
    // the target folder, which can therefore only be one made by this call.
    if (saved_games.get_file_info(target_name.c_str(), &info))
        return fail("This game name already exists!");
    FOLDER target = saved_games;
    if (!target.enter(target_name.c_str(), true))
        return fail("Could not create game folder!");
    APP_FRAMEWORK::show_progress_bar("Please wait", "Copying folders...", 0, false);
    bool copied = copy_folder(source, target, false, true);
    APP_FRAMEWORK::close_progress_bar();
    // The saved page links belong to the old game's pages, so an import drops them. A copy without
    // the folder is fine, but a folder that cannot be deleted counts as a failed copy.
    if (copied && without_page_links)
    {
        FOLDER copy = target;
        if (copy.enter("page_links", false))
            copied = delete_folder(target, "page_links", true);
    }
    // From the creation of the target on, failures go through here, so that no half-made game is
    // left among the saved games.
    auto give_up = [&](const char* text)
    {
        delete_folder(saved_games, target_name.c_str(), true);
        return fail(text);
    };
    if (!copied)
        return give_up("The game could not be copied whole, so nothing was started.");
    DATABASE* previous = db;
    // The open game is saved before it is replaced. It is not closed yet, because opening the copy
    // may still fail.
    if (previous != nullptr && previous->game_loaded && !previous->save_database(false))
        return give_up("The open game could not be saved, so no new game was started.");
    auto* created = new DATABASE(target_name.c_str());
    // db points to the new game while it is being opened and is put back to the previous one if
    // that fails.
    db = created;
    if (!created->open_database())
    {
        // Cleared so that the half-opened game no longer counts as loaded while it is deleted.
        created->game_loaded = 0;
        delete created;
        db = previous;
        return give_up("The copied game could not be opened; the open game stays.");
    }
    // Its pages go first, then the game itself.
    APP_FRAMEWORK::close_replaced_game(previous);
    return true;
}

// Maps the older endurance scale to the new one. From 90 to 99 the steps are 5 wide: 90 gives 50,
// 99 gives 95. From 50 to 89 four old values share one new value: 50 gives 39, 70 gives 44, 89
// gives 48. Other values stay as they are.
int32_t convert_older_endurance(int32_t endurance)
{
    if (endurance >= 90 && endurance <= 99)
        return 50 + 5 * (endurance - 90);
    if (endurance >= 50 && endurance <= 89)
        return (endurance - 50) / 4 + 39;
    return endurance;
}

// Must run once per imported world: a second pass would convert the endurance again, turning 90
// into 50 and then into 39. Without a game or a world it does nothing.
void convert_older_world(DATABASE* game)
{
    if (game == nullptr || game->world == nullptr)
        return;
    game->free_scouting_sets();
    const int32_t count = game->players.count;
    app_hooks().show_progress_bar(translate("Please wait..."), translate("VSA Scouting Players"),
                                  count_scouting_steps(count), false);
    for (int32_t i = 0; i < count; ++i)
    {
        if (auto* player = static_cast<PLAYER*>(game->players.items[i]); player != nullptr)
        {
            // The endurance is converted and the cached values are reset before the player is
            // scouted. The cast fits, as converted values end at 95.
            player->pitching_ratings_misc.endurance =
                static_cast<uint8_t>(convert_older_endurance(player->pitching_ratings_misc.endurance));
            player->stats_value_cached = 0;
            player->stats_value2_cached = 0;
            scout_player(player->id, -1, false, true);
            if (player->prone_overall <= 19)
                generate_injury_proneness(player, 0);
        }
        // Stands outside the null test, so empty slots move the bar too and the number of steps
        // depends on count alone, as it was announced above.
        if (i % NEW_WORLD_SCOUTING_STEP == 0)
            app_hooks().step_progress_bar();
    }
    game->world->compute_league_values();
    app_hooks().close_progress_bar();
    for (int32_t i = 0; i < game->coaches.count; ++i)
        if (auto* coach = static_cast<COACH*>(game->coaches.items[i]))
        {
            // One draw in two comes from the narrower range, which favours the middle values that
            // both ranges hold.
            coach->scout_amateur_preference = static_cast<int16_t>(
                get_random_bool() ? get_random_number_in_range(0, 4) : get_random_number_in_range(1, 3));
            generate_personality(coach);
        }
    for (int32_t i = 0; i < game->parks.count; ++i)
        if (auto* park = static_cast<PARK*>(game->parks.items[i]))
            park->set_default_geometry(true);
    for (int32_t i = 0; i < game->world->leagues.count; ++i)
        if (auto* league = static_cast<LEAGUE*>(game->world->leagues.items[i]);
            league != nullptr && !league->deleted)
        {
            // Has to be set before the loop over the teams, which copies it into their budgets. An
            // average coach salary of 50000 gives 500000.
            league->rules_average_scouting_budget = 10 * league->rules_average_coach_salary;
            if (league->parent_league_id == 0 && league->league_state > 1)
                league->rank_prospects();
        }
    for (int32_t i = 0; i < game->teams.count; ++i)
        if (auto* team = static_cast<TEAM*>(game->teams.items[i]); team != nullptr && !team->deleted)
        {
            // The four shares add up to 100.
            team->finances.scouting_amateur = 30;
            team->finances.scouting_major = 40;
            team->finances.scouting_minor = 20;
            team->finances.scouting_international = 10;
            // Without the complete scouting system, or when the team's league is not found, the
            // team keeps its old budget.
            if (game->world->complete_scouting_system)
                if (const LEAGUE* league = game->get_league(team->league_id))
                    team->finances.scouting_budget =
                        static_cast<int32_t>(league->rules_average_scouting_budget);
        }
    game->world->replays_from = 3;
    game->create_folder_tree();
    game->copy_templates_and_images(true);
}

// Has to run before the start screen is created: ENTRY_PAGE::create enables the rows for the major
// league game and the import because it finds their commands registered here.
void register_entry_page_game_commands()
{
    register_shell_command(SHELL_START_SCREEN, epg::MAJOR_LEAGUE_GAME, epg::ask_major_league_name);
    register_shell_command(SHELL_START_SCREEN, START_MAJOR_LEAGUE_NAME_OK, epg::create_major_league_game);
    register_shell_command(SHELL_START_SCREEN, START_MANAGERS_OK, epg::managers_set_up);
    register_shell_command(SHELL_START_SCREEN, START_MANAGERS_CANCEL, epg::managers_cancelled);
    register_shell_command(SHELL_START_SCREEN, epg::IMPORT_CHOOSE, epg::choose_older_world);
    register_shell_command(SHELL_START_SCREEN, START_IMPORT_FOLDER_CHOSEN, epg::older_world_chosen);
    register_shell_command(SHELL_START_SCREEN, START_IMPORT_NOW, epg::import_older_world);
}
