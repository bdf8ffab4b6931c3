#pragma once
// A pool of fixed-size blocks for objects made by the thousand (the labels and links of
// a laid-out page, the HTML engine's nodes and style records): blocks are carved from
// slabs and kept on a free list threaded through the freed blocks, so a page of 30,000
// labels costs some thirty allocations instead of 30,000, and freeing them is a push.
// When the last block comes back the slabs go back to the heap, so a big page keeps no
// memory once it is closed.
// Main thread only. The sanitizer build takes every block from the heap, so it still
// sees each one (its tests ask for the slabs by name).
#include <cstddef>
#include <new>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
constexpr bool WM_BLOCK_POOL_FROM_HEAP = true;
#else
constexpr bool WM_BLOCK_POOL_FROM_HEAP = false;
#endif

template <size_t SIZE, size_t SLAB = 1024, bool FROM_HEAP = WM_BLOCK_POOL_FROM_HEAP> class WM_BLOCK_POOL
{
    // Blocks keep the alignment operator new gives.
    static constexpr size_t BLOCK = (SIZE + alignof(std::max_align_t) - 1) / alignof(std::max_align_t) *
                                    alignof(std::max_align_t);

    static_assert(BLOCK >= sizeof(void*), "a free block holds the link to the next one");

  public:
    // Freed blocks first (the last freed first), then the next uncut block of the newest
    // slab: a take is a few instructions and touches only the block it gives.
    void* take()
    {
        if constexpr (FROM_HEAP)
            return ::operator new(SIZE);
        void* block = free_list;
        if (block != nullptr)
            free_list = *static_cast<void**>(block);
        else
        {
            if (uncut == slab_end)
                add_slab();
            block = uncut;
            uncut += BLOCK;
        }
        ++live;
        return block;
    }
    void give(void* block)
    {
        if constexpr (FROM_HEAP)
        {
            ::operator delete(block);
            return;
        }
        *static_cast<void**>(block) = free_list;
        free_list = block;
        if (--live == 0)
            release();
    }
    size_t get_slab_count() const { return slabs.size(); }
    ~WM_BLOCK_POOL() { release(); }

  private:
    void add_slab()
    {
        char* slab = static_cast<char*>(::operator new(BLOCK * SLAB));
        slabs.push_back(slab);
        uncut = slab;
        slab_end = slab + BLOCK * SLAB;
    }
    void release()
    {
        for (char* slab : slabs)
            ::operator delete(slab);
        slabs.clear();
        slabs.shrink_to_fit();
        free_list = nullptr;
        uncut = nullptr;
        slab_end = nullptr;
    }

    // The freed blocks, each holding the address of the next in its first bytes.
    void* free_list = nullptr;
    char* uncut = nullptr;
    char* slab_end = nullptr;
    std::vector<char*> slabs;
    size_t live = 0;
};
