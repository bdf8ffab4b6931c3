// The 1,500-row x 20-column statistics page: a sort click re-stacks the block of rows
// by the clicked column (objects move, nothing is laid out again; each iteration clicks
// the head once, so the direction alternates as a user's clicks do), and Back in a
// browser panel shows the page's kept document again at the saved place; a wheel step over the
// panel in the content area scrolls 20 px and repaints.
#include "bench_gui_screen.h"
#include "gui/core/wm_screen_object.h"
#include "html/browser.h"
#include "html/browser_history.h"
#include "html/browser_panel.h"
#include "html/html_element_node.h"
#include "html/html_link.h"
#include "html/html_parser.h"
#include "platform/mouse_handler.h"
#include "platform/platform_clock.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace
{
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
        page += "<td><a href=\"../players/player_" + std::to_string(r) + ".html\">Player " +
                std::to_string(r) + "</a></td>";
        for (int c = 1; c < 20; ++c)
            page += "<td>" + std::to_string((r * 31 + c * 17) % 1000) + "</td>";
        page += "</tr>";
    }
    return page + "</table></body></html>";
}

HTML_LINK* first_sort_link(HTML_ELEMENT_NODE* node, int column)
{
    if (node->element_type == HTML_TD && node->column_index == column && node->parent &&
        node->parent->row_sort_kind == 1)
    {
        for (int i = 0; i < node->get_child_count(); ++i)
            if (node->get_child(i)->buttons.count > 0)
                return static_cast<HTML_LINK*>(node->get_child(i)->buttons.items[0]);
    }
    for (int i = 0; i < node->get_child_count(); ++i)
        if (HTML_LINK* found = first_sort_link(node->get_child(i), column))
            return found;
    return nullptr;
}

void BM_SortClick1500x20(benchmark::State& state)
{
    BENCH_GUI_SCREEN screen;
    WM_SCREEN_OBJECT content(true);
    BROWSER browser;
    browser.set_view_width(1264);
    const std::string text = statistics_page();
    browser.parse_text(text.c_str());
    browser.layout_page(&content, 1000);
    HTML_LINK* head = first_sort_link(browser.get_parser()->get_body(), 3);
    if (!head)
    {
        state.SkipWithError("no sortable head");
        return;
    }
    for (auto _ : state)
        browser.sort_table(head);
    state.counters["objects"] = static_cast<double>(content.get_object_count());
    free_html_style_cache();
}
BENCHMARK(BM_SortClick1500x20)->Unit(benchmark::kMillisecond);

// Back's two large parts on their own: the page's text parsed into its tree, and the
// tree parsed and laid out into its objects (a new browser and content each time, as
// the panel builds them).
void BM_ParseStatisticsPage(benchmark::State& state)
{
    BENCH_GUI_SCREEN screen;
    const std::string text = statistics_page();
    for (auto _ : state)
    {
        BROWSER browser;
        browser.parse_text(text.c_str());
        benchmark::DoNotOptimize(browser.get_parser());
    }
    free_html_style_cache();
}
BENCHMARK(BM_ParseStatisticsPage)->Unit(benchmark::kMillisecond);

// The first visit: text to the page's screen objects. The page it replaces is released
// in the panel's next frame, so its release is timed apart (below).
void BM_ParseAndLayoutStatisticsPage(benchmark::State& state)
{
    BENCH_GUI_SCREEN screen;
    const std::string text = statistics_page();
    for (auto _ : state)
    {
        auto* content = new WM_SCREEN_OBJECT(true);
        auto* browser = new BROWSER();
        browser->set_view_width(1248);
        browser->parse_text(text.c_str());
        browser->layout_page(content, 900);
        benchmark::DoNotOptimize(content->get_object_count());
        state.PauseTiming();
        delete content;
        delete browser;
        state.ResumeTiming();
    }
    free_html_style_cache();
}
BENCHMARK(BM_ParseAndLayoutStatisticsPage)->Unit(benchmark::kMillisecond);

