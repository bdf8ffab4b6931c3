#pragma once
// The system's growable container: an array of untyped pointers with a count, a
// capacity that grows by a fixed step, an optional per-item delete callback, and
// sorting and bisection through a comparator. Owners walk items[0 .. count - 1]
// directly; most free the items themselves and leave delete_callback unset, so the
// array frees only its slot storage.
#include <cstdint>

class KWEL_STRING;

// Below 0: a goes first; 0: equal; above 0: b goes first. The whole int counts, so a
// comparator may return a difference of two large values.
typedef int32_t (*PTRARRAY_COMPARATOR)(const void* a, const void* b, int32_t extra);
// Told about each item the array drops, with the index it had.
typedef void (*PTRARRAY_DELETE_CALLBACK)(void* item, int32_t index);

class PTRARRAY
{
  public:
    void** items = nullptr;    // the slots; absent until the first add
    int32_t capacity = 0;      // slots allocated
    int32_t count = 0;         // slots in use
    int16_t grow_step = 10;    // slots added when a full array grows; 1 to 1024
    int32_t initial_size = 0;  // least number of slots of the first allocation
    PTRARRAY_DELETE_CALLBACK delete_callback = nullptr;

    // The grow step is taken as a 16-bit number and kept from 1 to 1024, else 10; an
    // initial size of 0 or less gives 0.
    explicit PTRARRAY(int32_t grow_step = 10, int32_t initial_size = 0);
    virtual ~PTRARRAY();
    PTRARRAY(const PTRARRAY&) = delete;
    PTRARRAY& operator=(const PTRARRAY&) = delete;

    // Appends at index count; false (array unchanged) when memory fails.
    bool add(void* item)
    {
        if (count < capacity) [[likely]]
        {
            items[count++] = item;
            return true;
        }
        return grow_and_add(item);
    }
    // The slow half of add, kept out of line: grows a full array by its step (the first
    // allocation by the initial size when that is larger), then appends. Never inlined,
    // also not into an out-of-line copy of add, whose every call would otherwise save and
    // restore the registers only the growing needs.
    [[gnu::noinline]] bool grow_and_add(void* item);
    // Drops the item and moves the later ones down (order kept). False for a bad index.
    bool remove_at(int32_t index);
    // Drops the item and moves the last one into its place. False for a bad index.
    bool remove_fast(int32_t index);
    // Drops every item; the slot storage stays.
    void clear();
    // Drops every item and frees the slot storage; step, initial size and callback stay.
    void free_all();
    // Calls delete_callback (item, index) when one is set.
    virtual void delete_item(int32_t index);

    // Stable merge sort through the comparator; only the sign of its result counts, and
    // it stays within the array whatever the comparator answers.
    void sort(PTRARRAY_COMPARATOR comparator, int32_t extra);
    // Puts first the `keep` items the stable sort would put first, in that order, and
    // leaves the rest after them in their own order: one walk over the array, so a long
    // list of which only the head is read costs no sort. Sorting the result whole gives
    // what sorting the array whole would have given.
    void sort_head(PTRARRAY_COMPARATOR comparator, int32_t extra, int32_t keep);
    // Bisection over a sorted array; the key goes in the place of the comparator's
    // first item. The index of a matching item, or -1.
    int32_t binary_search(const void* key, PTRARRAY_COMPARATOR comparator, int32_t extra) const;

    // For arrays of KWEL_STRINGs: the item at the index, or for a bad index a shared
    // empty string (no buffer) that callers must not change.
    KWEL_STRING& get_string(int32_t index) const;

  private:
    static int compare_thunk(const void* a, const void* b);
};
