// The fictional player generator: DATABASE::generate_player and the small generators
// it runs besides the rating steps.
#include "model/generation/player_generation.h"

#include <algorithm>
#include <iterator>

#include "model/database/database.h"
#include "model/world/league.h"
#include "model/world/nation.h"
#include "model/database/person_name.h"
#include "model/players/player.h"
#include "model/world/world.h"
#include "platform/calendar_date.h"
#include "util/random_numbers.h"

namespace player_generation_impl
{
// Weights of the ages 18..42 of an established player.
constexpr int32_t AGE_WEIGHTS[25] = {1,  2,  5,  10, 25, 41, 70, 100, 110, 100, 100, 90, 95,
                                     75, 70, 45, 45, 38, 35, 20, 18,  15,  10,  5,   2};

// A table's rows stand in order of rising bound and the first row that holds h is taken, so a
// row's chance is the gap between its bound and the one before it. A pitcher's 6'0" row covers h
// from 150 to 249, which is 100 of the 1000 plain draws.
struct HEIGHT_ROW
{
    int8_t feet;
    int8_t inches;
    int16_t bound; // the highest h of the row
};

// The largest int16_t. As the bound of a last row it catches whatever the earlier rows left,
// including an h raised above 1000 by the power bonus.
constexpr int16_t ABOVE_ALL = 32767;

// The widest rows are 6'1" and 6'2", with 200 draws each. The bounds must keep rising: a bound
// lower than the one above it would make its row unreachable.
constexpr HEIGHT_ROW PITCHER_HEIGHTS[] = {{5, 9, 29},  {5, 10, 79},  {5, 11, 149},      {6, 0, 249},
                                          {6, 1, 449}, {6, 2, 649},  {6, 3, 749},       {6, 4, 849},
                                          {6, 5, 899}, {6, 6, 939},  {6, 7, 994},       {6, 8, 996},
                                          {6, 9, 998}, {6, 10, 999}, {6, 11, ABOVE_ALL}};
// Half as many rows above 6'0" as the pitchers have; 6'0" itself is the widest row, with h from
// 150 to 449.
constexpr HEIGHT_ROW CATCHER_HEIGHTS[] = {{5, 9, 29},  {5, 10, 79},      {5, 11, 149}, {6, 0, 449},
                                          {6, 1, 649}, {6, 2, 749},      {6, 3, 849},  {6, 4, 949},
                                          {6, 5, 998}, {6, 6, ABOVE_ALL}};
// Also the table for a position that has no case of its own in generate_height_and_weight. 6'2"
// takes h from 250 to 649, 400 of the 1000 plain draws.
constexpr HEIGHT_ROW FIRST_BASE_HEIGHTS[] = {{5, 11, 19}, {6, 0, 149},      {6, 1, 249}, {6, 2, 649},
                                             {6, 3, 749}, {6, 4, 849},      {6, 5, 929}, {6, 6, 969},
                                             {6, 7, 994}, {6, 8, ABOVE_ALL}};
// 6'0" is the widest row here, with h from 250 to 549.
constexpr HEIGHT_ROW SECOND_BASE_HEIGHTS[] = {{5, 9, 49},  {5, 10, 149}, {5, 11, 249}, {6, 0, 549},
                                              {6, 1, 749}, {6, 2, 899},  {6, 3, 979},  {6, 4, ABOVE_ALL}};
// Shared by third base, shortstop and center field; 6'1" is the widest row, with h from 350 to
// 649.
constexpr HEIGHT_ROW MIDDLE_HEIGHTS[] = {{5, 9, 29},  {5, 10, 79}, {5, 11, 119}, {6, 0, 349},
                                         {6, 1, 649}, {6, 2, 849}, {6, 3, 949},  {6, 4, ABOVE_ALL}};
// Used for left and right field. The widest row is 6'1", with h from 200 to 449.
constexpr HEIGHT_ROW CORNER_OUTFIELD_HEIGHTS[] = {{5, 10, 79}, {5, 11, 129}, {6, 0, 199},
                                                  {6, 1, 449}, {6, 2, 649},  {6, 3, 749},
                                                  {6, 4, 899}, {6, 5, 979},  {6, 6, ABOVE_ALL}};

// The table's length comes from the array type, so a table can gain or lose rows without a change
// here.
template <size_t N> HEIGHT_ROW find_height(const HEIGHT_ROW (&rows)[N], int32_t h)
{
    for (const HEIGHT_ROW& row : rows)
        if (h <= row.bound)
            return row;
    // Reached only by a table whose last bound lies below h. With ABOVE_ALL in the last row the
    // loop has already returned.
    return rows[N - 1];
}

// One thrower-hand table row: the draw range and the highest draw that throws right.
struct THROWS_ROW
{
    // The draw runs from 1 to this number; 0 means no draw is made and the player stays
    // right-handed.
    int32_t range;
    // Divided by the range this is the share of right-handers: a starter's 2191 of 3003 is about
    // 73 percent.
    int32_t right_up_to;
};

// A tier's personality band: low + d(width); width 0 means no bias.
struct PERSONALITY_BAND
{
    // The draw starts at 1, so the lowest result is low + 1: {100, 50} gives 101 to 150.
    int32_t low;
    int32_t width;
};

// The cast to a byte holds because the highest band in use, {160, 40}, ends at 200. A new band
// must keep low + width at 255 or less.
uint8_t draw_band(const PERSONALITY_BAND& band)
{
    return static_cast<uint8_t>(band.low + get_random_number(band.width));
}

// The band of the current tier for a personality value; order low, high, elite, top.
const PERSONALITY_BAND* tier_band(const PERSONALITY_BAND (&bands)[4])
{
    // The tier is shared state outside this function, so the result depends on the flags as they
    // stand at the moment of the call. If more than one flag were set, the first in this order
    // would win.
    const GENERATION_TIER& t = generation_tier;
    const PERSONALITY_BAND* band = nullptr;
    if (t.tier_low)
        band = &bands[0];
    else if (t.tier_high)
        band = &bands[1];
    else if (t.tier_elite)
        band = &bands[2];
    else if (t.tier_top)
        band = &bands[3];
    // An empty band becomes null, so a caller needs one null test to cover both "no tier" and
    // "tier without a bias".
    if (band != nullptr && band->width == 0)
        return nullptr;
    return band;
}

// Used for work ethic, personality_extra3 and play for winner. In tier order the values are 6 to
// 55, 101 to 150, 121 to 170 and 161 to 200.
constexpr PERSONALITY_BAND COMMON_BANDS[4] = {{5, 50}, {100, 50}, {120, 50}, {160, 40}};
// The low tier has no band here, so a low-tier player keeps his common intelligence draw.
constexpr PERSONALITY_BAND INTELLIGENCE_BANDS[4] = {{0, 0}, {100, 50}, {120, 70}, {160, 40}};

// Turns a roll into a proneness of 1 to 200, where a higher roll lands in a higher band. A plain
// roll of 1 to 100 reaches the top band only with 98 or more; with 25 added, 73 is already enough.
int32_t proneness_value(int32_t d)
{
    // The two lowest bands both start at 1 and differ only in their top, 5 against 10. From the
    // third band on, each starts where the one before it ends.
    if (d < 5)
        return get_random_number(5);
    if (d < 10)
        return get_random_number(10);
    if (d < 20)
        return 10 + get_random_number(20);
    if (d < 50)
        return 30 + get_random_number(30);
    if (d < 85)
        return 60 + get_random_number(30);
    if (d < 98)
        return 90 + get_random_number(60);
    // Rolls above 100, which the additions in generate_injury_proneness can produce, end here too,
    // so the roll needs no upper limit.
    return 150 + get_random_number(50);
}

// The league whose levels and averages a league's players are measured against: its
// parent when it names one that exists, else the league itself.
LEAGUE* find_source_league(DATABASE* database, LEAGUE* league)
{
    // An id that names no existing league falls through to the league itself, so the result is not
    // null as long as the argument is not.
    if (league->parent_league_id >= 1)
        if (LEAGUE* parent = database->get_league(league->parent_league_id))
            return parent;
    return league;
}

// Returns a copy, so set_up_levels can scale or raise the figures without touching the league's
// own.
LEVEL_EQUIVALENCIES level_of(const LEAGUE* league)
{
    LEVEL_EQUIVALENCIES l;
    l.avg = league->ml_equivalencies_avg;
    l.hr = league->ml_equivalencies_hr;
    l.eb = league->ml_equivalencies_eb;
    l.bb = league->ml_equivalencies_bb;
    l.k = league->ml_equivalencies_k;
    l.hp = league->ml_equivalencies_hp;
    return l;
}

// Used where only a nation's quality is known, which gives one number for all six figures.
LEVEL_EQUIVALENCIES uniform_level(double value)
{
    LEVEL_EQUIVALENCIES l;
    l.avg = l.hr = l.eb = l.bb = l.k = l.hp = value;
    return l;
}

// The ratings of one line's average hitter and pitcher, from its counts put on 550
// at-bats (the scale both rating conversions read).
struct LINE_RATINGS
{
    BATTING_RATINGS batting;
    PITCHING_RATINGS pitching;
};

// One line serves both sides, since a league's hitters and pitchers share the same at-bats. The
// at-bats must not be 0, because they divide here; get_unmeasured_rating_averages checks this
// before it passes a league's totals.
LINE_RATINGS ratings_of_line(double ab, double h, double extra_bases, double hr, double bb, double hp,
                             double k)
{
    // A line of 5,500 at-bats gives 0.1, so 150 home runs become 15.
    const double per = 550.0 / ab;
    BATTING_RATES hitter;
    hitter.at_bats = 550.0;
    hitter.hits = h * per;
    // The average is a ratio already and is taken from the raw counts, not from the scaled ones.
    hitter.average = h / ab;
    hitter.doubles = extra_bases * per;
    hitter.home_runs = hr * per;
    hitter.walks = bb * per;
    hitter.hit_by_pitch = hp * per;
    hitter.strikeouts = k * per;
    LINE_RATINGS r;
    PLAYER::batting_rates_to_ratings(&hitter, &r.batting);
    // The pitcher is described by home runs, walks and strikeouts only; hits and extra bases are
    // not handed to the pitching conversion.
    PITCHING_RATES pitcher;
    pitcher.at_bats = 550.0;
    pitcher.home_runs = hr * per;
    pitcher.walks = bb * per;
    pitcher.strikeouts = k * per;
    PLAYER::pitching_rates_to_ratings(&pitcher, &r.pitching);
    return r;
}
} // namespace player_generation_impl

