#pragma once
// One face in the kit's coordinates: 130 coefficients in standard deviations of the
// face's group, the controls (age, gender, the two scales, the mix axis, weight), the
// group and the render seed. Its stored form is the 300-byte "VFC1" record that mean.fg
// and every stored person face hold:
//   magic "VFC1", byte order (0 little, 1 big), version 1, 2 reserved bytes;
//   130 int16 coefficients in thousandths (clamped to +-4000);
//   int16 age x 10, gender x 1000, symmetric scale x 1000, asymmetric scale x 1000,
//   mix x 1000, weight x 1000; uint8 group 1-4; a reserved byte; uint32 render seed;
//   14 zero bytes.
// The operations are the kit's face operations (reset, random face of a group, the
// control setters, the weight control) on this control set.
#include <cstdint>
#include <vector>

#include "model/faces/kit/face_control_set.h"

constexpr int32_t FACE_RECORD_SIZE = 300;

// Results of read_face_record.
constexpr int32_t FACE_RECORD_READ = 0;
constexpr int32_t FACE_RECORD_FAILED = 1;
constexpr int32_t FACE_RECORD_OTHER_ORDER = 2;

// The working copy of one face's coefficients (symmetric shape, asymmetric shape,
// symmetric texture).
struct FACE_COORD_BLOCK
{
    std::vector<float> symmetric_shape = std::vector<float>(FACE_SYMMETRIC_SHAPE_COUNT, 0.0f);
    std::vector<float> asymmetric_shape = std::vector<float>(FACE_ASYMMETRIC_SHAPE_COUNT, 0.0f);
    std::vector<float> symmetric_texture = std::vector<float>(FACE_SYMMETRIC_TEXTURE_COUNT, 0.0f);
    // The controls travel with the block so that a stored face comes back whole.
    float age = FACE_BASE_AGE;
    float gender = -1.0f;
    float symmetric_scale = 1.0f;
    float asymmetric_scale = 1.0f;
    float mix = 0.0f;
    float weight = 0.0f;
    int32_t group = 4;
    uint32_t render_seed = 0;
};

// Reads a stored record into the block. big_endian says which order the caller expects:
// a record of the other order answers FACE_RECORD_OTHER_ORDER and leaves the block.
int32_t read_face_record(const std::vector<uint8_t>& bytes, FACE_COORD_BLOCK& block, bool big_endian);
// Writes the record (always 300 bytes) in the given order.
std::vector<uint8_t> write_face_record(const FACE_COORD_BLOCK& block, bool big_endian);

class FACE_COORDINATES
{
  public:
    FACE_COORDINATES(const FACE_CONTROL_SET* set, int32_t symmetric_shape, int32_t asymmetric_shape,
                     int32_t symmetric_texture);

    // Holds the block's coefficients; false when the sizes do not match.
    bool set_face(const FACE_COORD_BLOCK& from);
    void get_face(FACE_COORD_BLOCK& to) const { to = block; }
    // Every coefficient 0: the group's average face.
    void reset();
    // Every coefficient drawn anew from a standard normal distribution (the program's
    // random draws); the group's statistics shape it when it is used.
    void randomize(int32_t group);
    // The controls. Part 0 is shape, 1 texture; both parts share one value here.
    void set_age(int32_t group, int32_t part, float age);
    void set_gender(int32_t group, int32_t part, float value);
    void set_symmetric_scale(int32_t group, int32_t part, float value);
    void set_asymmetric_scale(int32_t group, int32_t part, float value);
    void set_mix(int32_t from_group, int32_t to_group, float value);
    bool is_control_set_loaded() const { return control_set != nullptr && control_set->is_loaded(); }
    float get_shape_control(int32_t part, int32_t control) const;
    void set_shape_control(int32_t part, int32_t control, float value);

    // The effective coefficients a model step uses: group mean + deviation x coefficient
    // x scale, plus the age, gender, mix and weight terms. index runs over all 130 (50
    // symmetric shape, 30 asymmetric shape, 50 texture).
    float get_effective(const FACE_COORD_BLOCK& from, int32_t index) const;
    const FACE_COORD_BLOCK& get_block() const { return block; }
    FACE_COORD_BLOCK& edit_block() { return block; }

  private:
    const FACE_CONTROL_SET* control_set;
    FACE_COORD_BLOCK block;
};
