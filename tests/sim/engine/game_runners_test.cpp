// Runners moving up (pushes, event order, the walk-off cut) and the lead runner's
// extra-base tries after a catch, a single or a double, with scripted draws.
#include <gtest/gtest.h>

#include <array>
#include <utility>
#include <vector>

#include "model/database/database.h"
#include "model/teams/team.h"
#include "model/world/scheduled_game.h"
#include "model/world/world.h"
#include "sim/engine/game.h"
#include "sim/playbyplay/game_event_dispatch.h"
#include "tests/sim/engine/plate_appearance_fixture.h"

namespace game_runners_test
{
using game_fixture::PlateAppearanceFixture;
using game_fixture::raw_draw;

// Drives GAME::advance_runner and GAME::advance_base_close from hand-made situations and compares
// the runner events, bases, runs and outs. Events reach the tests through a recorder installed as
// the game's event outlet. The extra-base tests also script the random draws, so that a row
// decides whether a runner goes and whether he is safe. A row's order matters: situation, runners
// and ratings come first, then the script, then the call. Bases are numbered from 0 for first, and
// in a mask bit 0 is first base, so 0b110 means runners on second and third.
struct EVENT
{
    int32_t code = 0;
    int32_t a1 = 0, a2 = 0, a3 = 0, a4 = 0, a5 = 0;
    bool operator==(const EVENT&) const = default;
};

// Lets a failed comparison of event lists print as code and arguments instead of raw bytes.
std::ostream& operator<<(std::ostream& out, const EVENT& e)
{
    return out << e.code << "(" << e.a1 << "," << e.a2 << "," << e.a3 << "," << e.a4 << "," << e.a5 << ")";
}

// Keeps the runner events the plays send.
class RUNNER_EVENTS final : public GAME_EVENT_OUTLETS
{
  public:
    std::vector<EVENT> events;
    void write_scoring_log_line(GAME*, int32_t code, const int32_t* d) override
    {
        // Keeps the codes in the range from a runner's advance to a play on him, and drops the
        // other lines. The data array is copied by value, because the caller's array need not last
        // beyond the call.
        if (code >= GAME_EVENT_RUNNER_ADVANCES && code <= GAME_EVENT_RUNNER_PLAY)
            events.push_back({code, d[0], d[1], d[2], d[3], d[4]});
    }
};

// Starting base and number of bases moved. A man scoring from third shows 0 bases, while one
// scoring from second shows 2. Arguments not given stay 0, so a stray value in the others fails
// the comparison.
EVENT moves(int32_t from, int32_t bases) { return {GAME_EVENT_RUNNER_ADVANCES, from, bases}; }
EVENT tries(int32_t base, int32_t tag) { return {GAME_EVENT_RUNNER_TRIES, base, tag}; }
// The base here counts from 1, unlike in moves: 1 is second base as the target after a start on
// first, 3 is home. The third value is 1 on the tag-ups from second and third and 0 on the tries
// from first.
EVENT play(int32_t base, int32_t out, int32_t tag, int32_t extra, int32_t trail)
{
    return {GAME_EVENT_RUNNER_PLAY, base, out, tag, extra, trail};
}

// Puts three bench hitters of the visitors at hand as runners and evens out what affects their
// odds: running ratings and fielders' arms are 100, strategies are 0. A row of a table then only
// has to name what differs.
class RunnerPlay : public PlateAppearanceFixture
{
  protected:
    RUNNER_EVENTS outlets;
    PLAYER* runners[3] = {};

