// The lineups overview of the team page: the four lineups side by side, each spot a
// drop target (an empty label or the name button of its batter) with the batter's hand
// and a position list, under the roster list the players are dragged from.
#include <string>

#include "app/framework/vorn_style_sets.h"
#include "gui/app/panel_frame.h"
#include "gui/core/wm_page_manager.h"
#include "gui/core/wm_script.h"
#include "gui/skin/gui_skin.h"
#include "gui/widgets/wm_button.h"
#include "gui/widgets/wm_grid.h"
#include "gui/widgets/wm_list_box.h"
#include "gui/widgets/wm_manager.h"
#include "gui/widgets/wm_menu.h"
#include "model/database/database.h"
#include "model/people/coach.h"
#include "model/players/player.h"
#include "model/teams/team.h"
#include "model/world/world.h"
#include "pages/team/team_page.h"
#include "pages/team/team_page_commands.h"
#include "platform/translation.h"
#include "util/vocabulary_texts.h"

using namespace team_page;

namespace team_lineups_tab_impl
{
// Draws the four lineups next to each other and, for users who control the team, one Action menu
// covering all of them. A table describes the menu, and its per_situation rows are expanded into
// one entry for each lineup. The loop over the lineups reads team->lineups, builds a grid for each
// and records its widgets in the page's arrays under the lineup index and the spot. Filled spots
// become name buttons with a position list and empty ones become labels, and either way the spot
// is tied to a DROP_PLACE. The team and the database must be set before the tab is built, as they
// are used without a test.
constexpr const char* SITUATIONS[4] = {"versus RHP", "versus LHP", "versus RHP + DH", "versus LHP + DH"};

// Decides whether the manager_only rows appear: a manager must be in office and the full coaching
// system switched on.
bool has_complete_coaching_manager(const TEAM* team)
{
    return team->manager > 0 && db->world != nullptr && db->world->complete_coaching_system != 0;
}

// The "Action" menu of the lineups: rows (text, first command, repeated per situation,
// separator before the first).
struct ACTION_ROW
{
    const char* text;
    // For a per_situation row this is the code for lineup 0, and the next three codes must belong
    // to lineups 1 to 3.
    int32_t command;
    bool per_situation;
    bool separator;
    bool manager_only;
};
constexpr ACTION_ROW ACTIONS[] = {
    {"Generate Depth Charts based on these Lineups", CMD_CHARTS_FROM_LINEUPS, false, false, false},
    {"Ask Bench Coach for Lineup ", CMD_BENCH_LINEUP, true, true, false},
    {"Ask Bench Coach for all Lineups", CMD_BENCH_ALL_LINEUPS, false, false, false},
    {"Ask Bench Coach for all Depth Charts & Lineups", CMD_BENCH_ALL_CHARTS, false, false, false},
    {"Ask Manager for Lineup ", CMD_MANAGER_LINEUP, true, true, true},
    {"Ask Manager for all Lineups", CMD_MANAGER_ALL_LINEUPS, false, false, true},
    {"Ask Manager for all Depth Charts & Lineups", CMD_MANAGER_ALL_CHARTS, false, false, true},
    {"Clear Lineup ", CMD_CLEAR_LINEUP, true, true, false},
    {"Clear all Lineups", CMD_CLEAR_ALL_LINEUPS, false, false, false},
};
} // namespace team_lineups_tab_impl

namespace tlti = team_lineups_tab_impl;

