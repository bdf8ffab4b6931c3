// The webcast tab's two statistics panels for the plate appearance in progress: the
// pitcher's lines for his career, season, side, month and today with the opponents'
// batting against him in this batter's side and the situation of the moment, and the
// batter's lines for the same periods, against this pitcher, against his hand and in the
// situation. The opponents' figures come from the index gathered once per game.
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "gui/app/panel_frame.h"
#include "gui/core/wm_page_manager.h"
#include "gui/core/wm_script.h"
#include "gui/skin/gui_skin.h"
#include "gui/widgets/wm_button.h"
#include "gui/widgets/wm_grid.h"
#include "gui/widgets/wm_manager.h"
#include "platform/image.h"
#include "model/database/database.h"
#include "model/players/basic_batting_stats.h"
#include "model/players/basic_pitching_stats.h"
#include "model/players/individual_batting_stats.h"
#include "model/players/opponent_plate_appearance_index.h"
#include "model/players/player.h"
#include "model/world/league.h"
#include "model/world/world.h"
#include "pages/live_game/game_page.h"
#include "platform/translation.h"
#include "sim/engine/game.h"
#include "util/baseball_code_texts.h"
#include "util/number_texts.h"
#include "util/vocabulary_texts.h"

namespace game_matchup_stats_impl
{
// Fills the webcast tab's pitcher and batter grids: each create method collects its rows as texts,
// and lay_out then measures them and writes the labels. The figures travel through the player
// object itself. A total_ call leaves its result in pitching_stats or batting_stats, and the row
// lambda called next reads it from there, so the two must stay together and in that order. The
// situation functions turn runners, inning and count into a code with its caption, and the pitcher
// panel applies those codes to the records that get_opponent_index hands out.
int16_t to16(int32_t v)
{
    return static_cast<int16_t>(v);
}

constexpr uint32_t LEFT = 4, RIGHT = 8;
// Split numbers for the career and season totals. Both panels use the same two sides: for a
// pitcher they mean the batter's side of the plate, for a batter the pitcher's throwing hand.
constexpr int32_t SPLIT_SEASON = 1, SPLIT_VS_LEFT = 2, SPLIT_VS_RIGHT = 3;
// Codes for the _for_period totals, a numbering apart from the splits above. The months share it
// at month + 5, so they take 6 to 17 and stay clear of these.
constexpr int32_t CODE_SPRING = 19, CODE_PLAYOFFS = 21, CODE_HOME = 25, CODE_AWAY = 26;

// One caption and nine figures. The cells[9] arrays and the heading arrays of both panels rely on
// this number.
constexpr int16_t COLUMNS = 10;
const char* const HEADING_STYLE = "VERDANA_BLACK_BOLD_SMALL";
const char* const NUMBER_STYLE = "VERDANA_BLACK_SMALL";
// Room a cell takes beyond its text: the label's and the cell's gaps on both sides.
constexpr int32_t CELL_PADDING = 6;

// Width in pixels of a text in the named style. Without a target image every text measures 0, and
// the figure columns then come out equal, with nothing but their padding.
int32_t text_width(const char* style_name, const std::string& text)
{
    const WM_STYLE_SET& style = get_gui_skin().get_style_set(style_name);
    IMAGE* screen = get_target_image();
    if (screen == nullptr || text.empty())
        return 0;
    return screen->get_text_width(style.font_id == 255 ? -1 : static_cast<int8_t>(style.font_id), style.font_x_sz,
                                  style.font_y_sz, text.c_str());
}

// The panel's texts row by row. They are laid into the grid only once all are known, so
// that each column is given the room its widest caption or figure needs.
struct PANEL_TEXTS
{
    // Grows together with heading_rows, so that one row number is valid in both. The texts are
    // stored already translated.
    std::vector<std::array<std::string, COLUMNS>> rows;
    std::vector<bool> heading_rows;
    void put(int32_t row, int16_t column, const std::string& text)
    {
        // Rows may be put out of order: writing row 6 straight after row 0 makes rows 1 to 5 as
        // blank, non-heading rows. The column is not extended this way and must be 0 to 9.
        if (row >= static_cast<int32_t>(rows.size()))
        {
            rows.resize(static_cast<size_t>(row) + 1);
            heading_rows.resize(static_cast<size_t>(row) + 1, false);
        }
        rows[static_cast<size_t>(row)][static_cast<size_t>(column)] = text;
    }
    // A row of column captions, the first of a block of rows sharing its columns.
    void put_headings(int32_t row, const char* const* captions)
    {
        // Needs ten captions. The puts also make the row exist, which the flag set after the loop
        // depends on.
        for (int16_t c = 0; c < COLUMNS; ++c)
            put(row, c, translate(captions[c]));
        heading_rows[static_cast<size_t>(row)] = true;
    }
    void put_caption(int32_t row, const std::string& caption) { put(row, 0, translate(caption.c_str())); }
};

// The first column takes its longest caption, of every row the panel may show so that it
// keeps its place from pitch to pitch; each figure column is as wide as its widest text
// and what is left is shared in the same proportion. When the panel is too narrow for
// both, the captions give up room before the figures do.
std::vector<int16_t> fitted_widths(const WM_GRID& grid, const PANEL_TEXTS& texts, int32_t first, int32_t last,
                                   const std::vector<std::string>& all_captions)
{
    int32_t caption = 0;
    // These captions arrive untranslated, unlike the texts in the rows, so they are translated
    // here before measuring.
    for (const std::string& text : all_captions)
        caption = std::max(caption, text_width(HEADING_STYLE, translate(text.c_str())));
    std::vector<int32_t> needs(COLUMNS, 0);
    for (int32_t r = first; r <= last && r < static_cast<int32_t>(texts.rows.size()); ++r)
        for (int16_t c = 0; c < COLUMNS; ++c)
        {
            // Has to match the style choice in lay_out; measuring in the plain style what is drawn
            // bold would make the column too narrow.
            const bool bold = c == 0 || texts.heading_rows[static_cast<size_t>(r)];
            const std::string& text = texts.rows[static_cast<size_t>(r)][static_cast<size_t>(c)];
            needs[static_cast<size_t>(c)] =
                std::max(needs[static_cast<size_t>(c)], text_width(bold ? HEADING_STYLE : NUMBER_STYLE, text));
        }
    // needs[0] brings in captions of this block that the general list lacks, such as "Full Count".
    caption = std::max(caption, needs[0]) + CELL_PADDING + 4;
    int32_t figures = 0;
    // The padding is first added to the column's own need and the padded need then to the sum, so
    // both include it.
    for (int16_t c = 1; c < COLUMNS; ++c)
        figures += needs[static_cast<size_t>(c)] += CELL_PADDING;
    const int32_t room = grid.width - grid.style.border_left_gap - grid.style.border_right_gap -
                         grid.style.grid_scrollbar_width;
    // The captions get what the figures leave, but no less than a quarter of the room and no more
    // than they need. With a caption of 90, figures of 200 and room of 260, 60 would be left; the
    // floor of 65 applies. The lower bound is taken with min, so it cannot exceed the upper one,
    // as clamp requires.
    caption = std::clamp(room - figures, std::min(caption, room / 4), caption);
    std::vector<int16_t> widths(COLUMNS);
    // The negative sign sets the caption's fixed width apart from the positive figure widths,
    // which act as proportions of the remaining room.
    widths[0] = static_cast<int16_t>(-caption);
    for (int16_t c = 1; c < COLUMNS; ++c)
        widths[static_cast<size_t>(c)] = static_cast<int16_t>(std::max(1, needs[static_cast<size_t>(c)]));
    return widths;
}

// The texts into the grid: each block of rows under its own column captions gets its
// own widths; captions and column headings bold, figures plain and to the right.
void lay_out(WM_GRID* grid, const PANEL_TEXTS& texts, const std::vector<std::string>& all_captions)
{
    const auto count = static_cast<int32_t>(texts.rows.size());
    for (int32_t first = 0; first < count;)
    {
        // A block runs to the row before the next heading row. The pitcher's panel has headings in
        // rows 0 and 6, giving blocks 0 to 5 and 6 to 11; the batter's panel is a single block.
        int32_t last = first;
        while (last + 1 < count && !texts.heading_rows[static_cast<size_t>(last + 1)])
            ++last;
        const std::vector<int16_t> widths = fitted_widths(*grid, texts, first, last, all_captions);
        // Comes before the block's cells are made, because the rows that follow are filled under
        // this column layout.
        grid->set_columns(COLUMNS, widths.data());
        for (int32_t r = first; r <= last; ++r)
            for (int16_t c = 0; c < COLUMNS; ++c)
            {
                const std::string& text = texts.rows[static_cast<size_t>(r)][static_cast<size_t>(c)];
                const bool bold = c == 0 || texts.heading_rows[static_cast<size_t>(r)];
                // A blank figure gets no label, as in the batter's "Vs." row, which fills four of
                // its nine figure columns.
                if (text.empty() && !bold)
                    continue;
                if (WM_SCRIPT* made = grid->new_cell_label(c, r, text.c_str(),
                                                           get_gui_skin().get_style_set(bold ? HEADING_STYLE : NUMBER_STYLE)))
                    made->label_flags = c == 0 ? LEFT : RIGHT;
            }
        first = last + 1;
    }
    grid->update_visible_rows();
}

// The captions of the situation rows and of the month row, whichever the game shows.
std::vector<std::string> situation_captions()
{
    // Used for measuring only. Listing "Opp. Batting" and the situation captions for both blocks
    // of the pitcher's panel helps their first columns line up, although the blocks are fitted
    // separately.
    return {"Opp. Batting", "Career vsL", "Season vsR", "Ahead in Count", "Behind in Count", "Runner on 1st",
            "Scoring Pos.", "Bases loaded", "Inning 10+", "September", "Playoffs"};
}

std::string average(double value)
{
    return get_double_string(value, 3).c_str();
}

// The panel's frame on the tab: the box, its inner area, its title button and its grid.
WM_GRID* make_panel(PANEL_FRAME* frame, int32_t l, int32_t t, int32_t r, int32_t b, const std::string& title,
                    int32_t player_id)
{
    // The inner objects are sized from the finished box's own width and height, not from the four
    // coordinates passed in.
    GUI_SKIN& skin = get_gui_skin();
    auto* box = new WM_SCRIPT(to16(l), to16(t), to16(r), to16(b), skin.get_style_set("BOX_STATS"), "");
    const int32_t W = box->width, H = box->height;
    box->add_object(new WM_SCRIPT(2, 22, to16(W - 3), to16(H - 2), skin.get_style_set("WHITE_TRANSPARENT_BACKGROUND"), ""),
                    true);
    auto* button = new WM_BUTTON(22, 1, to16(W - 1), 19, skin.get_style_set("DEFAULT"), title.c_str(), nullptr,
                                 page_handle_callback, -1005, player_id, 2);
    box->add_object(button, true);
    // A single column to construct the grid with; lay_out replaces it by the ten real ones.
    const int16_t one[1] = {1};
    auto* grid = new WM_GRID(2, 22, to16(W - 2), to16(H - 2), 11, 1, one, skin.get_style_set("GRID_WHITE_FILL_LINES"),
                             skin.get_style_set("BLANK"), nullptr, 0, 0);
    box->add_object(grid, true);
    frame->add_object(box, true);
    return grid;
}

struct PERIOD
{
    const char* label;
    // Callers must test for 0 and take the season total instead of passing it on as a period code.
    int32_t code; // a period code; 0 the plain season
};

// Row 2: the kind of game; row 4: the month, or the season in a playoff game.
PERIOD get_game_period(int16_t game_type)
{
    if (game_type == GAME_TYPE_PLAYOFF)
        return {"Playoffs", CODE_PLAYOFFS};
    if (game_type == GAME_TYPE_SPRING_TRAINING)
        return {"Spring", CODE_SPRING};
    // Any other game type counts as the plain season.
    return {"Season", 0};
}

// The month of the world's current date, or 0 when no world is loaded; month_label turns that 0
// into an empty caption.
int32_t get_world_month()
{
    return db != nullptr && db->world != nullptr ? db->world->date.get_month() : 0;
}

std::string month_label(int32_t month)
{
    return month >= 1 && month <= 12 ? std::string(get_month_string(static_cast<uint8_t>(month), true).c_str()) : "";
}
} // namespace game_matchup_stats_impl

