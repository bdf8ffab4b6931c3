// Who stays in an organisation: the daily cut of an organisation that holds more players
// than it can use, and the rebuild of a top team's 40-man roster. Both judge players by
// their values as the organisation's coach sees them, raised by a keep factor that
// favours well-paid, experienced, protected and recently signed players.
#include <cstdint>
#include <string>

#include "model/database/database.h"
#include "model/players/player.h"
#include "model/players/player_comparators.h"
#include "model/teams/team.h"
#include "model/teams/team_gm_lists.h"
#include "model/teams/team_moves_text.h"
#include "model/teams/team_roster_shape.h"
#include "model/teams/team_roster_slots.h"
#include "model/world/league.h"
#include "util/random_numbers.h"

using namespace team_rosters_impl;

namespace team_roster_cuts_impl
{
constexpr uint8_t SPRING_TRAINING = 1;
constexpr uint8_t REGULAR_SEASON = 2;
constexpr uint8_t PLAYOFFS = 3;

PLAYER* at(const PTRARRAY& list, int32_t i)
{
    return static_cast<PLAYER*>(list.items[i]);
}

void sort_by(PTRARRAY& list, int16_t PLAYER_VALUES::*member)
{
    team_gm_lists::sort_by_team_value(list, member);
}

// The team-focus term of the keep factor.
double focus_term(const TEAM* team, const PLAYER* player)
{
    if (team->team_focus == 1)
    {
        const int32_t years = player->mlb_service_years;
        return years == 0 ? -0.07 : years == 1 ? -0.05 : years <= 3 ? -0.03 : years <= 5 ? 0.0 : years <= 7 ? 0.03 : 0.05;
    }
    if (team->team_focus == 2)
    {
        const int32_t age = player->age;
        if (age <= 26)
            return player->mlb_service_days > 0 || player->mlb_service_years > 0 ? 0.12 : 0.10;
        return age <= 30 ? 0.0 : age <= 33 ? -0.03 : age <= 37 ? -0.05 : -0.08;
    }
    return 0.0;
}

bool is_rule_5_eligible(const PLAYER* player)
{
    return player->pro_service_years >= player->years_protected_from_rule_5;
}

int32_t position_code_of(const PLAYER* player)
{
    const int32_t code = player->position == 1 ? player->role : player->position;
    return code >= 0 && code < LEAGUE_POSITION_CODES ? code : 0;
}

bool fits_position(PLAYER* player, int32_t position)
{
    return player->best_position_work == position ||
           player->get_fielding_rating_at(static_cast<int16_t>(position), true) > 20;
}

// The places of a roster shape taken so far, with the rules of one keep or 40-man pass.
struct SHAPE_COUNT
{
    TEAM_ROSTER_SHAPE shape;
    int32_t kept = 0;
    int32_t starters = 0;
    int32_t relievers = 0;
    int32_t at_position[10] = {};
    int32_t designated_hitters = 0;
    int32_t extra_infielders = 0;
    int32_t extra_outfielders = 0;
    int32_t extra_first_basemen = 0;
};

// The designated hitters just chosen hold exactly one outfielder: one extra-outfielder
// place becomes an extra-infielder place.
void shift_for_outfield_hitter(SHAPE_COUNT& count, int32_t outfielders_among_hitters)
{
    if (outfielders_among_hitters == 1 && count.shape.extra_outfielders > 0)
    {
        --count.shape.extra_outfielders;
        ++count.shape.extra_infielders;
    }
}

// An extra fielder's place: best position 3 to 6 (at most one first baseman) or 7 to 9.
bool take_extra_fielder(SHAPE_COUNT& count, const PLAYER* player)
{
    const int32_t best = player->best_position_work;
    if (best >= 3 && best <= 6 && count.extra_infielders < count.shape.extra_infielders &&
        (best != 3 || count.extra_first_basemen < 1))
    {
        ++count.extra_infielders;
        if (best == 3)
            ++count.extra_first_basemen;
        return true;
    }
    if (best >= 7 && best <= 9 && count.extra_outfielders < count.shape.extra_outfielders)
    {
        ++count.extra_outfielders;
        return true;
    }
    return false;
}
} // namespace team_roster_cuts_impl

