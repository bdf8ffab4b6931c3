/*
 * Turns a league's team records into HTML standings by filling small templates and appending their
 * work buffers to one string. The page function opens the target file, has the tables built into a
 * separate string, sets that string as a single value of the page template and then writes it. The
 * tables read games behind and position from the teams themselves, and these fields are computed
 * for the divisions, overwritten for the wild-card race and computed again. A table must therefore
 * be sorted and rendered before the next computation runs.
 */
#include "reports/standings/standings_page.h"

#include <cstdio>
#include <string>

#include "model/database/database.h"
#include "model/teams/team.h"
#include "model/teams/team_comparators.h"
#include "model/world/division.h"
#include "model/world/league.h"
#include "model/world/sub_league.h"
#include "platform/folder.h"
#include "platform/ptrarray.h"
#include "platform/translation.h"
#include "reports/frame/report_page_frame.h"
#include "text/template_cache.h"
#include "text/templates_engine.h"
#include "util/file_operations.h"
#include "util/number_texts.h"
#include "util/open_game.h"
#include "util/random_numbers.h"

namespace standings_page_impl
{
// Sentinel in a record's magic_number: set_line leaves the M# cell blank for it.
constexpr int16_t NO_MAGIC_NUMBER = 1000;
constexpr int32_t GAME_TYPE_REGULAR_SEASON = 0;
constexpr int8_t DATE_FORM_NUMERIC = 2;
// Selectors passed to compute_record_split to choose the games that count. The numbers are codes
// shared with that method, so they can't be renumbered here alone.
enum RECORD_SPLIT : int32_t
{
    SPLIT_HOME = 1,
    SPLIT_AWAY = 2,
    SPLIT_EXTRA_INNINGS = 3,
    SPLIT_ONE_RUN = 4,
    SPLIT_LAST_TEN = 21,
};

// Constructing this looks up the five templates through the member initializers. The users allow
// for null pointers: the append helpers then add nothing, and append_table writes no rows without
// a line template.
struct STANDINGS_TEMPLATES
{
    TEMPLATES_ENGINE* sub_league_header =
        get_template("league_standings_report_sub_league_header.tpl", true, TEMPLATE_KIND_REPORT);
    TEMPLATES_ENGINE* sub_league_footer =
        get_template("league_standings_report_sub_league_footer.tpl", true, TEMPLATE_KIND_REPORT);
    TEMPLATES_ENGINE* division_header =
        get_template("league_standings_report_division_header.tpl", true, TEMPLATE_KIND_REPORT);
    TEMPLATES_ENGINE* division_footer =
        get_template("league_standings_report_division_footer.tpl", true, TEMPLATE_KIND_REPORT);
    TEMPLATES_ENGINE* line = get_template("league_standings_report_division_line.tpl", true, TEMPLATE_KIND_REPORT);
};

void append(KWEL_STRING& output, TEMPLATES_ENGINE* engine)
{
    if (engine)
        output.append(engine->get_work_buffer());
}

void append_cleared(KWEL_STRING& output, TEMPLATES_ENGINE* engine)
{
    if (!engine)
        return;
    engine->clear_values();
    output.append(engine->get_work_buffer());
}

void append_header(KWEL_STRING& output, TEMPLATES_ENGINE* engine, const char* placeholder, const std::string& title)
{
    if (!engine)
        return;
    // The same engine serves later headers too, so the previous title is cleared first. The title
    // is escaped because it contains league data that ends up in HTML.
    engine->clear_values();
    engine->set_escaped_value(placeholder, title.c_str());
    output.append(engine->get_work_buffer());
}

// Computes the split on demand into a local record, leaving the team's own record alone; 50 wins
// and 31 losses give "50-31".
std::string get_split_text(const TEAM* team, int32_t split)
{
    TEAM_RECORD record;
    team->compute_record_split(&record, GAME_TYPE_REGULAR_SEASON, split, 0);
    return std::string(long_to_temp_string(record.w).c_str()) + "-" + long_to_temp_string(record.l).c_str();
}

void set_line(TEMPLATES_ENGINE* line, const TEAM* team, bool first_line)
{
    const TEAM_RECORD& r = team->record;
    line->clear_values();
    // A marker for alternating rows, not for the top club: the third row gets "1" again.
    line->set_value("LINE", first_line ? "1" : "2");
    // The longest possible id takes 11 characters with its sign, so the name needs at most 22
    // bytes including the terminator.
    char url[48];
    std::snprintf(url, sizeof url, "team_%d.html", static_cast<int>(team->team_id));
    line->set_value("TEAM_URL", url);
    std::string name = team->name.c_str();
    name.append(" ").append(team->nickname.c_str());
    line->set_escaped_value("TEAM_NAME", name.c_str());
    line->set_value("W", short_to_string(r.w));
    line->set_value("L", short_to_string(r.l));
    line->set_value("PCT", double_to_string_3_no_lead_zero(r.pct));
    // Exactly zero games behind shows a dash, so clubs tied for the lead all get one.
    line->set_value("GB", r.gb == 0.0 ? "-" : double_to_string_1_no_lead_zero(r.gb));
    // Expected wins are the run-based percentage times games played, rounded to whole games. With
    // .550 over 162 games that is 89.1, so 89 wins and the text "89-73"; a club that really won 92
    // then shows a Diff of 3.
    const int32_t pyth_wins =
        round_to_long(get_pythagorean_win_pct(team->batting_stats.r, team->pitching_stats[0].r) * r.g);
    std::string pyth = long_to_string(pyth_wins);
    pyth.append("-").append(long_to_string(r.g - pyth_wins));
    line->set_value("Pyt.Rec", pyth.c_str());
    line->set_value("Diff", long_to_string(r.w - pyth_wins));
    line->set_value("Home", get_split_text(team, SPLIT_HOME).c_str());
    line->set_value("Away", get_split_text(team, SPLIT_AWAY).c_str());
    line->set_value("XInn", get_split_text(team, SPLIT_EXTRA_INNINGS).c_str());
    line->set_value("1Run", get_split_text(team, SPLIT_ONE_RUN).c_str());
    // The sentinel has to be tested before the other cases, or it would be printed as an ordinary
    // number. Zero and below both count as clinched.
    if (r.magic_number == NO_MAGIC_NUMBER)
        line->set_value("M#", " ");
    else if (r.magic_number <= 0)
        line->set_value("M#", "Clinched");
    else
        line->set_value("M#", short_to_string(r.magic_number));
    // The sign carries the direction: 3 becomes "W3", -4 becomes "L4", and 0 keeps the blank.
    std::string streak = " ";
    if (r.streak > 0)
        streak = std::string("W") + short_to_string(r.streak);
    else if (r.streak < 0)
        streak = std::string("L") + long_to_string(-r.streak);
    line->set_value("Streak", streak.c_str());
    line->set_value("Last10", get_split_text(team, SPLIT_LAST_TEN).c_str());
}

// Sorted by games behind (name, then id, on equal values); LINE alternates from "1".
void append_table(KWEL_STRING& output, STANDINGS_TEMPLATES& templates, PTRARRAY& teams, const std::string& title)
{
    append_header(output, templates.division_header, "DIVISION_TITLE", title);
    // Reorders the caller's array by the values the teams hold right now, so the matching
    // standings computation must already have run.
    teams.sort(compare_teams_by_games_behind, 1);
    bool first_line = true;
    for (int32_t i = 0; templates.line && i < teams.count; ++i)
    {
        const TEAM* team = static_cast<const TEAM*>(teams.items[i]);
        // A skipped entry doesn't flip the marker, so the visible rows keep alternating.
        if (!team)
            continue;
        set_line(templates.line, team, first_line);
        first_line = !first_line;
        append(output, templates.line);
    }
    append_cleared(output, templates.division_footer);
}
} // namespace standings_page_impl

