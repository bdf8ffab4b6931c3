// The game setup page on a headless 1280 x 1024 screen in the shipped skin, on the
// major-league structure (17 preset leagues, 214 clubs) made as a new game makes it
// (bench/bench_major_world.h): each section, and each League Setup tab of the 30-club top
// league, built and painted; the commissioner is the user, so every control is live.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "app/framework/app_globals.h"
#include "app/framework/local_user.h"
#include "app/framework/page_registry.h"
#include "bench/bench_major_world.h"
#include "bench/bench_shipped_skin.h"
#include "gui/core/wm_page_manager.h"
#include "html/browser_history.h"
#include "model/database/database.h"
#include "model/people/human_manager.h"
#include "model/world/league.h"
#include "model/world/world.h"
#include "pages/game_setup/game_setup_commands.h"
#include "pages/game_setup/game_setup_page.h"
#include "platform/window.h"

namespace
{
struct SETUP_FIXTURE
{
    SHIPPED_SKIN skin;
    std::unique_ptr<WM_PAGE_MANAGER> manager;
    std::string error;
    int32_t top_league = 0;

    SETUP_FIXTURE()
    {
        skin.load(false);
        std::string saved;
        if (!bench_new_world::make_major_league_world("game_setup_page_bench", &saved, &error))
            return;
        open_headless_screen(1280, 1024);
        for (int32_t i = 0; i < db->world->leagues.count && top_league == 0; ++i)
            if (const auto* league = static_cast<const LEAGUE*>(db->world->leagues.items[i]);
                league != nullptr && !league->deleted && league->parent_league_id == 0)
                top_league = league->league_id;
        auto* human = new HUMAN_MANAGER();
        human->set_first_name("Hank", db);
        human->set_last_name("Human", db);
        db->add_human_manager(human);
        human->set_commissioner_mode(true);
        db->current_manager = human;
        local_user.current_league_id = top_league;
        manager = std::make_unique<WM_PAGE_MANAGER>(5, -1);
        app_page_manager = manager.get();
        page_history = new BROWSER_HISTORY();
        manager->set_page(
            AREA_TOP, [](WM_PAGE_MANAGER*) {}, nullptr, nullptr, nullptr, false, 0, nullptr);
        manager->set_page(
            AREA_BOTTOM_BAR, [](WM_PAGE_MANAGER*) {}, nullptr, nullptr, nullptr, false, 0, nullptr);
        manager->show_area(AREA_TOP);
        manager->show_area(AREA_BOTTOM_BAR);
        manager->set_current_area(AREA_CONTENT);
    }
    void show()
    {
        manager->show_area(AREA_CONTENT);
        manager->run_frame(true);
    }
};

SETUP_FIXTURE& fixture()
{
    static SETUP_FIXTURE* instance = new SETUP_FIXTURE();
    return *instance;
}

// Argument: section * 100 + League Setup tab.
void BM_GameSetupPage(benchmark::State& state)
{
    SETUP_FIXTURE& f = fixture();
    if (!f.error.empty() || f.top_league == 0)
    {
        state.SkipWithError(f.error.empty() ? "no top league" : f.error.c_str());
        return;
    }
    const auto section = static_cast<int32_t>(state.range(0) / 100);
    const auto tab = static_cast<int32_t>(state.range(0) % 100);
    for (auto _ : state)
    {
        new GAME_SETUP_PAGE(f.top_league, tab, section);
        f.show();
    }
}
BENCHMARK(BM_GameSetupPage)
    ->Arg(GAME_SETUP_SECTION_LEAGUE_SETUP * 100 + LEAGUE_SETUP_TAB_STRUCTURE)
    ->Arg(GAME_SETUP_SECTION_LEAGUE_SETUP * 100 + LEAGUE_SETUP_TAB_NAMES)
    ->Arg(GAME_SETUP_SECTION_LEAGUE_SETUP * 100 + LEAGUE_SETUP_TAB_RULES)
    ->Arg(GAME_SETUP_SECTION_LEAGUE_SETUP * 100 + LEAGUE_SETUP_TAB_OPTIONS)
    ->Arg(GAME_SETUP_SECTION_LEAGUE_SETUP * 100 + LEAGUE_SETUP_TAB_STRATEGY)
    ->Arg(GAME_SETUP_SECTION_LEAGUE_SETUP * 100 + LEAGUE_SETUP_TAB_FUNCTIONS)
    ->Arg(GAME_SETUP_SECTION_GLOBAL_SETUP * 100 + LEAGUE_SETUP_TAB_STRUCTURE)
    ->Arg(GAME_SETUP_SECTION_PLAYER_PICTURE * 100 + LEAGUE_SETUP_TAB_STRUCTURE)
    ->Arg(GAME_SETUP_SECTION_AI * 100 + LEAGUE_SETUP_TAB_STRUCTURE)
    ->Arg(GAME_SETUP_SECTION_ALMANAC * 100 + LEAGUE_SETUP_TAB_STRUCTURE)
    ->Unit(benchmark::kMillisecond);
} // namespace
