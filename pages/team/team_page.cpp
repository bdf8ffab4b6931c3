// The team page: its two constructors and the record of its link, the callback of its
// position lists and menus, its help key, the tab sets, and the page builder with the
// roster tab, the bottom menus and the title in the team's colours.
#include "pages/team/team_page.h"

#include <algorithm>
#include <map>
#include <string>

#include "app/framework/app_framework.h"
#include "app/framework/app_globals.h"
#include "app/framework/page_registry.h"
#include "app/framework/vorn_style_sets.h"
#include "gui/app/panel_frame.h"
#include "gui/app/table.h"
#include "gui/core/wm_page_manager.h"
#include "gui/core/wm_script.h"
#include "gui/skin/gui_skin.h"
#include "gui/skin/team_palette.h"
#include "gui/widgets/wm_button.h"
#include "gui/widgets/wm_drag_handler.h"
#include "gui/widgets/wm_list_box.h"
#include "gui/widgets/wm_manager.h"
#include "gui/widgets/wm_menu.h"
#include "model/database/database.h"
#include "model/mail/mail_message.h"
#include "model/people/human_manager.h"
#include "model/people/scouting_report.h"
#include "model/players/contract_offer.h"
#include "model/players/player.h"
#include "model/teams/team.h"
#include "model/world/league.h"
#include "model/world/nation.h"
#include "model/world/world.h"
#include "pages/list_panels/player_action_base.h"
#include "pages/list_panels/player_list_panel.h"
#include "pages/shell/shell_pages.h"
#include "pages/team/team_page_commands.h"
#include "pages/team/team_page_settings.h"
#include "platform/app_hooks.h"
#include "platform/fatal_error.h"
#include "platform/image.h"
#include "platform/keyboard_handler.h"
#include "platform/translation.h"
#include "pages/list_panels/scout_selection.h"
#include "util/baseball_code_texts.h"
#include "util/page_link.h"
#include "util/vocabulary_texts.h"

using namespace team_page;

namespace team_page_impl
{
constexpr int32_t KEY_HELP = 67;
constexpr int32_t PAGE_HELP_ID = 3;
constexpr int32_t COLOUR_HELP_ID = 1011;
constexpr int32_t SHORT_LIST_GAP = 226;

// The table is created on the first call, so a builder can be registered before other globals of
// the program are set up. It is shared by all team pages and holds at most one builder for a tab.
std::map<int32_t, TEAM_TAB_BUILDER>& tab_builders()
{
    static std::map<int32_t, TEAM_TAB_BUILDER> builders;
    return builders;
}

// Created on first use like the table of builders. The handlers keep the order in which they were
// registered.
std::vector<TEAM_COMMAND_HANDLER>& command_handlers()
{
    static std::vector<TEAM_COMMAND_HANDLER> handlers;
    return handlers;
}

struct TAB_ROW
{
    const char* caption;
    // 0 makes a main tab and 1 a tab beneath the main tab before it, so the order of the rows
    // decides which main tab a row belongs to.
    int32_t sub;
    // The tab the row opens. A main tab with rows beneath it repeats the id of the first of them,
    // so picking Lineups opens the same tab as Versus RHP (12). The ids do not follow the row
    // order: News (30) stands after Team History (32).
    int32_t id;
};

// The full set, in its order.
constexpr TAB_ROW FULL_SET[] = {
    {"Home", 0, 1},
    {"Home Page", 1, 1},
    {"Options & Ballpark", 1, 3},
    {"Roster", 0, 4},
    {"Transactions", 0, 5},
    {"Overview", 1, 5},
    {"Disabled List", 1, 6},
    {"Minor Leagues", 1, 7},
    {"Waivers & DFA", 1, 8},
    {"Player Trade Status", 1, 9},
    {"Transactions Log", 1, 10},
    {"Pitching", 0, 11},
    {"Lineups", 0, 12},
    {"Versus RHP", 1, 12},
    {"Versus LHP", 1, 13},
    {"Versus RHP + DH", 1, 14},
    {"Versus LHP + DH", 1, 15},
    {"Overview", 1, 16},
    {"7-Day Lineups", 1, 17},
    {"Strategy", 0, 22},
    {"Overall Strategy", 1, 22},
    {"Player Strategy", 1, 23},
    {"Front Office", 0, 24},
    {"Finances", 1, 24},
    {"Advanced Info", 1, 34},
    {"Possible Free Agents", 1, 25},
    {"Salary Report", 1, 26},
    {"Scouting & Personnel", 0, 27},
    {"Scouting", 1, 27},
    {"Team Personnel", 1, 28},
    {"Schedule", 0, 29},
    {"Reports", 0, 31},
    {"History & News", 0, 32},
    {"Team History", 1, 32},
    {"News", 1, 30},
};
// Sizes the arrays of the tab sets. fill_set writes at most one tab for a row, so a set cannot
// outgrow its array, even after rows are added.
constexpr int32_t FULL_COUNT = static_cast<int32_t>(sizeof(FULL_SET) / sizeof(FULL_SET[0]));

// Fills a set from the full one, leaving out the rows the filter refuses; the affiliate
// set puts one main tab "Personnel" (28) where the scouting tabs stood.
int32_t fill_set(PANEL_FRAME_TAB* tabs, bool (*keep)(const TAB_ROW&), bool personnel_main)
{
    int32_t n = 0;
    for (const TAB_ROW& row : FULL_SET)
    {
        // The filter is not asked about these rows. The main tab and sub tab with id 27 vanish and
        // the sub tab with id 28 becomes a main tab, so three rows turn into one. Without the
        // change of sub to 0 it would hang under the main tab before it.
        if (personnel_main && (row.id == 27 || row.id == 28))
        {
            if (row.id == 28)
                tabs[n++].set(translate("Personnel"), 0, 28, -1, 0);
            continue;
        }
        if (!keep(row))
            continue;
        tabs[n++].set(translate(row.caption), row.sub, row.id, -1, 0);
    }
    return n;
}

// Fills the array on the first request and returns it as it is afterwards, with a count of 0 as
// the sign that it is still empty. The result points into the caller's static array, so it stays
// valid but must not be freed or changed.
TEAM_TAB_SET make_set(PANEL_FRAME_TAB* tabs, int32_t* count, bool (*keep)(const TAB_ROW&),
                      bool personnel_main)
{
    if (*count == 0)
        *count = fill_set(tabs, keep, personnel_main);
    return {tabs, *count};
}

bool has_parent(const TEAM* t)
{
    return t->parent_team_id > 0;
}

// The league whose rules feed this team's players into a draft.
bool league_feeds_draft(const TEAM* t)
{
    // Looks for a league that names this team's league as its feeder. The test for league 0
    // matters because a league without a feeder also holds 0, and a team without a league would
    // then match it.
    const WORLD* world = db != nullptr ? db->world : nullptr;
    for (int32_t i = 0; world != nullptr && i < world->leagues.count; ++i)
    {
        const auto* other = static_cast<const LEAGUE*>(world->leagues.items[i]);
        if (other != nullptr && t->league_id != 0 && other->feeder_league_id == t->league_id)
            return true;
    }
    return false;
}

// Makes a menu in the common panel style and leaves it without an owner, so the caller has to add
// it to the frame. Menus at the bottom open above with an up arrow, those in the title open below
// with a down arrow. A skin without the arrow image gives a menu without an icon.
WM_MENU* make_menu(const char* caption, int32_t placement, const char* arrow)
{
    GUI_SKIN& skin = get_gui_skin();
    auto* menu = new WM_MENU(0, 0, -1, -1, caption, placement, skin.get_style_set("PANEL_ACTION_BUTTON"),
                             skin.get_style_set("PANEL_MENU_POPUP"), &skin.get_style_set("PANEL_MENU_ITEM"),
                             &skin.get_style_set("PANEL_MENU_ITEM_ALTERNATE"),
                             &skin.get_style_set("PANEL_MENU_SEPARATOR"), nullptr, nullptr, nullptr, nullptr);
    if (const IMAGE* image = skin.get_image(arrow))
        menu->icon.copy_from(*image);
    return menu;
}

// The returned std::string is built from the characters before the temporary text object goes
// away. Returning the pointer itself would leave the caller with freed memory.
std::string level_abbreviation(const TEAM* t)
{
    return get_league_level_string(static_cast<uint32_t>(t->level), false).c_str();
}

std::string team_with_level(const TEAM* t)
{
    return std::string(t->get_name(true).c_str()) + " (" + level_abbreviation(t) + ")";
}
} // namespace team_page_impl

