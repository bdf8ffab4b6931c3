// The replay viewer's broadcast tab: the count header and line score of the current
// play, the ballpark picture with the players of the play on cards and the ball
// marker, and the pitcher against batter panel. Everything is read from the recorded
// play; a club renamed or deleted since the game shows the recorded names.
#include <algorithm>
#include <cmath>
#include <string>

#include "app/framework/app_framework.h"
#include "gui/app/panel_frame.h"
#include "gui/core/wm_page_manager.h"
#include "gui/core/wm_script.h"
#include "gui/skin/gui_skin.h"
#include "gui/widgets/wm_button.h"
#include "gui/widgets/wm_image.h"
#include "gui/widgets/wm_manager.h"
#include "model/database/database.h"
#include "model/players/player.h"
#include "model/teams/team.h"
#include "model/world/park.h"
#include "pages/live_game/count_header_cells.h"
#include "pages/live_game/game_label_updates.h"
#include "pages/live_game/game_page.h"
#include "pages/live_game/game_view_settings.h"
#include "pages/schedule/replay_page.h"
#include "platform/translation.h"
#include "sim/playbyplay/game_replay.h"
#include "util/baseball_code_texts.h"
#include "util/random_numbers.h"

namespace replay_page_field_impl
{
// Screen objects are built here with 16-bit coordinates while the layout is computed in 32 bits.
// The cast does not clamp, so a value outside -32768 to 32767 would come out as a different
// number; callers must keep their sums inside that range.
int16_t to16(int32_t v)
{
    return static_cast<int16_t>(v);
}

// Builds a text object and attaches it to the parent in one step, so the result can be kept in a
// field or used at once as the parent of further objects.
WM_SCRIPT* label(WM_SCREEN_OBJECT* parent, int32_t l, int32_t t, int32_t r, int32_t b, const char* style,
                 const char* text, int32_t flags = -1)
{
    auto* made = new WM_SCRIPT(to16(l), to16(t), to16(r), to16(b), get_gui_skin().get_style_set(style), text);
    // The default of -1 leaves the flags as the constructor set them. Zero has to be applied,
    // because CENTRE is 0 and is a real request.
    if (flags >= 0)
        made->label_flags = static_cast<uint32_t>(flags);
    parent->add_object(made, true);
    return made;
}

// Adds the image object even when the source is null or has no width. The place is then simply
// without a picture, and the caller still gets a usable object.
WM_IMAGE* picture(WM_SCREEN_OBJECT* parent, int32_t x, int32_t y, int32_t w, int32_t h, const IMAGE* source)
{
    auto* image = new WM_IMAGE(to16(x), to16(y), to16(w), to16(h), true, nullptr, 0, 0, 0);
    if (source != nullptr && source->get_width() > 0)
        image->image.copy_from(*source);
    parent->add_object(image, true);
    return image;
}
} // namespace replay_page_field_impl

namespace rpf = replay_page_field_impl;

namespace replay_page_field_impl
{
using game_label_updates::set_colour;
using game_label_updates::set_text;

// A rectangle of the box holding one label placed inside it.
WM_SCRIPT* cell(WM_SCREEN_OBJECT* parent, int32_t l, int32_t t, int32_t r, int32_t b)
{
    return label(parent, l, t, r, b, "BLANK", "");
}

// A text in big digits changed in place and fitted to its cell, as on the live page.
void set_digits(WM_SCRIPT* l, const std::string& text)
{
    // A null label is skipped, so a cell that was not built needs no check at the call.
    if (l == nullptr)
        return;
    l->set_string_and_fit(text.c_str(), false);
    // The reference font size comes from the plain digit style and not from the label, which may
    // wear the bright style of the side at bat. Both team names are thus fitted against the same
    // size.
    const WM_STYLE_SET& look = get_gui_skin().get_style_set("YELLOW_DIGIT_BIG");
    fit_scoreboard_text(l, look.font_x_sz, look.font_y_sz);
    if (l->visible)
        l->refresh();
}

// The first of the nine innings the line score shows: the last nine once the game went
// past them.
int32_t first_inning_shown(const GAME_REPLAY_ENTRY& e)
{
    // An inning recorded as 0 or less counts as the first. Up to the ninth the window starts at 1;
    // in the 11th it starts at 11 - 8 = 3 and shows innings 3 to 11.
    const int32_t inning = std::max<int32_t>(1, e.inning);
    return inning > 9 ? inning - 8 : 1;
}

constexpr uint32_t RIGHT = 8, CENTRE = 0;
// The batting order's rows, as on the live page: 18 pixels each, clear of the pitcher's
// line below the box.
constexpr int32_t ROWS_TOP = 42, ROW_PITCH = 18;
} // namespace replay_page_field_impl

