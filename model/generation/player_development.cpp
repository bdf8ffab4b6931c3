// The development driver: the shared context of the player being developed, the ages
// and speeds of his career curve, one weekly step and the daily walk over the players.
#include "model/generation/player_development.h"

#include <algorithm>

#include "model/database/database.h"
#include "model/people/coach.h"
#include "model/players/player.h"
#include "model/players/player_values.h"
#include "model/teams/team.h"
#include "model/world/league.h"
#include "model/world/world.h"
#include "util/random_numbers.h"

namespace player_development_impl
{
// Holds the one context that a set-up fills and the later routines read, so no routine takes a
// player argument. PLAYER::develop clears and rebuilds it for one person, the curve functions
// derive ages and speed classes from it, and develop_step uses those to pick growth, prime or
// decline. The daily walk runs set-up and step back to back for each player, because the next
// set-up overwrites everything here.
DEVELOPMENT_CONTEXT context;

// The coach rating that handles a player of this age.
int32_t handling_rating(const COACH& coach, int32_t age)
{
    // Both bounds are inclusive: 23 still counts as a rookie, 24 to 32 is the middle group, and
    // veterans start at 33.
    if (age <= 23)
        return coach.handle_rookies;
    if (age <= 32)
        return coach.handle_players;
    return coach.handle_veterans;
}

// Adds to totals that PLAYER::develop has just zeroed, and reads is_pitcher, so both must be set
// before the call. Without a team the values stay 0. For example, handling ratings of 100
// (manager) and 80 (bench coach) with a teaching rating of 120 give 100 + 20 + 240 = 360.
void set_coaching_values(DATABASE* database, const PLAYER& player)
{
    DEVELOPMENT_CONTEXT& c = context;
    if (database == nullptr || c.team == nullptr)
        return;
    const WORLD* world = database->world;
    if (world != nullptr && world->complete_coaching_system == 0)
    {
        // With the coaching system off, every player on a team gets these fixed values, whoever is
        // on the staff.
        c.coaching_total = 500;
        c.fielding_instruction = 120;
        c.doctor_rating = 150;
        return;
    }
    const int32_t age = player.age;
    if (const COACH* manager = database->get_coach(c.team->manager))
    {
        c.coaching_total += handling_rating(*manager, age);
        c.fielding_instruction += manager->teach_fielding / 2;
    }
    if (const COACH* bench = database->get_coach(c.team->bench_coach))
    {
        c.coaching_total += handling_rating(*bench, age) / 4;
        c.fielding_instruction += bench->teach_fielding;
    }
    if (c.is_pitcher)
    {
        if (const COACH* coach = database->get_coach(c.team->pitching_coach))
            c.coaching_total += coach->teach_pitching * 2;
    }
    else if (const COACH* coach = database->get_coach(c.team->hitting_coach))
        c.coaching_total += coach->teach_hitting * 2;
    // Only the doctor falls back to the parent team; the other posts add nothing when empty.
    const COACH* doctor = database->get_coach(c.team->doctor);
    if (doctor == nullptr && c.parent_team != nullptr)
        doctor = database->get_coach(c.parent_team->doctor);
    if (doctor != nullptr)
        c.doctor_rating = doctor->doctor_value;
}

// Rolls are stored positive; a damaged negative one still gives a remainder in range.
int32_t roll_mod(int32_t roll, int32_t m)
{
    // The remainder takes the sign of the roll: -7 % 5 is -2, which becomes 3.
    int32_t r = roll % m;
    return r < 0 ? r + m : r;
}

// The sum both speed classes start from: work ethic, coaching, half the intelligence
// and the two rolls' remainder of 2,500.
int64_t speed_sum(const PLAYER& p, int32_t roll_1, int32_t roll_2)
{
    // Added in 64 bits, since two large int32 rolls could overflow.
    const int64_t rolls = static_cast<int64_t>(roll_1) + roll_2;
    return p.personality_work_ethic + context.coaching_total + p.personality_intelligence / 2 +
           ((rolls % 2500) + 2500) % 2500;
}
} // namespace player_development_impl

DEVELOPMENT_CONTEXT& development_context() { return player_development_impl::context; }