namespace tpi = team_page_impl;

// A second registration for the same tab replaces the first. create_page reads the table at every
// build, so the change shows on the next one.
void register_team_tab_builder(int32_t tab, TEAM_TAB_BUILDER builder)
{
    tpi::tab_builders()[tab] = builder;
}

// Null handlers are refused, so code walking the list need not test for them. Nothing filters
// repeats: registering a handler twice puts it in the list twice.
void register_team_command_handler(TEAM_COMMAND_HANDLER handler)
{
    if (handler != nullptr)
        tpi::command_handlers().push_back(handler);
}

// This is the live list, not a copy. Registering a handler while walking it can move the vector's
// storage and break the walk.
const std::vector<TEAM_COMMAND_HANDLER>& get_team_command_handlers()
{
    return tpi::command_handlers();
}

// Empties both tables. Until the tabs are registered again, just the contents create_page makes
// without a builder appear, such as the roster, the pitching staff and the free agents.
void reset_team_page_registrations()
{
    tpi::tab_builders().clear();
    tpi::command_handlers().clear();
}

// ---------------------------------------------------------------------------------------
// Construction and the link

void TEAM_PAGE::init_fields()
{
    // 0 means that no message has been chosen yet, and create_page then takes the first one. An
    // empty list is marked by -1 instead, so the two must not be mixed up.
    selected_message_id = 0;
    message_filter = 10;
    request_scout_id = 0;
    scouting_time_frame = 0;
    displayed_ratings = 0;
    remaining_budget_share = 0;
    for (uint8_t& day : seven_day_has_game)
        day = 0;
    // A question asked on another page is not answered here.
    clear_player_action_question();
    const HUMAN_MANAGER* manager = db != nullptr ? db->current_manager : nullptr;
    // Keeps the id of the manager the page was made for, or 0 without one, so it can be compared
    // with the current manager later.
    built_for_manager = manager != nullptr ? manager->id : 0;
}

// The shares are percentages and the fifth is what the other four leave: 40, 20, 10 and 10 give a
// remainder of 20. Reads the team's finances, so the team must have been found first.
void TEAM_PAGE::set_budget_shares()
{
    budget_shares[0] = team->finances.scouting_major;
    budget_shares[1] = team->finances.scouting_minor;
    budget_shares[2] = team->finances.scouting_international;
    budget_shares[3] = team->finances.scouting_amateur;
    remaining_budget_share = 100 - budget_shares[0] - budget_shares[1] - budget_shares[2] - budget_shares[3];
    budget_shares[4] = remaining_budget_share;
}

// Opens the page for a team given by id, which is kept in user_id. If the team is not found, the
// pointer stays null and create_page stops before making a frame; the steps after the lookup need
// a real team.
TEAM_PAGE::TEAM_PAGE(int32_t team_id, int32_t tab, int32_t player_id) : PAGE_BASE(3)
{
    init_fields();
    user_id = team_id;
    tab_item_id = tab;
    strategy_player_id = player_id;
    team = db != nullptr ? db->get_team(user_id) : nullptr;
    if (team == nullptr)
        return;
    city_text = team->get_city_text();
    // Set on the list panel class, not on one panel, so it holds for the player lists built after
    // this.
    PLAYER_LIST_PANEL::set_stats_level(team->level);
    set_budget_shares();
}

// Reads the fields in the order write_to_page_link writes them: team, tab, strategy player,
// report, time frame, displayed ratings. A change to one side must be made on the other. The first
// four must be readable or the link is marked as failed.
TEAM_PAGE::TEAM_PAGE(PAGE_LINK& link) : PAGE_BASE(3)
{
    init_fields();
    user_id = -1;
    if (!link.read_long(&user_id))
    {
        link.mark_failed();
        user_id = -1;
        error_msgbox("TEAM_PAGE::TEAM_PAGE - unable to read user id from page link");
        return;
    }
    int32_t report = 0;
    if (!link.read_long(&tab_item_id) || !link.read_long(&strategy_player_id) || !link.read_long(&report))
    {
        link.mark_failed();
        user_id = -1;
        error_msgbox("TEAM_PAGE::TEAM_PAGE - unable to read tab item id from page link");
        return;
    }
    // These two reads are not checked, so a link that ends before them is still accepted.
    link.read_long(&scouting_time_frame);
    link.read_long(&displayed_ratings);
    // Stored just after the required reads have succeeded, so a broken link leaves the shared
    // settings as they were.
    team_page_settings().selected_report = report;
    team_page_settings().last_tab = tab_item_id;
    team = db != nullptr ? db->get_team(user_id) : nullptr;
    if (team != nullptr)
        set_budget_shares();
}

// The shown tab is cleared just if it is still this page's. When a page on tab 4 goes after
// another page has recorded tab 11, the 11 stays.
TEAM_PAGE::~TEAM_PAGE()
{
    if (team_page_settings().shown_tab == tab_item_id)
        team_page_settings().shown_tab = 0;
}

