#pragma once
// The job offers of the daily organisation pass with the clubs' own decision given, so
// that who is asked, and when, can be watched apart from why a club wants a manager.
#include <cstdint>

class DATABASE;
class HUMAN_MANAGER;
class LEAGUE;
class TEAM;
class WORLD;

// Whether the club would hire the manager.
typedef bool (*MANAGER_JOB_DECISION)(TEAM* team, HUMAN_MANAGER* manager);
// WORLD::offer_manager_jobs with the decision given.
void offer_manager_jobs(WORLD& world, MANAGER_JOB_DECISION would_offer);

// What can make a coach a free agent while a league's clubs fill their staff: a return to
// free agency (every firing goes through it) or a coach put into the game. Hiring,
// retiring and deleting only take coaches out of free agency.
struct FREE_COACH_SOURCES
{
    uint64_t returns = 0;
    uint64_t additions = 0;
    int32_t coach_slots = 0;
    bool operator==(const FREE_COACH_SOURCES&) const = default;
};
FREE_COACH_SOURCES get_free_coach_sources(const DATABASE& database);
// The league's free coaches after its clubs' staff pass, as a walk of every coach finds
// them: while the sources read before the pass are unchanged, the list only loses those
// hired, retired or deleted since, so it keeps the others in order without the walk.
void update_free_agent_coaches(LEAGUE& league, const FREE_COACH_SOURCES& before);
// The day's staff passes of the leagues one after another find the same free coaches:
// each pass starts from the list the last one left, less those no longer free, while
// nothing since can have made a coach free, on the same day of the same game. Forgets it
// (tests; a new game is told apart by itself).
void reset_kept_free_coaches();
