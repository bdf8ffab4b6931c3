// The development curves: growth toward the hidden talent targets up to the growth end
// age, small wandering in the prime, decline after the peak, the aging of the running
// ratings and the weekly drift of the talent ratings toward their targets.
#include <algorithm>

#include "model/database/database.h"
#include "model/generation/player_development_shared.h"
#include "model/world/league.h"
#include "model/world/world.h"

using namespace player_development_shared;

namespace player_development_shared
{
// The base of 900 is scaled by the world's development speed and rounded, then raised by half up
// to age 22. At speed 1.0 that gives 900 from age 23 on and 1350 before. With no current player,
// database or world the speed counts as 1.0, so the curves still run.
int32_t growth_limit(bool pitcher, int32_t age)
{
    const PLAYER* p = development_context().player;
    const WORLD* world = p != nullptr && db != nullptr ? db->world : nullptr;
    const double speed =
        world == nullptr ? 1.0 : (pitcher ? world->pitcher_development_speed : world->batter_development_speed);
    int32_t limit = round_int(900.0 * speed);
    if (age <= 22)
        limit = round_int(limit * 1.5);
    return limit;
}

// The counterpart of growth_limit for declines, with no age step: 1000 for pitchers and 800 for
// batters at speed 1.0. A batter aging speed of 1.25 gives 1000.
int32_t aging_limit(bool pitcher)
{
    const PLAYER* p = development_context().player;
    const WORLD* world = p != nullptr && db != nullptr ? db->world : nullptr;
    if (pitcher)
        return round_int(1000.0 * (world == nullptr ? 1.0 : world->pitcher_aging_speed));
    return round_int(800.0 * (world == nullptr ? 1.0 : world->batter_aging_speed));
}
} // namespace player_development_shared

