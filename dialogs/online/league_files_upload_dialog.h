#pragma once
// LEAGUE_FILES_UPLOAD_DIALOG: "Archive & Upload League Files", the commissioner's tool
// that chooses what an online league publishes, packs it and sends it to the league's
// FTP server. The choosing, packing and sending are LEAGUE_FILES_ENGINE's
// (net/online/league_files.h); the dialog shows its settings and drives it.
//
// Modes: 0 interactive (Create Files / Cancel), 1 settings only (Save settings /
// Cancel), 2 automatic (never shown; the Automator calls the steps in a row). The two
// dialog buttons call the owner's callback with the owner's commands. The upload of
// mode 0 runs two frames after its "Please wait" text, so that the text is drawn
// before the blocking connection starts.
//
// Main thread only.
#include <cstdint>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "gui/app/dialog_base.h"
#include "net/online/league_files.h"

class DATABASE;
class WM_BUTTON;
class WM_CHECK_BOX;
class WM_GRID;
class WM_SCRIPT;
class WM_TEXT_EDIT;

enum LEAGUE_FILES_UPLOAD_MODE : int32_t
{
    LEAGUE_FILES_UPLOAD_INTERACTIVE = 0,
    LEAGUE_FILES_UPLOAD_SETTINGS = 1,
    LEAGUE_FILES_UPLOAD_AUTOMATIC = 2,
};

class LEAGUE_FILES_UPLOAD_DIALOG : public DIALOG_BASE, public LEAGUE_FILES_VIEW
{
  public:
    enum : int32_t
    {
        BOX_SCORE_DAYS_COMMAND = 5,
        GAME_LOG_DAYS_COMMAND = 6,
        MESSAGE_DAYS_COMMAND = 7,
        CREATE_ARCHIVE_COMMAND = 9,
        UPLOAD_ARCHIVE_COMMAND = 10,
        DESTINATION_COMMAND = 11,
        NAMES_COMMAND = 12,
        RETIRED_COMMAND = 13,
        IMAGES_COMMAND = 14,
        REPLAY_DAYS_COMMAND = 15,
        ALL_FIRST_COMMAND = 20,
        NONE_FIRST_COMMAND = 40,
        LEAGUE_FIRST_COMMAND = 100,
    };

    LEAGUE_FILES_UPLOAD_DIALOG(DATABASE* database, const char* title, const char* positive_caption,
                               intptr_t positive_owner, intptr_t positive_command, const char* negative_caption,
                               intptr_t negative_owner, intptr_t negative_command, WM_CALLBACK button_callback,
                               int32_t mode);
    // Every mode but the settings-only one keeps its choices on the way out.
    ~LEAGUE_FILES_UPLOAD_DIALOG() override;

    bool setup();
    WM_RESULT_CODE monitor() override;
    static WM_RESULT_CODE handle_callback(WM_SCREEN_OBJECT* object, intptr_t dialog, intptr_t command);

    void save_settings();
    void set_box_score_days(int16_t days, bool rewrite_edit);
    void set_game_log_days(int16_t days, bool rewrite_edit);
    void set_message_days(int16_t days, bool rewrite_edit);
    void set_replay_days(int16_t days, bool rewrite_edit);
    void set_destination_folder(const char* text);
    bool create_files();
    bool create_archive();
    CALENDAR_DATE read_last_upload_date() const { return engine.read_last_upload_date(); }
    void write_last_upload_date() const { engine.write_last_upload_date(); }
    // The first call of mode 0 only starts the step machine; mode 2 connects at once.
    bool upload_files();
    bool upload_archive();
    bool stop_upload();
    void close_connection() { engine.close_connection(); }

    // LEAGUE_FILES_VIEW
    void show_status(const char* text) override;
    void show_files_count(int32_t count) override;
    void enable_create_archive(bool enabled) override;
    void enable_upload_archive(bool enabled) override;
    void show_message(const char* title, const char* text) override;

    LEAGUE_FILES_ENGINE engine;
    int32_t mode = LEAGUE_FILES_UPLOAD_INTERACTIVE;
    int16_t upload_step = 0;
    WM_GRID* settings_grid = nullptr;
    WM_GRID* league_grid = nullptr;
    WM_GRID* archive_grid = nullptr;
    WM_SCRIPT* status_label = nullptr;
    // The text the status label shows now.
    std::string status_text;
    WM_SCRIPT* files_count_label = nullptr;
    WM_BUTTON* create_archive_button = nullptr;
    WM_BUTTON* upload_archive_button = nullptr;
    WM_TEXT_EDIT* destination_edit = nullptr;
    WM_TEXT_EDIT* day_edits[LEAGUE_FILES_DAY_KINDS] = {};
    WM_CHECK_BOX* names_box = nullptr;
    WM_CHECK_BOX* retired_box = nullptr;
    WM_CHECK_BOX* images_box = nullptr;
    // Per league entry: the Team News, League News and Player History boxes.
    std::vector<std::array<WM_CHECK_BOX*, 3>> league_boxes;

  private:
    void set_days(int32_t kind, int16_t days, bool rewrite_edit);
    // The boxes' states into the engine, which reads them when it runs.
    void read_boxes();
    void build_settings_grid(int16_t right);
    void build_league_grid(int16_t right);
    void build_archive_grid(int16_t right);
};
