#pragma once
// The leader boards of the statistics tabs: one renderer driven by a table of board
// descriptors (title, code, group, number form, order, summary lines), the board grid
// of a centre area, the ranks of the rows and the value texts. The batting and pitching
// tabs (and the spring training page) describe their boards and hand them here.
//
// Each player's season is totalled once per tab build for all boards of the tab (a batch
// of leader lists), which gives the same lists as building each board on its own.
#include <cstdint>
#include <string>
#include <vector>

class LEAGUE;
class PANEL_FRAME;
class PLAYER;
class PTRARRAY;

enum LEADER_BOARD_GROUP : uint8_t
{
    LEADER_BOARD_BATTING,
    LEADER_BOARD_PITCHING,
    LEADER_BOARD_FIELDING,
    LEADER_BOARD_STREAK,
};

// How a board writes its value: a count, a real with decimals, or innings.
enum LEADER_BOARD_FORM : int8_t
{
    LEADER_BOARD_INNINGS = -2,
    LEADER_BOARD_COUNT = -1,
    // 0 and up: a real with that many decimals
};

// The two summary lines of the leader.
enum LEADER_BOARD_SUMMARY : uint8_t
{
    LEADER_SUMMARY_BATTING,
    LEADER_SUMMARY_PITCHING,
    LEADER_SUMMARY_NONE,
};

struct LEADER_BOARD_DESCRIPTOR
{
    const char* title;
    const char* suffix;
    int32_t code;
    LEADER_BOARD_GROUP group;
    int8_t form;
    bool lowest_first;
    LEADER_BOARD_SUMMARY summary;
    // The working-statistics field shown, and the one ranks compare (null: the same;
    // innings compare whole innings).
    double (*value)(const PLAYER& player);
    double (*rank_value)(const PLAYER& player);
    // A group argument of its own (the relievers' games board), -1 the tab's.
    int32_t kind = -1;
    // The comparison value before the leader (above any value the board shows).
    double rank_start = 1000.0;
    // Filled only for all positions or catchers (the catchers' boards).
    bool catchers_only = false;
    // Streak boards: all-time (the streak's start year) or this season's (running
    // streaks marked), and whose totals the leader's summary lines show.
    bool all_time = false;
};

// The board grid of a centre area: six boards a row in `rows` rows under the menus.
struct LEADER_BOARD_GRID
{
    int16_t board_width = 0;
    int16_t board_height = 0;
    int16_t rows_per_board = 0;
    int16_t gap = 0;
    int16_t columns = 6;
    int16_t first_top = 0;
    int16_t left(int32_t board) const;
    int16_t top(int32_t board) const;
};
LEADER_BOARD_GRID compute_leader_board_grid(int16_t width, int16_t height, int16_t gap, int32_t rows);
// The streaks tab's grid: four boards a row in three rows from the top (no menus).
LEADER_BOARD_GRID compute_streak_board_grid(int16_t width, int16_t height, int16_t gap);

// The ranks of rows 1 .. n of a board (the leader's included) from the values compared.
std::vector<int32_t> compute_leader_ranks(const std::vector<double>& values, bool lowest_first,
                                          double start = 1000.0);

// The value of a player on the board (as compared, or as shown) and its text.
double get_leader_value(const PLAYER* player, const LEADER_BOARD_DESCRIPTOR& board, bool for_rank);
std::string get_leader_value_text(const PLAYER* player, const LEADER_BOARD_DESCRIPTOR& board);
std::string get_leader_summary_line(const PLAYER* player, LEADER_BOARD_SUMMARY summary, int32_t line);
// "J. Smith, ABC" (no abbreviation without a team).
std::string get_leader_name_text(const PLAYER* player);

// The descriptor tables of the batting and pitching tabs (18 boards each) and of the
// fielding tab (12 boards, the last four the catchers').
const std::vector<LEADER_BOARD_DESCRIPTOR>& get_batting_leader_boards();
const std::vector<LEADER_BOARD_DESCRIPTOR>& get_pitching_leader_boards(int32_t player_group);
const std::vector<LEADER_BOARD_DESCRIPTOR>& get_fielding_leader_boards();
// The streaks tab: eight boards of this season, four of all time.
const std::vector<LEADER_BOARD_DESCRIPTOR>& get_streak_leader_boards();
// A streak's note: " *" for a running streak of this season, " (year)" of all time.
std::string get_streak_note(const PLAYER* player, const LEADER_BOARD_DESCRIPTOR& board, int32_t league_id);
// Whether the board is filled for the position chosen.
bool is_leader_board_shown(const LEADER_BOARD_DESCRIPTOR& board, int32_t position);

// The lists of every board, each player totalled once for all of them. With keep above
// 0 only each list's first keep places are in order (a board shows no more rows), the
// same players as the whole sort puts there; the rest follow unsorted.
void build_leader_board_lists(const LEAGUE* league, const std::vector<LEADER_BOARD_DESCRIPTOR>& boards,
                              int32_t scope, int32_t position, int32_t kind, bool projected,
                              std::vector<PTRARRAY*>& lists, int32_t keep = 0);

// The players whose streaks this season's streak boards rank (those who played for the
// league this season, in the database's order), and one board's list from them: each
// player's best streak of the code's kind this season, the same list as
// LEAGUE::build_leader_list gives for the code and the season.
std::vector<PLAYER*> collect_season_streak_candidates(const LEAGUE* league);
void build_season_streak_list(const LEAGUE* league, const std::vector<PLAYER*>& candidates, int32_t code,
                              PTRARRAY* list);

// Draws one board at its place: boxes, title, logo, the leader's block and the rows; a
// board not shown for the position is its background box alone.
void draw_leader_board(PANEL_FRAME* frame, const LEADER_BOARD_GRID& grid, int32_t index,
                       const LEADER_BOARD_DESCRIPTOR& board, const PTRARRAY& list, bool shown = true,
                       int32_t league_id = 0);
