#pragma once
// The qualified player lists of a league's season (LEAGUE::build_qualified_player_list)
// keep who played for the league that season while no yearly record, player slot or
// open game changed, so a page visited again walks those players instead of every
// player of the game. The reset forgets them (tests).
void reset_season_pool_memo();
