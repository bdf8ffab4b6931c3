// The calendar orders of games and league events, and leagues by level.
#include "model/world/world_comparators.h"

#include "model/people/person_comparators.h"
#include "model/world/league.h"
#include "model/world/league_event.h"
#include "model/world/scheduled_game.h"
#include "platform/calendar_date.h"

namespace world_comparators_impl
{
int32_t day_key(int32_t year, int32_t month, int32_t day)
{
    return year * 10000 + month * 100 + day;
}

int32_t game_day(const SCHEDULED_GAME* game)
{
    return day_key(game->year, game->month, game->day);
}

bool has_date(const SCHEDULED_GAME* game)
{
    return game->day != 0 && game->month != 0 && game->year != 0;
}

int32_t date_day(const CALENDAR_DATE& date)
{
    return day_key(date.get_year(), date.get_month(), date.get_day());
}
} // namespace world_comparators_impl

int32_t compare_games_by_date(const void* a, const void* b, int32_t ascending)
{
    using namespace world_comparators_impl;
    const auto* x = static_cast<const SCHEDULED_GAME*>(a);
    const auto* y = static_cast<const SCHEDULED_GAME*>(b);
    if (!has_date(x) || !has_date(y))
        return 0;
    const int32_t result = compare_keys(game_day(x), game_day(y), ascending);
    if (result != 0)
        return result;
    return compare_keys(static_cast<uint16_t>(x->time), static_cast<uint16_t>(y->time), ascending);
}

int32_t compare_games_by_day(const void* a, const void* b, int32_t)
{
    using namespace world_comparators_impl;
    return compare_keys(game_day(static_cast<const SCHEDULED_GAME*>(a)),
                        game_day(static_cast<const SCHEDULED_GAME*>(b)), 1);
}

int32_t compare_events_by_date(const void* a, const void* b, int32_t ascending)
{
    using namespace world_comparators_impl;
    return compare_keys(date_day(static_cast<const LEAGUE_EVENT*>(a)->start_date),
                        date_day(static_cast<const LEAGUE_EVENT*>(b)->start_date), ascending);
}

int32_t compare_leagues_by_level(const void* a, const void* b, int32_t ascending)
{
    return compare_keys(static_cast<const LEAGUE*>(a)->league_level,
                        static_cast<const LEAGUE*>(b)->league_level, ascending);
}
