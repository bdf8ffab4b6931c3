#pragma once
// Fixed-size slots taken from blocks of memory the system may back with large pages:
// records that walks read one after another lie together, and a walk over thousands of
// them needs few translations of addresses. A slot given back is handed out again, the
// last given back first. Safe to use from several threads.
#include <cstddef>
#include <mutex>
#include <vector>

// The address sanitizer watches a record's life only when it has the record from the
// allocator it replaces: under it, the records that would live in arenas come from the heap.
#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool RECORD_ARENAS_IN_USE = false;
#else
inline constexpr bool RECORD_ARENAS_IN_USE = true;
#endif

class RECORD_ARENA
{
  public:
    static constexpr std::size_t BLOCK_BYTES = std::size_t{2} << 20;
    // Each slot starts a cache line of its own, unless the records are small enough that
    // a walk reads several of them off one line.
    static constexpr std::size_t SLOT_ALIGN = 64;

    // The alignment is a power of two.
    explicit RECORD_ARENA(std::size_t record_bytes, std::size_t slot_align = SLOT_ALIGN);
    // Frees the blocks: every slot must have been given back or be no longer used.
    ~RECORD_ARENA();
    RECORD_ARENA(const RECORD_ARENA&) = delete;
    RECORD_ARENA& operator=(const RECORD_ARENA&) = delete;

    // Throws std::bad_alloc when no block can be had.
    void* take();
    // `count` slots one after another, from memory no slot was taken from yet, so that
    // records made for a walk can lie in the walk's order. Throws std::bad_alloc when no
    // block can be had; a run never spans two blocks, so it fits one.
    void* take_run(std::size_t count);
    void give_back(void* slot);
    std::size_t slot_bytes() const { return slot_bytes_; }
    std::size_t blocks() const;

  private:
    // With the lock held: room for `bytes` more at the end of the present block, else a
    // new block, what was left of the old one going to the slots given back.
    void make_room(std::size_t bytes);

    mutable std::mutex lock_;
    std::size_t slot_bytes_;
    std::vector<void*> free_slots_;
    std::vector<void*> blocks_;
    std::vector<std::size_t> block_bytes_;
    char* next_ = nullptr;
    char* end_ = nullptr;
};
