// Pitching ratings of a new player: a pitcher's line drawn from banded tables by role
// and tier and turned into ratings, then his repertoire, velocity, ground/fly tendency,
// hold rating and platoon splits.
#include <algorithm>

#include "model/players/player.h"
#include "model/world/league.h"
#include "model/generation/rating_generation.h"
#include "model/generation/rating_generation_bands.h"
#include "util/random_numbers.h"

namespace rating_generation_pitching_impl
{
// Columns starter, reliever, closer; -1 where a role has no such band.
constexpr int16_t STRIKEOUT_BOUNDS[15][3] = {
    {126, 144, -1},     {558, 421, 70},     {1259, 969, 140},   {2317, 1755, 466},  {3933, 2884, 931},
    {5721, 4162, 1373}, {7488, 5446, 2094}, {8529, 6680, 3234}, {9142, 7538, 4397}, {9415, 8335, 5304},
    {9684, 8938, 6374}, {9806, 9287, 7165}, {9852, 9569, 8049}, {9929, 9696, 9499}, {10000, 10000, 10000},
};
constexpr int16_t WALK_BOUNDS[15][3] = {
    {-1, -1, 23},       {8, 11, 70},        {126, 133, 396},    {399, 509, 1024},   {1209, 1179, 2117},
    {2414, 2319, 3489}, {4064, 3907, 5047}, {5496, 5418, 6535}, {6726, 6802, 7605}, {7985, 7920, 8303},
    {9089, 8678, 9070}, {9765, 9237, 9558}, {9891, 9530, 9698}, {9946, 9746, 9791}, {10000, 10000, 10000},
};
constexpr int16_t HOME_RUN_BOUNDS[14][3] = {
    {-1, 100, 209},     {39, 366, 697},     {202, 847, 1418},   {726, 1622, 2674},     {1389, 2685, 3721},
    {2376, 3853, 4907}, {3602, 4960, 6279}, {4929, 6094, 7558}, {6239, 7190, 8163},    {7599, 8070, 8651},
    {8476, 8773, 9046}, {9227, 9205, 9348}, {9571, 9443, 9441}, {10000, 10000, 10000},
};
constexpr int16_t HIT_BATSMEN_BOUNDS[10] = {1108, 2259, 3065, 4584, 6410, 7214, 7831, 8268, 9047, 9999};

constexpr double STARTER_ENDURANCE[20] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 5, 10, 18, 20, 30, 40, 30, 20, 10, 5, 2};
constexpr double RELIEVER_ENDURANCE[20] = {2, 10, 20, 50, 40, 30, 20, 10, 10, 5,
                                           0, 0,  0,  0,  0,  0,  0,  0,  0,  0};

// The banded tables draw pitchers who, as the clubs use them, walk, hit and give up home
// runs to more batters and strike out fewer than the modern line's pitchers did. Every
// drawn line is put on the scale of the modern line and then on the line of the league
// it is made for (see the batting step; the scale is measured at the moods a running
// league has, so the morale lift to the elated pitchers' stuff is not counted in).
struct MODERN_SCALE
{
    double home_runs, walks, strikeouts, hit_batters;
};
constexpr MODERN_SCALE PITCHING_SCALE = {0.906, 0.976, 1.078, 0.800};

// The strikeouts per 550 at-bats of the tables' average pitcher as the clubs use him: the
// modern line's own rate before the scale lifts it.
constexpr double TABLE_MEAN_STRIKEOUTS =
    550.0 * MODERN_LEAGUE_LINE::k / MODERN_LEAGUE_LINE::ab / PITCHING_SCALE.strikeouts;

// A league that strikes out more than the tables lifts every pitcher above the tables'
// average by the count it lifts a pitcher of that average, and those below it in
// proportion: the best already sit near what a batter can be struck out, and when the
// game's strikeouts per at-bat climbed by a third (2008 to 2017) the leaders' counts rose
// by about half as much. A league below the tables takes the same share from everyone.
double lift_strikeouts(double strikeouts, double multiple)
{
    if (multiple <= 1.0)
        return strikeouts * multiple;
    return strikeouts + (multiple - 1.0) * std::min(strikeouts, TABLE_MEAN_STRIKEOUTS);
}

