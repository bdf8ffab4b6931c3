// Sudden turns of a career: the weekly chance of a breakout or a bust, the breakout's
// jump of the hidden talent targets, and the sudden decline that also follows injuries
// and failed drug tests.
#include <algorithm>
#include <cmath>

#include "model/database/database.h"
#include "model/generation/player_development_shared.h"
#include "model/world/league.h"
#include "model/world/world.h"

using namespace player_development_shared;

namespace player_development_events_impl
{
// Where a player stands in the league's table of value levels: his position, a
// pitcher's role, first base for a designated hitter.
int32_t position_index(const PLAYER& p)
{
    // The result is a raw index that may lie outside the table; position_level checks the bounds
    // before using it.
    if (p.position == 1)
        return p.role;
    if (p.position == 10)
        return 3;
    return p.position;
}

// The league's value level at the player's position; 0 when there is no league or no
// player was counted there, and such a player is judged without the level rules
// (fixed amounts, no talent factor, no times-10 rule).
int32_t position_level(const DEVELOPMENT_CONTEXT& c)
{
    if (c.league == nullptr || c.player == nullptr)
        return 0;
    const int32_t index = position_index(*c.player);
    if (index < 0 || index >= LEAGUE_POSITION_CODES)
        return 0;
    return c.league->position_value_avg[index];
}

// How much rarer (up to 3) or more often (down to 0.3) a player breaks out by his
// talent against the level of a regular at his position.
double talent_factor(int32_t value, int32_t level)
{
    // The caller must rule out a level of 0. At level 100 a value of 80 gives 0.88, a value of 100
    // gives 1.1 and so 2.1, and 110 reaches the cap of 3. Both formulas meet at 1.0, so there is
    // no jump between them.
    const double q = round_int(1.1 * value) / static_cast<double>(level);
    const double m = q <= 1.0 ? q : 11.0 * q - 10.0;
    return std::clamp(m, 0.3, 3.0);
}

int32_t bust_age_multiplier(int32_t age)
{
    // The factor widens the bust range, so older players bust less often through this event: a
    // pitcher of 24 gets 1200 * 5 = 6000, one of 28 gets 2000 * 25 = 50000.
    if (age <= 26)
        return 5;
    if (age <= 29)
        return 25;
    return 75;
}

uint8_t talent_change_randomness()
{
    return db != nullptr && db->world != nullptr ? db->world->talent_change_randomness : 100;
}

// An increment or decrement: with league averages round(average x F / divisor x
// (draw(6) / 10 + 0.7)), a fresh draw each; without them the fixed amount.
int32_t league_amount(bool with_league, int32_t average, double strength, double divisor, int32_t fixed)
{
    if (!with_league)
        return fixed;
    // The last factor runs from 0.8 to 1.3. An average of 100 with strength 1 and divisor 5 gives
    // between 16 and 26.
    return round_int(average * strength / divisor * (draw(6) / 10.0 + 0.7));
}

void raise_target(const RATING_FIELD& target, int32_t amount, int32_t cap)
{
    // A target already above the cap stays where it is, because the bound is never below its
    // present value. With cap 200, 195 + 20 ends at 200 and 210 remains 210.
    target.set(std::min(target.get() + amount, std::max(cap, target.get())));
}

// Lowers a target by at most half of it, never below 1.
void lower_target(const RATING_FIELD& target, int32_t amount)
{
    // A target of 30 loses at most 15. A target of 1 loses nothing, since its integer half is 0.
    target.lower(std::min(amount, target.get() / 2));
}
} // namespace player_development_events_impl

using namespace player_development_events_impl;

