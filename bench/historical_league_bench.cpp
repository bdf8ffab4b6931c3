// A historical league on the databank-sized folder of the sample generator's large mode
// (150 seasons of 30 clubs; bench_historical_folder.h), read from its packed file: the
// whole league import with every rating stage, of 1950 without its complete history and
// of 2005 with it; the yearly rating rebuild of that 30-club league; a season's draft
// class; and the real clubs' changes at the season's turn. Each reports the process's
// peak memory.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/bench_historical_folder.h"
#include "data_io/creation/blank_game.h"
#include "data_io/history/historical_importer.h"
#include "data_io/history/ratings_recalculation.h"
#include "model/database/database.h"
#include "model/players/player.h"
#include "model/world/league.h"
#include "model/world/world.h"
#include "platform/folder.h"
#include "tests/common/recording_hooks.h"
#include "util/random_numbers.h"

namespace
{
using bench_historical_folder::peak_megabytes;

const bench_historical_folder::FOLDERS& folders()
{
    return bench_historical_folder::folders("historical_league_bench");
}

// A fresh game under creation holding the league of the year (0 when it failed).
int32_t import_league(int32_t year, bool history, std::string* error)
{
    // The folders first: making them sets the data folders the blank game reads.
    const std::string& from = folders().packed;
    reset_databases();
    seed_random_generator(1);
    create_blank_game();
    db_new->historical_import_options.source_folder.set_from_absolute_path(from.c_str());
    db_new->historical_import_options.start_year = year;
    db_new->historical_import_options.complete_history = history ? 1 : 0;
    return run_historical_import(HISTORICAL_IMPORT_LEAGUE, db_new, error);
}

// args: year, complete history
void BM_ImportLeagueWithRatings(benchmark::State& state)
{
    RECORDING_HOOKS boxes;
    APP_HOOKS* before = install_app_hooks(&boxes);
    int32_t players = 0;
    for (auto _ : state)
    {
        state.PauseTiming();
        reset_databases();
        state.ResumeTiming();
        std::string error;
        if (import_league(static_cast<int32_t>(state.range(0)), state.range(1) != 0, &error) == 0)
            state.SkipWithError(error.c_str());
        players = db_new != nullptr ? db_new->players.count : 0;
    }
    reset_databases();
    install_app_hooks(before);
    state.counters["players"] = players;
    state.counters["peak_MB"] = peak_megabytes();
}
BENCHMARK(BM_ImportLeagueWithRatings)
    ->ArgNames({"year", "history"})
    ->Args({1950, 0})
    ->Args({2005, 1})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2);

// The 30-club league of 1990 rebuilt on 1991.
void BM_RecalculateRatingsFromStats(benchmark::State& state)
{
    RECORDING_HOOKS boxes;
    APP_HOOKS* before = install_app_hooks(&boxes);
    std::string error;
    const int32_t league_id = import_league(1990, false, &error);
    if (league_id == 0)
        state.SkipWithError(error.c_str());
    LEAGUE* league = db_new != nullptr ? db_new->get_league(league_id) : nullptr;
    int32_t rated = 0;
    for (auto _ : state)
        if (league == nullptr || !recalculate_ratings_from_stats(db_new, *league, RECALCULATION_OCCASION::creation))
            state.SkipWithError("no rebuild");
    for (int32_t i = 0; i < db_new->players.count; ++i)
        if (const auto* p = static_cast<const PLAYER*>(db_new->players.items[i]); p != nullptr && p->league_id == league_id)
            ++rated;
    state.counters["players"] = rated;
    state.counters["peak_MB"] = peak_megabytes();
    reset_databases();
    install_app_hooks(before);
}
BENCHMARK(BM_RecalculateRatingsFromStats)->Unit(benchmark::kMillisecond)->Iterations(5);

// The debutants of 1991 into the draft pool of the league of 1990.
void BM_DraftClass(benchmark::State& state)
{
    RECORDING_HOOKS boxes;
    APP_HOOKS* before = install_app_hooks(&boxes);
    int32_t made = 0;
    for (auto _ : state)
    {
        state.PauseTiming();
        std::string error;
        const int32_t league_id = import_league(1990, false, &error);
        if (league_id == 0)
            state.SkipWithError(error.c_str());
        db_new->historical_import_options.start_year = 1991;
        db_new->historical_import_options.league_id = league_id;
        state.ResumeTiming();
        made = run_historical_import(HISTORICAL_IMPORT_DRAFT_POOL, db_new, &error);
        if (made == 0)
            state.SkipWithError(error.c_str());
    }
    reset_databases();
    install_app_hooks(before);
    state.counters["players"] = made;
    state.counters["peak_MB"] = peak_megabytes();
}
BENCHMARK(BM_DraftClass)->Unit(benchmark::kMillisecond)->Iterations(3);

// The clubs of 1991 brought to the league of 1990.
void BM_ApplyHistoricalSeasonChanges(benchmark::State& state)
{
    RECORDING_HOOKS boxes;
    APP_HOOKS* before = install_app_hooks(&boxes);
    for (auto _ : state)
    {
        state.PauseTiming();
        std::string error;
        const int32_t league_id = import_league(1990, false, &error);
        // The changes act on the open game: the made game becomes it.
        db = db_new;
        db_new = nullptr;
        LEAGUE* league = league_id != 0 ? db->get_league(league_id) : nullptr;
        if (league == nullptr)
            state.SkipWithError(error.c_str());
        state.ResumeTiming();
        if (league != nullptr)
            apply_historical_club_changes(db, *league);
    }
    reset_databases();
    install_app_hooks(before);
    state.counters["peak_MB"] = peak_megabytes();
}
BENCHMARK(BM_ApplyHistoricalSeasonChanges)->Unit(benchmark::kMillisecond)->Iterations(3);
} // namespace
