// Ground-ball double plays and the triple play: the chance of each kind, who is credited,
// where the runners end up, and the lines of batter and pitcher.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "util/engine.h"
#include "model/database/injury.h"
#include "model/database/person_name.h"
#include "model/world/world.h"
#include "model/players/player.h"
#include "model/world/league.h"
#include "sim/engine/game.h"
#include "tests/sim/engine/ground_ball_fixture.h"
#include "util/random_numbers.h"

namespace
{
using game_fixture::CLEAN;
using game_fixture::GroundBallFixture;

class DoublePlay : public GroundBallFixture
{
  protected:
    void SetUp() override
    {
        GroundBallFixture::SetUp();
        const int32_t turn[10] = {0, 40, 50, 60, 100, 70, 80, 0, 0, 0};
        const char* const last_names[7] = {"", "Pitt", "Katz", "Furst", "Segal", "Thurd", "Shore"};
        for (int32_t position = 1; position <= 6; ++position)
        {
            PLAYER* p = game->get_fielding_player(position);
            ASSERT_NE(p, nullptr);
            name_entries[position].text.assign(last_names[position]);
            p->set_last_name_entry(&name_entries[position]);
            p->fielding_ratings.turn_doubleplay = static_cast<uint8_t>(turn[position]);
            ASSERT_EQ(p->game.game_position, position);
        }
        game->get_fielding_player(2)->fielding_ratings.catcher_arm = 70;
        game->get_fielding_player(5)->fielding_ratings.infield_arm = 60;
        // Half the experience at short: his turn rating counts half.
        game->get_fielding_player(6)->fielding_experience[6] = 100;
        batter->running_ratings.speed = 20;
        runners[0]->running_ratings.speed = 30;
        game->batter_bats_left = 0;
    }

    void TearDown() override
    {
        // The entries live in the fixture; nobody may point at them afterwards.
        for (int32_t position = 1; position <= 6; ++position)
            if (PLAYER* p = game->get_fielding_player(position); p != nullptr)
                p->set_last_name_entry(nullptr);
        GroundBallFixture::TearDown();
    }

    PERSON_NAME name_entries[7];

