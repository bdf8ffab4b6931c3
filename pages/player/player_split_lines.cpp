#include "pages/player/player_split_lines.h"

#include "model/database/database.h"
#include "model/players/batting_stats.h"
#include "model/players/pitching_stats.h"
#include "model/players/player.h"
#include "model/players/short_batting_stats.h"
#include "model/teams/team.h"
#include "pages/player/player_page.h"
#include "pages/player/player_page_commands.h"
#include "platform/ptrarray.h"
#include "platform/translation.h"
#include "util/baseball_code_texts.h"

namespace player_split_lines_impl
{
constexpr int32_t LAST_BATTING_CODE = 63;
constexpr int32_t LAST_PITCHING_CODE = 30;

// The periods: whole seasons and the career, which no single club's games make up.
bool is_period_code(int32_t code)
{
    return code >= 22 && code <= 24;
}

// The pitching totals hold nothing by the batter's side.
bool is_hand_code(int32_t code)
{
    return code == 2 || code == 3;
}

std::string split_name(int32_t code)
{
    return get_stats_split_string(static_cast<uint8_t>(code)).c_str();
}

constexpr const char* batting_basic_captions[] = {"Split", "G",  "AB", "R",  "H",   "2B",  "3B",  "HR",  "RBI",
                                                  "TB",    "BB", "K",  "SB", "CS",  "AVG", "OBP", "SLG", "OPS"};
constexpr int16_t batting_basic_widths[] = {-160, 80, 90, 80, 80, 80, 80, 80, 80,
                                            80,   80, 80, 80, 80, 100, 100, 100, 100};
constexpr const char* batting_expanded_captions[] = {"Split", "GS",  "SF",  "SH",   "HBP", "IBB",
                                                     "GDP",   "TPA", "PIT", "XBH",  "SBP", "TAVG",
                                                     "ISO",   "RC",  "RC/27", "VORP"};
constexpr int16_t batting_expanded_widths[] = {-160, 80, 90, 80, 80, 80, 80, 80, 80, 80, 80, 100, 80, 100, 100, 100};
constexpr int16_t opponents_expanded_widths[] = {-160, 80, 90, 80, 80, 80, 80, 80, 80, 80, 80, 100, 100, 100, 100};

constexpr const char* pitching_basic_captions[] = {"Split", "W",  "L",  "SV", "ERA", "G",    "GS",   "IP",   "HA",
                                                   "R",     "ER", "HR", "BB", "K",   "WHIP", "OAVG", "BABIP"};
constexpr int16_t pitching_basic_widths[] = {-160, 80, 80, 80, 100, 80, 80, 100, 80,
                                             80,   80, 80, 80, 80,  120, 120, 120};
constexpr const char* pitching_opponents_captions[] = {"Split", "BF", "AB", "H",  "2B",  "3B",  "HR",  "BB",
                                                       "HP",    "K",  "SB", "CS", "AVG", "OBP", "SLG", "OPS"};
constexpr int16_t pitching_opponents_widths[] = {-160, 80, 80, 80, 80, 80, 80, 80,
                                                 80,   80, 80, 80, 100, 100, 100, 100};
constexpr const char* pitching_expanded_captions[] = {"Split", "G",  "GS",  "QS",  "QSP", "CG",  "CGP", "SHO",
                                                      "RA",    "GF", "HLD", "SVO", "SV",  "BS",  "SVP"};
constexpr int16_t pitching_expanded_widths[] = {-160, 80, 80, 80, 100, 80, 100, 80, 80, 80, 80, 80, 80, 80, 100};
constexpr const char* pitching_expanded_2_captions[] = {"Split", "SH",  "SF",   "GDP",  "WP",  "BK",
                                                        "IBB",   "G/F", "P/G",  "K/BB", "RA/9", "H/9",
                                                        "BB/9",  "K/9", "ERC",  "VORP"};
constexpr int16_t pitching_expanded_2_widths[] = {-160, 70, 70, 80, 70, 70, 70, 90, 90, 90, 90, 90, 90, 90, 90, 90};

template <size_t N> constexpr int32_t count_of(const char* const (&)[N])
{
    return static_cast<int32_t>(N);
}

// A line made for a wider table loses its surplus cells at the end.
void trim_last_line(STAT_LINES* lines, size_t columns)
{
    if (!lines->empty() && lines->back().cells.size() > columns)
        lines->back().cells.resize(columns);
}
} // namespace player_split_lines_impl

namespace psp = player_split_lines_impl;

