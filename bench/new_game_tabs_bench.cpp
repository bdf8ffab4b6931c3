// The new game page's league tabs and Game Options and the league creation wizard's
// pages, on a headless 1280 x 1024 screen in the shipped skin. The game under creation
// holds the standard major-league structure (17 leagues, 214 clubs, as "Add Standard
// Leagues" builds it): each tab of its top league and each wizard page of a fictional
// league built and painted, and a keystroke into a number field and into a name field
// (no rebuild). Then a fictional league of 2 x 50 x 50 clubs (5,000 teams, the largest
// shape the structure tab offers): its Names & Affiliations tab built and painted, a
// structure rebuild of that shape, and twenty successive rebuilds with the slots the
// database holds afterwards against its first size. Last the wizard's historical road:
// the import of the sample's 1998 season (the build's data/historical_sample).
#include <benchmark/benchmark.h>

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
#include "gui/core/wm_text_edit.h"
#include "gui/widgets/wm_manager.h"
#include "model/database/database.h"
#include "model/teams/team.h"
#include "model/world/league.h"
#include "model/world/world.h"
#include "pages/new_game/game_create_new_game_page.h"
#include "pages/new_game/names_tab.h"
#include "pages/new_game/new_game_page_commands.h"
#include "pages/new_game/new_game_setup.h"
#include "pages/new_game/options_tab.h"
#include "pages/new_game/structure_tab.h"
#include "pages/new_game/wizard/wizard_dialog.h"
#include "pages/new_game/wizard/wizard_historical.h"
#include "platform/window.h"
#include "tests/common/recording_hooks.h"
#include "util/random_numbers.h"

namespace
{
namespace fs = std::filesystem;

struct TABS_BENCH
{
    SHIPPED_SKIN skin;
    RECORDING_HOOKS boxes;
    APP_HOOKS* before = nullptr;
    std::unique_ptr<WM_PAGE_MANAGER> manager;
    GAME_CREATE_NEW_GAME_PAGE* page = nullptr;

