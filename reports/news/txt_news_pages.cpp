/*
 * Turns text logs of news, injuries, transactions, player development and draft picks into HTML
 * pages. The table KINDS says which log a kind number reads, how its lines are grouped and which
 * templates and names its page gets. convert_txt_news_file_to_html hands a request to
 * convert_one_page, which reads the log, picks a month or round group where the kind has them,
 * builds the menu and feeds the chosen lines through a CONVERSION that puts the group read last on
 * top. Pages of too many pieces are noted in a list that callers query by folder and file name.
 */
#include "reports/news/txt_news_pages.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "model/database/database.h"
#include "model/teams/team.h"
#include "model/trades/draft.h"
#include "model/world/league.h"
#include "model/world/world.h"
#include "platform/app_hooks.h"
#include "platform/calendar_date.h"
#include "platform/folder.h"
#include "platform/text_file.h"
#include "reports/frame/report_page_frame.h"
#include "reports/history/history_site_links.h"
#include "text/template_cache.h"
#include "text/templates_engine.h"
#include "util/baseball_code_texts.h"
#include "util/date_texts.h"
#include "util/file_operations.h"
#include "util/open_game.h"
#include "util/season_almanac.h"
#include "util/txt_file_cache.h"

// Raised when a page goes over NEWS_PAGE_PIECE_LIMIT, even one whose name is withheld and so is
// missing from the list below. Nothing here lowers it, so it stays raised through later pages that
// fit.
bool g_news_page_too_big = false;

namespace
{
// Pairs of folder path and file name, compared as plain text: a lookup must spell the path just as
// FOLDER::get_path gave it when the page was recorded.
std::vector<std::pair<std::string, std::string>> news_pages_too_big;
} // namespace

void record_news_page_too_big(const char* folder_path, const char* file_name)
{
    if (!folder_path || !file_name || !file_name[0])
        return;
    // A page made again while its entry still waits adds no second one, so a single take clears
    // it.
    for (const auto& known : news_pages_too_big)
        if (known.first == folder_path && known.second == file_name)
            return;
    news_pages_too_big.emplace_back(folder_path, file_name);
}

// Asking also removes the entry: the first call for a recorded page answers true, the next one
// false until the page is recorded again.
bool take_news_page_too_big(const char* folder_path, const char* file_name)
{
    if (!folder_path || !file_name)
        return false;
    for (size_t i = 0; i < news_pages_too_big.size(); ++i)
    {
        if (news_pages_too_big[i].first == folder_path && news_pages_too_big[i].second == file_name)
        {
            news_pages_too_big.erase(news_pages_too_big.begin() + static_cast<std::ptrdiff_t>(i));
            return true;
        }
    }
    return false;
}

void forget_news_pages_too_big() { news_pages_too_big.clear(); }

