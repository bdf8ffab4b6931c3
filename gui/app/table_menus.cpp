// The table's view and filter menus and every answer that comes back to the table:
// menu picks, the column dialog, the name prompts, the edit dialogs and the questions.
// Each answer is read from the dialog whose button was pressed.
#include <algorithm>
#include <cstdio>
#include <string>

#include "gui/app/dialog_lookup.h"
#include "gui/app/message_box.h"
#include "gui/app/page_selector.h"
#include "gui/app/table.h"
#include "gui/app/table_filters_dialog.h"
#include "gui/app/table_impl.h"
#include "gui/app/table_name_prompt.h"
#include "gui/app/table_view_columns_dialog.h"
#include "gui/app/table_views_dialog.h"
#include "gui/skin/gui_skin.h"
#include "gui/widgets/wm_floating_menu.h"
#include "gui/widgets/wm_grid.h"
#include "gui/widgets/wm_menu.h"
#include "platform/keyboard_handler.h"
#include "platform/kwel_string.h"

namespace table_impl
{
// "Overwrite View" and "Overwrite Filter": the question keeps the name typed in the
// prompt under it, and that prompt, which its "Yes" closes too.
class TABLE_OVERWRITE_QUESTION : public MESSAGE_BOX
{
  public:
    // Both buttons carry the table as their user data, so the answer returns through
    // handle_menu_callback with the number given as no or yes. The question takes its own copy of
    // the typed name, because the prompt it came from can be closed while the question is still
    // open.
    TABLE_OVERWRITE_QUESTION(GUI_SKIN* skin, const char* title, const char* text, TABLE* table, intptr_t no,
                             intptr_t yes, std::string typed, DIALOG_BASE* under)
        : MESSAGE_BOX(skin, title, text, "No", reinterpret_cast<intptr_t>(table), no, DIALOG_BUTTON_CANCEL,
                      "Yes", reinterpret_cast<intptr_t>(table), yes, DIALOG_BUTTON_POSITIVE,
                      TABLE::handle_menu_callback),
          name(std::move(typed)), prompt(under)
    {
    }
    // On "Yes" the save functions take the name from here and do not read the prompt again, so
    // text typed into the prompt after the question opened changes nothing.
    std::string name;
    // Not owned, and possibly destroyed by the time "Yes" is pressed, so it is checked with
    // is_open before it is used.
    DIALOG_BASE* prompt = nullptr;
};

// Tells whether the pressed object sits in this menu's popup. The callback needs it because
// command numbers overlap: 2 is the third pick of the view menu, the third pick of the filter
// menu, or column 2 when a heading sent it. A menu that is not built or has no grid holds nothing.
bool is_entry_of(const WM_MENU* menu, const WM_SCREEN_OBJECT* object)
{
    if (menu == nullptr || menu->popup_menu == nullptr || menu->popup_menu->get_grid() == nullptr ||
        object == nullptr)
        return false;
    int32_t row = 0;
    int16_t column = 0;
    return menu->popup_menu->get_grid()->find_cell(object, &row, &column, true);
}

// Looks the address up in top_level_list without reading the object behind it, so it can be asked
// about a dialog that has already been destroyed. Null counts as not open.
bool is_open(const WM_SCREEN_OBJECT* object)
{
    return object != nullptr &&
           std::find(top_level_list.begin(), top_level_list.end(), object) != top_level_list.end();
}

// 255 is also TABLE_RECORD_TEXT_LIMIT, the most that a stored text gives back on reading. An uncut
// name of 300 bytes would match itself in memory but no longer match its 255-byte form after the
// next load.
std::string bounded(const std::string& text)
{
    return text.substr(0, 255);
}
} // namespace table_impl

namespace ti = table_impl;

// ---- Menus ---------------------------------------------------------------------------------

