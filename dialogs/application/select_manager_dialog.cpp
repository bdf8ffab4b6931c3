/*
 * Shows a clickable list of human managers and switches the current one, asking for a password
 * where one is set. A row click only stores the row's index and requests a refresh; the next
 * monitor call rebuilds the list and puts the highlighted manager in db->selected_manager. The
 * Select button and the password buttons all come back to handle_callback, which works on that
 * pending manager. choose_human_manager then makes the switch, clears the pending pointer and asks
 * the screen areas to rebuild. The dialog has to outlive its password box, because the box's
 * buttons carry its pointer.
 */
#include "dialogs/application/select_manager_dialog.h"

#include <string>
#include <vector>

#include "app/framework/app_framework.h"
#include "app/framework/app_globals.h"
#include "gui/app/enter_text_dialog.h"
#include "gui/app/message_box.h"
#include "gui/core/wm_page_manager.h"
#include "gui/core/wm_script.h"
#include "gui/skin/gui_skin.h"
#include "gui/widgets/wm_button.h"
#include "gui/widgets/wm_grid.h"
#include "gui/widgets/wm_manager.h"
#include "model/database/database.h"
#include "model/people/human_manager.h"
#include "model/people/person_comparators.h"
#include "model/teams/team.h"
#include "model/world/world.h"
#include "platform/app_hooks.h"
#include "platform/keyboard_handler.h"
#include "platform/translation.h"

int32_t shown_scout_ids[3] = {-1, -1, -1};
ENTER_TEXT_DIALOG* SELECT_MANAGER_DIALOG::password_dialog = nullptr;

namespace select_manager_dialog_impl
{
// List rows send their index, 0 to 999, through the same callback as the buttons, so button
// commands must stay outside that range.
enum : int32_t
{
    COMMAND_SELECT = 1001,
    COMMAND_CANCEL = 1002,
    COMMAND_PASSWORD_OK = 1003,
    COMMAND_PASSWORD_CANCEL = 1004,
    COMMAND_ERROR_OK = -12,
    HELP_FIRST = 20000000,
    HELP_LAST = 30000077,
    KEY_F1 = 67,
    HELP_TOPIC = 1022,
};

// The managers of the list in its shown order: a sorted copy of the database's pointers
// (last name, then id), so the database's own array keeps its id order at all times.
std::vector<HUMAN_MANAGER*> sorted_managers(int32_t slot_count)
{
    std::vector<HUMAN_MANAGER*> list;
    if (db == nullptr)
        return list;
    PTRARRAY copy{32};
    // Bounded by the live count as well as slot_count: with 5 slots counted at setup, a database
    // grown to 7 still yields 5, and one shrunk to 3 yields 3.
    for (int32_t i = 0; i < db->human_managers.count && i < slot_count; ++i)
        copy.add(db->human_managers.items[i]);
    copy.sort(compare_human_managers_by_last_name, 1);
    for (int32_t i = 0; i < copy.count; ++i)
        list.push_back(static_cast<HUMAN_MANAGER*>(copy.items[i]));
    return list;
}

// Opens the box over the area the manager dialog stands in.
void open_over(SELECT_MANAGER_DIALOG* dialog, WM_SCREEN_OBJECT* box)
{
    // An area_id of -2 or below encodes an area as -(area + 2), so -2 gives area 0 and -5 gives
    // area 3. The value -1 matches neither branch and keeps area 0.
    int16_t area = 0;
    if (dialog->area_id <= -2)
        area = static_cast<int16_t>(-dialog->area_id - 2);
    else if (dialog->area_id >= 0)
        area = dialog->area_id;
    WM_MANAGER* container =
        app_page_manager != nullptr ? app_page_manager->get_area_container(area) : nullptr;
    if (container != nullptr)
        container->add_top_level_object(box, false);
    else
        dialog->add_top_level_object(box, false);
}

void rebuild_all_areas()
{
    if (app_page_manager == nullptr)
        return;
    for (int16_t area = 0; area < app_page_manager->area_count; ++area)
        app_page_manager->request_rebuild(area);
}
} // namespace select_manager_dialog_impl

namespace smd = select_manager_dialog_impl;

