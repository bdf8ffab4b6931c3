/*
 * Answers which list positions hold the games of a day, or of a league from a date on, without
 * walking the schedule each time. Every query first calls check, which rebuilds the tables if the
 * list moved, changed length or was marked by forget. Results point into those tables, so a later
 * rebuild makes them invalid.
 */
#include "model/world/schedule_date_index.h"

#include <algorithm>

#include "model/world/scheduled_game.h"
#include "platform/calendar_date.h"
#include "platform/ptrarray.h"

SCHEDULE_DATE_INDEX::POSITIONS SCHEDULE_DATE_INDEX::get_day(const PTRARRAY& games, int32_t year, int32_t month,
                                                            int32_t day)
{
    check(games);
    const uint32_t key = key_of(year, month, day);
    return from(by_day, key, key);
}

SCHEDULE_DATE_INDEX::POSITIONS SCHEDULE_DATE_INDEX::get_league_from(const PTRARRAY& games, int32_t league_id,
                                                                    int32_t year, int32_t month, int32_t day)
{
    check(games);
    const auto found = by_league.find(league_id);
    // A league without games gives an empty run, not an error.
    if (found == by_league.end())
        return POSITIONS(nullptr, nullptr);
    // UINT32_MAX as the last key means an open end.
    return from(found->second, key_of(year, month, day), UINT32_MAX);
}

const std::vector<int32_t>& SCHEDULE_DATE_INDEX::get_leagues(const PTRARRAY& games)
{
    check(games);
    return leagues;
}

const std::vector<int32_t>& SCHEDULE_DATE_INDEX::get_undated(const PTRARRAY& games)
{
    check(games);
    return undated;
}

SCHEDULE_DATE_INDEX::POSITIONS SCHEDULE_DATE_INDEX::from(const std::vector<uint64_t>& entries, uint32_t first_key,
                                                         uint32_t last_key)
{
    const uint64_t* data = entries.data();
    // Key K covers the entries from K << 32 up to, but not including, (K + 1) << 32, whatever
    // position is in the low half.
    const uint64_t* first = std::lower_bound(data, data + entries.size(), uint64_t{first_key} << 32);
    // The open end needs its own case: adding 1 to UINT32_MAX and shifting by 32 would overflow 64
    // bits and give 0.
    const uint64_t* last =
        last_key == UINT32_MAX ? data + entries.size()
                               : std::lower_bound(first, data + entries.size(), (uint64_t{last_key} + 1) << 32);
    return POSITIONS(first, last);
}

void SCHEDULE_DATE_INDEX::check(const PTRARRAY& games)
{
    // A game changed in place alters neither pointer nor count, so only forget can bring about a
    // rebuild then.
    if (!built || storage != static_cast<const void*>(games.items) || count != games.count)
        build(games);
}

void SCHEDULE_DATE_INDEX::build(const PTRARRAY& games)
{
    by_day.clear();
    // Emptied rather than erased, so the vectors keep their memory for refilling.
    for (auto& [league, entries] : by_league)
        entries.clear();
    undated.clear();
    by_day.reserve(static_cast<size_t>(games.count));
    int32_t last_league = 0;
    std::vector<uint64_t>* last_entries = nullptr;
    for (int32_t i = 0; i < games.count; ++i)
    {
        const auto* game = static_cast<const SCHEDULED_GAME*>(games.items[i]);
        if (game == nullptr)
            continue;
        // April 5, 2024 has the key 0x87E80405, so position 3 becomes 0x87E8040500000003. The
        // flipped top bit of the year sorts negative years before positive ones.
        const uint64_t entry = uint64_t{key_of(game->year, game->month, game->day)} << 32 | static_cast<uint32_t>(i);
        by_day.push_back(entry);
        // Games of one league mostly follow each other in the list.
        if (last_entries == nullptr || game->league_id != last_league)
        {
            last_league = game->league_id;
            // The pointer stays valid while other leagues are inserted, since an unordered_map
            // doesn't move its elements when it rehashes.
            last_entries = &by_league[game->league_id];
        }
        last_entries->push_back(entry);
        // The month is checked before it is passed to get_days_in_month. A game that fails is
        // still kept in by_day and its league's table.
        const bool calendar_day = game->year >= 0 && game->month >= 1 && game->month <= 12 && game->day >= 1 &&
                                  game->day <= get_days_in_month(game->month, game->year);
        if (!calendar_day)
            undated.push_back(i);
    }
    std::sort(by_day.begin(), by_day.end());
    leagues.clear();
    for (auto at = by_league.begin(); at != by_league.end();)
    {
        // Drops leagues that had games in an earlier pass but none now.
        if (at->second.empty())
        {
            at = by_league.erase(at);
            continue;
        }
        std::sort(at->second.begin(), at->second.end());
        leagues.push_back(at->first);
        ++at;
    }
    storage = static_cast<const void*>(games.items);
    count = games.count;
    built = true;
    ++passes;
}
