#pragma once
// LEAGUE_TRANSACTIONS_PAGE (page id 18): the player and staff market of the current
// league on a tree of tabs: free agents, upcoming free agents, the waiver wire, the
// draft pool, trades (the strength overview and the trading block), every player of the
// league, available personnel, and the league's transaction news and logs. Which tabs a
// league offers depends on its draft pool and its waiver wire (four tab lists, built
// once). A tab change builds a new page; everything else rebuilds this one.
//
// The trade screen (tab 8) takes players dropped on either of its side columns; its
// commands act only on the open trade between the manager's club and the second club,
// and each is checked again when it acts.
#include <cstdint>
#include <string>
#include <vector>

#include "app/framework/drag_and_drop.h"
#include "app/framework/page_base.h"
#include "platform/ptrarray.h"

class BROWSER_PANEL;
class DRAFT;
class LEAGUE;
class MESSAGE_LIST_PANEL;
class MESSAGE_PANEL;
class PAGE_LINK;
class PANEL_FRAME;
class COACH_LIST_PANEL;
class PLAYER_LIST_PANEL;
class RULE5_DRAFT;
class SMALL_PLAYER_LIST_PANEL;
class TEAM;
class TRADE;
class WM_BUTTON;
class WM_CHECK_BOX;
class WM_SCRIPT;
class WM_TEXT_EDIT;
class WM_GRID;
struct PANEL_FRAME_TAB;
class WM_STYLE_SET;

// The tab item id of the transactions page last built or opened (5 draft lists, 8 the
// trade screen, 9 shop a player); the drag-and-drop rules and the action menus read it.
extern int32_t current_transactions_tab;
// The league whose clubs the trade screen's team list offers: the manager's league
// after every page built by an opener, another when the user picks one.
extern int32_t trade_team_list_league;
// The league of the current human manager's club (0 without one).
int32_t get_manager_league_id();
// Forgets the program-wide selections of the transactions page (a game opens, tests).
void reset_transactions_selections();

// The rounds a pick list of the trade screen offers for slot `slot` of a side whose five
// pick slots are `slots`: every round the club owns more picks of than the slots hold,
// and the slot's own round.
std::vector<int32_t> list_offered_pick_rounds(const DRAFT& draft, int32_t team_id, const int32_t* slots, int32_t slot);

// Empties both sides of the deal: players, picks and cash; the clubs and flags stay.
void clear_trade_offer(TRADE* trade);

class LEAGUE_TRANSACTIONS_PAGE : public PAGE_BASE, public DROP_PAGE
{
  public:
    static constexpr int32_t PAGE_ID = 18;
    // Commands of the page's own controls.
    enum : int32_t
    {
        COMMAND_REMOVE_FROM_TRADE = 10,
        COMMAND_LEAGUE_LIST = 11,
        COMMAND_TEAM_LIST = 12,
        COMMAND_FORCE_TRADE = 13,
        COMMAND_COMPLETE_TRADE = 14,
        COMMAND_SUBMIT_OFFER = 15,
        COMMAND_CASH_SIDE_0 = 16,
        COMMAND_CASH_SIDE_1 = 17,
        COMMAND_CREATE_PLAYER = 18,
        COMMAND_CREATE_STAFF = 19,
        COMMAND_MAKE_IT_WORK = 20,
        COMMAND_NEVER_MIND = 21,
        COMMAND_ADD_CANDIDATE = 22,
        COMMAND_CLEAR_OFFER = 23,
        COMMAND_INCLUDE_RETIRED = 24,
        COMMAND_DRAFT_LIST_OR = 25,
        COMMAND_ROUND = 100,
        COMMAND_CLEAR_LIST = 101,
        COMMAND_CLEAR_ALL_LISTS = 102,
        COMMAND_SUGGEST_ROUND = 103,
        COMMAND_SUGGEST_ALL_ROUNDS = 104,
        COMMAND_CONSOLIDATE_LIST = 105,
        COMMAND_CONSOLIDATE_ALL_LISTS = 106,
        COMMAND_COPY_LIST = 107,
        COMMAND_PASTE_LIST = 108,
        COMMAND_PASTE_ALL_ROUNDS = 109,
        COMMAND_HIDE_UNAVAILABLE = 110,
        COMMAND_SCOUT_LEAGUE = 120,
        COMMAND_QUICK_SCOUT_LEAGUE = 121,
        COMMAND_SCOUT_DRAFT_POOL = 122,
        COMMAND_CHOOSE_SCOUT = 123,
        COMMAND_TRADE_FOR_OFFER = 124,
        COMMAND_TEAM_REPORT = 125,
        COMMAND_DELETE_TRADE = 126,
        COMMAND_WITHDRAW_PLAYER_OFFER = 127,
        COMMAND_WITHDRAWN_PLAYER_OFFER = 128,
        COMMAND_WITHDRAW_STAFF_OFFER = 129,
        COMMAND_WITHDRAWN_STAFF_OFFER = 130,
        COMMAND_IMPORT_OPTIONS_CANCEL = 140,
        COMMAND_FILE_CANCEL = 141,
        COMMAND_FILE_CONFIRM = 142,
        COMMAND_FILE_HELP = 143,
        COMMAND_IMPORT_HISTORICAL = 144,
        COMMAND_IMPORT_PLAYER = 145,
        COMMAND_DELETE_FREE_AGENTS = 146,
        COMMAND_DELETED_FREE_AGENTS = 147,
        COMMAND_PICK_SIDE_0 = 200,
        COMMAND_PICK_SIDE_1 = 400,
        COMMAND_SEND_SCOUT = 3000000,
        COMMAND_QUICK_SCOUT = 4000000,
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