std::string make_split_title(PLAYER_SPLIT_TABLE table, const SPLIT_SELECTION& selection,
                             const std::string& team_name)
{
    const bool pitching = table == SPLIT_TABLE_PITCHING;
    std::string title = "Selected View : ";
    if (selection.versus_team > 0)
        title += std::string(pitching ? "Pitching against " : "Batting against ") + team_name;
    else
        title += std::string(pitching ? "Pitching at " : "Batting at ") +
                 get_league_level_string(static_cast<uint32_t>(selection.level < 0 ? 0 : selection.level), false)
                     .c_str() +
                 " Levels";
    if (selection.double_split > 1)
        title += " - Double Split: " + psp::split_name(selection.double_split);
    return title;
}

std::vector<SPLIT_MENU_ITEM> get_double_split_items(PLAYER_SPLIT_TABLE table)
{
    std::vector<SPLIT_MENU_ITEM> items;
    if (table == SPLIT_TABLE_PITCHING)
    {
        // "Overall" clears the second split; the hand splits mean nothing to pitching totals.
        items.push_back({psp::split_name(1), PLAYER_STATS_DOUBLE_SPLIT_BASE, 0, false});
        for (int32_t code = 4; code <= psp::LAST_PITCHING_CODE; ++code)
            if (!psp::is_period_code(code))
                items.push_back({psp::split_name(code), PLAYER_STATS_DOUBLE_SPLIT_BASE + code, 0, false});
        return items;
    }
    for (int32_t code = 1; code <= psp::LAST_BATTING_CODE; ++code)
        if (!psp::is_period_code(code))
            items.push_back({psp::split_name(code), PLAYER_STATS_DOUBLE_SPLIT_BASE + code, 0, false});
    return items;
}

std::vector<SPLIT_MENU_ITEM> get_split_team_items(PLAYER_SPLIT_TABLE table, const PTRARRAY& team_ids)
{
    std::vector<SPLIT_MENU_ITEM> items;
    items.push_back({translate("All Teams Combined"), PLAYER_STATS_OPPONENT_BASE, 0, false});
    const std::string word = translate(table == SPLIT_TABLE_PITCHING ? "Vs. " : "Versus ");
    for (int32_t i = 0; i < team_ids.count; ++i)
    {
        const auto id = reinterpret_cast<intptr_t>(team_ids.items[i]);
        const TEAM* team = db != nullptr ? db->get_team(static_cast<int32_t>(id)) : nullptr;
        const std::string name = team != nullptr ? team->name.c_str() : "";
        items.push_back({word + name, PLAYER_STATS_OPPONENT_BASE, id, i == 0});
    }
    return items;
}

STAT_COLUMNS get_split_columns(PLAYER_SPLIT_TABLE table, int32_t view)
{
    if (table == SPLIT_TABLE_PITCHING)
    {
        switch (view)
        {
        case STAT_VIEW_SECOND:
            return {psp::pitching_opponents_captions, psp::pitching_opponents_widths,
                    psp::count_of(psp::pitching_opponents_captions)};
        case STAT_VIEW_THIRD:
            return {psp::pitching_expanded_captions, psp::pitching_expanded_widths,
                    psp::count_of(psp::pitching_expanded_captions)};
        case STAT_VIEW_FOURTH:
            return {psp::pitching_expanded_2_captions, psp::pitching_expanded_2_widths,
                    psp::count_of(psp::pitching_expanded_2_captions)};
        default:
            return {psp::pitching_basic_captions, psp::pitching_basic_widths,
                    psp::count_of(psp::pitching_basic_captions)};
        }
    }
    if (view == STAT_VIEW_SECOND)
    {
        // The opponents' table has no replacement level to measure batters against.
        if (table == SPLIT_TABLE_OPPONENTS)
            return {psp::batting_expanded_captions, psp::opponents_expanded_widths,
                    psp::count_of(psp::batting_expanded_captions) - 1};
        return {psp::batting_expanded_captions, psp::batting_expanded_widths,
                psp::count_of(psp::batting_expanded_captions)};
    }
    return {psp::batting_basic_captions, psp::batting_basic_widths, psp::count_of(psp::batting_basic_captions)};
}

namespace player_split_lines_impl
{
void add_batting_line(STAT_LINES* lines, const BATTING_STATS& total, int32_t code, int32_t view,
                      PLAYER_SPLIT_TABLE table)
{
    const std::string label = split_name(code);
    if (view == STAT_VIEW_SECOND)
        PLAYER_PAGE::add_expanded_batting_stats_row(lines, total, label.c_str(), false);
    else
        PLAYER_PAGE::add_batting_stats_row(lines, total, label.c_str(), false, false);
    trim_last_line(lines, static_cast<size_t>(get_split_columns(table, view).count));
}
} // namespace player_split_lines_impl

