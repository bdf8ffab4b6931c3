/*
 * Keeps, for each league and year, the ids of the players with a batting or pitching record there,
 * and separately stamps when each player's lines last changed. The index is filled lazily: the
 * first question about a year walks the active players once, and note_record adds to years already
 * walked. A different database serial discards it all. The clock only counts upwards, so whoever
 * keeps a result can compare the reading at which it was made with the player's latest stamp.
 */
#include "model/players/season_player_index.h"

#include <algorithm>

#include "model/database/database.h"
#include "model/players/basic_batting_stats.h"
#include "model/players/basic_pitching_stats.h"
#include "model/players/player.h"

namespace season_player_index_impl
{
// Calls found (league id) for every record of the year. The lists are in year order, so
// the walk goes from the newest record back and ends at the first of an earlier year.
template <typename LINE, typename FOUND>
void each_record_of_year(const PTRARRAY& list, int32_t year, FOUND found)
{
    // For 2020 in a list of 2019, 2020, 2020, 2021, this skips 2021, reports two records and stops
    // at 2019. A record filed out of year order could end the walk too early.
    for (int32_t i = list.count - 1; i >= 0; --i)
    {
        const auto* record = static_cast<const LINE*>(list.items[i]);
        if (record == nullptr || record->year > year)
            continue;
        if (record->year < year)
            break;
        found(record->league_id);
    }
}
} // namespace season_player_index_impl

// The reference leads into the index itself, so later notes can change the list and start_over
// discards it; copy it if it must last. A year without records still counts as passed and is not
// walked again.
const std::vector<int32_t>& SEASON_PLAYER_INDEX::get_player_ids(int32_t league_id, int32_t year)
{
    static const std::vector<int32_t> none;
    if (db == nullptr)
        return none;
    if (database_serial != db->instance_serial)
    {
        start_over();
        database_serial = db->instance_serial;
    }
    if (std::find(years_passed.begin(), years_passed.end(), year) == years_passed.end())
        pass_over_players(year);
    const auto found = by_league_year.find(key_of(league_id, year));
    return found != by_league_year.end() ? found->second.ids : none;
}

void SEASON_PLAYER_INDEX::note_record(const PLAYER& player, int32_t league_id, int32_t year)
{
    // A year not passed over yet finds the player itself when it is.
    if (db == nullptr || database_serial != db->instance_serial ||
        std::find(years_passed.begin(), years_passed.end(), year) == years_passed.end())
        return;
    add(league_id, year, player.id);
}

void SEASON_PLAYER_INDEX::start_over()
{
    by_league_year.clear();
    years_passed.clear();
    database_serial = 0;
}

void SEASON_PLAYER_INDEX::add(int32_t league_id, int32_t year, int32_t player_id)
{
    PLAYERS& players = by_league_year[key_of(league_id, year)];
    // A player's records of one league come together (splits, batting and pitching).
    if (!players.ids.empty() && players.ids.back() == player_id)
        return;
    // The ids stay in the order they were first found; hold filters out repeats that do not
    // directly follow each other.
    if (players.hold(player_id))
        players.ids.push_back(player_id);
}

// Answers true only the first time an id is seen. Id 130 is bit 2 of word 2; negative ids cannot
// index the bits and go into a set.
bool SEASON_PLAYER_INDEX::PLAYERS::hold(int32_t player_id)
{
    if (player_id < 0)
        return held_others.insert(player_id).second;
    const size_t word = static_cast<size_t>(player_id) / 64;
    // Growing by half as much again keeps rising ids from resizing at every word: 10 words asked
    // for word 10 become 16.
    if (word >= held_bits.size())
        held_bits.resize(word + 1 + held_bits.size() / 2, 0);
    const uint64_t bit = uint64_t{1} << (static_cast<uint32_t>(player_id) % 64);
    if ((held_bits[word] & bit) != 0)
        return false;
    held_bits[word] |= bit;
    return true;
}

void SEASON_PLAYER_INDEX::pass_over_players(int32_t year)
{
    using season_player_index_impl::each_record_of_year;
    // Marked before the walk, so a record noted for this year meanwhile is added too; hold drops
    // the repeat.
    years_passed.push_back(year);
    ++passes;
    const PTRARRAY& pool = db->active_players;
    for (int32_t i = 0; i < pool.count; ++i)
    {
        PLAYER* player = static_cast<PLAYER*>(pool.items[i]);
        if (player == nullptr || player->is_deleted())
            continue;
        // Must come before the lists are read, or records not loaded yet would be missed for good,
        // since the year is not walked again.
        player->load_records_if_needed();
        const int32_t id = player->id;
        const auto found = [&](int32_t league_id) { add(league_id, year, id); };
        each_record_of_year<BASIC_BATTING_STATS>(player->yearly_batting_records, year, found);
        each_record_of_year<BASIC_PITCHING_STATS>(player->yearly_pitching_records, year, found);
    }
}

