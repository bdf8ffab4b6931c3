/*
 * Shows the open database's counts in a grid and, where allowed, a Tools menu whose commands come
 * back to handle_page. Dump and profile commands first ask the commissioner gate: an open gate
 * runs the work at once, a locked one leaves it to a second command sent by the prompt's OK. That
 * second command lies at a fixed distance from the first, 3 for dumps and 1 for profiles, which is
 * how the handler finds the work again. The page reads the global db each time and keeps no counts
 * of its own.
 */
#include "pages/shell/database_info_page.h"

#include <filesystem>
#include <string>
#include <system_error>

#include "app/framework/app_dump_options.h"
#include "app/framework/app_framework.h"
#include "app/framework/app_globals.h"
#include "app/framework/page_registry.h"
#include "data_io/history/historical_database_file.h"
#include "data_io/sql_dump/dump_profiles.h"
#include "gui/app/enter_text_dialog.h"
#include "gui/app/panel_frame.h"
#include "gui/core/wm_page_manager.h"
#include "gui/skin/gui_skin.h"
#include "gui/widgets/wm_manager.h"
#include "gui/widgets/wm_menu.h"
#include "model/database/database.h"
#include "model/people/human_manager.h"
#include "model/players/player.h"
#include "model/teams/team.h"
#include "model/world/league.h"
#include "model/world/world.h"
#include "pages/list_panels/vorn_profile_panel_grid.h"
#include "pages/shell/commissioner_gate.h"
#include "pages/shell/database_info_commands.h"
#include "sim/playbyplay/research_analyses.h"
#include "pages/shell/shell_pages.h"
#include "pages/shell/static_info_page.h"
#include "platform/app_hooks.h"
#include "platform/desktop.h"
#include "platform/fatal_error.h"
#include "platform/folder.h"
#include "platform/image.h"
#include "platform/keyboard_handler.h"
#include "platform/translation.h"
#include "util/page_link.h"

