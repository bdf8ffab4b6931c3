/*
 * Writes a coach's page and a human manager's page as HTML files in the coaches folder. Both
 * makers look the person up, open a template, fill the shared head and team box, add the managing
 * history and write the buffer out. The coach's values go through setters that take either the
 * page or a PAGE_PRINT, so the print sees the same values as the page. During a report run that
 * print is compared first, and a page that still stands is not written again. A new value belongs
 * in those setters, or a change in it would go unnoticed.
 */
#include "reports/person/coach_report.h"

#include <string>

#include "model/database/database.h"
#include "model/people/coach.h"
#include "model/people/human_manager.h"
#include "model/people/person.h"
#include "model/teams/team.h"
#include "model/teams/team_history.h"
#include "model/world/league.h"
#include "model/world/world.h"
#include "platform/folder.h"
#include "platform/ptrarray.h"
#include "reports/frame/report_page_frame.h"
#include "reports/league/league_report_parts.h"
#include "reports/report_sets/report_page_marks.h"
#include "reports/report_sets/report_run_team_index.h"
#include "reports/report_sets/report_setting_ids.h"
#include "text/template_cache.h"
#include "text/templates_engine.h"
#include "util/baseball_code_texts.h"
#include "util/date_texts.h"
#include "util/file_operations.h"
#include "util/number_texts.h"
#include "util/open_game.h"
#include "util/rating_scales.h"
#include "util/utility_functions.h"
#include "util/vocabulary_texts.h"

