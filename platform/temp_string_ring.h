#pragma once
// A ring of scratch text buffers for text functions whose results the caller uses at
// once and never frees. A result stays valid until the ring has handed out 32 further
// buffers of the same class (small: up to 256 bytes; large: above). Each source module
// keeps its own ring; a function that formats a long table makes one on its stack.
#include <cstdint>

constexpr int32_t TEMP_STRING_RING_COUNT = 32;
constexpr int32_t TEMP_STRING_RING_SMALL_SIZE = 256;

class TEMP_STRING_RING
{
  public:
    // Ready to use (as after init); frees the large buffers when it goes.
    TEMP_STRING_RING() { init(); }
    ~TEMP_STRING_RING() { free_all(); }
    TEMP_STRING_RING(const TEMP_STRING_RING&) = delete;
    TEMP_STRING_RING& operator=(const TEMP_STRING_RING&) = delete;

    // All large buffers absent, both indices 0. Does not free: call on a fresh ring,
    // or after free_all.
    void init();
    // A writable text of at least size bytes, first byte NUL; null for a size of 0 or
    // less, or when a large buffer cannot be had (the indices then do not move).
    char* get_buffer(int32_t size);
    // Frees the large buffers (the ring stays usable).
    void free_all();

  private:
    char* large_buffers[TEMP_STRING_RING_COUNT];
    int8_t next_large = 0;
    char small_buffers[TEMP_STRING_RING_COUNT][TEMP_STRING_RING_SMALL_SIZE];
    uint8_t next_small = 0;
};
