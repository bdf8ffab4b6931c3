/*
 * Builds the league's transactions page: it picks the tabs that suit the league, corrects a tab
 * the league does not have, and fills the frame with the content of the chosen one. create_page
 * does this on each build, taking the league from the current league setting, and hands over to
 * create_tab_content, which switches on the tab id. Most tabs collect players into a list owned by
 * the page or a draft and show it in a list panel; the others show reports, messages or tables.
 * The state that must survive in a page link is written and read in one fixed order by
 * write_to_page_link and the link constructor. Widget pointers last for one build and are cleared
 * before the next.
 */
#include "pages/league/league_transactions_page.h"

#include "pages/list_panels/coach_list_panel.h"

#include <string>

#include "app/framework/app_framework.h"
#include "util/page_link.h"
#include "app/framework/local_user.h"
#include "gui/app/panel_frame.h"
#include "gui/app/table.h"
#include "gui/core/wm_page_manager.h"
#include "gui/core/wm_script.h"
#include "gui/skin/gui_skin.h"
#include "gui/widgets/wm_button.h"
#include "gui/widgets/wm_check_box.h"
#include "gui/widgets/wm_grid.h"
#include "gui/widgets/wm_manager.h"
#include "gui/widgets/wm_menu.h"
#include "html/browser_panel.h"
#include "model/database/database.h"
#include "model/mail/mail_message.h"
#include "model/people/human_manager.h"
#include "model/players/player.h"
#include "model/teams/team.h"
#include "model/trades/draft.h"
#include "model/trades/rule5_draft.h"
#include "model/world/league.h"
#include "model/world/league_event.h"
#include "model/world/world.h"
#include "pages/league/league_page_frame.h"
#include "pages/shell/browser_page.h"
#include "pages/league/send_scout_menu.h"
#include "pages/list_panels/message_list_panel.h"
#include "pages/list_panels/message_panel.h"
#include "pages/list_panels/player_list_panel.h"
#include "platform/app_hooks.h"
#include "platform/fatal_error.h"
#include "platform/folder.h"
#include "platform/translation.h"
#include "reports/frame/report_page_frame.h"
#include "reports/league/league_positional_strength_pages.h"
#include "reports/news/txt_news_pages.h"
#include "util/baseball_code_texts.h"
#include "util/open_game.h"
#include "util/page_link.h"

// The tab on screen, readable without the page object; the draft-lists tab uses it to tell whether
// its rounds are showing. create_page keeps it equal to tab_item_id.
int32_t current_transactions_tab = 1;

