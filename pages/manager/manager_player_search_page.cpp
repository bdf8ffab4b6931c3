#include "pages/manager/manager_player_search_page.h"

#include "app/framework/app_globals.h"
#include "app/framework/page_registry.h"
#include "gui/app/panel_frame.h"
#include "gui/widgets/wm_manager.h"
#include "model/database/database.h"
#include "model/people/human_manager.h"
#include "model/players/player.h"
#include "model/teams/team.h"
#include "pages/list_panels/player_list_panel.h"
#include "platform/app_hooks.h"
#include "platform/fatal_error.h"
#include "util/page_link.h"

namespace manager_player_search_page_impl
{
constexpr MANAGER_SEARCH_PAGE::TEXTS TEXTS = {"Player Search & Shortlist", "Player Search", "Player Shortlist", "MANAGER_PLAYER_SEARCH_PAGE"};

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
    : MANAGER_SEARCH_PAGE(MANAGER_PLAYER_SEARCH_PAGE_ID, tab, mplayerspi::TEXTS)
{
}

MANAGER_PLAYER_SEARCH_PAGE::MANAGER_PLAYER_SEARCH_PAGE(PAGE_LINK& link)
    : MANAGER_SEARCH_PAGE(MANAGER_PLAYER_SEARCH_PAGE_ID, 1, mplayerspi::TEXTS)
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

bool MANAGER_PLAYER_SEARCH_PAGE::write_to_page_link(PAGE_LINK* link)
{
    if (!link->write_long(static_cast<uint32_t>(user_id)) || link->has_failed())
        fatal_error("MANAGER_PLAYER_SEARCH_PAGE::write_to_page_link - unable to write user id to page link");
    if (!link->write_long(static_cast<uint32_t>(tab_item_id)) || link->has_failed())
        fatal_error("MANAGER_PLAYER_SEARCH_PAGE::write_to_page_link - unable to write tab item id to page link");
    return true;
}

void MANAGER_PLAYER_SEARCH_PAGE::open_on_tab(int32_t tab)
{
    new MANAGER_PLAYER_SEARCH_PAGE(tab);
}

const PTRARRAY& MANAGER_PLAYER_SEARCH_PAGE::get_shortlist(const HUMAN_MANAGER& manager) const
{
    return manager.player_shortlist;
}

void MANAGER_PLAYER_SEARCH_PAGE::forget_list_panel()
{
    list_panel = nullptr;
}

void MANAGER_PLAYER_SEARCH_PAGE::add_list_panel(WM_MANAGER* centre)
{
    list_panel = new PLAYER_LIST_PANEL(0, 0, static_cast<int16_t>(centre->width - 1), static_cast<int16_t>(centre->height - 1),
                                       tab_item_id == 1 ? PLAYER_LIST_SEARCH : PLAYER_LIST_SHORTLIST, &listed, 0, frame, 0, 0);
    frame->add_object(list_panel, true);
}

void MANAGER_PLAYER_SEARCH_PAGE::fill_search_list()
{
    // Every active player; one signed in the last 14 days is held back, as hidden ones are.
    // The signing's counter runs 90 days (the trade rules read all of it), so only its first
    // 14 hide him here: a search held back for the whole counter was empty from the
    // inaugural draft to the end of March, every club's players signed that day.
    constexpr int32_t held_back_days = 14;
    for (int32_t i = 0; i < db->players.count; ++i)
        if (auto* p = static_cast<PLAYER*>(db->players.items[i]);
            p != nullptr && p->retired == 0 && !p->is_deleted() && p->hidden == 0 &&
            p->signing_hold_days <= TEAM_SIGNING_HOLD_DAYS - held_back_days)
            listed.add(p);
}

void register_manager_player_search_page()
{
    register_page_maker(MANAGER_PLAYER_SEARCH_PAGE_ID, mplayerspi::make_page);
    register_page_opener(MANAGER_PLAYER_SEARCH_PAGE_ID, mplayerspi::open_page);
}
