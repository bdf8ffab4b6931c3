#pragma once
// A pool of fixed-size blocks for objects made by the thousand (the labels and links of
// a laid-out page, the HTML engine's nodes and style records): blocks are carved from
// slabs and kept on a free list, so a page of 30,000 labels costs some thirty
// allocations instead of 30,000, and freeing them is a push. When the last block comes
// back the slabs go back to the heap, so a big page keeps no memory once it is closed.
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

  public:
    void* take()
    {
        if constexpr (FROM_HEAP)
            return ::operator new(SIZE);
        if (free_blocks.empty())
        {
            char* slab = static_cast<char*>(::operator new(BLOCK * SLAB));
            slabs.push_back(slab);
            free_blocks.reserve(slabs.size() * SLAB);
            for (size_t i = SLAB; i-- > 0;)
                free_blocks.push_back(slab + i * BLOCK);
        }
        void* block = free_blocks.back();
        free_blocks.pop_back();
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
        free_blocks.push_back(block);
        if (--live == 0)
            release();
    }
    size_t get_slab_count() const { return slabs.size(); }
    ~WM_BLOCK_POOL() { release(); }

  private:
    void release()
    {
        for (char* slab : slabs)
            ::operator delete(slab);
        slabs.clear();
        free_blocks.clear();
        free_blocks.shrink_to_fit();
    }

    std::vector<void*> free_blocks;
    std::vector<char*> slabs;
    size_t live = 0;
};
