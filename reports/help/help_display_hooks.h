#pragma once
// What the help engine reaches of the layers above it: the browser that is shown, the
// help window and the desktop's browser. The application installs them at start-up;
// tests install recording fakes. Every hook may be null (then that part does nothing).
#include <cstdint>
#include <string>

class WM_SCREEN_OBJECT;

struct HELP_DISPLAY_HOOKS
{
    // The first open HTML browser's folder path and file name; false when no browser
    // exists. The file name may be empty (a browser that shows nothing).
    bool (*get_shown_browser_page)(std::string* folder_path, std::string* file_name) = nullptr;
    // The open game's history folder (news/html/history), false without a game.
    bool (*get_history_folder)(std::string* folder_path) = nullptr;
    // 1: help goes to the desktop's browser; anything else: the help window.
    int32_t (*get_help_dialog_mode)() = nullptr;
    // Whether a help window is open (then no second one is made).
    bool (*is_help_window_open)() = nullptr;
    // Makes a help window for a topic (non-empty) or for the numbers; null when none
    // could be made. attach adds it over the owner; for a page the hook attaches it to
    // the page's screen area.
    WM_SCREEN_OBJECT* (*make_help_window)(const std::string& topic, int32_t help_number, int32_t sub_number,
                                          int32_t extra_number) = nullptr;
    void (*attach_help_window)(WM_SCREEN_OBJECT* window, WM_SCREEN_OBJECT* owner, bool to_page_area) = nullptr;
    // Hands a file: URL to the desktop's browser.
    void (*open_url)(const char* url) = nullptr;
};

HELP_DISPLAY_HOOKS& help_display_hooks();
void reset_help_display_hooks();
