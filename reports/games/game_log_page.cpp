#include "reports/games/game_log_page.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/teams/team.h"
#include "model/world/league.h"
#include "model/world/scheduled_game.h"
#include "platform/data_file.h"
#include "platform/folder.h"
#include "platform/text_file.h"
#include "reports/frame/report_page_frame.h"
#include "reports/games/box_score_page.h"
#include "text/template_cache.h"
#include "text/templates_engine.h"
#include "util/date_texts.h"
#include "util/file_operations.h"
#include "util/open_game.h"
#include "util/txt_file_cache.h"
#include "util/kept_game_file.h"

namespace game_log_page_impl
{
constexpr int8_t DATE_FORM_WEEKDAY_LONG = 8;
constexpr int32_t TEXT_RESERVE = 16384;

struct GAME_LOG_TEMPLATES
{
    TEMPLATES_ENGINE* start = get_template("game_log_page_start.tpl", true, TEMPLATE_KIND_REPORT);
    TEMPLATES_ENGINE* title = get_template("game_log_line_title.tpl", true, TEMPLATE_KIND_REPORT);
    TEMPLATES_ENGINE* normal = get_template("game_log_line_normal.tpl", true, TEMPLATE_KIND_REPORT);
    TEMPLATES_ENGINE* footer = get_template("game_log_line_footer.tpl", true, TEMPLATE_KIND_REPORT);
    TEMPLATES_ENGINE* end = get_template("game_log_page_end.tpl", true, TEMPLATE_KIND_REPORT);
};

std::string get_team_title(int32_t team_id)
{
    const TEAM* team = db ? db->get_team(team_id) : nullptr;
    return team ? team->get_name(true).c_str() : "";
}

// A scoring-log line is a piece of HTML written by the game: bold highlights and player
// links are its own markup, and every name in it was escaped when it entered the line.
// The page keeps exactly that markup and nothing else, since the text file could have
// been edited or written by another program: the tags the game writes pass as they are,
// any other "<" and ">" and the quotes become text, an "&" that starts no character
// reference is escaped, a stray end tag is dropped, and a tag the line leaves open is
// closed at its end, so every line is well-formed on its own.
bool is_tag_at(const char* at, const char* tag)
{
    return std::strncmp(at, tag, std::strlen(tag)) == 0;
}

// The length of a player or coach link's start tag at text ("<a href="../players/
// player_12.html">"), 0 when there is none.
size_t get_link_tag_length(const char* text)
{
    static constexpr const char* starts[] = {"<a href=\"../players/player_", "<a href=\"../coaches/coach_"};
    for (const char* start : starts)
    {
        if (!is_tag_at(text, start))
            continue;
        const char* p = text + std::strlen(start);
        const char* digits = p;
        while (*p >= '0' && *p <= '9')
            ++p;
        if (p > digits && p - digits <= 10 && is_tag_at(p, ".html\">"))
            return static_cast<size_t>(p - text) + 7;
    }
    return 0;
}

// The length of a character reference at text ("&amp;", "&#060;", "&#x3C;"), 0 when the
// "&" starts none.
size_t get_reference_length(const char* text)
{
    static constexpr const char* names[] = {"&amp;", "&lt;", "&gt;", "&quot;", "&apos;", "&nbsp;"};
    for (const char* name : names)
        if (is_tag_at(text, name))
            return std::strlen(name);
    if (text[1] != '#')
        return 0;
    const bool hex = text[2] == 'x' || text[2] == 'X';
    const char* p = text + (hex ? 3 : 2);
    const char* digits = p;
    while (hex ? std::isxdigit(static_cast<unsigned char>(*p)) != 0 : (*p >= '0' && *p <= '9'))
        ++p;
    if (p == digits || p - digits > 7 || *p != ';')
        return 0;
    // Only a character a page may hold: not NUL, not past U+10FFFF.
    const long value = std::strtol(digits, nullptr, hex ? 16 : 10);
    return value > 0 && value <= 0x10FFFF ? static_cast<size_t>(p - text) + 1 : 0;
}

void append_log_markup(std::string& out, const char* line)
{
    // The open elements, innermost last: "b" and "a", each at most once (a link inside a
    // link is not HTML, and bold inside bold says nothing more).
    char open[2];
    int32_t open_count = 0;
    auto is_open = [&](char element) {
        for (int32_t i = 0; i < open_count; ++i)
            if (open[i] == element)
                return true;
        return false;
    };
    auto close_through = [&](char element) {
        while (open_count > 0)
        {
            const char inner = open[--open_count];
            out.append(inner == 'b' ? "</b>" : "</a>");
            if (inner == element)
                return;
        }
    };
    for (const char* p = line; *p != '\0';)
    {
        if (*p == '<')
        {
            size_t length = 0;
            if (is_tag_at(p, "<b>"))
            {
                length = 3;
                if (!is_open('b'))
                {
                    out.append("<b>");
                    open[open_count++] = 'b';
                }
            }
            else if ((length = get_link_tag_length(p)) > 0)
            {
                if (!is_open('a'))
                {
                    out.append(p, length);
                    open[open_count++] = 'a';
                }
            }
            else if (is_tag_at(p, "</b>") || is_tag_at(p, "</a>"))
            {
                length = 4;
                const char element = p[2];
                if (is_open(element))
                    close_through(element);
            }
            if (length > 0)
            {
                p += length;
                continue;
            }
        }
        switch (*p)
        {
        case '<': out.append("&#060;"); break;
        case '>': out.append("&#062;"); break;
        case '"': out.append("&quot;"); break;
        case '\'': out.append("&#039;"); break;
        case '&':
            if (const size_t length = get_reference_length(p); length > 0)
            {
                out.append(p, length);
                p += length;
                continue;
            }
            out.append("&amp;");
            break;
        default:
        {
            // Plain text runs to the next sign that needs a look: taken whole, not byte by byte.
            const size_t plain = std::strcspn(p, "<>\"'&");
            out.append(p, plain);
            p += plain;
            continue;
        }
        }
        ++p;
    }
    while (open_count > 0)
        close_through(open[open_count - 1]);
}

// Streams the blocks of one page: a block is a heading (or none) with the text lines
// that followed it, written when the next title, heading or footer line comes.
class GAME_LOG_WRITER
{
  public:
    GAME_LOG_WRITER(GAME_LOG_TEMPLATES& templates, DATA_FILE* file) : templates(templates), file(file)
    {
        text.reserve(TEXT_RESERVE);
    }

