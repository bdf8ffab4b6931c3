#pragma once
// Adding into the narrow counts of the stored statistics lines. A season can outgrow a
// byte (a reliever's 8-bit games, a career against one pitcher), and a wrapped count
// would turn 256 games into 0; the counts stop at their type's limits instead.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <type_traits>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace statistics_counts
{
template <typename T> inline void add_count(T& target, int64_t amount)
{
    // Most lines added during a game carry one or two counts; a whole count that is
    // already within its limits stays as it is when nothing is added.
    if constexpr (std::is_integral_v<T>)
        if (amount == 0)
            return;
    int64_t sum = static_cast<int64_t>(target) + amount;
    if (sum > static_cast<int64_t>(std::numeric_limits<T>::max()))
        sum = std::numeric_limits<T>::max();
    if (sum < static_cast<int64_t>(std::numeric_limits<T>::min()))
        sum = std::numeric_limits<T>::min();
    target = static_cast<T>(sum);
}

// A batting or pitching total takes the keys of the line last added into it.
template <typename T, typename S> inline void take_line_keys(T& total, const S& line)
{
    total.year = line.year;
    total.team_id = line.team_id;
    total.game_id = line.game_id;
    total.league_id = line.league_id;
    total.level_id = line.level_id;
    total.split_id = line.split_id;
}

// Adds innings held as whole innings plus thirds; three thirds carry into one inning.
template <typename I, typename F>
inline void add_innings(I& ip, F& ipf, int64_t add_ip, int64_t add_ipf)
{
    int64_t whole = static_cast<int64_t>(ip) + add_ip;
    int64_t thirds = static_cast<int64_t>(ipf) + add_ipf;
    if (thirds > 2)
    {
        whole += 1;
        thirds -= 3;
    }
    ip = 0;
    ipf = 0;
    add_count(ip, whole);
    add_count(ipf, thirds);
}

// The counts of a basic line added into a line that holds them (the basic line itself or a
// full record of the same kind), each capped at its type's limits.
// True when any byte of a run of counts standing side by side is not 0: the same answer
// as testing each count against 0, read a word at a time.
inline bool is_any_byte_set(const void* first, std::size_t bytes)
{
    const auto* p = static_cast<const unsigned char*>(first);
    uint64_t seen = 0;
    std::size_t i = 0;
    for (; i + 8 <= bytes; i += 8)
    {
        uint64_t word = 0;
        std::memcpy(&word, p + i, 8);
        seen |= word;
    }
    for (; i < bytes; ++i)
        seen |= p[i];
    return seen != 0;
}

// The bytes of a run of counts, from the first to the end of the last.
template <typename FIRST, typename LAST> inline std::size_t get_count_run_bytes(const FIRST& first, const LAST& last)
{
    return static_cast<std::size_t>(reinterpret_cast<const unsigned char*>(&last) -
                                    reinterpret_cast<const unsigned char*>(&first)) +
           sizeof(LAST);
}

template <typename FROM> inline bool has_rare_batting_counts(const FROM& from)
{
    return (from.sb | from.g | from.gs | from.d | from.t | from.hr | from.cs | from.ibb | from.gdp | from.sh |
            from.sf | from.hp | from.ci) != 0;
}

// add_batting_counts with the test of its rarely filled counts already made.
template <typename TO, typename FROM>
inline void add_batting_counts_tested(TO& to, const FROM& from, bool rare_counts)
{
    add_count(to.ab, from.ab);
    add_count(to.h, from.h);
    add_count(to.k, from.k);
    add_count(to.pa, from.pa);
    add_count(to.pitches_seen, from.pitches_seen);
    add_count(to.r, from.r);
    add_count(to.rbi, from.rbi);
    add_count(to.bb, from.bb);
    // A plate appearance seldom holds any of the rest: they are passed over together
    // when the line carries none of them.
    if (rare_counts)
    {
        add_count(to.sb, from.sb);
        add_count(to.g, from.g);
        add_count(to.gs, from.gs);
        add_count(to.d, from.d);
        add_count(to.t, from.t);
        add_count(to.hr, from.hr);
        add_count(to.cs, from.cs);
        add_count(to.ibb, from.ibb);
        add_count(to.gdp, from.gdp);
        add_count(to.sh, from.sh);
        add_count(to.sf, from.sf);
        add_count(to.hp, from.hp);
        add_count(to.ci, from.ci);
    }
    to.vorp += from.vorp;
}

template <typename TO, typename FROM> inline void add_batting_counts(TO& to, const FROM& from)
{
    add_batting_counts_tested(to, from, has_rare_batting_counts(from));
}

template <typename FROM> inline bool has_batter_faced_counts(const FROM& from)
{
    return (from.ab | from.tb | from.ha | from.k | from.bf | from.rs | from.bb | from.r | from.er | from.gb |
            from.fb | from.pi) != 0;
}

template <typename FROM> inline bool has_rare_pitching_counts(const FROM& from)
{
    return (from.g | from.gs | from.w | from.l | from.s | from.sa | from.da | from.sh | from.sf | from.ta |
            from.hra | from.bk | from.ci | from.iw | from.wp | from.hp | from.gf | from.dp | from.qs | from.svo |
            from.bs | from.ra | from.cg | from.sho | from.sb | from.cs | from.hld) != 0;
}

// add_pitching_counts with the tests of its two blocks already made.
template <typename TO, typename FROM>
inline void add_pitching_counts_tested(TO& to, const FROM& from, bool faced_counts, bool rare_counts)
{
    // Most lines added during a game hold an out (a third of an inning and nothing else)
    // or a batter faced: the counts go in two blocks, each passed over whole when the
    // line carries none of it.
    if (faced_counts)
    {
        add_count(to.ab, from.ab);
        add_count(to.tb, from.tb);
        add_count(to.ha, from.ha);
        add_count(to.k, from.k);
        add_count(to.bf, from.bf);
        add_count(to.rs, from.rs);
        add_count(to.bb, from.bb);
        add_count(to.r, from.r);
        add_count(to.er, from.er);
        add_count(to.gb, from.gb);
        add_count(to.fb, from.fb);
        add_count(to.pi, from.pi);
    }
    if (rare_counts)
    {
        add_count(to.g, from.g);
        add_count(to.gs, from.gs);
        add_count(to.w, from.w);
        add_count(to.l, from.l);
        add_count(to.s, from.s);
        add_count(to.sa, from.sa);
        add_count(to.da, from.da);
        add_count(to.sh, from.sh);
        add_count(to.sf, from.sf);
        add_count(to.ta, from.ta);
        add_count(to.hra, from.hra);
        add_count(to.bk, from.bk);
        add_count(to.ci, from.ci);
        add_count(to.iw, from.iw);
        add_count(to.wp, from.wp);
        add_count(to.hp, from.hp);
        add_count(to.gf, from.gf);
        add_count(to.dp, from.dp);
        add_count(to.qs, from.qs);
        add_count(to.svo, from.svo);
        add_count(to.bs, from.bs);
        add_count(to.ra, from.ra);
        add_count(to.cg, from.cg);
        add_count(to.sho, from.sho);
        add_count(to.sb, from.sb);
        add_count(to.cs, from.cs);
        add_count(to.hld, from.hld);
    }
    add_innings(to.ip, to.ipf, from.ip, from.ipf);
    to.vorp += from.vorp;
}

template <typename TO, typename FROM> inline void add_pitching_counts(TO& to, const FROM& from)
{
    add_pitching_counts_tested(to, from, has_batter_faced_counts(from), has_rare_pitching_counts(from));
}

template <typename TO, typename FROM> inline void add_fielding_counts(TO& to, const FROM& from)
{
    add_count(to.g, from.g);
    add_count(to.gs, from.gs);
    add_count(to.tc, from.tc);
    add_count(to.a, from.a);
    add_count(to.po, from.po);
    add_count(to.e, from.e);
    add_count(to.dp, from.dp);
    add_count(to.tp, from.tp);
    add_count(to.pb, from.pb);
    add_count(to.sba, from.sba);
    add_count(to.rto, from.rto);
    add_count(to.er, from.er);
    add_innings(to.ip, to.ipf, from.ip, from.ipf);
}

// Adds a run of N counts of one type standing side by side in a line into the same run
// of another line of the same kind, each stopping at its type's limits: what add_count
// does count by count, for 16-bit signed and 8-bit unsigned counts (read and written in
// place, so no count beside the run is touched). The lines' own adds use the wide form
// below where the machine has it. A count of 0 leaves its total as it is, so a run is added whole, empty or
// not. The run starts at the first count's byte within the line.
template <typename T, std::size_t N, typename LINE>
inline void add_count_run(LINE& to, const LINE& from, const T& first_count)
{
    static_assert(std::is_same_v<T, int16_t> || std::is_same_v<T, uint8_t>);
    constexpr std::size_t bytes = N * sizeof(T);
    auto* out = reinterpret_cast<unsigned char*>(&to);
    const auto* in = reinterpret_cast<const unsigned char*>(&from);
    const std::size_t start =
        static_cast<std::size_t>(reinterpret_cast<const unsigned char*>(&first_count) - out);
    std::size_t done = 0;
    for (; done < bytes; done += sizeof(T))
    {
        T total;
        T count;
        std::memcpy(&total, out + start + done, sizeof(T));
        std::memcpy(&count, in + start + done, sizeof(T));
        add_count(total, count);
        std::memcpy(out + start + done, &total, sizeof(T));
    }
}
#if defined(__SSE2__)
// Saturating adds of whole 16-byte windows of a line's counts, for runs of 17 to 32
// bytes: two windows cover a run, the first from its start and the second up to its end,
// and the bytes of the second that the first adds are masked out of the added line.
namespace wide
{
// 16 zero bytes, then 16 of all ones: read from 16 - n, the first n bytes are masked.
alignas(16) inline constexpr unsigned char MASKS[32] = {0,    0,    0,    0,    0,    0,    0,    0,
                                                       0,    0,    0,    0,    0,    0,    0,    0,
                                                       0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff,
                                                       0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff};

inline __m128i load(const unsigned char* at)
{
    return _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
}

inline void store(unsigned char* at, __m128i value)
{
    _mm_storeu_si128(reinterpret_cast<__m128i*>(at), value);
}

inline __m128i masked_front(std::size_t n)
{
    return load(MASKS + 16 - n);
}

// True when each of the n 32-bit totals standing side by side from first (n a multiple
// of 4) lies far enough inside its limits that no 16-bit or 8-bit count added to it can
// reach one: add_count then leaves what a plain sum does.
template <std::size_t N> inline bool has_room_for_narrow_counts(const int32_t* first)
{
    static_assert(N % 4 == 0);
    const auto* at = reinterpret_cast<const unsigned char*>(first);
    const __m128i highest = _mm_set1_epi32(std::numeric_limits<int32_t>::max() - 32767);
    const __m128i lowest = _mm_set1_epi32(std::numeric_limits<int32_t>::min() + 32768);
    __m128i outside = _mm_setzero_si128();
    for (std::size_t i = 0; i < N / 4; ++i)
    {
        const __m128i totals = load(at + i * 16);
        outside = _mm_or_si128(
            outside, _mm_or_si128(_mm_cmpgt_epi32(totals, highest), _mm_cmplt_epi32(totals, lowest)));
    }
    return _mm_movemask_epi8(outside) == 0;
}
} // namespace wide
#endif
} // namespace statistics_counts
