// New clubs of a league: the club itself with its park, staff and first books, and the
// affiliates an expansion club needs in the league's minor leagues, whose schedules are
// made again at once or at their next season.
#include <algorithm>
#include <cstdint>
#include <set>
#include <vector>

#include "model/database/database.h"
#include "model/teams/team.h"
#include "model/world/division.h"
#include "model/world/league.h"
#include "model/world/park.h"
#include "model/world/sub_league.h"
#include "model/world/world.h"
#include "platform/app_hooks.h"
#include "season/engine/team_finances.h"
#include "util/random_numbers.h"

namespace new_teams_impl
{
constexpr int16_t REGULAR_SEASON = 0;
constexpr int32_t FIRST_MINOR_LEVEL = 2; // triple A
constexpr int32_t LAST_MINOR_LEVEL = 6;  // rookie league

// The small park levels of a new club's random park: a third of the time the middle or
// any level, else a level a little below the middle.
int32_t draw_park_level()
{
    if (get_random_number(3) == 1)
        return get_random_bool() ? get_random_number(5) : 3;
    return 1 + get_random_number(3);
}

// A new club's own ballpark, its classes drawn (the hitting class, the wall's, the size
// that mostly balances the hitting, the capacity), named and given its weather.
void add_random_park(DATABASE& database, TEAM& team)
{
    const int32_t hitting = draw_park_level();
    const int32_t wall = draw_park_level();
    int32_t size;
    if (get_random_bool())
        size = 6 - hitting;
    else
        size = get_random_bool() ? 1 + get_random_number(3) : 0;
    const int32_t capacity = get_random_bool() ? 1 + get_random_number(3) : get_random_number(5);
    auto* park = new PARK();
    park->generate_random_park(team.team_id, capacity, hitting, size, wall, true, &database);
    team.park_id = database.add_park(park);
    park->assign_weather(&database);
}

int32_t count_affiliates(const TEAM& team)
{
    int32_t n = 0;
    for (int32_t slot : team.affiliates)
        if (slot != 0)
            ++n;
    return n;
}

// The sub-league and division of a child league where an affiliate of a club placed by
// the code goes: the other of the first two sub-leagues when it holds an odd number of
// clubs, and the first division of the first sub-league for a place the league lacks.
void place_in_child_league(const LEAGUE& child, int32_t code, int32_t* sub_league, int32_t* division)
{
    int32_t s = code / 100;
    int32_t d = code % 100;
    const int32_t other = s != 1 ? 1 : 0;
    if (child.sub_leagues.count > 0)
    {
        const int32_t teams = child.count_teams(other);
        if (teams > 0 && teams % 2 == 1)
            s = other;
    }
    const SUB_LEAGUE* chosen = s >= 0 ? child.get_sub_league(s) : nullptr;
    if (chosen == nullptr || d < 0 || d >= chosen->divisions.count)
        s = d = 0;
    *sub_league = s;
    *division = d;
}
} // namespace new_teams_impl

TEAM* LEAGUE::add_new_team(int32_t sub_league_index, int32_t division_index, int32_t parent_team_id)
{
    using namespace new_teams_impl;
    SUB_LEAGUE* sub_league = get_sub_league(sub_league_index);
    DIVISION* division = sub_league != nullptr ? sub_league->get_division(division_index) : nullptr;
    if (db == nullptr || division == nullptr)
        return nullptr;
    // The city and nickname passes below must leave the clubs already here as they are.
    PTRARRAY present{32};
    get_teams(&present);
    for (int32_t i = 0; i < present.count; ++i)
        static_cast<TEAM*>(present.items[i])->keep_identity_mark = TEAM_KEEP_IDENTITY;

    auto* team = new TEAM("Team", "T", "");
    // The default colours the random colour pass looks for.
    team->set_background_color(1);
    team->third_color = 2;
    team->set_text_color(0);
    team->sub_league_id = sub_league_index;
    team->league_id = league_id;
    team->level = league_level;
    team->parent_team_id = parent_team_id;
    if (db->add_team(team, false) == 0)
    {
        delete team;
        return nullptr;
    }
    division->add_team_id(team->team_id);
    team->nation_id = nation_id;

    db->assign_team_cities(league_id);
    db->assign_random_nicknames(league_id);
    db->create_random_team_colours(team);

    add_random_park(*db, *team);

    team->hire_staff_for_vacancies(1);
    draft.set_up_order();
    if (team_finances::keeps_books(*this))
        set_up_new_team_finances(team, NEW_TEAM_FINANCES_ADDED);
    return team;
}

