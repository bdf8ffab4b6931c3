#include "pages/player/player_stat_lines.h"

#include <cmath>
#include <cstdio>

#include "app/framework/app_framework.h"
#include "gui/core/wm_page_manager.h"
#include "gui/skin/gui_skin.h"
#include "gui/widgets/wm_button.h"
#include "gui/widgets/wm_grid.h"
#include "model/database/database.h"
#include "model/players/basic_batting_stats.h"
#include "model/players/basic_fielding_stats.h"
#include "model/players/basic_pitching_stats.h"
#include "model/players/batting_stats.h"
#include "model/players/fielding_stats.h"
#include "model/players/pitching_stats.h"
#include "model/teams/team.h"
#include "pages/list_panels/star_panel.h"
#include "pages/player/player_page.h"
#include "platform/ptrarray.h"
#include "platform/translation.h"
#include "reports/league/league_report_parts.h"
#include "util/baseball_code_texts.h"
#include "util/number_texts.h"
#include "util/vocabulary_texts.h"

namespace player_stat_lines_impl
{
constexpr const char* TEXT_STYLE = "GRID_ENTRY_SMALL";
constexpr const char* NUMBER_STYLE = "GRID_ENTRY_SMALL_RIGHT";

// A rate that could not be formed (no batters faced, no innings) reads as 0, never as
// "nan" or "inf".
double finite(double x)
{
    return std::isfinite(x) ? x : 0.0;
}

struct LINE_BUILDER
{
    STAT_LINE line;
    void text(const std::string& t) { line.cells.push_back({t, TEXT_STYLE}); }
    void whole(int32_t n) { line.cells.push_back({std::to_string(n), NUMBER_STYLE}); }
    void whole_or_blank(int32_t n)
    {
        line.cells.push_back({n == 0 ? std::string(" ") : std::to_string(n), NUMBER_STYLE});
    }
    void decimals(double x, int32_t precision)
    {
        line.cells.push_back({get_double_string(finite(x), precision).c_str(), NUMBER_STYLE});
    }
    void number_text(const std::string& t) { line.cells.push_back({t, NUMBER_STYLE}); }
};

template <typename STATS>
LINE_BUILDER start_line(const STATS& stats, const char* label, bool show_team, const char* other_word)
{
    LINE_BUILDER b;
    b.text(label != nullptr ? std::string(label) : get_split_label(stats.year, stats.split_id, other_word));
    if (show_team)
        b.text(get_stat_team_text(stats.team_id, stats.year, stats.level_id, false));
    return b;
}

// The team cell of a total of a level, named where the options ask (untranslated, like
// the level names).
void name_level_total(STAT_LINE* line, int32_t team_id, int32_t level_id, const SEASON_TABLE_OPTIONS& options)
{
    if (!options.name_level_totals || team_id != 0 || level_id == 0 || line == nullptr || line->cells.size() < 2)
        return;
    line->cells[1].text = std::string("TOT (") + get_league_level_string(static_cast<uint32_t>(level_id), false).c_str() + ")";
}

// The career line names no club, or the last line's where the options ask; without lines
// it names nothing either way.
template <typename TOTAL> void close_overall(TOTAL* overall, bool any_line, const SEASON_TABLE_OPTIONS& options)
{
    if (!options.total_shows_last_team || !any_line)
    {
        overall->team_id = 0;
        if (options.total_shows_last_team)
            overall->level_id = 0;
    }
}

// Season grouping shared by the batting and pitching tables. A line continues the
// season of the line before it when both have the same year and level (a trade within
// the level, or a second league of that level). Every stored line raises the career
// highs, and so does the total of a split season: a player traded within a level hit
// his season's home runs for two clubs, and his high is the season's, not a stint's.
template <typename TOTAL, typename BASIC, typename WRITE>
void walk_seasons(const PTRARRAY& sorted, TOTAL* working, TOTAL* overall, TOTAL* highs, WRITE&& write)
{
    TOTAL group_total;
    std::vector<const BASIC*> group;
    bool group_open = false;
    int16_t group_year = 0;
    const BASIC* previous = nullptr;
    const auto close_group = [&]()
    {
        group_total = TOTAL();
        for (const BASIC* member : group)
            group_total.add_basic(member);
        const BASIC* last = group.back();
        group_total.year = group_year;
        group_total.team_id = 0;
        group_total.league_id = last->league_id;
        group_total.level_id = last->level_id;
        group_total.split_id = last->split_id;
        const std::string label = std::string(translate("Total ")) + std::to_string(group_year);
        group_total.update_best_values(highs);
        write(group_total, label.c_str());
        group_total = TOTAL();
    };
    for (int32_t i = 0; i < sorted.count; ++i)
    {
        const auto* line = static_cast<const BASIC*>(sorted.items[i]);
        if (line == nullptr)
            continue;
        *working = TOTAL();
        const bool continues =
            previous != nullptr && previous->level_id == line->level_id && previous->year == line->year;
        if (!continues)
        {
            if (group_open)
                close_group();
            group.clear();
            group_open = false;
        }
        else
        {
            if (!group_open)
                group.push_back(previous);
            group.push_back(line);
            group_open = true;
            group_year = line->year;
        }
        working->add_basic(line);
        working->year = line->year;
        working->team_id = line->team_id;
        working->league_id = line->league_id;
        working->level_id = line->level_id;
        working->split_id = line->split_id;
        overall->add_basic(line);
        overall->year = line->year;
        overall->team_id = line->team_id;
        overall->league_id = line->league_id;
        overall->level_id = line->level_id;
        overall->split_id = line->split_id;
        TOTAL single;
        single.add_basic(line);
        single.year = line->year;
        single.league_id = line->league_id;
        single.level_id = line->level_id;
        single.split_id = line->split_id;
        single.update_best_values(highs);
        write(*working, nullptr);
        *working = TOTAL();
        previous = line;
    }
    if (group_open)
        close_group();
}

constexpr const char* batting_basic_captions[] = {"Split", "Team", "G",   "AB",  "R",  "H", "2B",
                                                  "3B",    "HR",   "RBI", "TB",  "BB", "K", "SB",
                                                  "CS",    "AVG",  "OBP", "SLG", "OPS"};
constexpr int16_t batting_basic_widths[] = {-90, -70, 80, 90, 80, 80,  80,  80,  80, 80,
                                            80,  80,  80, 80, 80, 100, 100, 100, 100};
constexpr const char* batting_expanded_captions[] = {"Split", "Team", "GS",  "SF",    "SH",  "HBP",
                                                     "IBB",   "GDP",  "TPA", "PIT",   "XBH", "SBP",
                                                     "TAVG",  "ISO",  "RC",  "RC/27", "VORP"};
constexpr int16_t batting_expanded_widths[] = {-90, -70, 80, 90,  80, 80,  80,  80, 80,
                                               80,  80,  80, 100, 80, 100, 100, 100};

constexpr const char* pitching_captions[4][18] = {
    {"Split", "Team", "W", "L", "SV", "ERA", "G", "GS", "IP", "HA", "R", "ER", "HR", "BB", "K", "WHIP",
     "OAVG", "BABIP"},
    {"Split", "Team", "BF", "AB", "H", "2B", "3B", "HR", "BB", "HP", "K", "SB", "CS", "AVG", "OBP", "SLG",
     "OPS"},
    {"Split", "Team", "G", "GS", "QS", "QS%", "CG", "CG%", "SHO", "RA", "GF", "HLD", "SVO", "SV", "BS", "SV%",
     "W%", "RS/G"},
    {"Split", "Team", "SH", "SF", "GDP", "WP", "BK", "IBB", "G/F", "P/G", "K/BB", "RA/9", "H/9", "BB/9",
     "K/9", "ERC", "VORP"},
};
constexpr int16_t pitching_widths[4][18] = {
    {-90, -70, 80, 80, 80, 80, 80, 80, 100, 80, 80, 80, 80, 80, 80, 120, 120, 120},
    {-90, -70, 80, 80, 80, 80, 80, 80, 80, 80, 80, 80, 80, 100, 100, 100, 100},
    {-90, -70, 80, 80, 80, 100, 80, 100, 80, 80, 80, 80, 80, 80, 80, 100, 100, 100},
    {-90, -70, 70, 70, 80, 70, 70, 70, 90, 90, 90, 90, 90, 90, 90, 90, 90},
};
constexpr int32_t pitching_counts[4] = {18, 17, 18, 17};

constexpr const char* fielding_captions[] = {"Year", "Pos", "Team", "G",  "GS", "IP",  "TC", "PO",  "A",
                                             "E",    "DP",  "PCT",  "RF", "PB", "SBA", "CS", "CS%", "CERA"};
constexpr int16_t fielding_widths[] = {-44, -30, -70, 80, 80, 100, 100, 80, 80,
                                       80,  80,  100, 80, 60, 80,  60,  80, 100};
} // namespace player_stat_lines_impl

