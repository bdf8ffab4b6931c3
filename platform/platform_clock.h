#pragma once
// The millisecond clock used for all timing: a free-running count with an arbitrary
// origin, good only for differences.
#include <cstdint>

uint32_t get_milliseconds();
