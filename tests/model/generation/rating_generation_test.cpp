#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "model/players/player.h"
#include "model/generation/rating_generation.h"
#include "model/world/league.h"
#include "util/random_numbers.h"

namespace rating_generation_test
{
// The raw draw that makes get_random_number(n) answer v.
int32_t raw_for(int32_t v, int32_t n)
{
    return static_cast<int32_t>((v - 1 + 0.5) * static_cast<double>(RANDOM_DRAW_MAX) / n);
}
constexpr int32_t LOWEST = 0;                // any d(n) gives 1, a coin comes up
constexpr int32_t HIGHEST = RANDOM_DRAW_MAX; // any d(n) gives n, a coin does not

class RatingGenerationTest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        reset_random_generator();
        reset_generation_tier();
    }
    void TearDown() override
    {
        reset_random_generator();
        reset_generation_tier();
    }
};

// Every band edge the tables are known for: the band a draw lands in, checked at both
// ends of the in-band draw.
TEST_F(RatingGenerationTest, BandEdgesOfTheRatingTables)
{
    using DRAW = std::function<int32_t(int32_t)>;
    auto average = [](int32_t position)
    { return DRAW([=](int32_t d) { return draw_batting_average_band(position, d); }); };
    auto doubles = [](int32_t position)
    { return DRAW([=](int32_t d) { return draw_batting_doubles_band(position, d); }); };
    auto homers = [](int32_t position)
    { return DRAW([=](int32_t d) { return draw_batting_home_runs_band(position, d); }); };
    auto p_strikeouts = [](int32_t role)
    { return DRAW([=](int32_t d) { return draw_pitching_strikeouts_band(role, d); }); };
    auto p_walks = [](int32_t role)
    { return DRAW([=](int32_t d) { return draw_pitching_walks_band(role, d); }); };
    auto p_homers = [](int32_t role)
    { return DRAW([=](int32_t d) { return draw_pitching_home_runs_band(role, d); }); };
    const DRAW walks = draw_batting_walks_band;
    const DRAW strikeouts = draw_batting_strikeouts_band;
    const DRAW hit_by_pitch = pick_batting_hit_by_pitch_band;
    const DRAW hit_batsmen = pick_pitching_hit_batsmen_band;
    struct CASE
    {
        const char* name;
        DRAW draw;
        int32_t band_draw;
        int32_t low;
        int32_t high;
    } cases[] = {
        {"1B avg 300", average(POSITION_FIRST_BASE), 300, 200, 209},
        {"1B avg 301", average(POSITION_FIRST_BASE), 301, 210, 219},
        {"C avg 1", average(POSITION_CATCHER), 1, 200, 209},
        {"C avg 10000", average(POSITION_CATCHER), 10000, 350, 359},
        {"LF avg 9998", average(POSITION_LEFT_FIELD), 9998, 340, 349},
        {"LF avg 9999", average(POSITION_LEFT_FIELD), 9999, 350, 359},
        {"DH uses 1B avg", average(POSITION_DESIGNATED_HITTER), 301, 210, 219},
        {"RF doubles 16", doubles(POSITION_RIGHT_FIELD), 16, 10, 12},
        {"RF doubles 17", doubles(POSITION_RIGHT_FIELD), 17, 13, 15},
        {"2B doubles 9998", doubles(POSITION_SECOND_BASE), 9998, 52, 54},
        {"2B doubles 9999", doubles(POSITION_SECOND_BASE), 9999, 55, 57},
        {"SS doubles 10000", doubles(POSITION_SHORTSTOP), 10000, 55, 57},
        {"2B homers 9983", homers(POSITION_SECOND_BASE), 9983, 33, 35},
        {"2B homers 9984", homers(POSITION_SECOND_BASE), 9984, 36, 38},
        {"2B homers 9999", homers(POSITION_SECOND_BASE), 9999, 36, 38},
        {"2B homers 10000 skip the gap", homers(POSITION_SECOND_BASE), 10000, 45, 47},
        {"C homers 9892", homers(POSITION_CATCHER), 9892, 42, 44},
        {"C homers 10000", homers(POSITION_CATCHER), 10000, 45, 47},
        {"1B homers 47", homers(POSITION_FIRST_BASE), 47, 0, 2},
        {"walks below 1", walks, -300, 10, 19},
        {"walks 84", walks, 84, 10, 19},
        {"walks 85", walks, 85, 20, 29},
        {"walks 10000", walks, 10000, 150, 159},
        {"walks above 10000", walks, 12000, 140, 149},
        {"strikeouts below 1", strikeouts, 0, 20, 29},
        {"strikeouts 10000", strikeouts, 10000, 150, 159},
        {"strikeouts above 10000", strikeouts, 10400, 140, 149},
        {"hit by pitch 1108", hit_by_pitch, 1108, 1, 1},
        {"hit by pitch 1109", hit_by_pitch, 1109, 2, 2},
        {"hit by pitch 10000", hit_by_pitch, 10000, 15, 15},
        {"starter strikeouts 1", p_strikeouts(ROLE_STARTER), 1, 50, 59},
        {"closer strikeouts 1 has no fifties", p_strikeouts(ROLE_CLOSER), 1, 60, 69},
        {"reliever strikeouts 10000", p_strikeouts(ROLE_RELIEVER), 10000, 190, 199},
        {"closer walks 23", p_walks(ROLE_CLOSER), 23, 0, 6},
        {"starter walks 1", p_walks(ROLE_STARTER), 1, 7, 13},
        {"reliever walks 10000", p_walks(ROLE_RELIEVER), 10000, 98, 104},
        {"starter homers 1", p_homers(ROLE_STARTER), 1, 4, 5},
        {"reliever homers 100", p_homers(ROLE_RELIEVER), 100, 2, 3},
        {"closer homers 10000", p_homers(ROLE_CLOSER), 10000, 28, 29},
        {"hit batsmen below 1", hit_batsmen, -5, 1, 1},
        {"hit batsmen 7831", hit_batsmen, 7831, 7, 7},
        {"hit batsmen above 10000", hit_batsmen, 10500, 10, 10},
    };
    for (const CASE& c : cases)
    {
        script_random_draws({LOWEST});
        EXPECT_EQ(c.draw(c.band_draw), c.low) << c.name;
        reset_random_generator();
        script_random_draws({HIGHEST});
        EXPECT_EQ(c.draw(c.band_draw), c.high) << c.name;
        reset_random_generator();
    }
}

