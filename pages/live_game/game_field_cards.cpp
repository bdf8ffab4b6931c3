// The broadcast tab's players on the ballpark picture: a card for the batter, each runner
// and the nine fielders at their spots, each with the player's photo cut to a circle
// (when photos are shown), his name and the ratings that matter where he stands, and a
// small name label the ball animation shows in place of the cards. The fence distances
// are written along the wall.
#include <algorithm>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "app/framework/app_framework.h"
#include "gui/core/wm_page_manager.h"
#include "gui/core/wm_script.h"
#include "gui/skin/gui_skin.h"
#include "gui/widgets/wm_button.h"
#include "gui/widgets/wm_drag_handler.h"
#include "gui/widgets/wm_grid.h"
#include "gui/widgets/wm_image.h"
#include "model/players/basic_pitching_stats.h"
#include "model/players/player.h"
#include "model/teams/team.h"
#include "model/world/park.h"
#include "model/world/scheduled_game.h"
#include "pages/live_game/game_page.h"
#include "pages/live_game/game_view_settings.h"
#include "platform/image.h"
#include "platform/translation.h"
#include "sim/engine/game.h"
#include "util/baseball_code_texts.h"
#include "util/number_texts.h"
#include "util/random_numbers.h"
#include "util/rating_scales.h"
#include "util/vocabulary_texts.h"

