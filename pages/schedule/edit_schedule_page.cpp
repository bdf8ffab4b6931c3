/*
 * Lets the user edit a league's schedule: list a date's games, change or delete them, add a
 * series, and generate, clear, export or import the whole schedule. create_page builds the frame
 * and menus and hands over to create_game_list_editor for the game list and the series form; their
 * widgets send commands that arrive in handle_page. handle_page changes the database or the page's
 * own choices and then asks for a rebuild, so what must outlast a rebuild lives in members such as
 * league_id, selected_date and the series choices, not in widgets. Generating, clearing and
 * importing need the league's pre-season, and the steps that wait for a dialog test it again when
 * the answer comes. File commands run in two steps: one opens a chooser, the next finds that
 * chooser through the button pressed.
 */
#include "pages/schedule/edit_schedule_page.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <string>
#include <vector>

#include "app/framework/app_framework.h"
#include "app/framework/app_globals.h"
#include "app/framework/page_registry.h"
#include "dialogs/application/select_file_dialog.h"
#include "gui/app/date_selector.h"
#include "gui/app/dialog_lookup.h"
#include "gui/app/panel_frame.h"
#include "gui/core/wm_page_manager.h"
#include "gui/core/wm_script.h"
#include "gui/core/wm_text_edit.h"
#include "gui/skin/gui_skin.h"
#include "gui/widgets/wm_button.h"
#include "gui/widgets/wm_grid.h"
#include "gui/widgets/wm_list_box.h"
#include "gui/widgets/wm_manager.h"
#include "gui/widgets/wm_menu.h"
#include "model/database/database.h"
#include "model/teams/team.h"
#include "model/teams/team_comparators.h"
#include "model/world/league.h"
#include "model/world/scheduled_game.h"
#include "model/world/world.h"
#include "platform/app_hooks.h"
#include "platform/desktop.h"
#include "platform/fatal_error.h"
#include "platform/folder.h"
#include "platform/include/colour.h"
#include "platform/keyboard_handler.h"
#include "platform/ptrarray.h"
#include "platform/temp_string_ring.h"
#include "platform/translation.h"
#include "reports/frame/report_page_frame.h"
#include "util/open_game.h"
#include "reports/league/schedule_evaluation_page.h"
#include "reports/league/schedule_grid_page.h"
#include "season/engine/schedule_export.h"
#include "season/engine/schedule_importer.h"
#include "season/engine/season_calendar.h"
#include "util/baseball_code_texts.h"
#include "util/date_texts.h"
#include "util/page_link.h"
#include "util/standard_folders.h"

// A replaceable hook: open_report hands the finished report's address to whatever function is set
// here. Setting it to null still writes the report but opens nothing.
SCHEDULE_REPORT_OPENER schedule_report_opener = open_url_in_browser;

namespace edit_schedule_page_impl
{
constexpr int32_t KEY_F1 = 67;
constexpr int32_t HELP_PAGE = 38;
constexpr int32_t HELP_FILE_CHOOSER = 1026;
constexpr int32_t HELP_PRE_SEASON_ONLY = 30000020;
constexpr int32_t HELP_GENERATION_FAILED = 30000021;
constexpr int32_t HELP_IMPORT_FAILED = 30000022;
constexpr int32_t CANCEL_BOX = -5;
// Used for both the rows of the number list and the check in add_series, so the form cannot offer
// a length that the check refuses.
constexpr int32_t MAX_SERIES_GAMES = 10;
// An entry the time rule refuses is shown in red until it reads as a time again.
constexpr COLOUR INVALID_ENTRY_COLOUR = 0xFFC00000u;

// Indexed by a game's game_type, so the order must follow those values. The range check in
// create_game_list_editor compares with a literal 5 and has to change together with this table.
constexpr const char* GAME_TYPE_TEXTS[] = {"Regular Season", "Exhibition", "Spring Training", "Playoff Game",
                                           "All-Star Game"};
// value is what ends up in SCHEDULED_GAME::game_type. The rows need not follow the numbers: spring
// training (2) is listed before exhibition (1).
struct TYPE_CHOICE
{
    const char* text;
    int32_t value;
};
// All-star games are the season engine's to place.
constexpr TYPE_CHOICE TYPE_CHOICES[] = {
    {"Regular Season Game", 0}, {"Spring Training Game", 2}, {"Exhibition Game", 1}, {"Playoff Game", 3}};

// The import commands: the chooser's opening command, its Load and Cancel, the
// sub-league the file is for, and the texts of success and failure.
struct IMPORT_KIND
{
    int32_t open;
    int32_t load;
    int32_t cancel;
    // -1 stands for the whole league, 0 and 1 for the first and second sub-league. import_file
    // also uses it to decide which of the league's schedule file names to replace.
    int16_t sub_league;
    const char* success;
    const char* failure;
};
constexpr IMPORT_KIND IMPORT_KINDS[] = {
    {EDIT_SCHEDULE_IMPORT, EDIT_SCHEDULE_IMPORT_LOAD, EDIT_SCHEDULE_IMPORT_CANCEL, -1,
     "Schedule successfully imported.", "Could not import schedule. "},
    {EDIT_SCHEDULE_IMPORT_FIRST, EDIT_SCHEDULE_IMPORT_FIRST_LOAD, EDIT_SCHEDULE_IMPORT_FIRST_CANCEL, 0,
     "Schedule successfully imported for 1st sub league.", "Could not import schedule for 1st sub league."},
    {EDIT_SCHEDULE_IMPORT_SECOND, EDIT_SCHEDULE_IMPORT_SECOND_LOAD, EDIT_SCHEDULE_IMPORT_SECOND_CANCEL, 1,
     "Schedule successfully imported for 2nd sub league.", "Could not import schedule for 2nd sub league. "},
};

// Finds the row by its opening or its Load command, so both steps of an import share one entry.
// Cancel commands are not matched, since handle_page closes the chooser without needing the row.
// An unknown command gives null.
const IMPORT_KIND* find_import_kind(int32_t command)
{
    for (const IMPORT_KIND& kind : IMPORT_KINDS)
        if (kind.open == command || kind.load == command)
            return &kind;
    return nullptr;
}

WM_RESULT_CODE page_callback(WM_SCREEN_OBJECT* object, intptr_t command, intptr_t value)
{
    return page_handle_callback(object, command, value);
}

// A missing league counts as not in pre-season. After a true answer callers may therefore use the
// league, and db with it, without another null check.
bool is_pre_season(const LEAGUE* league)
{
    return league != nullptr && league->league_state == 0;
}

std::string league_entry_text(const LEAGUE& league)
{
    return std::string(league.name.c_str()) + " (" + get_league_level_string(league.league_level, false).c_str() +
           ")";
}

// The world's leagues that exist, in list order.
std::vector<const LEAGUE*> listed_leagues()
{
    // The pointers refer to the database's own leagues and are meant for use right away, not for
    // keeping across a rebuild.
    std::vector<const LEAGUE*> out;
    if (db == nullptr || db->world == nullptr)
        return out;
    for (int32_t i = 0; i < db->world->leagues.count; ++i)
    {
        const auto* league = static_cast<const LEAGUE*>(db->world->leagues.items[i]);
        if (league != nullptr && !league->deleted)
            out.push_back(league);
    }
    return out;
}

// add_series asks this for the home side's league, because the choice is kept as a bare id and the
// league may have been deleted since it was made.
bool is_listed_league(int32_t id)
{
    for (const LEAGUE* league : listed_leagues())
        if (league->league_id == id)
            return true;
    return false;
}

// The team of a side's choice when it still exists in the world.
const TEAM* chosen_team(int32_t id)
{
    // 0 is the value of the No Team Selected row, so it is answered with null without a lookup.
    return id != 0 && db != nullptr ? db->get_team(id) : nullptr;
}

// width and height are sizes, turned into inclusive corners by the - 1. extra comes back to
// handle_page with the command; the team and league lists use it to tell the visiting side (0)
// from the home side (1).
WM_LIST_BOX* make_list(GUI_SKIN& skin, int16_t width, int16_t height, int32_t command, int32_t extra)
{
    auto* list = new WM_LIST_BOX(0, 0, static_cast<int16_t>(width - 1), static_cast<int16_t>(height - 1), 0, 0,
                                 nullptr, -1, skin.get_style_set("DIALOG_LIST_BOX_BUTTON"),
                                 skin.get_style_set("DIALOG_LIST_BOX_POPUP"), 0,
                                 &skin.get_style_set("DIALOG_LIST_BOX_ITEM"),
                                 &skin.get_style_set("DIALOG_LIST_BOX_ITEM_ALTERNATE"),
                                 &skin.get_style_set("DIALOG_LIST_BOX_READOUT"),
                                 &skin.get_style_set("DIALOG_LIST_BOX_SCROLLBAR"), page_callback, command, extra,
                                 nullptr);
    if (list == nullptr)
        fatal_error("%s", "EDIT_SCHEDULE_PAGE::create_game_list_editor - unable to create list box");
    return list;
}

// The list shows the value's row, or its first row when no row has it.
void choose_value(WM_LIST_BOX* list, int32_t value)
{
    // The order matters: the first row is chosen beforehand so that it remains when select_value
    // finds no match.
    list->select_index(0, true);
    list->select_value(value, true);
}

// Moves p past the digits it reads and stops at max_digits. It fails on too few digits and also
// when another digit follows, so "123" with a maximum of 2 is refused instead of being read as 12.
// value is written even on failure, so callers must look at the answer first.
bool read_decimal(const char*& p, int32_t min_digits, int32_t max_digits, int32_t* value)
{
    int32_t digits = 0;
    int32_t n = 0;
    while (std::isdigit(static_cast<unsigned char>(*p)) && digits < max_digits)
    {
        n = n * 10 + (*p - '0');
        ++p;
        ++digits;
    }
    *value = n;
    return digits >= min_digits && !std::isdigit(static_cast<unsigned char>(*p));
}
} // namespace edit_schedule_page_impl

