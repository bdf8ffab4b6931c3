/*
 * Checks indices and sizes for the fixed-size value tables and shows what fails in an error box.
 * allocate_elements in the header calls count_elements before it allocates, and is_index_ok there
 * passes the coordinates and sizes of an access to check_index.
 */
#include "platform/fixed_value_array.h"

#include "platform/app_hooks.h"

#include <cinttypes>
#include <cstdio>

namespace fixed_value_array_impl
{
bool check_index(const char* class_name, const int32_t* coords, const int32_t* sizes, int dims)
{
    // One name per axis, so dims must not exceed 3.
    static constexpr const char* axis_names[3] = {"element_x", "element_y", "element_z"};
    for (int i = 0; i < dims; ++i)
    {
        if (coords[i] < 0 || coords[i] >= sizes[i])
        {
            char text[128];
            std::snprintf(text, sizeof text, "%s::is_index_ok - invalid %s", class_name, axis_names[i]);
            error_msgbox(text);
            return false;
        }
    }
    return true;
}

int32_t count_elements(const char* class_name, const int32_t* sizes, int dims)
{
    int64_t n = 1;
    bool ok = true;
    for (int i = 0; i < dims && ok; ++i)
    {
        if (sizes[i] < 0)
            ok = false;
        else
            n *= sizes[i];
        // Tested after each factor, so the 64-bit product cannot overflow: 65536 x 32768 gives
        // 2147483648, one more than INT32_MAX, and is refused. A size of 0 is accepted and counts
        // 0.
        if (n > INT32_MAX)
            ok = false;
    }
    if (ok)
        return static_cast<int32_t>(n);
    char text[160];
    if (dims == 3)
        std::snprintf(text, sizeof text, "%s::init - invalid size %" PRId32 " x %" PRId32 " x %" PRId32, class_name,
                      sizes[0], sizes[1], sizes[2]);
    else
        std::snprintf(text, sizeof text, "%s::init - invalid size %" PRId32 " x %" PRId32, class_name, sizes[0],
                      sizes[1]);
    error_msgbox(text);
    return -1;
}

void report_allocation_failure(const char* class_name, int32_t count)
{
    char text[160];
    std::snprintf(text, sizeof text, "%s::init - unable to allocate %" PRId32 " elements", class_name, count);
    error_msgbox(text);
}
} // namespace fixed_value_array_impl
