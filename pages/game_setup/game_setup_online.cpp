// The game setup page's Online Options: online league mode and the league server's
// settings, each stored the moment it is typed, and a test of the connection that logs in
// and opens (or makes) the folders the league uses. The FTP password goes only to the
// user's private password file; the world's file never holds it.
#include "pages/game_setup/game_setup_online.h"

#include <cctype>
#include <string>

#include "app/framework/app_globals.h"
#include "app/framework/app_framework.h"
#include "dialogs/online/download_league_files_dialog.h"
#include "dialogs/online/league_files_upload_dialog.h"
#include "gui/app/dialog_lookup.h"
#include "gui/app/enter_text_dialog.h"
#include "gui/app/panel_frame.h"
#include "gui/core/wm_page_manager.h"
#include "gui/core/wm_script.h"
#include "gui/core/wm_text_edit.h"
#include "gui/skin/gui_skin.h"
#include "gui/widgets/wm_button.h"
#include "gui/widgets/wm_check_box.h"
#include "gui/widgets/wm_grid.h"
#include "gui/widgets/wm_manager.h"
#include "model/database/database.h"
#include "model/people/human_manager.h"
#include "model/teams/team.h"
#include "model/world/world.h"
#include "net/ftp/ftp_connection.h"
#include "model/teams/team_keys.h"
#include "net/net_settings.h"
#include "net/online/online_ftp.h"
#include "pages/game_setup/game_setup_commands.h"
#include "pages/game_setup/game_setup_layout.h"
#include "pages/game_setup/game_setup_page.h"
#include "platform/app_hooks.h"
#include "platform/translation.h"

