// A league's computer trading for the day.
#include "model/database/database.h"
#include "model/players/player.h"
#include "model/teams/team.h"
#include "model/trades/trade.h"
#include "model/trades/trade_news_hooks.h"
#include "model/trades/trade_search.h"
#include "model/world/hall_of_fame_totals_scope.h"
#include "model/world/league.h"
#include "model/world/world.h"
#include "util/random_numbers.h"

namespace league_computer_trades_impl
{
constexpr uint8_t STATE_PLAYOFFS = 3;
// The winter meetings add this many rounds to the day's trade search.
constexpr int32_t WINTER_MEETING_ROUNDS = 7;
// Trades nobody finished, and computer proposals a human left unanswered, last this long.
constexpr int32_t TRADE_LIFETIME_DAYS = 14;
// Close to the deadline every proposal is answered on the day.
constexpr int32_t ANSWER_AT_ONCE_DAYS = 14;

// Players and picks of both sides, and one for each side that adds cash.
int32_t count_items(const TRADE& trade)
{
    int32_t items = 0;
    for (int32_t side = 0; side < 2; ++side)
    {
        for (int32_t id : trade.player_ids[side])
            items += id > 0 ? 1 : 0;
        for (int32_t round : trade.draft_pick_rounds[side])
            items += round != 0 ? 1 : 0;
        items += trade.cash[side] != 0 ? 1 : 0;
    }
    return items;
}

bool players_still_with_their_sides(const TRADE& trade)
{
    for (int32_t side = 0; side < 2; ++side)
        for (int32_t id : trade.player_ids[side])
        {
            if (id == 0)
                continue;
            const PLAYER* p = db->get_player(id);
            if (p == nullptr || p->organization_id != trade.team_ids[side])
                return false;
        }
    return true;
}

bool is_older_than(const TRADE& trade, const CALENDAR_DATE& now, int32_t days)
{
    return trade.date.is_set() && now.get_days_since(trade.date) > days;
}

// The computer's answer to a proposal that waited long enough: accepted deals of two
// computer clubs are made at once; a human proposer hears the answer.
void answer_proposal(TRADE* trade, TEAM* proposer)
{
    trade->answered = 1;
    const bool accepted = trade->evaluate(1) >= 0;
    trade->accepted = accepted ? 1 : 0;
    const bool human_proposer = proposer != nullptr && proposer->human_team;
    if (human_proposer)
    {
        trade_news_hooks().send_trade_answer(trade, accepted);
        return;
    }
    if (accepted)
        trade->execute();
    else
        trade->deleted = 1;
}

void visit_trade(LEAGUE& league, TRADE* trade, const CALENDAR_DATE& now)
{
    const bool proposal = trade->submitted && !trade->answered;
    if (!proposal)
    {
        if (!trade->answered && !trade->waiting_for_waivers &&
            (is_older_than(*trade, now, TRADE_LIFETIME_DAYS) || trade->is_stale()))
            trade->deleted = 1;
        return;
    }
    if (!players_still_with_their_sides(*trade))
    {
        trade->deleted = 1;
        trade_news_hooks().send_trade_withdrawn(trade);
        return;
    }
    TEAM* proposer = db->get_team(trade->team_ids[0]);
    TEAM* receiver = db->get_team(trade->team_ids[1]);
    const TEAM* home = proposer != nullptr ? proposer : receiver;
    if (home == nullptr || home->league_id != league.league_id)
        return;
    if (receiver == nullptr)
    {
        trade->deleted = 1;
        return;
    }
    if (receiver->human_team)
    {
        // The computer's proposal says it stands for two weeks; then it lapses.
        if (trade->computer_proposal && is_older_than(*trade, now, TRADE_LIFETIME_DAYS))
        {
            trade->deleted = 1;
            trade_news_hooks().send_trade_withdrawn(trade);
        }
        return;
    }
    const int32_t waited = trade->days_pending;
    if (proposer != nullptr && proposer->league_id == league.league_id)
        ++trade->days_pending;
    const bool deadline_close = league.days_until_deadline >= 0 && league.days_until_deadline <= ANSWER_AT_ONCE_DAYS;
    if (deadline_close || waited >= count_items(*trade) / 2)
        answer_proposal(trade, proposer);
}

CALENDAR_DATE day_of(const CALENDAR_DATE& date)
{
    CALENDAR_DATE day;
    day.set_date(date.get_day(), date.get_month(), date.get_year());
    return day;
}
} // namespace league_computer_trades_impl

int32_t count_days_until_trade_deadline(const CALENDAR_DATE& now, const CALENDAR_DATE& deadline)
{
    using namespace league_computer_trades_impl;
    if (!deadline.is_set() || day_of(deadline).is_before(day_of(now)))
        return -1;
    // The steps of one day from now until now is no longer before the deadline.
    int32_t days = deadline.get_days_since(now);
    if (days < 0)
        days = 0;
    CALENDAR_DATE reached = now;
    reached.add_days(days);
    if (reached.is_before(deadline))
        ++days;
    return days;
}

int32_t get_trade_search_rounds(int32_t days_until_deadline, bool winter_meetings)
{
    using namespace league_computer_trades_impl;
    int32_t rounds;
    // The closer the deadline, the busier the phones.
    switch (days_until_deadline)
    {
    case 1:
        rounds = 20;
        break;
    case 2:
        rounds = 15;
        break;
    case 3:
    case 4:
        rounds = 10;
        break;
    case 5:
    case 6:
        rounds = 5;
        break;
    case 7:
        rounds = 3;
        break;
    default:
        rounds = get_random_number(2) - 1;
        break;
    }
    if (winter_meetings)
        rounds += WINTER_MEETING_ROUNDS;
    return rounds;
}

bool searches_trades_today(const LEAGUE& league)
{
    using namespace league_computer_trades_impl;
    return league.rules_trading && league.league_state != STATE_PLAYOFFS &&
           (!league.trading_deadline || league.rules_waiver_period_length != 0) && league.days_until_deadline != 0;
}

void LEAGUE::process_computer_trades()
{
    if (!rules_trading || db == nullptr || db->world == nullptr)
        return;
    // No game is played while the clubs trade: each offer weighs both organisations'
    // strength, and with it the careers of their veterans, again and again; a career is
    // totalled again only when his lines changed (a trade moves players and contracts,
    // as the daily signings do under the same hold, and writes no season line).
    const HALL_OF_FAME_TOTALS_SCOPE careers;
    days_until_deadline = -1;
    if (!trading_deadline)
        days_until_deadline = count_days_until_trade_deadline(db->world->date, trade_deadline_date);
    if (searches_trades_today(*this))
    {
        // The count is drawn only on a searching day, so other days keep their draws.
        const int32_t rounds = get_trade_search_rounds(days_until_deadline, winter_meetings);
        if (rounds > 0)
        {
            TRADE_SEARCH search;
            if (search.prepare(league_id))
                for (int32_t round = 0; round < rounds; ++round)
                    search.run_round();
            last_trade_search_evaluations = search.evaluations;
            last_trade_search_candidates = search.candidates;
        }
    }
    visit_trades();
}

void LEAGUE::visit_trades()
{
    using namespace league_computer_trades_impl;
    if (db == nullptr || db->world == nullptr)
        return;
    const CALENDAR_DATE now = db->world->date;
    // Executing a trade deletes others but never adds one while the list is walked.
    for (int32_t i = 0; i < db->trades.count; ++i)
    {
        TRADE* trade = static_cast<TRADE*>(db->trades.items[i]);
        if (trade != nullptr && !trade->deleted)
            visit_trade(*this, trade, now);
    }
}
