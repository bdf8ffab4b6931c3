// The context of the day's trade search and the six kinds of deal the computer looks
// for. Every candidate is a scratch trade; a deal is stored only when it is made or
// proposed.
#include "model/trades/trade_search.h"

#include <algorithm>
#include <cstring>

#include "model/database/database.h"
#include "model/players/player.h"
#include "model/players/player_comparators.h"
#include "model/teams/team.h"
#include "model/trades/draft.h"
#include "model/trades/trade.h"
#include "model/trades/trade_news_hooks.h"
#include "model/world/league.h"
#include "model/world/world.h"
#include "util/random_numbers.h"

namespace trade_search_impl
{
constexpr int32_t ASPECT_TRADES = 4;
constexpr int32_t FOCUS_REBUILDING = 2;
constexpr int32_t UNTOUCHABLE = 1;
constexpr int32_t CASH_BALANCE_THRESHOLD = 500000;
constexpr int32_t CASH_BALANCE_MAXIMUM = 3000000;
// Indexed by the world's trading frequency shifted from -2..2 to 0..4. The routines loop up to and
// including n, so a setting of 0 gives 5 and therefore 6 attempts, or 11 where the routine doubles
// the frequency.
constexpr int32_t FREQUENCIES[5] = {1, 3, 5, 10, 15};

// A pitcher (position 1) is filed under his role, so position 1 with role 11 gives 11, while a
// pitcher without a role stays at 1 and a fielder at position 6 gives 6. Depth counts and league
// averages are both looked up by this code.
uint8_t position_code(const PLAYER& p)
{
    return p.position == 1 && p.role != 0 ? p.role : p.position;
}

// Reads the player unchecked: the routines call it after passes_filter or a null test in the same
// condition, and that order must stay.
bool is_untouchable(const PLAYER* p)
{
    return p->trade_status == UNTOUCHABLE;
}

// Puts a kept list back into a club's player list: in one copy where the list's slots
// suffice, else slot by slot as it grows.
void restore_player_list(PTRARRAY& list, const std::vector<void*>& kept)
{
    list.clear();
    const int32_t n = static_cast<int32_t>(kept.size());
    // The test for n > 0 keeps memcpy away from the null data pointer that an empty vector may
    // hand out.
    if (n > 0 && n <= list.capacity)
    {
        std::memcpy(list.items, kept.data(), static_cast<size_t>(n) * sizeof(void*));
        list.count = n;
        return;
    }
    for (void* p : kept)
        list.add(p);
}

// Whether a selling club is a losing small-market club far enough into its season.
bool is_selling_club(const TEAM* team)
{
    return team->record.g > 40 && team->record.pct < 0.48 && team->finances.market <= 5;
}
} // namespace trade_search_impl

void sort_players_by_overall_value(PTRARRAY* list)
{
    if (list == nullptr || list->count < 2)
        return;
    // Each player's value and id read once, in list order, then the keys sorted: the
    // comparator's order (value, then id, both falling) is total, so any sort gives the
    // stable sort's result, and the players' records are not read again and again.
    struct KEYED
    {
        int16_t value;
        int32_t id;
        void* item;
    };
    std::vector<KEYED> keyed;
    keyed.reserve(static_cast<size_t>(list->count));
    for (int32_t i = 0; i < list->count; ++i)
    {
        // Items are read without a null check, so the list must hold real players throughout.
        const PLAYER* p = static_cast<const PLAYER*>(list->items[i]);
        keyed.push_back({p->values.overall_value, p->id, list->items[i]});
    }
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const KEYED& a, const KEYED& b)
                     { return a.value != b.value ? a.value > b.value : a.id > b.id; });
    for (int32_t i = 0; i < list->count; ++i)
        list->items[i] = keyed[static_cast<size_t>(i)].item;
}

// The first player may exceed the second by less than a tenth of the higher value. With 100
// against 92 the difference 8 is below 10 and passes; with 100 against 90 it is 10 and fails. A
// first value below the second gives a negative difference, so for positive values it passes.
bool has_similar_value(const PLAYER* player, const PLAYER* other)
{
    if (player == nullptr || other == nullptr)
        return false;
    const int32_t a = player->values.overall_value;
    const int32_t b = other->values.overall_value;
    const int32_t d = a - b - (a < b ? 1 : 0);
    return d < round_to_long(0.1 * std::max(a, b));
}

bool TRADE_SEARCH::remember_by_default = true;

// The installed memory is a member of this object, so the earlier one must be put back before the
// member dies. Searches that overlap have to end in the reverse order of their preparation, or an
// outdated pointer would be restored.
TRADE_SEARCH::~TRADE_SEARCH()
{
    if (memory_installed)
        install_trade_strength_memory(installed_before);
}

