/*
 * Keeps the title shown in the top strip of the screen and switches that strip's menus, buttons
 * and search box on and off. set_title copies texts, colours and images into the page, then pushes
 * them out through set_title_script_strings and set_title_script_images once the widgets exist.
 * Work asked for elsewhere arrives as flags, which monitor clears and then carries out. The
 * constructor publishes the page in upper_area_page, and the free callback forwards widget events
 * through that pointer while it is set.
 */
#include "pages/shell/upper_area_page.h"

#include "app/framework/app_globals.h"
#include "app/framework/page_registry.h"
#include "dialogs/application/product_settings.h"
#include "dialogs/application/select_manager_dialog.h"
#include "gui/core/wm_page_manager.h"
#include "gui/core/wm_script.h"
#include "gui/core/wm_text_edit.h"
#include "gui/skin/gui_skin.h"
#include "gui/widgets/wm_button.h"
#include "gui/widgets/wm_image.h"
#include "gui/widgets/wm_manager.h"
#include "gui/widgets/wm_menu.h"
#include "platform/app_hooks.h"
#include "platform/fatal_error.h"

UPPER_AREA_PAGE* upper_area_page = nullptr;
bool recent_menu_refresh_request = false;
bool bookmark_menu_refresh_request = false;

namespace upper_area_page_impl
{
constexpr COLOUR NO_COLOUR = 0;
constexpr uint8_t TITLE_BACKGROUND_ALPHA = 190;

// Replaces the top byte and keeps the other three: 0x00FFFFFF with alpha 190 (0xBE) becomes
// 0xBEFFFFFF. The old alpha is dropped, not blended, so applying the same alpha twice changes
// nothing more.
COLOUR with_alpha(COLOUR colour, uint8_t alpha)
{
    return (colour & 0x00FFFFFFu) | (static_cast<COLOUR>(alpha) << 24);
}

void copy_image(IMAGE& target, const IMAGE* source)
{
    // A null or empty source shrinks the target to 0 by 0, which is_empty then reports as empty.
    // Callers can therefore pass an optional image straight through, and a picture from an earlier
    // title does not linger.
    if (source == nullptr || !source->has_pixels() || source->get_width() <= 0 || source->get_height() <= 0)
    {
        target.set_size(0, 0);
        return;
    }
    target.set_size(source->get_width(), source->get_height());
    target.blit(source, 0, 0, 0, 0, source->get_width(), source->get_height(), BLIT_MODE_COPY);
}

bool is_empty(const IMAGE& image)
{
    return !image.has_pixels() || image.get_width() <= 0 || image.get_height() <= 0;
}

// The widget shows a copy of the picture at the size given, its alpha scaled.
void show_in(WM_IMAGE* widget, const IMAGE& picture, int16_t size, int32_t alpha)
{
    widget->resize(size, size, false);
    // The copy keeps the picture's own dimensions; the size argument goes to the widget's box.
    // Starting from a fresh copy each time also keeps the alpha scaling below from compounding
    // over repeated calls.
    copy_image(widget->image, &picture);
    // An alpha of 0 to 254 scales each pixel's own alpha, so transparent parts stay transparent: a
    // pixel at 200 with alpha 128 gets 200 * 128 / 255 = 100. A negative value, or 255 and above,
    // leaves the pixels as they are.
    if (alpha >= 0 && alpha < 255)
        for (int16_t y = 0; y < widget->image.get_height(); ++y)
        {
            COLOUR* row = widget->image.get_row(y);
            for (int16_t x = 0; x < widget->image.get_width(); ++x)
                row[x] = with_alpha(row[x], static_cast<uint8_t>(get_alpha(row[x]) * alpha / 255));
        }
    widget->visible = true;
    widget->refresh();
}
} // namespace upper_area_page_impl

namespace uapi = upper_area_page_impl;

// No widget exists yet, so this set_title call stores the default title and returns before
// touching the screen.
UPPER_AREA_PAGE::UPPER_AREA_PAGE() : WM_PAGE_BASE(AREA_TOP, app_page_manager, false, true, 0)
{
    upper_area_page = this;
    if (!set_title(PRODUCT_TITLE, nullptr, uapi::NO_COLOUR, uapi::NO_COLOUR, nullptr, nullptr, nullptr))
        error_msgbox("UPPER_AREA_PAGE::UPPER_AREA_PAGE - unable to set title");
}

UPPER_AREA_PAGE::~UPPER_AREA_PAGE()
{
    // The pointer is cleared only by the page it names, so destroying an older page after a newer
    // one was built leaves the newer one reachable.
    if (upper_area_page == this)
        upper_area_page = nullptr;
}