// The live page's broadcast box, read from the recorded play: the line score of the last
// nine innings with their numbers, the count and the batting order of the side at bat
// (the viewer once showed only a small grey box with the line score and the count).
void REPLAY_PAGE::create_count_header()
{
    using namespace rpf;
    // The replay is needed for the team names, but the play may still be missing: the header then
    // shows innings 1 to 9 and marks the visitors as batting.
    if (panel_frame == nullptr || replay == nullptr)
        return;
    // The black box is one pixel smaller on each side than the grey one around it, which leaves a
    // thin grey frame. The lineup box and the matchup panel get their frames the same way.
    auto* grey = label(panel_frame, 0, 0, 351, 106, "GREY_BACKGROUND", "");
    auto* top = label(grey, 1, 1, 350, 105, "BLACK_BACKGROUND", "");
    inning_label = label(top, 2, 2, 46, 22, "VERDANA_YELLOW", "", CENTRE);
    const int32_t first = entry != nullptr ? first_inning_shown(*entry) : 1;
    // Columns are 20 pixels apart and 18 wide: the first runs from 50 to 68, the ninth from 210 to
    // 228, which keeps them clear of the R column at 256.
    for (int32_t k = 0; k < 9; ++k)
        inning_number_labels[k] =
            label(top, 50 + 20 * k, 2, 68 + 20 * k, 22, "VERDANA_WHITE", std::to_string(first + k).c_str(), CENTRE);
    label(top, 256, 2, 284, 22, "VERDANA_WHITE", translate("R"), CENTRE);
    label(top, 286, 2, 314, 22, "VERDANA_WHITE", translate("H"), CENTRE);
    label(top, 316, 2, 344, 22, "VERDANA_WHITE", translate("E"), CENTRE);
    // Half 1 is the bottom of the inning, with the home side batting; any other value is treated
    // as the top. The scoreboard and the player cards use the same test, so they must change
    // together.
    const bool visitors_bat = entry == nullptr || entry->half != 1;
    const char* names[2] = {replay->away_abbr.c_str(), replay->home_abbr.c_str()};
    // The live page's cells; a replay keeps no pitch speeds, so its last-pitch cell stays empty.
    const char* const blank_names[2] = {"", ""};
    // The cells are laid out with blank names, and the recorded abbreviations are written
    // afterwards through set_digits so that they are fitted to their cells. The returned pointers
    // are kept in the page's fields because update_scoreboard changes these same objects in place.
    const COUNT_HEADER_CELLS cells = lay_out_count_header_cells(top, blank_names);
    for (int32_t side = 0; side < 2; ++side)
    {
        team_labels[side] = cells.team[side];
        set_digits(team_labels[side], names[side]);
        // Side 0 is the visitors. In a bottom half visitors_bat is false, so side 0 gives true ==
        // false and stays plain, while side 1 gives false == false and turns bright.
        set_colour(team_labels[side], (side == 0) == visitors_bat ? "BRIGHT_YELLOW_DIGIT_BIG" : "YELLOW_DIGIT_BIG");
        for (int32_t k = 0; k < 9; ++k)
            inning_run_labels[side][k] = cells.inning_runs[side][k];
        run_labels[side] = cells.runs[side];
        hit_labels[side] = cells.hits[side];
        error_labels[side] = cells.errors[side];
    }
    // The count, runs, hits and errors get no values here; they are written by update_scoreboard
    // from the current play.
    balls_label = cells.balls;
    strikes_label = cells.strikes;
    outs_label = cells.outs;

    auto* lower_grey = label(panel_frame, 0, 106, 351, 317, "GREY_BACKGROUND", "");
    auto* lower = label(lower_grey, 1, 1, 350, 210, "BLACK_BACKGROUND", "");
    lineup_title_label = label(cell(lower, 2, 2, 348, 18), 0, 0, 342, 16, "VERDANA_YELLOW_BIG_BOLD", "", CENTRE);
    auto* strip = label(lower, 0, 22, 350, 40, "WHITE_BACKGROUND", "");
    label(strip, 0, 0, 154, 18, "VERDANA_BLACK", translate("Player"));
    label(strip, 156, 0, 190, 18, "VERDANA_BLACK", translate("Pos"), CENTRE);
    GUI_SKIN& skin = get_gui_skin();
    // A local copy is changed to size 14, so the skin's own style set keeps its font size for its
    // other users.
    WM_STYLE_SET row_style;
    row_style.copy_from(skin.get_style_set("VERDANA_WHITE_BIG_BOLD"));
    row_style.font_x_sz = row_style.font_y_sz = 14;
    for (int32_t k = 0; k < 9; ++k)
    {
        // Rows leave one free pixel between them: the first covers 42 to 59, the ninth 186 to 203,
        // still inside the black box that ends at 210.
        const int32_t y1 = ROWS_TOP + ROW_PITCH * k, y2 = y1 + ROW_PITCH - 1;
        auto* name_cell = cell(lower, 2, y1, 154, y2);
        lineup_buttons[k] = new WM_BUTTON(2, 1, 152, -1, row_style, "", nullptr, page_handle_callback, 0, 0, 2);
        name_cell->add_object(lineup_buttons[k], true);
        auto* position_cell = cell(lower, 156, y1, 190, y2);
        lineup_position_labels[k] = new WM_SCRIPT(2, 1, 32, -1, row_style, "");
        lineup_position_labels[k]->label_flags = CENTRE;
        position_cell->add_object(lineup_position_labels[k], true);
    }
}

