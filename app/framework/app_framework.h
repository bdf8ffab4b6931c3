#pragma once
// APP_FRAMEWORK: the application itself. It starts the program (command line, folders,
// configuration files, crash guard, window, sound, tuning factors, splash screen), runs
// one interface frame per main-loop step, and shuts everything down in a fixed order.
// It also keeps the machine-wide settings of the "app" and "engine" files and their
// setters, and the team palette look-up of the skin.
//
// The class holds no data: its state lives in the globals of app_globals.h. Dialogs and
// pages are reached only through registries they fill.
//
// Main thread only.
#include <cstdint>
#include <string>

#include "gui/core/wm_types.h"
#include "gui/skin/team_palette.h"
#include "platform/include/colour.h"

class CONFIG_FILE;
class BLOCKING_MSG_BOX;
class DIALOG_BASE;
class WM_DIALOG;
class DATABASE;
class IMAGE;
class WM_SCREEN_OBJECT;
class WM_SCRIPT;
class PAGE_LINK;
class FOLDER;
class KWEL_STRING;
class PERSON;
class WM_BUTTON;

constexpr uint32_t APP_TEAM_COLOR_COUNT = TEAM_PALETTE_COUNT;

class APP_FRAMEWORK
{
  public:
    // ---- Start-up ------------------------------------------------------------------
    // Joins every argument, argv[0] included, with single blanks and starts up; in web
    // mode the remote view is then prepared.
    static void init_application(int16_t argc, char** argv);
    // The whole start-up. Returns only when it succeeded; a fatal condition ends the
    // program with its text.
    static void startup(const KWEL_STRING& command_line);
    // The same steps, answering false with the fatal text in problem instead of ending
    // the program (tests and the headless runners).
    static bool try_startup(const KWEL_STRING& command_line, KWEL_STRING& problem);
    // Sets the switch globals from the joined command line (each switch a substring,
    // case ignored; web_server_mode only as a whole argument).
    static void read_command_line_switches(const char* command_line);
    // Opens (or reopens) the window from the window size index and the full-screen
    // flag; true when it opened and the screen is at least 650 pixels high.
    static bool open_graphics();
    // The local user profile (config/user.dat); kept empty until the profile exists.
    static void load_local_user();
    static void save_local_user();
    // Moves the folder object to $SAVEDGAMES.
    static void open_saved_games_folder(FOLDER* folder);
    // The quit handler the platform asks on the window's close request: notes the
    // request and answers false, so the platform leaves the loop to the interface.
    static bool handle_quit_request(int32_t unused);
    // Installs (true) or removes (false) the program's services that lower layers call
    // through their hooks, in one fixed order; the headless runners call it too.
    static void install_application_services(bool install);

    // ---- Splash --------------------------------------------------------------------
    // The splash frame hook: on its first call loads the skin (the configured one, then
    // any other), starts the text engines and clears the start-up crash flag.
    static void logo_displaying();
    // The splash's end callback: lays the areas out, builds the three fixed pages the
    // registry holds (placeholders naming them until they exist) and shows the start
    // screen alone.
    static WM_RESULT_CODE create_starting_pages();
    // Behind the splash, when the user data is installed: hints, the face generator
    // (none yet), the two databases, the text engine and templates, the history text
    // cache and the page history, each step logged under "startup".
    static void load_basic_game_data();
    // Sizes and places the screen areas for the current window from the skin's
    // constants (top, bottom bar, content between them, full screen, start screen).
    static void layout_screen_areas();
    // The in-game help: a help number with its sub-numbers (dialogs, message boxes,
    // help links, the pages' help), a named topic, the help index. Nothing happens
    // before the help engine exists.
    static void open_help_for_id(int32_t help_id, int32_t sub_id_1, int32_t sub_id_2);
    static void open_help_topic(const char* topic);
    static void open_help_index();
    // F1 in a dialog without a Help button (installed as the dialogs' help hook).
    static void open_declared_dialog_help(DIALOG_BASE* dialog);
    // Help in a blocking message box (installed as the boxes' help hook): the topic the
    // box's text names when there is one, else the help on message boxes. Answers the
    // window for the box to run, null when the help went to the desktop's browser.
    static WM_DIALOG* open_message_box_help(BLOCKING_MSG_BOX* box);

