#pragma once
// The entry pages of the history section: the index of every league, one league's
// year-by-year index with its champions, and the division page of a sub-league year.
// Each writes only the body into the page the dispatcher opened; 1 when written.
#include <cstdint>

class DATA_FILE;

int make_history_index(DATA_FILE* file);
int make_history_league_index(DATA_FILE* file, int32_t league_id);
// The division number is not read: the page holds the menu and its title.
int make_history_sub_league_division(DATA_FILE* file, int32_t league_id, int32_t sub_league, int32_t division,
                                     int32_t year);
