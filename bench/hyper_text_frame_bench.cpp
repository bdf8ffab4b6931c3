// Link texts and tabbed frames in the shipped skin on a 1280 x 1024 screen: a news text
// of 2,000 words (every tenth a player's name) parsed and laid out, and a frame of 8
// main tabs with 40 sub tabs between them built and painted.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "app/framework/hyper_text.h"
#include "bench/bench_shipped_skin.h"
#include "gui/app/panel_frame.h"
#include "gui/core/wm_dirty_rectangles.h"
#include "gui/core/wm_page_manager.h"
#include "gui/core/wm_screen_object.h"
#include "gui/core/wm_script.h"
#include "platform/image.h"

namespace
{
// The skin read from its skin.bin on a screen of the program's size.
struct FRAME_SCREEN
{
    FRAME_SCREEN()
    {
        skin.load(true);
        reset_window_state();
        open_headless_screen(1280, 1024);
        manager = std::make_unique<WM_PAGE_MANAGER>(5, -1);
    }
    ~FRAME_SCREEN()
    {
        manager.reset();
        reset_toolkit_state();
    }
    SHIPPED_SKIN skin;
    std::unique_ptr<WM_PAGE_MANAGER> manager;
};

std::string news_of(int words)
{
    std::string text;
    for (int i = 0; i < words; ++i)
    {
        if (i % 10 == 0)
            text += "<Player " + std::to_string(i) + ":player#" + std::to_string(1000 + i) + ">";
        else
            text += "word" + std::to_string(i % 97);
        text += i % 120 == 119 ? "\n" : " ";
    }
    return text;
}

void BM_HyperTextOf2000WordsLaidOut(benchmark::State& state)
{
    FRAME_SCREEN screen;
    const std::string text = news_of(2000);
    HYPER_TEXT hyper(nullptr, 0, 0, 1259, 999, nullptr);
    for (auto _ : state)
        hyper.set_text(text.c_str());
    state.counters["objects"] = static_cast<double>(hyper.get_background()->get_object_count());
    state.counters["text_height"] = hyper.get_text_height();
}
BENCHMARK(BM_HyperTextOf2000WordsLaidOut)->Unit(benchmark::kMillisecond);

void BM_PanelFrameOf8MainAnd40SubTabsBuiltAndPainted(benchmark::State& state)
{
    FRAME_SCREEN screen;
    PANEL_FRAME_TAB tabs[48];
    int n = 0;
    for (int m = 0; m < 8; ++m)
    {
        tabs[n++].set(("Main " + std::to_string(m)).c_str(), 0, m * 10, -1, 0);
        for (int s = 1; s <= 5; ++s)
            tabs[n++].set(("Sub " + std::to_string(m) + "." + std::to_string(s)).c_str(), 1, m * 10 + s, 0,
                          0);
    }
    // The share of the screen the frame painted over a marker colour, so a paint that
    // does nothing shows.
    IMAGE* target = get_screen_image(0);
    target->clear(0xFF123456u, true);
    for (auto _ : state)
    {
        auto* frame =
            new PANEL_FRAME(nullptr, 0, 0, 1259, 999, nullptr, tabs, 48, 32, 0, 0, nullptr, nullptr, 0, 0);
        frame->dirty = true;
        draw_screen_object_now(frame);
        benchmark::DoNotOptimize(frame->selected_caption.size());
        delete frame;
    }
    int painted = 0, samples = 0;
    for (int16_t y = 0; y < 1000; y += 10)
        for (int16_t x = 0; x < 1260; x += 10, ++samples)
            painted += (target->get_pixel(x, y) & 0xFFFFFFu) != 0x123456u ? 1 : 0;
    state.counters["painted_share"] = static_cast<double>(painted) / samples;
}
BENCHMARK(BM_PanelFrameOf8MainAnd40SubTabsBuiltAndPainted)->Unit(benchmark::kMillisecond);
} // namespace
