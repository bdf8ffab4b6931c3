// The page manager's transition effects: the old screen blended into the new one, or
// through black or grey. Each runs inside the frame, step by step against the clock,
// presenting every step, from full-screen snapshots of the screen image.
#include <algorithm>

#include "gui/core/wm_page_manager.h"
#include "gui/core/wm_screen_object.h"
#include "platform/image.h"
#include "platform/platform_clock.h"
#include "platform/window.h"

void (*page_effect_step_hook)(int32_t value) = nullptr;

namespace wm_page_effects_impl
{
IMAGE* screen_image()
{
    IMAGE* screen = get_target_image();
    screen->reset_clip();
    return screen;
}

void take_snapshot(IMAGE* screen, IMAGE* snapshot)
{
    snapshot->set_size(screen->get_width(), screen->get_height());
    snapshot->blit(screen, 0, 0, 0, 0, screen->get_width(), screen->get_height(), BLIT_MODE_COPY);
}

void present_step(int32_t value)
{
    present_screen(-1);
    if (page_effect_step_hook != nullptr)
        page_effect_step_hook(value);
}

// Opacity steps: a = elapsed x 255 / T, until a step drawn with 255.
template <typename STEP> void run_opacity_steps(int32_t T, STEP&& step)
{
    uint32_t start = get_milliseconds();
    for (;;)
    {
        const uint32_t now = get_milliseconds();
        if (static_cast<int32_t>(now - start) < 0)
            start = now;
        const int64_t elapsed = static_cast<int32_t>(now - start);
        const int32_t a = T <= 0 ? 255 : static_cast<int32_t>(std::clamp<int64_t>(elapsed * 255 / T, 0, 255));
        step(static_cast<uint8_t>(a));
        present_step(a);
        if (a == 255)
            return;
    }
}

// Colour steps: e = elapsed, capped at T, until a step drawn with e = T.
template <typename STEP> void run_colour_steps(IMAGE* screen, int32_t T, STEP&& step)
{
    uint32_t start = get_milliseconds();
    for (;;)
    {
        const uint32_t now = get_milliseconds();
        if (static_cast<int32_t>(now - start) < 0)
            start = now;
        const int32_t e = T <= 0 ? 0 : static_cast<int32_t>(std::min<int64_t>(static_cast<int32_t>(now - start), T));
        step(e);
        screen->add_dirty_rect(0, 0, static_cast<int16_t>(screen->get_width() - 1),
                               static_cast<int16_t>(screen->get_height() - 1));
        present_step(e);
        if (e >= T)
            return;
    }
}

// Every pixel of the screen from the source, moved between its colour and its grey by
// e / T: towards colour (the grey at e = 0) or towards grey (the colour at e = 0).
void write_grey_step(IMAGE* screen, const IMAGE& source, int32_t e, int32_t T, bool towards_colour)
{
    const int16_t w = std::min(screen->get_width(), source.get_width());
    const int16_t h = std::min(screen->get_height(), source.get_height());
    for (int16_t py = 0; py < h; ++py)
    {
        const COLOUR* in = source.get_row(py);
        COLOUR* out = screen->get_row(py);
        for (int16_t px = 0; px < w; ++px)
        {
            const COLOUR c = in[px];
            const int32_t channel[3] = {static_cast<int32_t>((c >> 16) & 0xFF), static_cast<int32_t>((c >> 8) & 0xFF),
                                        static_cast<int32_t>(c & 0xFF)};
            const int32_t g = (channel[0] + channel[1] + channel[2]) / 3;
            uint32_t result = 0xFF000000u;
            for (int k = 0; k < 3; ++k)
            {
                const int32_t v = T <= 0 ? (towards_colour ? channel[k] : g)
                                  : towards_colour ? g + (channel[k] - g) * e / T
                                                   : channel[k] + (g - channel[k]) * e / T;
                result |= static_cast<uint32_t>(v & 0xFF) << (16 - 8 * k);
            }
            out[px] = result;
        }
    }
}
} // namespace wm_page_effects_impl

namespace wpe = wm_page_effects_impl;

void WM_PAGE_MANAGER::show_areas_with_effect(WM_RESULT_CODE code, int16_t first_area)
{
    switch (code)
    {
    case 11: show_areas_crossfading(first_area); break;
    case 12: show_areas_fading_from_black(first_area); break;
    case 13: show_areas_fading_from_grey(first_area); break;
    case 14: show_areas_through_black(first_area); break;
    case 15: show_areas_through_grey(first_area); break;
    case 16:
        fade_to_black();
        show_all_areas(first_area);
        break;
    case 17:
        fade_to_grey();
        show_all_areas(first_area);
        break;
    default: show_all_areas(first_area); break;
    }
}