WM_MENU* TABLE::make_menu(const char* caption, bool icons)
{
    // Icon or plain style is chosen for the popup as a whole, not entry by entry, so the caller
    // has to know whether icons are present before it adds the first entry.
    const WM_STYLE_SET& item = skin->get_style_set(icons ? "PANEL_MENU_ITEM_WITH_ICON" : "PANEL_MENU_ITEM");
    const WM_STYLE_SET& alternate =
        skin->get_style_set(icons ? "PANEL_MENU_ITEM_ALTERNATE_WITH_ICON" : "PANEL_MENU_ITEM_ALTERNATE");
    const WM_STYLE_SET& separator = skin->get_style_set("PANEL_MENU_SEPARATOR");
    const WM_STYLE_SET& up = skin->get_style_set("PANEL_MENU_SCROLL_UP");
    const WM_STYLE_SET& down = skin->get_style_set("PANEL_MENU_SCROLL_DOWN");
    auto* menu = new WM_MENU(0, 0, -1, -1, caption, WM_MENU_BELOW, skin->get_style_set("PANEL_BUTTON_MENU"),
                             skin->get_style_set("PANEL_MENU_POPUP"), &item, &alternate, &separator, &up,
                             &down, nullptr, nullptr);
    // A skin without this image leaves the menu at its plain width.
    if (const IMAGE* arrow = skin->get_image("MENU_ARROW_DOWN"))
    {
        menu->icon.copy_from(*arrow);
        menu->widen_for_side_icon();
    }
    return menu;
}

// Works with either menu missing. Both builders end here, because a new caption can change the
// view menu's width and with it the filter menu's left edge. With x at 10, a view menu 120 wide
// and a spacing of 4, the filter menu goes to 134; without a view menu it goes to x. Its y stays
// as build_filter_menu set it.
void TABLE::place_menus()
{
    const int16_t spacing = skin->get_style_set("TABLE_BACKGROUND").x_spacing;
    if (view_menu != nullptr)
        view_menu->move_to(x, y);
    if (filter_menu != nullptr)
        filter_menu->move_to(
            view_menu != nullptr ? static_cast<int16_t>(view_menu->x + view_menu->width + spacing) : x,
            filter_menu->y);
    if (view_menu != nullptr && filter_menu != nullptr)
        filter_menu->join_menu_group(view_menu);
}

void TABLE::build_view_menu()
{
    // The menu is made anew, not edited, since its caption, its icon style and the numbers of its
    // entries can all have changed. A view_menu pointer taken earlier is stale after this; the
    // owner receives the new one with TABLE_EVENT_VIEW_MENU.
    if (view_menu != nullptr)
        remove_object(view_menu, true, true);
    view_menu = nullptr;
    const std::string caption = "View : " + current_view.name;
    view_menu = make_menu(caption.c_str(), has_view_icons() || (flags & TABLE_VIEW_MENU_ICONS) != 0);
    add_object(view_menu, true);
    view_menu->move_to(x, y);
    WM_FLOATING_MENU* popup = view_menu->popup_menu;
    const intptr_t self = reinterpret_cast<intptr_t>(this);
    const bool full = (flags & TABLE_VIEW_MENU_PICKS_ONLY) == 0;
    // Adds one entry whose press comes back to handle_menu_callback with this table and the given
    // number. When add_item gives no button the entry is skipped, and an icon of zero width counts
    // as none.
    auto entry = [&](const char* text, intptr_t command, bool separator, bool enabled, const IMAGE* icon)
    {
        WM_BUTTON* b = popup->add_item(text, handle_menu_callback, self, command, separator);
        if (b == nullptr)
            return;
        if (!enabled)
            b->set_enabled(false);
        if (icon != nullptr && icon->get_width() > 0)
            b->icon.copy_from(*icon);
    };
    if (full)
    {
        entry("Customize...", ti::VIEW_CUSTOMIZE, false, true, nullptr);
        // Disabled while the current view equals a preset or a saved one, as there is nothing new
        // to save.
        entry("Save View...", ti::VIEW_SAVE, false, !is_current_view_stored(), nullptr);
    }
    // Picks are numbered through both lists, presets from 0 and saved views after them: with 2
    // presets the first saved view is 2. handle_view_entry and handle_answer subtract the preset
    // count again, so all three must keep the same order.
    const int32_t presets = static_cast<int32_t>(preset_views.size());
    // The first preset gets a separator only if "Customize..." and "Save View..." stand above it;
    // in a picks-only menu it is the first entry.
    for (int32_t i = 0; i < presets; ++i)
        entry(preset_views[static_cast<size_t>(i)]->name.c_str(), i, i == 0 && full, true,
              &preset_views[static_cast<size_t>(i)]->icon);
    for (size_t j = 0; j < saved_views.size(); ++j)
        entry(saved_views[j]->name.c_str(), presets + static_cast<intptr_t>(j), j == 0, true,
              &saved_views[j]->icon);
    if (full)
        entry("Edit Views...", ti::VIEW_EDIT, true, !saved_views.empty(), nullptr);
    // The owner is told once the entries are in, so it sees a filled menu. place_menus comes after
    // the owner's callback, so a width changed there still counts.
    view_menu->place_floating_menu();
    tell_owner(TABLE_EVENT_VIEW_MENU, nullptr, view_menu);
    place_menus();
}

