// How a scout's report on a player is made: a copy of the player's true ratings, each
// pulled away from the truth by the scout's error, then graded.
//
// The errors are not drawn: they come from fixed numbers of the player and the scout,
// so the same scout misjudges the same player the same way every time, and one scout
// either overrates or underrates a given player on every main rating. Each build brings
// the scout a little closer to the truth (the build counter).
//
// Grading needs the player's values from the scouted ratings; the player's own shown
// ratings, values and working fields are put back afterwards, so building a report in
// the middle of other work changes nothing the caller sees of the player.
#include <algorithm>
#include <cstdlib>

#include "model/database/database.h"
#include "model/people/coach.h"
#include "model/people/scouting_report.h"
#include "model/people/scouting_tasks.h"
#include "model/players/basic_batting_stats.h"
#include "model/players/basic_pitching_stats.h"
#include "model/players/player.h"
#include "model/teams/team.h"
#include "model/world/league.h"
#include "model/world/world.h"
#include "util/random_numbers.h"

namespace scouting_report_build_impl
{
// The error shrinks by 0.005 per build, so a negative counter widens it instead: -15 adds 0.075 to
// the distance from the truth in get_main_factor.
constexpr int32_t VSA_BUILD_COUNTER = -15;
constexpr int32_t VSA_PREFERENCE = 160;
// Main ratings take their lower error base when mod(seed, 400) < k, so at this cap about half of
// the seeds get it.
constexpr int32_t MAX_KNOWLEDGE = 200;
constexpr int32_t HISTORY_COPY_DAYS = 362;
constexpr int32_t AGE_ROWS = 15;
constexpr int32_t AGE_COLUMNS = 8;

// Rows: ages 16 to 30, as authored (columns 0, 1, 2, 3, 5 and 6 are squared on use).
constexpr double age_table[AGE_ROWS][AGE_COLUMNS] = {
    {0.48, 1.52, 0.4, 0.82, 0.75, 1.488, 0.722, 1.5},   {0.52, 1.48, 0.5, 0.86, 0.8, 1.455, 0.766, 1.4},
    {0.56, 1.44, 0.55, 0.9, 0.84, 1.433, 0.811, 1.3},   {0.6, 1.4, 0.608, 0.94, 0.88, 1.399, 0.855, 1.2},
    {0.64, 1.36, 0.644, 0.98, 0.91, 1.355, 0.887, 1.1}, {0.66, 1.32, 0.68, 1.0, 0.93, 1.322, 0.956, 1.0},
    {0.7, 1.24, 0.78, 0.98, 0.94, 1.3, 0.993, 1.019},   {0.76, 1.14, 0.88, 0.99, 0.97, 1.299, 0.997, 1.06},
    {0.8, 1.08, 0.91, 0.98, 0.98, 1.297, 0.992, 1.078}, {0.83, 1.05, 0.95, 0.97, 1.0, 1.287, 1.0, 1.1},
    {0.86, 1.03, 0.98, 0.96, 1.0, 1.263, 0.998, 1.1},   {0.88, 1.01, 1.0, 0.95, 1.0, 1.265, 0.978, 1.112},
    {0.9, 1.0, 0.99, 0.93, 1.0, 1.264, 0.96, 1.086},    {0.92, 1.0, 0.98, 0.91, 0.99, 1.229, 0.941, 1.069},
    {0.94, 1.01, 0.96, 0.89, 0.98, 1.233, 0.912, 1.05},
};

// Row and column are not checked here. Callers pass a row already clamped to 0..14.
double get_age_column(int32_t row, int32_t column)
{
    const double value = age_table[row][column];
    return column == 4 || column == 7 ? value : value * value;
}

// The bounds keep the result inside a uint8_t, so the casts after it lose nothing. A rating can't
// fall to 0.
int32_t clamp_rating(double value)
{
    return std::clamp(round_to_long(value), 1, 255);
}

// The result takes the sign of a, so a negative seed gives zero or a negative remainder. A zero
// divisor gives 0 instead of undefined behaviour.
int64_t mod(int64_t a, int64_t b)
{
    return b != 0 ? a % b : 0;
}

// What the builder needs to know while it works.
struct CONTEXT
{
    int64_t s[9] = {}; // seeds s1..s8 (index 0 unused)
    // Chooses the side of the truth on which each main factor ends up. The additive ratings ignore
    // it.
    bool underrates = false;
    // The scout's rounded ability, at most MAX_KNOWLEDGE. Higher values narrow the error ranges.
    int32_t k = 0;
    // Multiplies the error widths: accuracy 0 gives 1.0, 1 gives 0.65 and 2 gives 0.3.
    double f_accuracy = 1.0;
    int32_t accuracy = 0;
    // The build counter, which get_main_factor turns into a step of 0.005 towards the truth.
    int32_t n = 0;
    int32_t e = 0;
    // Row of age_table, age minus 16. Its square also decides how far a projection leans on the
    // present rating.
    int32_t m = 0;
    // Extra error for players with experience of 1 or less, added to every main factor and applied
    // again to a projected talent.
    double bias = 0.0;
    // Weight out of 200 on the scouted talent; the rest goes to the projection from the present
    // rating. 160 means 80 percent talent.
    double preference = VSA_PREFERENCE;
    bool young = false;
    bool pitcher = false;
    bool quick = false;
};

// One row of settings for each main rating. Different seeds let the size of the error differ
// between ratings while its direction stays the same.
struct MAIN_RATING
{
    int32_t seed;
    int32_t low_base;
    int32_t high_base;
    bool k0_is_control; // the K = 0 term is 50 - E instead of 80 - 3E
    int32_t column;     // -1: column 1 divided by column 3
    bool reciprocal;    // g = 1 / W, else 2 - 1 / W
};

// Turns one seed into a multiplier around 1.0. With k 100, e 0, seed 1234, bases 50 and 60 and
// full width, 1234 mod 400 is 34, so the low base applies: o = 50 - 25 + 15 = 40. Then z is 40,
// 1234 mod 40 is 34, and f = 1 - 0.1 + 0.17 = 1.07.
double get_main_factor(const CONTEXT& c, const MAIN_RATING& rating)
{
    const int64_t seed = c.s[rating.seed];
    int32_t o = (mod(seed, 400) < c.k ? rating.low_base : rating.high_base) - 5 * c.e - round_to_long(c.k * 0.25);
    if (c.e <= 1)
        o += 15;
    if (c.k >= 1 && c.k <= 49)
        o += 30 - c.e;
    else if (c.k >= 50 && c.k <= 99)
        o += 20 - c.e;
    else if (c.k == 0)
        o += rating.k0_is_control ? 50 - c.e : 80 - 3 * c.e;
    // With some knowledge, o of 9 or less gives 10, while 10 to 19 is raised to 20. With k at 0
    // the floor is 20 throughout.
    const int32_t r = c.k > 0 && o <= 9 ? 10 : std::max(o, 20);
    // Kept at 1 or more because z is the divisor of the remainder below.
    const int32_t z = std::max(round_to_long(r * c.f_accuracy), 1);
    double f = 1.0 - z / 400.0 + static_cast<double>(mod(seed, z)) / 200.0 + c.bias;
    // Moves f towards 1.0 and stops there, so a high build count can't carry the error over to the
    // other side. After 4 builds 1.07 becomes 1.05; a counter of -15 makes it 1.145.
    if (f < 1.0)
    {
        f += 0.005 * c.n;
        if (f >= 1.0)
            f = 1.0;
    }
    else if (f > 1.0)
    {
        f -= 0.005 * c.n;
        if (f <= 1.0)
            f = 1.0;
    }
    // Mirrors f around 1.0 when it lies on the wrong side, keeping the size of the error: 1.05
    // becomes 0.95 for a scout who underrates. This must follow the shrinking step, and an f of
    // exactly 1.0 stays.
    if (c.underrates && f > 1.0)
        f = 2.0 - f;
    if (!c.underrates && f < 1.0)
        f = 2.0 - f;
    return f;
}

// Scales the three platoon sets and projects the talent of one main rating.
template <typename SET, typename FIELD>
void apply_main_rating(const CONTEXT& c, const MAIN_RATING& rating, SET (&sets)[RATING_SET_COUNT], FIELD SET::*field,
                       bool projects)
{
    // One factor serves all four sets, so the platoon splits keep their proportions apart from
    // rounding and clamping.
    const double f = get_main_factor(c, rating);
    for (int32_t set : {RATING_SET_VS_LEFT, RATING_SET_VS_RIGHT, RATING_SET_OVERALL})
        sets[set].*field = static_cast<FIELD>(clamp_rating(f * (sets[set].*field)));
    // Read after the loop above, so the projection starts from the overall rating the scout saw
    // and not from the true one.
    const int32_t overall = sets[RATING_SET_OVERALL].*field;
    int32_t t = clamp_rating(f * (sets[RATING_SET_TALENT].*field));
    if (projects)
    {
        // Contact has no column of its own and uses the ratio of two squared columns.
        const double w = rating.column < 0 ? get_age_column(c.m, 1) / get_age_column(c.m, 3)
                                           : get_age_column(c.m, rating.column);
        const double g = rating.reciprocal ? 1.0 / w : 2.0 - 1.0 / w;
        // Not clamped yet, and it can pass 255: power at age 16 has w = 0.16 and g = 6.25, so an
        // overall of 60 projects to 375. The clamp after the bias brings the blend back into
        // range.
        const int32_t x = round_to_long(overall * g);
        const double m2 = static_cast<double>(c.m) * c.m;
        // The present rating gains weight with the square of the age row, from 0 at 16 to 98
        // percent at 30. At 26 it is half: with x 120, t 100, preference 160 and overall 80, the
        // inner blend is 24 + 80 = 104 and t becomes 52 + 40 = 92.
        t = round_to_long((1.0 - 0.005 * m2) * (x * (1.0 - c.preference / 200.0) + t * c.preference / 200.0) +
                          m2 * overall / 200.0);
        // The bias enters with its own sign here, without the mirroring done in get_main_factor. A
        // bias of 0.2 lifts a t of 92 by 15.
        t += round_to_long(t * c.bias / 1.2);
        t = std::clamp(t, 1, 255);
    }
    // Talent is kept at or above the scouted overall rating, also for players who aren't
    // projected.
    sets[RATING_SET_TALENT].*field = static_cast<FIELD>(std::max(t, overall));
}

// Shifts a rating by points instead of scaling it, so low and high ratings get the same error.
// With width 20 and s 1234 the remainder is 14, q is 1.04 and the rating gains 8 points. The full
// span there is -20 to +18 for non-negative seeds.
void apply_additive(const CONTEXT& c, uint8_t& rating, int64_t s, int64_t extra, int32_t width, bool widen_extra)
{
    const int32_t half = width / 2;
    double q = (100 - half + mod(s, width)) / 100.0;
    // Some seeds get half as much error again. For inexperienced players the chance grows with the
    // width and falls with e: at e 0 and width 20 it is 20 seeds in 100.
    if ((width > 45 && mod(s, 3) == 1) || (c.e <= 4 && mod(s, std::max(20 * c.e + 100, 1)) < width))
        q += (q - 1.0) * 0.5;
    // A second seed moves the result by up to 14 points either way.
    if (widen_extra)
        q += (mod(extra, 15) - 7) / 100.0;
    rating = static_cast<uint8_t>(clamp_rating(rating + (q - 1.0) * 200.0));
}

// Works in place on true ratings, so build() must copy them in again before each call; otherwise
// the errors would add up.
void apply_error_model(SCOUTING_REPORT& report, const CONTEXT& c)
{
    constexpr MAIN_RATING stuff{1, 50, 60, false, 6, true};
    constexpr MAIN_RATING control{2, 50, 60, true, 5, false};
    constexpr MAIN_RATING movement{3, 70, 80, false, 7, false};
    constexpr MAIN_RATING contact{4, 40, 50, false, -1, false};
    constexpr MAIN_RATING gap{5, 70, 80, false, 4, true};
    constexpr MAIN_RATING power{6, 70, 80, false, 2, true};
    constexpr MAIN_RATING eye{7, 70, 80, false, 0, true};
    constexpr MAIN_RATING strikeouts{8, 70, 80, false, 1, false};
    const bool project_pitching = c.young;
    // A pitcher's batting talent still gets the scout's error, but no projection by age.
    const bool project_batting = c.young && !c.pitcher;
    apply_main_rating(c, stuff, report.pitching, &PITCHING_RATINGS::stuff, project_pitching);
    apply_main_rating(c, control, report.pitching, &PITCHING_RATINGS::control, project_pitching);
    apply_main_rating(c, movement, report.pitching, &PITCHING_RATINGS::movement, project_pitching);
    // Uses a fixed width of 20, so neither the scout's ability nor the accuracy setting changes
    // the endurance error.
    report.endurance = clamp_rating(report.endurance + ((mod(c.s[4], 20) + 90) / 100.0 - 1.0) * 200.0);
    apply_main_rating(c, contact, report.batting, &BATTING_RATINGS::contact, project_batting);
    apply_main_rating(c, gap, report.batting, &BATTING_RATINGS::gap, project_batting);
    apply_main_rating(c, power, report.batting, &BATTING_RATINGS::power, project_batting);
    apply_main_rating(c, eye, report.batting, &BATTING_RATINGS::eye, project_batting);
    apply_main_rating(c, strikeouts, report.batting, &BATTING_RATINGS::strikeouts, project_batting);

    // h is 0 at k 50 and 20 at k 200, and j takes off the remainder as experience nears 18. With k
    // 100 and e 5, h is 7, j is 4 and q is 9.
    const int32_t h = round_to_long((20.0 * c.k - 1000.0) / 150.0);
    const int32_t j = round_to_long(c.e * (20.0 - h) / 18.0);
    int32_t q = 20 - h - j;
    if (c.quick)
        q = q > 39 ? 55 : q + 15;
    q = std::max(q, 5);
    // At least 1, which mod needs as a divisor. A width of 1 gives no error unless the extra term
    // applies.
    const int32_t running_width = std::max(round_to_long(q * c.f_accuracy), 1);
    const bool running_extra = c.quick || running_width > 49;
    apply_additive(c, report.running.stealing, c.s[6], c.s[8], running_width, running_extra);
    apply_additive(c, report.running.baserunning, c.s[7], c.s[7], running_width, running_extra);
    apply_additive(c, report.batting_extras.bunt, c.s[1], c.s[6], running_width, running_extra);
    apply_additive(c, report.batting_extras.bunt_for_hit, c.s[2], c.s[5], running_width, running_extra);

    // Starts again from h and j, so a quick look doesn't add its 15 here. It reaches the fielding
    // ratings only through the extra term.
    const int32_t fielding_width = std::max(round_to_long(std::max(20 - h - j, 5) * c.f_accuracy), 1);
    const bool fielding_extra = c.quick || fielding_width > 49;
    FIELDING_RATINGS& fr = report.fielding;
    const struct
    {
        uint8_t* rating;
        int32_t seed;
    } fielding[] = {{&fr.infield_range, 1}, {&fr.infield_error, 2},  {&fr.turn_doubleplay, 3}, {&fr.outfield_range, 4},
                    {&fr.outfield_error, 5}, {&fr.catcher_arm, 6}, {&fr.catcher_ability, 7}};
    // The extra seed is the same for all seven ratings, so that part of the error moves them
    // together. For a non-negative s[1] it lies between 0 and 10, a shift of -14 to +6 points.
    for (const auto& entry : fielding)
        apply_additive(c, *entry.rating, c.s[entry.seed], c.s[1] % 11, fielding_width, fielding_extra);
}

bool has_top_level_record(const PLAYER& player)
{
    // Null entries are skipped. The items carry no type, so the list being walked decides which
    // record type is read.
    for (const PTRARRAY* list : {&player.yearly_batting_records, &player.yearly_pitching_records})
        for (int32_t i = 0; i < list->count; ++i)
        {
            const auto* line = static_cast<const BASIC_BATTING_STATS*>(list->items[i]);
            if (list == &player.yearly_pitching_records)
            {
                const auto* pitching = static_cast<const BASIC_PITCHING_STATS*>(list->items[i]);
                if (pitching != nullptr && (pitching->level_id == 1 || pitching->level_id == 7))
                    return true;
            }
            else if (line != nullptr && (line->level_id == 1 || line->level_id == 7))
                return true;
        }
    return false;
}

// The scout's ability for the area the player plays in, with his team's budget for it.
double get_scout_ability(const COACH& scout, const PLAYER& player)
{
    // A zero team_id and a team that isn't found both end as null, which the branches below treat
    // as having no team.
    const TEAM* player_team = player.team_id != 0 ? db->get_team(player.team_id) : nullptr;
    int32_t c;
    int32_t share = 0;
    double league_share;
    const TEAM* team = db->get_team(scout.team_id);
    // Tested first, so a player with no experience who isn't hidden counts as amateur even when he
    // has a team. The order of the branches matters.
    if (player.experience == 0 && player.hidden == 0)
    {
        c = scout.scout_amateur;
        share = team != nullptr ? team->finances.scouting_amateur : 0;
        league_share = 0.3;
    }
    else if ((player_team != nullptr && player_team->parent_team_id == 0) ||
             (player.free_agent != 0 && has_top_level_record(player)))
    {
        c = scout.scout_major;
        share = team != nullptr ? team->finances.scouting_major : 0;
        league_share = 0.4;
    }
    else if (player_team != nullptr)
    {
        c = scout.scout_minor;
        share = team != nullptr ? team->finances.scouting_minor : 0;
        league_share = 0.2;
    }
    else
    {
        c = scout.scout_international;
        share = team != nullptr ? team->finances.scouting_international : 0;
        league_share = 0.1;
    }
    const LEAGUE* league = team != nullptr ? db->get_league(team->league_id) : nullptr;
    if (league == nullptr || !league->rules_financials)
        return c;
    // Equals the formula at the end with a score of 0: a scout without money keeps a third of his
    // ability.
    if (team->finances.scouting_budget == 0 || share == 0)
        return c / 3.0;
    // The share is a percentage of the team's budget, compared with the league's average budget
    // times a fixed fraction for the same area.
    const double money = static_cast<double>(team->finances.scouting_budget) * share / 100.0;
    const int32_t norm = round_to_long(league->rules_average_scouting_budget * league_share);
    if (norm <= 0)
        return c;
    const double ratio = money / norm;
    double score;
    // Up to the league norm the score follows the money directly; above it each further multiple
    // adds 20, up to 180. Ratio 1.5 gives 110, ratio 3 gives 140.
    if (ratio > 5.0)
        score = 180.0;
    else if (ratio <= 1.0)
        score = ratio * 100.0;
    else
        score = 100.0 + 20.0 * (ratio - 1.0);
    // Ability counts for one third and money for two thirds: c 120 with a score of 110 gives
    // 113.3.
    return (c + 2.0 * round_to_long(score)) / 3.0;
}

// Maps a league grade onto the 20 to 80 scale. A whole part of 4 with no fraction gives 20 + 34 =
// 54.
int32_t grade(int32_t value, int32_t role, int32_t league_id)
{
    const PLAYER_GRADE g = value_to_league_grade(value, role, league_id);
    return std::clamp(20 + round_to_long(0.85 * (10 * g.whole + g.fraction / 2)), 20, 80);
}

// Everything of the player that grading touches, put back when the report is done.
struct PLAYER_STATE
{
    // A field that grading starts to change must be added in three places: here, in the destructor
    // and in the members. The arrays run overall, vsr, vsl, talent, and the destructor relies on
    // that order.
    explicit PLAYER_STATE(PLAYER& p)
        : player(p), batting{p.shown_batting_overall, p.shown_batting_vsr, p.shown_batting_vsl, p.shown_batting_talent},
          pitching{p.shown_pitching_overall, p.shown_pitching_vsr, p.shown_pitching_vsl, p.shown_pitching_talent},
          batting_misc(p.shown_batting_misc), pitching_misc(p.shown_pitching_misc), fielding(p.shown_fielding_ratings),
          running(p.shown_running_ratings), values(p.values), team_values(p.team_values), position(p.position),
          role(p.role), batting_stats(p.batting_stats), pitching_stats(p.pitching_stats),
          fielding_stats(p.fielding_stats), first_year(p.working_first_year), last_year(p.working_last_year),
          seasons(p.working_season_count), integer(p.working_integer), flag(p.working_flag)
    {
    }
    // Runs however grade_report is left, an exception included.
    ~PLAYER_STATE()
    {
        player.shown_batting_overall = batting[0];
        player.shown_batting_vsr = batting[1];
        player.shown_batting_vsl = batting[2];
        player.shown_batting_talent = batting[3];
        player.shown_pitching_overall = pitching[0];
        player.shown_pitching_vsr = pitching[1];
        player.shown_pitching_vsl = pitching[2];
        player.shown_pitching_talent = pitching[3];
        player.shown_batting_misc = batting_misc;
        player.shown_pitching_misc = pitching_misc;
        player.shown_fielding_ratings = fielding;
        player.shown_running_ratings = running;
        player.values = values;
        player.team_values = team_values;
        player.position = position;
        player.role = role;
        player.batting_stats = batting_stats;
        player.pitching_stats = pitching_stats;
        player.fielding_stats = fielding_stats;
        player.working_first_year = first_year;
        player.working_last_year = last_year;
        player.working_season_count = seasons;
        player.working_integer = integer;
        player.working_flag = flag;
    }
    // A copy would write the saved state back a second time, perhaps over later changes.
    PLAYER_STATE(const PLAYER_STATE&) = delete;
    PLAYER_STATE& operator=(const PLAYER_STATE&) = delete;