    // ---- Main loop and shutdown ---------------------------------------------------------
    // Serves at most one remote request in web mode, then runs one interface frame;
    // false when the frame answered -1.
    static bool main_loop_step();
    static bool run_gui_frame();
    static void shutdown_application();
    // Frees everything in its fixed order (the user profile is saved first, the open
    // game once, to its own folder).
    static void shutdown();
    // The remote view's "index.html": a parameter "x,y" clicks there over two frames.
    // True when the page was written (out_length holds its length).
    static bool serve_remote_index_page(char** parameters, int16_t parameter_count, char* output,
                                        int32_t output_size, int32_t* out_length);
    // The remote view's "screen.jpg": the screen as a JPEG of quality 95.
    static bool serve_remote_screen_image(char* output, int32_t output_size, int32_t* out_length);
    // Web mode: makes the remote view's server, registers its two pages and listens on
    // the configured address and port, printing the address with the run's token on
    // standard output and in the log; a port that cannot be opened is fatal error 0x51.
    static void start_remote_view();
    // One step of a blocking box in web mode: the remote view is served, its click
    // answered by the box.
    static void serve_remote_view_in_box(class BLOCKING_MSG_BOX* box);

    // ---- Settings ---------------------------------------------------------------------
    static void set_menu_mode(int32_t value);
    static void set_weight_unit(int32_t value);
    static void set_height_unit(int32_t value);
    static void set_table_sub_sort_key(int32_t value);
    // The face generator's picture options and what an online import does with a
    // fetched team file (0 keep, 1 delete, 2 rename).
    static void set_facegen_zoom(int32_t value);
    static void set_facegen_angle(int32_t value);
    static void set_handle_team_files_after_import(int32_t value);
    // Unchanged only when value is the very text the global holds.
    static void set_field_delimiter(const KWEL_STRING& value);
    static void set_full_screen(uint8_t flag);
    // WINDOW_SIZE, FULL_SCREEN and CURRENT_SKIN back to their defaults in "app" (0, 0,
    // "vorn modern"), used from the next start on; false when the file refused a key.
    static bool reset_graphics_settings();
    // The crash flags of "app": start-up sets both, the splash step clears
    // crashed_on_startup once its work is done, and every orderly end (Quit, Exit Game,
    // the window's close, a termination signal) clears both through shutdown.
    static void clear_crash_flags();
    // The key's text in "app", or null when missing; one shared 256-byte buffer.
    static const char* read_app_config_string(const char* key);
    static bool write_app_config_string(const char* key, const char* value);
    // The game a new one has just replaced as the open game (db is the new one): the
    // content area's pages and their history point into the old game, so a page of the
    // new game (the database information) takes the area and the old pages are let go
    // while the old game still exists; the old game is closed and deleted after them, at
    // the end of the frame when one is under way, and the page lists read again.
    static void close_replaced_game(DATABASE* previous);
    // Writes a new "app" or "engine" file with its defaults, byte for byte.
    static bool create_app_config_file(const FOLDER& folder);
    static bool create_engine_config_file(const FOLDER& folder);
    // The 26 tuning factors from "engine" (a missing key gives 100).
    static void read_engine_factors();
    // The settings the splash step reads from "app", each with its check.
    static void read_application_settings();

    // ---- Progress box ----------------------------------------------------------------
    // The one shared progress box of long work. Showing while a box is open re-titles
    // and resets it; with no box open the others do nothing and answer 0 (false).
    static WM_RESULT_CODE show_progress_bar(const char* title, const char* message, int32_t total, bool with_cancel);
    static WM_RESULT_CODE set_progress_bar_message(const char* text);
    static WM_RESULT_CODE step_progress_bar();
    static void set_progress_bar_position(int32_t position);
    // True once after each click on Cancel.
    static bool is_progress_bar_cancelled();
    static WM_RESULT_CODE close_progress_bar();
    static bool is_progress_bar_open();
    // Changes the current hint when it has been current for 60 ms per character; every
    // hint comes once, in random order, before any repeats.
    static void rotate_progress_hint();
    // Reads hints.txt (one hint a line, empty lines skipped) into the hint lists.
    static bool load_hints();

    // ---- Page links ----------------------------------------------------------------------
    // False (out unchanged) while no page has been shown.
    static bool get_current_page_link(PAGE_LINK* out);
    // Also the home link while it is unset (never the new-game page), and the default
    // link while that is unset.
    static void set_current_page_link(const PAGE_LINK& link);
    static void get_home_page_link(PAGE_LINK* link);
    static void set_home_page_link(const PAGE_LINK& link);
    static void get_default_page_link(PAGE_LINK* link);
    static bool add_recent_page_link(const PAGE_LINK& link);
    static bool get_recent_page_link(int32_t index, PAGE_LINK* out);
    static bool remove_recent_page_link(int32_t index);
    static void free_recent_page_links();
    static bool add_bookmark_page_link(const PAGE_LINK& link);
    static bool get_bookmark_page_link(int32_t index, PAGE_LINK* out);
    static bool remove_bookmark_page_link(int32_t index);
    static void free_bookmark_page_links();
    // The open game's files, each written through a temporary file (within a save the
    // save's own set of files takes them).
    static void save_recent_page_links();
    static void save_bookmark_page_links();
    static void load_recent_page_links();
    static void load_bookmark_page_links();
    // direction 0 forward, 1 back: rebuilds the page of the neighbouring history entry;
    // 10 when a page was built, else 0.
    static WM_RESULT_CODE move_in_page_history(int32_t direction);

