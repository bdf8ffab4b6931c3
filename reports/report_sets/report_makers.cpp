#include "reports/report_sets/report_makers.h"

#include <cctype>
#include <cstdio>
#include <string>

#include "model/database/database.h"
#include "model/people/person.h"
#include "model/players/player.h"
#include "model/teams/team.h"
#include "model/world/league.h"
#include "platform/data_file.h"
#include "platform/folder.h"
#include "reports/frame/report_page_frame.h"
#include "reports/games/game_log_page.h"
#include "reports/league/league_financial_page.h"
#include "reports/league/league_free_agents_report.h"
#include "reports/league/league_home_page.h"
#include "reports/league/league_news_article_page.h"
#include "reports/league/league_players_page.h"
#include "reports/league/league_report_makers.h"
#include "reports/league/league_rookie_draft_pool_report.h"
#include "reports/league/league_top_prospects_page.h"
#include "reports/league/rvx_home_page.h"
#include "reports/league/schedule_evaluation_page.h"
#include "reports/league/schedule_grid_page.h"
#include "reports/league/team_power_rankings_page.h"
#include "reports/news/txt_news_pages.h"
#include "reports/person/coach_report.h"
#include "reports/person/player_report.h"
#include "reports/report_sets/report_setting_ids.h"
#include "reports/standings/standings_page.h"
#include "reports/team/team_batting_stats_report.h"
#include "reports/team/team_fielding_stats_report.h"
#include "reports/team/team_financial_report.h"
#include "reports/team/team_personnel_page.h"
#include "reports/team/team_pitching_stats_report.h"
#include "reports/team/team_player_salary_report.h"
#include "reports/team/team_positional_strength_overview.h"
#include "reports/team/team_prospect_pages.h"
#include "reports/team/team_ratings_reports.h"
#include "reports/team/team_report_page.h"
#include "reports/team/team_roster_page.h"
#include "reports/team/team_schedule_page.h"
#include "reports/team/team_stats_report.h"
#include "text/template_cache.h"
#include "text/templates_engine.h"
#include "util/open_game.h"

