/*
 * Translates between a coach's trade and his staff job with two switches that share no table, so a
 * new role has to be added to both. The two directions are not exact inverses: a coach in the
 * third scout slot maps to Scout, and Scout maps back to the first slot.
 */
#include "model/people/coach_occupation.h"

#include "model/teams/team.h"

int32_t get_staff_job_for_occupation(COACH_OCCUPATION occupation)
{
    switch (occupation)
    {
    case OCCUPATION_MANAGER:
        return STAFF_JOB_MANAGER;
    case OCCUPATION_BENCH_COACH:
        return STAFF_JOB_BENCH_COACH;
    case OCCUPATION_GENERAL_MANAGER:
        return STAFF_JOB_GENERAL_MANAGER;
    case OCCUPATION_PITCHING_COACH:
        return STAFF_JOB_PITCHING_COACH;
    case OCCUPATION_HITTING_COACH:
        return STAFF_JOB_HITTING_COACH;
    case OCCUPATION_SCOUTING_DIRECTOR:
        return STAFF_JOB_SCOUTING_DIRECTOR;
    case OCCUPATION_SCOUT:
        return STAFF_JOB_SCOUT_1;
    case OCCUPATION_TEAM_TRAINER:
        return STAFF_JOB_TEAM_DOCTOR;
    case OCCUPATION_OWNER:
        return STAFF_JOB_OWNER;
    // The parameter is a plain byte, so OCCUPATION_NONE and any value above 9 end here.
    default:
        return STAFF_JOB_NONE;
    }
}

COACH_OCCUPATION get_occupation_for_staff_job(int32_t job)
{
    // The range test relies on the five scout slots having consecutive numbers; the switch below
    // has no scout case.
    if (job >= STAFF_JOB_SCOUT_1 && job <= STAFF_JOB_SCOUT_5)
        return OCCUPATION_SCOUT;
    switch (job)
    {
    case STAFF_JOB_GENERAL_MANAGER:
        return OCCUPATION_GENERAL_MANAGER;
    case STAFF_JOB_MANAGER:
        return OCCUPATION_MANAGER;
    case STAFF_JOB_BENCH_COACH:
        return OCCUPATION_BENCH_COACH;
    case STAFF_JOB_PITCHING_COACH:
        return OCCUPATION_PITCHING_COACH;
    case STAFF_JOB_HITTING_COACH:
        return OCCUPATION_HITTING_COACH;
    case STAFF_JOB_SCOUTING_DIRECTOR:
        return OCCUPATION_SCOUTING_DIRECTOR;
    case STAFF_JOB_TEAM_DOCTOR:
        return OCCUPATION_TEAM_TRAINER;
    case STAFF_JOB_OWNER:
        return OCCUPATION_OWNER;
    default:
        return OCCUPATION_NONE;
    }
}
