/*
 * Lays out one club's people as a single table with alternating shading: human managers first,
 * then the hired staff that the world's settings let show. The collected lines are used twice.
 * During a report run make_print first feeds them through the line setters into a fingerprint, and
 * a page that still stands by that fingerprint is left as it is. Otherwise the same setters fill
 * the line templates and the page is written. Whatever changes the page's look therefore has to
 * reach the fingerprint too, in the same order and with the same shading.
 */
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
#include "reports/report_sets/report_page_marks.h"
#include "reports/report_sets/report_run_team_index.h"
#include "reports/report_sets/report_setting_ids.h"
#include "text/template_cache.h"
#include "text/templates_engine.h"
#include "util/file_operations.h"
#include "util/number_texts.h"
#include "util/open_game.h"
#include "util/vocabulary_texts.h"

namespace team_personnel_page_impl
{
// The job whose title a human manager's line shows, since his own record is not asked for an
// occupation.
constexpr uint8_t JOB_GENERAL_MANAGER = 1;
constexpr uint8_t FIRST_SCOUTING_JOB = 6; // the scouting director, then the scouts to 11
constexpr uint8_t LAST_SCOUTING_JOB = 11;
constexpr uint8_t LAST_JOB = 13;

// Jobs 6 to 11 follow the scouting setting and every other value the coaching setting, 0 and
// unknown numbers included. With scouting on and coaching off, a coach of occupation 11 is listed
// and one of occupation 12 is not.
bool is_listed(const COACH& coach, const WORLD& world)
{
    const bool scouting = coach.occupation >= FIRST_SCOUTING_JOB && coach.occupation <= LAST_SCOUTING_JOB;
    return scouting ? world.complete_scouting_system != 0 : world.complete_coaching_system != 0;
}

// Job titles are looked up for 1 to 13 alone; an occupation of 0 or 14 shows as "-".
std::string job_text(uint8_t occupation)
{
    if (occupation < 1 || occupation > LAST_JOB)
        return "-";
    return get_staff_job_string(occupation).c_str();
}

// Every club's coaches in database order, from one walk of the coaches per run, not one
// walk of all of them per club's page.
using CLUB_COACHES = std::unordered_map<int32_t, std::vector<COACH*>>;

// Fills the map that collect_staff keeps for a run. The key it is called with is ignored, as one
// map serves all clubs. Null entries are dropped here, while deleted and unlisted coaches stay in
// and are filtered at each use.
void collect_club_coaches(int32_t, CLUB_COACHES* of_club)
{
    // Emptied first, since push_back on a map already filled would list coaches twice.
    of_club->clear();
    for (int32_t i = 0; i < db->coaches.count; ++i)
        if (auto* coach = static_cast<COACH*>(db->coaches.items[i]))
            (*of_club)[coach->team_id].push_back(coach);
}

// The one filter for both ways of collect_staff. The club is compared again even for coaches out
// of the map, so one who was deleted or changed clubs after the map was built drops off his old
// club's page. The database's world must exist, which make_team_personnel_report checks before it
// collects.
void add_if_listed(PTRARRAY* staff, COACH* coach, int32_t team_id)
{
    if (coach && !coach->is_deleted() && coach->team_id == team_id && is_listed(*coach, *db->world))
        staff->add(coach);
}

void collect_staff(int32_t team_id, PTRARRAY* staff)
{
    // A serial of 0 means no report run is going on, so there is nothing to tie a kept map to and
    // the coaches are walked directly.
    if (get_report_run_serial() == 0)
    {
        for (int32_t i = 0; i < db->coaches.count; ++i)
            add_if_listed(staff, static_cast<COACH*>(db->coaches.items[i]), team_id);
        return;
    }
    // Static, so the map outlives this call and serves the next club's page; the fixed key 0 makes
    // all clubs share it.
    static REPORT_RUN_KEPT<int32_t, CLUB_COACHES> kept;
    const CLUB_COACHES& of_club = kept.get(0, collect_club_coaches);
    // Looked up with find, as the map is const and a club without coaches has no entry; its staff
    // then stays empty.
    const auto found = of_club.find(team_id);
    if (found != of_club.end())
        for (COACH* coach : found->second)
            add_if_listed(staff, coach, team_id);
}

// The club's human managers, then its listed staff by role: the page's lines in order.
void collect_lines(int32_t team_id, std::vector<const HUMAN_MANAGER*>* managers, PTRARRAY* staff)
{
    for (int32_t i = 0; i < db->human_managers.count; ++i)
    {
        const auto* manager = static_cast<const HUMAN_MANAGER*>(db->human_managers.items[i]);
        if (manager && !manager->is_deleted() && manager->team_id == team_id)
            managers->push_back(manager);
    }
    collect_staff(team_id, staff);
    // Sorting touches the staff alone; the managers keep their database order above it.
    staff->sort(compare_coaches_by_role, 1);
}

// The line may be a template or the fingerprint, and both callers pass the same arguments so that
// the two agree. Names and job titles go in escaped because they are free text inside markup; the
// numbers need no escaping.
void set_manager_line(PAGE_VALUES line, const HUMAN_MANAGER& manager, bool shade, const CALENDAR_DATE& today)
{
    // CLASS is set for shaded lines and otherwise left alone, so a template must be cleared before
    // each line or it would keep the "g" of the line before.
    if (shade)
        line.set_value("CLASS", "g");
    line.set_value("HM_ID", long_to_string(manager.id));
    line.set_escaped_value("HM_Name", manager.get_full_name(false).c_str());
    line.set_escaped_value("Occupation", get_staff_job_string(JOB_GENERAL_MANAGER).c_str());
    line.set_value("Age", long_to_string(manager.get_age_at(today)));
    line.set_value("Exp", long_to_string(manager.experience));
    // A human manager holds no contract of the game: no salary, no years.
    line.set_value("Salary", "-");
    line.set_value("YearsLeft", "-");
}

// The staff counterpart of set_manager_line, with its own id and name fields for the other
// template, and with the salary and years from the coach's contract.
void set_staff_line(PAGE_VALUES line, const COACH& coach, bool shade, const CALENDAR_DATE& today)
{
    if (shade)
        line.set_value("CLASS", "g");
    line.set_value("Coach_ID", long_to_string(coach.id));
    line.set_escaped_value("Coach_Name", coach.get_full_name(false).c_str());
    line.set_escaped_value("Occupation", job_text(coach.occupation).c_str());
    line.set_value("Age", long_to_string(coach.get_age_at(today)));
    line.set_value("Exp", long_to_string(coach.experience));
    line.set_escaped_value("Salary", db->format_money(coach.contract_salary, true).c_str());
    line.set_value("YearsLeft", long_to_string(coach.contract_years));
}

// The templates whose state counts in the fingerprint. One that the page starts to use belongs
// here as well, or a change to it would not cause the page to be written again.
constexpr const char* PAGE_TEMPLATES[] = {
    "team_personnel_page.tpl",
    "team_personnel_line_hm.tpl",
    "team_personnel_line.tpl",
    "head_bits.tpl",
};

// All the page shows but the world's date in its head.
void make_print(const TEAM* team, const std::vector<const HUMAN_MANAGER*>& managers, const PTRARRAY& staff,
                uint64_t out[2])
{
    // One static object serves all pages and must be cleared before each; two fingerprints cannot
    // be built at the same time.
    static PAGE_PRINT print;
    print.clear();
    print.add(static_cast<int64_t>(
        get_report_templates_print(PAGE_TEMPLATES, static_cast<int32_t>(std::size(PAGE_TEMPLATES)))));
    add_team_head_to_print(print, team, "Team Personnel");
    const CALENDAR_DATE today = db->world->date;
    // The shade runs on from the managers into the staff, just as when the page is written: after
    // one manager the first staff line is unshaded.
    bool shade = true;
    // Both counts go in ahead of their lines, so the border between the lists is part of the
    // fingerprint: two managers and one coach differ from one manager and two coaches.
    print.add(static_cast<int64_t>(managers.size()));
    for (const HUMAN_MANAGER* manager : managers)
    {
        set_manager_line(PAGE_VALUES(&print), *manager, shade, today);
        shade = !shade;
    }
    print.add(int64_t{staff.count});
    for (int32_t i = 0; i < staff.count; ++i)
    {
        set_staff_line(PAGE_VALUES(&print), *static_cast<const COACH*>(staff.items[i]), shade, today);
        shade = !shade;
    }
    add_page_frame_to_print(print, team->league_id);
    print.finish(out);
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
    std::vector<const HUMAN_MANAGER*> managers;
    PTRARRAY staff(32);
    collect_lines(team_id, &managers, &staff);
    FOLDER folder;
    const bool has_folder = get_report_folder(OPEN_GAME_FOLDER_HTML_TEAMS, &folder);
    // Marks belong to a run: outside one every page is written.
    const bool set_marks = has_folder && get_report_run_serial() != 0 && report_page_marks_held();
    // Names this page among the marks by report kind and team; the fingerprint says what it
    // showed, the key says which page it was.
    const int64_t key = get_report_page_key(REPORT_TEAM_PERSONNEL_REPORT, team_id);
    uint64_t page_print[2] = {};
    std::string path;
    if (set_marks)
    {
        make_print(team, managers, staff, page_print);
        path = folder.get_path(name.c_str());
        // Asked before the target file is opened, so a page that stands is not touched.
        if (report_page_stands(key, page_print, path))
        {
            staff.clear();
            finish_report_maker();
            return file_name;
        }
    }
    TEMPLATES_ENGINE* page = get_template("team_personnel_page.tpl", true, TEMPLATE_KIND_REPORT);
    add_head_bits(page);
    DATA_FILE* file = page && has_folder ? page->open_target_file(folder, name.c_str()) : nullptr;
    if (!file)
    {
        // Recorded as not written, so that this fingerprint does not vouch for a file that could
        // not be opened.
        if (set_marks)
            remember_report_page(key, page_print, path, false);
        staff.clear();
        finish_report_maker();
        return file_name;
    }
    set_team_page_head(page, team, "Team Personnel");
    TEMPLATES_ENGINE* manager_line = get_template("team_personnel_line_hm.tpl", true, TEMPLATE_KIND_REPORT);
    TEMPLATES_ENGINE* staff_line = get_template("team_personnel_line.tpl", true, TEMPLATE_KIND_REPORT);
    const CALENDAR_DATE today = db->world->date;
    KWEL_STRING content("", 16384);
    bool shade = true;
    // Without its template a list is left out and the shade does not move, but the rest of the
    // page is still written.
    for (size_t i = 0; manager_line && i < managers.size(); ++i)
    {
        manager_line->clear_values();
        set_manager_line(PAGE_VALUES(manager_line), *managers[i], shade, today);
        shade = !shade;
        content.append(manager_line->get_work_buffer());
    }
    for (int32_t i = 0; staff_line && i < staff.count; ++i)
    {
        staff_line->clear_values();
        set_staff_line(PAGE_VALUES(staff_line), *static_cast<const COACH*>(staff.items[i]), shade, today);
        shade = !shade;
        content.append(staff_line->get_work_buffer());
    }
    staff.clear();
    page->set_value("CONTENT", content.c_str());
    page->set_value("PAGE_HEADER_WIDE", make_page_header_wide(team->league_id).c_str());
    set_page_footer_and_bottom_line(page);
    bool written = page->write_buffer_to_target_file(file);
    // close_target_file stands on the left of && so that it runs even after a failed write; the
    // other way round the file would stay open. The page counts as written when both succeed.
    written = page->close_target_file(file) && written;
    // A page whose writing failed is made again next time.
    if (set_marks)
        remember_report_page(key, page_print, path, written);
    finish_report_maker();
    return file_name;
}
