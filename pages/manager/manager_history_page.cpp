/*
 * Shows the current manager's career as a table inside a titled frame. create_page gathers the
 * year, the state of his league and his record totals into an options struct, lets
 * compose_managerial_history turn his stored history into rows, and has
 * build_managerial_history_grid lay them out to the frame's centre size. The manager is taken from
 * the database at each build; the user_id from the link plays no part in it.
 */
#include "pages/manager/manager_history_page.h"

#include <string>

#include "app/framework/app_framework.h"
#include "app/framework/app_globals.h"
#include "app/framework/page_registry.h"
#include "gui/app/panel_frame.h"
#include "gui/widgets/wm_manager.h"
#include "gui/core/wm_page_manager.h"
#include "gui/skin/gui_skin.h"
#include "gui/widgets/wm_grid.h"
#include "model/database/database.h"
#include "model/people/human_manager.h"
#include "model/teams/team.h"
#include "model/world/league.h"
#include "model/world/world.h"
#include "pages/manager/managerial_history_table.h"
#include "platform/app_hooks.h"
#include "platform/fatal_error.h"
#include "platform/keyboard_handler.h"
#include "util/page_link.h"

namespace manager_history_page_impl
{
constexpr int32_t KEY_F1 = 67;
// Compared with league_state to tell the history table whether the league is in its offseason.
constexpr uint8_t LEAGUE_STATE_OFFSEASON = 4;
} // namespace manager_history_page_impl

namespace mhpgi = manager_history_page_impl;

MANAGER_HISTORY_PAGE::MANAGER_HISTORY_PAGE() : PAGE_BASE(MANAGER_HISTORY_PAGE_ID) {}

MANAGER_HISTORY_PAGE::MANAGER_HISTORY_PAGE(PAGE_LINK& link) : PAGE_BASE(MANAGER_HISTORY_PAGE_ID)
{
    int32_t id = -1;
    // If the id cannot be read, the link is marked failed and user_id keeps -1; the page object
    // exists all the same.
    if (!link.read_long(&id) || link.has_failed())
    {
        link.mark_failed();
        error_msgbox("MANAGER_HISTORY_PAGE::MANAGER_HISTORY_PAGE - unable to read user id from page link");
        return;
    }
    user_id = id;
}

bool MANAGER_HISTORY_PAGE::write_to_page_link(PAGE_LINK* link)
{
    if (!link->write_long(static_cast<uint32_t>(user_id)) || link->has_failed())
        fatal_error("MANAGER_HISTORY_PAGE::write_to_page_link - unable to write user id to page link");
    return true;
}

WM_RESULT_CODE MANAGER_HISTORY_PAGE::monitor()
{
    // Taking and releasing the key queue must stay paired on both paths, and the release comes
    // before the help opens or the base class runs.
    take_key_queue();
    const bool f1 = peek_last_key() == mhpgi::KEY_F1;
    if ((f1 || help_requested) && count_visible_top_level_objects() == 0)
    {
        if (f1)
            get_last_key();
        release_key_queue();
        help_requested = false;
        APP_FRAMEWORK::open_help_for_id(MANAGER_HISTORY_PAGE_ID, 0, 0);
        return WM_RESULT_NOTHING;
    }
    release_key_queue();
    return PAGE_BASE::monitor();
}

WM_RESULT_CODE MANAGER_HISTORY_PAGE::handle_page(WM_SCREEN_OBJECT*, intptr_t, intptr_t)
{
    return WM_RESULT_NOTHING;
}

void MANAGER_HISTORY_PAGE::create_page()
{
    // Cleared ahead of the early returns, so that a build without a manager leaves null pointers
    // and not those of the former build.
    frame = nullptr;
    grid = nullptr;
    HUMAN_MANAGER* manager = db != nullptr ? db->current_manager : nullptr;
    if (manager == nullptr)
        return;
    const std::string title = std::string(manager->get_full_name(false).c_str()) + " History";
    // An unset size falls back to 640 by 480, giving a frame from 0 to 639 and 0 to 479.
    const int16_t w = get_width() > 0 ? get_width() : 640;
    const int16_t h = get_height() > 0 ? get_height() : 480;
    frame = new PANEL_FRAME(&get_gui_skin(), 0, 0, static_cast<int16_t>(w - 1), static_cast<int16_t>(h - 1),
                            title.c_str(), nullptr, 0, -1, -1, 0, nullptr, page_handle_callback, 0, 0);
    if (frame == nullptr)
        fatal_error("MANAGER_HISTORY_PAGE::create_page - unable to create panel frame");
    add_object(frame, true);
    // No club, a club not found or a logo without width all lead to a title without a picture.
    const TEAM* team = manager->team_id > 0 ? db->get_team(manager->team_id) : nullptr;
    const IMAGE* images[3] = {nullptr, nullptr, nullptr};
    if (team != nullptr && team->get_logo_image().get_width() > 0)
        images[1] = &team->get_logo_image();
    if (!set_title(title.c_str(), " ", title.c_str(), 0, 0, images[1] != nullptr ? images : nullptr))
    {
        error_msgbox("MANAGER_HISTORY_PAGE::create_page - unable to set title");
        return;
    }
    MANAGERIAL_HISTORY_OPTIONS options;
    // Without a world the year is 0.
    options.current_year = db->world != nullptr ? db->world->date.get_year() : 0;
    // A manager without a league, or whose league is not found, is treated as not being in the
    // offseason.
    const LEAGUE* league = manager->league_id > 0 ? db->get_league(manager->league_id) : nullptr;
    options.league_offseason = league != nullptr && league->league_state == mhpgi::LEAGUE_STATE_OFFSEASON;
    MANAGER_RECORD_TOTALS totals;
    // The totals are filled in before the rows are composed, since the composer sees them only
    // through options.
    manager->total_record(&totals, 0);
    options.total_wins = totals.w;
    options.total_losses = totals.l;
    options.total_pct = totals.pct;
    const auto rows = compose_managerial_history(manager->history, options);
    // The frame must exist by now, as the grid takes its size from the frame's centre.
    grid = build_managerial_history_grid(rows, false, frame->get_centre_width(),
                                         frame->get_centre_height());
    frame->add_object(grid, true);
}

namespace manager_history_page_impl
{
bool make_page(PAGE_LINK& link)
{
    // No page manager means no owner for the page, so none is created.
    if (app_page_manager == nullptr)
        return false;
    new MANAGER_HISTORY_PAGE(link); // the content area owns it
    return true;
}

bool open_page(const int32_t*, int32_t)
{
    if (app_page_manager == nullptr)
        return false;
    new MANAGER_HISTORY_PAGE();
    return true;
}
} // namespace manager_history_page_impl

void register_manager_history_page()
{
    // One id for both ways in: from a saved link and from an opener's values.
    register_page_maker(MANAGER_HISTORY_PAGE_ID, mhpgi::make_page);
    register_page_opener(MANAGER_HISTORY_PAGE_ID, mhpgi::open_page);
}