namespace league_transactions_page_impl
{
// Which tab lists hold an entry of the master list.
enum IN_LIST : uint8_t
{
    ALWAYS,
    WITH_DRAFT_POOL,
    DRAFT_POOL_NO_WAIVERS,
    WITH_WAIVERS,
    // The exact opposite of DRAFT_POOL_NO_WAIVERS. Tab 6 is listed under both conditions with
    // different captions, so each of the four lists holds it exactly once.
    UNLESS_DRAFT_POOL_NO_WAIVERS,
};
// An entry at level 0 heads a group, and the level 1 entries after it belong to it. A heading has
// the same id as the first entry of its group, so choosing it opens that entry.
struct MASTER_TAB
{
    const char* caption;
    int32_t level;
    int32_t id;
    IN_LIST in;
};
// The order here is the order of the tabs. The ids are the numbers that create_tab_content
// switches on and that page links store, so changing one would make stored links open another tab.
constexpr MASTER_TAB master_tabs[] = {
    {"Draft Pool", 0, 4, WITH_DRAFT_POOL},
    {"Draft Pool", 1, 4, WITH_DRAFT_POOL},
    {"Draft List", 1, 5, WITH_DRAFT_POOL},
    {"Draft Order", 1, 6, DRAFT_POOL_NO_WAIVERS},
    {"Free Agents", 0, 1, ALWAYS},
    {"Free Agents", 1, 1, ALWAYS},
    {"Pending Offers", 1, 2, ALWAYS},
    {"Upcoming Free Agents", 1, 3, ALWAYS},
    {"Waiver Wire", 0, 7, WITH_WAIVERS},
    {"Player Trade", 0, 8, ALWAYS},
    {"Initiate Trade", 1, 8, ALWAYS},
    {"Shop a Player", 1, 9, ALWAYS},
    {"Strength Overview", 1, 10, ALWAYS},
    {"Trading Block", 1, 11, ALWAYS},
    {"Pending Trades", 1, 12, ALWAYS},
    {"First-Year Player Draft Order", 0, 6, UNLESS_DRAFT_POOL_NO_WAIVERS},
    {"Show all Players", 0, 13, ALWAYS},
    {"Available Personnel", 0, 14, ALWAYS},
    {"Available Personnel", 1, 14, ALWAYS},
    {"Pending Offers", 1, 15, ALWAYS},
    {"Transaction News", 0, 16, ALWAYS},
    {"News", 1, 16, ALWAYS},
    {"Major Transactions Log", 1, 17, ALWAYS},
    {"Complete Transaction Log", 1, 18, ALWAYS},
};
constexpr int32_t MASTER_COUNT = static_cast<int32_t>(sizeof(master_tabs) / sizeof(master_tabs[0]));

// Answers whether an entry belongs in the list for these two league traits. The return after the
// switch covers a value outside the enum, which then appears in no list.
bool holds(IN_LIST in, bool draft_pool, bool waivers)
{
    switch (in)
    {
    case ALWAYS:
        return true;
    case WITH_DRAFT_POOL:
        return draft_pool;
    case DRAFT_POOL_NO_WAIVERS:
        return draft_pool && !waivers;
    case WITH_WAIVERS:
        return waivers;
    case UNLESS_DRAFT_POOL_NO_WAIVERS:
        return !(draft_pool && !waivers);
    }
    return false;
}

// The four lists, built once for the run (the frame writes into the entries it shows).
struct TAB_LIST
{
    // Large enough for the whole master list, so any selection from it fits without a bounds
    // check.
    PANEL_FRAME_TAB tabs[MASTER_COUNT];
    // -1 marks a list that has not been built yet; get_tab_list tests for it.
    int32_t count = -1;
};
// Indexed by draft pool (1) plus waiver wire (2), so a league with both uses list 3.
TAB_LIST tab_lists[4];

// The roles "Create fictional..." offers: 1 to 8 without the scouting director.
constexpr int32_t staff_roles[] = {1, 2, 3, 4, 5, 7, 8};

// Climbs from a league through its parents to the one without a parent. Null in gives null out,
// and a top league comes back unchanged.
const LEAGUE* find_top_league(const LEAGUE* league)
{
    // Bounded: a loop in broken data ends after as many steps as there are leagues.
    for (int32_t step = 0; league != nullptr && league->parent_league_id != 0 && db != nullptr && step < 1000;
         ++step)
    {
        const LEAGUE* parent = db->get_league(league->parent_league_id);
        // With a parent that is missing or is the league itself, the last league reached counts as
        // the top one.
        if (parent == nullptr || parent == league)
            break;
        league = parent;
    }
    return league;
}

bool is_commissioner()
{
    return db != nullptr && db->current_manager != nullptr && db->current_manager->is_commissioner();
}

// Narrows the area to the type request_rebuild takes. Without a manager no rebuild is asked for,
// and the result is the same.
WM_RESULT_CODE rebuild(WM_PAGE_MANAGER* manager, int32_t area)
{
    if (manager != nullptr)
        manager->request_rebuild(static_cast<int16_t>(area));
    return WM_RESULT_NOTHING;
}
} // namespace league_transactions_page_impl

namespace ltpi = league_transactions_page_impl;

// Opens the page on a given tab, with a trade or a shopped player if one is passed. The league
// number set here is provisional, as create_page replaces it with the current league. The player
// list's split and level are set through static calls, so they are not tied to this page object.
LEAGUE_TRANSACTIONS_PAGE::LEAGUE_TRANSACTIONS_PAGE(int32_t tab, int32_t trade, int32_t shopped)
    : PAGE_BASE(PAGE_ID)
{
    set_defaults();
    league_id = 1;
    tab_item_id = tab;
    trade_id = trade;
    shopped_player = shopped;
    PLAYER_LIST_PANEL::set_stats_split(0);
    if (const LEAGUE* league = get_current_league())
        PLAYER_LIST_PANEL::set_stats_level(league->league_level);
    trade_team_list_league = get_manager_league_id();
}