std::string tier_text(const GENERATION_TIER& t)
{
    std::string s;
    s += t.star ? "star " : "";
    s += t.tier_top ? "top " : "";
    s += t.tier_elite ? "elite " : "";
    s += t.tier_high ? "high " : "";
    s += t.tier_low ? "low " : "";
    s += t.tier_speed ? "speed " : "";
    return s;
}

TEST_F(RatingGenerationTest, TierDrawsOfHittersAndPitchers)
{
    struct CASE
    {
        uint8_t position;
        uint8_t role;
        std::vector<int32_t> draws; // the tier draw and, for a high pitcher, the star draw
        const char* expected;
    } cases[] = {
        {POSITION_SHORTSTOP, 0, {raw_for(10, 1000)}, "star elite "},
        {POSITION_SHORTSTOP, 0, {raw_for(11, 1000)}, "high "},
        {POSITION_SHORTSTOP, 0, {raw_for(46, 1000)}, "speed "},
        {POSITION_CENTER_FIELD, 0, {raw_for(60, 1000)}, "speed "},
        {POSITION_CATCHER, 0, {raw_for(46, 1000)}, "low "},
        {POSITION_FIRST_BASE, 0, {raw_for(60, 1000)}, "low "},
        {POSITION_DESIGNATED_HITTER, 0, {raw_for(46, 1000)}, "low "},
        {POSITION_SHORTSTOP, 0, {raw_for(61, 1000)}, "low "},
        {POSITION_SHORTSTOP, 0, {raw_for(300, 1000)}, "low "},
        {POSITION_SHORTSTOP, 0, {raw_for(301, 1000)}, ""},
        {POSITION_PITCHER, ROLE_STARTER, {raw_for(2, 1000)}, "star top "},
        {POSITION_PITCHER, ROLE_STARTER, {raw_for(3, 1000)}, "star elite "},
        {POSITION_PITCHER, ROLE_RELIEVER, {raw_for(21, 1000), raw_for(1, 5)}, "star high "},
        {POSITION_PITCHER, ROLE_RELIEVER, {raw_for(100, 1000), raw_for(2, 5)}, "high "},
        {POSITION_PITCHER, ROLE_CLOSER, {raw_for(101, 1000)}, "low "},
        {POSITION_PITCHER, ROLE_CLOSER, {raw_for(401, 1000)}, ""},
    };
    const CREATION_MODIFIERS modifiers;
    const LEVEL_EQUIVALENCIES level;
    for (const CASE& c : cases)
    {
        // A stale tier of another player must never survive the draw.
        generation_tier.tier_top = true;
        generation_tier.star = true;
        PLAYER player;
        player.position = c.position;
        player.role = c.role;
        player.bats = 1;
        script_random_draws(c.draws);
        if (c.position == POSITION_PITCHER)
            generate_pitching_ratings(&player, modifiers, level, level, PITCHING_RATING_TARGETS(), false);
        else
            generate_batting_ratings(&player, modifiers, level, level, BATTING_RATING_TARGETS(), false);
        EXPECT_EQ(tier_text(generation_tier), c.expected) << int(c.position) << " " << c.draws[0];
        reset_random_generator();
    }
}

TEST_F(RatingGenerationTest, PlainTierIsLowOnlyAndCapsTheAverageDraw)
{
    const CREATION_MODIFIERS modifiers;
    const LEVEL_EQUIVALENCIES level;
    seed_random_generator(77);
    for (int i = 0; i < 300; ++i)
    {
        generation_tier.tier_elite = true;
        generation_tier.star = true;
        PLAYER player;
        player.position = POSITION_CATCHER;
        player.bats = 1;
        generate_batting_ratings(&player, modifiers, level, level, BATTING_RATING_TARGETS(), true);
        ASSERT_EQ(tier_text(generation_tier), "low ");
        // The average draw is at most 4000: a catcher's drawn average stays below .250, and
        // after the adjustments the contact stays in the matching range.
        EXPECT_LE(player.batting_ratings_overall.contact, 95) << i;
    }
}

