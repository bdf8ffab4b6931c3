// What a player commands on the market, and the contract he gets when a league's
// contracts are first made. His two fixed hidden values keep the random parts (length,
// options, rising salaries) the same from one valuation to the next.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "model/database/database.h"
#include "model/database/player_award.h"
#include "model/players/basic_fielding_stats.h"
#include "model/players/contract_support.h"
#include "model/players/player.h"
#include "model/players/player_contract.h"
#include "model/world/league.h"
#include "model/world/world.h"
#include "util/random_numbers.h"

namespace player_contract_market_impl
{
using namespace contract_support;

constexpr int32_t CODE_ALL_HITTERS = 10;
constexpr int32_t CODE_FIRST_BASE = 3;
constexpr uint8_t AWARD_PITCHER = 4;
constexpr uint8_t AWARD_HITTER = 5;

// The market class; may change position (and role) for the valuation that follows.
int32_t set_market_class(PLAYER& player, const LEAGUE& league)
{
    if (is_rated_as_pitcher(player))
    {
        const int32_t code = get_pitcher_class(player, league);
        player.position = POSITION_PITCHER;
        player.role = static_cast<uint8_t>(code);
        return code;
    }
    int32_t code = get_most_fielded_position(player, league.season_year);
    if (code == 0)
        code = get_most_fielded_position(player, league.season_year - 1);
    if (code == 0)
    {
        if (player.position == POSITION_PITCHER)
            player.position = CODE_FIRST_BASE;
        code = player.get_best_position();
        if (code == CODE_ALL_HITTERS)
            code = CODE_FIRST_BASE;
    }
    player.position = static_cast<uint8_t>(code);
    return code;
}

bool has_won_award(const PLAYER& player, int32_t league_id, uint8_t kind)
{
    for (int32_t i = 0; i < player.awards.count; ++i)
    {
        const auto* award = static_cast<const PLAYER_AWARD*>(player.awards.items[i]);
        if (award != nullptr && award->league_id == league_id && award->award_id == kind)
            return true;
    }
    return false;
}

// The leagues that bid for him: his own first, then every active top league that lets
// free agents come from other leagues and values him well enough.
std::vector<LEAGUE*> list_bidding_leagues(const PLAYER& player, LEAGUE* own, bool own_league_only)
{
    std::vector<LEAGUE*> leagues{own};
    if (own_league_only || db == nullptr || db->world == nullptr)
        return leagues;
    const int32_t code = get_threshold_code(player);
    for (int32_t i = 0; i < db->world->leagues.count; ++i)
    {
        auto* league = static_cast<LEAGUE*>(db->world->leagues.items[i]);
        if (league == nullptr || league == own || league->deleted || league->parent_league_id > 0 ||
            !league->rules_financials || !league->rules_free_agents_from_other_leagues ||
            !league->is_free_agency_eligible_with_service(player.mlb_service_years))
            continue;
        if (round_to_long(0.8 * get_threshold(league, code)) < player.values.overall_value)
            leagues.push_back(league);
    }
    return leagues;
}

struct VALUATION
{
    int32_t value = 0;      // V
    int32_t talent = 0;     // T
    double factor = 0.0;    // F from the season performances
    double perf_this_year = 0.0;
};

// The salary one league would pay (step 7 of the valuation).
int64_t value_in_league(const PLAYER& player, const VALUATION& v, const LEAGUE& own, const LEAGUE& bidder,
                        int32_t market_class, int32_t grade_code, PLAYER_GRADE* grade)
{
    const int32_t thr = get_threshold(&bidder, market_class);
    int64_t o = round_to_long(v.factor * thr) + v.value;
    if (player.mlb_service_years < 6 && o > thr)
        o = thr + round_to_long((o - thr) * (1.0 - 0.15 * (6 - player.mlb_service_years)));
    *grade = value_to_league_grade(static_cast<int32_t>(o), grade_code, bidder.league_id);
    if (v.perf_this_year < 0 && grade->whole > 3)
        grade->whole--;
    const int32_t g = std::clamp(grade->whole, 0, 7);
    const int64_t base = get_salary_band(bidder, g);
    const int64_t next = g == 7 ? round_to_long(bidder.rules_player_salary7 * 1.1) : get_salary_band(bidder, g + 1);
    int64_t salary = std::min(grade->fraction, 20) * static_cast<int64_t>(round_to_long((next - base) / 20.0)) + base;
    if (salary > 10000000)
        salary = round_to_long((salary - 10000000) * 0.9) + 10000000;
    if (market_class == ROLE_STARTER)
        salary = round_to_long(salary * 0.85);
    else if (market_class == ROLE_RELIEVER)
        salary = round_to_long(round_to_long(salary * 0.85) * 0.4);
    else if (market_class == ROLE_CLOSER)
        salary = round_to_long(round_to_long(salary * 0.85) * 0.65);
    salary += round_to_long((1 - player.hidden_value_2 % 3) * static_cast<double>(salary) / 100.0);
    salary = cut_to_step(salary, bidder.money_step);
    salary = std::max<int64_t>(salary, bidder.rules_minimum_salary);
    if (&bidder != &own && bidder.nation_id != own.nation_id)
        salary = round_to_long(salary * 0.75);
    return salary;
}

int32_t choose_length(const PLAYER& player, int32_t g, int32_t market_class, int32_t thr, int32_t talent,
                      const LEAGUE& league)
{
    const int32_t a = player.age;
    const int32_t s1 = player.hidden_value_1;
    const int32_t s2 = player.hidden_value_2;
    const int32_t svc = player.mlb_service_years;
    const bool batter_or_starter = market_class <= ROLE_STARTER;
    int32_t n;
    if (a <= 34 && g >= 5 && batter_or_starter && svc >= 6 && s2 % 300 < player.personality_loyalty)
        n = 4 + s1 % 4;
    else if (svc <= 2 && g >= 4 && talent > thr)
        n = 1;
    else if (svc <= 4 && g >= 4 && talent > thr)
        n = league.rules_fa_minimum_years - svc;
    else if (a >= 36 && g >= 3)
        n = g >= 4 ? 2 + s2 % 2 : 2;
    else if (a >= 32 && g >= 3)
        n = g >= 4 ? 3 + s2 % 2 : 3;
    else if (batter_or_starter && g >= 3)
        n = g >= 5 ? 3 + s2 % 3 : (g == 4 ? 2 + s2 % 3 : 2 + s2 % 2);
    else if (g <= 1)
        n = 1;
    else
        n = 1 + s2 % 3;
    return n < 1 ? 2 : n;
}

int32_t cap_length(const PLAYER& player, int32_t n, int32_t g, int32_t market_class, const LEAGUE& league)
{
    const int32_t a = player.age;
    bool skip_age_caps = false;
    if (market_class == ROLE_CLOSER && a >= 33 && g <= 3 && n > 2)
        n = 2;
    if (market_class == ROLE_RELIEVER && a >= 33)
    {
        if (g <= 3)
        {
            n = 1;
            skip_age_caps = true;
        }
        else if (n > 2)
            n = 2;
    }
    if (!skip_age_caps)
    {
        if (market_class == ROLE_RELIEVER && a <= 32 && n >= 4)
            n = 3;
        if (n >= 4 && a + n > 37)
            n = 2;
        else if (n == 3 && a + n > 39)
            n = 2;
        if (n >= 2 && a + n > 41)
            n = 1;
    }
    if (n == 1 || (a > 25 && g <= 2))
    {
        const bool renewal_done = league.contracts_processed != 0;
        n = renewal_done || league.league_state <= 2 ? 1 : 2;
    }
    else if (a <= 25 && n > 3)
        n = 3;
    if (league.rules_age_maximum > 0 && a + n > league.rules_age_maximum)
        n = 1;
    return std::clamp(n, 1, PLAYER_CONTRACT_MAX_YEARS);
}

void add_incentives(PLAYER_CONTRACT& c, const PLAYER& player, int32_t g, int32_t market_class, int32_t thr,
                    const LEAGUE& league, int32_t league_id_given)
{
    if (!league.is_free_agency_eligible_with_service(player.mlb_service_years) ||
        league.is_pre_arbitration(player.id) || league.is_arbitration_eligible(player.id) ||
        (player.free_agent && league.league_state == 2))
        return;
    const int32_t s1 = player.hidden_value_1;
    const int32_t s2 = player.hidden_value_2;
    const int64_t salary1 = league.rules_player_salary1;
    const int32_t bonus = static_cast<int32_t>(
        cut_to_step(salary1 + round_to_long(salary1 * (s2 % 50) / 100.0), 10LL * league.money_step));
    const bool star = player.values.overall_value > thr && player.mlb_service_years > league.rules_fa_minimum_years;
    const bool earns_award_bonus = (g >= 7 && s2 % 3 != 1) || (g >= 6 && s2 % 3 == 1);
    if (star && market_class == ROLE_STARTER)
    {
        if (earns_award_bonus || (g >= 5 && has_won_award(player, league_id_given, AWARD_PITCHER)))
            c.cyyoung_bonus = bonus;
    }
    else if (star && market_class < CODE_ALL_HITTERS)
    {
        if (earns_award_bonus || (g >= 5 && has_won_award(player, league_id_given, AWARD_HITTER)))
            c.mvp_bonus = bonus;
    }
    else if (!star && player.age >= 32 && s1 % 4 == 1 && (g == 3 || g == 4))
    {
        const int32_t games = league.rules_schedule_games_per_team;
        if (market_class < CODE_ALL_HITTERS)
        {
            c.minimum_pa = static_cast<int16_t>(games * 3 / 20 * 20 - (s1 % 10) * 10);
            c.minimum_pa_bonus = bonus;
        }
        else if (market_class == ROLE_STARTER)
        {
            c.minimum_ip = static_cast<int16_t>(round_to_long(games * 1.3) / 20 * 20 - (s1 % 5) * 5);
            c.minimum_ip_bonus = bonus;
        }
    }
    const int32_t n = c.get_years();
    if (n >= 3)
    {
        const int32_t end_age = player.age + n;
        if (end_age >= 34 && (s2 % 3 == 1 || end_age >= 38))
        {
            if (g <= 3)
                c.last_year_team_option = 1;
            else if (g == 4)
            {
                c.last_year_team_option = 1;
                if (s1 % 2 == 1)
                    c.last_year_player_option = 1;
            }
            else
                c.last_year_player_option = 1;
        }
        const int64_t s = c.salary0;
        if (s >= league.rules_player_salary4 && (s1 + s2) % 2 == 1)
        {
            const int64_t d = round_to_long(n * s * 0.1);
            const int64_t base = (n * s - d) / n;
            const int64_t step = d / (n * (n - 1) / 2);
            for (int32_t k = 0; k < n; ++k)
                c.set_salary(k, static_cast<int32_t>(base + k * step));
        }
    }
}

void raise_to_minimum(PLAYER_CONTRACT& c, const LEAGUE& league)
{
    for (int32_t k = 0; k < c.get_years(); ++k)
        c.set_salary(k, std::max<int32_t>(c.get_salary(k), static_cast<int32_t>(league.rules_minimum_salary)));
}

// The fields the valuation borrows (position and role for the class he is paid as,
// the working totals that values and season performances fill), put back whatever path
// it leaves by: a caller between two other operations finds the player as he was.
struct SAVED_PLAYER_STATE
{
    PLAYER& player;
    uint8_t position;
    uint8_t role;
    int32_t cached_main_position;
    BATTING_STATS batting;
    PITCHING_STATS pitching;
    FIELDING_STATS fielding;
    int32_t first_year;
    int32_t last_year;
    int32_t season_count;
    explicit SAVED_PLAYER_STATE(PLAYER& p)
        : player(p), position(p.position), role(p.role), cached_main_position(p.cached_main_position),
          batting(p.batting_stats), pitching(p.pitching_stats), fielding(p.fielding_stats),
          first_year(p.working_first_year), last_year(p.working_last_year), season_count(p.working_season_count)
    {
    }
    ~SAVED_PLAYER_STATE()
    {
        player.position = position;
        player.role = role;
        player.cached_main_position = cached_main_position;
        player.batting_stats = batting;
        player.pitching_stats = pitching;
        player.fielding_stats = fielding;
        player.working_first_year = first_year;
        player.working_last_year = last_year;
        player.working_season_count = season_count;
    }
    SAVED_PLAYER_STATE(const SAVED_PLAYER_STATE&) = delete;
    SAVED_PLAYER_STATE& operator=(const SAVED_PLAYER_STATE&) = delete;
};
} // namespace player_contract_market_impl

