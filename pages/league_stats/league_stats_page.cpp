/*
 * Shows the statistics of the current league on a tabbed frame and turns menu choices into
 * settings. create_page makes the frame, sets the title and then calls the builder of the selected
 * tab, which hangs its menus and content on panel_frame. A menu item comes back to handle_page as
 * two user words; the choice is stored in the static settings and a rebuild is requested, and that
 * rebuild is what makes it visible. Picking another tab opens a new page object instead, so
 * whatever must survive a tab change has to live in settings or in the page link.
 */
#include "pages/league_stats/league_stats_page.h"

#include <string>

#include "gui/app/panel_frame.h"
#include "gui/core/wm_page_manager.h"
#include "gui/skin/gui_skin.h"
#include "gui/widgets/wm_manager.h"
#include "gui/widgets/wm_menu.h"
#include "model/world/league.h"
#include "pages/league/league_page_frame.h"
#include "pages/list_panels/player_list_panel.h"
#include "platform/app_hooks.h"
#include "platform/fatal_error.h"
#include "platform/image.h"
#include "platform/translation.h"
#include "util/page_link.h"

LEAGUE_STATS_VIEW_SETTINGS LEAGUE_STATS_PAGE::settings;

namespace league_stats_page_impl
{
// One tab of the frame. id is what panel_frame->selected_id is read as in handle_page, and so the
// value create_page switches on.
struct TAB_ENTRY
{
    const char* caption;
    int32_t level;
    int32_t id;
};
// Each level 0 heading repeats the id of the first tab below it: "Team Statistics" and "Team
// Batting Statistics" are both 9. The length 13 is repeated in create_page for the tabs array, its
// loop and the count given to the frame, so a new tab changes all of them.
constexpr TAB_ENTRY tab_entries[13] = {
    {"Player Statistics", 0, 1},
    {"Batting Leaders", 1, 1},
    {"Pitching Leaders", 1, 2},
    {"Hot & Cold", 1, 3},
    {"Streaks", 1, 4},
    {"Projected Batting", 1, 5},
    {"Projected Pitching", 1, 6},
    {"Fielding Leaders", 1, 7},
    {"Sortable Stats", 1, 8},
    {"Team Statistics", 0, 9},
    {"Team Batting Statistics", 1, 9},
    {"Team Pitching Statistics", 1, 10},
    {"Team Fielding Statistics", 1, 11},
};

// Copies the pixels of a skin image into the menu's own icon. Without a menu or an image nothing
// is changed.
void copy_arrow(WM_MENU* menu, const char* image_name)
{
    const IMAGE* arrow = get_gui_skin().get_image(image_name);
    if (menu == nullptr || arrow == nullptr)
        return;
    // The icon takes the arrow's size first, so that the blit has a destination as large as its
    // source.
    menu->icon.set_size(arrow->get_width(), arrow->get_height());
    menu->icon.blit(arrow, 0, 0, 0, 0, arrow->get_width(), arrow->get_height(), BLIT_MODE_COPY);
    // A menu already on screen has to be redrawn to show the new icon.
    if (menu->visible)
        menu->refresh();
}

// Makes a menu for the frame's bottom holder. The caller adds the items, hands it to the frame and
// copies the arrow.
WM_MENU* make_bottom_menu(PANEL_FRAME* frame, const char* caption)
{
    GUI_SKIN& skin = get_gui_skin();
    auto* menu = new WM_MENU(0, 0, 220, -1, caption, 0, skin.get_style_set("PANEL_ACTION_BUTTON"),
                             skin.get_style_set("PANEL_MENU_POPUP"), &skin.get_style_set("PANEL_MENU_ITEM"),
                             &skin.get_style_set("PANEL_MENU_ITEM_ALTERNATE"),
                             &skin.get_style_set("PANEL_MENU_SEPARATOR"), nullptr, nullptr, nullptr, nullptr);
    if (menu == nullptr)
        fatal_error("%s", "DATABASE_INFO_PAGE::create_page - unable to create tools menu");
    return menu;
}
} // namespace league_stats_page_impl

namespace lstpi = league_stats_page_impl;

