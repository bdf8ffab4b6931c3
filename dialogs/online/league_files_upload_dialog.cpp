/*
 * Builds a dialog that chooses which league files go into an archive, then creates that archive
 * and sends it to a server. Three grids hold the controls, while the engine member keeps the
 * settings and does the work. Typed days and the destination folder reach the engine as they are
 * entered, but the check boxes are copied into it by read_boxes, so that has to run before files
 * are created or settings saved. An upload is spread over several monitor calls, counted in
 * upload_step, because connecting blocks and the waiting text must be drawn first. In automatic
 * mode upload_files connects at once.
 */
#include "dialogs/online/league_files_upload_dialog.h"

#include <string>

#include "app/framework/app_framework.h"
#include "app/framework/page_base.h"
#include "gui/core/wm_page_base.h"
#include "gui/core/wm_script.h"
#include "gui/core/wm_text_edit.h"
#include "gui/skin/gui_skin.h"
#include "gui/widgets/wm_button.h"
#include "gui/widgets/wm_check_box.h"
#include "gui/widgets/wm_grid.h"
#include "gui/widgets/wm_manager.h"
#include "model/database/database.h"
#include "model/world/league.h"
#include "platform/app_hooks.h"
#include "platform/keyboard_handler.h"
#include "platform/translation.h"

namespace league_files_upload_dialog_impl
{
constexpr int16_t WIDTH = 700;
constexpr int16_t HEIGHT = 630;
// The page F1 opens from monitor; the id below it goes to the help button of the message boxes
// instead.
constexpr int32_t HELP_ID = 1014;
constexpr int32_t FTP_HELP_ID = 30000006;

// The day rows in the order shown; the replay row comes before the messages.
struct DAY_ROW
{
    // The kind indexes both engine.windows and day_edits, so rows can be reordered here without
    // touching the code that reads them.
    const char* caption;
    int32_t kind;
    int32_t command;
};
constexpr DAY_ROW DAY_ROWS[] = {
    {"Box scores from past X days (0=All):", LEAGUE_FILES_BOX_SCORES,
     LEAGUE_FILES_UPLOAD_DIALOG::BOX_SCORE_DAYS_COMMAND},
    {"Game logs from past X days (0=All):", LEAGUE_FILES_GAME_LOGS, LEAGUE_FILES_UPLOAD_DIALOG::GAME_LOG_DAYS_COMMAND},
    {"Replay files from past X days (0=All):", LEAGUE_FILES_REPLAYS, LEAGUE_FILES_UPLOAD_DIALOG::REPLAY_DAYS_COMMAND},
    {"Messages from past X days (0=All):", LEAGUE_FILES_MESSAGES, LEAGUE_FILES_UPLOAD_DIALOG::MESSAGE_DAYS_COMMAND},
};

// Maps check box column 0, 1, 2 of a league row to its slot in the engine's league entry. The
// order has to match the column titles in build_league_grid, since setup and read_boxes both go
// through this table.
constexpr int32_t LEAGUE_SLOTS[3] = {LEAGUE_FILES_SLOT_TEAM_NEWS, LEAGUE_FILES_SLOT_LEAGUE_NEWS,
                                     LEAGUE_FILES_SLOT_PLAYER_HISTORY};

// Narrows without a range check; the callers pass pixel widths within the dialog and small column
// numbers, which fit.
int16_t to16(int32_t value)
{
    return static_cast<int16_t>(value);
}

WM_GRID* new_grid(int16_t y1, int16_t y2, int16_t right, int16_t columns, const int16_t* widths)
{
    GUI_SKIN& skin = get_gui_skin();
    return new WM_GRID(0, y1, right, y2, 0, columns, widths, skin.get_style_set("GRID_BLUE"),
                       skin.get_style_set("TABLE_SCROLLBAR"), nullptr, 0, 0);
}

// Places the object in the cell; an object the grid refuses is deleted.
template <typename T> T* place(WM_GRID* grid, int16_t column, int32_t row, T* object)
{
    // The null returned after a refusal is what ends up in the stored control pointers, which is
    // why the code using them tests for null.
    if (grid->set_cell(column, row, object) == nullptr)
    {
        delete object;
        return nullptr;
    }
    return object;
}
} // namespace league_files_upload_dialog_impl

namespace lfud = league_files_upload_dialog_impl;

