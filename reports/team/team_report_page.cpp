/*
 * Writes a club's home page and offers most of its boxes and tables as functions that answer
 * finished markup. make_team_report calls them in page order and hands on a running number that
 * picks the BOX_ placeholder of the next box. Rankings and standings are the same for many clubs,
 * so within a report run they are kept and looked up instead of made again for each club. Several
 * parts rebuild team->player_list or write totals into the players, so they act on the database's
 * own objects and must not be interleaved.
 */
#include "reports/team/team_report_page.h"
#include "reports/league/league_news_article_page.h"

#include <cstring>
#include <iterator>
#include <map>
#include <string>
#include <tuple>
#include <unordered_map>

#include "model/database/database.h"
#include "model/database/injury.h"
#include "model/players/player.h"
#include "model/players/stat_codes.h"
#include "model/teams/team.h"
#include "model/world/league.h"
#include "model/world/sub_league.h"
#include "model/world/world.h"
#include "platform/data_file.h"
#include "platform/folder.h"
#include "platform/ptrarray.h"
#include "platform/translation.h"
#include "reports/frame/report_boxes.h"
#include "reports/frame/report_page_frame.h"
#include "reports/report_sets/report_run_team_index.h"
#include "text/template_cache.h"
#include "text/templates_engine.h"
#include "util/baseball_code_texts.h"
#include "util/file_operations.h"
#include "util/number_texts.h"
#include "util/open_game.h"
#include "util/tagged_text.h"
#include "util/vocabulary_texts.h"