// Picks the direction first, then builds a range and a chance for it, and only one check decides
// whether anything happens. It runs in season only and not for players with injury time left.
void apply_development_event()
{
    const DEVELOPMENT_CONTEXT& c = development_context();
    PLAYER* p = c.player;
    if (p == nullptr || !c.in_season || p->injury_left > 0 || p->injury_dl_left != 0)
        return;
    // Players picked by hidden_roll_d get past this point only 1 time in 25. The redraw at the end
    // of an event can move a player into or out of this group.
    if (roll_mod(p->hidden_roll_d, 4) == 3 && draw(25) != 1)
        return;
    const int32_t experience = p->experience;
    // Little experience makes both turns more likely: 0 gives 83, 1 gives 63, 3 gives 23, and from
    // 4 on it stays at 3.
    const int32_t e = experience <= 3 ? (4 - experience) * 20 + 3 : 3;
    const int32_t perf = c.season_performance;
    // The sign of the season performance sets the direction. At exactly 0 a draw decides, for a
    // breakout 46 times in 100 for pitchers and 43 for batters.
    bool breakout = perf > 0;
    if (perf == 0)
        breakout = draw(100) > (c.is_pitcher ? 54 : 57);
    const int32_t age = p->age;
    const int32_t level = position_level(c);
    int32_t range = 0;
    int32_t chance = 0;
    if (breakout)
    {
        const int32_t value = c.is_pitcher ? p->values.pitching_value_talent : p->values.talent_value;
        double x = c.is_pitcher ? (age > 30 ? 6000.0 : 2000.0) : (age > 30 ? 9000.0 : 3000.0);
        // The factor multiplies the range, so a talent well above the level breaks out up to three
        // times more rarely. Level 0 must be skipped here because talent_factor divides by it.
        if (level != 0)
            x = round_int(talent_factor(value, level) * x);
        range = round_int(0.8 * x);
        chance = e + perf;
        const int32_t velocity = p->pitching_ratings_misc.velocity;
        // Hard throwers break out more often: velocity 13 adds 8 to the chance and 20 adds 22.
        if (c.is_pitcher && velocity > 12)
            chance += 2 * velocity - 18;
    }
    else
    {
        int32_t base = c.is_pitcher ? (age <= 24 ? 1200 : 2000) : (age <= 24 ? 1800 : 3000);
        base *= bust_age_multiplier(age);
        // An established player clearly above the level is ten times less likely to bust. At level
        // 100 this starts above a value of 110.
        if (level != 0 && age > 23 && p->values.overall_value > 1.1 * level)
            base *= 10;
        range = base;
        // The performance is 0 or negative in this branch, so subtracting it raises the chance.
        chance = e - perf;
    }
    if (!check_chance(range, chance, talent_change_randomness()))
        return;
    const bool big = draw(3) == 1 && age <= 26;
    if (breakout)
        apply_development_jump(big);
    else
        apply_sudden_decline(big, false);
    // The redraw comes after the jump or decline, so those calls still see the old values. It
    // affects the gate above and the late losses of gap and power in the prime rules.
    if (draw(c.is_pitcher ? 3 : 10) == 1)
    {
        p->hidden_roll_c = draw(10000000);
        p->hidden_roll_d = draw(10000000);
    }
}