namespace player_development_curves_impl
{
double batter_aging_speed()
{
    const PLAYER* p = development_context().player;
    const WORLD* world = p != nullptr && db != nullptr ? db->world : nullptr;
    return world == nullptr ? 1.0 : world->batter_aging_speed;
}

// Moves v by d when d is not 0, within 1..255.
void nudge(uint8_t& v, int32_t d)
{
    // A step of 0 must skip the clamp, which would otherwise lift a stored 0 to 1. The sum is
    // computed as an int, so 1 - 2 becomes -1 and clamps to 1 instead of wrapping round.
    if (d != 0)
        v = static_cast<uint8_t>(std::clamp(v + d, 1, 255));
}

// Up by draw(2) while at most the upper bound (above it down instead), or down by
// draw(2) while above the lower bound, as a coin decides.
void drift_between(uint8_t& v, int32_t up_to, int32_t down_above)
{
    // With bounds 74 and 35, a value from 36 to 74 can go either way. From 75 up both sides of the
    // coin lower it, and at 35 or less it rises or stays, so values are pulled back toward the
    // middle band.
    if (coin())
    {
        if (v <= up_to)
            v = static_cast<uint8_t>(std::min(v + draw(2), 255));
        else
            v = static_cast<uint8_t>(std::max(v - draw(2), 1));
    }
    else if (v > down_above)
        v = static_cast<uint8_t>(std::max(v - draw(2), 1));
}

void change_weight(PLAYER& p, int32_t pounds)
{
    // The sum is an int and is kept at 1 or more before it is narrowed, so a large loss cannot
    // make the weight zero or negative.
    p.weight = static_cast<int16_t>(std::max(p.weight + pounds, 1));
}

// Raises both split sides by k, never past the ceiling, never lowering a side that is
// already above it.
void grow_sides(const RATING& rating, int32_t k, int32_t ceiling)
{
    // Each side is judged by itself: with k 5 and ceiling 100, a side at 97 ends at 100 while one
    // at 104 stays there. The list holds copies of the two field handles, so this relies on a
    // copied handle still writing to the player's own rating.
    for (const RATING_FIELD& side : {rating.l, rating.r})
        if (side.get() < ceiling)
            side.set(std::min(side.get() + k, ceiling));
}

void lower_sides(const RATING& rating, int32_t k)
{
    rating.l.lower(k);
    rating.r.lower(k);
}

// The talent target falls by the amount with the chance when the talent is well above
// the current rating, the growth phase is over and the season went badly.
void erode_target(const RATING& rating, int32_t amount, int32_t chance, int32_t range)
{
    // The draw stands last, so it is taken only when the other three tests hold. A chance of 4000
    // in a range of 20000 is 1 in 5; in 40000 it is 1 in 10. A season performance of exactly 0
    // counts as bad here.
    const DEVELOPMENT_CONTEXT& c = development_context();
    if (rating.t.get() > rating.o.get() + 5 && c.player->age > c.growth_end_age && c.season_performance <= 0 &&
        draw(range) <= chance)
        rating.g.lower(amount);
}

// A prime change d (0: none) of both sides, applied with chance 2000 in 5000.
bool apply_prime_change(const RATING& rating, int32_t d)
{
    // A step of 0 returns before the draw. The result tells the caller that the sides were written
    // and that the rating ratios must be applied again, even if the clamp left a side where it
    // was.
    if (d == 0 || draw(5000) > 2000)
        return false;
    for (const RATING_FIELD& side : {rating.l, rating.r})
        side.set(std::clamp(side.get() + d, 1, 255));
    return true;
}

// The prime scheme shared by pitchers and batters: far above talent falls back, a
// rating well below it may catch up, everything else follows its normal rule.
template <typename NORMAL>
bool prime_change(const RATING& rating, int32_t catch_up_margin, int32_t catch_up_draw, NORMAL normal_rule)
{
    // Exactly one of three rules picks d, and apply_prime_change then lets it through 2 times in
    // 5. For t = 100, an o of 106 or more falls by 2 or 3. With a margin of 15, an o of 84 or less
    // may catch up, but only strictly between the growth end age and the peak end age and outside
    // amateur leagues.
    const DEVELOPMENT_CONTEXT& c = development_context();
    const int32_t age = c.player->age;
    const int32_t o = rating.o.get();
    const int32_t t = rating.t.get();
    int32_t d = 0;
    if (o > t + 5)
        d = -(draw(2) + 1);
    else if (c.growth_end_age < age && age < c.peak_end_age && o < t - catch_up_margin && !c.amateur_league)
        d = draw(catch_up_draw) == 1 ? 2 : 0;
    else
        d = normal_rule();
    return apply_prime_change(rating, d);
}

// Step k = round(t / 20), jittered when above 0, at least 1.
int32_t growth_step(int32_t ceiling)
{
    // A ceiling of 100 gives 5 before the jitter. A ceiling of 8 rounds to 0, skips the jitter and
    // ends at 1, so a growth test that passes has a step to apply.
    int32_t k = round_int(ceiling / 20.0);
    if (k > 0)
        k = jitter(k);
    return std::max(k, 1);
}

int32_t growth_range(int32_t base)
{
    // A smaller range means faster growth. Base 28500 with speed class 8 gives 28500 - 2400 - 200
    // = 25900; a performance of 10 and a coaching total of 100 take off another 500 and 300,
    // leaving 25100. The floor of 2000 covers only the class part, so performance and coaching can
    // still bring the result below it.
    const DEVELOPMENT_CONTEXT& c = development_context();
    const int32_t gc = c.growth_speed_class;
    return std::max(base - 300 * gc - 200 * std::max(gc - 7, 0), 2000) - 50 * c.season_performance -
           3 * c.coaching_total;
}

int32_t growth_base(int32_t in_season, int32_t young, int32_t older)
{
    // Being in season takes precedence over age. Outside the season the age splits at 19, and the
    // callers' tables hold the largest bases for the young column, so off-season growth is slowest
    // for teenagers.
    const DEVELOPMENT_CONTEXT& c = development_context();
    if (c.in_season)
        return in_season;
    return c.player->age <= 19 ? young : older;
}

// Decline step: 2 for a step of 1 or less, else jittered.
int32_t decline_step(int32_t k) { return k <= 1 ? 2 : jitter(k); }

// Decline range for a base B: B - 300 DC + 50 PERF + 5 INFL + 10 DOC.
int32_t decline_range(int32_t base, bool with_doctor)
{
    // Here the signs turn round against growth_range: good performance, coaching and the doctor
    // widen the range and make a loss rarer, while a higher decline class narrows it. Base 11000,
    // class 5, performance 4, coaching 60 and doctor 80 give 11000 - 1500 + 200 + 300 + 800 =
    // 10800. No floor is applied.
    const DEVELOPMENT_CONTEXT& c = development_context();
    return base - 300 * c.decline_speed_class + 50 * c.season_performance + 5 * c.coaching_total +
           (with_doctor ? 10 * c.doctor_rating : 0);
}

// The coin is a second chance, tossed only when the limit test has failed and the call is forced.
bool declines(int32_t limit, int32_t range, bool forced) { return limit_passes(limit, range) || (forced && coin()); }

// One growth test of a rating below its ceiling; the forced second chance only up to a
// rating of forced_up_to.
bool try_growth(const RATING& rating, int32_t ceiling, int32_t k, int32_t limit, int32_t range, bool forced,
                int32_t forced_up_to)
{
    // The bound forced_up_to restricts only the coin of a forced call; the ordinary limit test can
    // still raise a rating above it.
    if (!limit_passes(limit, range) && !(forced && rating.o.get() <= forced_up_to && coin()))
        return false;
    grow_sides(rating, k, ceiling);
    return true;
}

// A rating far above its ceiling after a poor season falls back by 2 with the chance.
bool fall_back_when_far_above(const RATING& rating, int32_t ceiling, int32_t chance)
{
    const DEVELOPMENT_CONTEXT& c = development_context();
    // The callers pass a ceiling that already includes 5 points over g, so unless a cap cuts it, o
    // must be more than 10 above g. A performance of 0 counts as poor. A chance of 3700 in 20000
    // is 18.5 percent.
    if (rating.o.get() <= ceiling + 5 || c.season_performance > 0 || draw(20000) > chance)
        return false;
    lower_sides(rating, 2);
    return true;
}

// Growth of one fielding rating: draw(2), or with a bonus 10 (and then 50) rarely.
void grow_fielding(uint8_t& v, int32_t step, bool bonus)
{
    // The step of 50 needs both rare draws, 1 in 100 and then 1 in 1000, so about 1 call in 100000
    // gets it. Without the bonus the given step is used as it is.
    if (bonus && draw(100) == 1)
    {
        step = 10;
        if (draw(1000) == 1)
            step = 50;
    }
    v = static_cast<uint8_t>(std::min(v + step, 255));
}

// The subtraction is done as an int, so a loss larger than the value ends at 1 instead of wrapping
// to a high number.
void lower_fielding(uint8_t& v, int32_t k) { v = static_cast<uint8_t>(std::max(v - k, 1)); }
} // namespace player_development_curves_impl

