// The "Your Team", "Team Leaders" and "Information Center" boxes of the home tab.
#include <algorithm>
#include <string>

#include "app/framework/app_framework.h"
#include "gui/core/wm_script.h"
#include "gui/skin/gui_skin.h"
#include "gui/widgets/wm_button.h"
#include "gui/widgets/wm_grid.h"
#include "gui/widgets/wm_image.h"
#include "model/database/database.h"
#include "model/players/player.h"
#include "model/teams/team.h"
#include "model/world/league.h"
#include "model/world/sub_league.h"
#include "pages/manager/manager_home_boxes.h"
#include "pages/manager/manager_home_commands.h"
#include "pages/manager/manager_home_page.h"
#include "platform/translation.h"
#include "util/number_texts.h"
#include "util/vocabulary_texts.h"

namespace manager_home_team_impl
{
namespace mhb = manager_home_boxes;

struct STAT_ROW
{
    const char* caption;
    // The key handed to the league's sort and rank calls.
    int32_t code;
    int32_t decimals; // -1: a whole number
};
// build_your_team() loops over exactly seven rows and sizes its grid for eight, the first being
// the last ten games. A further row needs both numbers raised.
constexpr STAT_ROW stat_rows[7] = {
    {"Batting Average", 526, 3}, {"On-Base + Slugging", 533, 3},  {"Runs Scored", 515, -1},
    {"Home Runs", 511, -1},      {"Earned Run Average ", 634, 2}, {"Starters' ERA", 636, 2},
    {"Bullpen ERA", 635, 2},
};

struct LEADER_CATEGORY
{
    int32_t code;
    // Appended directly to the number, hence the leading space.
    const char* suffix;
    int32_t decimals;
};
// Each code here needs a case in leader_value(); one without it would show 0 for every player.
constexpr LEADER_CATEGORY batting_leaders[3] = {{526, " AVG", 3}, {511, " HR", -1}, {514, " RBI", -1}};
constexpr LEADER_CATEGORY pitching_leaders[3] = {{603, " W", -1}, {634, " ERA", 2}, {625, " K's", -1}};

// Negative decimals mean a whole number, and the cast cuts off the fraction rather than rounding:
// 27.9 becomes "27".
std::string format_value(double value, int32_t decimals)
{
    if (decimals < 0)
        return std::to_string(static_cast<int64_t>(value));
    return get_double_string(value, decimals).c_str();
}

// For 12 wins and 8 losses the text starts "12-8, ", followed by the percentage with three
// decimals and "PCT".
std::string format_record(const TEAM_RECORD& r)
{
    return std::to_string(r.w) + "-" + std::to_string(r.l) + ", " + get_double_string(r.pct, 3).c_str() +
           " PCT";
}

// Expects a caption that is already translated. The left alignment is set only if the grid
// returned a cell.
void put_row(WM_GRID* grid, int32_t row, const std::string& caption, const std::string& value)
{
    GUI_SKIN& skin = get_gui_skin();
    if (WM_SCRIPT* c =
            grid->new_cell_label(0, row, caption.c_str(), skin.get_style_set("VERDANA_BLACK_BOLD_SMALL")))
        c->label_flags = WM_LABEL_LEFT;
    grid->new_cell_label(1, row, value.c_str(), skin.get_style_set("VERDANA_BLACK_SMALL_RIGHT"));
}

// A row as tall as the rows' fonts need: a grid given less room scrolls instead of
// drawing its rows into each other.
int16_t least_row_height()
{
    GUI_SKIN& skin = get_gui_skin();
    const int16_t font = std::max(skin.get_style_set("VERDANA_BLACK_BOLD_SMALL").font_y_sz,
                                  skin.get_style_set("VERDANA_BLACK_SMALL_RIGHT").font_y_sz);
    // A font height of 11 gives a row of 15. A font below 8 counts as 8, so no row is lower than
    // 12.
    return static_cast<int16_t>(std::max<int>(font, 8) + 4);
}

// Shares the height evenly among the rows but never goes below least_row_height(). From 40 to 139
// there are 100 pixels, as both ends count: five rows get 20 each, while ten would get 10 and are
// raised to the least height.
WM_GRID* make_grid(int16_t x1, int16_t y1, int16_t x2, int16_t y2, int32_t rows)
{
    GUI_SKIN& skin = get_gui_skin();
    const int16_t widths[2] = {1, 1};
    const int16_t row_height =
        static_cast<int16_t>(std::max<int>(least_row_height(), (y2 - y1 + 1) / std::max(1, rows)));
    return new WM_GRID(x1, y1, x2, y2, row_height, 2, widths, skin.get_style_set("GRID_BLANK"),
                       skin.get_style_set("TABLE_SCROLLBAR"), nullptr, 0, 0);
}

// Maps the codes of the two leader tables to the player's own statistics. Whole numbers come back
// as double too, and format_value() turns them into integers again.
double leader_value(PLAYER* p, int32_t code)
{
    switch (code)
    {
    case 526:
        return p->batting_stats.avg;
    case 511:
        return p->batting_stats.hr;
    case 514:
        return p->batting_stats.rbi;
    case 603:
        return p->pitching_stats.w;
    case 634:
        return p->pitching_stats.era;
    case 625:
        return p->pitching_stats.k;
    default:
        return 0.0;
    }
}
// The rows of the Information Center's columns below their eight fixed links: where the
// first link placed only when it fits stands, after the optional ones.
constexpr int16_t INFORMATION_ROW = 14;
// The eight fixed links start at 40 and are 14 apart: 40 + 8 * 14 = 152.
// build_information_center() writes both numbers out itself, so a change here must be made there
// as well.
constexpr int16_t INFORMATION_FIRST_OPTIONAL_ROW = 152;

// Repeats the conditions under which build_information_center() places the optional team links. A
// team with affiliates and no parent has both: 152 + 14 + 14 = 180.
int16_t team_fitting_row(const TEAM& team)
{
    int16_t y = INFORMATION_FIRST_OPTIONAL_ROW;
    if (team.parent_team_id == 0)
        y = static_cast<int16_t>(y + INFORMATION_ROW);
    if (team.has_affiliates())
        y = static_cast<int16_t>(y + INFORMATION_ROW);
    return y;
}

// The same for the league column. A null league has no optional links and stays at 152.
int16_t league_fitting_row(const LEAGUE* league)
{
    int16_t y = INFORMATION_FIRST_OPTIONAL_ROW;
    if (league != nullptr && league->parent_league_id == 0)
        y = static_cast<int16_t>(y + INFORMATION_ROW);
    if (league != nullptr && league->has_child_leagues())
        y = static_cast<int16_t>(y + INFORMATION_ROW);
    return y;
}
} // namespace manager_home_team_impl

