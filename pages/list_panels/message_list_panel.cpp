/*
 * Shows a page's messages in a table whose cells are made only when needed. The table asks for
 * rows through table_callback; create_message_list then copies the page's message pointers, sets
 * the row count, finds the current manager's recipient entries and fills the first screen and the
 * one around the selected message. After that, monitor runs fill_visible_rows on each pass, and
 * the filled_rows flags keep fill_records from making a placed row twice. These later fills read
 * what the last fill copied, so the message objects must live until the next one. A choice in the
 * filter menu goes to the current page, not to the table.
 */
#include "pages/list_panels/message_list_panel.h"

#include <algorithm>
#include <string>
#include <unordered_map>

#include "app/framework/app_framework.h"
#include "app/framework/page_base.h"
#include "app/framework/vorn_style_sets.h"
#include "gui/app/panel_frame.h"
#include "gui/app/table.h"
#include "gui/core/wm_page_base.h"
#include "gui/core/wm_page_manager.h"
#include "gui/core/wm_script.h"
#include "gui/skin/gui_skin.h"
#include "gui/widgets/wm_button.h"
#include "gui/widgets/wm_floating_menu.h"
#include "gui/widgets/wm_grid.h"
#include "gui/widgets/wm_menu.h"
#include "model/database/database.h"
#include "model/mail/mail_message.h"
#include "model/mail/message_recipient.h"
#include "model/people/human_manager.h"
#include "pages/list_columns/list_column_catalogue.h"
#include "platform/app_hooks.h"
#include "platform/fatal_error.h"
#include "platform/translation.h"

namespace message_list_panel_impl
{
constexpr int32_t TABLE_FLAGS = 0xE80;
constexpr int32_t MANAGER_HOME_PAGE_ID = 5;

// Names under which the table stores its state, views and filters. The constructor picks one set
// per list type, so the manager's mail and the league news do not share settings.
struct LIST_KEYS
{
    const char* state;
    const char* views;
    const char* filters;
};

// One entry of the filter menu. Its command comes back through handle_callback, which drops
// anything outside 10 to 15, so a new entry needs a code in that range or a wider range there.
struct FILTER_LINE
{
    int32_t command;
    const char* caption;
    bool separator_before;
};
// In menu order.
constexpr FILTER_LINE filter_lines[] = {
    {10, "All Messages", false}, {11, "Unread Messages", false}, {13, "General Messages", true},
    {12, "Transactions", false}, {14, "Contracts", false},       {15, "RVX News", false},
};

// The current manager's entries of the listed messages, found in one pass over the
// recipients (a look-up per row would scan them all for every row).
std::unordered_map<int32_t, MESSAGE_RECIPIENT*> index_entries(const PTRARRAY& messages)
{
    std::unordered_map<int32_t, MESSAGE_RECIPIENT*> entries;
    // Without a database, a current manager or messages the map stays empty, and fill_row then
    // treats every row as having no entry: no icon and no unread style.
    if (db == nullptr || db->current_manager == nullptr || messages.count <= 0)
        return entries;
    // The wanted ids are gathered first, so the pass over the recipients needs only hash look-ups.
    // With 2,000 messages and 50,000 recipients that is some 52,000 steps instead of up to 100
    // million comparisons.
    std::unordered_map<int32_t, bool> wanted;
    wanted.reserve(static_cast<size_t>(messages.count));
    for (int32_t i = 0; i < messages.count; ++i)
        if (const auto* m = static_cast<const MAIL_MESSAGE*>(messages.items[i]))
            wanted[m->message_id] = true;
    const int32_t manager_id = db->current_manager->id;
    for (int32_t slot = 0; slot < db->message_recipients.count; ++slot)
    {
        auto* entry = static_cast<MESSAGE_RECIPIENT*>(db->message_recipients.items[slot]);
        if (entry == nullptr || entry->is_deleted != 0 || entry->manager_id != manager_id)
            continue;
        // The first live entry of a message wins; a later one for the same manager and message is
        // ignored. The map holds the database's own pointers and frees none of them.
        if (wanted.count(entry->message_id) != 0 && entries.count(entry->message_id) == 0)
            entries[entry->message_id] = entry;
    }
    return entries;
}
} // namespace message_list_panel_impl

