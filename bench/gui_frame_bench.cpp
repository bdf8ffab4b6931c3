// One interface frame (run_frame without presenting) over a headless 1280 x 1024 screen
// holding a page of 2,000 objects: labels with text, bevelled boxes, buttons, text
// entry fields, progress bars, nested containers and a text window of 60 wrapped
// paragraphs with its scroll bar. Cases: one small dirty rectangle (also one inside the
// text window), 128 scattered rectangles that do not merge, a full repaint and an idle
// frame.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "gui/core/wm_dirty_rectangles.h"
#include "gui/core/wm_page_manager.h"
#include "gui/core/wm_script.h"
#include "gui/core/wm_style_set.h"
#include "gui/core/wm_text_edit.h"
#include "gui/core/wm_text_win.h"
#include "gui/widgets/wm_progress_bar.h"
#include "gui/widgets/wm_button.h"
#include "platform/font.h"
#include "platform/window.h"

namespace
{
// Times run_frame(false) on one crowded page with different amounts of dirty area. Each benchmark
// builds its own GUI_PAGE before the timed loop, marks something for repainting (an object, a bare
// rectangle, the whole area or nothing) and then runs one frame, so the marking is part of the
// measured time. The fonts, the screen and the dirty rectangles are global state, so two pages
// must not be alive at once; the page's destructor resets that state before the next benchmark
// builds its own.
constexpr int16_t screen_width = 1280, screen_height = 1024;

// Setup and teardown sit in the constructor and destructor, so a benchmark needs just a local
// variable. The library may call a benchmark function several times while it looks for an
// iteration count, and each call then gets a fresh page.
struct GUI_PAGE
{
    GUI_PAGE()
    {
        init_font_system();
        open_headless_screen(screen_width, screen_height);
        manager = std::make_unique<WM_PAGE_MANAGER>(5, -1);
        manager->backgrounds[0].set_size(screen_width, screen_height);
        manager->backgrounds[0].clear(0xFF103020u, true);
        WM_STYLE_SET text_style;
        text_style.style_flags = 0;
        text_style.bg_colour = 0xFF204060u;
        text_style.font_x_sz = text_style.font_y_sz = 12;
        WM_STYLE_SET box_style;
        box_style.shading_type = 4;
        box_style.style_flags = ssf_draw_border | ssf_outstanding_border;
        box_style.shading_flags = 0x000F;
        box_style.bg_colour = 0xFF808080u;
        WM_STYLE_SET button_style;
        button_style.font_x_sz = button_style.font_y_sz = 12;
        WM_STYLE_SET entry_style;
        entry_style.font_x_sz = entry_style.font_y_sz = 12;
        entry_style.style_flags = ssf_draw_border | ssf_indent_border;
        entry_style.bg_colour = 0xFFFFFFFFu;
        entry_style.fg_colour = 0xFF000000u;
        WM_STYLE_SET bar_style;
        bar_style.font_x_sz = bar_style.font_y_sz = 10;
        bar_style.highlight_colour = 0xFF20A040u;
        bar_style.highlight_text_colour = 0xFFFFFFFFu;
        WM_MANAGER* area = manager->get_area_container(2);
        // 40 containers of 256 x 128, each holding a nested container of 49 objects.
        int count = 0;
        // Five columns of 256 and eight rows of 128 cover the 1280 x 1024 screen exactly; a change
        // to the screen constants needs a change here too.
        for (int cy = 0; cy < 8; ++cy)
            for (int cx = 0; cx < 5; ++cx)
            {
                auto* outer = new WM_MANAGER(true);
                outer->move_to(static_cast<int16_t>(cx * 256), static_cast<int16_t>(cy * 128));
                outer->resize(256, 128, false);
                area->add_object(outer, false);
                auto* inner = new WM_SCREEN_OBJECT(true);
                // Positions are screen coordinates, not offsets from the parent: the nested
                // container repeats its parent's x and y, and the objects below add outer->x and
                // outer->y themselves.
                inner->x = outer->x;
                inner->y = outer->y;
                inner->width = 256;
                inner->height = 128;
                outer->add_object(inner, false);
                count += 2;
                // Column 4 of row 7 is the last cell visited. It adds 2 containers and 1 text
                // window, the other 39 cells add 2 + 48 each, so count ends at 39 * 50 + 3 = 1953.
                if (cx == 4 && cy == 7)
                {
                    // The last cell holds the text window instead of small objects.
                    text_window = new WM_TEXT_WIN(outer->x, outer->y, static_cast<int16_t>(outer->x + 255),
                                                  static_cast<int16_t>(outer->y + 127), entry_style, box_style, 200,
                                                  true, nullptr, 0, 0);
                    for (int p = 0; p < 60; ++p)
                        text_window->add_text("Bottom of the 7th: a single up the middle, a walk, and a double "
                                              "off the wall scores two.",
                                              "game 12", 0xFF000000u, false, true);
                    inner->add_object(text_window, false);
                    ++count;
                    continue;
                }
                for (int i = 0; i < 48 && count < 2000; ++i, ++count)
                {
                    // Eight objects to a line and six lines. The last one, i = 47, starts at 7 *
                    // 32 = 224 and 5 * 21 = 105 and ends at 254 and 124, still inside the 256 x
                    // 128 cell, so neighbours do not overlap.
                    const int16_t x = static_cast<int16_t>(outer->x + (i % 8) * 32);
                    const int16_t y = static_cast<int16_t>(outer->y + (i / 8) * 21);
                    WM_SCREEN_OBJECT* o = nullptr;
                    switch (i % 5)
                    {
                    case 0:
                        o = new WM_SCRIPT(x, y, static_cast<int16_t>(x + 30), static_cast<int16_t>(y + 19), text_style,
                                          "Ab12");
                        break;
                    case 1:
                        o = new WM_SCRIPT(x, y, static_cast<int16_t>(x + 30), static_cast<int16_t>(y + 19), box_style,
                                          "");
                        break;
                    case 3:
                        // Takes a width and a height, like the progress bar below, where the
                        // labels, boxes and buttons take the far corner.
                        o = new WM_TEXT_EDIT(x, y, 30, 20, "Name", entry_style, nullptr, 0, 0);
                        break;
                    case 4:
                    {
                        auto* bar = new WM_PROGRESS_BAR(x, y, 30, 20, nullptr, 100, bar_style);
                        // Spreads the bars over different fill levels within 0 to 100: i = 4 gives
                        // 28, i = 44 gives 308 % 101 = 5.
                        bar->position = (i * 7) % 101;
                        o = bar;
                        break;
                    }
                    // Reached by i % 5 == 2 alone, so 10 of the 48 objects in a cell are buttons.
                    default:
                        o = new WM_BUTTON(x, y, static_cast<int16_t>(x + 30), static_cast<int16_t>(y + 19),
                                          button_style, "Go", nullptr, nullptr, 0, 0, 2);
                        break;
                    }
                    inner->add_object(o, false);
                    // Keeps the very first object, the "Ab12" label at the top left of the screen,
                    // as the target of the small repaint.
                    if (small == nullptr)
                        small = o;
                }
            }
        object_count = count;
        // These two frames with a full redraw between them take the cost of the first paint here,
        // outside the timed loops. Without them the first iteration would also pay for painting
        // the new page, which would distort the idle case above all.
        manager->run_frame(false);
        area->redraw_screen();
        manager->run_frame(false);
    }
    ~GUI_PAGE()
    {
        // The manager goes first, while the fonts and the screen its objects were built on still
        // exist. Left to the implicit member destruction it would go last, after the toolkit had
        // been reset.
        manager.reset();
        reset_toolkit_state();
        reset_window_state();
        close_font_system();
    }
    std::unique_ptr<WM_PAGE_MANAGER> manager;
    // small and text_window are borrowed from the page and are not deleted here; they must not be
    // used once manager is reset.
    WM_SCREEN_OBJECT* small = nullptr;
    WM_TEXT_WIN* text_window = nullptr;
    int object_count = 0;
};

void BM_OneSmallDirtyRectangle(benchmark::State& state)
{
    GUI_PAGE page;
    for (auto _ : state)
    {
        page.small->redraw();
        page.manager->run_frame(false);
    }
    state.counters["objects"] = page.object_count;
}
BENCHMARK(BM_OneSmallDirtyRectangle)->Unit(benchmark::kMicrosecond);

void BM_SmallRectangleInTextWindow(benchmark::State& state)
{
    GUI_PAGE page;
    const WM_TEXT_WIN* w = page.text_window;
    // The window starts at 1024, 896, so the rectangle runs from 1064, 936 to 1083, 955: 20 x 20
    // pixels, as both corners are included, well inside the window.
    const auto x = static_cast<int16_t>(w->x + 40), y = static_cast<int16_t>(w->y + 40);
    for (auto _ : state)
    {
        add_dirty_rectangle(x, y, static_cast<int16_t>(x + 19), static_cast<int16_t>(y + 19));
        page.manager->run_frame(false);
    }
    // Reports the lines after wrapping, which the 60 added paragraphs alone do not tell.
    state.counters["lines"] = w->get_line_count();
}
BENCHMARK(BM_SmallRectangleInTextWindow)->Unit(benchmark::kMicrosecond);

void BM_ScatteredRectangles(benchmark::State& state)
{
    GUI_PAGE page;
    for (auto _ : state)
    {
        // 16 x 8 rectangles of 10 x 10, 80 and 128 pixels apart: none merges.
        for (int i = 0; i < 128; ++i)
        {
            // i % 16 picks the column and i / 16 the row: i = 127 gives 1200, 896, so the last
            // rectangle is still on the screen.
            const int16_t x = static_cast<int16_t>((i % 16) * 80);
            const int16_t y = static_cast<int16_t>((i / 16) * 128);
            add_dirty_rectangle(x, y, static_cast<int16_t>(x + 9), static_cast<int16_t>(y + 9));
        }
        // Has to be tested before run_frame, while the rectangles are still waiting. If some had
        // merged, the frame would repaint fewer and larger areas and the time would describe
        // another case, so the run is reported as an error.
        if (dirty_rectangle_count != 128)
            state.SkipWithError("the rectangles merged");
        page.manager->run_frame(false);
    }
}
BENCHMARK(BM_ScatteredRectangles)->Unit(benchmark::kMicrosecond);

void BM_FullRepaint(benchmark::State& state)
{
    GUI_PAGE page;
    for (auto _ : state)
    {
        // Redraws the area that holds all 40 cells, so the frame has every object to paint.
        page.manager->get_area_container(2)->redraw_screen();
        page.manager->run_frame(false);
    }
}
BENCHMARK(BM_FullRepaint)->Unit(benchmark::kMillisecond);

void BM_IdleFrame(benchmark::State& state)
{
    GUI_PAGE page;
    // Nothing is marked dirty in the loop, so this is the fixed cost of a frame, a base to compare
    // the other cases with.
    for (auto _ : state)
        page.manager->run_frame(false);
}
BENCHMARK(BM_IdleFrame)->Unit(benchmark::kMicrosecond);
} // namespace
