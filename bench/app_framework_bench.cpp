// The application framework's services: a full backup of a game folder of 10,000 files
// (100 MB) and an update backup with nothing changed, under the real progress box on a
// 1280 x 1024 headless screen (the longest pause between two polls of the window is
// reported as max_poll_gap_ms); and in the shipped skin a news text of 2,000 words
// (every tenth a player's name) parsed and laid out as a link text, and a frame of 8
// main tabs with 40 sub tabs between them built and painted.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "app/framework/app_framework.h"
#include "app/framework/app_globals.h"
#include "app/framework/app_progress.h"
#include "app/framework/database_backup.h"
#include "app/framework/hyper_text.h"
#include "bench/bench_game_root.h"
#include "bench/bench_gui_screen.h"
#include "bench/bench_shipped_skin.h"
#include "gui/app/panel_frame.h"
#include "gui/core/wm_dirty_rectangles.h"
#include "gui/core/wm_script.h"
#include "model/database/database.h"
#include "model/world/world.h"
#include "platform/app_hooks.h"
#include "platform/image.h"
#include "platform/platform_clock.h"

namespace
{
namespace fs = std::filesystem;

constexpr int folder_count = 100;
constexpr int files_per_folder = 100;
constexpr size_t file_size = 10'000;

// The program's progress box; boxes answer at once.
class BENCH_HOOKS final : public APP_HOOKS
{
  public:
    void error_msgbox(const char* text, const char*) override
    {
        errors++;
        (void)text;
    }
    int msgbox(const char*, const char*, int, const char*, int32_t) override { return 0; }
    void show_progress_bar(const char* title, const char* message, int32_t steps, bool cancel) override
    {
        APP_FRAMEWORK::show_progress_bar(title, message, steps, cancel);
    }
    void set_progress_bar_message(const char* text) override
    {
        APP_FRAMEWORK::set_progress_bar_message(text);
    }
    void step_progress_bar() override { APP_FRAMEWORK::step_progress_bar(); }
    void close_progress_bar() override { APP_FRAMEWORK::close_progress_bar(); }
    int errors = 0;
};

uint32_t last_poll = 0;
uint32_t longest_gap = 0;
void timed_poll(const char* message)
{
    const uint32_t now = get_milliseconds();
    longest_gap = std::max(longest_gap, now - last_poll);
    last_poll = now;
    poll_during_backup(message);
}

// The run's 200 MB go when the program ends.
struct REMOVE_AT_EXIT
{
    std::string root;
    ~REMOVE_AT_EXIT()
    {
        std::error_code ignored;
        if (!root.empty())
            fs::remove_all(root, ignored);
    }
};
REMOVE_AT_EXIT remove_at_exit;

// The game folder: 100 folders of 100 files of 10,000 bytes, made once per run.
std::string make_game_folder()
{
    const std::string root = bench_game_root("app_framework_bench");
    remove_at_exit.root = root;
    const std::string game = root + "/saved/bench.lg";
    if (!fs::exists(game))
    {
        const std::string bytes(file_size, 'x');
        for (int f = 0; f < folder_count; ++f)
        {
            const std::string folder = game + "/news/pages/box_scores/part_" + std::to_string(f / 10) +
                                       "/set_" + std::to_string(f % 10);
            fs::create_directories(folder);
            for (int i = 0; i < files_per_folder; ++i)
                std::ofstream(folder + "/box_" + std::to_string(i) + ".html", std::ios::binary) << bytes;
        }
    }
    fs::create_directories(root + "/user");
    FOLDER user;
    user.set_from_absolute_path((root + "/user").c_str());
    set_path_variable("$MYUSERDATA", user);
    return game;
}

struct BENCH_GAME
{
    BENCH_GUI_SCREEN screen;
    BENCH_HOOKS hooks;
    APP_HOOKS* previous_hooks = nullptr;
    BACKUP_POLL_HOOK previous_poll = nullptr;