// ---------------------------------------------------------------------------------------
// The daily cut

bool TEAM::manage_roster_changes()
{
    using namespace team_roster_cuts_impl;
    if (parent_team_id != 0)
        return false;
    if (!is_computer_controlled(3) && !(has_affiliates() && is_computer_controlled(2)))
        return false;
    const LEAGUE* league = resolve_league(league_id);
    if (league == nullptr || league->feeder_league_id != 0)
        return false;

    PTRARRAY candidates(64);
    int32_t size = 0;
    const bool from_affiliate = has_affiliates();
    if (from_affiliate)
    {
        PTRARRAY sorted(TEAM_MAX_AFFILIATES);
        get_affiliates_sorted(&sorted);
        const TEAM* lowest = static_cast<const TEAM*>(sorted.items[sorted.count - 1]);
        const LEAGUE* lowest_league = resolve_league(lowest->league_id);
        if (lowest_league != nullptr && lowest_league->league_state == PLAYOFFS)
            return false;
        size = lowest_league != nullptr ? lowest_league->rules_active_roster_limit : 0;
        for (int32_t id : lowest->roster)
            if (PLAYER* player = id > 0 && db != nullptr ? db->get_player(id) : nullptr)
                candidates.add(player);
    }
    else
    {
        build_reserve_player_list();
        for (int32_t i = 0; i < player_list.count; ++i)
            candidates.add(player_list.items[i]);
        size = league->rules_active_roster_limit;
    }
    if (size == 0)
        size = 25;
    size += from_affiliate ? 5 : 10;

    const LEAGUE* rules = top_league_of(this);
    const int32_t games = league->rules_schedule_games_per_team;
    calculate_player_values(human_team ? manager : general_manager, &candidates, false);
    for (int32_t i = 0; i < candidates.count; ++i)
    {
        PLAYER* player = at(candidates, i);
        player->best_position_work = player->get_best_position();
        player->judged_overall_before_adjustment = player->team_values.overall_value;
        double k = player->get_keep_weight(league) + focus_term(this, player);
        if (player->draft_year >= league->season_year - 1)
            k += 0.2;
        if (player->signing_hold_days > 0)
            k += 0.15;
        if (from_affiliate && player->age > 24)
            k += (22 - player->age) * 0.05;
        // A league without a schedule would zero every factor: only a real season counts.
        if ((games > 0 && player->games_suspended >= games - 4) ||
            (player->games_suspended > 45 && player->get_ability_class() <= 5))
            k = 0.0;
        PLAYER_VALUES& v = player->team_values;
        for (int16_t PLAYER_VALUES::*member :
             {&PLAYER_VALUES::overall_value, &PLAYER_VALUES::talent_value, &PLAYER_VALUES::offensive_value,
              &PLAYER_VALUES::offensive_value_talent, &PLAYER_VALUES::pitching_value,
              &PLAYER_VALUES::pitching_value_talent})
            v.*member = raise_judged_value(v.*member, k);
        player->keep_factor = k;
        player->working_flag = 0; // kept
    }
    if (candidates.count <= size)
        return false;

    SHAPE_COUNT count;
    count.shape = make_roster_shape(league, size, uses_designated_hitter(), 0, 1);
    auto keep = [&](PLAYER* player) {
        player->working_flag = 1;
        ++count.kept;
    };
    sort_by(candidates, &PLAYER_VALUES::talent_value);
    for (int32_t i = 0; i < candidates.count && count.starters < count.shape.starters; ++i)
    {
        PLAYER* player = at(candidates, i);
        if (player->position == 1 && (player->is_starter_capable(league_id) || player->role == 11))
        {
            keep(player);
            ++count.starters;
        }
    }
    sort_by(candidates, &PLAYER_VALUES::pitching_value_talent);
    for (int32_t i = 0; i < candidates.count && count.relievers < count.shape.relievers; ++i)
        if (PLAYER* player = at(candidates, i); player->position == 1 && !player->working_flag)
        {
            keep(player);
            ++count.relievers;
        }
    sort_by(candidates, &PLAYER_VALUES::talent_value);
    for (int32_t position = 2; position <= 9; ++position)
        for (int32_t i = 0; i < candidates.count && count.at_position[position] < count.shape.at_position[position];
             ++i)
            if (PLAYER* player = at(candidates, i);
                player->position != 1 && !player->working_flag && fits_position(player, position))
            {
                keep(player);
                ++count.at_position[position];
            }
    sort_by(candidates, &PLAYER_VALUES::offensive_value);
    int32_t outfield_hitters = 0;
    for (int32_t i = 0; i < candidates.count && count.designated_hitters < count.shape.designated_hitters; ++i)
        if (PLAYER* player = at(candidates, i); player->position != 1 && !player->working_flag)
        {
            keep(player);
            ++count.designated_hitters;
            outfield_hitters += player->best_position_work >= 7 && player->best_position_work <= 9;
        }
    shift_for_outfield_hitter(count, outfield_hitters);
    sort_by(candidates, &PLAYER_VALUES::talent_value);
    for (int32_t i = 0; i < candidates.count; ++i)
        if (PLAYER* player = at(candidates, i);
            player->position != 1 && !player->working_flag && take_extra_fielder(count, player))
            keep(player);
    for (int32_t i = 0; i < candidates.count && count.kept < size; ++i)
        if (PLAYER* player = at(candidates, i); !player->working_flag)
            keep(player);

    bool released = false;
    for (int32_t i = 0; i < candidates.count; ++i)
        if (PLAYER* player = at(candidates, i); !player->working_flag && player->games_suspended > 40)
        {
            release_player(player, true);
            player->working_flag = 2;
            released = true;
        }
    int32_t protected_count = 0;
    const LEAGUE* rules_parent =
        rules != nullptr && rules->parent_league_id > 0 ? resolve_league(rules->parent_league_id) : nullptr;
    for (int32_t i = 0; i < candidates.count; ++i)
    {
        PLAYER* player = at(candidates, i);
        if (player->working_flag)
            continue;
        const int32_t days = player->signing_hold_days;
        bool keep_him = false;
        if (days > 0 && player->games_suspended <= 40)
            keep_him = !(from_affiliate &&
                         ((protected_count > 15 && days <= 79) || (protected_count > 10 && days <= 59)));
        if (rules != nullptr && player->draft_year >= rules->season_year)
            keep_him = true;
        if (!from_affiliate &&
            (days > 0 || player->contract_extension.years > 0 || player->contract.years > 1))
            keep_him = true;
        const int32_t code = position_code_of(player);
        if (rules_parent != nullptr ? player->values.talent_value > rules_parent->position_value_avg[code]
                                    : rules != nullptr && player->values.overall_value > rules->position_value_avg[code])
            keep_him = true;
        if (!from_affiliate && rules != nullptr && player->values.talent_value > rules->position_value_avg[code])
            keep_him = true;
        if (player->contract_extension.years > 0 ||
            (rules != nullptr && player->contract.is_major &&
             player->contract.get_salary(player->contract.current_year) >=
                 static_cast<int64_t>(rules->rules_player_salary2)))
            keep_him = true;
        if (player->age <= 24 && player->get_current_season_performance() > 5.0)
            keep_him = true;
        if (keep_him)
        {
            ++protected_count;
            continue;
        }
        release_player(player, true);
        released = true;
    }
    return released;
}

