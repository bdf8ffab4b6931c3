#pragma once
// Shared core of the fixed-size value tables (ARRAY_2D_LONG, ARRAY_2D_SHORT,
// ARRAY_2D_UCHAR, ARRAY_2D_CBOOL, ARRAY_3D_SHORT). Every access checks its indices;
// a bad index is reported in an error box ("CLASS::is_index_ok - invalid element_x")
// and the access does nothing (reads give 0). An array that could not be set up acts
// as empty, so every access to it is a bad index.
#include <cstdint>
#include <new>

namespace fixed_value_array_impl
{
// Checks each coordinate against its size (x, then y, then z) and reports the first
// bad one for the named class.
bool check_index(const char* class_name, const int32_t* coords, const int32_t* sizes, int dims);
// The element count of the sizes, or -1 (after a report) when a size is negative or
// the count does not fit in 32 bits.
int32_t count_elements(const char* class_name, const int32_t* sizes, int dims);
// Reports that the element array of the named class could not be allocated.
void report_allocation_failure(const char* class_name, int32_t count);

// A zeroed element array of the sizes, or null after a report (count then 0).
template <typename T>
T* allocate_elements(const char* class_name, const int32_t* sizes, int dims, int32_t& count)
{
    int32_t n = count_elements(class_name, sizes, dims);
    count = 0;
    if (n < 0)
        return nullptr;
    T* values = new (std::nothrow) T[n > 0 ? n : 1]();
    if (values == nullptr)
    {
        report_allocation_failure(class_name, n);
        return nullptr;
    }
    count = n;
    return values;
}

// Wrapping add for the element types (a table of counts that overflows wraps as the
// machine does instead of being undefined).
template <typename T>
T add_wrapping(T a, T b)
{
    return static_cast<T>(static_cast<int64_t>(a) + static_cast<int64_t>(b));
}
} // namespace fixed_value_array_impl

// Rectangular table of width x height values; element (x, y) at x + y * width.
// DERIVED names itself for the messages through a static class_name.
template <typename DERIVED, typename T>
class FIXED_ARRAY_2D
{
  public:
    int32_t width = 0;
    int32_t height = 0;
    int32_t count = 0;
    T* values = nullptr;

    FIXED_ARRAY_2D() = default;
    ~FIXED_ARRAY_2D() { free(); }
    FIXED_ARRAY_2D(const FIXED_ARRAY_2D&) = delete;
    FIXED_ARRAY_2D& operator=(const FIXED_ARRAY_2D&) = delete;

    // Sets the sizes and a zeroed element array (an earlier array is released first).
    // False, after a report, when the sizes are bad or memory fails: the array is then
    // empty.
    bool init(int32_t new_width, int32_t new_height)
    {
        free();
        const int32_t sizes[2] = {new_width, new_height};
        values = fixed_value_array_impl::allocate_elements<T>(DERIVED::class_name, sizes, 2, count);
        if (values == nullptr)
            return false;
        width = new_width;
        height = new_height;
        return true;
    }
    void free()
    {
        delete[] values;
        values = nullptr;
        width = height = count = 0;
    }
    int32_t index(int32_t x, int32_t y) const { return x + y * width; }
    bool is_index_ok(int32_t x, int32_t y) const
    {
        const int32_t coords[2] = {x, y};
        const int32_t sizes[2] = {width, height};
        return fixed_value_array_impl::check_index(DERIVED::class_name, coords, sizes, 2);
    }
    T get(int32_t x, int32_t y) const { return is_index_ok(x, y) ? values[index(x, y)] : T(); }
    void set(int32_t x, int32_t y, T value)
    {
        if (is_index_ok(x, y))
            values[index(x, y)] = value;
    }

  protected:
    void add_value(int32_t x, int32_t y, T value)
    {
        if (value == 0)
            return;
        if (is_index_ok(x, y))
            values[index(x, y)] = fixed_value_array_impl::add_wrapping(values[index(x, y)], value);
    }
    void subtract_value(int32_t x, int32_t y, T value)
    {
        if (value == 0)
            return;
        if (is_index_ok(x, y))
            values[index(x, y)] = static_cast<T>(static_cast<int64_t>(values[index(x, y)]) - value);
    }
    void fill_value(T value)
    {
        for (int32_t i = 0; i < count; ++i)
            values[i] = value;
    }
};
