// Fielding, fielding experience and running ratings of a new player, each drawn from
// per-position decile weights and then shaped by a few rules, the league's creation
// modifiers and the player's age.
#include <algorithm>

#include "model/players/player.h"
#include "model/generation/rating_generation.h"
#include "util/random_numbers.h"

namespace rating_generation_fielding_impl
{
// Entry i weighs the ten ratings 10*i + 1 to 10*i + 10, so entry 0 stands for 1..10 and entry 19
// for 191..200. Only the proportions within a row matter: LOW adds up to 1 and P_INFIELD_RANGE to
// 102.6, and both are valid. A zero rules its ten ratings out of the draw.
typedef double DECILES[20];

// The fixed low table: always 1..10.
constexpr DECILES LOW = {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};

constexpr DECILES P_INFIELD_RANGE = {0, 10, 15, 20, 20, 15, 10, 5, 2, 2, 2, 1, 0.5, 0.1, 0, 0, 0, 0, 0, 0};
constexpr DECILES P_INFIELD_ERROR = {5, 10, 15, 20, 20, 15, 10, 5, 2, 2, 2, 1, 0.5, 0.1, 0, 0, 0, 0, 0, 0};
constexpr DECILES P_INFIELD_ARM = {0, 0, 0, 1, 2, 5, 10, 15, 20, 25, 20, 15, 10, 5, 2, 3, 1, 1, 0, 0};
constexpr DECILES P_DOUBLE_PLAY = {10, 20, 30, 20, 10, 5, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
constexpr DECILES P_OUTFIELD_RANGE = {5, 10, 15,  20,  20,  15,  10,  5,   2,   2,
                                      2, 1,  0.5, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1};
constexpr DECILES P_OUTFIELD_ARM = {5, 10, 15,  20,  20,  15,  10,  5,   2,   2,
                                    2, 1,  0.5, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1};
constexpr DECILES P_OUTFIELD_ERROR = {5, 10, 15, 20, 20, 15, 10, 5, 2, 2, 2, 1, 0.5, 0.1, 0.1, 0, 0, 0, 0, 0};

// Catchers have no tables for infield or outfield arm, because both are derived from the catcher
// arm drawn from C_CATCHER_ARM.
constexpr DECILES C_INFIELD_RANGE = {5, 20, 30, 20, 10, 5, 2, 1, 1, 1, 1, 1, 0.5, 0.1, 0, 0, 0, 0, 0, 0};
constexpr DECILES C_INFIELD_ERROR = {1, 2, 5, 10, 20, 30, 30, 20, 10, 5, 2, 1, 0, 0, 0, 0, 0, 0, 0, 0};
constexpr DECILES C_DOUBLE_PLAY = {10, 20, 30, 20, 10, 5, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
constexpr DECILES C_OUTFIELD_RANGE = {10, 20, 30, 30, 20, 15, 10, 5, 2, 1, 1, 0.5, 0.5, 0, 0, 0, 0, 0, 0, 0};
constexpr DECILES C_OUTFIELD_ERROR = {10, 20, 30, 20, 10, 5, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
constexpr DECILES C_CATCHER_ARM = {0, 1, 2, 5, 10, 15, 20, 30, 40, 40, 50, 50, 35, 25, 15, 10, 5, 5, 2, 2};
// The drawn value gets 25 added afterwards. Entry 0 is zero, so the lowest draw of 11 becomes 36
// and the highest of 200 becomes 225, which still fits a byte.
constexpr DECILES C_CATCHER_ABILITY = {0,  1,  2,  5,  10, 15, 20, 30, 40, 40,
                                       50, 30, 15, 15, 10, 10, 5,  5,  2,  2};

constexpr DECILES B1_INFIELD_RANGE = {5, 10, 15, 20, 20, 15, 10, 5, 2, 2, 2, 1, 0.5, 0.1, 0, 0, 0, 0, 0, 0};
constexpr DECILES B1_INFIELD_ERROR = {1, 2, 5,   10,  20,  30,  30,  20,  10,  5,
                                      2, 1, 0.5, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1};
constexpr DECILES B1_INFIELD_ARM = {5, 10, 20, 30, 30, 20, 10, 5, 1, 1, 0.1, 0.1, 0, 0, 0, 0, 0, 0, 0, 0};
constexpr DECILES B1_DOUBLE_PLAY = {10, 20, 30, 20, 10, 5, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
constexpr DECILES B1_OUTFIELD_RANGE = {5, 10, 15, 20, 20, 15, 10, 5, 2, 2, 2, 1, 0.5, 0, 0, 0, 0, 0, 0, 0};
constexpr DECILES B1_OUTFIELD_ARM = {5, 10, 20, 30, 20, 15, 10, 5, 2, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
constexpr DECILES B1_OUTFIELD_ERROR = {5, 10, 15, 20, 20, 15, 10, 5, 2, 2, 2, 1, 0.1, 0, 0, 0, 0, 0, 0, 0};

constexpr DECILES B2_INFIELD_RANGE = {0, 0, 0, 0, 1, 2, 5, 10, 20, 30, 30, 40, 40, 30, 20, 10, 5, 2, 2, 1};
constexpr DECILES B2_INFIELD_ERROR = {0, 0, 0, 0, 0, 2, 5, 10, 20, 30, 40, 40, 30, 20, 10, 5, 5, 2, 2, 1};
constexpr DECILES B2_INFIELD_ARM = {0, 1, 2, 5, 10, 20, 30, 20, 10, 5, 2, 1, 1, 1, 1, 0, 0, 0, 0, 0};
// Shared by second basemen and shortstops; third basemen have their own row. A change here moves
// both positions.
constexpr DECILES MIDDLE_DOUBLE_PLAY = {0, 0, 0, 0, 0, 0, 1, 2, 5, 10, 20, 30, 30, 30, 20, 20, 10, 10, 10, 5};
// Shared by second base, third base and shortstop, as is the outfield error row below; for the
// outfield arm only the shortstop has a row of his own.
constexpr DECILES INFIELD_OUTFIELD_RANGE = {1, 5, 10, 15, 20, 30, 40, 30, 20, 10,
                                            5, 5, 1,  1,  1,  0,  0,  0,  0,  0};
constexpr DECILES INFIELD_OUTFIELD_ARM = {20, 30, 20, 20, 10, 10, 5, 2, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
constexpr DECILES SS_OUTFIELD_ARM = {20, 30, 20, 20, 10, 10, 5, 2, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0};
constexpr DECILES INFIELD_OUTFIELD_ERROR = {5, 10, 15,  20, 20, 15, 10, 5, 2, 2,
                                            2, 1,  0.1, 0,  0,  0,  0,  0, 0, 0};

constexpr DECILES B3_INFIELD_RANGE = {0, 0, 0, 0, 1, 2, 5, 10, 20, 40, 40, 30, 20, 10, 5, 5, 2, 1, 0, 0};
constexpr DECILES B3_INFIELD_ERROR = {0, 0, 0, 0, 1, 2, 5, 10, 20, 30, 40, 40, 30, 20, 10, 5, 5, 2, 2, 1};
constexpr DECILES B3_INFIELD_ARM = {0, 0, 0, 0, 0, 0, 0, 1, 2, 5, 10, 15, 20, 25, 30, 30, 25, 25, 20, 10};
constexpr DECILES B3_DOUBLE_PLAY = {0, 0, 5, 10, 15, 25, 30, 25, 15, 10, 10, 5, 1, 1, 1, 0, 0, 0, 0, 0};

constexpr DECILES SS_INFIELD_RANGE = {0, 0, 0, 0, 0, 0, 0, 1, 2, 5, 10, 15, 20, 30, 40, 50, 40, 30, 20, 10};
constexpr DECILES SS_INFIELD_ERROR = {0, 0, 0, 0, 0, 2, 5, 10, 20, 30, 40, 40, 30, 20, 10, 5, 5, 2, 2, 1};
constexpr DECILES SS_INFIELD_ARM = {0, 0, 0, 0, 0, 0, 1, 5, 10, 15, 20, 30, 30, 20, 15, 10, 5, 3, 2, 1};

// Left and right field share the corner rows, while OUTFIELD_ARM serves center field as well.
constexpr DECILES CORNER_OUTFIELD_RANGE = {0, 0, 0, 0, 1, 1, 2, 5, 10, 20, 30, 30, 20, 10, 5, 2, 1, 0, 0, 0};
constexpr DECILES OUTFIELD_ARM = {0, 0, 0, 0, 1, 2, 5, 10, 20, 25, 30, 30, 25, 20, 10, 10, 5, 5, 2, 2};
constexpr DECILES CORNER_OUTFIELD_ERROR = {0, 0, 0, 0, 1, 1, 2, 5, 10, 20, 30, 30, 20, 10, 5, 2, 1, 1, 1, 1};
// The first non-zero weight is entry 9, so a center fielder draws at least 91 here, before the
// later scaling can lower it.
constexpr DECILES CF_OUTFIELD_RANGE = {0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 5, 10, 20, 30, 40, 30, 30, 20, 10, 10};
constexpr DECILES CF_OUTFIELD_ERROR = {0, 0, 0, 0, 1, 1, 2, 5, 10, 20, 30, 30, 30, 30, 20, 15, 10, 10, 5, 2};

// Left, center and right field have no speed row: their speed is taken from the outfield range
// already on the player.
constexpr DECILES P_SPEED = {20, 10, 15,  20,  20,  15,  10,  5,   2,   2,
                             2,  1,  0.5, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1};
constexpr DECILES C_SPEED = {30, 30, 20,  15,  10,  10,  10,  5,   2,   2,
                             2,  1,  0.5, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1};
// Also the row for a position that generate_running_ratings does not list, since its default case
// uses it.
constexpr DECILES B1_SPEED = {10, 20, 30, 40, 30, 20, 10, 5, 5, 5, 5, 5, 2, 1, 1, 0.1, 0.1, 0.1, 0.1, 0.1};
constexpr DECILES B3_SPEED = {0, 1, 2, 5, 10, 20, 30, 40, 20, 10, 10, 10, 5, 2, 2, 1, 1, 0.1, 0.1, 0.1};
constexpr DECILES MIDDLE_SPEED = {0, 0, 0, 0, 1, 2, 5, 10, 20, 30, 40, 40, 30, 20, 10, 10, 10, 5, 5, 2};

// A value from a decile table (the draw scales a copy of the weights).
uint8_t pick(const DECILES& table)
{
    double weights[20];
    std::copy(table, table + 20, weights);
    return static_cast<uint8_t>(std::clamp(get_random_rating_from_weights(weights), 0, 255));
}

int32_t clamp_to(int32_t value, int32_t low, int32_t high)
{
    return std::clamp(value, low, high);
}

// A rating close to the range: range - spread/2 + d(spread), within 1..200.
uint8_t near_range(int32_t range, int32_t spread)
{
    // With spread 40 and range 100 the result runs from 81 to 120; with spread 10 it runs from 96
    // to 105. The clamp to 1..200 keeps a range near zero from wrapping round in the byte.
    return static_cast<uint8_t>(clamp_to(range - spread / 2 + get_random_number(spread), 1, 200));
}

bool is_middle_infield(int32_t position)
{
    // Third base lies between second base and shortstop in the position numbering, so it counts as
    // middle infield here. The experience rules below depend on that.
    return position >= POSITION_SECOND_BASE && position <= POSITION_SHORTSTOP;
}

bool is_outfield(int32_t position)
{
    return position >= POSITION_LEFT_FIELD && position <= POSITION_RIGHT_FIELD;
}

// Rounds, then clamps in place. The low bound matters for a rating of 0: it stays 0 with low 0 but
// becomes 1 with low 1.
void scale(uint8_t* rating, double factor, int32_t low, int32_t high)
{
    *rating = static_cast<uint8_t>(clamp_to(round_to_long(*rating * factor), low, high));
}

// The experience given at a related position.
uint8_t draw_related_experience()
{
    // Two times in three the result is 21..150, otherwise 101..200, so the two ranges overlap
    // between 101 and 150.
    if (get_random_number(3) != 1)
        return static_cast<uint8_t>(20 + get_random_number(130));
    return static_cast<uint8_t>(100 + get_random_number(100));
}

// The near rule: a position close to the own one. Answers whether it decided.
bool apply_near_rule(int32_t own, int32_t k, uint8_t* experience)
{
    // The tests run in order and the first match decides. A corner outfielder or an infielder from
    // second base up gets first base for certain; a center fielder misses that test and gets it
    // only through the one-in-five draw of the last one. An outfielder gets both other outfield
    // positions for certain.
    bool assign = false;
    if (k == POSITION_CATCHER && get_random_number(4) == 1 &&
        (own == POSITION_FIRST_BASE || own == POSITION_THIRD_BASE))
        assign = true;
    else if (k == POSITION_FIRST_BASE && own >= POSITION_SECOND_BASE && own != POSITION_CENTER_FIELD)
        assign = true;
    else if (is_middle_infield(k) && is_middle_infield(own))
        assign = true;
    else if (is_outfield(own) && (get_random_number(5) == 1 || is_outfield(k)))
        assign = true;
    // Gives 121..200, higher on the whole than the general rule. When nothing matched, the
    // experience is left untouched and the caller goes on to the general rule.
    if (assign)
        *experience = static_cast<uint8_t>(120 + get_random_number(80));
    return assign;
}

// The fallback for a position the near rule did not decide, and the only rule for players who do
// not get the near rule at all. It leaves the experience as it was when no test matches.
void apply_general_rule(int32_t own, int32_t k, uint8_t* experience)
{
    bool assign = false;
    // One time in 300 a position is granted whatever the pairing. The draws stand before the
    // position tests, so they are consumed even when the positions do not fit; swapping the
    // operands would shift every later random number.
    if (get_random_number(300) == 1)
        assign = true;
    else if (get_random_number(5) == 1 && k == POSITION_FIRST_BASE &&
             (own == POSITION_THIRD_BASE || own == POSITION_LEFT_FIELD || own == POSITION_RIGHT_FIELD))
        assign = true;
    else if (get_random_number(5) == 1 && is_middle_infield(own) && k == POSITION_FIRST_BASE)
        assign = true;
    else if (is_middle_infield(own) && is_middle_infield(k))
        assign = get_random_bool();
    else if (is_outfield(own) && is_outfield(k))
        assign = get_random_bool() || k != POSITION_CENTER_FIELD;
    // A third baseman gets two separate one-in-five tries at first base, since he also counts as
    // middle infield: 1 - 0.8 * 0.8 = 36%, before the one-in-300 case. For an outfielder a corner
    // is certain, while center field is granted half the time.
    if (assign)
        *experience = draw_related_experience();
}
} // namespace rating_generation_fielding_impl

// Draws the ratings by position, then applies a random shrink and the league's modifier to them.
// It must run before the experience and running ratings, which read the results. Positions outside
// the switch return early and keep their ratings unscaled.
void generate_fielding_ratings(PLAYER* player, const CREATION_MODIFIERS& modifiers)
{
    using namespace rating_generation_fielding_impl;
    if (player == nullptr)
        return;
    FIELDING_RATINGS& f = player->fielding_ratings;
    const int32_t position = player->position;
    switch (position)
    {
    case POSITION_PITCHER:
        f.infield_range = pick(P_INFIELD_RANGE);
        f.infield_error = pick(P_INFIELD_ERROR);
        f.infield_arm = pick(P_INFIELD_ARM);
        f.turn_doubleplay = pick(P_DOUBLE_PLAY);
        f.outfield_range = pick(P_OUTFIELD_RANGE);
        f.outfield_arm = pick(P_OUTFIELD_ARM);
        f.outfield_error = pick(P_OUTFIELD_ERROR);
        f.catcher_arm = pick(LOW);
        f.catcher_ability = pick(LOW);
        break;
    case POSITION_FIRST_BASE:
        f.infield_range = pick(B1_INFIELD_RANGE);
        f.infield_error = pick(B1_INFIELD_ERROR);
        f.infield_arm = pick(B1_INFIELD_ARM);
        f.turn_doubleplay = pick(B1_DOUBLE_PLAY);
        f.outfield_range = pick(B1_OUTFIELD_RANGE);
        f.outfield_arm = pick(B1_OUTFIELD_ARM);
        f.outfield_error = pick(B1_OUTFIELD_ERROR);
        f.catcher_arm = pick(LOW);
        f.catcher_ability = pick(LOW);
        break;
    case POSITION_CATCHER:
        f.infield_range = pick(C_INFIELD_RANGE);
        f.infield_error = pick(C_INFIELD_ERROR);
        f.turn_doubleplay = pick(C_DOUBLE_PLAY);
        f.outfield_range = pick(C_OUTFIELD_RANGE);
        f.outfield_error = pick(C_OUTFIELD_ERROR);
        // Has to be drawn before the two arms below, which are set 11 to 30 points under it: a
        // catcher arm of 120 gives arms of 90..109, with a floor of 1.
        f.catcher_arm = pick(C_CATCHER_ARM);
        f.infield_arm = static_cast<uint8_t>(std::max(f.catcher_arm - 10 - get_random_number(20), 1));
        f.outfield_arm = static_cast<uint8_t>(std::max(f.catcher_arm - 10 - get_random_number(20), 1));
        f.catcher_ability = static_cast<uint8_t>(pick(C_CATCHER_ABILITY) + 25);
        // Half the time the catcher arm is replaced by a value from 19 below to 20 above the
        // ability, at most 200. The infield and outfield arms keep the distance to the first draw,
        // so they can end above the final catcher arm.
        if (get_random_bool())
            f.catcher_arm =
                static_cast<uint8_t>(clamp_to(f.catcher_ability - 20 + get_random_number(40), 1, 200));
        break;
    case POSITION_SECOND_BASE:
    case POSITION_THIRD_BASE:
    case POSITION_SHORTSTOP:
    {
        const bool second = position == POSITION_SECOND_BASE;
        const bool third = position == POSITION_THIRD_BASE;
        f.infield_range = pick(second ? B2_INFIELD_RANGE : third ? B3_INFIELD_RANGE : SS_INFIELD_RANGE);
        f.infield_error = pick(second ? B2_INFIELD_ERROR : third ? B3_INFIELD_ERROR : SS_INFIELD_ERROR);
        f.infield_arm = pick(second ? B2_INFIELD_ARM : third ? B3_INFIELD_ARM : SS_INFIELD_ARM);
        f.turn_doubleplay = pick(third ? B3_DOUBLE_PLAY : MIDDLE_DOUBLE_PLAY);
        // Half the infielders get an error rating tied to their range, replacing the table draw,
        // so the range has to be drawn first. Second basemen keep their double play rating from
        // the table in either case.
        if (get_random_bool())
        {
            f.infield_error = near_range(f.infield_range, 40);
            if (!second)
                f.turn_doubleplay = near_range(f.infield_range, 40);
        }
        f.outfield_range = pick(INFIELD_OUTFIELD_RANGE);
        f.outfield_arm = pick(position == POSITION_SHORTSTOP ? SS_OUTFIELD_ARM : INFIELD_OUTFIELD_ARM);
        f.outfield_error = pick(INFIELD_OUTFIELD_ERROR);
        f.catcher_arm = pick(LOW);
        f.catcher_ability = pick(LOW);
        break;
    }
    case POSITION_LEFT_FIELD:
    case POSITION_CENTER_FIELD:
    case POSITION_RIGHT_FIELD:
    {
        const bool center = position == POSITION_CENTER_FIELD;
        // Outfielders never draw an infield range; the other infield ratings sit near it.
        f.infield_error = near_range(f.infield_range, 10);
        // The range is read as it already stands on the player. If it is 0, the draw gives -4..5
        // and the clamp turns that into 1..5.
        f.turn_doubleplay = near_range(f.infield_range, 10);
        f.infield_arm = near_range(f.infield_range, 10);
        f.outfield_range = pick(center ? CF_OUTFIELD_RANGE : CORNER_OUTFIELD_RANGE);
        f.outfield_arm = pick(OUTFIELD_ARM);
        f.outfield_error = pick(center ? CF_OUTFIELD_ERROR : CORNER_OUTFIELD_ERROR);
        f.catcher_arm = pick(LOW);
        f.catcher_ability = pick(LOW);
        break;
    }
    default:
        return;
    }

    // Two players in three lose 11% on eight ratings; the catcher arm is left out.
    if (get_random_number(3) != 1)
    {
        uint8_t* shrunk[8] = {&f.catcher_ability, &f.infield_range,  &f.infield_error,  &f.infield_arm,
                              &f.turn_doubleplay, &f.outfield_range, &f.outfield_error, &f.outfield_arm};
        for (uint8_t* rating : shrunk)
            scale(rating, 0.89, 0, 255);
    }
    // A neutral modifier of 1.0 gives a factor of 1.1. A rating of 100 that was shrunk to 89 comes
    // back to 98, and one that was not shrunk goes to 110. Double play and catcher ability are not
    // in this list, so the league's modifier does not reach them.
    const double factor = modifiers.fielding + 0.1;
    uint8_t* scaled[7] = {&f.infield_range,  &f.infield_error, &f.infield_arm, &f.outfield_range,
                          &f.outfield_error, &f.outfield_arm,  &f.catcher_arm};
    for (uint8_t* rating : scaled)
        scale(rating, factor, 1, 255);
}

// Sets the own position first, then goes through the other fielding positions. Entries that no
// rule picks keep the value they had, so the experience is expected to be empty beforehand.
void generate_fielding_experience(PLAYER* player, int32_t generation_type)
{
    using namespace rating_generation_fielding_impl;
    if (player == nullptr)
        return;
    const int32_t own = player->position;
    if (own < POSITION_PITCHER || own > POSITION_RIGHT_FIELD)
        return;
    // Type 0 keeps the full 200 one time in five and type 1 half the time; otherwise both get
    // 151..200. Any other type gets 200.
    uint8_t own_experience = 200;
    if (generation_type == 0 && get_random_number(5) != 1)
        own_experience = static_cast<uint8_t>(150 + get_random_number(50));
    else if (generation_type == 1 && get_random_number(2) != 1)
        own_experience = static_cast<uint8_t>(150 + get_random_number(50));
    player->fielding_experience[own] = own_experience;
    // Pitchers get no second position, and the reduction for age below does not apply to them
    // either.
    if (own == POSITION_PITCHER)
        return;

    // Drawn once per player, not per position: two players in five have the near rule tried at
    // every position, the others at none.
    const int32_t n = get_random_number(5);
    for (int32_t k = POSITION_CATCHER; k <= POSITION_RIGHT_FIELD; ++k)
    {
        // A position the player rates below 11 at is skipped, which is why the fielding ratings
        // have to be in place by now.
        if (k == own || player->get_fielding_rating_at(static_cast<int16_t>(k), false) < 11)
            continue;
        uint8_t* experience = &player->fielding_experience[k];
        if (n <= 2 && apply_near_rule(own, k, experience))
            continue;
        apply_general_rule(own, k, experience);
    }

    if (player->age < 19)
    {
        // Gives 0.8 at 18, 0.6 at 17, 0.4 at 16, 0.2 at 15 and the floor of 0.1 from 14 down. The
        // own position is reduced too: 200 at age 17 becomes 120.
        const double factor = std::max(0.1, 1.0 - 0.2 * (19 - player->age));
        for (int32_t k = POSITION_CATCHER; k <= POSITION_RIGHT_FIELD; ++k)
            if (player->fielding_experience[k] != 0)
                scale(&player->fielding_experience[k], factor, 0, 255);
    }
}

// Builds speed first, derives stealing from it and baserunning from stealing. Outfielders need
// their outfield range set beforehand, and the speed tier is read from the shared generation_tier,
// which the batting draw sets, so that draw has to come first for the same player.
void generate_running_ratings(PLAYER* player, const CREATION_MODIFIERS& modifiers)
{
    using namespace rating_generation_fielding_impl;
    if (player == nullptr)
        return;
    const int32_t age = player->age;
    const int32_t range = player->fielding_ratings.outfield_range;
    int32_t speed;
    switch (player->position)
    {
    case POSITION_PITCHER:
        speed = pick(P_SPEED);
        break;
    case POSITION_CATCHER:
        speed = pick(C_SPEED);
        break;
    case POSITION_THIRD_BASE:
        speed = pick(B3_SPEED);
        break;
    case POSITION_SECOND_BASE:
    case POSITION_SHORTSTOP:
        speed = pick(MIDDLE_SPEED);
        break;
    case POSITION_LEFT_FIELD:
    case POSITION_RIGHT_FIELD:
        speed = clamp_to(range + 50 - get_random_number(100), 1, 200);
        break;
    case POSITION_CENTER_FIELD:
        speed = clamp_to(range + 20 - get_random_number(40), 1, 200);
        break;
    default:
        speed = pick(B1_SPEED);
        break;
    }
    // Three in four players over 30 keep 70% of their speed at 31 and 10 points less each further
    // year: 30% at 35. From 38 on the product is zero or negative, and the clamp makes it 1.
    if (age > 30 && get_random_number(4) != 1)
        speed = clamp_to(round_to_long((380 - 10 * age) * speed / 100.0), 1, 200);
    // Takes off 16..20. The test for more than 30 keeps the result at 11 or above.
    if (speed > 30 && get_random_bool())
        speed -= 15 + get_random_number(5);
    // The raise for players under 25 stops at 170, so a young 160 becomes 200 while 170 loses 5%
    // like everyone else's speed.
    speed = round_to_long(speed * (age < 25 && speed < 170 ? 1.25 : 0.95));
    // Placed after the cuts above so that they cannot undo it: a player of the speed tier leaves
    // here with at least 130. The steps below can still lower him.
    if (speed < 130 && generation_tier.tier_speed)
        speed = 130 + get_random_number(70);
    // Only half of the modifier's distance from 1 counts: 1.2 scales speed by 1.1.
    speed = clamp_to(round_to_long((modifiers.speed + 1) / 2 * speed), 1, 255);
    if (get_random_bool() && speed < 100)
        speed = round_to_long(speed * 0.8);

    // Each test makes a fresh draw, so the branches are taken 9, 6, 4 and 8 times in 27. The third
    // puts stealing 50 to 99 below speed, which gives fast players who seldom steal; the others
    // centre on speed, give or take 40, 50 or 30.
    int32_t stealing;
    if (get_random_number(3) == 1)
        stealing = speed + 40 - get_random_number(80);
    else if (get_random_number(3) == 1)
        stealing = speed + 50 - get_random_number(100);
    else if (get_random_number(3) == 1)
        stealing = speed - 100 + get_random_number(50);
    else
        stealing = speed + 30 - get_random_number(60);
    stealing = clamp_to(stealing, 1, 200);
    // The lift stays on the rating's scale: a stealer past 200 would run on nearly every
    // other time on first, and a handful of them steal far more bases than any season has.
    if (get_random_bool())
        speed = round_to_long(speed * 0.8);
    else
        stealing = std::min(round_to_long(stealing * 1.2), 200);

    // Follows the stealing rating after its lift, from 40 below to 39 above, and not the speed,
    // which may just have been cut by a fifth without changing stealing.
    int32_t baserunning = stealing + 40 - get_random_number(80);
    if (get_random_bool())
        baserunning -= 20;
    // Clamped before narrowing, since a value outside 0..255 would wrap in the byte. Speed may
    // reach 255, while the other two ratings stop at 200.
    player->running_ratings.speed = static_cast<uint8_t>(clamp_to(speed, 0, 255));
    player->running_ratings.stealing = static_cast<uint8_t>(clamp_to(stealing, 0, 255));
    player->running_ratings.baserunning = static_cast<uint8_t>(clamp_to(baserunning, 1, 200));
}
