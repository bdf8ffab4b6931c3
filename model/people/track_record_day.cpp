#include "model/people/track_record_day.h"

#include <limits>
#include <vector>

#include "model/database/database.h"
#include "model/teams/team.h"

namespace track_record_day_impl
{
// What a track record reads of the clubs: for each id, whether a club holds it and at
// which level, and of which game.
struct KEPT_LEVELS
{
    uint64_t database_serial = 0;
    std::vector<int32_t> levels;
    uint32_t generation = 0;
    bool open = false;
};

KEPT_LEVELS& kept()
{
    static KEPT_LEVELS levels;
    return levels;
}

constexpr int32_t NO_CLUB = std::numeric_limits<int32_t>::min();
} // namespace track_record_day_impl

TRACK_RECORD_DAY::TRACK_RECORD_DAY()
{
    using namespace track_record_day_impl;
    if (db == nullptr)
        return;
    std::vector<int32_t> levels(static_cast<size_t>(db->teams.count), NO_CLUB);
    for (int32_t i = 0; i < db->teams.count; ++i)
        if (const TEAM* club = static_cast<const TEAM*>(db->teams.items[i]))
            levels[static_cast<size_t>(i)] = club->level;
    KEPT_LEVELS& now = kept();
    if (now.generation == 0 || now.database_serial != db->instance_serial || now.levels != levels)
    {
        now.levels = std::move(levels);
        now.database_serial = db->instance_serial;
        // Never 0, which no kept track record may match.
        now.generation = now.generation == std::numeric_limits<uint32_t>::max() ? 1 : now.generation + 1;
    }
    now.open = true;
}

TRACK_RECORD_DAY::~TRACK_RECORD_DAY()
{
    track_record_day_impl::kept().open = false;
}

uint32_t TRACK_RECORD_DAY::get_levels_generation()
{
    const track_record_day_impl::KEPT_LEVELS& now = track_record_day_impl::kept();
    return now.open ? now.generation : 0;
}

bool TRACK_RECORD_DAY::get_club_level(int32_t team_id, bool* has_club, int32_t* level)
{
    using namespace track_record_day_impl;
    const KEPT_LEVELS& now = kept();
    // The database's slots by id, as DATABASE::get_team reads them.
    if (!now.open || db == nullptr || now.database_serial != db->instance_serial || team_id <= 0 ||
        static_cast<size_t>(team_id) > now.levels.size())
        return false;
    const int32_t read = now.levels[static_cast<size_t>(team_id) - 1];
    *has_club = read != NO_CLUB;
    *level = read != NO_CLUB ? read : 0;
    return true;
}
