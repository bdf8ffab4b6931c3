#pragma once
// A scout's mail about one player: a discovery in a nation's pool, the result of a
// player task, and the head scout's ratings report. The discovery and the player task
// go to the human manager of the scout's club (the current user when he runs it, else
// the club's human manager; a club no human runs gets nothing) and put the player on
// his shortlist; the ratings report goes to the given club's human manager. In a
// hot-seat game "the current user" is whoever is playing when the scout writes.
#include <cstdint>

class COACH;
class NATION;
class PLAYER;
class SCOUTING_REPORT;
class TEAM;

void post_scout_discovery_message(PLAYER* player, COACH* scout, NATION* nation, SCOUTING_REPORT* report);
void post_player_scouting_message(PLAYER* player, COACH* scout, SCOUTING_REPORT* report);
// The club's head scout refreshes (or makes) his organisation's report first. The flag
// chooses the pair of texts: set for an update on a player already followed, clear for
// a first look. Nothing sends it yet.
void post_player_ratings_message(PLAYER* player, TEAM* team, bool update);
// A rating (1..200, 0 none) on the world's actual-ratings scale; "-" for none or with the
// scale "None displayed". The text lives in a shared buffer the next call overwrites.
const char* get_actual_rating_string(int16_t rating);
