// The real program on a private X server, from an installation of its own with a
// fresh home: it loads the shipped skin and shows the skin's start picture scaled to
// its window, compiling the skin into a skin.bin beside the installed skin (never in
// the source tree) on the first start and reading it, untouched, on the second.
#include <gtest/gtest.h>

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "app/framework/local_user.h"
#include "common/test_files.h"
#include "platform/folder.h"
#include "platform/image.h"
#include "tests/app/program_process.h"
#include "tests/common/test_support.h"
#include "tests/platform/x_test_support.h"

namespace starter_skin_test
{
namespace fs = std::filesystem;

constexpr const char* PROGRAM = "bin/vorn"; // the tests run in the build folder
constexpr const char* WINDOW_TITLE = "Vorn Baseball 9";

using program_process::wait_for_exit;

// An installation of the built program: its binary linked in, the skins copied (the
// program writes skin.bin there), the other data linked. Answers the program's path.
std::string make_installation(const std::string& root)
{
    fs::create_directories(root + "/bin");
    const std::string program = root + "/bin/vorn";
    std::error_code error;
    fs::create_hard_link(PROGRAM, program, error);
    if (error)
        fs::copy_file(PROGRAM, program);
    for (const fs::directory_entry& entry : fs::directory_iterator("data"))
    {
        const fs::path target = fs::path(root) / "data" / entry.path().filename();
        fs::create_directories(target.parent_path());
        if (entry.path().filename() == "skins")
        {
            for (const fs::directory_entry& file : fs::recursive_directory_iterator(entry.path()))
            {
                const fs::path to = target / fs::relative(file.path(), entry.path());
                if (file.is_directory())
                    fs::create_directories(to);
                else if (file.path().filename() != "skin.bin")
                    fs::copy_file(file.path(), to);
            }
        }
        else if (entry.is_directory())
            fs::create_directory_symlink(fs::canonical(entry.path()), target);
        else
            fs::copy_file(entry.path(), target);
    }
    return program;
}

struct RUN
{
    bool shown = false;
    bool matched = false;
    unsigned long seen = 0;
    COLOUR expected = 0;
    int status = -1;
    std::string output;
};

// Starts the program, waits for its window's centre pixel to show the start picture's
// pixel at the scaled point, then ends it with a termination signal.
RUN run_program(const std::string& program, const std::string& home, const std::string& display_name,
                const std::string& picture_folder)
{
    RUN run;
    const std::string log = home + "/stderr.txt";
    program_process::PROGRAM_START start;
    start.program = program;
    start.home = home;
    start.display = display_name;
    start.log = log;
    const pid_t pid = program_process::start_program(start);
    if (pid < 0)
        return run;

    Display* peer = XOpenDisplay(display_name.c_str());
    if (peer != nullptr)
    {
        Window window = 0;
        run.shown = kwel_test::wait_until(
            60000, [&] { return (window = program_process::find_window_named(peer, WINDOW_TITLE)) != 0; }, [] {});
        XWindowAttributes attributes = {};
        if (run.shown && XGetWindowAttributes(peer, window, &attributes))
        {
            // The start picture scaled to the window, as the program scales it.
            IMAGE picture;
            FOLDER folder;
            folder.set_from_absolute_path(picture_folder.c_str());
            if (picture.load_png_file(&folder, "bg_startscreen.png"))
            {
                const int16_t w = static_cast<int16_t>(attributes.width);
                const int16_t h = static_cast<int16_t>(attributes.height);
                picture.resample(w, h, true);
                run.expected = picture.get_pixel(static_cast<int16_t>(w / 2), static_cast<int16_t>(h / 2)) & 0xFFFFFFu;
                run.matched = kwel_test::wait_until(
                    30000,
                    [&]
                    {
                        XImage* image = XGetImage(peer, window, w / 2, h / 2, 1, 1, AllPlanes, ZPixmap);
                        if (image == nullptr)
                            return false;
                        run.seen = XGetPixel(image, 0, 0) & 0xFFFFFFu;
                        XDestroyImage(image);
                        return run.seen == run.expected;
                    },
                    [] { usleep(50000); });
            }
        }
        XCloseDisplay(peer);
    }
    kill(pid, SIGTERM);
    run.status = wait_for_exit(pid, 60000);
    if (run.status == -1)
    {
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
    }
    run.output = kwel_test::read_file(log);
    return run;
}

TEST(StarterSkin, ShowsTheSkinsStartPictureAndCompilesTheSkinOnlyOnce)
{
    if (access(PROGRAM, X_OK) != 0)
        GTEST_SKIP() << PROGRAM << " is not built";
    const std::string display_name = kwel_test::display_for_depth(24);
    if (display_name.empty())
        GTEST_SKIP() << "no X server (Xvfb missing?)";
    const std::string install = kwel_test::make_temp_folder("install");
    const std::string program = make_installation(install);
    const std::string home = kwel_test::make_temp_folder("home");
    // A user who turned the welcome dialog off: it would cover the window's centre,
    // often before a loaded machine samples the start picture there once.
    {
        const std::string app_data = home + "/.Vornworks/VORN Baseball 9/data";
        fs::create_directories(app_data + "/config");
        FOLDER folder;
        folder.set_from_absolute_path(app_data.c_str());
        LOCAL_USER profile;
        profile.show_start_dialog = 0;
        ASSERT_TRUE(save_local_user_to(folder, profile));
    }
    const std::string skin = install + "/data/skins/vorn modern";
    const std::string bin = skin + "/skin.bin";

    const RUN first = run_program(program, home, display_name, skin + "/images");
    EXPECT_TRUE(first.shown) << first.output;
    EXPECT_TRUE(first.matched) << std::hex << "centre pixel " << first.seen << ", start picture " << first.expected
                               << "\n"
                               << first.output;
    EXPECT_TRUE(WIFEXITED(first.status) && WEXITSTATUS(first.status) == 0) << first.output;
    struct stat written = {};
    ASSERT_EQ(stat(bin.c_str(), &written), 0) << "no skin.bin beside the installed skin";
    const std::string source = fs::canonical(kwel_test::source_folder()).string() + "/";
    EXPECT_NE(fs::canonical(bin).string().rfind(source, 0), 0u) << "skin.bin lies in the source tree";
    EXPECT_FALSE(fs::exists(kwel_test::source_folder() + "/data/skins/vorn modern/skin.bin"));
    // The version the skin.bin was written for is recorded in the user's settings.
    std::string settings;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(home))
        if (entry.path().filename() == "app" && entry.path().parent_path().filename() == "config")
            settings = kwel_test::read_file(entry.path().string());
    const std::string defaults =
        kwel_test::read_file(kwel_test::source_folder() + "/data/skins/vorn modern/defaults.cfg");
    const size_t version_at = defaults.find("skin_version\n\t");
    ASSERT_NE(version_at, std::string::npos);
    const std::string version = defaults.substr(version_at + 14, defaults.find('\n', version_at + 14) - version_at - 14);
    EXPECT_NE(settings.find("vorn modern\n\t" + version + "\n"), std::string::npos) << settings;

    const RUN second = run_program(program, home, display_name, skin + "/images");
    EXPECT_TRUE(second.matched) << std::hex << second.seen << " " << second.expected << "\n" << second.output;
    EXPECT_TRUE(WIFEXITED(second.status) && WEXITSTATUS(second.status) == 0) << second.output;
    struct stat again = {};
    ASSERT_EQ(stat(bin.c_str(), &again), 0);
    EXPECT_EQ(again.st_ino, written.st_ino) << "the second start wrote skin.bin again";
    EXPECT_EQ(again.st_mtime, written.st_mtime);
}
} // namespace starter_skin_test
