// The off-season contract days of a top league: salary arbitration, then the renewal
// of every contract and the market factor on contract demands.
#include "season/engine/contract_renewal.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/players/player.h"
#include "model/players/player_contract.h"
#include "model/players/player_ratings.h"
#include "model/teams/team.h"
#include "model/world/league.h"
#include "platform/ptrarray.h"
#include "util/number_texts.h"
#include "util/random_numbers.h"
#include "util/vocabulary_texts.h"

// Moves a top league's contracts on in two separate runs, arbitration first and renewal second.
// Arbitration rewrites the contracts of players in their last year and flags each award. Renewal
// then ages the major-league contracts already running by a year, settles those that ran out and
// clears the flag, so the flag is what carries an award from one run to the next. Both runs walk a
// copied list of team and player pairs and sort players by the same service classes. Renewal ends
// by weighing the clubs' money against the free agents' demands.
void CONTRACT_NEWS_HOOKS::post_arbitration_decision_message(PLAYER*, TEAM*) {}

namespace contract_news_hooks_impl
{
CONTRACT_NEWS_HOOKS silent_contract_hooks;
// Points at the silent object from the start, so the pointer is never null and callers need no
// check. The installed hooks are not owned here: nothing deletes them, so they must outlive their
// installation.
CONTRACT_NEWS_HOOKS* installed_contract_hooks = &silent_contract_hooks;
} // namespace contract_news_hooks_impl

CONTRACT_NEWS_HOOKS& contract_news_hooks()
{
    return *contract_news_hooks_impl::installed_contract_hooks;
}

CONTRACT_NEWS_HOOKS* install_contract_news_hooks(CONTRACT_NEWS_HOOKS* hooks)
{
    using namespace contract_news_hooks_impl;
    CONTRACT_NEWS_HOOKS* before = installed_contract_hooks;
    installed_contract_hooks = hooks != nullptr ? hooks : &silent_contract_hooks;
    return before;
}

CONTRACT_SERVICE_CLASS get_contract_service_class(int32_t fa_years, int32_t arbitration_years,
                                                  int32_t service_years)
{
    // Tested first: with a limit of 0 the comparisons below would make a veteran a free agent in a
    // league that has no free agency.
    if (fa_years == 0)
        return SERVICE_NO_FREE_AGENCY;
    // With fa 6 and arbitration 3, two years of service is pre-arbitration, four is arbitration
    // and six is free agency. With arbitration 0 the limit becomes 6, so five years is still
    // pre-arbitration and the middle class never occurs.
    const int32_t pre_limit = arbitration_years != 0 ? arbitration_years : fa_years;
    if (service_years < pre_limit)
        return SERVICE_PRE_ARBITRATION;
    if (arbitration_years != 0 && service_years < fa_years)
        return SERVICE_ARBITRATION;
    return SERVICE_FREE_AGENT;
}

double get_market_factor_for_ratio(double ratio, bool historical_league)
{
    // From 0.5 to 1.2 the ratio is used as it is; outside that range the factor moves in steps. A
    // ratio of 0.9 gives 0.9, 2.0 gives 1.2, 3.0 gives 1.5 and 0.2 gives 0.5. A negative ratio
    // also ends at 0.5.
    double factor = ratio;
    if (ratio > 2.5)
        factor = 1.5;
    else if (ratio > 1.2)
        factor = 1.2;
    else if (ratio < 0.5)
        factor = 0.5;
    // Historical salaries stay near the real ones: plenty of money raises them little.
    if (historical_league && factor > 1.1)
        factor = 1.1;
    return factor;
}

