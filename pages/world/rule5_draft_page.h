#pragma once
// RULE5_DRAFT_PAGE (page id 35): a league's Rule 5 draft, run by hand on the day of its
// event. The order and state on the first tab; on the board the players the clubs may
// take, the player chosen for the next pick (dropped onto "Selected Player"), the club
// on the clock and the last pick, with the pick, the pass and the computer's runs. The
// page holds no draft rules: each pick goes to the league's RULE5_DRAFT, after the page
// has checked that this user may make it and told him why a pick cannot be made.
//
// Main thread only.
#include <cstdint>
#include <string>

#include "app/framework/drag_and_drop.h"
#include "app/framework/page_base.h"

class LEAGUE;
class PAGE_LINK;
class PANEL_FRAME;
class PLAYER_LIST_PANEL;
class RULE5_DRAFT;
class WM_SCRIPT;
struct PANEL_FRAME_TAB;

class RULE5_DRAFT_PAGE : public PAGE_BASE, public DROP_PAGE
{
  public:
    static constexpr int32_t PAGE_ID = 35;
    enum : int32_t
    {
        TAB_INFO = 1,
        TAB_BOARD = 2,
        COMMAND_COMPUTER_PICK = 3,
        COMMAND_PICK = 5,
        COMMAND_ASK_DIRECTOR = 6,
        COMMAND_RUN_UNTIL_HUMAN_PICK = 7,
        COMMAND_RUN_ROUND = 8,
        COMMAND_RUN_TO_END = 9,
        COMMAND_OPEN_BOARD = 10,
    };
    // Why a pick cannot be made (NONE: it can).
    enum PICK_REFUSAL : int32_t
    {
        PICK_ALLOWED = 0,
        PICK_NOT_ALLOWED_TO_USER,
        PICK_ROSTER_FULL,
        PICK_NOT_ELIGIBLE,
        PICK_OWN_ORGANISATION,
        PICK_LEAGUE_RULES,
    };

    RULE5_DRAFT_PAGE(int32_t tab_item_id, int32_t selected_player_id);
    explicit RULE5_DRAFT_PAGE(PAGE_LINK* link);
    ~RULE5_DRAFT_PAGE() override = default;

    WM_RESULT_CODE monitor() override;
    WM_RESULT_CODE handle_page(WM_SCREEN_OBJECT* object, intptr_t command, intptr_t value) override;
    static WM_RESULT_CODE handle_callback(WM_SCREEN_OBJECT* widget, intptr_t page, intptr_t command);
    bool write_to_page_link(PAGE_LINK* link) override;
    void create_page() override;
    void create_info_tab();
    void create_draft_board();

    static const PANEL_FRAME_TAB* get_tab_list(int32_t* count);
    // The draft when today is its day (null otherwise).
    RULE5_DRAFT* find_todays_draft() const;
    // Whether this user may run the draft's picks (online: the commissioner only).
    bool may_run() const;
    // Whether the player may be taken by the club on the clock now, checked against the
    // eligible list built anew; a selection of 0 is a pass.
    PICK_REFUSAL check_pick(int32_t player_id) const;
    static const char* get_refusal_text(PICK_REFUSAL refusal);
    // What the page says on a day without the league's Rule 5 draft, with the date of
    // the next one when it is on the calendar.
    static std::string get_no_draft_text(const LEAGUE* league);

    // --- DROP_PAGE ---
    int32_t get_drop_tab() const override { return tab_item_id; }
    DROP_PLACE find_drop_place(const WM_SCREEN_OBJECT* object) const override;
    LEAGUE* get_drop_league() override;
    RULE5_DRAFT* get_drop_rule5_draft() override;
    int32_t get_selected_player() const override { return selected_player_id; }
    void set_selected_player(int32_t player_id) override { selected_player_id = player_id; }

    int32_t user_id = -1;
    int32_t selected_player_id = 0;
    int32_t tab_item_id = TAB_INFO;

    PANEL_FRAME* panel_frame = nullptr;
    PLAYER_LIST_PANEL* eligible_list_panel = nullptr;
    RULE5_DRAFT* draft = nullptr;
    WM_SCRIPT* drop_area = nullptr;

  private:
    void show_no_draft_note(const LEAGUE* league);
    WM_RESULT_CODE rebuild();
    WM_RESULT_CODE open_new_page(int32_t tab);
};

// The makers and openers of the world pages in the page registry.
void register_world_pages();
