// Scouting work: task durations, sending scouts out, and showing a player through a
// scout's eyes.
#include "model/people/scouting_tasks.h"

#include "model/database/database.h"
#include "model/people/coach.h"
#include "model/people/scouting_report.h"
#include "model/players/player.h"
#include "model/teams/team.h"
#include "model/world/city.h"
#include "model/world/league.h"
#include "model/world/nation.h"
#include "model/world/world.h"

namespace scouting_tasks_impl
{
// Both limits are inclusive in get_distance_step: 500 miles still counts as near and 4000 already
// as far, so 501 to 3999 gives the middle step.
constexpr int32_t NEAR_MILES = 500;
constexpr int32_t FAR_MILES = 4000;
constexpr int32_t NATION_TASK_DAYS = 2;

bool is_league_in_season(const LEAGUE& league)
{
    return league.league_state >= 1 && league.league_state <= 3;
}

const CITY* get_team_city(const TEAM* team)
{
    return team != nullptr ? db->find_city(team->city_id, team->nation_id) : nullptr;
}

// Stands in for a player's whereabouts when no club city is known. A null answer is fine for
// get_distance_step. The database must exist; get_scouting_days has checked that before this runs.
const CITY* get_first_city(int32_t nation_id)
{
    const NATION* nation = db->find_nation(nation_id);
    return nation != nullptr && nation->cities.count > 0 ? static_cast<const CITY*>(nation->cities.items[0]) : nullptr;
}

// 0 near, 1 in between or unknown, 2 far.
int32_t get_distance_step(const CITY* target, const CITY* scout_city)
{
    // An unknown place at either end costs one day, so callers can pass on null cities unchecked.
    if (target == nullptr || scout_city == nullptr)
        return 1;
    const int32_t miles = target->distance_to(scout_city);
    if (miles <= NEAR_MILES)
        return 0;
    return miles >= FAR_MILES ? 2 : 1;
}

// No random draw: the same player and scout value give the same answer each time. A hidden value
// of 450 leaves 150, which a scout value of 151 knows and 150 does not.
bool knows_the_player(const PLAYER& player, int32_t s)
{
    return player.hidden_value_1 % 300 < s;
}

// Ties between scout and player are tried in turn and the first that fits decides, so the order of
// the tests matters. A tie by club, organisation or league answers 1 to 3 days without regard to
// distance; only a player with none of them reaches the travel reckoning at the end.
int32_t get_player_days(const COACH& scout, const TEAM* scout_team, const PLAYER& player)
{
    const int32_t e = player.experience;
    const int32_t s = scout.scout_value;
    // Two clubless men can't match here, because get_scouting_days turns away a scout whose team
    // id is 0.
    if (player.team_id == scout.team_id)
        return 1;
    // The test against 0 keeps two men without a former club from counting as old colleagues.
    if (player.last_team_id != 0 && player.last_team_id == scout.last_team_id)
        return e < 3 ? 2 : 1;
    if (player.organization_id == scout.organization_id)
        return e < 3 ? 2 : 1;
    if (player.organization_id != 0 && player.organization_id == scout.last_organization_id)
        return e < 3 ? 3 : 2;
    if (player.last_organization_id != 0 && player.last_organization_id == scout.organization_id)
        return e < 3 ? 3 : 2;
    if (player.league_id == scout.league_id)
    {
        // Knowing the player saves a day but never the last one: experience 5 gives 2 days, or 1
        // when he is known.
        int32_t base = e <= 2 ? 3 : (e <= 7 ? 2 : 1);
        if (knows_the_player(player, s) && base > 1)
            --base;
        return base;
    }
    // A player without a league is placed by his last league, and failing that by the one he was
    // drafted in. With none of the three, his nation's first city serves, at level 3.
    const int32_t reference_id =
        player.league_id != 0 ? player.league_id : (player.last_league_id != 0 ? player.last_league_id : player.draft_league_id);
    const LEAGUE* reference = reference_id != 0 ? db->get_league(reference_id) : nullptr;
    const CITY* city = player.team_id != 0 ? get_team_city(db->get_team(player.team_id)) : nullptr;
    int32_t level;
    if (reference != nullptr)
    {
        if (city == nullptr)
            city = get_first_city(reference->nation_id);
        level = is_league_in_season(*reference) && player.free_agent == 0 ? 2 : 4;
    }
    else
    {
        city = get_first_city(player.nation_id);
        level = 3;
    }
    // Experience of 8 or more also passes the next test and so can save two days. This first cut
    // needs no floor, since the level is at least 2 here; the later ones stop at 1. Level 4 with
    // experience 9 goes to 3, then 2, then 1 if the player is known, and a far city makes that 3
    // days.
    if (e >= 8)
        --level;
    if (e >= 4 && level > 1)
        --level;
    if (knows_the_player(player, s) && level > 1)
        --level;
    return level + get_distance_step(city, get_team_city(scout_team));
}

// Scout value 200 gives 12 - 5 = 7, and a target in another league adds 6 - 4 for 9. High scout
// values can bring the result to 0 or below, so the callers raise their totals to at least 1.
int32_t get_other_team_base(const COACH& scout, const TEAM& scout_team, const TEAM& target)
{
    int32_t d = 12 - scout.scout_value / 40;
    if (target.league_id != scout_team.league_id)
        d += 6 - scout.scout_value / 50;
    return d;
}

int32_t count_affiliates(const TEAM& team)
{
    int32_t n = 0;
    for (int32_t id : team.affiliates)
        n += id > 0 ? 1 : 0;
    return n;
}

// Points the coach's current task at the target for the days given.
int32_t set_task(int32_t scout_id, int32_t kind, int32_t target_id, int32_t fixed_days)
{
    COACH* scout = db != nullptr ? db->get_coach(scout_id) : nullptr;
    if (scout == nullptr)
        return 0;
    scout->current_task.type = kind;
    scout->current_task.data = target_id;
    // A positive fixed_days skips the reckoning, which nation tasks need because get_scouting_days
    // answers 0 for them.
    const int32_t days = fixed_days > 0 ? fixed_days : get_scouting_days(scout_id, kind, target_id);
    scout->current_task.busy = 1;
    scout->current_task.days_left = days;
    return days;
}
} // namespace scouting_tasks_impl

