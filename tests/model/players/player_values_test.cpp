#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/database/league_value.h"
#include "model/players/basic_batting_stats.h"
#include "model/players/basic_pitching_stats.h"
#include "model/players/player.h"
#include "model/players/player_grades.h"
#include "model/players/season_player_index.h"
#include "model/teams/team.h"
#include "model/world/league.h"
#include "model/world/park.h"
#include "model/world/world.h"
#include "tests/model/fixtures/database_test_paths.h"
#include "tests/platform/byte_buffer_device.h"
#include "util/random_numbers.h"
#include "util/rating_scales.h"

namespace player_values_test
{
using kwel_test::BYTE_BUFFER_DEVICE;

constexpr int32_t LEAGUE_ID = 100;
constexpr int32_t MINOR_ID = 200;
constexpr int32_t YEAR = 2012;

void set_batting(BATTING_RATINGS& r, uint8_t level)
{
    r.contact = r.gap = r.eye = r.strikeouts = r.babip = level;
    r.power = level;
}

// A plain hitter at first base with middling ratings everywhere.
void make_hitter(PLAYER& p, uint8_t level)
{
    p.position = POSITION_FIRST_BASE;
    p.age = 27;
    for (BATTING_RATINGS* set : {&p.batting_ratings_overall, &p.batting_ratings_vsl, &p.batting_ratings_vsr,
                                 &p.batting_ratings_talent, &p.shown_batting_overall, &p.shown_batting_vsl,
                                 &p.shown_batting_vsr, &p.shown_batting_talent})
        set_batting(*set, level);
    p.fielding_ratings.infield_range = p.fielding_ratings.infield_arm = 100;
    p.fielding_ratings.infield_error = p.fielding_ratings.turn_doubleplay = 100;
    p.running_ratings = {100, 100, 100};
}

BASIC_BATTING_STATS* add_season(PLAYER& p, int16_t year, int16_t pa, double vorp)
{
    auto* line = new BASIC_BATTING_STATS();
    line->year = year;
    line->league_id = LEAGUE_ID;
    line->level_id = 1;
    line->split_id = 1;
    line->pa = pa;
    line->ab = static_cast<int16_t>(pa * 9 / 10);
    line->h = static_cast<int16_t>(line->ab / 4);
    line->bb = static_cast<int16_t>(pa - line->ab);
    line->g = 100;
    line->vorp = vorp;
    p.yearly_batting_records.add(line);
    return line;
}

// The open game: major league 100 (162 games, season 2012, regular season) and its
// minor league 200.
class PlayerValuesTest : public ::testing::Test
{
  protected:
    database_test_paths::DATABASE_TEST_PATHS paths = database_test_paths::register_database_test_paths();
    DATABASE* saved = db;
    LEAGUE* league = nullptr;
    LEAGUE* minor = nullptr;

