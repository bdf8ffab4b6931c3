// Every daily walk reads the players' records, a few kilobytes each, that would otherwise
// lie among everything else the program allocates: each record then costs its own
// translation of addresses besides its reads. Kept together in blocks of large pages,
// the records of a whole walk need only a few.
#include "model/players/player_arena.h"

#include <sys/mman.h>

#include <cstdint>
#include <cstdlib>
#include <new>

#include "model/players/player.h"

RECORD_ARENA::RECORD_ARENA(std::size_t record_bytes, std::size_t slot_align)
    : slot_bytes_((record_bytes + slot_align - 1) / slot_align * slot_align)
{
}

namespace player_arena_impl
{
// A block of the given length (a whole number of large pages) at an address a large
// page starts, straight from the system: taken through the heap the alignment would
// cost as much again of memory.
void* map_block(std::size_t bytes)
{
    const std::size_t span = bytes + RECORD_ARENA::BLOCK_BYTES;
    void* raw = mmap(nullptr, span, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (raw == MAP_FAILED)
        return nullptr;
    const auto at = reinterpret_cast<std::uintptr_t>(raw);
    const std::uintptr_t start = (at + RECORD_ARENA::BLOCK_BYTES - 1) & ~(RECORD_ARENA::BLOCK_BYTES - 1);
    const std::size_t head = start - at;
    const std::size_t tail = span - head - bytes;
    if (head > 0)
        munmap(raw, head);
    if (tail > 0)
        munmap(reinterpret_cast<void*>(start + bytes), tail);
    return reinterpret_cast<void*>(start);
}
} // namespace player_arena_impl

RECORD_ARENA::~RECORD_ARENA()
{
    for (size_t i = 0; i < blocks_.size(); ++i)
        munmap(blocks_[i], block_bytes_[i]);
}

void RECORD_ARENA::make_room(std::size_t bytes)
{
    if (next_ != nullptr && static_cast<std::size_t>(end_ - next_) >= bytes)
        return;
    const std::size_t block_bytes =
        bytes > BLOCK_BYTES ? (bytes + BLOCK_BYTES - 1) / BLOCK_BYTES * BLOCK_BYTES : BLOCK_BYTES;
    void* block = player_arena_impl::map_block(block_bytes);
    if (block == nullptr)
        throw std::bad_alloc();
    // Only a hint: without large pages the block serves as any other memory.
    madvise(block, block_bytes, MADV_HUGEPAGE);
    // The slots still free at the old block's end are handed out one by one later.
    while (next_ != nullptr && static_cast<std::size_t>(end_ - next_) >= slot_bytes_)
    {
        free_slots_.push_back(next_);
        next_ += slot_bytes_;
    }
    blocks_.push_back(block);
    block_bytes_.push_back(block_bytes);
    next_ = static_cast<char*>(block);
    end_ = next_ + block_bytes;
}

void* RECORD_ARENA::take()
{
    const std::lock_guard<std::mutex> guard(lock_);
    if (!free_slots_.empty())
    {
        void* slot = free_slots_.back();
        free_slots_.pop_back();
        return slot;
    }
    make_room(slot_bytes_);
    void* slot = next_;
    next_ += slot_bytes_;
    return slot;
}

void* RECORD_ARENA::take_run(std::size_t count)
{
    const std::lock_guard<std::mutex> guard(lock_);
    const std::size_t bytes = slot_bytes_ * (count > 0 ? count : 1);
    make_room(bytes);
    void* run = next_;
    next_ += bytes;
    return run;
}

void RECORD_ARENA::give_back(void* slot)
{
    if (slot == nullptr)
        return;
    const std::lock_guard<std::mutex> guard(lock_);
    free_slots_.push_back(slot);
}

std::size_t RECORD_ARENA::blocks() const
{
    const std::lock_guard<std::mutex> guard(lock_);
    return blocks_.size();
}

namespace player_arena_impl
{
// Never destroyed: players may still be freed while the program ends, and the blocks
// stay with it.
RECORD_ARENA& player_arena()
{
    static RECORD_ARENA* arena = new RECORD_ARENA(sizeof(PLAYER));
    return *arena;
}
} // namespace player_arena_impl

void* PLAYER::operator new(std::size_t size)
{
    using namespace player_arena_impl;
    // A class made from a player is larger and takes memory as any other.
    if (!RECORD_ARENAS_IN_USE || size != sizeof(PLAYER))
        return ::operator new(size);
    return player_arena().take();
}

void PLAYER::operator delete(void* block, std::size_t size) noexcept
{
    using namespace player_arena_impl;
    if (block == nullptr)
        return;
    if (!RECORD_ARENAS_IN_USE || size != sizeof(PLAYER))
        ::operator delete(block);
    else
        player_arena().give_back(block);
}
