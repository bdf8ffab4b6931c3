// Presentation and idle cost of the window layer: frames per second sending a full
// 1280 x 1024 screen after a small change and after a full change, and the CPU the
// main loop's platform step uses over five idle seconds. Needs an X server: $DISPLAY,
// or a private Xvfb when none is set.
#include "platform/image.h"
#include "platform/platform_poll.h"
#include "platform/window.h"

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
#include <string>

namespace present_bench_impl
{
constexpr int16_t screen_width = 1280;
constexpr int16_t screen_height = 1024;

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
            int null_fd = open("/dev/null", O_WRONLY);
            dup2(null_fd, 1);
            dup2(null_fd, 2);
            std::string fd_text = std::to_string(fds[1]);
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
PRIVATE_SERVER private_server;

bool open_bench_window()
{
    if (get_x_window() != 0)
        return true;
    if (std::getenv("DISPLAY") == nullptr && !private_server.start())
        return false;
    WINDOW_DESCRIPTION d;
    d.title = "present bench";
    d.width = screen_width;
    d.height = screen_height;
    d.undecorated = true;  // no room kept for a frame: the whole 1280 x 1024 fits
    return open_window(d, 0);
}

void present_and_wait()
{
    present_screen(0);
    // The server has taken the frame only once a round trip comes back.
    XSync(get_x_display(), False);
}
} // namespace present_bench_impl

namespace pb = present_bench_impl;

static void BM_PresentSmallChange(benchmark::State& state)
{
    if (!pb::open_bench_window())
    {
        state.SkipWithError("no X display");
        return;
    }
    IMAGE* screen = get_screen_image(0);
    uint32_t n = 0;
    for (auto _ : state)
    {
        const COLOUR c = make_colour(255, n & 0xFF, 128, 64);
        const int16_t x = static_cast<int16_t>((n * 37) % (screen->get_width() - 32));
        screen->fill_rect(x, 100, static_cast<int16_t>(x + 31), 131, c, false);
        pb::present_and_wait();
        ++n;
    }
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["width"] = screen->get_width();
    state.counters["height"] = screen->get_height();
}
BENCHMARK(BM_PresentSmallChange)->Unit(benchmark::kMillisecond)->UseRealTime();

static void BM_PresentFullChange(benchmark::State& state)
{
    if (!pb::open_bench_window())
    {
        state.SkipWithError("no X display");
        return;
    }
    IMAGE* screen = get_screen_image(0);
    uint32_t n = 0;
    for (auto _ : state)
    {
        const COLOUR c = make_colour(255, n & 0xFF, (n * 3) & 0xFF, 200);
        screen->fill_rect(0, 0, static_cast<int16_t>(screen->get_width() - 1),
                          static_cast<int16_t>(screen->get_height() - 1), c, false);
        pb::present_and_wait();
        ++n;
    }
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_PresentFullChange)->Unit(benchmark::kMillisecond)->UseRealTime();

// Five seconds of main-loop platform steps with nothing to draw and no sound: the
// step rests in its idle wait, so the process should use next to no CPU.
static void BM_IdleLoopFiveSeconds(benchmark::State& state)
{
    if (!pb::open_bench_window())
    {
        state.SkipWithError("no X display");
        return;
    }
    set_idle_wait(20);
    for (int i = 0; i < 10; ++i)  // settle the window's own events
        platform_poll();
    double cpu_ms = 0, wall_ms = 0;
    int64_t steps = 0;
    for (auto _ : state)
    {
        rusage before{}, after{};
        getrusage(RUSAGE_SELF, &before);
        auto start = std::chrono::steady_clock::now();
        while (std::chrono::steady_clock::now() - start < std::chrono::seconds(5))
        {
            platform_poll();
            ++steps;
        }
        wall_ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        getrusage(RUSAGE_SELF, &after);
        auto ms = [](const timeval& t) { return t.tv_sec * 1000.0 + t.tv_usec / 1000.0; };
        cpu_ms = ms(after.ru_utime) - ms(before.ru_utime) + ms(after.ru_stime) - ms(before.ru_stime);
    }
    state.counters["cpu_ms"] = cpu_ms;
    state.counters["cpu_percent"] = wall_ms > 0 ? 100.0 * cpu_ms / wall_ms : 0;
    state.counters["steps"] = static_cast<double>(steps);
}
BENCHMARK(BM_IdleLoopFiveSeconds)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
