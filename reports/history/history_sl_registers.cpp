/*
 * Writes the batting, pitching and fielding registers of one sub-league's season. Each page is
 * opened by the same checks, and collect gathers and sorts its players. The batting and pitching
 * registers share write_register, which prints the totals that collect left in the players'
 * working records. The fielding register has to total again for each position, just before each
 * line is filled. The page makers answer 0 when the page could not be opened and 1 once it is
 * written.
 */
#include "reports/history/history_sl_registers.h"

#include <string>

#include "model/database/database.h"
#include "model/people/person_comparators.h"
#include "model/players/player.h"
#include "model/teams/team.h"
#include "model/world/league.h"
#include "model/world/sub_league.h"
#include "platform/ptrarray.h"
#include "reports/history/history_page_blocks.h"
#include "reports/history/history_site_links.h"
#include "text/template_cache.h"
#include "text/templates_engine.h"
#include "util/baseball_code_texts.h"
#include "util/number_texts.h"

namespace history_sl_registers_impl
{
constexpr int32_t ANY_TEAM = 0, OVERALL_SPLIT = 1, ANY_LEVEL = 0;
constexpr int32_t LINES_PER_HEADLINE = 30;
constexpr int32_t CATCHER = 2, RIGHT_FIELD = 9;

TEMPLATES_ENGINE* take(const char* name)
{
    return get_template(name, true, TEMPLATE_KIND_REPORT);
}

// A missing template costs only its own block. Values are cleared first, since the engine may
// still hold those of an earlier use.
void append_cleared(TEMPLATES_ENGINE* t, DATA_FILE* file)
{
    if (t == nullptr)
        return;
    t->clear_values();
    append_history_block(t, file);
}

void set(TEMPLATES_ENGINE* t, const char* name, int32_t value)
{
    t->set_value(name, long_to_string(value));
}

// Joins whole innings and the odd outs as text: 120 and 1 give "120.1", which means a third of an
// inning and not a tenth.
std::string innings(int32_t whole, int32_t outs)
{
    return std::string(long_to_string(whole)) + "." + long_to_string(outs);
}

// What the writers need to know of an opened page. It is filled only when open_page succeeds, and
// it owns neither the league nor the sub-league it points at.
struct PAGE
{
    LEAGUE* league = nullptr;
    SUB_LEAGUE* entry = nullptr;
    int32_t sub_league = 0;
    int32_t year = 0;
};

// Everything that can refuse the page is tested before the menu is added, so an answer of false
// means that nothing was written. A sub-league number inside the list is not enough, as its slot
// may be empty.
bool open_page(DATA_FILE* file, int32_t league_id, int32_t sub_league, int32_t year, int32_t kind,
               const char* subtitle, PAGE* page)
{
    LEAGUE* league = db != nullptr && league_id > 0 ? db->get_league(league_id) : nullptr;
    if (file == nullptr || league == nullptr || sub_league < 0 || sub_league >= league->sub_leagues.count)
        return false;
    SUB_LEAGUE* entry = league->get_sub_league(sub_league);
    if (entry == nullptr)
        return false;
    add_history_menu(file, league_id);
    const std::string title = std::string(long_to_string(year)) + " " + entry->name.c_str();
    add_history_title_and_subtitle(file, title.c_str(), subtitle);
    add_sl_page_sub_menu(file, league, entry, sub_league, year, kind);
    page->league = league;
    page->entry = entry;
    page->sub_league = sub_league;
    page->year = year;
    return true;
}

// Who played in the sub-league that year, by name; with a role, only those whose year
// total in it has a game (the total then stays in his working record).
void collect(const PAGE& page, int32_t role, PTRARRAY* list)
{
    // Role 1 asks for a batting total, role 2 for a pitching total, and 0 takes everyone who
    // played without totalling anything.
    for (int32_t i = 0; i < db->players.count; ++i)
    {
        auto* player = static_cast<PLAYER*>(db->players.items[i]);
        if (player == nullptr ||
            !player->has_played_for_league_in_year(page.league->league_id, page.year, page.sub_league))
            continue;
        if (role == 1)
        {
            player->total_batting_stats_for_year(page.year, page.league->league_id, ANY_TEAM, OVERALL_SPLIT,
                                                 page.sub_league, ANY_LEVEL);
            // Having played in the sub-league is not enough for a register: a man who only
            // pitched, with no game in his batting total, is left out here and appears among the
            // pitchers.
            if (player->batting_stats.g <= 0)
                continue;
        }
        else if (role == 2)
        {
            player->total_pitching_stats_for_year(page.year, page.league->league_id, ANY_TEAM, OVERALL_SPLIT,
                                                  page.sub_league, ANY_LEVEL);
            if (player->pitching_stats.g <= 0)
                continue;
        }
        list->add(player);
    }
    // Sorting moves the pointers only, so each total stays with its player. The lines can be
    // printed in name order without totalling again.
    list->sort(compare_players_by_name, 0);
}

// Year, club and player of a line; the club as it was named that year.
void set_who(TEMPLATES_ENGINE* line, const PAGE& page, const PLAYER& player, int32_t team_id)
{
    set(line, "Year", page.year);
    // The club number comes from the totalled record and may match no club. Both club cells are
    // then set to a blank, while the player's cells are filled as usual.
    const TEAM* team = db->get_team(team_id);
    if (team != nullptr)
    {
        set(line, "Team_ID", team_id);
        line->set_escaped_value("Team_Name", team->get_abbr_in_year(page.year).c_str());
    }
    else
    {
        line->set_value("Team_ID", " ");
        line->set_value("Team_Name", " ");
    }
    set(line, "Player_ID", player.id);
    line->set_escaped_value("Player_Name", player.get_full_name(false).c_str());
}

// Reads the working batting record as it stands, so the year's total must have been made for this
// player and not replaced since.
void fill_batting(TEMPLATES_ENGINE* line, const PAGE& page, const PLAYER& player)
{
    const BATTING_STATS& b = player.batting_stats;
    set_who(line, page, player, b.team_id);
    const struct
    {
        const char* name;
        int32_t value;
    } counts[] = {{"G", b.g},   {"GS", b.gs}, {"AB", b.ab}, {"R", b.r},     {"H", b.h},
                  {"2B", b.d},  {"3B", b.t},  {"HR", b.hr}, {"RBI", b.rbi}, {"SB", b.sb},
                  {"CS", b.cs}, {"BB", b.bb}, {"SO", b.k}};
    for (const auto& c : counts)
        set(line, c.name, c.value);
    line->set_value("AVG", double_to_string_3_no_lead_zero(b.avg));
    line->set_value("OBP", double_to_string_3_no_lead_zero(b.obp));
    line->set_value("SLG", double_to_string_3_no_lead_zero(b.slg));
    line->set_value("OPS", double_to_string_3_no_lead_zero(b.ops));
    line->set_value("VORP", double_to_string_1(b.vorp));
}

void fill_pitching(TEMPLATES_ENGINE* line, const PAGE& page, const PLAYER& player)
{
    const PITCHING_STATS& p = player.pitching_stats;
    set_who(line, page, player, p.team_id);
    const struct
    {
        const char* name;
        int32_t value;
    } counts[] = {{"W", p.w},  {"L", p.l},  {"G", p.g},   {"GS", p.gs},  {"CG", p.cg}, {"SHO", p.sho},
                  {"SV", p.s}, {"H", p.ha}, {"ER", p.er}, {"HR", p.hra}, {"BB", p.bb}, {"SO", p.k}};
    for (const auto& c : counts)
        set(line, c.name, c.value);
    line->set_value("Pct", double_to_string_3_no_lead_zero(p.winp));
    line->set_value("ERA", double_to_string_2(p.era));
    line->set_value("IP", innings(p.ip, p.ipf).c_str());
}

// Prints the totals that collect made, so nothing between collect and the last line may total
// these players' records of the same kind again. The two registers differ only in the template
// prefix, the role and the fill.
int write_register(DATA_FILE* file, const PAGE& page, bool pitching)
{
    const char* prefix = pitching ? "history_pitching_reg_" : "history_batting_reg_";
    // Puts the file name together: "history_batting_reg_" and "line" give
    // "history_batting_reg_line.tpl".
    auto block = [&](const char* rest) { return take((std::string(prefix) + rest + ".tpl").c_str()); };
    append_cleared(block("table_start"), file);
    TEMPLATES_ENGINE* headline = block("headline");
    TEMPLATES_ENGINE* headline_add = block("headline_add");
    TEMPLATES_ENGINE* line = block("line");
    PTRARRAY players(10);
    collect(page, pitching ? 2 : 1, &players);
    bool shade = true;
    // 0 means that no headline is out yet, so an empty register shows none. After the first
    // headline it runs from 1; the 30th line lifts it to 31, which brings the repeated headline
    // and sets it back to 1.
    int32_t counter = 0;
    for (int32_t i = 0; line != nullptr && i < players.count; ++i)
    {
        if (counter == 0)
        {
            append_cleared(headline, file);
            counter = 1;
        }
        const auto* player = static_cast<const PLAYER*>(players.items[i]);
        line->clear_values();
        if (pitching)
            fill_pitching(line, page, *player);
        else
            fill_batting(line, page, *player);
        if (shade)
            line->set_value("CLASS", "g");
        shade = !shade;
        append_history_block(line, file);
        if (++counter > LINES_PER_HEADLINE)
        {
            append_cleared(headline_add, file);
            counter = 1;
        }
    }
    if (TEMPLATES_ENGINE* end = block("table_end"))
    {
        end->clear_values();
        // collect has already dropped the players without a game, so the list's length is also the
        // number of lines the loop prints.
        end->set_value("Count", (std::string(long_to_string(players.count)) + " Players").c_str());
        append_history_block(end, file);
    }
    return 1;
}

// These two column heads are values in the headline templates, so they have to be set again after
// every clearing, for the first headline and for the repeated one.
void set_fielding_heads(TEMPLATES_ENGINE* t)
{
    t->set_value("FieldingPct", "PCT");
    t->set_value("RangeFactor", "Range");
}

// Expects the fielding record to hold the total for this very position. The starter's mark needs
// half the schedule in whole-number division: with 162 games per team, 81 starts earn the "X" and
// 80 do not.
void fill_fielding(TEMPLATES_ENGINE* line, const PAGE& page, const PLAYER& player, int32_t position)
{
    const FIELDING_STATS& f = player.fielding_stats;
    set_who(line, page, player, f.team_id);
    // The season record keeps no schedule length: today's rule reads past years too.
    if (f.gs >= page.league->rules_schedule_games_per_team / 2)
        line->set_value("Starter", "X");
    line->set_value("Inn", innings(f.ip, f.ipf).c_str());
    const struct
    {
        const char* name;
        int32_t value;
    } counts[] = {{"GS", f.gs}, {"G", f.g}, {"PO", f.po}, {"A", f.a}, {"E", f.e}, {"DP", f.dp}};
    for (const auto& c : counts)
        set(line, c.name, c.value);
    line->set_value("FieldingPct", double_to_string_3_no_lead_zero(f.pct));
    line->set_value("RangeFactor", double_to_string_2(f.range));
    // Only catchers get figures for steals and passed balls. The rate is kept as a fraction and
    // shown as a percentage, 0.315 as 31.5; at the other positions the three values become
    // non-breaking spaces instead of zeros.
    if (position == CATCHER)
    {
        set(line, "RSA", f.sba);
        line->set_value("RTO", double_to_string_1(f.rtop * 100.0));
        set(line, "PB", f.pb);
    }
    else
    {
        line->set_value("RSA", "&#160;");
        line->set_value("RTO", "&#160;");
        line->set_value("PB", "&#160;");
    }
}
} // namespace history_sl_registers_impl