namespace psl = player_stat_lines_impl;

std::string get_split_label(int32_t year, int32_t split_id, const char* other_word)
{
    const char* word = other_word != nullptr ? other_word : "";
    if (split_id == 1)
        word = translate("Season");
    else if (split_id == 2)
        word = translate("VS. Left");
    else if (split_id == 3)
        word = translate("VS. Right");
    else if (*word != '\0')
        word = translate(word);
    if (year > 0)
        return std::to_string(year) + " " + word;
    return word;
}

std::string get_stat_team_text(int32_t team_id, int32_t year, int32_t level_id, bool fielding)
{
    if (team_id == 0)
        return fielding || level_id == 0 ? std::string() : std::string("-");
    const TEAM* team = db != nullptr ? db->get_team(team_id) : nullptr;
    std::string text = team != nullptr ? team->get_abbr_in_year(year).c_str() : "-";
    const bool with_level = fielding ? level_id != 0 : level_id != 1;
    if (with_level)
        text += std::string(" (") + get_league_level_string(level_id, false).c_str() + ")";
    return text;
}

STAT_LINE make_stat_header(const char* const* captions, int32_t count)
{
    STAT_LINE line;
    for (int32_t i = 0; i < count; ++i)
    {
        const std::string c = captions[i];
        const bool text_column = c == "Split" || c == "Team" || c == "Year" || c == "Pos";
        line.cells.push_back({translate(captions[i]), text_column ? "GRID_TITLE" : "GRID_TITLE_SMALL_RIGHT"});
    }
    return line;
}