namespace game_setup_online_impl
{
// The limit for every edit of the section, the FTP password included. PASSWORD_LENGTH bounds only
// the commissioner password prompts.
constexpr int16_t EDIT_LENGTH = 150;
constexpr int16_t PASSWORD_LENGTH = 32;
constexpr int32_t NOT_IMPORTED_HELP_ID = 20000054;
constexpr int32_t FTP_OPTIONS_HELP_ID = 30000006;
constexpr int32_t DOWNLOAD_HELP_ID = 1008;

std::string trimmed(const std::string& text)
{
    // Only blanks and tabs count as margin, and those inside the text stay. Text made of nothing
    // else gives an empty string; past that check a last character is sure to exist, so the
    // subtraction below cannot go wrong.
    const size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos)
        return "";
    const size_t last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

std::string with_slashes(std::string text)
{
    // The text came in by value, so the caller's string is untouched: reports\html becomes
    // reports/html in the copy.
    for (char& c : text)
        if (c == '\\')
            c = '/';
    return text;
}

bool has_control_character(const std::string& text)
{
    // Read as unsigned, because where char is signed a byte of 128 or more would be negative, fall
    // below 32 and make accented or UTF-8 text look like control characters.
    for (const unsigned char c : text)
        if (c < 32 || c == 127)
            return true;
    return false;
}

// How create_online_options builds a line of the left grid. Each kind fills one grid row, and a
// new kind needs a case in its switch.
enum ONLINE_ROW_KIND : uint8_t
{
    ROW_HEADING,
    ROW_EMPTY,
    ROW_MODE,
    ROW_EDIT,
    ROW_PASSWORD,
    ROW_TEST,
    ROW_TEAM_KEY,
};

// The defaults let headings and empty lines leave out the command. A line marked online_only is
// skipped, without leaving a gap, while online league mode is off.
struct ONLINE_ROW
{
    ONLINE_ROW_KIND kind;
    const char* caption;
    int32_t command = 0;
    bool online_only = false;
};

// The order here is the order on the screen. The connection test must stay last, because the
// functions grid is lined up with the last row built. A new edit also needs its command in
// shown_text and in store_online_setting, or it would show empty and store nothing.
constexpr ONLINE_ROW ROWS[] = {
    {ROW_HEADING, "Online League Options"},
    {ROW_EMPTY, ""},
    {ROW_MODE, "Enable Online League Mode", GAME_SETUP_ONLINE_LEAGUE_MODE},
    {ROW_HEADING, "FTP Options"},
    {ROW_EMPTY, ""},
    {ROW_EDIT, "Host", GAME_SETUP_FTP_HOST},
    {ROW_EDIT, "Port", GAME_SETUP_FTP_PORT},
    {ROW_EDIT, "Reports Directory", GAME_SETUP_FTP_REPORTS_DIRECTORY},
    {ROW_EDIT, "Team Exports Directory", GAME_SETUP_FTP_TEAM_EXPORTS_DIRECTORY, true},
    {ROW_EDIT, "League File Name", GAME_SETUP_LEAGUE_FILE_NAME, true},
    {ROW_EDIT, "User", GAME_SETUP_FTP_USER},
    {ROW_PASSWORD, "Password", GAME_SETUP_FTP_PASSWORD},
    {ROW_TEAM_KEY, "Team Key", GAME_SETUP_TEAM_KEY, true},
    {ROW_TEST, "Test connection", GAME_SETUP_FTP_TEST_CONNECTION},
};

struct FUNCTION_ROW
{
    const char* caption;
    int32_t command;
    bool online_only;
};

// The buttons of the right-hand grid, from top to bottom. With online mode off only the first one
// is left.
constexpr FUNCTION_ROW FUNCTIONS[] = {
    {"Create/upload reports", GAME_SETUP_CREATE_UPLOAD_REPORTS, false},
    {"Import all teams from server", GAME_SETUP_IMPORT_TEAMS_FROM_SERVER, true},
    {"Upload league files", GAME_SETUP_UPLOAD_LEAGUE_FILES, true},
    {"Import all teams from \\import_export folder", GAME_SETUP_IMPORT_TEAMS_FROM_FOLDER, true},
};

// The two words depend on the callback: page_handle_callback gets the command first,
// handle_callback gets the page pointer first and the command second. Returns null when the grid
// has no place for the button.
WM_BUTTON* make_button(WM_GRID* grid, int16_t column, int32_t row, const char* caption, WM_CALLBACK callback,
                       intptr_t word_1, intptr_t word_2, bool enabled)
{
    int16_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    grid->get_new_cell_corners(column, row, &x1, &y1, &x2, &y2);
    auto* b = new WM_BUTTON(x1, y1, x2, y2, get_gui_skin().get_style_set("PANEL_BUTTON_SMALL"), translate(caption),
                            nullptr, callback, word_1, word_2, WM_CLICK_RELEASE);
    b->set_enabled(enabled);
    // Once the cell accepts the button it belongs to the grid. When it is refused nobody else
    // holds it, so it is deleted here.
    if (grid->set_cell(column, row, b) == nullptr)
    {
        delete b;
        return nullptr;
    }
    return b;
}

// A masked prompt for the commissioner password, its OK sending the command.
ENTER_TEXT_DIALOG* make_password_prompt(const char* title, const char* label, int32_t ok_command)
{
    const DIALOG_BUTTON_SPEC buttons[2] = {
        {translate("OK"), ok_command, 0, DIALOG_BUTTON_POSITIVE, page_handle_callback, 0, 0},
        {translate("Cancel"), GAME_SETUP_COMMISH_PASSWORD_CANCEL, 0, DIALOG_BUTTON_CANCEL, page_handle_callback, 0,
         0}};
    // Empty text is allowed, so OK can be sent with nothing typed and the command's handler has to
    // deal with that.
    return new ENTER_TEXT_DIALOG(&get_gui_skin(), translate(title), nullptr, translate(label), "", PASSWORD_LENGTH,
                                 ENTER_TEXT_ALLOW_EMPTY | ENTER_TEXT_PASSWORD, buttons, 2, 0);
}

// The text an edit of the section shows for the world's setting.
std::string shown_text(const WORLD& world, int32_t command)
{
    // The counterpart of store_online_setting: the same commands, read instead of written. A
    // command without a case shows an empty edit.
    switch (command)
    {
    case GAME_SETUP_FTP_HOST:
        return world.ftp_host.c_str();
    case GAME_SETUP_FTP_PORT:
        return std::to_string(world.ftp_port);
    case GAME_SETUP_FTP_REPORTS_DIRECTORY:
        return world.reports_directory.c_str();
    case GAME_SETUP_FTP_TEAM_EXPORTS_DIRECTORY:
        return world.team_exports_directory.c_str();
    case GAME_SETUP_LEAGUE_FILE_NAME:
        return world.league_file_name.c_str();
    case GAME_SETUP_FTP_USER:
        return world.ftp_user.c_str();
    case GAME_SETUP_FTP_PASSWORD:
        return world.ftp_password.c_str();
    case GAME_SETUP_TEAM_KEY:
    {
        // The key is not a field of the world. It is read from the manager's own file under the
        // league file name and his team, and stays empty when there is no manager or he has no
        // team.
        std::string key;
        const HUMAN_MANAGER* manager = db != nullptr ? db->current_manager : nullptr;
        if (manager != nullptr && manager->team_id > 0)
            read_own_team_key(world.league_file_name.c_str(), manager->team_id, &key);
        return key;
    }
    default:
        return "";
    }
}
} // namespace game_setup_online_impl

