#pragma once
// MESSAGE_LIST_PANEL: the table of mail and news messages: a status icon, the date and
// the subject, a link that makes the current page show that message. The page owns the
// messages' array and keeps it in the order it wants; the panel neither sorts nor
// filters it (the table's sort and stored filter play no part in the rows). On every
// page but the manager home page a "Filter Messages " menu in the holder's title asks
// the page for another folder of messages (commands 10 to 15).
//
// An inbox may hold thousands of messages and is built again on every choice, so every
// row exists from the start (the scroll range is right) but a row's cells are made only
// when the row comes into view.
//
// Main thread only.
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "gui/core/wm_screen_object.h"
#include "platform/ptrarray.h"

class DATA_DEVICE;
class MESSAGE_RECIPIENT;
class PANEL_FRAME;
class TABLE;
class WM_MENU;

enum MESSAGE_LIST_TYPE : uint8_t
{
    MESSAGE_LIST_MANAGER = 1,
    MESSAGE_LIST_NEWS = 2,
};

enum MESSAGE_COLUMN_ID : int16_t
{
    MESSAGE_COLUMN_STATUS = 0,
    MESSAGE_COLUMN_DATE = 1,
    MESSAGE_COLUMN_SUBJECT = 2,
};

// The global command a subject link sends with the message id.
constexpr int32_t MESSAGE_LINK_COMMAND = -1009;

// The label of a message folder (10 to 15) in the filter menus and list titles of every
// page; "" for any other code.
const char* get_message_folder_label(int32_t folder);

class MESSAGE_LIST_PANEL : public WM_SCREEN_OBJECT
{
  public:
    // Inclusive rectangle. The messages and the holder stay the caller's.
    MESSAGE_LIST_PANEL(int16_t left, int16_t top, int16_t right, int16_t bottom, uint8_t list_type,
                       PTRARRAY* messages, int32_t page_value, PANEL_FRAME* holder,
                       int32_t selected_message_id);
    ~MESSAGE_LIST_PANEL() override;
    void resize(int16_t, int16_t, bool) override {}
    WM_RESULT_CODE monitor() override;

    static void table_callback(TABLE* table, int32_t event, int32_t first, int32_t last, void* owner_data,
                               DATA_DEVICE* device, WM_SCREEN_OBJECT* menu);
    // Fills rows first .. last (cut to the messages) and sets the count line.
    void create_message_list(TABLE* table, int32_t first, int32_t last);
    // The cells of the rows in view (and a page beyond) that have none yet.
    void fill_visible_rows();
    bool is_row_filled(int32_t record) const
    {
        return record >= 0 && record < static_cast<int32_t>(filled_rows.size()) &&
               filled_rows[static_cast<size_t>(record)];
    }
    void create_filter_menu();
    // The filter menu's lines: 10 to 15 go to the page shown in the current area.
    static WM_RESULT_CODE handle_callback(WM_SCREEN_OBJECT* button, intptr_t panel, intptr_t command);

    TABLE* table = nullptr;
    int32_t selected_message_id = -1;
    uint8_t scroll_to_top = 0;
    uint8_t list_type = 0;
    int32_t page_value = 0;
    PANEL_FRAME* holder = nullptr;
    PTRARRAY* source = nullptr;
    PTRARRAY listed_messages{10};
    WM_MENU* filter_menu = nullptr;
    // The count line the last fill wrote.
    std::string count_line;

  private:
    // False when the table refused the row (a rebuild is pending).
    bool fill_row(int32_t record);
    void fill_records(int32_t first, int32_t last);

    // Rows first_filled .. last_filled of the last fill may hold cells.
    int32_t first_filled = 0;
    int32_t last_filled = -1;
    std::vector<bool> filled_rows;
    // The current manager's entries of the listed messages, by message id.
    std::unordered_map<int32_t, MESSAGE_RECIPIENT*> entries;
};
