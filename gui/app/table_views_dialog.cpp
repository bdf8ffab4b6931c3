#include "gui/app/table_views_dialog.h"

#include "gui/app/table.h"
#include "gui/app/table_view.h"

TABLE_VIEWS_DIALOG::TABLE_VIEWS_DIALOG(GUI_SKIN* skin, const char* title, TABLE* edited,
                                       const DIALOG_BUTTON_SPEC* buttons, int32_t count)
    : TABLE_LIST_DIALOG(skin, title, edited, buttons, count)
{
    if (edited != nullptr)
        for (const TABLE_VIEW* f : edited->saved_views)
        {
            items.push_back(new TABLE_VIEW());
            items.back()->copy_from(*f);
        }
    setup("TABLE_VIEWS_DIALOG_WIDTH", "TABLE_VIEWS_DIALOG_HEIGHT", "Views", "Rename View");
}

TABLE_VIEWS_DIALOG::~TABLE_VIEWS_DIALOG()
{
    for (TABLE_VIEW* f : items)
        delete f;
}

const std::string& TABLE_VIEWS_DIALOG::get_item_name(int32_t item) const
{
    return items[static_cast<size_t>(item)]->name;
}

void TABLE_VIEWS_DIALOG::set_item_name(int32_t item, const std::string& name)
{
    items[static_cast<size_t>(item)]->name = name.substr(0, 255);
}

void TABLE_VIEWS_DIALOG::delete_item(int32_t item)
{
    delete items[static_cast<size_t>(item)];
    items.erase(items.begin() + item);
}

void TABLE_VIEWS_DIALOG::action_changes()
{
    if (is_changed() && get_table() != nullptr)
        get_table()->replace_saved_views(items);
}