STAT_LINE make_blank_stat_line(int32_t columns)
{
    STAT_LINE line;
    for (int32_t i = 0; i < columns; ++i)
        line.cells.push_back({" ", psl::NUMBER_STYLE});
    return line;
}

void fill_stat_grid(WM_GRID* grid, const STAT_LINES& lines, int32_t first_row)
{
    if (grid == nullptr)
        return;
    const std::vector<int16_t>* layout = nullptr;
    int32_t row = first_row;
    for (const STAT_LINE& line : lines)
    {
        if (!line.columns.empty() && (layout == nullptr || *layout != line.columns))
        {
            grid->set_columns(static_cast<int16_t>(line.columns.size()), line.columns.data());
            layout = &line.columns;
        }
        for (size_t c = 0; c < line.cells.size(); ++c)
            put_stat_cell(grid, static_cast<int16_t>(c), row, line.cells[c]);
        ++row;
    }
}

void put_stat_cell(WM_GRID* grid, int16_t column, int32_t row, const STAT_CELL& cell)
{
    if (grid == nullptr)
        return;
    const WM_STYLE_SET& style = get_gui_skin().get_style_set(cell.style);
    if (cell.stars >= 0.0)
        grid->set_cell(column, row, new STAR_PANEL(0, 0, 0, 0, cell.stars, cell.gold_stars, &style, nullptr, 0, 0));
    else if (cell.command != 0)
        grid->new_cell_button(column, row, cell.text.c_str(), style,
                              cell.to_page ? page_handle_callback : APP_FRAMEWORK::global_handle_callback,
                              cell.command, cell.value, WM_CLICK_RELEASE);
    else
        grid->new_cell_label(column, row, cell.text.c_str(), style);
}