namespace espi = edit_schedule_page_impl;

// Accepts optional spaces, one or two hour digits, a colon, exactly two minute digits and an
// optional am or pm in either case, with or without a space before it. The result is hour * 100 +
// minute on the 24-hour clock: "7:05 pm" gives 1905. On failure time is left untouched, which
// edit_time counts on while an entry is half typed.
bool parse_schedule_time(const char* text, int16_t* time)
{
    if (text == nullptr || time == nullptr)
        return false;
    const char* p = text;
    while (*p == ' ')
        ++p;
    int32_t hour = 0;
    int32_t minute = 0;
    if (!espi::read_decimal(p, 1, 2, &hour) || *p != ':')
        return false;
    ++p;
    if (!espi::read_decimal(p, 2, 2, &minute) || minute > 59)
        return false;
    while (*p == ' ')
        ++p;
    int32_t suffix = 0; // 1 am, 2 pm
    // The second character is looked at only when the first is a or p, so the test does not read
    // beyond the end of the text.
    if ((p[0] == 'a' || p[0] == 'A' || p[0] == 'p' || p[0] == 'P') && (p[1] == 'm' || p[1] == 'M'))
    {
        suffix = (p[0] == 'a' || p[0] == 'A') ? 1 : 2;
        p += 2;
        while (*p == ' ')
            ++p;
    }
    // Whatever is left over refuses the entry, so "7:05 pmx" or "7:05 p" is no time.
    if (*p != '\0')
        return false;
    int32_t hour24 = hour;
    if (suffix != 0)
    {
        // With a suffix the hour must be 1 to 12. 12:30 am becomes 0 * 100 + 30 = 30, 12:30 pm
        // stays 1230, and 7:05 pm becomes 1905.
        if (hour < 1 || hour > 12)
            return false;
        hour24 = suffix == 1 ? hour % 12 : (hour == 12 ? 12 : hour + 12);
    }
    else
    {
        // Without a suffix 0 and 12 to 23 are taken as they stand, and 1 to 11 move to the
        // evening: "10:30" gives 2230. A morning game has to be typed with am.
        if (hour > 23)
            return false;
        // Games start in the evening more than in the morning: a bare 7:05 is the
        // evening game the list shows as 7:05 pm.
        if (hour >= 1 && hour <= 11)
            hour24 = hour + 12;
    }
    *time = static_cast<int16_t>(hour24 * 100 + minute);
    return true;
}

EDIT_SCHEDULE_PAGE::EDIT_SCHEDULE_PAGE(int32_t league_id_in) : PAGE_BASE(EDIT_SCHEDULE_PAGE_ID)
{
    league_id = league_id_in;
    // The editor opens on the league's start date. When the league is not found the date keeps its
    // default, and create_page reports the bad id.
    if (const LEAGUE* league = db != nullptr ? db->get_league(league_id) : nullptr)
        selected_date = league->start_date;
    set_initial_choices();
}