// ---------------------------------------------------------------------------------------
// The 40-man roster

namespace team_roster_cuts_impl
{
double option_term(const PLAYER* player, const LEAGUE* league)
{
    if (!player->was_on_secondary && !player->just_signed &&
        !(player->designated_for_assignment && !player->is_on_waivers))
        return 0.0;
    const uint8_t state = league != nullptr ? league->league_state : 0;
    const bool out_of_options = league != nullptr && league->rules_minor_league_options &&
                                player->options_used == 3 && !player->option_used_this_year &&
                                !player->is_on_waivers;
    const double base = state == REGULAR_SEASON ? 0.12 : state == SPRING_TRAINING ? 0.13 : 0.14;
    return out_of_options ? base : base - 0.02;
}

// Builds the new 40-man roster pass by pass.
class FORTY_MAN_BUILD
{
  public:
    FORTY_MAN_BUILD(TEAM* team, const LEAGUE* league, PTRARRAY& candidates, int32_t size)
        : team(team), league(league), candidates(candidates),
          orders(candidates, {&PLAYER_VALUES::overall_value, &PLAYER_VALUES::pitching_value,
                              &PLAYER_VALUES::offensive_value, &PLAYER_VALUES::talent_value})
    {
        count.shape = make_roster_shape(league, size, team->uses_designated_hitter(), 0, 1);
    }