    // ---- Navigation ------------------------------------------------------------------
    // The callback of every name, Back and Next, link text and auto-play command: the
    // command (GLOBAL_COMMAND, -1000 .. -1026) in user data 1, its argument in 2.
    static WM_RESULT_CODE global_handle_callback(WM_SCREEN_OBJECT* object, intptr_t command, intptr_t argument);
    // "file://" with the folder and file, every byte outside the unreserved set and "/"
    // percent-encoded, backslashes turned to slashes first.
    static std::string make_file_address(const char* folder_path, const char* file_name);

    // ---- Skin -------------------------------------------------------------------------
    // The skin colour of a team palette index (0 "TEAM_COLOR_BLACK" .. 18
    // "TEAM_COLOR_SILVER_1"); outside the palette the default title background.
    static COLOUR get_team_color(uint32_t index);
    static const char* get_team_color_name(uint32_t index);
    // Plain rectangles (inclusive corners) in the named background styles; the caller
    // adds and owns them.
    static WM_SCRIPT* create_yellow_background(int16_t left, int16_t top, int16_t right, int16_t bottom);
    static WM_SCRIPT* create_blue_background(int16_t left, int16_t top, int16_t right, int16_t bottom);
    static WM_SCRIPT* create_light_grey_background(int16_t left, int16_t top, int16_t right, int16_t bottom);
    static WM_SCRIPT* create_grey_background(int16_t left, int16_t top, int16_t right, int16_t bottom);
    static WM_SCRIPT* create_black_background(int16_t left, int16_t top, int16_t right, int16_t bottom);
    static WM_SCRIPT* create_white_background(int16_t left, int16_t top, int16_t right, int16_t bottom);
    // A ROUND_BOX added to the parent, which owns it.
    static void add_round_box(WM_SCREEN_OBJECT* parent, int16_t x, int16_t y, int16_t width, int16_t height);
    // The skin's "BACKGROUND_IMAGE" at the screen's size behind the areas; unforced it
    // does nothing while that picture is already there.
    static bool draw_background_image(bool force);
    // The image (the screen, as a rule) centred as the background; the next unforced
    // draw_background_image puts the skin's picture back.
    static void set_background_from_image(const IMAGE& image);

    // ---- Person pictures and game folder backups (person_pictures.cpp, database_backup.cpp) ----
    // Looks the person's picture up when its kind (PERSON::photo_status) is still 0 and
    // keeps the kind found: 1 to 4 named files, 5 and 6 id files, 7 none. True for a file.
    static bool find_person_picture_files(PERSON* person);
    // The picture file name of the person's kind (kind 0 becomes 7); "" without a person.
    static KWEL_STRING get_person_picture_file_name(PERSON* person);
    // Loads the picture into the image (emptied first); with use_fallback a person
    // without one gets the team picture's cut-out or the skin's default photo.
    static bool load_person_picture_file(PERSON* person, IMAGE* image, const char* file_name, bool use_fallback);
    static bool load_person_picture(PERSON* person, IMAGE* image, bool use_fallback);
    // A bare "player_", "coach_" or "manager_" id name; kind 1 player, 2 coach, 3 human
    // manager (below 1: from the name), id below 1: from the name. 0 for any other name.
    static int32_t load_picture_by_file_name(IMAGE* image, const char* file_name, int32_t person_kind, int32_t id,
                                             bool use_fallback);
    // Installs (true) or removes the picture hooks persons ask.
    static void install_person_picture_service(bool install);
    // The copy walk of backups and restores: 1 when everything was copied, 0 at the first
    // failure. The backup's walk leaves the report folders out and copies only files
    // modified after time_limit (INT32_MIN: all) or missing from the target, raising
    // newest_time to the newest file seen. cut_length: leading characters of a folder's
    // path left out of the progress text.
    static int32_t copy_folder_tree(const FOLDER& source, const FOLDER& target, int32_t* files_seen,
                                    int32_t* files_copied, int32_t cut_length);
    static int32_t copy_database_folder_for_backup(const FOLDER& source, const FOLDER& target, int32_t* files_seen,
                                                   int32_t* files_copied, int32_t time_limit, int32_t* newest_time,
                                                   int32_t cut_length);

    // ---- Dragging players (drag_and_drop.cpp) --------------------------------------------
    // The drag callback of every draggable player entry and marker (installed as the
    // program's drag handler): event 1 keeps the start point, event 4 hands the drop to
    // the page on screen through its drop places; always 0.
    static int32_t handle_drag_and_drop(WM_BUTTON* dragged, WM_SCREEN_OBJECT* target, int16_t x, int16_t y,
                                        int32_t event, intptr_t value, intptr_t source);
};
