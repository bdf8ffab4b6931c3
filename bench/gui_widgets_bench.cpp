// Widgets at scale over a headless 1280 x 1024 screen: a grid of 1,000 x 10 cells
// (filling, one wheel step, removing a row), a 500-item pop-up menu built line by line,
// and the cross-fade and grey page effects (steps per 700 ms effect).
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/bench_gui_screen.h"
#include "gui/core/wm_page_manager.h"
#include "gui/core/wm_style_set.h"
#include "gui/widgets/wm_dialog.h"
#include "gui/widgets/wm_floating_menu.h"
#include "gui/widgets/wm_grid.h"
#include "platform/font.h"
#include "platform/window.h"

namespace
{
using SCREEN = BENCH_GUI_SCREEN;

// Times grids, a pop-up menu, page effects and repaints under a dimmed dialog, each on a headless
// screen of its own built before the timed loop. The three plain grid cases get their grid from
// make_grid, which attaches it to area container 2 and returns a borrowed pointer; the dialog
// cases use GRID_AND_DIALOG, whose grid fills the whole screen. Changes are made directly on the
// widgets and, where painting matters, followed by run_frame(false). The effect cases count steps
// through a global hook, which has to be cleared afterwards.
WM_GRID* make_grid(WM_PAGE_MANAGER* manager, int32_t rows)
{
    WM_STYLE_SET look, bar;
    look.extended_flags = ssef_grid_type_lines | ssef_grid_two_tone;
    auto* grid = new WM_GRID(0, 0, 799, 599, 20, 10, nullptr, look, bar, nullptr, 0, 0);
    grid->row_limit = -1;
    manager->get_area_container(2)->add_object(grid, false);
    // Rows are written from the top down, ten new cells each, so 1,000 rows cost 10,000
    // allocations.
    for (int32_t r = 0; r < rows; ++r)
        for (int16_t c = 0; c < 10; ++c)
            grid->set_cell(c, r, new WM_SCREEN_OBJECT(true));
    return grid;
}

void BM_GridFill1000x10(benchmark::State& state)
{
    SCREEN screen;
    for (auto _ : state)
    {
        WM_GRID* grid = make_grid(screen.manager.get(), 1000);
        // Part of the measured time as well; without it the container would gain another grid on
        // each pass.
        screen.manager->get_area_container(2)->remove_object(grid, true, false);
    }
}
BENCHMARK(BM_GridFill1000x10)->Unit(benchmark::kMillisecond);

void BM_GridWheelStep(benchmark::State& state)
{
    SCREEN screen;
    WM_GRID* grid = make_grid(screen.manager.get(), 1000);
    screen.manager->run_frame(false);
    int32_t direction = -1;
    for (auto _ : state)
    {
        const int32_t v = grid->scroll.get_value();
        // Turns round at either end so that the steps can go on for any number of iterations. With
        // the scroll at 0 the initial -1 becomes 1 and the value moves to 10; a start at 1 would
        // be flipped to step below 0.
        if (v <= 0 || v >= grid->scroll.get_maximum())
            direction = -direction;
        grid->scroll.set_value(v + direction * 10);
        grid->update_visible_rows();
        screen.manager->run_frame(false);
    }
}
BENCHMARK(BM_GridWheelStep)->Unit(benchmark::kMicrosecond);

void BM_GridRemoveRow(benchmark::State& state)
{
    SCREEN screen;
    WM_GRID* grid = make_grid(screen.manager.get(), 1000);
    for (auto _ : state)
    {
        // Both ends of the range are 500, so one row goes, with hundreds of rows still below it.
        grid->remove_rows(500, 500);
        // Putting cells back is kept off the clock, so the time covers the removal alone.
        state.PauseTiming();
        for (int16_t c = 0; c < 10; ++c)
            grid->set_cell(c, grid->row_count, new WM_SCREEN_OBJECT(true));
        state.ResumeTiming();
    }
}
BENCHMARK(BM_GridRemoveRow)->Unit(benchmark::kMillisecond);

void BM_PopupMenu500(benchmark::State& state)
{
    SCREEN screen;
    WM_STYLE_SET look;
    const WM_TRANSITION still{};
    for (auto _ : state)
    {
        auto* menu = new WM_FLOATING_MENU(10, 10, "Players", &look, nullptr, nullptr, nullptr, false, false, nullptr,
                                          nullptr, nullptr, &still, nullptr);
        // The last argument is true for ten of the items: 49, 99 and so on up to 499.
        for (int i = 0; i < 500; ++i)
            menu->add_item("Player with a fairly long name", nullptr, 0, i, (i % 50) == 49);
        // The menu was never added to a container, so it is deleted here, and its teardown is
        // timed with its building.
        delete menu;
    }
}
BENCHMARK(BM_PopupMenu500)->Unit(benchmark::kMillisecond);

// The hook receives just a number, which count_step ignores, so the tally has to live outside
// run_effect.
int32_t g_steps = 0;
void count_step(int32_t) { ++g_steps; }

void run_effect(benchmark::State& state, WM_RESULT_CODE code)
{
    SCREEN screen;
    screen.manager->run_frame(false);
    page_effect_step_hook = count_step;
    int64_t steps = 0, effects = 0;
    for (auto _ : state)
    {
        g_steps = 0;
        screen.manager->show_areas_with_effect(code, 0);
        steps += g_steps;
        ++effects;
    }
    // The hook is global: left set, it would go on counting in later benchmarks.
    page_effect_step_hook = nullptr;
    state.counters["steps_per_effect"] = effects > 0 ? static_cast<double>(steps) / effects : 0;
    // With 3 effects and 60 steps in all this gives 700 * 3 / 60 = 35 ms; no steps at all gives 0
    // instead of a division by zero.
    state.counters["ms_per_step"] = steps > 0 ? 700.0 * effects / steps : 0;
}

void BM_Effect11Crossfade(benchmark::State& state) { run_effect(state, 11); }
// The count is fixed because one effect takes most of a second; the library would otherwise choose
// it.
BENCHMARK(BM_Effect11Crossfade)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_Effect13FromGrey(benchmark::State& state) { run_effect(state, 13); }
BENCHMARK(BM_Effect13FromGrey)->Unit(benchmark::kMillisecond)->Iterations(3);
} // namespace

