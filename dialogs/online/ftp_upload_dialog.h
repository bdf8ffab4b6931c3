#pragma once
// FTP_UPLOAD_DIALOG: "Create Reports & FTP Upload", the online league's report site
// publisher, and the settings dialogs of the same report sets. Page 0 chooses which
// pages each league gets, the report level, the days and the images, and creates the
// reports; page 1 sends them to the league's server file by file, packs them into one
// archive and sends that, or copies them into a folder. The choosing, writing, sending,
// packing and copying are REPORT_UPLOAD_ENGINE's (net/online/report_upload.h); the
// dialog shows its choices, drives its steps one a frame and shows what it reports.
//
// Modes: 0 interactive (page switch / Close), 1 settings only and 2 the almanac's
// settings (Save settings / Cancel, page 0 only), 3 automatic (never shown: the steps
// work at once, without the frames of waiting). The two dialog buttons call the owner's
// callback with the owner's commands. A connection starts two frames after its
// "Please wait" text, so that the text is drawn before the blocking login; the one-by-one
// upload then sends files for up to 12 ms of each frame (at least one).
//
// Main thread only.
#include <cstdint>
#include <vector>

#include "gui/app/dialog_base.h"
#include "net/online/report_upload.h"

class DATABASE;
class EDIT_PROFILE_DIALOG;
class SELECT_FILE_DIALOG;
class WM_BUTTON;
class WM_CHECK_BOX;
class WM_GRID;
class WM_SCRIPT;
class WM_TEXT_EDIT;

enum FTP_UPLOAD_DIALOG_MODE : int32_t
{
    FTP_UPLOAD_INTERACTIVE = 0,
    FTP_UPLOAD_SETTINGS = 1,
    FTP_UPLOAD_ALMANAC_SETTINGS = 2,
    FTP_UPLOAD_AUTOMATIC = 3,
};

class FTP_UPLOAD_DIALOG : public DIALOG_BASE, public REPORT_UPLOAD_VIEW
{
  public:
    enum : int32_t
    {
        DAYS_COMMAND = 5,
        TOGGLE_REPORT_LEVEL_COMMAND = 7,
        UPLOAD_FILES_COMMAND = 9,
        SELECT_FOLDER_COMMAND = 10,
        COPY_FILES_COMMAND = 11,
        IMAGES_COMMAND = 12,
        CREATE_ARCHIVE_COMMAND = 14,
        UPLOAD_ARCHIVE_COMMAND = 15,
        SELECT_REPORTS_COMMAND = 16,
        CREATE_REPORTS_COMMAND = 17,
        FOLDER_OK_COMMAND = 18,
        FOLDER_CANCEL_COMMAND = 19,
        TOGGLE_UPLOAD_MODE_COMMAND = 20,
        FOLDER_HELP_COMMAND = 21,
        ALL_FIRST_COMMAND = 200,
        NONE_FIRST_COMMAND = 400,
        LEAGUE_BOX_FIRST_COMMAND = 600,
        PROFILE_SAVE_COMMAND = -1102,
        PROFILE_CANCEL_COMMAND = -1103,
    };

    FTP_UPLOAD_DIALOG(DATABASE* database, const char* title, const char* report_set_name,
                      const char* positive_caption, intptr_t positive_owner, intptr_t positive_command,
                      const char* negative_caption, intptr_t negative_owner, intptr_t negative_command,
                      WM_CALLBACK button_callback, int32_t mode, bool upload_mode_switch_allowed);
    // Ends any connection; writes nothing (the set is saved by its own commands).
    ~FTP_UPLOAD_DIALOG() override;

    bool build_page();
    void toggle_page();
    bool load_settings();
    bool save_settings();
    void set_days(int16_t days);
    void toggle_report_level();
    void toggle_upload_mode();
    void set_copy_folder(const char* path);
    bool create_reports();
    bool stop_upload();
    uint8_t get_upload_mode() const { return engine.get_upload_mode(); }
    bool is_uploading() const { return engine.is_uploading(); }
    KWEL_STRING get_last_error() const { return engine.get_last_error(); }

    // The transfer steps; outside mode 3 the first calls of start_upload and
    // connect_for_upload only start the frames of waiting.
    bool start_upload();
    bool upload_files();
    bool connect_for_upload();
    bool upload_archive();
    bool create_archive();
    void copy_files_now();
    void close_connection() { engine.close_connection(); }

    WM_RESULT_CODE monitor() override;
    static WM_RESULT_CODE handle_callback(WM_SCREEN_OBJECT* object, intptr_t dialog, intptr_t command);

    // REPORT_UPLOAD_VIEW
    void show_status(const char* text) override;
    void show_message(const char* title, const char* text, int32_t help_command) override;
    void enable_dialog_buttons() override;
    void enable_upload_archive(bool enabled) override;

    REPORT_UPLOAD_ENGINE engine;
    int32_t mode = FTP_UPLOAD_INTERACTIVE;
    bool upload_mode_switch_allowed = false;
    int16_t page = 0;
    uint8_t rebuild_pending = 0;
    int16_t start_wait = 0;
    int16_t archive_wait = 0;
    // The text the status line shows now (also while page 0 has no status line).
    KWEL_STRING status_text;

    // The controls of the page shown; null when the page has none.
    WM_GRID* intro_grid = nullptr;
    WM_GRID* league_grid = nullptr;
    WM_GRID* page_grid = nullptr;
    WM_TEXT_EDIT* days_edit = nullptr;
    WM_CHECK_BOX* images_box = nullptr;
    WM_SCRIPT* report_level_line = nullptr;
    WM_SCRIPT* upload_mode_line = nullptr;
    WM_SCRIPT* copy_folder_line = nullptr;
    WM_SCRIPT* upload_files_line = nullptr;
    WM_SCRIPT* status_line = nullptr;
    WM_BUTTON* create_reports_button = nullptr;
    WM_BUTTON* toggle_upload_mode_button = nullptr;
    WM_BUTTON* upload_files_button = nullptr;
    WM_BUTTON* create_archive_button = nullptr;
    WM_BUTTON* upload_archive_button = nullptr;
    WM_BUTTON* copy_files_button = nullptr;
    // Per league row, the boxes of flags 1 .. 7 (index 0 .. 6).
    std::vector<std::vector<WM_CHECK_BOX*>> league_boxes;
    SELECT_FILE_DIALOG* folder_chooser = nullptr;
    EDIT_PROFILE_DIALOG* profile_editor = nullptr;

  private:
    void forget_controls();
    void build_selection_page(int16_t right, int16_t bottom);
    void build_upload_page(int16_t right, int16_t bottom);
    void open_folder_chooser();
    void open_profile_editor();
    void read_league_boxes();
};

// The copy-folder line's text: "Folder to copy files into: " and the folder shortened
// to 60 characters, or "(not set)".
KWEL_STRING ftp_upload_copy_folder_text(const KWEL_STRING& folder);