void TABLE::build_filter_menu()
{
    if (filter_menu != nullptr)
        remove_object(filter_menu, true, true);
    filter_menu = nullptr;
    // The name wins even if the filter has no conditions; an unnamed filter shows as "Custom" once
    // it has at least one.
    const char* shown = !current_filter.name.empty()               ? current_filter.name.c_str()
                        : current_filter.get_condition_count() > 0 ? "Custom"
                                                                   : "NONE";
    const std::string caption = std::string("Filter : ") + shown;
    filter_menu = make_menu(caption.c_str(), has_filter_icons() || (flags & TABLE_FILTER_MENU_ICONS) != 0);
    add_object(filter_menu, true);
    filter_menu->move_to(x, y);
    WM_FLOATING_MENU* popup = filter_menu->popup_menu;
    const intptr_t self = reinterpret_cast<intptr_t>(this);
    const bool full = (flags & TABLE_FILTER_MENU_PICKS_ONLY) == 0;
    auto entry = [&](const char* text, intptr_t command, bool separator, bool enabled, const IMAGE* icon)
    {
        WM_BUTTON* b = popup->add_item(text, handle_menu_callback, self, command, separator);
        if (b == nullptr)
            return;
        if (!enabled)
            b->set_enabled(false);
        if (icon != nullptr && icon->get_width() > 0)
            b->icon.copy_from(*icon);
    };
    if (full)
    {
        entry("Customize...", ti::FILTER_CUSTOMIZE, false, true, nullptr);
        entry("Save Filter...", ti::FILTER_SAVE, false, !is_current_filter_stored(), nullptr);
    }
    // This entry is in the picks-only menu too, so the first preset below it gets a separator in
    // either case, unlike in the view menu.
    entry("Clear Filter", ti::FILTER_CLEAR, false, current_filter.get_condition_count() > 0, nullptr);
    const int32_t presets = static_cast<int32_t>(preset_filters.size());
    for (int32_t i = 0; i < presets; ++i)
        entry(preset_filters[static_cast<size_t>(i)]->name.c_str(), i, i == 0, true,
              &preset_filters[static_cast<size_t>(i)]->icon);
    for (size_t j = 0; j < saved_filters.size(); ++j)
        entry(saved_filters[j]->name.c_str(), presets + static_cast<intptr_t>(j), j == 0, true,
              &saved_filters[j]->icon);
    if (full)
        entry("Edit Filters...", ti::FILTER_EDIT, true, !saved_filters.empty(), nullptr);
    filter_menu->place_floating_menu();
    tell_owner(TABLE_EVENT_FILTER_MENU, nullptr, filter_menu);
    place_menus();
}

// ---- Opening dialogs and questions -----------------------------------------------------------

void TABLE::open_name_prompt(const char* title, intptr_t cancel, intptr_t save)
{
    // Views and filters share this prompt. The caller's two numbers are what lets handle_answer
    // tell which kind of save was confirmed or cancelled.
    const intptr_t self = reinterpret_cast<intptr_t>(this);
    const DIALOG_BUTTON_SPEC buttons[2] = {
        {"Cancel", self, cancel, DIALOG_BUTTON_CANCEL, handle_menu_callback, 0, 0},
        {"Save", self, save, DIALOG_BUTTON_POSITIVE, handle_menu_callback, 0, 0}};
    open_table_name_prompt(this, skin, title, "Enter Name", "", ti::NAME_LENGTH_LIMIT, buttons, 2);
}

