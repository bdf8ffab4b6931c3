#pragma once
// The three grids of the contract and status tab as rows: the current contract, the
// signed extension and the roster status under the rules of the player's league.
#include "pages/player/player_stat_lines.h"

class PLAYER;

STAT_LINES build_contract_information_lines(PLAYER& player);
STAT_LINES build_contract_extension_lines(const PLAYER& player);
STAT_LINES build_roster_status_lines(PLAYER& player);
