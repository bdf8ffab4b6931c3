// UPPER_AREA_PAGE::handle: the page commands of the top area. A command registered in
// the shell command table runs its handler; the others are the cases below. Pages open
// through the page registry (placeholders until a page exists).
#include <cstdio>
#include <string>

#include "app/framework/app_framework.h"
#include "app/framework/app_globals.h"
#include "app/framework/local_user.h"
#include "app/framework/page_base.h"
#include "app/framework/page_link_lists.h"
#include "app/framework/page_registry.h"
#include "app/framework/vorn_style_sets.h"
#include "dialogs/application/product_settings.h"
#include "dialogs/application/select_file_dialog.h"
#include "dialogs/application/dialog_boxes.h"
#include "dialogs/application/select_manager_dialog.h"
#include "dialogs/application/shell_commands.h"
#include "gui/app/dialog_lookup.h"
#include "gui/app/enter_text_dialog.h"
#include "gui/app/message_box.h"
#include "gui/core/wm_page_manager.h"
#include "gui/core/wm_text_edit.h"
#include "gui/skin/gui_skin.h"
#include "gui/widgets/wm_manager.h"
#include "model/database/database.h"
#include "model/people/human_manager.h"
#include "model/teams/team.h"
#include "model/world/world.h"
#include "net/online/league_file_load.h"
#include "pages/schedule/replay_page.h"
#include "pages/shell/global_find_page.h"
#include "pages/shell/main_menu_commands.h"
#include "pages/shell/shell_pages.h"
#include "pages/shell/upper_area_page.h"
#include "platform/app_hooks.h"
#include "platform/desktop.h"
#include "platform/fatal_error.h"
#include "platform/folder.h"
#include "platform/folder_scan.h"
#include "platform/mouse_handler.h"
#include "platform/temp_string_ring.h"
#include "platform/translation.h"
#include "util/page_link.h"
#include "sim/playbyplay/game_replay.h"
#include "util/season_almanac.h"
#include "util/size_texts.h"
#include <cstdint>
#include "model/people/person_comparators.h"
#include "model/players/player.h"
#include "model/players/player_column_comparators.h"
#include "platform/data_file.h"
#include "platform/kwel_string.h"
#include "platform/platform_clock.h"
#include "platform/ptrarray.h"
#include "platform/text_file.h"
#include "util/log_file.h"
#include "util/number_texts.h"
#include "util/random_numbers.h"

namespace upper_area_commands_impl
{
// Commands that open a content page from explicit values (user id first).
struct PAGE_COMMAND
{
    int32_t command;
    int32_t page_id;
    // Only the first count entries are passed on; the places a shorter row leaves out are zero.
    int32_t values[3];
    int32_t count;
};
// A row here spares a command its own case in handle. Commands may share a page and differ in the
// values: draft pool, waiver wire and trade all open page 18, with 4, 7 and 8. The rows are
// searched after the shell command table and the league and team ranges, so a command taken there
// never reaches its row.
constexpr PAGE_COMMAND page_commands[] = {
    {MAIN_MENU_MANAGER_HOME, 5, {-1, 1}, 2},
    {MAIN_MENU_MANAGER_OPTIONS, 5, {-1, 2}, 2},
    {MAIN_MENU_COMMISSIONER_PORTAL, 5, {-1, 3}, 2},
    {MAIN_MENU_MANAGER_NEWS, 6, {-1}, 1},
    {MAIN_MENU_OWNER_CONFIDENCE, 7, {-1}, 1},
    {MAIN_MENU_PLAYER_SEARCH, 8, {1}, 1},
    {MAIN_MENU_STAFF_SEARCH, 9, {1}, 1},
    {MAIN_MENU_MANAGER_STATS, 10, {-1}, 1},
    {MAIN_MENU_MANAGER_HISTORY, 11, {-1}, 1},
    {MAIN_MENU_AVAILABLE_JOBS, 12, {-1}, 1},
    {MAIN_MENU_EXPLORE_WORLD, 31, {-1}, 1},
    {MAIN_MENU_LEAGUE_HOME, 13, {1}, 1},
    {MAIN_MENU_LEAGUE_NEWS, 14, {1}, 1},
    {MAIN_MENU_STANDINGS, 15, {1}, 1},
    {MAIN_MENU_SCHEDULE, 16, {1}, 1},
    {MAIN_MENU_STATISTICS, 17, {1, 1, 1}, 3},
    {MAIN_MENU_DRAFT_POOL, 18, {4}, 1},
    {MAIN_MENU_TRANSACTIONS, 18, {1}, 1},
    {MAIN_MENU_TRADE, 18, {8}, 1},
    {MAIN_MENU_FREE_AGENTS, 18, {1}, 1},
    {MAIN_MENU_WAIVER_WIRE, 18, {7}, 1},
    {MAIN_MENU_AVAILABLE_PERSONNEL, 18, {14}, 1},
    {MAIN_MENU_LEAGUE_HISTORY, 19, {1, 1}, 2},
    {MAIN_MENU_SPRING_TRAINING, 39, {1, 1}, 2},
    {MAIN_MENU_MANAGER_STATUS, 20, {-1}, 1},
    {MAIN_MENU_DATABASE_INFO, 1, {-1}, 1},
    {MAIN_MENU_DRAFT, 28, {1}, 1},
    {MAIN_MENU_RULE_5_DRAFT, 35, {1}, 1},
    {MAIN_MENU_AWARD_VOTING, 41, {1}, 1},
    {MAIN_MENU_ALL_STAR_VOTING, 41, {2}, 1},
};

// Opens a page through the registry and returns the result that brings the areas up. A page that
// can't be created ends the program, because the page ids passed here are fixed in the code; pages
// opened from a link are handled more mildly in handle, with a message and no change of page.
WM_RESULT_CODE open_page(int32_t page_id, const int32_t* values, int32_t count)
{
    if (!open_page_with_values(page_id, values, count))
        fatal_error("%s", "UPPER_AREA_PAGE::handle - unable to create page");
    return WM_RESULT_SHOW_AREAS;
}

// Makes the dialog a top-level object of the top area's container. This needs a page manager that
// already has that area.
void open_over_top_area(WM_SCREEN_OBJECT* dialog)
{
    if (app_page_manager != nullptr)
        if (WM_MANAGER* area = app_page_manager->get_area_container(AREA_TOP))
            area->add_top_level_object(dialog, false);
}

// The call does not wait for an answer: the handler runs on and returns, and the user's choice
// arrives later as the command of the button pressed.
void open_box(const char* title, const char* text, const DIALOG_BUTTON_SPEC* buttons, int32_t count)
{
    auto* box = new MESSAGE_BOX(&get_gui_skin(), title, text, buttons, count);
    if (box == nullptr)
        fatal_error("%s", "UPPER_AREA_PAGE::handle - unable to create message box");
    open_over_top_area(box);
}

// The command travels in user_data_1 and the callback is the top area's, which is how an answer
// comes back as a new command. The "Yes" of Clear Bookmarks, for example, carries
// MAIN_MENU_CONFIRM_CLEAR_BOOKMARKS, and that case does the work.
DIALOG_BUTTON_SPEC button(const char* caption, int32_t command, DIALOG_BUTTON_KIND kind)
{
    DIALOG_BUTTON_SPEC spec;
    spec.caption = caption;
    spec.user_data_1 = command;
    spec.user_data_2 = 0;
    spec.kind = kind;
    spec.callback = upper_area_callback;
    return spec;
}

// Links two commands: Game Setup and Add Bookmark store the dialog they open here, and the command
// of its positive button reads the entered text from it. That second command sets the pointer back
// to null once it has the text, because the dialog does not outlast its answer.
ENTER_TEXT_DIALOG* text_dialog = nullptr;

// False without a database or a current manager, so missing data never grants the right.
bool is_commissioner()
{
    return db != nullptr && db->current_manager != nullptr && db->current_manager->is_commissioner();
}

// Outside online leagues every manager passes.
bool needs_commissioner()
{
    // Also false while there is no world, so the commands that ask this are not held back then.
    return db != nullptr && db->world != nullptr && db->world->online_league_mode != 0 && !is_commissioner();
}

// The commands the menu model reserves for the commissioner. Acting as another club is
// always his; the rest only in an online league. Game Setup keeps its password prompt.
bool has_rights_for(int32_t command)
{
    switch (command)
    {
    case MAIN_MENU_ACT_AS:
        return is_commissioner();
    case -15: // the Add / Edit Human Managers dialog's OK
    case MAIN_MENU_ADD_MANAGER:
    case MAIN_MENU_SAVE_QUICKSTART:
    case MAIN_MENU_DATABASE_INFO:
    case MAIN_MENU_AWARD_VOTING:
    case MAIN_MENU_ALL_STAR_VOTING:
        return !needs_commissioner();
    // A command not listed passes here; one with a condition of its own tests it in its case, as
    // Game Setup does.
    default:
        return true;
    }
}

void open_address(const char* address)
{
    open_url_in_browser(address);
}

std::string replace_all(std::string text, const std::string& from, const std::string& to)
{
    // The search goes on behind the inserted text, so a replacement that contains the searched
    // text is not replaced again and the loop ends. Putting "24" in for "%major" resumes two
    // characters after the hit. The searched text must not be empty: it would match at every
    // position and the loop would never finish.
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}
} // namespace upper_area_commands_impl

