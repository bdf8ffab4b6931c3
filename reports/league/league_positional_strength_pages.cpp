#include "reports/league/league_positional_strength_pages.h"

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <string>
#include <unordered_map>
#include <vector>

#include "model/database/database.h"
#include "model/players/player.h"
#include "model/teams/team.h"
#include "model/teams/team_comparators.h"
#include "model/world/league.h"
#include "platform/app_hooks.h"
#include "platform/ptrarray.h"
#include "reports/frame/report_page_frame.h"
#include "reports/league/league_report_parts.h"
#include "reports/report_sets/report_run_team_index.h"
#include "text/template_cache.h"
#include "text/templates_engine.h"
#include "util/baseball_code_texts.h"
#include "util/file_operations.h"
#include "util/number_texts.h"
#include "util/vocabulary_texts.h"

namespace league_positional_strength_pages_impl
{
constexpr const int32_t (&POSITIONS)[LEAGUE_POSITION_STRENGTHS::POSITION_COUNT] = LEAGUE_POSITION_STRENGTHS::POSITIONS;
constexpr int32_t POSITION_COUNT = LEAGUE_POSITION_STRENGTHS::POSITION_COUNT;
constexpr int32_t MODES = LEAGUE_POSITION_STRENGTHS::MODES;
constexpr int8_t DATE_FORM_NUMERIC = 2;
constexpr uint8_t MAJOR_LEAGUE_LEVEL = 1;

// The table of the league with the rank texts of its cells.
struct STRENGTHS
{
    const std::vector<TEAM*>& teams;
    const std::vector<double> (&values)[POSITION_COUNT][MODES];
    const std::vector<std::string> (&texts)[POSITION_COUNT][MODES];
    explicit STRENGTHS(const LEAGUE_POSITION_STRENGTHS& kept)
        : teams(kept.teams), values(kept.values), texts(kept.rank_texts)
    {
    }
    // Into `text` unless the table holds it; the answer is the one to show.
    const char* rank(int32_t position, int32_t mode, size_t team, KWEL_STRING& text) const
    {
        const std::vector<std::string>& kept = texts[position][mode];
        if (team < kept.size())
            return kept[team].c_str();
        const std::vector<double>& v = values[position][mode];
        text = get_strength_rank_text(v.data(), static_cast<int32_t>(v.size()), static_cast<int32_t>(team));
        return text.c_str();
    }
};

// Outside a run one scratch table; within a run one per league, dropped when the next
// run starts.
struct KEPT_STRENGTHS
{
    LEAGUE_POSITION_STRENGTHS scratch;
    int64_t run_serial = 0;
    std::unordered_map<int32_t, LEAGUE_POSITION_STRENGTHS> of_league;
};

KEPT_STRENGTHS& kept_strengths()
{
    static KEPT_STRENGTHS kept;
    return kept;
}

struct KEPT_LEADERS
{
    TEAM_STRENGTH_LEADER scratch;
    int64_t run_serial = 0;
    std::unordered_map<int64_t, TEAM_STRENGTH_LEADER> of_team; // by team, mode and code
};

// The leaders a run found, forgotten when another run starts.
KEPT_LEADERS& kept_leaders(int64_t serial)
{
    static KEPT_LEADERS kept;
    if (kept.run_serial != serial)
    {
        kept.of_team.clear();
        kept.run_serial = serial;
    }
    return kept;
}

int64_t leader_key(const TEAM& team, int32_t mode, int32_t code)
{
    return (static_cast<int64_t>(team.team_id) << 16) | (static_cast<int64_t>(mode & 0xFF) << 8) |
           static_cast<int64_t>(code & 0xFF);
}

void set_leader(const PLAYER* player, TEAM_STRENGTH_LEADER* leader)
{
    leader->player = player;
    leader->file.clear();
    leader->link.clear();
    if (!leader->player)
        return;
    leader->file = leader->player->get_html_file_name();
    leader->link =
        make_site_link("players", leader->file.c_str(), leader->player->get_full_name(false).c_str());
}

void find_leader(TEAM& team, int32_t mode, int32_t code, TEAM_STRENGTH_LEADER* leader)
{
    set_leader(team.build_sorted_player_list(mode, code), leader);
}

int64_t strengths_computed = 0;

// Within a run, each team's best player now and best prospect at a position come with
// the scores of their mode, and are kept for the pages that show them.
void compute(LEAGUE_POSITION_STRENGTHS& table, LEAGUE& league)
{
    ++strengths_computed;
    const int64_t serial = get_report_run_serial();
    PTRARRAY list(30);
    league.get_teams(&list);
    table.league_id = league.league_id;
    table.teams.clear();
    for (int32_t i = 0; i < list.count; ++i)
        if (list.items[i])
            table.teams.push_back(static_cast<TEAM*>(list.items[i]));
    for (int32_t p = 0; p < POSITION_COUNT; ++p)
        for (std::vector<double>& mode : table.values[p])
            mode.assign(table.teams.size(), 0.0);
    for (size_t t = 0; t < table.teams.size(); ++t)
    {
        TEAM& team = *table.teams[t];
        double now[POSITION_COUNT] = {};
        double farm[POSITION_COUNT] = {};
        PLAYER* best[2][POSITION_COUNT] = {}; // now, prospects
        team.get_strength_scores(0, POSITIONS, POSITION_COUNT, now, serial != 0 ? best[0] : nullptr);
        team.get_strength_scores(1, POSITIONS, POSITION_COUNT, farm, serial != 0 ? best[1] : nullptr);
        for (int32_t p = 0; p < POSITION_COUNT; ++p)
        {
            if (serial != 0)
            {
                KEPT_LEADERS& kept = kept_leaders(serial);
                for (int32_t mode : {0, 1})
                {
                    const auto [at, added] = kept.of_team.try_emplace(leader_key(team, mode, POSITIONS[p]));
                    if (added)
                        set_leader(best[mode][p], &at->second);
                }
            }
            table.values[p][0][t] = now[p];
            table.values[p][1][t] = farm[p];
            table.values[p][2][t] = now[p] + 0.5 * farm[p];
        }
    }
    for (int32_t p = 0; p < POSITION_COUNT; ++p)
        for (int32_t m = 0; m < MODES; ++m)
        {
            std::vector<std::string>& texts = table.rank_texts[p][m];
            texts.clear();
            if (serial == 0)
                continue;
            const std::vector<double>& v = table.values[p][m];
            for (size_t t = 0; t < v.size(); ++t)
                texts.emplace_back(
                    get_strength_rank_text(v.data(), static_cast<int32_t>(v.size()), static_cast<int32_t>(t))
                        .c_str());
        }
}

// Within a run a team's leaders of one mode at all the positions come from one gathering
// of its pool; every page that asks for one shows them all.
bool is_overview_position(int32_t code)
{
    return std::find(std::begin(POSITIONS), std::end(POSITIONS), code) != std::end(POSITIONS);
}

void keep_leaders_of_mode(TEAM& team, int32_t mode, KEPT_LEADERS& kept)
{
    PLAYER* best[POSITION_COUNT] = {};
    team.find_sorted_player_list_leaders(mode, POSITIONS, POSITION_COUNT, best);
    for (int32_t p = 0; p < POSITION_COUNT; ++p)
    {
        const auto [at, added] = kept.of_team.try_emplace(leader_key(team, mode, POSITIONS[p]));
        if (added)
            set_leader(best[p], &at->second);
    }
}

// The page start is not among them: open_league_page takes it with the page's head bits,
// and taking a kept template again empties its values.
struct VIEW_TEMPLATES
{
    TEMPLATES_ENGINE* box_start;
    TEMPLATES_ENGINE* header;
    TEMPLATES_ENGINE* line;
    TEMPLATES_ENGINE* data_footer;
    TEMPLATES_ENGINE* box_end;
    TEMPLATES_ENGINE* page_end;
    explicit VIEW_TEMPLATES(const char* view)
    {
        const std::string stem = std::string("league_positional_strength_overview_") + view + "_";
        auto take = [&](const char* part)
        { return get_template((stem + part + ".tpl").c_str(), true, TEMPLATE_KIND_REPORT); };
        box_start = take("box_start");
        header = take("header");
        line = take("line");
        data_footer = take("data_footer");
        box_end = take("box_end");
        page_end = take("page_end");
    }
    bool complete() const { return box_start && header && line && data_footer && box_end && page_end; }
};

void append_cleared_to(TEMPLATES_ENGINE* engine, DATA_FILE* file)
{
    engine->clear_values();
    engine->append_buffer_to_file(file);
}

std::string colour_text(int32_t colour)
{
    char text[16];
    std::snprintf(text, sizeof text, "#%06lX", static_cast<unsigned long>(colour) & 0xFFFFFFUL);
    return text;
}

// The best player (mode 0) or prospect (mode 1) of the team at the position.
void set_player(TEMPLATES_ENGINE* line, TEAM* team, int32_t mode, int32_t code, const char* url,
                const char* name)
{
    const TEAM_STRENGTH_LEADER& leader = get_team_strength_leader(*team, mode, code);
    if (!leader.player)
        return;
    line->set_escaped_value(url, leader.file.c_str());
    line->set_value(name, leader.link.c_str());
}

void set_rankings(TEMPLATES_ENGINE* line, const STRENGTHS& strengths, int32_t p, size_t t)
{
    TEAM* team = strengths.teams[t];
    KWEL_STRING text;
    set_player(line, team, 0, POSITIONS[p], "PLAYER_URL", "PLAYER_NAME");
    line->set_value("TeamRanking", strengths.rank(p, 0, t, text));
    set_player(line, team, 1, POSITIONS[p], "TOP_PROSPECT_URL", "TOP_PROSPECT_NAME");
    line->set_value("OrganizationalRanking", strengths.rank(p, 1, t, text));
    line->set_value("OverallRanking", strengths.rank(p, 2, t, text));
}

struct PROGRESS
{
    bool open = false;
    PROGRESS(bool wanted, int32_t steps)
    {
        if (!wanted)
            return;
        app_hooks().show_progress_bar("Please wait...", "Compiling Report", steps, false);
        open = true;
    }
    void step() const
    {
        if (open)
            app_hooks().step_progress_bar();
    }
    ~PROGRESS()
    {
        if (open)
            app_hooks().close_progress_bar();
    }
};

// The page start, the boxes the writer appends, the page end; the file is closed.
template <typename WRITE_BOXES>
KWEL_STRING make_view(int32_t league_id, const char* view, const char* suffix, const char* title,
                      WRITE_BOXES write_boxes)
{
    KWEL_STRING file_name = make_league_page_file_name(league_id, suffix);
    report_file_needs_update();
    LEAGUE* league = db ? db->get_league(league_id) : nullptr;
    const std::string start_name =
        std::string("league_positional_strength_overview_") + view + "_page_start.tpl";
    LEAGUE_PAGE page = open_league_page(league, start_name.c_str(), file_name.c_str());
    if (page.is_open())
    {
        VIEW_TEMPLATES t(view);
        set_league_page_titles(page, league, title, title);
        page.page->set_value("PAGE_HEADER_WIDE", make_page_header_wide(league_id).c_str());
        page.page->append_buffer_to_file(page.file);
        if (t.complete())
        {
            write_boxes(*league, t, page.file);
            t.page_end->clear_values();
            set_page_footer_and_bottom_line(t.page_end);
            t.page_end->append_buffer_to_file(page.file);
        }
        page.page->close_target_file(page.file);
    }
    finish_report_maker();
    return file_name;
}
} // namespace league_positional_strength_pages_impl

