/*
 * Gives the nation page its numbers and tables at compile time; nothing here runs or keeps state.
 * The inline tables let every including source share one copy. The constants form separate groups,
 * so a number has a meaning only within its own group.
 */
#pragma once
// Tabs, command ids and the fixed layout of the nation page and its editor: the city
// grid's columns, the profile rows, the quality names and weights, and the origin list of
// the language rows.
#include <cstdint>

enum : int32_t
{
    NATION_PAGE_ID = 30,
    NATION_TAB_PROFILE = 1,
    NATION_TAB_PLAYERS = 2,
    NATION_TAB_COACHES = 3,
    NATION_TAB_EDITOR = 4,

    // Commands are numbered apart from the tabs: 1 is the abbreviation command here and the
    // profile tab above.
    NATION_COMMAND_NAME = 0,
    NATION_COMMAND_ABBREVIATION = 1,
    NATION_COMMAND_NATIONALITY = 2,
    NATION_COMMAND_POPULATION = 3,
    NATION_COMMAND_QUALITY = 4,
    NATION_COMMAND_ORIGIN = 5,
    NATION_COMMAND_SHARE = 6,
    NATION_COMMAND_ASK_ADD = 8,
    NATION_COMMAND_ADD = 9,
    NATION_COMMAND_CANCEL = -5,

    NATION_MAX_ID = 999,
    NATION_FIELD_LENGTH = 50,
};

struct NATION_CITY_COLUMN
{
    const char* heading;
    int16_t width;
    // Set for the three numeric columns, clear for the two text columns.
    bool right;
};
inline constexpr NATION_CITY_COLUMN nation_city_columns[5] = {
    {"City", 2, false}, {"Region", 2, false}, {"Population", 1, true}, {"Latitude", 1, true}, {"Longitude", 1, true}};

inline constexpr const char* nation_quality_names[6] = {"Non-Existent", "Poor", "Fair", "Average", "Good", "Excellent"};

struct NATION_ORIGIN
{
    const char* name;
    int32_t id;
};
// Sorted by name, not by id, so a row's position must not be used as its id: the first row,
// African, has id 19. Id 0 is a real origin, U.S. (Modern), and so cannot mean that none is set.
inline constexpr NATION_ORIGIN nation_origins[39] = {
    {"African", 19},     {"Albanian", 21},     {"Arabic", 17},        {"Armenian", 26},      {"Australian", 28},
    {"Austrian", 31},    {"Azerbaijan", 29},   {"Canadian", 32},      {"Chinese", 4},        {"Czech", 14},
    {"Danish", 25},      {"Dutch", 6},         {"Filipino", 34},      {"Finnish", 11},       {"French", 8},
    {"German", 7},       {"Greek", 23},        {"Hispanic", 1},       {"Indian", 27},        {"Indonesian", 36},
    {"Irish", 18},       {"Italian", 9},       {"Japanese", 2},       {"Korean", 3},         {"Pakistani", 37},
    {"Polish", 15},      {"Polynesian", 30},   {"Portugese", 5},      {"Romanian", 35},      {"Russian", 13},
    {"Scandinavien", 10}, {"Scottish", 16},    {"Serbian", 22},       {"Swedish", 12},       {"Turkish", 24},
    {"U.S. (Historical)", 39}, {"U.S. (Modern)", 0}, {"UK", 20},      {"Vietnamese", 38},
};

inline constexpr const char* NATION_ADD_QUESTION =
    "ARE YOU SURE? This will add a new nation. Keep in mind that nations can not deleted!";