namespace txt_news_pages_impl
{
constexpr int32_t TXT_LINE_LIMIT = 4096;
constexpr int32_t CONTENT_RESERVE = 16384;
constexpr int8_t DATE_FORM_LONG = 8;

// How a log is divided. BY_DATE keeps the whole log on one page, while BY_MONTH and BY_ROUND can
// split it into pages by month or by tens of rounds and have a menu for them. Month pages still
// put a heading above each day.
enum GROUPING : uint8_t
{
    BY_DATE,
    BY_MONTH,
    BY_ROUND,
};

struct KIND
{
    TXT_FILE_TYPE file_type; // the history file read
    bool archive;            // a year's archive (kinds 0 to 3)
    bool team;
    // Takes the id and, in the archive injury kinds, the year. A pattern ending in .html is
    // already the whole file name; the others are completed once the month or round group is
    // known.
    const char* page_pattern; // the page's name before a month or group is added
    // A blank at the end or start is part of the text, because a year is joined on there:
    // "Injuries 2030" or "2030 Draft Log".
    const char* title;
    const char* empty_text;
    // For grouped kinds this must end in _page.tpl, since the names of the two menu templates are
    // derived from it.
    const char* page_template;
    GROUPING grouping;
};

// A row's position is the kind number callers pass, so rows cannot be moved or inserted in the
// middle. The code below also tests the numbers themselves: kinds 1 and 3 get the year in their
// title, and kinds up to 3 get the history menu.
constexpr KIND KINDS[] = {
    {TXT_FILE_LEAGUE_TRANSACTIONS, true, false, "league_%d_transactions", "Major Transactions",
     "No major transactions in history file yet", "history_news_file_league_transactions_page.tpl", BY_MONTH},
    {TXT_FILE_LEAGUE_INJURIES, true, false, "league_%d_injuries_%d.html", "Injuries ",
     "No injuries in history file yet", "history_news_file_leagues_page.tpl", BY_DATE},
    {TXT_FILE_TEAM_TRANSACTIONS, true, true, "team_%d_transactions", "Major Transactions",
     "No major transactions in history file yet", "history_news_file_team_transactions_page.tpl", BY_MONTH},
    {TXT_FILE_TEAM_INJURIES, true, true, "team_%d_injuries_%d.html", "Injuries ",
     "No injuries in history file yet", "history_news_file_team_page.tpl", BY_DATE},
    {TXT_FILE_LEAGUE_TRANSACTIONS, false, false, "league_%d_transactions", "Major Transactions",
     "No major transactions", "news_file_league_transactions_page.tpl", BY_MONTH},
    {TXT_FILE_LEAGUE_ALL_TRANSACTIONS, false, false, "league_%d_all_transactions", "All Transactions",
     "No transactions", "news_file_league_all_transactions_page.tpl", BY_MONTH},
    {TXT_FILE_LEAGUE_NEWS, false, false, "league_%d_news.html", "News", "No news",
     "news_file_leagues_page.tpl", BY_DATE},
    {TXT_FILE_LEAGUE_INJURIES, false, false, "league_%d_injuries.html", "Injuries", "No injuries",
     "news_file_leagues_page.tpl", BY_DATE},
    {TXT_FILE_LEAGUE_DRAFT_LOG, false, false, "league_%d_draft_log_", " Draft Log", "No picks made yet!",
     "news_file_league_draft_log_page.tpl", BY_ROUND},
    {TXT_FILE_TEAM_TRANSACTIONS, false, true, "team_%d_transactions", "Major Transactions",
     "No major transactions", "news_file_teams_transactions_page.tpl", BY_MONTH},
    {TXT_FILE_TEAM_ALL_TRANSACTIONS, false, true, "team_%d_all_transactions", "All Transactions",
     "No transactions", "news_file_teams_all_transactions_page.tpl", BY_MONTH},
    {TXT_FILE_TEAM_NEWS, false, true, "team_%d_news.html", "News", "No news", "news_file_teams_page.tpl",
     BY_DATE},
    {TXT_FILE_TEAM_INJURIES, false, true, "team_%d_injuries.html", "Injuries", "No injuries",
     "news_file_teams_page.tpl", BY_DATE},
    {TXT_FILE_TEAM_DEVELOPMENT, false, true, "team_%d_development.html", "Development Update", "No Updates",
     "news_file_teams_page.tpl", BY_DATE},
};
constexpr int32_t KIND_COUNT = static_cast<int32_t>(sizeof KINDS / sizeof KINDS[0]);

// A dated line: eight digits of year, month and day, a TAB, the text.
bool is_dated(const char* line)
{
    // The scan stops at the first character that is not a digit, the terminating zero included, so
    // a short or empty line is not read past its end.
    for (int32_t i = 0; i < 8; ++i)
        if (!std::isdigit(static_cast<unsigned char>(line[i])))
            return false;
    return line[8] == '\t';
}

// Does no checking of its own; callers use it only after is_dated has accepted the line. In
// 20300415 the offsets 0, 4 and 6 give 2030, 4 and 15.
int32_t digits(const char* text, int32_t count)
{
    int32_t value = 0;
    for (int32_t i = 0; i < count; ++i)
        value = value * 10 + (text[i] - '0');
    return value;
}

// A draft log line: a TAB, "Round ", the number and a comma. Answers the round, or -1.
int32_t round_of(const char* line)
{
    if (line[0] != '\t' || std::strncmp(line + 1, "Round ", 6) != 0)
        return -1;
    const char* p = line + 7;
    int32_t round = 0;
    bool any = false;
    while (std::isdigit(static_cast<unsigned char>(*p)))
    {
        round = round * 10 + (*p++ - '0');
        any = true;
        // The cap stops the loop long before the int could overflow. It also holds the round group
        // to 100000 / 10 = 10000 at most, which fits the int16_t used for page selections.
        if (round > 100000)
            return -1;
    }
    // A TAB and "Round 12," give 12. "Round ," has no digit and "Round 12:" no comma, so both give
    // -1.
    return any && *p == ',' ? round : -1;
}

// The program's own links: a relative page of the site named by a kind and a number.
bool is_site_link(const char* tag, size_t* length)
{
    static const char* const TARGETS[] = {"players/player_",      "teams/team_",    "coaches/coach_",
                                          "box_scores/game_box_", "game_logs/log_", "leagues/league_"};
    // The match is exact: another attribute, a different quote or an extra space makes it fail,
    // and the caller then writes the tag as text.
    static const char HEAD[] = "<a href=\"../";
    if (std::strncmp(tag, HEAD, sizeof HEAD - 1) != 0)
        return false;
    const char* p = tag + sizeof HEAD - 1;
    for (const char* target : TARGETS)
    {
        const size_t n = std::strlen(target);
        if (std::strncmp(p, target, n) != 0)
            continue;
        const char* q = p + n;
        // No target is the beginning of another, so once one has matched, a failure further on is
        // final and the rest need no trying.
        if (!std::isdigit(static_cast<unsigned char>(*q)))
            return false;
        while (std::isdigit(static_cast<unsigned char>(*q)))
            ++q;
        if (std::strncmp(q, ".html\">", 7) != 0)
            return false;
        *length = static_cast<size_t>(q + 7 - tag);
        return true;
    }
    return false;
}

// An entity the writers put in: "&name;" or "&#digits;".
bool is_entity(const char* text, size_t* length)
{
    // Expects text to point at the ampersand. The length covers everything through the semicolon
    // and is written on success only.
    const char* p = text + 1;
    if (*p == '#')
    {
        ++p;
        const char* start = p;
        while (std::isdigit(static_cast<unsigned char>(*p)))
            ++p;
        if (p == start || p - start > 7 || *p != ';')
            return false;
    }
    else
    {
        const char* start = p;
        while (std::isalnum(static_cast<unsigned char>(*p)))
            ++p;
        // One to ten letters or digits must stand before the semicolon, so the ampersand in "runs
        // & hits" fails here and the caller escapes it.
        if (p == start || p - start > 10 || *p != ';')
            return false;
    }
    *length = static_cast<size_t>(p + 1 - text);
    return true;
}

// The page's parts while the lines are read.
struct CONVERSION
{
    TEMPLATES_ENGINE* header = nullptr;
    TEMPLATES_ENGINE* line = nullptr;
    TEMPLATES_ENGINE* footer = nullptr;
    // One buffer holds the group being written, the other the finished groups; current says which
    // is which and flips each time a group closes.
    KWEL_STRING buffers[2] = {KWEL_STRING("", CONTENT_RESERVE), KWEL_STRING("", CONTENT_RESERVE)};
    int32_t current = 0;
    // Counts headers, lines and footers, even where their template is missing. convert_one_page
    // measures it against the page limit.
    int32_t pieces = 0;
    bool groups = false;
    bool second_style = false;
    int32_t lines = 0;

