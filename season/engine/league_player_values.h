#pragma once
// The league value scales: LEAGUE::compute_league_values and WORLD::compute_league_values
// (declared with their classes) and the start-up step that lets loading a game measure
// them.
#include <cstdint>

class PLAYER;

// The position code a player is measured under in his league: his position, or a
// pitcher's role; a designated hitter counts at first base and a reliever or closer
// able to start among the starters. 0 for a player with neither.
int32_t get_league_value_code(const PLAYER& player, int32_t league_id);

// Loading a game's players measures every league's value scale from now on; false
// stops it. Call once at start-up.
void install_league_player_values(bool install);
