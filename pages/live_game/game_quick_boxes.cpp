// The webcast tab's left column under the scoreboard: one quick box score per club (each
// batter's line of today with his season average and OPS, the batter due up
// highlighted) and the team information box that sets both clubs' bench, bullpen and
// season figures side by side.
#include <string>

#include "gui/core/wm_page_manager.h"
#include "gui/app/panel_frame.h"
#include "gui/core/wm_script.h"
#include "gui/skin/gui_skin.h"
#include "gui/widgets/wm_button.h"
#include "gui/widgets/wm_grid.h"
#include "gui/widgets/wm_image.h"
#include "gui/widgets/wm_manager.h"
#include "model/database/database.h"
#include "model/players/basic_batting_stats.h"
#include "model/players/player.h"
#include "model/players/stat_codes.h"
#include "model/teams/team.h"
#include "model/world/league.h"
#include "pages/live_game/game_page.h"
#include "platform/image.h"
#include "platform/translation.h"
#include "sim/engine/game.h"
#include "util/baseball_code_texts.h"
#include "util/number_texts.h"
#include "util/vocabulary_texts.h"

namespace game_quick_boxes_impl
{
// Measures in the font of the named style, so the style must be the one the text is drawn in. With
// no screen it returns 0, which makes a text count as fitting.
int32_t text_width(const char* style_name, const std::string& text)
{
    const WM_STYLE_SET& style = get_gui_skin().get_style_set(style_name);
    IMAGE* screen = get_target_image();
    return screen != nullptr ? screen->get_text_width(style.font_id == 255 ? -1 : static_cast<int8_t>(style.font_id),
                                                      style.font_x_sz, style.font_y_sz, text.c_str())
                             : 0;
}

// Narrows without a check; coordinates have to fit 16 bits.
int16_t to16(int32_t v)
{
    return static_cast<int16_t>(v);
}

constexpr uint32_t LEFT = 4, RIGHT = 8, CENTRE = 0;

// Alignment goes on the label that new_cell_label returns; if there is none, nothing is set.
void cell(WM_GRID* grid, int16_t column, int32_t row, const char* style, const std::string& text, uint32_t flags)
{
    if (WM_SCRIPT* made = grid->new_cell_label(column, row, text.c_str(), get_gui_skin().get_style_set(style)))
        made->label_flags = flags;
}

// A BOX_STATS box with its see-through inner area and its title.
WM_SCRIPT* make_box(int32_t l, int32_t t, int32_t r, int32_t b, const std::string& title, int32_t title_right)
{
    GUI_SKIN& skin = get_gui_skin();
    auto* box = new WM_SCRIPT(to16(l), to16(t), to16(r), to16(b), skin.get_style_set("BOX_STATS"), "");
    box->add_object(new WM_SCRIPT(2, 22, to16(box->width - 3), to16(box->height - 2),
                                  skin.get_style_set("WHITE_TRANSPARENT_BACKGROUND"), ""),
                    true);
    // A negative title_right lets the title run to the box's right edge; otherwise the title ends
    // at the given x, as the team information box does with 270.
    auto* caption = new WM_SCRIPT(22, 1, to16(title_right < 0 ? box->width - 1 : title_right), 19,
                                  skin.get_style_set("DEFAULT"), title.c_str());
    caption->label_flags = LEFT;
    box->add_object(caption, true);
    // The box is returned outside the frame. The caller adds the grid to it and then the box to
    // the frame.
    return box;
}

// Builds the grid to the box's width but does not attach it; the caller adds it to the box once it
// is filled. It starts as a single column, so the caller sets the real layout before writing
// cells.
WM_GRID* make_grid(WM_SCRIPT* box, int32_t bottom, int32_t row_height)
{
    GUI_SKIN& skin = get_gui_skin();
    const int16_t one[1] = {1};
    auto* grid = new WM_GRID(2, 22, to16(box->width - 2), to16(bottom), to16(row_height), 1, one,
                             skin.get_style_set("GRID_WHITE_FILL_LINES"), skin.get_style_set("BLANK"), nullptr, 0, 0);
    return grid;
}

std::string team_value(const TEAM& team, int32_t code, int32_t decimals)
{
    const double value = get_team_stat_value(&team, code);
    if (decimals < 0)
        return std::to_string(static_cast<int64_t>(value));
    return get_double_string(value, decimals).c_str();
}
} // namespace game_quick_boxes_impl

namespace gqbi = game_quick_boxes_impl;

// Counts players whose position is not 1, the pitcher's code, and who can play today without the
// stricter test for rest. Empty places in the list are passed over.
int32_t count_available_pinch_hitters(const TEAM& team)
{
    int32_t count = 0;
    for (int32_t i = 0; i < team.player_list.count; ++i)
        if (const auto* p = static_cast<const PLAYER*>(team.player_list.items[i]);
            p != nullptr && p->position != 1 && p->is_available_to_play(false))
            ++count;
    return count;
}

