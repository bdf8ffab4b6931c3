// The dated lines a team's transactions, news and injuries leave in its history files
// and its league's, and the day texts that collect today's transactions.
#include <algorithm>
#include <cstdint>
#include <cstring>

#include "model/database/database.h"
#include "model/teams/team.h"
#include "model/world/league.h"
#include "model/world/world.h"
#include "platform/kwel_string.h"
#include "util/txt_file_cache.h"

namespace team_history_lines_impl
{
void queue_line(TXT_FILE_TYPE type, int32_t id, const char* text)
{
    if (text == nullptr || txt_file_cache == nullptr)
        return;
    const CALENDAR_DATE* date = db != nullptr && db->world != nullptr ? &db->world->date : nullptr;
    txt_file_cache->add_line_to_txt_file(type, id, date, text);
}

// A day's text may collect thousands of lines (a draft's picks): it grows by doubling,
// not by the length of each line, or every line would copy the whole text again.
void append_line(KWEL_STRING& day_text, const char* text)
{
    // The text has no stored length, so it is measured once here, not again by each
    // append: a draft's day measures a text of thousands of lines for every line.
    const int32_t own = day_text.length();
    const int32_t extra = text != nullptr ? static_cast<int32_t>(std::strlen(text)) : 0;
    const int32_t needed = own + extra + 2;
    const char* buffer = day_text.get_text();
    const bool inside =
        text != nullptr && buffer != nullptr && text >= buffer && text < buffer + day_text.get_capacity();
    if (needed > day_text.get_capacity() && !inside)
        day_text.reserve(std::max(needed, 2 * day_text.get_capacity()));
    if (inside || needed > day_text.get_capacity() || day_text.get_buffer() == nullptr)
    {
        if (text != nullptr)
            day_text.append(text);
        day_text.append("\n");
        return;
    }
    char* end = day_text.get_buffer() + own;
    if (extra > 0)
        std::memcpy(end, text, static_cast<size_t>(extra));
    end[extra] = '\n';
    end[extra + 1] = '\0';
}

// A league file names the team by its link with the nickname. The link buffer is
// shared, so it is copied at once.
KWEL_STRING make_league_form(const TEAM* team, const char* text)
{
    KWEL_STRING line(team->make_html_link(true));
    line.append(": ");
    if (text != nullptr)
        line.append(text);
    return line;
}

LEAGUE* find_league(const TEAM* team)
{
    return db != nullptr && team->league_id > 0 ? db->get_league(team->league_id) : nullptr;
}
} // namespace team_history_lines_impl

using namespace team_history_lines_impl;

int32_t TEAM::add_transaction(const char* text, bool major, bool to_league)
{
    if (db != nullptr && db->suppress_transaction_lines)
        return 0;
    if (major)
    {
        queue_line(TXT_FILE_TEAM_TRANSACTIONS, team_id, text);
        append_line(day_transactions_text, text);
    }
    queue_line(TXT_FILE_TEAM_ALL_TRANSACTIONS, team_id, text);
    append_line(day_all_transactions_text, text);
    if (!to_league)
        return 1;
    const KWEL_STRING league_form = make_league_form(this, text);
    append_line(day_league_all_transactions_text, league_form.c_str());
    const LEAGUE* league = find_league(this);
    if (major)
    {
        append_line(day_league_transactions_text, league_form.c_str());
        if (league != nullptr)
            league->add_to_transactions_log(league_form.c_str());
    }
    if (league != nullptr)
        league->add_to_all_transactions_log(league_form.c_str());
    return 1;
}

int32_t TEAM::add_team_news(const char* text, bool to_league)
{
    queue_line(TXT_FILE_TEAM_NEWS, team_id, text);
    if (to_league)
        if (const LEAGUE* league = find_league(this))
            league->add_to_news_log(make_league_form(this, text).c_str());
    return 1;
}

int32_t TEAM::add_injury_line(const char* text)
{
    if (text == nullptr)
        return 1;
    queue_line(TXT_FILE_TEAM_INJURIES, team_id, text);
    if (const LEAGUE* league = find_league(this))
        league->add_to_injury_log(make_league_form(this, text).c_str());
    return 1;
}

int32_t TEAM::add_transactions_line(const char* text)
{
    queue_line(TXT_FILE_TEAM_TRANSACTIONS, team_id, text);
    return 1;
}

int32_t TEAM::add_all_transactions_line(const char* text)
{
    queue_line(TXT_FILE_TEAM_ALL_TRANSACTIONS, team_id, text);
    return 1;
}

int32_t TEAM::add_development_line(const char* text)
{
    queue_line(TXT_FILE_TEAM_DEVELOPMENT, team_id, text);
    return 1;
}