// Starts from nothing: all lists, needs and remembered values of an earlier preparation are
// dropped before the clubs are gathered. False means there is nothing to search, because the
// league or world is missing or no club of the league trades by computer.
bool TRADE_SEARCH::prepare(int32_t league_id)
{
    using namespace trade_search_impl;
    own_teams.clear();
    partner_teams.clear();
    needs.clear();
    position_counts.clear();
    organization_lists.clear();
    sorted_organization_lists.clear();
    strength_memory.clear();
    changed_teams.clear();
    budgets_before.clear();
    // Installed once per object. A second installation would return this object's own memory as
    // installed_before, and the destructor would then leave a pointer to a dead member behind.
    if (use_working_memory && !memory_installed)
    {
        installed_before = install_trade_strength_memory(&strength_memory);
        memory_installed = true;
    }
    league = db != nullptr ? db->get_league(league_id) : nullptr;
    if (league == nullptr || db->world == nullptr)
        return false;
    // The clamp keeps a setting outside -2..2 inside the table: 7 is treated as 2 and gives 15, -9
    // as -2 and gives 1.
    frequency = FREQUENCIES[std::clamp(db->world->ai_trading_frequency, -2, 2) + 2];
    PTRARRAY teams(32);
    // own_teams takes the parent clubs whose trades the computer handles. Clubs run by humans are
    // left out here but can still come up as partners below.
    league->get_teams(&teams);
    for (int32_t i = 0; i < teams.count; ++i)
        if (TEAM* team = static_cast<TEAM*>(teams.items[i]);
            team != nullptr && team->parent_team_id == 0 && team->is_computer_controlled(ASPECT_TRADES))
            own_teams.add(team);
    if (own_teams.count == 0)
        return false;
    for (int32_t i = 0; i < db->teams.count; ++i)
    {
        TEAM* team = static_cast<TEAM*>(db->teams.items[i]);
        if (team == nullptr || team->deleted || team->parent_team_id != 0 || team->allstar_team)
            continue;
        // A club of another league takes part when both leagues allow trades between leagues and
        // the other one allows trading at all. It must also share the nation, unless this league's
        // foreigner limit is something other than -1.
        bool takes_part = team->league_id == league->league_id;
        if (!takes_part && league->rules_trades_other_leagues)
            if (const LEAGUE* other = db->get_league(team->league_id))
                takes_part = other->rules_trading && other->rules_trades_other_leagues &&
                             (league->rules_foreigner_limit != -1 || other->nation_id == league->nation_id);
        if (!takes_part)
            continue;
        partner_teams.add(team);
        // Each partner club gets one needs record. Later lookups go by team_id, and a club without
        // a record is taken to want no fielder.
        TEAM_NEEDS record;
        prepare_team(team, &record);
        needs.push_back(record);
    }
    return true;
}

// Brings one club's needs, player values and depth counts up to date, using the club's own
// player_list as working space. It serves both the first preparation and the refresh after a deal,
// where the record is overwritten in place.
void TRADE_SEARCH::prepare_team(TEAM* team, TEAM_NEEDS* record)
{
    using namespace trade_search_impl;
    team->rate_position_needs(record);
    record->team_id = team->team_id;
    team->build_organization_player_list();
    // The list the search's first look at the club would build again: kept from here.
    if (use_working_memory)
        organization_lists[team->team_id].assign(team->player_list.items,
                                                 team->player_list.items + team->player_list.count);
    // Values are seen through the eyes of whoever decides: the manager for a human's club or an
    // affiliate, the general manager for other clubs. They are worked out from the list built just
    // above, so the list must come first.
    const int32_t judge =
        team->human_team || team->parent_team_id != 0 ? team->manager : team->general_manager;
    team->calculate_player_values(judge, &team->player_list, false);
    std::array<int32_t, TRADE_SEARCH_POSITIONS> counts{};
    for (int32_t k = 0; k < team->player_list.count; ++k)
    {
        const uint8_t code = position_code(*static_cast<const PLAYER*>(team->player_list.items[k]));
        // Codes beyond the array are left uncounted instead of writing past its end.
        if (code < TRADE_SEARCH_POSITIONS)
            ++counts[code];
    }
    position_counts[team->team_id] = counts;
}

// Must run after a successful try_deal and before the next lookup, since the kept lists still show
// the players at their old clubs. Without the working memory the whole preparation is repeated. A
// proposal to a human club leaves changed_teams empty, so with the memory nothing is redone for
// it.
void TRADE_SEARCH::refresh_after_deal()
{
    if (!use_working_memory || league == nullptr)
    {
        if (league != nullptr)
            prepare(league->league_id);
        return;
    }
    // Nothing but the two clubs of the deal changed: every other club's needs, values,
    // lists and strength are what a new preparation would find again.
    for (int32_t team_id : changed_teams)
    {
        // prepare_team stores a new plain list for a club that has a needs record, while the
        // sorted one is made again at its next use. The strength is forgotten a second time, so
        // that nothing remembered since try_deal's own call survives.
        organization_lists.erase(team_id);
        sorted_organization_lists.erase(team_id);
        strength_memory.forget(team_id);
        for (size_t i = 0; i < needs.size(); ++i)
            if (needs[i].team_id == team_id)
                if (TEAM* team = db->get_team(team_id))
                    prepare_team(team, &needs[i]);
    }
    changed_teams.clear();
}

