// Who can be drafted, and whom the team on the clock takes: the pool, the value a team
// prefers in a round, the position it lacks, and the best candidate as the team's judge
// sees him.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "model/database/database.h"
#include "model/people/coach.h"
#include "model/people/scouting_tasks.h"
#include "model/players/player.h"
#include "model/players/player_comparators.h"
#include "model/teams/team.h"
#include "model/trades/draft.h"
#include "model/world/league.h"
#include "util/random_numbers.h"

namespace draft_pool_impl
{
// The first scan of a choice looks at no more candidates than this.
constexpr int32_t FIRST_SCAN_CANDIDATES = 26;
constexpr int32_t DEFAULT_ROSTER_LIMIT = 25;
constexpr int32_t POSITION_CODES = 14; // 0 .. 13: positions 2..10, roles 11..13
// The draft's kinds.
constexpr int32_t FIRST_YEAR_DRAFT = 0;
constexpr int32_t INAUGURAL_DRAFT = 1;
constexpr int32_t EXPANSION_DRAFT = 2;

LEAGUE* league_of(const DRAFT& draft)
{
    return db != nullptr && draft.league_id > 0 ? db->get_league(draft.league_id) : nullptr;
}

int32_t roster_limit(const LEAGUE& league)
{
    return league.rules_active_roster_limit != 0 ? league.rules_active_roster_limit : DEFAULT_ROSTER_LIMIT;
}

int32_t round_or_current(const DRAFT& draft, int32_t round)
{
    return round != 0 ? round : draft.current_round;
}

// The position code a need is matched against: the role for a pitcher.
int32_t position_code(const PLAYER& player)
{
    return player.position == POSITION_PITCHER ? player.role : player.position;
}

// A need nobody fills gives way to a wider one; 0 (any position) to none (-1).
int32_t widen_need(int32_t needed)
{
    switch (needed)
    {
    case 13:
        return 12;
    case 11:
        return 13;
    case 0:
        return -1;
    default:
        return 0;
    }
}

// The value a criterion ranks by, for the pool's first sort (true values) and the
// candidates' ranking (shown values) alike.
int16_t PLAYER_VALUES::*criterion_value(int32_t criterion, int32_t needed)
{
    const bool pitcher_need = needed >= 11 && needed <= 13;
    switch (criterion)
    {
    case 0:
        return &PLAYER_VALUES::overall_value;
    case 2:
        return &PLAYER_VALUES::talent_value;
    case 3:
        return pitcher_need ? &PLAYER_VALUES::pitching_value : &PLAYER_VALUES::career_value;
    case 4:
        return needed <= 10 ? &PLAYER_VALUES::offensive_value : &PLAYER_VALUES::career_value;
    case 5:
        return needed <= 10 ? &PLAYER_VALUES::offensive_value_vsr : &PLAYER_VALUES::career_value;
    case 6:
        return needed <= 10 ? &PLAYER_VALUES::offensive_value_vsl : &PLAYER_VALUES::career_value;
    default:
        return &PLAYER_VALUES::career_value;
    }
}

DRAFT_RUN_ENTRY entry_of(PLAYER* player)
{
    DRAFT_RUN_ENTRY entry;
    entry.player = player;
    if (player != nullptr)
    {
        entry.code = position_code(*player);
        entry.pitcher = player->position == POSITION_PITCHER;
    }
    return entry;
}

bool entries_match_pool(const DRAFT& draft)
{
    return draft.run_entries.size() == static_cast<size_t>(draft.pool.count);
}

// Within a run: puts the pool back in an order it had earlier in the run, less the
// players dropped from the pool since, and keeps the order it leaves for later. False when
// the pool was never in that order during the run (the current order is kept all the same).
bool restore_run_order(DRAFT* draft, int16_t PLAYER_VALUES::*member)
{
    PTRARRAY& pool = draft->pool;
    if (draft->run_pool_order != nullptr && entries_match_pool(*draft))
        draft->run_orders.push_back(
            DRAFT_RUN_ORDER{draft->run_pool_order, std::move(draft->run_entries), draft->run_dropped.size()});
    draft->run_entries.clear();
    for (size_t k = 0; k < draft->run_orders.size(); ++k)
    {
        if (draft->run_orders[k].member != member)
            continue;
        std::vector<DRAFT_RUN_ENTRY> entries = std::move(draft->run_orders[k].entries);
        std::vector<PLAYER*> gone(draft->run_dropped.begin() +
                                      static_cast<std::ptrdiff_t>(draft->run_orders[k].dropped),
                                  draft->run_dropped.end());
        draft->run_orders.erase(draft->run_orders.begin() + static_cast<std::ptrdiff_t>(k));
        std::sort(gone.begin(), gone.end(), std::less<PLAYER*>());
        if (!gone.empty())
            entries.erase(std::remove_if(entries.begin(), entries.end(),
                                         [&gone](const DRAFT_RUN_ENTRY& entry) {
                                             return std::binary_search(gone.begin(), gone.end(), entry.player,
                                                                       std::less<PLAYER*>());
                                         }),
                          entries.end());
        if (entries.size() != static_cast<size_t>(pool.count))
            return false;
        for (int32_t i = 0; i < pool.count; ++i)
            pool.items[i] = entries[static_cast<size_t>(i)].player;
        draft->run_entries = std::move(entries);
        draft->run_pool_order = member;
        return true;
    }
    return false;
}

// Every pick sorts the pool again by the same few keys, while between picks it only
// loses players: a pool still in order is left alone, so a draft pays for a sort only
// when the key changes. Equal values put the higher id first, so the order never depends
// on the order the pool had before. Within a run the draft remembers the key the pool
// is in order by, and skips even the walk that would find it in order; a run's rounds
// go back and forth between a few keys, so it also keeps each order it leaves and puts
// it back when its key returns (the one order of its key, as no pick changes a value).
void sort_by_true_value(DRAFT* draft, int16_t PLAYER_VALUES::*member)
{
    if (draft->run_pool_active && draft->run_pool_order == member)
        return;
    if (draft->run_pool_active && restore_run_order(draft, member))
        return;
    PTRARRAY* pool = &draft->pool;
    const PLAYER_COMPARATOR compare = get_player_value_comparator(member, false);
    for (int32_t i = 1; i < pool->count; ++i)
        if (compare(pool->items[i - 1], pool->items[i], 0) > 0)
        {
            pool->sort(compare, 0);
            break;
        }
    draft->run_pool_order = draft->run_pool_active ? member : nullptr;
    draft->run_entries.clear();
    if (!draft->run_pool_active)
        return;
    draft->run_entries.reserve(static_cast<size_t>(pool->count));
    for (int32_t i = 0; i < pool->count; ++i)
        draft->run_entries.push_back(entry_of(static_cast<PLAYER*>(pool->items[i])));
}

// Drops the run's entries and kept orders (the pool changed some other way).
void forget_run_orders(DRAFT* draft)
{
    draft->run_entries.clear();
    draft->run_orders.clear();
    draft->run_dropped.clear();
}

// The pool's membership rules, shared by a full rebuild and the refresh within a run.
bool qualifies_for_expansion_draft(const LEAGUE& league, const PLAYER& player)
{
    if (player.retired || player.hidden || player.draft_protected)
        return false;
    const TEAM* organization = player.organization_id > 0 ? db->get_team(player.organization_id) : nullptr;
    if (organization == nullptr || organization->expansion_team)
        return false;
    if (player.league_id != league.league_id && organization->league_id != league.league_id)
        return false;
    return league.is_player_allowed(player.id, 0, false);
}

bool qualifies_as_draft_eligible(const LEAGUE& league, const PLAYER& player)
{
    if (player.retired || player.hidden || !player.draft_eligible)
        return false;
    if (player.draft_league_id != 0 && player.draft_league_id != league.league_id)
        return false;
    return league.is_player_allowed(player.id, 0, false);
}

// A feeding league's player past its age limit is entered for the draft it feeds,
// whatever his flags say.
bool qualifies_from_feeding_league(const LEAGUE& league, const PLAYER& player)
{
    LEAGUE* own = player.league_id > 0 ? db->get_league(player.league_id) : nullptr;
    if (own == nullptr && player.last_league_id > 0)
        own = db->get_league(player.last_league_id);
    if (own == nullptr || own->deleted || own->feeder_league_id != league.league_id)
        return false;
    return own->rules_age_maximum == 0 || player.get_age_at(league.draft_date) > own->rules_age_maximum;
}

bool qualifies(const DRAFT& draft, const LEAGUE& league, const PLAYER* player)
{
    if (player == nullptr || player->is_deleted())
        return false;
    if (draft.type == EXPANSION_DRAFT)
        return qualifies_for_expansion_draft(league, *player);
    if (qualifies_as_draft_eligible(league, *player))
        return true;
    return draft.type == FIRST_YEAR_DRAFT && qualifies_from_feeding_league(league, *player);
}

// Whose eyes a team drafts with: a human's club its head scout's, any other its general
// manager's. No coach: the true values.
struct JUDGE
{
    TEAM* team = nullptr;
    int32_t coach_id = 0;
    bool human = false;
    bool present = false;
};

JUDGE find_judge(TEAM* team)
{
    JUDGE judge;
    judge.team = team;
    judge.human = team->human_team != 0;
    judge.coach_id = judge.human ? team->get_head_scout_id() : team->general_manager;
    judge.present = judge.coach_id > 0 && db->get_coach(judge.coach_id) != nullptr;
    return judge;
}

void judge_candidate(const JUDGE& judge, PLAYER* player)
{
    if (!judge.present)
    {
        player->team_values = player->values;
        return;
    }
    if (judge.human)
        apply_scouting_report(player->id, judge.coach_id);
    judge.team->calculate_player_value(judge.coach_id, player, judge.human);
}

// What one pass of the choice or the suggestion list works with.
struct SEARCH
{
    DRAFT* draft = nullptr;
    LEAGUE* league = nullptr;
    JUDGE judge;
    int32_t round = 0;
    int32_t criterion = 0;
    bool whole_list = false; // the suggestion list: no limit on the candidates
};

bool code_matches_need(int32_t needed, int32_t code)
{
    if (needed == 0)
        return true;
    if (needed == 12 || needed == 13)
        return code == 12 || code == 13;
    return code == needed;
}

// The tests besides the kind and the need (the caller has passed those; all are pure,
// so their order does not matter).
bool is_candidate(const SEARCH& s, int32_t code, PLAYER* player)
{
    const TEAM* team = s.judge.team;
    if (!s.league->is_player_allowed(player->id, team->team_id, true))
        return false;
    if (s.draft->type == EXPANSION_DRAFT && !player->is_eligible_in_league(s.league))
        return false;
    // A small organisation of a new league takes one player per position first.
    if (s.draft->type != FIRST_YEAR_DRAFT && s.round <= 3 && team->player_list.count <= 10 &&
        team->count_players_at_position(code) > 0)
        return false;
    return true;
}

// Pool players in their sorted order that pass the tests (and the kind filter: 1
// pitchers only, 2 non-pitchers only), up to the limit (0: all), judged as collected.
// Within a run the kind and the need are read from the run's entries, so the players
// who fail them (most of the pool for a position in need) are not read at all.
void collect(const SEARCH& s, int32_t needed, int32_t kind, int32_t limit, std::vector<PLAYER*>* out)
{
    PTRARRAY& pool = s.draft->pool;
    const bool kept = s.draft->run_pool_active && entries_match_pool(*s.draft);
    for (int32_t i = 0; i < pool.count; ++i)
    {
        if (limit > 0 && static_cast<int32_t>(out->size()) >= limit)
            return;
        PLAYER* player = static_cast<PLAYER*>(pool.items[i]);
        if (player == nullptr)
            continue;
        DRAFT_RUN_ENTRY entry;
        if (kept && s.draft->run_entries[static_cast<size_t>(i)].player == player)
            entry = s.draft->run_entries[static_cast<size_t>(i)];
        else
            entry = entry_of(player);
        if (kind != 0 && entry.pitcher != (kind == 1))
            continue;
        if (!code_matches_need(needed, entry.code) || !is_candidate(s, entry.code, player))
            continue;
        judge_candidate(s.judge, player);
        out->push_back(player);
    }
}

// In a historical league that judges by real statistics, a player with little playing
// time this season is worth less than his ratings say.
double playing_time_factor(PLAYER* player, int32_t league_id)
{
    if (player->position == POSITION_PITCHER)
    {
        player->total_pitching_stats_this_season(league_id, 0, 0, 1, -1);
        const int32_t ip = player->pitching_stats.ip;
        if (player->pitching_ratings_misc.endurance >= 100)
            return ip <= 124 ? 0.5 + 0.004 * ip : 1.0;
        return ip + player->pitching_stats.ipf > 0 && ip <= 39 ? 0.5 + 0.0125 * ip : 1.0;
    }
    player->total_batting_stats_this_season(league_id, 0, 0, 1, -1);
    const int32_t pa = player->batting_stats.pa;
    return pa >= 1 && pa <= 399 ? 0.5 + 0.00125 * pa : 1.0;
}

void apply_historical_discount(const SEARCH& s, const std::vector<PLAYER*>& candidates)
{
    if (s.criterion != 1 || !s.league->historical_league || !s.league->rules_roles_from_real_stats)
        return;
    static constexpr int16_t PLAYER_VALUES::*discounted[] = {
        &PLAYER_VALUES::overall_value,      &PLAYER_VALUES::overall_value_vsl,   &PLAYER_VALUES::overall_value_vsr,
        &PLAYER_VALUES::offensive_value,    &PLAYER_VALUES::offensive_value_vsl, &PLAYER_VALUES::offensive_value_vsr,
        &PLAYER_VALUES::talent_value,       &PLAYER_VALUES::career_value,
    };
    for (PLAYER* player : candidates)
    {
        const double factor = playing_time_factor(player, s.league->league_id);
        for (int16_t PLAYER_VALUES::*member : discounted)
            player->team_values.*member = static_cast<int16_t>(round_to_long(player->team_values.*member * factor));
    }
}

// One pass for a need: the candidates, discounted, best first.
std::vector<PLAYER*> find_candidates(const SEARCH& s, int32_t needed)
{
    sort_by_true_value(s.draft, criterion_value(s.criterion, needed));
    std::vector<PLAYER*> candidates;
    if (s.draft->type == FIRST_YEAR_DRAFT && s.round > 3)
    {
        // Past the first rounds a club mostly drafts one kind of player in a round,
        // alternating between clubs and rounds. Collecting only that kind judges fewer
        // players and takes the same one, as nothing else in the pass draws a number.
        int32_t kind = 0;
        if (get_random_number(3) != 1)
            kind = (s.judge.team->team_id + s.round) % 2 != 0 ? 1 : 2;
        collect(s, needed, kind, 0, &candidates);
        if (candidates.empty() && kind != 0)
            collect(s, needed, 0, s.whole_list ? 0 : FIRST_SCAN_CANDIDATES, &candidates);
    }
    else
        collect(s, needed, 0, s.whole_list ? 0 : FIRST_SCAN_CANDIDATES, &candidates);
    apply_historical_discount(s, candidates);
    return candidates;
}

// Readies a search for the team on the clock; false when nobody is on it.
bool start_search(DRAFT* draft, int32_t criterion, int32_t round, SEARCH* s)
{
    s->draft = draft;
    s->league = league_of(*draft);
    TEAM* team = s->league != nullptr ? draft->get_team_on_the_clock() : nullptr;
    if (team == nullptr)
        return false;
    s->round = round_or_current(*draft, round);
    s->criterion = criterion;
    if (draft->type != FIRST_YEAR_DRAFT && s->round <= 3)
        team->build_organization_player_list();
    s->judge = find_judge(team);
    return true;
}

// The value criterion's rounds m (the round within the organisation's current block of
// roster places) for an inaugural or expansion draft, f the number of full blocks.
int32_t criterion_for_new_league(const LEAGUE& league, const DRAFT& draft, int32_t f, int32_t m)
{
    const bool real_statistics = draft.type == INAUGURAL_DRAFT && league.rules_roles_from_real_stats;
    if (real_statistics)
    {
        if (m <= 3)
            return 0;
        if (m <= 5)
            return 1;
        if (m <= 14)
            return 0;
    }
    else
    {
        if (m <= 3)
            return 1;
        if (m <= 5)
            return 0;
        if (m <= 7)
            return 1;
    }
    if (f == 1)
        return 1;
    if (f > 1)
        return 2;
    if (real_statistics)
    {
        if (m == 15)
            return 0;
    }
    else
    {
        if (m <= 9)
            return 0;
        if (m <= 12)
            return 1;
        if (m <= 15)
            return 0;
    }
    // The last rounds look for a bat against a kind of pitching now and then.
    switch (m)
    {
    case 20:
        return get_random_bool() ? 4 : 1;
    case 21:
        return get_random_bool() ? 5 : 1;
    case 22:
        return get_random_bool() ? 6 : 1;
    default:
        return 1;
    }
}

// The players whose positions tell what the team lacks in this round.
void collect_counted_players(TEAM* team, int32_t f, int32_t limit, std::vector<PLAYER*>* out)
{
    const TEAM* affiliate = nullptr;
    if (f > 0 && f <= TEAM_MAX_AFFILIATES && team->affiliates[f - 1] > 0)
        affiliate = db->get_team(team->affiliates[f - 1]);
    if (affiliate != nullptr)
    {
        for (int32_t id : affiliate->roster)
            if (PLAYER* player = id > 0 ? db->get_player(id) : nullptr)
                out->push_back(player);
        return;
    }
    if (f > 0 && !team->has_affiliates())
    {
        team->build_reserve_player_list();
        for (int32_t i = 0; i < team->player_list.count; ++i)
            out->push_back(static_cast<PLAYER*>(team->player_list.items[i]));
        return;
    }
    const int32_t skip = f > 0 ? limit * f : 0;
    for (int32_t i = skip; i < team->player_list.count; ++i)
        out->push_back(static_cast<PLAYER*>(team->player_list.items[i]));
}

int32_t reliever_target(const LEAGUE& league, const TEAM& team)
{
    int32_t target = 4;
    switch (league.strategy_relievers)
    {
    case -2:
        target = 1;
        break;
    case -1:
        target = 2;
        break;
    case 0:
        target = 3;
        break;
    default:
        break;
    }
    if (!team.uses_designated_hitter())
        ++target;
    if (league.strategy_closers > 0)
        ++target;
    return target;
}
} // namespace draft_pool_impl