// Whatever the draws, generated blocks stay on the rating scale and the talent exists.
TEST_F(RatingGenerationTest, GeneratedBlocksStayOnTheScale)
{
    const CREATION_MODIFIERS modifiers;
    LEVEL_EQUIVALENCIES current;
    current.avg = 0.8;
    current.hr = 0.6;
    current.eb = 0.8;
    current.bb = 0.8;
    current.k = 0.8;
    current.hp = 0.9;
    const LEVEL_EQUIVALENCIES talent;
    seed_random_generator(5);
    for (int i = 0; i < 2000; ++i)
    {
        PLAYER player;
        player.position = static_cast<uint8_t>(1 + i % 9);
        player.role = player.position == 1 ? static_cast<uint8_t>(11 + i % 3) : 0;
        player.bats = static_cast<int8_t>(1 + i % 3);
        player.throws = static_cast<int8_t>(1 + i % 2);
        player.age = static_cast<int16_t>(17 + i % 25);
        generate_fielding_ratings(&player, modifiers);
        generate_running_ratings(&player, modifiers);
        generate_batting_ratings(&player, modifiers, current, talent, BATTING_RATING_TARGETS(), false);
        generate_pitching_ratings(&player, modifiers, current, talent, PITCHING_RATING_TARGETS(), false);
        generate_pitch_repertoire(&player, true, modifiers);
        const BATTING_RATINGS& b = player.batting_ratings_overall;
        for (int32_t value : {int(b.contact), int(b.gap), int(b.eye), int(b.strikeouts), int(b.babip)})
            ASSERT_GE(value, 1) << i;
        ASSERT_GE(b.power, 1);
        ASSERT_LE(b.power, 255);
        ASSERT_GE(player.batting_ratings_talent.contact, 1);
        const PITCHING_RATINGS& p = player.pitching_ratings_overall;
        ASSERT_GE(p.stuff, 1);
        ASSERT_GE(p.control, 1);
        ASSERT_GE(p.movement, 1);
        const PITCHING_MISC_RATINGS& m = player.pitching_ratings_misc;
        ASSERT_GE(m.velocity, player.position == 1 ? 1 : 0);
        ASSERT_LE(m.velocity, 20);
        if (player.position != 1)
        {
            ASSERT_LE(m.endurance, 10);
            ASSERT_EQ(m.ground_fly, 40);
        }
        else if (player.role != ROLE_STARTER)
        {
            ASSERT_LE(m.endurance, 119) << i; // 99 plus a knuckleballer's 20
        }
        // Every pitcher throws something.
        ASSERT_TRUE(m.fastball != 0 || m.knuckleball != 0) << i;
        ASSERT_GE(player.running_ratings.baserunning, 1);
        ASSERT_LE(player.running_ratings.baserunning, 200);
    }
}

TEST_F(RatingGenerationTest, PitcherHomeRunsNeverBelowFourBeforeTheLevel)
{
    // A top-tier pitcher draws home runs from 1..300: the fewest the tables give, which
    // the adjustment lifts to at least 4 (x 1.1 in the line, so movement is capped).
    const CREATION_MODIFIERS modifiers;
    const LEVEL_EQUIVALENCIES level;
    seed_random_generator(11);
    int32_t highest = 0;
    for (int i = 0; i < 500; ++i)
    {
        PLAYER player;
        player.position = POSITION_PITCHER;
        player.role = ROLE_RELIEVER;
        script_random_draws({raw_for(1, 1000)}); // tier_top
        generate_pitching_ratings(&player, modifiers, level, level, PITCHING_RATING_TARGETS(), false);
        ASSERT_TRUE(generation_tier.tier_top);
        highest = std::max<int32_t>(highest, player.pitching_ratings_overall.movement);
    }
    // At least 4 home runs x 1.1, put on the modern scale (x 0.865) = 3.8 per 550
    // batters: h = 19, so with the fewest walks' control (160 for 27 x 0.97 walks)
    // movement is at most 183; 2 home runs would allow 193.
    EXPECT_LE(highest, 183);
    EXPECT_GE(highest, 173);
}

// The stealing lift stays on the rating's scale (1..200, as every running rating): the
// fastest young runners reach 200 and none passes it.
TEST_F(RatingGenerationTest, StealingStaysOnItsScale)
{
    const CREATION_MODIFIERS modifiers;
    seed_random_generator(23);
    int at_top = 0;
    for (int i = 0; i < 3000; ++i)
    {
        PLAYER player;
        player.position = i % 2 == 0 ? POSITION_CENTER_FIELD : POSITION_SHORTSTOP;
        player.fielding_ratings.outfield_range = 200;
        player.age = static_cast<int16_t>(19 + i % 6);
        generate_running_ratings(&player, modifiers);
        ASSERT_LE(int(player.running_ratings.stealing), 200) << i;
        at_top += player.running_ratings.stealing == 200;
    }
    EXPECT_GT(at_top, 30);
}

TEST_F(RatingGenerationTest, SplitsWithoutRandomiseEqualTheOverallBlock)
{
    PLAYER player;
    player.bats = 2;
    player.throws = 2;
    player.batting_ratings_overall = {90, 80, 70, 60, 5, 100, 120};
    player.pitching_ratings_overall = {150, 90, 110, 2, 3, 4};
    player.batting_ratings_talent.babip = 200;
    player.pitching_ratings_talent.stuff = 200;
    set_batting_split_ratings(&player, false, true);
    set_pitching_split_ratings(&player, false, true);
    for (const BATTING_RATINGS* split : {&player.batting_ratings_vsr, &player.batting_ratings_vsl})
    {
        EXPECT_EQ(split->gap, 80);
        EXPECT_EQ(split->eye, 70);
        EXPECT_EQ(split->strikeouts, 60);
        EXPECT_EQ(split->hp, 5);
        EXPECT_EQ(split->babip, 100);
        EXPECT_EQ(split->power, 120);
        EXPECT_EQ(split->contact, 0); // contact comes from the recomputation
    }
    for (const PITCHING_RATINGS* split : {&player.pitching_ratings_vsr, &player.pitching_ratings_vsl})
    {
        EXPECT_EQ(split->stuff, 150);
        EXPECT_EQ(split->control, 90);
        EXPECT_EQ(split->movement, 110);
        EXPECT_EQ(split->wild_pitch, 4);
    }
    // Talent above 0.9 x overall is not replaced.
    EXPECT_EQ(player.batting_ratings_talent.babip, 200);
    EXPECT_EQ(player.pitching_ratings_talent.stuff, 200);
    // Talent at or below 0.9 x overall becomes the overall block.
    player.batting_ratings_talent.babip = 90;
    player.pitching_ratings_talent.stuff = 135;
    set_batting_split_ratings(&player, false, true);
    set_pitching_split_ratings(&player, false, true);
    EXPECT_EQ(player.batting_ratings_talent.gap, 80);
    EXPECT_EQ(player.pitching_ratings_talent.control, 90);
}

