// The computer general manager's daily run: the order of its steps for one club and
// its affiliates, the rebuild of an organisation's active roster, the reshuffle of a
// human organisation's minor league clubs, the release of run-out designations and the
// minimum-contract check of active players.
//
// Every list here is local: player_list stays the pages' list, refilled where a step
// below hands work to an operation that reads it.
#include <algorithm>
#include <initializer_list>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "model/database/database.h"
#include "model/players/player.h"
#include "model/players/player_contract.h"
#include "model/teams/team.h"
#include "model/teams/team_gm_hooks.h"
#include "model/teams/team_gm_lists.h"
#include "model/teams/team_keep_shares.h"
#include "model/teams/team_moves_text.h"
#include "model/teams/team_roster_selection.h"
#include "model/teams/team_roster_shape.h"
#include "model/teams/team_roster_slots.h"
#include "model/world/city.h"
#include "model/world/hall_of_fame_totals_scope.h"
#include "model/world/league.h"
#include "model/world/world.h"
#include "util/random_numbers.h"

namespace team_computer_manager_impl
{
using team_gm_lists::PLAYER_LIST;
using team_rosters_impl::holds_id;
using team_rosters_impl::resolve_league;
using team_rosters_impl::resolve_team;

constexpr uint8_t STATE_PRESEASON = 0;
constexpr uint8_t STATE_SPRING = 1;
constexpr uint8_t STATE_SEASON = 2;
constexpr uint8_t STATE_PLAYOFFS = 3;
constexpr uint8_t STATE_OFFSEASON = 4;

// League events that make the hand-over to the affiliates unconditional.
constexpr int32_t EVENT_INAUGURAL_DRAFT = 1;
constexpr int32_t EVENT_PLAYER_DRAFT = 2;
constexpr int32_t EVENT_ROSTER_EXPANSION = 9;
constexpr int32_t EVENT_OPENING_DAY = 12;
constexpr int32_t EVENT_PLAYOFFS_BEGIN = 15;

constexpr int32_t MONDAY = 2;

bool is_same_day(const CALENDAR_DATE& a, const CALENDAR_DATE& b)
{
    return a.get_day() == b.get_day() && a.get_month() == b.get_month() && a.get_year() == b.get_year();
}

int32_t judging_coach(const TEAM& team)
{
    return team.human_team ? team.manager : team.general_manager;
}

// The incumbents' share by league state: (high, low), from the out-of-options column
// when the player has no options left.
double incumbent_share(uint8_t state, bool out_of_options, bool high)
{
    struct SHARES
    {
        double high, low;
    };
    constexpr SHARES with_options[] = {{0.17, 0.12}, {0.16, 0.11}, {0.15, 0.10}};
    constexpr SHARES without_options[] = {{0.19, 0.14}, {0.18, 0.13}, {0.17, 0.12}};
    const int32_t row = state == STATE_SEASON ? 2 : state == STATE_SPRING ? 1 : 0;
    const SHARES& s = out_of_options ? without_options[row] : with_options[row];
    return high ? s.high : s.low;
}

bool is_world_today_monday()
{
    return db != nullptr && db->world != nullptr && db->world->date.get_day_of_week() == MONDAY;
}

// Whether any of the league's events of these types falls on today, closed ones included.
bool has_league_event_today(const LEAGUE* league, std::initializer_list<int32_t> types)
{
    return db != nullptr && db->world != nullptr && league != nullptr &&
           db->world->has_any_event_today(types.begin(), static_cast<int32_t>(types.size()),
                                          &league->league_id, 1, true);
}

// The largest active roster the build may aim for: the league's target, 25 when
// unset, doubled in spring training, never beyond the 200 slots.
int32_t active_roster_target(const TEAM& team, const LEAGUE* league, const LEAGUE* rules)
{
    int32_t target = rules != nullptr ? rules->rules_active_roster_limit : 25;
    if (league != nullptr && league->rosters_expanded && rules != nullptr)
    {
        target = rules->rules_expanded_roster_limit;
        if (rules->rules_expanded_roster_limit >= rules->rules_active_roster_limit + 8)
            target -= 8;
    }
    if (target == 0)
        target = 25;
    if (league != nullptr && league->league_state == STATE_SPRING && !team.is_organization_in_regular_season())
        target *= 2;
    return std::min(target, TEAM_ROSTER_SIZE);
}

// The keep adjustment of one pool player, and whether he may be picked.
bool adjust_and_filter(const TEAM& team, PLAYER* player, const LEAGUE* league, const LEAGUE* rules, int32_t target,
                       int32_t affiliates)
{
    player->best_position_work = player->get_best_position();
    player->judged_overall_before_adjustment = player->team_values.overall_value;
    double f = 0.0;
    if (player->was_on_active || player->selected_for_40_man || player->just_signed || player->was_on_dl)
    {
        const uint8_t state = league != nullptr ? league->league_state : STATE_PRESEASON;
        const bool high = player->signing_hold_days > 0 && player->contract.is_major;
        f = incumbent_share(state, team_keep_shares::is_out_of_options(player, rules), high);
    }
    const double v = player->get_keep_weight(rules);
    double t = f + v + team_keep_shares::focus_share(team.team_focus, player);
    bool excluded = false;
    if (affiliates >= 3 && player->team_id != 0)
        if (const TEAM* own = resolve_team(player->team_id); own != nullptr && own->level >= 4 && own->level <= 6)
        {
            t -= 0.2;
            const int32_t limit = rules != nullptr ? rules->rules_active_roster_limit : 25;
            excluded = target > limit && player->age <= 24;
        }
    team_keep_shares::apply_keep_factor(player, t);
    player->just_signed = 0;
    if (player->is_on_dl || player->is_on_dl60 || excluded)
        return false;
    if (player->injury_left > 0 && player->team_id != team.team_id)
        return false;
    if (rules != nullptr && rules->historical_league && rules->rules_block_fictional_players &&
        player->historical_id.length() == 0)
        return false;
    return true;
}

// Whether a player of the organisation has just signed, answered as
// TEAM::has_just_signed_player answers (the same players looked up) without building
// its list: for a top club the steps after it build their own list first.
bool organization_has_just_signed(const TEAM& team)
{
    if (db == nullptr)
        return false;
    bool signed_now = false;
    auto look_over = [&signed_now](const int32_t* slots)
    {
        for (int32_t i = 0; i < TEAM_ROSTER_SIZE; ++i)
            if (slots[i] > 0)
                if (const PLAYER* player = db->get_player(slots[i]))
                    signed_now = signed_now || player->just_signed != 0;
    };
    look_over(team.roster);
    for (int32_t affiliate_id : team.affiliates)
        if (const TEAM* affiliate = resolve_team(affiliate_id))
            look_over(affiliate->roster);
    return signed_now;
}

// The same answer from a list that holds the organisation's players.
bool lists_just_signed(const PTRARRAY& list)
{
    for (int32_t i = 0; i < list.count; ++i)
        if (const auto* player = static_cast<const PLAYER*>(list.items[i]);
            player != nullptr && player->just_signed)
            return true;
    return false;
}

int32_t count_affiliates(const TEAM& team)
{
    int32_t count = 0;
    for (int32_t id : team.affiliates)
        if (id > 0 && resolve_team(id) != nullptr)
            ++count;
    return count;
}

// A player who leaves the active roster: a veteran who will not go down is waived (or
// released where waivers take no time), one out of options goes on irrevocable waivers.
// Answers false when the player was released outright.
bool dispose_of_leaving_player(TEAM& team, PLAYER* player, const LEAGUE* rules)
{
    if (player->mlb_service_years > 4 && player->refuses_demotion(team.team_id))
    {
        if (rules == nullptr || rules->rules_waiver_period_length == 0)
        {
            team.release_player(player, true);
            return false;
        }
        team.add_transaction(
            (roster_move_line("", player, " was designated for assignment and placed on waivers (from active).")).c_str(),
            player->was_on_active != 0, true);
        team.designate_and_waive(player, false);
        return true;
    }
    if (rules != nullptr && rules->rules_minor_league_options && player->options_used == 3 &&
        !player->option_used_this_year && !player->is_on_waivers)
    {
        team.add_transaction(
            roster_move_line("", player, " was designated for assignment and placed on irrevocable waivers.").c_str(),
            player->was_on_active != 0, true);
        team.designate_and_waive(player, true);
    }
    return true;
}

// The open sweep's number (0 when none is open), the last number handed out, the
// passes spared and how deep the passes now running are nested.
uint64_t open_sweep = 0;
uint64_t sweeps_begun = 0;
int64_t passes_spared = 0;
int32_t pass_depth = 0;

// Adds slots[i] * weight for each slot in turn, the weight going up by `step` a slot:
// plain sums modulo 2^64, so any order of adding gives the same answer.
void add_weighted_slots(const int32_t* slots, int32_t count, uint64_t& sum, uint64_t& weight, uint64_t step)
{
    int32_t i = 0;
#if defined(__SSE2__)
    // Asked twice a day of every affiliate over some six hundred slots: four slots at a
    // time, each product of a 32-bit slot and a weight below 2^32 exact in its 64-bit lane.
    __m128i even_weights =
        _mm_set_epi64x(static_cast<int64_t>(weight + 2 * step), static_cast<int64_t>(weight));
    __m128i odd_weights =
        _mm_set_epi64x(static_cast<int64_t>(weight + 3 * step), static_cast<int64_t>(weight + step));
    const __m128i four_steps = _mm_set1_epi64x(static_cast<int64_t>(4 * step));
    __m128i total = _mm_setzero_si128();
    for (; i + 4 <= count; i += 4)
    {
        const __m128i four = _mm_loadu_si128(reinterpret_cast<const __m128i*>(slots + i));
        total = _mm_add_epi64(total, _mm_mul_epu32(four, even_weights));
        total = _mm_add_epi64(total, _mm_mul_epu32(_mm_srli_epi64(four, 32), odd_weights));
        even_weights = _mm_add_epi64(even_weights, four_steps);
        odd_weights = _mm_add_epi64(odd_weights, four_steps);
    }
    sum += static_cast<uint64_t>(_mm_cvtsi128_si64(total)) +
           static_cast<uint64_t>(_mm_cvtsi128_si64(_mm_unpackhi_epi64(total, total)));
    weight += step * static_cast<uint64_t>(i);
#endif
    for (; i < count; ++i, weight += step)
        sum += static_cast<uint64_t>(static_cast<uint32_t>(slots[i])) * weight;
}

// A sum of the slots an affiliate's quiet pass reads (its roster, its active roster and
// the one its parent's pass copied, its rotation), each slot weighted by its place so
// that a player moved between slots changes it too. Plain sums, so it is cheap next to
// the pass it spares.
uint64_t quiet_pass_slots(const TEAM& team)
{
    uint64_t sum = 0;
    uint64_t weight = 1;
    const auto same = [](const int32_t* a, const int32_t* b) { return std::equal(a, a + TEAM_ROSTER_SIZE, b); };
    if (same(team.roster, team.active_roster) && same(team.active_roster, team.last_active_roster))
    {
        // Mostly the three groups are one (the build copies the roster to the active
        // roster, the parent's pass copies that): slot i is weighted 2i + 1 in the first,
        // 400 more in the second and 800 more in the third, together 6i + 1203, and one
        // walk gives the three walks' sum.
        uint64_t merged = 3 * weight + 6 * TEAM_ROSTER_SIZE;
        add_weighted_slots(team.roster, TEAM_ROSTER_SIZE, sum, merged, 6);
        weight += 2 * 3 * TEAM_ROSTER_SIZE;
    }
    else
    {
        add_weighted_slots(team.roster, TEAM_ROSTER_SIZE, sum, weight, 2);
        add_weighted_slots(team.active_roster, TEAM_ROSTER_SIZE, sum, weight, 2);
        add_weighted_slots(team.last_active_roster, TEAM_ROSTER_SIZE, sum, weight, 2);
    }
    add_weighted_slots(team.pitching_staff.rotation, 6, sum, weight, 2);
    return sum ^ (uint64_t{team.pitching_staff.rotation_size} << 56) ^
           (uint64_t{team.pitching_staff.rotation_mode} << 48);
}

// Whether this pass may be spared: an affiliate's own turn in the sweep in which its
// parent's pass already ran it quietly with the same setting, its slots untouched since.
// The pass would run the same steps as that one did (or fewer: a light pass rebuilds
// the roster only for a signing) on the same inputs: the same rebuild decision, no
// rebuild, the same running strategies and the same next starter, and no draw.
bool may_spare_pass(const TEAM& team, bool respect_settings)
{
    return open_sweep != 0 && pass_depth == 0 && team.parent_team_id != 0 &&
           team.quiet_pass_sweep == open_sweep &&
           team.quiet_pass_respect == static_cast<uint8_t>(respect_settings) &&
           team.quiet_pass_slots == quiet_pass_slots(team);
}

bool rosters_differ(const TEAM& team)
{
    // Mostly nothing moved, slot for slot.
    if (std::equal(std::begin(team.active_roster), std::end(team.active_roster),
                   std::begin(team.last_active_roster)))
        return false;
    for (int32_t id : team.last_active_roster)
        if (id != 0 && !holds_id(team.active_roster, id))
            return true;
    for (int32_t id : team.active_roster)
        if (id != 0 && !holds_id(team.last_active_roster, id))
            return true;
    return false;
}
} // namespace team_computer_manager_impl

