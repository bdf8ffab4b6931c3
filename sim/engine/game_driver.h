#pragma once
// Plays a scheduled game from the roster check to its end without display.
class SCHEDULED_GAME;

// Builds the game with the computer managing both sides, prepares it, plays it to its
// end and finishes it. A game whose rosters are illegal is not played (the notice says
// why).
void play_scheduled_game(SCHEDULED_GAME* scheduled);
