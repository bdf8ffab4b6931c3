// Would one more player earn a place on the team's active roster (or its 40-man
// roster)? The computer replays its roster build over the team's players and the
// candidate; the waiver step uses the answer to pull its own waived players back.
#include <algorithm>
#include <memory>
#include <vector>

#include "model/database/database.h"
#include "model/players/player.h"
#include "model/players/player_contract.h"
#include "model/teams/team.h"
#include "model/teams/team_gm_lists.h"
#include "model/teams/team_judged_values.h"
#include "model/teams/team_keep_shares.h"
#include "model/teams/team_news_hooks.h"
#include "model/teams/team_roster_selection.h"
#include "model/teams/team_roster_slots.h"
#include "model/teams/team_roster_trial.h"
#include "model/world/league.h"
#include "util/random_numbers.h"

namespace team_waiver_claims_impl
{
using namespace team_rosters_impl;
using namespace team_keep_shares;

void append_slots(const int32_t* slots, std::vector<PLAYER*>* list)
{
    for (int32_t i = 0; i < TEAM_ROSTER_SIZE; ++i)
        if (slots[i] > 0)
            if (PLAYER* player = db->get_player(slots[i]))
                list->push_back(player);
}

// The organisation's players: the team's roster, then each affiliate's.
std::vector<PLAYER*> organization_players(const TEAM* team)
{
    std::vector<PLAYER*> list;
    append_slots(team->roster, &list);
    for (int32_t affiliate_id : team->affiliates)
        if (const TEAM* affiliate = resolve_team(affiliate_id))
            append_slots(affiliate->roster, &list);
    return list;
}

std::vector<PLAYER*> from_ptrarray(const PTRARRAY& array)
{
    std::vector<PLAYER*> list;
    for (int32_t i = 0; i < array.count; ++i)
        if (PLAYER* player = static_cast<PLAYER*>(array.items[i]))
            list.push_back(player);
    return list;
}

// Incumbents' share by league state: (low, high), high for a player out of options.
double incumbent_share(uint8_t league_state, bool out_of_options)
{
    if (league_state == 2)
        return out_of_options ? 0.07 : 0.05;
    if (league_state == 1)
        return out_of_options ? 0.08 : 0.06;
    return out_of_options ? 0.09 : 0.07;
}

// A waived candidate starts behind; any other outsider a little ahead in the off-season.
double candidate_share(uint8_t league_state, bool on_waivers)
{
    if (league_state == 2)
        return on_waivers ? -0.10 : 0.0;
    if (league_state == 1)
        return on_waivers ? -0.09 : 0.01;
    return on_waivers ? -0.08 : 0.02;
}

void store_working_fields(PLAYER* player)
{
    player->best_position_work = player->get_best_position();
    player->judged_overall_before_adjustment = player->team_values.overall_value;
}

// The pool in the four orders the 40-man extension walks it: by overall, pitching,
// offensive and talent value (each best first, one place per player).
struct FORTY_MAN_ORDERS
{
    std::vector<PLAYER*> by_overall, by_pitching, by_offence, by_talent;
};

int32_t overall_of(const PLAYER* p)
{
    return p->team_values.overall_value;
}
int32_t pitching_of(const PLAYER* p)
{
    return p->team_values.pitching_value;
}
int32_t offence_of(const PLAYER* p)
{
    return p->team_values.offensive_value;
}
int32_t talent_of(const PLAYER* p)
{
    return p->team_values.talent_value;
}

std::vector<PLAYER*> sorted_by_value(const std::vector<PLAYER*>& pool, int32_t (*value)(const PLAYER*))
{
    std::vector<PLAYER*> list = pool;
    sort_players_by(list, value);
    list.erase(std::unique(list.begin(), list.end()), list.end());
    return list;
}

FORTY_MAN_ORDERS make_forty_man_orders(const std::vector<PLAYER*>& pool)
{
    return {sorted_by_value(pool, overall_of), sorted_by_value(pool, pitching_of),
            sorted_by_value(pool, offence_of), sorted_by_value(pool, talent_of)};
}

// One more player in an order made without him, where the full sort would place him.
std::vector<PLAYER*> merged_by_value(const std::vector<PLAYER*>& sorted, PLAYER* extra,
                                     int32_t (*value)(const PLAYER*))
{
    using team_gm_lists::best_first_key;
    const int64_t key = best_first_key(value(extra), extra->id);
    std::vector<PLAYER*> list;
    list.reserve(sorted.size() + 1);
    bool placed = false;
    for (PLAYER* p : sorted)
    {
        if (!placed && best_first_key(value(p), p->id) <= key)
        {
            list.push_back(extra);
            placed = true;
        }
        list.push_back(p);
    }
    if (!placed)
        list.push_back(extra);
    list.erase(std::unique(list.begin(), list.end()), list.end());
    return list;
}

// The five first-fit steps of the 40-man extension: a starter, a pitcher, an infielder,
// an outfielder, a bat.
template <int STEP> auto forty_man_accept(int32_t league_id)
{
    return [league_id](const PLAYER* p)
    {
        if constexpr (STEP == 0)
            return p->position == 1 && p->is_starter_capable(league_id);
        else if constexpr (STEP == 1)
            return p->position == 1;
        else if constexpr (STEP == 2)
            return p->position != 1 && p->best_position_work >= 3 && p->best_position_work <= 6;
        else if constexpr (STEP == 3)
            return p->position != 1 && p->best_position_work >= 7 && p->best_position_work <= 9;
        else
            return p->position != 1;
    };
}

inline bool forty_man_unprotected(const PLAYER* p)
{
    return !p->is_on_secondary && !p->is_on_dl60;
}

// Where one more player goes in an order made without him (as merged_by_value puts him).
size_t place_in_order(const std::vector<PLAYER*>& sorted, const PLAYER* extra,
                      int32_t (*value)(const PLAYER*))
{
    using team_gm_lists::best_first_key;
    const int64_t key = best_first_key(value(extra), extra->id);
    return static_cast<size_t>(std::partition_point(sorted.begin(), sorted.end(),
                                                    [&](const PLAYER* p)
                                                    { return best_first_key(value(p), p->id) > key; }) -
                               sorted.begin());
}

// What the extension did without the candidate: whether each of its five first-fit
// steps ran and the place in its order of the player it took, and the roster's size
// (and hitters taken) before each player of the two walks by talent.
struct FORTY_MAN_RECORD
{
    static constexpr size_t NONE = static_cast<size_t>(-1);
    bool reached[5] = {};
    size_t pick[5] = {NONE, NONE, NONE, NONE, NONE};
    std::vector<std::pair<int32_t, int32_t>> first_walk; // before each place, and at the end
    std::vector<int32_t> second_walk;
    bool first_walk_done = false; // not ended by a full roster
};

// The 40-man extension of the simulated roster: young players still protected from
// the rule 5 draft need no place, the others fill the rotation, the bullpen, the
// infield and outfield, a bat, then pitchers and a few hitters by talent. Only whether
// `wanted` gets a place matters to its callers: the walk stops once he has one (nobody
// taken later takes a place from him). A record, when asked for, notes the steps.
template <typename ORDERS>
bool extend_to_forty(std::vector<PLAYER*>& chosen, const ORDERS& orders, int32_t limit, int32_t league_id,
                     const PLAYER* wanted, FORTY_MAN_RECORD* record = nullptr)
{
    // Who has a place, in address order for a quick look-up.
    std::vector<const PLAYER*> taken(chosen.begin(), chosen.end());
    std::sort(taken.begin(), taken.end());
    auto open = [&](const PLAYER* p)
    {
        return !std::binary_search(taken.begin(), taken.end(), p) &&
               p->pro_service_years >= p->years_protected_from_rule_5;
    };
    auto full = [&] { return static_cast<int32_t>(chosen.size()) >= limit; };
    bool found = false;
    auto take = [&](PLAYER* p)
    {
        chosen.push_back(p);
        taken.insert(std::upper_bound(taken.begin(), taken.end(), static_cast<const PLAYER*>(p)), p);
        found = found || p == wanted;
    };
    int32_t step = 0;
    auto take_first = [&](const auto& list, auto accept)
    {
        const int32_t s = step++;
        if (found || full())
            return;
        if (record != nullptr)
            record->reached[s] = true;
        size_t at = 0;
        for (PLAYER* p : list)
        {
            if (open(p) && accept(p))
            {
                if (record != nullptr)
                    record->pick[s] = at;
                take(p);
                return;
            }
            ++at;
        }
    };
    take_first(orders.by_overall, forty_man_accept<0>(league_id));
    take_first(orders.by_pitching, forty_man_accept<1>(league_id));
    take_first(orders.by_overall, forty_man_accept<2>(league_id));
    take_first(orders.by_overall, forty_man_accept<3>(league_id));
    take_first(orders.by_offence, forty_man_accept<4>(league_id));
    int32_t hitters = 0;
    for (PLAYER* p : orders.by_talent)
    {
        if (record != nullptr)
            record->first_walk.emplace_back(static_cast<int32_t>(chosen.size()), hitters);
        if (found || full())
            return found;
        if (!open(p) || !forty_man_unprotected(p))
            continue;
        if (p->position == 1)
            take(p);
        else if (hitters < 7)
        {
            take(p);
            ++hitters;
        }
    }
    if (record != nullptr)
    {
        record->first_walk.emplace_back(static_cast<int32_t>(chosen.size()), hitters);
        record->first_walk_done = true;
    }
    for (PLAYER* p : orders.by_talent)
    {
        if (record != nullptr)
            record->second_walk.push_back(static_cast<int32_t>(chosen.size()));
        if (found || full())
            return found;
        if (open(p) && forty_man_unprotected(p))
            take(p);
    }
    if (record != nullptr)
        record->second_walk.push_back(static_cast<int32_t>(chosen.size()));
    return found;
}

// Whether the extension would take one more player, not one of the pool, that its
// roster's selection left out (he may be taken by service years): his presence changes
// nothing until he is taken, so each step meets him where his order places him with
// what the recorded run had there. `places` gives his place in the overall, pitching,
// offensive and talent orders without him.
bool forty_man_takes(const FORTY_MAN_RECORD& record, const PLAYER* candidate, int32_t limit,
                     int32_t league_id, const size_t (&places)[4])
{
    const size_t step_places[5] = {places[0], places[1], places[0], places[0], places[2]};
    const bool accepts[5] = {
        forty_man_accept<0>(league_id)(candidate), forty_man_accept<1>(league_id)(candidate),
        forty_man_accept<2>(league_id)(candidate), forty_man_accept<3>(league_id)(candidate),
        forty_man_accept<4>(league_id)(candidate)};
    for (int32_t s = 0; s < 5; ++s)
        if (record.reached[s] && accepts[s] &&
            (record.pick[s] == FORTY_MAN_RECORD::NONE || step_places[s] <= record.pick[s]))
            return true;
    const size_t at = places[3];
    if (at >= record.first_walk.size())
        return false; // the walk ended on a full roster before his place
    const auto [size, hitters] = record.first_walk[at];
    if (size >= limit)
        return false;
    if (forty_man_unprotected(candidate))
        if (candidate->position == 1 || hitters < 7)
            return true;
    if (!record.first_walk_done || at >= record.second_walk.size())
        return false;
    return record.second_walk[at] < limit && forty_man_unprotected(candidate);
}
} // namespace team_waiver_claims_impl

