/*
 * Builds a league's team batting, pitching and fielding reports with one shared routine steered by
 * a MEMBER value. make_report opens the page, has append_sub_league write the text of each
 * sub-league and puts the collected result into CONTENT. While a sub-league is written, a team
 * gives one row and is added to a TOTALS block in the same step, and that block then fills the
 * closing totals table. The rows share one template engine, so a row is cleared, filled and
 * appended before the next one begins. Games behind are computed first, because the order within a
 * division rests on them.
 */
#include "reports/league/league_team_stats_reports.h"

#include <string>

#include "model/database/database.h"
#include "model/teams/team.h"
#include "model/teams/team_comparators.h"
#include "model/world/division.h"
#include "model/world/league.h"
#include "model/world/sub_league.h"
#include "platform/ptrarray.h"
#include "reports/frame/report_page_frame.h"
#include "reports/league/league_report_parts.h"
#include "text/template_cache.h"
#include "text/templates_engine.h"
#include "util/file_operations.h"
#include "util/number_texts.h"

namespace league_team_stats_reports_impl
{
// The values index NAMES and pick the case in the switches below, so their order must match the
// rows of that table.
enum MEMBER : uint8_t
{
    MEMBER_BATTING,
    MEMBER_PITCHING,
    MEMBER_FIELDING,
};

struct MEMBER_NAMES
{
    const char* area;   // the templates' middle word
    const char* suffix; // of the file name
    const char* title;
    const char* word; // after the sub-league's name
};

constexpr MEMBER_NAMES NAMES[] = {
    {"batting", "_batting_report", "Batting Report", " Batting"},
    {"pitching", "_pitching_report", "Pitching Report", " Pitching"},
    {"fielding", "_fielding_report", "Fielding Report", " Fielding"},
};

// The engines are borrowed and not freed here. A pointer may be null: the row engine is tested
// before it is filled, and the headers pass through the test in append_report_header.
struct REPORT_TEMPLATES
{
    TEMPLATES_ENGINE* sub_league_header;
    TEMPLATES_ENGINE* sub_league_footer;
    TEMPLATES_ENGINE* division_header;
    TEMPLATES_ENGINE* division_footer;
    TEMPLATES_ENGINE* line;
    explicit REPORT_TEMPLATES(const char* area)
    {
        // With area "batting" the stem is league_batting_report_, so the row template is
        // league_batting_report_division_line.tpl, while the page itself uses
        // league_batting_report.tpl.
        const std::string stem = std::string("league_") + area + "_report_";
        auto take = [&](const char* part)
        { return get_template((stem + part + ".tpl").c_str(), true, TEMPLATE_KIND_REPORT); };
        sub_league_header = take("sub_league_header");
        sub_league_footer = take("sub_league_footer");
        division_header = take("division_header");
        division_footer = take("division_footer");
        line = take("division_line");
    }
};

// The running totals of a sub-league, one block per member.
struct TOTALS
{
    // A report fills only the block of its own member; the other two take no part in it.
    BATTING_STATS batting;
    PITCHING_STATS pitching;
    FIELDING_STATS fielding;
};

// Keeps the totals row free of a division by zero: a sub-league with no at-bats shows 0.0 for its
// ratios.
double quotient(double a, double b)
{
    return b > 0.0 ? a / b : 0.0;
}

// The ratios are arguments because the two callers get them differently. A team row passes the
// stored ones, while the totals row works them out from the summed counts, as add_batting does not
// touch the ratio fields of the sum.
void set_batting_columns(TEMPLATES_ENGINE* line, const BATTING_STATS& s, double avg, double obp, double slg,
                         double ops)
{
    line->set_value("AVG", double_to_string_3_no_lead_zero(avg));
    line->set_value("HR", long_to_string(s.hr));
    line->set_value("R", long_to_string(s.r));
    line->set_value("AB", long_to_string(s.ab));
    line->set_value("H", long_to_string(s.h));
    line->set_value("2B", long_to_string(s.d));
    line->set_value("3B", long_to_string(s.t));
    line->set_value("BB", long_to_string(s.bb));
    line->set_value("K", long_to_string(s.k));
    line->set_value("OBP", double_to_string_3_no_lead_zero(obp));
    line->set_value("SLG", double_to_string_3_no_lead_zero(slg));
    line->set_value("OPS", double_to_string_3_no_lead_zero(ops));
    line->set_value("SB", long_to_string(s.sb));
}

// Unlike the batting columns, ERA and OAVG are read from the block itself. A summed block must
// therefore have era and avg brought up to date before it comes here; set_totals_line computes
// neither.
void set_pitching_columns(TEMPLATES_ENGINE* line, const PITCHING_STATS& s)
{
    line->set_value("ERA", double_to_string_2(s.era));
    line->set_value("S", long_to_string(s.s));
    line->set_value("IP", get_innings_text(s.ip, s.ipf).c_str());
    line->set_value("HA", long_to_string(s.ha));
    line->set_value("R", long_to_string(s.r));
    line->set_value("ER", long_to_string(s.er));
    line->set_value("HRA", long_to_string(s.hra));
    line->set_value("BB", long_to_string(s.bb));
    line->set_value("K", long_to_string(s.k));
    line->set_value("OAVG", double_to_string_3_no_lead_zero(s.avg));
    line->set_value("CG", long_to_string(s.cg));
    line->set_value("SHO", long_to_string(s.sho));
}

void set_fielding_columns(TEMPLATES_ENGINE* line, const FIELDING_STATS& s, double pct)
{
    line->set_value("PO", long_to_string(s.po));
    line->set_value("A", long_to_string(s.a));
    line->set_value("TC", long_to_string(s.tc));
    line->set_value("DP", long_to_string(s.dp));
    line->set_value("TP", long_to_string(s.tp));
    line->set_value("E", long_to_string(s.e));
    line->set_value("FPCT", double_to_string_3_no_lead_zero(pct));
}

// Adds counts only, since averages cannot be summed: 1 for 2 (.500) and 1 for 8 (.125) make 2 for
// 10, which is .200. hp and sf have no column, but the on-base ratio of the totals row needs them.
void add_batting(BATTING_STATS& sum, const BATTING_STATS& s)
{
    sum.g += s.g;
    sum.pa += s.pa;
    sum.ab += s.ab;
    sum.h += s.h;
    sum.k += s.k;
    sum.d += s.d;
    sum.t += s.t;
    sum.hr += s.hr;
    sum.sb += s.sb;
    sum.r += s.r;
    sum.bb += s.bb;
    sum.hp += s.hp;
    sum.sf += s.sf;
}

// pct is left out on purpose of the sum; set_totals_line derives it again from tc and e.
void add_fielding(FIELDING_STATS& sum, const FIELDING_STATS& s)
{
    sum.g += s.g;
    sum.tc += s.tc;
    sum.a += s.a;
    sum.po += s.po;
    sum.e += s.e;
    sum.dp += s.dp;
    sum.tp += s.tp;
}

// The flag is not limited to the first row: the caller flips it after each team, so LINE runs 1,
// 2, 1, 2 down a division.
void set_team_line(TEMPLATES_ENGINE* line, MEMBER member, const TEAM* team, bool first)
{
    const TEAM_RECORD& r = team->record;
    line->clear_values();
    line->set_value("LINE", first ? "1" : "2");
    const std::string file = std::string("team_") + long_to_string(team->team_id) + ".html";
    line->set_value("TEAM_URL", file.c_str());
    // The name carries its link, so the totals line, which names no team, has none.
    const std::string name = std::string(team->name.c_str()) + " " + team->nickname.c_str();
    line->set_value("TEAM_NAME", make_site_link("teams", file.c_str(), name.c_str()).c_str());
    line->set_value("W", short_to_string(r.w));
    line->set_value("L", short_to_string(r.l));
    line->set_value("PCT", double_to_string_3_no_lead_zero(r.pct));
    line->set_value("GB", get_games_behind_text(r.gb).c_str());
    switch (member)
    {
    case MEMBER_BATTING:
    {
        const BATTING_STATS& s = team->batting_stats;
        set_batting_columns(line, s, s.avg, s.obp, s.slg, s.ops);
        break;
    }
    case MEMBER_PITCHING:
        // add_team reads the same element 0. The two must stay alike, or the totals would not
        // match the rows above them.
        set_pitching_columns(line, team->pitching_stats[0]);
        break;
    case MEMBER_FIELDING:
        set_fielding_columns(line, team->fielding_stats, team->fielding_stats.pct);
        break;
    }
}

void add_team(TOTALS& totals, MEMBER member, const TEAM* team)
{
    switch (member)
    {
    case MEMBER_BATTING:
        add_batting(totals.batting, team->batting_stats);
        break;
    case MEMBER_PITCHING:
        totals.pitching.add(&team->pitching_stats[0]);
        break;
    case MEMBER_FIELDING:
        add_fielding(totals.fielding, team->fielding_stats);
        break;
    }
}

void set_totals_line(TEMPLATES_ENGINE* line, MEMBER member, const TOTALS& totals)
{
    // The engine last held a team row. TEAM_URL, W, L, PCT and GB are not set for the totals, so
    // without this they would still carry that team's values.
    line->clear_values();
    line->set_value("LINE", "1");
    line->set_value("TEAM_NAME", "TOTALS");
    switch (member)
    {
    case MEMBER_BATTING:
    {
        const BATTING_STATS& s = totals.batting;
        // 10 hits, 4 walks and 1 hp with 40 at-bats and no sf give 15 / 45, or .333.
        const double obp = quotient(s.h + s.bb + s.hp, s.ab + s.bb + s.hp + s.sf);
        // h already counts every hit once, so a double adds one more base, a triple two and a home
        // run three. 10 hits with 2 doubles, 1 triple and 1 home run in 40 at-bats give 10 + 2 + 2
        // + 3 = 17 bases, or .425.
        const double slg = quotient(s.h + s.d + 2.0 * s.t + 3.0 * s.hr, s.ab);
        set_batting_columns(line, s, quotient(s.h, s.ab), obp, slg, obp + slg);
        break;
    }
    case MEMBER_PITCHING:
        set_pitching_columns(line, totals.pitching);
        break;
    case MEMBER_FIELDING:
    {
        const FIELDING_STATS& s = totals.fielding;
        // 500 chances with 10 errors give 490 / 500, or .980.
        set_fielding_columns(line, s, quotient(s.tc - s.e, s.tc));
        break;
    }
    }
}

// A null engine adds nothing, and the rest of the page is still built. The title contains names
// from the database, hence the escaped setter.
void append_report_header(KWEL_STRING& output, TEMPLATES_ENGINE* engine, const char* placeholder,
                          const std::string& title)
{
    if (!engine)
        return;
    engine->clear_values();
    engine->set_escaped_value(placeholder, title.c_str());
    append_report_filled(output, engine);
}

void append_sub_league(KWEL_STRING& content, REPORT_TEMPLATES& t, MEMBER member, const SUB_LEAGUE* sub_league)
{
    // Local to the call, so the sums of one sub-league do not run into the next.
    TOTALS totals;
    append_report_header(content, t.sub_league_header, "SUBLEAGUE_TITLE",
                         std::string(sub_league->name.c_str()) + " " + NAMES[member].word);
    PTRARRAY teams(30);
    for (int32_t d = 0; d < sub_league->divisions.count; ++d)
    {
        const DIVISION* division = sub_league->get_division(d);
        // A missing division leaves no header behind and adds nothing to the totals.
        if (!division)
            continue;
        append_report_header(content, t.division_header, "DIVISION_TITLE", division->name.c_str());
        // The list is reused from division to division; without this the teams of earlier
        // divisions would be listed and summed again.
        teams.clear();
        for (int32_t k = 0; k < division->teams.count; ++k)
            if (TEAM* team = db->get_team(division->get_team_id(k)))
                teams.add(team);
        // Needs the games behind that make_report had computed before the first sub-league.
        teams.sort(compare_teams_by_games_behind, 1);
        bool first = true;
        for (int32_t k = 0; k < teams.count; ++k)
        {
            const TEAM* team = static_cast<const TEAM*>(teams.items[k]);
            if (t.line)
            {
                set_team_line(t.line, member, team, first);
                append_report_filled(content, t.line);
            }
            first = !first;
            add_team(totals, member, team);
        }
        append_report_cleared(content, t.division_footer);
    }
    // The totals borrow the division header and footer and so appear as one more table after the
    // last division.
    append_report_header(content, t.division_header, "DIVISION_TITLE",
                         std::string(sub_league->name.c_str()) + " Totals");
    if (t.line)
    {
        set_totals_line(t.line, member, totals);
        append_report_filled(content, t.line);
    }
    append_report_cleared(content, t.division_footer);
    append_report_cleared(content, t.sub_league_footer);
}

// Does the work of the three public functions. The file name is answered whether or not the page
// could be opened, so it does not tell the caller that a page was written.
KWEL_STRING make_report(int32_t league_id, MEMBER member)
{
    const MEMBER_NAMES& names = NAMES[member];
    KWEL_STRING file_name = make_league_page_file_name(league_id, names.suffix);
    report_file_needs_update();
    // Null without a database or league. The block below uses league untested and so relies on
    // open_league_page giving a page that is not open in that case.
    LEAGUE* league = db ? db->get_league(league_id) : nullptr;
    if (league)
        league->compute_games_behind();
    const std::string page_template = std::string("league_") + names.area + "_report.tpl";
    LEAGUE_PAGE page = open_league_page(league, page_template.c_str(), file_name.c_str());
    if (page.is_open())
    {
        set_league_page_titles(page, league, names.title, names.title);
        REPORT_TEMPLATES t(names.area);
        KWEL_STRING content("", REPORT_CONTENT_RESERVE);
        for (int32_t i = 0; i < league->sub_leagues.count; ++i)
            if (const SUB_LEAGUE* sub_league = league->get_sub_league(i))
                append_sub_league(content, t, member, sub_league);
        // CONTENT is finished markup, so it is set unescaped.
        page.page->set_value("CONTENT", content.c_str());
        finish_league_page(page, league_id);
    }
    finish_report_maker();
    return file_name;
}
} // namespace league_team_stats_reports_impl

KWEL_STRING make_league_batting_report(int32_t league_id)
{
    return league_team_stats_reports_impl::make_report(league_id,
                                                       league_team_stats_reports_impl::MEMBER_BATTING);
}

KWEL_STRING make_league_pitching_report(int32_t league_id)
{
    return league_team_stats_reports_impl::make_report(league_id,
                                                       league_team_stats_reports_impl::MEMBER_PITCHING);
}

KWEL_STRING make_league_fielding_report(int32_t league_id)
{
    return league_team_stats_reports_impl::make_report(league_id,
                                                       league_team_stats_reports_impl::MEMBER_FIELDING);
}