void TABLE::open_not_saved_question(bool view, int32_t n)
{
    // The pick that was held back travels inside the number of the "Yes" button: handle_answer
    // finds the question in the low 16 bits and n in the high 16 bits. The table itself remembers
    // nothing about the pick, so several such questions can be open, each with its own.
    const intptr_t self = reinterpret_cast<intptr_t>(this);
    auto* box = view
                    ? new MESSAGE_BOX(skin, "View Not Saved",
                                      "A snapshot of the current view has not been saved. Continue anyway?",
                                      "No", self, ti::VIEW_NOT_SAVED_NO, DIALOG_BUTTON_CANCEL, "Yes", self,
                                      ti::make_yes_id(n, ti::VIEW_NOT_SAVED_YES_LOW), DIALOG_BUTTON_POSITIVE,
                                      handle_menu_callback)
                    : new MESSAGE_BOX(skin, "Filter Not Saved",
                                      "A snapshot of the current filter has not been saved. Continue anyway?",
                                      "No", self, ti::FILTER_NOT_SAVED_NO, DIALOG_BUTTON_CANCEL, "Yes", self,
                                      ti::make_yes_id(n, ti::FILTER_NOT_SAVED_YES_LOW),
                                      DIALOG_BUTTON_POSITIVE, handle_menu_callback);
    add_top_level_object(box, false);
}

void TABLE::detach_dialogs()
{
    // Needed before the table is destroyed. A button that still held the old address would make
    // handle_menu_callback use a dead table, and a list dialog would hand its copies to one. The
    // cast picks the list dialogs out of the mixed top-level list.
    detach_dialog_buttons(handle_menu_callback, reinterpret_cast<intptr_t>(this));
    for (WM_SCREEN_OBJECT* o : top_level_list)
        if (auto* list = dynamic_cast<TABLE_LIST_DIALOG*>(o))
            if (list->get_table() == this)
                list->forget_table();
}

// ---- The callback ------------------------------------------------------------------------------

WM_RESULT_CODE TABLE::handle_menu_callback(WM_SCREEN_OBJECT* object, intptr_t table_word, intptr_t command)
{
    auto* table = reinterpret_cast<TABLE*>(table_word);
    // A dialog button whose table has gone only closes its dialog.
    if (table == nullptr)
        return 4;
    // Tested on the number alone, before the sender is looked at. The rows are only marked as
    // pending here.
    if (command == ti::COMMAND_PAGE)
    {
        table->pending_work |= ti::PENDING_ROWS;
        return 0;
    }
    // The menus must be tested before handle_answer, which takes a number of 0 or more as a click
    // on a heading and would sort by that column.
    if (ti::is_entry_of(table->view_menu, object))
        return table->handle_view_entry(command);
    if (ti::is_entry_of(table->filter_menu, object))
        return table->handle_filter_entry(command);
    return table->handle_answer(object, command);
}

WM_RESULT_CODE TABLE::handle_view_entry(intptr_t command)
{
    const intptr_t self = reinterpret_cast<intptr_t>(this);
    switch (command)
    {
    case ti::VIEW_CUSTOMIZE:
    {
        // Changes made in this dialog reach the table through its working_view, which
        // handle_answer applies on VIEW_COLUMNS_OK.
        auto* dialog = new TABLE_VIEW_COLUMNS_DIALOG(
            skin, "Customize View", current_view,
            (flags & TABLE_REPEAT_OPTION) != 0 ? TABLE_VIEW_COLUMNS_DIALOG::OFFER_REPEAT : 0, "Cancel", self,
            ti::VIEW_COLUMNS_CANCEL, DIALOG_BUTTON_CANCEL, "Ok", self, ti::VIEW_COLUMNS_OK,
            DIALOG_BUTTON_POSITIVE, handle_menu_callback);
        add_top_level_object(dialog, false);
        return 0;
    }
    case ti::VIEW_SAVE:
        open_name_prompt("Save View", ti::VIEW_SAVE_CANCEL, ti::VIEW_SAVE_OK);
        return 0;
    case ti::VIEW_EDIT:
    {
        const DIALOG_BUTTON_SPEC buttons[2] = {
            {"Cancel", self, ti::VIEW_EDIT_CANCEL, DIALOG_BUTTON_CANCEL, handle_menu_callback, 0, 0},
            {"Ok", self, ti::VIEW_EDIT_OK, DIALOG_BUTTON_POSITIVE, handle_menu_callback, 0, 0}};
        add_top_level_object(new TABLE_VIEWS_DIALOG(skin, "Edit Views", this, buttons, 2), false);
        return 0;
    }
    default:
        break;
    }
    // What is left below zero is no pick; from here on the command is an index into the two lists.
    if (command < 0)
        return 0;
    // A pick replaces the current view, so one that is stored nowhere is asked about first. The
    // pick is then carried out by handle_answer if the user says "Yes".
    if (!is_current_view_stored())
    {
        open_not_saved_question(true, static_cast<int32_t>(command));
        return 0;
    }
    // With 2 presets and 3 saved views, 1 is preset_views[1], 4 is saved_views[2] and 5 does
    // nothing. The subtraction is reached only when n is at least the preset count, so the
    // unsigned value cannot wrap.
    const size_t n = static_cast<size_t>(command);
    if (n < preset_views.size())
        apply_view(*preset_views[n]);
    else if (n - preset_views.size() < saved_views.size())
        apply_view(*saved_views[n - preset_views.size()]);
    return 0;
}