namespace team_waiver_claims_impl
{
// The players a roster answer weighs against the candidate: the team's player_list as it
// stands, its 40-man roster, or its organisation.
std::vector<PLAYER*> weighed_players(const TEAM& team, const LEAGUE* rules, bool rebuild_list,
                                     bool forty_man_mode)
{
    std::vector<PLAYER*> players;
    if (!rebuild_list)
        players = from_ptrarray(team.player_list);
    else if (team.parent_team_id == 0 && rules != nullptr && rules->rules_secondary_roster_limit != 0 &&
             !forty_man_mode)
        append_slots(team.forty_man_roster, &players);
    else
        players = organization_players(&team);
    return players;
}

// The candidate's judged values with his keep adjustment, his values already judged.
void adjust_candidate(const TEAM& team, uint8_t state, const LEAGUE* rules, PLAYER* candidate)
{
    store_working_fields(candidate);
    double t =
        candidate_share(state, candidate->is_on_waivers != 0) + focus_share(team.team_focus, candidate);
    if (!candidate->is_on_waivers && !candidate->must_be_active)
        t += candidate->get_keep_weight(rules);
    apply_keep_factor(candidate, t);
}

// Each judged player's keep adjustment as an incumbent; those fit to play join the pool.
void adjust_incumbents(const TEAM& team, uint8_t state, const LEAGUE* rules, bool forty_man_mode,
                       const std::vector<PLAYER*>& players, std::vector<PLAYER*>* pool)
{
    const GROUP_INDEX active(team.active_roster);
    const GROUP_INDEX forty_man(team.forty_man_roster);
    // The adjustment reads parts of each record the judgements did not (its service,
    // contract, draft and position parts): those are asked for a few players ahead.
    constexpr size_t AHEAD = 4;
    const auto ask_ahead = [&](size_t i)
    {
        if (i >= players.size())
            return;
        const PLAYER* p = players[i];
        __builtin_prefetch(&p->must_be_active);
        __builtin_prefetch(&p->contract);
        __builtin_prefetch(&p->contract.current_year);
        __builtin_prefetch(&p->contract_extension);
        __builtin_prefetch(&p->draft_year);
        __builtin_prefetch(&p->best_position_work);
        __builtin_prefetch(&p->cached_main_position);
    };
    for (size_t i = 0; i < AHEAD; ++i)
        ask_ahead(i);
    for (size_t i = 0; i < players.size(); ++i)
    {
        ask_ahead(i + AHEAD);
        PLAYER* player = players[i];
        player->was_on_active = active.contains(player->id) ? 1 : 0;
        player->was_on_secondary = forty_man.contains(player->id) ? 1 : 0;
        store_working_fields(player);
        double share = 0.0;
        if (player->just_signed || (forty_man_mode ? player->was_on_secondary : player->was_on_active))
            share = incumbent_share(state, is_out_of_options(player, rules));
        share += player->get_keep_weight(rules) + focus_share(team.team_focus, player);
        apply_keep_factor(player, share);
        if (std::max<int32_t>(player->injury_dl_left, player->injury_left) <= 29)
            pool->push_back(player);
    }
}

void add_claims(const TEAM& team, const LEAGUE* league, bool include_claims, std::vector<PLAYER*>* pool)
{
    if (include_claims && league != nullptr)
        for (PLAYER* claimed : from_ptrarray(league->waiver_wire))
            if (claimed->claimed_team_id == team.team_id)
                pool->push_back(claimed);
}

ROSTER_SELECTION_RULES make_selection(const TEAM& team, const LEAGUE* league, const LEAGUE* rules)
{
    ROSTER_SELECTION_RULES selection;
    selection.size = planned_roster_size(rules);
    selection.shape = make_roster_shape(league, selection.size, team.uses_designated_hitter(), 0, 1);
    selection.league_id = team.league_id;
    selection.team_id = team.team_id;
    selection.rules = rules;
    selection.foreigner_rule_in_fill = false;
    selection.is_keeper = [](const PLAYER* p)
    { return p->must_be_active || (p->injury_is_injured && p->was_on_active); };
    return selection;
}

// Whether the 40-man extension of a simulated roster that left the candidate out takes
// him (the pool's orders made by `orders` when needed).
template <typename ORDERS>
bool is_chosen_for_forty(std::vector<PLAYER*> chosen, bool forty_man_mode, const LEAGUE* rules,
                         int32_t league_id, const PLAYER* candidate, ORDERS orders)
{
    // The extension only adds players: one it can never take, or a full roster, leaves
    // him out without the orders being made.
    if (!forty_man_mode || rules == nullptr ||
        static_cast<int32_t>(chosen.size()) >= rules->rules_secondary_roster_limit ||
        candidate->pro_service_years < candidate->years_protected_from_rule_5)
        return false;
    return extend_to_forty(chosen, orders(), rules->rules_secondary_roster_limit, league_id, candidate);
}

// Whether the simulated roster (and its 40-man extension, the pool's orders made by
// `orders` when needed) takes the candidate.
template <typename ORDERS>
bool is_chosen(const std::vector<PLAYER*>& pool, const ROSTER_SELECTION_RULES& selection, bool forty_man_mode,
               const LEAGUE* rules, int32_t league_id, const PLAYER* candidate, ORDERS orders)
{
    std::vector<PLAYER*> chosen = select_simulated_roster(pool, selection);
    if (std::find(chosen.begin(), chosen.end(), candidate) != chosen.end())
        return true;
    return is_chosen_for_forty(std::move(chosen), forty_man_mode, rules, league_id, candidate, orders);
}
} // namespace team_waiver_claims_impl

