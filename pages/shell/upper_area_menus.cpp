// UPPER_AREA_PAGE::create: the title widgets, the menu bar built from the menu model, the
// search box, the league selector and the manager's status lines; and the refresh of the
// Recent and Bookmarks menus.
#include <algorithm>
#include <cstdio>

#include "app/framework/app_framework.h"
#include "app/framework/app_globals.h"
#include "app/framework/local_user.h"
#include "app/framework/page_link_lists.h"
#include "app/framework/page_registry.h"
#include "code/config_file.h"
#include "dialogs/application/shell_commands.h"
#include "gui/core/wm_page_manager.h"
#include "gui/core/wm_script.h"
#include "gui/core/wm_text_edit.h"
#include "gui/skin/gui_skin.h"
#include "gui/widgets/wm_button.h"
#include "gui/widgets/wm_floating_menu.h"
#include "gui/widgets/wm_image.h"
#include "gui/widgets/wm_manager.h"
#include "gui/widgets/wm_menu.h"
#include "model/database/database.h"
#include "model/people/human_manager.h"
#include "model/teams/team.h"
#include "model/world/league.h"
#include "model/world/league_event.h"
#include "model/world/world.h"
#include "pages/shell/main_menu_commands.h"
#include "pages/shell/upper_area_page.h"
#include "platform/app_hooks.h"
#include "platform/fatal_error.h"
#include "platform/folder.h"
#include "util/baseball_code_texts.h"
#include "util/page_link.h"

namespace upper_area_menus_impl
{
// The right end of the top area: the league selector, and left of it the manager's badge.
constexpr int16_t STATUS_SELECTOR_WIDTH = 196;
// Together with the selector's 196 pixels this fixes the left edge of the manager's block at w -
// 357, so 667 in a window 1024 wide. create uses the same two widths to hold the titles clear of
// it, so a change here moves both.
constexpr int16_t STATUS_BADGE_WIDTH = 161;
// Sunday must stay first: build_status_lines shifts the calendar's day number to fit this order.
constexpr const char* weekday_names[7] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                          "Thursday", "Friday", "Saturday"};
// Indexed directly by the league's league_state, so the order of the names is the order of the
// state numbers. The reader checks for a state below 5 before it looks here.
constexpr const char* league_state_names[5] = {"Preseason", "Spring Training", "Regular Season", "Playoffs",
                                               "Offseason"};
// Season event types the menus name.
constexpr int32_t EVENT_INAUGURAL_DRAFT = 1;
constexpr int32_t EVENT_FIRST_YEAR_DRAFT = 2;
constexpr int32_t EVENT_RULE_5_DRAFT = 4;
constexpr int32_t EVENT_SPRING_TRAINING = 12;
constexpr int32_t EVENT_ALL_STAR_GAME = 14;
// Events with a higher type number are left out of the list of upcoming events, though they are
// still read in the same loop.
constexpr int32_t EVENT_LAST_LISTED_TYPE = 25;

// The array holds plain pointers, so the cast is unchecked: T has to be the type that was really
// stored, and i has to be below list.count. A slot may hold null, which is why the callers test
// the result before use.
template <typename T> T* item(const PTRARRAY& list, int32_t i)
{
    return static_cast<T*>(list.items[i]);
}

// Gives an empty string for a null team, so callers can pass on the result of a lookup unchecked.
// The name is copied into a std::string and so outlives the text get_name returned.
std::string team_text(const TEAM* team)
{
    return team != nullptr ? std::string(team->get_name(true).c_str()) : std::string();
}

void fatal_unless(const void* widget, const char* what)
{
    if (widget == nullptr)
        fatal_error("UPPER_AREA_PAGE::create - unable to create %s", what);
}

// The result refers to the skin's own style set, not to a copy. The const is cast away only to
// hand the set to widget constructors; writing through it would alter the skin itself.
WM_STYLE_SET& style(const char* name)
{
    return const_cast<WM_STYLE_SET&>(get_gui_skin().get_style_set(name));
}

// Walks from the saved games folder to the open game, its news folder and the named almanac. The
// && chain stops at the first step that fails, so a null db or a missing folder on the way gives
// false.
bool almanac_folder_exists(const KWEL_STRING& name)
{
    FOLDER folder;
    return db != nullptr && folder.set("$SAVEDGAMES") && folder.enter(db->game_name.c_str(), false) &&
           folder.enter("news", false) && folder.enter(name.c_str(), false);
}

bool same_day(const CALENDAR_DATE& a, const CALENDAR_DATE& b)
{
    return a.get_year() == b.get_year() && a.get_month() == b.get_month() && a.get_day() == b.get_day();
}
} // namespace upper_area_menus_impl

namespace uam = upper_area_menus_impl;

