// The profile tab (statistics summary and the three rating panels) and the ratings tab.
#include <algorithm>
#include <cctype>
#include <string>

#include "gui/app/panel_frame.h"
#include "gui/core/wm_page_manager.h"
#include "gui/skin/gui_skin.h"
#include "gui/widgets/wm_grid.h"
#include "gui/widgets/wm_manager.h"
#include "model/database/database.h"
#include "model/players/basic_batting_stats.h"
#include "model/players/basic_pitching_stats.h"
#include "model/players/player.h"
#include "model/world/world.h"
#include "pages/list_panels/star_panel.h"
#include "pages/list_panels/vorn_profile_panel_grid.h"
#include "pages/player/player_page.h"
#include "pages/player/player_panel_grid.h"
#include "pages/player/player_rating_rows.h"
#include "platform/translation.h"

namespace player_profile_tabs_impl
{
const WM_STYLE_SET& style(const char* name)
{
    return get_gui_skin().get_style_set(name);
}

// Captions and widths pair up by index, 20 of each here and 18 for pitching. The code below passes
// those counts as literals, so a new column needs an entry in both arrays and a change to each
// literal.
constexpr const char* batting_captions[] = {"Split", "Team", "G",   "AB",  "R",   "H",   "2B",
                                            "3B",    "HR",   "RBI", "TB",  "BB",  "K",   "SB",
                                            "CS",    "AVG",  "OBP", "SLG", "OPS", "VORP"};
// Shares of the grid's width. The team column holds an abbreviation, so it gives up room
// to the figures: at 1024 pixels "15.43" read "15...." and the "BABIP" caption was cut.
constexpr int16_t batting_widths[] = {250, 150, 80, 80, 80, 80,  80,  80,  80,  80,
                                      80,  80,  80, 80, 80, 110, 110, 110, 110, 110};
constexpr const char* pitching_captions[] = {"Split", "Team", "W",  "L",    "SV",   "ERA",
                                             "G",     "GS",   "IP", "HA",   "R",    "ER",
                                             "HR",    "BB",   "K",  "WHIP", "OAVG", "BABIP"};
constexpr int16_t pitching_widths[] = {270, 150, 80,  80, 80,  130, 80,  80,  120,
                                       100, 100, 100, 80, 100, 100, 120, 120, 150};

// A grid of label and value lines (one column per part, the title across).
WM_GRID* make_rows_grid(int16_t x1, int16_t y1, int16_t x2, int16_t y2, const char* title,
                        const std::vector<LABEL_VALUE>& rows, int32_t fit_rows)
{
    // The grid has a single full-width column; each line then splits that width by its own shares,
    // so titles, star lines and value lines can have different layouts.
    const int16_t one[] = {1};
    auto* grid = new WM_GRID(x1, y1, x2, y2, 1, one, static_cast<int16_t>(std::max<int32_t>(1, fit_rows)),
                             style("GRID_BLUE_LINES_FILL_LINES"), style("TABLE_SCROLLBAR"), nullptr, 0, 0);
    STAT_LINES lines;
    STAT_LINE head;
    head.columns = {1};
    head.cells.push_back({title, "GRID_TITLE_LEFT"});
    lines.push_back(std::move(head));
    // Each row adds exactly one line after the title, so rows[i] is line i + 1. The star loop
    // further down relies on this; skipping a row here would put stars on the wrong line.
    for (const LABEL_VALUE& row : rows)
    {
        STAT_LINE line;
        // Negative flags mark a sub-heading, whose value is not shown. This test comes first, so
        // it wins over star_row.
        if (row.flags < 0)
        {
            line.columns = {1};
            line.cells.push_back({row.label, "GRID_TITLE_LEFT"});
        }
        else if (row.star_row)
        {
            // The star lines; the stars take the place of the value once the grid has them.
            line.columns = {4, 3};
            line.cells.push_back({row.label, "PANEL_PROFILE_LABEL"});
            // With 0.0 stars or more, only the label cell is added here and the second cell is
            // left to the star panel. A negative count means there are no stars to draw, so the
            // text is shown.
            if (row.stars < 0.0)
                line.cells.push_back({row.value, "GRID_ENTRY_RIGHT"});
        }
        else
        {
            // A value in words (a pitch's name, a hitter type) takes half the row; a
            // number a quarter.
            const bool words = std::any_of(row.value.begin(), row.value.end(),
                                           [](char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; });
            // One letter anywhere is enough: "55" gives shares of 3 and 1, "Slider" 1 and 1. The
            // cast above is needed because std::isalpha is undefined for negative values other
            // than EOF, which a plain char can hold.
            line.columns = words ? std::vector<int16_t>{1, 1} : std::vector<int16_t>{3, 1};
            line.cells.push_back({row.label, "PANEL_PROFILE_LABEL"});
            line.cells.push_back({row.value, PLAYER_PAGE::get_grade_style_name(row.flags)});
        }
        lines.push_back(std::move(line));
    }
    fill_stat_grid(grid, lines, 0);
    for (size_t i = 0; i < rows.size(); ++i)
        if (rows[i].star_row && rows[i].stars >= 0.0)
        {
            auto* stars =
                new STAR_PANEL(0, 0, 0, 0, rows[i].stars, rows[i].gold_stars, &style("BLANK"), nullptr, 0, 0);
            // A row the grid does not hold keeps no panel.
            if (grid->set_cell(1, static_cast<int32_t>(i + 1), stars) == nullptr)
                delete stars;
        }
    return grid;
}
} // namespace player_profile_tabs_impl

