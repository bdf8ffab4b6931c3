/*
 * Builds a team's fielding page, with a separate table for each of the nine fielding positions.
 * The season's players are collected once, then totalled again for each position, filtered to
 * those with a game there, sorted and written as rows. Because a player's fielding_stats holds one
 * position's totals at a time, a table must be finished before the loop moves on. Each finished
 * table goes into the page under a name made from the position's anchor, and the page is written
 * once after the last one. The player cells, innings text and player list come from the batting
 * report's shared functions.
 */
#include "reports/team/team_fielding_stats_report.h"

#include <iterator>
#include <string>

#include "model/database/database.h"
#include "model/players/fielding_stats.h"
#include "model/players/player.h"
#include "model/players/player_comparators.h"
#include "model/teams/team.h"
#include "platform/folder.h"
#include "platform/ptrarray.h"
#include "reports/frame/report_page_frame.h"
#include "reports/team/team_batting_stats_report.h"
#include "text/template_cache.h"
#include "text/templates_engine.h"
#include "util/file_operations.h"
#include "util/number_texts.h"
#include "util/open_game.h"
#include "util/vocabulary_texts.h"

namespace team_fielding_stats_report_impl
{
// These bounds drive the page's loop and match the numbering of ANCHORS, where position 1 is the
// first entry.
constexpr int32_t FIRST_POSITION = 1;
constexpr int32_t LAST_POSITION = 9; // the designated hitter fields nowhere
constexpr int32_t CATCHER = 2;

// Indexed by position minus one. The first nine also form value names in the page template, so
// changing a spelling here means changing it there too. The page's own loop does not reach the
// entries after "Rightfield".
constexpr const char* ANCHORS[] = {"Pitcher",    "Catcher",   "First_Base",        "Second_Base",
                                   "Third_Base", "Shortstop", "Leftfield",         "Centerfield",
                                   "Rightfield", "Designated Hitter", "Starting Pitcher", "Reliever",
                                   "Closer",     "All Batters"};

// Reads the totals left in fielding_stats by the latest totalling, so it has to run before the
// player is totalled for another position. The catcher flag must agree with the line template
// passed in.
void set_row(TEMPLATES_ENGINE* line, const PLAYER* player, bool catcher, bool& first_kind)
{
    const FIELDING_STATS& s = player->fielding_stats;
    line->clear_values();
    line->set_value("LINE", first_kind ? "1" : "2", 1);
    first_kind = !first_kind;
    // A player fields at several positions of the page: his address and name are made
    // once in the run.
    set_team_stats_row_player(line, player, false);
    const struct
    {
        const char* name;
        int32_t value;
    } counts[] = {{"G", s.g},   {"GS", s.gs}, {"PO", s.po},   {"A", s.a},  {"DP", s.dp},
                  {"TC", s.tc}, {"E", s.e},   {"SBA", s.sba}, {"CS", s.rto}};
    for (const auto& count : counts)
        line->set_number(count.name, count.value);
    // The stored value is a fraction and the column a percentage: 0.25 is formatted as 25.0. PCT
    // below stays a fraction.
    line->set_value("CSP", double_to_string_1(s.rtop * 100.0));
    line->set_value("PCT", double_to_string_3_no_lead_zero(s.pct));
    set_innings_value(line, "IP", s.ip, s.ipf);
    line->set_value("RANGE", double_to_string_2(s.range));
    line->set_value("CERA", double_to_string_2(s.cera));
    // Passed balls are set only for the catcher's line; the other values are set for both kinds of
    // line.
    if (catcher)
        line->set_number("PB", s.pb);
}
} // namespace team_fielding_stats_report_impl

KWEL_STRING get_position_anchor_string(int32_t position)
{
    using namespace team_fielding_stats_report_impl;
    // Higher bits are dropped before the range test, so 258 becomes 2 and gives "Catcher". 0 and
    // 15 fall outside the fourteen names and give "-".
    const int32_t number = position & 0xFF;
    if (number < 1 || number > static_cast<int32_t>(std::size(ANCHORS)))
        return KWEL_STRING("-");
    return KWEL_STRING(ANCHORS[number - 1]);
}