namespace report_makers_impl
{
// The family of a key: which ids it takes and which folder its pages go into.
enum KEY_FAMILY : uint8_t
{
    FAMILY_NONE = 0,    // not a page of its own (a switch, the listed box scores, history)
    FAMILY_SITE,        // news/pages
    FAMILY_LEAGUE,      // news/pages/leagues, a league id
    FAMILY_TEAM,        // news/pages/teams, a team id
    FAMILY_PLAYER,      // news/pages/players, a player id
    FAMILY_COACH,       // news/pages/coaches, a coach id
    FAMILY_MANAGER,     // news/pages/coaches, a human manager id
    FAMILY_GAME_LOG,    // news/pages/game_logs, a game id
    FAMILY_LEAGUE_TEXT, // news/pages/leagues, a league's history text file
    FAMILY_TEAM_TEXT,   // news/pages/teams, a team's history text file
};

KEY_FAMILY family_of(int32_t key)
{
    switch (key)
    {
    case REPORT_RVX_HOME_PAGE:
        return FAMILY_SITE;
    case REPORT_COACH_REPORT:
        return FAMILY_COACH;
    case REPORT_HUMAN_MANAGER_REPORT:
        return FAMILY_MANAGER;
    case REPORT_PLAYER_REPORT:
        return FAMILY_PLAYER;
    case REPORT_GAME_LOG_FILE:
        return FAMILY_GAME_LOG;
    default:
        break;
    }
    if (key == REPORT_EVALUATE_SCHEDULE ||
        (key >= REPORT_LEAGUE_BATTING_REPORT && key <= REPORT_LEAGUE_WAIVER_WIRE_BLOCK_PAGE &&
         key != REPORT_HUMAN_MANAGER_REPORT) ||
        key == REPORT_SCHEDULE_REPORT_GRID_PAGE)
        return FAMILY_LEAGUE;
    if (key >= REPORT_TEAM_BATTING_STATS_REPORT && key <= REPORT_TEAM_PLAYER_SALARY_REPORT)
        return FAMILY_TEAM;
    if (key >= REPORT_TXT_LEAGUE_ALL_TRANSACTIONS && key <= REPORT_TXT_LEAGUE_TRANSACTIONS)
        return FAMILY_LEAGUE_TEXT;
    if (key >= REPORT_TXT_TEAM_ALL_TRANSACTION && key <= REPORT_TXT_TEAM_TRANSACTIONS)
        return FAMILY_TEAM_TEXT;
    return FAMILY_NONE;
}

OPEN_GAME_FOLDER folder_of(KEY_FAMILY family)
{
    switch (family)
    {
    case FAMILY_SITE:
        return OPEN_GAME_FOLDER_HTML;
    case FAMILY_TEAM:
    case FAMILY_TEAM_TEXT:
        return OPEN_GAME_FOLDER_HTML_TEAMS;
    case FAMILY_PLAYER:
        return OPEN_GAME_FOLDER_HTML_PLAYERS;
    case FAMILY_COACH:
    case FAMILY_MANAGER:
        return OPEN_GAME_FOLDER_HTML_COACHES;
    case FAMILY_GAME_LOG:
        return OPEN_GAME_FOLDER_HTML_GAME_LOGS;
    default:
        return OPEN_GAME_FOLDER_HTML_LEAGUES;
    }
}

// What follows "league_<id>" or "team_<id>" in the name of a page of one number.
const char* simple_suffix(int32_t key)
{
    switch (key)
    {
    case REPORT_EVALUATE_SCHEDULE:
        return "_schedule_evaluation";
    case REPORT_LEAGUE_BATTING_REPORT:
        return "_batting_report";
    case REPORT_LEAGUE_FIELDING_REPORT:
        return "_fielding_report";
    case REPORT_LEAGUE_FINANCIAL_PAGE:
        return "_financial_report";
    case REPORT_LEAGUE_HISTORY_PAGE:
        return "_history";
    case REPORT_LEAGUE_HOME_PAGE:
        return "_home";
    case REPORT_LEAGUE_INJURIES_REPORT:
        return "_injuries_report";
    case REPORT_LEAGUE_PITCHING_REPORT:
        return "_pitching_report";
    case REPORT_LEAGUE_POSITIONAL_STRENGTH_POSITIONS:
        return "_positional_strength_overview_positions";
    case REPORT_LEAGUE_POSITIONAL_STRENGTH_TEAMS:
        return "_positional_strength_overview_teams";
    case REPORT_LEAGUE_ROOKIE_DRAFT_POOL_REPORT:
        return "_rookie_draft_pool_report";
    case REPORT_LEAGUE_STANDINGS_PAGE:
        return "_standings";
    case REPORT_LEAGUE_STATS_PAGE:
        return "_stats";
    case REPORT_LEAGUE_TEAM_POWER_RANKINGS_PAGE:
        return "_team_power_rankings_page";
    case REPORT_LEAGUE_AVAILABLE_COACHES_PAGE:
        return "_available_coaches_page";
    case REPORT_LEAGUE_TEAM_VS_TEAM:
        return "_team_vs_team";
    case REPORT_LEAGUE_TEAMS_PAGE:
        return "_teams";
    case REPORT_LEAGUE_TOP_GAME_PERFORMANCES_PAGE:
        return "_top_game_performances";
    case REPORT_LEAGUE_TOP_MINOR_LEAGUE_SYSTEMS_PAGE:
        return "_top_minor_league_systems";
    case REPORT_LEAGUE_TOP_PLAYERS_PAGE:
        return "_top_players_page";
    case REPORT_LEAGUE_TOP_PROSPECTS_PAGE:
        return "_top_prospects";
    case REPORT_LEAGUE_TRADING_BLOCK_PAGE:
        return "_trading_block";
    case REPORT_LEAGUE_WAIVER_WIRE_BLOCK_PAGE:
        return "_waiver_wire_block";
    case REPORT_SCHEDULE_REPORT_GRID_PAGE:
        return "_schedule_grid";
    case REPORT_TEAM_REPORT:
        return "";
    case REPORT_TEAM_FIELDING_STATS_REPORT:
        return "_fielding_stats";
    case REPORT_TEAM_FINANCIAL_REPORT:
        return "_financial_report";
    case REPORT_TEAM_MINOR_LEAGUE_SYSTEM_REPORT:
        return "_minor_league_system";
    case REPORT_TEAM_PERSONNEL_REPORT:
        return "_personnel";
    case REPORT_TEAM_POSITIONAL_STRENGTH_OVERVIEW:
        return "_positional_strength_overview";
    case REPORT_TEAM_POTENTIAL_RATINGS_REPORT:
        return "_potential_ratings_report";
    case REPORT_TEAM_RATINGS_REPORT:
        return "_ratings_report";
    case REPORT_TEAM_ROSTER_PAGE:
        return "_roster_page";
    case REPORT_TEAM_STATS_REPORT:
        return "_stats";
    case REPORT_TEAM_TOP_PROSPECTS_PAGE:
        return "_top_prospects";
    case REPORT_TEAM_PLAYER_SALARY_REPORT:
        return "_player_salary_report";
    case REPORT_TXT_LEAGUE_ALL_TRANSACTIONS:
    case REPORT_TXT_TEAM_ALL_TRANSACTION:
        return "_all_transactions_0_0";
    case REPORT_TXT_LEAGUE_TRANSACTIONS:
    case REPORT_TXT_TEAM_TRANSACTIONS:
        return "_transactions_0_0";
    case REPORT_TXT_LEAGUE_DRAFT_LOG:
        return "_draft_log_0";
    case REPORT_TXT_LEAGUE_INJURIES:
    case REPORT_TXT_TEAM_INJURIES:
        return "_injuries";
    case REPORT_TXT_LEAGUE_NEWS:
    case REPORT_TXT_TEAM_NEWS:
        return "_news";
    case REPORT_TXT_TEAM_DEVELOPMENT:
        return "_development";
    default:
        return nullptr;
    }
}

// The page's title: the key's words without the family's prefix and the page-kind
// ending ("league_top_prospects_page" reads "Top Prospects").
std::string title_of(int32_t key)
{
    std::string words = REPORT_SETTING_NAMES[key];
    for (const char* prefix : {"txt_league_", "txt_team_", "league_", "team_"})
        if (words.rfind(prefix, 0) == 0)
        {
            words.erase(0, std::char_traits<char>::length(prefix));
            break;
        }
    for (const char* ending : {"_page", "_report", "_file"})
    {
        const size_t length = std::char_traits<char>::length(ending);
        if (words.size() > length && words.compare(words.size() - length, length, ending) == 0)
        {
            words.erase(words.size() - length);
            break;
        }
    }
    bool word_start = true;
    for (char& c : words)
    {
        if (c == '_')
        {
            c = ' ';
            word_start = true;
            continue;
        }
        if (word_start)
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        word_start = false;
    }
    return words;
}

// The league a stand-in page shows in its frame.
LEAGUE* league_of(KEY_FAMILY family, int32_t id)
{
    if (db == nullptr)
        return nullptr;
    switch (family)
    {
    case FAMILY_LEAGUE:
    case FAMILY_LEAGUE_TEXT:
        return db->get_league(id);
    case FAMILY_TEAM:
    case FAMILY_TEAM_TEXT:
        if (TEAM* team = db->get_team(id))
            return db->get_league(team->league_id);
        return nullptr;
    case FAMILY_PLAYER:
        if (PLAYER* player = db->get_player(id))
            return db->get_league(player->league_id);
        return nullptr;
    default:
        return nullptr;
    }
}

REPORT_MAKER installed[REPORT_SETTING_COUNT] = {};

// The makers the program has, each behind the form of arguments the run passes.
KWEL_STRING standings_maker(const REPORT_MAKER_ARGS& args)
{
    return make_league_standings_page(args.id);
}
KWEL_STRING power_rankings_maker(const REPORT_MAKER_ARGS& args)
{
    return make_league_team_power_rankings_page(args.id, args.a);
}
KWEL_STRING player_report_maker(const REPORT_MAKER_ARGS& args)
{
    return make_player_report(args.id);
}
KWEL_STRING rvx_home_page_maker(const REPORT_MAKER_ARGS&)
{
    return make_rvx_home_page();
}
KWEL_STRING schedule_grid_maker(const REPORT_MAKER_ARGS& args)
{
    return create_schedule_grid(args.id);
}
KWEL_STRING league_home_page_maker(const REPORT_MAKER_ARGS& args)
{
    return make_league_home_page(args.id);
}
KWEL_STRING team_report_maker(const REPORT_MAKER_ARGS& args)
{
    return make_team_report(args.id);
}
KWEL_STRING team_batting_stats_maker(const REPORT_MAKER_ARGS& args)
{
    return make_team_batting_stats_report(args.id, args.a, args.b);
}
KWEL_STRING team_fielding_stats_maker(const REPORT_MAKER_ARGS& args)
{
    return make_team_fielding_stats_report(args.id);
}
// The run passes the month as the first number.
KWEL_STRING team_schedule_maker(const REPORT_MAKER_ARGS& args)
{
    return make_team_schedule_page(args.id, args.a);
}
KWEL_STRING team_positional_strength_maker(const REPORT_MAKER_ARGS& args)
{
    return make_team_positional_strength_overview(args.id);
}
// The run passes the message id as the first number.
KWEL_STRING league_news_article_maker(const REPORT_MAKER_ARGS& args)
{
    return make_league_news_article_page(args.id, args.a);
}
KWEL_STRING coach_report_maker(const REPORT_MAKER_ARGS& args)
{
    return make_coach_report(args.id);
}
KWEL_STRING human_manager_report_maker(const REPORT_MAKER_ARGS& args)
{
    return make_human_manager_report(args.id);
}
KWEL_STRING team_stats_maker(const REPORT_MAKER_ARGS& args)
{
    return make_team_stats_report(args.id);
}
KWEL_STRING team_personnel_maker(const REPORT_MAKER_ARGS& args)
{
    return make_team_personnel_report(args.id);
}
KWEL_STRING team_financial_maker(const REPORT_MAKER_ARGS& args)
{
    return make_team_financial_report(args.id);
}
KWEL_STRING league_financial_maker(const REPORT_MAKER_ARGS& args)
{
    return make_league_financial_page(args.id);
}
KWEL_STRING team_player_salary_maker(const REPORT_MAKER_ARGS& args)
{
    return make_team_player_salary_report(args.id);
}
// An empty name when nothing was written; the run then lists no page.
KWEL_STRING schedule_evaluation_maker(const REPORT_MAKER_ARGS& args)
{
    return evaluate_schedule(args.id);
}
KWEL_STRING team_pitching_stats_maker(const REPORT_MAKER_ARGS& args)
{
    return make_team_pitching_stats_report(args.id, args.a, args.b);
}
// The run and a link passed as the first number the scout whose view the page shows.
KWEL_STRING team_ratings_maker(const REPORT_MAKER_ARGS& args)
{
    return make_team_ratings_report(args.id, args.a);
}
KWEL_STRING team_potential_ratings_maker(const REPORT_MAKER_ARGS& args)
{
    return make_team_potential_ratings_report(args.id, args.a);
}
KWEL_STRING league_rookie_draft_pool_maker(const REPORT_MAKER_ARGS& args)
{
    return make_league_rookie_draft_pool_report(args.id, args.a);
}
// The scout, whether the upcoming family, and the page type.
KWEL_STRING league_free_agents_maker(const REPORT_MAKER_ARGS& args)
{
    return make_league_free_agents_report(args.id, args.a, args.b, args.c);
}
KWEL_STRING league_top_prospects_maker(const REPORT_MAKER_ARGS& args)
{
    return make_league_top_prospects_page(args.id);
}
KWEL_STRING team_top_prospects_maker(const REPORT_MAKER_ARGS& args)
{
    return make_team_top_prospects_page(args.id);
}
KWEL_STRING team_minor_league_system_maker(const REPORT_MAKER_ARGS& args)
{
    return make_team_minor_league_system_report(args.id);
}
KWEL_STRING league_players_page_maker(const REPORT_MAKER_ARGS& args)
{
    return make_league_players_page(args.id, args.text);
}
KWEL_STRING team_roster_page_maker(const REPORT_MAKER_ARGS& args)
{
    return make_team_roster_page(args.id);
}
KWEL_STRING game_log_maker(const REPORT_MAKER_ARGS& args)
{
    return make_game_log_file(args.id);
}
// The run converts a history text file whole: every line on one page.
KWEL_STRING history_text_maker(const REPORT_MAKER_ARGS& args)
{
    return convert_txt_news_file_to_html(args.a, args.id, 0, 0, 2);
}
} // namespace report_makers_impl