void PLAYER_PAGE::add_batting_stats_row(STAT_LINES* lines, const BATTING_STATS& s, const char* label,
                                        bool show_team, bool show_vorp)
{
    if (lines == nullptr)
        return;
    psl::LINE_BUILDER b = psl::start_line(s, label, show_team, "");
    b.whole_or_blank(s.g);
    for (int32_t n : {s.ab, s.r, s.h, s.d, s.t, s.hr, s.rbi, s.tb, s.bb, s.k, s.sb, s.cs})
        b.whole(n);
    for (double x : {s.avg, s.obp, s.slg, s.ops})
        b.decimals(x, 3);
    if (show_vorp)
    {
        if (s.vorp == 0.0)
            b.number_text("-");
        else
            b.decimals(s.vorp, 1);
    }
    lines->push_back(std::move(b.line));
}

void PLAYER_PAGE::add_expanded_batting_stats_row(STAT_LINES* lines, const BATTING_STATS& s, const char* label,
                                                 bool show_team)
{
    if (lines == nullptr)
        return;
    psl::LINE_BUILDER b = psl::start_line(s, label, show_team, "-");
    b.whole_or_blank(s.gs);
    for (int32_t n : {s.sf, s.sh, s.hp, s.ibb, s.gdp, s.pa, s.pitches_seen, s.ebh})
        b.whole(n);
    b.decimals(s.sbp, 1);
    b.decimals(s.tavg, 3);
    b.decimals(s.iso, 3);
    b.decimals(s.rc, 1);
    b.decimals(s.rc27, 2);
    b.decimals(s.vorp, 1);
    lines->push_back(std::move(b.line));
}

void PLAYER_PAGE::add_pitching_stats_row(STAT_LINES* lines, const PITCHING_STATS& s, const char* label,
                                         bool show_team)
{
    if (lines == nullptr)
        return;
    psl::LINE_BUILDER b = psl::start_line(s, label, show_team, "-");
    b.whole(s.w);
    b.whole(s.l);
    b.whole(s.s);
    b.decimals(s.era, 2);
    b.whole(s.g);
    b.whole(s.gs);
    b.number_text(get_innings_text(s.ip, s.ipf));
    for (int32_t n : {s.ha, s.r, s.er, s.hra, s.bb, s.k})
        b.whole(n);
    b.decimals(s.whip, 2);
    b.decimals(s.avg, 3);
    b.decimals(s.babip, 3);
    lines->push_back(std::move(b.line));
}

void PLAYER_PAGE::add_opponents_batting_stats_row(STAT_LINES* lines, const PITCHING_STATS& s,
                                                  const char* label, bool show_team)
{
    if (lines == nullptr)
        return;
    psl::LINE_BUILDER b = psl::start_line(s, label, show_team, "-");
    for (int32_t n : {s.bf, s.ab, s.ha, s.da, s.ta, s.hra, s.bb, s.hp, s.k, s.sb, s.cs})
        b.whole(n);
    for (double x : {s.avg, s.obp, s.slg, s.ops})
        b.decimals(x, 3);
    lines->push_back(std::move(b.line));
}