const LEAGUE_POSITION_STRENGTHS& get_league_position_strengths(LEAGUE& league)
{
    using namespace league_positional_strength_pages_impl;
    KEPT_STRENGTHS& kept = kept_strengths();
    const int64_t serial = get_report_run_serial();
    if (serial == 0)
    {
        kept.of_league.clear();
        compute(kept.scratch, league);
        return kept.scratch;
    }
    if (kept.run_serial != serial)
    {
        kept.of_league.clear();
        kept.run_serial = serial;
    }
    const auto found = kept.of_league.find(league.league_id);
    if (found != kept.of_league.end())
        return found->second;
    LEAGUE_POSITION_STRENGTHS& table = kept.of_league[league.league_id];
    compute(table, league);
    table.run_serial = serial;
    return table;
}

const TEAM_STRENGTH_LEADER& get_team_strength_leader(TEAM& team, int32_t mode, int32_t code)
{
    using namespace league_positional_strength_pages_impl;
    const int64_t serial = get_report_run_serial();
    KEPT_LEADERS& kept = kept_leaders(serial);
    if (serial == 0)
    {
        kept.of_team.clear();
        find_leader(team, mode, code, &kept.scratch);
        return kept.scratch;
    }
    const int64_t key = leader_key(team, mode, code);
    if (const auto found = kept.of_team.find(key); found != kept.of_team.end())
        return found->second;
    if ((mode == 0 || mode == 1) && is_overview_position(code))
    {
        keep_leaders_of_mode(team, mode, kept);
        return kept.of_team.at(key);
    }
    const auto [at, added] = kept.of_team.try_emplace(key);
    find_leader(team, mode, code, &at->second);
    return at->second;
}