// Stored in MAIN_MENU_STATE as the test the menu model can ask about a command. A command counts
// as available when a shell command is registered for it or when it is in the list below, so a new
// command handled by the top area itself has to be added to that list.
bool is_main_menu_command_available(int32_t command)
{
    if (is_shell_command_registered(SHELL_MAIN_MENU, command))
        return true;
    // The top area's own cases: pages through the page registry (placeholders until the
    // pages exist), saving, quitting, the start screen, credits, help, web pages, the
    // About box, the manager selection, the league selector, the page lists.
    if ((command >= 1 && command <= 26) || command == MAIN_MENU_GAME_SETUP ||
        command == MAIN_MENU_SAVE_GAME || command == MAIN_MENU_DATABASE_INFO || command == MAIN_MENU_DRAFT ||
        command == MAIN_MENU_RULE_5_DRAFT || command == MAIN_MENU_MAIN_SCREEN ||
        command == MAIN_MENU_OPEN_RECENT || command == MAIN_MENU_CLEAR_RECENT ||
        command == MAIN_MENU_CREDITS || command == MAIN_MENU_QUIT || command == MAIN_MENU_SET_STARTING_PAGE ||
        command == MAIN_MENU_CLEAR_BOOKMARKS || command == MAIN_MENU_ADD_BOOKMARK ||
        command == MAIN_MENU_OPEN_BOOKMARK || command == MAIN_MENU_OPEN_HOME_LINK ||
        command == MAIN_MENU_AWARD_VOTING || command == MAIN_MENU_ALL_STAR_VOTING ||
        command == MAIN_MENU_HELP || command == MAIN_MENU_HELP_INDEX ||
        (command >= MAIN_MENU_FAQ && command <= MAIN_MENU_ABOUT) || command == MAIN_MENU_MODS ||
        command == MAIN_MENU_CHECK_UPDATES ||
        (command >= MAIN_MENU_REPORT_FIRST && command <= MAIN_MENU_REPORT_LAST) ||
        command == MAIN_MENU_ALMANAC_OPTIONS || command == MAIN_MENU_SELECT_MANAGER ||
        command == MAIN_MENU_ACT_AS ||
        (command >= MAIN_MENU_LEAGUE_SELECT_FIRST && command <= MAIN_MENU_TEAM_LAST) ||
        (command >= MAIN_MENU_ALMANAC_FIRST && command <= MAIN_MENU_ALMANAC_LAST) ||
        command == MAIN_MENU_RELOAD_SKIN || command == MAIN_MENU_GENERATE_ALMANAC ||
        command == MAIN_MENU_CONFIRM_ALMANAC || command == MAIN_MENU_WATCH_REPLAY ||
        command == MAIN_MENU_LOAD_REPLAY || command == MAIN_MENU_LOAD_ONLINE_FILE ||
        command == MAIN_MENU_CONFIRM_LOAD_ONLINE_FILE || command == MAIN_MENU_CLOSE_LOAD_ONLINE_FILE)
        return true;
    return false;
}

