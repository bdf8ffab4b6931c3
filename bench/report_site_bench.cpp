// The report run of a 30-team league as the online league's report set writes it: a full
// run after a whole 162-game season (league pages, 365 daily scores pages, 2,430 game
// logs, news, the pages still written as stand-ins) under 5 s, and the daily update of a
// season in its middle under 0.5 s, optimised, one core. The counters give seconds per
// report key family and the number of pages.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "bench/bench_game_root.h"
#include "bench/bench_report_templates.h"
#include "model/database/database.h"
#include "model/teams/team.h"
#include "model/world/league.h"
#include "model/world/scheduled_game.h"
#include "model/world/world.h"
#include "reports/games/report_box_score_hooks.h"
#include "reports/report_sets/report_makers.h"
#include "reports/report_sets/report_setting_ids.h"
#include "reports/report_sets/report_site_changes.h"
#include "reports/report_sets/reports_set.h"
#include "season/engine/schedule_generator2.h"
#include "sim/engine/game_recording_answers.h"
#include "tests/model/teams/gm_world.h"
#include "util/open_game.h"
#include "util/random_numbers.h"

namespace report_site_bench
{
using clock_type = std::chrono::steady_clock;

// Seconds and pages per report key.
double key_seconds[REPORT_SETTING_COUNT] = {};
int32_t key_pages[REPORT_SETTING_COUNT] = {};
REPORT_MAKER key_makers[REPORT_SETTING_COUNT] = {};

template <int32_t KEY> KWEL_STRING timed_maker(const REPORT_MAKER_ARGS& args)
{
    const auto start = clock_type::now();
    KWEL_STRING name = key_makers[KEY] ? key_makers[KEY](args) : make_report_stand_in_page(KEY, args);
    key_seconds[KEY] += std::chrono::duration<double>(clock_type::now() - start).count();
    ++key_pages[KEY];
    return name;
}

template <int32_t... KEYS> void install_timed_makers(std::integer_sequence<int32_t, KEYS...>)
{
    ((key_makers[KEYS] = install_report_maker(KEYS, timed_maker<KEYS>)), ...);
}

void reset_key_times()
{
    for (int32_t key = 0; key < REPORT_SETTING_COUNT; ++key)
        key_seconds[key] = 0.0, key_pages[key] = 0;
}

// The families the counters name.
void report_families(benchmark::State& state)
{
    std::map<std::string, std::pair<double, int32_t>> families;
    for (int32_t key = 0; key < REPORT_SETTING_COUNT; ++key)
    {
        if (key_pages[key] == 0)
            continue;
        std::string name = REPORT_SETTING_NAMES[key];
        const char* family = name.rfind("txt_", 0) == 0       ? "news_text"
                             : name.rfind("team_", 0) == 0    ? "team"
                             : key == REPORT_PLAYER_REPORT    ? "player"
                             : key == REPORT_GAME_LOG_FILE    ? "game_log"
                             : key == REPORT_LEAGUE_SCORES_PAGE ? "scores"
                             : key == REPORT_COACH_REPORT || key == REPORT_HUMAN_MANAGER_REPORT ? "person"
                                                                                                 : "league";
        families[family].first += key_seconds[key];
        families[family].second += key_pages[key];
    }
    int32_t pages = 0;
    for (const auto& [family, figures] : families)
    {
        state.counters[family + "_s"] = figures.first;
        state.counters[family + "_pages"] = figures.second;
        pages += figures.second;
    }
    state.counters["pages"] = pages;
}

int32_t open_games(const DATABASE& database)
{
    int32_t open = 0;
    const PTRARRAY& games = database.world->scheduled_games;
    for (int32_t i = 0; i < games.count; ++i)
        if (const auto* game = static_cast<const SCHEDULED_GAME*>(games.items[i]);
            game != nullptr && !game->deleted && !game->played)
            ++open;
    return open;
}

// A 30-team league with its 162-game schedule, played for the given number of days (or
// to its end), game logs and box scores written as the program writes them.
std::unique_ptr<DATABASE> make_played_league(int32_t days)
{
    const std::string root = bench_game_root("report_site_bench");
    install_bench_report_templates(root);
    auto database = std::make_unique<DATABASE>("reports.lg");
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
    database->game_loaded = 1;
    database->create_folder_tree();
    install_database_open_game_hooks();
    install_game_recording_answers();
    install_report_box_score_hooks();
    SCHEDULE_GENERATOR2 generator(1, 162, league->start_date, 3, true, false, 0);
    generator.generate_schedule();
    for (int32_t day = 0; day < days && open_games(*database) > 0; ++day)
        database->world->simulate_day(false);
    return database;
}

void set_up_makers()
{
    reset_report_makers();
    install_built_report_makers();
    for (int32_t key = 0; key < REPORT_SETTING_COUNT; ++key)
        key_makers[key] = nullptr;
    install_timed_makers(std::make_integer_sequence<int32_t, REPORT_SETTING_COUNT>());
}

void BM_FullRunAfterASeason(benchmark::State& state)
{
    auto database = make_played_league(400);
    set_up_makers();
    for (auto _ : state)
    {
        reset_key_times();
        REPORTS_SET set;
        set.load(REPORTS_SET_ONLINE_LEAGUE);
        set.set_days_back(0);
        KWEL_STRING title;
        const auto start = clock_type::now();
        set.create_reports(title);
        state.counters["run_s"] = std::chrono::duration<double>(clock_type::now() - start).count();
    }
    report_families(state);
    reset_report_makers();
    install_open_game_hooks(nullptr);
    db = nullptr;
}
BENCHMARK(BM_FullRunAfterASeason)->Unit(benchmark::kSecond)->Iterations(1);

void BM_DailyUpdateInMidSeason(benchmark::State& state)
{
    auto database = make_played_league(90);
    set_up_makers();
    REPORTS_SET set;
    set.load(REPORTS_SET_ONLINE_LEAGUE);
    set.set_days_back(0);
    KWEL_STRING title;
    set.create_reports(title);
    reset_key_times();
    double seconds = 0.0;
    int32_t days = 0;
    for (auto _ : state)
    {
        state.PauseTiming();
        database->world->simulate_day(false);
        state.ResumeTiming();
        const auto start = clock_type::now();
        set.update_reports(title);
        seconds += std::chrono::duration<double>(clock_type::now() - start).count();
        ++days;
    }
    state.counters["update_s"] = seconds / days;
    report_families(state);
    reset_report_site_snapshots();
    reset_report_makers();
    install_open_game_hooks(nullptr);
    db = nullptr;
}
BENCHMARK(BM_DailyUpdateInMidSeason)->Unit(benchmark::kMillisecond)->Iterations(5);
} // namespace report_site_bench