    int32_t added() const { return total; }

    void add(PLAYER* player)
    {
        const int32_t slot = first_free(team->forty_man_roster);
        if (slot < 0)
            return;
        team->forty_man_roster[slot] = player->id;
        player->selected_for_40_man = 1;
        player->is_on_secondary = 1;
        ++total;
        if (player->is_foreigner_for(team->league_id, team->team_id))
            ++(player->position == 1 ? foreign_pitchers : foreign_hitters);
    }

    bool foreigner_allowed(const PLAYER* player) const
    {
        return team->can_add_foreigner(player, league, foreign_pitchers, foreign_hitters);
    }

    // Takes the player's place in the shape when one is open; a disabled player needs
    // the place but leaves it open.
    bool take_place(PLAYER* player)
    {
        int32_t* used = nullptr;
        if (player->position == 1)
        {
            if (player->is_starter_capable(team->league_id) || player->role == 11)
            {
                if (count.starters < count.shape.starters)
                    used = &count.starters;
            }
            else if (player->pitching_ratings_misc.endurance <= 99 && count.relievers < count.shape.relievers)
                used = &count.relievers;
        }
        else
        {
            const int32_t best = player->best_position_work;
            if (best >= 2 && best <= 9 && count.at_position[best] < count.shape.at_position[best])
                used = &count.at_position[best];
            else if (count.designated_hitters < count.shape.designated_hitters)
                used = &count.designated_hitters;
            else if (best < 7 && count.extra_infielders < count.shape.extra_infielders)
                used = &count.extra_infielders;
            else if (best >= 7 && count.extra_outfielders < count.shape.extra_outfielders)
                used = &count.extra_outfielders;
        }
        if (used == nullptr)
            return false;
        if (!player->is_on_dl)
            ++*used;
        return true;
    }

    void first_pass()
    {
        orders.sort_by(&PLAYER_VALUES::overall_value);
        for (int32_t i = 0; i < candidates.count; ++i)
        {
            PLAYER* player = at(candidates, i);
            const bool must = player->must_be_active || player->was_on_dl ||
                              (player->injury_is_injured && player->was_on_active);
            if (must && take_place(player))
                add(player);
        }
        for (int32_t i = 0; i < candidates.count && count.starters < count.shape.starters; ++i)
        {
            PLAYER* player = at(candidates, i);
            if (player->selected_for_40_man || player->position != 1 || !foreigner_allowed(player) ||
                !(player->is_starter_capable(team->league_id) || player->role == 11))
                continue;
            if (!player->is_on_dl)
                ++count.starters;
            add(player);
        }
    }

