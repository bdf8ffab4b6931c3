#include "util/quick_gzip.h"

#include <libdeflate.h>

#include <algorithm>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace quick_gzip_impl
{
// deflate's window and longest match.
constexpr size_t WINDOW = 32768;
constexpr size_t LONGEST = 258;
// A stored block holds at most this many bytes.
constexpr size_t STORED_PIECE = 65535;
// Texts past this are stored (the table's offsets stay well inside 32 bits).
constexpr size_t LONGEST_PACKED = size_t{1} << 30;
constexpr unsigned HASH_BITS = 14;
// The quick loop compares a match sixteen bytes a step, the last step from its 256th
// byte, without counting the bytes left.
constexpr size_t QUICK_AHEAD = 256 + 16;

// A code and its extra bits as written, first bit lowest, and how many bits that is.
struct CODE
{
    uint32_t bits = 0;
    uint32_t count = 0;
};

uint32_t reversed(uint32_t code, uint32_t count)
{
    uint32_t out = 0;
    for (uint32_t i = 0; i < count; ++i)
        out |= ((code >> i) & 1u) << (count - 1 - i);
    return out;
}

// deflate's fixed codes: literals 0-143 in 8 bits from 0x30, 144-255 in 9 bits from
// 0x190, symbols 256-279 in 7 bits from 0, 280-287 in 8 bits from 0xC0; distances in 5.
CODE fixed_symbol(uint32_t symbol)
{
    if (symbol < 144)
        return {reversed(0x30 + symbol, 8), 8};
    if (symbol < 256)
        return {reversed(0x190 + symbol - 144, 9), 9};
    if (symbol < 280)
        return {reversed(symbol - 256, 7), 7};
    return {reversed(0xC0 + symbol - 280, 8), 8};
}

struct TABLES
{
    CODE literal[256];
    CODE length[LONGEST + 1]; // 3..258: the length's code and its extra bits together
    // Every distance less one: its 5-bit code and extra bits in the low 24 bits, how many
    // bits in the top 8.
    uint32_t distance[WINDOW];
    CODE end;

    TABLES()
    {
        for (uint32_t c = 0; c < 256; ++c)
            literal[c] = fixed_symbol(c);
        end = fixed_symbol(256);
        static constexpr uint16_t length_base[29] = {3,  4,  5,  6,   7,   8,   9,   10,  11, 13,
                                                     15, 17, 19, 23,  27,  31,  35,  43,  51, 59,
                                                     67, 83, 99, 115, 131, 163, 195, 227, 258};
        static constexpr uint8_t length_extra[29] = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                                     2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
        // Code 27's extra bits reach 258 too, which the last code, written after it, holds.
        for (uint32_t code = 0; code < 29; ++code)
        {
            const CODE symbol = fixed_symbol(257 + code);
            const uint32_t last = length_base[code] + (1u << length_extra[code]) - 1u;
            for (uint32_t len = length_base[code]; len <= last && len <= LONGEST; ++len)
                length[len] = {symbol.bits | ((len - length_base[code]) << symbol.count),
                               symbol.count + length_extra[code]};
        }
        for (uint32_t x = 0; x < WINDOW; ++x)
        {
            uint32_t code = x;
            uint32_t extra_count = 0;
            uint32_t extra = 0;
            if (x >= 4)
            {
                const uint32_t top = 31u - static_cast<uint32_t>(__builtin_clz(x));
                extra_count = top - 1;
                code = 2 * top + ((x >> extra_count) & 1u);
                extra = x & ((1u << extra_count) - 1u);
            }
            distance[x] = (reversed(code, 5) | (extra << 5)) | ((5 + extra_count) << 24);
        }
    }
};

const TABLES& tables()
{
    static const TABLES made;
    return made;
}

// Bits into the output, first bit lowest, four bytes at a time. Always inlined: a copy
// called from a cold place of the packer (as a training layout makes) would take the
// writer's address, and its fields would go back to memory around the whole loop.
struct BIT_WRITER
{
    unsigned char* out;
    uint64_t pending = 0;
    uint32_t count = 0;

    [[gnu::always_inline]] void put(uint32_t bits, uint32_t n)
    {
        pending |= static_cast<uint64_t>(bits) << count;
        count += n;
        write_whole_word();
    }

    // Two codes of at most 31 bits together.
    [[gnu::always_inline]] void put_pair(uint32_t bits, uint32_t n, uint32_t more_bits, uint32_t more_n)
    {
        pending |= static_cast<uint64_t>(bits) << count;
        count += n;
        pending |= static_cast<uint64_t>(more_bits) << count;
        count += more_n;
        write_whole_word();
    }

    // The first four bytes out once 32 bits or more wait.
    [[gnu::always_inline]] void write_whole_word()
    {
        if (count >= 32)
        {
            const auto word = static_cast<uint32_t>(pending);
            unsigned char bytes[4] = {static_cast<unsigned char>(word), static_cast<unsigned char>(word >> 8),
                                      static_cast<unsigned char>(word >> 16),
                                      static_cast<unsigned char>(word >> 24)};
            std::memcpy(out, bytes, 4);
            out += 4;
            pending >>= 32;
            count -= 32;
        }
    }

    [[gnu::always_inline]] void finish()
    {
        while (count > 0)
        {
            *out++ = static_cast<unsigned char>(pending);
            pending >>= 8;
            count = count >= 8 ? count - 8 : 0;
        }
    }
};

uint32_t load32(const unsigned char* at)
{
    uint32_t value;
    std::memcpy(&value, at, 4);
    return value;
}

uint64_t load64(const unsigned char* at)
{
    uint64_t value;
    std::memcpy(&value, at, 8);
    return value;
}

// The hash of six bytes: with four, a log's short common runs ("0-0: ", "[%N]") take
// the places of the longer lines they start, and the matches come out shorter.
uint32_t hash_of(uint64_t eight)
{
    return static_cast<uint32_t>(((eight << 16) * 0x9E3779B97F4A7C15ull) >> (64 - HASH_BITS));
}

uint32_t hash_at(const unsigned char* at)
{
    return hash_of(load64(at));
}

// Which of sixteen bytes from a and b agree, one bit a byte, first byte lowest.
[[gnu::always_inline]] inline uint32_t agreeing_bytes(const unsigned char* a, const unsigned char* b)
{
#if defined(__SSE2__)
    const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(a));
    const __m128i y = _mm_loadu_si128(reinterpret_cast<const __m128i*>(b));
    return static_cast<uint32_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(x, y)));
