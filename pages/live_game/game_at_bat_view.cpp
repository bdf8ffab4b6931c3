// The webcast tab's at-bat view: the plate appearance in progress, with the batter in
// his box, every pitch marked where it crossed the strike zone and listed with the
// count before it, and the batter's and the pitcher's ratings for this match-up. Built
// with the tab and again after every pitch, in the same panel.
#include <string>

#include "app/framework/app_framework.h"
#include "gui/app/panel_frame.h"
#include "gui/core/wm_script.h"
#include "gui/skin/gui_skin.h"
#include "gui/widgets/wm_grid.h"
#include "gui/widgets/wm_image.h"
#include "model/players/player.h"
#include "platform/image.h"
#include "model/teams/team.h"
#include "pages/live_game/game_page.h"
#include "platform/translation.h"
#include "sim/engine/game.h"
#include "util/baseball_code_texts.h"
#include "util/rating_scales.h"
#include "util/vocabulary_texts.h"

namespace game_at_bat_view_impl
{
int16_t to16(int32_t v)
{
    return static_cast<int16_t>(v);
}

// Indexed by a pitch's result, 0 to 4, as is RESULT_MARKERS below; the two tables must keep the
// same order. Both kinds of strike share the red marker.
constexpr const char* RESULT_TEXTS[] = {"Ball", "Swinging Strike", "Called Strike", "Foul", "In Play"};
constexpr const char* RESULT_MARKERS[] = {"BALL_GREEN", "BALL_RED", "BALL_RED", "BALL_ORANGE", "BALL_BLUE"};

// Makes a text label in a skin style, sets its flags and adds it to parent. An empty text with a
// background style serves as a plain coloured box, as for the strike zone.
WM_SCRIPT* label(WM_SCREEN_OBJECT* parent, int32_t l, int32_t t, int32_t r, int32_t b, const char* style,
                 const char* text, int32_t flags)
{
    auto* made = new WM_SCRIPT(to16(l), to16(t), to16(r), to16(b), get_gui_skin().get_style_set(style), text);
    made->label_flags = static_cast<uint32_t>(flags);
    parent->add_object(made, true);
    return made;
}

WM_IMAGE* picture(WM_SCREEN_OBJECT* parent, int32_t x, int32_t y, int32_t w, int32_t h, const char* skin_image)
{
    auto* image = new WM_IMAGE(to16(x), to16(y), to16(w), to16(h), true, nullptr, 0, 0, 0);
    // If the skin lacks the picture or it has no width, the image object is still made and added,
    // just without content.
    if (const IMAGE* source = get_gui_skin().get_image(skin_image); source != nullptr && source->get_width() > 0)
        image->image.copy_from(*source);
    parent->add_object(image, true);
    return image;
}

WM_SCRIPT* grid_cell(WM_GRID* grid, int16_t column, int32_t row, const char* style, const std::string& text,
                     int32_t flags)
{
    WM_SCRIPT* made = grid->new_cell_label(column, row, text.c_str(), get_gui_skin().get_style_set(style));
    // The grid may answer null for a cell, so the flags are set only on a label that exists.
    if (made != nullptr)
        made->label_flags = static_cast<uint32_t>(flags);
    return made;
}

// Writes a caption and a rating into the two columns of a row. The flag actual picks both the
// scale from the display settings and the family of colours. The colour follows the rating
// converted to that scale, while the text is made from the raw rating, so both must be given the
// same scale.
void rating_row(WM_GRID* grid, int32_t row, const std::string& caption, int16_t rating, bool actual)
{
    grid_cell(grid, 0, row, "VERDANA_WHITE", caption, 4);
    const int32_t scale = actual ? rating_display_settings.player_actual_scale : rating_display_settings.other_player_scale;
    const int16_t value = static_cast<int16_t>(get_rating_scale_value(rating, scale));
    const WM_STYLE_SET* style = actual ? get_rating_grade_style(value) : get_grade_style_set(value);
    if (WM_SCRIPT* made = grid->new_cell_label(1, row, get_rating_scale_string(rating, scale, nullptr), *style))
        made->label_flags = 8;
}
} // namespace game_at_bat_view_impl

namespace gabi = game_at_bat_view_impl;

