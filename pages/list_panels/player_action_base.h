#pragma once
// PLAYER_ACTION_BASE: one player bound to the actions the user may take on him, with
// the rule that says whether each action is offered, its entry text, and the roster
// moves (release, designation, waivers, the 40-man, active and reserve rosters, the
// disabled list and the moves between an organisation's teams), each checked in its
// fixed order and carried out only when confirmed; an unconfirmed move leaves a
// pending question whose answer runs it again, confirmed.
//
// Rights: may_act is the one test every executor asks at the moment it acts, for the
// current human manager; a menu entry also asks is_action_available again.
//
// Main thread only.
#include <cstdint>
#include <string>

#include "gui/core/wm_types.h"
#include "platform/kwel_string.h"

class DRAFT;
class HUMAN_MANAGER;
class TRADE;
class WM_SCREEN_OBJECT;
class LEAGUE;
class PLAYER;
class TEAM;
struct PENDING_ACTION;

// Actions that only the commissioner may take: the team page's "Fill team with
// fictional players" and the player actions given as PLAYER_ACTION_RIGHTS + id.
constexpr int32_t PLAYER_ACTION_RIGHTS = 100000;
// True when the user may take the action on the team: a club he controls (his own,
// its affiliates, any in commissioner mode); the commissioner's actions only in
// commissioner mode. Null user or team: never.
bool may_act(const HUMAN_MANAGER* user, const TEAM* team, int32_t action);
// may_act for the open game's current human manager.
bool current_user_may_act(const TEAM* team, int32_t action);

// What a refusal shows (tests record; the default shows a box on the content page).
typedef void (*PLAYER_ACTION_MESSAGE)(const char* title, const char* text, int32_t help_id);
void install_player_action_message(PLAYER_ACTION_MESSAGE show);

// What the draft page and the trade and draft-list screens lend the menu while one of
// them is the content page: the menu drafts, trades and edits draft lists only through
// these, and offers nothing of the kind while a service is empty or answers "nothing
// shown". Each page fills its own services when it registers.
struct PLAYER_ACTION_SCREENS
{
    // The draft the draft page shows (null: none).
    DRAFT* (*shown_draft)() = nullptr;
    // Called once the menu drafted a player: the page forgets its selected player.
    void (*clear_selected_player)() = nullptr;
    // The trade the trade screen shows (null: no trade screen or no current trade).
    TRADE* (*shown_trade)() = nullptr;
    // How many lists the draft-list screen shows (10 for a Rule 5 list, else the shown
    // draft's rounds; 0: no draft list shown).
    int32_t (*shown_draft_list_count)() = nullptr;
};
PLAYER_ACTION_SCREENS& player_action_screens();
void reset_player_action_screens();
// The services' answers, each only while its page (the draft page 28, the transactions
// page 18) is the content page.
DRAFT* get_shown_action_draft();
TRADE* get_shown_action_trade();
int32_t get_shown_draft_list_count();

// The pending question of the roster moves: the token of the last question asked
// (0 none) and the manager it was asked of. An answer acts only with that token.
struct PLAYER_ACTION_QUESTION
{
    uint32_t token = 0;
    int32_t manager_id = 0;
    uint32_t last_token = 0;
};
PLAYER_ACTION_QUESTION& player_action_question();
// Forgets the pending question (every page change and every answer).
void clear_player_action_question();

class PLAYER_ACTION_BASE
{
  public:
    PLAYER_ACTION_BASE() = default;
    PLAYER_ACTION_BASE(int32_t player_id, int32_t team_id, int32_t context)
    {
        set_player(player_id, team_id, context);
    }

    void set_player(int32_t player_id, int32_t team_id, int32_t context);
    bool is_action_available(int32_t id) const;
    KWEL_STRING get_action_text(int32_t id) const;
    KWEL_STRING get_submenu_title(int32_t id) const;
    // The roster moves 129 to 165 and their internal steps; true when carried out.
    bool perform_action(int32_t id, int32_t argument, bool confirmed);
    // 126 available, 127 untouchable, 128 on the block (with its team news); false when
    // the manager may not act on the team.
    bool set_trade_status(int32_t id);
    // The callback of a menu entry (user data 1 the base, 2 the action id): carries the
    // action out on the player, re-checking that it is offered and allowed.
    static WM_RESULT_CODE handle_callback(WM_SCREEN_OBJECT* button, intptr_t base, intptr_t id);
    // The ids that change the game (all but those that only open a page).
    static bool is_changing_action(int32_t id);
    // 123 "Trade for", 124 "Trade away": the trade with the other club starts with the
    // player alone and the transactions page opens on it; trading away first asks
    // before it clears an offer already built with that club.
    bool trade_with(int32_t id, bool confirmed);
    // The release's cost to the organisation's player expenses.
    int64_t compute_release_expense() const;

    PLAYER* player = nullptr;
    TEAM* team = nullptr;
    LEAGUE* league = nullptr;
    int32_t player_id = 0;
    int32_t team_id = 0;
    int32_t organization_id = 0;
    int32_t context = 0;

  private:
    bool refuse(const char* title, const char* text, int32_t help_id) const;
    bool ask(int32_t action, int32_t question, int32_t argument, const std::string& text) const;
    bool is_out_of_options() const;
    bool has_cleared_waivers() const;
    std::string name() const;
    bool perform_active(TEAM* organization);
    bool perform_affiliate_move(int32_t id, int32_t argument, bool confirmed, TEAM* organization);
};

// The service the page base calls for a confirmed answer: rights, token and manager
// checked, then the action of the pending record.
void perform_pending_player_action(int32_t page_id, const PENDING_ACTION& action, bool confirmed);
