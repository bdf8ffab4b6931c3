// Making a draft pick: the player goes to the team on the clock (or one of its
// affiliates), the transaction, history and draft-log lines are written and the draft
// moves to the next pick. Also the computer's pick and the runs of computer picks.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/people/human_manager.h"
#include "model/players/player.h"
#include "model/teams/draft_list.h"
#include "model/teams/team.h"
#include "model/teams/team_moves_text.h"
#include "model/trades/draft.h"
#include "model/trades/draft_pick.h"
#include "model/world/league.h"
#include "model/world/world.h"
#include "platform/app_hooks.h"
#include "platform/translation.h"
#include "util/vocabulary_texts.h"

namespace draft_picks_impl
{
// This is a hard cap on count_roster(), apart from the active roster limit. has_room and
// sign_drafted_player both test against it and must agree on it.
constexpr int32_t ROSTER_PLACES = 200;
constexpr int32_t DEFAULT_ROSTER_LIMIT = 25;
// The three kinds are compared with DRAFT::type. The pool code defines the same values under names
// of its own, so a change here has to be made there too.
constexpr int32_t DRAFT_FIRST_YEAR = 0;
constexpr int32_t DRAFT_INAUGURAL = 1;
constexpr int32_t DRAFT_EXPANSION = 2;

// An id of 0 marks an empty slot and gives null. The slot isn't range-checked, so callers keep it
// within 0 .. TEAM_MAX_AFFILIATES - 1.
TEAM* affiliate_in_slot(const TEAM& team, int32_t slot)
{
    const int32_t id = team.affiliates[slot];
    return id != 0 && db != nullptr ? db->get_team(id) : nullptr;
}

// The affiliate in the highest occupied slot, or null.
TEAM* last_affiliate(const TEAM& team)
{
    for (int32_t slot = TEAM_MAX_AFFILIATES - 1; slot >= 0; slot--)
        if (TEAM* affiliate = affiliate_in_slot(team, slot))
            return affiliate;
    return nullptr;
}

// The first affiliate in slot order whose roster is below the limit, or null.
TEAM* affiliate_below_limit(const TEAM& team, int32_t limit)
{
    for (int32_t slot = 0; slot < TEAM_MAX_AFFILIATES; slot++)
        if (TEAM* affiliate = affiliate_in_slot(team, slot); affiliate != nullptr && affiliate->count_roster() < limit)
            return affiliate;
    return nullptr;
}

// Whether the signing step can place the player anywhere. Tested before the player
// leaves his organisation, so that a lost pick never leaves him without a club.
bool has_room(const DRAFT& draft, const TEAM& team, int32_t limit)
{
    // A free place at the club itself is enough in every kind of draft: a first-year pick falls
    // back on the club after its affiliate, and the other kinds try the club first.
    if (team.count_roster() < ROSTER_PLACES)
        return true;
    const TEAM* last = last_affiliate(team);
    if (draft.type == DRAFT_FIRST_YEAR)
        return last != nullptr && last->count_roster() < ROSTER_PLACES;
    if (team.count_roster() < limit || affiliate_below_limit(team, limit) != nullptr)
        return true;
    // A computer-run club with affiliates that are all full makes no pick; any other
    // club puts the player on its last affiliate.
    if (!team.human_team && last != nullptr)
        return false;
    return last != nullptr && last->count_roster() < ROSTER_PLACES;
}

// A null team counts as a failed signing, so the caller can go straight on to its next choice. The
// two flags are passed on to sign_free_agent unchanged.
bool sign(TEAM* team, PLAYER* player, bool active, bool keep)
{
    return team != nullptr && team->sign_free_agent(player, nullptr, 0, active, false, keep);
}

// The signing step; answers the team that got the player (null: none) and the
// affiliate tried, if any.
TEAM* sign_drafted_player(const DRAFT& draft, TEAM* team, PLAYER* player, int32_t limit, TEAM** second)
{
    *second = nullptr;
    // First-year picks go down the organisation first: the last affiliate is tried as active, then
    // as not active, and only then the club itself. The order of the calls is the order of
    // preference.
    if (draft.type == DRAFT_FIRST_YEAR)
    {
        TEAM* affiliate = last_affiliate(*team);
        if (affiliate == nullptr)
            return sign(team, player, false, false) ? team : nullptr;
        *second = affiliate;
        if (sign(affiliate, player, true, false) || sign(affiliate, player, false, false))
            return affiliate;
        return sign(team, player, false, false) ? team : nullptr;
    }
    // In the other drafts the club comes first, up to the 200 places. With a limit of 25 and 30
    // players on the roster, this attempt is still made, while the next one, which signs him as
    // active, is not.
    if (team->count_roster() < ROSTER_PLACES && sign(team, player, false, true))
        return team;
    if (team->count_roster() < limit && sign(team, player, true, false))
        return team;
    if (TEAM* affiliate = affiliate_below_limit(*team, limit))
    {
        *second = affiliate;
        return sign(affiliate, player, true, false) ? affiliate : nullptr;
    }
    TEAM* last = last_affiliate(*team);
    // This mirrors the refusal in has_room. If the two differed, a player could be taken from his
    // organisation and then find no club here.
    if (!team->human_team && last != nullptr)
        return nullptr;
    if (last != nullptr)
    {
        *second = last;
        if (sign(last, player, true, false))
            return last;
    }
    return sign(team, player, true, false) ? team : nullptr;
}

// The leading and trailing spaces are part of the text, because the caller joins it directly
// between the season year and "(Round". An unlisted type reads as a first-year draft.
const char* draft_kind_text(int32_t type)
{
    switch (type)
    {
    case DRAFT_EXPANSION:
        return " expansion draft ";
    case DRAFT_INAUGURAL:
        return " inaugural draft ";
    default:
        return " first-year player draft ";
    }
}

// A player aged 18 gets 5 years, one aged 19 gets 4.
int16_t years_protected_from_rule_5(const PLAYER& player) { return player.age <= 18 ? 5 : 4; }

} // namespace draft_picks_impl

