#include "html/report_link_resolver.h"

#include "platform/folder.h"
#include "reports/help/help_engine.h"
#include "reports/news/txt_news_pages.h"
#include "reports/report_sets/live_site_folder.h"
#include "reports/report_sets/report_setting_ids.h"
#include "util/list_texts.h"
#include "util/season_almanac.h"
#include "util/txt_file_cache.h"

#include <climits>
#include <cstring>
#include <string>

namespace report_link_resolver_impl
{
// How a family row reads the link's ids into the maker's arguments.
enum ARGS_FORM : uint8_t
{
    ARGS_ID,             // id
    ARGS_ID_A2_B3,       // id, a = id2, b = id3 (both needed)
    ARGS_ID_A2,          // id, a = id2
    ARGS_ID_SCORES,      // id, a b c = id2 id3 id4 (all at least 1)
    ARGS_ID_LETTER,      // id, the letter after the pattern
    ARGS_ID_ARTICLE,     // id, a = id2
    ARGS_ID_FREE_AGENTS, // id, b = 0, c = id2
    ARGS_ID_UPCOMING_FA, // id, b = 1, c = id2
    ARGS_TEXT_PAGED,     // a history text page: kind, id, id2 and id3 as month and year
    ARGS_TEXT_WHOLE,     // a history text page: kind, id
};

struct FAMILY_ROW
{
    const char* pattern;
    int32_t key; // registry key, or the history text kind for the text forms
    ARGS_FORM form;
};

// The pages of one team, searched from the family's pattern on; the longer of two
// overlapping patterns comes first.
constexpr FAMILY_ROW TEAM_ROWS[] = {
    {"_batting_stats_", REPORT_TEAM_BATTING_STATS_REPORT, ARGS_ID_A2_B3},
    {"_pitching_stats_", REPORT_TEAM_PITCHING_STATS_REPORT, ARGS_ID_A2_B3},
    {"_fielding_stats", REPORT_TEAM_FIELDING_STATS_REPORT, ARGS_ID},
    {"_potential_ratings_report.html", REPORT_TEAM_POTENTIAL_RATINGS_REPORT, ARGS_ID},
    {"_ratings_report.html", REPORT_TEAM_RATINGS_REPORT, ARGS_ID},
    {"_roster_page.html", REPORT_TEAM_ROSTER_PAGE, ARGS_ID},
    {"_schedule", REPORT_TEAM_SCHEDULE_PAGE, ARGS_ID_A2},
    {"_stats", REPORT_TEAM_STATS_REPORT, ARGS_ID},
    {"_all_transactions", TXT_FILE_TEAM_ALL_TRANSACTIONS, ARGS_TEXT_PAGED},
    {"_transactions", TXT_FILE_TEAM_TRANSACTIONS, ARGS_TEXT_PAGED},
    {"_news", TXT_FILE_TEAM_NEWS, ARGS_TEXT_WHOLE},
    {"_injuries", TXT_FILE_TEAM_INJURIES, ARGS_TEXT_WHOLE},
    {"_development", TXT_FILE_TEAM_DEVELOPMENT, ARGS_TEXT_WHOLE},
    {"_financial_report.html", REPORT_TEAM_FINANCIAL_REPORT, ARGS_ID},
    {"_personnel.html", REPORT_TEAM_PERSONNEL_REPORT, ARGS_ID},
    {"_top_prospects.html", REPORT_TEAM_TOP_PROSPECTS_PAGE, ARGS_ID},
    {"_minor_league_system.html", REPORT_TEAM_MINOR_LEAGUE_SYSTEM_REPORT, ARGS_ID},
    {"_player_salary_report.html", REPORT_TEAM_PLAYER_SALARY_REPORT, ARGS_ID},
    {"_positional_strength_overview.html", REPORT_TEAM_POSITIONAL_STRENGTH_OVERVIEW, ARGS_ID},
};

// The pages of one league; a league link matching none of them shows nothing.
constexpr FAMILY_ROW LEAGUE_ROWS[] = {
    {"_home.html", REPORT_LEAGUE_HOME_PAGE, ARGS_ID},
    {"_scores.html", REPORT_LEAGUE_SCORES_PAGE, ARGS_ID},
    {"_positional_strength_overview_teams.html", REPORT_LEAGUE_POSITIONAL_STRENGTH_TEAMS, ARGS_ID},
    {"_positional_strength_overview_positions.html", REPORT_LEAGUE_POSITIONAL_STRENGTH_POSITIONS, ARGS_ID},
    {"_scores_", REPORT_LEAGUE_SCORES_PAGE, ARGS_ID_SCORES},
    {"_standings.html", REPORT_LEAGUE_STANDINGS_PAGE, ARGS_ID},
    {"_stats.html", REPORT_LEAGUE_STATS_PAGE, ARGS_ID},
    {"_teams.html", REPORT_LEAGUE_TEAMS_PAGE, ARGS_ID},
    {"_players.html", REPORT_LEAGUE_PLAYERS_PAGE, ARGS_ID},
    {"_top_players_page.html", REPORT_LEAGUE_TOP_PLAYERS_PAGE, ARGS_ID},
    {"_players_", REPORT_LEAGUE_PLAYERS_PAGE_LETTER, ARGS_ID_LETTER},
    {"_history.html", REPORT_LEAGUE_HISTORY_PAGE, ARGS_ID},
    {"_batting_report.html", REPORT_LEAGUE_BATTING_REPORT, ARGS_ID},
    {"_pitching_report.html", REPORT_LEAGUE_PITCHING_REPORT, ARGS_ID},
    {"_fielding_report.html", REPORT_LEAGUE_FIELDING_REPORT, ARGS_ID},
    {"_schedule_evaluation.html", REPORT_EVALUATE_SCHEDULE, ARGS_ID},
    {"_all_transactions", TXT_FILE_LEAGUE_ALL_TRANSACTIONS, ARGS_TEXT_PAGED},
    {"_transactions", TXT_FILE_LEAGUE_TRANSACTIONS, ARGS_TEXT_PAGED},
    {"_news_", REPORT_LEAGUE_NEWS_ARTICLE_PAGE, ARGS_ID_ARTICLE},
    {"_news", TXT_FILE_LEAGUE_NEWS, ARGS_TEXT_WHOLE},
    {"_injuries_report", REPORT_LEAGUE_INJURIES_REPORT, ARGS_ID},
    {"_injuries", TXT_FILE_LEAGUE_INJURIES, ARGS_TEXT_WHOLE},
    {"_draft_log_", TXT_FILE_LEAGUE_DRAFT_LOG, ARGS_TEXT_PAGED},
    {"_schedule_grid", REPORT_SCHEDULE_REPORT_GRID_PAGE, ARGS_ID},
    {"_upcoming_free_agents_report", REPORT_LEAGUE_FREE_AGENTS_REPORT, ARGS_ID_UPCOMING_FA},
    {"_free_agents_report", REPORT_LEAGUE_FREE_AGENTS_REPORT, ARGS_ID_FREE_AGENTS},
    {"_rookie_draft_pool_report.html", REPORT_LEAGUE_ROOKIE_DRAFT_POOL_REPORT, ARGS_ID},
    {"_team_power_rankings_page.html", REPORT_LEAGUE_TEAM_POWER_RANKINGS_PAGE, ARGS_ID},
    {"_available_coaches_page.html", REPORT_LEAGUE_AVAILABLE_COACHES_PAGE, ARGS_ID},
    {"_team_vs_team.html", REPORT_LEAGUE_TEAM_VS_TEAM, ARGS_ID},
    {"_top_prospects.html", REPORT_LEAGUE_TOP_PROSPECTS_PAGE, ARGS_ID},
    {"_trading_block.html", REPORT_LEAGUE_TRADING_BLOCK_PAGE, ARGS_ID},
    {"_waiver_wire_block.html", REPORT_LEAGUE_WAIVER_WIRE_BLOCK_PAGE, ARGS_ID},
    {"_top_minor_league_systems.html", REPORT_LEAGUE_TOP_MINOR_LEAGUE_SYSTEMS_PAGE, ARGS_ID},
    {"_top_game_performances.html", REPORT_LEAGUE_TOP_GAME_PERFORMANCES_PAGE, ARGS_ID},
    {"_financial_report.html", REPORT_LEAGUE_FINANCIAL_PAGE, ARGS_ID},
};

// Fills the target from the family row; false when the row's numbers do not fit.
bool apply_row(const FAMILY_ROW& row, const char* at, const int32_t ids[4], REPORT_LINK_TARGET* t)
{
    const int32_t id1 = ids[0], id2 = ids[1], id3 = ids[2], id4 = ids[3];
    if (row.form == ARGS_TEXT_PAGED || row.form == ARGS_TEXT_WHOLE)
    {
        t->kind = REPORT_LINK_KIND::text_page;
        t->text_kind = row.key;
        t->text_id = id1;
        t->text_month = row.form == ARGS_TEXT_PAGED ? id2 : 0;
        t->text_year = row.form == ARGS_TEXT_PAGED ? id3 : 0;
        return true;
    }
    t->kind = REPORT_LINK_KIND::maker;
    t->maker_key = row.key;
    t->args.id = id1;
    switch (row.form)
    {
    case ARGS_ID_A2_B3:
        if (id2 < 0 || id3 < 0)
            return false;
        t->args.a = id2;
        t->args.b = id3;
        break;
    case ARGS_ID_A2:
    case ARGS_ID_ARTICLE:
        t->args.a = id2;
        break;
    case ARGS_ID_SCORES:
        if (id2 < 1 || id3 < 1 || id4 < 1)
            return false;
        t->args.a = id2, t->args.b = id3, t->args.c = id4;
        break;
    case ARGS_ID_LETTER:
        t->letter[0] = at[std::strlen(row.pattern)];
        break;
    case ARGS_ID_UPCOMING_FA:
    case ARGS_ID_FREE_AGENTS:
        t->args.b = row.form == ARGS_ID_UPCOMING_FA ? 1 : 0;
        t->args.c = id2;
        break;
    default:
        break;
    }
    return true;
}

// Searches the rows from the family's pattern on; the first found decides.
template <size_t N>
bool resolve_family(const FAMILY_ROW (&rows)[N], const char* from, const int32_t ids[4],
                    REPORT_LINK_TARGET* t)
{
    for (const FAMILY_ROW& row : rows)
        if (const char* at = std::strstr(from, row.pattern))
            return apply_row(row, at, ids, t);
    return false;
}

// The history section's pages. Each row names the page's type, or the archive kind of
// a yearly text page, and which link ids go where.
enum HISTORY_FORM : uint8_t
{
    FORM_TEAM,            // team id1
    FORM_TEAM_YEAR,       // team id1, year id2
    FORM_LEAGUE,          // league id1
    FORM_INDEX_PAGE,      // no ids
    FORM_LETTER,          // league id1, the letter in front of ".html"
    FORM_LEADERBOARDS,    // league id1, sub-league id2, group id3
    FORM_LEADERBOARD,     // league id1, group id2, statistic id3
    FORM_ACCOMPLISHMENTS, // league id1, category id2
    FORM_SL_YEAR,         // league id1, sub-league id2, year id3
    FORM_SL_DIVISION,     // league id1, sub-league id2, division id3, year id4
    FORM_SL,              // league id1, sub-league id2
    FORM_ARCHIVE_PAGED,   // archive: id1, month id2, year id3 (two numbers: id1, -1, id2)
    FORM_ARCHIVE_YEAR,    // archive: id1, -1, year id2
};

struct HISTORY_ROW
{
    const char* pattern;
    int32_t type; // history type, or the archive kind of the text forms
    HISTORY_FORM form;
};

constexpr HISTORY_ROW HISTORY_TEAM_ROWS[] = {
    {"_index.html", HISTORY_TEAM_INDEX, FORM_TEAM},
    {"_draft_history.html", HISTORY_TEAM_DRAFT_HISTORY, FORM_TEAM},
    {"_starters_positional.html", HISTORY_TEAM_STARTERS_POSITIONAL, FORM_TEAM},
    {"_starters_pitchers.html", HISTORY_TEAM_STARTERS_PITCHERS, FORM_TEAM},
    {"_batting_register.html", HISTORY_TEAM_BATTING_REGISTER, FORM_TEAM},
    {"_pitching_register.html", HISTORY_TEAM_PITCHING_REGISTER, FORM_TEAM},
    {"_batting_leaders.html", HISTORY_TEAM_BATTING_LEADERS, FORM_TEAM},
    {"_pitching_leaders.html", HISTORY_TEAM_PITCHING_LEADERS, FORM_TEAM},
    {"_injuries_", 3, FORM_ARCHIVE_YEAR},
    {"_transactions_", 2, FORM_ARCHIVE_PAGED},
};

// Searched from the family's pattern, so the longer names come first where one
// holds another.
constexpr HISTORY_ROW HISTORY_SL_ROWS[] = {
    {"history/sl_stats_", HISTORY_SUB_LEAGUE_STATS, FORM_SL_YEAR},
    {"history/sl_batters_", HISTORY_SUB_LEAGUE_BATTERS, FORM_SL_YEAR},
    {"history/sl_pitchers_", HISTORY_SUB_LEAGUE_PITCHERS, FORM_SL_YEAR},
    {"history/sl_fielders_", HISTORY_SUB_LEAGUE_FIELDERS, FORM_SL_YEAR},
    {"history/sl_posleaders_", HISTORY_SUB_LEAGUE_POSLEADERS, FORM_SL_YEAR},
    {"history/sl_rookies_", HISTORY_SUB_LEAGUE_ROOKIES, FORM_SL_YEAR},
    {"history/sl_draft_", HISTORY_SUB_LEAGUE_DRAFT, FORM_SL_YEAR},
    {"history/sl_division_", HISTORY_SUB_LEAGUE_DIVISION, FORM_SL_DIVISION},
    {"history/sl_award_winners_", HISTORY_SUB_LEAGUE_AWARD_WINNERS, FORM_SL},
    {"history/sl_custom_award_winners_", HISTORY_SUB_LEAGUE_CUSTOM_AWARD_WINNERS, FORM_SL},
    {"history/sl_golden_glove_award_winners_", HISTORY_SUB_LEAGUE_GOLDEN_GLOVE_AWARD_WINNERS, FORM_SL},
};

constexpr HISTORY_ROW HISTORY_LEAGUE_ROWS[] = {
    {"history/index.html", HISTORY_INDEX, FORM_INDEX_PAGE},
    {"_all_players_index.html", HISTORY_ALL_PLAYERS_INDEX, FORM_LEAGUE},
    {"_players_by_letter_", HISTORY_PLAYERS_BY_LETTER, FORM_LETTER},
    {"_players_batting_reg_by_letter_", HISTORY_PLAYERS_BATTING_REG_BY_LETTER, FORM_LETTER},
    {"_players_pitching_reg_by_letter_", HISTORY_PLAYERS_PITCHING_REG_BY_LETTER, FORM_LETTER},
    {"_all_teams_index.html", HISTORY_ALL_TEAMS_INDEX, FORM_LEAGUE},
    {"_all_managers_index.html", HISTORY_ALL_MANAGERS_INDEX, FORM_LEAGUE},
    {"_leaderboards.html", HISTORY_LEADERBOARDS, FORM_LEADERBOARDS},
    {"_leaderboard_season_", HISTORY_LEADERBOARD_SEASON, FORM_LEADERBOARD},
    {"_leaderboard_career_", HISTORY_LEADERBOARD_CAREER, FORM_LEADERBOARD},
    {"_awards.html", HISTORY_LEAGUE_AWARDS, FORM_LEAGUE},
    {"_accomplishments_", HISTORY_LEAGUE_ACCOMPLISHMENTS, FORM_ACCOMPLISHMENTS},
    {"_hall_of_fame_inductees.html", HISTORY_HALL_OF_FAME_INDUCTEES, FORM_LEAGUE},
    {"_index.html", HISTORY_LEAGUE_INDEX, FORM_LEAGUE},
    {"_transactions_", 0, FORM_ARCHIVE_PAGED},
    {"_injuries_", 1, FORM_ARCHIVE_YEAR},
    {"_all_managers_leaders.html", HISTORY_ALL_MANAGERS_LEADERS, FORM_LEAGUE},
};

void apply_history_row(const HISTORY_ROW& row, const char* link, const int32_t ids[4], REPORT_LINK_TARGET* t)
{
    const int32_t id1 = ids[0], id2 = ids[1], id3 = ids[2], id4 = ids[3];
    if (row.form == FORM_ARCHIVE_PAGED || row.form == FORM_ARCHIVE_YEAR)
    {
        t->kind = REPORT_LINK_KIND::text_page;
        t->text_kind = row.type;
        t->text_id = id1;
        if (row.form == FORM_ARCHIVE_PAGED && id3 >= 0)
            t->text_month = id2, t->text_year = id3;
        else
            t->text_month = -1, t->text_year = id2;
        return;
    }
    t->kind = REPORT_LINK_KIND::history;
    t->history_type = row.type;
    HISTORY_REPORT_ARGS& a = t->history_args;
    a = HISTORY_REPORT_ARGS();
    switch (row.form)
    {
    case FORM_TEAM:
        a.team_id = id1;
        break;
    case FORM_TEAM_YEAR:
        a.team_id = id1, a.year = id2;
        break;
    case FORM_LEAGUE:
        a.league_id = id1;
        break;
    case FORM_LETTER:
    {
        a.league_id = id1;
        const size_t n = std::strlen(link);
        const char letter[2] = {n >= 6 ? link[n - 6] : '\0', '\0'};
        a.letter = KWEL_STRING(letter);
        break;
    }
    case FORM_LEADERBOARDS:
        a.league_id = id1, a.sub_league = id2, a.group = id3;
        break;
    case FORM_LEADERBOARD:
        a.league_id = id1, a.group = id2, a.stat_id = id3;
        break;
    case FORM_ACCOMPLISHMENTS:
        a.league_id = id1, a.accomplishment_type = id2;
        break;
    case FORM_SL_YEAR:
        a.league_id = id1, a.sub_league = id2, a.year = id3;
        break;
    case FORM_SL_DIVISION:
        a.league_id = id1, a.sub_league = id2, a.division = id3, a.year = id4;
        break;
    case FORM_SL:
        a.league_id = id1, a.sub_league = id2;
        break;
    default:
        break;
    }
}

template <size_t N>
bool resolve_history_rows(const HISTORY_ROW (&rows)[N], const char* link, const char* from, const int32_t ids[4],
                          REPORT_LINK_TARGET* t)
{
    for (const HISTORY_ROW& row : rows)
        if (std::strstr(from, row.pattern))
        {
            apply_history_row(row, link, ids, t);
            return true;
        }
    return false;
}

// The four history families in their order: team year, team, sub-league, league.
bool resolve_history_link(const char* link, const int32_t ids[4], REPORT_LINK_TARGET* t)
{
    if (std::strstr(link, "history/team_year_"))
    {
        apply_history_row({"", HISTORY_TEAM_YEAR, FORM_TEAM_YEAR}, link, ids, t);
        return true;
    }
    if (const char* at = std::strstr(link, "history/team_"))
        return resolve_history_rows(HISTORY_TEAM_ROWS, link, at, ids, t);
    if (const char* at = std::strstr(link, "history/sl_"))
        return resolve_history_rows(HISTORY_SL_ROWS, link, at, ids, t);
    return resolve_history_rows(HISTORY_LEAGUE_ROWS, link, std::strstr(link, "history/"), ids, t);
}
} // namespace report_link_resolver_impl