using namespace player_development_curves_impl;

void move_ratings_toward_potential()
{
    const DEVELOPMENT_CONTEXT& c = development_context();
    PLAYER* p = c.player;
    if (p == nullptr)
        return;
    const int32_t we = p->personality_work_ethic;
    // Pitching and batting ratings are both listed for every player, whatever his position. The
    // values are read through these entries in each pass, so a second pass works on what the first
    // one wrote.
    const RATING ratings[] = {
        pitching_rating(*p, &PITCHING_RATINGS::stuff, &PITCHING_TALENT_TARGET::stuff),
        pitching_rating(*p, &PITCHING_RATINGS::control, &PITCHING_TALENT_TARGET::control),
        pitching_rating(*p, &PITCHING_RATINGS::movement, &PITCHING_TALENT_TARGET::movement),
        batting_rating(*p, &BATTING_RATINGS::babip),
        batting_rating(*p, &BATTING_RATINGS::gap),
        batting_rating(*p, &BATTING_RATINGS::power),
        batting_rating(*p, &BATTING_RATINGS::eye),
        batting_rating(*p, &BATTING_RATINGS::strikeouts),
    };
    for (int32_t pass = 0;; ++pass)
    {
        // The number of passes is drawn anew before each pass. In season the first pass always
        // runs, the second runs half the time and a third never does. Off season the first runs
        // half the time and a second never does.
        const int32_t passes = c.in_season ? draw(2) : draw(2) - 1;
        if (pass >= passes)
            break;
        for (const RATING& rating : ratings)
        {
            // A step of 1 toward g means t can meet g but not overshoot it. With work ethic 100 a
            // loss passes 350 times in 400 and a gain 250 times; at 200 both pass 300 times. When
            // t equals g nothing is drawn.
            const int32_t t = rating.t.get();
            const int32_t g = rating.g.get();
            // Work ethic makes losses of potential rarer and gains more frequent.
            if (t > g && draw(400) <= 400 - we / 2)
                rating.t.set(t - 1);
            else if (t < g && draw(400) <= 200 + we / 2)
                rating.t.set(t + 1);
        }
    }
    // The step is -1, 0 or 1 and passes 499 times in 5000, so a value changes about 1 time in 15,
    // evenly up and down. With only_down set the upward steps are dropped, not turned into losses.
    auto small_drift = [](uint8_t& v, bool only_down) {
        const int32_t d = draw(3) - 2;
        if (draw(5000) <= 499 && d != 0 && !(only_down && d > 0))
            nudge(v, d);
    };
    // From age 35 speed no longer wanders here and is left to age_running_ratings, while
    // bunt_for_hit further down may only fall.
    if (p->age <= 34)
        small_drift(p->running_ratings.speed, false);
    small_drift(p->running_ratings.stealing, false);
    small_drift(p->running_ratings.baserunning, false);
    small_drift(p->batting_ratings_misc.bunt, false);
    small_drift(p->batting_ratings_misc.bunt_for_hit, p->age > 34);
    if (c.is_pitcher)
    {
        PITCHING_MISC_RATINGS& misc = p->pitching_ratings_misc;
        const int32_t d = draw(5) - 3;
        // An average endurance never wears down by chance alone.
        if (draw(4000) <= 499 && !(d < 0 && misc.endurance >= 91 && misc.endurance <= 109))
            nudge(misc.endurance, d);
        const int32_t h = draw(3) - 2;
        if (draw(5000) <= 499)
            nudge(misc.hold, h);
        // The walk runs only inside 36 to 64. A step that lands on 35 or 65 ends it, and the value
        // then stays put until some other rule moves it.
        if (misc.ground_fly >= 36 && misc.ground_fly <= 64)
        {
            const int32_t g = draw(3) - 2;
            if (draw(100) == 1)
                nudge(misc.ground_fly, g);
        }
    }
    // Rare changes on small scales: hit by pitch, balks and wild pitches.
    auto rare_change = [](uint8_t& overall, uint8_t& vsl, uint8_t& vsr, int32_t floor, int32_t ceiling) {
        if (draw(500) != 1)
            return;
        // A downward coin at the floor does not stop: it falls through to the second branch and
        // raises the value. With bounds 2 and 9, a 2 therefore rises on either coin, and a 9 can
        // still become 10, from where it can only fall.
        const bool down = coin();
        if (down && overall > floor)
            --overall;
        else if (overall <= ceiling)
            ++overall;
        // Both splits are overwritten with the overall value whenever the 1 in 500 draw hits, even
        // if that value did not move, so any difference between them ends here.
        vsl = overall;
        vsr = overall;
    };
    if (!c.is_pitcher)
        rare_change(p->batting_ratings_overall.hp, p->batting_ratings_vsl.hp, p->batting_ratings_vsr.hp, 2, 9);
    else
    {
        rare_change(p->pitching_ratings_overall.hp, p->pitching_ratings_vsl.hp, p->pitching_ratings_vsr.hp, 2, 9);
        rare_change(p->pitching_ratings_overall.balk, p->pitching_ratings_vsl.balk, p->pitching_ratings_vsr.balk, 1,
                    5);
        rare_change(p->pitching_ratings_overall.wild_pitch, p->pitching_ratings_vsl.wild_pitch,
                    p->pitching_ratings_vsr.wild_pitch, 2, 5);
    }
}