namespace gmsi = game_matchup_stats_impl;

// Bases are indexed from 0, so runner_on[1] is second base. Whatever the first three tests leave
// has a man on second or third: runners on first and third, for instance, give code 40, while full
// bases have their own code 48.
MATCHUP_SITUATION get_runners_situation(const GAME& game)
{
    const bool first = game.runner_on[0] != nullptr, second = game.runner_on[1] != nullptr,
               third = game.runner_on[2] != nullptr;
    if (!first && !second && !third)
        return {41, "Bases Empty"};
    if (first && second && third)
        return {48, "Bases loaded"};
    if (first && !second && !third)
        return {42, "Runner on 1st"};
    return {40, "Scoring Pos."};
}

// The upper limits are tested in rising order and the last return takes what remains. Inning 6
// gives 34, inning 9 gives 35 and inning 10 gives 36.
MATCHUP_SITUATION get_inning_situation(int32_t inning)
{
    if (inning < 4)
        return {33, "Inning 1-3"};
    if (inning < 7)
        return {34, "Inning 4-6"};
    if (inning > 9)
        return {36, "Inning 10+"};
    return {35, "Inning 7-9"};
}

// The even counts and the full count have codes of their own and must be tested first; after them
// balls and strikes differ, so one side is ahead.
MATCHUP_SITUATION get_count_situation(int32_t balls, int32_t strikes, bool pitcher_panel)
{
    if (balls == 0 && strikes == 0)
        return {50, "First Pitch"};
    if (balls == 3 && strikes == 2)
        return {61, "Full Count"};
    if (balls == 2 && strikes == 2)
        return {58, "Count 2-2"};
    if (balls == 1 && strikes == 1)
        return {54, "Count 1-1"};
    // Ahead and behind are told from the side of the panel's own player. At 1-2 the pitcher is
    // ahead: his panel gets 63, the batter's gets 62. At 2-1 it is the other way round.
    const bool pitcher_ahead = balls < strikes;
    return pitcher_ahead == pitcher_panel ? MATCHUP_SITUATION{63, "Ahead in Count"}
                                          : MATCHUP_SITUATION{62, "Behind in Count"};
}

