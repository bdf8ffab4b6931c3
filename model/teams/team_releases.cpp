// Taking a player out of an organisation or putting him at risk of leaving it: waivers,
// designation for assignment, free agency, releases with the money still owed, the
// release of players a league no longer allows, and the computer's disabled-list sweep.
#include <algorithm>
#include <cstdint>
#include <string>

#include "model/database/database.h"
#include "model/players/player.h"
#include "model/teams/team.h"
#include "model/teams/team_moves_text.h"
#include "model/teams/team_roster_slots.h"
#include "model/world/league.h"
#include "model/world/world.h"
#include "util/random_numbers.h"

using namespace team_rosters_impl;

namespace team_releases_impl
{
constexpr uint8_t LEAGUE_OFFSEASON = 4;
constexpr int32_t FILING_EVENT = 17; // arbitration and free-agency filing

int32_t waiver_period_of(const TEAM* team)
{
    const LEAGUE* rules = top_league_of(team);
    return rules != nullptr ? rules->rules_waiver_period_length : 0;
}

int32_t designation_period_of(const TEAM* team)
{
    const LEAGUE* rules = top_league_of(team);
    return rules != nullptr ? rules->rules_dfa_period_length : 0;
}

// The player keeps (or gets) a place on the team's roster: false when it is full.
bool has_roster_room_for(const TEAM* team, const PLAYER* player)
{
    return holds_id(team->roster, player->id) || first_free(team->roster) >= 0;
}

void put_on_roster(TEAM* team, const PLAYER* player)
{
    if (holds_id(team->roster, player->id))
        return;
    const int32_t slot = first_free(team->roster);
    if (slot >= 0)
        team->roster[slot] = player->id;
}

// Takes him off another team's groups and links him to this team.
void take_from_present_team(TEAM* team, PLAYER* player)
{
    if (player->team_id <= 0 || player->team_id == team->team_id)
        return;
    if (TEAM* other = resolve_team(player->team_id))
        other->remove_player_from_rosters(player, true, true);
    player->assign_to_team(team->team_id, team->parent_team_id, team->league_id);
}

int32_t add_clamped(int32_t total, int64_t amount)
{
    const int64_t sum = static_cast<int64_t>(total) + amount;
    return static_cast<int32_t>(sum > INT32_MAX ? INT32_MAX : sum < INT32_MIN ? INT32_MIN : sum);
}
} // namespace team_releases_impl

// ---------------------------------------------------------------------------------------
// Waivers and designation

void TEAM::place_on_waivers(PLAYER* player, bool irrevocable)
{
    using namespace team_releases_impl;
    if (player == nullptr)
        return;
    const bool on_active = holds_id(active_roster, player->id);
    player->is_on_waivers = 1;
    player->days_on_waivers_left = clamp_to_byte(waiver_period_of(this));
    player->days_on_waivers = 0;
    player->claimed_team_id = 0;
    player->irrevocable_waivers = irrevocable ? 1 : 0;
    const std::string line =
        roster_move_line("Placed ", player, irrevocable ? " on irrevocable waivers." : " on waivers.");
    add_transaction(line.c_str(), on_active, true);
    player->apply_morale_event(26);
}

void TEAM::designate_for_assignment(PLAYER* player)
{
    using namespace team_releases_impl;
    if (player == nullptr)
        return;
    if (parent_team_id != 0)
    {
        if (TEAM* parent = get_parent_team())
            parent->designate_for_assignment(player);
        return;
    }
    // Room first: a designation that finds no roster place would leave him on no group.
    if (!has_roster_room_for(this, player))
        return;
    const bool on_active = holds_id(active_roster, player->id);
    remove_player_from_rosters(player, true, true);
    if (player->team_id > 0 && player->team_id != team_id)
    {
        if (TEAM* other = resolve_team(player->team_id))
        {
            other->remove_player_from_rosters(player, true, true);
            other->add_transaction(roster_move_line("", player, " was designated for assignment.").c_str(), true,
                                   true);
        }
        player->assign_to_team(team_id, parent_team_id, league_id);
    }
    put_on_roster(this, player);
    player->designated_for_assignment = 1;
    player->days_on_dfa_left = clamp_to_byte(designation_period_of(this));
    add_transaction(roster_move_line("Designated ", player, " for assignment.").c_str(), on_active, true);
    player->apply_morale_event(24);
}