    void SetUp() override
    {
        db = new DATABASE("values.lg");
        db->world = new WORLD();
        db->world->date.set_date_and_time(1, 7, YEAR, 0, 0, 0);
        db->world->complete_scouting_system = 0;
        league = new LEAGUE();
        league->league_id = LEAGUE_ID;
        league->season_year = YEAR;
        league->league_level = 1;
        league->league_state = 2;
        league->rules_schedule_games_per_team = 162;
        db->world->leagues.add(league);
        minor = new LEAGUE();
        minor->league_id = MINOR_ID;
        minor->parent_league_id = LEAGUE_ID;
        minor->season_year = YEAR;
        minor->league_level = 2;
        db->world->leagues.add(minor);
    }
    void TearDown() override
    {
        delete db;
        db = saved;
        database_test_paths::remove_database_test_paths();
    }
    void set_weights(uint8_t w0, uint8_t w1, uint8_t w2, uint8_t wr)
    {
        const uint8_t w[4] = {w0, w1, w2, wr};
        std::copy(w, w + 4, db->world->evaluation_weights);
    }
};

TEST(PlayerValueSteps, ErasGiveTheirValues)
{
    const struct
    {
        double era;
        double value;
    } cases[] = {{0.5, 2400}, {0.99, 2400}, {1.0, 2100}, {3.0, 1600}, {4.5, 1225}, {5.0, 1100}, {6.0, 1000},
                 {17.0, -100}};
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(get_pitching_line_value(c.era), c.value) << c.era;
}

TEST(PlayerValueSteps, EnduranceAndRole)
{
    const struct
    {
        double value;
        int32_t endurance;
        bool starts;
        double era;
        int32_t hold, velocity;
        double expected;
    } cases[] = {
        {2500, 40, false, 5.0, 0, 0, 1235},    // 0.6 x 2500 capped at 1300, then x 0.95
        {2500, 40, false, 5.0, 50, 75, 1249},  // hold and velocity come after the cap
        {2500, 51, false, 5.0, 0, 0, 1427},    // 2500 x 0.601 = 1502.5: no cap above 50
        {1000, 120, true, 2.9, 0, 0, 1121},    // starter: + 60 + 120
        {1000, 120, true, 3.2, 0, 0, 1102},    // + 60 + 100
        {1000, 120, true, 3.9, 0, 0, 1074},    // + 60 + 70
        {1000, 120, true, 4.4, 0, 0, 1055},    // + 60 + 50
        {1000, 115, true, 4.6, 0, 0, 627},     // no bonus at 4.5 or worse: 0.66 above 110
        {1000, 100, false, 2.0, 0, 0, 618},    // 0.6 + 0.05
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(apply_pitcher_endurance(c.value, c.endurance, c.starts, c.era, c.hold, c.velocity),
                         c.expected)
            << c.value << " " << c.endurance << " " << c.era;
}

TEST_F(PlayerValuesTest, RunningValues)
{
    const struct
    {
        uint8_t speed, stealing, baserunning;
        int16_t stealing_value, running_value;
    } cases[] = {
        {150, 100, 120, 28, 140}, // 34 attempts, 12 caught
        {80, 130, 100, 9, 86},    // 10 attempts, 3 caught: no shrinking above 119
        {20, 20, 20, 0, 20},      // a slow runner steals nothing
    };
    for (const auto& c : cases)
    {
        PLAYER p;
        make_hitter(p, 80);
        p.running_ratings = {c.speed, c.stealing, c.baserunning};
        p.calculate_values(nullptr, nullptr, false, false);
        EXPECT_EQ(p.values.stealing_value, c.stealing_value) << int(c.speed);
        EXPECT_EQ(p.values.running_value, c.running_value) << int(c.speed);
    }
}

TEST_F(PlayerValuesTest, PercentileGrades)
{
    // A hundred reliever samples 10, 20 .. 1000: the value 10 x E is the E-th percentile.
    for (int32_t i = 1; i <= 100; ++i)
    {
        auto* sample = new LEAGUE_VALUE();
        sample->code = ROLE_RELIEVER;
        sample->value = 10 * i;
        league->league_values.add(sample);
    }
    const struct
    {
        int32_t e, whole, fraction, grade;
    } cases[] = {{0, 0, 0, 20},  {10, 0, 14, 26}, {25, 1, 15, 34}, {50, 3, 10, 50},
                 {75, 5, 5, 64}, {90, 6, 6, 74},  {99, 6, 19, 79}, {100, 7, 10, 80}};
    for (const auto& c : cases)
    {
        const PLAYER_GRADE pair = value_to_league_grade(10 * c.e, ROLE_RELIEVER, LEAGUE_ID);
        EXPECT_EQ(pair.whole, c.whole) << c.e;
        EXPECT_EQ(pair.fraction, c.fraction) << c.e;
        EXPECT_EQ(get_scouting_grade(pair), c.grade) << c.e;
    }
    // The sorted samples stay until the scale changes; a change in place is announced.
    static_cast<LEAGUE_VALUE*>(league->league_values.items[0])->value = 2000;
    league->forget_value_samples();
    EXPECT_EQ(value_to_league_grade(1000, ROLE_RELIEVER, LEAGUE_ID).whole, 6);
}

TEST(PlayerValueSteps, LevelGradesStarsAndClasses)
{
    const struct
    {
        int32_t value, grade;
    } levels[] = {{0, 20}, {600, 26}, {900, 33}, {1200, 57}, {1500, 74}, {1700, 80}, {2000, 80}};
    for (const auto& c : levels)
        EXPECT_EQ(get_scouting_grade(value_to_level_grade(c.value, 1200)), c.grade) << c.value;
    for (int32_t grade = 60; grade <= 64; ++grade)
    {
        EXPECT_DOUBLE_EQ(get_stars_from_rating(grade), 3.5) << grade;
        EXPECT_EQ(get_ability_class_of_stars(get_stars_from_rating(grade)), 5) << grade;
    }
    const struct
    {
        double stars;
        int32_t expected;
    } classes[] = {{0.5, 1}, {1.0, 1}, {1.5, 2}, {2.0, 3}, {2.5, 4}, {3.0, 5}, {3.5, 5}, {4.0, 6}, {4.5, 6}, {5.0, 7}};
    for (const auto& c : classes)
        EXPECT_EQ(get_ability_class_of_stars(c.stars), c.expected) << c.stars;
}

TEST_F(PlayerValuesTest, CachedBlendIsTheComputingCallsFigure)
{
    set_weights(40, 15, 5, 40);
    PLAYER p;
    make_hitter(p, 100);
    p.league_id = LEAGUE_ID;
    add_season(p, YEAR - 1, 600, 30.0);
    add_season(p, YEAR, 400, 12.0);
    for (double r : {0.0, 640.0, 1777.0, 2500.0})
    {
        const int32_t computed = p.blend_value_with_stats(r, true, 1);
        EXPECT_EQ(p.stats_value_cached, 1);
        const int32_t cached = p.blend_value_with_stats(r, false, 1);
        EXPECT_EQ(cached, computed) << r;
        EXPECT_EQ(p.values.stats_value, computed - round_to_long((100 - p.values.stats_mod) * r / 100.0)) << r;
    }
    // The whole record agrees too: a second calculation from the cache gives the same.
    p.stats_value_cached = 0;
    p.calculate_values(nullptr, nullptr, false, false);
    const PLAYER_VALUES first = p.values;
    p.calculate_values(nullptr, nullptr, false, false);
    EXPECT_EQ(p.values.overall_value, first.overall_value);
    EXPECT_EQ(p.values.offensive_value, first.offensive_value);
    EXPECT_GT(first.overall_value, 0);
}

TEST_F(PlayerValuesTest, ShortSeasonMovesWeightToTheOneBefore)
{
    // 250 plate appearances of 486 move round(40 x (100 - 51.44) / 100) = 19 points
    // from this season to the last, which had enough time of its own; two seasons ago
    // had none and gives its weight to the ratings.
    set_weights(40, 15, 5, 40);
    PLAYER p;
    make_hitter(p, 100);
    p.league_id = LEAGUE_ID;
    add_season(p, YEAR - 1, 600, 20.0);
    add_season(p, YEAR, 250, 5.0);
    p.blend_value_with_stats(1000, true, 1);
    EXPECT_EQ(p.values.stats_mod, 21 + 34);
    // Without a value scale the major-league baseline is 1300: this season is worth
    // round(975 x 1.12) = 1092 (rate 5 / 250 x 600 = 12), last season
    // round(975 x 1.2) = 1170.
    EXPECT_EQ(p.values.stats_value, 229 + 398);

    // All season weights at 0: the ratings alone.
    set_weights(0, 0, 0, 100);
    EXPECT_EQ(p.blend_value_with_stats(1234, true, 1), 1234);
    EXPECT_EQ(p.values.stats_mod, 0);
    // All weights at 0 are the world's defaults again.
    set_weights(0, 0, 0, 0);
    p.blend_value_with_stats(1000, true, 1);
    const uint8_t defaults[4] = {50, 15, 5, 30};
    EXPECT_TRUE(std::equal(defaults, defaults + 4, db->world->evaluation_weights));
    // In preseason the latest season is last year's.
    set_weights(40, 15, 5, 40);
    league->league_state = 0;
    p.blend_value_with_stats(1000, true, 1);
    EXPECT_EQ(p.values.stats_mod, 40); // 2011 full, 2010 and 2009 empty
}

TEST_F(PlayerValuesTest, PotentialGradeBeforeAndFromThirty)
{
    league->position_value_avg[POSITION_FIRST_BASE] = 1200;
    PLAYER p;
    make_hitter(p, 60);
    set_batting(p.batting_ratings_talent, 160);
    p.league_id = LEAGUE_ID;
    p.stats_value_cached = 1; // no statistics part
    PLAYER_VALUES scratch;
    p.calculate_values(nullptr, &scratch, false, false);
    const int32_t current = get_scouting_grade(value_to_level_grade(scratch.overall_value, 1200));
    const int32_t talent = get_scouting_grade(value_to_level_grade(scratch.talent_value, 1200));
    ASSERT_GT(talent, current);
    EXPECT_EQ(p.get_ability_grade(LEAGUE_ID), current);
    p.age = 29;
    EXPECT_EQ(p.get_potential_grade(LEAGUE_ID), talent);
    p.age = 30;
    EXPECT_EQ(p.get_potential_grade(LEAGUE_ID), current);
    EXPECT_EQ(p.get_potential_grade(999), 0);
    EXPECT_EQ(p.get_potential_stars(999), 0.0);
}

// Lists grade both at once from one working-out of the values: the same grades as the
// two questions asked apart, on each side of thirty, for a hitter and for a pitcher,
// and none without a league.
TEST_F(PlayerValuesTest, BothGradesAtOnceAreTheGradesAskedApart)
{
    league->position_value_avg[POSITION_FIRST_BASE] = 1200;
    league->position_value_avg[POSITION_PITCHER] = 900;
    struct CASE
    {
        uint8_t position;
        int32_t age;
        int32_t league_id;
    };
    const CASE cases[] = {{POSITION_FIRST_BASE, 24, LEAGUE_ID}, {POSITION_FIRST_BASE, 30, LEAGUE_ID},
                          {POSITION_PITCHER, 22, LEAGUE_ID},    {POSITION_PITCHER, 33, LEAGUE_ID},
                          {POSITION_FIRST_BASE, 24, 999}};
    for (const CASE& c : cases)
    {
        PLAYER p;
        make_hitter(p, 60);
        set_batting(p.batting_ratings_talent, 160);
        p.position = c.position;
        p.age = c.age;
        p.league_id = LEAGUE_ID;
        p.stats_value_cached = 1;
        int32_t ability = -5, potential = -5;
        get_ability_and_potential_grades(p, c.league_id, &ability, &potential);
        EXPECT_EQ(ability, p.get_ability_grade(c.league_id)) << int(c.position) << " aged " << c.age;
        EXPECT_EQ(potential, p.get_potential_grade(c.league_id)) << int(c.position) << " aged " << c.age;
    }
    PLAYER young;
    make_hitter(young, 60);
    set_batting(young.batting_ratings_talent, 160);
    young.age = 24;
    young.league_id = LEAGUE_ID;
    young.stats_value_cached = 1;
    int32_t ability = 0, potential = 0;
    get_ability_and_potential_grades(young, LEAGUE_ID, &ability, &potential);
    EXPECT_GT(potential, ability) << "the talent counts before thirty";
}

TEST_F(PlayerValuesTest, Expectations)
{
    league->position_value_avg[POSITION_FIRST_BASE] = 1000;
    league->position_value_avg[ROLE_STARTER] = 1000;
    league->position_value_avg[ROLE_CLOSER] = 1000;
    const struct
    {
        const char* what;
        int32_t league_id;
        uint8_t position, role, endurance, speed;
        int16_t overall;
        uint8_t expected;
    } cases[] = {
        {"no league", 0, 3, 0, 0, 100, 2000, 1},
        {"star hitter", LEAGUE_ID, 3, 0, 0, 100, 1500, 8},   // 1350 > 1250
        {"fast hitter", LEAGUE_ID, 3, 0, 0, 140, 1200, 7},   // 1080 > 1000
        {"regular", LEAGUE_ID, 3, 0, 0, 100, 1200, 2},       // 1080 > 900
        {"bench", LEAGUE_ID, 3, 0, 0, 100, 900, 6},          // 810
        {"rotation", LEAGUE_ID, 1, 11, 120, 0, 1000, 3},     // 900 > 850
        {"bullpen", LEAGUE_ID, 1, 11, 120, 0, 900, 4},
        {"minor star", MINOR_ID, 3, 0, 0, 100, 900, 9},      // above 0.8 of the parent's
        {"minor prospect", MINOR_ID, 3, 0, 0, 100, 700, 1},  // and no service years
    };
    for (const auto& c : cases)
    {
        PLAYER p;
        p.league_id = c.league_id;
        p.position = c.position;
        p.role = c.role;
        p.pitching_ratings_misc.endurance = c.endurance;
        p.running_ratings.speed = p.running_ratings.stealing = c.speed;
        p.values.overall_value = c.overall;
        p.calculate_expectation();
        EXPECT_EQ(p.expectation, c.expected) << c.what;
    }
}

TEST_F(PlayerValuesTest, PitcherSeasonPerformanceIsZero)
{
    PLAYER p;
    p.position = POSITION_PITCHER;
    p.league_id = LEAGUE_ID;
    add_season(p, YEAR, 500, 40.0);
    p.values.season_performance = 4.0;
    EXPECT_EQ(p.get_current_season_performance(), 0.0);
    p.update_season_performance();
    EXPECT_EQ(p.values.season_performance, 0.0);
}

TEST_F(PlayerValuesTest, SeasonPerformanceIsSmoothedAroundZero)
{
    // A full season (502 plate appearances of 162 games) of singles and walks: the
    // hits move his OPS against the 0.74 default, and the smoothed score keeps only
    // what lies beyond 3 either way.
    const struct
    {
        int16_t hits_this_year, hits_last_year;
        int32_t sign; // of the stored performance: 0 inside -3 .. 3
    } cases[] = {{150, 150, 0}, {200, 200, 1}, {90, 90, -1}, {175, 120, 0}};
    for (const auto& c : cases)
    {
        PLAYER p;
        make_hitter(p, 100);
        p.league_id = LEAGUE_ID;
        add_season(p, YEAR - 1, 502, 0.0)->h = c.hits_last_year; // the lists run in year order
        add_season(p, YEAR, 502, 0.0)->h = c.hits_this_year;
        const double smoothed =
            (2.0 * p.calculate_season_performance(YEAR, 0) + p.calculate_season_performance(YEAR - 1, 0)) / 3.0;
        p.update_season_performance();
        const double stored = p.values.season_performance;
        EXPECT_EQ((stored > 0) - (stored < 0), c.sign) << c.hits_this_year;
        if (c.sign != 0)
            EXPECT_DOUBLE_EQ(stored, smoothed - 3.0 * c.sign) << c.hits_this_year;
        else
            EXPECT_LE(std::abs(smoothed), 3.0) << c.hits_this_year;
        EXPECT_DOUBLE_EQ(p.get_current_season_performance(), p.calculate_season_performance(YEAR, 0));
    }
}

// --- players data versions 2 to 6 -------------------------------------------------------

TEST(PlayerDataVersions, OlderFormsRoundTripAndLeaveOutNewerFields)
{
    auto write = [](PLAYER& p, int32_t version) {
        BYTE_BUFFER_DEVICE device;
        EXPECT_TRUE(p.put_to_data_device_version(&device, version)) << version;
        return device.bytes;
    };
    for (int32_t version = 2; version <= PLAYER_DATA_VERSION; ++version)
    {
        PLAYER written;
        make_hitter(written, 90);
        written.id = 7;
        written.values.stats_value2 = 321;
        written.stats_value2_cached = 1;
        auto* neutral = new BASIC_BATTING_STATS();
        neutral->year = 1999;
        neutral->pa = 10;
        written.neutral_batting_records.add(neutral);
        add_season(written, 2001, 300, 1.0);
        BYTE_BUFFER_DEVICE device(write(written, version));
        PLAYER read;
        ASSERT_TRUE(read.get_from_data_device_version(&device, version)) << version;
        EXPECT_EQ(device.position, static_cast<int32_t>(device.bytes.size())) << version;
        EXPECT_EQ(read.values.stats_value2, version >= 6 ? 321 : 0) << version;
        EXPECT_EQ(read.neutral_batting_records.count, version >= 3 ? 1 : 0) << version;
        EXPECT_EQ(read.yearly_batting_records.count, 1) << version;
        EXPECT_NE(read.batting_ratings_vsl.contact, 0) << version;
        // Reading settles what it derives; from then on the form round-trips exactly.
        const std::vector<uint8_t> settled = write(read, version);
        BYTE_BUFFER_DEVICE again(settled);
        PLAYER second;
        ASSERT_TRUE(second.get_from_data_device_version(&again, version)) << version;
        EXPECT_EQ(write(second, version), settled) << version;
    }
    // Retired players of versions before 4 carry no ratings.
    for (int32_t version : {3, 4})
    {
        PLAYER written;
        make_hitter(written, 90);
        written.id = 8;
        written.retired = 1;
        const std::vector<uint8_t> bytes = write(written, version);
        PLAYER current;
        make_hitter(current, 90);
        current.id = 8;
        current.retired = 1;
        EXPECT_EQ(bytes.size() < write(current, 4).size(), version < 4) << version;
        BYTE_BUFFER_DEVICE device(bytes);
        PLAYER read;
        ASSERT_TRUE(read.get_from_data_device_version(&device, version));
        EXPECT_EQ(device.position, static_cast<int32_t>(bytes.size()));
        EXPECT_EQ(read.fielding_ratings.infield_range, version >= 4 ? 100 : 0) << version;
    }
    BYTE_BUFFER_DEVICE device;
    PLAYER p;
    EXPECT_FALSE(p.put_to_data_device_version(&device, PLAYER_DATA_VERSION + 1));
}
} // namespace player_values_test

// --- the season performance kept by the players' day -------------------------------------

namespace player_values_test
{
constexpr int32_t HITTER_A = 41;
constexpr int32_t HITTER_B = 42;

// Two hitters alike: one worked out within the players' day, where his season performance
// is kept, the other outside it, where it is always worked out afresh. Every input changes
// on some days: his lines (told to the clock as games and the other writers tell it), the
// leagues' averages and schedules, the parks and the clubs' parks, his fielding (his best
// position), his batting side, the season, a league leaving, and the lists' order set by
// a save.
class KeptSeasonPerformanceTest : public PlayerValuesTest
{
  protected:
    PLAYER kept;
    PLAYER fresh;
    std::mt19937 rng{20081};

