// The main-loop step, the orderly shutdown and the remote view of web mode.
#include "app/framework/app_face_generator.h"
#include "app/framework/app_framework.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "app/framework/app_globals.h"
#include "app/framework/page_base.h"
#include "html/browser_history.h"
#include "code/config_file.h"
#include "gui/app/table.h"
#include "gui/core/wm_page_manager.h"
#include "gui/skin/gui_skin.h"
#include "html/browser.h"
#include "model/database/database.h"
#include "gui/app/message_box.h"
#include "net/messaging/lan_messenger.h"
#include "net/net_settings.h"
#include "net/web/web_server.h"
#include "platform/fatal_error.h"
#include "platform/data_file.h"
#include "platform/folder.h"
#include "platform/image.h"
#include "platform/image_cache.h"
#include "platform/mouse_handler.h"
#include "platform/platform_poll.h"
#include "platform/window.h"
#include "sim/playbyplay/game_sound.h"
#include "text/text_startup.h"
#include "reports/help/help_engine.h"
#include "util/log_file.h"
#include "util/number_texts.h"
#include "util/txt_file_cache.h"


// Tests record the shutdown's steps through it; null in the program.
void (*app_shutdown_step_hook)(const char* step) = nullptr;
// How shutdown saves a loaded game (to its own folder, closing it).
bool (*app_save_game)(DATABASE* database) = [](DATABASE* database) { return database->save_database(true); };

namespace app_main_loop_impl
{
// While something moves (the splash) the loop wakes at the frame interval; time-driven
// widgets ask for their own next frame; otherwise input wakes it.
constexpr int32_t frame_interval_ms = 20;
// The rest of a platform step inside a frame's long operation, and between frames.
constexpr int32_t operation_wait_ms = 20;
constexpr int32_t heartbeat_ms = 1000;

void note_step(const char* step)
{
    add_to_log_file("shutdown", step);
    if (app_shutdown_step_hook != nullptr)
        app_shutdown_step_hook(step);
}

// Saves a loaded game once: a failed save is reported by the saver and the game is
// closed all the same, so deleting it cannot try a second save.
void save_and_delete(DATABASE*& database, const char* save_step, const char* delete_step)
{
    if (database == nullptr)
        return;
    if (database->game_loaded)
    {
        note_step(save_step);
        app_save_game(database);
        if (database->game_loaded)
            database->close_database();
    }
    note_step(delete_step);
    delete database;
    database = nullptr;
}

WM_RESULT_CODE run_frame()
{
    return app_page_manager != nullptr ? app_page_manager->run_frame(true) : WM_RESULT_QUIT;
}

// While a blocking box runs its own loop the main loop stands still; the box's steps
// serve the remote view instead, and a remote click is left to the box: the button goes
// down now and up two of the box's steps later, so the box sees a press and a release.
bool serving_inside_box = false;
int32_t remote_release_steps = 0;
} // namespace app_main_loop_impl


namespace aml = app_main_loop_impl;

void APP_FRAMEWORK::serve_remote_view_in_box(BLOCKING_MSG_BOX*)
{
    if (aml::remote_release_steps > 0 && --aml::remote_release_steps == 0)
        set_mouse_button_state(MOUSE_BUTTON_LEFT, false);
    if (app_web_server == nullptr || aml::serving_inside_box)
        return;
    aml::serving_inside_box = true;
    app_web_server->poll();
    aml::serving_inside_box = false;
}

bool APP_FRAMEWORK::main_loop_step()
{
    // Long operations inside a frame (loading, saving, simulating, modal boxes) poll the
    // platform in their own loops and must not rest long there; only the main loop's
    // own step between two frames waits for input, up to the heartbeat.
    set_idle_wait(aml::operation_wait_ms);
    set_inside_frame(true);
    // The remote view's requests first: a click it brings runs its own frames.
    if (app_web_server != nullptr)
        app_web_server->poll();
    const bool running = !app_remote_quit && run_gui_frame();
    set_inside_frame(false);
    set_idle_wait(aml::heartbeat_ms);
    return running;
}

