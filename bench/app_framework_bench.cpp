// The application framework's services: a full backup of a game folder of 10,000 files
// (100 MB) and an update backup with nothing changed, under the real progress box on a
// 1280 x 1024 headless screen; the longest pause between two polls of the window is
// reported as max_poll_gap_ms.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/framework/app_framework.h"
#include "app/framework/app_globals.h"
#include "app/framework/app_progress.h"
#include "app/framework/database_backup.h"
#include "bench/bench_game_root.h"
#include "bench/bench_gui_screen.h"
#include "model/database/database.h"
#include "model/world/world.h"
#include "platform/app_hooks.h"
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
    void error_msgbox(const char* text, const char*) override { errors++; (void)text; }
    int msgbox(const char*, const char*, int, const char*, int32_t) override { return 0; }
    void show_progress_bar(const char* title, const char* message, int32_t steps, bool cancel) override
    {
        APP_FRAMEWORK::show_progress_bar(title, message, steps, cancel);
    }
    void set_progress_bar_message(const char* text) override { APP_FRAMEWORK::set_progress_bar_message(text); }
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
            const std::string folder =
                game + "/news/html/box_scores/part_" + std::to_string(f / 10) + "/set_" + std::to_string(f % 10);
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
} // namespace
