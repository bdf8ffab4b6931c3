/*
 * Ties the empty Owner Confidence frame to the page registry through a maker, which rebuilds it
 * from a link, and an opener, which ignores the values it is given. Both report false when there
 * is no page manager and otherwise create the page and drop the pointer. The two constructors
 * differ only in whether a link is handed on to the frame page.
 */
#include "pages/manager/manager_owner_confidence_page.h"

#include "app/framework/app_globals.h"
#include "app/framework/page_registry.h"

namespace manager_owner_confidence_page_impl
{
constexpr const char* CLASS_NAME = "MANAGER_OWNER_CONFIDENCE_PAGE";
constexpr const char* TITLE = "Owner Confidence";

bool make_page(PAGE_LINK& link)
{
    if (app_page_manager == nullptr)
        return false;
    new MANAGER_OWNER_CONFIDENCE_PAGE(link); // the content area owns it
    return true;
}

bool open_page(const int32_t*, int32_t)
{
    if (app_page_manager == nullptr)
        return false;
    new MANAGER_OWNER_CONFIDENCE_PAGE();
    return true;
}
} // namespace manager_owner_confidence_page_impl

MANAGER_OWNER_CONFIDENCE_PAGE::MANAGER_OWNER_CONFIDENCE_PAGE()
    : MANAGER_FRAME_PAGE(MANAGER_OWNER_CONFIDENCE_PAGE_ID, manager_owner_confidence_page_impl::CLASS_NAME,
                         manager_owner_confidence_page_impl::TITLE)
{
}

MANAGER_OWNER_CONFIDENCE_PAGE::MANAGER_OWNER_CONFIDENCE_PAGE(PAGE_LINK& link)
    : MANAGER_FRAME_PAGE(MANAGER_OWNER_CONFIDENCE_PAGE_ID, manager_owner_confidence_page_impl::CLASS_NAME,
                         manager_owner_confidence_page_impl::TITLE, link)
{
}

// Has to run before page 7 is asked for by number, as this is where its id gets both functions.
void register_manager_owner_confidence_page()
{
    register_page_maker(MANAGER_OWNER_CONFIDENCE_PAGE_ID, manager_owner_confidence_page_impl::make_page);
    register_page_opener(MANAGER_OWNER_CONFIDENCE_PAGE_ID, manager_owner_confidence_page_impl::open_page);
}
