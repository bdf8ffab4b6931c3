#include "reports/team/team_personnel_page.h"

#include <string>
#include <unordered_map>
#include <vector>

#include "model/database/database.h"
#include "model/people/coach.h"
#include "model/people/coach_column_comparators.h"
#include "model/people/human_manager.h"
#include "model/teams/team.h"
#include "model/world/world.h"
#include "platform/folder.h"
#include "platform/ptrarray.h"
#include "reports/frame/report_page_frame.h"
#include "reports/report_sets/report_run_team_index.h"
#include "text/template_cache.h"
#include "text/templates_engine.h"
#include "util/file_operations.h"
#include "util/number_texts.h"
#include "util/open_game.h"
#include "util/vocabulary_texts.h"

namespace team_personnel_page_impl
{
constexpr uint8_t JOB_GENERAL_MANAGER = 1;
constexpr uint8_t FIRST_SCOUTING_JOB = 6; // the scouting director, then the scouts to 11
constexpr uint8_t LAST_SCOUTING_JOB = 11;
constexpr uint8_t LAST_JOB = 13;

bool is_listed(const COACH& coach, const WORLD& world)
{
    const bool scouting = coach.occupation >= FIRST_SCOUTING_JOB && coach.occupation <= LAST_SCOUTING_JOB;
    return scouting ? world.complete_scouting_system != 0 : world.complete_coaching_system != 0;
}

std::string job_text(uint8_t occupation)
{
    if (occupation < 1 || occupation > LAST_JOB)
        return "-";
    return get_staff_job_string(occupation).c_str();
}

// Every club's coaches in database order, from one walk of the coaches per run, not one
// walk of all of them per club's page.
using CLUB_COACHES = std::unordered_map<int32_t, std::vector<COACH*>>;

void collect_club_coaches(int32_t, CLUB_COACHES* of_club)
{
    of_club->clear();
    for (int32_t i = 0; i < db->coaches.count; ++i)
        if (auto* coach = static_cast<COACH*>(db->coaches.items[i]))
            (*of_club)[coach->team_id].push_back(coach);
}

void add_if_listed(PTRARRAY* staff, COACH* coach, int32_t team_id)
{
    if (coach && !coach->is_deleted() && coach->team_id == team_id && is_listed(*coach, *db->world))
        staff->add(coach);
}

void collect_staff(int32_t team_id, PTRARRAY* staff)
{
    if (get_report_run_serial() == 0)
    {
        for (int32_t i = 0; i < db->coaches.count; ++i)
            add_if_listed(staff, static_cast<COACH*>(db->coaches.items[i]), team_id);
        return;
    }
    static REPORT_RUN_KEPT<int32_t, CLUB_COACHES> kept;
    const CLUB_COACHES& of_club = kept.get(0, collect_club_coaches);
    const auto found = of_club.find(team_id);
    if (found != of_club.end())
        for (COACH* coach : found->second)
            add_if_listed(staff, coach, team_id);
}
} // namespace team_personnel_page_impl

KWEL_STRING make_team_personnel_report(int32_t team_id)
{
    using namespace team_personnel_page_impl;
    const std::string name = "team_" + std::to_string(team_id) + "_personnel.html";
    KWEL_STRING file_name(name.c_str());
    report_file_needs_update();
    const TEAM* team = db ? db->get_team(team_id) : nullptr;
    if (!team || !db->world)
    {
        // Nothing is opened for a team that is not there, so no empty page is left.
        if (db)
            report_page_error("Wrong Team ID in team roster page");
        finish_report_maker();
        return file_name;
    }
    FOLDER folder;
    TEMPLATES_ENGINE* page = get_template("team_personnel_page.tpl", true, TEMPLATE_KIND_REPORT);
    add_head_bits(page);
    DATA_FILE* file = page && get_report_folder(OPEN_GAME_FOLDER_HTML_TEAMS, &folder)
                          ? page->open_target_file(folder, name.c_str())
                          : nullptr;
    if (!file)
    {
        finish_report_maker();
        return file_name;
    }
    set_team_page_head(page, team, "Team Personnel");
    TEMPLATES_ENGINE* manager_line = get_template("team_personnel_line_hm.tpl", true, TEMPLATE_KIND_REPORT);
    TEMPLATES_ENGINE* staff_line = get_template("team_personnel_line.tpl", true, TEMPLATE_KIND_REPORT);
    const CALENDAR_DATE today = db->world->date;
    KWEL_STRING content("", 16384);
    bool shade = true;
    for (int32_t i = 0; manager_line && i < db->human_managers.count; ++i)
    {
        auto* manager = static_cast<HUMAN_MANAGER*>(db->human_managers.items[i]);
        if (!manager || manager->is_deleted() || manager->team_id != team_id)
            continue;
        manager_line->clear_values();
        if (shade)
            manager_line->set_value("CLASS", "g");
        shade = !shade;
        manager_line->set_value("HM_ID", long_to_string(manager->id));
        manager_line->set_escaped_value("HM_Name", manager->get_full_name(false).c_str());
        manager_line->set_escaped_value("Occupation", get_staff_job_string(JOB_GENERAL_MANAGER).c_str());
        manager_line->set_value("Age", long_to_string(manager->get_age_at(today)));
        manager_line->set_value("Exp", long_to_string(manager->experience));
        // A human manager holds no contract of the game: no salary, no years.
        manager_line->set_value("Salary", "-");
        manager_line->set_value("YearsLeft", "-");
        content.append(manager_line->get_work_buffer());
    }
    PTRARRAY staff(32);
    collect_staff(team_id, &staff);
    staff.sort(compare_coaches_by_role, 1);
    for (int32_t i = 0; staff_line && i < staff.count; ++i)
    {
        const auto* coach = static_cast<const COACH*>(staff.items[i]);
        staff_line->clear_values();
        if (shade)
            staff_line->set_value("CLASS", "g");
        shade = !shade;
        staff_line->set_value("Coach_ID", long_to_string(coach->id));
        staff_line->set_escaped_value("Coach_Name", coach->get_full_name(false).c_str());
        staff_line->set_escaped_value("Occupation", job_text(coach->occupation).c_str());
        staff_line->set_value("Age", long_to_string(coach->get_age_at(today)));
        staff_line->set_value("Exp", long_to_string(coach->experience));
        staff_line->set_escaped_value("Salary", db->format_money(coach->contract_salary, true).c_str());
        staff_line->set_value("YearsLeft", long_to_string(coach->contract_years));
        content.append(staff_line->get_work_buffer());
    }
    staff.clear();
    page->set_value("CONTENT", content.c_str());
    page->set_value("PAGE_HEADER_WIDE", make_page_header_wide(team->league_id).c_str());
    set_page_footer_and_bottom_line(page);
    page->write_buffer_to_target_file(file);
    page->close_target_file(file);
    finish_report_maker();
    return file_name;
}
