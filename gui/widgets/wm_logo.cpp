/*
 * Shows a start-up picture for a limited time. Both show functions prepare logo_image and then
 * register a page: its create step paints the picture onto the manager's background, and its
 * monitor keeps the time. These steps share the globals below, since the page functions have no
 * other way to receive the settings. The clock does not run from the show call but from the first
 * monitor pass that finds logo_end_time at 0.
 */
#include "gui/widgets/wm_logo.h"

#include "gui/core/wm_dirty_rectangles.h"
#include "gui/core/wm_page_manager.h"
#include "platform/folder.h"
#include "platform/image_cache.h"
#include "platform/input_state.h"
#include "platform/platform_clock.h"
#include "platform/window.h"

IMAGE logo_image;
WM_LOGO_END_CALLBACK logo_end_callback = nullptr;
WM_LOGO_FRAME_HOOK logo_frame_hook = nullptr;
// In whole seconds, as it is added to the wall clock.
int32_t logo_duration = 0;
// 0 means that the clock has not been started.
int32_t logo_end_time = 0;
bool logo_started = false;
int32_t logo_exit_transition_time = 0;

namespace
{
// Kept for monitor_logo_page, which gets no arguments. The manager must live as long as the logo
// page runs.
WM_PAGE_MANAGER* logo_manager = nullptr;

void redraw_whole_screen()
{
    const int16_t sw = get_screen_width(0), sh = get_screen_height(0);
    // Without a screen size the far corner would come out as -1.
    if (sw > 0 && sh > 0)
        add_dirty_rectangle(0, 0, static_cast<int16_t>(sw - 1), static_cast<int16_t>(sh - 1));
}

void create_logo_page(WM_PAGE_MANAGER* manager)
{
    redraw_whole_screen();
    IMAGE& background = manager->backgrounds[0];
    // Read before set_size gives the background a width: only one that had none is painted black.
    const bool had_width = background.get_width() > 0;
    const int16_t sw = get_screen_width(0), sh = get_screen_height(0);
    background.set_size(sw, sh);
    if (!had_width)
        background.clear(0xFF000000u, true);
    // A picture larger than the screen is cut equally at both sides: 1000 wide on a screen of 800
    // starts at -100.
    if (logo_image.has_pixels())
        logo_image.draw_to(static_cast<int16_t>((sw - logo_image.get_width()) / 2),
                           static_cast<int16_t>((sh - logo_image.get_height()) / 2), &background, BLIT_MODE_BLEND);
}

WM_RESULT_CODE monitor_logo_page()
{
    const auto now = static_cast<int32_t>(get_wall_clock_seconds());
    if (logo_end_time == 0)
    {
        // Time spent before the first pass does not shorten the logo. The frame hook is not run in
        // this pass.
        logo_end_time = now + logo_duration;
        return 0;
    }
    // The comparison is strict: started at 100 with a duration of 3, the end time is 103 and the
    // logo ends at 104. logo_started makes sure that at least one full pass has run, even with a
    // duration of 0.
    if (logo_started && logo_end_time < now)
    {
        logo_image.set_size(0, 0);
        const WM_RESULT_CODE r = logo_end_callback != nullptr ? logo_end_callback() : 0;
        // Set after the callback, so it replaces a transition time that the callback may have set.
        // 0 leaves the manager's time alone.
        if (logo_exit_transition_time != 0 && logo_manager != nullptr)
            logo_manager->transition_time = logo_exit_transition_time;
        return r;
    }
    if (logo_frame_hook != nullptr)
        logo_frame_hook();
    // An end time already in the past makes the next pass end the logo, so the callback is called
    // from one place only.
    if (is_mouse_button_down(MOUSE_BUTTON_LEFT))
        logo_end_time = now - 1;
    logo_started = true;
    return 0;
}

void register_logo_page(WM_PAGE_MANAGER* manager, int32_t entry_transition_time, int32_t exit_transition_time)
{
    // 0 keeps the manager's present transition settings.
    if (entry_transition_time != 0)
    {
        manager->fade_in_first_pages = true;
        manager->transition_time = entry_transition_time;
    }
    logo_exit_transition_time = exit_transition_time;
    logo_manager = manager;
    manager->set_page(manager->current_area_index, create_logo_page, nullptr, nullptr, monitor_logo_page, false, 0,
                      nullptr);
}
} // namespace

