// A league's computer trading for the day.
#include "model/database/database.h"
#include "model/world/league.h"
#include "model/world/world.h"
#include "util/random_numbers.h"

namespace league_computer_trades_impl
{
constexpr uint8_t STATE_PLAYOFFS = 3;
// The winter meetings add this many rounds to the day's trade search.
constexpr int32_t WINTER_MEETING_ROUNDS = 7;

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
    days_until_deadline = -1;
    if (!trading_deadline)
        days_until_deadline = count_days_until_trade_deadline(db->world->date, trade_deadline_date);
    // When searches_trades_today, the day's trade search (its breadth by the world's
    // ai_trading_frequency) runs get_trade_search_rounds(days_until_deadline,
    // winter_meetings) rounds here once trades are built; the count is drawn only then.
    // Then the database's trades are visited: stale and impossible offers are deleted,
    // and computer clubs answer the proposals made to them.
}
