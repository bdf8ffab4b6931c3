/*
 * Fills report templates with the winners stored in a league's archived seasons and appends them
 * to an open page. The table pages share one path: find the league and sub-league, write menu and
 * title, then the table's start, a row per archived year and the table's end. Winners are stored
 * as player ids, and on the season and custom award pages a winner's line is worked out by
 * totalling that year into the player's own working stats, so it must be read before the next
 * total. The awards index opens the same way but writes links instead of a table.
 */
#include "reports/history/history_award_pages.h"

#include <string>

#include "model/database/database.h"
#include "model/players/player.h"
#include "model/teams/team.h"
#include "model/world/league.h"
#include "model/world/league_history.h"
#include "model/world/sub_league.h"
#include "reports/frame/report_page_frame.h"
#include "reports/history/history_page_blocks.h"
#include "reports/history/history_site_links.h"
#include "text/template_cache.h"
#include "text/templates_engine.h"
#include "util/number_texts.h"

namespace history_award_pages_impl
{
constexpr int32_t OVERALL_SPLIT = 1, ANY_TEAM = 0, ANY_LEVEL = 0;
// The league's own award is named by its stored custom_award_name (the setup's "Custom Award
// Name"); empty, the league has none.
constexpr const char* POSITION_PREFIXES[10] = {"", "P", "C", "1B", "2B", "3B", "SS", "LF", "CF", "RF"};

// The result can be null, and the callers test it before use: a missing template drops its part of
// the page, not the whole page.
TEMPLATES_ENGINE* take(const char* name)
{
    return get_template(name, true, TEMPLATE_KIND_REPORT);
}

std::string whole(int32_t n)
{
    return long_to_string(n);
}

// Scans the history list from the front, passing over null entries, and returns the first one of
// that year. A year without an entry gives null, and the page loops then write no row for it.
const LEAGUE_HISTORY* find_season(const LEAGUE& league, int32_t year)
{
    for (int32_t i = 0; i < league.history.count; ++i)
        if (const auto* s = static_cast<const LEAGUE_HISTORY*>(league.history.items[i]); s != nullptr && s->year == year)
            return s;
    return nullptr;
}

// The league and its sub-league entry, or null when either is missing.
const SUB_LEAGUE* find_entry(LEAGUE** league, int32_t league_id, int32_t sub_league)
{
    *league = db != nullptr && league_id > 0 ? db->get_league(league_id) : nullptr;
    // The index is tested against the list before get_sub_league is asked. *league is already set
    // here, so on a null result the caller must go by the returned entry, not by the league.
    if (*league == nullptr || sub_league < 0 || sub_league >= (*league)->sub_leagues.count)
        return nullptr;
    return (*league)->get_sub_league(sub_league);
}

// A column that shades the cells of one winner's run alike and changes at each new one.
struct WINNER_SHADE
{
    // No winner is expected to have id -1, so the first id counts as a change and turns the shade
    // on. Ids 5, 5, 8 give "g", "g", "".
    int32_t last_id = -1;
    bool on = false;
    // Call it once per filled cell and in row order, since the answer depends on the id passed
    // before.
    const char* next(int32_t id)
    {
        if (id != last_id)
            on = !on;
        last_id = id;
        return on ? "g" : "";
    }
};

void write_head(DATA_FILE* file, const LEAGUE& league, const char* title, const std::string& subtitle)
{
    add_history_menu(file, league.league_id);
    add_history_title_and_subtitle(file, title, subtitle.c_str());
}

// Call it after clear_values, which would otherwise wipe these ids. The sub-league's place in the
// list is written as its id, and the abbreviation is escaped because it is free text.
void set_row_ids(TEMPLATES_ENGINE* line, const LEAGUE& league, const SUB_LEAGUE& entry, int32_t sub_league,
                 int32_t year)
{
    line->set_value("YEAR", whole(year).c_str());
    line->set_value("SUB_LEAGUE_ID", whole(sub_league).c_str());
    line->set_escaped_value("SUB_LEAGUE_ABBR", entry.abbr.c_str());
    line->set_value("LEAGUE_ID", whole(league.league_id).c_str());
}

// One award cell: the winner's season in the sub-league, his club and his line.
bool fill_award_cell(TEMPLATES_ENGINE* line, int32_t n, int32_t winner_id, bool pitching_line, int32_t league_id,
                     int32_t sub_league, int32_t year)
{
    // A missing winner returns false before any value is set, so his cell stays as clear_values
    // left it and the caller knows not to advance the column's shade.
    PLAYER* player = db->get_player(winner_id);
    if (player == nullptr)
        return false;
    const std::string suffix = whole(n);
    int32_t team_id = 0;
    std::string text;
    if (pitching_line)
    {
        // The total lands in the player's working pitching_stats, replacing what was there. The
        // club and the text must therefore be taken from it at once; a player who wins two awards
        // in a year is simply totalled again for the second cell.
        player->total_pitching_stats_for_year(year, league_id, ANY_TEAM, OVERALL_SPLIT, sub_league, ANY_LEVEL);
        team_id = player->pitching_stats.team_id;
        text = get_award_pitching_text(*player);
    }
    else
    {
        player->total_batting_stats_for_year(year, league_id, ANY_TEAM, OVERALL_SPLIT, sub_league, ANY_LEVEL);
        team_id = player->batting_stats.team_id;
        text = get_award_batting_text(*player);
    }
    line->set_value(("TEXT" + suffix).c_str(), text.c_str());
    // Without a club the two team fields get a single space instead of a value. With one, the
    // abbreviation is that of the award year, so a club that was renamed later shows as it was
    // then.
    const TEAM* team = team_id != 0 ? db->get_team(team_id) : nullptr;
    line->set_value(("TEAM_ID" + suffix).c_str(), team != nullptr ? whole(team->team_id).c_str() : " ");
    line->set_escaped_value(("TEAM_NAME" + suffix).c_str(), team != nullptr ? team->get_abbr_in_year(year).c_str() : " ");
    line->set_value(("PLAYER_ID" + suffix).c_str(), whole(player->id).c_str());
    line->set_escaped_value(("PLAYER_NAME" + suffix).c_str(), player->get_full_name(false).c_str());
    return true;
}

void write_table_end(TEMPLATES_ENGINE* end, DATA_FILE* file)
{
    if (end == nullptr)
        return;
    end->clear_values();
    // The end template has fields for totals that these pages don't use; they are blanked here.
    for (const char* name : {"YEARS", "TEXT1", "TEXT2", "TEXT3"})
        end->set_value(name, "");
    append_history_block(end, file);
}

// The season-award and custom-award pages: `columns` winner slots per row.
int write_award_page(DATA_FILE* file, int32_t league_id, int32_t sub_league, bool custom)
{
    // Both award pages run through here, and `custom` picks the templates, the heading names and
    // the number of winner cells: one for the custom award, three for the season awards. Nothing
    // is written before the check of file and entry, so 0 means an untouched page. After that the
    // result is 1 even when a template is missing.
    LEAGUE* league = nullptr;
    const SUB_LEAGUE* entry = find_entry(&league, league_id, sub_league);
    if (file == nullptr || entry == nullptr)
        return 0;
    write_head(file, *league, entry->name.c_str(), "Award Winners");
    TEMPLATES_ENGINE* start = take(custom ? "history_sl_custom_award_winners_table_start.tpl"
                                          : "history_sl_all_award_winners_table_start.tpl");
    TEMPLATES_ENGINE* end = take(custom ? "history_sl_custom_award_winners_table_end.tpl"
                                        : "history_sl_all_award_winners_table_end.tpl");
    TEMPLATES_ENGINE* line =
        take(custom ? "history_sl_custom_award_winners_line.tpl" : "history_sl_all_award_winners_line.tpl");
    if (start != nullptr)
    {
        // Award names are the league's own free text, so they go in escaped.
        start->clear_values();
        if (custom)
            start->set_escaped_value("CustomPlayer", league->custom_award_name.c_str());
        else
        {
            start->set_escaped_value("MostValuablePlayer", league->hitter_award_name.c_str());
            start->set_escaped_value("MostValuablePitcher", league->pitcher_award_name.c_str());
            start->set_escaped_value("RookieoftheYear", league->rookie_award_name.c_str());
        }
        append_history_block(start, file);
    }
    // Separate shades for the first two columns, as a run of one winner in the first must not
    // disturb the second. The rookie column has none.
    WINNER_SHADE shades[2];
    bool row_shade = true;
    const int32_t last = league->get_season_year();
    // Years run upward and include the league's current season year, which gets a row only if it
    // is already archived. A null line template ends the loop before the first pass.
    for (int32_t year = league->get_first_season_year(); line != nullptr && year <= last; ++year)
    {
        const LEAGUE_HISTORY* season = find_season(*league, year);
        if (season == nullptr)
            continue;
        line->clear_values();
        set_row_ids(line, *league, *entry, sub_league, year);
        const int32_t s = sub_league < LEAGUE_HISTORY_SUB_LEAGUES ? sub_league : 0;
        if (custom)
        {
            // The custom award can go to a pitcher or a hitter, so the player's position decides
            // which line is shown: 1 gives the pitching line, any other the batting line.
            const int32_t id = season->custom_award_id[s];
            const PLAYER* p = db->get_player(id);
            if (fill_award_cell(line, 1, id, p != nullptr && p->position == 1, league_id, sub_league, year))
                line->set_value("COLOR1", shades[0].next(id));
        }
        else
        {
            const int32_t hitter = season->best_hitter_id[s];
            const int32_t pitcher = season->best_pitcher_id[s];
            const int32_t rookie = season->best_rookie_id[s];
            // The shade moves only when the cell was filled. With winners 7, none, 7 the third row
            // keeps the shade of the first.
            if (fill_award_cell(line, 1, hitter, false, league_id, sub_league, year))
                line->set_value("COLOR1", shades[0].next(hitter));
            if (fill_award_cell(line, 2, pitcher, true, league_id, sub_league, year))
                line->set_value("COLOR2", shades[1].next(pitcher));
            // A rookie can be of either kind too, so his position chooses the line as it does for
            // the custom award.
            const PLAYER* p = db->get_player(rookie);
            fill_award_cell(line, 3, rookie, p != nullptr && p->position == 1, league_id, sub_league, year);
        }
        // The row is written even if no winner was found, so an archived season never drops out of
        // the table.
        line->set_value("CLASS", next_line_class(row_shade));
        append_history_block(line, file);
    }
    write_table_end(end, file);
    return 1;
}
} // namespace history_award_pages_impl

