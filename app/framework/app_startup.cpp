// Start-up: the command line, the folders, the configuration files, the crash guard,
// the window, the sound and the settings, ending on the splash screen.
#include "app/framework/app_framework.h"
#include "gui/app/table.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include "app/framework/app_globals.h"
#include "code/config_file.h"
#include "gui/widgets/wm_menu.h"
#include "gui/core/wm_dirty_rectangles.h"
#include "gui/core/wm_page_manager.h"
#include "gui/widgets/wm_grid.h"
#include "gui/widgets/wm_logo.h"
#include "gui/widgets/wm_transition.h"
#include "model/people/face_tables.h"
#include "platform/fatal_error.h"
#include "platform/folder.h"
#include "platform/image.h"
#include "platform/kwel_string.h"
#include "platform/platform_poll.h"
#include "platform/program_entry.h"
#include "platform/window.h"
#include "sim/playbyplay/game_sound.h"
#include "platform/app_hooks.h"
#include "util/data_archive.h"
#include "util/file_operations.h"
#include "util/log_file.h"
#include "util/random_numbers.h"
#include "util/standard_folders.h"

namespace app_startup_impl
{
// The start-up flag counts starts in a row that died before their splash step was done:
// at this many nobody could have been asked, and start-up resets the graphics itself.
constexpr int32_t starts_died_before_reset = 2;

struct SWITCH_ROW
{
    const char* text;
    void (*apply)();
};

// Every test runs and later ones win: create_data_file_all also holds create_data_file,
// and the test modes are tried from 1 up, so the highest digit present wins.
constexpr SWITCH_ROW switches[] = {
    {"continue_current_league", [] { continue_current_league = true; }},
    {"nofacegen", [] { facegen_disabled = true; }},
    {"facegenmode0", [] { facegen_mode = 1; }},
    {"facegenmode1", [] { facegen_mode = 2; }},
    {"facegenmode2", [] { facegen_mode = 3; }},
    {"debugfacegen", [] { debug_facegen = true; }},
    {"create_data_file", [] { create_data_file_mode = 1; }},
    {"create_data_file_all", [] { create_data_file_mode = 2; }},
    {"testmode1", [] { test_mode = 1; }},
    {"testmode2", [] { test_mode = 2; }},
    {"testmode3", [] { test_mode = 3; }},
    {"testmode4", [] { test_mode = 4; }},
    {"testmode5", [] { test_mode = 5; }},
    {"testmode6", [] { test_mode = 6; }},
    {"testmode7", [] { test_mode = 7; }},
    {"testmode8", [] { test_mode = 8; }},
    {"testmode9", [] { test_mode = 9; }},
};

// Whether the text holds the word as a whole blank-separated argument, case ignored.
bool has_whole_argument(const char* line, const char* word)
{
    const size_t length = std::strlen(word);
    for (const char* p = line; *p != '\0';)
    {
        while (*p == ' ')
            ++p;
        const char* end = p;
        while (*end != '\0' && *end != ' ')
            ++end;
        if (static_cast<size_t>(end - p) == length && strncasecmp(p, word, length) == 0)
            return true;
        p = end;
    }
    return false;
}

bool fail(KWEL_STRING& problem, const char* text)
{
    problem = text;
    return false;
}

bool fail(KWEL_STRING& problem, const std::string& text)
{
    problem = text.c_str();
    return false;
}

// A folder that holds the named sub-folder.
bool holds(const FOLDER& folder, const char* name)
{
    FOLDER probe = folder;
    return probe.enter(name, false);
}

bool same_folder(const char* variable_a, const char* variable_b)
{
    FOLDER a, b;
    return a.set_from_path(variable_a, false, nullptr, false, true) &&
           b.set_from_path(variable_b, false, nullptr, false, true) && a.is_same_folder(b);
}

// The log lines of the folder resolution: which place each data folder came from.
void log_folder_choices(const char* cust_path, const char* user_path)
{
    FOLDER cust("$MYCUSTDATA"), user("$MYUSERDATA");
    std::string cust_line, user_line;
    if (cust_path != nullptr && *cust_path != '\0')
        cust_line = std::string("Set DMPT_CUST_DATA to ") + cust.get_path() +
                    " due to path_cust_data setting in paths config file";
    else if (same_folder("$MYCUSTDATA", "$USERPREFS"))
        cust_line = std::string("Successfully tried to open $USERPREFS/database, using ") + cust.get_path() +
                    " as DMPT_CUST_DATA now";
    else
        cust_line = std::string("Successfully tried to open DMPT_BASE_DATA/database, using ") + cust.get_path() +
                    " as DMPT_CUST_DATA now";
    if (user_path != nullptr && *user_path != '\0')
        user_line = std::string("Set DMPT_USER_DATA to ") + user.get_path() +
                    " due to path_user_data setting in paths config file";
    else if (same_folder("$MYUSERDATA", "$MYBASEDATA"))
        user_line = std::string("Successfully tried to open DMPT_BASE_DATA/saved_games, using ") + user.get_path() +
                    " as DMPT_USER_DATA now";
    else
        user_line = std::string("Successfully tried to open $USERPREFS/saved_games, using ") + user.get_path() +
                    " as DMPT_USER_DATA now";
    add_to_log_file("startup", cust_line.c_str());
    add_to_log_file("startup", user_line.c_str());
}

// The two logos compiled into the program: a ball (73 x 73) and a plain plate with the
// maker's bar (195 x 80). Drawn, not stored, so there is nothing to load or lose.
void draw_ball_logo(IMAGE& image)
{
    image.set_size(73, 73);
    image.clear(0, true);
    const COLOUR leather = make_colour(255, 240, 236, 224);
    const COLOUR stitch = make_colour(255, 200, 30, 40);
    for (int y = 0; y < 73; ++y)
        for (int x = 0; x < 73; ++x)
        {
            const int dx = x - 36, dy = y - 36;
            const int d = dx * dx + dy * dy;
            if (d <= 35 * 35)
                image.fill_rect(static_cast<int16_t>(x), static_cast<int16_t>(y), static_cast<int16_t>(x),
                                static_cast<int16_t>(y), (d >= 22 * 22 && d <= 24 * 24 && (dx < -10 || dx > 10)) ? stitch : leather,
                                false);
        }
}

void draw_maker_logo(IMAGE& image)
{
    image.set_size(195, 80);
    image.clear(make_colour(255, 20, 40, 70), true);
    image.fill_rect(0, 60, 194, 67, make_colour(255, 200, 30, 40), false);
    image.fill_rect(10, 15, 184, 22, make_colour(255, 240, 236, 224), false);
    image.fill_rect(10, 35, 120, 42, make_colour(255, 240, 236, 224), false);
}

void show_splash_screen()
{
    static LOGO_PICTURE pictures[3];
    FOLDER data("$MYBASEDATA");
    pictures[0].picture.load_file(&data, "vorn");
    pictures[0].placement = 0;
    pictures[0].offset = 10;
    draw_ball_logo(pictures[1].picture);
    pictures[1].placement = LOGO_RIGHT | LOGO_BOTTOM;
    pictures[1].offset = 10;
    draw_maker_logo(pictures[2].picture);
    pictures[2].placement = LOGO_LEFT | LOGO_BOTTOM;
    pictures[2].offset = 10;
    app_splash_showing = true;
    set_logo_frame_hook(APP_FRAMEWORK::logo_displaying);
    show_logo_pictures(app_page_manager, pictures, 3, 0, APP_FRAMEWORK::create_starting_pages, 0, 0, 500);
    // The splash's pictures were copied into the logo; the sources are not needed.
    for (LOGO_PICTURE& p : pictures)
        p.picture.set_size(0, 0);
}
} // namespace app_startup_impl