// Writes the current play into the objects made by create_count_header, without building anything.
// The entry must already point at the wanted play; with none, the previous values stay on the
// screen.
void REPLAY_PAGE::update_scoreboard()
{
    using namespace rpf;
    if (entry == nullptr)
        return;
    const int32_t inning = std::max<int32_t>(1, entry->inning);
    const int32_t first = first_inning_shown(*entry);
    // The inning numbers are rewritten with the runs, since a move into or out of extra innings
    // shifts the window and the two rows must agree with it.
    for (int32_t k = 0; k < 9; ++k)
        set_text(inning_number_labels[k], std::to_string(first + k));
    const bool visitors_bat = entry->half != 1;
    for (int32_t side = 0; side < 2; ++side)
    {
        set_colour(team_labels[side], (side == 0) == visitors_bat ? "BRIGHT_YELLOW_DIGIT_BIG" : "YELLOW_DIGIT_BIG");
        for (int32_t i = 0; i < 9; ++i)
        {
            // In the top of the 5th the visitors have innings 1 to 5 filled and the home side 1 to
            // 4; in the bottom of the 5th the home side's fifth appears as well, as 0 if nothing
            // has scored yet.
            const int32_t n = first + i;
            // A half not yet begun shows nothing.
            const bool played = n < inning || (n == inning && (side == 0 || entry->half == 1));
            // Inning n is stored at index n - 1. The line score has a fixed number of innings, and
            // a later one shows 0 here so that the array is not read past its end.
            const int32_t runs = n - 1 < REPLAY_LINE_SCORE_INNINGS ? entry->line_score[side][n - 1] : 0;
            set_digits(inning_run_labels[side][i], played ? std::to_string(runs) : std::string());
        }
        // The totals are the recorded ones and not a sum of the visible cells, so in the 11th they
        // still include innings 1 and 2, which have moved out of the window.
        set_digits(run_labels[side], std::to_string(entry->runs[side]));
        set_digits(hit_labels[side], std::to_string(entry->hits[side]));
        set_digits(error_labels[side], std::to_string(entry->errors[side]));
    }
    set_text(inning_label, std::string(translate(entry->half == 1 ? "Btm" : "Top")) + " " + std::to_string(inning));
    set_digits(outs_label, std::to_string(entry->outs));
    set_digits(balls_label, std::to_string(entry->balls));
    set_digits(strikes_label, std::to_string(entry->strikes));
    if (replay != nullptr)
        set_text(lineup_title_label, std::string(visitors_bat ? replay->away_name.c_str() : replay->home_name.c_str()) +
                                         " " + translate("Lineup"));
    for (int32_t k = 0; k < 9; ++k)
    {
        // A row that was never built is passed over together with its position label; the two are
        // made as a pair.
        if (lineup_buttons[k] == nullptr)
            continue;
        // The player's short name while the clubs are known, else the name the play kept.
        const PLAYER* player = teams_known && db != nullptr ? db->get_player(entry->batter_ids[k]) : nullptr;
        // A player who is no longer in the database falls back to the recorded name, so the row is
        // never dropped. The string copies the characters within this statement, before any
        // temporary behind c_str() ends.
        const std::string name = player != nullptr ? player->get_short_name(true).c_str() : entry->batter_names[k].c_str();
        lineup_buttons[k]->set_text((std::to_string(k + 1) + " " + name).c_str(), false);
        // The recorded slot counts from 0 while the row text counts from 1: slot 3 highlights the
        // row that starts with "4".
        const bool current = k == entry->batting_slot;
        set_colour(lineup_buttons[k], current ? "VERDANA_YELLOW_BIG_BOLD" : "VERDANA_WHITE_BIG_BOLD");
        set_colour(lineup_position_labels[k], current ? "VERDANA_YELLOW_BIG_BOLD" : "VERDANA_WHITE_BIG_BOLD");
        // Position 0 means none was recorded and leaves the cell blank.
        set_text(lineup_position_labels[k],
                 entry->batter_positions[k] != 0 ? get_position_short_string(entry->batter_positions[k]).c_str() : "");
    }
}