// Raises the hidden targets first and then runs forced growth, so part of the jump shows at once
// in the current ratings.
void apply_development_jump(bool big)
{
    const DEVELOPMENT_CONTEXT& c = development_context();
    PLAYER* p = c.player;
    if (p == nullptr)
        return;
    const bool all = draw(7) == 1;
    // A big jump has a strength between 1.5 and 3.4, drawn once and shared by all its amounts.
    const double strength = big ? 3.5 - draw(20) / 10.0 : 1.0;
    const int32_t level = position_level(c);
    const bool with_league = level != 0;
    // A player already twice as good as a regular at his position has no jump left.
    if (with_league && p->values.overall_value >= round_int(2.0 * level))
        return;
    // The league can be used whenever with_league holds, because position_level returns 0 without
    // one. The conditions in the calls below keep a null league from being read.
    const LEAGUE* league = c.league;
    auto amount = [&](int32_t average, double divisor, int32_t fixed_times) {
        return league_amount(with_league, average, strength, divisor,
                             static_cast<int32_t>(std::trunc(fixed_times * strength)));
    };
    auto own_coin = [all] { return all || coin(); };
    if (c.is_pitcher)
    {
        int32_t stuff = amount(with_league ? league->avg_rating_stuff : 0, 5.0, 20);
        int32_t movement = amount(with_league ? league->avg_rating_movement : 0, 5.0, 20);
        int32_t control = amount(with_league ? league->avg_rating_control : 0, 5.0, 20);
        const RATING_FIELD stuff_target(&p->pitching_talent_target.stuff);
        const RATING_FIELD control_target(&p->pitching_talent_target.control);
        const RATING_FIELD movement_target(&p->pitching_talent_target.movement);
        // Near the top a jump only keeps a small gain, unless the rare draw allows more.
        if (stuff_target.get() + stuff > 150 && draw(10) != 1)
            stuff = 5;
        // A target above 100 keeps the full amount only in a big jump or 1 time in 3; otherwise it
        // gains 5.
        if (stuff_target.get() > 100 && !(draw(3) == 1 || big))
            stuff = 5;
        if (control_target.get() + control > 150 && draw(100) != 1)
            control = 5;
        if (control_target.get() > 100 && !(draw(3) == 1 || big))
            control = 5;
        if (movement_target.get() + movement > 140)
            movement = 5;
        if (movement_target.get() > 100 && !(draw(3) == 1 || big))
            movement = 5;
        if (!big)
            stuff = round_int(stuff * 0.75);
        // Stuff is raised every time, while movement and control each need their own coin unless
        // the 1 in 7 draw takes all of them.
        raise_target(stuff_target, stuff, 255);
        if (own_coin())
            raise_target(movement_target, movement, 200);
        if (own_coin())
            raise_target(control_target, control, 200);
        PITCHING_MISC_RATINGS& misc = p->pitching_ratings_misc;
        // Up to 12 a normal jump adds velocity about 37 times in 100, from 13 to 18 only 1 time in
        // 20. A big jump adds it in both bands, and above 18 nothing is added.
        if (misc.velocity <= 12)
        {
            if (big || draw(3) == 1 || draw(20) == 1)
                ++misc.velocity;
        }
        else if (misc.velocity <= 18 && (big || draw(20) == 1))
            ++misc.velocity;
        if (misc.endurance <= 189 && draw(20) == 1)
            misc.endurance = static_cast<uint8_t>(misc.endurance + 20);
        // Each pitch still at 0 gets a coin, and the break after the first success limits a jump
        // to one new pitch.
        for (uint8_t* pitch : {&misc.cutter, &misc.slider, &misc.sinker, &misc.splitter, &misc.changeup})
            if (*pitch == 0 && coin())
            {
                *pitch = 1;
                break;
            }
        // Past the growth end age 4 to 6 forced rounds run instead of one.
        const int32_t steps = p->age < c.growth_end_age ? 1 : draw(3) + 3;
        for (int32_t i = 0; i < steps; ++i)
            develop_young_pitcher(true);
        return;
    }
    int32_t babip = amount(with_league ? league->avg_rating_babip : 0, 12.0, 10);
    int32_t gap = amount(with_league ? league->avg_rating_gap : 0, 5.0, 20);
    int32_t power = amount(with_league ? league->avg_rating_power : 0, 5.0, 20);
    int32_t eye = amount(with_league ? league->avg_rating_eye : 0, 6.0, 20);
    int32_t strikeouts = amount(with_league ? league->avg_rating_strikeouts : 0, 4.0, 10);
    const RATING_FIELD babip_target(&p->batting_talent_target.babip);
    const RATING_FIELD gap_target(&p->batting_talent_target.gap);
    const RATING_FIELD power_target(&p->batting_talent_target.power);
    const RATING_FIELD eye_target(&p->batting_talent_target.eye);
    const RATING_FIELD strikeouts_target(&p->batting_talent_target.strikeouts);
    if (babip_target.get() + babip > 160 && draw(20) != 1)
        babip = 5;
    if (gap_target.get() + gap > 150 && draw(20) != 1)
        gap = 5;
    if (power_target.get() + power > 200 && draw(20) != 1)
        power = 5;
    if (eye_target.get() + eye > 170 && draw(20) != 1)
        eye = 5;
    if (strikeouts_target.get() + strikeouts > 150)
        strikeouts = 5;
    if (babip_target.get() > 100 && !(big || draw(3) == 1))
        babip = 5;
    if (gap_target.get() > 100 && !(big || draw(3) == 1))
        gap = 5;
    if (power_target.get() > 100 && !(big || draw(2) == 1))
        power = 5;
    if (eye_target.get() > 100 && !(big || draw(4) == 1))
        eye = 5;
    if (strikeouts_target.get() > 100 && !(big || draw(3) == 1))
        strikeouts = 5;
    if (coin())
        power = round_int(power / 2.0);
    // Exactly one of babip and strikeouts rises, and the draw for all does not change that. Gap,
    // power and eye each follow their own coin.
    if (coin())
        raise_target(babip_target, babip, 200);
    else
        raise_target(strikeouts_target, strikeouts, 200);
    if (own_coin())
        raise_target(gap_target, gap, 255);
    if (own_coin())
        raise_target(power_target, power, 220);
    if (own_coin())
        raise_target(eye_target, eye, 220);
    const int32_t steps = p->age < c.growth_end_age ? 1 : draw(3) + 3;
    for (int32_t i = 0; i < steps; ++i)
        develop_young_batter(true);
}

