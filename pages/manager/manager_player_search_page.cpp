#include "pages/manager/manager_player_search_page.h"

#include <string>

#include "app/framework/app_framework.h"
#include "app/framework/app_globals.h"
#include "app/framework/page_registry.h"
#include "gui/app/panel_frame.h"
#include "gui/skin/gui_skin.h"
#include "gui/widgets/wm_manager.h"
#include "model/players/player.h"
#include "model/database/database.h"
#include "model/people/human_manager.h"
#include "model/teams/team.h"
#include "pages/list_panels/player_list_panel.h"
#include "platform/app_hooks.h"
#include "platform/fatal_error.h"
#include "platform/keyboard_handler.h"
#include "platform/translation.h"
#include "util/page_link.h"

namespace manager_player_search_page_impl
{
constexpr int32_t KEY_F1 = 67;
constexpr const char* TITLE = "Player Search & Shortlist";
constexpr const char* TAB_CAPTIONS[2] = {"Player Search", "Player Shortlist"};

bool make_page(PAGE_LINK& link)
{
    if (app_page_manager == nullptr)
        return false;
    new MANAGER_PLAYER_SEARCH_PAGE(link); // the content area owns it
    return true;
}

bool open_page(const int32_t* values, int32_t count)
{
    if (app_page_manager == nullptr)
        return false;
    new MANAGER_PLAYER_SEARCH_PAGE(count >= 2 && values[1] == 2 ? 2 : 1);
    return true;
}
} // namespace manager_player_search_page_impl

namespace mplayerspi = manager_player_search_page_impl;

MANAGER_PLAYER_SEARCH_PAGE::MANAGER_PLAYER_SEARCH_PAGE(int32_t tab)
    : PAGE_BASE(MANAGER_PLAYER_SEARCH_PAGE_ID), tab_item_id(tab)
{
}

MANAGER_PLAYER_SEARCH_PAGE::MANAGER_PLAYER_SEARCH_PAGE(PAGE_LINK& link) : PAGE_BASE(MANAGER_PLAYER_SEARCH_PAGE_ID)
{
    int32_t id = -1;
    int32_t tab = 1;
    if (!link.read_long(&id) || !link.read_long(&tab) || link.has_failed())
    {
        link.mark_failed();
        error_msgbox("MANAGER_PLAYER_SEARCH_PAGE::MANAGER_PLAYER_SEARCH_PAGE - unable to read user id from page link");
        return;
    }
    user_id = id;
    // A link of another tab number opens the search.
    tab_item_id = tab == 2 ? 2 : 1;
}

MANAGER_PLAYER_SEARCH_PAGE::~MANAGER_PLAYER_SEARCH_PAGE()
{
    listed.clear();
}

bool MANAGER_PLAYER_SEARCH_PAGE::write_to_page_link(PAGE_LINK* link)
{
    if (!link->write_long(static_cast<uint32_t>(user_id)) || link->has_failed())
        fatal_error("MANAGER_PLAYER_SEARCH_PAGE::write_to_page_link - unable to write user id to page link");
    if (!link->write_long(static_cast<uint32_t>(tab_item_id)) || link->has_failed())
        fatal_error("MANAGER_PLAYER_SEARCH_PAGE::write_to_page_link - unable to write tab item id to page link");
    return true;
}

WM_RESULT_CODE MANAGER_PLAYER_SEARCH_PAGE::monitor()
{
    take_key_queue();
    const bool f1 = peek_last_key() == mplayerspi::KEY_F1;
    if ((f1 || help_requested) && count_visible_top_level_objects() == 0)
    {
        if (f1)
            get_last_key();
        release_key_queue();
        help_requested = false;
        APP_FRAMEWORK::open_help_for_id(MANAGER_PLAYER_SEARCH_PAGE_ID, tab_item_id, 0);
        return WM_RESULT_NOTHING;
    }
    release_key_queue();
    return PAGE_BASE::monitor();
}

WM_RESULT_CODE MANAGER_PLAYER_SEARCH_PAGE::handle_page(WM_SCREEN_OBJECT* object, intptr_t, intptr_t)
{
    // A tab click: the page anew on that tab (the list panel handles its own widgets).
    if (object == nullptr || object != frame)
        return WM_RESULT_NOTHING;
    new MANAGER_PLAYER_SEARCH_PAGE(frame->selected_id == 2 ? 2 : 1);
    return WM_RESULT_SHOW_AREAS;
}

void MANAGER_PLAYER_SEARCH_PAGE::create_page()
{
    frame = nullptr;
    list_panel = nullptr;
    listed.clear();
    PANEL_FRAME_TAB tabs[2];
    tabs[0].set(translate(mplayerspi::TAB_CAPTIONS[0]), 0, 1, 0, 0);
    tabs[1].set(translate(mplayerspi::TAB_CAPTIONS[1]), 0, 2, 0, 0);
    const int16_t w = get_width() > 0 ? get_width() : 640;
    const int16_t h = get_height() > 0 ? get_height() : 480;
    frame = new PANEL_FRAME(&get_gui_skin(), 0, 0, static_cast<int16_t>(w - 1), static_cast<int16_t>(h - 1), nullptr,
                            tabs, 2, tab_item_id, -1, 1, nullptr, page_handle_callback, 0, 0);
    if (frame == nullptr)
        fatal_error("MANAGER_PLAYER_SEARCH_PAGE::create_page - unable to create panel frame");
    add_object(frame, true);
    const HUMAN_MANAGER* manager = db != nullptr ? db->current_manager : nullptr;
    const TEAM* team = manager != nullptr && manager->team_id != 0 ? db->get_team(manager->team_id) : nullptr;
    const IMAGE* images[3] = {nullptr, team != nullptr && team->logo_image.get_width() > 0 ? &team->logo_image : nullptr,
                              nullptr};
    const char* caption = translate(mplayerspi::TAB_CAPTIONS[tab_item_id == 2 ? 1 : 0]);
    if (!set_title(mplayerspi::TITLE, caption, caption, 0, 0, images[1] != nullptr ? images : nullptr))
    {
        error_msgbox("MANAGER_PLAYER_SEARCH_PAGE::create_page - unable to set title");
        return;
    }
    if (db == nullptr || (tab_item_id != 1 && tab_item_id != 2))
        return;
    if (tab_item_id == 1)
        fill_search_list();
    else if (manager != nullptr)
        for (int32_t i = 0; i < manager->player_shortlist.count; ++i)
            listed.add(manager->player_shortlist.items[i]);
    WM_MANAGER* centre = frame->get_content();
    list_panel = new PLAYER_LIST_PANEL(0, 0, static_cast<int16_t>(centre->width - 1), static_cast<int16_t>(centre->height - 1),
                              tab_item_id == 1 ? PLAYER_LIST_SEARCH : PLAYER_LIST_SHORTLIST, &listed, 0, frame, 0, 0);
    frame->add_object(list_panel, true);
}

void MANAGER_PLAYER_SEARCH_PAGE::fill_search_list()
{
    // Every active player (a player signed in the last 14 days is held back, as hidden ones are).
    for (int32_t i = 0; i < db->players.count; ++i)
        if (auto* p = static_cast<PLAYER*>(db->players.items[i]); p != nullptr && p->retired == 0 && !p->is_deleted() && p->signing_hold_days == 0 && p->hidden == 0)
            listed.add(p);
}

void register_manager_player_search_page()
{
    register_page_maker(MANAGER_PLAYER_SEARCH_PAGE_ID, mplayerspi::make_page);
    register_page_opener(MANAGER_PLAYER_SEARCH_PAGE_ID, mplayerspi::open_page);
}
