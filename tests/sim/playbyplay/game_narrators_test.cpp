// The narrator pieces and the pitch and plate-event narrators: which categories, fixed
// texts and cues a play is told with, and that every draw they make comes from the
// game's commentary stream when the dispatcher calls them.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "sim/engine/hit_location_vocabulary.h"
#include "sim/playbyplay/game_event_details.h"
#include "sim/playbyplay/game_event_dispatch.h"
#include "sim/playbyplay/game_pbp.h"
#include "sim/playbyplay/game_pbp_sound.h"
#include "sim/playbyplay/narrator_text_categories.h"
#include "tests/sim/engine/game_text_fixture.h"

namespace
{
using namespace game_text_fixture;
using LINES = std::vector<std::string>;

class GameNarrators : public GameTextFixture
{
  protected:
    void SetUp() override
    {
        GameTextFixture::SetUp();
        game->auto_play = 0;
        game->batting_side = 0;
        game->fielding_side = 1;
        // Every category the narrators ask for answers with its own number (and a stop, so
        // that the emitter adds no dots).
        std::set<int32_t> added;
        for (const TEXT_CATEGORY_USE& use : NARRATOR_TEXT_CATEGORIES)
            if (added.insert(use.id).second)
                add_category(use.id, ("t" + std::to_string(use.id) + ".").c_str());
    }

