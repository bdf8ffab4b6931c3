#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <set>
#include <vector>

#include "model/players/player.h"
#include "model/players/player_arena.h"

namespace player_arena_test
{
// Slots of a record that is not a multiple of a cache line: thousands of them, written
// whole, freed in random order and taken again.
TEST(RecordArena, SlotsAreAlignedApartAndHandedOutAgainLastFirst)
{
    constexpr std::size_t RECORD = 3000;
    RECORD_ARENA arena(RECORD);
    EXPECT_EQ(arena.slot_bytes(), 3008u);
    std::vector<char*> slots;
    for (int32_t i = 0; i < 2000; ++i)
    {
        auto* slot = static_cast<char*>(arena.take());
        ASSERT_NE(slot, nullptr);
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(slot) % RECORD_ARENA::SLOT_ALIGN, 0u);
        std::memset(slot, i & 0xff, RECORD);
        slots.push_back(slot);
    }
    // 2000 slots of 3008 bytes need three blocks of 2 MB.
    EXPECT_EQ(arena.blocks(), 3u);
    std::vector<char*> sorted = slots;
    std::sort(sorted.begin(), sorted.end());
    for (size_t i = 1; i < sorted.size(); ++i)
        EXPECT_GE(static_cast<std::size_t>(sorted[i] - sorted[i - 1]), RECORD);
    for (int32_t i = 0; i < 2000; ++i)
        ASSERT_EQ(slots[static_cast<size_t>(i)][RECORD - 1], static_cast<char>(i & 0xff)) << i;

    // Given back in a shuffled order, taken again in the reverse one, then new ones.
    std::vector<char*> given;
    for (size_t i = 0; i < slots.size(); i += 7)
        given.push_back(slots[(i * 13) % slots.size()]);
    for (char* slot : given)
        arena.give_back(slot);
    arena.give_back(nullptr);
    for (auto it = given.rbegin(); it != given.rend(); ++it)
        EXPECT_EQ(arena.take(), *it);
    const std::set<char*> old(slots.begin(), slots.end());
    EXPECT_EQ(old.count(static_cast<char*>(arena.take())), 0u);
    EXPECT_EQ(arena.blocks(), 3u);
}

// Runs for records a walk will read in order: their slots one after another, never one
// already handed out or given back, and a run that no longer fits its block's end starts
// the next block while the slots left there are handed out one by one.
TEST(RecordArena, RunsLieTogetherInFreshMemory)
{
    constexpr std::size_t RECORD = 72;
    RECORD_ARENA arena(RECORD, 16);
    ASSERT_EQ(arena.slot_bytes(), 80u);
    auto* single = static_cast<char*>(arena.take());
    arena.give_back(single);
    auto* run = static_cast<char*>(arena.take_run(3));
    EXPECT_EQ(run, single + 80);
    auto* next = static_cast<char*>(arena.take_run(2));
    EXPECT_EQ(next, run + 3 * 80);
    std::memset(run, 1, 5 * 80);
    // The slot given back is still handed out first, not a slot of the runs.
    EXPECT_EQ(arena.take(), single);

    // Fill the block up to fewer than four slots from its end.
    const std::size_t per_block = RECORD_ARENA::BLOCK_BYTES / 80;
    const std::size_t used = 6;
    const std::size_t left = per_block - used;
    ASSERT_GT(left, 3u);
    arena.take_run(left - 3);
    ASSERT_EQ(arena.blocks(), 1u);
    auto* far = static_cast<char*>(arena.take_run(4));
    EXPECT_EQ(arena.blocks(), 2u);
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(far) % RECORD_ARENA::BLOCK_BYTES, 0u);
    std::set<char*> tail;
    for (int32_t i = 0; i < 3; ++i)
        tail.insert(static_cast<char*>(arena.take()));
    const std::set<char*> expected{single + 80 * (per_block - 3), single + 80 * (per_block - 2),
                                   single + 80 * (per_block - 1)};
    EXPECT_EQ(tail, expected);
    EXPECT_EQ(arena.take(), far + 4 * 80);
}

TEST(RecordArena, ARecordLargerThanABlockGetsABlockOfItsOwn)
{
    RECORD_ARENA arena(RECORD_ARENA::BLOCK_BYTES + 100);
    auto* a = static_cast<char*>(arena.take());
    auto* b = static_cast<char*>(arena.take());
    std::memset(a, 1, arena.slot_bytes());
    std::memset(b, 2, arena.slot_bytes());
    EXPECT_EQ(a[arena.slot_bytes() - 1], 1);
    EXPECT_EQ(arena.blocks(), 2u);
}

// Players made and freed by new and delete, also through the person they are.
TEST(RecordArena, PlayersComeAndGoThroughNewAndDelete)
{
    std::vector<PLAYER*> players;
    for (int32_t i = 0; i < 50; ++i)
    {
        auto* player = new PLAYER();
        player->id = i + 1;
        players.push_back(player);
    }
    for (int32_t i = 0; i < 50; ++i)
        EXPECT_EQ(players[static_cast<size_t>(i)]->id, i + 1);
    for (size_t i = 0; i < players.size(); i += 2)
        delete static_cast<PERSON*>(players[i]);
    for (size_t i = 1; i < players.size(); i += 2)
        delete players[i];
}
} // namespace player_arena_test
