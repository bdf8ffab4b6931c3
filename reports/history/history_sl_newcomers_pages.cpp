/*
 * Writes two season lists, a league's rookies and its drafted players, each as a batters' table
 * followed by a pitchers' table. Both pages open through the same checks, walk the whole player
 * database for their own condition, sort the chosen players and total each one's career into an
 * entry. The entries keep the sorted order, and write_table goes through the same entries twice,
 * picking one role each time. Totalling happens in records that live on the player, so the tables
 * read the copies in the entries and not the player.
 */
#include "reports/history/history_sl_newcomers_pages.h"

#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/people/person_comparators.h"
#include "model/players/player.h"
#include "model/players/player_comparators.h"
#include "model/players/player_first_season.h"
#include "model/teams/team.h"
#include "model/world/league.h"
#include "model/world/sub_league.h"
#include "platform/ptrarray.h"
#include "reports/history/history_page_blocks.h"
#include "reports/history/history_site_links.h"
#include "text/template_cache.h"
#include "text/templates_engine.h"
#include "util/number_texts.h"

namespace history_sl_newcomers_pages_impl
{
constexpr int32_t OVERALL_SPLIT = 1, ANY_POSITION = 0, ANY_LEVEL = 0, PITCHER = 1;
constexpr int32_t LINES_PER_HEADLINE = 30;

TEMPLATES_ENGINE* take(const std::string& name)
{
    return get_template(name.c_str(), true, TEMPLATE_KIND_REPORT);
}

// A template that could not be had drops its own block and the page goes on. The clearing keeps
// values from an earlier use of the same engine out of the text.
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

// The checks all come before the first block is added, so a refusal leaves the file untouched, and
// the caller's league pointer is set only on success. The database must be loaded and the league
// number above 0; sub-league numbers run from 0 to count - 1, and a slot in that range may still
// be empty.
bool open_page(DATA_FILE* file, int32_t league_id, int32_t sub_league, int32_t year, int32_t kind,
               const char* subtitle, LEAGUE** out)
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
    *out = league;
    return true;
}

// His career in the league in his role's working total; without a game there, his
// minor-league line instead (answers whether it was taken).
bool total_career(PLAYER* player, int32_t league_id, bool minor_fallback)
{
    // Only the record of the player's role is totalled anew. For a batter the pitching record
    // keeps whatever an earlier totalling left there, and the other way round, so a caller may
    // read only the one that matches the position.
    if (player->position == PITCHER)
    {
        player->total_career_pitching_stats(league_id, OVERALL_SPLIT, ANY_LEVEL);
        // With the fallback on, a pitcher with 0 games in the league gets his minor-league total
        // and the answer true; one game is enough to keep the league line. With it off, the league
        // line stands even when it is all zeros.
        if (!minor_fallback || player->pitching_stats.g > 0)
            return false;
        player->total_minor_league_pitching_stats();
        return true;
    }
    player->total_career_batting_stats(league_id, OVERALL_SPLIT, ANY_POSITION, ANY_LEVEL);
    if (!minor_fallback || player->batting_stats.g > 0)
        return false;
    player->total_minor_league_batting_stats();
    return true;
}

void fill_batting(TEMPLATES_ENGINE* line, const BATTING_STATS& b)
{
    const struct
    {
        const char* name;
        int32_t value;
    } counts[] = {{"G", b.g},   {"AB", b.ab},   {"R", b.r},   {"H", b.h},   {"2B", b.d},  {"3B", b.t},
                  {"HR", b.hr}, {"RBI", b.rbi}, {"SB", b.sb}, {"CS", b.cs}, {"BB", b.bb}, {"SO", b.k}};
    for (const auto& c : counts)
        set(line, c.name, c.value);
    line->set_value("AVG", double_to_string_3_no_lead_zero(b.avg));
    line->set_value("OBP", double_to_string_3_no_lead_zero(b.obp));
    line->set_value("SLG", double_to_string_3_no_lead_zero(b.slg));
    line->set_value("OPS", double_to_string_3_no_lead_zero(b.ops));
}

void fill_pitching(TEMPLATES_ENGINE* line, const PITCHING_STATS& p)
{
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
    // Innings are joined as text, not computed as a decimal: 6 whole innings and 2 in ipf print as
    // "6.2".
    line->set_value("IP", (std::string(long_to_string(p.ip)) + "." + long_to_string(p.ipf)).c_str());
}

