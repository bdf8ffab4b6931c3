/*
 * Builds the body of a league's leaderboard page and turns statistic values into the text shown on
 * it. make_history_leaderboards checks its arguments before anything is written, puts out the menu
 * and titles, and then goes one of two ways. The team form gathers the team seasons once and ranks
 * that same list for three tables. The other groups ask a HISTORY_CACHE for leaders, one statistic
 * id at a time, for two player tables. Numeric ids tie the parts together: one id selects the
 * category, the printed name and the number format.
 */
#include "reports/history/history_leaderboards_page.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/players/player.h"
#include "model/teams/team.h"
#include "model/teams/team_history.h"
#include "model/world/league.h"
#include "model/world/sub_league.h"
#include "platform/app_hooks.h"
#include "reports/history/history_cache.h"
#include "reports/history/history_catalogue.h"
#include "reports/history/history_leaderboard.h"
#include "reports/history/history_page_blocks.h"
#include "reports/history/history_site_links.h"
#include "text/template_cache.h"
#include "text/templates_engine.h"
#include "util/number_texts.h"

namespace history_leaderboards_page_impl
{
// format_history_leaderboards_value holds the matching switch, so a new form here needs a case
// there or it prints as a whole number. D1 and IPS print alike; IPC is the one form that leaves
// the value aside and is put together from innings and outs.
enum VALUE_FORMAT : uint8_t
{
    D3N,    // .300
    D2,     // 3.45
    D1,     // 54.2
    INT,    // the whole part
    IPS,    // a season's innings with the further outs as a tenth
    IPC,    // career innings "." outs
    PCT100, // the rate times 100, one decimal
};

// Both ends of the range are inclusive. Season and career are kept apart because some ids print
// differently in the two halves of a row: 210 gives IPS and IPC, 309 gives INT and IPC.
struct FORMAT_RANGE
{
    int16_t first, last;
    VALUE_FORMAT season, career;
};
// Ranges not listed are counts.
constexpr FORMAT_RANGE FORMATS[] = {
    {101, 104, D3N, D3N},       {105, 105, D1, D1},   {201, 201, D2, D2},   {215, 217, D2, D2},
    {219, 219, D2, D2},         {204, 204, D3N, D3N}, {220, 223, D3N, D3N}, {210, 210, IPS, IPC},
    {218, 218, D1, D1},         {308, 308, D3N, D3N}, {309, 309, INT, IPC}, {310, 310, D2, D2},
    {313, 313, PCT100, PCT100},
};

// Takes the first range that holds the id, so overlapping ranges would hide the later one. Id 222
// falls into 220 to 223 and gives D3N for season and career; id 110 is in no range and ends as
// INT.
VALUE_FORMAT format_of(int32_t stat_id, bool single_season)
{
    for (const FORMAT_RANGE& f : FORMATS)
        if (stat_id >= f.first && stat_id <= f.last)
            return single_season ? f.season : f.career;
    return INT;
}

// Indexed by group minus 2, so the order has to follow groups 2 to 9: group 2 reads the first
// caption, group 9 the last.
constexpr const char* GROUP_CAPTIONS[] = {"Catchers",   "First Basemen", "Second Basemen",  "Third Basemen",
                                          "Shortstops", "Left Fielders", "Center Fielders", "Right Fielders"};

// The callers test the result for null: a template that cannot be had drops its own block, and the
// rest of the page is still written.
TEMPLATES_ENGINE* take(const char* name)
{
    return get_template(name, true, TEMPLATE_KIND_REPORT);
}

void append_cleared(const char* name, DATA_FILE* file)
{
    if (TEMPLATES_ENGINE* t = take(name))
    {
        t->clear_values();
        append_history_block(t, file);
    }
}

// The progress box of a page asked for alone; a report run's own box stays as it is.
class PAGE_PROGRESS
{
  public:
    // The state of the bar is read once, before this object shows its own, and kept in opened.
    // Asking again in the destructor would find a bar open in either case and could not tell whose
    // it is.
    PAGE_PROGRESS() : opened(!app_hooks().is_progress_bar_open())
    {
        if (opened)
            app_hooks().show_progress_bar("Please wait...", "Building Report", 0, false);
    }
    ~PAGE_PROGRESS()
    {
        if (opened)
            app_hooks().close_progress_bar();
    }
    // A copy would carry the same flag and close the bar a second time.
    PAGE_PROGRESS(const PAGE_PROGRESS&) = delete;
    PAGE_PROGRESS& operator=(const PAGE_PROGRESS&) = delete;

