#pragma once
// Hands documents and web addresses to the desktop's own programs, and registers the
// program in the desktop's menu and on the user's desktop. External programs are always
// started with an argument vector (never through a shell) and in the background.
//
// Only http, https and mailto addresses and files inside the program's own folders are
// handed on, and no argument passed on may begin with "-".
#include <cstdint>

class FOLDER;

// Kinds of menu entries and desktop links.
constexpr uint8_t DESKTOP_KIND_APPLICATION = 1;
constexpr uint8_t DESKTOP_KIND_WEB_LINK = 2;
constexpr uint8_t DESKTOP_KIND_DOCUMENT = 3;

// Opens the folder's file (or, without a folder, the name or URL) with the desktop's
// opener.
void open_document(FOLDER* folder, const char* name);
// Starts the browser with the URL (blanks written as %20). Answers 1 when a browser
// was started, 0 when none was or the URL was refused.
int32_t open_url_in_browser(const char* url);

// Answer 1 when the entry or link was written, 0 otherwise.
int32_t create_menu_entry(uint8_t kind, const char* file, const char* arguments, const char* title,
                          const char* section, FOLDER* icon_folder, const char* icon_file, FOLDER* folder);
int32_t remove_menu_entry(const char* title, const char* section);
int32_t create_desktop_link(uint8_t kind, const char* file, const char* arguments, const char* title,
                            FOLDER* icon_folder, const char* icon_file, FOLDER* folder);
int32_t remove_desktop_link(const char* title);

// The desktop environment as DESKTOP (or, when unset, DESKTOP_SESSION) names it.
enum class DESKTOP_ENVIRONMENT
{
    neither,
    kde,
    gnome
};
DESKTOP_ENVIRONMENT get_desktop_environment();

// True when a location may be handed to an outside program: an http, https or mailto
// address, or a file (a path or a file: URL) inside one of the program's own folders.
// Nothing that begins with "-" passes.
bool is_location_allowed(const char* location);
// The title with every character other than a letter or digit made '_'.
void make_desktop_safe_name(const char* title, char* out, int32_t out_size);
