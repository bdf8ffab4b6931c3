// The lineup tabs: the club's players on top, from which they are dragged into the game;
// below on the left the batting order with each spot's position and season line, on the
// right the starting (or current) pitcher with the two bullpen places of a game played
// under the warm-up rule, and the game's scoreboard. The drop rules decide what a drop
// does; the position lists send their choice to the page.
#include <algorithm>
#include <string>

#include "app/framework/drag_and_drop.h"
#include "gui/app/panel_frame.h"
#include "gui/app/table.h"
#include "gui/core/wm_page_manager.h"
#include "gui/core/wm_script.h"
#include "gui/skin/gui_skin.h"
#include "gui/widgets/wm_button.h"
#include "gui/widgets/wm_drag_handler.h"
#include "gui/widgets/wm_grid.h"
#include "gui/widgets/wm_list_box.h"
#include "gui/widgets/wm_manager.h"
#include "model/database/database.h"
#include "model/players/player.h"
#include "model/teams/team.h"
#include "pages/list_panels/player_list_panel.h"
#include "pages/live_game/game_page.h"
#include "pages/live_game/game_view_settings.h"
#include "platform/translation.h"
#include "sim/engine/game.h"
#include "util/number_texts.h"
#include "util/vocabulary_texts.h"

namespace game_lineup_panel_impl
{
// Where a drag comes from, as the drop rules read it.
constexpr intptr_t FROM_LINEUP = 1;
// Marks the two warming pitchers. The pitcher in the game is dragged under FROM_LINEUP, like the
// batters.
constexpr intptr_t FROM_BULLPEN = 2;

// A plain narrowing without clamping; the values must already fit 16 bits.
int16_t to16(int32_t v)
{
    return static_cast<int16_t>(v);
}

// .285, but 1.000.
std::string average_text(double value)
{
    // The first character is tested as well as the value: 0.9996 is below 1 but rounds to "1.000",
    // which must keep its digit. A value of 1.25 stays "1.250".
    std::string text = get_double_string(value, 3).c_str();
    if (value < 1.0 && text.size() > 1 && text[0] == '0')
        text.erase(0, 1);
    return text;
}

// The player must not be null. The result is null when the grid yields no button, and the caller
// stores it as it is.
WM_BUTTON* name_button(WM_GRID* grid, int16_t column, int32_t row, const std::string& caption, const PLAYER* player,
                       intptr_t source, bool draggable)
{
    WM_BUTTON* b = grid->new_cell_button(column, row, caption.c_str(), get_gui_skin().get_style_set("GRID_ENTRY_BUTTON"),
                                         page_handle_callback, -1005, player->id, 2);
    if (b == nullptr)
        return nullptr;
    // Left and right clicks reach the same callback with the same player id; -1005 and -1006 tell
    // them apart.
    b->right_callback = page_handle_callback;
    b->right_user_data_1 = -1006;
    b->right_user_data_2 = player->id;
    if (draggable)
    {
        // The drag carries the player's id and the place it started from. Dragging with the right
        // button is switched off, as that button already has its own callback.
        make_draggable(b, player->id, source);
        b->right_drag = false;
    }
    return b;
}

// Fills every column with an empty label, so that get_cell has a cell to return for the row
// afterwards.
void empty_row(WM_GRID* grid, int32_t row, int16_t columns, const WM_STYLE_SET& style)
{
    for (int16_t c = 0; c < columns; ++c)
        grid->new_cell_label(c, row, "", style);
}
} // namespace game_lineup_panel_impl

namespace glpi = game_lineup_panel_impl;

// Up to 4 is cold, 5 to 14 is warming up, and 15 or more is ready. The word comes back
// untranslated and the caller translates it.
const char* get_warm_up_text(int32_t count)
{
    return count <= 4 ? "Cold" : count <= 14 ? "Warming up" : "Ready";
}

// Gives the text for the order's first column, and through title whether it is to stand out. The
// spot whose turn it is comes before a base, so that spot shows its number even if its player is
// also a runner.
const char* get_lineup_slot_label(const GAME& game, int32_t side, int32_t slot, const PLAYER* player, bool* title)
{
    // The returned pointer may lead into this shared string, which the next call overwrites. A
    // caller must use or copy the text before asking for another slot.
    static std::string number;
    number = std::to_string(slot);
    *title = true;
    // Slots count from 1 and lineup_spot from 0, so slot 4 matches a stored 3. Before the game
    // starts every number stands out.
    if (game.not_started != 0 || game.lineup_spot[side] == slot - 1)
        return number.c_str();
    *title = false;
    // Needed before the search of the bases: an empty base is null too, and a missing player would
    // match it and be labelled as a runner.
    if (player == nullptr)
        return number.c_str();
    if (side == game.batting_side)
    {
        const char* bases[3] = {"1st", "2nd", "3rd"};
        for (int32_t b = 0; b < 3; ++b)
            if (game.runner_on[b] == player)
            {
                *title = true;
                return bases[b];
            }
    }
    return number.c_str();
}