// The counterpart of the link constructor, in the same order. Failing to write the team ends in a
// fatal error, as the link would lead nowhere; a failure in the next three fields is reported and
// the method still returns true. The casts keep the bits, so -1 is written as 4294967295.
bool TEAM_PAGE::write_to_page_link(PAGE_LINK* link)
{
    if (!link->write_long(static_cast<uint32_t>(user_id)))
        fatal_error("TEAM_PAGE::write_to_page_link - unable to write user id to page link");
    if (!link->write_long(static_cast<uint32_t>(tab_item_id)) ||
        !link->write_long(static_cast<uint32_t>(strategy_player_id)) ||
        !link->write_long(static_cast<uint32_t>(team_page_settings().selected_report)))
        error_msgbox("TEAM_PAGE::write_to_page_link - unable to write tab item id from page link");
    link->write_long(static_cast<uint32_t>(scouting_time_frame));
    link->write_long(static_cast<uint32_t>(displayed_ratings));
    return true;
}

// ---------------------------------------------------------------------------------------
// The callback of the position lists and menus, and the monitor

WM_RESULT_CODE TEAM_PAGE::position_list_callback(WM_SCREEN_OBJECT* widget, intptr_t command, intptr_t page)
{
    // The list box hands back the two values it was created with. The second is the address of the
    // page itself, so the page must outlive its position lists.
    return handle_callback(widget, reinterpret_cast<TEAM_PAGE*>(page), static_cast<int32_t>(command));
}

// Sorts a command by its number range and stores the choice, in the settings or on the page. The
// branches that change what is shown set flag_area, and the rebuild is then requested once, at the
// end, if the page still has a manager.
WM_RESULT_CODE TEAM_PAGE::handle_callback(WM_SCREEN_OBJECT* widget, TEAM_PAGE* page, int32_t command)
{
    if (widget == nullptr || page == nullptr)
    {
        error_msgbox("TEAM_PAGE::handle_callback - invalid object");
        return WM_RESULT_NOTHING;
    }
    TEAM_PAGE_SETTINGS& settings = team_page_settings();
    bool flag_area = false;
    if (command >= CMD_POSITION_FIRST && command <= CMD_POSITION_LAST)
    {
        // A page left over from another manager, or another club's page, changes nothing.
        if (!current_user_may_act(page->team, command))
            return WM_RESULT_NOTHING;
        auto* list = dynamic_cast<WM_LIST_BOX*>(widget);
        // Takes apart the number that create_lineup_position_list put together. Command 23 gives
        // lineup 2 and spot 2, the third place in the order. A last digit of 0 would give spot -1,
        // which the test below refuses.
        const int32_t lineup = command / 10;
        const int32_t spot = command % 10 - 1;
        if (list == nullptr || lineup < 0 || lineup >= TEAM_CHART_COUNT || spot < 0 ||
            spot >= TEAM_LINEUP_SPOTS)
            return WM_RESULT_NOTHING;
        // An empty spot has player id 0. Nothing is assigned then, but the page is still rebuilt,
        // which brings the list box back to the stored state.
        const int32_t player_id = page->team->lineups[lineup][spot].player_id;
        if (player_id != 0)
            page->team->set_lineup_position(lineup, player_id, list->selected_value);
        // Tells the coming create_page that this is a rebuild of the same view, so the roster list
        // keeps its position, its view and its split.
        PLAYER_LIST_PANEL::page_rebuild_flag = 1;
        flag_area = true;
    }
    else if (command >= CMD_STRATEGY_GROUP_FIRST && command <= CMD_STRATEGY_GROUP_LAST)
    {
        // The strategy choices are stored in the settings and so survive leaving the page. They
        // are offsets, with 0 for the first command of the range.
        settings.strategy_inning_group = command - CMD_STRATEGY_GROUP_FIRST;
        flag_area = true;
    }
    else if (command >= CMD_STRATEGY_SITUATION_FIRST && command <= CMD_STRATEGY_SITUATION_LAST)
    {
        settings.strategy_score_situation = command - CMD_STRATEGY_SITUATION_FIRST;
        flag_area = true;
    }
    else if (command == CMD_SHOW_CURRENT || command == CMD_SHOW_POTENTIAL)
    {
        // Unlike the strategy choices, this one and the time frame belong to the page and are
        // written into its link.
        page->displayed_ratings = command - CMD_SHOW_CURRENT;
        flag_area = true;
    }
    else if (command >= CMD_TIME_FRAME_FIRST && command <= CMD_TIME_FRAME_LAST)
    {
        page->scouting_time_frame = command - CMD_TIME_FRAME_FIRST;
        flag_area = true;
    }
    else if (command == CMD_HELP)
    {
        APP_FRAMEWORK::open_help_for_id(tpi::COLOUR_HELP_ID, 0, 0);
        return WM_RESULT_NOTHING;
    }
    else if (command == CMD_COLOURS_CANCEL)
        return WM_RESULT_DELETE_TOP_LEVEL;
    if (flag_area && page->manager != nullptr)
        page->manager->request_rebuild(static_cast<int16_t>(page->area));
    return WM_RESULT_NOTHING;
}

// Opens help on the key or on a request made earlier. The key is looked at first and taken later,
// because it must stay in the queue for the base monitor if help is not opened. Both ways out
// release the queue that is taken here.
WM_RESULT_CODE TEAM_PAGE::monitor()
{
    take_key_queue();
    const bool key = peek_last_key() == tpi::KEY_HELP;
    bool dialog_open = false;
    // A visible dialog in the page's area holds help back. The request flag is not cleared in that
    // case, so help asked for by the flag opens once the dialog has gone.
    if ((key || help_requested) && manager != nullptr)
        if (WM_MANAGER* container = manager->get_area_container(static_cast<int16_t>(area)))
            for (WM_SCREEN_OBJECT* child : container->children)
                if (child != nullptr && child->visible && (child->kind_flags & WM_KIND_DIALOG) != 0)
                    dialog_open = true;
    if ((key || help_requested) && !dialog_open)
    {
        // Help may come from the flag alone. Taking a key then would swallow one that was meant
        // for something else.
        if (key)
            get_last_key();
        // Without this reset the next call would open help again.
        help_requested = false;
        release_key_queue();
        APP_FRAMEWORK::open_help_for_id(tpi::PAGE_HELP_ID, tab_item_id, 0);
        return WM_RESULT_NOTHING;
    }
    release_key_queue();
    return PAGE_BASE::monitor();
}

// ---------------------------------------------------------------------------------------
// Tab sets

TEAM_TAB_SET TEAM_PAGE::get_full_tab_set()
{
    // The array and its count belong to this set alone and last as long as the program. Sharing
    // them between sets would hand one set's tabs to another, because make_set fills them just
    // once.
    static PANEL_FRAME_TAB tabs[tpi::FULL_COUNT];
    static int32_t count = 0;
    return tpi::make_set(
        tabs, &count, [](const tpi::TAB_ROW&) { return true; }, false);
}

