/*
 * Lets the user choose reports for each league, create them, and then upload, archive or copy the
 * files, with the engine doing the work and this dialog holding the controls. Page 0 has the
 * choices and page 1 the transfers; build_page() replaces all grids when the page changes, and the
 * two settings modes stay on page 0. Buttons arrive in handle_callback(), which acts at once or
 * arms a counter that monitor() advances frame by frame until the blocking login. Choices live in
 * the engine, and the league boxes are read back into it before their page goes away. Control
 * pointers are null when their control is not on the current page, so the methods that use them
 * test them first.
 */
#include "dialogs/online/ftp_upload_dialog.h"

#include <algorithm>
#include <string>

#include "app/framework/app_framework.h"
#include "app/framework/app_globals.h"
#include "app/framework/page_base.h"
#include "gui/app/dialog_lookup.h"
#include "dialogs/application/edit_profile_dialog.h"
#include "dialogs/application/select_file_dialog.h"
#include "gui/core/wm_page_base.h"
#include "gui/core/wm_script.h"
#include "gui/core/wm_text_edit.h"
#include "gui/skin/gui_skin.h"
#include "gui/widgets/wm_button.h"
#include "gui/widgets/wm_check_box.h"
#include "gui/widgets/wm_grid.h"
#include "model/database/database.h"
#include "platform/app_hooks.h"
#include "platform/fatal_error.h"
#include "platform/keyboard_handler.h"
#include "platform/platform_clock.h"
#include "platform/translation.h"
#include "reports/report_sets/reports_set_league.h"
#include "util/file_operations.h"
#include "util/size_texts.h"
#include "util/standard_folders.h"

namespace ftp_upload_dialog_impl
{
constexpr int16_t WIDTH = 900;
constexpr int16_t HEIGHT = 600;
constexpr int32_t HELP_ID = 1010;
constexpr int32_t FOLDER_HELP_ID = 1026;
constexpr int16_t COPY_FOLDER_SHOWN = 60;
constexpr uint32_t UPLOAD_MS_PER_FRAME = 12;
// Both end flags are included, hence the + 1. The league table has one name column and seven flag
// columns, so the layout below holds for seven flags.
constexpr int32_t SHOWN_FLAGS = REPORT_UPLOAD_LAST_SHOWN_FLAG - REPORT_UPLOAD_FIRST_SHOWN_FLAG + 1;

constexpr const char* REPORT_LEVEL_TEXTS[2] = {
    "Report level: Complete reports (not recommended for online leagues)",
    "Report level: Online league reports (no splits, less files)"};
constexpr const char* UPLOAD_MODE_TEXTS[2] = {
    "Upload mode: Upload report files one by one",
    "Upload mode: Upload reports as an archive (must be inflated on the server)"};

int16_t to16(int32_t value)
{
    return static_cast<int16_t>(value);
}

// All grids of the dialog start at x 0 and share one style; the proportions array needs one number
// for each column.
WM_GRID* new_grid(int16_t y1, int16_t y2, int16_t right, int16_t columns, const int16_t* proportions,
                  int16_t page_rows)
{
    GUI_SKIN& skin = get_gui_skin();
    return new WM_GRID(0, y1, right, y2, columns, proportions, page_rows, skin.get_style_set("GRID_BLUE"),
                       skin.get_style_set("TABLE_SCROLLBAR"), nullptr, 0, 0);
}

// Places the object in the cell; an object the grid refuses is deleted.
template <typename T> T* place(WM_GRID* grid, int16_t column, int32_t row, T* object)
{
    // The caller passes ownership in either case. It gets null for a refused object and must not
    // use its own pointer afterwards.
    if (grid->set_cell(column, row, object) == nullptr)
    {
        delete object;
        return nullptr;
    }
    return object;
}

// A control inside an empty right-aligned label that fills the cell.
template <typename T> T* place_in_label(WM_GRID* grid, int16_t column, int32_t row, T* object)
{
    // The label is the cell's object and the control hangs inside it, so the control goes away
    // together with the grid. Without a label nothing would own the control, so it is deleted
    // here.
    WM_SCRIPT* holder = grid->new_cell_label(column, row, "", get_gui_skin().get_style_set("GRID_ENTRY_RIGHT"));
    if (holder == nullptr)
    {
        delete object;
        return nullptr;
    }
    holder->add_object(object, true);
    return object;
}

// Compares the pointer with the list without following it, so it can be asked about a dialog that
// may already have been closed and deleted.
bool is_top_level(const WM_SCREEN_OBJECT* object)
{
    return object != nullptr && std::find(top_level_list.begin(), top_level_list.end(), object) != top_level_list.end();
}

// A dialog opened on top of this one is closed with it: its buttons call back here.
template <typename T> void close_child(T*& child)
{
    // Only a dialog still in the top-level list is removed and deleted, in that order, so that the
    // list never holds a deleted object. One already closed elsewhere is merely forgotten.
    if (is_top_level(child))
    {
        child->remove_top_level_object(child, false, false);
        delete child;
    }
    child = nullptr;
}
} // namespace ftp_upload_dialog_impl