    void SetUp() override
    {
        PlateAppearanceFixture::SetUp();
        install_game_event_outlets(&outlets);
        // The recorder is fed through the scoring log, so the log has to be switched on for this
        // game.
        game->scoring_log_on = 1;
        // With injuries off no injury check draws, so the scripts hold only the plays' draws.
        database->world->injuries_enabled = 0;
        // Bench men are used so that the runners are different people from the nine in the
        // visitors' line-up.
        const int32_t who[3] = {game_fixture::BENCH_CATCHER, game_fixture::BENCH_INFIELDER,
                                game_fixture::BENCH_OUTFIELDER};
        for (int32_t b = 0; b < 3; ++b)
        {
            runners[b] = hitter(0, who[b]);
            set_running(runners[b], 100, 100);
            // A run that scores has to be charged to somebody, so each runner gets the present
            // pitcher as the one responsible.
            runners[b]->game.game_responsible_pitcher = pitcher;
        }
        // Club tactics for running are set to 0 in each situation band, so they do not shift the
        // odds the scripts rely on.
        for (TEAM* team : teams)
            for (auto& band : team->manager_strategies)
                for (TEAM_STRATEGY& strategy : band)
                    strategy.running = 0;
        // Positions 2 to 9 are the catcher through the right fielder. The assertion stops the
        // set-up if the defence is incomplete.
        for (int32_t position = 2; position <= 9; ++position)
        {
            PLAYER* fielder = game->get_fielding_player(position);
            ASSERT_NE(fielder, nullptr);
            fielder->fielding_ratings.outfield_arm = 100;
            fielder->fielding_ratings.infield_arm = 100;
            fielder->fielding_ratings.catcher_arm = 100;
        }
    }

    void TearDown() override
    {
        // The outlet is a member of this fixture, so it is taken out before the fixture is
        // destroyed.
        install_game_event_outlets(nullptr);
        PlateAppearanceFixture::TearDown();
    }

    // Clears the man's own running strategy and override as well, leaving the two ratings to
    // decide.
    static void set_running(PLAYER* player, int32_t speed, int32_t baserunning)
    {
        player->running_ratings.speed = static_cast<uint8_t>(speed);
        player->running_ratings.baserunning = static_cast<uint8_t>(baserunning);
        player->strategy_running = 0;
        player->strategy_override_team = 0;
    }

