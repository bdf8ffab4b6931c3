/*
 * Holds the process-wide state that the main loop, the remote view and shutdown share, and gives
 * it its start values. The four configuration files are built on first use behind accessor
 * functions, and window sizes come from a fixed table by index. The default window opener is
 * reached through a function pointer, so another can take its place. reset_app_globals puts
 * switches, settings and hooks back between tests; a start value written both at its definition
 * and there must be changed in both.
 */
#include "app/framework/app_globals.h"
#include "net/net_settings.h"
#include "gui/app/dialog_base.h"
#include "gui/app/message_box.h"
#include "reports/help/help_engine.h"
#include "app/framework/app_progress.h"
#include "app/framework/local_user.h"
#include "app/framework/page_link_lists.h"
#include "app/framework/vorn_style_sets.h"

#include "code/config_file.h"
#include "gui/widgets/wm_menu.h"
#include "platform/image.h"
#include "platform/window.h"

#include <cstdio>
#include <cstdlib>

bool continue_current_league = false;
bool facegen_disabled = false;
int32_t facegen_mode = 0;
bool debug_facegen = false;
int32_t create_data_file_mode = 0;
bool web_mode = false;
// Owned through this pointer: shutdown deletes the server and sets it back to null, and the main
// loop polls it only while it is not null.
WEB_SERVER* app_web_server = nullptr;
LAN_MESSENGER* app_lan_messenger = nullptr;
uint8_t test_mode = 0;

int32_t window_size_index = 0;
uint8_t full_screen_flag = 0;
int32_t data_file_update_result = 0;
int32_t table_sub_sort_key = 50;

// A volatile sig_atomic_t can be written from a signal handler without the reader seeing a
// half-written value.
volatile sig_atomic_t quit_requested = 0;
int32_t previous_run_end = PREVIOUS_RUN_ENDED_IN_ORDER;

APP_SETTINGS app_settings;

GAME_SOUND* app_sound = nullptr;
WM_PAGE_MANAGER* app_page_manager = nullptr;

namespace app_globals_impl
{
bool open_platform_window(const WINDOW_DESCRIPTION& description)
{
    if (open_window(description, 0))
        return true;
    // Said on the terminal as well: without a display the message box that follows may
    // have nowhere to appear, and a script or service manager reads the reason here.
    const char* display = std::getenv("DISPLAY");
    // An empty DISPLAY counts as unset, so the second message always has a name to print.
    if (display == nullptr || display[0] == '\0')
        std::fprintf(stderr, "Vorn Baseball: the window could not be opened: no X display is set (DISPLAY)\n");
    else
        std::fprintf(stderr, "Vorn Baseball: the window could not be opened on the X display \"%s\"\n", display);
    return false;
}

// Made on first use, like the files the platform builds before main: start-up points
// them at "$USERDATA/config".
CONFIG_FILE& config_file(int which)
{
    static CONFIG_FILE files[4];
    static bool named = false;
    // Each file is named once, because another init forgets what it has cached. reset_app_globals
    // does that on purpose and must pass the same names and flags.
    if (!named)
    {
        files[0].init("app", true);
        files[1].init("engine", true);
        files[2].init("paths", false);
        files[3].init("recent_paths", false);
        named = true;
    }
    return files[which];
}

// The rows are not sorted by size and are picked by position, so moving one changes the window
// that an existing window_size_index gives.
struct WINDOW_SIZE_ROW
{
    int16_t width;
    int16_t height;
};
// Each window is its resolution less 40 pixels of height (the taskbar's room).
constexpr WINDOW_SIZE_ROW window_sizes[12] = {
    {1024, 728}, {1280, 984}, {1600, 1160}, {1024, 680}, {1152, 824},  {1280, 680},
    {1280, 728}, {1280, 760}, {1360, 728},  {1440, 860}, {1680, 1010}, {1920, 1160},
};
} // namespace app_globals_impl

APP_WINDOW_OPENER app_window_opener = app_globals_impl::open_platform_window;
const FOLDER* app_install_folder = nullptr;
IMAGE app_screen_background;
bool app_splash_done = false;
bool app_splash_showing = false;
uint8_t app_logo_font = 0;
bool app_background_drawn = false;
bool app_text_engines_started = false;
bool app_remote_quit = false;

CONFIG_FILE& get_app_config() { return app_globals_impl::config_file(0); }
CONFIG_FILE& get_engine_config() { return app_globals_impl::config_file(1); }
CONFIG_FILE& get_paths_config() { return app_globals_impl::config_file(2); }
CONFIG_FILE& get_recent_paths_config() { return app_globals_impl::config_file(3); }

void get_window_size_of_index(int32_t index, int16_t* width, int16_t* height)
{
    // An index outside the table falls back to row 0: 5 gives 1280 x 680, while -1 and 12 both
    // give 1024 x 728.
    const app_globals_impl::WINDOW_SIZE_ROW& row =
        app_globals_impl::window_sizes[index >= 0 && index < 12 ? index : 0];
    *width = row.width;
    *height = row.height;
}

void reset_app_globals()
{
    reset_net_settings();
    continue_current_league = false;
    facegen_disabled = false;
    facegen_mode = 0;
    debug_facegen = false;
    create_data_file_mode = 0;
    web_mode = false;
    test_mode = 0;
    window_size_index = 0;
    full_screen_flag = 0;
    data_file_update_result = 0;
    height_unit = 0;
    weight_unit = 2;
    table_sub_sort_key = 50;
    menu_mode = 0;
    quit_requested = 0;
    previous_run_end = PREVIOUS_RUN_ENDED_IN_ORDER;
    // A fresh object takes its defaults from the member initialisers, so a new setting needs no
    // line here.
    app_settings = APP_SETTINGS{};
    app_window_opener = app_globals_impl::open_platform_window;
    app_install_folder = nullptr;
    app_splash_done = false;
    app_screen_background.set_size(0, 0);
    app_splash_showing = false;
    app_text_engines_started = false;
    app_remote_quit = false;
    app_logo_font = 0;
    app_background_drawn = false;
    reset_local_user();
    reset_app_progress();
    reset_page_link_lists();
    reset_vorn_style_sets();
    delete help_engine;
    // Shutdown deletes the help engine too; the null makes a later delete harmless.
    help_engine = nullptr;
    dialog_help_hook = nullptr;
    message_box_help_hook = nullptr;
    take_help_request_hook = nullptr;
    // Forget the caches: the next test points the files at its own folder.
    get_app_config().init("app", true);
    get_engine_config().init("engine", true);
    get_paths_config().init("paths", false);
    get_recent_paths_config().init("recent_paths", false);
}