// The user id given here is provisional: create_page replaces it with the current league's id.
LEAGUE_STATS_PAGE::LEAGUE_STATS_PAGE(int32_t tab) : PAGE_BASE(PAGE_ID), user_id(1), tab_item_id(tab) {}

LEAGUE_STATS_PAGE::LEAGUE_STATS_PAGE(PAGE_LINK* link) : PAGE_BASE(PAGE_ID)
{
    // Set before any reading, so that an early return on a failed read still leaves a page with
    // defined members.
    user_id = -1;
    tab_item_id = 1;
    if (!read_league_link_long(link, "LEAGUE_STATS_PAGE", "user id", &user_id))
        return;
    // Read into a local, so a failed read cannot disturb tab 1 chosen above.
    int32_t tab = 1;
    if (!read_league_link_long(link, "LEAGUE_STATS_PAGE", "tab item id", &tab))
        return;
    tab_item_id = tab;
    // Reached after both reads have succeeded. create_page works on the current league and not on
    // user_id, so this call is what brings back the league of the link.
    set_current_league_id(user_id);
}

LEAGUE_STATS_PAGE::~LEAGUE_STATS_PAGE()
{
    player_list.free_all();
}

void open_league_stats_page(int32_t tab_item_id)
{
    new LEAGUE_STATS_PAGE(tab_item_id);
    // Without a current league the player lists keep the level they had.
    if (const LEAGUE* league = get_current_league())
        PLAYER_LIST_PANEL::set_stats_level(league->league_level);
}

WM_RESULT_CODE LEAGUE_STATS_PAGE::monitor()
{
    // When the help request has been served here, the base class does not get this round.
    if (serve_league_page_help(PAGE_ID, tab_item_id))
        return WM_RESULT_NOTHING;
    return PAGE_BASE::monitor();
}

WM_RESULT_CODE LEAGUE_STATS_PAGE::handle_page(WM_SCREEN_OBJECT* object, intptr_t word_1, intptr_t word_2)
{
    // A tab click is recognised by its sender, and the two user words are ignored.
    if (object != nullptr && object == panel_frame)
    {
        const int32_t tab = panel_frame->selected_id;
        // The new page replaces this one: nothing of this page is touched afterwards.
        open_league_stats_page(tab);
        // Static, so it can still be written after the page has been replaced. Clearing it makes
        // the new tab start with all positions.
        settings.position_filter = 0;
        return WM_RESULT_SHOW_AREAS;
    }
    // Both sortable commands must be tested before the kinds below, because their second words
    // overlap with them: qualify choice 1 would otherwise be taken as kind 1 and set league_scope
    // to 0.
    if (word_1 == SORTABLE_QUALIFY_COMMAND)
    {
        settings.sortable_qualify = static_cast<int32_t>(word_2);
        return WM_RESULT_RECREATE_PAGE;
    }
    if (word_1 == SORTABLE_ROOKIES_COMMAND)
    {
        settings.sortable_rookies_only = word_2 == 1;
        return WM_RESULT_RECREATE_PAGE;
    }
    const int32_t kind = static_cast<int32_t>(word_2);
    // Kinds 1, 2 and 3 are sent by the scope menus and become scopes 0, 1 and -1.
    switch (kind)
    {
    case 1:
        settings.league_scope = 0;
        return WM_RESULT_RECREATE_PAGE;
    case 2:
        settings.league_scope = 1;
        return WM_RESULT_RECREATE_PAGE;
    case 3:
        settings.league_scope = -1;
        return WM_RESULT_RECREATE_PAGE;
    // Sent by the split menu of the team pitching tab: 6, 7 and 8 become 0, 1 and 2.
    case 6:
    case 7:
    case 8:
        settings.team_pitching_split = kind - 6;
        return WM_RESULT_RECREATE_PAGE;
    default:
        break;
    }
    // The "Players:" menus of the leader tabs; kind 12 stores group 2.
    if (kind >= 10 && kind <= 13)
    {
        settings.player_group = kind - 10;
        return WM_RESULT_RECREATE_PAGE;
    }
    // The position menu; kind 20 stores 0, which is all positions, and 25 stores 5.
    if (kind >= 20 && kind <= 30)
    {
        settings.position_filter = kind - 20;
        return WM_RESULT_RECREATE_PAGE;
    }
    return WM_RESULT_NOTHING;
}

