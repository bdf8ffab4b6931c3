// The four roster groups of a team and its organisation: adding and removing players,
// the daily flags and service time, the working player lists, waiver claims and the
// small questions the roster code asks about a team.
#include <algorithm>
#include <cstdint>
#include <span>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "model/database/database.h"
#include "model/people/coach.h"
#include "model/players/player.h"
#include "model/players/player_comparators.h"
#include "model/players/player_event.h"
#include "model/teams/team.h"
#include "model/teams/team_history.h"
#include "model/teams/team_judged_values.h"
#include "model/teams/team_news_hooks.h"
#include "model/teams/team_roster_slots.h"
#include "model/world/league.h"
#include "model/world/world.h"
#include "util/random_numbers.h"

namespace team_rosters_impl
{
constexpr uint8_t REGULAR_SEASON = 2;
constexpr uint8_t PLAYOFFS = 3;
constexpr int32_t OPENING_DAY_EVENT = 12;

// The ids a group's slots hold (above 0), in slot order; the count.
int32_t held_ids(const int32_t* slots, int32_t* ids)
{
    int32_t n = 0;
    int32_t i = 0;
#if defined(__SSE2__)
    // A group has some 200 slots and a few dozen players: the slots are passed over
    // sixteen at a time, a bit for each slot that holds an id.
    const __m128i zero = _mm_setzero_si128();
    for (; i + 16 <= TEAM_ROSTER_SIZE; i += 16)
    {
        const auto* at = reinterpret_cast<const __m128i*>(slots + i);
        const __m128i first = _mm_packs_epi32(_mm_cmpgt_epi32(_mm_loadu_si128(at), zero),
                                              _mm_cmpgt_epi32(_mm_loadu_si128(at + 1), zero));
        const __m128i second = _mm_packs_epi32(_mm_cmpgt_epi32(_mm_loadu_si128(at + 2), zero),
                                               _mm_cmpgt_epi32(_mm_loadu_si128(at + 3), zero));
        for (uint32_t held = static_cast<uint32_t>(_mm_movemask_epi8(_mm_packs_epi16(first, second)));
             held != 0; held &= held - 1)
            ids[n++] = slots[i + __builtin_ctz(held)];
    }
#endif
    for (; i < TEAM_ROSTER_SIZE; ++i)
        if (slots[i] > 0)
            ids[n++] = slots[i];
    return n;
}

void add_resolved(PTRARRAY& list, const int32_t* slots)
{
    if (db == nullptr)
        return;
    // The records are mostly cold when a list is built: each look-up waits first on the
    // database's slot of the id, then on the record itself. The slots are asked for a
    // few players ahead and the records a few less, so the waits overlap.
    constexpr int32_t SLOT_AHEAD = 12;
    constexpr int32_t RECORD_AHEAD = 6;
    int32_t ids[TEAM_ROSTER_SIZE];
    const int32_t n = held_ids(slots, ids);
    for_each_player_of<SLOT_AHEAD, RECORD_AHEAD>(
        ids, n, [](const PLAYER*) {}, [&list](PLAYER* player) { list.add(player); });
}

// Whether add_resolved over an empty list would give `list` as it stands, without its
// look-ups: a man the database does not hold is passed over as it passes him, and a
// retired man whose records it would read first answers no.
bool holds_resolved(const PTRARRAY& list, const int32_t* slots)
{
    if (db == nullptr || list.delete_callback != nullptr)
        return false;
    const PTRARRAY& records = db->players;
    int32_t ids[TEAM_ROSTER_SIZE];
    const int32_t n = held_ids(slots, ids);
    int32_t at = 0;
    for (int32_t k = 0; k < n; ++k)
    {
        const int32_t id = ids[k];
        const PLAYER* player = id <= records.count ? static_cast<const PLAYER*>(records.items[id - 1]) : nullptr;
        if (player == nullptr)
            continue;
        if (player->retired && !player->records_loaded && player->retired_record_offset != 0)
            return false;
        if (at >= list.count || list.items[at] != player)
            return false;
        ++at;
    }
    return at == list.count;
}

int32_t top_league_id_of(const TEAM* team)
{
    const LEAGUE* league = top_league_of(team);
    return league != nullptr ? league->league_id : team->league_id;
}

bool is_same_day(const CALENDAR_DATE& a, const CALENDAR_DATE& b)
{
    return a.get_day() == b.get_day() && a.get_month() == b.get_month() && a.get_year() == b.get_year();
}

void reset_waiver_state(PLAYER* player)
{
    player->is_on_waivers = 0;
    player->designated_for_assignment = 0;
    player->claimed_team_id = 0;
    player->days_on_waivers = 0;
    player->days_on_waivers_left = 0;
    player->days_on_dfa_left = 0;
    player->irrevocable_waivers = 0;
}

// The players whose numbers a player's number is compared with: every player the team
// holds (its roster, its active roster and its disabled list) but himself. A player on
// the disabled list or in reserve keeps his number: a call-up given it would share it
// with him on his return.
bool number_is_worn(const TEAM* team, int32_t number, const PLAYER* player)
{
    if (db == nullptr)
        return false;
    for (const int32_t* group : {team->roster, team->active_roster, team->disabled_list})
        for (int32_t i = 0; i < TEAM_ROSTER_SIZE; ++i)
        {
            const int32_t id = group[i];
            if (id <= 0 || (player != nullptr && id == player->id))
                continue;
            const PLAYER* other = db->get_player(id);
            if (other != nullptr && other->uniform_number == number)
                return true;
        }
    return false;
}

// Ids taken once each, in open addressing. The table is sized to the ids offered (at
// least twice as many places), so that a club of a few dozen men clears a few hundred
// bytes of it instead of the room for every place of three roster groups.
class SEEN_IDS
{
  public:
    explicit SEEN_IDS(int32_t offered)
    {
        while (places_ < 2 * static_cast<uint32_t>(offered))
            places_ *= 2;
        std::fill(slots_, slots_ + places_, 0);
    }
    // False when the id was taken before. Ids are positive: 0 marks a free slot.
    bool insert(int32_t id)
    {
        const uint32_t mask = places_ - 1;
        uint32_t at = (static_cast<uint32_t>(id) * 2654435761u) & mask;
        while (slots_[at] != 0)
        {
            if (slots_[at] == id)
                return false;
            at = (at + 1) & mask;
        }
        slots_[at] = id;
        return true;
    }

