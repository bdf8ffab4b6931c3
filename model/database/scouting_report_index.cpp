#include "model/database/scouting_report_index.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

#include "model/database/database.h"
#include "model/people/scouting_report.h"

namespace scouting_report_index_impl
{
// Player id -> first slot. The ratings and roster pages ask for every player of every
// club, so the answer is a step into a table by id; an id far past the list's size (a
// stray or remapped one) goes to a map beside it rather than stretching the table.
class FIRST_SLOTS
{
  public:
    void clear()
    {
        table.clear();
        overflow.clear();
    }
    // Room by id for the ids of a list of that many reports whose highest id is given.
    void reserve_for(int32_t report_count, int32_t highest_id)
    {
        table.assign(
            static_cast<size_t>(std::clamp<int64_t>(int64_t{highest_id} + 1, 0, limit(report_count))), NONE);
    }
    // The slot held for the id, -1 when none.
    int32_t find(int32_t player_id) const
    {
        if (static_cast<uint32_t>(player_id) < table.size())
            return table[static_cast<size_t>(player_id)];
        const auto found = overflow.find(player_id);
        return found != overflow.end() ? found->second : NONE;
    }
    // Holds the slot for the id unless an earlier one is held already. A list the
    // database fills report by report grows its table as it goes (the list now holds
    // report_count reports).
    void keep_first(int32_t player_id, int32_t slot, int32_t report_count)
    {
        if (player_id >= 0 && static_cast<size_t>(player_id) >= table.size() &&
            player_id < limit(report_count))
            grow(std::min<int64_t>(std::max<int64_t>(int64_t{player_id} + 1, int64_t{3} * table.size() / 2),
                                   limit(report_count)));
        if (static_cast<uint32_t>(player_id) < table.size())
        {
            int32_t& held = table[static_cast<size_t>(player_id)];
            if (held == NONE || held > slot)
                held = slot;
            return;
        }
        auto [at, added] = overflow.emplace(player_id, slot);
        if (!added && at->second > slot)
            at->second = slot;
    }

  private:
    static constexpr int32_t NONE = -1;
    static constexpr int64_t TABLE_SLACK = 65536;

    static int64_t limit(int32_t report_count)
    {
        return 4 * static_cast<int64_t>(report_count) + TABLE_SLACK;
    }
    // The ids the table covers now leave the map, which never holds one the table covers.
    void grow(int64_t size)
    {
        table.resize(static_cast<size_t>(size), NONE);
        for (auto at = overflow.begin(); at != overflow.end();)
            if (static_cast<uint32_t>(at->first) < table.size())
            {
                table[static_cast<size_t>(at->first)] = at->second;
                at = overflow.erase(at);
            }
            else
                ++at;
    }
    std::vector<int32_t> table;
    std::unordered_map<int32_t, int32_t> overflow;
};

struct LIST_INDEX
{
    void* const* items = nullptr;
    int32_t count = -1;
    FIRST_SLOTS first_slot;
    // The first deleted slot (-1 none) as of the list's items and count noted with it.
    void* const* deleted_items = nullptr;
    int32_t deleted_count = -1;
    int32_t first_deleted = -1;
};

struct INDEXES
{
    uint64_t serial = 0; // of the open game they were made for
    std::unordered_map<const PTRARRAY*, LIST_INDEX> lists;
    // The list asked last and its index: a page asks of one club's list for each of its
    // players in turn. (An element of the map stays where it is as others are added.)
    const PTRARRAY* last_list = nullptr;
    LIST_INDEX* last_index = nullptr;