// Sizes the picture first, because the scales derived from it place the cards, names and distances
// that follow. Whatever belongs to the play is built from the entry and park set at this moment,
// so both must be in place before the call.
void REPLAY_PAGE::create_field()
{
    using namespace rpf;
    if (panel_frame == nullptr)
        return;
    GUI_SKIN& skin = get_gui_skin();
    WM_MANAGER* centre = panel_frame->get_content();
    const int32_t CW = centre != nullptr ? centre->width : get_width();
    const int32_t CH = centre != nullptr ? centre->height : get_height();
    // The field view starts at x 355 and is two pixels wider than its picture, so taking 357 off
    // the width puts its right edge exactly on the content's edge. The 122 rows are left free
    // below the picture.
    const int32_t W = CW - 357, H = CH - 122;
    // Keeps the picture at 4:3 by letting the tighter side decide. With 800 by 768 available, 800
    // is less than 1024, so the picture becomes 800 by 600; with 1100 by 768 the height decides
    // and it becomes 1024 by 768.
    if (W < round_to_long(H * 4.0 / 3.0))
    {
        field_width = W;
        field_height = round_to_long(W / (4.0 / 3.0));
    }
    else
    {
        field_height = H;
        field_width = round_to_long(H * 4.0 / 3.0);
    }
    // A content area smaller than the reserved margins would give zero or negative sizes. At least
    // one pixel keeps the sizes and both scales positive.
    field_width = std::max(field_width, 1);
    field_height = std::max(field_height, 1);
    const int32_t FW = field_width, FH = field_height;
    // The park's positions are measured on a picture of 640 by 480. At a width of 1024 the scale
    // is 1.6, so a stored x of 320 lands at 512, plus one pixel for the border.
    field_x_scale = FW / 640.0;
    field_y_scale = FH / 480.0;
    field_view = new WM_SCRIPT(355, 0, to16(FW + 357), to16(FH + 2), skin.get_style_set("GREY_BACKGROUND"), "");
    label(field_view, 0, 0, FW + 2, 73, "WHITE_BACKGROUND", "");
    panel_frame->add_object(field_view, true);
    picture(field_view, 1, 1, FW, FH, park != nullptr ? &park->picture_image : nullptr);
    if (game_view_settings.show_field_header)
    {
        label(field_view, 1, 1, FW, 73, "BLUE_TRANSPARENT_BACKGROUND", "");
        if (away_team != nullptr)
        {
            picture(field_view, 1, 1, 72, 72, &away_team->get_logo_image());
            field_view->add_object(APP_FRAMEWORK::create_white_background(73, 1, 73, 73), true);
        }
        if (home_team != nullptr)
        {
            picture(field_view, FW - 70, 1, 72, 72, &home_team->get_logo_image());
            field_view->add_object(APP_FRAMEWORK::create_white_background(to16(FW - 71), 1, to16(FW - 71), 73), true);
        }
        picture(field_view, FW / 2 - 30, 15, 61, 21, skin.get_image("RVX"));
        label(field_view, FW / 2 - 70, 58, FW / 2 + 70, 72, "VERDANA_WHITE_BOLD_SMALL", translate("RVX Replay"), 0);
        field_view->add_object(APP_FRAMEWORK::create_white_background(1, 73, to16(FW + 1), 73), true);
        for (int32_t side = 0; side < 2; ++side)
        {
            const TEAM* team = side == 0 ? away_team : home_team;
            // Both title areas are 185 pixels wide and mirror each other, each beside its club's
            // 72-pixel logo.
            const int32_t x1 = side == 0 ? 73 : FW - 257, x2 = side == 0 ? 258 : FW - 72;
            // A known club gives its present name and nickname. Otherwise the recorded name takes
            // the first row and the recorded abbreviation the second.
            const char* first = team != nullptr ? team->name.c_str()
                                                : (side == 0 ? replay->away_name.c_str() : replay->home_name.c_str());
            const char* second = team != nullptr ? team->nickname.c_str()
                                                 : (side == 0 ? replay->away_abbr.c_str() : replay->home_abbr.c_str());
            label(field_view, x1, 14, x2, -1, "GAME_TITLE_BAR_MAIN", first, 0);
            label(field_view, x1, 40, x2, -1, "GAME_TITLE_BAR_SUB", second, 0);
        }
    }
    // The play says who is on the field and the park says where they stand, so without either of
    // them no cards or distances are made.
    if (entry != nullptr && park != nullptr)
    {
        // A card and its name-only twin share one index in player_cards and overlay_labels, so one
        // can stand in for the other. A null, such as an empty base, leaves its index unset, and
        // readers of these arrays must expect that.
        auto place = [&](int32_t card_slot, WM_SCREEN_OBJECT* card, WM_SCREEN_OBJECT* name) {
            if (card != nullptr)
            {
                player_cards[card_slot] = card;
                field_view->add_object(card, true);
            }
            if (name != nullptr)
            {
                overlay_labels[card_slot] = name;
                field_view->add_object(name, true);
            }
        };
        // The batter uses index 0 or 1 depending on the side of the plate he bats from, and the
        // other index stays null. Slots -2 and -1 both name the current batter and differ in the
        // drag value of the card.
        if (entry->bats_left != 0)
            place(0, create_attacking_card(park->batter_left_x, park->batter_left_y, -2, false),
                  create_attacking_card(park->batter_left_x, park->batter_left_y, -2, true));
        else
            place(1, create_attacking_card(park->batter_right_x, park->batter_right_y, -1, false),
                  create_attacking_card(park->batter_right_x, park->batter_right_y, -1, true));
        // Bases 0 to 2 take indexes 2 to 4, after the two batter places.
        for (int16_t base = 0; base < 3; ++base)
            place(2 + base, create_attacking_card(park->bases_x[base], park->bases_y[base], base, false),
                  create_attacking_card(park->bases_x[base], park->bases_y[base], base, true));
        // The park and the play index fielders by position number, so counting starts at 1. They
        // take indexes 6 to 14, the end of player_cards; index 5 is not used here.
        for (int16_t position = 1; position <= 9; ++position)
            place(5 + position,
                  create_defending_card(park->positions_x[position], park->positions_y[position], position, false),
                  create_defending_card(park->positions_x[position], park->positions_y[position], position, true));
        // The seven distances take the ball locations 79 to 85 and fill overlay_labels from 15 to
        // 21, right behind the names.
        for (int32_t k = 0; k < 7; ++k)
        {
            const int32_t code = 79 + k;
            // The last label is moved left before scaling, so its shift grows with the picture: 28
            // becomes about 45 pixels at a scale of 1.6.
            int32_t x = park->ball_location_x[code] - (k == 6 ? 28 : 0);
            int32_t y = park->ball_location_y[code];
            x = round_to_long(x * field_x_scale);
            y = round_to_long(y * field_y_scale);
            overlay_labels[15 + k] = label(field_view, 1 + x, 1 + y, -1, -1,
                                           "VERDANA_WHITE_BP", std::to_string(park->distances[k]).c_str());
        }
    }
    // The names and distances start out hidden, with the cards visible in their place. Unused
    // indexes are null and skipped.
    for (WM_SCREEN_OBJECT* o : overlay_labels)
        if (o != nullptr)
            o->hide(false, true);
    ball_marker = label(field_view, 0, 0, 50, 12, "VERDANA_WHITE", "", 4);
    picture(ball_marker, 0, 0, 12, 12, skin.get_image("BASEBALL"));
    // The ball's picture stays shown inside the marker, which a flight shows.
    ball_marker->hide(false, false);
    // Covers the same rectangle as the field view but belongs to the panel frame, so it is a
    // sibling of the view and not one of its children.
    field_overlay = new WM_SCRIPT(355, 0, to16(FW + 357), to16(FH + 2), skin.get_style_set("BLANK"), "");
    panel_frame->add_object(field_overlay, true);
}