EDIT_SCHEDULE_PAGE::EDIT_SCHEDULE_PAGE(PAGE_LINK* link) : PAGE_BASE(EDIT_SCHEDULE_PAGE_ID)
{
    int32_t id = 0;
    if (link == nullptr || !link->read_long(&id))
    {
        // A failed read is reported through the link as well as on screen, and the page is still
        // constructed, with league id 0. make_page answers true in that case too, so the mark on
        // the link is what tells of the failure.
        if (link != nullptr)
            link->mark_failed();
        error_msgbox("EDIT_SCHEDULE_PAGE::EDIT_SCHEDULE_PAGE - unable to read user id from page link");
        id = 0;
    }
    league_id = id;
    if (const LEAGUE* league = db != nullptr ? db->get_league(league_id) : nullptr)
        selected_date = league->start_date;
    set_initial_choices();
}

// Needs league_id to be set already, since both sides start in the page's own league. No team is
// chosen yet, so add_series adds nothing until two are picked; the form starts with one exhibition
// game.
void EDIT_SCHEDULE_PAGE::set_initial_choices()
{
    league_choice[0] = league_choice[1] = league_id;
    team_choice[0] = team_choice[1] = 0;
    game_count = 1;
    game_type = 1;
}

// The league id is all that is saved. A page made again from its link opens on the league's start
// date with the initial series choices, not where the user left it.
bool EDIT_SCHEDULE_PAGE::write_to_page_link(PAGE_LINK* link)
{
    if (link == nullptr || !link->write_long(static_cast<uint32_t>(league_id)))
        fatal_error("%s", "EDIT_SCHEDULE_PAGE::write_to_page_link - unable to write user id to page link");
    return true;
}

// Does nothing while the page has no manager.
void EDIT_SCHEDULE_PAGE::request_rebuild()
{
    if (manager != nullptr)
        manager->request_rebuild(AREA_CONTENT);
}

WM_RESULT_CODE EDIT_SCHEDULE_PAGE::monitor_page()
{
    // The queue taken here must be released on every way out. In the help branch that happens
    // before help is opened, so the queue is not held during the call.
    take_key_queue();
    // The key is only peeked at until it is known to be wanted. While a dialog is open it stays in
    // the queue and help_requested stays set, so this page neither consumes the key nor drops the
    // request.
    if ((peek_last_key() == espi::KEY_F1 || help_requested) && top_level_list.empty())
    {
        help_requested = false;
        get_last_key();
        release_key_queue();
        APP_FRAMEWORK::open_help_for_id(espi::HELP_PAGE, 0, 0);
        return WM_RESULT_NOTHING;
    }
    release_key_queue();
    return WM_RESULT_NOTHING;
}

WM_RESULT_CODE EDIT_SCHEDULE_PAGE::handle_page(WM_SCREEN_OBJECT* object, intptr_t command_word, intptr_t extra_word)
{
    const int32_t command = static_cast<int32_t>(command_word);
    const int32_t extra = static_cast<int32_t>(extra_word);
    // The date selector reports with command 0, so it is recognised by its pointer before the
    // command is looked at. The null test keeps a call without an object from matching an absent
    // selector.
    if (object != nullptr && object == date_selector)
    {
        selected_date = date_selector->date;
        return WM_RESULT_RECREATE_PAGE;
    }
    LEAGUE* league = db != nullptr ? db->get_league(league_id) : nullptr;
    switch (command)
    {
    case EDIT_SCHEDULE_TIME:
        return edit_time(object, extra);
    case EDIT_SCHEDULE_DELETE:
        // extra is the game's id. The game is marked rather than removed, and the list skips
        // marked games. The rebuild follows even if the id finds nothing, which clears a stale row
        // from the screen.
        if (SCHEDULED_GAME* game = db != nullptr ? db->get_scheduled_game(extra) : nullptr)
            game->deleted = 1;
        request_rebuild();
        return WM_RESULT_NOTHING;
    case EDIT_SCHEDULE_TEAM:
    case EDIT_SCHEDULE_LEAGUE:
    {
        auto* list = dynamic_cast<WM_LIST_BOX*>(object);
        // extra indexes the two choice arrays, so anything but 0 or 1 is turned away here.
        if (list == nullptr || extra < 0 || extra > 1)
            return WM_RESULT_NOTHING;
        if (command == EDIT_SCHEDULE_TEAM)
            team_choice[extra] = list->selected_value;
        else if (league_choice[extra] != list->selected_value)
        {
            // The side's club belonged to the league it had: a club of another league
            // left chosen would make a series the list no longer shows.
            league_choice[extra] = list->selected_value;
            team_choice[extra] = 0;
        }
        request_rebuild();
        return WM_RESULT_NOTHING;
    }
    case EDIT_SCHEDULE_GAME_TYPE:
    case EDIT_SCHEDULE_GAME_COUNT:
        // No rebuild is needed, since nothing else on the page depends on these two values. They
        // are stored for add_series and so that a later rebuild can show them again.
        if (auto* list = dynamic_cast<WM_LIST_BOX*>(object))
            (command == EDIT_SCHEDULE_GAME_TYPE ? game_type : game_count) = list->selected_value;
        return WM_RESULT_NOTHING;
    case EDIT_SCHEDULE_SELECT_LEAGUE:
        // Only the league changes; the selected date and the choices in the series form stay as
        // they were.
        league_id = extra;
        request_rebuild();
        return WM_RESULT_NOTHING;
    case EDIT_SCHEDULE_GENERATE:
        return generate(league);
    case EDIT_SCHEDULE_ADD_SERIES:
        return add_series();
    case EDIT_SCHEDULE_EXPORT:
        return open_export_chooser(league);
    case EDIT_SCHEDULE_EXPORT_SAVE:
        return export_to_chosen_file(object);
    case EDIT_SCHEDULE_EXPORT_HELP:
    case EDIT_SCHEDULE_IMPORT_HELP:
        APP_FRAMEWORK::open_help_for_id(espi::HELP_FILE_CHOOSER, 0, 0);
        return WM_RESULT_NOTHING;
    case EDIT_SCHEDULE_EXPORT_CANCEL:
    case EDIT_SCHEDULE_IMPORT_CANCEL:
    case EDIT_SCHEDULE_IMPORT_FIRST_CANCEL:
    case EDIT_SCHEDULE_IMPORT_SECOND_CANCEL:
        return WM_RESULT_CLOSE_TOP_LEVEL;
    case EDIT_SCHEDULE_REPORT_GRID:
    case EDIT_SCHEDULE_REPORT_EVALUATION:
        return open_report(command);
    case EDIT_SCHEDULE_IMPORT:
    case EDIT_SCHEDULE_IMPORT_FIRST:
    case EDIT_SCHEDULE_IMPORT_SECOND:
        return open_import_chooser(league, command);
    case EDIT_SCHEDULE_IMPORT_LOAD:
    case EDIT_SCHEDULE_IMPORT_FIRST_LOAD:
    case EDIT_SCHEDULE_IMPORT_SECOND_LOAD:
        return import_chosen_file(object, command);
    case EDIT_SCHEDULE_CLEAR:
        if (!espi::is_pre_season(league))
            message_box_ok_help(translate("Information"), translate("Schedules can only be cleared during pre-season."),
                                espi::HELP_PRE_SEASON_ONLY);
        else
            message_box_ok_cancel(translate("Question"), translate("ARE YOU SURE?\nThis will erase the schedule!"),
                                  EDIT_SCHEDULE_CLEAR_OK, espi::CANCEL_BOX, -1);
        return WM_RESULT_NOTHING;
    case EDIT_SCHEDULE_CLEAR_OK:
        // Asked again: the league may have left its pre-season while the box was open.
        if (espi::is_pre_season(league) && db->world != nullptr)
        {
            // The pre-season test has already shown that the league exists, so db can be used
            // here. The loop after this call marks the league's games that it leaves in place.
            db->world->delete_league_games(league_id, false);
            // Every game of the league goes, exhibitions and played ones included.
            for (int32_t i = 0; i < db->world->scheduled_games.count; ++i)
            {
                auto* game = static_cast<SCHEDULED_GAME*>(db->world->scheduled_games.items[i]);
                if (game != nullptr && game->league_id == league_id)
                    game->deleted = 1;
            }
        }
        request_rebuild();
        return WM_RESULT_CLOSE_TOP_LEVEL;
    default:
        return WM_RESULT_NOTHING;
    }
}

