/*
 * Lists the ".wtp" files of $MYCUSTDATA/world_templates and loads the selected one into one of two
 * databases, db or db_new. The constructor makes the buttons, then lists, then calls setup(),
 * which builds the grid from templates and selected_index. Clicks come through handle_callback()
 * to handle(): a list entry changes the selection and leaves the rebuild to monitor(), while the
 * load button runs load_selected(). A failed load opens an error box that answers through the same
 * callback, and the dialog keeps its selection for another try.
 */
#include "dialogs/application/load_template_dialog.h"

#include <strings.h>

#include <algorithm>
#include <cstring>

#include "app/framework/app_framework.h"
#include "app/framework/local_user.h"
#include "dialogs/application/dialog_boxes.h"
#include "gui/app/dialog_lookup.h"
#include "gui/skin/gui_skin.h"
#include "gui/widgets/wm_button.h"
#include "gui/widgets/wm_grid.h"
#include "gui/widgets/wm_manager.h"
#include "model/database/database.h"
#include "platform/app_hooks.h"
#include "platform/folder.h"
#include "platform/folder_scan.h"
#include "platform/keyboard_handler.h"
#include "platform/translation.h"

namespace load_template_dialog_impl
{
constexpr int16_t DIALOG_WIDTH = 500;
constexpr int16_t DIALOG_HEIGHT = 300;
constexpr int32_t DIALOG_HELP_ID = 1018;
// Serves as command of the error box's Help button and as help id in one, because handle() passes
// a help command straight on to open_help_for_id().
constexpr intptr_t LOAD_FAILED_HELP = 20000021;

// The length test guards the pointer arithmetic: "Asia.WTP" has 8 characters and is compared from
// offset 4, while "wtp" with 3 is refused before the comparison.
bool ends_with_wtp(const char* name)
{
    const size_t length = std::strlen(name);
    return length >= 4 && strcasecmp(name + length - 4, ".wtp") == 0;
}
} // namespace load_template_dialog_impl

namespace ltdi = load_template_dialog_impl;

LOAD_TEMPLATE_DIALOG::LOAD_TEMPLATE_DIALOG(uint8_t target_flag, GUI_SKIN* dialog_skin)
    : DIALOG_BASE(dialog_skin, -1, -1, ltdi::DIALOG_WIDTH, ltdi::DIALOG_HEIGHT, translate("Load a World Template")),
      target(target_flag)
{
    skin = dialog_skin != nullptr ? dialog_skin : &get_gui_skin();
    WM_MANAGER* box = get_container();
    // Returning here leaves load_button and grid unset, which is why the other methods test them
    // before use.
    if (box == nullptr)
    {
        error_msgbox("LOAD_TEMPLATE_DIALOG::LOAD_TEMPLATE_DIALOG - unable to setup");
        return;
    }
    const int16_t w = box->width;
    const int16_t third = static_cast<int16_t>(w / 3);
    const int16_t top = static_cast<int16_t>(box->height - 28);
    const WM_STYLE_SET& button_style = skin->get_style_set("DIALOG_BUTTON");
    // Places the pair from the right edge. With a width of 500, third is 166: the load button
    // covers 160 to 325 and Cancel 334 to 499.
    const int16_t load_x = static_cast<int16_t>(w - 2 * third - 8);
    load_button = new WM_BUTTON(load_x, top, static_cast<int16_t>(load_x + third - 1),
                                static_cast<int16_t>(box->height - 4), button_style, translate("Load Template"),
                                nullptr, handle_callback, reinterpret_cast<intptr_t>(this), LOAD_COMMAND,
                                WM_CLICK_RELEASE);
    load_button->set_enabled(false);
    add_object(load_button, true);
    const int16_t cancel_x = static_cast<int16_t>(load_x + third + 8);
    cancel_button = new WM_BUTTON(cancel_x, top, static_cast<int16_t>(std::min<int32_t>(w - 1, cancel_x + third - 1)),
                                  static_cast<int16_t>(box->height - 4), button_style, translate("Cancel"), nullptr,
                                  handle_callback, reinterpret_cast<intptr_t>(this), CANCEL_COMMAND,
                                  WM_CLICK_RELEASE);
    add_object(cancel_button, true);
    // The list has to be complete and sorted before setup() turns positions into button commands.
    list_templates();
    setup();
}