  private:
    static constexpr uint32_t MOST = 2048;
    static_assert(MOST >= 2 * 3 * TEAM_ROSTER_SIZE, "the table of ids must never fill");
    uint32_t places_ = 64;
    int32_t slots_[MOST];
};

// The most players a number group holds: every place of its three roster groups.
constexpr int32_t NUMBER_GROUP_MOST = 3 * TEAM_ROSTER_SIZE;

// The players of a team's number group (active roster, then the rest of its roster,
// then its disabled list), each once: the players on the field keep their numbers first.
// Fills `players` (room for NUMBER_GROUP_MOST) and answers how many.
int32_t number_group(const TEAM* team, PLAYER** players)
{
    if (db == nullptr)
        return 0;
    // Asked for every club at least twice a day: the held ids of each group are read
    // sixteen slots at a time, then each is taken once through a small table on the stack.
    int32_t held[NUMBER_GROUP_MOST];
    int32_t offered = held_ids(team->active_roster, held);
    // An affiliate's active roster is mostly its roster slot for slot (its build copies
    // one to the other): then every man of the roster was taken from the active roster
    // already, and its pass is spared.
    if (!std::equal(std::begin(team->roster), std::end(team->roster), std::begin(team->active_roster)))
        offered += held_ids(team->roster, held + offered);
    offered += held_ids(team->disabled_list, held + offered);
    SEEN_IDS seen(offered);
    int32_t ids[NUMBER_GROUP_MOST];
    int32_t n = 0;
    for (int32_t k = 0; k < offered; ++k)
        if (seen.insert(held[k]))
            ids[n++] = held[k];
    // Every club's group is read each day, its records mostly cold and the more so the
    // more men the world has kept: the ids are gathered first so that the look-ups can
    // ask for the records ahead of the walk, the number being all it reads of each.
    int32_t count = 0;
    for_each_player_of(
        ids, n, [](const PLAYER* ahead) { __builtin_prefetch(&ahead->uniform_number); },
        [players, &count](PLAYER* player) { players[count++] = player; });
    return count;
}

// The number a player whose number n is worn moves to: the first free one of n + 1 to
// 99, then of 1 to 99; 0 when every one is taken. `worn` is non-zero for a number worn.
template <typename WORN> int32_t first_free_number(const WORN (&worn)[256], int32_t n)
{
    for (int32_t candidate = n + 1; candidate <= 99; ++candidate)
        if (candidate > 0 && !worn[candidate])
            return candidate;
    for (int32_t candidate = 1; candidate <= 99; ++candidate)
        if (!worn[candidate])
            return candidate;
    return 0;
}

int32_t compare_affiliate_level(const void* a, const void* b, int32_t)
{
    const TEAM* x = static_cast<const TEAM*>(a);
    const TEAM* y = static_cast<const TEAM*>(b);
    return (x->level > y->level) - (x->level < y->level);
}
} // namespace team_rosters_impl

using namespace team_rosters_impl;