int make_history_sub_league_batters(DATA_FILE* file, int32_t league_id, int32_t sub_league, int32_t year)
{
    using namespace history_sl_registers_impl;
    PAGE page;
    if (!open_page(file, league_id, sub_league, year, SL_PAGE_BATTERS, "Batting Register", &page))
        return 0;
    return write_register(file, page, false);
}

int make_history_sub_league_pitchers(DATA_FILE* file, int32_t league_id, int32_t sub_league, int32_t year)
{
    using namespace history_sl_registers_impl;
    PAGE page;
    if (!open_page(file, league_id, sub_league, year, SL_PAGE_PITCHERS, "Pitching Register", &page))
        return 0;
    return write_register(file, page, true);
}

int make_history_sub_league_fielders(DATA_FILE* file, int32_t league_id, int32_t sub_league, int32_t year)
{
    using namespace history_sl_registers_impl;
    PAGE page;
    if (!open_page(file, league_id, sub_league, year, SL_PAGE_FIELDERS, "Fielding Register", &page))
        return 0;
    append_cleared(take("history_fielding_reg_table_start.tpl"), file);
    TEMPLATES_ENGINE* title = take("history_fielding_reg_headline0.tpl");
    PTRARRAY players(10);
    // No role is given, because a fielding total belongs to one position and is made in the loop
    // below. The list is gathered and sorted once and serves all the positions.
    collect(page, 0, &players);
    // One shade runs on across the positions.
    bool shade = true;
    // Runs from 2 to 9, so position 1, the pitcher, has no block here. The title and headline of a
    // position are written before it is known whether anyone played there.
    for (int32_t position = CATCHER; position <= RIGHT_FIELD; ++position)
    {
        // Catchers have templates of their own: position 2 uses "history_fielding_reg_line1.tpl",
        // positions 3 to 9 use "history_fielding_reg_line2.tpl", and the headlines follow the same
        // rule.
        const char* form = position == CATCHER ? "1" : "2";
        TEMPLATES_ENGINE* headline =
            take((std::string("history_fielding_reg_headline") + form + ".tpl").c_str());
        TEMPLATES_ENGINE* headline_add =
            take((std::string("history_fielding_reg_headline") + form + "_add.tpl").c_str());
        TEMPLATES_ENGINE* line = take((std::string("history_fielding_reg_line") + form + ".tpl").c_str());
        if (title != nullptr)
        {
            title->clear_values();
            title->set_value("Title",
                             get_position_name_string(static_cast<uint32_t>(position), true, true).c_str());
            append_history_block(title, file);
        }
        if (headline != nullptr)
        {
            headline->clear_values();
            set_fielding_heads(headline);
            append_history_block(headline, file);
        }
        // Starts at 1, as this position's headline has just been handled, and starts afresh with
        // each position, unlike the shade.
        int32_t counter = 1;
        for (int32_t i = 0; line != nullptr && i < players.count; ++i)
        {
            auto* player = static_cast<PLAYER*>(players.items[i]);
            // Overwrites the player's fielding record on each pass, so the line must be filled
            // before he is totalled for the next position. Someone without a game at this position
            // is skipped before the shade changes, which keeps the stripes even.
            player->total_fielding_stats_for_year(year, league_id, ANY_TEAM, position, sub_league);
            if (player->fielding_stats.g <= 0)
                continue;
            line->clear_values();
            fill_fielding(line, page, *player, position);
            if (shade)
                line->set_value("CLASS", "g");
            shade = !shade;
            append_history_block(line, file);
            if (++counter > LINES_PER_HEADLINE && headline_add != nullptr)
            {
                headline_add->clear_values();
                set_fielding_heads(headline_add);
                append_history_block(headline_add, file);
                counter = 1;
            }
        }
    }
    if (TEMPLATES_ENGINE* end = take("history_fielding_reg_table_end.tpl"))
    {
        end->clear_values();
        // Counts players, not lines: a man with games at positions 4 and 6 has two lines and is
        // counted once.
        end->set_value("Count", (std::string(long_to_string(players.count)) + " Players").c_str());
        append_history_block(end, file);
    }
    return 1;
}