#else
    uint32_t same = 0;
    for (uint32_t n = 0; n < 16; ++n)
        same |= static_cast<uint32_t>(a[n] == b[n]) << n;
    return same;
#endif
}

// How many bytes from a and b agree, up to the longest match, where their first 32 do
// and the text holds 272 bytes from b on.
[[gnu::always_inline]] inline size_t agreeing_from_32(const unsigned char* a, const unsigned char* b)
{
    size_t n = 32;
    for (;;)
    {
        const uint32_t same = agreeing_bytes(a + n, b + n);
        if (same != 0xFFFFu)
            return std::min(LONGEST, n + static_cast<size_t>(__builtin_ctz(~same)));
        n += 16;
        if (n >= LONGEST)
            return LONGEST;
    }
}

// How many bytes from a and b agree, up to most (b may overlap a's bytes ahead). A log's
// matches are mostly a line and the start of the next, some two dozen bytes: sixteen are
// compared a step where the machine has the registers for it.
[[gnu::always_inline]] inline size_t agreeing(const unsigned char* a, const unsigned char* b, size_t most)
{
    size_t n = 0;
#if defined(__SSE2__)
    while (n + 16 <= most)
    {
        const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(a + n));
        const __m128i y = _mm_loadu_si128(reinterpret_cast<const __m128i*>(b + n));
        const auto differ = static_cast<uint32_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(x, y))) ^ 0xFFFFu;
        if (differ != 0)
            return n + static_cast<size_t>(__builtin_ctz(differ));
        n += 16;
    }
#endif
    while (n + 8 <= most)
    {
        const uint64_t differ = load64(a + n) ^ load64(b + n);
        if (differ != 0)
            return n + static_cast<size_t>(__builtin_ctzll(differ) >> 3);
        n += 8;
    }
    while (n < most && a[n] == b[n])
        ++n;
    return n;
}

