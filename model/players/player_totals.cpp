// A player's statistics totals: the summing operations that fill his working batting,
// pitching and fielding totals from his yearly records, the rookie test, the position
// played most and the main level of a year, and the projection of this season's totals
// to the end of the schedule. Nothing here is cached: every call rescans the records.
#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstring>
#include <new>
#include <type_traits>
#include <vector>

#include "model/database/database.h"
#include "model/players/basic_batting_stats.h"
#include "model/players/basic_fielding_stats.h"
#include "model/players/basic_pitching_stats.h"
#include "model/players/kept_season_totals.h"
#include "model/players/player.h"
#include "model/players/player_level_totals.h"
#include "model/players/season_lines.h"
#include "model/players/season_player_index.h"
#include "model/players/shown_season_totals.h"
#include "model/players/statistics_counts.h"
#include "model/teams/team.h"
#include "model/world/league.h"
#include "util/random_numbers.h"

namespace player_totals_impl
{
constexpr int32_t ANY_YEAR = -1;

// Clears a total as a new one would be. Assigning a fresh total clears a temporary's bytes,
// constructs it and copies it; the copy of one made once leaves the same fields, and a
// game's set-up clears two totals of every active player.
template <typename TOTAL> void clear_total(TOTAL* total)
{
    static const TOTAL cleared{};
    *total = cleared;
}

// Which yearly records a total takes. Every filter of 0 (and sub-league -1) admits all.
struct LINE_FILTER
{
    int32_t year = ANY_YEAR;
    int32_t league = 0;
    int32_t level = 0;
    int32_t team = 0;
    bool test_split = false;
    int32_t split = 0;
    int32_t sub_league = -1;
    // The club's sub-league in this year (its history) instead of its current one.
    int32_t history_year = 0;
    bool by_history = false;
};

bool sub_league_matches(int32_t team_id, const LINE_FILTER& filter, int32_t record_year)
{
    if (filter.sub_league == -1)
        return true;
    const TEAM* team = db != nullptr ? db->get_team(team_id) : nullptr;
    if (team == nullptr)
        return false;
    if (!filter.by_history)
        return team->sub_league_id == filter.sub_league;
    const int32_t year = filter.history_year != 0 ? filter.history_year : record_year;
    return team->get_history_sub_league_id(year) == filter.sub_league;
}

// Batting and pitching records share their keys.
template <typename LINE> bool line_passes(const LINE* line, const LINE_FILTER& filter)
{
    if (filter.year != ANY_YEAR && line->year != filter.year)
        return false;
    if (filter.league != 0 && line->league_id != filter.league)
        return false;
    if (filter.level != 0 && line->level_id != filter.level)
        return false;
    if (filter.team != 0 && line->team_id != filter.team)
        return false;
    if (filter.test_split && line->split_id != filter.split && line->split_id != 0)
        return false;
    return sub_league_matches(line->team_id, filter, line->year);
}

// Designated-hitter lines never count; 11 and above asks for every other position.
bool fielding_position_passes(int32_t line_position, int32_t position)
{
    if (line_position == 10)
        return false;
    if (position >= 11 || position == 0)
        return true;
    return line_position == position;
}

bool fielding_line_passes(const BASIC_FIELDING_STATS* line, const LINE_FILTER& filter, int32_t position)
{
    if (filter.year != ANY_YEAR && line->year != filter.year)
        return false;
    if (filter.league != 0 && line->league_id != filter.league)
        return false;
    if (filter.level != 0 && line->level_id != filter.level)
        return false;
    if (filter.team != 0 && line->team_id != filter.team)
        return false;
    if (!fielding_position_passes(line->position, position))
        return false;
    return sub_league_matches(line->team_id, filter, line->year);
}

// Where a total notes the years it spans.
struct YEAR_NOTES
{
    PLAYER* player = nullptr;
    bool years = false;
    bool seasons = false;