    // The game under creation: the standard leagues, or one fictional league of the shape.
    explicit TABS_BENCH(int32_t sub_leagues = 0, int32_t divisions = 0, int32_t teams = 0)
    {
        open_headless_screen(1280, 1024);
        skin.load(false);
        before = install_app_hooks(&boxes);
        manager = std::make_unique<WM_PAGE_MANAGER>(5, -1);
        app_page_manager = manager.get();
        bench_new_world::prepare_folders("kwel_new_game_tabs_bench");
        seed_random_generator(bench_new_world::world_seed());
        reset_databases();
        create_blank_game();
        int32_t league_id = 1;
        if (sub_leagues == 0)
            add_standard_row(db_new, 0, true);
        else
        {
            NEW_LEAGUE_STRUCTURE shape;
            shape.sub_league_count = sub_leagues;
            for (int32_t s = 0; s < sub_leagues; ++s)
            {
                shape.division_count[s] = divisions;
                for (int32_t d = 0; d < divisions; ++d)
                    shape.team_count[s][d] = teams;
            }
            league_id = db_new->create_fictional_league_structure(shape, 0, 1, 0, nullptr);
        }
        page = new GAME_CREATE_NEW_GAME_PAGE(league_id, false, NEW_GAME_LEAGUE_TAB_STRUCTURE,
                                             NEW_GAME_SETUP_TAB_CREATE, false);
        manager->set_current_area(AREA_CONTENT);
        manager->show_area(AREA_CONTENT);
    }
    ~TABS_BENCH()
    {
        manager->close_all_dialogs(true);
        reset_databases();
        manager.reset();
        app_page_manager = nullptr;
        install_app_hooks(before);
    }
    void paint() const
    {
        WM_MANAGER* area = manager->get_area_container(AREA_CONTENT);
        area->visible = true;
        area->dirty = true;
        draw_screen_object_now(area);
    }
    // The page built again on the tabs given, and painted.
    void build(int32_t league_tab, int32_t setup_tab) const
    {
        page->league_tab = league_tab;
        page->setup_tab = setup_tab;
        manager->get_area_container(AREA_CONTENT)->remove_all_objects(true, true);
        page->create_page();
        paint();
    }
    // A text typed into a field of the current league tab, as its control reports it.
    bool type(int32_t command, int32_t id, const char* text) const
    {
        auto* field = dynamic_cast<WM_TEXT_EDIT*>(page->tab_grid.find_control(command, id));
        if (field == nullptr)
            return false;
        field->text = text;
        GAME_CREATE_NEW_GAME_PAGE::handle_tab_callback(field, reinterpret_cast<intptr_t>(page), id);
        draw_screen_object_now(field);
        return true;
    }
};

// Argument: league tab 1 to 5, or 0 for Game Options.
void BM_NewGameTabBuiltAndPainted(benchmark::State& state)
{
    TABS_BENCH bench;
    const auto tab = static_cast<int32_t>(state.range(0));
    for (auto _ : state)
        bench.build(tab == 0 ? NEW_GAME_LEAGUE_TAB_STRUCTURE : tab,
                    tab == 0 ? NEW_GAME_SETUP_TAB_OPTIONS : NEW_GAME_SETUP_TAB_CREATE);
}
BENCHMARK(BM_NewGameTabBuiltAndPainted)->DenseRange(0, 5)->Unit(benchmark::kMillisecond);

// Argument: the wizard's step in fictional mode (0 the mode page, 7 the manager page).
void BM_WizardPageBuiltAndPainted(benchmark::State& state)
{
    TABS_BENCH bench;
    auto* wizard = new WIZARD_DIALOG(db_new);
    bench.page->add_dialog(wizard, 0);
    if (state.range(0) > 0)
        wizard->run_command(WIZARD_CREATE_FICTIONAL);
    wizard->step = static_cast<int32_t>(state.range(0));
    for (auto _ : state)
    {
        if (!wizard->create_step())
        {
            state.SkipWithError("the step was not built");
            break;
        }
        draw_screen_object_now(wizard);
    }
    state.SetLabel(wizard->current.title);
}
BENCHMARK(BM_WizardPageBuiltAndPainted)->DenseRange(0, 7)->Unit(benchmark::kMillisecond);

// Each iteration types the three keys of 162 into the games-per-team field, or the
// three letters of a nickname into the first club's name field.
void BM_KeystrokesInANumberField(benchmark::State& state)
{
    TABS_BENCH bench;
    bench.build(NEW_GAME_LEAGUE_TAB_OPTIONS, NEW_GAME_SETUP_TAB_CREATE);
    for (auto _ : state)
        for (const char* prefix : {"1", "16", "162"})
            if (!bench.type(OPTIONS_GAMES_PER_TEAM, 0, prefix))
            {
                state.SkipWithError("no games-per-team field");
                return;
            }
    state.SetItemsProcessed(state.iterations() * 3);
}
BENCHMARK(BM_KeystrokesInANumberField)->Unit(benchmark::kMicrosecond);

void BM_KeystrokesInANameField(benchmark::State& state)
{
    TABS_BENCH bench;
    bench.build(NEW_GAME_LEAGUE_TAB_NAMES, NEW_GAME_SETUP_TAB_CREATE);
    int32_t team_id = 0;
    for (int32_t i = 0; i < db_new->teams.count && team_id == 0; ++i)
        if (const auto* team = static_cast<const TEAM*>(db_new->teams.items[i]);
            team != nullptr && !team->deleted && !team->allstar_team &&
            team->league_id == bench.page->selected_league_id)
            team_id = team->team_id;
    for (auto _ : state)
        for (const char* prefix : {"C", "Co", "Com"})
            if (!bench.type(NAMES_TEAM_NICKNAME, team_id, prefix))
            {
                state.SkipWithError("no nickname field");
                return;
            }
    state.SetItemsProcessed(state.iterations() * 3);
}
BENCHMARK(BM_KeystrokesInANameField)->Unit(benchmark::kMicrosecond);

void BM_NamesTabOf5000Teams(benchmark::State& state)
{
    TABS_BENCH bench(2, 50, 50);
    for (auto _ : state)
        bench.build(NEW_GAME_LEAGUE_TAB_NAMES, NEW_GAME_SETUP_TAB_CREATE);
}
BENCHMARK(BM_NamesTabOf5000Teams)->Unit(benchmark::kMillisecond);

// The part of that tab without widgets: its rows made and evaluated for the league.
void BM_NamesRowsOf5000Teams(benchmark::State& state)
{
    TABS_BENCH bench(2, 50, 50);
    for (auto _ : state)
    {
        const NEW_GAME_TAB_CONTEXT context = bench.page->make_tab_context();
        const auto rows = make_names_rows(context);
        benchmark::DoNotOptimize(build_setting_rows(rows, context).size());
    }
}
BENCHMARK(BM_NamesRowsOf5000Teams)->Unit(benchmark::kMillisecond);

// One rebuild a run: the first division's club count moved between 50 and 49 through the
// structure tab, and the page built again as the command asks. After the runs the slots
// of teams the database holds, against the first size.
void BM_StructureRebuildOf5000Teams(benchmark::State& state)
{
    TABS_BENCH bench(2, 50, 50);
    bench.build(NEW_GAME_LEAGUE_TAB_STRUCTURE, NEW_GAME_SETUP_TAB_CREATE);
    const double first_slots = db_new->teams.count;
    int32_t value = 49;
    for (auto _ : state)
    {
        NEW_GAME_TAB_CONTEXT context = bench.page->make_tab_context();
        if (!bench.page->tab_table.apply_value(context, STRUCTURE_TEAMS_1, 0, value).rebuild)
        {
            state.SkipWithError("the change rebuilt nothing");
            return;
        }
        bench.build(NEW_GAME_LEAGUE_TAB_STRUCTURE, NEW_GAME_SETUP_TAB_CREATE);
        value = value == 49 ? 50 : 49;
    }
    state.counters["team_slots_vs_first"] = db_new->teams.count / first_slots;
    state.counters["league_slots"] = db_new->world->leagues.count;
}
BENCHMARK(BM_StructureRebuildOf5000Teams)->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_WizardHistoricalImportOfTheSample(benchmark::State& state)
{
    const std::string sample = std::string(KWEL_BINARY_DIR) + "/data/historical_sample";
    if (!fs::exists(sample + "/People.csv"))
    {
        state.SkipWithError("no historical sample in the build");
        return;
    }
    for (auto _ : state)
    {
        state.PauseTiming();
        TABS_BENCH bench;
        auto* wizard = new WIZARD_DIALOG(db_new);
        bench.page->add_dialog(wizard, 0);
        wizard->run_command(WIZARD_CREATE_HISTORICAL);
        wizard->monitor();
        db_new->historical_import_options.source_folder.set_from_absolute_path(sample.c_str());
        NEW_GAME_TAB_CONTEXT context = wizard->make_context();
        wizard->table.apply_text(context, WIZARD_SEASON_YEAR, 0, "1998", db_new);
        state.ResumeTiming();
        wizard->run_command(WIZARD_NEXT);
        state.PauseTiming();
        if (wizard->created_league_id <= 0)
            state.SkipWithError(("the import failed: " + wizard->last_box_text).c_str());
        state.ResumeTiming();
    }
}
BENCHMARK(BM_WizardHistoricalImportOfTheSample)->Unit(benchmark::kMillisecond)->Iterations(3);
} // namespace