namespace uac = upper_area_commands_impl;

std::string make_update_check_address()
{
    // Works on a copy of the query pattern. With version 2.5.7 a pattern "v=%major.%minor" would
    // become "v=2.5".
    std::string query = PRODUCT_UPDATE_QUERY;
    query = uac::replace_all(query, "%major", std::to_string(PRODUCT_VERSION_MAJOR));
    query = uac::replace_all(query, "%minor", std::to_string(PRODUCT_VERSION_MINOR));
    query = uac::replace_all(query, "%build", std::to_string(PRODUCT_VERSION_BUILD));
    // The platform goes in last, so its text is not itself searched for the number placeholders.
    query = uac::replace_all(query, "%p", PRODUCT_PLATFORM);
    return std::string(PRODUCT_UPDATE_ENDPOINT) + PRODUCT_UPDATE_PATH + "?" + query;
}

std::string make_about_text()
{
    char version[64];
    // snprintf stops at 63 characters and the closing zero, so a long platform text is cut off and
    // can't run over the buffer.
    std::snprintf(version, sizeof version, "Version %d.%d.%d (%s)", PRODUCT_VERSION_MAJOR,
                  PRODUCT_VERSION_MINOR, PRODUCT_VERSION_BUILD, PRODUCT_PLATFORM);
    std::string text = PRODUCT_TITLE;
    text += "\n";
    text += version;
    text += "\n\nSystem info:\n";
    text += get_system_info_string().c_str();
    return text;
}

