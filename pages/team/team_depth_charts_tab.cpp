// One depth chart of the team page (tabs 18 to 21): for every fielding position the
// starter and three substitutes, each substitute with how often he starts in the
// starter's place, under the roster list the players are dragged from.
#include <string>

#include "app/framework/app_framework.h"
#include "app/framework/vorn_style_sets.h"
#include "gui/app/panel_frame.h"
#include "gui/core/wm_page_manager.h"
#include "gui/core/wm_script.h"
#include "gui/skin/gui_skin.h"
#include "gui/widgets/wm_button.h"
#include "gui/widgets/wm_drag_handler.h"
#include "gui/widgets/wm_grid.h"
#include "gui/widgets/wm_list_box.h"
#include "gui/widgets/wm_manager.h"
#include "gui/widgets/wm_menu.h"
#include "model/database/database.h"
#include "model/players/player.h"
#include "model/teams/team.h"
#include "model/world/world.h"
#include "pages/team/team_page.h"
#include "pages/team/team_page_commands.h"
#include "platform/translation.h"
#include "util/vocabulary_texts.h"

using namespace team_page;

namespace team_depth_charts_tab_impl
{
// Builds one depth chart as a grid with a row for every fielding position, turning each stored
// entry into cells. The chart follows from the selected tab, and each place in it becomes either a
// player button or an empty label. Both kinds accept drops and are entered in drop_targets under a
// number that encodes chart, position, place and whether the place is filled. The chart itself is
// only read here: the menu, buttons and frequency lists report to callbacks.
constexpr const char* SITUATIONS[4] = {"versus RHP", "versus LHP", "versus RHP + DH", "versus LHP + DH"};

struct FREQUENCY
{
    // The number kept in the depth chart entry; the list reports it back, so changing one here
    // changes the meaning of stored charts.
    int16_t value;
    const char* text;
};
// Values and list positions agree only up to 7: the ninth entry already stands for 10. Work with
// the value, not with the index.
constexpr FREQUENCY FREQUENCIES[] = {{0, "Never"},          {1, "If Starter tired"}, {2, "Ev. 2nd Game"},
                                     {3, "Ev. 3rd Game"},   {4, "Ev. 4th Game"},     {5, "Ev. 5th Game"},
                                     {6, "Ev. 6th Game"},   {7, "Ev. 7th Game"},     {10, "Ev. 10th Game"},
                                     {15, "Ev. 15th Game"}, {20, "Ev. 20th Game"}};

bool has_complete_coaching_manager(const TEAM* team)
{
    // A manager id of 0 or less counts as no manager. The world is tested before its setting is
    // read.
    return team->manager > 0 && db->world != nullptr && db->world->complete_coaching_system != 0;
}
} // namespace team_depth_charts_tab_impl

namespace tdci = team_depth_charts_tab_impl;

const char* TEAM_PAGE::get_situation_text(int32_t chart)
{
    // A chart outside the table gives an empty text, so callers need no range check of their own.
    return chart >= 0 && chart < TEAM_CHART_COUNT ? tdci::SITUATIONS[chart] : "";
}

int32_t TEAM_PAGE::get_depth_target_index(int32_t chart, int32_t position, int32_t place, bool occupied)
{
    // Each chart takes 52 numbers, four places for each of 13 position slots. Four charts make
    // 208, which is exactly 281 - 73, so the numbers of empty places end where those of filled
    // ones begin. Chart 1, position 4, place 2 gives 73 + 52 + 16 + 2 = 143 when empty and 351
    // when filled.
    return (occupied ? 281 : 73) + 52 * chart + 4 * position + place;
}

WM_LIST_BOX* TEAM_PAGE::create_starts_list(int32_t position, int32_t substitute, int16_t value, bool controls)
{
    GUI_SKIN& skin = get_gui_skin();
    // The callback gets the position as command 300 + position, 306 for position 6, and the
    // substitute counted from 0 as its data.
    auto* list = new WM_LIST_BOX(
        0, 0, 0, static_cast<int16_t>(vorn_layout.PROFILE_PANEL_ROW_HEIGHT - 1), 0, 0, nullptr, -1,
        skin.get_style_set("DIALOG_LIST_BOX_BUTTON"), skin.get_style_set("DIALOG_LIST_BOX_POPUP"), 0,
        &skin.get_style_set("DIALOG_LIST_BOX_ITEM"), &skin.get_style_set("DIALOG_LIST_BOX_ITEM_ALTERNATE"),
        nullptr, nullptr, page_handle_callback, 300 + position, substitute, nullptr);
    for (const tdci::FREQUENCY& f : tdci::FREQUENCIES)
        list->add_item(translate(f.text), f.value);
    list->select_value(value, true);
    // Users without control of the team still see the chosen frequency, but cannot change it.
    if (!controls)
        list->set_enabled(false);
    return list;
}

WM_BUTTON* TEAM_PAGE::make_name_button(int32_t player_id, const char* caption, intptr_t source,
                                       const DROP_PLACE& place, const char* style_name)
{
    // The player id travels as callback data for both mouse buttons; the command, -1005 or -1006,
    // tells them apart.
    auto* button = new WM_BUTTON(0, 0, 0, 0, get_gui_skin().get_style_set(style_name), caption, nullptr,
                                 APP_FRAMEWORK::global_handle_callback, -1005, player_id, WM_CLICK_RELEASE);
    button->right_callback = APP_FRAMEWORK::global_handle_callback;
    button->right_user_data_1 = -1006;
    button->right_user_data_2 = player_id;
    // The menu opens once, when the second button is let go.
    button->click_mode = 1;
    make_draggable(button, player_id, source);
    add_drop_place(button, place);
    return button;
}