void GAME_PAGE::create_lineup_panel(int32_t side)
{
    // Nothing is built or changed unless the side is valid and has a team; the range check must
    // come before teams is indexed.
    if (panel_frame == nullptr || game == nullptr || side < 0 || side >= GAME_SIDES || game->teams[side] == nullptr)
        return;
    lineup_team = side;
    TEAM* team = game->teams[side];
    GUI_SKIN& skin = get_gui_skin();
    WM_MANAGER* content = panel_frame->get_content();
    // Without a content area the page's own size is used for the layout.
    const int32_t W = content != nullptr ? content->width : get_width();
    const int32_t H = content != nullptr ? content->height : get_height();
    const int32_t XG = skin.get_constant("MIDDLE_AREA_PANEL_X_GAP");
    const int32_t YG = skin.get_constant("MIDDLE_AREA_PANEL_Y_GAP");
    // The lower part takes the last 275 pixels, and the players' list gets what is above it, less
    // one gap.
    const int32_t B = H - 275;
    // The order takes two thirds of the width. Dividing first rounds down: 1000 gives 666, and the
    // pitcher's side starts there.
    const int32_t S = (W / 3) * 2;
    const bool pre_game = is_pre_game();
    // Before the game the lineup setting decides who is in charge, during it the substitution
    // setting. Without options the side counts as not run by the user.
    const uint8_t* manual = game->options == nullptr   ? nullptr
                            : pre_game                 ? game->options->manual_lineup
                                                       : game->options->manual_substitutions;
    // Decides whether the names can be dragged and whether the position lists respond.
    const bool human_side = manual != nullptr && manual[side] != 0;
    const WM_STYLE_SET& entry = skin.get_style_set("GRID_ENTRY");
    const WM_STYLE_SET& title = skin.get_style_set("GRID_TITLE");
    const WM_STYLE_SET& small_right = skin.get_style_set("GRID_ENTRY_SMALL_RIGHT");
    const WM_STYLE_SET& title_right = skin.get_style_set("GRID_TITLE_SMALL_RIGHT");

    // 1. The club's players: everyone before the game, the batters of the side at bat,
    // the pitchers of the side in the field; a rebuild after a drop keeps the user's view.
    const bool keep = keep_list_state;
    // The request to keep the view holds for one build only, so it is cleared here. The list's
    // static flag has to be set before the list is constructed below.
    if (keep)
    {
        PLAYER_LIST_PANEL::page_rebuild_flag = 1;
        keep_list_state = false;
    }
    int32_t view = 0;
    // The side at bat gets view 1, the side in the field view 2, and before the game it stays 0. A
    // kept list is passed 0 instead of this value.
    if (!pre_game)
        view = side == game->batting_side ? 1 : 2;
    // A static member shared by all player lists, so it is set before the new one is made. For a
    // kept list it is left as it was.
    if (!keep)
        PLAYER_LIST_PANEL::list_position = pre_game ? 0 : side == game->batting_side ? 14 : 1;
    roster_panel = new PLAYER_LIST_PANEL(0, 0, glpi::to16(W - 1), glpi::to16(B - YG), PLAYER_LIST_TEAM,
                                         &team->player_list, 0, panel_frame, 0, keep ? 0 : view);
    panel_frame->add_object(roster_panel, true);

    // 2. The batting order.
    // The rates take the room "1.250" needs at 1024 pixels, the counts less.
    const int16_t order_widths[15] = {2, 2, 9, 4, 2, 2, 2, 2, 2, 2, 3, 3, 3, 3, 2};
    // Ten rows: the titles in row 0 and the nine spots in rows 1 to 9, so a slot number is also
    // its row.
    lineup_grid = new WM_GRID(0, glpi::to16(B), glpi::to16(S - XG), glpi::to16(H - 1), 15, order_widths, 10,
                              skin.get_style_set("GRID_BLUE"), skin.get_style_set("BLANK"), nullptr, 0, 0);
    // The pitcher's grid on the right takes the same row height, which keeps the two grids level.
    const int32_t R = lineup_grid->row_height;
    const char* order_titles[15] = {"#", "B", pre_game ? "Starting Lineup" : "Lineup", "Pos", "G", "AB", "H", "HR",
                                    "RBI", "R", "AVG", "OBP", "SLG", "OPS", "SB"};
    for (int16_t c = 0; c < 15; ++c)
        lineup_grid->new_cell_label(c, 0, translate(order_titles[c]), c < 4 ? title : title_right);
    for (int32_t slot = 1; slot <= 9; ++slot)
    {
        const TEAM_LINEUP_SPOT& place = team->game_lineup[slot - 1];
        // An id of 0 or less, an absent database or an unknown player all lead to the empty row
        // below.
        PLAYER* player = place.player_id > 0 && db != nullptr ? db->get_player(place.player_id) : nullptr;
        bool title_style = false;
        const char* label = get_lineup_slot_label(*game, side, slot, player, &title_style);
        // The label goes into the grid before the next slot is asked for, since both may use the
        // same static string.
        lineup_grid->new_cell_label(0, slot, label, title_style ? title : entry);
        if (player == nullptr)
        {
            for (int16_t c = 1; c < 15; ++c)
            {
                WM_SCRIPT* cell = lineup_grid->new_cell_label(c, slot, "", entry);
                // Only the name column's empty cell is remembered; for a filled spot the name
                // button takes that part.
                if (c == 2)
                    lineup_cells[slot] = cell;
            }
            continue;
        }
        // Brings the player's season totals for this club up to date; it has to run before the
        // figures are read from batting_stats.
        player->total_batting_stats_this_season(0, 0, team->team_id, 1, -1);
        const BATTING_STATS& b = player->batting_stats;
        lineup_grid->new_cell_label(1, slot, get_hand_string(player->bats, false).c_str(), entry);
        lineup_name_buttons[slot] = glpi::name_button(lineup_grid, 2, slot, player->get_full_name(false).c_str(),
                                                      player, glpi::FROM_LINEUP, human_side);
        // The list is given the spot counted from 0, while the grid row and the member arrays use
        // the slot counted from 1. On a side the user does not run, it still shows the position
        // but cannot be changed.
        WM_LIST_BOX* positions = create_position_list(slot - 1, place.position);
        if (!human_side)
            positions->set_enabled(false);
        lineup_grid->set_cell(3, slot, positions);
        position_lists[slot] = positions;
        // In the order of the titles from column 4 onwards; a new figure needs its title and its
        // width at the same place.
        const std::string figures[11] = {std::to_string(b.g),   std::to_string(b.ab),  std::to_string(b.h),
                                         std::to_string(b.hr),  std::to_string(b.rbi), std::to_string(b.r),
                                         glpi::average_text(b.avg), glpi::average_text(b.obp),
                                         glpi::average_text(b.slg), glpi::average_text(b.ops), std::to_string(b.sb)};
        for (int16_t c = 0; c < 11; ++c)
            lineup_grid->new_cell_label(static_cast<int16_t>(4 + c), slot, figures[c].c_str(), small_right);
    }
    panel_frame->add_object(lineup_grid, true);
    // Slot 10 is the pitcher, 11 and 12 the bullpen places. Below, each gets either a cell or a
    // button, and the bullpen part may be skipped, so pointers from an earlier build are cleared
    // first.
    for (int32_t slot = 10; slot <= 12; ++slot)
    {
        lineup_cells[slot] = nullptr;
        lineup_name_buttons[slot] = nullptr;
    }

    // 3. The pitcher, the bullpen and the scoreboard. The grid's height follows the
    // current warm-up setting, the bullpen rows the game's own copy of it.
    const int32_t N = !pre_game && game_view_settings.pitcher_warmup_rule ? 5 : 3;
    // The scoreboard starts one gap under the N rows set aside for the pitcher's grid: with R = 20
    // and N = 3 that is 60 pixels below B. It may yield nothing, and then nothing is added.
    if (WM_SCRIPT* box = create_scoreboard(glpi::to16(S), glpi::to16(B + N * R + YG), glpi::to16(W - 1),
                                           glpi::to16(H - 1), game))
        panel_frame->add_object(box, true);
    // The figures take the room "Throws", "ERA" and "10.13" need; the name keeps the most.
    const int16_t pitcher_widths[6] = {7, 4, 2, 2, 2, 4};
    pitcher_grid = new WM_GRID(glpi::to16(S), glpi::to16(B), glpi::to16(W - 1), glpi::to16(B + N * R), 6,
                               pitcher_widths, glpi::to16(N == 5 ? 5 : 2), skin.get_style_set("GRID_BLUE"),
                               skin.get_style_set("BLANK"), nullptr, 0, 0);
    // Should the order's grid report no row height, the skin's own height for this style is used.
    pitcher_grid->set_row_height(glpi::to16(R > 0 ? R : get_grid_row_height(skin.get_style_set("GRID_BLUE"), nullptr)));
    const char* pitcher_titles[6] = {pre_game ? "Starting Pitcher" : "Current Pitcher", "Throws", "GS", "W", "L", "ERA"};
    for (int16_t c = 0; c < 6; ++c)
        pitcher_grid->new_cell_label(c, 0, translate(pitcher_titles[c]), c < 2 ? title : title_right);
    // The same condition that makes N equal 3: with no bullpen rows planned, the row height is
    // doubled.
    if (pre_game || !game_view_settings.pitcher_warmup_rule)
        pitcher_grid->set_row_height(glpi::to16(2 * (R > 0 ? R : pitcher_grid->row_height)));
    // In the game, the side's pitcher is the last to take its mound: the one pitching, or
    // for the side at bat the reliever who finished its last half inning, not its starter.
    int32_t pitcher_id = team->game_starting_pitcher_id;
    if (!pre_game)
    {
        // The last entry is the latest pitcher used: with three entries it is items[2]. An empty
        // list leaves the starter chosen above.
        const PTRARRAY& used = game->pitchers_used[side];
        if (side == game->fielding_side && game->current_pitcher != nullptr)
            pitcher_id = game->current_pitcher->id;
        else if (used.count > 0 && used.items[used.count - 1] != nullptr)
            pitcher_id = static_cast<const PLAYER*>(used.items[used.count - 1])->id;
    }
    PLAYER* pitcher = pitcher_id > 0 && db != nullptr ? db->get_player(pitcher_id) : nullptr;
    if (pitcher == nullptr)
    {
        glpi::empty_row(pitcher_grid, 1, 6, entry);
        // The empty name cell is kept under slot 10, where the button would otherwise be.
        lineup_cells[10] = pitcher_grid->get_cell(0, 1);
    }
    else
    {
        // As with the batters, the totals are brought up to date before pitching_stats is read.
        pitcher->total_pitching_stats_this_season(0, 0, team->team_id, 1, -1);
        const PITCHING_STATS& p = pitcher->pitching_stats;
        lineup_name_buttons[10] = glpi::name_button(pitcher_grid, 0, 1, pitcher->get_full_name(false).c_str(), pitcher,
                                                    glpi::FROM_LINEUP, human_side);
        pitcher_grid->new_cell_label(1, 1, get_hand_string(static_cast<uint8_t>(pitcher->throws), true).c_str(), entry);
        const std::string figures[4] = {std::to_string(p.gs), std::to_string(p.w), std::to_string(p.l),
                                        get_double_string(p.era, 2).c_str()};
        for (int16_t c = 0; c < 4; ++c)
            pitcher_grid->new_cell_label(static_cast<int16_t>(2 + c), 1, figures[c].c_str(), small_right);
    }
    if (!pre_game && game->options != nullptr && game->options->live_display != 0)
    {
        const int16_t bullpen_widths[3] = {1, 7, 5};
        // The title and pitcher rows were filled with six columns, while the bullpen rows have
        // three, so this call has to stand between the two.
        pitcher_grid->set_columns(3, bullpen_widths);
        const char* bullpen_titles[3] = {"#", "Bullpen", "Status"};
        for (int16_t c = 0; c < 3; ++c)
            pitcher_grid->new_cell_label(c, 2, translate(bullpen_titles[c]), title);
        // Place k sits in grid row 2 + k and slot 10 + k, but at k - 1 in warming_pitchers: the
        // second place is row 4, slot 12, index 1.
        for (int32_t k = 1; k <= 2; ++k)
        {
            const int32_t id = game->warming_pitchers[side][k - 1];
            const PLAYER* warming = id > 0 && db != nullptr ? db->get_player(id) : nullptr;
            if (warming == nullptr)
            {
                glpi::empty_row(pitcher_grid, 2 + k, 3, entry);
                // The name is in column 1 here, after the number, so that is the cell remembered.
                lineup_cells[10 + k] = pitcher_grid->get_cell(1, 2 + k);
                continue;
            }
            pitcher_grid->new_cell_label(0, 2 + k, std::to_string(k).c_str(), small_right);
            // The short text for the throwing hand is joined to "HP", so an R would begin the
            // caption with "RHP".
            const std::string caption = std::string(get_hand_string(static_cast<uint8_t>(warming->throws), false).c_str()) +
                                        "HP " + warming->get_full_name(false).c_str();
            lineup_name_buttons[10 + k] =
                glpi::name_button(pitcher_grid, 1, 2 + k, caption, warming, glpi::FROM_BULLPEN, human_side);
            // The count is the player's own for this game; 9, for instance, reads "Warming up".
            pitcher_grid->new_cell_label(2, 2 + k, translate(get_warm_up_text(warming->game.game_warm_up_count)),
                                         small_right);
        }
    }
    panel_frame->add_object(pitcher_grid, true);
    // Asked for last, when both grids are in place; the list may have no table.
    if (roster_panel->table != nullptr)
        roster_panel->table->request_refresh(0);
    // The tab now shows the lineups as they stand, so the mark for a pending change is taken back.
    lineups_changed = false;
}