    // A round of the team's draft lists made anew from the players in order: slots 1..n,
    // each marked "Or" when the next player plays the same position.
    // Puts the players (best first) into the round's list, at most the 1000 slots the tab
    // shows; the rest are left off.
    static void fill_draft_list_round(TEAM* team, int32_t round, const PTRARRAY& players);
    // Every list key the team holds entries under, ascending.
    static std::vector<int32_t> list_draft_list_keys(const TEAM& team);
    // Closes the gaps of every list at once: the entries ranked 1 to 1000 of each list
    // take ranks 1, 2, ... in their order; other ranks stay. One sort of the entries
    // instead of a search per slot and list.
    static void consolidate_all_draft_lists(TEAM* team);
    // The trade screen (league_trade_tab.cpp).
    void create_trade_tab();
    // The tables (league_trade_tables.cpp).
    void create_trade_offers_table();
    void create_player_offers_table();
    void create_staff_offers_table();
    void create_draft_order_table();
    // The shop (league_shop_tab.cpp).
    void create_shop_a_player_tab();
    // The trade the screen's commands may act on now: the open trade the last build
    // showed, still between the manager's club and the second club, and the user
    // allowed to change it (online only the commissioner). Null otherwise.
    TRADE* get_acting_trade() const;
    // Whether the user may use the trade and shop screens at all.
    static bool may_use_trade_screens();

    // --- DROP_PAGE ---
    int32_t get_drop_tab() const override { return tab_item_id; }
    DROP_PLACE find_drop_place(const WM_SCREEN_OBJECT* object) const override;
    TEAM* get_drop_team() override;
    TRADE* get_drop_trade() override;
    // Tab 5: the list key of the round shown.
    int32_t get_draft_list_kind() const override { return tab_item_id == 5 ? selected_round : 0; }
    void clear_trade_summary() override;
    int32_t get_selected_player() const override { return shopped_player; }
    void set_selected_player(int32_t player_id) override;
    int32_t* get_shop_requests_left() override;
    // The count the drop rule lowered, back into the manager's record.
    void store_shop_requests();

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
    COACH_LIST_PANEL* coach_list_panel = nullptr;
    BROWSER_PANEL* browser_panel = nullptr;
    MESSAGE_LIST_PANEL* message_list_panel = nullptr;
    MESSAGE_PANEL* message_panel = nullptr;
    WM_GRID* offers_grid = nullptr;
    WM_CHECK_BOX* retired_box = nullptr;
    TRADE* current_trade = nullptr;
    int32_t current_trade_id = 0; // the id of current_trade, looked up again by the commands
    SMALL_PLAYER_LIST_PANEL* roster_panels[2] = {};
    WM_SCRIPT* side_backgrounds[2] = {};
    WM_SCRIPT* shop_drop_label = nullptr;
    WM_BUTTON* submit_button = nullptr;
    WM_BUTTON* force_button = nullptr;
    WM_BUTTON* complete_button = nullptr;
    WM_TEXT_EDIT* cash_entries[2] = {};
    bool pick_rows_shown = false;
    std::string summary_text; // the trade summary of the last build, as it was shown
    int32_t shop_requests_view = 0;
    bool shop_requests_pending = false;
    PTRARRAY player_list{10};
    PTRARRAY coach_list{10};
    PTRARRAY message_list{10};

  private:
    friend struct LEAGUE_TRANSACTIONS_COMMANDS;
    void set_defaults();
    void clear_widget_references();
    void create_trade_side(int32_t side, int32_t x1, int32_t x2, int32_t rows_height);
    void create_trade_middle(int32_t x1, int32_t x2, int32_t height);
    void create_trade_candidates(WM_SCRIPT* box, int32_t width, int32_t height);
    void add_list_panel(const PTRARRAY& players, uint8_t list_type);
    WM_BUTTON* add_bottom_button(const char* caption, int32_t command, bool to_callback);
    void create_tab_content(LEAGUE* league, bool commissioner);
    void create_news_tab();
    // Tab 5, the draft lists (league_transactions_draft_lists.cpp).
    void create_draft_lists_tab(LEAGUE* league);
    bool create_log_tab(int32_t kind);
};
