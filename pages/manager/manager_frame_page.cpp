/*
 * Gives its derived pages everything a plain titled panel needs, so that they only pass in an id,
 * a class name and a title. These three are fixed at construction: create_page shows the title,
 * monitor opens the help for the id, and the error texts are built from the class name.
 */
#include "pages/manager/manager_frame_page.h"

#include <string>

#include "app/framework/app_framework.h"
#include "app/framework/app_globals.h"
#include "gui/app/panel_frame.h"
#include "gui/skin/gui_skin.h"
#include "platform/app_hooks.h"
#include "platform/fatal_error.h"
#include "platform/input_state.h"
#include "util/page_link.h"

namespace manager_frame_page_impl
{
constexpr int32_t KEY_F1 = 67;
} // namespace manager_frame_page_impl

// Both strings are kept as pointers, not copied, so they must outlive the page, as string literals
// do.
MANAGER_FRAME_PAGE::MANAGER_FRAME_PAGE(int32_t page_id, const char* class_name_, const char* title_)
    : PAGE_BASE(page_id), help_id(page_id), class_name(class_name_), title(title_)
{
}

MANAGER_FRAME_PAGE::MANAGER_FRAME_PAGE(int32_t page_id, const char* class_name_, const char* title_, PAGE_LINK& link)
    : PAGE_BASE(page_id), help_id(page_id), class_name(class_name_), title(title_)
{
    int32_t id = -1;
    if (!link.read_long(&id) || link.has_failed())
    {
        // The page is still constructed; user_id keeps -1 and the marked link carries the failure.
        link.mark_failed();
        error_msgbox((std::string(class_name) + "::" + class_name + " - unable to read user id from page link").c_str());
        return;
    }
    user_id = id;
}

bool MANAGER_FRAME_PAGE::write_to_page_link(PAGE_LINK* link)
{
    if (!link->write_long(static_cast<uint32_t>(user_id)) || link->has_failed())
        fatal_error((std::string(class_name) + "::write_to_page_link - unable to write user id to page link").c_str());
    return true;
}

WM_RESULT_CODE MANAGER_FRAME_PAGE::monitor()
{
    take_key_queue();
    const bool f1 = peek_last_key() == manager_frame_page_impl::KEY_F1;
    // With a dialog showing, neither the key nor the flag is used up here.
    if ((f1 || help_requested) && count_visible_top_level_objects() == 0)
    {
        if (f1)
            get_last_key();
        release_key_queue();
        help_requested = false;
        APP_FRAMEWORK::open_help_for_id(help_id, 0, 0);
        return WM_RESULT_NOTHING;
    }
    release_key_queue();
    return PAGE_BASE::monitor();
}

WM_RESULT_CODE MANAGER_FRAME_PAGE::handle_page(WM_SCREEN_OBJECT*, intptr_t, intptr_t)
{
    return WM_RESULT_NOTHING;
}

void MANAGER_FRAME_PAGE::create_page()
{
    const int16_t w = get_width() > 0 ? get_width() : 640;
    const int16_t h = get_height() > 0 ? get_height() : 480;
    frame = new PANEL_FRAME(&get_gui_skin(), 0, 0, static_cast<int16_t>(w - 1), static_cast<int16_t>(h - 1), title,
                            nullptr, 0, -1, -1, 0, nullptr, nullptr, 0, 0);
    if (frame == nullptr)
        fatal_error((std::string(class_name) + "::create_page - unable to create panel frame").c_str());
    add_object(frame, true);
    // The frame is already added, so a failed title costs only an error box and the panel stays.
    if (!set_title(title, " ", title, 0, 0, nullptr))
        error_msgbox((std::string(class_name) + "::create_page - unable to set title").c_str());
}
