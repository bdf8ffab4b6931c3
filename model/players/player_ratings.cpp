// Ratings into defence, best positions and expected lines, and back.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "model/players/player.h"
#include "model/players/player_fielding_pair.h"
#include "util/random_numbers.h"

namespace player_ratings_impl
{
// One rating that enters a position's defence. A floor above 0 is both the least the
// rating must reach (unless the player has experience there) and the point from which
// the component is stretched to the full scale.
struct DEFENCE_COMPONENT
{
    // A pointer to the member and not a value, so one table serves the true and the shown ratings
    // alike.
    uint8_t FIELDING_RATINGS::*rating;
    double weight;
    int32_t floor;
};

// Only the first component_count entries may be read: a position with three components fills the
// fourth with a null member pointer.
struct POSITION_DEFENCE
{
    DEFENCE_COMPONENT components[4];
    int32_t component_count;
    double divisor;
};

// Positions 1 to 9. The weights of a position add up to 1; the divisors are smaller,
// which is why a defensive rating may exceed 200.
constexpr POSITION_DEFENCE position_defence[9] = {
    // pitcher
    {{{&FIELDING_RATINGS::infield_range, 0.6, 10},
      {&FIELDING_RATINGS::infield_error, 0.25, 0},
      {&FIELDING_RATINGS::infield_arm, 0.1, 0},
      {&FIELDING_RATINGS::turn_doubleplay, 0.05, 0}},
     4,
     0.4},
    // catcher
    {{{&FIELDING_RATINGS::catcher_ability, 0.3, 10},
      {&FIELDING_RATINGS::catcher_arm, 0.65, 10},
      {&FIELDING_RATINGS::infield_error, 0.05, 0},
      {nullptr, 0.0, 0}},
     3,
     0.8},
    // first base
    {{{&FIELDING_RATINGS::infield_range, 0.6, 0},
      {&FIELDING_RATINGS::infield_error, 0.3, 0},
      {&FIELDING_RATINGS::infield_arm, 0.05, 0},
      {&FIELDING_RATINGS::turn_doubleplay, 0.05, 0}},
     4,
     0.55},
    // second base
    {{{&FIELDING_RATINGS::infield_range, 0.55, 40},
      {&FIELDING_RATINGS::infield_error, 0.2, 50},
      {&FIELDING_RATINGS::infield_arm, 0.05, 10},
      {&FIELDING_RATINGS::turn_doubleplay, 0.2, 60}},
     4,
     0.8},
    // third base
    {{{&FIELDING_RATINGS::infield_range, 0.55, 40},
      {&FIELDING_RATINGS::infield_error, 0.2, 40},
      {&FIELDING_RATINGS::infield_arm, 0.15, 60},
      {&FIELDING_RATINGS::turn_doubleplay, 0.1, 20}},
     4,
     0.8},
    // shortstop
    {{{&FIELDING_RATINGS::infield_range, 0.55, 70},
      {&FIELDING_RATINGS::infield_error, 0.2, 50},
      {&FIELDING_RATINGS::infield_arm, 0.05, 60},
      {&FIELDING_RATINGS::turn_doubleplay, 0.2, 60}},
     4,
     0.9},
    // left field
    {{{&FIELDING_RATINGS::outfield_range, 0.75, 40},
      {&FIELDING_RATINGS::outfield_error, 0.15, 40},
      {&FIELDING_RATINGS::outfield_arm, 0.1, 40},
      {nullptr, 0.0, 0}},
     3,
     0.7},
    // center field
    {{{&FIELDING_RATINGS::outfield_range, 0.85, 90},
      {&FIELDING_RATINGS::outfield_error, 0.1, 40},
      {&FIELDING_RATINGS::outfield_arm, 0.05, 40},
      {nullptr, 0.0, 0}},
     3,
     0.9},
    // right field
    {{{&FIELDING_RATINGS::outfield_range, 0.7, 40},
      {&FIELDING_RATINGS::outfield_error, 0.15, 40},
      {&FIELDING_RATINGS::outfield_arm, 0.15, 40},
      {nullptr, 0.0, 0}},
     3,
     0.65},
};

// The weighted sum of the position's components (positions 1 to 9); false when a floor
// is not met. The shown form tests its floors even where experience would excuse them.
bool defence_sum(const FIELDING_RATINGS& ratings, const POSITION_DEFENCE& defence, int32_t exp,
                 bool always_test_floors, double& sum)
{
    // An experience of 100 or more excuses a rating below its floor, unless the caller insists on
    // the test.
    if (exp < 100 || always_test_floors)
    {
        for (int32_t i = 0; i < defence.component_count; i++)
        {
            const DEFENCE_COMPONENT& c = defence.components[i];
            // Leaves sum untouched, so callers must look at the result before they use it.
            if (c.floor > 0 && ratings.*c.rating < c.floor)
                return false;
        }
    }

    sum = 0.0;
    for (int32_t i = 0; i < defence.component_count; i++)
    {
        const DEFENCE_COMPONENT& c = defence.components[i];
        const int32_t r = ratings.*c.rating;
        // With a floor of 40 a rating of 120 becomes 80 * 200 / 160 = 100, and 200 stays 200. An
        // experienced fielder below the floor gets a negative value, 20 becoming -25, which pulls
        // the sum down.
        const double value = c.floor > 0 ? static_cast<double>((r - c.floor) * 200) / (200 - c.floor) : r;
        sum += c.weight * value;
    }
    return true;
}

// The rating of the sum, scaled by the factor: at least 1 where he has the experience.
int16_t defence_rating(double sum, const POSITION_DEFENCE& defence, int32_t exp, double factor)
{
    // Ratings of 200 throughout give a sum of 200, which is 222 at shortstop and 500 for a
    // pitcher; a byte would not hold that.
    const int16_t rating = static_cast<int16_t>(round_to_long(sum / defence.divisor * factor));
    if (rating > 0)
        return rating;
    // Below 100 experience the floors were tested, so the sum cannot be negative and the result
    // here is 0. With experience the sum may be negative, and he still gets 1.
    return exp >= 100 ? 1 : rating;
}

// Shared by the true and the shown form.
int16_t compute_defence(const FIELDING_RATINGS& ratings, const uint8_t experience[10], int16_t position,
                        bool scale_by_experience, bool always_test_floors)
{
    // The experience table has entries 0 to 9 only: check before reading it.
    if (position < 0 || position > 9)
        return 0;
    const int32_t exp = experience[position];
    // Position 0 has no row in the table, so it has to be answered before the index position - 1
    // is formed.
    if (position == 0)
        return exp >= 100 ? 1 : 0;

    const POSITION_DEFENCE& defence = position_defence[position - 1];
    double sum = 0.0;
    if (!defence_sum(ratings, defence, exp, always_test_floors, sum))
        return 0;
    // An experience of 200 counts in full and 100 halves the rating. Without scaling, experience
    // still decides about the floors and the minimum of 1.
    return defence_rating(sum, defence, exp, scale_by_experience ? exp / 200.0 : 1.0);
}

// The true form with and without the scaling, from one sum.
FIELDING_RATING_PAIR compute_defence_pair(const FIELDING_RATINGS& ratings, const uint8_t experience[10],
                                          int16_t position)
{
    // Follows compute_defence step by step with the floors tested in its true form; a change to
    // one has to be made in the other, or the pair and the single rating will disagree.
    if (position < 0 || position > 9)
        return {};
    const int32_t exp = experience[position];
    if (position == 0)
    {
        const int16_t rating = exp >= 100 ? 1 : 0;
        return {rating, rating};
    }
    const POSITION_DEFENCE& defence = position_defence[position - 1];
    double sum = 0.0;
    // A missed floor does not depend on the scaling, so both halves of the pair are 0.
    if (!defence_sum(ratings, defence, exp, false, sum))
        return {};
    return {defence_rating(sum, defence, exp, exp / 200.0), defence_rating(sum, defence, exp, 1.0)};
}

// The limits must themselves lie within 0 to 255, as the result is cast to a byte.
uint8_t clamp_rating(int32_t value, int32_t low, int32_t high)
{
    return static_cast<uint8_t>(std::clamp(value, low, high));
}

// A rating that is only rounded still has to fit its byte.
uint8_t fit_byte(int32_t value)
{
    return static_cast<uint8_t>(std::clamp(value, 0, 255));
}

int32_t babip_to_rating(double babip)
{
    return babip <= 0.3 ? round_to_long((babip - 0.1) * 500)
                        : round_to_long((babip - 0.3) * 1000) + 100;
}

// Index of a position in the priority list of the best-position choice: catcher, SS,
// 2B, CF, 3B, RF, LF, 1B; 8 for any other.
constexpr int32_t position_priority[8] = {2, 6, 4, 8, 5, 9, 7, 3};

// A lower index means a scarcer position. The 8 for an unlisted position makes its bonus in the
// scores below 0.
int32_t get_priority_index(int32_t position)
{
    for (int32_t i = 0; i < 8; i++)
        if (position_priority[i] == position)
            return i;
    return 8;
}
// The best position of a fielder whose stored position is set (not a pitcher).
int32_t work_out_best_position(const PLAYER& player)
{
    // Entries 0, 1 and 10 stay 0, so a stored position without a fielding rating can be looked up
    // like the rest.
    int32_t rating[11] = {};
    for (int32_t p = 2; p <= 9; p++)
        rating[p] = player.get_fielding_rating_at(static_cast<int16_t>(p), true);

    int32_t best = 2;
    // The strict comparison keeps the lower position number when two ratings are equal.
    for (int32_t p = 3; p <= 9; p++)
        if (rating[p] > rating[best])
            best = p;
    const int32_t stored = player.position;
    // He can play nowhere, so there is nothing better to offer than what is stored.
    if (rating[best] <= 0)
        return stored;

    int32_t first_good = 0;
    // Finds the scarcest position he plays decently, which is the first above 50 in priority order
    // and not the highest rating.
    for (int32_t p : position_priority)
    {
        if (rating[p] > 50)
        {
            first_good = p;
            break;
        }
    }
    if (first_good == 0)
        return stored;

    const int32_t stored_rating = stored <= 10 ? rating[stored] : 0;
    // The bonus runs from 160 for a catcher down to 20 at first base, in steps of 20, so a scarce
    // position can win with a lower rating.
    const int32_t score_first = rating[first_good] + 20 * (8 - get_priority_index(first_good));
    const int32_t score_stored = stored_rating + 20 * (8 - get_priority_index(stored));
    // As the highest rating, first base gets no bonus at all, which makes it the easiest of the
    // positions to displace.
    const int32_t score_best = rating[best] + (best == POSITION_FIRST_BASE
                                                   ? 0
                                                   : 20 * (8 - get_priority_index(best)));
    // With 80 at shortstop and 150 in left field, the scores are 80 + 140 = 220 and 150 + 40 =
    // 190, so he is a shortstop.
    if (score_first > score_best)
        return first_good;
    // A tie keeps the stored position, so a player does not move without a gain.
    if (score_best > score_stored)
        return best;
    return stored;
}
} // namespace player_ratings_impl