bool APP_FRAMEWORK::run_gui_frame()
{
    const WM_RESULT_CODE result = aml::run_frame();
    // The full-screen pages are no content pages: their help step comes after the frame.
    if (result == WM_RESULT_NOTHING)
        serve_full_screen_page_help();
    // The splash's clock (its whole-second end) and its loading animation move without input.
    if (app_splash_showing)
        request_next_frame(aml::frame_interval_ms);
    return result != WM_RESULT_QUIT;
}

void APP_FRAMEWORK::shutdown_application()
{
    shutdown();
}

void APP_FRAMEWORK::shutdown()
{
    // The user's profile first: whatever fails later, it is on disk.
    aml::note_step("save local user");
    save_local_user();
    // Every table's view, filter, scroll and page, whether or not its page is ever
    // destroyed on the way out.
    aml::note_step("store tables");
    TABLE::store_all_tables();
    // The pages point into the page histories, so they go first (the platform's exit
    // hook has released them already when the loop ended normally).
    aml::note_step("release pages");
    release_all_pages();
    aml::note_step("free page histories");
    close_progress_bar();
    free_browser_histories();
    aml::note_step("free text engine");
    if (app_text_engines_started)
        stop_text_engines();
    app_text_engines_started = false;
    aml::note_step("free html style cache");
    free_html_style_cache();
    // The games are saved before the history cache and before they are deleted.
    aml::save_and_delete(db, "save open game", "delete open game");
    aml::save_and_delete(db_new, "save new game", "delete new game");
    // After the games: the clubs' textures go with them.
    aml::note_step("free face generator");
    APP_FACE_GENERATOR_STARTUP::stop();
    aml::note_step("stop web server");
    if (blocking_msg_box_step_hook == serve_remote_view_in_box)
        blocking_msg_box_step_hook = nullptr;
    delete app_web_server;
    app_web_server = nullptr;
    delete app_lan_messenger;
    app_lan_messenger = nullptr;
    aml::note_step("free text file cache");
    delete txt_file_cache;
    txt_file_cache = nullptr;
    free_number_buffers();
    delete help_engine;
    help_engine = nullptr;
    aml::note_step("free sound");
    if (ballpark_sound == app_sound)
        ballpark_sound = nullptr;
    delete app_sound;
    app_sound = nullptr;
    aml::note_step("free interface");
    delete app_page_manager;
    app_page_manager = nullptr;
    // The skin before the image cache and the fonts, which its pictures use.
    reset_gui_skin();
    get_image_cache().free_all();
    install_application_services(false);
    // Last, so that only a run that got this far counts as ended in order.
    clear_crash_flags();
    aml::note_step("done");
}

bool APP_FRAMEWORK::serve_remote_index_page(char** parameters, int16_t parameter_count, char* output,
                                            int32_t output_size, int32_t* out_length)
{
    int16_t x = 0, y = 0;
    if (parameter_count > 0 && parameters != nullptr && parameters[0] != nullptr &&
        std::sscanf(parameters[0], "%hd,%hd", &x, &y) == 2)
    {
        // The click reaches the interface as a local one would: pressed in one frame,
        // released in the next (inside a blocking box, in the box's own steps).
        set_mouse_position(x, y);
        set_mouse_button_state(MOUSE_BUTTON_LEFT, true);
        if (aml::serving_inside_box)
            aml::remote_release_steps = 2;
        else if (aml::run_frame() == WM_RESULT_QUIT)
            app_remote_quit = true;
        if (!aml::serving_inside_box)
        {
            set_mouse_button_state(MOUSE_BUTTON_LEFT, false);
            if (aml::run_frame() == WM_RESULT_QUIT)
                app_remote_quit = true;
        }
    }
    static constexpr const char* page = "<HTML>\n"
                                        "<HEAD>\n"
                                        "<TITLE>Vorn Baseball</TITLE>\n"
                                        "</HEAD>\n"
                                        "<BODY text=#FF0000 link=#FF0000 vlink=#FF0000 BGCOLOR=#000000>\n"
                                        // Relative, so that both stay behind the run's token.
                                        "<A HREF=\"index.html\"><CENTER><IMG SRC=\"screen.jpg\" ISMap></A>\n"
                                        "</CENTER></BODY>\n"
                                        "</HTML>\n";
    const int32_t length = static_cast<int32_t>(std::strlen(page));
    if (output == nullptr || output_size <= length)
        return false;
    std::memcpy(output, page, static_cast<size_t>(length) + 1);
    if (out_length != nullptr)
        *out_length = length;
    return true;
}