TEST_F(RatingGenerationTest, PlatoonFactorsFollowTheHand)
{
    PLAYER player;
    player.throws = 1;
    player.pitching_ratings_overall = {100, 100, 100, 0, 0, 0};
    // Right-hander: F = 100 + d(4) = 104, no coin: vR 1.04, vL 0.90.
    script_random_draws({raw_for(4, 4), HIGHEST});
    set_pitching_split_ratings(&player, true, false);
    EXPECT_EQ(player.pitching_ratings_vsr.stuff, 104);
    EXPECT_EQ(player.pitching_ratings_vsl.stuff, 90);

    player.throws = 2;
    // Left-hander: F = 100 + 6 - d(3) = 103: vR 0.982, vL 1.03.
    script_random_draws({raw_for(6, 6), LOWEST, raw_for(3, 3)});
    set_pitching_split_ratings(&player, true, false);
    EXPECT_EQ(player.pitching_ratings_vsr.stuff, 98);
    EXPECT_EQ(player.pitching_ratings_vsl.stuff, 103);

    // A right-handed batter: F = 100 + d(12) = 112, no coin: vR 0.868, vL 1.12.
    player.bats = 1;
    player.batting_ratings_overall = {0, 100, 100, 100, 0, 100, 100};
    script_random_draws({raw_for(12, 12), HIGHEST});
    set_batting_split_ratings(&player, true, false);
    EXPECT_EQ(player.batting_ratings_vsr.power, 87);
    EXPECT_EQ(player.batting_ratings_vsl.power, 112);
    EXPECT_EQ(player.batting_ratings_vsr.babip, 93); // (0.868 + 1) / 2
}

TEST_F(RatingGenerationTest, TargetsCapOnlyAboveTheScaledTarget)
{
    LEVEL_EQUIVALENCIES level;
    level.avg = 0.555;
    level.hr = 0.5;
    BATTING_RATING_TARGETS targets;
    targets.contact = 100; // 55.5 rounds to 56
    targets.power = 100;   // 50
    BATTING_RATINGS block = {60, 200, 200, 200, 0, 50, 49};
    cap_batting_ratings_to_targets(&block, level, targets);
    EXPECT_EQ(block.contact, 56);
    EXPECT_EQ(block.power, 49);
    EXPECT_EQ(block.babip, 50);
    EXPECT_EQ(block.gap, 200); // 255 x 1.0: no cap
    PITCHING_RATINGS pitching = {200, 200, 200, 0, 0, 0};
    PITCHING_RATING_TARGETS pitching_targets;
    pitching_targets.stuff = 100;
    cap_pitching_ratings_to_targets(&pitching, level, pitching_targets);
    EXPECT_EQ(pitching.stuff, 56);
    EXPECT_EQ(pitching.movement, 128); // 255 x 0.5
    EXPECT_EQ(pitching.control, 200);
}

TEST_F(RatingGenerationTest, FieldingShapesByPosition)
{
    const CREATION_MODIFIERS modifiers;
    seed_random_generator(21);
    for (int i = 0; i < 600; ++i)
    {
        PLAYER outfielder;
        outfielder.position = static_cast<uint8_t>(POSITION_LEFT_FIELD + i % 3);
        generate_fielding_ratings(&outfielder, modifiers);
        const FIELDING_RATINGS& f = outfielder.fielding_ratings;
        ASSERT_EQ(f.infield_range, 1);
        // 1..5, perhaps x 0.89, then x 1.1: never above 6.
        ASSERT_LE(f.infield_error, 6);
        ASSERT_LE(f.turn_doubleplay, 5);
        ASSERT_LE(f.infield_arm, 6);
        ASSERT_LE(f.catcher_arm, 11);

        PLAYER catcher;
        catcher.position = POSITION_CATCHER;
        generate_fielding_ratings(&catcher, modifiers);
        ASSERT_LE(catcher.fielding_ratings.catcher_ability, 225);
        ASSERT_GE(catcher.fielding_ratings.catcher_ability, 23); // 26 x 0.89
        ASSERT_LE(catcher.fielding_ratings.catcher_arm, 220);    // 200 x 1.1
    }
}

TEST_F(RatingGenerationTest, FieldingExperienceByTypeAndAge)
{
    const CREATION_MODIFIERS modifiers;
    seed_random_generator(8);
    int type1_full = 0;
    for (int i = 0; i < 400; ++i)
    {
        PLAYER pitcher;
        pitcher.position = POSITION_PITCHER;
        pitcher.age = 25;
        generate_fielding_ratings(&pitcher, modifiers);
        generate_fielding_experience(&pitcher, 0);
        ASSERT_GE(pitcher.fielding_experience[1], 151);
        for (int k = 2; k <= 9; ++k)
            ASSERT_EQ(pitcher.fielding_experience[k], 0) << k;

        PLAYER veteran;
        veteran.position = POSITION_SHORTSTOP;
        veteran.age = 30;
        generate_fielding_ratings(&veteran, modifiers);
        generate_fielding_experience(&veteran, 2 + i % 2);
        ASSERT_EQ(veteran.fielding_experience[POSITION_SHORTSTOP], 200);

        PLAYER young;
        young.position = POSITION_SHORTSTOP;
        young.age = 25;
        generate_fielding_ratings(&young, modifiers);
        generate_fielding_experience(&young, 1);
        type1_full += young.fielding_experience[POSITION_SHORTSTOP] == 200;
    }
    EXPECT_NEAR(type1_full / 400.0, 0.5 + 0.5 / 50, 0.1);

    struct
    {
        int16_t age;
        int32_t expected;
    } ages[] = {{18, 160}, {15, 40}, {12, 20}, {19, 200}};
    for (const auto& c : ages)
    {
        PLAYER player;
        player.position = POSITION_SECOND_BASE;
        player.age = c.age;
        generate_fielding_experience(&player, 2); // no fielding ratings: only the own position
        EXPECT_EQ(player.fielding_experience[POSITION_SECOND_BASE], c.expected) << c.age;
    }
}

