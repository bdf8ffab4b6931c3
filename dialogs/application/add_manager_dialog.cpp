/*
 * Lets the user add, edit and delete the human managers of a database: an edit panel on the left
 * shows the selected manager, and a list on the right shows those not deleted. The controls report
 * to handle_callback() with the dialog's address and a command word, and handle() changes the
 * selected record or the typed names. Those names live in first_name and last_name until
 * take_working_names() writes them to the record, which must happen before another manager is
 * selected. Changes to the list are mostly requested through list_refresh and carried out by the
 * next monitor(). Team choices stay provisional until confirm_setup() appoints the managers, or
 * cancel_setup() drops the choices.
 */
#include "dialogs/application/add_manager_dialog.h"

#include <algorithm>
#include <cstring>

#include "app/framework/app_framework.h"
#include "dialogs/application/dialog_boxes.h"
#include "gui/app/date_selector.h"
#include "gui/app/dialog_lookup.h"
#include "gui/app/enter_text_dialog.h"
#include "gui/core/wm_script.h"
#include "gui/core/wm_text_edit.h"
#include "gui/skin/gui_skin.h"
#include "gui/widgets/wm_button.h"
#include "gui/widgets/wm_check_box.h"
#include "gui/widgets/wm_floating_menu.h"
#include "gui/widgets/wm_grid.h"
#include "gui/widgets/wm_list_box.h"
#include "gui/widgets/wm_manager.h"
#include "gui/widgets/wm_menu.h"
#include "model/database/database.h"
#include "model/people/human_manager.h"
#include "model/people/new_manager_defaults.h"
#include "model/teams/team.h"
#include "model/teams/team_comparators.h"
#include "model/world/league.h"
#include "model/world/nation.h"
#include "model/world/nation_flags.h"
#include "model/world/world.h"
#include "model/world/world_comparators.h"
#include "platform/app_hooks.h"
#include "platform/image.h"
#include "platform/keyboard_handler.h"
#include "platform/translation.h"
#include "util/baseball_code_texts.h"

namespace add_manager_dialog_impl
{
constexpr int16_t DIALOG_WIDTH = 840;
constexpr int16_t DIALOG_HEIGHT = 460;
constexpr int32_t DIALOG_HELP_ID = 1001;
constexpr int16_t NAME_LENGTH = 20;
// Limits both login password fields of a pending manager; the prompt for the commissioner password
// has its own, longer limit below.
constexpr int16_t PASSWORD_LENGTH = 10;
constexpr int16_t COMMISSIONER_PASSWORD_LENGTH = 32;
// The prompt's Cancel when it guards the add button.
constexpr intptr_t PROMPT_CANCEL = -14;

// The height is also a divisor when the list works out how many rows fit, so a skin without the
// constant, or with one of 0 or less, must not get through: it gives 18.
int32_t row_height(GUI_SKIN* skin)
{
    const int32_t h = skin->get_constant("PROFILE_PANEL_ROW_HEIGHT");
    return h > 0 ? h : 18;
}
} // namespace add_manager_dialog_impl

namespace amdi = add_manager_dialog_impl;

// The members are filled before setup() runs, because the panel it builds reads the skin, the
// selected manager and the two working names. In a new game or in set-up mode a manager is
// selected from the start: a fresh one if the database holds no record at all, else the first
// record. In other cases none is picked here.
ADD_MANAGER_DIALOG::ADD_MANAGER_DIALOG(GUI_SKIN* dialog_skin, bool set_up_mode, DATABASE* edited,
                                       const char* title, const char* ok_caption, intptr_t ok_owner,
                                       intptr_t ok_command, const char* cancel_caption, intptr_t cancel_owner,
                                       intptr_t cancel_command, WM_CALLBACK callback)
    : DIALOG_BASE(dialog_skin, -1, -1, amdi::DIALOG_WIDTH, amdi::DIALOG_HEIGHT, title, ok_caption, ok_owner,
                  ok_command, DIALOG_BUTTON_POSITIVE, cancel_caption, cancel_owner, cancel_command,
                  DIALOG_BUTTON_CANCEL, callback, callback)
{
    skin = dialog_skin != nullptr ? dialog_skin : &get_gui_skin();
    database = edited;
    set_up = set_up_mode;
    if (database != nullptr && (database == db_new || set_up))
    {
        if (count_active_managers() == 0 && database->human_managers.count == 0)
        {
            add_manager(false);
            // Reached only for the manager just made: add_manager() makes him the selected one.
            if (selected != nullptr)
                selected->renew_password_key();
        }
        else if (database->human_managers.count > 0)
        {
            selected = static_cast<HUMAN_MANAGER*>(database->human_managers.items[0]);
            first_name = selected->get_first_name();
            last_name = selected->get_last_name();
        }
    }
    if (!setup())
        error_msgbox("ADD_MANAGER_DIALOG::ADD_MANAGER_DIALOG - unable to setup");
    // In set-up mode the dialog cannot be left through its cancel button.
    if (set_up)
        set_button_enabled(DIALOG_BUTTON_CANCEL, false);
}

ADD_MANAGER_DIALOG::~ADD_MANAGER_DIALOG()
{
    // Focus and a held press may still point at controls of this dialog, so they are let go before
    // the dialog is gone.
    drop_focus_and_press();
    // Prompts and question boxes opened from here are objects of their own, and their buttons
    // carry this dialog's address. Without detaching them, a click after the dialog is gone would
    // call handle() on freed memory.
    detach_dialog_buttons(handle_callback, reinterpret_cast<intptr_t>(this));
}

