#pragma once
// The pieces of a roster move's line: the player's short position word (his pitching
// role for a pitcher), his link, a team's link without nickname and a team's level in
// its long form.
#include <string>

class PLAYER;
class TEAM;

std::string roster_move_position_word(const PLAYER* player);
std::string roster_move_player_link(const PLAYER* player);
std::string roster_move_team_link(const TEAM* team);
std::string roster_move_level_word(const TEAM* team);
// opening + position word + " " + player link + rest.
std::string roster_move_line(const char* opening, const PLAYER* player, const char* rest);
