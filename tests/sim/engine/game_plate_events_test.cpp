// Strikeouts, walks, hit batsmen and catcher's interference, with scripted draws: the
// third strike that gets away, the argued call, the brawl and the suspensions.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "model/players/player_news_hooks.h"
#include "model/world/scheduled_game.h"
#include "sim/engine/game.h"
#include "sim/playbyplay/game_event_dispatch.h"
#include "tests/sim/engine/plate_appearance_fixture.h"
#include "tests/util/fake_open_game.h"
#include "util/txt_file_cache.h"

namespace
{
using game_fixture::PlateAppearanceFixture;

// One recorded scoring-log call: the event code and the first number of its details. Tests compare
// whole vectors of these, so both the order and the absence of extra events are checked.
struct EVENT
{
    int32_t code;
    int32_t a1;
    // The vector comparisons in EXPECT_EQ need this; a matching code with a different detail
    // counts as a mismatch.
    bool operator==(const EVENT& other) const { return code == other.code && a1 == other.a1; }
};

// GoogleTest finds this by argument-dependent lookup, so a failed comparison prints as
// code(detail) instead of raw bytes.
void PrintTo(const EVENT& e, std::ostream* os)
{
    *os << e.code << "(" << e.a1 << ")";
}

// Stands in for the game's event outlets and keeps what would have been written. The game pointer
// and the details after the first are ignored.
class RECORDING_OUTLETS final : public GAME_EVENT_OUTLETS
{
  public:
    std::vector<EVENT> events;
    void write_scoring_log_line(GAME*, int32_t code, const int32_t* details) override
    {
        // The first detail is read for each event, so whoever sends one must pass a details array
        // with at least one element.
        events.push_back({code, details[0]});
    }
};

// Turns each suspension mail into a short string of a kind word and ids, so a test can compare the
// full list, order included, with one EXPECT_EQ. The ids are copied out at once, and no player or
// team pointer is kept.
class RECORDING_MAIL final : public PLAYER_NEWS_HOOKS
{
  public:
    std::vector<std::string> mails;
    void post_arguing_suspension_mail(PLAYER* batter, TEAM*) override
    {
        mails.push_back("arguing " + std::to_string(batter->id));
    }
    // The order in the string is batter, pitcher, batting team, fielding team; swapped arguments
    // would therefore show up as a mismatch.
    void post_brawl_suspension_mail(PLAYER* batter, TEAM* batting_team, PLAYER* pitcher, TEAM* fielding_team) override
    {
        mails.push_back("brawl " + std::to_string(batter->id) + " " + std::to_string(pitcher->id) + " " +
                        std::to_string(batting_team->team_id) + " " + std::to_string(fielding_team->team_id));
    }
    // Recorded under the word "manager" to tell it apart from the arguing and brawl mails. The
    // text passed as the last argument is not kept.
    void post_suspension_mail(PLAYER* player, TEAM*, const char*) override
    {
        mails.push_back("manager " + std::to_string(player->id));
    }
};

// Drives the plate-event methods of a real game with scripted draws. A test sets the count, bases,
// pitch and inning, scripts the draws as {result, range} pairs, makes one play, then reads the
// recorded events and mails, the stat lines and the leftover draws.
class PlateEvents : public PlateAppearanceFixture
{
  protected:
    RECORDING_OUTLETS outlets;
    RECORDING_MAIL mail;
    // What was installed before SetUp, kept so that TearDown can put it back and later tests don't
    // call into a destroyed recorder.
    GAME_EVENT_OUTLETS* outlets_before = nullptr;
    PLAYER_NEWS_HOOKS* mail_before = nullptr;
    // The game holds only a pointer to this pitch, so changing its result or row between plays is
    // enough to change what the next strikeout sees.
    PITCH pitch;
    PLAYER* catcher = nullptr;

    void SetUp() override
    {
        // The base class has to go first, because the lines below already use the game, the
        // database and the pitcher it provides.
        PlateAppearanceFixture::SetUp();
        outlets_before = install_game_event_outlets(&outlets);
        mail_before = install_player_news_hooks(&mail);
        game->scoring_log_on = 1;
        game->current_pitch = &pitch;
        // Off by default: an argued strikeout then takes its two draws but none for the length of
        // a suspension. Tests that want suspended players switch it on and must script the extra
        // draws.
        database->world->suspensions_enabled = 0;
        // Fetched once and reused by the tests for putouts, assists, passed balls and errors.
        catcher = game->get_fielding_player(2);
        pitcher->pitching_ratings_overall.wild_pitch = 50;
        if (catcher != nullptr)
            catcher->fielding_ratings.catcher_ability = 100;
        // Every bench player can stand in anywhere, so an ejected man can be replaced.
        for (int32_t side = 0; side < 2; ++side)
            for (int32_t i = game_fixture::BENCH_CATCHER; i <= game_fixture::BENCH_FIRST_BASE; ++i)
                for (int16_t& rating : hitter(side, i)->game.game_fielding_rating)
                    rating = 100;
    }

