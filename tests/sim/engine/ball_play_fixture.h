#pragma once
// The plate-appearance fixture with the game's events recorded and helpers to put runners
// on base; a watched game, so that the narrators are reached.
#include <array>
#include <vector>

#include "sim/playbyplay/game_event_dispatch.h"
#include "tests/sim/engine/plate_appearance_fixture.h"

namespace game_fixture
{
struct RECORDED_EVENT
{
    int32_t code = 0;
    std::array<int32_t, GAME_EVENT_DETAILS> details{};
};

// Records every narrated event; a test may give it lines to say for an event.
class EVENT_RECORDER final : public GAME_EVENT_OUTLETS
{
  public:
    std::vector<RECORDED_EVENT> events;
    int32_t say_for_code = 0;
    const char* line_to_say = nullptr;

    void narrate(GAME* game, int32_t code, const int32_t* details) override
    {
        RECORDED_EVENT event;
        event.code = code;
        for (int32_t i = 0; i < GAME_EVENT_DETAILS; ++i)
            event.details[static_cast<size_t>(i)] = details[i];
        events.push_back(event);
        if (code == say_for_code && line_to_say != nullptr)
            game->add_pbp_line(line_to_say);
    }
};

class BallPlayFixture : public PlateAppearanceFixture
{
  protected:
    EVENT_RECORDER recorder;
    GAME_EVENT_OUTLETS* outlets_before = nullptr;

    void SetUp() override
    {
        PlateAppearanceFixture::SetUp();
        outlets_before = install_game_event_outlets(&recorder);
        game->auto_play = 0;
    }

    void TearDown() override
    {
        install_game_event_outlets(outlets_before);
        PlateAppearanceFixture::TearDown();
    }

    // A fresh play: no events, no runners, no outs, the ball's fields at rest.
    void reset_play()
    {
        reset_random_generator();
        recorder.events.clear();
        put_runners(0);
        game->outs = 0;
        game->pending_runs.clear();
        game->fielder = game->second_fielder = game->third_fielder = 0;
        game->retrieving_outfielder = 0;
        game->ball_stays_infield = 0;
        game->batting_decision = 1;
        for (uint8_t& going : game->runner_going)
            going = 0;
    }

    // Bases from a mask: 1 first, 2 second, 4 third, filled with bench players.
    void put_runners(int32_t mask)
    {
        PLAYER* const bench[3] = {runner_from(0), runner_from(1), runner_from(2)};
        game_fixture::put_runners(*game, mask, bench);
    }
    PLAYER* runner_from(int32_t base) const
    {
        const int32_t who[3] = {BENCH_CATCHER, BENCH_INFIELDER, BENCH_OUTFIELDER};
        return hitters[0][static_cast<size_t>(who[base])];
    }
    int32_t runner_mask() const { return game_fixture::runner_mask(*game); }
    // The first detail of the first event of the code, -1 when it was not sent.
    int32_t kind_of(int32_t code) const
    {
        for (const RECORDED_EVENT& event : recorder.events)
            if (event.code == code)
                return event.details[0];
        return -1;
    }
    const RECORDED_EVENT* find_event(int32_t code) const
    {
        for (const RECORDED_EVENT& event : recorder.events)
            if (event.code == code)
                return &event;
        return nullptr;
    }
    int16_t putouts(int32_t position) const
    {
        PLAYER* player = game->get_fielding_player(position);
        return player != nullptr && player->game_fielding_line != nullptr ? player->game_fielding_line->po : -1;
    }
    int16_t assists(int32_t position) const
    {
        PLAYER* player = game->get_fielding_player(position);
        return player != nullptr && player->game_fielding_line != nullptr ? player->game_fielding_line->a : -1;
    }
};
} // namespace game_fixture