void DRAFT::build_pool()
{
    using namespace draft_pool_impl;
    pool.clear();
    run_pick_player = nullptr;
    run_pool_order = nullptr;
    forget_run_orders(this);
    const LEAGUE* league = league_of(*this);
    if (league == nullptr)
        return;
    for (int32_t i = 0; i < db->players.count; ++i)
    {
        PLAYER* player = static_cast<PLAYER*>(db->players.items[i]);
        if (qualifies(*this, *league, player))
            pool.add(player);
    }
}

void DRAFT::prune_pool()
{
    using namespace draft_pool_impl;
    const LEAGUE* league = league_of(*this);
    if (league == nullptr)
    {
        pool.clear();
        forget_run_orders(this);
        return;
    }
    int32_t kept = 0;
    for (int32_t i = 0; i < pool.count; ++i)
        if (qualifies(*this, *league, static_cast<const PLAYER*>(pool.items[i])))
            pool.items[kept++] = pool.items[i];
    if (kept != pool.count)
        forget_run_orders(this);
    pool.count = kept;
}

void DRAFT::drop_run_pick_from_pool()
{
    using namespace draft_pool_impl;
    PLAYER* player = run_pick_player;
    run_pick_player = nullptr;
    const LEAGUE* league = league_of(*this);
    if (league == nullptr)
    {
        pool.clear();
        forget_run_orders(this);
        return;
    }
    if (player == nullptr || qualifies(*this, *league, player))
        return;
    for (int32_t i = 0; i < pool.count; ++i)
        if (pool.items[i] == player)
        {
            const bool entries_kept =
                entries_match_pool(*this) && run_entries[static_cast<size_t>(i)].player == player;
            pool.remove_at(i);
            if (entries_kept)
                run_entries.erase(run_entries.begin() + static_cast<std::ptrdiff_t>(i));
            else
                run_entries.clear();
            // The kept orders lose him when they are put back.
            run_dropped.push_back(player);
            return;
        }
}

