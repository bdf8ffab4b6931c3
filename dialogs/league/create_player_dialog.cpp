/*
 * Lets the commissioner make a batch of fictional players from choices in a small form. The
 * constructor picks a starting league, adds the buttons and calls setup, which builds the grid
 * from the dialog's fields. The lists and the count field report to handle_callback, which writes
 * their values back into those fields. The create command reads the fields, not the widgets:
 * create_players generates, adds and scouts the players one by one and composes a report, which is
 * raised as an alert while the dialogs close.
 */
#include "dialogs/league/create_player_dialog.h"

#include <climits>
#include <utility>
#include <vector>

#include "app/framework/app_framework.h"
#include "app/framework/app_globals.h"
#include "app/framework/local_user.h"
#include "dialogs/application/shell_commands.h"
#include "gui/core/wm_page_manager.h"
#include "gui/core/wm_script.h"
#include "gui/core/wm_text_edit.h"
#include "gui/skin/gui_skin.h"
#include "gui/widgets/wm_button.h"
#include "gui/widgets/wm_grid.h"
#include "gui/widgets/wm_list_box.h"
#include "gui/widgets/wm_manager.h"
#include "model/database/database.h"
#include "model/people/human_manager.h"
#include "model/people/scouting_tasks.h"
#include "model/players/player.h"
#include "model/world/league.h"
#include "model/world/world.h"
#include "platform/app_hooks.h"
#include "platform/keyboard_handler.h"
#include "platform/translation.h"
#include "util/baseball_code_texts.h"
#include "util/pending_alert.h"
#include "util/vocabulary_texts.h"

namespace create_player_dialog_impl
{
constexpr int16_t WIDTH = 600;
constexpr int16_t HEIGHT = 240;
constexpr int32_t HELP_ID = 1005;
constexpr int32_t COUNT_LENGTH = 10;

// "Pitcher" (1) is no choice: a pitcher comes with a role, or from "Random".
constexpr int32_t POSITION_KINDS[] = {0, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13};
// One list row: the caption to translate and the value the list box gives back when the row is
// chosen.
struct TEXT_VALUE
{
    const char* text;
    int32_t value;
};
// Rows stand in display order and the values do not follow it: the first row gives 2, the last
// gives 0. Selection goes by value, so rows can be moved freely, but a changed value changes what
// generate_player receives. The field's default of 2 selects "Established".
constexpr TEXT_VALUE PLAYER_TYPES[] = {{"Established", 2},
                                       {"Young & slightly established", 1},
                                       {"Very young & raw", 3},
                                       {"Draft eligible Prospect", 0}};
constexpr TEXT_VALUE DRAFT_CHOICES[] = {{"Not eligible", 0}, {"Eligible for next Draft", 1}};

// Narrows without a range check, so it suits dialog coordinates and not arbitrary numbers.
int16_t to16(int32_t v)
{
    return static_cast<int16_t>(v);
}

// Folds a missing database, an id of 0 or less, an unknown id and a deleted league into one null
// result, so callers need a single test.
LEAGUE* live_league(int32_t id)
{
    LEAGUE* league = db != nullptr && id > 0 ? db->get_league(id) : nullptr;
    return league != nullptr && !league->deleted ? league : nullptr;
}

// The current league when it is live, else the first live league of the world.
int32_t first_league()
{
    if (live_league(local_user.current_league_id) != nullptr)
        return local_user.current_league_id;
    const WORLD* world = db != nullptr ? db->world : nullptr;
    // The world test is part of the loop condition, so a missing world falls through to the 0
    // below. Empty slots in the array are passed over. The 0 means no league, and live_league
    // turns it down later.
    for (int32_t i = 0; world != nullptr && i < world->leagues.count; ++i)
        if (const auto* league = static_cast<const LEAGUE*>(world->leagues.items[i]); league && !league->deleted)
            return league->league_id;
    return 0;
}

// "SP Joe Smith": a pitcher by his role, everyone else by his position.
std::string listed_name(const PLAYER& player)
{
    // Position 1 is the pitcher, whose role says more than the position; the other positions use
    // their short name.
    const KWEL_STRING position =
        player.position == 1 ? get_pitcher_role_string(player.role, false) : get_position_short_string(player.position);
    return std::string(position.c_str()) + " " + player.get_full_name(false).c_str();
}
} // namespace create_player_dialog_impl

