#pragma once
// The middle column of the trade screen as plain functions: what both general managers
// think of the deal, what it sends each way, both clubs' weak positions, and which of
// the decision buttons may be pressed. The judgement of a deal (whether it is allowed,
// both verdicts, the budget effect, the reasons it is not allowed) is worked out once
// per build by assess_trade and shared by the text and the buttons, so a build asks
// the trade engine once; make_trade_summary itself reads only names from the game.
#include <cstdint>
#include <string>

#include "model/teams/team_needs.h"

class TRADE;

struct TRADE_SITUATION
{
    bool allowed = false;      // the deal passes the engine's checks (not strict)
    int32_t verdict_other = 0; // the second club's verdict on the deal
    int32_t verdict_own = 0;   // the manager's own staff's verdict
    bool winter_meetings = false;
    // Days until the second club's league reaches its trading deadline; -1 none ahead.
    int32_t days_to_deadline = -1;
    bool commissioner = false;
    bool financials = false; // the manager's league uses financials
    int32_t budget_before = 0;
    int32_t budget_after = 0;
    // Why a deal that is not allowed fails, in the order the text explains it.
    int32_t no_trade_blocker = 0;
    int32_t recently_drafted = 0;
    bool pays_cash[2] = {true, true};
    bool affords[2] = {true, true};
    TEAM_NEEDS needs[2];
};

struct TRADE_DECISIONS
{
    std::string text;
    bool force_enabled = false;
    bool complete_enabled = false;
    bool submit_enabled = false;
    bool show_make_work = false; // "Make this work now!" stands above the text
    bool make_work_enabled = false;
    bool cash_read_only = false;
};

// Whether the deal holds anything at all (a player, a pick or cash on either side).
bool is_trade_empty(const TRADE& trade);
// Whether a side offers a player, a pick or a non-zero amount of cash.
bool does_side_offer(const TRADE& trade, int32_t side);
// The days-away rule of the complete-now answers.
inline bool is_deadline_near(int32_t days_to_deadline)
{
    return days_to_deadline >= 0 && days_to_deadline < 8;
}

// The trade judged for the current build: the engine asked once per side.
TRADE_SITUATION assess_trade(const TRADE& trade, bool commissioner);
// The column's text and button states; trade null: no second club chosen.
TRADE_DECISIONS make_trade_summary(const TRADE* trade, const TRADE_SITUATION& situation);
// Whether "Complete Trade" / "Submit Offer" would be enabled: the commands ask again
// when they act.
bool would_enable_complete(const TRADE& trade, const TRADE_SITUATION& situation);
bool would_enable_submit(const TRADE& trade, const TRADE_SITUATION& situation);

// Pieces of the text, apart for their own tests.
// The list of what a side gives ("nothing" when it gives nothing).
std::string describe_trade_side(const TRADE& trade, int32_t side);
// "no real weaknesses." or the weak positions joined with ", " and " and".
std::string describe_team_weaknesses(const TEAM_NEEDS& needs);
// Replaces the last "," (one not preceded by a digit, when skip_digits) with " and".
void join_last_with_and(std::string& text, bool skip_digits);
