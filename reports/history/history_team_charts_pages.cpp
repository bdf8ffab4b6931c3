/*
 * Fills cached templates for one club's pitching, positional and draft tables and appends them to
 * the output file. Each page writes menus and title through write_head, then walks its years
 * upwards, one band of alternating shade per year. Season totals are computed into fields of the
 * TEAM and PLAYER objects themselves, so they have to be read before the next computation
 * overwrites them. The pitching and positional charts get their players from YEAR_CANDIDATES,
 * while the draft page scans the whole player list for each year.
 */
#include "reports/history/history_team_charts_pages.h"

#include <algorithm>
#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/people/person_comparators.h"
#include "model/players/basic_batting_stats.h"
#include "model/players/basic_pitching_stats.h"
#include "model/players/player.h"
#include "model/players/player_comparators.h"
#include "model/teams/team.h"
#include "model/teams/team_history.h"
#include "model/world/league.h"
#include "platform/ptrarray.h"
#include "reports/history/history_page_blocks.h"
#include "reports/history/history_site_links.h"
#include "reports/history/history_team_pages.h"
#include "text/template_cache.h"
#include "text/templates_engine.h"
#include "util/number_texts.h"

namespace history_team_charts_pages_impl
{
// Arguments for the totalling calls: 0 and -1 mean no restriction by league, level or sub-league.
// PITCHER is different, a value of PLAYER::position that the positional chart leaves out.
constexpr int32_t ANY_LEAGUE = 0, OVERALL_SPLIT = 1, ANY_LEVEL = 0, ANY_SUB_LEAGUE = -1, PITCHER = 1;
// These counts are tied to field names: SP1 to SP5, BP1 to BP3, Data1 to Data5 and P0 to P7.
// Changing one needs matching fields in the templates and, for the pitchers, in the list of names
// that are blanked.
constexpr int32_t STARTERS = 5, BULLPEN = 3, DRAFTEES_PER_LINE = 5, POSITIONS = 8;
// A non-breaking space, so that an empty table cell still has content. It goes in through
// set_value, because escaping would turn the ampersand into visible text.
constexpr const char* BLANK = "&#160;";

// Callers test the result for null and leave out the part of the page whose template could not be
// had.
TEMPLATES_ENGINE* take(const std::string& name)
{
    return get_template(name.c_str(), true, TEMPLATE_KIND_REPORT);
}

// Clears before appending, so that values set during an earlier use of the same template do not
// show up here.
void append_cleared(TEMPLATES_ENGINE* t, DATA_FILE* file)
{
    if (t == nullptr)
        return;
    t->clear_values();
    append_history_block(t, file);
}

// What write_head found out, for the caller's year loop. The pointers refer to objects held by the
// database, and both years are inclusive.
struct TEAM_PAGE
{
    TEAM* team = nullptr;
    LEAGUE* league = nullptr;
    int32_t first = 0;
    int32_t last = 0;
};

// All checks come before the first output, so false means that neither the file nor the page
// structure was touched. The kind is handed to both team menus.
bool write_head(DATA_FILE* file, int32_t team_id, int32_t kind, const char* caption, const char* suffix_year,
                TEAM_PAGE* page)
{
    TEAM* team = db != nullptr && team_id > 0 ? db->get_team(team_id) : nullptr;
    LEAGUE* league = team != nullptr ? db->get_league(team->league_id) : nullptr;
    if (file == nullptr || team == nullptr || league == nullptr)
        return false;
    page->team = team;
    page->league = league;
    page->first = team->get_first_year(0);
    page->last = team->get_last_year(0, team->deleted == 0);
    add_history_menu(file, league->league_id);
    add_team_menu(file, league, team, kind, 0);
    // Without a given year the submenu suffix uses the club's first one, so a club that began in
    // 1998 gets "_1998".
    const std::string suffix =
        "_" + (suffix_year != nullptr ? std::string(suffix_year) : std::to_string(page->first));
    add_team_sub_menu(file, league, team, kind, suffix.c_str(), false);
    add_team_title(file, team, caption, 0);
    return true;
}

const TEAM_HISTORY* season_of(const TEAM& team, int32_t year)
{
    // Empty entries are skipped and the first match wins. A year without an entry gives null,
    // which callers have to expect.
    for (int32_t i = 0; i < team.team_histories.count; ++i)
        if (const auto* s = static_cast<const TEAM_HISTORY*>(team.team_histories.items[i]);
            s && s->year == year)
            return s;
    return nullptr;
}

// The year's record as "W-L", from the year's figures the club works out.
std::string record_text(TEAM* team, int32_t year)
{
    // compute_year_stats leaves its result in work_record, which the next call for another year
    // replaces. The text is therefore built at once: 92 wins and 70 losses become "92-70".
    team->compute_year_stats(year);
    return std::string(long_to_string(team->work_record.w)) + "-" + long_to_string(team->work_record.l);
}

// Who had a batting or pitching line with the club, by year, in the database's order:
// one walk over the players serves every year of a chart.
class YEAR_CANDIDATES
{
  public:
    // first_year is set in the initializer list because note_years already subtracts it while the
    // body runs.
    YEAR_CANDIDATES(int32_t team_id, int32_t first, int32_t last) : first_year(first)
    {
        // One list per year, both ends included: 1990 to 1993 gives four. A last year before the
        // first gives none instead of a huge unsigned size.
        by_year.resize(static_cast<size_t>(std::max(last - first + 1, 0)));
        for (int32_t i = 0; i < db->players.count; ++i)
        {
            auto* player = static_cast<PLAYER*>(db->players.items[i]);
            if (player == nullptr || !player->has_stats_record_with_team(team_id))
                continue;
            // The years are gathered per player first, so that a man with several lines in a year,
            // or with both batting and pitching lines, enters that year's list once.
            std::vector<int32_t> years;
            note_years<BASIC_BATTING_STATS>(player->yearly_batting_records, team_id, &years);
            note_years<BASIC_PITCHING_STATS>(player->yearly_pitching_records, team_id, &years);
            // No bounds check is needed, since note_years passes on only years that have a list.
            for (int32_t year : years)
                by_year[static_cast<size_t>(year - first_year)].push_back(player);
        }
    }
    // The reference points into this object or to a shared empty list, so a year outside the range
    // simply yields no players.
    const std::vector<PLAYER*>& of(int32_t year) const
    {
        static const std::vector<PLAYER*> none;
        const int32_t at = year - first_year;
        return at >= 0 && at < static_cast<int32_t>(by_year.size()) ? by_year[static_cast<size_t>(at)] : none;
    }

