// A club takes a coach onto its staff under the contract he accepted.
#include "model/people/coach.h"
#include "model/people/scouting_report.h"
#include "model/teams/team.h"
#include "model/database/database.h"
#include "model/world/league.h"
#include "model/world/world.h"
#include "platform/translation.h"

namespace team_staff_hiring_impl
{
// The scout jobs form a range and are tested before the switch. Any job not named here reads as
// team doctor. Each opening ends in a space because the coach's name is appended directly.
const char* get_signing_opening(int32_t job)
{
    if (job >= STAFF_JOB_SCOUT_1 && job <= STAFF_JOB_SCOUT_5)
        return "Signed scout ";
    switch (job)
    {
    case STAFF_JOB_GENERAL_MANAGER:
        return "Signed general manager ";
    case STAFF_JOB_MANAGER:
        return "Signed manager ";
    case STAFF_JOB_BENCH_COACH:
        return "Signed bench coach ";
    case STAFF_JOB_PITCHING_COACH:
        return "Signed pitching coach ";
    case STAFF_JOB_HITTING_COACH:
        return "Signed hitting coach ";
    case STAFF_JOB_SCOUTING_DIRECTOR:
        return "Signed scouting director ";
    default:
        return "Signed team doctor ";
    }
}

void copy_strategy(const COACH& coach, TEAM_STRATEGY& record)
{
    copy_game_strategy(record, coach);
}
} // namespace team_staff_hiring_impl

// Answers 1 once the coach holds the job, and 0 without a coach, without a slot for the job or
// with the slot taken. The slot is filled first, then the job's own effects follow, then the
// contract and the transaction entry.
int32_t TEAM::hire_staff_member(COACH* coach, int32_t job, int32_t salary, int32_t years)
{
    if (coach == nullptr)
        return 0;
    // Whatever happens, the offers he had are settled.
    coach->free_contract_offers();
    // The slot is written through this pointer. A taken one is never overwritten, so a predecessor
    // must be cleared out first; the coach's offers are gone even when the hiring is refused here.
    int32_t* slot = get_staff_slot(job);
    if (slot == nullptr || *slot != 0)
        return 0;
    *slot = coach->id;
    switch (job)
    {
    // The club keeps its own copy of the general manager's leanings, so later changes to the coach
    // don't reach it by themselves.
    case STAFF_JOB_GENERAL_MANAGER:
        gm_preferences.num_pitchers = coach->num_pitchers;
        gm_preferences.num_hitters = coach->num_hitters;
        gm_preferences.favor_speed_to_power = coach->favor_speed_to_power;
        gm_preferences.favor_avg_to_obp = coach->favor_avg_to_obp;
        gm_preferences.favor_defense_to_offense = coach->favor_defense_to_offense;
        gm_preferences.favor_pitching_to_hitting = coach->favor_pitching_to_hitting;
        gm_preferences.favor_veterans_to_prospects = coach->favor_veterans_to_prospects;
        break;
    case STAFF_JOB_MANAGER:
        // The condition covers just the nested loops, which overwrite every strategy record of the
        // club with the new manager's. The position below is set with the coaching system on or
        // off.
        if (db != nullptr && db->world != nullptr && db->world->complete_coaching_system != 0)
            for (auto& group : manager_strategies)
                for (TEAM_STRATEGY& record : group)
                    team_staff_hiring_impl::copy_strategy(*coach, record);
        coach->position = 1;
        break;
    case STAFF_JOB_SCOUTING_DIRECTOR:
        // A new scouting director knows less of what his predecessor's scouts saw.
        for (int32_t i = 0; i < scouting_reports.count; ++i)
            if (auto* report = static_cast<SCOUTING_REPORT*>(scouting_reports.items[i]))
                report->build_counter /= 2;
        break;
    // An owner leaves early: he gets neither salary nor contract years, and no transaction is
    // recorded.
    case STAFF_JOB_OWNER:
        coach->assign_to_team(team_id, parent_team_id, league_id);
        coach->occupation = STAFF_JOB_OWNER;
        return 1;
    default:
        break;
    }
    coach->assign_to_team(team_id, parent_team_id, league_id);
    coach->contract_salary = salary;
    // The years are held to 0 to 255 before the cast to a byte, which would otherwise wrap: 300 is
    // stored as 255, not 44.
    coach->contract_years = static_cast<uint8_t>(years < 0 ? 0 : (years > 255 ? 255 : years));
    coach->occupation = static_cast<uint8_t>(job);

    KWEL_STRING text(translate(team_staff_hiring_impl::get_signing_opening(job)));
    text.append(coach->get_html_link_string().c_str());
    const LEAGUE* league = db != nullptr && league_id > 0 ? db->get_league(league_id) : nullptr;
    // Terms are named only where the league plays with financials; otherwise, or without a league,
    // the sentence ends after the name.
    if (league != nullptr && league->rules_financials)
    {
        text.append(translate(" to a "));
        text.append_long(years);
        text.append(translate("-year, "));
        text.append(db->format_money(salary, true).c_str());
        text.append(translate(" per year contract."));
    }
    else
        text.append(".");
    add_transaction(text.c_str(), true, true);
    return 1;
}