    void add_line(char kind, const char* raw)
    {
        markup.clear();
        append_log_markup(markup, raw);
        const std::string& line = markup;
        switch (kind)
        {
            case 'N':
                if (!text.empty())
                    text.append("<br>");
                text.append(line.c_str());
                pending = true;
                break;
            case 'T':
                flush();
                if (templates.title)
                {
                    templates.title->clear_values();
                    templates.title->set_value("TITLE", line.c_str());
                    templates.title->append_buffer_to_file(file);
                }
                shade = true;
                block = nullptr;
                break;
            case 'B':
                flush();
                block = templates.normal;
                if (block)
                {
                    block->clear_values();
                    block->set_value("TITLE", line.c_str());
                    if (shade)
                        block->set_value("CLASS", "g");
                }
                shade = !shade;
                pending = true;
                break;
            case 'F':
                flush();
                block = nullptr;
                if (templates.footer)
                {
                    templates.footer->clear_values();
                    templates.footer->set_value("TEXT", line.c_str());
                    templates.footer->append_buffer_to_file(file);
                }
                break;
            default: break;
        }
    }

    void finish()
    {
        if (!pending)
            return;
        take_text_only_block();
        if (block)
        {
            if (!text.empty())
                block->set_value("TEXT", text.c_str());
            block->append_buffer_to_file(file);
        }
        text.clear();
        pending = false;
    }

  private:
    // Text lines that follow no heading form a block of their own.
    void take_text_only_block()
    {
        if (block || !templates.normal)
            return;
        block = templates.normal;
        block->clear_values();
    }

    void flush()
    {
        if (!text.empty())
        {
            take_text_only_block();
            if (block)
            {
                block->set_value("TEXT", text.c_str());
                block->append_buffer_to_file(file);
            }
            text.clear();
        }
        else if (block)
            block->append_buffer_to_file(file);
        pending = false;
    }

