/*
 * Builds a league's accomplishments page in the history report: a menu of eleven lists and one row
 * for each matching record whose player still exists. make_history_league_accomplishments picks
 * the records with is_accomplishment_on_page and has get_accomplishment_value_text word each one.
 * That text starts as a pattern with % codes chosen by the record's kind, is translated, and is
 * then filled from a map of values. The number fields of a record change meaning with its kind, so
 * the pattern and the case that fills it must be changed together.
 */
#include "reports/history/history_accomplishment_pages.h"

#include <string>

#include "model/database/database.h"
#include "model/database/league_accomplishment.h"
#include "model/players/player.h"
#include "model/teams/team.h"
#include "model/world/league.h"
#include "platform/translation.h"
#include "reports/frame/report_page_frame.h"
#include "reports/history/history_catalogue.h"
#include "reports/history/history_page_blocks.h"
#include "reports/history/history_site_links.h"
#include "text/template_cache.h"
#include "text/templates_engine.h"
#include "util/number_texts.h"

namespace history_accomplishment_pages_impl
{
constexpr int32_t OVERALL_SPLIT = 1, ANY_TEAM = 0, ANY_SUB_LEAGUE = -1, ANY_LEVEL = 0;
// This kind is left out of list 10 and has list 11 to itself. It is also the last index
// milestone_suffix accepts, so its table has to reach this far.
constexpr int32_t STREAK_KIND = 17;

// Every code a pattern can hold.
constexpr const char* CODES[] = {"t", "ot", "hr", "h", "ab", "rbi", "r", "avg", "obp", "slg",
                                 "v", "k", "bb", "ip", "w", "l", "era", "n"};

TEMPLATES_ENGINE* take(const char* name)
{
    return get_template(name, true, TEMPLATE_KIND_REPORT);
}

std::string whole(int32_t n)
{
    return long_to_string(n);
}

// Empty when there is no database, the id is not positive or the team is not found; the caller
// then sets no value for the code. The name asked for is the one of the given year, so an old
// record can show an old name.
std::string club_name(int32_t team_id, int32_t year)
{
    const TEAM* team = db != nullptr && team_id > 0 ? db->get_team(team_id) : nullptr;
    return team != nullptr ? team->get_name_in_year(year, false).c_str() : std::string();
}

// Each code used here must also stand in CODES and get a value in get_accomplishment_value_text,
// or it appears in the text as written.
const char* pattern_of(const LEAGUE_ACCOMPLISHMENT& record)
{
    switch (record.accomplishment_type)
    {
    case 1:
        return "%hr Home Runs, %h for %ab, %rbi RBI versus %ot while playing for %t";
    case 2:
    case 4:
        // value4 holds the home runs for these kinds, so a game without one does not read "0 HR".
        return record.value4 > 0 ? "%h Hits in %ab AB, %hr HR and %rbi RBI versus %ot while playing for %t"
                                 : "%h Hits in %ab AB, %rbi RBI versus %ot while playing for %t";
    case 3:
    case 5:
        return "%k K, %bb BB and %ip IP versus %ot while playing for %t";
    case 6:
    case 9:
        return "%hr Home Runs, %avg/%obp/%slg, %rbi RBI and %r Runs in %ab AB, %v VORP";
    case 7:
        return "%rbi RBI, %avg/%obp/%slg, %hr Home Runs and %r Runs in %ab AB, %v VORP";
    case 8:
        return "%w-%l, %era ERA, %ip IP, %bb BB and %k K";
    default:
        return "%n, while playing for %t";
    }
}

const char* milestone_suffix(int32_t kind)
{
    static constexpr const char* suffixes[] = {" Hits",  " Home Runs",  " Runs Batted In", " Runs Scored",
                                               " Wins",  " Strikeouts", " Saves",          " Games"};
    // Kind 10 is the first entry and 17 the last: 11 gives " Home Runs", 17 gives " Games". The
    // leading blank joins the word to the number; other kinds get no word.
    return kind >= 10 && kind <= STREAK_KIND ? suffixes[kind - 10] : "";
}
} // namespace history_accomplishment_pages_impl

namespace hacpi = history_accomplishment_pages_impl;

// Lists 1 to 9 show the one kind with their own number. List 10 gathers the kinds from 10 up
// except 17, so kind 12 is on list 10 and on no other; a list number outside 1 to 11 matches
// nothing.
bool is_accomplishment_on_page(int32_t kind, int32_t accomplishment_type)
{
    if (accomplishment_type >= 1 && accomplishment_type <= 9)
        return kind == accomplishment_type;
    if (accomplishment_type == 10)
        return kind >= 10 && kind != hacpi::STREAK_KIND;
    return accomplishment_type == 11 && kind == hacpi::STREAK_KIND;
}