int32_t DRAFT::get_value_criterion(int32_t round)
{
    using namespace draft_pool_impl;
    const LEAGUE* league = league_of(*this);
    TEAM* team = league != nullptr ? get_team_on_the_clock() : nullptr;
    if (team == nullptr)
        return 0;
    if (type == FIRST_YEAR_DRAFT)
        return 2;
    const int32_t limit = roster_limit(*league);
    team->build_organization_player_list();
    const int32_t f = team->player_list.count / limit;
    const int32_t m = round_or_current(*this, round) - limit * f;
    return criterion_for_new_league(*league, *this, f, m);
}

int32_t DRAFT::list_team_needs(int32_t round)
{
    using namespace draft_pool_impl;
    const LEAGUE* league = league_of(*this);
    TEAM* team = league != nullptr ? get_team_on_the_clock() : nullptr;
    if (team == nullptr)
        return 0;
    const int32_t limit = roster_limit(*league);
    const int32_t r = round_or_current(*this, round);
    if (type == FIRST_YEAR_DRAFT || r <= 3)
        return 0;
    team->build_organization_player_list();
    const int32_t f = team->player_list.count / limit;
    const int32_t m = r - limit * f;
    if (m == 1)
        return 0;

    std::vector<PLAYER*> counted;
    collect_counted_players(team, f, limit, &counted);
    int32_t c[POSITION_CODES] = {};
    for (const PLAYER* player : counted)
    {
        const int32_t code = player != nullptr ? position_code(*player) : 0;
        if (code >= 2 && code < POSITION_CODES)
            ++c[code];
    }
    int32_t hitters = 0;
    for (int32_t code = 2; code <= 10; ++code)
        hitters += c[code];
    if (c[13] == 0 && c[12] > 0)
    {
        --c[12];
        ++c[13];
    }
    // A young organisation without a rotation looks for starters first.
    if (f == 0 && c[11] <= 2 && hitters >= 2 * c[11] &&
        (get_random_number(4) != 1 || (hitters > 2 && 2 * c[11] < hitters)))
        return 11;

    std::vector<int32_t> needs;
    if (c[2] == 0 || (c[2] == 1 && m > 17))
        needs.push_back(2);
    for (int32_t code = 3; code <= 9; ++code)
        if (c[code] == 0)
            needs.push_back(code);
    if (c[11] < league->strategy_rotation_size)
        needs.push_back(11);
    if (c[12] < reliever_target(*league, *team) && hitters > 4)
        needs.push_back(12);
    if (c[13] == 0)
        needs.push_back(13);
    if (needs.empty())
        return 0;
    return needs[static_cast<size_t>(get_random_number(static_cast<int32_t>(needs.size())) - 1)];
}

