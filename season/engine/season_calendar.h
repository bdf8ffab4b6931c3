#pragma once
// A league's calendar of dated events: the season (spring training, opening day, the
// weekly and monthly awards, roster expansion, the first-year player draft and its
// pool, the trading deadline, the end of the regular season, the all-star events and
// the playoffs) and the offseason up to the next opening day. Each routine first flags
// deleted the league's events of the types it lays out, so calling it again replaces
// the calendar rather than doubling it.
#include <cstdint>

class CALENDAR_DATE;
class LEAGUE;

// Lays out the season from the league's start_date to its last regular-season game.
// Schedule makers and editors pass (false, true), the turn of the season (false,
// false), the inaugural-draft setup of a new game (true, false).
void create_season_events(LEAGUE& league, bool with_spring_training, bool keep_draft_year);
// Lays out the offseason from tomorrow, moves start_date (and the all-star date with
// it) to next season's opening day (LEAGUE::get_opening_day) and lays out its
// preseason, spring training and first day.
void create_offseason_events(LEAGUE& league);

// Gives the date another year; 29 February becomes 28 February in a year without one
// (a plain change of year would leave the date without a day).
void set_year_keeping_day(CALENDAR_DATE& date, int16_t year);

// The work the season calendar asks of the drafts: the first-year player draft's pool
// rebuilt when its publication date has already passed. The default leaves the pool as
// it is; the drafts' code installs the real one, tests a recording fake.
class SEASON_CALENDAR_HOOKS
{
  public:
    virtual ~SEASON_CALENDAR_HOOKS() = default;
    virtual void build_draft_pool(LEAGUE&) {}
};
// Installs the hooks (null restores the default); answers the ones installed before.
SEASON_CALENDAR_HOOKS* install_season_calendar_hooks(SEASON_CALENDAR_HOOKS* hooks);
SEASON_CALENDAR_HOOKS& season_calendar_hooks();
