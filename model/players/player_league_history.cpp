// Questions about the leagues, clubs, levels and years a player's statistical history
// passes through. Each reads a retired player's records from retired.dat first when
// only his summary is in memory.
#include "model/database/database.h"
#include "model/players/basic_batting_stats.h"
#include "model/players/basic_pitching_stats.h"
#include "model/players/player.h"
#include "model/players/player_first_season.h"
#include "model/teams/team.h"
#include "model/world/league.h"

namespace player_league_history_impl
{
// Whether a record of either list passes; batting first, then pitching, each from its
// newest record back. Only whether one passes is asked, so the order is free: the roster
// walks ask a veteran whether he ever played for the major league, and a career of a
// dozen years keeps its minor-league seasons first and its present club's last, in the
// records the season's games have just been reading.
template <typename PASSES> bool any_yearly_record(const PLAYER* player, PASSES passes)
{
    for (int32_t i = player->yearly_batting_records.count - 1; i >= 0; --i)
    {
        const auto* record = static_cast<const BASIC_BATTING_STATS*>(player->yearly_batting_records.items[i]);
        if (record != nullptr && passes(record->year, record->team_id, record->league_id, record->level_id))
            return true;
    }
    for (int32_t i = player->yearly_pitching_records.count - 1; i >= 0; --i)
    {
        const auto* record =
            static_cast<const BASIC_PITCHING_STATS*>(player->yearly_pitching_records.items[i]);
        if (record != nullptr && passes(record->year, record->team_id, record->league_id, record->level_id))
            return true;
    }
    return false;
}

// Whether a record of the year passes. The lists are in year order, so the walk goes
// from the newest record back and ends at the first of an earlier year: leader lists
// ask this of every player for the current season.
template <typename LINE, typename PASSES>
bool any_record_of_year(const PTRARRAY& list, int32_t year, PASSES passes)
{
    for (int32_t i = list.count - 1; i >= 0; --i)
    {
        const auto* record = static_cast<const LINE*>(list.items[i]);
        if (record == nullptr || record->year > year)
            continue;
        if (record->year < year)
            break;
        if (passes(record->team_id, record->league_id))
            return true;
    }
    return false;
}

template <typename LINE> const LINE* first_with(const PTRARRAY& list, int32_t team, int32_t league)
{
    for (int32_t i = 0; i < list.count; ++i)
    {
        const auto* record = static_cast<const LINE*>(list.items[i]);
        if (record != nullptr && record->team_id == team && record->league_id == league)
            return record;
    }
    return nullptr;
}

template <typename LINE> bool has_game_line_with(const PTRARRAY& list, int32_t team)
{
    for (int32_t i = 0; i < list.count; ++i)
    {
        const auto* line = static_cast<const LINE*>(list.items[i]);
        if (line != nullptr && line->team_id == team)
            return true;
    }
    return false;
}
} // namespace player_league_history_impl

bool PLAYER::has_played_in_league(int32_t league)
{
    load_records_if_needed();
    return player_league_history_impl::any_yearly_record(
        this, [&](int32_t, int32_t, int32_t record_league, int32_t) { return record_league == league; });
}

bool PLAYER::is_first_season_with(int32_t year, int32_t team, int32_t league)
{
    using namespace player_league_history_impl;
    load_records_if_needed();
    if (const auto* batting = first_with<BASIC_BATTING_STATS>(yearly_batting_records, team, league))
        return batting->year == year;
    if (const auto* pitching = first_with<BASIC_PITCHING_STATS>(yearly_pitching_records, team, league))
        return pitching->year == year;
    return false;
}

bool is_first_season_in_league(PLAYER* player, int32_t year, int32_t league)
{
    player->load_records_if_needed();
    const PTRARRAY& yearly_batting_records = player->yearly_batting_records;
    const PTRARRAY& yearly_pitching_records = player->yearly_pitching_records;
    for (int32_t i = 0; i < yearly_batting_records.count; ++i)
        if (const auto* r = static_cast<const BASIC_BATTING_STATS*>(yearly_batting_records.items[i]);
            r != nullptr && r->league_id == league)
            return r->year == year;
    for (int32_t i = 0; i < yearly_pitching_records.count; ++i)
        if (const auto* r = static_cast<const BASIC_PITCHING_STATS*>(yearly_pitching_records.items[i]);
            r != nullptr && r->league_id == league)
            return r->year == year;
    return false;
}

bool PLAYER::has_stats_record_with_team(int32_t team)
{
    load_records_if_needed();
    return player_league_history_impl::any_yearly_record(
        this, [&](int32_t, int32_t record_team, int32_t, int32_t) { return record_team == team; });
}

bool PLAYER::has_stats_record_with_team_in_year(int32_t team, int32_t year)
{
    using namespace player_league_history_impl;
    load_records_if_needed();
    // The daily free-agent passes ask this of every free agent they look at: only the
    // year's records are walked.
    const auto with_team = [&](int32_t record_team, int32_t) { return record_team == team; };
    return any_record_of_year<BASIC_BATTING_STATS>(yearly_batting_records, year, with_team) ||
           any_record_of_year<BASIC_PITCHING_STATS>(yearly_pitching_records, year, with_team);
}

