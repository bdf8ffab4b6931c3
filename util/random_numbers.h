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

int32_t get_random_number(int32_t n);
int32_t get_random_number_in_range(int32_t low, int32_t high);
bool get_random_bool();
int32_t get_random_sign();
bool check_percent_chance(int16_t percent);
bool check_chance(int32_t range, int32_t chance, int32_t factor_percent);
KWEL_STRING get_random_string();
// Changes the weights in place (each is multiplied by 100).
int32_t get_random_rating_from_weights(double weights[20]);

int32_t round_to_long(const double* x);
inline int32_t round_to_long(double x) { return round_to_long(&x); }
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
