// What a player asks of a club and how much he likes it: the demands built from his
// initial contract, the club's own extension offer, and the club's attractiveness and
// his attachment to it.
#include <algorithm>
#include <cstdint>

#include "model/database/database.h"
#include "model/players/basic_batting_stats.h"
#include "model/players/basic_pitching_stats.h"
#include "model/players/contract_offer.h"
#include "model/players/contract_support.h"
#include "model/players/player.h"
#include "model/teams/team.h"
#include "model/world/city.h"
#include "model/world/league.h"
#include "util/random_numbers.h"

namespace player_contract_demands_impl
{
using namespace contract_support;

constexpr int32_t PLAYING_TIME_STEP = 5000;
constexpr uint8_t SPLIT_OVERALL = 1;

// The common start of every demand: his initial contract (with the last league he
// played in when that pays more outside the season), scaled by his playing time.
CONTRACT_OFFER make_demand_base(PLAYER& player, int32_t team_id, const LEAGUE& league, uint8_t kind,
                                bool with_last_league)
{
    PLAYER_CONTRACT c = make_initial_player_contract(player.id, league.league_id, false);
    if (with_last_league && league.league_state != 2)
        if (const LEAGUE* last = find_league_with_parent(player.last_league_id))
        {
            const PLAYER_CONTRACT other = make_initial_player_contract(player.id, last->league_id, false);
            if (other.get_total_value() > c.get_total_value())
                c = other;
        }
    adjust_contract_for_playing_time(&c, player.id, league.league_id);
    CONTRACT_OFFER offer;
    static_cast<PLAYER_CONTRACT&>(offer) = c;
    offer.withdrawn = 0;
    offer.init(player.id, team_id, kind, false);
    return offer;
}

// The club and its league (with parent) a demand is priced for, and the demand base;
// false (and a fresh offer) without a league.
struct DEMAND_START
{
    TEAM* team = nullptr;
    const LEAGUE* league = nullptr;
};

bool start_demand(PLAYER& player, int32_t team_id, uint8_t kind, bool with_last_league, CONTRACT_OFFER* r,
                  DEMAND_START* start)
{
    start->team = find_team(team_id);
    start->league = find_club_league(start->team);
    if (start->league == nullptr)
        return false;
    *r = make_demand_base(player, team_id, *start->league, kind, with_last_league);
    return true;
}

// Each salary of the length times the factor, cut to the salary step, at least the
// league minimum; the rest 0.
void scale_salaries(PLAYER_CONTRACT& c, double factor, const LEAGUE& league)
{
    const int32_t n = c.get_years();
    for (int32_t k = 0; k < PLAYER_CONTRACT_MAX_YEARS; ++k)
    {
        if (k >= n)
        {
            c.set_salary(k, 0);
            continue;
        }
        int64_t s = cut_to_step(round_to_long(c.get_salary(k) * factor), league.money_step);
        s = std::max<int64_t>(s, league.rules_minimum_salary);
        c.set_salary(k, static_cast<int32_t>(std::min<int64_t>(s, INT32_MAX)));
    }
}

// A longer deal: the added years take the first year's salary.
void set_length(PLAYER_CONTRACT& c, int32_t years)
{
    years = std::clamp(years, 1, PLAYER_CONTRACT_MAX_YEARS);
    for (int32_t k = c.get_years(); k < years; ++k)
        c.set_salary(k, c.salary0);
    c.years = static_cast<uint8_t>(years);
}

// The time of year: cheaper outside the off-season, and during the season a one-year
// deal without options that costs less the more of the season is gone.
double adjust_for_season_state(double e, PLAYER_CONTRACT& r, const LEAGUE& league, const TEAM& team)
{
    switch (league.league_state)
    {
    case 0: return e - 0.2;
    case 1: return e - 0.6;
    case 2:
    case 3:
        e -= 0.5;
        if (league.rules_schedule_games_per_team > 0)
            e -= 0.3 * team.record.g / league.rules_schedule_games_per_team;
        set_length(r, 1);
        r.last_year_team_option = 0;
        r.last_year_player_option = 0;
        return e;
    default: return e;
    }
}

double get_band_factor(int64_t salary, const LEAGUE& league, const double (&factors)[8])
{
    for (int32_t band = 7; band >= 1; --band)
        if (salary >= get_salary_band(league, band))
            return factors[8 - band - 1];
    return factors[7];
}

CONTRACT_OFFER make_new_contract_demand(PLAYER& player, int32_t team_id, bool minimum)
{
    CONTRACT_OFFER r;
    DEMAND_START start;
    if (!start_demand(player, team_id, CONTRACT_OFFER_NEW_CONTRACT, true, &r, &start))
        return r;
    TEAM* team = start.team;
    const LEAGUE* league = start.league;
    const int32_t a = player.rate_team_attractiveness(team_id, true);
    double e = (minimum ? 0.9 : 1.1) - a / 500.0;
    e = adjust_for_season_state(e, r, *league, *team);
    const double f = std::max(e, minimum ? 0.18 : 0.2) * league->salary_scale;
    scale_salaries(r, f, *league);
    r.last_year_team_option = 0;
    return r;
}

// Salaries below the current one are raised to it, except for a big cut.
void hold_current_salary(PLAYER_CONTRACT& c, int32_t current, bool offer_rule)
{
    for (int32_t k = 0; k < c.get_years(); ++k)
    {
        const int32_t s = c.get_salary(k);
        if (s >= current)
            continue;
        if (offer_rule ? s > round_to_long(0.6 * current)
                       : !(current - s >= 2000000 && round_to_long(0.7 * current) >= s))
            c.set_salary(k, current);
    }
}

void lengthen_extension(PLAYER& player, PLAYER_CONTRACT& c, const LEAGUE& league, bool check_class, int32_t max_years)
{
    if (player.role > ROLE_STARTER || c.get_years() > max_years || league.rules_age_maximum > 0)
        return;
    if (check_class && player.get_ability_class() < 4)
        return;
    if (c.get_years() == 1 && player.age <= 36)
        set_length(c, 2);
    if (player.hidden_value_1 % 3 == 1 && player.age <= 35)
        set_length(c, c.get_years() + 1);
}
} // namespace player_contract_demands_impl