bool TEAM::would_make_roster(PLAYER* candidate, bool rebuild_list, bool forty_man_mode, bool include_claims)
{
    using namespace team_waiver_claims_impl;
    if (candidate == nullptr || db == nullptr)
        return false;
    const LEAGUE* league = resolve_league(league_id);
    const LEAGUE* rules = top_league_of(this);

    // A local list: player_list is the pages' list and the rule 5 draft's hand-over.
    const std::vector<PLAYER*> players = weighed_players(*this, rules, rebuild_list, forty_man_mode);
    const int32_t coach = human_team ? manager : general_manager;
    const uint8_t state = league != nullptr ? league->league_state : 0;
    calculate_player_value(coach, candidate, false);
    for (PLAYER* player : players)
        calculate_player_value(coach, player, false);

    // The candidate first: one of the organisation's own is adjusted twice, as ever.
    adjust_candidate(*this, state, rules, candidate);
    std::vector<PLAYER*> pool{candidate};
    adjust_incumbents(*this, state, rules, forty_man_mode, players, &pool);
    add_claims(*this, league, include_claims, &pool);
    return is_chosen(pool, make_selection(*this, league, rules), forty_man_mode, rules, league_id, candidate,
                     [&pool] { return make_forty_man_orders(pool); });
}

TEAM_ROSTER_TRIAL::TEAM_ROSTER_TRIAL(TEAM* team, bool rebuild_list, bool forty_man_mode, bool include_claims)
    : team_(team), rebuild_list_(rebuild_list), forty_man_mode_(forty_man_mode),
      include_claims_(include_claims)
{
    if (team == nullptr || db == nullptr)
        return;
    prepare();
}