// Restores the page from a link. The reads must follow the order of write_to_page_link exactly,
// because the values are told apart by position alone.
LEAGUE_TRANSACTIONS_PAGE::LEAGUE_TRANSACTIONS_PAGE(PAGE_LINK* link) : PAGE_BASE(PAGE_ID)
{
    // Runs before the first read, so each early return below leaves the remaining fields with
    // usable values.
    set_defaults();
    league_id = -1;
    if (!read_league_link_long(link, "LEAGUE_TRANSACTIONS_PAGE", "user id", &league_id))
    {
        league_id = -1;
        return;
    }
    // Without a tab the rest of the link is not read, and the current league is left as it was.
    if (!read_league_link_long(link, "LEAGUE_TRANSACTIONS_PAGE", "tab item id", &tab_item_id))
    {
        tab_item_id = 1;
        return;
    }
    // The rest without messages: a failed read marks the device and keeps the default.
    link->read_long(&second_team_id);
    // Read even though they are only reserved: skipping them would shift each value that follows.
    for (int32_t& v : reserved_values)
        link->read_long(&v);
    link->read_long(&shopped_player);
    link->read_byte(&candidate_mode);
    link->read_long(&trade_id);
    link->read_long(&offers_scroll_position);
    link->read_long(&selected_round);
    link->read_byte(&include_retired_players);
    // create_page asks for the current league and ignores league_id, so the league from the link
    // has to be made current here.
    set_current_league_id(league_id);
}

LEAGUE_TRANSACTIONS_PAGE::~LEAGUE_TRANSACTIONS_PAGE()
{
    player_list.free_all();
    coach_list.free_all();
    message_list.free_all();
}

// Shared by both constructors. The copied round, the hide switch, the message folder and the
// selected message are not part of the link, so a restored page starts with these values.
void LEAGUE_TRANSACTIONS_PAGE::set_defaults()
{
    tab_item_id = 1;
    second_team_id = 0;
    for (int32_t& v : reserved_values)
        v = 1;
    shopped_player = 0;
    candidate_mode = 0;
    trade_id = 0;
    offers_scroll_position = -1;
    selected_round = 1;
    include_retired_players = 0;
    copied_round = 0;
    hide_unavailable = 1;
    message_folder = 12;
    // 0 means that nothing has been chosen yet; create_news_tab then picks the first message.
    selected_message_id = 0;
}

const WM_STYLE_SET& LEAGUE_TRANSACTIONS_PAGE::get_grade_style(int32_t grade)
{
    return get_grade_style_set(grade);
}

bool LEAGUE_TRANSACTIONS_PAGE::has_draft_pool(const LEAGUE* league)
{
    return league != nullptr && league->show_draft_pool;
}

// Only a league without a parent has a waiver wire, even if a lower league has a waiver period
// set.
bool LEAGUE_TRANSACTIONS_PAGE::has_waiver_wire(const LEAGUE* league)
{
    return league != nullptr && league->rules_waiver_period_length != 0 && league->parent_league_id == 0;
}

// Returns the tab list for the two traits and builds it on first use. The pointer leads into a
// static table, so it stays valid and must not be freed, and pages with the same traits share the
// entries. count may be null.
const PANEL_FRAME_TAB* LEAGUE_TRANSACTIONS_PAGE::get_tab_list(bool draft_pool, bool waiver_wire,
                                                              int32_t* count)
{
    ltpi::TAB_LIST& list = ltpi::tab_lists[(draft_pool ? 1 : 0) + (waiver_wire ? 2 : 0)];
    if (list.count < 0)
    {
        list.count = 0;
        for (const ltpi::MASTER_TAB& m : ltpi::master_tabs)
            if (ltpi::holds(m.in, draft_pool, waiver_wire))
                list.tabs[list.count++].set(translate(m.caption), m.level, m.id, -1, 0);
    }
    if (count != nullptr)
        *count = list.count;
    return list.tabs;
}

// A heading and its first entry share an id, so the first match is enough to say that the tab
// exists.
bool LEAGUE_TRANSACTIONS_PAGE::tab_list_has(const PANEL_FRAME_TAB* tabs, int32_t count, int32_t id)
{
    for (int32_t i = 0; i < count; ++i)
        if (tabs[i].id == id)
            return true;
    return false;
}

void LEAGUE_TRANSACTIONS_PAGE::build_free_agent_list(LEAGUE* league, PTRARRAY* list)
{
    list->free_all();
    if (league != nullptr)
        league->get_eligible_free_agents(list);
}