namespace mhti = manager_home_team_impl;

// Stacks two grids: the record beside the logo, and the league ranks below it. Besides drawing, it
// makes the league recompute its standings when there are wild cards, so the order of the steps
// matters.
void MANAGER_HOME_PAGE::build_your_team(WM_SCRIPT* box, TEAM* team, LEAGUE* league)
{
    if (team == nullptr)
    {
        manager_home_boxes::add_label(box, 4, 26, "No Team!");
        return;
    }
    const int16_t w = box->width;
    const int16_t t = box->height;
    auto* logo = new WM_IMAGE(4, 26, 75, 75, true, nullptr, 0, 0, 3);
    if (team->get_logo_image().get_width() > 0)
        logo->image.copy_from(team->get_logo_image());
    box->add_object(logo, true);
    manager_home_boxes::add_global_link(box, 82, 26, team->get_name(true).c_str(), GLOBAL_TEAM_PAGE,
                                        team->team_id);

    const bool wild_cards = league != nullptr && league->playoffs.num_wild_cards != 0;
    const int32_t record_rows = wild_cards ? 5 : 4;
    // Four rows of height 15 would end at 99 and are extended to 100; five rows end at 40 + 75 - 1
    // = 114. The statistics grid below starts from this value.
    const int16_t record_bottom =
        static_cast<int16_t>(std::max<int>(100, 40 + record_rows * mhti::least_row_height() - 1));
    WM_GRID* record = mhti::make_grid(82, 40, static_cast<int16_t>(w - 1), record_bottom, record_rows);
    // The record and the division place as the day's simulation left them.
    const TEAM_RECORD& r = team->record;
    int32_t row = 0;
    // This row and the next are turned into text before update_standings() runs: r refers to the
    // team's live record, whose place has another meaning after that call.
    mhti::put_row(record, row++, translate("Overall Record"),
                  std::to_string(r.w) + "-" + std::to_string(r.l) + ", " +
                      get_double_string(r.pct, 3).c_str() + " PCT, " + format_games_behind(r.gb) + " GB");
    mhti::put_row(record, row++, translate("Position in Division"),
                  std::string(get_ordinal_number_string(r.pos).c_str()) + " place");
    if (wild_cards)
    {
        // From here until compute_games_behind() the team's pos is its place in the wild card
        // race, with 0 for a division leader.
        league->update_standings();
        mhti::put_row(record, row++, translate("Position in Wildcard-Race"),
                      team->record.pos == 0
                          ? std::string(translate("Leads Division"))
                          : std::string(get_ordinal_number_string(team->record.pos).c_str()) + " place");
        // The division standings again, as every other page reads them.
        league->compute_games_behind();
    }
    // One variable serves three splits, so each result must be put into its row before the next
    // call fills it again.
    TEAM_RECORD split;
    team->compute_record_split(&split, 0, 1, 0);
    mhti::put_row(record, row++, translate("Record at home"), mhti::format_record(split));
    team->compute_record_split(&split, 0, 2, 0);
    mhti::put_row(record, row++, translate("Record on the road"), mhti::format_record(split));
    record->update_visible_rows();
    box->add_object(record, true);

    const int16_t stats_top = static_cast<int16_t>(record_bottom + 4);
    // If the box is too short, the bottom is raised to stats_top, so the grid never ends above its
    // own start. Eight rows then keep their least height.
    WM_GRID* stats = mhti::make_grid(4, stats_top, static_cast<int16_t>(w - 1),
                                     static_cast<int16_t>(std::max<int>(stats_top, t - 1)), 8);
    team->compute_record_split(&split, 0, 21, 0);
    mhti::put_row(stats, 0, translate("Record Last 10 Games"), mhti::format_record(split));
    // Without a league there is nothing to rank against, and only the last ten games are shown.
    if (league != nullptr)
    {
        PTRARRAY teams(10);
        std::string in_part;
        // sub_league_id is used as an index, so it is checked against the list first. With no
        // sub-league or an empty abbreviation, in_part stays empty and the rank stands alone.
        if (team->sub_league_id >= 0 && team->sub_league_id < league->sub_leagues.count)
            if (const auto* sub =
                    static_cast<const SUB_LEAGUE*>(league->sub_leagues.items[team->sub_league_id]))
                if (sub->abbr.length() > 0)
                    in_part = std::string(" in ") + sub->abbr.c_str();
        for (int32_t i = 0; i < 7; ++i)
        {
            const mhti::STAT_ROW& s = mhti::stat_rows[i];
            // The teams are sorted before the rank is asked for, and sort_value is read only after
            // both calls. List and sort_value are used again for the next statistic, so the text
            // must be made within the same pass.
            league->sort_teams_by_stat(&teams, s.code, team->sub_league_id);
            bool tied = false;
            const int32_t rank = league->set_leader_sort_values(&teams, team->team_id, s.code, &tied);
            const std::string value = mhti::format_value(team->sort_value, s.decimals) + " - " +
                                      (tied ? " tied for " : "") + get_ordinal_number_string(rank).c_str() +
                                      " " + in_part;
            // Row 0 already holds the last ten games.
            mhti::put_row(stats, i + 1, translate(s.caption), value);
        }
    }
    stats->update_visible_rows();
    box->add_object(stats, true);
}

