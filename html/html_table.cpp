/*
 * Keeps the column widths of one table and shares out pixels among the columns. Three parallel
 * arrays hold a column's current width, whether it is fixed, and its fixed width; they grow
 * together and columns are added on demand. set_min_span_width and spread_to_width first add up
 * what is there, then divide the difference among the columns that are not fixed, the last of
 * these taking the remainder.
 */
#include "html/html_table.h"

#include "platform/app_hooks.h"
#include "platform/kwel_string.h"
#include "util/log_file.h"

#include <algorithm>
#include <cstring>

namespace
{
// Limits the value while it still has 32 bits, before the cast to the 16-bit array element.
// Negative values are let through.
int16_t clamp_pixels(int32_t value)
{
    return static_cast<int16_t>(std::clamp<int32_t>(value, -HTML_MAX_PIXELS, HTML_MAX_PIXELS));
}
} // namespace

HTML_TABLE::~HTML_TABLE() { clear(); }

// The pointers are nulled so that the destructor can run after an explicit call, and so that
// set_column_count treats the next growth as a first allocation.
void HTML_TABLE::clear()
{
    delete[] widths;
    delete[] fixed;
    delete[] fixed_widths;
    widths = nullptr;
    fixed = nullptr;
    fixed_widths = nullptr;
    column_count = 0;
    allocated = 0;
}

// Only ever grows; a smaller count is ignored and a larger one is cut to the limit. A first call
// with 3 columns allocates 50 slots, so up to 50 just the count changes; the 51st column then
// moves everything to arrays of 51.
void HTML_TABLE::set_column_count(int32_t count)
{
    count = std::min(count, HTML_TABLE_MAX_COLUMNS);
    if (count <= column_count)
        return;
    if (count > allocated)
    {
        // Most tables never pass the first 50 columns; past them exactly the count.
        int32_t size = widths ? count : std::max(count, 50);
        int16_t* new_widths = new int16_t[size];
        uint8_t* new_fixed = new uint8_t[size];
        int16_t* new_fixed_widths = new int16_t[size];
        for (int32_t i = 0; i < size; ++i)
        {
            // Starts at 1 because get_column_width reports a width of 0 or less as an error. Spare
            // slots are filled too, since later growth within them only raises column_count.
            new_widths[i] = 1;
            new_fixed[i] = 0;
            new_fixed_widths[i] = 0;
        }
        if (widths)
        {
            std::memcpy(new_widths, widths, sizeof(int16_t) * column_count);
            std::memcpy(new_fixed, fixed, column_count);
            std::memcpy(new_fixed_widths, fixed_widths, sizeof(int16_t) * column_count);
        }
        delete[] widths;
        delete[] fixed;
        delete[] fixed_widths;
        widths = new_widths;
        fixed = new_fixed;
        fixed_widths = new_fixed_widths;
        allocated = size;
    }
    column_count = static_cast<int16_t>(count);
}

void HTML_TABLE::set_current_column(int32_t column)
{
    if (column < 0)
        return;
    if (column >= column_count)
        set_column_count(column + 1);
    // Columns past the limit all end up on the last one, as set_column_count would not create
    // them.
    current_column = static_cast<int16_t>(std::min(column, HTML_TABLE_MAX_COLUMNS - 1));
}

int16_t HTML_TABLE::get_column_width(int32_t column)
{
    if (!is_valid(column))
        return 0;
    if (widths[column] <= 0)
    {
        // Reported once per table, as widths are read again and again and each read would
        // otherwise bring up the message.
        if (!ratio_reported)
            error_msgbox("HTML_TABLE::get_column_width - column ratio should be greater than zero");
        ratio_reported = true;
        return 0;
    }
    return widths[column];
}

int32_t HTML_TABLE::get_total_width() const
{
    int32_t sum = 0;
    // Reads the array directly, so broken widths are added as they are and nothing is reported.
    for (int32_t i = 0; widths && i < column_count; ++i)
        sum += widths[i];
    return sum;
}

int32_t HTML_TABLE::get_span_width(int32_t first, int32_t span)
{
    int32_t sum = 0;
    // Clipped to the columns that exist: first -1 with a span of 3 adds columns 0 and 1.
    for (int32_t c = std::max(first, 0); c < first + span && c < column_count; ++c)
        sum += get_column_width(c);
    return sum;
}

