/*
 * Orders two table rows for a sort, with one comparator per column kind, chosen by number through
 * get_table_row_comparator. Each comparator first settles rows of different groups, then the
 * text-based ones place empty cells, and only then are the cell values compared. The direction
 * flag reaches only that last step, so reversing a column moves neither the groups nor the empty
 * cells. The code keeps no state between calls.
 */
#include "html/table_sort_comparators.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <string>

#include "html/html_element_node.h"
#include "platform/text_codecs.h"

namespace table_sort_comparators_impl
{
// The item is the row node itself, not the address of an array slot holding it, which is what
// qsort would pass.
const HTML_ELEMENT_NODE* row_of(const void* item)
{
    return static_cast<const HTML_ELEMENT_NODE*>(item);
}

// Rows of different groups keep their order: the groups rise down the table.
int32_t compare_groups(const HTML_ELEMENT_NODE* a, const HTML_ELEMENT_NODE* b)
{
    return a->sort_group > b->sort_group ? 1 : (a->sort_group < b->sort_group ? -1 : 0);
}

// Compares instead of subtracting, so far-apart int32 values cannot overflow and flip the sign.
template <typename T> int32_t in_value_order(T a, T b, int32_t descending)
{
    if (a > b)
        return descending ? -1 : 1;
    if (a < b)
        return descending ? 1 : -1;
    return 0;
}

// An absent cell after every present one, whatever the direction; 2 when both are
// present and the values decide.
int32_t order_missing(bool a_missing, bool b_missing)
{
    // Two absent cells tie. The 2 cannot be mistaken for an order, since real results are only -1,
    // 0 and 1.
    if (a_missing)
        return b_missing ? 0 : 1;
    return b_missing ? -1 : 2;
}

// A number at the start of a text (leading blanks and a sign allowed), kept within int32.
long read_clamped(const char* text)
{
    errno = 0;
    long value = std::strtol(text, nullptr, 10);
    // strtol saturates at the limits of long, so where long is 64 bits wide these bounds still
    // have work to do; text without a leading number gives 0.
    if (value > INT32_MAX)
        value = INT32_MAX;
    if (value < INT32_MIN)
        value = INT32_MIN;
    return value;
}

// Ranks run from 1 for C to 8 for RF, matched exactly including case; any other text gets 0 and so
// comes before C in ascending order.
int32_t position_rank(const char* text)
{
    static const char* const POSITIONS[] = {"C", "1B", "2B", "3B", "SS", "LF", "CF", "RF"};
    for (int32_t i = 0; i < 8; ++i)
        if (std::strcmp(text, POSITIONS[i]) == 0)
            return i + 1;
    return 0;
}

// The two texts of a text-based comparison, with the group and empty-cell rules applied;
// answers 2 when the values decide.
int32_t prepare(const void* a, const void* b, const char** text_a, const char** text_b)
{
    const HTML_ELEMENT_NODE* ra = row_of(a);
    const HTML_ELEMENT_NODE* rb = row_of(b);
    // On this early return the two text pointers are left unset, so callers must not use them
    // unless the answer is 2.
    if (const int32_t groups = compare_groups(ra, rb); groups != 0)
        return groups;
    *text_a = ra->sort_text.c_str();
    *text_b = rb->sort_text.c_str();
    return order_missing(**text_a == '\0', **text_b == '\0');
}
} // namespace table_sort_comparators_impl

// Drops the first dollar sign and every comma before parsing, because strtol would stop at them:
// "$1,250,000" becomes 1250000 and "-$500" becomes -500. Null or empty text gives 0.
int32_t read_money_cell(const char* text)
{
    using namespace table_sort_comparators_impl;
    std::string amount = text ? text : "";
    if (const size_t dollar = amount.find('$'); dollar != std::string::npos)
        amount.erase(dollar, 1);
    std::erase(amount, ',');
    return static_cast<int32_t>(read_clamped(amount.c_str()));
}