// Deleting a manager only marks his record, which stays in human_managers. The array's count
// therefore includes deleted ones, and whoever needs the managers still in play has to ask here or
// test is_deleted().
int32_t ADD_MANAGER_DIALOG::count_active_managers() const
{
    int32_t n = 0;
    if (database != nullptr)
        for (int32_t i = 0; i < database->human_managers.count; ++i)
            if (!static_cast<HUMAN_MANAGER*>(database->human_managers.items[i])->is_deleted())
                ++n;
    return n;
}

// setup() asks this once and puts the answer into the command words of the add and delete buttons.
bool ADD_MANAGER_DIALOG::password_wanted() const
{
    // The world has a commissioner password and is not unlocked; a manager still in
    // set-up is his own user's and needs none.
    return database != nullptr && database == db && database->world != nullptr &&
           (selected == nullptr || selected->pending_setup == 0) && !database->world->check_password(" ");
}

// The order matters: the panel and the list both switch the delete button on or off, so the
// buttons must exist first, and the list starts where panel_width ends. Without a container or a
// database nothing is built and the answer is false.
bool ADD_MANAGER_DIALOG::setup()
{
    WM_MANAGER* box = get_container();
    if (box == nullptr || database == nullptr)
        return false;
    const WM_STYLE_SET& background = skin->get_style_set("DIALOG_BACKGROUND");
    const int32_t gap = skin->get_constant("MIDDLE_AREA_PANEL_X_GAP");
    const int32_t w = box->width;
    // The panel gets three fifths of the width and the two buttons share that part. With a box 820
    // wide and a gap of 10 the panel is 3 * 809 / 5 = 485 wide and each button (485 - 10) / 2 =
    // 237: the first covers 0 to 236, the second 247 to 483.
    panel_width = static_cast<int16_t>(3 * (w - gap - 1) / 5);
    const int16_t button_width = static_cast<int16_t>(std::max<int32_t>(1, (panel_width - gap) / 2));
    const int16_t top = static_cast<int16_t>(box->height - 28);
    const WM_STYLE_SET& button_style = skin->get_style_set("DIALOG_BUTTON");
    const bool guarded = password_wanted();
    add_button = new WM_BUTTON(0, top, static_cast<int16_t>(button_width - 1), -1, button_style,
                               translate("Add another Manager"), nullptr, handle_callback,
                               reinterpret_cast<intptr_t>(this),
                               guarded ? ADD_WITH_PASSWORD_COMMAND : ADD_COMMAND, WM_CLICK_RELEASE);
    add_object(add_button, true);
    // Three ways to delete: in a new game the click deletes at once, in a guarded world it opens
    // the password prompt, and otherwise it asks a yes or no question. The new game is tested
    // first and so never asks for a password.
    const intptr_t delete_command = database == db_new ? DELETE_NEW_GAME_COMMAND
                                    : guarded          ? DELETE_WITH_PASSWORD_COMMAND
                                                       : DELETE_COMMAND;
    delete_button = new WM_BUTTON(static_cast<int16_t>(button_width + gap), top,
                                  static_cast<int16_t>(2 * button_width + gap - 1), -1, button_style,
                                  translate("Delete selected Manager"), nullptr, handle_callback,
                                  reinterpret_cast<intptr_t>(this), delete_command, WM_CLICK_RELEASE);
    add_object(delete_button, true);
    (void)background;
    // The last active manager must stay, so deleting needs at least two. create_manager_list()
    // sets the button again whenever a manager is selected.
    if (count_active_managers() < 2)
        delete_button->set_enabled(false);
    create_manager_panel();
    create_manager_list();
    return true;
}

void ADD_MANAGER_DIALOG::add_spacer_row(int32_t row)
{
    if (panel != nullptr)
        panel->new_cell_label(0, row, " ", skin->get_style_set("GRID_ENTRY_LEFT"));
}

