/*
 * Builds a team's roster page as blocks of player rows and writes it to the team report folder.
 * One walk over the team's sorted player list serves two ends: make_block turns it into page text,
 * and add_block_to_print folds the same titles, headings and rows into a print of the content.
 * During a report run the print is taken first, and a page that still stands under it is not
 * written again. The blocks share the team's single player_list, so one must be finished before
 * the next is built.
 */
#include "reports/team/team_roster_page.h"

#include <string>

#include "model/database/database.h"
#include "model/players/player.h"
#include "model/players/player_column_comparators.h"
#include "model/teams/team.h"
#include "model/world/league.h"
#include "platform/folder.h"
#include "platform/ptrarray.h"
#include "reports/frame/report_page_frame.h"
#include "reports/league/league_players_page.h"
#include "reports/report_sets/report_page_marks.h"
#include "reports/report_sets/report_run_team_index.h"
#include "reports/report_sets/report_setting_ids.h"
#include "text/template_cache.h"
#include "text/templates_engine.h"
#include "util/file_operations.h"
#include "util/number_texts.h"
#include "util/open_game.h"

namespace team_roster_page_impl
{
// The values index GROUP_TITLES, so the two must keep the same order and length.
enum ROSTER_GROUP : int32_t
{
    GROUP_NONE = 0,
    GROUP_PITCHERS,
    GROUP_CATCHERS,
    GROUP_INFIELDERS,
    GROUP_OUTFIELDERS,
};
constexpr const char* GROUP_TITLES[] = {"", "Pitchers", "Catchers", "Infielders", "Outfielders"};

// Sorts a player into a heading group by his position number. Any number outside 0 to 6 counts as
// an outfielder.
ROSTER_GROUP group_of(const PLAYER* player, ROSTER_GROUP before)
{
    switch (player->position)
    {
    case 0:
        // Position 0 names no group of its own: the player stays under the heading already open,
        // or under none if he comes first.
        return before;
    case 1:
        return GROUP_PITCHERS;
    case 2:
        return GROUP_CATCHERS;
    case 3:
    case 4:
    case 5:
    case 6:
        return GROUP_INFIELDERS;
    default:
        return GROUP_OUTFIELDERS;
    }
}

// Any of these may be null. A missing header or footer is left out of the block, and a missing
// line template drops the group headings along with the rows.
struct ROSTER_TEMPLATES
{
    TEMPLATES_ENGINE* block_header;
    TEMPLATES_ENGINE* group_header;
    TEMPLATES_ENGINE* line;
    TEMPLATES_ENGINE* footer;
};

void append_heading(KWEL_STRING& text, TEMPLATES_ENGINE* heading, const char* title)
{
    if (heading == nullptr)
        return;
    // The same template serves several headings, so values from its last use are cleared before
    // the new title is set.
    heading->clear_values();
    heading->set_value("TITLE", title);
    text.append(heading->get_work_buffer());
}

// The team's working list of a block sorted by position, each player in turn after the
// group heading he opens, if any (one "Player" heading on the disabled list).
template <typename HEADING, typename ROW>
void walk_block(TEAM* team, void (TEAM::*build)(), bool grouped, HEADING heading, ROW row)
{
    (team->*build)();
    // Sorting by position brings the players of a group together; a heading opens at each change
    // of group, so an unsorted list would repeat headings.
    team->player_list.sort(compare_players_by_position, 1);
    ROSTER_GROUP group = GROUP_NONE;
    for (int32_t i = 0; i < team->player_list.count; ++i)
    {
        PLAYER* player = static_cast<PLAYER*>(team->player_list.items[i]);
        if (player == nullptr)
            continue;
        if (grouped)
        {
            const ROSTER_GROUP now = group_of(player, group);
            // For positions 0, 1, 1, 2 the first player gets no heading, the second opens
            // "Pitchers", the third adds none and the fourth opens "Catchers".
            if (now != GROUP_NONE && now != group)
                heading(GROUP_TITLES[now]);
            group = now;
        }
        else if (i == 0)
            heading("Player");
        row(i, player);
    }
}

// One block: its header, the lines under their group headings, the footer.
KWEL_STRING make_block(TEAM* team, const ROSTER_TEMPLATES& t, const char* title, void (TEAM::*build)(),
                       bool grouped)
{
    KWEL_STRING text("", 16384);
    append_heading(text, t.block_header, title);
    bool first_kind = true;
    if (t.line)
        walk_block(
            team, build, grouped, [&](const char* heading) { append_heading(text, t.group_header, heading); },
            [&](int32_t, PLAYER* player)
            {
                set_player_list_row(t.line, player, first_kind);
                t.line->set_value("Uniform Number", long_to_string(player->uniform_number));
                text.append(t.line->get_work_buffer());
            });
    else
    {
        (team->*build)();
        // Without a line template nothing is walked, but the team's list is still left built and
        // sorted as walk_block would leave it.
        team->player_list.sort(compare_players_by_position, 1);
    }
    if (t.footer)
    {
        t.footer->clear_values();
        text.append(t.footer->get_work_buffer());
    }
    return text;
}

// What make_block shows of a block, folded into the page's print: its title, its
// headings and its players' rows.
void add_block_to_print(PAGE_PRINT& print, TEAM* team, const char* title, void (TEAM::*build)(), bool grouped)
{
    // Uses the same walk as make_block, so a change of order, group or heading alters the print
    // too. Anything new shown in a row must also be added here, or an outdated page could be taken
    // as current.
    print.add(title);
    walk_block(
        team, build, grouped, [&](const char* heading) { print.add(heading); },
        [&](int32_t i, PLAYER* player)
        {
            // The index ties each row to its place in the list.
            print.add(int64_t{i});
            add_player_list_row_to_print(print, player);
            print.add(int64_t{player->uniform_number});
        });
}

// The templates whose print goes into the page's print. One used by the page but not listed here
// could change without the page being made again.
constexpr const char* PAGE_TEMPLATES[] = {
    "team_roster_page.tpl",
    "team_roster_page_data_block_header.tpl",
    "team_roster_page_data_header.tpl",
    "team_roster_page_data_line.tpl",
    "team_roster_page_data_footer.tpl",
    "head_bits.tpl",
};
} // namespace team_roster_page_impl

