#pragma once
// Players hurt or suspended: the network's news of an injury or illness, of the
// suspensions after a brawl, after an ejection for arguing a strike call and after a
// failed drug test, and the personal notice to the manager of a suspended player's club.
// The news texts are the text file's and end with the player's season sentence; the
// suspended games are the player's games_suspended, which the caller has set.
class GAME;
class PLAYER;
class TEAM;

// During a game (opponent or game given: both are the texts' context) or away from
// games (illness, or the description of how he got hurt).
void post_injury_message(PLAYER* player, TEAM* team, TEAM* opponent, GAME* game, bool illness,
                         const char* description);
// The batter and the pitcher were suspended after a brawl. The game engine writes their
// history lines and sends the notices.
void post_brawl_suspension_news(PLAYER* batter, TEAM* batting_team, PLAYER* pitcher, TEAM* fielding_team);
// The batter was suspended after his ejection for arguing a strike call (the game may be
// null; the engine writes his history line and sends the notice).
void post_ejection_suspension_news(PLAYER* batter, TEAM* batting_team, TEAM* fielding_team, GAME* game);
// The news, his history line and then the notice with the drug-test sentence.
void post_drug_suspension_news(PLAYER* player, TEAM* team);
// To the human manager of the player's club; nothing without a club or a manager.
void post_suspension_notice(PLAYER* player, bool drug_test);