STAT_LINES build_batting_split_lines(PLAYER* player, const SPLIT_SELECTION& selection)
{
    STAT_LINES lines;
    if (player == nullptr)
        return lines;
    const int32_t view = selection.view == STAT_VIEW_SECOND ? STAT_VIEW_SECOND : STAT_VIEW_BASIC;
    for (int32_t code = 1; code <= psp::LAST_BATTING_CODE; ++code)
    {
        if (selection.versus_team != 0 && psp::is_period_code(code))
            continue;
        player->total_batting_stats_for_period(code, 0, selection.level, selection.versus_team,
                                               selection.double_split);
        if (player->batting_stats.pa <= 0)
            continue;
        psp::add_batting_line(&lines, player->batting_stats, code, view, SPLIT_TABLE_BATTING);
    }
    player->batting_stats = BATTING_STATS();
    return lines;
}

STAT_LINES build_opponents_split_lines(PLAYER* player, const PTRARRAY& opponents,
                                       const SPLIT_SELECTION& selection)
{
    STAT_LINES lines;
    if (player == nullptr)
        return lines;
    const int32_t view = selection.view == STAT_VIEW_SECOND ? STAT_VIEW_SECOND : STAT_VIEW_BASIC;
    for (int32_t code = 1; code <= psp::LAST_BATTING_CODE; ++code)
    {
        player->total_batting_stats_for_games(&opponents, code, 0, selection.level, selection.versus_team,
                                              selection.double_split);
        if (player->batting_stats.pa <= 0)
            continue;
        psp::add_batting_line(&lines, player->batting_stats, code, view, SPLIT_TABLE_OPPONENTS);
    }
    player->batting_stats = BATTING_STATS();
    return lines;
}

STAT_LINES build_pitching_split_lines(PLAYER* player, const SPLIT_SELECTION& selection)
{
    STAT_LINES lines;
    if (player == nullptr)
        return lines;
    const int32_t view = selection.view >= STAT_VIEW_BASIC && selection.view <= STAT_VIEW_FOURTH ? selection.view
                                                                                                : STAT_VIEW_BASIC;
    const auto columns = static_cast<size_t>(get_split_columns(SPLIT_TABLE_PITCHING, view).count);
    for (int32_t code = 1; code <= psp::LAST_PITCHING_CODE; ++code)
    {
        if ((selection.versus_team != 0 && psp::is_period_code(code)) || psp::is_hand_code(code))
            continue;
        player->total_pitching_stats_for_period(code, 0, selection.level, selection.versus_team,
                                                selection.double_split);
        const PITCHING_STATS& total = player->pitching_stats;
        if (total.g <= 0)
            continue;
        const std::string label = psp::split_name(code);
        switch (view)
        {
        case STAT_VIEW_SECOND:
            PLAYER_PAGE::add_opponents_batting_stats_row(&lines, total, label.c_str(), false);
            break;
        case STAT_VIEW_THIRD:
            PLAYER_PAGE::add_expanded_pitching_stats_row(&lines, total, label.c_str(), false);
            break;
        case STAT_VIEW_FOURTH:
            PLAYER_PAGE::add_expanded_pitching_stats_2_row(&lines, total, label.c_str(), false);
            break;
        default:
            PLAYER_PAGE::add_pitching_stats_row(&lines, total, label.c_str(), false);
            break;
        }
        psp::trim_last_line(&lines, columns);
    }
    player->pitching_stats = PITCHING_STATS();
    return lines;
}

void collect_opponent_plate_appearances(const PLAYER* pitcher, PTRARRAY* out)
{
    if (out == nullptr)
        return;
    out->clear();
    if (pitcher == nullptr || db == nullptr || pitcher->id <= 0)
        return;
    for (int32_t i = 0; i < db->players.count; ++i)
    {
        const auto* batter = static_cast<const PLAYER*>(db->players.items[i]);
        if (batter == nullptr)
            continue;
        for (int32_t j = 0; j < batter->plate_appearance_records.count; ++j)
        {
            auto* pa = static_cast<SHORT_BATTING_STATS*>(batter->plate_appearance_records.items[j]);
            if (pa == nullptr || pa->pitcher_id != pitcher->id)
                continue;
            pa->batter_id = batter->id;
            out->add(pa);
        }
    }
}