int16_t PLAYER::get_fielding_rating_at(int16_t position, bool scale_by_experience) const
{
    return player_ratings_impl::compute_defence(fielding_ratings, fielding_experience, position,
                                                scale_by_experience, false);
}

// Experience is the true one even in the shown form; what differs is the set of ratings and that
// the floors hold for experienced fielders too.
int16_t PLAYER::get_shown_fielding_rating_at(int16_t position, bool scale_by_experience) const
{
    return player_ratings_impl::compute_defence(shown_fielding_ratings, fielding_experience,
                                                position, scale_by_experience, true);
}

FIELDING_RATING_PAIR get_fielding_ratings_at(const PLAYER& player, int16_t position)
{
    return player_ratings_impl::compute_defence_pair(player.fielding_ratings, player.fielding_experience,
                                                     position);
}

// Fills the player's memo and returns a reference into it, although the player is const. The next
// call after a change of ratings or experience rewrites the same pairs, so a caller who needs the
// old ones must copy them.
const FIELDING_PAIRS& get_fielding_ratings_at_every_position(const PLAYER& player)
{
    // Zeroed first, because the bytes beyond the copied fields are compared as well and have to be
    // the same on every call.
    uint64_t inputs[3] = {};
    auto* bytes = reinterpret_cast<uint8_t*>(inputs);
    // The key is the raw bytes of the ratings and the experience. If either grows beyond 24 bytes
    // together, the build stops here instead of the copy running past the buffer.
    static_assert(sizeof(FIELDING_RATINGS) + sizeof(player.fielding_experience) <= sizeof(inputs));
    std::memcpy(bytes, &player.fielding_ratings, sizeof(FIELDING_RATINGS));
    std::memcpy(bytes + sizeof(FIELDING_RATINGS), player.fielding_experience, sizeof(player.fielding_experience));
    FIELDING_PAIRS_MEMO& memo = player.fielding_pairs_memo;
    // A difference in any bit leaves a 1 in the combined word, so the result is 0 only when all
    // three words match.
    if (memo.held && ((memo.inputs[0] ^ inputs[0]) | (memo.inputs[1] ^ inputs[1]) | (memo.inputs[2] ^ inputs[2])) == 0)
        return memo.pairs;
    for (int16_t p = 1; p <= 9; ++p)
    {
        const FIELDING_RATING_PAIR pair = get_fielding_ratings_at(player, p);
        // Positions start at 1 and the arrays at 0: shortstop, position 6, is stored at index 5.
        memo.pairs.scaled[p - 1] = pair.scaled;
        memo.pairs.unscaled[p - 1] = pair.unscaled;
    }
    std::memcpy(memo.inputs, inputs, sizeof(inputs));
    memo.held = true;
    return memo.pairs;
}