    KWEL_STRING& content() { return buffers[current]; }

    // The group ends with its footer, the older groups follow it, and the other buffer
    // takes the next group: the newest group ends up first.
    void close_group()
    {
        if (footer)
            content().append(footer->get_work_buffer());
        ++pieces;
        // With groups A, B and C written in turn, the closed buffer holds A, then BA, then CBA.
        // What the clear after the swap drops is the older copy, which has just been appended
        // here.
        content().append(buffers[1 - current]);
        current = 1 - current;
        content().clear();
    }
    // Closes the group before it, so callers only open groups and leave the last one to finish.
    // The DATE field takes any caption, "Round 12" as well as a day.
    void open_group(const char* caption)
    {
        if (groups)
            close_group();
        groups = true;
        if (header)
        {
            header->clear_values();
            header->set_escaped_value("DATE", caption);
            content().append(header->get_work_buffer());
        }
        ++pieces;
        second_style = false;
    }
    void add_line(const char* text)
    {
        if (line)
        {
            line->clear_values();
            line->set_value("LINE", second_style ? "2" : "1");
            line->set_value("NEWS_TEXT", make_history_line_safe(text).c_str());
            content().append(line->get_work_buffer());
        }
        ++pieces;
        ++lines;
        // Lines alternate between styles 1 and 2, and open_group starts again at 1 under each
        // heading.
        second_style = !second_style;
    }
    // The result after the last line: the buffer that was current last.
    const KWEL_STRING& finish()
    {
        // Call this once, after the last line: closing flips the buffers, which is why the
        // finished text is in the one not current, and a second call would append another footer.
        // If no group was opened, the answer is an empty buffer.
        if (groups)
            close_group();
        return buffers[1 - current];
    }
};

// The readable flag tells a log that cannot be opened from one that is empty, since both give no
// lines.
std::vector<std::string> read_lines(const FOLDER& folder, const char* name, bool* readable)
{
    std::vector<std::string> lines;
    TEXT_FILE* file = folder.open_text_file(name, 0);
    *readable = file != nullptr;
    if (file == nullptr)
        return lines;
    // The limit given to the file and the size of the buffer are the same constant and have to
    // change together.
    file->line_limit = TXT_LINE_LIMIT;
    auto buffer = std::make_unique<char[]>(TXT_LINE_LIMIT);
    std::string pending;
    while (file->read_line(buffer.get()))
    {
        // A line longer than the buffer comes in pieces; they are joined again.
        pending += buffer.get();
        if (!file->line_was_complete())
            continue;
        lines.push_back(pending);
        pending.clear();
    }
    // Text still pending when the file ends is a last line that was never reported complete; it is
    // added here rather than lost.
    if (!pending.empty())
        lines.push_back(pending);
    close_text_file(file);
    return lines;
}

std::string menu_template_name(const char* page_template, const char* ending)
{
    std::string name = page_template;
    // With "_link.tpl", "news_file_league_draft_log_page.tpl" becomes
    // "news_file_league_draft_log_link.tpl". A name without the ending comes back unchanged.
    const size_t at = name.rfind("_page.tpl");
    if (at != std::string::npos)
        name.replace(at, std::string::npos, ending);
    return name;
}
} // namespace txt_news_pages_impl

