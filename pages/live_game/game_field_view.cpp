// The webcast tab: the whole view laid out in three columns, and its defense panel with
// the small field on which the fielders and runners stand, the two players' photos, the
// weather and the count. Everything is read from the game; nothing here changes it.
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "app/framework/app_framework.h"
#include "gui/app/panel_frame.h"
#include "gui/core/wm_page_manager.h"
#include "gui/core/wm_script.h"
#include "gui/skin/gui_skin.h"
#include "gui/widgets/wm_button.h"
#include "gui/widgets/wm_image.h"
#include "platform/image.h"
#include "gui/widgets/wm_manager.h"
#include "model/players/player.h"
#include "model/teams/team.h"
#include "pages/live_game/game_page.h"
#include "platform/kwel_string.h"
#include "platform/translation.h"
#include "sim/engine/game.h"
#include "util/baseball_code_texts.h"
#include "util/rating_scales.h"
#include "util/vocabulary_texts.h"

namespace game_field_view_impl
{
// The layout is worked out in 32 bits while the widgets are given 16-bit edges. The cast does not
// clamp, so a coordinate outside -32768..32767 would come out as a different number.
int16_t to16(int32_t v)
{
    return static_cast<int16_t>(v);
}

// An offset from the field picture's top left corner: x is the middle of the name, y its top edge.
struct PLACE
{
    int32_t x, y;
};
// Where the names stand on the 280 x 234 field picture: positions 1..9 (index 0 unused),
// then the runners on first, second and third.
constexpr PLACE FIELDER_PLACES[10] = {{0, 0},    {140, 153}, {140, 220}, {195, 130}, {180, 85},
                                      {85, 130}, {95, 85},   {70, 50},   {140, 10},  {210, 50}};
// Indexed like the game's runner_on, so entry 0 belongs to the runner on first.
constexpr PLACE RUNNER_PLACES[3] = {{200, 173}, {140, 108}, {80, 173}};
constexpr int32_t FIELD_W = 280, FIELD_H = 234;

// Negative flags leave the widget's own label_flags alone; zero is a real value and is written.
// The returned pointer lets callers move or update the label after it has been added.
WM_SCRIPT* label(WM_SCREEN_OBJECT* parent, int32_t l, int32_t t, int32_t r, int32_t b, const char* style,
                 const std::string& text, int32_t flags)
{
    auto* made = new WM_SCRIPT(to16(l), to16(t), to16(r), to16(b), get_gui_skin().get_style_set(style), text.c_str());
    if (flags >= 0)
        made->label_flags = static_cast<uint32_t>(flags);
    parent->add_object(made, true);
    return made;
}

// The skin's picture is copied into the widget. When the skin has no such image, or an empty one,
// the widget is still added and returned with nothing copied in, so callers need no null check.
WM_IMAGE* skin_picture(WM_SCREEN_OBJECT* parent, int32_t x, int32_t y, int32_t w, int32_t h, const char* name)
{
    auto* image = new WM_IMAGE(to16(x), to16(y), to16(w), to16(h), true, nullptr, 0, 0, 0);
    if (const IMAGE* source = get_gui_skin().get_image(name); source != nullptr && source->get_width() > 0)
        image->image.copy_from(*source);
    parent->add_object(image, true);
    return image;
}

// With a null player the frame is still added at its place, only without a picture loaded into it.
WM_IMAGE* photo(WM_SCREEN_OBJECT* parent, int32_t x, int32_t y, int32_t w, int32_t h, PLAYER* player)
{
    auto* image = new WM_IMAGE(to16(x), to16(y), to16(w), to16(h), true, nullptr, 0, 0, 0);
    // A player without a picture of his own shows the program's stand-in.
    if (player != nullptr)
        APP_FRAMEWORK::load_person_picture(player, &image->image, true);
    parent->add_object(image, true);
    return image;
}

// The button reaches 60 pixels to each side of x, so a name at x = 200 spans 140 to 260. The
// page's callback receives -1005 together with the player's id, which tells it whose name was
// clicked.
WM_BUTTON* name_button(WM_SCREEN_OBJECT* parent, int32_t x, int32_t y, const char* style, const PLAYER& player)
{
    auto* button = new WM_BUTTON(to16(x - 60), to16(y), to16(x + 60), -1, get_gui_skin().get_style_set(style),
                                 player.get_short_name(true).c_str(), nullptr, page_handle_callback, -1005, player.id,
                                 2);
    parent->add_object(button, true);
    return button;
}

// Measures in the font of the given style, so it must be the style the text is drawn with. Font id
// 255 is handed on as -1. Without a target image the width is estimated at 6 pixels a character,
// 60 for ten.
int32_t text_width(const char* style_name, const std::string& text)
{
    const WM_STYLE_SET& style = get_gui_skin().get_style_set(style_name);
    IMAGE* screen = get_target_image();
    return screen != nullptr ? screen->get_text_width(style.font_id == 255 ? -1 : static_cast<int8_t>(style.font_id),
                                                      style.font_x_sz, style.font_y_sz, text.c_str())
                             : static_cast<int32_t>(text.size()) * 6;
}

// The place a name with its line under it takes, both centred on x from y down.
FIELD_BOX name_block(int32_t x, int32_t y, int32_t name_width, int32_t line_width, bool fixed)
{
    // The wider of the two texts decides, plus 4 pixels of room. A name of 70 over a line of 110
    // gives w = 114, and around x = 140 the box starts at 83. The height of 24 covers the name and
    // the line set 11 pixels below it.
    const int32_t w = std::max(name_width, line_width) + 4;
    return {x - w / 2, y, w, 24, fixed};
}

// Every rating on this panel goes through here, so fielders and runners are shown on the same
// scale.
std::string rating_text(int16_t rating)
{
    return get_rating_scale_string(rating, rating_display_settings.other_player_scale, nullptr);
}

// The line under a fielder's name.
std::string fielder_line(const PLAYER& player, int32_t position)
{
    const FIELDING_RATINGS& f = player.shown_fielding_ratings;
    // The pitcher's line carries his counts in this game instead of ratings, such as "57 Pi, 38
    // St".
    if (position == 1)
        return std::to_string(player.game.game_pitches_thrown) + " Pi, " +
               std::to_string(player.game.game_strikes_thrown) + " St";
    // The catcher has two ratings of his own and returns before the general form, so his line does
    // not name the position.
    if (position == 2)
        return rating_text(f.catcher_arm) + " Arm, " + rating_text(f.catcher_ability) + " Ability";
    std::string text = rating_text(player.get_shown_fielding_rating_at(static_cast<int16_t>(position), true)) +
                       " at " + get_position_string(static_cast<uint8_t>(position), false).c_str();
    // Only positions 7 to 9 get the arm added; the infielders, 3 to 6, end with the position's
    // name.
    if (position >= 7)
        text += ", " + rating_text(f.outfield_arm) + " Arm";
    return text;
}
} // namespace game_field_view_impl

