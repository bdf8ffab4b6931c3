#include "reports/history/history_team_registers.h"

#include <string>

#include "model/database/database.h"
#include "model/people/person_comparators.h"
#include "model/players/player.h"
#include "model/teams/team.h"
#include "model/world/league.h"
#include "platform/ptrarray.h"
#include "reports/frame/report_page_frame.h"
#include "reports/history/history_page_blocks.h"
#include "reports/history/history_site_links.h"
#include "reports/history/history_team_pages.h"
#include "text/template_cache.h"
#include "text/templates_engine.h"
#include "util/number_texts.h"
#include "util/random_numbers.h"

namespace history_team_registers_impl
{
constexpr int32_t OVERALL_SPLIT = 1, ANY_POSITION = 0;
constexpr int32_t LINES_PER_HEADLINE = 30;
constexpr int32_t LEFT_HANDED = 2;

TEMPLATES_ENGINE* take(const char* name)
{
    return get_template(name, true, TEMPLATE_KIND_REPORT);
}

void append_cleared(TEMPLATES_ENGINE* engine, DATA_FILE* file)
{
    if (engine == nullptr)
        return;
    engine->clear_values();
    append_history_block(engine, file);
}

void set(TEMPLATES_ENGINE* t, const std::string& name, int32_t value)
{
    t->set_value(name.c_str(), long_to_string(value));
}
void set(TEMPLATES_ENGINE* t, const std::string& name, const char* value)
{
    t->set_value(name.c_str(), value);
}

std::string innings(int32_t whole, int32_t outs)
{
    return std::string(long_to_string(whole)) + "." + long_to_string(outs);
}

double per_game(int32_t runs, int32_t games)
{
    return games > 0 ? static_cast<double>(runs) / games : 0.0;
}

// The names of the page: its templates and its head.
struct PAGE_KIND
{
    int32_t kind;
    const char* caption;
    const char* prefix; // history_team_<prefix>_reg_
};
constexpr PAGE_KIND BATTING = {5, "Batting Register", "batting"};
constexpr PAGE_KIND PITCHING = {6, "Pitching Register", "pitching"};

TEMPLATES_ENGINE* block(const PAGE_KIND& page, const char* rest)
{
    return take((std::string("history_team_") + page.prefix + "_reg_" + rest + ".tpl").c_str());
}

// The head every team page shares, and the team's year range.
bool write_head(DATA_FILE* file, int32_t team_id, const PAGE_KIND& page, TEAM** team_out, int32_t* first,
                int32_t* last)
{
    TEAM* team = db != nullptr && team_id > 0 ? db->get_team(team_id) : nullptr;
    LEAGUE* league = team != nullptr ? db->get_league(team->league_id) : nullptr;
    if (file == nullptr || team == nullptr || league == nullptr)
        return false;
    *first = team->get_first_year(0);
    *last = team->get_last_year(0, team->deleted == 0);
    add_history_menu(file, league->league_id);
    add_team_menu(file, league, team, page.kind, 0);
    add_team_sub_menu(file, league, team, page.kind, ("_" + std::to_string(*first)).c_str(), false);
    add_team_title(file, team, page.caption, 0);
    *team_out = team;
    return true;
}

// The players of the team by name, each with his totals for it in his working record.
void collect_players(int32_t team_id, bool pitchers, PTRARRAY* list)
{
    for (int32_t i = 0; i < db->players.count; ++i)
    {
        auto* player = static_cast<PLAYER*>(db->players.items[i]);
        if (player == nullptr || !player->has_stats_record_with_team(team_id))
            continue;
        if (pitchers)
            player->total_pitching_stats_for_team(team_id, OVERALL_SPLIT);
        else
            player->total_batting_stats_for_team(team_id, OVERALL_SPLIT, ANY_POSITION);
        if ((pitchers ? player->pitching_stats.g : player->batting_stats.g) > 0)
            list->add(player);
    }
    list->sort(compare_players_by_name, 0);
}

void write_player_table(DATA_FILE* file, const PAGE_KIND& page, int32_t team_id, bool pitchers,
                        void (*fill)(TEMPLATES_ENGINE*, PLAYER&))
{
    append_cleared(block(page, "p_table_start"), file);
    TEMPLATES_ENGINE* headline = block(page, "p_headline");
    TEMPLATES_ENGINE* headline_add = block(page, "p_headline_add");
    TEMPLATES_ENGINE* line = block(page, "p_line");
    PTRARRAY players(10);
    collect_players(team_id, pitchers, &players);
    bool shade = true;
    for (int32_t i = 0; line != nullptr && i < players.count; ++i)
    {
        if (i == 0)
            append_cleared(headline, file);
        auto* player = static_cast<PLAYER*>(players.items[i]);
        line->clear_values();
        set(line, "Player_ID", player->id);
        set(line, "FromTo", (std::string(long_to_string(player->working_first_year)) + "-" +
                             long_to_string(player->working_last_year))
                                .c_str());
        set(line, "Years", player->working_season_count);
        fill(line, *player);
        set(line, "CLASS", next_line_class(shade));
        append_history_block(line, file);
        if ((i + 1) % LINES_PER_HEADLINE == 0)
            append_cleared(headline_add, file);
    }
    if (TEMPLATES_ENGINE* end = block(page, "p_table_end"))
    {
        end->clear_values();
        set(end, "Count", (std::string(long_to_string(players.count)) + " Players").c_str());
        append_history_block(end, file);
    }
    players.free_all();
}

void fill_batter(TEMPLATES_ENGINE* line, PLAYER& player)
{
    const BATTING_STATS& b = player.batting_stats;
    line->set_escaped_value("Player_Name", player.get_full_name(false).c_str());
    const std::pair<const char*, int32_t> counts[] = {
        {"G", b.g},     {"GS", b.gs},   {"AB", b.ab}, {"R", b.r},   {"H", b.h},   {"2B", b.d}, {"3B", b.t},
        {"HR", b.hr},   {"RBI", b.rbi}, {"SB", b.sb}, {"CS", b.cs}, {"BB", b.bb}, {"SO", b.k}};
    for (const auto& [name, value] : counts)
        set(line, name, value);
    set(line, "AVG", double_to_string_3_no_lead_zero(b.avg));
    set(line, "OBP", double_to_string_3_no_lead_zero(b.obp));
    set(line, "SLG", double_to_string_3_no_lead_zero(b.slg));
    set(line, "OPS", double_to_string_3_no_lead_zero(b.ops));
    set(line, "VORP", double_to_string_1(b.vorp));
}

void fill_pitcher(TEMPLATES_ENGINE* line, PLAYER& player)
{
    const PITCHING_STATS& p = player.pitching_stats;
    // A left-handed thrower is marked after his name.
    std::string name = player.get_full_name(false).c_str();
    if (player.throws == LEFT_HANDED)
        name += "*";
    line->set_escaped_value("Player_Name", name.c_str());
    set(line, "W", p.w);
    set(line, "L", p.l);
    set(line, "Pct", double_to_string_3_no_lead_zero(p.winp));
    set(line, "ERA", double_to_string_2(p.era));
    const std::pair<const char*, int32_t> counts[] = {{"G", p.g},   {"GS", p.gs}, {"CG", p.cg},  {"SHO", p.sho},
                                                      {"SV", p.s},  {"H", p.ha},  {"ER", p.er},  {"HR", p.hra},
                                                      {"BB", p.bb}, {"SO", p.k}};
    for (const auto& [n, value] : counts)
        set(line, n, value);
    set(line, "IP", innings(p.ip, p.ipf).c_str());
}

void recompute_batting_rates(BATTING_STATS& t)
{
    t.tb = t.h + t.d + 2 * t.t + 3 * t.hr;
    if (t.ab >= 1)
    {
        t.avg = static_cast<double>(t.h) / t.ab;
        t.slg = static_cast<double>(t.tb) / t.ab;
    }
    const int32_t chances = t.ab + t.bb + t.hp + t.sf;
    if (chances > 0)
        t.obp = static_cast<double>(t.h + t.bb + t.hp) / chances;
    t.ops = t.obp + t.slg;
}

void add_batting_counts(BATTING_STATS& t, const BATTING_STATS& y)
{
    t.r += y.r, t.g += y.g, t.ab += y.ab, t.h += y.h, t.d += y.d, t.t += y.t, t.hr += y.hr;
    t.bb += y.bb, t.k += y.k, t.sb += y.sb, t.hp += y.hp, t.sf += y.sf;
}

int32_t average(int32_t total, int32_t seasons)
{
    return seasons > 0 ? round_to_long(static_cast<double>(total) / seasons) : 0;
}
} // namespace history_team_registers_impl