// Fills the club's player_list with its organization in the order it was built. That list is one
// shared working space per club: each load replaces what an earlier load or sort left there, so
// load again before a lookup that depends on the order.
void TRADE_SEARCH::load_organization(TEAM* team)
{
    if (!use_working_memory)
    {
        team->build_organization_player_list();
        return;
    }
    auto found = organization_lists.find(team->team_id);
    if (found == organization_lists.end())
    {
        team->build_organization_player_list();
        found =
            organization_lists
                .emplace(team->team_id, std::vector<void*>(team->player_list.items,
                                                           team->player_list.items + team->player_list.count))
                .first;
        return;
    }
    trade_search_impl::restore_player_list(team->player_list, found->second);
}

void TRADE_SEARCH::load_sorted_organization(TEAM* team)
{
    // Without the working memory the list is left as built, because the role lookups sort it
    // themselves.
    if (!use_working_memory)
    {
        team->build_organization_player_list();
        return;
    }
    auto found = sorted_organization_lists.find(team->team_id);
    if (found == sorted_organization_lists.end())
    {
        // Sorting happens in the club's player_list, not in the kept plain copy, so
        // load_organization can still give back the unsorted order afterwards.
        load_organization(team);
        // The role lookups' own stable sort, once; they find the list in order from now on.
        sort_players_by_overall_value(&team->player_list);
        sorted_organization_lists.emplace(
            team->team_id,
            std::vector<void*>(team->player_list.items, team->player_list.items + team->player_list.count));
        return;
    }
    trade_search_impl::restore_player_list(team->player_list, found->second);
}

// Decides whether the player would improve the club. As a side effect the club's player_list is
// left holding the sorted organization, which is why the routines load the plain list again before
// they pick prospects from it.
bool TRADE_SEARCH::team_wants_player(PLAYER* player, TEAM* team)
{
    if (player == nullptr || team == nullptr)
        return false;
    load_sorted_organization(team);
    if (player->position == 1)
    {
        // A pitcher has to beat the club's second best man in his role, 11 if he can start and 12
        // otherwise. An equal pitching value is not enough, and a club without a second man in
        // that role declines.
        const int32_t role = player->is_starter_capable(team->league_id) ? 11 : 12;
        const PLAYER* backup = team->get_second_best_player_for_role(role);
        return backup != nullptr && player->values.pitching_value > backup->values.pitching_value;
    }
    const int32_t position = player->get_best_position();
    if (position < 2 || position > 9)
        return false;
    const auto record = std::find_if(needs.begin(), needs.end(),
                                     [team](const TEAM_NEEDS& n) { return n.team_id == team->team_id; });
    // A negative rating marks a position in need; at zero or above the club declines whatever the
    // player is worth.
    if (record == needs.end() || record->ratings[position] >= 0)
        return false;
    const PLAYER* best = team->get_best_player_for_role(position);
    if (best == nullptr)
        return true;
    const LEAGUE* team_league = db->get_league(team->league_id);
    const int32_t average = team_league != nullptr ? team_league->position_value_avg[position] : 0;
    // Two hurdles for a fielder. With a league average of 100, an incumbent above 120 is not
    // replaced. Below that the newcomer must win after losing 5 percent: a value of 100 counts as
    // 95, which beats an incumbent at 94 but not one at 95.
    if (best->values.overall_value > round_to_long(1.2 * average))
        return false;
    return round_to_long(0.95 * player->values.overall_value) > best->values.overall_value;
}

// May add one pick from the given side to the deal. The club needs a market above 5, a won coin
// flip and a partner in its own league, and the league must have an amateur draft and allow its
// picks to be traded.
void TRADE_SEARCH::offer_draft_pick(TRADE* trade, int32_t side)
{
    const TEAM* team = db->get_team(trade->team_ids[side]);
    const TEAM* other = db->get_team(trade->team_ids[1 - side]);
    if (team == nullptr || other == nullptr || team->finances.market <= 5 || !get_random_bool() ||
        team->league_id != other->league_id)
        return;
    LEAGUE* team_league = db->get_league(team->league_id);
    if (team_league == nullptr || !team_league->rules_draft_pick_trading || !team_league->rules_amateur_draft)
        return;
    const int32_t rounds = std::min<int32_t>(team_league->draft.rounds, 5);
    if (rounds <= 0)
        return;
    // Draws from 1 up to at most 5. A first-round pick stays in one case of ten and for a market
    // of 6 or 7; otherwise it turns into round 2. From market 8 upwards round 1 is therefore never
    // offered.
    int32_t round = get_random_number(rounds);
    if (round == 1 && (get_random_number(10) != 1 || team->finances.market > 7))
        round = 2;
    // A pick the club no longer owns is not offered, and the trade then goes on without one.
    if (team_league->draft.count_picks_owned(team->team_id, round) != 0)
        trade->draft_pick_rounds[side][0] = round;
}

