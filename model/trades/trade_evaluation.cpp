// How one side of a trade judges it: the strength its organisation could field before
// and after, in three views, weighted by the world's preference and the club's focus.
#include <cmath>

#include "model/database/database.h"
#include "model/players/player.h"
#include "model/players/player_contract.h"
#include "model/teams/team.h"
#include "model/trades/trade.h"
#include "model/trades/trade_strength_memory.h"
#include "model/world/league.h"
#include "model/world/world.h"
#include "util/random_numbers.h"

namespace trade_evaluation_impl
{
// The values below are compared as plain integers with league_state, pending event numbers,
// team_focus and indexes into position_value_avg, so they must stay in step with those fields.
constexpr int32_t STATE_OFFSEASON = 4;
constexpr int32_t EVENT_FREE_AGENT_FILING = 17;
constexpr int32_t FOCUS_WIN_NOW = 1;
constexpr int32_t FOCUS_REBUILDING = 2;
constexpr int32_t POSITION_AVERAGE_ALL = 0;
constexpr int32_t POSITION_AVERAGE_PICK_BASE = 5;

// The result of the strength comparison, before any veto.
struct STRENGTH_COMPARISON
{
    int32_t verdict = 0; // set when the comparison already decides (-3, -9, 5)
    bool decided = false;
    // Weighted strength after the trade divided by that before it: 1.0 is even, above 1.0 a gain.
    // It means nothing when decided is set with a negative verdict.
    double ratio = 0.0;
};

// Empty slots hold 0 and do not count. The array must have TRADE_PLAYERS_PER_SIDE entries.
int32_t count_players(const int32_t* slots)
{
    int32_t n = 0;
    for (int32_t i = 0; i < TRADE_PLAYERS_PER_SIDE; ++i)
        n += slots[i] > 0 ? 1 : 0;
    return n;
}

// Settles the trade at once with -3 when the database, club or league cannot be found, -9 when a
// received player is not allowed, and 5 when cash comes in and no view falls. Otherwise only the
// ratio is filled in, and evaluate still has its vetoes and bands to apply.
STRENGTH_COMPARISON compare_strength(const TRADE& trade, int32_t side)
{
    STRENGTH_COMPARISON out;
    const int32_t other = 1 - side;
    TEAM* team = db != nullptr ? db->get_team(trade.team_ids[side]) : nullptr;
    LEAGUE* league = team != nullptr ? db->get_league(team->league_id) : nullptr;
    if (team == nullptr || league == nullptr)
    {
        out.verdict = -3;
        out.decided = true;
        return out;
    }
    team->build_organization_player_list();
    PTRARRAY organisation(50);
    for (int32_t i = 0; i < team->player_list.count; ++i)
        organisation.add(team->player_list.items[i]);
    // The memory is optional; without one the strengths are computed on each call. A remembered
    // entry is used without comparing it with the list just built, so it has to match the club's
    // present organisation. The after strengths are not stored, because they depend on this trade.
    TRADE_STRENGTH_MEMORY* memory = installed_trade_strength_memory();
    TRADE_STRENGTH_MEMORY::STRENGTHS before_strengths{};
    if (memory == nullptr || !memory->find(team->team_id, &before_strengths))
    {
        before_strengths = team->compute_team_strengths(&organisation);
        if (memory != nullptr)
            memory->store(team->team_id, before_strengths);
    }
    const double b0 = before_strengths[0];
    const double b1 = before_strengths[1];
    const double b2 = before_strengths[2];

    PTRARRAY after(50);
    for (int32_t i = 0; i < organisation.count; ++i)
    {
        const PLAYER* p = static_cast<const PLAYER*>(organisation.items[i]);
        if (!trade.lists_player(p->id))
            after.add(organisation.items[i]);
    }
    for (int32_t id : trade.player_ids[other])
    {
        if (id <= 0)
            continue;
        PLAYER* p = db->get_player(id);
        if (p == nullptr)
            continue;
        after.add(p);
        // The first disallowed player ends the comparison, before the costlier after strengths are
        // computed.
        if (!league->is_player_allowed(id, team->team_id, false))
        {
            out.verdict = -9;
            out.decided = true;
            return out;
        }
    }
    const TRADE_STRENGTH_MEMORY::STRENGTHS after_strengths = team->compute_team_strengths(&after);
    // a0 and a2 stay changeable because cash is added to the first view and draft picks to the
    // third.
    double a0 = after_strengths[0];
    const double a1 = after_strengths[1];
    double a2 = after_strengths[2];

    const int32_t n = count_players(trade.player_ids[other]) - count_players(trade.player_ids[side]);
    // What a first-round pick is worth; later rounds divide it by the round number. With averages
    // of 100 and 75 it is 175 - 75 = 100: giving a fourth-round pick costs 25, while receiving one
    // adds 95 / 4, rounded to 24.
    const int32_t pick_value = round_to_long(1.75 * league->position_value_avg[POSITION_AVERAGE_ALL]) -
                               league->position_value_avg[POSITION_AVERAGE_PICK_BASE];
    // A value of zero or less would turn picks into burdens, so picks then count nothing. Inside,
    // round 0 is an empty slot and must be skipped before the division.
    if (pick_value > 0)
        for (int32_t k = 0; k < TRADE_PICKS_PER_SIDE; ++k)
        {
            if (const int32_t r = trade.draft_pick_rounds[side][k]; r != 0)
                a2 -= round_to_long(static_cast<double>(pick_value) / r);
            if (const int32_t r = trade.draft_pick_rounds[other][k]; r != 0)
                a2 += round_to_long(0.95 * pick_value / r);
        }
    // Net cash received, negative when this side pays. Widening before the subtraction keeps large
    // amounts from overflowing.
    const int64_t m = static_cast<int64_t>(trade.cash[other]) - trade.cash[side];
    const int64_t floor_amount = league->rules_player_salary0;
    // Without a reference salary there is no scale to value cash on: it counts nothing.
    if ((m > floor_amount || -m > floor_amount) && league->rules_player_salary4 != 0)
    {
        // Paying weighs three times as much as receiving. With a net of 3,000,000, a reference
        // salary of 1,000,000 and an average of 100, v starts at 300: received it adds 20, paid it
        // takes off 60.
        double v = static_cast<double>(m) * league->position_value_avg[POSITION_AVERAGE_PICK_BASE] /
                   league->rules_player_salary4;
        v /= m < 0 ? 5.0 : 15.0;
        a0 += round_to_long(v);
    }
    // Any net cash will do here, even an amount too small to have changed a0. The test comes
    // before the roster spot adjustment, and its verdict of 5 bypasses every later veto in
    // evaluate.
    if (m >= 1 && a0 >= b0 && a1 >= b1 && a2 >= b2)
    {
        out.verdict = 5;
        out.decided = true;
        out.ratio = 1.0;
        return out;
    }
    // The first player of any imbalance is free. Receiving three more than are given makes spots 2
    // and adds 200 to the first view; giving three more takes 200 off.
    const int32_t spots = n > 0 ? n - 1 : (n < 0 ? n + 1 : 0);
    const double a0_spots = a0 + 100.0 * spots;

    const int32_t preference = db->world != nullptr ? db->world->trading_preference : 0;
    // A higher preference shifts weight from the first view to the other two: 0 gives 2.5, 1.5 and
    // 0.7, while 2 gives 1.9, 1.9 and 1.0. The focus then scales the first and third in opposite
    // directions and leaves w alone.
    double z = 2.5 - 0.3 * preference;
    const double w = 1.5 + 0.2 * preference;
    double f = 0.7 + 0.15 * preference;
    if (team->team_focus == FOCUS_REBUILDING)
    {
        z *= 0.5;
        f *= 2.0;
    }
    else if (team->team_focus == FOCUS_WIN_NOW)
    {
        z *= 1.5;
        f *= 0.5;
    }
    const TEAM* other_team = db->get_team(trade.team_ids[other]);
    const int32_t difficulty = db->world != nullptr ? db->world->trading_difficulty : 0;
    // Dealing with a human club shrinks the ratio as difficulty rises. At difficulty 5 the factor
    // is 0.965, so an otherwise even trade lands in band -3.
    const double x = other_team != nullptr && other_team->human_team ? 1.0 - 0.007 * difficulty : 1.0;
    const double before = z * b0 + w * b1 + f * b2;
    const double after_sum = z * a0_spots + w * a1 + f * a2;
    // An organisation with nothing to rate before cannot be made worse: any gain is a
    // clear one, and nothing gained is merely even.
    if (before <= 0.0)
        out.ratio = after_sum > 0.0 ? 2.0 : 1.0;
    else
        out.ratio = x * after_sum / before;
    // A NaN would fail every comparison in band_ratio, so it is turned into an even ratio here.
    if (!std::isfinite(out.ratio))
        out.ratio = 1.0;
    return out;
}

// Step 13's contract vetoes for the received players; 0 when none applies.
int32_t find_contract_veto(const TRADE& trade, int32_t side, TEAM* team, LEAGUE* league)
{
    for (int32_t id : trade.player_ids[1 - side])
    {
        if (id <= 0)
            continue;
        PLAYER* p = db->get_player(id);
        if (p == nullptr)
            continue;
        const PLAYER_CONTRACT market = calculate_market_contract(id, league->league_id, false);
        const int32_t years = market.get_years();
        // A market contract of zero years gives m = 0, which leaves only the salary gap to decide
        // the test below.
        const int32_t m =
            years > 0 ? round_to_long(static_cast<double>(market.get_total_value()) / years) : 0;
        const int64_t s = p->contract.is_major ? p->contract.get_salary(p->contract.current_year) : 0;
        const int64_t gap = s - m;
        // Overpaid needs both a multiple and a gap. A salary of 4,000,000 against a market value
        // of 400,000 misses the 5,000,000 gap but passes the second test: 3,200,000 is less, and
        // the gap is 3,600,000.
        if ((5LL * m < s && gap > 5000000) || (8LL * m < s && gap > 3000000))
            return -6;
        // A player in his last contract year without an extension is refused late in the season.
        // With 162 games the limit is 129.6, rounded to 130, so it applies from game 131.
        if (league->is_free_agency_eligible(id) && p->contract.years - p->contract.current_year == 1 &&
            p->contract_extension.years == 0 &&
            team->record.g > round_to_long(0.8 * league->rules_schedule_games_per_team))
        {
            if (league->league_state <= 1)
                continue;
            if (league->league_state == STATE_OFFSEASON)
            {
                // In the offseason the veto lasts only while the filing event is still pending for
                // this league.
                if (db->world != nullptr &&
                    db->world->has_pending_event(EVENT_FREE_AGENT_FILING, league->league_id))
                    return -8;
                continue;
            }
            return -8;
        }
    }
    return 0;
}

// The order matters: the outermost bands are tested first on each side. 1.02 gives 3, 1.0005 gives
// 0, 0.995 gives -1 and 0.96 gives -3. Exactly 1.0 falls through to -1.
int32_t band_ratio(double r)
{
    if (r > 1.07)
        return 5;
    if (r > 1.03)
        return 4;
    if (r > 1.015)
        return 3;
    if (r > 1.007)
        return 2;
    if (r > 1.001)
        return 1;
    if (r < 0.93)
        return -5;
    if (r < 0.95)
        return -4;
    if (r < 0.985)
        return -3;
    if (r < 0.99)
        return -2;
    if (r > 1.0)
        return 0;
    return -1;
}
} // namespace trade_evaluation_impl

