// The in-game help: F1 on the team page's Roster tab to the help window built, laid out
// and painted (and its parts: the page written from its template, the window made over
// the written page, the paint); the start-up check with both index files present; every
// help and manual page rebuilt into an empty help folder; the page-name table read in
// both directions.
//
// The data: the shipped help templates, frames and conversions in a fresh $MYCUSTDATA,
// the shipped skin on a 1280 x 1024 headless screen.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "bench/bench_shipped_skin.h"
#include "dialogs/application/help_dialog.h"
#include "gui/core/wm_dirty_rectangles.h"
#include "gui/core/wm_page_manager.h"
#include "gui/core/wm_screen_object.h"
#include "platform/folder.h"
#include "platform/image.h"
#include "platform/window.h"
#include "reports/help/help_engine.h"
#include "text/template_cache.h"

namespace
{
namespace fs = std::filesystem;

struct HELP_FIXTURE
{
    SHIPPED_SKIN skin;
    std::unique_ptr<WM_PAGE_MANAGER> manager;
    std::string custom;

    HELP_FIXTURE()
    {
        skin.load(false);
        open_headless_screen(1280, 1024);
        manager = std::make_unique<WM_PAGE_MANAGER>(5, -1);
        custom = skin.root + "/custom";
        const std::string source = KWEL_SOURCE_DIR;
        fs::create_directories(custom + "/templates");
        for (const char* name : {"help_page.tpl", "help_page_footer.tpl", "help_page_bottom_line.tpl",
                                 "manual_page.tpl", "manual_page_footer.tpl", "manual_page_bottom_line.tpl"})
            fs::copy_file(source + "/data/templates/" + name, custom + "/templates/" + name);
        fs::create_directories(custom + "/help");
        fs::copy(source + "/data/help/templates", custom + "/help/templates");
        fs::create_directories(custom + "/misc");
        fs::copy_file(source + "/data/misc/conversions.txt", custom + "/misc/conversions.txt");
        FOLDER folder;
        folder.set_from_absolute_path(custom.c_str());
        set_path_variable("$MYCUSTDATA", folder);
        clear_templates();
        help_engine = new HELP_ENGINE();
        help_engine->load_page_names();
    }
    ~HELP_FIXTURE()
    {
        delete help_engine;
        help_engine = nullptr;
        clear_templates();
        manager.reset();
        reset_toolkit_state();
    }
    // The written pages go; the content templates stay.
    void empty_help_folder() const
    {
        for (const auto& entry : fs::directory_iterator(custom + "/help"))
            if (entry.is_regular_file())
                fs::remove(entry.path());
    }
};

HELP_FIXTURE& fixture()
{
    static HELP_FIXTURE f;
    return f;
}

// What F1 on the Roster tab does: the page written from its template into the frame,
// the window made (the browser panel parses and lays out the page) and painted.
void BM_RosterHelpWindowBuiltAndPainted(benchmark::State& state)
{
    fixture();
    IMAGE* screen = get_screen_image(0);
    int64_t painted = 0;
    for (auto _ : state)
    {
        state.PauseTiming();
        screen->fill_rect(0, 0, 1279, 1023, COLOUR(0xFFFF00FFu), false);
        state.ResumeTiming();
        auto* window = new HELP_DIALOG(3, 4, 0);
        window->visible = true;
        window->dirty = true;
        draw_screen_object_now(window);
        present_screen(0);
        benchmark::DoNotOptimize(window->get_browser_panel());
        state.PauseTiming();
        // What the frame put on the screen: the window's pixels that are no longer magenta.
        painted = 0;
        for (int16_t y = window->y; y < window->y + window->height; y += 4)
            for (int16_t x = window->x; x < window->x + window->width; x += 4)
                painted += (screen->get_row(y)[x] | 0xFF000000u) != 0xFFFF00FFu ? 1 : 0;
        state.ResumeTiming();
        delete window;
    }
    state.counters["painted_share"] = static_cast<double>(painted) / (1000.0 / 4 * 1004.0 / 4);
}
BENCHMARK(BM_RosterHelpWindowBuiltAndPainted)->Unit(benchmark::kMillisecond);

void BM_RosterHelpPageWritten(benchmark::State& state)
{
    fixture();
    for (auto _ : state)
    {
        std::string extra = "0";
        benchmark::DoNotOptimize(help_engine->make_help_page(3, 4, extra));
    }
}
BENCHMARK(BM_RosterHelpPageWritten)->Unit(benchmark::kMillisecond);

void BM_RosterHelpWindowBuiltNotPainted(benchmark::State& state)
{
    fixture();
    for (auto _ : state)
    {
        auto* window = new HELP_DIALOG(3, 4, 0);
        benchmark::DoNotOptimize(window->get_browser_panel());
        delete window;
    }
}
BENCHMARK(BM_RosterHelpWindowBuiltNotPainted)->Unit(benchmark::kMillisecond);

// Every start: the help folder already holds help_index.html and toc.html.
void BM_StartUpCheckWithBothIndexes(benchmark::State& state)
{
    HELP_FIXTURE& f = fixture();
    help_engine->check_help_files();
    if (!fs::exists(f.custom + "/help/help_index.html") || !fs::exists(f.custom + "/help/toc.html"))
        state.SkipWithError("the check wrote no index");
    for (auto _ : state)
        help_engine->check_help_files();
}
BENCHMARK(BM_StartUpCheckWithBothIndexes)->Unit(benchmark::kMicrosecond);

// The first start (or one after the help folder was emptied): every page written.
void BM_EveryHelpPageRebuiltIntoAnEmptyFolder(benchmark::State& state)
{
    HELP_FIXTURE& f = fixture();
    int64_t pages = 0;
    for (auto _ : state)
    {
        state.PauseTiming();
        f.empty_help_folder();
        clear_templates();
        state.ResumeTiming();
        help_engine->check_help_files();
    }
    for (const auto& entry : fs::directory_iterator(f.custom + "/help"))
        pages += entry.is_regular_file() ? 1 : 0;
    state.counters["pages"] = static_cast<double>(pages);
}
BENCHMARK(BM_EveryHelpPageRebuiltIntoAnEmptyFolder)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_LookupNumbersToName(benchmark::State& state)
{
    fixture();
    for (auto _ : state)
    {
        std::string name;
        int32_t number = 25000301, sub = 0; // the table's last entry
        help_engine->lookup_page_name(name, number, sub);
        benchmark::DoNotOptimize(name);
    }
}
BENCHMARK(BM_LookupNumbersToName)->Unit(benchmark::kMicrosecond);

void BM_LookupNameToNumbers(benchmark::State& state)
{
    fixture();
    for (auto _ : state)
    {
        std::string name = "player_action_301";
        int32_t number = -1, sub = -1;
        help_engine->lookup_page_name(name, number, sub);
        benchmark::DoNotOptimize(number);
    }
}
BENCHMARK(BM_LookupNameToNumbers)->Unit(benchmark::kMicrosecond);
} // namespace