// Collects the players of the league's organisations who are in the last year of their contract,
// have no extension and will be eligible for free agency. A contract of 3 years with current_year
// at 2 leaves 1 and counts; at current_year 1 it leaves 2 and does not.
void LEAGUE_TRANSACTIONS_PAGE::build_upcoming_free_agent_list(LEAGUE* league, PTRARRAY* list)
{
    list->free_all();
    if (league == nullptr)
        return;
    PTRARRAY teams(10);
    league->get_teams(&teams);
    for (int32_t t = 0; t < teams.count; ++t)
    {
        TEAM* team = static_cast<TEAM*>(teams.items[t]);
        // team->player_list is read right below, so it has to be built for this team first.
        team->build_organization_player_list();
        for (int32_t i = 0; i < team->player_list.count; ++i)
        {
            PLAYER* p = static_cast<PLAYER*>(team->player_list.items[i]);
            if (p->contract_extension.years == 0 && p->contract.years - p->contract.current_year == 1 &&
                league->will_be_free_agency_eligible(p->id))
                list->add(p);
        }
    }
}

// Collects the active players on the block in this league and in the leagues below it. The list
// borrows the database's player pointers.
void LEAGUE_TRANSACTIONS_PAGE::build_trading_block_list(const LEAGUE* league, PTRARRAY* list)
{
    list->free_all();
    if (league == nullptr || db == nullptr)
        return;
    for (int32_t i = 0; i < db->active_players.count; ++i)
    {
        PLAYER* p = static_cast<PLAYER*>(db->active_players.items[i]);
        if (p == nullptr || p->retired || p->is_deleted() || p->hidden || p->league_id == 0 ||
            p->trade_status != 2)
            continue;
        // The climb ends at the top of the family, so lower leagues are included only when league
        // is itself the top one. For a lower league only the first test can succeed, and the list
        // holds just its own players.
        if (p->league_id == league->league_id ||
            ltpi::find_top_league(db->get_league(p->league_id)) == league)
            list->add(p);
    }
}

// Has two modes. With retired players it goes through all players and takes those in the league
// now or at any time before; without them it goes through the active ones and takes current
// players and free agents whose last league was this one. Unlike the trading block, players of
// lower leagues are not added.
void LEAGUE_TRANSACTIONS_PAGE::build_all_players_list(const LEAGUE* league, bool include_retired,
                                                      PTRARRAY* list)
{
    list->free_all();
    if (league == nullptr || db == nullptr)
        return;
    const int32_t id = league->league_id;
    const PTRARRAY& source = include_retired ? db->players : db->active_players;
    for (int32_t i = 0; i < source.count; ++i)
    {
        PLAYER* p = static_cast<PLAYER*>(source.items[i]);
        if (p == nullptr || p->is_deleted() || p->hidden)
            continue;
        if (include_retired)
        {
            if (p->league_id == id || p->has_played_in_league(id))
                list->add(p);
        }
        else if (!p->retired && (p->league_id == id || (p->free_agent && p->last_league_id == id)))
            list->add(p);
    }
}

WM_RESULT_CODE LEAGUE_TRANSACTIONS_PAGE::monitor()
{
    // Comes before the early return, so the shop requests are stored even when a help request ends
    // this call.
    store_shop_requests();
    if (serve_league_page_help(PAGE_ID, tab_item_id))
        return WM_RESULT_NOTHING;
    // The grid exists only on some tabs. Copying its position here keeps the value current for the
    // page link and after the grid itself is gone.
    if (offers_grid != nullptr)
        offers_scroll_position = offers_grid->scroll.get_value();
    return PAGE_BASE::monitor();
}

// The counterpart of the link constructor: a value added, removed or moved here needs the same
// change there. Negative values survive the cast, so a scroll position of -1 is written as
// 4294967295 and reads back as -1.
bool LEAGUE_TRANSACTIONS_PAGE::write_to_page_link(PAGE_LINK* link)
{
    write_league_link_long(link, "LEAGUE_TRANSACTIONS_PAGE", "write_to_page_link", "user id", league_id);
    write_league_link_long(link, "LEAGUE_TRANSACTIONS_PAGE", "LEAGUE_TRANSACTIONS_PAGE", "tab item id",
                           tab_item_id);
    link->write_long(static_cast<uint32_t>(second_team_id));
    for (int32_t v : reserved_values)
        link->write_long(static_cast<uint32_t>(v));
    link->write_long(static_cast<uint32_t>(shopped_player));
    link->write_byte(candidate_mode);
    link->write_long(static_cast<uint32_t>(trade_id));
    link->write_long(static_cast<uint32_t>(offers_scroll_position));
    link->write_long(static_cast<uint32_t>(selected_round));
    link->write_byte(include_retired_players);
    return true;
}