// The best starters are put closer to the rest, as the batting step puts the top of the
// power: a starter drawn beyond a knee keeps only a share of what lies beyond it, in
// strikeouts above their knee and in walks and home runs below theirs. The tables' top
// bands spread the best starters wider than the real leagues' were. Played as drawn, in
// a new 2008 world's first season the qualified pitchers' strikeouts a nine innings
// spread 0.24 of their mean (the real 2008-2017 leagues' 0.18-0.24, 0.21 on the mean;
// the databank's Pitching.csv); the strikeout leader struck out 1.59 times the qualified
// pitchers' rate against the real 2008 leaders' 1.49; and the league's five best by ERA
// walked 0.59 times what its pitchers of 150 innings walked a nine innings and gave up
// 0.51 times the league's home runs, where the real 2008-2017 leagues' five walked 0.80
// times their qualified pitchers' rate and gave up 0.67 times their home runs. The
// knees are in the tables' counts a 550 at-bats, before the league's level moves them,
// a little to the good side of the qualified starters' middle. Relievers keep their
// draws: the spread found too wide is the starters'.
struct STARTER_KNEE
{
    double knee, share;
    // A count beyond the knee on the good side (above it when `high`) put closer to it.
    double closer(double count, bool high) const
    {
        const bool beyond = high ? count > knee : count < knee;
        return beyond ? knee + (count - knee) * share : count;
    }
};
constexpr STARTER_KNEE STARTER_STRIKEOUTS = {106.0, 0.70};
constexpr STARTER_KNEE STARTER_WALKS = {40.0, 0.60};
constexpr STARTER_KNEE STARTER_HOME_RUNS = {15.0, 0.60};

void put_on_league_scale(PITCHING_RATES* line, const LEAGUE_LINE_LEVEL& level, bool starter)
{
    if (starter)
    {
        line->strikeouts = STARTER_STRIKEOUTS.closer(line->strikeouts, true);
        line->walks = STARTER_WALKS.closer(line->walks, false);
        line->home_runs = STARTER_HOME_RUNS.closer(line->home_runs, false);
    }
    line->home_runs *= PITCHING_SCALE.home_runs * level.home_runs;
    line->strikeouts = lift_strikeouts(line->strikeouts, PITCHING_SCALE.strikeouts * level.strikeouts);
    line->walks *= PITCHING_SCALE.walks;
    line->hit_batters *= PITCHING_SCALE.hit_batters;
    // The line's counts are per 550 at-bats faced.
    put_walks_on_level(&line->walks, &line->hit_batters, 550.0, level);
}

int32_t column_of(int32_t role)
{
    if (role == ROLE_RELIEVER)
        return 1;
    if (role == ROLE_CLOSER)
        return 2;
    return 0;
}

int32_t clamp_index(int32_t index)
{
    if (index < 1)
        return 1;
    if (index > 10000)
        return 9999;
    return index;
}

void draw_pitcher_tier()
{
    GENERATION_TIER& t = generation_tier;
    t = GENERATION_TIER();
    int32_t draw = get_random_number(1000);
    if (draw <= 2)
        t.tier_top = true;
    else if (draw <= 20)
        t.tier_elite = true;
    else if (draw <= 100)
        t.tier_high = true;
    else if (draw <= 400)
        t.tier_low = true;
    if (t.tier_top || t.tier_elite)
        t.star = true;
    else if (t.tier_high)
        t.star = get_random_number(5) == 1;
}

int32_t tier_strikeout_draw()
{
    const GENERATION_TIER& t = generation_tier;
    if (t.tier_top)
        return 9500 + get_random_number(500);
    if (t.tier_elite)
        return 8500 + get_random_number(1500);
    if (t.tier_high)
        return 7000 + get_random_number(3000);
    if (t.tier_low)
        return get_random_number(4000);
    return get_random_number(10000);
}

// Walk and home run draws: low draws are the good end of these tables.
int32_t tier_prevention_draw(int32_t top_range)
{
    const GENERATION_TIER& t = generation_tier;
    if (t.tier_top)
        return get_random_number(top_range);
    if (t.tier_elite)
        return get_random_number(1000);
    if (t.tier_high)
        return get_random_number(3000);
    if (t.tier_low)
        return 6000 + get_random_number(4000);
    return get_random_number(10000);
}

