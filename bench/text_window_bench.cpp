// A text window of 200 paragraphs over a headless 1280 x 1024 screen: adding them all
// (wrapping each, the scroll bar made on the way), laying them out again at a new
// width, and the column under the pointer on a long line. The paragraphs are long
// (about 600 characters) so a layout that measured prefix after prefix would show.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/bench_gui_screen.h"
#include "gui/core/wm_style_set.h"
#include "gui/core/wm_text_win.h"

namespace
{
struct SCREEN : BENCH_GUI_SCREEN
{
    SCREEN()
    {
        look.font_x_sz = look.font_y_sz = 12;
        look.bg_colour = 0xFF203040u;
        look.style_flags = ssf_draw_border | ssf_indent_border | ssf_left_justify_text;
        bar.extended_flags = ssef_sb_with_buttons;
        const std::string words[] = {"the", "shortstop", "ranged", "deep", "into", "the", "hole", "and", "threw",
                                     "across", "the", "diamond", "in", "time"};
        for (int p = 0; p < 200; ++p)
        {
            std::string text;
            for (int w = 0; text.size() < 600; ++w)
                text += words[(p + w) % 14] + std::string(" ");
            paragraphs.push_back(text);
        }
    }
    WM_TEXT_WIN* make_window(bool fill)
    {
        auto* window = new WM_TEXT_WIN(0, 0, 599, 799, look, bar, 2000, true, nullptr, 0, 0);
        manager->get_area_container(2)->add_object(window, false);
        if (fill)
            for (const std::string& p : paragraphs)
                window->add_text(p.c_str(), "link", 0xFFFFFFFFu, false, true);
        return window;
    }
    WM_STYLE_SET look, bar;
    std::vector<std::string> paragraphs;
};

void BM_TextWindowAdd200Paragraphs(benchmark::State& state)
{
    SCREEN screen;
    for (auto _ : state)
    {
        WM_TEXT_WIN* window = screen.make_window(true);
        state.counters["lines"] = window->get_line_count();
        screen.manager->get_area_container(2)->remove_object(window, true, false);
    }
}
BENCHMARK(BM_TextWindowAdd200Paragraphs)->Unit(benchmark::kMillisecond);

void BM_TextWindowResize200Paragraphs(benchmark::State& state)
{
    SCREEN screen;
    WM_TEXT_WIN* window = screen.make_window(true);
    bool wide = false;
    for (auto _ : state)
    {
        window->resize(wide ? 600 : 450, 800, false);
        wide = !wide;
    }
    state.counters["lines"] = window->get_line_count();
}
BENCHMARK(BM_TextWindowResize200Paragraphs)->Unit(benchmark::kMillisecond);

void BM_TextWindowColumnAt(benchmark::State& state)
{
    SCREEN screen;
    WM_TEXT_WIN* window = screen.make_window(false);
    // One paragraph of 2,000 characters without a break: its first line runs to the
    // end of the paragraph, and a pointer past the text measures all of it.
    const std::string text(2000, 'x');
    window->add_text(text.c_str(), nullptr, 0xFFFFFFFFu, false, true);
    const int16_t line = window->get_line_index(0);
    for (auto _ : state)
        benchmark::DoNotOptimize(window->column_at(line, 30000));
}
BENCHMARK(BM_TextWindowColumnAt)->Unit(benchmark::kMicrosecond);
} // namespace
