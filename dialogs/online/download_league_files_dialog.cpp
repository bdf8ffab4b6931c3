/*
 * Shows the clubs of a team file download in a grid and drives the run from the dialog's monitor.
 * The constructor builds the grid from the engine's entries, one row for each entry, and keeps
 * pointers to the cells that change later. Control then comes frame by frame through monitor(),
 * which first counts down to the blocking login and afterwards asks the engine for one file at a
 * time. The engine gets this dialog as its view, and show_status, show_error and show_entry write
 * into the kept cells. An entry's index is the link between the engine's entries, the cells and
 * the grid rows.
 */
#include "dialogs/online/download_league_files_dialog.h"

#include <string>

#include "app/framework/app_framework.h"
#include "gui/core/wm_page_base.h"
#include "gui/core/wm_script.h"
#include "gui/skin/gui_skin.h"
#include "gui/widgets/wm_grid.h"
#include "model/database/database.h"
#include "model/teams/team.h"
#include "model/world/world.h"
#include "platform/app_hooks.h"
#include "platform/include/colour.h"
#include "platform/keyboard_handler.h"
#include "platform/translation.h"
#include "util/date_texts.h"

namespace download_league_files_dialog_impl
{
constexpr int16_t WIDTH = 900;
constexpr int16_t HEIGHT = 500;
constexpr int32_t HELP_ID = 1008;
// Rows 0 to 3 are full-width lines (2 is the status, 3 the error) and row 4 holds the column
// titles, so entry i stands in row 5 + i.
constexpr int32_t FIRST_ENTRY_ROW = 5;
constexpr COLOUR RED = 0xFFFF0000;
constexpr COLOUR GREEN = 0xFF00FF00;
constexpr COLOUR WHITE = 0xFFFFFFFF;

} // namespace download_league_files_dialog_impl

namespace dlfd = download_league_files_dialog_impl;

DOWNLOAD_LEAGUE_FILES::DOWNLOAD_LEAGUE_FILES(DATABASE* database, const char* title, const char* help_caption,
                                             intptr_t help_owner, intptr_t help_command, const char* start_caption,
                                             intptr_t start_owner, intptr_t start_command,
                                             const char* cancel_caption, intptr_t cancel_owner,
                                             intptr_t cancel_command, WM_CALLBACK callback, int32_t handling)
    : DIALOG_BASE(&get_gui_skin(), -1, -1, dlfd::WIDTH, dlfd::HEIGHT, title, help_caption, help_owner, help_command,
                  DIALOG_BUTTON_HELP, start_caption, start_owner, start_command, DIALOG_BUTTON_POSITIVE,
                  cancel_caption, cancel_owner, cancel_command, DIALOG_BUTTON_NEGATIVE, callback, callback, callback),
      database(database), engine(database, handling, this)
{
    if (!setup())
        error_msgbox("DOWNLOAD_LEAGUE_FILES::DOWNLOAD_LEAGUE_FILES - unable to setup");
}

// Builds the whole grid anew. The cell pointers belong to the grid being removed, so they are
// cleared before new ones are collected.
bool DOWNLOAD_LEAGUE_FILES::setup()
{
    GUI_SKIN& skin = get_gui_skin();
    if (grid != nullptr)
        remove_object(grid, true, true);
    cells.clear();
    const int16_t right = static_cast<int16_t>(get_client_width() - 1);
    const int16_t one[1] = {1};
    const int16_t widths[6] = {4, 1, 3, 2, 2, 2};
    const int32_t row_height = skin.get_constant("PROFILE_PANEL_ROW_HEIGHT");
    const int16_t bottom = static_cast<int16_t>(dlfd::HEIGHT - 80);
    // The rows that fit between y 16 and the bottom at 500 - 80 = 420: with a row height of 20
    // that is 403 / 20 = 20. A skin without a usable height gets 10, and a height larger than the
    // space still gives one row.
    const auto visible = static_cast<int16_t>(row_height > 0 ? (bottom - 16 - 1) / row_height : 10);
    grid = new WM_GRID(0, 16, right, bottom, 1, one, visible > 0 ? visible : 1, skin.get_style_set("GRID_BLUE"),
                       skin.get_style_set("TABLE_SCROLLBAR"), nullptr, 0, 0);
    const WM_STYLE_SET& entry = skin.get_style_set("GRID_ENTRY_LEFT");
    grid->new_cell_label(0, 0, "", entry);
    grid->new_cell_label(0, 1, " ", entry);
    status_line = grid->new_cell_label(0, 2, "", entry);
    error_line = grid->new_cell_label(0, 3, "", entry);
    // The lines above span the full width in one column; the titles and entries from row 4 on need
    // six.
    grid->set_columns(6, widths);
    const char* captions[6] = {"Team", "ID", "Local file date/time", "FTP status", "File status", "Team date"};
    for (int16_t c = 0; c < 6; ++c)
        grid->new_cell_label(c, 4, translate(captions[c]), skin.get_style_set("GRID_TITLE_LEFT"));
    for (size_t i = 0; i < engine.entries.size(); ++i)
    {
        const TEAM_FILE_ENTRY& e = engine.entries[i];
        const auto row = static_cast<int32_t>(dlfd::FIRST_ENTRY_ROW + i);
        grid->new_cell_label(0, row, e.name.c_str(), entry);
        grid->new_cell_label(1, row, std::to_string(e.team_id).c_str(), entry);
        ROW_CELLS c;
        c.local_date = grid->new_cell_label(
            2, row, e.local_date.is_set() ? get_date_string_unchecked(e.local_date, 0).c_str() : " ", entry);
        c.ftp_status = grid->new_cell_label(3, row, " ", entry);
        c.file_status = grid->new_cell_label(4, row, " ", entry);
        c.team_date = grid->new_cell_label(5, row, " ", entry);
        // The cells must be stored before the team date is shown, because show_team_date finds its
        // cell through this vector.
        cells.push_back(c);
        show_team_date(static_cast<int32_t>(i), false);
    }
    grid->update_visible_rows();
    add_object(grid, true);
    enable_buttons();
    return status_line != nullptr && error_line != nullptr;
}