TEAM_TAB_SET TEAM_PAGE::get_no_waivers_tab_set()
{
    static PANEL_FRAME_TAB tabs[tpi::FULL_COUNT];
    static int32_t count = 0;
    return tpi::make_set(
        tabs, &count, [](const tpi::TAB_ROW& r) { return r.id != TAB_WAIVERS; }, false);
}

// For a club with no affiliates, where waivers and minor leagues have nothing to show. The
// disabled list and trade status stay.
TEAM_TAB_SET TEAM_PAGE::get_single_level_tab_set()
{
    static PANEL_FRAME_TAB tabs[tpi::FULL_COUNT];
    static int32_t count = 0;
    return tpi::make_set(
        tabs, &count, [](const tpi::TAB_ROW& r) { return r.id != TAB_WAIVERS && r.id != TAB_MINOR_LEAGUES; },
        false);
}

// For clubs under a parent and for clubs whose league feeds a draft. The last argument also folds
// the scouting tabs into the single Personnel tab.
TEAM_TAB_SET TEAM_PAGE::get_affiliate_tab_set()
{
    static PANEL_FRAME_TAB tabs[tpi::FULL_COUNT];
    static int32_t count = 0;
    return tpi::make_set(
        tabs, &count,
        [](const tpi::TAB_ROW& r)
        {
            return r.id != TAB_DISABLED_LIST && r.id != TAB_MINOR_LEAGUES && r.id != TAB_WAIVERS &&
                   r.id != TAB_TRADE_STATUS && r.id != TAB_ADVANCED;
        },
        true);
}

// The roster is the one thing an all-star team shows, so this set is filled by hand instead of
// through the table of rows.
TEAM_TAB_SET TEAM_PAGE::get_all_star_tab_set()
{
    static PANEL_FRAME_TAB tabs[1];
    static int32_t count = 0;
    if (count == 0)
    {
        tabs[0].set(translate("Roster"), 0, TAB_ROSTER, -1, 0);
        count = 1;
    }
    return {tabs, count};
}

// Moves a request for a tab the club lacks to the first Transactions tab. This happens when a tab
// is carried over from another club, for example Minor Leagues for a club without affiliates. A
// null team leaves the tab unchanged.
int32_t TEAM_PAGE::correct_tab(const TEAM* t, int32_t tab)
{
    if (t == nullptr)
        return tab;
    if (tab == TAB_MINOR_LEAGUES && !t->has_affiliates())
        return TAB_TRANSACTIONS;
    if (tab == TAB_DISABLED_LIST && tpi::has_parent(t))
        return TAB_TRANSACTIONS;
    return tab;
}

// The order of the tests decides: an all-star team wins over the rest, and an affiliate is sorted
// out before its tab is looked at. The team must not be null.
TEAM_TAB_SET TEAM_PAGE::choose_tab_set(const TEAM* t, int32_t tab)
{
    if (t->allstar_team != 0)
        return get_all_star_tab_set();
    if (tpi::has_parent(t) || tpi::league_feeds_draft(t))
        return get_affiliate_tab_set();
    // On these two tabs a club that got this far sees the full set, whether or not it has
    // affiliates or its league has waivers.
    if (tab == TAB_REPORTS || tab == TAB_HOME)
        return get_full_tab_set();
    if (t->has_affiliates())
    {
        // A league that cannot be found counts as one without waivers.
        const LEAGUE* league = db != nullptr ? db->get_league(t->league_id) : nullptr;
        return league != nullptr && league->rules_waiver_period_length != 0 ? get_full_tab_set()
                                                                            : get_no_waivers_tab_set();
    }
    return get_single_level_tab_set();
}

// ---------------------------------------------------------------------------------------
// Shared by the builders

bool TEAM_PAGE::user_controls_team() const
{
    const HUMAN_MANAGER* manager_now = db != nullptr ? db->current_manager : nullptr;
    return team != nullptr && manager_now != nullptr && manager_now->can_control_team(team->team_id);
}

// The upper limits belong to the lower style: 4 is still low, 5 and 6 are medium, 8 is still high
// and 9 is the first very high value. There is no lower or upper bound, so 0 and negative values
// are very low.
const char* TEAM_PAGE::get_grade_style(int32_t value)
{
    const int16_t v = static_cast<int16_t>(value);
    if (v < 3)
        return "GRID_ENTRY_VERY_LOW_VALUE";
    if (v <= 4)
        return "GRID_ENTRY_LOW_VALUE";
    if (v <= 6)
        return "GRID_ENTRY_MEDIUM_VALUE";
    if (v <= 8)
        return "GRID_ENTRY_HIGH_VALUE";
    return "GRID_ENTRY_VERY_HIGH_VALUE";
}

// Picks the scouting report to compare with. Frame 4 takes the first report in the list that
// qualifies, 0 the last, and 1 to 3 the last one at least that many years old. Searching from the
// end relies on reports being appended in order of date. Null means that nothing fits.
SCOUTING_REPORT* TEAM_PAGE::find_comparison_report(int32_t player_id, int32_t scout_id, int32_t time_frame)
{
    PLAYER* player = db != nullptr ? db->get_player(player_id) : nullptr;
    if (player == nullptr || db->world == nullptr)
        return nullptr;
    const HUMAN_MANAGER* manager_now = db->current_manager;
    const int32_t own_team = manager_now != nullptr ? manager_now->team_id : 0;
    const PTRARRAY& reports = player->scouting_reports;
    // A report counts if it comes from the manager's team or from the given scout. The test for
    // team 0 keeps a manager without a team from matching reports that carry no team either.
    auto qualifies = [&](const SCOUTING_REPORT* r)
    { return r != nullptr && ((own_team != 0 && r->team_id == own_team) || r->scout_id == scout_id); };
    if (time_frame == 4)
    {
        for (int32_t i = 0; i < reports.count; ++i)
            if (auto* r = static_cast<SCOUTING_REPORT*>(reports.items[i]); qualifies(r))
                return r;
        return nullptr;
    }
    if (time_frame < 0 || time_frame > 3)
        return nullptr;
    for (int32_t i = reports.count - 1; i >= 0; --i)
    {
        auto* r = static_cast<SCOUTING_REPORT*>(reports.items[i]);
        if (!qualifies(r))
            continue;
        // A year is counted as 365 days. Frame 2 asks for 730, so a report 400 days old is passed
        // over and the search goes on to the one before it.
        if (time_frame == 0 || db->world->date.get_days_since(r->date) >= 365 * time_frame)
            return r;
    }
    return nullptr;
}

// Multiplying first keeps the cents of the percentage: 33 percent of 1,250,050 is 41,251,650 / 100
// = 412,516, where dividing first would give 412,500. The 64-bit total leaves room for the
// product, and the fraction is cut off.
int64_t TEAM_PAGE::get_budget_share_amount(int64_t total, int32_t share)
{
    return total * share / 100;
}

