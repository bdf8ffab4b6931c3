// The game-event dispatcher: which outlets an event reaches for each code, game and
// switch, through recording outlets.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "sim/playbyplay/game_event_dispatch.h"
#include "tests/sim/playbyplay/game_commentary_fixture.h"

namespace game_event_dispatch_test
{
class RECORDING_OUTLETS final : public GAME_EVENT_OUTLETS
{
  public:
    std::vector<std::string> calls;
    void write_scoring_log_line(GAME* game, int32_t code, const int32_t* details) override
    {
        calls.push_back((game->short_pbp_active ? "short " : "log ") + std::to_string(code) + detail_text(details));
    }
    void append_to_in_game_log(GAME*, const char* line) override { calls.push_back(std::string("in-game ") + line); }
    void narrate(GAME*, int32_t code, const int32_t* details) override
    {
        calls.push_back("narrate " + std::to_string(code) + detail_text(details));
    }
    void narrate_half_inning_summary(GAME*) override { calls.push_back("summary"); }
    void narrate_end_of_game(GAME*) override { calls.push_back("end"); }
    void narrate_playoff_series(GAME*) override { calls.push_back("series"); }
    void clear_pbp_lists(GAME*) override { calls.push_back("clear"); }

  private:
    static std::string detail_text(const int32_t* details)
    {
        std::string text;
        for (int32_t i = 0; i < GAME_EVENT_DETAILS; ++i)
            if (details[i] != 0)
                text += " a" + std::to_string(i + 1) + "=" + std::to_string(details[i]);
        return text;
    }
};

class Dispatch : public game_fixture::GameFixture
{
  protected:
    std::unique_ptr<GAME> game;
    RECORDING_OUTLETS outlets;

    void SetUp() override
    {
        GameFixture::SetUp();
        game = start_game();
        install_game_event_outlets(&outlets);
    }