// One test decides for speed and both range ratings together. A speed of 2 or less returns early
// and therefore protects the fielding ranges as well.
void age_running_ratings(bool forced)
{
    const DEVELOPMENT_CONTEXT& c = development_context();
    PLAYER* p = c.player;
    if (p == nullptr)
        return;
    const int32_t s = p->running_ratings.speed;
    if (s <= 2)
        return;
    // The loss grows with speed: 120 gives 3 before the jitter, and 10 rounds to 0 and is raised
    // to 1 below.
    int32_t k = round_int(s / 40.0);
    if (k > 0)
        k = jitter(k);
    k = std::max(k, 1);
    // Pitchers age on their legs at the batters' speed too.
    const int32_t limit = round_int(300.0 * batter_aging_speed());
    // Fast players also lose speed more often. Speed 120 with decline class 5 gives 30000 - 12000
    // - 1500 = 16500, while speed 40 gives 24500.
    if (!declines(limit, 30000 - 100 * s - 300 * c.decline_speed_class, forced))
        return;
    lower_fielding(p->running_ratings.speed, k);
    // The infield and outfield ranges fall by the same step as speed or by one more, whatever
    // position the player holds.
    if (coin())
        ++k;
    lower_fielding(p->fielding_ratings.outfield_range, k);
    lower_fielding(p->fielding_ratings.infield_range, k);
}

void develop_prime_pitcher()
{
    PLAYER* p = development_context().player;
    if (p == nullptr)
        return;
    if (draw(20) == 1)
        change_weight(*p, coin() ? 2 : -2);
    // The flag gathers the results of the three prime changes so that the ratios are applied once
    // at the end. The |= operator matters: || would skip the later changes, and their draws, after
    // the first success.
    bool changed = false;
    const RATING stuff = pitching_rating(*p, &PITCHING_RATINGS::stuff, &PITCHING_TALENT_TARGET::stuff);
    // The lambda is the normal rule and runs only when the rating is neither far above t nor due
    // to catch up. Its step is -1, 0 or 1, and 1 time in 30 it is set to -1, which tilts it
    // slightly downward.
    changed |= prime_change(stuff, 15, 20, [] {
        int32_t d = draw(3) - 2;
        if (draw(30) == 1)
            d = -1;
        return d;
    });
    erode_target(stuff, 1, 4000, 20000);
    const RATING control = pitching_rating(*p, &PITCHING_RATINGS::control, &PITCHING_TALENT_TARGET::control);
    // With a margin of 0, any o below t takes the catch-up branch inside the prime years, so the
    // normal rule there covers t up to t + 5. Its 1 in 10 override is a gain, which tilts control
    // upward where stuff and movement tilt down.
    changed |= prime_change(control, 0, 15, [] {
        int32_t d = draw(5) - 3;
        if (draw(10) == 1)
            d = 1;
        return d;
    });
    erode_target(control, 1, 4000, 20000);
    // This gain comes on top of the prime change, 4 times in 100. The left side moves only up to
    // 179, and the right side follows except on the step that brings the left to 180: from 178
    // both rise, from 179 only the left does.
    if (draw(5000) <= 200 && control.g.get() <= 179)
    {
        control.g.set(control.g.get() + 1);
        if (control.l.get() <= 179)
        {
            control.l.set(control.l.get() + 1);
            if (control.l.get() != 180)
                control.r.set(control.r.get() + 1);
            changed = true;
        }
    }
    const RATING movement = pitching_rating(*p, &PITCHING_RATINGS::movement, &PITCHING_TALENT_TARGET::movement);
    changed |= prime_change(movement, 15, 20, [] {
        int32_t d = 0;
        if (coin())
            d = draw(3) - 2;
        if (draw(20) == 1)
            d = -1;
        return d;
    });
    erode_target(movement, 1, 4000, 15000);
    if (changed)
        p->apply_rating_ratios();
    if (draw(20) == 1)
        drift_between(p->pitching_ratings_misc.ground_fly, 74, 35);
    // Endurance can move either way from 3 to 197. Above 197 it can only fall, and at 2 or less it
    // can only rise.
    if (draw(20) == 1)
        drift_between(p->pitching_ratings_misc.endurance, 197, 2);
}