    void TearDown() override
    {
        // Undone in the reverse order of SetUp. The game lets go of the fixture's pitch and both
        // hooks are restored before the base class tears down its own part.
        game->current_pitch = nullptr;
        install_player_news_hooks(mail_before);
        install_game_event_outlets(outlets_before);
        PlateAppearanceFixture::TearDown();
    }

    // Bases from a mask: 1 first, 2 second, 4 third, filled with bench players.
    void put_runners(int32_t mask)
    {
        // Bench men rather than lineup men, so a runner is not also the batter and a check such as
        // runner_on[0] == batter can only succeed if the play put him there. All come from side 0,
        // so this helper suits tests in which side 0 bats.
        PLAYER* const bench[3] = {hitter(0, game_fixture::BENCH_CATCHER), hitter(0, game_fixture::BENCH_INFIELDER),
                                  hitter(0, game_fixture::BENCH_OUTFIELDER)};
        game_fixture::put_runners(*game, mask, bench);
    }
    // The same bit layout as put_runners: men on first and third read as 0b101.
    int32_t runner_mask() const { return game_fixture::runner_mask(*game); }
    // The codes sent, without the announcements the substitutions make.
    std::vector<EVENT> plate_events() const
    {
        // Substitutions after an ejection send events of their own. Keeping just these five codes
        // lets a test state the exact plate sequence without depending on who came in; the order
        // of sending is preserved.
        std::vector<EVENT> kept;
        for (const EVENT& e : outlets.events)
            if (e.code == GAME_EVENT_STRIKEOUT || e.code == GAME_EVENT_WALK || e.code == GAME_EVENT_HIT_BY_PITCH ||
                e.code == GAME_EVENT_CATCHERS_INTERFERENCE || e.code == GAME_EVENT_PA_FINISHED)
                kept.push_back(e);
        return kept;
    }
};

// ---- strikeouts ----

TEST_F(PlateEvents, StrikeoutVariants)
{
    constexpr int32_t S = PITCH_SWINGING_STRIKE;
    constexpr int32_t C = PITCH_CALLED_STRIKE;
    // Draws: wild pitch k of 4000, passed ball k of 80000, the throw's 25 and 4, the
    // argument's 400 and 8.
    const std::pair<int32_t, int32_t> wp_yes{1, 4000}, wp_no{4000, 4000}, pb_yes{1, 80000}, pb_no{80000, 80000};
    // One strikeout: the pitch and situation before it, the draws it must use up, and the state it
    // must leave. An empty draws list means the play has to decide without any random number.
    struct CASE
    {
        const char* name;
        int32_t result;
        // The height of the pitch. Row 0 is in the dirt, row 1 low, row 4 up in the zone; the
        // cases with rows 1 and 4 show that the 1 in 25 draw is made there as well.
        int32_t row;
        uint8_t auto_play;
        int32_t bases;
        int16_t outs;
        std::vector<std::pair<int32_t, int32_t>> draws;
        // The detail sent with the strikeout event: 0 plain, 1 wild pitch, 2 passed ball, 3 thrown
        // out at first, 4 argued and suspended, 5 argued and ejected only.
        int32_t kind;
        int32_t bases_after;
        int16_t outs_after;
        int32_t runs;
    } const cases[] = {
        {"wild pitch, bases empty", S, 4, 0, 0b000, 0, {wp_yes}, 1, 0b001, 0, 0},
        {"passed ball, bases empty", S, 4, 0, 0b000, 0, {wp_no, pb_yes}, 2, 0b001, 0, 0},
        {"in the dirt, thrown out", S, 0, 0, 0b000, 0, {wp_no, pb_no, {1, 25}, {1, 4}}, 3, 0b000, 1, 0},
        {"a low pitch a viewer sees decides nothing", S, 1, 0, 0b000, 1, {wp_no, pb_no, {2, 25}}, 0, 0b000, 2, 0},
        {"in the dirt, the catcher holds on", S, 0, 0, 0b000, 0, {wp_no, pb_no, {1, 25}, {2, 4}}, 0, 0b000, 1, 0},
        {"unseen game, 1 in 25", S, 4, 1, 0b000, 0, {wp_no, pb_no, {1, 25}, {1, 4}}, 3, 0b000, 1, 0},
        {"unseen game, 24 in 25", S, 4, 1, 0b000, 0, {wp_no, pb_no, {2, 25}}, 0, 0b000, 1, 0},
        {"watched game, up in the zone: the same 1 in 25", S, 4, 0, 0b000, 0, {wp_no, pb_no, {1, 25}, {1, 4}}, 3, 0b000, 1, 0},
        {"first taken, one out: nothing tried", S, 0, 0, 0b001, 1, {}, 0, 0b001, 2, 0},
        {"first taken, none out: nothing tried", S, 0, 0, 0b001, 0, {}, 0, 0b001, 1, 0},
        {"first taken, two outs: wild pitch", S, 4, 0, 0b001, 2, {wp_yes}, 1, 0b011, 2, 0},
        {"bases loaded, two outs: passed ball", S, 4, 0, 0b111, 2, {wp_no, pb_yes}, 2, 0b111, 2, 1},
        {"runner on second: no throw", S, 0, 0, 0b010, 0, {wp_no, pb_no, {1, 25}, {1, 4}}, 0, 0b010, 1, 0},
        {"called: argued, suspended", C, 4, 0, 0b000, 0, {{2, 400}, {1, 8}}, 4, 0b000, 1, 0},
        {"called: argued, ejected only", C, 4, 0, 0b000, 0, {{1, 400}, {8, 8}}, 5, 0b000, 1, 0},
        {"called: not argued", C, 4, 0, 0b000, 0, {{3, 400}}, 0, 0b000, 1, 0},
        {"called strike never gets away", C, 0, 0, 0b000, 2, {{400, 400}}, 0, 0b000, 3, 0},
    };
    // Walks down the batting order from case to case, with the modulo keeping the spot inside the
    // lineup.
    int32_t spot = 0;
    for (const CASE& c : cases)
    {
        SCOPED_TRACE(c.name);
        // A fresh batter each time: the argued strikeouts send theirs out of the game.
        batter = game->get_lineup_player(0, spot++ % GAME_LINEUP_SPOTS);
        // The game keeps its own batter pointer, so it must be moved along with the fixture's or
        // the strikeout would be charged to the previous man.
        game->current_batter = batter;
        outlets.events.clear();
        game->outs = c.outs;
        game->auto_play = c.auto_play;
        // The passed ball with the bases loaded leaves a run here, which would otherwise be
        // counted again in the next case.
        game->pending_runs.clear();
        pitch.result = c.result;
        pitch.row = c.row;
        put_runners(c.bases);
        // Remembered before the play, since on a passed ball the runner has already left third
        // when the checks run. His flag is cleared so that a 1 afterwards can only come from this
        // play.
        PLAYER* third = game->runner_on[2];
        if (third != nullptr)
            third->game.reached_on_error = 0;
        // The pitcher and catcher serve in all the cases and their lines keep adding up, so the
        // checks compare differences rather than totals.
        const int16_t k_before = batter->game_batting_line->k;
        const int16_t pitcher_k_before = pitcher->game_pitching_line->k;
        const uint8_t wp_before = pitcher->game_pitching_line->wp;
        const int16_t pb_before = catcher->game_fielding_line->pb;
        const int16_t catcher_po_before = catcher->game_fielding_line->po;
        const int16_t catcher_a_before = catcher->game_fielding_line->a;
        script(c.draws);

        game->play_strikeout(false);

        // Nothing may be left over. This also pins down draws whose result changes nothing: with a
        // runner on second both the 25 and the 4 are drawn, yet no throw is made.
        EXPECT_EQ(count_scripted_random_draws(), 0);
        // Only a plain strikeout is followed by the finished event. The other five kinds tell the
        // whole story in the strikeout event's detail.
        std::vector<EVENT> expected{{GAME_EVENT_STRIKEOUT, c.kind}};
        if (c.kind == 0)
            expected.push_back({GAME_EVENT_PA_FINISHED, PA_STRIKEOUT});
        EXPECT_EQ(plate_events(), expected);
        EXPECT_EQ(runner_mask(), c.bases_after);
        EXPECT_EQ(game->outs, c.outs_after);
        EXPECT_EQ(game->pending_runs.count, c.runs);
        // Only a wild pitch or a passed ball puts the batter on first. With the bases loaded the
        // mask is 0b111 before and after, so this check is what proves the runners moved up.
        EXPECT_EQ(game->runner_on[0] == batter, c.kind == 1 || c.kind == 2);
        // Whatever happened next, it was a strikeout for both.
        EXPECT_EQ(batter->game_batting_line->k, k_before + 1);
        EXPECT_EQ(pitcher->game_pitching_line->k, pitcher_k_before + 1);
        EXPECT_EQ(pitcher->game_pitching_line->wp, wp_before + (c.kind == 1 ? 1 : 0));
        EXPECT_EQ(catcher->game_fielding_line->pb, pb_before + (c.kind == 2 ? 1 : 0));
        // A catcher who holds the third strike gets the putout, argued or not. When he has to
        // throw to first he gets an assist instead, and on a ball that gets away he gets neither.
        const bool caught = c.kind == 0 || c.kind == 4 || c.kind == 5;
        EXPECT_EQ(catcher->game_fielding_line->po, catcher_po_before + (caught ? 1 : 0));
        EXPECT_EQ(catcher->game_fielding_line->a, catcher_a_before + (c.kind == 3 ? 1 : 0));
        if (third != nullptr)
        {
            // The man who scores from third on the passed ball is flagged as if he had reached on
            // an error.
            EXPECT_EQ(third->game.reached_on_error, c.kind == 2 ? 1 : 0);
        }
    }
}

// Each case scripts draws that would lead to an argument and a suspension, then expects both still
// unused: the situation alone must settle it before the first draw.
TEST_F(PlateEvents, ArguingIsRuledOutBeforeAnyDraw)
{
    struct CASE
    {
        const char* name;
        // Position 1 is the pitcher. The other cases use 8, so that only the inning, the outs or
        // the runner can be what rules the argument out.
        uint8_t position;
        int32_t inning;
        int16_t outs;
        bool runner_going;
    } const cases[] = {
        {"the pitcher batting", 1, 3, 0, false},
        {"the last out of the ninth", 8, 9, 2, false},
        {"the last out of the twelfth", 8, 12, 2, false},
        {"a runner going", 8, 3, 2, true}, // the third out: no steal follows to draw
    };
    for (const CASE& c : cases)
    {
        SCOPED_TRACE(c.name);
        outlets.events.clear();
        pitch.result = PITCH_CALLED_STRIKE;
        batter->game.game_position = c.position;
        scheduled->innings = static_cast<uint8_t>(c.inning);
        game->outs = c.outs;
        put_runners(c.runner_going ? 0b001 : 0);
        game->runner_going[0] = c.runner_going ? 1 : 0;
        script({{1, 400}, {1, 8}});
        game->play_strikeout(false);
        // Both draws are still waiting, which shows the 1 in 400 was not even tried. A plain
        // result alone could also have come from a failed draw.
        EXPECT_EQ(count_scripted_random_draws(), 2);
        EXPECT_EQ(plate_events(),
                  (std::vector<EVENT>{{GAME_EVENT_STRIKEOUT, 0}, {GAME_EVENT_PA_FINISHED, PA_STRIKEOUT}}));
        // Drops the two unused draws so they can't be taken for those of the next case.
        reset_random_generator();
    }
    // Two outs in the eighth may still be argued.
    batter->game.game_position = 8;
    scheduled->innings = 8;
    game->outs = 2;
    put_runners(0);
    game->runner_going[0] = 0;
    outlets.events.clear();
    // The first draw starts the argument. Of the 8 in the second only a 1 suspends, so a 2 means
    // ejection alone, kind 5. This runs last because it sends the batter out of the game, while
    // the cases above all reuse him.
    script({{1, 400}, {2, 8}});
    game->play_strikeout(false);
    EXPECT_EQ(plate_events(), (std::vector<EVENT>{{GAME_EVENT_STRIKEOUT, 5}}));
}

// The quiet form charges batter and pitcher and records the plate appearance, but leaves the outs,
// the catcher's putout and the event log alone. The pitch chosen, a swing at one in the dirt with
// first base empty, is one for which the normal form would draw for a ball getting away.
TEST_F(PlateEvents, QuietStrikeoutOnlyCountsTheStrikeout)
{
    pitch.result = PITCH_SWINGING_STRIKE;
    pitch.row = 0;
    const int16_t po_before = catcher->game_fielding_line->po;
    game->play_strikeout(true);
    EXPECT_TRUE(plate_events().empty());
    EXPECT_EQ(game->outs, 0);
    EXPECT_EQ(catcher->game_fielding_line->po, po_before);
    EXPECT_EQ(batter->game_batting_line->pa, 1);
    EXPECT_EQ(batter->game_batting_line->ab, 1);
    EXPECT_EQ(batter->game_batting_line->k, 1);
    EXPECT_EQ(pitcher->game_pitching_line->bf, 1);
    EXPECT_EQ(pitcher->game_pitching_line->k, 1);
    ASSERT_NE(batter->last_plate_appearance, nullptr);
    EXPECT_EQ(batter->last_plate_appearance->result, PA_STRIKEOUT);
}

TEST_F(PlateEvents, ArguedStrikeThreeEjectsAndMaySuspend)
{
    // Must be on before the play, or the third and fourth draws below would not be asked for.
    database->world->suspensions_enabled = 1;
    FAKE_OPEN_GAME open_game;
    // A fresh cache, so that the player history line written by the play is the only entry. It is
    // handed back by the reset at the end.
    txt_file_cache = new TXT_FILE_CACHE(10);
    pitch.result = PITCH_CALLED_STRIKE;
    batter->game.game_position = 8;
    scheduled->innings = 7;
    // Argued, suspended; the long suspension fails (2 of 4), then 3 of 3: four games.
    script({{1, 400}, {1, 8}, {2, 4}, {3, 3}});
    game->play_strikeout(false);

    EXPECT_EQ(batter->suspended, 1);
    EXPECT_EQ(batter->games_suspended, 4);
    EXPECT_EQ(mail.mails, (std::vector<std::string>{"arguing " + std::to_string(batter->id)}));
    ASSERT_EQ(txt_file_cache->get_count(), 1);
    const TXT_FILE_CACHE_ITEM& line = txt_file_cache->get_item(0);
    EXPECT_EQ(line.type, TXT_FILE_PLAYER_HISTORY);
    EXPECT_EQ(line.id, batter->id);
    EXPECT_NE(std::string(line.text).find("\tSuspended 4 games after ejection following arguing a strike call.\n"),
              std::string::npos);
    // The leading space belongs to the note: notes are appended one after another, and it
    // separates this one from whatever stands before it.
    const std::string note = " " + std::string(batter->get_full_name(true).c_str()) +
                             " was ejected in the 7th inning for arguing a strike call.";
    EXPECT_STREQ(game->special_notes.c_str(), note.c_str());
    // He left the game.
    EXPECT_NE(game->get_lineup_player(0, 0), batter);
    reset_txt_file_cache();
}

// The same two draws that suspended the batter in the previous test. With suspensions off he is
// still ejected and noted, but his record stays untouched and no mail goes out.
TEST_F(PlateEvents, EjectionWithoutSuspensionsStillWritesTheNote)
{
    pitch.result = PITCH_CALLED_STRIKE;
    batter->game.game_position = 8;
    scheduled->innings = 3;
    script({{1, 400}, {1, 8}});
    game->play_strikeout(false);
    EXPECT_EQ(batter->suspended, 0);
    EXPECT_EQ(batter->games_suspended, 0);
    EXPECT_TRUE(mail.mails.empty());
    EXPECT_NE(std::string(game->special_notes.c_str()).find("ejected in the 3rd inning"), std::string::npos);
}

// Checks the ends of each range. Arguing: a 1 in 4 gives 4 plus 1 to 3 games, otherwise 1 plus 1
// to 3, so {1, 4}, {3, 3} is 7. Brawl: a 1 in 2 gives 1 plus 1 to 4; otherwise a 1 in 10 gives 7
// plus 1 to 8, and the rest 4 plus 1 to 6, so {2, 2}, {2, 10}, {1, 6} is 5.
TEST_F(PlateEvents, SuspensionLengths)
{
    struct CASE
    {
        bool brawl;
        std::vector<std::pair<int32_t, int32_t>> draws;
        int32_t games;
    } const cases[] = {
        {false, {{2, 4}, {1, 3}}, 2},  {false, {{4, 4}, {3, 3}}, 4},  {false, {{1, 4}, {1, 3}}, 5},
        {false, {{1, 4}, {3, 3}}, 7},  {true, {{1, 2}, {1, 4}}, 2},   {true, {{1, 2}, {4, 4}}, 5},
        {true, {{2, 2}, {1, 10}, {1, 8}}, 8},                        {true, {{2, 2}, {1, 10}, {8, 8}}, 15},
        {true, {{2, 2}, {2, 10}, {1, 6}}, 5},                        {true, {{2, 2}, {10, 10}, {6, 6}}, 10},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << (c.brawl ? "brawl " : "arguing ") << c.games);
        script(c.draws);
        EXPECT_EQ(c.brawl ? GAME::draw_brawl_suspension_games() : GAME::draw_arguing_suspension_games(), c.games);
        // The number of draws differs by branch, two or three for a brawl, so a leftover would
        // mean the wrong branch was taken.
        EXPECT_EQ(count_scripted_random_draws(), 0);
    }
}

