// Batting ratings of a new player: a season line drawn from banded tables by position
// and tier, adjusted, and turned into ratings at the talent level and the current one.
#include <algorithm>
#include <type_traits>

#include "model/players/player.h"
#include "model/generation/rating_generation.h"
#include "model/generation/rating_generation_bands.h"
#include "util/random_numbers.h"

GENERATION_TIER generation_tier;

void reset_generation_tier()
{
    generation_tier = GENERATION_TIER();
}

namespace rating_generation_batting_impl
{
// Columns C, 1B, 2B, 3B, SS, LF, CF, RF.
constexpr int32_t COLUMNS = 8;

// Batting average bands .200..209 up to .350..359.
constexpr int16_t AVERAGE_BOUNDS[16][COLUMNS] = {
    {855, 300, 336, 486, 514, 357, 332, 419},
    {1555, 568, 874, 888, 1156, 776, 664, 652},
    {2550, 883, 1328, 1541, 1817, 1195, 1066, 978},
    {3530, 1498, 1983, 2194, 2514, 1956, 1625, 1598},
    {4821, 2271, 3193, 3434, 3964, 3090, 2761, 2637},
    {6034, 3344, 4437, 4640, 5414, 4068, 4177, 3800},
    {7185, 4574, 5664, 5896, 6808, 5093, 5453, 5087},
    {8087, 5915, 6975, 7102, 7762, 6351, 6607, 6265},
    {8880, 6909, 8000, 8090, 8551, 7298, 7656, 7242},
    {9253, 7855, 8706, 8911, 9157, 8338, 8618, 8095},
    {9611, 8723, 9277, 9430, 9542, 9145, 9247, 8917},
    {9735, 9180, 9630, 9648, 9707, 9533, 9614, 9444},
    {9859, 9606, 9848, 9849, 9872, 9750, 9876, 9692},
    {9937, 9874, 9966, 9950, 9927, 9905, 9911, 9785},
    {9999, 9999, 9999, 9999, 9999, 9998, 9998, 9999},
    {10000, 10000, 10000, 10000, 10000, 10000, 10000, 10000},
};

// Doubles per 550 at-bats, bands 10..12 up to 55..57.
constexpr int16_t DOUBLES_BOUNDS[16][COLUMNS] = {
    {93, 95, 50, 17, 128, 62, 35, 16},
    {280, 158, 252, 101, 256, 124, 87, 109},
    {700, 284, 370, 369, 586, 295, 297, 264},
    {1151, 584, 773, 838, 1063, 870, 734, 698},
    {2162, 1246, 1597, 1424, 1980, 1553, 1363, 1210},
    {3577, 2240, 2773, 2530, 3173, 2469, 2325, 2280},
    {5023, 3423, 4134, 3904, 4549, 3835, 3986, 3412},
    {6407, 4827, 5512, 5629, 6109, 5155, 5245, 4978},
    {7760, 6168, 6974, 7120, 7467, 6413, 6818, 6203},
    {8584, 7556, 7982, 8293, 8476, 7655, 8007, 7660},
    {9144, 8692, 8738, 9114, 9210, 8540, 8881, 8590},
    {9564, 9213, 9343, 9416, 9669, 9115, 9510, 9226},
    {9828, 9592, 9696, 9718, 9761, 9534, 9720, 9521},
    {9906, 9766, 9847, 9835, 9889, 9736, 9825, 9878},
    {9999, 9999, 9998, 9999, 9999, 9999, 9999, 9999},
    {10000, 10000, 10000, 10000, 10000, 10000, 10000, 10000},
};

// Home runs per 550 at-bats, bands 0..2 up to 45..47. Second basemen have no bands
// 39..41 and 42..44 (-1): their top draw jumps straight to 45..47.
constexpr int16_t HOME_RUN_BOUNDS[16][COLUMNS] = {
    {389, 47, 975, 151, 1266, 311, 752, 155},
    {1353, 252, 3093, 1089, 3431, 1181, 2116, 744},
    {2488, 757, 5076, 1927, 5119, 1957, 3375, 1395},
    {3903, 1467, 6538, 3049, 6605, 2904, 4494, 2108},
    {5209, 2335, 7664, 4037, 7688, 3944, 5700, 2852},
    {6453, 3376, 8538, 5159, 8624, 5078, 6574, 3751},
    {7511, 4591, 9109, 6231, 9046, 5948, 7605, 4976},
    {8118, 5821, 9428, 7353, 9376, 7004, 8164, 5968},
    {8631, 6689, 9663, 8057, 9578, 7656, 8601, 7162},
    {9066, 7336, 9747, 8777, 9688, 8308, 9021, 7891},
    {9393, 8046, 9865, 9213, 9761, 8634, 9353, 8465},
    {9626, 8630, 9983, 9531, 9871, 8976, 9563, 9039},
    {9782, 9135, 9999, 9816, 9908, 9271, 9685, 9380},
    {9891, 9419, -1, 9850, 9926, 9519, 9790, 9520},
    {9999, 9999, -1, 9999, 9999, 9999, 9999, 9999},
    {10000, 10000, 10000, 10000, 10000, 10000, 10000, 10000},
};

// Walks per 550 at-bats, bands 10..19 up to 150..159.
constexpr int16_t WALK_BOUNDS[15] = {84,   632,  1924, 3630, 5390, 6850, 7953, 8790,
                                     9317, 9606, 9778, 9866, 9928, 9999, 10000};
// Strikeouts per 550 at-bats, bands 20..29 up to 150..159.
constexpr int16_t STRIKEOUT_BOUNDS[14] = {31,   136,  415,  870,  1619, 2536, 3711,
                                          5015, 6159, 7156, 8005, 8606, 9999, 10000};
// Hit by pitch per 550 at-bats: 1 .. 15.
constexpr int16_t HIT_BY_PITCH_BOUNDS[15] = {1108, 2259, 4565, 5584, 6410, 7214, 7831, 8268,
                                             8647, 8930, 9164, 9316, 9458, 9999, 10000};

int32_t column_of(int32_t position)
{
    if (position >= POSITION_CATCHER && position <= POSITION_RIGHT_FIELD)
        return position - POSITION_CATCHER;
    return POSITION_FIRST_BASE - POSITION_CATCHER;
}

// An index outside the table counts as its first or its last-but-one band edge.
int32_t clamp_index(int32_t index)
{
    if (index < 1)
        return 1;
    if (index > 10000)
        return 9999;
    return index;
}

int32_t tier_average_draw()
{
    const GENERATION_TIER& t = generation_tier;
    if (t.tier_elite || t.tier_speed)
        return 9500 + get_random_number(500);
    if (t.tier_high)
        return 7000 + get_random_number(3000);
    if (t.tier_low)
        return get_random_number(4000);
    return get_random_number(10000);
}

int32_t tier_doubles_draw()
{
    const GENERATION_TIER& t = generation_tier;
    if (t.tier_elite || t.tier_speed || t.tier_high)
        return 7000 + get_random_number(3000);
    if (t.tier_low)
        return get_random_number(4000);
    return get_random_number(10000);
}

int32_t tier_home_run_draw(int32_t average_thousandths)
{
    const GENERATION_TIER& t = generation_tier;
    if (t.tier_elite)
        return 9500 + get_random_number(500);
    if (t.tier_speed)
        return get_random_number(5000);
    if (t.tier_high)
        return 7000 + get_random_number(3000);
    if (t.tier_low)
        return get_random_number(4000);
    return get_random_number(average_thousandths < 240 ? 4000 : 10000);
}

void draw_hitter_tier(int32_t position)
{
    GENERATION_TIER& t = generation_tier;
    t = GENERATION_TIER();
    int32_t draw = get_random_number(1000);
    if (draw <= 10)
    {
        t.tier_elite = true;
        t.star = true;
    }
    else if (draw <= 45)
        t.tier_high = true;
    else if (draw <= 60 && position >= POSITION_SECOND_BASE && position <= POSITION_RIGHT_FIELD)
        t.tier_speed = true; // the fielders who run: a catcher, first baseman or hitter only is low
    else if (draw <= 300)
        t.tier_low = true;
}

void set_plain_tier()
{
    generation_tier = GENERATION_TIER();
    generation_tier.tier_low = true;
}

// A pitcher's batting line, drawn in one go.
void draw_pitcher_line(BATTING_RATES* line)
{
    double average = get_random_number(10) == 1 ? (25 + get_random_number(75)) / 1000.0
                                                : (100 + get_random_number(80)) / 1000.0;
    if (get_random_number(3) == 1)
        average += (30 + get_random_number(50)) / 1000.0;
    else if (get_random_number(10) == 1)
        average += (30 + get_random_number(50)) / 1000.0;
    else if (get_random_bool())
        average += 0.05;
    if (average > 0.26 && get_random_number(4) != 1)
        average = (180 + get_random_number(80)) / 1000.0;
    line->average = average;
    line->doubles = 12 + get_random_number(10);
    double home_runs = get_random_number(3) - 1;
    if (get_random_number(5) == 1)
        home_runs += get_random_number(5);
    line->home_runs = home_runs;
    double walks = 10 + get_random_number(10);
    if (get_random_number(5) == 1)
        walks += get_random_number(30);
    line->walks = walks;
    line->strikeouts = 90 + get_random_number(70);
    line->hit_by_pitch = get_random_number(3);
}

// A position player's batting line from the tables, by position and tier.
void draw_hitter_line(int32_t position, BATTING_RATES* line)
{
    const int32_t e = tier_average_draw();
    const int32_t average = draw_batting_average_band(position, e);
    const int32_t doubles = draw_batting_doubles_band(position, tier_doubles_draw());
    const int32_t c = tier_home_run_draw(average);
    const int32_t home_runs = draw_batting_home_runs_band(position, c);

    int32_t b;
    if (generation_tier.tier_speed)
        b = e + 1000 - get_random_number(2000);
    else if (c + e < 16000 || get_random_bool())
        b = (c + e) / 2 + 1000 - get_random_number(2000);
    else
        b = get_random_number(10000);
    const int32_t walks = draw_batting_walks_band(b);

    const int32_t a = e > 7999 ? 11000 - get_random_number(3000) : e + 2500 - get_random_number(5000);
    int32_t k = a < 1 ? 9999 : (a > 10000 ? 1 : 10000 - a);
    if (home_runs != 18 && get_random_bool())
        k += 180 * (home_runs - 18);
    if (get_random_bool())
    {
        if (walks > 55 && get_random_bool())
            k += 40 * (55 - walks);
        else if (walks < 55 && get_random_bool())
            k += 40 * (55 - walks);
    }
    int32_t strikeouts = draw_batting_strikeouts_band(k);
    if (strikeouts < 130)
        strikeouts = round_to_long(strikeouts * 1.1);

    line->average = average / 1000.0;
    line->doubles = doubles;
    line->home_runs = home_runs;
    line->walks = walks;
    line->strikeouts = strikeouts;
    line->hit_by_pitch = pick_batting_hit_by_pitch_band(get_random_number(10000));
}

// The banded tables draw hitters who, as the clubs play them, walk, strike out, hit home
// runs and doubles more often and find a little more luck on balls in play than the
// modern line (the 2005 major leagues) says, and the clubs score some 3% more runs from
// a line than the major leagues did. So every drawn line is put on the scale of the
// modern line, a shade below it where runs come from, and then on the line of the league
// it is made for: a league of such players against its own reference line bats that
// line and scores its runs. The scale is measured on a league whose players' moods
// follow their roles day by day: only the elated among them (some 6% on opening day, a
// third or more later in the season) get the game's morale lift to their power, so the
// home runs are put less far below the tables than for a league of elated players.
// The top of the power is put closer still: a hitter drawn above the knee keeps only a
// share of his home runs beyond it, and the rest of the line's home runs are raised so
// that the league hits as many. The clubs play their best power hitters to more home
// runs than their ratings' own rates (the matchups and the lift of a hot hitter's
// morale fall on them most), and the tables' top bands are wider than the real
// leagues': drawn as they were, a world's batters of 300 plate appearances hit home
// runs in 2.8% of them at .066 a plate appearance or more, against 0.7-2.1% of the
// real 2008-2017 leagues' such batters (1.0% of the ten seasons pooled; the databank's
// Batting.csv), and 1.4 of them hit 50 a season against 0.4.
struct MODERN_SCALE
{
    double home_runs, walks, strikeouts, hit_by_pitch, doubles, babip;
};
constexpr MODERN_SCALE BATTING_SCALE = {0.980, 0.926, 0.841, 1.160, 0.865, 0.955};
// The knee in home runs per 550 at-bats on the modern line (moved with the league's
// level) and the share kept above it.
constexpr double HOME_RUN_KNEE = 27.0;
constexpr double HOME_RUN_SHARE_ABOVE_KNEE = 0.55;

// A line's home runs with the top of the power put closer to the knee.
double put_top_power_closer(double home_runs, double level)
{
    const double knee = HOME_RUN_KNEE * level;
    return home_runs > knee ? knee + (home_runs - knee) * HOME_RUN_SHARE_ABOVE_KNEE : home_runs;
}

void put_on_league_scale(BATTING_RATES* line, const LEAGUE_LINE_LEVEL& level)
{
    const MODERN_SCALE& s = BATTING_SCALE;
    const double in_play = line->at_bats - line->strikeouts - line->home_runs;
    const double babip = in_play > 0.0 ? (line->hits - line->home_runs) / in_play : 0.0;
    line->home_runs = put_top_power_closer(line->home_runs * s.home_runs * level.home_runs, level.home_runs);
    line->strikeouts *= s.strikeouts * level.strikeouts;
    line->doubles *= s.doubles * level.extra_bases;
    line->walks *= s.walks;
    line->hit_by_pitch *= s.hit_by_pitch;
    put_walks_on_level(&line->walks, &line->hit_by_pitch, line->at_bats, level);
    line->hits = line->home_runs +
                 babip * s.babip * level.babip * (line->at_bats - line->strikeouts - line->home_runs);
    line->average = line->hits / line->at_bats;
}

// Moves a line to a level: hitting rates by its equivalencies, strikeouts against it.
void apply_level(BATTING_RATES* rates, const LEVEL_EQUIVALENCIES& level)
{
    rates->average *= level.avg;
    rates->hits *= level.avg;
    rates->babip *= level.avg;
    rates->doubles *= level.eb;
    rates->triples *= level.eb;
    rates->home_runs *= level.hr;
    rates->walks *= level.bb;
    rates->hit_by_pitch *= level.hp;
    // A level without a strikeout equivalency leaves strikeouts as they are.
    if (level.k > 0.0)
        rates->strikeouts /= level.k;
}

uint8_t scale_byte(int32_t value, double factor, int32_t low, int32_t high)
{
    return static_cast<uint8_t>(std::clamp(round_to_long(value * factor), low, high));
}
} // namespace rating_generation_batting_impl