// The ratio without the trade status and contract vetoes or the bands. 0.0 stands for an invalid
// side or a refusal by compare_strength.
double TRADE::rate_strength_ratio(int32_t side) const
{
    using namespace trade_evaluation_impl;
    if (side < 0 || side > 1)
        return 0.0;
    const STRENGTH_COMPARISON c = compare_strength(*this, side);
    return c.decided && c.verdict != 5 ? 0.0 : c.ratio;
}

int32_t TRADE::evaluate(int32_t side) const
{
    using namespace trade_evaluation_impl;
    if (side < 0 || side > 1)
        return -3;
    const STRENGTH_COMPARISON c = compare_strength(*this, side);
    if (c.decided)
        return c.verdict;
    const double r = c.ratio;
    // A player of this side with trade_status 1 blocks the deal unless the ratio reaches 1.015. db
    // is not null here, since compare_strength would have decided -3.
    if (r < 1.015)
        for (int32_t id : player_ids[side])
            if (const PLAYER* p = id > 0 ? db->get_player(id) : nullptr; p != nullptr && p->trade_status == 1)
                return -7;
    // Both lookups already succeeded in compare_strength, so the pointers are used unchecked.
    TEAM* team = db->get_team(team_ids[side]);
    LEAGUE* league = db->get_league(team->league_id);
    // A gain of 1.01 or more outweighs a bad contract, so the vetoes are not even looked up then.
    if (r < 1.01 && league->rules_financials)
        if (const int32_t veto = find_contract_veto(*this, side, team, league); veto != 0)
            return veto;
    return band_ratio(r);
}
