// The site's report templates: every shipped template loaded, cut and compressed into the
// template cache (the first page of a report run pays this; under 40 ms, optimised, one
// core), and the biggest blocks filled from the cache: the player's personal block, the
// batting statistics line, the team financial block and the largest blocks of the history
// pages.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/bench_game_root.h"
#include "bench/bench_report_templates.h"
#include "text/template_cache.h"
#include "text/templates_engine.h"

namespace report_templates_bench
{
std::vector<std::string> shipped_names()
{
    install_bench_report_templates(bench_game_root("report_templates_bench"));
    std::vector<std::string> names;
    for (const auto& entry :
         std::filesystem::directory_iterator(bench_game_root("report_templates_bench") + "/data/templates"))
        if (entry.path().extension() == ".tpl")
            names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

void BM_LoadEveryShippedTemplateIntoTheCache(benchmark::State& state)
{
    const std::vector<std::string> names = shipped_names();
    for (auto _ : state)
    {
        clear_templates();
        for (const std::string& name : names)
            benchmark::DoNotOptimize(get_template(name.c_str(), true, TEMPLATE_KIND_REPORT));
    }
    state.counters["templates"] = static_cast<double>(names.size());
    clear_templates();
}
BENCHMARK(BM_LoadEveryShippedTemplateIntoTheCache)->Unit(benchmark::kMillisecond);

// One block from the cache, every placeholder set with escaping, as a maker fills a row.
void fill_block_from_the_cache(benchmark::State& state, const char* name)
{
    shipped_names();
    clear_templates();
    TEMPLATES_ENGINE* engine = get_template(name, true, TEMPLATE_KIND_REPORT);
    if (engine == nullptr)
    {
        state.SkipWithError((std::string(name) + " is not shipped").c_str());
        return;
    }
    for (auto _ : state)
    {
        engine->clear_values();
        for (int32_t i = 0; i < engine->get_placeholder_count(); ++i)
            engine->set_escaped_value(engine->get_placeholder_name(i), "Value & <text>");
        engine->rebuild_work_buffer();
        benchmark::DoNotOptimize(engine->get_work_buffer());
    }
    state.counters["placeholders"] = engine->get_placeholder_count();
    clear_templates();
}

void BM_FillThePlayerPersonalBlockFromTheCache(benchmark::State& state)
{
    fill_block_from_the_cache(state, "player_report_personal.tpl");
}
BENCHMARK(BM_FillThePlayerPersonalBlockFromTheCache)->Unit(benchmark::kMicrosecond);

// The widest row of the statistics pages: eighteen columns.
void BM_FillTheBattingStatisticsLineFromTheCache(benchmark::State& state)
{
    fill_block_from_the_cache(state, "team_batting_stats_report_basic_line.tpl");
}
BENCHMARK(BM_FillTheBattingStatisticsLineFromTheCache)->Unit(benchmark::kMicrosecond);

// The biggest block of the financial pages, once per team of a league.
void BM_FillTheTeamFinancialBlockFromTheCache(benchmark::State& state)
{
    fill_block_from_the_cache(state, "team_financial_report_content.tpl");
}
BENCHMARK(BM_FillTheTeamFinancialBlockFromTheCache)->Unit(benchmark::kMicrosecond);

// The largest blocks of the history pages, filled from the cache as their generators fill
// them once a row (under 0.2 ms each): a team year batting line and the 24-slot line of the
// team leaderboards.
const char* const history_blocks[] = {"history_team_yr_batting_stats_line.tpl",
                                      "history_team_leaderboard_leaders_table_line.tpl"};

void BM_FillTheLargestHistoryBlocksFromTheCache(benchmark::State& state)
{
    shipped_names();
    clear_templates();
    const char* name = history_blocks[state.range(0)];
    TEMPLATES_ENGINE* engine = get_template(name, true, TEMPLATE_KIND_REPORT);
    if (engine == nullptr || engine->get_placeholder_count() == 0)
    {
        state.SkipWithError("a history block is not shipped");
        return;
    }
    state.SetLabel(name);
    for (auto _ : state)
    {
        engine->clear_values();
        for (int32_t i = 0; i < engine->get_placeholder_count(); ++i)
            engine->set_escaped_value(engine->get_placeholder_name(i), "Value & <text>");
        engine->rebuild_work_buffer();
        benchmark::DoNotOptimize(engine->get_work_buffer());
    }
    clear_templates();
}
BENCHMARK(BM_FillTheLargestHistoryBlocksFromTheCache)->DenseRange(0, 1)->Unit(benchmark::kMicrosecond);
} // namespace report_templates_bench
