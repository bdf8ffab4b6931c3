/*
 * Supplies the page id, class name and title to MANAGER_FRAME_PAGE, which does all the work, and
 * registers the two ways of creating the page.
 */
#include "pages/manager/manager_general_manager_stats_page.h"

#include "app/framework/app_globals.h"
#include "app/framework/page_registry.h"

namespace manager_general_manager_stats_page_impl
{
// Used only in error texts. Like the title it is a literal, because the base class keeps the bare
// pointer.
constexpr const char* CLASS_NAME = "MANAGER_GENERAL_MANAGER_STATS_PAGE";
constexpr const char* TITLE = "General Manager Statistics";

bool make_page(PAGE_LINK& link)
{
    // Without a page manager nothing would own the page, so the caller is told false.
    if (app_page_manager == nullptr)
        return false;
    new MANAGER_GENERAL_MANAGER_STATS_PAGE(link); // the content area owns it
    return true;
}

// The opener's values are not read; user_id stays -1.
bool open_page(const int32_t*, int32_t)
{
    if (app_page_manager == nullptr)
        return false;
    new MANAGER_GENERAL_MANAGER_STATS_PAGE();
    return true;
}
} // namespace manager_general_manager_stats_page_impl

MANAGER_GENERAL_MANAGER_STATS_PAGE::MANAGER_GENERAL_MANAGER_STATS_PAGE()
    : MANAGER_FRAME_PAGE(MANAGER_GENERAL_MANAGER_STATS_PAGE_ID, manager_general_manager_stats_page_impl::CLASS_NAME,
                         manager_general_manager_stats_page_impl::TITLE)
{
}

MANAGER_GENERAL_MANAGER_STATS_PAGE::MANAGER_GENERAL_MANAGER_STATS_PAGE(PAGE_LINK& link)
    : MANAGER_FRAME_PAGE(MANAGER_GENERAL_MANAGER_STATS_PAGE_ID, manager_general_manager_stats_page_impl::CLASS_NAME,
                         manager_general_manager_stats_page_impl::TITLE, link)
{
}

void register_manager_general_manager_stats_page()
{
    register_page_maker(MANAGER_GENERAL_MANAGER_STATS_PAGE_ID, manager_general_manager_stats_page_impl::make_page);
    register_page_opener(MANAGER_GENERAL_MANAGER_STATS_PAGE_ID, manager_general_manager_stats_page_impl::open_page);
}
