// A top organisation's scouting director looks for one hidden player in the nations'
// pools; one good enough becomes a free agent the organisation alone may sign for two
// weeks.
#include <cstdint>
#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/people/coach.h"
#include "model/people/scouting_report.h"
#include "model/people/scouting_tasks.h"
#include "model/people/staff_news_hooks.h"
#include "model/players/contract_offer.h"
#include "model/players/player.h"
#include "model/teams/team.h"
#include "model/teams/team_keep_shares.h"
#include "model/world/league.h"
#include "model/world/nation.h"
#include "model/world/world.h"
#include "util/random_numbers.h"
#include "util/vocabulary_texts.h"

namespace team_international_prospects_impl
{
constexpr int16_t NO_FOREIGNERS = -1;
constexpr uint8_t EXCLUSIVE_DAYS = 14;

// The one-in-V chance of finding the drawn player: V from the organisation's
// international scouting money against a tenth of the league's average budget.
int32_t discovery_odds(const TEAM& team, const LEAGUE& league)
{
    const double average = league.rules_average_scouting_budget;
    double c = average == 0 ? 0.3
                            : static_cast<double>(team.finances.scouting_budget) * team.finances.scouting_international /
                                  100.0 / (average / 10.0);
    if (c > 20.0)
        c = (20.0 - 3.0) / 3.0 + 3.0;
    else if (c > 3.0)
        c = (c - 3.0) / 3.0 + 3.0;
    return c < 0.1 ? 3000 : round_to_long(300.0 / c);
}

// The salary factor of the money the club has, raised for a cheap first year.
double money_factor(int64_t money, bool cheap)
{
    struct STEP
    {
        int64_t above;
        double factor;
        double cheap_factor;
    };
    static constexpr STEP steps[] = {{70000000, 1.1, 1.2},     {55000000, 1.075, 1.15}, {45000000, 1.05, 1.1},
                                     {35000000, 1.035, 1.07},  {25000000, 1.025, 1.05}};
    for (const STEP& step : steps)
        if (money > step.above)
            return cheap ? step.cheap_factor : step.factor;
    return 1.0;
}

} // namespace team_international_prospects_impl

bool TEAM::scout_international_prospect()
{
    using namespace team_international_prospects_impl;
    if (db == nullptr || db->world == nullptr)
        return false;
    WORLD& world = *db->world;
    LEAGUE* league = db->get_league(league_id);
    if (!world.hidden_players || !world.complete_scouting_system || league == nullptr ||
        league->rules_foreigner_limit == NO_FOREIGNERS || head_scout == 0)
        return false;
    COACH* director = db->get_coach(head_scout);
    if (director == nullptr)
        return false;

    const bool strong_only = get_random_number(3) == 1;
    std::vector<NATION*> nations;
    for (int32_t i = 0; i < world.nations.count; ++i)
        if (NATION* nation = static_cast<NATION*>(world.nations.items[i]);
            nation != nullptr && (!strong_only || nation->baseball_quality > 1))
            nations.push_back(nation);
    if (nations.empty())
        return false;
    NATION* nation = nations[static_cast<size_t>(get_random_number(static_cast<int32_t>(nations.size())) - 1)];
    if (nation->get_pool_size() == 0)
        return false;
    const int32_t odds = discovery_odds(*this, *league);
    PLAYER* player = db->get_player(nation->get_pool_player_id(get_random_number(nation->get_pool_size()) - 1));
    if (player == nullptr)
        return false;
    if (player->team_id != 0)
    {
        // Someone signed him already: he leaves the pool, which keeps its size as it
        // does whenever a player leaves it.
        nation->remove_player_id(player->id);
        nation->add_generated_player();
        return false;
    }
    if (get_random_number(odds) > 10)
        return false;
    const int32_t level = round_to_long(0.7 * team_keep_shares::position_level(league, player));
    if (player->values.overall_value <= level && player->values.talent_value <= level)
        return false;

    player->free_agent = 1;
    player->hidden = 0;
    nation->remove_player_id(player->id);
    nation->add_generated_player();
    player->exclusive_days = EXCLUSIVE_DAYS;

    if (human_team != 0)
    {
        // The director's report is made while the player is still unknown to the world.
        player->hidden = 1;
        SCOUTING_REPORT* report = make_scouting_report(player->id, director->id, false);
        player->hidden = 0;
        staff_news_hooks().post_scout_discovery_message(player, director, nation, report);
        return false;
    }
    if (league->rules_financials)
    {
        auto* offer = new CONTRACT_OFFER();
        offer->init(player->id, team_id, CONTRACT_OFFER_NEW_CONTRACT, false);
        offer->take_terms(player->get_contract_demand(team_id));
        const bool cheap = offer->get_salary(0) <= static_cast<int64_t>(league->rules_player_salary6);
        const double factor = money_factor(get_money_available(false), cheap);
        const int32_t unit = league->salary_unit > 0 ? league->salary_unit : 1;
        for (int32_t year = 0; year < 10; ++year)
        {
            int32_t salary = round_to_long(offer->get_salary(year) * factor) / unit * unit;
            if (year < offer->get_years() && salary < static_cast<int64_t>(league->rules_minimum_salary))
                salary = static_cast<int32_t>(league->rules_minimum_salary);
            offer->set_salary(year, salary);
        }
        if (!can_afford_contract(*offer) || db->add_contract_offer(offer) == 0)
        {
            delete offer;
            return false;
        }
        player->attach_contract_offer(offer);
        player->register_contract_offer(offer);
        return false;
    }
    if (!sign_free_agent(player, nullptr, 0, false, false, false))
        return false;
    apply_fan_reaction_to_player_move(player, false, 0);
    player->contract.years = 1;
    player->contract.is_major = league->parent_league_id == 0 ? 1 : 0;
    const uint8_t code = player->position == 1 ? player->role : player->position;
    const std::string line = std::string("Signed ") + get_position_string(code, false).c_str() + " " +
                             player->get_link_markup(true).c_str() + ".";
    add_transaction(line.c_str(), parent_team_id != 0, true);
    player->add_history_line(
        (std::string("Signed with the ") + get_link_markup(true, false).c_str() + " organization.").c_str());
    return true;
}
