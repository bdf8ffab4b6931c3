// The vote, spring training, ballpark, nation and world pages on a headless 1280 x 1024
// screen in the shipped skin, on the major-league structure (17 preset leagues, 214
// clubs, about 60,000 players) made as a new game makes it (bench/bench_major_world.h)
// and played through its first twenty days of spring training. The commissioner is the
// user, so every control is live. Each page or tab is built and painted; "Ask Computer"
// of the award tab runs on the 30-club top league (put in its offseason for the vote);
// a marker drop on the pictures tab runs through the drop, the rebuild and the repaint.
// The nation whose pages are measured is given 20,000 players.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "app/framework/app_globals.h"
#include "app/framework/drag_and_drop.h"
#include "app/framework/local_user.h"
#include "app/framework/page_registry.h"
#include "bench/bench_major_world.h"
#include "bench/bench_shipped_skin.h"
#include "gui/core/wm_page_manager.h"
#include "html/browser_history.h"
#include "model/database/database.h"
#include "model/people/human_manager.h"
#include "model/players/player.h"
#include "model/world/league.h"
#include "model/world/nation.h"
#include "model/world/park.h"
#include "model/world/world.h"
#include "pages/spring/spring_page.h"
#include "pages/spring/spring_page_commands.h"
#include "pages/world/nation_page.h"
#include "pages/world/nation_page_commands.h"
#include "pages/world/park_page.h"
#include "pages/world/park_page_commands.h"
#include "pages/world/vote_page.h"
#include "pages/world/vote_page_commands.h"
#include "pages/world/world_page.h"
#include "platform/window.h"

namespace
{
constexpr uint8_t STATE_SPRING_TRAINING = 1;
constexpr uint8_t STATE_OFFSEASON = 4;

struct WORLD_FIXTURE
{
    SHIPPED_SKIN skin;
    std::unique_ptr<WM_PAGE_MANAGER> manager;
    std::string error;
    LEAGUE* top = nullptr;
    int32_t spring_days = 0;
    int32_t park_id = 0;
    int32_t nation_id = 0;
    int32_t nation_players = 0;