WM_RESULT_CODE TABLE::handle_filter_entry(intptr_t command)
{
    const intptr_t self = reinterpret_cast<intptr_t>(this);
    switch (command)
    {
    case ti::FILTER_CUSTOMIZE:
        // The table opens no dialog of its own for this; editing the conditions is left to the
        // owner.
        tell_owner(TABLE_EVENT_CUSTOMIZE_FILTER, nullptr, nullptr);
        return 0;
    case ti::FILTER_SAVE:
        open_name_prompt("Save Filter", ti::FILTER_SAVE_CANCEL, ti::FILTER_SAVE_OK);
        return 0;
    case ti::FILTER_EDIT:
    {
        const DIALOG_BUTTON_SPEC buttons[2] = {
            {"Cancel", self, ti::FILTER_EDIT_CANCEL, DIALOG_BUTTON_CANCEL, handle_menu_callback, 0, 0},
            {"Ok", self, ti::FILTER_EDIT_OK, DIALOG_BUTTON_POSITIVE, handle_menu_callback, 0, 0}};
        add_top_level_object(new TABLE_FILTERS_DIALOG(skin, "Edit Filters", this, buttons, 2), false);
        return 0;
    }
    default:
        break;
    }
    // FILTER_CLEAR passes this test because clearing is a pick as well: it loses an unsaved filter
    // just as choosing another would, and so gets the same question.
    if (command < ti::FILTER_CLEAR)
        return 0;
    if (!is_current_filter_stored())
    {
        open_not_saved_question(false, static_cast<int32_t>(command));
        return 0;
    }
    if (command == ti::FILTER_CLEAR)
    {
        empty_current_filter();
        return 0;
    }
    const size_t n = static_cast<size_t>(command);
    if (n < preset_filters.size())
        set_filter(*preset_filters[n]);
    else if (n - preset_filters.size() < saved_filters.size())
        set_filter(*saved_filters[n - preset_filters.size()]);
    return 0;
}