namespace gfvi = game_field_view_impl;

// Photos grow in three steps with the picture's height; both limits are inclusive, so 520 still
// takes the smallest set and 560 the middle one. The values in a row depend on each other:
// changing a photo's width also calls for new offsets, or the batter's photo no longer ends level
// with his label.
FIELD_PHOTO_SIZE get_field_photo_size(int32_t field_height)
{
    if (field_height <= 520)
        return {0, 32, -12, 24, 272};
    if (field_height <= 560)
        return {30, 52, -32, 64, 292};
    return {48, 64, -44, 88, 304};
}

// Form 0 is the longest text, form 1 drops the "Weather: " lead, and form 2 or more also shortens
// the wind and replaces the brackets with commas. The caller tries them in that order until one
// fits.
std::string get_weather_text(const GAME& game, int32_t form)
{
    const std::string degrees = std::to_string(game.temperature) + " " + translate("degrees");
    std::string text = form == 0 ? translate("Weather: ") : "";
    // Under a closed roof the sky and the wind are left out, and forms 1 and 2 give the same text.
    if (game.roof_closed != 0)
        return text + translate("Roof closed") + ", " + degrees;
    // Any weather value other than 1, 2 or 3 counts as precipitation, and the temperature picks
    // its kind: 33 gives snow, 34 gives rain.
    const char* sky = game.weather == 1   ? "Clear skies"
                      : game.weather == 2 ? "Partly Cloudy"
                      : game.weather == 3 ? "Cloudy"
                      : game.temperature <= 33 ? "Snow"
                                               : "Rain";
    KWEL_STRING wind;
    // No wind has no direction either, so this case skips the pattern and its placeholders.
    if (game.wind_speed == 0)
        wind = translate("no wind");
    else
    {
        wind = translate(form < 2 ? "wind blowing %d at %m mph" : "wind %d %m mph");
        // The placeholders are filled after translation, so a translated pattern may put speed and
        // direction in either order. At speed 8 the first step leaves "wind blowing %d at 8 mph".
        wind.replace("%m", std::to_string(game.wind_speed).c_str());
        wind.replace("%d", get_wind_direction_string(static_cast<uint8_t>(game.wind_direction), false).c_str());
    }
    if (form >= 2)
        return text + translate(sky) + ", " + degrees + ", " + wind.c_str();
    return text + translate(sky) + " (" + degrees + "), " + wind.c_str();
}

