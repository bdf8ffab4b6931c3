#pragma once
// The sentence many messages about a player end with: how his season, or his career in
// a league, has gone. The wording lives in the text file; these pick its category and
// hand the text engine the player and his surroundings. Both overwrite the player's
// working statistics totals.
#include "platform/kwel_string.h"

class LEAGUE;
class PLAYER;

// Text categories of the sentences.
constexpr int32_t SUMMARY_SEASON_BATTER = 92;
constexpr int32_t SUMMARY_SEASON_STARTER = 93;
constexpr int32_t SUMMARY_SEASON_RELIEVER = 94;
constexpr int32_t SUMMARY_SEASON_CLOSER = 95;
constexpr int32_t SUMMARY_CAREER_BATTER = 124;
constexpr int32_t SUMMARY_CAREER_CLOSER = 125;
constexpr int32_t SUMMARY_CAREER_STARTER = 126;
constexpr int32_t SUMMARY_CAREER_RELIEVER = 127;

// His career in the league (null: his own league): 100 games for a batter, 50 whole
// innings for a pitcher; empty below that, without a league or without a team.
KWEL_STRING get_player_career_summary(PLAYER* player, LEAGUE* league);
// His season in the league: 5 games or more; in the offseason, or with fewer games
// when fall_back_to_career is set, the career sentence instead; empty otherwise.
KWEL_STRING get_player_season_summary(PLAYER* player, LEAGUE* league, bool fall_back_to_career);