void PLAYER_PAGE::add_expanded_pitching_stats_row(STAT_LINES* lines, const PITCHING_STATS& s,
                                                  const char* label, bool show_team)
{
    if (lines == nullptr)
        return;
    psl::LINE_BUILDER b = psl::start_line(s, label, show_team, "-");
    b.whole(s.g);
    b.whole(s.gs);
    b.whole(s.qs);
    b.decimals(s.qsp, 3);
    b.whole(s.cg);
    b.decimals(s.cgp, 3);
    for (int32_t n : {s.sho, s.ra, s.gf, s.hld, s.svo, s.s, s.bs})
        b.whole(n);
    b.decimals(s.svp, 3);
    b.decimals(s.winp, 3);
    b.decimals(s.rsg, 2);
    lines->push_back(std::move(b.line));
}

void PLAYER_PAGE::add_expanded_pitching_stats_2_row(STAT_LINES* lines, const PITCHING_STATS& s,
                                                    const char* label, bool show_team)
{
    if (lines == nullptr)
        return;
    psl::LINE_BUILDER b = psl::start_line(s, label, show_team, "-");
    for (int32_t n : {s.sh, s.sf, s.dp, s.wp, s.bk, s.iw})
        b.whole(n);
    b.decimals(s.gbfbp, 2);
    b.whole(static_cast<int32_t>(std::trunc(psl::finite(s.pig))));
    for (double x : {s.kbb, s.r9, s.h9, s.bb9, s.k9, s.cera})
        b.decimals(x, 2);
    b.decimals(s.vorp, 1);
    lines->push_back(std::move(b.line));
}

void PLAYER_PAGE::add_fielding_stats_row(STAT_LINES* lines, const FIELDING_STATS& s, const char* label,
                                         bool show_team)
{
    if (lines == nullptr)
        return;
    psl::LINE_BUILDER b;
    b.text(std::to_string(s.year));
    b.text(label != nullptr
               ? std::string(label)
               : std::string(get_position_string(static_cast<uint8_t>(s.position), false).c_str()));
    if (show_team)
        b.text(get_stat_team_text(s.team_id, s.year, s.level_id, true));
    b.whole(s.g);
    b.whole(s.gs);
    b.number_text(get_innings_text(s.ip, s.ipf));
    for (int32_t n : {s.tc, s.po, s.a, s.e, s.dp})
        b.whole(n);
    b.decimals(s.pct, 3);
    b.decimals(s.range, 2);
    if (s.position == 2)
    {
        b.whole(s.pb);
        b.whole(s.sba);
        b.whole(s.rto);
        b.decimals(s.rtop * 100.0, 1);
        b.decimals(s.cera, 2);
    }
    else
        for (int32_t i = 0; i < 5; ++i)
            b.number_text(" ");
    lines->push_back(std::move(b.line));
}

STAT_LINES build_batting_season_lines(const PTRARRAY& sorted, int32_t view, BATTING_STATS* working,
                                      const SEASON_TABLE_OPTIONS& options)
{
    STAT_LINES lines;
    const bool expanded = view == STAT_VIEW_SECOND;
    const auto write = [&](const BATTING_STATS& s, const char* label)
    {
        if (expanded)
            PLAYER_PAGE::add_expanded_batting_stats_row(&lines, s, label, true);
        else
            PLAYER_PAGE::add_batting_stats_row(&lines, s, label, true, false);
        psl::name_level_total(&lines.back(), s.team_id, s.level_id, options);
    };
    BATTING_STATS overall, highs;
    psl::walk_seasons<BATTING_STATS, BASIC_BATTING_STATS>(sorted, working, &overall, &highs, write);
    lines.push_back(make_blank_stat_line(get_batting_columns(view).count));
    psl::close_overall(&overall, sorted.count > 0, options);
    write(overall, "TOTAL");
    BATTING_STATS scaled;
    overall.scale_to_162_games(&scaled);
    write(scaled, "162 Game AVG");
    write(highs, "Career Highs");
    return lines;
}