// Builds the whole panel anew for the selected manager, reading the record and the working names,
// so both must be up to date before the call. Without a selected manager it shows only a two-line
// hint and disables the delete button.
void ADD_MANAGER_DIALOG::create_manager_panel()
{
    WM_MANAGER* box = get_container();
    if (panel != nullptr)
    {
        remove_object(panel, true, false);
        panel = nullptr;
    }
    // These pointed at controls inside the old grid. They are cleared before anything else can
    // return, so that the other methods, which test them for null, do not reach into a grid that
    // has been removed.
    date_selector = nullptr;
    team_menu = nullptr;
    first_name_field = nullptr;
    last_name_field = nullptr;
    const int32_t rh = amdi::row_height(skin);
    const WM_STYLE_SET& label_style = skin->get_style_set("GRID_ENTRY_LEFT");
    const WM_STYLE_SET& title_style = skin->get_style_set("GRID_TITLE_LEFT");
    const int16_t widths[2] = {2, 3};
    const intptr_t self = reinterpret_cast<intptr_t>(this);
    if (selected == nullptr)
    {
        const int16_t middle = static_cast<int16_t>(box->height / 2);
        panel = new WM_GRID(0, static_cast<int16_t>(middle - 40), panel_width, middle, 2, widths, 2,
                            skin->get_style_set("GRID_BLUE"), skin->get_style_set("TABLE_SCROLLBAR"), nullptr,
                            0, 0);
        panel->set_columns(1, widths);
        panel->new_cell_label(0, 0, translate("Select a manager to edit from the list on the right,"),
                              label_style);
        panel->new_cell_label(0, 1, translate("or click the button below to add a new one."), label_style);
        add_object(panel, true);
        delete_button->set_enabled(false);
        return;
    }
    panel =
        new WM_GRID(0, 8, panel_width, static_cast<int16_t>(16 * rh), 2, widths, 16,
                    skin->get_style_set("GRID_BLUE"), skin->get_style_set("TABLE_SCROLLBAR"), nullptr, 0, 0);
    panel->row_limit = -1;
    // The columns are weighted 2 to 3, so the second one takes three fifths of the panel and the
    // controls are made to fill it: 291 of 485.
    const int16_t control_width = static_cast<int16_t>(3 * panel_width / 5);
    // Decides what may still be changed. While the manager is pending, his play mode and team can
    // be chosen and the password rows exist; afterwards the first two are disabled and the
    // password rows are left out. handle() tests pending_setup again before it stores any of
    // these.
    const bool pending = selected->pending_setup != 0;
    panel->new_cell_label(0, 0, translate("Selected Human Manager:"), label_style);
    panel->new_cell_label(0, 1, translate("Personal Info"), title_style);
    panel->new_cell_label(0, 2, translate("First Name"), label_style);
    const WM_STYLE_SET& edit_style = skin->get_style_set("DIALOG_TEXT_EDIT");
    auto* first = new WM_TEXT_EDIT(0, 0, control_width, amdi::NAME_LENGTH, first_name.c_str(), edit_style,
                                   handle_callback, self, FIRST_NAME_COMMAND);
    // Each keystroke is reported, so the list beside the fields shows the name as it is
    // typed, not only after Return.
    first->notify_changes = true;
    // The grid takes over a control that it accepts. When set_cell() answers null the control
    // still belongs to this method and must be deleted here. The same rule holds for the other
    // controls below, and a kept pointer is set only for a control that is in the grid.
    if (panel->set_cell(1, 2, first) == nullptr)
        delete first;
    else
        first_name_field = first;
    panel->new_cell_label(0, 3, translate("Last Name"), label_style);
    auto* last = new WM_TEXT_EDIT(0, 0, control_width, amdi::NAME_LENGTH, last_name.c_str(), edit_style,
                                  handle_callback, self, LAST_NAME_COMMAND);
    last->notify_changes = true;
    if (panel->set_cell(1, 3, last) == nullptr)
        delete last;
    else
        last_name_field = last;
    panel->new_cell_label(0, 4, translate("Nationality"), label_style);
    WORLD* world = database->world;
    auto* nations = new WM_LIST_BOX(
        0, 0, control_width, -1, 0, 0, nullptr, -1, skin->get_style_set("DIALOG_LIST_BOX_BUTTON"),
        skin->get_style_set("DIALOG_LIST_BOX_POPUP"), 0, &skin->get_style_set("DIALOG_LIST_BOX_ITEM"),
        &skin->get_style_set("DIALOG_LIST_BOX_ITEM_ALTERNATE"), nullptr, nullptr, handle_callback, self,
        NATION_COMMAND, nullptr);
    if (world != nullptr)
    {
        // Must run before the rows are made, since each row copies its nation's flag as it is at
        // that moment. A nation whose flag is still without a size gets a row without an icon.
        load_missing_nation_flags(world);
        // A sorted copy: the world's own list keeps its order.
        PTRARRAY sorted(world->nations.count + 1);
        for (int32_t i = 0; i < world->nations.count; ++i)
            sorted.add(world->nations.items[i]);
        sorted.sort(compare_nations_by_name, 0);
        for (int32_t i = 0; i < sorted.count; ++i)
        {
            const auto* nation = static_cast<const NATION*>(sorted.items[i]);
            WM_BUTTON* row = nations->add_item(nation->name.c_str(), nation->nation_id);
            if (row != nullptr && nation->flag.get_width() > 0 && nation->flag.get_height() > 0)
                row->icon.copy_from(nation->flag);
        }
        sorted.clear();
    }
    nations->select_value(selected->nation_id, true);
    if (panel->set_cell(1, 4, nations) == nullptr)
        delete nations;
    panel->new_cell_label(0, 5, translate("Date of Birth"), label_style);
    if (world != nullptr)
    {
        // The years offered run from 90 before the start year to the world's current year, or to
        // the start year if that is later. A world started in 2020 and now in 2023 offers 1930 to
        // 2023.
        const int16_t first_year = static_cast<int16_t>(world->start_year - 90);
        const int16_t last_year =
            static_cast<int16_t>(std::max<int32_t>(world->date.get_year(), world->start_year));
        date_selector = new DATE_SELECTOR(skin, 0, 0, control_width, static_cast<int16_t>(rh - 1), 0,
                                          selected->date_of_birth, first_year, last_year, "DIALOG",
                                          handle_callback, self, DATE_COMMAND);
        if (panel->set_cell(1, 5, date_selector) == nullptr)
        {
            delete date_selector;
            date_selector = nullptr;
        }
    }
    add_spacer_row(6);
    panel->new_cell_label(0, 7, translate("Team & Play Mode"), title_style);
    panel->new_cell_label(0, 8, translate("Play Mode"), label_style);
    const WM_STYLE_SET& check_style = skin->get_style_set("DIALOG_CHECK_BOX");
    auto* commissioner = new WM_CHECK_BOX(0, 0, check_style, translate("Play in Commissioner Mode"),
                                          handle_callback, self, COMMISSIONER_COMMAND);
    commissioner->set_checked(selected->is_commissioner());
    commissioner->set_enabled(pending);
    if (panel->set_cell(1, 8, commissioner) == nullptr)
        delete commissioner;
    auto* protect = new WM_CHECK_BOX(0, 0, check_style, translate("Cannot be fired"), handle_callback, self,
                                     CANNOT_BE_FIRED_COMMAND);
    protect->set_checked(selected->cannot_be_fired != 0);
    if (panel->set_cell(1, 9, protect) == nullptr)
        delete protect;
    panel->new_cell_label(0, 10, translate("Select Team"), label_style);
    team_menu = new WM_MENU(
        0, 0, control_width, -1, "", WM_MENU_BELOW, skin->get_style_set("DIALOG_LIST_BOX_BUTTON"),
        skin->get_style_set("DIALOG_LIST_BOX_POPUP"), &skin->get_style_set("DIALOG_LIST_BOX_ITEM"), nullptr,
        nullptr, nullptr, nullptr, nullptr, &skin->get_style_set("DIALOG_LIST_BOX_ITEM"));
    // Filled before the menu goes into the grid, while team_menu surely points at a live menu: a
    // refused menu is deleted just below and the pointer cleared.
    fill_team_menu();
    team_menu->set_enabled(pending);
    if (panel->set_cell(1, 10, team_menu) == nullptr)
    {
        delete team_menu;
        team_menu = nullptr;
    }
    if (pending)
    {
        add_spacer_row(11);
        panel->new_cell_label(0, 12, translate("Password"), title_style);
        panel->new_cell_label(0, 13, translate("Use Password for Login"), label_style);
        auto* use = new WM_CHECK_BOX(0, 0, check_style, translate("Use Password"), handle_callback, self,
                                     USE_PASSWORD_COMMAND);
        use->set_checked(selected->use_password != 0);
        if (panel->set_cell(1, 13, use) == nullptr)
            delete use;
        panel->new_cell_label(0, 14, translate("Enter Password"), label_style);
        // The typed texts are shown as stars and held only in the pending record.
        auto* password =
            new WM_TEXT_EDIT(0, 0, control_width, amdi::PASSWORD_LENGTH, selected->password.c_str(),
                             edit_style, handle_callback, self, PASSWORD_COMMAND);
        password->draw_flags |= WM_TE_PASSWORD;
        if (panel->set_cell(1, 14, password) == nullptr)
            delete password;
        panel->new_cell_label(0, 15, translate("Confirm Password"), label_style);
        auto* confirmation = new WM_TEXT_EDIT(0, 0, control_width, amdi::PASSWORD_LENGTH,
                                              selected->password_confirmation.c_str(), edit_style,
                                              handle_callback, self, CONFIRMATION_COMMAND);
        confirmation->draw_flags |= WM_TE_PASSWORD;
        if (panel->set_cell(1, 15, confirmation) == nullptr)
            delete confirmation;
    }
    add_object(panel, true);
}

