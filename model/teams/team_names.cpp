// A team's report-page name, its HTML link, its in-text link tags, its names in past
// seasons, and the translation of its stored ids when a world template is loaded.
//
// Names and nicknames come from users, imports and other managers' team files, so they
// reach HTML escaped and reach link tags with the characters that would end or split a
// tag escaped.
#include <cstdio>

#include "model/database/game_result.h"
#include "model/world/league.h"
#include "model/players/player.h"
#include "model/teams/team.h"
#include "model/teams/draft_list.h"
#include "model/teams/team_history.h"
#include "model/people/scouting_report.h"
#include "model/world/template_id_map.h"
#include "util/tagged_text.h"

namespace team_names_impl
{
// The team module's name buffer: holds the last page name or link until the next call.
KWEL_STRING name_buffer("");

// The name Boston and id 12 give Boston:team#12 within angle brackets. Only the shown text is
// escaped, since the separators added here must stay readable as a tag.
KWEL_STRING make_tag(const KWEL_STRING& shown, int32_t team_id)
{
    KWEL_STRING tag("<");
    tag.append(get_link_markup_escaped_string(shown));
    tag.append(":team#");
    tag.append_long(team_id);
    tag.append(">");
    return tag;
}

// The space is added even when the nickname is empty; get_former_names compares only names joined
// this way, so they still match.
KWEL_STRING full_name(const KWEL_STRING& name, const KWEL_STRING& nickname)
{
    KWEL_STRING out(name.c_str());
    out.append(" ");
    out.append(nickname.c_str());
    return out;
}

// The two translate overloads let the same templates work with either kind of map. Both must be
// declared above the templates, or the calls inside those would not find them.
void translate(const TEAM_ID_LIST& list, int32_t& id)
{
    id = translate_team_map_id(list, id);
}

void translate(const TEMPLATE_ID_MAP* map, int32_t& id)
{
    id = TEMPLATE_ID_MAPS::map_id(map, id);
}

template <typename LIST> void translate_all(const LIST& list, int32_t* ids, int32_t count)
{
    for (int32_t i = 0; i < count; i++)
        translate(list, ids[i]);
}

// Only the player id changes; the fielding position of a spot is no id and stays.
template <typename LIST> void translate_spots(const LIST& list, TEAM_LINEUP_SPOT* spots)
{
    for (int32_t i = 0; i < TEAM_LINEUP_SPOTS; i++)
        translate(list, spots[i].player_id);
}
} // namespace team_names_impl

// The pointer leads into the shared buffer, so its text must be used or copied before the next
// call that builds a page name or link.
const char* get_team_name_buffer()
{
    return team_names_impl::name_buffer.c_str();
}

int32_t TEAM::get_html_file_name() const
{
    char text[40];
    int written = std::snprintf(text, sizeof(text), "team_%d.html", static_cast<int>(team_id));
    team_names_impl::name_buffer.assign(text);
    return written;
}

// Hands out a copy that outlives later changes of the buffer, though the call itself overwrites
// the buffer.
KWEL_STRING TEAM::get_report_file_name() const
{
    get_html_file_name();
    return KWEL_STRING(team_names_impl::name_buffer.c_str());
}

KWEL_STRING TEAM::get_html_link(bool with_nickname) const
{
    KWEL_STRING link("<a href=\"../teams/");
    // Replaces whatever the shared buffer held, so a pointer from make_html_link does not keep its
    // link across this call. The name is copied into the link at once.
    get_html_file_name();
    link.append(team_names_impl::name_buffer.c_str());
    link.append("\">");
    link.append(get_html_escaped_string(name));
    if (with_nickname && nickname.length() > 0)
    {
        link.append(" ");
        link.append(get_html_escaped_string(nickname));
    }
    link.append("</a>");
    return link;
}

const char* TEAM::make_html_link(bool with_nickname) const
{
    // The link is built in a string of its own because get_html_link uses the buffer for the file
    // name on the way. A caller that needs two links together should take them from get_html_link,
    // as the buffer keeps one.
    KWEL_STRING link = get_html_link(with_nickname);
    team_names_impl::name_buffer = link;
    return team_names_impl::name_buffer.c_str();
}

