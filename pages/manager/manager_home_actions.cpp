// MANAGER_HOME_PAGE::handle_page: the one handler of the home page's commands. Pages
// open through the page registry; the day steps run here. Every command checks again
// what its link was offered for (a team, the right to play days, a prompt of this
// page asked for it), since a stale button or another manager's turn may send it.
#include <string>

#include "dialogs/application/team_color_dialog.h"
#include "app/framework/app_framework.h"
#include "app/framework/app_globals.h"
#include "app/framework/local_user.h"
#include "app/framework/page_registry.h"
#include "gui/app/enter_text_dialog.h"
#include "gui/app/panel_frame.h"
#include "gui/core/wm_page_manager.h"
#include "gui/skin/gui_skin.h"
#include "gui/widgets/wm_check_box.h"
#include "model/database/database.h"
#include "model/people/human_manager.h"
#include "model/teams/team.h"
#include "model/teams/team_keys.h"
#include "model/world/league.h"
#include "model/world/scheduled_game.h"
#include "model/world/world.h"
#include "pages/list_panels/player_list_panel.h"
#include "pages/live_game/game_page.h"
#include "pages/manager/manager_home_commands.h"
#include "pages/player/player_page.h"
#include "pages/team/team_page_files_messages.h"
#include "reports/person/person_cards.h"
#include "pages/manager/manager_home_page.h"
#include "pages/manager/manager_news_page.h"
#include "pages/shell/browser_page.h"
#include "platform/app_hooks.h"
#include "platform/fatal_error.h"
#include "platform/folder.h"
#include "platform/keyboard_handler.h"
#include "platform/program_entry.h"
#include "platform/translation.h"
#include "pages/shell/main_menu_commands.h"
#include "pages/shell/upper_area_page.h"
#include "reports/frame/report_page_frame.h"
#include "reports/games/game_log_page.h"
#include "util/open_game.h"

