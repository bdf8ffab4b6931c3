/*
 * Lists the open game's human managers in a six-column grid, one row for each manager not marked
 * deleted. The user id travels through the page link, but the list does not depend on it.
 * create_page builds frame, title, headings and rows in one pass over the global db, and
 * monitor_page afterwards only looks for a help request. Clicks on nations and teams bypass
 * handle_page and go to the framework's global handler.
 */
#include "pages/shell/game_general_manager_status_page.h"

#include <string>

#include "app/framework/app_framework.h"
#include "app/framework/app_globals.h"
#include "gui/app/panel_frame.h"
#include "gui/skin/gui_skin.h"
#include "gui/widgets/wm_button.h"
#include "gui/widgets/wm_grid.h"
#include "gui/widgets/wm_manager.h"
#include "model/database/database.h"
#include "model/people/human_manager.h"
#include "model/world/world.h"
#include "pages/shell/shell_pages.h"
#include "pages/shell/static_info_page.h"
#include "platform/app_hooks.h"
#include "platform/fatal_error.h"
#include "platform/image.h"
#include "platform/keyboard_handler.h"
#include "platform/translation.h"
#include "util/number_texts.h"
#include "util/vocabulary_texts.h"

namespace game_general_manager_status_page_impl
{
constexpr int32_t PAGE_ID = 20;
constexpr int32_t KEY_F1 = 67;
// Sent with the clicked cell's team or nation id as the value.
constexpr int32_t COMMAND_TEAM = -1004;
constexpr int32_t COMMAND_NATION = -1012;
constexpr const char* CLASS_NAME = "GAME_GENERAL_MANAGER_STATUS_PAGE";

WM_RESULT_CODE global_callback(WM_SCREEN_OBJECT* object, intptr_t command, intptr_t value)
{
    return APP_FRAMEWORK::global_handle_callback(object, command, value);
}
} // namespace game_general_manager_status_page_impl

namespace ggmi = game_general_manager_status_page_impl;

std::string make_manager_record_text(int32_t wins, int32_t losses, int32_t games)
{
    // The casts keep the fraction: 90 wins in 150 games give 0.6, where integer division would
    // give 0. The divisor is games, not wins plus losses, and a manager without games gets 0.0
    // instead of a division by zero.
    const double pct = games > 0 ? static_cast<double>(wins) / static_cast<double>(games) : 0.0;
    return std::to_string(wins) + "-" + std::to_string(losses) + ", " + get_double_string(pct, 3).c_str() +
           " PCT";
}

GAME_GENERAL_MANAGER_STATUS_PAGE::GAME_GENERAL_MANAGER_STATUS_PAGE() : PAGE_BASE(ggmi::PAGE_ID) {}

GAME_GENERAL_MANAGER_STATUS_PAGE::GAME_GENERAL_MANAGER_STATUS_PAGE(PAGE_LINK* link) : PAGE_BASE(ggmi::PAGE_ID)
{
    // user_id already holds its default of -1 here, because member initialisers run before the
    // constructor body.
    read_info_page_user_id(link, ggmi::CLASS_NAME, &user_id);
}

bool make_game_general_manager_status_page(PAGE_LINK& link)
{
    new GAME_GENERAL_MANAGER_STATUS_PAGE(&link);
    return true;
}

bool GAME_GENERAL_MANAGER_STATUS_PAGE::write_to_page_link(PAGE_LINK* link)
{
    // Uses the same class name as the constructor that reads the id back; change both together.
    write_info_page_user_id(link, ggmi::CLASS_NAME, user_id);
    return true;
}

WM_RESULT_CODE GAME_GENERAL_MANAGER_STATUS_PAGE::handle_page(WM_SCREEN_OBJECT*, intptr_t, intptr_t)
{
    return WM_RESULT_NOTHING;
}

WM_RESULT_CODE GAME_GENERAL_MANAGER_STATUS_PAGE::monitor_page()
{
    // The queue is held while the last key is examined, so each way out has to release it. With
    // anything in top_level_list the request is left alone: help_requested stays set and this page
    // does not take the key.
    take_key_queue();
    if ((peek_last_key() == ggmi::KEY_F1 || help_requested) && top_level_list.empty())
    {
        help_requested = false;
        get_last_key();
        // Released before help opens, so the queue is not still held during that call.
        release_key_queue();
        APP_FRAMEWORK::open_help_for_id(ggmi::PAGE_ID, 0, 0);
        return WM_RESULT_NOTHING;
    }
    release_key_queue();
    return WM_RESULT_NOTHING;
}