namespace gsoi = game_setup_online_impl;

std::string clean_ftp_host_text(const std::string& typed)
{
    std::string host = gsoi::with_slashes(gsoi::trimmed(typed));
    // The cast to unsigned char is needed because tolower is undefined for negative values other
    // than EOF.
    for (char& c : host)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (!host.empty() && host.back() == '/')
        host.pop_back();
    return host;
}

// Gives folders one form with a leading slash: "reports\html" becomes "/reports/html". Empty text
// stays empty and does not turn into the root folder, and a closing slash is kept.
std::string clean_ftp_folder_text(const std::string& typed)
{
    std::string folder = gsoi::with_slashes(gsoi::trimmed(typed));
    if (!folder.empty() && folder[0] != '/')
        folder.insert(folder.begin(), '/');
    return folder;
}

// Returns 0 for anything that does not start with a port from 1 to 65535. Reading stops at the
// first character that is no digit, so "21 x" gives 21, while "x21", "0" and an empty text give 0.
int32_t read_ftp_port_text(const std::string& typed)
{
    const std::string text = gsoi::trimmed(typed);
    int64_t value = 0;
    size_t i = 0;
    // The bound on value ends the loop soon after the range is left, so a long row of digits
    // cannot overflow: "7000000" stops at 70000 and is then refused.
    for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])) != 0 && value <= 65535; ++i)
        value = value * 10 + (text[i] - '0');
    if (i == 0 || value < 1 || value > 65535)
        return 0;
    return static_cast<int32_t>(value);
}

// Lets the edits refuse control characters as they are typed, by the same range that
// has_control_character tests again before storing.
bool is_ftp_text_character(uint16_t c) { return c >= 32 && c != 127; }