namespace fud = ftp_upload_dialog_impl;

// The folder line's text, used both when the upload page is built and when the folder changes. A
// long path is shortened for display only; the engine keeps the full one.
KWEL_STRING ftp_upload_copy_folder_text(const KWEL_STRING& folder)
{
    std::string text = translate("Folder to copy files into: ");
    if (folder.length() == 0)
        text += "(not set)";
    else
        text += shorten_path_for_display(folder, fud::COPY_FOLDER_SHOWN).c_str();
    return KWEL_STRING(text.c_str());
}

// The almanac settings never offer the upload mode switch, whatever the caller allows. Settings
// are loaded before the page is built, so the controls start with the stored values; at that point
// no control exists and load_settings() fills only the engine.
FTP_UPLOAD_DIALOG::FTP_UPLOAD_DIALOG(DATABASE* database, const char* title, const char* report_set_name,
                                     const char* positive_caption, intptr_t positive_owner, intptr_t positive_command,
                                     const char* negative_caption, intptr_t negative_owner,
                                     intptr_t negative_command, WM_CALLBACK button_callback, int32_t mode_,
                                     bool upload_mode_switch_allowed_)
    : DIALOG_BASE(&get_gui_skin(), -1, -1, fud::WIDTH, fud::HEIGHT, title, positive_caption, positive_owner,
                  positive_command, DIALOG_BUTTON_POSITIVE, negative_caption, negative_owner, negative_command,
                  DIALOG_BUTTON_NEGATIVE, button_callback, button_callback),
      engine(database, report_set_name, this), mode(mode_),
      upload_mode_switch_allowed(upload_mode_switch_allowed_ && mode_ != FTP_UPLOAD_ALMANAC_SETTINGS)
{
    // Without a reports set the dialog stays without a page. Saving settings and creating reports
    // check for the same condition and return false.
    if (!engine.is_ready())
    {
        error_msgbox("FTP_UPLOAD_DIALOG::FTP_UPLOAD_DIALOG - unable to create reports set");
        return;
    }
    load_settings();
    if (!build_page())
        error_msgbox("FTP_UPLOAD_DIALOG::FTP_UPLOAD_DIALOG - unable to setup");
}

// The child dialogs go first, as their buttons carry this dialog's address as owner and would call
// into a deleted object. The connection is closed last.
FTP_UPLOAD_DIALOG::~FTP_UPLOAD_DIALOG()
{
    fud::close_child(folder_chooser);
    fud::close_child(profile_editor);
    engine.close_connection();
}

// Drops every pointer into the grids just removed. Clearing league_boxes matters most:
// read_league_boxes() would otherwise follow deleted boxes when the next page is built. A new
// control kept as a member has to be reset here as well.
void FTP_UPLOAD_DIALOG::forget_controls()
{
    intro_grid = league_grid = page_grid = nullptr;
    days_edit = nullptr;
    images_box = nullptr;
    report_level_line = upload_mode_line = copy_folder_line = upload_files_line = status_line = nullptr;
    create_reports_button = toggle_upload_mode_button = nullptr;
    upload_files_button = create_archive_button = upload_archive_button = copy_files_button = nullptr;
    league_boxes.clear();
}

// Replaces the current page by the one that "page" names. The order is fixed: read the boxes,
// remove the grids, forget the pointers, build.
bool FTP_UPLOAD_DIALOG::build_page()
{
    // The boxes of the page going away hold the latest choices.
    read_league_boxes();
    for (WM_GRID* grid : {intro_grid, league_grid, page_grid})
        if (grid != nullptr)
            remove_object(grid, true, true);
    forget_controls();
    // The settings modes have only the selection page, so a page number changed elsewhere is put
    // back to 0 here.
    if (mode == FTP_UPLOAD_SETTINGS || mode == FTP_UPLOAD_ALMANAC_SETTINGS)
        page = 0;
    const int16_t right = fud::to16(get_client_width() - 1);
    const int16_t bottom = fud::to16(height - get_title_height() - 64);
    if (page == 0)
        build_selection_page(right, bottom);
    else
        build_upload_page(right, bottom);
    // Only the two modes with two pages use the positive button for paging. In the settings modes
    // it keeps the caption given by the owner.
    if (mode == FTP_UPLOAD_INTERACTIVE || mode == FTP_UPLOAD_AUTOMATIC)
        set_button_text(DIALOG_BUTTON_POSITIVE, translate(page == 0 ? "Next page" : "Previous page"));
    set_button_enabled(DIALOG_BUTTON_HELP, true);
    set_button_enabled(DIALOG_BUTTON_POSITIVE, true);
    set_button_enabled(DIALOG_BUTTON_NEGATIVE, true);
    return true;
}