void make_league_standings_tables(int32_t league_id, KWEL_STRING& output)
{
    using namespace standings_page_impl;
    // Emptied before the league lookup, so a failed lookup can't leave old text behind.
    output.assign("");
    LEAGUE* league = db ? db->get_league(league_id) : nullptr;
    if (!league)
        return;
    STANDINGS_TEMPLATES templates;
    PTRARRAY teams(30);
    for (int32_t i = 0; i < league->sub_leagues.count; ++i)
    {
        // Repeated for each sub-league because the wild-card step of the previous pass has
        // overwritten the standings fields. Computed only once before the loop, the second
        // sub-league's division tables could be sorted by wild-card values.
        league->compute_games_behind();
        const SUB_LEAGUE* sub_league = league->get_sub_league(i);
        if (!sub_league)
            continue;
        append_header(output, templates.sub_league_header, "SUBLEAGUE_TITLE",
                      std::string(sub_league->name.c_str()) + " " + " Standings");
        for (int32_t j = 0; j < sub_league->divisions.count; ++j)
        {
            const DIVISION* division = sub_league->get_division(j);
            if (!division)
                continue;
            teams.clear();
            // Ids that resolve to no team are left out, as are clubs the league reports as sitting
            // out the shown season.
            for (int32_t k = 0; k < division->teams.count; ++k)
                if (TEAM* team = db->get_team(division->get_team_id(k));
                    team != nullptr && !league->sits_out_shown_season(*team))
                    teams.add(team);
            append_table(output, templates, teams, division->name.c_str());
        }
        if (league->playoffs.num_wild_cards != 0)
        {
            // Switches the teams' fields to the wild-card race. It has to follow the division
            // tables above and precede the filter below, which reads the new positions.
            league->update_standings();
            teams.clear();
            league->get_sub_league_teams(&teams, i);
            // Drops empty entries and clubs at position 0, which have no row in the wild-card
            // table. Walking from the end means a removal doesn't shift entries still to be
            // checked.
            for (int32_t k = teams.count - 1; k >= 0; --k)
                if (!teams.items[k] || static_cast<const TEAM*>(teams.items[k])->record.pos == 0)
                    teams.remove_at(k);
            append_table(output, templates, teams,
                         std::string(sub_league->abbr.c_str()) + " " + translate(" Wild Card"));
        }
        append_cleared(output, templates.sub_league_footer);
    }
    // The wild-card tables wrote the race into the clubs' standings; every other reader
    // (the manager's home boxes among them) takes the division standings from there, so
    // they are put back once the tables are made.
    if (league->playoffs.num_wild_cards != 0)
        league->compute_games_behind();
}

