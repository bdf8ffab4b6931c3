#include "reports/league/league_free_agents_report.h"

#include <iterator>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "model/database/database.h"
#include "model/database/player_pool_stamp.h"
#include "model/players/player.h"
#include "model/teams/team.h"
#include "model/world/league.h"
#include "platform/folder.h"
#include "platform/ptrarray.h"
#include "reports/frame/report_page_frame.h"
#include "reports/report_sets/report_page_marks.h"
#include "reports/report_sets/report_run_team_index.h"
#include "reports/report_sets/report_setting_ids.h"
#include "reports/team/scouted_ratings_tables.h"
#include "text/template_cache.h"
#include "text/templates_engine.h"
#include "util/file_operations.h"
#include "util/number_texts.h"
#include "util/open_game.h"

namespace league_free_agents_report_impl
{
constexpr int8_t DATE_FORM = 2;
// A non-null item of the mark list: the player beside it is a minor league free agent.
int minor_league_mark = 1;

struct PAGE_TABLE
{
    const char* name; // between "league_free_agents_report_" and "_header.tpl" / "_line.tpl"
    SCOUTED_ROW_FORMAT format;
    bool pitchers;
    bool marks_names; // the minor league free agents' " *"
};

const PAGE_TABLE* table_of(int32_t type)
{
    static constexpr PAGE_TABLE tables[] = {
        {"batters", SCOUTED_ROW_CURRENT_BATTING, false, true},
        {"pitchers", SCOUTED_ROW_CURRENT_PITCHING, true, true},
        {"fielding_ratings", SCOUTED_ROW_FIELDING, false, false},
        {"fielding_position_ratings", SCOUTED_ROW_FIELDING_POSITIONS, false, false},
    };
    if (type == -1)
        type = 0;
    return type >= 0 && type <= 3 ? &tables[type] : nullptr;
}

// A league's eligible free agents as a run first listed them, with the players' slots
// they were found in: a player who comes or goes is listed at the next page.
struct HELD_FREE_AGENTS
{
    PLAYER_POOL_STAMP stamp;
    std::vector<PLAYER*> players;
};

// The rows of one table and their print: the leagues' pages that show them fold the
// print, not the rows again.
struct HELD_ROWS
{
    std::string text;
    uint64_t print = 0;
};

// The rows a run made, by format, scout and the players in the order they were listed;
// each league's list of free agents, whose four pages read it in turn.
struct HELD_TABLES
{
    bool held = false;
    HELD_ROWS scratch;
    std::map<std::tuple<int32_t, int32_t, std::vector<int32_t>>, HELD_ROWS> rows;
    std::map<int32_t, HELD_FREE_AGENTS> free_agents;
    // Who may sign with some league, from one walk of the players for every league.
    HELD_FREE_AGENTS candidates;
};

HELD_TABLES& held_tables()
{
    static HELD_TABLES tables;
    return tables;
}

// The rows of the present free agents' table; only these are alike from league to
// league (the upcoming ones are each organisation's own, with its team and marks).
const HELD_ROWS& rows_of(const PAGE_TABLE& table, PTRARRAY& list, int32_t scout_id, TEMPLATES_ENGINE* line)
{
    HELD_TABLES& held = held_tables();
    const auto make = [&](HELD_ROWS* rows)
    {
        rows->text =
            make_scouted_ratings_table(nullptr, line, nullptr, table.format, &list, scout_id).c_str();
        PAGE_PRINT print;
        print.add(rows->text);
        rows->print = print.finish_one();
    };
    if (!held.held)
    {
        make(&held.scratch);
        return held.scratch;
    }
    std::vector<int32_t> ids;
    ids.reserve(static_cast<size_t>(list.count));
    for (int32_t i = 0; i < list.count; ++i)
        ids.push_back(static_cast<const PLAYER*>(list.items[i])->id);
    auto key = std::make_tuple(static_cast<int32_t>(table.format), scout_id, std::move(ids));
    auto at = held.rows.find(key);
    if (at == held.rows.end())
    {
        at = held.rows.emplace(std::move(key), HELD_ROWS{}).first;
        make(&at->second);
    }
    return at->second;
}

// What a page shows besides its content: the page's own templates and the frame's.
constexpr const char* PAGE_TEMPLATES[] = {"league_free_agents_report_page.tpl", "head_bits.tpl"};

// The league's eligible free agents, as LEAGUE::get_eligible_free_agents lists them and
// leaves each one's best position; held, the walk of every player is made once a run
// for all leagues.
void list_eligible_free_agents(LEAGUE* league, PTRARRAY* all)
{
    HELD_TABLES& held = held_tables();
    if (!held.held)
    {
        league->get_eligible_free_agents(all);
        return;
    }
    const PTRARRAY& pool = db->active_players;
    auto at = held.free_agents.find(league->league_id);
    if (at != held.free_agents.end() && at->second.stamp.matches(db, pool))
    {
        all->clear();
        for (PLAYER* player : at->second.players)
        {
            player->best_position_work = player->get_best_position();
            all->add(player);
        }
        return;
    }
    if (!held.candidates.stamp.matches(db, pool))
    {
        LEAGUE::collect_free_agent_candidates(&held.candidates.players);
        held.candidates.stamp.take(db, pool);
    }
    league->get_eligible_free_agents(all, held.candidates.players);
    HELD_FREE_AGENTS& kept = held.free_agents[league->league_id];
    kept.stamp.take(db, pool);
    kept.players.clear();
    for (int32_t i = 0; i < all->count; ++i)
        kept.players.push_back(static_cast<PLAYER*>(all->items[i]));
}
} // namespace league_free_agents_report_impl

