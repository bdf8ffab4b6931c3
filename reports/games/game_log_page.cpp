#include "reports/games/game_log_page.h"

#include <cstdio>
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
#include "text/template_cache.h"
#include "text/templates_engine.h"
#include "util/date_texts.h"
#include "util/open_game.h"
#include "util/tagged_text.h"
#include "util/txt_file_cache.h"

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
        const KWEL_STRING line = get_html_escaped_string(KWEL_STRING(raw));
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
    bool pending = false;
    bool shade = true;
};

void write_page_start(TEMPLATES_ENGINE* start, const SCHEDULED_GAME* scheduled, const LEAGUE* league, DATA_FILE* file)
{
    if (!start)
        return;
    start->set_value("LEAGUE_FG_COLOR", REPORT_LEAGUE_FG_COLOR);
    start->set_value("LEAGUE_BG_COLOR", REPORT_LEAGUE_BG_COLOR);
    start->set_escaped_value("LEAGUE_NAME", league->name.c_str());
    std::string title = get_team_title(scheduled->home_team);
    title.append(" vs ").append(get_team_title(scheduled->away_team));
    start->set_escaped_value("TITLE", title.c_str());
    start->set_escaped_value("DATE", get_date_string(scheduled->get_date(), DATE_FORM_WEEKDAY_LONG).c_str());
    start->set_value("PAGE_HEADER_WIDE", make_page_header_wide(scheduled->league_id).c_str());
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
    TEXT_FILE* log = nullptr;
    if (get_report_folder(OPEN_GAME_FOLDER_TXT_LEAGUES, &text_folder))
        log = text_folder.open_text_file(name, 0);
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
            log->line_limit = GAME_LOG_LINE_LIMIT + 1;
            std::vector<char> line(static_cast<size_t>(GAME_LOG_LINE_LIMIT) + 1);
            while (log->read_line(line.data()))
            {
                // "[%" kind "]" TAB text: only the kind and the TAB in fifth place count.
                if (std::strlen(line.data()) > 5 && line[4] == '\t')
                    writer.add_line(line[2], line.data() + 5);
            }
            writer.finish();
            if (templates.end)
            {
                set_page_footer_and_bottom_line(templates.end);
                templates.end->append_buffer_to_file(file);
            }
            close_data_file(file);
        }
        close_text_file(log);
    }
    finish_report_maker();
    return result;
}