int32_t get_scouting_days(int32_t scout_id, int32_t kind, int32_t target_id)
{
    using namespace scouting_tasks_impl;
    const COACH* scout = db != nullptr ? db->get_coach(scout_id) : nullptr;
    if (scout == nullptr || scout->team_id == 0)
        return 0;
    const TEAM* scout_team = db->get_team(scout->team_id);
    const int32_t s = scout->scout_value;
    switch (kind)
    {
    case SCOUTING_TASK_QUICK_PLAYER:
        return 1;
    case SCOUTING_TASK_PLAYER:
    {
        const PLAYER* player = db->get_player(target_id);
        return player != nullptr ? get_player_days(*scout, scout_team, *player) : 0;
    }
    case SCOUTING_TASK_TEAM:
    case SCOUTING_TASK_QUICK_TEAM:
    {
        const TEAM* target = db->get_team(target_id);
        if (target == nullptr)
            return 0;
        if (target_id == scout->team_id)
            return kind == SCOUTING_TASK_TEAM ? 3 : 2;
        // Without a record of the scout's own club the leagues can't be compared, so the
        // same-league base is used.
        int32_t d = scout_team != nullptr ? get_other_team_base(*scout, *scout_team, *target) : 12 - s / 40;
        // Halved before the distance is added, so a quick look saves work but not travel: 9
        // becomes 4, and a far club makes it 6.
        if (kind == SCOUTING_TASK_QUICK_TEAM)
            d /= 2;
        const int32_t days = d + get_distance_step(get_team_city(target), get_team_city(scout_team));
        return days < 1 ? 1 : days;
    }
    case SCOUTING_TASK_ORGANIZATION:
    case SCOUTING_TASK_QUICK_ORGANIZATION:
    {
        const TEAM* target = db->get_team(target_id);
        if (target == nullptr)
            return 0;
        const int32_t n = count_affiliates(*target);
        // The scout's own organisation costs no travel. With 5 affiliates the full task takes 3 +
        // 15 = 18 days and the quick one 5 + 13 / 2 = 11.
        if (target_id == scout->team_id)
            return kind == SCOUTING_TASK_ORGANIZATION ? 3 + 3 * n : n + (2 * n + 3) / 2;
        const int32_t d = scout_team != nullptr ? get_other_team_base(*scout, *scout_team, *target) : 12 - s / 40;
        // The base is paid for the club and for each affiliate. The quick form halves the product,
        // not the base, so less is lost to rounding: base 7 with 2 affiliates gives 21 / 2 = 10,
        // not 3 * 3 = 9.
        int32_t days = kind == SCOUTING_TASK_ORGANIZATION ? d * (n + 1) : d * (n + 1) / 2;
        // Each affiliate adds a day, and distance is measured once, to the target club alone.
        // Quick tasks pay both in full.
        days += n + get_distance_step(get_team_city(target), get_team_city(scout_team));
        return days < 1 ? 1 : days;
    }
    case SCOUTING_TASK_LEAGUE:
    case SCOUTING_TASK_QUICK_LEAGUE:
    {
        const LEAGUE* league = db->get_league(target_id);
        if (league == nullptr)
            return 0;
        PTRARRAY teams(32);
        league->get_teams(&teams);
        const int32_t t = teams.count;
        // With 30 teams and scout value 200 this is 15 - 10 + 7 * 30 = 215. Out of season 15 more
        // make 230, the quick form halves that to 115, and a league abroad then adds 3 unhalved.
        int32_t x = t / 2 - s / 20 + (12 - s / 40) * t;
        if (!is_league_in_season(*league))
            x += t / 2;
        if (kind == SCOUTING_TASK_QUICK_LEAGUE)
            x /= 2;
        if (scout_team == nullptr || league->nation_id != scout_team->nation_id)
            x += 3;
        return x;
    }
    case SCOUTING_TASK_DRAFT_CLASS:
    {
        const LEAGUE* league = db->get_league(target_id);
        if (league == nullptr)
            return 0;
        const bool home = scout_team != nullptr && league->nation_id == scout_team->nation_id;
        // Scout value 200 takes 10 days off: 18 at home, 20 abroad or when the scout's club is not
        // found.
        return (home ? 28 : 30) - s / 20;
    }
    default:
        return 0;
    }
}

