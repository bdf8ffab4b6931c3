// The "Team Information" grid of the "Manager Options" tab: the manager's club in
// figures - its record and places, its record in seven situations and in every month
// it played, and where it ranks in its sub-league in the batting and pitching
// categories. It has no controls; the fixed rows are the tables below.
#include <algorithm>
#include <cstdint>
#include <iterator>
#include <string>

#include "app/framework/vorn_style_sets.h"
#include "gui/core/wm_script.h"
#include "gui/skin/gui_skin.h"
#include "gui/widgets/wm_grid.h"
#include "model/database/database.h"
#include "model/people/human_manager.h"
#include "model/teams/team.h"
#include "model/world/league.h"
#include "model/world/sub_league.h"
#include "pages/manager/manager_home_page.h"
#include "platform/ptrarray.h"
#include "platform/translation.h"
#include "util/baseball_code_texts.h"
#include "util/number_texts.h"
#include "util/vocabulary_texts.h"

namespace manager_home_team_information_impl
{
constexpr int16_t ONE_COLUMN[1] = {1};
constexpr int16_t TWO_COLUMNS[2] = {1, 1};

struct SPLIT_ROW
{
    const char* label;
    int32_t split;
};
// The split codes go unchanged to compute_record_split, and the rows appear in this order. The
// labels are the English texts that put() hands to translate().
constexpr SPLIT_ROW SPLIT_ROWS[] = {
    {"Record at home", 1},
    {"Record on the road", 2},
    {"Record in extra-inning games", 3},
    {"Record in one-run games", 4},
    {"Record vs. left-handed SP", 19},
    {"Record vs. right-handed SP", 20},
    {"Record last 10 games", 21},
};
// The month splits, January to December.
constexpr int32_t FIRST_MONTH_SPLIT = 5;
constexpr int32_t LAST_MONTH_SPLIT = 16;

// Decimals of a category's value; COUNT writes the whole part.
constexpr int32_t COUNT = -1;
// The code serves both as the sort key for the clubs and as the category whose rank is read, so
// label, code and decimals must stay matched within a row.
struct RANK_ROW
{
    const char* label;
    int32_t code;
    int32_t decimals;
};
constexpr RANK_ROW BATTING_ROWS[] = {
    {"Batting Average", 526, 3}, {"On-Base Percentage", 527, 3}, {"Slugging Percentage", 528, 3},
    {"On-Base + Slugging", 533, 3}, {"Runs Scored", 515, COUNT}, {"Hits", 505, COUNT},
    {"Extra-Base Hits", 524, COUNT}, {"Home Runs", 511, COUNT}, {"Bases-On-Balls", 516, COUNT},
    {"Strikeouts", 506, COUNT},     {"Stolen Bases", 512, COUNT},
};
constexpr RANK_ROW PITCHING_ROWS[] = {
    {"Earned Run Average ", 634, 2}, {"Starters' ERA", 636, 2},        {"Bullpen ERA", 635, 2},
    {"Runs allowed", 622, COUNT},    {"Hits allowed", 615, COUNT},      {"Opponents AVG", 637, 3},
    {"BABIP", 641, 3},               {"Home Runs allowed", 619, COUNT}, {"Bases-On-Balls", 624, COUNT},
    {"Strikeouts", 625, COUNT},
};

const WM_STYLE_SET& style(const char* name)
{
    return get_gui_skin().get_style_set(name);
}

// COUNT is tested first because -1 is no number of decimals. The cast drops the fraction instead
// of rounding, so 87.9 is written as "87".
std::string value_text(double value, int32_t decimals)
{
    if (decimals == COUNT)
        return std::to_string(static_cast<int64_t>(value));
    return get_double_string(value, decimals).c_str();
}

// The percentage is taken from the record and not worked out from wins and losses here. A 5-3
// record gives "5-3, ", then its pct to three decimals, then " PCT".
std::string record_text(const TEAM_RECORD& r)
{
    return std::to_string(r.w) + "-" + std::to_string(r.l) + ", " + get_double_string(r.pct, 3).c_str() + " PCT";
}

std::string place_text(int32_t place)
{
    return std::string(get_ordinal_number_string(place).c_str()) + " place";
}

// Fills the grid from top to bottom. row is the next free line, and code that writes cells without
// put() or title() must advance it too, or the next entry lands on the same line.
struct INFORMATION_BUILDER
{
    WM_GRID* grid;
    int32_t row = 0;

    // The heading takes one column across the grid. The switch back to two columns must follow it,
    // because put() writes to columns 0 and 1.
    void title(const char* text)
    {
        grid->set_columns(1, ONE_COLUMN);
        grid->new_cell_label(0, row++, translate(text), style("GRID_TITLE_LEFT"));
        grid->set_columns(2, TWO_COLUMNS);
    }
    // The label is translated here, so callers pass the plain English text. Only the second cell
    // advances row, which keeps label and value on one line.
    void put(const char* label, const std::string& value)
    {
        grid->new_cell_label(0, row, translate(label), style("PANEL_PROFILE_LABEL"));
        grid->new_cell_label(1, row++, value.c_str(), style("GRID_ENTRY_RIGHT"));
    }
};

// The ranks of one table of categories among the clubs of the team's sub-league.
template <size_t N>
void add_rank_rows(INFORMATION_BUILDER& b, const RANK_ROW (&rows)[N], const LEAGUE& league, TEAM& team,
                   const std::string& in_part, PTRARRAY& teams)
{
    for (const RANK_ROW& r : rows)
    {
        // Each category sorts the shared list again within the team's sub-league, so the order
        // left by the previous row does not matter.
        league.sort_teams_by_stat(&teams, r.code, team.sub_league_id);
        bool tied = false;
        // This call must come before the text is built: team.sort_value is read right after it and
        // has to belong to this row's category. tied starts as false for each row, so a tie in one
        // category does not carry over to the next.
        const int32_t rank = league.set_leader_sort_values(&teams, team.team_id, r.code, &tied);
        b.put(r.label, value_text(team.sort_value, r.decimals) + " - " + (tied ? " tied for " : "") +
                           get_ordinal_number_string(rank).c_str() + " " + in_part);
    }
}
} // namespace manager_home_team_information_impl

