// The "game" tokens of the commentary over a real game of the fixture league.
#include <functional>
#include <string>
#include <vector>

#include "model/world/park.h"
#include "platform/folder.h"
#include "platform/translation.h"
#include "tests/common/test_files.h"
#include "tests/sim/engine/game_text_fixture.h"

namespace
{
using namespace game_text_fixture;

// Renders the bracketed "game" tokens of the commentary against a game whose fields are set by
// hand, and compares the resulting text word for word. Most tests are tables: a row puts the game,
// or the fixture objects around it, into a state, names the random draws the wording may take, and
// gives the expected text. Rendering goes through produce(), which builds a new engine per row and
// also fails when a row takes fewer or more draws than it lists. The tests that need several
// categories or another context call ask() on an engine they set up themselves.
class GameTextTokensTest : public GameTextFixture
{
};

// One row of a table. The setup runs just before rendering, and the draws are consumed in the
// order the tokens ask for them, left to right. An empty draw list is itself a check: the token
// must then choose its words without touching the random generator.
struct TOKEN_CASE
{
    const char* text;
    std::function<void(GAME&, GameTextFixture&)> setup;
    std::vector<int32_t> draws;
    const char* expected;
};

// Stands in for rows that test the game as the loop prepared it, so that the setup member is
// callable in all rows.
void no_setup(GAME&, GameTextFixture&) {}

TEST_F(GameTextTokensTest, PeopleAndPlacesTable)
{
    // A player token takes one draw to pick the form of the name, and this draw picks the last
    // name. A row therefore lists it once per player who is really named; a token that comes out
    // blank takes none.
    const int32_t name = last_name();
    // These helpers return the setup as a second lambda that captures by copy, because it runs in
    // the loop below, long after the helper's own parameters are gone. All three bases are
    // written, null for an empty one, and the runners are three different hitters.
    const auto bases = [](bool first, bool second, bool third) {
        return [=](GAME& g, GameTextFixture& f) {
            g.runner_on[0] = first ? f.hitter(0, SHORTSTOP) : nullptr;
            g.runner_on[1] = second ? f.hitter(0, FIRST_BASE) : nullptr;
            g.runner_on[2] = third ? f.hitter(0, LEFT_FIELD) : nullptr;
        };
    };
    // Side 0 at bat is the top of the inning and side 1 the bottom. The fielding side is kept as
    // the complement, so with side 1 the pair of team tokens turns from "Away v Home" into "Home v
    // Away".
    const auto inning = [](int32_t n, int16_t side) {
        return [=](GAME& g, GameTextFixture& f) {
            f.scheduled->innings = static_cast<uint8_t>(n);
            g.batting_side = side;
            g.fielding_side = static_cast<int16_t>(1 - side);
        };
    };
    // The runs go in as visitors, then home, but the token prints the higher number first:
    // score(2, 4) is expected as "4-2", and score(5, 3) as "5-3".
    const auto score = [](int32_t away, int32_t home) {
        return [=](GAME&, GameTextFixture& f) {
            f.scheduled->runs0 = static_cast<uint8_t>(away);
            f.scheduled->runs1 = static_cast<uint8_t>(home);
        };
    };
    // Several rows pin down fallbacks. A missing person or park gives a single blank. Without a
    // league the two award tokens differ: one is blank, the other falls back to a fixed award
    // name. A park name that itself contains a token is not expanded: it comes out with a blank
    // after the bracket and takes no draw. A token the game does not know, such as the mascot,
    // prints its own name without the brackets.
    const std::vector<TOKEN_CASE> cases = {
        {"[%game pitcher]", no_setup, {name}, "Pike"},
        {"[%game batter]", no_setup, {name}, "Abel"},
        {"[%GAME Batter] again", no_setup, {name}, "Abel again"},
        {"[%game base1]/[%game base2]/[%game base3]",
         [](GAME& g, GameTextFixture& f) {
             // Second base stays empty, so three tokens take two draws and the middle one leaves
             // the blank in "Baird/ /Cobb".
             g.runner_on[0] = f.hitter(0, SHORTSTOP);
             g.runner_on[2] = f.hitter(0, FIRST_BASE);
         },
         {name, name},
         "Baird/ /Cobb"},
        {"[%game catcher] [%game firstbase] [%game secondbase] [%game thirdbase]",
         no_setup,
         {name, name, name, name},
         "Cole Finn Sato Tate"},
        {"[%game shortstop] [%game leftfield] [%game centerfield] [%game rightfield]",
         no_setup,
         {name, name, name, name},
         "Shaw Lund Cruz Reyes"},
        {"[%game shortstop]", no_setup, {number(1, 15)}, "Whiz"},
        {"[%game fielder], [%game fielder2], [%game fielder of]",
         [](GAME& g, GameTextFixture&) {
             // The numbers are field positions, and the fixture names position p with
             // fielder_names[p - 2]: 8 is index 6, "Cruz"; 4 is index 2, "Sato"; 7 is index 5,
             // "Lund".
             g.fielder = 8;
             g.second_fielder = 4;
             g.retrieving_outfielder = 7;
         },
         {name, name, name},
         "Cruz, Sato, Lund"},
        {"<[%game fielder]><[%game fielder2]>",
         [](GAME& g, GameTextFixture&) {
             // Values just outside the positions 1 to 9, one on either side. Both must give a
             // blank without taking a name draw, as must the 0 of the next row.
             g.fielder = 10;
             g.second_fielder = -1;
         },
         {},
         "< >< >"},
        {"[%game fielder]", [](GAME& g, GameTextFixture&) { g.fielder = 0; }, {}, " "},
        {"[%game pitcher]", [](GAME& g, GameTextFixture&) { g.current_pitcher = nullptr; }, {}, " "},
        {"[%game ballpark]", no_setup, {}, "Riverside Park"},
        {"[%game ballpark]", [](GAME& g, GameTextFixture&) { g.park = nullptr; }, {}, " "},
        {"[%game ballpark]", [](GAME&, GameTextFixture& f) { f.park->name.assign("Pit [%game batter]"); }, {},
         "Pit [ %game batter]"},
        {"[%game fielding award]/[%game defenseaward]", no_setup, {}, "Golden Mitt/Golden Mitt"},
        {"[%game fielding award]/[%game defenseaward]", [](GAME& g, GameTextFixture&) { g.league = nullptr; }, {},
         " /Gold Glove Award"},
        {"[%game teamab] v [%game teamdef]", no_setup, {}, "Away v Home"},
        {"[%game teamab] v [%game teamdef]", inning(1, 1), {}, "Home v Away"},
        {"[%game score]", score(5, 3), {}, "5-3"},
        {"[%game score]", score(2, 4), {}, "4-2"},
        {"[%game score]", score(1, 1), {}, "1-1"},
        {"[%game homerun distance]", [](GAME& g, GameTextFixture&) { g.ball_distance = 412; }, {}, "412 feet"},
        {"[%game runners]", bases(false, false, false), {}, "bases empty"},
        {"[%game runners]", bases(true, false, false), {}, "runner on 1st"},
        {"[%game runners]", bases(false, true, false), {}, "runner on 2nd"},
        {"[%game runners]", bases(false, false, true), {}, "runner on 3rd"},
        {"[%game runners]", bases(true, true, false), {}, "runner on 1st and 2nd"},
        {"[%game runners]", bases(true, false, true), {}, "runner on 1st and 3rd"},
        {"[%game runners]", bases(false, true, true), {}, "runner on 2nd and 3rd"},
        {"[%game runners]", bases(true, true, true), {}, "bases loaded"},
        {"[%game inning order]", inning(3, 0), {}, "top of the 3rd"},
        {"[%game inning order]", inning(12, 1), {}, "bottom of the 12th"},
        {"[%game inning order long]", inning(3, 0), {}, "top of the third"},
        {"[%game inning order long]", inning(10, 1), {}, "bottom of the tenth"},
        {"[%game inning order long]", inning(12, 1), {}, "bottom of the 12th"},
        {"[%game inning order long]|", inning(0, 0), {}, "top of the |"},
        {"[%game mascot]", no_setup, {}, "game mascot"},
    };
    for (const TOKEN_CASE& c : cases)
    {
        // A new game per row, because setups clear pointers such as the pitcher, the park and the
        // league, and those must not carry over into the next row.
        game = make_game();
        // The fielders hang on the team, not on the game, and are filled in after make_game() as
        // in the fixture's SetUp. Position 1 needs its own branch: fielder_at() subtracts 2 from
        // the position, which would give the hitter index -1 for the pitcher.
        for (int32_t position = 1; position <= 9; ++position)
            teams[1]->game_position_player[position] = position == 1 ? home_pitcher() : fielder_at(position);
        game->current_pitcher = home_pitcher();
        game->current_batter = batter();
        // Runs after the defaults above so that a row can override them, for example by setting
        // the pitcher to null.
        c.setup(*game, *this);
        // Many rows share the same token text, so the expected result is added to the trace. It
        // also labels a failure raised inside produce(), whose own message names the text alone.
        SCOPED_TRACE(std::string(c.text) + " expecting " + c.expected);
        EXPECT_EQ(produce(c.text, c.draws), c.expected) << c.text;
        // Setups change these through the fixture and not through the game, so they are put back
        // by hand. Without this the park name with the embedded token, or the score of one row,
        // could show up in later ones.
        park->name.assign("Riverside Park");
        scheduled->innings = 1;
        scheduled->runs0 = scheduled->runs1 = 0;
    }
}

// Covers both ways of having no game: no objects at all, and a null pointer passed as the game
// next to a real team. Even the unknown mascot token is a blank here, while with a game it prints
// its own name.
TEST_F(GameTextTokensTest, WithoutAGameEveryGameTokenIsABlank)
{
    new_engine();
    add_category(1, "<[%game batter]><[%game balls]><[%game mascot]>");
    EXPECT_EQ(ask(1, {}), "< >< >< >");
    EXPECT_EQ(ask(1, {{nullptr, GAME_OBJECT}, {teams[1], TEAM_OBJECT}}), "< >< >< >");
}

// The suffixes combine: +1 and +2 shift the number, "order" makes it an ordinal, "long" spells it
// out and "word" adds the noun in singular or plural. With one out, "game outs+2 long word" is 1 +
// 2 = 3, "three outs". Zero is special when spelled out: "no one" alone, "no outs" with the noun,
// and a blank as an ordinal.
TEST_F(GameTextTokensTest, CountTable)
{
    // The rows also fix where the words end. Outs stop at three, so outs+1 spelled out at three
    // outs is a blank, while balls+1 at three balls still gives "four". Four balls with the noun,
    // or -1 balls spelled out, are blanks as well. A shift that does not exist, strikes+2, comes
    // back as the token's own name.
    const struct
    {
        int16_t balls, strikes, outs;
        const char* token;
        const char* expected;
    } rows[] = {
        {2, 1, 0, "game balls", "2"},
        {2, 1, 0, "game strikes", "1"},
        {2, 1, 0, "game outs", "0"},
        {2, 1, 0, "game balls+1", "3"},
        {2, 1, 0, "game strikes+1", "2"},
        {2, 1, 0, "game outs+1", "1"},
        {2, 1, 0, "game outs+2", "2"},
        {2, 1, 0, "game balls+1 order", "3rd"},
        {2, 1, 0, "game strikes+1 order", "2nd"},
        {2, 1, 0, "game outs+1 order", "1st"},
        {2, 1, 0, "game outs+2 order", "2nd"},
        {2, 1, 0, "game outs word", "0 outs"},
        {2, 1, 1, "game outs word", "1 out"},
        {2, 1, 2, "game outs word", "2 outs"},
        {2, 1, 0, "game balls word", "2 balls"},
        {1, 1, 0, "game balls word", "1 ball"},
        {2, 1, 0, "game strikes word", "1 strike"},
        {2, 3, 0, "game strikes word", "3 strikes"},
        {2, 1, 0, "game balls long", "two"},
        {0, 1, 0, "game balls long", "no"},
        {2, 1, 0, "game strikes long", "one"},
        {2, 1, 0, "game outs long", "no one"},
        {2, 1, 3, "game outs long", "three"},
        {2, 1, 0, "game balls long word", "two balls"},
        {2, 1, 0, "game strikes long word", "one strike"},
        {2, 0, 0, "game strikes long word", "no strikes"},
        {2, 1, 0, "game outs long word", "no outs"},
        {2, 1, 1, "game outs long word", "one out"},
        {2, 1, 0, "game outs order long", " "},
        {2, 1, 1, "game outs order long", "first"},
        {2, 1, 3, "game outs order long", "third"},
        {2, 1, 0, "game outs+1 long", "one"},
        {2, 1, 2, "game outs+1 long", "three"},
        {2, 1, 3, "game outs+1 long", " "},
        {2, 1, 0, "game outs+1 long word", "one out"},
        {2, 1, 1, "game outs+1 long word", "two outs"},
        {2, 1, 0, "game outs+1 order long", "first"},
        {2, 1, 2, "game outs+1 order long", "third"},
        {2, 1, 0, "game outs+2 long", "two"},
        {2, 1, 2, "game outs+2 long", " "},
        {2, 1, 1, "game outs+2 long word", "three outs"},
        {2, 1, 2, "game outs+2 long word", " "},
        {2, 1, 0, "game outs+2 order long", "second"},
        {2, 1, 1, "game outs+2 order long", "third"},
        {2, 1, 0, "game balls+1 long", "three"},
        {3, 1, 0, "game balls+1 long", "four"},
        {2, 1, 0, "game strikes+1 long", "two"},
        {2, 1, 0, "game balls+1 order long", "third"},
        {3, 1, 0, "game balls+1 order long", "fourth"},
        {2, 1, 0, "game strikes+1 order long", "second"},
        {4, 1, 0, "game balls word", " "},
        {-1, 1, 0, "game balls long", " "},
        {2, 1, 0, "game strikes+2", "game strikes+2"},
    };
    // The same game serves all rows, which works because each row sets all three counts. No draws
    // are passed, so produce() also proves that the count tokens take none.
    for (const auto& row : rows)
    {
        game->balls = row.balls;
        game->strikes = row.strikes;
        game->outs = row.outs;
        EXPECT_EQ(produce(std::string("[%") + row.token + "]"), row.expected)
            << row.token << " at " << row.balls << "-" << row.strikes << ", " << row.outs << " out";
    }
}

// Rows run from 0, in the dirt, to 7, very high, and columns from 0 to 6 across the plate. Which
// side is inside depends on the batter: column 0 is inside to a left-handed hitter and outside to
// a right-handed one, so row 4 column 2 for one reads like row 4 column 4 for the other.
TEST_F(GameTextTokensTest, PitchTable)
{
    const bool L = true;  // the batter hits from the left side
    const bool R = false; // from the right side
    const struct
    {
        int32_t row, column;
        bool bats_left;
        // A coin usually decides between "outside" when true and "away" when false, but the draws
        // are not mirrored with the columns: row 1 column 1 to a right-hander takes a coin, row 1
        // column 5 to a left-hander takes none. The centre of row 4 takes a number of three and
        // then a coin, and takes both even when the number is 1. With number 2 the coin decides:
        // true gives "down the middle", false "right over the plate".
        std::vector<int32_t> draws;
        const char* expected;
    } rows[] = {
        {0, 0, L, {}, "in the dirt"},
        {0, 6, R, {}, "in the dirt"},
        {1, 0, L, {}, "low and inside"},
        {1, 1, R, {coin(true)}, "low and outside"},
        {1, 0, R, {coin(false)}, "low and away"},
        {1, 3, L, {}, "very low"},
        {1, 5, L, {}, "low and outside"},
        {1, 6, R, {}, "low and inside"},
        {2, 2, R, {}, "low"},
        {2, 1, L, {}, "low and inside"},
        {2, 6, L, {}, "low and outside"},
        {3, 0, L, {}, "way inside"},
        {3, 0, R, {}, "way outside"},
        {3, 1, L, {}, "inside"},
        {3, 1, R, {coin(true)}, "outside"},
        {3, 1, R, {coin(false)}, "away"},
        {3, 2, L, {}, "knee high on the inside corner"},
        {3, 2, R, {}, "knee high on the outside corner"},
        {3, 3, L, {}, "at the knees"},
        {3, 3, R, {}, "at the knees"},
        {3, 4, L, {}, "knee high on the outside corner"},
        {3, 4, R, {}, "knee high on the inside corner"},
        {3, 5, L, {coin(false)}, "away"},
        {3, 5, R, {}, "inside"},
        {3, 6, L, {}, "way outside"},
        {3, 6, R, {}, "way inside"},
        {4, 0, R, {}, "way outside"},
        {4, 2, L, {}, "on the inside corner"},
        {4, 2, R, {}, "on the outside corner"},
        {4, 4, L, {}, "on the outside corner"},
        {4, 4, R, {}, "on the inside corner"},
        {4, 3, L, {number(1, 3), coin(false)}, "down the middle"},
        {4, 3, L, {number(2, 3), coin(true)}, "down the middle"},
        {4, 3, R, {number(2, 3), coin(false)}, "right over the plate"},
        {4, 3, R, {number(3, 3), coin(false)}, "right down the middle"},
        {5, 2, R, {}, "letter high on the outside corner"},
        {5, 4, L, {}, "letter high on the outside corner"},
        {5, 3, L, {coin(true)}, "at the letters"},
        {5, 3, R, {coin(false)}, "down the middle, belt-high"},
        {5, 6, L, {}, "way outside"},
        {6, 0, L, {}, "high and tight"},
        {6, 1, R, {coin(false)}, "high and away"},
        {6, 3, R, {}, "high"},
        {6, 5, L, {coin(true)}, "high and outside"},
        {6, 6, R, {}, "high and tight"},
        {7, 0, R, {coin(true)}, "very high and outside"},
        {7, 0, R, {coin(false)}, "high and away"},
        {7, 0, L, {}, "very high and tight"},
        {7, 4, L, {}, "very high"},
        {7, 6, L, {coin(false)}, "high and away"},
        {7, 5, R, {}, "very high and tight"},
        {8, 3, L, {}, " "},
        {3, 7, R, {}, " "},
    };
    // One pitch is changed in place for all rows, since the loop does not rebuild the game. Row 8
    // and column 7 lie just past the grid and must give a blank without a draw.
    game->current_pitch = new PITCH();
    for (const auto& row : rows)
    {
        game->current_pitch->row = row.row;
        game->current_pitch->column = row.column;
        game->batter_bats_left = row.bats_left ? 1 : 0;
        SCOPED_TRACE("row " + std::to_string(row.row) + " column " + std::to_string(row.column));
        EXPECT_EQ(produce("[%game pitch location]", row.draws), row.expected)
            << "row " << row.row << " column " << row.column << (row.bats_left ? " left" : " right");
    }

    game->current_pitch->pitch_type = 3;
    game->current_pitch->speed = 97;
    EXPECT_EQ(produce("[%game pitch], [%game pitch speed]"), "curveball, 97 miles per hour");
    game->current_pitch->pitch_type = 12;
    EXPECT_EQ(produce("[%game pitch]"), "knuckle curve");
    // Deleted and then set to null, so that the last check renders a game with no pitch instead of
    // reading a freed one. All four pitch tokens must then be blanks, including the description,
    // which otherwise comes from another category.
    delete game->current_pitch;
    game->current_pitch = nullptr;
    EXPECT_EQ(produce("<[%game pitch]><[%game pitch speed]><[%game pitch location]><[%game pitch description]>"),
              "< >< >< >< >");
}

TEST_F(GameTextTokensTest, BallInPlayTable)
{
    // Sectors run from 0 at the left field line to 6 at the right. Sectors 2 and 4 lie between two
    // fields, so the direction there follows the fielder: sector 2 is "center" with fielder 8 but
    // "left" with fielder 7. The outcome matters for deep balls in the gaps: on a home run a true
    // coin no longer gives "the gap", yet the coin is still taken.
    const auto ball = [](int32_t sector, int32_t depth, int32_t fielder = 0, int32_t outcome = PA_DOUBLE) {
        return [=](GAME& g, GameTextFixture&) {
            g.ball_sector = sector;
            g.ball_depth = depth;
            g.fielder = fielder;
            g.pa_outcome = outcome;
        };
    };
    // Some locations, such as 0 to 3 and 5, 7, 8 and 9 in the rows below, decide the wording alone
    // and take no draw: location 8 is "in front of the plate" even with lane 1. With -1 or 30 the
    // lane decides instead, running from 1 at third base to 9 at first.
    const auto grounder = [](int32_t location, int32_t lane, int32_t speed = 1) {
        return [=](GAME& g, GameTextFixture&) {
            g.hit_location = location;
            g.infield_lane = lane;
            g.ball_speed = speed;
        };
    };
    // In lanes 3 and 7 the ball speed changes the number of draws. A true coin gives the plain
    // side of the infield. After a false one, speed 0 gives that same side with no further draw,
    // while the faster balls in the rows take a second coin: true for "toward the hole", false for
    // "between" the two fielders.
    const std::vector<TOKEN_CASE> cases = {
        {"[%game flyball depth]", ball(0, 0), {}, "short"},
        {"[%game flyball depth]", ball(0, 1), {coin(true)}, "shallow"},
        {"[%game flyball depth]", ball(0, 1), {coin(false)}, "short"},
        {"[%game flyball depth]", ball(0, 2), {}, " "},
        {"[%game flyball depth]", ball(0, 3), {}, "deep"},
        {"[%game flyball depth]", ball(0, 4), {}, "deep"},
        {"[%game flyball depth]", ball(0, 5), {}, " "},
        {"[%game ball direction]", ball(0, 2), {}, "left"},
        {"[%game ball direction]", ball(1, 2), {}, "left"},
        {"[%game ball direction]", ball(2, 2, 8), {}, "center"},
        {"[%game ball direction]", ball(2, 2, 7), {}, "left"},
        {"[%game ball direction]", ball(3, 2), {}, "center"},
        {"[%game ball direction]", ball(4, 2, 9), {}, "right"},
        {"[%game ball direction]", ball(4, 2, 6), {}, "right"},
        {"[%game ball direction]", ball(4, 2, 8), {}, "center"},
        {"[%game ball direction]", ball(5, 2), {}, "right"},
        {"[%game ball direction]", ball(6, 2), {}, "right"},
        {"[%game ball direction]", ball(9, 2), {}, "center"},
        {"[%game flyball location]", ball(1, 2), {}, "to left field"},
        {"[%game flyball location]", ball(1, 3), {}, "to deep left field"},
        {"[%game flyball location]", ball(0, 4), {}, "down the left field line"},
        {"[%game flyball location]", ball(0, 1), {coin(true)}, "down the left field line"},
        {"[%game flyball location]", ball(6, 3), {}, "down the right field line"},
        {"[%game flyball location]", ball(3, 0), {}, "to short center field"},
        {"[%game flyball location]", ball(5, 1), {coin(true)}, "to shallow right field"},
        {"[%game flyball location]", ball(5, 1), {coin(false)}, "to short right field"},
        {"[%game flyball location]", ball(2, 3), {coin(true)}, "to the gap in left"},
        {"[%game flyball location]", ball(2, 3), {coin(false)}, "to deep left-center field"},
        {"[%game flyball location]", ball(2, 4, 0, PA_HOME_RUN), {coin(true)}, "to deep left-center field"},
        {"[%game flyball location]", ball(2, 2), {}, "to left-center field"},
        {"[%game flyball location]", ball(4, 4), {coin(true)}, "to the gap in right"},
        {"[%game flyball location]", ball(4, 2), {}, "to right-center field"},
        {"[%game flyball location]", ball(7, 3), {}, " "},
        {"[%game groundball location]", grounder(9, 5), {}, "in front of the plate"},
        {"[%game groundball location]", grounder(8, 1), {}, "in front of the plate"},
        {"[%game groundball location]", grounder(0, 5), {}, "to the right side of the mound"},
        {"[%game groundball location]", grounder(1, 5), {}, "toward the mound"},
        {"[%game groundball location]", grounder(3, 5), {}, "toward the mound"},
        {"[%game groundball location]", grounder(2, 5), {}, "to the left side of the mound"},
        {"[%game groundball location]", grounder(5, 5), {}, "down the first base line"},
        {"[%game groundball location]", grounder(7, 5), {}, "down the third base line"},
        {"[%game groundball location]", grounder(-1, 1), {coin(true)}, "down the third base line"},
        {"[%game groundball location]", grounder(-1, 1), {coin(false)}, "toward the bag at third"},
        {"[%game groundball location]", grounder(30, 2), {coin(true)}, "toward third"},
        {"[%game groundball location]", grounder(-1, 2), {coin(false)}, "to the left side"},
        {"[%game groundball location]", grounder(-1, 3), {coin(true)}, "to the left side"},
        {"[%game groundball location]", grounder(-1, 3, 0), {coin(false)}, "to the left side"},
        {"[%game groundball location]", grounder(-1, 3, 2), {coin(false), coin(true)},
         "toward the hole on the left side"},
        {"[%game groundball location]", grounder(-1, 3, 2), {coin(false), coin(false)}, "between third and short"},
        {"[%game groundball location]", grounder(-1, 4), {number(1, 3)}, "toward short"},
        {"[%game groundball location]", grounder(-1, 4), {number(3, 3)}, "to the left side"},
        {"[%game groundball location]", grounder(-1, 5), {number(1, 3)}, "up the middle"},
        {"[%game groundball location]", grounder(-1, 5), {number(2, 3)}, "straight up the middle"},
        {"[%game groundball location]", grounder(-1, 5), {number(3, 3)}, "back up the middle"},
        {"[%game groundball location]", grounder(-1, 6), {number(1, 3)}, "toward second"},
        {"[%game groundball location]", grounder(-1, 6), {number(2, 3)}, "to the right side"},
        {"[%game groundball location]", grounder(-1, 7), {coin(true)}, "to the right side"},
        {"[%game groundball location]", grounder(-1, 7, 0), {coin(false)}, "to the right side"},
        {"[%game groundball location]", grounder(-1, 7, 1), {coin(false), coin(true)},
         "toward the hole on the right side"},
        {"[%game groundball location]", grounder(-1, 7, 1), {coin(false), coin(false)}, "between first and second"},
        {"[%game groundball location]", grounder(-1, 8), {coin(true)}, "toward first"},
        {"[%game groundball location]", grounder(-1, 8), {coin(false)}, "to the right side"},
        {"[%game groundball location]", grounder(-1, 9), {coin(true)}, "down the first base line"},
        {"[%game groundball location]", grounder(-1, 0), {coin(false)}, "toward the bag at first"},
    };
    // The game is not rebuilt here, so fields a setup does not write keep their earlier values.
    // The ground ball rows, for instance, run with the sector 7 and depth 3 of the last fly ball
    // row.
    for (const TOKEN_CASE& c : cases)
    {
        c.setup(*game, *this);
        SCOPED_TRACE(std::string(c.text) + " expecting " + c.expected);
        EXPECT_EQ(produce(c.text, c.draws), c.expected) << c.text << " sector " << game->ball_sector << " depth "
                                                         << game->ball_depth << " location " << game->hit_location
                                                         << " lane " << game->infield_lane;
    }
}

TEST_F(GameTextTokensTest, WordsPassThroughTheTranslationTableNamesAndNumbersDoNot)
{
    const std::string folder_path = kwel_test::make_temp_folder("gamelang");
    // The key for left field carries an extra "x" before the direction, in both the key and its
    // translation, and the expected text shows it is gone from the output. The entry for the park
    // is there to be ignored: its name must come out untranslated although the table has a match.
    kwel_test::write_file(folder_path + "/es.xml",
                          "<LANGUAGE name=\"es\">"
                          "<TRANSLATION><KEY_STRING>bases loaded</KEY_STRING><STRING>llenas</STRING></TRANSLATION>"
                          "<TRANSLATION><KEY_STRING>to xleft field</KEY_STRING><STRING>al jardin xizquierdo</STRING>"
                          "</TRANSLATION>"
                          "<TRANSLATION><KEY_STRING>at the knees</KEY_STRING><STRING>a las rodillas</STRING>"
                          "</TRANSLATION>"
                          "<TRANSLATION><KEY_STRING>Riverside Park</KEY_STRING><STRING>Parque</STRING></TRANSLATION>"
                          "</LANGUAGE>");
    FOLDER folder;
    folder.set_from_absolute_path(folder_path.c_str());
    ASSERT_TRUE(load_ui_language(folder, "es.xml"));

    // The reference to the pointer lets the loop write into the game's own array. The same hitter
    // on all three bases is enough, because the runners token names nobody.
    for (PLAYER*& runner : game->runner_on)
        runner = hitter(0, SHORTSTOP);
    // Sector 1 at depth 2, and below it row 3 column 3 of the pitch, are states whose wording
    // takes no draw, so produce() needs no scripted list.
    game->ball_sector = 1;
    game->ball_depth = 2;
    game->current_pitch = new PITCH();
    game->current_pitch->row = 3;
    game->current_pitch->column = 3;
    EXPECT_EQ(produce("[%game runners]; [%game flyball location]; [%game pitch location]; [%game ballpark]"),
              "llenas; al jardin izquierdo; a las rodillas; Riverside Park");
    // The table is not part of the engine that produce() replaces, so it is cleared here; left
    // loaded, it would turn the English wording expected by other tests into Spanish. The check
    // above does not abort the test, so this line is reached even when the text differs.
    reset_ui_translation_table();
}

// The description token renders a second text while the outer one is half done. The test uses
// ask() because produce() would replace the engine with its four categories and would pass the
// game without the team.
TEST_F(GameTextTokensTest, NestedPitchDescriptionLeavesTheOuterTokensOnTheOuterContext)
{
    new_engine();
    add_category(1, "[%game pitch description] for [%teamname]; [%game batter] up");
    // The bracketed team token is a probe: if the inner text could see the outer objects it would
    // print "<Home>" instead of "< >". At pitch type 1 this category answers for speed 95 and the
    // next one for 96, so the two checks below sit on either side of that boundary.
    add_category(314, "a heater at [%game pitch speed] <[%teamname]>");
    add_category(315, "gas, [%game pitch speed]");
    add_category(316, "a curve to [%game batter]");
    game->current_pitch = new PITCH();
    game->current_pitch->pitch_type = 1;
    const CONTEXT outer = {{game.get(), GAME_OBJECT}, {teams[1], TEAM_OBJECT}};

    game->current_pitch->speed = 95;
    // The inner text sees the game alone; the outer text keeps its team afterwards.
    EXPECT_EQ(ask(1, outer), "a heater at 95 miles per hour < > for Home; Abel up");
    game->current_pitch->speed = 96;
    EXPECT_EQ(ask(1, outer), "gas, 96 miles per hour for Home; Abel up");
    game->current_pitch->pitch_type = 3;
    EXPECT_EQ(ask(1, outer), "a curve to Abel for Home; Abel up");
    // No description comes back for this type, so the token is one blank. Together with the space
    // that follows it in the outer text, that makes the two leading blanks expected, and the outer
    // tokens after it still resolve.
    game->current_pitch->pitch_type = 13;
    EXPECT_EQ(ask(1, outer), "  for Home; Abel up");
}
} // namespace
