/*
 * Fills report templates with an organisation's prospects and farm hands and writes them into the
 * teams folder as two pages. The prospects page gathers candidates, orders them and, inside a
 * report run, compares a print of its contents with the mark kept for it, so an unchanged page is
 * left alone. The farm page has no such check: it is built by appending one filled template after
 * another to an open file, affiliate by affiliate. Both makers begin with report_file_needs_update
 * and pass finish_report_maker on every way out. The rows work on the database's own players, not
 * on copies.
 */
#include "reports/team/team_prospect_pages.h"

#include <cstdio>
#include <string>
#include <unordered_map>
#include <vector>

#include "model/database/database.h"
#include "model/people/scouting_tasks.h"
#include "model/players/player.h"
#include "model/players/player_values.h"
#include "model/teams/team.h"
#include "model/world/league.h"
#include "platform/folder.h"
#include "platform/ptrarray.h"
#include "reports/frame/report_page_frame.h"
#include "reports/report_sets/report_page_marks.h"
#include "reports/report_sets/report_run_team_index.h"
#include "reports/report_sets/report_setting_ids.h"
#include "reports/team/prospect_tables.h"
#include "reports/team/scouted_ratings_tables.h"
#include "text/template_cache.h"
#include "text/templates_engine.h"
#include "util/baseball_code_texts.h"
#include "util/file_operations.h"
#include "util/number_texts.h"
#include "util/open_game.h"

