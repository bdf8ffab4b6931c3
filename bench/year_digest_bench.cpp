// The seeded year of the major-league structure (as full_year_bench plays it, with the
// monthly Auto-Save) reduced to digests, so that two builds can be shown to play the same
// year: after each day the random generator's position and the count of free agents and
// transactions, at the end of the regular season and on the next opening day each saved
// data file's digest. Reports processor seconds (user and system time of the process,
// not wall time, which a shared machine makes noisy): the year's, its regular season's
// and the waivers' and daily signings' (this thread's).
// KWEL_BENCH_SEED draws the world from another seed than 2008; KWEL_DIGEST_DAYS stops
// after that many days.
#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>

#include "bench/bench_major_world.h"
#include "bench/bench_new_world.h"
#include "model/database/database.h"
#include "model/world/league.h"
#include "model/world/world.h"
#include "season/engine/world_day_step.h"
#include "tests/data_io/creation/new_world_runner.h"
#include "util/random_numbers.h"

namespace
{
constexpr uint8_t STATE_REGULAR_SEASON = 2;
constexpr uint8_t STATE_OFFSEASON = 4;
constexpr uint8_t SAVE_MONTHLY = 2;

uint64_t fnv(uint64_t hash, uint64_t value)
{
    for (int32_t i = 0; i < 8; ++i)
        hash = (hash ^ ((value >> (8 * i)) & 0xff)) * 1099511628211ULL;
    return hash;
}

// Where the generator stands, read from a copy so that the game's own draws are not moved.
uint64_t generator_position()
{
    random_numbers_impl::ADDITIVE_GENERATOR copy = random_numbers_impl::generator;
    uint64_t hash = 1469598103934665603ULL;
    for (int32_t i = 0; i < 31; ++i)
        hash = fnv(hash, static_cast<uint32_t>(copy.next()));
    return hash;
}

double process_seconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

double thread_seconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

// The waivers and the daily signings, timed on this thread's clock.
class SIGNING_CLOCK final : public DAY_STEP_ROUTINES
{
  public:
    double seconds = 0.0;
    void process_waivers(LEAGUE& league) override
    {
        const double start = thread_seconds();
        DAY_STEP_ROUTINES::process_waivers(league);
        seconds += thread_seconds() - start;
    }
    void run_daily_signings(LEAGUE& league) override
    {
        const double start = thread_seconds();
        DAY_STEP_ROUTINES::run_daily_signings(league);
        seconds += thread_seconds() - start;
    }
};

void print_day(int32_t day)
{
    int64_t free_agents = 0;
    int64_t waived = 0;
    for (int32_t i = 0; i < db->world->leagues.count; ++i)
        if (const LEAGUE* league = static_cast<const LEAGUE*>(db->world->leagues.items[i]))
        {
            free_agents += league->free_agents.count;
            waived += league->waiver_wire.count;
        }
    const CALENDAR_DATE& date = db->world->date;
    std::printf("day %d %d-%02d-%02d state %d rng %016llx fa %lld wire %lld players %d\n", day,
                date.get_year(), date.get_month(), date.get_day(), db->get_league(1)->league_state,
                static_cast<unsigned long long>(generator_position()), static_cast<long long>(free_agents),
                static_cast<long long>(waived), db->players.count);
}

void print_files(const std::string& saved, const char* when)
{
    if (!db->save_database(false))
    {
        std::printf("%s: the game was not saved\n", when);
        return;
    }
    for (const auto& [name, bytes] : new_world_runner::saved_files(saved))
    {
        uint64_t hash = 1469598103934665603ULL;
        for (const auto byte : bytes)
            hash = (hash ^ static_cast<uint8_t>(byte)) * 1099511628211ULL;
        std::printf("%s: %s %zu %016llx\n", when, name.c_str(), bytes.size(),
                    static_cast<unsigned long long>(hash));
    }
}

void BM_year_digest(benchmark::State& state)
{
    const char* limit = std::getenv("KWEL_DIGEST_DAYS");
    const int32_t max_days = limit != nullptr ? std::atoi(limit) : 500;
    for (auto _ : state)
    {
        std::string saved;
        std::string error;
        if (!bench_new_world::make_major_league_world("kwel_year_digest_bench", &saved, &error))
        {
            state.SkipWithError(error.c_str());
            return;
        }
        db->world->auto_save = SAVE_MONTHLY;
        SIGNING_CLOCK clock;
        install_day_step_routines(&clock);
        const double year_start = process_seconds();
        double regular_season = 0.0;
        double digest_seconds = 0.0; // the extra save for the season's digest, left out
        uint8_t before = db->get_league(1)->league_state;
        bool left_opening = false;
        for (int32_t day = 0; day < max_days; ++day)
        {
            const double day_start = process_seconds();
            if (!db->world->simulate_day(false))
            {
                install_day_step_routines(nullptr);
                state.SkipWithError("a day did not end");
                return;
            }
            if (before == STATE_REGULAR_SEASON)
                regular_season += process_seconds() - day_start;
            print_day(day);
            const uint8_t now = db->get_league(1)->league_state;
            if (now == before)
                continue;
            if (before == STATE_REGULAR_SEASON)
            {
                const double digest_start = process_seconds();
                print_files(saved, "season end");
                digest_seconds += process_seconds() - digest_start;
            }
            if (now == STATE_OFFSEASON)
                left_opening = true;
            if (now == STATE_REGULAR_SEASON && left_opening)
                break;
            before = now;
        }
        const double year = process_seconds() - year_start - digest_seconds;
        install_day_step_routines(nullptr);
        print_files(saved, "year end");
        std::fflush(stdout);
        state.counters["year_cpu_s"] = year;
        state.counters["regular_season_cpu_s"] = regular_season;
        state.counters["waivers_signings_cpu_s"] = clock.seconds;
        reset_databases();
    }
}
BENCHMARK(BM_year_digest)->Unit(benchmark::kSecond)->Iterations(1);
} // namespace
