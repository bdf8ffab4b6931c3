// The application dialogs with the shipped skin on a 1280 x 1024 screen: the stored
// games dialog over 500 games (scan, build, first paint), the preferences dialog built
// and painted, a quick-start game of 30 clubs created (copy and open), "Start backup"
// of the major-league game after one simulated day, and that game loaded over an open
// one (save, close, open).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "app/framework/app_framework.h"
#include "app/framework/app_globals.h"
#include "bench/bench_new_world.h"
#include "bench/bench_shipped_skin.h"
#include "code/config_file.h"
#include "dialogs/application/add_manager_dialog.h"
#include "dialogs/application/backup_dialog.h"
#include "dialogs/application/load_game_dialog.h"
#include "dialogs/application/load_quickstart_dialog.h"
#include "dialogs/application/preferences_dialog.h"
#include "gui/core/wm_dirty_rectangles.h"
#include "gui/core/wm_page_manager.h"
#include "gui/core/wm_text_edit.h"
#include "gui/widgets/wm_button.h"
#include "gui/widgets/wm_grid.h"
#include "model/database/database.h"
#include "model/world/world.h"
#include "platform/folder.h"
#include "tests/common/recording_hooks.h"
#include "tests/data_io/creation/new_world_runner.h"
#include "util/random_numbers.h"