[[gnu::always_inline]] inline void put_match(BIT_WRITER& writer, const TABLES& t, size_t length, size_t distance)
{
    const CODE& len = t.length[length];
    const uint32_t far = t.distance[distance - 1];
    writer.put_pair(len.bits, len.count, far & 0xFFFFFFu, far >> 24);
}

void put_stored(const unsigned char* data, size_t length, unsigned char* out)
{
    size_t at = 0;
    do
    {
        const size_t piece = std::min(STORED_PIECE, length - at);
        const bool last = at + piece == length;
        *out++ = last ? 1 : 0;
        const auto n = static_cast<uint16_t>(piece);
        const auto not_n = static_cast<uint16_t>(~n);
        *out++ = static_cast<unsigned char>(n);
        *out++ = static_cast<unsigned char>(n >> 8);
        *out++ = static_cast<unsigned char>(not_n);
        *out++ = static_cast<unsigned char>(not_n >> 8);
        if (piece > 0)
            std::memcpy(out, data + at, piece);
        out += piece;
        at += piece;
    } while (at < length);
}

size_t stored_size(size_t length)
{
    return length + 5 * std::max<size_t>(1, (length + STORED_PIECE - 1) / STORED_PIECE);
}

void put_le32(unsigned char* out, uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        out[i] = static_cast<unsigned char>(value >> (8 * i));
}

constexpr size_t HEADER = 10;
constexpr size_t TRAILER = 8;

// A value the text holds is marked in seen by its top bit (SEEN), which is also the bit a
// byte mask of sixteen bytes takes.
constexpr unsigned char SEEN = 0x80;

// The values marked in seen, as bits.
void fold_seen(const unsigned char (&seen)[256], uint64_t (&values)[4])
{
    for (size_t word = 0; word < 4; ++word)
    {
        uint64_t bits = 0;
#if defined(__SSE2__)
        for (size_t piece = 0; piece < 4; ++piece)
        {
            const __m128i marks = _mm_loadu_si128(reinterpret_cast<const __m128i*>(seen + word * 64 + piece * 16));
            bits |= static_cast<uint64_t>(static_cast<uint32_t>(_mm_movemask_epi8(marks))) << (piece * 16);
        }
#else
        for (size_t bit = 0; bit < 64; ++bit)
            bits |= static_cast<uint64_t>(seen[word * 64 + bit] >> 7) << bit;
#endif
        values[word] = bits;
    }
}
} // namespace quick_gzip_impl

bool QUICK_GZIP::held_any_from(unsigned char lowest) const
{
    const size_t word = lowest >> 6;
    if ((held_values[word] >> (lowest & 63u)) != 0)
        return true;
    for (size_t above = word + 1; above < 4; ++above)
        if (held_values[above] != 0)
            return true;
    return false;
}

