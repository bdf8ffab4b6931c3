#pragma once
// The plate-appearance fixture for steals and bunts: every event recorded with its
// details, runners from the batting side's lineup, injuries off so that no check draws.
#include <array>
#include <vector>

#include "model/world/world.h"
#include "sim/engine/game.h"
#include "sim/playbyplay/game_event_dispatch.h"
#include "tests/sim/engine/plate_appearance_fixture.h"

namespace game_fixture
{
struct RECORDED_EVENT
{
    int32_t code;
    std::array<int32_t, 5> a;
};

class RECORDING_EVENT_OUTLETS final : public GAME_EVENT_OUTLETS
{
  public:
    std::vector<RECORDED_EVENT> events;
    void write_scoring_log_line(GAME*, int32_t code, const int32_t* details) override
    {
        events.push_back({code, {details[0], details[1], details[2], details[3], details[4]}});
    }
    // The events of one code, in order.
    std::vector<std::array<int32_t, 5>> of(int32_t code) const
    {
        std::vector<std::array<int32_t, 5>> found;
        for (const RECORDED_EVENT& e : events)
            if (e.code == code)
                found.push_back(e.a);
        return found;
    }
};

class RunningGameFixture : public PlateAppearanceFixture
{
  protected:
    RECORDING_EVENT_OUTLETS outlets;
    GAME_EVENT_OUTLETS* outlets_before = nullptr;
    PITCH pitch;
    PLAYER* catcher = nullptr;
    PLAYER* runners[3] = {};

    void SetUp() override
    {
        PlateAppearanceFixture::SetUp();
        outlets_before = install_game_event_outlets(&outlets);
        game->scoring_log_on = 1;
        game->current_pitch = &pitch;
        database->world->injuries_enabled = 0;
        catcher = game->get_fielding_player(2);
        runners[0] = hitter(0, SHORTSTOP);
        runners[1] = hitter(0, RIGHT_FIELD);
        runners[2] = hitter(0, LEFT_FIELD);
        for (PLAYER* p : runners)
            p->running_ratings = RUNNING_RATINGS{100, 100, 100};
        batter->running_ratings = RUNNING_RATINGS{100, 100, 100};
        pitcher->throws = 1;
        pitcher->pitching_ratings_misc.hold = 0;
        catcher->fielding_ratings.catcher_arm = 100;
        catcher->fielding_ratings.catcher_ability = 100;
    }

    void TearDown() override
    {
        game->current_pitch = nullptr;
        install_game_event_outlets(outlets_before);
        PlateAppearanceFixture::TearDown();
    }

    // Bases from a mask: 1 first, 2 second, 4 third.
    void put_runners(int32_t mask) { game_fixture::put_runners(*game, mask, runners); }
    int32_t runner_mask() const { return game_fixture::runner_mask(*game); }
};
} // namespace game_fixture