bool LEAGUE_STATS_PAGE::write_to_page_link(PAGE_LINK* link)
{
    // The user id goes first and the tab second, the order in which the link constructor reads
    // them.
    write_league_link_long(link, "LEAGUE_STATS_PAGE", "write_to_page_link", "user id", user_id);
    if (!link->write_long(static_cast<uint32_t>(tab_item_id)) || link->has_failed())
    {
        error_msgbox("LEAGUE_STATS_PAGE::LEAGUE_STATS_PAGE - unable to read tab item id from page link");
        return false;
    }
    return true;
}

// user_id is updated even when the league is gone. The message needs panel_frame, so the frame
// must exist before the first call.
LEAGUE* LEAGUE_STATS_PAGE::take_league(const char* failure_text)
{
    user_id = get_current_league_id();
    LEAGUE* league = get_current_league();
    // create_page clears the flag at the start of a build, so the message appears once however
    // many callers ask for the league during it.
    if (league == nullptr && !league_gone_shown)
    {
        league_gone_shown = true;
        show_league_gone(panel_frame, failure_text);
    }
    return league;
}

// The menu is returned without items and not yet on the frame; the caller does both. A wide menu
// at left 308 ends at 608.
WM_MENU* LEAGUE_STATS_PAGE::make_tab_menu(int16_t left, const char* caption, bool wide)
{
    GUI_SKIN& skin = get_gui_skin();
    auto* menu =
        new WM_MENU(left, 0, static_cast<int16_t>(wide ? left + 300 : -1), -1, caption, 0,
                    skin.get_style_set("PANEL_BUTTON_MENU"), skin.get_style_set("PANEL_MENU_POPUP"),
                    &skin.get_style_set("PANEL_MENU_ITEM"), &skin.get_style_set("PANEL_MENU_ITEM_ALTERNATE"),
                    nullptr, nullptr, nullptr, nullptr, nullptr);
    if (menu == nullptr)
        fatal_error("%s", "PLAYER_PAGE:: undable to create view menu");
    lstpi::copy_arrow(menu, "MENU_ARROW_DOWN");
    return menu;
}

void LEAGUE_STATS_PAGE::create_page()
{
    // The pointers may still name objects of an earlier build, so they are cleared before anything
    // new is made.
    panel_frame = nullptr;
    scope_menu = position_menu = players_menu = nullptr;
    sortable_list_panel = nullptr;
    league_gone_shown = false;
    user_id = get_current_league_id();
    LEAGUE* league = get_current_league();
    // Static, so the array handed to the frame outlives this call. Every build sets all entries
    // again, which also translates the captions anew.
    static PANEL_FRAME_TAB tabs[13];
    for (int32_t i = 0; i < 13; ++i)
        tabs[i].set(translate(lstpi::tab_entries[i].caption), lstpi::tab_entries[i].level,
                    lstpi::tab_entries[i].id, -1, 0);
    // The Sortable Stats tab asks for the bottom holder because it adds its two menus with
    // add_bottom_object.
    panel_frame = make_league_page_frame(
        this, "GAME_PAGE::create_page - unable to create panel frame", nullptr, tabs, 13, tab_item_id,
        tab_item_id == LEAGUE_STATS_TAB_SORTABLE ? PANEL_FRAME_BOTTOM_HOLDER : 0, page_handle_callback,
        false);
    const std::string main_title =
        (league != nullptr ? std::string(league->name.c_str()) : std::string()) + " Stats";
    // take_league comes after the frame has been made, as it writes its message there; the title
    // is still set, with an empty league name.
    if (league == nullptr)
    {
        take_league("LEAGUE_STATS_PAGE::create_page - invalid league ID");
        set_league_page_title(this, nullptr, main_title.c_str(), panel_frame->get_selected_caption(),
                              main_title.c_str());
        return;
    }
    if (!set_league_page_title(this, league, main_title.c_str(), panel_frame->get_selected_caption(),
                               main_title.c_str()))
    {
        error_msgbox("LEAGUE_STATS_PAGE::create_page - unable to set title");
        return;
    }
    // The projected tabs share the builders of the plain ones and differ in the argument. An id
    // without a case leaves the frame with no content.
    switch (tab_item_id)
    {
    case LEAGUE_STATS_TAB_BATTING:
        create_batting_leaders_tab(false);
        break;
    case LEAGUE_STATS_TAB_PITCHING:
        create_pitching_leaders_tab(false);
        break;
    case LEAGUE_STATS_TAB_HOT_COLD:
        create_hot_cold_tab();
        break;
    case LEAGUE_STATS_TAB_STREAKS:
        create_streaks_tab();
        break;
    case LEAGUE_STATS_TAB_PROJECTED_BATTING:
        create_batting_leaders_tab(true);
        break;
    case LEAGUE_STATS_TAB_PROJECTED_PITCHING:
        create_pitching_leaders_tab(true);
        break;
    case LEAGUE_STATS_TAB_FIELDING:
        create_fielding_leaders_tab(0);
        break;
    case LEAGUE_STATS_TAB_SORTABLE:
        create_sortable_stats_tab(league);
        break;
    case LEAGUE_STATS_TAB_TEAM_BATTING:
        create_team_batting_tab();
        break;
    case LEAGUE_STATS_TAB_TEAM_PITCHING:
        create_team_pitching_tab();
        break;
    case LEAGUE_STATS_TAB_TEAM_FIELDING:
        create_team_fielding_tab();
        break;
    default:
        break;
    }
}

