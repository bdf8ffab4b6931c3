// One day through the bottom bar's "Finish Today" in a real 1280 x 1024 window, as a user
// clicks it: the 30-club major league of season_bench (generated players, one division
// per sub-league, 16 and 14 clubs, its 162-game schedule; 15 games a day) a week into its
// regular season, the manager of its first club on the league schedule page in the
// shipped skin. A press and, 80 ms later, its release are sent to the window from a second
// connection while the program's own loop runs (the platform step, then the application's
// step), then three seconds more of it; the day's wall time runs from the release to the
// last frame the window was sent, its processor time is the process's over the same span. The target: under
// 0.3 s of wall time where the processor work is 0.1 s, i.e. no wait but a frame or two.
// Needs an X server: $DISPLAY, or a private Xvfb when none is set.
#include <benchmark/benchmark.h>

#include <X11/Xlib.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>

#include "app/framework/app_framework.h"
#include "app/framework/app_globals.h"
#include "app/framework/local_user.h"
#include "app/framework/page_registry.h"
#include "bench/bench_game_root.h"
#include "bench/bench_shipped_skin.h"
#include "gui/core/wm_page_manager.h"
#include "gui/widgets/wm_button.h"
#include "gui/widgets/wm_manager.h"
#include "html/browser_history.h"
#include "model/database/database.h"
#include "model/people/human_manager.h"
#include "model/teams/team.h"
#include "model/world/league.h"
#include "model/world/world.h"
#include "pages/schedule/league_schedule_page.h"
#include "pages/shell/lower_area_page.h"
#include "pages/shell/shell_pages.h"
#include "pages/shell/upper_area_page.h"
#include "platform/platform_poll.h"
#include "platform/window.h"
#include "season/engine/schedule_generator2.h"
#include "tests/model/teams/gm_world.h"
#include "util/random_numbers.h"

namespace
{
using clock_type = std::chrono::steady_clock;
constexpr int16_t WIDTH = 1280;
constexpr int16_t HEIGHT = 1024;

// A private Xvfb for the run when no display is given; stopped at exit.
struct PRIVATE_SERVER
{
    pid_t pid = -1;
    ~PRIVATE_SERVER()
    {
        if (pid > 0)
        {
            kill(pid, SIGTERM);
            waitpid(pid, nullptr, 0);
        }
    }
    bool start()
    {
        int fds[2];
        if (pipe(fds) != 0)
            return false;
        pid = fork();
        if (pid == 0)
        {
            close(fds[0]);
            const int null_fd = open("/dev/null", O_WRONLY);
            dup2(null_fd, 1);
            dup2(null_fd, 2);
            const std::string fd_text = std::to_string(fds[1]);
            execlp("Xvfb", "Xvfb", "-displayfd", fd_text.c_str(), "-screen", "0", "1920x1200x24", "-nolisten", "tcp",
                   static_cast<char*>(nullptr));
            _exit(127);
        }
        close(fds[1]);
        std::string number;
        pollfd p{fds[0], POLLIN, 0};
        char c;
        while (poll(&p, 1, 10000) > 0 && read(fds[0], &c, 1) == 1 && c != '\n')
            number += c;
        close(fds[0]);
        if (number.empty())
            return false;
        setenv("DISPLAY", (":" + number).c_str(), 1);
        return true;
    }
};

double process_cpu_seconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// The league, the skin, the window and the shell, made once for the whole run.
struct FINISH_TODAY_WORLD
{
    PRIVATE_SERVER server;
    std::unique_ptr<SHIPPED_SKIN> skin;
    std::unique_ptr<DATABASE> database;
    std::unique_ptr<WM_PAGE_MANAGER> manager;
    Display* peer = nullptr;
    std::string error;

