#pragma once
// Every random decision of the game goes through these functions, so that a test can
// seed the generator or script the exact raw draws a branch depends on.
#include <cstdint>
#include <vector>

class KWEL_STRING;

// The largest raw draw; a raw draw divided by it gives the fraction used everywhere.
constexpr int32_t RANDOM_DRAW_MAX = 2147483647;

// Seeds the generator (start-up seeds it once with the time of day).
void seed_random_generator(uint32_t seed);
// Queues raw draws (0 .. RANDOM_DRAW_MAX) that are used, in order, before the
// generator is asked again. Tests use it to take a branch for certain.
void script_random_draws(const std::vector<int32_t>& draws);
// Drops any scripted draws left and reseeds with 1 (tests call it between cases).
void reset_random_generator();
// How many scripted draws are still waiting.
int32_t count_scripted_random_draws();
// The value the generator was last seeded with (1 after a reset).
uint32_t get_random_generator_seed();

// The draws the engine makes on every pitch are inline; the generator lives in the
// source file, and a queue of scripted draws is looked at only while one is waiting.
namespace random_numbers_impl
{
// The additive feedback generator of the C library's rand() (31 words, taps 3 and 0,
// seeded by the minimal standard generator, 310 outputs discarded), kept here so that
// a seed gives the very sequence it always gave, without the library's lock and call.
// The words are made a few rounds of the table at a time, and a draw only takes the next
// word made. Several rounds a call, because the rounds' code is gone from the
// instruction cache by the next call: the game runs through far more code between. A
// day of games draws some sixteen words a pitch, so sixteen rounds (496 words) fetch
// the rounds' code about once every thirty pitches instead of every eight.
// The table is kept as the sequence's last words in order rather than as the library's
// ring: a word is the one three before it plus the one 31 before, so it is also the one
// six before plus those 31 and 34 before, and four words in a row then depend only on
// words made earlier, which lets them be made side by side.
class ADDITIVE_GENERATOR
{
  public:
    ADDITIVE_GENERATOR() { seed(1); }
    // Left unseeded, for a holder that seeds it before its first draw.
    struct UNSEEDED
    {
    };
    explicit ADDITIVE_GENERATOR(UNSEEDED) {}
    void seed(uint32_t value);
    int32_t next()
    {
        if (taken == MADE) [[unlikely]]
            make_rounds();
        return made[taken++];
    }
    // True while words made are left to take without a refill, and the draws may take
    // them in place (see hold_draws_in_place).
    bool has_made() const { return taken < in_place_end; }
    // The next word made; only while has_made().
    int32_t take_made() { return made[taken++]; }
    // The next count words made, in the order they are drawn, while that many are left
    // without a refill and the draws may take them in place; null otherwise.
    // skip_made(k) then takes the first k of them.
    const int32_t* peek_made(int32_t count) const
    {
        return in_place_end - taken >= count ? made + taken : nullptr;
    }
    void skip_made(int32_t count) { taken += count; }
    // While held, has_made() and peek_made() answer as if no word were left, so that
    // every draw takes the long way (scripted draws are waiting); next() goes on with
    // the words as ever.
    void hold_draws_in_place(bool held) { in_place_end = held ? 0 : MADE; }