WM_RESULT_CODE EDIT_SCHEDULE_PAGE::generate(LEAGUE* league)
{
    // The order of the tests matters: db->world may be read because a league in pre-season was
    // found through db.
    if (!espi::is_pre_season(league) || db->world == nullptr)
    {
        message_box_ok_help(translate("Schedule generator"), translate("Schedules can only be generated during pre-season."),
                            espi::HELP_PRE_SEASON_ONLY);
        return WM_RESULT_RECREATE_PAGE;
    }
    const CALENDAR_DATE start = league->start_date;
    // The engine refuses what it cannot serve before it deletes a game, so a refused
    // generation leaves the schedule as it was.
    const bool made = db->world->generate_schedule(
        league_id, league->rules_schedule_games_per_team, start, league->rules_schedule_typical_series,
        league->rules_schedule_balanced != 0, league->rules_schedule_inter_league != 0, 0, true);
    // Either outcome is told to the user and both end in a rebuilt page, so the list shows what
    // the schedule now holds.
    if (made)
        message_box_ok_help(translate("Information"), translate("Schedule generated!"), 0);
    else
        message_box_ok_help(translate("Information"), translate("Error - could not generate schedule!"),
                            espi::HELP_GENERATION_FAILED);
    return WM_RESULT_RECREATE_PAGE;
}

WM_RESULT_CODE EDIT_SCHEDULE_PAGE::open_export_chooser(LEAGUE* league)
{
    if (league == nullptr)
        return WM_RESULT_NOTHING;
    // An export lands in the open game's import and export folder, never in the
    // installed program data the chooser once started in, which the program does not
    // write. It keeps a last folder of its own: the import's may be the shipped schedules.
    const FOLDER* game = db == nullptr                          ? nullptr
                         : db->import_export_folder != nullptr ? db->import_export_folder
                                                               : db->game_folder;
    // The folder is chosen in order: the game's import and export folder, then the game folder,
    // then $MYCUSTDATA when neither is known.
    const FOLDER start = game != nullptr ? *game : FOLDER("$MYCUSTDATA");
    // Must come before the chooser is made, which is given the standard_folders table and its
    // count.
    init_standard_folders();
    // A suggestion the user can change in the chooser; a league abbreviated ABC is offered
    // schedule_ABC.lsdl.
    const std::string name = std::string("schedule_") + league->abbr.c_str() + ".lsdl";
    const DIALOG_BUTTON_SPEC buttons[3] = {
        {translate("Help"), EDIT_SCHEDULE_EXPORT_HELP, 0, DIALOG_BUTTON_HELP, page_handle_callback, 0, 0},
        {translate("Save"), EDIT_SCHEDULE_EXPORT_SAVE, 0, DIALOG_BUTTON_POSITIVE, page_handle_callback, 0, 0},
        {translate("Cancel"), EDIT_SCHEDULE_EXPORT_CANCEL, 0, DIALOG_BUTTON_CANCEL, page_handle_callback, 0, 0}};
    auto* chooser = new SELECT_FILE_DIALOG(
        &get_gui_skin(), translate("Select target file for schedule export..."), start, name.c_str(),
        SELECT_FILE_SAVE_MODE | SELECT_FILE_RESTORE_LAST_FOLDER, nullptr, &get_recent_paths_config(), "SCHEDULE_EXPORT",
        buttons, 3, standard_folders, standard_folder_count);
    add_dialog(chooser, 0);
    return WM_RESULT_NOTHING;
}

WM_RESULT_CODE EDIT_SCHEDULE_PAGE::export_to_chosen_file(WM_SCREEN_OBJECT* object)
{
    // The Save button is the object that arrives here, and the chooser is found from it, so the
    // page keeps no pointer to the dialog.
    auto* chooser = dynamic_cast<SELECT_FILE_DIALOG*>(find_dialog_of_button(object));
    if (chooser == nullptr)
        return WM_RESULT_CLOSE_TOP_LEVEL;
    TEMP_STRING_RING ring;
    const char* chosen = chooser->get_selected_path(&ring);
    // The chosen path is copied into a string because it was obtained through the temporary ring.
    const std::string name = chosen != nullptr ? chosen : "";
    chooser->store_selected_path();
    if (name.empty())
        return WM_RESULT_CLOSE_TOP_LEVEL;
    export_file(chooser->current_folder, name.c_str());
    return WM_RESULT_CLOSE_TOP_LEVEL;
}

// Takes the folder and name directly, so the export itself does not depend on a chooser. False
// means nothing more has to be said to the user.
bool EDIT_SCHEDULE_PAGE::export_file(const FOLDER& folder, const char* name)
{
    // export_schedule shows its own error when it fails.
    if (!export_schedule(league_id, &folder, name))
        return false;
    message_box_ok_help(translate("Export Schedule"), translate("Schedule has been written to file."), 0);
    return true;
}

