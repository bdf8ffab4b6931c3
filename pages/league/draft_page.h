#pragma once
// DRAFT_PAGE (page id 28): one league's draft, watched and run by hand. The league is
// the current draft league; the record shown is the league's inaugural or expansion
// draft while one is pending, else its first-year player draft. Tabs: the order and
// rules, the board where picks are made, the draft log, and (before an expansion draft)
// every club's protection list. The page never picks players itself: it hands the
// user's choices to the draft engine, after checking that this user may make them.
//
// Main thread only.
#include <cstdint>

#include "app/framework/drag_and_drop.h"
#include "app/framework/page_base.h"

class DRAFT;
class LEAGUE;
class PAGE_LINK;
class PANEL_FRAME;
class PLAYER_LIST_PANEL;
class SMALL_PLAYER_LIST_PANEL;
class TEAM;
class WM_SCRIPT;
struct PANEL_FRAME_TAB;
struct SMALL_LIST_STATE;

class DRAFT_PAGE : public PAGE_BASE, public DROP_PAGE
{
  public:
    static constexpr int32_t PAGE_ID = 28;
    enum : int32_t
    {
        TAB_RULES = 1,
        TAB_BOARD = 2,
        TAB_LOG = 3,
        TAB_PROTECTION = 4,
    };

    // Tab and selected player; the league is the current draft league.
    DRAFT_PAGE(int32_t tab_item_id, int32_t selected_player_id);
    explicit DRAFT_PAGE(PAGE_LINK* link);
    ~DRAFT_PAGE() override;

    WM_RESULT_CODE monitor() override;
    WM_RESULT_CODE handle_page(WM_SCREEN_OBJECT* object, intptr_t command, intptr_t value) override;
    // The rounds entry, the mode and team list boxes, "Continue Draft" on the board and
    // "Random Draft Order": (widget, page, command).
    static WM_RESULT_CODE handle_callback(WM_SCREEN_OBJECT* widget, intptr_t page, intptr_t command);
    bool write_to_page_link(PAGE_LINK* link) override;
    void create_page() override;

    void create_draft_log_tab();
    static void show_no_draft_today(PANEL_FRAME* frame);
    void create_rules_tab();
    void create_draft_board();
    void create_protection_lists_tab();

    // The two tab lists (normal, expansion), built once for the run.
    static const PANEL_FRAME_TAB* get_tab_list(bool expansion, int32_t* count);
    // The rights the handlers check before any change (the controls follow them too).
    bool may_pick() const;          // a pick for the team on the clock by this user
    bool may_run_board() const;     // the board's engine steps (online: commissioner only)
    bool may_change_order() const;  // random order and mode
    bool may_edit_protection(const TEAM* team) const;
    LEAGUE* get_league() const;
    // The draft the page would show today (null: none, the tabs stay empty).
    DRAFT* find_shown_draft(LEAGUE* league, bool* board_today) const;

    // --- DROP_PAGE ---
    int32_t get_drop_tab() const override { return tab_item_id; }
    DROP_PLACE find_drop_place(const WM_SCREEN_OBJECT* object) const override;
    LEAGUE* get_drop_league() override { return get_league(); }
    DRAFT* get_drop_draft() override { return shown_draft; }
    int32_t get_selected_player() const override { return selected_player_id; }
    void set_selected_player(int32_t player_id) override { selected_player_id = player_id; }

    // Link fields and what survives a rebuild.
    int32_t league_id = -1;
    int32_t selected_player_id = 0;
    int32_t roster_display_mode = 1;
    int32_t tab_item_id = TAB_RULES;
    int32_t selected_team_id = 0;
    bool question_asked = false;

    // Made anew at every build.
    PANEL_FRAME* panel_frame = nullptr;
    PLAYER_LIST_PANEL* draft_player_list = nullptr;
    DRAFT* shown_draft = nullptr;
    WM_SCRIPT* selected_player_box = nullptr;
    WM_SCRIPT* protected_players_box = nullptr;
    SMALL_PLAYER_LIST_PANEL* roster_panel = nullptr;

    // The program-wide cell of the protection tab's roster panel (group and mode).
    static SMALL_LIST_STATE& roster_state();

    // Flags the page's area for rebuilding on the next frame.
    WM_RESULT_CODE rebuild();

  private:
    WM_RESULT_CODE open_new_page(int32_t tab, int32_t player);
    WM_RESULT_CODE handle_own_callback(WM_SCREEN_OBJECT* widget, int32_t command);
    void repeat_current_order();
    void set_up_own_team();
};

// The opener's values: tab, selected player and (third, optional) the league to show.
void open_draft_page(const int32_t* values, int32_t count);
// The draft page's share of the player action menus (the shown draft, the selection).
void register_draft_page_services();