// Fills the content area with one player list. The panel is given the address of the list, so
// callers pass the page's own list or a draft's pool and not a local one.
void LEAGUE_TRANSACTIONS_PAGE::add_list_panel(const PTRARRAY& players, uint8_t list_type)
{
    WM_MANAGER* centre = panel_frame->get_content();
    list_panel = new PLAYER_LIST_PANEL(0, 0, static_cast<int16_t>(centre->width - 1),
                                       static_cast<int16_t>(centre->height - 1), list_type, &players, 0,
                                       panel_frame, 0, 0);
    panel_frame->add_object(list_panel, true);
}

// The two kinds of callback take their data in different places. page_handle_callback gets the
// command first and 0 second; handle_callback gets the page pointer first and the command second.
// The button is returned so that the caller can enable or disable it.
WM_BUTTON* LEAGUE_TRANSACTIONS_PAGE::add_bottom_button(const char* caption, int32_t command, bool to_callback)
{
    auto* button =
        new WM_BUTTON(0, 0, -1, -1, get_gui_skin().get_style_set("PANEL_ACTION_BUTTON"), translate(caption),
                      nullptr, to_callback ? handle_callback : page_handle_callback,
                      to_callback ? reinterpret_cast<intptr_t>(this) : command, to_callback ? command : 0,
                      WM_CLICK_RELEASE);
    panel_frame->add_bottom_object(button);
    return button;
}

// Drops the pointers without deleting the widgets. Each tab sets only those it creates, and code
// such as monitor takes a non-null pointer to mean that the widget is on screen, so a leftover
// from the last tab would be used by mistake.
void LEAGUE_TRANSACTIONS_PAGE::clear_widget_references()
{
    panel_frame = nullptr;
    list_panel = nullptr;
    coach_list_panel = nullptr;
    browser_panel = nullptr;
    message_list_panel = nullptr;
    message_panel = nullptr;
    offers_grid = nullptr;
    retired_box = nullptr;
    current_trade = nullptr;
    current_trade_id = 0;
    for (int32_t side = 0; side < 2; ++side)
    {
        roster_panels[side] = nullptr;
        side_backgrounds[side] = nullptr;
        cash_entries[side] = nullptr;
    }
    shop_drop_label = nullptr;
    pick_rows_shown = false;
    submit_button = nullptr;
    force_button = nullptr;
    complete_button = nullptr;
    summary_text.clear();
}

void LEAGUE_TRANSACTIONS_PAGE::create_page()
{
    // Has to run before the references are cleared, while the widgets of the last build can still
    // be reached.
    store_shop_requests();
    clear_widget_references();
    league_id = get_current_league_id();
    // Set here already because the branch for a missing league returns early; it is set again
    // below, once the tab has been corrected.
    current_transactions_tab = tab_item_id;
    LEAGUE* league = get_current_league();
    // The page still gets a frame and a title, but no tabs, since the tab list depends on the
    // league.
    if (league == nullptr)
    {
        panel_frame = make_league_page_frame(
            this, "LEAGUE_TRANSACTIONS_PAGE::create_page - unable to create panel frame", nullptr, nullptr, 0,
            -1, 0, nullptr);
        show_league_gone(panel_frame, "LEAGUE_TRANSACTIONS_PAGE::create_page - invalid league id");
        set_league_page_title(this, nullptr, " Transactions", " ", " Transactions");
        return;
    }
    const bool draft_pool = has_draft_pool(league);
    const bool waivers = has_waiver_wire(league);
    if (tab_item_id == 4 && !league->show_draft_pool)
        tab_item_id = 1;
    if (tab_item_id == 7 && league->rules_waiver_period_length == 0)
        tab_item_id = 1;
    int32_t count = 0;
    auto* tabs = const_cast<PANEL_FRAME_TAB*>(get_tab_list(draft_pool, waivers, &count));
    // Catches what the two tests above let through. A league with a parent and a waiver period
    // passes the test for tab 7, but its list has no waiver wire, so it ends up on tab 1. Tab 1 is
    // in each list.
    if (!tab_list_has(tabs, count, tab_item_id))
        tab_item_id = 1;
    // From here on the global names the tab that is really built: a request for tab 4 in a league
    // without a draft pool has become 1.
    current_transactions_tab = tab_item_id;
    // The frame must exist before any button or content is added. The news tab has no bottom
    // buttons and so gets no holder for them.
    panel_frame = make_league_page_frame(
        this, "LEAGUE_TRANSACTIONS_PAGE::create_page - unable to create panel frame", nullptr, tabs, count,
        tab_item_id, tab_item_id != 16 ? PANEL_FRAME_BOTTOM_HOLDER : 0, page_handle_callback);
    const bool commissioner = ltpi::is_commissioner();
    if (commissioner && (tab_item_id == 1 || tab_item_id == 4 || tab_item_id == 13))
    {
        // The dialogs are reached through function pointers; when one is not set, its button is
        // shown but disabled.
        const PAGE_BASE_SERVICES& services = page_base_services();
        add_bottom_button("Create Fictional Player", COMMAND_CREATE_PLAYER, false)
            ->set_enabled(services.open_create_player_dialog != nullptr);
        add_bottom_button("Import Historical Player", COMMAND_IMPORT_HISTORICAL, true)
            ->set_enabled(services.import_historical_players != nullptr);
    }
    create_tab_content(league, commissioner);
    // The scouting assignments of the list tabs, for a manager whose organisation has scouts.
    if (tab_item_id == 1 || tab_item_id == 3 || tab_item_id == 4 || tab_item_id == 7 || tab_item_id == 13)
        if (const HUMAN_MANAGER* user = db != nullptr ? db->current_manager : nullptr)
            if (WM_MENU* scouts = make_send_scout_menu(db->get_team(user->team_id), page_handle_callback,
                                                       COMMAND_SEND_SCOUT, COMMAND_QUICK_SCOUT))
                panel_frame->add_bottom_object(scouts);
    if (tab_item_id == 17 || tab_item_id == 18)
        return; // the log tabs set their own title
    const std::string name = league->name.c_str();
    // Read from the frame after the tab was corrected, so the title names the tab on screen. For a
    // league called Alpha on tab 1 the link title becomes "Alpha Free Agents".
    const std::string caption = panel_frame->get_selected_caption();
    const std::string main_title = name + " Transactions";
    const std::string link_title = name + " " + caption;
    if (!set_league_page_title(this, league, main_title.c_str(), caption.c_str(), link_title.c_str()))
        error_msgbox("LEAGUE_TRANSACTIONS_PAGE::create_page - unable to set title");
}