    std::string names(const std::string& positions) const
    {
        std::string text;
        for (size_t i = 0; i < positions.size(); ++i)
        {
            if (i > 0)
                text += "-";
            text += game->get_fielding_player(positions[i] - '0')->get_last_name();
        }
        return text;
    }
};

struct CHANCE_CASE
{
    const char* name;
    int32_t kind;
    int32_t runners, going;
    int32_t fielder, direction, depth, difficulty, speed, infield;
    bool bats_left;
    double modifier;
    std::vector<std::pair<int32_t, int32_t>> before_roll;
    int32_t range;
    int32_t chance;
};

// Each kind's roll succeeds exactly up to its chance. A league modifier of 1.0 stands for
// the real game's rate, which the base chances reach at 1.2 times their value: at 1.0 the
// leagues of new worlds turned 15% too few in their first season.
TEST_F(DoublePlay, EachKindSucceedsUpToItsChance)
{
    const CHANCE_CASE cases[] = {
        // (turn(SS) 80 + catcher's arm 70 - speed 20 + 100) x factor 120 %
        {"home to first, shortstop, infield in", 17, 7, 0, 6, 4, 1, 1, 1, 2, false, 1.0, {CLEAN}, 1200, 276},
        // (arm 60 + catcher's arm 70 - 2 x speed 20 + 450 under Third In) x 120 %
        {"home to first, third baseman, third in", 17, 7, 0, 5, 2, 1, 1, 1, 4, false, 1.0, {CLEAN}, 1200, 648},
        // 600 + 300 - 150 - 3 x 20 + T(2B) 100 + T(SS) 40 / 2
        {"second to short to first", 18, 1, 0, 4, 4, 2, 1, 1, 1, false, 1.0, {CLEAN, CLEAN}, 1200, 810},
        // 720 + 150 + 300 - 300 - 30 - 100 - 60 + T(SS) 40 + T(2B) 100 / 2
        {"short to second to first, hard, left-handed batter, modifier", 18, 1, 0, 6, 4, 2, 2, 2, 1, true, 1.2,
         {CLEAN, {3, 13}, CLEAN}, 1200, 770},
        // 600 + 300 - 180 - 60 + T(P) 40 + T(SS) 40 / 2, then -200 with the infield in
        {"pitcher to short to first, infield in", 18, 1, 0, 1, 5, 0, 0, 1, 2, false, 1.0, {CLEAN, {2, 4}, CLEAN},
         1200, 520},
        // 540 + (400 - 600) - 0, then T(1B) 60 / 2 + T(SS) 40 / 2 - 2 x 20
        {"first to short and back", 20, 1, 0, 3, 8, 2, 3, 1, 1, false, 1.0, {CLEAN}, 1000, 350},
        // 420 - 2 x runner's speed 30 + T(1B) 60
        {"first, then second", 21, 1, 0, 3, 9, 2, 1, 1, 1, false, 1.0, {CLEAN}, 1000, 420},
        // 780 - 2 x 20 + T(3B) 70 - 100 with the infield in
        {"third, then first", 22, 3, 0, 5, 1, 2, 1, 1, 2, false, 1.0, {CLEAN}, 1100, 710},
    };
    for (const CHANCE_CASE& c : cases)
        for (const bool turned : {true, false})
        {
            SCOPED_TRACE(testing::Message() << c.name << (turned ? ", turned" : ", failed"));
            outlets.events.clear();
            game->pending_runs.clear();
            game->outs = 0;
            game->infield_positioning = c.infield;
            game->batter_bats_left = c.bats_left ? 1 : 0;
            league->league_totals_mod_double_plays = c.modifier;
            put_runners(c.runners, c.going);
            set_ball(c.fielder, c.direction, c.depth, c.difficulty, c.speed);
            std::vector<std::pair<int32_t, int32_t>> draws = c.before_roll;
            draws.push_back({turned ? c.chance : c.chance + 1, c.range});
            script_play(draws);
            game->play_double_play(c.kind, false);
            const game_fixture::RECORDED_EVENT event = first_event(GAME_EVENT_DOUBLE_PLAY);
            ASSERT_EQ(event.code, GAME_EVENT_DOUBLE_PLAY);
            EXPECT_EQ(event.details[3], turned ? 0 : 1);
            reset_random_generator();
        }
}

// The engine's factor scales the roll (and, for the play home, so does the league's
// modifier); the triple play has a factor of its own.
TEST_F(DoublePlay, TheEngineFactorsScaleTheRoll)
{
    get_engine_factors().GAME_DOUBLE_PLAY_FREQUENCY = 150;
    league->league_totals_mod_double_plays = 2.0;
    put_runners(7);
    game->infield_positioning = 2;
    set_ball(6, 4, 1, 1, 1);
    script_play({CLEAN, {828, 1200}}); // 230 at 150 % x 2.0 x the real game's level 1.2
    game->play_double_play(17, false);
    EXPECT_EQ(first_event(GAME_EVENT_DOUBLE_PLAY).details[3], 0);

    get_engine_factors().GAME_TRIPLE_PLAY_FREQUENCY = 200;
    outlets.events.clear();
    game->outs = 0;
    put_runners(3);
    set_ball(5, 1, 2, 1, 1);
    script_play({CLEAN, {(70 + 100) * 2, 1000}});
    game->try_ground_ball_triple_play(23);
    EXPECT_EQ(first_event(GAME_EVENT_TRIPLE_PLAY).details[1], 0);
    EXPECT_EQ(game->outs, 3);
}

struct PLAY_CASE
{
    const char* name;
    int32_t kind;
    bool hold;
    int32_t runners, going;
    int16_t outs;
    int32_t fielder, direction, depth, difficulty;
    std::vector<std::pair<int32_t, int32_t>> draws;
    std::vector<int32_t> details;
    const char* bases;
    int16_t outs_after;
    int32_t runs;
    const char* putouts;
    const char* assists;
    const char* double_plays; // credited, and the box score's text in that order
    const char* text;
};

TEST_F(DoublePlay, CreditsAndRunnersByKind)
{
    const PLAY_CASE cases[] = {
        {"home to first", 17, false, 7, 0, 0, 6, 4, 1, 1, {CLEAN, {1, 1200}}, {17, 4, 1, 0, 0}, "-12", 2, 0, "23", "26", "236", "623"},
        {"home to first with one out", 17, false, 7, 0, 1, 6, 4, 1, 1, {CLEAN, {1, 1200}}, {17, 4, 1, 0, 0}, "12-", 3, 0, "23", "26", "236", "623"},
        {"home to first by the first baseman", 17, false, 7, 0, 0, 3, 8, 1, 1, {CLEAN, {1, 1200}}, {17, 4, 1, 0, 0}, "-12", 2, 0, "23", "23", "23", "323"},
        {"home to first by the catcher", 17, false, 7, 0, 0, 2, 5, 0, 1, {CLEAN, {1, 1200}}, {17, 4, 1, 0, 0}, "-12", 2, 0, "23", "2", "23", "23"},
        {"home, but not first", 17, false, 7, 0, 0, 6, 4, 1, 1, {CLEAN, {1200, 1200}, {1, 3}}, {17, 4, 1, 1, 1}, "B12", 1, 0, "2", "6", "", ""},
        {"runner going home: never two", 17, false, 7, 4, 0, 6, 4, 1, 1, {CLEAN, {2, 3}}, {17, 4, 1, 1, 0}, "B12", 1, 0, "2", "6", "", ""},
        {"shortstop takes second himself", 18, false, 1, 0, 0, 6, 5, 2, 2, {CLEAN, {1, 12}, {1, 1200}}, {19, 2, 1, 0, 0}, "---", 2, 0, "36", "6", "36", "63"},
        {"second to short to first, runner scores", 18, false, 5, 0, 0, 4, 4, 2, 1, {CLEAN, CLEAN, CLEAN, {1, 1200}}, {18, 2, 1, 0, 0}, "---", 2, 1, "36", "46", "346", "463"},
        {"second to short to first, runner holds", 18, true, 5, 0, 0, 4, 4, 2, 1, {CLEAN, CLEAN, CLEAN, {1, 1200}}, {18, 2, 1, 0, 0}, "--3", 2, 0, "36", "46", "346", "463"},
        {"second to short, not first", 18, false, 1, 0, 0, 4, 4, 2, 1, {CLEAN, CLEAN, {1200, 1200}, {500, 500}}, {18, 2, 1, 1, 0}, "B--", 1, 0, "6", "4", "", ""},
        {"first to short and back", 20, false, 1, 0, 0, 3, 8, 1, 1, {CLEAN, CLEAN, {1, 1000}, {4, 10}}, {20, 2, 1, 0, 0}, "---", 2, 0, "36", "36", "36", "363"},
        {"first to short, pitcher covers", 20, false, 1, 0, 0, 3, 8, 1, 1, {CLEAN, CLEAN, {1, 1000}, {3, 10}}, {20, 2, 1, 0, 0}, "---", 2, 0, "16", "36", "136", "361"},
        {"first to short, not back", 20, false, 1, 0, 0, 3, 8, 1, 1, {CLEAN, CLEAN, {1000, 1000}, {2, 3}}, {20, 2, 1, 1, 1}, "B--", 1, 0, "6", "3", "", ""},
        {"first, then second", 21, false, 1, 0, 0, 3, 9, 2, 1, {CLEAN, {1, 1000}}, {21, 1, 2, 0, 0}, "---", 2, 0, "36", "3", "36", "36"},
        {"first, but not second", 21, false, 3, 0, 0, 3, 9, 2, 1, {CLEAN, {1000, 1000}, {1, 5}}, {21, 1, 2, 1, 1}, "-12", 1, 0, "3", "", "", ""},
        {"third, then first", 22, false, 3, 0, 0, 5, 1, 2, 1, {CLEAN, {1, 1100}}, {22, 3, 1, 0, 0}, "-1-", 2, 0, "35", "5", "35", "53"},
        {"third, but not first", 22, false, 7, 0, 0, 5, 1, 2, 1, {CLEAN, {1100, 1100}, {2, 4}}, {22, 3, 1, 1, 0}, "B1-", 1, 1, "5", "", "", ""},
    };
    for (const PLAY_CASE& c : cases)
    {
        SCOPED_TRACE(c.name);
        outlets.events.clear();
        game->pending_runs.clear();
        game->double_play_text[1] = KWEL_STRING();
        game->double_plays_turned[1] = 0;
        game->pa_ended_by_runner_play = 0;
        game->outs = c.outs;
        game->infield_positioning = 1;
        put_runners(c.runners, c.going);
        set_ball(c.fielder, c.direction, c.depth, c.difficulty, 1);
        remember_credits();
        const int32_t gdp_before = batter->game_batting_line != nullptr ? batter->game_batting_line->gdp : 0;
        const int32_t dp_before = pitcher->game_pitching_line != nullptr ? pitcher->game_pitching_line->dp : 0;
        script_play(c.draws);
        game->play_double_play(c.kind, c.hold);
        expect_play(GAME_EVENT_DOUBLE_PLAY, c.details, c.bases, c.outs_after, c.runs, c.putouts, c.assists);
        EXPECT_EQ(turned(false), c.double_plays);
        const bool two = c.details[3] == 0;
        EXPECT_EQ(std::string(game->double_play_text[1].c_str()), names(c.text));
        EXPECT_EQ(game->double_plays_turned[1], two ? 1 : 0);
        EXPECT_EQ(game->pa_ended_by_runner_play, two ? 1 : 0);
        ASSERT_NE(batter->game_batting_line, nullptr);
        ASSERT_NE(pitcher->game_pitching_line, nullptr);
        EXPECT_EQ(batter->game_batting_line->gdp - gdp_before, two ? 1 : 0);
        EXPECT_EQ(pitcher->game_pitching_line->dp - dp_before, two ? 1 : 0);
        reset_random_generator();
    }
    EXPECT_TRUE(hooks.errors.empty());
}

TEST_F(DoublePlay, TheGroundBallTriplePlay)
{
    struct CASE
    {
        const char* name;
        std::vector<std::pair<int32_t, int32_t>> draws;
        std::vector<int32_t> details;
        const char* bases;
        int16_t outs_after;
        const char* putouts;
        const char* assists;
        const char* triple_plays;
        const char* double_plays;
    } const cases[] = {
        {"three outs", {CLEAN, {1, 1000}}, {23, 0, 0}, "--3", 3, "345", "45", "345", ""},
        {"the batter beats the relay", {CLEAN, {1000, 1000}, {2, 2}}, {23, 1, 1}, "B-3", 2, "45", "5", "", "45"},
        {"the batter beats the relay, told the other way", {CLEAN, {1000, 1000}, {1, 2}}, {23, 1, 0}, "B-3", 2, "45", "5", "", "45"},
    };
    for (const CASE& c : cases)
    {
        SCOPED_TRACE(c.name);
        outlets.events.clear();
        game->outs = 0;
        game->triple_plays[1] = 0;
        game->double_plays_turned[1] = 0;
        game->triple_play_text[1] = KWEL_STRING();
        game->double_play_text[1] = KWEL_STRING();
        put_runners(7);
        set_ball(5, 1, 2, 1, 1);
        remember_credits();
        script_play(c.draws);
        game->try_ground_ball_triple_play(23);
        expect_play(GAME_EVENT_TRIPLE_PLAY, c.details, c.bases, c.outs_after, 0, c.putouts, c.assists);
        EXPECT_EQ(turned(true), c.triple_plays);
        EXPECT_EQ(turned(false), c.double_plays);
        const bool triple = c.outs_after == 3;
        EXPECT_EQ(game->triple_plays[1], triple ? 1 : 0);
        EXPECT_EQ(game->double_plays_turned[1], triple ? 0 : 1);
        EXPECT_EQ(std::string(game->triple_play_text[1].c_str()), triple ? "Thurd-Segal-Furst" : "");
        EXPECT_EQ(std::string(game->double_play_text[1].c_str()), triple ? "" : names("54"));
        reset_random_generator();
    }
}

// From the tree: two on, none out, a ball down the third-base line to a third baseman
// who turns two well enough.
TEST_F(DoublePlay, TheTreeTriesTheTriplePlayFirst)
{
    put_runners(3);
    set_ball(5, 1, 2, 1, 1);
    script_play({{69, 500}, CLEAN, {1, 1000}}); // below his turn rating of 70
    game->play_groundball();
    EXPECT_EQ(first_event(GAME_EVENT_TRIPLE_PLAY).code, GAME_EVENT_TRIPLE_PLAY);
    EXPECT_EQ(game->outs, 3);
    EXPECT_EQ(batter->game_batting_line->gdp, 1);

    outlets.events.clear();
    game->outs = 0;
    put_runners(3);
    script_play({{70, 500}, CLEAN, {1, 1100}});
    game->play_groundball();
    EXPECT_EQ(first_event(GAME_EVENT_TRIPLE_PLAY).code, 0);
    EXPECT_EQ(first_event(GAME_EVENT_DOUBLE_PLAY).details[0], 22);
}

TEST_F(DoublePlay, AnUnknownKindIsReportedAndCostsOneOut)
{
    put_runners(1);
    set_ball(6, 4, 2, 1, 1);
    game->play_double_play(19, false);
    ASSERT_EQ(hooks.errors.size(), 1u);
    EXPECT_EQ(hooks.errors[0], "Missing DP!");
    EXPECT_EQ(game->outs, 1);
    EXPECT_EQ(bases(), "1--");
    EXPECT_EQ(first_event(GAME_EVENT_DOUBLE_PLAY).code, 0);
}

// A runner who slides into second to break up the play can hurt the man covering the base,
// who then leaves the game; the runner is checked only when the pivot is unhurt.
TEST_F(DoublePlay, TheSlideIntoSecondCanHurtThePivot)
{
    INJURY* injury = new INJURY;
    injury->name = "sprained knee";
    injury->min_days = 1;
    injury->max_days = 600;
    injury->kind_flag1 = injury->kind_flag2 = injury->kind_flag3 = injury->kind_flag4 = 1;
    database->add_injury(injury);
    database->world->injuries_enabled = 1;
    PLAYER* shortstop = game->get_fielding_player(6);
    shortstop->prone_overall = shortstop->prone_leg = shortstop->prone_back = shortstop->prone_arm = 200;
    put_runners(1);
    set_ball(4, 4, 2, 1, 1);
    std::vector<int32_t> raw = {RANDOM_DRAW_MAX - 1, RANDOM_DRAW_MAX - 1, game_fixture::raw_draw(1200, 1200),
                                game_fixture::raw_draw(500, 500)};
    // From here every draw answers 1: he is hurt, as briefly as can be.
    raw.insert(raw.end(), 40, 0);
    script_random_draws(raw);
    game->play_double_play(18, false);
    EXPECT_EQ(first_event(GAME_EVENT_DOUBLE_PLAY).details[3], 1);
    EXPECT_EQ(shortstop->injury_is_injured, 1);
    EXPECT_NE(game->get_fielding_player(6), shortstop);
    EXPECT_EQ(runners[0]->injury_is_injured, 0);
    EXPECT_EQ(bases(), "B--");
}
} // namespace
