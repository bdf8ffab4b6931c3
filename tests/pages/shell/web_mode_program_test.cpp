// The program started in web mode on a private X server: it prints the remote view's
// address with its token, a browser (curl) gets the page and the screen as a JPEG of the
// window's size, nothing without the token, and clicks sent through the image map
// close the welcome dialog and open the preferences dialog.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "common/test_files.h"
#include "tests/app/program_process.h"
#include "tests/pages/new_game/new_game_program_fixture.h"

namespace
{
using namespace new_game_program;

// Runs the real program as a child process and drives it from two sides: curl talks to its web
// server, while the fixture reads the program's window directly. The single test is one long
// sequence, so each step relies on the screen state the step before has waited for.
class WebModeProgram : public NewGameProgramTest
{
  protected:
    WebModeProgram() : NewGameProgramTest("webmodehome", "web_mode_program", "7") {}
};

// The reply holds status line, headers and body together because of -i. The arguments pass through
// the shell, so callers put addresses in single quotes to protect the "?" of a click. An empty
// string comes back when the pipe can't be opened or curl gets no reply.
std::string run_curl(const std::string& arguments)
{
    std::string out;
    FILE* p = popen(("curl -s -i --max-time 20 " + arguments + " 2>/dev/null").c_str(), "r");
    if (p == nullptr)
        return out;
    char block[65536];
    size_t n;
    // Appending by the count read keeps the zero bytes of a JPEG, which a string append without a
    // length would stop at.
    while ((n = std::fread(block, 1, sizeof block, p)) > 0)
        out.append(block, n);
    pclose(p);
    return out;
}

// Width and height from the JPEG's start-of-frame segment; false when there is none.
bool jpeg_size(const std::string& jpeg, int* width, int* height)
{
    if (jpeg.size() < 4 || static_cast<unsigned char>(jpeg[0]) != 0xFF ||
        static_cast<unsigned char>(jpeg[1]) != 0xD8)
        return false;
    size_t at = 2;
    // Bytes up to at + 8 are read below, so a segment cut off at the end of the data finishes the
    // walk and yields false.
    while (at + 9 < jpeg.size())
    {
        if (static_cast<unsigned char>(jpeg[at]) != 0xFF)
            return false;
        const unsigned char marker = static_cast<unsigned char>(jpeg[at + 1]);
        const size_t length =
            (static_cast<unsigned char>(jpeg[at + 2]) << 8) | static_cast<unsigned char>(jpeg[at + 3]);
        // In a frame segment the marker and length take four bytes and the sample precision one,
        // so height starts at at + 5 and width at at + 7, high byte first.
        if (marker >= 0xC0 && marker <= 0xC2)
        {
            *height =
                (static_cast<unsigned char>(jpeg[at + 5]) << 8) | static_cast<unsigned char>(jpeg[at + 6]);
            *width =
                (static_cast<unsigned char>(jpeg[at + 7]) << 8) | static_cast<unsigned char>(jpeg[at + 8]);
            return true;
        }
        // The length counts its own two bytes but not the two of the marker: a segment at 2 with
        // length 16 is followed by one at 20.
        at += 2 + length;
    }
    return false;
}
} // namespace