TEST_F(RatingGenerationTest, OldPlayersLoseTheirSpeed)
{
    const CREATION_MODIFIERS modifiers;
    seed_random_generator(3);
    int slow = 0;
    const int count = 2000;
    for (int i = 0; i < count; ++i)
    {
        PLAYER player;
        player.position = POSITION_SHORTSTOP;
        player.age = 40;
        generate_running_ratings(&player, modifiers);
        slow += player.running_ratings.speed == 1;
    }
    // (380 - 400) x speed is below 1 three times in four.
    EXPECT_NEAR(slow / double(count), 0.75, 0.04);
}

// The pitching line as the generator's rules draw it, for fixed draws, at the top of the
// strikeout table: x 1.04, the x 0.75 cut unless d(4) is 1 or the pitcher is a star, and
// a starter above 150 held to 140 + d(10) on a coin; a reliever is never held. Every
// figure is worked by hand from the rules; the whole script must be used, no draw more.
TEST_F(RatingGenerationTest, PitchingProfileAtTheTopOfTheStrikeoutTable)
{
    const int32_t heads = raw_for(1, 2);
    const int32_t tails = raw_for(2, 2);
    // The draws after the strikeouts of a non-tier pitcher: walk draw 5000 (49..55, d(7)
    // = 4: 52), home run draw 5000 (18..19, d(2) = 1: 18, no +3), hit batsmen index
    // 5000 + 2000 - 1000 (5, + 5 on d(3) = 3: 10, neither coin), balks d(3) - 1 = 0, wild
    // pitches from 5000 + 4000 - 2000 (d(3) + 2 = 3, neither coin).
    const std::vector<int32_t> rest = {raw_for(5000, 10000), raw_for(4, 7), raw_for(5000, 10000),
                                       raw_for(1, 2),        tails,         raw_for(1000, 1000),
                                       raw_for(3, 3),        tails,         tails,
                                       tails,                raw_for(1, 3), raw_for(2000, 2000),
                                       raw_for(1, 3),        tails,         tails};
    struct CASE
    {
        const char* name;
        uint8_t role;
        std::vector<int32_t> tier_and_strikeouts; // tier draw, star draw, strikeout draws
        std::vector<int32_t> after;               // d(4) of the cut, then the ceiling's draws
        double strikeouts;
        int32_t home_runs = 18; // as drawn; a reliever's draw of 5000 gives 16..17
    };
    // No tier (t = 500) and the top band: 10000 gives 190..199, d(10) = 10 gives 199.
    const std::vector<int32_t> top_band = {raw_for(500, 1000), raw_for(10000, 10000), raw_for(10, 10)};
    const CASE cases[] = {
        // 199 x 1.04 = 206.96, cut to 155.22, then held on the coin: 140 + 7.
        {"cut starter held", ROLE_STARTER, top_band, {raw_for(2, 4), heads, raw_for(7, 10)}, 147.0},
        {"cut starter past the coin", ROLE_STARTER, top_band, {raw_for(2, 4), tails}, 199 * 1.04 * 0.75},
        {"uncut starter past the coin", ROLE_STARTER, top_band, {raw_for(1, 4), tails}, 199 * 1.04},
        {"cut reliever never held", ROLE_RELIEVER, top_band, {raw_for(2, 4)}, 199 * 1.04 * 0.75, 16},
        // A high pitcher with d(5) = 1 is a star: 7000 + 3000 gives 190..199, no cut.
        {"star high starter held", ROLE_STARTER,
         {raw_for(50, 1000), raw_for(1, 5), raw_for(3000, 3000), raw_for(1, 10)},
         {raw_for(2, 4), heads, raw_for(10, 10)}, 150.0, 14},
        // Without the star the cut takes 190 x 1.04 to 148.2: under the ceiling, no coin.
        {"high starter cut under the ceiling", ROLE_STARTER,
         {raw_for(50, 1000), raw_for(2, 5), raw_for(3000, 3000), raw_for(1, 10)}, {raw_for(2, 4)},
         190 * 1.04 * 0.75, 14},
    };
    for (const CASE& c : cases)
    {
        std::vector<int32_t> draws = c.tier_and_strikeouts;
        // A high pitcher draws walks and home runs from 1..3000: a draw of 3000 gives 42..48
        // walks (d(7) = 4: 45) and 14..15 home runs (14); his hit batsmen index 3000 + 2000
        // - 500 gives 4, + 5 = 9; his wild pitches come from 3000 + 4000 - 2000, again 3.
        std::vector<int32_t> middle = rest;
        const bool high = c.tier_and_strikeouts.size() == 4;
        if (high)
        {
            middle[0] = raw_for(3000, 3000);
            middle[2] = raw_for(3000, 3000);
            middle[5] = raw_for(500, 1000);
        }
        draws.insert(draws.end(), middle.begin(), middle.end());
        draws.insert(draws.end(), c.after.begin(), c.after.end());
        PLAYER player;
        player.position = POSITION_PITCHER;
        player.role = c.role;
        script_random_draws(draws);
        const PITCHING_RATES line = draw_pitching_profile(player, false);
        EXPECT_EQ(count_scripted_random_draws(), 0) << c.name;
        EXPECT_NEAR(line.strikeouts, c.strikeouts, 1e-9) << c.name;
        EXPECT_NEAR(line.walks, high ? 45 : 52, 1e-9) << c.name;
        EXPECT_NEAR(line.home_runs, c.home_runs * 1.1, 1e-9) << c.name;
        EXPECT_NEAR(line.hit_batters, high ? 9 : 10, 1e-9) << c.name;
        EXPECT_NEAR(line.balks, 0, 1e-9) << c.name;
        EXPECT_NEAR(line.wild_pitches, 3, 1e-9) << c.name;
        reset_random_generator();
    }
}