TEAM* LEAGUE::add_expansion_team(const EXPANSION_TEAM_ENTRY& entry)
{
    using namespace new_teams_impl;
    const int32_t sub_league_index = entry.target_division / 100;
    SUB_LEAGUE* sub_league = entry.target_division >= 0 ? get_sub_league(sub_league_index) : nullptr;
    DIVISION* division = sub_league != nullptr ? sub_league->get_division(entry.target_division % 100) : nullptr;
    if (db == nullptr || division == nullptr)
        return nullptr;
    auto* team = new TEAM(entry.name.c_str(), entry.abbreviation.c_str(), entry.nickname.c_str());
    team->set_background_color(1);
    team->third_color = 2;
    team->set_text_color(0);
    team->sub_league_id = sub_league_index;
    team->league_id = league_id;
    team->level = league_level;
    team->expansion_team = 1;
    if (db->add_team(team, false) == 0)
    {
        delete team;
        return nullptr;
    }
    division->add_team_id(team->team_id);
    team->nation_id = nation_id;
    team->city_id = db->find_city_id(team->name, nation_id);
    db->create_random_team_colours(team);
    add_random_park(*db, *team);
    team->hire_staff_for_vacancies(0);
    if (team_finances::keeps_books(*this))
        set_up_new_team_finances(team, NEW_TEAM_FINANCES_EXPANSION);
    return team;
}

std::vector<TEAM*> LEAGUE::expand_with_clubs(const std::vector<EXPANSION_TEAM_ENTRY>& entries, bool hold_draft)
{
    std::vector<TEAM*> teams;
    if (db == nullptr || db->world == nullptr)
        return teams;
    std::vector<EXPANSION_TEAM_ENTRY> placed;
    for (const EXPANSION_TEAM_ENTRY& entry : entries)
        if (TEAM* team = add_expansion_team(entry))
        {
            teams.push_back(team);
            placed.push_back(entry);
        }
    regenerate_schedules(teams, placed, true);
    db->world->generate_schedule(league_id, rules_schedule_games_per_team, start_date, rules_schedule_typical_series,
                                 rules_schedule_balanced, rules_schedule_inter_league, 0, false);
    if (hold_draft)
        start_expansion_draft();
    return teams;
}

void LEAGUE::set_up_new_team_finances(TEAM* team, NEW_TEAM_FINANCES kind)
{
    using namespace team_finances;
    if (team == nullptr || db == nullptr || !keeps_books(*this))
        return;
    PTRARRAY list{32};
    get_teams(&list);
    if (list.count == 0)
        return;
    int64_t total = 0;
    for (int32_t i = 0; i < list.count; ++i)
    {
        TEAM* other = static_cast<TEAM*>(list.items[i]);
        total += static_cast<int64_t>(other->compute_payroll(true)) + other->compute_staff_salaries();
    }
    const int32_t spending = round_to_long(static_cast<double>(total) / list.count);
    TEAM_FINANCES& now = team->finances;
    TEAM_FINANCES& last = team->last_finances;

    // Spending set against itself: a club of average spending, so no other club's money
    // decides the newcomer's market. A real club joins in a small market; an expansion
    // club a little below the middle.
    const int32_t band = market_for_expense(spending, spending);
    const int32_t market = kind == NEW_TEAM_FINANCES_HISTORICAL ? 3
                           : kind == NEW_TEAM_FINANCES_EXPANSION ? band - 2
                                                                 : band;
    now.market = static_cast<int16_t>(market);
    now.media_contract = media_contract_for_market(*this, market);
    now.media_contract_expires = historical_league ? 1 : get_random_number(3);

    int32_t interest = kind == NEW_TEAM_FINANCES_HISTORICAL  ? 60
                       : kind == NEW_TEAM_FINANCES_EXPANSION ? 70
                                                             : (market - 5) * get_random_number(7) + 60;
    if (interest > 95)
        interest = 95;
    now.fan_interest = static_cast<int16_t>(interest);
    int32_t loyalty = round_to_long(interest / 10.0) + get_random_number(5) - 3;
    if (loyalty > 10)
        loyalty = 10;
    if (loyalty <= 1)
        loyalty = 2;
    now.fan_loyalty = static_cast<int16_t>(loyalty);
    now.ticket_price = kind == NEW_TEAM_FINANCES_EXPANSION ? rules_average_ticket_price
                                                           : ticket_price_for_interest(*this, interest);

    const int64_t average_crowd = rules_average_attendance;
    const int32_t base = round_to_long(0.2 * static_cast<double>(average_crowd));
    int32_t crowd = round_to_long(static_cast<double>(average_crowd - base) / 60.0) * interest + base;
    if (const PARK* park = db->get_park(team->park_id))
        if (park->capacity < crowd)
            crowd = round_to_long(0.99 * park->capacity);
    const int32_t games = rules_schedule_games_per_team;
    last.attendance = round_to_long(games * 0.5 * crowd);
    last.gate_revenue = static_cast<int32_t>(static_cast<double>(crowd) * (games / 2) * now.ticket_price);
    last.player_expenses = kind == NEW_TEAM_FINANCES_HISTORICAL ? round_to_long(spending * 0.5) : spending;
    last.staff_expenses = 0;
    now.media_revenue = now.media_contract;
    last.media_revenue = now.media_contract;

    // An expansion club's shares stand as they are, whatever pool of players the league has.
    set_first_scouting_budget(*this, db->world, now, kind != NEW_TEAM_FINANCES_EXPANSION);

    int32_t merchandise = round_to_long(last.attendance *
                                        (loyalty / 10.0 * ((market - 5) / 50.0 + 1.0) * 2.5 + 8.0 - 4.0) *
                                        rules_average_ticket_price * (interest / 100.0 * 0.07 + 0.03));
    if (games != 0)
        merchandise = round_to_long(static_cast<double>(merchandise) * 162.0 / games);
    last.merchandising_revenue = merchandise;

    const int64_t income =
        static_cast<int64_t>(last.merchandising_revenue) + last.gate_revenue + last.media_revenue;
    now.budget = round_down_to(income, 10 * money_step);
    last.budget = now.budget;

    now.cash = team->compute_balance();
    now.previous_balance = team->compute_balance();
    if (now.cash < 0)
        now.cash = 0;
    else if (rules_revenue_sharing != 0 && static_cast<int64_t>(now.cash) > rules_cash_maximum)
        last.cash = static_cast<int32_t>(rules_cash_maximum);
    if (static_cast<int64_t>(now.cash) > rules_cash_maximum / 5)
        now.cash = static_cast<int32_t>(rules_cash_maximum / 5);
}