namespace game_field_cards_impl
{
// Widget constructors and move_to are given 16-bit coordinates, while the layout is worked out in
// 32 bits. This narrows without clamping.
int16_t to16(int32_t v)
{
    return static_cast<int16_t>(v);
}

// A club's stored colour (0xRRGGBB) as an opaque colour.
COLOUR club_colour(int32_t stored)
{
    // The shifts are done on an unsigned value and the top byte is ignored: 0x102030 gives red 16,
    // green 32, blue 48.
    const auto c = static_cast<uint32_t>(stored);
    return make_colour(255, (c >> 16) & 0xFF, (c >> 8) & 0xFF, c & 0xFF);
}

// The wall's ball locations, left line to right line: where the fence distances stand.
constexpr int32_t FIRST_WALL_LOCATION = 79;

WM_IMAGE* image_object(WM_SCREEN_OBJECT* parent, int32_t x, int32_t y, int32_t w, int32_t h, const IMAGE& source)
{
    auto* image = new WM_IMAGE(to16(x), to16(y), to16(w), to16(h), true, nullptr, 0, 0, 0);
    // An empty source leaves the new image object blank. The pixels are copied, so the caller's
    // image may be a local one that ends with the call.
    if (source.get_width() > 0)
        image->image.copy_from(source);
    parent->add_object(image, true);
    return image;
}

// The cards' photos of the game on screen, by person and frame row: the page is built
// again at every batter and every tab, and each build would read every picture file
// again. An empty image is a player without a picture.
struct PHOTO_CACHE
{
    // The address alone can't identify a game, because a later GAME may be created where an
    // earlier one stood; the scheduled game's id is compared as well.
    const GAME* game = nullptr;
    int32_t game_id = 0;
    // Each picture sits behind its own pointer, so adding entries to the map doesn't move pictures
    // already handed out by circle_photo.
    std::unordered_map<int64_t, std::unique_ptr<IMAGE>> photos;
};

PHOTO_CACHE& photo_cache()
{
    // Built at the first call and kept until the program ends, so the photos outlive any single
    // page build.
    static PHOTO_CACHE cache;
    return cache;
}

// The player's picture cut to a circle and framed for the card; false when he has none
// to show.
bool circle_photo(const GAME& game, PLAYER* player, int32_t top_row, const IMAGE** out)
{
    if (!game_view_settings.show_player_photos)
        return false;
    PHOTO_CACHE& cache = photo_cache();
    const int32_t game_id = game.scheduled_game != nullptr ? game.scheduled_game->game_id : 0;
    // A change of game empties the cache, which ends the life of every picture pointer given out
    // before. The card builders copy the picture at once and don't keep the pointer.
    if (cache.game != &game || cache.game_id != game_id)
    {
        cache.photos.clear();
        cache.game = &game;
        cache.game_id = game_id;
    }
    // The two rows in use get separate entries, since the cut differs: player 150 is stored under
    // 301 for row 11 (batting side) and under 300 for row 10 (fielding side). A third row value
    // would share the even key and need a new scheme.
    const int64_t key = static_cast<int64_t>(player->id) * 2 + (top_row == 11 ? 1 : 0);
    auto found = cache.photos.find(key);
    if (found == cache.photos.end())
    {
        // The entry is stored even when loading fails. It then stays empty, so the missing file
        // isn't looked for again while this game is on screen.
        auto cut = std::make_unique<IMAGE>();
        IMAGE picture;
        if (APP_FRAMEWORK::load_person_picture(player, &picture, false) && picture.get_width() > 0 &&
            picture.get_height() > 0)
            cut_card_photo(picture, top_row, cut.get());
        found = cache.photos.emplace(key, std::move(cut)).first;
    }
    if (found->second->get_width() <= 0)
        return false;
    *out = found->second.get();
    return true;
}

// The background and the text strip tinted in the club's colour.
void card_images(WM_SCRIPT* card, bool attacking, bool with_photo, const TEAM* team)
{
    GUI_SKIN& skin = get_gui_skin();
    // Four skin images come from each side's name: for a fielder without a photo they are
    // PLAYER_DEFENDING_NO_PICTURE and PLAYER_DEFENDING_TEXT_NO_PICTURE. An image the skin lacks is
    // left out and the card is still built.
    const std::string side = attacking ? "PLAYER_ATTACKING" : "PLAYER_DEFENDING";
    const std::string tail = with_photo ? "" : "_NO_PICTURE";
    if (const IMAGE* back = skin.get_image((side + tail).c_str()))
        image_object(card, 0, 0, 171, 53, *back);
    if (const IMAGE* strip_template = skin.get_image((side + "_TEXT" + tail).c_str()))
    {
        // The skin's strip is shared by all cards, so a copy is recoloured; otherwise one club's
        // colour would have to be written into the template.
        IMAGE strip;
        strip.copy_from(*strip_template);
        const COLOUR band = team != nullptr ? club_colour(team->get_background_color()) : COLOUR_BLACK;
        strip.recolour(band, COLOUR_INVISIBLE, COLOUR_INVISIBLE, false);
        image_object(card, 0, 0, 171, 53, strip);
    }
}

WM_BUTTON* name_button(WM_SCRIPT* card, int32_t l, int32_t t, int32_t r, int32_t b, const std::string& caption,
                       const PLAYER& player, int32_t drag_value, const TEAM* team)
{
    auto* button = new WM_BUTTON(to16(l), to16(t), to16(r), to16(b), get_gui_skin().get_style_set("DEFAULT"),
                                 caption.c_str(), nullptr, page_handle_callback, -1005, player.id, 2);
    // The drag value tells the cards apart: fielders pass their position, 1 to 9, and the batting
    // side passes slot + 12, which is 10 to 14, so the two ranges don't meet.
    make_draggable(button, drag_value, 0);
    button->button_flags = WM_BUTTON_LEFT;
    if (team != nullptr)
        button->set_text_colour(club_colour(team->get_text_color()));
    card->add_object(button, true);
    return button;
}

// The callers fill row 0 and have to pass as many widths as columns.
WM_GRID* ratings_grid(WM_SCRIPT* card, int32_t l, int32_t t, int32_t r, int32_t b, int16_t columns,
                      const int16_t* widths)
{
    GUI_SKIN& skin = get_gui_skin();
    auto* grid = new WM_GRID(to16(l), to16(t), to16(r), to16(b), columns, widths, 1, skin.get_style_set("GRID_BLANK"),
                             skin.get_style_set("BLANK"), nullptr, 0, 0);
    card->add_object(grid, true);
    return grid;
}

// The flag is assigned to label_flags, not added to it, so it replaces whatever flags a label had.
constexpr uint32_t LEFT = 4;

// The cards' lower band is dark: its words are white, and a grade keeps its hue but is
// lightened, since the grade colours are made for light pages.
COLOUR lighten_for_dark(COLOUR colour)
{
    // Moves a channel 55 percent of the way to 255 in whole numbers: 0 becomes 140, 100 becomes
    // 185 and 255 stays 255, so the sum can't leave the byte range.
    auto light = [](uint8_t c) { return static_cast<uint32_t>(c + (255 - c) * 11 / 20); };
    return make_colour(255, light(get_red(colour)), light(get_green(colour)), light(get_blue(colour)));
}

void caption_cell(WM_GRID* grid, int16_t column, const std::string& text)
{
    // The style is copied before its colour is changed, because the skin's own set is used by
    // other widgets too.
    WM_STYLE_SET style;
    style.copy_from(get_gui_skin().get_style_set("DEFAULT"));
    style.fg_colour = COLOUR_WHITE;
    if (WM_SCRIPT* cell = grid->new_cell_label(column, 0, text.c_str(), style))
        cell->label_flags = LEFT;
}

// A rating on a display scale, in the hue of its grade.
void rating_cell(WM_GRID* grid, int16_t column, int16_t rating, int32_t scale)
{
    // The grade is taken from the rating after conversion to the display scale, with that same
    // scale passed along, so the colour and the printed text follow the same scale.
    const int32_t grade = get_rating_grade(static_cast<int16_t>(get_rating_scale_value(rating, scale)), scale);
    WM_STYLE_SET style;
    style.copy_from(get_gui_skin().get_style_set(get_scale_grade_style_name(grade)));
    style.fg_colour = lighten_for_dark(style.fg_colour);
    // The grid may return no label, and then there are no flags to set.
    if (WM_SCRIPT* cell = grid->new_cell_label(column, 0, get_rating_scale_string(rating, scale, nullptr), style))
        cell->label_flags = LEFT;
}
} // namespace game_field_cards_impl

