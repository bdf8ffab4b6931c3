#pragma once
// UPPER_AREA_PAGE: the top strip of the screen for the whole run (screen area 0, page id
// 0, never in the page history): the title bar naming the page below it, and the main
// menu bar with the history buttons, the drop-down menus, the auto-play button, the
// search box, the league selector and the current manager's status lines.
//
// The title is kept by the page and pushed into its widgets whenever they exist; every
// create builds the widgets anew from the open game (the menus come from the menu model,
// main_menu_model.h) and then shows the stored title.
//
// Main thread only.
#include <cstdint>
#include <string>

#include "gui/core/wm_page_base.h"
#include "pages/shell/main_menu_model.h"
#include "platform/image.h"
#include "platform/include/colour.h"

class WM_BUTTON;
class WM_IMAGE;
class WM_MENU;
class WM_SCRIPT;
class WM_SCREEN_OBJECT;
class WM_TEXT_EDIT;

class UPPER_AREA_PAGE : public WM_PAGE_BASE
{
  public:
    UPPER_AREA_PAGE();
    ~UPPER_AREA_PAGE() override;

    void create(WM_PAGE_MANAGER* manager) override;
    WM_RESULT_CODE handle(WM_SCREEN_OBJECT* object, intptr_t command, intptr_t value) override;
    WM_RESULT_CODE monitor() override;

    // main is required; sub and every image may be null. Colours of the no-colour value
    // (0) mean the skin's defaults.
    bool set_title(const char* main, const char* sub, const COLOUR& title_colour,
                   const COLOUR& background_colour, const IMAGE* title_image, const IMAGE* left_image,
                   const IMAGE* right_image);
    bool set_title_script_strings();
    bool set_title_script_images();
    void enable_menus(bool on);
    bool refresh_recent_menu();
    bool refresh_bookmark_menu();

    // Fetches the league's newer league file into this manager's copy and reopens the
    // game; answers the text the user is told. When the manager who was current is not
    // in the loaded game, the manager selection opens on the next frame.
    std::string load_online_league_file();
    // The developer's timing of the basic operations (random numbers, allocations,
    // texts, files, sorting the players): one line per step in the log, which only trace
    // mode writes, then a box. Without an open game the steps that need its files and
    // players are skipped, each with a line saying so.
    void run_performance_test();

    // The next frame opens the manager selection (must choose).
    void request_manager_selection() { manager_selection_request = true; }

    // The title as stored (tests).
    const std::string& get_main_title() const { return main_title; }
    const std::string& get_sub_title() const { return sub_title; }
    bool has_sub_title() const { return sub_title_set; }
    COLOUR get_title_colour() const { return title_colour; }
    COLOUR get_background_colour() const { return background_colour; }
    bool are_images_identical() const { return images_identical; }

    // The widgets (null before the first create).
    WM_SCRIPT* title_centre = nullptr;
    WM_SCRIPT* title_main = nullptr;
    WM_SCRIPT* title_sub = nullptr;
    WM_IMAGE* left_image_widget = nullptr;
    WM_IMAGE* right_image_widget = nullptr;
    WM_SCRIPT* title_frame = nullptr;
    WM_SCRIPT* menu_bar = nullptr;
    WM_BUTTON* back_button = nullptr;
    WM_BUTTON* next_button = nullptr;
    WM_MENU* menus[MAIN_MENU_COUNT] = {};
    WM_TEXT_EDIT* search_box = nullptr;
    WM_SCRIPT* search_icon = nullptr;
    WM_BUTTON* team_button = nullptr;
    WM_BUTTON* manager_name_button = nullptr;
    // The model the widgets were built from at the last create.
    MAIN_MENU_STATE menu_state;
    bool menus_enabled = false;
    // The last enable_menus said off: the next build keeps them off.
    bool menus_switched_off = false;

  private:
    void forget_widgets();
    void build_menu_bar(int16_t area_width);
    void build_status_lines(int16_t area_width, int16_t button_height);
    WM_MENU* make_menu(int16_t x, int16_t height, const MENU_MODEL& model, bool status_styles,
                       const char* button_style);
    void fill_menu(WM_MENU* menu, const std::vector<MENU_ENTRY_MODEL>& entries, bool status_styles);
    bool refill_list_menu(MAIN_MENU_ID id);

    std::string main_title;
    std::string sub_title;
    bool sub_title_set = false;
    COLOUR title_colour = 0;
    COLOUR background_colour = 0;
    IMAGE title_image;
    IMAGE left_image;
    IMAGE right_image;
    bool images_identical = false;
    bool manager_selection_request = false;
};

// The one top area (null before it is built and after it is gone).
extern UPPER_AREA_PAGE* upper_area_page;
// Set when the recent pages were cleared; the top area's monitor refreshes the Recent
// menu on the next frame.
extern bool recent_menu_refresh_request;
// The same for the Bookmarks menu. Page changes and the menus' own commands ask through
// these flags: a menu is never refilled inside the callback of one of its own lines.
extern bool bookmark_menu_refresh_request;

// Reads the menu model's state from the open game (the current DATABASE, the local user,
// the page link lists, the app configuration).
MAIN_MENU_STATE read_main_menu_state();
// Whether a page command of the top area has a handler: its own case or one registered
// in the shell command table.
bool is_main_menu_command_available(int32_t command);

// The widget callback of every top-area control and of the dialogs and boxes it opens:
// UPPER_AREA_PAGE::handle with the command and the second value.
WM_RESULT_CODE upper_area_callback(WM_SCREEN_OBJECT* object, intptr_t command, intptr_t value);