namespace manager_home_actions_impl
{
constexpr int32_t TEAM_PAGE_ID = 3;
constexpr int32_t LEAGUE_TRANSACTIONS_PAGE_ID = 18;
// Answers the same prompt slot as HOME_OLD_PASSWORD_OK. Two commands are needed because the one
// clears the password after the check and the other goes on to ask for a new one.
constexpr int32_t COMMAND_CLEAR_PASSWORD_OK = 38;

// A link that opens a page with fixed values; the team pages take the manager's team.
struct NAVIGATION
{
    // The key of the table; open_navigation takes the first entry that matches.
    int32_t command;
    int32_t page_id;
    int32_t values[3];
    // How many of values are passed on. The rest are zeros that only fill the array.
    int32_t count;
    bool needs_team;
};
// For team pages the manager's team id is put in front of the values: HOME_LINEUPS for team 12
// opens page 3 with 12, 16, 0. Other pages get the values as they stand, even where needs_team is
// set.
constexpr NAVIGATION navigation[] = {
    {HOME_ROSTER, TEAM_PAGE_ID, {4, 0}, 2, true},
    {HOME_PITCHING_STAFF, TEAM_PAGE_ID, {11, 0}, 2, true},
    {HOME_LINEUPS, TEAM_PAGE_ID, {16, 0}, 2, true},
    {HOME_DEMOTE_PROMOTE, TEAM_PAGE_ID, {5, 0}, 2, true},
    {HOME_DISABLED_LIST, TEAM_PAGE_ID, {6, 0}, 2, true},
    {HOME_TEAM_STRATEGY, TEAM_PAGE_ID, {22, 0}, 2, true},
    {HOME_FINANCIALS, TEAM_PAGE_ID, {24, 0}, 2, true},
    {HOME_COACHES, TEAM_PAGE_ID, {28, 0}, 2, true},
    {HOME_TEAM_SCHEDULE, TEAM_PAGE_ID, {29, 0}, 2, true},
    {HOME_TEAM_HISTORY, TEAM_PAGE_ID, {32, 0}, 2, true},
    {HOME_TEAM_REPORT, TEAM_PAGE_ID, {31, 0}, 2, true},
    {HOME_TRADE, LEAGUE_TRANSACTIONS_PAGE_ID, {8}, 1, true},
    {HOME_SIGN_FREE_AGENT, LEAGUE_TRANSACTIONS_PAGE_ID, {1}, 1, true},
    {HOME_PENDING_OFFERS, LEAGUE_TRANSACTIONS_PAGE_ID, {2}, 1, true},
    {HOME_FREE_AGENT_PERSONNEL, LEAGUE_TRANSACTIONS_PAGE_ID, {14}, 1, true},
    {HOME_WAIVER_WIRE, LEAGUE_TRANSACTIONS_PAGE_ID, {7}, 1, true},
    {HOME_DRAFT_POOL, LEAGUE_TRANSACTIONS_PAGE_ID, {4}, 1, false},
    {HOME_DRAFT, 28, {1, 0}, 2, false},
    {HOME_AWARD_VOTING, 41, {1}, 1, false},
    {HOME_ALL_STAR_VOTING, 41, {2}, 1, false},
    {HOME_SPRING_TRAINING, 39, {1, 1}, 2, false},
    {HOME_RULE_5_DRAFT, 35, {1, 0}, 2, false},
    {HOME_JOB_OPENINGS, 12, {-1}, 1, false},
    {HOME_PLAYER_SEARCH, 8, {-1, 1}, 2, false},
    {HOME_STAFF_SEARCH, 9, {-1, 1}, 2, false},
    {HOME_MANAGING_HISTORY, 11, {-1}, 1, false},
    {HOME_LEAGUE_REPORT, 14, {1, 4}, 2, false},
    {HOME_LEAGUE_LEADERS, 17, {1, 1}, 2, false},
    {HOME_NEWS_STORIES, 14, {1, 1}, 2, false},
    {HOME_LEAGUE_HISTORY, 19, {1, 1}, 2, false},
    {HOME_STANDINGS, 15, {1}, 1, false},
    {HOME_WRITE_LEAGUE_NEWS, 14, {1, 2}, 2, false},
    {HOME_SQL_DUMP, 1, {-1}, 1, false},
};

// Links that change the game's course: only where the manager may run days and set
// the game up (not an online league, or as its commissioner).
bool may_change_course()
{
    if (db == nullptr || db->current_manager == nullptr || db->world == nullptr)
        return false;
    // Offline any manager passes; online only the commissioner does. With no database, manager or
    // world the answer is no.
    return db->current_manager->is_commissioner() || db->world->online_league_mode == 0;
}

bool game_setup_needs_password()
{
    const WORLD* world = db != nullptr ? db->world : nullptr;
    // Offline, in an unlocked league or in one without a password, the setup opens without a
    // prompt.
    return world != nullptr && world->online_league_mode != 0 && world->unlocked == 0 &&
           world->password.length() > 0;
}

// In an online league the manager's login is his, not the league's: the league file
// brings every password field empty, and his private file gives his back after a load.
void keep_own_login(const HUMAN_MANAGER& manager)
{
    // Offline the test stops before the save, so nothing is written. A failed save is only
    // reported; the password already set in memory stands.
    const WORLD* world = db != nullptr ? db->world : nullptr;
    if (world != nullptr && world->online_league_mode != 0 &&
        !save_own_login_hash(world->league_file_name.c_str(), manager.id, manager.password.c_str()))
        error_msgbox("MANAGER_HOME_PAGE::handle_page - could not keep the login in the private settings file");
}

WM_RESULT_CODE open_game_setup(int32_t section)
{
    // The section is 8 for the game setup link and 12 for the commissioner's links, as chosen in
    // handle_passwords.
    const int32_t values[3] = {local_user.current_league_id, 6, section};
    if (!open_page_with_values(21, values, 3))
        fatal_error("%s", "MANAGER_HOME_PAGE::handle - unable to create game setup page");
    return WM_RESULT_SHOW_AREAS;
}
} // namespace manager_home_actions_impl

namespace mhai = manager_home_actions_impl;

namespace
{
WM_RESULT_CODE prompt_callback(WM_SCREEN_OBJECT* object, intptr_t command, intptr_t value)
{
    return page_handle_callback(object, command, value);
}
} // namespace

