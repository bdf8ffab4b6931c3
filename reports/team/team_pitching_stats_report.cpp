/*
 * Fills a team's pitching table for one column set and one split and puts it into the team
 * statistics page. Opening the page, its data header and the player cells come from helpers shared
 * with the batting pages, while the column sets, the totals and the row order are handled here.
 * Each player's totals are worked out into his own pitching_stats, which the sort and the rows
 * then read. The totals must therefore be filled for all players before the sort, and another
 * split's totals must not be filled in between.
 */
#include "reports/team/team_pitching_stats_report.h"

#include <string>

#include "model/database/database.h"
#include "model/players/pitching_stats.h"
#include "model/players/player.h"
#include "model/players/player_comparators.h"
#include "model/teams/team.h"
#include "platform/folder.h"
#include "platform/ptrarray.h"
#include "reports/frame/report_page_frame.h"
#include "reports/report_sets/report_run_team_index.h"
#include "reports/team/team_batting_stats_report.h"
#include "text/template_cache.h"
#include "text/templates_engine.h"
#include "util/baseball_code_texts.h"
#include "util/file_operations.h"
#include "util/number_texts.h"
#include "util/open_game.h"

namespace team_pitching_stats_report_impl
{

// What differs between the column sets: the two templates and the width of the data header, kept
// as text because it goes into a template value.
struct SET_TEMPLATES
{
    const char* header;
    const char* line;
    const char* colspan;
};

// Turns the set number into its templates. Set 1 spans 16 columns, the others 17. An unknown set
// such as 7 falls to the basic columns, though the caller still hands 7 itself to the page
// opening, the title and the data header.
SET_TEMPLATES templates_of(int32_t set)
{
    switch (set)
    {
    case 1:
        return {"team_pitching_stats_report_expanded_header.tpl", "team_pitching_stats_report_expanded_line.tpl",
                "16"};
    case 2:
        return {"team_pitching_stats_report_expanded2_header.tpl",
                "team_pitching_stats_report_expanded2_line.tpl", "17"};
    case 3:
        return {"team_pitching_stats_report_opponent_header.tpl", "team_pitching_stats_report_opponent_line.tpl",
                "17"};
    default:
        return {"team_pitching_stats_report_basic_header.tpl", "team_pitching_stats_report_basic_line.tpl", "17"};
    }
}

// Fills the row template for one player from totals that must already be in place. first_kind
// belongs to the caller and is flipped here, once for each row drawn, so players who are skipped
// do not disturb the alternation of "1" and "2".
void set_row(TEMPLATES_ENGINE* line, PLAYER* player, bool& first_kind)
{
    const PITCHING_STATS& s = player->pitching_stats;
    // The template is used again for each row; clearing it keeps one player's values from showing
    // in the next row.
    line->clear_values();
    line->set_value("LINE", first_kind ? "1" : "2", 1);
    first_kind = !first_kind;
    set_team_stats_row_player(line, player, true);
    // Every value is set whatever the column set, so one function serves all four row templates.
    // Some totals go in under two names: H and HA take the same number, as do OAVG and AVG further
    // down.
    const struct
    {
        const char* name;
        int32_t value;
    } counts[] = {{"W", s.w},     {"L", s.l},     {"S", s.s},     {"R", s.r},     {"ER", s.er},
                  {"QS", s.qs},   {"CG", s.cg},   {"SHO", s.sho}, {"RA", s.ra},   {"GF", s.gf},
                  {"HLD", s.hld}, {"SVO", s.svo}, {"BS", s.bs},   {"WP", s.wp},   {"BK", s.bk},
                  {"G", s.g},     {"AB", s.ab},   {"H", s.ha},    {"HA", s.ha},   {"2B", s.da},
                  {"3B", s.ta},   {"HR", s.hra},  {"TB", s.tb},   {"BB", s.bb},   {"K", s.k},
                  {"SB", s.sb},   {"CS", s.cs},   {"GS", s.gs},   {"SF", s.sf},   {"SH", s.sh},
                  {"HBP", s.hp},  {"IBB", s.iw},  {"GDP", s.dp},  {"BF", s.bf}};
    for (const auto& count : counts)
        line->set_number(count.name, count.value);
    // Innings come in two parts, whole and rest, so they need their own helper and not a place in
    // the table of counts.
    set_innings_value(line, "IP", s.ip, s.ipf);
    const struct
    {
        const char* name;
        double value;
    } two_decimals[] = {{"ERA", s.era}, {"WHIP", s.whip}, {"GBFBP", s.gbfbp}, {"KBB", s.kbb}, {"R9", s.r9},
                        {"H9", s.h9},   {"BB9", s.bb9},   {"K9", s.k9},       {"ERC", s.cera}};
    for (const auto& rate : two_decimals)
        line->set_value(rate.name, double_to_string_2(rate.value));
    // Rates shown with three decimals and no leading zero, as in ".275", apart from those above,
    // which get two decimals.
    const struct
    {
        const char* name;
        double value;
    } three_decimals[] = {{"BABIP", s.babip}, {"QSP", s.qsp}, {"CGP", s.cgp}, {"SVP", s.svp}, {"WINP", s.winp},
                          {"OAVG", s.avg},    {"AVG", s.avg}, {"OBP", s.obp}, {"SLG", s.slg}, {"OPS", s.ops}};
    for (const auto& rate : three_decimals)
        line->set_value(rate.name, double_to_string_3_no_lead_zero(rate.value));
    line->set_value("PIG", double_to_string_1(s.pig));
    line->set_value("WS", double_to_string_1(s.ws));
    line->set_value("VORP", double_to_string_1(s.vorp));
}
} // namespace team_pitching_stats_report_impl