KWEL_STRING get_report_page_file_name(int32_t key, const REPORT_MAKER_ARGS& args)
{
    using namespace report_makers_impl;
    if (key < 0 || key >= REPORT_SETTING_COUNT)
        return KWEL_STRING("");
    const KEY_FAMILY family = family_of(key);
    const int id = static_cast<int>(args.id);
    char name[160] = "";
    switch (family)
    {
    case FAMILY_SITE:
        std::snprintf(name, sizeof name, "index.html");
        break;
    case FAMILY_PLAYER:
        std::snprintf(name, sizeof name, "player_%d.html", id);
        break;
    case FAMILY_COACH:
        std::snprintf(name, sizeof name, "coach_%d.html", id);
        break;
    case FAMILY_MANAGER:
        std::snprintf(name, sizeof name, "human_manager_%d.html", id);
        break;
    case FAMILY_GAME_LOG:
        std::snprintf(name, sizeof name, "log_%d.html", id);
        break;
    case FAMILY_LEAGUE:
    case FAMILY_LEAGUE_TEXT:
        if (key == REPORT_LEAGUE_FREE_AGENTS_REPORT)
            std::snprintf(name, sizeof name, "league_%d_%sfree_agents_report_%d.html", id,
                          args.b ? "upcoming_" : "", static_cast<int>(args.c));
        else if (key == REPORT_LEAGUE_PLAYERS_PAGE || key == REPORT_LEAGUE_PLAYERS_PAGE_LETTER)
        {
            // The letter pages go under the lower-case letter; only letters make a name.
            const char letter =
                args.text ? static_cast<char>(std::tolower(static_cast<unsigned char>(args.text[0]))) : 0;
            if (letter >= 'a' && letter <= 'z')
                std::snprintf(name, sizeof name, "league_%d_players_%c.html", id, letter);
            else
                std::snprintf(name, sizeof name, "league_%d_players.html", id);
        }
        else if (key == REPORT_LEAGUE_NEWS_ARTICLE_PAGE)
            std::snprintf(name, sizeof name, "league_%d_news_%d.html", id, static_cast<int>(args.a));
        else if (key == REPORT_LEAGUE_SCORES_PAGE)
        {
            if (args.a != 0 && args.b != 0 && args.c != 0)
                std::snprintf(name, sizeof name, "league_%d_scores_%d_%02d_%02d.html", id,
                              static_cast<int>(args.a), static_cast<int>(args.b), static_cast<int>(args.c));
            else
                std::snprintf(name, sizeof name, "league_%d_scores.html", id);
        }
        else if (const char* suffix = simple_suffix(key))
            std::snprintf(name, sizeof name, "league_%d%s.html", id, suffix);
        break;
    case FAMILY_TEAM:
    case FAMILY_TEAM_TEXT:
        if (key == REPORT_TEAM_BATTING_STATS_REPORT || key == REPORT_TEAM_PITCHING_STATS_REPORT)
            std::snprintf(name, sizeof name, "team_%d_%s_stats_%d_%d.html", id,
                          key == REPORT_TEAM_BATTING_STATS_REPORT ? "batting" : "pitching",
                          static_cast<int>(args.a), static_cast<int>(args.b));
        else if (key == REPORT_TEAM_SCHEDULE_PAGE)
            std::snprintf(name, sizeof name, "team_%d_schedule_%d.html", id, static_cast<int>(args.a));
        else if (const char* suffix = simple_suffix(key))
            std::snprintf(name, sizeof name, "team_%d%s.html", id, suffix);
        break;
    case FAMILY_NONE:
        break;
    }
    return KWEL_STRING(name);
}

