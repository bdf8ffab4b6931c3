#pragma once
// News of a long hitting streak that ended or went on, and of a career milestone reached
// in this game. The end-of-game step finds them and writes their news-file and history
// lines itself; these compose only the network news item.
#include <cstdint>

class GAME;
class PLAYER;
class TEAM;

// Milestone kinds (the accomplishment codes of the league's records).
constexpr int32_t MILESTONE_CAREER_HITS = 10;
constexpr int32_t MILESTONE_CAREER_HOME_RUNS = 11;
constexpr int32_t MILESTONE_CAREER_WINS = 14;

// A hitting streak of 20 games or more ended in this game (told with its length).
void post_hitting_streak_ended_news(PLAYER* player, TEAM* team, TEAM* opponent, GAME* game);
// A hitting streak of 20 games or more went on; the body adds the game's plate
// appearances.
void post_hitting_streak_extended_news(PLAYER* player, TEAM* team, TEAM* opponent, GAME* game);
// A career milestone of hits, home runs or wins (value: the multiple reached, 2000);
// any other kind has no news.
void post_career_milestone_news(int32_t kind, PLAYER* player, TEAM* team, TEAM* opponent, GAME* game,
                                int32_t milestone);