// The engine gets this dialog before setup has built any control, so the show and enable methods
// must cope with controls that are still null.
LEAGUE_FILES_UPLOAD_DIALOG::LEAGUE_FILES_UPLOAD_DIALOG(DATABASE* database, const char* title,
                                                       const char* positive_caption, intptr_t positive_owner,
                                                       intptr_t positive_command, const char* negative_caption,
                                                       intptr_t negative_owner, intptr_t negative_command,
                                                       WM_CALLBACK button_callback, int32_t mode)
    : DIALOG_BASE(&get_gui_skin(), -1, -1, lfud::WIDTH, lfud::HEIGHT, title, positive_caption, positive_owner,
                  positive_command, DIALOG_BUTTON_POSITIVE, negative_caption, negative_owner, negative_command,
                  DIALOG_BUTTON_NEGATIVE, button_callback, button_callback),
      engine(database, this), mode(mode)
{
    if (!setup())
        error_msgbox("LEAGUE_FILES_UPLOAD_DIALOG::LEAGUE_FILES_UPLOAD_DIALOG - unable to setup");
}

LEAGUE_FILES_UPLOAD_DIALOG::~LEAGUE_FILES_UPLOAD_DIALOG()
{
    // In settings mode closing the dialog writes nothing, so the settings are kept only if
    // save_settings is called explicitly. In the other modes they are saved here, while the base
    // class and its controls still exist for read_boxes to use.
    if (mode != LEAGUE_FILES_UPLOAD_SETTINGS)
        save_settings();
    engine.close_connection();
}

// The grids come first, because the loaded values are pushed into their controls afterwards. The
// league rows therefore follow engine.leagues as it stands before load_settings; the loop over the
// boxes is bounded by both sizes in case they differ.
bool LEAGUE_FILES_UPLOAD_DIALOG::setup()
{
    const int16_t right = lfud::to16(get_client_width() - 1);
    build_settings_grid(right);
    build_league_grid(right);
    build_archive_grid(right);
    engine.load_settings();
    for (const lfud::DAY_ROW& row : lfud::DAY_ROWS)
        set_days(row.kind, engine.windows[row.kind].days, true);
    if (names_box != nullptr)
        names_box->set_checked(engine.include_names != 0);
    if (retired_box != nullptr)
        retired_box->set_checked(engine.include_retired != 0);
    if (images_box != nullptr)
        images_box->set_checked(engine.include_images != 0);
    for (size_t i = 0; i < league_boxes.size() && i < engine.leagues.size(); ++i)
        for (int32_t k = 0; k < 3; ++k)
            if (league_boxes[i][static_cast<size_t>(k)] != nullptr)
                league_boxes[i][static_cast<size_t>(k)]->set_checked(engine.leagues[i].slots[lfud::LEAGUE_SLOTS[k]] != 0);
    set_destination_folder(engine.destination_folder.c_str());
    return true;
}

void LEAGUE_FILES_UPLOAD_DIALOG::build_settings_grid(int16_t right)
{
    GUI_SKIN& skin = get_gui_skin();
    const intptr_t self = reinterpret_cast<intptr_t>(this);
    const int16_t one[1] = {right};
    // The second width is the remainder rather than a quarter, so that rounding loses no pixel:
    // with right = 695 the columns are 521 and 174, whereas 695 / 4 would give 173.
    const int16_t split[2] = {lfud::to16(right * 3 / 4), lfud::to16(right - right * 3 / 4)};
    if (settings_grid != nullptr)
        remove_object(settings_grid, true, true);
    settings_grid = lfud::new_grid(8, 160, right, 1, one);
    settings_grid->new_cell_label(0, 0, "Include", skin.get_style_set("GRID_TITLE_LEFT"));
    // The title row spans the full width; the rows added from here on have a caption and a control
    // column.
    settings_grid->set_columns(2, split);
    int32_t row = 1;
    for (const lfud::DAY_ROW& day_row : lfud::DAY_ROWS)
    {
        settings_grid->new_cell_label(0, row, day_row.caption, skin.get_style_set("GRID_ENTRY_LEFT"));
        auto* edit = new WM_TEXT_EDIT(0, 0, 50, 5, "", skin.get_style_set("DIALOG_TEXT_EDIT"), handle_callback, self,
                                      day_row.command);
        // Lets typing reach handle_callback, which stores the days in the engine without rewriting
        // the text being edited.
        edit->notify_changes = true;
        day_edits[day_row.kind] = lfud::place(settings_grid, 1, row, edit);
        ++row;
    }
    // Pairs each caption with the address of the member that receives its box, so one loop fills
    // all three pointers.
    const struct
    {
        const char* caption;
        int32_t command;
        WM_CHECK_BOX** box;
    } boxes[] = {
        {"Include file \"names.dat\" (only necessary if changed or if 1st upload):", NAMES_COMMAND, &names_box},
        {"Include file \"retired.dat\" (only necessary at the end of a season):", RETIRED_COMMAND, &retired_box},
        {"Include new and changed images:", IMAGES_COMMAND, &images_box},
    };
    for (const auto& b : boxes)
    {
        settings_grid->new_cell_label(0, row, b.caption, skin.get_style_set("GRID_ENTRY_LEFT"));
        auto* box = new WM_CHECK_BOX(0, 0, skin.get_style_set("DIALOG_CHECK_BOX"), "", handle_callback, self, b.command);
        // Only a starting value: setup overwrites it with the engine's setting once that is
        // loaded.
        box->set_checked(true);
        *b.box = lfud::place(settings_grid, 1, row, box);
        ++row;
    }
    add_object(settings_grid, true);
}

