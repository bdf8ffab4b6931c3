// The counted lists of a player's stored record: his scouting reports, events,
// statistics records, awards, streaks and league-leader places.
#include <atomic>
#include <cstdint>
#include <new>

#include "model/players/basic_batting_stats.h"
#include "model/players/basic_fielding_stats.h"
#include "model/players/basic_pitching_stats.h"
#include "platform/data_client_io.h"
#include "model/players/individual_batting_stats.h"
#include "model/players/player.h"
#include "model/players/season_player_index.h"
#include "model/players/player_comparators.h"
#include "model/database/player_award.h"
#include "model/players/player_event.h"
#include "model/players/player_left_records.h"
#include "model/players/player_kept_lists.h"
#include "model/database/record_buffer_device.h"
#include "model/database/player_league_leader.h"
#include "model/players/player_streak.h"
#include "model/players/short_batting_stats.h"
#include "model/database/record_table.h"
#include "model/people/scouting_report.h"
#include "platform/data_device.h"

namespace player_lists_impl
{
// No list of one player comes near this; a larger count is a corrupt file.
constexpr int32_t MAX_LIST_COUNT = 100000;
// The neutralized lists exist from this data version on.
constexpr int32_t NEUTRAL_LISTS_VERSION = 3;

// How one list's records are made, moved and freed.
struct LIST_IO
{
    PTRARRAY PLAYER::*list;
    int32_t first_version;
    int32_t min_record_bytes;
    bool kept_when_lazy; // a retired player loaded lazily keeps this list in memory
    // Every record takes exactly min_record_bytes: a list that is not kept is stepped
    // over instead of being read record by record.
    bool fixed_size;
    void* (*create)();
    void (*destroy)(void* item);
    DATA_DEVICE_CLIENT* (*as_client)(void* item);
};

template <typename T> void* create_item()
{
    return new (std::nothrow) T();
}

// Every item is exactly a T (made by create_item), so destroying it as a T is complete
// even where T's destructor is not virtual; a T with memory of its own (the lines) gives
// it back there.
template <typename T> void destroy_item(void* item)
{
    delete static_cast<T*>(item);
}

template <typename T> DATA_DEVICE_CLIENT* as_client(void* item)
{
    return static_cast<T*>(item);
}

template <typename T>
constexpr LIST_IO list_io(PTRARRAY PLAYER::*list, int32_t min_record_bytes,
                          bool kept_when_lazy = false, int32_t first_version = 0)
{
    return LIST_IO{list,           first_version,   min_record_bytes, kept_when_lazy, !kept_when_lazy,
                   &create_item<T>, &destroy_item<T>, &as_client<T>};
}

// The stored order of the lists; the least bytes a record takes bound each count.
constexpr LIST_IO stored_lists[] = {
    list_io<SCOUTING_REPORT>(&PLAYER::scouting_reports, 124, true),
    list_io<PLAYER_EVENT>(&PLAYER::events, 10, true),
    list_io<BASIC_BATTING_STATS>(&PLAYER::real_batting_records, 57),
    list_io<BASIC_PITCHING_STATS>(&PLAYER::real_pitching_records, 78),
    list_io<BASIC_FIELDING_STATS>(&PLAYER::real_fielding_records, 42),
    list_io<BASIC_BATTING_STATS>(&PLAYER::yearly_batting_records, 57),
    list_io<BASIC_BATTING_STATS>(&PLAYER::game_batting_lines, 57),
    list_io<SHORT_BATTING_STATS>(&PLAYER::plate_appearance_records, 26),
    list_io<INDIVIDUAL_BATTING_STATS>(&PLAYER::batter_vs_pitcher_records, 7),
    list_io<BASIC_PITCHING_STATS>(&PLAYER::yearly_pitching_records, 78),
    list_io<BASIC_PITCHING_STATS>(&PLAYER::game_pitching_lines, 78),
    list_io<BASIC_FIELDING_STATS>(&PLAYER::yearly_fielding_records, 42),
    list_io<PLAYER_AWARD>(&PLAYER::awards, 18),
    list_io<PLAYER_STREAK>(&PLAYER::streaks, 21),
    list_io<PLAYER_LEAGUE_LEADER>(&PLAYER::league_leaders, 17),
    list_io<BASIC_BATTING_STATS>(&PLAYER::neutral_batting_records, 57, false,
                                 NEUTRAL_LISTS_VERSION),
    list_io<BASIC_PITCHING_STATS>(&PLAYER::neutral_pitching_records, 78, false,
                                  NEUTRAL_LISTS_VERSION),
    list_io<BASIC_FIELDING_STATS>(&PLAYER::neutral_fielding_records, 42, false,
                                  NEUTRAL_LISTS_VERSION),
};

void delete_items(PTRARRAY* list, void (*destroy)(void* item))
{
    for (int32_t i = 0; i < list->count; i++)
        destroy(list->items[i]);
    list->free_all();
}

// Reads one counted list; with `keep` false the records are read into one scratch
// record and dropped.
bool read_list(DATA_DEVICE* device, PLAYER* player, const LIST_IO& io, bool keep)
{
    int32_t count = 0;
    if (!read_record_count(device, &count, MAX_LIST_COUNT, io.min_record_bytes))
        return false;
    // The count was bounded by the bytes left, so the step stays inside the device.
    if (!keep && io.fixed_size)
    {
        const int32_t target = device->get_position() + count * io.min_record_bytes;
        device->set_position(target, false);
        if (device->get_position() != target)
        {
            device->mark_failed();
            return false;
        }
        return true;
    }
    PTRARRAY& list = player->*io.list;
    void* scratch = nullptr;
    for (int32_t i = 0; i < count; i++)
    {
        void* item = keep ? io.create() : (scratch ? scratch : (scratch = io.create()));
        if (!item)
        {
            device->mark_failed();
            return false;
        }
        if (!read_client(device, io.as_client(item)))
        {
            if (keep)
                io.destroy(item);
            else
                io.destroy(scratch);
            return false;
        }
        if (keep && !list.add(item))
        {
            io.destroy(item);
            device->mark_failed();
            return false;
        }
    }
    if (scratch)
        io.destroy(scratch);
    return true;
}

// Records a list's writer asks memory for ahead of the one it writes.
constexpr int32_t records_ahead = 8;

// A record's first two cache lines, which hold the fields of most.
void prefetch_record(const void* record)
{
    if (const char* at = static_cast<const char*>(record))
    {
        __builtin_prefetch(at);
        __builtin_prefetch(at + 64);
    }
}

// Writes the records of the list from `first` on.
bool write_records(DATA_DEVICE* device, const PTRARRAY& list, const LIST_IO& io, int32_t first)
{
    // A list's records lie wherever the games made them, so each would wait its turn for
    // memory: asking for those a few places ahead lets the waits overlap.
    for (int32_t i = first; i < list.count && i < first + records_ahead; i++)
        prefetch_record(list.items[i]);
    for (int32_t i = first; i < list.count; i++)
    {
        if (i + records_ahead < list.count)
            prefetch_record(list.items[i + records_ahead]);
        if (!write_client(device, io.as_client(list.items[i])))
            return false;
    }
    return true;
}

// The place in PLAYER_KEPT_LISTS of a list whose records no game changes once it has let
// the player go; -1 for the others (season lines, records against pitchers and streaks
// change in place all season, and the rest are short).
int32_t kept_slot_of(const LIST_IO& io)
{
    if (io.list == &PLAYER::game_batting_lines)
        return 0;
    if (io.list == &PLAYER::plate_appearance_records)
        return 1;
    if (io.list == &PLAYER::game_pitching_lines)
        return 2;
    return -1;
}

// Whether a game under way still adds to some of his lines or plate appearances: its
// links name them until the game lets him go, and only fresh records are ever linked.
bool is_in_a_game(const PLAYER* player)
{
    return player->game_batting_line != nullptr || player->game_pitching_line != nullptr ||
           player->last_plate_appearance != nullptr || player->game_plate_appearances.count > 0;
}

// Where the records new since the last save are encoded before they join the kept bytes.
RECORD_BUFFER_DEVICE& get_scratch_device(int32_t swap)
{
    thread_local RECORD_BUFFER_DEVICE scratch;
    scratch.clear();
    scratch.set_swap(swap);
    return scratch;
}

// Mixes the pointers of slots first .. end into hash: the slots lie together, so this
// reads a few cache lines where the records would be one each.
uint64_t hash_slots(uint64_t hash, void* const* slots, int32_t first, int32_t end)
{
    for (int32_t i = first; i < end; ++i)
    {
        hash = (hash ^ static_cast<uint64_t>(reinterpret_cast<uintptr_t>(slots[i]))) * 0x9e3779b97f4a7c15ull;
        hash ^= hash >> 29;
    }
    return hash;
}

constexpr uint64_t empty_slots_hash = 1469598103934665603ull;

// The list from its kept bytes while its slots still start with the kept records, and
// the records after them encoded once, then kept too unless a game may still change them.
bool write_kept_list(DATA_DEVICE* device, PLAYER* player, const LIST_IO& io, PLAYER_KEPT_LIST& kept)
{
    const PTRARRAY& list = player->*io.list;
    const bool valid =
        kept.swap == device->get_swap() && kept.records <= list.count &&
        (kept.records == 0 || hash_slots(empty_slots_hash, list.items, 0, kept.records) == kept.slots_hash);
    if (!valid)
    {
        kept.records = 0;
        std::vector<uint8_t>().swap(kept.bytes);
        kept.swap = device->get_swap();
    }
    if (!device->write_long(list.count))
        return false;
    const int32_t first_new = kept.records;
    if (first_new == 0)
        kept.slots_hash = empty_slots_hash;
    if (first_new < list.count && !is_in_a_game(player))
    {
        RECORD_BUFFER_DEVICE& scratch = get_scratch_device(kept.swap);
        if (!write_records(&scratch, list, io, first_new) || scratch.has_failed())
        {
            device->mark_failed();
            return false;
        }
        // Exactly as large as the bytes: thousands of players keep their season's log.
        std::vector<uint8_t> joined;
        joined.reserve(kept.bytes.size() + static_cast<size_t>(scratch.get_size()));
        joined.insert(joined.end(), kept.bytes.begin(), kept.bytes.end());
        joined.insert(joined.end(), scratch.get_data(), scratch.get_data() + scratch.get_size());
        kept.bytes.swap(joined);
        kept.slots_hash = hash_slots(kept.slots_hash, list.items, first_new, list.count);
        kept.records = list.count;
    }
    if (!kept.bytes.empty())
    {
        const int32_t length = static_cast<int32_t>(kept.bytes.size());
        if (!device->check_transfer(device->write(kept.bytes.data(), length), length))
            return false;
    }
    return write_records(device, list, io, kept.records);
}

bool write_list(DATA_DEVICE* device, PLAYER* player, const LIST_IO& io)
{
    PTRARRAY& list = player->*io.list;
    if (const int32_t slot = kept_slot_of(io); slot >= 0 && (list.count > 0 || player->kept_lists))
    {
        if (!player->kept_lists)
            player->kept_lists.reset(new (std::nothrow) PLAYER_KEPT_LISTS());
        if (player->kept_lists)
            return write_kept_list(device, player, io, player->kept_lists->lists[slot]);
    }
    if (!device->write_long(list.count))
        return false;
    return write_records(device, list, io, 0);
}

bool is_scouting_list(const LIST_IO& io)
{
    return io.list == &PLAYER::scouting_reports;
}

// Saves sort the lists of many players on worker threads.
std::atomic<uint32_t> yearly_records_order_generation{0};

// The yearly lists are nearly always in order already (each save and load leaves them
// so): a look along the list costs less than the merge sort and its scratch array. The
// year comparators are consistent, so a list found in order is what the sort would give.
void sort_by_year(PTRARRAY& list, PTRARRAY_COMPARATOR comparator)
{
    for (int32_t i = 1; i < list.count; ++i)
        if (comparator(list.items[i - 1], list.items[i], 1) > 0)
        {
            yearly_records_order_generation.fetch_add(1, std::memory_order_relaxed);
            list.sort(comparator, 1);
            return;
        }
}

void sort_yearly_records(PLAYER* player)
{
    sort_by_year(player->yearly_batting_records, &compare_batting_records_by_year);
    sort_by_year(player->yearly_pitching_records, &compare_pitching_records_by_year);
    sort_by_year(player->yearly_fielding_records, &compare_fielding_records_by_year);
}
} // namespace player_lists_impl