namespace mhtii = manager_home_team_information_impl;

// Returns nullptr without a database or a current manager, so the caller must test the result. A
// manager without a club still gets a grid, with the title and one line of explanation. The grid
// is only built here; adding it to the page is left to the caller.
WM_GRID* MANAGER_HOME_PAGE::create_team_information_grid(int16_t left, int16_t top, int16_t right, int16_t bottom)
{
    HUMAN_MANAGER* hm = db != nullptr ? db->current_manager : nullptr;
    if (hm == nullptr)
        return nullptr;
    // Keeps the row height at one or more even when the layout value is 0.
    const int16_t R = std::max<int16_t>(1, vorn_layout.PROFILE_PANEL_ROW_HEIGHT);
    auto* grid = new WM_GRID(left, top, right, bottom, R, 1, mhtii::ONE_COLUMN, mhtii::style("GRID_BLUE_LINES_FILL_LINES"),
                             mhtii::style("TABLE_SCROLLBAR"), nullptr, 0, 0);
    mhtii::INFORMATION_BUILDER b{grid};
    grid->new_cell_label(0, b.row++, translate("Team Information"), mhtii::style("GRID_TITLE_LEFT"));
    TEAM* team = hm->team_id != 0 ? db->get_team(hm->team_id) : nullptr;
    if (team == nullptr)
    {
        grid->new_cell_label(0, b.row++, translate("You do not manage a team."), mhtii::style("PANEL_PROFILE_LABEL"));
        return grid;
    }
    grid->set_columns(2, mhtii::TWO_COLUMNS);
    // The record and the division place as the day's simulation stored them, before the
    // wild-card pass below writes over them for a moment.
    const TEAM_RECORD stored = team->record;
    b.put("Overall record", std::to_string(stored.w) + "-" + std::to_string(stored.l) + ", " +
                                get_double_string(stored.pct, 3).c_str() + " PCT, " + format_games_behind(stored.gb) +
                                " GB");
    b.put("Position in Division", mhtii::place_text(stored.pos));

    LEAGUE* league = db->get_league(team->league_id);
    if (league != nullptr && league->playoffs.num_wild_cards != 0)
    {
        // From here until compute_games_behind() the team's record.pos is the wild-card place,
        // where 0 stands for a division leader. Do not return between the two calls, or the
        // wild-card figures stay in the record.
        league->update_standings();
        b.put("Position in Wildcard-Race", team->record.pos == 0 ? std::string(translate("None, leads Division"))
                                                                 : mhtii::place_text(team->record.pos));
        // Every other page reads the division standings: put them back.
        league->compute_games_behind();
    }

    // One record serves all the splits; compute_record_split fills it before each use.
    TEAM_RECORD split;
    for (const mhtii::SPLIT_ROW& r : mhtii::SPLIT_ROWS)
    {
        team->compute_record_split(&split, 0, r.split, 0);
        b.put(r.label, mhtii::record_text(split));
    }
    for (int32_t s = mhtii::FIRST_MONTH_SPLIT; s <= mhtii::LAST_MONTH_SPLIT; ++s)
    {
        team->compute_record_split(&split, 0, s, 0);
        // A month without a win or a loss gets no line, so before the first game only the seven
        // fixed splits are listed.
        if (split.w + split.l <= 0)
            continue;
        // Subtracting 4 turns the split code into the month number: 5 becomes 1 for January and 16
        // becomes 12 for December.
        const std::string label =
            std::string(translate("Record in ")) + get_month_string(static_cast<uint8_t>(s - 4), true).c_str();
        // Written straight to the grid because the label is already translated and put() would
        // translate the joined text again. Both cells use b.row, and the second one advances it.
        grid->new_cell_label(0, b.row, label.c_str(), mhtii::style("PANEL_PROFILE_LABEL"));
        grid->new_cell_label(1, b.row++, mhtii::record_text(split).c_str(), mhtii::style("GRID_ENTRY_RIGHT"));
    }

    // Without a league the record lines above still stand and only the rankings are left out.
    if (league != nullptr)
    {
        // Stays empty when the sub-league index lies outside 0 to count - 1, the entry is null or
        // it has no abbreviation. The ranks are then shown without the name of the sub-league.
        std::string in_part;
        if (team->sub_league_id >= 0 && team->sub_league_id < league->sub_leagues.count)
            if (const auto* sub = static_cast<const SUB_LEAGUE*>(league->sub_leagues.items[team->sub_league_id]))
                if (sub->abbr.length() > 0)
                    in_part = std::string(" in ") + sub->abbr.c_str();
        PTRARRAY teams(10);
        b.title("Team Batting Stats & Rankings");
        mhtii::add_rank_rows(b, mhtii::BATTING_ROWS, *league, *team, in_part, teams);
        b.title("Team Pitching Stats & Rankings");
        mhtii::add_rank_rows(b, mhtii::PITCHING_ROWS, *league, *team, in_part, teams);
    }
    return grid;
}
