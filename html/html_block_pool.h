#pragma once
// A pool of fixed-size blocks for the engine's many small records (nodes and their
// style records): blocks are carved from slabs of 1,024 and kept on a free list, so a
// page of 60,000 elements costs 60 allocations instead of 60,000. Main thread only. The
// sanitizer build takes every block from the heap, so it still sees each one.
#include <cstddef>
#include <new>
#include <vector>

template <size_t SIZE> class HTML_BLOCK_POOL
{
  public:
    void* take()
    {
#if defined(__SANITIZE_ADDRESS__)
        return ::operator new(SIZE);
#else
        if (free_blocks.empty())
        {
            char* slab = static_cast<char*>(::operator new(SIZE * 1024));
            slabs.push_back(slab);
            for (size_t i = 1024; i-- > 0;)
                free_blocks.push_back(slab + i * SIZE);
        }
        void* block = free_blocks.back();
        free_blocks.pop_back();
        return block;
#endif
    }
    void give(void* block)
    {
#if defined(__SANITIZE_ADDRESS__)
        ::operator delete(block);
#else
        free_blocks.push_back(block);
#endif
    }
    ~HTML_BLOCK_POOL()
    {
        for (char* slab : slabs)
            ::operator delete(slab);
    }

  private:
    std::vector<void*> free_blocks;
    std::vector<char*> slabs;
};