void read_report_link_ids(const char* link, int32_t ids[4])
{
    for (int i = 0; i < 4; ++i)
        ids[i] = -1;
    if (!link || !link[0])
        return;
    get_ids_from_string(KWEL_STRING(link), &ids[0], &ids[1], &ids[2], &ids[3]);
    // The reader clamps a long run to the largest int32 and reads "-5" as 5; neither
    // number names anything.
    int found = 0;
    const char* run = nullptr;
    for (const char* p = link; *p && found < 4; ++p)
    {
        const bool digit = *p >= '0' && *p <= '9';
        if (digit && !run)
            run = p;
        else if (!digit && run)
        {
            long long value = 0;
            bool too_big = false;
            for (const char* d = run; d < p && !too_big; ++d)
            {
                value = value * 10 + (*d - '0');
                too_big = value > INT32_MAX;
            }
            if (too_big || (run > link && run[-1] == '-'))
                ids[found] = -1;
            ++found;
            run = nullptr;
        }
    }
    if (ids[0] == 0)
        ids[0] = -1;
}

REPORT_LINK_TARGET resolve_report_link(const char* link)
{
    using namespace report_link_resolver_impl;
    REPORT_LINK_TARGET t;
    if (!link || !link[0])
        return t;
    int32_t ids[4];
    read_report_link_ids(link, ids);
    const int32_t id1 = ids[0];
    auto fail = [] { return REPORT_LINK_TARGET(); };

    if (std::strstr(link, "box_scores/game_box_"))
    {
        if (id1 < 0)
            return fail();
        t.kind = REPORT_LINK_KIND::stored_file;
        t.folder = OPEN_GAME_FOLDER_HTML_BOX_SCORES;
        t.file_name = KWEL_STRING(("game_box_" + std::to_string(id1) + ".html").c_str());
        return t;
    }
    struct SIMPLE
    {
        const char* pattern;
        int32_t key;
        OPEN_GAME_FOLDER folder;
    };
    if (std::strstr(link, "game_logs/log_"))
    {
        if (id1 < 0)
            return fail();
        t.kind = REPORT_LINK_KIND::maker;
        t.maker_key = REPORT_GAME_LOG_FILE;
        t.args.id = id1;
        t.folder = OPEN_GAME_FOLDER_HTML_GAME_LOGS;
        return t;
    }
    if (const char* at = std::strstr(link, "teams/team_"))
    {
        t.folder = OPEN_GAME_FOLDER_HTML_TEAMS;
        if (id1 < 0)
            return fail();
        if (!resolve_family(TEAM_ROWS, at, ids, &t))
        {
            if (t.kind != REPORT_LINK_KIND::none)
                return fail(); // a page found whose numbers do not fit
            t.kind = REPORT_LINK_KIND::maker;
            t.maker_key = REPORT_TEAM_REPORT;
            t.args.id = id1;
        }
        return t;
    }
    static const SIMPLE PEOPLE[] = {
        {"players/player_", REPORT_PLAYER_REPORT, OPEN_GAME_FOLDER_HTML_PLAYERS},
        {"coaches/coach_", REPORT_COACH_REPORT, OPEN_GAME_FOLDER_HTML_COACHES},
        {"coaches/human_manager_", REPORT_HUMAN_MANAGER_REPORT, OPEN_GAME_FOLDER_HTML_COACHES},
    };
    for (const SIMPLE& s : PEOPLE)
    {
        if (!std::strstr(link, s.pattern))
            continue;
        if (id1 < 0)
            return fail();
        t.kind = REPORT_LINK_KIND::maker;
        t.maker_key = s.key;
        t.args.id = id1;
        t.folder = s.folder;
        return t;
    }
    if (std::strstr(link, "history/"))
    {
        t.folder = OPEN_GAME_FOLDER_HTML_HISTORY;
        if (!resolve_history_link(link, ids, &t))
            return fail();
        return t;
    }
    if (const char* at = std::strstr(link, "leagues/league_"))
    {
        t.folder = OPEN_GAME_FOLDER_HTML_LEAGUES;
        if (id1 < 0 || !resolve_family(LEAGUE_ROWS, at, ids, &t))
            return fail();
        return t;
    }
    // Help pages and the site's home page.
    struct HELP_ROW
    {
        const char* pattern;
        char row;
    };
    static const HELP_ROW HELP[] = {{"help_index.html", 'a'}, {"toc.html", 'a'}, {"toc_", 'b'},
                                    {"help_", 'c'},           {"helpb_", 'd'},   {"helpx_", 'e'},
                                    {"index.html", 'f'},      {"../help/", 'g'}, {"/documentation/vorn9/", 'h'}};
    for (const HELP_ROW& h : HELP)
    {
        if (!std::strstr(link, h.pattern))
            continue;
        if (h.row == 'f')
        {
            t.kind = REPORT_LINK_KIND::maker;
            t.maker_key = REPORT_RVX_HOME_PAGE;
            t.folder = OPEN_GAME_FOLDER_HTML;
            return t;
        }
        // The online manual's pages are only those of its own address.
        if (h.row == 'h' && std::strncmp(link, "http", 4) != 0)
            continue;
        t.kind = REPORT_LINK_KIND::help;
        t.help_row = h.row;
        t.file_name = link;
        t.args.id = id1;
        return t;
    }
    return t;
}

