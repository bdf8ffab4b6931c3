#pragma once
// The blocks every history page body is framed with: the league's history menu, the
// title line, the sub-league and leaderboard menus and the hint lines. Each appends a
// filled template to the open page; free text is escaped here.
#include <cstdint>

class DATA_FILE;
class LEAGUE;
class SUB_LEAGUE;

// The pages of one sub-league and year the sub-league menu links, 1 to 9.
enum SL_PAGE_KIND : int32_t
{
    SL_PAGE_STATS = 1,
    SL_PAGE_BATTERS = 2,
    SL_PAGE_PITCHERS = 3,
    SL_PAGE_FIELDERS = 4,
    SL_PAGE_POSLEADERS = 5,
    SL_PAGE_ROOKIES = 6,
    SL_PAGE_DRAFT = 7,
    SL_PAGE_TRANSACTIONS = 8,
    SL_PAGE_INJURIES = 9,
};

// The word of the kind in file names and its menu caption; empty outside 1 to 9.
const char* get_sl_page_word(int32_t kind);
const char* get_sl_page_caption(int32_t kind);

void add_history_menu(DATA_FILE* file, int32_t league_id);
void add_history_title(DATA_FILE* file, const char* title);
void add_history_title_and_subtitle(DATA_FILE* file, const char* title, const char* subtitle);
void add_history_hint(DATA_FILE* file, const char* text);
// The sub-league entry is not read (the menu finds every entry in the league).
void add_sl_page_sub_menu(DATA_FILE* file, LEAGUE* league, const SUB_LEAGUE* sub_league_entry,
                          int32_t sub_league, int32_t year, int32_t kind);
// Nothing for a group above 9, nor for group 1 of a sub-league the league lacks.
void add_leaderboard_sub_menu(DATA_FILE* file, LEAGUE* league, const SUB_LEAGUE* sub_league_entry,
                              int32_t sub_league, int32_t group);

// A sub-league's abbreviation for the history pages: an empty one takes the league's,
// which is stored with the sub-league from then on.
const char* get_history_sub_league_abbr(LEAGUE* league, SUB_LEAGUE* sub_league);
