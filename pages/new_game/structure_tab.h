#pragma once
// The league panel's "Structure" tab: the league's level and nation, the league it
// belongs to, its shape (sub-leagues, divisions, teams per division) and a preview of
// it as it stands. A change of the shape builds the league again from the page's
// structure record under the same id; its schedule is cleared, and human managers of
// teams the rebuild removes lose those teams.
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

enum STRUCTURE_TAB_COMMAND : int32_t
{
    STRUCTURE_LEVEL = 25,
    STRUCTURE_NATION = 26,
    STRUCTURE_SUB_LEAGUES = 27,
    STRUCTURE_DIVISIONS_1 = 28,
    STRUCTURE_DIVISIONS_2 = 29,
    // One command per sub-league for the team counts; the division is the row's id.
    STRUCTURE_TEAMS_1 = 50,
    STRUCTURE_TEAMS_2 = 101,
};

// The shape of a league may change only while nothing of a running world hangs on it:
// made here or by the wizard (id 100 and up) and not imported from history.
bool is_structure_editable(const LEAGUE& league);

// The rows of the league grid and the structure grid, for the league as it stands.
std::vector<SETTING_ROW<NEW_GAME_TAB_CONTEXT>> make_structure_rows(const NEW_GAME_TAB_CONTEXT& context);

// The league built again in the shape of the context's record: same id, schedule
// cleared, managers of removed teams without a team. Answers the league's id (0 when
// it could not be built).
int32_t rebuild_league_structure(const NEW_GAME_TAB_CONTEXT& context);

// The tab's controls and preview into the panel; the controls call back with the
// handler as first user word.
void build_structure_tab(PANEL_FRAME* panel, const NEW_GAME_TAB_CONTEXT& context,
                         const std::vector<SETTING_ROW<NEW_GAME_TAB_CONTEXT>>& rows, SETTING_ROW_GRID* grid,
                         WM_CALLBACK callback, intptr_t handler);
