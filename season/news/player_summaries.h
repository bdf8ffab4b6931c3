#pragma once
// The sentence many messages about a player end with: how his season, or his career in
// a league, has gone. The wording lives in the text file; these pick its category and
// hand the text engine the player and his surroundings. Both overwrite the player's
// working statistics totals.
#include "platform/kwel_string.h"
#include "season/news/news_text_categories.h"

class LEAGUE;
class PLAYER;

// His career in the league (null: his own league): 100 games for a batter, 50 whole
// innings for a pitcher; empty below that, without a league or without a team.
KWEL_STRING get_player_career_summary(PLAYER* player, LEAGUE* league);
// His season in the league: 5 games or more; in the offseason, or with fewer games
// when fall_back_to_career is set, the career sentence instead; empty otherwise.
KWEL_STRING get_player_season_summary(PLAYER* player, LEAGUE* league, bool fall_back_to_career);