namespace gfci = game_field_cards_impl;

void cut_card_photo(const IMAGE& picture, int32_t top_row, IMAGE* out)
{
    IMAGE mask;
    mask.set_size(picture.get_width(), picture.get_height());
    mask.clear(COLOUR_INVISIBLE, true);
    // The disc has its centre at column 45, row 58 and a radius of 43, so it covers columns 2 to
    // 88 and rows 15 to 101. These are fixed pixels: the cut expects pictures of one usual size
    // and doesn't scale others.
    mask.draw_filled_circle(45, 58, 43, COLOUR_BLACK, 100, CIRCLE_DISC, 1, false);
    IMAGE cut;
    cut.copy_from(picture);
    cut.blit(&mask, 0, 0, 0, 0, mask.get_width(), mask.get_height(), BLIT_MODE_ALPHA_TO_MASK);
    out->set_size(90, 100);
    // Clearing first leaves everything the copy doesn't reach transparent, for instance when the
    // picture is smaller than the 90 by 100 frame.
    out->clear(COLOUR_INVISIBLE, true);
    out->blit(&cut, 0, static_cast<int16_t>(top_row), 0, 0, 90, 100, BLIT_MODE_COPY);
}

namespace game_field_cards_impl
{
// The position of the first box is passed apart from the box, so a spot can be tried without
// moving it. Cards of 171 by 53 at (0, 0) and (160, 40) share 11 by 13, an area of 143. Boxes that
// merely touch give 0, and testing both sides keeps two negative lengths from multiplying into a
// positive area.
int64_t overlap_area(const FIELD_BOX& a, int32_t ax, int32_t ay, const FIELD_BOX& b)
{
    const int64_t w = std::min(ax + a.width, b.x + b.width) - std::max(ax, b.x);
    const int64_t h = std::min(ay + a.height, b.y + b.height) - std::max(ay, b.y);
    return w > 0 && h > 0 ? w * h : 0;
}
} // namespace game_field_cards_impl

