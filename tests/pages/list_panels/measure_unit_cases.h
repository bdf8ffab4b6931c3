#pragma once

// A person's height and weight as the cards and lists show them in the units the user
// chose: one person of 183 cm and 215 lb, in each pair of units, and a guard that gives
// the settings back when a test ends.

#include <cstdint>

#include "util/utility_functions.h"

namespace measure_unit_cases
{
constexpr int16_t HEIGHT_CM = 183;
constexpr int16_t WEIGHT_LB = 215;

struct UNIT_CASE
{
    int32_t height_unit, weight_unit;
    const char* height_text;
    const char* weight_text;
};

inline constexpr UNIT_CASE CASES[] = {{HEIGHT_UNIT_FEET, WEIGHT_UNIT_POUNDS, "6' 0\"", "215 lbs"},
                                      {HEIGHT_UNIT_CENTIMETRES, WEIGHT_UNIT_KILOGRAMS, "183 cm", "97 kg"}};

// Sets a case's units for as long as it lives.
class UNITS_SET
{
  public:
    explicit UNITS_SET(const UNIT_CASE& c)
    {
        height_unit = c.height_unit;
        weight_unit = c.weight_unit;
    }
    ~UNITS_SET()
    {
        height_unit = kept_height;
        weight_unit = kept_weight;
    }
    UNITS_SET(const UNITS_SET&) = delete;
    UNITS_SET& operator=(const UNITS_SET&) = delete;

  private:
    int32_t kept_height = height_unit;
    int32_t kept_weight = weight_unit;
};
} // namespace measure_unit_cases