namespace cpdi = create_player_dialog_impl;

// Reads an optional sign and then digits up to the first other character: "25 players" gives 25,
// "-12" gives -12, and "abc", " 5" or a lone "+" give 0. Null gives 0 as well. Negative results
// are passed on as they are.
int32_t parse_player_count(const char* text)
{
    if (text == nullptr)
        return 0;
    const char* p = text;
    bool negative = false;
    // Takes one sign at most; in "--5" the second minus is no digit, so the result is 0.
    if (*p == '-' || *p == '+')
        negative = *p++ == '-';
    // Needs 64 bits: the value is tested after every digit, so before the next step it is at most
    // 2147483647, and times ten plus nine still fits. "9999999999" returns INT32_MAX at its tenth
    // digit, and "-2147483648" takes the same early exit and gets its exact value, INT32_MIN.
    int64_t value = 0;
    for (; *p >= '0' && *p <= '9'; ++p)
        if ((value = value * 10 + (*p - '0')) > INT32_MAX)
            return negative ? INT32_MIN : INT32_MAX;
    return static_cast<int32_t>(negative ? -value : value);
}

CREATE_PLAYER_DIALOG::CREATE_PLAYER_DIALOG()
    : DIALOG_BASE(&get_gui_skin(), -1, -1, cpdi::WIDTH, cpdi::HEIGHT, translate("Create Fictional Player(s)"),
                  nullptr, 0, false)
{
    // Must come before setup, which preselects the destination league from this field.
    league_id = cpdi::first_league();
    GUI_SKIN& skin = get_gui_skin();
    WM_MANAGER* client = get_container();
    const int16_t W = client != nullptr ? client->width : cpdi::WIDTH;
    const int16_t H = client != nullptr ? client->height : cpdi::HEIGHT;
    // The buttons take the right half in quarters. At a width of 600, q is 150: Create runs from
    // 292 to 442 and Cancel from 450 to 599.
    const int16_t q = cpdi::to16(W / 4);
    const auto row = cpdi::to16(skin.get_constant("PROFILE_PANEL_ROW_HEIGHT"));
    const auto y = cpdi::to16(H - 28);
    // The widgets carry this pointer as a plain integer, and handle_callback casts it back to the
    // same class, so it must be made from this class's own pointer.
    const intptr_t self = reinterpret_cast<intptr_t>(this);
    add_object(new WM_BUTTON(cpdi::to16(W - 2 * q - 8), y, cpdi::to16(W - q - 8), cpdi::to16(y + row),
                             skin.get_style_set("DIALOG_BUTTON"), translate("Create Player(s)"), nullptr,
                             handle_callback, self, CREATE_COMMAND, WM_CLICK_RELEASE),
               true);
    add_object(new WM_BUTTON(cpdi::to16(W - q), y, cpdi::to16(W - 1), cpdi::to16(y + row),
                             skin.get_style_set("DIALOG_BUTTON"), translate("Cancel"), nullptr, handle_callback, self,
                             CANCEL_COMMAND, WM_CLICK_RELEASE),
               true);
    if (!setup())
        error_msgbox("CREATE_PLAYER_DIALOG::CREATE_PLAYER_DIALOG - unable to setup");
}

CREATE_PLAYER_DIALOG::~CREATE_PLAYER_DIALOG()
{
    // Clears the global only when it still points here, so a different dialog that has become
    // current keeps its place.
    if (current_dialog == this)
        current_dialog = nullptr;
}

