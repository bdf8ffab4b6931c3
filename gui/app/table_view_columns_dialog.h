#pragma once
// TABLE_VIEW_COLUMNS_DIALOG: "Customize View". The columns of a view as check boxes,
// grouped on tabs by category: ticking shows a column, clearing hides it; optionally
// how often the visible columns repeat across the table. It edits a working copy; the
// caller's "Ok" takes the copy (working_view), "Cancel" drops it.
//
// The category tabs are this dialog's own list, one entry per category of the view,
// their captions bounded; so a view of any number of categories shows all of them,
// the tabs wrapping onto further rows when one row does not hold them.
//
// Main thread only.
#include <cstdint>
#include <string>
#include <vector>

#include "gui/app/dialog_base.h"
#include "gui/app/table_view.h"

class GUI_SKIN;
class WM_BUTTON;
class WM_CHECK_BOX;
class WM_GRID;
class WM_LIST_BOX;
class WM_SCRIPT;

class TABLE_VIEW_COLUMNS_DIALOG : public DIALOG_BASE
{
  public:
    // Option bit: offer "Repeat Columns".
    static constexpr uint8_t OFFER_REPEAT = 0x1;
    // The "Clear" button's command.
    static constexpr intptr_t COMMAND_CLEAR = 10000;

    // "Clear" first, then the caller's two buttons (caption, user data 1, user data 2,
    // kind) calling the caller's callback.
    TABLE_VIEW_COLUMNS_DIALOG(GUI_SKIN* skin, const char* title, const TABLE_VIEW& view, uint8_t options,
                              const char* caption_2, intptr_t data_2a, intptr_t data_2b,
                              DIALOG_BUTTON_KIND kind_2, const char* caption_3, intptr_t data_3a,
                              intptr_t data_3b, DIALOG_BUTTON_KIND kind_3, WM_CALLBACK callback);
    ~TABLE_VIEW_COLUMNS_DIALOG() override;

    WM_RESULT_CODE monitor() override;
    void populate();
    static WM_RESULT_CODE handle_callback(WM_SCREEN_OBJECT* object, intptr_t dialog, intptr_t command);

    struct TAB
    {
        std::string caption; // at most 255 characters
        int16_t id = -1;
    };

    TABLE_VIEW working_view;
    uint8_t options = 0;
    int16_t columns_per_row = 2;
    int32_t current_category = -1;
    bool rebuild = false;
    std::vector<TAB> tabs;
    WM_SCRIPT* frame = nullptr;
    std::vector<WM_BUTTON*> tab_buttons;
    WM_GRID* check_box_grid = nullptr;
    std::vector<WM_CHECK_BOX*> check_boxes;
    WM_SCRIPT* repeat_label = nullptr;
    WM_LIST_BOX* repeat_list = nullptr;

  private:
    WM_RESULT_CODE handle(WM_SCREEN_OBJECT* object, intptr_t command);
    void update_ok();
    GUI_SKIN* skin = nullptr;
};