// A null manager or a missing database leaves everything as it was. db->selected_manager is
// cleared here, so a caller must hold its own copy of the pointer if it needs the manager
// afterwards.
void choose_human_manager(HUMAN_MANAGER* manager)
{
    if (db == nullptr || manager == nullptr)
        return;
    set_current_human_manager(db, manager);
    db->selected_manager = nullptr;
    const TEAM* team = db->get_team(manager->team_id);
    // The team's head scout counts only with the complete scouting system on and a team found.
    // Otherwise scout is 0, which the loop below turns into -1; a team whose head_scout is 0 ends
    // the same way.
    const int32_t scout = db->world != nullptr && db->world->complete_scouting_system != 0 && team != nullptr
                              ? team->head_scout
                              : 0;
    for (int32_t& id : shown_scout_ids)
        id = scout != 0 ? scout : -1;
    smd::rebuild_all_areas();
}

SELECT_MANAGER_DIALOG::SELECT_MANAGER_DIALOG(bool must)
    : DIALOG_BASE(&get_gui_skin(), -1, -1,
                  static_cast<int16_t>(get_gui_skin().get_constant("SELECT_MANAGER_DIALOG_WIDTH") - 100),
                  static_cast<int16_t>(get_gui_skin().get_constant("SELECT_MANAGER_DIALOG_HEIGHT") + 200),
                  "Select Manager"),
      must_choose(must)
{
    // The lower edge is split in thirds with gaps of 8. For W = 308, t is 102: Select spans 96 to
    // 198 and Cancel 206 to 308. Select keeps its place when Cancel is left out.
    WM_MANAGER* client = get_container();
    const int16_t W = client != nullptr ? client->width : width;
    const int16_t H = client != nullptr ? client->height : height;
    const int16_t t = static_cast<int16_t>(W / 3);
    const WM_STYLE_SET& style = get_gui_skin().get_style_set("DIALOG_BUTTON");
    select_button = new WM_BUTTON(static_cast<int16_t>(W - 2 * t - 8), static_cast<int16_t>(H - 28),
                                  static_cast<int16_t>(W - t - 8), -1, style, translate("Select Manager"),
                                  nullptr, handle_callback, reinterpret_cast<intptr_t>(this),
                                  smd::COMMAND_SELECT, WM_CLICK_RELEASE);
    add_object(select_button, true);
    if (!must_choose)
    {
        cancel_button =
            new WM_BUTTON(static_cast<int16_t>(W - t), static_cast<int16_t>(H - 28), W, -1, style,
                          translate("Cancel"), nullptr, handle_callback, reinterpret_cast<intptr_t>(this),
                          smd::COMMAND_CANCEL, WM_CLICK_RELEASE);
        add_object(cancel_button, true);
    }
    // Has to follow the creation of select_button, which setup disables without a null check.
    if (!setup())
        error_msgbox("SELECT_MANAGER_DIALOG::SELECT_MANAGER_DIALOG - unable to setup");
}

SELECT_MANAGER_DIALOG::~SELECT_MANAGER_DIALOG()
{
    if (current_dialog == this)
        current_dialog = nullptr;
    // The pending choice belongs to this dialog, so it is dropped even when the dialog closes
    // without a switch.
    if (db != nullptr)
        db->selected_manager = nullptr;
}

bool SELECT_MANAGER_DIALOG::setup()
{
    grid = nullptr;
    selected_index = -1;
    refresh_needed = false;
    // Taken once here and later used as the upper limit for the rows that refresh_list reads.
    manager_count = db != nullptr ? db->human_managers.count : 0;
    WM_MANAGER* client = get_container();
    const int16_t W = client != nullptr ? client->width : width;
    const int16_t H = client != nullptr ? client->height : height;
    GUI_SKIN& skin = get_gui_skin();
    auto* label = new WM_SCRIPT(0, 4, -1, -1, skin.get_style_set("DIALOG_LABEL"), "Active Managers");
    add_object(label, true);
    const int16_t top =
        static_cast<int16_t>(4 + label->height + skin.get_style_set("DIALOG_BACKGROUND").y_spacing);
    const int16_t widths[1] = {static_cast<int16_t>(W - 1)};
    // The grid ends at H - 34, just above the buttons that start at H - 28.
    grid = new WM_GRID(0, top, static_cast<int16_t>(W - 1), static_cast<int16_t>(H - 34), 0, 1, widths,
                       skin.get_style_set("DIALOG_LIST_GRID"), skin.get_style_set("DIALOG_LIST_SCROLLBAR"),
                       nullptr, 0, 0);
    add_object(grid, true);
    select_button->set_enabled(false);
    // The grid is still empty at this point; the first monitor call fills it.
    refresh_needed = true;
    return true;
}