SCOUTING_REPORT* make_scouting_report(int32_t player_id, int32_t scout_id, bool quick)
{
    if (db == nullptr)
        return nullptr;
    // A report already held is refreshed in place, so scouting a player again files no second one.
    if (SCOUTING_REPORT* report = db->find_scouting_report(player_id, scout_id))
    {
        report->refresh(quick);
        return report;
    }
    auto* report = new SCOUTING_REPORT();
    report->player_id = player_id;
    report->scout_id = scout_id;
    // Filing comes before building, so a report the database refuses is deleted without ever being
    // built.
    if (db->add_scouting_report(report) == 0)
    {
        delete report;
        return nullptr;
    }
    report->build(player_id, scout_id, quick);
    return report;
}

int32_t scout_player(int32_t player_id, int32_t scout_id, bool quick, bool immediate)
{
    if (db == nullptr)
        return 0;
    // Nobody scouts as scout 0: neither a report nor a task.
    if (scout_id == 0)
        return 0;
    // The VSA's id is negative, so this test must come before the one that turns negative ids
    // away. The answer depends on quick alone and doesn't tell whether a report was made.
    if (scout_id == SCOUTING_REPORT_VSA_SCOUT_ID || quick || immediate)
    {
        make_scouting_report(player_id, scout_id, quick);
        return quick ? 1 : 0;
    }
    if (scout_id < 0)
        return 0;
    return scouting_tasks_impl::set_task(scout_id, SCOUTING_TASK_PLAYER, player_id, 0);
}

