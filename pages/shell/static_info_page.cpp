/*
 * Builds information pages that show a single titled frame filling the page, with their texts
 * taken from a struct kept by reference, which must therefore outlive the page. The constructor
 * takes the user id from a page link and write_to_page_link stores it again, both through free
 * functions that need no page object.
 */
#include "pages/shell/static_info_page.h"

#include <string>

#include "app/framework/page_registry.h"
#include "gui/app/panel_frame.h"
#include "gui/skin/gui_skin.h"
#include "platform/app_hooks.h"
#include "platform/fatal_error.h"
#include "util/page_link.h"

bool read_info_page_user_id(PAGE_LINK* link, const char* class_name, int32_t* user_id)
{
    // A page opened without a link is no error: the caller's value stays, which for a new page is
    // the member's initial -1.
    if (link == nullptr)
        return true;
    if (!link->read_long(user_id))
    {
        const std::string text =
            std::string(class_name) + "::" + class_name + " - unable to read user id from page link";
        error_msgbox(text.c_str());
        *user_id = -1;
        return false;
    }
    return true;
}

void write_info_page_user_id(PAGE_LINK* link, const char* class_name, int32_t user_id)
{
    // Unlike reading, writing needs a link: null ends the program here.
    if (link == nullptr || !link->write_long(static_cast<uint32_t>(user_id)))
        fatal_error("%s::write_to_page_link - unable to write user id to page link", class_name);
}

STATIC_INFO_PAGE::STATIC_INFO_PAGE(const STATIC_INFO_PAGE_TEXTS& page_texts, PAGE_LINK* link)
    : PAGE_BASE(page_texts.page_id), texts(page_texts)
{
    read_info_page_user_id(link, texts.class_name, &user_id);
}

bool STATIC_INFO_PAGE::write_to_page_link(PAGE_LINK* link)
{
    write_info_page_user_id(link, texts.class_name, user_id);
    return true;
}

void STATIC_INFO_PAGE::create_page()
{
    const int16_t w = get_width();
    const int16_t h = get_height();
    // The far corner is the last pixel inside the page: a width of 800 gives 799.
    auto* frame =
        new PANEL_FRAME(&get_gui_skin(), 0, 0, static_cast<int16_t>(w - 1), static_cast<int16_t>(h - 1),
                        texts.frame_title, nullptr, 0, -1, -1, 0, nullptr, nullptr, 0, 0);
    if (frame == nullptr)
        fatal_error("%s::create_page - unable to create panel frame", texts.class_name);
    add_object(frame, true);
    if (!set_title(texts.main_title, texts.sub_title, texts.link_title))
    {
        const std::string text = std::string(texts.class_name) + "::create_page - unable to set title";
        error_msgbox(text.c_str());
    }
}