// ---- walks ----

TEST_F(PlateEvents, WalksAndIntentionalWalkPitchCounts)
{
    struct CASE
    {
        bool intentional;
        bool quiet;
        int16_t balls;
        std::vector<EVENT> events;
        // An intentional walk tops the count up to three balls and charges the pitcher for the
        // difference: from 2 balls it adds 1 pitch, from 3 none. An ordinary walk adds nothing
        // here.
        int32_t pitches_added;
    } const cases[] = {
        {false, false, 3, {{GAME_EVENT_WALK, 0}, {GAME_EVENT_PA_FINISHED, PA_WALK}}, 0},
        {true, false, 0, {{GAME_EVENT_WALK, 1}}, 3},
        {true, false, 2, {{GAME_EVENT_WALK, 1}}, 1},
        {true, false, 3, {{GAME_EVENT_WALK, 1}}, 0},
        {false, true, 3, {}, 0},
    };
    for (const CASE& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "intentional " << c.intentional << " quiet " << c.quiet << " balls "
                                        << c.balls);
        outlets.events.clear();
        // The batter is the same man throughout and stands on first after each walk, so the bases
        // must be emptied or he would force himself along.
        put_runners(0);
        game->balls = c.balls;
        game->strikes = 1;
        // The pitch total and the last checked fatigue entry are separate counters that have to
        // rise by the same amount.
        const uint16_t fatigue_before = pitcher->fatigue_pitches[5];
        const int16_t thrown_before = pitcher->game.game_pitches_thrown;
        const int16_t bb_before = batter->game_batting_line->bb;
        const uint8_t ibb_before = batter->game_batting_line->ibb;
        const int16_t pitcher_bb_before = pitcher->game_pitching_line->bb;
        const uint8_t iw_before = pitcher->game_pitching_line->iw;

        game->play_walk(c.intentional, c.quiet);

        EXPECT_EQ(plate_events(), c.events);
        EXPECT_EQ(game->runner_on[0], batter);
        EXPECT_EQ(pitcher->fatigue_pitches[5], fatigue_before + c.pitches_added);
        EXPECT_EQ(pitcher->game.game_pitches_thrown, thrown_before + c.pitches_added);
        // The live count is left as it was, while the recorded plate appearance below shows 3
        // balls even when an intentional walk began at 0.
        EXPECT_EQ(game->balls, c.balls);
        ASSERT_NE(batter->last_plate_appearance, nullptr);
        EXPECT_EQ(batter->last_plate_appearance->result, PA_WALK);
        EXPECT_EQ(batter->last_plate_appearance->balls, 3);
        EXPECT_EQ(batter->last_plate_appearance->strikes, 1);
        EXPECT_EQ(batter->game_batting_line->bb, bb_before + 1);
        EXPECT_EQ(batter->game_batting_line->ibb, ibb_before + (c.intentional ? 1 : 0));
        EXPECT_EQ(pitcher->game_pitching_line->bb, pitcher_bb_before + 1);
        EXPECT_EQ(pitcher->game_pitching_line->iw, iw_before + (c.intentional ? 1 : 0));
    }
    // Checked once after all five walks: none of them, quiet or intentional, may count as an at
    // bat.
    EXPECT_EQ(batter->game_batting_line->ab, 0);
}