int32_t draw_batting_average_band(int32_t position, int32_t draw)
{
    using namespace rating_generation_batting_impl;
    int32_t index = rating_generation_bands::find_band(&AVERAGE_BOUNDS[0][column_of(position)], 16, COLUMNS,
                                                       clamp_index(draw));
    return rating_generation_bands::draw_in_band(index, 200, 10);
}

int32_t draw_batting_doubles_band(int32_t position, int32_t draw)
{
    using namespace rating_generation_batting_impl;
    int32_t index = rating_generation_bands::find_band(&DOUBLES_BOUNDS[0][column_of(position)], 16, COLUMNS,
                                                       clamp_index(draw));
    return rating_generation_bands::draw_in_band(index, 10, 3);
}

int32_t draw_batting_home_runs_band(int32_t position, int32_t draw)
{
    using namespace rating_generation_batting_impl;
    int32_t index = rating_generation_bands::find_band(&HOME_RUN_BOUNDS[0][column_of(position)], 16, COLUMNS,
                                                       clamp_index(draw));
    return rating_generation_bands::draw_in_band(index, 0, 3);
}

int32_t draw_batting_walks_band(int32_t index)
{
    using namespace rating_generation_batting_impl;
    int32_t band = rating_generation_bands::find_band(WALK_BOUNDS, 15, 1, clamp_index(index));
    return rating_generation_bands::draw_in_band(band, 10, 10);
}