namespace asu = app_startup_impl;

void APP_FRAMEWORK::read_command_line_switches(const char* line)
{
    if (line == nullptr || *line == '\0')
        return;
    for (const asu::SWITCH_ROW& row : asu::switches)
        if (strcasestr(line, row.text) != nullptr)
            row.apply();
    // Only as an argument of its own: a folder named so in the program's path must not
    // open a network port.
    if (asu::has_whole_argument(line, "web_server_mode"))
        web_mode = true;
}

bool APP_FRAMEWORK::handle_quit_request(int32_t)
{
    quit_requested = 1;
    return false;
}

void APP_FRAMEWORK::open_saved_games_folder(FOLDER* folder)
{
    if (folder != nullptr)
        folder->set("$SAVEDGAMES");
}

bool APP_FRAMEWORK::open_graphics()
{
    WINDOW_DESCRIPTION description;
    description.title = "Vorn Baseball 9";
    int16_t width = 0, height = 0;
    get_window_size_of_index(window_size_index, &width, &height);
    description.full_screen = full_screen_flag != 0;
    description.width = description.full_screen ? -1 : width;
    description.height = description.full_screen ? -1 : height;
    description.min_width = -1;
    description.max_width = -1;
    description.max_height = -1;
    description.min_height = height;
    if (!app_window_opener(description))
        return false;
    return get_screen_height(0) >= 650;
}

