// The program's screen built here as its start-up builds it, so that a program test
// finds the points it clicks and the pixels it expects on pages drawn the same way: the
// shipped skin, a headless screen of the window's size, and the page manager with the top
// area (its menus) and the bottom bar shown.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "app/framework/app_framework.h"
#include "app/framework/app_globals.h"
#include "app/framework/page_registry.h"
#include "app/framework/vorn_style_sets.h"
#include "gui/skin/gui_skin.h"
#include "pages/shell/lower_area_page.h"
#include "pages/shell/upper_area_page.h"
#include "platform/window.h"
#include "tests/app/program_screen.h"

namespace program_screen_here
{
// `style_sets` also reads the skin's layout constants (the roster rows' height among
// them) as start-up does: without them rows stand apart by the fallback height, and a
// drag aimed at a player lower in a list lands on one of his neighbours.
inline ::testing::AssertionResult open(std::unique_ptr<WM_PAGE_MANAGER>& manager, int width, int height,
                                       bool style_sets = false)
{
    if (!program_screen::load_shipped_skin("skin"))
        return ::testing::AssertionFailure() << "the shipped skin did not load";
    if (style_sets)
        load_vorn_style_sets(get_gui_skin());
    manager.reset();
    if (!open_headless_screen(static_cast<int16_t>(width), static_cast<int16_t>(height)))
        return ::testing::AssertionFailure() << "no headless screen of " << width << " x " << height;
    manager = std::make_unique<WM_PAGE_MANAGER>(5, -1);
    app_page_manager = manager.get();
    APP_FRAMEWORK::layout_screen_areas();
    new UPPER_AREA_PAGE();
    new LOWER_AREA_PAGE();
    manager->show_area(AREA_TOP);
    manager->show_area(AREA_BOTTOM_BAR);
    return ::testing::AssertionSuccess();
}
} // namespace program_screen_here