void LEAGUE_FILES_UPLOAD_DIALOG::build_league_grid(int16_t right)
{
    GUI_SKIN& skin = get_gui_skin();
    const intptr_t self = reinterpret_cast<intptr_t>(this);
    const int16_t sixth = lfud::to16(right / 6);
    // The name column takes what the three equal columns leave: with right = 695, sixth is 115 and
    // the name gets 350.
    const int16_t widths[4] = {lfud::to16(right - 3 * sixth), sixth, sixth, sixth};
    if (league_grid != nullptr)
        remove_object(league_grid, true, true);
    league_grid = lfud::new_grid(160, 358, right, 4, widths);
    const char* titles[4] = {"League Name", "Team News", "League News", "Player History"};
    for (int16_t c = 0; c < 4; ++c)
        league_grid->new_cell_label(c, 0, translate(titles[c]), skin.get_style_set("GRID_TITLE"));
    int32_t row = 1;
    // The rows for selecting whole columns appear only with more than one league. League rows then
    // start at row 3, otherwise at row 1.
    if (engine.leagues.size() > 1)
    {
        league_grid->new_cell_label(0, 1, "Select All", skin.get_style_set("GRID_ENTRY_LEFT"));
        league_grid->new_cell_label(0, 2, "Unselect All", skin.get_style_set("GRID_ENTRY_LEFT"));
        for (int16_t k = 0; k < 3; ++k)
        {
            league_grid->new_cell_button(lfud::to16(k + 1), 1, "All", skin.get_style_set("PANEL_BUTTON_SMALL"),
                                         handle_callback, self, ALL_FIRST_COMMAND + k, WM_CLICK_RELEASE);
            league_grid->new_cell_button(lfud::to16(k + 1), 2, "None", skin.get_style_set("PANEL_BUTTON_SMALL"),
                                         handle_callback, self, NONE_FIRST_COMMAND + k, WM_CLICK_RELEASE);
        }
        row = 3;
    }
    // Drops the pointers into a removed grid and gives each league three null entries, which the
    // loop below fills by index.
    league_boxes.assign(engine.leagues.size(), {nullptr, nullptr, nullptr});
    for (size_t i = 0; i < engine.leagues.size(); ++i, ++row)
    {
        league_grid->new_cell_label(0, row, engine.leagues[i].name.c_str(), skin.get_style_set("GRID_ENTRY_LEFT"));
        for (int16_t k = 0; k < 3; ++k)
        {
            // Each league takes a block of ten command numbers, of which three are used: league 2,
            // column 1 gets LEAGUE_FIRST_COMMAND + 21.
            auto* box = new WM_CHECK_BOX(0, 0, skin.get_style_set("DIALOG_CHECK_BOX"), "", handle_callback, self,
                                         LEAGUE_FIRST_COMMAND + 10 * static_cast<int32_t>(i) + k);
            box->set_checked(true);
            league_boxes[i][static_cast<size_t>(k)] = lfud::place(league_grid, lfud::to16(k + 1), row, box);
        }
    }
    add_object(league_grid, true);
}

