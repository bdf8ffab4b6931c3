/*
 * Writes the player pages of a league's history: an index with a few names per letter, and for a
 * single letter a player list, a batting register and a pitching register. Each page function
 * checks its input first and returns 0 before anything is appended; otherwise it adds menus, table
 * start, lines and table end in that order and returns 1. The totalling calls leave career figures
 * and working years in the PLAYER object itself, so a line has to read or copy them before another
 * total runs for that player. Letters arrive in lower case and are raised for display.
 */
#include "reports/history/history_player_pages.h"

#include <string>

#include "model/database/database.h"
#include "model/people/person_comparators.h"
#include "model/players/player.h"
#include "model/players/player_comparators.h"
#include "model/world/league.h"
#include "platform/ptrarray.h"
#include "reports/frame/report_page_frame.h"
#include "reports/history/history_page_blocks.h"
#include "reports/history/history_site_links.h"
#include "util/number_texts.h"
#include "util/random_numbers.h"
#include "platform/app_hooks.h"
#include "text/template_cache.h"
#include "text/templates_engine.h"

namespace history_player_pages_impl
{
struct LETTER_PAGE
{
    const char* caption;
    const char* report;
};

// Indexed by kind minus one: 1 the plain list, 2 batting, 3 pitching. The report word goes into
// the links, the caption into the menu that switches between the three; page titles are given
// separately by the page functions.
constexpr LETTER_PAGE LETTER_PAGES[] = {
    {"Player Index", "players_by_letter"},
    {"Career Batting Register", "players_batting_reg_by_letter"},
    {"Career Pitching Register", "players_pitching_reg_by_letter"},
};

TEMPLATES_ENGINE* take(const char* name)
{
    return get_template(name, true, TEMPLATE_KIND_REPORT);
}

// Appends a template that has no values of its own to show, such as a table start or a headline. A
// null engine adds nothing, which lets callers pass the result of take unchecked. A template with
// filled placeholders must not go through here, as they would be wiped first.
void append_cleared(TEMPLATES_ENGINE* engine, DATA_FILE* file)
{
    if (engine == nullptr)
        return;
    engine->clear_values();
    append_history_block(engine, file);
}

// Arguments shared by all career totals in this file, which keeps the figures of the index, the
// list and the registers on the same basis. The position is passed for batting only.
constexpr int32_t OVERALL_SPLIT = 1, ANY_LEVEL = 0, NO_POSITION = 0;
// Upper limit of names on an index line; a letter with fewer players shows those it has.
constexpr int32_t INDEX_NAMES_PER_LETTER = 5;
// The registers repeat their headline after every 30 lines.
constexpr int32_t LINES_PER_HEADLINE = 30;

// The league's players whose last name begins with the letter, by name.
void collect_letter(const LEAGUE& league, char letter, PTRARRAY* list)
{
    char text[2] = {letter, '\0'};
    league.search_players(list, false, text);
    list->sort(compare_players_by_name, 1);
}

// Joins two whole numbers with a dot and does no arithmetic: ip 182 and ipf 1 give 182.1.
std::string innings_text(const PITCHING_STATS& p)
{
    return std::to_string(p.ip) + "." + std::to_string(p.ipf);
}

// Reads the working years as the latest total left them, so it must be called after the total it
// is meant to describe. A career within one year shows that year twice, as in 2015-2015.
std::string years_text(const PLAYER& player)
{
    return std::to_string(player.working_first_year) + "-" + std::to_string(player.working_last_year);
}

// The title block of a letter page: the league, then 'X' and the page's caption.
void letter_page_head(DATA_FILE* file, const LEAGUE& league, const KWEL_STRING& letter, int16_t kind,
                      const char* caption)
{
    // The capital is found by shifting the first character, which holds only for a to z; the page
    // functions check that range before they call. For 'c' the subtitle of the batting page reads
    // 'C' Batting Register.
    add_history_menu(file, league.league_id);
    const char capital = static_cast<char>(letter.c_str()[0] - 'a' + 'A');
    add_history_title_and_subtitle(file, league.name.c_str(), (std::string("'") + capital + "' " + caption).c_str());
    // add_player_menu writes the upper case form back into the string it is given, so it gets a
    // copy. The second menu needs the lower case original: with a capital it would fall back to
    // 'a' in its links.
    KWEL_STRING copy(letter.c_str());
    add_player_menu(file, &league, copy, kind);
    add_players_by_letter_sub_menu(file, &league, letter, kind);
}

// Lines of a register with the headline before the first and after every 30th line.
struct REGISTER_WRITER
{
    // The writer holds plain pointers and owns neither the page nor the templates. Its count of
    // written lines drives the headlines and also supplies the player total below the two
    // registers.
    DATA_FILE* file;
    TEMPLATES_ENGINE* headline;
    TEMPLATES_ENGINE* headline_add;
    int32_t written = 0;
    bool shade = true;

