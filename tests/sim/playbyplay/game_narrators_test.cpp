// The narrator pieces and the pitch and plate-event narrators: which categories, fixed
// texts and cues a play is told with, and that every draw they make comes from the
// game's commentary stream when the dispatcher calls them.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "model/world/playoff_fixture.h"
#include "model/players/basic_fielding_stats.h"
#include "model/players/basic_pitching_stats.h"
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

// Fixture in which a text category answers with its own number, so an expected line such as
// "t186." proves that category 186 was asked for, whatever the real wording is. Texts the
// narrators build themselves still appear in full, so a test can mix both kinds in one expected
// list.
class GameNarrators : public GameTextFixture
{
  protected:
    void SetUp() override
    {
        // The base setup has to come first: the lines below write through game, and add_category
        // needs the fixture ready.
        GameTextFixture::SetUp();
        game->auto_play = 0;
        // Side 0 bats and side 1 fields. runner() takes its men from side 0 and several tests
        // attach stat lines to home_pitcher(), so a test that turns the sides round must also
        // think about which players it then uses.
        game->batting_side = 0;
        game->fielding_side = 1;
        // Every category the narrators ask for answers with its own number (and a stop, so
        // that the emitter adds no dots).
        std::set<int32_t> added;
        // The table may list one category for several uses. insert().second is true just for the
        // first sighting of an id, so a category is registered once and a draw inside it still has
        // a single text to choose from.
        for (const TEXT_CATEGORY_USE& use : NARRATOR_TEXT_CATEGORIES)
            if (added.insert(use.id).second)
                add_category(use.id, ("t" + std::to_string(use.id) + ".").c_str());
    }

    // The lines a narrator writes taking exactly the scripted draws.
    template <typename NARRATE> LINES narrate(const std::vector<int32_t>& draws, NARRATE narrator)
    {
        // The lists are emptied so that the result holds this call's lines alone. The rest of the
        // game state is left as the narrator finds it and changes it, which lets a test look at
        // fields such as steal_line_index afterwards.
        game->clear_pbp_lists();
        std::vector<int32_t> scripted = draws;
        // The sentinel is one draw more than the narrator should take. With two scripted draws,
        // three are queued: a correct narrator leaves 1, one that draws too little leaves 2 or
        // more, and one that draws too much eats the sentinel and leaves 0.
        scripted.push_back(sentinel);
        script_random_draws(scripted);
        narrator();
        // EXPECT and not ASSERT, because a fatal assertion returns without a value and so cannot
        // be used in a function that returns LINES. The count has to be read before the generator
        // is reset on the next line.
        EXPECT_EQ(count_scripted_random_draws(), 1) << "not every scripted draw was taken, or one more";
        reset_random_generator();
        return lines();
    }
    // Copies the texts into std::string, so a result stays valid after clear_pbp_lists() and may
    // be compared with that of a later run. The list holds untyped pointers, hence the cast.
    LINES lines() const
    {
        LINES out;
        for (int32_t i = 0; i < game->pbp_lines.count; ++i)
            out.emplace_back(static_cast<GAME_PBP*>(game->pbp_lines.items[i])->text.c_str());
        return out;
    }
    // Gives the cue categories of one told line in list order. The index counts from zero and is
    // not checked, so a test has to know that the line exists, usually by comparing the lines
    // first.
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
    // The argument is a lineup slot of the batting side and says nothing about the base the man
    // stands on: runner(SHORTSTOP) is put on second in one test and on third in another. Different
    // slots give different men, which matters where a name is expected.
    PLAYER* runner(int32_t slot) { return hitter(0, slot); }
};

// The empty draw list is part of the check: describing the situation must not draw at all. One out
// at 0-0 gives a line, while the same out at 1-0 gives none, because the batter's first pitch has
// passed.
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
    // 9 lies inside the range 6..10, which makes this the ordinary double steal; the value 3
    // further down is the case outside it. Both must end in the same two lines.
    game->batting_decision = 9;
    // The first draw decides the form of the delivery: coin(true) gives the single text 194 and
    // needs no more draws, coin(false) asks for a second draw of three. With runners on base that
    // leads to 186, followed by the line for the runners.
    EXPECT_EQ(narrate({coin(false), number(2, 3)}, [&] { game->describe_pitch_delivery(); }),
              (LINES{"t186.", "t18."}));
    // The index counts from zero, so 1 points at "t18.", the runners' line, and not at the
    // delivery before it.
    EXPECT_EQ(game->steal_line_index, 1);
    // A steal flag with a decision outside 6..10 tells the same.
    game->batting_decision = 3;
    EXPECT_EQ(narrate({coin(false), number(2, 3)}, [&] { game->describe_pitch_delivery(); }),
              (LINES{"t186.", "t18."}));

    // One runner going with first and second taken: the runner on first.
    game->runner_stealing[0] = game->runner_stealing[1] = 0;
    game->runner_going[0] = 1;
    // With a strike on the batter and the second draw answering 1, "t12." is told ahead of the
    // delivery. That moves the runner's line from place 1 to place 2, so the index below shows
    // that the place is taken from the real list and not assumed.
    game->strikes = 1;
    EXPECT_EQ(narrate({coin(false), number(1, 3)}, [&] { game->describe_pitch_delivery(); }),
              (LINES{"t12.", "t186.", "t19."}));
    EXPECT_EQ(game->steal_line_index, 2);

    // Nobody going: the delivery line is the one remembered.
    game->runner_going[0] = 0;
    EXPECT_EQ(narrate({coin(true)}, [&] { game->describe_pitch_delivery(); }), LINES{"t194."});
    EXPECT_EQ(game->steal_line_index, 0);
    // Clearing the lists must also forget the remembered line. An index kept from an earlier play
    // would point into the next play's lines, and a steal called off takes back the line at that
    // index.
    game->clear_pbp_lists();
    EXPECT_EQ(game->steal_line_index, -1);
}

TEST_F(GameNarrators, ContactAndTheGroundBallsWay)
{
    // Speed 0 is the slow ball of this test. Lane 3 alone could be told toward third or toward
    // short, so the fielder set on the next line settles which of the two is said.
    game->ball_speed = 0;
    game->fielder = POSITION_SHORTSTOP;
    game->hit_location = 40;
    game->infield_lane = 3;
    // A slow ball between third and short that the shortstop fields is told toward short.
    EXPECT_EQ(narrate({number(2, 3)}, [&] { game->describe_contact(); }), (LINES{"t144.", "t150."}));
    EXPECT_EQ(cues_of(0), (std::vector<int32_t>{GAME_SOUND_HIT_NORMAL}));
    // A bunt: no contact text, but where it goes.
    game->bunt_play = 1;
    // Speed and lane stay as the first half of the test left them. The bunt flag, the pitcher as
    // fielder and location 2 are what turn the two lines and one draw into a single line without a
    // draw.
    game->fielder = POSITION_PITCHER;
    game->hit_location = 2;
    EXPECT_EQ(narrate({}, [&] { game->describe_contact(); }), LINES{"t156."});
}

TEST_F(GameNarrators, DirectionOfTheBall)
{
    struct CASE
    {
        // All four numbers have the same type, so a row with two of them swapped still compiles.
        // The order is kind, location, sector, fielder, and it has to match the rows below.
        int32_t kind, location, sector, fielder;
        std::vector<int32_t> draws;
        LINES expected;
    };
    // Kind 2 rows vary the hit location and keep the sector at 0; kind 1 and 0 rows keep the
    // location and vary the sector. Locations 5 and 9 are foul ground and cost one draw, out of 7
    // and out of 4, for the closing words. The last row, sector 7, must tell nothing.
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
        // The loop writes location, sector, fielder and depth anew for each row, so no row leans
        // on the one before and rows can be added or moved freely.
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
    // The second fielder decides the line. Position 4 is Sato, told by name; 0 means that nobody
    // takes the throw and gives no line; 1, the pitcher, has the fixed text 202 in place of a
    // name. No case draws.
    game->second_fielder = 4;
    EXPECT_EQ(narrate({}, [&] { game->describe_throw(1); }), LINES{"the throw to Sato who covers first base..."});
    game->second_fielder = 0;
    EXPECT_EQ(narrate({}, [&] { game->describe_throw(1); }), LINES{});
    game->second_fielder = 1;
    EXPECT_EQ(narrate({}, [&] { game->describe_throw(1); }), LINES{"t202."});
}