// Rates the league's own line and the modern line with the same conversions and returns each of
// the league's ratings as a percentage of the modern one. A rating of 60 against a modern 50 gives
// 120.
RATING_TARGETS get_unmeasured_rating_averages(const LEAGUE* league)
{
    using player_generation_impl::LINE_RATINGS;
    using player_generation_impl::ratings_of_line;
    // 100 stands for "same as the modern line" and is the answer when there is no line to measure.
    RATING_TARGETS t;
    t.batting = {100, 100, 100, 100, 100, 100};
    t.pitching.stuff = t.pitching.movement = t.pitching.control = 100;
    // A league without at-bats or hits has no usable line, and zero at-bats would be a division by
    // zero in ratings_of_line.
    if (league == nullptr || league->league_totals_ab <= 0 || league->league_totals_h <= 0)
        return t;
    using M = MODERN_LEAGUE_LINE;
    // Doubles and triples go in as one sum, here and for the league's own line below; the two must
    // be built alike or the percentages would compare different things.
    const LINE_RATINGS modern = ratings_of_line(M::ab, M::h, M::d + M::t, M::hr, M::bb, M::hp, M::k);
    const LINE_RATINGS own = ratings_of_line(
        league->league_totals_ab, league->league_totals_h,
        static_cast<double>(league->league_totals_d) + league->league_totals_t, league->league_totals_hr,
        league->league_totals_bb, league->league_totals_hp, league->league_totals_k);
    // A modern rating of 0 gives the neutral 100 instead of a division by zero. The 100.0 makes
    // the division a floating-point one.
    auto share = [](int32_t own_rating, int32_t modern_rating)
    { return modern_rating > 0 ? round_to_long(100.0 * own_rating / modern_rating) : 100; };
    t.batting.contact = share(own.batting.contact, modern.batting.contact);
    t.batting.babip = share(own.batting.babip, modern.batting.babip);
    t.batting.power = share(own.batting.power, modern.batting.power);
    t.batting.gap = share(own.batting.gap, modern.batting.gap);
    t.batting.eye = share(own.batting.eye, modern.batting.eye);
    t.batting.strikeouts = share(own.batting.strikeouts, modern.batting.strikeouts);
    t.pitching.stuff = share(own.pitching.stuff, modern.pitching.stuff);
    t.pitching.movement = share(own.pitching.movement, modern.pitching.movement);
    t.pitching.control = share(own.pitching.control, modern.pitching.control);
    return t;
}