// Builds the left grid from ROWS and the right one from FUNCTIONS. What appears depends on online
// mode, and what can be used depends on may_use_commissioner_tools, so a change of either needs
// the page built again.
void GAME_SETUP_PAGE::create_online_options()
{
    using namespace game_setup_online_impl;
    const WORLD* world = db != nullptr ? db->world : nullptr;
    if (section_frame == nullptr || world == nullptr)
        return;
    GUI_SKIN& skin = get_gui_skin();
    WM_MANAGER* centre = section_frame->get_content();
    const int16_t W = centre->width;
    const int16_t H = centre->height;
    const int16_t R = game_setup_row_height();
    const int16_t widths[2] = {1, 1};
    // At least one row, even when the frame is lower than a row. A height of 401 with rows of 20
    // gives 20 visible rows.
    const auto visible = static_cast<int16_t>((H - 1) / R > 0 ? (H - 1) / R : 1);
    // Two grids side by side with the panels' gap between them.
    const int16_t gap = skin.get_constant("MIDDLE_AREA_PANEL_X_GAP");
    // With W at 805 and a gap of 5 this is 399: the left grid covers 0 to 398 and the right one
    // starts at 404 and ends at 804.
    const auto grid_width = static_cast<int16_t>((W - gap - 1) / 2);
    auto* grid = new WM_GRID(0, 0, static_cast<int16_t>(grid_width - 1), static_cast<int16_t>(H - 1), 2, widths, visible,
                             skin.get_style_set("GRID_BLUE"), skin.get_style_set("TABLE_SCROLLBAR"), nullptr, 0, 0);
    const WM_STYLE_SET& entry = skin.get_style_set("GRID_ENTRY_LEFT");
    const bool online = world->online_league_mode != 0;
    int32_t row = 0;
    for (const ONLINE_ROW& r : ROWS)
    {
        if (r.online_only && !online)
            continue;
        // A continue inside a case goes on with the next entry of ROWS and skips the row count
        // below, so a line left out leaves no empty row. A break counts the row.
        switch (r.kind)
        {
        case ROW_HEADING:
            grid->new_cell_label(0, row, translate(r.caption), skin.get_style_set("PANEL_PROFILE_TITLE"));
            break;
        case ROW_EMPTY:
            grid->new_cell_label(0, row, "", entry);
            break;
        case ROW_MODE:
        {
            // The label serves as a container for the check box. Without one nothing would own the
            // box, hence the delete.
            WM_SCRIPT* holder = grid->new_cell_label(0, row, "", entry);
            auto* box = new WM_CHECK_BOX(2, 1, skin.get_style_set("DIALOG_CHECK_BOX"), translate(r.caption),
                                         handle_callback, reinterpret_cast<intptr_t>(this), r.command);
            box->set_checked(online);
            box->set_enabled(may_use_commissioner_tools());
            if (holder != nullptr)
                holder->add_object(box, true);
            else
                delete box;
            // Sits in the second column of the mode's row. It needs online mode as well as the
            // commissioner's rights, since run_commish_password_case refuses it otherwise.
            make_button(grid, 1, row, "Set Commish Password", page_handle_callback, GAME_SETUP_SET_COMMISH_PASSWORD, 0,
                        online && may_use_commissioner_tools());
            break;
        }
        case ROW_TEAM_KEY:
            // The key signs a manager's own club's files; the commissioner hands keys
            // out and keeps his in his own file.
            if (db->current_manager == nullptr || db->current_manager->is_commissioner() ||
                db->current_manager->team_id <= 0)
                continue;
            // From here the key is an ordinary edit line; only its masking below and its storing
            // differ.
            [[fallthrough]];
        case ROW_EDIT:
        case ROW_PASSWORD:
        {
            // Caption on the left, edit on the right inside an empty label, with the edit owned by
            // that label in the same way as the check box above.
            grid->new_cell_label(0, row, translate(r.caption), entry);
            WM_SCRIPT* holder = grid->new_cell_label(1, row, "", skin.get_style_set("GRID_ENTRY_SMALL_RIGHT"));
            auto* edit = new WM_TEXT_EDIT(0, 0, static_cast<int16_t>(grid_width / 2 - 4), EDIT_LENGTH,
                                          shown_text(*world, r.command).c_str(), skin.get_style_set("DIALOG_TEXT_EDIT"),
                                          page_handle_callback, r.command, 0);
            edit->char_filter = is_ftp_text_character;
            // Makes the edit report while text is being typed, so store_online_setting sees
            // half-typed values and must cope with them.
            edit->notify_changes = true;
            if (r.kind == ROW_PASSWORD || r.kind == ROW_TEAM_KEY)
                edit->draw_flags |= WM_TE_PASSWORD;
            if (holder != nullptr)
                holder->add_object(edit, true);
            else
                delete edit;
            break;
        }
        case ROW_TEST:
            make_button(grid, 0, row, r.caption, page_handle_callback, r.command, 0, true);
            break;
        }
        // Counts only the rows that were really built, which test_row below relies on.
        ++row;
    }
    grid->update_visible_rows();
    section_frame->add_object(grid, true);

    // The functions stand beside the connection test, in a grid of their own.
    const int32_t test_row = row - 1;
    const int16_t one[1] = {1};
    auto* functions = new WM_GRID(static_cast<int16_t>(grid_width + gap), 0, static_cast<int16_t>(W - 1),
                                  static_cast<int16_t>(H - 1), 1, one, visible, skin.get_style_set("GRID_BLUE"),
                                  skin.get_style_set("TABLE_SCROLLBAR"), nullptr, 0, 0);
    // Empty rows push the functions down to the height of the connection test, which works because
    // both grids are made with the same number of visible rows.
    for (int32_t empty = 0; empty < test_row; ++empty)
        functions->new_cell_label(0, empty, "", entry);
    // The heading takes the test's own row, and the buttons follow below it.
    int32_t function_row = test_row;
    functions->new_cell_label(0, function_row++, translate("Online League Functions"),
                              skin.get_style_set("PANEL_PROFILE_TITLE"));
    const bool commissioner = may_use_commissioner_tools();
    for (const FUNCTION_ROW& f : FUNCTIONS)
    {
        if (f.online_only && !online)
            continue;
        // The button shows in any case, but can be pressed only by someone with the commissioner's
        // rights and when its command has a handler.
        make_button(functions, 0, function_row++, f.caption, handle_callback, reinterpret_cast<intptr_t>(this),
                    f.command, commissioner && is_game_setup_command_wired(f.command, GAME_SETUP_HANDLE_CALLBACK));
    }
    functions->update_visible_rows();
    section_frame->add_object(functions, true);
}

