// The simulation and schedule pages and the search page on a headless 1280 x 1024 screen
// in the shipped skin. The regular season of season_bench (30 clubs, 2,430 games) is
// played headless through the day step and from SIM_PAGE with its progress line and
// panes drawn every frame, twice each in the same run (headless, page, page, headless)
// and with the same work (both worlds have the human manager, whose news both runs
// post): the page's seasons may take at most 5% longer than the headless ones; frames,
// pane rebuilds and paint time of a page's season are reported, and beside the wall
// times the processor times of the runs. One repetition varies by several percent here
// with the host's memory load, as headless seasons paired the same way show
// (BM_TwoHeadlessSeasons, the same pairing without the page): read the median of
// several repetitions pinned with taskset (--benchmark_repetitions=N; scripts/bench_summary
// runs five, as it runs every row). Also: a schedule page of 15 games built and painted
// (< 16 ms), Performance of the Day after the whole season in a world filled to 60,000
// players (< 5 ms a rating), the schedule editor on that league in pre-season (its page
// built and painted < 16 ms, a generation < 1 s, an export and an import < 0.5 s each),
// and the search page over 60,000 players for a three-letter text (< 10 ms) and for one
// letter.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "app/framework/app_framework.h"
#include "app/framework/app_globals.h"
#include "app/framework/local_user.h"
#include "app/framework/page_link_lists.h"
#include "app/framework/page_registry.h"
#include "bench/bench_game_root.h"
#include "bench/bench_shipped_skin.h"
#include "gui/core/wm_page_manager.h"
#include "gui/widgets/wm_manager.h"
#include "html/browser_history.h"
#include "model/database/database.h"
#include "model/people/human_manager.h"
#include "model/players/player.h"
#include "model/teams/team.h"
#include "model/world/league.h"
#include "model/world/scheduled_game.h"
#include "model/world/world.h"
#include "pages/schedule/day_performance.h"
#include "pages/schedule/edit_schedule_page.h"
#include "pages/schedule/league_schedule_page.h"
#include "pages/schedule/sim_page.h"
#include "pages/shell/global_find_page.h"
#include "pages/shell/lower_area_page.h"
#include "pages/shell/shell_pages.h"
#include "pages/shell/upper_area_page.h"
#include "platform/window.h"
#include "season/engine/schedule_generator2.h"
#include "tests/model/teams/gm_world.h"
#include "util/random_numbers.h"

