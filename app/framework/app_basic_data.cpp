// The basic game data built behind the splash, and the layout of the screen areas.
#include "app/framework/app_framework.h"
#include "app/framework/app_manual_source.h"

#include <cctype>
#include <typeinfo>

#include "app/framework/page_base.h"

#include "app/framework/app_globals.h"
#include "app/framework/local_user.h"
#include "app/framework/page_registry.h"
#include "gui/app/dialog_base.h"
#include "gui/app/message_box.h"
#include "gui/core/wm_page_manager.h"
#include "gui/skin/gui_skin.h"
#include "html/browser.h"
#include "html/browser_history.h"
#include "model/database/database.h"
#include "model/world/world.h"
#include "platform/fatal_error.h"
#include "platform/window.h"
#include "reports/help/help_display_hooks.h"
#include "reports/help/help_engine.h"
#include "text/text_startup.h"
#include "util/file_operations.h"
#include "util/log_file.h"
#include "util/open_game.h"
#include "util/txt_file_cache.h"

namespace app_basic_data_impl
{
// Reports the first entry of open_browsers only. On false both output strings are left untouched,
// so the caller must test the answer before using them.
bool get_shown_browser_page(std::string* folder_path, std::string* file_name)
{
    if (open_browsers.count <= 0 || open_browsers.items[0] == nullptr)
        return false;
    // The cast is unchecked: whatever is put into open_browsers must be a BROWSER.
    const auto* browser = static_cast<const BROWSER*>(open_browsers.items[0]);
    *folder_path = browser->get_shown_folder().path_text();
    *file_name = browser->get_shown_file().c_str();
    return true;
}

bool get_history_folder(std::string* folder_path)
{
    const FOLDER* history = get_open_game_folder(OPEN_GAME_FOLDER_HTML_HISTORY);
    if (history == nullptr)
        return false;
    *folder_path = history->path_text();
    return true;
}

// Reads the setting at each call, so a changed preference counts from the next help request on.
int32_t get_help_dialog_mode()
{
    return app_settings.help_dialog_mode;
}

// The help a dialog class declares: its class name in lower case names its entry of
// the help table (the dialog number) or, for the toolkit's dialogs, its help topic; a
// dialog with neither shows the help index, so F1 is never lost.
} // namespace app_basic_data_impl

// Turns the dialog's run-time class name into a help name and tries three targets in order: a
// numbered entry of the help table, a template file of that name, then the index.
void APP_FRAMEWORK::open_declared_dialog_help(DIALOG_BASE* dialog)
{
    if (help_engine == nullptr || dialog == nullptr)
        return;
    // GCC and Clang write a global class name with its length in front: TEST_DIALOG comes as
    // "11TEST_DIALOG". Skipping the digits and lowering the case leaves "test_dialog", so renaming
    // a dialog class also changes the help it finds.
    const char* mangled = typeid(*dialog).name();
    while (*mangled >= '0' && *mangled <= '9')
        ++mangled;
    std::string name;
    // tolower is undefined for negative values, so each char passes through unsigned char first.
    for (const char* c = mangled; *c; ++c)
        name += static_cast<char>(std::tolower(static_cast<unsigned char>(*c)));
    int32_t number = -1;
    int32_t sub = 0;
    help_engine->lookup_page_name(name, number, sub);
    // Only numbers above 0 count as an entry; the starting value -1 falls through to the template
    // test. There the name check comes before the file test, so a refused name is never joined to
    // the folder.
    if (number > 0)
        help_engine->show_dialog_help(dialog, number, 0, 0);
    else if (HELP_ENGINE::is_safe_help_name(name) &&
             does_file_exist((name + ".tpl").c_str(), help_engine->get_templates_folder()))
        help_engine->show_help_topic(dialog, name.c_str());
    else
        help_engine->show_help_index(dialog);
}