// Copies a line and lets through only links to the site's own pages, bold marks and entities;
// other angle brackets, ampersands and double quotes become entities and show as text. The two
// counters let a closing tag pass only while its opening is pending. A null line gives an empty
// text.
std::string make_history_line_safe(const char* line)
{
    using namespace txt_news_pages_impl;
    std::string out;
    if (line == nullptr)
        return out;
    int32_t open_links = 0, open_bold = 0;
    for (const char* p = line; *p;)
    {
        size_t length = 0;
        if (*p == '<')
        {
            // A link inside an open link is not passed on: its opening tag is written as text, and
            // the first closing tag then ends the outer link.
            if (is_site_link(p, &length) && open_links == 0)
            {
                out.append(p, length);
                ++open_links;
                p += length;
                continue;
            }
            if (std::strncmp(p, "</a>", 4) == 0 && open_links > 0)
            {
                out += "</a>";
                --open_links;
                p += 4;
                continue;
            }
            if (std::strncmp(p, "<b>", 3) == 0)
            {
                out += "<b>";
                ++open_bold;
                p += 3;
                continue;
            }
            if (std::strncmp(p, "</b>", 4) == 0 && open_bold > 0)
            {
                out += "</b>";
                --open_bold;
                p += 4;
                continue;
            }
            // Only the bracket is replaced here. The rest of the refused tag is read on character
            // by character, so its quotes and closing bracket are escaped in their turn.
            out += "&lt;";
        }
        else if (*p == '>')
            out += "&gt;";
        else if (*p == '&')
        {
            // An entity already in the line is copied whole; escaping its ampersand would show the
            // reader the code instead of the character.
            if (is_entity(p, &length))
            {
                out.append(p, length);
                p += length;
                continue;
            }
            out += "&amp;";
        }
        else if (*p == '"')
            out += "&quot;";
        else
            out += *p;
        ++p;
    }
    // What the line left open is closed, so one line cannot run into the next.
    while (open_links-- > 0)
        out += "</a>";
    while (open_bold-- > 0)
        out += "</b>";
    return out;
}