// Answers from two stores: cached_main_position, which is believed without a check, and behind it
// a memo tied to its inputs. It can also change the stored position, so it is not a plain getter.
int32_t PLAYER::get_best_position()
{
    using player_ratings_impl::work_out_best_position;
    if (position == POSITION_PITCHER)
        return POSITION_PITCHER;
    // The ratings are not compared here, so a change in fielding shows only after
    // cached_main_position has been set below 1 again.
    if (cached_main_position >= 1)
        return cached_main_position;
    // Written to the player and not to a local: from now on he is stored as a first baseman. It
    // must come before the key is built, as the position is part of it.
    if (position == POSITION_NONE)
        position = POSITION_FIRST_BASE;
    // The answer is a function of the stored position and the true fielding alone, which
    // mostly stay as they were from one day to the next.
    uint64_t inputs[3] = {};
    auto* bytes = reinterpret_cast<uint8_t*>(inputs);
    static_assert(sizeof(FIELDING_RATINGS) + sizeof(fielding_experience) + sizeof(position) <= sizeof(inputs));
    std::memcpy(bytes, &fielding_ratings, sizeof(FIELDING_RATINGS));
    std::memcpy(bytes + sizeof(FIELDING_RATINGS), fielding_experience, sizeof(fielding_experience));
    // The position takes the byte after the experience, because the stored position competes in
    // the choice and the same fielding can lead to another answer.
    bytes[sizeof(FIELDING_RATINGS) + sizeof(fielding_experience)] = position;
    BEST_POSITION_MEMO& memo = best_position_memo;
    if (!memo.held || ((memo.inputs[0] ^ inputs[0]) | (memo.inputs[1] ^ inputs[1]) | (memo.inputs[2] ^ inputs[2])) != 0)
    {
        memo.answer = work_out_best_position(*this);
        std::memcpy(memo.inputs, inputs, sizeof(inputs));
        memo.held = true;
    }
    cached_main_position = memo.answer;
    return memo.answer;
}