void APP_FRAMEWORK::init_application(int16_t argc, char** argv)
{
    KWEL_STRING line;
    for (int16_t i = 0; i < argc && argv != nullptr && argv[i] != nullptr; ++i)
    {
        if (i > 0)
            line.append(" ");
        line.append(argv[i]);
    }
    startup(line);
    if (web_mode)
    {
        // Every picture the remote view sends is a finished one.
        default_dialog_transition = WM_TRANSITION{};
        default_drop_down_transition = WM_TRANSITION{};
    }
}

void APP_FRAMEWORK::startup(const KWEL_STRING& command_line)
{
    KWEL_STRING problem;
    if (!try_startup(command_line, problem))
        fatal_error("%s", problem.c_str());
}

bool APP_FRAMEWORK::try_startup(const KWEL_STRING& command_line, KWEL_STRING& problem)
{
    // 1. Process-wide defaults.
    // Long operations rest briefly in their platform steps; the main loop's step waits
    // for input between frames (see main_loop_step).
    set_idle_wait(20);
    install_application_services(true);
    // KWEL_RANDOM_SEED replays one run's draws exactly (tests of the whole program).
    const char* seed = std::getenv("KWEL_RANDOM_SEED");
    seed_random_generator(seed != nullptr && *seed != '\0' ? static_cast<uint32_t>(std::strtoul(seed, nullptr, 10))
                                                           : static_cast<uint32_t>(std::time(nullptr)));
    debug_facegen = false;

    // 2. Switches.
    read_command_line_switches(command_line.c_str());

    // 3-7. The installation, its data and skins, and the user's configuration folder.
    FOLDER base;
    if (app_install_folder != nullptr)
        base = *app_install_folder;
    else
        base.set_system_folder(0, nullptr, false);
    set_base_path(base, APPLICATION_PATH_NAME);
    FOLDER data = base;
    if (!data.enter("data", false))
    {
        data = base;
        if (!data.go_to_parent() || !data.enter("data", false))
            return asu::fail(problem, "Unable to open the program data folder! Please reinstall Vorn Baseball.");
    }
    if (!asu::holds(data, "skins"))
        return asu::fail(problem, std::string("Unable to open the skins folder in ") + data.get_path() +
                                      "! Please reinstall Vorn Baseball.");
    FOLDER config;
    if (!config.set_from_path("$USERDATA", true, nullptr, true, true))
        return asu::fail(problem,
                         "Unable to open or create the application data folder! Please reinstall Vorn Baseball.");
    const std::string user_data_path = config.get_path();
    if (!config.enter("config", true))
        return asu::fail(problem, "Unable to open or create the application data folder in " + user_data_path +
                                      "! Please reinstall Vorn Baseball.");
    for (CONFIG_FILE* file : {&get_app_config(), &get_engine_config(), &get_paths_config(), &get_recent_paths_config()})
        static_cast<FOLDER&>(*file) = config;

    // 8. "app" and "engine" with their defaults when missing.
    if (!get_app_config().exists(config) && !create_app_config_file(config))
        return asu::fail(problem, "Unable to create the config file /config/app in your application data folder! "
                                  "Please reinstall Vorn Baseball.");
    if (!get_engine_config().exists(config) && !create_engine_config_file(config))
        return asu::fail(problem, "Unable to create the config file /config/engine in your application data "
                                  "folder! Please reinstall Vorn Baseball.");

    // 9. Crash guard. Both flags are set now and only an orderly end clears them
    // (crashed_on_startup also the splash step, once its work is done), so a flag found
    // set means the previous run died. Nothing is reset unasked: the start screen asks,
    // in the skin's own dialog, whether the graphics settings go back to their defaults.
    // Only when starts keep dying before that question can appear are they reset here.
    CONFIG_FILE& app = get_app_config();
    int32_t died_starting = 0;
    int32_t died_running = 0;
    if (!app.get_number(app, "crashed_on_startup", &died_starting, false) || died_starting < 0)
        died_starting = 0;
    if (!app.get_number(app, "program_running", &died_running, false))
        died_running = 0;
    int32_t starting_flag = 1;
    if (died_starting >= asu::starts_died_before_reset)
    {
        APP_FRAMEWORK::reset_graphics_settings();
        previous_run_end = PREVIOUS_RUN_GRAPHICS_RESET;
    }
    else if (died_starting > 0)
    {
        previous_run_end = PREVIOUS_RUN_DIED_STARTING;
        starting_flag = died_starting + 1;
    }
    else
        previous_run_end = died_running == 1 ? PREVIOUS_RUN_DIED_RUNNING : PREVIOUS_RUN_ENDED_IN_ORDER;
    if (previous_run_end != PREVIOUS_RUN_ENDED_IN_ORDER)
        add_to_log_file("startup", "The previous run of the program did not end in order");
    app.set_number(app, "crashed_on_startup", starting_flag, false);
    app.set_number(app, "program_running", 1, false);

    // 10. Trace mode.
    int32_t trace = 0;
    trace_mode = (app.get_number(app, "trace_mode", &trace, false) && trace == 1) ||
                 command_line.find("tracemode", 0, false) >= 0;

    // 11. Folder resolution, with the user's folder overrides.
    char cust_path[CONFIG_VALUE_LIMIT + 1] = {};
    char user_path[CONFIG_VALUE_LIMIT + 1] = {};
    CONFIG_FILE& paths = get_paths_config();
    if (!paths.get_value(paths, "path_cust_data", cust_path) || cust_path[0] != '/')
        cust_path[0] = '\0';
    if (!paths.get_value(paths, "path_user_data", user_path))
        user_path[0] = '\0';
    PROGRAM_PATHS_SETUP setup;
    setup.base_folder = &base;
    setup.cust_data_path = cust_path;
    setup.user_data_path = user_path;
    char text[1024];
    if (!register_program_path_variables(setup, text, sizeof text))
        return asu::fail(problem, text);
    asu::log_folder_choices(cust_path, user_path);

    // 12. Where everything went.
    constexpr const char* trace_rows[][2] = {
        {"This is the DMPT_BASE path now: ", "$MYBASE"},
        {"This is the DMPT_BASE_DATA path now: ", "$MYBASEDATA"},
        {"This is the DMPT_APP_DATA path now: ", "$MYAPPDATA"},
        {"This is the DMPT_CUST_DATA path now: ", "$MYCUSTDATA"},
        {"This is the DMPT_USER_DATA path now: ", "$MYUSERDATA"},
        {"This is the DMPT_SAVEDGAMES path now: ", "$SAVEDGAMES"},
    };
    if (trace_mode)
        for (const auto& row : trace_rows)
        {
            FOLDER folder(row[1]);
            add_to_log_file("startup", (std::string(row[0]) + folder.get_path()).c_str());
        }

    // 13. The customisable data's own folders.
    for (const char* name : {"tables", "misc", "ballcaps", "jerseys"})
    {
        FOLDER folder("$MYCUSTDATA");
        folder.enter(name, true);
    }
    // The shared uniform pictures a game's jerseys and caps are brought from.
    init_program_picture_folders();
    // What new persons' hair and beards are drawn from until the face generator loads
    // its own layers. A data folder without the face kit simply has no such table.
    {
        FOLDER faces("$MYCUSTDATA");
        if (faces.enter("facegen", false) && does_file_exist("face_tables.txt", faces))
            face_tables().load_from_file(std::string(faces.get_path("face_tables.txt")).c_str());
    }

    // 14. Data files the installation brought since the last start.
    data_file_update_result = check_for_data_files_update();

    // 15. The window.
    uint8_t full = 0;
    if (!app.get_byte(app, "FULL_SCREEN", &full, false))
        full = 0;
    full_screen_flag = full;
    int32_t size = 0;
    if (!app.get_number(app, "WINDOW_SIZE", &size, false) || size < 0 || size > 11)
        size = 0;
    window_size_index = size;
    if (!open_graphics())
        return asu::fail(problem, "Unable to open graphics. Make sure your screen resolution is at least 1024*768 "
                                  "and that your windows taskbar is not set to always remain on top.");

    // 16. Sound: the program goes on without it.
    if (app_sound == nullptr)
    {
        app_sound = new GAME_SOUND();
        app_sound->load_custom_data_sounds();
        ballpark_sound = app_sound;
    }

    // 17-18. The user, the tuning factors and the unit settings.
    load_local_user();
    read_engine_factors();
    app.get_number(app, "HEIGHT_UNIT", &height_unit, false);
    app.get_number(app, "WEIGHT_UNIT", &weight_unit, false);
    app.get_number(app, "TABLE_SUB_SORT_KEY", &table_sub_sort_key, false);
    table_sub_sort_key_code = table_sub_sort_key;
    app.get_number(app, "MENU_MODE", &menu_mode, false);

    // 19. Display defaults the toolkit takes from the application.
    grid_wheel_factor = 2;

    // 20. The interface: the page manager of five screen areas and the background
    // every repaint starts from.
    if (app_page_manager == nullptr)
        app_page_manager = new WM_PAGE_MANAGER(5, -1);
    const int16_t sw = get_screen_width(0), sh = get_screen_height(0);
    IMAGE background;
    FOLDER base_data("$MYBASEDATA");
    if (!background.load_file(&base_data, "background", sw, sh))
    {
        add_to_log_file("startup", "Failed to load background image");
        return asu::fail(problem, "APP_FRAMEWORK::startup - Failed to load background image. Please reinstall VORN.");
    }
    add_dirty_rectangle(0, 0, static_cast<int16_t>(sw - 1), static_cast<int16_t>(sh - 1));
    IMAGE& screen_background = app_page_manager->backgrounds[0];
    screen_background.set_size(sw, sh);
    screen_background.clear(0xFF000000u, true);
    background.draw_to(static_cast<int16_t>((sw - background.get_width()) / 2),
                       static_cast<int16_t>((sh - background.get_height()) / 2), &screen_background, BLIT_MODE_COPY);
    app_screen_background.set_size(sw, sh);
    app_screen_background.copy_from(screen_background);
    if (IMAGE* screen = get_screen_image(0); screen != nullptr && screen->has_pixels())
        screen->copy_from(screen_background);

    // 21. The splash; the slow loading runs behind it.
    asu::show_splash_screen();
    return true;
}