// Lowers the hidden targets, then runs forced aging so that current ratings follow. The event
// calls it with keep_eye off.
void apply_sudden_decline(bool severe, bool keep_eye)
{
    const DEVELOPMENT_CONTEXT& c = development_context();
    PLAYER* p = c.player;
    if (p == nullptr)
        return;
    const bool all = draw(4) == 1;
    double strength = 1.0;
    int32_t base_step = 20;
    if (severe)
    {
        strength = 3.5 - draw(20) / 10.0;
        base_step = static_cast<int32_t>(std::trunc(20.0 * strength));
    }
    const LEAGUE* league = c.league;
    // Unlike the jump, this asks only whether there is a league, not whether the player's position
    // has a level.
    const bool with_league = league != nullptr;
    const int32_t small_step = static_cast<int32_t>(std::trunc(10.0 * strength));
    auto own_coin = [all] { return all || coin(); };
    if (c.is_pitcher)
    {
        int32_t stuff = league_amount(with_league, with_league ? league->avg_rating_stuff : 0, strength, 5.0, base_step);
        int32_t movement =
            league_amount(with_league, with_league ? league->avg_rating_movement : 0, strength, 5.0, base_step);
        int32_t control =
            league_amount(with_league, with_league ? league->avg_rating_control : 0, strength, 6.0, base_step);
        const RATING_FIELD stuff_target(&p->pitching_talent_target.stuff);
        const RATING_FIELD control_target(&p->pitching_talent_target.control);
        const RATING_FIELD movement_target(&p->pitching_talent_target.movement);
        // Movement is guarded near the league's level: with an average of 100, a target of 80 and
        // a loss of 16 would end at 64, below 70, so the loss becomes 5.
        if (with_league && movement_target.get() - movement < round_int(0.7 * league->avg_rating_movement))
            movement = 5;
        // A mild setback weighs half as much again on stuff and control; movement, which
        // the floor above already guards, keeps the plain loss.
        if (!severe)
        {
            stuff = round_int(stuff * 1.5);
            control = round_int(control * 1.5);
        }
        PITCHING_MISC_RATINGS& misc = p->pitching_ratings_misc;
        bool slower = false;
        // A severe decline costs velocity whenever it is above 5. A mild one does so 7 times in 15
        // above 14 and 1 time in 5 from 6 to 14.
        if (severe)
            slower = misc.velocity > 5;
        else if (misc.velocity > 14)
            slower = draw(3) == 1 || draw(5) == 1;
        else if (misc.velocity >= 6)
            slower = draw(5) == 1;
        if (slower)
            --misc.velocity;
        lower_target(stuff_target, stuff);
        if (own_coin())
            lower_target(movement_target, movement);
        if (own_coin())
            lower_target(control_target, control);
        // Before the growth end age there are 2 forced rounds, later 1 to 3.
        const int32_t steps = p->age < c.growth_end_age ? 2 : draw(3);
        for (int32_t i = 0; i < steps; ++i)
            age_pitcher(true);
        return;
    }
    const int32_t babip =
        league_amount(with_league, with_league ? league->avg_rating_babip : 0, strength, 5.0, small_step);
    const int32_t gap = league_amount(with_league, with_league ? league->avg_rating_gap : 0, strength, 5.0, base_step);
    const int32_t power =
        league_amount(with_league, with_league ? league->avg_rating_power : 0, strength, 5.0, base_step);
    int32_t eye = league_amount(with_league, with_league ? league->avg_rating_eye : 0, strength, 5.0, base_step);
    // The divisor of 15 keeps this loss small: an average of 100 at strength 1 gives 5 to 9.
    const int32_t strikeouts =
        league_amount(with_league, with_league ? league->avg_rating_strikeouts : 0, strength, 15.0, small_step);
    const RATING_FIELD eye_target(&p->batting_talent_target.eye);
    // An injury or a suspension never costs a batter his eye.
    if (keep_eye)
        eye = 0;
    if (coin())
        lower_target(RATING_FIELD(&p->batting_talent_target.babip), babip);
    else
        lower_target(RATING_FIELD(&p->batting_talent_target.strikeouts), strikeouts);
    if (own_coin())
        lower_target(RATING_FIELD(&p->batting_talent_target.gap), gap);
    if (own_coin())
        lower_target(RATING_FIELD(&p->batting_talent_target.power), power);
    // Eye needs no coin, unlike gap and power, so its target falls whenever the amount is above 0.
    if (eye > 0)
        lower_target(eye_target, eye);
    const int32_t steps = p->age < c.growth_end_age ? 2 : draw(3);
    for (int32_t i = 0; i < steps; ++i)
        age_batter(true);
}
