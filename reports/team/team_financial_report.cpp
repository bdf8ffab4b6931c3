/*
 * Builds a team's financial page: payroll and budget figures, the five highest paid players, and
 * this season's revenue and expenses beside last season's. make_team_financial_report opens the
 * page and wraps it around a block filled by add_team_financial_block, which can also be called
 * with a template and string of the caller's own. Both seasons go through the same filling
 * function and differ only in the suffix of the value names. Amounts pass through one formatter
 * that needs an open database. Making the block rebuilds and reorders the team's player_list.
 */
#include "reports/team/team_financial_report.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "model/database/database.h"
#include "model/people/person_comparators.h"
#include "model/players/player.h"
#include "model/teams/team.h"
#include "model/world/league.h"
#include "platform/folder.h"
#include "platform/ptrarray.h"
#include "platform/translation.h"
#include "reports/frame/report_page_frame.h"
#include "reports/league/league_report_parts.h"
#include "reports/report_sets/report_run_team_index.h"
#include "text/template_cache.h"
#include "text/templates_engine.h"
#include "util/file_operations.h"
#include "util/list_texts.h"
#include "util/number_texts.h"
#include "util/open_game.h"
#include "util/random_numbers.h"

namespace team_financial_report_impl
{
// The value names carry the rank as a number, HighestPaidPlayerName1 to HighestPaidPlayerName5, so
// raising this also needs new places in the content template.
constexpr int32_t HIGHEST_PAID = 5;
constexpr int32_t GAME_TYPE_REGULAR = 0;
constexpr int32_t SPLIT_HOME = 1;
// Highest index used for a contract's salary; a later contract year reads the salary at this
// index.
constexpr int32_t LAST_CONTRACT_YEAR = 9;

// Uses db without testing it, so callers make sure a database is open. An amount of 3,000,000,000
// is shown as 2,147,483,647 instead of wrapping to a negative number.
std::string money(int64_t amount)
{
    // Amounts are summed in 64 bits; what reaches the page is clamped to the stored width.
    const int64_t bounded = std::clamp<int64_t>(amount, INT32_MIN, INT32_MAX);
    return db->format_money(static_cast<int32_t>(bounded), true).c_str();
}

std::string colour_text(int32_t colour)
{
    char text[16];
    // Only the low 24 bits are kept, always as six digits: 255 gives "#0000FF" and -1 gives
    // "#FFFFFF". Without the mask a negative number would print more digits than a page colour
    // has.
    std::snprintf(text, sizeof text, "#%06lX", static_cast<unsigned long>(colour) & 0xFFFFFFUL);
    return text;
}

// Sets two values for one amount, the text and its colour. The colour is chosen from the full
// amount, before money() limits it.
void set_money_and_colour(TEMPLATES_ENGINE* t, const char* name, int64_t amount)
{
    t->set_value(name, money(amount).c_str());
    t->set_value((std::string(name) + "Color").c_str(), get_balance_colour(amount));
}

// The suffix "Curr" or "LastSeason" ends each name, and the colour's "Color" follows it, as in
// "CASHCurrColor". The balance is a parameter because the two seasons get theirs from different
// team methods.
void set_season(TEMPLATES_ENGINE* t, const TEAM_FINANCES& f, const char* suffix, int64_t balance)
{
    const std::string s = suffix;
    t->set_value(("GateRevenue" + s).c_str(), money(f.gate_revenue).c_str());
    t->set_value(("PlayoffRevenue" + s).c_str(), money(f.playoff_revenue).c_str());
    t->set_value(("MediaRevenue" + s).c_str(), money(f.media_revenue).c_str());
    t->set_value(("MerchandisingRevenue" + s).c_str(), money(f.merchandising_revenue).c_str());
    t->set_value(("RevenueSharing" + s).c_str(), money(f.revenue_sharing).c_str());
    set_money_and_colour(t, ("CASH" + s).c_str(), f.cash);
    t->set_value(("PlayerExpenses" + s).c_str(), money(f.player_expenses).c_str());
    t->set_value(("StaffExpenses" + s).c_str(), money(f.staff_expenses).c_str());
    set_money_and_colour(t, ("BALANCE" + s).c_str(), balance);
}

// The league's average walks every organisation of the league: within a run each
// league's is worked out once for all its clubs' pages.
int32_t league_average_salary(const LEAGUE* league)
{
    static REPORT_RUN_KEPT<int32_t, int32_t> kept;
    // Keyed by the league's id, while the function that works out a missing average uses the
    // captured league and ignores the key it is given.
    return kept.get(league->league_id,
                    [league](int32_t, int32_t* average) { *average = league->get_average_salary(); });
}
} // namespace team_financial_report_impl