// Builds the index on first use and keeps it in the page, which owns it. The result may be null,
// and a pointer from an earlier call is dead once a call finds the game over, so fetch it anew
// instead of storing it.
const OPPONENT_PLATE_APPEARANCE_INDEX* GAME_PAGE::get_opponent_index()
{
    if (game == nullptr || db == nullptr)
        return nullptr;
    // A finished game may have let go of players who played in it alone; their records
    // must not be read through the index any more.
    if (game->game_over != 0)
    {
        delete opponent_index;
        opponent_index = nullptr;
        return nullptr;
    }
    if (opponent_index == nullptr)
    {
        opponent_index = new OPPONENT_PLATE_APPEARANCE_INDEX();
        opponent_index->build(db->players);
    }
    return opponent_index;
}

// Needs game and panel_frame to be set. Afterwards the pitcher's pitching_stats hold his season
// split, and his batting_stats hold the last situation's opponents' totals, not his own batting.
void GAME_PAGE::create_pitcher_stats_panel(int32_t left, int32_t top, int32_t right, int32_t bottom)
{
    using namespace gmsi;
    PLAYER* pitcher = game->current_pitcher;
    std::string title = translate("Pitching: ");
    if (pitcher != nullptr)
        title += std::string(get_hand_string(pitcher->throws, false).c_str()) + "HP " + pitcher->get_full_name(true).c_str();
    WM_GRID* grid = make_panel(panel_frame, left, top, right, bottom, title, pitcher != nullptr ? pitcher->id : 0);
    pitcher_stats_grid = grid;
    PANEL_TEXTS texts;
    const char* headings[COLUMNS] = {"Stats", "W", "L", "S", "IP", "H", "HR", "BB", "K", "ERA"};
    texts.put_headings(0, headings);
    const char* opp_headings[COLUMNS] = {"Opp. Batting", "AB", "R", "H", "HR", "BB", "K", "AVG", "OBP", "SLG"};
    // With no pitcher both heading rows are still laid out, so the panel keeps its two blocks with
    // blank rows between them.
    if (pitcher == nullptr)
    {
        texts.put_headings(6, opp_headings);
        lay_out(grid, texts, situation_captions());
        return;
    }
    const int32_t league_id = game->league != nullptr ? game->league->league_id : 0;
    const int16_t type = game->get_game_type();
    const PERIOD period = get_game_period(type);
    const int32_t month = get_world_month();
    // Reads pitching_stats at the moment of the call, so it shows whatever the last total left
    // there. Innings are joined from two numbers: ip 6 and ipf 2 become "6.2".
    auto pitching_row = [&](int32_t row, const std::string& caption)
    {
        const PITCHING_STATS& p = pitcher->pitching_stats;
        texts.put_caption(row, caption);
        const std::string cells[9] = {std::to_string(p.w),  std::to_string(p.l),
                                      std::to_string(p.s),  std::to_string(p.ip) + "." + std::to_string(p.ipf),
                                      std::to_string(p.ha), std::to_string(p.hra),
                                      std::to_string(p.bb), std::to_string(p.k),
                                      get_double_string(p.era, 2).c_str()};
        for (int16_t c = 0; c < 9; ++c)
            texts.put(row, static_cast<int16_t>(c + 1), cells[c]);
    };
    pitcher->total_career_pitching_stats(league_id, SPLIT_SEASON, 0);
    pitching_row(1, "Career");
    if (period.code != 0)
        pitcher->total_pitching_stats_for_period(period.code, league_id, 0, 0, 0);
    else
        pitcher->total_pitching_stats_this_season(league_id, 0, 0, SPLIT_SEASON, -1);
    pitching_row(2, period.label);
    // The pitcher belongs to the fielding club, so side 1 in the field puts him at home. The
    // batter's panel makes the same test and draws the opposite conclusion.
    const bool home = game->fielding_side == 1;
    pitcher->total_pitching_stats_for_period(home ? CODE_HOME : CODE_AWAY, league_id, 0, 0, 0);
    pitching_row(3, home ? "Home" : "Away");
    // In a playoff game row 2 already holds the playoff figures, so row 4 gives the regular season
    // in place of the month.
    if (type == GAME_TYPE_PLAYOFF)
    {
        pitcher->total_pitching_stats_this_season(league_id, 0, 0, SPLIT_SEASON, -1);
        pitching_row(4, "Season");
    }
    else
    {
        // April, month 4, is asked for as code 9.
        pitcher->total_pitching_stats_for_period(month + 5, league_id, 0, 0, 0);
        pitching_row(4, month_label(month));
    }
    // The game line is added to what is there, so the month's totals must be cleared first.
    // Without a game line the row shows zeros.
    pitcher->pitching_stats = PITCHING_STATS();
    if (pitcher->game_pitching_line != nullptr)
        pitcher->pitching_stats.add_basic(pitcher->game_pitching_line);
    pitching_row(5, "Today");

    texts.put_headings(6, opp_headings);
    // Taken from the game and not from the batter's bats field, so it is the side in use for this
    // plate appearance.
    const bool left_batter = game->batter_bats_left != 0;
    const int32_t side_split = left_batter ? SPLIT_VS_LEFT : SPLIT_VS_RIGHT;
    // Also reads pitching_stats, but picks the opponents' batting figures in the order of the
    // second heading row.
    auto opponents_row = [&](int32_t row, const std::string& caption)
    {
        const PITCHING_STATS& p = pitcher->pitching_stats;
        texts.put_caption(row, caption);
        const std::string cells[9] = {std::to_string(p.ab),  std::to_string(p.r),  std::to_string(p.ha),
                                      std::to_string(p.hra), std::to_string(p.bb), std::to_string(p.k),
                                      average(p.avg),        average(p.obp),       average(p.slg)};
        for (int16_t c = 0; c < 9; ++c)
            texts.put(row, static_cast<int16_t>(c + 1), cells[c]);
    };
    pitcher->total_career_pitching_stats(league_id, side_split, 0);
    opponents_row(7, left_batter ? "Career vsL" : "Career vsR");
    pitcher->total_pitching_stats_this_season(league_id, 0, 0, side_split, -1);
    opponents_row(8, left_batter ? "Season vsL" : "Season vsR");
    const OPPONENT_PLATE_APPEARANCE_INDEX* index = get_opponent_index();
    // The order here fixes the rows: runners in 9, inning in 10, count in 11.
    const MATCHUP_SITUATION situations[3] = {get_runners_situation(*game), get_inning_situation(game->get_inning()),
                                             get_count_situation(game->balls, game->strikes, true)};
    for (int32_t i = 0; i < 3; ++i)
    {
        // The opponents' plate appearances are summed into the pitcher's own batting_stats.
        // Without an index, as in a finished game, these are cleared so that the rows show zeros
        // and not his batting.
        if (index != nullptr)
            pitcher->total_batting_stats_for_games(index->get_records(pitcher->id), situations[i].code, league_id, 0,
                                                   0, 0);
        else
            pitcher->batting_stats = BATTING_STATS();
        const BATTING_STATS& b = pitcher->batting_stats;
        texts.put_caption(9 + i, situations[i].label);
        const std::string cells[9] = {std::to_string(b.ab), std::to_string(b.r),  std::to_string(b.h),
                                      std::to_string(b.hr), std::to_string(b.bb), std::to_string(b.k),
                                      average(b.avg),       average(b.obp),       average(b.slg)};
        for (int16_t c = 0; c < 9; ++c)
            texts.put(9 + i, static_cast<int16_t>(c + 1), cells[c]);
    }
    lay_out(grid, texts, situation_captions());
}