    void clear() const
    {
        if (years || seasons)
        {
            player->working_first_year = 0;
            player->working_last_year = 0;
        }
        if (seasons)
            player->working_season_count = 0;
    }
    void note(int32_t year, bool first) const
    {
        if (!years && !seasons)
            return;
        if (first)
        {
            player->working_first_year = year;
            if (seasons)
                player->working_season_count = 1;
        }
        else if (seasons && year > player->working_last_year)
            player->working_season_count++;
        if (first || year > player->working_last_year)
            player->working_last_year = year;
    }
};

// Clears the total, then adds each passing record in the order asked. A backward
// walk for one year ends at the first record of an earlier year: the lists are in year
// order, and a league-wide pass asks this of every player.
template <typename LINE, typename TOTAL, typename PASSES>
void total_lines(const PTRARRAY& list, TOTAL* total, bool backward, const YEAR_NOTES& notes, PASSES passes,
                 int32_t only_year = ANY_YEAR)
{
    clear_total(total);
    notes.clear();
    bool first = true;
    for (int32_t k = 0; k < list.count; ++k)
    {
        const int32_t i = backward ? list.count - 1 - k : k;
        const auto* line = static_cast<const LINE*>(list.items[i]);
        if (line == nullptr)
            continue;
        if (backward && only_year != ANY_YEAR && line->year < only_year)
            break;
        if (!passes(line))
            continue;
        notes.note(line->year, first);
        first = false;
        total->add_basic(line);
    }
}

template <typename LINE, typename TOTAL>
void total_filtered(const PTRARRAY& list, TOTAL* total, bool backward, const LINE_FILTER& filter,
                    const YEAR_NOTES& notes = YEAR_NOTES{})
{
    total_lines<LINE>(
        list, total, backward, notes, [&](const LINE* line) { return line_passes(line, filter); },
        filter.year);
}

// Reads a retired player's records first, then totals the list under the filter.
template <typename LINE, typename TOTAL>
void total_player_list(PLAYER* player, const PTRARRAY& list, TOTAL* total, bool backward,
                       const LINE_FILTER& filter)
{
    player->load_records_if_needed();
    total_filtered<LINE>(list, total, backward, filter);
}

// Every season and level total of one split from a single backward walk. The walk for
// one year stops at the first line of an earlier year, so a line counts for its year
// only when no line after it is of an earlier year; each total receives its lines in
// the order its own walk would add them.
template <typename LINE, typename TOTAL, typename TOTALS>
void total_by_level(PLAYER& player, const PTRARRAY& list, int32_t latest_year, int32_t split, TOTALS* out,
                    void (PLAYER::*single)(int32_t, int32_t, int32_t, int32_t, int32_t, int32_t),
                    TOTAL PLAYER::*working)
{
    const int32_t oldest = latest_year - (LEVEL_TOTAL_SEASONS - 1);
    if (latest_year >= 0 && oldest <= 0)
    {
        // A year 0 asks for every year: the single totals answer that.
        for (int32_t j = 0; j < LEVEL_TOTAL_SEASONS; ++j)
            for (int32_t k = 1; k <= LEVEL_TOTAL_LEVELS; ++k)
            {
                (player.*single)(latest_year - j, 0, 0, split, -1, k);
                out->at[j][k] = player.*working;
                out->filled |= level_total_bit(j, k);
            }
        return;
    }
    player.load_records_if_needed();
    // Only the totals the last call filled hold anything: the rest are empty already.
    for (int32_t j = 0; j < LEVEL_TOTAL_SEASONS && out->filled != 0; ++j)
        for (int32_t k = 1; k <= LEVEL_TOTAL_LEVELS; ++k)
            if ((out->filled & level_total_bit(j, k)) != 0)
                clear_total(&out->at[j][k]);
    out->filled = 0;
    int32_t earliest_seen = INT32_MAX;
    for (int32_t i = list.count - 1; i >= 0; --i)
    {
        const auto* line = static_cast<const LINE*>(list.items[i]);
        if (line == nullptr)
            continue;
        const int32_t year = line->year;
        if (year <= latest_year && year >= oldest && earliest_seen >= year && line->level_id >= 1 &&
            line->level_id <= LEVEL_TOTAL_LEVELS && (line->split_id == split || line->split_id == 0))
        {
            out->at[latest_year - year][line->level_id].add_basic(line);
            out->filled |= level_total_bit(latest_year - year, line->level_id);
        }
        earliest_seen = std::min(earliest_seen, year);
        if (earliest_seen < oldest)
            break;
    }
}

// This season's filter: the league's season year; a team without a league names its
// club's league.
// A season year the caller worked out once for the list (nonzero) stands for the look-up.
LINE_FILTER season_filter(int32_t league, int32_t level, int32_t team, int32_t split, int32_t sub_league,
                          int32_t season_year = 0)
{
    if (league == 0 && team != 0 && db != nullptr)
    {
        const TEAM* club = db->get_team(team);
        if (club != nullptr)
            league = club->league_id;
    }
    LINE_FILTER filter;
    filter.year = season_year != 0 ? season_year : db != nullptr ? db->get_league_season_year(league) : 0;
    filter.league = league;
    filter.level = level;
    filter.team = team;
    filter.test_split = true;
    filter.split = split;
    filter.sub_league = sub_league;
    return filter;
}

LINE_FILTER year_filter(int32_t year, int32_t league, int32_t team, int32_t split, int32_t sub_league,
                        int32_t level)
{
    LINE_FILTER filter;
    filter.year = year == 0 ? ANY_YEAR : year;
    filter.league = league;
    filter.level = level;
    filter.team = team;
    filter.test_split = true;
    filter.split = split;
    filter.sub_league = sub_league;
    filter.by_history = true;
    filter.history_year = year;
    return filter;
}

LINE_FILTER split_filter(int32_t league, int32_t team, int32_t split, int32_t level)
{
    LINE_FILTER filter;
    filter.league = league;
    filter.team = team;
    filter.level = level;
    filter.test_split = true;
    filter.split = split;
    return filter;
}

// The club a projection scales by: his own, in that league, with games played.
const TEAM* projection_club(const PLAYER* player, int32_t league)
{
    const TEAM* team = db != nullptr ? db->get_team(player->team_id) : nullptr;
    if (team == nullptr || team->league_id != league || team->record.g <= 0)
        return nullptr;
    return team;
}

int32_t scaled(int32_t value, double factor)
{
    return round_to_long(value * factor);
}

// The games his club has played, counting the one it plays now when his season line
// already holds it: a player counts a game when he enters it, his club when it ends, so
// in the middle of the club's second game he has two and the club one, and the season
// would have been projected to twice its length.
int32_t projection_games(const TEAM& club, const void* record_of_the_game_in_progress)
{
    return club.record.g + (record_of_the_game_in_progress != nullptr ? 1 : 0);
}
} // namespace player_totals_impl

void PLAYER::load_records_if_needed()
{
    // A retired player kept as a summary has his records in retired.dat.
    if (records_loaded == 0 && retired_record_offset != 0 && db != nullptr)
        db->load_retired_player(this);
}

void PLAYER::total_batting_stats_this_season(int32_t league, int32_t level, int32_t team, int32_t split,
                                             int32_t sub_league, int32_t season_year)
{
    using namespace player_totals_impl;
    total_player_list<BASIC_BATTING_STATS>(this, yearly_batting_records, &batting_stats, true,
                                           season_filter(league, level, team, split, sub_league, season_year));
}