// One listed player with the totals the table reads (copied: the next player's
// totalling overwrites the working records).
struct ENTRY
{
    // Points at the database's own player, which the entry does not own; the list must not outlive
    // it.
    PLAYER* player = nullptr;
    // True when the totals are the minor-league ones; the draft page picks its row classes by it.
    bool minor = false;
    BATTING_STATS batting;
    PITCHING_STATS pitching;
    int32_t first_year = 0;
    int32_t last_year = 0;
};

// The part and ".tpl" are added to the prefix, so "history_sl_rookies_batting_" with "line.tpl"
// gives "history_sl_rookies_batting_line.tpl". A new table therefore needs templates for the whole
// set of parts under one prefix.
struct TABLE_NAMES
{
    std::string prefix;  // the templates' names up to the part
    const char* section; // its Position text
};

// A table of the list's players of one role: the start, the section, the headline
// before the first line, the repeated headline after every 30th, the end.
template <typename FILL>
int32_t write_table(DATA_FILE* file, const TABLE_NAMES& names, const std::vector<ENTRY>& entries,
                    bool pitchers, const std::string& count, FILL fill)
{
    append_cleared(take(names.prefix + "table_start.tpl"), file);
    if (TEMPLATES_ENGINE* section = take(names.prefix + "section.tpl"))
    {
        section->clear_values();
        section->set_value("Position", names.section);
        append_history_block(section, file);
    }
    TEMPLATES_ENGINE* headline = take(names.prefix + "headline.tpl");
    TEMPLATES_ENGINE* headline_add = take(names.prefix + "headline_add.tpl");
    TEMPLATES_ENGINE* line = take(names.prefix + "line.tpl");
    // Counts the lines printed for this role, not the entries passed. Skipped players of the other
    // role thus disturb neither the alternating shade nor the distance between headlines.
    int32_t rows = 0;
    for (const ENTRY& e : entries)
    {
        // Without a line template no row is written, yet the start, the section and the end still
        // are, so the table is closed all the same.
        if (line == nullptr || (e.player->position == PITCHER) != pitchers)
            continue;
        // The headline waits for the first real line; a role with no players gets a table without
        // one.
        if (rows == 0)
            append_cleared(headline, file);
        line->clear_values();
        fill(line, e);
        // Rows 0, 2, 4 and so on are shaded. The others need no value of their own, because the
        // line was cleared before it was filled.
        if (rows % 2 == 0)
            line->set_value("CLASS", "g");
        append_history_block(line, file);
        if (++rows % LINES_PER_HEADLINE == 0)
            append_cleared(headline_add, file);
    }
    if (TEMPLATES_ENGINE* end = take(names.prefix + "table_end.tpl"))
    {
        end->clear_values();
        // An empty text means that this table shows no count, and the value is left unset.
        if (!count.empty())
            end->set_value("Count", count.c_str());
        append_history_block(end, file);
    }
    return rows;
}

// Each player is totalled and copied before the next is touched. The copies and the two years must
// be taken after total_career, which sets up the records they come from.
std::vector<ENTRY> gather(const PTRARRAY& sorted, int32_t league_id, bool minor_fallback)
{
    std::vector<ENTRY> entries;
    entries.reserve(static_cast<size_t>(sorted.count));
    for (int32_t i = 0; i < sorted.count; ++i)
    {
        ENTRY e;
        e.player = static_cast<PLAYER*>(sorted.items[i]);
        e.minor = total_career(e.player, league_id, minor_fallback);
        e.batting = e.player->batting_stats;
        e.pitching = e.player->pitching_stats;
        e.first_year = e.player->working_first_year;
        e.last_year = e.player->working_last_year;
        entries.push_back(e);
    }
    return entries;
}

void set_player(TEMPLATES_ENGINE* line, const PLAYER& player)
{
    set(line, "Player_ID", player.id);
    line->set_escaped_value("Player_Name", player.get_full_name(false).c_str());
}
} // namespace history_sl_newcomers_pages_impl

