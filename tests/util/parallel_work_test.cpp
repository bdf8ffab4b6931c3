/*
 * Drives the parallel runners with small counting callbacks and checks which thread did each
 * piece, in what order and how often. Callbacks may run on several threads at once, so what they
 * share is atomic, locked or kept to one slot. The worker count is a setting that outlives a run:
 * tests set it before starting work, and the fixture puts it back to automatic afterwards. Work
 * left behind has to be waited for before its results are read.
 */
#include "util/parallel_work.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <sched.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace parallel_work_test
{
// A count of 0 hands the choice back to the automatic rule. TearDown runs even when an ASSERT
// leaves a test early, so a forced count cannot leak into the next test.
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
    // The cases sit on the edges: no work at all, fewer indexes than a piece holds, an exact fit
    // (64/64), one index over (65/64 gives pieces of 64 and 1), a grain of 0, which counts as 1,
    // and a single thread.
    const CASE cases[] = {{0, 4, 4}, {1, 4, 4}, {7, 1, 4}, {64, 64, 4}, {65, 64, 4}, {1000, 3, 8}, {1000, 0, 3}, {50, 7, 1}};
    for (const CASE& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.count << "/" << c.grain << "/" << c.threads);
        set_parallel_worker_count(c.threads);
        // One counter per index, so an index worked twice shows as 2 and one left out as 0. They
        // are atomic because pieces on different threads raise them.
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
        // The number of pieces is the count divided by the grain, rounded up: 1000 by 3 gives 999
        // / 3 + 1 = 334. A count of 0 needs its own branch, since (0 - 1) / 4 is 0 in integer
        // division and the formula would then expect one call.
        EXPECT_EQ(calls.load(), c.count == 0 ? 0 : (c.count - 1) / std::max(c.grain, 1) + 1);
    }
}

// A run held to fewer processors than the machine has (a pinned run, a container's
// share) uses no more threads than it may run on; a count set by hand still wins.
TEST_F(ParallelWork, TheWorkerCountFollowsTheProcessorsTheCallerMayRunOn)
{
    cpu_set_t before;
    CPU_ZERO(&before);
    ASSERT_EQ(sched_getaffinity(0, sizeof(before), &before), 0);
    std::vector<int32_t> allowed;
    // Takes the first two processors this thread may really use. They need not be 0 and 1, and
    // asking for one outside the allowed set could make sched_setaffinity fail. With a single
    // processor allowed, the loop below runs once.
    for (int32_t cpu = 0; cpu < CPU_SETSIZE && allowed.size() < 2; ++cpu)
        if (CPU_ISSET(cpu, &before))
            allowed.push_back(cpu);
    for (size_t held = 1; held <= allowed.size(); ++held)
    {
        SCOPED_TRACE(held);
        cpu_set_t mask;
        CPU_ZERO(&mask);
        for (size_t k = 0; k < held; ++k)
            CPU_SET(allowed[k], &mask);
        ASSERT_EQ(sched_setaffinity(0, sizeof(mask), &mask), 0);
        // Read while the narrow mask is in force. Both readings are kept in locals and compared
        // after the old mask is back, so a failed expectation is reported with the thread already
        // unpinned.
        const int32_t count = get_parallel_worker_count();
        set_parallel_worker_count(3);
        const int32_t chosen = get_parallel_worker_count();
        set_parallel_worker_count(0);
        ASSERT_EQ(sched_setaffinity(0, sizeof(before), &before), 0);
        EXPECT_EQ(count, static_cast<int32_t>(held));
        EXPECT_EQ(chosen, 3);
    }
    // With the full mask back the count must rise again, so a value worked out while pinned may
    // not be kept. The automatic count stays within 1 to 8: 16 allowed processors give 8.
    EXPECT_EQ(get_parallel_worker_count(), std::clamp(CPU_COUNT(&before), 1, 8));
}

TEST_F(ParallelWork, WorkIsSpreadOverSeveralThreadsAndOneAloneStaysOnTheCaller)
{
    for (int32_t threads : {1, 4})
    {
        SCOPED_TRACE(threads);
        set_parallel_worker_count(threads);
        std::mutex lock;
        std::condition_variable joined;
        std::vector<std::thread::id> ids;
        run_in_parallel(64, 1, [&](int32_t, int32_t) {
            // The lock guards ids, and the wait below lets go of it, so another thread can get in
            // and add its own id.
            std::unique_lock<std::mutex> held(lock);
            if (std::find(ids.begin(), ids.end(), std::this_thread::get_id()) == ids.end())
                ids.push_back(std::this_thread::get_id());
            // Wakes pieces that are waiting for a second thread. Once two ids are listed the
            // wait's condition already holds, and later pieces pass straight through.
            joined.notify_all();
            // With helpers the first pieces wait (a while at most) for one to join in.
            if (threads > 1)
                joined.wait_for(held, std::chrono::seconds(10), [&]() { return ids.size() > 1; });
        });
        if (threads == 1)
        {
            ASSERT_EQ(ids.size(), 1u);
            EXPECT_EQ(ids[0], std::this_thread::get_id());
        }
        else
        {
            EXPECT_GT(ids.size(), 1u);
        }
    }
    set_parallel_worker_count(0);
    EXPECT_GE(get_parallel_worker_count(), 1);
    EXPECT_LE(get_parallel_worker_count(), 8);
}

