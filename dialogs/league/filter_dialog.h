#pragma once
// FILTER_DIALOG: the shape the player and coach filter dialogs share. The user edits a
// private copy of a table's current filter as rows of conditions (on, And or Or,
// column, comparison, value, "-" and "+"), imports one of the table's saved filters or
// starts from a template; OK (action_changes) hands the copy to the table and may show
// the columns the conditions use. Nothing reaches the table before OK.
//
// A row's callback never rebuilds rows itself (a rebuild deletes the control that is
// calling): it records the rows to rebuild and monitor builds them on the next frame.
// Building a row writes its condition back with the comparison corrected to what the
// column offers and the default value of a list, so a new condition holds valid values
// once it has been shown.
//
// Main thread only.
#include <cstdint>
#include <map>
#include <string>

#include "gui/app/dialog_base.h"
#include "gui/app/table_filter.h"

class ATTRIBUTE_FILTER_DIALOG;
class TABLE;
class WM_BUTTON;
class WM_CHECK_BOX;
class WM_GRID;
class WM_LIST_BOX;
class WM_TEXT_EDIT;
class WM_MENU;

enum FILTER_VALUE_KIND : uint8_t
{
    FILTER_VALUE_NONE = 0,
    FILTER_VALUE_TEXT = 1,
    FILTER_VALUE_NUMBER = 2,
    FILTER_VALUE_CHOICE = 5,
    FILTER_VALUE_NATIONALITY = 6,
    FILTER_VALUE_BODY_MEASURE = 7,
};

// The comparison a condition has before one is chosen.
constexpr uint8_t FILTER_NO_TYPE = 255;

struct FILTER_COLUMN
{
    int16_t id;
    const char* caption;
    FILTER_VALUE_KIND kind;
    bool attribute;
};

struct FILTER_TEMPLATE_CONDITION
{
    int16_t id;
    uint8_t type;
    // A bound of -2 stands for the internal rating 101 on the user's coach scale.
    double value;
};

struct FILTER_TEMPLATE
{
    const char* name;
    int32_t command;
    const FILTER_TEMPLATE_CONDITION* conditions;
    int32_t condition_count;
};

// What makes one dialog the player's or the coach's.
struct FILTER_DIALOG_SETUP
{
    const char* class_name;
    const FILTER_COLUMN* columns;
    int16_t column_count;
    const FILTER_TEMPLATE* templates;
    int32_t template_count;
    // The grid's visible rows: a fixed number, or the skin constant when 0.
    int16_t grid_rows;
    const char* grid_rows_constant;
    bool coach;
    // The help topic F1 opens.
    int32_t help_id;
};

// Command ids of the dialog's controls (r is the row, i the saved filter).
enum : int32_t
{
    FILTER_COMMAND_IMPORT = 100,
    FILTER_COMMAND_TEMPLATE = 200,
    FILTER_COMMAND_ENABLED = 1000,
    FILTER_COMMAND_JOIN = 1100,
    FILTER_COMMAND_COLUMN = 1200,
    FILTER_COMMAND_TYPE = 1300,
    FILTER_COMMAND_TEXT = 1400,
    FILTER_COMMAND_VALUE_EDIT = 1500,
    FILTER_COMMAND_SECOND_EDIT = 1600,
    FILTER_COMMAND_VALUE_LIST = 1700,
    FILTER_COMMAND_SECOND_LIST = 1800,
    FILTER_COMMAND_REMOVE = 1900,
    FILTER_COMMAND_INSERT = 2000,
    FILTER_COMMAND_ATTRIBUTES_CANCEL = 2100,
    FILTER_COMMAND_ATTRIBUTES_OK = 2200,
};

// Column -1, no comparison (255), no text, both bounds -1.0, off, joined by And.
TABLE_FILTER_CONDITION get_blank_filter_condition();

class FILTER_DIALOG : public DIALOG_BASE
{
  public:
    FILTER_DIALOG(const FILTER_DIALOG_SETUP& setup, const char* title, TABLE* table, uint8_t flags,
                  const char* ok_caption, intptr_t ok_owner, intptr_t ok_command, const char* cancel_caption,
                  intptr_t cancel_owner, intptr_t cancel_command, WM_CALLBACK callback);
    // Closes an attribute dialog still open over this one.
    ~FILTER_DIALOG() override;

    bool setup(TABLE* table, uint8_t flags);
    bool create_condition_controls(int32_t first, int32_t last, bool to_end);
    bool populate_height_list_box(WM_LIST_BOX* list);
    bool populate_weight_list_box(WM_LIST_BOX* list);
    static WM_RESULT_CODE handle_callback(WM_SCREEN_OBJECT* object, intptr_t owner, intptr_t command);
    // The typed bounds and texts taken as if each edit's Return confirmed it; then the
    // filter goes to the table.
    bool action_changes();
    void take_typed_texts();
    // Notes the text an edit was made showing.
    WM_TEXT_EDIT* remember_shown_text(WM_TEXT_EDIT* edit);
    std::map<const WM_SCREEN_OBJECT*, std::string> shown_texts;
    WM_RESULT_CODE monitor() override;

    // The row of the column table of an id (the first with a kind), or -1.
    int32_t find_column_row(int16_t id) const;

    const FILTER_DIALOG_SETUP& shape;
    TABLE* table = nullptr;
    TABLE_FILTER filter;
    uint8_t flags = 0;
    WM_MENU* import_menu = nullptr;
    WM_MENU* template_menu = nullptr;
    WM_GRID* condition_grid = nullptr;
    WM_BUTTON* clear_button = nullptr;
    WM_CHECK_BOX* show_filter_columns_box = nullptr;
    // "Attributes..."; null when the flags do not offer it.
    WM_BUTTON* attributes_button = nullptr;
    // The attribute dialog opened last, while it is open; not owned.
    ATTRIBUTE_FILTER_DIALOG* open_attribute_dialog = nullptr;
    int16_t rebuild_first_row = -1;
    int16_t rebuild_last_row = -1;
    uint8_t rebuild_to_end = 0;
    int16_t column_count = 0;

  private:
    WM_RESULT_CODE handle(WM_SCREEN_OBJECT* object, int32_t command);
    void schedule(int32_t first, int32_t last, bool to_end);
    void apply_template(const FILTER_TEMPLATE& chosen);
    WM_SCREEN_OBJECT* make_value_control(int32_t r, int32_t column_row, TABLE_FILTER_CONDITION& c, bool lit);
    std::string message(const char* method, const char* problem) const;
};