  private:
    static constexpr int32_t WORDS = 31;
    static constexpr int32_t ROUNDS = 16;
    static constexpr int32_t MADE = ROUNDS * WORDS;
    // The words a new one reads go back 34 places.
    static constexpr int32_t HISTORY = 34;
    void make_rounds();
    // The sequence's last HISTORY words, oldest first, and room for the next MADE.
    uint32_t sequence[HISTORY + MADE] = {};
    // The rounds' outputs, and how many of them were drawn (all of them: none is left).
    int32_t made[MADE] = {};
    int32_t taken = MADE;
    // MADE, or 0 while the draws are held to the long way.
    int32_t in_place_end = MADE;
};

extern ADDITIVE_GENERATOR generator;
// Whether scripted draws are waiting. While they are, the generator holds its draws to
// the long way, so that the draws in line need not ask.
extern bool have_scripted_draws;
// The next scripted draw (below 0 read as 0), or the generator's once none is left.
int32_t next_scripted_draw();
int32_t draw_one_to_at_most_zero(int32_t n);

// One raw draw: a scripted value when a test queued one, else the generator (whose
// largest value is RANDOM_DRAW_MAX).
inline int32_t next_raw_draw()
{
    if (have_scripted_draws) [[unlikely]]
        return next_scripted_draw();
    return generator.next();
}

// The quotient of x by RANDOM_DRAW_MAX (2^31 - 1) for x from 0 below 2^62, by shifts
// and adds instead of the multiply a division by a constant becomes. With x = q * M + r
// (0 <= r < M), x >> 31 is q, or q - 1 when r < q (q stays below 2^31, so r - q lies
// within one step of 2^31); adding it and 1 to x makes q * 2^31 + r or q * 2^31 + r + 1,
// both below (q + 1) * 2^31 since r + 1 < 2^31, and the last shift leaves q.
constexpr uint64_t divide_by_draw_max(uint64_t x) { return (x + (x >> 31) + 1) >> 31; }

// trunc(n * f) + 1, never above n, for n above 0: n * raw / RANDOM_DRAW_MAX is never a
// whole number (the divisor is prime), so the product taken in whole numbers truncates
// exactly as the fraction does. Both factors lie within 0..2^31 - 1 (a raw draw is never
// negative), so the product stays below 2^62.
inline int32_t scale_draw_one_to(int32_t n, int32_t raw)
{
    const uint64_t v =
        divide_by_draw_max(static_cast<uint64_t>(static_cast<uint32_t>(n)) * static_cast<uint32_t>(raw)) + 1;
    return v > static_cast<uint64_t>(n) ? n : static_cast<int32_t>(v);
}
// The same draw by the long way: a scripted draw, a refill of the generator's words, or
// n not above 0. Never inlined: the draw's out-of-line copy (where a caller does not take
// it in line) then keeps no registers of its own on its common path, which would cost
// it pushes and pops on every draw for the long way's sake.
[[gnu::noinline]] int32_t draw_one_to_otherwise(int32_t n);

// The shape of almost every draw here. The common case (a word made waiting, nothing
// scripted) calls nothing, so the draw keeps no registers of its caller; everything else
// is one jump to the long way, which draws the very same. The forced form is for the few
// places that make several draws in a row on the per-pitch path, where even an inlining
// the compiler declines would cost a call each.
[[gnu::always_inline]] inline int32_t draw_one_to_in_place(int32_t n)
{
    if (n > 0 && generator.has_made()) [[likely]]
        return scale_draw_one_to(n, generator.take_made());
    return draw_one_to_otherwise(n);
}
inline int32_t draw_one_to(int32_t n) { return draw_one_to_in_place(n); }

// draw_one_to(2) == 1 from the raw draw alone: trunc(2 * raw / M) is 0 exactly when
// 2 * raw < M = 2^31 - 1, that is raw below 2^30 (the largest raw draw, M itself, gives 2).
constexpr bool is_low_half_draw(int32_t raw) { return raw < (int32_t{1} << 30); }
[[gnu::always_inline]] inline bool draw_bool_in_place()
{
    if (generator.has_made()) [[likely]]
        return is_low_half_draw(generator.take_made());
    return draw_one_to_otherwise(2) == 1;
}

// Several draws in a row on the per-pitch path, each the very draw of draw_one_to (and
// of draw_bool_in_place): while nothing is scripted and the generator has the words of
// the longest run made, the run reads them in place and hands back how many it took
// when it ends, so that a draw is only its arithmetic. Otherwise, or once it was asked
// for more draws than it looked ahead for, or for a draw of n not above 0, each draw
// takes the ordinary way. Nothing else may draw while a run is open.
class DRAW_RUN
{
  public:
    explicit DRAW_RUN(int32_t most) : next(generator.peek_made(most)), left(most)
    {
        if (next == nullptr)
            left = 0;
        first = next;
    }
    ~DRAW_RUN() { hand_back(); }
    DRAW_RUN(const DRAW_RUN&) = delete;
    DRAW_RUN& operator=(const DRAW_RUN&) = delete;

    [[gnu::always_inline]] int32_t one_to(int32_t n)
    {
        if (left > 0 && n > 0) [[likely]]
        {
            --left;
            return scale_draw_one_to(n, *next++);
        }
        hand_back();
        return draw_one_to_in_place(n);
    }
    [[gnu::always_inline]] bool coin()
    {
        if (left > 0) [[likely]]
        {
            --left;
            return is_low_half_draw(*next++);
        }
        hand_back();
        return draw_bool_in_place();
    }

  private:
    void hand_back()
    {
        if (first != nullptr)
            generator.skip_made(static_cast<int32_t>(next - first));
        first = next = nullptr;
        left = 0;
    }
    const int32_t* next;
    const int32_t* first = nullptr;
    int32_t left;
};
} // namespace random_numbers_impl

