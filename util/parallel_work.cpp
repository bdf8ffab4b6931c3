#include "util/parallel_work.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <new>
#include <pthread.h>
#include <sched.h>
#include <system_error>
#include <thread>
#include <vector>

namespace parallel_work_impl
{
constexpr int32_t most_threads = 8;
std::atomic<int32_t> chosen_count{0};
// Set in a child forked while the helpers existed. The child has only the thread that
// forked, and whatever lock another thread held at that moment (the pool's, the
// allocator's) stays held for good, so the child takes no lock of the pool, allocates
// nothing on the way and does all its parallel work on its own thread.
std::atomic<bool> in_forked_child{false};

// The helper threads, started on first use and kept asleep between runs: starting and
// ending threads for every run costs about a millisecond each on some machines, as much
// as the work of a run. A run is offered to a number of helpers; those that wake in
// time join in, and once the caller is done with its own share no helper joins any
// more, so the caller never waits for a helper the system kept off the processor, only
// for those at work. Between runs one helper at a time works through the tasks left
// behind (run_behind).
class WORKER_POOL
{
  public:
    WORKER_POOL() { pthread_atfork(nullptr, nullptr, &forget_threads_in_child); }

    ~WORKER_POOL()
    {
        if (in_forked_child.load())
        {
            // The parent's threads are not this process's to join, and a thread object
            // still joinable must not be destroyed: they are kept for good.
            new std::vector<std::thread>(std::move(threads));
            return;
        }
        {
            std::lock_guard<std::mutex> held(lock);
            stopping = true;
        }
        offered.notify_all();
        for (std::thread& thread : threads)
            thread.join();
        // A task left when no helper could be started runs here.
        run_tasks_left();
    }

    // Offers body to up to `helpers` threads; false (nothing offered) when another run
    // is under way or this is a helper itself. Every start that answers true is
    // followed by finish() on the same thread.
    bool start(int32_t helpers, const std::function<void()>& body)
    {
        if (in_helper || helpers <= 0)
            return false;
        std::lock_guard<std::mutex> held(lock);
        if (job != nullptr || stopping)
            return false;
        add_threads(helpers);
        job = &body;
        places = std::min(helpers, static_cast<int32_t>(threads.size()));
        offered.notify_all();
        return true;
    }

    // Closes the run to helpers that did not join yet and waits for those at work.
    void finish()
    {
        std::unique_lock<std::mutex> held(lock);
        places = 0;
        all_back.wait(held, [this]() { return working == 0; });
        job = nullptr;
    }

    // False when no helper thread can be had (the caller then runs the task itself).
    bool leave(std::function<void()>& task)
    {
        std::lock_guard<std::mutex> held(lock);
        if (stopping)
            return false;
        add_threads(1);
        if (threads.empty())
            return false;
        left.push_back(std::move(task));
        offered.notify_all();
        return true;
    }

    void wait_for_tasks_left()
    {
        if (in_forked_child.load())
            return; // the child's tasks ran as they were given
        std::unique_lock<std::mutex> held(lock);
        tasks_done.wait(held, [this]() { return left.empty() && !task_running; });
    }

  private:
    // Under the lock: at least `count` helpers, as far as the system gives them.
    void add_threads(int32_t count)
    {
        while (static_cast<int32_t>(threads.size()) < count)
        {
            try
            {
                threads.emplace_back([this]() { serve(); });
            }
            catch (const std::system_error&)
            {
                return; // fewer helpers: the callers' own shares cover the rest
            }
        }
    }

    void serve()
    {
        in_helper = true;
        std::unique_lock<std::mutex> held(lock);
        for (;;)
        {
            offered.wait(held, [this]() { return stopping || places > 0 || (!left.empty() && !task_running); });
            if (places > 0)
            {
                --places;
                ++working;
                const std::function<void()>* body = job;
                held.unlock();
                (*body)();
                held.lock();
                if (--working == 0)
                    all_back.notify_all();
            }
            else if (!left.empty() && !task_running)
            {
                std::function<void()> task = std::move(left.front());
                left.pop_front();
                task_running = true;
                held.unlock();
                task();
                task = nullptr;
                held.lock();
                task_running = false;
                tasks_done.notify_all();
            }
            else if (stopping)
                return;
        }
    }

    void run_tasks_left()
    {
        while (!left.empty())
        {
            std::function<void()> task = std::move(left.front());
            left.pop_front();
            task();
        }
    }

    static void forget_threads_in_child() { in_forked_child.store(true); }

