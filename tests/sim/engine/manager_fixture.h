#pragma once
// The started fixture game set up for the computer manager's decisions: the visitors
// batting, the home side in the field, the bases, count, inning and score set by hand,
// the league's averages and tendencies known, and every draw scripted.
#include <memory>

#include "model/world/league.h"
#include "model/world/scheduled_game.h"
#include "sim/engine/game_manager_quick_answers.h"
#include "tests/sim/engine/plate_appearance_fixture.h"

namespace game_fixture
{
class ManagerFixture : public PlateAppearanceFixture
{
  protected:
    static constexpr int32_t sentinel = 12345;

    void SetUp() override
    {
        PlateAppearanceFixture::SetUp();
        league->avg_rating_contact = 100;
        league->avg_rating_strikeouts = 100;
        league->avg_rating_power = 100;
        hooks.errors.clear();
    }

    // The pitcher of a side's staff by index (the fixture's own `pitcher` is the home
    // starter).
    PLAYER* staff(int32_t side, int32_t index) { return pitchers[side][static_cast<size_t>(index)]; }

    // Bases from a mask (1 first, 2 second, 4 third), filled with the given runners or,
    // by default, with the visitors' bench players.
    void put_runners(int32_t mask, PLAYER* first = nullptr, PLAYER* second = nullptr, PLAYER* third = nullptr)
    {
        PLAYER* given[3] = {first, second, third};
        const int32_t who[3] = {BENCH_CATCHER, BENCH_INFIELDER, BENCH_OUTFIELDER};
        for (int32_t b = 0; b < 3; ++b)
            game->runner_on[b] =
                (mask & (1 << b)) != 0 ? (given[b] != nullptr ? given[b] : hitter(0, who[b])) : nullptr;
    }

    void set_count(int32_t balls, int32_t strikes, int32_t outs)
    {
        game->balls = static_cast<int16_t>(balls);
        game->strikes = static_cast<int16_t>(strikes);
        game->outs = static_cast<int16_t>(outs);
    }

    void set_score(int32_t inning, int32_t away_runs, int32_t home_runs)
    {
        scheduled->innings = static_cast<uint8_t>(inning);
        scheduled->runs0 = static_cast<uint8_t>(away_runs);
        scheduled->runs1 = static_cast<uint8_t>(home_runs);
    }

    // The home side bats and the visitors field.
    void switch_sides()
    {
        game->batting_side = 1;
        game->fielding_side = 0;
        game->current_pitcher = teams[0]->game_position_player[1];
    }

    // The batter of the batting side's spot comes up.
    void bat(int32_t spot)
    {
        const int32_t side = game->batting_side;
        game->lineup_spot[side] = static_cast<int16_t>(spot);
        game->current_batter = game->get_lineup_player(side, spot);
    }

    void set_strategy(int32_t side, int32_t TEAM_STRATEGY::*item, int32_t value)
    {
        for (auto& group : teams[side]->manager_strategies)
            for (TEAM_STRATEGY& row : group)
                row.*item = value;
    }

    // Scripts the draws and a sentinel after them, in place of any draws left.
    static void script_then_sentinel(const std::vector<std::pair<int32_t, int32_t>>& draws)
    {
        reset_random_generator();
        std::vector<int32_t> raw;
        for (const auto& [k, n] : draws)
            raw.push_back(raw_draw(k, n));
        raw.push_back(sentinel);
        script_random_draws(raw);
    }
    // Every scripted draw was taken and nothing more.
    static bool only_sentinel_left() { return count_scripted_random_draws() == 1; }
};
} // namespace game_fixture
