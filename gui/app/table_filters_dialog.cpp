/*
 * Lets the user edit clones of a table's saved filters, leaving the originals alone until the
 * changes are applied. The constructor makes the clones, and the base dialog lists, renames and
 * deletes them through the overrides here. The dialog owns the clones until its destructor frees
 * them, even after action_changes has passed them to the table.
 */
#include "gui/app/table_filters_dialog.h"

#include "gui/app/table.h"
#include "gui/app/table_filter.h"

TABLE_FILTERS_DIALOG::TABLE_FILTERS_DIALOG(GUI_SKIN* skin, const char* title, TABLE* edited,
                                           const DIALOG_BUTTON_SPEC* buttons, int32_t count)
    : TABLE_LIST_DIALOG(skin, title, edited, buttons, count)
{
    if (edited != nullptr)
        for (const TABLE_FILTER* f : edited->saved_filters)
        {
            items.push_back(new TABLE_FILTER());
            items.back()->copy_from(*f);
        }
    // This must follow the copying, because setup fills the list through get_item_count and
    // get_item_name.
    setup("TABLE_FILTERS_DIALOG_WIDTH", "TABLE_FILTERS_DIALOG_HEIGHT", "Filters", "Rename Filter");
}

TABLE_FILTERS_DIALOG::~TABLE_FILTERS_DIALOG()
{
    for (TABLE_FILTER* f : items)
        delete f;
}

const std::string& TABLE_FILTERS_DIALOG::get_item_name(int32_t item) const
{
    return items[static_cast<size_t>(item)]->name;
}

void TABLE_FILTERS_DIALOG::set_item_name(int32_t item, const std::string& name)
{
    items[static_cast<size_t>(item)]->name = name.substr(0, 255);
}

void TABLE_FILTERS_DIALOG::delete_item(int32_t item)
{
    // Later items move down by one, so an index taken before this call may name another filter.
    delete items[static_cast<size_t>(item)];
    items.erase(items.begin() + item);
}

void TABLE_FILTERS_DIALOG::action_changes()
{
    if (is_changed() && get_table() != nullptr)
        get_table()->replace_saved_filters(items);
}