// Turns ratings into a line per 550 at-bats and then scales its counts to at_bats. The player is
// const but the ratings are not: a babip of 0 is replaced in the caller's set. Of the player
// himself only the running speed is read, and not even that with a fixed triples share.
void PLAYER::batting_ratings_to_rates(BATTING_RATES* rates, BATTING_RATINGS* ratings,
                                      int32_t at_bats, bool fixed_triples_share) const
{
    const int32_t c = ratings->contact;
    const int32_t g = ratings->gap;
    const int32_t e = ratings->eye;
    const int32_t k = ratings->strikeouts;
    const int32_t p = ratings->power;

    // The pieces meet at .265 for a contact of 100; 50 gives .165 and 150 gives .315. The figure
    // serves only to find a missing babip, and the average returned below comes from babip,
    // strikeouts and home runs.
    const double contact_average = c > 100 ? (c - 100) / 1000.0 + 0.265 : c / 500.0 + 0.065;

    // A gap of 70 means 20 doubles and triples together. Speed only decides how they are divided,
    // so their sum always leads back to the same gap.
    const double extra_base_hits = g / 3.5;
    double triples;
    if (fixed_triples_share)
        triples = extra_base_hits / 7.0;
    else if (running_ratings.speed > 89)
        triples = extra_base_hits / (9 - round_to_long(running_ratings.speed / 50.0));
    else
        triples = extra_base_hits / 13.0;
    double doubles = extra_base_hits - triples;

    // A power of 100 is 16 home runs in both pieces; 50 gives 8 and 200 gives 50.
    double home_runs = p > 100 ? (p - 100) * 34.0 / 100.0 + 16.0 : p * 16.0 / 100.0;
    double walks = e > 100 ? e - 50.0 : e * 0.5;
    // A high rating means few strikeouts: 70 gives 130, 100 gives 100 and 150 gives 60. The line
    // would pass below 10 for ratings above 212, hence the minimum that follows.
    double strikeouts = k > 100 ? (200 - k) * 0.8 + 20.0 : 200.0 - k;
    strikeouts = std::max(strikeouts, 10.0);

    if (ratings->babip == 0)
    {
        // A set without a babip rating gets the one its contact implies.
        const double in_play = 550.0 - strikeouts - home_runs;
        // Contact 100 with 16 home runs and 100 strikeouts: 145.75 hits less 16 over 434 balls in
        // play is about .299, a babip rating of 99.
        const double implied =
            in_play > 0.0 ? (contact_average * 550.0 - home_runs) / in_play : contact_average;
        // The lower limit of 1 keeps the result from being 0, which would read as missing the next
        // time.
        ratings->babip = player_ratings_impl::clamp_rating(
            player_ratings_impl::babip_to_rating(implied), 1, 250);
    }
    const int32_t b = ratings->babip;
    const double babip = b > 100 ? (b - 100) / 1000.0 + 0.3 : b / 500.0 + 0.1;

    // At least 1, since the slugging rate below divides by it.
    const double ab = std::max(at_bats, 1);
    // Has to be worked out before the scaling, while home runs and strikeouts still stand for 550
    // at-bats. Being a rate, it then holds for any number of at-bats.
    const double average = (home_runs + (550.0 - strikeouts - home_runs) * babip) / 550.0;
    double hit_by_pitch = ratings->hp;

    if (at_bats != 550)
    {
        // For 275 at-bats the counts are halved; babip and average are rates and stay.
        const double scale = ab / 550.0;
        doubles *= scale;
        triples *= scale;
        home_runs *= scale;
        walks *= scale;
        hit_by_pitch *= scale;
        strikeouts *= scale;
    }

    rates->babip = babip;
    rates->at_bats = ab;
    rates->average = average;
    rates->doubles = doubles;
    rates->triples = triples;
    rates->home_runs = home_runs;
    rates->walks = walks;
    rates->strikeouts = strikeouts;
    rates->hit_by_pitch = hit_by_pitch;
    rates->plate_appearances = ab + hit_by_pitch + walks;
    rates->hits = ab * average;
    rates->slugging = (rates->hits + doubles + 2.0 * triples + 3.0 * home_runs) / ab;
    rates->on_base = (rates->hits + walks + hit_by_pitch) / rates->plate_appearances;
}