// Builds three grids from top to bottom: a hint, the league table and the options. All values
// shown come from the engine, so choices survive a trip to the upload page and back.
void FTP_UPLOAD_DIALOG::build_selection_page(int16_t right, int16_t bottom)
{
    GUI_SKIN& skin = get_gui_skin();
    const intptr_t self = reinterpret_cast<intptr_t>(this);
    const WM_STYLE_SET& entry = skin.get_style_set("GRID_ENTRY_LEFT");
    const WM_STYLE_SET& small = skin.get_style_set("PANEL_BUTTON_SMALL");
    const int16_t one[1] = {1};
    intro_grid = fud::new_grid(0, 26, right, 1, one, 1);
    intro_grid->new_cell_label(0, 0,
                               translate("Select which reports you want for each league. If you select Box Scores or "
                                         "Game Logs, you should select Scores, too."),
                               entry);
    add_object(intro_grid, true);

    // The league table.
    const int16_t columns[8] = {3, 1, 1, 1, 1, 1, 1, 1};
    const int32_t row_height = skin.get_constant("PROFILE_PANEL_ROW_HEIGHT");
    const int16_t table_top = 34;
    const int16_t table_bottom = 312;
    // The rows that fit into the table's 312 - 34 = 278 units: a row height of 20 gives 13.
    // Without a usable height it is 12, and never less than one.
    const int16_t shown = fud::to16(row_height > 0 ? (table_bottom - table_top) / row_height : 12);
    league_grid = fud::new_grid(table_top, table_bottom, right, 8, columns, shown > 0 ? shown : 1);
    const char* titles[8] = {"League Name", "Teams", "Players", "Box Scores", "Game Logs", "News", "Scores", "History"};
    for (int16_t c = 0; c < 8; ++c)
        league_grid->new_cell_label(c, 0, translate(titles[c]), skin.get_style_set("GRID_TITLE"));
    int32_t row = 1;
    // The "All" and "None" rows appear only with two or more leagues. They take rows 1 and 2, so
    // leagues start in row 3; a single league stands in row 1.
    if (engine.league_rows.size() > 1)
    {
        league_grid->new_cell_label(0, 1, translate("Select All"), entry);
        league_grid->new_cell_label(0, 2, translate("Unselect All"), entry);
        for (int16_t k = 0; k < fud::SHOWN_FLAGS; ++k)
        {
            league_grid->new_cell_button(fud::to16(k + 1), 1, translate("All"), small, handle_callback, self,
                                         ALL_FIRST_COMMAND + k, WM_CLICK_RELEASE);
            league_grid->new_cell_button(fud::to16(k + 1), 2, translate("None"), small, handle_callback, self,
                                         NONE_FIRST_COMMAND + k, WM_CLICK_RELEASE);
        }
        row = 3;
    }
    // Indexed as [league row][flag column], with the same row order as engine.league_rows. Every
    // place exists from the start, and one whose box the grid refused stays null.
    league_boxes.assign(engine.league_rows.size(), std::vector<WM_CHECK_BOX*>(fud::SHOWN_FLAGS, nullptr));
    for (size_t r = 0; r < engine.league_rows.size(); ++r, ++row)
    {
        const REPORTS_SET_LEAGUE* league = engine.league_rows[r];
        league_grid->new_cell_label(0, row, league->league_name.c_str(), entry);
        for (int16_t k = 0; k < fud::SHOWN_FLAGS; ++k)
        {
            const int32_t flag = REPORT_UPLOAD_FIRST_SHOWN_FLAG + k;
            // The command carries both row and flag: league row 3 with flag f becomes
            // LEAGUE_BOX_FIRST_COMMAND + 300 + f. This needs flags below 100, and
            // handle_callback() takes the number apart in the same way.
            auto* box = new WM_CHECK_BOX(0, 0, skin.get_style_set("DIALOG_CHECK_BOX"), "", handle_callback, self,
                                         LEAGUE_BOX_FIRST_COMMAND + 100 * static_cast<int32_t>(r) + flag);
            box->set_checked(league->flags[flag] != 0);
            league_boxes[r][static_cast<size_t>(k)] = fud::place(league_grid, fud::to16(k + 1), row, box);
        }
    }
    add_object(league_grid, true);

    // The options.
    const int16_t four[4] = {1, 2, 6, 1};
    page_grid = fud::new_grid(fud::to16(table_bottom + 8), bottom, right, 4, four, 8);
    int32_t r = 0;
    // Puts a button into column 1 and leaves the row number alone; the label added after it raises
    // r, so both share a row.
    auto button = [&](int32_t at, const char* caption, int32_t command) {
        return page_grid->new_cell_button(1, at, translate(caption), small, handle_callback, self, command,
                                          WM_CLICK_RELEASE);
    };
    button(r, "Select reports", SELECT_REPORTS_COMMAND);
    page_grid->new_cell_label(2, r++, translate("Click to select the reports on a per-report level."), entry);
    button(r, "Toggle Report Level", TOGGLE_REPORT_LEVEL_COMMAND);
    report_level_line = page_grid->new_cell_label(2, r++, translate(fud::REPORT_LEVEL_TEXTS[engine.report_level != 0]),
                                                  entry);
    // The almanac settings have no days field. days_edit stays null there, and save_settings()
    // sets the days itself.
    if (mode != FTP_UPLOAD_ALMANAC_SETTINGS)
    {
        auto* edit = new WM_TEXT_EDIT(0, 0, 50, 5, std::to_string(engine.days).c_str(),
                                      skin.get_style_set("DIALOG_TEXT_EDIT"), handle_callback, self, DAYS_COMMAND);
        // Typing has to reach handle_callback() through DAYS_COMMAND, since the engine's number of
        // days is set there and the field is not read when saving.
        edit->notify_changes = true;
        days_edit = fud::place_in_label(page_grid, 1, r, edit);
        page_grid->new_cell_label(2, r++, translate("Upload box scores, game logs and news from past X days (0=All)"),
                                  entry);
    }
    auto* box = new WM_CHECK_BOX(0, 0, skin.get_style_set("DIALOG_CHECK_BOX"), "", handle_callback, self,
                                 IMAGES_COMMAND);
    box->set_checked(engine.copy_images != 0);
    images_box = fud::place_in_label(page_grid, 1, r, box);
    page_grid->new_cell_label(2, r++, translate("Copy and upload images (optional; select before creating reports)"),
                              entry);
    // Creating reports belongs to the modes with an upload page. A settings mode may show the
    // upload mode switch in its place, if the owner allowed it.
    if (mode == FTP_UPLOAD_INTERACTIVE || mode == FTP_UPLOAD_AUTOMATIC)
    {
        ++r;
        create_reports_button = button(r, "Create Reports", CREATE_REPORTS_COMMAND);
        page_grid->new_cell_label(2, r++, translate("Click to create all reports according to the settings above"),
                                  entry);
    }
    else if (upload_mode_switch_allowed)
    {
        toggle_upload_mode_button = button(r, "Toggle upload mode", TOGGLE_UPLOAD_MODE_COMMAND);
        upload_mode_line = page_grid->new_cell_label(2, r++, translate(fud::UPLOAD_MODE_TEXTS[engine.upload_mode != 0]),
                                                     entry);
    }
    add_object(page_grid, true);
}

