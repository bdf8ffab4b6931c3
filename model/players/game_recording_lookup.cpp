/*
 * Holds one table of function pointers for the whole program and passes the questions of
 * game_recording on to it, with a fixed answer where a pointer is null. Installing and resetting
 * both replace the table as a whole and raise the serial, which tells a caller that answers it
 * kept may be out of date.
 */
#include "model/players/game_recording_lookup.h"

namespace game_recording_lookup_impl
{
GAME_RECORDING_LOOKUP installed;
uint64_t installations = 0;
} // namespace game_recording_lookup_impl

void install_game_recording_lookup(const GAME_RECORDING_LOOKUP& lookup)
{
    // Nothing is merged: a function left null in the new table falls back to its default, even if
    // an earlier installation had supplied it.
    game_recording_lookup_impl::installed = lookup;
    ++game_recording_lookup_impl::installations;
}

void reset_game_recording_lookup()
{
    game_recording_lookup_impl::installed = GAME_RECORDING_LOOKUP{};
    // A reset counts upward too, so the serial does not return to an earlier reading.
    ++game_recording_lookup_impl::installations;
}

namespace game_recording
{
using game_recording_lookup_impl::installed;

uint64_t get_installation_serial()
{
    return game_recording_lookup_impl::installations;
}

int32_t get_league_season_year(int32_t league_id)
{
    return installed.get_league_season_year ? installed.get_league_season_year(league_id) : 0;
}

int32_t get_league_level(int32_t league_id)
{
    return installed.get_league_level ? installed.get_league_level(league_id) : 0;
}

bool league_exists(int32_t league_id)
{
    return installed.league_exists ? installed.league_exists(league_id) : false;
}

int32_t get_stats_detail(int32_t league_id)
{
    return installed.get_stats_detail ? installed.get_stats_detail(league_id) : 3;
}

const SCHEDULED_GAME* get_scheduled_game(int32_t game_id)
{
    return installed.get_scheduled_game ? installed.get_scheduled_game(game_id) : nullptr;
}

int32_t get_team_league_id(int32_t team_id)
{
    return installed.get_team_league_id ? installed.get_team_league_id(team_id) : 0;
}

int32_t get_opposing_pitcher_throws(const PLAYER* batter)
{
    return installed.get_opposing_pitcher_throws ? installed.get_opposing_pitcher_throws(batter) : 0;
}

int32_t get_career_stats_setting(int32_t which)
{
    return installed.get_career_stats_setting ? installed.get_career_stats_setting(which)
                                              : CAREER_KEEP_ALL;
}
} // namespace game_recording