namespace player_generation_impl
{
// Every target from the league's averages scaled by a factor; with `unmeasured_from_line`
// an average of 0 (a league whose players were never measured) takes the average the
// league's line implies before scaling.
RATING_TARGETS targets_from_averages(const LEAGUE* league, double factor, bool unmeasured_from_line)
{
    // The implied averages cost two full line conversions, so they are worked out only on request.
    // Without the request the default object stands in, and target never uses its values.
    const RATING_TARGETS implied =
        unmeasured_from_line ? get_unmeasured_rating_averages(league) : RATING_TARGETS{};
    auto target = [&](int32_t average, int32_t unmeasured)
    {
        // The test comes before the scaling, so a replaced average is scaled like a measured one.
        // Without the flag an average of 0 stays a target of 0.
        if (unmeasured_from_line && average == 0)
            average = unmeasured;
        // An average of 80 with the amateur factor 0.55 gives a target of 44.
        return round_to_long(average * factor);
    };
    RATING_TARGETS t;
    t.batting.contact = target(league->avg_rating_contact, implied.batting.contact);
    t.batting.babip = target(league->avg_rating_babip, implied.batting.babip);
    t.batting.power = target(league->avg_rating_power, implied.batting.power);
    t.batting.gap = target(league->avg_rating_gap, implied.batting.gap);
    t.batting.eye = target(league->avg_rating_eye, implied.batting.eye);
    t.batting.strikeouts = target(league->avg_rating_strikeouts, implied.batting.strikeouts);
    t.pitching.stuff = target(league->avg_rating_stuff, implied.pitching.stuff);
    t.pitching.movement = target(league->avg_rating_movement, implied.pitching.movement);
    t.pitching.control = target(league->avg_rating_control, implied.pitching.control);
    return t;
}

// Works in place on a copy held by the caller. The hit-by-pitch figure is not scaled.
void scale_level(LEVEL_EQUIVALENCIES* level, double factor)
{
    level->avg *= factor;
    level->hr *= factor;
    level->eb *= factor;
    level->bb *= factor;
    level->k *= factor;
}

// What set_up_levels hands to generate_player: the inputs of the fielding, running, batting,
// pitching and repertoire generators, all taken from one source league so that they agree with
// each other.
struct LEVEL_SETUP
{
    CREATION_MODIFIERS modifiers;
    // The line the source league plays: its players are made to describe it.
    LEAGUE_LINE_LEVEL line;
    // How the player measures up now. It can be lower than the talent level, which leaves him room
    // to grow.
    LEVEL_EQUIVALENCIES current_level;
    LEVEL_EQUIVALENCIES talent_level;
    // Keeps its default content when a league is its own source and the type is not the young
    // established one, and also when there is no primary league.
    RATING_TARGETS targets;
    // Null only when the player is made for a nation and the database has no primary league;
    // generate_player tests it before use.
    LEAGUE* source = nullptr;
};

// A league counts as amateur when it names a league it feeds. A null league is not amateur, so
// callers may ask before their own null test.
bool is_amateur(const LEAGUE* league)
{
    return league != nullptr && league->feeder_league_id != 0;
}


// Month and day stay as they are. The age is worked out again at once, because the callers test
// player->age right after the move.
void move_birth_year(PLAYER* player, int32_t year, const CALENDAR_DATE& today)
{
    player->date_of_birth.set_year(static_cast<int16_t>(year));
    player->update_age(today);
}

// Birth date and age (the age rules).
void draw_birth_date(PLAYER* player, uint8_t type, const LEAGUE* league, const CALENDAR_DATE& today)
{
    const int32_t year = today.get_year();
    int32_t birth_year = year - 25;
    const int32_t min_age = league != nullptr ? league->rules_created_age_min : 0;
    const int32_t max_age = league != nullptr ? league->rules_created_age_max : 0;
    // 0 means a limit is not set. Only when both are set do they replace the age ranges built in
    // below.
    const bool both_set = min_age != 0 && max_age != 0;
    // Taking the smaller and the larger keeps the range valid if the two settings were entered the
    // wrong way round.
    int32_t lo = std::min(min_age, max_age);
    int32_t hi = std::max(min_age, max_age);
    int32_t later_move = 0; // years moved back once the day is set (types 1 and 2)

    if (is_amateur(league))
    {
        if (!both_set)
        {
            lo = 18;
            hi = 36;
        }
        // A draft prospect gets the youngest age. The others are spread from year - hi - 1 to year
        // - lo - 1: with 18 to 36 in the year 2000 that is 1963 to 1981, which is 18 to 36 for
        // those whose birthday is still to come.
        birth_year =
            type == GENERATION_DRAFT_PROSPECT ? year - lo : year - hi - 2 + get_random_number(hi - lo + 1);
    }
    else if (type == GENERATION_DRAFT_PROSPECT)
    {
        player->college = get_random_bool() ? 1 : 0;
        player->experience = 0;
        // With both limits set the college coin does not affect the birth year; the player takes
        // the league's lowest age either way.
        if (both_set)
            birth_year = year - lo;
        else if (player->college != 0)
            birth_year =
                get_random_bool() ? year - 21 - get_random_number(3) : year - 21 - get_random_number(2);
        else
            birth_year = get_random_bool() ? year - 18 - get_random_number(2) : year - 19;
        player->draft_eligible = 1;
    }
    else if (league != nullptr && both_set)
        birth_year = year - hi - 2 + get_random_number(hi - lo + 1);
    else if (type == GENERATION_YOUNG_ESTABLISHED)
    {
        // Born 21 to 26 years back. Half of them are then made one to three years older through
        // later_move.
        birth_year = year - 20 - get_random_number(6);
        if (get_random_bool())
            later_move = get_random_number(3);
    }
    else if (type == GENERATION_ESTABLISHED)
    {
        // 1127 is the sum of AGE_WEIGHTS, so each weight is that age's number of winning draws.
        // Change a weight and this number must change with it.
        const int32_t v = get_random_number(1127);
        int32_t running = 0;
        int32_t index = 24;
        for (int32_t i = 0; i < 25; ++i)
        {
            running += AGE_WEIGHTS[i];
            // The first running total to reach v wins. The totals begin 1, 3, 8, 18, 43, so v = 43
            // stops at index 4, age 22, and v = 44 goes on to age 23.
            if (running >= v)
            {
                index = i;
                break;
            }
        }
        birth_year = year - 18 - index;
        // Two in three of those drawn below 36 become one or two years older, so the final ages
        // lie somewhat above the weights in the table.
        if (18 + index < 36 && get_random_number(3) != 1)
            later_move = get_random_number(2);
    }
    else
    {
        player->experience = 0;
        // Born 17 to 21 years back.
        birth_year = year - 16 - get_random_number(5);
    }

    // Month and year are set before the day is drawn, because the number of days depends on both.
    const int8_t month = static_cast<int8_t>(get_random_number(12));
    player->date_of_birth.set_month_and_year(month, static_cast<int16_t>(birth_year));
    int8_t day = static_cast<int8_t>(get_random_number(get_days_in_month(month, birth_year)));
    // A leap-day birthday would have no day in most years.
    if (month == 2 && day == 29)
        day = 27;
    player->date_of_birth.set_date(day, month, static_cast<int16_t>(birth_year));
    player->update_age(today);
    // Subtracting from the birth year makes the player older. It waits until here because the full
    // date must be set first.
    if (later_move != 0)
        move_birth_year(player, player->date_of_birth.get_year() - later_move, today);

    // A birth year alone can leave the player a year short of the minimum: with a minimum of 18 in
    // 2000, someone born in late 1982 is still 17. One year back corrects that.
    if (is_amateur(league) && player->age < min_age)
        move_birth_year(player, player->date_of_birth.get_year() - 1, today);
    if (league != nullptr)
    {
        // A single step of one year in either direction, not a loop. The ranges built from the
        // league's own limits miss them by at most a year; other ranges can still end outside.
        if (player->age < min_age)
            move_birth_year(player, player->date_of_birth.get_year() - 1, today);
        else if (max_age != 0 && player->age > max_age)
            move_birth_year(player, player->date_of_birth.get_year() + 1, today);
    }
}

// Chooses among three cases: an amateur league, another league, or a nation alone. It also writes
// to the player (college and hidden) and reads his position, so it has to run after
// pick_generated_position and draw_birth_date.
LEVEL_SETUP set_up_levels(DATABASE* database, PLAYER* player, uint8_t type, LEAGUE* league, NATION* nation)
{
    LEVEL_SETUP s;
    if (league != nullptr)
    {
        LEAGUE* source = find_source_league(database, league);
        s.source = source;
        s.modifiers = get_creation_modifiers(source);
        s.line = get_league_line_level(source);
        if (is_amateur(league))
        {
            // Present ability is measured at the amateur league itself, talent at the league it is
            // matched to by find_source_league.
            s.current_level = level_of(league);
            s.talent_level = level_of(source);
            if (player->position == POSITION_PITCHER)
                s.current_level.avg += 0.05;
            double factor = 0.55;
            // This replaces the college value a draft birth date may have set; in an amateur
            // league the league's level decides it.
            player->college = 0;
            if (league->league_level == 9)
            {
                // Level 9 is treated as college: its targets are 70 percent of the source averages
                // instead of 55.
                factor = 0.7;
                player->college = 1;
            }
            s.targets = targets_from_averages(source, factor, false);
            return s;
        }
        s.current_level = level_of(league);
        // Copied before any scaling below, so the talent level keeps the league's full figures
        // when only the current level is lowered.
        s.talent_level = s.current_level;
        if (type == GENERATION_YOUNG_RAW)
        {
            // A raw player starts at 30 percent of the league's level but has the source league's
            // talent level.
            scale_level(&s.current_level, 0.3);
            s.talent_level = level_of(source);
        }
        else if (type == GENERATION_YOUNG_ESTABLISHED)
        {
            // A factor of 0.851 to 0.900. One draw scales all the figures, so their balance is
            // kept.
            scale_level(&s.current_level, 0.85 + get_random_number(50) / 1000.0);
            if (!get_random_bool())
                s.talent_level = level_of(source);
        }
        // An established player in a league that is its own source gets no targets here. In the
        // other cases an unmeasured source average is first replaced by the one its line implies.
        if (source != league || type == GENERATION_YOUNG_ESTABLISHED)
            s.targets = targets_from_averages(source, 1.0, true);
        return s;
    }

    // From here on there is no league. The nation can be read without a test because
    // generate_player has already turned away a call with neither.
    player->hidden = 1;
    const int32_t quality = std::clamp<int32_t>(nation->baseball_quality, 0, 5);
    LEAGUE* primary = database->get_primary_league();
    if (primary == nullptr)
    {
        // Without a primary league to compare with, quality alone sets the level, from 0.2 at 0 to
        // 1.0 at 5; quality 3 gives 0.68.
        s.current_level = uniform_level(0.2 + 0.16 * quality);
        s.talent_level = s.current_level;
        return s;
    }
    s.source = primary;
    s.modifiers = get_creation_modifiers(primary);
    s.line = get_league_line_level(primary);
    const double e = primary->ml_equivalencies_avg;
    // A fifth of the primary league's level is the floor at quality 0; quality 5 reaches about 97
    // percent of it (0.2 + 5 / 6.5).
    s.current_level = uniform_level(e / 5 + e * quality / 6.5);
    int32_t raised = quality;
    // The chance of talent above the nation's quality grows with that quality: 1 in 500 at 0, 65
    // in 500 at 4. The test for less than 5 comes first so that the draw on the next line has a
    // range of at least 1, and the result cannot pass 5.
    if (quality < 5 && get_random_number(500) <= 4 * quality * quality + 1)
        raised = quality + get_random_number(5 - quality);
    s.talent_level = uniform_level(e / 5 + e * raised / 6.5);
    // Uses the raised quality, so a lucky talent gets higher targets too: 30 percent at 0, 72 at 3
    // and 100 at 5. A raw player stays at 30 whatever the nation.
    const double scale = type == GENERATION_YOUNG_RAW ? 30 : 30 + 14 * raised;
    s.targets = targets_from_averages(primary, scale / 100.0, false);
    return s;
}

// A first draw picks the range: 8 of 16 take a number up to 25, 4 up to 35, 2 up to 50, 1 up to 60
// and 1 up to 99. Low numbers are therefore the most common, as they lie in every range.
uint8_t draw_uniform_number()
{
    const int32_t d = get_random_number(16);
    if (d <= 8)
        return static_cast<uint8_t>(get_random_number(25));
    if (d <= 12)
        return static_cast<uint8_t>(get_random_number(35));
    if (d <= 14)
        return static_cast<uint8_t>(get_random_number(50));
    if (d == 15)
        return static_cast<uint8_t>(get_random_number(60));
    return static_cast<uint8_t>(get_random_number(99));
}

// A level's oldest age and the birth year a player made older than that is given
// instead: the year less `years_back` and a draw of 1 to `draw`, never past the oldest
// age again. The ages are those the levels settle at in play, where a player climbs a
// level in a year or two and one who does not is let go in his mid-twenties. Made a year
// or two younger, a new world's farm systems would be a class younger than their own
// later seasons, and the world would age through its first decade as they fill up with
// the players the game itself brings along.
struct LEVEL_AGE
{
    int32_t oldest; // the oldest age the level keeps
    int32_t years_back;
    int32_t draw;
};
// In each row years_back plus draw equals the oldest age (23 + 4 = 27); a larger sum could make
// the replaced player too old again. The rows are found by position, so a new level must go in at
// its place.
constexpr LEVEL_AGE LEVEL_AGES[] = {
    {27, 23, 4}, // 2, triple A
    {27, 23, 4}, // 3, double A
    {25, 21, 4}, // 4, single A
    {23, 20, 3}, // 5, short season
    {22, 19, 3}, // 6, rookie
};
constexpr int32_t FIRST_AGED_LEVEL = 2;

// Too old for the level he is made for, or aged by his tier; then his experience.
void correct_age_and_experience(PLAYER* player, uint8_t type, const LEAGUE* league,
                                const CALENDAR_DATE& today)
{
    const int32_t year = today.get_year();
    const bool established = type == GENERATION_YOUNG_ESTABLISHED || type == GENERATION_ESTABLISHED;
    if (league != nullptr && established && league->parent_league_id >= 0 && league->league_level >= 2)
    {
        // The level is at least 2 here, so the subtraction cannot go below 0. A level past the
        // last row fails the size test and keeps its player's age.
        const size_t row = static_cast<size_t>(league->league_level - FIRST_AGED_LEVEL);
        // A man of 30 made for level 2 in the year 2000 is reborn in 1973 to 1976.
        if (row < std::size(LEVEL_AGES) && player->age > LEVEL_AGES[row].oldest)
            move_birth_year(player, year - LEVEL_AGES[row].years_back - get_random_number(LEVEL_AGES[row].draw),
                            today);
    }
    else
    {
        const GENERATION_TIER& t = generation_tier;
        // Three in four established players of a high, elite or top tier who are under 35 become
        // two to four years older. This branch is not reached for established players in the
        // leagues handled above.
        if (type == GENERATION_ESTABLISHED && player->age < 35 &&
            (t.tier_top || t.tier_elite || t.tier_high) && get_random_number(4) != 1)
            move_birth_year(player, player->date_of_birth.get_year() - 1 - get_random_number(3), today);
    }
    if (!established)
        return;
    // Read after the moves above, so experience fits the corrected age.
    const int32_t age = player->age;
    int32_t h;
    // The smaller the number taken off, the earlier the career began: half use age less 22 to 24,
    // one in ten age less 19 to 21, and the rest age less 21 to 24.
    if (get_random_number(2) == 2)
        h = age - 21 - get_random_number(3);
    else if (get_random_number(5) == 1)
        h = age - 18 - get_random_number(3);
    else
        h = age - 20 - get_random_number(4);
    if (league == nullptr || league->parent_league_id < 1)
    {
        // Two further years come off and the result stops at 0, so a 23-year-old with h = 1 has
        // none.
        int32_t experience = std::max(0, h - 2);
        // Keeps players of 30 and more from looking like newcomers: with h = 6 the experience of 4
        // becomes 7.
        if (age > 29 && experience < 6)
            experience += 3;
        player->experience = static_cast<int16_t>(experience);
    }
    else
        player->experience = static_cast<int16_t>(age > 26 ? get_random_number(3) : 0);
}
} // namespace player_generation_impl