// ---------------------------------------------------------------------------------------
// Group maintenance

void TEAM::remove_player_from_rosters(PLAYER* player, bool from_roster, bool from_forty_man)
{
    if (player == nullptr)
        return;
    const int32_t id = player->id;
    clear_id(active_roster, id);
    clear_id(disabled_list, id);
    if (from_roster)
        clear_id(roster, id);
    if (from_forty_man)
        clear_id(forty_man_roster, id);
    for (int32_t chart = 0; chart < TEAM_CHART_COUNT; ++chart)
    {
        remove_from_lineup(chart, id);
        for (int32_t entry = 2; entry <= 10; ++entry)
            remove_from_depth_chart_entry(chart, entry, id, true);
    }
    remove_from_pitching_staff(id);
    for (int32_t day = 0; day < TEAM_DAYS_PER_WEEK; ++day)
        remove_from_seven_day_lineup(day, id);
    if (allstar_team)
        return;
    player->is_active = 0;
    player->is_on_dl = 0;
    player->is_on_dl60 = 0;
    if (from_forty_man)
        player->is_on_secondary = 0;
}

void TEAM::remove_player_from_organization(PLAYER* player, bool full_reset, bool with_fan_reaction)
{
    if (player == nullptr)
        return;
    remove_player_from_rosters(player, true, true);
    if (player->team_id > 0 && player->team_id != team_id)
        if (TEAM* own = resolve_team(player->team_id))
            own->remove_player_from_rosters(player, true, true);
    if (with_fan_reaction && parent_team_id == 0 && player->injury_career_ending == 0 &&
        player->team_id == team_id)
        apply_fan_reaction_to_player_move(player, true, 0);
    player->release_to_free_agency();
    player->clear_contract_offers();
    for (int32_t i = 0; i < player->events.count; ++i)
        delete static_cast<PLAYER_EVENT*>(player->events.items[i]);
    player->events.clear();
    clear_strategy_settings(player);
    player->is_on_waivers = 0;
    player->designated_for_assignment = 0;
    player->days_on_waivers = 0;
    player->days_on_waivers_left = 0;
    player->days_on_dfa_left = 0;
    player->irrevocable_waivers = 0;
    player->was_traded = 0;
    player->trade_status = 0;
    player->must_be_active = 0;
    if (!full_reset)
        return;
    player->draft_protected = 0;
    player->claimed_team_id = 0;
    player->contract.clear();
    player->contract.is_major = 0;
    player->contract_extension.clear();
    player->morale = 0;
    player->morale_player_role = 0;
    player->morale_team_performance = 0;
    player->morale_team_transactions = 0;
    player->morale_player_performance = 0;
}

bool TEAM::add_player_to_organization(PLAYER* player)
{
    if (player == nullptr)
        return false;
    // A player linked to a team without a slot on it would belong nowhere: refuse.
    const int32_t slot = first_free(roster);
    if (slot < 0)
        return false;
    roster[slot] = player->id;
    player->assign_to_team(team_id, parent_team_id, league_id);
    player->draft_eligible = 0;
    player->just_signed = 1;
    player->hidden = 0;
    fix_uniform_number(player);
    return true;
}

bool TEAM::add_player_to_roster(PLAYER* player)
{
    // The organisation add links him, clears his draft state and fixes his number;
    // the number compares other players only, so the active slot may come after it.
    if (!add_player_to_organization(player))
        return false;
    const int32_t active_slot = first_free(active_roster);
    if (active_slot >= 0)
        active_roster[active_slot] = player->id;
    player->designated_for_assignment = 0;
    player->days_on_dfa_left = 0;
    player->is_on_dl = 0;
    player->calculate_expectation();
    return true;
}

void TEAM::remove_temporary_players()
{
    for (int32_t i = 0; i < player_list.count;)
    {
        PLAYER* player = static_cast<PLAYER*>(player_list.items[i]);
        if (player == nullptr || !player->temporary_player)
        {
            ++i;
            continue;
        }
        remove_player_from_rosters(player, true, true);
        player_list.remove_at(i);
        if (db != nullptr)
            db->delete_player(player);
    }
}

bool TEAM::is_uniform_number_free(int32_t number, const PLAYER* player) const
{
    return !number_is_worn(this, number, player);
}

void TEAM::fix_uniform_number(PLAYER* player)
{
    using namespace team_rosters_impl;
    if (player == nullptr)
        return;
    const int32_t n = player->uniform_number;
    if (n > 99)
        return;
    // The numbers the others wear, read once rather than once per candidate.
    bool worn[256] = {};
    PLAYER* group[NUMBER_GROUP_MOST];
    const int32_t count = number_group(this, group);
    for (int32_t i = 0; i < count; ++i)
        if (const PLAYER* other = group[i]; other != player && other->id != player->id)
            worn[other->uniform_number] = true;
    if (!worn[n])
        return;
    const int32_t candidate = first_free_number(worn, n);
    if (candidate != 0)
        player->uniform_number = static_cast<uint8_t>(candidate);
}

