// The records behind a page's season-by-season tables: views into the player's own
// lists, newest stored first, which the pages total and sort themselves.
#include <cstdint>

#include "model/players/basic_batting_stats.h"
#include "model/players/basic_fielding_stats.h"
#include "model/players/basic_pitching_stats.h"
#include "model/players/player.h"

namespace player_record_collectors_impl
{
// Which records a table takes. Level class: 0 none, 1 the major league levels, 2 the
// others.
struct RECORD_FILTER
{
    // In year, league, level and team, 0 means no restriction. The methods below fill this struct
    // by position and every field is an int32_t, so reordering the fields would still compile but
    // send values to the wrong filters.
    int32_t year = 0;
    int32_t league = 0;
    int32_t level = 0;
    int32_t team = 0;
    // Unlike the keys above, 0 is no wildcard here: collect_split compares it exactly, so split 0
    // takes only lines whose split_id is 0. Fielding collection doesn't look at it.
    int32_t split = 0;
    // When this isn't 0 it replaces the level test, and the value in level is ignored.
    int32_t level_class = 0;
};

// Every level other than these two, 0 included, falls in class 2, so the major and minor tables
// together cover each line once and share none.
bool is_major_level(int32_t level)
{
    return level == 1 || level == 7;
}

// The tests shared by batting, pitching and fielding lines. LINE needs year, league_id, team_id
// and level_id; split and position are left to the callers because not every table filters on
// them.
template <typename LINE> bool passes_keys(const LINE& line, const RECORD_FILTER& filter)
{
    if ((filter.year != 0 && line.year != filter.year) ||
        (filter.league != 0 && line.league_id != filter.league) ||
        (filter.team != 0 && line.team_id != filter.team))
        return false;
    // Both sides are booleans, so one comparison serves both classes. With class 2, a line at
    // level 7 gives true == false and is dropped, while one at level 3 gives false == false and is
    // kept.
    if (filter.level_class != 0)
        return is_major_level(line.level_id) == (filter.level_class == 1);
    return filter.level == 0 || line.level_id == filter.level;
}

// Puts the matching pointers themselves in out, not copies, so an entry is usable only as long as
// the player's record exists. The cast is unchecked: LINE must be the type the source list really
// stores. Source and out must be different lists, since out is emptied before source is read.
template <typename LINE, typename TEST> void collect(const PTRARRAY& source, PTRARRAY* out, TEST keep)
{
    if (out == nullptr)
        return;
    out->free_all();
    // Walking from the last slot down gives the reverse of stored order. Nothing is sorted by
    // year, so three lines stored as 2019, 2021, 2020 come out as 2020, 2021, 2019.
    for (int32_t i = source.count - 1; i >= 0; --i)
    {
        auto* line = static_cast<LINE*>(source.items[i]);
        if (line != nullptr && keep(*line))
            out->add(line);
    }
}

template <typename LINE>
void collect_split(const PTRARRAY& source, PTRARRAY* out, const RECORD_FILTER& filter)
{
    // Capturing the filter by reference is enough because collect runs the test before it returns
    // and doesn't keep it.
    collect<LINE>(source, out,
                  [&filter](const LINE& line)
                  { return passes_keys(line, filter) && line.split_id == filter.split; });
}

// Position comes as its own argument because RECORD_FILTER has no field for it. Here 0 does mean
// any position, unlike the split of the batting and pitching tables.
void collect_fielding(const PTRARRAY& source, PTRARRAY* out, const RECORD_FILTER& filter, int32_t position)
{
    collect<BASIC_FIELDING_STATS>(source, out,
                                  [&filter, position](const BASIC_FIELDING_STATS& line) {
                                      return passes_keys(line, filter) &&
                                             (position == 0 || line.position == position);
                                  });
}
} // namespace player_record_collectors_impl

using player_record_collectors_impl::RECORD_FILTER;

// With year 2020, team 0 and split 1, this yields his 2020 lines of split 1 for every team.
void PLAYER::collect_batting_records(PTRARRAY* out, int32_t year, int32_t league, int32_t level, int32_t team,
                                     int32_t split)
{
    player_record_collectors_impl::collect_split<BASIC_BATTING_STATS>(yearly_batting_records, out,
                                                                      {year, league, level, team, split, 0});
}

