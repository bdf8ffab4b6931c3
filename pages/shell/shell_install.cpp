// The shell's installation: the fixed pages and the information pages in the page
// registry, the framework's title, menu and news hooks, and the services the dialogs'
// commands use.
#include "app/framework/app_framework.h"
#include "app/framework/app_globals.h"
#include "app/framework/page_base.h"
#include "app/framework/page_registry.h"
#include "dialogs/online/addons_dialog.h"
#include "dialogs/application/help_dialog.h"
#include "dialogs/application/select_manager_dialog.h"
#include "dialogs/application/shell_commands.h"
#include "dialogs/application/start_dialog.h"
#include "gui/core/wm_page_manager.h"
#include "gui/widgets/wm_manager.h"
#include "pages/game_setup/game_setup_page.h"
#include "pages/schedule/schedule_pages.h"
#include "pages/manager/manager_home_page.h"
#include "pages/coach/coach_page.h"
#include "pages/coach/player_contract_page.h"
#include "pages/manager/manager_history_page.h"
#include "pages/player/player_page.h"
#include "pages/shell/browser_page.h"
#include "pages/league/league_page_frame.h"
#include "pages/shell/credits_page.h"
#include "pages/shell/database_info_page.h"
#include "pages/shell/entry_page.h"
#include "pages/shell/entry_page_write_check.h"
#include "pages/shell/game_community_page.h"
#include "pages/shell/game_credits_page.h"
#include "pages/shell/game_general_manager_status_page.h"
#include "pages/shell/game_help_page.h"
#include "pages/shell/global_find_page.h"
#include "pages/shell/lower_area_page.h"
#include "pages/shell/shell_pages.h"
#include "pages/shell/upper_area_page.h"
#include "pages/new_game/game_create_new_game_page.h"
#include "dialogs/league/sim_dialog.h"
#include "pages/shell/entry_page_games.h"
#include "pages/team/team_page.h"
#include "pages/spring/spring_page.h"
#include "pages/world/rule5_draft_page.h"
#include "pages/team/team_page_settings.h"
#include "season/engine/world_day_step.h"


namespace shell_install_impl
{
// The manager argument is not needed. Plain new throws instead of returning null, so the result is
// true whenever the call returns. The other two makers work the same way.
bool create_upper(WM_PAGE_MANAGER*)
{
    return new UPPER_AREA_PAGE() != nullptr;
}
bool create_entry(WM_PAGE_MANAGER*)
{
    return new ENTRY_PAGE() != nullptr;
}
bool create_lower(WM_PAGE_MANAGER*)
{
    return new LOWER_AREA_PAGE() != nullptr;
}

bool set_upper_title(const char* main, const char* sub, COLOUR colour_1, COLOUR colour_2,
                     const IMAGE* const images[3])
{
    // A title set before the top area exists is dropped and reported as success. The image array
    // may be null as a whole, which passes three null images; otherwise all three elements are
    // read.
    if (upper_area_page == nullptr)
        return true;
    return upper_area_page->set_title(main, sub, colour_1, colour_2, images != nullptr ? images[0] : nullptr,
                                      images != nullptr ? images[1] : nullptr,
                                      images != nullptr ? images[2] : nullptr);
}

// A page change asks; the top area refills the menus on its next frame, never inside the
// callback of one of their own lines.
bool request_recent_menu()
{
    // Setting a flag makes repeated requests before the next refill count as one.
    recent_menu_refresh_request = true;
    return true;
}
bool request_bookmark_menu()
{
    bookmark_menu_refresh_request = true;
    return true;
}

// Does nothing when the dialog, the page manager or the container of the area is missing, so a
// caller gets no sign that the dialog was not opened.
void open_dialog(WM_SCREEN_OBJECT* dialog, int16_t area)
{
    if (dialog == nullptr || app_page_manager == nullptr)
        return;
    if (WM_MANAGER* container = app_page_manager->get_area_container(area))
        container->add_top_level_object(dialog, false);
}

void switch_to_game_areas()
{
    WM_PAGE_MANAGER* m = app_page_manager;
    if (m == nullptr)
        return;
    // The start screen is hidden before the three game areas are made visible, so that it does not
    // stay over them.
    if (WM_MANAGER* start = m->get_area_container(AREA_START_SCREEN))
        start->hide(false, true);
    for (int16_t area : {AREA_TOP, AREA_CONTENT, AREA_BOTTOM_BAR})
        if (WM_MANAGER* container = m->get_area_container(area))
            container->visible = true;
    // The start screen hid the bars' controls one by one when it was shown again; only
    // building them again brings the menus, the title and the bottom bar back. Built
    // now, before the page's first frame opens its dialogs over them.
    const int16_t current = m->current_area_index;
    // Only the two bars are built again; the content area is left to the page being opened. A bar
    // whose current page has no create function is skipped, as there is nothing to build it from.
    for (int16_t area : {AREA_TOP, AREA_BOTTOM_BAR})
        if (WM_PAGE_AREA* bar = m->get_area(area); bar != nullptr && bar->current().create != nullptr)
        {
            // Must be set before show_area, so that showing the area rebuilds the bar instead of
            // reusing its hidden controls.
            bar->recreate_request = true;
            m->show_area(area);
        }
    // Showing the bars must not leave one of them as the current area, so the index saved before
    // the loop is put back.
    m->set_current_area(current);
}

void request_manager_selection()
{
    if (upper_area_page != nullptr)
        upper_area_page->request_manager_selection();
}
} // namespace shell_install_impl

