// The text conditions on the game, read through the game's own hooks, and the wiring of
// the text engine into the game's construction.
#include <string>
#include <vector>

#include "tests/sim/engine/game_text_fixture.h"
#include "tests/text/fake_text_game.h"
#include "sim/engine/game_text_hooks.h"
#include "sim/playbyplay/narrator_text_categories.h"
#include "util/random_numbers.h"

namespace
{
using namespace game_text_fixture;

class GameTextConditionsTest : public GameTextFixture
{
  public:
    // Whether a text whose one condition is (id, value) may be chosen for the game and
    // team (the team only when given).
    bool holds(int32_t id, double value, const TEAM* team)
    {
        new_engine();
        add_category(20, "yes", {{id, value}});
        CONTEXT context = {{game.get(), GAME_OBJECT}};
        if (team != nullptr)
            context.emplace_back(team, TEAM_OBJECT);
        return ask(20, context) == "yes";
    }
};

struct CONDITION_ROW
{
    int32_t id;
    double value;
    bool holds;
};

TEST_F(GameTextConditionsTest, GameConditionsReadTheGame)
{
    // Count 0-2 with one out, runners on first and third, the home side ahead 3 to 1; a
    // screwball at the belt; a deep fly to right-centre that the centre fielder takes
    // with some running; the commentary's play code 3.
    game->balls = 0;
    game->strikes = 2;
    game->outs = 1;
    game->runner_on[0] = hitter(0, SHORTSTOP);
    game->runner_on[2] = hitter(0, FIRST_BASE);
    scheduled->runs0 = 1;
    scheduled->runs1 = 3;
    game->current_pitch = new PITCH();
    game->current_pitch->pitch_type = 4;
    game->current_pitch->row = 4;
    game->ball_depth = 3;
    game->range_class = 2;
    game->fielder = 8;
    game->ball_sector = 4;
    game->infield_lane = 5;
    game->series_sweep_pending = 1;
    game->text_context = 3;

    const std::vector<CONDITION_ROW> rows = {
        {43, 4, true},  {43, 5, false}, {44, 1, true},  {44, 0, false}, {45, 1, false}, {45, 0, true},
        {46, 1, false}, {46, 0, true},  {47, 1, false}, {47, 0, true},  {48, 1, false}, {49, 1, false},
        {50, 1, true},  {50, 0, false}, {51, 0, true},  {52, 1, false}, {53, 1, false}, {54, 1, false},
        {54, 0, true},  {55, 3, true},  {55, 2, false}, {56, 2, true},  {56, 4, false}, {57, 8, true},
        {57, 6, false}, {57, 11, true}, {57, 10, false}, {57, 12, false}, {58, 4, true}, {58, 3, false},
        {59, 4, true},  {59, 5, false}, {60, 0, true},  {60, 1, false}, {61, 2, true},  {61, 1, false},
        {68, 1, true},  {68, 0, false}, {69, 1, true},  {69, 0, false}, {70, 1, true},  {70, 2, false},
        {71, 3, true},  {71, 0, false}, {73, 0, true},
    };
    for (const CONDITION_ROW& row : rows)
        EXPECT_EQ(holds(row.id, row.value, nullptr), row.holds) << "condition " << row.id << " value " << row.value;

    // Who is ahead depends on the team of the text.
    EXPECT_TRUE(holds(62, 1, teams[1]));
    EXPECT_FALSE(holds(62, 0, teams[1]));
    EXPECT_FALSE(holds(62, 1, teams[0]));
    EXPECT_TRUE(holds(62, 0, teams[0]));
    EXPECT_TRUE(hooks.errors.empty());
}

TEST_F(GameTextConditionsTest, OtherSituationsOfTheGame)
{
    struct SITUATION
    {
        const char* name;
        void (*set)(GAME&, GameTextFixture&);
        std::vector<CONDITION_ROW> rows;
    };
    const std::vector<SITUATION> situations = {
        {"bases loaded, 3-1, two outs",
         [](GAME& g, GameTextFixture& f) {
             for (int32_t base = 0; base < 3; ++base)
                 g.runner_on[base] = f.hitter(0, base);
             g.balls = 3;
             g.strikes = 1;
             g.outs = 2;
         },
         {{47, 1, true}, {45, 1, true}, {44, 0, true}, {46, 0, true}, {73, 0, false}, {69, 2, true}}},
        {"full count, runner on second",
         [](GAME& g, GameTextFixture& f) {
             g.runner_on[1] = f.hitter(0, SHORTSTOP);
             g.balls = 3;
             g.strikes = 2;
         },
         {{46, 1, true}, {51, 1, true}, {45, 0, true}, {54, 0, true}}},
        {"second and third, then first and second, then third alone",
         [](GAME& g, GameTextFixture& f) {
             g.runner_on[1] = f.hitter(0, SHORTSTOP);
             g.runner_on[2] = f.hitter(0, FIRST_BASE);
         },
         {{52, 1, true}, {53, 1, false}, {49, 1, false}}},
        {"first and second",
         [](GAME& g, GameTextFixture& f) {
             g.runner_on[0] = f.hitter(0, SHORTSTOP);
             g.runner_on[1] = f.hitter(0, FIRST_BASE);
         },
         {{49, 1, true}, {48, 1, false}}},
        {"first alone", [](GAME& g, GameTextFixture& f) { g.runner_on[0] = f.hitter(0, SHORTSTOP); },
         {{48, 1, true}, {54, 1, false}}},
        {"third alone", [](GAME& g, GameTextFixture& f) { g.runner_on[2] = f.hitter(0, SHORTSTOP); },
         {{53, 1, true}, {54, 0, true}}},
        {"a ball handled by the shortstop", [](GAME& g, GameTextFixture&) { g.fielder = 6; },
         {{57, 10, true}, {57, 11, false}, {57, 6, true}}},
        {"no pitch in flight: pitch conditions passed over", [](GAME&, GameTextFixture&) {},
         {{43, 9, true}, {70, 2, true}, {69, 0, true}, {68, 0, true}, {54, 1, true}}},
    };
    for (const SITUATION& situation : situations)
    {
        game = make_game();
        situation.set(*game, *this);
        for (const CONDITION_ROW& row : situation.rows)
            EXPECT_EQ(holds(row.id, row.value, nullptr), row.holds)
                << situation.name << ": condition " << row.id << " value " << row.value;
    }
    EXPECT_TRUE(hooks.errors.empty());
}

TEST_F(GameTextConditionsTest, FactsCarryTheInjuryTextAndTheHomeTeam)
{
    game->injury_text.assign("running the bases");
    TEXT_GAME_FACTS facts;
    ASSERT_TRUE(text_game_hooks().read_game(game.get(), facts));
    EXPECT_EQ(std::string(facts.injury_text.c_str()), "running the bases");
    EXPECT_EQ(facts.home_team_id, teams[1]->team_id);
    EXPECT_FALSE(text_game_hooks().read_game(nullptr, facts));
    new_engine();
    add_category(2, "hurt [%injuryevent]");
    EXPECT_EQ(ask(2, {{game.get(), GAME_OBJECT}}), "hurt running the bases");
}

TEST_F(GameTextConditionsTest, AWatchedGameStartsTheCommentaryAfreshABackgroundGameDoesNot)
{
    // A category of the commentary and one only the day's news asks for.
    TEXT_OBJECT* text = add_category(PBP_TEXT_SITUATION, "once", {});
    text->only_once_per_x2 = 1;
    TEXT_OBJECT* news = add_category(3, "news once", {});
    news->only_once_per_x2 = 1;
    EXPECT_EQ(ask(PBP_TEXT_SITUATION, {}), "once");
    EXPECT_NE(ask(PBP_TEXT_SITUATION, {}), "once");
    EXPECT_EQ(ask(3, {}), "news once");

    options.auto_play = 1;
    game = make_game();
    EXPECT_EQ(text->usage_count, 1);
    EXPECT_NE(ask(PBP_TEXT_SITUATION, {}), "once");

    // The watched game starts its commentary afresh, drawing nothing for the play, and
    // leaves the news its usage.
    options.auto_play = 0;
    seed_random_generator(7);
    game = make_game();
    const int32_t after_watched = get_random_number(RANDOM_DRAW_MAX);
    EXPECT_EQ(text->usage_count, 0);
    EXPECT_EQ(ask(PBP_TEXT_SITUATION, {}), "once");
    EXPECT_EQ(news->usage_count, 1);
    EXPECT_NE(ask(3, {}), "news once");
    options.auto_play = 1;
    seed_random_generator(7);
    game = make_game();
    EXPECT_EQ(get_random_number(RANDOM_DRAW_MAX), after_watched);
}

TEST_F(GameTextConditionsTest, AWatchedGamesHalfInningFreesItsOncePerInningTexts)
{
    options.auto_play = 0;
    game = make_game();
    TEXT_OBJECT* text = add_category(PBP_TEXT_SITUATION, "once an inning", {});
    text->only_once_per_x1 = 1;
    TEXT_OBJECT* news = add_category(4, "news once an inning", {});
    news->only_once_per_x1 = 1;
    EXPECT_EQ(ask(PBP_TEXT_SITUATION, {}), "once an inning");
    EXPECT_NE(ask(PBP_TEXT_SITUATION, {}), "once an inning");
    EXPECT_EQ(ask(4, {}), "news once an inning");
    game->outs = 3;
    game->end_half_inning();
    EXPECT_EQ(ask(PBP_TEXT_SITUATION, {}), "once an inning");
    EXPECT_NE(ask(4, {}), "news once an inning");

    // A game played in the background leaves the commentary's state alone.
    options.auto_play = 1;
    game = make_game();
    EXPECT_NE(ask(PBP_TEXT_SITUATION, {}), "once an inning");
    game->end_half_inning();
    EXPECT_NE(ask(PBP_TEXT_SITUATION, {}), "once an inning");
}

TEST_F(GameTextConditionsTest, TheFirstGameInstallsItsHooksButLeavesAFakeInPlace)
{
    // The fixture has built a game: the real hooks are in.
    TEXT_GAME_FACTS facts;
    game->outs = 2;
    ASSERT_TRUE(text_game_hooks().read_game(game.get(), facts));
    EXPECT_EQ(facts.outs, 2);
    EXPECT_FALSE(install_game_text_hooks());
    {
        FAKE_TEXT_GAME_HOOKS fake;
        game = make_game();
        EXPECT_EQ(&text_game_hooks(), &fake);
    }
    // The fake put the real hooks back when it left.
    game = make_game();
    ASSERT_TRUE(text_game_hooks().read_game(game.get(), facts));
    EXPECT_EQ(facts.outs, 0);
    // With nothing installed, building a game installs them.
    install_text_game_hooks(nullptr);
    EXPECT_FALSE(text_game_hooks().read_game(game.get(), facts));
    game = make_game();
    EXPECT_TRUE(text_game_hooks().read_game(game.get(), facts));
}
} // namespace