// Places the boxes one by one in array order and writes the new positions back into the array.
// Fixed boxes never move and are obstacles for all others wherever they stand in the array; among
// the rest, an earlier box has the first choice of space and isn't moved again for a later one.
void spread_field_boxes(FIELD_BOX* boxes, int32_t count, int32_t left, int32_t top, int32_t right, int32_t bottom)
{
    // Offsets tried around a box's spot, nearest first; vertical moves are cheaper, since
    // a card is wide and short. The first place that overlaps nothing placed before wins;
    // without one the box takes the place that overlaps least.
    constexpr int32_t REACH_X = 120, REACH_Y = 84, STEP = 3;
    struct OFFSET
    {
        int32_t dx, dy, cost;
    };
    // The list is the same for every call, so it is built and sorted once: 81 horizontal by 57
    // vertical steps, 4617 offsets.
    static const std::vector<OFFSET> offsets = [] {
        std::vector<OFFSET> list;
        for (int32_t dy = -REACH_Y; dy <= REACH_Y; dy += STEP)
            for (int32_t dx = -REACH_X; dx <= REACH_X; dx += STEP)
                list.push_back({dx, dy, dx * dx + 4 * dy * dy});
        // No move costs 0 and comes first, so a box that is already clear stays put. A step of 3
        // sideways costs 9; 3 up or down costs 36, the same as 6 sideways. The stable sort keeps
        // equal costs in list order, which makes the layout repeatable.
        std::stable_sort(list.begin(), list.end(), [](const OFFSET& a, const OFFSET& b) { return a.cost < b.cost; });
        return list;
    }();
    for (int32_t i = 0; i < count; ++i)
    {
        FIELD_BOX& box = boxes[i];
        if (box.fixed)
            continue;
        int32_t best_x = box.x, best_y = box.y;
        // Minus one means that no spot has been accepted yet. Should all of them be refused by the
        // limits, the box keeps its starting position.
        int64_t best_overlap = -1;
        for (const OFFSET& o : offsets)
        {
            int32_t x = box.x + o.dx, y = box.y + o.dy;
            // A box that fits stays on the picture.
            if (box.width <= right - left && (x < left || x + box.width > right))
                continue;
            // The limit is applied per axis and only if the box fits that axis; for a box larger
            // than the picture it would refuse every spot.
            if (box.height <= bottom - top && (y < top || y + box.height > bottom))
                continue;
            int64_t overlap = 0;
            for (int32_t j = 0; j < count; ++j)
                if (j != i && (boxes[j].fixed || j < i))
                    overlap += gfci::overlap_area(box, x, y, boxes[j]);
            // Strictly less, so among spots with equal overlap the one nearest to the start is
            // kept.
            if (best_overlap < 0 || overlap < best_overlap)
            {
                best_overlap = overlap;
                best_x = x;
                best_y = y;
            }
            if (overlap == 0)
                break;
        }
        box.x = best_x;
        box.y = best_y;
    }
}

// Park points are stored for a 640 by 480 picture and scaled here to the field's real size. With
// field_width 960, x = 320 lands at 480. Dividing as a double lets the result be rounded instead
// of cut off.
void GAME_PAGE::place_field_point(int32_t x, int32_t y, int32_t* X, int32_t* Y) const
{
    *X = round_to_long(static_cast<double>(x * field_width) / 640.0);
    *Y = round_to_long(static_cast<double>(y * field_height) / 480.0);
}