LOAD_TEMPLATE_DIALOG::~LOAD_TEMPLATE_DIALOG()
{
    drop_focus_and_press();
    // An error box left open must not answer into a freed dialog.
    detach_dialog_buttons(handle_callback, reinterpret_cast<intptr_t>(this));
}

// Builds the list from nothing on each call, so an early return leaves it empty rather than stale.
// It does not touch selected_index, which refers to positions in this list.
void LOAD_TEMPLATE_DIALOG::list_templates()
{
    templates.clear();
    FOLDER folder("$APP");
    // A missing folder lists nothing and is not created here.
    if (!folder.set("$MYCUSTDATA") || !folder.enter("world_templates", false))
        return;
    FOLDER_SCAN* scan = folder.begin_scan(".wtp", false, FOLDER_MATCH_END_NO_CASE, true);
    if (scan == nullptr)
        return;
    FOLDER_SCAN_ENTRY entry;
    // Takes files only: folders, names starting with a dot and names over 255 characters are
    // passed over, and the ending is checked again on the plain name.
    while (scan->get_next_entry(&entry))
        if (entry.name != nullptr && entry.name[0] != '.' && !entry.info.is_folder && ltdi::ends_with_wtp(entry.name) &&
            std::strlen(entry.name) <= 255)
            templates.emplace_back(entry.name);
    scan->destroy();
    // Compares character codes, so capitals come before small letters: "Zone.wtp" is listed ahead
    // of "asia.wtp".
    std::sort(templates.begin(), templates.end());
}

// Replaces the grid as a whole, since the highlight is a style chosen when a button is made.
// Without a container it does nothing and still reports success.
bool LOAD_TEMPLATE_DIALOG::setup()
{
    WM_MANAGER* box = get_container();
    if (box == nullptr)
        return true;
    if (grid != nullptr)
    {
        remove_object(grid, true, true);
        grid = nullptr;
    }
    const int16_t w = box->width;
    const int16_t h = box->height;
    const int32_t gap = skin->get_constant("MIDDLE_AREA_PANEL_Y_GAP");
    // At least 1, because the next line divides by it.
    const int32_t row_height = std::max<int32_t>(1, skin->get_constant("PROFILE_PANEL_ROW_HEIGHT"));
    // With h 300, gap 8 and rows of 18, 244 / 18 gives 13 visible rows; the lower bound keeps one
    // row in a very low container.
    const int32_t rows = std::max<int32_t>(1, (h - gap - 48) / row_height);
    const int16_t widths[1] = {static_cast<int16_t>(w - 1)};
    grid = new WM_GRID(0, 8, static_cast<int16_t>(w - 1), static_cast<int16_t>(std::max<int32_t>(9, h - gap - 40)), 1,
                       widths, static_cast<int16_t>(rows), skin->get_style_set("GRID_BLUE_FILL_LINES"),
                       skin->get_style_set("TABLE_SCROLLBAR"), nullptr, 0, 0);
    grid->new_cell_label(0, 0, translate("Select a World Template"), skin->get_style_set("PANEL_PROFILE_TITLE"));
    const WM_STYLE_SET& highlighted = skin->get_style_set("DIALOG_LIST_ITEM_HIGHLIGHTED");
    const WM_STYLE_SET& plain = skin->get_style_set("DIALOG_LIST_ITEM");
    for (int32_t i = 0; i < get_template_count(); ++i)
    {
        auto* button = new WM_BUTTON(0, 0, static_cast<int16_t>(w - 2), static_cast<int16_t>(row_height - 1),
                                     i == selected_index ? highlighted : plain, templates[static_cast<size_t>(i)].c_str(),
                                     nullptr, handle_callback, reinterpret_cast<intptr_t>(this), i, WM_CLICK_RELEASE);
        // Row 0 is the title, so template i goes to row i + 1. A button the grid refuses has no
        // other owner and is deleted here.
        if (grid->set_cell(0, i + 1, button) == nullptr)
            delete button;
    }
    add_object(grid, true);
    grid->update_visible_rows();
    if (load_button != nullptr)
        load_button->set_enabled(selected_index >= 0 && selected_index < get_template_count());
    return true;
}