WM_RESULT_CODE EDIT_SCHEDULE_PAGE::open_report(int32_t command)
{
    // Any command other than the grid's builds the evaluation. Both calls write a report and
    // answer its file name; an empty name ends the command without opening anything.
    const KWEL_STRING name =
        command == EDIT_SCHEDULE_REPORT_GRID ? create_schedule_grid(league_id) : evaluate_schedule(league_id);
    FOLDER folder;
    if (name.length() == 0 || !get_report_folder(OPEN_GAME_FOLDER_HTML_LEAGUES, &folder))
        return WM_RESULT_NOTHING;
    // One encoded address as one argument: the game folder's name is the user's.
    const std::string url = APP_FRAMEWORK::make_file_address(folder.get_path(), name.c_str());
    if (schedule_report_opener != nullptr)
        schedule_report_opener(url.c_str());
    return WM_RESULT_NOTHING;
}

// command must be one of the opening commands in IMPORT_KINDS, as handle_page ensures: the row
// found is used below without a null test.
WM_RESULT_CODE EDIT_SCHEDULE_PAGE::open_import_chooser(LEAGUE* league, int32_t command)
{
    if (!espi::is_pre_season(league))
    {
        message_box_ok_help(translate("Schedule import"), translate("Schedules can only be imported during pre-season."),
                            espi::HELP_PRE_SEASON_ONLY);
        return WM_RESULT_RECREATE_PAGE;
    }
    const espi::IMPORT_KIND* kind = espi::find_import_kind(command);
    const FOLDER start("$MYCUSTDATA");
    init_standard_folders();
    const DIALOG_BUTTON_SPEC buttons[3] = {
        {translate("Help"), EDIT_SCHEDULE_IMPORT_HELP, 0, DIALOG_BUTTON_HELP, page_handle_callback, 0, 0},
        {translate("Load"), kind->load, 0, DIALOG_BUTTON_POSITIVE, page_handle_callback, 0, 0},
        {translate("Cancel"), kind->cancel, 0, DIALOG_BUTTON_CANCEL, page_handle_callback, 0, 0}};
    // The three kinds of import share the key "SCHEDULE" and with it one remembered folder, while
    // export has a key of its own. They differ in the Load and Cancel commands, which carry the
    // kind on to the next step.
    auto* chooser = new SELECT_FILE_DIALOG(&get_gui_skin(), translate("Select schedule file for import..."), start,
                                           nullptr, SELECT_FILE_RESTORE_LAST_FOLDER, nullptr,
                                           &get_recent_paths_config(), "SCHEDULE", buttons, 3, standard_folders,
                                           standard_folder_count);
    add_dialog(chooser, 0);
    return WM_RESULT_RECREATE_PAGE;
}

WM_RESULT_CODE EDIT_SCHEDULE_PAGE::import_chosen_file(WM_SCREEN_OBJECT* object, int32_t command)
{
    auto* chooser = dynamic_cast<SELECT_FILE_DIALOG*>(find_dialog_of_button(object));
    const espi::IMPORT_KIND* kind = espi::find_import_kind(command);
    if (chooser == nullptr || kind == nullptr)
        return WM_RESULT_CLOSE_TOP_LEVEL;
    TEMP_STRING_RING ring;
    const char* chosen = chooser->get_selected_path(&ring);
    std::string name = chosen != nullptr ? chosen : "";
    // The folder travels separately as current_folder, so only the part after the last slash is
    // kept: "a/b.lsdl" becomes "b.lsdl".
    if (const size_t slash = name.find_last_of('/'); slash != std::string::npos)
        name.erase(0, slash + 1);
    chooser->store_selected_path();
    import_file(chooser->current_folder, name.c_str(), command);
    return WM_RESULT_CLOSE_TOP_LEVEL;
}

// Does the import for the kind that command belongs to and answers whether it succeeded. Like
// export_file it works without a chooser, so it repeats the checks that the opening step made.
bool EDIT_SCHEDULE_PAGE::import_file(const FOLDER& folder, const char* name, int32_t command)
{
    LEAGUE* league = db != nullptr ? db->get_league(league_id) : nullptr;
    const espi::IMPORT_KIND* kind = espi::find_import_kind(command);
    if (kind == nullptr)
        return false;
    // The chooser stayed open while the season may have moved on.
    if (!espi::is_pre_season(league))
    {
        message_box_ok_help(translate("Schedule import"), translate("Schedules can only be imported during pre-season."),
                            espi::HELP_PRE_SEASON_ONLY);
        return false;
    }
    const bool named = name != nullptr && name[0] != '\0';
    SCHEDULE_IMPORTER importer(league_id, kind->sub_league, folder, named ? name : "");
    // Has to be set before import() runs.
    importer.require_whole_file(true);
    // Without a name the importer is not run at all. The user then sees the failure text alone,
    // since there is no importer error to add.
    const bool imported = named && importer.import();
    if (imported)
    {
        // Runs only after a successful import, so a refused file leaves the season's events alone.
        // league is not null here because the pre-season test passed.
        create_season_events(*league, false, true);
        // A file for the whole league replaces both remembered names and clears the second. A file
        // for one sub-league changes its own name and keeps the other's.
        if (kind->sub_league == -1)
        {
            league->schedule_file_1 = name;
            league->schedule_file_2 = "";
        }
        else if (kind->sub_league == 0)
            league->schedule_file_1 = name;
        else
            league->schedule_file_2 = name;
        message_box_ok_help(translate("Import Schedule"), translate(kind->success), 0);
    }
    else
    {
        // The importer's own error is appended to the general text, so the message says which
        // import failed and why.
        const std::string text =
            std::string(translate(kind->failure)) + (named ? importer.get_error_text().c_str() : "");
        message_box_ok_help(translate("Import Schedule"), text.c_str(), espi::HELP_IMPORT_FAILED);
    }
    request_rebuild();
    return imported;
}

