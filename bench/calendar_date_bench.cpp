// Day arithmetic of CALENDAR_DATE over 100 years: one jump of a century forwards and
// back, the day count between dates a century apart, a second count that crosses
// decades, and the season loop's pattern of advancing one day 36,525 times. The jumps
// go through a day number, so their cost must not grow with the distance; the last
// benchmark steps a plain copy of the month-length rule one day at a time, as the
// baseline the jumps are measured against.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "platform/calendar_date.h"

namespace calendar_date_bench
{
constexpr int32_t century_days = 36525; // 1 January 1950 to 1 January 2050

CALENDAR_DATE make_start()
{
    CALENDAR_DATE date;
    date.set_date_and_time(1, 1, 1950, 12, 0, 0);
    return date;
}

void add_and_subtract_a_century(benchmark::State& state)
{
    CALENDAR_DATE date = make_start();
    for (auto _ : state)
    {
        date.add_days(century_days);
        benchmark::DoNotOptimize(date);
        date.subtract_days(century_days);
        benchmark::DoNotOptimize(date);
    }
}
BENCHMARK(add_and_subtract_a_century);

void days_since_across_a_century(benchmark::State& state)
{
    CALENDAR_DATE early = make_start();
    CALENDAR_DATE late = make_start();
    late.add_days(century_days);
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(late.get_days_since(early));
        benchmark::DoNotOptimize(early.get_days_since(late));
    }
}
BENCHMARK(days_since_across_a_century);

void add_two_billion_seconds(benchmark::State& state)
{
    for (auto _ : state)
    {
        CALENDAR_DATE date = make_start();
        date.add_seconds(2000000000);
        benchmark::DoNotOptimize(date);
    }
}
BENCHMARK(add_two_billion_seconds);

void advance_a_century_day_by_day(benchmark::State& state)
{
    for (auto _ : state)
    {
        CALENDAR_DATE date = make_start();
        for (int32_t i = 0; i < century_days; i++)
            date.add_days(1);
        benchmark::DoNotOptimize(date);
    }
    state.SetItemsProcessed(state.iterations() * century_days);
}
BENCHMARK(advance_a_century_day_by_day);

// The baseline: the month-length rule applied one day at a time.
void step_a_century_one_day_at_a_time(benchmark::State& state)
{
    for (auto _ : state)
    {
        int32_t day = 1;
        int32_t month = 1;
        int32_t year = 1950;
        for (int32_t i = 0; i < century_days; i++)
        {
            benchmark::DoNotOptimize(day);
            if (++day > get_days_in_month(month, year))
            {
                day = 1;
                if (++month > 12)
                {
                    month = 1;
                    year++;
                }
            }
        }
        benchmark::DoNotOptimize(year);
    }
}
BENCHMARK(step_a_century_one_day_at_a_time);
} // namespace calendar_date_bench