KWEL_STRING make_report_stand_in_page(int32_t key, const REPORT_MAKER_ARGS& args)
{
    using namespace report_makers_impl;
    KWEL_STRING file_name = get_report_page_file_name(key, args);
    const KEY_FAMILY family = key >= 0 && key < REPORT_SETTING_COUNT ? family_of(key) : FAMILY_NONE;
    FOLDER folder;
    if (family == FAMILY_NONE || file_name.length() == 0 || !get_report_folder(folder_of(family), &folder))
        return file_name;
    TEMPLATES_ENGINE* page = get_template("report_not_available_page.tpl", true, TEMPLATE_KIND_REPORT);
    add_head_bits(page);
    DATA_FILE* file = page ? page->open_target_file(folder, file_name.c_str()) : nullptr;
    if (file != nullptr)
    {
        const std::string title = title_of(key);
        const LEAGUE* league = league_of(family, args.id);
        page->set_value("TITLE", title.c_str());
        // The site check finds the pages still standing in by this mark.
        page->set_escaped_value("STAND_IN_KEY", REPORT_SETTING_NAMES[key]);
        page->set_escaped_value("LEAGUE_NAME", league ? league->name.c_str() : "");
        page->set_value(
            "LEAGUE_TITLE_BAR",
            league ? make_league_title_bar(league, get_world_date_text(2).c_str(), title.c_str()).c_str()
                   : "");
        page->set_value("PAGE_HEADER_WIDE", make_page_header_wide(league ? league->league_id : 0).c_str());
        set_page_footer_and_bottom_line(page);
        if (family == FAMILY_SITE)
        {
            // The frame names the site's files as a page of a sub-folder does; the home
            // page stands in the site's own folder.
            std::string text = page->get_work_buffer();
            for (const char* attribute : {"href=\"../", "src=\"../"})
            {
                const std::string from = attribute;
                const std::string to = from.substr(0, from.size() - 3);
                for (size_t at = text.find(from); at != std::string::npos;
                     at = text.find(from, at + to.size()))
                    text.replace(at, from.size(), to);
            }
            file->write(text.data(), static_cast<int32_t>(text.size()));
        }
        else
            page->write_buffer_to_target_file(file);
        page->close_target_file(file);
    }
    finish_report_maker();
    return file_name;
}

