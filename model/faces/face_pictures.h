#pragma once
// One person's face picture, made and saved as player_<id>.png, coach_<id>.png or
// manager_<id>.png in the game's picture folder (90 x 135, with alpha).
#include <cstdint>
#include <memory>

#include "platform/kwel_string.h"

class PERSON;
class PLAYER;

// The picture's file name, or "" when none was made (no generator, no game, not the
// commissioner of an online league, or the file could not be written). Expression 0:
// from the person's loyalty.
KWEL_STRING make_photo(PERSON* person, int32_t expression, int32_t color_mode);
// The expression from the player's morale.
KWEL_STRING make_player_photo(PLAYER* player, int32_t color_mode);
// A coach made from another person (a retired player) takes over that person's picture
// and face.
void make_new_person_photo(PERSON* source, PERSON* coach);
// The expression a morale of 1..100 shows.
int32_t get_expression_for_morale(int32_t morale);
// The expression a loyalty shows.
int32_t get_expression_for_loyalty(int32_t loyalty);

// The program's scratch player whose face shows a club's uniform in the colour dialog;
// made on first use, its picture is player_0.png (no real person has id 0). Tests reset it.
extern std::unique_ptr<PLAYER> g_temp_player;
PLAYER* get_temp_player();
void reset_temp_player();