namespace mlpi = message_list_panel_impl;

MESSAGE_LIST_PANEL::MESSAGE_LIST_PANEL(int16_t left, int16_t top, int16_t right, int16_t bottom, uint8_t type,
                                       PTRARRAY* messages, int32_t value, PANEL_FRAME* holder_frame,
                                       int32_t selected_id)
    : WM_SCREEN_OBJECT(true, nullptr, 0, 0)
{
    x = left;
    y = top;
    // Both edges belong to the rectangle, hence the + 1: left 10 and right 109 give a width of
    // 100, and the table below spans 0 to 99 inside it.
    width = static_cast<int16_t>(right - left + 1);
    height = static_cast<int16_t>(bottom - top + 1);
    list_type = type;
    selected_message_id = selected_id;
    page_value = value;
    holder = holder_frame;
    source = messages;
    if (source != nullptr && source->count > 0)
    {
        // If the selected message already heads the list, the first fill scrolls to the very top
        // instead of bringing the selected row into view.
        const auto* first = static_cast<const MAIL_MESSAGE*>(source->items[0]);
        scroll_to_top = first != nullptr && first->message_id == selected_message_id ? 1 : 0;
    }
    mlpi::LIST_KEYS keys{};
    if (list_type == MESSAGE_LIST_MANAGER)
        keys = {"all_messages", "all_messages_views", "all_messages_filters"};
    else if (list_type == MESSAGE_LIST_NEWS)
        keys = {"league_messages", "league_messages_views", "league_messages_filters"};
    else
    {
        // An unknown type leaves the panel without a table; fill_visible_rows and
        // create_filter_menu test for that and do nothing.
        error_msgbox("MESSAGE_LIST_PANEL::MESSAGE_LIST_PANEL - invalid type");
        return;
    }
    const TABLE_VIEW view(
        "Default", list_type == MESSAGE_LIST_MANAGER ? message_columns_all() : message_columns_league(), 1,
        message_column_categories());
    int16_t row_height = vorn_layout.PROFILE_PANEL_ROW_HEIGHT;
    if (row_height <= 0)
        row_height = 16;
    // The table is given this panel as owner data, and table_callback casts that pointer back
    // without checking its type, so it has to be a MESSAGE_LIST_PANEL.
    table =
        new TABLE(&get_gui_skin(), 0, 0, static_cast<int16_t>(width - 1), static_cast<int16_t>(height - 1),
                  view, &MESSAGE_LIST_PANEL::table_callback, this, mlpi::TABLE_FLAGS, row_height,
                  TABLE_STORAGE::in_tables_folder(keys.state, keys.views, keys.filters));
    if (table == nullptr)
        fatal_error("%s", "MESSAGE_LIST_PANEL::MESSAGE_LIST_PANEL - unable to create table");
    add_object(table, true);
}

MESSAGE_LIST_PANEL::~MESSAGE_LIST_PANEL()
{
    listed_messages.clear();
}

void MESSAGE_LIST_PANEL::table_callback(TABLE* table, int32_t event, int32_t first, int32_t last,
                                        void* owner_data, DATA_DEVICE*, WM_SCREEN_OBJECT*)
{
    auto* panel = static_cast<MESSAGE_LIST_PANEL*>(owner_data);
    if (panel == nullptr)
    {
        error_msgbox("MESSAGE_LIST_PANEL::table_callback - invalid message list panel");
        return;
    }
    if (event == TABLE_EVENT_FILL_ROWS)
    {
        // The menu step runs after each fill but builds at most one menu, because
        // create_filter_menu returns at once when filter_menu is set.
        panel->create_message_list(table, first, last);
        panel->create_filter_menu();
    }
    else if (event == TABLE_EVENT_LISTS_CHANGED && table != nullptr)
        table->request_refresh(0);
}

