#pragma once
// DOWNLOAD_LEAGUE_FILES: "FTP Download", the list of the clubs whose team files the
// commissioner fetches from the online league's server, filled in one club per frame as
// TEAM_FILES_DOWNLOAD (net/online/team_files_download.h) fetches and imports them. Its
// three buttons (Help, Start Download, Cancel) call the owner's callback with the
// owner's commands; the owner starts and stops the run through this dialog.
//
// Main thread only.
#include <cstdint>
#include <string>
#include <vector>

#include "gui/app/dialog_base.h"
#include "net/online/team_files_download.h"

class DATABASE;
class WM_GRID;
class WM_SCRIPT;

class DOWNLOAD_LEAGUE_FILES : public DIALOG_BASE, public TEAM_FILES_DOWNLOAD_VIEW
{
  public:
    DOWNLOAD_LEAGUE_FILES(DATABASE* database, const char* title, const char* help_caption, intptr_t help_owner,
                          intptr_t help_command, const char* start_caption, intptr_t start_owner,
                          intptr_t start_command, const char* cancel_caption, intptr_t cancel_owner,
                          intptr_t cancel_command, WM_CALLBACK callback, int32_t handling);

    WM_RESULT_CODE monitor() override;

    // The first call arms a wait of three frames, so that "Connecting to server..." is
    // drawn before the blocking login; the monitor's third frame connects.
    bool connect_to_server();
    bool download_next_file() { return engine.download_next_file(); }
    bool stop_download() { return engine.stop_download(); }
    const std::string& get_current_team_name() const { return engine.current_team_name; }
    const std::string& get_last_error_text() const { return engine.last_error_text; }

    // TEAM_FILES_DOWNLOAD_VIEW
    void show_status(const char* text) override;
    void show_error(const char* text) override;
    void show_entry(int32_t index) override;
    void enable_buttons() override;

    DATABASE* database = nullptr;
    TEAM_FILES_DOWNLOAD engine;
    int16_t connect_wait = 0;
    WM_GRID* grid = nullptr;
    WM_SCRIPT* status_line = nullptr;
    WM_SCRIPT* error_line = nullptr;
    std::string status_text, error_text;
    // Per entry: its FTP status, file status, local date and team date cells.
    struct ROW_CELLS
    {
        WM_SCRIPT* ftp_status = nullptr;
        WM_SCRIPT* file_status = nullptr;
        WM_SCRIPT* local_date = nullptr;
        WM_SCRIPT* team_date = nullptr;
    };
    std::vector<ROW_CELLS> cells;

  private:
    bool setup();
    void show_team_date(int32_t index, bool after_step);
};
