// The global navigation callback: names, Back and Next, link texts, help ids and the
// auto-play commands.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/framework/app_framework.h"
#include "app/framework/app_globals.h"
#include "app/framework/local_user.h"
#include "app/framework/page_base.h"
#include "app/framework/page_registry.h"
#include "gui/core/wm_page_manager.h"
#include "model/database/database.h"
#include "model/people/human_manager.h"
#include "model/world/league.h"
#include "model/world/world.h"
#include "platform/app_hooks.h"
#include "platform/desktop.h"
#include "platform/keyboard_handler.h"
#include "platform/program_entry.h"
#include "util/auto_play_stop.h"
#include "util/page_link.h"
#include "util/pending_alert.h"
#include "platform/folder.h"
#include "util/kept_game_file.h"

namespace global_callback_impl
{
// Link text builds its buttons from a second list of these numbers in hyper_text.cpp, so a value
// changed here must change there too, or the click lands in another case or in none.
enum : int32_t
{
    COMMAND_RESULT = -1000,
    COMMAND_BACK = -1001,
    COMMAND_NEXT = -1002,
    COMMAND_TEAM = -1004,
    COMMAND_PLAYER = -1005,
    COMMAND_PLAYER_ACTIONS = -1006,
    COMMAND_PAGE_LINK = -1007,
    COMMAND_ITEM_LINK = -1009,
    COMMAND_COACH = -1010,
    COMMAND_COACH_ACTIONS = -1011,
    COMMAND_NATION = -1012,
    COMMAND_BROWSER = -1014,
    COMMAND_MANAGER_HOME = -1015,
    COMMAND_ONE_DAY = -1017,
    COMMAND_TO_MONDAY = -1018,
    COMMAND_TO_MONTH = -1019,
    COMMAND_TO_YEAR = -1020,
    COMMAND_THROUGH_PLAYOFFS = -1021,
    COMMAND_TO_EVENT = -1022,
    COMMAND_EXTERNAL_BROWSER = -1023,
    COMMAND_SIM_DIALOG = -1025,
    COMMAND_HELP = -1026,
};

constexpr int32_t KEY_ESCAPE = 9;
constexpr int32_t MONDAY = 2;
constexpr uint8_t LEAGUE_IN_PLAYOFFS = 3;

// Gives 0 while there is no page manager or no current area, so callers can compare or pass on the
// result without a null test of their own.
int32_t current_page_id()
{
    WM_PAGE_MANAGER* m = app_page_manager;
    if (m == nullptr || m->current_area == nullptr)
        return 0;
    return m->current_area->current().page_id;
}

// Whatever stops a run of days besides its own end: Escape, a notice or stop request a
// day raised, the program asked to stop.
bool must_stop_after_day()
{
    // Asked only once a day has been simulated, so the day that raised the notice or stop request
    // is always played to its end before the run breaks off.
    return is_pending_alert() || get_auto_play_stop_request().pending || is_stop_requested() || quit_requested != 0;
}

// Runs the days of an auto-play command here; the loop's own end by command.
void run_days(int32_t command, intptr_t argument)
{
    WORLD* world = db != nullptr ? db->world : nullptr;
    if (world == nullptr)
        return;
    APP_BATCH_SCOPE batch;
    // Clearing the last key here keeps an Escape pressed before the run from ending it at once.
    // From this point the loop may only be left by break: a return inside it would skip the
    // release of the key queue below.
    take_key_queue();
    set_last_key(0);
    // Taken before the first day because world->date moves on during the run. A run to the next
    // month that starts in month 5 ends as soon as the date reads another month, before any day of
    // that month is simulated.
    const int8_t month = world->date.get_month();
    const int16_t year = world->date.get_year();
    const LEAGUE* league = db->get_league(local_user.current_league_id);
    for (int32_t days = 0;; ++days)
    {
        // This test and the event test also run before the first day, so the run plays no day at
        // all when the league is missing or not in its playoffs, or when the event is already due
        // today.
        if (command == COMMAND_THROUGH_PLAYOFFS && (league == nullptr || league->league_state != LEAGUE_IN_PLAYOFFS))
            break;
        if (command == COMMAND_TO_EVENT &&
            world->has_event_today(static_cast<int32_t>(argument), local_user.current_league_id, true))
            break;
        // The calendar tests wait until one day has been played. Without this, a run to Monday
        // started on a Monday would stop at once; with it, the run goes on to the following
        // Monday.
        if (days > 0)
        {
            if (command == COMMAND_TO_MONDAY && world->date.get_day_of_week() == MONDAY)
                break;
            if (command == COMMAND_TO_MONTH && world->date.get_month() != month)
                break;
            if (command == COMMAND_TO_YEAR && world->date.get_year() != year)
                break;
        }
        if (peek_last_key() == KEY_ESCAPE)
            break;
        if (!world->simulate_day(true))
            break;
        if (must_stop_after_day() || peek_last_key() == KEY_ESCAPE)
            break;
    }
    // The Escape that ended the run is wiped so that it isn't still the last key for whatever
    // reads it next.
    set_last_key(0);
    release_key_queue();
}

// An online league's days are the commissioner's to play.
bool is_auto_play_locked()
{
    // An online league without a current manager counts as locked. Without a world the answer is
    // false, so callers still make their own null test before they play a day.
    return db != nullptr && db->world != nullptr && db->world->online_league_mode != 0 &&
           (db->current_manager == nullptr || !db->current_manager->is_commissioner());
}

// The profile's display setting picks one of two ways. With 1 the command is handed to the
// simulation page and this returns at once; otherwise the days run here before it returns, and all
// pages are recreated because the world has changed under them.
WM_RESULT_CODE auto_play(int32_t command, intptr_t argument)
{
    if (is_auto_play_locked())
        return WM_RESULT_NOTHING;
    if (local_user.auto_play_display == 1)
    {
        // The simulation page runs the days and switches the menus on again.
        if (page_base_services().enable_menus != nullptr)
            page_base_services().enable_menus(false);
        const WORLD* world = db != nullptr ? db->world : nullptr;
        // Packs the date into one decimal number: year 1998, month 4, day 5 gives 19980000 + 400 +
        // 5 = 19980405. It is 0 when there is no world.
        const int32_t date = world != nullptr ? world->date.get_year() * 10000 + world->date.get_month() * 100 +
                                                    world->date.get_day()
                                              : 0;
        const int32_t values[3] = {command, static_cast<int32_t>(argument), date};
        open_page_with_values(PAGE_ID_SIM, values, 3);
        return WM_RESULT_SHOW_AREAS;
    }
    run_days(command, argument);
    return WM_RESULT_RECREATE_ALL_PAGES;
}

// The list's array is a temporary of the calling expression, so the pointer passed on here is
// valid only until that expression ends.
bool open_values(PAGE_ID id, std::initializer_list<int32_t> values)
{
    return open_page_with_values(id, values.begin(), static_cast<int32_t>(values.size()));
}

void open_report_in_browser()
{
    std::string folder, file;
    const auto get = page_base_services().get_shown_report;
    if (get == nullptr || !get(&folder, &file) || folder.empty() || file.empty())
        return;
    // A kept box score is stored compressed: the desktop's browser gets a plain copy.
    FOLDER source;
    source.set_from_absolute_path(folder.c_str());
    FOLDER shown;
    // When no browsable copy can be had, folder keeps the report's own path and the address below
    // points at the original file.
    if (get_browsable_folder(source, file.c_str(), &shown))
        folder = shown.get_path();
    // One argument to the browser, never through a shell.
    open_url_in_browser(APP_FRAMEWORK::make_file_address(folder.c_str(), file.c_str()).c_str());
}
} // namespace global_callback_impl