// Builds the transfer page with fixed row numbers, 0 to 14, which is why the grid is made for 15
// rows. Buttons start enabled according to what the engine has finished: uploading and archiving
// need created reports, and sending the archive needs an archive.
void FTP_UPLOAD_DIALOG::build_upload_page(int16_t right, int16_t bottom)
{
    GUI_SKIN& skin = get_gui_skin();
    const intptr_t self = reinterpret_cast<intptr_t>(this);
    const WM_STYLE_SET& entry = skin.get_style_set("GRID_ENTRY_LEFT");
    const WM_STYLE_SET& small = skin.get_style_set("PANEL_BUTTON_SMALL");
    const int16_t four[4] = {1, 2, 6, 1};
    page_grid = fud::new_grid(0, bottom, right, 4, four, 15);
    auto button = [&](int32_t row, const char* caption, int32_t command, bool enabled) {
        WM_BUTTON* b = page_grid->new_cell_button(1, row, translate(caption), small, handle_callback, self, command,
                                                  WM_CLICK_RELEASE);
        if (b != nullptr)
            b->set_enabled(enabled);
        return b;
    };
    const bool created = engine.reports_created != 0;
    // Gives the spacing rows an empty label. These numbers and those of the buttons below have to
    // be changed together.
    for (int32_t row : {0, 1, 3, 5, 8, 11, 12})
        page_grid->new_cell_label(2, row, "", entry);
    upload_files_button = button(2, "Upload files now", UPLOAD_FILES_COMMAND, created);
    upload_files_line = page_grid->new_cell_label(2, 2, translate("Upload files to server one by one"), entry);
    page_grid->new_cell_label(2, 4, translate("Optional:"), entry);
    create_archive_button = button(6, "Create archive", CREATE_ARCHIVE_COMMAND, created);
    page_grid->new_cell_label(2, 6, translate("Use this button to create a tar.gz archive containing the files"),
                              entry);
    upload_archive_button = button(7, "Upload archive", UPLOAD_ARCHIVE_COMMAND, engine.archive_created != 0);
    page_grid->new_cell_label(2, 7, translate("Use this button to upload the tar.gz archive"), entry);
    button(9, "Select folder", SELECT_FOLDER_COMMAND, true);
    copy_folder_line = page_grid->new_cell_label(2, 9, ftp_upload_copy_folder_text(engine.copy_folder).c_str(), entry);
    copy_files_button = button(10, "Copy files now", COPY_FILES_COMMAND, created || engine.copy_folder.length() > 0);
    page_grid->new_cell_label(
        2, 10, translate("Use this button to copy the files into the folder shown above (optional)"), entry);
    // The status line needs the full width, so the last two rows have a single column and the line
    // goes into column 0. It starts with the last status text, which may have been reported while
    // page 0 was showing.
    const int16_t one[1] = {1};
    page_grid->set_columns(1, one);
    status_line = page_grid->new_cell_label(0, 13, status_text.length() > 0 ? status_text.c_str() : " ", entry);
    page_grid->new_cell_label(0, 14, " ", entry);
    add_object(page_grid, true);
}

