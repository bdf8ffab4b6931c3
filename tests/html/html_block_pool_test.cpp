#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <set>
#include <vector>

#include "html/html_block_pool.h"

namespace
{
// The slab path by name (the sanitizer build otherwise takes blocks from the heap), so
// the sanitizer watches every byte written into the carved blocks.
using SLAB_POOL = WM_BLOCK_POOL<40, 8, false>;

TEST(HtmlBlockPool, BlocksAreDistinctAlignedAndTheSlabsGoBackWhenTheLastBlockDoes)
{
    SLAB_POOL pool;
    std::vector<void*> blocks;
    for (int i = 0; i < 20; ++i)  // two and a half slabs
    {
        void* block = pool.take();
        EXPECT_EQ(reinterpret_cast<uintptr_t>(block) % alignof(std::max_align_t), 0u);
        std::memset(block, i, 40);  // a whole block is usable
        blocks.push_back(block);
    }
    EXPECT_EQ(std::set<void*>(blocks.begin(), blocks.end()).size(), blocks.size());
    EXPECT_EQ(pool.get_slab_count(), 3u);
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(static_cast<unsigned char*>(blocks[static_cast<size_t>(i)])[39], i) << "blocks overlap";

    // A freed block is used again before a new slab is cut.
    pool.give(blocks[5]);
    EXPECT_EQ(pool.take(), blocks[5]);
    EXPECT_EQ(pool.get_slab_count(), 3u);

    for (size_t i = 0; i + 1 < blocks.size(); ++i)
        pool.give(blocks[i]);
    EXPECT_EQ(pool.get_slab_count(), 3u) << "one block is still in use";
    pool.give(blocks.back());
    EXPECT_EQ(pool.get_slab_count(), 0u) << "a closed page keeps no memory";

    void* again = pool.take();  // and the pool works again afterwards
    EXPECT_EQ(pool.get_slab_count(), 1u);
    pool.give(again);
}
} // namespace
