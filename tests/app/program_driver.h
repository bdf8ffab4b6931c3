#pragma once
// Driving the real program's window from a test: points and rectangles of the page as
// built headless, pixels grabbed from the window or from the headless screen to compare
// them, clicks and drags sent as a user makes them, and the wait for a condition.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <unistd.h>

#include <chrono>
#include <vector>

#include "gui/core/wm_screen_object.h"
#include "gui/widgets/wm_grid.h"
#include "platform/image.h"
#include "platform/window.h"
#include "tests/platform/x_test_support.h"

namespace program_driver
{
struct POINT
{
    int x = 0, y = 0;
};
struct RECT
{
    int x = 0, y = 0, width = 0, height = 0;
};

inline RECT rect_of(const WM_SCREEN_OBJECT* o) { return {o->x, o->y, o->width, o->height}; }
inline POINT centre_of(const WM_SCREEN_OBJECT* o) { return {o->x + o->width / 2, o->y + o->height / 2}; }

// Polled every 50 ms until it holds or the time is up; whether it held.
template <typename CONDITION> bool wait_for(int ms, CONDITION condition)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (std::chrono::steady_clock::now() < deadline)
    {
        if (condition())
            return true;
        usleep(50000);
    }
    return condition();
}

// The window's pixels in the rectangle as 0xRRGGBB, row by row (empty when unreadable).
inline std::vector<unsigned long> grab_rect(Display* display, Window window, const RECT& r)
{
    std::vector<unsigned long> pixels;
    XImage* image = XGetImage(display, window, r.x, r.y, static_cast<unsigned>(r.width),
                              static_cast<unsigned>(r.height), AllPlanes, ZPixmap);
    if (image == nullptr)
        return pixels;
    for (int yy = 0; yy < r.height; ++yy)
        for (int x = 0; x < r.width; ++x)
            pixels.push_back(XGetPixel(image, x, yy) & 0xFFFFFF);
    XDestroyImage(image);
    return pixels;
}

// The same rectangle of the headless screen, for comparing with the window.
inline std::vector<unsigned long> headless_rect(const RECT& r)
{
    std::vector<unsigned long> pixels;
    IMAGE* screen = get_screen_image(0);
    for (int yy = 0; yy < r.height; ++yy)
        for (int x = 0; x < r.width; ++x)
            pixels.push_back(
                screen->get_pixel(static_cast<int16_t>(r.x + x), static_cast<int16_t>(r.y + yy)) & 0xFFFFFFu);
    return pixels;
}

// Waits until the rectangle of the window has looked the same for `polls` looks in a
// row, 150 ms apart; whether it settled within the time.
inline bool wait_for_quiet_rect(Display* peer, Window window, const RECT& r, int polls, int ms)
{
    std::vector<unsigned long> last = grab_rect(peer, window, r);
    int stable = 0;
    return wait_for(ms,
                    [&]
                    {
                        usleep(150000);
                        std::vector<unsigned long> now = grab_rect(peer, window, r);
                        stable = now == last && !now.empty() ? stable + 1 : 0;
                        last = std::move(now);
                        return stable >= polls;
                    });
}

// A left click as a hand makes it: the pointer arrives, the button goes down and up.
inline void send_click(Display* peer, Window window, POINT p)
{
    kwel_test::send_motion(peer, window, p.x, p.y);
    usleep(250000);
    kwel_test::send_x_button_event(peer, window, ButtonPress, 1, p.x, p.y);
    XFlush(peer);
    usleep(200000);
    kwel_test::send_x_button_event(peer, window, ButtonRelease, 1, p.x, p.y);
    XFlush(peer);
    usleep(400000);
}

// A drag with the left button held: pressed on the source, moved there in steps,
// released over the target.
inline void send_drag(Display* peer, Window window, POINT from, POINT to)
{
    kwel_test::send_motion(peer, window, from.x, from.y);
    usleep(250000);
    kwel_test::send_x_button_event(peer, window, ButtonPress, 1, from.x, from.y);
    XFlush(peer);
    usleep(250000);
    for (int step = 1; step <= 10; ++step)
    {
        kwel_test::send_motion(peer, window, from.x + (to.x - from.x) * step / 10,
                               from.y + (to.y - from.y) * step / 10);
        usleep(60000);
    }
    usleep(250000);
    kwel_test::send_x_button_event(peer, window, ButtonRelease, 1, to.x, to.y);
    XFlush(peer);
    usleep(500000);
}

// Every object under `object`, the cells of grids (up to 12 columns) included.
inline void collect(WM_SCREEN_OBJECT* object, std::vector<WM_SCREEN_OBJECT*>& out)
{
    if (object == nullptr)
        return;
    out.push_back(object);
    for (WM_SCREEN_OBJECT* child : object->children)
        collect(child, out);
    if (auto* grid = dynamic_cast<WM_GRID*>(object))
        for (int32_t r = 0; grid->get_row(r) != nullptr; ++r)
            for (int16_t c = 0; c < 12; ++c)
                collect(grid->get_cell(c, r), out);
}
} // namespace program_driver