int32_t draw_batting_strikeouts_band(int32_t index)
{
    using namespace rating_generation_batting_impl;
    int32_t band = rating_generation_bands::find_band(STRIKEOUT_BOUNDS, 14, 1, clamp_index(index));
    return rating_generation_bands::draw_in_band(band, 20, 10);
}

int32_t pick_batting_hit_by_pitch_band(int32_t draw)
{
    using namespace rating_generation_batting_impl;
    return 1 + rating_generation_bands::find_band(HIT_BY_PITCH_BOUNDS, 15, 1, clamp_index(draw));
}

BATTING_RATES draw_batting_profile(const PLAYER& player, bool plain_tier)
{
    using namespace rating_generation_batting_impl;
    BATTING_RATES line;
    if (player.position == POSITION_PITCHER)
        draw_pitcher_line(&line);
    else
    {
        if (plain_tier)
            set_plain_tier();
        else
            draw_hitter_tier(player.position);
        draw_hitter_line(player.position, &line);
    }
    line.hits = 0.0;
    line.triples = 0.0;
    line.at_bats = 550.0;
    const double drawn_home_runs = line.home_runs;

    // Adjustments of the drawn line.
    if (player.bats == 3)
    {
        if (get_random_bool())
            line.average -= 0.022;
        if (get_random_bool())
            line.home_runs *= 0.9;
    }
    else if (player.bats == 2)
    {
        if (get_random_bool())
            line.average += 0.005;
    }
    if (line.average > 0.32)
        line.average -= get_random_bool() ? 0.015 : 0.01;
    else
        line.average -= 0.01;
    if (line.strikeouts < 120 && get_random_number(3) != 1)
        line.strikeouts *= 1.3;
    if (get_random_number(5) != 1)
        line.doubles *= 1.2;
    if (get_random_number(5) != 1)
        line.walks *= 0.85;
    if (line.home_runs < 35 && get_random_number(3) != 1)
        line.home_runs *= 1.1;
    if (line.home_runs > 45 && get_random_number(10) <= 5)
        line.home_runs = 35 + get_random_number(5);
    line.home_runs *= 1.05;
    line.walks *= 0.95;
    line.hits = line.average * 550.0 + line.home_runs - drawn_home_runs;
    if (get_random_bool())
    {
        if (line.strikeouts > 110)
            line.strikeouts -= (line.strikeouts - 110) / 2;
        else if (line.strikeouts < 100)
            line.strikeouts += (100 - line.strikeouts) / 2;
        line.strikeouts *= 1.2;
    }
    return line;
}