namespace
{
using clock_type = std::chrono::steady_clock;

double seconds_since(clock_type::time_point start)
{
    return std::chrono::duration<double>(clock_type::now() - start).count();
}

// The processor time of the whole program so far, in seconds.
double processor_seconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// The 30-club major league of season_bench in spring training, its 162-game schedule made.
std::unique_ptr<DATABASE> make_season()
{
    bench_game_root("sim_page_bench");
    auto database = std::make_unique<DATABASE>("sim.lg");
    db = database.get();
    seed_random_generator(2005);
    gm_world::WORLD_SHAPE shape;
    shape.organizations = 30;
    shape.affiliates = 0;
    shape.free_agents = 150;
    gm_world::build(database.get(), shape);
    LEAGUE* league = database->get_league(1);
    for (int32_t t = 1; t <= database->teams.count; ++t)
        if (TEAM* team = database->get_team(t); team != nullptr)
            team->sub_league_id = t <= 16 ? 0 : 1;
    gm_world::add_one_division_per_sub_league(database.get(), league);
    database->world->auto_save = 0;
    league->name = "Bench League";
    league->abbr = "BL";
    SCHEDULE_GENERATOR2 generator(1, 162, league->start_date, 3, true, false, 0);
    generator.generate_schedule();
    return database;
}

int32_t open_games(const DATABASE& database)
{
    int32_t open = 0;
    const PTRARRAY& games = database.world->scheduled_games;
    for (int32_t i = 0; i < games.count; ++i)
        if (const auto* game = static_cast<const SCHEDULED_GAME*>(games.items[i]);
            game != nullptr && !game->deleted && !game->played && game->game_type == 0)
            ++open;
    return open;
}

// The day the headless run stops on: the one after the season's last regular-season game.
CALENDAR_DATE day_after_last_game(const DATABASE& database)
{
    CALENDAR_DATE last;
    bool any = false;
    const PTRARRAY& games = database.world->scheduled_games;
    for (int32_t i = 0; i < games.count; ++i)
        if (const auto* game = static_cast<const SCHEDULED_GAME*>(games.items[i]);
            game != nullptr && !game->deleted && game->game_type == 0)
        {
            const CALENDAR_DATE date = game->get_date();
            if (!any || last.is_before(date))
                last = date;
            any = true;
        }
    last.add_days(1);
    return last;
}

// The shipped skin, a page manager of five areas laid out for 1280 x 1024, the shell with
// its top area and bottom bar.
struct SCREEN
{
    SHIPPED_SKIN skin;
    std::unique_ptr<WM_PAGE_MANAGER> manager;
    SCREEN()
    {
        skin.load(false);
        open_headless_screen(1280, 1024);
        manager = std::make_unique<WM_PAGE_MANAGER>(5, -1);
        app_page_manager = manager.get();
        APP_FRAMEWORK::layout_screen_areas();
        install_shell();
        install_page_link_factory(make_page_from_link);
        page_history = new BROWSER_HISTORY();
    }
    void show_bars()
    {
        new UPPER_AREA_PAGE();
        new LOWER_AREA_PAGE();
        for (int16_t area : {AREA_TOP, AREA_BOTTOM_BAR})
        {
            manager->show_area(area);
            manager->get_area_container(area)->visible = true;
        }
        manager->get_area_container(AREA_CONTENT)->visible = true;
    }
    ~SCREEN()
    {
        manager.reset();
        app_page_manager = nullptr;
        free_browser_histories();
        reset_shell();
        reset_page_registry();
    }
};

SCREEN& screen()
{
    static SCREEN s;
    return s;
}

void add_manager(DATABASE* database)
{
    auto* me = new HUMAN_MANAGER();
    me->set_first_name("Bench", database);
    me->set_last_name("Manager", database);
    database->add_human_manager(me);
    me->team_id = 1;
    me->league_id = 1;
    database->current_manager = me;
    database->game_loaded = 1;
    local_user.current_league_id = 1;
}

struct SEASON_TIMES
{
    double wall_s = 0.0;
    double cpu_s = 0.0;
};

SEASON_TIMES play_headless_season()
{
    auto headless = make_season();
    add_manager(headless.get());
    SEASON_TIMES times;
    const auto start = clock_type::now();
    const double cpu_start = processor_seconds();
    for (int32_t days = 0; open_games(*headless) > 0 && days < 400; ++days)
        headless->world->simulate_day(false);
    times.wall_s = seconds_since(start);
    times.cpu_s = processor_seconds() - cpu_start;
    db = nullptr;
    return times;
}

// The page's season, shown from its first frame to the day the headless run stops on.
struct PAGE_SEASON
{
    SEASON_TIMES times;
    double paint_s = 0.0;
    double pane_paint_s = 0.0;
    int64_t frames = 0;
    int64_t pane_rebuilds = 0;
};

PAGE_SEASON play_page_season(SCREEN& s)
{
    PAGE_SEASON run;
    auto database = make_season();
    add_manager(database.get());
    s.show_bars();
    enable_shell_menus(false);
    // The page stops on the day the headless run stops on: a page without an end plays on
    // to the end of its last frame, into days and playoff games the headless run never
    // plays.
    auto* sim_page = new SIM_PAGE(SIM_MODE_TO_DATE, 0, day_after_last_game(*database));
    s.manager->show_area(AREA_CONTENT);
    const auto start = clock_type::now();
    const double cpu_start = processor_seconds();
    while (open_games(*database) > 0 && run.frames < 2000000)
    {
        const int64_t rebuilds_before = sim_page->pane_rebuilds;
        sim_page->monitor();
        const auto paint_start = clock_type::now();
        s.manager->draw_dirty_rectangles();
        const double painted = seconds_since(paint_start);
        run.paint_s += painted;
        if (sim_page->pane_rebuilds != rebuilds_before)
            run.pane_paint_s += painted;
        ++run.frames;
    }
    run.times.wall_s = seconds_since(start);
    run.times.cpu_s = processor_seconds() - cpu_start;
    run.pane_rebuilds = sim_page->pane_rebuilds;
    new LEAGUE_SCHEDULE_PAGE();
    s.manager->show_area(AREA_CONTENT);
    db = nullptr;
    return run;
}

// The four runs of one repetition: headless, page, page, headless. The order of the runs
// moves a season's time (with one pair a repetition, the pairs that played the page first
// read some three points costlier on average than those that played it second), and with
// that order alternating, an odd number of repetitions (five: three of one order) leaned
// the median to one order by as much. Here each kind runs once early and once late, once
// after its own kind and once after the other, and the figures take both runs of a kind
// together, so the order cancels within a repetition and two seasons a kind narrow its
// spread. The times, frames, rebuilds and paint are those of one season (the mean of the
// two).
void BM_RegularSeasonHeadlessAndOnTheSimulationPage(benchmark::State& state)
{
    SCREEN& s = screen();
    for (auto _ : state)
    {
        state.PauseTiming();
        const SEASON_TIMES headless_early = play_headless_season();
        const PAGE_SEASON page_early = play_page_season(s);
        const PAGE_SEASON page_late = play_page_season(s);
        const SEASON_TIMES headless_late = play_headless_season();
        const double headless_wall = headless_early.wall_s + headless_late.wall_s;
        const double headless_cpu = headless_early.cpu_s + headless_late.cpu_s;
        const double page_wall = page_early.times.wall_s + page_late.times.wall_s;
        const double page_cpu = page_early.times.cpu_s + page_late.times.cpu_s;
        state.counters["headless_s"] = headless_wall / 2.0;
        state.counters["page_s"] = page_wall / 2.0;
        state.counters["longer_pct"] = (page_wall / headless_wall - 1.0) * 100.0;
        state.counters["headless_cpu_s"] = headless_cpu / 2.0;
        state.counters["page_cpu_s"] = page_cpu / 2.0;
        state.counters["longer_cpu_pct"] = (page_cpu / headless_cpu - 1.0) * 100.0;
        state.counters["frames"] = static_cast<double>(page_early.frames + page_late.frames) / 2.0;
        state.counters["pane_rebuilds"] =
            static_cast<double>(page_early.pane_rebuilds + page_late.pane_rebuilds) / 2.0;
        state.counters["paint_s"] = (page_early.paint_s + page_late.paint_s) / 2.0;
        state.counters["pane_paint_s"] = (page_early.pane_paint_s + page_late.pane_paint_s) / 2.0;
        state.ResumeTiming();
    }
}
BENCHMARK(BM_RegularSeasonHeadlessAndOnTheSimulationPage)->Unit(benchmark::kSecond)->Iterations(1);

// The pairing above with the page left out: four headless seasons, the middle two's
// processor time against the outer two's. Its spread over repetitions is what the
// pairing itself varies by on this machine at this time.
void BM_TwoHeadlessSeasons(benchmark::State& state)
{
    screen();
    for (auto _ : state)
    {
        state.PauseTiming();
        const SEASON_TIMES outer_early = play_headless_season();
        const SEASON_TIMES middle_early = play_headless_season();
        const SEASON_TIMES middle_late = play_headless_season();
        const SEASON_TIMES outer_late = play_headless_season();
        state.counters["longer_cpu_pct"] =
            ((middle_early.cpu_s + middle_late.cpu_s) / (outer_early.cpu_s + outer_late.cpu_s) - 1.0) * 100.0;
        state.ResumeTiming();
    }
}
BENCHMARK(BM_TwoHeadlessSeasons)->Unit(benchmark::kSecond)->Iterations(1);

// A day of 15 games of the 30-club league on its schedule page, built and painted.
void BM_SchedulePageOf15Games(benchmark::State& state)
{
    SCREEN& s = screen();
    auto database = make_season();
    add_manager(database.get());
    s.show_bars();
    // Opening Day: 15 games.
    while (database->world->date.is_before(database->get_league(1)->start_date))
        database->world->simulate_day(false);
    PTRARRAY games(20);
    database->world->get_games_on_date(&games, 1, database->world->date);
    for (auto _ : state)
    {
        new LEAGUE_SCHEDULE_PAGE();
        s.manager->show_area(AREA_CONTENT);
        s.manager->draw_dirty_rectangles();
    }
    state.counters["games"] = games.count;
    db = nullptr;
}
BENCHMARK(BM_SchedulePageOf15Games)->Unit(benchmark::kMillisecond);

// Performance of the Day on the schedule page after a whole season: the 30-club league
// above played headless through its 162 games, the world then filled to the 60,000
// players users have (the rest without game lines of the league, as minor leaguers and
// free agents of other leagues would be), and the league's best of its last game day
// rated. One call a repetition; min, median and max over 30 calls are the figures.
void BM_PerformanceOfTheDayAfterASeason(benchmark::State& state)
{
    screen();
    std::unique_ptr<DATABASE> database;
    CALENDAR_DATE last_day;
    {
        database = make_season();
        add_manager(database.get());
        for (int32_t days = 0; open_games(*database) > 0 && days < 400; ++days)
            database->world->simulate_day(false);
        last_day = day_after_last_game(*database);
        last_day.subtract_days(1);
        for (int32_t i = database->players.count; i < 60000; ++i)
        {
            auto* p = new PLAYER();
            p->position = static_cast<uint8_t>(1 + i % 9);
            database->add_player(p);
        }
    }
    db = database.get();
    std::vector<double> ms;
    size_t rated = 0;
    int64_t lines = 0;
    for (int32_t p = 0; p < database->players.count; ++p)
        if (const auto* player = static_cast<const PLAYER*>(database->players.items[p]))
            lines += player->game_batting_lines.count + player->game_pitching_lines.count;
    for (auto _ : state)
    {
        for (int32_t i = 0; i < 30; ++i)
        {
            const auto start = clock_type::now();
            const std::vector<DAY_PERFORMANCE> best = rate_day_performances(1, last_day);
            ms.push_back(seconds_since(start) * 1000.0);
            rated = best.size();
            benchmark::DoNotOptimize(best.data());
        }
    }
    std::sort(ms.begin(), ms.end());
    state.counters["min_ms"] = ms.front();
    state.counters["median_ms"] = ms[ms.size() / 2];
    state.counters["max_ms"] = ms.back();
    state.counters["rated"] = static_cast<double>(rated);
    state.counters["players"] = database->players.count;
    state.counters["game_lines"] = static_cast<double>(lines);
    db = nullptr;
}
BENCHMARK(BM_PerformanceOfTheDayAfterASeason)->Unit(benchmark::kMillisecond)->Iterations(1);

// The schedule editor on the 30-club league in spring training, the world filled to
// the 60,000 players users have: its page built and painted on opening day, a fictional
// schedule generated (the engine asked first), and the schedule exported to a file and
// imported again through the editor's own Save and Load.
void fill_world(DATABASE& database)
{
    for (int32_t i = database.players.count; i < 60000; ++i)
    {
        auto* p = new PLAYER();
        p->position = static_cast<uint8_t>(1 + i % 9);
        database.add_player(p);
    }
}

std::unique_ptr<DATABASE> make_editor_world()
{
    auto database = make_season();
    add_manager(database.get());
    fill_world(*database);
    // The editor changes a schedule only before the season.
    database->get_league(1)->league_state = 0;
    database->get_league(1)->rules_schedule_games_per_team = 162;
    return database;
}

void BM_ScheduleEditorPageBuiltAndPainted(benchmark::State& state)
{
    SCREEN& s = screen();
    auto world = make_editor_world();
    DATABASE& database = *world;
    s.show_bars();
    for (auto _ : state)
    {
        new EDIT_SCHEDULE_PAGE(1);
        s.manager->show_area(AREA_CONTENT);
        s.manager->draw_dirty_rectangles();
    }
    PTRARRAY games(20);
    database.world->get_games_on_date(&games, 1, database.get_league(1)->start_date);
    state.counters["games"] = games.count;
    db = nullptr;
}
BENCHMARK(BM_ScheduleEditorPageBuiltAndPainted)->Unit(benchmark::kMillisecond);

void BM_ScheduleEditorGeneration(benchmark::State& state)
{
    auto world = make_editor_world();
    DATABASE& database = *world;
    LEAGUE* league = database.get_league(1);
    bool ok = true;
    for (auto _ : state)
        ok = ok && database.world->generate_schedule(1, 162, league->start_date, 3, true, false, 0, true);
    state.counters["ok"] = ok ? 1 : 0;
    state.counters["games"] = database.world->scheduled_games.count;
    db = nullptr;
}
BENCHMARK(BM_ScheduleEditorGeneration)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_ScheduleEditorExportAndImport(benchmark::State& state)
{
    SCREEN& s = screen();
    auto world = make_editor_world();
    const std::string path =
        (std::filesystem::temp_directory_path() / ("sim_page_bench_schedule_" + std::to_string(getpid()))).string();
    std::filesystem::create_directories(path);
    FOLDER folder;
    folder.set_from_absolute_path(path.c_str());
    auto* page = new EDIT_SCHEDULE_PAGE(1);
    s.manager->show_area(AREA_CONTENT);
    std::vector<double> export_ms, import_ms;
    bool exported = true, imported = true;
    for (auto _ : state)
    {
        auto start = clock_type::now();
        exported = page->export_file(folder, "schedule_BL.lsdl") && exported;
        export_ms.push_back(seconds_since(start) * 1000.0);
        start = clock_type::now();
        imported = page->import_file(folder, "schedule_BL.lsdl", EDIT_SCHEDULE_IMPORT_LOAD) && imported;
        import_ms.push_back(seconds_since(start) * 1000.0);
    }
    std::sort(export_ms.begin(), export_ms.end());
    std::sort(import_ms.begin(), import_ms.end());
    state.counters["exported"] = exported ? 1 : 0;
    state.counters["imported"] = imported ? 1 : 0;
    state.counters["export_median_ms"] = export_ms[export_ms.size() / 2];
    state.counters["export_max_ms"] = export_ms.back();
    state.counters["import_median_ms"] = import_ms[import_ms.size() / 2];
    state.counters["import_max_ms"] = import_ms.back();
    std::filesystem::remove_all(path);
    db = nullptr;
}
BENCHMARK(BM_ScheduleEditorExportAndImport)->Unit(benchmark::kMillisecond)->Iterations(5);

// 60,000 players named from small tables, about one in 300 with a "Smi" name.
std::unique_ptr<DATABASE> make_search_world()
{
    bench_game_root("sim_page_bench_search");
    auto database = std::make_unique<DATABASE>("search.lg");
    db = database.get();
    database->world = new WORLD();
    const char* firsts[] = {"John", "Pedro", "Kenji", "Luis", "Marc", "Tom", "Ren\xC3\xA9", "Ali"};
    const char* lasts[] = {"Walker", "Garcia", "Tanaka", "Lopez", "Brown", "Miller", "Jones", "M\xC3\xBCller",
                           "Davis",  "Clark",  "Young",  "Hall",  "Allen", "King",   "Wright", "Scott",
                           "Green",  "Baker",  "Adams",  "Nelson"};
    for (int32_t i = 0; i < 60000; ++i)
    {
        auto* p = new PLAYER();
        p->set_first_name(firsts[i % 8], database.get());
        const std::string last = i % 300 == 0 ? "Smithson" : std::string(lasts[i % 20]) + std::to_string(i % 97);
        p->set_last_name(last.c_str(), database.get());
        p->position = static_cast<uint8_t>(1 + i % 9);
        database->add_player(p);
    }
    add_manager(database.get());
    return database;
}

void run_search(benchmark::State& state, const char* text)
{
    SCREEN& s = screen();
    static std::unique_ptr<DATABASE> database;
    if (!database)
        database = make_search_world();
    db = database.get();
    s.show_bars();
    reset_global_find_index();
    get_global_find_index().refresh(); // the index of the open game, folded once
    int32_t rows = 0;
    for (auto _ : state)
    {
        auto* page = new GLOBAL_FIND_PAGE(text);
        s.manager->show_area(AREA_CONTENT);
        s.manager->draw_dirty_rectangles();
        rows = page->player_rows;
    }
    state.counters["rows"] = rows;
}
// The index brought up to date and the three-letter text matched, without the page.
void BM_SearchMatchOnly(benchmark::State& state)
{
    screen();
    static std::unique_ptr<DATABASE> database;
    if (!database)
        database = make_search_world();
    db = database.get();
    const std::string wanted = fold_search_text("smi");
    int32_t matches = 0;
    for (auto _ : state)
    {
        get_global_find_index().refresh();
        matches = 0;
        for (const GLOBAL_FIND_INDEX::ENTRY& e : get_global_find_index().players)
            matches += e.folded.find(wanted) != std::string::npos;
    }
    state.counters["matches"] = matches;
}
BENCHMARK(BM_SearchMatchOnly)->Unit(benchmark::kMillisecond);

void BM_SearchThreeLetters(benchmark::State& state)
{
    run_search(state, "smi");
}
BENCHMARK(BM_SearchThreeLetters)->Unit(benchmark::kMillisecond);
void BM_SearchOneLetter(benchmark::State& state)
{
    run_search(state, "k");
}
BENCHMARK(BM_SearchOneLetter)->Unit(benchmark::kMillisecond)->Iterations(3);
} // namespace
