/*
 * Builds a league's starting state, releases what it owns, and answers small questions about its
 * structure, free agency and value scale. The sorted samples are a cache over league_values: the
 * first request fills every position code at once, and later ones reuse it until the count differs
 * or forget_value_samples is called. The two routines at the end repair or derive rule fields from
 * other rule fields, so they need those to be filled in first.
 */
#include "model/world/league.h"

#include <algorithm>

#include "model/database/database.h"
#include "model/database/league_accomplishment.h"
#include "model/world/league_history.h"
#include "model/database/league_value.h"
#include "model/players/player.h"
#include "model/world/playoff_fixture.h"
#include "model/world/sub_league.h"
#include "platform/translation.h"

LEAGUE::LEAGUE()
{
    // The member initialisers carry the rules, strategy, modifier and threshold
    // defaults; what is left needs the translation table or the embedded records.
    playoffs.set_league_defaults();
    pitcher_award_name = translate("Outstanding Pitcher Award");
    hitter_award_name = translate("Outstanding Hitter Award");
    rookie_award_name = translate("Newcomer of the Year Award");
    defense_award_name = translate("Glove Wizard Award");
    draft_date.set_date_and_time(1, 6, 2008, 0, 0, 0);
    rule_5_draft_date.set_date_and_time(1, 12, 2008, 0, 0, 0);
    roster_expand_date.set_date_and_time(1, 9, 2008, 0, 0, 0);
    // Type 1 is the inaugural draft; type 2 would be an expansion draft.
    expansion_draft.type = 1;
    expansion_draft.mode = 1;
}

// The reference stays bound to the league's own vector, so a later rebuild changes what an earlier
// caller sees.
const std::vector<int32_t>& LEAGUE::get_sorted_value_samples(int32_t code)
{
    static const std::vector<int32_t> none;
    if (code < 0 || code >= LEAGUE_POSITION_CODES)
        return none;
    // A count that moved means the scale was rebuilt without a word: sort again.
    if (value_samples_made_from != league_values.count)
    {
        for (std::vector<int32_t>& samples : sorted_value_samples)
            samples.clear();
        for (int32_t i = 0; i < league_values.count; i++)
        {
            const auto* sample = static_cast<const LEAGUE_VALUE*>(league_values.items[i]);
            if (sample != nullptr && sample->code < LEAGUE_POSITION_CODES)
                sorted_value_samples[sample->code].push_back(sample->value);
        }
        for (std::vector<int32_t>& samples : sorted_value_samples)
            std::sort(samples.begin(), samples.end());
        value_samples_made_from = league_values.count;
    }
    return sorted_value_samples[code];
}

void LEAGUE::forget_value_samples()
{
    // A list count is not negative, so -1 forces a rebuild at the next request. Swapping one value
    // for another leaves the count equal, and only this call makes that change seen.
    value_samples_made_from = -1;
}

LEAGUE::~LEAGUE()
{
    free_sub_league_list(&sub_leagues);
    free_playoff_fixture_list(&playoff_fixtures);
    playoffs.winner = 0;
    free_history();
    // The entries are deleted before free_all, which drops the list that holds their pointers.
    for (int32_t i = 0; i < league_values.count; i++)
        delete static_cast<LEAGUE_VALUE*>(league_values.items[i]);
    league_values.free_all();
    // Borrowed players and coaches belong to the database.
    waiver_wire.free_all();
    free_agents.free_all();
    free_agent_coaches.free_all();
}

void LEAGUE::free_history()
{
    for (int32_t i = 0; i < history.count; i++)
        delete static_cast<LEAGUE_HISTORY*>(history.items[i]);
    history.free_all();
    for (int32_t i = 0; i < accomplishments.count; i++)
        delete static_cast<LEAGUE_ACCOMPLISHMENT*>(accomplishments.items[i]);
    accomplishments.free_all();
}

SUB_LEAGUE* LEAGUE::get_sub_league(int32_t index) const
{
    if (index < 0 || index >= sub_leagues.count)
        return nullptr;
    return static_cast<SUB_LEAGUE*>(sub_leagues.items[index]);
}

bool LEAGUE::is_free_agency_eligible_with_service(int32_t service_years) const
{
    // Without the zero test, a league with no free agency would pass everybody, since any service
    // is at least 0. With 6 years required, 5 fails and 6 passes.
    return rules_fa_minimum_years != 0 && service_years >= rules_fa_minimum_years;
}

bool LEAGUE::is_free_agency_eligible(int32_t player_id) const
{
    if (!db)
        return false;
    PLAYER* player = db->get_player(player_id);
    if (!player)
        return false;
    return is_free_agency_eligible_with_service(player->mlb_service_years);
}

void LEAGUE::correct_revenue_sharing()
{
    // The mode is settled before the percentages: a stored 7 with a zero share becomes 1, then
    // gets 20 and 120. The soft cap is replaced too, whatever it held.
    if (rules_revenue_sharing > 2)
        rules_revenue_sharing = 1;
    if (rules_revenue_sharing != 0 && rules_revenue_share_percent == 0)
    {
        rules_revenue_share_percent = 20;
        rules_soft_cap_percent = 120;
    }
}

void LEAGUE::derive_money_step()
{
    // Bounds are exclusive: 390000 gives 10000, but exactly 250000 gives 5000. At the bottom, 500
    // gives 1 and 501 gives 10.
    uint32_t m = rules_minimum_salary;
    if (m > 250000)
        money_step = 10000;
    else if (m > 100000)
        money_step = 5000;
    else if (m > 50000)
        money_step = 1000;
    else if (m > 20000)
        money_step = 200;
    else if (m > 10000)
        money_step = 100;
    else
        money_step = m < 501 ? 1 : 10;
}