bool GAME_SETUP_PAGE::may_use_commissioner_tools() const
{
    const WORLD* world = db != nullptr ? db->world : nullptr;
    // Online mode itself is the commissioner's to turn on and off: a manager who could
    // turn it on without being one would lock himself out of turning it off again.
    if (world == nullptr || world->is_locked())
        return false;
    // Reached only in an unlocked world. A game without a current manager counts as the
    // commissioner's.
    return db->current_manager == nullptr || db->current_manager->is_commissioner();
}

// True only when the world is locked and is a member's copy. store_online_setting and
// test_ftp_connection use it to let a manager through the lock for his own connection settings.
bool GAME_SETUP_PAGE::shows_own_settings_only() const
{
    const WORLD* world = db != nullptr ? db->world : nullptr;
    return world != nullptr && world->is_locked() && world->member_copy != 0;
}

// Called on each change of an edit. What is stored is the cleaned form, and the edit itself is not
// rewritten, so the typing is not disturbed; the cleaned text appears when the section is next
// built.
WM_RESULT_CODE GAME_SETUP_PAGE::store_online_setting(WM_SCREEN_OBJECT* object, int32_t command)
{
    using namespace game_setup_online_impl;
    WORLD* world = db != nullptr ? db->world : nullptr;
    auto* edit = dynamic_cast<WM_TEXT_EDIT*>(object);
    if (world == nullptr || edit == nullptr)
        return WM_RESULT_NOTHING;
    const std::string typed = edit->text.c_str() != nullptr ? edit->text.c_str() : "";
    // The key is the manager's own, kept in his private file: his copy of the league may
    // be locked to the commissioner's tools.
    if (command == GAME_SETUP_TEAM_KEY)
    {
        // The conditions are tested in order, so the save is tried only for a manager who has a
        // club and only with a whole or an empty key. The error box follows only when a whole key
        // could not be saved.
        const HUMAN_MANAGER* manager = db->current_manager;
        // Stored once it is a whole key (or emptied); the characters typed on the way
        // are not one yet.
        if (manager != nullptr && !manager->is_commissioner() && manager->team_id > 0 &&
            (typed.empty() || typed.size() == static_cast<size_t>(TEAM_KEY_TEXT_LENGTH)) &&
            !save_own_team_key(world->league_file_name.c_str(), manager->team_id, typed.c_str()) && !typed.empty())
            message_box_ok_help(translate("Error!"), translate("This is not a team key."), 0);
        return WM_RESULT_NOTHING;
    }
    // Every field of the section is a manager's own: the commissioner's master keeps
    // them locked until its password is given, a manager's copy never locks them.
    if (world->is_locked() && !shows_own_settings_only())
        return WM_RESULT_NOTHING;
    // A control character would never reach the server: the client refuses to send it.
    if (has_control_character(typed))
        return WM_RESULT_NOTHING;
    switch (command)
    {
    case GAME_SETUP_FTP_HOST:
        world->ftp_host = clean_ftp_host_text(typed).c_str();
        break;
    case GAME_SETUP_FTP_PORT:
        // Anything that is no valid port is stored as 0, so an emptied edit does not keep the old
        // port; test_ftp_connection then refuses to connect.
        world->ftp_port = read_ftp_port_text(typed);
        break;
    case GAME_SETUP_FTP_REPORTS_DIRECTORY:
        world->reports_directory = clean_ftp_folder_text(typed).c_str();
        break;
    case GAME_SETUP_FTP_TEAM_EXPORTS_DIRECTORY:
        world->team_exports_directory = clean_ftp_folder_text(typed).c_str();
        break;
    case GAME_SETUP_LEAGUE_FILE_NAME:
        world->league_file_name = trimmed(typed).c_str();
        break;
    // User and password are stored exactly as typed, since blanks or capitals can be part of them.
    case GAME_SETUP_FTP_USER:
        world->ftp_user = typed.c_str();
        break;
    case GAME_SETUP_FTP_PASSWORD:
        world->ftp_password = typed.c_str();
        break;
    default:
        return WM_RESULT_NOTHING;
    }
    // The password is kept under the user and the host it belongs to, in the private file.
    if ((command == GAME_SETUP_FTP_HOST || command == GAME_SETUP_FTP_USER || command == GAME_SETUP_FTP_PASSWORD) &&
        world->ftp_password.length() > 0 && !world->save_ftp_password())
        error_msgbox("GAME_SETUP_PAGE::store_online_setting - could not store the FTP password");
    return WM_RESULT_NOTHING;
}