namespace team_prospect_pages_impl
{
constexpr int32_t TEAM_PLACES = 20;
constexpr int32_t VSA = -1;
constexpr int32_t ROW_RESERVE = 32768;

// The mask keeps the low 24 bits, so a negative or wider number still gives six hex digits: 255
// becomes #0000FF and -1 becomes #FFFFFF. The text is seven characters and a terminator, which
// fits the buffer.
std::string colour_of(int32_t colour)
{
    char text[16];
    std::snprintf(text, sizeof text, "#%06lX", static_cast<unsigned long>(colour) & 0xFFFFFFUL);
    return text;
}

// The affiliate's head: its name, colours, logo, record, league and level.
void set_affiliate_head(TEMPLATES_ENGINE* start, const TEAM* affiliate)
{
    start->clear_values();
    start->set_escaped_value("TEAM_NAME", affiliate->get_name(true).c_str());
    start->set_value("TEAM_ID", long_to_string(affiliate->team_id));
    start->set_value("LEAGUE_ID", long_to_string(affiliate->league_id));
    start->set_value("TEAM_BG_COLOR", colour_of(affiliate->get_background_color()).c_str());
    start->set_value("TEAM_FG_COLOR", colour_of(affiliate->get_text_color()).c_str());
    start->set_value("TEAM_LOGO", get_report_image_url(affiliate->logo_file.c_str()).c_str());
    const TEAM_RECORD& record = affiliate->record;
    const int32_t games = record.w + record.l;
    // Worked out from wins and losses here, not read from the record: 60 wins and 40 losses give
    // 0.6. A club that has no decision yet gets 0.0 instead of a division by zero, and the cast
    // keeps the division from being a whole-number one.
    const double pct = games > 0 ? static_cast<double>(record.w) / games : 0.0;
    const std::string text =
        std::to_string(record.w) + "-" + std::to_string(record.l) + ", " + get_double_string(pct, 3).c_str();
    start->set_value("RECORD", text.c_str());
    start->set_escaped_value("LEAGUE", db->get_league_name(affiliate->league_id).c_str());
    const LEAGUE* league = db->get_league(affiliate->league_id);
    // An affiliate whose league is not found is shown with the text of level 0.
    start->set_value("LEVEL", get_league_level_string(league ? league->league_level : 0, false).c_str());
}

// One farm hand's row: the scouts' view and his values as his true ratings give them
// for the time of the row only, so the page changes nothing the game keeps.
void append_farm_row(KWEL_STRING& rows, TEMPLATES_ENGINE* line, PLAYER* player, const LEAGUE* organisation_league,
                     int32_t level, const TEAM* affiliate, bool& shade)
{
    // Stands before the scouting report is applied and lives until the function returns, so it
    // spans every change made to the player's shown ratings in between.
    const SHOWN_RATINGS_KEEPER keep(player);
    // A full copy, because calculate_values below works on the player himself. It is written back
    // in the last statement, so a return put in between would leave the recalculated values in the
    // game.
    const PLAYER_VALUES values = player->values;
    apply_scouting_report(player->id, VSA);
    player->calculate_values(nullptr, nullptr, false, false);
    line->clear_values();
    const TEAM* team = db->get_team(player->team_id);
    if (player->position == POSITION_PITCHER)
    {
        // Totals and cell setter are chosen by the same position test with which the caller picked
        // the line template; the two choices have to agree, or a batter's line would be filled
        // with a pitcher's cells.
        player->total_pitching_stats_this_season(player->league_id, 0, 0, 1, -1);
        set_pitcher_prospect_cells(line, player, team);
    }
    else
    {
        player->total_batting_stats_this_season(player->league_id, 0, 0, 1, -1);
        set_batter_prospect_cells(line, player, team);
    }
    // Asked for while the scouted ratings and the recalculated values are still in place. The
    // level is the affiliate's, while the league is that of the parent club.
    line->set_escaped_value("Suggestion",
                            get_level_suggestion_string(player, organisation_league, level, affiliate).c_str());
    // CLASS is set on every second row only. The flag belongs to the caller, so the stripes carry
    // on from one call to the next.
    if (shade)
        line->set_value("CLASS", "g");
    shade = !shade;
    rows.append(line->get_work_buffer());
    player->values = values;
}

// Every organisation's players in database order, from one walk of the players per run:
// each club's prospects page would otherwise walk the whole database for its own few.
using ORGANISATION_PLAYERS = std::unordered_map<int32_t, std::vector<PLAYER*>>;

// The key is unused because a single map serves every organisation. Clearing first keeps a
// refilled map from listing a player twice, and empty database slots are passed over. The map
// holds plain pointers to the database's players and owns none of them.
void collect_organisation_players(int32_t, ORGANISATION_PLAYERS* of_organisation)
{
    of_organisation->clear();
    for (int32_t i = 0; i < db->players.count; ++i)
        if (auto* player = static_cast<PLAYER*>(db->players.items[i]))
            (*of_organisation)[player->organization_id].push_back(player);
}

// Both ways of gathering go through this test. The organisation check decides in the full walk; in
// a run it also drops a player who left the organisation after the map was made. Besides adding
// him, it writes list_level on the player, 0 when his league is not found.
void add_prospect(PTRARRAY* list, PLAYER* player, int32_t team_id)
{
    if (player == nullptr || player->organization_id != team_id || !is_prospect_candidate(player))
        return;
    const LEAGUE* own = db->get_league(player->league_id);
    player->list_level = own ? own->league_level : 0;
    list->add(player);
}

// Outside a run, where the serial is 0, nothing may be kept, so the whole database is walked for
// this one team. Inside a run the first call builds the map and later calls only look up their
// team. Both ways add players in database order, and a team without players leaves the list as it
// was.
void collect_prospect_candidates(int32_t team_id, PTRARRAY* list)
{
    if (get_report_run_serial() == 0)
    {
        for (int32_t i = 0; i < db->players.count; ++i)
            add_prospect(list, static_cast<PLAYER*>(db->players.items[i]), team_id);
        return;
    }
    static REPORT_RUN_KEPT<int32_t, ORGANISATION_PLAYERS> kept;
    const ORGANISATION_PLAYERS& of_organisation = kept.get(0, collect_organisation_players);
    const auto found = of_organisation.find(team_id);
    if (found != of_organisation.end())
        for (PLAYER* player : found->second)
            add_prospect(list, player, team_id);
}

// These names feed the page's print, so an edit to one of the templates makes the page be written
// again. A line template added to the page must be listed here too, or editing it would leave the
// old page standing.
constexpr const char* TOP_PROSPECTS_TEMPLATES[] = {
    "team_top_prospects.tpl",
    "team_top_prospects_batters_line.tpl",
    "team_top_prospects_pitchers_line.tpl",
    "head_bits.tpl",
};

// Handed to the print and to the table maker alike, so both find a player's team by the same rule.
const TEAM* team_of_player(const PLAYER* player)
{
    return db->get_team(player->team_id);
}
} // namespace team_prospect_pages_impl