// Packs lineup and spot into one command so that a single callback can serve all the lists: lineup
// 2, spot 0 becomes 21. The packing leaves room for nine spots, since a tenth would run into the
// next lineup's numbers.
WM_LIST_BOX* TEAM_PAGE::create_lineup_position_list(int32_t lineup, int32_t spot, int32_t position,
                                                    bool short_names, bool with_dh)
{
    GUI_SKIN& skin = get_gui_skin();
    auto* list = new WM_LIST_BOX(
        0, 0, 0, 0, 0, 0, nullptr, -1, skin.get_style_set("DIALOG_LIST_BOX_BUTTON"),
        skin.get_style_set("DIALOG_LIST_BOX_POPUP"), 0, &skin.get_style_set("DIALOG_LIST_BOX_ITEM"),
        &skin.get_style_set("DIALOG_LIST_BOX_ITEM_ALTERNATE"), nullptr, nullptr, position_list_callback,
        lineup * 10 + spot + 1, reinterpret_cast<intptr_t>(this), nullptr);
    // The lookup takes a flag for the long form, hence the negated short_names.
    list->add_item(get_position_string(0, !short_names).c_str(), 0);
    const int32_t last = with_dh ? 10 : 9;
    // Position 1 is left out, and 10 is offered just for a lineup with a DH. The items carry the
    // position number as their value, which is what the callback stores in the lineup.
    for (int32_t p = 2; p <= last; ++p)
        list->add_item(get_position_string(static_cast<uint8_t>(p), !short_names).c_str(), p);
    list->select_value(position, true);
    return list;
}

// Makes a player's name do three jobs: the first mouse button sends one global command, the second
// another, and the name can be both dragged and dropped on. It has no size or place yet, so the
// caller must lay it out and add it to a container.
WM_BUTTON* TEAM_PAGE::make_name_button(int32_t player_id, const char* caption, intptr_t source,
                                       const DROP_PLACE& place)
{
    auto* button =
        new WM_BUTTON(0, 0, 0, 0, get_gui_skin().get_style_set("GRID_ENTRY_BUTTON"), caption, nullptr,
                      APP_FRAMEWORK::global_handle_callback, -1005, player_id, WM_CLICK_RELEASE);
    button->right_callback = APP_FRAMEWORK::global_handle_callback;
    button->right_user_data_1 = -1006;
    button->right_user_data_2 = player_id;
    // The menu opens once, when the second button is let go.
    button->click_mode = 1;
    make_draggable(button, player_id, source);
    add_drop_place(button, place);
    return button;
}

WM_MENU* TEAM_PAGE::make_action_menu(const char* caption)
{
    return tpi::make_menu(caption, WM_MENU_ABOVE, "MENU_ARROW_UP");
}

// The widget's address is the key. Nothing is removed when a widget goes; the entries last until
// the next create_page clears them.
void TEAM_PAGE::add_drop_place(const WM_SCREEN_OBJECT* object, const DROP_PLACE& place)
{
    if (object != nullptr)
        drop_places.emplace_back(object, place);
}

// Compares addresses without reading the widget. If one was recorded twice the first entry wins,
// and an unknown widget gives a default place, so the caller has to recognise that value as no
// target.
DROP_PLACE TEAM_PAGE::find_drop_place(const WM_SCREEN_OBJECT* object) const
{
    for (const auto& entry : drop_places)
        if (entry.first == object)
            return entry.second;
    return DROP_PLACE{};
}

// ---------------------------------------------------------------------------------------
// The builder

void TEAM_PAGE::add_setup_menu()
{
    WM_MENU* menu = make_action_menu(translate("Action"));
    // The wording changes with the reach of the command, but the command sent is the same in both
    // cases. An affiliate is never called an organization here, even if it had affiliates of its
    // own.
    const bool organization = team->parent_team_id == 0 && team->has_affiliates();
    menu->add_command(organization ? translate("Ask AI to set up complete Organization, Lineups etc.")
                                   : translate("Ask AI to set up complete Team, Lineups etc."),
                      page_handle_callback, CMD_AI_SETUP, 0, false);
    if (team->has_affiliates())
        menu->add_command(translate("Ask AI to set up complete Minor League System"), page_handle_callback,
                          CMD_AI_MINOR_LEAGUES, 0, false);
    const HUMAN_MANAGER* manager_now = db->current_manager;
    if (manager_now != nullptr && manager_now->is_commissioner())
        menu->add_command(translate("Fill team with fictional players"), page_handle_callback,
                          CMD_FILL_FICTIONAL, 0, true);
    action_menu = menu;
    // Holds the latest of the menus that set it. add_affiliates_menu runs later in the build and
    // replaces this value whenever it makes a menu.
    bottom_menu = menu;
    panel_frame->add_bottom_object(menu);
}

// Gives the organisation and its affiliates the same menu, so the user can move between them from
// either side. A club with neither parent nor affiliates gets none, and the same goes for an
// affiliate whose parent cannot be found.
void TEAM_PAGE::add_affiliates_menu()
{
    TEAM* organization = nullptr;
    if (team->parent_team_id > 0)
        organization = db->get_team(team->parent_team_id);
    else if (team->has_affiliates())
        organization = team;
    if (organization == nullptr)
        return;
    WM_MENU* menu = tpi::make_menu(translate("Affiliated Teams"), WM_MENU_ABOVE, "MENU_ARROW_UP");
    // The organisation heads the list on an affiliate's page and is left out on its own. An
    // affiliate, by contrast, still finds itself among the entries below.
    if (organization != team)
        menu->add_command(tpi::team_with_level(organization).c_str(), page_handle_callback, CMD_AFFILIATE,
                          organization->team_id, false);
    PTRARRAY affiliates(TEAM_MAX_AFFILIATES);
    // Ids that find no team are dropped here, because the sort below reads the level through the
    // pointers without testing them.
    for (int32_t id : organization->affiliates)
        if (TEAM* affiliate = id > 0 ? db->get_team(id) : nullptr)
            affiliates.add(affiliate);
    // Orders by the level number from low to high. The stable sort keeps teams of equal level in
    // slot order, so slots with levels 4, 2, 3, 2 come out as 2, 2, 3, 4 with the two 2s as they
    // stood, and the menu does not change between builds.
    std::stable_sort(affiliates.items, affiliates.items + affiliates.count,
                     [](void* a, void* b)
                     { return static_cast<TEAM*>(a)->level < static_cast<TEAM*>(b)->level; });
    for (int32_t i = 0; i < affiliates.count; ++i)
    {
        auto* affiliate = static_cast<TEAM*>(affiliates.items[i]);
        menu->add_command(tpi::team_with_level(affiliate).c_str(), page_handle_callback, CMD_AFFILIATE,
                          affiliate->team_id, false);
    }
    affiliates_menu = menu;
    bottom_menu = menu;
    panel_frame->add_bottom_object(menu);
}