MANAGER_SWEEP::MANAGER_SWEEP() : outer(team_computer_manager_impl::open_sweep)
{
    team_computer_manager_impl::open_sweep = ++team_computer_manager_impl::sweeps_begun;
}

MANAGER_SWEEP::~MANAGER_SWEEP()
{
    using namespace team_computer_manager_impl;
    // An outer sweep goes on under a new number: what this one ran may have changed
    // the clubs its earlier passes left quiet.
    open_sweep = outer != 0 ? ++sweeps_begun : 0;
}

int64_t MANAGER_SWEEP::spared_passes()
{
    return team_computer_manager_impl::passes_spared;
}

void run_computer_managers(bool respect_settings)
{
    if (db == nullptr)
        return;
    const MANAGER_SWEEP sweep;
    // No game is played in a sweep: a veteran's career, weighed in every club's roster
    // walk, is totalled again only when his lines changed.
    const HALL_OF_FAME_TOTALS_SCOPE careers;
    const int32_t count = db->teams.count;
    for (int32_t id = 1; id <= count; ++id)
    {
        TEAM* team = db->get_team(id);
        if (team == nullptr || team->deleted || team->allstar_team)
            continue;
        team->run_computer_manager(respect_settings, false);
    }
}

void TEAM::run_computer_manager(bool respect_settings, bool light)
{
    using namespace team_computer_manager_impl;
    if ((prevent_any_moves && !computer_gm_forced) || deleted)
        return;
    if (may_spare_pass(*this, respect_settings))
    {
        ++passes_spared;
        return;
    }
    quiet_pass_sweep = 0;
    struct NESTED
    {
        NESTED() { ++pass_depth; }
        ~NESTED() { --pass_depth; }
        NESTED(const NESTED&) = delete;
        NESTED& operator=(const NESTED&) = delete;
    } nested;
    for (int32_t id : affiliates)
        if (TEAM* affiliate = id > 0 ? resolve_team(id) : nullptr)
            std::copy(std::begin(affiliate->active_roster), std::end(affiliate->active_roster),
                      affiliate->last_active_roster);
    // A top club's steps below ask the list of its organisation made here while it still
    // holds the organisation's players, instead of walking the rosters again.
    bool listed_organization = false;
    if (parent_team_id == 0)
    {
        std::copy(std::begin(active_roster), std::end(active_roster), last_active_roster);
        build_organization_player_list();
        calculate_player_values(judging_coach(*this), &player_list, false);
        listed_organization = true;
    }
    const LEAGUE* league = resolve_league(league_id);

    if (!respect_settings || is_computer_controlled(0))
    {
        if (parent_team_id == 0 && league != nullptr && league->feeder_league_id == 0)
        {
            // Its moves to and from the list keep everyone on his roster; only a release
            // takes a player out of the organisation (and off the list).
            const int32_t listed = player_list.count;
            update_disabled_list();
            listed_organization = listed_organization && player_list.count == listed;
        }
        bool just_signed = false;
        if (light)
            just_signed = parent_team_id != 0   ? has_just_signed_player()
                          : listed_organization ? lists_just_signed(player_list)
                                                : organization_has_just_signed(*this);
        if (!light || just_signed || is_opening_day_in_organization())
        {
            build_active_roster(!respect_settings);
            listed_organization = false;
        }
    }
    if (listed_organization)
        check_listed_organization_contracts();
    else
        check_organization_contracts();
    ensure_minimum_contracts();

    bool rebuild;
    if (league == nullptr)
        rebuild = rosters_differ(*this);
    else if (parent_team_id == 0 && !light)
        rebuild = true;
    else if (is_world_today_monday() && league->league_state != STATE_PRESEASON &&
             league->league_state != STATE_OFFSEASON)
        rebuild = true;
    else if (rosters_differ(*this))
        rebuild = true;
    else
    {
        const TEAM* parent = parent_team_id != 0 ? resolve_team(parent_team_id) : nullptr;
        rebuild = is_computer_controlled(1) && parent != nullptr && parent->human_team;
    }
    const bool rebuilds = rebuild && (!respect_settings || is_computer_controlled(1));
    if (rebuilds)
    {
        build_active_roster_player_list();
        for (int32_t chart = 0; chart < TEAM_CHART_COUNT; ++chart)
            build_depth_chart(chart, false, false);
        build_all_lineups(false);
        build_pitching_staff(true, false);
    }

    if (!respect_settings || is_computer_controlled(0))
        set_player_running_strategies();
    choose_next_starter();
    if (!respect_settings || is_computer_controlled(5) || is_computer_controlled(6))
    {
        if (human_team && is_computer_controlled(6))
            reorganize_minor_leagues(true);
        else
            for (int32_t id : affiliates)
                if (TEAM* affiliate = id > 0 ? resolve_team(id) : nullptr)
                    affiliate->run_computer_manager(respect_settings, false);
    }
    for (int32_t id : affiliates)
        if (TEAM* affiliate = id > 0 ? resolve_team(id) : nullptr)
            if (affiliate->human_team &&
                (affiliate->players_lost_text.length() != 0 || affiliate->players_received_text.length() != 0))
                team_gm_hooks().post_player_transaction_news(affiliate);
    // Inside its parent's pass (light never is) and without a rebuild of its charts,
    // this pass leaves what its own turn later in the sweep would leave.
    if (open_sweep != 0 && pass_depth > 1 && parent_team_id != 0 && !light && !rebuilds &&
        count_affiliates(*this) == 0)
    {
        quiet_pass_sweep = open_sweep;
        quiet_pass_respect = static_cast<uint8_t>(respect_settings);
        quiet_pass_slots = team_computer_manager_impl::quiet_pass_slots(*this);
    }
}