void develop_prime_batter()
{
    PLAYER* p = development_context().player;
    if (p == nullptr)
        return;
    const int32_t age = p->age;
    if (draw(50) == 1)
        change_weight(*p, coin() ? 2 : -2);
    bool changed = false;
    const RATING babip = batting_rating(*p, &BATTING_RATINGS::babip);
    // The extra -1 applies after 28, or earlier for players picked by hidden_value_1, so the same
    // player stays affected while that value stands. It is taken off the drawn step, so -3 is
    // possible.
    changed |= prime_change(babip, 10, 20, [p, age] {
        int32_t d = draw(5) - 3;
        if (draw(30) == 1 && (age > 28 || roll_mod(p->hidden_value_1, 4) == 3))
            --d;
        return d;
    });
    erode_target(babip, 1, 4000, 30000);
    const RATING gap = batting_rating(*p, &BATTING_RATINGS::gap);
    // After 30 the step may be forced to -1, more often each year: at 35 the draw passes 5 times
    // in 20. It needs a high gap rating and a hidden_roll_c that does not exempt the player;
    // apply_development_event sometimes redraws that value.
    changed |= prime_change(gap, 10, 20, [p, age, &gap] {
        int32_t d = draw(3) - 2;
        if (age > 30 && roll_mod(p->hidden_roll_c, 8) != 1 && gap.o.get() > 150 - 10 * roll_mod(p->hidden_value_1, 3) &&
            draw(20) <= age - 30)
            d = -1;
        return d;
    });
    erode_target(gap, 1, 4000, 20000);
    const RATING power = batting_rating(*p, &BATTING_RATINGS::power);
    // The forced loss starts at 33 here. The comparison is strict, so it passes 2 times in 15 at
    // 33 and 4 times at 35. The lambda holds power by reference, which is fine because it runs
    // inside this call.
    changed |= prime_change(power, 10, 10, [p, age, &power] {
        int32_t d = 0;
        if (coin())
            d = draw(3) - 2;
        if (age > 32 && roll_mod(p->hidden_roll_d, 8) != 1 &&
            power.o.get() > 160 - 10 * roll_mod(p->hidden_value_2, 3) && draw(15) < age - 30)
            d = -1;
        return d;
    });
    erode_target(power, 2, 4000, 40000);
    const RATING eye = batting_rating(*p, &BATTING_RATINGS::eye);
    // One time in 4 the step is +1 outright. Otherwise it runs from -2 to 2, and a coin may cut a
    // +2 back to +1.
    changed |= prime_change(eye, 10, 20, [] {
        if (draw(4) == 1)
            return 1;
        int32_t d = draw(5) - 3;
        if (d == 2 && coin())
            d = 1;
        return d;
    });
    erode_target(eye, 2, 4000, 40000);
    // Experience sharpens the eye a little in every prime season.
    if (draw(50000) <= 2000 && eye.g.get() <= 197)
        eye.g.set(eye.g.get() + 2);
    const RATING strikeouts = batting_rating(*p, &BATTING_RATINGS::strikeouts);
    changed |= prime_change(strikeouts, 10, 20, [] { return draw(3) - 2; });
    erode_target(strikeouts, 2, 4000, 40000);
    if (changed)
        p->apply_rating_ratios();
}

// Raises ratings toward the hidden targets, one growth test per rating. apply_development_jump
// also calls this, forced and several times in a row, to turn a raised target into current
// ratings.
void develop_young_pitcher(bool forced)
{
    const DEVELOPMENT_CONTEXT& c = development_context();
    PLAYER* p = c.player;
    if (p == nullptr)
        return;
    // In an amateur league 4 of 5 calls end here, forced ones included.
    if (c.amateur_league && draw(5) != 1)
        return;
    const int32_t limit = growth_limit(true, p->age);
    // Each row gives a rating's cap, its three range bases and its bound for the forced coin. The
    // loop below relies on the row order: index 0 is stuff, 1 is control and 2 is movement.
    const struct
    {
        RATING rating;
        int32_t cap;
        int32_t in_season, young, older;
        int32_t forced_up_to; // the forced second chance only up to this rating
    } rows[] = {
        {pitching_rating(*p, &PITCHING_RATINGS::stuff, &PITCHING_TALENT_TARGET::stuff), 255, 8500, 48500, 28500, 255},
        {pitching_rating(*p, &PITCHING_RATINGS::control, &PITCHING_TALENT_TARGET::control), 200, 15000, 55000, 35000,
         179},
        {pitching_rating(*p, &PITCHING_RATINGS::movement, &PITCHING_TALENT_TARGET::movement), 200, 9000, 49000, 29000,
         169},
    };
    bool changed = false;
    for (int32_t i = 0; i < 3; ++i)
    {
        const RATING& rating = rows[i].rating;
        const int32_t o = rating.o.get();
        // Growth may run 5 points past g but not past the cap: control with g at 198 aims for 200,
        // not 203. Reaching this value switches the rating from growth to the fall-back test.
        const int32_t t = std::min(rating.g.get() + 5, rows[i].cap);
        if (o < t)
        {
            int32_t base = growth_base(rows[i].in_season, rows[i].young, rows[i].older);
            if (i == 0)
            {
                // A ground_fly above 65 and a velocity above 17 each take 1000 off the base, so
                // stuff grows a little faster with either.
                if (p->pitching_ratings_misc.ground_fly > 65)
                    base -= 1000;
                if (p->pitching_ratings_misc.velocity > 17)
                    base -= 1000;
            }
            int32_t range = growth_range(base);
            // The factors multiply: a control of 160 doubles the range and 180 makes it fourfold.
            // Movement below is slowed by adding instead, 20000 above 150 and 40000 above 175.
            if (i == 1)
                range *= (o > 150 ? 2 : 1) * (o > 175 ? 2 : 1);
            if (i == 2)
                range += (o > 150 ? 20000 : 0) + (o > 175 ? 20000 : 0);
            const int32_t k = growth_step(t);
            changed |= try_growth(rating, t, k, limit, range, forced, rows[i].forced_up_to);
        }
        else
            changed |= fall_back_when_far_above(rating, t, 3700);
    }
    if (changed)
        p->apply_rating_ratios();
    // The gain is 1 to 10 points and starts from at most 199, so this step can bring hold to 209
    // at most.
    if (draw(100) == 1 && p->pitching_ratings_misc.hold <= 199)
        p->pitching_ratings_misc.hold = static_cast<uint8_t>(std::min(p->pitching_ratings_misc.hold + draw(10), 255));
    if (draw(20) == 1)
        drift_between(p->pitching_ratings_misc.ground_fly, 74, 35);
}