// True means that the tests passed and the turn was used, not that the player was signed:
// assign_player can still log "No Pick!" and move the draft on.
bool DRAFT::draft_player(int32_t player_id)
{
    TEAM* team = get_team_on_the_clock();
    PLAYER* player = db != nullptr ? db->get_player(player_id) : nullptr;
    const LEAGUE* league = db != nullptr ? db->get_league(league_id) : nullptr;
    if (team == nullptr || player == nullptr || league == nullptr)
        return false;
    // Only a pool player: anyone else (a drafted, retired or protected player) would be
    // pulled out of his club.
    if (!is_in_pool(player_id) || !league->is_player_allowed(player_id, team->team_id, false))
        return false;
    assign_player(player);
    return true;
}

// Pool membership and league rules are not tested here, so callers do that first. Once past the
// null checks, each path advances the draft exactly once; the early return leaves the same team on
// the clock.
void DRAFT::assign_player(PLAYER* player)
{
    using namespace draft_picks_impl;
    TEAM* team = get_team_on_the_clock();
    LEAGUE* league = db != nullptr ? db->get_league(league_id) : nullptr;
    if (team == nullptr || player == nullptr || league == nullptr)
        return;
    // During a run, advance_to_next_pick rechecks just this player instead of rebuilding the pool,
    // so he must be noted before either path below reaches it.
    run_pick_player = player;
    const int32_t limit = league->rules_active_roster_limit != 0 ? league->rules_active_roster_limit : DEFAULT_ROSTER_LIMIT;
    const std::string position = roster_move_position_word(player);
    const std::string player_link = player->get_html_link_string().c_str();
    const std::string team_link = team->get_html_link(true).c_str();
    // The pick numbers for the texts must be read before advance_to_next_pick changes
    // current_round and current_pick.
    const int32_t displayed = get_displayed_pick(current_round, current_pick);

    std::string log_line = std::string(translate("Round ")) + std::to_string(current_round) + translate(", Pick ") +
                           std::to_string(displayed) + " - " + team_link + ": ";
    TEAM* signed_to = nullptr;
    TEAM* second = nullptr;
    if (has_room(*this, *team, limit))
    {
        // An expansion draft moves players who already belong to a club, so the record of their
        // original draft is left as it is.
        if (type != DRAFT_EXPANSION)
        {
            player->draft_round = static_cast<uint8_t>(current_round);
            player->draft_pick = static_cast<uint8_t>(current_pick);
            player->draft_league_id = league->league_id;
            player->draft_team_id = team->team_id;
        }
        // A player without an organisation has no club to leave, so there is no departure to
        // record and no removal to make.
        if (TEAM* organization = player->organization_id != 0 ? db->get_team(player->organization_id) : nullptr)
        {
            organization->add_transaction(
                (position + " " + player_link + " got drafted by the " + team_link + ".").c_str(), true, true);
            organization->remove_player_from_organization(player, false, false);
            player->clear_contract_offers();
        }
        signed_to = sign_drafted_player(*this, team, player, limit, &second);
    }
    // A failed signing still uses up the turn. The id is reset to 0 so that the previous pick's
    // player isn't taken for this one's.
    if (signed_to == nullptr)
    {
        last_drafted_player_id = 0;
        league->add_to_draft_log((log_line + translate("No Pick!")).c_str());
        advance_to_next_pick();
        return;
    }

    last_drafted_player_id = player->id;
    const std::string tail = std::string(" in the ") + std::to_string(league->season_year) + draft_kind_text(type) +
                             "(Round " + std::to_string(current_round) + ",  Pick " + std::to_string(displayed) + ", " +
                             get_ordinal_number_string(get_overall_pick(current_round, current_pick)).c_str() +
                             " overall Pick)";
    const std::string pick_text = "Drafted " + position + " " + player_link + tail;
    // The last argument is false only from round 4 of an inaugural draft on; rounds 1 to 3 and the
    // other kinds of draft pass true.
    team->add_transaction((pick_text + ".").c_str(), false, current_round <= 3 || type != DRAFT_INAUGURAL);
    if (second != nullptr && type != DRAFT_INAUGURAL)
        second->add_transaction((pick_text + ".").c_str(), true, true);
    player->add_history_line(("Drafted" + tail + " by the " + team_link + ".").c_str());
    if (type == DRAFT_FIRST_YEAR)
    {
        const int32_t world_year = db->world != nullptr ? db->world->date.get_year() : 0;
        // The later of the two years counts: season 2030 with a world date in 2031 gives 2031.
        // Without a world the year is 0, so the season year stands.
        player->draft_year = static_cast<uint16_t>(std::max(league->season_year, world_year));
    }
    player->years_protected_from_rule_5 = years_protected_from_rule_5(*player);
    league->add_to_draft_log((log_line + position + " " + player_link).c_str());
    advance_to_next_pick();
}