bool PLAYER::read_lists(DATA_DEVICE* device, int32_t version, bool lazy)
{
    using namespace player_lists_impl;
    forget_kept_lists();
    free_scouting_reports();
    for (const LIST_IO& io : stored_lists)
    {
        if (version < io.first_version)
            continue;
        const bool keep = !lazy || io.kept_when_lazy;
        // A record read twice replaces what the player held.
        if (keep && !is_scouting_list(io))
            delete_items(&(this->*io.list), io.destroy);
        if (!read_list(device, this, io, keep))
            return false;
    }
    if (!lazy)
    {
        // Every loaded player holds his yearly records in this order; the sort is
        // stable, so records of one year, level and league keep their stored order.
        sort_yearly_records(this);
    }
    records_loaded = lazy ? 0 : 1;
    season_line_clock().note_records_arrived(id);
    return true;
}

bool PLAYER::write_lists(DATA_DEVICE* device, int32_t version)
{
    using namespace player_lists_impl;
    // Each list's slots lie apart from the player and from each other.
    for (const LIST_IO& io : stored_lists)
        if (const PTRARRAY& list = this->*io.list; list.items != nullptr)
            __builtin_prefetch(list.items);
    // Games add a year's records as positions and levels come up; they are stored in
    // the order loading gives them, so that a save of a reopened game is the same.
    if (records_loaded)
        sort_yearly_records(this);
    for (const LIST_IO& io : stored_lists)
        if (version >= io.first_version && !write_list(device, this, io))
            return false;
    return true;
}

