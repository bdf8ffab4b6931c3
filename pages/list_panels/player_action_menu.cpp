/*
 * Builds the pop-up of actions for one player and carries out the entry chosen. The line builder
 * walks the action ids in rising order, keeps those the action base reports available and notes
 * the sub-menu each stands in; the constructor then turns the lines into widgets. Every entry
 * carries the address of the menu's own action base and its id, so the base must be set before the
 * lines are built and must outlive the entries. The callback gets both words back, asks the base
 * again and either acts itself or hands the id to the base's handler.
 */
#include "pages/list_panels/player_action_menu.h"

#include "app/framework/app_globals.h"
#include "app/framework/page_registry.h"
#include "gui/core/wm_page_manager.h"
#include "gui/skin/gui_skin.h"
#include "gui/widgets/wm_button.h"
#include "gui/widgets/wm_manager.h"
#include "gui/widgets/wm_menu.h"
#include "model/database/database.h"
#include "model/players/player.h"
#include "model/teams/team.h"
#include "model/world/world.h"
#include "platform/mouse_handler.h"

namespace player_action_menu_impl
{
// Ids that start a sub-menu and are also entries of it. Beyond the table, 73 to 108 run in blocks
// of four: 73, 77 and so on to 105 open a block, and closes_submenu_after ends it three ids later,
// so 77 opens and 80 closes. Change both functions together.
bool opens_own_submenu(int32_t id)
{
    static constexpr int32_t ids[] = {12, 18, 20, 22, 26, 30, 33, 43, 53, 63};
    for (int32_t k : ids)
        if (k == id)
            return true;
    return id >= 73 && id <= 105 && (id - 73) % 4 == 0;
}

bool closes_submenu_after(int32_t id)
{
    static constexpr int32_t ids[] = {17, 19, 21, 25, 29, 31, 41, 51, 61, 71};
    for (int32_t k : ids)
        if (k == id)
            return true;
    return id >= 76 && id <= 108 && (id - 76) % 4 == 0;
}

bool separator_before_submenu(int32_t id)
{
    return id == 12 || id == 33 || id == 43 || id == 53 || id == 63 || (id >= 123 && id <= 165);
}
} // namespace player_action_menu_impl

namespace pami = player_action_menu_impl;

std::vector<PLAYER_ACTION_MENU_LINE> build_player_action_menu_lines(const PLAYER_ACTION_BASE& base)
{
    std::vector<PLAYER_ACTION_MENU_LINE> lines;
    int32_t open = 0;
    bool separator = true;
    const bool online = db != nullptr && db->world != nullptr && db->world->online_league_mode != 0;
    for (int32_t id = 1; id <= 171; ++id)
    {
        // Skipped ids touch neither open nor separator, so an opener or closer counts only while
        // it is available itself.
        if (!base.is_action_available(id))
            continue;
        if (id == 129 || id >= 166)
            open = 0;
        // Must run before the test below: with open at 0, ids 123 and 124 each start a new
        // sub-menu, while 125 joins the one 124 opened.
        if (id == 168 || id == 123 || id == 124 || (id == 126 && online))
        {
            open = 0;
            separator = true;
        }
        // With only 1, 12, 13 and 168 available the lines are 1 in the menu, a row opening 12,
        // then 12 and 13 inside it, then 168 back in the menu under a separator.
        if (pami::opens_own_submenu(id) || (id >= 123 && id <= 165 && open == 0))
        {
            PLAYER_ACTION_MENU_LINE line;
            line.id = id;
            line.opens_submenu = true;
            line.separator = pami::separator_before_submenu(id);
            lines.push_back(line);
            open = id;
        }
        PLAYER_ACTION_MENU_LINE line;
        line.id = id;
        line.submenu = open;
        line.separator = open == 0 && separator;
        lines.push_back(line);
        if (pami::closes_submenu_after(id))
            open = 0;
        separator = false;
    }
    return lines;
}