  private:
    // Works for both record types because it reads only team_id and year from a line.
    template <typename LINE>
    void note_years(const PTRARRAY& records, int32_t team_id, std::vector<int32_t>* years)
    {
        for (int32_t i = 0; i < records.count; ++i)
        {
            const auto* line = static_cast<const LINE*>(records.items[i]);
            if (line == nullptr || line->team_id != team_id)
                continue;
            // With 1990 as first year, a line of 1993 gets index 3. Lines before the first or
            // after the last year fail the range test and are dropped.
            const int32_t at = line->year - first_year;
            if (at >= 0 && at < static_cast<int32_t>(by_year.size()) &&
                std::find(years->begin(), years->end(), line->year) == years->end())
                years->push_back(line->year);
        }
    }

    int32_t first_year;
    std::vector<std::vector<PLAYER*>> by_year;
};

// Highest key first; equal keys by name A to Z, equal names the larger id first.
template <typename KEY> void sort_by(std::vector<PLAYER*>* players, KEY key)
{
    // The keys read the players' working totals at the moment of sorting, so the totals for the
    // wanted year or position must already be in place.
    std::stable_sort(players->begin(), players->end(),
                     [&](const PLAYER* a, const PLAYER* b)
                     {
                         const int32_t ka = key(*a), kb = key(*b);
                         if (ka != kb)
                             return ka > kb;
                         // The strict "less than zero" makes equal players compare false both
                         // ways, as the sort requires.
                         return compare_players_by_name(a, b, 0) < 0;
                     });
}

// Used for the chart rows and for the draft page's year cell. It must follow clear_values on the
// same template, which would wipe these fields.
void set_year_cells(TEMPLATES_ENGINE* line, int32_t year, int32_t team_id, const std::string& text)
{
    line->set_value("Year", long_to_string(year));
    line->set_value("Team_ID", long_to_string(team_id));
    line->set_value("Text", text.c_str());
}
} // namespace history_team_charts_pages_impl