// Follows the check box when the call comes from one, and otherwise flips the current mode. The
// rights are tested again although the box is disabled without them.
WM_RESULT_CODE GAME_SETUP_PAGE::set_online_league_mode(WM_SCREEN_OBJECT* object)
{
    WORLD* world = db != nullptr ? db->world : nullptr;
    if (world == nullptr || !may_use_commissioner_tools())
        return WM_RESULT_NOTHING;
    const auto* box = dynamic_cast<const WM_CHECK_BOX*>(object);
    world->online_league_mode = box != nullptr ? (box->checked ? 1 : 0) : (world->online_league_mode != 0 ? 0 : 1);
    // The menus and pages of every area follow the mode.
    request_rebuild_all();
    return WM_RESULT_NOTHING;
}

WM_RESULT_CODE GAME_SETUP_PAGE::test_ftp_connection()
{
    WORLD* world = db != nullptr ? db->world : nullptr;
    // A manager tests his own settings on his copy.
    if (world == nullptr || (world->is_locked() && !shows_own_settings_only()))
        return WM_RESULT_NOTHING;
    // Tested before the cast to uint16_t below, which would wrap a larger number: 65557 would
    // become port 21.
    if (world->ftp_port < 1 || world->ftp_port > 65535)
    {
        message_box_ok_help(translate("Error!"), translate("The port must be a number from 1 to 65535."), 0);
        return WM_RESULT_NOTHING;
    }
    APP_HOOKS& hooks = app_hooks();
    // From here each way out has to close the progress bar, including the return after a failed
    // connection.
    hooks.show_progress_bar(translate("Please wait..."), translate("Connecting to FTP server"), 2, false);
    hooks.step_progress_bar();
    FTP_CONNECTION connection;
    connection.set_timeout(net_settings.ftp_timeout_milliseconds);
    if (!connection.connect(world->ftp_host.c_str(), world->ftp_user.c_str(), world->ftp_password.c_str(),
                            static_cast<uint16_t>(world->ftp_port)))
    {
        hooks.close_progress_bar();
        message_box_ok_help(translate("FTP Connection"), translate("VORN could not connect to the server."), 0);
        return WM_RESULT_NOTHING;
    }
    // Tried while the connection is open and kept as a flag. A folder that cannot be opened does
    // not fail the test; it only changes its line in the final box.
    const bool reports = ftp_change_to_base_folder(&connection, world->reports_directory);
    const bool exports =
        world->online_league_mode == 0 || ftp_change_to_base_folder(&connection, world->team_exports_directory);
    connection.close();
    hooks.step_progress_bar();
    hooks.set_progress_bar_message(translate("Success!"));
    hooks.close_progress_bar();
    std::string text = translate("VORN connected successfully to your FTP server.\n");
    text += reports ? "\n'Reports Directory' tested successfully."
                    : "\nAttention - VORN could not open the 'Reports Directory'!";
    text += exports ? "\n'Team Exports Directory' tested successfully."
                    : "\nAttention - VORN could not open the 'Team Exports Directory'!";
    message_box_ok_help(translate("FTP Connection"), text.c_str(), 0);
    return WM_RESULT_NOTHING;
}

void GAME_SETUP_PAGE::open_new_password_prompt()
{
    using namespace game_setup_online_impl;
    // Cleared before the checks, so a prompt that is refused does not stay pending.
    new_password_prompt_pending = false;
    const WORLD* world = db != nullptr ? db->world : nullptr;
    if (world != nullptr && world->online_league_mode != 0 && may_use_commissioner_tools())
        add_dialog(make_password_prompt("Enter new Commish Password", "New Password:", GAME_SETUP_NEW_COMMISH_PASSWORD),
                   0);
}

