#include "gui/skin/team_palette.h"

#include "gui/skin/gui_skin.h"

namespace team_palette_impl
{
constexpr const char* names[TEAM_PALETTE_COUNT] = {
    "TEAM_COLOR_BLACK",    "TEAM_COLOR_WHITE",    "TEAM_COLOR_BLUE_1",   "TEAM_COLOR_BLUE_2",
    "TEAM_COLOR_BLUE_3",   "TEAM_COLOR_CYAN_1",   "TEAM_COLOR_CYAN_2",   "TEAM_COLOR_GREEN_1",
    "TEAM_COLOR_GREEN_2",  "TEAM_COLOR_PURPLE_1", "TEAM_COLOR_RED_1",    "TEAM_COLOR_RED_2",
    "TEAM_COLOR_RED_3",    "TEAM_COLOR_RED_4",    "TEAM_COLOR_ORANGE_1", "TEAM_COLOR_YELLOW_1",
    "TEAM_COLOR_YELLOW_2", "TEAM_COLOR_GOLD_1",   "TEAM_COLOR_SILVER_1",
};
} // namespace team_palette_impl

const char* get_team_palette_colour_name(uint32_t index)
{
    return index < TEAM_PALETTE_COUNT ? team_palette_impl::names[index] : nullptr;
}

COLOUR get_team_palette_colour(uint32_t index)
{
    const char* name = get_team_palette_colour_name(index);
    return get_gui_skin().get_colour(name != nullptr ? name : "DEFAULT_TITLE_BACKGROUND_COLOUR");
}