PLAYER_CONTRACT calculate_market_contract(int32_t player_id, int32_t league_id, bool own_league_only)
{
    using namespace player_contract_market_impl;
    PLAYER_CONTRACT c;
    c.clear();
    c.years = 1;
    c.current_year = 0;
    c.player_id = player_id;
    PLAYER* player = db != nullptr ? db->get_player(player_id) : nullptr;
    LEAGUE* league = find_league_with_parent(league_id);
    if (player == nullptr || league == nullptr)
        return c;
    c.contract_league_id = league->league_id;

    const std::vector<LEAGUE*> bidders = list_bidding_leagues(*player, league, own_league_only);
    SAVED_PLAYER_STATE saved(*player);
    const int32_t market_class = set_market_class(*player, *league);
    VALUATION v;
    {
        PLAYER_VALUES values = player->values;
        player->calculate_values(nullptr, &values, false, true);
        v.value = values.overall_value;
        v.talent = values.talent_value;
    }
    if (v.value < v.talent && player->age < 27)
        v.value = (5 * v.value + v.talent) / 6;
    const int32_t year = league->season_year;
    v.perf_this_year = player->calculate_season_performance(year, league->league_level);
    const double perf = v.perf_this_year + 0.5 * player->calculate_season_performance(year - 1, league->league_level) +
                        0.25 * player->calculate_season_performance(year - 2, league->league_level);
    v.factor = std::clamp(perf >= 0 ? perf / 50.0 : perf / 100.0, -0.7, 0.5);

    const bool pitcher = market_class >= ROLE_STARTER;
    const int32_t grade_code = pitcher ? market_class : CODE_ALL_HITTERS;
    PLAYER_GRADE grade = value_to_league_grade(v.value, grade_code, league->league_id);
    int64_t best = 0;
    for (LEAGUE* bidder : bidders)
    {
        const int64_t salary = value_in_league(*player, v, *league, *bidder, market_class, grade_code, &grade);
        if (salary > best)
            best = salary;
    }
    const int32_t g = std::clamp(grade.whole, 0, 7);
    const int32_t thr = get_threshold(league, market_class);
    int32_t n = choose_length(*player, g, market_class, thr, v.talent, *league);
    n = cap_length(*player, n, g, market_class, *league);
    c.years = static_cast<uint8_t>(n);
    for (int32_t k = 0; k < PLAYER_CONTRACT_MAX_YEARS; ++k)
        c.set_salary(k, k < n ? static_cast<int32_t>(std::min<int64_t>(best, INT32_MAX)) : 0);
    c.current_year = 0;
    add_incentives(c, *player, g, market_class, thr, *league, league_id);
    raise_to_minimum(c, *league);
    return c;
}