int64_t get_league_position_strengths_computed()
{
    return league_positional_strength_pages_impl::strengths_computed;
}

KWEL_STRING get_strength_rank_text(const double* strengths, int32_t count, int32_t index)
{
    if (!strengths || index < 0 || index >= count)
        return KWEL_STRING("");
    int32_t higher = 0;
    bool tied = false;
    for (int32_t i = 0; i < count; ++i)
    {
        higher += strengths[i] > strengths[index] ? 1 : 0;
        tied = tied || (i != index && strengths[i] == strengths[index]);
    }
    KWEL_STRING text(tied ? "Tied for " : "");
    text.append(get_ordinal_number_string(higher + 1));
    return text;
}

KWEL_STRING make_league_positional_strength_overview_positions(int32_t league_id, bool show_progress)
{
    using namespace league_positional_strength_pages_impl;
    return make_view(
        league_id, "positions", "_positional_strength_overview_positions",
        "Positional Strength Overview By Positions",
        [&](LEAGUE& league, VIEW_TEMPLATES& t, DATA_FILE* file)
        {
            const STRENGTHS strengths(get_league_position_strengths(league));
            const PROGRESS progress(show_progress, POSITION_COUNT);
            for (int32_t p = 0; p < POSITION_COUNT; ++p)
            {
                t.box_start->clear_values();
                t.box_start->set_escaped_value(
                    "POSITION",
                    get_position_name_string(static_cast<uint32_t>(POSITIONS[p]), true, true).c_str());
                t.box_start->append_buffer_to_file(file);
                append_cleared_to(t.header, file);
                std::vector<size_t> order(strengths.teams.size());
                for (size_t i = 0; i < order.size(); ++i)
                    order[i] = i;
                const std::vector<double>& now = strengths.values[p][0];
                std::stable_sort(order.begin(), order.end(),
                                 [&](size_t a, size_t b) { return now[a] > now[b]; });
                bool shade = true;
                for (size_t i : order)
                {
                    TEAM* team = strengths.teams[i];
                    t.line->clear_values();
                    t.line->set_value("LINE", next_line_class(shade));
                    t.line->set_value("TEAM_ID", long_to_string(team->team_id));
                    t.line->set_escaped_value("TEAM_NAME", team->get_name(true).c_str());
                    set_rankings(t.line, strengths, p, i);
                    t.line->append_buffer_to_file(file);
                }
                append_cleared_to(t.data_footer, file);
                append_cleared_to(t.box_end, file);
                progress.step();
            }
        });
}