namespace database_info_page_impl
{
constexpr int32_t PAGE_ID = 1;
constexpr int32_t KEY_F1 = 67;
// Used for both writing and reading the page link, so that the two use the same name.
constexpr const char* CLASS_NAME = "DATABASE_INFO_PAGE";

// Pairs a dump command with its format; run_dump searches these rows, so a new dump command needs
// a row here as well as a case in handle_page.
struct DUMP_ROW
{
    int32_t command;
    DUMP_FORMAT format;
};
// The profile each "Configure" entry edits.
struct PROFILE_ROW
{
    int32_t command;
    const char* profile;
};
constexpr PROFILE_ROW profile_rows[] = {
    {DATABASE_INFO_PROFILE_ACCESS, DUMP_PROFILE_STANDARD_ACCESS},
    {DATABASE_INFO_PROFILE_MYSQL, DUMP_PROFILE_STANDARD_MYSQL},
    {DATABASE_INFO_PROFILE_CSV, DUMP_PROFILE_STANDARD_CSV},
};
// Gives null for a command without a row, which open_dump_profile_editor takes as a request to do
// nothing.
const char* profile_of(int32_t command)
{
    for (const PROFILE_ROW& row : profile_rows)
        if (row.command == command)
            return row.profile;
    return nullptr;
}
constexpr DUMP_ROW dump_rows[] = {
    {DATABASE_INFO_DUMP_ACCESS, DUMP_FORMAT_ACCESS},
    {DATABASE_INFO_DUMP_MYSQL, DUMP_FORMAT_MYSQL},
    {DATABASE_INFO_DUMP_CSV, DUMP_FORMAT_CSV},
};

// The Tools menu as it reads from top to bottom; the last rows need the developer tools.
struct TOOL_ROW
{
    const char* caption;
    int32_t command;
    // Draws a line above the entry, so it is set on the first row of a group.
    bool separator_before;
    bool enabled;
    bool developer_only;
};
// Row order is menu order. The first developer row carries its own separator, so the line goes
// away together with the developer group.
constexpr TOOL_ROW tool_rows[] = {
    {"Create SQL dump for MS Access", DATABASE_INFO_DUMP_ACCESS, false, true, false},
    {"Create SQL dump for MySQL", DATABASE_INFO_DUMP_MYSQL, false, true, false},
    {"Export data to CSV files", DATABASE_INFO_DUMP_CSV, false, true, false},
    {"Configure SQL dump for MS Access", DATABASE_INFO_PROFILE_ACCESS, true, true, false},
    {"Configure SQL dump for MySQL", DATABASE_INFO_PROFILE_MYSQL, false, true, false},
    {"Configure data export to CSV files", DATABASE_INFO_PROFILE_CSV, false, true, false},
    {"Open import/export folder", DATABASE_INFO_OPEN_IMPORT_EXPORT, true, true, false},
    {"Export DB", DATABASE_INFO_EXPORT_DB, true, true, true},
    {"Convert Historical Database", DATABASE_INFO_DEV_CONVERT_HISTORY, false, true, true},
    {"Research: bunts", DATABASE_INFO_RESEARCH_BUNTS, true, true, true},
    {"Research: steals", DATABASE_INFO_RESEARCH_STEALS, false, true, true},
    {"Research: errors", DATABASE_INFO_RESEARCH_ERRORS, false, true, true},
};

// Counts live leagues by walking the list, since deleted ones keep their slot and a slot may be
// null.
int32_t count_not_deleted_leagues(const WORLD& world)
{
    int32_t count = 0;
    for (int32_t i = 0; i < world.leagues.count; ++i)
    {
        const auto* league = static_cast<const LEAGUE*>(world.leagues.items[i]);
        if (league != nullptr && !league->deleted)
            ++count;
    }
    return count;
}

// Builds the menu from tool_rows, sending each entry's command to the page's handle. Called again
// for each create_page, so a changed developer setting shows once the page is rebuilt.
WM_MENU* make_tools_menu(GUI_SKIN& skin)
{
    auto* menu = new WM_MENU(0, 0, -1, -1, translate("Tools"), WM_MENU_ABOVE, skin.get_style_set("PANEL_ACTION_BUTTON"),
                             skin.get_style_set("PANEL_MENU_POPUP"), &skin.get_style_set("PANEL_MENU_ITEM"),
                             &skin.get_style_set("PANEL_MENU_ITEM_ALTERNATE"),
                             &skin.get_style_set("PANEL_MENU_SEPARATOR"), nullptr, nullptr, nullptr, nullptr);
    if (menu == nullptr)
        fatal_error("%s", "DATABASE_INFO_PAGE::create_page - unable to create tools menu");
    for (const TOOL_ROW& row : tool_rows)
    {
        // Developer rows are left out altogether rather than greyed.
        if (row.developer_only && !app_settings.enable_developer_tools)
            continue;
        // The entry is tested before use because add_command returns a pointer that may be null.
        if (WM_BUTTON* entry =
                menu->add_command(translate(row.caption), page_handle_callback, row.command, 0, row.separator_before))
            entry->set_enabled(row.enabled);
    }
    // A skin without this picture leaves the menu's icon as it was made.
    if (const IMAGE* arrow = skin.get_image("MENU_ARROW_UP"))
        menu->icon.copy_from(*arrow);
    return menu;
}
} // namespace database_info_page_impl

namespace dipi = database_info_page_impl;