// One save can pass through here twice: first from the name prompt with overwrite false, then, if
// the name is taken, from the question with overwrite true. In the second pass the prompt argument
// is the question. The result 4 closes the dialog whose button was pressed, and 0 leaves it open.
WM_RESULT_CODE TABLE::save_view_as(DIALOG_BASE* prompt, bool overwrite)
{
    std::string name;
    if (overwrite)
    {
        auto* question = dynamic_cast<ti::TABLE_OVERWRITE_QUESTION*>(prompt);
        if (question == nullptr)
            return 4;
        name = question->name;
        // The 4 returned at the end closes just the question, so the prompt under it is closed
        // here. The user may have cancelled that prompt in the meantime, hence the check.
        if (ti::is_open(question->prompt))
            question->prompt->remove_top_level_object(question->prompt, true, false);
    }
    else
        name = ti::bounded(get_table_name_prompt_text(prompt));
    // The prompt stays open for another try. The same happens if no text prompt was found for the
    // button, since its text then reads as empty.
    if (name.empty())
        return 0;
    // Brings in names that another table has saved to the shared list. It is skipped after a
    // failed write, because the reload would replace the unwritten views with the older stored
    // ones.
    if (!views_unwritten)
        load_views(true);
    // Looked up again in the second pass: a reload frees the old TABLE_VIEW objects, so a pointer
    // kept in the question could dangle. If the view has vanished by then, this stays null and the
    // view is added as a new one.
    TABLE_VIEW* same = nullptr;
    // Case is ignored, so "Monthly" and "monthly" are the same name.
    for (TABLE_VIEW* v : saved_views)
        if (compare_no_case(v->name.c_str(), name.c_str()) == 0)
        {
            same = v;
            break;
        }
    if (same != nullptr && !overwrite)
    {
        // A name of 255 bytes and the 64 characters around it fit, and snprintf would cut anything
        // longer.
        char text[400];
        std::snprintf(text, sizeof text, "You already have an existing view named '%s'. Overwrite this view?",
                      same->name.c_str());
        add_top_level_object(new ti::TABLE_OVERWRITE_QUESTION(skin, "Overwrite View", text, this,
                                                              ti::VIEW_OVERWRITE_NO, ti::VIEW_OVERWRITE_YES,
                                                              name, prompt),
                             false);
        return 0;
    }
    // Set only when the save goes ahead, so answering "No" leaves the current name alone. The
    // menu's caption is made from it.
    current_view.name = name;
    if (same != nullptr)
    {
        // The listed object is overwritten in place, so the view keeps its position and number in
        // the menu. The other branch needs no write or mark here, as add_view does both.
        same->copy_from(current_view);
        save_views();
        if ((flags & TABLE_VIEW_MENU) != 0)
            pending_work |= ti::PENDING_VIEW_MENU;
    }
    else
        add_view(current_view);
    tell_owner(TABLE_EVENT_LISTS_CHANGED, nullptr, nullptr);
    return 4;
}

// Runs in the same two passes as save_view_as, with the filter list and the filter questions.
WM_RESULT_CODE TABLE::save_filter_as(DIALOG_BASE* prompt, bool overwrite)
{
    std::string name;
    if (overwrite)
    {
        auto* question = dynamic_cast<ti::TABLE_OVERWRITE_QUESTION*>(prompt);
        if (question == nullptr)
            return 4;
        name = question->name;
        if (ti::is_open(question->prompt))
            question->prompt->remove_top_level_object(question->prompt, true, false);
    }
    else
        name = ti::bounded(get_table_name_prompt_text(prompt));
    if (name.empty())
        return 0;
    // The reload has to come before the search below, both to find names saved by other tables and
    // because it replaces the objects that the search points into.
    if (!filters_unwritten)
        load_filters(true);
    TABLE_FILTER* same = nullptr;
    for (TABLE_FILTER* f : saved_filters)
        if (compare_no_case(f->name.c_str(), name.c_str()) == 0)
        {
            same = f;
            break;
        }
    if (same != nullptr && !overwrite)
    {
        char text[400];
        std::snprintf(text, sizeof text,
                      "You already have an existing filter named '%s'. Overwrite this filter?",
                      same->name.c_str());
        add_top_level_object(new ti::TABLE_OVERWRITE_QUESTION(skin, "Overwrite Filter", text, this,
                                                              ti::FILTER_OVERWRITE_NO,
                                                              ti::FILTER_OVERWRITE_YES, name, prompt),
                             false);
        return 0;
    }
    // From now on the caption shows this name where an unnamed filter shows "Custom".
    current_filter.name = name;
    if (same != nullptr)
    {
        same->copy_from(current_filter);
        save_filters();
        if ((flags & TABLE_FILTER_MENU) != 0)
            pending_work |= ti::PENDING_FILTER_MENU;
    }
    else
        add_filter(current_filter);
    if ((flags & TABLE_FILTER_MENU) != 0)
        pending_work |= ti::PENDING_FILTER_MENU;
    tell_owner(TABLE_EVENT_LISTS_CHANGED, nullptr, nullptr);
    return 4;
}

