#pragma once
// Counts every change of a person's name entries (first, last, nick), so that indexes of
// names (the search's) know when to look again. Main thread only.
#include <cstdint>

extern uint64_t person_name_changes;