// Runs on each change of a time entry, so it sees half-typed text. A readable time is stored at
// once; an unreadable one puts back the time from before the edit. With a game at 1905, typing
// 8:05 pm stores 2005, and cutting it to "8:0" returns the game to 1905 and turns the entry red.
WM_RESULT_CODE EDIT_SCHEDULE_PAGE::edit_time(WM_SCREEN_OBJECT* object, int32_t game_id)
{
    SCHEDULED_GAME* game = db != nullptr ? db->get_scheduled_game(game_id) : nullptr;
    auto* entry = dynamic_cast<WM_TEXT_EDIT*>(object);
    if (game == nullptr || entry == nullptr)
        return WM_RESULT_NOTHING;
    // A time changed elsewhere since this entry stored one starts a new edit.
    auto known = time_edits.find(game_id);
    // stored is what this function last wrote, so a different time in the game means something
    // else changed it. The old starting time would then be wrong to fall back on, and the present
    // one takes its place.
    if (known == time_edits.end() || known->second.stored != game->time)
        known = time_edits.insert_or_assign(game_id, TIME_EDIT{game->time, game->time}).first;
    int16_t time = 0;
    if (parse_schedule_time(entry->text.c_str(), &time))
    {
        game->time = time;
        entry->text_colour = normal_entry_colour;
    }
    else
    {
        game->time = known->second.before;
        entry->text_colour = espi::INVALID_ENTRY_COLOUR;
    }
    // Must follow both branches. If stored were not kept in step, the next change would look like
    // an outside edit and before would be lost.
    known->second.stored = game->time;
    entry->refresh();
    return WM_RESULT_NOTHING;
}

// Adds game_count games on consecutive days from the selected date. Both clubs must exist and
// differ, the length must be 1 to 10 and the home side's league must still be listed; otherwise
// nothing is added and the page is just rebuilt.
WM_RESULT_CODE EDIT_SCHEDULE_PAGE::add_series()
{
    const TEAM* away = espi::chosen_team(team_choice[0]);
    const TEAM* home = espi::chosen_team(team_choice[1]);
    if (away != nullptr && home != nullptr && away != home && game_count > 0 &&
        game_count <= espi::MAX_SERIES_GAMES && espi::is_listed_league(league_choice[1]) && db->world != nullptr)
    {
        // A copy, so stepping through the days leaves the page's selected date alone. Three games
        // from June 30 fall on June 30, July 1 and July 2.
        CALENDAR_DATE date = selected_date;
        for (int32_t i = 0; i < game_count; ++i)
        {
            auto* game = new SCHEDULED_GAME();
            game->home_team = team_choice[1];
            game->away_team = team_choice[0];
            game->game_type = static_cast<int16_t>(game_type);
            // A series between leagues belongs to the home side's league. It appears in this
            // page's list only when that is also the league being edited.
            game->league_id = league_choice[1];
            game->day = static_cast<uint8_t>(date.get_day());
            game->month = static_cast<uint8_t>(date.get_month());
            game->year = date.get_year();
            game->set_random_start_time();
            // Called once the teams, league, date and time are set, so the world receives a
            // complete game.
            db->world->add_scheduled_game(game);
            date.add_days(1);
        }
    }
    request_rebuild();
    return WM_RESULT_NOTHING;
}

void EDIT_SCHEDULE_PAGE::create_page()
{
    GUI_SKIN& skin = get_gui_skin();
    const IMAGE* arrow_up = skin.get_image("MENU_ARROW_UP");
    const IMAGE* arrow_down = skin.get_image("MENU_ARROW_DOWN");
    // Both pointers refer to widgets of the previous build. Clearing them first means that an
    // early return leaves null, which create_game_list_editor and handle_page both test for.
    panel_frame = nullptr;
    date_selector = nullptr;
    LEAGUE* league = db != nullptr ? db->get_league(league_id) : nullptr;
    if (league == nullptr)
    {
        error_msgbox("EDIT_SCHEDULE_PAGE::create_page - invalid league ID");
        return;
    }
    const std::string caption = std::string(league->name.c_str()) + " Configuration";
    auto* frame = new PANEL_FRAME(&skin, 0, 0, static_cast<int16_t>(get_width() - 1),
                                  static_cast<int16_t>(get_height() - 1), caption.c_str(), nullptr, 0, -1, -1,
                                  PANEL_FRAME_BOTTOM_HOLDER, nullptr, espi::page_callback, 0, 0);
    if (frame == nullptr)
        fatal_error("%s", "EDIT_SCHEDULE_PAGE::create_page - unable to create panel frame");
    add_object(frame, true);
    // Must be set before create_game_list_editor runs, which puts its grids into this frame and
    // returns at once without it.
    panel_frame = frame;
    const std::string title = std::string(league->name.c_str()) + " Schedule Editor";
    const IMAGE* logos[3] = {nullptr, &league->logo_image, &league->logo_image};
    if (!set_title(title.c_str(), " ", title.c_str(), 0, 0, logos))
    {
        error_msgbox("EDIT_SCHEDULE_PAGE::create_page - unable to set title");
        return;
    }
    // Shared by the two menus so that they look alike. A missing arrow image simply leaves the
    // menu without an icon.
    auto make_menu = [&](const char* text, int32_t placement, const IMAGE* arrow)
    {
        auto* menu = new WM_MENU(0, 0, -1, -1, translate(text), placement, skin.get_style_set("PANEL_ACTION_BUTTON"),
                                 skin.get_style_set("PANEL_MENU_POPUP"), &skin.get_style_set("PANEL_MENU_ITEM"),
                                 &skin.get_style_set("PANEL_MENU_ITEM_ALTERNATE"),
                                 &skin.get_style_set("PANEL_MENU_SEPARATOR"), nullptr, nullptr, nullptr, nullptr);
        if (arrow != nullptr)
            menu->icon.copy_from(*arrow);
        return menu;
    };
    WM_MENU* select = make_menu("Select League", WM_MENU_BELOW, arrow_down);
    int32_t level = -1;
    for (const LEAGUE* other : espi::listed_leagues())
    {
        // -1 means no entry yet, so the first league gets no separator. Levels 1, 1, 2 put one
        // line before the third entry. The list is not sorted here, so leagues of a level share a
        // group only where they stand next to each other.
        const bool separator = level != -1 && other->league_level != level;
        select->add_command(espi::league_entry_text(*other).c_str(), espi::page_callback, EDIT_SCHEDULE_SELECT_LEAGUE,
                            other->league_id, separator);
        level = other->league_level;
    }
    frame->add_title_object(select);

    frame->add_bottom_object(new WM_BUTTON(0, 0, -1, -1, skin.get_style_set("PANEL_ACTION_BUTTON"),
                                           translate("Generate Fictional Schedule"), nullptr, espi::page_callback,
                                           EDIT_SCHEDULE_GENERATE, 0, WM_CLICK_RELEASE));
    WM_MENU* schedule = make_menu("Schedule...", WM_MENU_ABOVE, arrow_up);
    schedule->add_command(translate("Clear Schedule"), espi::page_callback, EDIT_SCHEDULE_CLEAR, 0, false);
    schedule->add_command(translate("Export to file"), espi::page_callback, EDIT_SCHEDULE_EXPORT, 0, true);
    schedule->add_command(translate("Import from file"), espi::page_callback, EDIT_SCHEDULE_IMPORT, 0, false);
    // A league with a single sub-league is served by the plain import, so the separate commands
    // appear from two on.
    if (league->sub_leagues.count > 1)
    {
        schedule->add_command(translate("Import for 1st sub league"), espi::page_callback, EDIT_SCHEDULE_IMPORT_FIRST,
                              0, false);
        schedule->add_command(translate("Import for 2nd sub league"), espi::page_callback,
                              EDIT_SCHEDULE_IMPORT_SECOND, 0, false);
    }
    schedule->add_command(translate("Report: Grid"), espi::page_callback, EDIT_SCHEDULE_REPORT_GRID, 0, false);
    schedule->add_command(translate("Report: Evaluation"), espi::page_callback, EDIT_SCHEDULE_REPORT_EVALUATION, 0,
                          false);
    frame->add_bottom_object(schedule);
    // Comes last, when the frame and the title are in place.
    create_game_list_editor();
}