void FTP_UPLOAD_DIALOG::toggle_page()
{
    // Turns 0 into 1 and 1 into 0.
    page = static_cast<int16_t>(1 - page);
    build_page();
}

// Remembers the text even when it cannot be shown now, so that the upload page can display it when
// it is built. On page 1 an open progress bar gets the text in place of the status line. Null
// leaves the last text standing.
void FTP_UPLOAD_DIALOG::show_status(const char* text)
{
    if (text == nullptr)
        return;
    status_text = KWEL_STRING(text);
    if (page != 1)
        return;
    if (app_hooks().is_progress_bar_open())
        app_hooks().set_progress_bar_message(text);
    else if (status_line != nullptr)
        status_line->set_string_and_fit(text, false);
}

// Automatic mode shows no message box, so a run without a user is not held up by one. Otherwise
// the current page shows it with a help button, or the application's plain box does when the
// current page is not a PAGE_BASE.
void FTP_UPLOAD_DIALOG::show_message(const char* title, const char* text, int32_t help_command)
{
    if (mode == FTP_UPLOAD_AUTOMATIC)
        return;
    if (auto* shown = dynamic_cast<PAGE_BASE*>(WM_PAGE_BASE::get_current_page()))
        shown->message_box_ok_help(title, text, help_command);
    else
        app_msgbox(title, text, 0);
}

void FTP_UPLOAD_DIALOG::enable_dialog_buttons()
{
    set_button_enabled(DIALOG_BUTTON_POSITIVE, true);
    set_button_enabled(DIALOG_BUTTON_NEGATIVE, true);
}

// Does nothing while page 0 is showing. When the upload page is built later, the button takes its
// state from engine.archive_created.
void FTP_UPLOAD_DIALOG::enable_upload_archive(bool enabled)
{
    if (upload_archive_button != nullptr && mode != FTP_UPLOAD_AUTOMATIC)
        upload_archive_button->set_enabled(enabled);
}

// Copies the ticks into the engine's rows. On the upload page the box list is empty and nothing
// changes. The loop stops at the shorter of the two lists, and places without a box keep the
// engine's value.
void FTP_UPLOAD_DIALOG::read_league_boxes()
{
    for (size_t r = 0; r < league_boxes.size() && r < engine.league_rows.size(); ++r)
        for (size_t k = 0; k < league_boxes[r].size(); ++k)
            if (const WM_CHECK_BOX* box = league_boxes[r][k])
                engine.league_rows[r]->flags[REPORT_UPLOAD_FIRST_SHOWN_FLAG + k] = box->checked ? 1 : 0;
}

// Loads the engine's settings and then brings the controls that exist into line with them. It
// serves both the constructor, where there are none yet, and the return from the profile editor,
// where the page is showing. If the engine fails, the controls stay as they are.
bool FTP_UPLOAD_DIALOG::load_settings()
{
    if (!engine.load_settings())
        return false;
    if (report_level_line != nullptr)
        report_level_line->set_string_and_fit(translate(fud::REPORT_LEVEL_TEXTS[engine.report_level != 0]), false);
    if (upload_mode_line != nullptr)
        upload_mode_line->set_string_and_fit(translate(fud::UPLOAD_MODE_TEXTS[engine.upload_mode != 0]), false);
    if (days_edit != nullptr)
        days_edit->set_text(std::to_string(engine.days).c_str());
    if (images_box != nullptr)
        images_box->set_checked(engine.copy_images != 0);
    for (size_t r = 0; r < league_boxes.size() && r < engine.league_rows.size(); ++r)
        for (size_t k = 0; k < league_boxes[r].size(); ++k)
            if (WM_CHECK_BOX* box = league_boxes[r][k])
                box->set_checked(engine.league_rows[r]->flags[REPORT_UPLOAD_FIRST_SHOWN_FLAG + k] != 0);
    set_copy_folder(engine.copy_folder.c_str());
    return true;
}

bool FTP_UPLOAD_DIALOG::save_settings()
{
    if (!engine.is_ready())
        return false;
    // The almanac is the whole season's and its settings have no days field: a saved week
    // (a new set's days) would keep only the last seven days of box scores, game logs and
    // news while its schedules and logs link every game.
    if (mode == FTP_UPLOAD_ALMANAC_SETTINGS)
        engine.set_days(0);
    // The field may still hold the text as typed; it is rewritten with the number the engine
    // really uses.
    if (days_edit != nullptr)
        days_edit->set_text(std::to_string(engine.days).c_str());
    // The boxes have to be in the engine before it saves, as it writes its own rows.
    read_league_boxes();
    return engine.save_settings();
}

void FTP_UPLOAD_DIALOG::set_days(int16_t days)
{
    engine.set_days(days);
}

void FTP_UPLOAD_DIALOG::toggle_report_level()
{
    engine.toggle_report_level();
    if (report_level_line != nullptr)
        report_level_line->set_string_and_fit(translate(fud::REPORT_LEVEL_TEXTS[engine.report_level != 0]), false);
}

