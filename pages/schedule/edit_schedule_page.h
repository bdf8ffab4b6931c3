#pragma once
// EDIT_SCHEDULE_PAGE: the content page (page id 38) on which one league's schedule is
// generated, cleared, exported to and imported from a schedule file, reviewed in its
// two reports and edited date by date: the start times and deletions of the selected
// date's games, and new games or series added from a form. Whatever replaces or erases
// the whole schedule waits for the pre-season; the game list, the export and the
// reports are always open. The page keeps only the league, the date and the form's
// choices; the games stay the world's.
//
// Main thread only.
#include <cstdint>
#include <map>

#include "app/framework/page_base.h"
#include "platform/calendar_date.h"

class DATE_SELECTOR;
class FOLDER;
class PAGE_LINK;
class PANEL_FRAME;
class LEAGUE;

constexpr int32_t EDIT_SCHEDULE_PAGE_ID = 38;

// The command ids of the page's widgets (first user-data word; the second is the extra).
enum EDIT_SCHEDULE_COMMAND : int32_t
{
    EDIT_SCHEDULE_TIME = 1,
    EDIT_SCHEDULE_DELETE = 2,
    EDIT_SCHEDULE_TEAM = 4,
    EDIT_SCHEDULE_LEAGUE = 5,
    EDIT_SCHEDULE_GAME_TYPE = 6,
    EDIT_SCHEDULE_GAME_COUNT = 7,
    EDIT_SCHEDULE_SELECT_LEAGUE = 8,
    EDIT_SCHEDULE_GENERATE = 9,
    EDIT_SCHEDULE_ADD_SERIES = 10,
    EDIT_SCHEDULE_EXPORT = 20,
    EDIT_SCHEDULE_EXPORT_SAVE = 21,
    EDIT_SCHEDULE_EXPORT_HELP = 22,
    EDIT_SCHEDULE_EXPORT_CANCEL = 23,
    EDIT_SCHEDULE_REPORT_GRID = 24,
    EDIT_SCHEDULE_REPORT_EVALUATION = 25,
    EDIT_SCHEDULE_IMPORT = 27,
    EDIT_SCHEDULE_IMPORT_LOAD = 28,
    EDIT_SCHEDULE_IMPORT_HELP = 29,
    EDIT_SCHEDULE_IMPORT_CANCEL = 30,
    EDIT_SCHEDULE_IMPORT_FIRST = 31,
    EDIT_SCHEDULE_IMPORT_FIRST_LOAD = 32,
    EDIT_SCHEDULE_IMPORT_FIRST_CANCEL = 33,
    EDIT_SCHEDULE_IMPORT_SECOND = 34,
    EDIT_SCHEDULE_IMPORT_SECOND_LOAD = 35,
    EDIT_SCHEDULE_IMPORT_SECOND_CANCEL = 36,
    EDIT_SCHEDULE_CLEAR = 37,
    EDIT_SCHEDULE_CLEAR_OK = 38,
};

// Reads a start time as typed into a game row: "h:mm am" or "h:mm pm" (hours 1 to 12,
// the suffix in any case) or "h:mm" on a 24-hour clock, where the hours 1 to 11 stand
// for the evening as the list shows them. Answers false for anything else (the time is
// then left alone); *time gets hours x 100 + minutes.
bool parse_schedule_time(const char* text, int16_t* time);

// Hands a report's address to the desktop; tests put a recording one in its place.
using SCHEDULE_REPORT_OPENER = int32_t (*)(const char* url);
extern SCHEDULE_REPORT_OPENER schedule_report_opener;

class EDIT_SCHEDULE_PAGE : public PAGE_BASE
{
  public:
    // The game setup page's form: the league's schedule from its start date.
    explicit EDIT_SCHEDULE_PAGE(int32_t league_id);
    // From a page link: the league id alone.
    explicit EDIT_SCHEDULE_PAGE(PAGE_LINK* link);
    ~EDIT_SCHEDULE_PAGE() override = default;

    WM_RESULT_CODE monitor_page() override;
    WM_RESULT_CODE handle_page(WM_SCREEN_OBJECT* object, intptr_t command, intptr_t extra) override;
    bool write_to_page_link(PAGE_LINK* link) override;
    void create_page() override;
    void create_game_list_editor();
    // What "Save" and "Load" of the file choosers do with the chosen folder and name;
    // command is the import's Load command (whole league, 1st or 2nd sub-league).
    bool export_file(const FOLDER& folder, const char* name);
    bool import_file(const FOLDER& folder, const char* name, int32_t command);

    int32_t league_id = 0;
    PANEL_FRAME* panel_frame = nullptr;
    CALENDAR_DATE selected_date;
    int32_t league_choice[2] = {0, 0};
    int32_t team_choice[2] = {0, 0};
    int32_t game_count = 1;
    int32_t game_type = 1;
    DATE_SELECTOR* date_selector = nullptr;
    // The time entries' own text colour; a refused entry is shown in red.
    uint32_t normal_entry_colour = 0xFF000000u;
    // An entry tells every keystroke, so a text passes through times on its way ("13:00"
    // before "13:00 pm"): per game, the time before the typing began and the time the
    // typing stored last, so a text that ends refused leaves the game's time as it was.
    struct TIME_EDIT
    {
        int16_t before = 0;
        int16_t stored = 0;
    };
    std::map<int32_t, TIME_EDIT> time_edits;

  private:
    void set_initial_choices();
    void request_rebuild();
    WM_RESULT_CODE generate(LEAGUE* league);
    WM_RESULT_CODE open_export_chooser(LEAGUE* league);
    WM_RESULT_CODE export_to_chosen_file(WM_SCREEN_OBJECT* object);
    WM_RESULT_CODE open_report(int32_t command);
    WM_RESULT_CODE open_import_chooser(LEAGUE* league, int32_t command);
    WM_RESULT_CODE import_chosen_file(WM_SCREEN_OBJECT* object, int32_t command);
    WM_RESULT_CODE edit_time(WM_SCREEN_OBJECT* object, int32_t game_id);
    WM_RESULT_CODE add_series();
};

// Registers page 38's maker (from a link) and opener (from the league id).
void register_edit_schedule_page();