// Adds cash to even out the salaries that change hands, in about half of the calls. Both clubs'
// leagues must use financials. It has to run after the players are on both sides, since the sums
// come from the trade's player lists.
void TRADE_SEARCH::balance_salaries(TRADE* trade)
{
    if (get_random_bool())
        return;
    TEAM* teams[2] = {db->get_team(trade->team_ids[0]), db->get_team(trade->team_ids[1])};
    if (teams[0] == nullptr || teams[1] == nullptr)
        return;
    for (const TEAM* team : teams)
        if (const LEAGUE* l = db->get_league(team->league_id); l == nullptr || !l->rules_financials)
            return;
    // salaries[side] is what that side gives away. Empty slots, unknown players and contracts that
    // are not major league ones count as nothing.
    int64_t salaries[2] = {};
    for (int32_t side = 0; side < 2; ++side)
        for (int32_t id : trade->player_ids[side])
            if (const PLAYER* p = id != 0 ? db->get_player(id) : nullptr;
                p != nullptr && p->contract.is_major)
                salaries[side] += p->contract.get_salary(p->contract.current_year);
    // The side shedding more salary pays. If side 0 gives 2,000,000 and side 1 gives 1,200,000,
    // the gap of 800,000 makes side 0 the payer of 800,000. A gap of exactly 500,000 changes
    // nothing, and one of 4,500,000 is capped at 3,000,000.
    int32_t payer;
    if (salaries[0] - salaries[1] > trade_search_impl::CASH_BALANCE_THRESHOLD)
        payer = 0;
    else if (salaries[1] - salaries[0] > trade_search_impl::CASH_BALANCE_THRESHOLD)
        payer = 1;
    else
        return;
    // A receiving club with a market of 5 or less gets the cash without depending on the coin
    // flip; a larger one gets it when the flip succeeds.
    if (!get_random_bool() && teams[1 - payer]->finances.market > 5)
        return;
    const int64_t amount =
        std::min<int64_t>(std::llabs(salaries[0] - salaries[1]), trade_search_impl::CASH_BALANCE_MAXIMUM);
    // The payer must hold more than the amount, so the payment cannot use up its last cash. The
    // cap also keeps the amount well within 32 bits.
    if (teams[payer]->finances.cash > amount)
        trade->cash[payer] = static_cast<int32_t>(amount);
}

// The order counts: each routine works on the rosters the earlier ones left behind and draws from
// the same random numbers. shop_block_player stops at its first deal, while the other five carry
// on with their remaining attempts.
void TRADE_SEARCH::run_round()
{
    swap_backups();
    trade_backup_for_pitcher();
    sell_backup_for_prospect();
    swap_starters();
    sell_block_player_for_prospect();
    shop_block_player();
}

// --- shared pieces ---

TEAM* TRADE_SEARCH::random_own_team()
{
    // get_random_number(n) yields 1 to n, hence the minus one for the index. With no clubs the
    // answer is null, which ends the calling routine.
    return own_teams.count > 0 ? static_cast<TEAM*>(own_teams.items[get_random_number(own_teams.count) - 1])
                               : nullptr;
}

TEAM* TRADE_SEARCH::random_partner()
{
    return partner_teams.count > 0
               ? static_cast<TEAM*>(partner_teams.items[get_random_number(partner_teams.count) - 1])
               : nullptr;
}

// Reads the counts taken by prepare_team. An unknown club or a position out of range counts as 0,
// so such a club simply shows no depth.
int32_t TRADE_SEARCH::count_at(const TEAM* team, int32_t position) const
{
    const auto found = position_counts.find(team->team_id);
    return found == position_counts.end() || position < 0 || position >= TRADE_SEARCH_POSITIONS
               ? 0
               : found->second[static_cast<size_t>(position)];
}

// Asks whether the club can spare somebody: three men at position 2, two elsewhere. With
// deep_rotation role 11 needs seven, so swap_starters gives up a starter from a full staff only.
bool TRADE_SEARCH::has_depth(const TEAM* team, int32_t position, bool deep_rotation) const
{
    int32_t needed = position == 2 ? 3 : 2;
    if (position == 11 && deep_rotation)
        needed = 7;
    return count_at(team, position) >= needed;
}

// Answers 0 without a league or for a code outside the table, which makes thresholds built on a
// share of the average 0 as well.
int32_t TRADE_SEARCH::average_at(const PLAYER* player) const
{
    const uint8_t code = trade_search_impl::position_code(*player);
    return league != nullptr && code < LEAGUE_POSITION_CODES ? league->position_value_avg[code] : 0;
}

// The common test for players on either side of a deal. Null is refused here, so the routines can
// pass a lookup's result straight in. With a share of 0.8 and an average of 100 the player needs a
// value of at least 80.
bool TRADE_SEARCH::passes_filter(const PLAYER* player, double share, bool age_limit_29) const
{
    if (player == nullptr || player->signing_hold_days != 0 || player->was_traded ||
        player->values.overall_value < round_to_long(share * average_at(player)))
        return false;
    // The flag swaps one age rule for another: when set, players older than 29 are refused; when
    // not set, those aged 24 or younger are.
    if (age_limit_29 ? player->age > 29 : player->age <= 24)
        return false;
    return db->can_trade_player(player->id);
}