// Rebuilds all rows from the database and sets db->selected_manager again from selected_index, so
// the pending manager always matches the highlighted row. Returns false only when there is no
// grid; a missing database gives an empty list and true.
bool SELECT_MANAGER_DIALOG::refresh_list()
{
    if (grid == nullptr)
    {
        error_msgbox("SELECT_MANAGER_DIALOG::refresh - invalid grid");
        return false;
    }
    const int32_t scroll = grid->get_offset();
    grid->clear(true);
    if (db == nullptr)
        return true;
    db->selected_manager = nullptr;
    GUI_SKIN& skin = get_gui_skin();
    const std::vector<HUMAN_MANAGER*> list = smd::sorted_managers(manager_count);
    int32_t row = 0;
    for (int32_t i = 0; i < static_cast<int32_t>(list.size()); ++i)
    {
        HUMAN_MANAGER* m = list[static_cast<size_t>(i)];
        // Skipped entries still use up an index. If entry 1 is deleted, entry 2 appears in row 1
        // but sends command 2, so selected_index refers to the sorted list and not to the visible
        // row.
        if (m == nullptr || m->is_deleted())
            continue;
        std::string text = m->get_full_name(false).c_str();
        text += " (";
        if (m->team_id != 0 && db->get_team(m->team_id) != nullptr)
            text += db->get_team_name(m->team_id, true).c_str();
        else
            text += translate("no team");
        text += ")";
        const bool highlighted = i == selected_index;
        if (highlighted)
            db->selected_manager = m;
        grid->new_cell_button(
            0, row++, text.c_str(),
            skin.get_style_set(highlighted ? "DIALOG_LIST_ITEM_HIGHLIGHTED" : "DIALOG_LIST_ITEM"),
            handle_callback, reinterpret_cast<intptr_t>(this), i, WM_CLICK_RELEASE);
    }
    (void)scroll;
    grid->update_visible_rows();
    select_button->set_enabled(selected_index >= 0);
    if (selected_index < 0)
        select_button->clear_press_state();
    return true;
}

WM_RESULT_CODE SELECT_MANAGER_DIALOG::monitor()
{
    if (refresh_needed)
    {
        // Cleared before the attempt, so a failing refresh reports its error once and not on every
        // monitor call.
        refresh_needed = false;
        if (!refresh_list())
        {
            error_msgbox("SELECT_MANAGER_DIALOG::monitor - unable to refresh");
            return WM_RESULT_NOTHING;
        }
    }
    // Each path releases the key queue before leaving. F1 is removed from the queue first, and the
    // help opens only after the release; any other key stays for DIALOG_BASE::monitor.
    take_key_queue();
    if (peek_last_key() == smd::KEY_F1)
    {
        get_last_key();
        release_key_queue();
        APP_FRAMEWORK::open_help_for_id(smd::HELP_TOPIC, 0, 0);
        return WM_RESULT_NOTHING;
    }
    release_key_queue();
    return DIALOG_BASE::monitor();
}