// Works like the pitcher's panel, but through batting_stats and under one heading row. The pitcher
// is only read here.
void GAME_PAGE::create_batter_stats_panel(int32_t left, int32_t top, int32_t right, int32_t bottom)
{
    using namespace gmsi;
    PLAYER* batter = game->current_batter;
    const PLAYER* pitcher = game->current_pitcher;
    std::string title = translate("Batting: ");
    if (batter != nullptr)
        title += std::string(get_hand_string(batter->bats, false).c_str()) + "HB " + batter->get_full_name(true).c_str();
    WM_GRID* grid = make_panel(panel_frame, left, top, right, bottom, title, batter != nullptr ? batter->id : 0);
    batter_stats_grid = grid;
    // The pitcher's name is measured even when there is no batter and the heading row stands
    // alone, so the first column allows for it in that case too.
    std::vector<std::string> captions = situation_captions();
    if (pitcher != nullptr)
        captions.push_back(std::string("Vs. ") + pitcher->get_last_name());
    PANEL_TEXTS texts;
    const char* headings[COLUMNS] = {"Stats", "AB", "H", "HR", "RBI", "BB", "K", "AVG", "OBP", "SLG"};
    texts.put_headings(0, headings);
    if (batter == nullptr)
    {
        lay_out(grid, texts, captions);
        return;
    }
    const int32_t league_id = game->league != nullptr ? game->league->league_id : 0;
    const int16_t type = game->get_game_type();
    const PERIOD period = get_game_period(type);
    const int32_t month = get_world_month();
    auto batting_row = [&](int32_t row, const std::string& caption)
    {
        const BATTING_STATS& b = batter->batting_stats;
        texts.put_caption(row, caption);
        const std::string cells[9] = {std::to_string(b.ab),  std::to_string(b.h),  std::to_string(b.hr),
                                      std::to_string(b.rbi), std::to_string(b.bb), std::to_string(b.k),
                                      average(b.avg),        average(b.obp),       average(b.slg)};
        for (int16_t c = 0; c < 9; ++c)
            texts.put(row, static_cast<int16_t>(c + 1), cells[c]);
    };
    // The split is the second argument of the career total but the fourth of the season total. All
    // are plain integers, so a mix-up would compile.
    batter->total_career_batting_stats(league_id, SPLIT_SEASON, 0, 0);
    batting_row(1, "Career");
    if (period.code != 0)
        batter->total_batting_stats_for_period(period.code, league_id, 0, 0, 0);
    else
        batter->total_batting_stats_this_season(league_id, 0, 0, SPLIT_SEASON, -1);
    batting_row(2, period.label);
    const bool away = game->fielding_side == 1;
    batter->total_batting_stats_for_period(away ? CODE_AWAY : CODE_HOME, league_id, 0, 0, 0);
    batting_row(3, away ? "Away" : "Home");
    if (type == GAME_TYPE_PLAYOFF)
    {
        batter->total_batting_stats_this_season(league_id, 0, 0, SPLIT_SEASON, -1);
        batting_row(4, "Season");
    }
    else
    {
        batter->total_batting_stats_for_period(month + 5, league_id, 0, 0, 0);
        batting_row(4, month_label(month));
    }
    // Cleared for the same reason as the pitcher's line: today's figures are added, not assigned.
    batter->batting_stats = BATTING_STATS();
    if (batter->game_batting_line != nullptr)
        batter->batting_stats.add_basic(batter->game_batting_line);
    batting_row(5, "Today");

    // His record against this pitcher: the newest entry for him, searched from the end.
    int32_t ab = 0, h = 0, hr = 0;
    // With no pitcher, or no record against him, the three zeros stand.
    if (pitcher != nullptr)
        for (int32_t i = batter->batter_vs_pitcher_records.count - 1; i >= 0; --i)
            if (const auto* r = static_cast<const INDIVIDUAL_BATTING_STATS*>(batter->batter_vs_pitcher_records.items[i]);
                r != nullptr && r->opponent_id == pitcher->id)
            {
                ab = r->ab;
                h = r->h;
                hr = r->hr;
                break;
            }
    // The columns follow the heading row: AB, H, HR and, in column 7, AVG. The others stay blank.
    texts.put_caption(6, std::string("Vs. ") + (pitcher != nullptr ? pitcher->get_last_name() : ""));
    texts.put(6, 1, std::to_string(ab));
    texts.put(6, 2, std::to_string(h));
    texts.put(6, 3, std::to_string(hr));
    // The cast keeps the fraction, which integer division would drop: 3 hits in 8 at bats give
    // 0.375. No at bats gives 0 and avoids the division.
    texts.put(6, 7, average(ab != 0 ? static_cast<double>(h) / ab : 0.0));

    // A throws value of 2 selects the left-handed split; any other value, or no pitcher, selects
    // the right-handed one.
    const bool left_pitcher = pitcher != nullptr && pitcher->throws == 2;
    const int32_t side_split = left_pitcher ? SPLIT_VS_LEFT : SPLIT_VS_RIGHT;
    batter->total_career_batting_stats(league_id, side_split, 0, 0);
    batting_row(7, left_pitcher ? "Career vsL" : "Career vsR");
    batter->total_batting_stats_this_season(league_id, 0, 0, side_split, -1);
    batting_row(8, left_pitcher ? "Season vsL" : "Season vsR");
    const MATCHUP_SITUATION situations[3] = {get_runners_situation(*game), get_inning_situation(game->get_inning()),
                                             get_count_situation(game->balls, game->strikes, false)};
    for (int32_t i = 0; i < 3; ++i)
    {
        // The batter's own totals take the situation code directly, so this panel does not need
        // the opponent index.
        batter->total_batting_stats_for_period(situations[i].code, league_id, 0, 0, 0);
        batting_row(9 + i, situations[i].label);
    }
    lay_out(grid, texts, captions);
}