    int32_t draw(int32_t n) { return static_cast<int32_t>(rng() % static_cast<uint32_t>(n)); }

    void SetUp() override
    {
        PlayerValuesTest::SetUp();
        reset_kept_season_performances();
        for (int32_t i = 1; i <= 2; ++i)
        {
            auto* park = new PARK();
            park->avg_l = park->avg_r = park->d = park->t = park->hr_l = park->hr_r = 1.0 + 0.05 * i;
            db->parks.add(park);
            auto* team = new TEAM();
            team->team_id = i;
            team->park_id = i;
            db->teams.add(team);
        }
        kept.id = HITTER_A;
        fresh.id = HITTER_B;
        for (PLAYER* p : {&kept, &fresh})
        {
            make_hitter(*p, 100);
            p->league_id = LEAGUE_ID;
            std::fill(std::begin(p->fielding_experience), std::end(p->fielding_experience), uint8_t{200});
        }
        both(
            [&](PLAYER& p)
            {
                add_season(p, YEAR - 1, 480, 0.0)->team_id = 1;
                add_season(p, YEAR, 300, 0.0)->team_id = 1;
            });
        for (int32_t code = 0; code < LEAGUE_POSITION_CODES; ++code)
            league->position_batting_totals[code].ops = minor->position_batting_totals[code].ops =
                0.7 + 0.01 * code;
    }

