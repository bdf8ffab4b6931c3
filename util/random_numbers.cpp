#include "util/random_numbers.h"

#include "platform/kwel_string.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <utility>

namespace random_numbers_impl
{
std::deque<int32_t> scripted_draws;
bool have_scripted_draws = false;

// Every change of have_scripted_draws goes through here: the generator in use holds its
// draws to the long way exactly while it is true.
void note_scripted_draws()
{
    have_scripted_draws = !scripted_draws.empty();
    generator.hold_draws_in_place(have_scripted_draws);
}

// The commentary's scripted draws while no scope is open; swapped with scripted_draws
// while one is.
std::deque<int32_t> other_scripted_draws;
int32_t commentary_scope_depth = 0;
uint32_t last_seed = 1;

void ADDITIVE_GENERATOR::seed(uint32_t value)
{
    if (value == 0)
        value = 1;
    // The library's table as its seeding leaves it, the front tap on word 3 and the rear
    // tap on word 0: its next word adds those two, so in the order of the sequence the
    // table reads from word 3 round to word 2.
    uint32_t table[WORDS];
    table[0] = value;
    int32_t word = static_cast<int32_t>(value);
    for (int32_t i = 1; i < WORDS; ++i)
    {
        const int64_t hi = word / 127773;
        const int64_t lo = word % 127773;
        word = static_cast<int32_t>(16807 * lo - 2836 * hi);
        if (word < 0)
            word += 2147483647;
        table[i] = static_cast<uint32_t>(word);
    }
    // The 31 words of the table in order, then the 310 thrown away; the last HISTORY of
    // them are the history the first words made read.
    constexpr int32_t THROWN = 10 * WORDS;
    uint32_t words[WORDS + THROWN];
    for (int32_t i = 0; i < WORDS; ++i)
        words[i] = table[(i + 3) % WORDS];
    for (int32_t i = WORDS; i < WORDS + THROWN; ++i)
        words[i] = words[i - 3] + words[i - WORDS];
    for (int32_t i = 0; i < HISTORY; ++i)
        sequence[i] = words[WORDS + THROWN - HISTORY + i];
    taken = MADE;
}

void ADDITIVE_GENERATOR::make_rounds()
{
    // Four words at a time: word i is word i - 6 plus words i - 31 and i - 34 (word i - 3
    // is itself word i - 6 plus word i - 34), so each group reads only the groups before
    // it. The six-before words are the last two of the group two back and the first two
    // of the last group, taken from the registers rather than read back from the stores
    // just made. The sums wrap as the library's do.
    typedef uint32_t FOUR_WORDS __attribute__((vector_size(16)));
    static_assert(MADE % 4 == 0);
    const auto load = [](const uint32_t* from)
    {
        FOUR_WORDS v;
        std::memcpy(&v, from, sizeof v);
        return v;
    };
    uint32_t* const next = sequence + HISTORY;
    FOUR_WORDS two_back = load(next - 8);
    FOUR_WORDS last = load(next - 4);
    // Laid out straight: the groups' registers then pass from one to the next by name.
#pragma GCC unroll 31
    for (int32_t i = 0; i < MADE; i += 4)
    {
        const FOUR_WORDS six_before = __builtin_shufflevector(two_back, last, 2, 3, 4, 5);
        const FOUR_WORDS words = six_before + load(next + i - WORDS) + load(next + i - HISTORY);
        std::memcpy(next + i, &words, sizeof words);
        const FOUR_WORDS outputs = words >> 1;
        std::memcpy(made + i, &outputs, sizeof outputs);
        two_back = last;
        last = words;
    }
    std::memcpy(sequence, sequence + MADE, HISTORY * sizeof sequence[0]);
    taken = 0;
}

ADDITIVE_GENERATOR generator;

int32_t next_scripted_draw()
{
    if (scripted_draws.empty())
    {
        note_scripted_draws();
        return generator.next();
    }
    int32_t d = scripted_draws.front();
    scripted_draws.pop_front();
    note_scripted_draws();
    if (d < 0)
        d = 0;
    return d;
}

int32_t draw_one_to_otherwise(int32_t n)
{
    if (n > 0)
        return scale_draw_one_to(n, next_raw_draw());
    return draw_one_to_at_most_zero(n);
}

long double next_fraction() { return static_cast<long double>(next_raw_draw()) / 2147483647.0L; }

int32_t draw_one_to_at_most_zero(int32_t n)
{
    long double v = std::trunc(static_cast<long double>(n) * next_fraction()) + 1;
    if (v > n)
        return n;
    return static_cast<int32_t>(v);
}
} // namespace random_numbers_impl