// The best starters are put closer to the rest: a starter's strikeouts above their knee
// (106 a 550 at-bats) keep 70% of what lies beyond it, his walks and home runs below
// theirs (40 and 15) 60%, before the modern line's scale; a reliever of the same draws
// keeps them. Worked by hand on the default level: the top band's 206.96 strikeouts
// become 176.67, lifted by 7.33 to 184.0 (stuff 182 against 214 as drawn); a top starter's
// 7 walks and 4.4 home runs become 20.2 and 8.64 (control 176 and movement 159 against
// 208 and 177), his stuff 176 against 205.
TEST_F(RatingGenerationTest, TheBestStartersArePutCloserToTheKnees)
{
    const int32_t heads = raw_for(1, 2);
    const int32_t tails = raw_for(2, 2);
    // A pitcher of no tier drawn at the top of the strikeout table; the draws after it as
    // in the top-of-the-table profile above (walks 52, home runs 18 or a reliever's 16).
    const std::vector<int32_t> no_tier = {raw_for(500, 1000), raw_for(10000, 10000), raw_for(10, 10),
                                          raw_for(5000, 10000), raw_for(4, 7), raw_for(5000, 10000),
                                          raw_for(1, 2), tails, raw_for(1000, 1000), raw_for(3, 3), tails,
                                          tails, tails, raw_for(1, 3), raw_for(2000, 2000), raw_for(1, 3),
                                          tails, tails, raw_for(1, 4)};
    // A top pitcher: strikeouts 199, walks 7, home runs 4 (neither coin), one hit batsman,
    // no balk, no wild pitch.
    const std::vector<int32_t> top = {raw_for(1, 1000), raw_for(500, 500), raw_for(10, 10), raw_for(1, 500),
                                      raw_for(1, 7), raw_for(1, 300), heads, tails, tails,
                                      raw_for(1000, 1000), raw_for(1, 3), tails, raw_for(1, 3),
                                      raw_for(2000, 2000), raw_for(1, 3), tails, tails, raw_for(1, 4)};
    struct CASE
    {
        const char* name;
        uint8_t role;
        std::vector<int32_t> draws;
        int32_t stuff, control, movement;
    };
    const CASE cases[] = {
        {"starter of the top band", ROLE_STARTER, no_tier, 182, 99, 111},
        {"reliever of the same draws", ROLE_RELIEVER, no_tier, 213, 99, 122},
        {"top starter", ROLE_STARTER, top, 176, 176, 159},
    };
    const CREATION_MODIFIERS modifiers;
    const LEVEL_EQUIVALENCIES level;
    for (const CASE& c : cases)
    {
        std::vector<int32_t> draws = c.draws;
        // A starter above 150 strikeouts meets the ceiling's coin: past it.
        if (c.role == ROLE_STARTER)
            draws.push_back(tails);
        PLAYER player;
        player.position = POSITION_PITCHER;
        player.role = c.role;
        script_random_draws(draws);
        generate_pitching_ratings(&player, modifiers, level, level, PITCHING_RATING_TARGETS(), false,
                                  LEAGUE_LINE_LEVEL());
        EXPECT_EQ(count_scripted_random_draws(), 0) << c.name;
        EXPECT_EQ(player.pitching_ratings_overall.stuff, c.stuff) << c.name;
        EXPECT_EQ(player.pitching_ratings_overall.control, c.control) << c.name;
        EXPECT_EQ(player.pitching_ratings_overall.movement, c.movement) << c.name;
        reset_random_generator();
    }
}