void WM_PAGE_MANAGER::show_areas_crossfading(int16_t first_area)
{
    IMAGE* screen = wpe::screen_image();
    IMAGE old_screen, new_screen;
    wpe::take_snapshot(screen, &old_screen);
    old_screen.set_alpha(255, false, false);
    show_all_areas(first_area);
    screen = wpe::screen_image();
    if (transition_time <= 0)
        return;
    wpe::take_snapshot(screen, &new_screen);
    wpe::run_opacity_steps(transition_time, [&](uint8_t a) {
        old_screen.draw_to(0, 0, screen, BLIT_MODE_BLEND);
        new_screen.set_alpha(a, false, false);
        new_screen.draw_to(0, 0, screen, BLIT_MODE_BLEND);
    });
}

void WM_PAGE_MANAGER::show_areas_fading_from_black(int16_t first_area)
{
    show_all_areas(first_area);
    IMAGE* screen = wpe::screen_image();
    if (transition_time <= 0)
        return;
    IMAGE new_screen;
    wpe::take_snapshot(screen, &new_screen);
    wpe::run_opacity_steps(transition_time, [&](uint8_t a) {
        screen->clear(COLOUR_BLACK, true);
        new_screen.set_alpha(a, false, false);
        new_screen.draw_to(0, 0, screen, BLIT_MODE_BLEND);
    });
}

void WM_PAGE_MANAGER::show_areas_fading_from_grey(int16_t first_area)
{
    show_all_areas(first_area);
    IMAGE* screen = wpe::screen_image();
    if (transition_time <= 0)
        return;
    IMAGE new_screen;
    wpe::take_snapshot(screen, &new_screen);
    const int32_t T = transition_time;
    wpe::run_colour_steps(screen, T, [&](int32_t e) { wpe::write_grey_step(screen, new_screen, e, T, true); });
}

void WM_PAGE_MANAGER::fade_to_black()
{
    IMAGE* screen = wpe::screen_image();
    IMAGE old_screen;
    wpe::take_snapshot(screen, &old_screen);
    wpe::run_opacity_steps(transition_time, [&](uint8_t a) {
        screen->clear(COLOUR_BLACK, true);
        old_screen.set_alpha(static_cast<uint8_t>(255 - a), false, false);
        old_screen.draw_to(0, 0, screen, BLIT_MODE_BLEND);
    });
}

void WM_PAGE_MANAGER::fade_to_grey()
{
    IMAGE* screen = wpe::screen_image();
    IMAGE old_screen;
    wpe::take_snapshot(screen, &old_screen);
    const int32_t T = transition_time;
    if (T <= 0)
    {
        wpe::write_grey_step(screen, old_screen, 0, 0, false);
        return;
    }
    wpe::run_colour_steps(screen, T, [&](int32_t e) { wpe::write_grey_step(screen, old_screen, e, T, false); });
}

void WM_PAGE_MANAGER::show_areas_through(void (WM_PAGE_MANAGER::*fade_out)(),
                                          void (WM_PAGE_MANAGER::*fade_in)(int16_t), int16_t first_area)
{
    IMAGE* screen = wpe::screen_image();
    IMAGE kept;
    wpe::take_snapshot(screen, &kept);
    const int32_t full = transition_time;
    transition_time = full / 2;
    (this->*fade_out)();
    // Areas that get no new page show their old content again, not the fade's end.
    screen->blit(&kept, 0, 0, 0, 0, kept.get_width(), kept.get_height(), BLIT_MODE_COPY);
    (this->*fade_in)(first_area);
    transition_time = full;
}

void WM_PAGE_MANAGER::show_areas_through_black(int16_t first_area)
{
    show_areas_through(&WM_PAGE_MANAGER::fade_to_black, &WM_PAGE_MANAGER::show_areas_fading_from_black, first_area);
}

void WM_PAGE_MANAGER::show_areas_through_grey(int16_t first_area)
{
    show_areas_through(&WM_PAGE_MANAGER::fade_to_grey, &WM_PAGE_MANAGER::show_areas_fading_from_grey, first_area);
}
