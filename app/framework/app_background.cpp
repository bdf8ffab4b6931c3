// The background rectangles of the skin's named styles, and the picture behind the
// screen areas (the page manager's first background).
#include "app/framework/app_framework.h"

#include "app/framework/app_globals.h"
#include "gui/core/wm_page_manager.h"
#include "gui/core/wm_script.h"
#include "gui/skin/gui_skin.h"
#include "platform/image.h"
#include "platform/window.h"

namespace app_background_impl
{
// Looks the style up by name in the current skin at each call, so a rectangle takes the style set
// of the skin in use when it is made. The new object belongs to the caller.
WM_SCRIPT* make_background(const char* style, int16_t left, int16_t top, int16_t right, int16_t bottom)
{
    return new WM_SCRIPT(left, top, right, bottom, get_gui_skin().get_style_set(style), nullptr);
}

// Gives the page manager's first background, resized to the window on each call, or null before a
// page manager exists. The image stays the manager's, so callers draw into it and never delete it.
IMAGE* screen_background()
{
    WM_PAGE_MANAGER* manager = app_page_manager;
    if (manager == nullptr)
        return nullptr;
    IMAGE* background = &manager->backgrounds[0];
    background->set_size(get_screen_width(0), get_screen_height(0));
    return background;
}
} // namespace app_background_impl

namespace abi = app_background_impl;

WM_SCRIPT* APP_FRAMEWORK::create_yellow_background(int16_t l, int16_t t, int16_t r, int16_t b)
{
    return abi::make_background("YELLOW_BACKGROUND", l, t, r, b);
}

WM_SCRIPT* APP_FRAMEWORK::create_blue_background(int16_t l, int16_t t, int16_t r, int16_t b)
{
    return abi::make_background("BLUE_BACKGROUND", l, t, r, b);
}

WM_SCRIPT* APP_FRAMEWORK::create_light_grey_background(int16_t l, int16_t t, int16_t r, int16_t b)
{
    return abi::make_background("LIGHT_GREY_BACKGROUND", l, t, r, b);
}

WM_SCRIPT* APP_FRAMEWORK::create_grey_background(int16_t l, int16_t t, int16_t r, int16_t b)
{
    return abi::make_background("GREY_BACKGROUND", l, t, r, b);
}

WM_SCRIPT* APP_FRAMEWORK::create_black_background(int16_t l, int16_t t, int16_t r, int16_t b)
{
    return abi::make_background("BLACK_BACKGROUND", l, t, r, b);
}

WM_SCRIPT* APP_FRAMEWORK::create_white_background(int16_t l, int16_t t, int16_t r, int16_t b)
{
    return abi::make_background("WHITE_BACKGROUND", l, t, r, b);
}

void APP_FRAMEWORK::add_round_box(WM_SCREEN_OBJECT* parent, int16_t x, int16_t y, int16_t width, int16_t height)
{
    if (parent == nullptr)
        return;
    // The corners are inclusive, hence the minus 1: x 10 with width 5 ends at 14. The sums are
    // computed as int and need the cast back to int16_t.
    parent->add_object(new WM_SCRIPT(x, y, static_cast<int16_t>(x + width - 1), static_cast<int16_t>(y + height - 1),
                                     get_gui_skin().get_style_set("ROUND_BOX"), " "),
                       true);
}

bool APP_FRAMEWORK::draw_background_image(bool force)
{
    static int32_t slot = -1;
    const IMAGE* picture = get_gui_skin().get_image("BACKGROUND_IMAGE", nullptr, &slot);
    // Leaves before screen_background is called, so a picture already in place is not resized.
    if (app_background_drawn && !force)
        return true;
    IMAGE* background = abi::screen_background();
    // A missing manager or picture also answers true, but app_background_drawn stays as it was, so
    // after a first failure the next unforced call tries again.
    if (background == nullptr || picture == nullptr || !picture->has_pixels())
        return true;
    // The scaling works on a copy, because the skin's own picture must keep its size for later
    // calls at other window sizes.
    IMAGE copy;
    copy.set_size(picture->get_width(), picture->get_height());
    copy.blit(picture, 0, 0, 0, 0, picture->get_width(), picture->get_height(), BLIT_MODE_COPY);
    copy.resample(background->get_width(), background->get_height(), true);
    if (app_page_manager != nullptr)
        app_page_manager->get_area_container(0)->redraw_screen();
    copy.draw_to(0, 0, background, BLIT_MODE_BLEND);
    app_background_drawn = true;
    return true;
}

void APP_FRAMEWORK::set_background_from_image(const IMAGE& image)
{
    IMAGE* background = abi::screen_background();
    if (background == nullptr)
        return;
    if (app_page_manager != nullptr)
        app_page_manager->get_area_container(0)->redraw_screen();
    // Half the spare room goes on each side: a background 1000 wide and an image 800 wide give x
    // 100. An image 1200 wide gives -100, which becomes 0 below, so its left part shows.
    int16_t x = static_cast<int16_t>((background->get_width() - image.get_width()) / 2);
    int16_t y = static_cast<int16_t>((background->get_height() - image.get_height()) / 2);
    image.draw_to(x < 0 ? 0 : x, y < 0 ? 0 : y, background, BLIT_MODE_BLEND);
    app_background_drawn = false;
}