// Counts pitchers other than those whose staff role is 1. The rested flag goes on to the
// availability check, so the same function yields both reliever lines of the team information box.
int32_t count_available_relievers(const TEAM& team, bool rested)
{
    int32_t count = 0;
    for (int32_t i = 0; i < team.player_list.count; ++i)
        if (const auto* p = static_cast<const PLAYER*>(team.player_list.items[i]);
            p != nullptr && p->position == 1 && team.get_pitching_staff_role(p->id) != 1 &&
            p->is_available_to_play(rested))
            ++count;
    return count;
}

// Needs game and panel_frame to be set, while a missing database, league or team is allowed for
// and leaves its part of the box empty.
void GAME_PAGE::create_quick_box_scores()
{
    using namespace gqbi;
    GUI_SKIN& skin = get_gui_skin();
    const int32_t XG = skin.get_constant("MIDDLE_AREA_PANEL_X_GAP");
    const int32_t YG = skin.get_constant("MIDDLE_AREA_PANEL_Y_GAP");
    const int32_t LW = 355 - XG;
    // Divides the height between the 140 pixels kept free at the top and the bottom of the field.
    // With field_height = 600 and YG = 8, BH is (600 - 16 - 148) / 2 = 218; the boxes start at 148
    // and 374 and the second ends at 592, one gap above 600.
    const int32_t BH = (field_height - 2 * YG - (YG + 140)) / 2;
    const int32_t tops[2] = {YG + 140, YG + 140 + BH + YG};
    const int32_t league_id = game->league != nullptr ? game->league->league_id : 0;
    for (int32_t side = 0; side < GAME_SIDES; ++side)
    {
        TEAM* team = game->teams[side];
        const int32_t T = tops[side];
        // The logo shows through the box's see-through inner area.
        auto* logo_layer = new WM_SCRIPT(0, to16(T), to16(LW), to16(T + BH), skin.get_style_set("BOX_STATS"), "");
        auto* logo = new WM_IMAGE(to16(logo_layer->width / 2 - 75), to16(logo_layer->height / 2 - 75), 150, 150, true,
                                  nullptr, 0, 0, 0);
        if (team != nullptr && team->get_logo_image().get_width() > 0)
            logo->image.copy_from(team->get_logo_image());
        logo_layer->add_object(logo, true);
        // Must be added before the box, which has the same bounds and has to lie over the logo.
        panel_frame->add_object(logo_layer, true);
        WM_SCRIPT* box = make_box(0, T, LW, T + BH,
                                  std::string(team != nullptr ? team->get_name(true).c_str() : "") +
                                      translate(" Quick Box-Scores"),
                                  -1);
        WM_GRID* grid = make_grid(box, box->height - 2, 13);
        const int16_t widths[11] = {1, 6, 1, 1, 1, 1, 1, 1, 1, 2, 2};
        grid->set_columns(11, widths);
        const char* headings[11] = {"#", "Player", "AB", "R", "H", "BI", "HR", "BB", "K", "AVG", "OPS"};
        for (int16_t c = 0; c < 11; ++c)
            cell(grid, c, 0, "VERDANA_BLACK_BOLD_SMALL", translate(headings[c]), c == 0 ? CENTRE : c == 1 ? LEFT : RIGHT);
        // k counts from 0 here, so the row and the number shown are k + 1 while the comparison
        // with lineup_spot uses k itself. A spot without a player leaves its row blank and does
        // not shift the others.
        for (int32_t k = 0; team != nullptr && k < TEAM_LINEUP_SPOTS; ++k)
        {
            PLAYER* player = db != nullptr ? db->get_player(team->game_lineup[k].player_id) : nullptr;
            if (player == nullptr)
                continue;
            // Fills batting_stats with the season, read below for AVG and OPS. Today's figures
            // come from game_batting_line, which is a separate record.
            player->total_batting_stats_this_season(league_id, 0, 0, 1, -1);
            cell(grid, 0, k + 1, "VERDANA_BLACK", std::to_string(k + 1), CENTRE);
            // The batter due up is bold, which a long name does not fit at 1024 pixels:
            // it drops the initial, then the position, before it would be cut.
            const char* style = k == game->lineup_spot[side] ? "VERDANA_BLUE_BOLD" : "VERDANA_BLUE";
            const std::string hand = get_hand_string(player->bats, false).c_str();
            // The position he holds in this game, which may differ from his usual one.
            const std::string position = get_position_short_string(player->game.game_position).c_str();
            const std::string forms[3] = {hand + " " + player->get_short_name(true).c_str() + ", " + position,
                                          hand + " " + player->get_last_name() + ", " + position,
                                          hand + " " + player->get_last_name()};
            WM_BUTTON* name = grid->new_cell_button(1, k + 1, forms[0].c_str(), skin.get_style_set(style),
                                                    page_handle_callback, -1005, player->id, 2);
            // Measures the text now on the button and moves to the next shorter form while it is
            // wider than the space between the borders. The third form is the last resort and is
            // kept even if it is too wide.
            for (int32_t f = 1; name != nullptr && f < 3 &&
                                text_width(style, name->get_text()) > name->width - name->border_left_gap - name->border_right_gap;
                 ++f)
                name->set_text(forms[f].c_str(), false);
            // May be null for a player with no line in this game; his counts are then shown as 0.
            const BASIC_BATTING_STATS* line = player->game_batting_line;
            // The order must match the headings from column 2 on: AB, R, H, BI, HR, BB, K.
            const int32_t values[7] = {line != nullptr ? line->ab : 0,  line != nullptr ? line->r : 0,
                                       line != nullptr ? line->h : 0,   line != nullptr ? line->rbi : 0,
                                       line != nullptr ? line->hr : 0,  line != nullptr ? line->bb : 0,
                                       line != nullptr ? line->k : 0};
            for (int16_t c = 0; c < 7; ++c)
                cell(grid, static_cast<int16_t>(c + 2), k + 1, "VERDANA_BLACK", std::to_string(values[c]), RIGHT);
            cell(grid, 9, k + 1, "VERDANA_BLACK", get_double_string(player->batting_stats.avg, 3).c_str(), RIGHT);
            cell(grid, 10, k + 1, "VERDANA_BLACK", get_double_string(player->batting_stats.ops, 3).c_str(), RIGHT);
        }
        grid->update_visible_rows();
        box->add_object(grid, true);
        panel_frame->add_object(box, true);
        quick_box_grids[side] = grid;
    }
}