void list_league_eligible_free_agents(LEAGUE* league, PTRARRAY* all)
{
    if (league != nullptr && all != nullptr)
        league_free_agents_report_impl::list_eligible_free_agents(league, all);
}

void get_league_upcoming_free_agents(LEAGUE* league, PTRARRAY* players, PTRARRAY* minor_league)
{
    using namespace league_free_agents_report_impl;
    if (league == nullptr || players == nullptr)
        return;
    const int32_t minimum = league->rules_minor_league_fa_minimum_years;
    PTRARRAY teams(32);
    league->get_teams(&teams);
    for (int32_t t = 0; t < teams.count; ++t)
    {
        auto* team = static_cast<TEAM*>(teams.items[t]);
        if (team == nullptr)
            continue;
        team->build_organization_player_list();
        for (int32_t i = 0; i < team->player_list.count; ++i)
        {
            auto* player = static_cast<PLAYER*>(team->player_list.items[i]);
            // A player who has signed his next contract is no free agent to be.
            if (player == nullptr || player->contract_extension.years != 0)
                continue;
            bool listed = player->contract.years - player->contract.current_year == 1 &&
                          league->will_be_free_agency_eligible(player->id);
            bool minor = false;
            if (!listed && minimum != 0 && player->contract.is_major == 0 &&
                (player->pro_service_years - player->secondary_service_years >= minimum ||
                 player->pro_service_years - player->mlb_service_years >= minimum))
                listed = minor = true;
            if (!listed)
                continue;
            players->add(player);
            if (minor_league)
                minor_league->add(minor ? &minor_league_mark : nullptr);
        }
    }
}