namespace txt_news_pages_impl
{
// The last round a page of a group of ten holds: its tenth, or the draft's last round
// when that comes first (a draft of 200 rounds has no round 201). While a draft is under
// way that is its planned last round; once the log's draft is over, the highest round
// the log names (a draft whose pool runs dry ends before its planned rounds, and the log
// is begun anew by every draft, so a finished draft's record may belong to an earlier
// one). Before any draft has started the inaugural or expansion draft's rounds stand.
int32_t last_round_of_group(int32_t group, int32_t league_id, int32_t highest_logged)
{
    // Group 0 is the short one, rounds 1 to 9. Group 2 runs from 20 to 29.
    const int32_t first = group == 0 ? 1 : group * 10;
    const int32_t tenth = group * 10 + 9;
    const LEAGUE* league = db != nullptr ? db->get_league(league_id) : nullptr;
    if (league == nullptr)
        return tenth;
    // For group 2, a count of 25 rounds ends the group at 25. A count of 40 lies beyond the group
    // and one of 12 before it, and both leave the full 29.
    auto within = [&](int32_t rounds) { return rounds >= first && rounds < tenth ? rounds : tenth; };
    bool any_held = false;
    for (const DRAFT* draft : {&league->draft, &league->expansion_draft})
    {
        // The regular draft is asked first, and the first draft found under way settles the answer
        // at once.
        if (draft->started != 0 && draft->finished == 0)
            return within(draft->rounds);
        any_held = any_held || draft->started != 0 || draft->finished != 0;
    }
    // A highest round below the group's first, such as the 0 of a group the log does not name,
    // says nothing about where this group ends, so the expansion draft's rounds are used instead.
    if (any_held && highest_logged >= first)
        return within(highest_logged);
    return within(league->expansion_draft.rounds);
}

// "Round 20 - Round 29", or "Round 200" for a group of one round.
std::string round_group_title(int32_t group, int32_t league_id, int32_t highest_logged)
{
    const int32_t first = group == 0 ? 1 : group * 10;
    const int32_t last = last_round_of_group(group, league_id, highest_logged);
    return last == first ? "Round " + std::to_string(first)
                         : "Round " + std::to_string(first) + " - Round " + std::to_string(last);
}
} // namespace txt_news_pages_impl