// Gives the menu button the name of the current choice and fills its popup with one submenu per
// league. It runs only when the panel is built, so the teams offered are those free at that time;
// adding or selecting a manager builds the panel again and so brings the menu up to date.
void ADD_MANAGER_DIALOG::fill_team_menu()
{
    if (team_menu == nullptr || selected == nullptr)
        return;
    const intptr_t self = reinterpret_cast<intptr_t>(this);
    // A team id of 0 or less means no team, and so does an id the database does not know; the
    // button then reads as unemployed.
    TEAM* own = selected->team_id > 0 ? database->get_team(selected->team_id) : nullptr;
    team_menu->set_text(own != nullptr ? database->get_team_name(selected->team_id, false).c_str()
                                       : translate("Start Unemployed"),
                        false);
    if (team_menu->popup_menu == nullptr)
        return;
    team_menu->popup_menu->add_item(translate("Start Unemployed"), handle_callback, self, UNEMPLOYED_COMMAND,
                                    false);
    WORLD* world = database->world;
    if (world == nullptr)
        return;
    for (int32_t l = 0; l < world->leagues.count; ++l)
    {
        const auto* league = static_cast<const LEAGUE*>(world->leagues.items[l]);
        PTRARRAY teams{20};
        if (database == db_new)
            league->fill_team_list(&teams);
        else
            league->get_teams(&teams);
        teams.sort(compare_teams_by_name, 1);
        std::string label = league->name.c_str();
        label += " (";
        label += get_league_level_string(league->league_level, false).c_str();
        label += ")";
        WM_MENU* sub = team_menu->popup_menu->add_submenu(label.c_str(), false, true, nullptr, nullptr);
        if (sub == nullptr)
            continue;
        for (int32_t t = 0; t < teams.count; ++t)
        {
            const auto* team = static_cast<const TEAM*>(teams.items[t]);
            // A team already run by a human is not offered.
            if (team->human_team != 0 || team->human_id != 0)
                continue;
            bool chosen = false;
            // A pending manager's choice stands only in his own team_id; the team learns of it in
            // confirm_setup(). So the managers must be searched as well, or two of them could pick
            // one team. The selected manager counts too: his own team appears on the menu button
            // but not among the lines.
            for (int32_t m = 0; m < database->human_managers.count && !chosen; ++m)
            {
                const auto* manager = static_cast<const HUMAN_MANAGER*>(database->human_managers.items[m]);
                chosen = !manager->is_deleted() && manager->team_id == team->team_id;
            }
            // A team travels as its id plus 20, and handle() takes the 20 off again: team 30 is
            // command 50. An id whose command would pass LAST_TEAM_COMMAND is left out, because
            // handle() would not take it as a team.
            if (chosen || team->team_id + 20 > LAST_TEAM_COMMAND)
                continue;
            std::string caption = team->name.c_str();
            caption += " ";
            caption += team->nickname.c_str();
            // The dialog's address is the line's first user word: a command word of 32 bits
            // would cut it, and choosing the club would call through a broken pointer.
            if (sub->popup_menu != nullptr)
                sub->popup_menu->add_item(caption.c_str(), handle_callback, self, team->team_id + 20, false);
        }
        sub->place_floating_menu();
    }
}