// For each year, totals every candidate's pitching with the club, then sorts the same list by
// starts, saves and games in turn to fill the row's three groups of cells.
int make_history_team_starters_pitchers(DATA_FILE* file, int32_t team_id)
{
    using namespace history_team_charts_pages_impl;
    TEAM_PAGE page;
    if (!write_head(file, team_id, 4, "Pitching Staff Chart", nullptr, &page))
        return 0;
    const std::string base = "history_team_starters_pitchers_";
    TEMPLATES_ENGINE* line = take(base + "line.tpl");
    TEMPLATES_ENGINE* player_cell = take(base + "player.tpl");
    append_cleared(take(base + "table_start.tpl"), file);
    append_cleared(take(base + "headline.tpl"), file);
    const YEAR_CANDIDATES candidates(team_id, page.first, page.last);
    bool shade = true;
    // If the row or player template is missing no rows are written, but the table's frame and the
    // hint still are, and the result is still 1.
    for (int32_t year = page.first; line != nullptr && player_cell != nullptr && year <= page.last; ++year)
    {
        const TEAM_HISTORY* season = season_of(*page.team, year);
        const std::string text = record_text(page.team, year);
        std::vector<PLAYER*> pitchers;
        for (PLAYER* p : candidates.of(year))
        {
            // Puts the year's totals with this club into p->pitching_stats, which the filter, the
            // three sorts and the cell texts below all read.
            p->total_pitching_stats_for_year(year, ANY_LEAGUE, team_id, OVERALL_SPLIT, ANY_SUB_LEAGUE,
                                             ANY_LEVEL);
            // Candidates also include men with only a batting line that year, and this drops them.
            if (p->pitching_stats.g >= 1)
                pitchers.push_back(p);
        }
        line->clear_values();
        if (shade)
            line->set_value("CLASS", "g");
        // Slots nobody fills read as a blank cell.
        for (int32_t d = 0; d <= 10; ++d)
            line->set_value(("Data" + std::to_string(d)).c_str(), BLANK);
        for (const char* slot : {"SP1", "SP2", "SP3", "SP4", "SP5", "C", "BP1", "BP2", "BP3"})
            line->set_value(slot, BLANK);
        set_year_cells(line, year, team_id, text);
        // One template serves all player cells, so its buffer is copied into a string before the
        // next cell clears it.
        auto cell = [&](const PLAYER& p, const std::string& data)
        {
            player_cell->clear_values();
            if (shade)
                player_cell->set_value("CLASS", "g");
            player_cell->set_value("Player_ID", long_to_string(p.id));
            player_cell->set_escaped_value("Player_Name", p.get_last_name());
            player_cell->set_value("Data", data.c_str());
            return std::string(player_cell->get_work_buffer());
        };
        auto era = [](const PLAYER& p) { return std::string(double_to_string_2(p.pitching_stats.era)); };
        // Each of the three sorts reorders the whole list and removes nobody, so one pitcher can
        // fill a starter cell, the saves cell and a bullpen cell in the same row.
        sort_by(&pitchers, [](const PLAYER& p) { return p.pitching_stats.gs; });
        for (size_t i = 0; i < pitchers.size() && i < STARTERS; ++i)
        {
            const PLAYER& p = *pitchers[i];
            const std::string data = std::string(long_to_string(p.pitching_stats.w)) + "-" +
                                     long_to_string(p.pitching_stats.l) + ", " + era(p);
            line->set_value(("SP" + std::to_string(i + 1)).c_str(), cell(p, data).c_str());
        }
        sort_by(&pitchers, [](const PLAYER& p) { return p.pitching_stats.s; });
        // front() on an empty vector is undefined, so a year without pitchers has to keep its
        // blank cell.
        if (!pitchers.empty())
        {
            const PLAYER& p = *pitchers.front();
            line->set_value(
                "C", cell(p, std::string(long_to_string(p.pitching_stats.s)) + " SV, " + era(p)).c_str());
        }
        sort_by(&pitchers, [](const PLAYER& p) { return p.pitching_stats.g; });
        for (size_t i = 0; i < pitchers.size() && i < BULLPEN; ++i)
        {
            const PLAYER& p = *pitchers[i];
            line->set_value(
                ("BP" + std::to_string(i + 1)).c_str(),
                cell(p, std::string(long_to_string(p.pitching_stats.g)) + " G, " + era(p)).c_str());
        }
        // Playoff years get bold markup. A year with no history entry is shown like one without
        // playoffs.
        if (season != nullptr && season->made_playoffs != 0)
        {
            line->set_value("LINKCLASS", "bold");
            line->set_value("BOLD", "b");
        }
        else
            line->set_value("LINKCLASS", "a1");
        append_history_block(line, file);
        shade = !shade;
    }
    append_cleared(take(base + "table_end.tpl"), file);
    add_history_hint(file,
                     "Top 5 pitchers in Games Started, Top pitcher in Saves  and Top 3 pitchers in Games");
    return 1;
}