void TEAM::build_active_roster(bool always_assign)
{
    using namespace team_computer_manager_impl;
    const LEAGUE* league = resolve_league(league_id);
    const LEAGUE* rules = team_rosters_impl::top_league_of(this);

    if (parent_team_id != 0)
    {
        // The affiliate's list may be left over from any earlier step: start from its roster.
        build_roster_player_list();
        // Read off the list itself: a copy of it, grown a player at a time, cost every
        // affiliate of the world several allocations a day.
        for (int32_t i = 0; i < player_list.count; ++i)
            if (PLAYER* player = static_cast<PLAYER*>(player_list.items[i]))
            {
                player->was_on_active = 0;
                player->is_active = 0;
                player->selected_for_40_man = 0;
            }
        std::fill(std::begin(active_roster), std::end(active_roster), 0);
        const int32_t limit = league != nullptr ? league->rules_active_roster_limit : 0;
        const bool capped = limit != 0 && league->league_state == STATE_SEASON;
        int32_t count = 0;
        for (int32_t i = 0; i < TEAM_ROSTER_SIZE; ++i)
        {
            active_roster[i] = roster[i];
            if (roster[i] != 0 && ++count == limit && capped)
                break;
        }
        // The organisation hands its affiliates whole new rosters: numbers are settled
        // once all of them are there.
        fix_uniform_numbers();
        return;
    }

    // The players of the organisation, before anything moves (the disabled-list moves
    // may have changed who is where since the run listed them).
    build_organization_player_list();
    PLAYER_LIST before = team_gm_lists::get_listed_players(player_list);
    const team_rosters_impl::GROUP_INDEX active(active_roster);
    const team_rosters_impl::GROUP_INDEX disabled(disabled_list);
    for (PLAYER* player : before)
    {
        player->was_on_active = active.contains(player->id) ? 1 : 0;
        player->is_on_dl = disabled.contains(player->id) ? 1 : 0;
        player->is_active = 0;
        player->selected_for_40_man = 0;
    }

    PLAYER_LIST pool;
    if (rules != nullptr && rules->rules_secondary_roster_limit != 0)
    {
        manage_40_man_roster();
        pool = team_gm_lists::get_slot_players(forty_man_roster);
        for (PLAYER* player : pool)
            calculate_player_value(judging_coach(*this), player, false);
    }
    else
        pool = before;

    const int32_t target = active_roster_target(*this, league, rules);
    const int32_t affiliate_count = count_affiliates(*this);
    PLAYER_LIST candidates;
    for (PLAYER* player : pool)
        if (adjust_and_filter(*this, player, league, rules, target, affiliate_count))
            candidates.push_back(player);

    ROSTER_SELECTION_RULES selection;
    selection.size = target;
    selection.shape = make_roster_shape(league, target, uses_designated_hitter(), 0, 1);
    selection.league_id = league_id;
    selection.team_id = team_id;
    selection.rules = rules;
    selection.is_keeper = [](const PLAYER* p)
    { return p->was_on_dl || p->must_be_active || (p->injury_is_injured && p->was_on_active); };
    const PLAYER_LIST chosen = select_simulated_roster(candidates, selection);

    std::fill(std::begin(active_roster), std::end(active_roster), 0);
    for (size_t i = 0; i < chosen.size() && i < static_cast<size_t>(TEAM_ROSTER_SIZE); ++i)
        active_roster[i] = chosen[i]->id;
    team_gm_lists::fill_ptrarray(&player_list, chosen);
    for (PLAYER* player : chosen)
    {
        player->is_active = 1;
        player->designated_for_assignment = 0;
        if (!player->was_on_active && !player->was_on_dl)
            add_to_active_roster(player);
    }
    fix_uniform_numbers();

    PLAYER_LIST leaving;
    for (PLAYER* player : before)
    {
        if (player->is_active || !(player->was_on_active || player->was_on_dl))
            continue;
        if (player->designated_for_assignment && player->is_on_waivers &&
            (player->claimed_team_id > 0 || player->days_on_waivers_left > 0))
            continue;
        leaving.push_back(player);
    }
    for (PLAYER* player : leaving)
        if (!dispose_of_leaving_player(*this, player, rules))
            before.erase(std::find(before.begin(), before.end(), player));

    player_list.clear();
    bool unconditional =
        always_assign ||
        has_league_event_today(league, {EVENT_OPENING_DAY, EVENT_ROSTER_EXPANSION, EVENT_INAUGURAL_DRAFT,
                                        EVENT_PLAYOFFS_BEGIN, EVENT_PLAYER_DRAFT});
    if (db != nullptr && db->world != nullptr && db->world->date.get_day() == 1 && is_organization_in_regular_season())
        unconditional = true;
    PTRARRAY hand_over(200);
    team_gm_lists::fill_ptrarray(&hand_over, before);
    assign_players_to_affiliates(&hand_over, unconditional);
}