PLAYER* DRAFT::choose_player_for_team(int32_t needed_position, int32_t criterion, int32_t round)
{
    using namespace draft_pool_impl;
    SEARCH s;
    if (!start_search(this, criterion, round, &s))
        return nullptr;
    for (int32_t needed = needed_position; needed >= 0; needed = widen_need(needed))
    {
        const std::vector<PLAYER*> candidates = find_candidates(s, needed);
        if (candidates.empty())
            continue;
        const PLAYER_COMPARATOR compare = get_player_value_comparator(criterion_value(criterion, needed), true);
        PLAYER* best = candidates.front();
        for (PLAYER* player : candidates)
            if (compare(player, best, 0) < 0)
                best = player;
        return best;
    }
    return nullptr;
}

void DRAFT::list_suggested_players(int32_t needed_position, int32_t criterion, int32_t round, PTRARRAY* out)
{
    using namespace draft_pool_impl;
    SEARCH s;
    if (out == nullptr || !start_search(this, criterion, round, &s))
        return;
    s.whole_list = true;
    for (int32_t needed = needed_position; needed >= 0; needed = widen_need(needed))
    {
        const std::vector<PLAYER*> candidates = find_candidates(s, needed);
        if (candidates.empty())
            continue;
        PTRARRAY ranked(static_cast<int32_t>(candidates.size() < 1024 ? candidates.size() : 1024));
        for (PLAYER* player : candidates)
            ranked.add(player);
        ranked.sort(get_player_value_comparator(criterion_value(criterion, needed), true), 0);
        for (int32_t i = 0; i < ranked.count; ++i)
            out->add(ranked.items[i]);
        return;
    }
}

int32_t DRAFT::suggest_player()
{
    if (get_team_on_the_clock() == nullptr)
        return 0;
    // The criterion is worked out before the need: both may draw.
    const int32_t criterion = get_value_criterion(0);
    const int32_t needed = list_team_needs(0);
    const PLAYER* player = choose_player_for_team(needed, criterion, 0);
    return player != nullptr ? player->id : 0;
}
