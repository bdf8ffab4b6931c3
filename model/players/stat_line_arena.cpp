// The players' season lines, read by every day's walk over the active players, would
// otherwise be made wherever the heap has a hole of their size: after a few seasons the
// holes lie all over a heap of hundreds of megabytes, among pages, texts and everything
// else the years left, and each line the walk reads costs its own translation of
// addresses besides its read. Kept in blocks of large pages of their own, the lines of a
// whole walk need only a few, however many seasons the world has played.
#include <new>

#include "model/players/basic_batting_stats.h"
#include "model/players/basic_fielding_stats.h"
#include "model/players/basic_pitching_stats.h"
#include "model/players/player_arena.h"
#include "model/players/stat_line_arena.h"

namespace stat_line_arena_impl
{
// Lines are a little more than a cache line: packed at the heap's own alignment, a walk
// over a man's lines reads fewer cache lines than with each line starting one.
constexpr std::size_t LINE_ALIGN = alignof(std::max_align_t);

// Never destroyed, as the players' arena: lines may still be freed while the program ends.
template <typename LINE> RECORD_ARENA& line_arena()
{
    static RECORD_ARENA* arena = new RECORD_ARENA(sizeof(LINE), LINE_ALIGN);
    return *arena;
}

template <typename LINE> void* take_line(std::size_t size)
{
    if (!RECORD_ARENAS_IN_USE || size != sizeof(LINE))
        return ::operator new(size);
    return line_arena<LINE>().take();
}

template <typename LINE> void* take_line_or_null(std::size_t size) noexcept
{
    try
    {
        return take_line<LINE>(size);
    }
    catch (const std::bad_alloc&)
    {
        return nullptr;
    }
}

template <typename LINE> void give_line_back(void* block, std::size_t size) noexcept
{
    if (block == nullptr)
        return;
    if (!RECORD_ARENAS_IN_USE || size != sizeof(LINE))
        ::operator delete(block);
    else
        line_arena<LINE>().give_back(block);
}
} // namespace stat_line_arena_impl

RECORD_ARENA* get_stat_line_arena(STAT_LINE_KIND kind)
{
    using namespace stat_line_arena_impl;
    if (!RECORD_ARENAS_IN_USE)
        return nullptr;
    switch (kind)
    {
    case STAT_LINE_KIND::BATTING:
        return &line_arena<BASIC_BATTING_STATS>();
    case STAT_LINE_KIND::PITCHING:
        return &line_arena<BASIC_PITCHING_STATS>();
    case STAT_LINE_KIND::FIELDING:
        return &line_arena<BASIC_FIELDING_STATS>();
    }
    return nullptr;
}

void* BASIC_BATTING_STATS::operator new(std::size_t size)
{
    return stat_line_arena_impl::take_line<BASIC_BATTING_STATS>(size);
}

void* BASIC_BATTING_STATS::operator new(std::size_t size, const std::nothrow_t&) noexcept
{
    return stat_line_arena_impl::take_line_or_null<BASIC_BATTING_STATS>(size);
}

void BASIC_BATTING_STATS::operator delete(void* block, std::size_t size) noexcept
{
    stat_line_arena_impl::give_line_back<BASIC_BATTING_STATS>(block, size);
}

void* BASIC_PITCHING_STATS::operator new(std::size_t size)
{
    return stat_line_arena_impl::take_line<BASIC_PITCHING_STATS>(size);
}

void* BASIC_PITCHING_STATS::operator new(std::size_t size, const std::nothrow_t&) noexcept
{
    return stat_line_arena_impl::take_line_or_null<BASIC_PITCHING_STATS>(size);
}

void BASIC_PITCHING_STATS::operator delete(void* block, std::size_t size) noexcept
{
    stat_line_arena_impl::give_line_back<BASIC_PITCHING_STATS>(block, size);
}

void* BASIC_FIELDING_STATS::operator new(std::size_t size)
{
    return stat_line_arena_impl::take_line<BASIC_FIELDING_STATS>(size);
}

void* BASIC_FIELDING_STATS::operator new(std::size_t size, const std::nothrow_t&) noexcept
{
    return stat_line_arena_impl::take_line_or_null<BASIC_FIELDING_STATS>(size);
}

void BASIC_FIELDING_STATS::operator delete(void* block, std::size_t size) noexcept
{
    stat_line_arena_impl::give_line_back<BASIC_FIELDING_STATS>(block, size);
}