namespace txt_news_pages_impl
{
// One page; with menu_pages, the selections (month and year, or group and 1) of the other
// pages its menu names are added there.
KWEL_STRING convert_one_page(int32_t kind, int32_t id, int16_t month, int16_t year, int16_t paging,
                             std::vector<std::pair<int16_t, int16_t>>* menu_pages)
{
    // Flushed before the log is looked for, so that lines still in the cache are in the file when
    // it is read.
    flush_txt_file_cache();
    if (kind < 0 || kind >= KIND_COUNT)
    {
        error_msgbox("convert_txt_news_file_to_html - unknown txt file type");
        return KWEL_STRING("");
    }
    const KIND& k = KINDS[kind];
    const int world_year = db && db->world ? db->world->date.get_year() : 0;
    char page_name[160];
    // The year is passed whatever the pattern; one with a single %d ignores the extra argument.
    std::snprintf(page_name, sizeof page_name, k.page_pattern, static_cast<int>(id), static_cast<int>(year));
    std::string title = k.title;
    if (kind == 1 || kind == 3)
        title += std::to_string(year);
    if (k.grouping == BY_ROUND)
        title = std::to_string(world_year) + title;
    KWEL_STRING empty_text;
    set_translated_text(empty_text, k.empty_text);

    TEMPLATES_ENGINE* page = get_template(k.page_template, true, TEMPLATE_KIND_REPORT);
    add_head_bits(page);
    TEMPLATES_ENGINE* link = nullptr;
    TEMPLATES_ENGINE* delimiter = nullptr;
    if (k.grouping != BY_DATE)
    {
        link = get_template(menu_template_name(k.page_template, "_link.tpl").c_str(), true,
                            TEMPLATE_KIND_REPORT);
        delimiter = get_template(menu_template_name(k.page_template, "_delim.tpl").c_str(), true,
                                 TEMPLATE_KIND_REPORT);
    }
    const TEAM* team = k.team && db ? db->get_team(id) : nullptr;
    // A team page takes its league from the team. An unknown team gives league 0, and the page is
    // still made.
    const int32_t page_league = k.team ? (team ? team->league_id : 0) : id;

    CONVERSION conversion;
    conversion.header = get_template("news_file_data_header.tpl", true, TEMPLATE_KIND_REPORT);
    conversion.line = get_template("news_file_data_line.tpl", true, TEMPLATE_KIND_REPORT);
    conversion.footer = get_template("news_file_data_footer.tpl", true, TEMPLATE_KIND_REPORT);

    KWEL_STRING text_name;
    // Archives are asked for by year, the running logs with 0.
    get_txt_file_name(k.file_type, id, k.archive ? year : 0, text_name);
    const FOLDER* text_folder = get_txt_file_folder(k.file_type);
    const bool present = text_folder && does_file_exist(text_name.c_str(), *text_folder);
    bool readable = false;
    const std::vector<std::string> lines =
        present ? read_lines(*text_folder, text_name.c_str(), &readable) : std::vector<std::string>();
    // An absent log is a normal case: the page shows its empty text and its name is answered. A
    // log that is there but cannot be opened gives the same page, but the name is withheld.
    bool named = !present || readable;

    // The selection and the menu: month pages by (month, year), round pages by group.
    int32_t selected_month = 0, selected_year = 0, selected_group = 0;
    std::string menu;
    // Paging 1 selects a month or group and builds the menu. Paging 2 skips this step and later
    // lets all months or rounds onto one page.
    if (paging == 1 && link && delimiter && k.grouping != BY_DATE)
    {
        std::vector<std::pair<int32_t, int32_t>> met;
        std::map<int32_t, int32_t> highest_round; // by round group
        for (const std::string& text : lines)
        {
            std::pair<int32_t, int32_t> key;
            if (k.grouping == BY_MONTH)
            {
                if (!is_dated(text.c_str()))
                    continue;
                key = {digits(text.c_str() + 4, 2), digits(text.c_str(), 4)};
            }
            else
            {
                const int32_t round = round_of(text.c_str());
                if (round < 0)
                    continue;
                key = {round / 10, 0};
                // Kept per group, so a menu entry can end at the last round the log reaches within
                // its ten.
                int32_t& highest = highest_round[round / 10];
                highest = std::max(highest, round);
            }
            // Compared with the last entry only, so a run of lines from one month or group gives
            // one menu entry.
            if (met.empty() || met.back() != key)
                met.push_back(key);
        }
        // A month is asked for with month and year both above 0. A round group may itself be 0, so
        // there the year serves as a flag: 1 or more means that month holds the group. Without a
        // request the last entry met in the log is shown.
        if (k.grouping == BY_MONTH)
        {
            if (month > 0 && year > 0)
                selected_month = month, selected_year = year;
            else if (!met.empty())
                selected_month = met.back().first, selected_year = met.back().second;
        }
        else if (year >= 1)
            selected_group = month;
        else if (!met.empty())
            selected_group = met.back().first;
        for (size_t i = 0; i < met.size(); ++i)
        {
            if (i > 0)
                menu += delimiter->get_work_buffer();
            link->clear_values();
            link->set_value("ID", std::to_string(id).c_str());
            if (k.grouping == BY_MONTH)
            {
                link->set_value("Month", std::to_string(met[i].first).c_str());
                link->set_value("Month_Name",
                                get_month_string(static_cast<uint8_t>(met[i].first), false).c_str());
                link->set_value("Year", std::to_string(met[i].second).c_str());
            }
            else
            {
                const int32_t group = met[i].first;
                // Appended piece by piece: the optimised build's overlap warning trips on
                // a literal added to a temporary.
                std::string name("R");
                name.append(std::to_string(group == 0 ? 1 : group * 10));
                // A group of one round gets the short name, "R200", against "R20-R29" for a full
                // one.
                if (const int32_t last = last_round_of_group(group, id, highest_round[group]); last != (group == 0 ? 1 : group * 10))
                    name.append("-R").append(std::to_string(last));
                // The Month field carries the group number here, and Year the world's year rather
                // than the selection flag.
                link->set_value("Month", std::to_string(group).c_str());
                link->set_value("Month_Name", name.c_str());
                link->set_value("Year", std::to_string(world_year).c_str());
            }
            menu += link->get_work_buffer();
        }
        // Lists the pages other than the selected one, which this call is writing itself.
        if (menu_pages != nullptr)
            for (const auto& [first, second] : met)
            {
                const bool selected = k.grouping == BY_MONTH
                                          ? first == selected_month && second == selected_year
                                          : first == selected_group;
                // A round group is selected by a year of 1, an archive's month by its year.
                const int32_t of = k.grouping == BY_ROUND ? 1 : k.archive ? year : second;
                const std::pair<int16_t, int16_t> page_of(static_cast<int16_t>(first), static_cast<int16_t>(of));
                // A file whose lines are out of order meets a month or group twice.
                if (!selected &&
                    std::find(menu_pages->begin(), menu_pages->end(), page_of) == menu_pages->end())
                    menu_pages->push_back(page_of);
            }
        if (k.grouping == BY_MONTH)
            title += " " +
                     std::string(get_month_string(static_cast<uint8_t>(selected_month), false).c_str()) +
                     " " + std::to_string(selected_year);
        else
            title += " " + round_group_title(selected_group, id, highest_round[selected_group]);
    }
    // Patterns that already end in .html pass through unchanged. An archive page of all months has
    // 0 as its month, as in "team_7_transactions_0_2030.html", so it cannot overwrite the page of
    // a single month.
    std::string file_name = page_name;
    if (k.grouping == BY_MONTH && !k.archive)
        file_name += std::to_string(selected_month) + "_" + std::to_string(selected_year) + ".html";
    else if (k.grouping == BY_MONTH)
        file_name +=
            "_" + std::to_string(paging == 1 ? selected_month : 0) + "_" + std::to_string(year) + ".html";
    else if (k.grouping == BY_ROUND)
        file_name += std::to_string(selected_group) + ".html";
    // The name so far reads "league_5_transactions4_2030.html"; the underscore goes in right after
    // the pattern's part and gives "league_5_transactions_4_2030.html".
    if (k.grouping == BY_MONTH && !k.archive)
        file_name.insert(std::strlen(page_name), "_");

    const OPEN_GAME_FOLDER page_folder =
        k.archive ? OPEN_GAME_FOLDER_HTML_HISTORY
                  : (k.team ? OPEN_GAME_FOLDER_HTML_TEAMS : OPEN_GAME_FOLDER_HTML_LEAGUES);
    FOLDER folder;
    DATA_FILE* file = page && get_report_folder(page_folder, &folder)
                          ? page->open_target_file(folder, file_name.c_str())
                          : nullptr;
    // Without a template, folder or target file the report run still has to be finished, and the
    // empty name tells the caller that no page was written.
    if (file == nullptr)
    {
        finish_report_maker();
        return KWEL_STRING("");
    }
    bool read_lines_now = readable;
    if (kind <= 3 || k.grouping == BY_ROUND)
    {
        TEMPLATES_ENGINE* history_menu = get_template("history_page_menu.tpl", true, TEMPLATE_KIND_REPORT);
        // Without the history menu the lines are left out: the page is written with its empty
        // text, and its name is withheld.
        if (history_menu == nullptr)
        {
            error_msgbox("convert_txt_news_file_to_html - could not load template");
            read_lines_now = false;
            named = false;
        }
        else
        {
            history_menu->clear_values();
            history_menu->set_value("LEAGUE_ID", std::to_string(page_league).c_str());
            page->set_value("HISTORY_MENU", history_menu->get_work_buffer());
        }
    }

    std::string previous_date;
    int32_t current_round = -1;
    for (size_t i = 0; read_lines_now && i < lines.size(); ++i)
    {
        const char* text = lines[i].c_str();
        if (k.grouping == BY_ROUND)
        {
            // The -2 marks a line that does not begin with a TAB; it is no pick and is skipped.
            const int32_t round = text[0] == '\t' ? round_of(text) : -2;
            if (round == -2)
                continue;
            // Group 2 keeps rounds 20 to 29, while paging 2 keeps the picks of all groups.
            if (paging != 2 && (round < selected_group * 10 || round > selected_group * 10 + 9))
                continue;
            if (round != current_round || !conversion.groups)
            {
                current_round = round;
                conversion.open_group(("Round " + std::to_string(round)).c_str());
            }
            // Steps over the TAB. Dated lines step over nine characters further down, the eight
            // digits and their TAB.
            conversion.add_line(text + 1);
            continue;
        }
        if (!is_dated(text))
            continue;
        if (k.grouping == BY_MONTH && paging != 2 &&
            (digits(text + 4, 2) != selected_month || digits(text, 4) != selected_year))
            continue;
        const std::string date(text, 8);
        // previous_date starts empty, so the first line kept opens a group before add_line needs
        // one. Only neighbouring lines are compared: a day that comes back later in the log gets a
        // second heading.
        if (date != previous_date)
        {
            CALENDAR_DATE day;
            day.set_date_and_time(static_cast<int8_t>(digits(text + 6, 2)),
                                  static_cast<int8_t>(digits(text + 4, 2)),
                                  static_cast<int16_t>(digits(text, 4)), 0, 0, 0);
            conversion.open_group(get_date_string(day, DATE_FORM_LONG).c_str());
            previous_date = date;
        }
        conversion.add_line(text + 9);
    }
    // The reference points into conversion's own buffer, so no group may be opened or closed
    // between here and its use below.
    const KWEL_STRING& content = conversion.finish();
    page->set_value("MENU", menu.c_str());
    // The count of lines decides, not the length of the content, so a log whose lines were all
    // filtered out shows the empty text too.
    page->set_value("NEWS", conversion.lines > 0 ? content.c_str() : empty_text.c_str());
    page->set_escaped_value("TITLE", title.c_str());
    if (!k.team)
    {
        page->set_escaped_value("LEAGUE_NAME", db ? db->get_league_name(page_league).c_str() : "");
        page->set_value("LEAGUE_BG_COLOR", REPORT_LEAGUE_BG_COLOR);
        page->set_value("LEAGUE_FG_COLOR", REPORT_LEAGUE_FG_COLOR);
    }
    else if (team != nullptr)
    {
        std::string name = team->get_name(true).c_str();
        // A team at any level but 1 has its league level added in brackets after the name.
        if (team->level != 1)
            name += " (" +
                    std::string(get_league_level_string(static_cast<uint32_t>(team->level), false).c_str()) +
                    ")";
        page->set_escaped_value("TEAM_NAME", name.c_str());
        char colour[16];
        // The mask keeps the lowest 24 bits and the format pads with zeros, so 0xFF00 becomes
        // "#00FF00" and the text has seven characters whatever the value.
        std::snprintf(colour, sizeof colour, "#%06lX",
                      static_cast<unsigned long>(team->get_background_color()) & 0xFFFFFFUL);
        page->set_value("TEAM_BG_COLOR", colour);
        std::snprintf(colour, sizeof colour, "#%06lX",
                      static_cast<unsigned long>(team->get_text_color()) & 0xFFFFFFUL);
        page->set_value("TEAM_FG_COLOR", colour);
        page->set_value("TEAM_LOGO", get_report_image_url(team->logo_file.c_str()).c_str());
        page->set_value("TEAM_ID", std::to_string(team->team_id).c_str());
    }
    page->set_value("PAGE_HEADER_WIDE", make_page_header_wide(page_league).c_str());
    set_page_footer_and_bottom_line(page);
    // A year's archive is a page of the history section, written after the player and
    // club pages: like the rest of it, it links only the pages the site holds, its lines
    // and its title bar alike (a club of an old season has no page of its own).
    if (k.archive)
        append_history_block(page, file);
    else
        page->write_buffer_to_target_file(file);
    page->close_target_file(file);
    finish_report_maker();
    // The limit cuts nothing: the page has been written in full by now, and going over only leaves
    // a note for the caller.
    if (conversion.pieces > NEWS_PAGE_PIECE_LIMIT)
    {
        g_news_page_too_big = true;
        if (named)
            record_news_page_too_big(folder.get_path(), file_name.c_str());
    }
    return KWEL_STRING(named ? file_name.c_str() : "");
}
} // namespace txt_news_pages_impl

KWEL_STRING convert_txt_news_file_to_html(int32_t kind, int32_t id, int16_t month, int16_t year,
                                          int16_t paging)
{
    using namespace txt_news_pages_impl;
    // While news/html is kept as a site the user's own browser opens, a page of months or
    // rounds is written there with every page its menu names: that browser finds only
    // what is on disk, where the program's browser makes a menu's page when it is clicked.
    std::vector<std::pair<int16_t, int16_t>> menu_pages;
    const bool whole_menu = paging == 1 && report_set_hooks().keeps_live_site();
    KWEL_STRING name = convert_one_page(kind, id, month, year, paging, whole_menu ? &menu_pages : nullptr);
    // The other pages are made without a list of their own, so the calls go one level deep. Each
    // reads the log again and builds the menu around its own selection. An empty name from the
    // first page skips them.
    if (name.length() > 0)
        for (const auto& [selected, of] : menu_pages)
            convert_one_page(kind, id, selected, of, paging, nullptr);
    // This is the name of the page asked for; a failure among the other pages does not change it.
    return name;
}