void GAME_PAGE::create_team_info_box()
{
    using namespace gqbi;
    GUI_SKIN& skin = get_gui_skin();
    const int32_t XG = skin.get_constant("MIDDLE_AREA_PANEL_X_GAP");
    const int32_t YG = skin.get_constant("MIDDLE_AREA_PANEL_Y_GAP");
    const int32_t LW = 355 - XG;
    const int32_t CH = panel_frame->get_content()->height;
    const int32_t BH = (field_height - 2 * YG - (YG + 140)) / 2;
    // Where a third box would begin below the two quick box scores. With the same BH formula,
    // field_height = 600 and YG = 8 this is 148 + 2 * 226 = 600, so a change to one formula must
    // be made in both functions.
    const int32_t T2 = YG + 140 + 2 * (BH + YG);
    WM_SCRIPT* box = make_box(0, T2, LW, CH - 1, "Team Info", 270);
    // The grid's bottom is fixed at 166 and does not follow the box's height. Ten rows of 12
    // pixels starting at 22 need 142, so they fit.
    WM_GRID* grid = make_grid(box, 166, 12);
    const int16_t halves[2] = {1, 1};
    // Two equal columns for the row with the club names. The four-column layout set afterwards
    // serves the rows below, with a caption and a value under each name.
    grid->set_columns(2, halves);
    for (int16_t side = 0; side < GAME_SIDES; ++side)
        cell(grid, side, 0, "VERDANA_BLACK_BOLD",
             game->teams[side] != nullptr ? game->teams[side]->get_name(false).c_str() : "", LEFT);
    const int16_t widths[4] = {2, 1, 2, 1};
    grid->set_columns(4, widths);
    struct ROW
    {
        const char* caption;
        // Used from the fourth row on; the first three rows are counted from the roster.
        int32_t code;     // a season figure's stat code; 0 a count
        int32_t decimals; // -1 a whole number
    };
    // The loop below tells the first three rows apart by their index and not by their caption, so
    // they must keep their places.
    constexpr ROW rows[9] = {{"Available PH", 0, -1}, {"Available Relievers", 0, -1}, {"Rested Relievers", 0, -1},
                             {"Batting AVG", 526, 3}, {"Runs Scored", 515, -1},       {"Home Runs", 511, -1},
                             {"Team ERA", 634, 2},    {"Bullpen ERA", 635, 2},        {"Team Range", 710, 2}};
    for (int32_t r = 0; r < 9; ++r)
        for (int32_t side = 0; side < GAME_SIDES; ++side)
        {
            const TEAM* team = game->teams[side];
            // The caption is written before the team check, so a missing club still shows its
            // captions with empty values beside them.
            cell(grid, static_cast<int16_t>(2 * side), r + 1, "VERDANA_BLACK_BOLD_SMALL", translate(rows[r].caption),
                 LEFT);
            if (team == nullptr)
                continue;
            std::string value;
            // Row 1 counts the available relievers and row 2 the rested ones, so r == 2 serves
            // directly as the rested flag.
            if (r == 0)
                value = std::to_string(count_available_pinch_hitters(*team));
            else if (r == 1 || r == 2)
                value = std::to_string(count_available_relievers(*team, r == 2));
            else
                value = team_value(*team, rows[r].code, rows[r].decimals);
            cell(grid, static_cast<int16_t>(2 * side + 1), r + 1, "VERDANA_BLACK", value, LEFT);
        }
    grid->update_visible_rows();
    box->add_object(grid, true);
    panel_frame->add_object(box, true);
    team_info_grid = grid;
}