bool make_history_sub_league_rookies(DATA_FILE* file, int32_t league_id, int32_t sub_league, int32_t year)
{
    using namespace history_sl_newcomers_pages_impl;
    LEAGUE* league = nullptr;
    if (!open_page(file, league_id, sub_league, year, SL_PAGE_ROOKIES, "Rookies", &league))
        return false;
    PTRARRAY chosen(10);
    for (int32_t i = 0; i < db->players.count; ++i)
    {
        auto* player = static_cast<PLAYER*>(db->players.items[i]);
        if (player != nullptr && is_first_season_in_league(player, year, league_id))
            chosen.add(player);
    }
    chosen.sort(compare_players_by_name, 0);
    // No fallback here: a rookie is listed with his line in this league, whatever he did in the
    // minors.
    const std::vector<ENTRY> entries = gather(chosen, league_id, false);
    // A career within one year prints that year alone: 2019 to 2019 gives "2019", 2019 to 2023
    // gives "2019-2023".
    auto from_to = [](const ENTRY& e)
    {
        std::string text = long_to_string(e.first_year);
        if (e.last_year > e.first_year)
            text += std::string("-") + long_to_string(e.last_year);
        return text;
    };
    write_table(file, {"history_sl_rookies_batting_", "Batting Stats"}, entries, false, std::string(),
                [&](TEMPLATES_ENGINE* line, const ENTRY& e)
                {
                    set_player(line, *e.player);
                    line->set_value("FromTo", from_to(e).c_str());
                    fill_batting(line, e.batting);
                });
    // The count covers both tables, as the batting table above was given none: 12 batters and 5
    // pitchers close here with "17 Players".
    write_table(file, {"history_sl_rookies_pitching_", "Pitching Stats"}, entries, true,
                std::string(long_to_string(static_cast<int32_t>(entries.size()))) + " Players",
                [&](TEMPLATES_ENGINE* line, const ENTRY& e)
                {
                    set_player(line, *e.player);
                    line->set_value("FromTo", from_to(e).c_str());
                    fill_pitching(line, e.pitching);
                });
    return true;
}

bool make_history_sub_league_draft(DATA_FILE* file, int32_t league_id, int32_t sub_league, int32_t year)
{
    using namespace history_sl_newcomers_pages_impl;
    LEAGUE* league = nullptr;
    if (!open_page(file, league_id, sub_league, year, SL_PAGE_DRAFT, "Drafted Players", &league))
        return false;
    PTRARRAY chosen(10);
    for (int32_t i = 0; i < db->players.count; ++i)
    {
        auto* player = static_cast<PLAYER*>(db->players.items[i]);
        if (player != nullptr && player->draft_league_id == league_id && player->draft_year == year)
            chosen.add(player);
    }
    // Round and pick, equal slots by name from Z to A.
    chosen.sort(compare_players_by_draft_slot, 1);
    const std::vector<ENTRY> entries = gather(chosen, league_id, true);
    // Counted ahead because the batters' table needs its count before the pitchers are written.
    // Each entry falls to exactly one table, so with 40 drafted and 18 pitchers the batters are
    // 22.
    int32_t pitchers = 0;
    for (const ENTRY& e : entries)
        pitchers += e.player->position == PITCHER ? 1 : 0;
    const int32_t batters = static_cast<int32_t>(entries.size()) - pitchers;
    // Fills the cells that both draft tables share. The club is the one that drafted him, under
    // its abbreviation of the draft year, and a blank when that club is not found. The two class
    // values set minor-league totals apart from league totals.
    auto set_pick = [&](TEMPLATES_ENGINE* line, const ENTRY& e)
    {
        line->set_value("Rd", uchar_to_string(e.player->draft_round));
        line->set_value("Pick", uchar_to_string(e.player->draft_pick));
        const TEAM* team = db->get_team(e.player->draft_team_id);
        line->set_escaped_value("By", team != nullptr ? team->get_abbr_in_year(year).c_str() : " ");
        set_player(line, *e.player);
        line->set_value("COLOR", e.minor ? "m" : "s");
        line->set_value("LINKCLASS", e.minor ? "m" : "a1");
    };
    write_table(file, {"history_sl_drafted_batters_", "Batters"}, entries, false,
                std::string(long_to_string(batters)) + " Batters Drafted",
                [&](TEMPLATES_ENGINE* line, const ENTRY& e)
                {
                    set_pick(line, e);
                    fill_batting(line, e.batting);
                });
    write_table(file, {"history_sl_drafted_pitchers_", "Pitchers"}, entries, true,
                std::string(long_to_string(pitchers)) + " Pitchers Drafted",
                [&](TEMPLATES_ENGINE* line, const ENTRY& e)
                {
                    set_pick(line, e);
                    fill_pitching(line, e.pitching);
                });
    return true;
}