void adjust_contract_for_playing_time(PLAYER_CONTRACT* contract, int32_t player_id, int32_t league_id)
{
    using namespace player_contract_demands_impl;
    PLAYER* player = db != nullptr ? db->get_player(player_id) : nullptr;
    const LEAGUE* league = find_league_with_parent(league_id);
    if (contract == nullptr || player == nullptr || league == nullptr || contract->get_years() == 0 ||
        !player->has_played_in_league(league->league_id))
        return;
    const int32_t n = contract->get_years();
    int64_t average = 0;
    for (int32_t k = 0; k < n; ++k)
        average += contract->get_salary(k);
    average /= n;
    const bool pitcher = is_rated_as_pitcher(*player);
    if (pitcher)
    {
        const int32_t code = get_pitcher_class(*player, *league);
        const double share = code == ROLE_STARTER ? 0.85 : (code == ROLE_RELIEVER ? 0.45 : 0.65);
        average = round_to_long(average / share);
    }
    if (average < league->rules_player_salary4)
        return;
    double games = league->rules_schedule_games_per_team;
    if (league->get_first_season_year() == league->season_year)
    {
        const TEAM* team = find_team(player->team_id);
        if (team == nullptr || team->record.g < 60)
            return;
        games = team->record.g;
    }
    if (games <= 0)
        return;
    const int32_t year = league->season_year;
    double f = 1.0;
    if (pitcher)
    {
        const int32_t ip = total_pitching_use(*player, year).ip + total_pitching_use(*player, year - 1).ip;
        f = std::min(1.0, ip / (0.35 * games));
    }
    else
    {
        const int32_t pa = total_plate_appearances(*player, year) + total_plate_appearances(*player, year - 1);
        if (pa < round_to_long(3.1 * games))
            f = pa / (3.1 * games);
    }
    if (f >= 1.0)
        return;
    f = std::max(f, 0.5);
    const int32_t m = static_cast<int32_t>(league->rules_minimum_salary);
    for (int32_t k = 0; k < PLAYER_CONTRACT_MAX_YEARS; ++k)
    {
        const int32_t salary = contract->get_salary(k);
        if (salary <= 0)
            continue;
        int64_t s = cut_to_step(round_to_long(salary * f), PLAYING_TIME_STEP);
        if (s < m)
            s = m + round_to_long(m / 10.0);
        contract->set_salary(k, static_cast<int32_t>(s));
    }
}

CONTRACT_OFFER PLAYER::get_contract_demand(int32_t team_id)
{
    return player_contract_demands_impl::make_new_contract_demand(*this, team_id, false);
}

CONTRACT_OFFER PLAYER::get_minimum_contract_demand(int32_t team_id)
{
    return player_contract_demands_impl::make_new_contract_demand(*this, team_id, true);
}

