// Pitches: the drawn result and the decisions that override it, the location only for a
// pitch somebody sees, the kind from the repertoire and the speed.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <random>
#include <utility>
#include <vector>

#include "sim/engine/pitch_kinds.h"
#include "sim/engine/pitch_result_tables.h"
#include "tests/sim/engine/plate_appearance_fixture.h"

namespace game_pitch_test
{
using game_fixture::raw_draw;

class Pitches : public game_fixture::PlateAppearanceFixture
{
  protected:
    void SetUp() override
    {
        PlateAppearanceFixture::SetUp();
        batter->batting_ratings_overall = BATTING_RATINGS{100, 100, 100, 100, 6, 100, 100};
        pitcher->pitching_ratings_overall = PITCHING_RATINGS{100, 100, 100, 5, 6, 5};
        pitcher->pitching_ratings_misc = PITCHING_MISC_RATINGS{};
        pitcher->pitching_ratings_misc.velocity = 10;
        pitcher->pitching_ratings_misc.fastball = 100;
        pitcher->game.game_pitch_limit = 100;
        pitcher->game.game_pitches_thrown = 0;
        game->auto_play = 1;
        game->pbp_on = 0;
    }

    // The pitcher comes in from the bullpen: no starter's speed cut.
    void make_reliever()
    {
        game->pitchers_used[1].items[0] = pitcher == pitcher_at(0) ? pitcher_at(1) : pitcher_at(0);
        game->pitchers_used[1].add(pitcher);
    }
    PLAYER* pitcher_at(int32_t i) { return this->FIXTURE_LEAGUE::pitcher(1, i); }