void seed_random_generator(uint32_t seed)
{
    random_numbers_impl::generator.seed(seed);
    if (random_numbers_impl::commentary_scope_depth == 0)
        random_numbers_impl::last_seed = seed;
}

uint32_t get_random_generator_seed() { return random_numbers_impl::last_seed; }

COMMENTARY_RANDOM_SCOPE::COMMENTARY_RANDOM_SCOPE(COMMENTARY_RANDOM_STREAM& stream)
{
    using namespace random_numbers_impl;
    if (commentary_scope_depth++ != 0)
        return;
    if (stream.seed_pending)
    {
        stream.generator.seed(stream.seed_value);
        stream.seed_pending = false;
    }
    // Swapping the states keeps the simulation's draw path as it is: no pointer to
    // follow on every pitch, only two small copies around each narrator.
    switched = &stream;
    std::swap(generator, stream.generator);
    std::swap(scripted_draws, other_scripted_draws);
    note_scripted_draws();
}

COMMENTARY_RANDOM_SCOPE::~COMMENTARY_RANDOM_SCOPE()
{
    using namespace random_numbers_impl;
    --commentary_scope_depth;
    if (switched == nullptr)
        return;
    std::swap(generator, switched->generator);
    std::swap(scripted_draws, other_scripted_draws);
    note_scripted_draws();
}

bool is_commentary_random_scope_open() { return random_numbers_impl::commentary_scope_depth > 0; }

void script_commentary_random_draws(const std::vector<int32_t>& draws)
{
    using namespace random_numbers_impl;
    std::deque<int32_t>& queue = commentary_scope_depth > 0 ? scripted_draws : other_scripted_draws;
    queue.insert(queue.end(), draws.begin(), draws.end());
    note_scripted_draws();
}

int32_t count_scripted_commentary_random_draws()
{
    using namespace random_numbers_impl;
    return static_cast<int32_t>(commentary_scope_depth > 0 ? scripted_draws.size() : other_scripted_draws.size());
}

uint32_t get_commentary_stream_seed(int32_t game_id)
{
    // A mix that spreads neighbouring ids far apart (the finaliser of a well-known
    // 64-bit hash), folded to 32 bits; never 0, which the generator would read as 1.
    uint64_t z = (static_cast<uint64_t>(random_numbers_impl::last_seed) << 32) ^ static_cast<uint32_t>(game_id);
    z += 0x9E3779B97F4A7C15ull;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    z ^= z >> 31;
    const uint32_t seed = static_cast<uint32_t>(z ^ (z >> 32));
    return seed != 0 ? seed : 1;
}

uint32_t get_alongside_stream_seed(int32_t game_id)
{
    // The commentary's mix of the same id turned by a fixed odd constant: the two streams
    // of one game never start alike.
    const uint32_t seed = get_commentary_stream_seed(game_id) ^ 0xA5C3E1F7u;
    return seed != 0 ? seed : 1;
}

void script_random_draws(const std::vector<int32_t>& draws)
{
    random_numbers_impl::scripted_draws.insert(random_numbers_impl::scripted_draws.end(), draws.begin(),
                                               draws.end());
    random_numbers_impl::note_scripted_draws();
}

void reset_random_generator()
{
    random_numbers_impl::last_seed = 1;
    random_numbers_impl::other_scripted_draws.clear();
    random_numbers_impl::scripted_draws.clear();
    random_numbers_impl::note_scripted_draws();
    random_numbers_impl::generator.seed(1);
}

int32_t count_scripted_random_draws() { return static_cast<int32_t>(random_numbers_impl::scripted_draws.size()); }