namespace hapi = history_award_pages_impl;

// Reads batting_stats as they stand: total the wanted year into the player first, as
// fill_award_cell does.
std::string get_award_batting_text(const PLAYER& player)
{
    const BATTING_STATS& b = player.batting_stats;
    std::string text = double_to_string_3_no_lead_zero(b.avg);
    text += "/";
    text += double_to_string_3_no_lead_zero(b.obp);
    text += "/";
    text += double_to_string_3_no_lead_zero(b.slg);
    text += ", " + hapi::whole(b.hr) + " HR, " + hapi::whole(b.rbi) + " RBI, ";
    text += double_to_string_1_no_lead_zero(b.vorp);
    return text + " VORP";
}

// Needs pitching_stats totalled beforehand. The digit after the point in the innings is the count
// of thirds, not a decimal: ip 251 and ipf 1 print as 251.1.
std::string get_award_pitching_text(const PLAYER& player)
{
    const PITCHING_STATS& p = player.pitching_stats;
    std::string text = hapi::whole(p.w) + "-" + hapi::whole(p.l) + ", ";
    if (p.s > 0)
        text += hapi::whole(p.s) + " SV, ";
    text += double_to_string_2(p.era);
    text += " ERA, " + hapi::whole(p.ip) + "." + hapi::whole(p.ipf) + " IP, " + hapi::whole(p.k) + " K, ";
    text += double_to_string_1_no_lead_zero(p.vorp);
    return text + " VORP";
}