int32_t apply_scouting_report(int32_t player_id, int32_t scout_id)
{
    PLAYER* player = db != nullptr ? db->get_player(player_id) : nullptr;
    return player != nullptr ? apply_scouting_report(*player, scout_id) : 0;
}

int32_t apply_scouting_report(PLAYER& man, int32_t scout_id)
{
    if (db == nullptr)
        return 0;
    PLAYER* player = &man;
    const int32_t player_id = man.id;
    if (db->world == nullptr || db->world->complete_scouting_system == 0)
    {
        player->reset_shown_ratings();
        return 1;
    }
    const SCOUTING_REPORT* report = db->find_scouting_report(player_id, scout_id);
    // Without a report these ratings are cleared, or the player would go on showing what the scout
    // applied before saw.
    if (report == nullptr)
    {
        player->shown_batting_overall = {};
        player->shown_batting_vsr = {};
        player->shown_batting_vsl = {};
        player->shown_batting_talent = {};
        player->shown_batting_misc = {};
        player->shown_pitching_overall = {};
        player->shown_pitching_vsr = {};
        player->shown_pitching_vsl = {};
        player->shown_pitching_talent = {};
        player->shown_fielding_ratings = {};
        player->shown_running_ratings = {};
        return 0;
    }
    player->shown_batting_overall = report->batting[RATING_SET_OVERALL];
    player->shown_batting_vsr = report->batting[RATING_SET_VS_RIGHT];
    player->shown_batting_vsl = report->batting[RATING_SET_VS_LEFT];
    player->shown_batting_talent = report->batting[RATING_SET_TALENT];
    player->shown_batting_misc = report->batting_extras;
    player->shown_pitching_overall = report->pitching[RATING_SET_OVERALL];
    player->shown_pitching_vsr = report->pitching[RATING_SET_VS_RIGHT];
    player->shown_pitching_vsl = report->pitching[RATING_SET_VS_LEFT];
    player->shown_pitching_talent = report->pitching[RATING_SET_TALENT];
    player->shown_fielding_ratings = report->fielding;
    player->shown_running_ratings = report->running;
    // The player's own values are copied whole first and the report's endurance laid over them;
    // the other way round the copy would wipe it out.
    player->shown_pitching_misc = player->pitching_ratings_misc;
    player->shown_pitching_misc.endurance = static_cast<uint8_t>(report->endurance & 0xFF);
    return 1;
}

// The closing 0 here and in the next three functions leaves the length to get_scouting_days.
int32_t scout_team(int32_t team_id, int32_t scout_id, bool quick)
{
    return scouting_tasks_impl::set_task(scout_id, quick ? SCOUTING_TASK_QUICK_TEAM : SCOUTING_TASK_TEAM, team_id, 0);
}

int32_t scout_organization(int32_t team_id, int32_t scout_id, bool quick)
{
    return scouting_tasks_impl::set_task(
        scout_id, quick ? SCOUTING_TASK_QUICK_ORGANIZATION : SCOUTING_TASK_ORGANIZATION, team_id, 0);
}

int32_t scout_league(int32_t league_id, int32_t scout_id, bool quick)
{
    return scouting_tasks_impl::set_task(scout_id, quick ? SCOUTING_TASK_QUICK_LEAGUE : SCOUTING_TASK_LEAGUE, league_id,
                                         0);
}

int32_t scout_draft_pool(int32_t league_id, int32_t scout_id)
{
    return scouting_tasks_impl::set_task(scout_id, SCOUTING_TASK_DRAFT_CLASS, league_id, 0);
}

void scout_nation(int32_t nation_id, int32_t scout_id)
{
    scouting_tasks_impl::set_task(scout_id, SCOUTING_TASK_NATION, nation_id, scouting_tasks_impl::NATION_TASK_DAYS);
}