void FTP_UPLOAD_DIALOG::toggle_upload_mode()
{
    engine.toggle_upload_mode();
    if (upload_mode_line != nullptr)
        upload_mode_line->set_string_and_fit(translate(fud::UPLOAD_MODE_TEXTS[engine.upload_mode != 0]), false);
}

// Stores the folder in the engine first, since the button's state and the shown text are then both
// taken from there. An empty path disables the copy button and shows "(not set)".
void FTP_UPLOAD_DIALOG::set_copy_folder(const char* path)
{
    engine.set_copy_folder(path);
    if (copy_files_button != nullptr)
        copy_files_button->set_enabled(engine.copy_folder.length() > 0);
    if (copy_folder_line != nullptr)
        copy_folder_line->set_string_and_fit(ftp_upload_copy_folder_text(engine.copy_folder).c_str(), false);
    if (upload_files_line != nullptr)
        upload_files_line->set_string_and_fit(translate("Upload files to server one by one"), false);
}

// Creates the reports from the current ticks and moves to the upload page if that worked; after a
// failure page 0 is built again.
bool FTP_UPLOAD_DIALOG::create_reports()
{
    if (!engine.is_ready())
        return false;
    read_league_boxes();
    const bool created = engine.create_reports();
    if (created)
        page = 1;
    // The page is not rebuilt here because this runs inside the callback of a button on that page,
    // and rebuilding would delete the button while it is still being handled. monitor() does it in
    // a later frame.
    rebuild_pending = 1;
    return created;
}

// Also clears both counters. Otherwise a start cancelled during its wait would still connect a few
// frames later.
bool FTP_UPLOAD_DIALOG::stop_upload()
{
    engine.stop_upload();
    start_wait = 0;
    archive_wait = 0;
    enable_dialog_buttons();
    return true;
}

// Called twice for one upload. The click raises start_wait from 0 to 1 and returns false;
// monitor() shows the text, counts to 3 and calls again, and this time the engine connects.
// Automatic mode skips the wait and connects on the first call. A false result therefore means
// either a pending wait or a failed start.
bool FTP_UPLOAD_DIALOG::start_upload()
{
    if (mode != FTP_UPLOAD_AUTOMATIC && start_wait < 3)
    {
        ++start_wait;
        return false;
    }
    const bool started = engine.start_upload();
    start_wait = 0;
    return started;
}

bool FTP_UPLOAD_DIALOG::upload_files()
{
    return engine.upload_files();
}

// The archive's counterpart of start_upload(), with its own counter so that monitor() knows which
// of the two to continue. It only connects; the archive is sent by upload_archive().
bool FTP_UPLOAD_DIALOG::connect_for_upload()
{
    if (mode != FTP_UPLOAD_AUTOMATIC && archive_wait < 3)
    {
        ++archive_wait;
        return false;
    }
    const bool connected = engine.connect_for_upload();
    archive_wait = 0;
    return connected;
}

// Both counters are cleared whatever the result, so no earlier click can start another login
// afterwards.
bool FTP_UPLOAD_DIALOG::upload_archive()
{
    const bool sent = engine.upload_archive();
    start_wait = 0;
    archive_wait = 0;
    return sent;
}

bool FTP_UPLOAD_DIALOG::create_archive()
{
    return engine.create_archive();
}

void FTP_UPLOAD_DIALOG::copy_files_now()
{
    engine.copy_files_now();
}

// Opens the chooser at the present copy folder. If none is set or it cannot be opened, the
// database's import and export folder is used, and without that the chooser gets a default FOLDER.
// A chooser left from before is closed first, so there is at most one.
void FTP_UPLOAD_DIALOG::open_folder_chooser()
{
    fud::close_child(folder_chooser);
    FOLDER start;
    const DATABASE* database = engine.database;
    if (engine.copy_folder.length() == 0 || !open_folder_from_path(engine.copy_folder.c_str(), start, false))
    {
        if (database != nullptr && database->import_export_folder != nullptr)
            start = *database->import_export_folder;
    }
    // Has to run before the chooser is made, which is given the standard folders and their count.
    init_standard_folders();
    const intptr_t self = reinterpret_cast<intptr_t>(this);
    const DIALOG_BUTTON_SPEC buttons[3] = {
        {translate("Help"), self, FOLDER_HELP_COMMAND, DIALOG_BUTTON_HELP, handle_callback, 0, 0},
        {translate("OK"), self, FOLDER_OK_COMMAND, DIALOG_BUTTON_POSITIVE, handle_callback, 0, 0},
        {translate("Cancel"), self, FOLDER_CANCEL_COMMAND, DIALOG_BUTTON_CANCEL, handle_callback, 0, 0}};
    folder_chooser = new SELECT_FILE_DIALOG(&get_gui_skin(), translate("Open the desired path and click on OK..."),
                                            start, nullptr, SELECT_FILE_FOLDER_MODE, nullptr,
                                            &get_recent_paths_config(), "CREATEREPORTS", buttons, 3, standard_folders,
                                            standard_folder_count);
    if (folder_chooser == nullptr)
        fatal_error("%s", "FTP_UPLOAD_DIALOG::handle_callback - unable to create select file dialog");
    add_top_level_object(folder_chooser, false);
}

