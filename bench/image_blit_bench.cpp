// Blitting a 1280 x 1024 screen per frame from pictures of mixed opacity: the
// program's most used drawing call.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "platform/image.h"

namespace
{
constexpr int16_t screen_width = 1280, screen_height = 1024;
constexpr int16_t tile_width = 160, tile_height = 128; // 8 x 8 tiles cover the screen

// Opaque pictures, pictures with a soft translucent edge (most pixels opaque, as skin
// pictures are), and wholly translucent overlays (alpha 0 to 249).
enum PICTURE_KIND
{
    PICTURE_OPAQUE,
    PICTURE_SOFT_EDGE,
    PICTURE_TRANSLUCENT
};

std::unique_ptr<IMAGE> make_picture(PICTURE_KIND kind, uint32_t seed)
{
    auto im = std::make_unique<IMAGE>(tile_width, tile_height);
    for (int16_t y = 0; y < tile_height; ++y)
        for (int16_t x = 0; x < tile_width; ++x)
        {
            const uint32_t rgb =
                ((x * 7 + seed) & 0xFF) << 16 | ((y * 5 + seed) & 0xFF) << 8 | ((x ^ y) & 0xFF);
            uint32_t alpha = 255;
            if (kind == PICTURE_SOFT_EDGE)
            {
                const int edge =
                    std::min(std::min<int>(x, tile_width - 1 - x), std::min<int>(y, tile_height - 1 - y));
                alpha = edge >= 8 ? 255 : static_cast<uint32_t>(edge * 32);
            }
            else if (kind == PICTURE_TRANSLUCENT)
                alpha = static_cast<uint32_t>((x + y) % 250);
            im->get_row(y)[x] = alpha << 24 | rgb;
        }
    return im;
}

struct SCENE
{
    IMAGE screen{screen_width, screen_height};
    IMAGE background{screen_width, screen_height};
    std::vector<std::unique_ptr<IMAGE>> pictures;

    SCENE()
    {
        background.fill_vertical_gradient(0, 0, screen_width - 1, screen_height - 1, 0xFF203040u, 0xFF405060u,
                                          false);
        for (uint32_t i = 0; i < 64; ++i)
            pictures.push_back(make_picture(static_cast<PICTURE_KIND>(i % 3), i * 37));
    }
};

// One frame: the background copied, then a screen of pictures blended over it, and a
// translucent panel over a third of the screen (a dialog's shade).
void BM_BlitScreenMixed(benchmark::State& state)
{
    SCENE scene;
    for (auto _ : state)
    {
        scene.screen.blit(&scene.background, 0, 0, 0, 0, screen_width, screen_height, BLIT_MODE_COPY);
        int n = 0;
        for (int16_t y = 0; y < screen_height; y += tile_height)
            for (int16_t x = 0; x < screen_width; x += tile_width)
                scene.screen.blit(scene.pictures[n++ % scene.pictures.size()].get(), 0, 0, x, y, tile_width,
                                  tile_height, BLIT_MODE_BLEND);
        scene.screen.fill_rect(0, 0, screen_width - 1, screen_height / 3, 0x80000000u, true);
        benchmark::DoNotOptimize(scene.screen.get_pixels());
        scene.screen.clear_changed_rect();
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(screen_width) * screen_height);
}
BENCHMARK(BM_BlitScreenMixed)->Unit(benchmark::kMillisecond);

// The same screen of pictures by kind, to see what each costs.
void BM_BlitScreenByKind(benchmark::State& state)
{
    SCENE scene;
    const PICTURE_KIND kind = static_cast<PICTURE_KIND>(state.range(0));
    const auto picture = make_picture(kind, 11);
    for (auto _ : state)
    {
        for (int16_t y = 0; y < screen_height; y += tile_height)
            for (int16_t x = 0; x < screen_width; x += tile_width)
                scene.screen.blit(picture.get(), 0, 0, x, y, tile_width, tile_height, BLIT_MODE_BLEND);
        benchmark::DoNotOptimize(scene.screen.get_pixels());
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(screen_width) * screen_height);
    state.SetLabel(kind == PICTURE_OPAQUE      ? "opaque"
                   : kind == PICTURE_SOFT_EDGE ? "soft edge"
                                               : "translucent");
}
BENCHMARK(BM_BlitScreenByKind)
    ->Arg(PICTURE_OPAQUE)
    ->Arg(PICTURE_SOFT_EDGE)
    ->Arg(PICTURE_TRANSLUCENT)
    ->Unit(benchmark::kMillisecond);

// Copy mode over the whole screen: the floor any frame pays.
void BM_BlitScreenCopy(benchmark::State& state)
{
    SCENE scene;
    for (auto _ : state)
    {
        scene.screen.blit(&scene.background, 0, 0, 0, 0, screen_width, screen_height, BLIT_MODE_COPY);
        benchmark::DoNotOptimize(scene.screen.get_pixels());
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(screen_width) * screen_height);
}
BENCHMARK(BM_BlitScreenCopy)->Unit(benchmark::kMillisecond);
} // namespace