    // Held by reference, so the player must outlive this object.
    PLAYER& player;
    BATTING_RATINGS batting[RATING_SET_COUNT];
    PITCHING_RATINGS pitching[RATING_SET_COUNT];
    BATTING_MISC_RATINGS batting_misc;
    PITCHING_MISC_RATINGS pitching_misc;
    FIELDING_RATINGS fielding;
    RUNNING_RATINGS running;
    PLAYER_VALUES values;
    PLAYER_VALUES team_values;
    uint8_t position;
    uint8_t role;
    BATTING_STATS batting_stats;
    PITCHING_STATS pitching_stats;
    FIELDING_STATS fielding_stats;
    int32_t first_year;
    int32_t last_year;
    int32_t seasons;
    int32_t integer;
    uint8_t flag;
};

void grade_report(SCOUTING_REPORT& report, PLAYER& player, const COACH* scout)
{
    // Must stay ahead of the first write to the player. It looks idle, but its destructor does the
    // restoring at the end of the function.
    PLAYER_STATE kept(player);
    // The values of what the scout saw, without any coach's preferences.
    player.shown_batting_overall = report.batting[RATING_SET_OVERALL];
    player.shown_batting_vsr = report.batting[RATING_SET_VS_RIGHT];
    player.shown_batting_vsl = report.batting[RATING_SET_VS_LEFT];
    player.shown_batting_talent = report.batting[RATING_SET_TALENT];
    player.shown_batting_misc = report.batting_extras;
    player.shown_pitching_overall = report.pitching[RATING_SET_OVERALL];
    player.shown_pitching_vsr = report.pitching[RATING_SET_VS_RIGHT];
    player.shown_pitching_vsl = report.pitching[RATING_SET_VS_LEFT];
    player.shown_pitching_talent = report.pitching[RATING_SET_TALENT];
    player.shown_fielding_ratings = report.fielding;
    player.shown_running_ratings = report.running;
    // Only endurance has a scouted value in this group; the other pitching extras are the true
    // ones.
    player.shown_pitching_misc = player.pitching_ratings_misc;
    player.shown_pitching_misc.endurance = static_cast<uint8_t>(report.endurance & 0xFF);
    PLAYER_VALUES seen;
    player.calculate_values(nullptr, &seen, true, false);
    int32_t v = seen.overall_value;
    int32_t pv = seen.talent_value;

    // Pitchers are graded by their role, others by their position. Position 10 is graded as 3.
    int32_t role = player.position == 1 ? player.role : player.position;
    if (role == 10)
        role = 3;
    if ((role == ROLE_RELIEVER || role == ROLE_CLOSER) && player.is_starter_capable(report.league_id))
        role = ROLE_STARTER;
    // With this setting everyone is compared in two broad groups: roles above 10 become 1 and use
    // the pitching values, the rest become 10.
    if (db->world != nullptr && db->world->overall_rating_all_players != 0)
    {
        if (role > 10)
        {
            v = seen.pitching_value;
            pv = seen.pitching_value_talent;
            role = 1;
        }
        else
            role = 10;
    }
    // Stored after all the changes above, so it is the role used for grading and may differ from
    // the player's own.
    report.role = role;

    const LEAGUE* grading = scout != nullptr ? db->get_league(scout->league_id) : db->get_primary_league();
    // A scout in a child league grades against the parent league. If that league isn't found, both
    // grades below become 0.
    if (grading != nullptr && grading->parent_league_id > 0)
        grading = db->get_league(grading->parent_league_id);
    report.ability_grade = grading != nullptr ? grade(v, role, grading->league_id) : 0;
    report.potential_grade = grading != nullptr ? grade(pv, role, grading->league_id) : 0;
    // Potential can't be below ability, and from age 30 the two are equal.
    if (report.potential_grade < report.ability_grade || player.age >= 30)
        report.potential_grade = report.ability_grade;
    // Compares with the player's own league, without going up to its parent. If there is no such
    // league, the field keeps its earlier value.
    if (const LEAGUE* own = report.league_id != 0 ? db->get_league(report.league_id) : nullptr)
        report.league_ability_grade = grade(v, role, own->league_id);
}
} // namespace scouting_report_build_impl

