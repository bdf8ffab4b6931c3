/*
 * Shows for each position a team's best player, its top prospect and where the team ranks in its
 * league in three ways. The ranks come from a strength table worked out for the whole league, the
 * players from the team's strength leaders. During a report run the lines are first fed into a
 * fingerprint by the same set_line that fills the template, and a page whose fingerprint still
 * stands is not written again. get_team_strength_rank_text depends on nothing but the table it is
 * given.
 */
#include "reports/team/team_positional_strength_overview.h"

#include <string>

#include "model/database/database.h"
#include "model/players/player.h"
#include "model/teams/team.h"
#include "model/world/league.h"
#include "platform/folder.h"
#include "reports/frame/report_page_frame.h"
#include "reports/league/league_positional_strength_pages.h"
#include "reports/league/league_report_parts.h"
#include "reports/report_sets/report_page_marks.h"
#include "reports/report_sets/report_run_team_index.h"
#include "reports/report_sets/report_setting_ids.h"
#include "text/template_cache.h"
#include "text/templates_engine.h"
#include "util/baseball_code_texts.h"
#include "util/file_operations.h"
#include "util/number_texts.h"
#include "util/open_game.h"
#include "util/vocabulary_texts.h"

namespace team_positional_strength_overview_impl
{
TEMPLATES_ENGINE* fetch(const char* name)
{
    return get_template(name, true, TEMPLATE_KIND_REPORT);
}

// The best player (mode 0) or top prospect (mode 1) at the position, linked; nothing when
// the team has none.
void set_player(PAGE_VALUES line, TEAM* team, int32_t mode, int32_t position, const char* url,
                const char* name)
{
    // The file name is percent-encoded because it goes into an address; the link is finished
    // markup and goes in unescaped. With no leader neither value is set, which relies on the
    // template having been cleared before the line.
    const TEAM_STRENGTH_LEADER& leader = get_team_strength_leader(*team, mode, position);
    if (!leader.player)
        return;
    line.set_value(url, percent_encode_file_name(leader.file.c_str()).c_str());
    line.set_value(name, leader.link.c_str());
}

// The line of the position index p.
void set_line(PAGE_VALUES line, TEAM* team, const LEAGUE_POSITION_STRENGTHS& strengths, int32_t p)
{
    // Two numberings meet here: the leaders and the position's name take the position code, the
    // ranks take the table index p. Swapping them would put another position's data on the line.
    const int32_t position = LEAGUE_POSITION_STRENGTHS::POSITIONS[p];
    if (p % 2 == 0)
        line.set_value("LINE", "g");
    line.set_escaped_value("Position",
                           get_position_name_string(static_cast<uint32_t>(position), true, true).c_str());
    set_player(line, team, 0, position, "PLAYER_URL", "PLAYER_NAME");
    line.set_value("TeamRanking", get_team_strength_rank_text(strengths, team->team_id, p, 0).c_str());
    set_player(line, team, 1, position, "TOP_PROSPECT_URL", "TOP_PROSPECT_NAME");
    line.set_value("OrganizationalRanking",
                   get_team_strength_rank_text(strengths, team->team_id, p, 1).c_str());
    // Mode 2 ranks the team overall and has no player of its own, unlike modes 0 and 1 above.
    line.set_value("OverallRanking", get_team_strength_rank_text(strengths, team->team_id, p, 2).c_str());
}

// Templates whose changes must cause the page to be written again; a template added to the page
// belongs in this list too.
constexpr const char* PAGE_TEMPLATES[] = {
    "team_positional_strength_overview_page.tpl",
    "team_positional_strength_overview_header.tpl",
    "team_positional_strength_overview_line.tpl",
    "team_positional_strength_overview_data_footer.tpl",
    "head_bits.tpl",
};

// All the page shows but the world's date in its head.
void make_print(TEAM* team, LEAGUE& league, uint64_t out[2])
{
    // Kept between calls and therefore cleared before each use; the fingerprint is handed out
    // through out, not by reference to this object.
    static PAGE_PRINT print;
    print.clear();
    print.add(static_cast<int64_t>(
        get_report_templates_print(PAGE_TEMPLATES, static_cast<int32_t>(std::size(PAGE_TEMPLATES)))));
    add_team_head_to_print(print, team, "Positional Strength Overview");
    const LEAGUE_POSITION_STRENGTHS& strengths = get_league_position_strengths(league);
    for (int32_t p = 0; p < LEAGUE_POSITION_STRENGTHS::POSITION_COUNT; ++p)
    {
        // The index marks where each line begins, so a value missing from one line cannot read the
        // same as one missing from the next.
        print.add(int64_t{p});
        set_line(PAGE_VALUES(&print), team, strengths, p);
    }
    add_page_frame_to_print(print, team->league_id);
    print.finish(out);
}
} // namespace team_positional_strength_overview_impl

