// Layout of a read-only multi-line text box holding 1,000, 8,000 and 32,000 characters
// of words in the screen's default font: the time should grow linearly with the text.
#include <benchmark/benchmark.h>

#include <string>

#include "bench_gui_screen.h"
#include "gui/app/text_box_base.h"
#include "gui/skin/gui_skin.h"

namespace
{
std::string make_text(size_t length)
{
    static const char* const words[] = {"the", "pitcher", "threw", "a", "curve", "ball", "in", "the", "dirt,",
                                        "and", "<Smith:player#17>", "walked", "home", "from", "third."};
    std::string text;
    size_t n = 0;
    while (text.size() < length)
    {
        text += words[n % (sizeof words / sizeof words[0])];
        text += (++n % 40 == 0) ? "\n" : " ";
    }
    text.resize(length);
    return text;
}

void BM_TextBoxLayout(benchmark::State& state)
{
    BENCH_GUI_SCREEN screen;
    const std::string text = make_text(static_cast<size_t>(state.range(0)));
    TEXT_BOX_BASE box(&get_gui_skin(), 0, 0, 599, 399, "", 0, nullptr, TEXT_BOX_MULTI_LINE, nullptr, nullptr, 0, 0);
    box.monitor();
    for (auto _ : state)
    {
        box.set_text(text.c_str());
        benchmark::DoNotOptimize(box.get_line_count());
    }
    state.counters["lines"] = box.get_line_count();
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_TextBoxLayout)->Arg(1000)->Arg(8000)->Arg(32000)->Unit(benchmark::kMillisecond)->Complexity();
} // namespace