// Fills the frame for the corrected tab. It needs panel_frame and a league that is not null. An id
// without a case leaves the content area empty.
void LEAGUE_TRANSACTIONS_PAGE::create_tab_content(LEAGUE* league, bool commissioner)
{
    WM_MANAGER* centre = panel_frame->get_content();
    switch (tab_item_id)
    {
    case 1:
        if (commissioner)
            add_bottom_button("Delete all Free Agents", COMMAND_DELETE_FREE_AGENTS, false);
        build_free_agent_list(league, &player_list);
        add_list_panel(player_list, PLAYER_LIST_LEAGUE);
        break;
    case 3:
        build_upcoming_free_agent_list(league, &player_list);
        add_list_panel(player_list, PLAYER_LIST_LEAGUE);
        break;
    case 4:
        if (db != nullptr && db->world != nullptr &&
            db->world->has_event_today(LEAGUE_EVENT_RULE_5_DRAFT, league->league_id, false))
        {
            // On the day of a Rule 5 draft its eligible list takes the place of the ordinary pool.
            // The list is built before the panel is made, so the panel starts from current data.
            shown_rule5_draft = &league->rule_5_draft;
            shown_rule5_draft->build_eligible_list();
            add_list_panel(shown_rule5_draft->eligible, PLAYER_LIST_LEAGUE);
        }
        else
        {
            shown_draft = league->start_fantasy_draft || league->next_draft_type == 2
                              ? &league->expansion_draft
                              : &league->draft;
            shown_draft->build_pool();
            add_list_panel(shown_draft->pool, PLAYER_LIST_LEAGUE);
        }
        break;
    case 2:
        create_player_offers_table();
        break;
    case 6:
        create_draft_order_table();
        break;
    case 8:
        create_trade_tab();
        break;
    case 9:
        create_shop_a_player_tab();
        break;
    case 12:
        create_trade_offers_table();
        break;
    case 15:
        create_staff_offers_table();
        break;
    case 7:
        // Emptied here because the waiver players come straight from the league; the build methods
        // of the other tabs do this themselves.
        player_list.free_all();
        league->get_waiver_wire_players(&player_list);
        add_list_panel(player_list, PLAYER_LIST_LEAGUE);
        break;
    case 10:
    {
        // The report is made first and gives back its file name; the browser then opens that file
        // in the folder for league reports.
        const KWEL_STRING file = make_league_positional_strength_overview_positions(league->league_id, false);
        FOLDER folder;
        get_report_folder(OPEN_GAME_FOLDER_HTML_LEAGUES, &folder);
        browser_panel = new BROWSER_PANEL(0, 0, centre->width, centre->height, folder, file, panel_frame,
                                          false, false, false);
        panel_frame->add_object(browser_panel, true);
        break;
    }
    case 11:
        build_trading_block_list(league, &player_list);
        add_list_panel(player_list, PLAYER_LIST_LEAGUE);
        break;
    case 13:
    {
        build_all_players_list(league, include_retired_players != 0, &player_list);
        add_list_panel(player_list, PLAYER_LIST_LEAGUE);
        retired_box = new WM_CHECK_BOX(0, 0, get_gui_skin().get_style_set("GAME_CHECK_BOX"),
                                       translate("Include retired players"), page_handle_callback,
                                       COMMAND_INCLUDE_RETIRED, 0);
        retired_box->set_checked(include_retired_players != 0);
        panel_frame->add_title_object(retired_box);
        break;
    }
    case 14:
    {
        const WORLD* world = db != nullptr ? db->world : nullptr;
        // With neither system in use there are no free staff to show, so the tab stays empty and
        // the commissioner gets no menu either.
        if (world == nullptr || (!world->complete_scouting_system && !world->complete_coaching_system))
            break;
        coach_list.free_all();
        league->get_free_agent_coaches(&coach_list);
        {
            WM_MANAGER* centre = panel_frame->get_content();
            coach_list_panel = new COACH_LIST_PANEL(0, 0, static_cast<int16_t>(centre->width - 1),
                                                    static_cast<int16_t>(centre->height - 1), COACH_LIST_ALL,
                                                    &coach_list, 0, panel_frame);
            panel_frame->add_object(coach_list_panel, true);
        }
        if (commissioner)
        {
            GUI_SKIN& skin = get_gui_skin();
            auto* menu = new WM_MENU(
                0, 0, -1, -1, translate("Create fictional..."), 1, skin.get_style_set("PANEL_ACTION_BUTTON"),
                skin.get_style_set("PANEL_MENU_POPUP"), &skin.get_style_set("PANEL_MENU_ITEM"),
                &skin.get_style_set("PANEL_MENU_ITEM_ALTERNATE"), &skin.get_style_set("PANEL_MENU_SEPARATOR"),
                nullptr, nullptr, nullptr, nullptr);
            // All roles share one command and are told apart by the role number passed as the
            // second value.
            for (int32_t role : ltpi::staff_roles)
                menu->add_command(get_coach_role_string(static_cast<uint8_t>(role), true).c_str(),
                                  page_handle_callback, COMMAND_CREATE_STAFF, role, false);
            panel_frame->add_bottom_object(menu);
        }
        break;
    }
    case 5:
        create_draft_lists_tab(league);
        break;
    case 16:
        create_news_tab();
        break;
    case 17:
        create_log_tab(4);
        break;
    case 18:
        create_log_tab(5);
        break;
    default:
        break;
    }
}

