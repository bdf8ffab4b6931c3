#pragma once
// Twice each off-season a top league with finances moves its contracts on: the salary
// arbitration hearings, then the renewal day that settles every contract that ran out
// (LEAGUE::run_salary_arbitration, LEAGUE::renew_contracts). This header holds what
// both share and what tests pin down: the service classes, the market factor and the
// mail hook for the arbitration awards.
#include <cstdint>

class LEAGUE;
class PLAYER;
class TEAM;

// Where a player stands when his major-league contract runs out, by his major-league
// service years and the league's free-agency (fa) and arbitration (arb) years.
enum CONTRACT_SERVICE_CLASS : int32_t
{
    SERVICE_PRE_ARBITRATION = 0, // below arb (below fa without arbitration)
    SERVICE_ARBITRATION = 1,     // arb <= years < fa
    SERVICE_FREE_AGENT = 2,      // years >= fa
    SERVICE_NO_FREE_AGENCY = 3,  // the league has no free agency (fa 0)
};

CONTRACT_SERVICE_CLASS get_contract_service_class(int32_t fa_years, int32_t arbitration_years,
                                                  int32_t service_years);

// The league's factor on contract demands from the money its clubs can spend against
// what its worthwhile free agents ask for (ratio = money / demand): plenty of money
// raises demands (capped at 1.1 in a historical league), little money lowers them.
double get_market_factor_for_ratio(double ratio, bool historical_league);

// The mail an arbitration award sends to a human-run club. The mail code installs its
// composer at start-up; until then nothing is sent.
class CONTRACT_NEWS_HOOKS
{
  public:
    virtual ~CONTRACT_NEWS_HOOKS() = default;
    virtual void post_arbitration_decision_message(PLAYER* player, TEAM* team);
};

// The installed hooks (never null).
CONTRACT_NEWS_HOOKS& contract_news_hooks();
// Installs hooks (null restores the silent default); answers the ones installed before.
CONTRACT_NEWS_HOOKS* install_contract_news_hooks(CONTRACT_NEWS_HOOKS* hooks);
