#pragma once
// TABLE_LIST_DIALOG: what the "Edit Filters" and "Edit Views" dialogs share. It lists
// copies of a table's saved filters or views, one button a line, and lets the user
// select one, delete it or rename it through a name prompt. Nothing reaches the table
// until its "Ok" hands the copies over (action_changes of the two dialogs).
//
// The rename box's answer is read from the box whose button was pressed, so two
// dialogs open at once never read each other's text.
//
// Main thread only.
#include <cstdint>
#include <string>

#include "gui/app/dialog_base.h"

class GUI_SKIN;
class TABLE;
class WM_BUTTON;
class WM_GRID;

class TABLE_LIST_DIALOG : public DIALOG_BASE
{
  public:
    ~TABLE_LIST_DIALOG() override;

    WM_RESULT_CODE monitor() override;
    void populate();
    // Delete, Rename, the list lines and the rename box's buttons.
    static WM_RESULT_CODE handle_callback(WM_SCREEN_OBJECT* object, intptr_t dialog, intptr_t command);

    virtual int32_t get_item_count() const = 0;
    virtual const std::string& get_item_name(int32_t item) const = 0;

    TABLE* get_table() const { return table; }
    // The table went: the dialog's Ok then hands nothing over.
    void forget_table() { table = nullptr; }
    int32_t get_selected() const { return selected; }
    bool is_changed() const { return changed; }
    WM_BUTTON* get_delete_button() const { return delete_button; }
    WM_BUTTON* get_rename_button() const { return rename_button; }
    WM_GRID* get_list() const { return list; }

  protected:
    TABLE_LIST_DIALOG(GUI_SKIN* skin, const char* title, TABLE* table, const DIALOG_BUTTON_SPEC* buttons,
                      int32_t count);
    // Lays the dialog out once the items are in (the derived constructor calls it).
    void setup(const char* width_constant, const char* height_constant, const char* label_text,
               const char* rename_title_text);
    virtual void set_item_name(int32_t item, const std::string& name) = 0;
    virtual void delete_item(int32_t item) = 0;

    GUI_SKIN* skin = nullptr;
    TABLE* table = nullptr;

  private:
    WM_RESULT_CODE handle(WM_SCREEN_OBJECT* object, intptr_t command);
    void set_selection(int32_t item);

    std::string rename_title;
    int32_t selected = -1;
    WM_BUTTON* delete_button = nullptr;
    WM_BUTTON* rename_button = nullptr;
    WM_GRID* list = nullptr;
    bool rebuild = false;
    bool changed = false;
};