// All runners are stealing when ball four comes. A forced runner simply gets his base; an unforced
// one runs on at his own risk. With men on first and third the first goes to second by force,
// while the man on third is thrown out, which gives 0b011.
TEST_F(PlateEvents, BallFourStopsOnlyForcedRunners)
{
    struct CASE
    {
        int32_t bases;
        int32_t bases_after;
        int32_t runs;
        uint8_t second_still_going;
    } const cases[] = {
        {0b010, 0b101, 0, 1}, // second not forced: he keeps his steal and takes third
        {0b011, 0b111, 0, 0},
        {0b101, 0b011, 0, 0}, // third not forced: he runs on and is out at the plate
        {0b111, 0b111, 1, 0},
    };
    for (const CASE& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "bases " << c.bases);
        game->pending_runs.clear();
        put_runners(c.bases);
        // Each occupied base gets both flags, going and stealing; an empty base gets zero, which
        // also wipes what the previous case left.
        for (int32_t b = 0; b < 3; ++b)
            game->runner_going[b] = game->runner_stealing[b] = game->runner_on[b] != nullptr ? 1 : 0;
        PLAYER* on_second = game->runner_on[1];
        for (PLAYER* runner : game->runner_on)
            if (runner != nullptr)
                runner->running_ratings = RUNNING_RATINGS{100, 100, 100};
        pitcher->pitching_ratings_misc.hold = 0;
        // The catcher's throw to third is good but late; the throw home is in time.
        reset_random_generator();
        // Not every case needs these draws, because forced runners are not thrown at. The reset
        // just before therefore clears any left from the last turn, and the leftover count is not
        // checked.
        script({{7300, 7300}, {1, 1000}});
        game->balls = 3;
        game->play_walk(false, false);
        EXPECT_EQ(runner_mask(), c.bases_after);
        EXPECT_EQ(game->pending_runs.count, c.runs);
        if (on_second != nullptr && game->runner_on[1] == on_second)
        {
            EXPECT_EQ(game->runner_going[1], c.second_still_going);
            EXPECT_EQ(game->runner_stealing[1], c.second_still_going);
        }
    }
}