// Draws the scoreboard, then fills the panel: the batter and strike zone at the upper left, the
// ratings at the upper right, the pitch list below. Everything is derived afresh from the game's
// current state, so it can be called after any pitch without remembering what was drawn before.
void GAME_PAGE::create_at_bat_view()
{
    using namespace gabi;
    if (game == nullptr || panel_frame == nullptr || at_bat_width <= 0 || at_bat_height <= 0)
        return;
    GUI_SKIN& skin = get_gui_skin();
    const int32_t XG = skin.get_constant("MIDDLE_AREA_PANEL_X_GAP");
    if (WM_SCRIPT* board = create_scoreboard(0, 0, to16(355 - XG), 140, game))
        panel_frame->add_object(board, true);
    // A later call empties the panel and reuses it; making a new one would stack panels in the
    // frame.
    if (at_bat_panel != nullptr)
        at_bat_panel->remove_all_objects(false, true);
    else
    {
        at_bat_panel = new WM_SCRIPT(at_bat_x, at_bat_y, to16(at_bat_x + at_bat_width), to16(at_bat_y + at_bat_height),
                                     skin.get_style_set("BOX_STATS"), "");
        panel_frame->add_object(at_bat_panel, true);
    }
    const int32_t W = at_bat_width, H = at_bat_height;
    // With no valid batting side the heading appears without a club name.
    const TEAM* batting = game->batting_side >= 0 && game->batting_side < GAME_SIDES ? game->teams[game->batting_side]
                                                                                     : nullptr;
    label(at_bat_panel, 22, 1, 270, 19, "DEFAULT",
          (std::string(batting != nullptr ? batting->get_name(true).c_str() : "") + translate(" Batting")).c_str(), 4);
    // Made before the rest because its actual width and height place the dividing lines and both
    // grids.
    WM_SCRIPT* inner = label(at_bat_panel, 2, 22, W - 2, H - 2, "BLUE_TRANSPARENT_BACKGROUND", "", 0);
    const int32_t IW = inner->width, IH = inner->height;
    // Two one-pixel lines: an upright one just right of the middle, between zone and ratings, and
    // a level one at 204 that parts them from the pitch list starting at 206.
    inner->add_object(APP_FRAMEWORK::create_white_background(to16(IW / 2 + 10), 0, to16(IW / 2 + 11), 205), true);
    inner->add_object(APP_FRAMEWORK::create_white_background(0, 204, to16(IW - 1), 205), true);
    // The side the batter stands on for this plate appearance. It mirrors the picture and the
    // zone, and further down selects the pitcher's ratings.
    const bool left = game->batter_bats_left != 0;
    int32_t zx = 0;
    const int32_t zy = 100;
    if (left)
    {
        picture(inner, 4, 4, 67, 200, "BATTER_LEFT");
        label(inner, 91, 100, 131, 160, "WHITE_TRANSPARENT_BACKGROUND", "", 0);
        // Left edge of the zone, which is 40 wide and 60 high: 91 to 131 here, 35 to 75 for a
        // right-handed batter. Its top is zy, 100 in both cases.
        zx = 91;
    }
    else
    {
        picture(inner, 100, 4, 67, 200, "BATTER_RIGHT");
        label(inner, 35, 100, 75, 160, "WHITE_TRANSPARENT_BACKGROUND", "", 0);
        zx = 35;
    }
    const int16_t one[1] = {1};
    // Rows 13 pixels apart: the small bold type of a pitch's line loses its top at 11.
    auto* list = new WM_GRID(4, 206, to16(IW - 2), to16(IH - 1), 13, 1, one, skin.get_style_set("BLANK"),
                             skin.get_style_set("TABLE_SCROLLBAR"), nullptr, 0, 0);
    // The heading's larger type takes a taller row than the pitches' 11 pixels, which
    // cut the tops of its letters.
    const int16_t pitch_rows = static_cast<int16_t>(list->row_height + list->style.y_spacing);
    list->set_row_height(16);
    grid_cell(list, 0, 0, "VERDANA_WHITE_BOLD", translate("Pitch Sequence"), 0);
    // The taller row is for the heading alone; the pitches return to the height worked out before
    // it.
    list->set_row_height(pitch_rows);
    const int16_t widths[5] = {-24, -34, 3, 3, 2};
    // Switched after the heading is made, so the heading has the full width and the pitch rows get
    // five columns.
    list->set_columns(5, widths);
    // The count is not read from the game but rebuilt by going through the pitches from 0-0.
    int32_t balls = 0, strikes = 0;
    for (int32_t i = 0; i < game->pitches.count; ++i)
    {
        const auto* pitch = static_cast<const PITCH*>(game->pitches.items[i]);
        if (pitch == nullptr)
            continue;
        // A result outside 0 to 4 is treated as 0, which keeps both table lookups in range.
        const int32_t result = pitch->result >= 0 && pitch->result <= 4 ? pitch->result : 0;
        // Pitch coordinates count from the zone's top left corner: x 10, y 20 to a right-handed
        // batter lands at (45, 120). Values below zero fall left of or above the zone.
        const int32_t px = zx + pitch->x, py = zy + pitch->y;
        picture(inner, px, py, 16, 16, RESULT_MARKERS[result]);
        label(inner, px, py, px + 15, py + 15, "VERDANA_WHITE_BOLD_SMALL", std::to_string(i + 1).c_str(), 0);
        grid_cell(list, 0, i + 1, "VERDANA_WHITE_BOLD_SMALL", std::to_string(i + 1) + ")", 4);
        // Written before this pitch is added, so the row shows the count it was thrown at.
        grid_cell(list, 1, i + 1, "VERDANA_WHITE_BOLD_SMALL", std::to_string(balls) + "-" + std::to_string(strikes), 4);
        grid_cell(list, 2, i + 1, "VERDANA_WHITE_SMALL", translate(RESULT_TEXTS[result]), 4);
        grid_cell(list, 3, i + 1, "VERDANA_WHITE_SMALL",
                  get_pitch_type_string(static_cast<uint32_t>(pitch->pitch_type), true).c_str(), 4);
        grid_cell(list, 4, i + 1, "VERDANA_WHITE_SMALL", std::to_string(pitch->speed) + " Mph", 8);
        // Strikes stop at two, as fouls do not end a plate appearance. Ball, foul, foul, foul
        // lists 0-0, 1-0, 1-1, 1-2, and the next pitch is again at 1-2.
        if (result == 0)
            ++balls;
        else if (strikes < 2)
            ++strikes;
    }
    // Called once the last row is in, before the list joins the panel.
    list->update_visible_rows();
    inner->add_object(list, true);

    auto* ratings = new WM_GRID(to16(IW / 2 + 18), 4, to16(IW - 2), 204, 15, 1, one, skin.get_style_set("BLANK"),
                                skin.get_style_set("BLANK"), nullptr, 0, 0);
    const PLAYER* batter = game->current_batter;
    const PLAYER* pitcher = game->current_pitcher;
    const int16_t two_one[2] = {2, 1};
    if (batter != nullptr)
    {
        // Throwing hand 2 selects the ratings against left-handers. Without a pitcher the ratings
        // against right-handers are shown.
        const bool vs_left = pitcher != nullptr && pitcher->throws == 2;
        const char* split = vs_left ? " vsL" : " vsR";
        const BATTING_RATINGS& r = vs_left ? batter->shown_batting_vsl : batter->shown_batting_vsr;
        // The name takes the single column the grid starts with; the rating rows after it need
        // two.
        grid_cell(ratings, 0, 0, "VERDANA_WHITE_BOLD",
                  std::string(get_hand_string(batter->bats, false).c_str()) + "HB " + batter->get_short_name(true).c_str(),
                  0);
        ratings->set_columns(2, two_one);
        rating_row(ratings, 1, std::string(translate("Contact")) + split, r.contact, true);
        rating_row(ratings, 2, std::string(translate("Gap")) + split, r.gap, true);
        rating_row(ratings, 3, std::string(translate("Power")) + split, r.power, true);
        rating_row(ratings, 4, std::string(translate("Eye")) + split, r.eye, true);
        rating_row(ratings, 5, std::string(translate("Avoid K's")) + split, r.strikeouts, true);
    }
    if (pitcher != nullptr)
    {
        // Chosen by the side the batter uses now, not by his listed hand, which matters for a
        // switch hitter.
        const char* split = left ? " vsL" : " vsR";
        const PITCHING_RATINGS& r = left ? pitcher->shown_pitching_vsl : pitcher->shown_pitching_vsr;
        // Back to one column for the pitcher's name, then to two for his ratings. His rows are
        // fixed at 6 to 12, so they keep their place when there is no batter.
        ratings->set_columns(1, one);
        grid_cell(ratings, 0, 6, "VERDANA_WHITE_BOLD",
                  std::string(get_hand_string(pitcher->throws, false).c_str()) + "HP " +
                      pitcher->get_short_name(true).c_str(),
                  0);
        ratings->set_columns(2, two_one);
        rating_row(ratings, 7, std::string(translate("Stuff")) + split, r.stuff, true);
        rating_row(ratings, 8, std::string(translate("Movement")) + split, r.movement, true);
        rating_row(ratings, 9, std::string(translate("Control")) + split, r.control, true);
        rating_row(ratings, 10, translate("Hold Runners"), pitcher->shown_pitching_misc.hold, true);
        // Passes false, unlike the rows above, so endurance uses the other scale and its own
        // colours.
        rating_row(ratings, 11, translate("Endurance"), pitcher->shown_pitching_misc.endurance, false);
        // The word and its range in one cell: in a third of the row the word was cut. A
        // narrow view takes the smaller type.
        ratings->set_columns(1, one);
        const std::string velocity = std::string(translate("Velocity")) + "  " +
                                     get_velocity_string(pitcher->shown_pitching_misc.velocity).c_str();
        const WM_STYLE_SET& normal = skin.get_style_set("VERDANA_WHITE");
        IMAGE* screen = get_target_image();
        // The text is measured in the normal font and must leave 8 pixels of the grid's width
        // free. With no target image to measure on, the normal size is taken.
        const bool fits = screen == nullptr ||
                          screen->get_text_width(normal.font_id == 255 ? -1 : static_cast<int8_t>(normal.font_id),
                                                 normal.font_x_sz, normal.font_y_sz, velocity.c_str()) <=
                              ratings->width - 8;
        grid_cell(ratings, 0, 12, fits ? "VERDANA_WHITE" : "VERDANA_WHITE_BP", velocity, 4);
    }
    ratings->update_visible_rows();
    inner->add_object(ratings, true);
}