namespace ppt = player_profile_tabs_impl;

// The summary: this season's lines by split, the projection, and the last seasons.
STAT_LINES build_profile_summary_lines(PLAYER* player)
{
    STAT_LINES lines;
    const bool pitcher = player->position == 1;
    // The league's season year replaces the world date's year when the player has a league. With
    // neither a league nor a world, the year stays 0.
    int32_t year = db->world != nullptr ? db->world->date.get_year() : 0;
    if (player->league_id > 0)
        year = db->get_league_season_year(player->league_id);
    bool any = false;
    PTRARRAY records(10);
    // Batters go through splits 1, 2 and 3 in that order; a pitcher stops after split 1. Each
    // record found becomes its own row, with nothing summed across records.
    for (int32_t split : {1, 2, 3})
    {
        if (pitcher && split != 1)
            break;
        if (pitcher)
            player->collect_pitching_records(&records, year, 0, 0, 0, split);
        else
            player->collect_batting_records(&records, year, 0, 0, 0, split);
        for (int32_t i = 0; i < records.count; ++i)
        {
            any = true;
            if (pitcher)
            {
                PITCHING_STATS line;
                line.add_basic(static_cast<const BASIC_PITCHING_STATS*>(records.items[i]));
                PLAYER_PAGE::add_pitching_stats_row(&lines, line, nullptr, true);
            }
            else
            {
                BATTING_STATS line;
                line.add_basic(static_cast<const BASIC_BATTING_STATS*>(records.items[i]));
                PLAYER_PAGE::add_batting_stats_row(&lines, line, nullptr, true, true);
            }
        }
    }
    records.clear();
    if (pitcher)
    {
        // The projection is read back from the player's own pitching_stats, used here as working
        // space. The member is reset to a default object afterwards, so whatever it held before
        // this call is gone. With g at 0 no row is added. Batters follow the same steps with
        // batting_stats.
        player->project_pitching_stats_to_season_end(player->league_id);
        if (player->pitching_stats.g > 0)
            PLAYER_PAGE::add_pitching_stats_row(&lines, player->pitching_stats, "Projected", true);
        player->pitching_stats = PITCHING_STATS();
    }
    else
    {
        player->project_batting_stats_to_season_end(player->league_id);
        if (player->batting_stats.g > 0)
            PLAYER_PAGE::add_batting_stats_row(&lines, player->batting_stats, "Projected", true, true);
        player->batting_stats = BATTING_STATS();
    }
    // Records from the split loop set any, the projection does not, so this message can stand
    // below a projected row.
    if (!any)
    {
        STAT_LINE none;
        none.columns = {1};
        none.cells.push_back({translate("No Stats so far this Year"), "GRID_ENTRY"});
        lines.push_back(std::move(none));
    }
    // A second header in the middle of the list, with its first caption replaced. It takes the
    // same shares as the table, so its captions line up with the figures beneath.
    STAT_LINE past =
        pitcher ? make_stat_header(ppt::pitching_captions, 18) : make_stat_header(ppt::batting_captions, 20);
    past.cells[0].text = translate("Past 3 yrs.");
    past.columns =
        pitcher ? std::vector<int16_t>(std::begin(ppt::pitching_widths), std::end(ppt::pitching_widths))
                : std::vector<int16_t>(std::begin(ppt::batting_widths), std::end(ppt::batting_widths));
    lines.push_back(std::move(past));
    // Counted from the world date, not from the league's season year used above: in 2024, records
    // of 2021 and later pass. The loop takes split 1 alone, for batters too.
    const int32_t first_year = (db->world != nullptr ? db->world->date.get_year() : 0) - 3;
    const PTRARRAY& list = pitcher ? player->yearly_pitching_records : player->yearly_batting_records;
    for (int32_t i = 0; i < list.count; ++i)
    {
        if (pitcher)
        {
            const auto* r = static_cast<const BASIC_PITCHING_STATS*>(list.items[i]);
            if (r == nullptr || r->split_id != 1 || r->year < first_year)
                continue;
            PITCHING_STATS line;
            line.add_basic(r);
            PLAYER_PAGE::add_pitching_stats_row(&lines, line, std::to_string(r->year).c_str(), true);
        }
        else
        {
            const auto* r = static_cast<const BASIC_BATTING_STATS*>(list.items[i]);
            if (r == nullptr || r->split_id != 1 || r->year < first_year)
                continue;
            BATTING_STATS line;
            line.add_basic(r);
            PLAYER_PAGE::add_batting_stats_row(&lines, line, std::to_string(r->year).c_str(), true, true);
        }
    }
    return lines;
}