// Takes the menu commands of the top area and the answers of the dialogs it opens. The tests run
// in a fixed order and the first match ends the call: search box, rights, shell command table,
// acting as a club, number ranges, page table, close codes, the switch, then almanacs and help.
// The result tells the framework what to show, rebuild or close. WM_RESULT_NOTHING is also the
// normal answer after opening a dialog. What value means depends on the command, such as a team id
// or a place in the list of recent pages.
WM_RESULT_CODE UPPER_AREA_PAGE::handle(WM_SCREEN_OBJECT* object, intptr_t command_word, intptr_t value)
{
    // Has to come first: a null object would equal a search box that is null, and the next branch
    // reads that box's text.
    if (object == nullptr)
    {
        error_msgbox("UPPER_AREA_PAGE::handle - invalid object");
        return WM_RESULT_NOTHING;
    }
    const int32_t command = static_cast<int32_t>(command_word);
    // The search box is known by its object, not by its command, so this test stands before
    // anything that looks at the command.
    if (object == search_box)
    {
        // An empty box is left alone; otherwise a search page would open with nothing to look for.
        if (search_box->text.length() == 0)
            return WM_RESULT_NOTHING;
        new GLOBAL_FIND_PAGE(search_box->text.c_str());
        return WM_RESULT_SHOW_AREAS;
    }
    // The menus leave these out for a manager without the rights; a command that
    // arrives all the same (a stale menu, a script) is refused here too.
    if (!uac::has_rights_for(command))
        return WM_RESULT_NOTHING;
    WM_RESULT_CODE result = WM_RESULT_NOTHING;
    // The call stands behind the rights test, so a registered handler is not reached by a command
    // refused there. It stands before the cases below, so a registration takes precedence over a
    // case for the same command, and the handler's result becomes the result of this call.
    const SHELL_COMMAND_CALL call{object, command, value, SHELL_MAIN_MENU, AREA_TOP};
    if (run_shell_command(call, &result))
        return result;

    if (command == MAIN_MENU_ACT_AS)
    {
        HUMAN_MANAGER* manager = db != nullptr ? db->current_manager : nullptr;
        if (manager != nullptr)
        {
            // The menu entry sends the team id as value. Team and organization get the same
            // number, and the league follows from the team; an id without a team gives league 0.
            const int32_t team_id = static_cast<int32_t>(value);
            const TEAM* team = db->get_team(team_id);
            manager->team_id = team_id;
            manager->organization_id = team_id;
            manager->league_id = team != nullptr ? team->league_id : 0;
            // The explanation appears once for each world: the flag is kept in the world and set
            // before the box opens, so later switches go through without it.
            if (db->world != nullptr && db->world->acting_as_notice_shown == 0)
            {
                db->world->acting_as_notice_shown = 1;
                const DIALOG_BUTTON_SPEC buttons[] = {
                    uac::button(translate("Help"), 20000010, DIALOG_BUTTON_HELP),
                    uac::button(translate("OK"), MAIN_MENU_CLOSE, DIALOG_BUTTON_POSITIVE)};
                uac::open_box(
                    translate("Attention!"),
                    "'Acting as' a manager does not take away the computer control of the team, it is for "
                    "temporary control only. To properly take control of a team, please go to the "
                    "'available jobs' screen which you can find in the manager menu.",
                    buttons, 2);
            }
        }
        // Returned whether or not the notice was opened, since the pages on screen were built for
        // the club before the switch.
        return WM_RESULT_RECREATE_ALL_PAGES;
    }
    // In the number ranges the command itself carries the number, as its distance from the first
    // one: MAIN_MENU_LEAGUE_SELECT_FIRST + 3 selects league 3. The ranges must not overlap, as the
    // earlier test would take the command.
    if (command >= MAIN_MENU_LEAGUE_SELECT_FIRST && command <= MAIN_MENU_LEAGUE_SELECT_LAST)
    {
        local_user.current_league_id = command - MAIN_MENU_LEAGUE_SELECT_FIRST;
        return WM_RESULT_RECREATE_ALL_PAGES;
    }
    if (command >= MAIN_MENU_TEAM_FIRST && command <= MAIN_MENU_TEAM_LAST)
    {
        // MAIN_MENU_TEAM_FIRST + 12 opens page 3 with the values 12, 1 and 0.
        const int32_t values[3] = {command - MAIN_MENU_TEAM_FIRST, 1, 0};
        return uac::open_page(3, values, 3);
    }
    for (const uac::PAGE_COMMAND& p : uac::page_commands)
        if (p.command == command)
            return uac::open_page(p.page_id, p.values, p.count);
    // Commands that do nothing but close the top-level object. A code in this list returns here
    // and never reaches the switch, so a command with work to do must stay out of it.
    for (int32_t code : main_menu_close_codes)
        if (code == command)
            return WM_RESULT_CLOSE_TOP_LEVEL;
    if (command >= MAIN_MENU_REPORT_FIRST && command <= MAIN_MENU_REPORT_LAST)
    {
        const int32_t values[2] = {1, 4};
        return uac::open_page(14, values, 2);
    }
    switch (command)
    {
    case MAIN_MENU_RESIGN:
        // Only a request: nothing about the manager changes within this call.
        quit_as_manager_requested = true;
        return WM_RESULT_NOTHING;
    case MAIN_MENU_GAME_SETUP:
    {
        WORLD* world = db != nullptr ? db->world : nullptr;
        // A manager's copy opens on his own Online Options: no password opens the rest.
        if (world != nullptr && world->is_locked() && world->member_copy != 0)
        {
            const int32_t values[3] = {local_user.current_league_id, 6, 12};
            return uac::open_page(21, values, 3);
        }
        // Three cases need no password: no world, a world that is not locked, and a commissioner.
        // The order of the tests also guards the pointers, for db is read only after world proved
        // not to be null, and a world can only have come from a db.
        if (world == nullptr || !world->is_locked() ||
            (db->current_manager != nullptr && db->current_manager->is_commissioner()))
        {
            const int32_t values[3] = {local_user.current_league_id, 6, 8};
            return uac::open_page(21, values, 3);
        }
        const DIALOG_BUTTON_SPEC buttons[] = {
            uac::button(translate("OK"), MAIN_MENU_CHECK_COMMISSIONER_PASSWORD, DIALOG_BUTTON_POSITIVE),
            uac::button(translate("Cancel"), MAIN_MENU_CLOSE, DIALOG_BUTTON_CANCEL)};
        // Kept in text_dialog because the check arrives as a separate command. Empty input is
        // allowed, so an empty entry is compared like any other and is not stopped by the dialog.
        uac::text_dialog =
            new ENTER_TEXT_DIALOG(&get_gui_skin(), "Enter Commish Password", "Enter Password:", nullptr, "",
                                  32, ENTER_TEXT_PASSWORD | ENTER_TEXT_ALLOW_EMPTY, buttons, 2, 0);
        uac::open_over_top_area(uac::text_dialog);
        return WM_RESULT_NOTHING;
    }
    case MAIN_MENU_CHECK_COMMISSIONER_PASSWORD:
    {
        WORLD* world = db != nullptr ? db->world : nullptr;
        // Without a dialog the comparison runs on an empty text.
        const char* entered = uac::text_dialog != nullptr ? uac::text_dialog->get_text() : "";
        if (world != nullptr && world->check_password(entered))
        {
            // The dialogs close only after the password has been compared, since the entered text
            // is read from one of them. After that neither the text nor the pointer may be used,
            // hence the reset on the next line.
            if (app_page_manager != nullptr)
                app_page_manager->close_all_dialogs(true);
            uac::text_dialog = nullptr;
            const int32_t values[3] = {local_user.current_league_id, 6, 8};
            return uac::open_page(21, values, 3);
        }
        const DIALOG_BUTTON_SPEC buttons[] = {
            uac::button(translate("Help"), 20000009, DIALOG_BUTTON_HELP),
            uac::button(translate("OK"), MAIN_MENU_CLOSE, DIALOG_BUTTON_POSITIVE)};
        uac::open_box(translate("Error!"), translate("You have entered the wrong password."), buttons, 2);
        // After a wrong entry the pointer is dropped as well; a new try starts at Game Setup,
        // which builds a new dialog and stores it again.
        uac::text_dialog = nullptr;
        return WM_RESULT_CLOSE_TOP_LEVEL;
    }
    case MAIN_MENU_PERFORMANCE_TESTS:
        run_performance_test();
        return WM_RESULT_NOTHING;
    case MAIN_MENU_SAVE_GAME:
        // Drawn before the save because the save runs inside this call, and the handler draws
        // nothing more until it has finished.
        APP_FRAMEWORK::draw_background_image(true);
        // Without a loaded game there is nothing to save and no message. A failed save is
        // reported, and the pages are rebuilt in that case too.
        if (db != nullptr && db->game_loaded != 0 && !db->save_database(false))
            error_msgbox("UPPER_AREA_PAGE::handle - unable to save game");
        return WM_RESULT_RECREATE_ALL_PAGES;
    case MAIN_MENU_CHECK_UPDATES:
        uac::open_address(make_update_check_address().c_str());
        return WM_RESULT_NOTHING;
    case MAIN_MENU_MAIN_SCREEN:
        show_start_screen();
        return WM_RESULT_NOTHING;
    case MAIN_MENU_OPEN_RECENT:
    {
        PAGE_LINK link;
        // value is the place in the list of recent pages. The link is filled into a local object,
        // and each of the two steps may fail; either failure is reported and leaves the page shown
        // as it is.
        if (!APP_FRAMEWORK::get_recent_page_link(static_cast<int32_t>(value), &link))
        {
            error_msgbox("UPPER_AREA_PAGE::handle - unable to get recent page link");
            return WM_RESULT_NOTHING;
        }
        if (!link.create_page())
        {
            error_msgbox("UPPER_AREA_PAGE::handle - unable to create page");
            return WM_RESULT_NOTHING;
        }
        // Asked for only after the page has been created, so a failed attempt does not touch the
        // menu.
        recent_menu_refresh_request = true;
        return WM_RESULT_SHOW_AREAS;
    }
    case MAIN_MENU_CLEAR_RECENT:
        // The links go first and the menu is refreshed afterwards, so that it no longer offers
        // them.
        APP_FRAMEWORK::free_recent_page_links();
        recent_menu_refresh_request = true;
        return WM_RESULT_NOTHING;
    case MAIN_MENU_CREDITS:
        open_credits_page(1);
        return WM_RESULT_SHOW_AREAS + 1;
    case MAIN_MENU_QUIT:
        // The handler returns normally; the flag alone does not end anything inside this call.
        quit_requested = 1;
        return WM_RESULT_NOTHING;
    case MAIN_MENU_SET_STARTING_PAGE:
    {
        // Only the question. The starting page changes when "Yes" comes back as
        // MAIN_MENU_CONFIRM_STARTING_PAGE.
        const DIALOG_BUTTON_SPEC buttons[] = {
            uac::button(translate("Help"), 20000030, DIALOG_BUTTON_HELP),
            uac::button(translate("Yes"), MAIN_MENU_CONFIRM_STARTING_PAGE, DIALOG_BUTTON_POSITIVE),
            uac::button(translate("No"), 64, DIALOG_BUTTON_NEGATIVE)};
        uac::open_box(
            translate("Set Starting Page"),
            translate("Are you sure you want to set this page to be your starting page each time you "
                      "sign-in? You can change this later from the preferences panel."),
            buttons, 3);
        return WM_RESULT_NOTHING;
    }
    case MAIN_MENU_CONFIRM_STARTING_PAGE:
    {
        PAGE_LINK link;
        // The link is fetched when the answer arrives, not when the question was asked, so it
        // describes the page current at that moment.
        if (!APP_FRAMEWORK::get_current_page_link(&link))
        {
            error_msgbox("UPPER_AREA_PAGE::handle - unable to get current page link");
            return WM_RESULT_NOTHING;
        }
        APP_FRAMEWORK::set_home_page_link(link);
        bookmark_menu_refresh_request = true;
        return WM_RESULT_RECREATE_PAGE_CLOSE_ALL;
    }
    case MAIN_MENU_CLEAR_BOOKMARKS:
    {
        // Nothing is removed yet; the bookmarks are freed in the case of the "Yes" command that
        // follows.
        const DIALOG_BUTTON_SPEC buttons[] = {
            uac::button(translate("Help"), 20000011, DIALOG_BUTTON_HELP),
            uac::button(translate("Yes"), MAIN_MENU_CONFIRM_CLEAR_BOOKMARKS, DIALOG_BUTTON_POSITIVE),
            uac::button(translate("No"), 67, DIALOG_BUTTON_NEGATIVE)};
        uac::open_box(translate("Clear Bookmarks"),
                      translate("Are you sure you want to clear all your bookmarks?"), buttons, 3);
        return WM_RESULT_NOTHING;
    }
    case MAIN_MENU_CONFIRM_CLEAR_BOOKMARKS:
        APP_FRAMEWORK::free_bookmark_page_links();
        bookmark_menu_refresh_request = true;
        return WM_RESULT_RECREATE_PAGE_CLOSE_ALL;
    case MAIN_MENU_ADD_BOOKMARK:
    {
        PAGE_LINK link;
        // The link serves only to suggest its title as the name here, and a link without a title
        // leaves the field empty. It is not kept: storing the bookmark fetches the current page's
        // link afresh.
        if (!APP_FRAMEWORK::get_current_page_link(&link))
        {
            error_msgbox("UPPER_AREA_PAGE::handle - unable to get current page link");
            return WM_RESULT_NOTHING;
        }
        const DIALOG_BUTTON_SPEC buttons[] = {
            uac::button(translate("Add"), MAIN_MENU_STORE_BOOKMARK, DIALOG_BUTTON_POSITIVE),
            uac::button(translate("Cancel"), 73, DIALOG_BUTTON_CANCEL)};
        uac::text_dialog =
            new ENTER_TEXT_DIALOG(&get_gui_skin(), "Add Bookmark", "Enter Name", nullptr,
                                  link.get_title() != nullptr ? link.get_title() : "", 100, 0, buttons, 2, 0);
        uac::open_over_top_area(uac::text_dialog);
        return WM_RESULT_NOTHING;
    }
    case MAIN_MENU_STORE_BOOKMARK:
    {
        PAGE_LINK link;
        if (!APP_FRAMEWORK::get_current_page_link(&link))
        {
            error_msgbox("UPPER_AREA_PAGE::handle - unable to get current page link");
            return WM_RESULT_NOTHING;
        }
        // The typed name replaces the link's title. It must be read before the result of this call
        // closes the dialogs; with no dialog the title becomes empty.
        link.set_title_string(uac::text_dialog != nullptr ? uac::text_dialog->get_text() : "");
        uac::text_dialog = nullptr;
        // The bookmark menu is refreshed only if the link was really added.
        if (!APP_FRAMEWORK::add_bookmark_page_link(link))
        {
            error_msgbox("UPPER_AREA_PAGE::handle - unable to add bookmark page link");
            return WM_RESULT_NOTHING;
        }
        bookmark_menu_refresh_request = true;
        return WM_RESULT_RECREATE_PAGE_CLOSE_ALL;
    }
    case MAIN_MENU_OPEN_BOOKMARK:
    {
        PAGE_LINK link;
        // Runs like opening a recent page, but without a menu refresh, as nothing here changes the
        // list of bookmarks.
        if (!APP_FRAMEWORK::get_bookmark_page_link(static_cast<int32_t>(value), &link))
        {
            error_msgbox("UPPER_AREA_PAGE::handle - unable to get bookmark page link");
            return WM_RESULT_NOTHING;
        }
        if (!link.create_page())
        {
            error_msgbox("UPPER_AREA_PAGE::handle - unable to create page");
            return WM_RESULT_NOTHING;
        }
        return WM_RESULT_SHOW_AREAS;
    }
    case MAIN_MENU_OPEN_HOME_LINK:
    {
        PAGE_LINK link;
        APP_FRAMEWORK::get_home_page_link(&link);
        if (!link.create_page())
        {
            error_msgbox("UPPER_AREA_PAGE::handle - unable to create page");
            return WM_RESULT_NOTHING;
        }
        return WM_RESULT_SHOW_AREAS;
    }
    case MAIN_MENU_REBUILD:
        return WM_RESULT_RECREATE_ALL_PAGES_CLOSE_ALL;
    case MAIN_MENU_HELP:
        help_requested = true;
        return WM_RESULT_NOTHING;
    case MAIN_MENU_HELP_INDEX:
        APP_FRAMEWORK::open_help_index();
        return WM_RESULT_NOTHING;
    case MAIN_MENU_FAQ:
        uac::open_address(PRODUCT_FAQ_ADDRESS);
        return WM_RESULT_NOTHING;
    case MAIN_MENU_SUPPORT:
        uac::open_address(PRODUCT_SUPPORT_ADDRESS);
        return WM_RESULT_NOTHING;
    case MAIN_MENU_VIDEO_TUTORIALS:
        uac::open_address(PRODUCT_VIDEOS_ADDRESS);
        return WM_RESULT_NOTHING;
    case MAIN_MENU_MANUAL:
        uac::open_address(PRODUCT_MANUAL_ADDRESS);
        return WM_RESULT_NOTHING;
    case MAIN_MENU_COMMUNITY:
        uac::open_address(PRODUCT_FORUM_ADDRESS);
        return WM_RESULT_NOTHING;
    case MAIN_MENU_MODS:
        uac::open_address(PRODUCT_MODS_ADDRESS);
        return WM_RESULT_NOTHING;
    case MAIN_MENU_ABOUT:
    {
        // The cursor is changed while the system information is collected and set back once the
        // box stands. No return may come between the two calls, or the changed cursor would stay.
        set_mouse_cursor(2, false);
        const std::string text = make_about_text();
        const DIALOG_BUTTON_SPEC buttons[] = {uac::button(translate("OK"), 88, DIALOG_BUTTON_POSITIVE)};
        uac::open_box(translate("About"), text.c_str(), buttons, 1);
        set_mouse_cursor(0, false);
        return WM_RESULT_NOTHING;
    }
    case MAIN_MENU_ALMANAC_OPTIONS:
    {
        // The same page as Game Setup, which passes 8 or 12 as the third value where this passes
        // 11.
        const int32_t values[3] = {local_user.current_league_id, 6, 11};
        if (!open_page_with_values(21, values, 3))
            fatal_error("%s", "UPPER_AREA_PAGE::handle - unable to create game setup page");
        return WM_RESULT_SHOW_AREAS;
    }
    case MAIN_MENU_RELOAD_SKIN:
    {
        GUI_SKIN& skin = get_gui_skin();
        // Copied into a string of its own, because load works on the same skin object and the name
        // must stay valid while it runs.
        const std::string name = skin.get_name();
        // An empty name counts as a failure without load being tried, since the first test
        // decides.
        if (name.empty() || !skin.load(name.c_str(), &get_app_config(), true, nullptr, nullptr))
        {
            error_msgbox("UPPER_AREA_PAGE::handle - unable to load skin");
            return WM_RESULT_NOTHING;
        }
        // The order matters: the style sets are taken from the skin just loaded, the areas are
        // laid out next, and the pages are rebuilt last, on top of both.
        load_vorn_style_sets(skin);
        APP_FRAMEWORK::layout_screen_areas();
        return WM_RESULT_RECREATE_ALL_PAGES;
    }
    case MAIN_MENU_GENERATE_ALMANAC:
    {
        // Only the question, because writing the almanac takes time; the work starts with
        // MAIN_MENU_CONFIRM_ALMANAC.
        const DIALOG_BUTTON_SPEC buttons[] = {
            uac::button(translate("Yes"), MAIN_MENU_CONFIRM_ALMANAC, DIALOG_BUTTON_POSITIVE),
            uac::button(translate("No"), 30004, DIALOG_BUTTON_NEGATIVE)};
        uac::open_box(
            translate("Almanac"),
            translate("Do you really want to generate the almanac now? This will need some time, depending "
                      "on your almanac settings and of the size of your league."),
            buttons, 2);
        return WM_RESULT_NOTHING;
    }
    case MAIN_MENU_LOAD_ONLINE_FILE:
    {
        // Outside an online league the command ends without a message.
        if (db == nullptr || db->world == nullptr || db->world->online_league_mode == 0)
            return WM_RESULT_NOTHING;
        if (is_online_league_master_game())
        {
            // Told before any question: there is nothing to confirm on the master.
            const DIALOG_BUTTON_SPEC refused[] = {
                uac::button(translate("OK"), MAIN_MENU_CLOSE_LOAD_ONLINE_FILE, DIALOG_BUTTON_POSITIVE)};
            uac::open_box(translate("Load online league file"), translate(LEAGUE_FILE_MASTER_TEXT), refused, 1);
            return WM_RESULT_NOTHING;
        }
        const DIALOG_BUTTON_SPEC buttons[] = {
            uac::button(translate("Help"), 20000016, DIALOG_BUTTON_HELP),
            uac::button(translate("OK"), MAIN_MENU_CONFIRM_LOAD_ONLINE_FILE, DIALOG_BUTTON_POSITIVE),
            uac::button(translate("Cancel"), MAIN_MENU_CLOSE_LOAD_ONLINE_FILE, DIALOG_BUTTON_CANCEL)};
        uac::open_box(translate("Load online league file"),
                      translate("Do you really want to download the online league files? This will overwrite your "
                                "current league files!"),
                      buttons, 3);
        return WM_RESULT_NOTHING;
    }
    case MAIN_MENU_CONFIRM_LOAD_ONLINE_FILE:
    {
        // The dialogs go before the load, so none of them is left standing over game data that the
        // load exchanges.
        if (app_page_manager != nullptr)
            app_page_manager->close_all_dialogs(true);
        // The text tells of success or failure alike. It is kept until the box at the end, and the
        // steps between run in both cases.
        const std::string text = load_online_league_file();
        request_rebuild_of_every_area();
        const int32_t values[1] = {1};
        // The result is not used, as the box still has to open over the new page; the same value
        // is returned at the end of the case.
        uac::open_page(5, values, 1);
        const DIALOG_BUTTON_SPEC buttons[] = {
            uac::button(translate("Help"), 20000017, DIALOG_BUTTON_HELP),
            uac::button(translate("OK"), MAIN_MENU_CLOSE_LOAD_ONLINE_FILE, DIALOG_BUTTON_POSITIVE)};
        uac::open_box(translate("Load online league file"), text.c_str(), buttons, 2);
        return WM_RESULT_SHOW_AREAS;
    }
    case MAIN_MENU_CLOSE_LOAD_ONLINE_FILE:
        return WM_RESULT_DELETE_TOP_LEVEL;
    case MAIN_MENU_CONFIRM_ALMANAC:
        // Without a world no almanac is written, and the question box closes all the same.
        if (db != nullptr && db->world != nullptr)
        {
            create_season_almanac(db->world->date.get_year());
            // The Game menu offers the almanacs as they stood when the top area was built:
            // built again, it offers the one just written.
            if (app_page_manager != nullptr)
                app_page_manager->request_rebuild(AREA_TOP);
        }
        return WM_RESULT_CLOSE_TOP_LEVEL;
    case MAIN_MENU_WATCH_REPLAY:
    {
        // The chooser is given the game's replays folder, so a loaded game that has one is
        // required before it is built.
        if (db == nullptr || db->game_loaded == 0 || db->replays_folder == nullptr)
        {
            error_msgbox(translate(REPLAY_NOT_LOADED));
            return WM_RESULT_NOTHING;
        }
        const DIALOG_BUTTON_SPEC buttons[2] = {
            uac::button(translate("Open"), MAIN_MENU_LOAD_REPLAY, DIALOG_BUTTON_POSITIVE),
            uac::button(translate("Cancel"), MAIN_MENU_CLOSE, DIALOG_BUTTON_CANCEL)};
        auto* chooser = new SELECT_FILE_DIALOG(&get_gui_skin(), translate("Watch Saved Replay"), *db->replays_folder,
                                               nullptr, 0, "rpl", &get_recent_paths_config(), "REPLAYS", buttons, 2,
                                               nullptr, 0);
        if (chooser == nullptr)
            fatal_error("%s", "UPPER_AREA_PAGE::handle - unable to create select file dialog");
        uac::open_over_top_area(chooser);
        return WM_RESULT_NOTHING;
    }
    case MAIN_MENU_LOAD_REPLAY:
    {
        // Only a file of the game's replays folder is read, by its plain name, through
        // the validating reader.
        auto* chooser = dynamic_cast<SELECT_FILE_DIALOG*>(find_dialog_of_button(object));
        std::string name;
        // Lets two spellings of one folder compare equal: "/games/replays/" and "/games/replays"
        // both give the second form. A path of a single "/" is kept, so the result does not become
        // empty.
        auto without_slash = [](std::string path) {
            while (path.size() > 1 && path.back() == '/')
                path.pop_back();
            return path;
        };
        // If the user has moved the chooser to another folder, the name stays empty. Otherwise the
        // later lookup by plain name could open a different file of the same name in the replays
        // folder.
        if (chooser != nullptr && db != nullptr && db->replays_folder != nullptr &&
            without_slash(chooser->current_folder.get_path()) == without_slash(db->replays_folder->get_path()))
        {
            // The ring is handed to the chooser for the returned text, so it has to live until
            // that text is copied into name.
            TEMP_STRING_RING ring;
            const char* chosen = chooser->get_selected_path(&ring);
            name = chosen != nullptr ? chosen : "";
            // "/games/replays/final.rpl" becomes "final.rpl"; a name without a slash stays whole.
            if (const size_t slash = name.find_last_of('/'); slash != std::string::npos)
                name = name.substr(slash + 1);
        }
        // Comes only after the name is copied, since the chooser is one of the dialogs closed
        // here. Neither chooser nor object may be used from here on.
        if (app_page_manager != nullptr)
            app_page_manager->close_all_dialogs(true);
        if (name.empty())
        {
            error_msgbox(translate(REPLAY_NOT_LOADED));
            return WM_RESULT_STOP;
        }
        const int32_t result = open_replay_file(name.c_str());
        // Once the dialogs are closed this case never returns WM_RESULT_NOTHING: the missing name
        // above and a replay that did not open both give WM_RESULT_STOP, because the button that
        // sent the command may be gone with its dialog.
        return result != WM_RESULT_NOTHING ? result : WM_RESULT_STOP;
    }
    case MAIN_MENU_SELECT_MANAGER:
    {
        auto* dialog = new SELECT_MANAGER_DIALOG(false);
        if (dialog == nullptr)
            fatal_error("%s", "UPPER_AREA_PAGE::handle - unable to create select manager dialog");
        uac::open_over_top_area(dialog);
        return WM_RESULT_NOTHING;
    }
    default:
        // A command without a case goes on to the two ranges below; if neither takes it, the call
        // ends with WM_RESULT_NOTHING.
        break;
    }
    if (command >= MAIN_MENU_ALMANAC_FIRST && command <= MAIN_MENU_ALMANAC_LAST)
    {
        const int32_t index = command - MAIN_MENU_ALMANAC_FIRST;
        // The range test rules out a negative index, so only the upper end is tested here. With
        // three almanacs the indexes 0 to 2 are valid, and MAIN_MENU_ALMANAC_FIRST + 3 is
        // reported.
        if (db == nullptr || db->game_loaded == 0 || index >= db->almanac_files.count)
        {
            error_msgbox("UPPER_AREA_PAGE::handle - unable to open almanac");
            return WM_RESULT_NOTHING;
        }
        const auto* name = static_cast<const KWEL_STRING*>(db->almanac_files.items[index]);
        FOLDER folder;
        // Each enter starts from the folder reached before it, so the order of the tests is the
        // path: saved games, game name, "news", almanac name. The first step that fails skips the
        // rest, and a null name is caught before it is used.
        if (name == nullptr || !folder.set("$SAVEDGAMES") || !folder.enter(db->game_name.c_str(), false) ||
            !folder.enter("news", false) || !folder.enter(name->c_str(), false))
        {
            error_msgbox("UPPER_AREA_PAGE::handle - unable to open almanac");
            return WM_RESULT_NOTHING;
        }
        FILE_INFO info;
        // Looked up first so that a missing start page gets its own message and is not handed to
        // the desktop.
        if (!folder.get_file_info("index.html", &info))
        {
            error_msgbox("UPPER_AREA_PAGE::handle - unable to open almanac. Could not find file index.html.");
            return WM_RESULT_NOTHING;
        }
        open_document(&folder, "index.html");
        return WM_RESULT_NOTHING;
    }
    // Help ids serve as commands themselves, so a help button needs no case of its own.
    if (command >= HELP_ID_FIRST_COMMAND && command <= HELP_ID_LAST_COMMAND)
        APP_FRAMEWORK::open_help_for_id(command, 0, 0);
    return WM_RESULT_NOTHING;
}