namespace gci = global_callback_impl;

std::string APP_FRAMEWORK::make_file_address(const char* folder_path, const char* file_name)
{
    std::string path = folder_path != nullptr ? folder_path : "";
    if (!path.empty() && path.back() != '/' && path.back() != '\\')
        path += '/';
    path += file_name != nullptr ? file_name : "";
    std::string address = "file://";
    static const char hex[] = "0123456789ABCDEF";
    // The bytes must be unsigned, since a negative char would index outside the hex table. Byte
    // 0xE9 gives hex[14] and hex[9], so "%E9"; a multi-byte character is encoded byte by byte.
    for (const unsigned char c : path)
    {
        const unsigned char ch = c == '\\' ? '/' : c;
        if ((ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9') || ch == '-' ||
            ch == '.' || ch == '_' || ch == '~' || ch == '/')
            address += static_cast<char>(ch);
        else
        {
            address += '%';
            address += hex[ch >> 4];
            address += hex[ch & 15];
        }
    }
    return address;
}

// The argument's meaning depends on the command: an id for most, a pointer to text for page links
// and help. The result code tells the caller what to refresh: nothing, the shown areas or all
// pages.
WM_RESULT_CODE APP_FRAMEWORK::global_handle_callback(WM_SCREEN_OBJECT* object, intptr_t command_in, intptr_t argument)
{
    // Nothing leaves the simulation page while it runs its days.
    if (gci::current_page_id() == PAGE_ID_SIM)
        return WM_RESULT_NOTHING;
    const int32_t command = static_cast<int32_t>(command_in);
    // Cut to 32 bits, so it has no meaning where the argument is a pointer; those cases read
    // argument itself.
    const int32_t id = static_cast<int32_t>(argument);
    PAGE_BASE_SERVICES& services = page_base_services();
    switch (command)
    {
    // The button carries its own result code as the argument, which goes back unchanged.
    case gci::COMMAND_RESULT:
        return id;
    case gci::COMMAND_BACK:
        return move_in_page_history(1);
    case gci::COMMAND_NEXT:
        return move_in_page_history(0);
    case gci::COMMAND_TEAM:
        gci::open_values(3, {id, 1, 0});
        return WM_RESULT_SHOW_AREAS;
    case gci::COMMAND_PLAYER:
        // In the full-screen area the click belongs to the page on show, which gets it with the
        // original command and argument. Only when there is no such page does the player page open
        // as usual.
        if (app_page_manager != nullptr && app_page_manager->current_area_index == AREA_FULL_SCREEN)
            if (WM_PAGE_BASE* page = WM_PAGE_BASE::get_current_page())
                return page->handle(object, command_in, argument);
        gci::open_values(4, {id, 1, 0});
        return WM_RESULT_SHOW_AREAS;
    case gci::COMMAND_PLAYER_ACTIONS:
        if (services.open_player_action_menu != nullptr)
            services.open_player_action_menu(id, gci::current_page_id());
        return WM_RESULT_NOTHING;
    case gci::COMMAND_PAGE_LINK:
    {
        PAGE_LINK link;
        // The text is read through the button's pointer, so the link record that owns it must
        // still exist when the click arrives.
        if (!PAGE_DEFINITION::set_from_string(&link, reinterpret_cast<const char*>(argument)))
        {
            error_msgbox("APP_FRAMEWORK::global_handle_callback - unable to set from string");
            return WM_RESULT_NOTHING;
        }
        if (!link.create_page())
            error_msgbox("APP_FRAMEWORK::global_handle_callback - unable to create page");
        return WM_RESULT_SHOW_AREAS;
    }
    case gci::COMMAND_ITEM_LINK:
        // The cast gives null both when no page is current and when the current page is not a
        // PAGE_BASE; either way the click does nothing.
        if (auto* page = dynamic_cast<PAGE_BASE*>(WM_PAGE_BASE::get_current_page()))
            return page->handle_page(object, command_in, argument);
        return WM_RESULT_NOTHING;
    case gci::COMMAND_COACH:
        gci::open_values(27, {id, 1, local_user.current_league_id});
        return WM_RESULT_SHOW_AREAS;
    case gci::COMMAND_COACH_ACTIONS:
        if (services.open_coach_action_menu != nullptr)
            services.open_coach_action_menu(id);
        return WM_RESULT_NOTHING;
    case gci::COMMAND_NATION:
        // The nation and manager pages' first value (the user id) starts at -1, as
        // their link constructors start it.
        gci::open_values(30, {-1, id});
        return WM_RESULT_SHOW_AREAS;
    case gci::COMMAND_BROWSER:
        if (services.open_browser_page != nullptr && services.open_browser_page(object))
            return WM_RESULT_SHOW_AREAS;
        return WM_RESULT_NOTHING;
    case gci::COMMAND_MANAGER_HOME:
        gci::open_values(5, {-1, 1});
        return WM_RESULT_SHOW_AREAS;
    case gci::COMMAND_ONE_DAY:
        // A single day is played here whatever the display setting says, so it needs its own check
        // of the lock that auto_play makes for the longer runs.
        if (gci::is_auto_play_locked())
            return WM_RESULT_NOTHING;
        if (db != nullptr && db->world != nullptr)
        {
            // The inner block closes the batch before the result asks for all pages to be
            // recreated.
            APP_BATCH_SCOPE batch;
            db->world->simulate_day(true);
        }
        return WM_RESULT_RECREATE_ALL_PAGES;
    // These share one path because the command itself is the stop condition that run_days tests;
    // only the event run uses the argument there.
    case gci::COMMAND_TO_MONDAY:
    case gci::COMMAND_TO_MONTH:
    case gci::COMMAND_TO_YEAR:
    case gci::COMMAND_THROUGH_PLAYOFFS:
    case gci::COMMAND_TO_EVENT:
        return gci::auto_play(command, argument);
    case gci::COMMAND_EXTERNAL_BROWSER:
        gci::open_report_in_browser();
        return WM_RESULT_NOTHING;
    case gci::COMMAND_SIM_DIALOG:
        // Checked before the dialog opens, so a manager who may not play the days is never offered
        // it.
        if (gci::is_auto_play_locked())
            return WM_RESULT_NOTHING;
        if (services.open_sim_dialog != nullptr)
            services.open_sim_dialog();
        return WM_RESULT_NOTHING;
    case gci::COMMAND_HELP:
        // Help ids arrive as text: "12" becomes 12, and text without leading digits becomes 0. A
        // null argument opens nothing.
        if (const char* text = reinterpret_cast<const char*>(argument))
            open_help_for_id(static_cast<int32_t>(std::strtol(text, nullptr, 10)), 0, 0);
        return WM_RESULT_NOTHING;
    // Link text relies on this case: the name of another manager carries -1016, which has no case
    // above and so does nothing when clicked.
    default:
        return WM_RESULT_NOTHING;
    }
}