// ---- hit batsmen and brawls ----

TEST_F(PlateEvents, BrawlGating)
{
    struct CASE
    {
        const char* name;
        std::vector<int32_t> recent; // newest last
        std::vector<std::pair<int32_t, int32_t>> draws;
        // False marks the whole staff as tired. The last case still uses its draw, and a winning
        // one at that, but without a man to bring in there is no brawl.
        bool relievers;
        bool brawl;
    } const cases[] = {
        {"after a home run, 1 in 3", {PA_SINGLE, PA_HOME_RUN}, {{1, 3}}, true, true},
        {"after a home run, 2 in 3", {PA_HOME_RUN}, {{2, 3}}, true, false},
        {"home run before the last batter", {PA_HOME_RUN, PA_STRIKEOUT}, {}, true, false},
        {"two hit batsmen, heads", {PA_HIT_BY_PITCH, PA_HIT_BY_PITCH}, {{1, 2}}, true, true},
        {"two hit batsmen, tails", {PA_HIT_BY_PITCH, PA_HIT_BY_PITCH}, {{2, 2}}, true, false},
        {"one hit batsman", {PA_WALK, PA_HIT_BY_PITCH}, {}, true, false},
        {"nothing before", {}, {}, true, false},
        {"no reliever to send in", {PA_HOME_RUN}, {{1, 3}}, false, false},
    };
    for (const CASE& c : cases)
    {
        SCOPED_TRACE(c.name);
        outlets.events.clear();
        // Zeroed first, because a shorter list would otherwise leave older outcomes of the
        // previous case in the slots before it.
        for (int32_t& entry : game->recent_outcomes[0])
            entry = 0;
        // Right-aligned, with the newest in slot 9: two outcomes go to slots 8 and 9, a single one
        // to slot 9.
        for (size_t i = 0; i < c.recent.size(); ++i)
            game->recent_outcomes[0][10 - c.recent.size() + i] = c.recent[i];
        for (int32_t i = 0; i < 13; ++i)
            pitchers[1][static_cast<size_t>(i)]->game.game_tired = c.relievers ? 0 : 1;
        script(c.draws);
        EXPECT_EQ(game->is_brawl_starting(), c.brawl);
        EXPECT_EQ(count_scripted_random_draws(), 0);
    }
}