void PLAYER::total_pitching_stats_this_season(int32_t league, int32_t level, int32_t team, int32_t split,
                                              int32_t sub_league, int32_t season_year)
{
    using namespace player_totals_impl;
    total_player_list<BASIC_PITCHING_STATS>(this, yearly_pitching_records, &pitching_stats, true,
                                            season_filter(league, level, team, split, sub_league, season_year));
}

void PLAYER::total_real_batting_stats_this_season(int32_t league, int32_t level, int32_t team, int32_t split,
                                                  int32_t sub_league)
{
    using namespace player_totals_impl;
    total_player_list<BASIC_BATTING_STATS>(this, real_batting_records, &batting_stats, true,
                                           season_filter(league, level, team, split, sub_league));
}

void PLAYER::total_real_pitching_stats_this_season(int32_t league, int32_t level, int32_t team, int32_t split,
                                                   int32_t sub_league)
{
    using namespace player_totals_impl;
    total_player_list<BASIC_PITCHING_STATS>(this, real_pitching_records, &pitching_stats, true,
                                            season_filter(league, level, team, split, sub_league));
}

void PLAYER::total_fielding_stats_this_season(int32_t league, int32_t level, int32_t team, int32_t position,
                                              int32_t sub_league, int32_t season_year)
{
    using namespace player_totals_impl;
    load_records_if_needed();
    LINE_FILTER filter;
    filter.year = season_year != 0 ? season_year : db != nullptr ? db->get_league_season_year(league) : 0;
    filter.league = league;
    filter.level = level;
    filter.team = team;
    filter.sub_league = sub_league;
    total_lines<BASIC_FIELDING_STATS>(yearly_fielding_records, &fielding_stats, true, YEAR_NOTES{},
                                      [&](const BASIC_FIELDING_STATS* line)
                                      { return fielding_line_passes(line, filter, position); });
}

void PLAYER::total_batting_stats_for_year(int32_t year, int32_t league, int32_t team, int32_t split,
                                          int32_t sub_league, int32_t level)
{
    using namespace player_totals_impl;
    total_player_list<BASIC_BATTING_STATS>(this, yearly_batting_records, &batting_stats, true,
                                           year_filter(year, league, team, split, sub_league, level));
}

void PLAYER::total_pitching_stats_for_year(int32_t year, int32_t league, int32_t team, int32_t split,
                                           int32_t sub_league, int32_t level)
{
    using namespace player_totals_impl;
    total_player_list<BASIC_PITCHING_STATS>(this, yearly_pitching_records, &pitching_stats, true,
                                            year_filter(year, league, team, split, sub_league, level));
}

void total_batting_lines_by_level(PLAYER& player, int32_t latest_year, int32_t split,
                                  BATTING_LEVEL_TOTALS* out)
{
    using namespace player_totals_impl;
    total_by_level<BASIC_BATTING_STATS>(player, player.yearly_batting_records, latest_year, split, out,
                                        &PLAYER::total_batting_stats_for_year, &PLAYER::batting_stats);
}

void total_pitching_lines_by_level(PLAYER& player, int32_t latest_year, int32_t split,
                                   PITCHING_LEVEL_TOTALS* out)
{
    using namespace player_totals_impl;
    total_by_level<BASIC_PITCHING_STATS>(player, player.yearly_pitching_records, latest_year, split, out,
                                         &PLAYER::total_pitching_stats_for_year, &PLAYER::pitching_stats);
}

void PLAYER::total_fielding_stats_for_year(int32_t year, int32_t league, int32_t team, int32_t position,
                                           int32_t sub_league)
{
    using namespace player_totals_impl;
    load_records_if_needed();
    LINE_FILTER filter;
    filter.year = year;
    filter.league = league;
    filter.team = team;
    filter.sub_league = sub_league;
    total_lines<BASIC_FIELDING_STATS>(yearly_fielding_records, &fielding_stats, false, YEAR_NOTES{},
                                      [&](const BASIC_FIELDING_STATS* line)
                                      { return fielding_line_passes(line, filter, position); });
}

void PLAYER::total_career_batting_stats(int32_t league, int32_t split, int32_t position, int32_t level)
{
    using namespace player_totals_impl;
    load_records_if_needed();
    const LINE_FILTER filter = split_filter(league, 0, split, level);
    const YEAR_NOTES notes{this, true, false};
    total_lines<BASIC_BATTING_STATS>(
        yearly_batting_records, &batting_stats, false, notes,
        [&](const BASIC_BATTING_STATS* line)
        {
            return line_passes(line, filter) &&
                   (position == 0 || is_most_played_position_in_year(line->year, league, 0, position));
        });
}

void PLAYER::total_career_pitching_stats(int32_t league, int32_t split, int32_t level)
{
    using namespace player_totals_impl;
    load_records_if_needed();
    total_filtered<BASIC_PITCHING_STATS>(yearly_pitching_records, &pitching_stats, false,
                                         split_filter(league, 0, split, level),
                                         YEAR_NOTES{this, true, false});
}

void PLAYER::total_batting_stats_for_team(int32_t team, int32_t split, int32_t position)
{
    using namespace player_totals_impl;
    load_records_if_needed();
    const LINE_FILTER filter = split_filter(0, team, split, 0);
    const YEAR_NOTES notes{this, true, true};
    total_lines<BASIC_BATTING_STATS>(
        yearly_batting_records, &batting_stats, false, notes,
        [&](const BASIC_BATTING_STATS* line)
        {
            return line_passes(line, filter) &&
                   (position == 0 || is_most_played_position_in_year(line->year, 0, team, position));
        });
}