void TEAM::fix_uniform_numbers()
{
    using namespace team_rosters_impl;
    if (allstar_team)
        return;
    PLAYER* group[NUMBER_GROUP_MOST];
    const int32_t count = number_group(this, group);
    const std::span<PLAYER* const> players(group, static_cast<size_t>(count));
    // How many of the group wear each number, and which numbers an earlier player of
    // the group has kept: the first wearer keeps a number, a later one moves.
    int32_t worn[256] = {};
    bool kept[256] = {};
    for (const PLAYER* player : players)
        ++worn[player->uniform_number];
    for (PLAYER* player : players)
    {
        const int32_t n = player->uniform_number;
        if (!kept[n] || n > 99)
        {
            kept[n] = true;
            continue;
        }
        const int32_t free_number = first_free_number(worn, n);
        if (free_number == 0)
            continue; // every number worn: he keeps his
        --worn[n];
        ++worn[free_number];
        kept[free_number] = true;
        player->uniform_number = static_cast<uint8_t>(free_number);
    }
}

// ---------------------------------------------------------------------------------------
// Daily bookkeeping

namespace team_rosters_impl
{
// The contract check's walk over the organisation's list as it was last built: `then` is
// told of each player it keeps (a stray free agent leaves the list), right after his own
// check, so the daily status update rides on the same walk instead of building the
// indexes and walking again.
template <typename THEN> void check_listed_contracts(TEAM& team, THEN then)
{
    if (team.parent_team_id != 0)
        return;
    LEAGUE* league = resolve_league(team.league_id);
    LEAGUE* top = top_league_of(&team);
    // A stray free agent taken off the groups below leaves the list at once, so the
    // indexes built here stay right for every player still asked about.
    const GROUP_INDEX active(team.active_roster);
    const GROUP_INDEX forty_man(team.forty_man_roster);
    const GROUP_INDEX disabled(team.disabled_list);
    PTRARRAY& player_list = team.player_list;
    // The list build read one line of each record; the id, the group flags and the
    // waiver and contract fields read here lie on others, asked for a few players ahead.
    constexpr int32_t RECORD_AHEAD = 6;
    for (int32_t i = 0; i < player_list.count;)
    {
        if (i + RECORD_AHEAD < player_list.count)
            if (const PLAYER* ahead = static_cast<const PLAYER*>(player_list.items[i + RECORD_AHEAD]))
            {
                __builtin_prefetch(&ahead->id);
                __builtin_prefetch(&ahead->is_active, 1);
                __builtin_prefetch(&ahead->designated_for_assignment, 1);
            }
        PLAYER* player = static_cast<PLAYER*>(player_list.items[i]);
        if (player == nullptr)
        {
            ++i;
            continue;
        }
        if (player->free_agent)
        {
            // A stray free agent leaves every team of the organisation, not only this one.
            team.remove_player_from_rosters(player, true, true);
            for (int32_t affiliate_id : team.affiliates)
                if (TEAM* affiliate = resolve_team(affiliate_id))
                    affiliate->remove_player_from_rosters(player, true, true);
            player->release_to_free_agency();
            player_list.remove_at(i);
            continue;
        }
        player->is_active = active.contains(player->id) ? 1 : 0;
        if (player->is_active && league != nullptr)
        {
            PLAYER_CONTRACT& contract = player->contract;
            if (contract.is_major && contract.get_salary(contract.current_year) > 0)
            {
                if (league->rules_financials)
                    for (int32_t year = 0; year < contract.get_years(); ++year)
                        if (contract.get_salary(year) < static_cast<int64_t>(league->rules_minimum_salary))
                            contract.set_salary(year, static_cast<int32_t>(league->rules_minimum_salary));
            }
            else if (league->rules_financials &&
                     (league->league_state == REGULAR_SEASON || league->league_state == PLAYOFFS) &&
                     db->world != nullptr && !is_same_day(db->world->date, league->start_date))
            {
                contract.clear();
                contract.is_major = 1;
                contract.contract_team_id = team.team_id;
                contract.season_year = top != nullptr ? top->season_year : league->season_year;
                contract.salary0 = static_cast<int32_t>(top != nullptr ? top->rules_minimum_salary
                                                                       : league->rules_minimum_salary);
                contract.years = 1;
            }
        }
        player->is_on_secondary = forty_man.contains(player->id) ? 1 : 0;
        player->is_on_dl = disabled.contains(player->id) ? 1 : 0;
        player->was_on_dl = 0;
        if (player->designated_for_assignment &&
            (player->team_id != team.team_id || active.contains(player->id) || disabled.contains(player->id)))
            player->designated_for_assignment = 0;
        then(player);
        ++i;
    }
}
} // namespace team_rosters_impl

