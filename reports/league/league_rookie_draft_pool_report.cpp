/*
 * Writes one league's draft pool page, a table of batters and one of pitchers. One walk over the
 * database's players keeps those the pool test accepts, then each table takes its share of them by
 * position. Both tables are made as texts before the target file is opened, because a run that
 * holds marks compares a print of them with the one remembered for the page and leaves the file
 * alone when they match. Each way out calls finish_report_maker and answers the file name, whether
 * or not a page was written.
 */
#include "reports/league/league_rookie_draft_pool_report.h"

#include <iterator>
#include <string>

#include "model/database/database.h"
#include "model/players/player.h"
#include "model/world/league.h"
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
#include "util/number_texts.h"
#include "util/open_game.h"

namespace league_rookie_draft_pool_report_impl
{
constexpr int8_t DATE_FORM = 2;

// What the page shows besides its two tables: its own templates and the frame's.
constexpr const char* PAGE_TEMPLATES[] = {"league_rookie_draft_pool_report_page.tpl", "head_bits.tpl"};

// The two values of the flag split the pool without gap or overlap: whoever is not at
// POSITION_PITCHER counts as a batter. The list is emptied first because the caller uses the same
// one for both tables.
void collect(const PTRARRAY& pool, bool pitchers, PTRARRAY* list)
{
    list->clear();
    for (int32_t i = 0; i < pool.count; ++i)
    {
        auto* player = static_cast<PLAYER*>(pool.items[i]);
        if ((player->position == POSITION_PITCHER) == pitchers)
            list->add(player);
    }
}
} // namespace league_rookie_draft_pool_report_impl

bool is_in_rookie_draft_pool(const PLAYER* player, const LEAGUE* league)
{
    if (player == nullptr || league == nullptr || db == nullptr)
        return false;
    // The hidden, the retired and the deleted are in no list of the game, this one neither.
    if (player->is_deleted() || player->retired || player->hidden)
        return false;
    // A draft_league_id of 0 fits whichever league asks: such a player is in the pool of league
    // 100 and of league 200, while one with 100 passes this test for league 100 alone.
    if (player->draft_eligible && (player->draft_league_id == league->league_id || player->draft_league_id == 0))
        return true;
    // Without a present or a last league there is no league that could feed this one, so the
    // look-ups below are spared.
    if (player->league_id == 0 && player->last_league_id == 0)
        return false;
    // The present league decides; the last one steps in when the player has none or when its id
    // finds no league.
    const LEAGUE* own = player->league_id != 0 ? db->get_league(player->league_id) : nullptr;
    if (own == nullptr)
        own = db->get_league(player->last_league_id);
    // The age must be above the maximum, not equal to it: with a rules_age_maximum of 18, a player
    // who is 18 on the draft date stays out and one who is 19 is in.
    return own != nullptr && own->feeder_league_id == league->league_id &&
           player->get_age_at(league->draft_date) > own->rules_age_maximum;
}

