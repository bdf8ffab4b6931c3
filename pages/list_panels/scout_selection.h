#pragma once
// The scout whose reports the player lists, the small roster lists and the team pages
// show. A user who runs a club sees his own scouting director's view: his director
// scouts every player when the club appoints him. Without a director (none appointed
// yet, or his contract ran out) or without a club the view is the league-wide
// association's, grades included, so no page goes blank while the post is empty. The
// choice follows the user: a new game, another manager, another club or a new director
// gives the director again; a choice made in a scouting menu stays while none of these
// changes.
#include <cstdint>

// The coach id of the current manager's scouting director when the complete scouting
// system is on and he exists, else -1 (the league-wide reports).
int32_t get_user_scout_id();
// Points the list and team page selections at get_user_scout_id() when the game, the
// manager, his club or its director changed since the last call.
void follow_user_scout();
// Whether the overall and potential grades of a view are withheld: only the
// association's view, under the complete scouting system, while the user has a
// director of his own whose judgement the grades are (he switched away from it).
bool are_view_grades_withheld(int32_t scout_id);
// Forgets what the selections were made for (a game opened; tests).
void reset_scout_selection();
