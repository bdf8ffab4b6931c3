// How a player weighs offers: what a contract is worth to him, how he answers an
// offer against his best one so far, and how often he hears one club out.
#include <algorithm>
#include <cstdint>

#include "model/database/database.h"
#include "model/players/contract_offer.h"
#include "model/players/contract_support.h"
#include "model/players/player.h"
#include "model/teams/team.h"
#include "model/world/league.h"
#include "util/random_numbers.h"

namespace player_offer_replies_impl
{
using namespace contract_support;

// The expected worth of an incentive over the contract's years: its chance between the
// sure threshold and the impossible one, fading with age from 32 on.
int64_t value_incentive(const PLAYER_CONTRACT& c, const PLAYER& player, int32_t threshold, int32_t bonus,
                        int32_t high, int32_t low)
{
    int32_t p;
    // The chance falls in a straight line: with high 220 and low 150, a threshold of 185 gives 50
    // percent. The division is reached only when high and low differ.
    if (threshold > high)
        p = 0;
    else if (threshold < low)
        p = 100;
    else
        p = high == low ? 100 : round_to_long((high - threshold) * 100.0 / (high - low));
    const int64_t b = static_cast<int64_t>(p) * bonus / 100;
    int64_t total = 0;
    for (int32_t k = 0; k < c.get_years(); ++k)
    {
        // Up to age 32 a year counts in full. At 34, a is 2 and three fifths of b remains.
        const int32_t a = player.age + k - 32;
        total += a < 0 ? b : round_to_long(b - std::min(a, 9) * b / 5.0);
    }
    return total;
}
} // namespace player_offer_replies_impl

// Sums the salaries, each later year weighing 3 points less, then adds incentives and caps the
// result. Three years at 1,000,000 give 1,000,000 + 970,000 + 940,000 = 2,910,000.
int32_t PLAYER_CONTRACT::get_value_to_player() const
{
    using namespace player_offer_replies_impl;
    const int32_t n = get_years();
    int64_t base = 0;
    for (int32_t k = 0; k < n; ++k)
        base += round_to_long((1.0 - 0.03 * k) * get_salary(k));
    PLAYER* player = db != nullptr ? db->get_player(player_id) : nullptr;
    // A one-sided team option takes back three quarters of the last salary. The n > 0 test keeps
    // the index from becoming -1.
    if (player != nullptr && last_year_team_option && !last_year_player_option && n > 0)
        base -= round_to_long(0.75 * get_salary(n - 1));
    const TEAM* team = find_team(contract_team_id);
    // Incentives depend on both the player and the club's league, so without either the salary
    // part alone is the answer.
    if (player == nullptr || team == nullptr)
        return static_cast<int32_t>(std::clamp<int64_t>(base, INT32_MIN, INT32_MAX));
    int64_t v = base;
    const int32_t c = player->get_ability_class();
    const bool pitcher = player->position == POSITION_PITCHER;
    if (mvp_bonus > 0 && !pitcher && c >= 5)
        v += static_cast<int64_t>(round_to_long(mvp_bonus * 2.0 * (c - 3) / 10.0)) * years / 5;
    if (cyyoung_bonus > 0 && pitcher && player->role == ROLE_STARTER && c >= 5)
        v += static_cast<int64_t>(round_to_long(cyyoung_bonus * 2.0 * (c - 3) / 10.0)) * years / 5;
    if (minimum_ip > 0 && pitcher)
    {
        const LEAGUE* top = find_league_with_parent(team->league_id);
        // With no league g is 0, so both bounds are 0 and any positive minimum lies above them:
        // the incentive adds nothing.
        const int32_t g = top != nullptr ? top->rules_schedule_games_per_team : 0;
        const bool starter = player->role == ROLE_STARTER;
        // The bounds scale with the schedule: over 81 games a starter's 220 and 150 become 110 and
        // 75.
        const int32_t high = round_to_long(g * (starter ? 220 : 80) / 162.0);
        const int32_t low = round_to_long(g * (starter ? 150 : 20) / 162.0);
        v += value_incentive(*this, *player, minimum_ip, minimum_ip_bonus, high, low);
    }
    if (minimum_pa > 0 && !pitcher)
    {
        const LEAGUE* league = find_club_league(team);
        const int32_t g = league != nullptr ? league->rules_schedule_games_per_team : 0;
        v += value_incentive(*this, *player, minimum_pa, minimum_pa_bonus, round_to_long(g * 600 / 162.0),
                             round_to_long(g * 200 / 162.0));
    }
    // Incentives may add at most a fifth to a contract worth over 2,000,000; smaller ones may
    // reach double the base through the next test. A base of 500,000 valued at 1,400,000 ends at
    // 1,000,000.
    if (v > 2000000 && v > round_to_long(1.2 * base))
        v = round_to_long(1.2 * base);
    if (v > 2 * base)
        v = 2 * base;
    return static_cast<int32_t>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX));
}

int32_t PLAYER::get_offer_patience(int32_t team_id)
{
    if (team_id != organization_id)
        return rate_team_attractiveness(team_id, false) / 10 + 4;
    // Morale of 40 gives 6, and every ten points move it by one: 60 gives 8.
    return 6 + round_to_long((calculate_morale() - 40) / 10.0);
}