KWEL_STRING make_team_fielding_stats_report(int32_t team_id)
{
    using namespace team_fielding_stats_report_impl;
    const std::string name = "team_" + std::to_string(team_id) + "_fielding_stats.html";
    KWEL_STRING file_name(name.c_str());
    // Opens the report step that finish_report_maker ends. Each return below calls it first, and a
    // new early return must do the same.
    report_file_needs_update();
    TEAM* team = db ? db->get_team(team_id) : nullptr;
    if (!team)
    {
        // Nothing is opened for a team that is not there, so no empty page is left.
        if (db)
            report_page_error("Wrong Team ID in team report!");
        finish_report_maker();
        return file_name;
    }
    FOLDER folder;
    if (!get_report_folder(OPEN_GAME_FOLDER_HTML_TEAMS, &folder))
    {
        finish_report_maker();
        return file_name;
    }
    TEMPLATES_ENGINE* page = get_template("team_fielding_stats_report_page.tpl", true, TEMPLATE_KIND_REPORT);
    add_head_bits(page);
    DATA_FILE* file = page ? page->open_target_file(folder, name.c_str()) : nullptr;
    if (!file)
    {
        finish_report_maker();
        return file_name;
    }
    TEMPLATES_ENGINE* data_header =
        get_template("team_fielding_stats_report_data_header.tpl", true, TEMPLATE_KIND_REPORT);
    // In both pairs index 0 is the ordinary layout and index 1 the catcher's. Header and line are
    // picked by the same test, so their columns stay in step.
    TEMPLATES_ENGINE* headers[2] = {
        get_template("team_fielding_stats_report_type1_header.tpl", true, TEMPLATE_KIND_REPORT),
        get_template("team_fielding_stats_report_type2_header.tpl", true, TEMPLATE_KIND_REPORT)};
    TEMPLATES_ENGINE* lines[2] = {
        get_template("team_fielding_stats_report_type1_line.tpl", true, TEMPLATE_KIND_REPORT),
        get_template("team_fielding_stats_report_type2_line.tpl", true, TEMPLATE_KIND_REPORT)};
    TEMPLATES_ENGINE* footer = get_template("team_fielding_stats_report_footer.tpl", true, TEMPLATE_KIND_REPORT);
    set_team_page_head(page, team, "Fielding Stats Report");

    // The players are collected once; each position totals them anew.
    PTRARRAY season_players(64);
    // This list stays unchanged through all positions; the second array below holds only the
    // players of the position in hand.
    collect_team_season_players(team_id, &season_players);
    PTRARRAY players(64);
    // Every total of the page is of the same season: its year is looked up once, not once
    // per player and position.
    const int32_t season_year = db->get_league_season_year(0);
    for (int32_t position = FIRST_POSITION; position <= LAST_POSITION; ++position)
    {
        const bool catcher = position == CATCHER;
        // A new string for each position, so no rows carry over from the table before.
        KWEL_STRING table("", REPORT_CONTENT_RESERVE);
        if (data_header)
        {
            data_header->clear_values();
            data_header->set_value(
                "TITLE",
                (std::string("Fielding, ") + get_position_string(static_cast<uint8_t>(position), true).c_str())
                    .c_str());
            // The title cell spans the whole table, so the number has to follow the column count
            // of the matching header template.
            data_header->set_value("COLSPAN", catcher ? "16" : "11");
            table.append(data_header->get_work_buffer());
        }
        if (TEMPLATES_ENGINE* header = headers[catcher ? 1 : 0])
            table.append(header->get_work_buffer());
        // Without this a player listed at the previous position would appear again here, even with
        // no game at this one.
        players.clear();
        // Only a player with a game at the position has a row: the others are left out
        // before the sort, which is stable, so the rows keep the order of the whole sort.
        for (int32_t i = 0; i < season_players.count; ++i)
        {
            PLAYER* player = static_cast<PLAYER*>(season_players.items[i]);
            // Replaces the player's previous totals with those for this team and position. A
            // shortstop who also played second base is totalled in both passes and gets a row in
            // each table where his games are above 0.
            player->total_fielding_stats_this_season(0, 0, team_id, position, -1, season_year);
            if (player->fielding_stats.g > 0)
                players.add(player);
        }
        players.sort(compare_players_by_position_games, 0);
        bool first_kind = true;
        TEMPLATES_ENGINE* line = lines[catcher ? 1 : 0];
        for (int32_t i = 0; line && i < players.count; ++i)
        {
            const PLAYER* player = static_cast<const PLAYER*>(players.items[i]);
            if (player->fielding_stats.g <= 0)
                continue;
            set_row(line, player, catcher, first_kind);
            table.append(line->get_work_buffer());
        }
        if (footer)
            table.append(footer->get_work_buffer());
        // Position 3 fills "Fielding_First_Base". The value is set even when nobody played the
        // position; the table then has its headings and footer but no rows.
        page->set_value(("Fielding_" + std::string(get_position_anchor_string(position).c_str())).c_str(),
                        table.c_str());
    }
    players.clear();
    // The common page parts come after the tables, and all values must be set before the buffer is
    // written and the file closed.
    page->set_value("PAGE_HEADER_WIDE", make_page_header_wide(team->league_id).c_str());
    set_page_footer_and_bottom_line(page);
    page->write_buffer_to_target_file(file);
    page->close_target_file(file);
    finish_report_maker();
    return file_name;
}