// Fills the team's own player list according to the kind of club and the saved selection, then
// shows it. The selection is shared between clubs and read differently: 2 is the whole
// organization for a club with affiliates, but the reserve for a club without them.
void TEAM_PAGE::create_roster_tab()
{
    TEAM_PAGE_SETTINGS& settings = team_page_settings();
    const bool keep = PLAYER_LIST_PANEL::page_rebuild_flag != 0;
    const int32_t filter = settings.roster_list_selection;
    bool with_menu = true;
    if (team->has_affiliates())
    {
        if (filter == 2)
            team->build_organization_player_list();
        else if (filter == 1)
            team->build_40_man_player_list();
        else
            team->build_active_roster_player_list();
    }
    else if (team->parent_team_id != 0)
    {
        // An affiliate ignores the saved selection and gets no menu to change it.
        team->build_active_roster_player_list();
        with_menu = false;
    }
    else if (filter != 0)
        team->build_reserve_player_list();
    else
        team->build_active_roster_player_list();
    // The starting position is reset for a new view, but not on a rebuild, and not on an
    // affiliate's page, where the position from the last list carries on.
    if (team->parent_team_id == 0 && !keep)
        PLAYER_LIST_PANEL::list_position = 0;
    WM_MANAGER* centre = panel_frame->get_content();
    player_list_panel = new PLAYER_LIST_PANEL(0, 0, static_cast<int16_t>(centre->width - 1),
                                              static_cast<int16_t>(centre->height - 1), PLAYER_LIST_TEAM,
                                              &team->player_list, 0, panel_frame, 0, keep ? 0 : 1);
    panel_frame->add_object(player_list_panel, true);
    if (!with_menu)
        return;
    std::string caption = translate("Listed Players: ");
    WM_MENU* menu = nullptr;
    if (team->has_affiliates())
    {
        caption += filter == 1   ? translate("40-Man Roster    ")
                   : filter == 2 ? translate("Entire Organization    ")
                                 : translate("Active Roster    ");
        menu = tpi::make_menu(caption.c_str(), WM_MENU_BELOW, "MENU_ARROW_DOWN");
        menu->add_command(translate("Active Roster"), page_handle_callback, CMD_LIST_ACTIVE, 0, false);
        const LEAGUE* league = db->get_league(team->league_id);
        // The row depends on the league having a limit for the secondary roster; without one there
        // is no such roster to list.
        if (league != nullptr && league->rules_secondary_roster_limit != 0)
            menu->add_command(translate("40-Man Roster"), page_handle_callback, CMD_LIST_FORTY_MAN, 0, false);
        menu->add_command(translate("All Players of Organization"), page_handle_callback,
                          CMD_LIST_ORGANIZATION, 0, false);
    }
    else
    {
        caption += filter == 0 ? translate("Active Roster    ") : translate("Reserve Players    ");
        menu = tpi::make_menu(caption.c_str(), WM_MENU_BELOW, "MENU_ARROW_DOWN");
        menu->add_command(translate("Active Roster"), page_handle_callback, CMD_LIST_ACTIVE, 0, false);
        // Sends the same command as the organization row above. That works because a club without
        // affiliates reads a nonzero selection as the reserve.
        menu->add_command(translate("Reserve Roster"), page_handle_callback, CMD_LIST_ORGANIZATION, 0, false);
    }
    listed_players_menu = menu;
    panel_frame->add_title_object(menu);
}

namespace team_page_impl
{
// The league whose contract rules the club plays by: its own, or the one above it.
const LEAGUE* rules_league(const TEAM* t)
{
    // Goes up one league at most, and falls back to the club's own if the parent is not found. The
    // result can be null, and db must be open.
    const LEAGUE* league = db->get_league(t->league_id);
    if (league != nullptr && league->parent_league_id > 0)
        if (const LEAGUE* parent = db->get_league(league->parent_league_id))
            return parent;
    return league;
}

// A minor league player with the service to become a minor league free agent.
bool is_minor_league_free_agent(const PLAYER* p, int32_t minimum_years)
{
    // A minimum of 0 switches the rule off; without that test a player with no service would
    // qualify. The years that count are those beyond secondary or major league service: with a
    // minimum of 6, 7 professional years less 1 secondary year are enough. A player with an
    // extension or a major league contract is out.
    return minimum_years != 0 && p->contract_extension.get_years() == 0 &&
           (p->pro_service_years - p->secondary_service_years >= minimum_years ||
            p->pro_service_years - p->mlb_service_years >= minimum_years) &&
           p->contract.is_major == 0;
}
} // namespace team_page_impl

// Collects the whole organization in the team's list and copies those about to leave into
// free_agent_list, which the page keeps for its panel. Two kinds qualify: players whose contracts
// run out with free agency ahead, and minor leaguers with enough service.
void TEAM_PAGE::create_free_agents_tab()
{
    const LEAGUE* league = tpi::rules_league(team);
    const int32_t minimum = league != nullptr ? league->rules_minor_league_fa_minimum_years : 0;
    team->build_organization_player_list();
    // The page object can be built more than once, and without this the players would be listed
    // again at each rebuild.
    free_agent_list.clear();
    for (int32_t i = 0; i < team->player_list.count; ++i)
    {
        auto* p = static_cast<PLAYER*>(team->player_list.items[i]);
        if (p == nullptr)
            continue;
        // The current year counts from 0, so a three-year contract is in its last season when
        // current_year is 2 and the difference is 1. A signed extension takes the player off the
        // list, and without a league nobody qualifies this way.
        const bool last_year = p->contract_extension.get_years() == 0 &&
                               p->contract.get_years() - p->contract.current_year == 1 && league != nullptr &&
                               league->will_be_free_agency_eligible(p->id);
        // Players on the 40-man roster are kept out of the minor league case, but they can still
        // be listed through their last contract year.
        if (last_year || (tpi::is_minor_league_free_agent(p, minimum) && !team->is_on_40_man_roster(p->id)))
            free_agent_list.add(p);
    }
    WM_MANAGER* centre = panel_frame->get_content();
    player_list_panel = new PLAYER_LIST_PANEL(0, 0, static_cast<int16_t>(centre->width - 1),
                                              static_cast<int16_t>(centre->height - 1), PLAYER_LIST_TEAM,
                                              &free_agent_list, 0, panel_frame, 0, 0);
    panel_frame->add_object(player_list_panel, true);
    // Offered where the league has the rule, the club belongs to a farm system and the user runs
    // the club. Otherwise the list is shown without an action.
    if (minimum != 0 && (team->has_affiliates() || team->parent_team_id != 0) && user_controls_team())
    {
        WM_MENU* menu = make_action_menu(translate("Action"));
        menu->add_command(translate("Offer all minor league free agents minor league contract extensions"),
                          page_handle_callback, CMD_MINOR_EXTENSIONS, 0, false);
        action_menu = menu;
        bottom_menu = menu;
        panel_frame->add_bottom_object(menu);
    }
}