namespace team_report_page_impl
{
constexpr int32_t ALL_MESSAGES = 10;
constexpr int32_t REGULAR_SEASON = 0;

TEMPLATES_ENGINE* fetch(const char* name)
{
    return get_template(name, true, TEMPLATE_KIND_REPORT);
}

// Shows the stored pct instead of dividing again, so the record must be complete when it gets
// here. With 60 wins, 40 losses and a pct of 0.6 the text starts "60-40, " and ends in the
// three-decimal figure and " PCT".
std::string record_text(const TEAM_RECORD& record)
{
    return std::to_string(record.w) + "-" + std::to_string(record.l) + ", " +
           get_double_string(record.pct, 3).c_str() + " PCT";
}

// `line` is the box's line template, fetched once for all its lines.
void add_info_line(TEMPLATES_ENGINE* line, KWEL_STRING& lines, const char* label, const std::string& value,
                   bool shaded)
{
    // A missing line template leaves the box without lines; the box itself is still made.
    if (!line)
        return;
    line->clear_values();
    line->set_escaped_value("TEXT", label);
    line->set_escaped_value("VALUE", value.c_str());
    if (shaded)
        line->set_value("CLASS", "g");
    lines.append(line->get_work_buffer());
}

KWEL_STRING fill_info_box(const char* title, const KWEL_STRING& lines)
{
    TEMPLATES_ENGINE* box = fetch("box_info.tpl");
    if (!box)
        return KWEL_STRING("");
    box->clear_values();
    box->set_escaped_value("TITLE", title);
    // Set without escaping, because the lines are markup already; their texts were escaped when
    // each line was filled.
    box->set_value("LINES", lines.c_str());
    return KWEL_STRING(box->get_work_buffer());
}

// The code picks the statistic both for the sort and for the value shown. The decimals pick the
// form: 3 for an average, 0 for a total that is cast to a whole number.
struct RANKED_STAT
{
    const char* label;
    int32_t code;
    int32_t decimals; // 0 a whole number
};
// The order here is the order of the lines in the box. get_team_rankings_box states the number of
// entries itself, 11 for batting and 10 for pitching, so a change of either list must be made
// there too.
constexpr RANKED_STAT BATTING_STATS_RANKED[] = {
    {"Batting Average", 526, 3},    {"On-Base Percentage", 527, 3}, {"Slugging Percentage", 528, 3},
    {"On-Base + Slugging", 533, 3}, {"Runs Scored", 515, 0},        {"Hits", 505, 0},
    {"Extra-Base Hits", 524, 0},    {"Home Runs", 511, 0},          {"Bases-On-Balls", 516, 0},
    {"Strikeouts", 506, 0},         {"Stolen Bases", 512, 0}};
constexpr RANKED_STAT PITCHING_STATS_RANKED[] = {{"Earned Run Average ", 634, 2},
                                                 {"Starters' ERA", 636, 2},
                                                 {"Bullpen ERA", 635, 2},
                                                 {"Runs allowed", 622, 0},
                                                 {"Hits allowed", 615, 0},
                                                 {"Opponents AVG", 637, 3},
                                                 {"BABIP", 641, 3},
                                                 {"Home Runs allowed", 619, 0},
                                                 {"Bases-On-Balls", 624, 0},
                                                 {"Strikeouts", 625, 0}};

std::string level_abbreviation(const TEAM* team)
{
    return get_league_level_string(static_cast<uint32_t>(team->level), false).c_str();
}

// The address is relative to a sibling folder of the page's own: team 12 with "_news.html" gives
// ../teams/team_12_news.html.
void add_link(std::vector<LINK_PAIR>& links, const TEAM* team, const char* title, const std::string& suffix)
{
    links.emplace_back(title, ("../teams/team_" + std::to_string(team->team_id) + suffix).c_str());
}

// Slots without a positive id and ids that name no team are skipped before the line class is asked
// for, so gaps do not disturb the stripes. A club without affiliates would get a titled box with
// no lines, which is why make_team_report asks has_affiliates first.
KWEL_STRING get_affiliates_box(const TEAM* team)
{
    KWEL_STRING lines("", 4096);
    bool shade = true;
    TEMPLATES_ENGINE* line = fetch("box_info_line_team_link.tpl");
    for (int32_t slot = 0; line && slot < TEAM_MAX_AFFILIATES; ++slot)
    {
        const TEAM* affiliate = team->affiliates[slot] > 0 ? db->get_team(team->affiliates[slot]) : nullptr;
        if (!affiliate)
            continue;
        line->clear_values();
        line->set_value("Team_ID", long_to_string(affiliate->team_id));
        const std::string name =
            std::string(affiliate->get_name(true).c_str()) + " (" + level_abbreviation(affiliate) + ")";
        line->set_escaped_value("Team_Name", name.c_str());
        line->set_value("CLASS", next_line_class(shade));
        lines.append(line->get_work_buffer());
    }
    return fill_info_box("Minor League System", lines);
}

// A terminated text into a slot, as set_value would store it under the slot's name.
void set_text_at(TEMPLATES_ENGINE* t, int32_t slot, const char* text)
{
    t->set_value_at(slot, text, static_cast<int32_t>(std::strlen(text)));
}

// Rows of a table between its start and end templates.
struct TABLE_TEXT
{
    std::string text;
    // If the start template is missing the text simply begins with the first row; rows and end can
    // still be added.
    explicit TABLE_TEXT(const char* start)
    {
        text.reserve(16384);
        if (TEMPLATES_ENGINE* t = fetch(start))
        {
            t->clear_values();
            append(t);
        }
    }
    void append(TEMPLATES_ENGINE* t)
    {
        // The buffer is asked for in a statement of its own, before its length. As two arguments
        // of one call, the length could be evaluated first.
        const char* joined = t->get_work_buffer();
        text.append(joined, static_cast<size_t>(t->get_work_buffer_length()));
    }
    // Adds the end template to the collected text, so it is to be called once, after the last row.
    KWEL_STRING finish(const char* end)
    {
        if (TEMPLATES_ENGINE* t = fetch(end))
        {
            t->clear_values();
            append(t);
        }
        return KWEL_STRING(text.c_str());
    }
};
} // namespace team_report_page_impl