void PLAYER_PAGE::create_profile_tab()
{
    PLAYER* player = db != nullptr ? db->get_player(user_id) : nullptr;
    if (player == nullptr || frame == nullptr)
        return;
    // The header comes before any layout, as content_width, content_y and panel_rows are read
    // below without being set in this method first.
    create_player_header();
    const WM_STYLE_SET& centre = ppt::style("PANEL_FRAME_CENTRE");
    const int16_t cw = frame->get_centre_width();
    const int16_t ch = frame->get_centre_height();
    const int32_t g = player_row_height();
    content_x = content_width + centre.x_spacing;
    const bool pitcher = player->position == 1;
    const int16_t* widths = pitcher ? ppt::pitching_widths : ppt::batting_widths;
    const int16_t count = pitcher ? 18 : 20;
    // The row count is the height below content_y divided by the row height: a centre 600 high
    // with content_y at 240 and rows of 20 gives 18. The floor of 1 covers a space too low for a
    // full row.
    auto* grid =
        new WM_GRID(static_cast<int16_t>(content_x), static_cast<int16_t>(content_y),
                    static_cast<int16_t>(cw - 1), static_cast<int16_t>(ch - 1), count, widths,
                    static_cast<int16_t>(std::max<int32_t>(1, (ch - content_y) / g)),
                    ppt::style("GRID_BLUE_FILL_LINES"), ppt::style("TABLE_SCROLLBAR"), nullptr, 0, 0);
    STAT_LINES lines;
    lines.push_back(pitcher ? make_stat_header(ppt::pitching_captions, 18)
                            : make_stat_header(ppt::batting_captions, 20));
    lines.back().columns.assign(widths, widths + count);
    for (STAT_LINE& line : build_profile_summary_lines(player))
    {
        // Lines without shares take those of the table; the message line and the second header
        // bring their own and keep them.
        if (line.columns.empty())
            line.columns.assign(widths, widths + count);
        lines.push_back(std::move(line));
    }
    fill_stat_grid(grid, lines, 0);
    frame->add_object(grid, true);

    // Up to here content_width is the space taken on the left; from now on it is the width of one
    // panel, so this must follow the grid's set-up. With cw 1000, 220 on the left and a spacing of
    // 5, it becomes 255, and the panels start at 225, 485 and 745, the last ending at 1000.
    content_width = (cw - content_width) / 3 - centre.x_spacing;
    const int16_t bottom = static_cast<int16_t>(panel_rows * g);
    const bool personality = db->world != nullptr && db->world->personality_ratings != 0;
    // Advances the member itself, so each panel has to be built before the next call moves the
    // position on.
    const auto next_x = [&]() { content_x += content_width + centre.x_spacing; };
    const int16_t x1 = static_cast<int16_t>(content_x), x2 = static_cast<int16_t>(content_x + content_width);
    // The world's setting decides what fills the first place. The flag passed to the row builder
    // has to agree with the title in each branch.
    if (personality)
        frame->add_object(ppt::make_rows_grid(x1, 0, x2, bottom, translate("Personality"),
                                              build_profile_defence_rows(*player, true), panel_rows),
                          true);
    else
        frame->add_object(make_profile_panel(x1, 0, x2, bottom, translate("Defensive Ratings"),
                                             build_profile_defence_rows(*player, false), panel_rows),
                          true);
    next_x();
    frame->add_object(make_profile_panel(
                          static_cast<int16_t>(content_x), 0, static_cast<int16_t>(content_x + content_width),
                          bottom, translate(pitcher ? "Basic Pitching Ratings" : "Basic Batting Ratings"),
                          build_basic_rating_rows(*player), panel_rows),
                      true);
    next_x();
    frame->add_object(ppt::make_rows_grid(
                          static_cast<int16_t>(content_x), 0, static_cast<int16_t>(content_x + content_width),
                          bottom, translate("Other Ratings"), build_other_rating_rows(*player), panel_rows),
                      true);
    // The position goes back to 0, while content_width keeps the panel width.
    content_x = 0;
}