void PLAYER::delete_owned_lists()
{
    using namespace player_lists_impl;
    forget_kept_lists();
    for (const LIST_IO& io : stored_lists)
        if (!is_scouting_list(io))
            delete_items(&(this->*io.list), io.destroy);
}

namespace player_lists_impl
{
// A save drops the lists of many retired players at once on worker threads.
std::atomic<uint32_t> stats_records_generation{0};
} // namespace player_lists_impl

uint32_t get_yearly_records_order_generation()
{
    return player_lists_impl::yearly_records_order_generation.load(std::memory_order_relaxed);
}

uint32_t get_stats_records_generation()
{
    return player_lists_impl::stats_records_generation.load(std::memory_order_relaxed);
}

namespace player_lists_impl
{
// Made just after the clock of record changes and so gone just before it: a player that
// outlives both (one held by a static of the program's end) frees his lists unnoted.
bool clock_gone = false;
struct CLOCK_WATCH
{
    CLOCK_WATCH() { season_line_clock(); }
    ~CLOCK_WATCH() { clock_gone = true; }
};
} // namespace player_lists_impl

void PLAYER::note_records_let_go()
{
    using namespace player_lists_impl;
    // Lists that borrowed pointers to anybody's records must collect them again; what is
    // kept of his own lines alone (keyed by him, checked against the clock) forgets only
    // him: the storage of his lists may come back holding other lines, and until then
    // his lists are not the ones summed. The world's retired men let theirs go at every
    // save, and the rest of the world's kept sums stand.
    stats_records_generation.fetch_add(1, std::memory_order_relaxed);
    if (clock_gone)
        return;
    static const CLOCK_WATCH watch;
    season_line_clock().note_change(id);
}

