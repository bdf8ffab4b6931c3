// A face in the kit's coordinates: its stored record and the face operations.
#include "model/faces/kit/face_coordinates.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "model/faces/kit/kit_file_reader.h"
#include "util/random_numbers.h"

namespace face_coordinates_impl
{
// Converts a face between its stored record and a block of floats, and combines a block with the
// control set into the coefficients a model step uses. The block holds offsets in standard
// deviations plus the controls; the setters just change it, and get_effective() works out the
// result anew on each call. Reading, writing and get_effective() all go through coefficient_at(),
// which maps one index 0..129 onto the three vectors, so they agree on the order.
constexpr int32_t coefficient_limit = 4000;

// Rounds to the nearest thousandth and clamps before narrowing, so a large value saturates instead
// of wrapping: with limit 4000, 0.5 gives 500 and 5.2 gives 4000. The limit must itself fit an
// int16.
int16_t to_thousandths(float value, int32_t limit)
{
    const long v = std::lround(static_cast<double>(value) * 1000.0);
    return static_cast<int16_t>(std::clamp<long>(v, -limit, limit));
}

// A standard normal value from two of the program's draws (Box-Muller), so that a face
// follows whatever stream its maker routes the draws to.
float draw_normal()
{
    // The divisor is one more than the argument, so even a draw of 1000000 stays below 1 and its
    // logarithm below 0, which keeps the root real.
    const double u1 = get_random_number(1000000) / 1000001.0;
    const double u2 = get_random_number(1000000) / 1000001.0;
    return static_cast<float>(std::sqrt(-2.0 * std::log(u1)) * std::cos(6.283185307179586 * u2));
}

// Index 85 becomes 35 after the symmetric shapes and 5 after the asymmetric ones, so it is
// symmetric_texture[5]. There is no range check: the index must be 0..129 and the vectors must
// have their full 50, 30 and 50 entries.
float* coefficient_at(FACE_COORD_BLOCK& block, int32_t index)
{
    if (index < FACE_SYMMETRIC_SHAPE_COUNT)
        return &block.symmetric_shape[static_cast<size_t>(index)];
    index -= FACE_SYMMETRIC_SHAPE_COUNT;
    if (index < FACE_ASYMMETRIC_SHAPE_COUNT)
        return &block.asymmetric_shape[static_cast<size_t>(index)];
    return &block.symmetric_texture[static_cast<size_t>(index - FACE_ASYMMETRIC_SHAPE_COUNT)];
}
} // namespace face_coordinates_impl

int32_t read_face_record(const std::vector<uint8_t>& bytes, FACE_COORD_BLOCK& block, bool big_endian)
{
    using namespace face_coordinates_impl;
    if (bytes.size() != static_cast<size_t>(FACE_RECORD_SIZE))
        return FACE_RECORD_FAILED;
    KIT_FILE_READER reader(bytes);
    if (!reader.read_header("VFC1", nullptr))
        return FACE_RECORD_FAILED;
    // Answered separately from a failure, so the caller can tell a sound header in the other byte
    // order from a damaged record.
    if (reader.is_big_endian() != big_endian)
        return FACE_RECORD_OTHER_ORDER;
    FACE_COORD_BLOCK fresh;
    bool ok = reader.skip(2);
    for (int32_t i = 0; i < FACE_COEFFICIENT_COUNT && ok; ++i)
    {
        int16_t v = 0;
        // An out-of-range value still lands in fresh, which is dropped when ok is false; the
        // caller's block is not touched until every field has passed.
        ok = reader.read_i16(v) && v >= -coefficient_limit && v <= coefficient_limit;
        *coefficient_at(fresh, i) = v / 1000.0f;
    }
    int16_t controls[6] = {};
    for (int16_t& c : controls)
        ok = ok && reader.read_i16(c);
    uint8_t group = 0;
    ok = ok && reader.read_u8(group) && group >= 1 && group <= 4 && reader.skip(1) &&
         reader.read_u32(fresh.render_seed);
    if (!ok)
        return FACE_RECORD_FAILED;
    // Undoes the scaling of the record: a stored 255 is age 25.5, while the other controls are in
    // thousandths.
    fresh.age = controls[0] / 10.0f;
    fresh.gender = controls[1] / 1000.0f;
    fresh.symmetric_scale = controls[2] / 1000.0f;
    fresh.asymmetric_scale = controls[3] / 1000.0f;
    fresh.mix = controls[4] / 1000.0f;
    fresh.weight = controls[5] / 1000.0f;
    fresh.group = group;
    block = fresh;
    return FACE_RECORD_READ;
}

std::vector<uint8_t> write_face_record(const FACE_COORD_BLOCK& block, bool big_endian)
{
    using namespace face_coordinates_impl;
    std::vector<uint8_t> out{'V', 'F', 'C', '1', static_cast<uint8_t>(big_endian ? 1 : 0), 1, 0, 0};
    // coefficient_at() takes a block it may change, so the const input is copied first.
    FACE_COORD_BLOCK copy = block;
    for (int32_t i = 0; i < FACE_COEFFICIENT_COUNT; ++i)
        put_kit_u16(out, static_cast<uint16_t>(to_thousandths(*coefficient_at(copy, i), coefficient_limit)),
                    big_endian);
    // Dividing by 100 before the factor of 1000 leaves age x 10: 25.5 becomes 0.255 and is stored
    // as 255.
    put_kit_u16(out, static_cast<uint16_t>(to_thousandths(block.age / 100.0f, 32767)), big_endian);
    for (float v : {block.gender, block.symmetric_scale, block.asymmetric_scale, block.mix, block.weight})
        put_kit_u16(out, static_cast<uint16_t>(to_thousandths(v, 32767)), big_endian);
    // read_face_record() rejects groups outside 1..4, so the group is clamped here to keep the
    // record readable.
    out.push_back(static_cast<uint8_t>(std::clamp(block.group, 1, 4)));
    out.push_back(0);
    put_kit_u32(out, block.render_seed, big_endian);
    // The fields end at byte 286 (8 header, 260 coefficients, 12 controls, 6 for group, reserved
    // byte and seed); zeros fill the last 14.
    out.resize(FACE_RECORD_SIZE, 0);
    return out;
}