// Resets the reply, settles the refusals and minor league offers that need no valuation, then
// compares values with the best offer. The first matching test decides, so their order matters.
void CONTRACT_OFFER::evaluate_reply(const CONTRACT_OFFER* best, OFFER_REPLY* reply) const
{
    using namespace player_offer_replies_impl;
    if (reply == nullptr)
        return;
    *reply = OFFER_REPLY();
    PLAYER* player = db != nullptr ? db->get_player(player_id) : nullptr;
    if (player == nullptr)
        return;
    const int32_t team = contract_team_id;
    if (offer_kind == CONTRACT_OFFER_EXTENSION)
    {
        if (!is_major)
        {
            if (player->contract.is_major || !player->would_accept_minor_league_contract(team, false))
                reply->reply_code = 3;
            else if (years < 3)
                reply->reply_code = 1;
            else
            {
                reply->reply_code = 2;
                reply->reply_length_wish = 2;
            }
            return;
        }
        // A major league extension that passes these three tests goes on to the comparison with
        // best.
        if (player->would_accept_minor_league_contract(team, false) && years < 3)
        {
            reply->reply_code = 1;
            return;
        }
        if (player->will_test_free_agency(team))
        {
            reply->reply_code = 10;
            return;
        }
        if (player->wants_no_trade_clause() && !no_trade)
        {
            reply->reply_code = 7;
            return;
        }
    }
    else if (!is_major)
    {
        if (!player->would_accept_minor_league_contract(team, false))
            reply->reply_code = 3;
        else if (best == nullptr)
            reply->reply_code = 1;
        else
        {
            const TEAM* own = find_team(team);
            const TEAM* other = find_team(best->contract_team_id);
            const LEAGUE* own_league = own != nullptr ? db->get_league(own->league_id) : nullptr;
            const LEAGUE* other_league = other != nullptr ? db->get_league(other->league_id) : nullptr;
            const int64_t mo = own_league != nullptr ? own_league->rules_minimum_salary : 0;
            const int64_t mq = other_league != nullptr ? other_league->rules_minimum_salary : 0;
            // The higher league minimum wins; on equal minimums another club must be strictly more
            // attractive, while the same club's new offer gets 1.
            if (mo != mq)
                reply->reply_code = mo > mq ? 1 : 3;
            else if (team != best->contract_team_id)
                reply->reply_code = player->rate_team_attractiveness(team, false) <=
                                            player->rate_team_attractiveness(best->contract_team_id, false)
                                        ? 3
                                        : 1;
            else
                reply->reply_code = 1;
        }
        return;
    }
    if (best == nullptr)
        return;

    int64_t vq = best->get_value_to_player();
    int64_t vo = get_value_to_player();
    const int64_t ao = get_years() > 0 ? vo / get_years() : 0;
    const int64_t aq = best->get_years() > 0 ? vq / best->get_years() : 0;
    // A five-year offer worth 40,000,000 to a 24-year-old averages 8,000,000, so it stops here
    // whatever best holds.
    if (player->age < 26 && years > 3 && ao < 12000000)
    {
        reply->reply_code = 2;
        reply->reply_length_wish = 2;
        return;
    }
    const int32_t d = get_years() - best->get_years();
    // Pays the shorter offer for its missing years, provided its yearly average is no lower. At
    // age 31 with three years the weight is 1.5 - 9 / 15 = 0.9, so two missing years at an initial
    // salary of 500,000 add 900,000.
    const auto credit = [&](int32_t shorter_team, int32_t shorter_years, int32_t extra) {
        const TEAM* club = find_team(shorter_team);
        const PLAYER_CONTRACT initial =
            make_initial_player_contract(player->id, club != nullptr ? club->league_id : 0, false);
        const double w = std::clamp(1.5 - (player->age - 25 + shorter_years) / 15.0, 0.3, 1.5);
        return static_cast<int64_t>(round_to_long(extra * static_cast<double>(initial.salary0) * w));
    };
    if (d >= 1 && aq >= ao)
        vq += credit(best->contract_team_id, best->get_years(), d);
    else if (d < 0 && aq <= ao)
        vo += credit(team, get_years(), -d);
    // The clause penalty goes into copies because the unpenalised values are needed again below to
    // tell why an offer lost.
    int64_t vq2 = vq;
    int64_t vo2 = vo;
    if (player->wants_no_trade_clause())
    {
        if (!best->no_trade)
            vq2 = round_to_long(0.85 * vq);
        if (!no_trade)
            vo2 = round_to_long(0.85 * vo);
    }
    // A tie goes to this offer only when it comes from the club that made the best one.
    if (vo2 > vq2 || (vo2 == vq2 && team == best->contract_team_id))
    {
        reply->reply_code = 1;
        return;
    }
    // Code 7 means the missing clause alone lost it: 10,000,000 without one counts as 8,500,000
    // and loses to 9,000,000 with one.
    reply->reply_code = vq < vo ? 7 : 2;
    reply->reply_length_wish = static_cast<int16_t>(std::clamp(d, -3, 1));
    const double x = vq2 != 0 ? static_cast<double>(vo2) / vq2 : 0.0;
    // An offer worth 8,000,000 against 10,000,000 has a ratio of 0.8 and gets -2.
    reply->reply_salary_verdict = x < 0.7 ? -3 : (x < 0.85 ? -2 : -1);
}