    // The slowest and fastest of so many pitches, each put in play.
    std::pair<int32_t, int32_t> speed_range(int32_t pitches)
    {
        int32_t low = 1000;
        int32_t high = 0;
        for (int32_t i = 0; i < pitches; ++i)
        {
            game->pa_outcome = PA_OUT_IN_PLAY;
            game->throw_pitch();
            low = std::min<int32_t>(low, game->current_pitch->speed);
            high = std::max<int32_t>(high, game->current_pitch->speed);
        }
        return {low, high};
    }
};

// The drawn result, and the batting and pitching decisions that override it.
TEST_F(Pitches, ResultsAndDecisions)
{
    struct CASE
    {
        const char* name;
        int32_t outcome;
        int32_t balls;
        int32_t strikes;
        int32_t pitching;
        int32_t batting;
        std::vector<std::pair<int32_t, int32_t>> draws; // from the result draw on
        int32_t result;
        int32_t outcome_after;
    };
    const std::vector<CASE> cases = {
        {"out 0-0 ball", PA_OUT_IN_PLAY, 0, 0, 1, 1, {{1, 83581}}, PITCH_BALL, PA_OUT_IN_PLAY},
        {"out 0-0 swinging", PA_OUT_IN_PLAY, 0, 0, 1, 1, {{34754, 83581}}, PITCH_SWINGING_STRIKE, PA_OUT_IN_PLAY},
        {"out 0-0 in play", PA_OUT_IN_PLAY, 0, 0, 1, 1, {{83581, 83581}}, PITCH_IN_PLAY, PA_OUT_IN_PLAY},
        {"strikeout 3-2 never a ball", PA_STRIKEOUT, 3, 2, 1, 1, {{1, 4719}}, PITCH_SWINGING_STRIKE, PA_STRIKEOUT},
        {"walk 0-2 ball", PA_WALK, 0, 2, 1, 1, {{700, 817}}, PITCH_BALL, PA_WALK},
        // At 3-0 a batter of power 100 widens the range past the row's own 1493: the
        // widened draws put the ball in play.
        {"out 3-0 widened in play", PA_OUT_IN_PLAY, 3, 0, 1, 1, {{1600, 1800}}, PITCH_IN_PLAY, PA_OUT_IN_PLAY},
        {"out 3-0 called", PA_OUT_IN_PLAY, 3, 0, 1, 1, {{1413, 1800}}, PITCH_CALLED_STRIKE, PA_OUT_IN_PLAY},
        // Take Pitch at 3-2 on an out in play: a strikeout or a walk, by the control test.
        {"take 3-2 strike", PA_OUT_IN_PLAY, 3, 2, 1, 2, {{8193, 8193}, {600, 1000}}, PITCH_CALLED_STRIKE,
         PA_STRIKEOUT},
        {"take 3-2 ball", PA_OUT_IN_PLAY, 3, 2, 1, 2, {{8193, 8193}, {601, 1000}}, PITCH_BALL, PA_WALK},
        {"steal: take a swinging strike", PA_SINGLE, 0, 0, 1, 7, {{15616, 36533}}, PITCH_CALLED_STRIKE, PA_SINGLE},
        {"take: the hit batter still hit", PA_HIT_BY_PITCH, 0, 0, 1, 2, {{979, 979}}, PITCH_IN_PLAY, PA_HIT_BY_PITCH},
        {"hit batter draws no result", PA_HIT_BY_PITCH, 1, 1, 8, 1, {}, PITCH_IN_PLAY, PA_HIT_BY_PITCH},
        {"pitch out at 3 balls", PA_OUT_IN_PLAY, 3, 1, 9, 1, {{4669, 4669}}, PITCH_BALL, PA_WALK},
        // Hit & Run: u = 100 - 100 + 150 + 200 = 350 on 600.
        {"hit and run against a pitch out", PA_SINGLE, 1, 2, 9, 12, {{1, 8548}, {1, 600}}, PITCH_SWINGING_STRIKE,
         PA_STRIKEOUT},
        {"hit and run misses", PA_OUT_IN_PLAY, 0, 1, 1, 12, {{1, 33036}, {350, 600}, {50, 200}, {2, 5}},
         PITCH_SWINGING_STRIKE, PA_OUT_IN_PLAY},
        {"hit and run fouls off", PA_OUT_IN_PLAY, 0, 2, 1, 12, {{1, 11503}, {350, 600}, {50, 200}, {1, 5}},
         PITCH_FOUL, PA_OUT_IN_PLAY},
        {"hit and run fouls off a ball", PA_WALK, 0, 2, 1, 12, {{1, 817}, {400, 600}, {51, 200}}, PITCH_FOUL,
         PA_WALK},
        {"hit and run contact: a planned double stays", PA_DOUBLE, 0, 0, 1, 12, {{36533, 36533}, {349, 600}},
         PITCH_IN_PLAY, PA_DOUBLE},
        {"hit and run contact on a strikeout: single", PA_STRIKEOUT, 0, 0, 1, 12,
         {{23491, 23491}, {349, 600}, {350, 2500}}, PITCH_IN_PLAY, PA_SINGLE},
    };
    for (const CASE& c : cases)
    {
        reset_random_generator();
        game->pa_outcome = c.outcome;
        game->balls = static_cast<int16_t>(c.balls);
        game->strikes = static_cast<int16_t>(c.strikes);
        game->pitching_decision = c.pitching;
        game->batting_decision = c.batting;
        script(c.draws);
        game->throw_pitch();
        ASSERT_NE(game->current_pitch, nullptr) << c.name;
        EXPECT_EQ(game->current_pitch->result, c.result) << c.name;
        EXPECT_EQ(game->pa_outcome, c.outcome_after) << c.name;
        EXPECT_EQ(game->current_pitch->is_strike, c.result >= 1 && c.result <= 3 ? 1 : 0) << c.name;
        EXPECT_EQ(count_scripted_random_draws(), 0) << c.name;
    }
    EXPECT_TRUE(hooks.errors.empty());
}

// A hit-and-run contact on a strikeout that fails the success test is an out in play,
// set up at once as a ground ball or a ball in the air.
TEST_F(Pitches, HitAndRunContactOutIsSetUp)
{
    game->pa_outcome = PA_STRIKEOUT;
    game->batting_decision = 12;
    script({{23491, 23491}, {349, 600}, {351, 2500}});
    game->throw_pitch();
    EXPECT_EQ(game->current_pitch->result, PITCH_IN_PLAY);
    EXPECT_TRUE(game->pa_outcome == PA_GROUND_OUT || game->pa_outcome == PA_AIR_OUT);
    EXPECT_GE(game->hit_location, 0);
    EXPECT_GT(game->fielder, 0);
}

// A pitch nobody sees stays in the middle cell; a watched game places it.
TEST_F(Pitches, LocationOnlyWhenSeen)
{
    seed_random_generator(11);
    bool moved = false;
    for (int32_t i = 0; i < 200; ++i)
    {
        game->pa_outcome = PA_OUT_IN_PLAY;
        game->throw_pitch();
        EXPECT_EQ(game->current_pitch->row, 4);
        EXPECT_EQ(game->current_pitch->column, 3);
        EXPECT_EQ(game->pitch_on_edge, 0);
    }
    game->pbp_on = 1;
    for (int32_t i = 0; i < 200; ++i)
    {
        game->pa_outcome = PA_OUT_IN_PLAY;
        game->throw_pitch();
        moved = moved || game->current_pitch->row != 4 || game->current_pitch->column != 3;
    }
    EXPECT_TRUE(moved);
}

// Velocity 20 out of the bullpen, fresh: a fastball reads 97 to 105, every reading seen.
TEST_F(Pitches, TopVelocityFastballs)
{
    make_reliever();
    pitcher->pitching_ratings_misc.velocity = 20;
    seed_random_generator(3);
    int32_t low = 1000;
    int32_t high = 0;
    for (int32_t i = 0; i < 3000; ++i)
    {
        game->pa_outcome = PA_OUT_IN_PLAY;
        game->throw_pitch();
        EXPECT_EQ(game->current_pitch->pitch_type, 1);
        low = std::min<int32_t>(low, game->current_pitch->speed);
        high = std::max<int32_t>(high, game->current_pitch->speed);
    }
    EXPECT_EQ(low, 97);
    EXPECT_EQ(high, 105);
}

// The speed follows the pitcher's velocity when it changes between his pitches (the
// same pitcher, nothing else changed): each band's fastball range, every reading seen;
// above the bands he reads 75 before the fastball's own spread.
TEST_F(Pitches, FastballSpeedFollowsTheVelocityAsItChanges)
{
    make_reliever();
    seed_random_generator(17);
    const struct
    {
        uint8_t velocity;
        int32_t low;
        int32_t high;
    } phases[] = {{10, 88, 94}, {20, 97, 105}, {0, 69, 77}, {25, 73, 77}, {10, 88, 94}};
    for (const auto& phase : phases)
    {
        pitcher->pitching_ratings_misc.velocity = phase.velocity;
        const auto [low, high] = speed_range(2000);
        EXPECT_EQ(low, phase.low) << int32_t{phase.velocity};
        EXPECT_EQ(high, phase.high) << int32_t{phase.velocity};
    }
}

// Past 85% of his limit a pitcher loses a mile an hour and one more for every five
// pitches beyond: the same pitcher, his limit cut between pitches (as a long rain delay
// cuts it), tires from the new limit at once. Velocity 20 out of the bullpen reads 97 to
// 105 fresh.
TEST_F(Pitches, TiringFollowsThePitchLimitAsItChanges)
{
    make_reliever();
    pitcher->pitching_ratings_misc.velocity = 20;
    seed_random_generator(5);
    struct PHASE
    {
        int16_t limit;
        int16_t thrown;
        int32_t low;
        int32_t high;
    } phases[] = {
        {100, 80, 97, 105}, // fresh: 85 is his mark
        {100, 90, 95, 103}, // five past it: 2 slower
        {50, 90, 87, 95},   // limit cut to 50: 43 is his mark, 47 past it: 10 slower
        {100, 90, 95, 103}, // and back
    };
    for (const PHASE& phase : phases)
    {
        pitcher->game.game_pitch_limit = phase.limit;
        pitcher->game.game_pitches_thrown = phase.thrown;
        const auto [low, high] = speed_range(3000);
        EXPECT_EQ(low, phase.low) << phase.limit << " " << phase.thrown;
        EXPECT_EQ(high, phase.high) << phase.limit << " " << phase.thrown;
    }
}

// A knuckleballer throws his knuckleball first, at 65 to 73.
TEST_F(Pitches, Knuckleballer)
{
    pitcher->pitching_ratings_misc.knuckleball = 120;
    pitcher->hidden_value_1 = 3; // mod 3 is not 1: the primary chance is 75
    script({{1, 83581}, {75, 100}});
    game->pa_outcome = PA_OUT_IN_PLAY;
    game->throw_pitch();
    EXPECT_EQ(game->current_pitch->pitch_type, 9);
    EXPECT_GE(game->current_pitch->speed, 65);
    EXPECT_LE(game->current_pitch->speed, 73);
}

// Past the primary pitch: with two pitches the second, with more a group and an item.
TEST_F(Pitches, SecondaryPitches)
{
    // Velocity 10, still the starter: the primary chance is 12 + 45 = 57.
    pitcher->pitching_ratings_misc.changeup = 90;
    script({{1, 83581}, {58, 100}});
    game->pa_outcome = PA_OUT_IN_PLAY;
    game->throw_pitch();
    EXPECT_EQ(game->current_pitch->pitch_type, 6);

    // Changeup and curveball are both the breaking group; a pitch-mix number of 1 mod 4
    // always picks at random.
    pitcher->pitching_ratings_misc.curveball = 90;
    pitcher->hidden_value_2 = 5;
    script({{1, 83581}, {58, 100}, {1, 2}, {2, 2}});
    game->throw_pitch();
    EXPECT_EQ(game->current_pitch->pitch_type, 3);

    // In a hitter's count the primary chance grows by 20.
    game->balls = 2;
    script({{1, 10135}, {77, 100}});
    game->throw_pitch();
    EXPECT_EQ(game->current_pitch->pitch_type, 1);
}

// The same pitcher, his matchup value changed between pitches: the second choice the
// value names follows it at once, not the choice kept for his side from the pitch before.
// Changeup, curveball and slider make the breaking group alone, listed in that order and
// picked by the value (mod 3, a negative value counted back from the end) when the coin
// says so.
TEST_F(Pitches, MatchupChoiceFollowsTheValueAsItChanges)
{
    pitcher->pitching_ratings_misc.changeup = 90;
    pitcher->pitching_ratings_misc.curveball = 90;
    pitcher->pitching_ratings_misc.slider = 90;
    pitcher->hidden_value_2 = 0; // not 1 mod 4: the value picks
    const struct
    {
        int32_t value;
        int32_t kind;
    } cases[] = {{0, 6}, {1, 3}, {2, 2}, {3, 6}, {1, 3}, {-1, 2}, {-3, 6}, {2, 2}};
    for (const auto& c : cases)
    {
        pitcher->hidden_value_1 = c.value;
        // The result (a ball), past the primary chance of 57, the coin for the value.
        script({{1, 83581}, {58, 100}, {2, 2}});
        game->pa_outcome = PA_OUT_IN_PLAY;
        game->throw_pitch();
        EXPECT_EQ(game->current_pitch->pitch_type, c.kind) << c.value;
    }
}
} // namespace game_pitch_test