    std::mutex lock;
    std::condition_variable offered;
    std::condition_variable all_back;
    std::condition_variable tasks_done;
    std::vector<std::thread> threads;
    const std::function<void()>* job = nullptr; // the run under way, or null
    int32_t places = 0;                         // helpers that may still join it
    int32_t working = 0;                        // helpers inside it
    std::deque<std::function<void()>> left;     // tasks for after their callers returned
    bool task_running = false;
    bool stopping = false;
    static thread_local bool in_helper;
};

thread_local bool WORKER_POOL::in_helper = false;

// The processors this thread may run on: a process held to fewer cores than the machine
// has (a container's share, a pinned run) gains nothing from more threads than it may
// use, only their switching and the caches they take from each other.
int32_t count_usable_processors()
{
    const int32_t processors = static_cast<int32_t>(std::thread::hardware_concurrency());
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    if (sched_getaffinity(0, sizeof(allowed), &allowed) != 0)
        return processors;
    const int32_t usable = CPU_COUNT(&allowed);
    return usable > 0 && (processors <= 0 || usable < processors) ? usable : processors;
}

WORKER_POOL& get_pool()
{
    static WORKER_POOL pool;
    return pool;
}

// Runs body on the caller and, offered, on up to `helpers` pool threads; returns when
// the caller's body returned and every helper that joined is back.
void run_with_helpers(int32_t helpers, const std::function<void()>& body)
{
    WORKER_POOL& pool = get_pool();
    const bool offered = pool.start(helpers, body);
    body();
    if (offered)
        pool.finish();
}
} // namespace parallel_work_impl

int32_t get_parallel_worker_count()
{
    using namespace parallel_work_impl;
    if (in_forked_child.load(std::memory_order_relaxed))
        return 1;
    const int32_t chosen = chosen_count.load(std::memory_order_relaxed);
    if (chosen > 0)
        return chosen;
    return std::clamp(count_usable_processors(), 1, most_threads);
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
    const std::function<void()> body = [&]() {
        for (;;)
        {
            const int64_t begin = next.fetch_add(grain, std::memory_order_relaxed);
            if (begin >= count)
                return;
            work(static_cast<int32_t>(begin), static_cast<int32_t>(std::min<int64_t>(begin + grain, count)));
        }
    };
    run_with_helpers(threads - 1, body);
}

bool run_ordered_in_parallel(int32_t pieces, int32_t window, const std::function<bool(int32_t piece, int32_t slot)>& produce,
                             const std::function<bool(int32_t piece, int32_t slot)>& consume)
{
    using namespace parallel_work_impl;
    if (pieces <= 0)
        return true;
    window = std::max(window, 1);
    const int32_t helpers = std::min(get_parallel_worker_count() - 1, pieces);
    if (helpers <= 0)
    {
        for (int32_t piece = 0; piece < pieces; ++piece)
            if (!produce(piece, piece % window) || !consume(piece, piece % window))
                return false;
        return true;
    }

    enum : int8_t
    {
        SLOT_EMPTY = 0,
        SLOT_MADE,
        SLOT_FAILED,
    };
    std::mutex lock;
    // Helpers wait for a free slot, the caller for the piece it takes next: apart, so
    // that a piece made wakes only the caller, and only when it waits for that piece.
    std::condition_variable slot_freed;
    std::condition_variable piece_made;
    std::vector<int8_t> slots(static_cast<size_t>(window), SLOT_EMPTY);
    int32_t next_piece = 0;
    int32_t consumed = 0;
    int32_t awaited = -1; // the piece the caller waits for, or -1
    int32_t waiting_for_slots = 0;
    bool stop = false;

    // Claims the next piece when its slot is free (under the lock); -1 when none is to
    // be had now.
    auto claim = [&]() { return next_piece < pieces && next_piece < consumed + window ? next_piece++ : -1; };
    auto make = [&](int32_t piece, std::unique_lock<std::mutex>& held) {
        held.unlock();
        const bool ok = produce(piece, piece % window);
        held.lock();
        slots[static_cast<size_t>(piece % window)] = ok ? SLOT_MADE : SLOT_FAILED;
        if (awaited == piece)
            piece_made.notify_one();
    };
    const std::function<void()> help = [&]() {
        std::unique_lock<std::mutex> held(lock);
        while (!stop && next_piece < pieces)
        {
            const int32_t piece = claim();
            if (piece >= 0)
            {
                make(piece, held);
                continue;
            }
            ++waiting_for_slots;
            slot_freed.wait(held);
            --waiting_for_slots;
        }
    };
    WORKER_POOL& pool = get_pool();
    const bool offered = pool.start(helpers, help);

    bool ok = true;
    for (int32_t piece = 0; ok && piece < pieces; ++piece)
    {
        const size_t slot = static_cast<size_t>(piece % window);
        {
            std::unique_lock<std::mutex> held(lock);
            while (slots[slot] == SLOT_EMPTY)
            {
                // Rather than wait for a helper the system keeps off the processor, the
                // caller makes the next piece nobody took yet (its slot is free: it lies
                // within a window of the piece awaited). With no helper running at all
                // this is the serial run.
                const int32_t own = claim();
                if (own >= 0)
                {
                    make(own, held);
                    continue;
                }
                awaited = piece;
                piece_made.wait(held);
                awaited = -1;
            }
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
    {
        // Helpers still waiting for a slot are let go.
        std::lock_guard<std::mutex> held(lock);
        stop = true;
        slot_freed.notify_all();
    }
    if (offered)
        pool.finish();
    return ok;
}

void run_behind(std::function<void()> task)
{
    using namespace parallel_work_impl;
    if (!task)
        return;
    if (get_parallel_worker_count() <= 1 || !get_pool().leave(task))
        task();
}

void wait_for_work_behind()
{
    parallel_work_impl::get_pool().wait_for_tasks_left();
}
