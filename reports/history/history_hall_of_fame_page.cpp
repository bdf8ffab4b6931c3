/*
 * Writes the register as two passes of the same steps, batters first and then pitchers: header
 * block, one line block per member, footer block. Each pass collects the league's members into a
 * shared list, totals their careers in that league and sorts them by name. The totals are kept on
 * the player objects themselves, and the line writers read them from there, so collecting must
 * come before writing.
 */
#include "reports/history/history_hall_of_fame_page.h"

#include <string>

#include "model/database/database.h"
#include "model/people/person_comparators.h"
#include "model/players/player.h"
#include "model/world/league.h"
#include "platform/ptrarray.h"
#include "reports/frame/report_page_frame.h"
#include "reports/history/history_page_blocks.h"
#include "reports/history/history_site_links.h"
#include "text/template_cache.h"
#include "text/templates_engine.h"
#include "util/number_texts.h"

namespace history_hall_of_fame_page_impl
{
constexpr int32_t OVERALL_SPLIT = 1, ANY_LEVEL = 0, ANY_POSITION = 0, ANY_SEASON = 0;

TEMPLATES_ENGINE* take(const char* name)
{
    return get_template(name, true, TEMPLATE_KIND_REPORT);
}

// A template that could not be had is skipped and the rest of the page still gets written.
// Clearing first keeps values from an earlier use of the engine out of the block.
void append_cleared(TEMPLATES_ENGINE* engine, DATA_FILE* file)
{
    if (engine == nullptr)
        return;
    engine->clear_values();
    append_history_block(engine, file);
}

// The league's members of one table, by name.
void collect_members(int32_t league_id, bool pitchers, PTRARRAY* list)
{
    // The caller passes the same list for both tables, so without this the batters would turn up
    // again among the pitchers.
    list->clear();
    for (int32_t i = 0; db != nullptr && i < db->players.count; ++i)
    {
        auto* player = static_cast<PLAYER*>(db->players.items[i]);
        // Position 1 alone decides the table, so a member lands in exactly one of the two, even if
        // he has both batting and pitching records.
        if (player == nullptr || player->hall_of_fame == 0 || (player->position == 1) != pitchers ||
            !player->has_played_in_league(league_id))
            continue;
        // Must run before the member's line is written: write_batter and write_pitcher total
        // nothing themselves and print what the player holds. Totalling for another league in
        // between would change the figures shown.
        if (pitchers)
            player->total_career_pitching_stats(league_id, OVERALL_SPLIT, ANY_LEVEL);
        else
            player->total_career_batting_stats(league_id, OVERALL_SPLIT, ANY_SEASON, ANY_LEVEL);
        list->add(player);
    }
    list->sort(compare_players_by_name, 0);
}

void set_person(TEMPLATES_ENGINE* line, const PLAYER& player)
{
    line->set_value("Player_ID", long_to_string(player.id));
    // The name is set escaped because it is free text that goes into the page's markup; the
    // numbers need no escaping.
    line->set_escaped_value("Player_Name", player.get_full_name(false).c_str());
    const std::string years = std::string(long_to_string(player.working_first_year)) + "-" +
                              long_to_string(player.working_last_year);
    line->set_value("From-To", years.c_str());
}

void write_batter(TEMPLATES_ENGINE* line, PLAYER& player)
{
    const BATTING_STATS& b = player.batting_stats;
    set_person(line, player);
    const std::pair<const char*, int32_t> counts[] = {{"G", b.g},   {"AB", b.ab}, {"R", b.r},    {"H", b.h},
                                                      {"2B", b.d},  {"3B", b.t},  {"HR", b.hr},  {"RBI", b.rbi},
                                                      {"SB", b.sb}, {"CS", b.cs}, {"BB", b.bb},  {"SO", b.k}};
    for (const auto& [name, value] : counts)
        line->set_value(name, long_to_string(value));
    line->set_value("AVG", double_to_string_3_no_lead_zero(b.avg));
    line->set_value("OBP", double_to_string_3_no_lead_zero(b.obp));
    line->set_value("SLG", double_to_string_3_no_lead_zero(b.slg));
    line->set_value("OPS", double_to_string_3_no_lead_zero(b.ops));
    line->set_value("VORP", double_to_string_1(b.vorp));
}

void write_pitcher(TEMPLATES_ENGINE* line, PLAYER& player)
{
    const PITCHING_STATS& p = player.pitching_stats;
    set_person(line, player);
    line->set_value("W", long_to_string(p.w));
    line->set_value("L", long_to_string(p.l));
    line->set_value("Pct", double_to_string_3_no_lead_zero(p.winp));
    line->set_value("ERA", double_to_string_2(p.era));
    const std::pair<const char*, int32_t> counts[] = {{"G", p.g}, {"CG", p.cg}, {"SHO", p.sho}, {"SV", p.s}};
    for (const auto& [name, value] : counts)
        line->set_value(name, long_to_string(value));
    // Innings and outs are joined as text, not added: 2810 innings and 1 out give "2810.1", where
    // the digit after the point counts outs and is no decimal fraction.
    const std::string innings = std::string(long_to_string(p.ip)) + "." + long_to_string(p.ipf);
    line->set_value("IP", innings.c_str());
    const std::pair<const char*, int32_t> allowed[] = {{"H", p.ha}, {"ER", p.er}, {"BB", p.bb}, {"SO", p.k}};
    for (const auto& [name, value] : allowed)
        line->set_value(name, long_to_string(value));
    line->set_value("VORP", double_to_string_1(p.vorp));
}
} // namespace history_hall_of_fame_page_impl