// Without a league the modifiers keep the defaults of their type, so callers can pass the result
// on without a test.
CREATION_MODIFIERS get_creation_modifiers(const LEAGUE* league)
{
    CREATION_MODIFIERS m;
    if (league == nullptr)
        return m;
    m.contact = league->player_creation_modifier_contact;
    m.gap = league->player_creation_modifier_gap;
    m.power = league->player_creation_modifier_power;
    m.eye = league->player_creation_modifier_eye;
    m.strikeouts = league->player_creation_modifier_strikeouts;
    m.stuff = league->player_creation_modifier_stuff;
    m.movement = league->player_creation_modifier_movement;
    m.control = league->player_creation_modifier_control;
    m.speed = league->player_creation_modifier_speed;
    m.fielding = league->player_creation_modifier_fielding;
    m.endurance = league->player_creation_modifier_endurance;
    return m;
}

const char* get_player_generation_type_text(int32_t type)
{
    static const char* const TEXTS[4] = {"Draft eligible Prospect", "Young & slightly established",
                                         "Established", "Very young & raw"};
    // A type outside the table gives an empty text instead of a read past its end.
    return type >= 0 && type < 4 ? TEXTS[type] : "";
}

// A request can be a position, a pitching role or the random code, all in one number range. The
// role is 0 unless the result is a pitcher.
void pick_generated_position(uint8_t request, uint8_t* position, uint8_t* role)
{
    *role = 0;
    if (request == POSITION_REQUEST_RANDOM)
    {
        // The bounds are running totals, so a position's weight is the gap to the bound before it:
        // 105 of 1100 for the catcher, 60 for the next. The index is added to POSITION_CATCHER, so
        // the order of the bounds is the order of the position codes.
        const int32_t d = get_random_number(1100);
        static constexpr int16_t BOUNDS[8] = {105, 165, 257, 325, 393, 457, 533, 600};
        for (int32_t i = 0; i < 8; ++i)
            if (d <= BOUNDS[i])
            {
                *position = static_cast<uint8_t>(POSITION_CATCHER + i);
                return;
            }
        // A draw of 601 to 1100 becomes a pitcher request and gets its role from the block below.
        request = 1;
    }
    if (request == 1)
    {
        // Of 120 draws, 54 make a starter, 59 a reliever and 7 a closer.
        const int32_t d = get_random_number(120);
        *position = POSITION_PITCHER;
        *role = d <= 54 ? ROLE_STARTER : (d <= 113 ? ROLE_RELIEVER : ROLE_CLOSER);
        return;
    }
    if (request >= ROLE_STARTER && request <= ROLE_CLOSER)
    {
        *position = POSITION_PITCHER;
        *role = request;
        return;
    }
    *position = request;
}