void TEAM::check_organization_contracts()
{
    if (parent_team_id != 0)
        return;
    build_organization_player_list();
    check_listed_organization_contracts();
}

void TEAM::check_listed_organization_contracts()
{
    team_rosters_impl::check_listed_contracts(*this, [](PLAYER*) {});
}

void TEAM::update_roster_status_daily()
{
    if (parent_team_id != 0)
        return;
    // Whatever the day's moves did, and whatever a game saved before brought along, no
    // two players of a club wear one number.
    fix_uniform_numbers();
    for (int32_t id : affiliates)
        if (TEAM* affiliate = id > 0 ? resolve_team(id) : nullptr)
            affiliate->fix_uniform_numbers();
    const LEAGUE* league = resolve_league(league_id);
    const int32_t d = league != nullptr ? league->rules_min_service_days : 0;
    const bool in_season = league != nullptr && league->league_state == REGULAR_SEASON;
    const bool professional = league != nullptr && league->feeder_league_id == 0;
    // The check has just set the player's group flags from the organisation's groups as
    // they stand after the strays left, which is what the count below reads; nothing of
    // one player's count touches another's check.
    build_organization_player_list();
    team_rosters_impl::check_listed_contracts(
        *this,
        [&](PLAYER* player)
        {
            if (in_season)
            {
                if (player->is_active)
                {
                    player->mlb_service_days_this_year++;
                    if (player->must_be_active && player->mlb_service_days_this_year > 89)
                        player->must_be_active = 0;
                    if (player->mlb_service_days_this_year <= d)
                        player->mlb_service_days++;
                }
                if (player->is_on_secondary)
                {
                    player->secondary_service_days_this_year++;
                    if (player->secondary_service_days_this_year <= d)
                        player->secondary_service_days++;
                }
                if (player->is_on_dl)
                {
                    player->mlb_service_days_this_year++;
                    if (player->mlb_service_days_this_year <= d)
                        player->mlb_service_days++;
                    player->dl_days_this_year++;
                    if (player->is_on_dl60)
                    {
                        player->secondary_service_days_this_year++;
                        if (player->secondary_service_days_this_year <= d)
                            player->secondary_service_days++;
                    }
                }
                if (d != 0)
                {
                    player->mlb_service_years = static_cast<uint8_t>(player->mlb_service_days / d);
                    player->secondary_service_years =
                        static_cast<uint8_t>(player->secondary_service_days / d);
                }
                if (player->is_on_secondary && player->team_id != team_id && !player->option_used_this_year &&
                    player->options_used <= 2)
                {
                    player->option_used_this_year = 1;
                    player->options_used++;
                }
                if (professional)
                {
                    player->pro_service_days++;
                    player->pro_service_days_this_year++;
                }
            }
            if (player->is_on_waivers)
            {
                if (player->days_on_waivers_left > 0)
                    player->days_on_waivers_left--;
                player->days_on_waivers++;
            }
            if (player->designated_for_assignment && player->days_on_dfa_left > 0)
                player->days_on_dfa_left--;
        });
}

bool TEAM::claim_player_off_waivers(PLAYER* player)
{
    if (player == nullptr)
        return false;
    TEAM* own = resolve_team(player->team_id);
    if (own == nullptr)
    {
        reset_waiver_state(player);
        player->just_signed = 1;
        return false;
    }
    if (player->irrevocable_waivers == 0 && player->waiver_recall)
    {
        player->is_on_waivers = 0;
        player->claimed_team_id = 0;
        player->days_on_waivers = 0;
        player->days_on_waivers_left = 0;
        player->waiver_recall = 0;
        return false;
    }
    TEAM* owner = own;
    if (own->parent_team_id > 0)
        if (TEAM* parent = resolve_team(own->parent_team_id))
            owner = parent;
    TEAM* claimer = resolve_team(player->claimed_team_id);
    if (claimer == this)
        return true;
    if (claimer != nullptr)
    {
        if (top_league_id_of(claimer) != top_league_id_of(this))
            return false;
        if (record.pct > claimer->record.pct)
            return false;
        if (record.pct == claimer->record.pct &&
            compute_last_season_pct() >= claimer->compute_last_season_pct())
            return false;
    }
    if (!player->is_on_waivers)
        return false;
    if (claimer != nullptr && claimer->human_team)
        team_news_hooks().send_waiver_claim_invalid_message(claimer, player);
    player->claimed_team_id = team_id;
    if (owner->human_team && owner->human_id > 0)
        team_news_hooks().send_waiver_claim_message(owner, this, player);
    return true;
}