void LEAGUE::regenerate_schedules(const std::vector<TEAM*>& new_teams,
                                  const std::vector<EXPANSION_TEAM_ENTRY>& placements, bool regenerate_now)
{
    using namespace new_teams_impl;
    if (db == nullptr || db->world == nullptr)
        return;
    // The affiliates an organisation of this league has on average, the newcomers left out.
    PTRARRAY teams{32};
    get_teams(&teams);
    int32_t organisations = 0;
    int32_t affiliates = 0;
    for (int32_t i = 0; i < teams.count; ++i)
    {
        const TEAM* team = static_cast<const TEAM*>(teams.items[i]);
        if (team->expansion_team)
            continue;
        ++organisations;
        affiliates += count_affiliates(*team);
    }
    const int32_t average = organisations > 0 ? affiliates / organisations : 0;
    if (average == 0)
        return;

    std::vector<LEAGUE*> children;
    const PTRARRAY& leagues = db->world->leagues;
    for (int32_t i = 0; i < leagues.count; ++i)
    {
        auto* league = static_cast<LEAGUE*>(leagues.items[i]);
        if (league != nullptr && !league->deleted && league->parent_league_id == league_id)
            children.push_back(league);
    }
    std::stable_sort(children.begin(), children.end(),
                     [](const LEAGUE* a, const LEAGUE* b) { return a->league_level < b->league_level; });
    auto child_of_level = [&](int32_t level) -> LEAGUE*
    {
        for (LEAGUE* child : children)
            if (child->league_level == level)
                return child;
        return nullptr;
    };
    bool any_level = false;
    for (int32_t level = FIRST_MINOR_LEVEL; level <= LAST_MINOR_LEVEL; ++level)
        any_level = any_level || child_of_level(level) != nullptr;

    std::set<LEAGUE*> received;
    for (size_t k = 0; k < new_teams.size(); ++k)
    {
        TEAM* parent = new_teams[k];
        if (parent == nullptr)
            continue;
        const int32_t code = k < placements.size() ? placements[k].target_division : -1;
        // One affiliate in the child league of the level; in the second round its roster is
        // filled when the league plays without ghost players.
        auto affiliate_at = [&](int32_t level, bool fill)
        {
            LEAGUE* child = child_of_level(level);
            if (child == nullptr)
                return false;
            int32_t sub_league = 0;
            int32_t division = 0;
            place_in_child_league(*child, code, &sub_league, &division);
            TEAM* affiliate = child->add_new_team(sub_league, division, parent->team_id);
            if (affiliate == nullptr)
                return false;
            received.insert(child);
            if (!regenerate_now)
                child->regenerate_schedule_next_season = 1;
            parent->add_affiliate(affiliate->team_id, true);
            if (fill && !rules_allow_ghost_players)
                affiliate->fill_roster_with_free_agents();
            return true;
        };
        int32_t left = average;
        for (int32_t level = FIRST_MINOR_LEVEL; level <= LAST_MINOR_LEVEL && left > 0; ++level)
            if (affiliate_at(level, false))
                --left;
        // Further affiliates go round the levels from the lowest up, one a level.
        for (int32_t level = LAST_MINOR_LEVEL; left > 0 && any_level;
             level = level == FIRST_MINOR_LEVEL ? LAST_MINOR_LEVEL : level - 1)
            if (affiliate_at(level, true))
                --left;
    }

    if (!regenerate_now)
        return;
    APP_HOOKS& bar = app_hooks();
    bar.show_progress_bar("Please wait...", "Regenerating Schedules", static_cast<int32_t>(children.size()), false);
    for (LEAGUE* child : children)
    {
        if (received.count(child) != 0)
            db->world->generate_schedule(child->league_id, child->rules_schedule_games_per_team, child->start_date,
                                         child->rules_schedule_typical_series, child->rules_schedule_balanced,
                                         child->rules_schedule_inter_league, REGULAR_SEASON, false);
        bar.step_progress_bar();
    }
    bar.close_progress_bar();
}
