#include "util/parallel_work.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

namespace parallel_work_impl
{
constexpr int32_t most_threads = 8;
std::atomic<int32_t> chosen_count{0};

// Starts up to `wanted` threads running body; answers how many started. A thread the
// system refuses is simply not there: the caller's own share of the work covers it.
int32_t start_threads(std::vector<std::thread>& threads, int32_t wanted, const std::function<void()>& body)
{
    threads.reserve(static_cast<size_t>(std::max(wanted, 0)));
    for (int32_t i = 0; i < wanted; ++i)
    {
        try
        {
            threads.emplace_back(body);
        }
        catch (const std::system_error&)
        {
            break;
        }
    }
    return static_cast<int32_t>(threads.size());
}

void join_threads(std::vector<std::thread>& threads)
{
    for (std::thread& thread : threads)
        thread.join();
    threads.clear();
}
} // namespace parallel_work_impl

int32_t get_parallel_worker_count()
{
    using namespace parallel_work_impl;
    const int32_t chosen = chosen_count.load(std::memory_order_relaxed);
    if (chosen > 0)
        return chosen;
    const int32_t processors = static_cast<int32_t>(std::thread::hardware_concurrency());
    return std::clamp(processors, 1, most_threads);
}

void set_parallel_worker_count(int32_t count)
{
    parallel_work_impl::chosen_count.store(count > 0 ? count : 0, std::memory_order_relaxed);
}

void run_in_parallel(int32_t count, int32_t grain, const std::function<void(int32_t begin, int32_t end)>& work)
{
    using namespace parallel_work_impl;
    if (count <= 0)
        return;
    grain = std::max(grain, 1);
    const int32_t pieces = (count - 1) / grain + 1;
    const int32_t threads = std::min(get_parallel_worker_count(), pieces);
    // Wide enough that the threads' last claims past the end cannot wrap.
    std::atomic<int64_t> next{0};
    auto body = [&]() {
        for (;;)
        {
            const int64_t begin = next.fetch_add(grain, std::memory_order_relaxed);
            if (begin >= count)
                return;
            work(static_cast<int32_t>(begin), static_cast<int32_t>(std::min<int64_t>(begin + grain, count)));
        }
    };
    std::vector<std::thread> helpers;
    if (threads > 1)
        start_threads(helpers, threads - 1, body);
    body();
    join_threads(helpers);
}

bool run_ordered_in_parallel(int32_t pieces, int32_t window, const std::function<bool(int32_t piece, int32_t slot)>& produce,
                             const std::function<bool(int32_t piece, int32_t slot)>& consume)
{
    using namespace parallel_work_impl;
    if (pieces <= 0)
        return true;
    window = std::max(window, 1);
    const int32_t workers = std::min(get_parallel_worker_count() - 1, pieces);

    enum : int8_t
    {
        SLOT_EMPTY = 0,
        SLOT_MADE,
        SLOT_FAILED,
    };
    std::mutex lock;
    // Workers wait for a free slot, the caller for the piece it takes next: apart, so
    // that a piece made wakes only the caller, and only when it waits for that piece.
    std::condition_variable slot_freed;
    std::condition_variable piece_made;
    std::vector<int8_t> slots(static_cast<size_t>(window), SLOT_EMPTY);
    int32_t next_piece = 0;
    int32_t consumed = 0;
    int32_t awaited = -1; // the piece the caller waits for, or -1
    int32_t waiting_for_slots = 0;
    bool stop = false;

    auto make = [&]() {
        std::unique_lock<std::mutex> held(lock);
        for (;;)
        {
            if (stop || next_piece >= pieces)
                return;
            const int32_t piece = next_piece++;
            // The slot is free once the piece a window before this one was taken.
            ++waiting_for_slots;
            slot_freed.wait(held, [&]() { return stop || piece < consumed + window; });
            --waiting_for_slots;
            if (stop)
                return;
            held.unlock();
            const bool ok = produce(piece, piece % window);
            held.lock();
            slots[static_cast<size_t>(piece % window)] = ok ? SLOT_MADE : SLOT_FAILED;
            if (awaited == piece)
                piece_made.notify_one();
        }
    };
    std::vector<std::thread> helpers;
    if (workers > 0)
        start_threads(helpers, workers, make);
    if (helpers.empty())
    {
        for (int32_t piece = 0; piece < pieces; ++piece)
            if (!produce(piece, piece % window) || !consume(piece, piece % window))
                return false;
        return true;
    }

    bool ok = true;
    for (int32_t piece = 0; ok && piece < pieces; ++piece)
    {
        const size_t slot = static_cast<size_t>(piece % window);
        {
            std::unique_lock<std::mutex> held(lock);
            awaited = piece;
            piece_made.wait(held, [&]() { return slots[slot] != SLOT_EMPTY; });
            awaited = -1;
            ok = slots[slot] == SLOT_MADE;
        }
        ok = ok && consume(piece, static_cast<int32_t>(slot));
        std::lock_guard<std::mutex> held(lock);
        slots[slot] = SLOT_EMPTY;
        consumed = piece + 1;
        if (!ok)
            stop = true;
        if (waiting_for_slots > 0)
            slot_freed.notify_all();
    }
    join_threads(helpers);
    return ok;
}