void LEAGUE_FILES_UPLOAD_DIALOG::build_archive_grid(int16_t right)
{
    GUI_SKIN& skin = get_gui_skin();
    const intptr_t self = reinterpret_cast<intptr_t>(this);
    const int16_t one[1] = {right};
    const int16_t halves[2] = {lfud::to16(right / 2), lfud::to16(right - right / 2)};
    if (archive_grid != nullptr)
        remove_object(archive_grid, true, true);
    archive_grid = lfud::new_grid(366, 510, right, 1, one);
    archive_grid->new_cell_label(0, 0, "Destination folder for archive on local drive (press ENTER):",
                                 skin.get_style_set("GRID_ENTRY_LEFT"));
    destination_edit = lfud::place(archive_grid, 0, 1,
                                   new WM_TEXT_EDIT(4, 0, 654, 255, engine.destination_folder.c_str(),
                                                    skin.get_style_set("DIALOG_TEXT_EDIT"), handle_callback, self,
                                                    DESTINATION_COMMAND));
    // In settings mode the buttons, the file count and the status line are not created and their
    // pointers stay null, so the grid ends with the folder edit.
    if (mode != LEAGUE_FILES_UPLOAD_SETTINGS)
    {
        archive_grid->set_columns(2, halves);
        create_archive_button =
            archive_grid->new_cell_button(1, 2, "Create archive", skin.get_style_set("PANEL_BUTTON_SMALL"),
                                          handle_callback, self, CREATE_ARCHIVE_COMMAND, WM_CLICK_RELEASE);
        upload_archive_button =
            archive_grid->new_cell_button(1, 3, "Upload archive", skin.get_style_set("PANEL_BUTTON_SMALL"),
                                          handle_callback, self, UPLOAD_ARCHIVE_COMMAND, WM_CLICK_RELEASE);
        // Both buttons start disabled and stay so until the matching enable method is called with
        // true.
        enable_create_archive(false);
        enable_upload_archive(false);
        archive_grid->new_cell_label(0, 4, "Files created:", skin.get_style_set("GRID_TITLE_LEFT"));
        files_count_label = archive_grid->new_cell_label(1, 4, "0", skin.get_style_set("GRID_TITLE"));
        // Back to one column, so that the status text in row 6 can use the full width.
        archive_grid->set_columns(1, one);
        archive_grid->new_cell_label(0, 5, " ", skin.get_style_set("GRID_ENTRY_LEFT"));
        status_label = archive_grid->new_cell_label(0, 6, " ", skin.get_style_set("GRID_ENTRY_LEFT"));
        archive_grid->new_cell_label(0, 7, " ", skin.get_style_set("GRID_ENTRY_LEFT"));
    }
    add_object(archive_grid, true);
}

// Passes the days to the engine and, on request, writes the engine's stored value back into the
// edit, so the edit shows what was kept rather than what was passed. The range test protects
// day_edits from an unknown kind. Use rewrite_edit = false while the user is typing.
void LEAGUE_FILES_UPLOAD_DIALOG::set_days(int32_t kind, int16_t days, bool rewrite_edit)
{
    engine.set_days(kind, days);
    if (rewrite_edit && kind >= 0 && kind < LEAGUE_FILES_DAY_KINDS && day_edits[kind] != nullptr)
        day_edits[kind]->set_text(std::to_string(engine.windows[kind].days).c_str());
}

void LEAGUE_FILES_UPLOAD_DIALOG::set_box_score_days(int16_t days, bool rewrite_edit)
{
    set_days(LEAGUE_FILES_BOX_SCORES, days, rewrite_edit);
}

void LEAGUE_FILES_UPLOAD_DIALOG::set_game_log_days(int16_t days, bool rewrite_edit)
{
    set_days(LEAGUE_FILES_GAME_LOGS, days, rewrite_edit);
}

void LEAGUE_FILES_UPLOAD_DIALOG::set_message_days(int16_t days, bool rewrite_edit)
{
    set_days(LEAGUE_FILES_MESSAGES, days, rewrite_edit);
}

void LEAGUE_FILES_UPLOAD_DIALOG::set_replay_days(int16_t days, bool rewrite_edit)
{
    set_days(LEAGUE_FILES_REPLAYS, days, rewrite_edit);
}

void LEAGUE_FILES_UPLOAD_DIALOG::set_destination_folder(const char* text)
{
    // The edit is refilled from the engine's copy, not from text, because text may point into the
    // edit's own string, as it does when handle_callback calls this.
    engine.set_destination_folder(text);
    if (destination_edit != nullptr)
        destination_edit->set_text(engine.destination_folder.c_str());
}

