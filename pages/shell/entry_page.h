#pragma once
// ENTRY_PAGE: the start screen, alone in screen area 4 while no game is played: the ways
// into a game, the preferences and the exit down the left side, the version label, and
// one report per frame of what happened during start-up (the write check of the data
// folder, the previous run's end when it was no orderly one, the welcome dialog, the
// quit question, the command line's continue switch, the debug banner, the data files
// archive request, the patch and archive results).
//
// Page id 0: never in the page history. Its commands are ENTRY_PAGE::handle; a
// command registered in the shell command table (the start screen's table) runs its
// handler first.
//
// Main thread only.
#include <cstdint>
#include <string>

#include "gui/core/wm_page_base.h"

class WM_BUTTON;
class WM_SCRIPT;

enum START_SCREEN_COMMAND : int32_t
{
    START_CONTINUE_GAME = 1,
    START_LOAD_GAME = 2,
    START_NEW_CUSTOM_GAME = 3,
    START_PREFERENCES = 4,
    START_FORUM = 5,
    START_CREDITS = 6,
    START_EXIT = 7,
    START_APPLY_PREFERENCES = 8,
    START_CLOSE = 9,
    START_QUICK_START = 10,
    START_IMPORT_2007 = 11,
    START_CLOSE_DEBUG = 14,
    START_IMPORT_612 = 16,
    START_NEW_MAJOR_LEAGUE_GAME = 18,
    START_ARCHIVE_PATCH_LIST = 30,
    START_CLOSE_BOX = 31,
    START_ARCHIVE_COMPLETE_LIST = 32,
    START_RESET_GRAPHICS = 33,
    START_QUIT_YES = -6,
    START_CLOSE_ERROR = -10,
    START_LOAD_SELECTED_GAME = -11,
    START_HELP_LINK = -1026,
};

class ENTRY_PAGE : public WM_PAGE_BASE
{
  public:
    ENTRY_PAGE();
    ~ENTRY_PAGE() override;

    void create(WM_PAGE_MANAGER* manager) override;
    WM_RESULT_CODE handle(WM_SCREEN_OBJECT* object, intptr_t command, intptr_t value) override;
    WM_RESULT_CODE monitor() override;

    // True only after the data folders were copied into the user's folder and the paths
    // changed (the program must restart).
    static bool check_write_permissions();
    // Hides the start screen, shows the game's areas and builds the first page.
    static void open_starting_page();

    // "Continue Game (name)", or plain "Continue Game" without a game name.
    static std::string make_continue_caption(const char* game_name);
    // The banner of the debug options that are on (each line ends in a newline).
    static std::string make_debug_banner();

    std::string debug_info;
    bool show_debug_info = false;
    bool check_write_pending = true;
    int32_t archive_result = -2;
    // The title of the last box the monitor or a command opened (tests).
    std::string last_box_title;

    WM_BUTTON* row_icons[8] = {};
    WM_BUTTON* row_captions[8] = {};
    WM_BUTTON* exit_button = nullptr;

  private:
    // The question after a run that did not end in order; true when a box was opened.
    bool report_previous_run_end();
    bool open_box(const char* title, const char* text, int32_t count, const char* const captions[],
                  const int32_t commands[], const uint8_t kinds[]);
};

// The one start screen (null when none is registered).
extern ENTRY_PAGE* entry_page;