// A run started from inside another stays on its own thread, and both complete.
TEST_F(ParallelWork, RunInsideARunStaysOnItsThread)
{
    set_parallel_worker_count(4);
    std::atomic<int32_t> inner{0};
    std::atomic<bool> inner_elsewhere{false};
    run_in_parallel(8, 1, [&](int32_t, int32_t) {
        // Taken anew in each outer piece, because the outer pieces may themselves be on different
        // threads.
        const std::thread::id outer = std::this_thread::get_id();
        run_in_parallel(10, 1, [&](int32_t begin, int32_t end) {
            inner += end - begin;
            if (std::this_thread::get_id() != outer)
                inner_elsewhere = true;
        });
    });
    // 8 outer pieces each run 10 inner indexes, so 80 shows that no inner run was dropped or
    // repeated.
    EXPECT_EQ(inner.load(), 80);
    EXPECT_FALSE(inner_elsewhere.load());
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
            // Plain integers without a lock: a slot belongs to one piece from its making until it
            // is taken. With a window of 3, piece 3 may use slot 0 only after piece 0 has been
            // taken.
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
                    // Counts the pieces made and not yet taken, this one included. A runner that
                    // let makers go further than the window would push this above it.
                    const int32_t ahead = ++made - taken_count.load();
                    int32_t seen = most_ahead.load();
                    // Keeps the largest value seen across threads. A failed exchange reloads seen,
                    // so the loop ends once this value is stored or another thread has stored one
                    // at least as large.
                    while (ahead > seen && !most_ahead.compare_exchange_weak(seen, ahead))
                    {
                    }
                    return true;
                },
                [&](int32_t piece, int32_t slot) {
                    // Raised first, while this piece still holds its slot. A maker that reuses the
                    // slot therefore starts after the count has moved, and most_ahead does not
                    // come out too high.
                    ++taken_count;
                    EXPECT_EQ(std::this_thread::get_id(), caller);
                    // The value names its piece, so an early overwrite shows: with a window of 3,
                    // slot 1 must hold 10 for piece 1, and 40 would mean piece 4 got there first.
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
            // Piece 37 fails either while being made or while being taken. Later pieces may
            // already have been made by then, but none of them may reach the second callback.
            const bool ok = run_ordered_in_parallel(
                100, 4, [&](int32_t piece, int32_t) { return in_consume || piece != 37; },
                [&](int32_t piece, int32_t) {
                    taken.push_back(piece);
                    return !in_consume || piece != 37;
                });
            EXPECT_FALSE(ok);
            // A failure in making leaves pieces 0 to 36 taken, 37 in all. A failure in taking
            // comes after the push_back, so 37 itself is listed too and there are 38.
            ASSERT_EQ(taken.size(), in_consume ? 38u : 37u);
            EXPECT_EQ(taken.back(), in_consume ? 37 : 36);
        }
}
TEST_F(ParallelWork, TasksLeftBehindRunInOrderOnAHelperAndAreWaitedFor)
{
    for (int32_t threads : {1, 4})
    {
        SCOPED_TRACE(threads);
        set_parallel_worker_count(threads);
        std::mutex lock;
        std::vector<int32_t> done;
        std::vector<std::thread::id> ids;
        // The index is captured by value because the loop moves on before a task may run. The rest
        // is captured by reference, so the wait below must finish before these locals are read or
        // go away.
        for (int32_t i = 0; i < 20; ++i)
            run_behind([&, i]() {
                std::lock_guard<std::mutex> held(lock);
                done.push_back(i);
                ids.push_back(std::this_thread::get_id());
            });
        wait_for_work_behind();
        std::lock_guard<std::mutex> held(lock);
        ASSERT_EQ(done.size(), 20u);
        for (int32_t i = 0; i < 20; ++i)
            EXPECT_EQ(done[static_cast<size_t>(i)], i);
        // With one thread the tasks must all run on the caller, and with four none of them may.
        for (const std::thread::id& id : ids)
            EXPECT_EQ(id == std::this_thread::get_id(), threads == 1);
    }
}

// A child forked while the helpers exist has none of them, and a lock one of them held
// stays held in the child: its runs do all their work on its own thread instead of
// waiting for threads or locks that are not there.
TEST_F(ParallelWork, AForkedChildRunsItsOwnWork)
{
    set_parallel_worker_count(4);
    std::atomic<int32_t> warm{0};
    // Run for its side effect as much as its sum: it gets the helpers going, so that the fork
    // happens in a process that already has them.
    run_in_parallel(100, 1, [&](int32_t begin, int32_t end) { warm += end - begin; });
    ASSERT_EQ(warm.load(), 100);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0)
    {
        std::atomic<int32_t> sum{0};
        run_in_parallel(1000, 7, [&](int32_t begin, int32_t end) {
            for (int32_t i = begin; i < end; ++i)
                sum += i;
        });
        // A plain int is enough, since pieces are taken on the calling thread. Ending at 50 shows
        // that all of them were taken, which in_order alone would not.
        int32_t next = 0;
        bool in_order = run_ordered_in_parallel(
            50, 4, [](int32_t, int32_t) { return true; }, [&](int32_t piece, int32_t) { return piece == next++; });
        std::atomic<bool> behind{false};
        run_behind([&]() { behind = true; });
        wait_for_work_behind();
        // The child reports through its exit code, because a failed expectation there would not
        // reach the parent's test results. _exit skips the exit handlers and the flushing of
        // output buffers copied from the parent. The sum of 0 to 999 is 499500.
        _exit(sum.load() == 999 * 1000 / 2 && in_order && next == 50 && behind.load() ? 0 : 1);
    }
    int status = -1;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // A child ended by a signal has no exit code to read, so this is checked first.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
}
} // namespace parallel_work_test