PLAYER_ACTION_MENU::PLAYER_ACTION_MENU(int16_t x, int16_t y, int32_t player_id, int32_t team_id,
                                       int32_t context)
    : WM_FLOATING_MENU(x, y, "", &get_gui_skin().get_style_set("FLOATING_MENU_POPUP"),
                       &get_gui_skin().get_style_set("FLOATING_MENU_TITLE"),
                       &get_gui_skin().get_style_set("FLOATING_MENU_ITEM"), nullptr, true, false,
                       &get_gui_skin().get_style_set("FLOATING_MENU_SEPARATOR"), nullptr, nullptr, nullptr,
                       nullptr)
{
    base.set_player(player_id, team_id, context);
    lines = build_player_action_menu_lines(base);
    WM_MENU* submenu = nullptr;
    for (const PLAYER_ACTION_MENU_LINE& line : lines)
    {
        if (line.opens_submenu)
        {
            submenu =
                add_submenu(base.get_submenu_title(line.id).c_str(), line.separator, true, nullptr, nullptr);
            continue;
        }
        const KWEL_STRING text = base.get_action_text(line.id);
        // Lines of a sub-menu follow its opening row directly, so the last one made is the right
        // one; if it has no popup, the entry lands in the menu itself.
        if (line.submenu != 0 && submenu != nullptr && submenu->popup_menu != nullptr)
        {
            submenu->popup_menu->add_item(text.c_str(), handle_callback, reinterpret_cast<intptr_t>(&base),
                                          line.id, false);
            submenu->place_floating_menu();
        }
        else
            add_item(text.c_str(), handle_callback, reinterpret_cast<intptr_t>(&base), line.id,
                     line.separator);
    }
    if (base.player != nullptr)
    {
        set_title(base.player->get_full_name(false).c_str());
        fit_to_items();
    }
}

WM_RESULT_CODE PLAYER_ACTION_MENU::handle_callback(WM_SCREEN_OBJECT*, intptr_t base_word, intptr_t id_word)
{
    auto* base = reinterpret_cast<PLAYER_ACTION_BASE*>(base_word);
    const int32_t id = static_cast<int32_t>(id_word);
    if (base == nullptr)
        return WM_RESULT_NOTHING;
    // What the menu offered may have changed since it opened: ask again now.
    if (!base->is_action_available(id))
        return WM_RESULT_CLOSE_TOP_LEVEL;
    if (id == 1)
    {
        const int32_t values[] = {base->player_id, 1, 0};
        open_page_with_values(4, values, 3);
        return WM_RESULT_SHOW_AREAS;
    }
    // Every other entry is carried out by the action base.
    // An entry that opened a page answers so, for the page manager to show it.
    if (id < 129 || id > 165)
    {
        const WM_RESULT_CODE result = PLAYER_ACTION_BASE::handle_callback(nullptr, base_word, id_word);
        return result == WM_RESULT_SHOW_AREAS ? result : WM_RESULT_CLOSE_TOP_LEVEL;
    }
    if (id >= 129 && id <= 165)
    {
        // Rights are asked per action: the id is added to a base code, so an action must keep its
        // number in both places.
        if (!current_user_may_act(base->team, PLAYER_ACTION_RIGHTS + id))
            return WM_RESULT_CLOSE_TOP_LEVEL;
        // A false result skips the contract check and the rebuild, yet the menu closes either way.
        if (base->perform_action(id, 0, false))
        {
            if (TEAM* organization = db->get_team(base->organization_id))
                organization->check_organization_contracts();
            if (app_page_manager != nullptr)
                app_page_manager->request_rebuild(AREA_CONTENT);
        }
    }
    return WM_RESULT_CLOSE_TOP_LEVEL;
}

void open_player_action_menu(int32_t player_id, int32_t page_id)
{
    WM_PAGE_MANAGER* m = app_page_manager;
    if (m == nullptr)
        return;
    const int16_t mx = get_mouse_x() > 0 ? get_mouse_x() : 0;
    const int16_t my = get_mouse_y() > 0 ? get_mouse_y() : 0;
    auto* menu = new PLAYER_ACTION_MENU(mx, my, player_id, 0, page_id);
    WM_MANAGER* container = m->get_area_container(m->current_area_index);
    if (container == nullptr)
    {
        // No container took the menu, so it is still this function's to free.
        delete menu;
        return;
    }
    container->add_top_level_object(menu, false);
    // Shown as a pop-up that closes on a click beside it or Escape.
    menu->reset();
    menu->refresh();
}
