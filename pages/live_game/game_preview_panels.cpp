// The options tab's right side: both clubs' lineups and starters with their season, split
// and match-up lines, favourable match-ups marked (the lineup preview); and the team stats
// tab's right side: both clubs' records, places and team statistics with their ranks, the
// better club of each line in bold (the team comparison).
#include <algorithm>
#include <cmath>
#include <string>

#include "gui/core/wm_page_manager.h"
#include "gui/app/panel_frame.h"
#include "gui/core/wm_script.h"
#include "gui/skin/gui_skin.h"
#include "platform/image.h"
#include "gui/widgets/wm_button.h"
#include "gui/widgets/wm_grid.h"
#include "gui/widgets/wm_image.h"
#include "gui/widgets/wm_manager.h"
#include "model/database/database.h"
#include "model/people/human_manager.h"
#include "model/people/scouting_tasks.h"
#include "model/players/individual_batting_stats.h"
#include "model/players/player.h"
#include "model/players/stat_codes.h"
#include "model/teams/team.h"
#include "model/world/league.h"
#include "model/world/sub_league.h"
#include "model/world/world.h"
#include "pages/list_panels/scout_selection.h"
#include "pages/list_panels/star_panel.h"
#include "pages/live_game/game_page.h"
#include "platform/translation.h"
#include "sim/engine/game.h"
#include "util/baseball_code_texts.h"
#include "util/number_texts.h"
#include "util/rating_scales.h"
#include "util/vocabulary_texts.h"

namespace game_preview_panels_impl
{
// Layout sums are done in int32_t while the widgets take int16_t. The narrowing does no check, so
// results must stay within -32768 to 32767; 40000 would come out as -25536.
int16_t to16(int32_t v)
{
    return static_cast<int16_t>(v);
}

// Values written whole into label_flags. Centring is the absence of the other two bits, so a cell
// is given one of these and not a mix.
constexpr uint32_t LEFT = 4, RIGHT = 8, CENTRE = 0;

// Writes one text cell and then sets its alignment. The alignment is set on the label the grid
// hands back, so when no label is made the cell is skipped without further effect.
void cell(WM_GRID* grid, int16_t column, int32_t row, const char* style, const std::string& text, uint32_t flags)
{
    if (WM_SCRIPT* made = grid->new_cell_label(column, row, text.c_str(), get_gui_skin().get_style_set(style)))
        made->label_flags = flags;
}

// The text is copied into a std::string, so the result does not depend on how long the text
// returned by get_double_string lives.
std::string decimals(double value, int32_t places)
{
    return get_double_string(value, places).c_str();
}

// A club's panel: the logo behind a see-through inner area, the title, and its grid.
WM_GRID* make_panel(PANEL_FRAME* frame, int32_t l, int32_t t, int32_t r, int32_t b, const TEAM* team,
                    const char* suffix, const char* scrollbar, int32_t row_height)
{
    GUI_SKIN& skin = get_gui_skin();
    auto* box = new WM_SCRIPT(to16(l), to16(t), to16(r), to16(b), skin.get_style_set("BOX_STATS"), "");
    // The children below are placed relative to the box, so its own width and height are read back
    // here rather than the frame coordinates passed in.
    const int32_t W = box->width, H = box->height;
    // Centres the 150 by 150 logo by stepping back half its size from the middle: a box 360 wide
    // puts its left edge at 180 - 75 = 105.
    auto* logo = new WM_IMAGE(to16(W / 2 - 75), to16(H / 2 - 75), 150, 150, true, nullptr, 0, 0, 0);
    // A club without a loaded logo has an image of width 0; the widget then stays empty and the
    // rest of the panel is built as usual.
    if (team != nullptr && team->get_logo_image().get_width() > 0)
        logo->image.copy_from(team->get_logo_image());
    box->add_object(logo, true);
    // Added after the logo so that it lies over it and fades it; the title and the grid follow,
    // which keeps them in front of both.
    box->add_object(new WM_SCRIPT(2, 22, to16(W - 3), to16(H - 2), skin.get_style_set("WHITE_TRANSPARENT_BACKGROUND"), ""),
                    true);
    // The suffix carries its own leading space, which is part of the text looked up by translate.
    // Without a team the title is the suffix alone.
    auto* title = new WM_SCRIPT(22, 1, -1, 19, skin.get_style_set("DEFAULT"),
                                (std::string(team != nullptr ? team->get_name(true).c_str() : "") + translate(suffix)).c_str());
    title->label_flags = LEFT;
    box->add_object(title, true);
    const WM_STYLE_SET& grid_style = skin.get_style_set("GRID_WHITE_FILL_LINES");
    const int16_t one[1] = {1};
    // The grid keeps the height less its style's spacing, at least a pixel.
    auto* grid = new WM_GRID(2, 22, to16(W - 2), to16(H - 2), to16(std::max(row_height, 1)), 1, one, grid_style,
                             skin.get_style_set(scrollbar), nullptr, 0, 0);
    box->add_object(grid, true);
    // The box joins the frame while its grid is still empty. Callers fill the cells afterwards
    // through the returned pointer, which refers to the grid inside that box.
    frame->add_object(box, true);
    return grid;
}

// The split of the game: its heading and period code for a club's panel.
struct SPLIT
{
    const char* heading;
    // Handed to the batters' and the starter's total-for-period calls, so one code must suit both
    // kinds of statistics.
    int32_t code;
};
// Playoff and spring games have one period for both clubs. In other games the side decides: side 1
// is the home club and reads code 25, side 0 the visitors and reads code 26.
SPLIT get_preview_split(int16_t game_type, int32_t side)
{
    if (game_type == GAME_TYPE_PLAYOFF)
        return {"Playoffs", 21};
    if (game_type == GAME_TYPE_SPRING_TRAINING)
        return {"Spring", 19};
    return side == 1 ? SPLIT{"Home", 25} : SPLIT{"Away", 26};
}

// Games behind: "-" for none, a whole number, or one decimal without its leading 0.
std::string games_behind_text(double gb)
{
    if (gb == 0.0)
        return "-";
    // The round trip through int64_t drops the fraction, so equality means a whole number: 3.0
    // gives "3", while 1.5 goes on to the decimal form.
    if (gb == static_cast<double>(static_cast<int64_t>(gb)))
        return std::to_string(static_cast<int64_t>(gb));
    std::string text = get_double_string(gb, 1).c_str();
    // Turns "0.5" into ".5" and leaves "1.5" alone. The length test keeps a lone "0" from becoming
    // an empty text.
    if (text.size() > 1 && text[0] == '0')
        text.erase(0, 1);
    return text;
}

// Prints the stored pct instead of working it out from w and l, so the record must have had its
// percentage computed before it comes here.
std::string record_text(const TEAM_RECORD& r)
{
    return std::to_string(r.w) + "-" + std::to_string(r.l) + ", " + decimals(r.pct, 3) + " PCT";
}
} // namespace game_preview_panels_impl

