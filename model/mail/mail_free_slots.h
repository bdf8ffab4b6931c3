#pragma once
// The free slots of one of the message store's arrays, smallest first.
//
// A stored message or recipient takes the first deleted slot of its array. Looking for
// it from the start on every add would make a long-running game's posting quadratic,
// so the store keeps the deleted slots in a min-heap: a deletion pushes its slot, an
// add pops the smallest one. Only after the array was filled or freed behind the
// store's back (a load, a reset) does the next add rebuild the heap with one pass.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/ptrarray.h"

class MAIL_FREE_SLOTS
{
  public:
    // The next take rebuilds from the array.
    void invalidate()
    {
        known = false;
        heap.clear();
    }

    // A slot was just flagged deleted.
    void note_freed(int32_t slot)
    {
        if (!known)
            return;
        heap.push_back(slot);
        std::push_heap(heap.begin(), heap.end(), std::greater<int32_t>());
    }

    // The first deleted slot of the array, taken off the heap, or -1 when none is
    // deleted. `is_free` tells whether the item of a slot is flagged deleted; entries
    // whose slot was taken or undeleted meanwhile are dropped on the way.
    template <typename T, typename F> int32_t take_first(const PTRARRAY& array, F is_free)
    {
        if (!known || tracked_count != array.count)
            rebuild<T>(array, is_free);
        while (!heap.empty())
        {
            std::pop_heap(heap.begin(), heap.end(), std::greater<int32_t>());
            const int32_t slot = heap.back();
            heap.pop_back();
            if (slot < array.count && is_free_slot<T>(array, slot, is_free))
                return slot;
        }
        return -1;
    }

    // The store appended one item after take_first found no free slot.
    void note_appended(const PTRARRAY& array)
    {
        if (known && array.count == tracked_count + 1)
            tracked_count = array.count;
        else
            invalidate();
    }

  private:
    // An empty (null) slot is never taken: only a flagged object is.
    template <typename T, typename F> static bool is_free_slot(const PTRARRAY& array, int32_t slot, F is_free)
    {
        T* item = static_cast<T*>(array.items[slot]);
        return item != nullptr && is_free(item);
    }

    template <typename T, typename F> void rebuild(const PTRARRAY& array, F is_free)
    {
        heap.clear();
        for (int32_t slot = 0; slot < array.count; ++slot)
            if (is_free_slot<T>(array, slot, is_free))
                heap.push_back(slot);
        // Ascending slots already form a valid min-heap.
        tracked_count = array.count;
        known = true;
    }

    std::vector<int32_t> heap;
    int32_t tracked_count = 0;
    bool known = false;
};