// Edits the settings under the engine's set name. Both buttons come back to handle_callback(),
// which forgets the pointer and has the editor closed.
void FTP_UPLOAD_DIALOG::open_profile_editor()
{
    fud::close_child(profile_editor);
    const intptr_t self = reinterpret_cast<intptr_t>(this);
    profile_editor = new EDIT_PROFILE_DIALOG(engine.set_name.c_str(), self, PROFILE_SAVE_COMMAND, self,
                                             PROFILE_CANCEL_COMMAND, handle_callback);
    add_top_level_object(profile_editor, false);
}

// Takes one branch for each frame, in order of priority: a waiting start, a waiting archive
// connection, a running upload, a pending archive, a page rebuild, and last the F1 key. A rebuild
// thus waits until no transfer is active, and help opens only in an idle frame.
WM_RESULT_CODE FTP_UPLOAD_DIALOG::monitor()
{
    if (start_wait == 1)
    {
        // The text is set in this frame, the next one only counts, and the third connects, so
        // there is time to draw it before the login blocks.
        start_wait = 2;
        show_status("Please wait, connecting to server...");
    }
    else if (start_wait == 2)
        start_wait = 3;
    else if (start_wait >= 3)
    {
        // The blocking login; the text above has been drawn by now.
        start_upload();
        start_wait = 0;
    }
    else if (archive_wait == 1)
    {
        archive_wait = 2;
        show_status("Please wait, connecting to server...");
    }
    else if (archive_wait == 2)
        archive_wait = 3;
    else if (archive_wait >= 3)
    {
        connect_for_upload();
        archive_wait = 0;
        // A successful connection can send the archive in the same frame. If it is still pending
        // later, the branch further down picks it up.
        if (engine.is_archive_upload_pending())
            upload_archive();
    }
    else if (engine.is_uploading())
    {
        // Files for up to this long in each frame, at least one: a site of ten thousand
        // small pages would take minutes at one a frame.
        const uint32_t start = get_milliseconds();
        // The upload may end with any file, so its state is checked before the clock each time
        // round. One slow file can take longer than the limit, as time is only looked at between
        // files.
        do
            upload_files();
        while (engine.is_uploading() && get_milliseconds() - start < fud::UPLOAD_MS_PER_FRAME);
    }
    else if (engine.is_archive_upload_pending())
        upload_archive();
    else if (rebuild_pending != 0)
    {
        rebuild_pending = 0;
        build_page();
        return WM_RESULT_NOTHING;
    }
    else
    {
        // Peeking leaves other keys in the queue for the controls. The queue is released on both
        // paths.
        take_key_queue();
        if (peek_last_key() == PC_KEY_F1)
        {
            get_last_key();
            release_key_queue();
            APP_FRAMEWORK::open_help_for_id(fud::HELP_ID, 0, 0);
            return WM_RESULT_NOTHING;
        }
        release_key_queue();
    }
    // Return and Escape belong to the controls (Escape also cancels an upload); they
    // never press the dialog's buttons.
    return monitor_leaving_return_and_escape_to_controls();
}

