#pragma once
// The words the history pages share: the statistics the leaderboards order and the
// accomplishment categories, and the tally of honours of one team's players in a year.
#include <cstdint>

#include "platform/kwel_string.h"

// Full name and abbreviation of a statistic id (101-119, 201-223, 301-313 player
// batting, pitching, fielding; 401-405, 501-511, 601-611 team); empty for any other.
KWEL_STRING get_history_stat_name(int32_t stat_id);
KWEL_STRING get_history_stat_abbr(int32_t stat_id);
// Whether the id is one of the table's.
bool is_history_stat_id(int32_t stat_id);
// The statistic ranges in increasing order, as the report run walks them.
struct HISTORY_STAT_RANGE
{
    int32_t first;
    int32_t last;
};
extern const HISTORY_STAT_RANGE HISTORY_STAT_RANGES[6];

// Titles of the accomplishment categories 1 to 11; 0 gives empty texts quietly, any
// other number empty texts and an error box.
KWEL_STRING get_accomplishments_title(int32_t accomplishment_type);
KWEL_STRING get_accomplishments_short_title(int32_t accomplishment_type);

// The awards of that year's players of the team, over their careers up to the year,
// within the team's present league. Every counter is set (0 for a missing team).
void count_team_year_honours(int32_t year, int32_t team_id, int32_t* all_stars, int32_t* all_stars_to_date,
                             int32_t* batting_awards, int32_t* pitching_awards, int32_t* rookie_awards,
                             int32_t* fielding_awards);