// The order of the entries is the order of the links on the page. A missing team and an all-star
// team both give an empty list.
std::vector<LINK_PAIR> get_team_home_page_links(const TEAM* team)
{
    using namespace team_report_page_impl;
    std::vector<LINK_PAIR> links;
    // An all-star team has no pages of its own beside this one.
    if (!team || team->allstar_team)
        return links;
    // The schedule is split into one page a month, and the link leads to the current one; without
    // a world, month 1 stands in.
    const int32_t month = db && db->world ? db->world->date.get_month() : 1;
    const struct
    {
        const char* title;
        std::string suffix;
    } always[] = {{"Roster", "_roster_page.html"},
                  {"Ratings", "_ratings_report.html"},
                  {"News", "_news.html"},
                  {"Potential Ratings", "_potential_ratings_report.html"},
                  {"Major Transactions", "_transactions_0_0.html"},
                  {"Leaders", "_stats.html"},
                  {"Transactions", "_all_transactions_0_0.html"},
                  {"Batting Stats", "_batting_stats_0_1.html"},
                  {"Injuries", "_injuries.html"},
                  {"Pitching Stats", "_pitching_stats_0_1.html"},
                  {"Personnel", "_personnel.html"},
                  {"Fielding Stats", "_fielding_stats.html"},
                  {"Schedule", "_schedule_" + std::to_string(month) + ".html"}};
    for (const auto& link : always)
        add_link(links, team, link.title, link.suffix);
    // A club with a parent links to the parent's home page. Only a club without one gets the
    // prospect and strength pages, and the money pages on top when its league plays with
    // financials.
    if (team->parent_team_id != 0)
        links.emplace_back(db->get_team_name(team->parent_team_id, true).c_str(),
                           ("../teams/team_" + std::to_string(team->parent_team_id) + ".html").c_str());
    else
    {
        add_link(links, team, "VSA Top Prospects", "_top_prospects.html");
        add_link(links, team, "Positional Strength", "_positional_strength_overview.html");
        const LEAGUE* league = db->get_league(team->league_id);
        if (league && league->rules_financials)
        {
            add_link(links, team, "Player Salaries", "_player_salary_report.html");
            add_link(links, team, "Financial Report", "_financial_report.html");
        }
    }
    // Asked apart from the parent test, so a club that has both a parent and affiliates gets this
    // link as well.
    if (team->has_affiliates())
        add_link(links, team, "Minor League System", "_minor_league_system.html");
    return links;
}

KWEL_STRING get_team_record_box(const TEAM* team)
{
    using namespace team_report_page_impl;
    KWEL_STRING lines("", 4096);
    if (!team)
        return lines;
    const struct
    {
        const char* label;
        int32_t split;
    } splits[] = {{"Record at home", 1},          {"Record on the road", 2}, {"Record in X-inning games", 3},
                  {"Record in one-run games", 4}, {"Record versus LHP", 19}, {"Record versus RHP", 20},
                  {"Record last 10 games", 21}};
    constexpr int32_t SITUATIONS = static_cast<int32_t>(std::size(splits));
    // Splits 5 to 16 are the twelve months in calendar order. The label takes split - 4, so 5 is
    // January and 16 is December.
    constexpr int32_t FIRST_MONTH = 5;
    constexpr int32_t LAST_MONTH = 16;
    // Every record of the box comes from one walk of the club's games: the whole season,
    // the situations, then the months.
    int32_t codes[1 + SITUATIONS + LAST_MONTH - FIRST_MONTH + 1];
    // The codes fill the array to its end: one for the season, seven situations and twelve months,
    // 20 in all. records uses the same index as codes, so the order in which they are entered here
    // is what the reads below rely on.
    int32_t asked = 0;
    codes[asked++] = 0;
    for (const auto& s : splits)
        codes[asked++] = s.split;
    for (int32_t split = FIRST_MONTH; split <= LAST_MONTH; ++split)
        codes[asked++] = split;
    TEAM_RECORD records[std::size(codes)];
    team->compute_record_splits(records, REGULAR_SEASON, codes, asked, 0);
    TEMPLATES_ENGINE* line = fetch("box_info_line.tpl");
    add_info_line(line, lines, translate("Record overall"), record_text(records[0]), true);
    // The place and the games behind come from the team's stored record, not from the walk of its
    // games.
    std::string place = get_ordinal_number_string(team->record.pos).c_str();
    place += ", ";
    // A club that is 0 games behind shows a dash instead of 0.0. The number's temporary text lasts
    // to the end of this statement, by which time it has been appended.
    place += team->record.gb != 0.0 ? get_double_string(team->record.gb, 1).c_str() : "-";
    place += " GB";
    add_info_line(line, lines, translate("Position in Division"), place, false);
    bool shaded = true;
    for (int32_t i = 0; i < SITUATIONS; ++i)
    {
        // Index 0 is the season, so the situations start at 1.
        add_info_line(line, lines, translate(splits[i].label), record_text(records[1 + i]), shaded);
        shaded = !shaded;
    }
    // The seven situation lines start shaded and so end shaded; the months go on unshaded. Adding
    // one situation would put two lines of the same shade together.
    bool month_shaded = false;
    for (int32_t split = FIRST_MONTH; split <= LAST_MONTH; ++split)
    {
        // May is split 9, so its record is at 1 + 7 + 9 - 5 = 12.
        const TEAM_RECORD& record = records[1 + SITUATIONS + split - FIRST_MONTH];
        // Months without a decision are left out, and the shade changes only after a line that is
        // shown.
        if (record.w + record.l <= 0)
            continue;
        const std::string label = std::string(translate("Record in ")) +
                                  get_month_string(static_cast<uint8_t>(split - 4), true).c_str();
        add_info_line(line, lines, label.c_str(), record_text(record), month_shaded);
        month_shaded = !month_shaded;
    }
    return fill_info_box("Team Information", lines);
}