void PLAYER::develop()
{
    using namespace player_development_impl;
    DEVELOPMENT_CONTEXT& c = context;
    c.parent_team = nullptr;
    c.league = nullptr;
    c.player = nullptr;
    c.team = db != nullptr ? db->get_team(team_id) : nullptr;
    c.amateur_league = false;
    if (c.team != nullptr)
    {
        c.league = db->get_league(c.team->league_id);
        // Judged on the team's own league, before a parent team's league replaces it in the
        // context below.
        c.amateur_league = c.league != nullptr && c.league->feeder_league_id != 0;
        if (c.team->parent_team_id > 0)
            if (TEAM* parent = db->get_team(c.team->parent_team_id))
            {
                c.parent_team = parent;
                c.league = db->get_league(parent->league_id);
            }
    }
    c.coaching_total = 0;
    c.fielding_instruction = 0;
    c.doctor_rating = 0;
    c.season_performance = 0;
    // Leaves the context's player null, which makes develop_current_player do nothing for other
    // staff or persons.
    if (person_type != PERSON_TYPE_PLAYER)
        return;
    c.player = this;
    // A pitcher is a player at position 1: an imported pitcher with no hold rating must
    // still develop as a pitcher.
    c.is_pitcher = position == 1;
    // Must come before the curve functions below, which read the coaching total.
    set_coaching_values(db, *this);
    c.in_season = c.league != nullptr && (c.league->league_state == 1 || c.league->league_state == 2);
    int32_t year = 0;
    if (c.league != nullptr)
        year = c.league->season_year;
    else if (db != nullptr && db->world != nullptr)
        year = db->world->date.get_year();
    c.season_performance = round_to_long(get_season_performance_of_year(*this, year));
    c.growth_end_age = get_growth_end_age();
    // Results of 18 to 23 move up a year, so 18 becomes 19 and 23 becomes 24, while 24 and above
    // stay.
    if (c.growth_end_age <= 23)
        ++c.growth_end_age;
    c.growth_speed_class = get_growth_speed_class();
    c.peak_end_age = std::min(get_peak_end_age(), 43);
    c.decline_speed_class = get_decline_speed_class();
    // A peak lasting past 40 is paid for with at least a middling decline speed.
    if (c.peak_end_age > 40 && c.decline_speed_class <= 3)
        c.decline_speed_class = 4;
}

void develop_current_player()
{
    if (player_development_impl::context.player != nullptr)
        develop_step();
}

// Walks roll c through seven early bands for ages 18 to 24, then falls back on roll d for 25 to
// 28. With personality and coaching all 0, r below 20 gives 18, up to 50 gives 19, 70 to 120 gives
// 20, 190 to 270 gives 21 and 460 to 580 gives 22; an r in a gap, such as 60, goes on to roll d.
int32_t get_growth_end_age()
{
    using namespace player_development_impl;
    const PLAYER* p = context.player;
    if (p == nullptr)
        return 0;
    const int32_t we = p->personality_work_ethic;
    const int32_t in = p->personality_intelligence;
    const int32_t total = context.coaching_total;
    const int32_t r = roll_mod(p->hidden_roll_c, 1000);
    const int32_t q = roll_mod(p->hidden_roll_d, 1000);
    const int32_t d1 = -(total / 100);
    const int32_t d2 = -(total / 50);
    // Each band's lower bound is the previous band's lower bound plus its upper bound:
    // the bands are meant to grow apart, and coaching and personality shrink them. The
    // first band is below a1, the second up to b2 from anywhere.
    static constexpr struct
    {
        int32_t width;
        int32_t divisor;
    } bands[] = {{20, 10}, {30, 8}, {50, 7}, {80, 6}, {120, 5}, {160, 5}, {250, 5}};
    int32_t lower = 0;
    int32_t upper = 0;
    for (int32_t i = 0; i < 7; ++i)
    {
        // d1 is zero or negative, so subtracting it makes better coaching narrow the early bands
        // and pushes the end of growth later.
        const int32_t shrink = we / bands[i].divisor + in / bands[i].divisor - d1;
        if (i == 0)
        {
            lower = bands[0].width - shrink; // a1
            if (r < lower)
                return 18;
            continue;
        }
        const int32_t previous_lower = lower;
        if (i >= 2)
            lower = upper + lower; // a(i+1) = b(i) + a(i)
        upper = (i == 1 ? previous_lower : lower) + bands[i].width - shrink;
        if ((i == 1 || lower <= r) && r <= upper)
            return 18 + i;
    }
    // Here personality widens the band while coaching, through the negative d2, narrows it.
    const int32_t c1 = 280 + we / 5 + in / 5 + d2;
    if (q <= c1)
        return 25;
    const int32_t d2_band = c1 + 160 + we / 5 + in / 5 + d2;
    if (c1 <= q && q <= d2_band)
        return 26;
    const int32_t c3 = d2_band + c1;
    const int32_t d3 = c3 + 120 + we / 5 + in / 5 + d2;
    if (c3 <= q && q <= d3)
        return 27;
    // A q that fell between the bands above ends here. With all inputs 0 the bands are up to 280,
    // up to 440 and 720 to 840, so q = 500 gives 26.
    const int32_t c4 = d3 + c3;
    if (q < c4)
        return 26;
    if (q <= c4 + 80 + we / 5 + in / 5 + d2)
        return 28;
    return 26;
}

