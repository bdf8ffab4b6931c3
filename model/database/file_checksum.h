#pragma once
// The checksum a save's commit record gives each file it wrote.
#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

// The checksum of a file's bytes: XXH64 (seed 0), four independent lanes of 8-byte
// words, so that taking it of every file a save wrote (some 80 MB for a large world)
// costs little beside writing them.
class FILE_CHECKSUM
{
  public:
    void add(const unsigned char* data, size_t size)
    {
        total += size;
        if (pending_size > 0)
        {
            const size_t taken = std::min(size, sizeof(pending) - pending_size);
            std::memcpy(pending + pending_size, data, taken);
            pending_size += taken;
            data += taken;
            size -= taken;
            if (pending_size < sizeof(pending))
                return;
            add_stripe(pending);
            pending_size = 0;
        }
        for (; size >= stripe_bytes; data += stripe_bytes, size -= stripe_bytes)
            add_stripe(data);
        std::memcpy(pending, data, size);
        pending_size = size;
    }

    uint64_t finish() const
    {
        uint64_t hash = prime5;
        if (total >= stripe_bytes)
        {
            hash = rotate(lanes[0], 1) + rotate(lanes[1], 7) + rotate(lanes[2], 12) + rotate(lanes[3], 18);
            for (uint64_t lane : lanes)
                hash = (hash ^ round(0, lane)) * prime1 + prime4;
        }
        hash += total;
        size_t at = 0;
        for (; at + 8 <= pending_size; at += 8)
            hash = rotate(hash ^ round(0, load64(pending + at)), 27) * prime1 + prime4;
        if (at + 4 <= pending_size)
        {
            uint32_t word = 0;
            std::memcpy(&word, pending + at, 4);
            if constexpr (std::endian::native == std::endian::big)
                word = __builtin_bswap32(word);
            hash = rotate(hash ^ (static_cast<uint64_t>(word) * prime1), 23) * prime2 + prime3;
            at += 4;
        }
        for (; at < pending_size; ++at)
            hash = rotate(hash ^ (pending[at] * prime5), 11) * prime1;
        hash ^= hash >> 33;
        hash *= prime2;
        hash ^= hash >> 29;
        hash *= prime3;
        hash ^= hash >> 32;
        return hash;
    }

  private:
    static constexpr uint64_t prime1 = 11400714785074694791ull;
    static constexpr uint64_t prime2 = 14029467366897019727ull;
    static constexpr uint64_t prime3 = 1609587929392839161ull;
    static constexpr uint64_t prime4 = 9650029242287828579ull;
    static constexpr uint64_t prime5 = 2870177450012600261ull;
    static constexpr size_t stripe_bytes = 32;

    static uint64_t rotate(uint64_t value, int bits) { return (value << bits) | (value >> (64 - bits)); }
    static uint64_t round(uint64_t lane, uint64_t word) { return rotate(lane + word * prime2, 31) * prime1; }
    // Bytes in the order a little-endian machine stores them, on any machine.
    static uint64_t load64(const unsigned char* data)
    {
        uint64_t value = 0;
        std::memcpy(&value, data, sizeof(value));
        if constexpr (std::endian::native == std::endian::big)
            value = __builtin_bswap64(value);
        return value;
    }
    void add_stripe(const unsigned char* data)
    {
        for (int i = 0; i < 4; ++i)
            lanes[i] = round(lanes[i], load64(data + 8 * i));
    }

    uint64_t lanes[4] = {prime1 + prime2, prime2, 0, 0 - prime1};
    unsigned char pending[stripe_bytes] = {};
    size_t pending_size = 0;
    uint64_t total = 0;
};