// Loads the file and then brings the user's view in line with the new game; the returned text is
// meant for the message box. After a failed load neither the manager nor the league shown is
// touched.
std::string UPPER_AREA_PAGE::load_online_league_file()
{
    const LEAGUE_FILE_LOAD_RESULT result = load_online_league_file_into_game();
    if (result.loaded)
    {
        // Id 0 means the load settled on no manager, so the user is asked to choose one.
        if (result.manager_id == 0)
            request_manager_selection();
        else if (db != nullptr && db->current_manager != nullptr)
        {
            // The league shown follows the manager's. A manager without a league has 0 there, and
            // the league shown before is kept.
            if (db->current_manager->league_id != 0)
                local_user.current_league_id = db->current_manager->league_id;
        }
    }
    return translate(result.text.c_str());
}

// The Game menu's "Run Performance Tests": how long the operations the program leans on
// take on this machine, each step timed on its own and written to the log.
namespace upper_area_performance_impl
{
constexpr const char* TAG = "Performance Test";

void log_step(const char* label, uint32_t started)
{
    // The difference is unsigned: with a 32-bit clock that wraps around, a start at 4294967290 and
    // an end at 4 still give 10 msec.
    const std::string line = std::string(label) + ulong_to_string(get_milliseconds() - started) + " msec.";
    add_to_log_file(TAG, line.c_str());
}

void log_skipped(const char* label, const char* why)
{
    // Uses the label of the timed step, so each numbered step has its line in the log even when it
    // did not run.
    add_to_log_file(TAG, (std::string(label) + "skipped: " + why).c_str());
}

} // namespace upper_area_performance_impl

