#pragma once
// News of a notable game of one player: a network news item, a line in his team's
// (and league's) news file, a line in his history and, for some feats, a league
// accomplishment and a lift of his performance morale. The end-of-game step picks the
// feat; a composer checks nothing but the hit count of the big hitting game. Each takes
// the player, his team in the game, the opposing team and the game, and relies on the
// player having a pitching (pitching feats) or batting line (batting feats).
#include "platform/kwel_string.h"

class GAME;
class PLAYER;
class TEAM;

void post_no_hitter_news(PLAYER* player, TEAM* team, TEAM* opponent, GAME* game);
void post_perfect_game_news(PLAYER* player, TEAM* team, TEAM* opponent, GAME* game);
void post_shutout_news(PLAYER* player, TEAM* team, TEAM* opponent, GAME* game);
void post_strikeout_game_news(PLAYER* player, TEAM* team, TEAM* opponent, GAME* game);
void post_three_home_run_news(PLAYER* player, TEAM* team, TEAM* opponent, GAME* game);
void post_multi_home_run_news(PLAYER* player, TEAM* team, TEAM* opponent, GAME* game);
void post_cycle_news(PLAYER* player, TEAM* team, TEAM* opponent, GAME* game);
void post_big_hitting_game_news(PLAYER* player, TEAM* team, TEAM* opponent, GAME* game);
// Same form for a game of stolen bases; no feat of the end-of-game step leads to it.
void post_stolen_base_news(PLAYER* player, TEAM* team, TEAM* opponent, GAME* game);

// Every plate appearance of the player in this game as one English sentence: his tagged
// short name, then "singled in the 1st, hit a solo-shot off <pitcher> in the 4th and
// struck out in the 7th."; " " when he had none.
KWEL_STRING get_plate_appearances_string(const PLAYER* player);