bool TRADE_SEARCH::is_human_partner(const TEAM* partner) const
{
    return !partner->is_computer_controlled(trade_search_impl::ASPECT_TRADES);
}

// Puts the player into the side's first free slot. Null, a player already in the trade and a full
// side are passed over silently, so callers can add the result of pick_prospect unchecked, even
// when the same prospect comes up twice.
void TRADE_SEARCH::add_to_side(TRADE& trade, int32_t side, const PLAYER* player)
{
    if (player == nullptr || trade.lists_player(player->id))
        return;
    for (int32_t& slot : trade.player_ids[side])
        if (slot == 0)
        {
            slot = player->id;
            return;
        }
}

// Takes a filled candidate through the rules, both clubs' judgement and storage. True means that a
// deal was handed over for execution or proposed to a human; the caller must then stop using the
// loaded lists and refresh. Side 0 has to be own and side 1 partner.
bool TRADE_SEARCH::try_deal(TRADE& candidate, TEAM* own, TEAM* partner, const ACCEPT_RULES& rules)
{
    ++candidates;
    const bool human = is_human_partner(partner);
    if (human && db->world->online_league_mode)
        return false;
    // The cheaper refusals come before the evaluations. The budgets kept in budgets_before serve
    // the candidates until a deal is about to be stored.
    if (!candidate.check_allowed(true, use_working_memory ? &budgets_before : nullptr))
        return false;
    ++evaluations;
    const int32_t rc = candidate.evaluate(0);
    // The own club judges first, and a result below its floor ends the attempt. The floor depends
    // on whether the other side is a human or a computer club.
    if (rc < (human ? rules.own_floor_human : rules.own_floor))
        return false;
    // A partner's pick can sweeten a deal the own club finds slightly poor. It is added before
    // evaluate(1), so the partner's judgement counts the pick it would give up; the own club's
    // result is not worked out again.
    if ((rules.pick_from_partner == 1 && rc < 0) || (rules.pick_from_partner == 2 && rc == -1))
        if (get_random_number(3) == 1)
            offer_draft_pick(&candidate, 1);
    ++evaluations;
    const int32_t rc2 = candidate.evaluate(1);
    // A human club's proposal fails only if it falls below both floors. With floors of -1 and -6,
    // a result of -4 is refused for a computer partner but still sent to a human, who can decide
    // for himself.
    if (rc2 < rules.partner_floor && (!human || rc2 < rules.partner_floor_human))
        return false;
    // The own club adds a pick when it is content and the partner is not. Both evaluations are
    // done by then, so this pick changes the deal but not the decision to make it.
    if (rules.pick_from_own && rc >= 0 && rc2 < 0 && get_random_number(3) == 1)
        offer_draft_pick(&candidate, 0);

    // Called before storing, so an observer also hears of a deal that the database then refuses.
    if (on_deal)
        on_deal(candidate, rules, human);
    // A deal made moves players and money; a proposal may be answered at once.
    budgets_before.clear();
    // The candidate lives on the caller's stack, so a heap copy goes into the database. An answer
    // of 0 from add_trade means it was not taken, and the copy is still ours to delete.
    auto* stored = new TRADE(candidate);
    stored->id = 0;
    stored->date = db->world->date;
    if (db->add_trade(stored) == 0)
    {
        delete stored;
        return false;
    }
    if (!human)
    {
        ++trades_made;
        stored->submitted = 1;
        stored->answered = 1;
        stored->accepted = 1;
        // Everything needed later is taken from the candidate before execute runs, because a trade
        // that cannot be carried out is deleted. For the same reason stored is not touched
        // afterwards.
        changed_teams = {candidate.team_ids[0], candidate.team_ids[1]};
        strength_memory.forget(candidate.team_ids[0]);
        strength_memory.forget(candidate.team_ids[1]);
        stored->execute();
        return true;
    }
    ++proposals_sent;
    stored->submitted = 1;
    stored->accepted = 1;
    stored->computer_proposal = 1;
    trade_news_hooks().send_trade_proposal(stored);
    (void)own;
    return true;
}

// --- the six routines ---