namespace coach_report_impl
{
// Form numbers for get_date_string: the numeric form shows the birth date, the long one the
// subtitle.
constexpr int8_t DATE_FORM_NUMERIC = 2;
constexpr int8_t DATE_FORM_WEEKDAY_LONG = 8;

TEMPLATES_ENGINE* fetch(const char* name)
{
    return get_template(name, true, TEMPLATE_KIND_REPORT);
}

// Without a database or a world this gives a default date. The setters below use db with no such
// test, so they need a person already found through it.
CALENDAR_DATE today()
{
    return db && db->world ? db->world->date : CALENDAR_DATE();
}

// Opens the person's page in the coaches folder; null when it cannot be made.
DATA_FILE* open_page(const char* template_name, const std::string& name, TEMPLATES_ENGINE** page)
{
    FOLDER folder;
    *page = fetch(template_name);
    // A null answer can still leave *page set, when the template was found but the folder or the
    // file was not, so callers go by the returned file and not by the page.
    if (!*page || !get_report_folder(OPEN_GAME_FOLDER_HTML_COACHES, &folder))
        return nullptr;
    (*page)->clear_values();
    // Has to follow clear_values, which would otherwise take the head bits off the page again.
    add_head_bits(*page);
    return (*page)->open_target_file(folder, name.c_str());
}

// The world's date under the title: the one thing of the page a print leaves out.
void set_person_subtitle(TEMPLATES_ENGINE* page)
{
    page->set_escaped_value("SUBTITLE", get_date_string(today(), DATE_FORM_WEEKDAY_LONG).c_str());
}

// The head, the names and the team box both pages share. The team and its league are
// links only when they exist, so no link of the site leads nowhere.
void set_person_head(PAGE_VALUES page, PERSON* person, const char* title_start)
{
    // Names are free text and go in escaped. The page header and the site links are finished
    // markup and go in through set_value, because escaping would show their tags as text.
    page.set_escaped_value("TITLE", (std::string(title_start) + person->get_full_name(true).c_str()).c_str());
    page.set_escaped_value("COACH_NAME", person->get_full_name(false).c_str());
    page.set_number("COACH_ID", person->id);
    page.set_value("PAGE_HEADER_WIDE", make_page_header_wide(person->league_id).c_str());
    const TEAM* team = db->get_team(person->team_id);
    // The blank picture goes in first and is replaced below when there is a team, so a person
    // without a team still gets a working image address.
    page.set_value("TEAMLOGO", "../images/pixel.gif");
    if (team)
    {
        const std::string file = "team_" + std::to_string(team->team_id) + ".html";
        page.set_number("TEAM_ID", team->team_id);
        page.set_escaped_value("TEAMNAME", team->get_name(false).c_str());
        page.set_value("TEAM_NAME",
                       make_site_link("teams", file.c_str(), team->get_name(true).c_str()).c_str());
        page.set_escaped_value("TEAMNICK", team->nickname.c_str());
        page.set_value("TEAMLOGO", get_report_image_url(team->logo_file.c_str()).c_str());
        // This is the team's league, while the wide header above goes by the person's own
        // league_id.
        if (const LEAGUE* league = db->get_league(team->league_id))
        {
            const std::string home = "league_" + std::to_string(league->league_id) + "_home.html";
            page.set_number("LEAGUE_ID", league->league_id);
            page.set_value("LEAGUENAME", make_site_link("leagues", home.c_str(),
                                                        db->get_league_abbr(league->league_id).c_str())
                                             .c_str());
        }
    }
    page.set_escaped_value("FirstName", person->get_first_name());
    page.set_escaped_value("LastName", person->get_last_name());
    page.set_escaped_value("Nickname", person->get_nick_name());
    // The age comes from the world's date and is part of the print, so a coach's birthday alone is
    // enough to have his page written anew.
    page.set_number("Age", person->get_age_at(today()));
    page.set_escaped_value("Nationality", db->get_nationality_name(person->nation_id).c_str());
}

// The picture of the person when the site holds it, else the default photo.
std::string get_photo_url(PERSON* person)
{
    const KWEL_STRING picture = person->get_picture_path();
    std::string url = get_report_image_url(picture.c_str()).c_str();
    // The blank pixel's address stands for "no picture", so the comparison needs exactly the text
    // that get_report_image_url gives in that case.
    if (url == "../images/pixel.gif")
        url = get_report_image_url("default_player_photo.jpg").c_str();
    return url;
}

// The history and the footer go in before the write, which sends out the page as filled so far.
// The close is the left operand so that it runs even after a failed write; swapped, the && would
// skip it and leave the file open. True means that both went well.
bool finish_page(TEMPLATES_ENGINE* page, DATA_FILE* file, const PTRARRAY& history)
{
    page->set_value("ManagingHistory", make_managing_history_rows(history).c_str());
    set_page_footer_and_bottom_line(page);
    const bool written = page->write_buffer_to_target_file(file);
    return page->close_target_file(file) && written;
}

// One season of the managing history.
void set_history_row(PAGE_VALUES row, const TEAM_HISTORY& season)
{
    row.set_number("Year", season.year);
    row.set_number("League_ID", season.league_id);
    row.set_number("Team_ID", season.team_id);
    // A league the database no longer holds gets a blank instead of a link to a page that is not
    // there.
    if (db->get_league(season.league_id))
    {
        const std::string home = "league_" + std::to_string(season.league_id) + "_home.html";
        row.set_value(
            "League_Name",
            make_site_link("leagues", home.c_str(), db->get_league_abbr(season.league_id).c_str()).c_str());
    }
    else
        row.set_value("League_Name", " ");
    if (const TEAM* team = db->get_team(season.team_id))
    {
        // The link leads to the team's one page, but its text is the team's name in the season's
        // own year, so a club renamed since can show its former name in older rows.
        const std::string file = "team_" + std::to_string(season.team_id) + ".html";
        row.set_value("Team_Name", make_site_link("teams", file.c_str(),
                                                  team->get_name_in_year(season.year, false).c_str())
                                       .c_str());
    }
    row.set_number("G", season.record.g);
    row.set_number("W", season.record.w);
    row.set_number("L", season.record.l);
    row.set_value("WPct", get_managing_history_pct_text(season.record.pct).c_str());
    // A season still running has no finish yet.
    row.set_value("Finish", season.position_in_division > 0
                                ? get_ordinal_number_string(season.position_in_division).c_str()
                                : "-");
    row.set_value("PostSeasonWins",
                  get_managing_history_post_season_text(season.made_playoffs != 0, season.won_playoffs != 0));
}

// Everything a coach's page shows but the date.
void set_coach_values(PAGE_VALUES page, COACH* coach)
{
    set_person_head(page, coach, "Coach Report for ");
    page.set_value("COACHPHOTO", get_photo_url(coach).c_str());
    // Pairs each value name with its rating, so a further rating needs one more entry here and
    // enters the page and the print together.
    const struct
    {
        const char* name;
        int16_t rating;
    } ratings[] = {{"HandleRookies", coach->handle_rookies},
                   {"HandleVeterans", coach->handle_veterans},
                   {"HandlePlayers", coach->handle_players},
                   {"TeachHitting", coach->teach_hitting},
                   {"TeachPitching", coach->teach_pitching},
                   {"TeachFielding", coach->teach_fielding},
                   {"ScoutMajor", coach->scout_major},
                   {"ScoutMinor", coach->scout_minor},
                   {"ScoutInternational", coach->scout_international},
                   {"ScoutAmateur", coach->scout_amateur},
                   {"HealArms", coach->heal_arms},
                   {"HealLegs", coach->heal_legs},
                   {"HealBack", coach->heal_back},
                   {"HealOther", coach->heal_other},
                   {"FatigueRecovery", coach->heal_rest}};
    for (const auto& rating : ratings)
        page.set_escaped_value(rating.name, get_rating_string(rating.rating));
    page.set_value("DOB", get_date_string(coach->date_of_birth, DATE_FORM_NUMERIC).c_str());
    page.set_escaped_value("BornIn", coach->get_birth_city_text(true).c_str());
    TEMP_STRING_RING& ring = get_rating_text_ring();
    page.set_escaped_value("Height", UTILITY_FUNCTIONS::get_player_height_string(
                                         static_cast<uint8_t>(coach->height), &ring, height_unit));
    page.set_escaped_value("Weight",
                           UTILITY_FUNCTIONS::get_player_weight_string(coach->weight, &ring, weight_unit));
    page.set_escaped_value("NormalOccupation", get_coach_role_string(coach->position, true).c_str());
    page.set_escaped_value("Salary", db->format_money(coach->contract_salary, true).c_str());
    page.set_value("DurationLeft", (std::to_string(coach->contract_years) + " Years").c_str());
    // Only 0 to 4 are shown as a preference. The range is tested on the signed number before the
    // cast, since -1 would become 255 as a uint8_t.
    const int16_t preference = coach->scout_amateur_preference;
    page.set_escaped_value("ScoutPreference",
                           preference >= 0 && preference <= 4
                               ? get_ability_tools_preference_string(static_cast<uint8_t>(preference)).c_str()
                               : "-");
}

// The templates whose content counts in the print, so that an edited template renews the pages. A
// template newly used by the coach's page has to be added here, or edits to it would leave old
// pages standing.
constexpr const char* COACH_TEMPLATES[] = {
    "coach_report_page.tpl",
    "coach_report_managing_history.tpl",
    "head_bits.tpl",
};

// The print of all a coach's page shows but the date in its subtitle.
void make_coach_print(COACH* coach, uint64_t out[2])
{
    // The print is static and keeps its content between calls, so it is cleared before anything is
    // added. For the same reason this must not run twice at once.
    static PAGE_PRINT print;
    print.clear();
    print.add(static_cast<int64_t>(
        get_report_templates_print(COACH_TEMPLATES, static_cast<int32_t>(std::size(COACH_TEMPLATES)))));
    set_coach_values(PAGE_VALUES(&print), coach);
    for (int32_t i = 0; i < coach->history.count; ++i)
    {
        const auto* season = static_cast<const TEAM_HISTORY*>(coach->history.items[i]);
        // An empty slot adds a 0 and a season adds a 1 before its values, so a gap in the list
        // counts in the print too, although the page shows no row for it.
        print.add(int64_t{season != nullptr});
        if (season)
            set_history_row(PAGE_VALUES(&print), *season);
    }
    // With the version line in the print, pages made under a different line are written again even
    // when the coach has not changed.
    print.add(get_report_version_line().c_str());
    print.finish(out);
}
} // namespace coach_report_impl

