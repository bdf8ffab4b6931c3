// A new club's staff: one freshly generated coach for each post it fills.
#include "model/database/database.h"
#include "model/people/coach.h"
#include "model/people/coach_occupation.h"
#include "model/teams/team.h"
#include "util/random_numbers.h"

namespace team_staff_vacancies_impl
{
// A generated coach of the occupation, already in the database (a deleted coach's slot
// is reused, so no other coach changes id). Null without a league to make him for.
COACH* make_candidate(TEAM& club, uint8_t occupation, bool young)
{
    if (db == nullptr)
        return nullptr;
    COACH* coach = db->generate_coach(occupation, db->get_league(club.league_id), false, young, nullptr);
    if (coach == nullptr)
        return nullptr;
    if (db->add_coach(coach) == 0)
    {
        delete coach;
        return nullptr;
    }
    return coach;
}

void hire_at_demand(TEAM& club, COACH* coach, int32_t job)
{
    if (coach == nullptr)
        return;
    const COACH_CONTRACT_DEMAND demand = coach->get_contract_demand(club.team_id, false);
    club.hire_staff_member(coach, job, demand.salary, demand.years);
}
} // namespace team_staff_vacancies_impl

void TEAM::hire_staff_for_vacancies(uint8_t fill_optional_posts)
{
    using namespace team_staff_vacancies_impl;
    const bool affiliate = parent_team_id != 0;

    COACH* manager = make_candidate(*this, OCCUPATION_MANAGER, affiliate);
    if (!affiliate)
        hire_at_demand(*this, manager, STAFF_JOB_MANAGER);
    else
    {
        // Drawn whether or not the optional posts are filled.
        const bool wanted = get_random_number(4) != 1;
        if (wanted && fill_optional_posts != 0)
            hire_at_demand(*this, manager, STAFF_JOB_MANAGER);
    }

    if (!affiliate)
    {
        // Bench coaches are drawn as managers.
        hire_at_demand(*this, make_candidate(*this, OCCUPATION_MANAGER, false), STAFF_JOB_BENCH_COACH);
        COACH* general_manager = make_candidate(*this, OCCUPATION_GENERAL_MANAGER, false);
        const bool wanted = get_random_number(4) != 1;
        if (wanted && fill_optional_posts != 0)
            hire_at_demand(*this, general_manager, STAFF_JOB_GENERAL_MANAGER);
        hire_at_demand(*this, make_candidate(*this, OCCUPATION_TEAM_TRAINER, false), STAFF_JOB_TEAM_DOCTOR);
        hire_at_demand(*this, make_candidate(*this, OCCUPATION_SCOUT, false), STAFF_JOB_SCOUTING_DIRECTOR);
    }

    hire_at_demand(*this, make_candidate(*this, OCCUPATION_HITTING_COACH, affiliate), STAFF_JOB_HITTING_COACH);
    hire_at_demand(*this, make_candidate(*this, OCCUPATION_PITCHING_COACH, affiliate), STAFF_JOB_PITCHING_COACH);
}