int make_history_sub_league_award_winners(DATA_FILE* file, int32_t league_id, int32_t sub_league)
{
    return hapi::write_award_page(file, league_id, sub_league, false);
}

int make_history_sub_league_custom_award_winners(DATA_FILE* file, int32_t league_id, int32_t sub_league)
{
    return hapi::write_award_page(file, league_id, sub_league, true);
}

// One row per archived season with nine fielders across, and no season stats, so the players'
// working totals are left alone. The subtitle is built from the league's own name for the award.
int make_history_sub_league_golden_glove_award_winners(DATA_FILE* file, int32_t league_id, int32_t sub_league)
{
    using namespace hapi;
    LEAGUE* league = nullptr;
    const SUB_LEAGUE* entry = find_entry(&league, league_id, sub_league);
    if (file == nullptr || entry == nullptr)
        return 0;
    write_head(file, *league, entry->name.c_str(), std::string(league->defense_award_name.c_str()) + " Winners");
    TEMPLATES_ENGINE* start = take("history_sl_golden_glove_award_winners_table_start.tpl");
    TEMPLATES_ENGINE* end = take("history_sl_golden_glove_award_winners_table_end.tpl");
    TEMPLATES_ENGINE* line = take("history_sl_golden_glove_award_winners_line.tpl");
    if (start != nullptr)
    {
        start->clear_values();
        append_history_block(start, file);
    }
    // Indexed by position 1 to 9, so slot 0 stays unused and a position's shade follows its own
    // run of winners.
    WINNER_SHADE shades[10];
    bool row_shade = true;
    const int32_t s = sub_league < LEAGUE_HISTORY_SUB_LEAGUES ? sub_league : 0;
    const int32_t last = league->get_season_year();
    for (int32_t year = league->get_first_season_year(); line != nullptr && year <= last; ++year)
    {
        const LEAGUE_HISTORY* season = find_season(*league, year);
        if (season == nullptr)
            continue;
        line->clear_values();
        set_row_ids(line, *league, *entry, sub_league, year);
        for (int32_t position = 1; position <= 9; ++position)
        {
            const int32_t id = season->best_fielder_id[s][position];
            const PLAYER* player = db->get_player(id);
            // A position without a known winner is left blank, and its shade waits for the next
            // winner found.
            if (player == nullptr)
                continue;
            // The prefix makes the field names: position 6 fills SS_ID, SS_NAME and SS_COLOUR. The
            // template has to use the same prefixes.
            const std::string prefix = POSITION_PREFIXES[position];
            line->set_value((prefix + "_ID").c_str(), whole(player->id).c_str());
            line->set_escaped_value((prefix + "_NAME").c_str(), player->get_short_name(true).c_str());
            line->set_value((prefix + "_COLOUR").c_str(), shades[position].next(id));
        }
        line->set_value("CLASS", next_line_class(row_shade));
        append_history_block(line, file);
    }
    if (end != nullptr)
    {
        end->clear_values();
        // The figure is the length of the history list, so 12 entries give "12 Years".
        end->set_value("YEARS", (whole(league->history.count) + " Years").c_str());
        for (int32_t position = 1; position <= 9; ++position)
            end->set_value((std::string(POSITION_PREFIXES[position]) + "_TEXT").c_str(), "");
        append_history_block(end, file);
    }
    return 1;
}