namespace team_report_page_impl
{
// A club's value of a statistic and its place among its sub-league's clubs.
struct TEAM_RANK
{
    double value = 0.0;
    // 0 means that the club has no place in the ranking; the box then shows the value alone.
    int32_t rank = 0;
    bool tied = false;
};

// Every club of a sub-league ranks the same clubs by the same statistics: within a run
// each ranking is sorted once, not once per club's page.
struct KEPT_RANKINGS
{
    int64_t run_serial = 0;
    // The outer key is league, sub-league and statistic code, the inner one the team id.
    std::map<std::tuple<int32_t, int32_t, int32_t>, std::unordered_map<int32_t, TEAM_RANK>> of_ranking;
};

// Sorts the whole sub-league to place a single club, so it is meant for calls outside a run and
// for clubs missing from a kept ranking. The value has to be read before the next ranking is made,
// because sort_value is one field on the team that every statistic overwrites.
void rank_one(const LEAGUE* league, const TEAM* team, int32_t code, PTRARRAY* ranking, TEAM_RANK* out)
{
    league->sort_teams_by_stat(ranking, code, team->sub_league_id);
    out->tied = false;
    out->rank = league->set_leader_sort_values(ranking, team->team_id, code, &out->tied);
    // A club outside its sub-league's ranking (an all-star side) got no sort value: its
    // own total is shown, not what the last sort left on it.
    out->value = out->rank > 0 ? team->sort_value : get_team_stat_value(team, code);
}

// Answers a copy of the club's entry. The caller's array is only working space for the sort, so
// its contents after the call depend on whether a sort was needed.
TEAM_RANK team_rank(const LEAGUE* league, const TEAM* team, int32_t code, PTRARRAY* ranking)
{
    static KEPT_RANKINGS kept;
    TEAM_RANK answer;
    const int64_t serial = get_report_run_serial();
    // Another serial means another run, between which the clubs' totals may have changed, so all
    // kept rankings go. Leaving a run, when the serial turns 0, clears them too.
    if (serial != kept.run_serial)
    {
        kept.of_ranking.clear();
        kept.run_serial = serial;
    }
    // Without a run there is no telling how long a ranking would hold, so it is made for this one
    // call and not kept.
    if (serial == 0)
    {
        rank_one(league, team, code, ranking, &answer);
        return answer;
    }
    const auto key = std::make_tuple(league->league_id, static_cast<int32_t>(team->sub_league_id), code);
    auto at = kept.of_ranking.find(key);
    if (at == kept.of_ranking.end())
    {
        std::unordered_map<int32_t, TEAM_RANK> ranks;
        league->sort_teams_by_stat(ranking, code, team->sub_league_id);
        // One setting of the clubs' sort values serves every club of the ranking: the
        // places are read off in one walk, as set_leader_sort_values reads each club's.
        if (ranking->count > 0)
            league->set_leader_sort_values(ranking, static_cast<const TEAM*>(ranking->items[0])->team_id,
                                           code, nullptr);
        int32_t place = 0;
        for (int32_t i = 0; i < ranking->count; ++i)
        {
            const auto* listed = static_cast<const TEAM*>(ranking->items[i]);
            const bool shares_previous =
                i > 0 && static_cast<const TEAM*>(ranking->items[i - 1])->sort_value == listed->sort_value;
            const bool shares_next =
                i + 1 < ranking->count &&
                static_cast<const TEAM*>(ranking->items[i + 1])->sort_value == listed->sort_value;
            // The place moves on only when the value differs from the one before. Values of 5, 4,
            // 4 and 3 get the places 1, 2, 2 and 4, and the two clubs with 4 are both marked as
            // tied.
            if (!shares_previous)
                place = i + 1;
            // A club that is listed twice keeps its first and therefore better place.
            if (ranks.count(listed->team_id))
                continue;
            TEAM_RANK& rank = ranks[listed->team_id];
            rank.rank = place;
            rank.tied = shares_previous || shares_next;
            rank.value = listed->sort_value;
        }
        // An empty ranking is kept as well, so a sub-league that yields no clubs is not sorted
        // again for each of its pages.
        at = kept.of_ranking.emplace(key, std::move(ranks)).first;
    }
    const auto found = at->second.find(team->team_id);
    // A club outside its own ranking shows what its own look-up gives.
    if (found == at->second.end())
        rank_one(league, team, code, ranking, &answer);
    else
        answer = found->second;
    return answer;
}
// Every club of a division shows the same standings box: within a run it is made once
// per division (and recomputes the league's games behind once, not once per club).
const std::string& division_standings(const TEAM* team)
{
    static REPORT_RUN_KEPT<int64_t, std::string> kept;
    const LEAGUE* league = db->get_league(team->league_id);
    const int32_t division = league ? league->get_division_of_team(team->team_id, team->sub_league_id) : -1;
    // Packs three numbers into one key: the league in the upper 32 bits, then 16 bits each for
    // sub-league and division. League 3, sub-league 1 and division 2 give 0x300010002. The masks
    // keep a negative number out of its neighbours' bits: the -1 used without a league becomes
    // 0xFFFF.
    const int64_t key = (static_cast<int64_t>(team->league_id) << 32) |
                        (static_cast<int64_t>(team->sub_league_id & 0xFFFF) << 16) |
                        static_cast<int64_t>(division & 0xFFFF);
    // The box made for the first club asked about serves every other club with the same key, so
    // its text must not depend on which of them that was. The answer is a reference into the
    // static store, not a text of the caller's own.
    return kept.get(key,
                    [team](int64_t, std::string* text)
                    {
                        KWEL_STRING made;
                        add_team_standings_box(team->team_id, made);
                        text->assign(made.c_str());
                    });
}
} // namespace team_report_page_impl