// Position and role must be set first, because they choose the row.
void generate_handedness(PLAYER* player)
{
    using player_generation_impl::THROWS_ROW;
    if (player == nullptr)
        return;
    player->throws = 1;
    // A position without a row keeps the range 0, makes no draw and throws right.
    THROWS_ROW row = {0, 0};
    switch (player->position)
    {
    case POSITION_PITCHER:
        if (player->role == ROLE_STARTER)
            row = {3003, 2191};
        else if (player->role == ROLE_RELIEVER)
            row = {4043, 2731};
        else if (player->role == ROLE_CLOSER)
            row = {452, 387};
        break;
    case POSITION_CATCHER:
        row = {1351, 1347};
        break;
    case POSITION_FIRST_BASE:
        row = {1032, 651};
        break;
    case POSITION_LEFT_FIELD:
        row = {1215, 898};
        break;
    case POSITION_CENTER_FIELD:
        row = {866, 626};
        break;
    case POSITION_RIGHT_FIELD:
        row = {1043, 232};
        break;
    default:
        break;
    }
    if (row.range > 0 && get_random_number(row.range) > row.right_up_to)
        player->throws = 2;
    // The batting side is drawn from the throwing hand, so this must follow it. A right-hander
    // gets code 1 in 76 percent of draws, and codes 2 and 3 in about 12 percent each.
    if (player->throws == 1)
    {
        const int32_t d = get_random_number(12500);
        player->bats = d <= 9499 ? 1 : (d <= 10999 ? 2 : 3);
    }
    else
    {
        // Code 2 leads here with 2750 of 3400 draws, about 81 percent; code 1 has 499 and code 3
        // the last 151.
        const int32_t d = get_random_number(3400);
        player->bats = d <= 499 ? 1 : (d <= 3249 ? 2 : 3);
    }
}

