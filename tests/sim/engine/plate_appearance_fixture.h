#pragma once
// The fixture game in the middle of a plate appearance: started, the visitors batting
// with their center fielder, the home starter pitching; draws scripted as "k of n".
#include <memory>
#include <utility>
#include <vector>

#include "app/engine.h"
#include "tests/sim/engine/game_fixture.h"

namespace game_fixture
{
// In a scripted list of draws: an error check that finds no error (the highest draw of
// any range).
constexpr std::pair<int32_t, int32_t> CLEAN = {0, 0};

class PlateAppearanceFixture : public GameFixture
{
  protected:
    std::unique_ptr<GAME> game;
    PLAYER* batter = nullptr;
    PLAYER* pitcher = nullptr;

    void SetUp() override
    {
        GameFixture::SetUp();
        game = start_game();
        game->batting_side = 0;
        game->fielding_side = 1;
        batter = hitter(0, CENTER_FIELD);
        pitcher = static_cast<PLAYER*>(game->pitchers_used[1].items[0]);
        game->current_batter = batter;
        game->current_pitcher = pitcher;
    }

    void TearDown() override
    {
        game.reset();
        reset_engine_factors();
        GameFixture::TearDown();
    }

    // Scripts each draw of get_random_number(n) to answer k, in order; CLEAN stands for
    // an error check passed.
    static void script(const std::vector<std::pair<int32_t, int32_t>>& draws)
    {
        std::vector<int32_t> raw;
        for (const auto& [k, n] : draws)
            raw.push_back(n == 0 ? RANDOM_DRAW_MAX - 1 : raw_draw(k, n));
        script_random_draws(raw);
    }
};
} // namespace game_fixture