    void TearDown() override
    {
        if (db->world->leagues.count == 1)
            db->world->leagues.add(minor);
        PlayerValuesTest::TearDown();
    }

    template <typename CHANGE> void both(CHANGE change)
    {
        change(kept);
        change(fresh);
        season_line_clock().note_change(HITTER_A);
        season_line_clock().note_change(HITTER_B);
    }

    static BASIC_BATTING_STATS* latest(PLAYER& p)
    {
        return static_cast<BASIC_BATTING_STATS*>(
            p.yearly_batting_records.items[p.yearly_batting_records.count - 1]);
    }

    // One day: the look at his best position starts over, as his daily update leaves it.
    void run_day()
    {
        kept.cached_main_position = fresh.cached_main_position = 0;
        {
            const SEASON_PERFORMANCE_DAY day;
            kept.update_season_performance();
        }
        fresh.update_season_performance();
    }

    void change_something(int32_t kind)
    {
        switch (kind)
        {
        case 0: // a game played
        {
            const int32_t hits = 1 + draw(2);
            const int32_t home_runs = draw(2);
            both([&](PLAYER& p) {
                BASIC_BATTING_STATS* line = latest(p);
                line->pa = static_cast<int16_t>(line->pa + 4);
                line->ab = static_cast<int16_t>(line->ab + 3);
                line->h = static_cast<int16_t>(line->h + hits);
                line->hr = static_cast<uint8_t>(line->hr + home_runs);
            });
            break;
        }
        case 1: // a line with another club or in the minor league
        {
            const int32_t team = 1 + draw(2);
            const int32_t in_league = draw(2) == 0 ? LEAGUE_ID : MINOR_ID;
            const auto pa = static_cast<int16_t>(20 + draw(200));
            both(
                [&](PLAYER& p)
                {
                    BASIC_BATTING_STATS* line =
                        add_season(p, static_cast<int16_t>(league->season_year), pa, 0.0);
                    line->team_id = team;
                    line->league_id = in_league;
                });
            break;
        }
        case 2:
            for (LEAGUE* l : {league, minor})
                for (BATTING_STATS& totals : l->position_batting_totals)
                    totals.ops += 0.001 * (1 + draw(9));
            break;
        case 3:
            league->rules_schedule_games_per_team =
                static_cast<uint16_t>(league->rules_schedule_games_per_team % 160 + 1 + draw(9));
            break;
        case 4:
            static_cast<PARK*>(db->parks.items[0])->hr_l += 0.01 * (1 + draw(5));
            static_cast<PARK*>(db->parks.items[1])->d += 0.01 * (1 + draw(5));
            break;
        case 5:
            static_cast<TEAM*>(db->teams.items[0])->park_id =
                3 - static_cast<TEAM*>(db->teams.items[0])->park_id;
            break;
        case 6: // his fielding: an outfielder or an infielder
        {
            const bool outfield = kept.fielding_ratings.outfield_range < 100;
            for (PLAYER* p : {&kept, &fresh})
            {
                FIELDING_RATINGS& f = p->fielding_ratings;
                f.outfield_range = f.outfield_arm = f.outfield_error = outfield ? 220 : 20;
                f.infield_range = f.infield_arm = f.infield_error = f.turn_doubleplay = outfield ? 20 : 220;
            }
            break;
        }
        case 7:
            kept.bats = fresh.bats = kept.bats == 1 ? 2 : 1;
            break;
        case 8:
            league->season_year = minor->season_year = league->season_year + 1;
            break;
        case 9: // the minor league leaves the game or comes back
            if (db->world->leagues.count == 2)
                db->world->leagues.remove_at(1);
            else
                db->world->leagues.add(minor);
            db->clear_league_cache();
            break;
        case 10: // a line of an earlier season comes last, then a save puts it in order
            both([&](PLAYER& p) { add_season(p, static_cast<int16_t>(league->season_year - 1), 100, 0.0); });
            run_day();
            for (PLAYER* p : {&kept, &fresh})
            {
                BYTE_BUFFER_DEVICE device;
                EXPECT_TRUE(p->put_to_data_device(&device));
            }
            break;
        case 11: // a change pinned on no one: ids renumbered
            latest(kept)->h = static_cast<int16_t>(latest(kept)->h + 5);
            latest(fresh)->h = latest(kept)->h;
            season_line_clock().note_records_arrived(0);
            break;
        case 12: // he leaves his league or joins again; the primary league changes
            kept.league_id = fresh.league_id = kept.league_id == 0 ? LEAGUE_ID : 0;
            minor->league_level = minor->league_level == 1 ? 2 : 1;
            minor->parent_league_id = minor->league_level == 1 ? 0 : LEAGUE_ID;
            minor->avg_rating_overall = 10;
            minor->season_year = league->season_year + (minor->league_level == 1 ? 1 : 0);
            db->clear_league_cache();
            break;
        case 13: // a line of the season before edited where it stands, told to the clock
        {
            const int16_t year = static_cast<int16_t>(league->season_year - 1);
            const int32_t hits = 1 + draw(3);
            both(
                [&](PLAYER& p)
                {
                    for (int32_t i = p.yearly_batting_records.count - 1; i >= 0; --i)
                        if (auto* line = static_cast<BASIC_BATTING_STATS*>(p.yearly_batting_records.items[i]);
                            line->year == year)
                        {
                            line->h = static_cast<int16_t>(line->h + hits);
                            break;
                        }
                });
            break;
        }
        case 18: // his league goes on into its next season while the minor league still
                 // plays its own
            league->season_year = static_cast<int16_t>(league->season_year + 1);
            break;
        case 19: // a game of the minor league adds counts where his line of its season
                 // stands, told to the clock as a game tells it
            for (PLAYER* p : {&kept, &fresh})
                for (int32_t i = p->yearly_batting_records.count - 1; i >= 0; --i)
                    if (auto* line = static_cast<BASIC_BATTING_STATS*>(p->yearly_batting_records.items[i]);
                        line->year == minor->season_year)
                    {
                        line->pa = static_cast<int16_t>(line->pa + 4);
                        line->ab = static_cast<int16_t>(line->ab + 4);
                        line->h = static_cast<int16_t>(line->h + 3);
                        break;
                    }
            season_line_clock().note_counts_added(HITTER_A);
            season_line_clock().note_counts_added(HITTER_B);
            break;
        case 20: // the minor league's next season opens: every league stands in one again
            minor->season_year = league->season_year;
            break;
        case 21: // the minor league goes on into its next season ahead of his: every
                 // league is still past the season before
            minor->season_year = static_cast<int16_t>(league->season_year + 1);
            break;
        case 22: // another man's lists are let go, as a save lets a retired man's go
        {
            PLAYER retired;
            retired.id = HITTER_B + 1;
            add_season(retired, static_cast<int16_t>(league->season_year - 1), 300, 0.0);
            retired.free_stats_records();
            break;
        }
        case 23: // his league's lines erased and lines of the same seasons with other
                 // counts put back in the same slots, the clock not told
            for (PLAYER* p : {&kept, &fresh})
            {
                void* const* slots = p->yearly_batting_records.items;
                const int32_t count = p->yearly_batting_records.count;
                p->erase_statistics(LEAGUE_ID);
                for (int32_t i = 0; i < count; ++i)
                    add_season(*p, static_cast<int16_t>(league->season_year - (i + 1 < count ? 1 : 0)),
                               static_cast<int16_t>(200 + 40 * i), 0.0)
                        ->team_id = 1;
                EXPECT_EQ(p->yearly_batting_records.items, slots);
            }
            break;
        default:
            break; // a quiet day
        }
    }
};

TEST_F(KeptSeasonPerformanceTest, KeptAnswerIsTheFreshOneThroughEveryChange)
{
    const SEASON_PERFORMANCE_COUNTS before = get_season_performance_counts();
    for (int32_t day = 0; day < 800; ++day)
    {
        const int32_t changes = draw(3);
        std::string what;
        for (int32_t c = 0; c < changes; ++c)
        {
            const int32_t kind = draw(18);
            what += " " + std::to_string(kind);
            change_something(kind);
        }
        run_day();
        const std::string day_text = "day " + std::to_string(day) + ", changes" + what;
        ASSERT_EQ(kept.values.season_performance, fresh.values.season_performance) << day_text;
        // A year's own performance, as development asks for it within the walk: from the
        // kept parts for this season and the one before, worked out for any other.
        {
            const SEASON_PERFORMANCE_DAY walk;
            for (const int32_t back : {0, 1, 2, -1})
            {
                const int32_t year = league->season_year - back;
                ASSERT_EQ(get_season_performance_of_year(kept, year),
                          work_out_season_performance(fresh, year, 0, nullptr))
                    << day_text << ", " << back << " seasons back";
            }
        }
        ASSERT_EQ(kept.cached_main_position, fresh.cached_main_position) << day_text;
        ASSERT_EQ(kept.position, fresh.position) << day_text;
    }
    const SEASON_PERFORMANCE_COUNTS after = get_season_performance_counts();
    EXPECT_GT(after.reused - before.reused, 100);
    EXPECT_GT(after.worked_out - before.worked_out, 100);
}

TEST_F(KeptSeasonPerformanceTest, EachInputAloneDropsTheKeptAnswer)
{
    for (int32_t kind = 0; kind <= 11; ++kind)
    {
        run_day();
        const SEASON_PERFORMANCE_COUNTS before = get_season_performance_counts();
        change_something(kind);
        run_day();
        const SEASON_PERFORMANCE_COUNTS after = get_season_performance_counts();
        // The save's case works out the day before its save too.
        EXPECT_EQ(after.worked_out - before.worked_out, kind == 10 ? 2 : 1) << "change " << kind;
        EXPECT_EQ(kept.values.season_performance, fresh.values.season_performance) << "change " << kind;
        run_day();
        EXPECT_EQ(get_season_performance_counts().reused - after.reused, 1) << "change " << kind;
    }
}

// The season before is scored from its kept parts on a day that moved only the leagues'
// averages, and walked again once one of its lines was edited. While every league stands
// in one season and the clock saw none of his earlier lines change, the parts hold
// without his records being read; a league still in the season before may add counts to
// those lines, which the clock does not pin on earlier seasons, so they are read then,
// and once every league stands in one season again the clock answers anew. A league gone
// on ahead of his leaves the season before to the clock, as do another man's lists let
// go; his own lines erased and others put back in their slots are read again.
TEST_F(KeptSeasonPerformanceTest, SeasonBeforeFromItsPartsUntilOneOfItsLinesChanges)
{
    const struct
    {
        int32_t kind;
        bool from_parts;
        bool by_clock;
    } cases[] = {{2, true, true},   {0, true, false},   {13, false, false}, {4, false, false},
                 {7, false, false}, {10, false, false},  {2, true, true},    {18, false, false},
                 {19, false, false}, {2, true, false},   {20, false, false}, {2, true, false},
                 {2, true, true},   {21, false, false},  {2, true, true},    {20, false, false},
                 {2, true, true},   {22, false, false},  {2, true, true},    {23, false, false},
                 {2, true, true}};
    for (const auto& c : cases)
    {
        run_day();
        run_day();
        const SEASON_PERFORMANCE_COUNTS before = get_season_performance_counts();
        change_something(c.kind);
        run_day();
        const SEASON_PERFORMANCE_COUNTS after = get_season_performance_counts();
        EXPECT_EQ(after.season_before_from_parts - before.season_before_from_parts, c.from_parts ? 1 : 0)
            << "change " << c.kind;
        EXPECT_EQ(after.season_before_by_clock - before.season_before_by_clock, c.by_clock ? 1 : 0)
            << "change " << c.kind;
        EXPECT_EQ(kept.values.season_performance, fresh.values.season_performance) << "change " << c.kind;
    }
}

// A year's own performance is handed out from the kept parts while they hold, and each
// input alone makes it worked out again (marked parts show which answered).
TEST_F(KeptSeasonPerformanceTest, YearsPerformanceFromTheKeptPartsUntilAnInputChanges)
{
    constexpr double MARK = 1234.5;
    for (int32_t kind = 0; kind <= 11; ++kind)
    {
        run_day();
        kept.season_performance_memo.this_year = MARK;
        kept.season_performance_memo.last_year = -MARK;
        const int32_t year = league->season_year;
        {
            const SEASON_PERFORMANCE_DAY walk;
            EXPECT_EQ(get_season_performance_of_year(kept, year), MARK) << "change " << kind;
            EXPECT_EQ(get_season_performance_of_year(kept, year - 1), -MARK) << "change " << kind;
            EXPECT_EQ(get_season_performance_of_year(kept, year - 2),
                      work_out_season_performance(fresh, year - 2, 0, nullptr))
                << "change " << kind;
        }
        // Outside the walk nothing kept answers.
        EXPECT_EQ(get_season_performance_of_year(kept, year),
                  work_out_season_performance(fresh, year, 0, nullptr));
        change_something(kind);
        kept.cached_main_position = fresh.cached_main_position = 0;
        const SEASON_PERFORMANCE_DAY walk;
        for (const int32_t back : {0, 1})
        {
            const double now = get_season_performance_of_year(kept, league->season_year - back);
            // A new season leaves the old one's part as it was.
            if (kind == 8 && back == 1)
            {
                EXPECT_EQ(now, MARK);
                continue;
            }
            EXPECT_NE(std::abs(now), MARK) << "change " << kind;
            EXPECT_EQ(now, work_out_season_performance(fresh, league->season_year - back, 0, nullptr))
                << "change " << kind;
        }
    }
}

TEST_F(KeptSeasonPerformanceTest, NotKeptOutsideTheWalkNorAcrossGamesNorInTheSave)
{
    run_day();
    ASSERT_TRUE(kept.season_performance_memo.held);
    BYTE_BUFFER_DEVICE with_memo;
    ASSERT_TRUE(kept.put_to_data_device(&with_memo));
    BYTE_BUFFER_DEVICE without_memo;
    ASSERT_TRUE(fresh.put_to_data_device(&without_memo));
    ASSERT_FALSE(fresh.season_performance_memo.held);
    // The two differ only in their ids.
    kept.id = HITTER_B;
    BYTE_BUFFER_DEVICE renamed;
    ASSERT_TRUE(kept.put_to_data_device(&renamed));
    EXPECT_EQ(renamed.bytes, without_memo.bytes);
    kept.id = HITTER_A;

    // Outside a day's walk nothing is handed out again.
    const int64_t reused = get_season_performance_counts().reused;
    latest(kept)->h = static_cast<int16_t>(latest(kept)->h + 30);
    kept.update_season_performance();
    EXPECT_EQ(get_season_performance_counts().reused, reused);
    EXPECT_NE(kept.values.season_performance, fresh.values.season_performance);
    latest(kept)->h = latest(fresh)->h;
    season_line_clock().note_change(HITTER_A);

    // Another game opened in its place: worked out afresh.
    run_day();
    run_day();
    const SEASON_PERFORMANCE_COUNTS before = get_season_performance_counts();
    DATABASE* old = db;
    db = new DATABASE("other.lg");
    db->world = old->world;
    old->world = nullptr;
    for (PTRARRAY* list : {&old->teams, &old->parks})
    {
        PTRARRAY& to = list == &old->teams ? db->teams : db->parks;
        for (int32_t i = 0; i < list->count; ++i)
            to.add(list->items[i]);
        list->count = 0;
    }
    delete old;
    db->clear_league_cache();
    run_day();
    EXPECT_EQ(get_season_performance_counts().worked_out - before.worked_out, 1);
    EXPECT_EQ(kept.values.season_performance, fresh.values.season_performance);
}
} // namespace player_values_test

// --- the line sums the statistics parts are valued from, kept by the players' day --------

namespace player_values_test
{
// The same twins, each also with pitching lines: the one refreshed within the players' day
// finds his line sums as the day kept them, the other always sums his lines. Besides the
// season performance's changes, a twin becomes a pitcher or a hitter again, his pitching
// lines gain a game, a line moves to another level where it stands (told to the clock,
// sometimes to the last level, which is never kept), and his league goes to its
// preseason and back (the latest season moves).
class KeptLineSumsTest : public KeptSeasonPerformanceTest
{
  protected:
    void SetUp() override
    {
        KeptSeasonPerformanceTest::SetUp();
        set_weights(40, 15, 5, 40);
        both(
            [&](PLAYER& p)
            {
                for (const int32_t back : {1, 0})
                {
                    auto* line = new BASIC_PITCHING_STATS();
                    line->year = static_cast<int16_t>(YEAR - back);
                    line->league_id = LEAGUE_ID;
                    line->level_id = 1;
                    line->split_id = 1;
                    line->ip = static_cast<int16_t>(60 + 40 * back);
                    line->er = static_cast<int16_t>(25 + 5 * back);
                    line->g = 30;
                    p.yearly_pitching_records.add(line);
                }
            });
    }