int32_t get_growth_speed_class()
{
    using namespace player_development_impl;
    const PLAYER* p = context.player;
    if (p == nullptr)
        return 0;
    const int32_t we = p->personality_work_ethic;
    const int32_t v = round_to_long(static_cast<double>(speed_sum(*p, p->hidden_roll_d, p->hidden_roll_c)) / 3.2);
    int32_t speed = 10;
    if (v <= 1000)
    {
        // Inclusive upper ends of classes 1 to 10: v = 600 passes the first five and stops at 749,
        // class 6. A v above 1000 keeps class 10.
        static constexpr int32_t upper[] = {19, 59, 99, 249, 499, 749, 899, 939, 979, 1000};
        speed = 1;
        while (speed < 10 && v > upper[speed - 1])
            ++speed;
    }
    // A work ethic of 150 adds 2 classes, capped at 12; the bonus below comes after the cap, so 15
    // is the highest result.
    if (we > 100)
        speed = std::min(speed + round_to_long(we / 75.0), 12);
    if (roll_mod(p->hidden_roll_d, 15) == 1)
        speed += 3;
    return speed;
}

// Draws a random bool on each call, so the result can differ by a year between set-ups, and an
// extra call shifts the generator's sequence.
int32_t get_peak_end_age()
{
    using namespace player_development_impl;
    const PLAYER* p = context.player;
    if (p == nullptr)
        return 0;
    int32_t a = roll_mod(p->hidden_value_1, 1000);
    // Three of four remainders bring position 2 an earlier peak end: a = 700 drops to 400, band 35
    // instead of 37.
    if (p->position == 2 && roll_mod(p->hidden_value_2, 4) != 1 && a > 300)
        a -= 300;
    static constexpr struct
    {
        int32_t up_to;
        int32_t low;
    } bands[] = {{9, 28},    {19, 29},   {29, 30},   {49, 31},   {99, 32},   {199, 33},
                 {349, 34},  {449, 35},  {649, 36},  {749, 37},  {849, 38},  {934, 39},
                 {959, 40},  {979, 41},  {989, 42},  {994, 43}};
    int32_t low = 44;
    for (const auto& band : bands)
        if (a <= band.up_to)
        {
            low = band.low;
            break;
        }
    int32_t age = get_random_bool() ? low : low + 1;
    // Applies to 18 of the 20 remainders, so most pitchers peak out a year earlier.
    if (context.is_pitcher && roll_mod(p->hidden_roll_c, 20) <= 17)
        --age;
    return age;
}