void MESSAGE_LIST_PANEL::create_message_list(TABLE* filled, int32_t first, int32_t last)
{
    table = filled;
    if (table == nullptr)
    {
        error_msgbox("MESSAGE_LIST_PANEL::create_message_list - invalid table");
        return;
    }
    // The pointers are copied so that rows filled later, while scrolling, still match this fill's
    // row numbers even if the page has changed its array in the meantime.
    listed_messages.clear();
    if (source != nullptr)
        for (int32_t i = 0; i < source->count; ++i)
            listed_messages.add(source->items[i]);
    const int32_t n = listed_messages.count;
    filled_rows.assign(static_cast<size_t>(std::max<int32_t>(0, n)), false);
    entries.clear();
    // The range 0 to -1 is empty. If a check below returns early, fill_visible_rows sees
    // last_filled below first_filled and makes no cells.
    first_filled = 0;
    last_filled = -1;
    int32_t selected_row = -1;
    if (n <= 0)
    {
        // An empty list: no rows at all, so rows of an earlier fill do not stay behind.
        table->set_row_count(0, 0, -1);
    }
    else
    {
        // The range is inclusive, so it ends at n - 1 at the latest: rows 0 to 99 asked of 30
        // messages become 0 to 29.
        if (last >= n)
            last = n - 1;
        table->set_row_count(n, first, last);
        if (holder == nullptr)
        {
            error_msgbox("MESSAGE_LIST_PANEL::create_message_list - invalid panel frame");
            return;
        }
        // An empty range (last below first) passes; one with rows must start inside the list,
        // because the loop below uses it as an index.
        if (last >= first && (first < 0 || first >= n))
        {
            error_msgbox("MESSAGE_LIST_PANEL:: create_message_list - unable to get current message");
            return;
        }
        entries = mlpi::index_entries(listed_messages);
        first_filled = first;
        last_filled = last;
        // The whole range is walked although few rows get cells now: the selected message's row
        // has to be known before its screen can be filled and shown.
        for (int32_t r = first; r <= last; ++r)
        {
            const auto* m = static_cast<const MAIL_MESSAGE*>(listed_messages.items[r]);
            if (m == nullptr)
            {
                error_msgbox("MESSAGE_LIST_PANEL:: create_message_list - unable to get current message");
                return;
            }
            if (m->message_id == selected_message_id)
                selected_row = r;
        }
        WM_GRID* grid = table->get_grid();
        if (grid != nullptr && last >= first)
        {
            // Every row exists, empty, before any cell does.
            const int32_t repeat = table->get_repeat();
            // Grid row 0 is the heading and each later grid row holds `repeat` records. With last
            // 49 and repeat 2 this reaches grid row 25, the one with records 48 and 49.
            grid->set_cell(0, last / repeat + 1, nullptr);
        }
        // The first screen and the selected message's screen get their cells now; the
        // rest as they scroll into view.
        const int32_t fit = std::max<int32_t>(1, table->get_fit_rows()) * table->get_repeat();
        // Both calls may reach past the list, since fill_records cuts them. With 105 messages, a
        // fit of 20 and the selected message in row 100, they cover rows 0 to 20 and 80 to 104.
        fill_records(first, first + fit);
        if (selected_row >= 0)
            fill_records(selected_row - fit, selected_row + fit);
    }
    if (n <= 0)
        count_line = translate("No messages found");
    else if (n == 1)
        count_line = translate("1 message found");
    else
        count_line = std::to_string(n) + translate(" messages found");
    // The text lives in a member, so the pointer given to the title stays valid after this method
    // returns, until the next fill writes a new line.
    table->set_lower_title(count_line.c_str(), nullptr);
    if (WM_GRID* grid = table->get_grid())
    {
        // The jump to the top happens once. Later fills find the flag cleared and show the
        // selected row instead.
        if (scroll_to_top != 0)
        {
            set_grid_scroll_from_top(grid, 0);
            scroll_to_top = 0;
        }
        else if (selected_row >= 0)
            grid->show_row(selected_row - first + 1);
    }
}

// Cutting to the last fill's range keeps r a valid index into filled_rows and listed_messages. A
// row that fill_row could not place keeps its false flag and is tried again by the next call that
// covers it.
void MESSAGE_LIST_PANEL::fill_records(int32_t first, int32_t last)
{
    first = std::max(first, first_filled);
    last = std::min(last, last_filled);
    for (int32_t r = first; r <= last; ++r)
        if (!filled_rows[static_cast<size_t>(r)])
            filled_rows[static_cast<size_t>(r)] = fill_row(r);
}