// Opens a password dialog and notes which OK command may answer it. Slot 0 serves the prompts for
// an old password, slot 1 those for a new one and for the commissioner password that opens a mode
// or the setup. Opening a prompt replaces whatever the slot held.
void MANAGER_HOME_PAGE::open_prompt(int32_t slot, const char* title, const char* label, int32_t ok,
                                    int32_t cancel)
{
    auto* prompt =
        new ENTER_TEXT_DIALOG(&get_gui_skin(), translate(title), nullptr, translate(label), "", 32,
                              ENTER_TEXT_PASSWORD, translate("OK"), ok, 0, DIALOG_BUTTON_POSITIVE,
                              translate("Cancel"), cancel, 0, DIALOG_BUTTON_CANCEL, prompt_callback, 0);
    prompt_slots[slot] = prompt;
    prompt_commands[slot] = ok;
    add_dialog(prompt, 0);
}

std::string MANAGER_HOME_PAGE::read_prompt(int32_t slot) const
{
    // An empty slot or an object of another type reads as an empty string.
    const auto* prompt = dynamic_cast<const ENTER_TEXT_DIALOG*>(prompt_slots[slot]);
    return prompt != nullptr ? prompt->get_text() : "";
}

// A prompt's answer counts only when this page opened that prompt for that answer.
bool MANAGER_HOME_PAGE::take_prompt(int32_t slot, int32_t ok_command, std::string* text)
{
    // If slot 0 was opened for command 38 and HOME_OLD_PASSWORD_OK arrives, the answer is refused,
    // text stays untouched and the prompt goes on waiting for its own command.
    if (prompt_slots[slot] == nullptr || prompt_commands[slot] != ok_command)
        return false;
    *text = read_prompt(slot);
    // Cleared only after the text is read, since read_prompt goes through the slot. From here on a
    // repeated OK is refused.
    prompt_slots[slot] = nullptr;
    prompt_commands[slot] = 0;
    return true;
}

void MANAGER_HOME_PAGE::forget_prompt(int32_t slot)
{
    prompt_slots[slot] = nullptr;
    prompt_commands[slot] = 0;
}

// Opens the page a table entry names. The result -100 means that the command is not in the table,
// which the caller must tell apart from WM_RESULT_NOTHING, the answer for a link that is known but
// not allowed now.
WM_RESULT_CODE MANAGER_HOME_PAGE::open_navigation(int32_t command, int32_t argument)
{
    HUMAN_MANAGER* hm = db != nullptr ? db->current_manager : nullptr;
    for (const mhai::NAVIGATION& n : mhai::navigation)
    {
        if (n.command != command)
            continue;
        // Without a manager the team id is 0, so links that need a team stop here before any
        // lookup.
        const int32_t team_id = hm != nullptr ? hm->team_id : 0;
        if (n.needs_team && (team_id == 0 || db->get_team(team_id) == nullptr))
            return WM_RESULT_NOTHING;
        // The table has no field for this rule, so the two voting links are tested by command.
        if ((command == HOME_AWARD_VOTING || command == HOME_ALL_STAR_VOTING) && !mhai::may_change_course())
            return WM_RESULT_NOTHING;
        // Room for the team id and the three values a table entry can hold.
        int32_t values[4] = {0, 0, 0, 0};
        int32_t count = 0;
        if (n.page_id == mhai::TEAM_PAGE_ID)
            values[count++] = team_id;
        for (int32_t i = 0; i < n.count; ++i)
            values[count++] = n.values[i];
        // For the two report links the argument is only remembered on the page; it is not among
        // the values passed on.
        if (command == HOME_TEAM_REPORT)
            team_report_selection = argument;
        if (command == HOME_LEAGUE_REPORT)
            league_report_selection = argument;
        LEAGUE* current = db->get_league(local_user.current_league_id);
        // The player list settings are static, not values of the opened page, so they are set
        // before the page is opened and are in place when it is built. Without a current league
        // the level stays as it was.
        if (command == HOME_SPRING_TRAINING)
        {
            PLAYER_LIST_PANEL::set_stats_split(19);
            if (current != nullptr)
                PLAYER_LIST_PANEL::set_stats_level(current->league_level);
        }
        if (command == HOME_LEAGUE_LEADERS && current != nullptr)
            PLAYER_LIST_PANEL::set_stats_level(current->league_level);
        if (command == HOME_LEAGUE_HISTORY)
            PLAYER_LIST_PANEL::set_stats_split(24);
        if (!open_page_with_values(n.page_id, values, count))
            fatal_error("%s", n.page_id == mhai::TEAM_PAGE_ID
                                  ? "MANAGER_HOME_PAGE::handle_page - unable to create team page"
                                  : "MANAGER_HOME::handle - unable to create page");
        return WM_RESULT_SHOW_AREAS;
    }
    return -100;
}