// For each year and fielding slot, totals the non-pitchers' fielding at that position and takes
// the one with the most games. The regulars found also feed the shading and the player counts in
// the table's last row.
int make_history_team_starters_positional(DATA_FILE* file, int32_t team_id)
{
    using namespace history_team_charts_pages_impl;
    TEAM_PAGE page;
    if (!write_head(file, team_id, 3, "Positional Chart", nullptr, &page))
        return 0;
    const std::string base = "history_team_starters_positional_";
    TEMPLATES_ENGINE* line = take(base + "line.tpl");
    TEMPLATES_ENGINE* player_cell = take(base + "player.tpl");
    append_cleared(take(base + "table_start.tpl"), file);
    append_cleared(take(base + "headline.tpl"), file);
    // Ids of the different regulars each slot has had over all years. A man who returns after a
    // gap is found here and not counted again.
    std::vector<int32_t> distinct[POSITIONS];
    const PLAYER* previous[POSITIONS] = {};
    bool slot_shade[POSITIONS] = {};
    const YEAR_CANDIDATES candidates(team_id, page.first, page.last);
    bool shade = true;
    for (int32_t year = page.first; line != nullptr && player_cell != nullptr && year <= page.last; ++year)
    {
        const std::string text = record_text(page.team, year);
        std::vector<PLAYER*> fielders;
        for (PLAYER* p : candidates.of(year))
            if (p->position != PITCHER)
                fielders.push_back(p);
        // Starts out null for each year, so a year without fielders leaves its cells blank.
        const PLAYER* regular[POSITIONS] = {};
        for (int32_t slot = 0; slot < POSITIONS && !fielders.empty(); ++slot)
        {
            // Slot 0 asks for position code 2 and slot 7 for code 9. Each pass overwrites
            // fielding_stats, so the slot's regular must be picked before the next slot is
            // totalled. Nobody leaves the list, so one man can be the regular in several slots.
            for (PLAYER* p : fielders)
                p->total_fielding_stats_for_year(year, ANY_LEAGUE, team_id, slot + 2, ANY_SUB_LEAGUE);
            sort_by(&fielders, [](const PLAYER& p) { return p.fielding_stats.g; });
            regular[slot] = fielders.front();
            std::vector<int32_t>& ids = distinct[slot];
            if (std::find(ids.begin(), ids.end(), regular[slot]->id) == ids.end())
                ids.push_back(regular[slot]->id);
        }
        line->clear_values();
        if (shade)
            line->set_value("CLASS", "g");
        // All slot shades start false with no previous regular, so regulars A, A, B give shaded,
        // shaded, plain. A year without a regular counts as a change too.
        for (int32_t slot = 0; slot < POSITIONS; ++slot)
        {
            // The shade changes with every change of regular and holds while he stays.
            if (regular[slot] != previous[slot])
                slot_shade[slot] = !slot_shade[slot];
            previous[slot] = regular[slot];
            line->set_value((std::string("P").append(std::to_string(slot))).c_str(), BLANK);
        }
        set_year_cells(line, year, team_id, text);
        for (int32_t slot = 0; slot < POSITIONS; ++slot)
        {
            if (regular[slot] == nullptr)
                continue;
            player_cell->clear_values();
            player_cell->set_value("Player_ID", long_to_string(regular[slot]->id));
            player_cell->set_escaped_value("Player_Name", regular[slot]->get_last_name());
            line->set_value((std::string("P").append(std::to_string(slot))).c_str(), player_cell->get_work_buffer());
            if (slot_shade[slot])
                line->set_value((std::string("CLASS").append(std::to_string(slot))).c_str(), "g");
        }
        append_history_block(line, file);
        shade = !shade;
    }
    if (TEMPLATES_ENGINE* end = take(base + "table_end.tpl"))
    {
        end->clear_values();
        // Both end years count: 1998 to 2003 reads "6 years".
        end->set_value("Years", (std::string(long_to_string(page.last - page.first + 1)) + " years").c_str());
        for (int32_t slot = 0; slot < POSITIONS; ++slot)
            end->set_value(
                ("NP" + std::to_string(slot)).c_str(),
                (std::string(long_to_string(static_cast<int32_t>(distinct[slot].size()))) + " players")
                    .c_str());
        append_history_block(end, file);
    }
    return 1;
}

