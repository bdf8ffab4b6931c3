#pragma once
// What the development curves and events share: short names for the draws, a view of
// one rating (overall, vs-left, vs-right, talent and hidden target) and the speed
// limits of the world.
#include <algorithm>
#include <cstdint>

#include "model/generation/player_development.h"
#include "model/players/player.h"
#include "util/random_numbers.h"

namespace player_development_shared
{
inline int32_t draw(int32_t n) { return get_random_number(n); }
inline bool coin() { return get_random_bool(); }
inline int32_t round_int(double x) { return round_to_long(x); }

// Rolls are stored positive; a damaged negative one still gives a remainder in range.
inline int32_t roll_mod(int32_t roll, int32_t m)
{
    const int32_t r = roll % m;
    return r < 0 ? r + m : r;
}

// One stored rating field of either width.
class RATING_FIELD
{
  public:
    RATING_FIELD() = default;
    explicit RATING_FIELD(uint8_t* field) : narrow(field) {}
    explicit RATING_FIELD(int16_t* field) : wide(field) {}
    int32_t get() const { return narrow != nullptr ? *narrow : (wide != nullptr ? *wide : 0); }
    void set(int32_t value) const
    {
        if (narrow != nullptr)
            *narrow = static_cast<uint8_t>(std::clamp(value, 0, 255));
        else if (wide != nullptr)
            *wide = static_cast<int16_t>(std::clamp(value, -32768, 32767));
    }
    // Lowers by k, never below 1; raises by k, never above the cap.
    void lower(int32_t k) const { set(std::max(get() - k, 1)); }
    void raise(int32_t k, int32_t cap) const { set(std::min(get() + k, cap)); }

  private:
    uint8_t* narrow = nullptr;
    int16_t* wide = nullptr;
};

// One developed rating: O overall, L and R the split sides, T the talent the user
// sees, G the hidden talent target.
struct RATING
{
    RATING_FIELD o, l, r, t, g;
};

template <typename FIELD>
RATING batting_rating(PLAYER& p, FIELD BATTING_RATINGS::*member)
{
    return {RATING_FIELD(&(p.batting_ratings_overall.*member)), RATING_FIELD(&(p.batting_ratings_vsl.*member)),
            RATING_FIELD(&(p.batting_ratings_vsr.*member)), RATING_FIELD(&(p.batting_ratings_talent.*member)),
            RATING_FIELD(&(p.batting_talent_target.*member))};
}

inline RATING pitching_rating(PLAYER& p, uint8_t PITCHING_RATINGS::*member, uint8_t PITCHING_TALENT_TARGET::*target)
{
    return {RATING_FIELD(&(p.pitching_ratings_overall.*member)), RATING_FIELD(&(p.pitching_ratings_vsl.*member)),
            RATING_FIELD(&(p.pitching_ratings_vsr.*member)), RATING_FIELD(&(p.pitching_ratings_talent.*member)),
            RATING_FIELD(&(p.pitching_talent_target.*target))};
}

// With one coin the step stays; otherwise a second coin makes it one more or one less.
inline int32_t jitter(int32_t k)
{
    if (coin())
        return k;
    return coin() ? k + 1 : k - 1;
}

// A random test: passes when the limit is above draw(range); a range of 0 or below
// always passes.
inline bool limit_passes(int32_t limit, int32_t range) { return range <= 0 || limit > draw(range); }

// Growth limit S and aging limit A from the world's speed settings.
int32_t growth_limit(bool pitcher, int32_t age);
int32_t aging_limit(bool pitcher);
} // namespace player_development_shared