void PLAYER_PAGE::create_ratings_tab()
{
    create_player_header();
    PLAYER* player = db != nullptr ? db->get_player(user_id) : nullptr;
    if (player == nullptr || frame == nullptr)
        return;
    const WM_STYLE_SET& centre = ppt::style("PANEL_FRAME_CENTRE");
    const int16_t cw = frame->get_centre_width();
    const int16_t ch = frame->get_centre_height();
    const int32_t g = player_row_height();
    const int32_t xs = centre.x_spacing, ys = centre.y_spacing;
    const int32_t x0 = content_width + xs;
    content_x = x0;
    // The space is shared as a quarter, a half and a quarter, each less one spacing. With cw 1000,
    // x0 200 and xs 5, narrow is 195 and wide 395, so the columns start at 200, 400 and 800.
    const int32_t narrow = (cw - x0) / 4 - xs;
    const int32_t wide = (cw - x0) / 2 - xs;
    const int32_t half = ch / 2 - ys;
    // Overwrites the member, which the box lambda then reads for upper and lower boxes alike. With
    // ch 600, ys 5 and g 20, half is 295 and panel_rows 14, title row included.
    panel_rows = std::max<int32_t>(1, half / g);
    const int32_t x2 = x0 + narrow + xs, x3 = x2 + wide + xs;
    const auto box = [&](int32_t x, int32_t width, bool upper, const char* title,
                         const std::vector<LABEL_VALUE>& rows, const char* blank)
    {
        const int32_t top = upper ? 0 : half + ys;
        const int32_t bottom = upper ? half : ch;
        frame->add_object(make_profile_panel(static_cast<int16_t>(x), static_cast<int16_t>(top),
                                             static_cast<int16_t>(x + width), static_cast<int16_t>(bottom),
                                             translate(title), rows, panel_rows, blank),
                          true);
    };
    box(x0, narrow, true, "Defensive Ratings", build_defensive_rating_rows(*player), "");
    // The position box keeps a blank in its unused rows.
    box(x0, narrow, false, "Position Ratings", build_position_rating_rows(*player), " ");
    const int16_t widths[] = {280, 200, 200, 200, 220};
    const auto rating_grid = [&](bool upper, const STAT_LINES& lines)
    {
        const int32_t top = upper ? 0 : half + ys;
        const int32_t bottom = upper ? half : ch;
        // The grids count rows from their own half: with the same numbers, 295 / 20 gives 14 above
        // and 300 / 20 gives 15 below.
        const int32_t rows = upper ? half / g : (ch - (half + ys)) / g;
        auto* grid = new WM_GRID(static_cast<int16_t>(x2), static_cast<int16_t>(top),
                                 static_cast<int16_t>(x2 + wide), static_cast<int16_t>(bottom), 5, widths,
                                 static_cast<int16_t>(std::max<int32_t>(1, rows)),
                                 ppt::style("GRID_BLUE_FILL_LINES"), ppt::style("BLANK"), nullptr, 0, 0);
        fill_stat_grid(grid, lines, 0);
        frame->add_object(grid, true);
    };
    rating_grid(true, build_batting_rating_lines(*player));
    rating_grid(false, build_pitching_rating_lines(*player));
    box(x3, narrow, true, "Other Offensive", build_other_offensive_rows(*player), "");
    box(x3, narrow, false, "Other Pitching", build_other_pitching_rows(*player), "");
    // Unlike the profile tab, this one leaves the members at the place and width of its last
    // column.
    content_x = x3;
    content_width = narrow;
}
