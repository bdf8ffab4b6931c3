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

    // Freed blocks are used again, the last freed first, before the rest of the newest
    // slab or a new slab is cut; each keeps its whole size.
    pool.give(blocks[5]);
    pool.give(blocks[17]);
    pool.give(blocks[2]);
    EXPECT_EQ(pool.take(), blocks[2]);
    EXPECT_EQ(pool.take(), blocks[17]);
    void* fifth = pool.take();
    EXPECT_EQ(fifth, blocks[5]);
    std::memset(fifth, 5, 40);
    EXPECT_EQ(static_cast<unsigned char*>(blocks[4])[39], 4) << "a reused block reaches into its neighbour";
    EXPECT_EQ(static_cast<unsigned char*>(blocks[6])[0], 6) << "a reused block reaches into its neighbour";
    void* uncut = pool.take();  // the rest of the third slab before a fourth
    EXPECT_EQ(std::set<void*>(blocks.begin(), blocks.end()).count(uncut), 0u);
    EXPECT_EQ(pool.get_slab_count(), 3u);
    blocks.push_back(uncut);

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
