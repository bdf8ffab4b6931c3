#pragma once
// What the table's own sources share: pending-work bits, command ids and the list of
// live tables. Not for other code.
#include <cstdint>
#include <vector>

class TABLE;

namespace table_impl
{
enum : uint8_t
{
    PENDING_GRID = 1,
    PENDING_ROWS = 2,
    PENDING_VIEW_MENU = 4,
    PENDING_FILTER_MENU = 8,
};
// The page selector's command; headings carry their view column (0 or more).
constexpr intptr_t COMMAND_PAGE = -1000;

// Menu entries, dialog and question buttons (the view menu's and the filter menu's
// entries share small ids: the menu an entry sits in tells them apart).
enum : intptr_t
{
    VIEW_CUSTOMIZE = -1,
    VIEW_COLUMNS_CANCEL = -2,
    VIEW_COLUMNS_OK = -3,
    VIEW_SAVE = -4,
    VIEW_SAVE_CANCEL = -5,
    VIEW_SAVE_OK = -6,
    VIEW_OVERWRITE_NO = -7,
    VIEW_OVERWRITE_YES = -8,
    VIEW_EDIT = -9,
    VIEW_EDIT_CANCEL = -10,
    VIEW_EDIT_OK = -11,
    VIEW_NOT_SAVED_NO = -12,
    FILTER_CLEAR = -1,
    FILTER_CUSTOMIZE = -14,
    FILTER_SAVE = -15,
    FILTER_SAVE_CANCEL = -16,
    FILTER_SAVE_OK = -17,
    FILTER_OVERWRITE_NO = -18,
    FILTER_OVERWRITE_YES = -19,
    FILTER_EDIT = -20,
    FILTER_EDIT_CANCEL = -21,
    FILTER_EDIT_OK = -22,
    FILTER_NOT_SAVED_NO = -23,
};
// The "Yes" of a not-saved question: the entry in the high 16 bits, this in the low.
constexpr uint32_t VIEW_NOT_SAVED_YES_LOW = 0xFFF3;
constexpr uint32_t FILTER_NOT_SAVED_YES_LOW = 0xFFE8;
constexpr int32_t NAME_LENGTH_LIMIT = 20;

inline intptr_t make_yes_id(int32_t n, uint32_t low)
{
    return static_cast<intptr_t>(static_cast<int32_t>((static_cast<uint32_t>(n) << 16) | low));
}

std::vector<TABLE*>& live_tables();
void register_table(TABLE* table);
void unregister_table(TABLE* table);
} // namespace table_impl