int64_t TEAM::compute_last_season_pct()
{
    double pct = record.pct;
    if (team_histories.count > 0)
        if (const TEAM_HISTORY* last =
                static_cast<const TEAM_HISTORY*>(team_histories.items[team_histories.count - 1]))
            pct = last->record.pct;
    last_season_pct = round_to_long(pct * 1000.0);
    return last_season_pct;
}

// ---------------------------------------------------------------------------------------
// Player lists

void TEAM::build_roster_player_list()
{
    player_list.clear();
    add_resolved(player_list, roster);
}

void TEAM::build_active_roster_player_list()
{
    player_list.clear();
    add_resolved(player_list, active_roster);
}

bool TEAM::is_active_roster_player_list_built() const
{
    return holds_resolved(player_list, active_roster);
}

void TEAM::build_active_roster_player_list_unless_built()
{
    if (!is_active_roster_player_list_built())
        build_active_roster_player_list();
}

void TEAM::build_40_man_player_list()
{
    player_list.clear();
    add_resolved(player_list, forty_man_roster);
}

void TEAM::build_disabled_list_player_list()
{
    player_list.clear();
    add_resolved(player_list, disabled_list);
}

void TEAM::build_reserve_player_list()
{
    player_list.clear();
    if (db == nullptr)
        return;
    for (int32_t id : roster)
        if (id > 0 && !holds_id(active_roster, id) && !holds_id(disabled_list, id))
            if (PLAYER* player = db->get_player(id))
                player_list.add(player);
}

void TEAM::build_organization_player_list()
{
    player_list.clear();
    add_resolved(player_list, roster);
    for (int32_t affiliate_id : affiliates)
        if (const TEAM* affiliate = resolve_team(affiliate_id))
            add_resolved(player_list, affiliate->roster);
}

void TEAM::build_affiliates_player_list()
{
    player_list.clear();
    for (int32_t affiliate_id : affiliates)
        if (const TEAM* affiliate = resolve_team(affiliate_id))
            add_resolved(player_list, affiliate->roster);
}

// ---------------------------------------------------------------------------------------
// Queries

TEAM* TEAM::get_parent_team(DATABASE* database) const
{
    DATABASE* source = database != nullptr ? database : db;
    return source != nullptr && parent_team_id > 0 ? source->get_team(parent_team_id) : nullptr;
}

int32_t TEAM::get_head_scout_id() const
{
    if (parent_team_id != 0)
        if (const TEAM* parent = get_parent_team())
            return parent->head_scout;
    return head_scout;
}

void TEAM::get_affiliates_sorted(PTRARRAY* list) const
{
    if (list == nullptr)
        return;
    list->clear();
    for (int32_t affiliate_id : affiliates)
        if (TEAM* affiliate = resolve_team(affiliate_id))
            list->add(affiliate);
    list->sort(compare_affiliate_level, 0);
}

bool TEAM::is_lowest_affiliate() const
{
    const TEAM* parent = get_parent_team();
    if (parent == nullptr)
        return false;
    PTRARRAY sorted(TEAM_MAX_AFFILIATES);
    parent->get_affiliates_sorted(&sorted);
    return sorted.count > 0 && sorted.items[sorted.count - 1] == this;
}

void TEAM::get_staff_members(PTRARRAY* list, const DATABASE* database) const
{
    const DATABASE* source = database != nullptr ? database : db;
    if (list == nullptr || source == nullptr)
        return;
    const int32_t ids[] = {head_scout, manager, general_manager, pitching_coach, hitting_coach, bench_coach,
                           doctor,     scouts0, scouts1,         scouts2,        scouts3,       scouts4};
    for (int32_t id : ids)
        if (id > 0)
            if (COACH* coach = source->get_coach(id))
                list->add(coach);
}

void TEAM::get_organization_staff_members(PTRARRAY* list) const
{
    get_staff_members(list);
    for (int32_t affiliate_id : affiliates)
        if (const TEAM* affiliate = resolve_team(affiliate_id))
            affiliate->get_staff_members(list);
}

void TEAM::apply_morale_event_to_all(int32_t kind)
{
    if (db == nullptr || db->world == nullptr || !db->world->morale_system)
        return;
    for (int32_t id : roster)
        if (id > 0)
            if (PLAYER* player = db->get_player(id))
                player->apply_morale_event(kind);
}

