/*
 * Builds and opens the pop-up of actions for one staff member. The constructor walks the action
 * ids in order, adds an entry for each one that its COACH_ACTION_BASE offers and hands that base's
 * address to the entries' callback, so the base is a member and lives as long as the menu.
 * open_coach_action_menu creates the menu at the mouse and adds it to the container of the current
 * area.
 */
#include "pages/list_panels/coach_action_menu.h"

#include "app/framework/app_globals.h"
#include "gui/core/wm_page_base.h"
#include "gui/core/wm_page_manager.h"
#include "gui/skin/gui_skin.h"
#include "gui/widgets/wm_manager.h"
#include "gui/widgets/wm_menu.h"
#include "model/database/database.h"
#include "model/people/coach.h"
#include "platform/mouse_handler.h"
#include "platform/translation.h"

KWEL_STRING COACH_ACTION_MENU::get_submenu_title(int32_t id)
{
    return KWEL_STRING(id >= 209 && id <= 300 ? translate("Appoint as...") : "-");
}

COACH_ACTION_MENU::COACH_ACTION_MENU(int16_t x, int16_t y, int32_t coach_id, int32_t team_id, int32_t page_id)
    : WM_FLOATING_MENU(x, y, "", &get_gui_skin().get_style_set("FLOATING_MENU_POPUP"),
                       &get_gui_skin().get_style_set("FLOATING_MENU_TITLE"),
                       &get_gui_skin().get_style_set("FLOATING_MENU_ITEM"), nullptr, true, false,
                       &get_gui_skin().get_style_set("FLOATING_MENU_SEPARATOR"), nullptr, nullptr, nullptr,
                       nullptr),
      base(coach_id, team_id, page_id)
{
    WM_MENU* submenu = nullptr;
    bool first = true;
    for (int32_t id = COACH_ACTION_FIRST; id <= COACH_ACTION_LAST; ++id)
    {
        if (!base.is_action_available(id))
            continue;
        offered.push_back(id);
        // Created when the first appointment turns up, so a manager who can appoint nobody gets no
        // empty sub-menu.
        if (id >= 209 && id <= 300 && submenu == nullptr)
            submenu = add_submenu(get_submenu_title(id).c_str(), true, true, nullptr, nullptr);
        const KWEL_STRING text = base.get_action_text(id);
        if (submenu != nullptr && submenu->popup_menu != nullptr)
        {
            submenu->popup_menu->add_item(text.c_str(), COACH_ACTION_BASE::handle_callback,
                                          reinterpret_cast<intptr_t>(&base), id, false);
            // Placed again after each entry, because the pop-up has just grown.
            submenu->place_floating_menu();
        }
        else
            add_item(text.c_str(), COACH_ACTION_BASE::handle_callback, reinterpret_cast<intptr_t>(&base), id,
                     first);
        first = false;
    }
    if (base.coach != nullptr)
    {
        // The title goes in before fit_to_items, so that the final size can allow for the name.
        set_title(base.coach->get_full_name(false).c_str());
        fit_to_items();
    }
}

void open_coach_action_menu(int32_t coach_id)
{
    WM_PAGE_MANAGER* m = app_page_manager;
    if (m == nullptr)
        return;
    const int16_t mx = get_mouse_x() > 0 ? get_mouse_x() : 0;
    const int16_t my = get_mouse_y() > 0 ? get_mouse_y() : 0;
    WM_PAGE_BASE* page = WM_PAGE_BASE::get_current_page();
    // Team 0 makes the base take the coach's own club.
    auto* menu = new COACH_ACTION_MENU(mx, my, coach_id, 0, page != nullptr ? page->page_id : 0);
    WM_MANAGER* container = m->get_area_container(m->current_area_index);
    if (container == nullptr)
    {
        // Nothing has taken over the menu yet, so it must be deleted here.
        delete menu;
        return;
    }
    container->add_top_level_object(menu, false);
    // Shown as a pop-up that closes on a click beside it or Escape.
    menu->reset();
    menu->refresh();
}
