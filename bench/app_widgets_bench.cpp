// The application's boxes and lists: a message box of 40 lines built and painted, the
// progress box stepped 10,000 times on a 1280 x 1024 screen (presents limited), the
// basic game data loaded with the shipped text file and templates, and the recent pages
// and bookmarks written and read.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "app/framework/app_framework.h"
#include "app/framework/app_globals.h"
#include "app/framework/app_progress.h"
#include "app/framework/page_link_lists.h"
#include "bench/bench_game_root.h"
#include "bench/bench_gui_screen.h"
#include "bench/bench_report_templates.h"
#include "gui/app/message_box.h"
#include "gui/core/wm_dirty_rectangles.h"
#include "html/browser_history.h"
#include "model/database/database.h"
#include "text/text_startup.h"
#include "util/txt_file_cache.h"

namespace
{
std::string source_dir()
{
    const char* source = std::getenv("KWEL_SOURCE_DIR");
    return source ? source : KWEL_SOURCE_DIR;
}

void BM_MessageBoxOf40LinesBuiltAndPainted(benchmark::State& state)
{
    BENCH_GUI_SCREEN screen;
    std::string text;
    for (int i = 0; i < 40; ++i)
        text += "Line " + std::to_string(i) + " of a long message that the box wraps and grows to show.\n";
    for (auto _ : state)
    {
        auto* box = new MESSAGE_BOX(nullptr, "Note", text.c_str(), "OK", 0, 0, DIALOG_BUTTON_ACKNOWLEDGE, nullptr);
        box->visible = true;
        box->dirty = true;
        draw_screen_object_now(box);
        delete box;
    }
}
BENCHMARK(BM_MessageBoxOf40LinesBuiltAndPainted)->Unit(benchmark::kMillisecond);

void BM_TenThousandProgressSteps(benchmark::State& state)
{
    BENCH_GUI_SCREEN screen;
    app_page_manager = screen.manager.get();
    for (auto _ : state)
    {
        APP_FRAMEWORK::show_progress_bar("Please wait", "Working", 10000, true);
        for (int i = 0; i < 10000; ++i)
            APP_FRAMEWORK::step_progress_bar();
        APP_FRAMEWORK::close_progress_bar();
    }
    app_page_manager = nullptr;
    reset_app_progress();
}
BENCHMARK(BM_TenThousandProgressSteps)->Unit(benchmark::kMillisecond);

void BM_LoadBasicGameData(benchmark::State& state)
{
    const std::string root = bench_game_root("app_widgets_bench");
    install_bench_report_templates(root);
    namespace fs = std::filesystem;
    fs::create_directories(root + "/data/text");
    fs::create_directories(root + "/data/misc");
    fs::copy(source_dir() + "/data/text", root + "/data/text",
             fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    fs::copy_file(source_dir() + "/data/misc/hints.txt", root + "/data/misc/hints.txt",
                  fs::copy_options::overwrite_existing);
    for (auto _ : state)
    {
        APP_FRAMEWORK::load_basic_game_data();
        state.PauseTiming();
        if (!app_text_engines_started || app_progress.hints.empty())
        {
            state.SkipWithError("the shipped text file or hints did not load");
            break;
        }
        delete db;
        db = nullptr;
        delete db_new;
        db_new = nullptr;
        stop_text_engines();
        app_text_engines_started = false;
        reset_txt_file_cache();
        free_browser_histories();
        reset_app_progress();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_LoadBasicGameData)->Unit(benchmark::kMillisecond);

void BM_RecentPagesAndBookmarksWrittenAndRead(benchmark::State& state)
{
    const std::string root = bench_game_root("app_widgets_bench");
    FOLDER folder;
    folder.set_from_absolute_path(root.c_str());
    for (int32_t i = 0; i < 15; ++i)
    {
        PAGE_LINK link;
        link.page_id = 4;
        link.write_long(static_cast<uint32_t>(i));
        link.set_title_string("Player page of someone");
        page_link_lists.recent.push_back(link);
    }
    for (int32_t i = 0; i < 200; ++i)
    {
        PAGE_LINK link;
        link.page_id = 3;
        link.write_long(static_cast<uint32_t>(i));
        link.write_long(1);
        link.set_title_string("Team page of a club");
        page_link_lists.bookmarks.push_back(link);
    }
    for (auto _ : state)
    {
        write_recent_page_links(folder, "recent_page_links");
        write_bookmark_page_links(folder, "bookmark_page_links");
        read_recent_page_links(folder);
        read_bookmark_page_links(folder);
    }
    reset_page_link_lists();
}
BENCHMARK(BM_RecentPagesAndBookmarksWrittenAndRead)->Unit(benchmark::kMicrosecond);
} // namespace
