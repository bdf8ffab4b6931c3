#pragma once
// The orders of a report table's rows when a sortable column head is clicked, one per
// kind of column (numbers, names, dates, money, heights, positions). Rows carry their
// group (only the sortable block's rows share one, so every other row keeps its place)
// and the clicked cell as a number or a text. The last argument is nonzero for the
// largest first. Results are -1, 0 or 1, and each order is strict: an empty cell (and a
// date that is not 10 characters long) sorts after every other cell in both directions,
// and a name that begins another sorts first.
#include <cstdint>

// The column kinds of the sortable heads' classes hsn, hsc, hsd, hsu, hsf and hsp.
enum TABLE_SORT_TYPE : int32_t
{
    TABLE_SORT_NUMBER = 1,
    TABLE_SORT_TEXT = 2,
    TABLE_SORT_DATE = 3,
    TABLE_SORT_MONEY = 4,
    TABLE_SORT_HEIGHT = 5,
    TABLE_SORT_POSITION = 6,
};

int32_t compare_table_rows_by_number(const void* a, const void* b, int32_t descending);
int32_t compare_table_rows_by_text(const void* a, const void* b, int32_t descending);
int32_t compare_table_rows_by_date(const void* a, const void* b, int32_t descending);
int32_t compare_table_rows_by_money(const void* a, const void* b, int32_t descending);
int32_t compare_table_rows_by_height(const void* a, const void* b, int32_t descending);
int32_t compare_table_rows_by_position(const void* a, const void* b, int32_t descending);

// The comparator of a column kind; null for any other number.
typedef int32_t (*TABLE_ROW_COMPARATOR)(const void* a, const void* b, int32_t descending);
TABLE_ROW_COMPARATOR get_table_row_comparator(int32_t sort_type);

// The values the money and height columns are read as.
int32_t read_money_cell(const char* text);
int32_t read_height_cell(const char* text);