// Collects the numbers for the grid without changing the database. A null database returns the
// counts at their defaults, so the page can also be built with nothing open.
DATABASE_DETAILS_COUNTS count_database_details(const DATABASE* database)
{
    DATABASE_DETAILS_COUNTS counts;
    if (database == nullptr)
        return counts;
    counts.loaded = database->game_loaded != 0;
    for (int32_t i = 0; i < database->teams.count; ++i)
    {
        const auto* team = static_cast<const TEAM*>(database->teams.items[i]);
        // All-star teams are left out along with deleted ones: 32 slots with 2 deleted and 2
        // all-star teams count as 28.
        if (team != nullptr && team->deleted == 0 && team->allstar_team == 0)
            ++counts.teams;
    }
    // Parks, coaches and human managers are taken as the length of their lists, without a look at
    // single entries, unlike teams and players.
    counts.parks = database->parks.count;
    for (int32_t i = 0; i < database->players.count; ++i)
    {
        const auto* player = static_cast<const PLAYER*>(database->players.items[i]);
        if (player != nullptr && !player->is_deleted() && player->hidden == 0)
            ++counts.players;
    }
    counts.coaches = database->coaches.count;
    counts.human_managers = database->human_managers.count;
    if (database->world != nullptr)
    {
        // Kept apart from the numbers so that create_page can tell a world with zero scheduled
        // games, which shows 0, from no world, which shows no such row.
        counts.has_world = true;
        counts.leagues = dipi::count_not_deleted_leagues(*database->world);
        counts.scheduled_games = database->world->scheduled_games.count;
    }
    return counts;
}

// Decides whether the Tools menu exists. A loaded game outside online mode offers it to everyone;
// in online mode the current manager must exist and have the commissioner setting. This is
// separate from the password gate, which is asked later, when a dump or profile command runs.
bool are_database_tools_offered(const DATABASE* database)
{
    if (database == nullptr || database->game_loaded == 0)
        return false;
    if (database->world == nullptr || database->world->online_league_mode == 0)
        return true;
    return database->current_manager != nullptr && database->current_manager->has_commissioner_setting();
}

DATABASE_INFO_PAGE::DATABASE_INFO_PAGE() : PAGE_BASE(dipi::PAGE_ID) {}

DATABASE_INFO_PAGE::DATABASE_INFO_PAGE(PAGE_LINK* link) : PAGE_BASE(dipi::PAGE_ID)
{
    read_info_page_user_id(link, dipi::CLASS_NAME, &user_id);
}

bool DATABASE_INFO_PAGE::write_to_page_link(PAGE_LINK* link)
{
    write_info_page_user_id(link, dipi::CLASS_NAME, user_id);
    return true;
}

// Builds from the outside in: the frame first, then the grid sized to the frame's content, then
// the menu in the frame's bottom holder. The frame is made with PANEL_FRAME_BOTTOM_HOLDER, the
// place add_bottom_object puts the menu.
void DATABASE_INFO_PAGE::create_page()
{
    GUI_SKIN& skin = get_gui_skin();
    const int16_t w = get_width();
    const int16_t h = get_height();
    auto* frame = new PANEL_FRAME(&skin, 0, 0, static_cast<int16_t>(w - 1), static_cast<int16_t>(h - 1),
                                  translate("Database Info"), nullptr, 0, 0, -1, PANEL_FRAME_BOTTOM_HOLDER, nullptr,
                                  nullptr, 0, 0);
    if (frame == nullptr)
        fatal_error("%s", "DATABASE_INFO_PAGE::create_page - unable to create panel frame");
    add_object(frame, true);

    WM_MANAGER* centre = frame->get_content();
    // If the frame has no content manager, the page's own size stands in.
    const int16_t W = centre != nullptr ? centre->width : w;
    const int16_t H = centre != nullptr ? centre->height : h;
    int32_t row_height = skin.get_constant("PROFILE_PANEL_ROW_HEIGHT");
    // A missing or zero skin constant would make the division below fail, so 20 is used instead. A
    // content height of 510 then gives 510 / 20 = 25 rows, the part row being dropped.
    if (row_height <= 0)
        row_height = 20;
    const auto rows = static_cast<int16_t>(H / row_height);
    details = new VORN_PROFILE_PANEL_GRID(&skin, 0, 0, static_cast<int16_t>(W - 1), static_cast<int16_t>(H - 1), rows,
                                          translate("Database Details"), nullptr, 0, 0);
    const DATABASE_DETAILS_COUNTS counts = count_database_details(db);
    const struct
    {
        const char* label;
        int32_t value;
    } number_rows[] = {
        {"Number of Leagues", counts.leagues},
        {"Number of Teams", counts.teams},
        {"Number of Ballparks", counts.parks},
        {"Number of Players", counts.players},
        {"Number of Coaches", counts.coaches},
        {"Number of Human Managers", counts.human_managers},
        {"Number of Scheduled Games", counts.scheduled_games},
    };
    details->set_row(1, translate("Database Status"), counts.loaded ? "LOADED" : "NOT Loaded", 0);
    // The status line has row 1, so the seven counts run from row 2 to row 8. The test for 8 in
    // the loop finds the scheduled games by position, so a count added or moved above them means
    // changing that number.
    int16_t row = 2;
    for (const auto& entry : number_rows)
    {
        // Without a world there is no schedule to count.
        if (row == 8 && !counts.has_world)
            break;
        details->set_row(row++, translate(entry.label), std::to_string(entry.value).c_str(), 0);
    }
    frame->add_object(details, true);

    // Cleared first so that a page built while the tools are not offered does not keep a pointer
    // to an earlier menu.
    tools_menu = nullptr;
    if (are_database_tools_offered(db))
    {
        tools_menu = dipi::make_tools_menu(skin);
        frame->add_bottom_object(tools_menu);
    }
    if (!set_title(translate("Database Info"), translate("Database Overview"), translate("Database Info")))
        error_msgbox("DATABASE_INFO_PAGE::create_page - unable to set title");
}