void generate_batting_ratings(PLAYER* player, const CREATION_MODIFIERS& modifiers,
                              const LEVEL_EQUIVALENCIES& current_level,
                              const LEVEL_EQUIVALENCIES& talent_level, const BATTING_RATING_TARGETS& targets,
                              bool plain_tier, const LEAGUE_LINE_LEVEL& league_line)
{
    using namespace rating_generation_batting_impl;
    if (player == nullptr)
        return;
    BATTING_RATES line = draw_batting_profile(*player, plain_tier);
    put_on_league_scale(&line, league_line);

    // Base ratings, then the talent at the talent level.
    BATTING_RATES base = line;
    PLAYER::batting_rates_to_ratings(&base, &player->batting_ratings_overall);
    apply_batting_creation_modifiers(&player->batting_ratings_overall, modifiers);

    BATTING_RATINGS copy = player->batting_ratings_overall;
    BATTING_RATES talent;
    player->batting_ratings_to_rates(&talent, &copy, 550, false);
    apply_level(&talent, talent_level);
    PLAYER::batting_rates_to_ratings(&talent, &player->batting_ratings_talent);

    // Current ratings at the current level, capped by the league's targets.
    BATTING_RATES current = line;
    apply_level(&current, current_level);
    PLAYER::batting_rates_to_ratings(&current, &player->batting_ratings_overall);
    apply_batting_creation_modifiers(&player->batting_ratings_overall, modifiers);
    cap_batting_ratings_to_targets(&player->batting_ratings_overall, current_level, targets);
}

