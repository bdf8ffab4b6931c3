#pragma once
// The splits tables of the player page (his batting, his pitching, and batters against
// him), restricted to one level or to the games against one club and optionally crossed
// with a second split: the title line, the menus' items, the columns and the lines as
// plain cells, so the rules stay apart from the widgets and the live game screen's
// player views can use the same lines.
#include <cstdint>
#include <string>
#include <vector>

#include "pages/player/player_stat_lines.h"

class PLAYER;
class PTRARRAY;

enum PLAYER_SPLIT_TABLE : int32_t
{
    SPLIT_TABLE_BATTING = 0,
    SPLIT_TABLE_OPPONENTS = 1,
    SPLIT_TABLE_PITCHING = 2,
};

// What the lines are restricted to: a level (0 all) or an opposing club (0 all), and a
// second split code (1 or less: none).
struct SPLIT_SELECTION
{
    int32_t view = 0;
    int32_t level = 0;
    int32_t versus_team = 0;
    int32_t double_split = 1;
};

struct SPLIT_MENU_ITEM
{
    std::string text;
    int32_t command = 0;
    intptr_t value = 0;
    bool separator = false;
};

// "Selected View : Batting at All Levels", "... Pitching against <club> - Double Split:
// <split>". team_name is the opposing club's name (empty when it has none, or names no
// club).
std::string make_split_title(PLAYER_SPLIT_TABLE table, const SPLIT_SELECTION& selection,
                             const std::string& team_name);
// The Double Splits items of the table (command 4000 + code).
std::vector<SPLIT_MENU_ITEM> get_double_split_items(PLAYER_SPLIT_TABLE table);
// "All Teams Combined", then "Versus " (or "Vs. " for the pitching table) and each club's
// name; the club's id travels in the value word, so ids past 999 can be chosen.
std::vector<SPLIT_MENU_ITEM> get_split_team_items(PLAYER_SPLIT_TABLE table, const PTRARRAY& team_ids);
// The columns of a table in a view (a batting table's view above 1 reads as 0).
STAT_COLUMNS get_split_columns(PLAYER_SPLIT_TABLE table, int32_t view);

// The lines below the header: one per split code that holds something. The batting and
// pitching tables use the player's own working totals; the opponents' table sums the
// batters' plate appearances against him in `opponents` (each with its batter_id set).
// Every working total is left cleared.
STAT_LINES build_batting_split_lines(PLAYER* player, const SPLIT_SELECTION& selection);
STAT_LINES build_pitching_split_lines(PLAYER* player, const SPLIT_SELECTION& selection);
STAT_LINES build_opponents_split_lines(PLAYER* player, const PTRARRAY& opponents,
                                       const SPLIT_SELECTION& selection);
// Every batter's plate appearance against the pitcher, from every player of the game in
// slot order; the list borrows the records and writes each one's batter_id.
void collect_opponent_plate_appearances(const PLAYER* pitcher, PTRARRAY* out);