TEST_F(GameNarrators, PitchoutTellsTheBallNumberAfterThePitch)
{
    // Decision 9 makes this pitch a pitchout. The count is still the one before the pitch, so one
    // ball on the board has to be told as ball 2.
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
    // The pitch is kept off the edge so that the plain ball is the expected text. "t292." comes
    // first because a runner on base at 0-0 is a situation worth telling.
    game->pitch_on_edge = 0;
    // The 1-in-20 draw answers 1, but a runner goes: the plain ball.
    EXPECT_EQ(narrate({coin(false), number(2, 3), number(1, 20)}, [&] { game->narrate_ball(); }),
              (LINES{"t292.", "t186.", "t19.", "t191."}));
}

TEST_F(GameNarrators, SwingingStrikeoutsByThePitch)
{
    PITCH pitch;
    // The game holds a bare pointer to this local object, so the test sets it back to null at the
    // end; otherwise the game would point at a dead stack object during teardown.
    game->current_pitch = &pitch;
    game->pitch_result = PITCH_SWINGING_STRIKE;
    // Two strikes are the count before the pitch: the narrator tells the third one itself.
    game->strikes = 2;
    pitch.pitch_type = 1;
    pitch.row = 6;
    pitch.column = 3;
    pitch.speed = 95;
    // At speed 95 the text is 342 straight after the draw out of 20. At 92, with the same type,
    // row and column, one more draw out of 3 chooses between 343 and 349, so the number of draws
    // changes with the speed as well as the text.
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
    // With x at 0 and the edge flag set, the called third strike takes two more coins after the
    // draw out of 20 and tells 348 and then 347. Both lines are expected here, so dropping the
    // remark about the close pitch fails the test.
    pitch.x = 0;
    EXPECT_EQ(narrate({coin(true), number(2, 20), coin(true), coin(true)},
                      [&] { game->narrate_strikeout(STRIKEOUT_PLAIN); }),
              (LINES{"t194.", "t348.", "t347."}));
    const std::vector<int32_t> cues = cues_of(1);
    // This has to be fatal: front() and back() of an empty vector are undefined. Checking just the
    // two ends leaves room for other cues between the catch and the strike-three call, while still
    // fixing which is heard first and last.
    ASSERT_GE(cues.size(), 2u);
    EXPECT_EQ(cues.front(), GAME_SOUND_CATCH_BALL);
    EXPECT_EQ(cues.back(), GAME_SOUND_STRIKE_THREE);
    game->current_pitch = nullptr;
}

TEST_F(GameNarrators, OnlyTheSuspendedBatterHearsOfTheSuspension)
{
    game->strikes = 2;
    // Both ejections tell 194 and 659. The two sentences about the umpire and the suspension are
    // added for the suspended batter alone, and neither kind draws more than the delivery coin.
    EXPECT_EQ(narrate({coin(true)}, [&] { game->narrate_strikeout(STRIKEOUT_EJECTED_SUSPENDED); }),
              (LINES{"t194.", "t659.", "If I saw it correctly, then Abel made contact with the ump.",
                     "That will probably earn him a suspension!"}));
    EXPECT_EQ(narrate({coin(true)}, [&] { game->narrate_strikeout(STRIKEOUT_EJECTED); }), (LINES{"t194.", "t659."}));
    // A name is inserted as it is, never read for placeholders of its own.
    name(batter(), "%n %b <b>&\"");
    // The new name contains the marks %n and %b, markup and a quote. If the text were searched
    // again after the name was put in, those marks would be replaced too and the line would no
    // longer match.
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
    // Tells an ordinary ball first, so that there are lines waiting to be replaced. They stay in
    // the list when narrate() returns.
    narrate({coin(true), number(2, 20)}, [&] { game->narrate_ball(); });
    ASSERT_EQ(lines(), (LINES{"t194.", "t191."}));
    // The draws are scripted by hand because narrate() begins by clearing the lists, which would
    // remove the very lines this test is about. The outcome must again be two lines, not four: the
    // delivery is told anew and 362 stands where 191 stood.
    script_random_draws({coin(true), sentinel});
    game->narrate_wild_pitch();
    EXPECT_EQ(lines(), (LINES{"t194.", "t362."}));
    reset_random_generator();
}

TEST_F(GameNarrators, InfieldSingleByTheFirstBasemanIsAlwaysThrownOn)
{
    // The three scripted draws are the two of the delivery and one more. None is left for the
    // question whether the first baseman throws, so the throw to the covering pitcher, "t202.",
    // has to follow without a draw.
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
    // The batter's name carries a mark and markup, as in the suspension test, because the last
    // line puts it into a sentence and must print it unchanged.
    name(batter(), "%n<b>");
    const LINES told = narrate({coin(false), number(2, 3), number(2, 3)},
                               [&] { game->narrate_single(SINGLE_RUNNER_HIT_BY_BALL); });
    // Stops the test before size() - 2 is used as an index. The sizes are unsigned, so with fewer
    // than two lines the subtraction would wrap round to a huge number.
    ASSERT_GE(told.size(), 2u);
    EXPECT_EQ(told[told.size() - 2], "and it hits the runner Cobb, he's out!");
    EXPECT_EQ(told.back(), "%n<b> has himself a single...");
}

// Through the dispatcher the narrators draw from the game's commentary stream only: the
// simulation's draws are the same as if nothing had been told.
TEST_F(GameNarrators, DispatcherNarratesFromTheCommentaryStream)
{
    game->balls = 1;
    // Records what the simulation's generator gives from seed 77, then seeds it again so that the
    // play is told from the same starting point. If the narrator took even one draw from that
    // generator, the four numbers read afterwards would be shifted by one place and differ.
    seed_random_generator(77);
    std::vector<int32_t> expected;
    for (int32_t i = 0; i < 4; ++i)
        expected.push_back(get_random_number(1000000));
    seed_random_generator(77);
    // The commentary stream has a script of its own, separate from the one narrate() uses. No
    // sentinel is added here, so the count to expect after the play is 0: both draws were taken
    // from this stream.
    script_commentary_random_draws({coin(true), number(2, 20)});
    game->clear_pbp_lists();
    // Goes through the dispatcher and not straight to narrate_ball(), since the choice of stream
    // is what the dispatcher adds. The same two draws give the same two lines as the direct call
    // in the wild-pitch test.
    game->add_pbp_event(GAME_EVENT_BALL);
    EXPECT_EQ(lines(), (LINES{"t194.", "t191."}));
    EXPECT_EQ(count_scripted_commentary_random_draws(), 0);
    std::vector<int32_t> after;
    for (int32_t i = 0; i < 4; ++i)
        after.push_back(get_random_number(1000000));
    EXPECT_EQ(after, expected);
}

// ---- the play narrators: swinging strikes, fouls, caught balls, ground balls, double and
// triple plays, runners, bunts and errors. Each is told over many seeds, so that a rule
// holds for every draw and not only for one scripted path.
class GamePlayNarrators : public GameNarrators
{
  protected:
    // Tells the same play once for each seed from 1 to n and returns the lines of every run. The
    // seeds are fixed, so a failure repeats. Game fields the narrator changes carry over from run
    // to run and afterwards show the last seed's state.
    template <typename NARRATE> std::vector<LINES> over_seeds(int32_t n, NARRATE narrator)
    {
        std::vector<LINES> runs;
        for (int32_t seed = 1; seed <= n; ++seed)
        {
            // Lines and commentary state are cleared before each seed, so that a run depends on
            // its seed and on what the test has set, and not on what was told in the run before.
            game->clear_pbp_lists();
            game->clear_commentary_state();
            seed_random_generator(static_cast<uint32_t>(seed));
            narrator();
            runs.push_back(lines());
        }
        return runs;
    }
    // Compares whole lines, not parts of them, so the stop at the end of a category text counts:
    // "t18." is not found in "t188.".
    static bool holds(const LINES& told, const std::string& line)
    {
        return std::find(told.begin(), told.end(), line) != told.end();
    }
    // Builds the same text that SetUp() registers for a category. The two have to change together,
    // or the checks that a line is absent would pass without testing anything.
    static std::string t(int32_t id) { return "t" + std::to_string(id) + "."; }
    // Counts the runs that hold the line, not how often it occurs: a run that tells it twice adds
    // 1. The result therefore lies between 0 and the number of seeds, and equality with that
    // number means that every draw told it.
    static int32_t count_holding(const std::vector<LINES>& runs, const std::string& line)
    {
        int32_t n = 0;
        for (const LINES& told : runs)
            n += holds(told, line) ? 1 : 0;
        return n;
    }
    // Sets all the fields of an ordinary ground ball at once, so tests differ in the fielder
    // alone. A test that needs another ball type or range class changes it after this call, since
    // the call would overwrite it.
    void set_ground_ball(int32_t fielder)
    {
        game->ball_type = BALL_TYPE_GROUND_BALL;
        game->fielder = fielder;
        game->ball_speed = 1;
        game->range_class = 2;
        game->hit_location = HL_6;
        game->infield_lane = 4;
        game->infield_depth = 2;
    }
};

