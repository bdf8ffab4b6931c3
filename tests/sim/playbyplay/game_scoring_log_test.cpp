// The scoring log: the line each event writes (one table over the fixture game), the
// short mode that tells the lines as commentary, and the lines of whole seeded games.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "model/database/person_name.h"
#include "platform/text_file.h"
#include "sim/engine/hit_location_vocabulary.h"
#include "sim/playbyplay/game_event_dispatch.h"
#include "sim/playbyplay/game_pbp.h"
#include "sim/playbyplay/scoring_log_texts.h"
#include "tests/sim/engine/game_fixture.h"
#include "util/number_texts.h"
#include "util/vocabulary_texts.h"

namespace game_scoring_log_test
{
using namespace game_fixture;

// The log's lines without their line ends.
std::vector<std::string> log_lines(const GAME& game)
{
    std::vector<std::string> out;
    const std::string text = game.scoring_log.c_str();
    for (size_t at = 0; at < text.size();)
    {
        const size_t end = text.find('\n', at);
        out.push_back(text.substr(at, end - at));
        at = end + 1;
    }
    EXPECT_EQ(static_cast<int32_t>(out.size()), game.scoring_log.get_line_count());
    return out;
}

class ScoringLog : public GameFixture
{
  public:
    std::unique_ptr<GAME> game;
    PERSON_NAME first_name;
    PERSON_NAME last_name;
    PERSON_NAME hostile_name;

    void SetUp() override
    {
        GameFixture::SetUp();
        first_name.text = "Al";
        first_name.is_first_name = 1;
        last_name.text = "Baker";
        hostile_name.text = "O'Neil <b>";
        game = start_game();
        game->scoring_log_on = 1;
        game->current_batter = name(hitter(0, CENTER_FIELD), last_name);
        game->current_pitcher = name(pitcher(1, FIRST_STARTER), last_name);
    }

    void TearDown() override
    {
        game_short_pbp_switch = 0;
        game.reset();
        GameFixture::TearDown();
    }

    PLAYER* name(PLAYER* player, PERSON_NAME& last)
    {
        player->set_first_name_entry(&first_name);
        player->set_last_name_entry(&last);
        return player;
    }

    // Names of a case's own given to a player, "Al" and the first game's last name, his
    // id as the fixture made it; first and last change for the next game.
    struct CASE_NAMES
    {
        PERSON_NAME first;
        PERSON_NAME last;
        CASE_NAMES(PLAYER* player, const char* last_before, int32_t id)
        {
            first.is_first_name = 1;
            first.text = "Al";
            last.text = last_before;
            player->set_first_name_entry(&first);
            player->set_last_name_entry(&last);
            player->id = id;
        }
    };

    // A runner on base 0..2.
    PLAYER* put_runner(int32_t base)
    {
        PLAYER* runner = name(hitter(0, base + 1), last_name);
        game->runner_on[base] = runner;
        return runner;
    }

    std::vector<std::string> lines() const { return log_lines(*game); }

    // A whole game of the scheduled pair, unplayed and seeded afresh, set up and started
    // (null when its set-up fails); its options live until the next such game.
    std::unique_ptr<GAME> start_seeded_game(uint32_t seed)
    {
        unplay_scheduled_game();
        seed_random_generator(seed);
        seeded_options = std::make_unique<GAME_OPTIONS>(options);
        auto whole = std::make_unique<GAME>(scheduled, seeded_options.get());
        if (!whole->prepare_game())
            return nullptr;
        whole->start_game();
        return whole;
    }
    std::unique_ptr<GAME_OPTIONS> seeded_options;

    std::vector<std::string> commentary() const
    {
        std::vector<std::string> out;
        for (int32_t i = 0; i < game->pbp_lines.count; ++i)
            out.emplace_back(static_cast<GAME_PBP*>(game->pbp_lines.items[i])->text.c_str());
        return out;
    }