// Gathers and orders first, then compares prints, and fills the page only if the old one does not
// stand. The line templates are fetched early because the print takes them as well; the page
// template is fetched only when the page is really written.
KWEL_STRING make_team_top_prospects_page(int32_t team_id)
{
    using namespace team_prospect_pages_impl;
    const std::string name = "team_" + std::to_string(team_id) + "_top_prospects.html";
    KWEL_STRING file_name(name.c_str());
    // The answer is not used here: whether the page may stay is decided by the print further down.
    report_file_needs_update();
    TEAM* team = db ? db->get_team(team_id) : nullptr;
    FOLDER folder;
    if (!team || !get_report_folder(OPEN_GAME_FOLDER_HTML_TEAMS, &folder))
    {
        finish_report_maker();
        return file_name;
    }
    const LEAGUE* league = db->get_league(team->league_id);
    PTRARRAY list(64);
    collect_prospect_candidates(team_id, &list);
    // Without its league the team has no season to rank by: the world's year stands in.
    order_prospect_list(&list, league ? league->season_year : db->get_league_season_year(team->league_id));
    TEMPLATES_ENGINE* batter_line =
        get_template("team_top_prospects_batters_line.tpl", true, TEMPLATE_KIND_REPORT);
    TEMPLATES_ENGINE* pitcher_line =
        get_template("team_top_prospects_pitchers_line.tpl", true, TEMPLATE_KIND_REPORT);
    // Marks belong to a run: outside one every page is written.
    const bool set_marks = get_report_run_serial() != 0 && report_page_marks_held();
    const int64_t key = get_report_page_key(REPORT_TEAM_TOP_PROSPECTS_PAGE, team_id);
    uint64_t page_print[2] = {};
    std::string path;
    if (set_marks)
    {
        // All the page shows but the world's date in its head.
        static PAGE_PRINT print;
        // The print object is static and still holds the page made before this one, so it must be
        // emptied before anything is added.
        print.clear();
        print.add(static_cast<int64_t>(get_report_templates_print(
            TOP_PROSPECTS_TEMPLATES, static_cast<int32_t>(std::size(TOP_PROSPECTS_TEMPLATES)))));
        add_team_head_to_print(print, team, "VSA Top Prospects");
        print.add(int64_t{team->league_id});
        // Takes the same list, number of places, templates and team rule as make_prospect_tables
        // below. If the two calls drifted apart, a page could be left standing although its tables
        // had changed.
        add_prospect_tables_to_print(print, &list, TEAM_PLACES, batter_line, pitcher_line, team_of_player);
        add_page_frame_to_print(print, team->league_id);
        print.finish(page_print);
        path = folder.get_path(name.c_str());
        if (report_page_stands(key, page_print, path))
        {
            list.clear();
            finish_report_maker();
            return file_name;
        }
    }
    TEMPLATES_ENGINE* page = get_template("team_top_prospects.tpl", true, TEMPLATE_KIND_REPORT);
    add_head_bits(page);
    DATA_FILE* file = page ? page->open_target_file(folder, name.c_str()) : nullptr;
    bool written = false;
    if (file)
    {
        set_team_page_head(page, team, "VSA Top Prospects");
        page->set_value("LEAGUE_ID", long_to_string(team->league_id));
        KWEL_STRING batters, pitchers;
        make_prospect_tables(&list, TEAM_PLACES, batter_line, pitcher_line, team_of_player, &batters,
                             &pitchers);
        page->set_value("LINES_BATTERS", batters.c_str());
        page->set_value("LINES_PITCHERS", pitchers.c_str());
        page->set_value("PAGE_HEADER_WIDE", make_page_header_wide(team->league_id).c_str());
        set_page_footer_and_bottom_line(page);
        written = page->write_buffer_to_target_file(file);
        // The close comes first in the expression so that the file is closed even after a failed
        // write; the other way round, the && would skip it.
        written = page->close_target_file(file) && written;
    }
    list.clear();
    // A page whose writing failed is made again next time.
    if (set_marks)
        remember_report_page(key, page_print, path, written);
    finish_report_maker();
    return file_name;
}