void MESSAGE_LIST_PANEL::fill_visible_rows()
{
    // A pending rebuild of the table fills its rows itself, from the page's new messages.
    if (table == nullptr || table->get_pending_work() != 0 || last_filled < first_filled)
        return;
    WM_GRID* grid = table->get_grid();
    if (grid == nullptr)
        return;
    const int32_t repeat = table->get_repeat();
    // Grid row 0 is the heading. One page beyond the last row in view, so a step of the
    // wheel finds its cells.
    const int32_t first_row = std::max<int32_t>(1, grid->first_visible_row);
    const int32_t last_row = grid->last_visible_row + std::max<int32_t>(1, table->get_fit_rows()) + 1;
    // Turns grid rows back into record numbers. With one record per row, rows 41 to 60 in view and
    // a fit of 20, last_row is 81 and records 40 to 80 are filled.
    fill_records((first_row - 1) * repeat, last_row * repeat - 1);
}

WM_RESULT_CODE MESSAGE_LIST_PANEL::monitor()
{
    const WM_RESULT_CODE result = WM_SCREEN_OBJECT::monitor();
    // Filling on each pass, not just after a scroll, also retries rows the table refused earlier.
    // Rows already flagged cost only a test.
    fill_visible_rows();
    return result;
}

bool MESSAGE_LIST_PANEL::fill_row(int32_t r)
{
    auto* m = static_cast<MAIL_MESSAGE*>(listed_messages.items[r]);
    // A null message counts as done; returning false would have the row tried again on each pass
    // while it is in view.
    if (m == nullptr)
        return true;
    GUI_SKIN& skin = get_gui_skin();
    const auto found = entries.find(m->message_id);
    MESSAGE_RECIPIENT* entry = found != entries.end() ? found->second : nullptr;
    const int32_t manager_id = db != nullptr && db->current_manager != nullptr ? db->current_manager->id : 0;
    const WM_STYLE_SET* text_style = &skin.get_style_set("TABLE_CELL");
    const WM_STYLE_SET* icon_style = &skin.get_style_set("TABLE_CELL_WITH_ICON");
    // Selection outranks the unread state: a selected unread message gets the highlighted style.
    // The unread text style is used in the manager's list only.
    if (m->message_id == selected_message_id)
    {
        text_style = &skin.get_style_set("TABLE_CELL_HIGHLIGHTED");
        icon_style = &skin.get_style_set("TABLE_CELL_WITH_ICON_HIGHLIGHTED");
    }
    else if (entry != nullptr && entry->is_read == 0 && list_type == MESSAGE_LIST_MANAGER)
        text_style = &skin.get_style_set("TABLE_CELL_HIGH_VALUE");
    const int32_t columns = table->get_columns();
    bool placed = true;
    for (int16_t p = 0; p < columns; ++p)
    {
        const TABLE_VIEW_COLUMN* column = table->current_view.get_column(p);
        if (column == nullptr)
            continue;
        WM_SCREEN_OBJECT* cell = nullptr;
        if (column->id == MESSAGE_COLUMN_STATUS)
        {
            auto* label = new WM_SCRIPT(0, 0, -1, -1, *icon_style, " ");
            const IMAGE* picture = nullptr;
            // A high-priority entry keeps its icon after it is read, until it is answered; if the
            // message is personal and carries the current manager's id, the icon stays even then.
            // Other entries show the plain unread icon only while is_read is 0.
            if (entry != nullptr && entry->high_priority != 0 &&
                (entry->answered == 0 ||
                 (m->distribution == MAIL_DISTRIBUTION_PERSONAL && m->human_manager_id == manager_id)))
                picture = skin.get_image("NIS_UNREAD_HIGH_PRIORITY");
            else if (entry != nullptr && entry->is_read == 0)
                picture = skin.get_image("NIS_UNREAD");
            if (picture != nullptr)
                label->icon().copy_from(*picture);
            label->label_flags = WM_LABEL_LEFT;
            cell = label;
        }
        else if (column->id == MESSAGE_COLUMN_DATE)
        {
            const char* date = m->date.get_text(DATE_FORMAT_MDY_DIGITS, m->date, true, nullptr);
            auto* label = new WM_SCRIPT(0, 0, -1, -1, *text_style, date);
            label->label_flags = WM_LABEL_LEFT;
            cell = label;
        }
        else if (column->id == MESSAGE_COLUMN_SUBJECT)
        {
            // The link carries the message id, not a row number, so it names the right message
            // whatever the order of the list.
            auto* button =
                new WM_BUTTON(0, 0, -1, -1, *text_style, m->subject.c_str(), nullptr,
                              APP_FRAMEWORK::global_handle_callback, MESSAGE_LINK_COMMAND, m->message_id, 2);
            button->button_flags = WM_BUTTON_LEFT;
            cell = button;
        }
        // A refused cell is deleted here, while an accepted one is left to the table. One refusal
        // makes the whole row count as unplaced, so the next try makes all its cells again.
        if (cell != nullptr && !table->set_cell_object(p, r, cell))
        {
            delete cell;
            placed = false;
        }
    }
    return placed;
}

