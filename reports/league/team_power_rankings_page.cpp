/*
 * Scores a league's teams, sorts them by that score and writes the ordered list as an HTML page,
 * one template line per team. The score travels in TEAM::sort_value: it is set just before the
 * sort, read by the comparison and read again when a line prints its points, so nothing in between
 * may reuse that field. The old ranks are copied aside before new ones can replace them, because a
 * line prints both. A missing league and a normal run alike end in finish_report_maker.
 */
#include "reports/league/team_power_rankings_page.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/teams/team.h"
#include "model/teams/team_comparators.h"
#include "model/world/league.h"
#include "platform/folder.h"
#include "platform/ptrarray.h"
#include "reports/frame/report_page_frame.h"
#include "text/template_cache.h"
#include "text/templates_engine.h"
#include "util/file_operations.h"
#include "util/number_texts.h"
#include "util/open_game.h"
#include "util/random_numbers.h"
#include "util/vocabulary_texts.h"

namespace team_power_rankings_page_impl
{
constexpr int32_t GAME_TYPE_REGULAR_SEASON = 0;
constexpr int32_t SPLIT_LAST_TEN = 21;
constexpr int8_t DATE_FORM_NUMERIC = 2;
constexpr double PCT_WEIGHT = 180.0;
constexpr const char* TITLE = "Team Power Rankings";

// A team at .600 with a streak value of 3 and a 7-3 record in its last ten scores 180 * 0.6 + 3 +
// 4 = 115. Turning one of those ten losses into a win adds two points, as much as about .011 of
// season percentage.
double get_power_score(const TEAM* team)
{
    TEAM_RECORD last_ten;
    team->compute_record_split(&last_ten, GAME_TYPE_REGULAR_SEASON, SPLIT_LAST_TEN, 0);
    return PCT_WEIGHT * team->record.pct + team->record.streak + (last_ten.w - last_ten.l);
}

void set_line(TEMPLATES_ENGINE* line, const TEAM* team, int32_t rank, int32_t stored)
{
    const TEAM_RECORD& r = team->record;
    // One template object serves the teams in turn. Without the clearing, the CLASS set for an odd
    // rank would carry over to the even rank after it.
    line->clear_values();
    std::string rank_text = get_ordinal_number_string(rank).c_str();
    rank_text.append("  (").append(stored == 0 ? "-" : get_ordinal_number_string(stored).c_str()).append(")");
    line->set_value("RankLastWeek", rank_text.c_str());
    line->set_value("Team_ID", long_to_temp_string(team->team_id).c_str());
    line->set_escaped_value("Team_Name", team->get_name(false).c_str());
    // Rounded for display only: two teams can show equal points and still be ordered by their
    // unrounded scores.
    line->set_value("Points", long_to_temp_string(round_to_long(team->sort_value)).c_str());
    line->set_value("Tendency", get_power_rank_tendency(stored, rank));
    std::string record = long_to_temp_string(r.w).c_str();
    record.append("-").append(long_to_temp_string(r.l).c_str());
    line->set_value("Record", record.c_str());
    line->set_value("PCT", get_double_string(r.pct, 3).c_str());
    line->set_value("AVG", get_double_string(team->batting_stats.avg, 3).c_str());
    line->set_value("ERA", get_double_string(team->pitching_stats[0].era, 2).c_str());
    // The expected percentage is scaled to the games played: .550 over 20 games gives 11 wins,
    // shown as 11-9, and a team with 13 real wins gets a Diff of 2. Losses are the remainder, so
    // both halves add up to r.g.
    const int32_t expected_wins =
        round_to_long(get_pythagorean_win_pct(team->batting_stats.r, team->pitching_stats[0].r) * r.g);
    std::string expected = long_to_temp_string(expected_wins).c_str();
    expected.append("-").append(long_to_temp_string(r.g - expected_wins).c_str());
    line->set_value("PytRec", expected.c_str());
    line->set_value("Diff", long_to_temp_string(r.w - expected_wins).c_str());
    if (rank % 2 == 1)
        line->set_value("CLASS", "g");
}
// Equal power scores go by team id, so the ranks a storing run keeps do not depend on
// the order the league hands its teams out in.
int32_t compare_power_scores(const void* a, const void* b, int32_t ascending)
{
    const int32_t by_score = compare_teams_by_sort_value(a, b, ascending);
    if (by_score != 0)
        return by_score;
    // The id step takes no notice of ascending: equal scores put the lower id first in both
    // directions.
    const int32_t id_a = static_cast<const TEAM*>(a)->team_id;
    const int32_t id_b = static_cast<const TEAM*>(b)->team_id;
    return id_a < id_b ? -1 : (id_a > id_b ? 1 : 0);
}
} // namespace team_power_rankings_page_impl