// Makes lines such as "Ann Lee (no team, Commissioner)". The space between the names is set only
// when both are there, so a first name alone gives "Ann (no team)" without a double space.
std::string ADD_MANAGER_DIALOG::get_list_caption(const HUMAN_MANAGER* manager) const
{
    // The selected manager's record takes the typed names only when the dialog confirms
    // them; until then his line shows them as they stand in the fields.
    std::string caption = const_cast<HUMAN_MANAGER*>(manager)->get_full_name(false).c_str();
    if (manager == selected)
    {
        const std::string first = first_name.c_str(), last = last_name.c_str();
        caption = first + (first.empty() || last.empty() ? "" : " ") + last;
    }
    caption += " (";
    caption += manager->team_id > 0 ? database->get_team_name(manager->team_id, true).c_str() : translate("no team");
    if (manager->is_commissioner())
    {
        caption += ", ";
        caption += translate("Commissioner");
    }
    caption += ")";
    return caption;
}

void ADD_MANAGER_DIALOG::show_selected_names_in_list()
{
    // Only the line's caption changes: building the list again while a field is being
    // typed in would take the keys away from it.
    if (list == nullptr || selected == nullptr)
        return;
    // Row 0 is the heading, so the search starts at 1. The filler rows below the managers are
    // labels, fail the cast and are passed over. The line is recognised by its command word, which
    // holds the manager's id, since the caption is the very thing that changes.
    for (int32_t row = 1; list->get_row(row) != nullptr; ++row)
        if (auto* line = dynamic_cast<WM_BUTTON*>(list->get_cell(0, row));
            line != nullptr && line->user_data_2 == MANAGER_LIST_COMMAND + selected->id)
        {
            line->set_text(get_list_caption(selected).c_str(), false);
            line->refresh();
            return;
        }
}

// Replaces the whole list, so it should not run from the callback of one of its own lines; the
// handlers set list_refresh and leave the work to monitor().
void ADD_MANAGER_DIALOG::create_manager_list()
{
    WM_MANAGER* box = get_container();
    if (list != nullptr)
    {
        remove_object(list, true, false);
        list = nullptr;
    }
    const WM_STYLE_SET& background = skin->get_style_set("DIALOG_BACKGROUND");
    const int32_t rh = amdi::row_height(skin);
    const int16_t left = static_cast<int16_t>(panel_width + background.x_spacing);
    const int16_t column = 1;
    // One row less than fits, because row 0 holds the heading. A box 400 high with rows of 18
    // gives 399 / 18 - 1 = 21 rows for managers. At least one row is kept however low the box is.
    const int16_t visible = static_cast<int16_t>(std::max<int32_t>(1, (box->height - 1) / rh - 1));
    list = new WM_GRID(left, 0, static_cast<int16_t>(box->width - 1), static_cast<int16_t>(box->height - 1),
                       1, &column, visible, skin->get_style_set("DIALOG_LIST_GRID"),
                       skin->get_style_set("DIALOG_LIST_SCROLLBAR"), nullptr, 0, 0);
    list->row_limit = -1;
    list->new_cell_label(0, 0, translate("List of active Human Managers:"),
                         skin->get_style_set("DIALOG_LABEL"));
    const WM_STYLE_SET& plain = skin->get_style_set("DIALOG_LIST_ITEM");
    const WM_STYLE_SET& highlighted = skin->get_style_set("DIALOG_LIST_ITEM_HIGHLIGHTED");
    int32_t row = 1;
    for (int32_t i = 0; i < database->human_managers.count; ++i)
    {
        auto* manager = static_cast<HUMAN_MANAGER*>(database->human_managers.items[i]);
        // The command word of a line is MANAGER_LIST_COMMAND plus the id, and handle() accepts
        // only sums below MANAGER_LIST_COMMAND + 1000. A manager with a higher id would get a line
        // that does nothing.
        if (manager->is_deleted() || manager->id >= 1000)
            continue;
        const std::string caption = get_list_caption(manager);
        list->new_cell_button(0, row++, caption.c_str(), manager == selected ? highlighted : plain,
                              handle_callback, reinterpret_cast<intptr_t>(this),
                              MANAGER_LIST_COMMAND + manager->id, WM_CLICK_RELEASE);
    }
    // Fills the rest of the visible area with empty labels in the style of the list: with three
    // managers and 21 rows, rows 4 to 21. With more managers than rows the loop does nothing.
    for (; row <= visible; ++row)
        list->new_cell_label(0, row, "", plain);
    add_object(list, true);
    // The manager now playing cannot be deleted, nor can the last active one.
    // delete_selected_manager() itself repeats only the first of these tests.
    if (selected != nullptr)
        delete_button->set_enabled(selected != database->current_manager && count_active_managers() >= 2);
}

WM_RESULT_CODE ADD_MANAGER_DIALOG::monitor()
{
    // A callback may come from a line of the list, so the list is replaced here, after the
    // callback has returned. However many changes asked for it since the last pass, it is built
    // once. The flag is cleared first, and the base class gets its turn on the next pass.
    if (list_refresh)
    {
        list_refresh = false;
        create_manager_list();
        return 0;
    }
    if (peek_last_key() == PC_KEY_F1)
    {
        // The key was only peeked at; taking it out keeps the next pass from opening the help
        // again.
        get_last_key();
        APP_FRAMEWORK::open_help_for_id(amdi::DIALOG_HELP_ID, 0, 0);
        return 0;
    }
    return DIALOG_BASE::monitor();
}