int make_history_team_batting_register(DATA_FILE* file, int32_t team_id)
{
    using namespace history_team_registers_impl;
    TEAM* team = nullptr;
    int32_t first = 0, last = 0;
    if (!write_head(file, team_id, BATTING, &team, &first, &last))
        return 0;
    append_cleared(block(BATTING, "t_table_start"), file);
    TEMPLATES_ENGINE* headline = block(BATTING, "t_headline");
    TEMPLATES_ENGINE* line = block(BATTING, "t_line");
    BATTING_STATS total;
    bool shade = true;
    for (int32_t year = first; line != nullptr && year <= last; ++year)
    {
        if (year == first)
            append_cleared(headline, file);
        team->compute_year_stats(year);
        const BATTING_STATS& b = team->work_batting_stats;
        line->clear_values();
        set(line, "Team_ID", team->team_id);
        set(line, "Year", year);
        line->set_escaped_value("Team_Name",
                                (std::to_string(year) + " " + team->get_name_in_year(year, true).c_str()).c_str());
        set(line, "RG", double_to_string_1(per_game(b.r, b.g)));
        const std::pair<const char*, int32_t> counts[] = {{"R", b.r},   {"G", b.g},   {"AB", b.ab}, {"H", b.h},
                                                          {"2B", b.d},  {"3B", b.t},  {"HR", b.hr}, {"BB", b.bb},
                                                          {"SO", b.k},  {"SB", b.sb}};
        for (const auto& [name, value] : counts)
            set(line, name, value);
        set(line, "AVG", double_to_string_3_no_lead_zero(b.avg));
        set(line, "OBP", double_to_string_3_no_lead_zero(b.obp));
        set(line, "SLG", double_to_string_3_no_lead_zero(b.slg));
        set(line, "OPS", double_to_string_3_no_lead_zero(b.ops));
        set(line, "CLASS", next_line_class(shade));
        append_history_block(line, file);
        add_batting_counts(total, b);
        recompute_batting_rates(total);
    }
    if (TEMPLATES_ENGINE* end = block(BATTING, "t_table_end"))
    {
        end->clear_values();
        set(end, "TotalRG", double_to_string_1(per_game(total.r, total.g)));
        const std::pair<const char*, int32_t> counts[] = {{"R", total.r},   {"G", total.g},   {"AB", total.ab},
                                                          {"H", total.h},   {"2B", total.d},  {"3B", total.t},
                                                          {"HR", total.hr}, {"BB", total.bb}, {"SO", total.k},
                                                          {"SB", total.sb}};
        for (const auto& [name, value] : counts)
            set(end, std::string("Total") + name, value);
        set(end, "TotalAVG", double_to_string_3_no_lead_zero(total.avg));
        set(end, "TotalOBP", double_to_string_3_no_lead_zero(total.obp));
        set(end, "TotalSLG", double_to_string_3_no_lead_zero(total.slg));
        set(end, "TotalOPS", double_to_string_3_no_lead_zero(total.ops));
        const int32_t seasons = last >= first ? last - first + 1 : 0;
        for (const auto& [name, value] : counts)
            set(end, std::string("Avg") + name, average(value, seasons));
        append_history_block(end, file);
    }
    write_player_table(file, BATTING, team->team_id, false, fill_batter);
    return 1;
}