void PLAYER::total_pitching_stats_for_team(int32_t team, int32_t split)
{
    using namespace player_totals_impl;
    load_records_if_needed();
    total_filtered<BASIC_PITCHING_STATS>(yearly_pitching_records, &pitching_stats, false,
                                         split_filter(0, team, split, 0), YEAR_NOTES{this, true, true});
}

void PLAYER::total_minor_league_batting_stats()
{
    using namespace player_totals_impl;
    load_records_if_needed();
    total_lines<BASIC_BATTING_STATS>(yearly_batting_records, &batting_stats, false, YEAR_NOTES{},
                                     [](const BASIC_BATTING_STATS* line) {
                                         return line->level_id >= 2 && line->level_id <= 6 &&
                                                line->split_id == 1;
                                     });
}

void PLAYER::total_minor_league_pitching_stats()
{
    using namespace player_totals_impl;
    load_records_if_needed();
    total_lines<BASIC_PITCHING_STATS>(yearly_pitching_records, &pitching_stats, false, YEAR_NOTES{},
                                      [](const BASIC_PITCHING_STATS* line) {
                                          return line->level_id >= 2 && line->level_id <= 6 &&
                                                 line->split_id == 1;
                                      });
}

bool PLAYER::is_rookie_in_league(int32_t league_id)
{
    using namespace player_totals_impl;
    load_records_if_needed();
    LEAGUE* league = db != nullptr ? db->get_league(league_id) : nullptr;
    if (league == nullptr)
        return false;
    LINE_FILTER career;
    career.league = league_id;
    career.test_split = true;
    career.split = 1;
    const YEAR_NOTES notes{this, true, false};
    if (position == 1)
    {
        total_filtered<BASIC_PITCHING_STATS>(yearly_pitching_records, &pitching_stats, false, career, notes);
        const int32_t career_innings = pitching_stats.ip;
        total_pitching_stats_for_year(league->season_year, league_id, 0, 1, -1, 0);
        if (career_innings - pitching_stats.ip > 25)
            return false;
    }
    else
    {
        total_filtered<BASIC_BATTING_STATS>(yearly_batting_records, &batting_stats, false, career, notes);
        const int32_t career_at_bats = batting_stats.ab;
        total_batting_stats_for_year(league->season_year, league_id, 0, 1, -1, 0);
        if (career_at_bats - batting_stats.ab > 130)
            return false;
    }
    return mlb_service_days - mlb_service_days_this_year < league->rules_min_service_days;
}

int32_t PLAYER::get_most_played_position_in_year(int32_t year, int32_t league, int32_t team)
{
    load_records_if_needed();
    int32_t best_games = 0;
    int32_t result = 0;
    for (int32_t i = yearly_fielding_records.count - 1; i >= 0; --i)
    {
        const auto* line = static_cast<const BASIC_FIELDING_STATS*>(yearly_fielding_records.items[i]);
        if (line == nullptr || line->year > year)
            continue;
        // The list is in year order: nothing earlier can be of this year.
        if (line->year < year)
            break;
        if ((league != 0 && line->league_id != league) || (team != 0 && line->team_id != team))
            continue;
        // Ties go to the record met last in this backward walk, the one stored first.
        if (line->g >= best_games)
        {
            best_games = line->g;
            result = line->position;
        }
    }
    return result;
}

bool PLAYER::is_most_played_position_in_year(int32_t year, int32_t league, int32_t team, int32_t at_position)
{
    return get_most_played_position_in_year(year, league, team) == at_position;
}

int32_t PLAYER::get_main_level_in_year(int32_t year)
{
    load_records_if_needed();
    int32_t best = 0;
    int32_t level = 0;
    if (position == 1)
    {
        for (int32_t i = 0; i < yearly_pitching_records.count; ++i)
        {
            const auto* line = static_cast<const BASIC_PITCHING_STATS*>(yearly_pitching_records.items[i]);
            if (line != nullptr && line->year == year && line->split_id == 1 && line->ip > best)
            {
                best = line->ip;
                level = line->level_id;
            }
        }
    }
    else
    {
        for (int32_t i = 0; i < yearly_batting_records.count; ++i)
        {
            const auto* line = static_cast<const BASIC_BATTING_STATS*>(yearly_batting_records.items[i]);
            if (line != nullptr && line->year == year && line->split_id == 1 && line->ab > best)
            {
                best = line->ab;
                level = line->level_id;
            }
        }
    }
    if (level != 0)
        return level;
    if (league_id > 0 && db != nullptr)
    {
        const LEAGUE* league = db->get_league(league_id);
        if (league != nullptr)
            return league->league_level;
    }
    return 6;
}

void PLAYER::project_batting_stats_to_season_end(int32_t league_id_asked)
{
    using player_totals_impl::scaled;
    total_batting_stats_this_season(league_id_asked, 0, 0, 1, -1);
    const TEAM* club = player_totals_impl::projection_club(this, league_id_asked);
    const LEAGUE* league = db != nullptr ? db->get_league(league_id_asked) : nullptr;
    if (batting_stats.g == 0 || club == nullptr || league == nullptr)
        return;
    const double factor = static_cast<double>(league->rules_schedule_games_per_team) /
                          player_totals_impl::projection_games(*club, game_batting_record);
    BATTING_STATS& b = batting_stats;
    for (int32_t* count :
         {&b.pa, &b.ab, &b.h,   &b.k,  &b.tb, &b.s,  &b.d,  &b.t,   &b.hr, &b.sb, &b.cs,  &b.rbi,
          &b.r,  &b.bb, &b.ibb, &b.hp, &b.sh, &b.sf, &b.ci, &b.gdp, &b.g,  &b.gs, &b.ebh, &b.pitches_seen})
        *count = scaled(*count, factor);
    b.vorp *= factor;
    b.calculate_derived();
}

