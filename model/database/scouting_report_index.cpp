#include "model/database/scouting_report_index.h"

#include <unordered_map>

#include "model/database/database.h"
#include "model/people/scouting_report.h"

namespace scouting_report_index_impl
{
struct LIST_INDEX
{
    void* const* items = nullptr;
    int32_t count = -1;
    std::unordered_map<int32_t, int32_t> first_slot; // player id -> slot
    // The first deleted slot (-1 none) as of the list's items and count noted with it.
    void* const* deleted_items = nullptr;
    int32_t deleted_count = -1;
    int32_t first_deleted = -1;
};

struct INDEXES
{
    uint64_t serial = 0; // of the open game they were made for
    std::unordered_map<const PTRARRAY*, LIST_INDEX> lists;
};

INDEXES& indexes()
{
    static INDEXES all;
    const uint64_t serial = db != nullptr ? db->instance_serial : 0;
    if (all.serial != serial)
    {
        all.lists.clear();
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
    index.first_slot.clear();
    index.first_slot.reserve(static_cast<size_t>(list.count));
    for (int32_t i = 0; i < list.count; ++i)
        if (const SCOUTING_REPORT* report = live_report(list, i))
            index.first_slot.emplace(report->player_id, i);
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
    LIST_INDEX& index = indexes().lists[&list];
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
    LIST_INDEX& index = indexes().lists[&list];
    for (int32_t attempt = 0; attempt < 2; ++attempt)
    {
        if (index.items != list.items || index.count != list.count || attempt == 1)
            rebuild(index, list);
        const auto found = index.first_slot.find(player_id);
        if (found == index.first_slot.end())
            return nullptr;
        SCOUTING_REPORT* report = live_report(list, found->second);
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
    const auto first = index.first_slot.find(report->player_id);
    if (first == index.first_slot.end() || first->second > slot)
        index.first_slot[report->player_id] = slot;
}

void reset_scouting_report_indexes()
{
    scouting_report_index_impl::indexes().lists.clear();
}