void PLAYER::free_stats_records()
{
    note_records_let_go();
    delete_owned_lists();
    contract_offers.free_all(); // the database owns the offers
    free_game_pitches();
    records_loaded = 0;
}

void PLAYER::leave_stats_records(PLAYER_LEFT_RECORDS& left)
{
    using namespace player_lists_impl;
    note_records_let_go();
    forget_kept_lists();
    for (const LIST_IO& io : stored_lists)
    {
        if (is_scouting_list(io))
            continue;
        PTRARRAY& list = this->*io.list;
        left.add(list.items, list.count, io.destroy);
        // The slots went with the records: the list starts afresh.
        list.items = nullptr;
        list.count = 0;
        list.capacity = 0;
    }
    contract_offers.free_all(); // the database owns the offers
    free_game_pitches();
    records_loaded = 0;
}

void PLAYER::forget_kept_lists()
{
    kept_lists.reset();
    // Every writer of whole lists comes here; the streak places may no longer hold.
    streak_places_valid = 0;
}

void PLAYER::free_scouting_reports()
{
    player_lists_impl::delete_items(&scouting_reports,
                                    &player_lists_impl::destroy_item<SCOUTING_REPORT>);
}

int32_t PLAYER::get_last_season_year() const
{
    const PTRARRAY& list = position == POSITION_PITCHER ? yearly_pitching_records
                                                        : yearly_batting_records;
    if (list.count == 0)
        return 0;
    if (position == POSITION_PITCHER)
        return static_cast<const BASIC_PITCHING_STATS*>(list.items[list.count - 1])->year;
    return static_cast<const BASIC_BATTING_STATS*>(list.items[list.count - 1])->year;
}