// The way back from batting_ratings_to_rates. Its thresholds, such as 16 home runs or 50 walks,
// are per 550 at-bats and nothing here rescales, so a line for another number of at-bats would
// give wrong ratings.
void PLAYER::batting_rates_to_ratings(BATTING_RATES* rates, BATTING_RATINGS* ratings)
{
    using player_ratings_impl::clamp_rating;
    // Filled in on the caller's line, because the balls in play below are counted from the
    // at-bats.
    if (rates->at_bats == 0.0)
        rates->at_bats = 550.0;

    // Lines with nothing in play (or nonsense counts) keep the BABIP they had.
    const double in_play = rates->at_bats - rates->strikeouts - rates->home_runs;
    if (in_play > 0.0)
        rates->babip = (rates->hits - rates->home_runs) / in_play;
    ratings->babip = clamp_rating(player_ratings_impl::babip_to_rating(rates->babip), 1, 250);

    const double average = rates->average;
    // Contact follows the average that the line really has: .265 gives 100 and .280 gives 115.
    ratings->contact = clamp_rating(average <= 0.265
                                        ? round_to_long((average - 0.065) * 500)
                                        : round_to_long((average - 0.265) * 1000) + 100,
                                    1, 250);
    ratings->gap =
        player_ratings_impl::fit_byte(round_to_long((rates->doubles + rates->triples) * 3.5));

    const double hr = rates->home_runs;
    // The factor 0.0625 is 1 / 16: 8 home runs give 50, and above 16 each 34 add 100, so 33 give
    // 150.
    const int32_t power = hr <= 16.0 ? round_to_long(hr * 0.0625 * 100)
                                     : round_to_long((hr - 16.0) / 34.0 * 100) + 100;
    // Power alone may go up to 350, which is why it is not stored as a byte.
    ratings->power = static_cast<int16_t>(std::clamp(power, 1, 350));

    const double walks = rates->walks;
    ratings->eye = clamp_rating(walks <= 50.0 ? round_to_long(walks * 2)
                                              : round_to_long(walks - 50.0) + 100,
                                1, 250);

    const double k = rates->strikeouts;
    // Fewer strikeouts rate higher: 60 give (60 - 20) / -0.8 + 200 = 150, and 130 give 70.
    ratings->strikeouts = clamp_rating(k <= 100.0 ? round_to_long((k - 20.0) / -0.8 + 100) + 100
                                                  : 100 - round_to_long(k - 100.0),
                                       1, 250);
    ratings->hp = player_ratings_impl::fit_byte(round_to_long(rates->hit_by_pitch));
}