void MANAGER_HOME_PAGE::build_team_leaders(WM_SCRIPT* box, TEAM* team)
{
    if (team == nullptr)
        return;
    GUI_SKIN& skin = get_gui_skin();
    // Two equal groups of four columns, batters in 0 to 3 and pitchers in 4 to 7. Within a group
    // the picture is in the first, the name in the third and the value in the fourth; the second
    // stays empty.
    const int16_t widths[8] = {-12, -4, 5, 3, -12, -4, 5, 3};
    auto* grid = new WM_GRID(
        2, 20, static_cast<int16_t>(box->width - 4), static_cast<int16_t>(box->height - 1), 20, 8, widths,
        skin.get_style_set("GRID_BLANK"), skin.get_style_set("TABLE_SCROLLBAR"), nullptr, 0, 0);
    // Three categories of rows 20 pixels high: a grid of height 240 shows four players for each.
    // Below 60 no player fits.
    const int32_t n = grid->height / 60;
    PTRARRAY leaders(10);
    for (int32_t pass = 0; pass < 2; ++pass)
    {
        const int16_t b = static_cast<int16_t>(pass * 4);
        const mhti::LEADER_CATEGORY* categories = pass == 0 ? mhti::batting_leaders : mhti::pitching_leaders;
        // Starts at 0 in both passes, so the pitchers stand in the same rows as the batters.
        int32_t row = 0;
        for (int32_t k = 0; k < 3; ++k)
        {
            // Refills the same list for each category; it may hold fewer than n players.
            team->build_stat_leaders_list(&leaders, categories[k].code, 0, 0, 0);
            for (int32_t i = 0; i < n; ++i, ++row)
            {
                // A missing player still takes up a row, which keeps the two halves and their
                // closing lines level.
                if (i >= leaders.count)
                {
                    grid->new_cell_label(b, row, "", skin.get_style_set("BLANK"));
                    continue;
                }
                auto* player = static_cast<PLAYER*>(leaders.items[i]);
                if (WM_SCRIPT* cell = grid->new_cell_label(b, row, "", skin.get_style_set("BLANK")))
                {
                    auto* face = new WM_IMAGE(0, 0, 14, 20, true, nullptr, 0, 0, 3);
                    APP_FRAMEWORK::load_person_picture(player, &face->image, true);
                    cell->add_object(face, true);
                }
                if (WM_BUTTON* name = grid->new_cell_button(
                        static_cast<int16_t>(b + 2), row, player->get_short_name(true).c_str(),
                        skin.get_style_set("VERDANA_BLUE_BOLD_SMALL_BUTTON"),
                        APP_FRAMEWORK::global_handle_callback, GLOBAL_PLAYER_PAGE, player->id, 2))
                {
                    // The left button opens the player's page and the right one his menu, both
                    // with the same player id.
                    name->right_callback = APP_FRAMEWORK::global_handle_callback;
                    name->right_user_data_1 = GLOBAL_PLAYER_MENU;
                    name->right_user_data_2 = player->id;
                }
                const std::string value = mhti::format_value(mhti::leader_value(player, categories[k].code),
                                                             categories[k].decimals) +
                                          categories[k].suffix;
                grid->new_cell_label(static_cast<int16_t>(b + 3), row, value.c_str(),
                                     skin.get_style_set("VERDANA_BLACK"));
            }
            // A one-pixel blue line closes every category block: a row of two columns.
            grid->set_row_height(1);
            const int16_t halves[2] = {1, 1};
            grid->set_columns(2, halves);
            // The first pass visits columns 0 and 1 and draws the line across both halves. The
            // second visits column 1 twice and finds it filled.
            for (int16_t column : {static_cast<int16_t>(pass), static_cast<int16_t>(1)})
            {
                // A line is made only for an empty cell. If set_cell() returns null the grid has
                // not taken the line, so it is deleted here.
                if (grid->get_cell(column, row) == nullptr)
                    if (WM_SCRIPT* line = APP_FRAMEWORK::create_blue_background(0, 0, 0, 0))
                        if (grid->set_cell(column, row, line) == nullptr)
                            delete line;
            }
            // Height and columns go back to the player layout before the next category, whose
            // cells are addressed by eight columns.
            grid->set_row_height(20);
            grid->set_columns(8, widths);
            ++row;
        }
    }
    grid->update_visible_rows();
    box->add_object(grid, true);
}