int make_history_team_pitching_register(DATA_FILE* file, int32_t team_id)
{
    using namespace history_team_registers_impl;
    TEAM* team = nullptr;
    int32_t first = 0, last = 0;
    if (!write_head(file, team_id, PITCHING, &team, &first, &last))
        return 0;
    append_cleared(block(PITCHING, "t_table_start"), file);
    TEMPLATES_ENGINE* headline = block(PITCHING, "t_headline");
    TEMPLATES_ENGINE* line = block(PITCHING, "t_line");
    PITCHING_STATS total;
    int32_t seasons = 0;
    bool shade = true;
    for (int32_t year = first; line != nullptr && year <= last; ++year)
    {
        if (year == first)
            append_cleared(headline, file);
        team->compute_year_stats(year);
        const PITCHING_STATS& p = team->work_pitching_stats;
        line->clear_values();
        set(line, "Year", year);
        set(line, "Team_ID", team->team_id);
        line->set_escaped_value("Team_Name",
                                (std::to_string(year) + " " + team->get_name_in_year(year, true).c_str()).c_str());
        set(line, "RG", double_to_string_1(per_game(p.r, p.g)));
        const std::pair<const char*, int32_t> counts[] = {{"R", p.r},   {"G", p.g},    {"CG", p.cg}, {"SHO", p.sho},
                                                          {"SV", p.s},  {"H", p.ha},   {"HR", p.hra}, {"BB", p.bb},
                                                          {"SO", p.k}};
        for (const auto& [name, value] : counts)
            set(line, name, value);
        set(line, "ERA", double_to_string_2(p.era));
        set(line, "IP", innings(p.ip, p.ipf).c_str());
        set(line, "WHIP", double_to_string_2(p.whip));
        set(line, "OAVG", double_to_string_3_no_lead_zero(p.avg));
        set(line, "BABIP", double_to_string_3_no_lead_zero(p.babip));
        set(line, "CLASS", next_line_class(shade));
        append_history_block(line, file);
        total.add(&p);
        ++seasons;
    }
    if (TEMPLATES_ENGINE* end = block(PITCHING, "t_table_end"))
    {
        end->clear_values();
        set(end, "TotalRG", double_to_string_1(per_game(total.r, total.g)));
        const std::pair<const char*, int32_t> counts[] = {
            {"R", total.r},  {"G", total.g},   {"CG", total.cg},  {"SHO", total.sho}, {"SV", total.s},
            {"H", total.ha}, {"HR", total.hra}, {"BB", total.bb}, {"SO", total.k}};
        for (const auto& [name, value] : counts)
            set(end, std::string("Total") + name, value);
        set(end, "TotalERA", double_to_string_2(total.era));
        set(end, "TotalIP", innings(total.ip, total.ipf).c_str());
        set(end, "TotalWHIP", double_to_string_2(total.whip));
        set(end, "TotalOAVG", double_to_string_3_no_lead_zero(total.avg));
        set(end, "TotalBABIP", double_to_string_3_no_lead_zero(total.babip));
        for (const auto& [name, value] : counts)
            set(end, std::string("Avg") + name, average(value, seasons));
        // The average innings are whole innings; the outs of unfinished ones are left out.
        set(end, "AvgIP", average(total.ip, seasons));
        append_history_block(end, file);
    }
    write_player_table(file, PITCHING, team->team_id, true, fill_pitcher);
    return 1;
}