namespace gppi = game_preview_panels_impl;

// Passes straight through to the helper that the overall record line uses, so callers get the same
// wording as the panel.
std::string get_comparison_games_behind_text(double games_behind)
{
    return gppi::games_behind_text(games_behind);
}

// The cast makes the division a floating-point one; in integers 3 for 10 would give 0 instead of
// 0.3. With no at-bats the average is set to 0.0, which avoids dividing by zero.
std::string get_matchup_text(int32_t hits, int32_t at_bats, int32_t home_runs)
{
    return std::to_string(hits) + " for " + std::to_string(at_bats) + ", " +
           gppi::decimals(at_bats != 0 ? static_cast<double>(hits) / at_bats : 0.0, 3) + ", " +
           std::to_string(home_runs) + " HR";
}

// Both compared as shown (OPS in thousandths, ERA in hundredths), so a line exactly at
// the mark is not taken over it by the doubles' rounding.
bool is_split_ops_favourable(double split_ops, double league_ops)
{
    // The split has to beat the league by more than 100 points. Against a league OPS of .750 the
    // mark is 750 + 100 = 850, so .850 is not favourable and .851 is.
    return std::llround(split_ops * 1000.0) > std::llround(league_ops * 1000.0) + 100;
}

// Lower is better here, and the gap must exceed one full run. With a league ERA of 4.50 the mark
// is 450 - 100 = 350: 3.50 fails and 3.49 passes. The games test comes first because a pitcher
// without an outing and with an ERA of 0.00 would otherwise pass. A league ERA of 0.0, used when
// the game has no league, marks nobody, as no ERA lies below -1.00.
bool is_era_favourable(int32_t games, double era, double league_era)
{
    return games > 0 && std::llround(era * 100.0) < std::llround(league_era * 100.0) - 100;
}

