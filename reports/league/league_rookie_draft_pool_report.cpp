#include "reports/league/league_rookie_draft_pool_report.h"

#include <string>

#include "model/database/database.h"
#include "model/players/player.h"
#include "model/world/league.h"
#include "platform/folder.h"
#include "platform/ptrarray.h"
#include "reports/frame/report_page_frame.h"
#include "reports/team/scouted_ratings_tables.h"
#include "text/template_cache.h"
#include "text/templates_engine.h"
#include "util/file_operations.h"
#include "util/number_texts.h"
#include "util/open_game.h"

namespace league_rookie_draft_pool_report_impl
{
constexpr int8_t DATE_FORM = 2;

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
    if (player->draft_eligible && (player->draft_league_id == league->league_id || player->draft_league_id == 0))
        return true;
    if (player->league_id == 0 && player->last_league_id == 0)
        return false;
    const LEAGUE* own = player->league_id != 0 ? db->get_league(player->league_id) : nullptr;
    if (own == nullptr)
        own = db->get_league(player->last_league_id);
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
    TEMPLATES_ENGINE* page = get_template("league_rookie_draft_pool_report_page.tpl", true, TEMPLATE_KIND_REPORT);
    add_head_bits(page);
    DATA_FILE* file = page ? page->open_target_file(folder, name.c_str()) : nullptr;
    if (file)
    {
        const KWEL_STRING title = get_scouted_title("League Rookie Draft Pool Report - Scouted by: ", scout_id);
        page->set_escaped_value("TITLE", title.c_str());
        page->set_value("LEAGUE_TITLE_BAR",
                        make_league_title_bar(league, get_world_date_text(DATE_FORM).c_str(), title.c_str()).c_str());
        page->set_escaped_value("LEAGUE_NAME", league->name.c_str());
        page->set_value("LEAGUE_ID", long_to_string(league_id));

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
        for (const auto& table : tables)
        {
            collect(pool, table.pitchers, &list);
            page->set_value(table.placeholder,
                            make_scouted_ratings_table(get_template(table.header, true, TEMPLATE_KIND_REPORT),
                                                       get_template(table.line, true, TEMPLATE_KIND_REPORT), footer,
                                                       table.format, &list, scout_id)
                                .c_str());
        }
        page->set_value("PAGE_HEADER_WIDE", make_page_header_wide(league_id).c_str());
        set_page_footer_and_bottom_line(page);
        page->write_buffer_to_target_file(file);
        page->close_target_file(file);
    }
    finish_report_maker();
    return file_name;
}