void TRADE_SEARCH::shop_block_player()
{
    using namespace trade_search_impl;
    constexpr ACCEPT_RULES rules{-2, -1, -1, -6, 1, true};
    const int32_t n = 2 * frequency;
    for (int32_t attempt = 0; attempt <= n; ++attempt)
    {
        TEAM* own = random_own_team();
        if (own == nullptr)
            return;
        load_organization(own);
        PLAYER* offered = own->pick_trading_block_player();
        if (!passes_filter(offered, 0.8, false))
            continue;
        for (int32_t p_attempt = 0; p_attempt <= n; ++p_attempt)
        {
            // The own club is among the possible partners, so it has to be skipped. A rebuilding
            // club also declines a player older than 32.
            TEAM* partner = random_partner();
            if (partner == nullptr || partner == own || !team_wants_player(offered, partner) ||
                (partner->team_focus == FOCUS_REBUILDING && offered->age > 32))
                continue;
            const bool human = is_human_partner(partner);
            for (int32_t position = 2; position <= 9; ++position)
            {
                if (!has_depth(partner, position, false))
                    continue;
                // Loaded anew for each position, because a candidate that failed at the previous
                // one left the partner's plain list in place.
                load_sorted_organization(partner);
                PLAYER* asked = partner->get_second_best_player_for_role(position);
                if (!passes_filter(asked, 0.8, false) || is_untouchable(asked))
                    continue;
                if (human && db->is_player_in_suggested_trade(own->team_id, asked->id))
                    continue;
                // A computer partner's player must be wanted by the own club. With a human partner
                // a coin flip can waive that test, so some proposals ask for a player the own club
                // has no need for.
                if ((!human || !get_random_bool()) && !team_wants_player(asked, own))
                    continue;
                TRADE candidate(own->team_id, partner->team_id);
                add_to_side(candidate, 0, offered);
                add_to_side(candidate, 1, asked);
                // team_wants_player may have left the own club's list sorted, so the plain one is
                // loaded again before a prospect is picked.
                load_organization(own);
                if (get_random_bool())
                    add_to_side(candidate, 0, own->pick_prospect(1));
                load_organization(partner);
                if (get_random_bool())
                    add_to_side(candidate, 1, partner->pick_prospect(1));
                // A player at 120 percent of his position's average or more, say 120 against 100,
                // brings a further prospect from the partner.
                if (offered->values.overall_value >= round_to_long(1.2 * average_at(offered)))
                    add_to_side(candidate, 1, partner->pick_prospect(0));
                balance_salaries(&candidate);
                if (try_deal(candidate, own, partner, rules))
                {
                    refresh_after_deal();
                    return;
                }
            }
        }
    }
}

// A losing small-market club gives a trading block player for a partner's prospect. Unlike
// shop_block_player it goes on after a deal, so one call can make several.
void TRADE_SEARCH::sell_block_player_for_prospect()
{
    using namespace trade_search_impl;
    constexpr ACCEPT_RULES rules{-3, -2, -1, -6, 0, true};
    const int32_t n = 2 * frequency;
    for (int32_t attempt = 0; attempt <= n; ++attempt)
    {
        TEAM* own = random_own_team();
        if (own == nullptr)
            return;
        bool made = false;
        for (int32_t position = 2; position <= 12 && !made; ++position)
        {
            if (!is_selling_club(own) || !has_depth(own, position, false))
                continue;
            load_organization(own);
            PLAYER* offered = own->pick_trading_block_player();
            // Done by hand instead of through passes_filter: the better of present value and
            // talent counts, and there is no age rule. A young player with little value but high
            // talent can therefore be offered.
            if (offered == nullptr || offered->signing_hold_days != 0 || offered->was_traded ||
                std::max(offered->values.overall_value, offered->values.talent_value) <
                    round_to_long(0.8 * average_at(offered)) ||
                !db->can_trade_player(offered->id))
                continue;
            for (int32_t p_attempt = 0; p_attempt <= n && !made; ++p_attempt)
            {
                TEAM* partner = random_partner();
                if (partner == nullptr || partner == own || !team_wants_player(offered, partner) ||
                    (partner->team_focus == FOCUS_REBUILDING && offered->age > 32))
                    continue;
                load_organization(partner);
                PLAYER* asked = partner->pick_prospect(0);
                // The prospect's talent must exceed the league's entry 0 of the averages. A human
                // partner is not asked again for a player who is already in a suggested trade with
                // this club.
                if (asked == nullptr || asked->values.talent_value <= league->position_value_avg[0] ||
                    asked->signing_hold_days != 0 || asked->was_traded || !db->can_trade_player(asked->id) ||
                    is_untouchable(asked) ||
                    (is_human_partner(partner) && db->is_player_in_suggested_trade(own->team_id, asked->id)))
                    continue;
                TRADE candidate(own->team_id, partner->team_id);
                add_to_side(candidate, 0, offered);
                add_to_side(candidate, 1, asked);
                // The asked prospect may come up again here; add_to_side then drops the repeat.
                if (offered->values.overall_value >= round_to_long(1.2 * average_at(offered)))
                    add_to_side(candidate, 1, partner->pick_prospect(0));
                if (get_random_bool())
                    add_to_side(candidate, 1, partner->pick_prospect(1));
                balance_salaries(&candidate);
                made = try_deal(candidate, own, partner, rules);
            }
        }
        // made has ended both inner loops, so no lookup runs between the deal and this refresh.
        // The next attempt starts from the new rosters.
        if (made)
            refresh_after_deal();
    }
}