void TEAM::designate_and_waive(PLAYER* player, bool irrevocable)
{
    using namespace team_releases_impl;
    if (player == nullptr)
        return;
    if (player->team_id == 0)
    {
        remove_player_from_rosters(player, true, true);
        player->release_to_free_agency();
        return;
    }
    if (parent_team_id != 0)
    {
        if (TEAM* parent = get_parent_team())
            parent->designate_and_waive(player, false);
        return;
    }
    if (!has_roster_room_for(this, player))
        return;
    remove_player_from_rosters(player, true, true);
    take_from_present_team(this, player);
    put_on_roster(this, player);
    player->designated_for_assignment = 1;
    player->claimed_team_id = 0;
    player->is_on_waivers = 1;
    player->days_on_dfa_left = clamp_to_byte(designation_period_of(this));
    player->days_on_waivers_left = clamp_to_byte(waiver_period_of(this));
    player->days_on_waivers = 0;
    player->irrevocable_waivers = irrevocable ? 1 : 0;
    player->apply_morale_event(24);
    add_transaction(roster_move_line("", player, " was designated for assignment and placed on waivers.").c_str(), true,
                    true);
}

// ---------------------------------------------------------------------------------------
// Free agency and releases

void TEAM::make_free_agent(PLAYER* player)
{
    if (player == nullptr)
        return;
    const bool on_active = holds_id(active_roster, player->id);
    if (player->team_id == team_id)
        player->add_history_line(player->contract.is_major ? "Became a free agent."
                                                           : "Became a minor league free agent.");
    const std::string line = roster_move_line("", player, " becomes a free-agent.");
    if (parent_team_id == 0)
    {
        TEAM* other = player->team_id != team_id ? resolve_team(player->team_id) : nullptr;
        if (other != nullptr && other != this)
        {
            other->make_free_agent(player);
            return;
        }
        remove_player_from_organization(player, true, true);
        add_transaction(line.c_str(), on_active, true);
        return;
    }
    if (TEAM* parent = get_parent_team())
    {
        parent->remove_player_from_rosters(player, true, true);
        parent->add_transaction(line.c_str(), false, true);
    }
    remove_player_from_organization(player, true, true);
    add_transaction(line.c_str(), true, true);
}

namespace team_releases_impl
{
// The money still owed to a released player, charged to the paying team at once.
int64_t money_owed_at_release(const TEAM* team, const PLAYER* player, const TEAM* paying)
{
    const PLAYER_CONTRACT& contract = player->contract;
    const LEAGUE* rules = top_league_of(team);
    const LEAGUE* paying_league = resolve_league(paying->league_id);
    const int32_t year = contract.current_year;
    const int32_t years = contract.get_years();
    int64_t owed = 0;
    bool later_years = true;
    const int32_t salary = contract.get_salary(year);
    if (contract.is_major && salary > 0)
    {
        const bool offseason = paying_league != nullptr && paying_league->league_state == LEAGUE_OFFSEASON;
        const int32_t games = rules != nullptr ? rules->rules_schedule_games_per_team : 0;
        // Until the preseason clears them, the games played are the closed season's: a
        // winter release owes nothing more of a season its books have paid, only what
        // the contract holds after it. Counting the winter as no games played charged a
        // whole season's salary a second time.
        const int32_t played = std::clamp<int32_t>(team->record.g, 0, std::max(games, 0));
        // A league without a schedule would divide by zero: the whole season remains.
        const double share = games != 0 ? static_cast<double>(games - played) / games : 1.0;
        owed = round_to_long(share * salary);
        if (offseason)
        {
            const bool filing_pending = db != nullptr && db->world != nullptr &&
                                        db->world->has_pending_event(FILING_EVENT, team->league_id);
            if (!filing_pending)
                owed += salary;
            else if (contract.season_year <= paying_league->season_year && year == years - 1)
            {
                owed = 0;
                later_years = false;
            }
        }
    }
    if (later_years)
        for (int32_t later = year + 1; later < years; ++later)
            if (later != years - 1 || !contract.last_year_team_option)
                owed += contract.get_salary(later);
    const PLAYER_CONTRACT& extension = player->contract_extension;
    if (extension.is_major && extension.years > 0)
    {
        owed += extension.get_total_value();
        if (extension.last_year_team_option)
            owed -= extension.get_salary(extension.get_years() - 1);
    }
    return owed;
}
} // namespace team_releases_impl