// Stores first, shows second. A null main is refused before anything is changed, while a failure
// in either push step leaves the new title stored and returns false.
bool UPPER_AREA_PAGE::set_title(const char* main, const char* sub, const COLOUR& colour,
                                const COLOUR& background, const IMAGE* image, const IMAGE* left,
                                const IMAGE* right)
{
    if (main == nullptr)
    {
        error_msgbox("UPPER_AREA_PAGE::set_title - invalid main string");
        return false;
    }
    main_title = main;
    // Null and "" both store an empty sub title, so this flag keeps them apart: "" still selects
    // the layout with main and sub lines, null selects the single centred line.
    sub_title_set = sub != nullptr;
    sub_title = sub != nullptr ? sub : "";
    title_colour = colour;
    background_colour = background;
    uapi::copy_image(title_image, image);
    uapi::copy_image(left_image, left);
    uapi::copy_image(right_image, right);
    // Compares addresses, not pixels, and must use the caller's pointers because the members are
    // separate copies. Two nulls also count as identical, which is harmless since an empty right
    // image is hidden anyway.
    images_identical = left == right;
    if (title_centre == nullptr)
        return true;
    if (!set_title_script_strings())
    {
        error_msgbox("UPPER_AREA_PAGE::set_title - unable to set title script strings");
        return false;
    }
    if (!set_title_script_images())
    {
        error_msgbox("UPPER_AREA_PAGE::set_title - unable to set title script images");
        return false;
    }
    return true;
}

// Chooses between three layouts and blanks the scripts that the chosen one does not use, so text
// from the previous title disappears. It also writes the normalised colours back to the members,
// and is built so that a repeated call gives the same result.
bool UPPER_AREA_PAGE::set_title_script_strings()
{
    const COLOUR default_colour = get_gui_skin().get_colour("DEFAULT_TITLE_TEXT_COLOUR");
    if (title_centre == nullptr)
    {
        error_msgbox("UPPER_AREA_PAGE::set_title_script_strings - invalid title centre script");
        return false;
    }
    if (title_main == nullptr)
    {
        error_msgbox("UPPER_AREA_PAGE::set_title_script_strings - invalid title main script");
        return false;
    }
    if (title_sub == nullptr)
    {
        error_msgbox("UPPER_AREA_PAGE::set_title_script_strings - invalid title sub script");
        return false;
    }
    // The stored colour is made opaque, so "no colour" (0) becomes 0xFF000000 from here on. The
    // test below compares with that form for this reason; it follows that black with any alpha
    // selects the skin's default.
    title_colour = uapi::with_alpha(title_colour, 255);
    const COLOUR shown =
        title_colour == uapi::with_alpha(uapi::NO_COLOUR, 255) ? default_colour : title_colour;
    // An empty main title blanks all three scripts, even when a sub title is set.
    if (main_title.empty())
    {
        title_centre->set_string_and_fit("", true);
        title_main->set_string_and_fit("", true);
        title_sub->set_string_and_fit("", true);
        title_sub->clear_image();
    }
    else if (sub_title_set)
    {
        title_main->text_colour = shown;
        title_sub->text_colour = shown;
        title_centre->set_string_and_fit("", false);
        title_main->set_string_and_fit(main_title.c_str(), false);
        title_sub->set_string_and_fit(sub_title.c_str(), false);
        // The title image is drawn as the icon of the sub title script, so it appears only in this
        // layout. The other branches clear the icon, otherwise the last one would stay beside the
        // new title.
        if (!uapi::is_empty(title_image))
        {
            uapi::copy_image(title_sub->icon(), &title_image);
            title_sub->refresh();
        }
        else
            title_sub->clear_image();
    }
    else
    {
        title_centre->text_colour = shown;
        title_centre->set_string_and_fit(main_title.c_str(), false);
        title_main->set_string_and_fit("", false);
        title_sub->set_string_and_fit("", false);
        title_sub->clear_image();
    }
    // The first call with no colour turns it into white at alpha 190 and stores that. On a later
    // call the member is no longer 0, so its colour is kept and the same alpha is set again.
    const COLOUR base = background_colour == uapi::NO_COLOUR ? COLOUR_WHITE : background_colour;
    background_colour = uapi::with_alpha(base, uapi::TITLE_BACKGROUND_ALPHA);
    title_centre->bg_colour = background_colour;
    if (title_centre->visible)
        title_centre->refresh();
    return true;
}

