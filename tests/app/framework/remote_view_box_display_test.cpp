// The remote view while a blocking box runs its own loop (a real window, the remote
// view's server on loopback): the box's steps serve the browser, and a click sent
// through the image map answers the box as a local click would.
#include <X11/Xutil.h>
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include "app/framework/app_framework.h"
#include "app/framework/app_globals.h"
#include "code/config_file.h"
#include "common/test_files.h"
#include "common/test_support.h"
#include "gui/app/message_box.h"
#include "gui/core/wm_page_manager.h"
#include "gui/core/wm_screen_object.h"
#include "gui/display_gui.h"
#include "gui/skin/gui_skin.h"
#include "gui/skin/test_skin.h"
#include "gui/widgets/wm_button.h"
#include "net/web/web_server.h"
#include "platform/font.h"
#include "platform/image_cache.h"
#include "platform/input_state.h"
#include "platform/platform_poll.h"
#include "platform/program_entry.h"
#include "platform/window.h"
#include "platform/x_test_support.h"

namespace
{
std::atomic<int> click_x{-1}, click_y{-1};
std::atomic<bool> answered{false};
std::chrono::steady_clock::time_point started;

bool index_page(char** names, char**, int16_t count, WEB_SERVER* server, int32_t* length)
{
    return APP_FRAMEWORK::serve_remote_index_page(names, count, server->get_page_buffer(),
                                                  server->get_page_buffer_size(), length);
}

// The box's step: the program's own, and the place of "No" handed to the browser once
// the box stands still.
void box_step(BLOCKING_MSG_BOX* box)
{
    if (std::chrono::steady_clock::now() - started > std::chrono::seconds(15))
    {
        ADD_FAILURE() << "the remote click never answered the box";
        box->result = -1;
        return;
    }
    APP_FRAMEWORK::serve_remote_view_in_box(box);
    if (box->at_slide_end() && click_x < 0)
        for (WM_BUTTON* b : box->answer_buttons)
            if (b != nullptr && std::string(b->get_text()) == "No")
            {
                click_y = b->y + b->height / 2;
                click_x = b->x + b->width / 2;
            }
    usleep(500);
}

// The browser: index.html with the click's place once it is known.
std::string browse(uint16_t port, const std::string& token)
{
    while (click_x < 0 && !answered)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    const int s = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    std::string answer;
    if (connect(s, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0)
    {
        const std::string request = "GET /" + token + "/index.html?" + std::to_string(click_x.load()) + "," +
                                    std::to_string(click_y.load()) +
                                    " HTTP/1.1\r\nHost: 127.0.0.1\r\nAccept: */*\r\nUser-Agent: test\r\n\r\n";
        send(s, request.data(), request.size(), MSG_NOSIGNAL);
        timeval wait{10, 0};
        setsockopt(s, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
        char block[4096];
        ssize_t got = 0;
        while (answer.find("</HTML>") == std::string::npos && (got = recv(s, block, sizeof block, 0)) > 0)
            answer.append(block, static_cast<size_t>(got));
    }
    close(s);
    return answer;
}

class RemoteViewBoxDisplayTest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        KWEL_REQUIRE_DISPLAY(24);
        init_font_system();
        reset_toolkit_state();
        reset_gui_skin();
        reset_skin_database_state();
        ASSERT_TRUE(kwel_test::open_window_with_peer(800, 600, &peer));
        const IMAGE* screen = get_screen_image(0);
        screen_font = screen->get_default_font_id();
        glyph_width = screen->get_default_glyph_width();
        glyph_height = screen->get_default_glyph_height();
        app_data = kwel_test::make_temp_folder("skin");
        kwel_test::install_test_skin(app_data);
        static_cast<FOLDER&>(settings) = kwel_test::folder_at(kwel_test::make_temp_folder("config"));
        settings.init("app", true);
        ASSERT_TRUE(get_gui_skin().load("test", &settings, false, nullptr, nullptr));
        manager = std::make_unique<WM_PAGE_MANAGER>(5, -1);
        manager->backgrounds[0].set_size(800, 600);
        manager->backgrounds[0].clear(COLOUR_BLACK, true);
        server = new WEB_SERVER(0);
        server->add_page(nullptr, "text/html", "index.html", index_page, true, 1);
        ASSERT_TRUE(server->start("127.0.0.1"));
        app_web_server = server;
        blocking_msg_box_step_hook = box_step;
        started = std::chrono::steady_clock::now();
        click_x = click_y = -1;
        answered = false;
    }
    void TearDown() override
    {
        blocking_msg_box_step_hook = nullptr;
        app_web_server = nullptr;
        delete server;
        for (WM_SCREEN_OBJECT* o : std::vector<WM_SCREEN_OBJECT*>(top_level_list))
            if (!o->not_owned)
                delete o;
        manager.reset();
        if (IMAGE* screen = get_screen_image(0))
        {
            screen->set_default_font_id(screen_font);
            screen->set_default_glyph_size(glyph_width, glyph_height);
        }
        reset_gui_skin();
        reset_skin_database_state();
        get_image_cache().free_all();
        remove_path_variable("$APPDATA");
        kwel_test::close_window_with_peer(&peer);
    }
    Display* peer = nullptr;
    WEB_SERVER* server = nullptr;
    std::string app_data;
    CONFIG_FILE settings;
    int8_t screen_font = 0;
    int16_t glyph_width = 0, glyph_height = 0;
    std::unique_ptr<WM_PAGE_MANAGER> manager;
};
} // namespace

TEST_F(RemoteViewBoxDisplayTest, AClickThroughTheRemoteViewAnswersABlockingBox)
{
    const uint16_t port = server->get_port();
    std::string page;
    std::thread browser([&] { page = browse(port, server->get_token()); });
    const int answer = msgbox("Question", "Are you sure you want to cancel the download?", 2);
    answered = true;
    browser.join();
    EXPECT_EQ(answer, 3) << "the box took no remote click on No";
    EXPECT_NE(page.find("<IMG SRC=\"screen.jpg\" ISMap>"), std::string::npos)
        << "the browser got no page: " << page;
}
