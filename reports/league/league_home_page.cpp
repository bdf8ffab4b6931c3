/*
 * Gathers what a league's front page shows and fills one template with it. make_league_home_page
 * settles the file name first, then looks up the league and the report folder, and writes when
 * both are there. The league's messages go into one list, which feeds the breaking news and then
 * the headlines box. A running box number passes from the headlines through the links to the
 * standings. get_league_home_page_links makes the link list from fixed rows and up to three more
 * that depend on the league.
 */
#include "reports/league/league_home_page.h"
#include "reports/league/league_news_article_page.h"

#include <string>

#include "model/database/database.h"
#include "model/world/league.h"
#include "platform/data_file.h"
#include "platform/folder.h"
#include "platform/ptrarray.h"
#include "reports/frame/report_boxes.h"
#include "reports/frame/report_page_frame.h"
#include "reports/league/league_scores_page.h"
#include "text/template_cache.h"
#include "text/templates_engine.h"
#include "util/file_operations.h"
#include "util/number_texts.h"
#include "util/open_game.h"

namespace league_home_page_impl
{
constexpr int8_t DATE_FORM_NUMERIC = 2;
constexpr int32_t ALL_MESSAGES = 10;

// The suffix is what follows the league's number in a file name. It has to match the name the
// linked page is written under, or the link leads nowhere.
struct LINK_ROW
{
    const char* title;
    const char* suffix;
};
// Links every league has, in display order.
constexpr LINK_ROW ALWAYS[] = {
    {"News", "_news.html"},
    {"Batting Report", "_batting_report.html"},
    {"Major Transactions", "_transactions_0_0.html"},
    {"Pitching Report", "_pitching_report.html"},
    {"All Transactions", "_all_transactions_0_0.html"},
    {"Fielding Report", "_fielding_report.html"},
    {"Injuries", "_injuries.html"},
    {"Injury Report", "_injuries_report.html"},
    {"Draft Log", "_draft_log_0.html"},
    {"Schedule Grid", "_schedule_grid.html"},
    {"Free Agents", "_free_agents_report_0.html"},
    {"Rookie Draft Pool", "_rookie_draft_pool_report.html"},
    {"Upcoming Free Agents", "_upcoming_free_agents_report_0.html"},
    {"Available Coaches", "_available_coaches_page.html"},
    {"Team Power Rankings", "_team_power_rankings_page.html"},
    {"Team vs Team", "_team_vs_team.html"},
    {"VSA Top Prospects", "_top_prospects.html"},
    {"Top Performances", "_top_game_performances.html"},
    {"Top Players", "_top_players_page.html"},
    {"Trading Block", "_trading_block.html"},
    {"Pos. Strength/Teams", "_positional_strength_overview_teams.html"},
    {"Pos. Strength/Pos.", "_positional_strength_overview_positions.html"},
};
constexpr LINK_ROW FINANCIAL = {"Financial Report", "_financial_report.html"};
constexpr LINK_ROW TOP_SYSTEMS = {"VSA Top Systems", "_top_minor_league_systems.html"};
constexpr LINK_ROW WAIVERS = {"Waiver Wire", "_waiver_wire_block.html"};

void add(std::vector<LINK_PAIR>& links, int32_t league_id, const LINK_ROW& row)
{
    // League 100 with "_news.html" gives "../leagues/league_100_news.html". The path goes up one
    // folder first, so it holds for a page in any folder beside "leagues".
    const std::string target = "../leagues/league_" + std::to_string(league_id) + row.suffix;
    links.emplace_back(row.title, target.c_str());
}
} // namespace league_home_page_impl

// A null league gives an empty list. A league with a parent and a waiver period but no child
// leagues gets the 22 fixed links and the waiver wire, 23 in all.
std::vector<LINK_PAIR> get_league_home_page_links(const LEAGUE* league)
{
    using namespace league_home_page_impl;
    std::vector<LINK_PAIR> links;
    if (!league)
        return links;
    for (const LINK_ROW& row : ALWAYS)
        add(links, league->league_id, row);
    // A league under a parent gets no link to a financial report.
    if (league->parent_league_id == 0)
        add(links, league->league_id, FINANCIAL);
    if (league->has_child_leagues())
        add(links, league->league_id, TOP_SYSTEMS);
    if (league->rules_waiver_period_length != 0)
        add(links, league->league_id, WAIVERS);
    return links;
}

KWEL_STRING make_league_home_page(int32_t league_id)
{
    using namespace league_home_page_impl;
    const std::string name = "league_" + std::to_string(league_id) + "_home.html";
    KWEL_STRING file_name(name.c_str());
    // A page that needs no update leaves the league null too, so it takes the same early way out
    // as an unknown league.
    LEAGUE* league = db && report_file_needs_update() ? db->get_league(league_id) : nullptr;
    FOLDER folder;
    if (!league || !get_report_folder(OPEN_GAME_FOLDER_HTML_LEAGUES, &folder))
    {
        finish_report_maker();
        return file_name;
    }
    TEMPLATES_ENGINE* page = get_template("league_home_page.tpl", true, TEMPLATE_KIND_REPORT);
    add_head_bits(page);
    DATA_FILE* file = page ? page->open_target_file(folder, name.c_str()) : nullptr;
    if (file)
    {
        PTRARRAY messages(64);
        db->collect_league_messages(&messages, league_id, ALL_MESSAGES);
        // This has to come before the news is set: the breaking news and the headlines both read
        // this list, and the count answered by the first is handed to the second.
        keep_league_news_articles(messages, league_id);
        const char* title = "Home";
        const KWEL_STRING date = get_world_date_text(DATE_FORM_NUMERIC);
        page->set_value("LEAGUE_TITLE_BAR", make_league_title_bar(league, date.c_str(), title).c_str());
        page->set_value("TITLE", title);
        page->set_escaped_value("LEAGUE_NAME", league->name.c_str());
        page->set_value("LEAGUE_ID", long_to_string(league_id));
        const int32_t articles = set_breaking_news(page, messages);
        set_leader_slots(page, true, league_id);
        KWEL_STRING games;
        get_yesterdays_games_table(league_id, games);
        page->set_value("YESTERDAYS_GAMES", games.c_str());
        // The same string serves both tables, so it is emptied here to keep yesterday's games out
        // of today's.
        games.assign("");
        get_todays_games_table(league_id, games);
        page->set_value("TODAYS_GAMES", games.c_str());
        // Boxes are numbered from 1, and each step answers the number the next one starts with. If
        // the links leave box at 3, two sub-leagues fill BOX_3 and BOX_4.
        int32_t box = set_headlines_box(page, messages, articles, league_id, 1);
        box = set_links_box(page, get_league_home_page_links(league), box);
        for (int32_t i = 0; i < league->sub_leagues.count; ++i)
        {
            KWEL_STRING standings;
            add_league_standings_box(league_id, i, standings);
            page->set_value(("BOX_" + std::to_string(box++)).c_str(), standings.c_str());
        }
        page->set_value("PAGE_HEADER_WIDE", make_page_header_wide(league_id).c_str());
        set_page_footer_and_bottom_line(page);
        // The filled text goes out here in one piece, so every value must be set above this line.
        page->write_buffer_to_target_file(file);
        page->close_target_file(file);
    }
    finish_report_maker();
    return file_name;
}