bool PLAYER::has_major_league_record()
{
    load_records_if_needed();
    return player_league_history_impl::any_yearly_record(this, [](int32_t, int32_t, int32_t, int32_t level)
                                                         { return level == 1 || level == 7; });
}

bool PLAYER::has_real_stats_after_year(int32_t year)
{
    load_records_if_needed();
    for (int32_t i = 0; i < real_batting_records.count; ++i)
    {
        const auto* record = static_cast<const BASIC_BATTING_STATS*>(real_batting_records.items[i]);
        if (record != nullptr && record->year > year)
            return true;
    }
    for (int32_t i = 0; i < real_pitching_records.count; ++i)
    {
        const auto* record = static_cast<const BASIC_PITCHING_STATS*>(real_pitching_records.items[i]);
        if (record != nullptr && record->year > year)
            return true;
    }
    return false;
}

bool PLAYER::has_played_at_level(int32_t level, int32_t year)
{
    load_records_if_needed();
    return player_league_history_impl::any_yearly_record(
        this, [&](int32_t record_year, int32_t, int32_t, int32_t record_level)
        { return record_level == level && (year == 0 || record_year == year); });
}

bool PLAYER::has_played_for_league_this_season(int32_t league, bool with_affiliates)
{
    load_records_if_needed();
    if (db == nullptr)
        return false;
    using player_league_history_impl::any_record_of_year;
    const int32_t year = db->get_league_season_year(league);
    // Only the newest records can be of the season: the walk stops at an earlier year.
    const auto passes = [&](int32_t, int32_t record_league)
    {
        if (record_league == league)
            return true;
        if (!with_affiliates)
            return false;
        const LEAGUE* record_league_object = db->get_league(record_league);
        return record_league_object != nullptr && record_league_object->parent_league_id == league;
    };
    return any_record_of_year<BASIC_BATTING_STATS>(yearly_batting_records, year, passes) ||
           any_record_of_year<BASIC_PITCHING_STATS>(yearly_pitching_records, year, passes);
}

bool PLAYER::has_played_for_league_in_year(int32_t league, int32_t year, int32_t sub_league)
{
    using player_league_history_impl::any_record_of_year;
    load_records_if_needed();
    const auto passes = [&](int32_t record_team, int32_t record_league)
    {
        if (record_league != league)
            return false;
        if (sub_league == -1)
            return true;
        const TEAM* club = db != nullptr ? db->get_team(record_team) : nullptr;
        return club != nullptr && club->sub_league_id == sub_league;
    };
    return any_record_of_year<BASIC_BATTING_STATS>(yearly_batting_records, year, passes) ||
           any_record_of_year<BASIC_PITCHING_STATS>(yearly_pitching_records, year, passes);
}

bool PLAYER::has_played_for_team_in_year(int32_t team, int32_t year)
{
    using namespace player_league_history_impl;
    load_records_if_needed();
    const TEAM* club = db != nullptr ? db->get_team(team) : nullptr;
    if (club == nullptr)
        return false;
    const bool this_season = year == 0;
    if (this_season)
        year = db->get_league_season_year(club->league_id);
    if (has_stats_record_with_team_in_year(team, year))
        return true;
    // Early in a season only the game lines may know the club yet.
    return this_season && (has_game_line_with<BASIC_BATTING_STATS>(game_batting_lines, team) ||
                           has_game_line_with<BASIC_PITCHING_STATS>(game_pitching_lines, team));
}

int32_t PLAYER::get_level_played_most(int32_t year)
{
    load_records_if_needed();
    int32_t level = -1;
    if (position != 1)
    {
        int32_t most = -1;
        for (int32_t i = 0; i < yearly_batting_records.count; ++i)
        {
            const auto* record = static_cast<const BASIC_BATTING_STATS*>(yearly_batting_records.items[i]);
            if (record != nullptr && record->year == year && record->split_id == 1 && record->ab > most)
            {
                most = record->ab;
                level = record->level_id;
            }
        }
    }
    else
    {
        int32_t most = -1;
        for (int32_t i = 0; i < yearly_pitching_records.count; ++i)
        {
            const auto* record = static_cast<const BASIC_PITCHING_STATS*>(yearly_pitching_records.items[i]);
            const int32_t thirds = record != nullptr ? record->ip * 3 + record->ipf : -1;
            if (record != nullptr && record->year == year && record->split_id == 1 && thirds > most)
            {
                most = thirds;
                level = record->level_id;
            }
        }
    }
    if (level >= 0)
        return level;
    if (league_id == 0)
        return 6;
    const LEAGUE* league = db != nullptr ? db->get_league(league_id) : nullptr;
    return league != nullptr ? league->league_level : 6;
}
