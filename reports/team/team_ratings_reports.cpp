/*
 * Builds a club's ratings pages from a short list of tables, each giving a placeholder, a part of
 * its template names and a kind. The two public functions differ in their table list, title and
 * report key; make_page does the work for both. Inside a report run it first takes a print of what
 * the page depends on and leaves if the page on disk still stands. Otherwise it fills one table
 * after another from the active roster and writes the page. The table lists must be static,
 * because the template names are kept by the address of their list.
 */
#include "reports/team/team_ratings_reports.h"

#include <map>
#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/players/player.h"
#include "model/teams/team.h"
#include "platform/folder.h"
#include "platform/ptrarray.h"
#include "reports/frame/report_page_frame.h"
#include "reports/report_sets/report_page_marks.h"
#include "reports/report_sets/report_run_team_index.h"
#include "reports/report_sets/report_setting_ids.h"
#include "reports/team/scouted_ratings_tables.h"
#include "text/template_cache.h"
#include "text/templates_engine.h"
#include "util/file_operations.h"
#include "util/open_game.h"

namespace team_ratings_reports_impl
{

// One table of a page. Its kind holds both the row format and the choice of players, so the same
// format can be shown for different groups.
struct TABLE
{
    const char* placeholder;
    const char* templates; // the name part between the page's name and _header.tpl / _line.tpl
    SCOUTED_TABLE_KIND kind;
};

// Refills the array from team->player_list, which the caller must have built beforehand. Setting
// the count to 0 drops the last table's players without touching them, and the roster's order is
// kept.
void collect(const TEAM* team, SCOUTED_TABLE_PLAYERS who, PTRARRAY* players)
{
    players->count = 0;
    for (int32_t i = 0; i < team->player_list.count; ++i)
    {
        auto* player = static_cast<PLAYER*>(team->player_list.items[i]);
        if (player != nullptr && is_in_scouted_table(player, who))
            players->add(player);
    }
}

// Every template a page of that kind may fill, the frame's head bits among them: made
// once, so the names keep their address for the run's templates print.
template <size_t N>
const std::vector<const char*>& template_names(const char* page_name, const TABLE (&tables)[N])
{
    struct NAMES
    {
        std::vector<std::string> texts;
        std::vector<const char*> names;
    };
    // Keyed by the address of the table list: a list on the stack could reuse an address and be
    // given another page's names. As this is a function template, each table count N has its own
    // map.
    static std::map<const void*, NAMES> kept;
    NAMES& made = kept[tables];
    if (made.names.empty())
    {
        const std::string prefix = std::string("team_") + page_name + "_";
        // Three fixed names and two for each table: the ratings report with four tables has 11,
        // the potential report with two has 7. With the page name "ratings_report", the table part
        // "batters" gives team_ratings_report_batters_header.tpl and
        // team_ratings_report_batters_line.tpl.
        made.texts = {prefix + "page.tpl", prefix + "data_footer.tpl", "head_bits.tpl"};
        for (const TABLE& table : tables)
        {
            made.texts.push_back(prefix + table.templates + "_header.tpl");
            made.texts.push_back(prefix + table.templates + "_line.tpl");
        }
        // The pointers are taken only when all the texts are in, since a growing vector moves its
        // strings and would leave earlier pointers dangling. Later entries do no harm, because a
        // std::map does not move its elements.
        for (const std::string& text : made.texts)
            made.names.push_back(text.c_str());
    }
    return made.names;
}

// N comes from the table list itself, so the array of kinds below has exactly one entry for each
// table. Every way out passes finish_report_maker.
template <size_t N>
KWEL_STRING make_page(int32_t team_id, int32_t scout_id, const char* page_name, const char* title_prefix,
                      const TABLE (&tables)[N], int32_t report_key)
{
    const std::string name = "team_" + std::to_string(team_id) + "_" + page_name + ".html";
    KWEL_STRING file_name(name.c_str());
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
    // Goes into the print as well as into the page's head, so a page whose title changes is
    // written again.
    const KWEL_STRING title = get_scouted_title(title_prefix, scout_id);
    // Marks belong to a run: outside one every page is written.
    const bool set_marks = get_report_run_serial() != 0 && report_page_marks_held();
    // Neither the key nor the file name holds the scout: a team has one such page, whoever scouted
    // it. The scout enters through the title and the scouted ratings in the print.
    const int64_t key = get_report_page_key(report_key, team_id);
    uint64_t page_print[2] = {};
    std::string path;
    PTRARRAY players(64);
    if (set_marks)
    {
        // All the page shows but the world's date in its head: each table's rows as the
        // scout sees the players.
        static PAGE_PRINT print;
        // Static and shared by the calls with the same number of tables, so the last page's data
        // must go first.
        print.clear();
        const std::vector<const char*>& names = template_names(page_name, tables);
        print.add(static_cast<int64_t>(
            get_report_templates_print(names.data(), static_cast<int32_t>(names.size()))));
        add_team_head_to_print(print, team, title.c_str());
        // The tables are the roster's players split by position, in name order.
        team->build_active_roster_player_list();
        SCOUTED_TABLE_KIND kinds[N];
        for (size_t i = 0; i < N; ++i)
        {
            print.add(tables[i].placeholder);
            kinds[i] = tables[i].kind;
        }
        // One list of the whole active roster serves the print; the kinds passed with it tell
        // which tables the page has.
        collect(team, SCOUTED_TABLE_EVERYONE, &players);
        add_scouted_players_to_print(print, &players, scout_id, kinds, static_cast<int32_t>(N));
        add_page_frame_to_print(print, team->league_id);
        print.finish(page_print);
        path = folder.get_path(name.c_str());
        if (report_page_stands(key, page_print, path))
        {
            players.count = 0;
            finish_report_maker();
            return file_name;
        }
    }
    const std::string prefix = std::string("team_") + page_name + "_";
    TEMPLATES_ENGINE* page = get_template((prefix + "page.tpl").c_str(), true, TEMPLATE_KIND_REPORT);
    add_head_bits(page);
    DATA_FILE* file = page ? page->open_target_file(folder, name.c_str()) : nullptr;
    bool written = false;
    if (file)
    {
        set_team_page_head(page, team, title.c_str());
        TEMPLATES_ENGINE* footer = get_template((prefix + "data_footer.tpl").c_str(), true, TEMPLATE_KIND_REPORT);
        // Built here as well, because outside a run the branch above, which also builds it, is not
        // entered.
        team->build_active_roster_player_list();
        for (const TABLE& table : tables)
        {
            TEMPLATES_ENGINE* header = get_template((prefix + table.templates + "_header.tpl").c_str(), true,
                                                    TEMPLATE_KIND_REPORT);
            TEMPLATES_ENGINE* line =
                get_template((prefix + table.templates + "_line.tpl").c_str(), true, TEMPLATE_KIND_REPORT);
            // The one array is refilled for each table, so a table must be finished before the
            // next is collected.
            collect(team, table.kind.players, &players);
            page->set_value(
                table.placeholder,
                make_scouted_ratings_table(header, line, footer, table.kind.format, &players, scout_id)
                    .c_str());
        }
        page->set_value("PAGE_HEADER_WIDE", make_page_header_wide(team->league_id).c_str());
        set_page_footer_and_bottom_line(page);
        written = page->write_buffer_to_target_file(file);
        // Closing comes before the && so that a failed write does not leave the file open.
        written = page->close_target_file(file) && written;
    }
    players.count = 0;
    // A page whose writing failed is made again next time.
    if (set_marks)
        remember_report_page(key, page_print, path, written);
    finish_report_maker();
    return file_name;
}
} // namespace team_ratings_reports_impl