// Gives the team's place as an ordinal, counting the teams with a strictly higher value. With
// values 50, 60 and 60 for teams 3, 8 and 5, team 5 reads as first, team 8 as "Tied for" first and
// team 3 as third. Teams level with each other share a place, and the places they use up are
// skipped. The tie is worded for a team when a level team has a lower id.
KWEL_STRING get_team_strength_rank_text(const LEAGUE_POSITION_STRENGTHS& table, int32_t team_id,
                                        int32_t position_index, int32_t mode)
{
    // An index outside the table gives an empty text before anything is read from it.
    if (position_index < 0 || position_index >= LEAGUE_POSITION_STRENGTHS::POSITION_COUNT || mode < 0 ||
        mode >= LEAGUE_POSITION_STRENGTHS::MODES)
        return KWEL_STRING("");
    const std::vector<double>& values = table.values[position_index][mode];
    // The size of the team list serves as "not found", as no valid index can equal it.
    size_t own = table.teams.size();
    for (size_t t = 0; t < table.teams.size(); ++t)
        if (table.teams[t]->team_id == team_id)
            own = t;
    // A team that is missing from the table, or has no value in it, gets the ordinal of 0, a place
    // no ranked team can have.
    if (own == table.teams.size() || own >= values.size())
        return get_ordinal_number_string(0);
    int32_t higher = 0;
    bool tied = false;
    // Walks the values but reads the teams at the same index, so the table must not hold more
    // values than teams.
    for (size_t t = 0; t < values.size(); ++t)
    {
        higher += values[t] > values[own] ? 1 : 0;
        // Equality is exact, so values that differ by the smallest fraction are not a tie. The
        // team itself is left out, as it would equal its own value.
        tied = tied || (t != own && values[t] == values[own] && table.teams[t]->team_id < team_id);
    }
    KWEL_STRING text(tied ? "Tied for " : "");
    text.append(get_ordinal_number_string(higher + 1));
    return text;
}

KWEL_STRING make_team_positional_strength_overview(int32_t team_id)
{
    using namespace team_positional_strength_overview_impl;
    const std::string name = "team_" + std::to_string(team_id) + "_positional_strength_overview.html";
    KWEL_STRING file_name(name.c_str());
    report_file_needs_update();
    TEAM* team = db ? db->get_team(team_id) : nullptr;
    LEAGUE* league = team ? db->get_league(team->league_id) : nullptr;
    if (!team || !league)
    {
        // Nothing is opened for a team that is not there, so no empty page is left.
        if (db)
            report_page_error("Wrong Team ID in team report!");
        finish_report_maker();
        return file_name;
    }
    FOLDER folder;
    // Kept in a variable because both the marks and the opening of the file depend on it; without
    // a folder no page is opened and no mark is set.
    const bool has_folder = get_report_folder(OPEN_GAME_FOLDER_HTML_TEAMS, &folder);
    // Marks belong to a run: outside one every page is written.
    const bool set_marks = has_folder && get_report_run_serial() != 0 && report_page_marks_held();
    const int64_t key = get_report_page_key(REPORT_TEAM_POSITIONAL_STRENGTH_OVERVIEW, team_id);
    uint64_t page_print[2] = {};
    std::string path;
    if (set_marks)
    {
        // Runs before any template is filled for the page, so a page that stands costs the
        // strength lookups but no writing.
        make_print(team, *league, page_print);
        path = folder.get_path(name.c_str());
        if (report_page_stands(key, page_print, path))
        {
            finish_report_maker();
            return file_name;
        }
    }
    TEMPLATES_ENGINE* page = fetch("team_positional_strength_overview_page.tpl");
    add_head_bits(page);
    DATA_FILE* file = page && has_folder ? page->open_target_file(folder, name.c_str()) : nullptr;
    if (!file)
    {
        // The failed opening is noted under the page's key, so that an older file is not taken for
        // the page this fingerprint describes.
        if (set_marks)
            remember_report_page(key, page_print, path, false);
        finish_report_maker();
        return file_name;
    }
    set_team_page_head(page, team, "Positional Strength Overview");
    TEMPLATES_ENGINE* header = fetch("team_positional_strength_overview_header.tpl");
    TEMPLATES_ENGINE* line = fetch("team_positional_strength_overview_line.tpl");
    TEMPLATES_ENGINE* footer = fetch("team_positional_strength_overview_data_footer.tpl");
    KWEL_STRING content("", REPORT_CONTENT_RESERVE);
    if (header)
    {
        header->clear_values();
        content.append(header->get_work_buffer());
    }
    // Taken from the same source as in make_print, so the ranks written are those the fingerprint
    // was made from.
    const LEAGUE_POSITION_STRENGTHS& strengths = get_league_position_strengths(*league);
    for (int32_t p = 0; line && p < LEAGUE_POSITION_STRENGTHS::POSITION_COUNT; ++p)
    {
        // Needed before each line: a position without a leader, or an unshaded one, sets fewer
        // values and would otherwise show those of the position before.
        line->clear_values();
        set_line(PAGE_VALUES(line), team, strengths, p);
        content.append(line->get_work_buffer());
    }
    if (footer)
    {
        footer->clear_values();
        content.append(footer->get_work_buffer());
    }
    // The lines are finished markup by now, so they go in as they are; escaping here would show
    // the tags as text.
    page->set_value("CONTENT", content.c_str());
    page->set_value("PAGE_HEADER_WIDE", make_page_header_wide(team->league_id).c_str());
    set_page_footer_and_bottom_line(page);
    bool written = page->write_buffer_to_target_file(file);
    // Closing comes first in the expression, so the file is closed even if the write failed, and
    // either failure makes written false.
    written = page->close_target_file(file) && written;
    // A page whose writing failed is made again next time.
    if (set_marks)
        remember_report_page(key, page_print, path, written);
    finish_report_maker();
    return file_name;
}
