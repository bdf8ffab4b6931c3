// The scouting reports tab of the player page: the reports grid in the upper half and
// the written report of the user's head scout (or the association) below it.
#include <algorithm>
#include <string>

#include "app/framework/hyper_text.h"
#include "gui/app/panel_frame.h"
#include "gui/core/wm_script.h"
#include "gui/skin/gui_skin.h"
#include "gui/widgets/wm_grid.h"
#include "gui/widgets/wm_manager.h"
#include "model/database/database.h"
#include "model/people/human_manager.h"
#include "model/players/player.h"
#include "model/teams/team.h"
#include "pages/player/player_page.h"
#include "pages/player/player_panel_grid.h"
#include "pages/player/player_scouting_lines.h"
#include "pages/player/player_text_box.h"

namespace player_scouting_tab_impl
{
const WM_STYLE_SET& style(const char* name)
{
    return get_gui_skin().get_style_set(name);
}

const TEAM* find_user_team()
{
    if (db == nullptr || db->current_manager == nullptr)
        return nullptr;
    return db->get_team(db->current_manager->team_id);
}
} // namespace player_scouting_tab_impl

namespace psct = player_scouting_tab_impl;

void PLAYER_PAGE::create_scouting_reports_tab()
{
    PLAYER* player = db != nullptr ? db->get_player(user_id) : nullptr;
    if (player == nullptr || frame == nullptr)
        return;
    create_player_header();
    const WM_STYLE_SET& centre = psct::style("PANEL_FRAME_CENTRE");
    const int16_t w = frame->get_centre_width();
    const int16_t h = frame->get_centre_height();
    const int32_t row_height = player_row_height();
    const int32_t left = content_width + centre.x_spacing;
    const int32_t bottom = h / 2 - centre.y_spacing;
    content_x = left;
    panel_rows = (h / 2 - centre.y_spacing) / row_height;
    content_width = (w - left) / 4 - centre.x_spacing;

    const SCOUTING_TAB_CONTENT content = build_scouting_tab_content(*player, psct::find_user_team());
    auto* grid = new WM_GRID(static_cast<int16_t>(left), 0, static_cast<int16_t>(w - 1), static_cast<int16_t>(bottom),
                             7, SCOUTING_TITLE_COLUMNS, static_cast<int16_t>(std::max<int32_t>(1, (h / 2) / row_height)),
                             psct::style("GRID_BLUE_FILL_LINES"), psct::style("BLANK"), nullptr, 0, 0);
    fill_stat_grid(grid, content.lines, 0);
    frame->add_object(grid, true);

    // The report box: an outer frame and the box that holds the title and the text.
    const int16_t box_top = static_cast<int16_t>(bottom + get_gui_skin().get_constant("MIDDLE_AREA_PANEL_X_GAP"));
    frame->add_object(new WM_SCRIPT(static_cast<int16_t>(left), box_top, w, static_cast<int16_t>(h - 1),
                                    psct::style("BOX_STATS"), ""),
                      true);
    auto* box = new WM_SCRIPT(static_cast<int16_t>(left), box_top, w, static_cast<int16_t>(h - 1),
                              psct::style("BOX_STATS"), "");
    frame->add_object(box, true);
    const int16_t bw = box->get_width();
    const int16_t bh = box->get_height();
    auto* title = new WM_SCRIPT(22, 0, -1, 20, psct::style("DEFAULT"), content.box_title.c_str());
    box->add_object(title, true);

    auto* text = new HYPER_TEXT(nullptr, 4, 24, static_cast<int16_t>(4 + bw - 8), static_cast<int16_t>(24 + bh - 28),
                                "BLACK");
    text->set_text(write_scouting_box_text(content.box_report).c_str());
    // A long report scrolls inside the box.
    add_player_text_box(box, text, 4, 24, static_cast<int16_t>(bw - 4), static_cast<int16_t>(bh - 4), bh - 28);
}