// Builds the pitcher's line per 550 at-bats around base_babip, the BABIP of an average pitcher,
// scales the counts to at_bats and returns the rounded innings. Movement and control also enter
// home runs and strikeouts, so pitching_rates_to_ratings has to undo them in order.
int32_t PLAYER::pitching_ratings_to_rates(PITCHING_RATES* rates, const PITCHING_RATINGS* ratings,
                                          double base_babip, int32_t at_bats,
                                          bool skip_personal_adjustments) const
{
    const int32_t s = ratings->stuff;
    const int32_t c = ratings->control;
    const int32_t m = ratings->movement;

    // Both pieces give 50 walks at a control of 100; 150 gives 30, and the minimum of 5 holds from
    // about 213 upward.
    double walks = c > 100 ? std::max((200 - c) / 2.5 + 10.0, 5.0) : 150.0 - c;

    // Home runs depend on movement for nine tenths and on control for one tenth. With both at 100
    // this is 100, which makes 20 home runs.
    const int32_t v = round_to_long(0.9 * m + 0.1 * c);
    double home_runs = v > 200 ? 2.0 : std::max((200 - v) / 5.0, 2.0);

    // Stuff 95 with movement and control at 100 gives 90 + 10 = 100 strikeouts. The result is held
    // between 1 and 200.
    const int32_t w = round_to_long(s / 0.95 * 0.9 + (m + c) * 0.5 * 0.1);
    double strikeouts = w > 200 ? 200.0 : (w >= 1 ? w : 1.0);

    // Good pitchers gain little and weak ones lose much: an average rating of 150 lowers the BABIP
    // by 0.005, while one of 50 raises it by about 0.045.
    const int32_t q = (c + m) / 2 - 100;
    double babip = c + m >= 200 ? base_babip - q / 10000.0 : base_babip - q / 1100.0;

    if (!skip_personal_adjustments)
    {
        // Applies to a knuckleballer who throws no fastball; with both pitches nothing is taken
        // off.
        if (pitching_ratings_misc.knuckleball > 0 && pitching_ratings_misc.fastball == 0)
            babip -= 0.007;
        // Centred on a height of 183 and a ground_fly of 54, where both terms are 0. Ten more of
        // either adds 0.002 and 0.005.
        babip += (height - 183) * 0.0002;
        babip -= (54 - pitching_ratings_misc.ground_fly) * 0.0005;
    }

    double balks = ratings->balk;
    double hit_batters = ratings->hp;
    double wild_pitches = ratings->wild_pitch;
    // A count of 0 or less has no line to scale to; take the smallest one.
    const double ab = std::max(at_bats, 1);
    if (at_bats != 550)
    {
        const double scale = ab / 550.0;
        balks *= scale;
        hit_batters *= scale;
        wild_pitches *= scale;
        strikeouts *= scale;
        walks *= scale;
        home_runs *= scale;
    }

    rates->at_bats = ab;
    rates->walks = walks;
    rates->home_runs = home_runs;
    rates->strikeouts = strikeouts;
    rates->babip = babip;
    rates->balks = balks;
    rates->hit_batters = hit_batters;
    rates->wild_pitches = wild_pitches;
    rates->batters_faced = walks + ab + hit_batters;
    // Uses the scaled counts with the scaled at-bats, so it must stay after the scaling; babip is
    // a rate and needs none.
    rates->hits = home_runs + (ab - strikeouts - home_runs) * babip;
    rates->average = rates->hits / ab;
    const int32_t innings =
        round_to_long((rates->batters_faced - hit_batters - walks - rates->hits + 10.0) / 3.0);
    rates->innings = innings;
    // With no innings era is not written and keeps what the caller's rates held. The formula is
    // the one project_scouted_line applies to its counts, and the two should be changed together.
    if (innings > 0 && rates->batters_faced > 0.0)
    {
        const double hits = rates->hits;
        rates->era = ((1.255 * (hits - home_runs) + 4.0 * home_runs) * 0.89 +
                      0.475 * (walks + hit_batters)) *
                         (hits + walks + hit_batters) / rates->batters_faced * 9.0 / innings -
                     0.56;
    }
    return innings;
}