void EDIT_SCHEDULE_PAGE::create_game_list_editor()
{
    LEAGUE* league = db != nullptr ? db->get_league(league_id) : nullptr;
    if (league == nullptr || panel_frame == nullptr || db->world == nullptr)
        return;
    GUI_SKIN& skin = get_gui_skin();
    WM_MANAGER* content = panel_frame->get_content();
    const int16_t width = content != nullptr ? content->width : get_width();
    const int16_t height = content != nullptr ? content->height : get_height();
    const int16_t gap = static_cast<int16_t>(skin.get_constant("MIDDLE_AREA_PANEL_X_GAP"));
    // Kept at 1 or more because the heights below are multiples of it.
    const int16_t row = static_cast<int16_t>(std::max<int32_t>(1, skin.get_constant("PROFILE_PANEL_ROW_HEIGHT")));
    // The list gets what remains after nine rows are set aside for the form, but at least two
    // rows. With height 600, gap 5 and row 20 that is 600 - 1 - 5 - 180 = 414; with height 150 the
    // sum is -36 and the list takes 40.
    const int16_t list_height = static_cast<int16_t>(std::max<int32_t>(2 * row, height - 1 - gap - 9 * row));
    const WM_STYLE_SET& title_style = skin.get_style_set("GRID_TITLE_LEFT");
    const WM_STYLE_SET& entry_style = skin.get_style_set("GRID_ENTRY_LEFT");

    const int16_t top_widths[2] = {1, -300};
    auto* grid = new WM_GRID(0, 0, static_cast<int16_t>(width - 1), static_cast<int16_t>(list_height - 1), 0, 2,
                             top_widths, skin.get_style_set("GRID_BLUE_FILL_LINES"),
                             skin.get_style_set("TABLE_SCROLLBAR"), nullptr, 0, 0);
    const std::string date_text =
        std::string(translate("Selected Date: ")) + get_date_string(selected_date, 8).c_str();
    grid->set_row_height(static_cast<int16_t>(row - 1));
    grid->new_cell_label(0, 0, date_text.c_str(), entry_style);
    // The selector offers the year before and the year after the selected one. Choosing a date
    // recreates the page, so the range moves along: from 2025 it covers 2024 to 2026, and after a
    // choice in 2026 it covers 2025 to 2027.
    date_selector = new DATE_SELECTOR(&skin, 0, 0, 300, 20, 0, selected_date,
                                      static_cast<int16_t>(selected_date.get_year() - 1),
                                      static_cast<int16_t>(selected_date.get_year() + 1), "PANEL_FRAME",
                                      espi::page_callback, 0, 0);
    grid->set_cell(1, 0, date_selector);
    const int16_t widths[7] = {1, 3, 3, 2, 2, 1, 2};
    // The date row is filled while the grid still has two columns; the title row and the games
    // below use these seven. The calls must stay in this order.
    grid->set_columns(7, widths);
    const char* titles[7] = {"Game ID", "Visiting Team", "Home Team", "Game Type", "League", "Time", ""};
    for (int16_t c = 0; c < 7; ++c)
        grid->new_cell_label(c, 1, translate(titles[c]), title_style);
    // One text serves every row, since the loop lists games of this league alone.
    const KWEL_STRING abbr = db->get_league_abbr(league_id);
    // Row 0 holds the date and row 1 the titles. line advances only for a game that is shown, so
    // skipped games leave no empty rows.
    int32_t line = 2;
    const PTRARRAY& games = db->world->scheduled_games;
    for (int32_t i = 0; i < games.count; ++i)
    {
        const auto* game = static_cast<const SCHEDULED_GAME*>(games.items[i]);
        if (game == nullptr || game->league_id != league_id || game->deleted != 0 ||
            game->day != selected_date.get_day() || game->month != selected_date.get_month() ||
            game->year != selected_date.get_year())
            continue;
        grid->new_cell_label(0, line, std::to_string(game->game_id).c_str(), entry_style);
        grid->new_cell_label(1, line, db->get_team_name(game->away_team, true).c_str(), entry_style);
        grid->new_cell_label(2, line, db->get_team_name(game->home_team, true).c_str(), entry_style);
        // The range check keeps an unexpected type from reading outside the table; such a game
        // shows no type text.
        const char* type = game->game_type >= 0 && game->game_type < 5 ? espi::GAME_TYPE_TEXTS[game->game_type] : "";
        grid->new_cell_label(3, line, translate(type), entry_style);
        grid->new_cell_label(4, line, abbr.c_str(), entry_style);
        auto* entry = new WM_TEXT_EDIT(0, 0, 80, 50, get_time_string(game->time, false).c_str(),
                                       skin.get_style_set("DIALOG_TEXT_EDIT"), espi::page_callback,
                                       EDIT_SCHEDULE_TIME, game->game_id);
        // Makes the entry report while it is being typed in, which is what lets edit_time store or
        // take back the time at each change.
        entry->notify_changes = true;
        // Taken from a newly made entry, before edit_time can colour it. It is the colour a
        // corrected entry goes back to.
        normal_entry_colour = entry->text_colour;
        grid->set_cell(5, line, entry);
        // On release: a Delete acting on the press was followed, while the button was
        // still held, by the one of the next game the rebuilt list put under the pointer,
        // and one click deleted the date's games one after another.
        grid->set_cell(6, line, new WM_BUTTON(0, 0, -1, -1, skin.get_style_set("PANEL_BUTTON_SMALL"),
                                              translate("Delete"), nullptr, espi::page_callback, EDIT_SCHEDULE_DELETE,
                                              game->game_id, WM_CLICK_RELEASE));
        ++line;
    }
    // Called when all rows are in, before the grid is handed to the frame.
    grid->update_visible_rows();
    panel_frame->add_object(grid, true);

    const int16_t one[1] = {1};
    // The form keeps its eight rows even in an area too low for them (it scrolls).
    const int16_t form_top = static_cast<int16_t>(gap + list_height);
    // With height 600, row 20 and a list of 414 the form runs from 419 to max(599, 579) = 599.
    // With height 150 and a list of 40 it runs from 45 to max(149, 205) = 205, below the visible
    // area.
    const int16_t form_bottom = static_cast<int16_t>(std::max<int32_t>(height - 1, form_top + 8 * row));
    auto* form = new WM_GRID(0, form_top, static_cast<int16_t>(width - 1), form_bottom, 0, 1, one,
                             skin.get_style_set("GRID_BLUE_FILL_LINES"),
                             skin.get_style_set("TABLE_SCROLLBAR"), nullptr, 0, 0);
    form->set_row_height(static_cast<int16_t>(row - 1));
    form->new_cell_label(0, 0, translate("Add new Series / Game"), title_style);
    const int16_t halves[2] = {1, 1};
    form->set_columns(2, halves);
    form->new_cell_label(0, 1, translate("Select Visiting Team"), entry_style);
    form->new_cell_label(1, 1, translate("Select Home Team"), entry_style);
    // Each list takes half the width less a margin of 8: a width of 800 gives 399 - 8 = 391. The
    // floor of 40 keeps a very narrow area from producing a zero or negative width.
    const int16_t half = static_cast<int16_t>(std::max(40, (width - 1) / 2 - 8));
    const std::vector<const LEAGUE*> leagues = espi::listed_leagues();
    // side is at once the column, the index into the choice arrays and the extra value the lists
    // send back: 0 for the visitors, 1 for the home team. All three have to agree, or a choice
    // would land on the wrong side.
    for (int32_t side = 0; side < 2; ++side)
    {
        WM_LIST_BOX* league_list = espi::make_list(skin, half, static_cast<int16_t>(row - 1), EDIT_SCHEDULE_LEAGUE, side);
        league_list->add_item(translate("No League Selected"), 0);
        for (const LEAGUE* other : leagues)
            league_list->add_item(espi::league_entry_text(*other).c_str(), other->league_id);
        espi::choose_value(league_list, league_choice[side]);
        form->set_cell(static_cast<int16_t>(side), 2, league_list);

        WM_LIST_BOX* team_list = espi::make_list(skin, half, static_cast<int16_t>(row - 1), EDIT_SCHEDULE_TEAM, side);
        team_list->add_item(translate("No Team Selected"), 0);
        // Without a chosen league the list holds just No Team Selected. Changing the league
        // triggers a rebuild, which is how this list gets the new league's clubs.
        if (const LEAGUE* chosen = db->get_league(league_choice[side]))
        {
            PTRARRAY teams(32);
            chosen->get_teams(&teams);
            // Sorts the local array the teams were gathered in, so the names appear in order
            // without rearranging anything in the league.
            teams.sort(compare_teams_by_name, 0);
            for (int32_t t = 0; t < teams.count; ++t)
                if (const auto* team = static_cast<const TEAM*>(teams.items[t]))
                    team_list->add_item(team->get_name(true).c_str(), team->team_id);
        }
        espi::choose_value(team_list, team_choice[side]);
        form->set_cell(static_cast<int16_t>(side), 3, team_list);
    }
    form->new_cell_label(0, 4, translate("Select Game Type"), entry_style);
    form->new_cell_label(1, 4, translate("Select Number of Games"), entry_style);
    WM_LIST_BOX* types = espi::make_list(skin, half, static_cast<int16_t>(row - 1), EDIT_SCHEDULE_GAME_TYPE, 0);
    for (const espi::TYPE_CHOICE& choice : espi::TYPE_CHOICES)
        types->add_item(translate(choice.text), choice.value);
    espi::choose_value(types, game_type);
    form->set_cell(0, 5, types);
    WM_LIST_BOX* counts = espi::make_list(skin, half, static_cast<int16_t>(row - 1), EDIT_SCHEDULE_GAME_COUNT, 0);
    for (int32_t n = 1; n <= espi::MAX_SERIES_GAMES; ++n)
        counts->add_item((std::to_string(n) + " Game").c_str(), n);
    espi::choose_value(counts, game_count);
    form->set_cell(1, 5, counts);
    // An empty row that sets the button apart. Rows 0 to 7 make the eight the form's height is
    // reckoned with.
    form->new_cell_label(0, 6, "", entry_style);
    // On release, as Delete: acting on the press, the rebuilt form put a new button under
    // the still-held one and one click scheduled the series again and again.
    form->set_cell(0, 7, new WM_BUTTON(0, 0, -1, -1, skin.get_style_set("PANEL_BUTTON_SMALL"),
                                       translate("Schedule Series / Game"), nullptr, espi::page_callback,
                                       EDIT_SCHEDULE_ADD_SERIES, 0, WM_CLICK_RELEASE));
    form->update_visible_rows();
    panel_frame->add_object(form, true);
}

namespace edit_schedule_page_impl
{
// Makes the page from a saved link. It checks for a page manager first and keeps no pointer to the
// new page itself.
bool make_page(PAGE_LINK& link)
{
    if (app_page_manager == nullptr)
        return false;
    new EDIT_SCHEDULE_PAGE(&link);
    return true;
}
// Makes the page from plain values: the first is the league id and further ones are ignored. A
// missing or empty array is refused before anything is created.
bool open_page(const int32_t* values, int32_t count)
{
    if (app_page_manager == nullptr || values == nullptr || count < 1)
        return false;
    new EDIT_SCHEDULE_PAGE(values[0]);
    return true;
}
} // namespace edit_schedule_page_impl

// Ties the page's id to both ways of creating it, from a link and from values. It has to run
// before either is asked for by that id.
void register_edit_schedule_page()
{
    register_page_maker(EDIT_SCHEDULE_PAGE_ID, espi::make_page);
    register_page_opener(EDIT_SCHEDULE_PAGE_ID, espi::open_page);
}