void show_logo_pictures(WM_PAGE_MANAGER* manager, const LOGO_PICTURE* pictures, int32_t count,
                        const COLOUR& background, WM_LOGO_END_CALLBACK end_callback, int32_t duration,
                        int32_t entry_transition_time, int32_t exit_transition_time)
{
    if (manager == nullptr)
        return;
    logo_end_callback = end_callback;
    logo_duration = duration;
    const int16_t sw = get_screen_width(0), sh = get_screen_height(0);
    logo_image.set_size(sw, sh);
    // An alpha from 250 up counts as solid.
    if (get_alpha(background) < 250)
    {
        // The screen background shows through.
        redraw_whole_screen();
        manager->backgrounds[0].set_size(sw, sh);
        logo_image.copy_from(manager->backgrounds[0]);
    }
    else
        logo_image.clear(background, true);
    for (int32_t i = 0; i < count && pictures != nullptr; ++i)
    {
        const LOGO_PICTURE& p = pictures[i];
        const int32_t w = p.picture.get_width(), h = p.picture.get_height(), d = p.offset;
        if (w == 0)
            continue;
        // On a screen 800 wide, a picture of 100 with offset 10 starts at 10 on the left, 689 on
        // the right and 350 when centred. The left and top bits win when both bits of an axis are
        // set.
        const int32_t px = (p.placement & LOGO_LEFT) ? d : (p.placement & LOGO_RIGHT) ? sw - w - d - 1 : (sw - w) / 2;
        const int32_t py = (p.placement & LOGO_TOP) ? d : (p.placement & LOGO_BOTTOM) ? sh - h - d - 1 : (sh - h) / 2;
        // The backdrop goes in first, so the picture blends over it.
        if (get_alpha(p.backdrop) != 0 && logo_image.has_pixels())
            logo_image.fill_rect(static_cast<int16_t>(px), static_cast<int16_t>(py), static_cast<int16_t>(px + w),
                                 static_cast<int16_t>(py + h), p.backdrop, true);
        p.picture.draw_to(static_cast<int16_t>(px), static_cast<int16_t>(py), &logo_image, BLIT_MODE_BLEND);
    }
    register_logo_page(manager, entry_transition_time, exit_transition_time);
}

void show_logo_file(WM_PAGE_MANAGER* manager, const FOLDER* folder, const char* name,
                    WM_LOGO_END_CALLBACK end_callback, int32_t duration, int32_t entry_transition_time,
                    int32_t exit_transition_time, bool fill_screen)
{
    logo_image.set_size(0, 0);
    logo_end_callback = end_callback;
    logo_duration = duration;
    const int16_t w = fill_screen ? get_screen_width(0) : static_cast<int16_t>(-1);
    const int16_t h = fill_screen ? get_screen_height(0) : static_cast<int16_t>(-1);
    IMAGE_CACHE& cache = get_image_cache();
    // A picture found in the cache is copied and released at once, so the logo does not hold on to
    // the entry.
    if (IMAGE* cached = cache.get_image_in_folder(folder, name, w, h, IMAGE_CACHE_LOOKUP_ONLY))
    {
        logo_image.set_size(cached->get_width(), cached->get_height());
        logo_image.blit(cached, 0, 0, 0, 0, cached->get_width(), cached->get_height(), BLIT_MODE_COPY);
        cache.release(cached);
    }
    else if (folder != nullptr && name != nullptr)
        logo_image.load_file(const_cast<FOLDER*>(folder), name, w, h);
    // With no manager or no picture there is no page to end the logo, so the callback runs now and
    // its result is dropped.
    if (manager != nullptr && logo_image.get_width() > 0)
        register_logo_page(manager, entry_transition_time, exit_transition_time);
    else if (logo_end_callback != nullptr)
        logo_end_callback();
}

void set_logo_frame_hook(WM_LOGO_FRAME_HOOK hook)
{
    logo_frame_hook = hook;
}

void reset_logo_state()
{
    logo_image.set_size(0, 0);
    logo_end_callback = nullptr;
    logo_frame_hook = nullptr;
    logo_duration = 0;
    // An end time of 0 together with logo_started false lets the next logo start its clock afresh.
    logo_end_time = 0;
    logo_started = false;
    logo_exit_transition_time = 0;
    logo_manager = nullptr;
}