    void line(TEMPLATES_ENGINE* line)
    {
        // The headline waits for the first line, so a letter without any player to show gets none.
        if (written == 0)
            append_cleared(headline, file);
        // CLASS is filled in here, after the caller's own values; a caller clears the line before
        // filling it, not between filling and this call.
        line->set_value("CLASS", next_line_class(shade));
        append_history_block(line, file);
        if (++written % LINES_PER_HEADLINE == 0)
            append_cleared(headline_add, file);
    }
};
} // namespace history_player_pages_impl

// An unknown kind yields empty text instead of reading past the table.
const char* get_players_by_letter_report(int32_t kind)
{
    return kind >= 1 && kind <= 3 ? history_player_pages_impl::LETTER_PAGES[kind - 1].report : "";
}

// Renders the A to Z row, with the current letter as plain text and the others as links to the
// same kind of page. The letter is an in and out parameter: once templates and league are found,
// the caller's string is left in upper case.
void add_player_menu(DATA_FILE* file, const LEAGUE* league, KWEL_STRING& letter, int16_t kind)
{
    using namespace history_player_pages_impl;
    TEMPLATES_ENGINE* menu = take("history_player_sub_menu.tpl");
    TEMPLATES_ENGINE* link = take("history_player_sub_menu_link.tpl");
    TEMPLATES_ENGINE* text = take("history_player_sub_menu_text.tpl");
    TEMPLATES_ENGINE* delim = take("history_player_sub_menu_delim.tpl");
    if (!menu || !link || !text || !delim)
    {
        error_msgbox("add_player_menu - could not load template");
        return;
    }
    if (league == nullptr)
        return;
    // Only the ASCII letters a to z are raised; other characters stay as they are and then match
    // no entry.
    std::string upper = letter.c_str();
    for (char& c : upper)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    letter = KWEL_STRING(upper.c_str());
    // The report follows the kind, so changing the letter in the batting register leads to another
    // batting register page.
    const char* report = get_players_by_letter_report(kind);
    std::string entries;
    entries.reserve(2048);
    const std::string league_id = std::to_string(league->league_id);
    for (char c = 'A'; c <= 'Z'; ++c)
    {
        // Set before each letter except A, giving 25 delimiters between 26 entries.
        if (c != 'A')
            entries += delim->get_work_buffer();
        const char capital[2] = {c, '\0'};
        const char small[2] = {static_cast<char>(c - 'A' + 'a'), '\0'};
        // The whole string is compared, not just its first character: "c" makes C plain text,
        // while "ca" leaves all 26 letters as links.
        TEMPLATES_ENGINE* entry = upper == capital ? text : link;
        entry->clear_values();
        entry->set_value("Letter", capital);
        if (entry == link)
        {
            entry->set_value("League_ID", league_id.c_str());
            entry->set_value("Letter_Lower", small);
            entry->set_value("Report", report);
        }
        // The text is added to entries right away, since link is cleared and refilled for the next
        // letter.
        entries += entry->get_work_buffer();
    }
    menu->set_value("Menu", entries.c_str());
    append_history_block(menu, file);
}