TEST_F(GamePlayNarrators, SwingingStrikeWithARunnerGoingNeverChecksTheSwing)
{
    game->runner_on[0] = runner(FIRST_BASE);
    game->runner_going[0] = 1;
    const auto runs = over_seeds(300, [&] { game->narrate_swinging_strike(); });
    EXPECT_EQ(count_holding(runs, t(PBP_TEXT_CHECK_SWING)), 0);
    EXPECT_GT(count_holding(runs, t(PBP_TEXT_SWINGING_STRIKE_AFTER_SWING)), 0);
    EXPECT_GT(count_holding(runs, t(PBP_TEXT_SWINGING_STRIKE)), 0);
    // The runner stays on first and just stops going. That the check swing now appears shows that
    // the running was what held it back, not a man on base.
    game->runner_going[0] = 0;
    const auto free_runs = over_seeds(300, [&] { game->narrate_swinging_strike(); });
    EXPECT_GT(count_holding(free_runs, t(PBP_TEXT_CHECK_SWING_STRIKE)), 0);
}

TEST_F(GamePlayNarrators, LongFoulDrivesComeWithPowerAndTheWindPushesThemFoul)
{
    batter()->batting_ratings_overall.power = 0;
    auto runs = over_seeds(200, [&] { game->narrate_foul_ball(0); });
    EXPECT_EQ(count_holding(runs, t(PBP_TEXT_LONG_FOUL_DRIVE)), 0);
    // At power 10000 every foul is a long drive down a line, and on the picture the ball
    // lands there with the corner outfielder after it.
    batter()->batting_ratings_overall.power = 10000;
    game->wind_direction = 0;
    runs = over_seeds(100, [&] { game->narrate_foul_ball(1); });
    EXPECT_EQ(count_holding(runs, t(PBP_TEXT_LONG_FOUL_DRIVE)), 100);
    EXPECT_EQ(count_holding(runs, t(PBP_TEXT_FOUL_WIND)), 0);
    // Reads the state left by the last of the 100 seeds, so it checks one landing place. The line
    // after it ties the fielder to that place: left field for HL_7LDF, right field for HL_9LDF.
    EXPECT_TRUE(game->hit_location == HL_7LDF || game->hit_location == HL_9LDF);
    EXPECT_EQ(game->fielder, game->hit_location == HL_7LDF ? POSITION_LEFT_FIELD : POSITION_RIGHT_FIELD);
    // In from right at 9 mph carries a drive down the left-field line foul on most draws,
    // never one down the right-field line.
    game->wind_direction = 6;
    game->wind_speed = 9;
    int32_t left_with_wind = 0, right_with_wind = 0;
    // A loop of its own and not over_seeds(), because the side of the foul has to be read from
    // hit_location right after each run, before the next seed overwrites it.
    for (int32_t seed = 1; seed <= 200; ++seed)
    {
        game->clear_pbp_lists();
        seed_random_generator(static_cast<uint32_t>(seed));
        game->narrate_foul_ball(1);
        const bool wind = holds(lines(), t(PBP_TEXT_FOUL_WIND));
        (game->hit_location == HL_7LDF ? left_with_wind : right_with_wind) += wind ? 1 : 0;
    }
    EXPECT_GT(left_with_wind, 0);
    EXPECT_EQ(right_with_wind, 0);
}

TEST_F(GamePlayNarrators, APopUpFoulLandsOnlyOutOfPlay)
{
    // Power 0 rules out the long drive, which is told in another way, so the endings below belong
    // to the pop-up alone.
    batter()->batting_ratings_overall.power = 0;
    game->ball_type = BALL_TYPE_POP_UP;
    game->fielder = POSITION_CATCHER;
    game->range_class = 1;
    const std::set<std::string> out_of_play = {"it's out of play, foul ball...", "it's in the seats, foul ball...",
                                               "out of play, foul ball..."};
    const std::set<std::string> in_play_words = {"foul ball...", "it lands foul...", "the ball lands in foul ground..."};
    const auto runs = over_seeds(200, [&] { game->narrate_foul_ball(1); });
    int32_t endings = 0;
    for (const LINES& told : runs)
    {
        for (const std::string& line : told)
            EXPECT_EQ(in_play_words.count(line), 0u) << line;
        // The conjunction binds tighter than the conditional, so a run counts 1 when it has lines
        // and its last one is an out-of-play text. The emptiness test must come first, since
        // back() needs a line.
        endings += !told.empty() && out_of_play.count(told.back()) ? 1 : 0;
    }
    // Not all 200 runs have to end this way, since a telling may close with other words; the bound
    // makes sure the out-of-play texts really occur, so that the ban on the others is not met by
    // silence.
    EXPECT_GT(endings, 150);
}

TEST_F(GamePlayNarrators, ALinerCaughtByThePitcherHasNoDirectionNorChase)
{
    game->ball_type = BALL_TYPE_LINE_DRIVE;
    game->fielder = POSITION_PITCHER;
    game->range_class = 1;
    game->pa_outcome = PA_AIR_OUT;
    const auto runs = over_seeds(100, [&] { game->narrate_air_out(); });
    for (const LINES& told : runs)
    {
        ASSERT_FALSE(told.empty());
        EXPECT_EQ(told.back(), "and Pike catches it! Good reaction!");
        // Walks through all ids between the two constants, so it relies on the direction and chase
        // categories being numbered in one block. An id in the block that has no text cannot match
        // and does no harm.
        for (int32_t id = PBP_TEXT_TO_LEFT_LINE; id <= PBP_TEXT_FIELDER_RACING; ++id)
            EXPECT_FALSE(holds(told, t(id))) << id;
    }
}

TEST_F(GamePlayNarrators, QuickGroundOutsOnlyWithTheBasesEmptyAndNotLateAndClose)
{
    set_ground_ball(POSITION_SHORTSTOP);
    game->second_fielder = POSITION_FIRST_BASE;
    auto runs = over_seeds(300, [&] { game->narrate_ground_ball_play(GROUND_PLAY_THROWN_OUT, 1, 0, 0); });
    const int32_t quick = count_holding(runs, t(PBP_TEXT_QUICK_OUT_SHORT));
    // The bounds are 20 and 47 percent of the 300 runs. They are kept wide because the count
    // depends on the generator; they catch a quick out that is told nearly always or hardly at
    // all, not a small change in its chance.
    EXPECT_GT(quick, 60);
    EXPECT_LT(quick, 140);
    game->runner_on[0] = runner(FIRST_BASE);
    runs = over_seeds(200, [&] { game->narrate_ground_ball_play(GROUND_PLAY_THROWN_OUT, 1, 0, 0); });
    EXPECT_EQ(count_holding(runs, t(PBP_TEXT_QUICK_OUT_SHORT)), 0);
    // The base is emptied again before the inning changes, so that the ninth inning is the sole
    // reason left for the quick text to stay away.
    game->runner_on[0] = nullptr;
    scheduled->innings = 9;
    runs = over_seeds(200, [&] { game->narrate_ground_ball_play(GROUND_PLAY_THROWN_OUT, 1, 0, 0); });
    EXPECT_EQ(count_holding(runs, t(PBP_TEXT_QUICK_OUT_SHORT)), 0);
}