int make_history_league_hall_of_fame_inductees(DATA_FILE* file, int32_t league_id)
{
    using namespace history_hall_of_fame_page_impl;
    // Testing db first keeps the lookup from going through a null pointer. The return below comes
    // before anything is written, so a refused call leaves the file as it was.
    LEAGUE* league = db != nullptr && league_id > 0 ? db->get_league(league_id) : nullptr;
    if (file == nullptr || league == nullptr)
        return 0;
    add_history_menu(file, league_id);
    add_history_title_and_subtitle(file, league->name.c_str(), "Hall Of Fame Register");
    // The order matters, since the loop picks header, line and footer as table * 3, + 1 and + 2:
    // batters use 0 to 2 and pitchers 3 to 5.
    TEMPLATES_ENGINE* const blocks[6] = {
        take("history_league_hall_of_fame_batters_header.tpl"),  take("history_league_hall_of_fame_batters_line.tpl"),
        take("history_league_hall_of_fame_batters_footer.tpl"),  take("history_league_hall_of_fame_pitchers_header.tpl"),
        take("history_league_hall_of_fame_pitchers_line.tpl"),   take("history_league_hall_of_fame_pitchers_footer.tpl")};
    PTRARRAY members(10);
    // The shading runs on from the batters into the pitchers.
    bool shade = true;
    for (int32_t table = 0; table < 2; ++table)
    {
        const bool pitchers = table == 1;
        // Header and footer are written even when the table has no members, so an empty table is
        // still opened and closed.
        append_cleared(blocks[table * 3], file);
        collect_members(league_id, pitchers, &members);
        TEMPLATES_ENGINE* line = blocks[table * 3 + 1];
        for (int32_t i = 0; line != nullptr && i < members.count; ++i)
        {
            auto* player = static_cast<PLAYER*>(members.items[i]);
            line->clear_values();
            if (pitchers)
                write_pitcher(line, *player);
            else
                write_batter(line, *player);
            // Has to follow clear_values, which would otherwise wipe the class again.
            line->set_value("CLASS", next_line_class(shade));
            append_history_block(line, file);
        }
        append_cleared(blocks[table * 3 + 2], file);
    }
    members.free_all();
    return 1;
}