// Looks up the league itself instead of using find_entry, because the index belongs to no single
// sub-league.
int make_history_league_awards_index(DATA_FILE* file, int32_t league_id)
{
    using namespace hapi;
    LEAGUE* league = db != nullptr && league_id > 0 ? db->get_league(league_id) : nullptr;
    if (file == nullptr || league == nullptr)
        return 0;
    write_head(file, *league, league->name.c_str(), "Awards Index");
    TEMPLATES_ENGINE* line = take("history_league_awards_index_line.tpl");
    // The heading is already on the page by now, so the page counts as written.
    if (line == nullptr)
        return 1;
    // One template serves all the links, so it is cleared and refilled for each and must be
    // appended before the next call.
    auto link = [&](const std::string& target, const std::string& text)
    {
        line->clear_values();
        line->set_value("LINK", target.c_str());
        line->set_escaped_value("TEXT", text.c_str());
        append_history_block(line, file);
    };
    const std::string l = whole(league_id);
    for (int32_t i = 0; i < league->sub_leagues.count; ++i)
    {
        const SUB_LEAGUE* entry = league->get_sub_league(i);
        if (entry == nullptr)
            continue;
        // File names carry the league id and then the sub-league id: league 3 and sub-league 1
        // give sl_award_winners_3_1.html. They have to match the names under which the pages are
        // saved.
        const std::string s = whole(entry->sub_league_id);
        const std::string name = entry->name.c_str();
        link("sl_award_winners_" + l + "_" + s + ".html", name + " Award Winners");
        link("sl_golden_glove_award_winners_" + l + "_" + s + ".html",
             name + " " + league->defense_award_name.c_str() + " Winners");
        // A league without a custom award gets no link to that page.
        if (league->custom_award_name.length() > 0)
            link("sl_custom_award_winners_" + l + "_" + s + ".html",
                 name + " " + league->custom_award_name.c_str() + " Winners");
    }
    // Inductees are listed per league, so this link stands once, after the sub-leagues.
    link("league_" + l + "_hall_of_fame_inductees.html", "Hall of Fame Inductees");
    return 1;
}
