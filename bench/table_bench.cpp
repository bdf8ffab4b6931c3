// The table widget: one page of 50 rows by 20 columns refreshed and painted; 5,000
// rows by 20 columns without pages (scroll-bar navigation) refreshed and painted; and
// the navigation callback's own cost per auto-played day over a year of a fixture
// world whose day step does nothing, beside the bare day step.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/framework/app_framework.h"
#include "app/framework/local_user.h"
#include "bench/bench_game_root.h"
#include "bench/bench_gui_screen.h"
#include "gui/app/table.h"
#include "gui/core/wm_script.h"
#include "gui/skin/gui_skin.h"
#include "model/database/database.h"
#include "model/world/league.h"
#include "model/world/world.h"
#include "season/engine/world_day_step.h"
#include "tests/common/idle_day_step.h"

namespace
{
struct OWNER
{
    int32_t records = 0;
};

void fill(TABLE* table, int32_t event, int32_t first, int32_t last, void* data, DATA_DEVICE*, WM_SCREEN_OBJECT*)
{
    if (event != TABLE_EVENT_FILL_ROWS)
        return;
    const int32_t records = static_cast<OWNER*>(data)->records;
    table->set_row_count(records, first, last);
    const WM_STYLE_SET& style = get_gui_skin().get_style_set("BLANK");
    char text[32];
    for (int32_t r = first; r <= last && r < records; ++r)
        for (int16_t c = 0; c < table->get_columns(); ++c)
        {
            snprintf(text, sizeof text, "%d.%d", r, c);
            auto* cell = new WM_SCRIPT(0, 0, -1, -1, style, text);
            if (!table->set_cell_object(c, r, cell))
                delete cell;
        }
}

std::vector<TABLE_VIEW_COLUMN> twenty_columns()
{
    std::vector<TABLE_VIEW_COLUMN> columns;
    for (int16_t i = 0; i < 20; ++i)
        columns.emplace_back(("Column " + std::to_string(i)).c_str(), "C", "", i, 1, 60, 0, 1, i, -1, 0);
    return columns;
}

void run_table(benchmark::State& state, int32_t flags, int32_t records)
{
    BENCH_GUI_SCREEN screen;
    const std::vector<TABLE_VIEW_COLUMN> columns = twenty_columns();
    TABLE_VIEW view("All", columns.data(), 20, 1, nullptr, 0);
    OWNER owner{records};
    // 51 rows of 18 pixels fit: 50 records a page.
    TABLE table(&get_gui_skin(), 0, 0, 1279, 1000, view, fill, &owner, flags, 18);
    for (auto _ : state)
    {
        table.request_refresh(0);
        table.monitor();
        table.draw();
    }
    state.counters["rows"] = table.get_row_count();
    state.counters["page_size"] = table.get_page_size();
}

void BM_TablePageOf50By20(benchmark::State& state) { run_table(state, TABLE_PAGED, 5000); }
BENCHMARK(BM_TablePageOf50By20)->Unit(benchmark::kMillisecond);

void BM_Table5000By20WithoutPages(benchmark::State& state) { run_table(state, 0, 5000); }
BENCHMARK(BM_Table5000By20WithoutPages)->Unit(benchmark::kMillisecond);

// Per day: arg 0 the year auto-played through the callback, arg 1 the same days of
// the bare day step; the difference is the callback's own cost.
void BM_AutoPlayYearPerDay(benchmark::State& state)
{
    const std::string root = bench_game_root("table_bench");
    DATABASE* saved = db;
    db = new DATABASE("bench.lg");
    db->world = new WORLD();
    auto* league = new LEAGUE();
    league->league_id = 100;
    db->world->leagues.add(league);
    local_user.current_league_id = 100;
    local_user.auto_play_display = 0;
    IDLE_DAY_STEP idle;
    install_day_step_routines(&idle);
    int64_t days = 0;
    for (auto _ : state)
    {
        db->world->date.set_date_and_time(1, 1, 2026, 12, 0, 0);
        if (state.range(0) == 0)
            APP_FRAMEWORK::global_handle_callback(nullptr, -1020, 0);
        else
            for (int32_t d = 0; d < 365; ++d)
                db->world->simulate_day(true);
        days += 365;
    }
    state.counters["per_day"] = benchmark::Counter(static_cast<double>(days), benchmark::Counter::kIsRate |
                                                                                  benchmark::Counter::kInvert);
    install_day_step_routines(nullptr);
    delete db;
    db = saved;
    std::filesystem::remove_all(root);
}
BENCHMARK(BM_AutoPlayYearPerDay)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
} // namespace