// Moves a pitcher's line to a level: fewer walks, home runs and hit batsmen and more
// strikeouts where the level's hitting is weaker.
void apply_level(PITCHING_RATES* rates, const LEVEL_EQUIVALENCIES& level)
{
    if (level.hr > 0.0)
        rates->home_runs /= level.hr;
    if (level.bb > 0.0)
        rates->walks /= level.bb;
    if (level.hp > 0.0)
        rates->hit_batters /= level.hp;
    rates->strikeouts *= level.k;
}

// Gives the pitch of the first bound the draw u does not exceed.
void pick_one_of_u(int32_t u, const int32_t* bounds, uint8_t* const* pitches, int32_t count)
{
    for (int32_t i = 0; i < count; ++i)
        if (u <= bounds[i])
        {
            *pitches[i] = 1;
            return;
        }
}
} // namespace rating_generation_pitching_impl

int32_t draw_pitching_strikeouts_band(int32_t role, int32_t draw)
{
    using namespace rating_generation_pitching_impl;
    int32_t band =
        rating_generation_bands::find_band(&STRIKEOUT_BOUNDS[0][column_of(role)], 15, 3, clamp_index(draw));
    return rating_generation_bands::draw_in_band(band, 50, 10);
}

int32_t draw_pitching_walks_band(int32_t role, int32_t draw)
{
    using namespace rating_generation_pitching_impl;
    int32_t band =
        rating_generation_bands::find_band(&WALK_BOUNDS[0][column_of(role)], 15, 3, clamp_index(draw));
    return rating_generation_bands::draw_in_band(band, 0, 7);
}

int32_t draw_pitching_home_runs_band(int32_t role, int32_t draw)
{
    using namespace rating_generation_pitching_impl;
    int32_t band =
        rating_generation_bands::find_band(&HOME_RUN_BOUNDS[0][column_of(role)], 14, 3, clamp_index(draw));
    return rating_generation_bands::draw_in_band(band, 2, 2);
}

int32_t pick_pitching_hit_batsmen_band(int32_t index)
{
    using namespace rating_generation_pitching_impl;
    return 1 + rating_generation_bands::find_band(HIT_BATSMEN_BOUNDS, 10, 1, clamp_index(index));
}

PITCHING_RATES draw_pitching_profile(const PLAYER& player, bool plain_tier)
{
    using namespace rating_generation_pitching_impl;
    const bool pitcher = player.position == POSITION_PITCHER;
    if (pitcher)
    {
        if (plain_tier)
        {
            generation_tier = GENERATION_TIER();
            generation_tier.tier_low = true;
        }
        else
            draw_pitcher_tier();
    }
    const int32_t role = player.role;

    int32_t strikeouts = draw_pitching_strikeouts_band(role, tier_strikeout_draw());
    const int32_t w = tier_prevention_draw(500);
    int32_t walks = draw_pitching_walks_band(role, w);
    int32_t home_runs = draw_pitching_home_runs_band(role, tier_prevention_draw(300));
    if (home_runs <= 3)
        home_runs = get_random_bool() ? 6 : 4;
    else if (home_runs <= 5 && get_random_bool())
        home_runs = 6;
    if (get_random_bool())
        home_runs += 3;

    const int32_t x = w + 2000 - get_random_number(1000);
    int32_t hit_batsmen = pick_pitching_hit_batsmen_band(x);
    if (hit_batsmen <= 7 && get_random_number(3) != 1)
        hit_batsmen += 5;
    if (hit_batsmen > 2 && get_random_bool())
        hit_batsmen -= 1;
    if (hit_batsmen > 8 && get_random_bool())
        hit_batsmen = 8;

    int32_t balks = get_random_bool() ? get_random_number(2) - 1 : get_random_number(3) - 1;

    const int32_t y = w + 4000 - get_random_number(2000);
    int32_t wild_pitches;
    if (y < 4000)
        wild_pitches = get_random_number(3) - 1;
    else if (y < 8800)
        wild_pitches = get_random_number(3) + 2;
    else if (y <= 9949)
        wild_pitches = get_random_number(3) + 4;
    else
        wild_pitches = get_random_number(3) + 5;
    if (get_random_bool() && wild_pitches > 3)
        wild_pitches /= 2;
    if (get_random_bool())
        wild_pitches += 1;
    if (wild_pitches > 5)
        wild_pitches = get_random_number(10) == 1 ? std::min(wild_pitches, 7) : 5;

    if (!pitcher)
    {
        strikeouts = 10 + get_random_number(20);
        home_runs = 30 + get_random_number(5);
        walks = 140 + get_random_number(60);
        hit_batsmen = 15;
        wild_pitches = 15;
        balks = 30;
    }

    PITCHING_RATES line;
    line.home_runs = home_runs * 1.1;
    line.walks = walks;
    line.strikeouts = strikeouts * 1.04;
    if (get_random_number(4) != 1 && !generation_tier.star)
        line.strikeouts *= 0.75;
    if (pitcher && role == ROLE_STARTER && line.strikeouts > 150 && get_random_bool())
        line.strikeouts = 140 + get_random_number(10);
    line.hit_batters = hit_batsmen;
    line.balks = balks;
    line.wild_pitches = wild_pitches;
    return line;
}

