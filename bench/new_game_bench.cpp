// Start Game of the new game page, from the checks to the world opened as the current
// game: the major-league structure (17 leagues, 214 clubs) with a manager without a
// club and with a manager on a major club (two day steps), and a fictional league of
// 2 x 2 x 4 clubs; both saves and the reload are inside. Each run prints the process's
// peak memory. Then the new game page with the major-league structure built and
// painted at 1024 x 768.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "app/framework/app_globals.h"
#include "app/framework/page_registry.h"
#include "bench/bench_new_world.h"
#include "bench/bench_shipped_skin.h"
#include "data_io/creation/blank_game.h"
#include "gui/core/wm_dirty_rectangles.h"
#include "gui/core/wm_page_manager.h"
#include "gui/widgets/wm_manager.h"
#include "model/database/database.h"
#include "model/people/human_manager.h"
#include "model/teams/team.h"
#include "model/world/world.h"
#include "pages/new_game/game_create_new_game_page.h"
#include "pages/new_game/new_game_setup.h"
#include "platform/folder.h"
#include "tests/common/recording_hooks.h"
#include "util/random_numbers.h"

namespace
{
namespace fs = std::filesystem;

double peak_megabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

// A headless screen, the shipped skin and a page manager the page registers with.
struct PAGE_BENCH
{
    SHIPPED_SKIN skin;
    RECORDING_HOOKS boxes;
    APP_HOOKS* before = nullptr;
    std::unique_ptr<WM_PAGE_MANAGER> manager;
    PAGE_BENCH()
    {
        open_headless_screen(1024, 768);
        skin.load(false);
        before = install_app_hooks(&boxes);
        manager = std::make_unique<WM_PAGE_MANAGER>(5, -1);
        app_page_manager = manager.get();
    }
    ~PAGE_BENCH()
    {
        reset_databases();
        manager.reset();
        app_page_manager = nullptr;
        install_app_hooks(before);
    }
};

// The game under creation with the leagues, a manager (on the first club of league 1
// when asked) and a name no saved game has.
void set_up_game(bool major_leagues, bool manager_on_a_club, int32_t run)
{
    create_blank_game();
    if (major_leagues)
        add_standard_row(db_new, 0, true);
    else
    {
        NEW_LEAGUE_STRUCTURE shape;
        reset_structure(&shape);
        db_new->create_fictional_league_structure(shape, 0, 1, 0, nullptr);
    }
    db_new->set_game_title(("Bench " + std::to_string(run)).c_str());
    auto* manager = new HUMAN_MANAGER();
    manager->set_first_name("Ann", db_new);
    manager->set_last_name("Lee", db_new);
    db_new->add_human_manager(manager);
    if (manager_on_a_club)
        for (int32_t i = 0; i < db_new->teams.count; ++i)
            if (const auto* team = static_cast<const TEAM*>(db_new->teams.items[i]);
                team != nullptr && !team->deleted && team->league_id == 1)
            {
                manager->team_id = team->team_id;
                break;
            }
}

void run_start(benchmark::State& state, bool major_leagues, bool manager_on_a_club, const char* name)
{
    PAGE_BENCH bench;
    const std::string saved = bench_new_world::prepare_folders(name);
    int32_t run = 0;
    for (auto _ : state)
    {
        state.PauseTiming();
        reset_databases();
        seed_random_generator(bench_new_world::world_seed());
        set_up_game(major_leagues, manager_on_a_club, run++);
        auto* page = new GAME_CREATE_NEW_GAME_PAGE(0, false, 1, 8, false);
        state.ResumeTiming();
        const bool started = page->start_game();
        state.PauseTiming();
        if (!started)
            state.SkipWithError(("start_game failed: " + page->last_box_text).c_str());
        // The page manager owns the page; the next page registered releases it.
        state.ResumeTiming();
    }
    std::printf("%s: peak memory %.0f MB\n", name, peak_megabytes());
    fs::remove_all(fs::path(saved).parent_path());
}

void BM_StartGameMajorLeagueStructureManagerWithoutClub(benchmark::State& state)
{
    run_start(state, true, false, "kwel_new_game_bench_majors");
}
BENCHMARK(BM_StartGameMajorLeagueStructureManagerWithoutClub)->Unit(benchmark::kMillisecond)->Iterations(2);

void BM_StartGameMajorLeagueStructureManagerOnAMajorClub(benchmark::State& state)
{
    run_start(state, true, true, "kwel_new_game_bench_majors_club");
}
BENCHMARK(BM_StartGameMajorLeagueStructureManagerOnAMajorClub)->Unit(benchmark::kMillisecond)->Iterations(2);

void BM_StartGameFictionalLeague2x2x4(benchmark::State& state)
{
    run_start(state, false, false, "kwel_new_game_bench_fictional");
}
BENCHMARK(BM_StartGameFictionalLeague2x2x4)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_NewGamePageBuiltAndPaintedWithTheMajorLeagues(benchmark::State& state)
{
    PAGE_BENCH bench;
    bench_new_world::prepare_folders("kwel_new_game_bench_page");
    seed_random_generator(bench_new_world::world_seed());
    set_up_game(true, false, 0);
    auto* page = new GAME_CREATE_NEW_GAME_PAGE(1, false, 1, 8, false);
    WM_MANAGER* area = bench.manager->get_area_container(AREA_CONTENT);
    for (auto _ : state)
    {
        area->remove_all_objects(true, true);
        page->create_page();
        area->visible = true;
        area->dirty = true;
        draw_screen_object_now(area);
    }
}
BENCHMARK(BM_NewGamePageBuiltAndPaintedWithTheMajorLeagues)->Unit(benchmark::kMillisecond);
} // namespace