// Shows or hides the side pictures from the stored copies. show_in makes a widget visible again,
// which undoes the hide done for an earlier title without pictures.
bool UPPER_AREA_PAGE::set_title_script_images()
{
    if (title_centre == nullptr)
    {
        error_msgbox("UPPER_AREA_PAGE::set_title_script_images - invalid title centre script");
        return false;
    }
    if (left_image_widget == nullptr)
    {
        error_msgbox("UPPER_AREA_PAGE::set_title_script_images - invalid title left image");
        return false;
    }
    if (right_image_widget == nullptr)
    {
        error_msgbox("UPPER_AREA_PAGE::set_title_script_images - invalid title right image");
        return false;
    }
    GUI_SKIN& skin = get_gui_skin();
    if (!uapi::is_empty(left_image))
        uapi::show_in(left_image_widget, left_image, 75,
                      skin.get_constant("UPPER_AREA_TITLE_LEFT_IMAGE_ALPHA"));
    else
        left_image_widget->hide(false, true);
    if (!uapi::is_empty(right_image))
    {
        uapi::show_in(right_image_widget, right_image, 25,
                      skin.get_constant("UPPER_AREA_TITLE_RIGHT_IMAGE_ALPHA"));
        // One picture passed for both sides appears on the left alone. The hide has to follow
        // show_in, which sets the widget visible.
        if (images_identical)
            right_image_widget->hide(false, true);
    }
    else
        right_image_widget->hide(false, true);
    return true;
}

// Passes each control's present enabled state to the rule functions along with the switch and the
// menu state, so the outcome need not equal the argument. The state is read once, so all controls
// are judged by the same snapshot.
void UPPER_AREA_PAGE::enable_menus(bool on)
{
    menus_switched_off = !on;
    const MAIN_MENU_STATE state = read_main_menu_state();
    auto switch_button = [](WM_BUTTON* button, bool enable)
    {
        // A control already in the wanted state is left alone, which avoids a repaint when the
        // call is repeated every frame.
        if (button == nullptr || button->enabled == enable)
            return;
        // A button disabled while held down would otherwise keep its pressed state.
        if (!enable)
            button->clear_press_state();
        button->set_enabled(enable);
        if (button->visible)
            button->refresh();
    };
    for (int32_t i = 0; i < MAIN_MENU_COUNT; ++i)
        if (WM_MENU* menu = menus[i])
        {
            const bool enable =
                menu_enabled_after_switch(static_cast<MAIN_MENU_ID>(i), menu->enabled, on, state);
            // Tested outside switch_button, whose early exit would skip a menu that is already
            // disabled but still open.
            if (!enable && menu->open)
                menu->close_at_once();
            switch_button(menu, enable);
        }
    switch_button(back_button,
                  navigation_enabled_after_switch(back_button != nullptr && back_button->enabled, on, state));
    switch_button(next_button,
                  navigation_enabled_after_switch(next_button != nullptr && next_button->enabled, on, state));
    if (search_box != nullptr)
    {
        // Only a change repaints (a page may switch the menus off again every frame).
        const bool enable = navigation_enabled_after_switch(search_box->enabled, on, state);
        if (search_box->enabled != enable && search_box->visible)
            search_box->refresh();
        search_box->enabled = enable;
    }
}

// The manager selection goes first and ends the call, so a pending menu refresh keeps its flag and
// is served by a later call.
WM_RESULT_CODE UPPER_AREA_PAGE::monitor()
{
    if (manager_selection_request)
    {
        manager_selection_request = false;
        auto* dialog = new SELECT_MANAGER_DIALOG(true);
        if (dialog == nullptr)
            fatal_error("%s", "UPPER_AREA_PAGE::monitor - unable to create select manager dialog");
        if (manager != nullptr)
            if (WM_MANAGER* container = manager->get_area_container(AREA_TOP))
                container->add_top_level_object(dialog, false);
        return WM_RESULT_NOTHING;
    }
    if (recent_menu_refresh_request)
    {
        // Cleared before the refresh, so a failure gives one error box instead of one per frame.
        recent_menu_refresh_request = false;
        if (!refresh_recent_menu())
            error_msgbox("UPPER_AREA_PAGE::monitor - unable to refresh recent menu");
    }
    if (bookmark_menu_refresh_request)
    {
        bookmark_menu_refresh_request = false;
        if (!refresh_bookmark_menu())
            error_msgbox("UPPER_AREA_PAGE::monitor - unable to refresh bookmark menu");
    }
    return WM_RESULT_NOTHING;
}

// Events can arrive while no top area exists; they are then answered with no action.
WM_RESULT_CODE upper_area_callback(WM_SCREEN_OBJECT* object, intptr_t command, intptr_t value)
{
    if (upper_area_page == nullptr)
        return WM_RESULT_NOTHING;
    return upper_area_page->handle(object, command, value);
}