KWEL_STRING TEAM::get_link_markup(bool with_nickname, bool only_nickname) const
{
    KWEL_STRING shown("");
    // only_nickname takes precedence over with_nickname; a club without a nickname then shows its
    // name, so the link has text to click.
    if (only_nickname)
        shown.assign(nickname.length() > 0 ? nickname.c_str() : name.c_str());
    else
    {
        shown.assign(name.c_str());
        if (with_nickname && nickname.length() > 0)
        {
            shown.append(" ");
            shown.append(nickname.c_str());
        }
    }
    return team_names_impl::make_tag(shown, team_id);
}

KWEL_STRING TEAM::get_abbr_link_markup() const
{
    return team_names_impl::make_tag(abbr, team_id);
}

// Takes the first history of the year that has an abbreviation, then the current one, then a
// single space, so the result is never empty.
KWEL_STRING TEAM::get_abbr_in_year(int32_t year) const
{
    for (int32_t i = 0; i < team_histories.count; i++)
    {
        const TEAM_HISTORY* history = static_cast<const TEAM_HISTORY*>(team_histories.items[i]);
        if (history != nullptr && history->year == year && history->abbr.length() > 0)
            return KWEL_STRING(history->abbr.c_str());
    }
    if (abbr.length() > 0)
        return KWEL_STRING(abbr.c_str());
    return KWEL_STRING(" ");
}

// Lists the names in stored order, leaving out the current name and direct repeats. With the
// current name C, the seasons A, A, B, A give "A, B, A"; the seasons A, C, A give just "A",
// because a skipped season does not change the name compared with.
void TEAM::get_former_names(KWEL_STRING& output) const
{
    output.assign("");
    const KWEL_STRING current = team_names_impl::full_name(name, nickname);
    KWEL_STRING last(current.c_str());
    for (int32_t i = 0; i < team_histories.count; i++)
    {
        const TEAM_HISTORY* history = static_cast<const TEAM_HISTORY*>(team_histories.items[i]);
        if (history == nullptr || history->league_id != league_id)
            continue;
        KWEL_STRING former = team_names_impl::full_name(history->name, history->nickname);
        if (former.compare(last) == 0 || former.compare(current) == 0)
            continue;
        if (output.length() > 0)
            output.append(", ");
        output.append(former.c_str());
        last = former;
    }
}