    WORLD_FIXTURE()
    {
        skin.load(false);
        std::string saved;
        if (!bench_new_world::make_major_league_world("world_pages_bench", &saved, &error))
            return;
        open_headless_screen(1280, 1024);
        for (int32_t i = 0; i < db->world->leagues.count && top == nullptr; ++i)
            if (auto* league = static_cast<LEAGUE*>(db->world->leagues.items[i]);
                league != nullptr && !league->deleted && league->parent_league_id == 0)
                top = league;
        if (top == nullptr)
        {
            error = "no top league";
            return;
        }
        // Into spring training and twenty days of it.
        for (int32_t day = 0; day < 200 && spring_days < 20; ++day)
        {
            if (!db->world->simulate_day(false))
            {
                error = "a day did not run";
                return;
            }
            if (top->league_state == STATE_SPRING_TRAINING)
                ++spring_days;
        }
        auto* human = new HUMAN_MANAGER();
        human->set_first_name("Hank", db);
        human->set_last_name("Human", db);
        db->add_human_manager(human);
        human->set_commissioner_mode(true);
        db->current_manager = human;
        local_user.current_league_id = top->league_id;
        for (int32_t i = 0; i < db->parks.count && park_id == 0; ++i)
            if (const auto* park = static_cast<const PARK*>(db->parks.items[i]); park != nullptr && park->deleted == 0)
                park_id = park->park_id;
        // The nation most players come from.
        std::vector<int32_t> counts(static_cast<size_t>(db->world->nations.count) + 1, 0);
        for (int32_t i = 0; i < db->players.count; ++i)
            if (const auto* p = static_cast<const PLAYER*>(db->players.items[i]);
                p != nullptr && !p->is_deleted() && p->nation_id > 0 && p->nation_id <= db->world->nations.count)
                ++counts[static_cast<size_t>(p->nation_id)];
        for (size_t n = 1; n < counts.size(); ++n)
            if (counts[n] > nation_players)
            {
                nation_players = counts[n];
                nation_id = static_cast<int32_t>(n);
            }
        // The nation's players tab is measured with 20,000 of them: players of other
        // nations are made its own until it has that many.
        for (int32_t i = 0; i < db->players.count && nation_players < 20000; ++i)
            if (auto* p = static_cast<PLAYER*>(db->players.items[i]);
                p != nullptr && !p->is_deleted() && p->nation_id != nation_id)
            {
                p->nation_id = nation_id;
                ++nation_players;
            }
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
    bool failed(benchmark::State& state) const
    {
        if (error.empty())
            return false;
        state.SkipWithError(error.c_str());
        return true;
    }
};

WORLD_FIXTURE& fixture()
{
    static WORLD_FIXTURE* instance = new WORLD_FIXTURE();
    return *instance;
}

// Argument: the spring page's tab (1 standings, 2 batting leaders, 3 pitching leaders,
// 4 sortable statistics).
void BM_SpringPageTab(benchmark::State& state)
{
    WORLD_FIXTURE& f = fixture();
    if (f.failed(state))
        return;
    for (auto _ : state)
    {
        auto* page = new SPRING_PAGE();
        page->tab_item_id = static_cast<int32_t>(state.range(0));
        f.show();
    }
    state.counters["spring_days"] = f.spring_days;
}
BENCHMARK(BM_SpringPageTab)->DenseRange(SPRING_TAB_STANDINGS, SPRING_TAB_SORTABLE)->Unit(benchmark::kMillisecond);

// The award tab over every player of the league (no qualification filter). Its list holds
// the players of this season's games: on a world in spring training it is empty, so the
// figure is the page's frame and ballots alone.
void BM_VotePageAwardTab(benchmark::State& state)
{
    WORLD_FIXTURE& f = fixture();
    if (f.failed(state))
        return;
    const uint8_t state_before = f.top->league_state;
    f.top->league_state = STATE_OFFSEASON;
    vote_qualify_filter = 0;
    int32_t listed = 0;
    for (auto _ : state)
    {
        auto* page = new VOTE_PAGE(VOTE_TAB_AWARDS);
        f.show();
        listed = page->qualified_players.count;
    }
    state.counters["listed_players"] = listed;
    f.top->league_state = state_before;
}
BENCHMARK(BM_VotePageAwardTab)->Unit(benchmark::kMillisecond);

void BM_VotePageAskComputer(benchmark::State& state)
{
    WORLD_FIXTURE& f = fixture();
    if (f.failed(state))
        return;
    const uint8_t state_before = f.top->league_state;
    f.top->league_state = STATE_OFFSEASON;
    auto* page = new VOTE_PAGE(VOTE_TAB_AWARDS);
    f.show();
    for (auto _ : state)
        page->compute_computer_votes();
    f.top->league_state = state_before;
}
BENCHMARK(BM_VotePageAskComputer)->Unit(benchmark::kMillisecond);

// Argument: the ballpark page's tab (1 profile, 2 pictures, 3 ball locations, 4 weather).
void BM_ParkPageTab(benchmark::State& state)
{
    WORLD_FIXTURE& f = fixture();
    if (f.failed(state))
        return;
    for (auto _ : state)
    {
        new PARK_PAGE(f.park_id, static_cast<int32_t>(state.range(0)));
        f.show();
    }
}
BENCHMARK(BM_ParkPageTab)->DenseRange(PARK_TAB_PROFILE, PARK_TAB_WEATHER)->Unit(benchmark::kMillisecond);

// The pitcher's marker dropped 10 pixels away and back, each through the rebuild and
// repaint the drop asks for.
void BM_ParkMarkerDrop(benchmark::State& state)
{
    WORLD_FIXTURE& f = fixture();
    if (f.failed(state))
        return;
    new PARK_PAGE(f.park_id, PARK_TAB_PICTURES);
    f.show();
    int32_t step = 10;
    for (auto _ : state)
    {
        f.manager->set_current_area(AREA_CONTENT);
        auto* page = dynamic_cast<PARK_PAGE*>(WM_PAGE_BASE::get_current_page());
        if (page == nullptr || page->drop_overlay == nullptr)
        {
            state.SkipWithError("no pictures tab");
            return;
        }
        DROP_SCENE scene;
        scene.page = page;
        scene.page_id = PARK_PAGE_ID;
        drag_start_x = 300;
        drag_start_y = 300;
        dispatch_drop(scene, nullptr, page->drop_overlay, static_cast<int16_t>(300 + step), 300, 1, 0);
        step = -step;
        f.show();
    }
}
BENCHMARK(BM_ParkMarkerDrop)->Unit(benchmark::kMillisecond);

void BM_WorldPage(benchmark::State& state)
{
    WORLD_FIXTURE& f = fixture();
    if (f.failed(state))
        return;
    for (auto _ : state)
    {
        new WORLD_PAGE();
        f.show();
    }
    state.counters["nations"] = db->world->nations.count;
}
BENCHMARK(BM_WorldPage)->Unit(benchmark::kMillisecond);

// Argument: the nation page's tab (1 profile, 2 players).
void BM_NationPageTab(benchmark::State& state)
{
    WORLD_FIXTURE& f = fixture();
    if (f.failed(state))
        return;
    for (auto _ : state)
    {
        new NATION_PAGE(f.nation_id, static_cast<int32_t>(state.range(0)));
        f.show();
    }
    state.counters["nation_players"] = f.nation_players;
}
BENCHMARK(BM_NationPageTab)->Arg(NATION_TAB_PROFILE)->Arg(NATION_TAB_PLAYERS)->Unit(benchmark::kMillisecond);
} // namespace