// Lets the reader change between the three kinds of page while staying on the letter. The letter
// is read in lower case here, and unlike add_player_menu a missing template is passed over without
// a message.
void add_players_by_letter_sub_menu(DATA_FILE* file, const LEAGUE* league, const KWEL_STRING& letter,
                                    int16_t kind)
{
    using namespace history_player_pages_impl;
    TEMPLATES_ENGINE* menu = take("history_players_by_letter_sub_menu2.tpl");
    TEMPLATES_ENGINE* link = take("history_players_by_letter_sub_menu2_link.tpl");
    TEMPLATES_ENGINE* text = take("history_players_by_letter_sub_menu2_text.tpl");
    if (!menu || !link || !text || league == nullptr)
        return;
    // Only a letter a to z goes into a link.
    const char* given = letter.c_str();
    // Anything but a single letter a to z is replaced by 'a', so "C" or "ca" would lead to the
    // pages of the letter a.
    const char small[2] = {given[0] >= 'a' && given[0] <= 'z' && given[1] == '\0' ? given[0] : 'a', '\0'};
    for (int32_t i = 1; i <= 3; ++i)
    {
        TEMPLATES_ENGINE* entry = i == kind ? text : link;
        entry->clear_values();
        entry->set_escaped_value("Text", LETTER_PAGES[i - 1].caption);
        if (entry == link)
        {
            entry->set_value("League_ID", std::to_string(league->league_id).c_str());
            entry->set_value("Letter", small);
            entry->set_value("Report", LETTER_PAGES[i - 1].report);
        }
        menu->set_value(("Link" + std::to_string(i)).c_str(), entry->get_work_buffer());
    }
    append_history_block(menu, file);
}

int make_history_all_players_index(DATA_FILE* file, int32_t league_id)
{
    using namespace history_player_pages_impl;
    // The database pointer is tested before use, and an id of zero or below is turned down without
    // a lookup.
    const LEAGUE* league = db && league_id > 0 ? db->get_league(league_id) : nullptr;
    if (file == nullptr || league == nullptr)
        return 0;
    add_history_menu(file, league_id);
    add_history_title_and_subtitle(file, league->name.c_str(), "Player Index");
    TEMPLATES_ENGINE* line = take("history_all_players_line.tpl");
    TEMPLATES_ENGINE* link = take("history_all_players_link.tpl");
    append_cleared(take("history_all_players_table_start.tpl"), file);
    PTRARRAY players(200);
    bool shade = true;
    // With the line or link template missing the loop does not run at all; the table start and end
    // are still appended and the page counts as written.
    for (char c = 'a'; line && link && c <= 'z'; ++c)
    {
        collect_letter(*league, c, &players);
        for (int32_t i = 0; i < players.count; ++i)
        {
            auto* player = static_cast<PLAYER*>(players.items[i]);
            double vorp;
            // Each player is rated by the value of his role, pitchers by pitching and everyone
            // else by batting. Only that one total is run, so the last year read below belongs to
            // the same role.
            if (player->position == POSITION_PITCHER)
            {
                player->total_career_pitching_stats(league_id, OVERALL_SPLIT, ANY_LEVEL);
                vorp = player->pitching_stats.vorp;
            }
            else
            {
                player->total_career_batting_stats(league_id, OVERALL_SPLIT, NO_POSITION, ANY_LEVEL);
                vorp = player->batting_stats.vorp;
            }
            // The score goes in rounded to a whole number, so fractions of VORP do not separate
            // two players. Both sort fields belong to the shared PLAYER object and are overwritten
            // here.
            player->sort_score = round_to_long(vorp);
            player->sort_score2 = player->working_last_year;
        }
        // Replaces the order by name that collect_letter left; the names on the line are the first
        // five of this order.
        players.sort(compare_players_by_sort_score, 0);
        std::string names;
        for (int32_t i = 0; i < players.count && i < INDEX_NAMES_PER_LETTER; ++i)
        {
            const auto* player = static_cast<const PLAYER*>(players.items[i]);
            if (!names.empty())
                names += ", ";
            link->clear_values();
            link->set_value("Player_ID", std::to_string(player->id).c_str());
            link->set_escaped_value("Player_Name", player->get_full_name(false).c_str());
            names += link->get_work_buffer();
        }
        const char capital[2] = {static_cast<char>(c - 'a' + 'A'), '\0'};
        const char small[2] = {c, '\0'};
        // The line is written for each letter, even when no player was found; its list of names is
        // then empty.
        line->clear_values();
        line->set_value("Letter", capital);
        line->set_value("Letter_Lower", small);
        line->set_value("League_ID", std::to_string(league_id).c_str());
        // Set without escaping because it already holds filled link templates, whose player names
        // were escaped one by one.
        line->set_value("Playerlist", names.c_str());
        line->set_value("CLASS", next_line_class(shade));
        append_history_block(line, file);
    }
    append_cleared(take("history_all_players_table_end.tpl"), file);
    return 1;
}