// With no home run or pair of hit batsmen before it, the play is a plain one: detail 0, the
// finished event, both runners forced up to fill the bases, no at bat and no note.
TEST_F(PlateEvents, OrdinaryHitBatsman)
{
    put_runners(0b011);
    game->play_hit_by_pitch();
    EXPECT_EQ(plate_events(), (std::vector<EVENT>{{GAME_EVENT_HIT_BY_PITCH, 0},
                                                  {GAME_EVENT_PA_FINISHED, PA_HIT_BY_PITCH}}));
    EXPECT_EQ(runner_mask(), 0b111);
    EXPECT_EQ(game->runner_on[0], batter);
    EXPECT_EQ(batter->game_batting_line->hp, 1);
    EXPECT_EQ(batter->game_batting_line->ab, 0);
    EXPECT_EQ(pitcher->game_pitching_line->hp, 1);
    EXPECT_EQ(pitcher->game_pitching_line->bf, 1);
    EXPECT_EQ(batter->last_plate_appearance->result, PA_HIT_BY_PITCH);
    EXPECT_TRUE(game->special_notes.length() == 0);
}

TEST_F(PlateEvents, BrawlEjectsSuspendsAndBringsInAPitcher)
{
    database->world->suspensions_enabled = 1;
    FAKE_OPEN_GAME open_game;
    txt_file_cache = new TXT_FILE_CACHE(10);
    teams[0]->human_team = teams[1]->human_team = 1;
    // Slot 9 is the latest outcome of the batting side, so this home run is what opens the 1 in 3
    // chance of a brawl.
    game->recent_outcomes[0][9] = PA_HOME_RUN;
    scheduled->innings = 4;
    // The benches clear; a coin flip gives the short suspension, 3 of 4: four games.
    script({{1, 3}, {1, 2}, {3, 4}});
    game->play_hit_by_pitch();

    // As with an argued strikeout, the ejection shows in the detail, 1 here, and no finished event
    // follows.
    EXPECT_EQ(plate_events(), (std::vector<EVENT>{{GAME_EVENT_HIT_BY_PITCH, 1}}));
    EXPECT_EQ(batter->suspended, 1);
    EXPECT_EQ(batter->games_suspended, 4);
    EXPECT_EQ(pitcher->suspended, 1);
    // The length is drawn once and shared: the script holds a single pair for it, 1 plus 3, and
    // both men get 4 games.
    EXPECT_EQ(pitcher->games_suspended, 4);
    // One brawl mail names both men and their teams, 1 batting and 2 fielding, followed by a mail
    // for each suspended man, batter first. The history lines below come in the same order.
    EXPECT_EQ(mail.mails, (std::vector<std::string>{"brawl " + std::to_string(batter->id) + " " +
                                                        std::to_string(pitcher->id) + " 1 2",
                                                    "manager " + std::to_string(batter->id),
                                                    "manager " + std::to_string(pitcher->id)}));
    ASSERT_EQ(txt_file_cache->get_count(), 2);
    for (int32_t i = 0; i < 2; ++i)
    {
        const TXT_FILE_CACHE_ITEM& line = txt_file_cache->get_item(i);
        EXPECT_EQ(line.id, i == 0 ? batter->id : pitcher->id);
        EXPECT_NE(std::string(line.text).find("\tSuspended 4 games after ejection following a brawl.\n"),
                  std::string::npos);
    }
    const std::string note = " " + std::string(batter->get_full_name(true).c_str()) + " and " +
                             pitcher->get_full_name(true).c_str() +
                             " were ejected in the 4th inning for igniting a bench-clearing brawl.";
    EXPECT_STREQ(game->special_notes.c_str(), note.c_str());
    // Both left: a new pitcher for the home side, somebody else in the batter's spot.
    EXPECT_NE(teams[1]->game_position_player[POSITION_PITCHER], pitcher);
    EXPECT_NE(teams[1]->game_position_player[POSITION_PITCHER], nullptr);
    EXPECT_NE(game->get_lineup_player(0, 0), batter);
    reset_txt_file_cache();
}

