#include "app/framework/app_framework.h"

#include "gui/skin/team_palette.h"

const char* APP_FRAMEWORK::get_team_color_name(uint32_t index)
{
    return get_team_palette_colour_name(index);
}

COLOUR APP_FRAMEWORK::get_team_color(uint32_t index)
{
    return get_team_palette_colour(index);
}