// Handles every step of changing the commissioner password. The button asks for the old password
// when there is one, the right answer leads to the prompt for the new one, and its OK stores it.
// Answers to a prompt return the code that closes it, while the page's button returns nothing, as
// it has no prompt of its own to close.
WM_RESULT_CODE GAME_SETUP_PAGE::run_commish_password_case(WM_SCREEN_OBJECT* object, int32_t command)
{
    using namespace game_setup_online_impl;
    WORLD* world = db != nullptr ? db->world : nullptr;
    // Comes before the check of rights, so a prompt can be canceled even after those rights were
    // lost.
    if (command == GAME_SETUP_COMMISH_PASSWORD_CANCEL)
        return WM_RESULT_CLOSE_TOP_LEVEL;
    // Checked again here: a prompt opened before may outlive the right to use it.
    if (world == nullptr || world->online_league_mode == 0 || !may_use_commissioner_tools())
        return command == GAME_SETUP_SET_COMMISH_PASSWORD ? WM_RESULT_NOTHING : WM_RESULT_CLOSE_TOP_LEVEL;
    switch (command)
    {
    case GAME_SETUP_SET_COMMISH_PASSWORD:
        // With no password set there is nothing to ask for, and the prompt for the new one opens
        // at once.
        if (world->password.length() == 0)
            open_new_password_prompt();
        else
            add_dialog(make_password_prompt("Enter old Commish Password", "Old Password:",
                                            GAME_SETUP_OLD_COMMISH_PASSWORD),
                       0);
        return WM_RESULT_NOTHING;
    case GAME_SETUP_OLD_COMMISH_PASSWORD:
    {
        // The prompt is found from the button that was pressed, so the text is read from the
        // dialog the answer belongs to.
        auto* prompt = dynamic_cast<ENTER_TEXT_DIALOG*>(find_dialog_of_button(object));
        if (prompt == nullptr)
            return WM_RESULT_CLOSE_TOP_LEVEL;
        // The typed text is compared even when the world was unlocked before; a wrong
        // one leaves it locked.
        world->unlocked = 0;
        if (world->check_password(prompt->get_text()))
            // The new prompt opens on the next frame, once this one has closed.
            new_password_prompt_pending = true;
        else
        {
            // The world is locked from here on, so the page is built again to show its tools in
            // that state.
            message_box_ok_help(translate("Error!"), translate("Wrong Commish Password entered!"), 0);
            request_rebuild_all();
        }
        return WM_RESULT_CLOSE_TOP_LEVEL;
    }
    case GAME_SETUP_NEW_COMMISH_PASSWORD:
    {
        auto* prompt = dynamic_cast<ENTER_TEXT_DIALOG*>(find_dialog_of_button(object));
        // An empty text changes nothing: a password is not removed this way.
        if (prompt != nullptr && prompt->get_text()[0] != '\0' && !world->set_password(prompt->get_text()))
            message_box_ok_help(translate("Error!"), translate("The password could not be stored."), 0);
        // The prompt closes whether or not the password was stored; a failure is told in a box of
        // its own.
        return WM_RESULT_CLOSE_TOP_LEVEL;
    }
    default:
        return WM_RESULT_NOTHING;
    }
}

