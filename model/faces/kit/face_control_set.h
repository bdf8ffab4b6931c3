#pragma once
// The kit's control set (kit.ctl): the statistics of the four face groups over the 130
// face coefficients (50 symmetric shape, 30 asymmetric shape, 50 symmetric texture) and
// the directions along which age, gender, the mix axis between groups 4 and 1 and the
// weight move a face.
#include <cstdint>
#include <string>
#include <vector>

constexpr int32_t FACE_SYMMETRIC_SHAPE_COUNT = 50;
constexpr int32_t FACE_ASYMMETRIC_SHAPE_COUNT = 30;
constexpr int32_t FACE_SYMMETRIC_TEXTURE_COUNT = 50;
constexpr int32_t FACE_COEFFICIENT_COUNT = 130;
constexpr int32_t FACE_GROUP_COUNT = 4;
// The shape control that carries a face's weight.
constexpr int32_t FACE_WEIGHT_CONTROL = 21;
// Age at which the age direction adds nothing.
constexpr float FACE_BASE_AGE = 25.0f;

class FACE_CONTROL_SET
{
  public:
    // Reads kit.ctl; false with a problem text, leaving the set as it was.
    bool load(const std::string& path, std::string* problem);
    bool is_loaded() const { return loaded; }

    // Group 1..4 (others read as 4), coefficient 0..129.
    float get_mean(int32_t group, int32_t index) const { return mean[group_slot(group)][index]; }
    float get_deviation(int32_t group, int32_t index) const { return deviation[group_slot(group)][index]; }

    bool loaded = false;
    float mean[FACE_GROUP_COUNT][FACE_COEFFICIENT_COUNT] = {};
    float deviation[FACE_GROUP_COUNT][FACE_COEFFICIENT_COUNT] = {};
    float age_direction[FACE_COEFFICIENT_COUNT] = {};
    float gender_direction[FACE_COEFFICIENT_COUNT] = {};
    float mix_direction[FACE_COEFFICIENT_COUNT] = {};
    float weight_direction[FACE_COEFFICIENT_COUNT] = {};

  private:
    static int32_t group_slot(int32_t group) { return group >= 1 && group <= 4 ? group - 1 : 3; }
};