void TEAM_PAGE::create_depth_charts_tab()
{
    // The tab number gives the chart: the first depth tab is chart 0. Any other tab, or no team,
    // leaves the page as it is.
    const int32_t t = tab_item_id - TAB_DEPTH_FIRST;
    if (t < 0 || t >= TEAM_CHART_COUNT || team == nullptr)
        return;
    GUI_SKIN& skin = get_gui_skin();
    const bool controls = user_controls_team();
    if (controls)
    {
        WM_MENU* menu = make_action_menu(translate("Action"));
        const std::string situation = translate(tdci::SITUATIONS[t]);
        auto add = [&](const std::string& text, int32_t command, bool separator)
        {
            menu->add_command(text.c_str(), page_handle_callback, command, 0, separator);
            menu->place_floating_menu();
        };
        // Adding t requires the four chart commands to be consecutive and in the order of
        // SITUATIONS. The same holds for the manager and clear commands below.
        add(translate("Ask Bench Coach for Depth Chart ") + situation, CMD_BENCH_CHART + t, false);
        add(translate("Ask Bench Coach for all Depth Charts"), CMD_BENCH_ALL_CHARTS, false);
        if (tdci::has_complete_coaching_manager(team))
        {
            add(translate("Ask Manager for Depth Chart ") + situation, CMD_MANAGER_CHART + t, true);
            add(translate("Ask Manager for all Depth Charts"), CMD_MANAGER_ALL_CHARTS, false);
        }
        add(translate("Clear Depth Chart ") + situation, CMD_CLEAR_CHART + t, true);
        add(translate("Clear all Depth Charts"), CMD_CLEAR_ALL_CHARTS, false);
        action_menu = menu;
        bottom_menu = menu;
        panel_frame->add_bottom_object(menu);
    }
    WM_MANAGER* centre = panel_frame->get_content();
    const int32_t W = centre->width;
    const int32_t H = centre->height;
    // Charts 2 and 3 are played with a DH and get a row for position 10; the other two stop at 9.
    // The number also serves as the grid's row count: positions 2 to 9 are eight rows, plus the
    // title row.
    const int32_t last_position = t >= 2 ? 10 : 9;
    static const int16_t widths[8] = {3, 4, 4, 4, 4, 4, 4, 4};
    auto* grid = new WM_GRID(0, static_cast<int16_t>(H - 226), static_cast<int16_t>(W - 1),
                             static_cast<int16_t>(H - 1), 8, widths, static_cast<int16_t>(last_position),
                             skin.get_style_set("GRID_BLUE"), skin.get_style_set("BLANK"), nullptr, 0, 0);
    grid->row_limit = -1;
    depth_chart_grids[t] = grid;
    const WM_STYLE_SET& title = skin.get_style_set("GRID_TITLE");
    const WM_STYLE_SET& entry = skin.get_style_set("GRID_ENTRY");
    grid->new_cell_label(0, 0, translate("Position"), skin.get_style_set("GRID_TITLE_LEFT"));
    const char* headers[7] = {"Starter", "Substitute 1", "Starts", "Substitute 2",
                              "Starts",  "Substitute 3", "Starts"};
    for (int16_t c = 0; c < 7; ++c)
        grid->new_cell_label(static_cast<int16_t>(c + 1), 0, translate(headers[c]), title);
    for (int32_t p = 2; p <= last_position; ++p)
    {
        // Position 1 has no row, so position 2 lands in row 1, directly under the titles.
        const int32_t row = p - 1;
        const TEAM_DEPTH_CHART_ENTRY& record = team->depth_charts[t][p];
        grid->new_cell_label(
            0, row, (std::string(get_position_string(static_cast<uint8_t>(p), true).c_str()) + " ").c_str(),
            skin.get_style_set("PANEL_PROFILE_LABEL"));
        // Place order is starter, utility1, utility2, defensive_sub. The starts array has no
        // starter, so it is read with s - 1.
        const int32_t ids[4] = {record.starter, record.utility1.player_id, record.utility2.player_id,
                                record.defensive_sub.player_id};
        const int16_t starts[3] = {record.utility1.starts, record.utility2.starts,
                                   record.defensive_sub.starts};
        for (int32_t s = 0; s < 4; ++s)
        {
            // The starter sits in column 1 and the substitutes in 2, 4 and 6, each with its
            // frequency in the column to the right.
            const int16_t column = static_cast<int16_t>(s == 0 ? 1 : 2 * s);
            // An id of 0 is an empty place. An id the database cannot resolve is shown as empty
            // too.
            PLAYER* player = ids[s] != 0 ? db->get_player(ids[s]) : nullptr;
            DROP_PLACE place;
            place.kind = DROP_DEPTH_PLACE;
            place.group = t;
            place.row = p;
            place.column = s;
            if (player != nullptr)
            {
                place.named = true;
                // Only starters are flagged; a player who appears just as a substitute is not.
                if (s == 0)
                    player->list_placed = 1;
                WM_BUTTON* button =
                    make_name_button(player->id, player->get_full_name(false).c_str(), p, place);
                grid->set_cell(column, row, button);
                drop_targets[get_depth_target_index(t, p, s, true)] = button;
                if (s > 0)
                    grid->set_cell(static_cast<int16_t>(column + 1), row,
                                   create_starts_list(p, s - 1, starts[s - 1], controls));
            }
            else
            {
                // An empty place still takes drops, otherwise the user could not fill it. It has
                // no frequency list, only a blank cell that keeps the row complete.
                WM_SCRIPT* empty = grid->new_cell_label(column, row, "", entry);
                add_drop_place(empty, place);
                drop_targets[get_depth_target_index(t, p, s, false)] = empty;
                if (s > 0)
                    grid->new_cell_label(static_cast<int16_t>(column + 1), row, "", entry);
            }
        }
    }
    panel_frame->add_object(grid, true);
}