// Fills two independent columns from top to bottom: eight fixed links, up to two that depend on
// the team or league, then two placed only if the box is tall enough.
// get_information_center_height() works out the height at which these last two fit and must follow
// any change of the rows.
void MANAGER_HOME_PAGE::build_information_center(WM_SCRIPT* box, TEAM* team, LEAGUE* league)
{
    namespace mhb = manager_home_boxes;
    const int16_t t = box->height;
    struct FIXED_LINK
    {
        const char* caption;
        int32_t command;
        int32_t argument;
    };
    static constexpr FIXED_LINK team_links[8] = {
        {"Batting Stats", HOME_TEAM_REPORT, 31},  {"Pitching Stats", HOME_TEAM_REPORT, 32},
        {"Fielding Stats", HOME_TEAM_REPORT, 33}, {"Team Leaders", HOME_TEAM_REPORT, 50},
        {"News Log", HOME_TEAM_REPORT, 43},       {"Transaction Log", HOME_TEAM_REPORT, 41},
        {"Injury Report", HOME_TEAM_REPORT, 44},  {"Player Development Report", HOME_TEAM_REPORT, 37}};
    static constexpr FIXED_LINK league_links[8] = {{"Standings", HOME_STANDINGS, 0},
                                                   {"League Leaders", HOME_LEAGUE_LEADERS, 0},
                                                   {"News Stories", HOME_NEWS_STORIES, 0},
                                                   {"News Log", HOME_LEAGUE_REPORT, 105},
                                                   {"Under the Knife - Injuries", HOME_LEAGUE_REPORT, 109},
                                                   {"Power Rankings", HOME_LEAGUE_REPORT, 117},
                                                   {"Team vs Team", HOME_LEAGUE_REPORT, 118},
                                                   {"Top Players", HOME_LEAGUE_REPORT, 120}};
    // Without a team the left column stays empty, while the league column is drawn even for a null
    // league.
    if (team != nullptr)
    {
        mhb::add_label(box, 4, 24, "Team Reports");
        for (int32_t i = 0; i < 8; ++i)
            mhb::add_link(box, 4, static_cast<int16_t>(40 + 14 * i), team_links[i].caption,
                          team_links[i].command, team_links[i].argument);
        // The first row after the fixed links. It moves down only when an optional link is placed,
        // so no gap appears.
        int16_t y = 152;
        if (team->parent_team_id == 0)
        {
            mhb::add_link(box, 4, y, "Top Prospects", HOME_TEAM_REPORT, 46);
            y = static_cast<int16_t>(y + 14);
        }
        if (team->has_affiliates())
        {
            mhb::add_link(box, 4, y, "Minor League System", HOME_TEAM_REPORT, 47);
            y = static_cast<int16_t>(y + 14);
        }
        // A row covers y to y + 13 and must end above t. With y at 152 and t at 170 the schedule
        // fits (165), but the history does not (179).
        if (y + 13 < t)
        {
            mhb::add_link(box, 4, y, "Team Schedule", HOME_TEAM_SCHEDULE, 0);
            if (y + 27 < t)
                mhb::add_link(box, 4, static_cast<int16_t>(y + 14), "Team History", HOME_TEAM_HISTORY, 0);
        }
    }
    // The league's reports have the longer names: their column takes the larger part.
    const int16_t x = static_cast<int16_t>(box->width * 9 / 20 + 4);
    // The column starts at nine twentieths of the width plus 4, which is 184 in a box 400 wide.
    mhb::add_label(box, x, 24, "League Reports");
    for (int32_t i = 0; i < 8; ++i)
        mhb::add_link(box, x, static_cast<int16_t>(40 + 14 * i), league_links[i].caption,
                      league_links[i].command, league_links[i].argument);
    // Counts for the league column alone; the two columns may end at different heights.
    int16_t y = 152;
    if (league != nullptr && league->parent_league_id == 0)
    {
        mhb::add_link(box, x, y, "VSA Top Prospects", HOME_LEAGUE_REPORT, 119);
        y = static_cast<int16_t>(y + 14);
    }
    if (league != nullptr && league->has_child_leagues())
    {
        mhb::add_link(box, x, y, "Top Minor League Systems", HOME_LEAGUE_REPORT, 123);
        y = static_cast<int16_t>(y + 14);
    }
    // The same test as in the team column, applied to this column's own y.
    if (y + 13 < t)
    {
        mhb::add_link(box, x, y, "Top Game Performances", HOME_LEAGUE_REPORT, 124);
        if (y + 27 < t)
            mhb::add_link(box, x, static_cast<int16_t>(y + 14), "League History", HOME_LEAGUE_HISTORY, 0);
    }
}

int16_t MANAGER_HOME_PAGE::get_information_center_height(const TEAM* team, const LEAGUE* league)
{
    // Each column ends with two links whose rows stand inside the box's body, which
    // ends a pixel above the box's foot.
    int16_t y = mhti::league_fitting_row(league);
    // The taller column decides. Without a team only the league column counts, as the other one is
    // not drawn.
    if (team != nullptr)
        y = std::max(y, mhti::team_fitting_row(*team));
    // Two rows and one pixel are added: 180 gives 180 + 28 + 1 = 209, and the last link's y + 27 =
    // 207 is below it.
    return static_cast<int16_t>(y + 2 * mhti::INFORMATION_ROW + 1);
}