void TEAM::apply_fan_reaction_to_player_move(PLAYER* player, bool leaving, int32_t extension_flag)
{
    if (player == nullptr)
        return;
    int32_t popularity = player->local_pop;
    if (!leaving)
    {
        player->update_popularity();
        popularity = player->national_pop;
    }
    int32_t change = 0;
    switch (popularity)
    {
    case 3:
        change = leaving ? -1 : 2;
        break;
    case 4:
        change = leaving ? -3 : 4;
        break;
    case 5:
        change = leaving ? -(get_random_number(3) - finances.fan_loyalty / 3 + 6) : get_random_number(3) + 7;
        break;
    case 6:
        change = leaving ? -(15 - finances.fan_loyalty) : 20 - finances.market;
        break;
    default:
        break;
    }
    finances.fan_modifier = static_cast<int16_t>(finances.fan_modifier + change);
    if (popularity == 5 || popularity == 6 || popularity >= 8)
        apply_morale_event_to_all(leaving ? 17 : 16);
    if (human_team)
        team_news_hooks().send_fan_reaction_message(this, player, popularity, leaving, extension_flag);
}

bool TEAM::uses_designated_hitter() const
{
    const LEAGUE* league = resolve_league(league_id);
    return league != nullptr && league->sub_league_uses_dh(sub_league_id);
}

bool TEAM::is_forty_man_roster_over_limit() const
{
    const LEAGUE* league = resolve_league(league_id);
    if (league == nullptr || league->rules_secondary_roster_limit == 0)
        return false;
    return count_40_man_roster() > league->rules_secondary_roster_limit;
}

int16_t TEAM::count_foreign_pitchers_on_active_roster() const
{
    int16_t n = 0;
    for (int32_t id : active_roster)
        if (const PLAYER* player = id > 0 && db != nullptr ? db->get_player(id) : nullptr)
            if (player->position == 1 && player->is_foreigner_for(league_id, team_id))
                ++n;
    return n;
}

int16_t TEAM::count_foreign_hitters_on_active_roster() const
{
    int16_t n = 0;
    for (int32_t id : active_roster)
        if (const PLAYER* player = id > 0 && db != nullptr ? db->get_player(id) : nullptr)
            if (player->position != 1 && player->is_foreigner_for(league_id, team_id))
                ++n;
    return n;
}

bool TEAM::can_add_foreigner(const PLAYER* player, const LEAGUE* league, int32_t pitchers,
                             int32_t hitters) const
{
    if (player == nullptr || league == nullptr || !player->is_foreigner_for(league->league_id, team_id))
        return true;
    const int32_t limit = league->rules_foreigner_limit;
    if (limit == 0)
        return true;
    if (limit < 0)
        return false;
    if (player->position == 1 && league->rules_foreigner_pitcher_limit != 0)
        return pitchers < league->rules_foreigner_pitcher_limit;
    if (player->position != 1 && league->rules_foreigner_hitter_limit != 0)
        return hitters < league->rules_foreigner_hitter_limit;
    return pitchers + hitters < limit;
}

bool TEAM::is_organization_in_regular_season() const
{
    auto in_season = [](const TEAM* team)
    {
        const LEAGUE* league = resolve_league(team->league_id);
        return league != nullptr && league->league_state == REGULAR_SEASON;
    };
    if (in_season(this))
        return true;
    for (int32_t affiliate_id : affiliates)
        if (const TEAM* affiliate = resolve_team(affiliate_id))
            if (in_season(affiliate))
                return true;
    return false;
}

bool TEAM::is_opening_day_in_organization() const
{
    if (db == nullptr || db->world == nullptr)
        return false;
    int32_t leagues[TEAM_MAX_AFFILIATES + 1] = {league_id};
    int32_t count = 1;
    for (int32_t affiliate_id : affiliates)
        if (const TEAM* affiliate = resolve_team(affiliate_id))
            if (count < TEAM_MAX_AFFILIATES + 1)
                leagues[count++] = affiliate->league_id;
    const int32_t type = OPENING_DAY_EVENT;
    return db->world->has_any_event_today(&type, 1, leagues, count, false);
}

bool TEAM::has_just_signed_player()
{
    build_organization_player_list();
    for (int32_t i = 0; i < player_list.count; ++i)
        if (const PLAYER* player = static_cast<const PLAYER*>(player_list.items[i]))
            if (player->just_signed)
                return true;
    return false;
}

int32_t TEAM::count_protected_players()
{
    build_organization_player_list();
    int32_t n = 0;
    for (int32_t i = 0; i < player_list.count; ++i)
        if (const PLAYER* player = static_cast<const PLAYER*>(player_list.items[i]))
            if (player->draft_protected)
                ++n;
    return n;
}

// ---------------------------------------------------------------------------------------
// Judging players