    void put_runners(int32_t mask) { game_fixture::put_runners(*game, mask, runners); }
    int32_t runner_mask() const { return game_fixture::runner_mask(*game); }
    // Sets the score before the play and which side bats. Runs of the play itself collect in
    // pending_runs and are not part of this score.
    void set_situation(int32_t inning, bool home_batting, int32_t away_runs, int32_t home_runs)
    {
        scheduled->innings = static_cast<uint8_t>(inning);
        scheduled->runs0 = static_cast<uint8_t>(away_runs);
        scheduled->runs1 = static_cast<uint8_t>(home_runs);
        game->batting_side = home_batting ? 1 : 0;
        game->fielding_side = home_batting ? 0 : 1;
    }
    // How many draws the outfield throwing-error check takes in the present state:
    // answered with the highest draw it never charges an error.
    int32_t count_throw_check_draws(int32_t base)
    {
        constexpr int32_t spare = 8;
        // Scripts eight draws, runs the check and counts how many are left: if five remain, it
        // used three. The check must need no more than eight. The generator is reset afterwards,
        // so a script for the play has to be installed after this call.
        script_random_draws(std::vector<int32_t>(spare, RANDOM_DRAW_MAX));
        EXPECT_FALSE(game->check_outfield_throwing_error(game->fielder, base));
        const int32_t used = spare - count_scripted_random_draws();
        reset_random_generator();
        return used;
    }
};

// ---- advance_runner ----

struct MOVE
{
    // One call of advance_runner: the base the man stands on, how many bases he moves, and whether
    // the event is held back.
    int32_t base;
    int32_t bases;
    bool silent = false;
};

struct ADVANCE_CASE
{
    const char* name;
    int32_t mask;
    std::vector<MOVE> calls;
    std::vector<EVENT> events;
    // For example {-1, 0, 1} means first base is empty, the man from first is on second and the
    // man from second is on third.
    std::array<int32_t, 3> after; // index of the runner who started on 0..2 now on each base, -1 none
    std::vector<int32_t> scored;  // who crossed, in order
    int32_t inning = 1;
    bool home_batting = false;
    int32_t away_runs = 0;
    int32_t home_runs = 0;
    int16_t outs = 0;
};

// Plays each row's calls in order on a fresh set of runners. An advance pushes the men ahead of
// it, front man first, since a base must be free before the next runner takes it. In the last
// inning the calls after the winning run do nothing, except in the home-run row.
TEST_F(RunnerPlay, AdvanceRunnerPushesAheadAndStopsAfterTheWinningRun)
{
    // In the tenth-inning row the home side is down 0-1. The man from third makes it 1-1, the man
    // from second makes it 2-1, and the man on first stays where he is because the game is over.
    const ADVANCE_CASE cases[] = {
        {"one base from first pushes everyone, the lead runner's event first", 0b111, {{0, 1}},
         {moves(2, 0), moves(1, 1), moves(0, 1)}, {-1, 0, 1}, {2}},
        {"two bases from first", 0b111, {{0, 2}}, {moves(2, 0), moves(1, 2), moves(0, 2)}, {-1, -1, 0}, {2, 1}},
        {"three bases from first", 0b111, {{0, 3}}, {moves(2, 0), moves(1, 2), moves(0, 3)}, {-1, -1, -1},
         {2, 1, 0}},
        {"one base from second with third empty", 0b011, {{1, 1}}, {moves(1, 1)}, {0, -1, 1}, {}},
        {"no three-base move from second", 0b010, {{1, 3}}, {}, {-1, 1, -1}, {}},
        {"a silent move sends no event", 0b100, {{2, 1, true}}, {}, {-1, -1, -1}, {2}},
        {"tied bottom of the ninth, single: one run scores, the others stay", 0b111, {{2, 1}, {1, 1}, {0, 1}},
         {moves(2, 0)}, {0, 1, -1}, {2}, 9, true},
        {"the same single in the top of the ninth moves everyone", 0b111, {{2, 1}, {1, 1}, {0, 1}},
         {moves(2, 0), moves(1, 1), moves(0, 1)}, {-1, 0, 1}, {2}, 9, false},
        {"down one in the bottom of the tenth, double: the tie and the winner, then no more", 0b111,
         {{2, 1}, {1, 2}, {0, 2}}, {moves(2, 0), moves(1, 2)}, {0, -1, -1}, {2, 1}, 10, true, 1, 0},
        {"a walk-off home run scores everyone", 0b111, {{2, 1, true}, {1, 2, true}, {0, 3, true}}, {},
         {-1, -1, -1}, {2, 1, 0}, 9, true},
        {"nobody moves after the third out", 0b111, {{0, 1}}, {}, {0, 1, 2}, {}, 1, false, 0, 0, 3},
    };
    for (const ADVANCE_CASE& c : cases)
    {
        SCOPED_TRACE(c.name);
        set_situation(c.inning, c.home_batting, c.away_runs, c.home_runs);
        game->outs = c.outs;
        // Runs left from the row before would count towards the winning run and stop the runners
        // too early.
        game->pending_runs.clear();
        outlets.events.clear();
        put_runners(c.mask);
        for (const MOVE& m : c.calls)
            game->advance_runner(m.base, m.bases, m.silent);
        EXPECT_EQ(outlets.events, c.events);
        for (int32_t b = 0; b < 3; ++b)
            EXPECT_EQ(game->runner_on[b], c.after[b] < 0 ? nullptr : runners[c.after[b]]) << "base " << b;
        // Asserted first, because the loop below reads one entry for each expected scorer.
        ASSERT_EQ(game->pending_runs.count, static_cast<int32_t>(c.scored.size()));
        for (size_t i = 0; i < c.scored.size(); ++i)
            EXPECT_EQ(game->pending_runs.items[i], runners[c.scored[i]]) << "scorer " << i;
    }
    // Checked once for the whole table: no row may report an error, including the three-base move
    // from second that is refused.
    EXPECT_TRUE(hooks.errors.empty());
}

// ---- advance_base_close ----

struct CLOSE_CASE
{
    // One call of advance_base_close. The mask is the state after the hit's ordinary advance: on a
    // single the batter already stands on first, on a double on second, and the base given is
    // where the lead runner now waits for his extra try.
    const char* name;
    int32_t outcome;
    int32_t base;
    int32_t mask;
    std::vector<std::pair<int32_t, int32_t>> draws; // "k of n"
    std::vector<EVENT> events;
    int32_t mask_after;
    int32_t runs = 0;
    int16_t outs_after = 0;
    int32_t double_plays = 0;
    // Where in the draws the outfield throwing-error check comes, and its base.
    int32_t throw_check_at = -1;
    int32_t throw_check_base = 0;
    int32_t depth = 2;
    int32_t direction = 3;
    int32_t ball_type = 2;
    int32_t fielder = 8;
    int32_t runner_rating = 100;    // speed and baserunning of the runner who tries
    int32_t trailing_running = 100; // baserunning of the runner on second
    bool infield_single = false;
    int16_t outs = 0;
    int32_t inning = 1;
    bool home_batting = false;
    // Runs of the same play that crossed before the try. One is enough to end a tied bottom of the
    // ninth.
    int32_t already_scored = 0;
};

constexpr int32_t SURE = 1;        // "1 of n": every test of n passes
constexpr int32_t NEVER = 100000;  // "n of n" for the odds on 100000
constexpr int32_t NEVER90 = 90000; // "n of n" for the odds on 90000

// For each row the draws, events, bases, runs, outs and double plays must match. A first draw of 1
// sends the runner; among the later ones, the top value on the large odds gets him thrown out. An
// out on a tag-up counts as a double play together with the catch, but an out after a single does
// not.
TEST_F(RunnerPlay, ExtraBaseTries)
{
    // Take the double where the catcher's throw gets away. The lead runner is out at home for one
    // out, then the batter-runner goes from second to home on the wild throw, moves(1, 2). That
    // leaves one run, one out and empty bases. If the throw to third is good he is out too, which
    // makes two outs and a double play.
    const CLOSE_CASE cases[] = {
        // Tag-ups from first.
        {.name = "tag from first on a very deep fly, safe", .outcome = PA_AIR_OUT, .base = 0, .mask = 0b001,
         .draws = {{SURE, 100000}, {SURE, 100000}}, .events = {tries(1, 1), play(1, 0, 0, 0, 0)},
         .mask_after = 0b010, .depth = 4},
        {.name = "tag from first thrown out: a double play", .outcome = PA_AIR_OUT, .base = 0, .mask = 0b001,
         .draws = {{SURE, 100000}, {NEVER, 100000}}, .events = {tries(1, 1), play(1, 1, 0, 0, 0)},
         .mask_after = 0, .outs_after = 1, .double_plays = 1, .depth = 4},
        {.name = "depth 3 and a running score of 125: no try", .outcome = PA_AIR_OUT, .base = 0, .mask = 0b001,
         .draws = {}, .events = {}, .mask_after = 0b001, .depth = 3, .runner_rating = 125},
        {.name = "depth 3 and a running score of 126: he may go", .outcome = PA_AIR_OUT, .base = 0,
         .mask = 0b001, .draws = {{SURE, 100000}, {SURE, 100000}}, .events = {tries(1, 1), play(1, 0, 0, 0, 0)},
         .mask_after = 0b010, .depth = 3, .runner_rating = 126},
        {.name = "second occupied: no tag from first", .outcome = PA_AIR_OUT, .base = 0, .mask = 0b011,
         .draws = {}, .events = {}, .mask_after = 0b011, .depth = 4},
        // Tag-ups from second.
        {.name = "tag from second too deep to throw on", .outcome = PA_AIR_OUT, .base = 1, .mask = 0b010,
         .draws = {}, .events = {tries(2, 1), play(2, 0, 1, 1, 0)}, .mask_after = 0b100, .depth = 4,
         .direction = 5},
        {.name = "with two outs the try still happens", .outcome = PA_AIR_OUT, .base = 1, .mask = 0b010,
         .draws = {}, .events = {tries(2, 1), play(2, 0, 1, 1, 0)}, .mask_after = 0b100, .outs_after = 2,
         .depth = 4, .direction = 5, .outs = 2},
        {.name = "tag from second thrown out at third", .outcome = PA_AIR_OUT, .base = 1, .mask = 0b010,
         .draws = {{SURE, 100000}, {NEVER, 100000}}, .events = {tries(2, 1), play(2, 1, 1, 0, 0)},
         .mask_after = 0, .outs_after = 1, .double_plays = 1, .throw_check_at = 1, .throw_check_base = 2,
         .depth = 2, .direction = 4},
        {.name = "a short fly to left holds the runner on second", .outcome = PA_AIR_OUT, .base = 1,
         .mask = 0b010, .draws = {}, .events = {}, .mask_after = 0b010, .depth = 3, .direction = 1},
        // First to third on a single.
        {.name = "first to third, the batter holds first", .outcome = PA_SINGLE, .base = 1, .mask = 0b011,
         .draws = {{SURE, 100000}, {SURE, 100000}, {700, 700}, {1, 2}, {SURE, 200}},
         .events = {tries(2, 0), play(2, 0, 0, 0, 0)}, .mask_after = 0b101, .throw_check_at = 1,
         .throw_check_base = 2, .direction = 5, .ball_type = 1},
        {.name = "first to third, the batter takes second on the throw", .outcome = PA_SINGLE, .base = 1,
         .mask = 0b011, .draws = {{SURE, 100000}, {SURE, 100000}, {SURE, 700}},
         .events = {tries(2, 0), play(2, 0, 0, 1, 0), moves(0, 1)}, .mask_after = 0b110, .throw_check_at = 1,
         .throw_check_base = 2, .direction = 5, .ball_type = 1},
        {.name = "first to third thrown out", .outcome = PA_SINGLE, .base = 1, .mask = 0b011,
         .draws = {{SURE, 100000}, {NEVER, 100000}, {200, 200}}, .events = {tries(2, 0), play(2, 1, 0, 0, 0)},
         .mask_after = 0b001, .outs_after = 1, .throw_check_at = 1, .throw_check_base = 2, .direction = 5,
         .ball_type = 1},
        {.name = "no extra base on an infield single", .outcome = PA_SINGLE, .base = 1, .mask = 0b011,
         .draws = {}, .events = {}, .mask_after = 0b011, .direction = 5, .ball_type = 0, .infield_single = true},
        // Tag-ups from third.
        {.name = "sacrifice fly on a very deep fly; the runner on second takes third", .outcome = PA_AIR_OUT,
         .base = 2, .mask = 0b110, .draws = {{SURE, 200}},
         .events = {tries(3, 1), play(3, 0, 1, 0, 0), moves(1, 1)}, .mask_after = 0b100, .runs = 1,
         .depth = 4},
        {.name = "an infielder's catch: nobody tags from third", .outcome = PA_AIR_OUT, .base = 2,
         .mask = 0b100, .draws = {}, .events = {}, .mask_after = 0b100, .depth = 4, .fielder = 6},
        {.name = "thrown out at home tagging; the others move up first", .outcome = PA_AIR_OUT, .base = 2,
         .mask = 0b111, .draws = {{SURE, 90000}, {NEVER90, 90000}},
         .events = {tries(3, 1), play(3, 1, 1, 0, 0), moves(1, 1), moves(0, 1)}, .mask_after = 0b110,
         .outs_after = 1, .double_plays = 1, .throw_check_at = 1, .throw_check_base = 3, .depth = 1},
        // Second to home on a single.
        {.name = "scoring from second on a single", .outcome = PA_SINGLE, .base = 2, .mask = 0b101,
         .draws = {{SURE, 100000}, {2, 4}, {SURE, 100000}, {50, 100}},
         .events = {tries(3, 0), play(3, 0, 0, 0, 0)}, .mask_after = 0b001, .runs = 1, .ball_type = 1},
        {.name = "thrown out at home from second", .outcome = PA_SINGLE, .base = 2, .mask = 0b101,
         .draws = {{SURE, 100000}, {2, 4}, {NEVER, 100000}, {2, 50}, {150, 150}},
         .events = {tries(3, 0), play(3, 1, 0, 0, 0)}, .mask_after = 0b001, .outs_after = 1, .ball_type = 1},
        {.name = "the run scores and the trailing runner is cut down at third", .outcome = PA_SINGLE,
         .base = 2, .mask = 0b111, .draws = {{SURE, 100000}, {2, 4}, {SURE, 100000}, {1, 29}},
         .events = {tries(3, 0), play(3, 0, 0, 3, 1)}, .mask_after = 0b001, .runs = 1, .outs_after = 1,
         .ball_type = 1, .trailing_running = 90},
        {.name = "no run home on an infield single", .outcome = PA_SINGLE, .base = 2, .mask = 0b101,
         .draws = {}, .events = {}, .mask_after = 0b101, .ball_type = 0, .infield_single = true},
        // First to home on a double (the relay man is the shortstop).
        {.name = "scoring from first on a double", .outcome = PA_DOUBLE, .base = 2, .mask = 0b110,
         .draws = {{SURE, 100000}, {SURE, 100000}, {2, 2}}, .events = {tries(3, 0), play(3, 0, 0, 0, 1)},
         .mask_after = 0b010, .runs = 1},
        {.name = "out at home; the catcher's throw to third gets away", .outcome = PA_DOUBLE, .base = 2,
         .mask = 0b110, .draws = {{SURE, 100000}, {NEVER, 100000}, {200, 200}, {200, 200}, {1, 20}, {200, 200}},
         .events = {tries(3, 0), play(3, 1, 0, 0, 0), play(3, 1, 0, 3, 0), moves(1, 2)}, .mask_after = 0,
         .runs = 1, .outs_after = 1},
        {.name = "out at home; the catcher throws the batter-runner out at third", .outcome = PA_DOUBLE,
         .base = 2, .mask = 0b110, .draws = {{SURE, 100000}, {NEVER, 100000}, {200, 200}, {1, 200}},
         .events = {tries(3, 0), play(3, 1, 0, 0, 0), play(3, 1, 0, 2, 0)}, .mask_after = 0, .outs_after = 2,
         .double_plays = 1},
        {.name = "out at home; the batter-runner takes third on the throw", .outcome = PA_DOUBLE, .base = 2,
         .mask = 0b110, .draws = {{SURE, 100000}, {NEVER, 100000}, {1, 200}, {2, 30}},
         .events = {tries(3, 0), play(3, 1, 0, 0, 0), moves(1, 1)}, .mask_after = 0b100, .outs_after = 1},
        // Nothing at all.
        {.name = "the winning run already crossed", .outcome = PA_SINGLE, .base = 2, .mask = 0b110, .draws = {},
         .events = {}, .mask_after = 0b110, .runs = 1, .inning = 9, .home_batting = true, .already_scored = 1},
        {.name = "three outs", .outcome = PA_AIR_OUT, .base = 2, .mask = 0b100, .draws = {}, .events = {},
         .mask_after = 0b100, .outs_after = 3, .depth = 4, .outs = 3},
    };
    for (const CLOSE_CASE& c : cases)
    {
        SCOPED_TRACE(c.name);
        set_situation(c.inning, c.home_batting, 0, 0);
        game->outs = c.outs;
        game->pending_runs.clear();
        // The batter stands in for whoever scored; here the count is what matters.
        for (int32_t i = 0; i < c.already_scored; ++i)
            game->pending_runs.add(batter);
        // These totals run through the whole game, so they are cleared to let a row expect 0 or 1.
        game->double_plays_turned[game->fielding_side] = 0;
        game->double_play_text[game->fielding_side].clear();
        outlets.events.clear();
        game->pa_outcome = c.outcome;
        game->ball_depth = c.depth;
        game->ball_sector = c.direction;
        game->ball_type = c.ball_type;
        // Held the same for all rows, so that the odds vary with the columns of the table alone.
        game->ball_speed = 1;
        game->range_class = 2;
        game->fielder = c.fielder;
        game->ball_stays_infield = c.infield_single ? 1 : 0;
        // Marks that a previous row's play may have left behind.
        game->sacrifice_fly = 0;
        game->runs_unearned_on_play = 0;
        game->error_in_half_inning = 0;
        put_runners(c.mask);
        // The man on second gets the trailing rating first. If he is himself the one who tries,
        // the next step replaces it, so the order of the two matters.
        for (int32_t b = 0; b < 3; ++b)
            set_running(runners[b], 100, b == 1 ? c.trailing_running : 100);
        if (c.base >= 0 && c.base <= 2)
            set_running(runners[c.base], c.runner_rating, c.runner_rating);

        // Measured with the fielder, runners and ratings of this row in place, since the number of
        // draws may depend on them. It also has to come before the script, because it resets the
        // generator.
        const int32_t check_draws = c.throw_check_at >= 0 ? count_throw_check_draws(c.throw_check_base) : 0;
        std::vector<int32_t> raw;
        for (size_t i = 0; i < c.draws.size(); ++i)
        {
            // The check is answered with the highest draw, so it charges no error and the row's
            // own draws keep their places after it.
            if (static_cast<int32_t>(i) == c.throw_check_at)
                raw.insert(raw.end(), static_cast<size_t>(check_draws), RANDOM_DRAW_MAX);
            raw.push_back(raw_draw(c.draws[i].first, c.draws[i].second));
        }
        script_random_draws(raw);

        game->advance_base_close(c.base);
        // A leftover draw means the play took another path than the row describes, even if the
        // result happens to agree.
        EXPECT_EQ(count_scripted_random_draws(), 0) << "draws left over";
        EXPECT_EQ(outlets.events, c.events);
        EXPECT_EQ(runner_mask(), c.mask_after);
        EXPECT_EQ(game->pending_runs.count, c.runs);
        EXPECT_EQ(game->outs, c.outs_after);
        EXPECT_EQ(game->double_plays_turned[game->fielding_side], c.double_plays);
        // The double-play text must be filled exactly when a double play was counted, so neither
        // can appear without the other.
        EXPECT_EQ(game->double_play_text[game->fielding_side].length() > 0, c.double_plays > 0);
        reset_random_generator();
    }
    EXPECT_TRUE(hooks.errors.empty());
}

TEST_F(RunnerPlay, ThrowTargetsAndPlayFlags)
{
    // A tag from first on a ball to right: the second baseman takes the throw, and the
    // double play goes to the right fielder and him.
    game->pa_outcome = PA_AIR_OUT;
    game->ball_depth = 4;
    game->ball_sector = 5;
    game->fielder = 9;
    put_runners(0b001);
    // Starts at 2 so that the correction for the runner can be seen: it must come down to 1.
    game->half_left_on_base = 2;
    script({{SURE, 100000}, {NEVER, 100000}});
    game->advance_base_close(0);
    EXPECT_EQ(game->second_fielder, 4);
    EXPECT_EQ(game->half_left_on_base, 1); // the runner doubled off is not left on base
    // Asserted before the pointer is used. The right fielder must have a fielding line for his
    // assist and his part in the double play.
    ASSERT_NE(game->get_fielding_player(9)->game_fielding_line, nullptr);
    EXPECT_EQ(game->get_fielding_player(9)->game_fielding_line->dp, 1);
    EXPECT_EQ(game->get_fielding_player(4)->game_fielding_line->dp, 1);
    EXPECT_EQ(game->get_fielding_player(4)->game_fielding_line->po, 1);
    EXPECT_EQ(game->get_fielding_player(9)->game_fielding_line->a, 1);

    // The sacrifice fly is marked for the fly-ball routine.
    reset_random_generator();
    game->fielder = 8;
    // The catch and the depth of 4 carry over from above. With a lone runner on third he scores
    // without a scripted draw.
    put_runners(0b100);
    game->advance_base_close(2);
    EXPECT_EQ(game->sacrifice_fly, 1);
    EXPECT_EQ(game->pending_runs.count, 1);

    // The catcher's throw that gets away is an error: the run it lets in is unearned,
    // and so are later runs with two outs in this half-inning.
    game->pending_runs.clear();
    game->outs = 0;
    game->pa_outcome = PA_DOUBLE;
    game->ball_sector = 3;
    put_runners(0b110);
    // The error total belongs to the whole game, so the test compares it with its value before the
    // play. The home club is in the field.
    const int32_t errors_before = scheduled->errors1;
    // The same six draws as in the table's row for the throw that gets away. The fifth, 1 of 20,
    // is the one that lets the ball go past.
    script({{SURE, 100000}, {NEVER, 100000}, {200, 200}, {200, 200}, {1, 20}, {200, 200}});
    game->advance_base_close(2);
    // The last play was the catcher's throw to third, so he is now the fielder and the third
    // baseman his target.
    EXPECT_EQ(game->fielder, 2);
    EXPECT_EQ(game->second_fielder, 5);
    EXPECT_EQ(scheduled->errors1, errors_before + 1);
    EXPECT_EQ(game->get_fielding_player(2)->game_fielding_line->e, 1);
    EXPECT_EQ(game->runs_unearned_on_play, 1);
    EXPECT_EQ(game->error_in_half_inning, 1);
    EXPECT_EQ(game->pending_runs.count, 1);
    EXPECT_TRUE(hooks.errors.empty());
}

// A request that does not fit the situation must be reported and leave the bases, events and draws
// as they were. An outcome without an extra base is different: it is ignored without a report.
TEST_F(RunnerPlay, WrongBaseIsReportedAndChangesNothing)
{
    struct CASE
    {
        int32_t outcome;
        int32_t base;
        int32_t mask;
    } const cases[] = {
        {PA_SINGLE, 0, 0b001}, // a tag from first only after a catch
        {PA_AIR_OUT, 1, 0b001}, // nobody on second
        {PA_AIR_OUT, 3, 0b111}, // no such base
        {PA_AIR_OUT, -1, 0b111},
    };
    for (const CASE& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "base " << c.base << " outcome " << c.outcome);
        hooks.errors.clear();
        outlets.events.clear();
        put_runners(c.mask);
        game->pa_outcome = c.outcome;
        // Deep enough for a tag from first, so it is the mismatch of base and situation that stops
        // the play, not a short fly.
        game->ball_depth = 4;
        // One draw is laid out and must still be there afterwards, which shows the call turned
        // back before drawing.
        script_random_draws({raw_draw(SURE, 100000)});
        game->advance_base_close(c.base);
        // Asserted before the first message is read, and exactly one, so a repeated report fails
        // as well.
        ASSERT_EQ(hooks.errors.size(), 1u);
        EXPECT_EQ(hooks.errors[0], "Wrong base in advance_base_close!");
        EXPECT_EQ(count_scripted_random_draws(), 1);
        EXPECT_EQ(runner_mask(), c.mask);
        EXPECT_TRUE(outlets.events.empty());
        reset_random_generator();
    }
    // Outcomes that give no extra base do nothing quietly.
    hooks.errors.clear();
    put_runners(0b110);
    // After a triple there is no try from third, and after a double none from second. Both calls
    // must leave the two runners where they are.
    game->pa_outcome = PA_TRIPLE;
    game->advance_base_close(2);
    game->pa_outcome = PA_DOUBLE;
    game->advance_base_close(1);
    EXPECT_TRUE(hooks.errors.empty());
    EXPECT_EQ(runner_mask(), 0b110);
}
} // namespace game_runners_test
