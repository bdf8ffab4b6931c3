// Changes of a league's structure that ripple through its clubs: a club, a division or
// a whole sub-league taken out, a club moved into another division or league. Nothing
// is left pointing at a removed club: its players and staff go free, its affiliates
// become their own organisations, its open trades, offers, traded picks, Rule 5 places
// and unplayed games go, and its manager is without a club. Its histories stay with
// the deleted club, whose slot keeps them until it is reused.
#include <algorithm>
#include <vector>

#include "model/database/database.h"
#include "model/database/game_result.h"
#include "model/people/coach.h"
#include "model/people/human_manager.h"
#include "model/players/contract_offer.h"
#include "model/players/player.h"
#include "model/teams/team.h"
#include "model/trades/draft_pick.h"
#include "model/trades/trade.h"
#include "model/trades/traded_pick.h"
#include "model/world/division.h"
#include "model/world/league.h"
#include "model/world/scheduled_game.h"
#include "model/world/sub_league.h"
#include "model/world/world.h"

namespace league_structure_changes_impl
{
void delete_team_cells(LEAGUE& league, int32_t team_id)
{
    for (int32_t s = 0; s < league.sub_leagues.count; ++s)
    {
        const SUB_LEAGUE* sub = league.get_sub_league(s);
        if (sub == nullptr)
            continue;
        for (int32_t d = 0; d < sub->divisions.count; ++d)
        {
            DIVISION* division = sub->get_division(d);
            if (division == nullptr)
                continue;
            for (int32_t k = division->teams.count - 1; k >= 0; --k)
                if (division->get_team_id(k) == team_id)
                {
                    delete static_cast<int32_t*>(division->teams.items[k]);
                    division->teams.remove_at(k);
                }
        }
    }
}

// Sub-leagues are found by their index everywhere (standings, playoffs, the designated
// hitter), so after a removal each one and its clubs carry their new index again.
void renumber_sub_leagues(LEAGUE& league)
{
    for (int32_t s = 0; s < league.sub_leagues.count; ++s)
    {
        SUB_LEAGUE* sub = league.get_sub_league(s);
        if (sub == nullptr)
            continue;
        sub->sub_league_id = s;
        for (int32_t d = 0; d < sub->divisions.count; ++d)
            if (const DIVISION* division = sub->get_division(d))
                for (int32_t k = 0; k < division->teams.count; ++k)
                    if (TEAM* team = db->get_team(division->get_team_id(k)))
                        team->sub_league_id = s;
    }
}

// The first team id held by any division of the sub-league; 0 when none.
int32_t first_team_of(const SUB_LEAGUE& sub)
{
    for (int32_t d = 0; d < sub.divisions.count; ++d)
        if (const DIVISION* division = sub.get_division(d); division != nullptr && division->teams.count > 0)
            return division->get_team_id(0);
    return 0;
}

// The club's unplayed games of the league; the played ones stay for the records.
void delete_unplayed_games(int32_t league_id, int32_t team_id)
{
    if (db->world == nullptr)
        return;
    for (int32_t i = 0; i < db->world->scheduled_games.count; ++i)
    {
        auto* game = static_cast<SCHEDULED_GAME*>(db->world->scheduled_games.items[i]);
        if (game != nullptr && !game->deleted && !game->played && game->league_id == league_id &&
            (game->home_team == team_id || game->away_team == team_id))
            game->deleted = 1;
    }
}

// Open trades of the club go; players waiting on waivers for one of them come off.
void cancel_trades(int32_t team_id)
{
    for (int32_t i = 0; i < db->trades.count; ++i)
    {
        TRADE* trade = static_cast<TRADE*>(db->trades.items[i]);
        if (trade == nullptr || trade->deleted ||
            (trade->team_ids[0] != team_id && trade->team_ids[1] != team_id))
            continue;
        if (trade->waiting_for_waivers)
            for (const auto& side : trade->player_ids)
                for (int32_t id : side)
                    if (PLAYER* p = id != 0 ? db->get_player(id) : nullptr)
                    {
                        p->is_on_waivers = 0;
                        p->claimed_team_id = 0;
                        p->days_on_waivers_left = 0;
                        p->irrevocable_waivers = 0;
                    }
        trade->deleted = 1;
    }
}

void withdraw_offers_and_claims(int32_t team_id)
{
    for (int32_t i = 0; i < db->contract_offers.count; ++i)
        if (auto* offer = static_cast<CONTRACT_OFFER*>(db->contract_offers.items[i]);
            offer != nullptr && offer->contract_team_id == team_id)
        {
            offer->withdrawn = 1;
            db->note_contract_offer_withdrawn(i);
        }
    for (int32_t i = 0; i < db->players.count; ++i)
    {
        PLAYER* p = static_cast<PLAYER*>(db->players.items[i]);
        if (p == nullptr)
            continue;
        if (p->claimed_team_id == team_id)
            p->claimed_team_id = 0;
        for (int32_t k = p->contract_offers.count - 1; k >= 0; --k)
            if (const auto* offer = static_cast<const CONTRACT_OFFER*>(p->contract_offers.items[k]);
                offer != nullptr && offer->contract_team_id == team_id)
                p->contract_offers.remove_at(k);
    }
}

// A pick the club traded away or received is void once the club no longer drafts.
void delete_traded_picks(LEAGUE& league, int32_t team_id)
{
    PTRARRAY& picks = league.draft.traded_picks;
    for (int32_t k = picks.count - 1; k >= 0; --k)
        if (auto* pick = static_cast<TRADED_PICK*>(picks.items[k]);
            pick != nullptr && (pick->from_team_id == team_id || pick->to_team_id == team_id))
        {
            delete pick;
            picks.remove_at(k);
        }
}

// The club's places in a Rule 5 order go; the later picks of each round move up, and a
// club on the clock after it stays on the clock.
void drop_rule5_places(LEAGUE& league, int32_t team_id)
{
    RULE5_DRAFT& draft = league.rule_5_draft;
    for (int32_t k = draft.picks.count - 1; k >= 0; --k)
    {
        auto* entry = static_cast<DRAFT_PICK*>(draft.picks.items[k]);
        if (entry == nullptr || entry->team_id != team_id)
            continue;
        const int32_t round = entry->round;
        const int32_t pick = entry->pick;
        delete entry;
        draft.picks.remove_at(k);
        for (int32_t j = 0; j < draft.picks.count; ++j)
            if (auto* later = static_cast<DRAFT_PICK*>(draft.picks.items[j]);
                later != nullptr && later->round == round && later->pick > pick)
                --later->pick;
        if (round == draft.current_round && pick < draft.current_pick)
            --draft.current_pick;
    }
    for (int32_t i = draft.eligible.count - 1; i >= 0; --i)
        if (const int32_t organization = static_cast<const PLAYER*>(draft.eligible.items[i])->organization_id;
            organization == team_id || organization == 0)
            draft.eligible.remove_at(i);
}

void release_manager(TEAM& team)
{
    if (team.human_id != 0)
        if (HUMAN_MANAGER* manager = db->get_human_manager(team.human_id);
            manager != nullptr && manager->team_id == team.team_id)
            manager->team_id = 0;
    team.human_id = 0;
    team.human_team = 0;
}

void free_game_results(TEAM& team)
{
    for (int32_t i = 0; i < team.game_results.count; ++i)
        delete static_cast<GAME_RESULT*>(team.game_results.items[i]);
    team.game_results.clear();
}
} // namespace league_structure_changes_impl