STAT_LINES build_pitching_season_lines(const PTRARRAY& sorted, int32_t view, PITCHING_STATS* working,
                                       const SEASON_TABLE_OPTIONS& options)
{
    STAT_LINES lines;
    const auto write = [&](const PITCHING_STATS& s, const char* label)
    {
        switch (view)
        {
        case STAT_VIEW_SECOND:
            PLAYER_PAGE::add_opponents_batting_stats_row(&lines, s, label, true);
            break;
        case STAT_VIEW_THIRD:
            PLAYER_PAGE::add_expanded_pitching_stats_row(&lines, s, label, true);
            break;
        case STAT_VIEW_FOURTH:
            PLAYER_PAGE::add_expanded_pitching_stats_2_row(&lines, s, label, true);
            break;
        default:
            PLAYER_PAGE::add_pitching_stats_row(&lines, s, label, true);
            break;
        }
        psl::name_level_total(&lines.back(), s.team_id, s.level_id, options);
    };
    PITCHING_STATS overall, highs;
    psl::walk_seasons<PITCHING_STATS, BASIC_PITCHING_STATS>(sorted, working, &overall, &highs, write);
    lines.push_back(make_blank_stat_line(get_pitching_columns(view).count));
    psl::close_overall(&overall, sorted.count > 0, options);
    write(overall, "TOTAL");
    write(highs, "Career Highs");
    return lines;
}

STAT_LINES build_fielding_lines(const PTRARRAY& sorted, FIELDING_STATS* working,
                                const FIELDING_TABLE_OPTIONS& options)
{
    STAT_LINES lines;
    for (int32_t i = 0; i < sorted.count; ++i)
    {
        const auto* record = static_cast<const BASIC_FIELDING_STATS*>(sorted.items[i]);
        if (record == nullptr)
            continue;
        *working = FIELDING_STATS();
        working->add_basic(record);
        working->year = record->year;
        working->team_id = record->team_id;
        working->league_id = record->league_id;
        working->level_id = record->level_id;
        working->split_id = record->split_id;
        working->position = record->position;
        if (working->ipf > 2)
        {
            working->ip += working->ipf / 3;
            working->ipf %= 3;
        }
        const double innings = working->ip + working->ipf / 3.0;
        working->range = innings > 0 ? (working->po + working->a) * 9.0 / innings : 0.0;
        working->cera = innings > 0 ? (working->er * 9) / (working->ip + working->ipf * 0.333) : 0.0;
        working->pct = working->tc > 0 ? static_cast<double>(working->tc - working->e) / working->tc : 0.0;
        working->rtop = working->sba > 0 ? static_cast<double>(working->rto) / working->sba : 0.0;
        PLAYER_PAGE::add_fielding_stats_row(&lines, *working, nullptr, true);
        STAT_LINE& line = lines.back();
        if (options.level_as_batting && line.cells.size() > 2)
            line.cells[2].text = working->team_id == 0 ? std::string()
                                                       : get_stat_team_text(working->team_id, working->year,
                                                                            working->level_id, false);
        if (options.whole_cera && working->position == 2 && !line.cells.empty())
            line.cells.back().text = std::to_string(static_cast<int64_t>(std::trunc(psl::finite(working->cera))));
    }
    *working = FIELDING_STATS();
    return lines;
}

STAT_COLUMNS get_batting_columns(int32_t view)
{
    if (view == STAT_VIEW_SECOND)
        return {psl::batting_expanded_captions, psl::batting_expanded_widths, 17};
    return {psl::batting_basic_captions, psl::batting_basic_widths, 19};
}

STAT_COLUMNS get_pitching_columns(int32_t view)
{
    const int32_t v = view >= 0 && view <= 3 ? view : 0;
    return {psl::pitching_captions[v], psl::pitching_widths[v], psl::pitching_counts[v]};
}

STAT_COLUMNS get_fielding_columns()
{
    return {psl::fielding_captions, psl::fielding_widths, 18};
}