// Reads speed and overall power, so it has to run after the running and batting generators.
void generate_bunting_and_hitter_type(PLAYER* player)
{
    if (player == nullptr)
        return;
    const int32_t speed = player->running_ratings.speed;
    const int32_t power = player->batting_ratings_overall.power;
    BATTING_MISC_RATINGS& misc = player->batting_ratings_misc;
    int32_t bunt;
    int32_t bunt_for_hit;
    if (player->position == POSITION_PITCHER)
    {
        // Starters get 51 to 200, other pitchers 21 to 200.
        bunt = player->role == ROLE_STARTER ? 50 + get_random_number(150) : 20 + get_random_number(180);
        bunt_for_hit = get_random_number(25);
    }
    else
    {
        // A quarter of the players with speed above 120 get 81 to 200. The others draw up to 120,
        // or only up to 20 if their power is above 120.
        if (speed > 120 && get_random_number(4) == 1)
            bunt_for_hit = 80 + get_random_number(120);
        else
            bunt_for_hit = power <= 120 ? get_random_number(120) : get_random_number(20);
        // Someone good at bunting for a hit must also bunt well, so above 100 this is 121 to 200.
        // The test uses the value before the speed cap below.
        bunt = bunt_for_hit > 100 ? 120 + get_random_number(80) : get_random_number(200);
        // Slow runners cannot keep a high value: a drawn 110 with speed 60 becomes 80, while bunt
        // keeps what the higher value earned.
        bunt_for_hit = std::min(bunt_for_hit, speed + 20);
    }
    misc.bunt = static_cast<uint8_t>(bunt);
    misc.bunt_for_hit = static_cast<uint8_t>(bunt_for_hit);

    // Three separate chances for type 2, tried in turn until one hits. The first grows with power:
    // at 100 it is 99 in 500.
    if (get_random_number(500) < power || get_random_number(6) == 1 ||
        (power > 120 && get_random_number(4) == 1))
        misc.hitter_type = 2;
    else if (get_random_number(7) == 1)
        misc.hitter_type = 1;
    else if (power > 59)
        misc.hitter_type = 0;
    else
        misc.hitter_type = get_random_number(4) == 1 ? 1 : 0;
}

// Needs the position, the overall power and the speed, and so runs after the rating generators.
void generate_height_and_weight(PLAYER* player)
{
    using namespace player_generation_impl;
    if (player == nullptr)
        return;
    const int32_t power = player->batting_ratings_overall.power;
    const int32_t speed = player->running_ratings.speed;
    int32_t h = get_random_number(1000);
    // The shift moves a strong hitter up the table: a catcher's draw of 400 would be 6'0", but as
    // 500 it is 6'1".
    if (power > 129)
        h += 100;
    HEIGHT_ROW row;
    switch (player->position)
    {
    case POSITION_PITCHER:
        row = find_height(PITCHER_HEIGHTS, h);
        break;
    case POSITION_CATCHER:
        row = find_height(CATCHER_HEIGHTS, h);
        break;
    case POSITION_SECOND_BASE:
        row = find_height(SECOND_BASE_HEIGHTS, h);
        break;
    case POSITION_THIRD_BASE:
    case POSITION_SHORTSTOP:
    case POSITION_CENTER_FIELD:
        row = find_height(MIDDLE_HEIGHTS, h);
        break;
    case POSITION_LEFT_FIELD:
    case POSITION_RIGHT_FIELD:
        row = find_height(CORNER_OUTFIELD_HEIGHTS, h);
        break;
    default:
        row = find_height(FIRST_BASE_HEIGHTS, h);
        break;
    }
    const int32_t feet = row.feet;
    int32_t inches = row.inches;
    // Half lose an inch, and one in ten of those a second one, which gives heights below the
    // tables' shortest row.
    if (get_random_bool())
    {
        inches -= 1;
        if (get_random_number(10) == 1)
            inches -= 1;
    }
    // Feet are not lowered, so a 6'0" player who loses an inch stays at 6'0" instead of getting a
    // negative inch count.
    inches = std::max(inches, 0);

    int32_t weight;
    if (feet == 5)
    {
        // Each inch adds four pounds: 5'10" starts at 181 to 210. The changes below work on the
        // running result, so their order matters.
        weight = 140 + get_random_number(30) + 4 * inches;
        if (speed > 130 && weight > 184)
            weight -= 15 + get_random_number(10);
        if (power >= 130 && weight < 171)
            weight += 25;
    }
    else
    {
        weight = 180 + get_random_number(40) + 4 * inches;
        if (player->position == POSITION_PITCHER && get_random_bool())
            weight -= get_random_number(15);
        if (player->position == POSITION_FIRST_BASE && speed < 130 && get_random_bool())
            weight += get_random_number(30);
        // A fast player of 210 or more loses 31 to 50 pounds every time, one of 191 to 209 only on
        // a coin.
        if (speed >= 131 && weight >= 191 && (weight >= 210 || get_random_bool()))
            weight -= 30 + get_random_number(20);
        if (weight > 220 && inches > 4)
            weight -= 10 + get_random_number(15);
    }
    // Rounds to the nearest multiple of 5: 183 has a rest of 3 and becomes 185, while 182 becomes
    // 180.
    const int32_t rest = weight % 5;
    weight += rest >= 3 ? 5 - rest : -rest;
    player->weight = static_cast<int16_t>(weight);
    // Stored in centimetres with a shift of -1 to +3, so heights do not all fall on whole inches:
    // 6'1" is 185.42 and ends as 184 to 188.
    player->height =
        static_cast<int16_t>(round_to_long(feet * 12 * 2.54 + inches * 2.54 + get_random_number(5) - 2));
}

// Rolls the leg, back, arm and overall values one by one; position and age must be set. A nonzero
// prone adds 15 to each roll and rules out the very healthy player at the end.
void generate_injury_proneness(PLAYER* player, uint8_t prone)
{
    if (player == nullptr)
        return;
    const bool pitcher = player->position == POSITION_PITCHER;
    uint8_t* values[4] = {&player->prone_leg, &player->prone_back, &player->prone_arm,
                          &player->prone_overall};
    for (int32_t i = 0; i < 4; ++i)
    {
        int32_t d = get_random_number(100);
        // Index 0 is the leg, so a pitcher's extra risk falls on back, arm and overall only, each
        // with its own coin.
        if (i > 0 && pitcher && get_random_bool())
            d += 25;
        if (prone != 0)
            d += 15;
        int32_t value = player_generation_impl::proneness_value(d);
        // Five points for each year past 28, held at 200: a man of 32 gets 20 more.
        if (player->age > 28)
            value = std::min(value + 5 * (player->age - 28), 200);
        *values[i] = static_cast<uint8_t>(value);
    }
    // One pitcher in 35 and one other player in 15 is hardly ever hurt: all four values become 1,
    // whatever was rolled and whatever his age added.
    if (prone == 0 && (pitcher ? get_random_number(35) == 1 : get_random_number(15) == 1))
        for (uint8_t* value : values)
            *value = 1;
}