// Makes a one-year minor league extension offer to the qualifying players and returns how many
// were entered. It refills the team's player list with the whole organization on the way, so a
// caller that needs another list must build it again.
int32_t TEAM_PAGE::offer_minor_league_extensions()
{
    const LEAGUE* league = db->get_league(team->league_id);
    const int32_t minimum = league != nullptr ? league->rules_minor_league_fa_minimum_years : 0;
    team->build_organization_player_list();
    int32_t made = 0;
    for (int32_t i = 0; i < team->player_list.count; ++i)
    {
        auto* p = static_cast<PLAYER*>(team->player_list.items[i]);
        // Skipping players with a pending extension offer from this club means a second run adds
        // nothing for them.
        if (p == nullptr || !tpi::is_minor_league_free_agent(p, minimum) ||
            p->has_pending_offer_from(team->team_id, CONTRACT_OFFER_EXTENSION))
            continue;
        auto* offer = new CONTRACT_OFFER();
        offer->init(p->id, team->team_id, CONTRACT_OFFER_EXTENSION, false);
        offer->is_major = 0;
        offer->years = 1;
        // A result of zero or less means that the database did not take the offer, so it still
        // belongs to this method and must be deleted. After a success the database and the player
        // both refer to it, and deleting it here would leave them with a dead pointer.
        if (db->add_contract_offer(offer) <= 0)
        {
            delete offer;
            continue;
        }
        p->contract_offers.add(offer);
        offer->submitted = 1;
        ++made;
    }
    return made;
}

// Joins name, nickname and, for an affiliate, its level and the parent's abbreviation. If the
// parent is not found the abbreviation stays empty. Needs the frame, since the caption of the
// selected tab is the default subtitle; returns whether the title was accepted.
bool TEAM_PAGE::set_team_title()
{
    std::string main = std::string(team->name.c_str()) + " " + team->nickname.c_str();
    if (team->parent_team_id > 0)
    {
        const TEAM* parent = db->get_team(team->parent_team_id);
        main += " (" + tpi::level_abbreviation(team) + ", " +
                (parent != nullptr ? parent->abbr.c_str() : "") + ")";
    }
    const std::string caption = panel_frame->get_selected_caption();
    // A tab may set its own subtitle or link title; an empty string means that it has not, and the
    // tab's caption is used.
    const std::string sub = view_sub_title.empty() ? caption : view_sub_title;
    const std::string link =
        view_link_title.empty() ? std::string(team->abbr.c_str()) + " " + caption : view_link_title;
    // No left picture; the team's logo, then the organisation's.
    const TEAM* parent = team->parent_team_id > 0 ? db->get_team(team->parent_team_id) : nullptr;
    const TEAM* organization = parent != nullptr ? parent : team;
    // A logo of zero width counts as missing and its place stays null. A club without a parent is
    // its own organisation here, so its logo fills both places.
    const IMAGE* images[3] = {nullptr, team->get_logo_image().get_width() > 0 ? &team->get_logo_image() : nullptr,
                              organization->get_logo_image().get_width() > 0 ? &organization->get_logo_image() : nullptr};
    // The club's colours, with its name in white or black where its text colour does not
    // read on its background (the Twins' red on navy).
    const COLOUR background = static_cast<COLOUR>(team->get_background_color());
    return set_title(main.c_str(), sub.c_str(), link.c_str(),
                     get_readable_team_text_colour(static_cast<COLOUR>(team->get_text_color()), background),
                     background, images);
}

// Lets a list put its current view in the title without rebuilding the page. An empty title is
// ignored, so the last one stays until create_page clears it.
void TEAM_PAGE::follow_view_sub_title(const char* title)
{
    if (team == nullptr || panel_frame == nullptr || title == nullptr || *title == 0)
        return;
    view_sub_title = title;
    set_team_title();
}