// Without a team or league the box still appears, with its title and no lines.
KWEL_STRING get_team_rankings_box(const TEAM* team, bool batting)
{
    using namespace team_report_page_impl;
    KWEL_STRING lines("", 4096);
    const LEAGUE* league = team ? db->get_league(team->league_id) : nullptr;
    const char* title = batting ? "Team Batting Stats & Rankings" : "Team Pitching Stats & Rankings";
    if (!league)
        return fill_info_box(title, lines);
    const SUB_LEAGUE* sub_league = league->get_sub_league(team->sub_league_id);
    PTRARRAY ranking(40);
    bool shaded = true;
    const RANKED_STAT* stats = batting ? BATTING_STATS_RANKED : PITCHING_STATS_RANKED;
    // Must match the lengths of the two lists above; a greater number would read past the end.
    const int32_t count = batting ? 11 : 10;
    TEMPLATES_ENGINE* line = fetch("box_info_line.tpl");
    for (int32_t i = 0; i < count; ++i)
    {
        const TEAM_RANK ranked = team_rank(league, team, stats[i].code, &ranking);
        const bool tied = ranked.tied;
        const int32_t rank = ranked.rank;
        // A statistic without decimals is cast to a whole number, which cuts off any fraction
        // instead of rounding it.
        std::string value = stats[i].decimals > 0 ? get_double_string(ranked.value, stats[i].decimals).c_str()
                                                  : std::to_string(static_cast<int64_t>(ranked.value));
        // A club outside the ranking has no place in it.
        if (rank > 0)
        {
            value += " - ";
            if (tied)
                value += " tied for ";
            value += get_ordinal_number_string(rank).c_str();
            value += " ";
            // The sub-league is named only if it is there and has a name; otherwise the line ends
            // with the place.
            if (sub_league && sub_league->name.length() > 0)
                value += std::string(" in ") + sub_league->name.c_str();
        }
        add_info_line(line, lines, translate(stats[i].label), value, shaded);
        shaded = !shaded;
    }
    return fill_info_box(title, lines);
}