// Null means that the box has no window to run: there is no engine or box, the help was shown
// another way, a help window is already open, or none could be made.
WM_DIALOG* APP_FRAMEWORK::open_message_box_help(BLOCKING_MSG_BOX* box)
{
    if (help_engine == nullptr || box == nullptr)
        return nullptr;
    std::string topic = box->message != nullptr ? box->message : "";
    // The whole message text is tried as a topic name. An ordinary sentence without a template of
    // that name ends up at "message_box".
    if (!HELP_ENGINE::is_safe_help_name(topic) ||
        !does_file_exist((topic + ".tpl").c_str(), help_engine->get_templates_folder()))
        topic = "message_box";
    const HELP_DISPLAY_HOOKS& hooks = help_display_hooks();
    if (hooks.get_help_dialog_mode != nullptr && hooks.get_help_dialog_mode() == 1)
    {
        help_engine->show_help_topic(box, topic.c_str());
        return nullptr;
    }
    if (hooks.make_help_window == nullptr || (hooks.is_help_window_open != nullptr && hooks.is_help_window_open()))
        return nullptr;
    // The hook hands over a plain screen object, but the box can run only a WM_DIALOG. Any other
    // object is deleted here, and deleting null does nothing; a dialog passes to the caller.
    WM_SCREEN_OBJECT* window = hooks.make_help_window(topic, 0, 0, 0);
    auto* dialog = dynamic_cast<WM_DIALOG*>(window);
    if (dialog == nullptr)
        delete window;
    return dialog;
}

namespace app_basic_data_impl
{
// The hooks and the manual source are set at every call, while the engine is made only once, so
// the early return must stay below them.
void start_help_engine()
{
    dialog_help_hook = APP_FRAMEWORK::open_declared_dialog_help;
    message_box_help_hook = APP_FRAMEWORK::open_message_box_help;
    take_help_request_hook = []
    {
        // Reads and clears in one go, so one request is answered once however often the hook is
        // asked.
        const bool pending = help_requested;
        help_requested = false;
        return pending;
    };
    HELP_DISPLAY_HOOKS& hooks = help_display_hooks();
    hooks.get_shown_browser_page = get_shown_browser_page;
    hooks.get_history_folder = get_history_folder;
    hooks.get_help_dialog_mode = get_help_dialog_mode;
    install_online_manual_source(app_settings.online_manual_host.c_str());
    if (help_engine != nullptr)
        return;
    help_engine = new HELP_ENGINE();
    add_to_log_file("startup", "Help engine loaded");
    help_engine->load_page_names();
    add_to_log_file("startup", "Help engine ID list filled");
    help_engine->check_help_files();
    add_to_log_file("startup", "Help files checked");
}
} // namespace app_basic_data_impl

// Each object is made only when its global is still null, so a second call keeps the databases,
// cache and history that exist. The hints are read again each time.
void APP_FRAMEWORK::load_basic_game_data()
{
    add_to_log_file("startup", "loading hints...");
    load_hints();
    // No face generator is built into the program yet: every person shows his
    // fallback picture.
    add_to_log_file("startup", "loading facegen & opengl...");
    add_to_log_file("startup", "facegen has NOT been loaded");
    app_basic_data_impl::start_help_engine();
    // The databases start empty, named after the game opened last.
    if (db == nullptr)
        db = new DATABASE(local_user.last_game_name.c_str());
    add_to_log_file("startup", "db object created");
    if (db_new == nullptr)
        db_new = new DATABASE(local_user.last_game_name.c_str());
    add_to_log_file("startup", "db_new object created");
    // Tested apart from db_new itself, so a db_new that already existed without a world gets one
    // too.
    if (db_new->world == nullptr)
        db_new->world = new WORLD();
    add_to_log_file("startup", "db_new->world object created");
    // The text engine and, with cache_templates, the templates (each step logs itself).
    if (!app_text_engines_started)
        app_text_engines_started = start_text_engines();
    if (txt_file_cache == nullptr)
        txt_file_cache = new TXT_FILE_CACHE();
    add_to_log_file("startup", "text file cache created");
    if (page_history == nullptr)
        page_history = new BROWSER_HISTORY();
    add_to_log_file("startup", "browser history object created");
}