void apply_batting_creation_modifiers(BATTING_RATINGS* block, const CREATION_MODIFIERS& modifiers)
{
    using rating_generation_batting_impl::scale_byte;
    if (block == nullptr)
        return;
    block->contact = scale_byte(block->contact, modifiers.contact, 1, 255);
    block->babip = scale_byte(block->babip, modifiers.contact, 1, 255);
    block->gap = scale_byte(block->gap, modifiers.gap, 1, 255);
    block->power = static_cast<int16_t>(std::clamp(round_to_long(block->power * modifiers.power), 1, 255));
    block->eye = scale_byte(block->eye, modifiers.eye, 1, 255);
    block->strikeouts = scale_byte(block->strikeouts, modifiers.strikeouts, 1, 255);
}

void cap_batting_ratings_to_targets(BATTING_RATINGS* block, const LEVEL_EQUIVALENCIES& level,
                                    const BATTING_RATING_TARGETS& targets)
{
    if (block == nullptr)
        return;
    auto cap = [](auto* rating, double limit)
    {
        int32_t c = round_to_long(limit);
        if (*rating > c)
            *rating = static_cast<std::remove_reference_t<decltype(*rating)>>(std::max(c, 0));
    };
    cap(&block->contact, targets.contact * level.avg);
    cap(&block->babip, targets.babip * level.avg);
    cap(&block->gap, targets.gap * level.eb);
    cap(&block->power, targets.power * level.hr);
    cap(&block->eye, targets.eye * level.bb);
    cap(&block->strikeouts, targets.strikeouts * level.k);
}