namespace replay_page_field_impl
{
// Who stands at a place of the play: the recorded id and name.
struct PLACED
{
    // An id of 0 means nobody stands there. The name is borrowed from the play's own string, so a
    // PLACED must not outlive the entry it was read from.
    int32_t id = 0;
    const char* name = "";
};

// Negative slots mean the batter, 0 to 2 the runner on that base. The upper bound is not tested
// here; create_attacking_card has already rejected anything above 2.
PLACED placed_attacker(const GAME_REPLAY_ENTRY& e, int16_t slot)
{
    if (slot < 0)
    {
        // A recorded slot beyond the lineup is held at its last place, so the two arrays are not
        // read past their end.
        const int32_t s = std::min<int32_t>(e.batting_slot, REPLAY_LINEUP_SLOTS - 1);
        return {e.batter_ids[s], e.batter_names[s].c_str()};
    }
    return {e.runner_ids[slot], e.runner_names[slot].c_str()};
}
} // namespace replay_page_field_impl

namespace
{
// Shared by both sides of the play: it resolves the player, then returns either the bare name or
// the full card. The result is not attached to anything; the caller must add it to the field
// panel.
WM_SCREEN_OBJECT* make_card(REPLAY_PAGE& page, int16_t x, int16_t y, const rpf::PLACED& who, bool batting, bool name_only,
                            int32_t drag_value)
{
    using namespace rpf;
    if (who.id == 0)
        return nullptr;
    const PLAYER* player = page.teams_known && db != nullptr ? db->get_player(who.id) : nullptr;
    // With the clubs known, a player missing from the database gets no card at all, unlike the
    // lineup rows, which fall back to the recorded name. The recorded name is used here when the
    // clubs are not known.
    if (page.teams_known && player == nullptr)
        return nullptr;
    const std::string name = player != nullptr ? player->get_short_name(true).c_str() : who.name;
    if (name.empty())
        return nullptr;
    // Relative to the field panel, whose picture starts at (1, 1).
    const int32_t X = round_to_long(x * page.field_x_scale) + 1;
    const int32_t Y = round_to_long(y * page.field_y_scale) + 1;
    GUI_SKIN& skin = get_gui_skin();
    // The name sits 40 pixels right of and 15 below the card's corner, so it appears within the
    // area the card would cover.
    if (name_only)
        return new WM_SCRIPT(to16(X + 40), to16(Y + 15), -1, -1, skin.get_style_set("VERDANA_WHITE_BP"), name.c_str());
    // The position follows the picture's scale but the size does not: a card is 171 by 53 pixels
    // at any picture size, matching the band drawn on it.
    auto* card = new WM_SCRIPT(to16(X), to16(Y), to16(X + 171), to16(Y + 53), skin.get_style_set("DEFAULT"), " ");
    const IMAGE* back = skin.get_image(batting ? "PLAYER_ATTACKING_NO_PICTURE" : "PLAYER_DEFENDING_NO_PICTURE");
    picture(card, 0, 0, 171, 53, back);
    const TEAM* team = nullptr;
    if (page.teams_known && page.entry != nullptr)
    {
        const bool visitors_bat = page.entry->half != 1;
        // Picks the club by comparing two flags. In the top half a batting card gives true ==
        // true, the visitors, and a fielding card false == true, the home side; in the bottom half
        // both turn round.
        team = batting == visitors_bat ? page.away_team : page.home_team;
    }
    auto* button = new WM_BUTTON(to16(batting ? 51 : 8), to16(batting ? 15 : 1), to16(batting ? 165 : 130),
                                 to16(batting ? 38 : 19), skin.get_style_set("DEFAULT"), name.c_str(), nullptr,
                                 page_handle_callback, 0, 0, 3);
    // Without the club: white on the batting side's dark red band, black on white.
    const COLOUR fallback = batting ? 0xFFFFFFFFu : 0xFF000000u;
    button->set_text_colour(team != nullptr ? static_cast<COLOUR>(team->get_text_color()) : fallback);
    // The button carries the player's id and his place on the field. Fielders send their position,
    // 1 to 9, and the attacking side sends slot + 12, which is 10 or 11 for the batter and 12 to
    // 14 for the runners, so the values do not overlap.
    button->drag_user_data_1 = who.id;
    button->drag_user_data_2 = drag_value;
    card->add_object(button, true);
    return card;
}
} // namespace