// Gives the one salary used for both the order and the amounts of the highest paid list, so the
// two cannot disagree. A contract of no years counts as 0.
int32_t get_current_year_salary(const PLAYER& player)
{
    using namespace team_financial_report_impl;
    // The contract year index is kept in 0..9 whatever the record says.
    if (player.contract.get_years() == 0)
        return 0;
    return player.contract.get_salary(std::min<int32_t>(player.contract.current_year, LAST_CONTRACT_YEAR));
}

// Puts the higher salary first: 500 against 300 answers -1. The values are compared, not
// subtracted, so large salaries cannot overflow. Equal salaries fall back to the order by name.
int32_t compare_players_by_current_salary(const void* a, const void* b, int32_t)
{
    const int32_t x = get_current_year_salary(*static_cast<const PLAYER*>(a));
    const int32_t y = get_current_year_salary(*static_cast<const PLAYER*>(b));
    if (x != y)
        return x > y ? -1 : 1;
    return compare_players_by_name(a, b, 0);
}

// Red below zero, green above it and black for exactly 0.
const char* get_balance_colour(int64_t amount)
{
    if (amount < 0)
        return "#FF0000";
    return amount > 0 ? "#02CC49" : "#000000";
}

std::string get_attendance_per_game_text(int64_t attendance, double games)
{
    // Before the first home game there is nothing to divide by, so the cell gets a non-breaking
    // space instead of a number.
    if (games < 1.0)
        return "&#160;";
    // 1,000,000 spectators over 40 games give 25,000. The cap keeps the quotient within 32 bits
    // before it is rounded.
    const double per_game = static_cast<double>(attendance) / games;
    return long_to_string_with_commas(round_to_long(std::min(per_game, 2147483647.0))).c_str();
}

