// The league's season calendar: the start date, the end of the regular season, and
// the code by which pre-defined schedule files are matched to the league's structure.
#include "model/database/database.h"
#include "model/world/division.h"
#include "model/world/league.h"
#include "model/world/scheduled_game.h"
#include "model/world/sub_league.h"
#include "model/world/world.h"

namespace league_calendar_impl
{
constexpr int32_t FIRST_WEEKDAY = 1; // Sunday
constexpr int32_t LAST_WEEKDAY = 7;  // Saturday

int32_t count_division_teams(const SUB_LEAGUE* sub_league)
{
    int32_t total = 0;
    for (int32_t j = 0; j < sub_league->divisions.count; ++j)
    {
        const DIVISION* division = sub_league->get_division(j);
        if (division != nullptr)
            total += division->teams.count;
    }
    return total;
}

void append_sub_league_code(KWEL_STRING& code, const SUB_LEAGUE* sub_league, int32_t number)
{
    code.append("SL").append_long(number).append("_");
    int32_t division_number = 0;
    for (int32_t j = 0; j < sub_league->divisions.count; ++j)
    {
        const DIVISION* division = sub_league->get_division(j);
        if (division == nullptr)
            continue;
        ++division_number;
        code.append("D").append_long(division_number).append("_");
        code.append("T").append_long(division->teams.count).append("_");
    }
}
} // namespace league_calendar_impl

void LEAGUE::correct_preferred_start_day()
{
    if (rules_schedule_preferred_start_day < league_calendar_impl::FIRST_WEEKDAY)
        rules_schedule_preferred_start_day = league_calendar_impl::FIRST_WEEKDAY;
    else if (rules_schedule_preferred_start_day > league_calendar_impl::LAST_WEEKDAY)
        rules_schedule_preferred_start_day = league_calendar_impl::LAST_WEEKDAY;
}

void LEAGUE::align_start_date()
{
    start_date.set_date_and_time(preferred_start_date.get_day(), preferred_start_date.get_month(),
                                 preferred_start_date.get_year(), preferred_start_date.get_hour(),
                                 preferred_start_date.get_minute(), preferred_start_date.get_second());
    if (!rules_schedule_force_start_day || !start_date.is_set())
        return;
    int32_t wanted = rules_schedule_preferred_start_day;
    if (wanted < league_calendar_impl::FIRST_WEEKDAY || wanted > league_calendar_impl::LAST_WEEKDAY)
        return;
    // Every weekday comes round within a week, so six steps always reach it.
    for (int32_t step = 0; step < 7 && start_date.get_day_of_week() != wanted; ++step)
        start_date.add_days(1);
}

CALENDAR_DATE LEAGUE::get_opening_day(int16_t year) const
{
    using namespace league_calendar_impl;
    const CALENDAR_DATE& base = preferred_start_date.is_set() ? preferred_start_date : start_date;
    CALENDAR_DATE day;
    if (!base.is_set())
        return start_date;
    day.set_date_and_time(base.get_day(), base.get_month(), base.get_year(), start_date.get_hour(),
                          start_date.get_minute(), start_date.get_second());
    const int32_t wanted = rules_schedule_preferred_start_day;
    const bool forced = rules_schedule_force_start_day && wanted >= FIRST_WEEKDAY && wanted <= LAST_WEEKDAY;
    if (forced)
        for (int32_t step = 0; step < 7 && day.get_day_of_week() != wanted; ++step)
            day.add_days(1);
    if (day.get_year() == year)
        return day;
    // The first season's day and month in the year asked; 29 February becomes 28 February
    // in a year without one.
    int8_t day_of_month = day.get_day();
    if (day.get_month() == 2 && day_of_month == 29 && get_days_in_month(2, year) < 29)
        day_of_month = 28;
    day.set_date_and_time(day_of_month, day.get_month(), year, day.get_hour(), day.get_minute(), day.get_second());
    if (!forced)
        return day;
    const int32_t ahead = (wanted - day.get_day_of_week() + 7) % 7;
    if (ahead <= 3)
        day.add_days(ahead);
    else
        day.subtract_days(7 - ahead);
    return day;
}

CALENDAR_DATE LEAGUE::get_last_regular_season_date() const
{
    CALENDAR_DATE result;
    result.set_date_and_time(start_date.get_day(), start_date.get_month(), start_date.get_year(), start_date.get_hour(),
                             start_date.get_minute(), start_date.get_second());
    if (db == nullptr || db->world == nullptr)
        return result;
    const PTRARRAY& games = db->world->scheduled_games;
    for (int32_t i = 0; i < games.count; ++i)
    {
        const SCHEDULED_GAME* game = static_cast<const SCHEDULED_GAME*>(games.items[i]);
        if (game == nullptr || game->deleted || game->league_id != league_id || game->game_type != 0)
            continue;
        CALENDAR_DATE day;
        day.set_date_and_time(static_cast<int8_t>(game->day), static_cast<int8_t>(game->month), game->year, 0, 0, 0);
        if (day.is_after(result))
            result = day;
    }
    return result;
}

KWEL_STRING LEAGUE::get_schedule_file_code(int32_t sub_league_index) const
{
    KWEL_STRING code;
    code.append(rules_schedule_inter_league ? "ILY_" : "ILN_");
    code.append(rules_schedule_balanced ? "BGY_" : "BGN_");
    code.append("G").append_long(static_cast<uint16_t>(rules_schedule_games_per_team)).append("_");

    if (!rules_schedule_balanced || (sub_leagues.count > 1 && sub_league_index == -1))
    {
        for (int32_t i = 0; i < sub_leagues.count; ++i)
        {
            if (sub_league_index != -1 && i != sub_league_index)
                continue;
            const SUB_LEAGUE* sub_league = get_sub_league(i);
            if (sub_league != nullptr)
                league_calendar_impl::append_sub_league_code(code, sub_league, i + 1);
        }
    }
    else if (sub_league_index >= -1)
    {
        int32_t index = sub_league_index;
        if (index == -1 || index >= sub_leagues.count)
            index = 0;
        const SUB_LEAGUE* sub_league = get_sub_league(index);
        if (sub_league != nullptr)
            code.append("T").append_long(league_calendar_impl::count_division_teams(sub_league)).append("_");
    }
    code.append("C_");
    return code;
}

KWEL_STRING LEAGUE::get_schedule_file_prefix(KWEL_STRING& file_name)
{
    file_name.to_lower();
    int32_t at = file_name.find("_c_");
    if (at < 0)
        return KWEL_STRING();
    return file_name.substring(0, at + 2);
}