void LEAGUE::remove_team(int32_t team_id)
{
    using namespace league_structure_changes_impl;
    if (db == nullptr)
        return;
    delete_team_cells(*this, team_id);
    TEAM* team = db->get_team(team_id);
    if (team == nullptr)
    {
        draft.set_up_order();
        reset_playoffs();
        return;
    }
    for (int32_t affiliate : team->affiliates)
        if (affiliate > 0)
            team->remove_affiliate(affiliate, true);
    team->build_roster_player_list();
    std::vector<PLAYER*> players;
    for (int32_t i = 0; i < team->player_list.count; ++i)
        players.push_back(static_cast<PLAYER*>(team->player_list.items[i]));
    for (PLAYER* p : players)
        team->remove_player_from_organization(p, true, true);
    team->player_list.clear();
    std::fill(std::begin(team->forty_man_roster), std::end(team->forty_man_roster), 0);
    PTRARRAY staff(16);
    team->get_staff_members(&staff);
    for (int32_t i = 0; i < staff.count; ++i)
        team->release_coach(static_cast<COACH*>(staff.items[i]), true);
    if (team->parent_team_id != 0)
        if (TEAM* parent = db->get_team(team->parent_team_id))
            parent->remove_affiliate(team_id, false);
    cancel_trades(team_id);
    withdraw_offers_and_claims(team_id);
    delete_unplayed_games(league_id, team_id);
    delete_traded_picks(*this, team_id);
    drop_rule5_places(*this, team_id);
    release_manager(*team);
    team->deleted = 1;
    draft.set_up_order();
    reset_playoffs();
}