TEAM_ROSTER_TRIAL::~TEAM_ROSTER_TRIAL() = default;

void TEAM_ROSTER_TRIAL::prepare()
{
    using namespace team_waiver_claims_impl;
    TEAM* team = team_;
    league_ = resolve_league(team->league_id);
    rules_ = top_league_of(team);
    const std::vector<PLAYER*> players = weighed_players(*team, rules_, rebuild_list_, forty_man_mode_);
    coach_ = team->human_team ? team->manager : team->general_manager;
    state_ = league_ != nullptr ? league_->league_state : 0;
    organization_ids_.clear();
    incumbents_.clear();
    simulated_.reset();
    forty_record_.reset();
    // Each judgement mostly finds its kept answer and waits on memory alone: the
    // player's record, the line of who holds his places, then the place, each asked for
    // a few players before it is read (as TEAM::calculate_player_values does).
    constexpr size_t RECORD_AHEAD = 12;
    constexpr size_t OWNERS_AHEAD = 8;
    constexpr size_t PLACE_AHEAD = 4;
    const COACH* judge = coach_ > 0 ? db->get_coach(coach_) : nullptr;
    const auto ahead = [&](size_t i) -> const PLAYER* { return i < players.size() ? players[i] : nullptr; };
    organization_ids_.reserve(players.size());
    for (size_t i = 0; i < players.size(); ++i)
    {
        prefetch_judged_player(ahead(i + RECORD_AHEAD));
        prefetch_judgement_owners(ahead(i + OWNERS_AHEAD));
        prefetch_judgement_by(judge, coach_, ahead(i + PLACE_AHEAD));
        team->calculate_player_value(coach_, players[i], false);
        organization_ids_.push_back(players[i]->id);
    }
    adjust_incumbents(*team, state_, rules_, forty_man_mode_, players, &incumbents_);
    add_claims(*team, league_, include_claims_, &incumbents_);
    selection_ = make_selection(*team, league_, rules_);
    if (forty_man_mode_)
    {
        const FORTY_MAN_ORDERS orders = make_forty_man_orders(incumbents_);
        by_overall_ = orders.by_overall;
        by_pitching_ = orders.by_pitching;
        by_offence_ = orders.by_offence;
        by_talent_ = orders.by_talent;
    }
    ready_ = true;
}

