// The program's start as a user sees it: bin/vorn started on a private Xvfb with a fresh
// HOME (skin.bin already cached by a first, untimed start), its window read from a second
// connection every 5 ms. Ten runs give the time to the first splash frame and to the
// first start-screen frame (median and worst); one run measures the CPU time of the
// program and of the X server over 10 idle seconds on the start screen.
//
// The installation is a private copy: the test skin as "vorn modern", a solid red "vorn"
// picture (the splash) and a solid background (which the start screen shows while the
// test skin has no BG_STARTSCREEN).
#include <benchmark/benchmark.h>

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/data_file.h"
#include "platform/folder.h"
#include "platform/image.h"

namespace
{
namespace fs = std::filesystem;
using clock_type = std::chrono::steady_clock;

constexpr uint32_t SPLASH_RGB = 0xC80000;     // the "vorn" picture
constexpr uint32_t BACKGROUND_RGB = 0x0A141E; // the background picture

fs::path source_root()
{
    return fs::path(KWEL_SOURCE_DIR);
}

fs::path program_path()
{
    return fs::canonical("/proc/self/exe").parent_path().parent_path() / "bin" / "vorn";
}

void save_picture(const fs::path& folder, const char* name, int16_t w, int16_t h, uint32_t rgb)
{
    IMAGE picture;
    picture.set_size(w, h);
    picture.clear(0xFF000000u | rgb, true);
    FOLDER f;
    f.set_from_absolute_path(folder.c_str());
    DATA_FILE* file = f.open_data_file(name, 1, 0);
    if (file != nullptr)
    {
        picture.save_png(file);
        close_data_file(file);
    }
}

// A private installation and HOME under a temporary folder.
fs::path make_install()
{
    char pattern[] = "/tmp/vorn_startup_XXXXXX";
    const fs::path root = mkdtemp(pattern);
    fs::create_directories(root / "bin");
    fs::create_directories(root / "home");
    std::error_code error;
    fs::create_hard_link(program_path(), root / "bin" / "vorn", error);
    if (error)
        fs::copy_file(program_path(), root / "bin" / "vorn");
    const fs::path skin = root / "data" / "skins" / "vorn modern";
    fs::create_directories(skin);
    fs::copy(source_root() / "tests" / "data" / "skins" / "test", skin, fs::copy_options::recursive);
    fs::create_directories(skin / "fonts");
    for (const char* font : {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf"})
        fs::copy_file(fs::path("/usr/share/fonts/truetype/dejavu") / font, skin / "fonts" / font);
    fs::create_directories(root / "data" / "database");
    save_picture(root / "data", "background.png", 64, 48, BACKGROUND_RGB);
    save_picture(root / "data", "vorn.png", 200, 100, SPLASH_RGB);
    save_picture(root / "data", "loading.png", 18 * 8, 8, 0x00C800);
    return root;
}

struct XVFB
{
    pid_t pid = -1;
    std::string display;
    XVFB()
    {
        int pipe_fds[2];
        if (pipe(pipe_fds) != 0)
            return;
        pid = fork();
        if (pid == 0)
        {
            dup2(pipe_fds[1], 3);
            const int null_fd = open("/dev/null", O_WRONLY);
            dup2(null_fd, 1);
            dup2(null_fd, 2);
            execlp("Xvfb", "Xvfb", "-displayfd", "3", "-screen", "0", "1280x1024x24", "-nolisten", "tcp",
                   static_cast<char*>(nullptr));
            _exit(127);
        }
        close(pipe_fds[1]);
        char number[16] = {};
        const ssize_t got = read(pipe_fds[0], number, sizeof number - 1);
        close(pipe_fds[0]);
        if (got > 0)
        {
            char name[32];
            std::snprintf(name, sizeof name, ":%d", std::atoi(number));
            display = name;
        }
    }
    ~XVFB()
    {
        if (pid > 0)
        {
            kill(pid, SIGTERM);
            waitpid(pid, nullptr, 0);
        }
    }
};

// User plus system CPU time of a process, in seconds.
double cpu_seconds(pid_t pid)
{
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const size_t close_paren = text.rfind(')');
    if (close_paren == std::string::npos)
        return 0;
    std::vector<std::string> fields;
    size_t at = close_paren + 2;
    while (at < text.size())
    {
        const size_t space = text.find(' ', at);
        fields.push_back(text.substr(at, space - at));
        if (space == std::string::npos)
            break;
        at = space + 1;
    }
    if (fields.size() < 13)
        return 0;
    const double ticks = std::stod(fields[11]) + std::stod(fields[12]);
    return ticks / static_cast<double>(sysconf(_SC_CLK_TCK));
}

Window find_window(Display* display, const char* title)
{
    Window root = 0, parent = 0;
    Window* children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count))
        return 0;
    Window found = 0;
    for (unsigned i = 0; i < count && found == 0; ++i)
    {
        char* name = nullptr;
        if (XFetchName(display, children[i], &name) && name != nullptr)
        {
            if (std::string(name) == title)
                found = children[i];
            XFree(name);
        }
    }
    if (children != nullptr)
        XFree(children);
    return found;
}

int error_handler(Display*, XErrorEvent*)
{
    return 0;
}

// The RGB at a point of the window, or -1 when it cannot be read yet.
int64_t window_pixel(Display* display, Window window, int x, int y)
{
    XWindowAttributes attributes{};
    if (window == 0 || !XGetWindowAttributes(display, window, &attributes) || attributes.map_state != IsViewable)
        return -1;
    XImage* image = XGetImage(display, window, x, y, 1, 1, AllPlanes, ZPixmap);
    if (image == nullptr)
        return -1;
    const int64_t pixel = static_cast<int64_t>(XGetPixel(image, 0, 0) & 0xFFFFFF);
    XDestroyImage(image);
    return pixel;
}

// Places read in the program's 1024 x 728 window: its centre (the splash picture), the
// top edge of the start page's frame (drawn in the skin's light outline, outside the
// welcome dialog) and the welcome dialog's title bar, which a fresh profile opens over
// the start screen.
constexpr int CENTRE_X = 512, CENTRE_Y = 364;
constexpr int PAGE_EDGE_X = 512, PAGE_EDGE_Y = 1;
constexpr int64_t PAGE_EDGE_RGB = 0xFFFFFF;
constexpr int DIALOG_TITLE_X = 512, DIALOG_TITLE_Y = 112;

pid_t start_program(const fs::path& root, const std::string& display)
{
    const pid_t pid = fork();
    if (pid == 0)
    {
        if (std::getenv("STARTUP_BENCH_DEBUG") == nullptr)
        {
            const int null_fd = open("/dev/null", O_WRONLY);
            dup2(null_fd, 1);
            dup2(null_fd, 2);
        }
        setenv("DISPLAY", display.c_str(), 1);
        setenv("HOME", (root / "home").c_str(), 1);
        setenv("KWEL_ALSA_DEVICE", "null", 1);
        setenv("KWEL_NONINTERACTIVE", "1", 1);
        const std::string program = (root / "bin" / "vorn").string();
        execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    return pid;
}

void stop_program(pid_t pid)
{
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
}

struct RUN
{
    double splash_ms = -1;
    double start_screen_ms = -1;
    double welcome_dialog_ms = -1;  // -1: the program showed no welcome dialog
};

// Starts the program and polls its window every 5 ms until the start screen shows, and
// then, for at most two seconds more, until the welcome dialog covers its centre: a
// fresh profile opens the dialog over the start screen, so a start measured by the
// centre alone would never end.
RUN time_one_start(const fs::path& root, const std::string& display, Display* peer, pid_t* pid_out)
{
    RUN run;
    const auto start = clock_type::now();
    const pid_t pid = start_program(root, display);
    *pid_out = pid;
    Window window = 0;
    while (std::chrono::duration<double>(clock_type::now() - start).count() < 30)
    {
        if (window == 0)
            window = find_window(peer, "Vorn Baseball 9");
        const int64_t centre = window_pixel(peer, window, CENTRE_X, CENTRE_Y);
        const int64_t page_edge = window_pixel(peer, window, PAGE_EDGE_X, PAGE_EDGE_Y);
        const int64_t dialog_title = window_pixel(peer, window, DIALOG_TITLE_X, DIALOG_TITLE_Y);
        if (std::getenv("STARTUP_BENCH_DEBUG") != nullptr)
            std::fprintf(stderr, "window %lx centre %lx page %lx dialog %lx\n", static_cast<unsigned long>(window),
                         static_cast<long>(centre), static_cast<long>(page_edge), static_cast<long>(dialog_title));
        const double ms = std::chrono::duration<double, std::milli>(clock_type::now() - start).count();
        if (centre == SPLASH_RGB && run.splash_ms < 0)
            run.splash_ms = ms;
        // The splash fades into the start screen; the start screen is up once its frame's
        // edge shows in the test skin's white outline at full strength.
        const auto lit = [](int64_t pixel) { return pixel >= 0 && pixel != 0 && pixel != BACKGROUND_RGB; };
        if (run.splash_ms >= 0 && run.start_screen_ms < 0 && page_edge == PAGE_EDGE_RGB)
            run.start_screen_ms = ms;
        if (run.start_screen_ms >= 0)
        {
            if (lit(dialog_title))
            {
                run.welcome_dialog_ms = ms;
                break;
            }
            if (ms - run.start_screen_ms > 2000)
                break;
        }
        usleep(5000);
    }
    return run;
}

void BM_ProgramStart(benchmark::State& state)
{
    XVFB xvfb;
    if (xvfb.display.empty())
    {
        state.SkipWithError("Xvfb did not start");
        return;
    }
    if (std::getenv("STARTUP_BENCH_DEBUG") != nullptr)
        std::fprintf(stderr, "display %s\n", xvfb.display.c_str());
    const fs::path root = make_install();
    Display* peer = XOpenDisplay(xvfb.display.c_str());
    XSetErrorHandler(error_handler);
    std::vector<double> splash, start_screen, welcome_dialog;
    double idle_program = 0, idle_server = 0;
    for (auto _ : state)
    {
        // The first start compiles the skin and writes skin.bin: not timed.
        pid_t pid = 0;
        time_one_start(root, xvfb.display, peer, &pid);
        stop_program(pid);
        for (int i = 0; i < 10; ++i)
        {
            const RUN run = time_one_start(root, xvfb.display, peer, &pid);
            splash.push_back(run.splash_ms);
            start_screen.push_back(run.start_screen_ms);
            if (run.welcome_dialog_ms >= 0)
                welcome_dialog.push_back(run.welcome_dialog_ms);
            if (i < 9)
                stop_program(pid);
        }
        // Idle on the start screen: nothing moves, so nothing should run.
        sleep(1);
        const double program_before = cpu_seconds(pid), server_before = cpu_seconds(xvfb.pid);
        sleep(10);
        idle_program = (cpu_seconds(pid) - program_before) / 10.0 * 100.0;
        idle_server = (cpu_seconds(xvfb.pid) - server_before) / 10.0 * 100.0;
        stop_program(pid);
    }
    XCloseDisplay(peer);
    fs::remove_all(root);
    auto median = [](std::vector<double> v)
    {
        std::sort(v.begin(), v.end());
        return v.empty() ? -1.0 : v[v.size() / 2];
    };
    auto worst = [](const std::vector<double>& v) { return v.empty() ? -1.0 : *std::max_element(v.begin(), v.end()); };
    state.counters["splash_median_ms"] = median(splash);
    state.counters["splash_worst_ms"] = worst(splash);
    state.counters["start_screen_median_ms"] = median(start_screen);
    state.counters["start_screen_worst_ms"] = worst(start_screen);
    state.counters["welcome_dialog_median_ms"] = median(welcome_dialog);
    state.counters["welcome_dialog_worst_ms"] = worst(welcome_dialog);
    state.counters["welcome_dialog_runs"] = static_cast<double>(welcome_dialog.size());
    state.counters["idle_cpu_program_pct"] = idle_program;
    state.counters["idle_cpu_xvfb_pct"] = idle_server;
}
BENCHMARK(BM_ProgramStart)->Iterations(1)->Unit(benchmark::kSecond);
} // namespace
