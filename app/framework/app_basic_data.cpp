// The basic game data built behind the splash, and the layout of the screen areas.
#include "app/framework/app_framework.h"

#include "app/framework/app_globals.h"
#include "app/framework/local_user.h"
#include "app/framework/page_registry.h"
#include "gui/core/wm_page_manager.h"
#include "gui/skin/gui_skin.h"
#include "html/browser_history.h"
#include "model/database/database.h"
#include "model/world/world.h"
#include "platform/fatal_error.h"
#include "platform/window.h"
#include "text/text_startup.h"
#include "util/log_file.h"
#include "util/txt_file_cache.h"

void APP_FRAMEWORK::load_basic_game_data()
{
    add_to_log_file("startup", "loading hints...");
    load_hints();
    // No face generator is built into the program yet: every person shows his
    // fallback picture.
    add_to_log_file("startup", "loading facegen & opengl...");
    add_to_log_file("startup", "facegen has NOT been loaded");
    // The databases start empty, named after the game opened last.
    if (db == nullptr)
        db = new DATABASE(local_user.last_game_name.c_str());
    add_to_log_file("startup", "db object created");
    if (db_new == nullptr)
        db_new = new DATABASE(local_user.last_game_name.c_str());
    add_to_log_file("startup", "db_new object created");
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

void APP_FRAMEWORK::layout_screen_areas()
{
    WM_PAGE_MANAGER* manager = app_page_manager;
    if (manager == nullptr || manager->area_count < 5)
        return;
    GUI_SKIN& skin = get_gui_skin();
    const int16_t w = get_screen_width(0), h = get_screen_height(0);
    auto constant = [&](const char* name) { return static_cast<int16_t>(skin.get_constant(name)); };
    const int16_t left = constant("MIDDLE_AREA_BORDER_LEFT_GAP"), right = constant("MIDDLE_AREA_BORDER_RIGHT_GAP");
    const int16_t top = constant("MIDDLE_AREA_BORDER_TOP_GAP"), bottom = constant("MIDDLE_AREA_BORDER_BOTTOM_GAP");
    WM_MANAGER* start = manager->get_area_container(AREA_START_SCREEN);
    WM_MANAGER* full = manager->get_area_container(AREA_FULL_SCREEN);
    WM_MANAGER* upper = manager->get_area_container(AREA_TOP);
    WM_MANAGER* lower = manager->get_area_container(AREA_BOTTOM_BAR);
    WM_MANAGER* content = manager->get_area_container(AREA_CONTENT);
    start->resize(w, h, true);
    full->resize(w, h, true);
    upper->resize(w, constant("UPPER_AREA_HEIGHT"), true);
    lower->resize(w, constant("LOWER_AREA_HEIGHT"), true);
    const int16_t upper_h = upper->height, lower_h = lower->height;
    content->resize(static_cast<int16_t>(w - left - right), static_cast<int16_t>(h - upper_h - lower_h - top - bottom),
                    true);
    content->move_to(left, static_cast<int16_t>(upper_h + top));
    lower->move_to(0, static_cast<int16_t>(upper_h + content->height + top + bottom));
    // Pop-up menus may cover the top of the bottom bar down to its ticker line.
    popup_bounds.left = 0;
    popup_bounds.top = 0;
    popup_bounds.right = static_cast<int16_t>(w - 1);
    popup_bounds.bottom = static_cast<int16_t>(lower->y + constant("LOWER_AREA_INFO_BAR_TICKER_Y_OFFSET") - 1);
}

void APP_FRAMEWORK::open_help_for_id(int32_t, int32_t, int32_t) {}

void APP_FRAMEWORK::open_help_index() {}
