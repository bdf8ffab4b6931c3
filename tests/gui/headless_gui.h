#pragma once
// A headless interface for toolkit tests: a 320 x 240 screen image without a window,
// set clocks, scripted pointer and keys, a page manager with five areas, and
// everything reset afterwards.
#include <gtest/gtest.h>

#include <memory>

#include "gui/core/wm_dirty_rectangles.h"
#include "gui/core/wm_page_manager.h"
#include "gui/core/wm_screen_object.h"
#include "platform/font.h"
#include "platform/image.h"
#include "platform/input_state.h"
#include "platform/platform_clock.h"
#include "platform/program_entry.h"
#include "platform/window.h"

namespace kwel_test
{
inline void reset_headless_input()
{
    reset_keyboard_state();
    reset_mouse_state();
    set_mouse_position(-1, -1);
}

class HEADLESS_GUI : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        init_font_system();
        reset_window_state();
        reset_toolkit_state();
        reset_headless_input();
        ASSERT_TRUE(open_headless_screen(320, 240));
        set_milliseconds_clock(100000);
        set_wall_clock(1700000000);
        if (with_manager)
            manager = std::make_unique<WM_PAGE_MANAGER>(5, -1);
    }
    void TearDown() override
    {
        manager.reset();
        for (WM_SCREEN_OBJECT* o : std::vector<WM_SCREEN_OBJECT*>(top_level_list))
            if (!o->not_owned)
                delete o;
        reset_toolkit_state();
        reset_headless_input();
        reset_platform_clock();
        reset_window_state();
        reset_program_entry_state();
        close_font_system();
    }

    // One frame after `ms` milliseconds.
    WM_RESULT_CODE frame(uint32_t ms = 20)
    {
        advance_milliseconds_clock(ms);
        return manager->run_frame(false);
    }
    void pointer(int16_t px, int16_t py) { set_mouse_position(px, py); }
    void left(bool down) { set_mouse_button_state(MOUSE_BUTTON_LEFT, down); }
    void right(bool down) { set_mouse_button_state(MOUSE_BUTTON_RIGHT, down); }
    // A left click at (px, py): a frame to arrive, one pressed, one let go.
    void click(int16_t px, int16_t py)
    {
        pointer(px, py);
        frame();
        left(true);
        frame();
        left(false);
        frame();
    }
    COLOUR pixel(int16_t px, int16_t py) { return get_screen_image(0)->get_pixel(px, py) & 0x00FFFFFFu; }

    bool with_manager = true;
    std::unique_ptr<WM_PAGE_MANAGER> manager;
};
} // namespace kwel_test
