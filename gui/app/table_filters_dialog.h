#pragma once
// TABLE_FILTERS_DIALOG: the "Edit Filters" dialog of a table's filter menu: deletes and renames
// copies of the table's saved filters; "Ok" makes them the table's list.
//
// Main thread only.
#include <cstdint>
#include <string>
#include <vector>

#include "gui/app/table_list_dialog.h"

class TABLE_FILTER;

class TABLE_FILTERS_DIALOG : public TABLE_LIST_DIALOG
{
  public:
    // With one, two or three buttons, as DIALOG_BASE; the table uses "Cancel" and "Ok".
    TABLE_FILTERS_DIALOG(GUI_SKIN* skin, const char* title, TABLE* table, const DIALOG_BUTTON_SPEC* buttons,
                         int32_t count);
    ~TABLE_FILTERS_DIALOG() override;

    // When an entry was deleted or renamed, the table's saved filters become copies of
    // the items.
    void action_changes();

    int32_t get_item_count() const override { return static_cast<int32_t>(items.size()); }
    const std::string& get_item_name(int32_t item) const override;
    const std::vector<TABLE_FILTER*>& get_items() const { return items; }

  protected:
    void set_item_name(int32_t item, const std::string& name) override;
    void delete_item(int32_t item) override;

  private:
    std::vector<TABLE_FILTER*> items;
};