// Packs feet and inches into one sortable number, feet times 100 plus inches: 6'2" gives 602 and
// 6'11" gives 611. The factor leaves room for two-digit inches, so 5'11" (511) stays below 6'0"
// (600).
int32_t read_height_cell(const char* text)
{
    using namespace table_sort_comparators_impl;
    if (text == nullptr)
        return 0;
    const char* apostrophe = std::strchr(text, '\'');
    const char* quote = std::strchr(text, '"');
    long height = 0;
    if (apostrophe != nullptr && apostrophe > text)
        height = read_clamped(text) * 100;
    // Without an apostrophe the number is read from the start of the text, so 74" gives 74.
    if (quote != nullptr && quote > text)
        height += read_clamped(apostrophe != nullptr ? apostrophe + 1 : text);
    if (height > INT16_MAX)
        height = INT16_MAX;
    if (height < INT16_MIN)
        height = INT16_MIN;
    return static_cast<int32_t>(height);
}

// Reads the row's numeric sort_value directly, so no text is parsed here.
int32_t compare_table_rows_by_number(const void* a, const void* b, int32_t descending)
{
    using namespace table_sort_comparators_impl;
    if (const int32_t groups = compare_groups(row_of(a), row_of(b)); groups != 0)
        return groups;
    return in_value_order(row_of(a)->sort_value, row_of(b)->sort_value, descending);
}

int32_t compare_table_rows_by_text(const void* a, const void* b, int32_t descending)
{
    using namespace table_sort_comparators_impl;
    const char *text_a = nullptr, *text_b = nullptr;
    if (const int32_t early = prepare(a, b, &text_a, &text_b); early != 2)
        return early;
    const int32_t order = compare_ignoring_accents(text_a, text_b, false);
    // Comparing the result with 0 reduces it to its sign and applies the direction in one step.
    return in_value_order(order, 0, descending);
}

int32_t compare_table_rows_by_date(const void* a, const void* b, int32_t descending)
{
    using namespace table_sort_comparators_impl;
    const char *text_a = nullptr, *text_b = nullptr;
    if (const int32_t early = prepare(a, b, &text_a, &text_b); early != 2)
        return early;
    // A date is read day, month, year with one character between the parts; any other
    // length counts as no date.
    const bool a_date = std::strlen(text_a) == 10, b_date = std::strlen(text_b) == 10;
    if (const int32_t missing = order_missing(!a_date, !b_date); missing != 2)
        return missing;
    // Rearranges the parts into year, month, day so that plain text order is date order:
    // "05.11.2024" becomes "20241105". The offsets rely on the length check above.
    const auto key = [](const char* t)
    { return std::string(t + 6, 4) + std::string(t + 3, 2) + std::string(t, 2); };
    return in_value_order(key(text_a).compare(key(text_b)), 0, descending);
}

int32_t compare_table_rows_by_money(const void* a, const void* b, int32_t descending)
{
    using namespace table_sort_comparators_impl;
    const char *text_a = nullptr, *text_b = nullptr;
    if (const int32_t early = prepare(a, b, &text_a, &text_b); early != 2)
        return early;
    return in_value_order(read_money_cell(text_a), read_money_cell(text_b), descending);
}

int32_t compare_table_rows_by_height(const void* a, const void* b, int32_t descending)
{
    using namespace table_sort_comparators_impl;
    const char *text_a = nullptr, *text_b = nullptr;
    if (const int32_t early = prepare(a, b, &text_a, &text_b); early != 2)
        return early;
    return in_value_order(read_height_cell(text_a), read_height_cell(text_b), descending);
}

int32_t compare_table_rows_by_position(const void* a, const void* b, int32_t descending)
{
    using namespace table_sort_comparators_impl;
    const char *text_a = nullptr, *text_b = nullptr;
    if (const int32_t early = prepare(a, b, &text_a, &text_b); early != 2)
        return early;
    // Sorts by rank, not alphabetically, so 3B comes before SS and LF before CF.
    return in_value_order(position_rank(text_a), position_rank(text_b), descending);
}

TABLE_ROW_COMPARATOR get_table_row_comparator(int32_t sort_type)
{
    // The entries must stay in the order of TABLE_SORT_TYPE, whose values start at 1:
    // TABLE_SORT_MONEY is 4 and picks index 3.
    static constexpr TABLE_ROW_COMPARATOR COMPARATORS[] = {
        compare_table_rows_by_number, compare_table_rows_by_text,   compare_table_rows_by_date,
        compare_table_rows_by_money,  compare_table_rows_by_height, compare_table_rows_by_position,
    };
    if (sort_type < TABLE_SORT_NUMBER || sort_type > TABLE_SORT_POSITION)
        return nullptr;
    return COMPARATORS[sort_type - 1];
}