void PLAYER::project_pitching_stats_to_season_end(int32_t league_id_asked)
{
    using player_totals_impl::scaled;
    total_pitching_stats_this_season(league_id_asked, 0, 0, 1, -1);
    const TEAM* club = player_totals_impl::projection_club(this, league_id_asked);
    const LEAGUE* league = db != nullptr ? db->get_league(league_id_asked) : nullptr;
    if (pitching_stats.g == 0 || club == nullptr || league == nullptr)
        return;
    PITCHING_STATS& p = pitching_stats;
    const double games = league->rules_schedule_games_per_team;
    double factor = games / player_totals_impl::projection_games(*club, game_pitching_record);
    // Nobody starts more than a turn of the rotation allows.
    const double rotation = club->pitching_staff.rotation_size > 0 ? club->pitching_staff.rotation_size : 5;
    const double most_starts = games / (rotation - 0.5);
    if (p.gs > 0 && round_to_long(p.gs * factor) > round_to_long(most_starts))
        factor = most_starts / p.gs;
    const double innings = (p.ip + p.ipf * 0.3333) * factor;
    p.ip = static_cast<int32_t>(innings);
    p.ipf = round_to_long((innings - p.ip) * 3);
    if (p.ipf == 3)
    {
        p.ipf = 0;
        p.ip++;
    }
    for (int32_t* count :
         {&p.ab, &p.bf, &p.tb, &p.ha, &p.k,  &p.rs,  &p.bb, &p.r,  &p.er, &p.gb,  &p.fb, &p.pi, &p.g,
          &p.gs, &p.w,  &p.l,  &p.s,  &p.sa, &p.da,  &p.sh, &p.sf, &p.ta, &p.hra, &p.bk, &p.ci, &p.iw,
          &p.wp, &p.hp, &p.gf, &p.dp, &p.qs, &p.svo, &p.bs, &p.ra, &p.cg, &p.sho, &p.sb, &p.cs, &p.hld})
        *count = scaled(*count, factor);
    p.vorp *= factor;
    p.calculate_derived();
}