void HTML_TABLE::fix_column(int32_t column, int32_t width)
{
    if (!is_valid(column))
        return;
    fixed[column] = 1;
    fixed_widths[column] = clamp_pixels(width);
}

void HTML_TABLE::widen_fixed_column(int32_t column, int32_t width)
{
    if (!is_valid(column) || !fixed[column])
        return;
    fixed_widths[column] = std::max(fixed_widths[column], clamp_pixels(width));
    // Both arrays are raised, so the current width cannot lag behind the new fixed width. Neither
    // is ever lowered here.
    widths[column] = std::max(widths[column], clamp_pixels(width));
}

bool HTML_TABLE::is_column_fixed(int32_t column) const { return is_valid(column) && fixed[column] != 0; }

int16_t HTML_TABLE::get_fixed_width(int32_t column) const { return is_valid(column) ? fixed_widths[column] : 0; }

void HTML_TABLE::set_min_column_width(int32_t column, int32_t width, int32_t span)
{
    if (!is_valid(column))
    {
        error_msgbox("HTML_TABLE::set_min_column_width - could not set column width");
        return;
    }
    if (widths[column] >= width)
        return;
    // For a span only the missing columns are created; sharing its width among them is the work of
    // set_min_span_width.
    if (span > 1)
    {
        if (column_count < column + span)
            set_column_count(column + span);
        return;
    }
    if (fixed[column])
        fixed_widths[column] = clamp_pixels(width);
    else
        widths[column] = clamp_pixels(width);
}

void HTML_TABLE::increase_column_width(int32_t column, int32_t amount)
{
    if (!is_valid(column))
    {
        error_msgbox("HTML_TABLE::increase_column_width - could not set column width");
        return;
    }
    widths[column] = clamp_pixels(widths[column] + amount);
}

void HTML_TABLE::set_min_span_width(int32_t first, int32_t width, int32_t span)
{
    int32_t sum = 0;
    int32_t free_count = 0;
    int32_t last_free = -1;
    for (int32_t c = first; c < first + span; ++c)
    {
        if (c >= 0 && c < column_count)
            sum += get_column_width(c);
        if (!is_column_fixed(c))
        {
            ++free_count;
            last_free = c;
        }
    }
    if (sum >= width || free_count == 0)
        return;
    // Fixed columns count in the sum but get nothing. With three free columns of 10 and a width of
    // 100, 70 are missing: each gets 23 and the last one the remaining 1, ending at 33, 33 and 34.
    int32_t share = (width - sum) / free_count;
    for (int32_t c = first; c < first + span; ++c)
    {
        if (!is_column_fixed(c))
            increase_column_width(c, share);
    }
    increase_column_width(last_free, (width - sum) - free_count * share);
}

void HTML_TABLE::spread_to_width(int32_t target)
{
    int32_t total = get_total_width();
    int32_t free_count = 0;
    int32_t last_free = -1;
    for (int32_t c = 0; c < column_count; ++c)
    {
        if (!fixed[c])
        {
            ++free_count;
            last_free = c;
        }
    }
    if (free_count == 0)
        return;
    // Negative when the table must shrink. From 100 to 90 with three free columns the share is -3,
    // as division truncates towards zero, and the last column takes the remaining -1 as well.
    int32_t share = (target - total) / free_count;
    bool narrowed_to_one = false;
    for (int32_t c = 0; c < column_count; ++c)
    {
        if (fixed[c])
            continue;
        int32_t amount = share + (c == last_free ? (target - total) - free_count * share : 0);
        // A column narrowed below its content still keeps one pixel, so it never reads
        // as a broken ratio on every later read.
        if (widths[c] + amount < 1)
        {
            amount = 1 - widths[c];
            narrowed_to_one = true;
        }
        increase_column_width(c, amount);
    }
    // Logged after the loop, once per call however many columns were hit. The table is then wider
    // than the target.
    if (narrowed_to_one)
        log_error("HTML_TABLE::spread_to_width - columns narrowed to 1 pixel");
}