// Builds one panel per club, the visitors above and the home club below. Each player's statistics
// are totalled into his own record, first for the season and then for the split, and the cells are
// written between those calls because the second total replaces the first.
void GAME_PAGE::create_lineup_preview()
{
    using namespace gppi;
    if (game == nullptr || panel_frame == nullptr || panel_frame->get_content() == nullptr)
        return;
    GUI_SKIN& skin = get_gui_skin();
    const int32_t W = panel_frame->get_content()->width, H = panel_frame->get_content()->height;
    const int32_t XG = skin.get_constant("MIDDLE_AREA_PANEL_X_GAP");
    const int32_t YG = skin.get_constant("MIDDLE_AREA_PANEL_Y_GAP");
    // Leaves the left quarter of the page free for other content. With W = 1000 and XG = 8 the
    // panels start at 976 / 4 + 20 + 8 = 272, the same place as the first panel of the team
    // comparison.
    const int32_t L = (W - 3 * XG) / 4 + 20 + XG;
    const int32_t P = (H - YG) / 2;
    const int32_t league_id = game->league != nullptr ? game->league->league_id : 0;
    const WORLD* world = db != nullptr ? db->world : nullptr;
    const int32_t display = world != nullptr ? world->overall_rating_display : 0;
    const bool hidden = are_view_grades_withheld(shown_scout_id);
    const int32_t grade_league = db != nullptr && db->current_manager != nullptr ? db->current_manager->league_id : 0;
    const double league_era = game->league != nullptr ? game->league->league_pitching_totals.era : 0.0;
    const WM_STYLE_SET& grid_style = skin.get_style_set("GRID_WHITE_FILL_LINES");
    for (int32_t side = 0; side < GAME_SIDES; ++side)
    {
        TEAM* team = game->teams[side];
        const TEAM* opponent = game->teams[1 - side];
        const int32_t top = side == 0 ? 0 : P + YG;
        // Shares the panel's height, less 24 pixels for title and border, among twelve rows:
        // headings, batters, pitching headings and the starter. P = 300 gives 277 / 12 = 23
        // pixels. A panel too low for that falls back to the height the grid style asks for.
        int32_t row_height = (P + 1 - 24) / 12;
        if (row_height <= 0)
            row_height = get_grid_row_height(grid_style, nullptr);
        WM_GRID* grid = make_panel(panel_frame, L, top, W - 1, top + P, team, " Lineup & Starting Pitcher", "BLANK",
                                   row_height);
        preview_grids[side] = grid;
        // Relative shares, 35 in total: the name takes 6 and the two match-up columns 5 apiece.
        // The cell numbers used below depend on this order.
        const int16_t widths[12] = {1, 6, 2, 3, 2, 2, 2, 2, 2, 3, 5, 5};
        grid->set_columns(12, widths);
        const SPLIT split = get_preview_split(game->get_game_type(), side);
        PLAYER* starter = team != nullptr && db != nullptr ? db->get_player(team->game_starting_pitcher_id) : nullptr;
        PLAYER* opposing = opponent != nullptr && db != nullptr ? db->get_player(opponent->game_starting_pitcher_id)
                                                                : nullptr;
        // Stays empty when the other club has no starter on record, which leaves the last heading
        // blank.
        const std::string versus = opposing != nullptr ? std::string("Vs. ") + opposing->get_last_name() : "";
        const char* headings[11] = {"#", "Player", "Pos", "Bats", "AVG", "HR", "RBI", "OPS", "Age", "Overall",
                                    split.heading};
        // Covers the first eleven headings. The twelfth is written separately since it holds the
        // opposing pitcher's name and is not a text to translate.
        for (int16_t c = 0; c < 11; ++c)
            cell(grid, c, 0, "VERDANA_BLACK_BOLD", translate(headings[c]),
                 c == 1 ? LEFT : (c == 0 || c == 2 || c == 3) ? CENTRE : RIGHT);
        cell(grid, 11, 0, "VERDANA_BLACK_BOLD", versus, RIGHT);
        // With the ratings hidden the "Overall" cells stay; without a display they go
        // and the two match-up columns move one to the left.
        auto overall_cell = [&](int32_t row, PLAYER& player) -> int16_t
        {
            // Returns the column where the split line belongs. A withheld grade still fills column
            // 9 with a dash, so the split line stays in column 10.
            if (hidden)
            {
                cell(grid, 9, row, "GRID_ENTRY", "-", RIGHT);
                return 10;
            }
            // A grade is read from the shown ratings, which the last page to show the
            // player set: put the chosen scout's there first, the association's where he
            // has no report.
            if (shown_scout_id <= 0 || apply_scouting_report(player.id, shown_scout_id) == 0)
                apply_scouting_report(player.id, -1);
            // Must follow the report calls above, since the grade is worked out from the ratings
            // they have just put in place.
            const int32_t grade = player.get_ability_grade(grade_league);
            if (display == 1)
            {
                if (WM_SCRIPT* made = grid->new_cell_label(9, row, std::to_string(grade).c_str(),
                                                           *get_rating_style(static_cast<int16_t>(grade))))
                    made->label_flags = RIGHT;
                return 10;
            }
            if (display == 0)
            {
                auto* stars = new STAR_PANEL(0, 0, 0, 0, get_stars_from_rating(grade), true,
                                             &skin.get_style_set("GRID_ENTRY"), nullptr, 0, 0);
                // The grid takes the star panel over when set_cell succeeds. On a null result it
                // still belongs to this function and is deleted here, or it would leak.
                if (grid->set_cell(9, row, stars) == nullptr)
                    delete stars;
                return 10;
            }
            // Reached for a display setting other than 0 or 1: no grade is drawn and the split
            // line takes column 9 itself.
            return 9;
        };
        bool flag = false;
        // k counts from 1 because it is both the grid row, under the headings in row 0, and the
        // batting order number shown. The lineup array and the game's spot fields count from 0,
        // hence the k - 1 and + 1 below. The last spot must end before row 10, where the pitching
        // headings stand.
        for (int32_t k = 1; k <= TEAM_LINEUP_SPOTS && team != nullptr; ++k)
        {
            const TEAM_LINEUP_SPOT& spot = team->game_lineup[k - 1];
            PLAYER* batter = db != nullptr ? db->get_player(spot.player_id) : nullptr;
            // The pitcher's place in the order may hold no player the database can find; the
            // club's starter is then shown there. If he is missing too, the row is left empty and
            // the later batters keep their rows.
            if (batter == nullptr && game->pitcher_spot[side] + 1 == k)
                batter = starter;
            if (batter == nullptr)
                continue;
            batter->total_batting_stats_this_season(league_id, 0, 0, 1, -1);
            // A reference to the player's own record, not a copy. The total for the split further
            // down overwrites it, so the season cells must be written before that call.
            const BATTING_STATS& b = batter->batting_stats;
            cell(grid, 0, k, "VERDANA_BLACK", std::to_string(k), CENTRE);
            grid->new_cell_button(1, k, batter->get_full_name(false).c_str(),
                                  skin.get_style_set(game->lineup_spot[side] + 1 == k ? "VERDANA_BLUE_BOLD"
                                                                                      : "VERDANA_BLUE"),
                                  page_handle_callback, -1005, batter->id, 2);
            // A spot without a player id is the one filled by the starter, so it gets position 1,
            // the pitcher's code. The same value later picks the league line he is measured
            // against.
            const uint8_t position = spot.player_id > 0 ? spot.position : 1;
            cell(grid, 2, k, "VERDANA_BLACK", get_position_string(position, false).c_str(), CENTRE);
            cell(grid, 3, k, "VERDANA_BLACK", get_hand_string(batter->bats, true).c_str(), CENTRE);
            cell(grid, 4, k, "VERDANA_BLACK", decimals(b.avg, 3), RIGHT);
            cell(grid, 5, k, "VERDANA_BLACK", std::to_string(b.hr), RIGHT);
            cell(grid, 6, k, "VERDANA_BLACK", std::to_string(b.rbi), RIGHT);
            cell(grid, 7, k, "VERDANA_BLACK", decimals(b.ops, 3), RIGHT);
            cell(grid, 8, k, "VERDANA_BLACK", std::to_string(batter->age), RIGHT);
            const int16_t column = overall_cell(k, *batter);
            // Replaces the season figures in batting_stats with those of the split. From here on b
            // and s name the same, changed record.
            batter->total_batting_stats_for_period(split.code, league_id, 0, 0, 0);
            const BATTING_STATS& s = batter->batting_stats;
            // The batter is measured against the league's OPS at the position he plays today, not
            // against the league as a whole. The bound keeps an unexpected position code from
            // reading past the array.
            const double position_ops = game->league != nullptr && position < LEAGUE_POSITION_CODES
                                            ? game->league->position_batting_totals[position].ops
                                            : 0.0;
            flag = is_split_ops_favourable(s.ops, position_ops);
            cell(grid, column, k, flag ? "VERDANA_BLACK_BOLD_SMALL" : "VERDANA_BLACK_SMALL",
                 decimals(s.avg, 3) + "/" + decimals(s.obp, 3) + "/" + decimals(s.slg, 3), RIGHT);
            int32_t ab = 0, h = 0, hr = 0;
            // Searches from the end and stops at the first match, so if a pitcher appears more
            // than once the entry added last counts. No opposing starter, or no record against
            // him, leaves the zeros, shown as 0 for 0.
            if (opposing != nullptr)
                for (int32_t i = batter->batter_vs_pitcher_records.count - 1; i >= 0; --i)
                    if (const auto* r =
                            static_cast<const INDIVIDUAL_BATTING_STATS*>(batter->batter_vs_pitcher_records.items[i]);
                        r != nullptr && r->opponent_id == opposing->id)
                    {
                        ab = r->ab;
                        h = r->h;
                        hr = r->hr;
                        break;
                    }
            // Empties the player's record again so that the split totals are not left behind on
            // him. It has to come after the split cell, which still reads them through s.
            batter->batting_stats = BATTING_STATS();
            // A favourable split marks this cell as well. Otherwise the batter needs .400 or
            // better against this pitcher, with no minimum of at-bats: 2 for 5 is 0.400 and
            // counts, 1 for 3 does not. The ab test also guards the division.
            const bool good = flag || (ab != 0 && static_cast<double>(h) / ab >= 0.400);
            cell(grid, static_cast<int16_t>(column + 1), k, good ? "VERDANA_BLACK_BOLD_SMALL" : "VERDANA_BLACK_SMALL",
                 get_matchup_text(h, ab, hr), RIGHT);
        }
        const char* pitching[11] = {"", "Pitcher", "Pos", "T", "ERA", "WHIP", "K9", "BB9", "Age", "Overall",
                                    split.heading};
        // Row 10 is the second heading row of the same grid, so the pitcher's figures share the
        // batters' column widths; ERA stands under AVG and WHIP under HR.
        for (int16_t c = 0; c < 11; ++c)
            cell(grid, c, 10, "VERDANA_BLACK_BOLD", translate(pitching[c]),
                 c == 1 ? LEFT : (c == 2 || c == 3) ? CENTRE : c == 0 ? LEFT : RIGHT);
        cell(grid, 11, 10, "VERDANA_BLACK_BOLD",
             std::string("Vs. ") + (opponent != nullptr ? opponent->abbr.c_str() : ""), RIGHT);
        // The headings stay even when the club has no starter; just the row beneath them is left
        // out.
        if (starter == nullptr)
            continue;
        starter->total_pitching_stats_this_season(league_id, 0, 0, 1, -1);
        // Refers to the record that the two period totals below overwrite, so these season cells
        // have to be written first.
        const PITCHING_STATS& p = starter->pitching_stats;
        cell(grid, 0, 11, "VERDANA_BLACK", " ", LEFT);
        grid->new_cell_button(1, 11, starter->get_full_name(false).c_str(), skin.get_style_set("VERDANA_BLUE"),
                              page_handle_callback, -1005, starter->id, 2);
        cell(grid, 2, 11, "VERDANA_BLACK", "P", CENTRE);
        cell(grid, 3, 11, "VERDANA_BLACK", get_hand_string(starter->throws, true).c_str(), CENTRE);
        cell(grid, 4, 11, "VERDANA_BLACK", decimals(p.era, 2), RIGHT);
        cell(grid, 5, 11, "VERDANA_BLACK", decimals(p.whip, 2), RIGHT);
        cell(grid, 6, 11, "VERDANA_BLACK", decimals(p.k9, 1), RIGHT);
        cell(grid, 7, 11, "VERDANA_BLACK", decimals(p.bb9, 1), RIGHT);
        cell(grid, 8, 11, "VERDANA_BLACK", std::to_string(starter->age), RIGHT);
        const int16_t column = overall_cell(11, *starter);
        // Builds the short line for both remaining cells, such as "12-8, 3.45, 8.1 K/9" for wins,
        // losses, ERA and strikeouts per nine innings.
        auto pitching_text = [](const PITCHING_STATS& s)
        {
            return std::to_string(s.w) + "-" + std::to_string(s.l) + ", " + decimals(s.era, 2) + ", " +
                   decimals(s.k9, 1) + " K/9";
        };
        starter->total_pitching_stats_for_period(split.code, league_id, 0, 0, 0);
        flag = is_era_favourable(starter->pitching_stats.g, starter->pitching_stats.era, league_era);
        cell(grid, column, 11, flag ? "VERDANA_BLACK_BOLD_SMALL" : "VERDANA_BLACK_SMALL",
             pitching_text(starter->pitching_stats), RIGHT);
        // Totals the starter again, this time limited to the opposing club by its team id; without
        // an opponent the id is 0. The split cell is already written, so replacing its figures
        // does no harm.
        starter->total_pitching_stats_for_period(1, league_id, 0, opponent != nullptr ? opponent->team_id : 0, 0);
        // As with the batters, a favourable split also marks the match-up cell. On its own, the
        // record against the club needs at least one game and an ERA more than a run under the
        // league's.
        const bool good = flag || is_era_favourable(starter->pitching_stats.g, starter->pitching_stats.era, league_era);
        cell(grid, static_cast<int16_t>(column + 1), 11, good ? "VERDANA_BLACK_BOLD_SMALL" : "VERDANA_BLACK_SMALL",
             pitching_text(starter->pitching_stats), RIGHT);
    }
}