namespace season_lines_impl
{
static_assert(KEPT_SEASON_LINES_MOST == 2, "the player's kept lines hold two of each side");

// Kept lines hold for one open game and while no list was sorted (which moves records
// without telling the clock): each of those starts another epoch. A man's lists freed or
// erased are a change of his on the clock.
struct EPOCH
{
    uint32_t number = 1;
    uint64_t database_serial = 0;
    uint32_t order_generation = 0;
};

EPOCH& stored_epoch()
{
    static EPOCH epoch;
    return epoch;
}

uint32_t current_epoch()
{
    EPOCH& epoch = stored_epoch();
    const uint64_t serial = db != nullptr ? db->instance_serial : 0;
    const uint32_t order = get_yearly_records_order_generation();
    if (epoch.database_serial != serial || epoch.order_generation != order)
    {
        epoch.number = epoch.number == UINT32_MAX ? 1 : epoch.number + 1;
        epoch.database_serial = serial;
        epoch.order_generation = order;
    }
    return epoch.number;
}

// The lines of the season a backward walk of one list adds (of the year and league,
// split 0 or the season split, up to the first line of an earlier year) into the side
// (0 batting, 1 pitching).
template <typename LINE> void walk(PLAYER_KEPT_SEASON_LINES& kept, int32_t side, const PTRARRAY& list)
{
    kept.count[side] = -1;
    if (list.count > INT16_MAX)
        return;
    // Kept also when the lines are too many to keep: that side alone is walked then.
    kept.list_count[side] = static_cast<int16_t>(list.count);
    int8_t count = 0;
    for (int32_t i = list.count - 1; i >= 0; --i)
    {
        const auto* line = static_cast<const LINE*>(list.items[i]);
        if (line == nullptr)
            continue;
        if (line->year < kept.year)
            break;
        if (line->year != kept.year || line->league_id != kept.league || (line->split_id != 1 && line->split_id != 0))
            continue;
        if (count == KEPT_SEASON_LINES_MOST)
            return;
        kept.lines[side][count++] = line;
    }
    kept.count[side] = count;
}

// The player's kept lines of the season, both sides walked afresh when his lists'
// layout changed since, or when they were kept for another season or epoch.
const PLAYER_KEPT_SEASON_LINES* season_lines(PLAYER& player, int32_t league_id, int32_t year)
{
    player.load_records_if_needed();
    if (year == player_totals_impl::ANY_YEAR || year < INT16_MIN || year > INT16_MAX || db == nullptr)
        return nullptr;
    const uint32_t epoch = current_epoch();
    PLAYER_KEPT_SEASON_LINES& kept = player.kept_season_lines;
    const SEASON_LINE_CLOCK& clock = season_line_clock();
    if (kept.epoch == epoch && kept.league == league_id && kept.year == year &&
        kept.list_count[0] == player.yearly_batting_records.count &&
        kept.list_count[1] == player.yearly_pitching_records.count && clock.layout_changed_at(player.id) <= kept.made_at)
    {
        ++kept_season_lines_counts().kept;
        return &kept;
    }
    ++kept_season_lines_counts().walked;
    kept.epoch = epoch;
    kept.league = league_id;
    kept.year = static_cast<int16_t>(year);
    walk<BASIC_BATTING_STATS>(kept, 0, player.yearly_batting_records);
    walk<BASIC_PITCHING_STATS>(kept, 1, player.yearly_pitching_records);
    kept.made_at = clock.now();
    return &kept;
}

template <typename LINE> const unsigned char* line_bytes(const LINE* line)
{
    return reinterpret_cast<const unsigned char*>(line) + kept_line_from<LINE>;
}

// Whether the lines hold, byte for byte, what the kept total was made of.
template <typename LINE, typename TOTAL>
bool lines_as_kept(const KEPT_SEASON_TOTAL<LINE, TOTAL>& last, const void* const* lines, int32_t count)
{
    for (int32_t k = 0; k < count; ++k)
        if (std::memcmp(last.lines[k], line_bytes(static_cast<const LINE*>(lines[k])),
                        kept_line_bytes<LINE>) != 0)
            return false;
    return true;
}

// The player's kept total of the side, made when first asked for; null when memory fails
// (the total is then made afresh every time).
template <typename LINE, typename TOTAL> KEPT_SEASON_TOTAL<LINE, TOTAL>* kept_total_of(PLAYER& player)
{
    if (!player.kept_season_totals)
        player.kept_season_totals.reset(new (std::nothrow) PLAYER_KEPT_SEASON_TOTALS());
    if (!player.kept_season_totals)
        return nullptr;
    if constexpr (std::is_same_v<LINE, BASIC_BATTING_STATS>)
        return &player.kept_season_totals->batting;
    else
        return &player.kept_season_totals->pitching;
}

// The total of the season lines: the player's kept total when it was made of these very
// lines, else one made afresh (and kept).
template <typename LINE, typename TOTAL>
void total_of_lines(PLAYER& player, const void* const* lines, int32_t count, TOTAL* total)
{
    KEPT_SEASON_TOTAL<LINE, TOTAL>* last = kept_total_of<LINE, TOTAL>(player);
    if (last != nullptr && last->count == count && lines_as_kept(*last, lines, count))
    {
        *total = last->total;
        ++kept_season_lines_counts().totals_kept;
        return;
    }
    player_totals_impl::clear_total(total);
    for (int32_t k = 0; k < count; ++k)
        total->add_basic(static_cast<const LINE*>(lines[k]));
    if (last != nullptr)
    {
        last->count = static_cast<int8_t>(count);
        for (int32_t k = 0; k < count; ++k)
            std::memcpy(last->lines[k], line_bytes(static_cast<const LINE*>(lines[k])), kept_line_bytes<LINE>);
        last->total = *total;
    }
}

// known: the lines season_lines just gave for this player and league, when nothing
// has touched his lists since (a second look would find them kept).
template <typename LINE, typename TOTAL>
bool total_kept(PLAYER& player, const PTRARRAY& list, int32_t league_id, int32_t side, TOTAL* total,
                const PLAYER_KEPT_SEASON_LINES** known = nullptr)
{
    if (league_id <= 0 || db == nullptr)
        return false;
    // Nothing to add (a hitter's pitching): the walk would only clear the total.
    if (list.count == 0 && player.records_loaded != 0)
    {
        player_totals_impl::clear_total(total);
        return true;
    }
    const PLAYER_KEPT_SEASON_LINES* kept = nullptr;
    if (known != nullptr && *known != nullptr)
    {
        kept = *known;
        ++kept_season_lines_counts().kept;
    }
    else
        kept = season_lines(player, league_id, db->get_league_season_year(league_id));
    if (known != nullptr)
        *known = kept;
    if (kept == nullptr || kept->count[side] < 0)
        return false;
    total_of_lines<LINE>(player, kept->lines[side], kept->count[side], total);
    return true;
}
} // namespace season_lines_impl

void total_batting_season_in_league(PLAYER& player, int32_t league_id)
{
    using namespace season_lines_impl;
    if (!total_kept<BASIC_BATTING_STATS>(player, player.yearly_batting_records, league_id, 0,
                                         &player.batting_stats))
        player.total_batting_stats_this_season(league_id, 0, 0, 1, -1);
}

void total_pitching_season_in_league(PLAYER& player, int32_t league_id)
{
    using namespace season_lines_impl;
    if (!total_kept<BASIC_PITCHING_STATS>(player, player.yearly_pitching_records, league_id, 1,
                                          &player.pitching_stats))
        player.total_pitching_stats_this_season(league_id, 0, 0, 1, -1);
}

void total_season_in_league(PLAYER& player, int32_t league_id)
{
    using namespace season_lines_impl;
    // The batting side's look finds the lines the pitching side would look for again;
    // only a batting total from the kept lines (no walk of the lists) leaves them as found.
    const PLAYER_KEPT_SEASON_LINES* known = nullptr;
    if (!total_kept<BASIC_BATTING_STATS>(player, player.yearly_batting_records, league_id, 0,
                                         &player.batting_stats, &known))
    {
        known = nullptr;
        player.total_batting_stats_this_season(league_id, 0, 0, 1, -1);
    }
    if (!total_kept<BASIC_PITCHING_STATS>(player, player.yearly_pitching_records, league_id, 1,
                                          &player.pitching_stats, &known))
        player.total_pitching_stats_this_season(league_id, 0, 0, 1, -1);
}

// A game's set-up fills some fifty players' lines: storage handed on from the last game
// saves an allocation and is likelier to be in the cache than a fresh block.
WAITING_SEASON_TOTALS::STORAGE& WAITING_SEASON_TOTALS::spare_storage()
{
    thread_local STORAGE spare;
    return spare;
}