// An elite hitter's line as the rules draw it, for fixed draws: the strikeout index
// from the average draw, the home runs' and the walks' terms, and the home runs above 45
// replaced by 35 + d(5) when d(10) is at most 5, else kept, before the final x 1.05.
TEST_F(RatingGenerationTest, ElitePowerHitterProfile)
{
    const int32_t heads = raw_for(1, 2);
    struct CASE
    {
        int32_t replace_draw;               // d(10) of the home runs above 45
        std::vector<int32_t> replaced_with; // d(5) when replaced
        double home_runs;
    } cases[] = {
        {raw_for(5, 10), {raw_for(5, 5)}, 40 * 1.05},
        {raw_for(6, 10), {}, 47 * 1.05},
    };
    for (const CASE& c : cases)
    {
        // Elite (t = 10): average 9500 + 500 (.350..359, d(10) = 1: .350), doubles 7000 +
        // 3000 (55..57, d(3) = 1: 55), home runs 9500 + 500 (45..47, d(3) = 3: 47). The
        // walk index on the coin: 20000 / 2 + 1000 - 2000 = 9000 (90..99, d(10) = 1: 90).
        // Strikeout index: a = 11000 - 3000, k = 2000; + 180 x 29 on the coin = 7220; the
        // walks' coins: + 40 x (55 - 90) = 5820 (100..109, d(10) = 1: 100), x 1.1 = 110.
        std::vector<int32_t> draws = {
            raw_for(10, 1000), raw_for(500, 500),   raw_for(1, 10),  raw_for(3000, 3000), raw_for(1, 3),
            raw_for(500, 500), raw_for(3, 3),       heads,           raw_for(2000, 2000), raw_for(1, 10),
            raw_for(3000, 3000), heads,             heads,           heads,               raw_for(1, 10),
            raw_for(1, 10000),
            // Adjustments of a right-handed batter: .350 above .32, - .015 on the coin;
            // 110 strikeouts x 1.3 on d(3) = 2; doubles x 1.2 and walks x 0.85 on d(5) = 2.
            heads, raw_for(2, 3), raw_for(2, 5), raw_for(2, 5), c.replace_draw};
        draws.insert(draws.end(), c.replaced_with.begin(), c.replaced_with.end());
        draws.push_back(heads); // 143 strikeouts lose half the excess over 110, then x 1.2
        PLAYER player;
        player.position = POSITION_RIGHT_FIELD;
        player.bats = 1;
        script_random_draws(draws);
        const BATTING_RATES line = draw_batting_profile(player, false);
        EXPECT_EQ(count_scripted_random_draws(), 0) << c.home_runs;
        EXPECT_TRUE(generation_tier.tier_elite && generation_tier.star);
        EXPECT_NEAR(line.home_runs, c.home_runs, 1e-9);
        EXPECT_NEAR(line.average, 0.335, 1e-9);
        EXPECT_NEAR(line.hits, 0.335 * 550 + c.home_runs - 47, 1e-9);
        EXPECT_NEAR(line.strikeouts, (143 - 16.5) * 1.2, 1e-9);
        EXPECT_NEAR(line.walks, 90 * 0.85 * 0.95, 1e-9);
        EXPECT_NEAR(line.doubles, 55 * 1.2, 1e-9);
        EXPECT_NEAR(line.hit_by_pitch, 1, 1e-9);
        reset_random_generator();
    }
}

// The same elite draws made into ratings on the modern line: the drawn home runs (42 and
// 49.35 in 550 at-bats) are put on the scale (x 0.98) and keep 55% of what lies above
// 27, so the power is that of 34.79 and 38.75 home runs (155 and 167) instead of 41.16
// and 48.36 (174 and 195): the top of the drawn power is held where the real leagues'
// best hitters are.
TEST_F(RatingGenerationTest, TheTopOfTheDrawnPowerIsPutCloserToTheKnee)
{
    const int32_t heads = raw_for(1, 2);
    struct CASE
    {
        int32_t replace_draw;
        std::vector<int32_t> replaced_with;
        int32_t power;
    } cases[] = {
        {raw_for(5, 10), {raw_for(5, 5)}, 155},
        {raw_for(6, 10), {}, 167},
    };
    const CREATION_MODIFIERS modifiers;
    const LEVEL_EQUIVALENCIES level;
    for (const CASE& c : cases)
    {
        std::vector<int32_t> draws = {
            raw_for(10, 1000), raw_for(500, 500),   raw_for(1, 10),  raw_for(3000, 3000), raw_for(1, 3),
            raw_for(500, 500), raw_for(3, 3),       heads,           raw_for(2000, 2000), raw_for(1, 10),
            raw_for(3000, 3000), heads,             heads,           heads,               raw_for(1, 10),
            raw_for(1, 10000),
            heads, raw_for(2, 3), raw_for(2, 5), raw_for(2, 5), c.replace_draw};
        draws.insert(draws.end(), c.replaced_with.begin(), c.replaced_with.end());
        draws.push_back(heads);
        PLAYER player;
        player.position = POSITION_RIGHT_FIELD;
        player.bats = 1;
        script_random_draws(draws);
        generate_batting_ratings(&player, modifiers, level, level, BATTING_RATING_TARGETS(), false);
        EXPECT_EQ(count_scripted_random_draws(), 0) << c.power;
        EXPECT_EQ(player.batting_ratings_overall.power, c.power);
        reset_random_generator();
    }
}

// The generated lines' distribution against the one the rules give, worked out exactly by
// enumerating every tier, band and draw of the tables: a starter's strikeouts per 550
// batters (mean 87.731, spread 26.06; above 150: .01610, above 170: .00557, above 190:
// .00260) and a right-handed right fielder's home runs per 550 at-bats (mean 19.803,
// spread 11.49; above 40: .05368, above 45: .02895). Each bound is four standard errors
// of 100,000 draws. Holding every starter under the ceiling, cutting the stars too, or
// dropping the x 1.1 of home-run totals below 35 each falls outside them.
TEST_F(RatingGenerationTest, DrawnLinesFollowTheTablesAtTheTop)
{
    constexpr int32_t DRAWS = 100000;
    auto share_bound = [](double p) { return 4.0 * std::sqrt(p * (1.0 - p) / DRAWS); };
    seed_random_generator(3);
    PLAYER starter;
    starter.position = POSITION_PITCHER;
    starter.role = ROLE_STARTER;
    double strikeouts = 0.0;
    int32_t above_150 = 0, above_170 = 0, above_190 = 0;
    for (int32_t i = 0; i < DRAWS; ++i)
    {
        const double k = draw_pitching_profile(starter, false).strikeouts;
        strikeouts += k;
        above_150 += k > 150.0;
        above_170 += k > 170.0;
        above_190 += k > 190.0;
    }
    EXPECT_NEAR(strikeouts / DRAWS, 87.731, 4.0 * 26.06 / std::sqrt(DRAWS));
    EXPECT_NEAR(above_150 / double(DRAWS), 0.01610, share_bound(0.01610));
    EXPECT_NEAR(above_170 / double(DRAWS), 0.00557, share_bound(0.00557));
    EXPECT_NEAR(above_190 / double(DRAWS), 0.00260, share_bound(0.00260));

    PLAYER hitter;
    hitter.position = POSITION_RIGHT_FIELD;
    hitter.bats = 1;
    double home_runs = 0.0;
    int32_t above_40 = 0, above_45 = 0;
    for (int32_t i = 0; i < DRAWS; ++i)
    {
        const double hr = draw_batting_profile(hitter, false).home_runs;
        home_runs += hr;
        above_40 += hr > 40.0;
        above_45 += hr > 45.0;
    }
    EXPECT_NEAR(home_runs / DRAWS, 19.803, 4.0 * 11.49 / std::sqrt(DRAWS));
    EXPECT_NEAR(above_40 / double(DRAWS), 0.05368, share_bound(0.05368));
    EXPECT_NEAR(above_45 / double(DRAWS), 0.02895, share_bound(0.02895));
}

