#pragma once
// Plays a scheduled game from the roster check to its end without display.
#include <cstdint>

class GAME;
class SCHEDULED_GAME;
class TEAM;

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

// Whether the club's player list holds what building its active roster's list would put
// there now: the men of its active slots the database holds, in slot order, none of
// them a retired man whose records the look-up would read first.
bool is_active_roster_list_built(const TEAM& team);
// Builds the club's list of its active roster unless it holds that already. A game's set-up
// and end each want the list, and the list they find is most often the one just built:
// resolving its ids again cost a database look-up for every man of both clubs.
void build_active_roster_list_unless_built(TEAM& team);