void TEAM::reorganize_minor_leagues(bool respect_settings)
{
    using namespace team_computer_manager_impl;
    PTRARRAY pool(500);
    for (int32_t id : affiliates)
        if (TEAM* affiliate = id > 0 ? resolve_team(id) : nullptr)
        {
            affiliate->build_roster_player_list();
            for (int32_t i = 0; i < affiliate->player_list.count; ++i)
                pool.add(affiliate->player_list.items[i]);
        }
    calculate_player_values(manager, &pool, false);
    assign_players_to_affiliates(&pool, true);
    for (int32_t id : affiliates)
        if (TEAM* affiliate = id > 0 ? resolve_team(id) : nullptr)
            affiliate->run_computer_manager(respect_settings, false);
}

bool TEAM::release_expired_designations()
{
    if (parent_team_id != 0 || !is_computer_controlled(3))
        return false;
    build_roster_player_list();
    bool released = false;
    for (PLAYER* player : team_gm_lists::get_listed_players(player_list))
        if (player->designated_for_assignment && player->days_on_dfa_left == 0)
        {
            release_player(player, true);
            released = true;
        }
    return released;
}

void TEAM::ensure_minimum_contracts()
{
    using namespace team_computer_manager_impl;
    const LEAGUE* league = resolve_league(league_id);
    if (league == nullptr || parent_team_id != 0 || !league->rules_financials)
        return;
    if (league->league_state != STATE_SEASON && league->league_state != STATE_PLAYOFFS)
        return;
    if (db != nullptr && db->world != nullptr && is_same_day(db->world->date, league->start_date))
        return;
    build_active_roster_player_list();
    for (PLAYER* player : team_gm_lists::get_listed_players(player_list))
    {
        if (player->contract.is_major &&
            player->contract.get_salary(player->contract.current_year) >= static_cast<int64_t>(league->rules_minimum_salary))
            continue;
        PLAYER_CONTRACT contract = make_default_contract(league_id);
        contract.player_id = player->id;
        contract.contract_team_id = team_id;
        contract.season_year = league->season_year;
        player->contract = contract;
        // A league that sets no schedule length charges nothing for games played.
        const int32_t games = league->rules_schedule_games_per_team;
        if (contract.is_major && games > 0)
            finances.player_expenses += static_cast<int32_t>(
                round_to_long(static_cast<double>(record.g) * contract.get_salary(contract.current_year) / games));
    }
}

KWEL_STRING TEAM::get_city_text() const
{
    const CITY* city = db != nullptr ? db->find_city(city_id, nation_id) : nullptr;
    KWEL_STRING text;
    if (city == nullptr)
    {
        set_translated_text(text, "Unknown");
        return text;
    }
    text = city->name;
    if (city->region.length() > 0)
    {
        text.append("(");
        text.append(city->region);
        text.append(")");
    }
    return text;
}