KWEL_STRING make_league_standings_page(int32_t league_id)
{
    char name[64];
    std::snprintf(name, sizeof name, "league_%d_standings.html", static_cast<int>(league_id));
    KWEL_STRING file_name(name);
    // Paired with finish_report_maker at the end, which is reached even when the league, folder,
    // template or file is unavailable.
    report_file_needs_update();
    LEAGUE* league = db ? db->get_league(league_id) : nullptr;
    FOLDER folder;
    if (league && get_report_folder(OPEN_GAME_FOLDER_HTML_LEAGUES, &folder))
    {
        TEMPLATES_ENGINE* page = get_template("league_standings_report.tpl", true, TEMPLATE_KIND_REPORT);
        add_head_bits(page);
        // A null page yields a null file, so the single test below covers both failures.
        DATA_FILE* file = page ? page->open_target_file(folder, name) : nullptr;
        if (file)
        {
            const char* title = "Standings Report";
            page->set_value("LEAGUE_TITLE_BAR",
                            make_league_title_bar(league, get_world_date_text(standings_page_impl::DATE_FORM_NUMERIC).c_str(), title).c_str());
            page->set_value("TITLE", title);
            page->set_escaped_value("LEAGUE_NAME", league->name.c_str());
            // Built apart from the page and inserted as one finished value; building it also
            // recomputes the teams' standings fields.
            KWEL_STRING standings("", REPORT_CONTENT_RESERVE);
            make_league_standings_tables(league_id, standings);
            page->set_value("STANDINGS", standings.c_str());
            page->set_value("PAGE_HEADER_WIDE", make_page_header_wide(league_id).c_str());
            set_page_footer_and_bottom_line(page);
            // Every value must be set before this point, since the filled buffer goes to the file
            // here.
            page->write_buffer_to_target_file(file);
            page->close_target_file(file);
        }
    }
    finish_report_maker();
    return file_name;
}
