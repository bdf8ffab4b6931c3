#pragma once
// The fixed layout of the world page: its grid's columns and headings, and the names of
// the continent and baseball quality codes.
#include <cstdint>

enum : int32_t
{
    WORLD_PAGE_ID = 31,
    WORLD_GLOBAL_OPEN_NATION = -1012,
};

struct WORLD_COLUMN
{
    const char* heading;
    int16_t width;
    bool right; // right-aligned heading and cells
};
inline constexpr WORLD_COLUMN world_columns[8] = {
    {"Nation", 2, false},  {"Abbreviation", 1, false}, {"Continent", 1, false}, {"Population", 1, true},
    {"Leagues", 1, true},  {"Teams", 1, true},         {"Players", 1, true},    {"Baseball Quality", 1, true},
};
inline constexpr const char* world_continents[7] = {"",       "Africa",        "Asia",         "Europe",
                                                    "North America", "Oceania", "South America"};
inline constexpr const char* world_qualities[6] = {"Non-Existent", "Poor", "Fair", "Average", "Good", "Excellent"};