// Uses the same sum as growth with another pair of rolls, but read the other way: a higher sum,
// helped by running speed and a pitcher's control, gives a slower decline.
int32_t get_decline_speed_class()
{
    using namespace player_development_impl;
    const PLAYER* p = context.player;
    if (p == nullptr)
        return 0;
    int64_t x = speed_sum(*p, p->hidden_value_2, p->hidden_roll_c) + p->running_ratings.speed / 2;
    if (context.is_pitcher)
        x += p->pitching_ratings_overall.control / 2;
    const int32_t v = round_to_long(static_cast<double>(x) / 3.2);
    if (v > 1000)
        return 1;
    // The lowest v gets the highest class: up to 19 is 7, and 600 falls in the last band, class 2.
    static constexpr int32_t upper[] = {19, 59, 99, 249, 499, 749};
    for (int32_t i = 0; i < 6; ++i)
        if (v <= upper[i])
            return 7 - i;
    return 1;
}

bool is_in_growth_age()
{
    const DEVELOPMENT_CONTEXT& c = player_development_impl::context;
    return c.player != nullptr && c.player->age <= c.growth_end_age;
}

bool is_past_peak_age()
{
    const DEVELOPMENT_CONTEXT& c = player_development_impl::context;
    return c.player != nullptr && c.player->age >= c.peak_end_age;
}

bool is_running_decline_due()
{
    const DEVELOPMENT_CONTEXT& c = player_development_impl::context;
    // Work ethic delays the loss of speed: 100 with a peak end of 34 gives 2 + 34 - 6 = 30, so
    // running can fade while the other ratings are still in their prime.
    return c.player != nullptr &&
           c.player->age >= round_to_long(c.player->personality_work_ethic / 50.0) + c.peak_end_age - 6;
}

void develop_step()
{
    using namespace player_development_impl;
    DEVELOPMENT_CONTEXT& c = context;
    PLAYER* p = c.player;
    if (p == nullptr)
        return;
    const int32_t age = p->age;
    // Growth is tested first, so it wins if the growth and peak ages meet.
    if (age <= c.growth_end_age)
    {
        if (c.is_pitcher)
            develop_young_pitcher(false);
        else
            develop_young_batter(false);
    }
    else if (age < c.peak_end_age)
    {
        if (c.is_pitcher)
            develop_prime_pitcher();
        else
            develop_prime_batter();
    }
    else if (c.is_pitcher)
        age_pitcher(false);
    else
        age_batter(false);
    if (is_running_decline_due())
        age_running_ratings(false);
    move_ratings_toward_potential();
    // The inner draw happens only after a hit, so reordering these draws changes what a seed
    // reproduces. The context's ages and classes are not recomputed here; new rolls shape the
    // curve from the next PLAYER::develop.
    if (get_random_number(100) == 77)
    {
        p->hidden_roll_c = get_random_number(10000000);
        if (get_random_number(100) == 33)
            p->hidden_roll_d = get_random_number(10000000);
    }
    apply_development_event();
}

int32_t get_development_weekday(int32_t player_id)
{
    // Id 7 gives slot 0 and weekday 1, id 13 gives weekday 7; a negative id is shifted back into
    // range.
    int32_t slot = player_id % 7;
    if (slot < 0)
        slot += 7;
    return slot + 1;
}

int32_t develop_players_of_the_day(DATABASE& database)
{
    if (database.world == nullptr || database.world->player_development_disabled != 0)
        return 0;
    const int32_t weekday = database.world->date.get_day_of_week();
    int32_t developed = 0;
    // The database keeps every player in slot id - 1 (its look-up by id relies on it),
    // so today's players are every seventh slot: the others are not even read, which
    // is most of the walk over a large world.
    int32_t first = 0;
    // Finds the first slot of the day: for weekday 3 that is slot 1 (id 2), followed by slots 8
    // and 15 (ids 9 and 16).
    while (first < 7 && get_development_weekday(first + 1) != weekday)
        ++first;
    for (int32_t i = first; i < database.players.count; i += 7)
    {
        PLAYER* player = static_cast<PLAYER*>(database.players.items[i]);
        if (player == nullptr || player->is_deleted() || player->retired != 0)
            continue;
        // Skips a player whose id does not match his slot, so he is not developed on a wrong day.
        if (get_development_weekday(player->id) != weekday)
            continue;
        player->develop();
        develop_current_player();
        ++developed;
    }
    return developed;
}
