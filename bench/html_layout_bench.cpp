// Parse, lay out and make the screen objects of report pages at 800 px: the writers'
// 12-inning box score, and a 1,500-row x 20-column statistics page with sortable heads
// and shaded rows, alone and styled by the shipped report sheet (its descendant rules,
// "table.data td" to "table.calendar tr.hd td", asked for every element). Counters
// report the screen objects made per page.
#include "bench_gui_screen.h"
#include "gui/core/wm_screen_object.h"
#include "html/browser.h"

#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>
#include <string>

namespace
{
std::string read_text(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

std::string statistics_page()
{
    std::string page = "<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>Batting</title><style>"
                       "td.hsn { font-weight: bold } tr.g { background-color: #E8ECF4 }"
                       "</style></head><body><table class=\"data\" width=\"100%\"><tr>";
    for (int c = 0; c < 20; ++c)
        page += "<td class=\"hsn\"><span>C" + std::to_string(c) + "</span></td>";
    page += "</tr>";
    for (int r = 0; r < 1500; ++r)
    {
        page += r % 2 ? "<tr>" : "<tr class=\"g\">";
        page += "<td><a href=\"../players/player_" + std::to_string(r) + ".html\">Player " + std::to_string(r) +
                "</a></td>";
        for (int c = 1; c < 20; ++c)
            page += "<td>" + std::to_string((r * 31 + c * 17) % 1000) + "</td>";
        page += "</tr>";
    }
    return page + "</table></body></html>";
}

void run_page(benchmark::State& state, const std::string& text)
{
    BENCH_GUI_SCREEN screen;
    int64_t objects = 0;
    for (auto _ : state)
    {
        WM_SCREEN_OBJECT content(true);
        BROWSER browser;
        browser.set_view_width(800);
        browser.parse_text(text.c_str());
        browser.layout_page(&content, 600);
        objects = content.get_object_count();
        free_html_style_cache();
    }
    state.counters["objects"] = static_cast<double>(objects);
}

void BM_BoxScore12Innings(benchmark::State& state)
{
    run_page(state, read_text(std::string(KWEL_SOURCE_DIR) + "/tests/reports/golden/box_score_12_innings.html"));
}
BENCHMARK(BM_BoxScore12Innings)->Unit(benchmark::kMillisecond);

void BM_StatisticsPage1500x20(benchmark::State& state) { run_page(state, statistics_page()); }
BENCHMARK(BM_StatisticsPage1500x20)->Unit(benchmark::kMillisecond);

// The same page as the report site writes its tables (a data table, a heading row of
// class hd), the shipped sheet in the page's style element.
void BM_StatisticsPage1500x20ShippedSheet(benchmark::State& state)
{
    std::string page = statistics_page();
    const std::string sheet = read_text(std::string(KWEL_SOURCE_DIR) + "/data/templates/styles.css");
    page.replace(page.find("<style>") + 7, 0, sheet);
    page.replace(page.find("width=\"100%\"><tr>") + 16, 0, " class=\"hd\"");
    run_page(state, page);
}
BENCHMARK(BM_StatisticsPage1500x20ShippedSheet)->Unit(benchmark::kMillisecond);
} // namespace