// Control has to come first, then movement, then stuff, because each later rating takes out the
// share the earlier ones had in its count. The counts are read as per 550 at-bats, and babip is
// not used.
void PLAYER::pitching_rates_to_ratings(const PITCHING_RATES* rates, PITCHING_RATINGS* ratings)
{
    using player_ratings_impl::clamp_rating;
    const double walks = rates->walks;
    // The two pieces meet at 100 for 50 walks: 90 walks give 60, and 30 give 150.
    const int32_t control =
        std::clamp(walks >= 50.0 ? 100 - round_to_long(walks - 50.0)
                                 : round_to_long((walks - 10.0) * -2.5 + 100) + 100,
                   1, 250);
    const int32_t d = round_to_long(rates->home_runs * 5);
    // Undoes the tenth that control had in the home runs. 16 home runs with a control of 80 stand
    // for 120, plus a tenth of the 40 between them, so 124.
    const int32_t movement =
        std::clamp((200 - d) + round_to_long((200 - d - control) * 0.1), 1, 250);
    const int32_t f = round_to_long(rates->strikeouts * 0.95);
    // The same correction against the mean of control and movement: 120 strikeouts make 114, and
    // with both at 100 a further 1, so 115. It comes close to the inverse without being exact.
    const int32_t stuff =
        std::clamp(f + round_to_long((f - (control + movement) * 0.5) * 0.1), 1, 250);
    ratings->control = static_cast<uint8_t>(control);
    ratings->movement = static_cast<uint8_t>(movement);
    ratings->stuff = static_cast<uint8_t>(stuff);
    ratings->balk = player_ratings_impl::fit_byte(round_to_long(rates->balks));
    ratings->hp = player_ratings_impl::fit_byte(round_to_long(rates->hit_batters));
    ratings->wild_pitch = player_ratings_impl::fit_byte(round_to_long(rates->wild_pitches));
}

namespace player_ratings_impl
{
// A left side of 0 has no ratio, so the one stored before is kept.
void store_ratio(double* ratio, int32_t vsr, int32_t vsl)
{
    if (vsl != 0)
        *ratio = static_cast<double>(vsr) / vsl;
}

// A ratio of 0 stands for none stored and leaves the right side alone. Otherwise 1.2 with a left
// rating of 110 gives 132; high must fit the type T, as the result is cast to it.
template <typename T> void apply_ratio(double ratio, T* vsr, T vsl, int32_t high)
{
    if (ratio != 0.0)
        *vsr = static_cast<T>(std::clamp(round_to_long(ratio * vsl), 0, high));
}

// left_weight is the share of the vsl rating: 80 and 100 with 0.25 give 95.
template <typename T> void blend_overall(T* overall, T vsl, T vsr, double left_weight)
{
    *overall = static_cast<T>(round_to_long(left_weight * vsl + (1.0 - left_weight) * vsr));
}
} // namespace player_ratings_impl

// Remembers how each vsr rating relates to its vsl one. Call it before the vsl ratings are
// changed, then apply_rating_ratios to bring the vsr side along; called after the change it would
// store the new relation instead.
void PLAYER::store_rating_ratios()
{
    using player_ratings_impl::store_ratio;
    const PITCHING_RATINGS& pr = pitching_ratings_vsr;
    const PITCHING_RATINGS& pl = pitching_ratings_vsl;
    store_ratio(&ratio_stuff, pr.stuff, pl.stuff);
    store_ratio(&ratio_movement, pr.movement, pl.movement);
    store_ratio(&ratio_control, pr.control, pl.control);
    const BATTING_RATINGS& br = batting_ratings_vsr;
    const BATTING_RATINGS& bl = batting_ratings_vsl;
    store_ratio(&ratio_contact, br.contact, bl.contact);
    store_ratio(&ratio_babip, br.babip, bl.babip);
    store_ratio(&ratio_strikeouts, br.strikeouts, bl.strikeouts);
    store_ratio(&ratio_gap, br.gap, bl.gap);
    store_ratio(&ratio_eye, br.eye, bl.eye);
    store_ratio(&ratio_power, br.power, bl.power);
}