TEST_F(GamePlayNarrators, AFielderWhoTagsTheBatterNamesBothOnTwoLines)
{
    set_ground_ball(POSITION_FIRST_BASE);
    game->runner_on[0] = runner(FIRST_BASE); // no quick out
    // Against the second batch below just the base differs, 1 or 2. At first the man tagged is the
    // batter, so he and the fielder are named; at second the line speaks of the runner without a
    // name.
    const auto runs = over_seeds(50, [&] { game->narrate_ground_ball_play(GROUND_PLAY_FIELDER_TAKES_BASE, 1, 0, 1); });
    for (const LINES& told : runs)
    {
        ASSERT_GE(told.size(), 2u);
        EXPECT_EQ(told[told.size() - 2], "Abel is tagged for the out...");
        EXPECT_EQ(told.back(), "Finn got to the line quickly...");
    }
    const auto at_second =
        over_seeds(50, [&] { game->narrate_ground_ball_play(GROUND_PLAY_FIELDER_TAKES_BASE, 2, 0, 1); });
    for (const LINES& told : at_second)
        EXPECT_EQ(told.back(), "he tags the runner for the out...");
}

TEST_F(GamePlayNarrators, DoublePlaysByKind)
{
    set_ground_ball(POSITION_SHORTSTOP);
    game->runner_on[0] = runner(FIRST_BASE);
    // Together with the shortstop as first fielder these give the positions 6, 4 and 3, which the
    // closing line must put together as "6-4-3".
    game->second_fielder = POSITION_SECOND_BASE;
    game->third_fielder = POSITION_FIRST_BASE;
    for (const LINES& told : over_seeds(50, [&] { game->narrate_double_play(DOUBLE_PLAY_PIVOT_TO_FIRST, 2, 1, 0, 0); }))
        EXPECT_EQ(told.back(), "They turned a 6-4-3 double play!");
    // The context value is a side effect of the telling: 4 after the ground-ball double play and 5
    // after the man doubled off. It is read after the loop, so it shows what the last run left.
    EXPECT_EQ(game->text_context, 4);
    // Doubled off after a catch: no swing, and no too-far line for a base outside 1..3.
    game->ball_type = BALL_TYPE_LINE_DRIVE;
    for (const LINES& told : over_seeds(50, [&] { game->narrate_double_play(DOUBLE_PLAY_DOUBLED_OFF_BY_THROW, 1, 0, 0, 0); }))
    {
        EXPECT_FALSE(holds(told, t(PBP_TEXT_SWING)));
        ASSERT_FALSE(told.empty());
        // Looking at the front line shows that nothing is told before it, no delivery and no
        // swing: the play begins where the catch has already been told.
        EXPECT_EQ(told.front(), "the runner is too far off first...");
    }
    EXPECT_EQ(game->text_context, 5);
    // Base 4 has no text about being too far off, and with the second number 1 the runner gets
    // back. The whole telling is therefore this one line, which the comparison with a complete
    // list proves.
    for (const LINES& told : over_seeds(20, [&] { game->narrate_double_play(DOUBLE_PLAY_DOUBLED_OFF_BY_FIELDER, 4, 1, 0, 0); }))
        EXPECT_EQ(told, LINES{"but he makes it back safely..."});
    // A turned throw to second ends with the praise only when the ball was hard to play.
    game->ball_type = BALL_TYPE_GROUND_BALL;
    // Range class is the one field that changes between the two batches: 3 must end in praise in
    // all 30 runs, 2 must not end in it in any of the 60.
    game->range_class = 3;
    for (const LINES& told : over_seeds(30, [&] { game->narrate_double_play(DOUBLE_PLAY_THROW_TO_SECOND, 2, 1, 0, 0); }))
        EXPECT_EQ(told.back(), t(PBP_TEXT_GREAT_DEFENSE));
    game->range_class = 2;
    for (const LINES& told : over_seeds(60, [&] { game->narrate_double_play(DOUBLE_PLAY_THROW_TO_SECOND, 2, 1, 0, 0); }))
        EXPECT_NE(told.back(), t(PBP_TEXT_GREAT_DEFENSE));
}

