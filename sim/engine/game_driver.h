#pragma once
// Plays a scheduled game from the roster check to its end without display.
#include <cstdint>

class GAME;
class SCHEDULED_GAME;

// The live game screen's warm-up preference ("Yes, use warmup rule"), remembered between
// games; a game built for watching takes it.
extern uint8_t game_warmup_rule_switch;

// Builds the game with the computer managing both sides, prepares it, plays it to its
// end and finishes it. A game whose rosters are illegal is not played (the notice says
// why).
void play_scheduled_game(SCHEDULED_GAME* scheduled);
// A game built for watching, prepared but not started; the side of a human-run club is
// managed by the user. Null when it cannot be played (the roster notice says why). The
// caller owns the game and its options (game->options) and deletes both.
GAME* create_scheduled_game(SCHEDULED_GAME* scheduled);