// Runs days until the date of the given game is reached. Ids count from 1, so game 1 is item 0; an
// id out of range or an empty entry does nothing.
WM_RESULT_CODE MANAGER_HOME_PAGE::auto_play_to_game(int32_t game_id)
{
    WORLD* world = db->world;
    if (game_id <= 0 || game_id > world->scheduled_games.count)
        return WM_RESULT_NOTHING;
    auto* game = static_cast<SCHEDULED_GAME*>(world->scheduled_games.items[game_id - 1]);
    if (game == nullptr)
        return WM_RESULT_NOTHING;
    CALENDAR_DATE target;
    target.set_date(static_cast<int8_t>(game->day), static_cast<int8_t>(game->month), game->year);
    // In this mode the simulation page does the run. The menus are disabled first, and this
    // function returns without simulating a day itself.
    if (local_user.auto_play_display == 1)
    {
        if (page_base_services().enable_menus != nullptr)
            page_base_services().enable_menus(false);
        // The simulation page's run to a date (kind 3), the date as yyyymmdd.
        const int32_t values[3] = {3, 0,
                                   target.get_year() * 10000 + target.get_month() * 100 + target.get_day()};
        open_page_with_values(33, values, 3);
        return WM_RESULT_SHOW_AREAS;
    }
    // The loop uses nothing of the page: a day step may rebuild or replace it.
    take_key_queue();
    // Drops a key pressed earlier, which would otherwise end the run at the first check below.
    get_last_key();
    // Lets one step run even if the target is not ahead of the world's date. For a game of today
    // that step plays today; the next pass then finds the date no longer before the target and
    // stops.
    bool first = true;
    while (true)
    {
        if (!first && !world->date.is_before(target))
            break;
        // Looked at between days only, so a key press or stop request never cuts a day in half.
        if (get_last_key() != 0 || is_stop_requested())
            break;
        // A step that reports false ends the run; the days already played stay.
        if (!world->simulate_day(true))
            break;
        first = false;
        // Stops on arrival, before another step would play the target day itself. A step that
        // passes over the target is caught by the is_before test at the top.
        if (world->date.get_day() == target.get_day() && world->date.get_month() == target.get_month() &&
            world->date.get_year() == target.get_year())
            break;
    }
    release_key_queue();
    return WM_RESULT_RECREATE_ALL_PAGES;
}