CONTRACT_OFFER PLAYER::get_negotiation_demand(int32_t team_id)
{
    using namespace player_contract_demands_impl;
    CONTRACT_OFFER r;
    DEMAND_START start;
    if (!start_demand(*this, team_id, CONTRACT_OFFER_NEW_CONTRACT, true, &r, &start))
        return r;
    TEAM* team = start.team;
    const LEAGUE* league = start.league;
    const int32_t a = rate_team_attractiveness(team_id, true);
    const int32_t g = personality_greed / 2;
    double e = 1.1 - a / 500.0 + g / 500.0;
    e = adjust_for_season_state(e, r, *league, *team);
    static constexpr double GREED_FACTORS[8] = {0.003, 0.004, 0.005, 0.006, 0.008, 0.01, 0.012, 0.015};
    e += get_band_factor(r.salary0, *league, GREED_FACTORS) * g + 0.1;
    if (e > 1.5)
        e = get_current_season_performance() > 5 ? std::min(e, 1.8) : 1.5;
    else
        e = std::max(e, 0.2);
    const uint8_t state = league->league_state;
    if ((state == 4 || state == 0 || state == 1) && league->rules_age_maximum == 0)
    {
        if (r.get_years() == 1 && r.salary0 >= static_cast<int64_t>(league->rules_player_salary3))
            set_length(r, 2);
        if (role != ROLE_RELIEVER && role != ROLE_CLOSER && r.get_years() < 4 &&
            r.salary0 > static_cast<int64_t>(league->rules_player_salary4))
        {
            int32_t n = r.get_years() + hidden_value_2 % 2;
            if (age >= 27 && age <= 33 && n < 4)
                n += 2;
            if (hidden_value_1 % 5 == 1)
                n += 1;
            set_length(r, n);
        }
    }
    scale_salaries(r, e * league->salary_scale, *league);
    r.last_year_team_option = 0;
    return r;
}

CONTRACT_OFFER PLAYER::make_contract_offer_for_team(int32_t team_id)
{
    using namespace player_contract_demands_impl;
    CONTRACT_OFFER r;
    DEMAND_START start;
    if (!start_demand(*this, team_id, CONTRACT_OFFER_EXTENSION, false, &r, &start))
        return r;
    const LEAGUE* league = start.league;
    r.season_year = league->season_year;
    const int32_t a = rate_team_attractiveness(team_id, true);
    const int32_t b = get_team_attachment(team_id);
    if (r.get_years() < 3)
        lengthen_extension(*this, r, *league, true, 2);
    const double f = (1.1 - ((a + b) / 2) / 500.0) * league->salary_scale;
    scale_salaries(r, f, *league);
    hold_current_salary(r, get_current_salary(*this), true);
    r.last_year_team_option = 0;
    return r;
}

CONTRACT_OFFER PLAYER::get_extension_demand(int32_t team_id)
{
    using namespace player_contract_demands_impl;
    CONTRACT_OFFER r;
    DEMAND_START start;
    if (!start_demand(*this, team_id, CONTRACT_OFFER_EXTENSION, false, &r, &start))
        return r;
    const LEAGUE* league = start.league;
    const int32_t current = get_current_salary(*this);
    hold_current_salary(r, current, false);
    const int32_t a = rate_team_attractiveness(team_id, true);
    const int32_t b = get_team_attachment(team_id);
    const int32_t c = (a + b) / 2;
    const int32_t g = personality_greed / 2;
    static constexpr double CLUB_FACTORS[8] = {0.001, 0.002, 0.003, 0.005, 0.006, 0.008, 0.01, 0.015};
    const double h = get_band_factor(r.salary0, *league, CLUB_FACTORS);
    double e = 1.1 - c / 500.0 + g / 500.0 + h * (100 - c);
    if (e > 1.5 && get_current_season_performance() <= 5)
        e = 1.5;
    else
        e = std::min(e, 2.0);
    lengthen_extension(*this, r, *league, false, 2);
    scale_salaries(r, e * league->salary_scale, *league);
    hold_current_salary(r, current, true);
    r.last_year_team_option = 0;
    const CONTRACT_OFFER club_offer = make_contract_offer_for_team(team_id);
    for (int32_t k = 0; k < r.get_years(); ++k)
        r.set_salary(k, std::max(r.get_salary(k), club_offer.get_salary(k)));
    return r;
}

