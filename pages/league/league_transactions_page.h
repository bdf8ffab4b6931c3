#pragma once
// LEAGUE_TRANSACTIONS_PAGE (page id 18): the player and staff market of the current
// league on a tree of tabs: free agents, upcoming free agents, the waiver wire, the
// draft pool, trades (the strength overview and the trading block), every player of the
// league, available personnel, and the league's transaction news and logs. Which tabs a
// league offers depends on its draft pool and its waiver wire (four tab lists, built
// once). A tab change builds a new page; everything else rebuilds this one.
//
// Tabs whose builders belong to the trade, offer and draft-list screens show an empty
// centre until those screens exist.
#include <cstdint>
#include <string>

#include "app/framework/page_base.h"
#include "platform/ptrarray.h"

class BROWSER_PANEL;
class DRAFT;
class LEAGUE;
class MESSAGE_LIST_PANEL;
class MESSAGE_PANEL;
class PAGE_LINK;
class PANEL_FRAME;
class PLAYER_LIST_PANEL;
class RULE5_DRAFT;
class TRADE;
class WM_CHECK_BOX;
class WM_GRID;
struct PANEL_FRAME_TAB;
class WM_STYLE_SET;

// The tab item id of the transactions page last built or opened (5 draft lists, 8 the
// trade screen, 9 shop a player); the drag-and-drop rules and the action menus read it.
extern int32_t current_transactions_tab;

class LEAGUE_TRANSACTIONS_PAGE : public PAGE_BASE
{
  public:
    static constexpr int32_t PAGE_ID = 18;
    // Commands of the page's own controls.
    enum : int32_t
    {
        COMMAND_CREATE_PLAYER = 18,
        COMMAND_CREATE_STAFF = 19,
        COMMAND_INCLUDE_RETIRED = 24,
        COMMAND_IMPORT_HISTORICAL = 144,
        COMMAND_DELETE_FREE_AGENTS = 146,
        // The News tab's folder menu (the message list's) sends the folder code (10 to 15).
        COMMAND_FOLDER_FIRST = 10,
        COMMAND_FOLDER_LAST = 15,
    };

    LEAGUE_TRANSACTIONS_PAGE(int32_t tab_item_id, int32_t trade_id, int32_t shopped_player);
    explicit LEAGUE_TRANSACTIONS_PAGE(PAGE_LINK* link);
    ~LEAGUE_TRANSACTIONS_PAGE() override;

    WM_RESULT_CODE monitor() override;
    WM_RESULT_CODE handle_page(WM_SCREEN_OBJECT* object, intptr_t command, intptr_t value) override;
    // The commands that do not come through the page manager (Import Historical Player).
    static WM_RESULT_CODE handle_callback(WM_SCREEN_OBJECT* object, intptr_t page, intptr_t command);
    bool write_to_page_link(PAGE_LINK* link) override;
    void create_page() override;
    void show_selected_message();

    static const WM_STYLE_SET& get_grade_style(int32_t grade);

    // The tab list the league gets: with the draft pool, with the waiver wire (a
    // waiver period and no parent league); and its entries.
    static bool has_draft_pool(const LEAGUE* league);
    static bool has_waiver_wire(const LEAGUE* league);
    static const PANEL_FRAME_TAB* get_tab_list(bool draft_pool, bool waiver_wire, int32_t* count);
    // Whether the list holds the tab item id.
    static bool tab_list_has(const PANEL_FRAME_TAB* tabs, int32_t count, int32_t tab_item_id);

    // The player lists of the list tabs, as the page builds them.
    static void build_free_agent_list(LEAGUE* league, PTRARRAY* list);
    static void build_upcoming_free_agent_list(LEAGUE* league, PTRARRAY* list);
    static void build_trading_block_list(const LEAGUE* league, PTRARRAY* list);
    static void build_all_players_list(const LEAGUE* league, bool include_retired, PTRARRAY* list);

    // Link fields, in link order.
    int32_t league_id = -1;
    int32_t tab_item_id = 1;
    int32_t second_team_id = 0;
    int32_t reserved_values[3] = {1, 1, 1};
    int32_t shopped_player = 0;
    uint8_t candidate_mode = 0;
    int32_t trade_id = 0;
    int32_t offers_scroll_position = -1;
    int32_t selected_round = 1;
    uint8_t include_retired_players = 0;
    // Kept between builds, not in the link.
    int32_t copied_round = 0;
    uint8_t hide_unavailable = 1;
    int32_t message_folder = 12;
    int32_t selected_message_id = 0;
    int32_t scout_coach_id = 0;
    DRAFT* shown_draft = nullptr;
    RULE5_DRAFT* shown_rule5_draft = nullptr;

    // Made anew at every build.
    PANEL_FRAME* panel_frame = nullptr;
    PLAYER_LIST_PANEL* list_panel = nullptr;
    BROWSER_PANEL* browser_panel = nullptr;
    MESSAGE_LIST_PANEL* message_list_panel = nullptr;
    MESSAGE_PANEL* message_panel = nullptr;
    WM_GRID* offers_grid = nullptr;
    WM_CHECK_BOX* retired_box = nullptr;
    TRADE* current_trade = nullptr;
    PTRARRAY player_list{10};
    PTRARRAY coach_list{10};
    PTRARRAY message_list{10};

  private:
    void set_defaults();
    void add_list_panel(const PTRARRAY& players, uint8_t list_type);
    void add_bottom_button(const char* caption, int32_t command, bool to_callback);
    void create_tab_content(LEAGUE* league, bool commissioner);
    void create_news_tab();
    // Tab 5, the draft lists (league_transactions_draft_lists.cpp).
    void create_draft_lists_tab(LEAGUE* league);
    bool create_log_tab(int32_t kind);
};
