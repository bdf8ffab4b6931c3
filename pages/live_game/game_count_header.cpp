// The broadcast tab's count header: the line score of nine innings with runs, hits and
// errors, the count and the last pitch's speed, and the batting order of the side at
// bat with each batter's season line; and its refresh after every pitch.
#include <string>

#include "gui/app/panel_frame.h"
#include "gui/core/wm_page_manager.h"
#include "gui/core/wm_script.h"
#include "platform/image.h"
#include "gui/skin/gui_skin.h"
#include "gui/widgets/wm_button.h"
#include "model/database/database.h"
#include "model/players/player.h"
#include "model/teams/team.h"
#include "model/world/league.h"
#include "model/world/scheduled_game.h"
#include "pages/live_game/count_header_cells.h"
#include "pages/live_game/game_label_updates.h"
#include "pages/live_game/game_page.h"
#include "platform/translation.h"
#include "sim/engine/game.h"
#include "util/baseball_code_texts.h"
#include "util/number_texts.h"
#include "util/vocabulary_texts.h"

namespace game_count_header_impl
{
// Narrows a computed coordinate for the widgets without a range check.
int16_t to16(int32_t v)
{
    return static_cast<int16_t>(v);
}

// Where the batting order's slot plays in this game (the designated hitter, a pinch
// hitter, the position he was moved to), not the position his roster lists.
uint8_t lineup_position(const TEAM& team, int32_t slot, const PLAYER& player)
{
    // A zero in the lineup slot means that no position is set there, and only then does the
    // player's own listed position stand in.
    const uint8_t playing = team.game_lineup[slot].position;
    return playing != 0 ? playing : static_cast<uint8_t>(player.position);
}

using game_label_updates::set_colour;
using game_label_updates::set_text;

// Side 0 is the visitors' row; any other number reads the home row, so callers pass only 0 or 1.
const uint8_t* runs_row(const SCHEDULED_GAME& s, int32_t team)
{
    return team == 0 ? s.line_score0 : s.line_score1;
}

// Innings count from 1 and the stored row from 0. An inning outside the row reads as 0 runs, so
// callers can ask for columns the game has not reached or the row does not hold.
int32_t inning_runs(const SCHEDULED_GAME& s, int32_t team, int32_t inning)
{
    return inning >= 1 && inning <= SCHEDULED_GAME_LINE_SCORE_SIZE ? runs_row(s, team)[inning - 1] : 0;
}

// A rectangle of the box holding one label placed inside it.
WM_SCRIPT* cell(WM_SCREEN_OBJECT* parent, int32_t left, int32_t top, int32_t right, int32_t bottom)
{
    // The label inside is placed from the cell's corner and not from the box's, which is why the
    // rows below can use the same small offsets in every column.
    auto* c = new WM_SCRIPT(to16(left), to16(top), to16(right), to16(bottom), get_gui_skin().get_style_set("BLANK"), "");
    parent->add_object(c, true);
    return c;
}


// Values for label_flags. Centring is the zero value: neither of the other two is set.
constexpr uint32_t LEFT = 4, RIGHT = 8, CENTRE = 0;
// The batting order's rows: a 14-pixel bold name with its descenders needs the row's
// whole 18 pixels, and nine of them end clear of the pitcher's panel below only when the
// title and the headings above sit 4 pixels higher (the 9th row's descenders were cut by
// their cell and touched the panel's edge).
constexpr int32_t ROWS_TOP = 42, ROW_PITCH = 18;
constexpr int16_t ROW_TEXT_TOP = 1;

// A text in big digits made to fit its label (see fit_scoreboard_text), from the style's
// own size.
void fit_digits(WM_SCRIPT* label, const char* style)
{
    // The size comes from the style and not from the label, which may have been shrunk for an
    // earlier text. This is how a label grows back when its text gets shorter.
    const WM_STYLE_SET& look = get_gui_skin().get_style_set(style);
    fit_scoreboard_text(label, look.font_x_sz, look.font_y_sz);
}

// A label's text in big digits changed in place and fitted.
void set_digits(WM_SCRIPT* label, const std::string& text)
{
    // Not every tab builds every label, so a null one is simply passed over.
    if (label == nullptr)
        return;
    label->set_string_and_fit(text.c_str(), false);
    // Fitting measures the text, so it comes after the new text is in. The size is taken from the
    // plain digit style even when the label wears the bright colour.
    fit_digits(label, "YELLOW_DIGIT_BIG");
    if (label->visible)
        label->refresh();
}
} // namespace game_count_header_impl

namespace gchi = game_count_header_impl;