// A league that strikes out more than the modern line lifts a pitcher from the average
// up by the count it lifts the average one, not by its multiple: the best of the same
// draws gain no more stuff than the middle ones (a multiple would give them nearly twice
// as much), the weak gain in proportion. A league striking out less takes the same share
// from everyone, so the best lose the most.
TEST_F(RatingGenerationTest, AStrikeoutLeagueLiftsThePitchersByTheAveragesCount)
{
    struct CASE
    {
        double strikeouts;
        bool same_count; // the best and the middle move by the same count, else by one share
    };
    const CASE cases[] = {{1.3, true}, {1.5, true}, {0.75, false}};
    const CREATION_MODIFIERS modifiers;
    const LEVEL_EQUIVALENCIES level;
    constexpr int32_t PITCHERS = 600;
    for (const CASE& c : cases)
    {
        LEAGUE_LINE_LEVEL line;
        line.strikeouts = c.strikeouts;
        struct GROUP
        {
            double base = 0, moved = 0, n = 0;
            double change() const { return n > 0 ? (moved - base) / n : 0; }
            double share() const { return base > 0 ? moved / base : 0; }
        } best, middle, weak;
        for (int32_t i = 0; i < PITCHERS; ++i)
        {
            PLAYER drawn[2];
            for (int32_t k = 0; k < 2; ++k)
            {
                seed_random_generator(1000 + i);
                drawn[k].position = POSITION_PITCHER;
                drawn[k].role = ROLE_STARTER;
                generate_pitching_ratings(&drawn[k], modifiers, level, level, PITCHING_RATING_TARGETS(), false,
                                          k == 0 ? LEAGUE_LINE_LEVEL() : line);
            }
            const double base = drawn[0].pitching_ratings_overall.stuff;
            const double moved = drawn[1].pitching_ratings_overall.stuff;
            // The best stay below the scale's end so that no clamp hides the lift.
            GROUP* group = base >= 140 && moved < 250 ? &best : base >= 95 && base <= 110 ? &middle
                           : base <= 70                             ? &weak
                                                                    : nullptr;
            if (group != nullptr)
                group->base += base, group->moved += moved, group->n += 1;
        }
        ASSERT_GE(best.n, 5) << c.strikeouts;
        ASSERT_GE(middle.n, 20) << c.strikeouts;
        ASSERT_GE(weak.n, 5) << c.strikeouts;
        if (c.same_count)
        {
            EXPECT_GT(middle.change(), 0) << c.strikeouts;
            EXPECT_NEAR(best.change(), middle.change(), 0.1 * middle.change() + 2) << c.strikeouts;
            EXPECT_LT(weak.change(), 0.9 * middle.change()) << c.strikeouts;
        }
        else
            EXPECT_NEAR(best.share(), middle.share(), 0.04) << c.strikeouts;
    }
}

// The level of a league's line against the modern line: 1 throughout for the modern line
// and for a league without a usable line; a line of more home runs and strikeouts per
// at-bat (2019's) rates above it; nonsense counts stay on a scale the conversions take.
TEST(LeagueLineLevel, RatesAgainstTheModernLine)
{
    struct CASE
    {
        int32_t ab, h, d, t, hr, bb, hp, k;
        double home_runs, strikeouts, walks;
    };
    using M = MODERN_LEAGUE_LINE;
    const CASE cases[] = {
        {M::ab, M::h, M::d, M::t, M::hr, M::bb, M::hp, M::k, 1.0, 1.0, 1.0},
        {0, 0, 0, 0, 0, 0, 0, 0, 1.0, 1.0, 1.0},
        {165354, 41669, 8572, 680, 6776, 15886, 1992, 42799, (6776.0 / 165354) / (5017.0 / 166335),
         (42799.0 / 165354) / (30644.0 / 166335), (15886.0 / 183232) / (15207.0 / 183344)},
        {100, 100, 0, 0, 90, 2000000000, -5, 0, 20.0, 1.0, (2e9 / (2e9 + 95)) / (15207.0 / 183344)},
    };
    for (const CASE& c : cases)
    {
        LEAGUE league;
        league.league_totals_ab = c.ab;
        league.league_totals_h = c.h;
        league.league_totals_d = c.d;
        league.league_totals_t = c.t;
        league.league_totals_hr = c.hr;
        league.league_totals_bb = c.bb;
        league.league_totals_hp = c.hp;
        league.league_totals_k = c.k;
        const LEAGUE_LINE_LEVEL level = get_league_line_level(&league);
        EXPECT_NEAR(level.home_runs, c.home_runs, 1e-9) << c.ab;
        EXPECT_NEAR(level.strikeouts, c.strikeouts, 1e-9) << c.ab;
        EXPECT_NEAR(level.walks, c.walks, 1e-9) << c.ab;
        EXPECT_GE(level.babip, 0.05);
        EXPECT_LE(level.babip, 20.0);
    }
    EXPECT_DOUBLE_EQ(get_league_line_level(nullptr).home_runs, 1.0);
}
} // namespace rating_generation_test