// Opens the help on F1 or on a pending help_requested, but not while a dialog lies over the page:
// the key then stays in the queue and the flag stays set. The flag is cleared before the help
// opens, so one request opens it once.
WM_RESULT_CODE DATABASE_INFO_PAGE::monitor_page()
{
    take_key_queue();
    if ((peek_last_key() == dipi::KEY_F1 || help_requested) && top_level_list.empty())
    {
        help_requested = false;
        get_last_key();
        release_key_queue();
        APP_FRAMEWORK::open_help_for_id(DATABASE_INFO_HELP_ID, 0, 0);
        return WM_RESULT_NOTHING;
    }
    release_key_queue();
    return WM_RESULT_NOTHING;
}

void DATABASE_INFO_PAGE::request_area_rebuild()
{
    // An area of -1 means the page has no fixed area, and the manager's current one is rebuilt
    // instead. Without a manager the request is dropped.
    if (manager != nullptr)
        manager->request_rebuild(static_cast<int16_t>(area == -1 ? manager->current_area_index : area));
}

// Finds the format for a dump command, runs the dump and reports it. It does not ask the gate
// itself, so callers must have passed it; a command without a row does nothing.
void DATABASE_INFO_PAGE::run_dump(int32_t dump_command)
{
    for (const dipi::DUMP_ROW& row : dipi::dump_rows)
        if (row.command == dump_command)
        {
            // The gate has passed: either no password guards the world here or it was
            // just given. The engine reports its own failures.
            {
                const DUMP_FORMAT format = row.format;
                const DUMP_RESULT done = run_manual_dump_of_open_game(format, true);
                // A dump that ends silently leaves the user hunting for the files.
                if (const std::string text = get_dump_result_message(done, format); !text.empty())
                    message_box_ok_help(translate(done.is_complete() ? "Information" : "Error!"),
                                        text.c_str(), 0);
            }
            return;
        }
}

// Opens the database's import/export folder, making it on first use. Having no database, no folder
// or an empty path ends in the same error box as a failed creation.
void DATABASE_INFO_PAGE::open_import_export_folder()
{
    std::error_code error;
    const FOLDER* folder = db != nullptr ? db->import_export_folder : nullptr;
    const std::string path = folder != nullptr ? std::string(folder->get_path()) : std::string();
    // is_directory has to come first, because create_directories returns false for a folder that
    // already exists, which would read as a failure. The error_code forms keep file system errors
    // from throwing.
    if (path.empty() || (!std::filesystem::is_directory(path, error) &&
                         !std::filesystem::create_directories(path, error)))
    {
        message_box_ok_help(translate("Error"), translate("Could not open or create the import/export folder"), 0);
        return;
    }
    open_document(nullptr, path.c_str());
}