// Copies the state of the check boxes into the engine as 0 or 1. A box that was not created leaves
// the engine's value as it is.
void LEAGUE_FILES_UPLOAD_DIALOG::read_boxes()
{
    if (names_box != nullptr)
        engine.include_names = names_box->checked ? 1 : 0;
    if (retired_box != nullptr)
        engine.include_retired = retired_box->checked ? 1 : 0;
    if (images_box != nullptr)
        engine.include_images = images_box->checked ? 1 : 0;
    for (size_t i = 0; i < league_boxes.size() && i < engine.leagues.size(); ++i)
        for (int32_t k = 0; k < 3; ++k)
            if (WM_CHECK_BOX* box = league_boxes[i][static_cast<size_t>(k)])
                engine.leagues[i].slots[lfud::LEAGUE_SLOTS[k]] = box->checked ? 1 : 0;
}

void LEAGUE_FILES_UPLOAD_DIALOG::save_settings()
{
    read_boxes();
    // Rewrites each edit from the engine's number, so that the fields show exactly the values
    // being saved.
    for (const lfud::DAY_ROW& row : lfud::DAY_ROWS)
        set_days(row.kind, engine.windows[row.kind].days, true);
    engine.save_settings();
}

bool LEAGUE_FILES_UPLOAD_DIALOG::create_files()
{
    // Single box clicks are not passed on when they happen, so the engine would work with old
    // choices without this call.
    read_boxes();
    for (const lfud::DAY_ROW& row : lfud::DAY_ROWS)
        set_days(row.kind, engine.windows[row.kind].days, true);
    return engine.create_files();
}

bool LEAGUE_FILES_UPLOAD_DIALOG::create_archive()
{
    return engine.create_archive();
}

// Outside automatic mode a call at step 0 to 2 only advances the step and returns false; the
// button's click thus moves 0 to 1 and monitor does the rest. At step 3, or at once in automatic
// mode, it connects and blocks until that ends. True means the connection is up and upload_archive
// can follow; on failure the step returns to 0, so a new click starts the wait again.
bool LEAGUE_FILES_UPLOAD_DIALOG::upload_files()
{
    if (mode != LEAGUE_FILES_UPLOAD_AUTOMATIC && upload_step <= 2)
    {
        ++upload_step;
        return false;
    }
    if (!engine.connect_for_upload())
    {
        upload_step = 0;
        return false;
    }
    return true;
}

bool LEAGUE_FILES_UPLOAD_DIALOG::upload_archive()
{
    const bool sent = engine.send_archive();
    // Sends over the connection made by upload_files. The step is cleared whether or not sending
    // succeeded, which leaves the dialog ready for another attempt.
    upload_step = 0;
    return sent;
}

// Clearing the step also cancels an upload still in its waiting frames, as monitor then finds
// nothing to do.
bool LEAGUE_FILES_UPLOAD_DIALOG::stop_upload()
{
    if (app_hooks().is_progress_bar_open())
        app_hooks().close_progress_bar();
    upload_step = 0;
    engine.close_connection();
    return true;
}

void LEAGUE_FILES_UPLOAD_DIALOG::show_status(const char* text)
{
    if (text == nullptr)
        return;
    // Kept even when there is no status line, as in settings mode, so the last status can still be
    // read from the dialog.
    status_text = text;
    if (status_label != nullptr)
        status_label->set_string_and_fit(text, false);
}

void LEAGUE_FILES_UPLOAD_DIALOG::show_files_count(int32_t count)
{
    if (files_count_label != nullptr)
        files_count_label->set_string_and_fit(std::to_string(count).c_str(), false);
}

void LEAGUE_FILES_UPLOAD_DIALOG::enable_create_archive(bool enabled)
{
    if (create_archive_button != nullptr)
        create_archive_button->set_enabled(enabled);
}

void LEAGUE_FILES_UPLOAD_DIALOG::enable_upload_archive(bool enabled)
{
    if (upload_archive_button != nullptr)
        upload_archive_button->set_enabled(enabled);
}

void LEAGUE_FILES_UPLOAD_DIALOG::show_message(const char* title, const char* text)
{
    // The cast also yields null when there is no current page; the plain message box, without a
    // help button, is used then.
    if (auto* page = dynamic_cast<PAGE_BASE*>(WM_PAGE_BASE::get_current_page()))
        page->message_box_ok_help(title, text, lfud::FTP_HELP_ID);
    else
        app_msgbox(title, text, 0);
}