WM_RESULT_CODE TABLE::handle_answer(WM_SCREEN_OBJECT* object, intptr_t command)
{
    // The "Yes" numbers vary with the pick, so they are taken apart before the switch, where no
    // fixed case could match them. A high half of 0x0003 gives pick 3, and 0xFFFF gives -1 because
    // it is read as a signed 16-bit value.
    const uint32_t low = static_cast<uint32_t>(command) & 0xFFFFu;
    const auto n = static_cast<int16_t>((static_cast<uint32_t>(command) >> 16) & 0xFFFFu);
    if (low == ti::VIEW_NOT_SAVED_YES_LOW)
    {
        // The lists can change while the question is open, for instance when another table saves,
        // so the bounds are tested again. A number past both lists applies nothing, and the
        // question still closes.
        if (n >= 0 && static_cast<size_t>(n) < preset_views.size())
            apply_view(*preset_views[static_cast<size_t>(n)]);
        else if (n >= 0 && static_cast<size_t>(n) - preset_views.size() < saved_views.size())
            apply_view(*saved_views[static_cast<size_t>(n) - preset_views.size()]);
        return 4;
    }
    if (low == ti::FILTER_NOT_SAVED_YES_LOW)
    {
        // A negative pick is the "Clear Filter" entry, which has no place in either list.
        if (n < 0)
            empty_current_filter();
        else if (static_cast<size_t>(n) < preset_filters.size())
            set_filter(*preset_filters[static_cast<size_t>(n)]);
        else if (static_cast<size_t>(n) - preset_filters.size() < saved_filters.size())
            set_filter(*saved_filters[static_cast<size_t>(n) - preset_filters.size()]);
        return 4;
    }
    switch (command)
    {
    case ti::VIEW_COLUMNS_CANCEL:
    case ti::VIEW_SAVE_CANCEL:
    case ti::VIEW_OVERWRITE_NO:
    case ti::VIEW_EDIT_CANCEL:
    case ti::VIEW_NOT_SAVED_NO:
    case ti::FILTER_SAVE_CANCEL:
    case ti::FILTER_OVERWRITE_NO:
    case ti::FILTER_EDIT_CANCEL:
    case ti::FILTER_NOT_SAVED_NO:
        return 4;
    case ti::VIEW_COLUMNS_OK:
        if (auto* dialog = dynamic_cast<TABLE_VIEW_COLUMNS_DIALOG*>(find_dialog_of_button(object)))
            apply_view(dialog->working_view);
        return 4;
    case ti::VIEW_SAVE_OK:
        return save_view_as(find_dialog_of_button(object), false);
    case ti::VIEW_OVERWRITE_YES:
        return save_view_as(find_dialog_of_button(object), true);
    case ti::VIEW_EDIT_OK:
        // The dialog's copies replace the saved list here; "Cancel" closes it without this call.
        if (auto* dialog = dynamic_cast<TABLE_VIEWS_DIALOG*>(find_dialog_of_button(object)))
            dialog->action_changes();
        if ((flags & TABLE_VIEW_MENU) != 0)
            pending_work |= ti::PENDING_VIEW_MENU;
        return 4;
    case ti::FILTER_SAVE_OK:
        return save_filter_as(find_dialog_of_button(object), false);
    case ti::FILTER_OVERWRITE_YES:
        return save_filter_as(find_dialog_of_button(object), true);
    case ti::FILTER_EDIT_OK:
        if (auto* dialog = dynamic_cast<TABLE_FILTERS_DIALOG*>(find_dialog_of_button(object)))
            dialog->action_changes();
        if ((flags & TABLE_FILTER_MENU) != 0)
            pending_work |= ti::PENDING_FILTER_MENU;
        return 4;
    default:
        break;
    }
    // Numbers of 0 or more that got this far are column numbers from the headings.
    if (command >= 0)
    {
        // A heading: a plain click sorts by that column alone, one with the sub-sort
        // key held adds it as a further key.
        current_view.toggle_sort(static_cast<int32_t>(command), is_key_down(table_sub_sort_key_code));
        // Read now, while the old grid still exists, because the grid is marked for rebuilding
        // just below.
        if (page_selector == nullptr && grid != nullptr)
            kept_scroll_position = get_grid_scroll_from_top(*grid);
        pending_work |= ti::PENDING_GRID | ti::PENDING_ROWS;
    }
    return 0;
}