// Shows the message list in the upper half and the chosen message below it.
void LEAGUE_TRANSACTIONS_PAGE::create_news_tab()
{
    GUI_SKIN& skin = get_gui_skin();
    WM_MANAGER* centre = panel_frame->get_content();
    const int16_t W = centre->width;
    const int16_t H = centre->height;
    const int16_t G = static_cast<int16_t>(skin.get_constant("MIDDLE_AREA_PANEL_Y_GAP"));
    int16_t R = static_cast<int16_t>(skin.get_constant("PROFILE_PANEL_ROW_HEIGHT"));
    if (R <= 0)
        R = 20;
    message_list.free_all();
    if (db != nullptr)
        db->collect_league_messages(&message_list, league_id, message_folder);
    // An earlier choice is kept on a rebuild; the first message is taken only while nothing has
    // been chosen.
    if (message_list.count > 0 && selected_message_id == 0)
        selected_message_id = static_cast<const MAIL_MESSAGE*>(message_list.items[0])->message_id;
    // -1 means that there is nothing to show: show_selected_message looks up only ids above 0.
    if (message_list.count == 0)
        selected_message_id = -1;
    // Whole rows that fit in the upper half once 22 pixels are set aside. With H 601, G 10 and R
    // 20 this is (590 / 2 - 22) / 20 = 13 rows, so the list ends at 260. show_selected_message
    // repeats the formula, and the two must agree or the panels overlap or drift apart.
    const int32_t n = ((H - G - 1) / 2 - 22) / R;
    message_list_panel = new MESSAGE_LIST_PANEL(
        0, 0, static_cast<int16_t>(W - 1), static_cast<int16_t>(n * R), MESSAGE_LIST_NEWS, &message_list,
        local_user.list_panel_setting, panel_frame, selected_message_id);
    panel_frame->add_object(message_list_panel, true);
    // A folder outside 10 to 15 is labelled as 10. Only the label changes; the messages were
    // collected with the folder as it stands.
    const int32_t folder = message_folder >= 10 && message_folder <= 15 ? message_folder : 10;
    const std::string title = std::string(translate("Filter: ")) + translate(get_message_folder_label(folder));
    if (message_list_panel->table != nullptr)
        message_list_panel->table->set_title(title.c_str(), nullptr);
    show_selected_message();
}

