/*
 * Supplies the staff side of the shared search page: its texts, the coaches to list, the coach
 * list panel and a page link that carries only the user id. The base class's create_page calls the
 * overrides in turn, forgetting the old panel, filling `listed` and then adding the new panel. The
 * registry reaches the page through make_page for links and open_page for direct opening.
 */
#include "pages/manager/manager_staff_search_page.h"

#include "app/framework/app_globals.h"
#include "app/framework/page_registry.h"
#include "gui/app/panel_frame.h"
#include "gui/widgets/wm_manager.h"
#include "model/database/database.h"
#include "model/people/human_manager.h"
#include "model/people/coach.h"
#include "pages/list_panels/coach_list_panel.h"
#include "platform/app_hooks.h"
#include "platform/fatal_error.h"
#include "util/page_link.h"

namespace manager_staff_search_page_impl
{
constexpr MANAGER_SEARCH_PAGE::TEXTS TEXTS = {"Staff Search & Shortlist", "Staff Search", "Staff Shortlist", "MANAGER_STAFF_SEARCH_PAGE"};

bool make_page(PAGE_LINK& link)
{
    if (app_page_manager == nullptr)
        return false;
    new MANAGER_STAFF_SEARCH_PAGE(link); // the content area owns it
    return true;
}

bool open_page(const int32_t* values, int32_t count)
{
    if (app_page_manager == nullptr)
        return false;
    // Only the second value matters: 2 opens the shortlist, while a missing or different one opens
    // the search.
    new MANAGER_STAFF_SEARCH_PAGE(count >= 2 && values[1] == 2 ? 2 : 1);
    return true;
}
} // namespace manager_staff_search_page_impl

namespace mstaffspi = manager_staff_search_page_impl;

MANAGER_STAFF_SEARCH_PAGE::MANAGER_STAFF_SEARCH_PAGE(int32_t tab)
    : MANAGER_SEARCH_PAGE(MANAGER_STAFF_SEARCH_PAGE_ID, tab, mstaffspi::TEXTS)
{
}

// Reads exactly the one long that write_to_page_link writes, so the two must change together. If
// the read fails, the link is marked failed and user_id stays -1.
MANAGER_STAFF_SEARCH_PAGE::MANAGER_STAFF_SEARCH_PAGE(PAGE_LINK& link)
    : MANAGER_SEARCH_PAGE(MANAGER_STAFF_SEARCH_PAGE_ID, 1, mstaffspi::TEXTS)
{
    int32_t id = -1;
    if (!link.read_long(&id) || link.has_failed())
    {
        link.mark_failed();
        error_msgbox("MANAGER_STAFF_SEARCH_PAGE::MANAGER_STAFF_SEARCH_PAGE - unable to read user id from page link");
        return;
    }
    user_id = id;
    // The staff page's link holds the user alone: it opens on the search.
    tab_item_id = 1;
}

bool MANAGER_STAFF_SEARCH_PAGE::write_to_page_link(PAGE_LINK* link)
{
    if (!link->write_long(static_cast<uint32_t>(user_id)) || link->has_failed())
        fatal_error("MANAGER_STAFF_SEARCH_PAGE::write_to_page_link - unable to write user id to page link");
    return true;
}

void MANAGER_STAFF_SEARCH_PAGE::open_on_tab(int32_t tab)
{
    // Nothing of this page is carried over but the tab number; the new page's user_id starts at
    // -1.
    new MANAGER_STAFF_SEARCH_PAGE(tab);
}

const PTRARRAY& MANAGER_STAFF_SEARCH_PAGE::get_shortlist(const HUMAN_MANAGER& manager) const
{
    return manager.coach_shortlist;
}

void MANAGER_STAFF_SEARCH_PAGE::forget_list_panel()
{
    // Only the pointer is dropped, because the panel was added to the frame and went with it.
    list_panel = nullptr;
}

void MANAGER_STAFF_SEARCH_PAGE::add_list_panel(WM_MANAGER* centre)
{
    // create_page has filled `listed` by now and lets only tabs 1 and 2 get this far, so anything
    // but 1 means the shortlist.
    list_panel = new COACH_LIST_PANEL(0, 0, static_cast<int16_t>(centre->width - 1), static_cast<int16_t>(centre->height - 1),
                                      tab_item_id == 1 ? COACH_LIST_SEARCH : COACH_LIST_SHORTLIST, &listed, 0, frame);
    frame->add_object(list_panel, true);
}

// Skips empty slots, retired and deleted coaches. db needs no test here, as create_page returns
// earlier when it is null.
void MANAGER_STAFF_SEARCH_PAGE::fill_search_list()
{
    // Every active staff.
    for (int32_t i = 0; i < db->coaches.count; ++i)
        if (auto* p = static_cast<COACH*>(db->coaches.items[i]); p != nullptr && p->retired == 0 && !p->is_deleted())
            listed.add(p);
}

void register_manager_staff_search_page()
{
    register_page_maker(MANAGER_STAFF_SEARCH_PAGE_ID, mstaffspi::make_page);
    register_page_opener(MANAGER_STAFF_SEARCH_PAGE_ID, mstaffspi::open_page);
}