WM_RESULT_CODE SELECT_MANAGER_DIALOG::handle_callback(WM_SCREEN_OBJECT* object, intptr_t owner,
                                                      intptr_t command_word)
{
    auto* dialog = reinterpret_cast<SELECT_MANAGER_DIALOG*>(owner);
    if (object == nullptr)
    {
        error_msgbox("SELECT_MANAGER_DIALOG::handle_callback - invalid object");
        return WM_RESULT_NOTHING;
    }
    if (dialog == nullptr)
    {
        error_msgbox("SELECT_MANAGER_DIALOG::handle_callback - invalid dialog");
        return WM_RESULT_NOTHING;
    }
    const int32_t command = static_cast<int32_t>(command_word);
    // The list is not rebuilt here, because that would clear the grid whose cell button is
    // reporting this very click.
    if (command >= 0 && command <= 999)
    {
        dialog->selected_index = command;
        dialog->refresh_needed = true;
        return WM_RESULT_NOTHING;
    }
    // Copied before the switch, since choose_human_manager resets db->selected_manager.
    HUMAN_MANAGER* pending = db != nullptr ? db->selected_manager : nullptr;
    switch (command)
    {
    case smd::COMMAND_CANCEL:
        return WM_RESULT_CLOSE_TOP_LEVEL;
    case smd::COMMAND_SELECT:
    {
        if (pending == nullptr)
            return WM_RESULT_NOTHING;
        // The prompt needs both the flag and a stored password: use_password set with an empty
        // password switches at once.
        if (pending->use_password == 0 || pending->password.length() == 0)
        {
            choose_human_manager(pending);
            // A switch without a password resets unlocked, so an unlock gained under the previous
            // manager does not carry over.
            if (db->world != nullptr)
                db->world->unlocked = 0;
            return WM_RESULT_CLOSE_TOP_LEVEL;
        }
        const std::string title = std::string("Enter Password of ") + pending->get_full_name(false).c_str();
        DIALOG_BUTTON_SPEC buttons[2];
        buttons[0] = {"OK", owner, smd::COMMAND_PASSWORD_OK, DIALOG_BUTTON_POSITIVE, handle_callback, 0, 0};
        buttons[1] = {"Cancel", owner, smd::COMMAND_PASSWORD_CANCEL, DIALOG_BUTTON_NEGATIVE, handle_callback,
                      0,        0};
        // Kept in the static pointer so that COMMAND_PASSWORD_OK can read the typed text. The
        // manager stays pending in db->selected_manager meanwhile.
        password_dialog =
            new ENTER_TEXT_DIALOG(&get_gui_skin(), title.c_str(), "Enter Password", nullptr, "", 32,
                                  ENTER_TEXT_PASSWORD | ENTER_TEXT_ALLOW_EMPTY, buttons, 2, 0);
        smd::open_over(dialog, password_dialog);
        return WM_RESULT_NOTHING;
    }
    case smd::COMMAND_PASSWORD_OK:
    {
        const char* text = password_dialog != nullptr ? password_dialog->get_text() : "";
        // Must run before unlocked is read below, because the check itself can change that value.
        if (pending != nullptr && pending->check_password(text))
        {
            // A commissioner password given here unlocks the world for him; the change of
            // manager keeps that.
            const uint8_t unlocked = db->world != nullptr ? db->world->unlocked : 0;
            choose_human_manager(pending);
            if (db->world != nullptr)
                db->world->unlocked = unlocked;
            password_dialog = nullptr;
            return WM_RESULT_CLOSE_DIALOGS;
        }
        DIALOG_BUTTON_SPEC buttons[2];
        buttons[0] = {translate("Help"), owner, 20000009, DIALOG_BUTTON_HELP, handle_callback, 0, 0};
        buttons[1] = {
            translate("OK"), owner, smd::COMMAND_ERROR_OK, DIALOG_BUTTON_POSITIVE, handle_callback, 0, 0};
        auto* box = new MESSAGE_BOX(&get_gui_skin(), translate("Error!"),
                                    translate("You have entered the wrong password."), buttons, 2);
        smd::open_over(dialog, box);
        // The pointer is reset on every outcome of the prompt, so no later command reads text from
        // a closed box.
        password_dialog = nullptr;
        return WM_RESULT_CLOSE_TOP_LEVEL;
    }
    case smd::COMMAND_PASSWORD_CANCEL:
        password_dialog = nullptr;
        return WM_RESULT_CLOSE_TOP_LEVEL;
    case smd::COMMAND_ERROR_OK:
        return WM_RESULT_CLOSE_TOP_LEVEL;
    default:
        break;
    }
    // The Help button of the wrong password box arrives here: 20000009 lies within the range and
    // is passed on as the help id.
    if (command >= smd::HELP_FIRST && command <= smd::HELP_LAST)
        APP_FRAMEWORK::open_help_for_id(command, 0, 0);
    return WM_RESULT_NOTHING;
}