// Works like develop_young_pitcher with five batting ratings, followed by a separate and rarer
// step for fielding.
void develop_young_batter(bool forced)
{
    const DEVELOPMENT_CONTEXT& c = development_context();
    PLAYER* p = c.player;
    if (p == nullptr)
        return;
    if (c.amateur_league && draw(5) != 1)
        return;
    const int32_t age = p->age;
    const int32_t limit = growth_limit(false, age);
    // These values index the rows below and must stay in the same order, or the special rules
    // would act on the wrong rating.
    enum
    {
        BABIP,
        GAP,
        POWER,
        EYE,
        STRIKEOUTS
    };
    const struct
    {
        RATING rating;
        int32_t in_season, young, older;
        int32_t forced_up_to;
    } rows[] = {
        {batting_rating(*p, &BATTING_RATINGS::babip), 8000, 43000, 28000, 179},
        {batting_rating(*p, &BATTING_RATINGS::gap), 11000, 51000, 31000, 169},
        {batting_rating(*p, &BATTING_RATINGS::power), 12000, 52000, 32000, 179},
        {batting_rating(*p, &BATTING_RATINGS::eye), 20000, 60000, 40000, 255},
        {batting_rating(*p, &BATTING_RATINGS::strikeouts), 14000, 54000, 34000, 255},
    };
    bool changed = false;
    for (int32_t i = BABIP; i <= STRIKEOUTS; ++i)
    {
        const RATING& rating = rows[i].rating;
        const int32_t o = rating.o.get();
        const int32_t t = std::min(rating.g.get() + 5, 255);
        if (o < t)
        {
            int32_t base = growth_base(rows[i].in_season, rows[i].young, rows[i].older);
            int32_t range = 0;
            // Power is handled before growth_range, so its factors scale the base but not the
            // deductions for performance and coaching. At age 20 the base grows by 4 * 2500 =
            // 10000, unless hidden_value_1 exempts the player.
            if (i == POWER)
            {
                // Power comes late: the younger the player, the slower it grows.
                if (age <= 23 && roll_mod(p->hidden_value_1, 11) != 1)
                    base += (24 - age) * 2500;
                base *= (o > 160 ? 2 : 1) * (o > 180 ? 2 : 1);
                range = growth_range(base);
            }
            else
            {
                range = growth_range(base);
                if (i == BABIP)
                    range *= (o > 160 ? 2 : 1) * (o > 175 ? 2 : 1);
                // The factors multiply to 2 above 150 and to 6 above 175, a steeper brake near the
                // top than the 2 and 4 of babip.
                if (i == GAP)
                    range *= (o > 150 ? 2 : 1) * (o > 175 ? 3 : 1);
            }
            // This repeats growth_step because the doubling for eye has to come before the jitter.
            // For t = 120 the step is 6, and after age 23 an o below 108 gets 12 one time in 3.
            // The test on 2 * k keeps the plain doubled step short of t.
            int32_t k = round_int(t / 20.0);
            if (i == EYE && age > 23 && o + 2 * k < t && draw(3) == 1)
                k *= 2;
            if (k > 0)
                k = jitter(k);
            k = std::max(k, 1);
            int32_t rating_limit = limit;
            // At speed 1.0 the limit of 1350 up to age 22 becomes 1125 and the later 900 becomes
            // 1035, so strikeouts depend less on youth than the other ratings do.
            if (i == STRIKEOUTS)
                rating_limit = age <= 22 ? round_int(limit / 1.2) : round_int(limit * 1.15);
            changed |= try_growth(rating, t, k, rating_limit, range, forced, rows[i].forced_up_to);
        }
        else
            changed |= fall_back_when_far_above(rating, t, 4200);
    }
    if (changed)
        p->apply_rating_ratios();
    // Fielding moves only when the draw is at most 99 plus the instruction: about 1 percent of
    // calls at 0 and 2 percent at 100. The batting changes above are already made by then.
    if (draw(10000) > c.fielding_instruction + 99)
        return;
    FIELDING_RATINGS& f = p->fielding_ratings;
    if (p->position == 2)
    {
        // Both catcher ratings share one drawn step, while the other groups draw one per rating.
        // Arms get no bonus jump. Positions below 2 match no group.
        const int32_t step = draw(2);
        grow_fielding(f.catcher_arm, step, false);
        grow_fielding(f.catcher_ability, step, true);
    }
    else if (p->position >= 3 && p->position <= 6)
    {
        grow_fielding(f.infield_arm, draw(2), false);
        grow_fielding(f.infield_range, draw(2), true);
        grow_fielding(f.infield_error, draw(2), true);
        grow_fielding(f.turn_doubleplay, draw(2), true);
    }
    else if (p->position >= 7)
    {
        grow_fielding(f.outfield_arm, draw(2), false);
        grow_fielding(f.outfield_range, draw(2), true);
        grow_fielding(f.outfield_error, draw(2), true);
    }
}