    void TearDown() override
    {
        install_game_event_outlets(nullptr);
        game_dump_commentary_switch = 0;
        game_short_pbp_switch = 0;
        game.reset();
        GameFixture::TearDown();
    }
};

using CALLS = std::vector<std::string>;

// The gate: code by game and switches.
TEST_F(Dispatch, Gate)
{
    struct CASE
    {
        const char* name;
        int32_t code;
        bool log;
        bool auto_play;
        bool pbp;
        bool box;
        bool dump;
        bool short_mode;
        CALLS calls;
    };
    const std::vector<CASE> cases = {
        {"background: log only", 1000, true, true, false, false, false, false, {"log 1000"}},
        {"background without a log", 1000, false, true, false, false, false, false, {}},
        {"box score kept", 1000, true, true, false, true, false, false, {"log 1000", "narrate 1000"}},
        {"play-by-play", 1008, true, true, true, false, false, false, {"log 1008", "narrate 1008"}},
        {"watched", 1014, false, false, false, false, false, false, {"narrate 1014"}},
        {"dumped", 1002, true, true, false, false, true, false,
         {"log 1002", "in-game -----------", "narrate 1002", "clear"}},
        {"announcements skip the log", 1028, true, false, false, false, false, false, {"narrate 1028"}},
        {"new pitcher", 1029, true, false, false, false, false, false, {"narrate 1029"}},
        {"defensive change", 1030, true, false, false, false, false, false, {"narrate 1030"}},
        {"introduction", 1031, true, true, false, false, false, false, {}},
        {"game over has no narrator", 1032, true, false, false, false, false, false, {"log 1032"}},
        {"half-inning start has none", 1034, true, false, false, false, false, false, {"log 1034"}},
        {"below the codes", 999, true, false, false, false, false, false, {"log 999"}},
        {"above the codes", 1036, true, false, false, false, false, false, {"log 1036"}},
        {"short: a pitch goes to the commentary", 1000, true, false, false, false, false, true,
         {"log 1000", "short 1000"}},
        {"short: game over too", 1032, true, false, false, false, false, true, {"log 1032", "short 1032"}},
        {"short: half-inning start says nothing", 1034, true, false, false, false, false, true, {"log 1034"}},
        {"short: the plate appearance keeps its narrator", 1035, true, false, false, false, false, true,
         {"log 1035", "narrate 1035"}},
        {"short: a batter keeps his", 1028, true, false, false, false, false, true, {"narrate 1028"}},
        {"short in the background", 1000, true, true, false, false, false, true, {"log 1000"}},
    };
    for (const CASE& c : cases)
    {
        outlets.calls.clear();
        game->scoring_log_on = c.log ? 1 : 0;
        game->auto_play = c.auto_play ? 1 : 0;
        game->pbp_on = c.pbp ? 1 : 0;
        game->box_score_wanted = c.box ? 1 : 0;
        game_dump_commentary_switch = c.dump ? 1 : 0;
        game_short_pbp_switch = c.short_mode ? 1 : 0;
        game->add_pbp_event(c.code);
        EXPECT_EQ(outlets.calls, c.calls) << c.name;
        EXPECT_EQ(game->short_pbp_active, 0) << c.name;
    }
}

// The details reach the writer and the narrator in order.
TEST_F(Dispatch, DetailsPassInOrder)
{
    game->scoring_log_on = 1;
    game->auto_play = 0;
    game->add_pbp_event(1015, 17, 2, 1, 0, 1);
    EXPECT_EQ(outlets.calls, (CALLS{"log 1015 a1=17 a2=2 a3=1 a5=1", "narrate 1015 a1=17 a2=2 a3=1 a5=1"}));
}

// The end of a half-inning counts the runs of its last play and tells the summary, or
// when the game is over the end of the game (and the series after a playoff game).
TEST_F(Dispatch, EndOfHalfInning)
{
    game->auto_play = 0;
    PLAYER* runner = hitter(1, game_fixture::CATCHER);
    struct CASE
    {
        const char* name;
        int32_t inning;
        int32_t batting_side;
        int32_t away;
        int32_t home;
        int32_t scoring;
        int16_t game_type;
        CALLS calls;
    };
    const std::vector<CASE> cases = {
        {"top of the fifth", 5, 0, 2, 1, 2, GAME_TYPE_REGULAR_SEASON, {"summary"}},
        {"top of the ninth, home ahead", 9, 0, 2, 3, 0, GAME_TYPE_REGULAR_SEASON, {"end"}},
        {"bottom of the ninth, tied", 9, 1, 3, 3, 0, GAME_TYPE_REGULAR_SEASON, {"summary"}},
        {"bottom of the ninth, two score to win", 9, 1, 4, 3, 2, GAME_TYPE_PLAYOFF, {"end", "series"}},
    };
    for (const CASE& c : cases)
    {
        outlets.calls.clear();
        scheduled->innings = static_cast<uint8_t>(c.inning);
        scheduled->runs0 = static_cast<uint8_t>(c.away);
        scheduled->runs1 = static_cast<uint8_t>(c.home);
        scheduled->game_type = c.game_type;
        game->batting_side = static_cast<int16_t>(c.batting_side);
        game->fielding_side = static_cast<int16_t>(1 - c.batting_side);
        game->outs = 3;
        game->half_inning_runs = 1;
        game->pending_runs.clear();
        for (int32_t i = 0; i < c.scoring; ++i)
            game->pending_runs.add(runner);
        game->add_pbp_event(GAME_EVENT_HALF_INNING_OVER);
        EXPECT_EQ(outlets.calls, c.calls) << c.name;
        EXPECT_EQ(game->half_inning_runs, 1 + c.scoring) << c.name;
    }
    game->pending_runs.clear();
}

// A walk-off ends the game before a third out: its final call comes with the game-over
// event, once, and a game over at the third out is not called twice.
TEST_F(Dispatch, AWalkOffGetsItsFinalCall)
{
    game->auto_play = 0;
    scheduled->innings = 9;
    scheduled->runs0 = 3;
    scheduled->runs1 = 4;
    scheduled->game_type = GAME_TYPE_PLAYOFF;
    game->batting_side = 1;
    game->fielding_side = 0;
    game->outs = 1;
    game->add_pbp_event(GAME_EVENT_GAME_OVER);
    EXPECT_EQ(outlets.calls, (CALLS{"end", "series"}));
    outlets.calls.clear();
    game->outs = 3;
    game->add_pbp_event(GAME_EVENT_GAME_OVER);
    EXPECT_EQ(outlets.calls, CALLS{});
}

// Without outlets installed every event goes through and nothing happens.
TEST_F(Dispatch, SilentWithoutOutlets)
{
    install_game_event_outlets(nullptr);
    game->scoring_log_on = 1;
    game->auto_play = 0;
    for (int32_t code = 999; code <= 1036; ++code)
        game->add_pbp_event(code, 1, 2, 3, 4, 5);
    EXPECT_TRUE(outlets.calls.empty());
    EXPECT_EQ(install_game_event_outlets(&outlets), nullptr);
}
// The default outlets are the real in-game log and the real clearing of the lists: with
// the dump on, the separator follows the lines already made, and the event leaves no
// line or cue behind.
TEST_F(Dispatch, DefaultOutletsKeepTheLogAndEmptyTheLists)
{
    install_game_event_outlets(nullptr);
    const std::string path = game_fixture::open_game_with_log(database);
    game_dump_commentary_switch = 1;
    game->auto_play = 1;
    game->pbp_on = 0;
    game->add_pbp_line("Ball one.");
    game->add_crowd_excitement(1);
    game->add_pbp_event(GAME_EVENT_BALL);
    game->add_pbp_event(GAME_EVENT_CALLED_STRIKE);
    EXPECT_EQ(game->pbp_lines.count, 0);
    EXPECT_EQ(game->pending_cues.count, 0);
    EXPECT_EQ(game_fixture::read_whole_file(path), "Ball one.\n-----------\n-----------\n");
    install_open_game_hooks(nullptr);
}
} // namespace game_event_dispatch_test