// Receives the commands of the page's controls and of both child dialogs; "owner" is the
// FTP_UPLOAD_DIALOG passed along when the control was made. Fixed commands are handled by the
// switch, and the numbered ranges for the league table after it.
WM_RESULT_CODE FTP_UPLOAD_DIALOG::handle_callback(WM_SCREEN_OBJECT* object, intptr_t owner, intptr_t command)
{
    auto* dialog = reinterpret_cast<FTP_UPLOAD_DIALOG*>(owner);
    if (object == nullptr)
    {
        error_msgbox("FTP_UPLOAD_DIALOG::handle_callback - invalid object");
        return WM_RESULT_NOTHING;
    }
    if (dialog == nullptr)
    {
        error_msgbox("FTP_UPLOAD_DIALOG::handle_callback - invalid dialog");
        return WM_RESULT_NOTHING;
    }
    switch (command)
    {
    case DAYS_COMMAND:
        if (auto* edit = dynamic_cast<WM_TEXT_EDIT*>(object))
            dialog->set_days(parse_report_upload_days(edit->text.c_str()));
        return WM_RESULT_NOTHING;
    case TOGGLE_REPORT_LEVEL_COMMAND:
        dialog->toggle_report_level();
        return WM_RESULT_NOTHING;
    // This only arms the wait, except in automatic mode; the upload itself runs from monitor().
    case UPLOAD_FILES_COMMAND:
        dialog->start_upload();
        return WM_RESULT_NOTHING;
    case SELECT_FOLDER_COMMAND:
        dialog->open_folder_chooser();
        return WM_RESULT_NOTHING;
    case COPY_FILES_COMMAND:
        dialog->copy_files_now();
        return WM_RESULT_NOTHING;
    case IMAGES_COMMAND:
        if (const auto* box = dynamic_cast<const WM_CHECK_BOX*>(object))
            dialog->engine.copy_images = box->checked ? 1 : 0;
        return WM_RESULT_NOTHING;
    case CREATE_ARCHIVE_COMMAND:
        dialog->create_archive();
        return WM_RESULT_NOTHING;
    case UPLOAD_ARCHIVE_COMMAND:
        dialog->connect_for_upload();
        return WM_RESULT_NOTHING;
    case SELECT_REPORTS_COMMAND:
        // Saved first because the editor works on the stored set and saving there reloads the
        // settings. Choices held only in the engine would be lost by that.
        dialog->save_settings();
        dialog->open_profile_editor();
        return WM_RESULT_NOTHING;
    case CREATE_REPORTS_COMMAND:
        dialog->create_reports();
        return WM_RESULT_NOTHING;
    case FOLDER_OK_COMMAND:
    {
        // The chooser is looked up from the pressed button, with the remembered pointer as
        // fallback. Its path has to be read before the return value below has it closed.
        auto* chooser = dynamic_cast<SELECT_FILE_DIALOG*>(find_dialog_of_button(object));
        if (chooser == nullptr)
            chooser = dialog->folder_chooser;
        if (chooser != nullptr)
        {
            chooser->store_selected_path();
            dialog->set_copy_folder(chooser->current_folder.get_path());
        }
        // Forgotten here because the result closes the dialog; the destructor then finds nothing
        // left to close.
        dialog->folder_chooser = nullptr;
        return WM_RESULT_CLOSE_TOP_LEVEL;
    }
    case FOLDER_CANCEL_COMMAND:
        dialog->folder_chooser = nullptr;
        return WM_RESULT_CLOSE_TOP_LEVEL;
    case TOGGLE_UPLOAD_MODE_COMMAND:
        dialog->toggle_upload_mode();
        return WM_RESULT_NOTHING;
    case FOLDER_HELP_COMMAND:
        APP_FRAMEWORK::open_help_for_id(fud::FOLDER_HELP_ID, 0, 0);
        return WM_RESULT_NOTHING;
    case PROFILE_SAVE_COMMAND:
        if (dialog->profile_editor != nullptr)
        {
            // The editor stores first and the settings are loaded afterwards, so that the engine
            // and the controls take over what was just edited.
            dialog->profile_editor->store_profile();
            dialog->load_settings();
        }
        dialog->profile_editor = nullptr;
        return WM_RESULT_CLOSE_TOP_LEVEL;
    case PROFILE_CANCEL_COMMAND:
        dialog->profile_editor = nullptr;
        return WM_RESULT_CLOSE_TOP_LEVEL;
    default:
        break;
    }
    const int32_t shown = fud::SHOWN_FLAGS;
    // Each range has one command for each flag column: ALL_FIRST_COMMAND + 2 gives k = 2, which is
    // table column 3 and flag REPORT_UPLOAD_FIRST_SHOWN_FLAG + 2.
    const bool all = command >= ALL_FIRST_COMMAND && command < ALL_FIRST_COMMAND + shown;
    const bool none = command >= NONE_FIRST_COMMAND && command < NONE_FIRST_COMMAND + shown;
    if (all || none)
    {
        const int32_t k = static_cast<int32_t>(command - (all ? ALL_FIRST_COMMAND : NONE_FIRST_COMMAND));
        // The boxes are read before the flag is set. The other way round, their old ticks would
        // overwrite the new value, since the boxes themselves change only in the loop below.
        dialog->read_league_boxes();
        dialog->engine.set_flag_in_all_rows(REPORT_UPLOAD_FIRST_SHOWN_FLAG + k, all ? 1 : 0);
        for (auto& boxes : dialog->league_boxes)
            if (boxes[static_cast<size_t>(k)] != nullptr)
                boxes[static_cast<size_t>(k)]->set_checked(all);
        return WM_RESULT_NOTHING;
    }
    // Tested last, as this range has no upper end: the "All" and "None" commands have already
    // returned by now.
    if (command >= LEAGUE_BOX_FIRST_COMMAND)
    {
        // Undoes the numbering from build_selection_page(): a value of 300 + f gives row 300 / 100
        // = 3 and flag f. Row and flag are checked against their ranges before they are used as
        // indexes, so a number that fits no box changes nothing.
        const intptr_t value = command - LEAGUE_BOX_FIRST_COMMAND;
        const intptr_t r = value / 100;
        const intptr_t c = value % 100;
        const auto* box = dynamic_cast<const WM_CHECK_BOX*>(object);
        if (box != nullptr && r >= 0 && r < static_cast<intptr_t>(dialog->engine.league_rows.size()) &&
            c >= REPORT_UPLOAD_FIRST_SHOWN_FLAG && c <= REPORT_UPLOAD_LAST_SHOWN_FLAG)
            dialog->engine.league_rows[static_cast<size_t>(r)]->flags[c] = box->checked ? 1 : 0;
    }
    return WM_RESULT_NOTHING;
}
