#pragma once
// The application's process-wide state: the command-line switches, the window and unit
// settings, the configuration files, the settings the splash reads from "app", the
// quit request and the objects start-up creates. Start-up fills them; shutdown frees
// what they own; tests call reset_app_globals.
#include <csignal>
#include <cstdint>

#include "platform/kwel_string.h"
#include "util/utility_functions.h"

class CONFIG_FILE;
class FOLDER;
class GAME_SOUND;
class IMAGE;
class WM_PAGE_MANAGER;
struct WINDOW_DESCRIPTION;

// Command-line switches.
extern bool continue_current_league;
extern bool facegen_disabled;
extern int32_t facegen_mode;          // 0 not set, 1..3
extern bool debug_facegen;
extern int32_t create_data_file_mode; // 0..2
extern bool web_mode;
// The remote view's server: made and started in web mode only, else null.
class WEB_SERVER;
extern WEB_SERVER* app_web_server;
// The application's LAN messenger: made at start-up, idle (it opens no port) until a
// feature asks it to listen or connect.
class LAN_MESSENGER;
extern LAN_MESSENGER* app_lan_messenger;
extern uint8_t test_mode;             // 0..9

// Window and unit settings.
extern int32_t window_size_index; // 0..11
extern uint8_t full_screen_flag;
extern int32_t data_file_update_result;
// height_unit and weight_unit are the utilities' (util/utility_functions.h).
extern int32_t table_sub_sort_key;
// menu_mode is the toolkit's own (gui/widgets/wm_menu.h): the setting drives it.

// Set by the quit handler (the window's close request); the start screen acts on it.
extern volatile sig_atomic_t quit_requested;

// How the previous run of the program ended, as start-up found the two flags of "app"
// that only an orderly end clears: crashed_on_startup (its start-up did not finish) and
// program_running (it did not shut down in order). The start screen asks once, in the
// skin's dialog, whether to set the graphics settings back to their defaults.
enum PREVIOUS_RUN_END : int32_t
{
    PREVIOUS_RUN_ENDED_IN_ORDER = 0,
    PREVIOUS_RUN_DIED_STARTING = 1,
    PREVIOUS_RUN_DIED_RUNNING = 2,
    // Two starts in a row died before their start-up finished, so no question could be
    // asked: this start set the graphics settings back itself and says so.
    PREVIOUS_RUN_GRAPHICS_RESET = 3,
};
extern int32_t previous_run_end;

// The settings the splash step reads from "app" (see read_application_settings).
struct APP_SETTINGS
{
    bool enable_performance_tests = false;
    bool dump_in_game_commentary_to_file = false;
    bool show_rebuild_skin = false;
    bool sqldump_include_field_names_in_inserts = false;
    KWEL_STRING sqldump_csv_delimiter{","};
    bool sqldump_drop_table = true;
    bool sqldump_create_structure = true;
    // The key keep_it is read and its value not used; the flag it guards stays on.
    bool keep_it = true;
    int32_t ftp_timeout_milliseconds = 15000;
    int32_t http_timeout_milliseconds = 5000;
    int32_t facegen_detail_level = 3;
    int32_t endian_files_status = 0;
    uint8_t facegen_sepia_r = 206;
    uint8_t facegen_sepia_g = 189;
    uint8_t facegen_sepia_b = 163;
    double gl_perspective_near = 3.0;
    double gl_perspective_far = 5.5;
    double gl_scale = 0.55;
    bool facegen_female_faces = false;
    int32_t facegen_angle = 0;
    int32_t facegen_zoom = 1;
    int32_t handle_team_files_after_import = 0;
    int32_t help_dialog_mode = 0;
    int32_t online_mode = 2;
    // The online manual's host ("name" or "name:port"); empty: help pages come only from
    // this machine.
    KWEL_STRING online_manual_host;
    KWEL_STRING my_browser_exe;
    KWEL_STRING my_browser_cmd;
    bool enable_developer_tools = false;
};
extern APP_SETTINGS app_settings;

// The four configuration files of "$USERDATA/config": "app" and "engine" cached,
// "paths" and "recent_paths" read from the file every time.
CONFIG_FILE& get_app_config();
CONFIG_FILE& get_engine_config();
CONFIG_FILE& get_paths_config();
CONFIG_FILE& get_recent_paths_config();

// The sound object (null without sound) and the page manager (null before the window).
extern GAME_SOUND* app_sound;
extern WM_PAGE_MANAGER* app_page_manager;

// How the window is opened (the platform's open_window; tests open a headless screen
// of the size asked, or a smaller one to play a small display).
typedef bool (*APP_WINDOW_OPENER)(const WINDOW_DESCRIPTION& description);
extern APP_WINDOW_OPENER app_window_opener;
// The window size of an index: the resolution less 40 pixels of height; any other
// index gives 1024 x 728.
void get_window_size_of_index(int32_t index, int16_t* width, int16_t* height);

// The splash: its loading work done, and whether it still shows (the loop then runs
// at the frame interval).
extern bool app_splash_done;
extern bool app_splash_showing;
extern bool app_text_engines_started;
// An injected frame of the remote view answered quit: the next step ends the loop.
extern bool app_remote_quit;

// The screen background as start-up drew it (the picture "background" at the screen's
// size): the start screen shows it again once the splash, drawn over it, has gone.
extern IMAGE app_screen_background;
// The skin's background picture is behind the areas (false after a snapshot replaced it).
extern bool app_background_drawn;
// The skin's font "vera" that logos are drawn with (0 when the skin has none).
extern uint8_t app_logo_font;

// The installation folder start-up works from (null: the program file's folder; tests
// point it at a temporary install tree).
extern const FOLDER* app_install_folder;

// Every global above back to its start value, the configuration files forgotten (tests).
void reset_app_globals();

class DATABASE;
// Tests record the shutdown's steps through it; null in the program.
extern void (*app_shutdown_step_hook)(const char* step);
// How shutdown saves a loaded game: to its own folder, closing it.
extern bool (*app_save_game)(DATABASE* database);