PLAYER_CONTRACT make_initial_player_contract(int32_t player_id, int32_t league_id, bool own_league_only)
{
    using namespace player_contract_market_impl;
    PLAYER_CONTRACT c;
    c.clear();
    PLAYER* player = db != nullptr ? db->get_player(player_id) : nullptr;
    LEAGUE* league = find_league_with_parent(league_id);
    if (player == nullptr || league == nullptr)
        return c;
    c = calculate_market_contract(player_id, league_id, own_league_only);
    c.season_year = league->season_year;
    const int32_t minimum = static_cast<int32_t>(league->rules_minimum_salary);
    if (league->is_pre_arbitration(player_id))
    {
        c.years = static_cast<uint8_t>(1 + player->hidden_value_2 % 2);
        for (int32_t k = 0; k < PLAYER_CONTRACT_MAX_YEARS; ++k)
            c.set_salary(k, k < c.years ? std::max(round_to_long(c.get_salary(k) * 0.5), minimum) : 0);
    }
    else if (league->is_arbitration_eligible(player_id))
    {
        c.years = static_cast<uint8_t>(1 + player->hidden_value_2 % 3);
        for (int32_t k = 0; k < PLAYER_CONTRACT_MAX_YEARS; ++k)
        {
            if (k >= c.years)
            {
                c.set_salary(k, 0);
                continue;
            }
            const int64_t s = c.get_salary(k) > 0 ? c.get_salary(k) : c.salary0;
            double x = 0.9;
            if (s > league->rules_player_salary7)
                x = 0.5;
            else if (s > league->rules_player_salary6)
                x = 0.6;
            else if (s > league->rules_player_salary5)
                x = 0.7;
            else if (s > league->rules_player_salary4)
                x = 0.8;
            const int64_t raised = round_to_long(x * s) + round_to_long(s * player->mlb_service_years * 3 / 100.0);
            c.set_salary(k, static_cast<int32_t>(std::max<int64_t>(raised, minimum)));
        }
    }
    else
    {
        for (int32_t k = 0; k < c.get_years(); ++k)
            c.set_salary(k, round_to_long(1.1 * c.get_salary(k)));
        if (player->wants_no_trade_clause())
            c.no_trade = 1;
    }
    raise_to_minimum(c, *league);
    return c;
}

bool PLAYER::wants_no_trade_clause()
{
    if (age < 30 || get_ability_class() < 5)
        return false;
    // A veteran star insists when his quirks add up: a stubborn streak
    // (personality_extra1), loyalty to where he plays and age against a fixed roll of
    // his own. Even the most stubborn, loyal 45-year-old passes on fewer than half of
    // the rolls, so only a minority of veteran stars ask for the clause.
    return hidden_value_2 % 700 < personality_extra1 + personality_loyalty + age - 100;
}