// Stores the ids, derives seeds and ability, copies the true ratings, applies the errors and then
// grades. Since each build starts again from the true ratings, rebuilding a report doesn't pile up
// errors.
void SCOUTING_REPORT::build(int32_t for_player_id, int32_t for_scout_id, bool is_quick)
{
    using namespace scouting_report_build_impl;
    player_id = for_player_id;
    scout_id = for_scout_id;
    if (db == nullptr)
        return;
    const WORLD* world = db->world;
    if (world != nullptr)
        date = world->date;
    PLAYER* player = db->get_player(player_id);
    COACH* scout = scout_id > 0 ? db->get_coach(scout_id) : nullptr;
    if (scout != nullptr)
    {
        team_id = scout->team_id;
        // The quick look is counted before the player is checked, and the count stops at zero.
        if (is_quick && scout->quick_left > 0)
            --scout->quick_left;
    }
    // A negative scout id may go on without a scout and takes the branch with fixed values. An id
    // of 0, or a positive one that isn't found, ends here with the ratings untouched.
    if (player == nullptr || (scout == nullptr && scout_id >= 0))
        return;

    CONTEXT c;
    // Held in 64 bits to leave room for the sums and multiples below.
    const int64_t r1 = player->hidden_value_1;
    const int64_t r2 = player->hidden_value_2;
    double ability;
    if (scout == nullptr)
    {
        // Reset on every build, so this report doesn't get closer to the truth with time. The
        // ability of 1/3 rounds to a k of 0, which selects the widest settings.
        build_counter = VSA_BUILD_COUNTER;
        c.preference = VSA_PREFERENCE;
        ability = 1.0 / 3.0;
        const int64_t year = player->date_of_birth.get_year();
        const int64_t weekday = player->date_of_birth.get_day_of_week();
        c.s[1] = r1 + year;
        c.s[2] = r2 + year;
        c.s[3] = r1 + 111 * weekday;
        c.s[4] = r2 + 61 * weekday;
        c.s[5] = r1 + 76 * player->date_of_birth.get_month();
        c.s[6] = 2 * r1;
        c.s[7] = 2 * r2;
        c.s[8] = 3 * r1;
        c.underrates = (r1 & 1) != 0;
    }
    else
    {
        // Raised before it is used, so a counter of 0 already brings the first report 0.005 nearer
        // to the truth.
        ++build_counter;
        c.preference = 120 + 20 * scout->scout_amateur_preference;
        const int64_t c1 = scout->decision_seed1;
        const int64_t c2 = scout->decision_seed2;
        c.s[1] = r1 + c1;
        c.s[2] = r2 + c1;
        c.s[3] = r1 + c2;
        c.s[4] = r2 + c2;
        // The differences are made positive, so their remainders are too.
        c.s[5] = std::llabs(r2 - c2);
        c.s[6] = std::llabs(r2 - c1);
        c.s[7] = std::llabs(r1 - c1);
        c.s[8] = std::llabs(r1 - c2);
        c.underrates = (c.s[1] & 1) != 0;
        ability = get_scout_ability(*scout, *player);
    }
    c.k = std::min(round_to_long(ability), MAX_KNOWLEDGE);

    batting[RATING_SET_OVERALL] = player->batting_ratings_overall;
    batting[RATING_SET_VS_RIGHT] = player->batting_ratings_vsr;
    batting[RATING_SET_VS_LEFT] = player->batting_ratings_vsl;
    batting[RATING_SET_TALENT] = player->batting_ratings_talent;
    batting_extras = player->batting_ratings_misc;
    pitching[RATING_SET_OVERALL] = player->pitching_ratings_overall;
    pitching[RATING_SET_VS_RIGHT] = player->pitching_ratings_vsr;
    pitching[RATING_SET_VS_LEFT] = player->pitching_ratings_vsl;
    pitching[RATING_SET_TALENT] = player->pitching_ratings_talent;
    endurance = player->pitching_ratings_misc.endurance;
    fielding = player->fielding_ratings;
    running = player->running_ratings;

    // With the scouting system off, the copied true ratings go to grading without any error.
    if (world != nullptr && world->complete_scouting_system != 0)
    {
        c.accuracy = world->scouting_accuracy;
        c.f_accuracy = 1.0 - 0.35 * c.accuracy;
        c.n = build_counter;
        c.e = player->experience;
        // Ages below 16 use the first row. Those above 30 are clamped to the last, though they
        // aren't projected.
        c.m = std::clamp(player->age - 16, 0, AGE_ROWS - 1);
        c.young = player->age <= 30;
        c.pitcher = player->position == 1;
        c.quick = is_quick;
        // About half of the players with experience of 1 or less pass the parity test. A real
        // scout must also pass a draw that depends on k: at k 100, 100 of 250 remainders do.
        if (c.e <= 1 && ((c.s[1] + c.s[3] + c.s[4] + c.s[8]) & 1) != 0 && (scout == nullptr || mod(c.s[7], 250) < c.k))
        {
            const double x = c.accuracy;
            // Without a scout s[6] is 2 * r1, so cases 1 and 3 can't occur. Higher accuracy
            // shrinks the bias: at 2 the four results are 0.1, 0.05, 0 and -0.1.
            switch (mod(c.s[6], 4))
            {
            case 1:
                c.bias = 0.4 - 0.15 * x;
                break;
            case 2:
                c.bias = 0.2 - 0.075 * x;
                break;
            case 3:
                c.bias = 0.075 * x - 0.15;
                break;
            default:
                c.bias = 0.075 * x - 0.25;
                break;
            }
        }
        apply_error_model(*this, c);
    }

    quick = is_quick ? 1 : 0;
    // Falls back from the current league to the last one, then to the draft league. It must be set
    // before grade_report, which reads it.
    league_id = player->league_id != 0 ? player->league_id
                                       : (player->last_league_id != 0 ? player->last_league_id : player->draft_league_id);
    grade_report(*this, *player, scout);
}