// Shrinks the type one step at a time until the text fits between the label's side gaps, and keeps
// it centred on the height of the full-sized text. It can be called again and again on one label,
// since each call first undoes the last one. Without a target image there is nothing to measure
// with, and the label stays as it is.
void fit_scoreboard_text(WM_SCRIPT* label, int16_t full_x, int16_t full_y)
{
    IMAGE* screen = get_target_image();
    if (label == nullptr || screen == nullptr || label->text.value.text == nullptr)
        return;
    // Where the label stood at its full size: a label fitted before is moved back first.
    const int32_t base_y = label->y - (full_y - label->font_y_sz) / 2;
    // The old place had to be worked out before this line, because it depends on the size the
    // label had until now. A label cut from 20 to 14 stands 3 pixels low, and those 3 are what was
    // taken off.
    label->font_x_sz = full_x;
    label->font_y_sz = full_y;
    const int32_t room = label->width - label->border_left_gap - label->border_right_gap;
    const auto font = static_cast<int8_t>(label->font_id == 255 ? -1 : label->font_id);
    // Both sizes go down together, and the loop ends as soon as one of them reaches 8. A very long
    // text can therefore still be wider than its label.
    while (label->font_x_sz > 8 && label->font_y_sz > 8 &&
           screen->get_text_width(font, label->font_x_sz, label->font_y_sz, label->text.value.text) > room)
    {
        --label->font_x_sz;
        --label->font_y_sz;
    }
    // Half of the lost height is added above the text. The next call subtracts the same half with
    // the same rounding, so repeated fitting does not make the label drift.
    label->move_to(label->x, static_cast<int16_t>(base_y + (full_y - label->font_y_sz) / 2));
}

// The header has nine columns, so in extra innings the window slides: 9 innings start at 1, and 12
// innings start at 4 and show 4 to 12.
int32_t get_first_line_score_inning(int32_t innings)
{
    return innings <= 9 ? 1 : innings - 8;
}

// Decides what one line score cell says. Innings before the current one show their runs, zero
// included; the current one depends on who is at bat; later ones are blank while the game is on.
// The highlight pointer may be null.
std::string get_line_score_cell(const SCHEDULED_GAME& s, int32_t batting_team, bool game_over, int32_t team,
                                int32_t inning, bool* highlight)
{
    // Cleared before any return, so a caller never sees a highlight left from the cell before.
    if (highlight != nullptr)
        *highlight = false;
    const int32_t innings = s.innings;
    const int32_t runs = gchi::inning_runs(s, team, inning);
    if (inning < innings)
        return std::to_string(runs);
    // In the last inning of a finished game the home side gets an X only if it leads and has no
    // runs there. If it won by scoring in that half, the cell shows those runs.
    if (game_over)
    {
        // The home side that led needed no last half.
        if (team == 1 && runs == 0 && s.runs1 > s.runs0)
            return translate("X");
        return std::to_string(runs);
    }
    if (inning == innings)
    {
        // True only for the visitors while the home side bats: their half is over, so even a zero
        // is shown.
        if (batting_team > team)
            return std::to_string(runs);
        // The side at bat has a blank cell until it scores. In the top of the 5th the visitors'
        // cell stays empty, then shows 1, highlighted, after the first run.
        if (batting_team == team && runs != 0)
        {
            if (highlight != nullptr)
                *highlight = true;
            return std::to_string(runs);
        }
    }
    // What is left is a half not yet played, or one under way without a run.
    return std::string();
}

// A finished game says "Final" whichever side batted last, as in "Final 10". The word is
// translated by itself and the number added after it.
std::string get_inning_text(int32_t batting_team, bool game_over, int32_t inning)
{
    const char* word = game_over ? "Final" : batting_team == 0 ? "Top" : "Btm";
    return std::string(translate(word)) + " " + std::to_string(inning);
}

