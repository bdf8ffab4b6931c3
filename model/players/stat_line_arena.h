#pragma once
// The blocks the players' season lines are made in (stat_line_arena.cpp).
#include <cstdint>

class RECORD_ARENA;

enum class STAT_LINE_KIND : uint8_t
{
    BATTING,
    PITCHING,
    FIELDING,
};
constexpr int32_t STAT_LINE_KINDS = 3;

// The arena lines of the kind are made in; null where they come from the heap as any
// other memory (under the address sanitizer, which watches each block's life only then).
RECORD_ARENA* get_stat_line_arena(STAT_LINE_KIND kind);