// The release of a laid-out statistics page (its objects, then its tree), as a panel's
// frame after the next page's does it.
void BM_ReleaseStatisticsPage(benchmark::State& state)
{
    BENCH_GUI_SCREEN screen;
    const std::string text = statistics_page();
    for (auto _ : state)
    {
        state.PauseTiming();
        auto* content = new WM_SCREEN_OBJECT(true);
        auto* browser = new BROWSER();
        browser->set_view_width(1248);
        browser->parse_text(text.c_str());
        browser->layout_page(content, 900);
        state.ResumeTiming();
        delete content;
        delete browser;
    }
    free_html_style_cache();
}
BENCHMARK(BM_ReleaseStatisticsPage)->Unit(benchmark::kMillisecond);

// The statistics page in a browser panel of the view's size, from a file.
struct PANEL_ON_PAGE
{
    PANEL_ON_PAGE()
    {
        char pattern[] = "/tmp/kwel_browser_bench_XXXXXX";
        root = mkdtemp(pattern);
        FILE* f = std::fopen((root + "/stats.html").c_str(), "wb");
        const std::string text = statistics_page();
        std::fwrite(text.data(), 1, text.size(), f);
        std::fclose(f);
        folder.set_from_absolute_path(root.c_str());
        page_history = new BROWSER_HISTORY();
        panel = new BROWSER_PANEL(0, 0, 1264, 900, folder, KWEL_STRING("stats.html"), nullptr, false, true,
                                  false);
    }
    ~PANEL_ON_PAGE()
    {
        delete panel;
        free_browser_histories();
        free_html_style_cache();
        std::remove((root + "/stats.html").c_str());
        std::remove(root.c_str());
    }
    std::string root;
    FOLDER folder;
    BROWSER_PANEL* panel = nullptr;
};

// Back to the page: the document kept since the page was left (the file unchanged) is
// shown again at the saved place; a rewritten file is parsed and laid out anew (the
// parse-and-layout benchmark above).
void BM_BackToStatisticsPage(benchmark::State& state)
{
    BENCH_GUI_SCREEN screen;
    PANEL_ON_PAGE page;
    for (auto _ : state)
    {
        BROWSER_PANEL::handle_callback(nullptr, reinterpret_cast<intptr_t>(page.panel),
                                       BROWSER_PANEL_GAME_BACK);
        page.panel->monitor();
    }
}
BENCHMARK(BM_BackToStatisticsPage)->Unit(benchmark::kMillisecond);

// One wheel step over the page and the frame that repaints it (down and up in turn, so
// the page stays inside its range).
void BM_WheelStepAndRepaint(benchmark::State& state)
{
    BENCH_GUI_SCREEN screen;
    PANEL_ON_PAGE page;
    WM_MANAGER* area = screen.manager->get_area_container(2);
    area->add_object(page.panel, false);
    screen.manager->show_area(2);
    set_mouse_position(600, 400);
    for (int i = 0; i < 3; ++i)
        screen.manager->run_frame(false);
    // One step down first, so that every step of the loop moves the page.
    int direction = 1;
    add_mouse_wheel(direction);
    advance_milliseconds_clock(20);
    screen.manager->run_frame(false);
    if (page.panel->get_scroll_position() == 0)
    {
        direction = -1;
        add_mouse_wheel(direction);
        advance_milliseconds_clock(20);
        screen.manager->run_frame(false);
    }
    if (page.panel->get_scroll_position() == 0)
    {
        state.SkipWithError("the wheel does not scroll the page");
        area->remove_object(page.panel, false, false);
        return;
    }
    direction = -direction;
    for (auto _ : state)
    {
        add_mouse_wheel(direction);
        direction = -direction;
        advance_milliseconds_clock(20);
        screen.manager->run_frame(false);
    }
    state.counters["scroll"] = page.panel->get_scroll_position();
    area->remove_object(page.panel, false, false);
}
BENCHMARK(BM_WheelStepAndRepaint)->Unit(benchmark::kMillisecond);
} // namespace