void TEAM::clear_scouting_reports()
{
    delete_scouting_reports();
    if (db == nullptr)
        return;
    if (TEAM* parent = get_parent_team())
        if (!parent->human_team)
            parent->delete_scouting_reports();
}

void TEAM::calculate_player_value(int32_t coach_id, PLAYER* player, bool use_shown)
{
    if (player == nullptr)
        return;
    const COACH* coach = db != nullptr && coach_id > 0 ? db->get_coach(coach_id) : nullptr;
    if (use_shown)
        player->calculate_values(coach, &player->team_values, true, false);
    else
        judge_player_values(coach, coach_id, player, &player->team_values);
}

void TEAM::calculate_player_values(int32_t coach_id, PTRARRAY* list, bool use_shown)
{
    PTRARRAY& players = list != nullptr ? *list : player_list;
    // A judgement mostly finds its kept answer and waits on memory alone: the player's
    // record, then which of his places the coach holds (read from his id), then the
    // place, each asked for a few players before it is read.
    constexpr int32_t RECORD_AHEAD = 12;
    constexpr int32_t OWNERS_AHEAD = 8;
    constexpr int32_t PLACE_AHEAD = 4;
    const COACH* coach = db != nullptr && coach_id > 0 ? db->get_coach(coach_id) : nullptr;
    const auto ahead = [&](int32_t i) -> const PLAYER*
    { return i < players.count ? static_cast<const PLAYER*>(players.items[i]) : nullptr; };
    for (int32_t i = 0; i < players.count; ++i)
    {
        if (!use_shown)
        {
            prefetch_judged_player(ahead(i + RECORD_AHEAD));
            prefetch_judgement_owners(ahead(i + OWNERS_AHEAD));
            prefetch_judgement_by(coach, coach_id, ahead(i + PLACE_AHEAD));
        }
        auto* player = static_cast<PLAYER*>(players.items[i]);
        if (player == nullptr)
            continue;
        if (use_shown)
            player->calculate_values(coach, &player->team_values, true, false);
        else
            judge_player_values(coach, coach_id, player, &player->team_values);
    }
}

namespace team_rosters_impl
{
bool fits_role(const PLAYER* player, int32_t code, int32_t league_id)
{
    const bool pitcher = player->position == 1;
    switch (code)
    {
    case 10:
        return !pitcher || player->role == 10;
    case 11:
        return pitcher && player->is_starter_capable(league_id);
    case 12:
    case 13:
        return pitcher && !player->is_starter_capable(league_id);
    default:
        return pitcher ? player->role == code : player->position == code;
    }
}

// Whether the stable sort would leave the list as it is: callers that ask several roles
// of one list in a row then pay one walk instead of a sort each. The walk reads the
// order of compare_players_by_overall_value itself (greater value first, of equal values
// the greater id), as it runs for every lookup the day's trade search makes.
bool is_sorted_by_overall_value(const PTRARRAY& list)
{
    for (int32_t i = 1; i < list.count; ++i)
    {
        const PLAYER* before = static_cast<const PLAYER*>(list.items[i - 1]);
        const PLAYER* after = static_cast<const PLAYER*>(list.items[i]);
        const int16_t a = before->values.overall_value;
        const int16_t b = after->values.overall_value;
        if (a < b || (a == b && before->id < after->id))
            return false;
    }
    return true;
}

PLAYER* find_nth_for_role(TEAM* team, int32_t code, int32_t n)
{
    if (!is_sorted_by_overall_value(team->player_list))
        team->player_list.sort(compare_players_by_overall_value, 0);
    for (int32_t i = 0; i < team->player_list.count; ++i)
    {
        PLAYER* player = static_cast<PLAYER*>(team->player_list.items[i]);
        if (player != nullptr && fits_role(player, code, team->league_id) && --n == 0)
            return player;
    }
    return nullptr;
}
} // namespace team_rosters_impl

PLAYER* TEAM::get_best_player_for_role(int32_t code)
{
    const int32_t n = code == 11 || code == 12 ? get_random_number(2) : 1;
    return find_nth_for_role(this, code, n);
}

PLAYER* TEAM::get_second_best_player_for_role(int32_t code)
{
    const int32_t n = code == 11 || code == 12 ? 2 + get_random_number(2) : 2;
    return find_nth_for_role(this, code, n);
}

bool TEAM::has_aging_core(PTRARRAY* list)
{
    if (list == nullptr)
        return false;
    list->sort(compare_players_by_overall_value, 0);
    if (list->count < 3)
        return false;
    int32_t old = 0;
    for (int32_t i = 0; i < list->count && i < 6; ++i)
        if (const PLAYER* player = static_cast<const PLAYER*>(list->items[i]);
            player != nullptr && player->age > 33)
            ++old;
    return old > 2;
}
