// A whole year of the major-league structure (17 preset leagues, 214 clubs), made as
// new_world_season_bench makes it: from the inaugural draft's end through the regular
// season, the playoffs, the off-season and its drafts, 1 January and spring training to
// the next opening day of the top league, with the game saved monthly. Reports the
// seconds spent in games, in the daily routines, in the off-season's work (its events,
// the drafts and 1 January's pass) and in saves (their count and the longest), the
// top league's season leaders recorded once more for their own time, and the process's
// peak memory. KWEL_BENCH_SEED draws the world from another seed than 2008.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "bench/bench_new_world.h"
#include "data_io/history/era_file_hooks.h"
#include "model/trades/draft.h"
#include "model/world/league.h"
#include "model/world/world.h"
#include "platform/folder.h"
#include "season/engine/world_day_step.h"
#include "sim/engine/game_recording_answers.h"
#include "tests/data_io/creation/new_world_runner.h"
#include "util/random_numbers.h"

namespace
{
namespace fs = std::filesystem;
using CLOCK = std::chrono::steady_clock;
constexpr uint8_t STATE_REGULAR_SEASON = 2;
constexpr uint8_t STATE_PLAYOFFS = 3;
constexpr uint8_t STATE_OFFSEASON = 4;
constexpr uint8_t SAVE_MONTHLY = 2;

double peak_megabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

double seconds_since(CLOCK::time_point start)
{
    return std::chrono::duration<double>(CLOCK::now() - start).count();
}

// The day step's routines, each timed into its share of the year. The events and the
// day's preparations (where the drafts run) count as the off-season's work while the
// top league is out of its regular season and playoffs.
class TIMED_ROUTINES final : public DAY_STEP_ROUTINES
{
  public:
    double games = 0.0;
    double offseason = 0.0;
    double saves = 0.0;
    double longest_save = 0.0;
    int32_t save_count = 0;
    double regular_season = 0.0;    // the top league's regular season, games and routines
    double signings = 0.0;          // waivers and daily signings, within the daily routines
    int64_t free_agents_listed = 0; // the leagues' free-agent lists after each daily pass
    int64_t signing_passes = 0;

    void play_todays_games(WORLD& world, bool show_progress) override
    {
        const auto start = CLOCK::now();
        DAY_STEP_ROUTINES::play_todays_games(world, show_progress);
        games += seconds_since(start);
    }
    void prepare_todays_events(WORLD& world) override
    {
        timed_offseason([&] { DAY_STEP_ROUTINES::prepare_todays_events(world); });
    }
    void process_todays_events(WORLD& world) override
    {
        timed_offseason([&] { DAY_STEP_ROUTINES::process_todays_events(world); });
    }
    void scout_all_players(WORLD& world) override
    {
        const auto start = CLOCK::now();
        DAY_STEP_ROUTINES::scout_all_players(world);
        offseason += seconds_since(start);
    }
    void process_waivers(LEAGUE& league) override
    {
        const auto start = CLOCK::now();
        DAY_STEP_ROUTINES::process_waivers(league);
        signings += seconds_since(start);
    }
    void run_daily_signings(LEAGUE& league) override
    {
        const auto start = CLOCK::now();
        DAY_STEP_ROUTINES::run_daily_signings(league);
        signings += seconds_since(start);
        free_agents_listed += league.free_agents.count;
        ++signing_passes;
    }
    void save_game() override
    {
        const auto start = CLOCK::now();
        DAY_STEP_ROUTINES::save_game();
        const double took = seconds_since(start);
        saves += took;
        longest_save = std::max(longest_save, took);
        ++save_count;
    }

  private:
    template <typename WORK> void timed_offseason(WORK work)
    {
        const LEAGUE* top = db->get_league(1);
        const bool off = top != nullptr && top->league_state != STATE_REGULAR_SEASON &&
                         top->league_state != STATE_PLAYOFFS;
        const auto start = CLOCK::now();
        work();
        if (off)
            offseason += seconds_since(start);
    }
};

void BM_full_year(benchmark::State& state)
{
    for (auto _ : state)
    {
        state.PauseTiming();
        bench_new_world::prepare_folders("kwel_full_year_bench");
        seed_random_generator(bench_new_world::world_seed());
        std::string error;
        if (!new_world_runner::create_world(new_world_runner::major_league_structure(), &error))
        {
            state.SkipWithError(error.c_str());
            return;
        }
        db->world->auto_save = SAVE_MONTHLY;
        TIMED_ROUTINES timed;
        install_day_step_routines(&timed);
        state.ResumeTiming();

        const auto start = CLOCK::now();
        LEAGUE* top = db->get_league(1);
        uint8_t state_before = top->league_state;
        bool left_opening = false;
        double leaders_ms = 0.0;
        int32_t days = 0;
        for (; days < 500; ++days)
        {
            const auto day_start = CLOCK::now();
            if (!db->world->simulate_day(false))
            {
                install_day_step_routines(nullptr);
                state.SkipWithError("a day did not end");
                return;
            }
            top = db->get_league(1);
            if (state_before == STATE_REGULAR_SEASON)
                timed.regular_season += seconds_since(day_start);
            if (top->league_state != state_before)
            {
                if (top->league_state == STATE_PLAYOFFS)
                {
                    // The leaders of the season once more, for their own time.
                    const auto leaders_start = CLOCK::now();
                    top->record_season_leaders();
                    leaders_ms = 1000.0 * seconds_since(leaders_start);
                }
                if (top->league_state == STATE_OFFSEASON)
                    left_opening = true;
                if (top->league_state == STATE_REGULAR_SEASON && left_opening)
                    break;
                state_before = top->league_state;
            }
        }
        const double total = seconds_since(start);
        install_day_step_routines(nullptr);
        state.counters["year_s"] = total;
        state.counters["days"] = days;
        state.counters["regular_season_s"] = timed.regular_season;
        state.counters["games_s"] = timed.games;
        state.counters["offseason_s"] = timed.offseason;
        state.counters["saves_s"] = timed.saves;
        state.counters["saves"] = timed.save_count;
        state.counters["longest_save_s"] = timed.longest_save;
        state.counters["daily_s"] = total - timed.games - timed.offseason - timed.saves - leaders_ms / 1000.0;
        state.counters["leaders_30_clubs_ms"] = leaders_ms;
        state.counters["waivers_signings_s"] = timed.signings;
        state.counters["free_agents_listed"] =
            timed.signing_passes > 0 ? static_cast<double>(timed.free_agents_listed) / timed.signing_passes
                                     : 0.0;
        state.PauseTiming();
        reset_databases();
        state.ResumeTiming();
    }
    state.counters["peak_MB"] = peak_megabytes();
}
BENCHMARK(BM_full_year)->Unit(benchmark::kSecond)->Iterations(1);
} // namespace