// Slots -2 and -1 both mean the current batter, and 0 to 2 the runner on that base. The result is
// null when nobody is there, so callers may ask for every base. With label set, just the name is
// returned, placed 40 right and 15 below the card's corner. The caller adds the result to the
// panel.
WM_SCRIPT* GAME_PAGE::create_batter_card(int16_t x, int16_t y, int16_t slot, bool label)
{
    using namespace gfci;
    if (game == nullptr || slot < -2 || slot > 2)
        return nullptr;
    PLAYER* player = slot < 0 ? game->current_batter : game->runner_on[slot];
    if (player == nullptr)
        return nullptr;
    // Without a valid batting side the card is still built: the strip turns black and the name
    // keeps the default text colour.
    const TEAM* team = game->batting_side >= 0 && game->batting_side < GAME_SIDES ? game->teams[game->batting_side]
                                                                                  : nullptr;
    int32_t X = 0, Y = 0;
    place_field_point(x, y, &X, &Y);
    GUI_SKIN& skin = get_gui_skin();
    const std::string name = player->get_short_name(true).c_str();
    if (label)
        return new WM_SCRIPT(to16(X + 40), to16(Y + 15), -1, -1, skin.get_style_set("VERDANA_WHITE_BP"), name.c_str());
    auto* card = new WM_SCRIPT(to16(X), to16(Y), to16(X + 171), to16(Y + 53), skin.get_style_set("DEFAULT"), " ");
    const IMAGE* photo = nullptr;
    const bool with_photo = circle_photo(*game, player, 11, &photo);
    if (with_photo)
        image_object(card, 2, 0, 46, 51, *photo);
    card_images(card, true, with_photo, team);
    name_button(card, 51, 15, 165, 38, name, *player, slot + 12, team);
    const int32_t actual = rating_display_settings.player_actual_scale;
    const int32_t other = rating_display_settings.other_player_scale;
    if (slot < 0)
    {
        // Against the hand of the pitcher he faces.
        const PLAYER* pitcher = game->current_pitcher;
        // A pitcher whose throws is 1 selects the vsr ratings; any other value, or no pitcher at
        // all, selects vsl.
        const BATTING_RATINGS& split =
            pitcher != nullptr && pitcher->throws == 1 ? player->shown_batting_vsr : player->shown_batting_vsl;
        // Static storage keeps the widths alive after the function returns, whether or not the
        // grid holds on to the pointer.
        static constexpr int16_t widths[] = {6, 4, 6, 4};
        WM_GRID* grid = ratings_grid(card, 50, 33, 168, 48, 4, widths);
        caption_cell(grid, 0, std::string(translate("CON")) + ":");
        rating_cell(grid, 1, split.contact, actual);
        caption_cell(grid, 2, std::string(translate("POW")) + ":");
        rating_cell(grid, 3, split.power, actual);
    }
    else
    {
        static constexpr int16_t widths[] = {5, 4, 5, 4};
        WM_GRID* grid = ratings_grid(card, 50, 33, 165, 48, 4, widths);
        caption_cell(grid, 0, std::string(translate("SPE")) + ":");
        // A runner's ratings use the scale for other players, while the batter's contact and power
        // above use the actual scale.
        rating_cell(grid, 1, player->shown_running_ratings.speed, other);
        caption_cell(grid, 2, std::string(translate("STE")) + ":");
        rating_cell(grid, 3, player->shown_running_ratings.stealing, other);
    }
    return card;
}

