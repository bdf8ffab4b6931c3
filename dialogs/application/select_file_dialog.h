#pragma once
// SELECT_FILE_DIALOG: the program's own chooser of a file or a folder. A row of
// navigation buttons (Up, Previous, Next, Favorites, Create folder, Open, Drives), the
// current path, a list of the folder's sub-folders and files (at most 1000 rows) and a
// bottom row that is a name entry (save mode) or an information line. The caller's
// buttons (help, positive, cancel) belong to the DIALOG_BASE set and report to the
// caller's callback; on its positive command the caller reads current_folder, in file
// modes get_selected_path, and calls store_selected_path.
//
// Main thread only.
#include <cstdint>
#include <string>
#include <vector>

#include "gui/app/dialog_base.h"
#include "platform/folder.h"
#include "platform/folder_scan.h"
#include "util/standard_folders.h"

class CONFIG_FILE;
class ENTER_TEXT_DIALOG;
class TEMP_STRING_RING;
class WM_BUTTON;
class WM_GRID;
class WM_MENU;
class WM_SCRIPT;
class WM_TEXT_EDIT;

// Mode bits.
typedef uint8_t SELECT_FILE_MODE;
enum : SELECT_FILE_MODE
{
    SELECT_FILE_SAVE_MODE = 1,
    SELECT_FILE_IMAGES_ONLY = 2,
    SELECT_FILE_RESTORE_LAST_FOLDER = 4,
    SELECT_FILE_FIXED_FILE_NAME = 8,
    SELECT_FILE_FOLDER_MODE = 16,
};

// A favourite folder of the chooser's menu: the well-known folders' record.
typedef STANDARD_FOLDER FAVORITE_FOLDER;

// One row of a folder listing.
struct FILE_LIST_ENTRY
{
    FOLDER folder;
    std::string name;
    bool is_folder = false;
    FILE_INFO info;
};

constexpr int32_t SELECT_FILE_ROW_LIMIT = 1000;

class SELECT_FILE_DIALOG : public DIALOG_BASE
{
  public:
    // Up to three caller buttons (caption, owner, command, kind), all reporting to the
    // callback. Any text may be null (empty); the favourites are copied.
    SELECT_FILE_DIALOG(GUI_SKIN* skin, const char* title, const FOLDER& start, const char* initial_name,
                       SELECT_FILE_MODE mode, const char* default_extension, CONFIG_FILE* recent_paths,
                       const char* key, const DIALOG_BUTTON_SPEC* buttons, int32_t button_count,
                       const FAVORITE_FOLDER* fixed_favorites, int32_t fixed_favorite_count);
    ~SELECT_FILE_DIALOG() override;

    // The chosen name with the default extension appended when it does not end with it
    // (no dot added); empty in folder mode. A name and extension over 255 characters
    // give an empty text (the positive button is off for them).
    const char* get_selected_path(TEMP_STRING_RING* ring) const;
    // Records current_folder in the key's recent folders and the stored favourites.
    void store_selected_path();

    bool setup();
    void refresh();
    void update_positive_button();
    WM_RESULT_CODE monitor() override;
    static WM_RESULT_CODE handle_callback(WM_SCREEN_OBJECT* object, intptr_t dialog, intptr_t command);

    // "/home/x/games" shortened from the left: each component of four or more characters
    // but the last becomes "..." until the text fits the width (measured by the caller).
    static bool shorten_path_once(std::string& text);
    // Whether the name passes images_only.
    static bool is_image_name(const char* name);
    // The name with the extension, as get_selected_path gives it (empty when too long).
    static std::string make_selected_path(const char* name, const char* extension, SELECT_FILE_MODE mode);
    // The folder name New Folder accepts: not empty, no "/", "\", ".", ".." or control
    // characters.
    static bool is_acceptable_folder_name(const char* name);

    FOLDER current_folder;
    FOLDER start_folder;
    FOLDER scan_folder;
    std::string selected_name;
    SELECT_FILE_MODE flags = 0;
    std::string default_extension;
    CONFIG_FILE* recent_paths_file = nullptr;
    std::string recent_key;
    bool exact_match = false;
    WM_MENU* favorites_menu = nullptr;
    WM_MENU* drives_menu = nullptr;
    WM_GRID* grid = nullptr;
    WM_BUTTON* create_button = nullptr;
    WM_BUTTON* previous_button = nullptr;
    WM_BUTTON* next_button = nullptr;
    WM_BUTTON* up_button = nullptr;
    WM_BUTTON* open_button = nullptr;
    WM_SCRIPT* info_label = nullptr;
    WM_TEXT_EDIT* name_edit = nullptr;
    std::vector<FILE_LIST_ENTRY> entries;
    bool refresh_needed = false;
    bool clear_name = false;
    bool drives_view = false;
    bool remember_folder = true;
    WM_SCRIPT* path_label = nullptr;
    int16_t grid_left = 0, grid_top = 0, grid_right = 0, grid_bottom = 0;
    int16_t visible_rows = 0;
    std::vector<FOLDER> visited_folders;
    int32_t visited_position = 0;
    std::vector<FAVORITE_FOLDER> favorites;
    int32_t fixed_favorite_count = 0;
    bool keep_scroll = false;
    // Rows of the last listing (the note row included).
    int32_t listed_rows = 0;
    bool note_row_shown = false;

    // The one New Folder dialog open (its "Create" reads its text).
    static ENTER_TEXT_DIALOG* new_folder_dialog;
    // The last message box the chooser opened (tests): its title.
    static std::string last_box_title;

  private:
    void open_box(const char* title, const char* text);
    void make_path_label();
    void list_folder();
    void add_row(WM_SCREEN_OBJECT* row);
};
