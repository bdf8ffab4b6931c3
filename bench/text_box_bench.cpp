// Layout of a read-only multi-line text box holding 1,000, 8,000 and 32,000 characters
// of words in the screen's default font: the time should grow linearly with the text.
#include <benchmark/benchmark.h>

#include <string>

#include "bench_gui_screen.h"
#include "gui/app/text_box_base.h"
#include "gui/skin/gui_skin.h"
#include "platform/keyboard_handler.h"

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

// One typed character in a 32,000-character editor, its layout and the drawing of the
// box included; the undo history's bytes after the run are reported per character.
void BM_TextBoxKeystroke(benchmark::State& state)
{
    BENCH_GUI_SCREEN screen;
    const std::string text = make_text(32000);
    TEXT_BOX_BASE box(&get_gui_skin(), 0, 0, 599, 399, text.c_str(), 40000, nullptr,
                      TEXT_BOX_MULTI_LINE | TEXT_BOX_EDITABLE, nullptr, nullptr, 0, 0);
    box.monitor();
    box.set_focus();
    take_key_queue();
    int64_t typed = 0;
    for (auto _ : state)
    {
        if (box.text.size() >= 39000)
        {
            state.PauseTiming();
            box.set_text(text.c_str());
            box.undo_list.clear();
            box.undo_position = -1;
            state.ResumeTiming();
        }
        push_typed_char('a' + static_cast<uint32_t>(typed % 26));
        box.monitor();
        box.draw();
        ++typed;
    }
    release_key_queue();
    size_t bytes = 0;
    for (const TEXT_EDIT& edit : box.undo_list)
        bytes += sizeof(TEXT_EDIT) + edit.removed.capacity() + edit.inserted.capacity();
    state.counters["undo_bytes_per_char"] =
        box.undo_list.empty() ? 0.0 : static_cast<double>(bytes) / static_cast<double>(box.undo_list.size());
}
BENCHMARK(BM_TextBoxKeystroke)->Unit(benchmark::kMillisecond);
} // namespace