    void shape_passes()
    {
        orders.sort_by(&PLAYER_VALUES::pitching_value);
        for (int32_t i = 0; i < candidates.count && count.relievers < count.shape.relievers; ++i)
        {
            PLAYER* player = at(candidates, i);
            if (player->selected_for_40_man || player->position != 1 || !foreigner_allowed(player) ||
                player->pitching_ratings_misc.endurance > 99)
                continue;
            if (!player->is_on_dl)
                ++count.relievers;
            add(player);
        }
        orders.sort_by(&PLAYER_VALUES::overall_value);
        for (int32_t position = 2; position <= 9; ++position)
            for (int32_t i = 0;
                 i < candidates.count && count.at_position[position] < count.shape.at_position[position]; ++i)
            {
                PLAYER* player = at(candidates, i);
                if (player->selected_for_40_man || player->position == 1 || !fits_position(player, position) ||
                    !foreigner_allowed(player))
                    continue;
                if (!player->is_on_dl)
                    ++count.at_position[position];
                add(player);
            }
        orders.sort_by(&PLAYER_VALUES::offensive_value);
        int32_t outfield_hitters = 0;
        for (int32_t i = 0; i < candidates.count && count.designated_hitters < count.shape.designated_hitters; ++i)
        {
            PLAYER* player = at(candidates, i);
            if (player->selected_for_40_man || player->position == 1 || !foreigner_allowed(player))
                continue;
            if (!player->is_on_dl)
                ++count.designated_hitters;
            outfield_hitters += player->best_position_work >= 7 && player->best_position_work <= 9;
            add(player);
        }
        shift_for_outfield_hitter(count, outfield_hitters);
        orders.sort_by(&PLAYER_VALUES::overall_value);
        for (int32_t i = 0; i < candidates.count; ++i)
        {
            PLAYER* player = at(candidates, i);
            if (!player->selected_for_40_man && player->position != 1 && foreigner_allowed(player) &&
                take_extra_fielder(count, player))
                add(player);
        }
    }

    void fill_to(int32_t size)
    {
        for (int32_t i = 0; i < candidates.count && total < size; ++i)
            if (PLAYER* player = at(candidates, i); !player->selected_for_40_man)
                add(player);
    }

    // The Rule 5 protection passes, up to the 40-man limit.
    void protection_passes(int32_t limit)
    {
        auto pick = [&](int16_t PLAYER_VALUES::*order, int32_t most, bool may_pass_limit, auto fits) {
            if (total >= limit)
                return;
            orders.sort_by(order);
            int32_t taken = 0;
            for (int32_t i = 0; i < candidates.count && taken < most && (may_pass_limit || total < limit); ++i)
            {
                PLAYER* player = at(candidates, i);
                if (!player->selected_for_40_man && fits(player))
                {
                    add(player);
                    ++taken;
                }
            }
        };
        pick(&PLAYER_VALUES::overall_value, 2, true, [&](PLAYER* p) {
            return p->position == 1 && is_rule_5_eligible(p) && p->is_starter_capable(team->league_id);
        });
        pick(&PLAYER_VALUES::pitching_value, 2, true,
             [](PLAYER* p) { return p->position == 1 && is_rule_5_eligible(p); });
        SHAPE_COUNT extras;
        extras.shape.extra_infielders = 2;
        extras.shape.extra_outfielders = 2;
        pick(&PLAYER_VALUES::overall_value, 4, false, [&](PLAYER* p) {
            return p->position != 1 && is_rule_5_eligible(p) && take_extra_fielder(extras, p);
        });
        pick(&PLAYER_VALUES::offensive_value, 1, false,
             [](PLAYER* p) { return p->position != 1 && is_rule_5_eligible(p); });
        int32_t hitters = 0;
        auto worth_protecting = [&](PLAYER* p, bool capped) {
            if (capped && p->position != 1 && hitters >= 7)
                return false;
            if (!capped && p->was_on_secondary)
                return true;
            if (!p->was_on_secondary && !(is_rule_5_eligible(p) && !p->is_on_dl60))
                return false;
            const int32_t level = league != nullptr ? league->position_value_avg[position_code_of(p)] : 0;
            const bool worth = p->values.talent_value > round_to_long(0.8 * level) &&
                               p->values.overall_value > round_to_long(0.3 * level);
            if (worth && capped && p->position != 1)
                ++hitters;
            return worth;
        };
        pick(&PLAYER_VALUES::talent_value, TEAM_ROSTER_SIZE, false, [&](PLAYER* p) { return worth_protecting(p, true); });
        pick(&PLAYER_VALUES::talent_value, TEAM_ROSTER_SIZE, false,
             [&](PLAYER* p) { return worth_protecting(p, false); });
    }