  private:
    bool opened;
};

// ---- player tables ----------------------------------------------------------------

struct PLAYER_TABLE
{
    const char* title1;
    const char* title2;
    std::string text1;
    std::string text2;
    // Both ends are inclusive and the table gets a row for each id between them: 101 to 119 makes
    // 19 rows.
    int32_t first_id;
    int32_t last_id;
    int32_t position; // the lists' position filter
};

// The left half of a line shows the season record and the right half the career leader, each taken
// from the front of the list the cache fills. The group goes out only as the TYPE value; the
// filtering is done by table.position, so the two can be set apart by the caller.
void write_player_table(DATA_FILE* file, HISTORY_CACHE* cache, const LEAGUE& league,
                        const PLAYER_TABLE& table, int32_t group)
{
    TEMPLATES_ENGINE* start = take("history_leaderboard_leaders_table_start.tpl");
    TEMPLATES_ENGINE* line = take("history_leaderboard_leaders_table_line.tpl");
    if (start != nullptr)
    {
        start->clear_values();
        start->set_value("TITLE1", table.title1);
        start->set_value("TITLE2", table.title2);
        start->set_value("Text1", table.text1.c_str());
        start->set_value("Text2", table.text2.c_str());
        append_history_block(start, file);
    }
    std::vector<HISTORY_LEADER_ROW> season, career;
    bool shade = true;
    for (int32_t id = table.first_id; line != nullptr && id <= table.last_id; ++id)
    {
        const int32_t category = get_history_leaderboard_category(id);
        cache->get_leaders(&season, category, table.position, true, 1);
        cache->get_leaders(&career, category, table.position, false, 1);
        line->clear_values();
        line->set_escaped_value("STAT", get_history_stat_name(id).c_str());
        line->set_value("STAT_ID", long_to_string(id));
        line->set_value("TYPE", std::to_string(static_cast<int16_t>(group)).c_str());
        line->set_value("LEAGUE_ID", long_to_string(league.league_id));
        // Ids, names and values start as empty text, so a statistic without a leader still gets
        // its row, with these cells blank on the side that has none.
        line->set_value("PLAYER_ID1", "");
        line->set_value("PLAYER_NAME1", "");
        line->set_value("VALUE1", "");
        line->set_value("PLAYER_ID2", "");
        line->set_value("PLAYER_NAME2", "");
        line->set_value("VALUE2", "");
        if (!season.empty())
        {
            const HISTORY_LEADER_ROW& s = season.front();
            line->set_value("PLAYER_ID1", long_to_string(s.player_id));
            line->set_escaped_value("PLAYER_NAME1", db->get_player_name(s.player_id, false).c_str());
            line->set_value("YEAR", std::to_string(static_cast<int16_t>(s.first_year)).c_str());
            line->set_value("VALUE1", format_history_leaderboards_value(id, true, s.value, s.ip, s.ipf));
        }
        // The career name is read through the row's player pointer, so a row without one leaves
        // the right half blank. The season holder above needs only his id, since his name is
        // looked up in db.
        if (!career.empty() && career.front().player != nullptr)
        {
            const HISTORY_LEADER_ROW& c = career.front();
            line->set_value("PLAYER_ID2", long_to_string(c.player_id));
            line->set_escaped_value("PLAYER_NAME2", c.player->get_full_name(false).c_str());
            line->set_value("VALUE2", format_history_leaderboards_value(id, false, c.value, c.ip, c.ipf));
        }
        // The first, third, fifth row and so on get the class, as shade flips after each one.
        if (shade)
            line->set_value("CLASS", "g");
        shade = !shade;
        append_history_block(line, file);
    }
    append_cleared("history_leaderboard_leaders_table_end.tpl", file);
}

// The text brings its own leading space: 502 with " PA required" gives "502 PA required".
std::string figure(int32_t n, const char* rest)
{
    return std::string(long_to_string(n)) + rest;
}

// ---- team tables ------------------------------------------------------------------

// One team season of the sub-league: an archived one or the running one.
struct TEAM_SEASON
{
    int32_t team_id = 0;
    int32_t year = 0;
    std::string name;
    // These three are borrowed from the TEAM_HISTORY or TEAM the season was read from, so the
    // entry is usable only while db keeps those objects. The read functions in TEAM_STATS follow
    // them without a test, so whoever fills a TEAM_SEASON must set all three.
    const TEAM_RECORD* record = nullptr;
    const BATTING_STATS* batting = nullptr;
    const PITCHING_STATS* pitching = nullptr;
    int32_t attendance = 0;
};

enum TEAM_FORMAT : uint8_t
{
    T_D3N,
    T_D2,
    T_INT,
    T_IP,
};

// Each ipf is a third of an inning: ip 200 with ipf 1 gives 200.333. This is for arithmetic and
// ranking; team_value_text prints innings in another form.
double innings_of(const PITCHING_STATS& p)
{
    return p.ip + p.ipf / 3.0;
}
// A count of 70 over 210 innings gives 70 * 9 / 210 = 3.0. No innings gives 0.0.
double per_nine(int32_t count, const PITCHING_STATS& p)
{
    const double ip = innings_of(p);
    return ip > 0 ? count * 9.0 / ip : 0.0;
}
// The guard matters beyond the division: 0 / 0 would be NaN, which breaks the strict ordering the
// sorts in write_team_table need. The cast avoids integer division, so 81 of 162 gives 0.5 and not
// 0.
double ratio(int32_t a, int32_t b)
{
    return b > 0 ? static_cast<double>(a) / b : 0.0;
}

// The number from read is both the ranking key and, except for T_IP, the printed value. It is a
// plain function pointer, so the lambdas in TEAM_STATS cannot capture anything. With lowest_best
// set, the smallest number counts as the best.
struct TEAM_STAT
{
    int16_t id;
    bool lowest_best;
    TEAM_FORMAT format;
    double (*read)(const TEAM_SEASON&);
};

// Rows appear in the order of this table, and write_team_table picks them by id range. A new entry
// whose id lies within 401 to 405, 501 to 511 or 601 to 611 therefore shows up in that table of
// the page by itself.
constexpr TEAM_STAT TEAM_STATS[] = {
    {401, false, T_INT, [](const TEAM_SEASON& s) { return static_cast<double>(s.record->w); }},
    {402, true, T_INT, [](const TEAM_SEASON& s) { return static_cast<double>(s.record->l); }},
    {403, false, T_D3N, [](const TEAM_SEASON& s) { return ratio(s.record->w, s.record->w + s.record->l); }},
    {404, false, T_INT, [](const TEAM_SEASON& s) { return static_cast<double>(s.pitching->s); }},
    {405, false, T_INT, [](const TEAM_SEASON& s) { return static_cast<double>(s.attendance); }},
    {501, false, T_D3N, [](const TEAM_SEASON& s) { return ratio(s.batting->h, s.batting->ab); }},
    {502, false, T_D3N,
     [](const TEAM_SEASON& s)
     {
         // With h 150, bb 45, hp 5, ab 500 and sf 5 this is 200 / 555, printed as .360.
         const BATTING_STATS& b = *s.batting;
         return ratio(b.h + b.bb + b.hp, b.ab + b.bb + b.hp + b.sf);
     }},
    {503, false, T_D3N,
     [](const TEAM_SEASON& s)
     {
         const BATTING_STATS& b = *s.batting;
         // h includes the extra-base hits, so they come off first. With h 10, d 2, t 1, hr 3 and
         // ab 40 there are 4 singles and 4 + 4 + 3 + 12 = 23 bases, which gives .575.
         const int32_t singles = b.h - b.d - b.t - b.hr;
         return ratio(singles + 2 * b.d + 3 * b.t + 4 * b.hr, b.ab);
     }},
    {504, false, T_INT, [](const TEAM_SEASON& s) { return static_cast<double>(s.batting->ab); }},
    {505, false, T_INT, [](const TEAM_SEASON& s) { return static_cast<double>(s.batting->r); }},
    {506, false, T_INT, [](const TEAM_SEASON& s) { return static_cast<double>(s.batting->h); }},
    {507, false, T_INT, [](const TEAM_SEASON& s) { return static_cast<double>(s.batting->d); }},
    {508, false, T_INT, [](const TEAM_SEASON& s) { return static_cast<double>(s.batting->t); }},
    {509, false, T_INT, [](const TEAM_SEASON& s) { return static_cast<double>(s.batting->hr); }},
    {510, false, T_INT, [](const TEAM_SEASON& s) { return static_cast<double>(s.batting->bb); }},
    {511, true, T_INT, [](const TEAM_SEASON& s) { return static_cast<double>(s.batting->k); }},
    {601, true, T_D2, [](const TEAM_SEASON& s) { return per_nine(s.pitching->er, *s.pitching); }},
    {602, false, T_IP, [](const TEAM_SEASON& s) { return innings_of(*s.pitching); }},
    {603, true, T_INT, [](const TEAM_SEASON& s) { return static_cast<double>(s.pitching->ha); }},
    {604, true, T_INT, [](const TEAM_SEASON& s) { return static_cast<double>(s.pitching->r); }},
    {605, true, T_INT, [](const TEAM_SEASON& s) { return static_cast<double>(s.pitching->er); }},
    {606, true, T_INT, [](const TEAM_SEASON& s) { return static_cast<double>(s.pitching->bb); }},
    {607, false, T_INT, [](const TEAM_SEASON& s) { return static_cast<double>(s.pitching->k); }},
    {608, true, T_D2, [](const TEAM_SEASON& s) { return per_nine(s.pitching->bb, *s.pitching); }},
    {609, true, T_D2, [](const TEAM_SEASON& s) { return per_nine(s.pitching->ha, *s.pitching); }},
    {610, false, T_D2, [](const TEAM_SEASON& s) { return per_nine(s.pitching->k, *s.pitching); }},
    {611, true, T_D2,
     [](const TEAM_SEASON& s)
     {
         const double ip = innings_of(*s.pitching);
         return ip > 0 ? (s.pitching->bb + s.pitching->ha) / ip : 0.0;
     }},
};

// Innings are printed from the record and not from the value: ip 1450 with ipf 2 reads 1450.2,
// while the value used for ranking is 1450.667. The T_INT statistics are whole counts, so the cast
// loses nothing.
std::string team_value_text(const TEAM_STAT& stat, const TEAM_SEASON& s, double value)
{
    switch (stat.format)
    {
    case T_D3N:
        return double_to_string_3_no_lead_zero(value);
    case T_D2:
        return double_to_string_2(value);
    case T_IP:
        return std::string(long_to_string(s.pitching->ip)) + "." + long_to_string(s.pitching->ipf);
    case T_INT:
    default:
        return long_to_string(static_cast<int32_t>(value));
    }
}

// The sub-league's archived team seasons of the league and the running ones not yet
// archived.
std::vector<TEAM_SEASON> gather_team_seasons(const LEAGUE& league, int32_t sub_league)
{
    std::vector<TEAM_SEASON> out;
    for (int32_t i = 0; i < db->teams.count; ++i)
    {
        const auto* team = static_cast<const TEAM*>(db->teams.items[i]);
        if (team == nullptr)
            continue;
        // Set when the team's season of the current year is already in its archive. Without it
        // that season would be in the list twice, once archived and once live, and could take two
        // of the three places in a ranking.
        bool running_archived = false;
        for (int32_t h = 0; h < team->team_histories.count; ++h)
        {
            const auto* season = static_cast<const TEAM_HISTORY*>(team->team_histories.items[h]);
            // The test is on the league and sub-league stored with the archived season, not on the
            // team's present ones, so a club that has since moved still counts here for the years
            // it played here.
            if (season == nullptr || season->league_id != league.league_id ||
                season->sub_league_id != sub_league)
                continue;
            TEAM_SEASON s;
            s.team_id = team->team_id;
            s.year = season->year;
            s.name = std::string(season->name.c_str());
            if (season->nickname.c_str()[0] != '\0')
                s.name += std::string(" ") + season->nickname.c_str();
            s.record = &season->record;
            s.batting = &season->batting_stats;
            s.pitching = &season->pitching_stats;
            s.attendance = season->finances.attendance;
            running_archived = running_archived || season->year == league.season_year;
            out.push_back(s);
        }
        // A team without a game yet is left out, as its zero losses and zero runs allowed would
        // otherwise rank among the best seasons.
        if (!running_archived && team->league_id == league.league_id && team->sub_league_id == sub_league &&
            team->record.g > 0)
        {
            TEAM_SEASON s;
            s.team_id = team->team_id;
            s.year = league.season_year;
            s.name = team->get_name(true).c_str();
            s.record = &team->record;
            s.batting = &team->batting_stats;
            s.pitching = &team->pitching_stats[0];
            s.attendance = team->finances.attendance;
            out.push_back(s);
        }
    }
    return out;
}

// Ranks the same seasons twice for each statistic in the id range, once for the three best and
// once for the three worst. With fewer than six seasons the two sides share some of them; with
// fewer than three, the later places are not filled.
void write_team_table(DATA_FILE* file, const std::vector<TEAM_SEASON>& seasons, const char* title1,
                      const char* title2, int32_t first_id, int32_t last_id, bool abbreviations)
{
    TEMPLATES_ENGINE* start = take("history_team_leaderboard_leaders_table_start.tpl");
    TEMPLATES_ENGINE* line = take("history_team_leaderboard_leaders_table_line.tpl");
    if (start != nullptr)
    {
        start->clear_values();
        start->set_value("TITLE1", title1);
        start->set_value("TITLE2", title2);
        append_history_block(start, file);
    }
    bool shade = true;
    for (const TEAM_STAT& stat : TEAM_STATS)
    {
        if (line == nullptr || stat.id < first_id || stat.id > last_id)
            continue;
        // The pointers lead into seasons, which is not changed during the call, so the sorts move
        // small pairs and not whole entries with their names.
        std::vector<std::pair<double, const TEAM_SEASON*>> ranked;
        ranked.reserve(seasons.size());
        for (const TEAM_SEASON& s : seasons)
            ranked.emplace_back(stat.read(s), &s);
        // partial_sort is not stable, so without a fixed rule for ties equal seasons could come
        // out in any order.
        auto earlier = [](const TEAM_SEASON* a, const TEAM_SEASON* b)
        { return a->year != b->year ? a->year < b->year : a->team_id < b->team_id; };
        // Best and worst by the statistic's direction; equal values by year, then club.
        auto best = [&](const auto& a, const auto& b)
        {
            if (a.first != b.first)
                return stat.lowest_best ? a.first < b.first : a.first > b.first;
            return earlier(a.second, b.second);
        };
        // This is not best turned round, since that would reverse the ties as well. For id 601,
        // where low is best, 4.90 comes before 4.10 here, and of two seasons at 4.90 the one from
        // 1950 comes before the one from 1960.
        auto worst = [&](const auto& a, const auto& b)
        {
            if (a.first != b.first)
                return stat.lowest_best ? a.first > b.first : a.first < b.first;
            return earlier(a.second, b.second);
        };
        line->clear_values();
        line->set_escaped_value(
            "STAT",
            (abbreviations ? get_history_stat_abbr(stat.id) : get_history_stat_name(stat.id)).c_str());
        for (int32_t side = 1; side <= 2; ++side)
        {
            std::vector<std::pair<double, const TEAM_SEASON*>> order = ranked;
            // The middle iterator of partial_sort must not pass the end, so the count is held to
            // the size of the list; an empty list gives 0 and leaves both sides unfilled.
            const size_t keep = std::min<size_t>(3, order.size());
            if (side == 1)
                std::partial_sort(order.begin(), order.begin() + static_cast<std::ptrdiff_t>(keep),
                                  order.end(), best);
            else
                std::partial_sort(order.begin(), order.begin() + static_cast<std::ptrdiff_t>(keep),
                                  order.end(), worst);
            for (size_t place = 0; place < keep; ++place)
            {
                const TEAM_SEASON& s = *order[place].second;
                // The side comes first and the place second: TEAM_NAME13 is the third best season,
                // TEAM_NAME21 the very worst.
                const std::string slot = std::to_string(side) + std::to_string(place + 1);
                line->set_value(("TEAM_ID" + slot).c_str(), long_to_string(s.team_id));
                line->set_escaped_value(("TEAM_NAME" + slot).c_str(), s.name.c_str());
                line->set_value(("VALUE" + slot).c_str(),
                                team_value_text(stat, s, order[place].first).c_str());
                line->set_value(("YEAR" + slot).c_str(), long_to_string(s.year));
            }
        }
        if (shade)
            line->set_value("CLASS", "g");
        shade = !shade;
        append_history_block(line, file);
    }
    append_cleared("history_team_leaderboard_leaders_table_end.tpl", file);
}
} // namespace history_leaderboards_page_impl