void TEAM::release_player(PLAYER* player, bool record)
{
    using namespace team_releases_impl;
    if (player == nullptr)
        return;
    const bool on_active = holds_id(active_roster, player->id);
    std::string line = roster_move_line("Released ", player, ".");
    if (parent_team_id == 0 && player->team_id > 0 && player->team_id != team_id)
    {
        if (TEAM* other = resolve_team(player->team_id))
            other->release_player(player, true);
        else
            remove_player_from_rosters(player, true, true);
        return;
    }
    TEAM* parent = parent_team_id != 0 ? get_parent_team() : nullptr;
    if (parent != nullptr)
        parent->remove_player_from_rosters(player, true, true);

    const bool suspended_for_good = parent_team_id != 0 && player->games_suspended != 0 && player->failed_drug_tests != 0;
    if (player->injury_career_ending || suspended_for_good)
        line += "(Career-ending injury)";
    else
    {
        TEAM* paying = parent != nullptr ? parent : this;
        paying->finances.player_expenses =
            add_clamped(paying->finances.player_expenses, money_owed_at_release(this, player, paying));
    }
    remove_player_from_organization(player, true, true);
    if (record)
    {
        if (parent != nullptr)
        {
            parent->add_transaction(line.c_str(), false, true);
            add_transaction(line.c_str(), true, true);
        }
        else
            add_transaction(line.c_str(), on_active, true);
    }
    clear_strategy_settings(player);
    const std::string history = "Released by the " +
                                (parent != nullptr ? roster_move_team_link(parent) + " organization"
                                                   : std::string(get_html_link(true).c_str())) +
                                ".";
    player->add_history_line(history.c_str());
    const std::string lost =
        "Lost " + roster_move_position_word(player) + " " + player->get_link_markup(true).c_str() + " (released).\n";
    players_lost_text.append(lost.c_str());
}

void TEAM::release_ineligible_players()
{
    const LEAGUE* league = resolve_league(league_id);
    if (league == nullptr)
        return;
    build_roster_player_list();
    PTRARRAY players(32);
    for (int32_t i = 0; i < player_list.count; ++i)
        players.add(player_list.items[i]);
    for (int32_t i = 0; i < players.count; ++i)
    {
        PLAYER* player = static_cast<PLAYER*>(players.items[i]);
        if (league->is_player_allowed(player->id, team_id, false))
            continue;
        release_player(player, true);
        if (league->feeder_league_id != 0 && league->rules_age_maximum != 0 &&
            player->age >= league->rules_age_maximum)
        {
            player->draft_eligible = 1;
            player->draft_league_id = league->feeder_league_id;
        }
    }
}

int32_t TEAM::update_disabled_list()
{
    int32_t result = 0;
    // The whole organisation is checked against the list: an index of it, made again
    // after every move that may change it.
    GROUP_INDEX on_list(disabled_list);
    for (int32_t i = 0; i < player_list.count;)
    {
        PLAYER* player = static_cast<PLAYER*>(player_list.items[i]);
        if (player == nullptr)
        {
            ++i;
            continue;
        }
        if (!player->injury_is_injured || player->injury_dl_left != 0)
        {
            if (!player->injury_is_injured && player->injury_dl_left == 0 && on_list.contains(player->id))
            {
                result = activate_from_disabled_list(player) ? 1 : 0;
                player->just_signed = 1;
                on_list = GROUP_INDEX(disabled_list);
            }
        }
        else if (player->injury_career_ending)
        {
            release_player(player, true);
            player_list.remove_at(i);
            on_list = GROUP_INDEX(disabled_list);
            continue;
        }
        else if (!on_list.contains(player->id) && player->team_id == team_id &&
                 player->injury_left > (player->injury_dtd_injury ? 14 : 7))
        {
            result = place_on_disabled_list(player, player->injury_left > 59) ? 1 : 0;
            player->just_signed = 1;
            on_list = GROUP_INDEX(disabled_list);
        }
        ++i;
    }
    return result;
}