int32_t PLAYER::rate_team_attractiveness(int32_t team_id, bool with_league_strength)
{
    using namespace player_contract_demands_impl;
    TEAM* team = find_team(team_id);
    if (team == nullptr)
        return 0;
    const int32_t at = get_team_attachment(team_id);

    int32_t w = 50;
    const double last = team->compute_last_season_pct() / 1000.0;
    const double cur = team->record.g > 20 ? team->record.pct : 0.0;
    bool rated = true;
    double m = 0.0;
    if (last > 0)
        m = cur + last;
    else if (team->record.g > 20)
        m = cur;
    else
        rated = false;
    if (rated)
    {
        const double b = personality_play_for_winner / 1000.0;
        if (m <= b + 0.35)
            w = 0;
        else if (m >= b + 0.45)
            w = 100;
        else
            w = round_to_long((m - b - 0.35) * 1000.0);
        const int32_t playoffs = team->get_last_season_playoff_result();
        if (playoffs == 2)
            w = 100;
        else if (playoffs == 1)
            w += 50;
        w = std::clamp(w, 0, 100);
    }

    int32_t d = 100;
    const CITY* club_city = db->find_city(team->city_id, team->nation_id);
    const CITY* home = db->find_city(city_of_birth_id, nation_id);
    if (club_city != nullptr && home != nullptr)
    {
        const int32_t distance = club_city->distance_to(home);
        if (distance > 250)
        {
            // Far from home counts against a club the more the further away it is and
            // the more the player cares (personality_extra1), at most by half: the
            // distance beyond 250 miles, up to 5,000 miles, weighs in by steps of 50.
            const int32_t beyond = std::min(distance - 250, 4750);
            const int32_t u = round_to_long(personality_extra1 * 0.5 * (beyond / 50) / 95.0);
            d = std::clamp(100 - u, 0, 100);
        }
    }

    int32_t result;
    if (!with_league_strength)
        result = round_to_long((w + at + d) / 3.0);
    else
    {
        const LEAGUE* own = db->get_league(team->league_id);
        const LEAGUE* primary = db->get_primary_league();
        int32_t strength = 100;
        if (own != nullptr && primary != nullptr && primary->avg_rating_overall >= 1)
        {
            const int32_t r =
                round_to_long((static_cast<double>(own->avg_rating_overall) / primary->avg_rating_overall - 0.5) * 200.0);
            strength = r > 100 ? 200 : (r < 0 ? 0 : 2 * r);
        }
        result = round_to_long((w + at + d + strength) / 5.0);
    }

    if (free_agent)
    {
        int32_t last_club = 0;
        for (int32_t i = yearly_batting_records.count - 1; i >= 0 && last_club == 0; --i)
        {
            const auto* record = static_cast<const BASIC_BATTING_STATS*>(yearly_batting_records.items[i]);
            const TEAM* club = record != nullptr ? find_team(record->team_id) : nullptr;
            if (club != nullptr && club->league_id == team->league_id)
                last_club = club->team_id;
        }
        for (int32_t i = yearly_pitching_records.count - 1; i >= 0 && last_club == 0; --i)
        {
            const auto* record = static_cast<const BASIC_PITCHING_STATS*>(yearly_pitching_records.items[i]);
            const TEAM* club = record != nullptr ? find_team(record->team_id) : nullptr;
            if (club != nullptr && club->league_id == team->league_id)
                last_club = club->team_id;
        }
        if (last_club == team_id)
            result /= 3;
    }
    return result;
}

int32_t PLAYER::get_team_attachment(int32_t team_id) const
{
    using namespace player_contract_demands_impl;
    if (find_team(team_id) == nullptr)
        return personality_loyalty / 2;
    int32_t n = 0;
    if (position == POSITION_PITCHER)
    {
        for (int32_t i = 0; i < yearly_pitching_records.count; ++i)
        {
            const auto* record = static_cast<const BASIC_PITCHING_STATS*>(yearly_pitching_records.items[i]);
            if (record != nullptr && record->team_id == team_id && record->split_id == player_contract_demands_impl::SPLIT_OVERALL)
                ++n;
        }
    }
    else
    {
        for (int32_t i = 0; i < yearly_batting_records.count; ++i)
        {
            const auto* record = static_cast<const BASIC_BATTING_STATS*>(yearly_batting_records.items[i]);
            if (record != nullptr && record->team_id == team_id && record->split_id == player_contract_demands_impl::SPLIT_OVERALL)
                ++n;
        }
    }
    return std::clamp(round_to_long((n + 1) * personality_loyalty / 20.0), 0, 100);
}