// Takes a snapshot of everything the menus depend on, so the model can be built without touching
// the database. It returns early at three points: without a database only settings and page lists
// are filled, without a world no leagues, and without a selected league no events or teams. Fields
// not reached keep their initial values.
MAIN_MENU_STATE read_main_menu_state()
{
    MAIN_MENU_STATE s;
    s.command_available = is_main_menu_command_available;
    s.database = db != nullptr;
    // The person at this machine is the one local user (user ids below 0 are the remote
    // views of a web server, which this program does not serve).
    s.local_user_id = 0;
    s.performance_tests = app_settings.enable_performance_tests;
    // A link without a title still gets an entry, with empty text, so position i in the titles
    // stays position i in the link list. The null test is needed because a std::string cannot be
    // built from a null pointer.
    for (const PAGE_LINK& link : page_link_lists.recent)
        s.recent_titles.emplace_back(link.get_title() != nullptr ? link.get_title() : "");
    for (const PAGE_LINK& link : page_link_lists.bookmarks)
        s.bookmark_titles.emplace_back(link.get_title() != nullptr ? link.get_title() : "");
    // A page id of 0 stands for no current page.
    s.has_current_link = page_link_lists.current_link.page_id != 0;
    if (const char* t = page_link_lists.home_link.get_title())
        s.home_link_title = t;
    if (db == nullptr)
        return s;
    s.game_loaded = db->game_loaded != 0;
    WORLD* world = db->world;
    HUMAN_MANAGER* manager = db->current_manager;
    if (world != nullptr)
    {
        s.online_league = world->online_league_mode != 0;
        // Both conditions are needed: a locked world alone, or a member copy that is not locked,
        // does not count.
        s.own_copy = world->is_locked() && world->member_copy != 0;
        s.complete_scouting = world->complete_scouting_system != 0;
        s.complete_coaching = world->complete_coaching_system != 0;
    }
    if (manager != nullptr)
    {
        s.has_manager = true;
        s.commissioner = manager->is_commissioner();
        s.manager_team_id = manager->team_id;
        const TEAM* team = db->get_team(manager->team_id);
        // Having a team id is not enough: the team must also name this manager in its human_id.
        // The two can disagree, and then the manager is not taken to run the team.
        s.manager_runs_team = team != nullptr && team->human_id == manager->id;
        s.manager_team_text = uam::team_text(team);
        s.act_as_team_name = db->get_team_name(manager->team_id, false).c_str();
    }
    // The list is read when a game opens and when an almanac is written; a folder removed
    // since (or a list left from the game open before) must not be offered.
    for (int32_t i = 0; i < db->almanac_files.count; ++i)
        if (auto* name = uam::item<KWEL_STRING>(db->almanac_files, i);
            name != nullptr && uam::almanac_folder_exists(*name))
            s.almanacs.push_back({name->c_str(), i});
    LEAGUE* league = db->get_league(local_user.current_league_id);
    if (world == nullptr)
        return s;
    // Filled before the test for a selected league, so the leagues can be offered even when none
    // is selected. Each entry carries the league's id and level beside a text made of its name and
    // its level in brackets.
    for (int32_t i = 0; i < world->leagues.count; ++i)
        if (auto* l = uam::item<LEAGUE>(world->leagues, i); l != nullptr && !l->deleted)
        {
            std::string text = l->name.c_str();
            text += " (";
            text += get_league_level_string(l->league_level, true).c_str();
            text += ")";
            s.leagues.push_back({text, l->league_id, l->league_level});
        }
    if (league == nullptr)
        return s;
    s.league_selected = true;
    s.league_abbreviation = league->abbr.c_str();
    s.league_state = league->league_state;
    s.playoff_winner = league->playoffs.winner != 0;
    s.next_draft_type = league->next_draft_type;
    s.rules_trading = league->rules_trading;
    s.rules_spring_training = league->rules_spring_training;
    s.waiver_period_length = league->rules_waiver_period_length;
    s.show_draft_pool = league->show_draft_pool;
    s.award_vote_done = league->awards_given;
    s.has_child_leagues = league->has_child_leagues();
    s.has_parent_league = league->parent_league_id != 0;
    const int32_t id = league->league_id;
    s.inaugural_draft_today = world->has_event_today(uam::EVENT_INAUGURAL_DRAFT, id, true);
    s.first_year_draft_today = world->has_event_today(uam::EVENT_FIRST_YEAR_DRAFT, id, true);
    s.rule_5_draft_today = world->has_event_today(uam::EVENT_RULE_5_DRAFT, id, true);
    s.spring_training_today = world->has_event_today(uam::EVENT_SPRING_TRAINING, id, true);
    // A local copy, because subtract_days changes the date it is called on. With the game on July
    // 15 this becomes June 15, and since the later test is is_after, voting is first open on June
    // 16.
    CALENDAR_DATE vote_opens = league->allstar_date;
    vote_opens.subtract_days(30);
    std::vector<const LEAGUE_EVENT*> upcoming;
    bool all_star_pending = false;
    // One pass over the world's events serves two purposes: finding out whether this league's
    // all-star game is still to be finished, and collecting the events to list. Deleted and
    // finished events and those of other leagues count for neither.
    for (int32_t i = 0; i < world->events.count; ++i)
    {
        const auto* e = uam::item<LEAGUE_EVENT>(world->events, i);
        if (e == nullptr || e->deleted || e->league_id != id || e->event_over)
            continue;
        // Tested apart from the start date, so the game still counts as pending on its own day,
        // until its event is marked as over.
        if (e->type == uam::EVENT_ALL_STAR_GAME)
            all_star_pending = true;
        // Events that start today are not listed as upcoming, since is_after wants a later date
        // than the world's.
        if (e->start_date.is_after(world->date) && e->type <= uam::EVENT_LAST_LISTED_TYPE)
            upcoming.push_back(e);
    }
    // No closing date is compared here: the vote closes when no all-star event of the league is
    // left unfinished.
    s.all_star_vote_open = all_star_pending && world->date.is_after(vote_opens);
    // The stable sort keeps events of the same day in the order the world holds them, so the list
    // does not shuffle between two reads.
    std::stable_sort(upcoming.begin(), upcoming.end(),
                     [](const LEAGUE_EVENT* a, const LEAGUE_EVENT* b)
                     { return a->start_date.is_before(b->start_date); });
    for (const LEAGUE_EVENT* e : upcoming)
    {
        std::string text = e->start_date.get_text(2, world->date, true, nullptr);
        text += ": ";
        text += e->name.c_str();
        s.upcoming_events.push_back({text, e->type, 0});
    }
    // Pointers are collected and sorted first, so that both team lists filled below come out in
    // the same order.
    std::vector<const TEAM*> teams;
    for (int32_t i = 0; i < db->teams.count; ++i)
        if (auto* t = uam::item<TEAM>(db->teams, i); t != nullptr && t->deleted == 0 && t->league_id == id)
            teams.push_back(t);
    std::stable_sort(teams.begin(), teams.end(),
                     [](const TEAM* a, const TEAM* b)
                     {
                         // Compares the names byte by byte, so capitals sort before small letters.
                         // Teams of the same name are ordered by id, which gives them a fixed
                         // place.
                         const int c = std::string(a->name.c_str()).compare(b->name.c_str());
                         return c != 0 ? c < 0 : a->team_id < b->team_id;
                     });
    for (const TEAM* t : teams)
    {
        s.teams.push_back({uam::team_text(t), t->team_id, 0});
        // Only teams without a parent team can be acted for, so this list is a subset of the one
        // above it.
        if (t->parent_team_id == 0)
            s.act_as_teams.push_back({uam::team_text(t), t->team_id, 0});
    }
    return s;
}

// Only clears the pointers and deletes nothing. create calls it before it builds, so that a widget
// left out this time, such as the titles without a database or the team button without a manager,
// reads as null and not as a pointer from the earlier build.
void UPPER_AREA_PAGE::forget_widgets()
{
    title_centre = title_main = title_sub = nullptr;
    left_image_widget = right_image_widget = nullptr;
    title_frame = menu_bar = nullptr;
    back_button = next_button = nullptr;
    for (WM_MENU*& m : menus)
        m = nullptr;
    search_box = nullptr;
    search_icon = nullptr;
    team_button = manager_name_button = nullptr;
}

// Adds the entries to the menu in order and calls itself for the children of a sub-menu entry, so
// lists can nest to any depth. It appends only: a menu that already has lines must be emptied
// first, as refill_list_menu does. The flag picks the style names and is handed down unchanged, so
// a nested list looks like its parent.
void UPPER_AREA_PAGE::fill_menu(WM_MENU* menu, const std::vector<MENU_ENTRY_MODEL>& entries,
                                bool status_styles)
{
    for (const MENU_ENTRY_MODEL& e : entries)
    {
        if (e.submenu)
        {
            // Sub-menus hang on the menu's popup, not on the menu itself. Without a popup the
            // entry is skipped together with its children, while the entries after it are still
            // added.
            WM_FLOATING_MENU* popup = get_popup_of(menu);
            if (popup == nullptr)
                continue;
            const char* item_style = status_styles ? "USER_STATUS_MENU_ITEM" : "MENU_BAR_MENU_ITEM";
            const char* alternate_style =
                status_styles ? "USER_STATUS_MENU_ITEM_ALTERNATE" : "MENU_BAR_MENU_ITEM_ALTERNATE";
            // The sub-menu's lines alternate as the menu's own do: the lists' background is
            // close to the pages' own, and lines of one shade would seem to float on the page.
            WM_MENU* sub = popup->add_submenu(e.text.c_str(), e.separator, true, &uam::style(item_style),
                                              &uam::style(alternate_style));
            if (sub == nullptr)
                continue;
            // The line's own right arrow says it opens a list; a second arrow picture
            // would stand beside it.
            fill_menu(sub, e.children, status_styles);
            sub->set_enabled(e.enabled);
            continue;
        }
        // The entry decides who receives the click: the framework's handler for commands that work
        // on any page, otherwise this page's own. The command and value passed are the same either
        // way.
        WM_CALLBACK callback = e.global ? APP_FRAMEWORK::global_handle_callback : upper_area_callback;
        WM_BUTTON* line = menu->add_command(e.text.c_str(), callback, e.command, e.value, e.separator);
        if (line != nullptr && !e.enabled)
            line->set_enabled(false);
    }
}