// Makes one pass over the pattern, and inserted values are not scanned again, so a % inside a club
// name stays as it is.
std::string fill_accomplishment_pattern(const std::string& pattern, const std::map<std::string, std::string>& values)
{
    std::string out;
    out.reserve(pattern.size() + 64);
    for (size_t i = 0; i < pattern.size();)
    {
        if (pattern[i] == '%')
        {
            std::string best;
            // The longest code wins, whatever the order of CODES: at "%hr" both "h" and "hr"
            // match, and "hr" is taken. A translated pattern must therefore not put letters
            // directly after a code that would turn it into a longer one.
            for (const char* code : hacpi::CODES)
                if (pattern.compare(i + 1, std::char_traits<char>::length(code), code) == 0 &&
                    std::char_traits<char>::length(code) > best.size())
                    best = code;
            const auto found = values.find(best);
            if (!best.empty() && found != values.end())
            {
                out += found->second;
                i += 1 + best.size();
                continue;
            }
        }
        // Ordinary characters land here, and so does the % of a code without a value; the rest of
        // that code follows as plain text.
        out += pattern[i++];
    }
    return out;
}

// Can be called without a database or for a player who is gone; codes that need them then stay
// visible in the result.
std::string get_accomplishment_value_text(const LEAGUE_ACCOMPLISHMENT& record, int32_t league_id)
{
    using hacpi::whole;
    const int32_t kind = record.accomplishment_type;
    const int32_t year = record.value1;
    std::string pattern = translate(hacpi::pattern_of(record));
    // Added after translation, so both sorts of kind 5 record look up the same pattern.
    if (kind == 5 && record.value5 != 0)
        pattern += " (PERFECT GAME)";
    std::map<std::string, std::string> values;
    // A club that is gone leaves its code as it stands.
    if (const std::string team = hacpi::club_name(record.team_id, year); !team.empty())
        values["t"] = team;
    if (const std::string opponent = hacpi::club_name(record.value6, year); !opponent.empty())
        values["ot"] = opponent;
    PLAYER* player = db != nullptr ? db->get_player(record.player_id) : nullptr;
    switch (kind)
    {
    case 1:
    case 2:
    case 4:
        values["h"] = whole(record.value2);
        values["ab"] = whole(record.value3);
        values["hr"] = whole(record.value4);
        values["rbi"] = whole(record.value5);
        break;
    case 3:
    case 5:
        values["bb"] = whole(record.value3);
        values["k"] = whole(record.value4);
        // Kind 3 puts value5 behind the point, so 7 and 1 give "7.1". Kind 5 uses value5 as the
        // perfect game mark, so its innings are a whole number.
        values["ip"] = kind == 3 ? whole(record.value2) + "." + whole(record.value5) : whole(record.value2);
        break;
    case 6:
    case 7:
    case 9:
        if (player != nullptr)
        {
            // The season kinds store no figures of their own that are used here: the totals for
            // that year and league are worked out first and then read from the player's
            // batting_stats. Reading before this call would show whatever was there earlier.
            player->total_batting_stats_for_year(year, league_id, hacpi::ANY_TEAM, hacpi::OVERALL_SPLIT,
                                                 hacpi::ANY_SUB_LEAGUE, hacpi::ANY_LEVEL);
            const BATTING_STATS& b = player->batting_stats;
            values["hr"] = whole(b.hr);
            values["rbi"] = whole(b.rbi);
            values["r"] = whole(b.r);
            values["ab"] = whole(b.ab);
            values["v"] = get_double_string(b.vorp, 1).c_str();
            values["avg"] = get_double_string(b.avg, 3).c_str();
            values["obp"] = get_double_string(b.obp, 3).c_str();
            values["slg"] = get_double_string(b.slg, 3).c_str();
        }
        break;
    case 8:
        if (player != nullptr)
        {
            player->total_pitching_stats_for_year(year, league_id, hacpi::ANY_TEAM, hacpi::OVERALL_SPLIT,
                                                  hacpi::ANY_SUB_LEAGUE, hacpi::ANY_LEVEL);
            const PITCHING_STATS& p = player->pitching_stats;
            values["w"] = whole(p.w);
            values["l"] = whole(p.l);
            values["era"] = get_double_string(p.era, 2).c_str();
            // The two parts are joined as text: 200 and 2 give "200.2", which is not a decimal
            // fraction.
            values["ip"] = whole(p.ip) + "." + whole(p.ipf);
            values["bb"] = whole(p.bb);
            values["k"] = whole(p.k);
        }
        break;
    default:
        // The word is part of the value, so kind 11 with 500 fills %n with "500 Home Runs".
        values["n"] = whole(record.value2) + hacpi::milestone_suffix(kind);
        break;
    }
    return fill_accomplishment_pattern(pattern, values);
}

