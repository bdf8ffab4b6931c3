#include "util/parallel_work.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>
#include <vector>

namespace parallel_work_test
{
class ParallelWork : public ::testing::Test
{
  protected:
    void TearDown() override { set_parallel_worker_count(0); }
};

TEST_F(ParallelWork, EveryIndexIsWorkedOnceWhateverTheCountGrainAndThreads)
{
    struct CASE
    {
        int32_t count, grain, threads;
    };
    const CASE cases[] = {{0, 4, 4}, {1, 4, 4}, {7, 1, 4}, {64, 64, 4}, {65, 64, 4}, {1000, 3, 8}, {1000, 0, 3}, {50, 7, 1}};
    for (const CASE& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.count << "/" << c.grain << "/" << c.threads);
        set_parallel_worker_count(c.threads);
        std::vector<std::atomic<int32_t>> seen(static_cast<size_t>(c.count));
        std::atomic<int32_t> calls{0};
        run_in_parallel(c.count, c.grain, [&](int32_t begin, int32_t end) {
            ++calls;
            EXPECT_LT(begin, end);
            EXPECT_LE(end - begin, std::max(c.grain, 1));
            for (int32_t i = begin; i < end; ++i)
                ++seen[static_cast<size_t>(i)];
        });
        for (int32_t i = 0; i < c.count; ++i)
            EXPECT_EQ(seen[static_cast<size_t>(i)].load(), 1) << i;
        EXPECT_EQ(calls.load(), c.count == 0 ? 0 : (c.count - 1) / std::max(c.grain, 1) + 1);
    }
}

TEST_F(ParallelWork, WorkIsSpreadOverSeveralThreadsAndOneAloneStaysOnTheCaller)
{
    for (int32_t threads : {1, 4})
    {
        set_parallel_worker_count(threads);
        std::mutex lock;
        std::vector<std::thread::id> ids;
        run_in_parallel(64, 1, [&](int32_t, int32_t) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            std::lock_guard<std::mutex> held(lock);
            if (std::find(ids.begin(), ids.end(), std::this_thread::get_id()) == ids.end())
                ids.push_back(std::this_thread::get_id());
        });
        if (threads == 1)
        {
            ASSERT_EQ(ids.size(), 1u);
            EXPECT_EQ(ids[0], std::this_thread::get_id());
        }
        else
            EXPECT_GT(ids.size(), 1u);
    }
    set_parallel_worker_count(0);
    EXPECT_GE(get_parallel_worker_count(), 1);
    EXPECT_LE(get_parallel_worker_count(), 8);
}

// Pieces are taken in order on the caller's thread from the slot they were made in, and
// never more than the window wait at once.
TEST_F(ParallelWork, OrderedPiecesAreTakenInOrderFromTheirOwnSlot)
{
    for (int32_t threads : {1, 2, 8})
        for (int32_t window : {1, 3, 16})
        {
            SCOPED_TRACE(testing::Message() << threads << " threads, window " << window);
            set_parallel_worker_count(threads);
            constexpr int32_t pieces = 200;
            std::vector<int32_t> slots(static_cast<size_t>(window), -1);
            std::vector<int32_t> taken;
            std::atomic<int32_t> taken_count{0};
            std::atomic<int32_t> made{0};
            std::atomic<int32_t> most_ahead{0};
            const std::thread::id caller = std::this_thread::get_id();
            const bool ok = run_ordered_in_parallel(
                pieces, window,
                [&](int32_t piece, int32_t slot) {
                    EXPECT_EQ(slot, piece % window);
                    slots[static_cast<size_t>(slot)] = piece * 10;
                    const int32_t ahead = ++made - taken_count.load();
                    int32_t seen = most_ahead.load();
                    while (ahead > seen && !most_ahead.compare_exchange_weak(seen, ahead))
                    {
                    }
                    return true;
                },
                [&](int32_t piece, int32_t slot) {
                    ++taken_count;
                    EXPECT_EQ(std::this_thread::get_id(), caller);
                    EXPECT_EQ(slots[static_cast<size_t>(slot)], piece * 10);
                    taken.push_back(piece);
                    return true;
                });
            EXPECT_TRUE(ok);
            ASSERT_EQ(taken.size(), static_cast<size_t>(pieces));
            for (int32_t i = 0; i < pieces; ++i)
                EXPECT_EQ(taken[static_cast<size_t>(i)], i);
            EXPECT_LE(most_ahead.load(), window);
        }
}

TEST_F(ParallelWork, AFailedPieceStopsTheRunBeforeItIsTaken)
{
    for (int32_t threads : {1, 4})
        for (bool in_consume : {false, true})
        {
            SCOPED_TRACE(testing::Message() << threads << " threads, consume fails " << in_consume);
            set_parallel_worker_count(threads);
            std::vector<int32_t> taken;
            const bool ok = run_ordered_in_parallel(
                100, 4, [&](int32_t piece, int32_t) { return in_consume || piece != 37; },
                [&](int32_t piece, int32_t) {
                    taken.push_back(piece);
                    return !in_consume || piece != 37;
                });
            EXPECT_FALSE(ok);
            ASSERT_EQ(taken.size(), in_consume ? 38u : 37u);
            EXPECT_EQ(taken.back(), in_consume ? 37 : 36);
        }
}
} // namespace parallel_work_test