namespace game_pitch_test
{
// Over many seeded plate appearances the pitches lead to the outcome: ball four only for
// a walk, strike three only for a strikeout, the ending pitch only for the others: never
// a ball at three balls on the way to a strikeout, never a strike at two strikes on the
// way to a walk or a ball in play.
TEST_F(Pitches, SequencesEndInTheOutcome)
{
    const int32_t outcomes[] = {PA_STRIKEOUT, PA_WALK,     PA_OUT_IN_PLAY,  PA_SINGLE,
                                PA_DOUBLE,    PA_HOME_RUN, PA_HIT_BY_PITCH, PA_CATCHERS_INTERFERENCE};
    seed_random_generator(29);
    int32_t wrong_end = 0;
    int32_t endless = 0;
    for (int32_t i = 0; i < 16000; ++i)
    {
        const int32_t outcome = outcomes[i % 8];
        game->pa_outcome = outcome;
        game->balls = 0;
        game->strikes = 0;
        bool ended = false;
        for (int32_t n = 0; n < 60 && !ended; ++n)
        {
            game->throw_pitch();
            const int32_t r = game->current_pitch->result;
            const bool strike = r == PITCH_SWINGING_STRIKE || r == PITCH_CALLED_STRIKE;
            if (game->balls == 3 && r == PITCH_BALL)
            {
                ended = true;
                wrong_end += outcome != PA_WALK;
            }
            else if (game->strikes == 2 && strike)
            {
                ended = true;
                wrong_end += outcome != PA_STRIKEOUT;
            }
            else if (r == PITCH_IN_PLAY)
            {
                ended = true;
                wrong_end += outcome == PA_STRIKEOUT || outcome == PA_WALK;
            }
            game->count_finished_pitch();
        }
        endless += !ended;
        game->free_pitches();
    }
    EXPECT_EQ(wrong_end, 0);
    EXPECT_EQ(endless, 0);
}

// The end of a plate appearance hands its pitches back to the pool, and the pitch in
// flight with them when it was never filed: each one exactly once, whether the pool has
// the room for them all (one copy) or must grow (one by one), and the pitches the pool
// held already stay in it.
TEST_F(Pitches, RecycledPitchesGoBackToThePoolOnce)
{
    enum IN_FLIGHT
    {
        NONE,
        FILED,
        NEVER_FILED
    };
    const struct CASE
    {
        int32_t filed;
        IN_FLIGHT in_flight;
        bool room; // the pool has a free slot for every pitch handed back
    } cases[] = {
        {0, NONE, true},        {0, NEVER_FILED, true},  {4, NONE, true},    {4, FILED, true},
        {4, NEVER_FILED, true}, {4, NEVER_FILED, false}, {12, FILED, false}, {12, NEVER_FILED, false},
        {5, NEVER_FILED, true}, // the filed pitches fill the room exactly: the one in flight grows it
    };
    for (const CASE& c : cases)
    {
        game->free_pitches();
        PTRARRAY& spare = game->pitch_pool.spare;
        const int32_t handed_back = c.filed + (c.in_flight == NEVER_FILED ? 1 : 0);
        // Room for exactly the filed pitches, or none at all.
        const int32_t free_slots = c.room ? c.filed : 0;
        const int32_t start = spare.count;
        while (spare.capacity < start + free_slots)
            spare.add(new PITCH());
        while (spare.count > start)
            delete game->take_pitch();
        while (spare.capacity - spare.count > free_slots)
            spare.add(new PITCH());
        const std::vector<void*> held(spare.items, spare.items + spare.count);
        std::vector<void*> expected = held;
        for (int32_t i = 0; i < c.filed; ++i)
        {
            PITCH* pitch = new PITCH();
            game->pitches.add(pitch);
            expected.push_back(pitch);
        }
        game->current_pitch = nullptr;
        if (c.in_flight == FILED)
            game->current_pitch = static_cast<PITCH*>(game->pitches.items[c.filed - 1]);
        else if (c.in_flight == NEVER_FILED)
        {
            game->current_pitch = new PITCH();
            expected.push_back(game->current_pitch);
        }

        game->recycle_pitches();

        SCOPED_TRACE(testing::Message()
                     << c.filed << " filed, in flight " << c.in_flight << ", room " << c.room);
        EXPECT_EQ(game->pitches.count, 0);
        EXPECT_EQ(game->current_pitch, nullptr);
        ASSERT_EQ(spare.count, static_cast<int32_t>(held.size()) + handed_back);
        std::vector<void*> now(spare.items, spare.items + spare.count);
        std::sort(now.begin(), now.end());
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(now, expected);
    }
}
} // namespace game_pitch_test

