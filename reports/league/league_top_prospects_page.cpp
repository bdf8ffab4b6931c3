/*
 * Writes a league's prospect page from one walk over all players. Those whose organisation is in
 * the league and who pass is_prospect_candidate go into one list, which order_prospect_list puts
 * in order and make_prospect_tables turns into batter and pitcher rows. Each listed player is
 * given his list_level before the ordering; it is a field of the player himself that other
 * rankings overwrite too, so it is set afresh here.
 */
#include "reports/league/league_top_prospects_page.h"

#include <string>

#include "model/database/database.h"
#include "model/players/player.h"
#include "model/teams/team.h"
#include "model/world/league.h"
#include "platform/folder.h"
#include "platform/ptrarray.h"
#include "reports/frame/report_page_frame.h"
#include "reports/team/prospect_tables.h"
#include "text/template_cache.h"
#include "text/templates_engine.h"
#include "util/file_operations.h"
#include "util/open_game.h"

namespace league_top_prospects_page_impl
{
// Limits the places handed to make_prospect_tables, not the list, which holds every candidate.
constexpr int32_t LEAGUE_PLACES = 100;
constexpr int8_t DATE_FORM = 2;

// The club whose organisation the player belongs to, when it is of the league.
const TEAM* organisation_of(const PLAYER* player, int32_t league_id)
{
    if (player->organization_id <= 0)
        return nullptr;
    const TEAM* team = db->get_team(player->organization_id);
    return team != nullptr && team->league_id == league_id ? team : nullptr;
}
} // namespace league_top_prospects_page_impl

KWEL_STRING make_league_top_prospects_page(int32_t league_id)
{
    using namespace league_top_prospects_page_impl;
    const std::string name = "league_" + std::to_string(league_id) + "_top_prospects.html";
    KWEL_STRING file_name(name.c_str());
    report_file_needs_update();
    LEAGUE* league = db ? db->get_league(league_id) : nullptr;
    FOLDER folder;
    // Leaves before a template is fetched, but still calls finish_report_maker as the full route
    // does.
    if (!league || !get_report_folder(OPEN_GAME_FOLDER_HTML_LEAGUES, &folder))
    {
        finish_report_maker();
        return file_name;
    }
    TEMPLATES_ENGINE* page = get_template("league_top_100_prospects.tpl", true, TEMPLATE_KIND_REPORT);
    add_head_bits(page);
    // A missing template and a target that cannot be opened both end as a null file, which skips
    // the whole page.
    DATA_FILE* file = page ? page->open_target_file(folder, name.c_str()) : nullptr;
    if (file)
    {
        page->set_value("LEAGUE_FG_COLOR", "#FFFFFF");
        page->set_value("LEAGUE_BG_COLOR", "#15203E");
        page->set_escaped_value("DATE", get_world_date_text(DATE_FORM).c_str());
        page->set_escaped_value("LEAGUE_NAME", league->name.c_str());
        page->set_value("TITLE", "VSA Top 100 Prospects");
        PTRARRAY list(256);
        for (int32_t i = 0; i < db->players.count; ++i)
        {
            auto* player = static_cast<PLAYER*>(db->players.items[i]);
            if (player == nullptr || organisation_of(player, league_id) == nullptr || !is_prospect_candidate(player))
                continue;
            player->list_level = player->get_level_played_most(league->season_year);
            // A level of 0 is replaced by that of the league the player is in now; it stays 0 when
            // that league is not found.
            if (player->list_level == 0)
                if (const LEAGUE* own = db->get_league(player->league_id))
                    player->list_level = own->league_level;
            list.add(player);
        }
        order_prospect_list(&list, league->season_year);
        KWEL_STRING batters, pitchers;
        // The callback repeats the test that let each player into the list, so it finds a club for
        // every one of them.
        make_prospect_tables(&list, LEAGUE_PLACES,
                             get_template("league_top_100_prospects_batters_line.tpl", true, TEMPLATE_KIND_REPORT),
                             get_template("league_top_100_prospects_pitchers_line.tpl", true, TEMPLATE_KIND_REPORT),
                             [league_id](const PLAYER* player) { return organisation_of(player, league_id); }, &batters,
                             &pitchers);
        page->set_value("LINES_BATTERS", batters.c_str());
        page->set_value("LINES_PITCHERS", pitchers.c_str());
        page->set_value("PAGE_HEADER_WIDE", make_page_header_wide(league_id).c_str());
        set_page_footer_and_bottom_line(page);
        // Written only after the last value is set, and before the file is closed.
        page->write_buffer_to_target_file(file);
        page->close_target_file(file);
    }
    finish_report_maker();
    return file_name;
}