void PLAYER::collect_pitching_records(PTRARRAY* out, int32_t year, int32_t league, int32_t level,
                                      int32_t team, int32_t split)
{
    player_record_collectors_impl::collect_split<BASIC_PITCHING_STATS>(yearly_pitching_records, out,
                                                                       {year, league, level, team, split, 0});
}

// Same filter as collect_batting_records but over real_batting_records; the source list is the
// only difference.
void PLAYER::get_batting_stat_lines(PTRARRAY* out, int32_t year, int32_t league, int32_t level, int32_t team,
                                    int32_t split)
{
    player_record_collectors_impl::collect_split<BASIC_BATTING_STATS>(real_batting_records, out,
                                                                      {year, league, level, team, split, 0});
}

void PLAYER::get_pitching_stat_lines(PTRARRAY* out, int32_t year, int32_t league, int32_t level, int32_t team,
                                     int32_t split)
{
    player_record_collectors_impl::collect_split<BASIC_PITCHING_STATS>(real_pitching_records, out,
                                                                       {year, league, level, team, split, 0});
}

void PLAYER::collect_neutralized_batting_records(PTRARRAY* out, int32_t year, int32_t league, int32_t level,
                                                 int32_t team, int32_t split)
{
    player_record_collectors_impl::collect_split<BASIC_BATTING_STATS>(neutral_batting_records, out,
                                                                      {year, league, level, team, split, 0});
}

void PLAYER::collect_neutralized_pitching_records(PTRARRAY* out, int32_t year, int32_t league, int32_t level,
                                                  int32_t team, int32_t split)
{
    player_record_collectors_impl::collect_split<BASIC_PITCHING_STATS>(neutral_pitching_records, out,
                                                                       {year, league, level, team, split, 0});
}

// The two zeros fill split and level_class, so the level argument is the one that decides.
void PLAYER::collect_fielding_records(PTRARRAY* out, int32_t year, int32_t league, int32_t level,
                                      int32_t team, int32_t position)
{
    player_record_collectors_impl::collect_fielding(yearly_fielding_records, out,
                                                    {year, league, level, team, 0, 0}, position);
}

void PLAYER::collect_real_fielding_records(PTRARRAY* out, int32_t year, int32_t league, int32_t level,
                                           int32_t team, int32_t position)
{
    player_record_collectors_impl::collect_fielding(real_fielding_records, out,
                                                    {year, league, level, team, 0, 0}, position);
}

void PLAYER::collect_neutralized_fielding_records(PTRARRAY* out, int32_t year, int32_t league, int32_t level,
                                                  int32_t team, int32_t position)
{
    player_record_collectors_impl::collect_fielding(neutral_fielding_records, out,
                                                    {year, league, level, team, 0, 0}, position);
}

// The level parameter is unnamed because it has no effect: the class picks levels 1 and 7 whatever
// the caller passes. The signature still matches the other batting collectors.
void PLAYER::collect_major_league_batting_records(PTRARRAY* out, int32_t year, int32_t league, int32_t,
                                                  int32_t team, int32_t split)
{
    player_record_collectors_impl::collect_split<BASIC_BATTING_STATS>(yearly_batting_records, out,
                                                                      {year, league, 0, team, split, 1});
}

void PLAYER::collect_minor_league_batting_records(PTRARRAY* out, int32_t year, int32_t league, int32_t,
                                                  int32_t team, int32_t split)
{
    player_record_collectors_impl::collect_split<BASIC_BATTING_STATS>(yearly_batting_records, out,
                                                                      {year, league, 0, team, split, 2});
}

void PLAYER::collect_major_league_pitching_records(PTRARRAY* out, int32_t year, int32_t league, int32_t,
                                                   int32_t team, int32_t split)
{
    player_record_collectors_impl::collect_split<BASIC_PITCHING_STATS>(yearly_pitching_records, out,
                                                                       {year, league, 0, team, split, 1});
}

// Passing a level here doesn't narrow the result to that level; lines from every level except 1
// and 7 come back together.
void PLAYER::collect_minor_league_pitching_records(PTRARRAY* out, int32_t year, int32_t league, int32_t,
                                                   int32_t team, int32_t split)
{
    player_record_collectors_impl::collect_split<BASIC_PITCHING_STATS>(yearly_pitching_records, out,
                                                                       {year, league, 0, team, split, 2});
}
