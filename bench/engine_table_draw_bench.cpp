// One draw from the game engine's tables, as the engine makes it once per ball in play
// (hit location, fielder) and once per pitch (pitch result): a random number and a
// binary search over cumulative bounds. At 3,000 games a second a game has about 1 µs
// per pitch, so each draw should stay well under 50 ns.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "sim/engine/fielder_table.h"
#include "sim/engine/hit_location_tables.h"
#include "sim/engine/pitch_result_tables.h"
#include "sim/engine/table_draw.h"
#include "util/random_numbers.h"

namespace engine_table_draw_bench
{
// The random number every draw starts with, alone: the part of a draw the tables do not
// control.
void random_number_alone(benchmark::State& state)
{
    seed_random_generator(5);
    for (auto _ : state)
        benchmark::DoNotOptimize(get_random_number(HIT_TABLE_RANGE));
}
BENCHMARK(random_number_alone);

// The search alone over the widest table, with the draws made beforehand.
void hit_location_search_alone(benchmark::State& state)
{
    seed_random_generator(6);
    const HIT_LOCATION_TABLE* table =
        get_hit_location_table(HIT_TABLE_OUT, BATTER_SIDE_RIGHT, BALL_TYPE_FLY_BALL);
    int32_t draws[1024];
    for (int32_t& r : draws)
        r = get_random_number(HIT_TABLE_RANGE);
    int32_t n = 0;
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(
            table->codes[find_bound_index(table->bounds, table->count, draws[n & 1023])]);
        n++;
    }
}
BENCHMARK(hit_location_search_alone);

// The widest table: a right-handed hitter's fly-ball out, 50 codes.
void hit_location_draw(benchmark::State& state)
{
    seed_random_generator(1);
    const HIT_LOCATION_TABLE* table =
        get_hit_location_table(HIT_TABLE_OUT, BATTER_SIDE_RIGHT, BALL_TYPE_FLY_BALL);
    for (auto _ : state)
        benchmark::DoNotOptimize(draw_hit_location(table));
}
BENCHMARK(hit_location_draw);

// Outcome, side and type change from ball to ball, as in a game.
void hit_location_draw_any_table(benchmark::State& state)
{
    seed_random_generator(2);
    int32_t n = 0;
    for (auto _ : state)
    {
        const int32_t outcome = n % HIT_TABLE_OUTCOMES;
        const int32_t side = (n / 5) % BATTER_SIDES;
        const int32_t type = outcome == HIT_TABLE_HOME_RUN ? 1 + (n / 10) % 2 : (n / 10) % BALL_TYPES;
        benchmark::DoNotOptimize(draw_hit_location(get_hit_location_table(outcome, side, type)));
        n++;
    }
}
BENCHMARK(hit_location_draw_any_table);

void pitch_result_draw(benchmark::State& state)
{
    seed_random_generator(3);
    int32_t n = 0;
    for (auto _ : state)
    {
        const int32_t count = n % PITCH_COUNTS;
        benchmark::DoNotOptimize(draw_pitch_result(n % PITCH_RESULT_GROUPS, count / 3, count % 3, 120, 110));
        n++;
    }
}
BENCHMARK(pitch_result_draw);

void fielder_draw(benchmark::State& state)
{
    seed_random_generator(4);
    int32_t n = 0;
    for (auto _ : state)
    {
        const FIELDER_ROW* row = find_fielder_row(n & 1, BALL_TYPE_GROUND_BALL, HL_6, false, false);
        benchmark::DoNotOptimize(draw_fielder(row));
        n++;
    }
}
BENCHMARK(fielder_draw);
} // namespace engine_table_draw_bench