// Returns 0 and writes nothing without a file or a known league, and 1 otherwise, even when no
// record matches.
int make_history_league_accomplishments(DATA_FILE* file, int32_t league_id, int32_t accomplishment_type)
{
    using namespace hacpi;
    LEAGUE* league = db != nullptr && league_id > 0 ? db->get_league(league_id) : nullptr;
    if (file == nullptr || league == nullptr)
        return 0;
    // A list number outside 1 to 11 falls back to the first list, so the menu has a current entry
    // and the caption a valid number.
    const int32_t shown = accomplishment_type >= 1 && accomplishment_type <= 11 ? accomplishment_type : 1;
    add_history_menu(file, league_id);
    add_history_title_and_subtitle(file, league->name.c_str(), "Accomplishments");
    TEMPLATES_ENGINE* start = take("history_league_accomplishment_start.tpl");
    TEMPLATES_ENGINE* line = take("history_league_accomplishment_line.tpl");
    TEMPLATES_ENGINE* end = take("history_league_accomplishment_end.tpl");
    TEMPLATES_ENGINE* text = take("history_league_accomplishment_menu_text.tpl");
    TEMPLATES_ENGINE* link = take("history_league_accomplishment_menu_link.tpl");
    TEMPLATES_ENGINE* delim = take("history_league_accomplishment_menu_delim.tpl");
    std::string menu;
    // The menu needs both entry templates, since each pass uses one or the other; if either is
    // missing the menu stays empty.
    for (int32_t i = 1; i <= 11 && text != nullptr && link != nullptr; ++i)
    {
        // Testing the text built so far puts a delimiter between entries but none before the
        // first.
        if (!menu.empty() && delim != nullptr)
        {
            delim->clear_values();
            menu += delim->get_work_buffer();
        }
        // The list being shown is plain text and the others are links, which is why only the links
        // get ids. The templates are reused on each pass, so their old values are cleared first.
        TEMPLATES_ENGINE* entry = i == shown ? text : link;
        entry->clear_values();
        if (i != shown)
        {
            entry->set_value("LEAGUE_ID", whole(league_id).c_str());
            entry->set_value("Accomplishment_ID", whole(i).c_str());
        }
        entry->set_escaped_value("Accomplishment", get_accomplishments_short_title(i).c_str());
        menu += entry->get_work_buffer();
    }
    if (start != nullptr)
    {
        start->clear_values();
        // Set without escaping because the menu is finished markup; the caption below is plain
        // text and is escaped.
        start->set_value("SUB_MENU", menu.c_str());
        start->set_value("ALIGN", "l");
        start->set_escaped_value("VALUE_CAPTION", get_accomplishments_title(shown).c_str());
        append_history_block(start, file);
    }
    bool shade = true;
    for (int32_t i = 0; line != nullptr && i < league->accomplishments.count; ++i)
    {
        // The list holds untyped pointers, so this cast relies on the league keeping nothing but
        // accomplishment records in it.
        const auto* record = static_cast<const LEAGUE_ACCOMPLISHMENT*>(league->accomplishments.items[i]);
        if (record == nullptr || !is_accomplishment_on_page(record->accomplishment_type, shown))
            continue;
        const PLAYER* player = db->get_player(record->player_id);
        // A record whose player is no longer in the database gets no row. Using db without a test
        // is fine here, as a league was found through it.
        if (player == nullptr)
            continue;
        line->clear_values();
        line->set_value("PLAYER_ID", whole(player->id).c_str());
        line->set_escaped_value("PLAYER_NAME", player->get_full_name(false).c_str());
        std::string date;
        const int32_t kind = record->accomplishment_type;
        // Kinds 6 to 9 cover a whole season, so the year alone stands in the date column. For the
        // others a date with a zero day, month or year leaves the column empty.
        if (kind >= 6 && kind <= 9)
            date = whole(record->value1);
        else if (record->date.get_day() != 0 && record->date.get_month() != 0 && record->date.get_year() != 0)
            date = record->date.get_text(DATE_FORMAT_MDY_DIGITS, record->date, true, nullptr);
        line->set_value("DATE", date.c_str());
        line->set_value("ALIGN", "l");
        line->set_escaped_value("VALUE", get_accomplishment_value_text(*record, league_id).c_str());
        // Reached only for rows that are written, so skipped records do not touch the shading.
        line->set_value("CLASS", next_line_class(shade));
        append_history_block(line, file);
    }
    // Written even when there were no rows, so the block opened by the start template is finished.
    if (end != nullptr)
    {
        end->clear_values();
        append_history_block(end, file);
    }
    return 1;
}