// Builds the grid from the current fields and can be called again: an existing grid is removed
// first, and choices already made are selected anew. The buttons belong to the constructor and are
// not touched.
bool CREATE_PLAYER_DIALOG::setup()
{
    GUI_SKIN& skin = get_gui_skin();
    if (grid != nullptr)
    {
        remove_object(grid, true, true);
        grid = nullptr;
    }
    WM_MANAGER* client = get_container();
    const int16_t W = client != nullptr ? client->width : cpdi::WIDTH;
    const int16_t H = client != nullptr ? client->height : cpdi::HEIGHT;
    // At least 1, because the grid's row count is found by dividing by it. With a row height of 20
    // and a client height of 240, (240 - 28) / 20 gives 10 rows.
    const int32_t R = std::max<int32_t>(1, skin.get_constant("PROFILE_PANEL_ROW_HEIGHT"));
    const int16_t widths[2] = {1, 2};
    grid = new WM_GRID(0, 8, cpdi::to16(W - 1), cpdi::to16(H - 28), 2, widths,
                       cpdi::to16(std::max<int32_t>(1, (H - 28) / R)), skin.get_style_set("GRID_BLUE"),
                       skin.get_style_set("TABLE_SCROLLBAR"), nullptr, 0, 0);
    const intptr_t self = reinterpret_cast<intptr_t>(this);
    grid->new_cell_label(0, 0, translate("Create Fictional Player(s)"), skin.get_style_set("PANEL_PROFILE_TITLE"));
    // Puts the caption in the left column and returns the empty right cell, which becomes the
    // parent of the input widget. The callers handle a null cell.
    auto holder = [&](int32_t row, const char* caption, const char* style) -> WM_SCRIPT*
    {
        grid->new_cell_label(0, row, translate(caption), skin.get_style_set("GRID_ENTRY_LEFT"));
        return grid->new_cell_label(1, row, "", skin.get_style_set(style));
    };
    // Fills a list box, selects the field's present value and hangs the box in its cell. Without a
    // cell nothing takes the box over, so it is deleted here.
    auto list_row = [&](int32_t row, const char* caption, const std::vector<std::pair<std::string, int32_t>>& items,
                        int32_t selected, int32_t command)
    {
        auto* list = new WM_LIST_BOX(
            0, 0, cpdi::to16((W - 1) / 2), cpdi::to16(R - 1), 0, 0, nullptr, -1,
            skin.get_style_set("DIALOG_LIST_BOX_BUTTON"), skin.get_style_set("DIALOG_LIST_BOX_POPUP"), 0,
            &skin.get_style_set("DIALOG_LIST_BOX_ITEM"), &skin.get_style_set("DIALOG_LIST_BOX_ITEM_ALTERNATE"),
            &skin.get_style_set("DIALOG_LIST_BOX_READOUT"), &skin.get_style_set("DIALOG_LIST_BOX_SCROLLBAR"),
            handle_callback, self, command, nullptr);
        for (const auto& [text, value] : items)
            list->add_item(text.c_str(), value);
        list->select_value(selected, true);
        if (WM_SCRIPT* h = holder(row, caption, "GRID_ENTRY_LEFT"))
            h->add_object(list, true);
        else
            delete list;
    };
    std::vector<std::pair<std::string, int32_t>> positions;
    // The pair copies the text within the same statement, so a temporary string behind c_str()
    // still exists when it is read. The kind itself is the row's value and later goes to
    // generate_player.
    for (const int32_t kind : cpdi::POSITION_KINDS)
        positions.emplace_back(kind == 0 ? translate("Random")
                                         : get_position_string(static_cast<uint8_t>(kind), true).c_str(),
                               kind);
    list_row(2, "Position / Role", positions, position_kind, POSITION_COMMAND);
    std::vector<std::pair<std::string, int32_t>> types;
    for (const cpdi::TEXT_VALUE& t : cpdi::PLAYER_TYPES)
        types.emplace_back(translate(t.text), t.value);
    list_row(3, "Player Type", types, player_type, TYPE_COMMAND);
    std::vector<std::pair<std::string, int32_t>> draft;
    for (const cpdi::TEXT_VALUE& t : cpdi::DRAFT_CHOICES)
        draft.emplace_back(translate(t.text), t.value);
    // Reduced to 0 or 1, since the list has just these two values to select.
    list_row(4, "Draft Eligibility", draft, draft_eligible != 0 ? 1 : 0, DRAFT_COMMAND);
    // Live leagues only: a deleted league takes no new players.
    std::vector<std::pair<std::string, int32_t>> leagues;
    const WORLD* world = db != nullptr ? db->world : nullptr;
    // The same test as in first_league, so a league picked there has a row here to select. With no
    // live league the list stays empty and league_id stays 0.
    for (int32_t i = 0; world != nullptr && i < world->leagues.count; ++i)
        if (const auto* league = static_cast<const LEAGUE*>(world->leagues.items[i]); league && !league->deleted)
            leagues.emplace_back(std::string(league->name.c_str()) + " (" +
                                     get_league_level_string(league->league_level, false).c_str() + ")",
                                 league->league_id);
    list_row(5, "Destination League", leagues, league_id, LEAGUE_COMMAND);
    auto* count = new WM_TEXT_EDIT(0, 0, cpdi::to16(W / 2 - 1), cpdi::COUNT_LENGTH,
                                   std::to_string(player_count).c_str(), skin.get_style_set("DIALOG_TEXT_EDIT"),
                                   handle_callback, self, COUNT_COMMAND);
    // create_players uses player_count and does not read this field, so typed numbers count only
    // through the change notices sent to handle_callback.
    count->notify_changes = true;
    if (WM_SCRIPT* h = holder(6, "Number of Players", "GRID_ENTRY_SMALL_RIGHT"))
        h->add_object(count, true);
    else
        delete count;
    add_object(grid, true);
    return true;
}