TEST_F(PlateEvents, BrawlAgainstAUserWhoMakesHisOwnChanges)
{
    // The fielding side's user makes his own changes and the game is not played automatically, so
    // the mound must be left empty for him. The ejected pitcher still has to vanish from the
    // lineup.
    game->manual_substitutions[1] = 1;
    game->auto_play = 0;
    game->recent_outcomes[0][9] = PA_HOME_RUN;
    script({{1, 3}});
    game->play_hit_by_pitch();
    EXPECT_EQ(teams[1]->game_position_player[POSITION_PITCHER], nullptr);
    for (const TEAM_LINEUP_SPOT& entry : teams[1]->game_lineup)
        EXPECT_NE(entry.player_id, pitcher->id);
}

TEST_F(PlateEvents, BrawlOnTheWinningRunBringsInNoPitcher)
{
    // Bottom of the ninth, tied, bases loaded: the hit batsman forces the winning run in.
    game->batting_side = 1;
    game->fielding_side = 0;
    PLAYER* home_batter = hitter(1, game_fixture::CENTER_FIELD);
    PLAYER* away_pitcher = static_cast<PLAYER*>(game->pitchers_used[0].items[0]);
    game->current_batter = home_batter;
    game->current_pitcher = away_pitcher;
    scheduled->innings = 9;
    // Filled by hand because put_runners takes its men from side 0, while here the home side bats.
    // The bench constants are expected to follow one another.
    for (int32_t b = 0; b < 3; ++b)
        game->runner_on[b] = hitter(1, game_fixture::BENCH_CATCHER + b);
    game->recent_outcomes[1][9] = PA_HOME_RUN;
    script({{1, 3}});
    game->play_hit_by_pitch();
    EXPECT_EQ(game->pending_runs.count, 1);
    // The game ends on the forced run, so the away side keeps its pitcher of record in place and
    // its list of used pitchers stays at one.
    EXPECT_EQ(teams[0]->game_position_player[POSITION_PITCHER], away_pitcher);
    EXPECT_EQ(game->pitchers_used[0].count, 1);
}

