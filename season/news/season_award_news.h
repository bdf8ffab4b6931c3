#pragma once
// The season's news whose subject and body are wholly the text file's: the leader-board
// feats found when a league's regular season ends (batting title, a .400 season, the
// batting and the pitching triple crown), the four season awards, Hall of Fame
// inductions and the league championship. Each composer picks its category pair, hands
// the text engine its objects, attaches the ids and posts a network news item.
#include <cstdint>

class GAME;
class LEAGUE;
class PERSON;
class PLAYER;
class PLAYOFF_FIXTURE;
class TEAM;

void post_batting_title_news(PLAYER* player, TEAM* team, LEAGUE* league, int32_t sub_league);
void post_hitting_400_news(PLAYER* player, TEAM* team, LEAGUE* league, int32_t sub_league);
// The body also quotes the ordinal of the league's recorded batting triple crowns.
void post_batting_triple_crown_news(PLAYER* player, TEAM* team, LEAGUE* league, int32_t sub_league);
void post_pitching_triple_crown_news(PLAYER* player, TEAM* team, LEAGUE* league, int32_t sub_league);
void post_hitter_award_news(PLAYER* player, TEAM* team, LEAGUE* league, int32_t sub_league);
void post_pitcher_award_news(PLAYER* player, TEAM* team, LEAGUE* league, int32_t sub_league);
void post_rookie_award_news(PLAYER* player, TEAM* team, LEAGUE* league, int32_t sub_league);
// winners: one line a position, as the defense award routine builds it.
void post_defense_award_news(const char* winners, LEAGUE* league, int32_t sub_league);
// Reads the player's working career totals, which the caller has loaded for the league
// (a pitcher whose games started exceed half his games is told as a starter).
void post_hall_of_fame_news(PLAYER* player, LEAGUE* league);
// The league's last series ended with this game: the team with more runs is champion.
void post_championship_news(GAME* game);
// The same from the decided series alone (its winner and loser), for callers that no
// longer hold the game.
void post_championship_news(LEAGUE* league, const PLAYOFF_FIXTURE* series, GAME* game);
// An award of a person (a staff member, a manager) of a team; nothing posts it yet.
void post_person_award_news(PERSON* person, TEAM* team, LEAGUE* league, int32_t sub_league);

// "4-1": the fixture's wins, the larger first; empty without a fixture.
const char* get_series_result_text(const PLAYOFF_FIXTURE* series, char* buffer, int32_t size);