    GAME_LOG_TEMPLATES& templates;
    DATA_FILE* file;
    TEMPLATES_ENGINE* block = nullptr;
    std::string text;
    std::string markup; // the line being added, in its page form
    bool pending = false;
    bool shade = true;
};

// The game's box score, when one was kept: the game log links back to it.
std::string make_box_score_link(const SCHEDULED_GAME* scheduled)
{
    FOLDER box_scores;
    TEMPLATES_ENGINE* link = get_template("game_log_box_score_link.tpl", true, TEMPLATE_KIND_REPORT);
    if (!link || !get_report_folder(OPEN_GAME_FOLDER_HTML_BOX_SCORES, &box_scores) ||
        !does_kept_file_exist(get_box_score_file_name(scheduled->game_id).c_str(), box_scores))
        return std::string();
    link->clear_values();
    link->set_value("GAME_ID", std::to_string(scheduled->game_id).c_str());
    return link->get_work_buffer();
}

void write_page_start(TEMPLATES_ENGINE* start, const SCHEDULED_GAME* scheduled, const LEAGUE* league, DATA_FILE* file)
{
    if (!start)
        return;
    start->set_value("LEAGUE_FG_COLOR", REPORT_LEAGUE_FG_COLOR);
    start->set_value("LEAGUE_BG_COLOR", REPORT_LEAGUE_BG_COLOR);
    start->set_escaped_value("LEAGUE_NAME", league->name.c_str());
    // The visitors first, as on the game's box score and in every line of the log.
    std::string title = get_team_title(scheduled->away_team);
    title.append(" vs ").append(get_team_title(scheduled->home_team));
    start->set_escaped_value("TITLE", title.c_str());
    start->set_escaped_value("DATE", get_date_string(scheduled->get_date(), DATE_FORM_WEEKDAY_LONG).c_str());
    start->set_value("PAGE_HEADER_WIDE", make_page_header_wide(scheduled->league_id).c_str());
    start->set_value("BOX_SCORE_LINK", make_box_score_link(scheduled).c_str());
    start->append_buffer_to_file(file);
}
} // namespace game_log_page_impl

KWEL_STRING make_game_log_file(int32_t game_id)
{
    using namespace game_log_page_impl;
    flush_txt_file_cache();
    GAME_LOG_TEMPLATES templates;
    add_head_bits(templates.start);

    char name[48];
    std::snprintf(name, sizeof name, "log_%d.txt", static_cast<int>(game_id));
    KWEL_STRING result;
    FOLDER text_folder;
    // The kept log, compressed or an older save's plain one; text files on disk are
    // UTF-8, read into the internal form.
    std::string log_bytes;
    const bool log = get_report_folder(OPEN_GAME_FOLDER_TXT_LEAGUES, &text_folder) &&
                     read_kept_file(text_folder, name, &log_bytes);
    if (log)
    {
        std::snprintf(name, sizeof name, "log_%d.html", static_cast<int>(game_id));
        result.assign(name);
        const SCHEDULED_GAME* scheduled = db ? db->get_scheduled_game(game_id) : nullptr;
        const LEAGUE* league = scheduled && db ? db->get_league(scheduled->league_id) : nullptr;
        FOLDER page_folder;
        DATA_FILE* file = nullptr;
        if (scheduled && league)
        {
            if (get_report_folder(OPEN_GAME_FOLDER_HTML_GAME_LOGS, &page_folder))
                file = templates.start ? templates.start->open_target_file(page_folder, name)
                                       : page_folder.open_data_file(name, DATA_FILE_CREATE, 0);
            if (!file)
                result.assign("");
        }
        if (file)
        {
            write_page_start(templates.start, scheduled, league, file);
            GAME_LOG_WRITER writer(templates, file);
            const std::string internal = convert_utf8_to_internal(log_bytes.c_str(),
                                                                   static_cast<int32_t>(log_bytes.size()));
            std::string line;
            for (size_t at = 0; at < internal.size();)
            {
                size_t end = internal.find('\n', at);
                if (end == std::string::npos)
                    end = internal.size();
                line.assign(internal, at, std::min<size_t>(end - at, static_cast<size_t>(GAME_LOG_LINE_LIMIT)));
                at = end + 1;
                if (!line.empty() && line.back() == '\r')
                    line.pop_back();
                // "[%" kind "]" TAB text: only the kind and the TAB in fifth place count.
                if (line.size() > 5 && line[4] == '\t')
                    writer.add_line(line[2], line.c_str() + 5);
            }
            writer.finish();
            if (templates.end)
            {
                set_page_footer_and_bottom_line(templates.end);
                templates.end->append_buffer_to_file(file);
            }
            close_data_file(file);
        }
    }
    finish_report_maker();
    return result;
}
