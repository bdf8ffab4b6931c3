#pragma once
// The league panel's "Rules" tab: the designated hitter rule of each sub-league and the
// league's roster, trade, historical rookie, amateur draft and financial rules. A minor
// league gets the short form (its parent's other rules apply). Rows that decide what
// other rows show rebuild the page; resets and suggestions follow the rules' own
// dependencies (a roster without limit has no secondary roster, arbitration comes
// before free agency, the draft is held from March on).
//
// Main thread only.
#include <cstdint>
#include <vector>

#include "gui/core/wm_types.h"
#include "pages/new_game/new_game_tab_context.h"
#include "pages/setting_rows/setting_row.h"

class LEAGUE;
class PANEL_FRAME;
class SETTING_ROW_GRID;

enum RULES_TAB_COMMAND : int32_t
{
    RULES_ACTIVE_ROSTER = 1000,
    RULES_EXPANDED_ROSTER = 1001,
    RULES_SECONDARY_ROSTER = 1003,
    RULES_FOREIGNER_LIMIT = 1004,
    RULES_FOREIGN_HITTERS = 1005,
    RULES_FOREIGN_PITCHERS = 1006,
    RULES_FOREIGNER_BASE = 1007,
    RULES_AMATEUR_DRAFT = 1008,
    RULES_DRAFT_ROUNDS = 1010,
    RULES_GENERATED_ROUNDS = 1011,
    RULES_POOL_REVEAL = 1012,
    RULES_WAIVER_PERIOD = 1013,
    RULES_DFA_PERIOD = 1014,
    RULES_OPTION_YEARS = 1015,
    RULES_TRADES_OTHER_LEAGUES = 1016,
    RULES_FA_FROM_OTHER_LEAGUES = 1017,
    RULES_FA_LEAVE_LEAGUE = 1018,
    RULES_TRADING = 1019,
    RULES_DRAFT_PICK_TRADING = 1020,
    RULES_RULE_5 = 1022,
    RULES_SERVICE_DAYS = 1023,
    RULES_ATTENDANCE = 1024,
    RULES_FINANCIALS = 1025,
    RULES_FA_YEARS = 1026,
    RULES_FA_COMPENSATION = 1027,
    RULES_ARBITRATION_YEARS = 1028,
    RULES_MINOR_FA_YEARS = 1029,
    RULES_MEDIA_CONTRACT = 1030,
    RULES_TICKET_PRICE = 1031,
    RULES_GATE_SHARE = 1032,
    RULES_MEDIA_FIXED = 1033,
    RULES_OWNER_BUDGET = 1034,
    RULES_REVENUE_SHARING = 1035,
    RULES_CASH_MAXIMUM = 1036,
    RULES_SALARY_CAP = 1037,
    RULES_MINIMUM_SALARY = 1038,
    RULES_DH_1 = 1039,
    RULES_DH_2 = 1040,
    RULES_COACH_SALARY = 1041,
    RULES_SCOUTING_BUDGET = 1042,
    RULES_IMPORT_ROOKIES = 1044,
    RULES_DATABASE_PATH = 1045,
    RULES_FEEDING_MODE = 1048,
    RULES_NO_ASSIGNMENT_REFUSAL = 1050,
    RULES_SOFT_CAP = 1051,
    RULES_SHARE_PERCENT = 1052,
    RULES_DISABLED_LIST = 1053,
    RULES_TRADE_DRAFTEES = 1054,
    RULES_AGE_MAXIMUM = 2316,
    RULES_AGE_MINIMUM = 2317,
    // The salary of each quality level, poor to super star.
    RULES_PLAYER_SALARY_0 = 460,
    // Date selectors, told apart by the control itself.
    RULES_EXPANSION_DATE = -1001,
    RULES_TRADE_DEADLINE = -1019,
    RULES_DRAFT_DATE = -1008,
};

// The suggested amateur draft rounds for the league: five per affiliate per club,
// five more for a league without affiliates.
int32_t get_suggested_draft_rounds(DATABASE* game, const LEAGUE& league);
// Whether some league of the game feeds this league's draft.
bool has_feeder_league(DATABASE* game, const LEAGUE& league);

std::vector<SETTING_ROW<NEW_GAME_TAB_CONTEXT>> make_rules_rows(const NEW_GAME_TAB_CONTEXT& context);

// Building the tab also clears draft pick trading of a league without a draft.
void build_rules_tab(PANEL_FRAME* panel, const NEW_GAME_TAB_CONTEXT& context,
                     const std::vector<SETTING_ROW<NEW_GAME_TAB_CONTEXT>>& rows, SETTING_ROW_GRID* grid,
                     WM_CALLBACK callback, intptr_t handler);
