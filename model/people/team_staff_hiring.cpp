// A club takes a coach onto its staff under the contract he accepted.
#include "model/people/coach.h"
#include "model/people/scouting_report.h"
#include "model/teams/team.h"
#include "util/random_numbers.h"
#include "platform/translation.h"
#include "util/vocabulary_texts.h"

namespace team_staff_hiring_impl
{
int32_t* get_staff_slot(TEAM& club, int32_t job)
{
    switch (job)
    {
    case STAFF_JOB_GENERAL_MANAGER:
        return &club.general_manager;
    case STAFF_JOB_MANAGER:
        return &club.manager;
    case STAFF_JOB_BENCH_COACH:
        return &club.bench_coach;
    case STAFF_JOB_PITCHING_COACH:
        return &club.pitching_coach;
    case STAFF_JOB_HITTING_COACH:
        return &club.hitting_coach;
    case STAFF_JOB_SCOUTING_DIRECTOR:
        return &club.head_scout;
    case 7:
        return &club.scouts0;
    case 8:
        return &club.scouts1;
    case 9:
        return &club.scouts2;
    case 10:
        return &club.scouts3;
    case STAFF_JOB_SCOUT_5:
        return &club.scouts4;
    case STAFF_JOB_TEAM_DOCTOR:
        return &club.doctor;
    case STAFF_JOB_OWNER:
        return &club.owner;
    default:
        return nullptr;
    }
}
} // namespace team_staff_hiring_impl

void TEAM::hire_staff_member(COACH* coach, int32_t job, int32_t salary, int32_t years)
{
    int32_t* slot = coach != nullptr ? team_staff_hiring_impl::get_staff_slot(*this, job) : nullptr;
    if (slot == nullptr)
        return;
    coach->free_contract_offers();
    *slot = coach->id;
    coach->occupation = static_cast<uint8_t>(job);
    coach->contract_salary = salary;
    coach->contract_years = static_cast<uint8_t>(years < 0 ? 0 : (years > 255 ? 255 : years));
    coach->assign_to_team(team_id, parent_team_id, league_id);
    KWEL_STRING text(translate("Signed "));
    text.append(get_staff_job_string(static_cast<uint8_t>(job)).c_str());
    text.append(" ");
    text.append(coach->get_html_link_string().c_str());
    text.append(translate(" for "));
    text.append_long(years);
    text.append(translate(" years at "));
    text.append_long(salary);
    text.append(translate(" per year."));
    add_transaction(text.c_str(), true, true);
    // A new scouting director knows less of what his predecessor's scouts saw.
    if (job == STAFF_JOB_SCOUTING_DIRECTOR)
        for (int32_t i = 0; i < scouting_reports.count; ++i)
            if (auto* report = static_cast<SCOUTING_REPORT*>(scouting_reports.items[i]))
                report->build_counter /= 2;
}
