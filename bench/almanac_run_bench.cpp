// The almanac of a user's season: the major-league structure (17 preset leagues, 214
// clubs) made as Start Game makes it, from seed 2008, with the shipped report templates,
// pictures and sort script installed; its year played through the day step from the
// inaugural draft's end to 31 December, every finished game writing its box score as the
// program's games do. Then "Generate almanac now": the almanac set at its complete
// standard (every key, every league switch), written and filed under
// news/almanac_<year>. Reports the almanac's seconds, files and megabytes, the live
// folder (news/html, there only while it is kept whole), the game's own pages
// (news/pages) and the whole game folder before and after it, and the year's own
// seconds for scale. Optimised, one core. KWEL_BENCH_DAYS stops the year after that many
// days (a quicker look at a part of the season).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "bench/bench_major_world.h"
#include "bench/bench_new_world.h"
#include "model/database/database.h"
#include "model/world/world.h"
#include "platform/folder.h"
#include "reports/games/report_box_score_hooks.h"
#include "reports/report_sets/report_set_service.h"
#include "reports/report_sets/reports_set.h"
#include "util/open_game.h"
#include "util/season_almanac.h"

namespace
{
namespace fs = std::filesystem;
using clock_type = std::chrono::steady_clock;

struct TREE_SIZE
{
    double files = 0;
    double megabytes = 0;
};

TREE_SIZE measure(const fs::path& root)
{
    TREE_SIZE size;
    std::error_code error;
    if (!fs::is_directory(root, error))
        return size;
    for (auto it = fs::recursive_directory_iterator(root, error); it != fs::recursive_directory_iterator();
         it.increment(error))
        if (it->is_regular_file(error))
        {
            size.files += 1;
            size.megabytes += static_cast<double>(it->file_size(error)) / (1024.0 * 1024.0);
        }
    return size;
}

void count(benchmark::State& state, const char* name, const TREE_SIZE& size)
{
    state.counters[std::string(name) + "_files"] = size.files;
    state.counters[std::string(name) + "_MB"] = size.megabytes;
}

int32_t day_limit()
{
    const char* days = std::getenv("KWEL_BENCH_DAYS");
    return days != nullptr ? std::atoi(days) : 500;
}

void BM_AlmanacAfterAYear(benchmark::State& state)
{
    for (auto _ : state)
    {
        state.PauseTiming();
        std::string saved;
        std::string error;
        if (!bench_new_world::make_major_league_world("kwel_almanac_run_bench", &saved, &error))
        {
            state.SkipWithError(error.c_str());
            return;
        }
        // The installation's templates, whole: the game's folder tree takes the site's
        // pictures, style sheet and script from them.
        FOLDER custom;
        custom.set_from_path("$MYCUSTDATA");
        fs::copy(fs::path(KWEL_SOURCE_DIR) / "data" / "templates", fs::path(custom.get_path()) / "templates",
                 fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        db->create_folder_tree();
        install_database_open_game_hooks();
        install_report_box_score_hooks();
        install_report_set_service(true);
        db->world->auto_save = 0;
        db->world->archive_reports_annually = 0;
        const auto year_start = clock_type::now();
        const int32_t year = db->world->date.get_year();
        const int32_t limit = day_limit();
        for (int32_t day = 0; day < limit; ++day)
        {
            if (db->world->date.get_month() == 12 && db->world->date.get_day() == 31)
                break;
            if (!db->world->simulate_day(false))
            {
                state.SkipWithError("a day did not end");
                return;
            }
        }
        state.counters["year_s"] = std::chrono::duration<double>(clock_type::now() - year_start).count();
        const fs::path game = get_open_game_folder(OPEN_GAME_FOLDER_GAME)->get_path();
        count(state, "live_before", measure(game / "news" / "html"));
        count(state, "pages_before", measure(game / "news" / "pages"));
        count(state, "game_before", measure(game));
        REPORTS_SET::reset(REPORTS_SET_SEASON_ALMANAC, 1);
        state.ResumeTiming();

        // A mark a profiler attached from outside waits for.
        std::fprintf(stderr, "almanac starts\n");
        std::fflush(stderr);
        const auto start = clock_type::now();
        const bool filed = create_season_almanac(year);
        state.counters["almanac_s"] = std::chrono::duration<double>(clock_type::now() - start).count();

        state.PauseTiming();
        if (!filed)
            state.SkipWithError("the almanac was not filed");
        count(state, "almanac", measure(game / "news" / ("almanac_" + std::to_string(year))));
        count(state, "live_after", measure(game / "news" / "html"));
        count(state, "pages_after", measure(game / "news" / "pages"));
        count(state, "game_after", measure(game));
        std::printf("almanac in %s\n", get_almanac_home_page(year).c_str());
        install_report_set_service(false);
        install_game_box_score_hooks(nullptr);
        install_open_game_hooks(nullptr);
        reset_databases();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_AlmanacAfterAYear)->Unit(benchmark::kSecond)->Iterations(1);
} // namespace