    void refresh_both()
    {
        kept.cached_main_position = fresh.cached_main_position = 0;
        // The working totals hold whatever other work left in them.
        kept.batting_stats.pa = fresh.batting_stats.pa = 77;
        kept.pitching_stats.ip = fresh.pitching_stats.ip = 77;
        {
            const SEASON_PERFORMANCE_DAY day;
            kept.refresh_stats_values();
        }
        fresh.refresh_stats_values();
    }

    void change_lines(int32_t kind)
    {
        switch (kind)
        {
        case 0: // a pitcher now, or a hitter again
            kept.position = fresh.position =
                kept.position == POSITION_PITCHER ? POSITION_FIRST_BASE : POSITION_PITCHER;
            kept.pitching_ratings_misc.endurance = fresh.pitching_ratings_misc.endurance =
                static_cast<uint8_t>(40 + draw(120));
            break;
        case 1: // a pitching game
        {
            const int32_t runs = draw(6);
            both(
                [&](PLAYER& p)
                {
                    auto* line = static_cast<BASIC_PITCHING_STATS*>(
                        p.yearly_pitching_records.items[p.yearly_pitching_records.count - 1]);
                    line->ip = static_cast<int16_t>(line->ip + 6);
                    line->er = static_cast<int16_t>(line->er + runs);
                });
            break;
        }
        case 2: // a line of either list at another level where it stands
        {
            const bool pitching = draw(2) == 0;
            const int32_t level = draw(3) == 0 ? 9 : 1 + draw(3);
            both(
                [&](PLAYER& p)
                {
                    if (pitching)
                        static_cast<BASIC_PITCHING_STATS*>(
                            p.yearly_pitching_records.items[p.yearly_pitching_records.count - 1])
                            ->level_id = static_cast<uint8_t>(level);
                    else
                        latest(p)->level_id = static_cast<uint8_t>(level);
                });
            break;
        }
        case 3: // the league's preseason, or its season again
            league->league_state = league->league_state == 0 ? 2 : 0;
            break;
        case 4: // a game's counts into his newest batting line, told as games tell them
            add_counts([](PLAYER& p) { return latest(p); });
            break;
        case 5: // the same into his newest pitching line
            both_counts(
                [](PLAYER& p)
                {
                    auto* line = static_cast<BASIC_PITCHING_STATS*>(
                        p.yearly_pitching_records.items[p.yearly_pitching_records.count - 1]);
                    line->ip = static_cast<int16_t>(line->ip + 9);
                    line->er = static_cast<int16_t>(line->er + 12);
                });
            break;
        case 6: // the minor league a season behind the major, and a game of its season
            minor->season_year = minor->season_year == league->season_year ? league->season_year - 1
                                                                            : league->season_year;
            add_counts(
                [&](PLAYER& p) -> BASIC_BATTING_STATS*
                {
                    for (int32_t i = p.yearly_batting_records.count - 1; i >= 0; --i)
                        if (auto* line = static_cast<BASIC_BATTING_STATS*>(p.yearly_batting_records.items[i]);
                            line->year == minor->season_year)
                            return line;
                    return nullptr;
                });
            break;
        default:
            change_something(kind - 7);
            break;
        }
    }

