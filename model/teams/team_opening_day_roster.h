#pragma once
// A computer-run club that opens its season short of its active roster, with nobody of
// its organisation healthy and free to call up, signs the players it lacks.
class TEAM;

// Fills the places the club's active roster lacks of its league's limit: the league's
// free agents who fit an open place first, then, where the league lets fictional players
// sign, generated established players. A club run by a manager, an all-star club or an
// affiliate is left alone. True when anyone joined.
bool complete_short_active_roster(TEAM& team);
