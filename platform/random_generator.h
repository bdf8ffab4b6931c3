#pragma once
// The platform's own pseudo-random generator, kept apart from the game's generator so
// that scrambling a text or picking a widget's random choice never shifts a game's
// sequence. It is MT19937 with three twists of our own: words are read from the state
// table downward, the start index travels in the low 10 bits of the seed value (so
// random_get_seed can hand out a value that recreates the generator where it stands),
// and a used-up table re-seeds itself from one of its own words.
//
// One global generator, seeded from the clock before main runs, serves the platform;
// any number of further RANDOM_GENERATOR objects can exist. Main thread only.
#include <cstdint>

constexpr int32_t RANDOM_STATE_SIZE = 624;

class RANDOM_GENERATOR
{
  public:
    // Seeded with 0 (seed bits 0, index 0) until someone seeds it.
    RANDOM_GENERATOR() { random_seed(0); }
    explicit RANDOM_GENERATOR(uint32_t value) { random_seed(value); }

    // Seed bits = value with its low 10 bits cleared; start index = those 10 bits,
    // at most 623.
    void random_seed(uint32_t value);
    // random_seed(calendar seconds << 10): a start index of 0.
    void random_seed_from_time();
    // The value that, given to random_seed, recreates the generator at its current
    // position.
    uint32_t random_get_seed() const;
    // a <= x < b; 0 when a >= b.
    int32_t random_range(int32_t a, int32_t b);
    // 0 <= x < n; 0 when n <= 0.
    int32_t random_below(int32_t n);
    // 0 <= r < x.
    double random_real(double x);
    // a <= r < b.
    double random_real_range(double a, double b);
    // One raw draw, 0 .. 2^31 - 1.
    uint32_t draw_raw();

    // Tests look at the state.
    int32_t get_index() const { return index; }
    uint32_t get_state_word(int32_t i) const { return state[i]; }

  private:
    int32_t index = 0;       // next word to deliver; counts down; -1 = table used up
    uint32_t seed_bits = 0;  // the seed value with its low 10 bits cleared
    uint32_t state[RANDOM_STATE_SIZE];
};

// The global generator.
RANDOM_GENERATOR& global_random_generator();

void random_seed(uint32_t value);
void random_seed_from_time();
uint32_t random_get_seed();
int32_t random_range(int32_t a, int32_t b);
int32_t random_below(int32_t n);
double random_real(double x);
double random_real_range(double a, double b);

// Developer tool: writes a header listing "random_table.h" of max_value x repeats
// values (0 .. max_value - 1 once per repeat) after swaps random swaps. False (with an
// error box) for bad sizes or a file that cannot be written.
bool create_random_table(int32_t max_value, int32_t repeats, int32_t swaps, const char* file_name);
// Developer tool: draws 1966050 values below n from the global generator and appends
// a frequency report to the file. False (with an error box) for n outside
// 1 .. 1966050 or a file that cannot be written.
bool write_random_report(int32_t n, const char* file_name);