int32_t get_random_number_in_range(int32_t low, int32_t high)
{
    long double span = static_cast<long double>(high) - low + 1;
    long double v = low + std::trunc(span * random_numbers_impl::next_fraction());
    if (v < low)
        return low;
    if (v > high)
        return high;
    return static_cast<int32_t>(v);
}


int32_t get_random_sign() { return get_random_bool() ? 1 : -1; }



KWEL_STRING get_random_string()
{
    int32_t length = 20 + random_numbers_impl::draw_one_to(10);
    char text[32];
    for (int32_t i = 0; i < length; ++i)
        text[i] = static_cast<char>(65 + random_numbers_impl::draw_one_to(55));
    text[length] = '\0';
    return KWEL_STRING(text);
}

int32_t get_random_rating_from_weights(double weights[20])
{
    int64_t total = 0;
    for (int i = 0; i < 20; ++i)
    {
        weights[i] *= 100;
        total += round_to_long(&weights[i]);
    }
    int64_t r = 0;
    if (total > 0)
        r = random_numbers_impl::draw_one_to(static_cast<int32_t>(total > INT32_MAX ? INT32_MAX : total));
    int64_t s = 0;
    for (int i = 0; i < 20; ++i)
    {
        int64_t e = s + round_to_long(&weights[i]);
        if (s <= r && r <= e)
            return i * 10 + random_numbers_impl::draw_one_to(10);
        s = e;
    }
    return 1;
}

int32_t round_to_tidy_number(int32_t n)
{
    if (n >= -9 && n <= 9)
        return n;
    int64_t magnitude = n < 0 ? -static_cast<int64_t>(n) : n;
    static constexpr struct
    {
        int64_t up_to;
        int64_t step;
    } steps[] = {{99, 5}, {999, 25}, {9999, 50}, {99999, 250}, {999999, 500}, {9999999, 2500}};
    int64_t step = 5000;
    for (const auto& s : steps)
    {
        if (magnitude <= s.up_to)
        {
            step = s.step;
            break;
        }
    }
    if (n > 0)
        return static_cast<int32_t>(step * ((n + step / 2) / step));
    return static_cast<int32_t>(-(step * ((step / 2 - static_cast<int64_t>(n)) / step)));
}

int32_t power_of_two(int32_t n)
{
    if (n <= 1)
        return 2;
    if (n >= 31)
        return INT32_MAX;
    return static_cast<int32_t>(1u << n);
}

bool is_power_of_two(int32_t n) { return n > 0 && (n & (n - 1)) == 0; }

int32_t get_gap_to_next_power_of_two(int32_t n)
{
    int64_t p = 1;
    while (p <= n)
        p <<= 1;
    return static_cast<int32_t>(p - n);
}

int32_t get_log2(int32_t n)
{
    int32_t count = 0;
    while (n > 1)
    {
        n >>= 1;
        ++count;
    }
    return count;
}

int16_t abs_short(int16_t n) { return static_cast<int16_t>(n < 0 ? -n : n); }

bool is_blank_character(int32_t c) { return c == 9 || c == 10 || c == 12 || c == 13 || c == 32; }

double get_fraction(double x)
{
    double whole;
    return std::modf(x, &whole);
}

int32_t get_whole_part(double x)
{
    double whole;
    std::modf(x, &whole);
    return static_cast<int32_t>(whole);
}

double get_pythagorean_win_pct(int32_t runs_scored, int32_t runs_allowed)
{
    if (runs_scored == 0)
        return 0;
    if (runs_allowed == 0)
        return 1;
    double rs = std::pow(static_cast<double>(runs_scored), 1.83);
    double ra = std::pow(static_cast<double>(runs_allowed), 1.83);
    return rs / (rs + ra);
}

double get_distance_km(double lat1, double lon1, double lat2, double lon2)
{
    const double to_rad = 3.14159265 / 180;
    double c = std::sin(lat1 * to_rad) * std::sin(lat2 * to_rad) +
               std::cos(lat1 * to_rad) * std::cos(lat2 * to_rad) * std::cos((lon2 - lon1) * to_rad);
    // Rounding can push identical points a hair past 1, where acos is undefined.
    if (c > 1)
        c = 1;
    if (c < -1)
        c = -1;
    return std::acos(c) * 6370;
}
