// The seeded year of the major-league structure (as full_year_bench plays it, with the
// monthly Auto-Save) reduced to digests, so that two builds can be shown to play the same
// year: after each day the random generator's position and the count of free agents and
// transactions, at the end of the regular season and on the next opening day each saved
// data file's digest. Only the processor time of the whole run is measured.
// KWEL_BENCH_SEED draws the world from another seed than 2008; KWEL_DIGEST_DAYS stops
// after that many days.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "bench/bench_new_world.h"
#include "model/database/database.h"
#include "model/world/league.h"
#include "model/world/world.h"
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
        const std::string saved = bench_new_world::prepare_folders("kwel_year_digest_bench");
        seed_random_generator(bench_new_world::world_seed());
        std::string error;
        if (!new_world_runner::create_world(new_world_runner::major_league_structure(), &error))
        {
            state.SkipWithError(error.c_str());
            return;
        }
        db->world->auto_save = SAVE_MONTHLY;
        uint8_t before = db->get_league(1)->league_state;
        bool left_opening = false;
        for (int32_t day = 0; day < max_days; ++day)
        {
            if (!db->world->simulate_day(false))
            {
                state.SkipWithError("a day did not end");
                return;
            }
            print_day(day);
            const uint8_t now = db->get_league(1)->league_state;
            if (now == before)
                continue;
            if (before == STATE_REGULAR_SEASON)
                print_files(saved, "season end");
            if (now == STATE_OFFSEASON)
                left_opening = true;
            if (now == STATE_REGULAR_SEASON && left_opening)
                break;
            before = now;
        }
        print_files(saved, "year end");
        std::fflush(stdout);
        reset_databases();
    }
}
BENCHMARK(BM_year_digest)->Unit(benchmark::kSecond)->Iterations(1);
} // namespace