// Brings a report up to date in place, first saving the old one in the player's history when the
// last saved copy is old enough.
void SCOUTING_REPORT::refresh(bool is_quick)
{
    using namespace scouting_report_build_impl;
    if (db == nullptr)
        return;
    const bool scouting = db->world != nullptr && db->world->complete_scouting_system != 0;
    // This report is rebuilt without a history copy while the scouting system is on.
    if (scout_id == SCOUTING_REPORT_VSA_SCOUT_ID && scouting)
    {
        build(player_id, scout_id, is_quick);
        return;
    }
    if (PLAYER* player = db->get_player(player_id))
    {
        const SCOUTING_REPORT* copy = nullptr;
        // Walks from the end and stops at the first copy of the same team, so other teams' reports
        // don't hold back a new one.
        for (int32_t i = player->scouting_reports.count - 1; i >= 0 && copy == nullptr; --i)
            if (const auto* old = static_cast<const SCOUTING_REPORT*>(player->scouting_reports.items[i]);
                old != nullptr && old->team_id == team_id)
                copy = old;
        if (copy == nullptr || date.get_days_since(copy->date) > HISTORY_COPY_DAYS)
        {
            // Copied before build() overwrites this report. The counter and ids are cleared so the
            // copy stands apart from the live report.
            auto* kept = new SCOUTING_REPORT(*this);
            kept->reserved = 0;
            kept->quick = 0;
            kept->build_counter = 0;
            kept->report_id = 0;
            kept->deleted = 0;
            // The list takes the copy when add succeeds; on failure it is still ours and must be
            // deleted.
            if (!player->scouting_reports.add(kept))
                delete kept;
        }
    }
    // The team's present head scout takes over the report, so its errors can change when that post
    // changes hands.
    if (scout_id != SCOUTING_REPORT_VSA_SCOUT_ID && team_id != 0)
        if (const TEAM* team = db->get_team(team_id))
            scout_id = team->get_head_scout_id();
    build(player_id, scout_id, is_quick);
}
