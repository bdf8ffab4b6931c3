#pragma once
// Tabs, command ids and the fixed layout of the spring training page: its tabs, the
// standings grids' columns and headers, and the leader tabs' selectors. The boards of the
// leader tabs are the league statistics page's board descriptors.
#include <cstdint>

enum : int32_t
{
    SPRING_PAGE_ID = 39,
    SPRING_TAB_STANDINGS = 1,
    SPRING_TAB_BATTING = 2,
    SPRING_TAB_PITCHING = 3,
    SPRING_TAB_SORTABLE = 4,

    // Players mode = command - 10; position filter = command - 20.
    SPRING_COMMAND_PLAYERS_FIRST = 10,
    SPRING_COMMAND_PLAYERS_LAST = 13,
    SPRING_COMMAND_POSITION_FIRST = 20,
    SPRING_COMMAND_POSITION_LAST = 30,

    SPRING_GLOBAL_OPEN_TEAM = -1004,

    // The statistics split of spring training games.
    SPRING_STATS_SPLIT = 19,
};

struct SPRING_TAB_ENTRY
{
    const char* caption;
    int32_t id;
};
inline constexpr SPRING_TAB_ENTRY spring_tab_entries[4] = {
    {"Spring Standings", SPRING_TAB_STANDINGS},
    {"Spring Batting Leaders", SPRING_TAB_BATTING},
    {"Spring Pitching Leaders", SPRING_TAB_PITCHING},
    {"Sortable Spring Stats", SPRING_TAB_SORTABLE},
};

// The standings grid of a sub-league: team, W, L, PCT, GB, G.
inline constexpr int16_t spring_standings_widths[6] = {14, 2, 2, 3, 3, 2};
inline constexpr const char* spring_standings_headers[5] = {"W", "L", "PCT", "GB", "G"};

struct SPRING_MENU_ITEM
{
    const char* text;
    int32_t command;
};
inline constexpr SPRING_MENU_ITEM spring_batting_players[3] = {
    {"Qualified Players", 10}, {"Qualified Rookies", 11}, {"All Players", 12}};
inline constexpr SPRING_MENU_ITEM spring_pitching_players[4] = {{"Qualified Starting Pitchers", 10},
                                                                {"Qualified Relievers", 11},
                                                                {"Qualified Rookies", 12},
                                                                {"All Pitchers", 13}};
inline constexpr int16_t SPRING_SELECTOR_WIDTH = 300;
inline constexpr const char* SPRING_INVALID_LEAGUE = "SPRING_PAGE::create_page - invalid league ID";