// Only a zero at the very start is dropped: 0.583 becomes "0.583" and then ".583", while a perfect
// 1.0 stays "1.000".
std::string get_managing_history_pct_text(double pct)
{
    std::string text = double_to_string_3(pct);
    if (text.rfind("0.", 0) == 0)
        text.erase(0, 1);
    return text;
}

// The championship is tested first, so a season with both flags set reads "Won Championship", and
// so does one where only that flag is set.
const char* get_managing_history_post_season_text(bool made_playoffs, bool won_championship)
{
    if (won_championship)
        return "Won Championship";
    return made_playoffs ? "Made Playoffs" : "-";
}

std::string make_managing_history_rows(const PTRARRAY& history)
{
    using namespace coach_report_impl;
    // One row template serves all seasons. When it or the database is missing, the loop does not
    // start and the history is an empty text.
    TEMPLATES_ENGINE* row = fetch("coach_report_managing_history.tpl");
    std::string rows;
    for (int32_t i = 0; row && db && i < history.count; ++i)
    {
        const auto* season = static_cast<const TEAM_HISTORY*>(history.items[i]);
        if (!season)
            continue;
        // Team_Name is set only when the team is found, so without this clearing a row could show
        // the team of the season before it.
        row->clear_values();
        set_history_row(PAGE_VALUES(row), *season);
        rows += row->get_work_buffer();
    }
    return rows;
}