// Lowers stuff and movement, and lowers or raises control depending on the player.
// apply_sudden_decline calls it forced, which gives failed decline tests a coin as a second
// chance.
void age_pitcher(bool forced)
{
    const DEVELOPMENT_CONTEXT& c = development_context();
    PLAYER* p = c.player;
    if (p == nullptr)
        return;
    const int32_t limit = aging_limit(true);
    if (draw(50) == 1 && (p->hidden_value_2 & 1) != 0)
        change_weight(*p, 2);
    bool changed = false;
    PITCHING_MISC_RATINGS& misc = p->pitching_ratings_misc;
    const RATING stuff = pitching_rating(*p, &PITCHING_RATINGS::stuff, &PITCHING_TALENT_TARGET::stuff);
    if (stuff.o.get() > 2)
    {
        // A stuff of 110 gives 5 before the jitter, and 22 gives 1, which decline_step turns into
        // 2.
        int32_t k = decline_step(round_int(stuff.o.get() / 22.0));
        // A pitcher far below the league's stuff has little left to lose there.
        if (c.league != nullptr && (stuff.l.get() + stuff.r.get()) / 2 < c.league->avg_rating_stuff / 3)
            k = 0;
        // A step of 0 skips only the rating loss. Velocity and endurance can still fall, which is
        // why k is tested further inside.
        if (declines(limit, decline_range(c.in_season ? 11000 : 16000, true), forced))
        {
            // A forced decline costs velocity without a draw as long as it is above 6. Otherwise
            // harder throwers lose it more often: at 16 the draw passes 9 times in 80.
            if (misc.velocity > 6 && (forced || draw(80) < misc.velocity - 6))
                --misc.velocity;
            // Work ethic widens the range. At 100 an endurance of 150 loses 2 points in 149 of
            // 1500 cases, about 1 in 10.
            if (misc.endurance > 30 && draw(10 * p->personality_work_ethic + 500) < misc.endurance)
                misc.endurance = static_cast<uint8_t>(misc.endurance - 2);
            if (k > 0)
            {
                lower_sides(stuff, k);
                changed = true;
            }
        }
    }
    const RATING control = pitching_rating(*p, &PITCHING_RATINGS::control, &PITCHING_TALENT_TARGET::control);
    // hidden_value_2 sorts pitchers into those whose control declines and those whose control can
    // improve, and the choice holds while the value stands. The improving branch ignores the
    // forced flag and tests the limit directly, with 50000 added to the range off season.
    if (roll_mod(p->hidden_value_2, 3) == 1)
    {
        if (control.o.get() > 2)
        {
            const int32_t k = decline_step(round_int(control.o.get() / 20.0));
            if (declines(limit, decline_range(c.in_season ? 50000 : 100000, true), forced))
            {
                lower_sides(control, k);
                changed = true;
            }
        }
    }
    else if (control.o.get() > 2 && limit > draw(5 * c.coaching_total + 35000 + (c.in_season ? 0 : 50000)))
    {
        // Most pitchers learn to place the ball better with age.
        grow_sides(control, 2, 180);
        changed = true;
    }
    const RATING movement = pitching_rating(*p, &PITCHING_RATINGS::movement, &PITCHING_TALENT_TARGET::movement);
    if (movement.o.get() > 2)
    {
        // The integer halving comes before decline_step, so movement loses less than control: 100
        // gives 5, then 2. A result of 0 or 1 still becomes 2.
        int32_t k = decline_step(round_int(movement.o.get() / 20.0) / 2);
        // Below half the league average the step is usually divided by 3 as an integer, so a 2
        // becomes 0. The k > 0 test below then drops the loss without marking a change.
        if (c.league != nullptr && movement.o.get() < c.league->avg_rating_movement / 2 && draw(3) != 1)
            k /= 3;
        if (declines(limit, decline_range(c.in_season ? 12000 : 17000, true), forced) && k > 0)
        {
            lower_sides(movement, k);
            changed = true;
        }
    }
    if (changed)
        p->apply_rating_ratios();
    if (draw(20) == 1)
    {
        uint8_t& gf = misc.ground_fly;
        // This differs from drift_between in one place: at 74 or less an upward coin still turns
        // into a loss 1 time in 7, if the value is above 35. The subtractions need no floor
        // because they start from 36 or more.
        if (coin())
        {
            if (gf <= 74)
            {
                if (draw(7) != 1)
                    gf = static_cast<uint8_t>(std::min(gf + draw(2), 255));
                else if (gf > 35)
                    gf = static_cast<uint8_t>(gf - draw(2));
            }
            else
                gf = static_cast<uint8_t>(gf - draw(2));
        }
        else if (gf > 35)
            gf = static_cast<uint8_t>(gf - draw(2));
    }
}

