#pragma once
// A whole text packed into gzip form by one quick pass: every game of the day keeps its
// scoring log compressed, and a log is mostly its own earlier lines again (the counts,
// the players' links, the same plays), so a match is taken where it is first seen and
// the bytes it covers are not looked at again, and the codes are deflate's fixed ones,
// which need no counting or tables made for each file. Any reader of gzip reads the
// result; a text that does not pack is stored as it is.
//
// Not for sharing between threads: the caller's own buffers and table.
#include <cstddef>
#include <cstdint>
#include <vector>

class QUICK_GZIP
{
  public:
    // The gzip form of length bytes of data, its size returned; its bytes at packed()
    // until the next call.
    size_t pack(const char* data, size_t length);
    const unsigned char* packed() const { return buffer.data(); }
    // Whether the last text packed holds the byte value, or any value from `lowest` up.
    // Every value a text holds is first met where no earlier byte of it repeats it, so the
    // packer writes it as a literal there and notes it: the text needs no look of its own
    // (a kept log with a character past ASCII is written converted).
    bool held(unsigned char value) const { return (held_values[value >> 6] >> (value & 63u) & 1u) != 0; }
    bool held_any_from(unsigned char lowest) const;

  private:
    // Grown only: a buffer as large as the last text's needs no filling again.
    std::vector<unsigned char> buffer;
    // Where each six bytes' hash was last seen, as base + offset. Each text's base lies
    // more than deflate's window past the last text's places, so an earlier text's place
    // is always too far back to be taken and the table needs no clearing between texts.
    std::vector<uint32_t> last_seen;
    uint32_t base = 0;
    // The byte values of the last text, one bit each.
    uint64_t held_values[4] = {};
};
