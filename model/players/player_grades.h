#pragma once
// A player's ability and potential grades at once, as PLAYER::get_ability_grade and
// PLAYER::get_potential_grade give them, from one working-out of his values: a list
// grades every player it shows, and each of the two asks for the same values again.
#include <cstdint>

class PLAYER;

void get_ability_and_potential_grades(PLAYER& player, int32_t for_league_id, int32_t* ability, int32_t* potential);
