/*
 * Holds a three-dimensional table in one flat block of 16-bit values. Reads and writes of an
 * element pass is_index_ok first, so a refused index reads as 0 and changes nothing.
 */
#include "platform/array_3d_short.h"

ARRAY_3D_SHORT::~ARRAY_3D_SHORT() { free(); }

bool ARRAY_3D_SHORT::init(int32_t new_width, int32_t new_height, int32_t new_depth)
{
    free();
    const int32_t sizes[3] = {new_width, new_height, new_depth};
    values = fixed_value_array_impl::allocate_elements<int16_t>(class_name, sizes, 3, count);
    if (values == nullptr)
        return false;
    // The sizes are stored only once the block exists; until then they are the zeros free() left.
    width = new_width;
    height = new_height;
    depth = new_depth;
    return true;
}

void ARRAY_3D_SHORT::free()
{
    // Deleting null does nothing, and the pointer is nulled afterwards, so init, the destructor
    // and callers may call this repeatedly.
    delete[] values;
    values = nullptr;
    width = height = depth = count = 0;
}

bool ARRAY_3D_SHORT::is_index_ok(int32_t x, int32_t y, int32_t z) const
{
    const int32_t coords[3] = {x, y, z};
    const int32_t sizes[3] = {width, height, depth};
    return fixed_value_array_impl::check_index(class_name, coords, sizes, 3);
}

int16_t ARRAY_3D_SHORT::get(int32_t x, int32_t y, int32_t z) const
{
    return is_index_ok(x, y, z) ? values[index(x, y, z)] : 0;
}

void ARRAY_3D_SHORT::set(int32_t x, int32_t y, int32_t z, int16_t value)
{
    if (is_index_ok(x, y, z))
        values[index(x, y, z)] = value;
}

void ARRAY_3D_SHORT::add(int32_t x, int32_t y, int32_t z, int16_t value)
{
    if (value == 0)
        return;
    if (is_index_ok(x, y, z))
        values[index(x, y, z)] = static_cast<int16_t>(values[index(x, y, z)] + value);
}

void ARRAY_3D_SHORT::subtract(int32_t x, int32_t y, int32_t z, int16_t value)
{
    if (value == 0)
        return;
    if (is_index_ok(x, y, z))
        values[index(x, y, z)] = static_cast<int16_t>(values[index(x, y, z)] - value);
}