// Receives the commands of the menu and of the dialogs over the page. Menu commands mostly return
// WM_RESULT_NOTHING, while dialog answers return WM_RESULT_CLOSE_TOP_LEVEL.
WM_RESULT_CODE DATABASE_INFO_PAGE::handle_page(WM_SCREEN_OBJECT*, intptr_t command, intptr_t)
{
    switch (command)
    {
    case DATABASE_INFO_DUMP_ACCESS:
    case DATABASE_INFO_DUMP_MYSQL:
    case DATABASE_INFO_DUMP_CSV:
        // The prompt's OK is given the command 3 higher, and the password case below takes the 3
        // off again to get back the dump. The command constants must keep that distance and the
        // same order of formats.
        if (pass_commissioner_gate(this, static_cast<int32_t>(command) + 3, DATABASE_INFO_PASSWORD_CANCEL))
            run_dump(static_cast<int32_t>(command));
        return WM_RESULT_NOTHING;
    case DATABASE_INFO_DUMP_ACCESS_PASSWORD:
    case DATABASE_INFO_DUMP_MYSQL_PASSWORD:
    case DATABASE_INFO_DUMP_CSV_PASSWORD:
    {
        // The wrong text has already been reported by check_commissioner_answer, so what is left
        // is to rebuild the area and skip the dump.
        if (!check_commissioner_answer(this))
        {
            request_area_rebuild();
            return WM_RESULT_CLOSE_TOP_LEVEL;
        }
        run_dump(static_cast<int32_t>(command) - 3);
        return WM_RESULT_CLOSE_TOP_LEVEL;
    }
    case DATABASE_INFO_PROFILE_ACCESS:
    case DATABASE_INFO_PROFILE_MYSQL:
    case DATABASE_INFO_PROFILE_CSV:
        // Profile commands use a distance of 1, so each must be followed directly by its own
        // password command; the case below subtracts 1 before looking up the profile.
        if (pass_commissioner_gate(this, static_cast<int32_t>(command) + 1, DATABASE_INFO_PASSWORD_CANCEL))
            open_dump_profile_editor(this, dipi::profile_of(static_cast<int32_t>(command)));
        return WM_RESULT_NOTHING;
    case DATABASE_INFO_PROFILE_ACCESS_PASSWORD:
    case DATABASE_INFO_PROFILE_MYSQL_PASSWORD:
    case DATABASE_INFO_PROFILE_CSV_PASSWORD:
        if (check_commissioner_answer(this))
            open_dump_profile_editor(this, dipi::profile_of(static_cast<int32_t>(command) - 1));
        else
            request_area_rebuild();
        return WM_RESULT_CLOSE_TOP_LEVEL;
    case DATABASE_INFO_PROFILE_SAVE:
        store_dump_profile_editor();
        return WM_RESULT_CLOSE_TOP_LEVEL;
    case DATABASE_INFO_PROFILE_CANCEL:
        // The remembered pointer goes before the dialog closes, so a later save cannot reach an
        // editor that is gone.
        forget_dump_profile_editor();
        return WM_RESULT_CLOSE_TOP_LEVEL;
    case DATABASE_INFO_PASSWORD_CANCEL:
        // Shared by the dump and profile prompts, since both pass this command to the gate as
        // their Cancel.
        forget_commissioner_prompt();
        request_area_rebuild();
        return WM_RESULT_CLOSE_TOP_LEVEL;
    case DATABASE_INFO_OPEN_IMPORT_EXPORT:
        open_import_export_folder();
        return WM_RESULT_NOTHING;
    case DATABASE_INFO_EXPORT_DB:
        // The setting is tested again on arrival, because the menu looked at it when it was built.
        // The db test protects the call below.
        if (!app_settings.enable_developer_tools || db == nullptr)
            return WM_RESULT_NOTHING;
        if (db->export_structure_csv())
            message_box_ok_help(translate("Done!"),
                                translate("Export complete. The csv files have been saved in the league folder."), 0);
        else
            message_box_ok_help(translate("Error"), translate("Could not export database."), 0);
        return WM_RESULT_RECREATE_ALL_PAGES;
    case DATABASE_INFO_DEV_CONVERT_HISTORY:
        // convert_historical_database reads db without a test of its own, so this check is its
        // precondition.
        if (!app_settings.enable_developer_tools || db == nullptr)
            return WM_RESULT_NOTHING;
        convert_historical_database();
        return WM_RESULT_RECREATE_ALL_PAGES;
    case DATABASE_INFO_RESEARCH_BUNTS:
    case DATABASE_INFO_RESEARCH_STEALS:
    case DATABASE_INFO_RESEARCH_ERRORS:
        if (app_settings.enable_developer_tools)
            run_research(command);
        return WM_RESULT_NOTHING;
    default:
        // The developer commands without a control of this page answer nothing.
        return WM_RESULT_NOTHING;
    }
}