// The pool is brought up to date before the position moves, because the test at the end must see
// it without the player just taken. A run drops that one player; outside a run the whole pool is
// rebuilt.
void DRAFT::advance_to_next_pick()
{
    if (run_pool_active)
        drop_run_pick_from_pool();
    else
        build_pool();
    started = 1;
    // In mode 1 even rounds run backwards. With three picks a round, the order is 1, 2, 3 in round
    // 1, then 3, 2, 1 in round 2, and round 3 starts at 1 again.
    if (mode == 1 && current_round % 2 == 0)
    {
        current_pick--;
        if (current_pick <= 0)
        {
            current_round++;
            current_pick = 1;
        }
    }
    else
    {
        current_pick++;
        // The end of a round is found by the lack of a next pick, not from a stored length. After
        // pick 3 of 3, pick 4 isn't found, so last becomes 3 and an even round in mode 1 starts
        // there.
        if (find_pick(current_pick, current_round) == nullptr)
        {
            const int16_t last = static_cast<int16_t>(current_pick - 1);
            current_round++;
            current_pick = mode == 1 && current_round % 2 == 0 ? last : static_cast<int16_t>(1);
        }
    }
    // After the final pick current_round is already rounds + 1 when end_draft is called. An empty
    // pool ends the draft early, even in mid-round.
    if (current_round > rounds || pool.count == 0)
        end_draft();
}