// Answers the file name on every path, even when nothing was written, and calls
// finish_report_maker before each return. Team 12 gives "team_12_roster_page.html".
KWEL_STRING make_team_roster_page(int32_t team_id)
{
    using namespace team_roster_page_impl;
    const std::string name = "team_" + std::to_string(team_id) + "_roster_page.html";
    KWEL_STRING file_name(name.c_str());
    report_file_needs_update();
    TEAM* team = db ? db->get_team(team_id) : nullptr;
    if (!team)
    {
        // Nothing is opened for a team that is not there, so no empty page is left.
        if (db)
            report_page_error("Wrong Team ID in team roster page");
        finish_report_maker();
        return file_name;
    }
    FOLDER folder;
    if (!get_report_folder(OPEN_GAME_FOLDER_HTML_TEAMS, &folder))
    {
        finish_report_maker();
        return file_name;
    }
    const LEAGUE* league = db->get_league(team->league_id);
    // The secondary limit of a league with a parent is the parent's.
    const LEAGUE* rules =
        league && league->parent_league_id > 0 ? db->get_league(league->parent_league_id) : league;
    // Only a team without a parent team, in a league without a feeder league id, shows more than
    // the active roster. A team whose league is not found passes the league half of the test.
    const bool own_players =
        team->parent_team_id == 0 && (league == nullptr || league->feeder_league_id == 0);
    // Needs a league to take the rules from; a limit of 0 means no such block.
    const bool forty_men = own_players && rules && rules->rules_secondary_roster_limit != 0;
    // Marks belong to a run: outside one every page is written.
    const bool set_marks = get_report_run_serial() != 0 && report_page_marks_held();
    const int64_t key = get_report_page_key(REPORT_TEAM_ROSTER_PAGE, team_id);
    uint64_t page_print[2] = {};
    std::string path;
    if (set_marks)
    {
        // All the page shows but the world's date in its head.
        static PAGE_PRINT print;
        // The print is static and keeps its content between calls, so it must be emptied before
        // each page.
        print.clear();
        print.add(static_cast<int64_t>(
            get_report_templates_print(PAGE_TEMPLATES, static_cast<int32_t>(std::size(PAGE_TEMPLATES)))));
        add_team_head_to_print(print, team, "Roster Page");
        // The blocks are added under the same conditions, titles and build methods as when the
        // page is written below. The two sequences must be changed together.
        add_block_to_print(print, team, "Active Roster", &TEAM::build_active_roster_player_list, true);
        if (forty_men)
            add_block_to_print(print, team, "40-Man Roster", &TEAM::build_40_man_player_list, true);
        if (own_players)
            add_block_to_print(print, team, "Disabled List", &TEAM::build_disabled_list_player_list, false);
        add_page_frame_to_print(print, team->league_id);
        print.finish(page_print);
        path = folder.get_path(name.c_str());
        // The page on disk still matches, so the templates are not filled and the file is not
        // opened.
        if (report_page_stands(key, page_print, path))
        {
            finish_report_maker();
            return file_name;
        }
    }
    TEMPLATES_ENGINE* page = get_template("team_roster_page.tpl", true, TEMPLATE_KIND_REPORT);
    add_head_bits(page);
    DATA_FILE* file = page ? page->open_target_file(folder, name.c_str()) : nullptr;
    bool written = false;
    if (file)
    {
        // Fetched only once the target file is open, and shared by all the blocks.
        const ROSTER_TEMPLATES t = {
            get_template("team_roster_page_data_block_header.tpl", true, TEMPLATE_KIND_REPORT),
            get_template("team_roster_page_data_header.tpl", true, TEMPLATE_KIND_REPORT),
            get_template("team_roster_page_data_line.tpl", true, TEMPLATE_KIND_REPORT),
            get_template("team_roster_page_data_footer.tpl", true, TEMPLATE_KIND_REPORT),
        };
        set_team_page_head(page, team, "Roster Page");
        page->set_value(
            "Active_Roster",
            make_block(team, t, "Active Roster", &TEAM::build_active_roster_player_list, true).c_str());
        if (forty_men)
            page->set_value(
                "40_Men_Roster",
                make_block(team, t, "40-Man Roster", &TEAM::build_40_man_player_list, true).c_str());
        if (own_players)
            page->set_value(
                "Disabled_List",
                make_block(team, t, "Disabled List", &TEAM::build_disabled_list_player_list, false).c_str());
        page->set_value("PAGE_HEADER_WIDE", make_page_header_wide(team->league_id).c_str());
        set_page_footer_and_bottom_line(page);
        written = page->write_buffer_to_target_file(file);
        // The close stands first in the expression so that it runs even when the write failed; the
        // page counts as written only if both succeeded.
        written = page->close_target_file(file) && written;
    }
    // A page whose writing failed is made again next time.
    if (set_marks)
        remember_report_page(key, page_print, path, written);
    finish_report_maker();
    return file_name;
}
