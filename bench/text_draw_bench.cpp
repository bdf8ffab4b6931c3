// A page of text that mixes two sizes of one font, drawn into a 1280 x 1024 picture:
// the pattern of list pages (small rows under larger headings). Glyphs are cached per
// size, so after the first page FreeType renders nothing; the "renders" counter shows
// the glyph renders per page after warm-up (expected 0).
#include <benchmark/benchmark.h>

#include <cstdio>

#include "platform/font.h"
#include "platform/image.h"

namespace
{
// Entry 0 is drawn at the heading size and the rest at the row size, so a heading has to stay
// first. The loop takes its count from the array, so rows can be added freely.
const char* const page_lines[] = {
    "Standings - American Association, East Division",
    "Team                 W    L   Pct    GB  Home   Away  Streak",
    "Harbor City Gulls    58   41  .586    -  31-18  27-23  W3",
    "Riverton Millers     55   44  .556  3.0  29-21  26-23  L1",
    "Port Ellis Anchors   51   48  .515  7.0  27-22  24-26  W1",
    "Granite Falls Owls   47   52  .475 11.0  25-24  22-28  L2",
    "Batting leaders: Okafor .341, Lindqvist .336, Marchetti .329",
    "Pitching leaders: Delacroix 2.41 ERA, Haverford 2.58, Quispe 2.77",
};

struct FONT_SETUP
{
    // Each benchmark holds its own static instance, so the fonts are set up once per benchmark
    // function, however often the library re-enters it to settle the iteration count.
    FONT_SETUP() { init_font_system(); }
};

// Draws the lines five times over, stepping down by the size plus 2. At sizes 22 and 14 one round
// takes 24 + 7 * 16 = 136 pixels, so y runs from 4 to 684.
void draw_page(IMAGE& page, int16_t heading_size, int16_t row_size)
{
    const COLOUR ink = 0xFF202020u;
    int16_t y = 4;
    for (int repeat = 0; repeat < 5; ++repeat)
        for (size_t i = 0; i < sizeof(page_lines) / sizeof(page_lines[0]); ++i)
        {
            const int16_t size = (i == 0) ? heading_size : row_size;
            page.draw_text_with_effects(8, y, ink, nullptr, nullptr, DEFAULT_FONT_SLOT, size, size, page_lines[i], 0);
            y = static_cast<int16_t>(y + size + 2);
            // With larger sizes the text starts again at the top, so no line begins below 1000 in
            // the 1024-pixel picture.
            if (y > 1000)
                y = 4;
        }
}
} // namespace

static void BM_TextPageTwoSizes(benchmark::State& state)
{
    static FONT_SETUP fonts;
    if (!is_font_loaded(DEFAULT_FONT_SLOT))
    {
        // SkipWithError only marks the run as failed; the return is what leaves the function.
        state.SkipWithError("the built-in fonts are not installed (<build>/data/fonts)");
        return;
    }
    IMAGE page(1280, 1024);
    page.clear(0xFFFFFFFFu, true);
    draw_page(page, 22, 14); // warm the glyph caches
    // The count is a running total, so it is read after the warm-up page and subtracted later.
    const uint32_t renders_before = get_glyph_render_count();
    int64_t pages = 0;
    for (auto _ : state)
    {
        draw_page(page, 22, 14);
        benchmark::ClobberMemory();
        ++pages;
    }
    state.counters["renders"] =
        benchmark::Counter(static_cast<double>(get_glyph_render_count() - renders_before) / static_cast<double>(pages));
    state.SetItemsProcessed(pages);
}
BENCHMARK(BM_TextPageTwoSizes);

static void BM_TextBoxLayoutTwoSizes(benchmark::State& state)
{
    static FONT_SETUP fonts;
    if (!is_font_loaded(DEFAULT_FONT_SLOT))
    {
        state.SkipWithError("the built-in fonts are not installed (<build>/data/fonts)");
        return;
    }
    IMAGE page(1280, 1024);
    page.clear(0xFFFFFFFFu, true);
    const char* paragraph =
        "The Gulls took the series opener behind seven strong innings from Delacroix, who struck out nine and "
        "walked one. Okafor's two-run double in the sixth broke a scoreless tie, and the well-rested bullpen "
        "held the Millers hitless over the final two frames.";
    const COLOUR ink = 0xFF202020u;
    for (auto _ : state)
    {
        for (int16_t row = 0; row < 10; ++row)
        {
            // Five boxes of each size alternate, 95 high at steps of 100, the last ending at 995.
            // One iteration therefore times ten layouts.
            const int16_t size = (row % 2 == 0) ? 22 : 14;
            const int16_t top = static_cast<int16_t>(row * 100);
            page.draw_text(10, top, 620, static_cast<int16_t>(top + 95), ink, nullptr, nullptr, DEFAULT_FONT_SLOT,
                           size, size, paragraph, TEXT_FLAG_ALIGN_LEFT | TEXT_FLAG_ALIGN_TOP);
        }
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_TextBoxLayoutTwoSizes);