// The file stays open under the start template from the head to the end, while the other templates
// append their parts. Each affiliate gives a start part with its batters, a middle part with its
// pitchers and an end part, in that order.
KWEL_STRING make_team_minor_league_system_report(int32_t team_id)
{
    using namespace team_prospect_pages_impl;
    const std::string name = "team_" + std::to_string(team_id) + "_minor_league_system.html";
    KWEL_STRING file_name(name.c_str());
    report_file_needs_update();
    TEAM* team = db ? db->get_team(team_id) : nullptr;
    const LEAGUE* organisation_league = team ? db->get_league(team->league_id) : nullptr;
    FOLDER folder;
    if (!organisation_league || !get_report_folder(OPEN_GAME_FOLDER_HTML_TEAMS, &folder))
    {
        finish_report_maker();
        return file_name;
    }
    TEMPLATES_ENGINE* start = get_template("team_minor_league_system_report_start.tpl", true, TEMPLATE_KIND_REPORT);
    add_head_bits(start);
    DATA_FILE* file = start ? start->open_target_file(folder, name.c_str()) : nullptr;
    if (file)
    {
        set_team_page_head(start, team, "Minor League System Report");
        start->set_value("LEAGUE_ID", long_to_string(team->league_id));
        start->set_value("PAGE_HEADER_WIDE", make_page_header_wide(team->league_id).c_str());
        // The head has to reach the file before the first affiliate's part, since parts are only
        // ever added at the end.
        start->append_buffer_to_file(file);

        TEMPLATES_ENGINE* team_start =
            get_template("team_minor_league_system_report_team_start.tpl", true, TEMPLATE_KIND_REPORT);
        TEMPLATES_ENGINE* team_middle =
            get_template("team_minor_league_system_report_team_middle.tpl", true, TEMPLATE_KIND_REPORT);
        TEMPLATES_ENGINE* team_end =
            get_template("team_minor_league_system_report_team_end.tpl", true, TEMPLATE_KIND_REPORT);
        TEMPLATES_ENGINE* batter_line =
            get_template("team_minor_league_system_report_batters_line.tpl", true, TEMPLATE_KIND_REPORT);
        TEMPLATES_ENGINE* pitcher_line =
            get_template("team_minor_league_system_report_pitchers_line.tpl", true, TEMPLATE_KIND_REPORT);
        PTRARRAY affiliates(20);
        team->get_affiliates_sorted(&affiliates);
        KWEL_STRING rows("", ROW_RESERVE);
        for (int32_t a = 0; a < affiliates.count; ++a)
        {
            auto* affiliate = static_cast<TEAM*>(affiliates.items[a]);
            if (affiliate == nullptr)
                continue;
            const LEAGUE* league = db->get_league(affiliate->league_id);
            const int32_t level = league ? league->league_level : 0;
            affiliate->build_roster_player_list();
            // The shading runs on from the batters into the pitchers of one affiliate.
            bool shade = true;
            // Two passes over the same list: the first takes everyone but the pitchers, the second
            // the pitchers. The order matters, as the batters' part also carries the affiliate's
            // head.
            for (const bool pitchers : {false, true})
            {
                rows = "";
                TEMPLATES_ENGINE* line = pitchers ? pitcher_line : batter_line;
                // Without its line template the half has no rows, but its part is still written,
                // so the layout of the page holds.
                for (int32_t i = 0; line && i < affiliate->player_list.count; ++i)
                {
                    auto* player = static_cast<PLAYER*>(affiliate->player_list.items[i]);
                    if (player != nullptr && (player->position == POSITION_PITCHER) == pitchers)
                        append_farm_row(rows, line, player, organisation_league, level, affiliate, shade);
                }
                TEMPLATES_ENGINE* part = pitchers ? team_middle : team_start;
                if (!part)
                    continue;
                if (pitchers)
                    part->clear_values();
                else
                    set_affiliate_head(part, affiliate);
                part->set_value(pitchers ? "LINES_PITCHERS" : "LINES_BATTERS", rows.c_str());
                part->append_buffer_to_file(file);
            }
            if (team_end)
            {
                team_end->clear_values();
                team_end->append_buffer_to_file(file);
            }
        }
        if (TEMPLATES_ENGINE* end = get_template("team_minor_league_system_report_end.tpl", true, TEMPLATE_KIND_REPORT))
        {
            end->clear_values();
            set_page_footer_and_bottom_line(end);
            end->append_buffer_to_file(file);
        }
        // Closed through the template that opened it, after the last part is in.
        start->close_target_file(file);
    }
    finish_report_maker();
    return file_name;
}