KWEL_STRING make_league_positional_strength_overview_teams(int32_t league_id, bool show_progress)
{
    using namespace league_positional_strength_pages_impl;
    return make_view(
        league_id, "teams", "_positional_strength_overview_teams", "Positional Strength Overview By Teams",
        [&](LEAGUE& league, VIEW_TEMPLATES& t, DATA_FILE* file)
        {
            const STRENGTHS strengths(get_league_position_strengths(league));
            std::vector<size_t> order(strengths.teams.size());
            for (size_t i = 0; i < order.size(); ++i)
                order[i] = i;
            std::stable_sort(order.begin(), order.end(),
                             [&](size_t a, size_t b) {
                                 return compare_teams_by_name(strengths.teams[a], strengths.teams[b], 1) < 0;
                             });
            const PROGRESS progress(show_progress, static_cast<int32_t>(order.size()));
            const KWEL_STRING date = get_world_date_text(DATE_FORM_NUMERIC);
            for (size_t i : order)
            {
                TEAM* team = strengths.teams[i];
                std::string name = team->get_name(true).c_str();
                if (team->level != MAJOR_LEAGUE_LEVEL)
                    name += std::string(" (") + get_league_level_string(team->level, false).c_str() + ")";
                t.box_start->clear_values();
                t.box_start->set_escaped_value("TEAM_NAME", name.c_str());
                t.box_start->set_value("TITLE", "Positional Strength Overview");
                t.box_start->set_value("TEAM_BG_COLOR", colour_text(team->get_background_color()).c_str());
                t.box_start->set_value("TEAM_FG_COLOR", colour_text(team->get_text_color()).c_str());
                t.box_start->set_escaped_value("DATE", date.c_str());
                t.box_start->set_escaped_value("TEAM_LOGO",
                                               get_report_image_url(team->logo_file.c_str()).c_str());
                t.box_start->set_value("TEAM_ID", long_to_string(team->team_id));
                t.box_start->append_buffer_to_file(file);
                append_cleared_to(t.header, file);
                bool shade = true;
                for (int32_t p = 0; p < POSITION_COUNT; ++p)
                {
                    t.line->clear_values();
                    t.line->set_value("LINE", next_line_class(shade));
                    t.line->set_escaped_value(
                        "Position",
                        get_position_name_string(static_cast<uint32_t>(POSITIONS[p]), true, true).c_str());
                    set_rankings(t.line, strengths, p, i);
                    t.line->append_buffer_to_file(file);
                }
                append_cleared_to(t.data_footer, file);
                append_cleared_to(t.box_end, file);
                progress.step();
            }
        });
}