// Peeks first so that a key other than F1 stays in the queue for DIALOG_BASE. The queue is
// released on both paths, and before help opens or the base class runs.
WM_RESULT_CODE CREATE_PLAYER_DIALOG::monitor()
{
    take_key_queue();
    if (peek_last_key() == PC_KEY_F1)
    {
        get_last_key();
        release_key_queue();
        APP_FRAMEWORK::open_help_for_id(cpdi::HELP_ID, 0, 0);
        return WM_RESULT_NOTHING;
    }
    release_key_queue();
    return DIALOG_BASE::monitor();
}

// The count is checked before the league, and both before anything is made. Once the loop starts
// the answer is true, even when it ends early, so players already added are still reported. A
// count of 0 or less makes none and gives "Created: .".
bool CREATE_PLAYER_DIALOG::create_players(std::string* report)
{
    report->assign(translate("Created: "));
    if (player_count > MAX_PLAYERS)
    {
        app_msgbox(translate("Information"), translate("At most 1,000 players can be created at once."), MSGBOX_OK);
        return false;
    }
    // Looked up again from the id, as the league may have been deleted since it was chosen. A
    // result here also proves that db is set, which the loop relies on.
    LEAGUE* league = cpdi::live_league(league_id);
    if (league == nullptr)
    {
        app_msgbox(translate("Information"), translate("Please choose a league for the new players."), MSGBOX_OK);
        return false;
    }
    // 50 players run without a progress box, 51 show one.
    const bool progress = player_count > PROGRESS_FROM;
    if (progress)
    {
        app_hooks().show_progress_bar(translate("Create Fictional Player(s)"), translate("Creating players..."),
                                      player_count, false);
        // Holds the key queue for the whole run and drops the last key, so an Escape pressed
        // beforehand does not stop the run at its first player. The loop is left by break alone,
        // so the matching release below is always reached.
        take_key_queue();
        set_last_key(0);
    }
    for (int32_t i = 1; i <= player_count; ++i)
    {
        // The narrowing loses nothing for values from the lists, which stay within 0 to 13 for the
        // position and 0 to 3 for the type.
        PLAYER* player = db->generate_player(static_cast<uint8_t>(position_kind), static_cast<uint8_t>(player_type),
                                             league, nullptr, 0, 0);
        if (player == nullptr)
            break;
        player->draft_eligible = draft_eligible;
        // Counting from 1 makes players 1 to 9 add a name and player 10 add the dots; from player
        // 11 on the text no longer grows, so a run of 1000 keeps a short report.
        if (i <= NAMES_LISTED)
            report->append(std::string(i > 1 ? ", " : "") + cpdi::listed_name(*player));
        else if (i == NAMES_LISTED + 1)
            report->append("...");
        // A result of 0 means the database did not take the player, so it is still owned here and
        // must be deleted before leaving.
        if (db->add_player(player) == 0)
        {
            delete player;
            break;
        }
        scout_player(player->id, -1, false, true);
        if (progress)
        {
            app_hooks().step_progress_bar();
            // Those made so far stay, and are listed.
            if (peek_last_key() == PC_KEY_ESCAPE)
                break;
        }
    }
    if (progress)
    {
        // Drops the Escape that may have ended the run, so that it does not act on the dialog as
        // well.
        set_last_key(0);
        release_key_queue();
        app_hooks().close_progress_bar();
    }
    report->append(".");
    return true;
}

