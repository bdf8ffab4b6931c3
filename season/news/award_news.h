#pragma once
// The week's and the month's award news of a sub-league: the Player of the Week, the
// Pitcher, Batter and Rookie of the Month. The texts come from the text file; the
// composers pick the categories, attach the player, his team and the league, and add
// his season sentence once his team has played enough games for it to mean something.
#include <cstdint>

class LEAGUE;
class PLAYER;
class TEAM;

// Games the team must have played, beyond which the season sentence is added.
constexpr int16_t WEEKLY_AWARD_SUMMARY_GAMES = 14;
constexpr int16_t MONTHLY_AWARD_SUMMARY_GAMES = 35;

void post_player_of_the_week_message(PLAYER* player, TEAM* team, LEAGUE* league, int32_t sub_league);
void post_pitcher_of_the_month_message(PLAYER* player, TEAM* team, LEAGUE* league, int32_t sub_league);
void post_batter_of_the_month_message(PLAYER* player, TEAM* team, LEAGUE* league, int32_t sub_league);
void post_rookie_of_the_month_message(PLAYER* player, TEAM* team, LEAGUE* league, int32_t sub_league);