KWEL_STRING make_coach_report(int32_t coach_id)
{
    using namespace coach_report_impl;
    const std::string name = "coach_" + std::to_string(coach_id) + ".html";
    KWEL_STRING file_name(name.c_str());
    report_file_needs_update();
    COACH* coach = db ? db->get_coach(coach_id) : nullptr;
    // Marks belong to a run: outside one every page is written.
    FOLDER folder;
    // All four conditions are needed: a coach to print, a run in progress, marks being held, and
    // the folder, from which the path of the page is built.
    const bool set_marks = coach && get_report_run_serial() != 0 && report_page_marks_held() &&
                           get_report_folder(OPEN_GAME_FOLDER_HTML_COACHES, &folder);
    // The key joins the report kind and the coach's id, so each coach's mark is kept apart.
    const int64_t key = get_report_page_key(REPORT_COACH_REPORT, coach_id);
    uint64_t page_print[2] = {};
    std::string path;
    if (set_marks)
    {
        make_coach_print(coach, page_print);
        path = folder.get_path(name.c_str());
        // The page is left alone when the mark for this key, print and path still holds. Only its
        // subtitle may then show an earlier date, as the date is not in the print.
        if (report_page_stands(key, page_print, path))
        {
            // This early way out makes the same closing call as the end of the function.
            finish_report_maker();
            return file_name;
        }
    }
    TEMPLATES_ENGINE* page = nullptr;
    DATA_FILE* file = coach ? open_page("coach_report_page.tpl", name, &page) : nullptr;
    bool written = false;
    if (file)
    {
        set_coach_values(PAGE_VALUES(page), coach);
        set_person_subtitle(page);
        // Stays false when the file could not be opened, so that case is remembered as a failure
        // too.
        written = finish_page(page, file, coach->history);
    }
    // A page whose writing failed is made again next time.
    if (set_marks)
        remember_report_page(key, page_print, path, written);
    finish_report_maker();
    return file_name;
}

// No print is taken here, so the page is written at every call, inside a report run or not. The
// shared head fills COACH_NAME and COACH_ID with the manager's name and id, and his template has
// to use those names.
KWEL_STRING make_human_manager_report(int32_t manager_id)
{
    using namespace coach_report_impl;
    const std::string name = "human_manager_" + std::to_string(manager_id) + ".html";
    KWEL_STRING file_name(name.c_str());
    report_file_needs_update();
    HUMAN_MANAGER* manager = db ? db->get_human_manager(manager_id) : nullptr;
    TEMPLATES_ENGINE* page = nullptr;
    DATA_FILE* file = manager ? open_page("human_manager_report_page.tpl", name, &page) : nullptr;
    if (file)
    {
        set_person_head(PAGE_VALUES(page), manager, "Manager Report for ");
        set_person_subtitle(page);
        page->set_value("MANAGERPHOTO", get_photo_url(manager).c_str());
        finish_page(page, file, manager->history);
    }
    finish_report_maker();
    return file_name;
}