// A generator of its own for what exists only for someone who reads, hears or sees a
// game (commentary, cues, the picture): while a COMMENTARY_RANDOM_SCOPE is open every draw
// of the functions here comes from the stream instead of the simulation's generator, so
// telling a game never moves the draws that decide its play.
class COMMENTARY_RANDOM_STREAM
{
  public:
    // Seeding waits for the first scope: every game gets streams, but only a game someone
    // follows draws from them, and a seed costs some three hundred draws.
    void seed(uint32_t value)
    {
        seed_value = value;
        seed_pending = true;
    }

  private:
    friend class COMMENTARY_RANDOM_SCOPE;
    random_numbers_impl::ADDITIVE_GENERATOR generator{random_numbers_impl::ADDITIVE_GENERATOR::UNSEEDED{}};
    uint32_t seed_value = 1;
    bool seed_pending = true;
};

// Routes draws to the stream for its lifetime. Scopes nest: only the outermost one
// switches, so a narrator that calls another narrator stays on the same stream. The
// stream's scripted draws (script_commentary_random_draws) are used inside the scope,
// the simulation's outside it.
class COMMENTARY_RANDOM_SCOPE
{
  public:
    explicit COMMENTARY_RANDOM_SCOPE(COMMENTARY_RANDOM_STREAM& stream);
    ~COMMENTARY_RANDOM_SCOPE();
    COMMENTARY_RANDOM_SCOPE(const COMMENTARY_RANDOM_SCOPE&) = delete;
    COMMENTARY_RANDOM_SCOPE& operator=(const COMMENTARY_RANDOM_SCOPE&) = delete;

  private:
    COMMENTARY_RANDOM_STREAM* switched = nullptr;
};
// True while a commentary scope is open.
bool is_commentary_random_scope_open();
// Queues raw draws for the commentary streams (used by the next scopes, in order).
void script_commentary_random_draws(const std::vector<int32_t>& draws);
int32_t count_scripted_commentary_random_draws();
// The seed of a game's commentary stream: the run's seed and the game's id mixed, never
// a draw of the simulation.
uint32_t get_commentary_stream_seed(int32_t game_id);
// The seed of the stream a game played alongside a watched one plays from: the run's seed
// and the game's id mixed otherwise than for its commentary.
uint32_t get_alongside_stream_seed(int32_t game_id);

inline int32_t get_random_number(int32_t n)
{
    if (n <= 0)
        return 0;
    return random_numbers_impl::draw_one_to(n);
}
int32_t get_random_number_in_range(int32_t low, int32_t high);
inline bool get_random_bool() { return random_numbers_impl::draw_bool_in_place(); }
int32_t get_random_sign();
inline bool check_percent_chance(int16_t percent) { return percent >= random_numbers_impl::draw_one_to(100); }
KWEL_STRING get_random_string();
// Changes the weights in place (each is multiplied by 100).
int32_t get_random_rating_from_weights(double weights[20]);

// Rounds half away from zero; NaN gives 0 and values beyond 32 bits saturate rather than
// being undefined. Inline because the engine rounds on nearly every pitch: the
// conversion truncates toward zero, so for |r| below 2^31 it equals trunc(r), and the
// limits are whole numbers, so comparing before truncating picks the same side.
inline int32_t round_to_long(double v)
{
    if (v > 0)
    {
        const double r = v + 0.5;
        return r >= 2147483647.0 ? INT32_MAX : static_cast<int32_t>(r);
    }
    if (v < 0)
    {
        const double r = v - 0.5;
        return r <= -2147483648.0 ? INT32_MIN : static_cast<int32_t>(r);
    }
    return 0; // both zeros, and NaN, which is neither above nor below 0
}
inline int32_t round_to_long(const double* x) { return round_to_long(*x); }

inline bool check_chance(int32_t range, int32_t chance, int32_t factor_percent)
{
    if (chance < 1)
        return false;
    int32_t d = range > 0 ? random_numbers_impl::draw_one_to(range) : 0;
    int32_t t = round_to_long(static_cast<double>(chance) * factor_percent / 100.0);
    return t >= d;
}
int32_t round_to_tidy_number(int32_t n);
int32_t power_of_two(int32_t n);
bool is_power_of_two(int32_t n);
int32_t get_gap_to_next_power_of_two(int32_t n);
int32_t get_log2(int32_t n);
int16_t abs_short(int16_t n);
inline int8_t is_odd_char(int8_t n) { return static_cast<int8_t>(n & 1); }
inline int16_t is_odd_short(int16_t n) { return static_cast<int16_t>(n & 1); }
inline int32_t is_odd_long(int32_t n) { return n & 1; }
bool is_blank_character(int32_t c);
double get_fraction(double x);
int32_t get_whole_part(double x);

double get_pythagorean_win_pct(int32_t runs_scored, int32_t runs_allowed);
double get_distance_km(double lat1, double lon1, double lat2, double lon2);