// Stores a stamp in the vector when the id fits or is near enough to grow to, otherwise in the
// map. An id must never count in both, because read looks in the vector first.
void SEASON_LINE_CLOCK::mark(std::vector<uint64_t>& ids, std::unordered_map<int32_t, uint64_t>& sparse,
                             int32_t player_id, uint64_t when)
{
    if (player_id < 0)
    {
        sparse[player_id] = when;
        return;
    }
    const size_t at = static_cast<size_t>(player_id);
    if (at < ids.size())
    {
        ids[at] = when;
        return;
    }
    // Ids are read from files before the load checks them: the vector grows only a
    // step beyond the ids it already holds, so a damaged id far out lands in the map
    // instead of sizing gigabytes.
    constexpr size_t dense_step = 1 << 16;
    // With 1000 ids held the limit is 67536: id 5000 grows the vector to 5501 entries, while id
    // 67536 goes to the map.
    if (at >= ids.size() * 2 + dense_step)
    {
        sparse[player_id] = when;
        return;
    }
    const size_t old_size = ids.size();
    ids.resize(at + 1 + ids.size() / 2, 0);
    // Ids kept aside that the vector now covers move into it, so read finds each id
    // in one place only.
    if (!sparse.empty())
        for (auto it = sparse.begin(); it != sparse.end();)
        {
            const int32_t id = it->first;
            if (id >= 0 && static_cast<size_t>(id) >= old_size && static_cast<size_t>(id) < ids.size())
            {
                ids[static_cast<size_t>(id)] = it->second;
                it = sparse.erase(it);
            }
            else
                ++it;
        }
    // Written after the move above, which could otherwise put this player's older stamp from the
    // map over the new one.
    ids[at] = when;
}

// An id that was never marked reads 0, which is below every stamp given out.
uint64_t SEASON_LINE_CLOCK::read(const std::vector<uint64_t>& ids,
                                 const std::unordered_map<int32_t, uint64_t>& sparse, int32_t player_id)
{
    if (player_id >= 0 && static_cast<size_t>(player_id) < ids.size())
        return ids[static_cast<size_t>(player_id)];
    const auto found = sparse.find(player_id);
    return found != sparse.end() ? found->second : 0;
}

void SEASON_LINE_CLOCK::note_change(int32_t player_id)
{
    ++clock;
    mark(by_id, others, player_id, clock);
    mark(layout_by_id, layout_others, player_id, clock);
    mark(earlier_by_id, earlier_others, player_id, clock);
}

// Leaves the earlier-seasons stamp alone, so results drawn only from past seasons stay valid while
// the present one is being played.
void SEASON_LINE_CLOCK::note_present_season_change(int32_t player_id)
{
    ++clock;
    mark(by_id, others, player_id, clock);
    mark(layout_by_id, layout_others, player_id, clock);
}

void SEASON_LINE_CLOCK::note_everything_changed()
{
    // One number stands for a stamp on every player, without touching the individual ones.
    everybody = ++clock;
}

void SEASON_LINE_CLOCK::note_records_arrived(int32_t player_id)
{
    ++arrived;
    // Id 0 stands for everybody here, not for a single player.
    if (player_id == 0)
        note_everything_changed();
    else
        note_change(player_id);
}

// The later of the two stamps counts: own 7 against everybody 9 gives 9, until the player's next
// change gives him 10 or more.
uint64_t SEASON_LINE_CLOCK::changed_at(int32_t player_id) const
{
    const uint64_t own = read(by_id, others, player_id);
    return own > everybody ? own : everybody;
}

uint64_t SEASON_LINE_CLOCK::layout_changed_at(int32_t player_id) const
{
    const uint64_t own = read(layout_by_id, layout_others, player_id);
    return own > everybody ? own : everybody;
}

uint64_t SEASON_LINE_CLOCK::earlier_seasons_changed_at(int32_t player_id) const
{
    const uint64_t own = read(earlier_by_id, earlier_others, player_id);
    return own > everybody ? own : everybody;
}

SEASON_PLAYER_INDEX& season_player_index()
{
    static SEASON_PLAYER_INDEX index;
    return index;
}

void reset_season_player_index()
{
    season_player_index().start_over();
    // start_over leaves the pass counter running, so it is cleared separately.
    season_player_index().passes = 0;
}
