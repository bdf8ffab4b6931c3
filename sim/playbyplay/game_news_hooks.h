#pragma once
// The news a finished game sends: feats, streaks and career milestones. Composing and
// posting them is the news code's work, which lives above the engine; it installs its
// composers at start-up. Until then (and in tests without a recording fake) nothing is
// posted.
#include <cstdint>

class GAME;
class PLAYER;
class TEAM;

class GAME_NEWS_HOOKS
{
  public:
    virtual ~GAME_NEWS_HOOKS() = default;
    // Game feats: the player, his team in the game, the opposing team and the game.
    virtual void post_no_hitter_news(PLAYER*, TEAM*, TEAM*, GAME*) {}
    virtual void post_perfect_game_news(PLAYER*, TEAM*, TEAM*, GAME*) {}
    virtual void post_shutout_news(PLAYER*, TEAM*, TEAM*, GAME*) {}
    virtual void post_strikeout_game_news(PLAYER*, TEAM*, TEAM*, GAME*) {}
    virtual void post_three_home_run_news(PLAYER*, TEAM*, TEAM*, GAME*) {}
    virtual void post_multi_home_run_news(PLAYER*, TEAM*, TEAM*, GAME*) {}
    virtual void post_cycle_news(PLAYER*, TEAM*, TEAM*, GAME*) {}
    virtual void post_big_hitting_game_news(PLAYER*, TEAM*, TEAM*, GAME*) {}
    virtual void post_stolen_base_news(PLAYER*, TEAM*, TEAM*, GAME*) {}
    // Hitting streaks and career milestones; kind is the accomplishment code (10 hits,
    // 11 home runs, 14 wins), milestone the value reached.
    virtual void post_hitting_streak_ended_news(PLAYER*, TEAM*, TEAM*, GAME*) {}
    virtual void post_hitting_streak_extended_news(PLAYER*, TEAM*, TEAM*, GAME*) {}
    virtual void post_career_milestone_news(int32_t kind, PLAYER*, TEAM*, TEAM*, GAME*, int32_t milestone) {}
};

// The installed hooks (never null).
GAME_NEWS_HOOKS& game_news_hooks();
// Installs hooks (null restores the silent default); answers the ones installed before.
GAME_NEWS_HOOKS* install_game_news_hooks(GAME_NEWS_HOOKS* hooks);
