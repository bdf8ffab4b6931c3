#pragma once
// A ground ball about to be played: the visitors bat, the home side fields, the events
// of the play are recorded, and the fielders' putouts and assists can be compared with
// what they were before the play. Runners are the visitors' bench players.
#include <array>
#include <string>
#include <vector>

#include "model/world/world.h"
#include "sim/playbyplay/game_event_dispatch.h"
#include "sim/engine/hit_location_vocabulary.h"
#include "tests/sim/engine/plate_appearance_fixture.h"
#include "util/random_numbers.h"

namespace game_fixture
{
struct RECORDED_EVENT
{
    int32_t code = 0;
    std::array<int32_t, GAME_EVENT_DETAILS> details = {};
};

class RECORDING_EVENT_OUTLETS final : public GAME_EVENT_OUTLETS
{
  public:
    std::vector<RECORDED_EVENT> events;
    void write_scoring_log_line(GAME*, int32_t code, const int32_t* details) override
    {
        RECORDED_EVENT event;
        event.code = code;
        for (int32_t i = 0; i < GAME_EVENT_DETAILS; ++i)
            event.details[static_cast<size_t>(i)] = details[i];
        events.push_back(event);
    }
};

// Who stands where, one character a base (first, second, third): '-' empty, 'B' the
// batter, '1' '2' '3' the runner who started the play on that base.
class GroundBallFixture : public PlateAppearanceFixture
{
  protected:
    RECORDING_EVENT_OUTLETS outlets;
    GAME_EVENT_OUTLETS* outlets_before = nullptr;
    PLAYER* runners[3] = {};
    int32_t putouts_before[10] = {};
    int32_t assists_before[10] = {};
    int32_t double_plays_before[10] = {};
    int32_t triple_plays_before[10] = {};

    void SetUp() override
    {
        PlateAppearanceFixture::SetUp();
        outlets_before = install_game_event_outlets(&outlets);
        game->scoring_log_on = 1;
        // Injuries have their own tests; here nobody gets hurt and no draw is spent on it.
        database->world->injuries_enabled = 0;
        game->pa_outcome = PA_GROUND_OUT;
        runners[0] = hitter(0, BENCH_CATCHER);
        runners[1] = hitter(0, BENCH_INFIELDER);
        runners[2] = hitter(0, BENCH_OUTFIELDER);
        for (int32_t position = 1; position <= 9; ++position)
            if (PLAYER* p = game->get_fielding_player(position); p != nullptr)
                p->fielding_experience[position] = 200;
    }

    void TearDown() override
    {
        install_game_event_outlets(outlets_before);
        PlateAppearanceFixture::TearDown();
    }

    // The ball: who fields it, where (direction 1..9, depth 0..4), how hard it is to
    // handle (0..4) and how hard it was hit (0..2).
    void set_ball(int32_t fielder, int32_t direction, int32_t depth, int32_t difficulty, int32_t speed)
    {
        game->fielder = fielder;
        game->infield_lane = direction;
        game->infield_depth = depth;
        game->range_class = difficulty;
        game->ball_speed = speed;
        game->ball_type = BALL_TYPE_GROUND_BALL;
    }

    // Scripts the draws "k of n" in order; CLEAN stands for an error check passed.
    static void script_play(const std::vector<std::pair<int32_t, int32_t>>& draws) { script(draws); }

    // Runners on the bases of the mask (bit 0 first); going marks those running.
    void put_runners(int32_t mask, int32_t going = 0)
    {
        for (int32_t b = 0; b < 3; ++b)
        {
            game->runner_on[b] = (mask & (1 << b)) != 0 ? runners[b] : nullptr;
            game->runner_going[b] = (going & (1 << b)) != 0 ? 1 : 0;
        }
    }

    std::string bases() const
    {
        std::string text;
        for (const PLAYER* p : game->runner_on)
        {
            char c = '-';
            if (p == nullptr)
                c = '-';
            else if (p == batter)
                c = 'B';
            else
                for (int32_t b = 0; b < 3; ++b)
                    if (p == runners[b])
                        c = static_cast<char>('1' + b);
            text += c;
        }
        return text;
    }

    BASIC_FIELDING_STATS* fielding_line(int32_t position) const
    {
        PLAYER* p = game->get_fielding_player(position);
        return p != nullptr ? p->game_fielding_line : nullptr;
    }

    void remember_credits()
    {
        for (int32_t position = 1; position <= 9; ++position)
        {
            const BASIC_FIELDING_STATS* line = fielding_line(position);
            putouts_before[position] = line != nullptr ? line->po : 0;
            assists_before[position] = line != nullptr ? line->a : 0;
            double_plays_before[position] = line != nullptr ? line->dp : 0;
            triple_plays_before[position] = line != nullptr ? line->tp : 0;
        }
    }

    // The positions credited since remember_credits, one digit a credit ("36" = the
    // first baseman and the shortstop).
    std::string credited(bool putouts) const
    {
        return credited_since(putouts ? putouts_before : assists_before,
                              putouts ? &BASIC_FIELDING_STATS::po : &BASIC_FIELDING_STATS::a);
    }

    // The same for double plays (or, turned_triple, triple plays).
    std::string turned(bool turned_triple) const
    {
        return credited_since(turned_triple ? triple_plays_before : double_plays_before,
                              turned_triple ? &BASIC_FIELDING_STATS::tp : &BASIC_FIELDING_STATS::dp);
    }

    std::string credited_since(const int32_t (&before)[10], int16_t BASIC_FIELDING_STATS::*counter) const
    {
        std::string text;
        for (int32_t position = 1; position <= 9; ++position)
        {
            const BASIC_FIELDING_STATS* line = fielding_line(position);
            const int32_t now = line != nullptr ? line->*counter : 0;
            for (int32_t i = before[position]; i < now; ++i)
                text += static_cast<char>('0' + position);
        }
        return text;
    }

    // After a scripted play: every draw used, the play's event with its first details,
    // who stands where, the outs, the runs on their way and the credits.
    void expect_play(int32_t code, const std::vector<int32_t>& details, const char* bases_after,
                     int16_t outs_after, int32_t runs, const char* putouts, const char* assists) const
    {
        EXPECT_EQ(count_scripted_random_draws(), 0);
        const RECORDED_EVENT event = first_event(code);
        ASSERT_EQ(event.code, code);
        for (size_t i = 0; i < details.size(); ++i)
            EXPECT_EQ(event.details[i], details[i]) << "detail " << i + 1;
        EXPECT_EQ(bases(), bases_after);
        EXPECT_EQ(game->outs, outs_after);
        EXPECT_EQ(game->pending_runs.count, runs);
        EXPECT_EQ(credited(true), putouts);
        EXPECT_EQ(credited(false), assists);
    }

    // The first event of the code, or code 0 when none was sent.
    RECORDED_EVENT first_event(int32_t code) const
    {
        for (const RECORDED_EVENT& event : outlets.events)
            if (event.code == code)
                return event;
        return RECORDED_EVENT{};
    }
};
} // namespace game_fixture