// Builds the tab from left to right. The sizes come first because the panels made later depend on
// them.
void GAME_PAGE::create_field_view()
{
    if (game == nullptr || panel_frame == nullptr || panel_frame->get_content() == nullptr)
        return;
    GUI_SKIN& skin = get_gui_skin();
    const int32_t XG = skin.get_constant("MIDDLE_AREA_PANEL_X_GAP");
    const int32_t YG = skin.get_constant("MIDDLE_AREA_PANEL_Y_GAP");
    const int32_t CW = panel_frame->get_content()->width;
    const int32_t CH = panel_frame->get_content()->height;
    int32_t FW = 640, FH = 480;
    // The room left over by the other parts of the tab goes in, and the picture's size comes back
    // through FW and FH. All later measures follow from these two.
    fit_live_picture(CW - 357, CH - 122, &FW, &FH);
    field_width = FW;
    // Set before the panels are built, because create_defense_panel reads it to choose the photo
    // size.
    field_height = FH;
    // The scoreboard box comes with the at-bat view, which draws it afresh at each pitch.
    create_quick_box_scores();
    create_team_info_box();
    // Two columns and the gap between them share the picture's width: 640 with a gap of 5 gives
    // 317 each, the odd pixel being dropped.
    const int32_t AW = (FW - XG) / 2;
    // Keeps 155 pixels for the statistics panels below, and two gaps. With FH = 480 and YG = 5 the
    // upper panels are 315 high and the lower ones run from 320 to 475.
    const int32_t AH = FH - 2 * YG - 155;
    // create_at_bat_view takes no arguments, so its rectangle is put into these members before the
    // call.
    at_bat_x = 355;
    at_bat_y = 0;
    at_bat_width = gfvi::to16(AW);
    at_bat_height = gfvi::to16(AH);
    create_at_bat_view();
    // The right column ends at the content's last pixel instead of using AW, so it takes up
    // whatever width the rounding left over.
    create_defense_panel(355 + AW + XG, CW - 1, AH);
    create_pitcher_stats_panel(355, AH + YG, 355 + AW, FH - YG);
    create_batter_stats_panel(355 + AW + XG, AH + YG, CW - 1, FH - YG);
}