// Called repeatedly, it takes a started upload one step further each time. After a click has set
// step 1, the first call shows the text and sets 2, the second only sets 3 to let a frame pass,
// and the third connects and sends. F1 is looked at only when no upload is waiting.
WM_RESULT_CODE LEAGUE_FILES_UPLOAD_DIALOG::monitor()
{
    switch (upload_step)
    {
    case 1:
        upload_step = 2;
        show_status("Please wait, connecting to server...");
        break;
    case 2:
        upload_step = 3;
        break;
    case 3:
        // The connection and the transfer block; the text above has been drawn by now.
        upload_files();
        upload_step = 0;
        upload_archive();
        break;
    default:
        take_key_queue();
        if (peek_last_key() == PC_KEY_F1)
        {
            // Removes the key, so that F1 does not open the help again on the next call. The queue
            // is released before the help opens, and the other path releases it too, since each
            // take needs its release.
            get_last_key();
            release_key_queue();
            APP_FRAMEWORK::open_help_for_id(lfud::HELP_ID, 0, 0);
            return WM_RESULT_NOTHING;
        }
        release_key_queue();
        break;
    }
    // Return and Escape belong to the controls (ENTER confirms the destination folder);
    // they never press "Create Files" or "Cancel".
    return monitor_leaving_return_and_escape_to_controls();
}

// The owner value must come from a pointer of exactly this class, as the build methods make it
// from this; the cast back does not adjust a pointer to a base class.
WM_RESULT_CODE LEAGUE_FILES_UPLOAD_DIALOG::handle_callback(WM_SCREEN_OBJECT* object, intptr_t owner, intptr_t command)
{
    auto* dialog = reinterpret_cast<LEAGUE_FILES_UPLOAD_DIALOG*>(owner);
    if (object == nullptr)
    {
        error_msgbox("LEAGUE_FILES_UPLOAD_DIALOG::handle_callback - invalid object");
        return WM_RESULT_NOTHING;
    }
    if (dialog == nullptr)
    {
        error_msgbox("LEAGUE_FILES_UPLOAD_DIALOG::handle_callback - invalid bookmarks dialog");
        return WM_RESULT_NOTHING;
    }
    auto typed_days = [&](int32_t kind) {
        // Zero days, which the captions give as "All", is also the result if the sender is not a
        // text edit.
        int16_t days = 0;
        if (auto* edit = dynamic_cast<WM_TEXT_EDIT*>(object))
            days = parse_league_files_days(edit->text.c_str());
        dialog->set_days(kind, days, false);
    };
    switch (command)
    {
    case BOX_SCORE_DAYS_COMMAND:
        typed_days(LEAGUE_FILES_BOX_SCORES);
        return WM_RESULT_NOTHING;
    case GAME_LOG_DAYS_COMMAND:
        typed_days(LEAGUE_FILES_GAME_LOGS);
        return WM_RESULT_NOTHING;
    case MESSAGE_DAYS_COMMAND:
        typed_days(LEAGUE_FILES_MESSAGES);
        return WM_RESULT_NOTHING;
    case REPLAY_DAYS_COMMAND:
        typed_days(LEAGUE_FILES_REPLAYS);
        return WM_RESULT_NOTHING;
    case CREATE_ARCHIVE_COMMAND:
        dialog->create_archive();
        return WM_RESULT_NOTHING;
    case UPLOAD_ARCHIVE_COMMAND:
        // The button starts with upload_files, not upload_archive: this click only begins the
        // waiting steps, and monitor sends the archive once they have passed.
        dialog->upload_files();
        return WM_RESULT_NOTHING;
    case DESTINATION_COMMAND:
        if (dialog->destination_edit != nullptr)
            dialog->set_destination_folder(dialog->destination_edit->text.c_str());
        return WM_RESULT_NOTHING;
    default:
        break;
    }
    // Three commands per range, one for each column. Clicks on single boxes match no case or range
    // and change nothing here, since their state is read later by read_boxes.
    const bool all = command >= ALL_FIRST_COMMAND && command < ALL_FIRST_COMMAND + 3;
    const bool none = command >= NONE_FIRST_COMMAND && command < NONE_FIRST_COMMAND + 3;
    if (all || none)
    {
        // The offset in the range is the box column: NONE_FIRST_COMMAND + 2 gives column 2, so
        // "Player History" is cleared for every league. As all is false for the other range, it
        // doubles as the new state of the boxes.
        const size_t column = static_cast<size_t>(command - (all ? ALL_FIRST_COMMAND : NONE_FIRST_COMMAND));
        for (auto& boxes : dialog->league_boxes)
            if (boxes[column] != nullptr)
                boxes[column]->set_checked(all);
        // Brings the engine in line with the boxes just changed, along with any single boxes
        // clicked since the last read.
        dialog->read_boxes();
    }
    return WM_RESULT_NOTHING;
}