// Goes over the roster twice. The first pass only finds out whether anyone is injured, so that a
// healthy club gives an empty text instead of a table with a head and no rows; make_team_report
// tests for just that.
KWEL_STRING get_team_injuries_table(TEAM* team)
{
    using namespace team_report_page_impl;
    if (!team)
        return KWEL_STRING("");
    // Refills the team's shared player_list, replacing whatever list an earlier step had built
    // there.
    team->build_roster_player_list();
    bool any = false;
    for (int32_t i = 0; i < team->player_list.count && !any; ++i)
        any = static_cast<const PLAYER*>(team->player_list.items[i])->injury_is_injured != 0;
    if (!any)
        return KWEL_STRING("");
    TABLE_TEXT table("team_injuries_report_table_start.tpl");
    TEMPLATES_ENGINE* row = fetch("team_injuries_report_line.tpl");
    bool shade = true;
    for (int32_t i = 0; row && i < team->player_list.count; ++i)
    {
        const PLAYER* player = static_cast<const PLAYER*>(team->player_list.items[i]);
        if (!player->injury_is_injured)
            continue;
        row->clear_values();
        row->set_value("Player_ID", long_to_string(player->id));
        const std::string name = std::string(get_position_string(player->position, false).c_str()) + " " +
                                 player->get_full_name(false).c_str();
        row->set_escaped_value("Player_Name", name.c_str());
        // An injury id that the database does not know shows as a blank, while the rest of the row
        // is still filled.
        const INJURY* injury = db->get_injury(player->injury_id);
        row->set_escaped_value("Injury", injury ? injury->name.c_str() : " ");
        // A career-ending injury takes precedence over the time left, which is then not shown.
        row->set_value("OutFor", player->injury_career_ending
                                     ? translate("Career Over!")
                                     : get_duration_string(player->injury_left, false).c_str());
        std::string dl;
        if (team->is_on_disabled_list(player->id))
        {
            // Three states are told apart: days still to serve, on the list with none left, and
            // not on the list at all. The 60-day note can follow either of the first two.
            dl = player->injury_dl_left > 0
                     ? std::to_string(player->injury_dl_left) + translate(" day(s) left")
                     : std::string(translate("On DL, eligible for return"));
            if (player->is_on_dl60)
                dl += " (60-day DL)";
        }
        else
            dl = translate("Not on DL");
        row->set_value("DLS", dl.c_str());
        row->set_value("CLASS", next_line_class(shade));
        table.append(row);
    }
    return table.finish("team_injuries_report_table_end.tpl");
}

// Each row is one batting spot, with the lineups side by side, so the outer loop runs over spots
// and the inner one over lineups.
KWEL_STRING get_team_lineups_table(TEAM* team)
{
    using namespace team_report_page_impl;
    if (!team)
        return KWEL_STRING("");
    team->build_roster_player_list();
    TABLE_TEXT table("team_lineups_overview_table_start.tpl");
    TEMPLATES_ENGINE* row = fetch("team_lineups_overview_line.tpl");
    // The cells' names by lineup, as literals the engine knows from row to row.
    struct LINEUP_NAMES
    {
        const char* player_id;
        const char* player_name;
        const char* number;
        const char* bats;
        const char* position;
    };
    // The table is sized by TEAM_CHART_COUNT. If that count grew beyond the four entries written
    // here, the added ones would hold null names.
    static constexpr LINEUP_NAMES NAMES[TEAM_CHART_COUNT] = {
        {"PLAYER_ID1", "PLAYER_NAME1", "Nr1", "B1", "POS1"},
        {"PLAYER_ID2", "PLAYER_NAME2", "Nr2", "B2", "POS2"},
        {"PLAYER_ID3", "PLAYER_NAME3", "Nr3", "B3", "POS3"},
        {"PLAYER_ID4", "PLAYER_NAME4", "Nr4", "B4", "POS4"}};
    // The row's cells, found once for its ten rows.
    struct LINEUP_SLOTS
    {
        int32_t player_id = 0, player_name = 0, number = 0, bats = 0, position = 0;
    } slots[TEAM_CHART_COUNT];
    // Names are turned into slot numbers once, as all rows use the same template. Without a
    // template the 0 is never used, because the row loops do not run.
    const int32_t class_slot = row ? row->find_slot("CLASS") : 0;
    for (int32_t lineup = 0; row && lineup < TEAM_CHART_COUNT; ++lineup)
    {
        const LINEUP_NAMES& names = NAMES[lineup];
        slots[lineup] = {row->find_slot(names.player_id), row->find_slot(names.player_name),
                         row->find_slot(names.number), row->find_slot(names.bats),
                         row->find_slot(names.position)};
    }
    // Most players stand in every lineup: each one's name link is made once.
    std::unordered_map<const PLAYER*, std::string> links;
    bool shade = true;
    for (int32_t spot = 0; row && spot < TEAM_LINEUP_SPOTS; ++spot)
    {
        row->clear_values();
        for (int32_t lineup = 0; lineup < TEAM_CHART_COUNT; ++lineup)
        {
            const TEAM_LINEUP_SPOT& entry = team->lineups[lineup][spot];
            const PLAYER* player = entry.player_id > 0 ? db->get_player(entry.player_id) : nullptr;
            if (!player)
                continue; // an empty spot leaves all five of its cells empty
            const LINEUP_SLOTS& cells = slots[lineup];
            row->set_number_at(cells.player_id, player->id);
            // The name carries its own link, so an empty spot shows none.
            std::string& link = links[player];
            // An empty text means that the link has not been made yet, since the look-up above
            // creates an empty entry for a new player. Only the name itself is escaped, not the
            // tag around it.
            if (link.empty())
                link = "<a href=\"../players/player_" + std::to_string(player->id) + ".html\">" +
                       get_html_escaped_string(player->get_full_name(false)).c_str() + "</a>";
            // Stored as it stands, because escaping here would turn the link into visible markup.
            row->set_value_at(cells.player_name, link.data(), static_cast<int32_t>(link.size()));
            // Spots count from 0 in the lineup and from 1 on the page.
            row->set_number_at(cells.number, spot + 1);
            set_text_at(row, cells.bats, get_hand_string(static_cast<uint8_t>(player->bats), false).c_str());
            // The position comes from the lineup entry, so a player used in different places shows
            // the one he has in that lineup.
            set_text_at(row, cells.position, get_position_string(entry.position, false).c_str());
        }
        set_text_at(row, class_slot, next_line_class(shade));
        table.append(row);
    }
    return table.finish("team_lineups_overview_table_end.tpl");
}