KWEL_STRING make_league_rookie_draft_pool_report(int32_t league_id, int32_t scout_id)
{
    using namespace league_rookie_draft_pool_report_impl;
    const std::string name = "league_" + std::to_string(league_id) + "_rookie_draft_pool_report.html";
    KWEL_STRING file_name(name.c_str());
    report_file_needs_update();
    LEAGUE* league = db ? db->get_league(league_id) : nullptr;
    if (!league)
    {
        // Nothing is opened for a league that is not there, so no empty page is left.
        if (db)
            report_page_error("Wrong League ID in league report!");
        finish_report_maker();
        return file_name;
    }
    FOLDER folder;
    if (!get_report_folder(OPEN_GAME_FOLDER_HTML_LEAGUES, &folder))
    {
        finish_report_maker();
        return file_name;
    }
    // Within a run holding marks, the tables are made first: a page whose print is the one
    // its file was last written with is left as it stands. The templates' print fills and
    // clears the page's own template, so it comes before the page's values.
    const bool set_marks = get_report_run_serial() != 0 && report_page_marks_held();
    const uint64_t templates_print =
        set_marks
            ? get_report_templates_print(PAGE_TEMPLATES, static_cast<int32_t>(std::size(PAGE_TEMPLATES)))
            : 0;
    TEMPLATES_ENGINE* page = get_template("league_rookie_draft_pool_report_page.tpl", true, TEMPLATE_KIND_REPORT);
    add_head_bits(page);
    if (!page)
    {
        finish_report_maker();
        return file_name;
    }
    const KWEL_STRING title = get_scouted_title("League Rookie Draft Pool Report - Scouted by: ", scout_id);
    PTRARRAY pool(256);
    for (int32_t i = 0; i < db->players.count; ++i)
    {
        auto* player = static_cast<PLAYER*>(db->players.items[i]);
        if (is_in_rookie_draft_pool(player, league))
            pool.add(player);
    }
    TEMPLATES_ENGINE* footer =
        get_template("league_rookie_draft_pool_report_data_footer.tpl", true, TEMPLATE_KIND_REPORT);
    PTRARRAY list(256);
    const struct
    {
        const char* placeholder;
        const char* header;
        const char* line;
        SCOUTED_ROW_FORMAT format;
        bool pitchers;
    } tables[] = {
        {"BATTERS", "league_rookie_draft_pool_report_batters_header.tpl",
         "league_rookie_draft_pool_report_batters_line.tpl", SCOUTED_ROW_POTENTIAL_BATTING, false},
        {"PITCHERS", "league_rookie_draft_pool_report_pitchers_header.tpl",
         "league_rookie_draft_pool_report_pitchers_line.tpl", SCOUTED_ROW_POTENTIAL_PITCHING, true},
    };
    // The texts wait here until the file is open, since the decision to leave the page as it
    // stands needs them first.
    KWEL_STRING contents[std::size(tables)];
    PAGE_PRINT print;
    for (size_t k = 0; k < std::size(tables); ++k)
    {
        collect(pool, tables[k].pitchers, &list);
        contents[k] = make_scouted_ratings_table(get_template(tables[k].header, true, TEMPLATE_KIND_REPORT),
                                                 get_template(tables[k].line, true, TEMPLATE_KIND_REPORT),
                                                 footer, tables[k].format, &list, scout_id);
        if (set_marks)
            print.add(contents[k].c_str());
    }
    uint64_t page_print[2] = {};
    const int64_t key = get_report_page_key(REPORT_LEAGUE_ROOKIE_DRAFT_POOL_REPORT, league_id);
    std::string path;
    if (set_marks)
    {
        // The title and the templates' print go in beside the two tables, so the comparison covers
        // more than the rows of players.
        add_league_head_to_print(print, league, templates_print, title.c_str());
        print.finish(page_print);
        path = folder.get_path(name.c_str());
        if (report_page_stands(key, page_print, path))
        {
            finish_report_maker();
            return file_name;
        }
    }
    DATA_FILE* file = page->open_target_file(folder, name.c_str());
    // A file that could not be opened is remembered as not written, under the same key and print
    // as a written one.
    if (!file && set_marks)
        remember_report_page(key, page_print, path, false);
    if (file)
    {
        page->set_escaped_value("TITLE", title.c_str());
        page->set_value("LEAGUE_TITLE_BAR",
                        make_league_title_bar(league, get_world_date_text(DATE_FORM).c_str(), title.c_str()).c_str());
        page->set_escaped_value("LEAGUE_NAME", league->name.c_str());
        page->set_value("LEAGUE_ID", long_to_string(league_id));
        for (size_t k = 0; k < std::size(tables); ++k)
            page->set_value(tables[k].placeholder, contents[k].c_str());
        page->set_value("PAGE_HEADER_WIDE", make_page_header_wide(league_id).c_str());
        set_page_footer_and_bottom_line(page);
        bool written = page->write_buffer_to_target_file(file);
        // The close stands on the left of the && so that it runs even after a failed write; the
        // other way round, a failed write would leave the file open.
        written = page->close_target_file(file) && written;
        if (set_marks)
            remember_report_page(key, page_print, path, written);
    }
    finish_report_maker();
    return file_name;
}