// Fills the last column from the team's last export date. Red marks a team without a date, or one
// exported before the world's current date. A date that is up to date is green when the list is
// built and white once the engine has reported on the entry. Without a team, database or world the
// cell reads "None".
void DOWNLOAD_LEAGUE_FILES::show_team_date(int32_t index, bool after_step)
{
    if (index < 0 || static_cast<size_t>(index) >= cells.size() || cells[static_cast<size_t>(index)].team_date == nullptr)
        return;
    WM_SCRIPT* cell = cells[static_cast<size_t>(index)].team_date;
    const TEAM* team = engine.entries[static_cast<size_t>(index)].team;
    if (team == nullptr || !team->last_export_date.is_set() || database == nullptr || database->world == nullptr)
    {
        cell->text_colour = dlfd::RED;
        cell->set_string_and_fit(translate("None"), false);
        return;
    }
    const bool old = team->last_export_date.is_before(database->world->date);
    cell->text_colour = old ? dlfd::RED : after_step ? dlfd::WHITE : dlfd::GREEN;
    cell->set_string_and_fit(get_date_string(team->last_export_date, 2).c_str(), false);
}

// Returns false while the wait is still counting, which does not mean that the login failed. Only
// a call made with the counter at 3 reaches the engine, and monitor() makes that call.
bool DOWNLOAD_LEAGUE_FILES::connect_to_server()
{
    if (connect_wait < 3)
    {
        ++connect_wait;
        return false;
    }
    return engine.connect_to_server();
}

// The text is kept in the member even when there is no line to show it in; null counts as an empty
// text.
void DOWNLOAD_LEAGUE_FILES::show_status(const char* text)
{
    status_text = text != nullptr ? text : "";
    if (status_line != nullptr)
        status_line->set_string_and_fit(status_text.c_str(), false);
}

void DOWNLOAD_LEAGUE_FILES::show_error(const char* text)
{
    error_text = text != nullptr ? text : "";
    if (error_line != nullptr)
        error_line->set_string_and_fit(error_text.c_str(), false);
}

// Refreshes one row after the engine has worked on its entry. An index outside the built rows is
// ignored. The local date is rewritten only when set, so an unset one leaves the cell as it was.
void DOWNLOAD_LEAGUE_FILES::show_entry(int32_t index)
{
    if (index < 0 || static_cast<size_t>(index) >= cells.size())
        return;
    const TEAM_FILE_ENTRY& e = engine.entries[static_cast<size_t>(index)];
    ROW_CELLS& c = cells[static_cast<size_t>(index)];
    if (c.ftp_status != nullptr)
        c.ftp_status->set_string_and_fit(translate(TEAM_FILES_DOWNLOAD::get_ftp_status_text(e.ftp_status)), false);
    if (c.file_status != nullptr)
        c.file_status->set_string_and_fit(translate(TEAM_FILES_DOWNLOAD::get_file_status_text(e.file_status).c_str()),
                                          false);
    if (c.local_date != nullptr && e.local_date.is_set())
        c.local_date->set_string_and_fit(get_date_string_unchecked(e.local_date, 0).c_str(), false);
    show_team_date(index, true);
}

void DOWNLOAD_LEAGUE_FILES::enable_buttons()
{
    for (DIALOG_BUTTON_KIND kind : {DIALOG_BUTTON_HELP, DIALOG_BUTTON_POSITIVE, DIALOG_BUTTON_NEGATIVE})
        set_button_enabled(kind, true);
}

// Does one step for each frame: the wait for the login, then one file, and the F1 key only when
// neither is going on.
WM_RESULT_CODE DOWNLOAD_LEAGUE_FILES::monitor()
{
    switch (connect_wait)
    {
    case 1:
        connect_wait = 2;
        show_status(translate("Connecting to server..."));
        return DIALOG_BASE::monitor();
    case 2:
        connect_wait = 3;
        return DIALOG_BASE::monitor();
    case 3:
        // The login blocks; the text above has been drawn by now.
        if (grid != nullptr)
        {
            grid->show_row(0);
            grid->update_visible_rows();
        }
        connect_to_server();
        // Back to 0 whether or not the login worked, so that a later start goes through the wait
        // again. The frames that follow go by the engine's downloading flag.
        connect_wait = 0;
        return DIALOG_BASE::monitor();
    default:
        break;
    }
    if (engine.downloading)
    {
        // Keeps the club being fetched in view: entry 7 is row 12, and if that is hidden the grid
        // is scrolled by asking for row 13.
        const int32_t row = dlfd::FIRST_ENTRY_ROW + engine.current;
        if (grid != nullptr && engine.current >= 0 && !grid->is_row_visible(row))
            grid->show_row(row + 1);
        engine.download_next_file();
        return DIALOG_BASE::monitor();
    }
    // The key is only peeked at, so keys other than F1 stay in the queue for the base class. The
    // queue is released on both paths, before help opens or the base monitor runs.
    take_key_queue();
    if (peek_last_key() == PC_KEY_F1)
    {
        get_last_key();
        release_key_queue();
        APP_FRAMEWORK::open_help_for_id(dlfd::HELP_ID, 0, 0);
        return WM_RESULT_NOTHING;
    }
    release_key_queue();
    return DIALOG_BASE::monitor();
}
