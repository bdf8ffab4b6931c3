// The shell on a headless 1280 x 1024 screen in the shipped skin, over the preset
// major-league world (17 leagues, 214 clubs) with 50,000 messages, 5,000 of them for the
// manager: a page switch to a placeholder page (navigate, rebuild the top area, the
// bottom bar and the content page with every menu, paint), UPPER_AREA_PAGE::create
// alone, the news count, the file chooser's refresh of a folder of 20,000 entries and
// the start screen's first paint.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "app/framework/app_framework.h"
#include "app/framework/app_globals.h"
#include "app/framework/local_user.h"
#include "app/framework/page_registry.h"
#include "bench/bench_shipped_skin.h"
#include "data_io/creation/preset_league.h"
#include "dialogs/application/select_file_dialog.h"
#include "gui/core/wm_dirty_rectangles.h"
#include "gui/core/wm_page_manager.h"
#include "gui/skin/gui_skin.h"
#include "gui/widgets/wm_manager.h"
#include "model/database/database.h"
#include "model/mail/mail_message.h"
#include "model/mail/message_recipient.h"
#include "model/people/human_manager.h"
#include "model/teams/team.h"
#include "model/world/city.h"
#include "model/world/nation.h"
#include "model/world/world.h"
#include "pages/shell/entry_page.h"
#include "pages/shell/lower_area_page.h"
#include "pages/shell/shell_pages.h"
#include "pages/shell/upper_area_page.h"
#include "platform/folder.h"
#include "platform/window.h"
#include "util/page_link.h"

namespace
{
namespace fs = std::filesystem;

constexpr int32_t MESSAGES = 50000;
constexpr int32_t MANAGER_MESSAGES = 5000;
constexpr int32_t CHOOSER_ENTRIES = 20000;

// The shared fixture of this file's benchmarks. The constructor runs in dependency order: skin and
// screen, page manager, shell, database with its leagues and mail, and last the two bar pages and
// the chooser's folder. The skin is declared before the manager, so it is also destroyed after it.
struct SHELL_WORLD
{
    SHIPPED_SKIN skin;
    std::unique_ptr<WM_PAGE_MANAGER> manager;
    std::string chooser_folder;