namespace
{
namespace fs = std::filesystem;

FOLDER folder_at(const std::string& path)
{
    FOLDER folder;
    folder.set_from_absolute_path(path.c_str());
    return folder;
}

// The shipped skin, with the dialogs' error and result boxes written down.
struct DIALOG_BENCH
{
    SHIPPED_SKIN skin;
    RECORDING_HOOKS boxes;
    DIALOG_BENCH()
    {
        open_headless_screen(1280, 1024);
        skin.load(false);
        // The preferences list the skins of the data folder and resolve paths from the base.
        set_path_variable("$MYBASE", folder_at(skin.root));
        set_path_variable("$MYBASEDATA", folder_at(skin.root));
    }
    // The body runs before the members are destroyed, so the databases are reset while the
    // recording hooks and the skin still exist. It also covers the benchmarks that return early.
    ~DIALOG_BENCH() { reset_databases(); }
};

void paint(WM_SCREEN_OBJECT* object)
{
    // Both flags are set here so that the draw does not depend on the state in which building the
    // dialog left them.
    object->visible = true;
    object->dirty = true;
    draw_screen_object_now(object);
}

// The selected game's button of a dialog's list, chosen as a click would.
void select_game(LOAD_GAME_DIALOG* dialog, const char* name)
{
    // Names are compared whole, with the ".lg" ending, and the row index goes to the callback as
    // the command. A name that is not in the list selects nothing and reports nothing.
    for (int32_t i = 0; i < dialog->get_game_count(); ++i)
        if (std::string(dialog->get_game_name(i).c_str()) == name)
            LOAD_GAME_DIALOG::handle_callback(dialog->get_grid(), reinterpret_cast<intptr_t>(dialog), i);
    dialog->monitor();
}

void BM_StoredGamesDialogOver500Games(benchmark::State& state)
{
    DIALOG_BENCH bench;
    const std::string saved = fs::temp_directory_path() / "kwel_dialogs_bench_games";
    // Folders left by a run that was broken off would add to the count, so the list starts from
    // none.
    fs::remove_all(saved);
    // Makes "Game 1000.lg" to "Game 1499.lg"; starting at 1000 gives all names the same length.
    for (int i = 0; i < 500; ++i)
        fs::create_directories(saved + "/Game " + std::to_string(1000 + i) + ".lg");
    set_path_variable("$SAVEDGAMES", folder_at(saved));
    for (auto _ : state)
    {
        // Scan, build, paint and deletion all fall within the measured time, as nothing here
        // pauses the clock.
        auto* dialog = new LOAD_GAME_DIALOG(nullptr, "Load Game", "Help", 0, 20000002, "OK", 0, -11, "Cancel",
                                            0, -10, nullptr);
        dialog->monitor();
        paint(dialog);
        benchmark::DoNotOptimize(dialog->get_grid()->row_count);
        delete dialog;
    }
    fs::remove_all(saved);
}
BENCHMARK(BM_StoredGamesDialogOver500Games)->Unit(benchmark::kMillisecond);

void BM_PreferencesDialogBuiltAndPainted(benchmark::State& state)
{
    DIALOG_BENCH bench;
    const DIALOG_BUTTON_SPEC buttons[2] = {{"OK", 0, 57, DIALOG_BUTTON_POSITIVE, nullptr, 0, 0},
                                           {"Cancel", 0, 56, DIALOG_BUTTON_NEGATIVE, nullptr, 0, 0}};
    for (auto _ : state)
    {
        auto* dialog = new PREFERENCES_DIALOG(nullptr, "Preferences", buttons, 2);
        paint(dialog);
        delete dialog;
    }
}
BENCHMARK(BM_PreferencesDialogBuiltAndPainted)->Unit(benchmark::kMillisecond);

// The 30 clubs of the top league as a quick-start game beside the saved games.
void BM_QuickStartGameOf30ClubsCreated(benchmark::State& state)
{
    DIALOG_BENCH bench;
    const std::string saved = bench_new_world::prepare_folders("kwel_dialogs_bench_quick");
    // The seed is set before the world is made, so that the random draws of its creation start
    // from the same state in each run.
    seed_random_generator(bench_new_world::world_seed());
    std::string error;
    if (!new_world_runner::create_world({new_world_runner::major_league_structure().front()}, &error))
    {
        state.SkipWithError(error.c_str());
        return;
    }
    // The quick-start folder is found from the parent of the saved games: with saved games in
    // x/saved it is x/cust/quickstart_games. The copy below renames the game folder to
    // Clubs.quick.
    const std::string quick_root = fs::path(saved).parent_path() / "cust" / "quickstart_games";
    fs::create_directories(quick_root);
    fs::copy(saved + "/" + new_world_runner::game_folder_name(), quick_root + "/Clubs.quick",
             fs::copy_options::recursive);
    int32_t n = 0;
    for (auto _ : state)
    {
        state.PauseTiming();
        auto* dialog = new LOAD_QUICKSTART_DIALOG(nullptr);
        // This benchmark copies a single game into the folder, so the first row is chosen by index
        // and not by name as select_game does.
        LOAD_QUICKSTART_DIALOG::handle_callback(dialog->get_list_grid(), reinterpret_cast<intptr_t>(dialog),
                                                0);
        // A free-standing edit field hands the name to the dialog through its callback. As a local
        // of the pass it outlives the dialog, which is deleted before the pass ends.
        WM_TEXT_EDIT edit(0, 0, 100, 50, "", get_gui_skin().get_style_set("DIALOG_TEXT_EDIT"), nullptr, 0, 0);
        // The counter gives each pass its own name, "Quick 1", "Quick 2" and "Quick 3", so no
        // creation meets the folder of an earlier one.
        edit.text = ("Quick " + std::to_string(++n)).c_str();
        LOAD_QUICKSTART_DIALOG::handle_callback(&edit, reinterpret_cast<intptr_t>(dialog),
                                                LOAD_QUICKSTART_DIALOG::NAME_COMMAND);
        state.ResumeTiming();
        // Only this call is timed; choosing the game, naming it and clearing up happen while the
        // clock is paused.
        LOAD_QUICKSTART_DIALOG::handle_callback(dialog->get_create_button(),
                                                reinterpret_cast<intptr_t>(dialog),
                                                LOAD_QUICKSTART_DIALOG::CREATE_COMMAND);
        state.PauseTiming();
        // The managers dialog serves as the sign that the game was created. Without it the
        // benchmark is skipped with the last error box recorded, or with a general text when there
        // was none.
        if (dialog->get_managers_dialog() == nullptr)
        {
            state.SkipWithError(bench.boxes.errors.empty() ? "no game created"
                                                           : bench.boxes.errors.back().c_str());
            delete dialog;
            return;
        }
        // The loop walks a copy of the list because objects are taken off the list on the way.
        // Each is removed before it is deleted, so the list keeps no pointer to a deleted object.
        for (WM_SCREEN_OBJECT* o : std::vector<WM_SCREEN_OBJECT*>(top_level_list))
        {
            o->remove_top_level_object(o, false, false);
            delete o;
        }
        delete dialog;
        // The clock must run again at the end of a pass: the next pass begins by pausing it, and
        // after the last one the library stops it itself.
        state.ResumeTiming();
    }
}
BENCHMARK(BM_QuickStartGameOf30ClubsCreated)->Unit(benchmark::kMillisecond)->Iterations(3);

// The major-league game, saved, after one simulated day.
bool make_major_league_game(benchmark::State& state, const char* name, std::string* saved)
{
    *saved = bench_new_world::prepare_folders(name);
    seed_random_generator(bench_new_world::world_seed());
    std::string error;
    // The steps depend on each other and stop at the first that fails. On success the saved game
    // is still open in db, which the callers rely on.
    if (!new_world_runner::create_world(new_world_runner::major_league_structure(), &error) ||
        !db->world->simulate_day(false) || !db->save_database(false))
    {
        // Only the creation fills in the error text, so an empty one means that the day or the
        // save failed. The benchmark is already marked as skipped here, and a caller only has to
        // return.
        state.SkipWithError(error.empty() ? "the major-league game did not play its day" : error.c_str());
        return false;
    }
    return true;
}

void BM_StartBackupOfTheMajorLeagueGameAfterADay(benchmark::State& state)
{
    DIALOG_BENCH bench;
    std::string saved;
    if (!make_major_league_game(state, "kwel_dialogs_bench_backup", &saved))
        return;
    const std::string user_data = fs::path(saved).parent_path() / "user";
    fs::create_directories(user_data + "/config");
    set_path_variable("$MYUSERDATA", folder_at(user_data));
    // The cast assigns only the folder part of the paths settings; init then sets them up for the
    // benchmark's own folder. The early return above comes before this, so it has nothing to put
    // back.
    static_cast<FOLDER&>(get_paths_config()) = folder_at(user_data + "/config");
    get_paths_config().init("paths", false);
    // The first backup copies everything; each one measured copies the day's files.
    auto* first = new BACKUP_DIALOG(nullptr, db->game_name.c_str(), "Help", 0, 36, "Close", 0, 37, nullptr);
    BACKUP_DIALOG::handle_callback(first, reinterpret_cast<intptr_t>(first), BACKUP_DIALOG::COPY_ALL_COMMAND);
    delete first;
    for (auto _ : state)
    {
        state.PauseTiming();
        // The time of the last backup is moved back in each pass, so that files written shortly
        // before it still count as newer and there is something to copy.
        db->world->last_backup_time -= 10;
        auto* dialog =
            new BACKUP_DIALOG(nullptr, db->game_name.c_str(), "Help", 0, 36, "Close", 0, 37, nullptr);
        state.ResumeTiming();
        // The callback's answer 4 is taken as a finished backup, and any other value as a failure.
        if (BACKUP_DIALOG::handle_callback(dialog, reinterpret_cast<intptr_t>(dialog),
                                           BACKUP_DIALOG::START_BACKUP_COMMAND) != 4)
            state.SkipWithError("the backup failed");
        state.PauseTiming();
        delete dialog;
        state.ResumeTiming();
    }
    // The paths settings outlive this function, so they are taken off the benchmark's folder
    // before another benchmark runs in the same process.
    static_cast<FOLDER&>(get_paths_config()) = FOLDER();
    get_paths_config().init("paths", false);
}
BENCHMARK(BM_StartBackupOfTheMajorLeagueGameAfterADay)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_LoadTheMajorLeagueGameOverAnOpenOne(benchmark::State& state)
{
    DIALOG_BENCH bench;
    std::string saved;
    if (!make_major_league_game(state, "kwel_dialogs_bench_load", &saved))
        return;
    const std::string first = new_world_runner::game_folder_name();
    // A second copy of the same game under another name makes loads in both directions equal in
    // size.
    fs::copy(saved + "/" + first, saved + "/Other.lg", fs::copy_options::recursive);
    int32_t n = 0;
    for (auto _ : state)
    {
        state.PauseTiming();
        auto* dialog = new LOAD_GAME_DIALOG(nullptr, "Load Game", "Help", 0, 20000002, "OK", 0, -11, "Cancel",
                                            0, -10, nullptr);
        dialog->monitor();
        // Odd passes load Other.lg and even ones the first game. The first game is open at the
        // start, so passes 1 to 4 load Other, first, Other, first, and none loads the game that is
        // already open.
        select_game(dialog, ++n % 2 == 1 ? "Other.lg" : first.c_str());
        state.ResumeTiming();
        if (!dialog->load_selected_game())
            state.SkipWithError("the game did not load");
        state.PauseTiming();
        delete dialog;
        state.ResumeTiming();
    }
}
BENCHMARK(BM_LoadTheMajorLeagueGameOverAnOpenOne)->Unit(benchmark::kMillisecond)->Iterations(4);
} // namespace
