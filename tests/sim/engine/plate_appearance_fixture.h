#pragma once
// The fixture game in the middle of a plate appearance: started, the visitors batting
// with their center fielder, the home starter pitching; draws scripted as "k of n".
#include <memory>
#include <utility>
#include <vector>

#include "util/engine.h"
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
// The bases as a mask: 1 first, 2 second, 4 third.
inline int32_t runner_mask(const GAME& game)
{
    int32_t mask = 0;
    for (int32_t b = 0; b < 3; ++b)
        if (game.runner_on[b] != nullptr)
            mask |= 1 << b;
    return mask;
}

// Puts who[b] on base b for every bit b of the mask and empties the other bases.
inline void put_runners(GAME& game, int32_t mask, PLAYER* const (&who)[3])
{
    for (int32_t b = 0; b < 3; ++b)
        game.runner_on[b] = (mask & (1 << b)) != 0 ? who[b] : nullptr;
}
} // namespace game_fixture
