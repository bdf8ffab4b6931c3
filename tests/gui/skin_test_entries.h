#pragma once
// Style sets and constants put straight into the program's skin holder, for widget
// tests that need a look the empty skin does not give (gaps, flags). reset_gui_skin
// removes them.
#include "gui/core/wm_ptm_app_info.h"
#include "gui/core/wm_ptm_constant_info.h"
#include "gui/core/wm_style_set.h"
#include "gui/skin/gui_skin.h"

namespace kwel_test
{
// A style set with explicit border gaps (the rest as a new style set has it).
inline WM_STYLE_SET* add_skin_style(const char* name, int16_t left = 0, int16_t right = 0, int16_t top = 0,
                                    int16_t bottom = 0)
{
    WM_PTM_APP_INFO& app = get_gui_skin().get_app_info();
    app.add_style_set();
    WM_STYLE_SET* style = app.get_style_set(app.get_style_set_count() - 1);
    style->set_name(name);
    style->border_left_gap = left;
    style->border_right_gap = right;
    style->border_top_gap = top;
    style->border_bottom_gap = bottom;
    app.sort_style_sets();
    return style;
}

inline void add_skin_constant(const char* name, int32_t value)
{
    WM_PTM_APP_INFO& app = get_gui_skin().get_app_info();
    app.add_constant();
    WM_PTM_CONSTANT_INFO* constant = app.get_constant(app.get_constant_count() - 1);
    constant->set_name(name);
    constant->value = value;
    app.sort_constants();
}
} // namespace kwel_test