// Handles the password, commissioner mode and game setup commands. handled starts as true and only
// the default case takes it back, so a refused or stale command counts as dealt with and is not
// tried by the later handlers.
WM_RESULT_CODE MANAGER_HOME_PAGE::handle_passwords(int32_t command, WM_SCREEN_OBJECT* object, bool* handled)
{
    *handled = true;
    HUMAN_MANAGER* hm = db->current_manager;
    WORLD* world = db->world;
    std::string text;
    auto* check_box = dynamic_cast<WM_CHECK_BOX*>(object);
    switch (command)
    {
    case HOME_USE_PASSWORD:
        // The box has already changed when its command arrives: unchecked here means that he wants
        // the password off.
        if (check_box != nullptr && !check_box->checked)
        {
            // Switching the password off needs the old one (or the commissioner's).
            if (hm->password.length() == 0)
            {
                // With no password stored there is nothing to prove, so it goes off at once.
                hm->use_password = 0;
                message_box_ok_help(translate("Information"), translate("Password has been reset!"), 0);
                app_page_manager->request_rebuild(-1);
                return WM_RESULT_NOTHING;
            }
            // Checked again until the old password has been given, so a cancel or a wrong entry
            // leaves the box matching the setting.
            check_box->set_checked(true);
            open_prompt(0, "Enter old Password or Commish Password",
                        "Password:", mhai::COMMAND_CLEAR_PASSWORD_OK, HOME_PASSWORD_CANCEL);
            return WM_RESULT_NOTHING;
        }
        // Switching on leads straight into choosing a password. A command that does not come from
        // a check box takes this way too.
        hm->use_password = 1;
        [[fallthrough]];
    case HOME_SET_PASSWORD:
        // A password in use must be given before it can be replaced; otherwise the new one is
        // asked for directly.
        if (hm->use_password != 0 && hm->password.length() > 0)
            open_prompt(0, "Enter old Password or Commish Password", "Password:", HOME_OLD_PASSWORD_OK,
                        HOME_PASSWORD_CANCEL);
        else
            open_prompt(1, "Enter new Password", "New Password:", HOME_NEW_PASSWORD_OK, HOME_PASSWORD_CANCEL);
        return WM_RESULT_NOTHING;
    case mhai::COMMAND_CLEAR_PASSWORD_OK:
        if (!take_prompt(0, command, &text))
            return WM_RESULT_NOTHING;
        if (!hm->check_password(text.c_str()))
        {
            message_box_ok_help(translate("Error!"), translate("Wrong Password entered!"), 0);
            return WM_RESULT_CLOSE_TOP_LEVEL;
        }
        // Both the switch and the password are cleared, and the empty password is saved as well:
        // otherwise the private file would bring the old one back after an online league is
        // loaded.
        hm->use_password = 0;
        hm->password = "";
        mhai::keep_own_login(*hm);
        message_box_ok_help(translate("Information"), translate("Password has been reset!"), 0);
        app_page_manager->request_rebuild(-1);
        return WM_RESULT_CLOSE_TOP_LEVEL;
    case HOME_OLD_PASSWORD_OK:
        if (!take_prompt(0, command, &text))
            return WM_RESULT_NOTHING;
        if (!hm->check_password(text.c_str()))
        {
            message_box_ok_help(translate("Error!"), translate("Wrong Password entered!"), 0);
            return WM_RESULT_CLOSE_TOP_LEVEL;
        }
        open_prompt(1, "Enter new Password", "Enter Password:", HOME_NEW_PASSWORD_OK, HOME_PASSWORD_CANCEL);
        return WM_RESULT_CLOSE_TOP_LEVEL;
    case HOME_NEW_PASSWORD_OK:
        if (!take_prompt(1, command, &text))
            return WM_RESULT_NOTHING;
        // An empty entry leaves the stored password as it was.
        if (!text.empty())
        {
            hm->set_password(text.c_str());
            mhai::keep_own_login(*hm);
        }
        for (int16_t area = 0; area < app_page_manager->area_count; ++area)
            app_page_manager->request_rebuild(area);
        return WM_RESULT_CLOSE_TOP_LEVEL;
    case HOME_PASSWORD_CANCEL:
        // The old and the new password prompts share this cancel command, so both slots are
        // emptied.
        forget_prompt(0);
        forget_prompt(1);
        return WM_RESULT_CLOSE_TOP_LEVEL;
    case HOME_SET_COMMISH_PASSWORD:
        // The same two steps as for the manager's own password, but checked against the world's.
        if (world->password.length() > 0)
            open_prompt(0, "Enter old Commish Password", "Old Password:", HOME_OLD_COMMISH_OK,
                        HOME_COMMISH_CANCEL);
        else
            open_prompt(1, "Enter new Commish Password", "New Password:", HOME_NEW_COMMISH_OK,
                        HOME_COMMISH_CANCEL);
        return WM_RESULT_NOTHING;
    case HOME_OLD_COMMISH_OK:
        if (!take_prompt(0, command, &text))
            return WM_RESULT_NOTHING;
        if (!world->check_password(text.c_str()))
        {
            message_box_ok_help(translate("Error!"), translate("Wrong Commish Password entered!"), 0);
            return WM_RESULT_CLOSE_TOP_LEVEL;
        }
        open_prompt(1, "Enter new Commish Password", "New Password:", HOME_NEW_COMMISH_OK,
                    HOME_COMMISH_CANCEL);
        return WM_RESULT_CLOSE_TOP_LEVEL;
    case HOME_NEW_COMMISH_OK:
        // take_prompt comes first, so an empty entry also uses up the prompt, though it changes no
        // password.
        if (take_prompt(1, command, &text) && !text.empty())
            world->set_password(text.c_str());
        return WM_RESULT_CLOSE_TOP_LEVEL;
    case HOME_COMMISH_CANCEL:
        forget_prompt(0);
        forget_prompt(1);
        return WM_RESULT_CLOSE_TOP_LEVEL;
    case HOME_COMMISSIONER_MODE:
        // If the world accepts a single space as its password, the mode changes without a prompt.
        if (world->check_password(" "))
        {
            // A check box states the mode wanted; a command from elsewhere flips the present one.
            const bool on = check_box != nullptr ? check_box->checked : !hm->is_commissioner();
            hm->set_commissioner_mode(on);
            // Leaving the mode puts him back at his own club, the first one not deleted that
            // carries his id in human_id.
            if (!hm->is_commissioner())
            {
                TEAM* own = nullptr;
                for (int32_t i = 0; i < db->teams.count && own == nullptr; ++i)
                {
                    auto* t = static_cast<TEAM*>(db->teams.items[i]);
                    if (t != nullptr && t->deleted == 0 && t->human_id == hm->id)
                        own = t;
                }
                if (own != nullptr)
                {
                    hm->team_id = own->team_id;
                    // The organization is the parent club if there is one: club 40 under club 7
                    // gives 7, and club 7 without a parent gives 7 as well.
                    hm->organization_id = own->parent_team_id != 0 ? own->parent_team_id : own->team_id;
                    hm->league_id = own->league_id;
                }
                else
                    hm->release_to_free_agency();
            }
            app_page_manager->request_rebuild(AREA_TOP);
            app_page_manager->request_rebuild(-1);
            return WM_RESULT_NOTHING;
        }
        open_prompt(1, "Enter Commish Password", "Password:", HOME_COMMISH_MODE_OK, HOME_COMMISH_MODE_CANCEL);
        return WM_RESULT_NOTHING;
    case HOME_COMMISH_MODE_OK:
        if (!take_prompt(1, command, &text))
            return WM_RESULT_NOTHING;
        if (world->check_password(text.c_str()))
        {
            // The command comes from the dialog, so there is no check box to read and the mode is
            // simply flipped.
            hm->set_commissioner_mode(!hm->is_commissioner());
            if (!hm->is_commissioner())
                for (int32_t i = 0; i < db->teams.count; ++i)
                {
                    auto* t = static_cast<TEAM*>(db->teams.items[i]);
                    if (t != nullptr && t->deleted == 0 && t->human_id == hm->id)
                    {
                        hm->team_id = t->team_id;
                        hm->league_id = t->league_id;
                        break;
                    }
                }
            app_page_manager->request_rebuild(AREA_TOP);
            return WM_RESULT_CLOSE_TOP_LEVEL;
        }
        message_box_ok_help(translate("Error!"), translate("Wrong Commish Password entered!"), 0);
        // The mode has not changed, but the box may show the click that asked for it; the rebuild
        // draws it anew from the manager. The cancel case rebuilds for the same reason.
        app_page_manager->request_rebuild(-1);
        app_page_manager->request_rebuild(AREA_TOP);
        return WM_RESULT_CLOSE_TOP_LEVEL;
    case HOME_COMMISH_MODE_CANCEL:
        forget_prompt(1);
        app_page_manager->request_rebuild(-1);
        return WM_RESULT_CLOSE_TOP_LEVEL;
    case HOME_TEAM_COLOURS:
        // Another manager's club is never his to paint, and online clubs keep their files.
        if (db->world->online_league_mode == 0 && hm->team_id > 0 && db->get_team(hm->team_id) != nullptr)
            add_dialog(TEAM_COLOR_DIALOG::make_for_team(hm->team_id), 0);
        return WM_RESULT_NOTHING;
    case HOME_GAME_SETUP:
    case HOME_COMMISH_GAME_SETUP:
    case HOME_FTP_SETTINGS:
        // The general setup follows the rule for changing the game's course. The other two links
        // need the commissioner even offline.
        if (command == HOME_GAME_SETUP && !mhai::may_change_course())
            return WM_RESULT_NOTHING;
        if (command != HOME_GAME_SETUP && !hm->is_commissioner())
            return WM_RESULT_NOTHING;
        if (mhai::game_setup_needs_password())
        {
            // The prompt's OK says nothing of which link was clicked, so the section is kept here
            // until the password has been accepted.
            game_setup_section = command == HOME_GAME_SETUP ? 8 : 12;
            open_prompt(1, "Enter Commish Password", "Enter Password:", HOME_GAME_SETUP_OK,
                        HOME_GAME_SETUP_CANCEL);
            return WM_RESULT_NOTHING;
        }
        return mhai::open_game_setup(command == HOME_GAME_SETUP ? 8 : 12);
    case HOME_GAME_SETUP_OK:
        if (!take_prompt(1, command, &text))
            return WM_RESULT_NOTHING;
        if (!world->check_password(text.c_str()))
        {
            message_box_ok_help(translate("Error!"), translate("You have entered the wrong password."),
                                20000009);
            return WM_RESULT_CLOSE_TOP_LEVEL;
        }
        // The result returned next shows the new page and does not stand for closing a dialog, so
        // the prompt is closed here.
        app_page_manager->close_all_dialogs(true);
        return mhai::open_game_setup(game_setup_section);
    case HOME_GAME_SETUP_CANCEL:
        forget_prompt(1);
        return WM_RESULT_CLOSE_TOP_LEVEL;
    default:
        *handled = false;
        return WM_RESULT_NOTHING;
    }
}