WM_RESULT_CODE LOAD_TEMPLATE_DIALOG::monitor()
{
    // The rebuild happens here and not in handle(), where the clicked button, part of the grid to
    // be removed, is still in use. Clearing the flag first makes one click cause one rebuild.
    if (refresh_pending)
    {
        refresh_pending = false;
        setup();
    }
    if (peek_last_key() == PC_KEY_F1)
    {
        // Takes F1 out of the keyboard handler, so the next monitor() doesn't open the help again;
        // another key stays there for the base class.
        get_last_key();
        APP_FRAMEWORK::open_help_for_id(ltdi::DIALOG_HELP_ID, 0, 0);
        return 0;
    }
    return DIALOG_BASE::monitor();
}

WM_RESULT_CODE LOAD_TEMPLATE_DIALOG::handle_callback(WM_SCREEN_OBJECT* object, intptr_t dialog, intptr_t command)
{
    if (object == nullptr)
    {
        error_msgbox("LOAD_TEMPLATE_DIALOG::handle_callback - invalid object");
        return 0;
    }
    if (dialog == 0)
    {
        error_msgbox("LOAD_TEMPLATE_DIALOG::handle_callback - invalid bookmarks dialog");
        return 0;
    }
    // Turns the user data given to the widgets back into the dialog, so the static callback can
    // reach the members.
    return reinterpret_cast<LOAD_TEMPLATE_DIALOG*>(dialog)->handle(object, command);
}

WM_RESULT_CODE LOAD_TEMPLATE_DIALOG::handle(WM_SCREEN_OBJECT* object, intptr_t command)
{
    if (command == CANCEL_COMMAND)
    {
        templates.clear();
        return WM_RESULT_CLOSE_TOP_LEVEL;
    }
    if (command == LOAD_COMMAND)
        return load_selected();
    // OK in the error box arrives here too, as open_dialog_box() was given this dialog's callback
    // and address.
    if (command == BOX_OK_COMMAND)
        return WM_RESULT_CLOSE_TOP_LEVEL;
    if (is_help_command(command))
    {
        APP_FRAMEWORK::open_help_for_id(static_cast<int32_t>(command), 0, 0);
        return 0;
    }
    // The range check keeps a command that fits no template from becoming the selection. The load
    // button is enabled at once, while the highlight follows with the rebuild.
    if (command >= 0 && command < get_template_count())
    {
        selected_index = static_cast<int32_t>(command);
        if (load_button != nullptr)
            load_button->set_enabled(true);
        refresh_pending = true;
    }
    return 0;
}

// Checks the selection itself and does not count on the button being disabled. On success the
// dialog closes; on failure it returns 0 and stays open.
WM_RESULT_CODE LOAD_TEMPLATE_DIALOG::load_selected()
{
    if (selected_index < 0 || selected_index >= get_template_count())
        return 0;
    // A target of 1 means the database db, and other values mean db_new. A null database counts as
    // a failed load and gives the same error box.
    DATABASE* database = target == 1 ? db : db_new;
    if (database == nullptr || !database->load_world_template(templates[static_cast<size_t>(selected_index)].c_str()))
    {
        const DIALOG_BOX_BUTTON buttons[2] = {{translate("Help"), ltdi::LOAD_FAILED_HELP, DIALOG_BUTTON_HELP},
                                              {translate("OK"), BOX_OK_COMMAND, DIALOG_BUTTON_POSITIVE}};
        open_dialog_box(this, skin, translate("Error!"), translate("Loading of the template failed!"), buttons, 2,
                        handle_callback, reinterpret_cast<intptr_t>(this));
        // The box's buttons are given back by the next dialog that takes the input.
        if (load_button != nullptr)
            load_button->set_enabled(true);
        return 0;
    }
    // Set only after a successful load, so a failure leaves the flag and the areas on screen as
    // they were.
    local_user.template_loaded = 1;
    request_rebuild_of_every_area();
    templates.clear();
    return WM_RESULT_CLOSE_TOP_LEVEL;
}