void generate_personality(PERSON* person)
{
    using namespace player_generation_impl;
    if (person == nullptr)
        return;
    // Gives 21 to 200, which fits the byte.
    auto common = []() { return static_cast<uint8_t>(20 + get_random_number(180)); };
    person->personality_extra1 = common();
    person->personality_intelligence = common();
    person->personality_extra4 = common();
    person->personality_greed = common();
    person->personality_extra8 = common();
    person->personality_extra6 = common();
    person->personality_extra7 = common();
    person->personality_leader = static_cast<uint8_t>(get_random_number(50));
    person->personality_loyalty = common();
    person->personality_extra2 = common();
    person->personality_play_for_winner = common();
    person->personality_extra5 = common();
    person->personality_work_ethic = common();

    const GENERATION_TIER& t = generation_tier;
    // With a tier set, a coin decides whether the common draw is replaced by one from the tier's
    // band. Without a tier nothing changes and no coin is drawn.
    if (const PERSONALITY_BAND* band = tier_band(COMMON_BANDS))
        if (get_random_bool())
            person->personality_work_ethic = draw_band(*band);
    if (const PERSONALITY_BAND* band = tier_band(COMMON_BANDS))
        if (get_random_bool())
            person->personality_extra3 = draw_band(*band);
    if (const PERSONALITY_BAND* band = tier_band(INTELLIGENCE_BANDS))
        if (get_random_bool())
            person->personality_intelligence = draw_band(*band);
    // Comes after the replacements above, so a tier's work ethic and intelligence count: 150 and
    // 60 with a draw of 5 give 205, held at 200. Other players keep the draw of 1 to 50.
    if (t.tier_high || t.tier_elite || t.tier_top)
    {
        // A leader sum can pass the top of the scale; it is held at 200.
        const int32_t leader =
            person->personality_work_ethic + person->personality_intelligence - 10 + get_random_number(20);
        person->personality_leader = static_cast<uint8_t>(std::clamp(leader, 1, 200));
    }
    // A low tier may lower this whatever the loyalty, but the better tiers may raise it only for a
    // player with loyalty of 99 or less.
    if (t.tier_low || person->personality_loyalty <= 99)
        if (const PERSONALITY_BAND* band = tier_band(COMMON_BANDS))
            if (get_random_bool())
                person->personality_play_for_winner = draw_band(*band);
}

// Derives days, years and options from age and experience, so both must be final. For an amateur
// league, or without a league, nothing is changed.
void generate_service_time(PLAYER* player, const LEAGUE* league)
{
    if (player == nullptr || league == nullptr || league->feeder_league_id != 0)
        return;
    if (player->experience < 0)
        player->experience = 0;
    // A league without its own minimum counts 172 days as a service year. The value divides below,
    // so 0 has to be replaced here.
    const int32_t days = league->rules_min_service_days != 0 ? league->rules_min_service_days : 172;
    const int32_t age = player->age;
    int32_t pro_years = 0;
    int32_t major_days = 0;
    int32_t secondary_days = 0;
    bool settled = false; // the young ages that keep their drawn years
    // Without experience only the professional years are drawn; both day counts stay 0.
    if (player->experience == 0)
    {
        if (age < 19)
            pro_years = 0;
        else if (age == 19)
            pro_years = get_random_number(2) - 1;
        else if (age == 20)
            pro_years = get_random_number(2);
        else if (age == 21)
            pro_years = get_random_number(3);
        else if (age == 22)
        {
            // The parity of a stored roll decides, not a new draw, so the hidden values must be
            // filled before this method runs. Half the players of this age keep 0 years.
            settled = (player->hidden_value_1 & 1) == 0;
            pro_years = settled ? 0 : 1 + get_random_number(2);
        }
        else if (age == 23)
        {
            settled = (player->hidden_value_2 & 1) == 0;
            pro_years = settled ? 1 : 2 + get_random_number(2);
        }
        else if (age == 24)
        {
            settled = ((player->date_of_birth.get_day() + player->hidden_value_1) & 1) == 0;
            pro_years = settled ? 2 : 3 + get_random_number(2);
        }
        else
            pro_years = 4 + get_random_number(2);
    }
    else
    {
        // Experience 3 with 172 days gives 517 to 566 days, which still divides to 3 full years.
        major_days = player->experience * days + get_random_number(50);
        if (get_random_number(4) == 1)
            secondary_days = major_days;
        else
        {
            const int32_t spread = age < 20 ? 0 : (age <= 22 ? 100 : 350);
            secondary_days = player->experience * days + get_random_number(spread);
        }
        pro_years = secondary_days / days + get_random_number(2);
    }
    // A player over 24 should have been a professional since about that age: one of 30 with 3
    // years is given 6 or 7.
    if (!settled && age > 24 && pro_years < age - 24)
        pro_years = age - 25 + get_random_number(2);

    // The day counts are capped before the cast, since a larger number would wrap in 16 bits. The
    // years below are divided from the uncapped counts.
    player->mlb_service_days = static_cast<int16_t>(std::min(major_days, 32767));
    player->secondary_service_days = static_cast<int16_t>(std::min(secondary_days, 32767));
    player->pro_service_years = static_cast<uint8_t>(std::clamp(pro_years, 0, 255));
    player->mlb_service_years = static_cast<uint8_t>(std::clamp(major_days / days, 0, 255));
    player->secondary_service_years = static_cast<uint8_t>(std::clamp(secondary_days / days, 0, 255));

    // One option for every 1/1.5 of a service year spent below the majors: at 172 days that is
    // about 115, so 200 extra days round to 2.
    int32_t options = round_to_long((secondary_days - major_days) / (days / 1.5));
    if (secondary_days > major_days && get_random_bool())
        options += 1;
    if (player->secondary_service_years > 3 && get_random_bool())
        options += 1;
    // More major than minor league days leave no options used, never a negative count.
    player->options_used = static_cast<int16_t>(std::clamp(options, 0, 3));
    // generate_player sets this again by age after the call.
    player->years_protected_from_rule_5 = 4;
}

// Shrinks both split sides to the share of his ability a prospect shows already. It changes the
// split ratings in place, so a second call would shrink them again.
void scale_prospect_split_ratings(PLAYER* player)
{
    if (player == nullptr)
        return;
    const GENERATION_TIER& t = generation_tier;
    // Five points per year of age: 12 to 17 at age 18, and 32 to 37 at age 22 before the college
    // bonus.
    int32_t s = 5 * player->age - 75 + 3 - get_random_number(6);
    if (player->college != 0)
    {
        s += 5;
        if (t.tier_top || t.tier_elite)
            s += 10;
        else if (t.tier_high)
            s += 5;
    }
    // A second bonus for the better tiers, on a coin and open to non-college prospects too.
    if ((t.tier_top || t.tier_elite) && get_random_bool())
        s += 10;
    else if (t.tier_high && get_random_bool())
        s += 5;
    // Held between 5 and 70 percent. Even the largest factor below, 1.28 for movement, then stays
    // under 1, so no rating rises.
    const double share = s < 5 ? 0.05 : (s > 70 ? 0.7 : s / 100.0);
    // A shift of -0.03 to +0.03, drawn anew for each rating that uses it.
    auto jitter = []() { return (get_random_number(7) - 4) / 100.0; };
    // Both sides get the same factor, so the relation between them survives apart from rounding.
    // VALUE is the field's own type, which lets one lambda serve batting and pitching.
    auto scale_pair = [](auto* right, auto* left, double factor)
    {
        using VALUE = std::remove_reference_t<decltype(*right)>;
        *right = static_cast<VALUE>(std::clamp(round_to_long(*right * factor), 0, 255));
        *left = static_cast<VALUE>(std::clamp(round_to_long(*left * factor), 0, 255));
    };
    if (player->position == POSITION_PITCHER)
    {
        PITCHING_RATINGS& r = player->pitching_ratings_vsr;
        PITCHING_RATINGS& l = player->pitching_ratings_vsl;
        scale_pair(&r.stuff, &l.stuff, share);
        scale_pair(&r.movement, &l.movement, share * (1.25 + jitter()));
        scale_pair(&r.control, &l.control, share * (0.90 + jitter()));
    }
    else
    {
        BATTING_RATINGS& r = player->batting_ratings_vsr;
        BATTING_RATINGS& l = player->batting_ratings_vsl;
        scale_pair(&r.contact, &l.contact, share);
        scale_pair(&r.babip, &l.babip, share * (1.00 + jitter()));
        scale_pair(&r.strikeouts, &l.strikeouts, share * (0.77 + jitter()));
        scale_pair(&r.gap, &l.gap, share * (0.85 + jitter()));
        scale_pair(&r.power, &l.power, share * (0.70 + jitter()));
        scale_pair(&r.eye, &l.eye, share * (0.70 + jitter()));
    }
}

