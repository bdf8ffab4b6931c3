#pragma once
// A skin database holding only team palette colours: palette index i is the colour
// 0xFF000000 + i + 1, so a test reads back which index a team was given. Names listed
// in `missing` are left out of the skin.
#include <cstdint>
#include <cstring>
#include <initializer_list>

#include "gui/skin/team_palette.h"
#include "gui/core/wm_ptm_app_info.h"
#include "gui/core/wm_ptm_colour_info.h"
#include "gui/skin/gui_skin.h"

namespace skin_palette
{
inline COLOUR palette_colour(uint32_t index)
{
    return 0xFF000000u + index + 1;
}

inline void install(std::initializer_list<const char*> missing = {})
{
    reset_gui_skin();
    WM_PTM_APP_INFO& info = get_gui_skin().get_app_info();
    for (uint32_t i = 0; i < TEAM_PALETTE_COUNT; i++)
    {
        const char* name = get_team_palette_colour_name(i);
        bool skip = false;
        for (const char* m : missing)
            skip = skip || std::strcmp(m, name) == 0;
        if (skip || !info.add_colour())
            continue;
        WM_PTM_COLOUR_INFO* record = info.get_colour(info.get_colour_count() - 1);
        record->set_name(name);
        record->colour = palette_colour(i);
    }
    if (info.add_colour())
    {
        WM_PTM_COLOUR_INFO* record = info.get_colour(info.get_colour_count() - 1);
        record->set_name("DEFAULT_TITLE_BACKGROUND_COLOUR");
        record->colour = 0xFF123456u;
    }
    info.sort_colours();
}
} // namespace skin_palette