// Pure arithmetic without globals. With w 1000, h 700, upper 60, lower 40, side gaps 10 and top
// and bottom gaps 5, the content is 590 high and 980 wide at (10, 65), and the bottom bar starts
// at 60 + 590 + 5 + 5 = 660, ending exactly at the window's edge.
SCREEN_AREA_LAYOUT compute_screen_areas(const SCREEN_AREA_CONSTANTS& c, int16_t w, int16_t h)
{
    SCREEN_AREA_LAYOUT l;
    l.areas[AREA_START_SCREEN] = {0, 0, w, h};
    l.areas[AREA_FULL_SCREEN] = {0, 0, w, h};
    l.areas[AREA_TOP] = {0, 0, w, c.upper_height};
    // Positive only when the window is higher than the two bars and two gaps together.
    const auto content_h = static_cast<int16_t>(h - c.upper_height - c.lower_height - c.top_gap - c.bottom_gap);
    l.areas[AREA_CONTENT] = {c.left_gap, static_cast<int16_t>(c.upper_height + c.top_gap),
                             static_cast<int16_t>(w - c.left_gap - c.right_gap), content_h};
    l.areas[AREA_BOTTOM_BAR] = {0, static_cast<int16_t>(c.upper_height + content_h + c.top_gap + c.bottom_gap), w,
                                c.lower_height};
    // Pop-up menus may cover the top of the bottom bar down to its ticker line.
    l.popup_right = static_cast<int16_t>(w - 1);
    // The bound is the last row a pop-up may use, hence the minus 1: a bar at 660 with ticker
    // offset 12 gives 671.
    l.popup_bottom = static_cast<int16_t>(l.areas[AREA_BOTTOM_BAR].y + c.ticker_offset - 1);
    return l;
}

// Reads the skin's constants and the window size afresh, so it has to run again after either
// changes.
void APP_FRAMEWORK::layout_screen_areas()
{
    WM_PAGE_MANAGER* manager = app_page_manager;
    // The loop below addresses areas 0 to 4. With fewer areas nothing is changed, popup_bounds
    // included.
    if (manager == nullptr || manager->area_count < 5)
        return;
    GUI_SKIN& skin = get_gui_skin();
    auto constant = [&](const char* name) { return static_cast<int16_t>(skin.get_constant(name)); };
    SCREEN_AREA_CONSTANTS c;
    c.upper_height = constant("UPPER_AREA_HEIGHT");
    c.lower_height = constant("LOWER_AREA_HEIGHT");
    c.left_gap = constant("MIDDLE_AREA_BORDER_LEFT_GAP");
    c.right_gap = constant("MIDDLE_AREA_BORDER_RIGHT_GAP");
    c.top_gap = constant("MIDDLE_AREA_BORDER_TOP_GAP");
    c.bottom_gap = constant("MIDDLE_AREA_BORDER_BOTTOM_GAP");
    c.ticker_offset = constant("LOWER_AREA_INFO_BAR_TICKER_Y_OFFSET");
    const SCREEN_AREA_LAYOUT l = compute_screen_areas(c, get_screen_width(0), get_screen_height(0));
    // The same number indexes the manager's containers and the computed rectangles, so the AREA_
    // constants must follow the order in which the manager holds its areas.
    for (int16_t area = 0; area < 5; ++area)
    {
        WM_MANAGER* container = manager->get_area_container(area);
        const SCREEN_AREA_RECT& r = l.areas[area];
        container->resize(r.width, r.height, true);
        container->move_to(r.x, r.y);
    }
    popup_bounds.left = 0;
    popup_bounds.top = 0;
    popup_bounds.right = l.popup_right;
    popup_bounds.bottom = l.popup_bottom;
}

void APP_FRAMEWORK::open_help_for_id(int32_t help_id, int32_t sub_id_1, int32_t sub_id_2)
{
    // Tests record the help requests through the hook instead of opening help.
    if (page_base_services().open_help != nullptr)
    {
        page_base_services().open_help(help_id, sub_id_1, sub_id_2);
        return;
    }
    // Null stands for the dialog here, as these requests do not come from one.
    if (help_engine != nullptr)
        help_engine->show_dialog_help(nullptr, help_id, sub_id_1, sub_id_2);
}

void APP_FRAMEWORK::open_help_topic(const char* topic)
{
    if (help_engine != nullptr && topic != nullptr)
        help_engine->show_help_topic(nullptr, topic);
}

void APP_FRAMEWORK::open_help_index()
{
    if (help_engine != nullptr)
        help_engine->show_help_index(nullptr);
}
