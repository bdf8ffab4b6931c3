/*
 * Forwards each call made on a GAME_NEWS_COMPOSERS object to the free function of the same name,
 * and registers one such object through install_game_news_hooks. The composing itself is done by
 * the feat, streak and milestone functions, so the object needs no data of its own here.
 * Installation has to come before the hooks are expected to reach these composers.
 */
#include "season/news/game_news_composers.h"

#include "season/news/game_feat_news.h"
#include "season/news/streak_milestone_news.h"

// The leading :: is essential here and in the methods below: without it the name would find the
// member itself, which would call itself without end.
void GAME_NEWS_COMPOSERS::post_no_hitter_news(PLAYER* player, TEAM* team, TEAM* opponent, GAME* game)
{
    ::post_no_hitter_news(player, team, opponent, game);
}

void GAME_NEWS_COMPOSERS::post_perfect_game_news(PLAYER* player, TEAM* team, TEAM* opponent, GAME* game)
{
    ::post_perfect_game_news(player, team, opponent, game);
}

void GAME_NEWS_COMPOSERS::post_shutout_news(PLAYER* player, TEAM* team, TEAM* opponent, GAME* game)
{
    ::post_shutout_news(player, team, opponent, game);
}

void GAME_NEWS_COMPOSERS::post_strikeout_game_news(PLAYER* player, TEAM* team, TEAM* opponent, GAME* game)
{
    ::post_strikeout_game_news(player, team, opponent, game);
}

void GAME_NEWS_COMPOSERS::post_three_home_run_news(PLAYER* player, TEAM* team, TEAM* opponent, GAME* game)
{
    ::post_three_home_run_news(player, team, opponent, game);
}

void GAME_NEWS_COMPOSERS::post_multi_home_run_news(PLAYER* player, TEAM* team, TEAM* opponent, GAME* game)
{
    ::post_multi_home_run_news(player, team, opponent, game);
}

void GAME_NEWS_COMPOSERS::post_cycle_news(PLAYER* player, TEAM* team, TEAM* opponent, GAME* game)
{
    ::post_cycle_news(player, team, opponent, game);
}

void GAME_NEWS_COMPOSERS::post_big_hitting_game_news(PLAYER* player, TEAM* team, TEAM* opponent, GAME* game)
{
    ::post_big_hitting_game_news(player, team, opponent, game);
}

void GAME_NEWS_COMPOSERS::post_stolen_base_news(PLAYER* player, TEAM* team, TEAM* opponent, GAME* game)
{
    ::post_stolen_base_news(player, team, opponent, game);
}

void GAME_NEWS_COMPOSERS::post_hitting_streak_ended_news(PLAYER* player, TEAM* team, TEAM* opponent, GAME* game)
{
    ::post_hitting_streak_ended_news(player, team, opponent, game);
}

void GAME_NEWS_COMPOSERS::post_hitting_streak_extended_news(PLAYER* player, TEAM* team, TEAM* opponent, GAME* game)
{
    ::post_hitting_streak_extended_news(player, team, opponent, game);
}

// Unlike the others, this one also carries a kind in front and the milestone at the end, passed on
// unchanged.
void GAME_NEWS_COMPOSERS::post_career_milestone_news(int32_t kind, PLAYER* player, TEAM* team, TEAM* opponent,
                                                     GAME* game, int32_t milestone)
{
    ::post_career_milestone_news(kind, player, team, opponent, game, milestone);
}

void install_game_news_composers()
{
    // Static because its address is handed over and must stay valid after this function returns. A
    // second call passes the same object again.
    static GAME_NEWS_COMPOSERS composers;
    install_game_news_hooks(&composers);
}
