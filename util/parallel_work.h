#pragma once
// Spreading independent pieces of work over the processor's cores for the few places
// where one step walks tens of thousands of records (fingerprints and stored records of
// players at a save or an open). A small pool of helper threads is started on first use
// and sleeps between runs; no work of a run goes on after the run returns. A run started
// while another is under way, or from inside one, stays on its caller's thread.
//
// The work given must touch nothing shared that is written meanwhile: each piece owns
// what it changes (its own records, its own output slot). The text rings, the caches and
// the open game's lists are not for worker threads.
#include <cstdint>
#include <functional>

// Threads a parallel run uses at most, the caller included: the count of processors the
// calling thread may run on, capped at 8, unless set.
int32_t get_parallel_worker_count();
// 1 runs every piece on the caller's thread; 0 or less goes back to the processor count.
// Tests use this to compare the threaded and the serial outcome.
void set_parallel_worker_count(int32_t count);

// Calls work(begin, end) for consecutive ranges of at most `grain` indexes that cover
// 0 .. count - 1 once, on up to get_parallel_worker_count() threads (the caller is one
// of them), and returns when all are done. Runs serially when a thread cannot be had.
void run_in_parallel(int32_t count, int32_t grain, const std::function<void(int32_t begin, int32_t end)>& work);

// Pieces 0 .. pieces - 1 made on worker threads and taken in order on the caller's
// thread: produce(piece, slot) fills slot (piece % window) with what the piece makes,
// consume(piece, slot) takes it, and a slot is filled again only after it was consumed,
// so at most `window` pieces wait at a time. While the piece it takes next is not ready
// the caller makes pieces itself, so a busy machine that keeps the workers waiting
// costs no more than the serial run. The first false answer of either stops the run: no
// further piece is consumed, and the answer is false once the workers are joined.
// Without worker threads each piece is made and taken in turn.
bool run_ordered_in_parallel(int32_t pieces, int32_t window, const std::function<bool(int32_t piece, int32_t slot)>& produce,
                             const std::function<bool(int32_t piece, int32_t slot)>& consume);

// Runs task on a helper thread after this call returns, for work nobody waits for (the
// memory a save let go of). Tasks run one at a time in the order given; those left when
// the program ends are done first. With a worker count of 1, or when no helper can be
// had, the task runs here and now. The task must touch only what was handed to it.
void run_behind(std::function<void()> task);
// Returns once every task given to run_behind is done.
void wait_for_work_behind();