void add_team_financial_block(TEAM* team, const LEAGUE* league, KWEL_STRING& text, TEMPLATES_ENGINE* content)
{
    using namespace team_financial_report_impl;
    // The text is emptied before the checks, so a caller that passes a null gets an empty block,
    // not what the string held before.
    text.assign("");
    if (!team || !league || !content || !db)
        return;
    content->clear_values();
    // Plain text such as names and dates is escaped here, while colours, numbers and finished
    // links are set as they are.
    content->set_escaped_value("TEAM_NAME", get_report_team_name(team).c_str());
    content->set_value("TITLE", "Team Financial Report");
    content->set_value("TEAM_BG_COLOR", colour_text(team->get_background_color()).c_str());
    content->set_value("TEAM_FG_COLOR", colour_text(team->get_text_color()).c_str());
    content->set_escaped_value("DATE", get_world_date_text(2).c_str());
    content->set_value("TEAM_LOGO", get_report_image_url(team->logo_file.c_str()).c_str());
    content->set_value("TEAM_ID", long_to_string(team->team_id));
    static const char* const FOCUS[] = {"Neutral", "Win Now!", "Rebuilding"};
    // The focus is an index into the three texts above; 3 or more leaves the value empty instead
    // of reading past the array.
    content->set_escaped_value("Focus", team->team_focus < 3 ? translate(FOCUS[team->team_focus]) : "");
    content->set_value("StaffPayroll", money(team->compute_staff_salaries()).c_str());
    content->set_value("PlayerPayroll", money(team->compute_payroll(false)).c_str());
    content->set_value("CurrentBudget", money(team->finances.budget).c_str());
    set_money_and_colour(content, "ProjectedBalance", team->compute_available_budget(nullptr, true));
    content->set_value("AveragePlayerSalary", money(team->get_average_salary()).c_str());
    content->set_value("LeagueAverageSalary", money(league_average_salary(league)).c_str());

    // The list must be rebuilt before it is sorted and read. Sorting works on the team's own list,
    // which stays in salary order afterwards, so later code cannot count on an earlier order.
    team->build_organization_player_list();
    team->player_list.sort(compare_players_by_current_salary, 0);
    // Ranks count from 1 and list items from 0. An organisation of three players sets ranks 1 to 3
    // and leaves 4 and 5 unset.
    for (int32_t n = 1; n <= HIGHEST_PAID && n <= team->player_list.count; ++n)
    {
        const auto* player = static_cast<const PLAYER*>(team->player_list.items[n - 1]);
        if (!player)
            continue;
        const std::string number = std::to_string(n);
        content->set_value(("HighestPaidPlayerID" + number).c_str(), long_to_string(player->id));
        // The link only for a player there is: a short organisation leaves no empty link.
        content->set_value(("HighestPaidPlayerName" + number).c_str(),
                           make_site_link("players", player->get_html_file_name(),
                                          (number + ") " + player->get_full_name(false).c_str()).c_str())
                               .c_str());
        content->set_value(("HighestPaidPlayerSalary" + number).c_str(), money(get_current_year_salary(*player)).c_str());
    }

    content->set_value("AttendanceCurr", long_to_string_with_commas(team->finances.attendance).c_str());
    // This season's average divides by the home games in the team's record, which grow as the
    // season goes on.
    TEAM_RECORD home;
    team->compute_record_split(&home, GAME_TYPE_REGULAR, SPLIT_HOME, 0);
    content->set_value("AttendancePerGameCurr",
                       get_attendance_per_game_text(team->finances.attendance, home.g).c_str());
    set_season(content, team->finances, "Curr", team->get_net_income());
    content->set_value("AttendanceLastSeason", long_to_string_with_commas(team->last_finances.attendance).c_str());
    // Last season's average takes half the league's scheduled games as the number of home games:
    // 162 scheduled means dividing by 81. A schedule of 0 leaves the cell blank.
    content->set_value("AttendancePerGameLastSeason",
                       get_attendance_per_game_text(team->last_finances.attendance,
                                                    league->rules_schedule_games_per_team * 0.5)
                           .c_str());
    set_season(content, team->last_finances, "LastSeason", team->compute_balance());
    text.assign(content->get_work_buffer());
}

KWEL_STRING make_team_financial_report(int32_t team_id)
{
    const std::string name = "team_" + std::to_string(team_id) + "_financial_report.html";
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
    TEMPLATES_ENGINE* page = get_template("team_financial_report_page.tpl", true, TEMPLATE_KIND_REPORT);
    add_head_bits(page);
    // The folder is looked up only if there is a page template. Either failure ends in a null file
    // and is handled by the one test below.
    DATA_FILE* file = page && get_report_folder(OPEN_GAME_FOLDER_HTML_TEAMS, &folder)
                          ? page->open_target_file(folder, name.c_str())
                          : nullptr;
    if (!file)
    {
        finish_report_maker();
        return file_name;
    }
    const LEAGUE* league = db->get_league(team->league_id);
    // A missing league is reported but does not stop the page: add_team_financial_block then
    // returns an empty block, and the page is written with its head and footer around it.
    if (!league)
        report_page_error("No league forund for team!");
    page->set_value("TITLE", "Team Financial Report");
    TEMPLATES_ENGINE* content = get_template("team_financial_report_content.tpl", true, TEMPLATE_KIND_REPORT);
    KWEL_STRING block("", 16384);
    add_team_financial_block(team, league, block, content);
    page->set_value("CONTENT", block.c_str());
    page->set_value("PAGE_HEADER_WIDE", make_page_header_wide(team->league_id).c_str());
    set_page_footer_and_bottom_line(page);
    // Writing, closing and finishing come in this order, after the last value has been set.
    page->write_buffer_to_target_file(file);
    page->close_target_file(file);
    finish_report_maker();
    return file_name;
}