namespace
{
// A 1,000-row grid filling the screen with a dialog over it, dimmed to its drag
// opacity (blended on every paint that reaches it).
struct GRID_AND_DIALOG
{
    // rounded: the style's rounded band corners (darkened through styled boxes).
    explicit GRID_AND_DIALOG(bool rounded)
    {
        WM_STYLE_SET look, bar;
        look.extended_flags = ssef_grid_type_lines | ssef_grid_two_tone;
        if (!rounded)
            look.shading_flags = 0x000F;
        grid = new WM_GRID(0, 0, 1279, 1023, 20, 10, nullptr, look, bar, nullptr, 0, 0);
        grid->row_limit = -1;
        screen.manager->get_area_container(2)->add_object(grid, false);
        for (int32_t r = 0; r < 1000; ++r)
            for (int16_t c = 0; c < 10; ++c)
                grid->set_cell(c, r, new WM_SCREEN_OBJECT(true));
        const WM_TRANSITION fades{tf_fade_down | tf_fade_up, 0, 0, 192};
        dialog = new WM_DIALOG(-1, -1, 400, 300, "Trade", nullptr, nullptr, nullptr, &fades);
        // Added as a top-level object, so it is painted over the grid and blended with it.
        screen.manager->get_area_container(2)->add_top_level_object(dialog, false);
        screen.manager->run_frame(false);
        // Starts after a first frame has shown the dialog; the two frames that follow keep the
        // change of opacity out of the timed loop.
        dialog->begin_fade(192);
        screen.manager->run_frame(false);
        screen.manager->run_frame(false);
    }
    SCREEN screen;
    // Both pointers are borrowed: this struct deletes neither.
    WM_GRID* grid = nullptr;
    WM_DIALOG* dialog = nullptr;
};

void BM_FullRepaintGridAndDimmedDialog(benchmark::State& state)
{
    GRID_AND_DIALOG page(state.range(0) != 0);
    for (auto _ : state)
    {
        page.grid->redraw_screen();
        page.screen.manager->run_frame(false);
    }
    // Lets the reader confirm that the dialog was still dimmed when the loop ended.
    state.counters["opacity"] = page.dialog->opacity;
}
BENCHMARK(BM_FullRepaintGridAndDimmedDialog)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_SmallRectangleGridAndDimmedDialog(benchmark::State& state)
{
    GRID_AND_DIALOG page(state.range(0) != 0);
    // Column first, then row, as in set_cell. The pointer stays valid because nothing in the loop
    // replaces cells.
    WM_SCREEN_OBJECT* cell = page.grid->get_cell(0, 2);
    for (auto _ : state)
    {
        cell->redraw();
        page.screen.manager->run_frame(false);
    }
}
BENCHMARK(BM_SmallRectangleGridAndDimmedDialog)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
} // namespace
