#include "gui/skin/team_palette.h"

#include <algorithm>
#include <cmath>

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
// The shipped skin's palette (data/skins/vorn modern/colours/colours.cfg; a test keeps
// the two equal). A world built while no skin is loaded at all, as the build's training
// run builds one, still gives its clubs their colours instead of 0 for every one.
constexpr COLOUR shipped[TEAM_PALETTE_COUNT] = {
    0xFF101010u, // TEAM_COLOR_BLACK
    0xFFFAFAFAu, // TEAM_COLOR_WHITE
    0xFF002868u, // TEAM_COLOR_BLUE_1
    0xFF00539Bu, // TEAM_COLOR_BLUE_2
    0xFF488ED2u, // TEAM_COLOR_BLUE_3
    0xFF00808Cu, // TEAM_COLOR_CYAN_1
    0xFF50BEC8u, // TEAM_COLOR_CYAN_2
    0xFF005430u, // TEAM_COLOR_GREEN_1
    0xFF288C46u, // TEAM_COLOR_GREEN_2
    0xFF502878u, // TEAM_COLOR_PURPLE_1
    0xFFC41830u, // TEAM_COLOR_RED_1
    0xFFAA1428u, // TEAM_COLOR_RED_2
    0xFFCE1126u, // TEAM_COLOR_RED_3
    0xFFE85046u, // TEAM_COLOR_RED_4
    0xFFF06E14u, // TEAM_COLOR_ORANGE_1
    0xFFFAC81Eu, // TEAM_COLOR_YELLOW_1
    0xFFFFEC78u, // TEAM_COLOR_YELLOW_2
    0xFFBE963Cu, // TEAM_COLOR_GOLD_1
    0xFFAAB0B8u, // TEAM_COLOR_SILVER_1
};
} // namespace team_palette_impl

const char* get_team_palette_colour_name(uint32_t index)
{
    return index < TEAM_PALETTE_COUNT ? team_palette_impl::names[index] : nullptr;
}

COLOUR get_team_palette_colour(uint32_t index)
{
    const char* name = get_team_palette_colour_name(index);
    GUI_SKIN& skin = get_gui_skin();
    if (name != nullptr && skin.get_app_info().get_colour_count() == 0)
        return team_palette_impl::shipped[index];
    return skin.get_colour(name != nullptr ? name : "DEFAULT_TITLE_BACKGROUND_COLOUR");
}

namespace
{
// Relative luminance of a colour (0x..RRGGBB), as screens show it.
double relative_luminance(COLOUR colour)
{
    auto channel = [](uint32_t value)
    {
        const double c = static_cast<double>(value & 0xFFu) / 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(colour >> 16) + 0.7152 * channel(colour >> 8) + 0.0722 * channel(colour);
}
} // namespace

COLOUR get_readable_team_text_colour(COLOUR text, COLOUR background)
{
    const double b = relative_luminance(background);
    auto contrast = [b](double l) { return (std::max(l, b) + 0.05) / (std::min(l, b) + 0.05); };
    constexpr double least_contrast = 3.0;
    if (contrast(relative_luminance(text)) >= least_contrast)
        return text | 0xFF000000u;
    return contrast(1.0) >= contrast(0.0) ? 0xFFFFFFFFu : 0xFF000000u;
}