void generate_pitching_ratings(PLAYER* player, const CREATION_MODIFIERS& modifiers,
                               const LEVEL_EQUIVALENCIES& current_level,
                               const LEVEL_EQUIVALENCIES& talent_level,
                               const PITCHING_RATING_TARGETS& targets, bool plain_tier,
                               const LEAGUE_LINE_LEVEL& league_line)
{
    using namespace rating_generation_pitching_impl;
    if (player == nullptr)
        return;
    PITCHING_RATES line = draw_pitching_profile(*player, plain_tier);
    put_on_league_scale(&line, league_line,
                        player->position == POSITION_PITCHER && player->role == ROLE_STARTER);

    PLAYER::pitching_rates_to_ratings(&line, &player->pitching_ratings_overall);
    apply_pitching_creation_modifiers(&player->pitching_ratings_overall, modifiers);

    const PITCHING_RATINGS copy = player->pitching_ratings_overall;
    PITCHING_RATES talent;
    player->pitching_ratings_to_rates(&talent, &copy, 0.298, 550, false);
    apply_level(&talent, talent_level);
    PLAYER::pitching_rates_to_ratings(&talent, &player->pitching_ratings_talent);

    PITCHING_RATES current = line;
    apply_level(&current, current_level);
    PLAYER::pitching_rates_to_ratings(&current, &player->pitching_ratings_overall);
    apply_pitching_creation_modifiers(&player->pitching_ratings_overall, modifiers);
    cap_pitching_ratings_to_targets(&player->pitching_ratings_overall, current_level, targets);
}

void apply_pitching_creation_modifiers(PITCHING_RATINGS* block, const CREATION_MODIFIERS& modifiers)
{
    if (block == nullptr)
        return;
    auto scale = [](uint8_t value, double factor)
    { return static_cast<uint8_t>(std::clamp(round_to_long(value * factor), 1, 255)); };
    block->stuff = scale(block->stuff, modifiers.stuff);
    block->movement = scale(block->movement, modifiers.movement);
    block->control = scale(block->control, modifiers.control);
}

void cap_pitching_ratings_to_targets(PITCHING_RATINGS* block, const LEVEL_EQUIVALENCIES& level,
                                     const PITCHING_RATING_TARGETS& targets)
{
    if (block == nullptr)
        return;
    auto cap = [](uint8_t* rating, double limit)
    {
        int32_t c = round_to_long(limit);
        if (*rating > c)
            *rating = static_cast<uint8_t>(std::max(c, 0));
    };
    cap(&block->stuff, targets.stuff * level.avg);
    cap(&block->movement, targets.movement * level.hr);
    cap(&block->control, targets.control * level.bb);
}