namespace season_lines_impl
{
// The waiting totals alive on this thread: a watched game and those played alongside it
// each hold their own, their players apart.
std::vector<WAITING_SEASON_TOTALS*>& listed_waiting_totals()
{
    thread_local std::vector<WAITING_SEASON_TOTALS*> listed;
    return listed;
}
} // namespace season_lines_impl

WAITING_SEASON_TOTALS::WAITING_SEASON_TOTALS()
{
    try
    {
        season_lines_impl::listed_waiting_totals().push_back(this);
        listed = true;
    }
    catch (...)
    {
        listed = false;
    }
}

void WAITING_SEASON_TOTALS::clear(int32_t count)
{
    if (held.players.capacity() == 0)
        std::swap(held, spare_storage());
    held.players.clear();
    held.batting.clear();
    held.pitching.clear();
    const size_t room = static_cast<size_t>(std::clamp(count, 0, static_cast<int32_t>(UINT16_MAX)));
    held.players.reserve(room);
    held.batting.reserve(room * KEPT_SEASON_LINES_MOST);
    held.pitching.reserve(room);
}

WAITING_SEASON_TOTALS::~WAITING_SEASON_TOTALS()
{
    std::vector<WAITING_SEASON_TOTALS*>& all = season_lines_impl::listed_waiting_totals();
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
    STORAGE& spare = spare_storage();
    if (held.players.capacity() > spare.players.capacity())
        std::swap(held, spare);
}

uint16_t WAITING_SEASON_TOTALS::take(PLAYER& player, int32_t league_id)
{
    using namespace season_lines_impl;
    if (league_id <= 0 || db == nullptr || held.players.size() + 1 >= LINES_COPIED)
        return 0;
    TAKEN taken;
    taken.player = &player;
    // As total_season_in_league looks: an empty list of loaded records needs no lines.
    const PLAYER_KEPT_SEASON_LINES* kept = nullptr;
    for (int32_t side = 0; side < 2; ++side)
    {
        const PTRARRAY& list = side == 0 ? player.yearly_batting_records : player.yearly_pitching_records;
        if (list.count == 0 && player.records_loaded != 0)
        {
            taken.count[side] = -1;
            continue;
        }
        if (kept == nullptr)
            kept = season_lines(player, league_id, db->get_league_season_year(league_id));
        if (kept == nullptr || kept->count[side] < 0)
            return 0;
        taken.count[side] = kept->count[side];
        for (int32_t k = 0; k < kept->count[side]; ++k)
            taken.lines[side][k] = kept->lines[side][k];
    }
    try
    {
        held.players.push_back(taken);
    }
    catch (...)
    {
        return 0;
    }
    if (!listed)
        copy_lines(held.players.back());
    return static_cast<uint16_t>(held.players.size());
}

void WAITING_SEASON_TOTALS::copy_lines(TAKEN& taken)
{
    if (taken.copied)
        return;
    taken.first[0] = static_cast<uint32_t>(held.batting.size());
    taken.first[1] = static_cast<uint32_t>(held.pitching.size());
    for (int32_t k = 0; k < taken.count[0]; ++k)
        held.batting.push_back(*static_cast<const BASIC_BATTING_STATS*>(taken.lines[0][k]));
    for (int32_t k = 0; k < taken.count[1]; ++k)
        held.pitching.push_back(*static_cast<const BASIC_PITCHING_STATS*>(taken.lines[1][k]));
    taken.copied = true;
}

void WAITING_SEASON_TOTALS::lines_of(const TAKEN& taken, int32_t side,
                                     const void* lines[KEPT_SEASON_LINES_MOST]) const
{
    for (int32_t k = 0; k < taken.count[side] && k < KEPT_SEASON_LINES_MOST; ++k)
        if (!taken.copied)
            lines[k] = taken.lines[side][k];
        else if (side == 0)
            lines[k] = &held.batting[taken.first[0] + k];
        else
            lines[k] = &held.pitching[taken.first[1] + k];
}

void copy_waiting_season_lines(PLAYER& player)
{
    uint16_t& waiting_at = player.game.game_season_totals_waiting;
    if (waiting_at == 0 || (waiting_at & WAITING_SEASON_TOTALS::LINES_COPIED) != 0)
        return;
    const uint16_t place = waiting_at;
    for (WAITING_SEASON_TOTALS* waiting : season_lines_impl::listed_waiting_totals())
        if (place <= waiting->held.players.size())
            if (WAITING_SEASON_TOTALS::TAKEN& taken = waiting->held.players[place - 1]; taken.player == &player)
                waiting->copy_lines(taken);
    waiting_at = static_cast<uint16_t>(waiting_at | WAITING_SEASON_TOTALS::LINES_COPIED);
}

namespace season_lines_impl
{
// A side's total of the lines taken: cleared for an empty list.
template <typename LINE, typename TOTAL>
void total_taken(PLAYER& player, const void* const* lines, int8_t count, TOTAL* total)
{
    if (count < 0)
    {
        player_totals_impl::clear_total(total);
        return;
    }
    total_of_lines<LINE>(player, lines, count, total);
}
} // namespace season_lines_impl

void WAITING_SEASON_TOTALS::make(PLAYER& player, uint16_t place)
{
    using namespace season_lines_impl;
    place = static_cast<uint16_t>(place & ~LINES_COPIED);
    if (place == 0 || place > held.players.size())
        return;
    const TAKEN& taken = held.players[place - 1];
    for (int32_t side = 0; side < 2; ++side)
    {
        if (taken.count[side] == NOT_WANTED)
            continue;
        const void* lines[KEPT_SEASON_LINES_MOST] = {};
        lines_of(taken, side, lines);
        if (side == 0)
            total_taken<BASIC_BATTING_STATS>(player, lines, taken.count[0], &player.batting_stats);
        else
            total_taken<BASIC_PITCHING_STATS>(player, lines, taken.count[1], &player.pitching_stats);
    }
}