// ip and ipf are read only for the IPC form. A rate of 0.356 in the PCT100 form reads 35.6, and
// whole numbers are cut and not rounded, so 12.9 reads 12.
const char* format_history_leaderboards_value(int32_t stat_id, bool single_season, double value, int32_t ip,
                                              int32_t ipf)
{
    using namespace history_leaderboards_page_impl;
    switch (format_of(stat_id, single_season))
    {
    case D3N:
        return double_to_string_3_no_lead_zero(value);
    case D2:
        return double_to_string_2(value);
    case D1:
    case IPS:
        return double_to_string_1(value);
    case IPC:
    {
        // Static so that the returned pointer outlives the call. The next value in this form
        // overwrites it, so a caller who needs the text longer has to copy it first.
        static std::string text;
        text = std::string(long_to_string(ip)) + "." + long_to_string(ipf);
        return text.c_str();
    }
    case PCT100:
        return double_to_string_1(value * 100.0);
    case INT:
    default:
        return long_to_string(static_cast<int32_t>(value));
    }
}

bool make_history_leaderboards(DATA_FILE* file, int32_t league_id, int32_t sub_league, int32_t group)
{
    using namespace history_leaderboards_page_impl;
    LEAGUE* league = db != nullptr && league_id > 0 ? db->get_league(league_id) : nullptr;
    if (file == nullptr || league == nullptr || sub_league >= league->sub_leagues.count)
        return false;
    // A negative sub-league stands for the whole league and leaves entry null. The player tables
    // never see the sub-league; it matters to the sub menu and the team form.
    SUB_LEAGUE* entry = sub_league >= 0 ? league->get_sub_league(sub_league) : nullptr;
    if (sub_league >= 0 && entry == nullptr)
        return false;
    if (group == 1 && entry == nullptr)
        return false;
    // Created after the checks, so a refused page never flashes a box, and kept alive to the end
    // of the function, so the box closes on both return paths.
    const PAGE_PROGRESS progress;
    std::string title = "Regular Season", subtitle = "Leaderboards";
    if (group == 1)
    {
        title = entry->name.c_str();
        subtitle = "Team Leaderboards";
    }
    else if (group >= 2 && group <= 9)
        title = GROUP_CAPTIONS[group - 2];
    else
        group = 0;
    add_history_menu(file, league_id);
    add_history_title_and_subtitle(file, title.c_str(), subtitle.c_str());
    add_leaderboard_sub_menu(file, league, entry, sub_league, group);
    if (group == 1)
    {
        const std::vector<TEAM_SEASON> seasons = gather_team_seasons(*league, sub_league);
        write_team_table(file, seasons, "Best Team Stats", "Worst Team Stats", 401, 405, true);
        write_team_table(file, seasons, "Best Batting Stats", "Worst Batting Stats", 501, 511, false);
        write_team_table(file, seasons, "Best Pitching Stats", "Worst Pitching Stats", 601, 611, false);
        return true;
    }
    // A report run's cache serves every group's page; a page asked for alone totals what
    // it needs and drops it.
    HISTORY_CACHE* cache = get_history_cache(league);
    // Holds the cache only when it was made here; one that came from get_history_cache is not
    // owned and must not be deleted.
    std::unique_ptr<HISTORY_CACHE> own;
    if (cache == nullptr)
    {
        own = std::make_unique<HISTORY_CACHE>(league);
        cache = own.get();
    }
    // The figures printed are the ones the lists apply.
    const int32_t position = group;
    const LEAGUE::LEADER_MINIMUMS season = league->get_season_leader_minimums(position);
    const LEAGUE::LEADER_MINIMUMS career = league->get_career_leader_minimums(position);
    write_player_table(file, cache, *league,
                       {"Single Season Batting", "Career Batting",
                        figure(season.plate_appearances, " PA required for season rate statistics."),
                        figure(career.plate_appearances, " PA required for career rate statistics."), 101,
                        119, position},
                       group);
    // A position page shows fielding in the second table, the page of the whole league shows
    // pitching, with the position fixed at 0.
    if (group >= 2)
        write_player_table(
            file, cache, *league,
            {"Single Season Fielding", "Career Fielding",
             figure(season.innings_fielded, " innings played required for season rate statistics."),
             figure(career.innings_fielded, " innings played for career rate statistics."), 301, 313,
             position},
            group);
    else
        write_player_table(file, cache, *league,
                           {"Single Season Pitching", "Career Pitching",
                            figure(season.innings_pitched, " IP required for season rate statistics."),
                            figure(career.innings_pitched, " IP required for career rate statistics."), 201,
                            223, 0},
                           group);
    return true;
}
