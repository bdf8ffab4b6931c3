/*
 * Builds the body the two search pages share: create_page makes the frame with its two tabs, sets
 * the title, fills `listed` from the derived class's search or from the shortlist, and then has
 * the derived class put its list panel over it. A tab click does not swap the content in place;
 * handle_page has open_on_tab construct another page. monitor answers the help request before the
 * base class gets its turn.
 */
#include "pages/manager/manager_search_page.h"

#include <string>

#include "app/framework/app_framework.h"
#include "app/framework/app_globals.h"
#include "gui/core/wm_page_manager.h"
#include "gui/app/panel_frame.h"
#include "gui/skin/gui_skin.h"
#include "gui/widgets/wm_manager.h"
#include "model/database/database.h"
#include "model/people/human_manager.h"
#include "model/teams/team.h"
#include "platform/app_hooks.h"
#include "platform/fatal_error.h"
#include "platform/keyboard_handler.h"
#include "platform/translation.h"

namespace manager_search_page_impl
{
constexpr int32_t KEY_F1 = 67;
} // namespace manager_search_page_impl

MANAGER_SEARCH_PAGE::MANAGER_SEARCH_PAGE(int32_t page_id, int32_t tab, const TEXTS& texts)
    : PAGE_BASE(page_id), tab_item_id(tab), page_id(page_id), texts(texts)
{
}

MANAGER_SEARCH_PAGE::~MANAGER_SEARCH_PAGE()
{
    // The people are borrowed, so the page must not delete them.
    listed.clear();
}

WM_RESULT_CODE MANAGER_SEARCH_PAGE::monitor()
{
    // Both ways out release the queue again, one before the help opens and one before the base
    // monitor runs.
    take_key_queue();
    const bool f1 = peek_last_key() == manager_search_page_impl::KEY_F1;
    // While a top-level object is visible the help waits: F1 was only peeked at and help_requested
    // stays set.
    if ((f1 || help_requested) && count_visible_top_level_objects() == 0)
    {
        // Only F1 is taken out; when help_requested alone led here, the last key stays queued.
        if (f1)
            get_last_key();
        release_key_queue();
        help_requested = false;
        APP_FRAMEWORK::open_help_for_id(page_id, tab_item_id, 0);
        return WM_RESULT_NOTHING;
    }
    release_key_queue();
    return PAGE_BASE::monitor();
}

WM_RESULT_CODE MANAGER_SEARCH_PAGE::handle_page(WM_SCREEN_OBJECT* object, intptr_t, intptr_t)
{
    // A tab click: the page anew on that tab (the list panel handles its own widgets).
    if (object == nullptr || object != frame)
        return WM_RESULT_NOTHING;
    open_on_tab(frame->selected_id == 2 ? 2 : 1);
    return WM_RESULT_SHOW_AREAS;
}

void MANAGER_SEARCH_PAGE::create_page()
{
    // Resets what an earlier build left; without the clear a second build would list everyone
    // twice.
    frame = nullptr;
    forget_list_panel();
    listed.clear();
    PANEL_FRAME_TAB tabs[2];
    tabs[0].set(translate(texts.search_caption), 0, 1, 0, 0);
    tabs[1].set(translate(texts.shortlist_caption), 0, 2, 0, 0);
    // A page without a size yet falls back to 640 by 480, so the frame gets 639 and 479.
    const int16_t w = get_width() > 0 ? get_width() : 640;
    const int16_t h = get_height() > 0 ? get_height() : 480;
    frame = new PANEL_FRAME(&get_gui_skin(), 0, 0, static_cast<int16_t>(w - 1), static_cast<int16_t>(h - 1), nullptr,
                            tabs, 2, tab_item_id, -1, 1, nullptr, page_handle_callback, 0, 0);
    if (frame == nullptr)
        fatal_error((std::string(texts.class_name) + "::create_page - unable to create panel frame").c_str());
    add_object(frame, true);
    const HUMAN_MANAGER* manager = db != nullptr ? db->current_manager : nullptr;
    const TEAM* team = manager != nullptr && manager->team_id != 0 ? db->get_team(manager->team_id) : nullptr;
    // The logo goes in the middle slot, and only if it has a width; otherwise set_title gets no
    // images at all.
    const IMAGE* images[3] = {nullptr, team != nullptr && team->get_logo_image().get_width() > 0 ? &team->get_logo_image() : nullptr,
                              nullptr};
    const char* caption = translate(tab_item_id == 2 ? texts.shortlist_caption : texts.search_caption);
    if (!set_title(texts.title, caption, caption, 0, 0, images[1] != nullptr ? images : nullptr))
    {
        error_msgbox((std::string(texts.class_name) + "::create_page - unable to set title").c_str());
        return;
    }
    // Must come before the fill, since fill_search_list uses db without testing it. The page then
    // keeps its frame and title but has no list panel.
    if (db == nullptr || (tab_item_id != 1 && tab_item_id != 2))
        return;
    if (tab_item_id == 1)
        fill_search_list();
    else if (manager != nullptr)
    {
        const PTRARRAY& shortlist = get_shortlist(*manager);
        for (int32_t i = 0; i < shortlist.count; ++i)
            listed.add(shortlist.items[i]);
    }
    add_list_panel(frame->get_content());
}
