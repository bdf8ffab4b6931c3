#pragma once
// The lists a page node keeps (its children, its labels, its link buttons and its border
// strips) and the parser's stack of open nodes. A statistics page has tens of thousands
// of nodes and nearly every list holds one item or none (a cell's one text run, a run's
// one label), so the first item stands in the list itself and slots are allocated only
// for a second one.
#include "platform/ptrarray.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>

class HTML_NODE_LIST
{
  public:
    HTML_NODE_LIST() = default;
    ~HTML_NODE_LIST() { release_slots(); }
    // The first slot lives in the list: it is never copied or moved.
    HTML_NODE_LIST(const HTML_NODE_LIST&) = delete;
    HTML_NODE_LIST& operator=(const HTML_NODE_LIST&) = delete;

    void** items = &first;
    int32_t count = 0;
    int32_t capacity = 1;
    // Slots added when a full list grows; a parent of many children raises it.
    int16_t grow_step = 10;

    // Appends at index count; false (list unchanged) when memory fails.
    bool add(void* item)
    {
        if (count < capacity) [[likely]]
        {
            items[count++] = item;
            return true;
        }
        return grow_and_add(item);
    }
    // Drops the item and moves the later ones down (order kept). False for a bad index.
    bool remove_at(int32_t index)
    {
        if (index < 0 || index >= count)
            return false;
        if (index == count - 1)
        {
            --count;
            return true;
        }
        std::memmove(items + index, items + index + 1, sizeof(void*) * static_cast<size_t>(count - index - 1));
        --count;
        return true;
    }
    // Drops every item; the slots stay.
    void clear() { count = 0; }
    // Drops every item and frees the allocated slots.
    void free_all()
    {
        release_slots();
        count = 0;
    }
    // The stable merge sort of the toolkit's lists, so an order (ties and all) is the one
    // a list of theirs would take.
    void sort(PTRARRAY_COMPARATOR comparator, int32_t extra)
    {
        if (comparator == nullptr || count < 2)
            return;
        PTRARRAY sorted(1, count);
        for (int32_t i = 0; i < count; ++i)
            if (!sorted.add(items[i]))
                return;
        sorted.sort(comparator, extra);
        std::memcpy(items, sorted.items, sizeof(void*) * static_cast<size_t>(count));
    }

  private:
    bool grow_and_add(void* item)
    {
        const int32_t step = grow_step >= 1 ? grow_step : 10;
        if (step > INT32_MAX - capacity)
            return false;
        const int32_t grown_capacity = capacity + step;
        void** grown = items == &first ? static_cast<void**>(std::malloc(sizeof(void*) * static_cast<size_t>(grown_capacity)))
                                       : static_cast<void**>(std::realloc(items, sizeof(void*) * static_cast<size_t>(grown_capacity)));
        if (grown == nullptr)
            return false;
        if (items == &first)
            grown[0] = first;
        items = grown;
        capacity = grown_capacity;
        items[count++] = item;
        return true;
    }
    void release_slots()
    {
        if (items != &first)
            std::free(items);
        items = &first;
        capacity = 1;
    }

    void* first = nullptr;
};