size_t QUICK_GZIP::pack(const char* data, size_t length)
{
    using namespace quick_gzip_impl;
    const auto* in = reinterpret_cast<const unsigned char*>(data);
    // Fixed codes take at most 9 bits a byte, and some bits more for the block's start and
    // end.
    const size_t fixed_bound = length + length / 8 + 16;
    const size_t room = HEADER + std::max(fixed_bound, stored_size(length)) + TRAILER + 16;
    if (buffer.size() < room)
        buffer.resize(room);
    unsigned char* const start = buffer.data();
    static constexpr unsigned char header[HEADER] = {0x1f, 0x8b, 8, 0, 0, 0, 0, 0, 4, 0xff};
    std::memcpy(start, header, HEADER);
    unsigned char* const body = start + HEADER;
    size_t body_length = 0;
    // Each literal's value marked as it is written: a store, where a test would be a
    // branch or more.
    unsigned char seen[256] = {};
    if (length <= LONGEST_PACKED)
    {
        if (last_seen.empty() || base > UINT32_MAX - length - WINDOW - 1)
        {
            // Every entry of a fresh table lies farther back than the window from every
            // place of the text, as an earlier text's do.
            last_seen.assign(size_t{1} << HASH_BITS, 0);
            base = WINDOW + 1;
        }
        const TABLES& t = tables();
        BIT_WRITER writer{body};
        // The last block, fixed codes.
        writer.put(3, 3);
        // The table and the base read once: the bytes written out could otherwise be the
        // members' own for all the compiler knows, and would be read again at every step.
        uint32_t* const places = last_seen.data();
        const uint32_t from_base = base;
        // Where every read of a match's comparison stays inside the text without a count
        // of the bytes left: most of a log.
        const unsigned char* p = in;
        const unsigned char* const quick_end = in + (length > QUICK_AHEAD ? length - QUICK_AHEAD : 0);
        // A place's mark from its address in one addition.
        const uint32_t mark_of_address = from_base - static_cast<uint32_t>(reinterpret_cast<uintptr_t>(in));
        while (p < quick_end)
        {
            const uint64_t eight = load64(p);
            uint32_t* const slot = places + hash_of(eight);
            const uint32_t here = mark_of_address + static_cast<uint32_t>(reinterpret_cast<uintptr_t>(p));
            // How far back the place lies, negated: a place of this text lies at least one
            // byte back, an earlier text's (or none) more than a window back.
            const uint32_t back = *slot - here;
            *slot = here;
            if (back >= 0u - static_cast<uint32_t>(WINDOW)) [[unlikely]]
            {
                const unsigned char* const from = p + static_cast<int32_t>(back);
                const uint32_t same = agreeing_bytes(from, p);
                // The hash also takes places whose bytes only share its value.
                if ((same & 0xFu) == 0xFu)
                {
                    // A log's matches are mostly a line and the start of the next: 32 bytes
                    // are compared before the first branch on the length.
                    const uint32_t both = same | (agreeing_bytes(from + 16, p + 16) << 16);
                    const size_t match = both != 0xFFFFFFFFu ? static_cast<size_t>(__builtin_ctz(~both))
                                                             : agreeing_from_32(from, p);
                    put_match(writer, t, match, static_cast<size_t>(p - from));
                    p += match;
                    // The match's last places, for the next line that repeats this one's
                    // end; the places inside it are not looked at.
                    places[hash_at(p - 2)] = mark_of_address + static_cast<uint32_t>(reinterpret_cast<uintptr_t>(p - 2));
                    continue;
                }
            }
            seen[eight & 0xFFu] = SEEN;
            const CODE& literal = t.literal[eight & 0xFFu];
            writer.put(literal.bits, literal.count);
            ++p;
        }
        size_t i = static_cast<size_t>(p - in);
        // The text's last bytes, each read counted. Eight bytes are read at every place
        // looked up.
        while (i + 8 <= length)
        {
            const uint32_t four = load32(in + i);
            uint32_t& slot = places[hash_at(in + i)];
            const uint32_t here = from_base + static_cast<uint32_t>(i);
            const uint32_t distance = here - slot;
            slot = here;
            if (distance - 1 < WINDOW && load32(in + i - distance) == four)
            {
                const size_t most = std::min(LONGEST, length - i);
                const size_t match = 4 + agreeing(in + i - distance + 4, in + i + 4, most - 4);
                put_match(writer, t, match, distance);
                i += match;
                if (i + 6 <= length)
                    places[hash_at(in + i - 2)] = from_base + static_cast<uint32_t>(i - 2);
                continue;
            }
            seen[in[i]] = SEEN;
            const CODE& literal = t.literal[in[i]];
            writer.put(literal.bits, literal.count);
            ++i;
        }
        for (; i < length; ++i)
        {
            seen[in[i]] = SEEN;
            const CODE& literal = t.literal[in[i]];
            writer.put(literal.bits, literal.count);
        }
        writer.put(t.end.bits, t.end.count);
        writer.finish();
        body_length = static_cast<size_t>(writer.out - body);
        // The next text's places lie more than a window past this one's.
        base += static_cast<uint32_t>(length + WINDOW + 1);
    }
    else
        // Not packed: every byte is looked at.
        for (size_t i = 0; i < length; ++i)
            seen[in[i]] = SEEN;
    fold_seen(seen, held_values);
    if (length > LONGEST_PACKED || body_length > stored_size(length))
    {
        put_stored(in, length, body);
        body_length = stored_size(length);
    }
    unsigned char* const trailer = body + body_length;
    put_le32(trailer, libdeflate_crc32(0, data, length));
    put_le32(trailer + 4, static_cast<uint32_t>(length));
    return HEADER + body_length + TRAILER;
}
