#pragma once
// PAGE_BASE: the base of every content page (the pages between the top area and the
// bottom bar). It draws the background and records the page in the page history when
// the page is created, sets the title and with it the current page link and the recent
// pages, serves the answers of the program-wide questions and the help ids of the
// pages' buttons, and asks those questions from its per-frame monitor: quit the
// program, quit as manager, confirm a pending player or coach action, an attention
// notice (the pending alert), whose page it then opens.
//
// The area pages and the actions are later work: they are reached through the hooks of
// PAGE_BASE_SERVICES, and a missing hook does nothing (a missing title hook succeeds).
//
// Main thread only.
#include <cstdint>
#include <string>

#include "gui/core/wm_page_base.h"
#include "platform/include/colour.h"
#include "platform/kwel_string.h"

class BROWSER_HISTORY_ENTRY;
class IMAGE;
class PAGE_LINK;
class WM_SCREEN_OBJECT;

// An action that waits for the user's confirmation (a player action 1..171 or a coach
// action 201..301), set by the action menus; the page monitor asks its question.
struct PENDING_ACTION
{
    int32_t person_id = 0;
    int32_t team_id = 0;
    int32_t action_id = 0;
    int32_t value = 0;
    bool question = false;
    KWEL_STRING question_text;
    // Names the question, so only its own answer acts on it (0: none).
    uint32_t token = 0;
};
extern PENDING_ACTION pending_action;
// Set by the main menu and the manager home page: the monitor asks "Quit" (as manager).
extern bool quit_as_manager_requested;
// Set by the main menu's "HELP (F1)": the page shown answers it as it answers F1, on
// the next frame, and clears it.
extern bool help_requested;
// The link title set_title saw last (empty at start).
extern std::string last_link_title;

// What the pages reach of later work. Every hook may be null.
struct PAGE_BASE_SERVICES
{
    // The top area page's title bar; null: nothing drawn, success.
    bool (*set_upper_title)(const char* main_title, const char* sub_title, COLOUR colour_1, COLOUR colour_2,
                            const IMAGE* const images[3]) = nullptr;
    // The top area page's Recent and Bookmarks menus rebuilt; null: nothing to rebuild.
    bool (*refresh_recent_menu)() = nullptr;
    bool (*refresh_bookmark_menu)() = nullptr;
    // The menus of the bottom bar and the top area on or off (auto-play on the
    // simulation page switches them off).
    void (*enable_menus)(bool enable) = nullptr;
    // Performs a player or coach action for the page; the action checks the manager's
    // rights again when it runs.
    void (*perform_action)(int32_t page_id, const PENDING_ACTION& action, bool confirmed) = nullptr;
    // The coach contract offer (extension for 205).
    void (*open_coach_contract_dialog)(int32_t coach_id, bool extension) = nullptr;
    // The question boxes; null builds a skinned MESSAGE_BOX added over the page. Tests
    // record them. buttons: caption, command, kind (DIALOG_BUTTON_KIND) per button.
    struct BOX_BUTTON
    {
        const char* caption;
        int32_t command;
        uint8_t kind;
    };
    // Records the help requests of APP_FRAMEWORK::open_help_for_id instead of showing
    // help (tests); null in the program, where the help engine answers.
    void (*open_help)(int32_t help_id, int32_t sub_id_1, int32_t sub_id_2) = nullptr;
    // Later pages and dialogs the navigation callback opens: the action menus at the
    // mouse position, the "Auto-play to date..." dialog over the page, the browser page
    // of a link's file, and the folder and file of the report shown last (false: none).
    void (*open_player_action_menu)(int32_t player_id, int32_t page_id) = nullptr;
    void (*open_coach_action_menu)(int32_t coach_id) = nullptr;
    void (*open_sim_dialog)() = nullptr;
    // The live game screen on a prepared game of the schedule (the exhibition dialog
    // opens its game through it); answers the page manager's result, 0 when the game
    // cannot be played.
    int32_t (*open_live_game)(class SCHEDULED_GAME* scheduled) = nullptr;
    // The commissioner's "Create Fictional Player(s)" dialog over the page, and the import
    // of the historical players found in a database folder (true when it succeeded);
    // their buttons stay disabled while none is installed.
    void (*open_create_player_dialog)() = nullptr;
    bool (*import_historical_players)(const class FOLDER& folder) = nullptr;
    bool (*open_browser_page)(WM_SCREEN_OBJECT* link) = nullptr;
    bool (*get_shown_report)(std::string* folder_path, std::string* file_name) = nullptr;
    WM_SCREEN_OBJECT* (*make_box)(const char* title, const char* text, const BOX_BUTTON* buttons,
                                  int32_t count) = nullptr;
};
PAGE_BASE_SERVICES& page_base_services();
// The quit flags, the pending action and the last link title cleared, the hooks removed.
void reset_page_base_state();
// F1 or the main menu's help request while a full-screen page of the game screen (the
// live game, the replay viewer) is shown: the help of the dialog over it, or the game
// screen's help on the tab it shows. The frame loop calls it after the pages' monitors,
// so a page that serves the key itself keeps it.
void serve_full_screen_page_help();