  private:
    TEAM* team;
    const LEAGUE* league;
    PTRARRAY& candidates;
    // The judged values stay as they are while the roster is built.
    team_gm_lists::TEAM_VALUE_ORDERS orders;
    SHAPE_COUNT count;
    int32_t total = 0;
    int32_t foreign_pitchers = 0;
    int32_t foreign_hitters = 0;
};
} // namespace team_roster_cuts_impl

void TEAM::manage_40_man_roster()
{
    using namespace team_roster_cuts_impl;
    const LEAGUE* league = resolve_league(league_id);
    if (league == nullptr)
        return;
    const int32_t size = league->rules_active_roster_limit != 0 ? league->rules_active_roster_limit : 25;
    const int32_t limit = league->rules_secondary_roster_limit;

    PTRARRAY candidates(64);
    // The groups stay as they are until the walk below is done.
    const GROUP_INDEX forty_man(forty_man_roster);
    const GROUP_INDEX active(active_roster);
    const GROUP_INDEX disabled(disabled_list);
    for (int32_t i = 0; i < player_list.count; ++i)
    {
        PLAYER* player = at(player_list, i);
        if (player == nullptr)
            continue;
        player->best_position_work = player->get_best_position();
        player->judged_overall_before_adjustment = player->team_values.overall_value;
        player->was_on_secondary = forty_man.contains(player->id) ? 1 : 0;
        player->was_on_active = active.contains(player->id) ? 1 : 0;
        player->is_on_dl = disabled.contains(player->id) ? 1 : 0;
        const TEAM* present = resolve_team(player->team_id);
        double k = player->get_keep_weight(league) + focus_term(this, player) + option_term(player, league);
        if (present != nullptr && present->level >= 4 && present->level <= 6)
            k -= 0.15;
        PLAYER_VALUES& v = player->team_values;
        v.overall_value = raise_judged_value(v.overall_value, k);
        v.offensive_value = raise_judged_value(v.offensive_value, k);
        v.pitching_value = raise_judged_value(v.pitching_value, k);

        const bool claimed_or_waiting = player->designated_for_assignment && player->is_on_waivers &&
                                        (player->claimed_team_id > 0 || player->days_on_waivers_left > 0);
        const bool injured_elsewhere = parent_team_id == 0 && player->injury_left > 0 &&
                                       player->team_id != team_id && !player->was_on_secondary;
        const bool blocked = league->historical_league && league->rules_block_fictional_players &&
                             player->historical_id.length() == 0;
        if (!player->is_on_dl60 && !claimed_or_waiting && !injured_elsewhere && !blocked)
            candidates.add(player);
        player->just_signed = 0;
        player->is_on_secondary = 0;
        player->selected_for_40_man = 0;
    }
    for (int32_t& slot : forty_man_roster)
        slot = 0;

    FORTY_MAN_BUILD build(this, league, candidates, size);
    build.first_pass();
    build.shape_passes();
    build.fill_to(size);
    build.protection_passes(limit);

    for (int32_t i = 0; i < candidates.count; ++i)
    {
        PLAYER* player = at(candidates, i);
        const bool now = player->selected_for_40_man != 0;
        const bool before = player->was_on_secondary != 0;
        const bool waivers = league->rules_waiver_period_length != 0;
        if (now && !before)
            add_transaction(roster_move_line("", player, " was placed on the 40-man roster.").c_str(), false, true);
        else if (before && !now && (!waivers || player->is_on_dl60 || player->is_on_waivers))
            add_transaction(roster_move_line("", player, " was removed from the 40-man roster.").c_str(), false, true);
        else if (!now && waivers && !player->is_on_dl60 && !player->is_on_waivers &&
                 (before || (player->contract.is_major && player->contract.get_salary(player->contract.current_year) > 0)))
        {
            const char* rest = before ? " was designated for assignment, placed on waivers and taken off the 40-man roster."
                                      : " was designated for assignment and placed on waivers.";
            add_transaction(roster_move_line("", player, rest).c_str(), player->was_on_active, true);
            designate_and_waive(player, player->options_used == 3 && !player->option_used_this_year);
        }
    }
}