void GAME_GENERAL_MANAGER_STATUS_PAGE::create_page()
{
    GUI_SKIN& skin = get_gui_skin();
    const int16_t w = get_width();
    const int16_t h = get_height();
    auto* frame = new PANEL_FRAME(&skin, 0, 0, static_cast<int16_t>(w - 1), static_cast<int16_t>(h - 1),
                                  translate("Human General Managers in this Baseball World"), nullptr, 0, -1,
                                  -1, 0, nullptr, nullptr, 0, 0);
    if (frame == nullptr)
        fatal_error("%s", "GAME_GENERAL_MANAGER_STATUS_PAGE::create_page - unable to create panel frame");
    add_object(frame, true);
    // The frame is already on the page at this point; a failed title leaves it there empty, with
    // grid still null.
    if (!set_title(translate("Human Managers"), " ", translate("Human Managers Status")))
    {
        error_msgbox("GAME_GENERAL_MANAGER_STATUS_PAGE::create_page - unable to set title");
        return;
    }
    WM_MANAGER* centre = frame->get_content();
    // Without a content area the grid falls back to the page's own size.
    const int16_t W = centre != nullptr ? centre->width : w;
    const int16_t H = centre != nullptr ? centre->height : h;
    // Widths, headings and heading styles run in parallel, and the cell calls below use the same
    // column numbers 0 to 5. A new column needs an entry in each array and a new count.
    const int16_t widths[6] = {3, 1, 3, 4, 3, 2};
    grid = new WM_GRID(0, 0, static_cast<int16_t>(W - 1), static_cast<int16_t>(H - 1), 0, 6, widths,
                       skin.get_style_set("GRID_BLUE_LINES_FILL_LINES"),
                       skin.get_style_set("TABLE_SCROLLBAR"), nullptr, 0, 0);
    const char* headings[6] = {"Manager",         "Age",       "Nationality", "Current Team",
                               "Lifetime Record", "Reputation"};
    const char* heading_styles[6] = {"GRID_TITLE_LEFT", "GRID_TITLE", "GRID_TITLE_LEFT",
                                     "GRID_TITLE_LEFT", "GRID_TITLE", "GRID_TITLE"};
    for (int16_t c = 0; c < 6; ++c)
        grid->new_cell_label(c, 0, translate(headings[c]), skin.get_style_set(heading_styles[c]));
    // Ages are reckoned at the game world's date; with no world a default date stands in.
    const CALENDAR_DATE today = db->world != nullptr ? db->world->date : CALENDAR_DATE();
    int32_t row = 0;
    for (int32_t i = 0; i < db->human_managers.count; ++i)
    {
        auto* manager = static_cast<HUMAN_MANAGER*>(db->human_managers.items[i]);
        if (manager == nullptr || manager->deleted != 0)
            continue;
        // Counted apart from i so that skipped managers leave no gap, and raised first because row
        // 0 holds the headings. If the second of three managers is deleted, the others land in
        // rows 1 and 2.
        ++row;
        grid->new_cell_label(0, row, manager->get_full_name(false).c_str(),
                             skin.get_style_set("GRID_ENTRY_LEFT"));
        grid->new_cell_label(1, row, std::to_string(manager->get_age_at(today)).c_str(),
                             skin.get_style_set("GRID_ENTRY"));
        // The flag is optional: a nation without one still gets its clickable name.
        if (WM_BUTTON* nation =
                grid->new_cell_button(2, row, db->get_nationality_name(manager->nation_id).c_str(),
                                      skin.get_style_set("PANEL_PROFILE_ENTRY"), ggmi::global_callback,
                                      ggmi::COMMAND_NATION, manager->nation_id, 1))
            if (const IMAGE* flag = db->get_nation_flag(manager->nation_id))
                nation->icon.copy_from(*flag);
        // Team ids count from 1, so 0 or below means unemployed and gets a plain label with
        // nothing to click.
        if (manager->team_id >= 1)
        {
            const std::string team = std::string(db->get_team_name(manager->team_id, true).c_str()) + " (" +
                                     db->get_league_abbr(manager->league_id).c_str() + ")";
            grid->new_cell_button(3, row, team.c_str(), skin.get_style_set("GRID_ENTRY_LEFT"),
                                  ggmi::global_callback, ggmi::COMMAND_TEAM, manager->team_id, 1);
        }
        else
            grid->new_cell_label(3, row, "Unemployed", skin.get_style_set("GRID_ENTRY_LEFT"));
        MANAGER_RECORD_TOTALS totals;
        manager->total_record(&totals, 0);
        grid->new_cell_label(4, row, make_manager_record_text(totals.w, totals.l, totals.g).c_str(),
                             skin.get_style_set("GRID_ENTRY"));
        grid->new_cell_label(5, row, get_gm_reputation_string(manager->get_reputation()).c_str(),
                             skin.get_style_set("GRID_ENTRY"));
    }
    // Done once after the last row is filled, before the grid joins the frame.
    grid->update_visible_rows();
    frame->add_object(grid, true);
}