namespace pitch_list_test
{
// The list as every pitch made it before the last one was kept: the reference.
std::vector<int32_t> reference_list(const PITCHING_MISC_RATINGS& m)
{
    const std::pair<uint8_t, int32_t> order[] = {{m.knuckleball, 9}, {m.fastball, 1},  {m.changeup, 6},
                                                 {m.curveball, 3},   {m.slider, 2},    {m.splitter, 8},
                                                 {m.sinker, 7},      {m.screwball, 4}, {m.circlechange, 11},
                                                 {m.forkball, 5},    {m.cutter, 10},   {m.knucklecurve, 12}};
    std::vector<int32_t> kinds;
    for (const auto& [rating, kind] : order)
        if (rating != 0)
            kinds.push_back(kind);
    return kinds;
}

// Pitchers of few and many pitches, now the same one again, now another, now one rating
// of the last changed (to 0 and back, or another value), against the reference.
TEST(PitchList, KeptListFollowsEveryRating)
{
    std::mt19937 random(63);
    uint8_t PITCHING_MISC_RATINGS::*const ratings[] = {
        &PITCHING_MISC_RATINGS::fastball,     &PITCHING_MISC_RATINGS::slider,
        &PITCHING_MISC_RATINGS::curveball,    &PITCHING_MISC_RATINGS::screwball,
        &PITCHING_MISC_RATINGS::forkball,     &PITCHING_MISC_RATINGS::changeup,
        &PITCHING_MISC_RATINGS::sinker,       &PITCHING_MISC_RATINGS::splitter,
        &PITCHING_MISC_RATINGS::knuckleball,  &PITCHING_MISC_RATINGS::cutter,
        &PITCHING_MISC_RATINGS::circlechange, &PITCHING_MISC_RATINGS::knucklecurve};
    const auto draw_pitcher = [&]()
    {
        PITCHING_MISC_RATINGS m;
        m.velocity = static_cast<uint8_t>(random() % 21);
        m.endurance = static_cast<uint8_t>(random() % 200);
        const uint32_t share = random() % 5;
        for (auto rating : ratings)
            m.*rating = random() % 5 < share ? static_cast<uint8_t>(1 + random() % 250) : 0;
        return m;
    };
    PITCHING_MISC_RATINGS pitchers[2] = {draw_pitcher(), draw_pitcher()};
    int32_t changed_lists = 0;
    std::vector<int32_t> last;
    for (int round = 0; round < 4000; ++round)
    {
        SCOPED_TRACE(round);
        PITCHING_MISC_RATINGS& m = pitchers[random() % 2];
        switch (random() % 6)
        {
        case 0:
            m = draw_pitcher();
            break;
        case 1:
            m.*ratings[random() % 12] =
                m.*ratings[random() % 12] != 0 ? 0 : static_cast<uint8_t>(1 + random() % 250);
            break;
        case 2:
            // Values that leave the list as it is: the velocity, the endurance, a rating
            // held moved to another value.
            m.velocity = static_cast<uint8_t>(random() % 21);
            m.endurance = static_cast<uint8_t>(random() % 200);
            for (auto rating : ratings)
                if (m.*rating != 0)
                    m.*rating = static_cast<uint8_t>(1 + random() % 250);
            break;
        default:
            break;
        }
        const pitch_kinds::PITCH_LIST& list = pitch_kinds::get_pitch_list(m);
        const std::vector<int32_t> kinds(list.kinds, list.kinds + list.count);
        ASSERT_EQ(kinds, reference_list(m));
        changed_lists += kinds != last ? 1 : 0;
        last = kinds;
    }
    // The rounds ask for other lists often, not just the kept one.
    EXPECT_GT(changed_lists, 1000);
}
} // namespace pitch_list_test