// Lays out the scoreboard box and the batting order box below it, and keeps the labels that change
// in the page's members. update_scoreboard writes into those same labels, so a label moved or
// dropped here has to be followed there.
void GAME_PAGE::create_count_header()
{
    if (panel_frame == nullptr || game == nullptr || game->scheduled_game == nullptr)
        return;
    using namespace gchi;
    const SCHEDULED_GAME& s = *game->scheduled_game;
    auto* grey = new WM_SCRIPT(0, 0, 351, 106, get_gui_skin().get_style_set("GREY_BACKGROUND"), "");
    panel_frame->add_object(grey, true);
    auto* top = add_count_header_label(grey, 1, 1, 350, 105, "BLACK_BACKGROUND", "");
    // Built as if the game were on; update_scoreboard is what puts "Final" here.
    inning_label = add_count_header_label(top, 2, 2, 46, 22, "VERDANA_YELLOW", get_inning_text(game->batting_side, false, s.innings).c_str(),
                         CENTRE);
    const int32_t first = get_first_line_score_inning(s.innings);
    // Nine columns 18 pixels wide, one every 20: the first runs from 50 to 68 and the last from
    // 210 to 228, clear of the totals that start at 256.
    for (int32_t k = 0; k < 9; ++k)
        add_count_header_label(top, 50 + 20 * k, 2, 68 + 20 * k, 22, "VERDANA_WHITE", std::to_string(first + k).c_str(), CENTRE);
    add_count_header_label(top, 230, 2, 248, 22, "VERDANA_WHITE", "", CENTRE);
    add_count_header_label(top, 256, 2, 284, 22, "VERDANA_WHITE", translate("R"), CENTRE);
    add_count_header_label(top, 286, 2, 314, 22, "VERDANA_WHITE", translate("H"), CENTRE);
    add_count_header_label(top, 316, 2, 344, 22, "VERDANA_WHITE", translate("E"), CENTRE);
    // Names are shown as typed: a label reads no markup.
    const char* names[GAME_SIDES] = {};
    for (int32_t t = 0; t < GAME_SIDES; ++t)
        names[t] = game->teams[t] != nullptr ? game->teams[t]->abbr.c_str() : "";
    // The cells are already inside the box when they come back. The loop below only files their
    // pointers under side and column.
    const COUNT_HEADER_CELLS cells = lay_out_count_header_cells(top, names);
    for (int32_t t = 0; t < GAME_SIDES; ++t)
    {
        team_labels[t] = cells.team[t];
        fit_digits(team_labels[t], "YELLOW_DIGIT_BIG");
        // The side at bat is the bright one. update_scoreboard makes the same choice again
        // whenever it runs.
        set_colour(team_labels[t], t == game->batting_side ? "BRIGHT_YELLOW_DIGIT_BIG" : "YELLOW_DIGIT_BIG");
        for (int32_t k = 0; k < 9; ++k)
            inning_run_labels[t][k] = cells.inning_runs[t][k];
        run_labels[t] = cells.runs[t];
        hit_labels[t] = cells.hits[t];
        error_labels[t] = cells.errors[t];
    }
    balls_label = cells.balls;
    strikes_label = cells.strikes;
    outs_label = cells.outs;
    last_pitch_label = cells.last_pitch;

    auto* lower_grey = new WM_SCRIPT(0, 106, 351, 317, get_gui_skin().get_style_set("GREY_BACKGROUND"), "");
    panel_frame->add_object(lower_grey, true);
    auto* lower = add_count_header_label(lower_grey, 1, 1, 350, 210, "BLACK_BACKGROUND", "");
    const int32_t side = game->batting_side;
    const TEAM* batting = game->teams[side];
    lineup_title_label = add_count_header_label(cell(lower, 2, 2, 348, 18), 0, 0, 342, 16, "VERDANA_YELLOW_BIG_BOLD",
                               (std::string(batting != nullptr ? batting->name.c_str() : "") + " " +
                                translate("Lineup"))
                                   .c_str(),
                               CENTRE);
    auto* strip = add_count_header_label(lower, 0, 22, 350, 40, "WHITE_BACKGROUND", "");
    // The position column is wide enough for "DH" and "PH" in the rows' bold type.
    add_count_header_label(strip, 0, 0, 154, 18, "VERDANA_BLACK", translate("Player"));
    add_count_header_label(strip, 156, 0, 190, 18, "VERDANA_BLACK", translate("Pos"), CENTRE);
    // The average column holds "1.000" in the rows' bold type; the hand beside it one
    // letter.
    add_count_header_label(strip, 190, 0, 206, 18, "VERDANA_BLACK", translate("B"), CENTRE);
    add_count_header_label(strip, 206, 0, 254, 18, "VERDANA_BLACK", translate("AVG"), RIGHT);
    add_count_header_label(strip, 256, 0, 282, 18, "VERDANA_BLACK", translate("HR"), RIGHT);
    add_count_header_label(strip, 284, 0, 316, 18, "VERDANA_BLACK", translate("RBI"), RIGHT);
    add_count_header_label(strip, 318, 0, 344, 18, "VERDANA_BLACK", translate("SB"), RIGHT);
    // Without a batting team there are no rows. A slot whose player is not found is left empty,
    // and the others keep their places, because a row's height comes from its slot number.
    for (int32_t k = 0; k < 9 && batting != nullptr; ++k)
    {
        const PLAYER* player = db != nullptr ? db->get_player(batting->game_lineup[k].player_id) : nullptr;
        if (player == nullptr)
            continue;
        const bool current = k == game->lineup_spot[side];
        GUI_SKIN& skin = get_gui_skin();
        // The row works on its own copy of the style, as a new font size set on the skin's style
        // would reach everything else drawn with it.
        WM_STYLE_SET row_style;
        row_style.copy_from(skin.get_style_set(current ? "VERDANA_YELLOW_BIG_BOLD" : "VERDANA_WHITE_BIG_BOLD"));
        row_style.font_x_sz = row_style.font_y_sz = 14;
        // Slot 0 takes y 42 to 59 and slot 8 takes 186 to 203, which still lies inside the black
        // box.
        const int32_t y1 = ROWS_TOP + ROW_PITCH * k, y2 = y1 + ROW_PITCH - 1;
        auto* name_cell = cell(lower, 2, y1, 154, y2);
        const std::string name = std::to_string(k + 1) + " " + player->get_short_name(true).c_str();
        // The player's id travels with the command, so the page's handler can tell whose name was
        // clicked.
        auto* button = new WM_BUTTON(2, ROW_TEXT_TOP, 152, -1, row_style, name.c_str(), nullptr, page_handle_callback,
                                     -1005, player->id, 2);
        name_cell->add_object(button, true);
        lineup_buttons[k] = button;
        // Makes one column's cell and its label, where l and r bound the cell and w is the label's
        // width. The average's label runs from 2 to 50 in a cell that starts at 206, so
        // right-aligned figures end at 256, the cell's edge.
        auto row_label = [&](int32_t l, int32_t r, int32_t w, const char* text, uint32_t flags)
        {
            auto* c = cell(lower, l, y1, r, y2);
            auto* t = new WM_SCRIPT(2, ROW_TEXT_TOP, gchi::to16(2 + w), -1, row_style, text);
            t->label_flags = flags;
            c->add_object(t, true);
            return t;
        };
        lineup_position_labels[k] =
            row_label(156, 190, 32, get_position_short_string(gchi::lineup_position(*batting, k, *player)).c_str(), CENTRE);
        lineup_bats_labels[k] = row_label(190, 206, 16, get_hand_string(player->bats, false).c_str(), CENTRE);
        // The season figures are not looked up here. update_scoreboard writes the batter's own
        // into these four columns, so it has to run before the rows are read.
        lineup_average_labels[k] = row_label(206, 256, 48, "1.000", RIGHT);
        lineup_home_run_labels[k] = row_label(258, 284, 24, "28", RIGHT);
        lineup_rbi_labels[k] = row_label(286, 318, 30, "128", RIGHT);
        lineup_stolen_base_labels[k] = row_label(320, 346, 24, "28", RIGHT);
    }
}

