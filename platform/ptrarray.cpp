#include "platform/ptrarray.h"

#include "platform/kwel_string.h"

#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace ptrarray_impl
{
// The comparator of the sort or search under way, for compare_thunk. Saved and put
// back around each call, so a comparator that itself sorts another array does no harm.
PTRARRAY_COMPARATOR g_comparator = nullptr;
int32_t g_extra = 0;

struct SCOPED_COMPARATOR
{
    PTRARRAY_COMPARATOR saved_comparator;
    int32_t saved_extra;
    SCOPED_COMPARATOR(PTRARRAY_COMPARATOR comparator, int32_t extra)
        : saved_comparator(g_comparator), saved_extra(g_extra)
    {
        g_comparator = comparator;
        g_extra = extra;
    }
    ~SCOPED_COMPARATOR()
    {
        g_comparator = saved_comparator;
        g_extra = saved_extra;
    }
};
} // namespace ptrarray_impl

PTRARRAY::PTRARRAY(int32_t step, int32_t initial)
{
    int16_t s = static_cast<int16_t>(step);
    grow_step = (s >= 1 && s <= 1024) ? s : 10;
    initial_size = initial > 0 ? initial : 0;
}

PTRARRAY::~PTRARRAY()
{
    // Only the slots: a derived delete_item is gone by now, and the callback (if any)
    // is told through this class's delete_item.
    free_all();
}

bool PTRARRAY::grow_and_add(void* item)
{
    if (count == capacity)
    {
        int32_t extra = grow_step;
        if (items == nullptr && initial_size > extra)
            extra = initial_size;
        if (extra > INT32_MAX - capacity)
            return false;
        const int32_t new_capacity = capacity + extra;
        void** grown = static_cast<void**>(std::realloc(items, sizeof(void*) * static_cast<size_t>(new_capacity)));
        if (grown == nullptr)
            return false;
        for (int32_t i = capacity; i < new_capacity; ++i)
            grown[i] = nullptr;
        items = grown;
        capacity = new_capacity;
    }
    items[count++] = item;
    return true;
}

bool PTRARRAY::remove_at(int32_t index)
{
    if (index < 0 || index >= count)
        return false;
    delete_item(index);
    for (int32_t i = index + 1; i < count; ++i)
        items[i - 1] = items[i];
    --count;
    return true;
}

bool PTRARRAY::remove_fast(int32_t index)
{
    if (index < 0 || index >= count)
        return false;
    delete_item(index);
    items[index] = items[count - 1];
    --count;
    return true;
}

void PTRARRAY::clear()
{
    if (delete_callback != nullptr)
        for (int32_t i = 0; i < count; ++i)
            delete_item(i);
    count = 0;
}

void PTRARRAY::free_all()
{
    clear();
    std::free(items);
    items = nullptr;
    capacity = 0;
}

void PTRARRAY::delete_item(int32_t index)
{
    if (delete_callback != nullptr)
        delete_callback(items[index], index);
}

int PTRARRAY::compare_thunk(const void* a, const void* b)
{
    // Only the sign is used, taken from the whole result: a comparator returning the
    // difference of two salaries must not see it cut to 16 bits.
    const int32_t result = ptrarray_impl::g_comparator(*static_cast<void* const*>(a), *static_cast<void* const*>(b),
                                                       ptrarray_impl::g_extra);
    return (result > 0) - (result < 0);
}

void PTRARRAY::sort_head(PTRARRAY_COMPARATOR comparator, int32_t extra, int32_t keep)
{
    if (comparator == nullptr || keep <= 0 || count <= keep)
    {
        sort(comparator, extra);
        return;
    }
    // The best so far by index, in order: an item goes after every kept item that is not
    // worse, as the stable sort would place it, and the worst falls off the end.
    std::vector<int32_t> best;
    best.reserve(static_cast<size_t>(keep) + 1);
    for (int32_t i = 0; i < count; ++i)
    {
        if (static_cast<int32_t>(best.size()) == keep && comparator(items[best.back()], items[i], extra) <= 0)
            continue;
        size_t place = best.size();
        while (place > 0 && comparator(items[best[place - 1]], items[i], extra) > 0)
            --place;
        best.insert(best.begin() + static_cast<std::ptrdiff_t>(place), i);
        if (static_cast<int32_t>(best.size()) > keep)
            best.pop_back();
    }
    std::vector<bool> in_head(static_cast<size_t>(count), false);
    std::vector<void*> order;
    order.reserve(static_cast<size_t>(count));
    for (int32_t index : best)
    {
        in_head[static_cast<size_t>(index)] = true;
        order.push_back(items[index]);
    }
    for (int32_t i = 0; i < count; ++i)
        if (!in_head[static_cast<size_t>(i)])
            order.push_back(items[i]);
    for (int32_t i = 0; i < count; ++i)
        items[i] = order[static_cast<size_t>(i)];
}

void PTRARRAY::sort(PTRARRAY_COMPARATOR comparator, int32_t extra)
{
    if (comparator == nullptr || count < 2)
        return;
    // A merge sort: stable, and every index it touches comes from the counts alone, so a
    // comparator that is not consistent (a missing name, a NaN) can only give an odd
    // order, never a step outside the array as a partitioning sort may take.
    const size_t n = static_cast<size_t>(count);
    void** scratch = static_cast<void**>(std::malloc(n * sizeof(void*)));
    if (scratch == nullptr)
    {
        // No memory for the merge: insertion sort in place, stable and in bounds too.
        for (size_t i = 1; i < n; ++i)
        {
            void* item = items[i];
            size_t j = i;
            while (j > 0 && comparator(items[j - 1], item, extra) > 0)
            {
                items[j] = items[j - 1];
                --j;
            }
            items[j] = item;
        }
        return;
    }
    void** from = items;
    void** to = scratch;
    for (size_t width = 1; width < n; width *= 2)
    {
        for (size_t left = 0; left < n; left += 2 * width)
        {
            const size_t middle = left + width < n ? left + width : n;
            const size_t right = left + 2 * width < n ? left + 2 * width : n;
            size_t i = left;
            size_t j = middle;
            size_t out = left;
            // The left run wins ties, which keeps equal items in their order.
            while (i < middle && j < right)
                to[out++] = comparator(from[i], from[j], extra) > 0 ? from[j++] : from[i++];
            while (i < middle)
                to[out++] = from[i++];
            while (j < right)
                to[out++] = from[j++];
        }
        void** swap = from;
        from = to;
        to = swap;
    }
    if (from != items)
        std::memcpy(items, from, n * sizeof(void*));
    std::free(scratch);
}

int32_t PTRARRAY::binary_search(const void* key, PTRARRAY_COMPARATOR comparator, int32_t extra) const
{
    if (comparator == nullptr || count <= 0)
        return -1;
    ptrarray_impl::SCOPED_COMPARATOR scope(comparator, extra);
    const void* found = std::bsearch(&key, items, static_cast<size_t>(count), sizeof(void*), &PTRARRAY::compare_thunk);
    if (found == nullptr)
        return -1;
    return static_cast<int32_t>(static_cast<void* const*>(found) - items);
}

KWEL_STRING& PTRARRAY::get_string(int32_t index) const
{
    if (index < 0 || index >= count || items[index] == nullptr)
    {
        // One string without a buffer, made on first use and destroyed at exit.
        static KWEL_STRING empty_string;
        return empty_string;
    }
    return *static_cast<KWEL_STRING*>(items[index]);
}