// Serves the function buttons of the section and the buttons of the two dialogs they open.
// Canceling and help come before the check of rights, and everything that starts work comes after
// it.
WM_RESULT_CODE GAME_SETUP_PAGE::run_online_function(WM_SCREEN_OBJECT* object, int32_t command)
{
    using namespace game_setup_online_impl;
    // A dialog's buttons act on their own dialog; none is remembered past its life.
    auto* own = dynamic_cast<LEAGUE_FILES_UPLOAD_DIALOG*>(find_dialog_of_button(object));
    auto* download = dynamic_cast<DOWNLOAD_LEAGUE_FILES*>(find_dialog_of_button(object));
    // These commands work without the commissioner's rights, so a dialog still open after those
    // rights were lost can be left.
    switch (command)
    {
    case GAME_SETUP_CANCEL_DOWNLOAD:
        if (download == nullptr)
            return WM_RESULT_NOTHING;
        download->stop_download();
        download->show_status(translate("Download canceled."));
        return WM_RESULT_CLOSE_TOP_LEVEL;
    case GAME_SETUP_DOWNLOAD_HELP:
        APP_FRAMEWORK::open_help_for_id(DOWNLOAD_HELP_ID, 0, 0);
        return WM_RESULT_NOTHING;
    default:
        break;
    }
    if (command == GAME_SETUP_LEAGUE_FILES_CANCEL)
    {
        if (own == nullptr)
            return WM_RESULT_NOTHING;
        // The transfer is stopped before the result closes the dialog, so it does not go on for a
        // dialog that is gone.
        own->stop_upload();
        own->show_status(translate("Upload canceled."));
        return WM_RESULT_CLOSE_TOP_LEVEL;
    }
    if (!may_use_commissioner_tools() || db == nullptr || db->world == nullptr || db->world->online_league_mode == 0)
        return WM_RESULT_NOTHING;
    switch (command)
    {
    case GAME_SETUP_UPLOAD_LEAGUE_FILES:
        // Opening the dialog creates no files. Its first button comes back here as
        // GAME_SETUP_LEAGUE_FILES_CREATE, with the page pointer as first word and the command as
        // second.
        add_dialog(new LEAGUE_FILES_UPLOAD_DIALOG(db, translate("Archive & Upload League Files"),
                                                  translate("Create Files"), reinterpret_cast<intptr_t>(this),
                                                  GAME_SETUP_LEAGUE_FILES_CREATE, translate("Cancel"),
                                                  reinterpret_cast<intptr_t>(this), GAME_SETUP_LEAGUE_FILES_CANCEL,
                                                  handle_callback, LEAGUE_FILES_UPLOAD_INTERACTIVE),
                   0);
        return WM_RESULT_NOTHING;
    case GAME_SETUP_IMPORT_TEAMS_FROM_SERVER:
    {
        // Only the first setting that is missing is named.
        const WORLD& world = *db->world;
        // Host, user and port are tested in that order. A port that could not be read is stored as
        // 0 and is caught here, before a dialog opens.
        const char* missing = nullptr;
        if (world.ftp_host.length() == 0)
            missing = "Please enter a host name first. You'll find the FTP options in the Game Setup screen.";
        else if (world.ftp_user.length() == 0)
            missing = "Please enter the FTP user name first. You'll find the FTP options in the Game Setup screen.";
        else if (world.ftp_port <= 0)
            missing = "Please enter a valid FTP port first. You'll find the FTP options in the Game Setup screen.";
        if (missing != nullptr)
        {
            message_box_ok_help(translate("Cannot start FTP Download"), translate(missing), FTP_OPTIONS_HELP_ID);
            return WM_RESULT_NOTHING;
        }
        const auto me = reinterpret_cast<intptr_t>(this);
        // Nothing is fetched yet: the start button comes back as GAME_SETUP_START_DOWNLOAD and
        // connects then.
        add_dialog(new DOWNLOAD_LEAGUE_FILES(db, translate("FTP Download"), translate("Help"), me,
                                             GAME_SETUP_DOWNLOAD_HELP, translate("Start Download"), me,
                                             GAME_SETUP_START_DOWNLOAD, translate("Cancel"), me,
                                             GAME_SETUP_CANCEL_DOWNLOAD, handle_callback,
                                             app_settings.handle_team_files_after_import),
                   0);
        return WM_RESULT_NOTHING;
    }
    case GAME_SETUP_START_DOWNLOAD:
        // The command acts only when it comes from a button inside a download dialog; from
        // anywhere else it does nothing.
        if (download != nullptr)
            download->connect_to_server();
        return WM_RESULT_NOTHING;
    case GAME_SETUP_LEAGUE_FILES_CREATE:
        if (own != nullptr)
            own->create_files();
        return WM_RESULT_NOTHING;
    case GAME_SETUP_IMPORT_TEAMS_FROM_FOLDER:
    {
        // Gathers the names of clubs without a parent team whose import failed, separated by
        // commas: two failures read "A, B".
        std::string missing;
        // Decides what happens to a team's file after a successful import: 1 deletes it, 2 marks
        // it as imported, and any other value leaves it alone. The file of a failed import is not
        // touched.
        const int32_t handling = app_settings.handle_team_files_after_import;
        for (int32_t i = 0; i < db->teams.count; ++i)
        {
            auto* team = static_cast<TEAM*>(db->teams.items[i]);
            if (team == nullptr || team->deleted != 0 || team->allstar_team != 0)
                continue;
            // 0 is the success value here, so the file is handled in this branch and a failure
            // goes on to the else.
            if (team->import_team_file() == 0)
            {
                if (handling == 1)
                    team->delete_team_file();
                else if (handling == 2)
                    team->mark_team_file_imported();
            }
            else if (team->parent_team_id == 0)
                missing += (missing.empty() ? "" : ", ") + std::string(team->get_name(false).c_str());
        }
        if (!missing.empty())
            message_box_ok_help(translate("Information"),
                                (std::string(translate("The following teams did not import: ")) + missing).c_str(),
                                NOT_IMPORTED_HELP_ID);
        else
            message_box_ok_help(translate("Information"), translate("All teams have been imported!"), 0);
        return WM_RESULT_NOTHING;
    }
    default:
        return WM_RESULT_NOTHING;
    }
}