// Replaces the message panel with one for the selected message. It can be called again on the same
// page, because the old panel is removed first. If the message isn't found, the lower half stays
// empty.
void LEAGUE_TRANSACTIONS_PAGE::show_selected_message()
{
    if (panel_frame == nullptr)
        return;
    if (message_panel != nullptr)
    {
        panel_frame->remove_object(message_panel, true, true);
        // Cleared at once, because the returns below may leave without making a new panel.
        message_panel = nullptr;
    }
    MAIL_MESSAGE* message =
        db != nullptr && selected_message_id > 0 ? db->get_message(selected_message_id) : nullptr;
    if (message == nullptr)
        return;
    GUI_SKIN& skin = get_gui_skin();
    WM_MANAGER* centre = panel_frame->get_content();
    const int16_t W = centre->width;
    const int16_t H = centre->height;
    const int16_t G = static_cast<int16_t>(skin.get_constant("MIDDLE_AREA_PANEL_Y_GAP"));
    int16_t R = static_cast<int16_t>(skin.get_constant("PROFILE_PANEL_ROW_HEIGHT"));
    if (R <= 0)
        R = 20;
    // The same row count as in create_news_tab. With 13 rows of 20 and a gap of 10, the message
    // starts at 270, just below the list.
    const int32_t n = ((H - G - 1) / 2 - 22) / R;
    // A league's news has no mailbox entry to mark read.
    message_panel = new MESSAGE_PANEL(0, static_cast<int16_t>(G + n * R), static_cast<int16_t>(W - 1),
                                      static_cast<int16_t>(H - 1), message, nullptr, nullptr, 0, 0);
    panel_frame->add_object(message_panel, true);
}

// Converts the log to HTML, shows it in a browser panel and takes the page title from it, which is
// why create_page returns early for these tabs. The page is cast to PAGE_BASE before it becomes a
// number, so the follower gets a valid pointer when it casts back.
bool LEAGUE_TRANSACTIONS_PAGE::create_log_tab(int32_t kind)
{
    const KWEL_STRING file = convert_txt_news_file_to_html(kind, league_id, 0, 0, 1);
    FOLDER folder;
    get_report_folder(OPEN_GAME_FOLDER_HTML_LEAGUES, &folder);
    WM_MANAGER* centre = panel_frame->get_content();
    browser_panel = new BROWSER_PANEL(0, 0, centre->width, centre->height, folder, file, panel_frame, false,
                                      false, false);
    if (browser_panel == nullptr)
    {
        error_msgbox("LEAGUE_TRANSACTIONS_PAGE::create_page - unable to create browser_panel");
        return false;
    }
    const std::string main_title = translate("RVX");
    const std::string page_title = browser_panel->get_title().c_str();
    const std::string link_title = main_title + " - " + page_title;
    if (!set_title(main_title.c_str(), page_title.c_str(), link_title.c_str(), COLOUR_INVISIBLE,
                   COLOUR_INVISIBLE))
    {
        error_msgbox("LEAGUE_TRANSACTIONS_PAGE::create_page - unable to set title");
        // The panel has not been added to the frame at this point, so it has to be deleted here.
        delete browser_panel;
        browser_panel = nullptr;
        return false;
    }
    // The log's links lead to other pages shown in the same panel.
    browser_panel->set_title_follower([](BROWSER_PANEL* shown, intptr_t owner)
                                      { follow_shown_page_title(reinterpret_cast<PAGE_BASE*>(owner), shown, nullptr); },
                                      reinterpret_cast<intptr_t>(static_cast<PAGE_BASE*>(this)));
    // Added last, so a failure above leaves nothing of the panel in the frame.
    panel_frame->add_object(browser_panel, true);
    return true;
}