// Uses the world's date when it is set, else the computer's clock, so ages can be worked out
// before a world exists.
CALENDAR_DATE get_generation_date(const DATABASE* database)
{
    if (database->world != nullptr && database->world->date.is_set())
        return database->world->date;
    CALENDAR_DATE today;
    today.set_to_now();
    return today;
}

PLAYER* DATABASE::generate_player(uint8_t position_request, uint8_t generation_type, LEAGUE* league,
                                  NATION* nation, uint8_t plain_tier, uint8_t temporary_player)
{
    using namespace player_generation_impl;
    // Without a league or a nation there is no level to make the player for, and a
    // draft prospect needs the league whose draft he enters.
    if ((league == nullptr && nation == nullptr) ||
        (generation_type == GENERATION_DRAFT_PROSPECT && league == nullptr))
        return nullptr;
    // An unknown type becomes an established player, so the steps below only see known ones.
    if (generation_type > GENERATION_YOUNG_RAW)
        generation_type = GENERATION_ESTABLISHED;
    // The tier is shared state; without this reset, flags left by an earlier run would shape this
    // player.
    reset_generation_tier();

    // The new object is returned as a plain pointer and not deleted here. The calls that can
    // return null stand above, so none of them leaks it.
    PLAYER* player = new PLAYER();
    // Comes first because the levels, handedness, body and injury steps all read the position or
    // the role.
    pick_generated_position(position_request, &player->position, &player->role);

    const CALENDAR_DATE today = get_generation_date(this);
    draw_birth_date(player, generation_type, league, today);

    LEVEL_SETUP levels = set_up_levels(this, player, generation_type, league, nation);

    player->uniform_number = draw_uniform_number();
    // Must be filled before generate_service_time, which reads the parity of the first two.
    player->hidden_value_1 = get_random_number(10000000);
    player->hidden_value_2 = get_random_number(10000000);
    player->hidden_roll_c = get_random_number(10000000);
    player->hidden_roll_d = get_random_number(10000000);
    player->temporary_player = temporary_player;

    bool plain = plain_tier != 0;
    if (generation_type == GENERATION_DRAFT_PROSPECT && league != nullptr &&
        league->rules_amateur_draft_rounds > 5)
    {
        const int32_t rounds = league->rules_amateur_draft_rounds;
        // With 20 rounds, 16 draws of 20 make the prospect plain, so about four places in each
        // round's worth of players stay open to better ones. The test for more than 5 rounds keeps
        // rounds - 4 positive.
        if (get_random_number(rounds) <= rounds - 4)
            plain = true;
    }

    generate_handedness(player);
    generate_fielding_ratings(player, levels.modifiers);
    generate_fielding_experience(player, generation_type);
    generate_running_ratings(player, levels.modifiers);
    generate_batting_ratings(player, levels.modifiers, levels.current_level, levels.talent_level,
                             levels.targets.batting, plain, levels.line);
    generate_bunting_and_hitter_type(player);
    generate_pitching_ratings(player, levels.modifiers, levels.current_level, levels.talent_level,
                              levels.targets.pitching, plain, levels.line);
    generate_pitch_repertoire(player, true, levels.modifiers);
    set_batting_split_ratings(player, true, true);
    set_pitching_split_ratings(player, true, true);
    // Runs before the prospect scaling so that it sees the unscaled split ratings;
    // apply_rating_ratios then runs on the scaled ones. Moving either call across the scaling
    // changes what it works from.
    player->store_rating_ratios();
    if (generation_type == GENERATION_DRAFT_PROSPECT)
        scale_prospect_split_ratings(player);
    player->apply_rating_ratios();
    // The hidden target starts equal to the talent the user sees. It is copied after the last
    // rating step, and field by field for pitching because the two types differ.
    player->pitching_talent_target.stuff = player->pitching_ratings_talent.stuff;
    player->pitching_talent_target.control = player->pitching_ratings_talent.control;
    player->pitching_talent_target.movement = player->pitching_ratings_talent.movement;
    player->batting_talent_target = player->batting_ratings_talent;

    // Placed after the ratings because it reads power and speed.
    generate_height_and_weight(player);
    generate_injury_proneness(player, 0);
    if (temporary_player == 0)
        generate_personality(player);

    // The height, weight, injury and rating steps have already run, so they worked from the age
    // drawn first. Service time and the values below use the corrected one.
    correct_age_and_experience(player, generation_type, league, today);
    if (temporary_player == 0 &&
        (generation_type == GENERATION_YOUNG_ESTABLISHED || generation_type == GENERATION_ESTABLISHED))
        generate_service_time(player, league);
    player->calculate_values(nullptr, nullptr, false, false);

    player->free_agent = 1;
    // Replaces the 4 from generate_service_time and also covers players who skipped that call.
    player->years_protected_from_rule_5 = static_cast<int16_t>(player->age < 19 ? 5 : 4);
    if (league != nullptr)
    {
        player->draft_league_id = league->parent_league_id > 0 ? league->parent_league_id : league->league_id;
        const LEAGUE* source = levels.source;
        // Eligible when the league itself opens with a fantasy draft, when a separate source
        // league does and this one is not amateur, or when the player was made as a draft
        // prospect.
        if (league->start_fantasy_draft ||
            (source != nullptr && source != league && source->start_fantasy_draft && !is_amateur(league)) ||
            generation_type == GENERATION_DRAFT_PROSPECT)
            player->draft_eligible = 1;
    }
    else
        player->draft_league_id = 0;

    if (temporary_player == 0)
    {
        // The nation is read only when there is no league, and the guard at the top ensures it
        // exists then.
        generate_birthplace(player, league != nullptr ? league->nation_id : nation->nation_id, league);
        if (generation_tier.star)
            if (PERSON_NAME* nick = pick_random_nick_name())
                player->set_nick_name_entry(nick);
    }
    else
        assign_unknown_name(player);
    // Set for temporary players as well; without a league the field keeps its initial value.
    if (league != nullptr)
        player->last_league_id = league->league_id;

    // The tier belongs to this player only: staff generated next starts clean.
    reset_generation_tier();
    return player;
}