// Turns a menu model into a widget: the shell with its styles first, then the lines, then the
// enabled state. The menu is not yet part of any page, so the caller has to add it to a parent.
// Its right edge is passed as -1; a caller that needs a fixed width calls resize afterwards, the
// others read the width from the menu.
WM_MENU* UPPER_AREA_PAGE::make_menu(int16_t x, int16_t height, const MENU_MODEL& model, bool status_styles,
                                    const char* button_style)
{
    const char* popup = status_styles ? "USER_STATUS_MENU_POPUP" : "MENU_BAR_MENU_POPUP";
    const char* item = status_styles ? "USER_STATUS_MENU_ITEM" : "MENU_BAR_MENU_ITEM";
    const char* alternate =
        status_styles ? "USER_STATUS_MENU_ITEM_ALTERNATE" : "MENU_BAR_MENU_ITEM_ALTERNATE";
    const char* separator = status_styles ? "USER_STATUS_MENU_SEPARATOR" : "MENU_BAR_MENU_SEPARATOR";
    // A sub-menu's list (the almanac's) is a list like the menu's own, with its background.
    auto* menu =
        new WM_MENU(x, 0, -1, static_cast<int16_t>(height - 1), model.caption.c_str(), WM_MENU_BELOW,
                    uam::style(button_style), uam::style(popup), &uam::style(item), &uam::style(alternate),
                    &uam::style(separator), nullptr, nullptr, nullptr, &uam::style(popup));
    fill_menu(menu, model.entries, status_styles);
    menu->set_enabled(model.enabled);
    return menu;
}

// Builds the area from the back forwards: background, titles, frame, then the menu bar and what
// stands on it. Without a database the whole title part is left out, but the frame and the bar are
// still made.
void UPPER_AREA_PAGE::create(WM_PAGE_MANAGER* page_manager_in)
{
    GUI_SKIN& skin = get_gui_skin();
    // Has to come before everything else, because build_menu_bar and build_status_lines read
    // menu_state and not the database for the menus' contents.
    menu_state = read_main_menu_state();
    menus_enabled = menu_state.local_user_id >= 0;
    forget_widgets();
    const int16_t w = get_width();
    const int16_t h = get_height();
    if (db != nullptr)
    {
        auto* white = new WM_SCRIPT(0, 0, static_cast<int16_t>(w - 1), static_cast<int16_t>(h - 1),
                                    uam::style("DEFAULT"), "");
        uam::fatal_unless(white, "title background script");
        white->bg_colour = COLOUR_WHITE;
        add_object(white, true);
        auto* frame_background = new WM_SCRIPT(0, 0, static_cast<int16_t>(w - 1), static_cast<int16_t>(h - 1),
                                               uam::style("TITLE_BAR_FRAME_BACKGROUND"), "");
        add_object(frame_background, true);
        // The three titles are nested, main in centre and sub in main, and the pictures go into
        // sub. All three cover the full area, so main and sub have their background switched off;
        // otherwise each would paint over the title beneath it.
        title_centre = new WM_SCRIPT(0, 0, static_cast<int16_t>(w - 1), static_cast<int16_t>(h - 1),
                                     uam::style("TITLE_BAR_CENTRE"), "");
        uam::fatal_unless(title_centre, "title center script");
        add_object(title_centre, true);
        title_main = new WM_SCRIPT(0, 0, static_cast<int16_t>(w - 1), static_cast<int16_t>(h - 1),
                                   uam::style("TITLE_BAR_MAIN"), "");
        uam::fatal_unless(title_main, "title main script");
        title_main->draw_background = false;
        title_centre->add_object(title_main, true);
        title_sub = new WM_SCRIPT(0, 0, static_cast<int16_t>(w - 1), static_cast<int16_t>(h - 1),
                                  uam::style("TITLE_BAR_SUB"), "");
        uam::fatal_unless(title_sub, "title sub script");
        title_sub->draw_background = false;
        title_main->add_object(title_sub, true);
        // The titles keep between the picture at the left and the manager's badge at the
        // right (where a manager is on), so neither is ever drawn over a title's end.
        const int16_t title_left = 84;
        // In a window 1024 wide the titles end at 1024 - 196 - 161 - 6 = 661 with a manager, and
        // at 1024 - 84 = 940 without one.
        const int16_t title_right =
            db->current_manager != nullptr ? static_cast<int16_t>(w - uam::STATUS_SELECTOR_WIDTH - uam::STATUS_BADGE_WIDTH - 6)
                                           : static_cast<int16_t>(w - title_left);
        for (WM_SCRIPT* title : {title_centre, title_main, title_sub})
        {
            title->border_left_gap = title_left;
            // The gap is measured from the right edge: 1024 - 661 = 363 with a manager, 84
            // without. The maximum keeps the right gap from ever being smaller than the left one.
            title->border_right_gap = static_cast<int16_t>(std::max<int>(title_left, w - title_right));
        }
        // Leaving here means that the frame, the menu bar and all menus are still null from
        // forget_widgets, so code that uses them later has to test for that.
        if (!set_title_script_strings())
        {
            error_msgbox("UPPER_AREA_PAGE::create - unable to set title script strings");
            return;
        }
        // The large picture ends at x = 4 + 75 = 79, which leaves 5 pixels before the titles begin
        // at 84.
        left_image_widget = new WM_IMAGE(4, static_cast<int16_t>(h - 76), 75, 75, false, nullptr, 0, 0, 0);
        uam::fatal_unless(left_image_widget, "title left image");
        title_sub->add_object(left_image_widget, true);
        // The small picture lies over the lower right corner of the large one: 54 + 25 = 79 and h
        // - 26 + 25 = h - 1 are the same right and bottom ends. Moving one picture means moving
        // the other.
        right_image_widget = new WM_IMAGE(54, static_cast<int16_t>(h - 26), 25, 25, false, nullptr, 0, 0, 0);
        uam::fatal_unless(right_image_widget, "title right image");
        title_sub->add_object(right_image_widget, true);
        if (!set_title_script_images())
        {
            error_msgbox("UPPER_AREA_PAGE::create - unable to set title script images");
            return;
        }
    }
    title_frame = new WM_SCRIPT(0, 0, static_cast<int16_t>(w - 1), static_cast<int16_t>(h - 1),
                                uam::style("TITLE_BAR_FRAME"), "");
    uam::fatal_unless(title_frame, "title frame script");
    title_frame->draw_background = false;
    add_object(title_frame, true);
    const int16_t bar_height = static_cast<int16_t>(skin.get_constant("UPPER_AREA_MENU_BAR_BUTTON_HEIGHT"));
    // Widget boxes are given by their first and last pixel, so a bar of bar_height pixels ends at
    // bar_height - 1. The same holds for the other boxes here that are written with - 1.
    menu_bar = new WM_SCRIPT(0, 0, static_cast<int16_t>(w - 1), static_cast<int16_t>(bar_height - 1),
                             uam::style("MENU_BAR_BACKGROUND"), "");
    uam::fatal_unless(menu_bar, "menu bar background script");
    add_object(menu_bar, true);
    build_menu_bar(w);
    // A switch-off (a game being made, days being played) outlasts a rebuild of the bar.
    if (menus_switched_off)
        enable_menus(false);
}