// The table lists roles, not players: a pitcher who fills two slots gets two rows with the same
// figures.
KWEL_STRING get_team_pitching_staff_table(TEAM* team)
{
    using namespace team_report_page_impl;
    if (!team)
        return KWEL_STRING("");
    team->build_roster_player_list();
    TABLE_TEXT table("team_pitching_staff_table_start.tpl");
    TEMPLATES_ENGINE* row = fetch("team_pitching_staff_line.tpl");
    const TEAM_PITCHING_STAFF& s = team->pitching_staff;
    // The order here is the order of the rows. Together the slots allow for at most 20 rows.
    const struct
    {
        int32_t id;
        const char* role;
    } slots[] = {{s.rotation[0], "Starter"},
                 {s.rotation[1], "Starter"},
                 {s.rotation[2], "Starter"},
                 {s.rotation[3], "Starter"},
                 {s.rotation[4], "Starter"},
                 {s.rotation[5], "Starter"},
                 {s.spot_starters[0], "Spot Starter"},
                 {s.spot_starters[1], "Spot Starter"},
                 {s.mop_up[0], "Mopup"},
                 {s.mop_up[1], "Mopup"},
                 {s.middle_relief[0], "Middle Reliever"},
                 {s.middle_relief[1], "Middle Reliever"},
                 {s.middle_relief[2], "Middle Reliever"},
                 {s.middle_relief[3], "Middle Reliever"},
                 {s.setup[0], "Setup Reliever"},
                 {s.setup[1], "Setup Reliever"},
                 {s.setup[2], "Setup Reliever"},
                 {s.setup[3], "Setup Reliever"},
                 {s.closers[0], "Closer"},
                 {s.closers[1], "Closer"}};
    // The row's cells, found once for its rows.
    struct
    {
        int32_t player_id = 0, role = 0, throws = 0, w = 0, l = 0, sv = 0, era = 0, line_class = 0;
    } cells;
    if (row)
        cells = {row->find_slot("Player_ID"), row->find_slot("Role"), row->find_slot("Throws"),
                 row->find_slot("W"),         row->find_slot("L"),    row->find_slot("SV"),
                 row->find_slot("ERA"),       row->find_slot("CLASS")};
    bool shade = true;
    for (const auto& slot : slots)
    {
        // An id of 0 or less is an unfilled slot, and an id that names no player is treated the
        // same way. Both are passed over before the line class is asked for, so the stripes stay
        // regular.
        PLAYER* player = slot.id > 0 && row ? db->get_player(slot.id) : nullptr;
        if (!player)
            continue;
        // The season's total with the club, as the club's pitching page of the run reads it.
        fill_team_pitching_total(player, team->team_id, 1);
        // A reference into the player himself, so it shows the totals just filled in; they replace
        // what his record held before and are not put back here.
        const PITCHING_STATS& p = player->pitching_stats;
        row->clear_values();
        row->set_number_at(cells.player_id, player->id);
        // Set by its name and not by a slot, because the name has to be escaped and the slot calls
        // used here store their text as it is.
        row->set_escaped_value("Player_Name", player->get_full_name(false).c_str());
        set_text_at(row, cells.role, slot.role);
        set_text_at(row, cells.throws, get_hand_string(static_cast<uint8_t>(player->throws), false).c_str());
        row->set_number_at(cells.w, p.w);
        row->set_number_at(cells.l, p.l);
        row->set_number_at(cells.sv, p.s);
        set_text_at(row, cells.era, double_to_string_2(p.era));
        set_text_at(row, cells.line_class, next_line_class(shade));
        table.append(row);
    }
    return table.finish("team_pitching_staff_table_end.tpl");
}

