#pragma once
// The lines of the player page's statistics tables as plain cells (text and style set
// name), so that the rules of each line are kept apart from the widgets: the tabs hand
// the lines to fill_stat_grid, which puts one label per cell into a WM_GRID.
//
// Season tables: the sorted records are walked once; a season that one level split
// between several teams or leagues gets a "Total <year>" line after its lines, and the
// table closes with a blank line, "TOTAL", "162 Game AVG" (batting only) and "Career
// Highs". Batting and pitching share the walk.
#include <cstdint>
#include <string>
#include <vector>

class BATTING_STATS;
class FIELDING_STATS;
class PITCHING_STATS;
class PLAYER;
class PTRARRAY;
class WM_GRID;

struct STAT_CELL
{
    std::string text;
    const char* style = "GRID_ENTRY_SMALL";
    // A link: the navigation command (-1004 team, -1012 nation) and its id; 0 none.
    int32_t command = 0;
    int32_t value = 0;
    // The command goes to the shown page (page_handle_callback), not the navigation.
    bool to_page = false;
    // A grade shown as stars (0.5 to 5) on the cell's style instead of a text; below 0 none.
    double stars = -1.0;
    bool gold_stars = false;
};

struct STAT_LINE
{
    std::vector<STAT_CELL> cells;
    // Column layout the line is made under (relative widths; empty: the grid's own).
    std::vector<int16_t> columns;
};

typedef std::vector<STAT_LINE> STAT_LINES;

// "Season", "VS. Left", "VS. Right" by split, else the word for other splits.
std::string get_split_label(int32_t year, int32_t split_id, const char* other_word);
// The team's abbreviation in the year, " (AAA)" behind it for a level other than the
// majors; "-" for a total of a level, empty for a total of none. The fielding form
// names every set level, the majors included.
std::string get_stat_team_text(int32_t team_id, int32_t year, int32_t level_id, bool fielding);

// One text per header caption in the title styles of the statistics tables.
STAT_LINE make_stat_header(const char* const* captions, int32_t count);
// " " in every column.
STAT_LINE make_blank_stat_line(int32_t columns);

// Puts the lines into the grid from the row, one new label per cell (a button for a
// cell with a command).
void fill_stat_grid(WM_GRID* grid, const STAT_LINES& lines, int32_t first_row);
// One cell of a line into the grid.
void put_stat_cell(WM_GRID* grid, int16_t column, int32_t row, const STAT_CELL& cell);

// Which row builder a season table uses (the view of its tab).
enum STAT_VIEW : int32_t
{
    STAT_VIEW_BASIC = 0,
    STAT_VIEW_SECOND = 1, // expanded batting, opponents' batting for pitchers
    STAT_VIEW_THIRD = 2,  // expanded pitching
    STAT_VIEW_FOURTH = 3, // expanded pitching 2
};

// How a season table names its totals where the screens differ; the defaults are the
// player page's ("-" for a total of a level, none for the career).
struct SEASON_TABLE_OPTIONS
{
    // A total of a level reads "TOT (<level>)" ("TOT (AA)", "TOT (ML)").
    bool name_level_totals = false;
    // "TOTAL" shows the club of the last line listed (empty without lines).
    bool total_shows_last_team = false;
};

// The season-by-season table of sorted batting (or pitching) records: the data lines,
// the blank line and the closing lines. working is the buffer of one line, cleared
// before and after each one.
STAT_LINES build_batting_season_lines(const PTRARRAY& sorted, int32_t view, BATTING_STATS* working,
                                      const SEASON_TABLE_OPTIONS& options = {});
STAT_LINES build_pitching_season_lines(const PTRARRAY& sorted, int32_t view, PITCHING_STATS* working,
                                       const SEASON_TABLE_OPTIONS& options = {});
// One line per fielding record in the given order, rates computed from its counts.
// The fielding table where the screens differ; the defaults are the player page's.
struct FIELDING_TABLE_OPTIONS
{
    // The club of a line reads as the batting tables write it: no level for the majors,
    // none for no club.
    bool level_as_batting = false;
    // A catcher's CERA as a whole number, the fraction cut off.
    bool whole_cera = false;
};
STAT_LINES build_fielding_lines(const PTRARRAY& sorted, FIELDING_STATS* working,
                                const FIELDING_TABLE_OPTIONS& options = {});

// The profile's summary: this season's lines by split (a pitcher's season line alone),
// the projection, "No Stats so far this Year" without a line, then "Past 3 yrs." with the
// season lines of the world's last three years and this one.
STAT_LINES build_profile_summary_lines(PLAYER* player);

// Column captions and widths of the tables.
struct STAT_COLUMNS
{
    const char* const* captions;
    const int16_t* widths;
    int32_t count;
};
STAT_COLUMNS get_batting_columns(int32_t view);
STAT_COLUMNS get_pitching_columns(int32_t view);
STAT_COLUMNS get_fielding_columns();
