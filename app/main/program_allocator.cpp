// Settings of the allocator that the optimised program and the benchmarks link
// (kwel_use_program_allocator in cmake/kwel.cmake); the sanitizer build does without.
#include <mimalloc.h>

namespace
{
// A simulated day walks tens of thousands of player records of three kilobytes each,
// scattered over a heap of some two hundred megabytes; on 4 KB pages nearly every record
// such a walk reaches misses the processor's address cache as well as its data cache.
// Memory taken from the system in large pages, where the system offers them, keeps those
// walks some 5-9 % quicker; elsewhere the allocator falls back to ordinary pages unasked.
// The first segments are committed whole as well, and memory once committed is kept:
// handing a freed stretch back splits its large page, and what is allocated there later
// comes back in small pages. A year of play then runs some 2-4 % quicker again, for about
// 20 MB more at its peak (some 250 MB for a world of 214 clubs).
// Set while the program starts, before the game's records are made.
struct PROGRAM_ALLOCATOR_SETTINGS
{
    PROGRAM_ALLOCATOR_SETTINGS()
    {
        mi_option_set(mi_option_large_os_pages, 1);
        mi_option_set(mi_option_eager_commit_delay, 0);
        mi_option_set(mi_option_allow_decommit, 0);
    }
};
const PROGRAM_ALLOCATOR_SETTINGS program_allocator_settings;
} // namespace