// Builds two panels side by side and fills each from its own club's view: a value is bold when
// that club is ahead of the other. On equal values neither panel shows bold.
void GAME_PAGE::create_team_comparison()
{
    using namespace gppi;
    if (game == nullptr || panel_frame == nullptr || panel_frame->get_content() == nullptr || db == nullptr)
        return;
    GUI_SKIN& skin = get_gui_skin();
    const int32_t W = panel_frame->get_content()->width, H = panel_frame->get_content()->height;
    const int32_t XG = skin.get_constant("MIDDLE_AREA_PANEL_X_GAP");
    const int32_t E = (W - 3 * XG) / 4 + 20;
    // Splits what remains right of E into two panels with a gap before each. With W = 1000 and XG
    // = 8, E is 264 and P is 736 / 2 - 8 = 360, so the panels start at 272 and 640 and the second
    // ends at 1000.
    const int32_t P = (W - E) / 2 - XG;
    struct CATEGORY
    {
        const char* label;
        int32_t code;
        int32_t decimals; // -1 a whole number
    };
    // The code drives the ranking as well as the figure shown. The number of entries is repeated
    // in the section calls at the end and must be changed there too.
    constexpr CATEGORY batting[11] = {{"Batting Average", 526, 3}, {"On-Base Percentage", 527, 3},
                                      {"Slugging Percentage", 528, 3}, {"On-Base + Slugging", 533, 3},
                                      {"Runs Scored", 515, -1},       {"Hits", 505, -1},
                                      {"Extra-Base Hits", 524, -1},   {"Home Runs", 511, -1},
                                      {"Bases-On-Balls", 516, -1},    {"Strikeouts", 506, -1},
                                      {"Stolen Bases", 512, -1}};
    constexpr CATEGORY pitching[10] = {{"Earned Run Average ", 634, 2}, {"Starters' ERA", 636, 2},
                                       {"Bullpen ERA", 635, 2},         {"Runs Allowed", 622, -1},
                                       {"Hits Allowed", 615, -1},       {"Opponents AVG", 637, 3},
                                       {"BABIP", 641, 3},               {"Home Runs Allowed", 619, -1},
                                       {"Bases-On-Balls", 624, -1},     {"Strikeouts", 625, -1}};
    constexpr const char* split_labels[7] = {"At home",    "On the road", "Extra-inning games", "One-run games",
                                             "Versus left-handed SP", "Versus right-handed SP", "Last 10 games"};
    // Matched to the labels above by index, so both lists must keep the same order and length.
    constexpr int32_t split_codes[7] = {1, 2, 3, 4, 19, 20, 21};
    for (int32_t side = 0; side < GAME_SIDES; ++side)
    {
        TEAM* team = game->teams[side];
        TEAM* other = game->teams[1 - side];
        const int32_t left = E + XG + side * (P + XG);
        WM_GRID* grid = make_panel(panel_frame, left, 0, left + P, H - 1, team, " Statistics", "TABLE_SCROLLBAR",
                                   16);
        // Stored before the team check, so the page has a grid for this side even when a club is
        // missing and the panel stays empty.
        comparison_grids[side] = grid;
        if (team == nullptr || other == nullptr)
            continue;
        const int16_t halves[2] = {1, 1};
        const int16_t one[1] = {1};
        grid->set_columns(2, halves);
        int32_t row = 0;
        // Writes one label and value pair and moves on to the next row. It shares row by reference
        // with the code below, so lines appear in the order of the calls.
        auto line = [&](const char* label, const char* label_style, const std::string& value, bool better)
        {
            cell(grid, 0, row, label_style, translate(label), LEFT);
            cell(grid, 1, row, better ? "VERDANA_BLACK_BOLD" : "VERDANA_BLACK", value, RIGHT);
            ++row;
        };
        line("Overall record", "VERDANA_BLACK_BOLD",
             std::to_string(team->record.w) + "-" + std::to_string(team->record.l) + ", " +
                 decimals(team->record.pct, 3) + " PCT, " + games_behind_text(team->record.gb) + " GB",
             team->record.pct > other->record.pct);
        // Reads the division place from record.pos. This line has to come before the wildcard
        // block, which reads another place from the same field.
        line("Position in Division", "VERDANA_BLACK_BOLD",
             std::string(get_ordinal_number_string(team->record.pos).c_str()) + " place",
             team->record.pos < other->record.pos);
        LEAGUE* league = db->get_league(team->league_id);
        if (league != nullptr && league->playoffs.num_wild_cards > 0)
        {
            // The wildcard place is read from record.pos after this call and before
            // compute_games_behind, so the line must stay between the two. A place of 0 stands for
            // a club that leads its division and has no wildcard place.
            league->update_standings();
            const int32_t place = team->record.pos;
            line("Position in Wildcard", "VERDANA_BLACK_BOLD",
                 place == 0 ? std::string(translate("None, leads Division"))
                            : std::string(get_ordinal_number_string(place).c_str()) + " place",
                 place < other->record.pos);
            league->compute_games_behind();
        }
        for (int32_t s = 0; s < 7; ++s)
        {
            TEAM_RECORD mine, theirs;
            team->compute_record_split(&mine, GAME_TYPE_REGULAR_SEASON, split_codes[s], 0);
            other->compute_record_split(&theirs, GAME_TYPE_REGULAR_SEASON, split_codes[s], 0);
            line(split_labels[s], "VERDANA_BLACK", record_text(mine), mine.pct > theirs.pct);
        }
        // Months use the split codes 5 (January) to 16 (December), which is why 4 is added. They
        // fill part of the gap between 4 and 19 in the list above. A month in which this club has
        // no decision gets no row.
        for (int32_t month = 1; month <= 12; ++month)
        {
            TEAM_RECORD mine, theirs;
            team->compute_record_split(&mine, GAME_TYPE_REGULAR_SEASON, month + 4, 0);
            if (mine.w + mine.l <= 0)
                continue;
            other->compute_record_split(&theirs, GAME_TYPE_REGULAR_SEASON, month + 4, 0);
            const std::string label =
                std::string(translate("In ")) + get_month_string(static_cast<uint8_t>(month), true).c_str();
            // Written directly and not through line, because the label is already translated and
            // joined with the month's name and must not be looked up again.
            cell(grid, 0, row, "VERDANA_BLACK", label, LEFT);
            cell(grid, 1, row, mine.pct > theirs.pct ? "VERDANA_BLACK_BOLD" : "VERDANA_BLACK", record_text(mine), RIGHT);
            ++row;
        }
        // sub_league_id is used as an index into the league's list, so it is checked against both
        // ends first. Without a sub-league the ranks are shown with no " in ..." ending.
        const SUB_LEAGUE* sub = league != nullptr && team->sub_league_id >= 0 && team->sub_league_id < league->sub_leagues.count
                                    ? static_cast<const SUB_LEAGUE*>(league->sub_leagues.items[team->sub_league_id])
                                    : nullptr;
        const std::string in_sub = sub != nullptr && sub->name.length() > 0 ? std::string(" in ") + sub->name.c_str() : "";
        // A rank whose sub-league's name does not fit the half of the grid it stands in
        // names it by its abbreviation ("tied 1st in AC"), as the manager's home does.
        const std::string in_sub_short =
            sub != nullptr && sub->abbr.length() > 0 ? std::string(" in ") + sub->abbr.c_str() : in_sub;
        // The value stands in the right half of the grid; 10 pixels are held back as a margin. A
        // grid 360 wide leaves 170.
        const int32_t value_room = grid->width / 2 - 10;
        // Measures in the bold style because a better rank is drawn in bold, so the choice of name
        // does not depend on which club leads. With no screen to measure on, the text counts as
        // fitting.
        auto fits = [](const std::string& text, int32_t room) {
            const WM_STYLE_SET& style = get_gui_skin().get_style_set("VERDANA_BLACK_BOLD");
            IMAGE* screen = get_target_image();
            return screen == nullptr ||
                   screen->get_text_width(style.font_id == 255 ? -1 : static_cast<int8_t>(style.font_id),
                                          style.font_x_sz, style.font_y_sz, text.c_str()) <= room;
        };
        LEAGUE* other_league = db->get_league(other->league_id);
        PTRARRAY teams(32);
        PTRARRAY other_teams(32);
        auto section = [&](const char* header, const CATEGORY* categories, int32_t count)
        {
            // The section's heading gets a row of one full-width column; the layout returns to two
            // halves before the lines that follow.
            grid->set_columns(1, one);
            cell(grid, 0, row++, "VERDANA_BLACK_BOLD", translate(header), LEFT);
            grid->set_columns(2, halves);
            for (int32_t i = 0; i < count; ++i)
            {
                const CATEGORY& c = categories[i];
                int32_t rank = 0, other_rank = 0;
                bool tied = false;
                if (league != nullptr)
                {
                    // Sorting must come first: set_leader_sort_values looks the club up in the
                    // sorted list and returns its rank, and the club's figure is then read from
                    // sort_value.
                    league->sort_teams_by_stat(&teams, c.code, team->sub_league_id);
                    rank = league->set_leader_sort_values(&teams, team->team_id, c.code, &tied);
                }
                const double value = team->sort_value;
                // Clubs in the same sub-league share one ranking, so the list sorted above is used
                // again. Otherwise the other club is ranked among its own sub-league's teams in a
                // second list, and the two places are compared as they stand.
                if (other_league == league && other->sub_league_id == team->sub_league_id && league != nullptr)
                    other_rank = league->set_leader_sort_values(&teams, other->team_id, c.code, nullptr);
                else if (other_league != nullptr)
                {
                    other_league->sort_teams_by_stat(&other_teams, c.code, other->sub_league_id);
                    other_rank = other_league->set_leader_sort_values(&other_teams, other->team_id, c.code, nullptr);
                }
                const std::string shown = c.decimals < 0 ? std::to_string(static_cast<int64_t>(value))
                                                         : decimals(value, c.decimals);
                const std::string head = shown + " - " + (tied ? " tied " : "") +
                                         get_ordinal_number_string(rank).c_str() + " ";
                const std::string text = fits(head + in_sub, value_room) ? head + in_sub : head + in_sub_short;
                cell(grid, 0, row, "VERDANA_BLACK", translate(c.label), LEFT);
                // Compares ranks and not values, so the same test serves figures where high is
                // good, such as home runs, and those where low is good, such as ERA.
                cell(grid, 1, row, rank < other_rank ? "VERDANA_BLACK_BOLD" : "VERDANA_BLACK", text, RIGHT);
                ++row;
            }
        };
        section("Team Batting Stats & Rankings", batting, 11);
        section("Team Pitching Stats & Rankings", pitching, 10);
        teams.clear();
        other_teams.clear();
        // Called once the last row is in place, since the number of rows varies with the months
        // played and the wildcard line.
        grid->update_visible_rows();
    }
}