void LEAGUE_STATS_PAGE::create_sortable_stats_tab(LEAGUE* league)
{
    // The list shows the statistics of the shown league's level, also when the page was
    // rebuilt from a link.
    PLAYER_LIST_PANEL::set_stats_level(league->league_level);
    // The list is a member and keeps its players between builds, so it is emptied before being
    // filled again.
    player_list.free_all();
    league->build_qualified_player_list(&player_list, settings.sortable_qualify,
                                        settings.sortable_rookies_only, -1);
    WM_MANAGER* centre = panel_frame->get_content();
    // The panel is given the address of player_list, which is why the list is a member and not a
    // local. Its right and bottom edges are the last pixels: a width of 800 gives 799.
    sortable_list_panel = new PLAYER_LIST_PANEL(0, 0, static_cast<int16_t>(centre->width - 1),
                                                static_cast<int16_t>(centre->height - 1),
                                                PLAYER_LIST_STATISTICS, &player_list, 0, panel_frame, 0, 0);
    panel_frame->add_object(sortable_list_panel, true);

    static constexpr const char* qualify_captions[3] = {"Qualify: All Players", "Qualify: Batting Qualifiers",
                                                        "Qualify: Pitching Qualifiers"};
    // A value outside 0 to 2 gives an empty caption instead of an index past the array.
    const int32_t q = settings.sortable_qualify;
    WM_MENU* qualify =
        lstpi::make_bottom_menu(panel_frame, q >= 0 && q <= 2 ? translate(qualify_captions[q]) : "");
    // The second word of each item is stored as sortable_qualify unchanged, so it must match the
    // order of qualify_captions.
    qualify->add_command(translate("All Players"), page_handle_callback, SORTABLE_QUALIFY_COMMAND, 0, false);
    qualify->add_command(translate("Batting Qualifiers (3.1 PA per team game)"), page_handle_callback,
                         SORTABLE_QUALIFY_COMMAND, 1, true);
    qualify->add_command(translate("Pitching Qualifiers (1 IP per team game)"), page_handle_callback,
                         SORTABLE_QUALIFY_COMMAND, 2, false);
    panel_frame->add_bottom_object(qualify);
    lstpi::copy_arrow(qualify, "MENU_ARROW_UP");

    WM_MENU* players = lstpi::make_bottom_menu(
        panel_frame, translate(settings.sortable_rookies_only ? "Players: Only Rookies" : "Players: All"));
    // handle_page compares the second word with 1, so 0 turns the rookie filter off.
    players->add_command(translate("All Players"), page_handle_callback, SORTABLE_ROOKIES_COMMAND, 0, false);
    players->add_command(translate("Only Rookies"), page_handle_callback, SORTABLE_ROOKIES_COMMAND, 1, true);
    panel_frame->add_bottom_object(players);
    lstpi::copy_arrow(players, "MENU_ARROW_UP");
}