bool WAITING_SEASON_TOTALS::forget_side(uint16_t place, int32_t side)
{
    place = static_cast<uint16_t>(place & ~LINES_COPIED);
    if (place == 0 || place > held.players.size() || side < 0 || side > 1)
        return true;
    TAKEN& taken = held.players[place - 1];
    taken.count[side] = NOT_WANTED;
    return taken.count[1 - side] == NOT_WANTED;
}

int32_t WAITING_SEASON_TOTALS::home_runs(uint16_t place) const
{
    place = static_cast<uint16_t>(place & ~LINES_COPIED);
    if (place == 0 || place > held.players.size())
        return 0;
    const TAKEN& taken = held.players[place - 1];
    const void* lines[KEPT_SEASON_LINES_MOST] = {};
    lines_of(taken, 0, lines);
    int32_t home_runs = 0;
    for (int32_t k = 0; k < taken.count[0]; ++k)
        home_runs += static_cast<const BASIC_BATTING_STATS*>(lines[k])->hr;
    return home_runs;
}

KEPT_SEASON_LINES_COUNTS& kept_season_lines_counts()
{
    static KEPT_SEASON_LINES_COUNTS counts;
    return counts;
}

void forget_kept_season_lines()
{
    // Every player's kept lines belong to the epoch that ends here.
    season_lines_impl::stored_epoch().database_serial = ~uint64_t{0};
}

namespace shown_season_totals_impl
{
using statistics_counts::add_count;

void add_shown(SHOWN_SEASON_BATTING& total, const BASIC_BATTING_STATS& line)
{
    add_count(total.ab, line.ab);
    add_count(total.h, line.h);
    add_count(total.d, line.d);
    add_count(total.t, line.t);
    add_count(total.hr, line.hr);
    add_count(total.rbi, line.rbi);
    add_count(total.sb, line.sb);
    add_count(total.cs, line.cs);
    if (total.ab > 0)
    {
        const double ab = total.ab;
        total.avg = total.h / ab;
    }
}

void add_shown(SHOWN_SEASON_PITCHING& total, const BASIC_PITCHING_STATS& line)
{
    add_count(total.er, line.er);
    add_count(total.w, line.w);
    add_count(total.l, line.l);
    add_count(total.s, line.s);
    add_count(total.hld, line.hld);
    add_count(total.bs, line.bs);
    statistics_counts::add_innings(total.ip, total.ipf, line.ip, line.ipf);
    if (int64_t{total.ip} + total.ipf > 0)
    {
        const double ip_decimal = total.ip + total.ipf * 0.333;
        total.era = 9.0 * total.er / ip_decimal;
    }
}

// The lines a season total takes, in its order (newest first, stopping at an earlier
// year). The season split's lines of a league are the ones the player's kept lines hold,
// in the same order: a box score's man has them kept from his game's set-up, and the
// walk would read his lines of the other splits and last season's first line besides,
// the one of them long out of the cache.
template <typename LINE, typename SHOWN>
SHOWN total_shown(PLAYER& player, const PTRARRAY& list, int32_t league, int32_t split, int32_t side)
{
    using namespace player_totals_impl;
    player.load_records_if_needed();
    SHOWN total;
    if (split == 1 && league > 0 && db != nullptr)
        if (const PLAYER_KEPT_SEASON_LINES* kept =
                season_lines_impl::season_lines(player, league, db->get_league_season_year(league));
            kept != nullptr && kept->count[side] >= 0)
        {
            for (int32_t k = 0; k < kept->count[side]; ++k)
                add_shown(total, *static_cast<const LINE*>(kept->lines[side][k]));
            return total;
        }
    const LINE_FILTER filter = season_filter(league, 0, 0, split, -1);
    for (int32_t i = list.count - 1; i >= 0; --i)
    {
        const auto* line = static_cast<const LINE*>(list.items[i]);
        if (line == nullptr)
            continue;
        if (filter.year != ANY_YEAR && line->year < filter.year)
            break;
        if (line_passes(line, filter))
            add_shown(total, *line);
    }
    return total;
}
} // namespace shown_season_totals_impl

SHOWN_SEASON_BATTING total_shown_season_batting(PLAYER& player, int32_t league, int32_t split)
{
    return shown_season_totals_impl::total_shown<BASIC_BATTING_STATS, SHOWN_SEASON_BATTING>(
        player, player.yearly_batting_records, league, split, 0);
}

SHOWN_SEASON_PITCHING total_shown_season_pitching(PLAYER& player, int32_t league, int32_t split)
{
    return shown_season_totals_impl::total_shown<BASIC_PITCHING_STATS, SHOWN_SEASON_PITCHING>(
        player, player.yearly_pitching_records, league, split, 1);
}

SHOWN_SEASON_BATTING shown_of(const BATTING_STATS& total)
{
    return SHOWN_SEASON_BATTING{total.ab,  total.h,  total.d,  total.t,  total.hr,
                                total.rbi, total.sb, total.cs, total.avg};
}

SHOWN_SEASON_PITCHING shown_of(const PITCHING_STATS& total)
{
    return SHOWN_SEASON_PITCHING{total.ip, total.ipf, total.er, total.w,  total.l,
                                 total.s,  total.hld, total.bs, total.era};
}
