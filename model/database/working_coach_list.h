#pragma once
// The game's coaches still at work, walked in slot order. The database keeps every coach
// who ever worked (a retired man keeps his career for the pages), so a walk of
// db->coaches reads more retired men every year; the daily routines want only those at
// work. Retirement and deletion are for good, and a man joins or a slot changes hands
// only through what moves DATABASE::coach_additions or the list of slots itself, so a
// list of the working ones, made again when either moved, names every coach a full walk
// would take (each may have retired or gone since, and is asked again). Nothing of this
// is stored.
#include <cstdint>
#include <vector>

#include "model/database/database.h"
#include "model/people/coach.h"

namespace working_coach_list_impl
{
struct KEPT
{
    const DATABASE* game = nullptr;
    uint64_t serial = 0;
    uint64_t additions = 0;
    void* const* slots = nullptr;
    int32_t slot_count = 0;
    // Made again each time the list is: a walk that finds it changed under it goes on
    // over db->coaches itself.
    uint64_t generation = 0;
    // The coaches at work when the list was made, in slot order, and their slots.
    std::vector<COACH*> working;
    std::vector<int32_t> working_slots;

    bool matches(const DATABASE& database) const
    {
        return game == &database && serial == database.instance_serial && additions == database.coach_additions &&
               slots == database.coaches.items && slot_count == database.coaches.count;
    }
};

// The kept list, made again first when the game's coaches changed since.
const KEPT& get_kept(const DATABASE& database);

inline bool is_working(const COACH* coach)
{
    return coach != nullptr && !coach->is_deleted() && coach->retired == 0;
}

// How far ahead of the coach visited the daily walk asks for a coach's record, and for
// the newest of his seasons (a manager's, read again on each day of his games). The
// coaches' day reads nearly all of each record, and the coaches hired over the years lie
// all over a heap that keeps the world's history, where those of a new world lay
// together: each record waited for memory in turn.
constexpr size_t RECORD_AHEAD = 4;
constexpr size_t SEASON_AHEAD = 2;

inline void ask_ahead(const std::vector<COACH*>& working, size_t k)
{
    if (k + RECORD_AHEAD < working.size())
        if (const COACH* far = working[k + RECORD_AHEAD])
            for (size_t offset = 0; offset < sizeof(COACH); offset += 64)
                __builtin_prefetch(reinterpret_cast<const char*>(far) + offset);
    if (k + SEASON_AHEAD < working.size())
        if (const COACH* nearer = working[k + SEASON_AHEAD]; nearer != nullptr && nearer->history.count > 0)
            __builtin_prefetch(nearer->history.items[nearer->history.count - 1]);
}
} // namespace working_coach_list_impl

// Calls visit(COACH&) for each coach of the game not retired and not deleted, in slot
// order, as a walk over db->coaches does. For a visit that only reads: nothing it does may
// add, free or retire a coach (the list is taken as it is when the walk starts). Only
// those that pass wanted(const COACH&) too, asked first: a walk after a few coaches (those
// holding offers) reads no more of the others than that.
template <typename WANTED, typename VISIT>
void for_each_working_coach(const DATABASE& database, WANTED wanted, VISIT visit)
{
    for (COACH* coach : working_coach_list_impl::get_kept(database).working)
        if (wanted(*coach) && working_coach_list_impl::is_working(coach))
            visit(*coach);
}

template <typename VISIT> void for_each_working_coach(const DATABASE& database, VISIT visit)
{
    for_each_working_coach(database, [](const COACH&) { return true; }, visit);
}

// The same for a visit that may change the game's coaches, exactly as a walk over
// db->coaches that asks each coach as it comes to him: coaches retired on the way are not
// visited, and when a coach joins during the walk it goes on over db->coaches from the
// slot it reached.
template <typename VISIT> void for_each_working_coach_as_they_change(const DATABASE& database, VISIT visit)
{
    using namespace working_coach_list_impl;
    const KEPT& kept = get_kept(database);
    const uint64_t generation = kept.generation;
    int32_t next = 0;
    for (size_t k = 0;; ++k)
    {
        if (kept.generation != generation || !kept.matches(database))
        {
            for (int32_t i = next; i < database.coaches.count; ++i)
                if (COACH* coach = static_cast<COACH*>(database.coaches.items[i]); is_working(coach))
                    visit(*coach);
            return;
        }
        if (k >= kept.working.size())
            return;
        next = kept.working_slots[k] + 1;
        ask_ahead(kept.working, k);
        if (COACH* coach = kept.working[k]; is_working(coach))
            visit(*coach);
    }
}
