#pragma once
// The positive counts of the milestones summed over a player's lines of the seasons
// before every league's present one, kept from one game to the next by the rules of
// model/players/past_season_lines.h: a veteran's bounds after each game read only this
// season's lines.
#include <cstdint>

#include "model/players/basic_batting_stats.h"
#include "model/players/basic_pitching_stats.h"

class PLAYER;

// Whether a career total of the games that count may take the yearly line: it takes only
// the league's lines of the regular-season split or of none (and passes over some of
// those besides).
template <typename LINE> bool may_count_toward_career(const LINE* line, int32_t league_id)
{
    return line != nullptr && (league_id == 0 || line->league_id == league_id) &&
           (line->split_id == 1 || line->split_id == 0);
}

// The counts each list's part sums, in this order.
enum PAST_BATTING_COUNT : int32_t
{
    PAST_BATTING_HITS,
    PAST_BATTING_HOME_RUNS,
    PAST_BATTING_RBI,
    PAST_BATTING_RUNS,
};
enum PAST_PITCHING_COUNT : int32_t
{
    PAST_PITCHING_STRIKEOUTS,
    PAST_PITCHING_WINS,
    PAST_PITCHING_SAVES,
};

// A list's part: how many of its leading lines it covers and their sums.
struct PAST_CAREER_PART
{
    int32_t lines = 0;
    int64_t sums[4] = {};
};

inline void add_positive_counts(int64_t (&sums)[4], const BASIC_BATTING_STATS& line)
{
    sums[PAST_BATTING_HITS] += line.h > 0 ? line.h : 0;
    sums[PAST_BATTING_HOME_RUNS] += line.hr;
    sums[PAST_BATTING_RBI] += line.rbi > 0 ? line.rbi : 0;
    sums[PAST_BATTING_RUNS] += line.r > 0 ? line.r : 0;
}

inline void add_positive_counts(int64_t (&sums)[4], const BASIC_PITCHING_STATS& line)
{
    sums[PAST_PITCHING_STRIKEOUTS] += line.k > 0 ? line.k : 0;
    sums[PAST_PITCHING_WINS] += line.w;
    sums[PAST_PITCHING_SAVES] += line.s;
}

// The part of the player's yearly batting or pitching lines (records loaded) that the
// career totals of the league (every league for 0) may take: the seasons before
// open_year, the first season still open in any league (get_first_open_season_year;
// a caller asking for many players reads it once, since it walks every league).
PAST_CAREER_PART get_past_batting_part(const PLAYER& player, int32_t league_id, int32_t open_year);
PAST_CAREER_PART get_past_pitching_part(const PLAYER& player, int32_t league_id, int32_t open_year);

// Forgets every kept part (opening another game, tests).
void forget_past_career_bounds();