void set_batting_split_ratings(PLAYER* player, bool randomise, bool raise_talent)
{
    using rating_generation_batting_impl::scale_byte;
    if (player == nullptr)
        return;
    double vs_right = 1.0;
    double vs_left = 1.0;
    if (randomise)
    {
        if (player->bats == 1 || (player->bats == 3 && get_random_bool()))
        {
            int32_t f = 100 + get_random_number(12);
            if (get_random_bool())
                f -= get_random_number(3);
            vs_right = (94 - 0.6 * (f - 100)) / 100.0;
            vs_left = f / 100.0;
        }
        else
        {
            int32_t f = 106 + get_random_number(10);
            if (get_random_bool())
                f -= get_random_number(2);
            vs_right = f / 100.0;
            vs_left = (100 - 1.2 * (f - 100)) / 100.0;
        }
    }
    const BATTING_RATINGS& overall = player->batting_ratings_overall;
    auto fill = [&overall](BATTING_RATINGS* split, double factor)
    {
        split->babip = scale_byte(overall.babip, (factor + 1) / 2, 1, 250);
        split->gap = scale_byte(overall.gap, factor, 1, 250);
        split->power = static_cast<int16_t>(std::clamp(round_to_long(overall.power * factor), 1, 250));
        split->eye = scale_byte(overall.eye, factor, 1, 250);
        split->strikeouts = scale_byte(overall.strikeouts, (factor + 1) / 2, 1, 250);
        split->hp = overall.hp;
    };
    fill(&player->batting_ratings_vsr, vs_right);
    fill(&player->batting_ratings_vsl, vs_left);
    if (raise_talent && round_to_long(overall.babip * 0.9) >= player->batting_ratings_talent.babip)
        player->batting_ratings_talent = overall;
}

void set_batting_talent_from_splits(PLAYER* player)
{
    if (player == nullptr)
        return;
    const BATTING_RATINGS& r = player->batting_ratings_vsr;
    const BATTING_RATINGS& l = player->batting_ratings_vsl;
    BATTING_RATINGS& t = player->batting_ratings_talent;
    auto raise = [](int32_t a, int32_t b)
    { return std::clamp(std::max(a, b) + get_random_number(20) - 10, 1, 250); };
    t.contact = static_cast<uint8_t>(raise(r.contact, l.contact));
    t.gap = static_cast<uint8_t>(raise(r.gap, l.gap));
    t.power = static_cast<int16_t>(raise(r.power, l.power));
    t.eye = static_cast<uint8_t>(raise(r.eye, l.eye));
    t.strikeouts = static_cast<uint8_t>(raise(r.strikeouts, l.strikeouts));
}