TEST_F(WebModeProgram, ServesItsScreenBehindTheTokenAndTakesClicks)
{
    if (std::system("curl --version >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "curl is missing";
    // Any free port: several runs may share the machine.
    std::filesystem::create_directories(home + "/.Vornworks/VORN Baseball 9/data/config");
    // Must be written before the program starts, as the port is checked from its start-up output.
    kwel_test::write_file(home + "/.Vornworks/VORN Baseball 9/data/config/app", "web_server_port\n\t0\n");
    log = home + "/stderr.txt";
    ASSERT_TRUE(start_program("web_server_mode"));
    std::string address;
    ASSERT_TRUE(wait_for(60000,
                         [&]
                         {
                             const std::string output = kwel_test::read_file(log);
                             const size_t at = output.find("Remote view: http://127.0.0.1:");
                             if (at == std::string::npos)
                                 return false;
                             // 13 is the length of "Remote view: ", so the address starts at
                             // "http" and runs to the end of the line.
                             address = output.substr(at + 13, output.find('\n', at) - at - 13);
                             return true;
                         }))
        << kwel_test::read_file(log);
    ASSERT_EQ(address.size() - std::strlen("index.html"), address.rfind("index.html")) << address;
    EXPECT_EQ(std::string::npos, address.find(":8008/"))
        << "the app file's port 0 was not taken: " << address;
    const std::string base = address.substr(0, address.size() - std::strlen("index.html"));
    // The base ends in "/", so the search starts one character before it and finds the slash in
    // front of the token. A token shorter than 32 would take in the closing slash and fail the hex
    // check below.
    const std::string token = base.substr(base.rfind('/', base.size() - 2) + 1, 32);
    EXPECT_EQ(std::string::npos, token.find_first_not_of("0123456789abcdef")) << base;

    // The welcome dialog is up once the start-up is done.
    const int client_bottom = (HEIGHT - 520) / 2 + 520 - 8;
    ASSERT_TRUE(wait_for(60000,
                         [&]
                         {
                             const RGB c = pixel_at(peer, window, WIDTH / 2, client_bottom - 60);
                             return c.r > 200 && c.g > 200 && c.b > 200;
                         }))
        << "no welcome dialog";

    const std::string page = run_curl("'" + address + "'");
    EXPECT_EQ(0u, page.rfind("HTTP/1.1 200 OK\r\n", 0)) << page;
    EXPECT_NE(std::string::npos, page.find("<IMG SRC=\"screen.jpg\" ISMap>")) << page;
    // Drops the 32 token characters and their slash, leaving host and port with the root path.
    const std::string without = base.substr(0, base.size() - 33);
    EXPECT_EQ(0u, run_curl("'" + without + "index.html'").rfind("HTTP/1.1 403 ", 0)) << without;

    const std::string image = run_curl("'" + base + "screen.jpg'");
    const size_t end = image.find("\r\n\r\n");
    ASSERT_NE(std::string::npos, end) << image.substr(0, 200);
    EXPECT_NE(std::string::npos,
              image.substr(0, end).find("Content-Type: image/jpg\r\nAccept-Ranges: bytes"));
    int width = 0, height = 0;
    ASSERT_TRUE(jpeg_size(image.substr(end + 4), &width, &height));
    EXPECT_EQ(WIDTH, width);
    EXPECT_EQ(HEIGHT, height);

    // Continue on the welcome dialog, then Game Preferences, both through the image map.
    const std::vector<RGB> dialog = grab(peer, window, WIDTH / 2 - 50, client_bottom - 70, 100, 20);
    // An image map sends a click as "?x,y". The point is computed for a centred dialog 640 wide,
    // 108 pixels in from its right edge.
    run_curl("'" + address + "?" + std::to_string((WIDTH - 640) / 2 + 640 - 8 - 100) + "," +
             std::to_string(client_bottom - 18) + "'");
    ASSERT_TRUE(wait_for(
        20000, [&] { return grab(peer, window, WIDTH / 2 - 50, client_bottom - 70, 100, 20) != dialog; }))
        << "the remote click did not close the welcome dialog";
    // Lets drawing settle before the next area is grabbed; a late repaint would otherwise pass for
    // the preferences opening.
    usleep(500000);
    picture(peer, window, "0_start_screen.png");
    const std::vector<RGB> middle = grab(peer, window, 440, 360, 140, 60);
    // y is 16 + 532 + 38 = 586, the middle of the eighth 76-pixel step below an offset of 16.
    run_curl("'" + address + "?66," + std::to_string(16 + 76 * 7 + 38) + "'");
    ASSERT_TRUE(wait_for(20000, [&] { return grab(peer, window, 440, 360, 140, 60) != middle; }))
        << "the remote click did not open the preferences";
    usleep(500000);
    picture(peer, window, "1_preferences.png");

    kill(pid, SIGTERM);
    const int status = wait_for_own_exit();
    // Read after the exit, so that reports printed during shutdown are included.
    const std::string output = kwel_test::read_file(log);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << output;
    EXPECT_EQ(std::string::npos, output.find("Sanitizer")) << output;
    EXPECT_EQ(std::string::npos, output.find("runtime error")) << output;
}
