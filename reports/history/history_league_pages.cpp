/*
 * Writes the entry pages of the history section from the live world and the leagues' season
 * records. Each page function checks its arguments first and returns 0 with nothing written when
 * they do not hold, then appends menu, title and table blocks in page order. The year index works
 * line by line: it finds the season's record, decides which sub-leagues have figures, and fills
 * their columns in one shared line template. Those figures pass through totals kept in the LEAGUE
 * itself, so they have to be computed just before they are read.
 */
#include "reports/history/history_league_pages.h"

#include <string>

#include "model/database/database.h"
#include "model/teams/team.h"
#include "model/world/division.h"
#include "model/world/league.h"
#include "model/world/league_history.h"
#include "model/world/sub_league.h"
#include "model/world/world.h"
#include "reports/frame/report_page_frame.h"
#include "reports/history/history_page_blocks.h"
#include "reports/history/history_player_pages.h"
#include "reports/history/history_site_links.h"
#include "reports/history/history_team_pages.h"
#include "text/template_cache.h"
#include "text/templates_engine.h"
#include "util/baseball_code_texts.h"
#include "util/number_texts.h"

namespace history_league_pages_impl
{
// The slot of the last position code, from which a year line takes the sub-league's batting
// average.
constexpr int32_t REPORT_BATTING_TOTAL = LEAGUE_POSITION_CODES - 1;

TEMPLATES_ENGINE* take(const char* name)
{
    return get_template(name, true, TEMPLATE_KIND_REPORT);
}

// Accepts null so that the result of take can be passed straight in; a template that cannot be had
// then leaves out its block only.
void append_cleared(TEMPLATES_ENGINE* engine, DATA_FILE* file)
{
    if (engine == nullptr)
        return;
    engine->clear_values();
    append_history_block(engine, file);
}

// Returns the first record of the year, passing over empty slots. Null means that the year has no
// record, which played_in takes to be the running season.
const LEAGUE_HISTORY* find_season(const LEAGUE& league, int32_t year)
{
    for (int32_t i = 0; i < league.history.count; ++i)
    {
        const auto* season = static_cast<const LEAGUE_HISTORY*>(league.history.items[i]);
        if (season != nullptr && season->year == year)
            return season;
    }
    return nullptr;
}

// Whether a past season's sub-league had clubs: the seasons of a league's past are kept
// whole, with both sub-leagues, also before a sub-league played (the American League
// before 1901) or before the records hold any club (1871 to 1875), and such a sub-league
// has no figures to show. The running season (no record yet) has its clubs.
bool played_in(const LEAGUE_HISTORY* season, int32_t place)
{
    if (season == nullptr)
        return true;
    // A place past the season's own list counts as not played: a season recorded with one
    // sub-league gives false for place 1. After that, one division with one club is enough.
    const auto* sub = place < season->sub_leagues.count ? static_cast<const SUB_LEAGUE*>(season->sub_leagues.items[place])
                                                        : nullptr;
    for (int32_t d = 0; sub != nullptr && d < sub->divisions.count; ++d)
        if (const auto* division = static_cast<const DIVISION*>(sub->divisions.items[d]);
            division != nullptr && division->teams.count > 0)
            return true;
    return false;
}

// One sub-league's columns of a year line (the placeholders end in 1 or 2): its page
// of the year and, when the year has one, its champion; bold when he also won it all.
// A year without a champion shows a blank, never a link to a page no one writes.
void fill_sub_league_columns(TEMPLATES_ENGINE* line, LEAGUE& league, int32_t place, int32_t year)
{
    // The place counts from 0 and the placeholders from 1, so place 1 fills Lg2_Link, LgAvg2 and
    // LgERA2.
    const std::string n = std::to_string(place + 1);
    SUB_LEAGUE* sub_league = league.get_sub_league(place);
    // Leaves its result in position_batting_totals and working_pitching_totals of the league,
    // which is why the league is not const. Both are read further down, and the call for another
    // year or sub-league must not come in between.
    league.compute_season_totals(year, place);
    if (TEMPLATES_ENGINE* link = take("history_league_index_sub_league.tpl"))
    {
        link->set_value("League_ID", std::to_string(league.league_id).c_str());
        link->set_value("Lg_ID", std::to_string(place).c_str());
        link->set_value("Year", std::to_string(year).c_str());
        link->set_escaped_value("Lg_Abbr", get_history_sub_league_abbr(&league, sub_league));
        // The finished link is markup, so it goes in unescaped; the plain names inside it are
        // escaped when they are set.
        line->set_value(("Lg" + n + "_Link").c_str(), link->get_work_buffer());
    }
    line->set_value(("LgAvg" + n).c_str(),
                    double_to_string_3_no_lead_zero(league.position_batting_totals[REPORT_BATTING_TOTAL].avg));
    line->set_value(("LgERA" + n).c_str(), double_to_string_2(league.working_pitching_totals.era));
    const int32_t champion_id = league.get_sub_league_champion_of_year(year, place);
    const TEAM* champion = champion_id > 0 && db ? db->get_team(champion_id) : nullptr;
    TEMPLATES_ENGINE* link = champion ? take("history_league_index_champion.tpl") : nullptr;
    if (link == nullptr)
    {
        line->set_value(("Champion" + n + "_Link").c_str(), " ");
        return;
    }
    // The same club has to be champion of the sub-league and of the whole year to be shown bold,
    // which is what the hint under the table explains.
    link->set_value("LINKCLASS", league.get_champion_of_year(year) == champion_id ? "bold" : "a1");
    link->set_value("Champion_ID", std::to_string(champion_id).c_str());
    link->set_value("Year", std::to_string(year).c_str());
    link->set_escaped_value("Champion_Name", champion->get_name_in_year(year, true).c_str());
    line->set_value(("Champion" + n + "_Link").c_str(), link->get_work_buffer());
}
} // namespace history_league_pages_impl