// Writes the names to the selected record and must therefore run while selected is still the
// manager whose fields are shown. A null field pointer means the panel does not show him yet, and
// the working names are used as they stand.
void ADD_MANAGER_DIALOG::take_working_names()
{
    if (selected == nullptr)
        return;
    // The fields report their text on Return only; a name typed and then confirmed with
    // the dialog's own button is read from them.
    if (first_name_field != nullptr)
        first_name = first_name_field->text;
    if (last_name_field != nullptr)
        last_name = last_name_field->text;
    selected->set_first_name(first_name.c_str(), database);
    selected->set_last_name(last_name.c_str(), database);
}

// Adds a pending manager and selects him; the caller has to build the panel again. With
// update_defaults the names of the manager selected so far become the defaults and so the new
// one's starting names. Without it the defaults stay as they are, as at the start of the dialog or
// after the password prompt.
void ADD_MANAGER_DIALOG::add_manager(bool update_defaults)
{
    if (database == nullptr)
        return;
    // The manager selected so far gets his typed names now; further down both working names are
    // overwritten with the new manager's.
    take_working_names();
    if (update_defaults && selected != nullptr)
    {
        new_manager_defaults.first_name = first_name;
        new_manager_defaults.last_name = last_name;
    }
    auto* manager = new HUMAN_MANAGER();
    first_name = new_manager_defaults.first_name;
    last_name = new_manager_defaults.last_name;
    manager->set_first_name(first_name.c_str(), database);
    manager->set_last_name(last_name.c_str(), database);
    manager->use_password = 0;
    manager->date_of_birth = new_manager_defaults.date_of_birth;
    WORLD* world = database->world;
    if (world != nullptr)
    {
        // A default date is shifted by the distance of the start year from 2008: with a start in
        // 2020 a default year of 1970 becomes 1982. Year 0 stands for no date.
        if (manager->date_of_birth.get_year() != 0)
            manager->date_of_birth.set_year(
                static_cast<int16_t>(manager->date_of_birth.get_year() + world->start_year - 2008));
        else
            // No date picked yet: a manager of forty, not one born in the season he starts.
            manager->date_of_birth.set_date(1, 1, static_cast<int16_t>(world->start_year - 40));
        // Comes after the date of birth is final, since the age follows from it and the world's
        // date.
        manager->PERSON::update_age(world->date);
    }
    // The default nation may not exist in this database, in which case the id is looked up by
    // name.
    manager->nation_id = database->find_nation(new_manager_defaults.nation_id) != nullptr
                             ? new_manager_defaults.nation_id
                             : database->find_nation_id(KWEL_STRING("The United States"));
    manager->pending_setup = 1;
    database->add_human_manager(manager);
    // The first manager of a game being set up is the one who plays it.
    if ((database == db_new || set_up) && database->current_manager == nullptr)
        set_current_human_manager(database, manager);
    selected = manager;
    // The fields still show the manager before him until the panel is built again.
    first_name_field = nullptr;
    last_name_field = nullptr;
}

// Marks the selected manager as deleted, frees his team and selects another one. The record stays
// in the array, so positions and count do not change. The current manager is refused here even if
// the button should be enabled.
void ADD_MANAGER_DIALOG::delete_selected_manager()
{
    if (selected == nullptr || selected == database->current_manager)
        return;
    selected->set_deleted(true);
    // The team is looked up while team_id still holds it; the id is set to 0 only after the
    // release. Clearing human_team and human_id lets the team be offered in the team menu again.
    TEAM* team = selected->team_id > 0 ? database->get_team(selected->team_id) : nullptr;
    if (team != nullptr)
    {
        selected->release_to_free_agency();
        team->human_team = 0;
        team->human_id = 0;
        team->clear_scouting_reports();
    }
    selected->team_id = 0;
    // Stops at the first manager not deleted. The delete button asks for two active managers, so
    // one is left to be found.
    for (int32_t i = 0; i < database->human_managers.count; ++i)
    {
        auto* manager = static_cast<HUMAN_MANAGER*>(database->human_managers.items[i]);
        selected = manager;
        if (!manager->is_deleted())
            break;
    }
    // The working names and the field pointers still belong to the deleted manager. Both are
    // replaced before the panel is rebuilt, or his name would end up in the record of the one
    // selected now.
    first_name = selected->get_first_name();
    last_name = selected->get_last_name();
    first_name_field = nullptr;
    last_name_field = nullptr;
}

// The order is the point: the old manager's names are saved first, then the selection changes,
// then the new names are loaded, and only then is the panel built, because its fields start from
// them. An unknown id leaves everything as it was.
void ADD_MANAGER_DIALOG::select_manager(int32_t manager_id)
{
    HUMAN_MANAGER* manager = database->get_human_manager(manager_id);
    if (manager == nullptr)
        return;
    take_working_names();
    selected = manager;
    first_name = selected->get_first_name();
    last_name = selected->get_last_name();
    create_manager_panel();
    // The click came from a line of the list itself, so the list is not replaced before this
    // callback is over.
    list_refresh = true;
}

// Opens the prompt and returns at once. The OK command carries which action was guarded, and
// handle() goes on from there with the typed text. The two cancel commands differ, but handle()
// treats them alike.
void ADD_MANAGER_DIALOG::open_password_prompt(bool for_add)
{
    const intptr_t self = reinterpret_cast<intptr_t>(this);
    auto* prompt = new ENTER_TEXT_DIALOG(
        skin, "Enter Commish Password", "Enter Password:", nullptr, nullptr,
        amdi::COMMISSIONER_PASSWORD_LENGTH, ENTER_TEXT_PASSWORD, "OK", self,
        for_add ? PASSWORD_ADD_OK_COMMAND : PASSWORD_DELETE_OK_COMMAND, DIALOG_BUTTON_POSITIVE, "Cancel",
        self, for_add ? amdi::PROMPT_CANCEL : static_cast<intptr_t>(CLOSE_COMMAND),
        for_add ? DIALOG_BUTTON_CANCEL : DIALOG_BUTTON_NEGATIVE, handle_callback, 0);
    add_top_level_object(prompt, false);
}