namespace contract_renewal_impl
{
bool runs_contracts(const LEAGUE& league)
{
    return league.rules_financials != 0 && league.parent_league_id <= 0;
}

CONTRACT_SERVICE_CLASS service_class_of(const LEAGUE& league, const PLAYER& player)
{
    return get_contract_service_class(league.rules_fa_minimum_years,
                                      league.rules_salary_arbitration_minimum_years,
                                      player.mlb_service_years);
}

// The league's organisations' players in structure order, free agents and retired
// players left out. Copied out of the working lists, which releases may rebuild.
std::vector<std::pair<TEAM*, PLAYER*>> list_contract_players(const LEAGUE& league)
{
    std::vector<std::pair<TEAM*, PLAYER*>> out;
    PTRARRAY teams(32);
    league.get_teams(&teams);
    for (int32_t i = 0; i < teams.count; ++i)
    {
        TEAM* team = static_cast<TEAM*>(teams.items[i]);
        team->build_organization_player_list();
        for (int32_t p = 0; p < team->player_list.count; ++p)
        {
            PLAYER* player = static_cast<PLAYER*>(team->player_list.items[p]);
            if (player != nullptr && !player->free_agent && !player->retired)
                out.emplace_back(team, player);
        }
    }
    return out;
}

std::string position_text(const PLAYER& player)
{
    return get_position_string(player.position == POSITION_PITCHER ? player.role : player.position, false)
        .c_str();
}

// The club's transaction line and the player's history line of a contract he received
// (how: "arbitration" or "automatic renewal").
void record_received_contract(TEAM& team, PLAYER& player, const PLAYER_CONTRACT& contract, const char* how)
{
    const std::string years = long_to_temp_string(contract.years).c_str();
    const std::string money = db->format_money(contract.get_total_value(), true).c_str();
    const std::string transaction = position_text(player) + " " + player.get_html_link_string().c_str() +
                                    " received a " + years + "-year contract through " + how +
                                    " worth a total of " + money + ".";
    const std::string history =
        "Received a " + years + "-year contract worth a total of " + money + " through " + how + ".";
    team.add_transaction(transaction.c_str(), contract.is_major != 0, true);
    player.add_history_line(history.c_str());
}

void empty_contract(PLAYER_CONTRACT& contract, uint8_t is_major)
{
    contract.clear();
    contract.is_major = is_major;
}

// A one-year major-league contract for next season; the options go with the old one.
void start_one_year_contract(PLAYER_CONTRACT& contract, int32_t next_season, int32_t salary)
{
    const int32_t team = contract.contract_team_id;
    const int32_t player = contract.player_id;
    const int32_t league = contract.contract_league_id;
    empty_contract(contract, 1);
    contract.contract_team_id = team;
    contract.player_id = player;
    contract.contract_league_id = league;
    contract.years = 1;
    contract.current_year = 0;
    contract.season_year = next_season;
    contract.salary0 = salary;
}

void take_extension(PLAYER& player)
{
    // The extension slot is emptied after the copy because a non-zero years there is what marks an
    // extension as waiting; left filled, it would be taken again at a later renewal.
    player.contract = player.contract_extension;
    empty_contract(player.contract_extension, 1);
}

void renew_minor_league_contract(const LEAGUE& league, TEAM& team, PLAYER& player)
{
    if (player.contract_extension.years != 0)
    {
        take_extension(player);
        if (player.contract.salary0 == 0)
            player.contract.is_major = 0;
        else if (!team.add_to_40_man_roster(&player))
            team.designate_for_assignment(&player);
        player.contract.season_year = league.season_year + 1;
        return;
    }
    const int32_t limit = league.rules_minor_league_fa_minimum_years;
    if (limit == 0 || team.is_on_40_man_roster(player.id))
        return;
    // Either difference reaching the limit is enough. With a limit of 6, seven professional years,
    // three secondary and one major-league year give 4 and 6, so the second makes him a free
    // agent.
    if (player.pro_service_years - player.secondary_service_years >= limit ||
        player.pro_service_years - player.mlb_service_years >= limit)
        team.make_free_agent(&player);
}

void settle_run_out_contract(LEAGUE& league, TEAM& team, PLAYER& player)
{
    PLAYER_CONTRACT& contract = player.contract;
    const int32_t next_season = league.season_year + 1;
    if (player.contract_extension.years != 0)
    {
        // contract is a reference to player.contract, so after this call it names the extension,
        // and the two lines below start that extension at its first year next season.
        take_extension(player);
        contract.current_year = 0;
        contract.season_year = next_season;
        return;
    }
    switch (service_class_of(league, player))
    {
    case SERVICE_PRE_ARBITRATION:
    {
        // Renewal needs both a game for this league this season and a place on the active roster,
        // or else a place on the disabled list. A player with neither drops to an empty
        // minor-league contract.
        const bool played = player.has_played_for_league_in_year(league.league_id, league.season_year, -1) &&
                            team.is_on_active_roster(player.id);
        if (!played && !team.is_on_disabled_list(player.id))
        {
            empty_contract(contract, 0);
            return;
        }
        // The last salary is read before the contract is rebuilt. With a league minimum of
        // 500,000, a last salary of 450,000 is raised to 500,000 while one of 700,000 is kept.
        const int32_t last = contract.get_salary(contract.get_years() - 1);
        start_one_year_contract(contract, next_season, std::max<int32_t>(league.rules_minimum_salary, last));
        record_received_contract(team, player, contract, "automatic renewal");
        return;
    }
    // The caller has already counted the year up, so a one-year award arrives with current_year 1
    // and goes back to 0, its first and last year.
    case SERVICE_ARBITRATION:
        // An award keeps the contract in its last year: it belongs to next season.
        if (player.has_received_arbitration)
            --contract.current_year;
        return;
    case SERVICE_FREE_AGENT:
        team.make_free_agent(&player);
        if (league.rules_fa_compensation)
            player.fa_compensation_class = league.get_free_agent_compensation_class(player.id);
        return;
    case SERVICE_NO_FREE_AGENCY:
        if (contract.current_year != 0)
        {
            const int32_t salary = calculate_market_contract(player.id, league.league_id, false).salary0;
            start_one_year_contract(contract, next_season, salary);
        }
        return;
    }
}

void renew_major_league_contract(LEAGUE& league, TEAM& team, PLAYER& player)
{
    PLAYER_CONTRACT& contract = player.contract;
    // A contract that starts next season (an arbitration award, a new signing) waits.
    if (contract.season_year > league.season_year)
        return;
    // A three-year contract goes from 0 to 1, then to 2, its last year, where the options are
    // dropped, and then to 3, which means it has run out and must be settled.
    ++contract.current_year;
    if (contract.current_year == contract.years - 1)
    {
        contract.last_year_team_option = 0;
        contract.last_year_player_option = 0;
    }
    if (contract.current_year < contract.years)
        return;
    settle_run_out_contract(league, team, player);
}

// What the league's clubs can spend against what its worthwhile free agents ask a year.
void set_market_factor(LEAGUE& league)
{
    int64_t money = 0;
    PTRARRAY teams(32);
    league.get_teams(&teams);
    for (int32_t i = 0; i < teams.count; ++i)
        money += static_cast<TEAM*>(teams.items[i])->get_money_available(false);
    int64_t demand = 0;
    PTRARRAY free_agents(64);
    league.get_eligible_free_agents(&free_agents);
    for (int32_t i = 0; i < free_agents.count; ++i)
    {
        const PLAYER* player = static_cast<const PLAYER*>(free_agents.items[i]);
        const PLAYER_CONTRACT contract = make_initial_player_contract(player->id, league.league_id, false);
        const int32_t code = player->position == POSITION_PITCHER ? player->role : player->position;
        const int32_t average =
            code >= 0 && code < LEAGUE_POSITION_CODES ? league.position_value_avg[code] : 0;
        // With an average of 50 the player's value must be at least 31. The test for years also
        // guards the division below; a contract of 30 million over three years adds 10 million to
        // the demand.
        if (player->values.overall_value > round_to_long(0.6 * average) && contract.years != 0)
            demand += static_cast<int64_t>(contract.get_total_value()) / contract.years;
    }
    // Without demand there is no ratio, so the league keeps the factor it already had.
    if (demand > 0)
        league.salary_scale = get_market_factor_for_ratio(
            static_cast<double>(money) / static_cast<double>(demand), league.historical_league != 0);
}
} // namespace contract_renewal_impl