void age_batter(bool forced)
{
    const DEVELOPMENT_CONTEXT& c = development_context();
    PLAYER* p = c.player;
    if (p == nullptr)
        return;
    // The sum in the next test is widened to 64 bits so that two large hidden values cannot
    // overflow it. Age shifts the remainder by one a year, so with unchanged hidden values one age
    // in 17 is spared, and forced calls return then too.
    const int32_t age = p->age;
    // Some years of a career pass without any decline.
    if ((static_cast<int64_t>(p->hidden_value_1) + p->hidden_value_2 + age) % 17 == 1)
        return;
    if (draw(50) == 1 && (p->hidden_value_1 & 1) != 0)
        change_weight(*p, 2);
    const int32_t limit = aging_limit(false);
    // Four years past the peak babip losses are multiplied by 1.2 and those with other_factor by
    // 1.4. Before the peak ends both factors are 1.0.
    const int32_t past_peak = std::max(age - c.peak_end_age, 0);
    const double babip_factor = 1.0 + past_peak / 20.0;
    const double other_factor = 1.0 + past_peak / 10.0;
    bool changed = false;
    auto decline = [&](const RATING& rating, int32_t raw_step, double factor, int32_t in_season_base,
                       int32_t other_base) {
        if (rating.o.get() <= 2)
            return;
        // The factor applies after the jitter and the minimum of 2. A raw step of 6 that the
        // jitter leaves alone becomes 8 at factor 1.4.
        const int32_t k = round_int(decline_step(raw_step) * factor);
        if (declines(limit, decline_range(c.in_season ? in_season_base : other_base, true), forced))
        {
            lower_sides(rating, k);
            changed = true;
        }
    };
    const RATING babip = batting_rating(*p, &BATTING_RATINGS::babip);
    decline(babip, round_int(babip.o.get() / 40.0), babip_factor, 40000, 45000);
    const RATING gap = batting_rating(*p, &BATTING_RATINGS::gap);
    decline(gap, round_int(gap.o.get() / 20.0), 1.0, 16000, 21000);
    const RATING power = batting_rating(*p, &BATTING_RATINGS::power);
    const int32_t po = power.o.get();
    // High power and age above 38 use the harsher divisor: a power of 150 gives a raw step of 10,
    // where 120 at a younger age gives 6.
    decline(power, round_int(po / ((age > 38 || po > 130) ? 15.0 : 20.0)), other_factor, 9000, 16500);
    const RATING eye = batting_rating(*p, &BATTING_RATINGS::eye);
    const int32_t eo = eye.o.get();
    // The comparison of hidden_value_2 with intelligence puts a batter on the losing or the
    // learning side, and he stays there while both values stand. Learning happens only in season
    // and up to 199.
    if (roll_mod(p->hidden_value_2, 200) > p->personality_intelligence)
    {
        if (eo > 20)
        {
            // The step follows decline_step but without the jitter, and the doctor does not count
            // in the range.
            int32_t k = round_int(eo / 20.0);
            k = k <= 1 ? 2 : k;
            k = round_int(k * other_factor);
            if (declines(limit, decline_range(c.in_season ? 12000 : 19500, false), forced))
            {
                lower_sides(eye, k);
                changed = true;
            }
        }
    }
    else if (c.in_season && eo <= 199)
    {
        // A clever hitter can still learn to take pitches late in his career.
        int32_t range = 15000 - 20 * p->personality_intelligence;
        // Intelligence 100 gives 15000 - 2000 = 13000. An eye of 140 doubles that to 26000, and
        // 170 makes it 52000.
        range *= (eo > 130 ? 2 : 1) * (eo > 160 ? 2 : 1);
        int32_t step = 2;
        if (coin())
        {
            const bool high = coin();
            // For one group by hidden_value_2 this second coin gives 1 or -1, so even the learning
            // branch can cost a point. The others get 3 or 1.
            if (roll_mod(p->hidden_value_2, 3) == 1)
                step = high ? 1 : -1;
            else
                step = high ? 3 : 1;
        }
        if (limit_passes(limit, range) || (forced && coin()))
        {
            // The upper bound is the larger of 200 and the side's own value. A side already at 210
            // therefore stays at 210 on a gain instead of being cut to 200.
            for (const RATING_FIELD& side : {eye.l, eye.r})
                side.set(std::clamp(side.get() + step, 1, std::max(side.get(), 200)));
            changed = true;
        }
    }
    const RATING strikeouts = batting_rating(*p, &BATTING_RATINGS::strikeouts);
    decline(strikeouts, round_int(strikeouts.o.get() / 20.0), other_factor, 10000, 15000);
    if (changed)
        p->apply_rating_ratios();
    // The draw must be below 1000 minus the instruction for fielding to wear: 999 times in 5000 at
    // 0 and 899 at 100.
    if (draw(5000) >= 1000 - c.fielding_instruction)
        return;
    FIELDING_RATINGS& f = p->fielding_ratings;
    if (p->position == 2)
    {
        const int32_t k = draw(5);
        lower_fielding(f.catcher_arm, k);
        lower_fielding(f.catcher_ability, k);
    }
    else if (p->position >= 3 && p->position <= 6)
    {
        lower_fielding(f.infield_arm, draw(5));
        lower_fielding(f.infield_range, draw(5));
        lower_fielding(f.infield_error, draw(5));
        lower_fielding(f.turn_doubleplay, draw(5));
    }
    else if (p->position >= 7)
    {
        lower_fielding(f.outfield_arm, draw(5));
        lower_fielding(f.outfield_range, draw(5));
        lower_fielding(f.outfield_error, draw(5));
    }
}