namespace player_erase_impl
{
// Deletes the records of the league (every record for league 0), keeping the order of
// the others.
template <typename RECORD> void erase_league_records(PTRARRAY& list, int32_t league_id)
{
    int32_t kept = 0;
    for (int32_t i = 0; i < list.count; ++i)
    {
        auto* record = static_cast<RECORD*>(list.items[i]);
        if (record != nullptr && (league_id == 0 || record->league_id == league_id))
            delete record;
        else
            list.items[kept++] = record;
    }
    list.count = kept;
}
} // namespace player_erase_impl

void PLAYER::erase_statistics(int32_t league_id)
{
    using namespace player_erase_impl;
    note_records_let_go();
    forget_kept_lists();
    erase_league_records<BASIC_BATTING_STATS>(yearly_batting_records, league_id);
    erase_league_records<BASIC_BATTING_STATS>(real_batting_records, league_id);
    erase_league_records<BASIC_BATTING_STATS>(neutral_batting_records, league_id);
    erase_league_records<BASIC_BATTING_STATS>(game_batting_lines, league_id);
    erase_league_records<BASIC_PITCHING_STATS>(yearly_pitching_records, league_id);
    erase_league_records<BASIC_PITCHING_STATS>(real_pitching_records, league_id);
    erase_league_records<BASIC_PITCHING_STATS>(neutral_pitching_records, league_id);
    erase_league_records<BASIC_PITCHING_STATS>(game_pitching_lines, league_id);
    erase_league_records<BASIC_FIELDING_STATS>(yearly_fielding_records, league_id);
    erase_league_records<BASIC_FIELDING_STATS>(real_fielding_records, league_id);
    erase_league_records<BASIC_FIELDING_STATS>(neutral_fielding_records, league_id);
    erase_league_records<PLAYER_AWARD>(awards, league_id);
    erase_league_records<PLAYER_STREAK>(streaks, league_id);
    erase_league_records<PLAYER_LEAGUE_LEADER>(league_leaders, league_id);
    streak_places_valid = 0;
    // The game log's plate appearances and the career lines against pitchers carry no
    // league: they go with every league's statistics only.
    if (league_id == 0)
    {
        for (int32_t i = 0; i < plate_appearance_records.count; ++i)
            delete static_cast<SHORT_BATTING_STATS*>(plate_appearance_records.items[i]);
        plate_appearance_records.count = 0;
        for (int32_t i = 0; i < batter_vs_pitcher_records.count; ++i)
            delete static_cast<INDIVIDUAL_BATTING_STATS*>(batter_vs_pitcher_records.items[i]);
        batter_vs_pitcher_records.count = 0;
    }
}
