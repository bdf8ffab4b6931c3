// The customary colours of the real major-league clubs, given to teams built from the
// presets and the historical data so that they look familiar.
#include <cstring>

#include "gui/skin/team_palette.h"
#include "model/teams/team.h"

namespace team_colours_impl
{
struct CLUB_COLOURS
{
    const char* nickname;
    uint8_t background; // team palette indexes
    uint8_t third;
    uint8_t text;
};

// Checked in this order. The club whose name is "Los Angeles Angels of" is tested by
// name between the two parts, so a later nickname row still wins over it.
constexpr CLUB_COLOURS before_name_row[] = {
    {"Orioles", 14, 0, 1},  {"Red Sox", 0, 0, 10},  {"Yankees", 1, 0, 0},  {"Rays", 4, 0, 1},
    {"Blue Jays", 2, 0, 1}, {"White Sox", 1, 0, 0}, {"Indians", 4, 0, 11}, {"Tigers", 3, 1, 14},
    {"Royals", 2, 0, 1},    {"Twins", 3, 0, 11},    {"Angels", 12, 2, 1},  {"Angels of Anaheim", 12, 2, 1},
};
constexpr const char* angels_name = "Los Angeles Angels of";
constexpr CLUB_COLOURS angels_by_name = {nullptr, 12, 2, 1};
constexpr CLUB_COLOURS after_name_row[] = {
    {"Athletics", 7, 0, 15}, {"Mariners", 6, 3, 1},   {"Rangers", 2, 0, 10},      {"Braves", 4, 10, 1},
    {"Marlins", 5, 0, 0},    {"Mets", 4, 0, 14},      {"Phillies", 10, 0, 1},     {"Nationals", 4, 0, 10},
    {"Cubs", 2, 0, 10},      {"Reds", 11, 0, 1},      {"Astros", 10, 15, 1},      {"Brewers", 3, 0, 15},
    {"Pirates", 0, 0, 16},   {"Cardinals", 10, 0, 1}, {"Diamondbacks", 10, 0, 1}, {"Rockies", 9, 0, 1},
    {"Dodgers", 2, 0, 1},    {"Padres", 3, 0, 17},    {"Giants", 0, 0, 14},       {"Expos", 2, 0, 10},
};

void apply(TEAM* team, const CLUB_COLOURS& row)
{
    team->background_color = static_cast<int32_t>(get_team_palette_colour(row.background));
    team->third_color = static_cast<int32_t>(get_team_palette_colour(row.third));
    team->text_color = static_cast<int32_t>(get_team_palette_colour(row.text));
}

template <size_t N> bool apply_by_nickname(TEAM* team, const CLUB_COLOURS (&rows)[N])
{
    for (const CLUB_COLOURS& row : rows)
        if (std::strcmp(team->nickname.c_str(), row.nickname) == 0)
        {
            apply(team, row);
            return true;
        }
    return false;
}
} // namespace team_colours_impl

void TEAM::set_default_colours()
{
    using namespace team_colours_impl;
    const bool has_nickname = nickname.length() > 0;
    bool angels_nickname = false;
    if (has_nickname)
        angels_nickname = apply_by_nickname(this, before_name_row) &&
                          (std::strcmp(nickname.c_str(), "Angels") == 0 ||
                           std::strcmp(nickname.c_str(), "Angels of Anaheim") == 0);
    if (!angels_nickname && std::strcmp(name.c_str(), angels_name) == 0)
        apply(this, angels_by_name);
    if (has_nickname)
        apply_by_nickname(this, after_name_row);
}