namespace sii = shell_install_impl;

// Each bar is tested by itself because one can exist without the other. This one function serves
// both the page services and the shell services, so the two cannot drift apart.
void enable_shell_menus(bool on)
{
    if (upper_area_page != nullptr)
        upper_area_page->enable_menus(on);
    if (lower_area_page != nullptr)
        lower_area_page->enable_menus(on);
}

// The counterpart of switch_to_game_areas: it hides the three game areas, draws the background,
// then creates and shows the entry page. Here the current area is moved to the start screen on
// purpose, as the last step, and not restored.
void show_start_screen()
{
    WM_PAGE_MANAGER* m = app_page_manager;
    if (m == nullptr)
        return;
    for (int16_t area : {AREA_TOP, AREA_CONTENT, AREA_BOTTOM_BAR})
        if (WM_MANAGER* container = m->get_area_container(area))
            container->hide(false, true);
    APP_FRAMEWORK::draw_background_image(true);
    new ENTRY_PAGE();
    m->show_area(AREA_START_SCREEN);
    if (WM_MANAGER* start = m->get_area_container(AREA_START_SCREEN))
        start->refresh();
    m->set_current_area(AREA_START_SCREEN);
}

void open_credits_page(int32_t tab)
{
    new CREDITS_PAGE(tab);
}

// Wires the shell together: pages go into the registry by name or number, then the two service
// tables get their functions, then the other modules register their own pages and commands. Most
// of what is passed here is called later, so the bars need not exist yet; the hooks test for null
// for that reason.
void install_shell()
{
    register_fixed_page("UPPER_AREA_PAGE", sii::create_upper);
    register_fixed_page("ENTRY_PAGE", sii::create_entry);
    register_fixed_page("LOWER_AREA_PAGE", sii::create_lower);
    register_page_maker(25, make_game_help_page);
    register_page_maker(24, make_game_community_page);
    register_page_maker(23, make_game_credits_page);
    register_page_maker(40, make_credits_page);
    // Page 26, and the report files the navigation opens on it.
    register_browser_page();
    register_page_opener(40,
                         [](const int32_t* values, int32_t count)
                         {
                             // The tab is the second value. With count 2 and values[1] equal to 3
                             // the page opens on tab 3; with fewer than two values the array is
                             // not read and tab 1 is used.
                             new CREDITS_PAGE(count >= 2 ? values[1] : 1);
                             return true;
                         });
    // Both service tables are taken by reference. A copy would compile as well, but the
    // assignments would then be lost.
    PAGE_BASE_SERVICES& pages = page_base_services();
    pages.set_upper_title = sii::set_upper_title;
    pages.refresh_recent_menu = sii::request_recent_menu;
    pages.refresh_bookmark_menu = sii::request_bookmark_menu;
    pages.enable_menus = enable_shell_menus;
    SHELL_SERVICES& shell = shell_services();
    shell.open_dialog = sii::open_dialog;
    shell.enable_menus = enable_shell_menus;
    shell.open_starting_page = ENTRY_PAGE::open_starting_page;
    shell.switch_to_game_areas = sii::switch_to_game_areas;
    shell.request_manager_selection = sii::request_manager_selection;
    shell.show_start_screen = show_start_screen;
    register_application_dialog_commands();
    register_addons_dialog();
    install_help_window();
    register_schedule_pages();
    register_page_maker(32, make_global_find_page);
    register_database_info_page();
    register_game_setup_page();
    register_page_maker(20, make_game_general_manager_status_page);
    // This page takes no values, so the opener ignores both arguments.
    register_page_opener(20,
                         [](const int32_t*, int32_t)
                         {
                             new GAME_GENERAL_MANAGER_STATUS_PAGE();
                             return true;
                         });
    register_manager_pages();
    register_league_pages();
    register_world_pages();
    register_spring_page();
    register_new_game_commands();
    register_league_dialogs();
    register_entry_page_game_commands();
    register_team_page();
    register_player_page();
    register_player_contract_page();
    register_coach_page();
    register_manager_history_page();
    // Hands over the function itself without calling it, which lets the day step clear the daily
    // page settings without including the pages.
    install_day_step_page_reset(clear_daily_page_settings);
}

// Puts the shell's shared flags and caches back to their starting values. Requests still waiting
// for a frame are dropped too, so none of them is carried out after the reset.
void reset_shell()
{
    help_requested = false;
    help_dialog_open = false;
    recent_menu_refresh_request = false;
    bookmark_menu_refresh_request = false;
    start_dialog_shown = false;
    // The loop variable must be a reference, or the -1 would go into a copy and the array would
    // keep its old ids.
    for (int32_t& id : shown_scout_ids)
        id = -1;
    reset_shell_commands();
    reset_shell_services();
    reset_write_check_services();
    reset_global_find_index();
    reset_new_game_flags();
    reset_player_page_state();
}