// The edges are in the tab's own coordinates, with the top fixed at 0. The game and panel_frame
// must exist, which create_field_view has checked, and field_height must already be set.
void GAME_PAGE::create_defense_panel(int32_t left, int32_t right, int32_t bottom)
{
    using namespace gfvi;
    // The side is used as an index into teams, so a value out of range falls back to 1.
    const int32_t fielding = game->fielding_side >= 0 && game->fielding_side < GAME_SIDES ? game->fielding_side : 1;
    TEAM* team = game->teams[fielding];
    defense_panel = new WM_SCRIPT(to16(left), 0, to16(right), to16(bottom), get_gui_skin().get_style_set("BOX_STATS"), "");
    panel_frame->add_object(defense_panel, true);
    // A long club name gives way to its nickname in the panel's title strip.
    label(defense_panel, 22, 1, 270, 19, "DEFAULT",
          team != nullptr ? get_fitting_team_name(*team, "DEFAULT", std::min(270, defense_panel->width - 4) - 22 - 6,
                                                  translate(" Defense"))
                          : std::string(translate(" Defense")),
          4);
    // The inner area goes on the tab, not into the panel, so its names may pass the
    // panel's title strip.
    auto* inner = new WM_SCRIPT(to16(left + 2), 22, to16(right - 2), to16(bottom - 2),
                                get_gui_skin().get_style_set("WHITE_TRANSPARENT_BACKGROUND"), "");
    panel_frame->add_object(inner, true);
    // From here on, positions are relative to the inner area, whose size decides where the field
    // picture is centred. An inner width of 320 puts FX at 20.
    const int32_t IW = inner->width, IH = inner->height;
    const int32_t FX = (IW - FIELD_W) / 2, FY = (IH - FIELD_H) / 2;
    skin_picture(inner, FX, FY, FIELD_W, FIELD_H, "BASEBALL_FIELD_SMALL");

    const FIELD_PHOTO_SIZE size = get_field_photo_size(field_height);
    // A taller photo starts higher by the same extra height, so its lower edge stays at FY + 50
    // for all three sizes.
    const int32_t PX = FX + size.label_offset, PY = FY - 12 - size.extra_height;
    PLAYER* pitcher = game->current_pitcher;
    PLAYER* batter = game->current_batter;
    label(inner, PX, PY, -1, -1, "VERDANA_BLACK",
          std::string("Pitching: ") + (pitcher != nullptr ? pitcher->get_short_name(true).c_str() : ""), 4);
    photo(inner, PX, PY + 14, size.width, 48 + size.extra_height, pitcher);
    // This label starts at the same left edge as the pitcher's but reaches across the field, and
    // ends level with the batter's photo: in the smallest size 280 + 24 equals 272 + 32.
    label(inner, PX, PY, PX + FIELD_W + size.label_widening, -1, "VERDANA_BLACK",
          std::string("Batting: ") + (batter != nullptr ? batter->get_short_name(true).c_str() : ""), 8);
    photo(inner, PX + size.batter_offset, PY + 14, size.width, 48 + size.extra_height, batter);

    // The longest form of the weather line that the panel's width takes.
    {
        const WM_STYLE_SET& style = get_gui_skin().get_style_set("VERDANA_BLACK_SMALL");
        const int8_t font = style.font_id == 255 ? -1 : static_cast<int8_t>(style.font_id);
        int32_t form = 0;
        // Only forms 0 and 1 are measured; form 2 is taken unmeasured when both are too wide.
        // Without a target image nothing can be measured, and the longest form is kept.
        for (; form < 2; ++form)
            if (IMAGE* screen = get_target_image();
                screen == nullptr ||
                screen->get_text_width(font, style.font_x_sz, style.font_y_sz, get_weather_text(*game, form).c_str()) <=
                    IW - 12)
                break;
        weather_label = label(inner, 4, 1, IW - 2, -1, "VERDANA_BLACK_SMALL", get_weather_text(*game, form), 0);
    }

    // Three rows 18 pixels apart, each 16 high, so the last one ends 4 pixels above the bottom of
    // the inner area.
    const int32_t CY = IH - 56;
    const char* count_words[3] = {"Balls", "Strikes", "Outs"};
    const char* count_images[3] = {"BALL_GREEN", "BALL_RED", "BALL_BLUE"};
    // Words, images and counts share one order, and the row number ties them together; a change to
    // one needs the same change in the others.
    const int32_t counts[3] = {game->balls, game->strikes, game->outs};
    for (int32_t row = 0; row < 3; ++row)
    {
        const int32_t y = CY + 18 * row;
        label(inner, 4, y, -1, y + 16, "VERDANA_BLACK_BOLD_SMALL", translate(count_words[row]), 4);
        // The limit of four bounds the index into count_icons whatever the count says. Three balls
        // put icons at x = 58, 76 and 94.
        for (int32_t i = 0; i < counts[row] && i < 4; ++i)
            count_icons[row][i] = skin_picture(inner, 58 + 18 * i, y, 16, 16, count_images[row]);
    }

    // The fielders stand where they play; a runner's name and ratings move off any
    // fielder's, or another runner's, as little as needed.
    std::vector<FIELD_BOX> boxes;
    // Runs parallel to the tail of boxes: the fielders' boxes are pushed first, then one box for
    // each entry here. The moving step at the end relies on that order.
    std::vector<std::pair<WM_SCREEN_OBJECT*, WM_SCREEN_OBJECT*>> runner_objects;
    if (team != nullptr)
        for (int32_t position = 1; position <= 9; ++position)
            if (const PLAYER* fielder = team->game_position_player[position])
            {
                const PLACE at = FIELDER_PLACES[position];
                const int32_t x = FX + at.x, y = FY + at.y;
                fielder_buttons[position] = name_button(inner, x, y, "VERDANA_BLACK_BOLD", *fielder);
                const std::string line = fielder_line(*fielder, position);
                label(inner, x - 60, y + 11, x + 60, -1, "VERDANA_BLACK_BOLD_SMALL", line, 0);
                // Boxes are in the tab's coordinates, hence the inner area's origin is added, to
                // match the limits given to spread_field_boxes. The true marks a fielder's box as
                // one that stays put.
                boxes.push_back(name_block(inner->x + x, inner->y + y,
                                           text_width("VERDANA_BLACK_BOLD", fielder->get_short_name(true).c_str()),
                                           text_width("VERDANA_BLACK_BOLD_SMALL", line), true));
            }
    for (int32_t base = 0; base < 3; ++base)
        if (const PLAYER* runner = game->runner_on[base])
        {
            const PLACE at = RUNNER_PLACES[base];
            const int32_t x = FX + at.x, y = FY + at.y;
            runner_buttons[base] = name_button(inner, x, y, "VERDANA_RED_BOLD", *runner);
            const RUNNING_RATINGS& r = runner->shown_running_ratings;
            const std::string line = rating_text(r.speed) + " SP, " + rating_text(r.stealing) + " ST, " +
                                     rating_text(r.baserunning) + " BR";
            // The three ratings need more room than a name, so this label is 180 pixels wide where
            // the name button has 120.
            WM_SCRIPT* ratings = label(inner, x - 90, y + 11, x + 90, -1, "VERDANA_RED_BOLD_SMALL", line, 0);
            boxes.push_back(name_block(inner->x + x, inner->y + y,
                                       text_width("VERDANA_RED_BOLD", runner->get_short_name(true).c_str()),
                                       text_width("VERDANA_RED_BOLD_SMALL", line), false));
            runner_objects.emplace_back(runner_buttons[base], ratings);
        }
    // The number of fielders actually placed, which is below nine when a position is empty. With
    // nine fielders and two runners there are 11 boxes, and the runners' are numbers 9 and 10.
    const int32_t fixed_count = static_cast<int32_t>(boxes.size() - runner_objects.size());
    // The spreading works on a copy, since the untouched boxes are needed afterwards to tell how
    // far each runner moved.
    std::vector<FIELD_BOX> placed = boxes;
    spread_field_boxes(placed.data(), static_cast<int32_t>(placed.size()), inner->x, inner->y, inner->x + IW,
                       inner->y + IH);
    for (size_t k = 0; k < runner_objects.size(); ++k)
    {
        const size_t i = static_cast<size_t>(fixed_count) + k;
        // Only the shift is applied, because a box is fitted to its text and does not share its
        // left edge with the wider widgets. Name and ratings get the same shift and so stay
        // together.
        const int32_t dx = placed[i].x - boxes[i].x, dy = placed[i].y - boxes[i].y;
        for (WM_SCREEN_OBJECT* o : {runner_objects[k].first, runner_objects[k].second})
            o->move_to(to16(o->x + dx), to16(o->y + dy));
    }
}