// Brings the header up to date in place, without making widgets. The count and the inning are done
// for any tab that has an inning label, the line score for the broadcast and the webcast, and the
// batting order for the broadcast alone.
void GAME_PAGE::update_scoreboard()
{
    using namespace gchi;
    if (game == nullptr || game->scheduled_game == nullptr || inning_label == nullptr)
        return;
    const SCHEDULED_GAME& s = *game->scheduled_game;
    const bool over = game->game_over != 0;
    const int32_t batting = game->batting_side;
    // The broadcast box's figures are big digits fitted to their cells; the webcast's
    // scoreboard keeps its own small type.
    const auto show = [this](WM_SCRIPT* label, const std::string& text)
    {
        if (mode == GAME_TAB_BROADCAST)
            set_digits(label, text);
        else
            set_text(label, text);
    };
    set_text(inning_label, get_inning_text(batting, over, s.innings));
    show(outs_label, std::to_string(game->outs));
    show(balls_label, std::to_string(game->balls));
    show(strikes_label, std::to_string(game->strikes));
    if (last_pitch_label != nullptr)
    {
        // The last pitch is the end of the game's list. While the list is empty the label is
        // blanked, so no old speed stays on show.
        const auto* pitch =
            game->pitches.count > 0 ? static_cast<const PITCH*>(game->pitches.items[game->pitches.count - 1]) : nullptr;
        show(last_pitch_label, pitch != nullptr ? std::to_string(pitch->speed) : std::string());
    }
    // Other tabs have the count but not the line score or the batting order, so they are done
    // here.
    if (mode != GAME_TAB_BROADCAST && mode != GAME_TAB_WEBCAST)
        return;
    if (pitcher_status_label != nullptr && game->current_pitcher != nullptr)
        set_text(pitcher_status_label, get_pitcher_status_text(game->current_pitcher->game.game_pitches_thrown,
                                                               game->current_pitcher->game.game_pitch_limit));
    const int32_t first = get_first_line_score_inning(s.innings);
    for (int32_t t = 0; t < GAME_SIDES; ++t)
    {
        // No totals label means that this tab's line score was not built. This leaves the whole
        // method, so the batting order is not touched either.
        if (run_labels[t] == nullptr)
            return;
        if (mode == GAME_TAB_BROADCAST)
            set_colour(team_labels[t], t == batting ? "BRIGHT_YELLOW_DIGIT_BIG" : "YELLOW_DIGIT_BIG");
        for (int32_t k = 0; k < 9; ++k)
        {
            WM_SCRIPT* label = inning_run_labels[t][k];
            bool highlight = false;
            // The column's inning is first + k: in a 12-inning game column 0 is the 4th inning.
            const std::string text = get_line_score_cell(s, batting, over, t, first + k, &highlight);
            if (mode == GAME_TAB_BROADCAST)
                set_colour(label, highlight ? "BRIGHT_YELLOW_DIGIT_BIG" : "YELLOW_DIGIT_BIG");
            show(label, text);
        }
        // Totals come from the game's record and not from adding up the cells. Once the window has
        // slid, the runs of the first innings are no longer in any cell but still count here.
        show(run_labels[t], std::to_string(t == 0 ? s.runs0 : s.runs1));
        show(hit_labels[t], std::to_string(t == 0 ? s.hits0 : s.hits1));
        show(error_labels[t], std::to_string(t == 0 ? s.errors0 : s.errors1));
    }
    if (mode != GAME_TAB_BROADCAST)
        return;
    const TEAM* team = game->teams[batting];
    set_text(lineup_title_label,
             std::string(team != nullptr ? team->name.c_str() : "") + " " + translate("Lineup"));
    for (int32_t k = 0; k < 9 && team != nullptr; ++k)
    {
        // The button answers for its whole row, since the header makes a row's button and labels
        // together.
        if (lineup_buttons[k] == nullptr)
            continue;
        const bool current = k == game->lineup_spot[batting];
        const char* colour = current ? "BRIGHT_YELLOW_DIGIT" : "YELLOW_DIGIT";
        WM_SCREEN_OBJECT* row[7] = {lineup_buttons[k],         lineup_position_labels[k], lineup_bats_labels[k],
                                    lineup_average_labels[k],  lineup_home_run_labels[k], lineup_rbi_labels[k],
                                    lineup_stolen_base_labels[k]};
        // Every row is coloured on each pass, which also takes the highlight off the batter
        // before. It is done ahead of the player lookup, so a row whose player is not found is
        // still coloured right.
        for (WM_SCREEN_OBJECT* o : row)
            set_colour(o, colour);
        PLAYER* player = db != nullptr ? db->get_player(team->game_lineup[k].player_id) : nullptr;
        if (player == nullptr)
            continue;
        // Without a league the state is 0, which leads to the season totals below with league id
        // 0.
        const uint8_t state = game->league != nullptr ? game->league->league_state : 0;
        const int32_t league_id = game->league != nullptr ? game->league->league_id : 0;
        if (state == 3)
            player->total_batting_stats_for_period(21, league_id, 0, 0, 0);
        else if (state == 1)
            player->total_batting_stats_for_period(19, league_id, 0, 0, 0);
        else
            player->total_batting_stats_this_season(league_id, 0, 0, 1, -1);
        // The call just made fills this record, so it has to come first. The record holds one set
        // of totals at a time, and the figures of an earlier call are gone.
        const BATTING_STATS& b = player->batting_stats;
        // The slot's player is looked up on every pass, so after a substitution the row shows the
        // new batter's name, position and figures.
        lineup_buttons[k]->set_text((std::to_string(k + 1) + " " + player->get_short_name(true).c_str()).c_str(),
                                    false);
        set_text(lineup_position_labels[k], get_position_short_string(gchi::lineup_position(*team, k, *player)).c_str());
        set_text(lineup_bats_labels[k], get_hand_string(player->bats, false).c_str());
        std::string average = get_double_string(b.avg, 3).c_str();
        // Averages are written without the leading zero: "0.312" becomes ".312", while "1.000"
        // does not start with a zero and stays whole. The length test keeps a lone "0" from
        // becoming an empty text.
        if (average.size() > 1 && average[0] == '0')
            average.erase(0, 1);
        set_text(lineup_average_labels[k], average);
        set_text(lineup_home_run_labels[k], std::to_string(b.hr));
        set_text(lineup_rbi_labels[k], std::to_string(b.rbi));
        set_text(lineup_stolen_base_labels[k], std::to_string(b.sb));
    }
}