namespace team_names_impl
{
// Every stored id of the team through the maps (MAPS: a kind's member for each of
// nations, leagues, parks, teams, players and coaches, which translate() reads).
template <typename MAPS> void remap_team_ids(TEAM& team, const MAPS& map)
{
    // Each id is replaced in place and must pass through its map exactly once; a second pass would
    // take the new id for an old one.
    translate(map.nations, team.nation_id);
    translate(map.leagues, team.league_id);
    translate(map.parks, team.park_id);
    translate(map.teams, team.parent_team_id);
    // A template's human managers do not exist in the new game.
    team.human_team = 0;
    team.human_id = 0;
    translate_all(map.teams, team.affiliates, TEAM_MAX_AFFILIATES);

    for (int32_t i = 0; i < team.team_histories.count; i++)
    {
        TEAM_HISTORY* history = static_cast<TEAM_HISTORY*>(team.team_histories.items[i]);
        if (history == nullptr)
            continue;
        translate(map.teams, history->team_id);
        translate(map.leagues, history->league_id);
        translate(map.players, history->best_hitter_id);
        translate(map.players, history->best_pitcher_id);
        translate(map.players, history->best_rookie_id);
        // The manager id goes through the coach map only when score_flag is 0; otherwise it is
        // left as stored.
        if (history->score_flag == 0)
            translate(map.coaches, history->manager_id);
        for (TEAM_HISTORY_TABLE_ENTRY& entry : history->value_table)
            translate(map.teams, entry.id);
        for (int32_t k = 0; k < history->count_values(); k++)
        {
            // The values are reached through a getter and a setter, so the id is translated in a
            // local copy and written back.
            int32_t value = history->get_value(k);
            translate(map.players, value);
            history->set_value(k, value);
        }
    }
    for (int32_t i = 0; i < team.game_results.count; i++)
        if (GAME_RESULT* result = static_cast<GAME_RESULT*>(team.game_results.items[i]))
            translate(map.teams, result->opponent_id);

    // The whole arrays are walked, unused slots included, so those values reach the map as well.
    translate_all(map.players, team.roster, TEAM_ROSTER_SIZE);
    translate_all(map.players, team.active_roster, TEAM_ROSTER_SIZE);
    translate_all(map.players, team.forty_man_roster, TEAM_ROSTER_SIZE);
    translate_all(map.players, team.disabled_list, TEAM_ROSTER_SIZE);

    for (auto& chart : team.depth_charts)
        for (TEAM_DEPTH_CHART_ENTRY& entry : chart)
        {
            translate(map.players, entry.starter);
            translate(map.players, entry.utility1.player_id);
            translate(map.players, entry.utility2.player_id);
            translate(map.players, entry.defensive_sub.player_id);
            translate(map.players, entry.spare.player_id);
        }
    for (auto& lineup : team.lineups)
        team_names_impl::translate_spots(map.players, lineup);
    // The seven-day lineups and starters hold player ids as well; left untranslated they
    // would name other players of the new game.
    for (auto& lineup : team.seven_day_lineups)
        team_names_impl::translate_spots(map.players, lineup);
    translate_all(map.players, team.seven_day_starters, TEAM_DAYS_PER_WEEK);

    TEAM_PITCHING_STAFF& staff = team.pitching_staff;
    // The counts are written out by hand and must not exceed the array sizes in
    // TEAM_PITCHING_STAFF.
    translate_all(map.players, staff.rotation, 6);
    translate_all(map.players, staff.mop_up, 2);
    translate_all(map.players, staff.middle_relief, 4);
    translate_all(map.players, staff.setup, 4);
    translate_all(map.players, staff.closers, 2);
    translate_all(map.players, staff.spot_starters, 2);

    // Collects the separate staff fields so one loop can send them through the coach map. A staff
    // field added to the team has to be added here too, or it keeps its old id.
    int32_t* staff_slots[] = {&team.head_scout,     &team.scouts0,        &team.scouts1,       &team.scouts2,
                              &team.scouts3,        &team.scouts4,        &team.manager,       &team.general_manager,
                              &team.pitching_coach, &team.hitting_coach,  &team.bench_coach,   &team.owner,
                              &team.doctor};
    for (int32_t* slot : staff_slots)
        translate(map.coaches, *slot);
}

// The world-template maps seen through the team's map interface.
struct TEMPLATE_MAPS_VIEW
{
    // The member names must match those of TEAM_ID_MAP, because remap_team_ids reads both by name.
    // The view only borrows the maps.
    const TEMPLATE_ID_MAP* nations;
    const TEMPLATE_ID_MAP* leagues;
    const TEMPLATE_ID_MAP* parks;
    const TEMPLATE_ID_MAP* teams;
    const TEMPLATE_ID_MAP* players;
    const TEMPLATE_ID_MAP* coaches;
};
} // namespace team_names_impl

// Covers the ids remap_team_ids knows; scouting reports and draft lists are translated in
// remap_template_ids alone.
void TEAM::reassign_ids(const TEAM_ID_MAP& map)
{
    team_names_impl::remap_team_ids(*this, map);
}

void TEAM::remap_template_ids(const TEMPLATE_ID_MAPS& maps)
{
    // The order must follow the members of the view: all six are pointers of one type, so a
    // swapped pair would compile and translate ids with the wrong map.
    const team_names_impl::TEMPLATE_MAPS_VIEW view{maps.nations, maps.leagues, maps.parks,
                                                   maps.teams,   maps.players, maps.coaches};
    team_names_impl::remap_team_ids(*this, view);
    // Scouting reports and draft lists name players (and scouts) of the template too.
    for (int32_t i = 0; i < scouting_reports.count; i++)
        if (auto* report = static_cast<SCOUTING_REPORT*>(scouting_reports.items[i]))
        {
            report->player_id = TEMPLATE_ID_MAPS::map_id(maps.players, report->player_id);
            // A scout id of zero or less names no coach to look up and is kept as it is.
            if (report->scout_id > 0)
                report->scout_id = TEMPLATE_ID_MAPS::map_id(maps.coaches, report->scout_id);
            report->team_id = TEMPLATE_ID_MAPS::map_id(maps.teams, report->team_id);
        }
    for (int32_t i = 0; i < draft_lists.count; i++)
        if (auto* entry = static_cast<DRAFT_LIST*>(draft_lists.items[i]))
            entry->player_id = TEMPLATE_ID_MAPS::map_id(maps.players, entry->player_id);
}

// Players are restricted only when the league is historical and also blocks fictional players;
// then a player needs a historical id. Without a league everyone is eligible.
bool PLAYER::is_eligible_in_league(const LEAGUE* league) const
{
    if (!league || !league->historical_league || !league->rules_block_fictional_players)
        return true;
    return historical_id.length() > 0;
}