    BENCH_GAME()
    {
        const std::string game = make_game_folder();
        app_page_manager = screen.manager.get();
        previous_hooks = install_app_hooks(&hooks);
        previous_poll = install_backup_poll_hook(timed_poll);
        db = new DATABASE("bench.lg");
        db->world = new WORLD();
        db->game_folder = new FOLDER();
        db->game_folder->set_from_absolute_path(game.c_str());
        db->game_loaded = 1;
    }
    ~BENCH_GAME()
    {
        db->game_loaded = 0;
        delete db;
        db = nullptr;
        install_backup_poll_hook(previous_poll);
        install_app_hooks(previous_hooks);
        app_page_manager = nullptr;
        reset_app_progress();
    }
};

void run_backup(benchmark::State& state, bool full)
{
    BENCH_GAME game;
    // The update is measured against a whole backup.
    if (!make_backup_of_database(true, -1) || game.hooks.errors != 0)
    {
        state.SkipWithError("the first backup failed");
        return;
    }
    longest_gap = 0;
    for (auto _ : state)
    {
        last_poll = get_milliseconds();
        make_backup_of_database(full, -1);
        // The box's last draw happens after the walk.
        longest_gap = std::max(longest_gap, get_milliseconds() - last_poll);
    }
    if (game.hooks.errors != 0)
        state.SkipWithError("a backup failed");
    state.counters["max_poll_gap_ms"] = longest_gap;
    state.counters["files"] = folder_count * files_per_folder;
}

void BM_FullBackupOf10000Files100MB(benchmark::State& state)
{
    run_backup(state, true);
}
BENCHMARK(BM_FullBackupOf10000Files100MB)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_UpdateBackupNothingChanged(benchmark::State& state)
{
    run_backup(state, false);
}
BENCHMARK(BM_UpdateBackupNothingChanged)->Unit(benchmark::kMillisecond)->Iterations(10);

// The skin read from its skin.bin on a screen of the program's size.
struct FRAME_SCREEN
{
    FRAME_SCREEN()
    {
        skin.load(true);
        reset_window_state();
        open_headless_screen(1280, 1024);
        manager = std::make_unique<WM_PAGE_MANAGER>(5, -1);
    }
    ~FRAME_SCREEN()
    {
        manager.reset();
        reset_toolkit_state();
    }
    SHIPPED_SKIN skin;
    std::unique_ptr<WM_PAGE_MANAGER> manager;
};

std::string news_of(int words)
{
    std::string text;
    for (int i = 0; i < words; ++i)
    {
        if (i % 10 == 0)
            text += "<Player " + std::to_string(i) + ":player#" + std::to_string(1000 + i) + ">";
        else
            text += "word" + std::to_string(i % 97);
        text += i % 120 == 119 ? "\n" : " ";
    }
    return text;
}

void BM_HyperTextOf2000WordsLaidOut(benchmark::State& state)
{
    FRAME_SCREEN screen;
    const std::string text = news_of(2000);
    HYPER_TEXT hyper(nullptr, 0, 0, 1259, 999, nullptr);
    for (auto _ : state)
        hyper.set_text(text.c_str());
    state.counters["objects"] = static_cast<double>(hyper.get_background()->get_object_count());
    state.counters["text_height"] = hyper.get_text_height();
}
BENCHMARK(BM_HyperTextOf2000WordsLaidOut)->Unit(benchmark::kMillisecond);

void BM_PanelFrameOf8MainAnd40SubTabsBuiltAndPainted(benchmark::State& state)
{
    FRAME_SCREEN screen;
    PANEL_FRAME_TAB tabs[48];
    int n = 0;
    for (int m = 0; m < 8; ++m)
    {
        tabs[n++].set(("Main " + std::to_string(m)).c_str(), 0, m * 10, -1, 0);
        for (int s = 1; s <= 5; ++s)
            tabs[n++].set(("Sub " + std::to_string(m) + "." + std::to_string(s)).c_str(), 1, m * 10 + s, 0,
                          0);
    }
    // The share of the screen the frame painted over a marker colour, so a paint that
    // does nothing shows.
    IMAGE* target = get_screen_image(0);
    target->clear(0xFF123456u, true);
    for (auto _ : state)
    {
        auto* frame =
            new PANEL_FRAME(nullptr, 0, 0, 1259, 999, nullptr, tabs, 48, 32, 0, 0, nullptr, nullptr, 0, 0);
        frame->dirty = true;
        draw_screen_object_now(frame);
        benchmark::DoNotOptimize(frame->selected_caption.size());
        delete frame;
    }
    int painted = 0, samples = 0;
    for (int16_t y = 0; y < 1000; y += 10)
        for (int16_t x = 0; x < 1260; x += 10, ++samples)
            painted += (target->get_pixel(x, y) & 0xFFFFFFu) != 0x123456u ? 1 : 0;
    state.counters["painted_share"] = static_cast<double>(painted) / samples;
}
BENCHMARK(BM_PanelFrameOf8MainAnd40SubTabsBuiltAndPainted)->Unit(benchmark::kMillisecond);
} // namespace