// Builds the page anew each time: forget the old widgets, settle the tab, make the frame, fill it,
// then set the title and add the remaining menus. The flag for rebuilding in place decides whether
// the lists start fresh or keep their position and view.
void TEAM_PAGE::create_page()
{
    // The ratings menus' captions and the lists below read the scout chosen for the user.
    follow_user_scout();
    // From here down the pointers into the last build are dropped, ahead of the early return, so
    // that no method can reach a widget that is gone. A new widget pointer added to the page needs
    // its reset here too.
    panel_frame = nullptr;
    view_sub_title.clear();
    view_link_title.clear();
    player_list_panel = nullptr;
    action_menu = bottom_menu = listed_players_menu = affiliates_menu = team_file_menu = nullptr;
    std::fill(std::begin(lineup_grids), std::end(lineup_grids), nullptr);
    std::fill(std::begin(depth_chart_grids), std::end(depth_chart_grids), nullptr);
    std::fill(std::begin(seven_day_grids), std::end(seven_day_grids), nullptr);
    pitching_staff_grid = personnel_grid = nullptr;
    rotation_settings = nullptr;
    for (auto& row : lineup_empty_labels)
        std::fill(std::begin(row), std::end(row), nullptr);
    for (auto& row : lineup_name_buttons)
        std::fill(std::begin(row), std::end(row), nullptr);
    std::fill(std::begin(drop_targets), std::end(drop_targets), nullptr);
    std::fill(std::begin(roster_group_panels), std::end(roster_group_panels), nullptr);
    roster_group_count = 0;
    roster_legend = nullptr;
    strategy_time_menu = strategy_situation_menu = nullptr;
    strategy_sliders.clear();
    strategy_drop_area = nullptr;
    strategy_pitch_limit = nullptr;
    seven_day_list_panel = nullptr;
    std::fill(std::begin(seven_day_columns), std::end(seven_day_columns), nullptr);
    for (auto& row : seven_day_empty_labels)
        std::fill(std::begin(row), std::end(row), nullptr);
    for (auto& row : seven_day_name_buttons)
        std::fill(std::begin(row), std::end(row), nullptr);
    std::fill(std::begin(seven_day_hint_labels), std::end(seven_day_hint_labels), nullptr);
    std::fill(std::begin(seven_day_starter_buttons), std::end(seven_day_starter_buttons), nullptr);
    // The places are found by widget address. A new widget may be given the address of an old one,
    // and a leftover entry would then send a drop to the wrong spot.
    drop_places.clear();
    if (team == nullptr || db == nullptr)
        return;
    TEAM_PAGE_SETTINGS& settings = team_page_settings();
    // A drop on this page asks for the rebuild: the lists keep their view as after a
    // command that rebuilds in place.
    if (keep_list_state)
    {
        PLAYER_LIST_PANEL::page_rebuild_flag = 1;
        // Cleared at once, so one drop preserves the lists for one rebuild and not for later
        // visits.
        keep_list_state = false;
    }
    // A new view starts its lists on the overall lines (split 1: no stored line carries
    // split 0); a rebuild for the same view keeps the split chosen in the list's menu.
    if (PLAYER_LIST_PANEL::page_rebuild_flag == 0)
        PLAYER_LIST_PANEL::set_stats_split(1);
    // Comes before the settings and the tab set are touched, so that both work with a tab the club
    // really has.
    tab_item_id = correct_tab(team, tab_item_id);
    settings.last_tab = tab_item_id;
    // The destructor compares this with its own tab to tell whether the page is still the one
    // shown.
    settings.shown_tab = tab_item_id;
    const TEAM_TAB_SET set = choose_tab_set(team, tab_item_id);
    // An area without a size yet would give a frame with negative edges, so 640 x 480 stands in.
    const int16_t w = get_width() > 0 ? get_width() : 640;
    const int16_t h = get_height() > 0 ? get_height() : 480;
    // The News tab goes without the holder for bottom buttons. That is why the build ends early
    // for it below, before the bottom menus are added.
    panel_frame = new PANEL_FRAME(&get_gui_skin(), 0, 0, static_cast<int16_t>(w - 1),
                                  static_cast<int16_t>(h - 1), nullptr, set.tabs, set.count, tab_item_id, -1,
                                  tab_item_id == TAB_NEWS ? 0 : PANEL_FRAME_BOTTOM_HOLDER, nullptr,
                                  page_handle_callback, 0, 0);
    if (panel_frame == nullptr)
        fatal_error("PLAYER_PAGE::create_page - unable to create panel frame");
    // Shown at once, so a title refused below leaves nothing unowned.
    add_object(panel_frame, true);
    const bool controls = user_controls_team();
    const bool keep = PLAYER_LIST_PANEL::page_rebuild_flag != 0;
    WM_MANAGER* centre = panel_frame->get_content();
    // Leaves 226 pixels and one gap under the roster list for the tab's own contents: with a
    // centre 700 high and a gap of 10 the list ends at 464.
    const int16_t short_bottom =
        static_cast<int16_t>(centre->height - vorn_layout.MIDDLE_AREA_PANEL_Y_GAP - tpi::SHORT_LIST_GAP);
    // Puts the active roster in the upper part of the page for the tabs that work on it. Position
    // and view count just for a new view; on a rebuild the position is left alone and view 0 is
    // passed.
    auto roster_list = [&](int32_t position, int32_t view)
    {
        team->build_active_roster_player_list();
        if (!keep)
            PLAYER_LIST_PANEL::list_position = position;
        player_list_panel =
            new PLAYER_LIST_PANEL(0, 0, static_cast<int16_t>(centre->width - 1), short_bottom,
                                  PLAYER_LIST_TEAM, &team->player_list, 0, panel_frame, 0, keep ? 0 : view);
        panel_frame->add_object(player_list_panel, true);
    };
    const int32_t tab = tab_item_id;
    const auto registered = tpi::tab_builders().find(tab);
    // Null when nothing has been registered for the tab. The branches below test it, so such a tab
    // still gets its frame, title and menus.
    TEAM_TAB_BUILDER builder = registered != tpi::tab_builders().end() ? registered->second : nullptr;
    if (tab == TAB_LINEUPS)
    {
        roster_list(14, 1);
        create_lineups_tab();
        // The table is filled again once the lineups exist, because the list was made before them.
        player_list_panel->table->request_refresh(0);
    }
    else if (tab == TAB_PITCHING)
    {
        roster_list(1, 2);
        create_pitching_staff_tab();
        // The slots' marks show on the list's next fill.
        player_list_panel->table->request_refresh(0);
    }
    else if ((tab >= TAB_LINEUP_FIRST && tab <= TAB_LINEUP_LAST) ||
             (tab >= TAB_DEPTH_FIRST && tab <= TAB_DEPTH_LAST))
    {
        // The list comes before the builder for the same reason as on the pitching tab, and the
        // refresh after it needs the list even when there is no builder.
        roster_list(14, 1);
        if (builder != nullptr)
            builder(this);
        player_list_panel->table->request_refresh(0);
    }
    else if (tab == TAB_PLAYER_STRATEGY && controls)
    {
        // The roster is shown here just to a user who runs the club. For others this tab falls
        // through to the general branch and gets the builder's contents alone.
        roster_list(0, 0);
        if (builder != nullptr)
            builder(this);
    }
    else if (tab == TAB_STRATEGY || tab == TAB_SEVEN_DAY)
    {
        // Refills the team's player list for the builder to use, but makes no roster list panel
        // here.
        team->build_active_roster_player_list();
        if (builder != nullptr)
            builder(this);
    }
    else if (tab == TAB_NEWS)
    {
        message_list.clear();
        db->collect_team_messages(&message_list, team->team_id, message_filter);
        // A message picked before a rebuild keeps its place, because just 0 asks for a choice.
        // create_news_tab checks afterwards that it is still in the list, as the filter may have
        // changed.
        if (message_list.count > 0 && selected_message_id == 0)
            selected_message_id = static_cast<MAIL_MESSAGE*>(message_list.items[0])->message_id;
        else if (message_list.count == 0)
            selected_message_id = -1;
        if (builder != nullptr)
            builder(this);
    }
    else if (tab == TAB_FREE_AGENTS)
        create_free_agents_tab();
    else if (builder != nullptr && tab != TAB_ROSTER)
        builder(this);
    // Runs ahead of the other bottom menus, which fixes its place before them. An all-star team
    // has no organization to set up and is left out.
    if (controls && tab >= TAB_ROSTER && tab <= TAB_WAIVERS && team->allstar_team == 0)
        add_setup_menu();
    if (tab == TAB_ROSTER)
        create_roster_tab();
    // Follows the tab's contents because a title text set while they were built would otherwise be
    // missed. If the title is refused, the contents stay on screen but the menus below are not
    // added.
    if (!set_team_title())
    {
        error_msgbox("LEAGUE_STANDINGS_PAGE::create_page - unable to set title");
        return;
    }
    if (tab == TAB_NEWS || team->allstar_team != 0)
        return;
    // An affiliate travels in its organisation's file unless a manager of its own runs it.
    if (controls && db->world != nullptr && db->world->online_league_mode != 0 &&
        (team->parent_team_id == 0 || team->human_team != 0))
        add_team_file_menu();
    // Added last, after the team file menu, so bottom_menu ends up pointing to it whenever the
    // club has an organisation to list.
    add_affiliates_menu();
}

// ---------------------------------------------------------------------------------------
// Opening

bool open_team_page(int32_t team_id, int32_t tab, int32_t strategy_player_id)
{
    // Without a page manager there is nowhere to put a page, so none is made. True says that a
    // page was created, not that the team exists: an unknown id gives a page that builds nothing.
    if (app_page_manager == nullptr)
        return false;
    new TEAM_PAGE(team_id, tab, strategy_player_id); // the content area owns it
    return true;
}