// Rebuilds the vsr side from vsl and the stored ratios, then derives the overall ratings, which
// would otherwise still belong to the old vsr values.
void PLAYER::apply_rating_ratios()
{
    using player_ratings_impl::apply_ratio;
    PITCHING_RATINGS& pr = pitching_ratings_vsr;
    const PITCHING_RATINGS& pl = pitching_ratings_vsl;
    apply_ratio(ratio_stuff, &pr.stuff, pl.stuff, 255);
    apply_ratio(ratio_movement, &pr.movement, pl.movement, 255);
    apply_ratio(ratio_control, &pr.control, pl.control, 255);
    BATTING_RATINGS& br = batting_ratings_vsr;
    const BATTING_RATINGS& bl = batting_ratings_vsl;
    apply_ratio(ratio_contact, &br.contact, bl.contact, 255);
    apply_ratio(ratio_babip, &br.babip, bl.babip, 255);
    apply_ratio(ratio_strikeouts, &br.strikeouts, bl.strikeouts, 255);
    apply_ratio(ratio_gap, &br.gap, bl.gap, 255);
    apply_ratio(ratio_eye, &br.eye, bl.eye, 255);
    // Power has its own limit of 350 because it is wider than a byte.
    apply_ratio(ratio_power, &br.power, bl.power, 350);
    derive_overall_ratings();
}

void PLAYER::derive_overall_ratings()
{
    using player_ratings_impl::blend_overall;
    // Left-handers face mostly right-handed batters, so their vs-right side weighs more.
    const double pitch_left = throws == 2 ? 0.25 : 0.45;
    blend_overall(&pitching_ratings_overall.stuff, pitching_ratings_vsl.stuff,
                  pitching_ratings_vsr.stuff, pitch_left);
    blend_overall(&pitching_ratings_overall.movement, pitching_ratings_vsl.movement,
                  pitching_ratings_vsr.movement, pitch_left);
    blend_overall(&pitching_ratings_overall.control, pitching_ratings_vsl.control,
                  pitching_ratings_vsr.control, pitch_left);

    // Through the expected line and back: fills a missing babip and makes contact agree
    // with babip, strikeouts and power.
    BATTING_RATINGS* sets[3] = {&batting_ratings_vsl, &batting_ratings_vsr,
                                &batting_ratings_talent};
    // Both sides have to be settled before they are blended below. The talent set goes through the
    // same round trip but takes no part in the blend.
    for (BATTING_RATINGS* set : sets)
    {
        BATTING_RATES rates;
        // 550 is needed here: the way back reads its counts per 550 at-bats.
        batting_ratings_to_rates(&rates, set, 550, false);
        batting_rates_to_ratings(&rates, set);
    }

    BATTING_RATINGS& o = batting_ratings_overall;
    const BATTING_RATINGS& l = batting_ratings_vsl;
    const BATTING_RATINGS& r = batting_ratings_vsr;
    // Batters weigh their vs-left side at a quarter whichever way they bat. The overall hp is not
    // blended and stays as it was.
    blend_overall(&o.contact, l.contact, r.contact, 0.25);
    blend_overall(&o.babip, l.babip, r.babip, 0.25);
    blend_overall(&o.gap, l.gap, r.gap, 0.25);
    blend_overall(&o.power, l.power, r.power, 0.25);
    blend_overall(&o.eye, l.eye, r.eye, 0.25);
    blend_overall(&o.strikeouts, l.strikeouts, r.strikeouts, 0.25);
}

// Makes the shown ratings equal to the true ones and drops whatever they held before. It takes the
// overall sets as they stand, so derive_overall_ratings belongs before it when the splits have
// changed.
void PLAYER::reset_shown_ratings()
{
    shown_batting_overall = batting_ratings_overall;
    shown_batting_vsr = batting_ratings_vsr;
    shown_batting_vsl = batting_ratings_vsl;
    shown_batting_talent = batting_ratings_talent;
    shown_pitching_overall = pitching_ratings_overall;
    shown_pitching_vsr = pitching_ratings_vsr;
    shown_pitching_vsl = pitching_ratings_vsl;
    shown_pitching_talent = pitching_ratings_talent;
    shown_batting_misc = batting_ratings_misc;
    shown_pitching_misc = pitching_ratings_misc;
    shown_fielding_ratings = fielding_ratings;
    shown_running_ratings = running_ratings;
}

// Rates him at the position he holds in the current game, not at his stored one. With an
// experience of 100 there, a rating of 120 counts as 60.
int32_t PLAYER::get_double_play_rating(bool scale_by_experience) const
{
    double factor = 1.0;
    const int32_t at = game.game_position;
    // The range check protects the experience table, and outside 1 to 9 the plain rating is
    // returned.
    if (scale_by_experience && at >= 1 && at <= 9)
        factor = fielding_experience[at] / 200.0;
    return round_to_long(fielding_ratings.turn_doubleplay * factor);
}
