/*
 * Declares the concrete class behind the engine's news hooks, so that game code calling through
 * GAME_NEWS_HOOKS reaches the season's news writers. Each hook is handed the player, his team, the
 * opponent and the game. The install function belongs to start-up, ahead of the first game whose
 * news should come through here.
 */
#pragma once
// The composers a finished game reaches through the engine's news hooks.
#include <cstdint>

#include "sim/playbyplay/game_news_hooks.h"

// Adds no data members, so the class itself carries nothing from one game to the next.
class GAME_NEWS_COMPOSERS final : public GAME_NEWS_HOOKS
{
  public:
    void post_no_hitter_news(PLAYER* player, TEAM* team, TEAM* opponent, GAME* game) override;
    void post_perfect_game_news(PLAYER* player, TEAM* team, TEAM* opponent, GAME* game) override;
    void post_shutout_news(PLAYER* player, TEAM* team, TEAM* opponent, GAME* game) override;
    void post_strikeout_game_news(PLAYER* player, TEAM* team, TEAM* opponent, GAME* game) override;
    void post_three_home_run_news(PLAYER* player, TEAM* team, TEAM* opponent, GAME* game) override;
    void post_multi_home_run_news(PLAYER* player, TEAM* team, TEAM* opponent, GAME* game) override;
    void post_cycle_news(PLAYER* player, TEAM* team, TEAM* opponent, GAME* game) override;
    void post_big_hitting_game_news(PLAYER* player, TEAM* team, TEAM* opponent, GAME* game) override;
    void post_stolen_base_news(PLAYER* player, TEAM* team, TEAM* opponent, GAME* game) override;
    void post_hitting_streak_ended_news(PLAYER* player, TEAM* team, TEAM* opponent, GAME* game) override;
    void post_hitting_streak_extended_news(PLAYER* player, TEAM* team, TEAM* opponent, GAME* game) override;
    // Both kind and milestone are int32_t, so swapping them still compiles.
    void post_career_milestone_news(int32_t kind, PLAYER* player, TEAM* team, TEAM* opponent, GAME* game,
                                    int32_t milestone) override;
};

// Start-up: finished games post their news through these composers from now on.
void install_game_news_composers();