// Exchanges the best men at two different positions, so each club fills a need from its depth. The
// frequency is not doubled here, and the thresholds of 1.1 keep it to players clearly above their
// position's average.
void TRADE_SEARCH::swap_starters()
{
    using namespace trade_search_impl;
    constexpr ACCEPT_RULES rules{0, 0, 0, -4, 0, false};
    const int32_t n = frequency;
    for (int32_t attempt = 0; attempt <= n; ++attempt)
    {
        TEAM* own = random_own_team();
        if (own == nullptr)
            return;
        bool made = false;
        for (int32_t j = 2; j <= 11 && !made; ++j)
        {
            if (!has_depth(own, j, true))
                continue;
            load_sorted_organization(own);
            PLAYER* offered = own->get_best_player_for_role(j);
            if (!passes_filter(offered, 1.1, false))
                continue;
            for (int32_t p_attempt = 0; p_attempt <= n && !made; ++p_attempt)
            {
                TEAM* partner = random_partner();
                if (partner == nullptr || partner == own)
                    continue;
                const bool human = is_human_partner(partner);
                // Most partners are dropped before the costly lookups. A computer club gets
                // through once in 100 draws, a human one with a chance of 1 - 0.99 * 0.9, about 11
                // percent.
                if (!(get_random_number(100) == 1 || (get_random_number(10) == 1 && human)))
                    continue;
                if (!team_wants_player(offered, partner))
                    continue;
                for (int32_t l = 2; l <= 11 && !made; ++l)
                {
                    if (l == j || !has_depth(partner, l, true))
                        continue;
                    load_sorted_organization(partner);
                    PLAYER* asked = partner->get_best_player_for_role(l);
                    if (!passes_filter(asked, 1.1, false) || is_untouchable(asked))
                        continue;
                    if ((!human || !get_random_bool()) && !team_wants_player(asked, own))
                        continue;
                    if (!has_similar_value(offered, asked))
                        continue;
                    // Limits how much older the offered player may be, more tightly as he ages. At
                    // 36 he can bring a man of 34 but not of 33, at 31 one of 28 but not of 27. An
                    // asked player who is older gives a negative difference and passes.
                    const int32_t d = offered->age - asked->age;
                    const int32_t allowed = offered->age > 35   ? 2
                                            : offered->age > 30 ? 3
                                            : offered->age > 27 ? 4
                                                                : 5;
                    if (d >= 2 && d > allowed)
                        continue;
                    TRADE candidate(own->team_id, partner->team_id);
                    add_to_side(candidate, 0, offered);
                    add_to_side(candidate, 1, asked);
                    load_organization(partner);
                    if (offered->values.overall_value > round_to_long(1.15 * asked->values.overall_value))
                        add_to_side(candidate, 1, partner->pick_prospect(0));
                    load_organization(own);
                    // If the own club receives clearly more, it adds a prospect: for 100 offered
                    // and 120 asked, 120 is above 115.
                    if (asked->values.overall_value > round_to_long(1.15 * offered->values.overall_value))
                        add_to_side(candidate, 0, own->pick_prospect(0));
                    // At most one of the clubs adds its second best man in role 12; the partner
                    // gets a chance when the own club's coin flip fails.
                    if (get_random_bool())
                        add_to_side(candidate, 0, own->get_second_best_player_for_role(12));
                    else if (get_random_bool())
                    {
                        load_sorted_organization(partner);
                        add_to_side(candidate, 1, partner->get_second_best_player_for_role(12));
                    }
                    // The branch above may have loaded the partner's sorted list, so the plain one
                    // is put back before up to two more prospects are picked.
                    load_organization(partner);
                    for (int32_t k = 0; k < 2; ++k)
                        if (get_random_bool())
                            add_to_side(candidate, 1, partner->pick_prospect(1));
                    balance_salaries(&candidate);
                    made = try_deal(candidate, own, partner, rules);
                }
            }
        }
        if (made)
            refresh_after_deal();
    }
}

// Works like sell_block_player_for_prospect, but offers the second best man at each position where
// the selling club has depth.
void TRADE_SEARCH::sell_backup_for_prospect()
{
    using namespace trade_search_impl;
    constexpr ACCEPT_RULES rules{-1, 0, -1, -4, 0, true};
    const int32_t n = 2 * frequency;
    for (int32_t attempt = 0; attempt <= n; ++attempt)
    {
        TEAM* own = random_own_team();
        if (own == nullptr)
            return;
        bool made = false;
        for (int32_t j = 2; j <= 12 && !made; ++j)
        {
            if (!is_selling_club(own) || !has_depth(own, j, false))
                continue;
            load_sorted_organization(own);
            PLAYER* offered = own->get_second_best_player_for_role(j);
            // The flag is set here, so the offered backup may be 29 at most and has no lower age
            // limit.
            if (!passes_filter(offered, 0.8, true))
                continue;
            for (int32_t p_attempt = 0; p_attempt <= n && !made; ++p_attempt)
            {
                TEAM* partner = random_partner();
                if (partner == nullptr || partner == own || !team_wants_player(offered, partner))
                    continue;
                load_organization(partner);
                PLAYER* asked = partner->pick_prospect(0);
                if (asked == nullptr || asked->values.talent_value <= league->position_value_avg[0] ||
                    asked->signing_hold_days != 0 || asked->was_traded || !db->can_trade_player(asked->id) ||
                    is_untouchable(asked) ||
                    (is_human_partner(partner) && db->is_player_in_suggested_trade(own->team_id, asked->id)))
                    continue;
                TRADE candidate(own->team_id, partner->team_id);
                add_to_side(candidate, 0, offered);
                add_to_side(candidate, 1, asked);
                if (get_random_bool())
                    add_to_side(candidate, 1, partner->pick_prospect(1));
                balance_salaries(&candidate);
                made = try_deal(candidate, own, partner, rules);
            }
        }
        if (made)
            refresh_after_deal();
    }
}

