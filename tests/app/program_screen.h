#pragma once
// Pixels of the program's window set beside those of the headless screen, where the same
// layout code in the shipped skin draws the page the test expects, and the window kept as
// a picture for a person to look at when a test fails.
#include <X11/Xlib.h>

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "code/config_file.h"
#include "common/test_files.h"
#include "common/test_support.h"
#include "gui/skin/gui_skin.h"
#include "platform/folder.h"
#include "platform/image.h"
#include "platform/include/colour.h"
#include "platform/window.h"
#include "tests/app/program_process.h"
#include "tests/app/skin/shipped_skin.h"
#include "tests/model/fixtures/database_test_paths.h"
#include "tests/platform/x_test_support.h"

namespace program_screen
{
// The program's shipped skin installed into a fresh folder named after `folder_prefix`
// and loaded, so that pages built here are drawn as the program draws them; false when
// the skin did not load.
inline bool load_shipped_skin(const char* folder_prefix)
{
    const std::string app_data = kwel_test::make_temp_folder(folder_prefix);
    kwel_test::install_shipped_skin(app_data);
    CONFIG_FILE settings;
    static_cast<FOLDER&>(settings) = kwel_test::folder_at(app_data);
    settings.init("app", true);
    return get_gui_skin().load(kwel_test::SHIPPED_SKIN, &settings, false, nullptr, nullptr);
}

// How far apart the lines of a pop-up drawn in the shipped skin's `look` stand, worked
// out as the pop-up works out its rows (its font's height, the cells' gaps and the
// look's line spacing, and the pixel row the menu's grid keeps between lines), so that a
// click aimed at a line follows the look when the skin changes; 0 when the shipped skin
// does not load. A skin not loaded before is loaded for the look and forgotten again,
// leaving the test's own loading as it was.
inline int popup_line_pitch(const char* look)
{
    const bool was_loaded = get_gui_skin().is_loaded();
    if (!was_loaded && !load_shipped_skin("pitchskin"))
        return 0;
    const WM_STYLE_SET& s = get_gui_skin().get_style_set(look);
    const int pitch = s.font_y_sz + s.get_cell_gap_height() + (s.y_spacing > 0 ? s.y_spacing : 0) + 1;
    if (!was_loaded)
        reset_gui_skin();
    return pitch;
}

// The middle of a line of a menu dropped from the menu bar, with `lines_above` lines and
// `separators_above` separators above it: the first line's top stands just below the
// bar and the menu's border, a separator row is a fixed 7 pixels whatever the look.
inline int menu_bar_line_y(int lines_above, int separators_above)
{
    constexpr int FIRST_LINE_TOP = 28, SEPARATOR_ROW = 7;
    const int pitch = popup_line_pitch("MENU_BAR_MENU_POPUP");
    return FIRST_LINE_TOP + lines_above * pitch + separators_above * SEPARATOR_ROW + pitch / 2;
}

// A rectangle of the headless screen as packed 0xRRGGBB pixels, row by row.
inline std::vector<unsigned long> headless_packed(int x, int y, int w, int h)
{
    std::vector<unsigned long> pixels;
    IMAGE* screen = get_screen_image(0);
    pixels.reserve(static_cast<size_t>(w) * static_cast<size_t>(h));
    for (int yy = 0; yy < h; ++yy)
        for (int xx = 0; xx < w; ++xx)
            pixels.push_back(screen->get_pixel(static_cast<int16_t>(x + xx), static_cast<int16_t>(y + yy)) &
                             0xFFFFFFu);
    return pixels;
}

// The same rectangle as channels, to compare with kwel_test::grab_window_rgb.
inline std::vector<kwel_test::X_RGB> headless_rgb(int x, int y, int w, int h)
{
    std::vector<kwel_test::X_RGB> pixels;
    IMAGE* screen = get_screen_image(0);
    pixels.reserve(static_cast<size_t>(w) * static_cast<size_t>(h));
    for (int yy = 0; yy < h; ++yy)
        for (int xx = 0; xx < w; ++xx)
        {
            const COLOUR c = screen->get_pixel(static_cast<int16_t>(x + xx), static_cast<int16_t>(y + yy));
            pixels.push_back(kwel_test::X_RGB{static_cast<int>(get_red(c)), static_cast<int>(get_green(c)),
                                              static_cast<int>(get_blue(c))});
        }
    return pixels;
}

// The window's top-left width x height as a PNG file `name` in the folder; nothing when
// the window could not be read.
inline void save_window_png(Display* display, Window window, int width, int height, const std::string& folder,
                            const char* name)
{
    const std::vector<kwel_test::X_RGB> pixels =
        kwel_test::grab_window_rgb(display, window, 0, 0, width, height);
    if (pixels.empty())
        return;
    IMAGE image;
    image.set_size(static_cast<int16_t>(width), static_cast<int16_t>(height));
    for (int y = 0; y < height; ++y)
    {
        COLOUR* row = image.get_row(static_cast<int16_t>(y));
        for (int x = 0; x < width; ++x)
        {
            const kwel_test::X_RGB& c = pixels[static_cast<size_t>(y) * width + x];
            row[x] = make_colour(255, static_cast<uint32_t>(c.r), static_cast<uint32_t>(c.g),
                                 static_cast<uint32_t>(c.b));
        }
    }
    FOLDER target = database_test_paths::folder_at_path(folder);
    image.save_png_file(&target, name);
}
// Whether a region of the program's window changed after the action and then held still
// within `ms` milliseconds: the program runs in its own process, so a test that sends no
// more input waits for its menus and boxes to come to rest by their pixels.
inline bool changes_and_holds(Display* display, Window window, int x, int y, int w, int h,
                              const std::function<void()>& action, int ms)
{
    const std::vector<kwel_test::X_RGB> before = kwel_test::grab_window_rgb(display, window, x, y, w, h);
    action();
    std::vector<kwel_test::X_RGB> last;
    return program_process::wait_within(ms, 100000,
                                        [&]
                                        {
                                            std::vector<kwel_test::X_RGB> now =
                                                kwel_test::grab_window_rgb(display, window, x, y, w, h);
                                            const bool still = now == last && now != before;
                                            last = std::move(now);
                                            return still;
                                        });
}
} // namespace program_screen