void generate_pitch_repertoire(PLAYER* player, bool draw_endurance, const CREATION_MODIFIERS& modifiers)
{
    using namespace rating_generation_pitching_impl;
    if (player == nullptr)
        return;
    PITCHING_MISC_RATINGS& m = player->pitching_ratings_misc;
    if (player->position != POSITION_PITCHER)
    {
        m.endurance = static_cast<uint8_t>(get_random_number(10));
        m.fastball = 1;
        m.ground_fly = 40;
        return;
    }
    const bool starter = player->role == ROLE_STARTER;
    if (draw_endurance)
    {
        double weights[20];
        std::copy(starter ? STARTER_ENDURANCE : RELIEVER_ENDURANCE,
                  (starter ? STARTER_ENDURANCE : RELIEVER_ENDURANCE) + 20, weights);
        int32_t value = round_to_long(get_random_rating_from_weights(weights) * modifiers.endurance);
        m.endurance = static_cast<uint8_t>(std::clamp(value, 1, starter ? 255 : 99));
    }

    const int32_t p = get_random_number(100);
    const int32_t q = get_random_number(300);
    auto curve_or_slider = [&m]()
    {
        if (get_random_bool())
            m.curveball = 1;
        else
            m.slider = 1;
    };
    if (q == 1)
    {
        m.knuckleball = 1;
        m.curveball = 1;
        if (get_random_bool())
            m.slider = 1;
        if (get_random_bool())
            m.knucklecurve = 1;
        if (starter)
        {
            if (m.endurance < 170)
                m.endurance = static_cast<uint8_t>(m.endurance + 30);
        }
        else
            m.endurance = static_cast<uint8_t>(std::min(m.endurance + 20, 255));
    }
    else if (starter)
    {
        m.fastball = 1;
        if (p <= 2)
        {
            const int32_t bounds[5] = {4, 14, 29, 49, 100};
            uint8_t* pitches[5] = {&m.sinker, &m.curveball, &m.changeup, &m.splitter, &m.slider};
            pick_one_of_u(get_random_number(100), bounds, pitches, 5);
        }
        else if (p <= 44)
        {
            m.changeup = 1;
            const int32_t bounds[5] = {4, 14, 29, 49, 100};
            uint8_t* pitches[5] = {&m.sinker, &m.curveball, &m.screwball, &m.splitter, &m.slider};
            pick_one_of_u(get_random_number(100), bounds, pitches, 5);
        }
        else if (p <= 94)
        {
            m.changeup = 1;
            curve_or_slider();
            const int32_t bounds[5] = {19, 39, 49, 94, 100};
            uint8_t* pitches[5] = {&m.sinker, &m.circlechange, &m.screwball, &m.splitter, &m.knucklecurve};
            pick_one_of_u(get_random_number(100), bounds, pitches, 5);
        }
        else
        {
            m.changeup = 1;
            curve_or_slider();
            if (get_random_bool())
                m.sinker = 1;
            else
                m.splitter = 1;
            const int32_t bounds[4] = {24, 69, 84, 100};
            uint8_t* pitches[4] = {&m.forkball, &m.circlechange, &m.cutter, &m.knucklecurve};
            pick_one_of_u(get_random_number(100), bounds, pitches, 4);
        }
    }
    else
    {
        m.fastball = 1;
        if (p <= 49)
        {
            const int32_t bounds[5] = {4, 14, 29, 49, 100};
            uint8_t* pitches[5] = {&m.sinker, &m.curveball, &m.changeup, &m.splitter, &m.slider};
            pick_one_of_u(get_random_number(100), bounds, pitches, 5);
        }
        else if (p <= 84)
        {
            m.changeup = 1;
            const int32_t bounds[6] = {4, 14, 26, 31, 49, 100};
            uint8_t* pitches[6] = {&m.sinker, &m.curveball, &m.cutter, &m.screwball, &m.splitter, &m.slider};
            pick_one_of_u(get_random_number(100), bounds, pitches, 6);
        }
        else if (p <= 94)
        {
            m.changeup = 1;
            curve_or_slider();
            const int32_t bounds[5] = {19, 39, 49, 94, 100};
            uint8_t* pitches[5] = {&m.sinker, &m.circlechange, &m.screwball, &m.splitter, &m.knucklecurve};
            pick_one_of_u(get_random_number(100), bounds, pitches, 5);
        }
        else
        {
            m.changeup = 1;
            curve_or_slider();
            if (get_random_bool())
                m.sinker = 1;
            if (get_random_bool())
                m.cutter = 1;
            else
                m.splitter = 1;
            const int32_t bounds[3] = {24, 69, 100};
            uint8_t* pitches[3] = {&m.forkball, &m.circlechange, &m.knucklecurve};
            pick_one_of_u(get_random_number(100), bounds, pitches, 3);
        }
    }

    // Velocity class.
    const int32_t talent_stuff = player->pitching_ratings_talent.stuff;
    int32_t v = (m.knuckleball != 0 && m.fastball == 0) ? 1 + get_random_number(5) : talent_stuff / 15 + 5;
    if (v > 10 && get_random_number(4) != 1)
        v -= 2;
    if (get_random_bool())
    {
        if (get_random_bool())
            v += get_random_number(2);
        else
            v -= get_random_number(2);
    }
    if (talent_stuff > 119 && get_random_bool())
        v += 1;
    if (talent_stuff > 99 && starter && get_random_bool())
        v += 1;
    if (talent_stuff > 139 && get_random_bool())
        v += get_random_number(2);
    if (!starter && get_random_bool())
        v += 1;
    if (v >= 15 && get_random_bool())
        v += 1;
    v = std::clamp(v, 1, 20);
    if (v >= 19 && get_random_number(3) != 1)
        v -= get_random_number(2);
    m.velocity = static_cast<uint8_t>(v);

    // Ground/fly tendency.
    const int32_t movement = player->pitching_ratings_overall.movement;
    int32_t ground_fly;
    if (m.sinker == 0 && movement < 161)
    {
        const bool fly = get_random_number(3) == 1 && movement < 111;
        ground_fly = fly ? 35 + get_random_number(38) : 45 + get_random_number(18);
    }
    else
        ground_fly = 60 + get_random_number(15);
    ground_fly -= 1;
    if (get_random_bool())
        ground_fly -= 3;
    m.ground_fly = static_cast<uint8_t>(ground_fly);

    // Holding runners: left-handers face the runner at first.
    const bool closer = player->role == ROLE_CLOSER;
    int32_t hold;
    if (player->throws == 2)
        hold = closer ? 50 + get_random_number(100) : 100 + get_random_number(100);
    else
    {
        hold = closer ? get_random_number(50) : get_random_number(150);
        if (get_random_bool())
            hold += get_random_number(50);
    }
    m.hold = static_cast<uint8_t>(std::clamp(hold, 0, 255));
}