bool TEAM_ROSTER_TRIAL::admits(PLAYER* candidate)
{
    using namespace team_waiver_claims_impl;
    if (!ready_ || candidate == nullptr)
        return false;
    if (judged_again_)
    {
        prepare();
        judged_again_ = false;
    }
    // One of the weighed players themselves is asked the long way, as would_make_roster
    // adjusts him twice; that leaves him adjusted twice, so the club is judged afresh
    // before the next candidate, as would_make_roster judges it for each.
    if (std::find(organization_ids_.begin(), organization_ids_.end(), candidate->id) !=
        organization_ids_.end())
    {
        judged_again_ = true;
        return team_->would_make_roster(candidate, rebuild_list_, forty_man_mode_, include_claims_);
    }
    team_->calculate_player_value(coach_, candidate, false);
    adjust_candidate(*team_, state_, rules_, candidate);
    const auto merged_orders = [&]
    {
        return FORTY_MAN_ORDERS{merged_by_value(by_overall_, candidate, overall_of),
                                merged_by_value(by_pitching_, candidate, pitching_of),
                                merged_by_value(by_offence_, candidate, offence_of),
                                merged_by_value(by_talent_, candidate, talent_of)};
    };
    // The incumbents' selection is made once; each candidate is looked at where the
    // passes would have met him.
    if (std::find(incumbents_.begin(), incumbents_.end(), candidate) == incumbents_.end())
    {
        if (simulated_ == nullptr)
            simulated_ = std::make_unique<SIMULATED_ROSTER_TRIAL>(incumbents_, selection_);
        if (const std::optional<bool> taken = simulated_->would_take(candidate))
        {
            if (*taken)
                return true;
            // Left out of the selection, which stays the incumbents' own: the extension
            // of theirs, recorded once, is asked where it would have met him.
            const std::vector<PLAYER*>& chosen = simulated_->chosen();
            if (!forty_man_mode_ || rules_ == nullptr ||
                static_cast<int32_t>(chosen.size()) >= rules_->rules_secondary_roster_limit ||
                candidate->pro_service_years < candidate->years_protected_from_rule_5)
                return false;
            if (forty_record_ == nullptr)
            {
                forty_record_ = std::make_unique<FORTY_MAN_RECORD>();
                std::vector<PLAYER*> extended = chosen;
                extend_to_forty(
                    extended, FORTY_MAN_ORDERS{by_overall_, by_pitching_, by_offence_, by_talent_},
                    rules_->rules_secondary_roster_limit, team_->league_id, nullptr, forty_record_.get());
            }
            const size_t places[4] = {place_in_order(by_overall_, candidate, overall_of),
                                      place_in_order(by_pitching_, candidate, pitching_of),
                                      place_in_order(by_offence_, candidate, offence_of),
                                      place_in_order(by_talent_, candidate, talent_of)};
            return forty_man_takes(*forty_record_, candidate, rules_->rules_secondary_roster_limit,
                                   team_->league_id, places);
        }
    }
    std::vector<PLAYER*> pool;
    pool.reserve(incumbents_.size() + 1);
    pool.push_back(candidate);
    pool.insert(pool.end(), incumbents_.begin(), incumbents_.end());
    // The incumbents' orders were made once; the candidate goes where a sort would put him.
    return is_chosen(pool, selection_, forty_man_mode_, rules_, team_->league_id, candidate, merged_orders);
}