// The help button's command is itself the help page's id, which handle() recognises before it
// looks at any other command.
void ADD_MANAGER_DIALOG::show_error(const char* text, intptr_t help_command)
{
    const DIALOG_BOX_BUTTON buttons[2] = {{"Help", help_command, DIALOG_BUTTON_HELP},
                                          {"OK", CLOSE_COMMAND, DIALOG_BUTTON_POSITIVE}};
    open_dialog_box(this, skin, "Error!", text, buttons, 2, handle_callback,
                    reinterpret_cast<intptr_t>(this));
}

// The static entry for the dialog's own controls and for the boxes it opens. The second word is
// the dialog's address, passed as intptr_t so that it keeps its full width.
WM_RESULT_CODE ADD_MANAGER_DIALOG::handle_callback(WM_SCREEN_OBJECT* object, intptr_t dialog,
                                                   intptr_t command)
{
    if (object == nullptr)
    {
        error_msgbox("ADD_MANAGER_DIALOG::handle_callback - invalid object");
        return 0;
    }
    if (dialog == 0)
    {
        error_msgbox("ADD_MANAGER_DIALOG::handle_callback - invalid add manager dialog");
        return 4;
    }
    return reinterpret_cast<ADD_MANAGER_DIALOG*>(dialog)->handle(object, command);
}

// Takes the help ids first, then the fixed commands, then the two ranges for teams and for lines
// of the list. The close commands do nothing but answer 4, and the handlers of a finished prompt
// or question answer 4 as well; commands from the dialog's own controls answer 0.
WM_RESULT_CODE ADD_MANAGER_DIALOG::handle(WM_SCREEN_OBJECT* object, intptr_t command)
{
    if (is_help_command(command))
    {
        APP_FRAMEWORK::open_help_for_id(static_cast<int32_t>(command), 0, 0);
        return 0;
    }
    const auto checked = [object]()
    {
        const auto* box = dynamic_cast<const WM_CHECK_BOX*>(object);
        return box != nullptr && box->checked;
    };
    // Gives the field's own text, valid while the field lives; the callers copy it into a string
    // at once. An object that is no text field counts as empty.
    const auto text_of = [object]() -> const char*
    {
        const auto* edit = dynamic_cast<const WM_TEXT_EDIT*>(object);
        return edit != nullptr ? edit->text.c_str() : "";
    };
    switch (command)
    {
    case DATE_COMMAND:
        // The age is worked out again with each new date so that the two never disagree. The date
        // also becomes the default for the next manager.
        if (selected != nullptr && date_selector != nullptr)
        {
            selected->date_of_birth = date_selector->date;
            if (database->world != nullptr)
                selected->PERSON::update_age(database->world->date);
            new_manager_defaults.date_of_birth = date_selector->date;
        }
        return 0;
    case FIRST_NAME_COMMAND:
        first_name = text_of();
        show_selected_names_in_list();
        return 0;
    case LAST_NAME_COMMAND:
        last_name = text_of();
        show_selected_names_in_list();
        return 0;
    case USE_PASSWORD_COMMAND:
        if (selected != nullptr && selected->pending_setup)
            selected->use_password = checked() ? 1 : 0;
        return 0;
    case PASSWORD_COMMAND:
        if (selected != nullptr && selected->pending_setup)
            selected->password = text_of();
        return 0;
    case CONFIRMATION_COMMAND:
        if (selected != nullptr && selected->pending_setup)
            selected->password_confirmation = text_of();
        return 0;
    case COMMISSIONER_COMMAND:
        if (selected != nullptr && selected->pending_setup)
            selected->set_commissioner_mode(checked());
        // The play mode is part of the caption in the list, as is the team, so both need a
        // rebuild.
        list_refresh = true;
        return 0;
    // Unlike the play mode, team and password, this may be changed at any time and so does not ask
    // for pending_setup.
    case CANNOT_BE_FIRED_COMMAND:
        if (selected != nullptr)
            selected->cannot_be_fired = checked() ? 1 : 0;
        return 0;
    case UNEMPLOYED_COMMAND:
        if (selected != nullptr && selected->pending_setup)
        {
            selected->team_id = 0;
            if (team_menu != nullptr)
                team_menu->set_text(translate("Start Unemployed"), false);
        }
        list_refresh = true;
        return 0;
    case NATION_COMMAND:
        if (selected != nullptr)
        {
            const auto* nations = dynamic_cast<const WM_LIST_BOX*>(object);
            if (nations != nullptr)
            {
                selected->nation_id = nations->selected_value;
                new_manager_defaults.nation_id = nations->selected_value;
            }
        }
        return 0;
    case ADD_WITH_PASSWORD_COMMAND:
        open_password_prompt(true);
        return 0;
    case DELETE_WITH_PASSWORD_COMMAND:
        open_password_prompt(false);
        return 0;
    case PASSWORD_ADD_OK_COMMAND:
    case PASSWORD_DELETE_OK_COMMAND:
    {
        // The button pressed belongs to the prompt, not to this dialog, so the prompt is found
        // through the button. If there is none, the text counts as empty and still has to pass the
        // check.
        const auto* prompt = dynamic_cast<const ENTER_TEXT_DIALOG*>(find_dialog_of_button(object));
        const char* typed = prompt != nullptr ? prompt->get_text() : "";
        // On a wrong password nothing is changed: the error box opens and the answer is 4, as for
        // a prompt that is done. The action itself runs only after the check.
        if (database->world == nullptr || !database->world->check_password(typed))
        {
            show_error("You have entered the wrong password.", 20000009);
            return 4;
        }
        if (command == PASSWORD_ADD_OK_COMMAND)
            add_manager(false);
        else
            delete_selected_manager();
        // The panel can be replaced right here, because the click came from the prompt and not
        // from a control of the panel.
        create_manager_panel();
        list_refresh = true;
        return 4;
    }
    case ADD_COMMAND:
        add_manager(true);
        create_manager_panel();
        list_refresh = true;
        return 0;
    case DELETE_NEW_GAME_COMMAND:
        delete_selected_manager();
        create_manager_panel();
        list_refresh = true;
        return 0;
    case DELETE_COMMAND:
    {
        // Only asks; the deletion happens when the Yes button comes back as DELETE_YES_COMMAND.
        const DIALOG_BOX_BUTTON buttons[3] = {{"Help", 20000015, DIALOG_BUTTON_HELP},
                                              {"Yes", DELETE_YES_COMMAND, DIALOG_BUTTON_POSITIVE},
                                              {"No", CLOSE_COMMAND, DIALOG_BUTTON_NEGATIVE}};
        open_dialog_box(this, skin, "Question", "Do you really want to delete that manager?", buttons, 3,
                        handle_callback, reinterpret_cast<intptr_t>(this));
        return 0;
    }
    case DELETE_YES_COMMAND:
        delete_selected_manager();
        create_manager_panel();
        list_refresh = true;
        return 4;
    case CLOSE_COMMAND:
    case amdi::PROMPT_CANCEL:
        return 4;
    default:
        break;
    }
    // The reverse of fill_team_menu(): command 50 is team 30. Only the manager's own team_id
    // changes here, so another choice can follow without anything to undo on the team.
    if (command >= FIRST_TEAM_COMMAND && command <= LAST_TEAM_COMMAND)
    {
        if (selected != nullptr && selected->pending_setup)
        {
            selected->team_id = static_cast<int32_t>(command - 20);
            if (team_menu != nullptr)
                team_menu->set_text(database->get_team_name(selected->team_id, false).c_str(), false);
        }
        list_refresh = true;
        return 0;
    }
    // Ids 1 to 999 are lines of the list. Any command that fits no range is ignored.
    if (command > MANAGER_LIST_COMMAND && command < MANAGER_LIST_COMMAND + 1000)
        select_manager(static_cast<int32_t>(command - MANAGER_LIST_COMMAND));
    return 0;
}