// Doubles and triples by the way the ball went: every draw tells the batter heading for
// the base he reaches, a triple also the ball's way to it (the corner down a line, the
// gap elsewhere), and none tells the other base or the other way.
TEST_F(GamePlayNarrators, DoublesAndTriplesTellTheBaseReachedAndTheBallsWay)
{
    const int32_t SECOND = PBP_TEXT_HEADING_FOR_SECOND, THIRD = PBP_TEXT_HEADING_FOR_THIRD;
    const int32_t CORNER = PBP_TEXT_INTO_THE_CORNER, GAP = PBP_TEXT_INTO_THE_GAP;
    const struct
    {
        const char* what;
        bool triple;
        // Lane and sector describe the same path and are given together: lane 1 with sector 0 and
        // lane 9 with sector 6 are the two foul lines, while 4 with 2 and 5 with 3 lie between.
        // The triples carry 0 as kind because narrate_triple() takes none.
        int32_t kind, ball_type, fielder, lane, sector;
        // A category in the first list must be told in all 40 runs, one in the second in none. A
        // text that depends on a draw belongs in neither list.
        std::vector<int32_t> always, never;
    } cases[] = {
        {"double on the ground down the line", false, DOUBLE_ORDINARY, BALL_TYPE_GROUND_BALL, POSITION_THIRD_BASE, 1,
         0, {SECOND}, {THIRD, GAP, PBP_TEXT_GROUND_RULE_DOUBLE}},
        {"ground-rule double", false, DOUBLE_GROUND_RULE, BALL_TYPE_FLY_BALL, POSITION_CENTER_FIELD, 5, 3,
         {PBP_TEXT_GROUND_RULE_DOUBLE}, {SECOND, THIRD, PBP_TEXT_THROW_IN_TO_SECOND}},
        {"double stretched into an out at third", false, DOUBLE_STRETCH_OUT, BALL_TYPE_LINE_DRIVE,
         POSITION_LEFT_FIELD, 2, 1, {PBP_TEXT_BALL_DROPS, SECOND, PBP_TEXT_THROW_IN_TO_SECOND}, {THIRD}},
        {"double in the air down the line", false, DOUBLE_ORDINARY, BALL_TYPE_LINE_DRIVE, POSITION_RIGHT_FIELD, 9, 6,
         {SECOND}, {THIRD, GAP}},
        {"triple on the ground down the first-base line", true, 0, BALL_TYPE_GROUND_BALL, POSITION_FIRST_BASE, 9, 6,
         {CORNER, THIRD}, {SECOND, GAP}},
        {"triple on the ground down the third-base line", true, 0, BALL_TYPE_GROUND_BALL, POSITION_THIRD_BASE, 1, 0,
         {CORNER, THIRD}, {SECOND, GAP}},
        {"triple on the ground up the middle", true, 0, BALL_TYPE_GROUND_BALL, POSITION_SHORTSTOP, 5, 3,
         {GAP, THIRD}, {SECOND, CORNER}},
        {"triple in the air past an infielder down the line", true, 0, BALL_TYPE_LINE_DRIVE, POSITION_THIRD_BASE, 1,
         0, {PBP_TEXT_CANNOT_GET_IT, CORNER, THIRD}, {SECOND, GAP}},
        {"triple in the air past an infielder in the gap", true, 0, BALL_TYPE_LINE_DRIVE, POSITION_SHORTSTOP, 4, 2,
         {PBP_TEXT_CANNOT_GET_IT, GAP, THIRD}, {SECOND, CORNER}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        // All the ball's fields are written for each case, the constant ones too, so a case does
        // not inherit anything from the one before it or from a narrator that changed the state.
        game->ball_type = c.ball_type;
        game->fielder = c.fielder;
        game->infield_lane = c.lane;
        game->infield_depth = 2;
        game->ball_sector = c.sector;
        game->ball_depth = 3;
        game->ball_speed = 2;
        game->range_class = 2;
        game->hit_location = HL_6;
        const std::vector<LINES> runs = over_seeds(40, [&] {
            if (c.triple)
                game->narrate_triple();
            else
                game->narrate_double_hit(c.kind);
        });
        for (int32_t id : c.always)
            EXPECT_EQ(count_holding(runs, t(id)), 40) << "category " << id;
        for (int32_t id : c.never)
            EXPECT_EQ(count_holding(runs, t(id)), 0) << "category " << id;
    }
}

TEST_F(GamePlayNarrators, RunnersMoveUpToTheBaseTheyReach)
{
    game->runner_on[0] = runner(FIRST_BASE);
    game->runner_on[2] = runner(SHORTSTOP);
    const struct
    {
        // Here base is an index into runner_on, so 0 is first. From first, 3 bases bring the man
        // home; from third he scores even with 0 bases given, whereas 0 from first tells nothing,
        // and an empty base tells nothing whatever the number.
        int32_t base, bases;
        LINES told;
    } rows[] = {{0, 1, {t(PBP_TEXT_RUNNER_TO_SECOND)}}, {0, 3, {t(PBP_TEXT_RUNNER_SCORES)}}, {0, 0, {}},
                {2, 0, {t(PBP_TEXT_RUNNER_SCORES)}},    {1, 1, {}} /* second is empty */};
    for (const auto& row : rows)
        EXPECT_EQ(narrate({}, [&] { game->narrate_runner_advance(row.base, row.bases); }), row.told)
            << row.base << " " << row.bases;
}

TEST_F(GamePlayNarrators, ARunnerFromSecondGoingInTheHomeHalfExcitesTheCrowd)
{
    game->runner_on[0] = runner(FIRST_BASE);
    game->runner_on[1] = runner(SHORTSTOP);
    // Tells the play with a fixed seed and counts the cues on its first line. As the seed is the
    // same each time, a different count can come just from the base or from the side at bat.
    const auto cue_count = [&](int32_t base)
    {
        game->clear_pbp_lists();
        seed_random_generator(5);
        // This narrator counts bases from 1, unlike narrate_runner_advance(): base 2 is the man in
        // runner_on[1], which is why Baird is expected below.
        game->narrate_runner_going(base, 0);
        const auto* pbp = static_cast<GAME_PBP*>(game->pbp_lines.items[0]);
        return pbp->sound_cues.count;
    };
    game->batting_side = 1;
    EXPECT_EQ(cue_count(2), 1);
    EXPECT_EQ(cue_count(1), 0);
    game->batting_side = 0;
    EXPECT_EQ(cue_count(2), 0);
    // Answer 3 of 4 picks a text that contains the runner's name. The search runs within the same
    // expression because the returned list is a temporary.
    EXPECT_NE(narrate({number(3, 4)}, [&] { game->narrate_runner_going(2, 0); }).front().find("Baird"),
              std::string::npos);
}

TEST_F(GamePlayNarrators, PickoffsAndTheCatchersThrow)
{
    game->runner_on[2] = runner(SHORTSTOP);
    // The base is again an index, so 2 is third, and the second number 1 means that the runner is
    // out. The next two calls ask for first base while it is still empty and must stay silent.
    EXPECT_EQ(narrate({}, [&] { game->narrate_pickoff_throw(2, 1); }), LINES{t(PBP_TEXT_PICKOFF_THIRD_OUT)});
    EXPECT_EQ(narrate({}, [&] { game->narrate_pickoff_throw(0, 1); }), LINES{});
    EXPECT_EQ(narrate({}, [&] { game->narrate_catcher_pickoff(0, 0); }), LINES{});
    game->runner_on[0] = runner(FIRST_BASE);
    // Result 2 is the throw that goes wrong. The same result for index 1 is silent below, since
    // nobody stands on second: the runner is looked up before the result is told.
    EXPECT_EQ(narrate({}, [&] { game->narrate_catcher_pickoff(0, 2); }), LINES{t(PBP_TEXT_CATCHER_PICKOFF_ERROR)});
    EXPECT_EQ(narrate({}, [&] { game->narrate_catcher_pickoff(1, 2); }), LINES{});
}

TEST_F(GamePlayNarrators, TheCollisionAtThePlateNamesTheCatcher)
{
    game->runner_on[2] = runner(SHORTSTOP);
    game->home_plate_collision = 1;
    // The pitcher is set as second fielder on purpose: the man named in the collision must still
    // be the catcher, Cole, and not whoever the field points to.
    game->second_fielder = POSITION_PITCHER;
    for (const LINES& told : over_seeds(40, [&] { game->narrate_runner_throw(3, 1, 0, 0, 0); }))
    {
        ASSERT_GE(told.size(), 3u);
        EXPECT_NE(told.back().find("Cole"), std::string::npos) << told.back();
        EXPECT_NE(told.back().find("OUT!"), std::string::npos);
    }
    game->home_plate_collision = 0;
}

TEST_F(GamePlayNarrators, ASafeTagUpFromSecondShowsNoThrow)
{
    game->runner_on[1] = runner(SHORTSTOP);
    game->fielder = POSITION_RIGHT_FIELD;
    // The search is for a piece of text, so it bars a whole family of numbers: 26 itself and 260
    // to 269. For this play, the second runner narrator argument 0 means that he is safe.
    for (const LINES& told : over_seeds(40, [&] { game->narrate_runner_throw(2, 0, 1, 1, 0); }))
        for (const std::string& line : told)
            EXPECT_EQ(line.find("t26"), std::string::npos) << line;
    // The (nl) of the second text breaks the line in two.
    bool broken = false;
    // Whole lines are compared, so this sentence is found just when it stands alone. Were the text
    // left in one piece, the words would be there but the comparison would fail. One of the 60
    // seeds has to pick that text.
    for (const LINES& told : over_seeds(60, [&] { game->narrate_runner_throw(2, 0, 1, 1, 0); }))
        broken = broken || holds(told, "so Reyes does not risk a throw...");
    EXPECT_TRUE(broken);
}

TEST_F(GamePlayNarrators, BuntsFromTheTakeToTheSqueeze)
{
    // Three balls before the pitch: a bunt taken for a ball has to be told as the fourth, just as
    // the pitchout test counts from the board.
    game->balls = 3;
    EXPECT_EQ(narrate({coin(false), number(2, 3)}, [&] { game->narrate_bunt(BUNT_TAKEN, 0, 0); }).back(),
              "that's ball four!");
    EXPECT_EQ(game->text_context, 6);
    game->balls = 1;
    game->strikes = 1;
    EXPECT_EQ(narrate({}, [&] { game->narrate_bunt(BUNT_MISSED, BUNT_MISS_STRIKE, 0); }), LINES{t(PBP_TEXT_BUNT_MISSED)});
    // With the bases loaded the play at the plate on a squeeze has no tag text.
    game->runner_on[0] = runner(FIRST_BASE);
    game->runner_on[1] = runner(SHORTSTOP);
    game->runner_on[2] = runner(CENTER_FIELD - 1);
    // The catcher fields the ball, and all three bases are taken at this point. The runner from
    // third is forced, so touching the plate is enough; once first is emptied below he is no
    // longer forced and must be tagged, which brings the text back.
    set_ground_ball(POSITION_CATCHER);
    for (const LINES& told : over_seeds(30, [&] { game->narrate_bunt(BUNT_IN_PLAY, BUNT_SQUEEZE, 3); }))
        EXPECT_FALSE(holds(told, t(PBP_TEXT_FIELDER_TAG)));
    game->runner_on[0] = nullptr;
    for (const LINES& told : over_seeds(30, [&] { game->narrate_bunt(BUNT_IN_PLAY, BUNT_SQUEEZE, 3); }))
        EXPECT_TRUE(holds(told, t(PBP_TEXT_FIELDER_TAG)));
    // A squeeze whose batter is thrown out for the third out neither says the play was at
    // first nor that it worked.
    game->outs = 2;
    for (const LINES& told : over_seeds(30, [&] { game->narrate_bunt(BUNT_IN_PLAY, BUNT_SQUEEZE, 1); }))
    {
        EXPECT_FALSE(holds(told, "his only play is at first base..."));
        EXPECT_FALSE(holds(told, "The squeeze play worked!"));
    }
}

TEST_F(GamePlayNarrators, TheErrorCountLineOnlyInTheRegularSeason)
{
    set_ground_ball(POSITION_SHORTSTOP);
    game->batting_decision = 1;
    // Tells the same error over 60 seeds in a game of the given type and collects the lines that
    // speak of the count. rfind with position 0 tests just the start of a line, so the numbers and
    // names behind it do not matter.
    const auto count_lines = [&](int16_t type)
    {
        scheduled->game_type = type;
        std::set<std::string> found;
        for (const LINES& told : over_seeds(60, [&] { game->narrate_error(ERROR_FIELDING, POSITION_SHORTSTOP, 0, 0); }))
            for (const std::string& line : told)
                if (line.rfind("That's", 0) == 0 || line.rfind("He commits", 0) == 0)
                    found.insert(line);
        return found;
    };
    const std::set<std::string> regular = count_lines(GAME_TYPE_REGULAR_SEASON);
    EXPECT_TRUE(regular.count("That's his 1st error this year at shortstop...")) << regular.size();
    EXPECT_TRUE(regular.count("That's error number 1 for Shaw..."));
    // An empty set means something here because the regular season, told with the same 60 seeds,
    // has just given such lines.
    EXPECT_TRUE(count_lines(GAME_TYPE_EXHIBITION).empty());
    EXPECT_TRUE(count_lines(GAME_TYPE_PLAYOFF).empty());
    scheduled->game_type = GAME_TYPE_REGULAR_SEASON;
}

TEST_F(GamePlayNarrators, ANewFielderIsAnnouncedByHisPosition)
{
    // The announcement puts first name, nickname and surname together, so the first names are set
    // to known values. Position 10 at the end is no place in the field and gives no line.
    fielder_at(7)->set_first_name("Ray", database);
    fielder_at(6)->set_first_name("Jon", database);
    EXPECT_EQ(narrate({}, [&] { game->narrate_defensive_change(7); }), LINES{"Now in LF: Ray Lund..."});
    EXPECT_EQ(narrate({}, [&] { game->narrate_defensive_change(6); }), LINES{"Now at SS: Jon 'Whiz' Shaw..."});
    EXPECT_EQ(narrate({}, [&] { game->narrate_defensive_change(10); }), LINES{});
}

// ---- the game's story: half-innings, the final call, steals, new pitchers, home runs and
// the series ----
class GameStoryNarrators : public GamePlayNarrators
{
  protected:
    void SetUp() override
    {
        GamePlayNarrators::SetUp();
        teams[0]->name.assign("Boston");
        teams[1]->name.assign("Denver");
    }
    // Side 0 is the visitors and side 1 the home team, in the order in which box scores are read.
    // The fields are one byte wide, so runs must stay within 0 to 255.
    void score(int32_t away, int32_t home)
    {
        scheduled->runs0 = static_cast<uint8_t>(away);
        scheduled->runs1 = static_cast<uint8_t>(home);
    }
    // Sets the four totals of the half-inning just played. They are separate from the score on the
    // board, so a test has to keep score() and half() in agreement itself.
    void half(int32_t runs, int32_t hits, int32_t errors, int32_t left)
    {
        game->half_inning_runs = static_cast<int16_t>(runs);
        game->half_hits = static_cast<int16_t>(hits);
        game->half_errors = static_cast<int16_t>(errors);
        game->half_left_on_base = static_cast<int16_t>(left);
    }
    // One of the phrases names the top of the 4th, so the set fits just a test that sets inning 4
    // with the visitors at bat. It is built on first use and then shared.
    static const std::set<std::string>& closing_phrases()
    {
        static const std::set<std::string> phrases = {"That's three down...", "That retires the side...",
                                                      "The top of the 4th is over..."};
        return phrases;
    }
};

TEST_F(GameStoryNarrators, AOneTwoThreeHalfInningAtNoScoreSaysNoMore)
{
    scheduled->innings = 4;
    score(0, 0);
    half(0, 0, 0, 0);
    for (const LINES& told : over_seeds(40, [&] { game->narrate_half_inning_end(); }))
    {
        // Exactly three lines: a score line, which would be the fourth, is left out at 0-0 after a
        // half-inning in which nothing happened.
        ASSERT_EQ(told.size(), 3u);
        EXPECT_EQ(closing_phrases().count(told[0]), 1u) << told[0];
        EXPECT_EQ(told[1], "No runs, no hits, no errors.");
        EXPECT_EQ(told[2], "nobody left on...");
    }
}

TEST_F(GameStoryNarrators, HalfInningSummariesByRuns)
{
    // Two hits and an error, nobody scores, 2-1 for the visitors who bat.
    score(2, 1);
    // The order of the lines is fixed: the closing phrase, the totals, the runners left on, then
    // the score at place 3.
    half(0, 2, 1, 2);
    std::set<std::string> score_lines;
    for (const LINES& told : over_seeds(60, [&] { game->narrate_half_inning_end(); }))
    {
        ASSERT_GE(told.size(), 4u);
        EXPECT_EQ(told[1], "No runs, 2 hits, one error.");
        EXPECT_EQ(told[2], "two runners left on...");
        score_lines.insert(told[3]);
    }
    // Equality of sets asks for two things at once: no other score line may appear, and the 60
    // seeds must between them reach all three wordings.
    EXPECT_EQ(score_lines, (std::set<std::string>{"The Rovers lead this game, 2-1.",
                                                  "The score is still 2-1 in favor of the Rovers.",
                                                  "And Denver still trails this game, 2-1."}));
    // Five runs, two of them on the third-out play not yet on the board: a big inning, no
    // left-on-base line, and the score counts the two.
    score(3, 1);
    half(5, 4, 0, 3);
    // The half-inning's 5 runs already include these two, while the board shows 3. The summary has
    // to add the waiting runs to the board alone: 3 + 2 gives "5-1", and "5 runs" stays as it is.
    game->pending_runs.add(hitter(0, FIRST_BASE));
    game->pending_runs.add(hitter(0, SHORTSTOP));
    for (const LINES& told : over_seeds(30, [&] { game->narrate_half_inning_end(); }))
    {
        ASSERT_GE(told.size(), 4u);
        EXPECT_EQ(told[1], "BIG inning!");
        EXPECT_EQ(told[2], "they score 5 runs on 4 hits.");
        EXPECT_NE(told[3].find("5-1"), std::string::npos) << told[3];
    }
    // Without this the next part would tell its 1-1 tie as 3-1.
    game->pending_runs.clear();
    // A single run that ties the game at one: the escape line is told after the bases are
    // left loaded, and the tie reads "run apiece".
    score(1, 1);
    half(1, 2, 0, 3);
    bool apiece = false;
    for (const LINES& told : over_seeds(60, [&] { game->narrate_half_inning_end(); }))
    {
        ASSERT_GE(told.size(), 4u);
        EXPECT_EQ(told[1], "they leave the bases loaded...");
        EXPECT_TRUE(told[2] == "Pike gets out of a jam nicely..." || told[2] == "Pike works out of the jam...") << told[2];
        apiece = apiece || told.back() == "And the game is now tied at 1 run apiece.";
    }
    EXPECT_TRUE(apiece);
}

TEST_F(GameStoryNarrators, TheFinalCall)
{
    // An eight-run win destroys; a seven-run win wins it or beats.
    score(1, 9);
    for (const LINES& told : over_seeds(20, [&] { game->narrate_game_end(); }))
        EXPECT_EQ(told.back(), "Denver destroys Boston, 9 to 1.");
    score(1, 8);
    for (const LINES& told : over_seeds(20, [&] { game->narrate_game_end(); }))
        EXPECT_TRUE(told.back() == "Denver wins it, 8 to 1." || told.back() == "Denver beats Boston, 8 to 1.")
            << told.back();
    // The home starter alone, no hit allowed: a perfect game with 27 batters, no walk and no
    // error, else a no-hitter.
    BASIC_PITCHING_STATS line;
    // Twenty-seven batters are three for each of nine innings, which means that nobody reached
    // base. The other fields of the line stay at their defaults, so there is no walk.
    line.bf = 27;
    line.k = 10;
    // The pitcher points at a local object. The link is cut at the end of the test, before the
    // object goes out of scope.
    home_pitcher()->game_pitching_line = &line;
    home_pitcher()->set_first_name("Al", database);
    game->pitchers_used[1].add(home_pitcher());
    score(0, 2);
    scheduled->hits0 = 0;
    // auto makes a copy of the first run. The vector it comes from is a temporary and is gone at
    // the end of the statement, so a reference would dangle.
    auto told = over_seeds(1, [&] { game->narrate_game_end(); }).front();
    EXPECT_TRUE(holds(told, "Al Pike HAS PITCHED A PERFECT GAME!"));
    EXPECT_TRUE(holds(told, "but not before he waved to the crowd!"));
    EXPECT_TRUE(holds(told, "striking out 10!"));
    // A single home error, with still no hit, is enough to turn the perfect game into a no-hitter.
    scheduled->errors1 = 1;
    told = over_seeds(1, [&] { game->narrate_game_end(); }).front();
    EXPECT_TRUE(holds(told, "Al Pike HAS PITCHED A NO-HITTER!"));
    // Six hits allowed: the shutout with the loser's hits; nine strikeouts are no "What a game".
    scheduled->errors1 = 0;
    // The hits are set in the pitcher's line and in the game record, so the two sources agree
    // whichever the narrator reads.
    line.ha = 6;
    line.k = 9;
    scheduled->hits0 = 6;
    told = over_seeds(1, [&] { game->narrate_game_end(); }).front();
    EXPECT_TRUE(holds(told, "Al Pike shuts out Boston on 6 hits,"));
    EXPECT_EQ(told.back(), "striking out 9!");
    game->pitchers_used[1].clear();
    home_pitcher()->game_pitching_line = nullptr;
}

TEST_F(GameStoryNarrators, AStealCalledOffTakesItsAnnouncementBack)
{
    game->runner_on[0] = runner(FIRST_BASE);
    game->clear_pbp_lists();
    game->add_pbp_line("he is going!");
    game->add_pbp_line("the pitch...");
    // Builds by hand what a delivery would leave: the announcement at place 0 and its index
    // remembered. Kind 4 is the steal called off. It must remove just that line, keep the pitch,
    // and set the index back to -1 so that nothing is removed twice.
    game->steal_line_index = 0;
    game->held_runner = runner(FIRST_BASE);
    game->narrate_steal(4, 0, 0, 0);
    EXPECT_EQ(lines(), LINES{"the pitch..."});
    EXPECT_EQ(game->steal_line_index, -1);
    // With a human at the batting side's controls the called-off line follows.
    game->manual_batting[game->batting_side] = 1;
    game->steal_line_index = 7; // past the lines: nothing is removed
    game->narrate_steal(4, 0, 0, 0);
    EXPECT_EQ(lines(), (LINES{"the pitch...", t(PBP_TEXT_STEAL_CALLED_OFF)}));
    game->manual_batting[game->batting_side] = 0;
}

TEST_F(GameStoryNarrators, AStolenBaseAndAThrowOutCountTheSeason)
{
    game->runner_on[0] = runner(FIRST_BASE);
    game->fielder = POSITION_SECOND_BASE;
    // His first steal of the season: 1st, 100 percent, one of the first four texts.
    std::set<std::string> season;
    // The second argument tells whether the runner was thrown out: 0 here, 1 in the catcher's
    // batches below. The steal being told already counts, so a season with none before it reads as
    // his first.
    for (const LINES& told : over_seeds(60, [&] { game->narrate_steal(1, 0, 1, 0); }))
        season.insert(told.back());
    EXPECT_EQ(season, (std::set<std::string>{"Cobb collects stolen base number 1...", "Cobb steals base number 1 this season...",
                                             "Cobb steals his 1st base this year...",
                                             "That's his 1st stolen base this year..."}));
    // A catcher with two earlier attempts against him and none thrown out: 1 of 3, 33.
    BASIC_FIELDING_STATS earlier;
    // Year, league and position are filled in to match this season behind the plate. With sba at 2
    // and this attempt added, one man caught of three gives 33 percent.
    earlier.year = static_cast<int16_t>(league->season_year);
    earlier.league_id = league->league_id;
    earlier.position = POSITION_CATCHER;
    earlier.sba = 2;
    // The list gets a copy on the heap, because it keeps the pointer after the local record is
    // gone.
    fielder_at(2)->yearly_fielding_records.add(new BASIC_FIELDING_STATS(earlier));
    std::set<std::string> catcher;
    for (const LINES& told : over_seeds(60, [&] { game->narrate_steal(1, 1, 0, 0); }))
        catcher.insert(told.back());
    EXPECT_EQ(catcher, (std::set<std::string>{"Cole has gunned down 1 of 3 base-stealers this season, that's 33%...",
                                              "Cole has thrown out runners at a 33 percent clip this year...",
                                              "Cole is 1 for 3 in throwing out runners this season..."}));
    scheduled->game_type = GAME_TYPE_EXHIBITION;
    for (const LINES& told : over_seeds(20, [&] { game->narrate_steal(1, 1, 0, 0); }))
        EXPECT_EQ(told.back().find("Cole"), std::string::npos);
    scheduled->game_type = GAME_TYPE_REGULAR_SEASON;
}

TEST_F(GameStoryNarrators, PitchersAreIntroducedAsStartersOrRelievers)
{
    game->pitchers_used[1].add(home_pitcher());
    league->league_state = 1; // spring training: no starter is introduced
    EXPECT_EQ(narrate({}, [&] { game->narrate_pitcher_introduction(); }), LINES{});
    // The list now holds two men and the second becomes the current pitcher, which makes him a
    // reliever: he is introduced even though the starter was not. The 2 in throws reads as "LHP".
    game->pitchers_used[1].add(pitcher(1, FIRST_STARTER + 1));
    game->current_pitcher = pitcher(1, FIRST_STARTER + 1);
    name(game->current_pitcher, "Vance");
    game->current_pitcher->set_first_name("Bo", database);
    game->current_pitcher->throws = 2;
    const LINES told = narrate({}, [&] { game->narrate_pitcher_introduction(); });
    ASSERT_FALSE(told.empty());
    EXPECT_EQ(told.front(), "Now pitching for Denver: LHP Bo Vance...");
    game->pitchers_used[1].clear();
    game->current_pitcher = home_pitcher();
}

TEST_F(GameStoryNarrators, ALongHomeRunIsCalledShort)
{
    game->ball_distance = 450;
    game->ball_type = BALL_TYPE_FLY_BALL;
    game->fielder = POSITION_CENTER_FIELD;
    for (const LINES& told : over_seeds(20, [&] { game->narrate_home_run(0, 0); }))
    {
        ASSERT_GE(told.size(), 3u);
        // Compares the last three lines in order and leaves open what is told before them. The
        // size check above is needed, since end() - 3 must not fall before the beginning.
        EXPECT_EQ((LINES{told.end() - 3, told.end()}),
                  (LINES{t(PBP_TEXT_SWING), t(PBP_TEXT_LONG_DRIVE_CALL), t(PBP_TEXT_LONG_DRIVE_REMARK)}));
    }
    // One less than 450, so the pair of batches fixes the limit exactly: 450 is already a long
    // drive, 449 is not.
    game->ball_distance = 449;
    for (const LINES& told : over_seeds(20, [&] { game->narrate_home_run(0, 0); }))
        EXPECT_FALSE(holds(told, t(PBP_TEXT_LONG_DRIVE_CALL)));
}

TEST_F(GameStoryNarrators, APlayoffGameEndsWithTheSeries)
{
    scheduled->game_type = GAME_TYPE_PLAYOFF;
    league->playoffs.max_round = 2;
    league->playoffs.round_names[0].assign("Semifinal");
    league->playoffs.round_names[1].assign("Final");
    auto* fixture = new PLAYOFF_FIXTURE();
    // The fixture names Denver, side 1 of the game, as its first team. result0 therefore counts
    // Denver's wins, and the narrator has to match by team id and not by side.
    fixture->team_id0 = static_cast<uint32_t>(teams[1]->team_id);
    fixture->team_id1 = static_cast<uint32_t>(teams[0]->team_id);
    fixture->best_of = 7;
    fixture->round = 0;
    // The record is the one before this game. Denver wins 4-1, so 2-3 is told as 3-3; with 3
    // below, the win is the fourth, which decides a best of seven.
    fixture->result0 = 2;
    fixture->result1 = 3;
    league->playoff_fixtures.add(fixture);
    score(1, 4); // the home side (team_id0) wins: 3-3
    EXPECT_EQ(narrate({}, [&] { game->narrate_playoff_series(); }), LINES{"Denver ties up the Semifinal, it's 3-3 now!"});
    fixture->result0 = 3;
    EXPECT_EQ(narrate({}, [&] { game->narrate_playoff_series(); }),
              (LINES{"So Denver wins the Semifinal and advances to the Final!", "Congratulations!"}));
    EXPECT_EQ(fixture->result0, 3) << "the series record is the end-of-game step's to change";
    // Rounds count from zero and max_round is 2, so round 1 is the last: the winner takes the
    // title and does not advance.
    fixture->round = 1;
    const LINES told = narrate({}, [&] { game->narrate_playoff_series(); });
    EXPECT_EQ(told, (LINES{"DENVER WINS THE FINAL!", "DENVER WINS THE FINAL!", "DENVER WINS THE FINAL!",
                           "Another VORN season in the books. And this year Denver is the winner! Congratulations!"}));
    scheduled->game_type = GAME_TYPE_REGULAR_SEASON;
    EXPECT_EQ(narrate({}, [&] { game->narrate_playoff_series(); }), LINES{});
}

// ---- after the plate appearance ----
class GameHighlights : public GameStoryNarrators
{
  protected:
    void SetUp() override
    {
        GameStoryNarrators::SetUp();
        batter()->set_first_name("Tom", database);
        // The lines are members of the fixture and live as long as the test does, so the players
        // may point at them. Googletest makes a new fixture object for each test, so the counts
        // start afresh.
        batter()->game_batting_line = &line;
        home_pitcher()->game_pitching_line = &pitching;
    }
    void TearDown() override
    {
        // The links are cut before the base class tears down the game, so that no player still
        // points into this object when it is destroyed.
        batter()->game_batting_line = nullptr;
        home_pitcher()->game_pitching_line = nullptr;
        game->pending_runs.clear();
        GameStoryNarrators::TearDown();
    }
    // Replaces the waiting runs with n different men from neighbouring slots, beginning with the
    // one in the first-base slot. scoring(0) leaves nobody, which is how a hit without a run is
    // set up.
    void scoring(int32_t n)
    {
        game->pending_runs.clear();
        for (int32_t i = 0; i < n; ++i)
            game->pending_runs.add(hitter(0, FIRST_BASE + i));
    }
    std::vector<LINES> tell(int32_t outcome, int32_t seeds = 40)
    {
        return over_seeds(seeds, [&] { game->narrate_at_bat_highlights(outcome); });
    }
    BASIC_BATTING_STATS line;
    BASIC_PITCHING_STATS pitching;
};

TEST_F(GameHighlights, AWalkOffNeedsTheHomeSideInTheNinth)
{
    scheduled->innings = 9;
    game->batting_side = 1;
    game->fielding_side = 0;
    // Level at 3-3 with one run waiting to be added: the hit puts the home side ahead, 4-3. The
    // same score in the eighth, further down, must not be called a walk-off, because the visitors
    // bat again.
    score(3, 3);
    scoring(1);
    line.h = 1;
    for (const LINES& told : tell(PA_SINGLE))
    {
        ASSERT_FALSE(told.empty());
        const std::string& call = told.front();
        EXPECT_TRUE(call.find("walk-off") != std::string::npos || call.find("game is over") != std::string::npos ||
                    call.find("sends them home") != std::string::npos)
            << call;
        EXPECT_NE(call.find("Tom Abel"), std::string::npos);
        for (const std::string& l : told)
            EXPECT_EQ(l.find("RBI number"), std::string::npos);
    }
    scheduled->innings = 8;
    for (const LINES& told : tell(PA_SINGLE))
        EXPECT_EQ(told.front().find("walk-off"), std::string::npos) << told.front();
}

TEST_F(GameHighlights, ARunnerWhoReachedOnAnErrorDrivesInNoRunInThePhrase)
{
    score(0, 5);
    scoring(2);
    // Two men score, but one of them is on base through an error. The phrase has to count the
    // other alone, so it reads as a one-run single and not as a two-run one.
    hitter(0, FIRST_BASE)->game.reached_on_error = 1;
    game->runs_unearned_on_play = 1;
    std::set<std::string> calls;
    for (const LINES& told : tell(PA_SINGLE, 60))
        calls.insert(told.front());
    for (const std::string& call : calls)
        EXPECT_TRUE(call.find("run-scoring single") != std::string::npos || call.find("RBI single") != std::string::npos)
            << call;
    hitter(0, FIRST_BASE)->game.reached_on_error = 0;
    game->runs_unearned_on_play = 0;
}

TEST_F(GameHighlights, HomeRunsByRunsAndInARow)
{
    score(0, 9);
    scoring(4);
    line.h = 1;
    line.hr = 1;
    for (const LINES& told : tell(PA_HOME_RUN))
        EXPECT_NE(told.front().find("GRAND SLAM"), std::string::npos) << told.front();
    // Down to one run, so that the grand slam call does not return in the batches about home runs
    // in a row.
    scoring(1);
    int32_t* recent = game->recent_outcomes[0];
    // Place 9 is the latest earlier batter and lower places lie further back. The home run being
    // told is not in the list: two entries and this one make three in a row, and a third entry at
    // place 7 makes four.
    recent[9] = PA_HOME_RUN;
    recent[8] = PA_HOME_RUN;
    for (const LINES& told : tell(PA_HOME_RUN))
        EXPECT_TRUE(holds(told, "They go BACK-TO-BACK-TO-BACK!"));
    recent[7] = PA_HOME_RUN;
    for (const LINES& told : tell(PA_HOME_RUN))
        EXPECT_TRUE(holds(told, "They go BACK-TO-BACK-TO-BACK-TO-BACK! CRAZY!"));
    // The single at place 8 breaks the row, so the home run still standing at place 7 must not
    // count: just place 9 and the present one are left.
    recent[8] = PA_SINGLE;
    for (const LINES& told : tell(PA_HOME_RUN))
        EXPECT_TRUE(holds(told, "They go deep BACK-TO-BACK!"));
}

TEST_F(GameHighlights, TheFirstHitTheCycleAndTheStreak)
{
    score(0, 2);
    scoring(0);
    // The hit being told is already in the totals, so 1 means the team's first. The inning then
    // chooses the words: nothing in the 3rd, the first hit in the 5th, the broken no-hitter in the
    // 7th.
    scheduled->hits0 = 1;
    line.h = 1;
    const auto first_hit = [&](int32_t inning)
    {
        scheduled->innings = static_cast<uint8_t>(inning);
        std::set<std::string> found;
        for (const LINES& told : tell(PA_SINGLE, 10))
            for (const std::string& l : told)
                if (l.find("first hit") != std::string::npos || l.find("no-hitter") != std::string::npos)
                    found.insert(l);
        return found;
    };
    EXPECT_TRUE(first_hit(3).empty());
    EXPECT_EQ(first_hit(5), (std::set<std::string>{"That's the first hit of the ballgame for the Rovers."}));
    EXPECT_EQ(first_hit(7), (std::set<std::string>{"Gone is the no-hitter. Abel breaks it up!"}));
    // A single completes the cycle; a second single tells nothing more.
    scheduled->hits0 = 4;
    // Singles are what remains of the hits: 4 less a double, a triple and a homer leaves 1, so
    // this single completes the cycle. With 5 hits the remainder is 2, and the cycle was complete
    // before.
    line.h = 4;
    line.d = 1;
    line.t = 1;
    line.hr = 1;
    for (const LINES& told : tell(PA_SINGLE, 10))
        EXPECT_TRUE(holds(told, "HE HAS HIT FOR THE CYCLE!"));
    line.h = 5;
    for (const LINES& told : tell(PA_SINGLE, 10))
        EXPECT_FALSE(holds(told, "HE HAS HIT FOR THE CYCLE!"));
}

TEST_F(GameHighlights, AThirdStrikeoutTodayIsTheHatTrick)
{
    line.k = 3;
    pitching.k = 2;
    int32_t hat_tricks = 0, pitcher_lines = 0;
    for (const LINES& told : tell(PA_STRIKEOUT, 100))
    {
        hat_tricks += holds(told, "Tom Abel strikes out for the third time today, that's the hat-trick!") ? 1 : 0;
        // The batter's own line also says "today", so the pitcher's lines are told apart by the
        // missing "Abel".
        for (const std::string& l : told)
            pitcher_lines += l.find("today") != std::string::npos && l.find("Abel") == std::string::npos ? 1 : 0;
    }
    // A strikeout may be told from the batter's or the pitcher's side, and both lower bounds
    // together show that neither crowds out the other over 100 seeds.
    EXPECT_GT(hat_tricks, 30);
    EXPECT_GT(pitcher_lines, 10);
    // Ten strikeouts by the pitcher today: always his line.
    pitching.k = 10;
    for (const LINES& told : tell(PA_STRIKEOUT, 30))
    {
        ASSERT_EQ(told.size(), 1u);
        EXPECT_EQ(told.front().find("Abel"), std::string::npos) << told.front();
    }
}
} // namespace