    // Counts added where lines stand, told to the clock as a game tells it.
    template <typename CHANGE> void both_counts(CHANGE change)
    {
        change(kept);
        change(fresh);
        season_line_clock().note_counts_added(HITTER_A);
        season_line_clock().note_counts_added(HITTER_B);
    }

    template <typename FIND> void add_counts(FIND find)
    {
        both_counts(
            [&](PLAYER& p)
            {
                if (BASIC_BATTING_STATS* line = find(p); line != nullptr)
                {
                    line->pa = static_cast<int16_t>(line->pa + 40);
                    line->ab = static_cast<int16_t>(line->ab + 40);
                    line->h = static_cast<int16_t>(line->h + 30);
                    line->hr = static_cast<uint8_t>(line->hr + 10);
                }
            });
    }

    void expect_alike(const std::string& when)
    {
        ASSERT_EQ(kept.values.stats_value, fresh.values.stats_value) << when;
        ASSERT_EQ(kept.values.stats_value2, fresh.values.stats_value2) << when;
        ASSERT_EQ(kept.values.stats_mod, fresh.values.stats_mod) << when;
        // His working totals as the walk leaves them.
        ASSERT_EQ(kept.batting_stats.pa, fresh.batting_stats.pa) << when;
        ASSERT_EQ(kept.batting_stats.league_id, fresh.batting_stats.league_id) << when;
        ASSERT_EQ(kept.pitching_stats.ip, fresh.pitching_stats.ip) << when;
        ASSERT_EQ(kept.pitching_stats.league_id, fresh.pitching_stats.league_id) << when;
    }
};

TEST_F(KeptLineSumsTest, KeptSumsValueThePartsAsHisLinesDoThroughEveryChange)
{
    const SEASON_PERFORMANCE_COUNTS before = get_season_performance_counts();
    refresh_both();
    ASSERT_NE(fresh.values.stats_mod, 0);
    for (int32_t day = 0; day < 600; ++day)
    {
        const int32_t changes = draw(3);
        std::string what;
        for (int32_t c = 0; c < changes; ++c)
        {
            const int32_t kind = draw(25);
            what += " " + std::to_string(kind);
            change_lines(kind);
        }
        refresh_both();
        expect_alike("day " + std::to_string(day) + ", changes" + what);
    }
    const SEASON_PERFORMANCE_COUNTS after = get_season_performance_counts();
    EXPECT_GT(after.line_sums_kept - before.line_sums_kept, 200);
    EXPECT_GT(after.line_sums_walked - before.line_sums_walked, 200);
}

// Each change alone is summed again, counts a game added into his latest season's lines
// only that season; a quiet day finds the kept sums; outside the players' day nothing
// kept answers.
TEST_F(KeptLineSumsTest, EachChangeAloneSumsWhatItMoved)
{
    enum SUMMED
    {
        ALL_AGAIN,
        LATEST_AGAIN,
    };
    const struct
    {
        int32_t kind;
        SUMMED summed;
        const char* what;
    } cases[] = {{4, LATEST_AGAIN, "batting counts"}, {6, ALL_AGAIN, "a game of a season behind"},
                 {6, ALL_AGAIN, "the seasons alike again"}, {4, LATEST_AGAIN, "counts while alike"},
                 {0, ALL_AGAIN, "a pitcher"},
                 {5, LATEST_AGAIN, "pitching counts"}, {1, ALL_AGAIN, "a pitching game"},
                 {0, ALL_AGAIN, "a hitter again"}, {3, ALL_AGAIN, "preseason"}, {4, LATEST_AGAIN, "counts"},
                 {3, ALL_AGAIN, "the season again"}, {7, ALL_AGAIN, "a batting game"},
                 {8, ALL_AGAIN, "a new line"}, {15, ALL_AGAIN, "a new season"}, {17, ALL_AGAIN, "the lists' order"},
                 {18, ALL_AGAIN, "renumbered"}, {20, ALL_AGAIN, "a line edited"}};
    for (const auto& c : cases)
    {
        refresh_both();
        refresh_both();
        const SEASON_PERFORMANCE_COUNTS before = get_season_performance_counts();
        change_lines(c.kind);
        refresh_both();
        const SEASON_PERFORMANCE_COUNTS after = get_season_performance_counts();
        // The fresh twin sums his lines every time; the kept one as the change asks, and
        // once his lines were summed again both parts find them.
        const bool latest_only = c.summed == LATEST_AGAIN;
        EXPECT_EQ(after.line_sums_walked - before.line_sums_walked, latest_only ? 1 : 2) << c.what;
        EXPECT_EQ(after.line_sums_latest_resummed - before.line_sums_latest_resummed, latest_only ? 1 : 0)
            << c.what;
        EXPECT_EQ(after.line_sums_kept - before.line_sums_kept, latest_only ? 2 : 0) << c.what;
        expect_alike(c.what);
        refresh_both();
        EXPECT_EQ(get_season_performance_counts().line_sums_kept - after.line_sums_kept, 2) << c.what;
        expect_alike(c.what);
    }
    // A line of an earlier season last hides this season's from the walk until a save
    // puts the list in order (no line came or went, no count moved).
    both([](PLAYER& p) { add_season(p, static_cast<int16_t>(p.yearly_batting_records.count > 0
                                                                 ? latest(p)->year - 1
                                                                 : YEAR),
                                    300, 0.0); });
    refresh_both();
    refresh_both();
    const int16_t hidden = kept.values.stats_value;
    for (PLAYER* p : {&kept, &fresh})
    {
        BYTE_BUFFER_DEVICE device;
        ASSERT_TRUE(p->put_to_data_device(&device));
    }
    refresh_both();
    EXPECT_NE(fresh.values.stats_value, hidden);
    expect_alike("the lists' order alone");

    const int64_t kept_before = get_season_performance_counts().line_sums_kept;
    kept.refresh_stats_values();
    EXPECT_EQ(get_season_performance_counts().line_sums_kept, kept_before);
}
} // namespace player_values_test
