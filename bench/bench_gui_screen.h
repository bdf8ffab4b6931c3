#pragma once
// A headless 1280 x 1024 screen with the fonts started and a page manager of five
// areas, for the toolkit's benchmarks; everything is reset when it goes.
#include <memory>

#include "app/framework/page_registry.h"
#include "gui/core/wm_page_manager.h"
#include "gui/core/wm_screen_object.h"
#include "platform/font.h"
#include "platform/window.h"

struct BENCH_GUI_SCREEN
{
    BENCH_GUI_SCREEN()
    {
        init_font_system();
        open_headless_screen(1280, 1024);
        manager = std::make_unique<WM_PAGE_MANAGER>(5, -1);
    }
    ~BENCH_GUI_SCREEN()
    {
        manager.reset();
        reset_toolkit_state();
        reset_window_state();
        close_font_system();
    }
    BENCH_GUI_SCREEN(const BENCH_GUI_SCREEN&) = delete;
    BENCH_GUI_SCREEN& operator=(const BENCH_GUI_SCREEN&) = delete;
    std::unique_ptr<WM_PAGE_MANAGER> manager;
};

// The top area and the bottom bar hold empty pages and are shown, as the pages a
// benchmark builds in the content area find them in the program.
inline void show_empty_frame_areas(WM_PAGE_MANAGER& manager)
{
    manager.set_page(
        AREA_TOP, [](WM_PAGE_MANAGER*) {}, nullptr, nullptr, nullptr, false, 0, nullptr);
    manager.set_page(
        AREA_BOTTOM_BAR, [](WM_PAGE_MANAGER*) {}, nullptr, nullptr, nullptr, false, 0, nullptr);
    manager.show_area(AREA_TOP);
    manager.show_area(AREA_BOTTOM_BAR);
}