// Looks at every pending manager who wants a password, not only the selected one, and stops at the
// first problem. On success the problem text is left untouched; a null pointer asks for the answer
// alone.
bool ADD_MANAGER_DIALOG::check_passwords(std::string* problem) const
{
    if (database == nullptr)
        return true;
    for (int32_t i = 0; i < database->human_managers.count; ++i)
    {
        const auto* manager = static_cast<const HUMAN_MANAGER*>(database->human_managers.items[i]);
        if (manager->is_deleted() || manager->pending_setup == 0 || manager->use_password == 0)
            continue;
        // Tested before the comparison, since two empty texts are equal and would otherwise pass
        // as confirmed.
        if (manager->password.length() == 0)
        {
            if (problem != nullptr)
                *problem = "Please enter a password, or clear \"Use Password\".";
            return false;
        }
        if (manager->password.compare(manager->password_confirmation) != 0)
        {
            if (problem != nullptr)
                *problem = "The password and its confirmation differ. Please enter them again.";
            return false;
        }
    }
    return true;
}

// Makes the provisional choices real: it saves the names still in the fields, then appoints each
// manager to his team and finishes his set-up. It does not look at the passwords, so
// check_passwords() has to be asked beforehand.
void ADD_MANAGER_DIALOG::confirm_setup()
{
    if (database == nullptr)
        return;
    if (selected != nullptr)
    {
        take_working_names();
        IMAGE picture;
        APP_FRAMEWORK::load_person_picture(selected, &picture, true);
    }
    for (int32_t i = 0; i < database->human_managers.count; ++i)
    {
        auto* manager = static_cast<HUMAN_MANAGER*>(database->human_managers.items[i]);
        if (manager->is_deleted())
            continue;
        if (manager->pending_setup != 0)
        {
            TEAM* team = manager->team_id > 0 ? database->get_team(manager->team_id) : nullptr;
            if (team != nullptr)
                team->appoint_human_manager(manager);
            manager->finish_setup();
        }
        // A team without a league marks a choice that has not been carried out yet. This covers
        // managers who are no longer pending, whom the block above passes over.
        if (manager->team_id > 0 && manager->league_id == 0)
        {
            TEAM* team = database->get_team(manager->team_id);
            if (team != nullptr)
                team->appoint_human_manager(manager);
        }
    }
}

// Saves the names of the selected manager as confirm_setup() does, but appoints nobody and
// finishes no set-up.
void ADD_MANAGER_DIALOG::take_typed_names()
{
    if (selected == nullptr)
        return;
    take_working_names();
    IMAGE picture;
    APP_FRAMEWORK::load_person_picture(selected, &picture, true);
}

// Uses the same mark as confirm_setup(), a team but no league, to find choices never carried out,
// and sets those managers back to no team. Managers who already have a league keep their team, and
// names or other edits are not taken back.
void ADD_MANAGER_DIALOG::cancel_setup(DATABASE* database)
{
    if (database == nullptr)
        return;
    for (int32_t i = 0; i < database->human_managers.count; ++i)
    {
        auto* manager = static_cast<HUMAN_MANAGER*>(database->human_managers.items[i]);
        if (!manager->is_deleted() && manager->team_id > 0 && manager->league_id == 0)
            manager->team_id = 0;
    }
}
