#pragma once
// ADD_MANAGER_DIALOG: adds, edits and deletes the human managers of one game (the open
// game or the one the new game page builds): names, nationality, date of birth, the
// commissioner mode, the protection from being fired, the starting team and the login
// password. A manager made here is set-up pending until the opener confirms the
// dialog (confirm_setup); only such a manager may change team, commissioner mode and
// password. The typed passwords stay in the pending manager's record in memory, are
// masked on screen and are stored hashed by HUMAN_MANAGER::finish_setup when the
// opener confirms; a wanted password that is empty or differs from its confirmation
// keeps the dialog open with a message (check_passwords).
//
// Main thread only.
#include <cstdint>
#include <string>

#include "gui/app/dialog_base.h"
#include "platform/kwel_string.h"

class DATABASE;
class DATE_SELECTOR;
class GUI_SKIN;
class HUMAN_MANAGER;
class WM_BUTTON;
class WM_CHECK_BOX;
class WM_GRID;
class WM_LIST_BOX;
class WM_MENU;
class WM_TEXT_EDIT;

class ADD_MANAGER_DIALOG : public DIALOG_BASE
{
  public:
    // The commands of the dialog's own controls, for its callback.
    enum : int32_t
    {
        FIRST_NAME_COMMAND = 1,
        LAST_NAME_COMMAND = 2,
        USE_PASSWORD_COMMAND = 3,
        PASSWORD_COMMAND = 4,
        CONFIRMATION_COMMAND = 5,
        COMMISSIONER_COMMAND = 7,
        ADD_WITH_PASSWORD_COMMAND = 8,
        DELETE_WITH_PASSWORD_COMMAND = 9,
        PASSWORD_ADD_OK_COMMAND = 10,
        PASSWORD_DELETE_OK_COMMAND = 12,
        CLOSE_COMMAND = 13,
        ADD_COMMAND = 14,
        DELETE_NEW_GAME_COMMAND = 15,
        DELETE_COMMAND = 16,
        DELETE_YES_COMMAND = 17,
        CANNOT_BE_FIRED_COMMAND = 18,
        UNEMPLOYED_COMMAND = 20,
        FIRST_TEAM_COMMAND = 21,
        LAST_TEAM_COMMAND = 10019,
        MANAGER_LIST_COMMAND = 20000,
        DATE_COMMAND = 30000,
        NATION_COMMAND = 40000,
    };

    // set_up: the set-up form (its cancel button is disabled and, without managers, a
    // new one is proposed). The first button has the positive kind, the second the
    // cancel kind; both go to callback with their owner and command.
    ADD_MANAGER_DIALOG(GUI_SKIN* skin, bool set_up, DATABASE* database, const char* title,
                       const char* ok_caption, intptr_t ok_owner, intptr_t ok_command,
                       const char* cancel_caption, intptr_t cancel_owner, intptr_t cancel_command,
                       WM_CALLBACK callback);
    ~ADD_MANAGER_DIALOG() override;

    bool setup();
    void create_manager_panel();
    void create_manager_list();
    // A manager's line in the list: his names (the selected one's as typed), his club.
    std::string get_list_caption(const HUMAN_MANAGER* manager) const;
    void show_selected_names_in_list();
    void add_spacer_row(int32_t row);
    WM_RESULT_CODE monitor() override;
    static WM_RESULT_CODE handle_callback(WM_SCREEN_OBJECT* object, intptr_t dialog, intptr_t command);

    // The openers' confirmation: false, with the message in problem, while a pending
    // manager wants a password that is empty or differs from its confirmation.
    bool check_passwords(std::string* problem) const;
    // What every opener does on its positive command: the selected manager gets the
    // typed names (and his picture is loaded once), every pending manager is appointed
    // to his team and finishes his set-up (a confirmed password is stored hashed), and
    // every manager with a team but no league yet is appointed.
    void confirm_setup();
    // The selected manager takes the names typed into the dialog, and his picture is
    // looked up once (the new game's "Start Game", which appoints nobody yet).
    void take_typed_names();
    // What the openers do on cancel: a manager with a team but no league loses it.
    static void cancel_setup(DATABASE* database);

    DATABASE* get_database() const { return database; }
    HUMAN_MANAGER* get_selected_manager() const { return selected; }
    const KWEL_STRING& get_first_name() const { return first_name; }
    const KWEL_STRING& get_last_name() const { return last_name; }
    WM_BUTTON* get_add_button() const { return add_button; }
    WM_BUTTON* get_delete_button() const { return delete_button; }
    WM_MENU* get_team_menu() const { return team_menu; }
    WM_GRID* get_manager_list() const { return list; }
    WM_GRID* get_manager_panel() const { return panel; }

  private:
    WM_RESULT_CODE handle(WM_SCREEN_OBJECT* object, intptr_t command);
    void add_manager(bool update_defaults);
    void delete_selected_manager();
    void select_manager(int32_t manager_id);
    void take_working_names();
    void fill_team_menu();
    bool password_wanted() const;
    int32_t count_active_managers() const;
    void open_password_prompt(bool for_add);
    void show_error(const char* text, intptr_t help_command);

    GUI_SKIN* skin = nullptr;
    DATABASE* database = nullptr;
    bool set_up = false;
    HUMAN_MANAGER* selected = nullptr;
    KWEL_STRING first_name;
    KWEL_STRING last_name;
    DATE_SELECTOR* date_selector = nullptr;
    WM_TEXT_EDIT* first_name_field = nullptr;
    WM_TEXT_EDIT* last_name_field = nullptr;
    WM_GRID* panel = nullptr;
    WM_GRID* list = nullptr;
    WM_MENU* team_menu = nullptr;
    WM_BUTTON* add_button = nullptr;
    WM_BUTTON* delete_button = nullptr;
    bool list_refresh = false;
    int16_t panel_width = 0;
};