void set_pitching_split_ratings(PLAYER* player, bool randomise, bool raise_talent)
{
    if (player == nullptr)
        return;
    double vs_right = 1.0;
    double vs_left = 1.0;
    if (randomise)
    {
        if (player->throws == 2)
        {
            int32_t f = 100 + get_random_number(6);
            if (get_random_bool())
                f -= get_random_number(3);
            vs_right = (100 - 0.6 * (f - 100)) / 100.0;
            vs_left = f / 100.0;
        }
        else
        {
            int32_t f = 100 + get_random_number(4);
            if (get_random_bool())
                f -= get_random_number(2);
            vs_right = f / 100.0;
            vs_left = (100 - 2.5 * (f - 100)) / 100.0;
        }
    }
    const PITCHING_RATINGS& overall = player->pitching_ratings_overall;
    auto fill = [&overall](PITCHING_RATINGS* split, double factor)
    {
        *split = overall;
        split->stuff = static_cast<uint8_t>(std::clamp(round_to_long(overall.stuff * factor), 1, 250));
        split->control = static_cast<uint8_t>(std::clamp(round_to_long(overall.control * factor), 1, 200));
        split->movement = static_cast<uint8_t>(std::clamp(round_to_long(overall.movement * factor), 1, 200));
    };
    fill(&player->pitching_ratings_vsr, vs_right);
    fill(&player->pitching_ratings_vsl, vs_left);
    if (raise_talent && round_to_long(overall.stuff * 0.9) >= player->pitching_ratings_talent.stuff)
        player->pitching_ratings_talent = overall;
}

void set_pitching_talent_from_splits(PLAYER* player)
{
    if (player == nullptr)
        return;
    const PITCHING_RATINGS& r = player->pitching_ratings_vsr;
    const PITCHING_RATINGS& l = player->pitching_ratings_vsl;
    PITCHING_RATINGS& t = player->pitching_ratings_talent;
    auto raise = [](int32_t a, int32_t b)
    { return static_cast<uint8_t>(std::clamp(std::max(a, b) + get_random_number(20) - 10, 1, 250)); };
    t.stuff = raise(r.stuff, l.stuff);
    t.control = raise(r.control, l.control);
    t.movement = raise(r.movement, l.movement);
}