void LEAGUE::run_salary_arbitration()
{
    using namespace contract_renewal_impl;
    if (!runs_contracts(*this))
        return;
    // A computer-run club whose next season does not fit its money lets players go
    // before their hearings; the awards below go to those who stay.
    {
        PTRARRAY teams(32);
        get_teams(&teams);
        for (int32_t i = 0; i < teams.count; ++i)
            static_cast<TEAM*>(teams.items[i])->non_tender_over_budget();
    }
    for (auto [team, player] : list_contract_players(*this))
    {
        PLAYER_CONTRACT& contract = player->contract;
        // Only contracts in their last year are heard, such as years 3 with current_year 2, and a
        // player with an extension waiting has his next contract already.
        if (!contract.is_major || contract.years != contract.current_year + 1 ||
            player->contract_extension.years != 0)
            continue;
        if (service_class_of(*this, *player) != SERVICE_ARBITRATION)
            continue;
        if (player->has_played_for_league_in_year(league_id, season_year, -1) ||
            team->is_on_disabled_list(player->id))
        {
            make_renewal_contract(player, &contract);
            contract.is_major = 1;
            contract.contract_team_id = team->team_id;
            record_received_contract(*team, *player, contract, "arbitration");
            if (team->human_team != 0)
                contract_news_hooks().post_arbitration_decision_message(player, team);
            player->has_received_arbitration = 1;
        }
        else
        {
            // A player who neither played nor was on the disabled list gets no hearing. With
            // is_major 0, renewal day sends him through the minor-league branch.
            contract.is_major = 0;
            contract.years = 0;
            contract.current_year = 0;
        }
    }
}

void LEAGUE::renew_contracts()
{
    using namespace contract_renewal_impl;
    if (!runs_contracts(*this))
        return;
    contracts_processed = 1;
    for (auto [team, player] : list_contract_players(*this))
    {
        if (!player->contract.is_major)
            renew_minor_league_contract(*this, *team, *player);
        else
            renew_major_league_contract(*this, *team, *player);
        player->has_received_arbitration = 0;
    }
    // Comes last, so that the money and the free agents are counted after the loop has renewed and
    // released players.
    set_market_factor(*this);
}

int32_t LEAGUE::get_free_agent_compensation_class(int32_t player_id)
{
    return get_free_agent_type(player_id);
}