KWEL_STRING make_report_link_page(const REPORT_LINK_TARGET& target, FOLDER* folder)
{
    // The page is written among the game's pages: a site no longer kept current must
    // not show it through news/html with links to pages nobody writes.
    if (!report_set_hooks().keeps_live_site())
        withdraw_live_site();
    KWEL_STRING name;
    switch (target.kind)
    {
    case REPORT_LINK_KIND::stored_file:
        name = target.file_name;
        break;
    case REPORT_LINK_KIND::maker:
    {
        REPORT_MAKER_ARGS args = target.args;
        args.text = target.letter;
        name = make_report_page(target.maker_key, args);
        break;
    }
    case REPORT_LINK_KIND::history:
        name = make_history_report(target.history_type, target.history_args);
        break;
    case REPORT_LINK_KIND::text_page:
        name = convert_txt_news_file_to_html(target.text_kind, target.text_id,
                                             static_cast<int16_t>(target.text_month),
                                             static_cast<int16_t>(target.text_year), 1);
        break;
    case REPORT_LINK_KIND::help:
    {
        if (help_engine == nullptr)
            return KWEL_STRING("");
        std::string link = target.file_name.c_str();
        std::string page;
        switch (target.help_row)
        {
        case 'a':
            page = help_engine->make_help_page(0, 0, link);
            break;
        case 'b':
            page = help_engine->make_help_page(0, target.args.id, link);
            break;
        case 'c':
            page = help_engine->make_help_page(-1, -1, link);
            break;
        case 'd':
            page = help_engine->make_browser_help_page(link);
            break;
        case 'e':
            page = help_engine->make_extended_help_page(link);
            break;
        default:
            page = help_engine->make_manual_page(link);
            break;
        }
        if (page.empty())
            return KWEL_STRING("");
        if (folder)
            *folder = help_engine->get_help_folder();
        return KWEL_STRING(page.c_str());
    }
    case REPORT_LINK_KIND::none:
        return KWEL_STRING("");
    }
    if (name.length() == 0)
        return name;
    const FOLDER* report_folder = get_open_game_folder(target.folder);
    if (!report_folder)
        return KWEL_STRING("");
    if (folder)
        *folder = *report_folder;
    return name;
}
