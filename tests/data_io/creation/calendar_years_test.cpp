// Fifty years of a league's calendar stay in their weeks: every preset league and a
// fictional league with its affiliate, built as the new game builds them, turn their
// season fifty times with the calendar alone (no game played). Each year does what the
// day step's events do to the dates: the offseason calendar the day after the last
// possible playoff game, then at the preseason the dates of the year moved on, the
// schedule laid out again (loaded from its file, or last season's shuffled) and the
// season's events. Opening day stays within three days of the first season's; a season
// that opens in spring ends its regular season before 10 October and its last possible
// playoff game falls before 5 November, every year.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "data_io/creation/league_structure.h"
#include "data_io/creation/preset_league.h"
#include "model/database/database.h"
#include "model/world/league.h"
#include "model/world/world.h"
#include "platform/calendar_date.h"
#include "season/engine/season_calendar.h"
#include "tests/common/recording_hooks.h"
#include "tests/common/test_support.h"
#include "tests/data_io/creation/preset_world_fixture.h"

namespace calendar_years_test
{
constexpr int32_t YEARS = 50;
constexpr int32_t PRESEASON_DAYS = 60;
constexpr int32_t PLAYOFF_GAP_DAYS = 2;

// Parents before their farm leagues, as the new-game screens build them.
constexpr int32_t BUILD_ORDER[] = {1,  10, 11, 20, 21, 22, 30, 31, 32, 33, 34, 40, 41, 50,
                                   51, 52, 53, 60, 2,  12, 4,  7,  5,  6,  61, 63, 64, 62};

// The day of a series' last possible game, counted from the day after the round
// starts, by its length (the longest of the playoffs' home-field formats).
int32_t last_series_day(int32_t best_of)
{
    switch (best_of)
    {
    case 1:
        return 1;
    case 3:
        return 5;
    case 5:
        return 7;
    case 7:
        return 10;
    default:
        return 13;
    }
}

// The last day a playoff game could be played: the first round's series are made on
// the day the playoffs begin, every later round's on the day after the round before
// ended.
CALENDAR_DATE last_playoff_day(const LEAGUE& league, const CALENDAR_DATE& regular_season_end)
{
    CALENDAR_DATE day = regular_season_end;
    day.add_days(PLAYOFF_GAP_DAYS);
    if (league.rules_disable_playoffs)
        return day;
    for (int32_t r = 0; r < league.playoffs.max_round && r < PLAYOFF_ROUNDS; ++r)
        day.add_days(last_series_day(league.playoffs.best_of[r]) + (r > 0 ? 1 : 0));
    return day;
}

// How many days the date lies from `first` once moved back by `years` years.
int32_t days_from(const CALENDAR_DATE& date, const CALENDAR_DATE& first, int32_t years)
{
    CALENDAR_DATE moved = date;
    set_year_keeping_day(moved, static_cast<int16_t>(date.get_year() - years));
    return std::abs(moved.is_before(first) ? first.get_days_since(moved) : moved.get_days_since(first));
}

std::string text(const CALENDAR_DATE& date)
{
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d", date.get_year(), date.get_month(), date.get_day());
    return buffer;
}

// What the preseason event does to the league's dates (the season's year, the dated
// rules moved on, the schedule and the season's events).
void start_preseason(WORLD& world, LEAGUE& league)
{
    league.season_year = world.date.get_year();
    set_year_keeping_day(league.roster_expand_date, static_cast<int16_t>(league.roster_expand_date.get_year() + 1));
    set_year_keeping_day(league.trade_deadline_date,
                         static_cast<int16_t>(league.trade_deadline_date.get_year() + 1));
    if (league.draft_date.is_before(world.date))
        set_year_keeping_day(league.draft_date, static_cast<int16_t>(league.draft_date.get_year() + 1));
    league.alter_schedule(true);
    create_season_events(league, false, false);
}

// Plays the league's calendar for fifty years; the failures name the league and year.
void play_calendar(WORLD& world, LEAGUE& league)
{
    const std::string name = league.abbr.c_str();
    CALENDAR_DATE first_opening;
    for (int32_t year = 0; year < YEARS; ++year)
    {
        const CALENDAR_DATE opening = league.start_date;
        const CALENDAR_DATE end = league.get_last_regular_season_date();
        const CALENDAR_DATE playoffs_end = last_playoff_day(league, end);
        if (year == 0)
            first_opening = opening;
        ASSERT_LE(days_from(opening, first_opening, year), 3)
            << name << " opens on " << text(opening) << ", its first season on " << text(first_opening);
        ASSERT_GT(end.get_days_since(opening), 30) << name << " " << text(opening) << " to " << text(end);
        const int8_t month = first_opening.get_month();
        if (month >= 3 && month <= 6)
        {
            CALENDAR_DATE october_10;
            october_10.set_date(10, 10, opening.get_year());
            CALENDAR_DATE november_5;
            november_5.set_date(5, 11, opening.get_year());
            ASSERT_TRUE(end.is_before(october_10)) << name << " ends its regular season on " << text(end);
            ASSERT_TRUE(playoffs_end.is_before(november_5))
                << name << " may play playoff games until " << text(playoffs_end);
        }
        // The season's turn: the all-star teams' announcement moves the all-star date on,
        // the offseason opens after the playoffs, the preseason sixty days before opening day.
        if (league.allstar_game && league.allstar_date.is_set())
            set_year_keeping_day(league.allstar_date, static_cast<int16_t>(league.allstar_date.get_year() + 1));
        world.date = playoffs_end;
        create_offseason_events(league);
        ASSERT_TRUE(world.date.is_before(league.start_date)) << name << " " << text(league.start_date);
        world.date = league.start_date;
        world.date.subtract_days(PRESEASON_DAYS);
        start_preseason(world, league);
    }
}

TEST(CalendarYears, FiftySeasonsOpenInTheSameWeekAndEndOnTime)
{
    RECORDING_HOOKS hooks;
    preset_world_fixture::PRESET_WORLD world(2008);
    std::filesystem::copy(kwel_test::source_folder() + "/data/schedules", world.paths.custom + "/schedules");
    DATABASE* saved_db = db;
    db = &world.database;
    WORLD& w = *world.database.world;

    w.date.set_date_and_time(1, 1, 2008, 0, 0, 0);
    std::vector<int32_t> ids(std::begin(BUILD_ORDER), std::end(BUILD_ORDER));
    for (int32_t id : BUILD_ORDER)
        ASSERT_NE(build_preset_league(&world.database, id), nullptr) << id;
    LEAGUE_STRUCTURE shape;
    shape.sub_league_count = 2;
    for (int32_t s = 0; s < 2; ++s)
    {
        shape.division_count[s] = 2;
        shape.team_count[s][0] = shape.team_count[s][1] = 4;
    }
    const int32_t fictional = world.database.create_fictional_league_structure(shape, 0, 1, 0, nullptr);
    ASSERT_NE(fictional, 0);
    const int32_t affiliate = world.database.create_fictional_league_structure(shape, fictional, 2, 0, nullptr);
    ASSERT_NE(affiliate, 0);
    ids.push_back(fictional);
    ids.push_back(affiliate);

    for (int32_t id : ids)
    {
        LEAGUE* league = world.database.get_league(id);
        ASSERT_NE(league, nullptr) << id;
        // As the world's creation makes the first season: its schedule from the start
        // date, then its events with spring training.
        w.date.set_date_and_time(1, 1, 2008, 0, 0, 0);
        league->season_year = 2008;
        w.generate_schedule(id, league->rules_schedule_games_per_team, league->start_date,
                            league->rules_schedule_typical_series, league->rules_schedule_balanced,
                            league->rules_schedule_inter_league, 0, false);
        create_season_events(*league, true, false);
        play_calendar(w, *league);
        // Each league alone keeps the world's lists short.
        league->delete_scheduled_games(-1);
        if (HasFatalFailure())
            break;
    }
    EXPECT_TRUE(hooks.errors.empty()) << hooks.errors.front();
    db = saved_db;
}
} // namespace calendar_years_test