KWEL_STRING make_team_report(int32_t team_id)
{
    using namespace team_report_page_impl;
    const std::string name = "team_" + std::to_string(team_id) + ".html";
    KWEL_STRING file_name(name.c_str());
    // Here the answer decides: if no update is needed the team stays null and the function leaves
    // as it does for a team that is not there. Without a database the question is not even asked,
    // as the && stops first.
    TEAM* team = db && report_file_needs_update() ? db->get_team(team_id) : nullptr;
    FOLDER folder;
    if (!team || !get_report_folder(OPEN_GAME_FOLDER_HTML_TEAMS, &folder))
    {
        finish_report_maker();
        return file_name;
    }
    TEMPLATES_ENGINE* page = get_template("team_report_page.tpl", true, TEMPLATE_KIND_REPORT);
    add_head_bits(page);
    DATA_FILE* file = page ? page->open_target_file(folder, name.c_str()) : nullptr;
    if (file)
    {
        set_team_page_head(page, team, "Home Page");
        page->set_value("LEAGUE_ID", long_to_string(team->league_id));
        PTRARRAY messages(64);
        db->collect_team_messages(&messages, team_id, ALL_MESSAGES);
        // Has to come before the news and the headlines are chosen, as both draw on this array.
        drop_personal_mail(messages);
        // The answer goes on to set_headlines_box, so the news must be set first.
        const int32_t articles = set_breaking_news(page, messages);
        set_leader_slots(page, false, team_id);
        // From here box is the number of the next free placeholder, starting from 1. Each step
        // takes its number and passes on the following one, so moving a call moves its box on the
        // page.
        int32_t box = set_headlines_box(page, messages, articles, team->league_id, 1);
        box = set_links_box(page, get_team_home_page_links(team), box);
        const std::string& standings = division_standings(team);
        const auto put_box = [&](const KWEL_STRING& text)
        { page->set_value(("BOX_" + std::to_string(box++)).c_str(), text.c_str()); };
        // Does what put_box does, but for a std::string with a known length; it too must advance
        // the number, or the next box would overwrite this one.
        page->set_value(("BOX_" + std::to_string(box++)).c_str(), standings.data(),
                        static_cast<int32_t>(standings.size()));
        put_box(get_team_record_box(team));
        put_box(get_team_rankings_box(team, true));
        put_box(get_team_rankings_box(team, false));
        if (team->has_affiliates())
            put_box(get_affiliates_box(team));
        // An empty text means that nobody is injured, and the placeholder is then left unset. This
        // table and the two after it each rebuild team->player_list, so no pointer into that list
        // may be carried from one to the next.
        const KWEL_STRING injuries = get_team_injuries_table(team);
        if (injuries.length() > 0)
            page->set_value("INJURIES", injuries.c_str());
        page->set_value("LINEUPS_OVERVIEW", get_team_lineups_table(team).c_str());
        page->set_value("PITCHING_STAFF", get_team_pitching_staff_table(team).c_str());
        page->set_value("PAGE_HEADER_WIDE", make_page_header_wide(team->league_id).c_str());
        set_page_footer_and_bottom_line(page);
        page->write_buffer_to_target_file(file);
        page->close_target_file(file);
    }
    finish_report_maker();
    return file_name;
}