void MESSAGE_LIST_PANEL::create_filter_menu()
{
    if (table == nullptr || filter_menu != nullptr || holder == nullptr)
        return;
    // The home page lists the newest mail only; its folders are the inbox's.
    const WM_PAGE_BASE* shown = WM_PAGE_BASE::get_current_page();
    if (shown != nullptr && shown->page_id == mlpi::MANAGER_HOME_PAGE_ID)
        return;
    GUI_SKIN& skin = get_gui_skin();
    filter_menu =
        new WM_MENU(0, 0, -1, -1, translate("Filter Messages "), WM_MENU_BELOW,
                    skin.get_style_set("PANEL_ACTION_BUTTON"), skin.get_style_set("PANEL_MENU_POPUP"),
                    &skin.get_style_set("PANEL_MENU_ITEM"), &skin.get_style_set("PANEL_MENU_ITEM_ALTERNATE"),
                    &skin.get_style_set("PANEL_MENU_SEPARATOR"), nullptr, nullptr, nullptr, nullptr);
    if (const IMAGE* arrow = skin.get_image("MENU_ARROW_DOWN"))
        filter_menu->icon.copy_from(*arrow);
    if (filter_menu->popup_menu != nullptr)
        for (const mlpi::FILTER_LINE& line : mlpi::filter_lines)
            filter_menu->popup_menu->add_item(translate(line.caption), &MESSAGE_LIST_PANEL::handle_callback,
                                              reinterpret_cast<intptr_t>(this), line.command,
                                              line.separator_before);
    filter_menu->place_floating_menu();
    holder->add_title_object(filter_menu);
}

// Returns string literals, so the result is never null and needs no freeing. The text is not
// translated here; that is left to the caller.
const char* get_message_folder_label(int32_t folder)
{
    switch (folder)
    {
    case 10:
        return "All Messages";
    case 11:
        return "Unread Messages";
    case 12:
        return "Transactions";
    case 13:
        return "General Messages";
    case 14:
        return "Contracts";
    case 15:
        return "RVX Network News";
    default:
        return "";
    }
}

WM_RESULT_CODE MESSAGE_LIST_PANEL::handle_callback(WM_SCREEN_OBJECT*, intptr_t panel_word, intptr_t command)
{
    auto* panel = reinterpret_cast<MESSAGE_LIST_PANEL*>(panel_word);
    if (panel == nullptr)
    {
        error_msgbox("MESSAGE_LIST_PANEL::handle_callback - invalid message list panel");
        return 0;
    }
    if (command < 10 || command > 15)
        return 0;
    // The cast gives null when there is no current page or it is not a PAGE_BASE, and the choice
    // is then ignored. Nothing of the panel is used after handle_page returns.
    if (auto* page = dynamic_cast<PAGE_BASE*>(WM_PAGE_BASE::get_current_page()))
        page->handle_page(panel, command, 0);
    return 0;
}