// Runs one analysis, which returns the report's file name, and opens that file. Commands other
// than bunts and steals fall to the errors analysis, so the caller must pass one of the three
// research commands, as handle_page does.
void DATABASE_INFO_PAGE::run_research(intptr_t command)
{
    const std::string report = command == DATABASE_INFO_RESEARCH_BUNTS    ? analyze_bunts()
                               : command == DATABASE_INFO_RESEARCH_STEALS ? analyze_steals()
                                                                           : analyze_errors();
    FOLDER research;
    // An empty name means no report; the folder is then not opened at all, and both failures share
    // one message.
    if (report.empty() || !open_research_folder(&research, "database_info"))
    {
        message_box_ok_help(translate("Error"),
                            translate("No report was written: research/all_events.csv is missing or cannot be read."),
                            0);
        return;
    }
    open_document(&research, report.c_str());
}

// Packs the historical database and shows the entry count, the longest length and where the file
// went. Needs a non-null db.
void DATABASE_INFO_PAGE::convert_historical_database()
{
    // The game's historical folder is packed in place; the old packed file stays when a
    // file is missing, and the box names it.
    const char* path = db->historical_import_options.source_folder.get_path();
    // A null path becomes an empty string, since a std::string cannot be built from null.
    const std::string folder = path != nullptr ? path : "";
    std::string error;
    int32_t count = 0, max_len = 0;
    if (!convert_db(folder, &error, &count, &max_len))
    {
        message_box_ok_help(translate("Error"), error.c_str(), 0);
        return;
    }
    std::error_code failed;
    // Turns a relative folder into a full path for the message; if that fails, the error_code is
    // set and the text shows the folder as given.
    const std::filesystem::path absolute = std::filesystem::absolute(folder, failed);
    const std::string text = std::string(translate("convert_db finished!")) + "\ncount = " + std::to_string(count) +
                             "\nmax_len = " + std::to_string(max_len) + "\nfile written to " +
                             (failed ? folder : absolute.string());
    message_box_ok_help("convert_db()", text.c_str(), 0);
}

// Registers two ways to the page: the maker rebuilds it from a stored link, and the opener makes
// it fresh and ignores its arguments, as this page takes none. Must run before either is asked for
// page 1.
void register_database_info_page()
{
    register_page_maker(dipi::PAGE_ID,
                        [](PAGE_LINK& link)
                        {
                            new DATABASE_INFO_PAGE(&link);
                            return true;
                        });
    register_page_opener(dipi::PAGE_ID,
                         [](const int32_t*, int32_t)
                         {
                             new DATABASE_INFO_PAGE();
                             return true;
                         });
}