void TEAM_PAGE::create_lineups_tab()
{
    GUI_SKIN& skin = get_gui_skin();
    const bool controls = user_controls_team();
    if (controls)
    {
        WM_MENU* menu = make_action_menu(translate("Action"));
        const bool manager_rows = tlti::has_complete_coaching_manager(team);
        for (const tlti::ACTION_ROW& row : tlti::ACTIONS)
        {
            if (row.manager_only && !manager_rows)
                continue;
            // "Clear Lineup " becomes four entries, from "versus RHP" with CMD_CLEAR_LINEUP to
            // "versus LHP + DH" with CMD_CLEAR_LINEUP + 3. In all the menu has 12 entries, or 18
            // with the manager rows.
            const int32_t n = row.per_situation ? 4 : 1;
            for (int32_t k = 0; k < n; ++k)
            {
                std::string text = translate(row.text);
                if (row.per_situation)
                    text += translate(tlti::SITUATIONS[k]);
                // The separator goes before the first entry of a group only, or the four lineups
                // would be split from each other.
                menu->add_command(text.c_str(), page_handle_callback, row.command + k, 0,
                                  row.separator && k == 0);
                menu->place_floating_menu();
            }
        }
        // There is one bottom menu on this tab, so both members point to the same object.
        action_menu = menu;
        bottom_menu = menu;
        panel_frame->add_bottom_object(menu);
    }
    WM_MANAGER* centre = panel_frame->get_content();
    const int32_t W = centre->width;
    const int32_t H = centre->height;
    const int32_t XG = vorn_layout.MIDDLE_AREA_PANEL_X_GAP;
    // The three gaps are taken off before dividing. W = 1000 and XG = 5 give 985 / 4 = 246, so the
    // grids start at 0, 251, 502 and 753 and the last one ends at 999.
    const int32_t w = (W - 3 * XG) / 4;
    static const int16_t widths[4] = {1, 1, 6, 2};
    const WM_STYLE_SET& label_style = skin.get_style_set("PANEL_PROFILE_LABEL");
    const WM_STYLE_SET& entry = skin.get_style_set("GRID_ENTRY");
    const WM_STYLE_SET& title = skin.get_style_set("GRID_TITLE_SMALL");
    for (int32_t L = 0; L < TEAM_CHART_COUNT; ++L)
    {
        const int32_t left = L * (w + XG);
        auto* grid = new WM_GRID(static_cast<int16_t>(left), static_cast<int16_t>(H - 226),
                                 static_cast<int16_t>(left + w), static_cast<int16_t>(H - 1), 4, widths, 10,
                                 skin.get_style_set("GRID_BLUE"), skin.get_style_set("BLANK"), nullptr, 0, 0);
        grid->row_limit = -1;
        lineup_grids[L] = grid;
        grid->new_cell_label(0, 0, "#", title);
        grid->new_cell_label(1, 0, "B", title);
        grid->new_cell_label(
            2, 0, (std::string(translate("Lineup ")) + translate(tlti::SITUATIONS[L])).c_str(), title);
        grid->new_cell_label(3, 0, "POS", title);
        for (int32_t s = 0; s < TEAM_LINEUP_SPOTS; ++s)
        {
            const int32_t row = s + 1;
            grid->new_cell_label(0, row, std::to_string(row).c_str(), label_style);
            const TEAM_LINEUP_SPOT& spot = team->lineups[L][s];
            // Both an id of 0 and an id the database cannot find lead to the empty branch below.
            PLAYER* player = spot.player_id != 0 ? db->get_player(spot.player_id) : nullptr;
            DROP_PLACE place;
            place.kind = DROP_BATTING_PLACE;
            place.group = L;
            place.row = s;
            if (player != nullptr)
            {
                // Set on the shared player object, so a batter who stands in several lineups is
                // simply marked again.
                player->list_placed = 1;
                grid->new_cell_label(1, row, get_hand_string(player->bats, false).c_str(),
                                     skin.get_style_set("GRID_ENTRY_SMALL"));
                place.named = true;
                WM_BUTTON* button =
                    make_name_button(player->id, player->get_full_name(false).c_str(), L + 1, place);
                grid->set_cell(2, row, button);
                lineup_name_buttons[L][s] = button;
                // Lineups 2 and 3 are the ones with a designated hitter, which the last argument
                // passes on. Without control of the team the list still shows the position but is
                // disabled.
                WM_LIST_BOX* list = create_lineup_position_list(L, s, spot.position, true, L >= 2);
                if (!controls)
                    list->set_enabled(false);
                grid->set_cell(3, row, list);
            }
            else
            {
                grid->new_cell_label(1, row, "", entry);
                WM_SCRIPT* empty = grid->new_cell_label(2, row, "", entry);
                grid->new_cell_label(3, row, "", entry);
                // Stored apart from the name buttons; a spot is entered in just one of the two
                // arrays during a build.
                lineup_empty_labels[L][s] = empty;
                add_drop_place(empty, place);
            }
        }
        panel_frame->add_object(grid, true);
    }
}
