#pragma once
// ATTRIBUTE_FILTER_DIALOG: the grid of rating check boxes the filter dialogs open from
// "Attributes...". Every checked rating that has no condition yet gets one with the
// comparison and value chosen below the grid; every unchecked rating that had one loses
// its first condition. It works on the filter dialog's working filter and changes it
// only in action_changes (the filter dialog's OK for it).
//
// Main thread only.
#include <cstdint>
#include <vector>

#include "dialogs/league/filter_dialog.h"

class WM_GRID;

struct ATTRIBUTE_FILTER_SETUP
{
    const char* class_name;
    const FILTER_COLUMN* columns;
    int16_t column_count;
    // Size and grid, or the skin constants named (with the fallbacks) when set.
    const char* width_constant;
    const char* height_constant;
    const char* grid_columns_constant;
    const char* grid_rows_constant;
    int16_t grid_columns;
    int16_t grid_rows;
};

class ATTRIBUTE_FILTER_DIALOG : public DIALOG_BASE
{
  public:
    ATTRIBUTE_FILTER_DIALOG(const ATTRIBUTE_FILTER_SETUP& setup, const char* title, TABLE_FILTER* filter,
                            const char* ok_caption, intptr_t ok_owner, intptr_t ok_command, const char* cancel_caption,
                            intptr_t cancel_owner, intptr_t cancel_command, WM_CALLBACK callback);
    ~ATTRIBUTE_FILTER_DIALOG() override = default;

    bool populate(TABLE_FILTER* filter);
    bool create_condition_control();
    static WM_RESULT_CODE handle_callback(WM_SCREEN_OBJECT* object, intptr_t owner, intptr_t command);
    bool action_changes();
    WM_RESULT_CODE monitor() override;

    // One box of the grid: the column it stands for and whether the filter had a
    // condition on it when the dialog opened.
    struct BOX
    {
        class WM_CHECK_BOX* box = nullptr;
        int16_t column_id = -1;
        bool present = false;
    };

    const ATTRIBUTE_FILTER_SETUP& shape;
    TABLE_FILTER* filter = nullptr;
    WM_GRID* attribute_grid = nullptr;
    WM_BUTTON* clear_button = nullptr;
    WM_GRID* condition_grid = nullptr;
    TABLE_FILTER_CONDITION condition;
    uint8_t rebuild_condition = 0;
    std::vector<BOX> boxes;
    int16_t rows_per_column = 15;
};