// Offers a second best fielder for the partner's second best man in role 11 or 12. About half of
// the calls do nothing at all.
void TRADE_SEARCH::trade_backup_for_pitcher()
{
    using namespace trade_search_impl;
    if (get_random_bool())
        return;
    constexpr ACCEPT_RULES rules{-1, 0, -1, -4, 2, true};
    const int32_t n = frequency;
    for (int32_t attempt = 0; attempt <= n; ++attempt)
    {
        TEAM* own = random_own_team();
        if (own == nullptr)
            return;
        bool made = false;
        for (int32_t j = 2; j <= 9 && !made; ++j)
        {
            if (!has_depth(own, j, false))
                continue;
            load_sorted_organization(own);
            PLAYER* offered = own->get_second_best_player_for_role(j);
            if (!passes_filter(offered, 0.8, false))
                continue;
            // One partner is drawn per position rather than a whole series, so an unsuitable club
            // means moving on to the next position.
            TEAM* partner = random_partner();
            if (partner == nullptr || partner == own || !team_wants_player(offered, partner))
                continue;
            const bool human = is_human_partner(partner);
            for (int32_t l = 11; l <= 12 && !made; ++l)
            {
                if (count_at(partner, l) < 2)
                    continue;
                // Needed on every pass: a failed candidate for role 11 leaves the partner's plain
                // list behind before role 12 is looked at.
                load_sorted_organization(partner);
                PLAYER* asked = partner->get_second_best_player_for_role(l);
                if (!passes_filter(asked, 0.8, false) || is_untouchable(asked))
                    continue;
                if ((!human || !get_random_bool()) && !team_wants_player(asked, own))
                    continue;
                TRADE candidate(own->team_id, partner->team_id);
                add_to_side(candidate, 0, offered);
                add_to_side(candidate, 1, asked);
                load_organization(own);
                if (get_random_bool())
                    add_to_side(candidate, 0, own->pick_prospect(1));
                load_organization(partner);
                if (get_random_bool())
                    add_to_side(candidate, 1, partner->pick_prospect(1));
                balance_salaries(&candidate);
                made = try_deal(candidate, own, partner, rules);
            }
        }
        if (made)
            refresh_after_deal();
    }
}

// Trades second best fielders between two clubs that both have depth. As in
// trade_backup_for_pitcher, each own position gets a single partner, whose positions 2 to 9 are
// then tried until a deal is made.
void TRADE_SEARCH::swap_backups()
{
    using namespace trade_search_impl;
    constexpr ACCEPT_RULES rules{-1, 0, -1, -4, 2, true};
    const int32_t n = 2 * frequency;
    for (int32_t attempt = 0; attempt <= n; ++attempt)
    {
        TEAM* own = random_own_team();
        if (own == nullptr)
            return;
        bool made = false;
        for (int32_t j = 2; j <= 9 && !made; ++j)
        {
            if (!has_depth(own, j, false))
                continue;
            load_sorted_organization(own);
            PLAYER* offered = own->get_second_best_player_for_role(j);
            if (!passes_filter(offered, 0.8, false))
                continue;
            TEAM* partner = random_partner();
            if (partner == nullptr || partner == own || !team_wants_player(offered, partner))
                continue;
            const bool human = is_human_partner(partner);
            for (int32_t l = 2; l <= 9 && !made; ++l)
            {
                if (!has_depth(partner, l, false))
                    continue;
                load_sorted_organization(partner);
                PLAYER* asked = partner->get_second_best_player_for_role(l);
                if (!passes_filter(asked, 0.8, false) || is_untouchable(asked) || asked == offered)
                    continue;
                if ((!human || !get_random_bool()) && !team_wants_player(asked, own))
                    continue;
                TRADE candidate(own->team_id, partner->team_id);
                add_to_side(candidate, 0, offered);
                add_to_side(candidate, 1, asked);
                // Both plain lists are loaded whether or not a prospect is drawn, and each club's
                // extra depends on its own coin flip. Cash is balanced last, once both sides are
                // complete.
                load_organization(own);
                if (get_random_bool())
                    add_to_side(candidate, 0, own->pick_prospect(1));
                load_organization(partner);
                if (get_random_bool())
                    add_to_side(candidate, 1, partner->pick_prospect(1));
                balance_salaries(&candidate);
                made = try_deal(candidate, own, partner, rules);
            }
        }
        // The refresh waits until the loops over positions have ended, because offered and the
        // depth already checked belong to the rosters before the deal.
        if (made)
            refresh_after_deal();
    }
}
