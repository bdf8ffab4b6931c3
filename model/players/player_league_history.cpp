// Questions about the leagues a player's statistical history passes through.
#include "model/players/basic_batting_stats.h"
#include "model/players/basic_pitching_stats.h"
#include "model/database/database.h"
#include "model/players/player.h"

bool PLAYER::has_played_in_league(int32_t league_id)
{
    // A retired player kept as a summary has his records in retired.dat.
    if (records_loaded == 0 && db != nullptr)
        db->load_retired_player(this);
    for (int32_t i = 0; i < yearly_batting_records.count; ++i)
    {
        const auto* record = static_cast<const BASIC_BATTING_STATS*>(yearly_batting_records.items[i]);
        if (record != nullptr && record->league_id == league_id)
            return true;
    }
    for (int32_t i = 0; i < yearly_pitching_records.count; ++i)
    {
        const auto* record = static_cast<const BASIC_PITCHING_STATS*>(yearly_pitching_records.items[i]);
        if (record != nullptr && record->league_id == league_id)
            return true;
    }
    return false;
}