// Lays the bar out from left to right with x as the running position: history buttons, menus with
// the play button after the first, then the search area in what is left. The status block is
// placed from the right edge instead. Needs menu_bar to exist and menu_state to be current.
void UPPER_AREA_PAGE::build_menu_bar(int16_t w)
{
    GUI_SKIN& skin = get_gui_skin();
    const int16_t H = static_cast<int16_t>(skin.get_constant("UPPER_AREA_MENU_BAR_BUTTON_HEIGHT"));
    const int16_t gap = static_cast<int16_t>(skin.get_constant("UPPER_AREA_MENU_BAR_BUTTON_X_GAP"));
    const int16_t history_width =
        static_cast<int16_t>(skin.get_constant("UPPER_AREA_MENU_BAR_HISTORY_WIDTH"));
    const WM_STYLE_SET& fake = skin.get_style_set("MENU_BAR_MENU_FAKE_BUTTON");
    const MAIN_MENU_STATE& s = menu_state;

    // History buttons.
    auto* edge = new WM_SCRIPT(0, 0, 0, static_cast<int16_t>(H - 1), fake, "");
    uam::fatal_unless(edge, "fake button");
    menu_bar->add_object(edge, true);
    auto* history =
        new WM_SCRIPT(0, 0, static_cast<int16_t>(history_width - 1), static_cast<int16_t>(H - 1), fake, "");
    uam::fatal_unless(history, "fake button");
    menu_bar->add_object(history, true);
    const WM_STYLE_SET& back_style = skin.get_style_set("MENU_BAR_NAVIGATION_PAGE_BACK");
    // Divides the history area so the two buttons meet without sharing a pixel. With a width of 60
    // and a spacing of 4 in both styles, back runs from 4 to 29 and next from 30 to 55.
    const int16_t middle = static_cast<int16_t>(history_width / 2);
    back_button = new WM_BUTTON(back_style.x_spacing, 0, static_cast<int16_t>(middle - 1),
                                static_cast<int16_t>(H - 1), back_style, "", nullptr,
                                APP_FRAMEWORK::global_handle_callback, -1001, 0, WM_CLICK_RELEASE);
    uam::fatal_unless(back_button, "page back button");
    history->add_object(back_button, true);
    const WM_STYLE_SET& next_style = skin.get_style_set("MENU_BAR_NAVIGATION_PAGE_NEXT");
    next_button = new WM_BUTTON(middle, 0, static_cast<int16_t>(history_width - 1 - next_style.x_spacing),
                                static_cast<int16_t>(H - 1), next_style, "", nullptr,
                                APP_FRAMEWORK::global_handle_callback, -1002, 0, WM_CLICK_RELEASE);
    uam::fatal_unless(next_button, "page next button");
    history->add_object(next_button, true);
    if (s.local_user_id < 0)
    {
        back_button->set_enabled(false);
        next_button->set_enabled(false);
    }

    int16_t x = static_cast<int16_t>(history_width + gap);
    // Builds one menu at x, stores it under its id and moves x on, so the order of the calls is
    // the order on the screen. x is captured by reference for that reason.
    auto place = [&](MAIN_MENU_ID id, const char* what)
    {
        const MENU_MODEL model = build_main_menu(id, s);
        WM_MENU* menu = make_menu(x, H, model, false, "MENU_BAR_MENU_BUTTON");
        uam::fatal_unless(menu, what);
        menu_bar->add_object(menu, true);
        menus[id] = menu;
        // The menu chose its own width, so the next position is read back from it. Subtracting the
        // bar's x turns the menu's position into one within the bar: a bar at 10, a menu at 110
        // that is 80 wide and a gap of 2 give 182.
        x = static_cast<int16_t>(menu->x - menu_bar->x + menu->width + gap);
    };
    place(MENU_GAME, "game menu");
    // The play button: a placeholder holding a caption-less drop-down.
    {
        // The 27 pixels are the button and the spacing is added on both sides. With a spacing of 3
        // the holder is 33 wide and the button stands at 3 inside it.
        const int16_t play_width = static_cast<int16_t>(27 + 2 * fake.x_spacing);
        auto* holder = new WM_SCRIPT(x, 0, static_cast<int16_t>(x + play_width - 1),
                                     static_cast<int16_t>(H - 1), fake, "");
        uam::fatal_unless(holder, "fake button");
        menu_bar->add_object(holder, true);
        const MENU_MODEL model = build_main_menu(MENU_PLAY, s);
        WM_MENU* play = make_menu(fake.x_spacing, H, model, false, "CONTINUE_BUTTON_SMALL");
        uam::fatal_unless(play, "play menu");
        // With no caption to set the width, the button is given its 27 pixels by hand; this must
        // match the 27 in play_width or the padding becomes uneven.
        play->resize(27, H, false);
        if (const IMAGE* sign = get_gui_skin().get_image("MENU_PLAY"))
            play->icon.copy_from(*sign);
        holder->add_object(play, true);
        menus[MENU_PLAY] = play;
        // place cannot do this step, because the menu sits inside the holder and its own width
        // leaves out the padding.
        x = static_cast<int16_t>(x + play_width + gap);
    }
    // The id selects both the model and the slot in menus; the text is used only in the message if
    // the menu cannot be made.
    place(MENU_MANAGER, "manager menu");
    place(MENU_LEAGUE, "world menu");
    place(MENU_TEAMS, "community menu");
    place(MENU_RECENT, "recent menu");
    place(MENU_BOOKMARKS, "bookmark menu");
    place(MENU_HELP, "manager menu");

    // Search area.
    {
        auto* holder =
            new WM_SCRIPT(x, 0, static_cast<int16_t>(w - 1), static_cast<int16_t>(H - 1), fake, "");
        uam::fatal_unless(holder, "fake button");
        menu_bar->add_object(holder, true);
        auto* invisible = new WM_BUTTON(0, 0, 1, 1, COLOUR_INVISIBLE, COLOUR_INVISIBLE, "", 0, 0, 0, nullptr,
                                        0, 0, true, WM_CLICK_RELEASE);
        holder->add_object(invisible, true);
        const IMAGE* icon = get_gui_skin().get_image("GLOBAL_FIND");
        // A skin without the picture gives a width of 0, and the text box then starts right after
        // the gap.
        const int16_t icon_width = icon != nullptr ? icon->get_width() : 0;
        const int16_t icon_gap = static_cast<int16_t>(skin.get_constant("UPPER_AREA_GLOBAL_FIND_ICON_X_GAP"));
        // The 360 pixels are kept free for the selector and the manager's badge, which take 196 +
        // 161 = 357 at the right end.
        const int16_t room = static_cast<int16_t>(w - x - icon_gap - icon_width - 360);
        // Keeps the box between 1 and 100 pixels, as the room can turn negative in a narrow
        // window. With w = 1024, a 16 pixel icon and a gap of 4, x = 560 leaves 84 and the box
        // takes all of it; x = 700 leaves -56 and the box shrinks to 1.
        const int16_t box_width = std::max<int16_t>(1, std::min<int16_t>(100, room));
        search_box = new WM_TEXT_EDIT(static_cast<int16_t>(icon_width + icon_gap), 0, box_width, 64, "",
                                      uam::style("MENU_BAR_GLOBAL_FIND_TEXT_EDIT"), upper_area_callback,
                                      MAIN_MENU_SEARCH, 0);
        uam::fatal_unless(search_box, "global find text edit");
        holder->add_object(search_box, true);
        search_box->resize(box_width,
                           static_cast<int16_t>(skin.get_constant("UPPER_AREA_GLOBAL_FIND_TEXT_EDIT_HEIGHT")),
                           false);
        search_icon = new WM_SCRIPT(
            0, static_cast<int16_t>(skin.get_constant("UPPER_AREA_GLOBAL_FIND_ICON_Y_GAP")),
            static_cast<int16_t>(icon_width > 0 ? icon_width - 1 : 0), -1, uam::style("BLANK"), "");
        uam::fatal_unless(search_icon, "global find script");
        // The skin's picture is copied into the widget, so the widget does not hold on to the
        // skin's own image.
        if (icon != nullptr)
            search_icon->icon().copy_from(*icon);
        holder->add_object(search_icon, true);
        // Decided once, while the bar is built: the box stays disabled until the bar is built
        // again with a game loaded.
        if (!s.game_loaded)
            search_box->enabled = false;
    }

    if (s.local_user_id >= 0)
        build_status_lines(w, H);

    // Runs after all the menus named here are in place, since each one is joined to the manager
    // menu through its pointer. The league selector and the act-as menu are not joined.
    if (WM_MENU* manager_menu = menus[MENU_MANAGER])
        for (int32_t id :
             {MENU_LEAGUE, MENU_TEAMS, MENU_GAME, MENU_RECENT, MENU_BOOKMARKS, MENU_PLAY, MENU_HELP})
            if (menus[id] != nullptr)
                manager_menu->join_menu_group(menus[id]);
}

