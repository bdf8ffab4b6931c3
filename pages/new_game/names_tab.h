#pragma once
// The league panel's "Names & Affiliations" tab: the names and abbreviations of the
// league, its sub-leagues, divisions and teams, each team's nation and, in an
// affiliated minor league, its parent team, and the league's award names. Every field
// is written as it is typed; only a parent team change rebuilds the page. Team
// controls carry their team's id, so any team id works.
//
// Main thread only.
#include <cstdint>
#include <vector>

#include "gui/core/wm_types.h"
#include "pages/new_game/new_game_tab_context.h"
#include "pages/setting_rows/setting_row.h"

class PANEL_FRAME;
class SETTING_ROW_GRID;

enum NAMES_TAB_COMMAND : int32_t
{
    NAMES_LEAGUE_NAME = 200,
    NAMES_SUB_LEAGUE_NAME = 201,      // + sub-league position
    NAMES_DIVISION_NAME_1 = 250,      // + division position, sub-league 1
    NAMES_DIVISION_NAME_2 = 301,      // + division position, sub-league 2
    NAMES_LEAGUE_ABBR = 400,
    NAMES_SUB_LEAGUE_ABBR = 401,      // + sub-league position
    NAMES_PITCHER_AWARD = 500,
    NAMES_HITTER_AWARD = 501,
    NAMES_ROOKIE_AWARD = 502,
    NAMES_DEFENSE_AWARD = 503,
    NAMES_CUSTOM_AWARD = 514,
    // Team rows: the team's id is the row's id.
    NAMES_TEAM_NAME = 10000,
    NAMES_TEAM_NICKNAME = 20000,
    NAMES_TEAM_ABBR = 30000,
    NAMES_TEAM_PARENT = 40000,
    NAMES_TEAM_NATION = 50000,
};

constexpr int16_t NAMES_FIELD_LENGTH = 50;

// Whether the tab shows the parent team of each team: a minor league, not a feeder.
bool is_affiliated_layout(const LEAGUE& league);

// The names grid's rows then the award grid's (the last six).
std::vector<SETTING_ROW<NEW_GAME_TAB_CONTEXT>> make_names_rows(const NEW_GAME_TAB_CONTEXT& context);
constexpr size_t NAMES_AWARD_ROWS = 6;

// Moves the team to the parent team (0: none). A parent whose affiliate slots are all
// taken is refused: nothing changes and the context's message says why. True when the
// link changed.
bool set_parent_team(NEW_GAME_TAB_CONTEXT& context, int32_t team_id, int32_t parent_id);

void build_names_tab(PANEL_FRAME* panel, const NEW_GAME_TAB_CONTEXT& context,
                     const std::vector<SETTING_ROW<NEW_GAME_TAB_CONTEXT>>& rows, SETTING_ROW_GRID* grid,
                     WM_CALLBACK callback, intptr_t handler);