// Runs all steps in one go and returns when the last is done. They share one list and depend on
// their order: what #2 and #4 put in, #3 and #5 take out, and #10 and #11 sort the copy made by
// #9. The start time is taken anew before each timed step, so preparation between steps is not
// counted.
void UPPER_AREA_PAGE::run_performance_test()
{
    namespace uap = upper_area_performance_impl;
    PTRARRAY list(1000);
    // Longer than the 100 characters a step may cut from it, so each string gets the full length
    // drawn.
    const std::string digits = "12345678901234567890123456789012345678901234567890123456789012345678901234567890"
                               "123456789012345678901234567890";
    uint32_t started = get_milliseconds();
    for (int32_t i = 0; i < 10000000; ++i)
        get_random_number_in_range(0, 9);
    uap::log_step("#1 - Multiplying/random msec. = ", started);

    started = get_milliseconds();
    for (int32_t i = 0; i < 100000; ++i)
        list.add(new int32_t(get_random_number_in_range(0, 1000)));
    uap::log_step("#2 - Create PTRARRAY/LONG = ", started);
    started = get_milliseconds();
    for (int32_t i = 0; i < list.count; ++i)
        delete static_cast<int32_t*>(list.items[i]);
    list.clear();
    uap::log_step("#3 - Delete PTRARRAY/LONG = ", started);

    started = get_milliseconds();
    for (int32_t i = 0; i < 100000; ++i)
        list.add(new KWEL_STRING(digits.substr(0, static_cast<size_t>(get_random_number_in_range(0, 100))).c_str()));
    uap::log_step("#4 - Create PTRARRAY/KWEL_STRING = ", started);
    started = get_milliseconds();
    for (int32_t i = 0; i < list.count; ++i)
        delete static_cast<KWEL_STRING*>(list.items[i]);
    list.clear();
    uap::log_step("#5 - Delete PTRARRAY/KWEL_STRING = ", started);

    // The game's own files and players: only with a game open.
    const bool game_open = db != nullptr && db->game_loaded != 0 && db->game_folder != nullptr;
    // Opened once outside the timing, only to learn the size. No game, no file and an empty file
    // all lead to 0 and skip the step, which also keeps the range 0 to size - 1 below valid.
    DATA_FILE* probe = game_open ? db->game_folder->open_data_file("players.dat", DATA_FILE_READ) : nullptr;
    const int32_t size = probe != nullptr ? probe->get_size() : 0;
    if (probe != nullptr)
        close_data_file(probe);
    if (size > 0)
    {
        started = get_milliseconds();
        for (int32_t i = 0; i < 10000; ++i)
            if (DATA_FILE* file = db->game_folder->open_data_file("players.dat", DATA_FILE_READ))
            {
                // For a file of 500 bytes the position lies between 0 and 499.
                file->set_position(get_random_number_in_range(0, size - 1), false);
                close_data_file(file);
            }
        uap::log_step("#6 - DATA_FILE open/close = ", started);
    }
    else
        uap::log_skipped("#6 - DATA_FILE open/close = ", "no open game with its players.dat");

    started = get_milliseconds();
    FOLDER names;
    // If the folder can't be entered nothing is opened, yet the step is still logged, with hardly
    // any time. A failed open is passed over in the same way.
    if (names.set_from_path("$MYCUSTDATA") && names.enter("database"))
        for (int32_t i = 0; i < 10000; ++i)
            if (TEXT_FILE* file = names.open_text_file("first_names.txt", 0))
                close_text_file(file);
    uap::log_step("#7 - TEXT_FILE open/close = ", started);

    // Steps #8 to #11 need at least one player, because the random index is drawn from 0 to active
    // - 1.
    const int32_t active = game_open ? db->active_players.count : 0;
    if (active <= 0)
    {
        for (const char* label : {"#8 - Load objects from PTRARRAY = ", "#9 - Copy available_players array PTRARRAY = ",
                                  "#10 - Sort copy of available_players by names = ",
                                  "#11 - Sort copy of available_players by numbers = "})
            uap::log_skipped(label, "no open game with active players");
    }
    else
    {
        started = get_milliseconds();
        const void* seen = nullptr;
        for (int32_t i = 0; i < 1000000; ++i)
            seen = db->active_players.items[get_random_number_in_range(0, active - 1)];
        // Marks the value as deliberately unused; only the time of the reads counts.
        static_cast<void>(seen);
        uap::log_step("#8 - Load objects from PTRARRAY = ", started);
        started = get_milliseconds();
        for (int32_t i = 0; i < active; ++i)
            list.add(db->active_players.items[i]);
        uap::log_step("#9 - Copy available_players array PTRARRAY = ", started);
        started = get_milliseconds();
        // The two sorts alternate, so each one finds the list in the order left by the other and
        // has real work to do. The 500 rounds make 1000 sorts.
        for (int32_t i = 0; i < 500; ++i)
        {
            // Both orders A to Z: first name then last name, then last name then first.
            list.sort(compare_players_by_first_name, 0);
            list.sort(compare_players_by_name, 0);
        }
        uap::log_step("#10 - Sort copy of available_players by names = ", started);
        started = get_milliseconds();
        // The same alternation by id and by team and league, with 4000 rounds or 8000 sorts.
        for (int32_t i = 0; i < 4000; ++i)
        {
            list.sort(compare_persons_by_id, 1);
            list.sort(compare_persons_by_team_league, 1);
        }
        uap::log_step("#11 - Sort copy of available_players by numbers = ", started);
    }
    // The entries are borrowed from active_players, so they are dropped without a delete, unlike
    // after #2 and #4.
    list.clear();
    // The message box only announces the end here; it does not report an error.
    error_msgbox("Nix error - performance test complete :)");
}