namespace upper_area_menus_impl
{
// A status line of the title frame: left-aligned in its box from x to right.
WM_SCRIPT* status_line(int16_t x, int16_t y, int16_t right, const WM_STYLE_SET& style, const char* text)
{
    auto* label = new WM_SCRIPT(x, y, right, -1, style, text);
    // Added to the flags the label already has, so its other settings are kept.
    label->label_flags |= WM_LABEL_LEFT;
    return label;
}
// The width a status line's text takes in its style on the screen.
int32_t text_width_of(const WM_STYLE_SET& style, const std::string& text)
{
    // Without a target image nothing can be measured, so six pixels for each character are
    // assumed: 30 characters count as 180.
    IMAGE* screen = get_target_image();
    if (screen == nullptr)
        return static_cast<int32_t>(text.size()) * 6;
    // The style marks a font id of 255 as special, and it is handed on as -1; other ids go through
    // as they are.
    return screen->get_text_width(style.font_id == 255 ? -1 : static_cast<int8_t>(style.font_id), style.font_x_sz,
                                  style.font_y_sz, text.c_str());
}
} // namespace upper_area_menus_impl

// Fills the right end of the area: the league selector in the bar, the date and league lines below
// it, and left of these the manager's block. Buttons and menus go into menu_bar, and what lies
// below the bar goes into title_frame, so both must exist. Positions are counted from w, which
// keeps the block at the right edge for any window width.
void UPPER_AREA_PAGE::build_status_lines(int16_t w, int16_t H)
{
    const MAIN_MENU_STATE& s = menu_state;
    constexpr int16_t selector_width = uam::STATUS_SELECTOR_WIDTH;
    const MENU_MODEL selector_model = build_main_menu(MENU_LEAGUE_SELECTOR, s);
    WM_MENU* selector =
        make_menu(static_cast<int16_t>(w - selector_width), H, selector_model, true, "MENU_BAR_MENU_BUTTON");
    uam::fatal_unless(selector, "user status menu");
    // Set after the menu is made, so that a long league name as caption cannot change the width:
    // the selector starts at w - 196 and ends at the window's edge.
    selector->resize(selector_width, H, false);
    menus[MENU_LEAGUE_SELECTOR] = selector;
    // Without a world there is no date, league or manager to show, and the selector stands alone.
    // It has to be added here, because the call at the end of the method is not reached.
    if (db == nullptr || db->world == nullptr)
    {
        menu_bar->add_object(selector, true);
        return;
    }
    WORLD* world = db->world;
    const WM_STYLE_SET& thin = get_gui_skin().get_style_set("DEFAULT_THIN_BLACK");
    // Fifteen pixels inside the selector's left edge: 843 against 828 in a window 1024 wide.
    const int16_t date_x = static_cast<int16_t>(w - 181);
    const int16_t date_y = static_cast<int16_t>(H + 8);
    // Shifts a day number that starts at 1 to the table, which starts at 0: 1 gives 7 % 7 = 0,
    // Sunday, and 7 gives 13 % 7 = 6, Saturday.
    std::string date = uam::weekday_names[(world->date.get_day_of_week() + 6) % 7];
    date += ", ";
    date += world->date.get_text(2, world->date, true, nullptr);
    // The status lines end at the screen's edge and the badge's lines at the date's
    // column: a longer text is cut there by the labels' own rule, never by the frame.
    const int16_t date_right = static_cast<int16_t>(w - 4);
    title_frame->add_object(uam::status_line(date_x, date_y, date_right, thin, date.c_str()), true);
    if (const LEAGUE* league = db->get_league(local_user.current_league_id))
    {
        // A long league name does not fit the status column of a 1024-pixel window and
        // was cut to "Major..."; the league's abbreviation says which one it is whole.
        std::string selected = std::string("Selected League: ") + league->name.c_str();
        // The line is indented by 8, so the room is counted from there: with w = 1024 that is 1020
        // - 851 = 169 pixels.
        const int16_t selected_room = static_cast<int16_t>(date_right - (date_x + 8));
        // The abbreviation is used only if there is one; otherwise the full name stays and the
        // label cuts it. The width is measured in the same style the line is drawn with, or the
        // comparison would mean nothing.
        if (uam::text_width_of(thin, selected) > selected_room && league->abbr.length() > 0)
            selected = std::string("Selected League: ") + league->abbr.c_str();
        title_frame->add_object(uam::status_line(static_cast<int16_t>(date_x + 8), static_cast<int16_t>(date_y + 14),
                                            date_right, thin, selected.c_str()),
                                true);
        // A state of 5 or more has no name in the table and gives an empty line.
        const char* state = league->league_state < 5 ? uam::league_state_names[league->league_state] : "";
        title_frame->add_object(uam::status_line(static_cast<int16_t>(date_x + 16), static_cast<int16_t>(date_y + 28),
                                            date_right, thin, state),
                                true);
    }
    HUMAN_MANAGER* manager = db->current_manager;
    if (manager != nullptr)
    {
        // M is the left edge of the manager's block, 667 in a window 1024 wide. The lines under it
        // start at M + 16, M + 24 and M + 32 and drop by 14 pixels each, in step with the lines
        // under the date.
        const int16_t M = static_cast<int16_t>(w - selector_width - uam::STATUS_BADGE_WIDTH);
        const int16_t badge_right = static_cast<int16_t>(date_x - 6);
        TEAM* team = db->get_team(manager->team_id);
        // A manager with a team gets a button carrying the team's id, and a commissioner gets the
        // act-as menu in the same place. With neither, the place stays empty, but the name and the
        // game's folder are still shown below.
        if (!manager->is_commissioner() && team != nullptr)
        {
            team_button = new WM_BUTTON(
                M, 0, static_cast<int16_t>(M + uam::STATUS_BADGE_WIDTH), static_cast<int16_t>(H - 1),
                get_gui_skin().get_style_set("DEFAULT_BLACK_BUTTON"), team->get_name(true).c_str(), nullptr,
                APP_FRAMEWORK::global_handle_callback, -1004, team->team_id, WM_CLICK_RELEASE);
            menu_bar->add_object(team_button, true);
        }
        else if (manager->is_commissioner())
        {
            const MENU_MODEL act_as = build_main_menu(MENU_ACT_AS, s);
            WM_MENU* menu = make_menu(M, H, act_as, true, "MENU_BAR_MENU_BUTTON");
            uam::fatal_unless(menu, "user status menu");
            menu->resize(uam::STATUS_BADGE_WIDTH, H, false);
            menus[MENU_ACT_AS] = menu;
            menu_bar->add_object(menu, true);
        }
        const std::string name = manager->get_full_name(false).c_str();
        // The right and bottom edges are passed as -1, as no fixed size is set for the name.
        manager_name_button =
            new WM_BUTTON(static_cast<int16_t>(M + 16), date_y, -1, -1,
                          get_gui_skin().get_style_set("DEFAULT_THIN_BLACK_BUTTON"), name.c_str(), nullptr,
                          APP_FRAMEWORK::global_handle_callback, -1015, 0, WM_CLICK_RELEASE);
        title_frame->add_object(manager_name_button, true);
        if (team != nullptr)
        {
            char line[96];
            const TEAM_RECORD& r = team->record;
            char behind[16];
            // A team that is level with the leader shows a dash; any other value gets one decimal,
            // so 3.5 shows as "3.5".
            if (r.gb == 0.0)
                std::snprintf(behind, sizeof behind, "-");
            else
                std::snprintf(behind, sizeof behind, "%.1f", r.gb);
            // The percentage as every standings table writes it: ".429", no leading zero.
            char pct[16];
            std::snprintf(pct, sizeof pct, "%.3f", r.pct);
            // Skips only a leading "0.", so 0.42857 is printed as "0.429" and shown as ".429",
            // while a perfect 1.0 stays "1.000".
            const char* shown_pct = pct[0] == '0' && pct[1] == '.' ? pct + 1 : pct;
            // A team with 60 wins and 80 losses, 12.5 games behind, reads "60-80, .429, 12.5 GB".
            // The size limit cuts an overlong line instead of writing past the buffer.
            std::snprintf(line, sizeof line, "%d-%d, %s, %s GB", r.w, r.l, shown_pct, behind);
            title_frame->add_object(uam::status_line(static_cast<int16_t>(M + 24), static_cast<int16_t>(date_y + 14),
                                                badge_right, thin, line),
                                    true);
        }
        std::string folder = db->game_name.c_str();
        // Drops the last three characters of the game's name, so a name of 12 characters shows its
        // first 9. The test is needed because size() - 3 would wrap round to a huge number for a
        // shorter name. Only the local copy is cut.
        if (folder.size() >= 3)
            folder.resize(folder.size() - 3);
        title_frame->add_object(uam::status_line(static_cast<int16_t>(M + 32), static_cast<int16_t>(date_y + 28),
                                            badge_right, thin, folder.c_str()),
                                true);
    }
    // The selector was made first but joins the bar last on this path; together with the early
    // return above, it is added exactly once.
    menu_bar->add_object(selector, true);
}