WM_SCREEN_OBJECT* REPLAY_PAGE::create_attacking_card(int16_t x, int16_t y, int16_t slot, bool name_only)
{
    // The range check is what keeps the runner arrays within bases 0 to 2. A null answer is an
    // ordinary result that create_field skips.
    if (entry == nullptr || field_view == nullptr || slot < -2 || slot > 2)
        return nullptr;
    return make_card(*this, x, y, rpf::placed_attacker(*entry, slot), true, name_only, slot + 12);
}

WM_SCREEN_OBJECT* REPLAY_PAGE::create_defending_card(int16_t x, int16_t y, int16_t position, bool name_only)
{
    // Position 0 is refused along with anything above 9, since the recorded fielders are read by
    // position number from 1.
    if (entry == nullptr || field_view == nullptr || position < 1 || position > 9)
        return nullptr;
    const rpf::PLACED who{entry->fielder_ids[position], entry->fielder_names[position].c_str()};
    return make_card(*this, x, y, who, false, name_only, position);
}

void REPLAY_PAGE::create_matchup_panel()
{
    using namespace rpf;
    // Both lines are looked up in the database, so unlike the cards this panel has no fallback to
    // recorded names: without known clubs it is not built.
    if (!teams_known || panel_frame == nullptr || entry == nullptr || db == nullptr)
        return;
    WM_MANAGER* centre = panel_frame->get_content();
    const int32_t CH = centre != nullptr ? centre->height : get_height();
    GUI_SKIN& skin = get_gui_skin();
    matchup_panel = new WM_SCRIPT(0, 315, 351, to16(CH - 1), skin.get_style_set("GREY_BACKGROUND"), "");
    panel_frame->add_object(matchup_panel, true);
    matchup_inner = label(matchup_panel, 1, 1, 350, CH - 317, "BLACK_BACKGROUND", "");
    // Position 1 is the pitcher, so the first fielder entry names him.
    const PLAYER* pitcher = db->get_player(entry->fielder_ids[1]);
    // The same limit as in placed_attacker, so the panel and the card at the plate name the same
    // batter.
    const int32_t slot = std::min<int32_t>(entry->batting_slot, REPLAY_LINEUP_SLOTS - 1);
    const PLAYER* batter = db->get_player(entry->batter_ids[slot]);
    // Draws a white strip across the panel and puts a narrower button with the text on top of it.
    auto line = [&](int32_t y, const std::string& text) {
        label(matchup_inner, 0, y, 349, y + 18, "WHITE_BACKGROUND", "");
        auto* button = new WM_BUTTON(4, to16(y), 260, to16(y + 18), skin.get_style_set("WHITE_BACKGROUND"),
                                     text.c_str(), nullptr, page_handle_callback, 0, 0, 3);
        matchup_inner->add_object(button, true);
    };
    // Each line has a fixed height in the panel, so a pitcher who cannot be found leaves his strip
    // out without moving the batter's line at 139.
    if (pitcher != nullptr)
        line(0, std::string(translate("Pitching: ")) + get_hand_split_string(pitcher->throws == 1, true).c_str() + " " +
                    pitcher->get_full_name(false).c_str());
    if (batter != nullptr)
        line(139, std::string(translate("At Bat: ")) + batter->get_full_name(false).c_str());
}