const char* get_power_rank_tendency(int32_t stored_rank, int32_t new_rank)
{
    if (stored_rank == 0)
        return " ";
    // A smaller rank number is better, so going from 7 to 4 is a rise of 3 and gives "++", while 4
    // to 5 is -1 and gives "-".
    const int32_t rise = stored_rank - new_rank;
    if (rise == 0)
        return "o";
    if (rise >= 3)
        return "++";
    if (rise > 0)
        return "+";
    return rise <= -3 ? "--" : "-";
}

KWEL_STRING make_league_team_power_rankings_page(int32_t league_id, int32_t store_ranks)
{
    using namespace team_power_rankings_page_impl;
    char name[64];
    std::snprintf(name, sizeof name, "league_%d_team_power_rankings_page.html", static_cast<int>(league_id));
    KWEL_STRING file_name(name);
    report_file_needs_update();
    LEAGUE* league = db ? db->get_league(league_id) : nullptr;
    if (league == nullptr)
    {
        finish_report_maker();
        return file_name;
    }
    // The ranks are worked out and stored before the page is opened: the weekly run
    // keeps them for next week's trend marks even when the page cannot be written.
    PTRARRAY teams(30);
    league->get_teams(&teams);
    std::vector<TEAM*> ranked;
    for (int32_t i = 0; i < teams.count; ++i)
        if (TEAM* team = static_cast<TEAM*>(teams.items[i]))
        {
            team->sort_value = get_power_score(team);
            ranked.push_back(team);
        }
    std::sort(ranked.begin(), ranked.end(),
              [](TEAM* a, TEAM* b) { return compare_power_scores(a, b, 0) < 0; });
    std::vector<int32_t> stored(ranked.size());
    for (size_t i = 0; i < ranked.size(); ++i)
    {
        stored[i] = ranked[i]->last_power_rank;
        // Ranks are kept counting from 1, which leaves 0 free to mean that none was stored.
        if (store_ranks)
            ranked[i]->last_power_rank = static_cast<int16_t>(i + 1);
    }
    FOLDER folder;
    if (get_report_folder(OPEN_GAME_FOLDER_HTML_LEAGUES, &folder))
    {
        TEMPLATES_ENGINE* page =
            get_template("league_team_power_rankings_page.tpl", true, TEMPLATE_KIND_REPORT);
        add_head_bits(page);
        DATA_FILE* file = page ? page->open_target_file(folder, name) : nullptr;
        if (file)
        {
            TEMPLATES_ENGINE* line =
                get_template("league_team_power_rankings_line.tpl", true, TEMPLATE_KIND_REPORT);
            page->set_value(
                "LEAGUE_TITLE_BAR",
                make_league_title_bar(league, get_world_date_text(DATE_FORM_NUMERIC).c_str(), TITLE).c_str());
            page->set_value("TITLE", TITLE);
            page->set_escaped_value("LEAGUE_NAME", league->name.c_str());
            KWEL_STRING lines("", REPORT_CONTENT_RESERVE);
            // Without the line template the loop does not run, and the page is still written with
            // an empty list.
            for (size_t i = 0; line && i < ranked.size(); ++i)
            {
                set_line(line, ranked[i], static_cast<int32_t>(i + 1), stored[i]);
                lines.append(line->get_work_buffer());
            }
            page->set_value("LINES", lines.c_str());
            page->set_value("PAGE_HEADER_WIDE", make_page_header_wide(league_id).c_str());
            set_page_footer_and_bottom_line(page);
            page->write_buffer_to_target_file(file);
            page->close_target_file(file);
        }
    }
    finish_report_maker();
    return file_name;
}