KWEL_STRING make_team_ratings_report(int32_t team_id, int32_t scout_id)
{
    using namespace team_ratings_reports_impl;
    static constexpr TABLE tables[] = {
        {"BATTERS", "batters", {SCOUTED_ROW_CURRENT_BATTING, SCOUTED_TABLE_BATTERS}},
        {"PITCHERS", "pitchers", {SCOUTED_ROW_CURRENT_PITCHING, SCOUTED_TABLE_PITCHERS}},
        {"FIELDING_RATINGS", "fielding_ratings", {SCOUTED_ROW_FIELDING, SCOUTED_TABLE_EVERYONE}},
        {"FIELDING_POSITION_RATINGS",
         "fielding_position_ratings",
         {SCOUTED_ROW_FIELDING_POSITIONS, SCOUTED_TABLE_EVERYONE}},
    };
    return make_page(team_id, scout_id, "ratings_report", "Player Ratings Report - Scouted by: ", tables,
                     REPORT_TEAM_RATINGS_REPORT);
}

KWEL_STRING make_team_potential_ratings_report(int32_t team_id, int32_t scout_id)
{
    using namespace team_ratings_reports_impl;
    // The batting table takes SCOUTED_TABLE_EVERYONE here, so a pitcher is listed in it and again
    // in the pitchers' table. The ratings report limits its batting table to
    // SCOUTED_TABLE_BATTERS.
    static constexpr TABLE tables[] = {
        {"BATTERS", "batters", {SCOUTED_ROW_POTENTIAL_BATTING, SCOUTED_TABLE_EVERYONE}},
        {"PITCHERS", "pitchers", {SCOUTED_ROW_POTENTIAL_PITCHING, SCOUTED_TABLE_PITCHERS}},
    };
    return make_page(team_id, scout_id, "potential_ratings_report",
                     "Player Potential Ratings Report - Scouted by: ", tables,
                     REPORT_TEAM_POTENTIAL_RATINGS_REPORT);
}