// Collects each year's draftees from the full player list, sorts them by draft slot and lays them
// out five to a row, with the year cell on the first row only.
int make_history_team_draft_history(DATA_FILE* file, int32_t team_id)
{
    using namespace history_team_charts_pages_impl;
    TEAM* team = db != nullptr && team_id > 0 ? db->get_team(team_id) : nullptr;
    LEAGUE* league = team != nullptr ? db->get_league(team->league_id) : nullptr;
    if (file == nullptr || team == nullptr || league == nullptr)
        return 0;
    // The years run over the league's seasons, not the club's own range that write_head puts into
    // the page structure.
    const int32_t first = league->get_first_season_year();
    const int32_t last = league->season_year;
    TEAM_PAGE page;
    // The result needs no test, because the same conditions were checked above. The submenu suffix
    // here carries the league's current season.
    write_head(file, team_id, 2, "Draft History", std::to_string(last).c_str(), &page);
    TEMPLATES_ENGINE* line = take("history_team_draft_line.tpl");
    TEMPLATES_ENGINE* year_cell = take("history_team_draft_year.tpl");
    TEMPLATES_ENGINE* player_cell = take("history_team_draft_player.tpl");
    append_cleared(take("history_team_draft_table_start.tpl"), file);
    append_cleared(take("history_team_draft_headline.tpl"), file);
    bool shade = true;
    for (int32_t year = first;
         line != nullptr && year_cell != nullptr && player_cell != nullptr && year <= last; ++year)
    {
        const std::string text = record_text(team, year);
        // Holds borrowed pointers for this year only; the players stay with the database.
        PTRARRAY drafted(10);
        for (int32_t i = 0; i < db->players.count; ++i)
        {
            auto* p = static_cast<PLAYER*>(db->players.items[i]);
            if (p != nullptr && p->draft_team_id == team_id && p->draft_year == year)
                drafted.add(p);
        }
        // Round, then pick, both rising; equal slots by name.
        drafted.sort(compare_players_by_draft_slot, 1);
        // Number of player cells filled in the open row; 0 means that no row is open.
        int32_t place = 0;
        // Resets the shared row template, so it must run before a row's first player is set and
        // only after the previous row was appended.
        auto open_line = [&](bool first_of_year)
        {
            line->clear_values();
            if (shade)
                line->set_value("CLASS", "g");
            for (int32_t d = 0; d <= DRAFTEES_PER_LINE; ++d)
                line->set_value(("Data" + std::to_string(d)).c_str(), BLANK);
            if (first_of_year)
            {
                year_cell->clear_values();
                set_year_cells(year_cell, year, team_id, text);
                line->set_value("Data0", year_cell->get_work_buffer());
            }
        };
        // With seven draftees, the fifth completes a row and resets place to 0. The sixth opens a
        // second row without a year cell, and after the loop place is 2, so that row is appended
        // with Data3 to Data5 blank.
        for (int32_t i = 0; i < drafted.count; ++i)
        {
            if (place == 0)
                open_line(i == 0);
            const auto* p = static_cast<const PLAYER*>(drafted.items[i]);
            player_cell->clear_values();
            player_cell->set_value("Player_ID", long_to_string(p->id));
            player_cell->set_escaped_value("Player_Name", p->get_short_name(true).c_str());
            player_cell->set_value("Pick", long_to_string(p->draft_round));
            line->set_value(("Data" + std::to_string(++place)).c_str(), player_cell->get_work_buffer());
            if (place == DRAFTEES_PER_LINE)
            {
                append_history_block(line, file);
                place = 0;
            }
        }
        // Exactly five or ten draftees leave place at 0 and add no empty row. A year without
        // draftees writes no row at all.
        if (place > 0)
            append_history_block(line, file);
        // The shade flips per year and not per row, so all rows of one draft share it.
        shade = !shade;
    }
    append_cleared(take("history_team_draft_table_end.tpl"), file);
    return 1;
}
