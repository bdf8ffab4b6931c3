#pragma once
// Before a club run by a person plays a game that counts, its active roster and its
// lineups are looked over: a manager who keeps the roster moves himself is told, once,
// when the winter, a trade or injuries left him short, and may hand the set-up to the
// computer manager.
#include <cstdint>
#include <string>

class TEAM;
class WORLD;

// Kind of the pending notice that offers the computer manager's set-up; the notice's
// object is the club.
constexpr int32_t NOTICE_KIND_ROSTER_SET_UP = 7;

// Who puts the lineup on the field. A game the engine plays (auto-play, quick-play)
// replaces a regular who is out hurt by the best man left; a game the user plays on the
// live screen takes his lineup as it stands and refuses a place held by a hurt regular.
enum class GAME_PLAYED_BY
{
    ENGINE,
    USER,
};

// What is wrong with the club's active roster and the lineups its games use: fewer
// players than the league's limit (with how many pitchers and injured players), and the
// first fielding position no active player holds in a lineup (for a game the user plays,
// none that is out hurt either). Empty when all is in order.
std::string find_roster_problem(const TEAM& team, GAME_PLAYED_BY played_by = GAME_PLAYED_BY::USER);
// Looks over every club run by a person that has a regular-season or playoff game today
// not yet played. The first club with a problem not already shown gets a notice (kind
// NOTICE_KIND_ROSTER_SET_UP) and the day stops (false). A problem told and answered is
// not told again until it gets worse (fewer active players, another position missing)
// or the club was back in order in between; one whose box went away unanswered stops
// the next day again. Nothing while the current manager is on vacation.
bool check_human_rosters_before_games(const WORLD& world, GAME_PLAYED_BY played_by = GAME_PLAYED_BY::USER);
// The computer manager sets up the club's organisation (the club and its affiliates) as
// after the inaugural draft, whatever its manager's control settings.
void set_up_organisation_by_computer(TEAM& team);
// The manager answered the roster notice of the club (its set-up or its roster page).
void note_roster_notice_answered(int32_t team_id);
// Forgets the problems already shown (a new game, tests).
void reset_roster_check_memory();