class PAGE_BASE : public WM_PAGE_BASE
{
  public:
    // Registers the page in the content area (the page shown there before is deleted
    // by the page manager when this one is shown).
    explicit PAGE_BASE(int32_t page_id);
    ~PAGE_BASE() override = default;

    void create(WM_PAGE_MANAGER* manager) override;
    WM_RESULT_CODE handle(WM_SCREEN_OBJECT* object, intptr_t user_data_1, intptr_t user_data_2) override;
    WM_RESULT_CODE monitor() override;
    void update_history_entry() override;
    bool is_same_page(WM_PAGE_BASE* other) override;

    // The page's own commands, parameters and screen objects.
    virtual WM_RESULT_CODE handle_page(WM_SCREEN_OBJECT* object, intptr_t user_data_1, intptr_t user_data_2) = 0;
    virtual bool write_to_page_link(PAGE_LINK* link) = 0;
    virtual void create_page() = 0;
    virtual WM_RESULT_CODE monitor_page() { return 0; }
    // The page's help: its help number and the sub-number of what it shows (the page id
    // and 0 unless the page has tabs of its own help).
    virtual void get_page_help(int32_t* help_number, int32_t* sub_number) const;
    virtual void page_hook() {}

    bool set_title(const char* main_title, const char* sub_title, const char* link_title, COLOUR colour_1 = 0,
                   COLOUR colour_2 = 0, const IMAGE* const images[3] = nullptr);
    // help id 0 or less: 20000004.
    void message_box_ok_help(const char* title, const char* text, int32_t help_id);
    // help id below 0: no Help button.
    void message_box_ok_cancel(const char* title, const char* text, int32_t ok_command, int32_t cancel_command,
                               int32_t help_id);
    // A question with "Yes" and "No", each sending its command to the page.
    void message_box_yes_no(const char* title, const char* text, int32_t yes_command, int32_t no_command);
    // Shows the dialog over the page (a top-level object of its area).
    void add_dialog(WM_SCREEN_OBJECT* dialog, int32_t placement);

    const std::string& get_main_title() const { return main_title; }
    const std::string& get_sub_title() const { return sub_title; }
    BROWSER_HISTORY_ENTRY* get_history_entry() const { return history_entry; }

  protected:
    std::string main_title;
    std::string sub_title;
    bool has_sub_title = false;
    bool titles_shown = false;
    WM_SCREEN_OBJECT* question_box = nullptr;
    BROWSER_HISTORY_ENTRY* history_entry = nullptr;

  private:
    // F1 or the main menu's help request: the help of the dialog open over the page, or
    // else the page's own; the request is cleared either way.
    void serve_help_request();
    WM_SCREEN_OBJECT* open_box(const char* title, const char* text, const PAGE_BASE_SERVICES::BOX_BUTTON* buttons,
                               int32_t count);
    void perform_pending_action(int32_t replacement_action);
    void quit_as_manager();
};
