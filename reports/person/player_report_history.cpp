// The history block of the player report and the safe form of a history line.
#include <cctype>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "model/database/database.h"
#include "platform/calendar_date.h"
#include "platform/data_file.h"
#include "platform/folder.h"
#include "platform/text_file.h"
#include "reports/frame/report_page_frame.h"
#include "reports/news/txt_news_pages.h"
#include "reports/person/player_report.h"
#include "text/template_cache.h"
#include "text/templates_engine.h"
#include "util/date_texts.h"
#include "util/file_operations.h"
#include "util/open_game.h"
#include "util/tagged_text.h"
#include "util/txt_file_cache.h"

namespace player_report_history_impl
{
constexpr int32_t HISTORY_LINE_LIMIT = 16384;
constexpr int8_t DATE_FORM_NUMERIC = 2;
// Stands for a converted tag while the rest of the line is made safe.
constexpr char TAG_MARK = '\x01';

// "<Name:player#12>" as the game writes it: the shown name holds no "<", ">" or ":"
// (the writer turns them into entities), the kind is one of the site's, the id digits.
bool is_game_tag(const std::string& line, size_t open, size_t* close)
{
    static const char* const KINDS[] = {":player#", ":team#", ":coach#", ":manager#"};
    const size_t end = line.find('>', open + 1);
    if (end == std::string::npos)
        return false;
    const size_t colon = line.find(':', open + 1);
    if (colon == std::string::npos || colon > end || colon == open + 1)
        return false;
    if (line.find('<', open + 1) < end)
        return false;
    for (const char* kind : KINDS)
    {
        const size_t n = std::strlen(kind);
        if (line.compare(colon, n, kind) != 0)
            continue;
        size_t digits = colon + n;
        if (digits == end)
            return false;
        for (size_t i = digits; i < end; ++i)
            if (!std::isdigit(static_cast<unsigned char>(line[i])))
                return false;
        *close = end;
        return true;
    }
    return false;
}
} // namespace player_report_history_impl

std::string get_history_line_html(const char* text)
{
    using namespace player_report_history_impl;
    std::string line;
    for (const char* p = text ? text : ""; *p; ++p)
        if (*p != TAG_MARK)
            line += *p;
    // The game's own tags are taken out first and converted alone (the converter escapes
    // their names); everything else of the line, forged tags included, is made safe.
    std::vector<std::string> tags;
    std::string rest;
    for (size_t i = 0; i < line.size();)
    {
        size_t close = 0;
        if (line[i] == '<' && is_game_tag(line, i, &close))
        {
            KWEL_STRING tag(line.substr(i, close - i + 1).c_str());
            convert_tagged_text_to_html(tag);
            tags.emplace_back(tag.c_str());
            rest += TAG_MARK;
            i = close + 1;
            continue;
        }
        rest += line[i++];
    }
    const std::string safe = make_history_line_safe(rest.c_str());
    std::string out;
    size_t next_tag = 0;
    for (char c : safe)
    {
        if (c == TAG_MARK && next_tag < tags.size())
            out += tags[next_tag++];
        else
            out += c;
    }
    return out;
}

void write_player_history_block(int32_t player_id, DATA_FILE* file)
{
    using namespace player_report_history_impl;
    if (!file)
        return;
    // Lines still queued belong in the block: write them out first.
    flush_txt_file_cache();
    FOLDER folder;
    if (!get_report_folder(OPEN_GAME_FOLDER_TXT_PLAYERS, &folder))
        return;
    const std::string name = "player_" + std::to_string(player_id) + "_history.txt";
    // Most players have no history yet: a report run's listing says so without an open.
    if (!does_file_exist(name.c_str(), folder))
        return;
    TEXT_FILE* text = folder.open_text_file(name.c_str(), 0);
    if (!text)
        return;
    text->line_limit = HISTORY_LINE_LIMIT;
    if (TEMPLATES_ENGINE* start = get_player_page_template("player_report_history_start.tpl"))
    {
        start->clear_values();
        start->append_buffer_to_file(file);
    }
    TEMPLATES_ENGINE* row = get_player_page_template("player_report_history_line.tpl");
    auto buffer = std::make_unique<char[]>(HISTORY_LINE_LIMIT);
    bool shade = true;
    while (row && text->read_line(buffer.get()))
    {
        const char* line = buffer.get();
        if (std::strlen(line) < 10 || (line[8] != '\t' && line[8] != ' '))
            continue;
        auto number = [&](int from, int count)
        {
            int value = 0;
            for (int i = from; i < from + count; ++i)
            {
                if (!std::isdigit(static_cast<unsigned char>(line[i])))
                    return -1;
                value = value * 10 + (line[i] - '0');
            }
            return value;
        };
        const int year = number(0, 4), month = number(4, 2), day = number(6, 2);
        CALENDAR_DATE date;
        if (year >= 0 && month >= 0 && day >= 0)
            date.set_date(static_cast<int8_t>(day), static_cast<int8_t>(month), static_cast<int16_t>(year));
        row->clear_values();
        row->set_value("Date", get_date_string(date, DATE_FORM_NUMERIC).c_str());
        row->set_value("Text", get_history_line_html(line + 9).c_str());
        row->set_value("CLASS", next_line_class(shade));
        row->append_buffer_to_file(file);
    }
    if (TEMPLATES_ENGINE* end = get_player_page_template("player_report_history_end.tpl"))
    {
        end->clear_values();
        end->append_buffer_to_file(file);
    }
    close_text_file(text);
}