KWEL_STRING make_team_pitching_stats_report(int32_t team_id, int32_t set, int32_t split)
{
    using namespace team_pitching_stats_report_impl;
    KWEL_STRING file_name;
    TEAM* team = nullptr;
    TEMPLATES_ENGINE* page = nullptr;
    // The split is passed by address, so the call may change it. Everything after this line, from
    // the title to the totals, has to use the split as the call left it.
    DATA_FILE* file = open_team_stats_page(team_id, "pitching", set, &split, &file_name, &team, &page);
    if (!file)
        return file_name;
    if (file)
    {
        const SET_TEMPLATES chosen = templates_of(set);
        TEMPLATES_ENGINE* data_header =
            get_template("team_pitching_stats_report_data_header.tpl", true, TEMPLATE_KIND_REPORT);
        TEMPLATES_ENGINE* header = get_template(chosen.header, true, TEMPLATE_KIND_REPORT);
        TEMPLATES_ENGINE* line = get_template(chosen.line, true, TEMPLATE_KIND_REPORT);
        TEMPLATES_ENGINE* footer =
            get_template("team_pitching_stats_report_footer.tpl", true, TEMPLATE_KIND_REPORT);
        std::string title = get_stats_set_string(set).c_str();
        title.append(" Pitching Stats Report - Split: ")
            .append(get_stats_split_string(static_cast<uint8_t>(split)).c_str());
        set_team_page_head(page, team, title.c_str());

        // Collects header, rows and footer as finished markup. A template that cannot be had
        // leaves out its own part and no other.
        KWEL_STRING table("", REPORT_CONTENT_RESERVE);
        if (data_header)
        {
            fill_stats_data_header(data_header, team_id, "pitching", set, split, chosen.colspan, false);
            table.append(data_header->get_work_buffer());
        }
        if (header)
            table.append(header->get_work_buffer());

        PTRARRAY players(64);
        collect_team_season_players(team_id, &players);
        // A pass of its own, ahead of the sort: filling the totals inside the drawing loop would
        // sort the players by whatever totals were there before.
        for (int32_t i = 0; i < players.count; ++i)
        {
            PLAYER* player = static_cast<PLAYER*>(players.items[i]);
            fill_team_pitching_total(player, team_id, split);
        }
        players.sort(compare_players_by_era, 1);
        bool first_kind = true;
        for (int32_t i = 0; line && i < players.count; ++i)
        {
            PLAYER* player = static_cast<PLAYER*>(players.items[i]);
            // One of the three counts above zero is enough for a row, so a player with g at 0 but
            // bf at 3 is still drawn. The others are passed over before set_row, which leaves the
            // shading in step.
            const PITCHING_STATS& s = player->pitching_stats;
            // Position players are collected with the pitchers but never pitched.
            if (s.g <= 0 && s.ab <= 0 && s.bf <= 0)
                continue;
            set_row(line, player, first_kind);
            table.append(line->get_work_buffer());
        }
        if (footer)
            table.append(footer->get_work_buffer());
        page->set_value("STATS_TABLE", table.c_str());
        page->set_value("PAGE_HEADER_WIDE", make_page_header_wide(team->league_id).c_str());
        set_page_footer_and_bottom_line(page);
        page->write_buffer_to_target_file(file);
        page->close_target_file(file);
    }
    finish_report_maker();
    return file_name;
}