    // The lines a narrator writes taking exactly the scripted draws.
    template <typename NARRATE> LINES narrate(const std::vector<int32_t>& draws, NARRATE narrator)
    {
        game->clear_pbp_lists();
        std::vector<int32_t> scripted = draws;
        scripted.push_back(sentinel);
        script_random_draws(scripted);
        narrator();
        EXPECT_EQ(count_scripted_random_draws(), 1) << "not every scripted draw was taken, or one more";
        reset_random_generator();
        return lines();
    }
    LINES lines() const
    {
        LINES out;
        for (int32_t i = 0; i < game->pbp_lines.count; ++i)
            out.emplace_back(static_cast<GAME_PBP*>(game->pbp_lines.items[i])->text.c_str());
        return out;
    }
    std::vector<int32_t> cues_of(int32_t line) const
    {
        std::vector<int32_t> out;
        const auto* pbp = static_cast<GAME_PBP*>(game->pbp_lines.items[line]);
        for (int32_t i = 0; i < pbp->sound_cues.count; ++i)
            out.push_back(static_cast<GAME_PBP_SOUND*>(pbp->sound_cues.items[i])->category);
        return out;
    }
    // The delivery of a first pitch with the bases empty: one draw of three, text 188.
    static std::vector<int32_t> plain_first_delivery() { return {coin(false), number(2, 3)}; }
    PLAYER* runner(int32_t slot) { return hitter(0, slot); }
};

TEST_F(GameNarrators, SituationIsToldOnlyAtTheFirstPitchWithSomethingToSay)
{
    EXPECT_EQ(narrate({}, [&] { game->describe_situation(); }), LINES{});
    game->outs = 1;
    EXPECT_EQ(narrate({}, [&] { game->describe_situation(); }), LINES{"t292."});
    game->balls = 1;
    EXPECT_EQ(narrate({}, [&] { game->describe_situation(); }), LINES{});
}

TEST_F(GameNarrators, DeliveryNamesTheRunnersAndRemembersTheirLine)
{
    game->runner_on[0] = runner(FIRST_BASE);
    game->runner_on[1] = runner(SHORTSTOP);
    // A double steal tells the runners without a name.
    game->runner_stealing[0] = game->runner_stealing[1] = 1;
    game->batting_decision = 9;
    EXPECT_EQ(narrate({coin(false), number(2, 3)}, [&] { game->describe_pitch_delivery(); }),
              (LINES{"t186.", "t18."}));
    EXPECT_EQ(game->steal_line_index, 1);
    // A steal flag with a decision outside 6..10 tells the same.
    game->batting_decision = 3;
    EXPECT_EQ(narrate({coin(false), number(2, 3)}, [&] { game->describe_pitch_delivery(); }),
              (LINES{"t186.", "t18."}));

    // One runner going with first and second taken: the runner on first.
    game->runner_stealing[0] = game->runner_stealing[1] = 0;
    game->runner_going[0] = 1;
    game->strikes = 1;
    EXPECT_EQ(narrate({coin(false), number(1, 3)}, [&] { game->describe_pitch_delivery(); }),
              (LINES{"t12.", "t186.", "t19."}));
    EXPECT_EQ(game->steal_line_index, 2);

    // Nobody going: the delivery line is the one remembered.
    game->runner_going[0] = 0;
    EXPECT_EQ(narrate({coin(true)}, [&] { game->describe_pitch_delivery(); }), LINES{"t194."});
    EXPECT_EQ(game->steal_line_index, 0);
    game->clear_pbp_lists();
    EXPECT_EQ(game->steal_line_index, -1);
}

TEST_F(GameNarrators, ContactAndTheGroundBallsWay)
{
    game->ball_speed = 0;
    game->fielder = POSITION_SHORTSTOP;
    game->hit_location = 40;
    game->infield_lane = 3;
    // A slow ball between third and short that the shortstop fields is told toward short.
    EXPECT_EQ(narrate({number(2, 3)}, [&] { game->describe_contact(); }), (LINES{"t144.", "t150."}));
    EXPECT_EQ(cues_of(0), (std::vector<int32_t>{GAME_SOUND_HIT_NORMAL}));
    // A bunt: no contact text, but where it goes.
    game->bunt_play = 1;
    game->fielder = POSITION_PITCHER;
    game->hit_location = 2;
    EXPECT_EQ(narrate({}, [&] { game->describe_contact(); }), LINES{"t156."});
}

TEST_F(GameNarrators, DirectionOfTheBall)
{
    struct CASE
    {
        int32_t kind, location, sector, fielder;
        std::vector<int32_t> draws;
        LINES expected;
    };
    const CASE cases[] = {
        {2, 5, 0, 3, {number(1, 7)}, {"in foul territory, right side...", "it's twisting foul..."}},
        {2, 56, 0, 7, {}, {"to shallow left field..."}},
        {2, 77, 0, 7, {}, {"to shallow left field..."}},
        {2, 9, 0, 2, {number(1, 4)}, {"near home plate...", "it's heading for foul ground..."}},
        {1, 40, 6, 1, {}, {"up the middle..."}},
        {1, 40, 1, 6, {}, {"toward short..."}},
        {1, 40, 4, 3, {}, {"to the right side..."}},
        {0, 60, 3, 8, {}, {"t233."}},
        {0, 60, 7, 8, {}, {}},
    };
    for (const CASE& c : cases)
    {
        game->hit_location = c.location;
        game->ball_sector = c.sector;
        game->fielder = c.fielder;
        game->ball_depth = 1;
        EXPECT_EQ(narrate(c.draws, [&] { game->describe_ball_direction(c.kind); }), c.expected)
            << "kind " << c.kind << " location " << c.location;
    }
}

TEST_F(GameNarrators, ThrowToFirstNamesTheCover)
{
    game->fielder = POSITION_SHORTSTOP;
    game->second_fielder = 4;
    EXPECT_EQ(narrate({}, [&] { game->describe_throw(1); }), LINES{"the throw to Sato who covers first base..."});
    game->second_fielder = 0;
    EXPECT_EQ(narrate({}, [&] { game->describe_throw(1); }), LINES{});
    game->second_fielder = 1;
    EXPECT_EQ(narrate({}, [&] { game->describe_throw(1); }), LINES{"t202."});
}

TEST_F(GameNarrators, PitchoutTellsTheBallNumberAfterThePitch)
{
    game->pitching_decision = 9;
    game->balls = 1;
    game->strikes = 1;
    EXPECT_EQ(narrate({coin(true)}, [&] { game->narrate_ball(); }), (LINES{"t194.", "it's a pitchout, ball 2..."}));
    EXPECT_EQ(cues_of(1), (std::vector<int32_t>{GAME_SOUND_CATCH_BALL}));
}

TEST_F(GameNarrators, BallWithARunnerGoingNeverTakesTheCheckSwingPair)
{
    game->runner_on[0] = runner(FIRST_BASE);
    game->runner_going[0] = 1;
    game->pitch_on_edge = 0;
    // The 1-in-20 draw answers 1, but a runner goes: the plain ball.
    EXPECT_EQ(narrate({coin(false), number(2, 3), number(1, 20)}, [&] { game->narrate_ball(); }),
              (LINES{"t292.", "t186.", "t19.", "t191."}));
}

TEST_F(GameNarrators, SwingingStrikeoutsByThePitch)
{
    PITCH pitch;
    game->current_pitch = &pitch;
    game->pitch_result = PITCH_SWINGING_STRIKE;
    game->strikes = 2;
    pitch.pitch_type = 1;
    pitch.row = 6;
    pitch.column = 3;
    pitch.speed = 95;
    EXPECT_EQ(narrate({coin(true), number(2, 20)}, [&] { game->narrate_strikeout(STRIKEOUT_PLAIN); }),
              (LINES{"t194.", "t342."}));
    pitch.speed = 92;
    // Outside the middle: 343 on the 1-in-3 draw, else 349.
    EXPECT_EQ(narrate({coin(true), number(2, 20), number(1, 3)}, [&] { game->narrate_strikeout(STRIKEOUT_PLAIN); }),
              (LINES{"t194.", "t343."}));
    EXPECT_EQ(narrate({coin(true), number(2, 20), number(2, 3)}, [&] { game->narrate_strikeout(STRIKEOUT_PLAIN); }),
              (LINES{"t194.", "t349."}));
    game->current_pitch = nullptr;
}

TEST_F(GameNarrators, BorderlineCalledThirdStrikeAlwaysSaysSo)
{
    PITCH pitch;
    game->current_pitch = &pitch;
    game->pitch_result = PITCH_CALLED_STRIKE;
    game->pitch_on_edge = 1;
    game->strikes = 2;
    pitch.x = 0;
    EXPECT_EQ(narrate({coin(true), number(2, 20), coin(true), coin(true)},
                      [&] { game->narrate_strikeout(STRIKEOUT_PLAIN); }),
              (LINES{"t194.", "t348.", "t347."}));
    const std::vector<int32_t> cues = cues_of(1);
    ASSERT_GE(cues.size(), 2u);
    EXPECT_EQ(cues.front(), GAME_SOUND_CATCH_BALL);
    EXPECT_EQ(cues.back(), GAME_SOUND_STRIKE_THREE);
    game->current_pitch = nullptr;
}

TEST_F(GameNarrators, OnlyTheSuspendedBatterHearsOfTheSuspension)
{
    game->strikes = 2;
    EXPECT_EQ(narrate({coin(true)}, [&] { game->narrate_strikeout(STRIKEOUT_EJECTED_SUSPENDED); }),
              (LINES{"t194.", "t659.", "If I saw it correctly, then Abel made contact with the ump.",
                     "That will probably earn him a suspension!"}));
    EXPECT_EQ(narrate({coin(true)}, [&] { game->narrate_strikeout(STRIKEOUT_EJECTED); }), (LINES{"t194.", "t659."}));
    // A name is inserted as it is, never read for placeholders of its own.
    name(batter(), "%n %b <b>&\"");
    EXPECT_EQ(narrate({coin(true)}, [&] { game->narrate_strikeout(STRIKEOUT_EJECTED_SUSPENDED); })[2],
              "If I saw it correctly, then %n %b <b>&\" made contact with the ump.");
}

TEST_F(GameNarrators, IntentionalWalkTellsNoDeliveryAndNoCue)
{
    EXPECT_EQ(narrate({}, [&] { game->narrate_walk(WALK_INTENTIONAL); }), LINES{"t143."});
    EXPECT_TRUE(cues_of(0).empty());
}

TEST_F(GameNarrators, WildPitchReplacesTheLinesNotShownYet)
{
    game->balls = 1;
    narrate({coin(true), number(2, 20)}, [&] { game->narrate_ball(); });
    ASSERT_EQ(lines(), (LINES{"t194.", "t191."}));
    script_random_draws({coin(true), sentinel});
    game->narrate_wild_pitch();
    EXPECT_EQ(lines(), (LINES{"t194.", "t362."}));
    reset_random_generator();
}

TEST_F(GameNarrators, InfieldSingleByTheFirstBasemanIsAlwaysThrownOn)
{
    game->ball_type = BALL_TYPE_GROUND_BALL;
    game->ball_stays_infield = 1;
    game->fielder = POSITION_FIRST_BASE;
    game->second_fielder = POSITION_PITCHER;
    game->ball_speed = 1;
    game->range_class = 2;
    game->hit_location = 40;
    game->infield_lane = 7;
    game->infield_depth = 0;
    EXPECT_EQ(narrate({coin(false), number(2, 3), number(2, 3)}, [&] { game->narrate_single(SINGLE_ORDINARY); }),
              (LINES{"t188.", "t189.", "t145.", "t153.", "t176.", "t202.", "t198.", "t223."}));
}

TEST_F(GameNarrators, RunnerHitByTheBallNamesBothAsGiven)
{
    game->ball_type = BALL_TYPE_GROUND_BALL;
    game->runner_on[0] = runner(FIRST_BASE);
    game->ball_speed = 2;
    game->range_class = 3;
    game->fielder = POSITION_SECOND_BASE;
    game->hit_location = 40;
    game->infield_lane = 7;
    name(batter(), "%n<b>");
    const LINES told = narrate({coin(false), number(2, 3), number(2, 3)},
                               [&] { game->narrate_single(SINGLE_RUNNER_HIT_BY_BALL); });
    ASSERT_GE(told.size(), 2u);
    EXPECT_EQ(told[told.size() - 2], "and it hits the runner Cobb, he's out!");
    EXPECT_EQ(told.back(), "%n<b> has himself a single...");
}

// Through the dispatcher the narrators draw from the game's commentary stream only: the
// simulation's draws are the same as if nothing had been told.
TEST_F(GameNarrators, DispatcherNarratesFromTheCommentaryStream)
{
    game->balls = 1;
    seed_random_generator(77);
    std::vector<int32_t> expected;
    for (int32_t i = 0; i < 4; ++i)
        expected.push_back(get_random_number(1000000));
    seed_random_generator(77);
    script_commentary_random_draws({coin(true), number(2, 20)});
    game->clear_pbp_lists();
    game->add_pbp_event(GAME_EVENT_BALL);
    EXPECT_EQ(lines(), (LINES{"t194.", "t191."}));
    EXPECT_EQ(count_scripted_commentary_random_draws(), 0);
    std::vector<int32_t> after;
    for (int32_t i = 0; i < 4; ++i)
        after.push_back(get_random_number(1000000));
    EXPECT_EQ(after, expected);
}
} // namespace