KWEL_STRING make_league_free_agents_report(int32_t league_id, int32_t scout_id, int32_t upcoming, int32_t type)
{
    using namespace league_free_agents_report_impl;
    const std::string family = upcoming ? "upcoming_free_agents_report" : "free_agents_report";
    const std::string name = "league_" + std::to_string(league_id) + "_" + family + "_" +
                             std::to_string(type == -1 ? 0 : type) + ".html";
    KWEL_STRING file_name(name.c_str());
    report_file_needs_update();
    LEAGUE* league = db ? db->get_league(league_id) : nullptr;
    if (!league)
    {
        // Nothing is opened for a league that is not there, so no empty page is left.
        if (db)
            report_page_error("Wrong League ID in league report!");
        finish_report_maker();
        return file_name;
    }
    FOLDER folder;
    if (!get_report_folder(OPEN_GAME_FOLDER_HTML_LEAGUES, &folder))
    {
        finish_report_maker();
        return file_name;
    }
    // Within a run holding marks, the page's table is made first: a page whose print is
    // the one its file was last written with is left as it stands. The templates' print
    // fills and clears the page's own template, so it comes before the page's values.
    const bool set_marks = get_report_run_serial() != 0 && report_page_marks_held();
    const uint64_t templates_print =
        set_marks
            ? get_report_templates_print(PAGE_TEMPLATES, static_cast<int32_t>(std::size(PAGE_TEMPLATES)))
            : 0;
    TEMPLATES_ENGINE* page = get_template("league_free_agents_report_page.tpl", true, TEMPLATE_KIND_REPORT);
    add_head_bits(page);
    if (!page)
    {
        finish_report_maker();
        return file_name;
    }
    const bool minor_rule = upcoming && league->rules_minor_league_fa_minimum_years != 0;
    const char* prefix = !upcoming    ? "League Free Agents Report - Scouted by: "
                         : minor_rule ? "League Upcoming FA Report - Scouted by: "
                                      : "League Upcoming Free Agents Report - Scouted by: ";
    const KWEL_STRING title = get_scouted_title(prefix, scout_id);
    PAGE_PRINT print;
    // The table as make_scouted_ratings_table lays it out: header, rows, footer. The
    // present free agents' rows are the run's, put in only for a page that is written.
    std::string content;
    const std::string* rows_text = nullptr;
    std::string footer_text;
    const PAGE_TABLE* table = table_of(type);
    if (table)
    {
        PTRARRAY all(256);
        PTRARRAY marks(256);
        if (upcoming)
            get_league_upcoming_free_agents(league, &all, &marks);
        else
            list_eligible_free_agents(league, &all);
        std::set<const PLAYER*> minor_league;
        PTRARRAY list(256);
        for (int32_t i = 0; i < all.count; ++i)
        {
            auto* player = static_cast<PLAYER*>(all.items[i]);
            if (player == nullptr || (player->position == POSITION_PITCHER) != table->pitchers)
                continue;
            list.add(player);
            if (upcoming && i < marks.count && marks.items[i] != nullptr)
                minor_league.insert(player);
        }
        const std::string templates = std::string("league_free_agents_report_") + table->name;
        TEMPLATES_ENGINE* header =
            get_template((templates + "_header.tpl").c_str(), true, TEMPLATE_KIND_REPORT);
        if (header)
        {
            header->clear_values();
            header->set_value("MinorLeagueFAInfo", minor_rule ? "(* = Minor League FA)" : "");
            header->set_value("LEAGUE_ID", long_to_string(league_id));
            header->set_value("FILE_NAME", family.c_str());
        }
        SCOUTED_ROW_EXTRA extra = nullptr;
        if (upcoming)
            extra = [&](TEMPLATES_ENGINE* line, PLAYER* player)
            {
                line->set_escaped_value("Team", db->get_team_abbr(player->organization_id).c_str());
                if (table->marks_names && minor_league.count(player) != 0)
                    line->set_escaped_value(
                        "PLAYER_NAME", (std::string(player->get_full_name(false).c_str()) + " *").c_str());
            };
        TEMPLATES_ENGINE* line = get_template((templates + "_line.tpl").c_str(), true, TEMPLATE_KIND_REPORT);
        TEMPLATES_ENGINE* footer =
            get_template("league_free_agents_report_data_footer.tpl", true, TEMPLATE_KIND_REPORT);
        if (upcoming)
        {
            content = make_scouted_ratings_table(header, line, footer, table->format, &list, scout_id, extra)
                          .c_str();
            if (set_marks)
                print.add(content);
        }
        else
        {
            content = header ? header->get_work_buffer() : "";
            const HELD_ROWS& rows = rows_of(*table, list, scout_id, line);
            if (set_marks)
            {
                print.add(content);
                print.add(static_cast<int64_t>(rows.print));
            }
            rows_text = &rows.text;
            if (footer)
            {
                footer->clear_values();
                footer_text = footer->get_work_buffer();
                if (set_marks)
                    print.add(footer_text);
            }
        }
    }
    uint64_t page_print[2] = {};
    const int64_t key = get_report_page_key(REPORT_LEAGUE_FREE_AGENTS_REPORT,
                                            static_cast<int64_t>(league_id) * 16 + (upcoming ? 8 : 0) +
                                                (type == -1 ? 0 : type));
    std::string path;
    if (set_marks)
    {
        print.add(int64_t{table != nullptr});
        add_league_head_to_print(print, league, templates_print, title.c_str());
        print.finish(page_print);
        path = folder.get_path(name.c_str());
        if (report_page_stands(key, page_print, path))
        {
            finish_report_maker();
            return file_name;
        }
    }
    DATA_FILE* file = page->open_target_file(folder, name.c_str());
    if (!file && set_marks)
        remember_report_page(key, page_print, path, false);
    if (file)
    {
        page->set_escaped_value("LEAGUE_NAME", league->name.c_str());
        page->set_value("LEAGUE_ID", long_to_string(league_id));
        page->set_escaped_value("TITLE", title.c_str());
        page->set_value(
            "LEAGUE_TITLE_BAR",
            make_league_title_bar(league, get_world_date_text(DATE_FORM).c_str(), title.c_str()).c_str());
        if (rows_text)
            content.append(*rows_text).append(footer_text);
        if (table)
            page->set_value("CONTENT", content.c_str());
        page->set_value("PAGE_HEADER_WIDE", make_page_header_wide(league_id).c_str());
        set_page_footer_and_bottom_line(page);
        bool written = page->write_buffer_to_target_file(file);
        written = page->close_target_file(file) && written;
        if (set_marks)
            remember_report_page(key, page_print, path, written);
    }
    finish_report_maker();
    return file_name;
}

void hold_free_agent_tables(bool hold)
{
    league_free_agents_report_impl::held_tables() = league_free_agents_report_impl::HELD_TABLES{};
    league_free_agents_report_impl::held_tables().held = hold;
}