    FINISH_TODAY_WORLD()
    {
        if (std::getenv("DISPLAY") == nullptr && !server.start())
        {
            error = "no X display";
            return;
        }
        skin = std::make_unique<SHIPPED_SKIN>();
        skin->load(false);
        bench_game_root("finish_today_bench");
        database = std::make_unique<DATABASE>("finish.lg");
        db = database.get();
        seed_random_generator(2005);
        gm_world::WORLD_SHAPE shape;
        shape.organizations = 30;
        shape.affiliates = 0;
        shape.free_agents = 150;
        gm_world::build(database.get(), shape);
        LEAGUE* league = database->get_league(1);
        for (int32_t t = 1; t <= database->teams.count; ++t)
            if (TEAM* team = database->get_team(t); team != nullptr)
                team->sub_league_id = t <= 16 ? 0 : 1;
        gm_world::add_one_division_per_sub_league(database.get(), league);
        database->world->auto_save = 0;
        league->name = "Bench League";
        league->abbr = "BL";
        SCHEDULE_GENERATOR2 generator(1, 162, league->start_date, 3, true, false, 0);
        generator.generate_schedule();
        database->game_loaded = 1;
        database->create_folder_tree();
        auto* human = new HUMAN_MANAGER();
        human->set_first_name("Hank", database.get());
        human->set_last_name("Human", database.get());
        database->add_human_manager(human);
        human->team_id = 1;
        human->league_id = 1;
        human->notify_personal_message = 0;
        human->notify_trade_proposal = 0;
        database->current_manager = human;
        local_user.current_league_id = 1;
        // A week into the regular season.
        CALENDAR_DATE opening = league->start_date;
        opening.add_days(7);
        while (database->world->date.is_before(opening))
            if (!database->world->simulate_day(false))
                break;

        WINDOW_DESCRIPTION d;
        d.title = "finish today bench";
        d.width = WIDTH;
        d.height = HEIGHT;
        d.undecorated = true;
        if (!open_window(d, 0))
        {
            error = "the window did not open";
            return;
        }
        manager = std::make_unique<WM_PAGE_MANAGER>(5, -1);
        app_page_manager = manager.get();
        APP_FRAMEWORK::layout_screen_areas();
        install_shell();
        install_page_link_factory(make_page_from_link);
        page_history = new BROWSER_HISTORY();
        new UPPER_AREA_PAGE();
        new LOWER_AREA_PAGE();
        new LEAGUE_SCHEDULE_PAGE();
        for (int16_t area : {AREA_TOP, AREA_BOTTOM_BAR, AREA_CONTENT})
            manager->show_area(area);
        peer = XOpenDisplay(nullptr);
        if (peer == nullptr)
            error = "no second connection to the display";
        run_loop_for(1.0);
    }
    ~FINISH_TODAY_WORLD()
    {
        if (peer != nullptr)
            XCloseDisplay(peer);
        manager.reset();
        app_page_manager = nullptr;
        free_browser_histories();
        reset_shell();
        db = nullptr;
        database.reset();
        close_window(-1);
    }

    // The program's own loop: the platform step, then the application's.
    static void loop_step()
    {
        platform_poll();
        APP_FRAMEWORK::main_loop_step();
    }
    static void run_loop_for(double seconds)
    {
        const auto until = clock_type::now() + std::chrono::duration<double>(seconds);
        while (clock_type::now() < until)
            loop_step();
    }
    void send_button(int type, int x, int y)
    {
        XEvent e{};
        e.xbutton.display = peer;
        e.xbutton.window = get_x_window();
        e.xbutton.root = DefaultRootWindow(peer);
        e.xbutton.button = 1;
        e.xbutton.x = x;
        e.xbutton.y = y;
        e.xbutton.same_screen = True;
        e.xbutton.type = type;
        XSendEvent(peer, e.xbutton.window, False, type == ButtonPress ? ButtonPressMask : ButtonReleaseMask, &e);
        XFlush(peer);
    }
};

void BM_FinishTodayClick(benchmark::State& state)
{
    static FINISH_TODAY_WORLD world;
    if (!world.error.empty())
    {
        state.SkipWithError(world.error.c_str());
        return;
    }
    double wall_total = 0.0, cpu_total = 0.0, worst_wait = 0.0;
    int64_t days = 0;
    for (auto _ : state)
    {
        WM_BUTTON* finish = lower_area_page != nullptr ? lower_area_page->finish_button : nullptr;
        if (finish == nullptr)
        {
            state.SkipWithError("no Finish Today button");
            return;
        }
        const CALENDAR_DATE before = world.database->world->date;
        const int x = finish->x + finish->width / 2, y = finish->y + finish->height / 2;
        // Held for 80 ms, as a user's finger holds it; the day starts at the release.
        world.send_button(ButtonPress, x, y);
        FINISH_TODAY_WORLD::run_loop_for(0.08);
        const uint32_t frames_before = get_presented_frame_count();
        const double cpu_before = process_cpu_seconds();
        const auto clicked = clock_type::now();
        world.send_button(ButtonRelease, x, y);
        // Long enough for a wait of the loop's one-second rest to show in the last frame.
        auto last_frame = clicked;
        double cpu_at_last_frame = cpu_before;
        uint32_t frames = frames_before;
        while (clock_type::now() - clicked < std::chrono::seconds(3))
        {
            FINISH_TODAY_WORLD::loop_step();
            if (get_presented_frame_count() != frames)
            {
                frames = get_presented_frame_count();
                last_frame = clock_type::now();
                cpu_at_last_frame = process_cpu_seconds();
            }
        }
        if (world.database->world->date.get_days_since(before) != 1)
        {
            state.SkipWithError("the click did not finish the day");
            return;
        }
        const double wall = std::chrono::duration<double>(last_frame - clicked).count();
        const double cpu = cpu_at_last_frame - cpu_before;
        state.SetIterationTime(wall);
        wall_total += wall;
        cpu_total += cpu;
        if (wall - cpu > worst_wait)
            worst_wait = wall - cpu;
        ++days;
    }
    state.counters["wall_s"] = days > 0 ? wall_total / static_cast<double>(days) : 0.0;
    state.counters["cpu_s"] = days > 0 ? cpu_total / static_cast<double>(days) : 0.0;
    state.counters["worst_wait_s"] = worst_wait;
}
BENCHMARK(BM_FinishTodayClick)->Iterations(8)->UseManualTime()->Unit(benchmark::kMillisecond);
} // namespace
