// The lineup tabs: a club's players on the left, its batting order with each spot's
// position and its starting (or current) pitcher on the right. Players are dragged from
// the list onto a spot or the pitcher's box; the drop rules decide what a drop does.
#include <algorithm>
#include <string>

#include "app/framework/app_framework.h"
#include "gui/app/panel_frame.h"
#include "gui/core/wm_script.h"
#include "gui/skin/gui_skin.h"
#include "gui/widgets/wm_button.h"
#include "gui/widgets/wm_grid.h"
#include "gui/widgets/wm_list_box.h"
#include "gui/widgets/wm_manager.h"
#include "model/database/database.h"
#include "model/players/player.h"
#include "model/teams/team.h"
#include "pages/live_game/game_page.h"
#include "platform/translation.h"
#include "sim/engine/game.h"
#include "util/baseball_code_texts.h"

namespace game_lineup_panel_impl
{
// Where a drag comes from, as the drop rules read it.
constexpr intptr_t FROM_LIST = 0;
constexpr intptr_t FROM_LINEUP = 1;

int16_t to16(int32_t v)
{
    return static_cast<int16_t>(v);
}

void make_draggable(WM_BUTTON* button, int32_t player_id, intptr_t source)
{
    if (button == nullptr || player_id <= 0)
        return;
    button->drag_callback = APP_FRAMEWORK::handle_drag_and_drop;
    button->drag_user_data_1 = player_id;
    button->drag_user_data_2 = source;
    button->drag_events = WM_DRAG_STARTED | WM_DRAG_RELEASED_OVER_OTHER;
}

std::string player_name(const PLAYER* player)
{
    if (player == nullptr)
        return std::string();
    return std::string(player->get_first_name()) + " " + player->get_last_name();
}
} // namespace game_lineup_panel_impl

namespace glpi = game_lineup_panel_impl;