bool TEAM::withdraw_waived_players()
{
    using namespace team_waiver_claims_impl;
    if (parent_team_id != 0 || !is_computer_controlled(3))
        return false;
    const LEAGUE* league = resolve_league(league_id);
    if (league == nullptr)
        return false;
    bool withdrawn = false;
    for (PLAYER* player : from_ptrarray(league->waiver_wire))
    {
        if (player->organization_id != team_id || player->claimed_team_id == 0 || player->irrevocable_waivers)
            continue;
        const bool wanted =
            player->values.talent_value > round_to_long(1.1 * position_level(league, player)) ||
            would_make_roster(player, true, false, false);
        if (!wanted || player->refuses_demotion(team_id))
            continue;
        TEAM* claimer = resolve_team(player->claimed_team_id);
        if (claimer != nullptr && claimer->human_team)
            team_news_hooks().send_waiver_claim_revoked_message(this, claimer, player);
        player->is_on_waivers = 0;
        player->days_on_waivers_left = 0;
        player->days_on_waivers = 0;
        player->irrevocable_waivers = 0;
        player->claimed_team_id = 0;
        withdrawn = true;
    }
    return withdrawn;
}

bool TEAM::claim_players_off_waivers()
{
    using namespace team_waiver_claims_impl;
    if (parent_team_id != 0 || !is_computer_controlled(3) || db == nullptr)
        return false;
    LEAGUE* league = resolve_league(league_id);
    if (league == nullptr || league->rules_waiver_period_length == 0)
        return false;
    bool claimed = false;
    // The club's players are judged once for the candidates in a row that it turns down
    // on sight; anything more asked of a candidate may move them, so the next one finds
    // them judged afresh, as would_make_roster judges them for each.
    std::unique_ptr<TEAM_ROSTER_TRIAL> trial;
    // The claim changes the wire's entries, never its order; walk a copy all the same.
    for (PLAYER* player : from_ptrarray(league->waiver_wire))
    {
        if (!player->is_on_waivers || !league->is_player_allowed(player->id, team_id, true))
            continue;
        if (player->organization_id == team_id || player->claimed_team_id == team_id)
            continue;
        const PLAYER_CONTRACT& contract = player->contract;
        const int32_t salary = contract.get_salary(contract.current_year);
        const bool paid_major = contract.is_major && salary > 0;
        if (trial == nullptr)
            trial = std::make_unique<TEAM_ROSTER_TRIAL>(this, true, false, true);
        if (!trial->admits(player))
        {
            // A player who would not play now is still worth a claim as a young talent
            // who is happy to come and, when paid a major league salary, worth a 40-man
            // place.
            if (player->values.talent_value <= round_to_long(1.5 * position_level(league, player)))
                continue;
            trial.reset();
            const bool wanted = !player->refuses_demotion(team_id) && player->age <= 26 &&
                                (!paid_major || would_make_roster(player, false, true, true));
            if (!wanted)
                continue;
        }
        trial.reset();
        if (db->is_player_in_active_trade(player->id, team_id))
            continue;
        if (league->rules_financials && paid_major)
        {
            const int32_t market = calculate_market_contract(player->id, league_id, false).get_salary(0);
            if (salary > 3 * static_cast<int64_t>(market) || static_cast<int64_t>(salary) - market > 2000000)
                continue;
        }
        if (can_afford_player_contract(contract) && claim_player_off_waivers(player))
            claimed = true;
    }
    return claimed;
}