int make_history_index(DATA_FILE* file)
{
    using namespace history_league_pages_impl;
    if (file == nullptr)
        return 0;
    add_history_title(file, "History League Index");
    append_cleared(take("history_index_table_start.tpl"), file);
    append_cleared(take("history_index_headline.tpl"), file);
    TEMPLATES_ENGINE* line = take("history_index_dataline.tpl");
    bool shade = true;
    // Without a world there are no rows, but the start and end of the table are still written and
    // the result is 1.
    const PTRARRAY* leagues = db && db->world ? &db->world->leagues : nullptr;
    for (int32_t i = 0; line && leagues && i < leagues->count; ++i)
    {
        const auto* league = static_cast<const LEAGUE*>(leagues->items[i]);
        if (league == nullptr || league->deleted)
            continue;
        line->clear_values();
        line->set_value("ID", std::to_string(league->league_id).c_str());
        line->set_escaped_value("Name", league->name.c_str());
        line->set_escaped_value("Level", get_league_level_string(league->league_level, false).c_str());
        line->set_value("FromTo", (std::to_string(league->get_first_season_year()) + "-" +
                                   std::to_string(league->get_season_year()))
                                      .c_str());
        // The parent is looked up only for an id above zero, and a league that is not found counts
        // as none; both parent fields are then empty.
        const LEAGUE* parent = league->parent_league_id > 0 ? db->get_league(league->parent_league_id) : nullptr;
        line->set_value("ParentLeagueID", parent ? std::to_string(parent->league_id).c_str() : "");
        line->set_escaped_value("ParentLeagueName", parent ? parent->name.c_str() : "");
        line->set_value("CLASS", next_line_class(shade));
        append_history_block(line, file);
    }
    append_cleared(take("history_index_table_end.tpl"), file);
    return 1;
}

int make_history_league_index(DATA_FILE* file, int32_t league_id)
{
    using namespace history_league_pages_impl;
    LEAGUE* league = db && league_id > 0 ? db->get_league(league_id) : nullptr;
    if (file == nullptr || league == nullptr)
        return 0;
    add_history_menu(file, league_id);
    add_history_title(file, (std::string(league->name.c_str()) + " History Index").c_str());
    add_team_menu(file, league, nullptr, 1, 0);
    KWEL_STRING no_letter;
    add_player_menu(file, league, no_letter, 1);
    append_cleared(take("history_league_index_table_start.tpl"), file);
    // The present number of sub-leagues selects the header and the line template for all years,
    // and both must be of the same kind for the columns to match. With more than two sub-leagues
    // only the first two have columns.
    const bool two = league->sub_leagues.count >= 2;
    append_cleared(take(two ? "history_league_index_header2.tpl" : "history_league_index_header1.tpl"), file);
    TEMPLATES_ENGINE* line = take(two ? "history_league_index_dataline2.tpl" : "history_league_index_dataline1.tpl");
    bool shade = true;
    const int32_t last = league->get_season_year();
    for (int32_t year = league->get_first_season_year(); line && year <= last; ++year)
    {
        line->clear_values();
        line->set_value("Year", std::to_string(year).c_str());
        // A league without sub-leagues shows its years alone; a sub-league without clubs
        // that year leaves its columns empty rather than show .000 and 0.00.
        const LEAGUE_HISTORY* season = find_season(*league, year);
        if (league->get_sub_league(0) != nullptr && played_in(season, 0))
            fill_sub_league_columns(line, *league, 0, year);
        // A past season can have had fewer sub-leagues than the league has now. Without a record
        // the present structure applies.
        const bool season_has_two = season == nullptr || season->sub_leagues.count >= 2;
        if (two && season_has_two && league->get_sub_league(1) != nullptr && played_in(season, 1))
            fill_sub_league_columns(line, *league, 1, year);
        line->set_value("CLASS", next_line_class(shade));
        append_history_block(line, file);
    }
    append_cleared(take("history_league_index_table_end.tpl"), file);
    const int32_t rounds = league->playoffs.max_round;
    // Rounds count from 1 and the names from 0, so a max_round of 3 reads round_names[2]. A number
    // outside the list, or a round without a name, leads to "World Championship" in the hint.
    const char* round_name =
        rounds >= 1 && rounds <= PLAYOFF_ROUNDS ? league->playoffs.round_names[rounds - 1].c_str() : "";
    const std::string hint =
        std::string("Bold indicates ") + (round_name[0] ? round_name : "World Championship") + " Champion";
    add_history_hint(file, hint.c_str());
    return 1;
}

// The year goes into the title as given and is not compared with the league's seasons. The
// sub-league has to be a real one, as its name is part of the title, so -1 is refused here.
int make_history_sub_league_division(DATA_FILE* file, int32_t league_id, int32_t sub_league, int32_t, int32_t year)
{
    LEAGUE* league = db && league_id > 0 ? db->get_league(league_id) : nullptr;
    if (file == nullptr || league == nullptr || sub_league < 0 || sub_league >= league->sub_leagues.count)
        return 0;
    const SUB_LEAGUE* entry = league->get_sub_league(sub_league);
    if (entry == nullptr)
        return 0;
    add_history_menu(file, league_id);
    add_history_title_and_subtitle(file, (std::to_string(year) + " " + entry->name.c_str()).c_str(),
                                   "Division History");
    return 1;
}