// Serves all nine fielding positions, not just the pitcher, and returns null for a position
// outside 1 to 9 or one with nobody in it. It mirrors the batter's card: the photo stands at the
// right and the text at the left.
WM_SCRIPT* GAME_PAGE::create_pitcher_card(int16_t x, int16_t y, int16_t position, bool label)
{
    using namespace gfci;
    if (game == nullptr || position < 1 || position > 9)
        return nullptr;
    PLAYER* player = game->get_fielding_player(position);
    if (player == nullptr)
        return nullptr;
    const TEAM* team = game->teams[game->fielding_side];
    int32_t X = 0, Y = 0;
    place_field_point(x, y, &X, &Y);
    GUI_SKIN& skin = get_gui_skin();
    const std::string name = player->get_short_name(true).c_str();
    if (label)
        return new WM_SCRIPT(to16(X + 40), to16(Y + 15), -1, -1, skin.get_style_set("VERDANA_WHITE_BP"), name.c_str());
    auto* card = new WM_SCRIPT(to16(X), to16(Y), to16(X + 171), to16(Y + 53), skin.get_style_set("DEFAULT"), "");
    const IMAGE* photo = nullptr;
    const bool with_photo = circle_photo(*game, player, 10, &photo);
    if (with_photo)
        image_object(card, 121, 0, 46, 51, *photo);
    card_images(card, false, with_photo, team);
    const std::string caption =
        position == 1 ? std::string(get_hand_split_string(player->throws == 1, true).c_str()) + " " + name : " " + name;
    name_button(card, 8, 1, 130, 19, caption, *player, position, team);
    const int32_t other = rating_display_settings.other_player_scale;
    const std::string short_position = get_position_string(static_cast<uint8_t>(position), false).c_str();
    if (position == 1)
    {
        const BASIC_PITCHING_STATS* line = player->game_pitching_line;
        // A pitcher without a line yet shows zeros: "IP 0.0  BB 0  K 0". With ip 5 and ipf 2 the
        // innings read 5.2, the second number being written as it is and not as a decimal
        // fraction.
        const std::string text = std::string(translate("IP")) + " " + std::to_string(line != nullptr ? line->ip : 0) +
                                 "." + std::to_string(line != nullptr ? line->ipf : 0) + "  " + translate("BB") + " " +
                                 std::to_string(line != nullptr ? line->bb : 0) + "  " + translate("K") + " " +
                                 std::to_string(line != nullptr ? line->k : 0) + "  ";
        auto* box = new WM_SCRIPT(8, 16, 130, 31, skin.get_style_set("DEFAULT"), text.c_str());
        box->label_flags = LEFT;
        box->text_colour = COLOUR_WHITE;
        card->add_object(box, true);
    }
    else if (position == 2)
    {
        static constexpr int16_t widths[] = {10, 3};
        WM_GRID* grid = ratings_grid(card, 8, 16, 128, 31, 2, widths);
        caption_cell(grid, 0, translate("Catcher Arm: "));
        rating_cell(grid, 1, player->shown_fielding_ratings.catcher_arm, other);
    }
    else if (position <= 6)
    {
        static constexpr int16_t widths[] = {10, 3};
        WM_GRID* grid = ratings_grid(card, 8, 16, 128, 31, 2, widths);
        caption_cell(grid, 0, short_position + " - " + translate("Defense: "));
        rating_cell(grid, 1, player->get_shown_fielding_rating_at(position, true), other);
    }
    else
    {
        // Positions 7 to 9 show two ratings, so the grid has four narrower columns: the position
        // with its fielding rating, then the arm.
        static constexpr int16_t widths[] = {4, 5, 5, 4};
        WM_GRID* grid = ratings_grid(card, 8, 16, 128, 31, 4, widths);
        caption_cell(grid, 0, short_position + ":");
        rating_cell(grid, 1, player->get_shown_fielding_rating_at(position, true), other);
        caption_cell(grid, 2, std::string(translate("Arm")) + ":");
        rating_cell(grid, 3, player->shown_fielding_ratings.outfield_arm, other);
    }
    return card;
}