    void clear()
    {
        lists.clear();
        last_list = nullptr;
        last_index = nullptr;
    }
    LIST_INDEX& of(const PTRARRAY& list)
    {
        if (last_list != &list)
        {
            last_index = &lists[&list];
            last_list = &list;
        }
        return *last_index;
    }
};

INDEXES& indexes()
{
    static INDEXES all;
    const uint64_t serial = db != nullptr ? db->instance_serial : 0;
    if (all.serial != serial)
    {
        all.clear();
        all.serial = serial;
    }
    return all;
}

SCOUTING_REPORT* live_report(const PTRARRAY& list, int32_t slot)
{
    if (slot < 0 || slot >= list.count)
        return nullptr;
    auto* report = static_cast<SCOUTING_REPORT*>(list.items[slot]);
    return report != nullptr && !report->is_deleted() ? report : nullptr;
}

void rebuild(LIST_INDEX& index, const PTRARRAY& list)
{
    int32_t highest_id = -1;
    for (int32_t i = 0; i < list.count; ++i)
        if (const SCOUTING_REPORT* report = live_report(list, i))
            highest_id = std::max(highest_id, report->player_id);
    index.first_slot.clear();
    index.first_slot.reserve_for(list.count, highest_id);
    for (int32_t i = 0; i < list.count; ++i)
        if (const SCOUTING_REPORT* report = live_report(list, i))
            index.first_slot.keep_first(report->player_id, i, list.count);
    index.items = list.items;
    index.count = list.count;
}

bool passes(const SCOUTING_REPORT* report, int32_t player_id, int32_t scout_id)
{
    return report != nullptr && report->player_id == player_id && (scout_id == 0 || report->scout_id == scout_id);
}

SCOUTING_REPORT* scan(const PTRARRAY& list, int32_t player_id, int32_t scout_id)
{
    for (int32_t i = 0; i < list.count; ++i)
        if (SCOUTING_REPORT* report = live_report(list, i); passes(report, player_id, scout_id))
            return report;
    return nullptr;
}
} // namespace scouting_report_index_impl

int32_t find_first_deleted_report(const PTRARRAY& list)
{
    using namespace scouting_report_index_impl;
    LIST_INDEX& index = indexes().of(list);
    if (index.deleted_items != list.items || index.deleted_count != list.count)
    {
        index.first_deleted = -1;
        for (int32_t i = 0; i < list.count && index.first_deleted < 0; ++i)
        {
            const auto* report = static_cast<const SCOUTING_REPORT*>(list.items[i]);
            if (report != nullptr && report->is_deleted())
                index.first_deleted = i;
        }
        index.deleted_items = list.items;
        index.deleted_count = list.count;
    }
    return index.first_deleted;
}

SCOUTING_REPORT* find_report_in_list(const PTRARRAY& list, int32_t player_id, int32_t scout_id)
{
    using namespace scouting_report_index_impl;
    LIST_INDEX& index = indexes().of(list);
    for (int32_t attempt = 0; attempt < 2; ++attempt)
    {
        if (index.items != list.items || index.count != list.count || attempt == 1)
            rebuild(index, list);
        const int32_t slot = index.first_slot.find(player_id);
        if (slot < 0)
            return nullptr;
        SCOUTING_REPORT* report = live_report(list, slot);
        if (report != nullptr && report->player_id == player_id)
            // Another scout's report of the player in the same list: the walk decides.
            return passes(report, player_id, scout_id) ? report : scan(list, player_id, scout_id);
    }
    return nullptr;
}

void note_report_put(const PTRARRAY& list, int32_t slot)
{
    using namespace scouting_report_index_impl;
    auto& lists = indexes().lists;
    const auto held = lists.find(&list);
    if (held == lists.end())
        return;
    LIST_INDEX& index = held->second;
    // The deleted slot: a reuse fills the first one, so the next is searched from there;
    // an append leaves it where it was.
    if (index.deleted_count >= 0)
    {
        const bool was_current = slot == list.count - 1 ? index.deleted_count == list.count - 1
                                                        : index.deleted_count == list.count &&
                                                              index.deleted_items == list.items;
        if (was_current && slot != list.count - 1 && slot == index.first_deleted)
        {
            index.first_deleted = -1;
            for (int32_t i = slot + 1; i < list.count && index.first_deleted < 0; ++i)
            {
                const auto* next = static_cast<const SCOUTING_REPORT*>(list.items[i]);
                if (next != nullptr && next->is_deleted())
                    index.first_deleted = i;
            }
        }
        index.deleted_items = list.items;
        index.deleted_count = was_current ? list.count : -1;
    }
    // Only an index that was current before the put can be kept up; any other is built
    // again on its next use.
    const bool appended = slot == list.count - 1 && index.count == list.count - 1;
    const bool reused = slot < list.count && index.count == list.count && index.items == list.items;
    const SCOUTING_REPORT* report = live_report(list, slot);
    if ((!appended && !reused) || report == nullptr)
    {
        index.count = -1;
        return;
    }
    index.items = list.items;
    index.count = list.count;
    index.first_slot.keep_first(report->player_id, slot, list.count);
}

void reset_scouting_report_indexes()
{
    scouting_report_index_impl::indexes().clear();
}
