#pragma once
// A print of the running program's build, for what the program keeps on disk from one
// session to the next that only the same build may read back (a record of how its
// pages were made: another build may make them otherwise from the same inputs).
#include <cstdint>

// The linker's build id of the program folded into 64 bits; without one, a print of the
// program's file (its size, change time and file number). 0 when neither can be had:
// nothing is then to be trusted as made by this build.
uint64_t get_program_build_print();