// ---- catcher's interference ----

TEST_F(PlateEvents, CatchersInterferenceIsAnError)
{
    put_runners(0b001);
    const int16_t e_before = catcher->game_fielding_line->e;
    const uint8_t errors_before = scheduled->errors1;
    game->play_catcher_interference();
    EXPECT_EQ(plate_events(), (std::vector<EVENT>{{GAME_EVENT_CATCHERS_INTERFERENCE, 0}}));
    EXPECT_EQ(runner_mask(), 0b011);
    EXPECT_EQ(game->runner_on[0], batter);
    EXPECT_EQ(catcher->game_fielding_line->e, e_before + 1);
    EXPECT_EQ(scheduled->errors1, errors_before + 1);
    EXPECT_EQ(game->runs_unearned_on_play, 1);
    EXPECT_EQ(game->error_in_half_inning, 1);
    EXPECT_EQ(batter->game.reached_on_error, 1);
    EXPECT_EQ(batter->game_batting_line->ci, 1);
    EXPECT_EQ(batter->game_batting_line->pa, 1);
    EXPECT_EQ(batter->game_batting_line->ab, 0);
    EXPECT_EQ(pitcher->game_pitching_line->ci, 1);
    EXPECT_EQ(batter->last_plate_appearance->result, PA_CATCHERS_INTERFERENCE);
}

// ---- the box score's notes ----

TEST_F(PlateEvents, NotesAreEscapedAndFilledOnTheirOwn)
{
    struct CASE
    {
        const char* nickname;
        const char* last_name;
        const char* earlier_notes;
        const char* expected;
    } const cases[] = {
        {"<b>Boom</b>", "Smith", "",
         " Joe &#039;&#060;b&#062;Boom&#060;/b&#062;&#039; Smith was ejected in the 2nd inning for arguing a strike call."},
        {"Tom & \"Jerry\"", "Smith", "",
         " Joe &#039;Tom &amp; &quot;Jerry&quot;&#039; Smith was ejected in the 2nd inning for arguing a strike call."},
        {"", "%n%i", "", " Joe %n%i was ejected in the 2nd inning for arguing a strike call."},
        {"", "Smith", " Rain delay with %n kept.",
         " Rain delay with %n kept. Joe Smith was ejected in the 2nd inning for arguing a strike call."},
    };
    for (const CASE& c : cases)
    {
        SCOPED_TRACE(c.expected);
        // Replaces the notes outright, so each case starts from its own earlier text and not from
        // the last case's result.
        game->special_notes.assign(c.earlier_notes);
        batter->set_first_name("Joe");
        batter->set_last_name(c.last_name);
        batter->set_nick_name(c.nickname);
        pitch.result = PITCH_CALLED_STRIKE;
        batter->game.game_position = 8;
        scheduled->innings = 2;
        game->outs = 0;
        // The previous case ejected this same man, so he has to be put back at the plate before he
        // can argue again.
        game->current_batter = batter;
        script({{1, 400}, {2, 8}});
        game->play_strikeout(false);
        EXPECT_STREQ(game->special_notes.c_str(), c.expected);
    }
}

// Both names carry percent markers and markup. Filling the pitcher in must not disturb markers
// that arrived with the batter's name, so %m, %n and %i all survive while <, > and & are escaped.
// The inning also checks that 11 takes "th", not "st".
TEST_F(PlateEvents, BrawlNoteNamesBothMenEscaped)
{
    batter->set_first_name("Al");
    batter->set_last_name("%m<i>");
    pitcher->set_first_name("Bo");
    pitcher->set_last_name("%n&%i");
    scheduled->innings = 11;
    game->recent_outcomes[0][9] = PA_HOME_RUN;
    script({{1, 3}});
    game->play_hit_by_pitch();
    EXPECT_STREQ(game->special_notes.c_str(), " Al %m&#060;i&#062; and Bo %n&amp;%i were ejected in the 11th inning for "
                                              "igniting a bench-clearing brawl.");
}
} // namespace
