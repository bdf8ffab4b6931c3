#include "reports/team/team_ratings_reports.h"

#include <string>

#include "model/database/database.h"
#include "model/players/player.h"
#include "model/teams/team.h"
#include "platform/folder.h"
#include "platform/ptrarray.h"
#include "reports/frame/report_page_frame.h"
#include "reports/team/scouted_ratings_tables.h"
#include "text/template_cache.h"
#include "text/templates_engine.h"
#include "util/file_operations.h"
#include "util/open_game.h"

namespace team_ratings_reports_impl
{

enum WHO : int32_t
{
    WHO_BATTERS, // not pitchers
    WHO_PITCHERS,
    WHO_EVERYONE,
};

struct TABLE
{
    const char* placeholder;
    const char* templates; // the name part between the page's name and _header.tpl / _line.tpl
    SCOUTED_ROW_FORMAT format;
    WHO who;
};

void collect(const TEAM* team, WHO who, PTRARRAY* players)
{
    players->count = 0;
    for (int32_t i = 0; i < team->player_list.count; ++i)
    {
        auto* player = static_cast<PLAYER*>(team->player_list.items[i]);
        if (player == nullptr)
            continue;
        const bool pitcher = player->position == POSITION_PITCHER;
        if (who == WHO_EVERYONE || (who == WHO_PITCHERS) == pitcher)
            players->add(player);
    }
}

template <size_t N>
KWEL_STRING make_page(int32_t team_id, int32_t scout_id, const char* page_name, const char* title_prefix,
                      const TABLE (&tables)[N])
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
    const std::string prefix = std::string("team_") + page_name + "_";
    TEMPLATES_ENGINE* page = get_template((prefix + "page.tpl").c_str(), true, TEMPLATE_KIND_REPORT);
    add_head_bits(page);
    DATA_FILE* file = page ? page->open_target_file(folder, name.c_str()) : nullptr;
    if (file)
    {
        set_team_page_head(page, team, get_scouted_title(title_prefix, scout_id).c_str());
        TEMPLATES_ENGINE* footer = get_template((prefix + "data_footer.tpl").c_str(), true, TEMPLATE_KIND_REPORT);
        team->build_active_roster_player_list();
        PTRARRAY players(64);
        for (const TABLE& table : tables)
        {
            TEMPLATES_ENGINE* header = get_template((prefix + table.templates + "_header.tpl").c_str(), true,
                                                    TEMPLATE_KIND_REPORT);
            TEMPLATES_ENGINE* line =
                get_template((prefix + table.templates + "_line.tpl").c_str(), true, TEMPLATE_KIND_REPORT);
            collect(team, table.who, &players);
            page->set_value(table.placeholder, make_scouted_ratings_table(header, line, footer, table.format,
                                                                          &players, scout_id)
                                                   .c_str());
        }
        page->set_value("PAGE_HEADER_WIDE", make_page_header_wide(team->league_id).c_str());
        set_page_footer_and_bottom_line(page);
        page->write_buffer_to_target_file(file);
        page->close_target_file(file);
    }
    finish_report_maker();
    return file_name;
}
} // namespace team_ratings_reports_impl

KWEL_STRING make_team_ratings_report(int32_t team_id, int32_t scout_id)
{
    using namespace team_ratings_reports_impl;
    static constexpr TABLE tables[] = {
        {"BATTERS", "batters", SCOUTED_ROW_CURRENT_BATTING, WHO_BATTERS},
        {"PITCHERS", "pitchers", SCOUTED_ROW_CURRENT_PITCHING, WHO_PITCHERS},
        {"FIELDING_RATINGS", "fielding_ratings", SCOUTED_ROW_FIELDING, WHO_EVERYONE},
        {"FIELDING_POSITION_RATINGS", "fielding_position_ratings", SCOUTED_ROW_FIELDING_POSITIONS, WHO_EVERYONE},
    };
    return make_page(team_id, scout_id, "ratings_report", "Player Ratings Report - Scouted by: ", tables);
}

KWEL_STRING make_team_potential_ratings_report(int32_t team_id, int32_t scout_id)
{
    using namespace team_ratings_reports_impl;
    static constexpr TABLE tables[] = {
        {"BATTERS", "batters", SCOUTED_ROW_POTENTIAL_BATTING, WHO_EVERYONE},
        {"PITCHERS", "pitchers", SCOUTED_ROW_POTENTIAL_PITCHING, WHO_PITCHERS},
    };
    return make_page(team_id, scout_id, "potential_ratings_report", "Player Potential Ratings Report - Scouted by: ",
                     tables);
}