// The order of the tests matters: the frame's own selection first, then the check for database,
// manager and world that everything below relies on, then the commands handled here or by the
// three helper handlers, and last the help ids and the navigation table. A command claimed at one
// stage never reaches the next.
WM_RESULT_CODE MANAGER_HOME_PAGE::handle_page(WM_SCREEN_OBJECT* object, intptr_t command_word,
                                              intptr_t argument_word)
{
    const int32_t command = static_cast<int32_t>(command_word);
    const int32_t argument = static_cast<int32_t>(argument_word);
    // A selection on the frame itself replaces the page with a new home page on the selected id,
    // whatever the command word says. It stands ahead of the null checks because it uses nothing
    // of the database.
    if (object != nullptr && object == frame)
    {
        new MANAGER_HOME_PAGE(frame->selected_id);
        return WM_RESULT_SHOW_AREAS;
    }
    if (db == nullptr || db->current_manager == nullptr || db->world == nullptr)
        return WM_RESULT_NOTHING;
    HUMAN_MANAGER* hm = db->current_manager;
    if (command == HOME_SHOW_MESSAGE)
    {
        selected_message_id = argument;
        new MANAGER_NEWS_PAGE(argument);
        return WM_RESULT_SHOW_AREAS;
    }
    if (command == HOME_BOX_SCORE)
    {
        FOLDER folder;
        if (!get_report_folder(OPEN_GAME_FOLDER_HTML_BOX_SCORES, &folder))
            return WM_RESULT_NOTHING;
        // The name is formed from the game id: 57 gives game_box_57.html.
        const std::string name = "game_box_" + std::to_string(argument) + ".html";
        if (!open_browser_page(folder, name.c_str()))
            fatal_error("%s", "MANAGER_HOME_PAGE::handle_page - unable to create browser page");
        return WM_RESULT_SHOW_AREAS;
    }
    if (command == HOME_GAME_LOG)
    {
        const KWEL_STRING name = make_game_log_file(argument);
        // An empty name means that there is no log to show; the user is told so and the page
        // stays.
        if (name.length() == 0)
        {
            error_msgbox(translate("This game log has not been stored!"));
            return WM_RESULT_NOTHING;
        }
        FOLDER folder;
        if (!get_report_folder(OPEN_GAME_FOLDER_HTML_GAME_LOGS, &folder) ||
            !open_browser_page(folder, name.c_str()))
        {
            error_msgbox("MANAGER_HOME_PAGE::handle_page - unable to create browser page");
            return WM_RESULT_NOTHING;
        }
        return WM_RESULT_SHOW_AREAS;
    }
    // The result alone could not tell whether a helper knew the command, since WM_RESULT_NOTHING
    // is also a proper answer; hence the separate flag.
    bool handled = false;
    const WM_RESULT_CODE password_result = handle_passwords(command, object, &handled);
    if (handled)
        return password_result;
    const WM_RESULT_CODE settings_result = handle_settings(command, object, &handled);
    if (handled)
        return settings_result;
    const WM_RESULT_CODE commissioner_result = handle_commissioner(command, argument, object, &handled);
    if (handled)
        return commissioner_result;
    if (command == HOME_MANAGER_CARD)
    {
        // Besides the commissioner, only a session with player_page_debug_commands set may open
        // the card.
        if (!hm->is_commissioner() && !player_page_debug_commands)
            return WM_RESULT_NOTHING;
        FOLDER temp;
        const KWEL_STRING card = make_manager_card(hm);
        // The tests run from left to right, so the browser page is opened only with a card written
        // and a folder found. Any failure does nothing and shows no message.
        if (card.length() == 0 || !get_card_folder(&temp) || !open_browser_page(temp, card.c_str()))
            return WM_RESULT_NOTHING;
        return WM_RESULT_SHOW_AREAS;
    }
    switch (command)
    {
    case HOME_VACATION:
        hm->on_vacation = hm->on_vacation != 0 ? 0 : 1;
        app_page_manager->request_rebuild(-1);
        return WM_RESULT_NOTHING;
    case 37:
        // The setting follows the box; the command from any other object changes nothing.
        if (auto* box = dynamic_cast<WM_CHECK_BOX*>(object))
            hm->cannot_be_fired = box->checked ? 1 : 0;
        return WM_RESULT_NOTHING;
    case HOME_RESIGN:
        // Only notes the wish to resign; nothing about the manager or his club changes here.
        quit_as_manager_requested = true;
        return WM_RESULT_NOTHING;
    case HOME_AUTO_PLAY_TODAY:
        if (!mhai::may_change_course())
            return WM_RESULT_NOTHING;
        db->world->simulate_day(false);
        return WM_RESULT_RECREATE_ALL_PAGES;
    case HOME_AUTO_PLAY_TO_GAME:
        if (!mhai::may_change_course())
            return WM_RESULT_NOTHING;
        return auto_play_to_game(argument);
    case HOME_PLAY_GAME:
    {
        // Keeps the index in range before the list is read. find_playable_game then returns null
        // for a game already played, deleted or not set for today, and open_live_game answers null
        // with WM_RESULT_NOTHING.
        if (!mhai::may_change_course() || argument <= 0 || argument > db->world->scheduled_games.count ||
            db->world->scheduled_games.items[argument - 1] == nullptr)
            return WM_RESULT_NOTHING;
        return open_live_game(find_playable_game(static_cast<int32_t>(argument)));
    }
    case HOME_EXPORT_TEAM_FTP:
    {
        // The manager's own club goes to the league's server.
        PAGE_TEAM_FILE_MESSAGES messages(this);
        // A manager without a club exports nothing.
        if (TEAM* own = hm->team_id > 0 ? db->get_team(hm->team_id) : nullptr)
            export_team_file_to_server(&messages, own);
        return WM_RESULT_NOTHING;
    }
    case HOME_CHECK_LEAGUE_FILES:
        // The Game menu's "Load Online League File", asked from here.
        return upper_area_callback(object, MAIN_MENU_LOAD_ONLINE_FILE, 0);
    case HOME_TEAM_COLOURS:
        // The team colour dialog comes with its own work.
        return WM_RESULT_NOTHING;
    default:
        break;
    }
    // In this range, both ends included, the command is itself the help id. Page links must use
    // numbers outside it, as the table is searched only afterwards.
    if (command >= 20000000 && command <= 30000077)
    {
        APP_FRAMEWORK::open_help_for_id(command, 0, 0);
        return WM_RESULT_NOTHING;
    }
    const WM_RESULT_CODE opened = open_navigation(command, argument);
    // The -100 stays inside this file: an unknown command ends as nothing to do.
    return opened == -100 ? WM_RESULT_NOTHING : opened;
}