namespace app_main_loop_impl
{
bool remote_index_handler(char** names, char**, int16_t count, WEB_SERVER* server, int32_t* length)
{
    return APP_FRAMEWORK::serve_remote_index_page(names, count, server->get_page_buffer(),
                                                  server->get_page_buffer_size(), length);
}

bool remote_screen_handler(char**, char**, int16_t, WEB_SERVER* server, int32_t* length)
{
    return APP_FRAMEWORK::serve_remote_screen_image(server->get_page_buffer(), server->get_page_buffer_size(),
                                                    length);
}
} // namespace app_main_loop_impl

void APP_FRAMEWORK::start_remote_view()
{
    if (app_web_server != nullptr)
        return;
    const int32_t port = net_settings.web_server_port;
    app_web_server = new WEB_SERVER(static_cast<uint16_t>(port));
    if (blocking_msg_box_step_hook == nullptr)
        blocking_msg_box_step_hook = serve_remote_view_in_box;
    app_web_server->add_page(nullptr, "text/html", "index.html", aml::remote_index_handler, true, 1);
    app_web_server->add_page(nullptr, "image/jpg", "screen.jpg", aml::remote_screen_handler, true, 0);
    const char* address = net_settings.web_server_address.c_str();
    if (!app_web_server->start(address))
    {
        char detail[128];
        std::snprintf(detail, sizeof detail, "%s port %ld", address, static_cast<long>(port));
        std::fprintf(stderr, "Remote view: could not listen on %s\n", detail);
        add_to_log_file("APP_FRAMEWORK", (std::string("Remote view: could not listen on ") + detail).c_str());
        delete app_web_server;
        app_web_server = nullptr;
        report_fatal_error(0x51, detail);
    }
    const std::string line = "Remote view: " + app_web_server->get_remote_address();
    std::printf("%s\n", line.c_str());
    std::fflush(stdout);
    add_to_log_file("APP_FRAMEWORK", line.c_str());
}

bool APP_FRAMEWORK::serve_remote_screen_image(char* output, int32_t output_size, int32_t* out_length)
{
    IMAGE* screen = get_screen_image(0);
    if (screen == nullptr || !screen->has_pixels() || output == nullptr)
        return false;
    FOLDER temp("$TEMP", true);
    char name[64];
    if (!temp.make_unique_file_name(name, sizeof name, ".jpg"))
        return false;
    DATA_FILE* file = temp.open_data_file(name, 1, 0);
    bool ok = file != nullptr && screen->save_jpeg(file, 95);
    if (file != nullptr)
        ok = close_data_file(file) && ok;
    int32_t length = 0;
    if (ok)
    {
        FILE* in = temp.open_file(name, "rb");
        ok = in != nullptr;
        if (in != nullptr)
        {
            const size_t got = std::fread(output, 1, static_cast<size_t>(output_size), in);
            ok = std::feof(in) != 0 && got > 0;
            length = static_cast<int32_t>(got);
            std::fclose(in);
        }
    }
    temp.delete_file(name);
    if (out_length != nullptr)
        *out_length = ok ? length : 0;
    return ok && length != 0;
}