// Replaces the lines of a menu that is already on the bar, without rebuilding the bar. The slot
// must not be null, which both callers check first.
bool UPPER_AREA_PAGE::refill_list_menu(MAIN_MENU_ID id)
{
    WM_MENU* menu = menus[id];
    // A disabled menu keeps its old lines and the call still counts as a success. Nothing is
    // remembered for later, so the lines are brought up to date only by a further refresh or a
    // rebuild.
    if (!menu->enabled)
        return true;
    // The new page lists reach the menu only through the state, so it is read again in full. The
    // other menus keep the lines they were built with.
    menu_state = read_main_menu_state();
    if (menu_state.local_user_id < 0)
    {
        menu->set_enabled(false);
        return true;
    }
    menu->set_enabled(true);
    // The list is closed before its lines are taken away, so that no open list is left showing
    // lines that are gone.
    if (menu->open)
        menu->close_at_once();
    // fill_menu only appends, so without this step every refresh would add the whole list once
    // more.
    if (WM_FLOATING_MENU* popup = get_popup_of(menu))
        popup->remove_all_lines();
    // Any id other than MENU_RECENT gets the bookmark lines, so a third list menu would need a
    // case of its own here. The flag is the one place passed when the menu was first made, which
    // keeps the styles the same.
    fill_menu(menu, id == MENU_RECENT ? build_recent_entries(menu_state) : build_bookmark_entries(menu_state),
              false);
    return true;
}

// A null slot means the bar has not been built, for instance because create left early. That is
// reported by the return value alone, while the bookmark refresh also shows a message.
bool UPPER_AREA_PAGE::refresh_recent_menu()
{
    if (menus[MENU_RECENT] == nullptr)
        return false;
    return refill_list_menu(MENU_RECENT);
}

bool UPPER_AREA_PAGE::refresh_bookmark_menu()
{
    if (menus[MENU_BOOKMARKS] == nullptr)
    {
        error_msgbox("UPPER_AREA_PAGE::refresh_bookmark_menu - invalid bookmark menu");
        return false;
    }
    return refill_list_menu(MENU_BOOKMARKS);
}