void GAME_PAGE::create_lineup_panel(int32_t side)
{
    if (panel_frame == nullptr || game == nullptr || side < 0 || side >= GAME_SIDES || game->teams[side] == nullptr)
        return;
    lineup_team = side;
    TEAM* team = game->teams[side];
    GUI_SKIN& skin = get_gui_skin();
    WM_MANAGER* content = panel_frame->get_content();
    const int32_t W = content != nullptr ? content->width : get_width();
    const int32_t H = content != nullptr ? content->height : get_height();
    const int32_t gap = skin.get_constant("MIDDLE_AREA_PANEL_X_GAP");
    const bool pre_game = is_pre_game();
    const uint8_t* manual =
        game->options == nullptr ? nullptr : pre_game ? game->options->manual_lineup : game->options->manual_substitutions;
    const bool human_side = manual != nullptr && manual[side] != 0;
    const WM_STYLE_SET& grid_style = skin.get_style_set("GRID_BLUE_LINES_FILL_LINES");
    const WM_STYLE_SET& bar = skin.get_style_set("TABLE_SCROLLBAR");
    const WM_STYLE_SET& entry = skin.get_style_set("GRID_ENTRY_SMALL");
    const WM_STYLE_SET& link = skin.get_style_set("GRID_ENTRY_BUTTON");
    const WM_STYLE_SET& title = skin.get_style_set("GRID_TITLE_LEFT");

    // The club's players: everyone of the game's roster who is not in the lineup.
    const int32_t list_right = W / 2 - gap;
    const int16_t list_widths[2] = {-40, 1};
    auto* list = new WM_GRID(0, 0, glpi::to16(list_right), glpi::to16(H - 1), 0, 2, list_widths, grid_style, bar,
                             nullptr, 0, 0);
    panel_frame->add_object(list, true);
    list->new_cell_label(0, 0, translate("Pos"), title);
    list->new_cell_label(1, 0, translate("Players"), title);
    int32_t row = 1;
    for (int32_t i = 0; i < team->player_list.count; ++i)
    {
        auto* player = static_cast<PLAYER*>(team->player_list.items[i]);
        if (player == nullptr)
            break;
        if (team->is_in_game_lineup(player->id) || player->id == team->game_starting_pitcher_id)
            continue;
        list->new_cell_label(0, row, get_position_short_string(static_cast<uint8_t>(player->position)).c_str(),
                             entry);
        WM_BUTTON* name = list->new_cell_button(1, row, glpi::player_name(player).c_str(), link, nullptr, 0, 0, 2);
        if (human_side)
            glpi::make_draggable(name, player->id, glpi::FROM_LIST);
        ++row;
    }

    // The batting order, then the pitcher.
    const int32_t left = list_right + gap + 1;
    const int16_t widths[3] = {-30, 1, -70};
    // Rows tall enough for the position drop-downs; the grids show all their rows.
    const int32_t row_height = std::max<int32_t>(20, get_grid_row_height(grid_style, &entry));
    const int32_t edges = std::max<int32_t>(0, grid_style.border_top_gap) +
                          std::max<int32_t>(0, grid_style.border_bottom_gap) + 4;
    const int32_t order_bottom = 10 * row_height + edges;
    lineup_grid = new WM_GRID(glpi::to16(left), 0, glpi::to16(W - 1), glpi::to16(order_bottom),
                              glpi::to16(row_height), 3, widths,
                              grid_style, bar, nullptr, 0, 0);
    panel_frame->add_object(lineup_grid, true);
    lineup_grid->new_cell_label(1, 0, translate(pre_game ? "Starting Lineup" : "Current Lineup"), title);
    for (int32_t spot = 0; spot < TEAM_LINEUP_SPOTS; ++spot)
    {
        const int32_t slot = spot + 1;
        const TEAM_LINEUP_SPOT& place = team->game_lineup[spot];
        const PLAYER* player = place.player_id > 0 && db != nullptr ? db->get_player(place.player_id) : nullptr;
        lineup_cells[slot] = lineup_grid->new_cell_label(0, slot, (std::to_string(slot) + ".").c_str(), entry);
        WM_BUTTON* name = lineup_grid->new_cell_button(1, slot, player != nullptr ? glpi::player_name(player).c_str() : "-",
                                                       link, nullptr, 0, 0, 2);
        lineup_name_buttons[slot] = name;
        if (human_side && player != nullptr)
            glpi::make_draggable(name, player->id, glpi::FROM_LINEUP);
        if (player != nullptr)
        {
            WM_LIST_BOX* positions = create_position_list(spot, place.position);
            if (!human_side)
                positions->set_enabled(false);
            lineup_grid->set_cell(2, slot, positions);
            position_lists[slot] = positions;
        }
    }
    const int32_t pitcher_top = order_bottom + gap + 1;
    pitcher_grid = new WM_GRID(glpi::to16(left), glpi::to16(pitcher_top), glpi::to16(W - 1),
                               glpi::to16(pitcher_top + 2 * row_height + edges), glpi::to16(row_height), 3, widths,
                               grid_style, bar, nullptr, 0, 0);
    panel_frame->add_object(pitcher_grid, true);
    pitcher_grid->new_cell_label(1, 0, translate(pre_game ? "Starting Pitcher" : "Current Pitcher"), title);
    const int32_t pitcher_id =
        pre_game ? team->game_starting_pitcher_id
                 : (side == game->fielding_side && game->current_pitcher != nullptr ? game->current_pitcher->id
                                                                                     : team->game_starting_pitcher_id);
    const PLAYER* pitcher = pitcher_id > 0 && db != nullptr ? db->get_player(pitcher_id) : nullptr;
    lineup_cells[10] = pitcher_grid->new_cell_label(0, 1, get_position_short_string(1).c_str(), entry);
    lineup_name_buttons[10] = pitcher_grid->new_cell_button(
        1, 1, pitcher != nullptr ? glpi::player_name(pitcher).c_str() : "-", link, nullptr, 0, 0, 2);
    // During the game a tall screen has room for the game's scoreboard under the pitcher.
    const int32_t box_top = pitcher_top + 2 * row_height + edges + skin.get_constant("MIDDLE_AREA_PANEL_Y_GAP") + 1;
    if (!pre_game && large_text && H - box_top >= 141)
        if (WM_SCRIPT* box = create_scoreboard(glpi::to16(left), glpi::to16(box_top), glpi::to16(W - 1),
                                               glpi::to16(H - 1), game))
            panel_frame->add_object(box, true);
    lineups_changed = false;
}