// Serves all widgets of the dialog: command tells which one called, owner is the dialog pointer
// packed by the constructor or setup, and object is the widget holding the new value. The result
// tells the caller whether to stay open, close or rebuild.
WM_RESULT_CODE CREATE_PLAYER_DIALOG::handle_callback(WM_SCREEN_OBJECT* object, intptr_t owner, intptr_t command)
{
    auto* dialog = reinterpret_cast<CREATE_PLAYER_DIALOG*>(owner);
    if (object == nullptr || dialog == nullptr)
    {
        error_msgbox("CREATE_PLAYER_DIALOG::handle_callback - invalid object");
        return WM_RESULT_NOTHING;
    }
    // Null when a button or the count field calls, which is why the list cases test it before
    // reading a value.
    const auto* list = dynamic_cast<const WM_LIST_BOX*>(object);
    switch (command)
    {
    case CANCEL_COMMAND:
        return WM_RESULT_CLOSE_TOP_LEVEL;
    case TYPE_COMMAND:
        if (list != nullptr)
            dialog->player_type = list->selected_value;
        return WM_RESULT_NOTHING;
    case POSITION_COMMAND:
        if (list != nullptr)
            dialog->position_kind = list->selected_value;
        return WM_RESULT_NOTHING;
    case LEAGUE_COMMAND:
        if (list != nullptr)
            dialog->league_id = list->selected_value;
        return WM_RESULT_NOTHING;
    case DRAFT_COMMAND:
        if (list != nullptr)
            dialog->draft_eligible = list->selected_value != 0 ? 1 : 0;
        return WM_RESULT_NOTHING;
    case COUNT_COMMAND:
        // An emptied field keeps the count until a number is typed.
        if (const auto* edit = dynamic_cast<const WM_TEXT_EDIT*>(object); edit != nullptr && edit->text.length() > 0)
            dialog->player_count = parse_player_count(edit->text.c_str());
        return WM_RESULT_NOTHING;
    case CREATE_COMMAND:
    {
        // The page offers the command to the commissioner only; so does the dialog.
        const HUMAN_MANAGER* user = db != nullptr ? db->current_manager : nullptr;
        // Tested at the moment of the command; a missing database or manager counts as no
        // permission, and the dialog closes with nothing made.
        if (user == nullptr || !user->is_commissioner())
            return WM_RESULT_CLOSE_TOP_LEVEL;
        std::string report;
        // A refused count or league keeps the dialog open with its choices, so the user can
        // correct them and try again.
        if (!dialog->create_players(&report))
            return WM_RESULT_NOTHING;
        raise_pending_alert(report.c_str(), 0);
        return WM_RESULT_RECREATE_ALL_PAGES_CLOSE_ALL;
    }
    default:
        return WM_RESULT_NOTHING;
    }
}

// Does nothing without a world or a page manager, since the dialog needs leagues to offer and an
// area to open over.
void open_create_player_dialog()
{
    if (db == nullptr || db->world == nullptr || app_page_manager == nullptr)
        return;
    auto* dialog = new CREATE_PLAYER_DIALOG();
    // With the shell's hook present the dialog is handed to it; without one nobody would own the
    // dialog, so it is deleted again.
    if (shell_services().open_dialog != nullptr)
        shell_services().open_dialog(dialog, app_page_manager->current_area_index);
    else
        delete dialog;
}