int make_history_players_by_letter(DATA_FILE* file, int32_t league_id, const KWEL_STRING& letter)
{
    using namespace history_player_pages_impl;
    const LEAGUE* league = db && league_id > 0 ? db->get_league(league_id) : nullptr;
    const char c = letter.c_str()[0];
    // Only the first character is checked, and it must be lower case: "C" is refused, as is an
    // empty letter.
    if (file == nullptr || league == nullptr || c < 'a' || c > 'z')
        return 0;
    letter_page_head(file, *league, letter, 1, "Player Index");
    append_cleared(take("history_players_by_letter_table_start.tpl"), file);
    REGISTER_WRITER writer{file, take("history_players_by_letter_headline.tpl"),
                           take("history_players_by_letter_headline_add.tpl")};
    TEMPLATES_ENGINE* line = take("history_players_by_letter_line.tpl");
    PTRARRAY players(200);
    collect_letter(*league, c, &players);
    // Unlike the two registers, this list leaves nobody out for lack of games.
    for (int32_t i = 0; line && i < players.count; ++i)
    {
        auto* player = static_cast<PLAYER*>(players.items[i]);
        player->total_career_batting_stats(league_id, OVERALL_SPLIT, NO_POSITION, ANY_LEVEL);
        // The years and the batting figures are copied before the pitching total runs, because
        // that call sets the working years anew. Read later, batting_years would show the span of
        // the pitching career.
        const std::string batting_years = years_text(*player);
        const BATTING_STATS batting = player->batting_stats;
        player->total_career_pitching_stats(league_id, OVERALL_SPLIT, ANY_LEVEL);
        const PITCHING_STATS& pitching = player->pitching_stats;
        line->clear_values();
        line->set_value("Player_ID", std::to_string(player->id).c_str());
        line->set_escaped_value("Player_Name", player->get_full_name(false).c_str());
        // The years follow the player's role: a pitcher shows the span of the pitching total,
        // which ran last, others the span saved after the batting total.
        line->set_value("FromTo", player->position == POSITION_PITCHER ? years_text(*player).c_str()
                                                                         : batting_years.c_str());
        line->set_value("Avg", double_to_string_3_no_lead_zero(batting.avg));
        line->set_value("HR", std::to_string(batting.hr).c_str());
        line->set_value("RBI", std::to_string(batting.rbi).c_str());
        line->set_value("W", std::to_string(pitching.w).c_str());
        line->set_value("L", std::to_string(pitching.l).c_str());
        line->set_value("SV", std::to_string(pitching.s).c_str());
        line->set_value("ERA", double_to_string_2(pitching.era));
        line->set_value("K", std::to_string(pitching.k).c_str());
        // Bold carries the bare letter b or nothing, and the hint below the table explains the
        // mark.
        line->set_value("Bold", player->hall_of_fame ? "b" : "");
        writer.line(line);
    }
    append_cleared(take("history_players_by_letter_table_end.tpl"), file);
    add_history_hint(file, "Bold indicates a Hall of Famer.");
    return 1;
}

int make_history_players_batting_reg_by_letter(DATA_FILE* file, int32_t league_id, const KWEL_STRING& letter)
{
    using namespace history_player_pages_impl;
    const LEAGUE* league = db && league_id > 0 ? db->get_league(league_id) : nullptr;
    const char c = letter.c_str()[0];
    if (file == nullptr || league == nullptr || c < 'a' || c > 'z')
        return 0;
    letter_page_head(file, *league, letter, 2, "Batting Register");
    append_cleared(take("history_players_batting_reg_by_letter_table_start.tpl"), file);
    REGISTER_WRITER writer{file, take("history_players_batting_reg_by_letter_headline.tpl"),
                           take("history_players_batting_reg_by_letter_headline_add.tpl")};
    TEMPLATES_ENGINE* line = take("history_players_batting_reg_by_letter_line.tpl");
    PTRARRAY players(200);
    collect_letter(*league, c, &players);
    for (int32_t i = 0; line && i < players.count; ++i)
    {
        auto* player = static_cast<PLAYER*>(players.items[i]);
        player->total_career_batting_stats(league_id, OVERALL_SPLIT, NO_POSITION, ANY_LEVEL);
        // A reference is enough here, as no other total runs before the line has been written.
        const BATTING_STATS& b = player->batting_stats;
        // Players without a game are skipped before the writer sees them, so they count neither
        // for the repeated headline nor for the total at the end.
        if (b.g == 0)
            continue;
        line->clear_values();
        line->set_value("Player_ID", std::to_string(player->id).c_str());
        line->set_escaped_value("Player_Name", player->get_full_name(false).c_str());
        line->set_value("FromTo", years_text(*player).c_str());
        // The left side is the placeholder in the template, the right side the field, and the two
        // often differ: doubles are d but fill 2B, strikeouts are k but fill SO.
        const std::pair<const char*, int32_t> counts[] = {{"G", b.g},   {"GS", b.gs}, {"AB", b.ab}, {"R", b.r},
                                                          {"H", b.h},   {"2B", b.d},  {"3B", b.t},  {"HR", b.hr},
                                                          {"RBI", b.rbi}, {"SB", b.sb}, {"CS", b.cs}, {"BB", b.bb},
                                                          {"SO", b.k}};
        for (const auto& [name, value] : counts)
            line->set_value(name, std::to_string(value).c_str());
        line->set_value("AVG", double_to_string_3_no_lead_zero(b.avg));
        line->set_value("OBP", double_to_string_3_no_lead_zero(b.obp));
        line->set_value("SLG", double_to_string_3_no_lead_zero(b.slg));
        // OPS is added up from the two unrounded averages: .350 and .480 give .830. The sum of the
        // two printed figures can therefore differ in the last digit.
        line->set_value("OPS", double_to_string_3_no_lead_zero(b.obp + b.slg));
        line->set_value("VORP", double_to_string_1(b.vorp));
        writer.line(line);
    }
    // Appended directly and not through append_cleared, which would erase the count just set.
    if (TEMPLATES_ENGINE* end = take("history_players_batting_reg_by_letter_table_end.tpl"))
    {
        end->set_value("Count", (std::to_string(writer.written) + " Players").c_str());
        append_history_block(end, file);
    }
    return 1;
}

