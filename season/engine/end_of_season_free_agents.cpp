// The free agents of the end of the season: long-serving minor leaguers of a minor league
// leave their organisations (or start their signed extensions), and every league gets a
// batch of new fictional free agents, whom an amateur league hands out to its clubs at once.
#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/generation/player_generation.h"
#include "model/people/scouting_tasks.h"
#include "model/players/player.h"
#include "model/players/player_ratings.h"
#include "model/teams/team.h"
#include "model/teams/team_moves_text.h"
#include "model/world/league.h"
#include "model/world/world.h"
#include "platform/app_hooks.h"
#include "platform/ptrarray.h"
#include "util/random_numbers.h"

namespace end_of_season_free_agents_impl
{
// New free agents per club, for the league itself and for each minor league below it.
constexpr int32_t FREE_AGENTS_PER_TEAM = 5;

int16_t get_average_value(const LEAGUE& league, const PLAYER& player)
{
    const int32_t code = player.position == POSITION_PITCHER ? player.role : player.position;
    return code >= 0 && code < LEAGUE_POSITION_CODES ? league.position_value_avg[code] : 0;
}

void start_extension(const LEAGUE& league, PLAYER& player)
{
    player.contract = player.contract_extension;
    player.contract.is_major = 0;
    player.contract.season_year = league.season_year + 1;
    player.contract_extension.clear();
}

// A new free agent owes nothing to anybody: no roster place, service time, waiver,
// option or trade history.
void clear_roster_status(PLAYER& player)
{
    player.is_active = 0;
    player.is_on_secondary = 0;
    player.is_on_dl = 0;
    player.is_on_dl60 = 0;
    player.must_be_active = 0;
    player.just_signed = 0;
    player.was_on_active = 0;
    player.was_on_secondary = 0;
    player.was_on_dl = 0;
    player.mlb_service_years = 0;
    player.secondary_service_years = 0;
    player.pro_service_years = 0;
    player.mlb_service_days = 0;
    player.secondary_service_days = 0;
    player.pro_service_days = 0;
    player.mlb_service_days_this_year = 0;
    player.secondary_service_days_this_year = 0;
    player.pro_service_days_this_year = 0;
    player.dl_days_this_year = 0;
    player.years_protected_from_rule_5 = 0;
    player.is_on_waivers = 0;
    player.designated_for_assignment = 0;
    player.irrevocable_waivers = 0;
    player.days_on_waivers = 0;
    player.days_on_waivers_left = 0;
    player.days_on_dfa_left = 0;
    player.trade_status = 0;
    player.claimed_team_id = 0;
    player.last_day_on_waivers = 0;
    player.options_used = 0;
    player.option_used_this_year = 0;
    player.has_received_arbitration = 0;
    player.was_traded = 0;
}

int32_t count_child_leagues(const LEAGUE& league)
{
    int32_t count = 0;
    const WORLD* world = db != nullptr ? db->world : nullptr;
    for (int32_t i = 0; world != nullptr && i < world->leagues.count; ++i)
    {
        const LEAGUE* other = static_cast<const LEAGUE*>(world->leagues.items[i]);
        if (other != nullptr && !other->deleted && other != &league && other->parent_league_id == league.league_id)
            ++count;
    }
    return count;
}

// An amateur league's club signs the new player at once. A club without room leaves him
// an unattached free agent, with no line claiming he joined.
void sign_with_amateur_team(TEAM& team, PLAYER& player)
{
    if (!team.sign_free_agent(&player, nullptr, 0, false, false, false))
        return;
    team.add_transaction(roster_move_line("", &player, " joins the team.").c_str(), true, true);
    player.add_history_line((std::string("Joined the ") + team.make_html_link(true) + ".").c_str());
}
} // namespace end_of_season_free_agents_impl

void LEAGUE::release_minor_league_free_agents()
{
    using namespace end_of_season_free_agents_impl;
    const LEAGUE* parent = db != nullptr ? db->get_league(parent_league_id) : nullptr;
    if (parent == nullptr || parent->rules_minor_league_fa_minimum_years == 0)
        return;
    contracts_processed = 1;
    PTRARRAY teams(32);
    get_teams(&teams);
    std::vector<PLAYER*> players;
    for (int32_t t = 0; t < teams.count; ++t)
    {
        TEAM* team = static_cast<TEAM*>(teams.items[t]);
        if (team->parent_team_id != 0)
            continue;
        team->build_organization_player_list();
        // Releasing changes the organisation's lists; walk a copy.
        players.assign(reinterpret_cast<PLAYER**>(team->player_list.items),
                       reinterpret_cast<PLAYER**>(team->player_list.items) + team->player_list.count);
        for (PLAYER* player : players)
        {
            if (player == nullptr || player->free_agent || player->retired || player->contract.is_major)
                continue;
            if (player->contract_extension.years != 0)
            {
                start_extension(*this, *player);
                continue;
            }
            if (player->pro_service_years - player->secondary_service_years < parent->rules_minor_league_fa_minimum_years)
                continue;
            // The organisation releases him wherever in it he plays.
            if (get_random_bool() || player->values.talent_value > get_average_value(*parent, *player))
                team->make_free_agent(player);
        }
    }
}

void LEAGUE::create_free_agents()
{
    using namespace end_of_season_free_agents_impl;
    if (deleted || db == nullptr)
        return;
    const int32_t per_team = FREE_AGENTS_PER_TEAM * (1 + count_child_leagues(*this));
    const bool amateur = feeder_league_id != 0;
    PTRARRAY teams(32);
    get_teams(&teams);
    const int32_t steps = count_teams(-1);
    APP_HOOKS& bar = app_hooks();
    bar.show_progress_bar("Please wait...", "Creating Free Agents", steps, false);
    int32_t cursor = 0;
    for (int32_t step = 0; step < steps; ++step)
    {
        bar.step_progress_bar();
        for (int32_t i = 0; i < per_team; ++i)
        {
            const uint8_t type = get_random_bool() || amateur ? GENERATION_DRAFT_PROSPECT : GENERATION_YOUNG_ESTABLISHED;
            PLAYER* player = db->generate_player(0, type, this, nullptr, 0, 0);
            if (player == nullptr)
                continue;
            clear_roster_status(*player);
            player->free_agent = 1;
            player->draft_eligible = 0;
            db->add_player(player);
            // What he expects of his next club, as a reopened game would work it out.
            player->calculate_expectation();
            scout_player(player->id, -1, false, true);
            if (amateur && teams.count > 0)
            {
                sign_with_amateur_team(*static_cast<TEAM*>(teams.items[cursor]), *player);
                cursor = (cursor + 1) % teams.count;
            }
        }
    }
    bar.close_progress_bar();
    // The turn order leaves some positions short; the amateur clubs fill them.
    if (amateur)
        for (int32_t i = 0; i < teams.count; ++i)
            static_cast<TEAM*>(teams.items[i])->fill_roster_with_generated_players();
}