    SHELL_WORLD()
    {
        skin.load(false);
        open_headless_screen(1280, 1024);
        manager = std::make_unique<WM_PAGE_MANAGER>(5, -1);
        // The global is set before the layout call, which is static and is handed no manager.
        app_page_manager = manager.get();
        APP_FRAMEWORK::layout_screen_areas();
        install_shell();
        install_page_link_factory(make_page_from_link);
        FOLDER temp("$TEMP");
        // All three path variables point at the temp folder, so paths built from them lead there
        // and not to a user's own folders.
        set_path_variable("$MYBASEDATA", temp);
        set_path_variable("$MYCUSTDATA", temp);
        set_path_variable("$SAVEDGAMES", temp);
        db = new DATABASE("bench.lg");
        db->world = new WORLD();
        const char* names[] = {"The United States", "Canada"};
        for (int32_t n = 0; n < 2; ++n)
        {
            auto* nation = new NATION;
            // Ids start at 1: n = 0 gives nation 1, USA, and n = 1 gives nation 2, CAN.
            nation->nation_id = n + 1;
            nation->name = names[n];
            nation->abbreviation = n == 0 ? "USA" : "CAN";
            db->world->nations.add(nation);
        }
        for (int32_t id : MAJOR_LEAGUE_STRUCTURE_IDS)
            build_preset_league(db, id);
        db->game_loaded = 1;
        auto* me = new HUMAN_MANAGER();
        me->set_first_name("Bench", db);
        me->set_last_name("Manager", db);
        db->add_human_manager(me);
        me->team_id = 1;
        set_current_human_manager(db, me);
        local_user.current_league_id = MAJOR_LEAGUE_STRUCTURE_IDS[0];
        for (int32_t i = 0; i < MESSAGES; ++i)
        {
            auto* message = new MAIL_MESSAGE();
            const int32_t id = db->add_message(message);
            auto* recipient = new MESSAGE_RECIPIENT();
            recipient->message_id = id;
            // Messages 0 to 4,999 go to the manager; the other 45,000 go to the next id, under
            // which no manager is added here. They give the count a large mailbox to tell apart
            // from the manager's own.
            recipient->manager_id = i < MANAGER_MESSAGES ? me->id : me->id + 1;
            // Even numbers are read and odd ones unread, which leaves 2,500 of the manager's 5,000
            // records unread.
            recipient->is_read = i % 2 == 0 ? 1 : 0;
            db->add_message_recipient(recipient);
        }
        new UPPER_AREA_PAGE();
        new LOWER_AREA_PAGE();
        for (int16_t area : {AREA_TOP, AREA_BOTTOM_BAR})
        {
            manager->show_area(area);
            manager->get_area_container(area)->visible = true;
        }
        chooser_folder = (fs::temp_directory_path() / "kwel_shell_bench_chooser").string();
        // Files are written in ascending order, so the last one, f19999, stands for a complete
        // folder. A run cut short at f500 lacks it, and the whole set is written again. The
        // destructor deletes the folder, so it is found here only if an earlier run ended without
        // reaching that.
        if (!fs::exists(chooser_folder + "/f" + std::to_string(CHOOSER_ENTRIES - 1)))
        {
            fs::create_directories(chooser_folder);
            for (int32_t i = 0; i < CHOOSER_ENTRIES; ++i)
                std::ofstream(chooser_folder + "/f" + std::to_string(i));
        }
    }
    // The page manager is destroyed while db and the shell still exist; the globals are cleared
    // after their objects are gone.
    ~SHELL_WORLD()
    {
        manager.reset();
        app_page_manager = nullptr;
        delete db;
        db = nullptr;
        reset_shell();
        reset_page_registry();
        fs::remove_all(chooser_folder);
    }
};

// Built on the first call and kept until the program exits. Each benchmark calls it before its
// timed loop, so the setup is not measured, but changes one benchmark makes to the world carry
// over to the next.
SHELL_WORLD& world()
{
    static SHELL_WORLD w;
    return w;
}

void paint()
{
    world().manager->draw_dirty_rectangles();
}

void BM_page_switch_to_placeholder(benchmark::State& state)
{
    SHELL_WORLD& w = world();
    int32_t page = 13;
    for (auto _ : state)
    {
        const int32_t values[1] = {1};
        open_page_with_values(page, values, 1);
        // Alternating 13, 15, 13 makes each pass open a different page from the pass before.
        page = page == 13 ? 15 : 13;
        w.manager->request_rebuild(AREA_TOP);
        w.manager->request_rebuild(AREA_BOTTOM_BAR);
        w.manager->run_frame(false);
        paint();
    }
}
BENCHMARK(BM_page_switch_to_placeholder)->Unit(benchmark::kMillisecond);

void BM_upper_area_create(benchmark::State& state)
{
    SHELL_WORLD& w = world();
    WM_MANAGER* top = w.manager->get_area_container(AREA_TOP);
    // The create call receives the page manager but no area, so the top area is made current
    // first.
    w.manager->set_current_area(AREA_TOP);
    for (auto _ : state)
    {
        // Emptying the container is part of the measured time; without it each pass would add
        // another set of widgets to the last.
        top->remove_all_objects(false, true);
        upper_area_page->create(w.manager.get());
    }
}
BENCHMARK(BM_upper_area_create)->Unit(benchmark::kMillisecond);

void BM_news_count(benchmark::State& state)
{
    // Called only for its effect: the count takes no arguments and needs the world in place.
    world();
    int32_t count = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(count = count_unread_news());
    state.counters["unread"] = count;
}
BENCHMARK(BM_news_count)->Unit(benchmark::kMillisecond);

void BM_file_chooser_refresh(benchmark::State& state)
{
    SHELL_WORLD& w = world();
    FOLDER start;
    start.set_from_absolute_path(w.chooser_folder.c_str());
    DIALOG_BUTTON_SPEC buttons[1] = {{"OK", 0, 1, DIALOG_BUTTON_POSITIVE, nullptr, 0, 0}};
    // Built once outside the loop, so only the refresh is timed. The button array is a local that
    // outlives the dialog, which is deleted before the function returns.
    auto* chooser = new SELECT_FILE_DIALOG(&get_gui_skin(), "Select", start, nullptr, 0, nullptr, nullptr,
                                           "BENCH", buttons, 1, nullptr, 0);
    for (auto _ : state)
        chooser->refresh();
    state.counters["rows"] = chooser->listed_rows;
    delete chooser;
}
BENCHMARK(BM_file_chooser_refresh)->Unit(benchmark::kMillisecond);

void BM_start_screen_first_paint(benchmark::State& state)
{
    SHELL_WORLD& w = world();
    WM_MANAGER* start = w.manager->get_area_container(AREA_START_SCREEN);
    for (auto _ : state)
    {
        // A new page each pass keeps every paint a first one, and its construction is timed too.
        new ENTRY_PAGE();
        w.manager->show_area(AREA_START_SCREEN);
        // The start screen stays visible in the shared world afterwards, so a benchmark registered
        // after this one would run with it showing.
        start->visible = true;
        start->refresh();
        paint();
    }
}
BENCHMARK(BM_start_screen_first_paint)->Unit(benchmark::kMillisecond);

} // namespace