REPORT_MAKER get_report_maker(int32_t key)
{
    using namespace report_makers_impl;
    if (key < 0 || key >= REPORT_SETTING_COUNT)
        return nullptr;
    return installed[key];
}

REPORT_MAKER install_report_maker(int32_t key, REPORT_MAKER maker)
{
    using namespace report_makers_impl;
    if (key < 0 || key >= REPORT_SETTING_COUNT)
        return nullptr;
    REPORT_MAKER before = installed[key];
    installed[key] = maker;
    return before;
}

void reset_report_makers()
{
    using namespace report_makers_impl;
    for (REPORT_MAKER& maker : installed)
        maker = nullptr;
}

KWEL_STRING make_report_page(int32_t key, const REPORT_MAKER_ARGS& args)
{
    using namespace report_makers_impl;
    if (key < 0 || key >= REPORT_SETTING_COUNT)
        return KWEL_STRING("");
    if (installed[key] != nullptr)
        return installed[key](args);
    return make_report_stand_in_page(key, args);
}

void install_built_report_makers()
{
    using namespace report_makers_impl;
    install_report_maker(REPORT_LEAGUE_STANDINGS_PAGE, standings_maker);
    install_report_maker(REPORT_LEAGUE_TEAM_POWER_RANKINGS_PAGE, power_rankings_maker);
    install_report_maker(REPORT_GAME_LOG_FILE, game_log_maker);
    install_report_maker(REPORT_PLAYER_REPORT, player_report_maker);
    install_report_maker(REPORT_RVX_HOME_PAGE, rvx_home_page_maker);
    install_report_maker(REPORT_LEAGUE_HOME_PAGE, league_home_page_maker);
    install_report_maker(REPORT_TEAM_REPORT, team_report_maker);
    install_report_maker(REPORT_SCHEDULE_REPORT_GRID_PAGE, schedule_grid_maker);
    install_report_maker(REPORT_TEAM_BATTING_STATS_REPORT, team_batting_stats_maker);
    install_report_maker(REPORT_TEAM_PITCHING_STATS_REPORT, team_pitching_stats_maker);
    install_report_maker(REPORT_TEAM_FIELDING_STATS_REPORT, team_fielding_stats_maker);
    install_report_maker(REPORT_TEAM_SCHEDULE_PAGE, team_schedule_maker);
    install_report_maker(REPORT_TEAM_STATS_REPORT, team_stats_maker);
    install_report_maker(REPORT_TEAM_PERSONNEL_REPORT, team_personnel_maker);
    install_report_maker(REPORT_TEAM_FINANCIAL_REPORT, team_financial_maker);
    install_report_maker(REPORT_LEAGUE_FINANCIAL_PAGE, league_financial_maker);
    install_report_maker(REPORT_TEAM_PLAYER_SALARY_REPORT, team_player_salary_maker);
    install_report_maker(REPORT_EVALUATE_SCHEDULE, schedule_evaluation_maker);
    install_report_maker(REPORT_TEAM_POSITIONAL_STRENGTH_OVERVIEW, team_positional_strength_maker);
    install_report_maker(REPORT_LEAGUE_NEWS_ARTICLE_PAGE, league_news_article_maker);
    install_report_maker(REPORT_COACH_REPORT, coach_report_maker);
    install_report_maker(REPORT_HUMAN_MANAGER_REPORT, human_manager_report_maker);
    install_report_maker(REPORT_TEAM_RATINGS_REPORT, team_ratings_maker);
    install_report_maker(REPORT_TEAM_POTENTIAL_RATINGS_REPORT, team_potential_ratings_maker);
    install_report_maker(REPORT_LEAGUE_ROOKIE_DRAFT_POOL_REPORT, league_rookie_draft_pool_maker);
    install_report_maker(REPORT_LEAGUE_FREE_AGENTS_REPORT, league_free_agents_maker);
    install_report_maker(REPORT_LEAGUE_TOP_PROSPECTS_PAGE, league_top_prospects_maker);
    install_report_maker(REPORT_TEAM_TOP_PROSPECTS_PAGE, team_top_prospects_maker);
    install_report_maker(REPORT_TEAM_MINOR_LEAGUE_SYSTEM_REPORT, team_minor_league_system_maker);
    install_report_maker(REPORT_LEAGUE_PLAYERS_PAGE, league_players_page_maker);
    install_report_maker(REPORT_TEAM_ROSTER_PAGE, team_roster_page_maker);
    install_report_maker(REPORT_LEAGUE_PLAYERS_PAGE_LETTER, league_players_page_maker);
    install_report_maker(REPORT_LEAGUE_STATS_PAGE, league_stats_page_maker);
    install_report_maker(REPORT_LEAGUE_BATTING_REPORT, league_batting_report_maker);
    install_report_maker(REPORT_LEAGUE_PITCHING_REPORT, league_pitching_report_maker);
    install_report_maker(REPORT_LEAGUE_FIELDING_REPORT, league_fielding_report_maker);
    install_report_maker(REPORT_LEAGUE_SCORES_PAGE, league_scores_page_maker);
    install_report_maker(REPORT_LEAGUE_TEAMS_PAGE, league_teams_page_maker);
    install_report_maker(REPORT_LEAGUE_HISTORY_PAGE, league_history_page_maker);
    install_report_maker(REPORT_LEAGUE_TEAM_VS_TEAM, league_team_vs_team_maker);
    install_report_maker(REPORT_LEAGUE_TOP_PLAYERS_PAGE, league_top_players_page_maker);
    install_report_maker(REPORT_LEAGUE_TRADING_BLOCK_PAGE, league_trading_block_page_maker);
    install_report_maker(REPORT_LEAGUE_WAIVER_WIRE_BLOCK_PAGE, league_waiver_wire_block_page_maker);
    install_report_maker(REPORT_LEAGUE_INJURIES_REPORT, league_injuries_report_maker);
    install_report_maker(REPORT_LEAGUE_AVAILABLE_COACHES_PAGE, league_available_coaches_page_maker);
    install_report_maker(REPORT_LEAGUE_TOP_GAME_PERFORMANCES_PAGE, league_top_game_performances_page_maker);
    install_report_maker(REPORT_LEAGUE_POSITIONAL_STRENGTH_POSITIONS,
                         league_positional_strength_positions_maker);
    install_report_maker(REPORT_LEAGUE_POSITIONAL_STRENGTH_TEAMS, league_positional_strength_teams_maker);
    install_report_maker(REPORT_LEAGUE_TOP_MINOR_LEAGUE_SYSTEMS_PAGE,
                         league_top_minor_league_systems_page_maker);
    for (int32_t key = REPORT_TXT_LEAGUE_ALL_TRANSACTIONS; key <= REPORT_TXT_TEAM_TRANSACTIONS; ++key)
        install_report_maker(key, history_text_maker);
}