// The team's own list for this round is tried first, and the choice by need and value is made only
// when no listed player is left in the pool.
void DRAFT::make_computer_pick()
{
    TEAM* team = get_team_on_the_clock();
    if (team == nullptr || db == nullptr)
        return;
    std::vector<DRAFT_LIST*> entries;
    for (int32_t i = 0; i < team->draft_lists.count; i++)
        if (DRAFT_LIST* entry = static_cast<DRAFT_LIST*>(team->draft_lists.items[i]);
            entry != nullptr && entry->list_key == current_round)
            entries.push_back(entry);
    // The sort is stable, so entries of equal rank keep the order they have in the team's list.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const DRAFT_LIST* a, const DRAFT_LIST* b) { return a->rank < b->rank; });
    for (size_t i = 0; i < entries.size(); i++)
    {
        DRAFT_LIST* entry = entries[i];
        if (!is_in_pool(entry->player_id))
        {
            // An entry whose player is gone loses its link, and the next entry gets its turn. The
            // entries chained after it are kept as alternatives.
            entry->flag = 0;
            continue;
        }
        // The entries chained to this one name the same position: the team wanted one
        // player of them, and has him now.
        bool chained = entry->flag != 0;
        // A nonzero flag links an entry to the one after it. If A and B are flagged and C is not,
        // taking A deletes B and C, while a following D stays.
        for (size_t next = i + 1; chained && next < entries.size(); next++)
        {
            DRAFT_LIST* dropped = entries[next];
            chained = dropped->flag != 0;
            // The pointer has to leave the team's list before the entry is deleted, or the list
            // would keep pointing at freed memory.
            for (int32_t k = 0; k < team->draft_lists.count; k++)
                if (team->draft_lists.items[k] == dropped)
                {
                    team->draft_lists.remove_at(k);
                    break;
                }
            delete dropped;
        }
        entry->flag = 0;
        assign_player(db->get_player(entry->player_id));
        return;
    }
    // The criterion comes before the need, as in suggest_player. Both may draw random numbers, so
    // swapping them could change the pick.
    const int32_t criterion = get_value_criterion(0);
    const int32_t need = list_team_needs(0);
    // With no candidate the turn is passed. Without that advance the run loops would meet the same
    // team on the clock again and again.
    if (PLAYER* player = choose_player_for_team(need, criterion, 0))
        assign_player(player);
    else
        advance_to_next_pick();
}

// The pool is built in full once, and after that each pick only removes its player. Each start
// needs a matching stop_run_pool, or later picks would go on without a rebuild.
void DRAFT::start_run_pool()
{
    build_pool();
    index_run_picks();
    run_pool_active = true;
}

void DRAFT::stop_run_pool()
{
    run_pool_active = false;
    run_pick_player = nullptr;
    run_pool_order = nullptr;
    // The run's lists give their memory back: a league drafts a few times a year.
    std::vector<DRAFT_RUN_ENTRY>().swap(run_entries);
    // Swapping with an empty temporary releases the storage, whereas clear() would leave the
    // capacity allocated.
    std::vector<DRAFT_RUN_ORDER>().swap(run_orders);
    std::vector<PLAYER*>().swap(run_dropped);
    forget_run_picks();
}

void DRAFT::run_until_human_pick()
{
    // Without a current manager the id is 0, which switches off the team test: the run then goes
    // on until the draft finishes or nobody is on the clock.
    const int32_t human_team_id = db != nullptr && db->current_manager != nullptr ? db->current_manager->team_id : 0;
    start_run_pool();
    APP_HOOKS& bar = app_hooks();
    bar.show_progress_bar("Please wait...", "Drafting", 1, false);
    while (!finished)
    {
        const TEAM* team = get_team_on_the_clock();
        if (team == nullptr || (human_team_id != 0 && team->team_id == human_team_id))
            break;
        make_computer_pick();
    }
    bar.close_progress_bar();
    stop_run_pool();
}

// Unlike run_until_human_pick, this doesn't stop for the manager's club: the computer picks for it
// too. The starting round is saved because the picks themselves change current_round.
void DRAFT::run_until_round_end()
{
    const int32_t round = current_round;
    start_run_pool();
    APP_HOOKS& bar = app_hooks();
    bar.show_progress_bar("Please wait...", "Drafting", 1, false);
    while (!finished && current_round == round && get_team_on_the_clock() != nullptr)
        make_computer_pick();
    bar.close_progress_bar();
    stop_run_pool();
}

void DRAFT::run_to_end()
{
    const LEAGUE* league = db != nullptr ? db->get_league(league_id) : nullptr;
    const std::string message = std::string(league != nullptr ? league->abbr.c_str() : "") + " Drafting";
    start_run_pool();
    APP_HOOKS& bar = app_hooks();
    bar.show_progress_bar("Please wait...", message.c_str(), std::max(rounds - current_round, 0), false);
    while (!finished && get_team_on_the_clock() != nullptr)
    {
        const int16_t round = current_round;
        make_computer_pick();
        // The bar moves once per round, not per pick, so the round is compared with its value from
        // before the pick.
        if (current_round != round)
            bar.step_progress_bar();
    }
    bar.close_progress_bar();
    stop_run_pool();
}