void LEAGUE::remove_division_teams(int32_t sub_league_index, int32_t division_index)
{
    SUB_LEAGUE* sub = get_sub_league(sub_league_index);
    DIVISION* division = sub != nullptr ? sub->get_division(division_index) : nullptr;
    if (division == nullptr)
        return;
    // Each removal deletes the club's cells, so the walk always ends.
    while (division->teams.count > 0)
        remove_team(division->get_team_id(0));
    sub->divisions.remove_at(division_index);
    delete division;
    reset_playoffs();
}

void LEAGUE::remove_sub_league_teams(int32_t sub_league_index)
{
    using namespace league_structure_changes_impl;
    SUB_LEAGUE* sub = get_sub_league(sub_league_index);
    if (sub == nullptr)
        return;
    // Each removal deletes the club's cells, so the walk always ends.
    for (int32_t id = first_team_of(*sub); id != 0; id = first_team_of(*sub))
        remove_team(id);
    sub_leagues.remove_at(sub_league_index);
    delete sub;
    renumber_sub_leagues(*this);
    reset_playoffs();
}

void LEAGUE::move_team(int32_t team_id, int32_t target_league_id, int32_t sub_league_index,
                       int32_t division_index)
{
    using namespace league_structure_changes_impl;
    if (db == nullptr)
        return;
    TEAM* team = db->get_team(team_id);
    LEAGUE* target = db->get_league(target_league_id);
    SUB_LEAGUE* sub = target != nullptr ? target->get_sub_league(sub_league_index) : nullptr;
    DIVISION* division = sub != nullptr ? sub->get_division(division_index) : nullptr;
    if (team == nullptr || division == nullptr)
        return;
    delete_team_cells(*this, team_id);
    if (target != this)
    {
        // Games, picks and Rule 5 places of the league it leaves would name a stranger.
        delete_unplayed_games(league_id, team_id);
        delete_traded_picks(*this, team_id);
        drop_rule5_places(*this, team_id);
    }
    draft.set_up_order();
    division->add_team_id(team_id);
    team->sub_league_id = sub_league_index;
    team->league_id = target->league_id;
    team->level = target->league_level;
    target->draft.set_up_order();
    if (target->parent_league_id <= 0)
    {
        if (team->parent_team_id != 0)
            if (TEAM* parent = db->get_team(team->parent_team_id))
                parent->remove_affiliate(team_id, true);
        team->parent_team_id = 0;
    }
    else if (team->has_affiliates())
    {
        for (int32_t affiliate : team->affiliates)
            if (affiliate > 0)
                team->remove_affiliate(affiliate, true);
    }
    if (target->league_state <= 1)
    {
        team->clear_team_stats();
        free_game_results(*team);
    }
    team->build_roster_player_list();
    for (int32_t i = 0; i < team->player_list.count; ++i)
        static_cast<PLAYER*>(team->player_list.items[i])->league_id = target->league_id;
    PTRARRAY staff(16);
    team->get_staff_members(&staff);
    for (int32_t i = 0; i < staff.count; ++i)
        static_cast<COACH*>(staff.items[i])->league_id = target->league_id;
    if (team->human_id != 0)
        if (HUMAN_MANAGER* manager = db->get_human_manager(team->human_id))
            manager->league_id = target->league_id;
}