// Both arrays share one numbering: 0 and 1 the batter, 2 to 4 the runners, 6 to 14 the fielders by
// position, and from 15, in overlay_labels, the fence distances. Index 5 isn't filled. Code that
// reads the arrays has to expect null entries.
void GAME_PAGE::create_field_cards()
{
    using namespace gfci;
    // The pointers are reset before the early return, so a build that stops there leaves none from
    // the page before. Nothing is deleted here.
    for (WM_SCRIPT*& card : player_cards)
        card = nullptr;
    for (WM_SCRIPT*& name : overlay_labels)
        name = nullptr;
    if (game == nullptr || live_panel == nullptr || game->park == nullptr)
        return;
    const PARK& park = *game->park;
    auto place = [&](int32_t index, WM_SCRIPT* card, WM_SCRIPT* name) {
        player_cards[index] = card;
        if (card != nullptr)
            live_panel->add_object(card, true);
        // Card and name share an index, which lets one stand in for the other; either may be null,
        // as for an empty base.
        overlay_labels[index] = name;
        if (name != nullptr)
            live_panel->add_object(name, true);
    };
    // One of the two batter entries is filled, by the side he bats from; the other stays null.
    if (game->batter_bats_left != 0)
        place(0, create_batter_card(park.batter_left_x, park.batter_left_y, -2, false),
              create_batter_card(park.batter_left_x, park.batter_left_y, -2, true));
    else
        place(1, create_batter_card(park.batter_right_x, park.batter_right_y, -1, false),
              create_batter_card(park.batter_right_x, park.batter_right_y, -1, true));
    for (int16_t base = 0; base < PARK_BASES; ++base)
        place(2 + base, create_batter_card(park.bases_x[base], park.bases_y[base], base, false),
              create_batter_card(park.bases_x[base], park.bases_y[base], base, true));
    for (int16_t position = 1; position <= 9; ++position)
        place(5 + position, create_pitcher_card(park.positions_x[position], park.positions_y[position], position, false),
              create_pitcher_card(park.positions_x[position], park.positions_y[position], position, true));
    GUI_SKIN& skin = get_gui_skin();
    for (int32_t k = 0; k < PARK_DIRECTIONS; ++k)
    {
        // The last distance is written left of its point, so that it stays on the picture.
        const int32_t code = FIRST_WALL_LOCATION + k;
        int32_t X = 0, Y = 0;
        // The 28 is taken off before scaling, so the shift to the left grows with the picture.
        place_field_point(park.ball_location_x[code] - (k == PARK_DIRECTIONS - 1 ? 28 : 0), park.ball_location_y[code],
                          &X, &Y);
        auto* distance = new WM_SCRIPT(to16(X), to16(Y), -1, -1, skin.get_style_set("VERDANA_WHITE_BP"),
                                       long_to_temp_string(park.distances[k]).c_str());
        overlay_labels[15 + k] = distance;
        live_panel->add_object(distance, true);
    }
    // The cards are drawn where the park puts the players, moved apart as little as
    // needed so that none covers another or a fence distance: the batter, the pitcher and
    // the catcher first, then the runners, then the fielders.
    {
        // Indexes into player_cards, in order of priority: whoever comes earlier stays closer to
        // his spot in the park. A new card index has to be added here too, or that card is neither
        // moved nor avoided by the others.
        constexpr int32_t ORDER[] = {0, 1, 6, 7, 2, 3, 4, 8, 9, 10, 11, 12, 13, 14};
        std::vector<FIELD_BOX> boxes;
        std::vector<WM_SCREEN_OBJECT*> moved;
        for (int32_t k = 15; k < 22; ++k)
            if (WM_SCRIPT* distance = overlay_labels[k])
            {
                boxes.push_back({distance->x, distance->y, distance->width, distance->height, true});
                // The two lists run in parallel, so a fixed distance needs an empty entry to keep
                // the later cards aligned with their boxes.
                moved.push_back(nullptr);
            }
        for (int32_t index : ORDER)
            if (WM_SCRIPT* card = player_cards[index])
            {
                boxes.push_back({card->x, card->y, card->width, card->height, false});
                moved.push_back(card);
            }
        // The boxes were read after the objects joined the panel, and the limits start one pixel
        // inside the panel's own corner.
        const int32_t left = live_panel->x + 1, top = live_panel->y + 1;
        spread_field_boxes(boxes.data(), static_cast<int32_t>(boxes.size()), left, top, left + field_width,
                           top + field_height);
        for (size_t k = 0; k < boxes.size(); ++k)
            if (moved[k] != nullptr)
                moved[k]->move_to(to16(boxes[k].x), to16(boxes[k].y));
    }
    // The names wait for the ball animation; the distances stay on the picture.
    for (int32_t index = 0; index < 15; ++index)
        if (overlay_labels[index] != nullptr)
            overlay_labels[index]->hide(false, true);
}