int make_history_players_pitching_reg_by_letter(DATA_FILE* file, int32_t league_id, const KWEL_STRING& letter)
{
    using namespace history_player_pages_impl;
    const LEAGUE* league = db && league_id > 0 ? db->get_league(league_id) : nullptr;
    const char c = letter.c_str()[0];
    if (file == nullptr || league == nullptr || c < 'a' || c > 'z')
        return 0;
    letter_page_head(file, *league, letter, 3, "Pitching Register");
    append_cleared(take("history_players_pitching_reg_by_letter_table_start.tpl"), file);
    REGISTER_WRITER writer{file, take("history_players_pitching_reg_by_letter_headline.tpl"),
                           take("history_players_pitching_reg_by_letter_headline_add.tpl")};
    TEMPLATES_ENGINE* line = take("history_players_pitching_reg_by_letter_line.tpl");
    PTRARRAY players(200);
    collect_letter(*league, c, &players);
    for (int32_t i = 0; line && i < players.count; ++i)
    {
        auto* player = static_cast<PLAYER*>(players.items[i]);
        player->total_career_pitching_stats(league_id, OVERALL_SPLIT, ANY_LEVEL);
        const PITCHING_STATS& p = player->pitching_stats;
        // Games pitched decide, not the listed position, so a position player who has pitched
        // appears here too.
        if (p.g == 0)
            continue;
        line->clear_values();
        line->set_value("Player_ID", std::to_string(player->id).c_str());
        line->set_escaped_value("Player_Name", player->get_full_name(false).c_str());
        line->set_value("FromTo", years_text(*player).c_str());
        // Hits and home runs come from ha and hra but fill the placeholders H and HR, the same
        // names the batting register uses for the batter's own.
        const std::pair<const char*, int32_t> counts[] = {{"W", p.w},   {"L", p.l},   {"G", p.g},   {"GS", p.gs},
                                                          {"CG", p.cg}, {"SHO", p.sho}, {"SV", p.s}, {"H", p.ha},
                                                          {"ER", p.er}, {"HR", p.hra}, {"BB", p.bb}, {"SO", p.k}};
        for (const auto& [name, value] : counts)
            line->set_value(name, std::to_string(value).c_str());
        line->set_value("Pct", double_to_string_3_no_lead_zero(p.winp));
        line->set_value("ERA", double_to_string_2(p.era));
        line->set_value("IP", innings_text(p).c_str());
        writer.line(line);
    }
    if (TEMPLATES_ENGINE* end = take("history_players_pitching_reg_by_letter_table_end.tpl"))
    {
        // The writer's count covers the lines written: 40 players found, 12 of them without a game
        // pitched, give "28 Players".
        end->set_value("Count", (std::to_string(writer.written) + " Players").c_str());
        append_history_block(end, file);
    }
    return 1;
}