FACE_COORDINATES::FACE_COORDINATES(const FACE_CONTROL_SET* set, int32_t symmetric_shape, int32_t asymmetric_shape,
                                   int32_t symmetric_texture)
    : control_set(set)
{
    block.symmetric_shape.assign(static_cast<size_t>(std::max(0, symmetric_shape)), 0.0f);
    block.asymmetric_shape.assign(static_cast<size_t>(std::max(0, asymmetric_shape)), 0.0f);
    block.symmetric_texture.assign(static_cast<size_t>(std::max(0, symmetric_texture)), 0.0f);
}

bool FACE_COORDINATES::set_face(const FACE_COORD_BLOCK& from)
{
    // All three sizes are compared before anything is copied, so a refused block leaves the
    // current face as it was.
    if (from.symmetric_shape.size() != block.symmetric_shape.size() ||
        from.asymmetric_shape.size() != block.asymmetric_shape.size() ||
        from.symmetric_texture.size() != block.symmetric_texture.size())
        return false;
    block = from;
    return true;
}

// Clears the mix along with the coefficients, but keeps age, gender, both scales, weight, group
// and render seed.
void FACE_COORDINATES::reset()
{
    std::fill(block.symmetric_shape.begin(), block.symmetric_shape.end(), 0.0f);
    std::fill(block.asymmetric_shape.begin(), block.asymmetric_shape.end(), 0.0f);
    std::fill(block.symmetric_texture.begin(), block.symmetric_texture.end(), 0.0f);
    block.mix = 0.0f;
}

// A group outside 1..4 becomes 4, the same fallback the control set uses. The controls, mix
// included, stay as they are. Each coefficient takes two draws, so a face of 130 uses 260 from the
// random stream.
void FACE_COORDINATES::randomize(int32_t group)
{
    block.group = group >= 1 && group <= 4 ? group : 4;
    for (auto* part : {&block.symmetric_shape, &block.asymmetric_shape, &block.symmetric_texture})
        for (float& v : *part)
            v = std::clamp(face_coordinates_impl::draw_normal(), -4.0f, 4.0f);
}

void FACE_COORDINATES::set_age(int32_t group, int32_t part, float age)
{
    block.age = age;
}

void FACE_COORDINATES::set_gender(int32_t group, int32_t part, float value)
{
    block.gender = value;
}

void FACE_COORDINATES::set_symmetric_scale(int32_t group, int32_t part, float value)
{
    block.symmetric_scale = std::max(0.01f, value);
}

void FACE_COORDINATES::set_asymmetric_scale(int32_t group, int32_t part, float value)
{
    block.asymmetric_scale = std::max(0.01f, value);
}

void FACE_COORDINATES::set_mix(int32_t from_group, int32_t to_group, float value)
{
    block.mix = value;
}

// The weight, control 21 of part 0, is the one shape control held; any other pair reads as 0 and
// is ignored when set.
float FACE_COORDINATES::get_shape_control(int32_t part, int32_t control) const
{
    return part == 0 && control == FACE_WEIGHT_CONTROL ? block.weight : 0.0f;
}

void FACE_COORDINATES::set_shape_control(int32_t part, int32_t control, float value)
{
    if (part == 0 && control == FACE_WEIGHT_CONTROL)
        block.weight = value;
}

// With mean 0.2, deviation 0.5, coefficient 2 and scale 1 the base is 1.2; age 35 with an age
// direction of 0.01 adds 10 x 0.01, giving 1.3. The face comes from the argument, not from this
// object's own block. Without a control set, or with an index outside 0..129, the answer is 0.
float FACE_COORDINATES::get_effective(const FACE_COORD_BLOCK& from, int32_t index) const
{
    if (control_set == nullptr || index < 0 || index >= FACE_COEFFICIENT_COUNT)
        return 0.0f;
    // The cast just satisfies coefficient_at(); the block is read and not changed.
    FACE_COORD_BLOCK& b = const_cast<FACE_COORD_BLOCK&>(from);
    const bool asymmetric =
        index >= FACE_SYMMETRIC_SHAPE_COUNT && index < FACE_SYMMETRIC_SHAPE_COUNT + FACE_ASYMMETRIC_SHAPE_COUNT;
    const bool shape = index < FACE_SYMMETRIC_SHAPE_COUNT + FACE_ASYMMETRIC_SHAPE_COUNT;
    // The setters' lower bound is applied again because a block from a record or from edit_block()
    // has not passed through them. Texture coefficients use the symmetric scale.
    const float scale = std::max(0.01f, asymmetric ? b.asymmetric_scale : b.symmetric_scale);
    const size_t slot = static_cast<size_t>(index);
    float value = control_set->get_mean(b.group, index) +
                  control_set->get_deviation(b.group, index) * *face_coordinates_impl::coefficient_at(b, index) * scale;
    value += control_set->age_direction[slot] * (b.age - FACE_BASE_AGE);
    value += control_set->gender_direction[slot] * b.gender;
    value += control_set->mix_direction[slot] * b.mix;
    // Weight moves the first 80 coefficients, the shapes, and leaves the texture alone.
    if (shape)
        value += control_set->weight_direction[slot] * b.weight;
    return value;
}