    // "{r0}".."{r2}" the link of the runner on that base, "{b}" the batter's, "{p}" the
    // pitcher's, "{f8}" the center fielder's.
    std::string expand(std::string text) const
    {
        auto put = [&text](const std::string& token, const PLAYER* player) {
            for (size_t at = text.find(token); at != std::string::npos; at = text.find(token))
                text.replace(at, token.size(), player != nullptr ? player->get_html_link_string().c_str() : "?");
        };
        for (int32_t base = 0; base < 3; ++base)
            put("{r" + std::to_string(base) + "}", game->runner_on[base]);
        put("{b}", game->current_batter);
        put("{p}", game->current_pitcher);
        put("{f8}", game->get_fielding_player(8));
        return text;
    }
};

struct LINE_CASE
{
    const char* name;
    std::function<void(ScoringLog&, GAME&)> arrange;
    int32_t code;
    int32_t args[5];
    std::vector<const char*> lines; // expanded by ScoringLog::expand
};

class ScoringLogLines : public ScoringLog, public ::testing::WithParamInterface<LINE_CASE>
{
};

TEST_P(ScoringLogLines, WritesTheLine)
{
    const LINE_CASE& c = GetParam();
    if (c.arrange)
        c.arrange(*this, *game);
    game->write_scoring_log_line(c.code, c.args[0], c.args[1], c.args[2], c.args[3], c.args[4]);
    std::vector<std::string> expected;
    for (const char* line : c.lines)
        expected.push_back(expand(line));
    EXPECT_EQ(lines(), expected);
}

void count(GAME& g, int16_t balls, int16_t strikes)
{
    g.balls = balls;
    g.strikes = strikes;
}

void ball(GAME& g, int32_t type, int32_t location, int32_t f1, int32_t f2 = 0, int32_t f3 = 0)
{
    g.ball_type = type;
    g.hit_location = location;
    g.fielder = f1;
    g.second_fielder = f2;
    g.third_fielder = f3;
}

const LINE_CASE line_cases[] = {
    // Pitches and the plate.
    {"CalledStrike", [](ScoringLog&, GAME& g) { count(g, 1, 1); }, 1000, {}, {"[%N]\t1-1: Called Strike"}},
    {"FoulAtAWallPoint", [](ScoringLog&, GAME& g) { ball(g, 2, HL_W_L, 7); }, 1003, {},
     {"[%N]\t0-0: Foul Ball, location: W L"}},
    {"FoulOutsideTheCodes", [](ScoringLog&, GAME& g) { ball(g, 2, 95, 7); }, 1003, {},
     {"[%N]\t0-0: Foul Ball, location: UNKNOWN 95"}},
    {"StrikeoutLookingThrownOut", [](ScoringLog&, GAME& g) { count(g, 3, 2); }, 1004, {3},
     {"[%N]\t3-2: Strikes out  looking, 2-3 out at first."}},
    {"IntentionalWalk", nullptr, 1005, {1}, {"[%N]\t0-0: Intentional Walk"}},
    {"Balk", nullptr, 1022, {}, {"[%N]\tBalk!"}},
    // Hits and the ball-in-play text.
    {"InfieldSingle", [](ScoringLog&, GAME& g) { ball(g, 0, HL_6, 6), g.ball_stays_infield = 1; }, 1008, {},
     {"[%N]\t0-0: <b>SINGLE</b>  (Groundball, 6) (infield hit)"}},
    {"DoubleOutStretching", [](ScoringLog&, GAME& g) { ball(g, 1, HL_78D, 8); }, 1009, {1},
     {"[%N]\t0-0: <b>DOUBLE</b>  (Line Drive, 78D) - OUT at third base trying to stretch hit."}},
    {"ThreeRunHomeRun",
     [](ScoringLog& t, GAME& g) {
         ball(g, 2, HL_W_LC, 0);
         t.put_runner(0);
         t.put_runner(2);
         g.ball_distance = 412;
     },
     1012, {0}, {"[%N]\t0-0:  <b>3-RUN HOME RUN</b>  (Flyball, W LC), Distance : 412 ft"}},
    {"InsideTheParkGrandSlam",
     [](ScoringLog& t, GAME& g) {
         ball(g, 1, HL_89D, 8);
         t.put_runner(0);
         t.put_runner(1);
         t.put_runner(2);
     },
     1012, {1}, {"[%N]\t0-0:  <b>GRAND SLAM HOME RUN</b>  (Line Drive, 89D) (Inside the Park)"}},
    // Outs in play.
    {"FlyOut", [](ScoringLog&, GAME& g) { ball(g, 2, HL_89D, 8); }, 1014, {}, {"[%N]\t0-0:  Fly out, F8  (Flyball, 89D)"}},
    {"FlyOutAtAnUnknownCode", [](ScoringLog&, GAME& g) { ball(g, 2, 90, 8); }, 1014, {},
     {"[%N]\t0-0:  Fly out, F8  (Flyball, UNKNOWN)"}},
    // The ends of the ball types' and the codes' texts: the last type and the last code,
    // and a ball of no type at no code.
    {"PopOutBehindThePlate", [](ScoringLog&, GAME& g) { ball(g, 3, HL_2F, 2); }, 1014, {},
     {"[%N]\t0-0:  Fly out, F2  (Popup, 2F)"}},
    {"OutOfNoTypeAtNoCode", [](ScoringLog&, GAME& g) { ball(g, BALL_TYPE_NONE, -1, 2); }, 1014, {},
     {"[%N]\t0-0:  Fly out, F2  (UNKNOWN)"}},
    {"OutOfATypePastTheLast", [](ScoringLog&, GAME& g) { ball(g, BALL_TYPES, HL_6, 6); }, 1014, {},
     {"[%N]\t0-0:  Fly out, F6  (6)"}},
    {"GroundOutThrownToFirst", [](ScoringLog&, GAME& g) { ball(g, 0, HL_6, 6, 3); }, 1013, {1, 1},
     {"[%N]\t0-0: Ground out 6-3 (Groundball, 6)"}},
    // The fielder who takes the base himself is alone even with a throw target left over.
    {"FirstBasemanTakesFirstHimself", [](ScoringLog&, GAME& g) { ball(g, 0, HL_3, 3, 1); }, 1013, {5, 1, 0, 1},
     {"[%N]\t0-0: Ground out U3 (Groundball, 3)"}},
    {"ForceAtSecondUnassisted", [](ScoringLog&, GAME& g) { ball(g, 0, HL_6, 6, 4); }, 1013, {5, 2},
     {"[%N]\t0-0: Fielders Choice at 2nd, U6 (Groundball, 6)"}},
    {"OffThePitcher", [](ScoringLog&, GAME& g) { ball(g, 0, HL_15, 6, 3); }, 1013, {4, 1},
     {"[%N]\t0-0: Ground out 1-6-3 (Groundball, 15)"}},
    {"RunnerSafeAtHome", [](ScoringLog&, GAME& g) { ball(g, 0, HL_5, 5, 2); }, 1013, {6, 4, 1, 1},
     {"[%N]\t0-0: Fielders Choice attempt at home, Runner SAFE. 5-2 (Groundball, 5)"}},
    {"DoublePlaySixFourThree", [](ScoringLog&, GAME& g) { ball(g, 0, HL_6, 6, 4, 3); }, 1015, {17, 2, 1, 0},
     {"[%N]\t0-0: Grounds into double play, 6-4-3 (Groundball, 6)"}},
    {"DoublePlayTakingSecondHimself", [](ScoringLog&, GAME& g) { ball(g, 0, HL_4, 4, 4, 3); }, 1015, {19, 2, 1, 0},
     {"[%N]\t0-0: Grounds into double play, U4-3 (Groundball, 4)"}},
    {"ForceOnlyAtThird", [](ScoringLog&, GAME& g) { ball(g, 0, HL_5, 5, 5, 3); }, 1015, {22, 3, 1, 1},
     {"[%N]\t0-0: Fielders Choice at 3rd, U5 (Groundball, 5)"}},
    {"RunnerGotBackAfterTheCatch", [](ScoringLog&, GAME& g) { ball(g, 1, HL_6, 6, 4); }, 1015, {1, 1, 1},
     {"[%N]\t0-0:  Fly out, F6  (Line Drive, 6)"}},
    {"GroundBallTriplePlayIsOneLine", [](ScoringLog&, GAME& g) { ball(g, 0, HL_5, 5, 4, 3); }, 1016, {23},
     {"[%N]\t0-0: Grounds into TRIPLE play, U5-4 (Groundball, 5)"}},
    {"ErrorOnAFlyBall", [](ScoringLog&, GAME& g) { ball(g, 2, HL_9D, 9); }, 1017, {0, 9},
     {"[%N]\t0-0: Reached on Error, E9 (Flyball, 9D)"}},
    {"ErrorOnASteal", nullptr, 1017, {6, 2}, {"[%N]\tThrowing error on steal attempt, E2"}},
    // Bunts.
    {"SqueezeRunnerOutAtHome", [](ScoringLog&, GAME& g) { ball(g, 0, HL_25, 2, 2); }, 1027, {3, 4, 3},
     {"[%N]\t0-0: Squeeze Bunt - play home, runner OUT, batter safe! U2"}},
    {"BuntPoppedUp", [](ScoringLog&, GAME& g) { ball(g, 3, HL_15, 1, 1); }, 1027, {3, 5, 0},
     {"[%N]\t0-0: Bunt - Flyout! F1"}},
    {"BuntCombinationOutsideTheTable", nullptr, 1027, {3, 9, 0}, {"[%N]\t0-0: "}},
    // Runners.
    {"RunnerFromFirstScores", [](ScoringLog& t, GAME&) { t.put_runner(0); }, 1018, {0, 3},
     {"[%N]\t<b>{r0} scores</b>"}},
    {"RunnerFromSecondToThird", [](ScoringLog& t, GAME&) { t.put_runner(1); }, 1018, {1, 1}, {"[%N]\t{r1} to third"}},
    {"AdvanceWithoutTheRunner", nullptr, 1018, {0, 1}, {}},
    {"TrailingRunnerSafeAtThird", nullptr, 1020, {3, 0, 0, 2, 1},
     {"[%N]\t<b>Runner from 3rd tries for Home, SAFE, throw made at trailing runner, SAFE at third!</b>"}},
    {"TagUpFromSecondWithThrow", [](ScoringLog& t, GAME&) { t.put_runner(1); }, 1020, {2, 0, 1, 0},
     {"[%N]\tRunner from 2nd tags up, SAFE at 3rd with throw"}},
    {"RunnerPlayWithoutTheRunner", nullptr, 1020, {2, 0, 1, 0}, {}},
    {"StealOfThirdOnAStrikeout", [](ScoringLog& t, GAME&) { t.put_runner(1); }, 1021, {2, 0, 0, 1},
     {"[%N]\t{r1} steals 3rd base", "[%N]\tThat's a strikeout!"}},
    {"StealOfHomeOut", [](ScoringLog& t, GAME&) { t.put_runner(2); }, 1021, {3, 1},
     {"[%N]\t<b>Steal of home, {r2} is out</b>"}},
    {"SqueezeRunnerSafe", [](ScoringLog& t, GAME& g) { t.put_runner(2), g.bunt_play = 1; }, 1021, {3, 0},
     {"[%N]\tSqueeze bunt is on, {r2} is safe"}},
    {"PickoffBackSafely", [](ScoringLog& t, GAME&) { t.put_runner(0); }, 1025, {0, 0}, {}},
    {"PickoffAtSecond", [](ScoringLog& t, GAME&) { t.put_runner(1); }, 1025, {1, 1},
     {"[%N]\tPickoff Throw to Second - Out!"}},
    {"CatcherThrowError", [](ScoringLog& t, GAME&) { t.put_runner(0); }, 1026, {0, 2},
     {"[%N]\tPickoff Throw by Catcher to First - Error! E2"}},
    // Players entering.
    {"PinchHitter",
     [](ScoringLog&, GAME& g) {
         g.current_batter->game.game_position = GAME_POSITION_PINCH_HITTER;
         g.current_batter->game.game_plate_appearances = 0;
     },
     1028, {0}, {"[%B]\tPinch Hitting: RHB {b}"}},
    {"PinchHitterBackAtThePlate",
     [](ScoringLog&, GAME& g) {
         g.current_batter->game.game_position = GAME_POSITION_PINCH_HITTER;
         g.current_batter->game.game_plate_appearances = 1;
     },
     1028, {0}, {"[%B]\tBatting: RHB {b}"}},
    {"PinchRunnerOnSecond", [](ScoringLog& t, GAME&) { t.put_runner(1); }, 1028, {2},
     {"[%B]\tPinch Runner at 2nd: {r1}"}},
    {"NewPitcher", nullptr, 1029, {}, {"[%B]\tPitching: RHP {p}"}},
    {"NewPitcherWithoutALog", [](ScoringLog&, GAME& g) { g.scoring_log_on = 0; }, 1029, {}, {}},
    {"NewCenterFielder", nullptr, 1030, {8}, {"[%B]\tNow in CF: {f8}"}},
    {"NoFielderLineForTheDesignatedHitter", nullptr, 1030, {10}, {}},
    // The game's structure, with a team name that must not turn into markup.
    {"GameOver",
     [](ScoringLog& t, GAME&) {
         t.teams[0]->name = "<Evil & \"Co\">";
         t.scheduled->runs0 = 5;
         t.scheduled->runs1 = 3;
     },
     1032, {}, {"[%T]\tGame Over ... &#060;Evil &amp; &quot;Co&quot;&#062; defeats Home, 5 to 3"}},
    {"HalfInningSummary",
     [](ScoringLog& t, GAME& g) {
         t.teams[1]->name = "Bo's";
         t.scheduled->runs0 = 2;
         g.half_inning_runs = 2;
         g.half_hits = 3;
         g.half_errors = 1;
         g.half_left_on_base = 1;
     },
     1033, {},
     {"[%F]\tTop of the 1st over -  2 run(s), 3 hit(s), 1 error(s), 1 left on base; Away 2 - Bo&#039;s 0"}},
    {"HalfInningStart",
     [](ScoringLog& t, GAME& g) {
         t.teams[0]->nickname = "<i>";
         g.batting_side = 1;
         g.fielding_side = 0;
         t.scheduled->innings = 12;
     },
     1034, {}, {"[%T]\tBottom of the 12th -  Home Home batting - Pitching for Away &#060;i&#062; : RHP {p}"}},
    // Codes without a line.
    {"AfterADouble", nullptr, 1010, {1}, {}},
    {"RunnerTries", [](ScoringLog& t, GAME&) { t.put_runner(0); }, 1019, {1}, {}},
    {"Introduction", nullptr, 1031, {}, {}},
    {"PlateAppearanceFinished", nullptr, 1035, {6}, {}},
    {"OutsideTheCodes", nullptr, 999, {}, {}},
};

INSTANTIATE_TEST_SUITE_P(Events, ScoringLogLines, ::testing::ValuesIn(line_cases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ScoringLog, CountPrefixAndBallText)
{
    count(*game, 3, 2);
    KWEL_STRING text;
    game->set_count_prefix(text);
    EXPECT_STREQ(text.c_str(), "3-2: ");
    game->short_pbp_active = 1;
    game->set_count_prefix(text);
    EXPECT_STREQ(text.c_str(), "3-2 Pitch: ");
    game->short_pbp_active = 0;

    // Every count, the odd ones a live screen can leave too, as the number formatting
    // writes it.
    for (const bool short_mode : {false, true})
        for (int32_t balls = -12; balls <= 12; ++balls)
            for (int32_t strikes = -12; strikes <= 12; ++strikes)
            {
                char prefix[COUNT_PREFIX_SIZE];
                const int32_t length = format_count_prefix(prefix, balls, strikes, short_mode);
                const std::string expected =
                    std::to_string(balls) + "-" + std::to_string(strikes) + (short_mode ? " Pitch: " : ": ");
                EXPECT_EQ(std::string(prefix), expected);
                EXPECT_EQ(length, static_cast<int32_t>(expected.size()));
            }

    ball(*game, 7, HL_3, 3); // a type no ball has
    text.assign("");
    game->append_ball_in_play_text(text);
    EXPECT_STREQ(text.c_str(), " (3)");
}

// In the short mode the dispatcher logs the strikeout as usual and tells it again as a
// commentary line, without its markup; a foul with two strikes does not move the count.
TEST_F(ScoringLog, ShortModeTellsTheLineAsCommentary)
{
    game->auto_play = 0;
    game_short_pbp_switch = 1;
    PITCH pitch;
    pitch.result = PITCH_SWINGING_STRIKE;
    game->current_pitch = &pitch;
    count(*game, 3, 2);
    game->add_pbp_event(GAME_EVENT_STRIKEOUT, 1);
    ball(*game, 2, HL_3F, 3);
    count(*game, 1, 2);
    game->add_pbp_event(GAME_EVENT_FOUL, 0);
    count(*game, 1, 1);
    game->add_pbp_event(GAME_EVENT_FOUL, 0);
    game->current_pitch = nullptr;

    EXPECT_EQ(lines(), (std::vector<std::string>{"[%N]\t3-2: Strikes out  swinging <b>wild pitch, reaches first!</b>",
                                                 "[%N]\t1-2: Foul Ball, location: 3F",
                                                 "[%N]\t1-1: Foul Ball, location: 3F"}));
    EXPECT_EQ(commentary(), (std::vector<std::string>{"3-2 Pitch: Strikes out swinging wild pitch, reaches first!",
                                                      "1-2 Pitch: Foul Ball, location: 3F...",
                                                      "1-1 Pitch: Foul Ball, location: 3F, count goes to 1-2..."}));
}

// A name enters a line escaped and on the line itself: the report pages' own link form,
// a line end or tab in it turned into a blank, and an initial that is a character past
// U+00FF kept whole.
TEST_F(ScoringLog, NamesEnterLinesEscapedAndOnOneLine)
{
    PLAYER* runner = name(hitter(0, FIRST_BASE), hostile_name);
    game->runner_on[0] = runner;
    game->write_scoring_log_line(GAME_EVENT_RUNNER_ADVANCES, 0, 1, 0, 0, 0);
    EXPECT_EQ(lines(), (std::vector<std::string>{"[%N]\t" + std::string(runner->get_html_link_string().c_str()) +
                                                 " to second"}));

    hostile_name.text = "O'Neil\n<b>&\"x\"\tY";
    first_name.text = "\x01,0141\x01ukasz";
    game->scoring_log.delete_all();
    game->write_scoring_log_line(GAME_EVENT_RUNNER_ADVANCES, 0, 1, 0, 0, 0);
    const std::string link = "<a href=\"../players/player_" + std::to_string(runner->id) + ".html\">";
    EXPECT_EQ(lines(), (std::vector<std::string>{"[%N]\t" + link +
                                                 "\x01,0141\x01. O&#039;Neil &#060;b&#062;&amp;&quot;x&quot; Y</a> to second"}));
}

// The short mode tells a line without the log's own markup: the links and bold go, a name
// reads as itself again (its escaped characters and a lone "&" decoded, a "<" of its own
// never taken for a tag), and a line longer than the short mode's limit is cut there.
TEST_F(ScoringLog, ShortModeTellsTheNamesOfALineAsTheyAre)
{
    game->auto_play = 0;
    game->short_pbp_active = 1;
    hostile_name.text = "O'Neil <b>&\"x\" &amp Y";
    PLAYER* runner = name(hitter(0, FIRST_BASE), hostile_name);
    game->runner_on[0] = runner;
    game->write_scoring_log_line(GAME_EVENT_RUNNER_ADVANCES, 0, 1, 0, 0, 0);
    const std::vector<std::string> told = commentary();
    ASSERT_EQ(told.size(), 1U);
    EXPECT_EQ(told[0], "A. O'Neil <b>&\"x\" &amp Y to second...");
}

// The old escaper, one character at a time: the lines' names must read the same whatever
// way the plain stretches between the changed characters are copied.
std::string escape_one_by_one(const std::string& name)
{
    std::string out;
    for (const char c : name)
    {
        switch (c)
        {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&#060;";
            break;
        case '>':
            out += "&#062;";
            break;
        case '"':
            out += "&quot;";
            break;
        case '\'':
            out += "&#039;";
            break;
        default:
            out += static_cast<unsigned char>(c) < 0x20 && c != TEXT_ESCAPE_RUN ? ' ' : c;
            break;
        }
    }
    return out;
}

// Random names of plain letters, entities' characters, control bytes, the escape byte and
// bytes past 0x7F, at the start, the end, doubled and alone, for players and teams.
TEST_F(ScoringLog, RandomNamesEnterLinesAsEscapedOneByOne)
{
    const char alphabet[] = {'a',    'Z',    ' ',    '&',  '<',    '>',
                             '"',    '\'',   '\n',   '\t', '\x1f', TEXT_ESCAPE_RUN,
                             '\x7f', '\xc3', '\xa9', ';',  '#'};
    uint64_t state = 0x9e3779b97f4a7c15ULL;
    auto next = [&state](uint32_t bound)
    {
        state = state * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<uint32_t>(state >> 33) % bound;
    };
    auto random_name = [&]()
    {
        std::string name;
        const uint32_t length = next(12);
        for (uint32_t i = 0; i < length; ++i)
            name += alphabet[next(sizeof alphabet)];
        return name;
    };
    PLAYER* runner = name(hitter(0, FIRST_BASE), hostile_name);
    const std::string link = "<a href=\"../players/player_" + std::to_string(runner->id) + ".html\">";
    for (int32_t round = 0; round < 600; ++round)
    {
        std::string last = random_name();
        if (last.empty() || last[0] == TEXT_ESCAPE_RUN)
            last.insert(0, "x"); // an empty or escaped start is another test's business
        const std::string team = random_name();
        const std::string nickname = random_name();
        hostile_name.text = last.c_str();
        teams[0]->name = team.c_str();
        teams[0]->nickname = nickname.c_str();
        game->runner_on[0] = runner;
        game->batting_side = 0;
        game->fielding_side = 1;
        game->scoring_log.delete_all();
        game->write_scoring_log_line(GAME_EVENT_RUNNER_ADVANCES, 0, 1, 0, 0, 0);
        game->write_scoring_log_line(GAME_EVENT_HALF_INNING_STARTS, 0, 0, 0, 0, 0);
        const std::vector<std::string> logged = lines();
        ASSERT_EQ(logged.size(), 2U);
        EXPECT_EQ(logged[0], "[%N]\t" + link + "A. " + escape_one_by_one(last) + "</a> to second") << round;
        const std::string team_text =
            team.empty()
                ? " "
                : escape_one_by_one(team) + (nickname.empty() ? "" : " " + escape_one_by_one(nickname));
        EXPECT_EQ(logged[1].rfind("[%T]\tTop of the 1st -  " + team_text + " batting - Pitching for ", 0), 0U)
            << round << ": " << logged[1];
    }
}

// The half-innings' lines write their ordinals in place as the shared ordinal text gives
// them, for every inning a game's count holds (the teens, 111th to 113th and 0 too).
TEST_F(ScoringLog, HalfInningOrdinalsReadAsTheOrdinalText)
{
    for (int32_t inning = 0; inning <= 255; ++inning)
    {
        scheduled->innings = static_cast<uint8_t>(inning);
        game->scoring_log.delete_all();
        game->write_scoring_log_line(GAME_EVENT_HALF_INNING_OVER, 0, 0, 0, 0, 0);
        game->write_scoring_log_line(GAME_EVENT_HALF_INNING_STARTS, 0, 0, 0, 0, 0);
        const std::vector<std::string> logged = lines();
        ASSERT_EQ(logged.size(), 2U);
        const std::string top = "Top of the " + std::string(long_to_ordinal_string(inning));
        EXPECT_EQ(logged[0].rfind("[%F]\t" + top + " over -  ", 0), 0U) << logged[0];
        EXPECT_EQ(logged[1].rfind("[%T]\t" + top + " -  ", 0), 0U) << logged[1];
    }
}

// The counts of a half-inning's summary read as their decimal text on both sides of every
// width a count takes, below 0 too (a damaged count is written, not hidden).
TEST_F(ScoringLog, HalfInningCountsReadAsDecimalText)
{
    for (const int32_t count : {0, 1, 9, 10, 11, 42, 99, 100, 101, 255, 999, 1000, 32767, -1, -9, -10, -100, -32768})
    {
        game->half_inning_runs = static_cast<decltype(game->half_inning_runs)>(count);
        game->half_hits = static_cast<decltype(game->half_hits)>(count);
        game->half_errors = static_cast<decltype(game->half_errors)>(count);
        game->half_left_on_base = static_cast<decltype(game->half_left_on_base)>(count);
        game->scoring_log.delete_all();
        game->write_scoring_log_line(GAME_EVENT_HALF_INNING_OVER, 0, 0, 0, 0, 0);
        const std::vector<std::string> logged = lines();
        ASSERT_EQ(logged.size(), 1U);
        const auto text = [](auto value) { return std::to_string(static_cast<int64_t>(value)); };
        const std::string expected = " over -  " + text(game->half_inning_runs) + " run(s), " +
                                     text(game->half_hits) + " hit(s), " + text(game->half_errors) +
                                     " error(s), " + text(game->half_left_on_base) + " left on base; ";
        EXPECT_NE(logged[0].find(expected), std::string::npos) << logged[0];
    }
}

// The entry lines write the hand as its text reads, for every value a hand byte holds.
TEST_F(ScoringLog, EntryLinesWriteTheHandText)
{
    PLAYER* pitcher = game->current_pitcher;
    PLAYER* batter = game->current_batter;
    for (int32_t hand = 0; hand <= 255; ++hand)
    {
        pitcher->throws = static_cast<decltype(pitcher->throws)>(hand);
        batter->bats = static_cast<decltype(batter->bats)>(hand);
        game->scoring_log.delete_all();
        game->write_scoring_log_line(GAME_EVENT_NEW_PITCHER, 0, 0, 0, 0, 0);
        game->write_scoring_log_line(GAME_EVENT_PLAYER_ENTERS, 0, 0, 0, 0, 0);
        const std::vector<std::string> logged = lines();
        ASSERT_EQ(logged.size(), 2U);
        const std::string text = get_hand_string(static_cast<uint8_t>(hand), false).c_str();
        EXPECT_EQ(logged[0], "[%B]\tPitching: " + text + "HP " + pitcher->get_html_link_string().c_str());
        EXPECT_EQ(logged[1].rfind("[%B]\tBatting: " + text + "HB ", 0), 0U) << logged[1];
    }
}

// The pitch lines of every count, the odd ones a live screen can leave too, in the log's
// own mode and told in the short one.
TEST_F(ScoringLog, PitchLinesOfEveryCount)
{
    game->auto_play = 0;
    const struct
    {
        int32_t code;
        const char* what;
        int32_t add_balls, add_strikes;
    } pitches[] = {{GAME_EVENT_BALL, "Ball", 1, 0},
                   {GAME_EVENT_CALLED_STRIKE, "Called Strike", 0, 1},
                   {GAME_EVENT_SWINGING_STRIKE, "Swinging Strike", 0, 1}};
    for (int32_t balls = -12; balls <= 12; ++balls)
        for (int32_t strikes = -12; strikes <= 12; ++strikes)
            for (const auto& pitch : pitches)
            {
                const std::string count = std::to_string(balls) + "-" + std::to_string(strikes);
                game->balls = balls;
                game->strikes = strikes;
                game->scoring_log.delete_all();
                game->short_pbp_active = 0;
                game->write_scoring_log_line(pitch.code, 0, 0, 0, 0, 0);
                EXPECT_EQ(lines(), std::vector<std::string>{"[%N]\t" + count + ": " + pitch.what});
                game->short_pbp_active = 1;
                game->clear_pbp_lists();
                game->write_scoring_log_line(pitch.code, 0, 0, 0, 0, 0);
                const std::string told = count + " Pitch: " + pitch.what + ", count goes to " +
                                         std::to_string(balls + pitch.add_balls) + "-" +
                                         std::to_string(strikes + pitch.add_strikes) + "...";
                EXPECT_EQ(commentary(), std::vector<std::string>{told});
                EXPECT_EQ(game->scoring_log.get_line_count(), 1);
            }
    game->short_pbp_active = 0;
}

// The foul lines of every location code and a few beyond, over counts, in both modes.
TEST_F(ScoringLog, FoulLinesOfEveryLocation)
{
    game->auto_play = 0;
    for (int32_t location = -2; location <= HIT_LOCATION_CODES + 1; ++location)
        for (const auto& [balls, strikes] :
             {std::pair{0, 0}, std::pair{3, 1}, std::pair{2, 2}, std::pair{11, -3}})
        {
            game->hit_location = location;
            game->balls = balls;
            game->strikes = strikes;
            const std::string where = location >= 0 && location < HIT_LOCATION_CODES
                                          ? std::string(get_hit_location_text(location))
                                          : "UNKNOWN " + std::to_string(location);
            const std::string count = std::to_string(balls) + "-" + std::to_string(strikes);
            game->scoring_log.delete_all();
            game->short_pbp_active = 0;
            game->write_scoring_log_line(GAME_EVENT_FOUL, 0, 0, 0, 0, 0);
            EXPECT_EQ(lines(),
                      std::vector<std::string>{"[%N]\t" + count + ": Foul Ball, location: " + where});
            game->short_pbp_active = 1;
            game->clear_pbp_lists();
            game->write_scoring_log_line(GAME_EVENT_FOUL, 0, 0, 0, 0, 0);
            const std::string more =
                strikes < 2 ? ", count goes to " + std::to_string(balls) + "-" + std::to_string(strikes + 1)
                            : "";
            EXPECT_EQ(commentary(), std::vector<std::string>{count + " Pitch: Foul Ball, location: " + where +
                                                             more + "..."});
        }
    game->short_pbp_active = 0;
}

// A short-mode line keeps the player's name from his link, unescaped, and is cut to 2048
// characters before its tags go.
TEST_F(ScoringLog, ShortModeLinesKeepNamesAndAreCut)
{
    game->auto_play = 0;
    game->short_pbp_active = 1;
    PLAYER* runner = name(hitter(0, FIRST_BASE), hostile_name);
    game->runner_on[0] = runner;
    game->write_scoring_log_line(GAME_EVENT_RUNNER_ADVANCES, 0, 1, 0, 0, 0);

    const std::string link = runner->get_html_link_string().c_str();
    std::string long_text = link + std::string(2048 - link.size() - 2, 'x') + "<b>cut</b>" + std::string(900, 'y');
    game->add_scoring_log_line(long_text.c_str(), static_cast<int32_t>(long_text.size()), 3);

    EXPECT_TRUE(lines().empty());
    const std::vector<std::string> told = commentary();
    ASSERT_EQ(told.size(), 2U);
    EXPECT_EQ(told[0], "A. O'Neil <b> to second...");
    EXPECT_EQ(told[1], "A. O'Neil <b>" + std::string(2048 - link.size() - 2, 'x') + "...");
}

// A whole seeded game logs its half-innings, its plays and its end; the log draws
// nothing, so the same seed plays the same game with and without it, and the file it
// leaves is the same each time.
TEST_F(ScoringLog, WholeGamesDrawTheSameWithAndWithoutTheLog)
{
    game.reset();
    league->rules_active_roster_limit = 26;
    struct RUN
    {
        int32_t runs[2];
        int32_t innings;
        size_t lines;
    };
    std::vector<RUN> runs;
    for (const uint8_t setting : {uint8_t{4}, uint8_t{0}})
    {
        database->world->game_logs_from = setting;
        const std::unique_ptr<GAME> whole = start_seeded_game(7);
        ASSERT_NE(whole, nullptr);
        for (int32_t pitches = 0; !whole->game_over && pitches < 20000; ++pitches)
            whole->step(0);
        const std::vector<std::string> logged = log_lines(*whole);
        const size_t count = logged.size();
        if (setting == 0)
        {
            ASSERT_GT(count, 50U);
            EXPECT_EQ(logged.front().rfind("[%T]\tTop of the 1st -  Away Away batting - Pitching for Home Home : ", 0), 0U)
                << logged.front();
            EXPECT_EQ(logged.back().rfind("[%T]\tGame Over ... ", 0), 0U) << logged.back();
            for (const std::string& line : logged)
                EXPECT_TRUE(line.rfind("[%", 0) == 0 && line.size() > 5 && line[4] == '\t') << line;
        }
        runs.push_back({{scheduled->runs0, scheduled->runs1}, scheduled->innings, count});
        whole->finish_game();
        EXPECT_EQ(whole->scoring_log.get_line_count(), 0);
        EXPECT_STREQ(whole->scoring_log.c_str(), "");
    }
    EXPECT_EQ(runs[0].lines, 0U);
    EXPECT_EQ(runs[0].runs[0], runs[1].runs[0]);
    EXPECT_EQ(runs[0].runs[1], runs[1].runs[1]);
    EXPECT_EQ(runs[0].innings, runs[1].innings);
    EXPECT_TRUE(hooks.errors.empty());
}
// Writes every line of the game twice, first building each name afresh, then from the
// texts a game played in one go keeps, and compares the two.
struct TWIN_LINES final : GAME_EVENT_OUTLETS
{
    int32_t compared = 0;
    std::vector<std::string> differing;
    void write_scoring_log_line(GAME* game, int32_t code, const int32_t* details) override
    {
        std::string written[2];
        for (const uint8_t kept : {uint8_t{0}, uint8_t{1}})
        {
            const int32_t before = game->scoring_log.get_length();
            game->plays_in_one_go = kept;
            GAME_EVENT_OUTLETS::write_scoring_log_line(game, code, details);
            written[kept] = game->scoring_log.c_str() + before;
        }
        ++compared;
        if (written[0] != written[1])
            differing.push_back(written[0] + " | " + written[1]);
    }
};

// A game played in one go keeps its players' links and its clubs' names once built: over
// seeded games whose names are hostile, every line reads as the line that builds them
// each time.
TEST_F(ScoringLog, KeptNamesWriteTheLinesOfNamesBuiltEachTime)
{
    game.reset();
    league->rules_active_roster_limit = 26;
    hostile_name.text = "O'Neil <b>&\x01,0141\x01";
    first_name.text = "\x01,0141\x01ukasz";
    for (TEAM* team : teams)
        for (int32_t i = 0; i < team->player_list.count; ++i)
            name(static_cast<PLAYER*>(team->player_list.items[i]), i % 2 == 0 ? hostile_name : last_name);
    teams[0]->name = "Away & <Co>";
    teams[1]->nickname = "\"Home\"";
    TWIN_LINES twin;
    GAME_EVENT_OUTLETS* before = install_game_event_outlets(&twin);
    for (const uint32_t seed : {7u, 11u, 13u})
    {
        const std::unique_ptr<GAME> whole = start_seeded_game(seed);
        ASSERT_NE(whole, nullptr);
        for (int32_t pitches = 0; !whole->game_over && pitches < 20000; ++pitches)
            whole->step(0);
        EXPECT_FALSE(whole->scoring_log_texts.links.empty());
        whole->plays_in_one_go = 0;
        whole->finish_game();
    }
    install_game_event_outlets(before);
    EXPECT_GT(twin.compared, 300);
    EXPECT_TRUE(twin.differing.empty()) << twin.differing.size() << ": " << twin.differing.front();
}

// The at-bat header of a game played in one go writes a batter's line from the one his
// first time up wrote: however he comes up again (as he was, with the bases filled by
// players named already, batting the other way, with another id, as a pinch hitter and
// after), the line reads as the writer builds it afresh.
TEST_F(ScoringLog, KeptBatterLineReadsAsTheLineBuiltAfresh)
{
    static constexpr char batting[] = "[%B]\tBatting: ";
    struct CASE
    {
        const char* name;
        void (*change)(PLAYER& batter);
        bool runners_back; // the runners named before are on base again
        const char* opening = batting;
    } const cases[] = {
        {"first time up", [](PLAYER&) {}, false},
        {"again", [](PLAYER&) {}, false},
        {"bases filled by named players", [](PLAYER&) {}, true},
        {"batting the other way", [](PLAYER& batter) { batter.bats = batter.bats == 1 ? 2 : 1; }, false},
        {"another id", [](PLAYER& batter) { batter.id += 1000; }, false},
        {"pinch hitting", [](PLAYER& batter) { batter.game.game_position = GAME_POSITION_PINCH_HITTER; }, false,
         "[%B]\tPinch Hitting: "},
        {"pinch hitter up again", [](PLAYER& batter) { batter.game.game_plate_appearances = 1; }, false},
    };
    PLAYER* batter = game->current_batter;
    batter->bats = 1;
    std::vector<PLAYER*> runners;
    for (int32_t base = 0; base < 3; ++base)
        runners.push_back(put_runner(base));
    game->plays_in_one_go = 1;
    // The first look names everybody; the runners leave, and the watch has seen them go.
    game->write_at_bat_header();
    for (int32_t base = 0; base < 3; ++base)
        game->runner_on[base] = nullptr;
    batter->game.game_logged_as_batter = 1;
    game->write_at_bat_header();
    for (const CASE& c : cases)
    {
        SCOPED_TRACE(c.name);
        if (c.runners_back)
            for (int32_t base = 0; base < 3; ++base)
                game->runner_on[base] = runners[static_cast<size_t>(base)];
        c.change(*batter);
        game->scoring_log.delete_all();
        batter->game.game_logged_as_batter = 0;
        game->plays_in_one_go = 1;
        game->write_at_bat_header();
        EXPECT_EQ(batter->game.game_logged_as_batter, 1);
        game->plays_in_one_go = 0;
        game->write_scoring_log_line(GAME_EVENT_PLAYER_ENTERS, 0, 0, 0, 0, 0);
        const std::vector<std::string> logged = lines();
        ASSERT_EQ(logged.size(), 2U);
        EXPECT_EQ(logged[0], logged[1]);
        EXPECT_EQ(logged[0].rfind(c.opening, 0), 0U) << logged[0];
        EXPECT_NE(logged[0].find("player_" + std::to_string(batter->id) + ".html"), std::string::npos) << logged[0];
    }
}

// Through seeded whole games played in one go, every batter's line the at-bat header
// writes (his first time up and his later ones, a pinch hitter's, the half-inning's
// first batter's, with runners on or not) reads as the line his writer builds afresh at
// that pitch.
TEST_F(ScoringLog, WholeGamesWriteEveryBatterLineAsBuiltAfresh)
{
    game.reset();
    league->rules_active_roster_limit = 26;
    int32_t compared = 0;
    for (const uint32_t seed : {7u, 11u, 13u})
    {
        const std::unique_ptr<GAME> whole = start_seeded_game(seed);
        ASSERT_NE(whole, nullptr);
        whole->plays_in_one_go = 1;
        for (int32_t pitches = 0; !whole->game_over && pitches < 20000; ++pitches)
        {
            for (int32_t phase = 1; phase <= 4; ++phase)
                whole->step(phase);
            PLAYER* batter = whole->current_batter;
            if (batter != nullptr && batter->game.game_logged_as_batter == 0)
            {
                const int32_t before = whole->scoring_log.get_length();
                whole->write_at_bat_header();
                EXPECT_EQ(batter->game.game_logged_as_batter, 1);
                const std::string written = whole->scoring_log.c_str() + before;
                const int32_t after = whole->scoring_log.get_length();
                whole->plays_in_one_go = 0;
                whole->write_scoring_log_line(GAME_EVENT_PLAYER_ENTERS, 0, 0, 0, 0, 0);
                whole->plays_in_one_go = 1;
                const std::string fresh = whole->scoring_log.c_str() + after;
                ASSERT_FALSE(fresh.empty());
                EXPECT_TRUE(written.size() >= fresh.size() &&
                            written.compare(written.size() - fresh.size(), fresh.size(), fresh) == 0)
                    << seed << ": " << written << " | " << fresh;
                ++compared;
            }
            whole->step(5);
            whole->step(6);
        }
        EXPECT_TRUE(whole->game_over) << seed;
        whole->plays_in_one_go = 0;
        whole->finish_game();
    }
    EXPECT_GT(compared, 150);
}

// A kept link is the link of the player it was built for: another id at the same place
// gets its own.
TEST_F(ScoringLog, KeptLinkFollowsThePlayersId)
{
    game->plays_in_one_go = 1;
    PLAYER* runner = put_runner(0);
    game->write_scoring_log_line(GAME_EVENT_RUNNER_ADVANCES, 0, 1, 0, 0, 0);
    const int32_t id = runner->id;
    runner->id = id + 1000;
    game->write_scoring_log_line(GAME_EVENT_RUNNER_ADVANCES, 0, 1, 0, 0, 0);
    runner->id = id;
    const std::vector<std::string> logged = lines();
    ASSERT_EQ(logged.size(), 2U);
    EXPECT_NE(logged[0].find("player_" + std::to_string(id) + ".html"), std::string::npos);
    EXPECT_NE(logged[1].find("player_" + std::to_string(id + 1000) + ".html"), std::string::npos);
}

// A game's first link of a player comes from an earlier game's while the player's id,
// initial and last name are the ones it was made of: whatever changed between the games
// (a last name as long, longer or shorter, another initial, another id, another id of the
// same slot, an initial or a name that is escaped, a name as long as a slot keeps or
// longer), the second game's line reads as the line built afresh.
TEST_F(ScoringLog, LinksOfEarlierGamesFollowTheNamesAndTheId)
{
    static constexpr char longest_kept[] = "Abcdefghijklmnopqrstuvwxyzabcde"; // 31
    static constexpr char too_long[] = "Abcdefghijklmnopqrstuvwxyzabcdef";    // 32
    struct CASE
    {
        const char* name;
        const char* first;
        const char* last;
        int32_t id_change;
        const char* last_before = "Baker"; // the first game's
    } const cases[] = {
        {"longest kept last name, again", "Al", longest_kept, 0, longest_kept},
        {"last name too long to keep, again", "Al", too_long, 0, too_long},
        {"last name grown past the slot", "Al", too_long, 0, longest_kept},
        {"as it was", "Al", "Baker", 0},
        {"last name as long", "Al", "Bakes", 0},
        {"last name longer", "Al", "Bakers", 0},
        {"last name shorter", "Al", "Bake", 0},
        {"another initial", "Ed", "Baker", 0},
        {"another id", "Al", "Baker", 1},
        {"another id of the slot", "Al", "Baker", 2048},
        {"escaped initial", "\x01,0141\x01ukasz", "Baker", 0},
        {"escaped last name", "Al", "O'Neil <b>", 0},
        {"no first name", "", "Baker", 0},
    };
    PLAYER* runner = put_runner(0);
    const int32_t id = runner->id;
    for (const CASE& c : cases)
    {
        SCOPED_TRACE(c.name);
        CASE_NAMES names(runner, c.last_before, id);
        PERSON_NAME& first = names.first;
        PERSON_NAME& last = names.last;
        game->scoring_log.delete_all();
        game->plays_in_one_go = 1;
        game->scoring_log_texts = GAME::SCORING_LOG_TEXTS{};
        game->write_scoring_log_line(GAME_EVENT_RUNNER_ADVANCES, 0, 1, 0, 0, 0);
        // The next game, with the player changed.
        first.text = c.first;
        last.text = c.last;
        runner->id = id + c.id_change;
        game->scoring_log_texts = GAME::SCORING_LOG_TEXTS{};
        game->write_scoring_log_line(GAME_EVENT_RUNNER_ADVANCES, 0, 1, 0, 0, 0);
        game->plays_in_one_go = 0;
        game->write_scoring_log_line(GAME_EVENT_RUNNER_ADVANCES, 0, 1, 0, 0, 0);
        const std::vector<std::string> logged = lines();
        ASSERT_EQ(logged.size(), 3U);
        EXPECT_EQ(logged[1], logged[2]);
        EXPECT_NE(logged[1].find("player_" + std::to_string(id + c.id_change) + ".html"), std::string::npos)
            << logged[1];
        runner->set_first_name_entry(&first_name);
        runner->set_last_name_entry(&last_name);
    }
    runner->id = id;
}

// A batter's first line of a game comes from his link of an earlier game while his id,
// initial and last name are the ones it was made of: whatever changed between the games
// (his hand, his names, his id, his slot's id; a pinch hitter's first time up), his first
// line, a line naming him as runner and his next time up read as the lines built afresh.
TEST_F(ScoringLog, BattersFirstLineOfAGameReadsAsTheLineBuiltAfresh)
{
    static constexpr char longest_kept[] = "Abcdefghijklmnopqrstuvwxyzabcde"; // 31
    struct CASE
    {
        const char* name;
        const char* first;
        const char* last;
        int32_t id_change;
        int8_t bats;
        bool pinch_hitting = false;
        const char* last_before = "Baker"; // the first game's
    } const cases[] = {
        {"as it was", "Al", "Baker", 0, 1},
        {"batting the other way", "Al", "Baker", 0, 2},
        {"switch hitting", "Al", "Baker", 0, 3},
        {"longest kept last name", "Al", longest_kept, 0, 1, false, longest_kept},
        {"last name longer", "Al", "Bakers", 0, 1},
        {"last name shorter", "Al", "Bake", 0, 1},
        {"another initial", "Ed", "Baker", 0, 1},
        {"another id", "Al", "Baker", 1, 1},
        {"another id of the slot", "Al", "Baker", 16384, 1},
        {"escaped last name", "Al", "O'Neil <b>", 0, 1},
        {"pinch hitting", "Al", "Baker", 0, 1, true},
    };
    PLAYER* batter = game->current_batter;
    const int32_t id = batter->id;
    // His first line, a runner's line naming him, his next line.
    const auto write_three = [this, batter]
    {
        game->write_batter_scoring_log_line();
        game->runner_on[0] = batter;
        game->write_scoring_log_line(GAME_EVENT_RUNNER_ADVANCES, 0, 1, 0, 0, 0);
        game->runner_on[0] = nullptr;
        game->write_batter_scoring_log_line();
    };
    for (const CASE& c : cases)
    {
        SCOPED_TRACE(c.name);
        CASE_NAMES names(batter, c.last_before, id);
        PERSON_NAME& first = names.first;
        PERSON_NAME& last = names.last;
        batter->bats = 1;
        batter->game.game_position = 0;
        game->plays_in_one_go = 1;
        game->scoring_log_texts = GAME::SCORING_LOG_TEXTS{};
        game->write_batter_scoring_log_line();
        // The next game, with the player changed.
        first.text = c.first;
        last.text = c.last;
        batter->id = id + c.id_change;
        batter->bats = c.bats;
        if (c.pinch_hitting)
            batter->game.game_position = GAME_POSITION_PINCH_HITTER;
        game->scoring_log.delete_all();
        game->scoring_log_texts = GAME::SCORING_LOG_TEXTS{};
        write_three();
        game->plays_in_one_go = 0;
        write_three();
        const std::vector<std::string> logged = lines();
        ASSERT_EQ(logged.size(), 6U);
        for (size_t line = 0; line < 3; ++line)
            EXPECT_EQ(logged[line], logged[line + 3]) << line;
        EXPECT_EQ(logged[0].rfind(c.pinch_hitting ? "[%B]\tPinch Hitting: " : "[%B]\tBatting: ", 0), 0U) << logged[0];
        EXPECT_NE(logged[0].find("player_" + std::to_string(id + c.id_change) + ".html"), std::string::npos)
            << logged[0];
        batter->set_first_name_entry(&first_name);
        batter->set_last_name_entry(&last_name);
    }
    batter->id = id;
    batter->bats = 1;
    batter->game.game_position = 0;
}

// The kept stretches of the half-inning lines name the clubs they were built for: with
// the sides' clubs changed places, both lines name them afresh.
TEST_F(ScoringLog, KeptClubsTextFollowsTheClubs)
{
    game->plays_in_one_go = 1;
    teams[0]->nickname = "Ants";
    teams[1]->nickname = "Bees";
    for (int32_t round = 0; round < 2; ++round)
    {
        game->write_scoring_log_line(GAME_EVENT_HALF_INNING_STARTS, 0, 0, 0, 0, 0);
        game->write_scoring_log_line(GAME_EVENT_HALF_INNING_OVER, 0, 0, 0, 0, 0);
        std::swap(game->teams[0], game->teams[1]);
    }
    const std::vector<std::string> logged = lines();
    ASSERT_EQ(logged.size(), 4U);
    EXPECT_NE(logged[0].find("Away Ants batting - Pitching for Home Bees : "), std::string::npos) << logged[0];
    EXPECT_NE(logged[1].find("left on base; Away 0 - Home 0"), std::string::npos) << logged[1];
    EXPECT_NE(logged[2].find("Home Bees batting - Pitching for Away Ants : "), std::string::npos) << logged[2];
    EXPECT_NE(logged[3].find("left on base; Home 0 - Away 0"), std::string::npos) << logged[3];
}

// A game played in one go writes the usual half-inning lines in one piece from its kept
// texts: through every inning a count holds, counts of every width, both sides at bat,
// hands of every kind, no pitcher, and pitchers coming in new or taking another id (their
// kept link then is another's), each line reads as the line built afresh.
TEST_F(ScoringLog, KeptHalfInningLinesReadAsLinesBuiltEachTime)
{
    teams[0]->nickname = "Ants & Co";
    teams[1]->nickname = "<Bees>";
    PLAYER* starter = game->current_pitcher;
    PLAYER* reliever = name(pitcher(1, FIRST_STARTER + 1), hostile_name);
    PLAYER* const pitchers[] = {starter, reliever, nullptr};
    const int32_t ids[] = {starter->id, reliever->id};
    int32_t compared = 0;
    for (int32_t inning = 0; inning <= 255; ++inning)
    {
        scheduled->innings = static_cast<uint8_t>(inning);
        game->batting_side = static_cast<int16_t>(inning % 2);
        game->fielding_side = static_cast<int16_t>(1 - inning % 2);
        const int32_t counts[] = {0, 7, 12, 99, 100, 1234, -3};
        game->half_inning_runs = static_cast<int16_t>(counts[inning % 7]);
        game->half_hits = static_cast<int16_t>(counts[(inning + 1) % 7]);
        game->half_errors = static_cast<int16_t>(counts[(inning + 2) % 7]);
        game->half_left_on_base = static_cast<int16_t>(counts[(inning + 3) % 7]);
        PLAYER* now = pitchers[(inning / 3) % 3];
        game->current_pitcher = now;
        if (now != nullptr)
        {
            now->throws = static_cast<decltype(now->throws)>(inning % 5);
            if (inning % 11 == 0)
                now->id += 500; // the same player under another id
        }
        for (const int32_t code : {GAME_EVENT_HALF_INNING_STARTS, GAME_EVENT_HALF_INNING_OVER})
        {
            std::string written[3];
            // Kept twice (the first may build what the second copies), then built afresh.
            for (int32_t pass = 0; pass < 3; ++pass)
            {
                game->plays_in_one_go = pass < 2 ? 1 : 0;
                game->scoring_log.delete_all();
                game->write_scoring_log_line(code, 0, 0, 0, 0, 0);
                written[pass] = game->scoring_log.c_str();
            }
            EXPECT_EQ(written[1], written[2]) << inning;
            EXPECT_EQ(written[0], written[2]) << inning;
            if (now != nullptr && code == GAME_EVENT_HALF_INNING_STARTS)
            {
                EXPECT_NE(written[1].find("player_" + std::to_string(now->id) + ".html"), std::string::npos)
                    << written[1];
            }
            ++compared;
        }
    }
    EXPECT_EQ(compared, 512);
    starter->id = ids[0];
    reliever->id = ids[1];
}

// FNV-1a of a whole log, to hold it to the log the same games wrote before.
uint64_t log_digest(const char* text)
{
    uint64_t hash = 14695981039346656037ULL;
    for (const char* p = text; *p != '\0'; ++p)
        hash = (hash ^ static_cast<unsigned char>(*p)) * 1099511628211ULL;
    return hash;
}

// Seeded whole games whose names are hostile, some long enough that a line outgrows the
// room it opened with and the log's buffer moves while a line is written in it: each
// log, with and without the kept names, is byte for byte the log these games wrote when
// every line was built apart and copied in.
TEST_F(ScoringLog, LinesWrittenInPlaceLogWhatLinesCopiedInLogged)
{
    game.reset();
    league->rules_active_roster_limit = 26;
    hostile_name.text = "O'Neil <b>&\x01,0141\x01";
    first_name.text = "\x01,0141\x01ukasz";
    PERSON_NAME long_name;
    long_name.text = (std::string(150, '&') + "<Long> \"Name\"" + std::string(200, 'z')).c_str();
    for (TEAM* team : teams)
        for (int32_t i = 0; i < team->player_list.count; ++i)
            name(static_cast<PLAYER*>(team->player_list.items[i]),
                 i % 3 == 0 ? hostile_name : (i % 3 == 1 ? long_name : last_name));
    teams[0]->name = "Away & <Co>";
    teams[1]->nickname = "\"Home\"";
    struct LOGGED
    {
        uint32_t seed;
        uint8_t kept;
        size_t length;
        uint64_t digest;
    };
    // Written by the games before their lines went straight into the log (taken again
    // when every plate appearance came to be headed by its batter: those header lines
    // were all that changed).
    const LOGGED before[] = {{7, 0, 61346, 0x3940a470d35e2cd8ULL},  {7, 1, 82264, 0x288131e742313f8bULL},
                             {11, 0, 54215, 0x5b484bbb312c2ddaULL}, {11, 1, 55099, 0x7314721727ec0873ULL},
                             {13, 0, 72042, 0x291b33edf2f0beb4ULL}, {13, 1, 62461, 0xa8484a8b5efbd30aULL}};
    for (const LOGGED& expected : before)
    {
        const std::unique_ptr<GAME> whole = start_seeded_game(expected.seed);
        ASSERT_NE(whole, nullptr);
        whole->plays_in_one_go = expected.kept;
        for (int32_t pitches = 0; !whole->game_over && pitches < 20000; ++pitches)
            whole->step(0);
        const std::string logged = whole->scoring_log.c_str();
        EXPECT_EQ(logged.size(), expected.length) << expected.seed;
        EXPECT_EQ(log_digest(logged.c_str()), expected.digest) << expected.seed;
        EXPECT_EQ(std::count(logged.begin(), logged.end(), '\n'), whole->scoring_log.get_line_count());
        whole->plays_in_one_go = 0;
        whole->finish_game();
    }
    EXPECT_TRUE(hooks.errors.empty());
}
// A line far longer than the room it opens with, begun as the log's buffer is about to
// fill up (so the buffer grows and moves under it), ends whole after the lines before it;
// a line its writer begins and gives up on (a steal of home neither safe nor out) leaves
// nothing, and the next line follows the last one written.
TEST_F(ScoringLog, LongLineOutgrowsItsRoomAndTheBuffer)
{
    PERSON_NAME long_name;
    long_name.text = (std::string(400, '<') + "end").c_str();
    PLAYER* runner = name(hitter(0, FIRST_BASE), long_name);
    const std::string ball = "[%N]\t0-0: Ball\n";
    std::string expected;
    while (game->scoring_log.get_length() < 65536 - 300)
    {
        game->write_scoring_log_line(GAME_EVENT_BALL, 0, 0, 0, 0, 0);
        expected += ball;
    }
    game->runner_on[0] = runner;
    game->write_scoring_log_line(GAME_EVENT_RUNNER_ADVANCES, 0, 1, 0, 0, 0);
    const std::string link = runner->get_html_link_string().c_str();
    ASSERT_GT(link.size(), 2000U);
    expected += "[%N]\t" + link + " to second\n";
    game->runner_on[2] = runner;
    game->write_scoring_log_line(GAME_EVENT_STEAL, 3, 2, 0, 0, 0);
    game->write_scoring_log_line(GAME_EVENT_BALL, 0, 0, 0, 0, 0);
    expected += ball;
    EXPECT_EQ(game->scoring_log.c_str(), expected);
    EXPECT_EQ(game->scoring_log.get_length(), static_cast<int32_t>(expected.size()));
    EXPECT_EQ(game->scoring_log.get_line_count(),
              static_cast<int32_t>(std::count(expected.begin(), expected.end(), '\n')));
}
} // namespace game_scoring_log_test
