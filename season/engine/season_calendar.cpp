// The season and offseason calendars of a league.
#include "season/engine/season_calendar.h"

#include <iterator>

#include "model/database/database.h"
#include "model/trades/draft.h"
#include "model/world/league.h"
#include "model/world/league_event.h"
#include "model/world/world.h"
#include "platform/calendar_date.h"
#include "platform/kwel_string.h"
#include "platform/translation.h"
#include "season/engine/allstar_game.h"
#include "util/date_texts.h"
#include "util/log_file.h"

namespace season_calendar_impl
{
constexpr int32_t MONDAY = 2;
constexpr int32_t SPRING_TRAINING_DAYS = 30;
// Both lead times count back from opening day: for 1 April 2026 the preseason begins on 31 January
// and spring training on 2 March.
constexpr int32_t PRESEASON_DAYS = 60;
constexpr int32_t PLAYOFF_GAP_DAYS = 2;
constexpr int8_t LOG_DATE_FORM = 2; // month-day-year

// Cleared for one league before its season is laid out, so that a moved start, draft or deadline
// date leaves no event of these types on the old day.
constexpr int32_t SEASON_TYPES[] = {
    LEAGUE_EVENT_REGULAR_SEASON_BEGINS,   LEAGUE_EVENT_PLAYOFFS_BEGIN,       LEAGUE_EVENT_PLAYER_OF_THE_WEEK,
    LEAGUE_EVENT_PITCHER_OF_THE_MONTH,    LEAGUE_EVENT_BATTER_OF_THE_MONTH,  LEAGUE_EVENT_ROOKIE_OF_THE_MONTH,
    LEAGUE_EVENT_REGULAR_SEASON_ENDS,     LEAGUE_EVENT_ROSTER_EXPANSION,     LEAGUE_EVENT_TRADING_DEADLINE,
    LEAGUE_EVENT_FIRST_YEAR_PLAYER_DRAFT, LEAGUE_EVENT_DRAFT_POOL_PUBLISHED,
};

// The first day of next season is replaced too: laid out twice, it would open the
// season twice.
constexpr int32_t OFFSEASON_TYPES[] = {
    LEAGUE_EVENT_REGULAR_SEASON_BEGINS,
    LEAGUE_EVENT_RULE_5_DRAFT,
    LEAGUE_EVENT_SALARY_ARBITRATION,
    LEAGUE_EVENT_WINTER_MEETINGS_START,
    LEAGUE_EVENT_WINTER_MEETINGS_END,
    LEAGUE_EVENT_SPRING_TRAINING,
    LEAGUE_EVENT_PRESEASON,
    LEAGUE_EVENT_OFFSEASON,
    LEAGUE_EVENT_FREE_AGENCY_FILING,
    LEAGUE_EVENT_UNUSED_21,
    LEAGUE_EVENT_HITTER_AWARD,
    LEAGUE_EVENT_PITCHER_AWARD,
    LEAGUE_EVENT_ROOKIE_AWARD,
    LEAGUE_EVENT_DEFENSE_AWARD,
    LEAGUE_EVENT_ALLSTAR_GAME,
    LEAGUE_EVENT_ALLSTAR_TEAMS_ANNOUNCED,
};

SEASON_CALENDAR_HOOKS default_hooks;
// Never null: it points to default_hooks until others are installed, and a null install brings it
// back there, so callers use it unchecked.
SEASON_CALENDAR_HOOKS* hooks = &default_hooks;

void add(WORLD& world, const LEAGUE& league, const CALENDAR_DATE& when, int32_t type, const KWEL_STRING& name)
{
    world.add_event(when, type, league.league_id, name.c_str());
}

// "<year> <translated text>".
KWEL_STRING year_text(int32_t year, const char* text)
{
    KWEL_STRING name;
    name.append_long(year).append(" ").append(translate(text));
    return name;
}

KWEL_STRING plain_text(const char* text)
{
    return KWEL_STRING(translate(text));
}

KWEL_STRING abbr_text(const LEAGUE& league, const char* text)
{
    KWEL_STRING name(league.abbr);
    name.append(" ").append(translate(text));
    return name;
}

void log_line(const char* tag, const LEAGUE& league, const KWEL_STRING& rest)
{
    KWEL_STRING line("League = ");
    line.append(league.name).append(rest);
    add_to_log_file(tag, line.c_str());
}

// Works on a copy because add_days changes the date it is called on; callers keep their own date
// unmoved.
CALENDAR_DATE plus_days(const CALENDAR_DATE& date, int32_t days)
{
    CALENDAR_DATE moved = date;
    moved.add_days(days);
    return moved;
}

// Walks day by day from the day after the cursor up to and including the end, and leaves the
// caller's cursor where the walk stopped. The opening day itself gets no award.
void add_award_events(WORLD& world, const LEAGUE& league, CALENDAR_DATE& cursor, const CALENDAR_DATE& end)
{
    int32_t days_since_weekly = 0;
    int32_t days_since_monthly = 0;
    // A date without a day never moves on: a league without a start date has no awards.
    if (!cursor.is_set())
        return;
    while (cursor.is_before(end))
    {
        cursor.add_days(1);
        ++days_since_weekly;
        ++days_since_monthly;
        // The first Monday counts only if at least five days have passed: after a Thursday opening
        // the Monday four days later is skipped and the next one, day 11, has the first award;
        // after a Wednesday opening the first Monday has it.
        if (cursor.get_day_of_week() == MONDAY && days_since_weekly > 4)
        {
            KWEL_STRING name(translate("Player of the Week Award Announcement, Week no. "));
            // This is the week of the calendar year, not of the season, so the first award of a
            // spring opening is not week 1.
            name.append_long(cursor.get_week_of_year());
            add(world, league, cursor, LEAGUE_EVENT_PLAYER_OF_THE_WEEK, name);
            days_since_weekly = 0;
        }
        // More than 15 days must have passed since the opening or the last monthly award: a season
        // opened on 20 March has none on 1 April, 12 days later, and starts with 1 May.
        if (cursor.get_day() == 1 && days_since_monthly > 15)
        {
            add(world, league, cursor, LEAGUE_EVENT_BATTER_OF_THE_MONTH,
                plain_text("Batter of the Month Award Announcement"));
            add(world, league, cursor, LEAGUE_EVENT_PITCHER_OF_THE_MONTH,
                plain_text("Pitcher of the Month Award Announcement"));
            if (league.parent_league_id == 0)
                add(world, league, cursor, LEAGUE_EVENT_ROOKIE_OF_THE_MONTH,
                    plain_text("Rookie of the Month Award Announcement"));
            days_since_monthly = 0;
        }
    }
}

// Corrects the league's own draft_date before using it, so the change outlasts the call. The
// pool's publication day is derived from the corrected date and must come after it.
void add_draft_events(WORLD& world, LEAGUE& league, bool keep_draft_year)
{
    const CALENDAR_DATE& now = world.date;
    // A draft year that is neither this year nor the next is brought to the current one: in April
    // 2025 a draft date of 10 June 2023 becomes 10 June 2025. With keep_draft_year this step is
    // skipped.
    if (!keep_draft_year && league.draft_date.get_year() != now.get_year() &&
        league.draft_date.get_year() != now.get_year() + 1)
        set_year_keeping_day(league.draft_date, now.get_year());
    // Runs with keep_draft_year too. A day already past moves on one year: on 1 April 2025 a draft
    // on 10 March 2025 goes to 10 March 2026; a draft today stays.
    if (league.draft_date.is_before(now))
        set_year_keeping_day(league.draft_date, static_cast<int16_t>(league.draft_date.get_year() + 1));
    KWEL_STRING draft_name;
    draft_name.append_long(league.season_year).append(" ").append(league.abbr).append(" ");
    draft_name.append(translate("First Year Player Draft"));
    add(world, league, league.draft_date, LEAGUE_EVENT_FIRST_YEAR_PLAYER_DRAFT, draft_name);

    // A copy, so counting back leaves the draft date alone: a draft on 10 June with 30 reveal days
    // is published on 11 May.
    CALENDAR_DATE published = league.draft_date;
    published.subtract_days(league.rules_draft_pool_reveal_days);
    if (published.is_before(now))
    {
        // The pool is shown from now on; without anybody in it, it is published tomorrow.
        hooks->build_draft_pool(league);
        // Read only after the hook has run, since the hook may have filled the pool.
        if (league.draft.pool.count == 0)
            published = plus_days(now, 1);
    }
    add(world, league, published, LEAGUE_EVENT_DRAFT_POOL_PUBLISHED,
        abbr_text(league, "First Year Player Draft Pool Is Published"));
}

// The all-star date follows the start date's shift within the old start's year.
void shift_allstar_date(LEAGUE& league, const CALENDAR_DATE& old_start)
{
    CALENDAR_DATE new_in_old_year = league.start_date;
    set_year_keeping_day(new_in_old_year, old_start.get_year());
    // Both dates now lie in the same year, so the difference is the shift alone: an old start of 3
    // April 2025 and a new one of 2 April 2026 give 1, and the all-star date goes back one day.
    const int32_t difference = old_start.get_day_number() - new_in_old_year.get_day_number();
    // Kept for the log line, as the date itself is changed just below.
    const CALENDAR_DATE old_allstar = league.allstar_date;
    if (difference > 0)
        league.allstar_date.subtract_days(difference);
    else if (difference < 0)
        league.allstar_date.add_days(-difference);
    KWEL_STRING rest("Next year start_date = ");
    rest.append(get_date_string(league.start_date, LOG_DATE_FORM)).append(", old start_date = ");
    rest.append(get_date_string(old_start, LOG_DATE_FORM)).append(". ASG date moved from ");
    rest.append(get_date_string(old_allstar, LOG_DATE_FORM)).append(" to ");
    rest.append(get_date_string(league.allstar_date, LOG_DATE_FORM));
    add_to_log_file("create_offseason_events", rest.c_str());
}

// The event uses a copy moved to the next date not before today, while the league's stored date
// goes on one year from its own value. On 1 November 2025 a stored 10 December 2025 gives an event
// on that day and leaves 10 December 2026 for the next offseason.
void add_rule_5_event(WORLD& world, LEAGUE& league)
{
    CALENDAR_DATE when = league.rule_5_draft_date;
    if (when.is_before(world.date))
    {
        set_year_keeping_day(when, world.date.get_year());
        // This year's day may be past as well: on 15 December 2025 a stored 10 December 2024 first
        // becomes 10 December 2025, then 2026.
        if (when.is_before(world.date))
            set_year_keeping_day(when, static_cast<int16_t>(when.get_year() + 1));
    }
    add(world, league, when, LEAGUE_EVENT_RULE_5_DRAFT, plain_text("Rule 5 Draft"));
    set_year_keeping_day(league.rule_5_draft_date,
                         static_cast<int16_t>(league.rule_5_draft_date.get_year() + 1));
}
} // namespace season_calendar_impl

// Keeps only the pointer, so the caller owns the hooks and must keep them alive while installed.
// Passing the answer back in restores the earlier ones.
SEASON_CALENDAR_HOOKS* install_season_calendar_hooks(SEASON_CALENDAR_HOOKS* hooks)
{
    SEASON_CALENDAR_HOOKS* before = season_calendar_impl::hooks;
    season_calendar_impl::hooks = hooks != nullptr ? hooks : &season_calendar_impl::default_hooks;
    return before;
}

SEASON_CALENDAR_HOOKS& season_calendar_hooks()
{
    return *season_calendar_impl::hooks;
}

void set_year_keeping_day(CALENDAR_DATE& date, int16_t year)
{
    // 29 February 2024 moved to 2025 becomes 28 February, and stays on the 28th when later moved
    // to 2028, as the date does not remember its old day.
    if (date.get_month() == 2 && date.get_day() == 29 && get_days_in_month(2, year) < 29)
        date.set_date(28, 2, year);
    else
        date.set_year(year);
}

// Lays events out with a cursor that starts at start_date, which is only read here; draft_date is
// the league date that may be changed, through add_draft_events. Without an open world it does
// nothing.
void create_season_events(LEAGUE& league, bool with_spring_training, bool keep_draft_year)
{
    using namespace season_calendar_impl;
    if (db == nullptr || db->world == nullptr)
        return;
    WORLD& world = *db->world;
    world.delete_league_events(league.league_id, SEASON_TYPES, static_cast<int32_t>(std::size(SEASON_TYPES)));
    log_line("create_season_events", league, KWEL_STRING(" - deleted season events"));

    const int32_t year = league.season_year;
    CALENDAR_DATE cursor = league.start_date;
    if (with_spring_training && league.rules_spring_training)
    {
        cursor.subtract_days(SPRING_TRAINING_DAYS);
        // Spring training is added only while its first day is still ahead; a league set up later
        // than that goes without the event.
        if (world.date.is_before(cursor))
            add(world, league, cursor, LEAGUE_EVENT_SPRING_TRAINING,
                year_text(year, "Spring Training Begins"));
        // Undoes the step back whether or not the event was added, since the cursor must stand on
        // opening day for the next event and the awards.
        cursor.add_days(SPRING_TRAINING_DAYS);
    }
    add(world, league, cursor, LEAGUE_EVENT_REGULAR_SEASON_BEGINS, year_text(year, "OPENING DAY"));

    const CALENDAR_DATE end = league.get_last_regular_season_date();
    // The award walk moves the cursor to the season's end, so nothing after this may take it for
    // opening day.
    if (league.stats_detail > 0)
        add_award_events(world, league, cursor, end);

    // A league with a parent has no roster expansion, draft or trading deadline of its own.
    if (league.parent_league_id == 0)
    {
        if (league.rules_expanded_roster_limit != 0)
            add(world, league, league.roster_expand_date, LEAGUE_EVENT_ROSTER_EXPANSION,
                abbr_text(league, "Roster Expansion"));
        if (league.rules_amateur_draft)
            add_draft_events(world, league, keep_draft_year);
        if (league.rules_trading)
            add(world, league, league.trade_deadline_date, LEAGUE_EVENT_TRADING_DEADLINE,
                plain_text("Trading Deadline"));
    }
    add(world, league, end, LEAGUE_EVENT_REGULAR_SEASON_ENDS, year_text(year, "Regular Season Ends"));
    if (league.allstar_game)
        make_allstar_game_events(league);
    // Only the planned day: begin_playoffs deletes this event and adds one on the day the playoffs
    // really start.
    if (!league.rules_disable_playoffs)
        add(world, league, plus_days(end, PLAYOFF_GAP_DAYS), LEAGUE_EVENT_PLAYOFFS_BEGIN,
            year_text(year, "PLAYOFFS BEGIN"));

    KWEL_STRING rest(" - created season events, start_date=");
    rest.append(get_date_string(league.start_date, LOG_DATE_FORM)).append(", end_date=");
    rest.append(get_date_string(end, LOG_DATE_FORM));
    log_line("create_season_events", league, rest);
}

// A single cursor runs from tomorrow through the awards and the winter business, then is set anew
// from next season's opening day and counts back to the preseason. Besides adding events it
// rewrites the league's start_date, and where they apply its rule 5, preferred and all-star dates.
void create_offseason_events(LEAGUE& league)
{
    using namespace season_calendar_impl;
    if (db == nullptr || db->world == nullptr)
        return;
    WORLD& world = *db->world;
    world.delete_league_events(league.league_id, OFFSEASON_TYPES,
                               static_cast<int32_t>(std::size(OFFSEASON_TYPES)));

    CALENDAR_DATE cursor = plus_days(world.date, 1);
    add(world, league, cursor, LEAGUE_EVENT_OFFSEASON,
        plain_text(league.rules_disable_playoffs ? "Offseason starts"
                                                 : "Playoffs are over, the Offseason starts"));

    // Takes the cursor by reference, so each announcement falls on the day the cursor has reached
    // when the lambda is called.
    const auto award = [&](int32_t type, const KWEL_STRING& award_name)
    {
        KWEL_STRING name(award_name);
        name.append(translate(" winners are announced"));
        add(world, league, cursor, type, name);
    };
    // If the offseason starts on 31 October, the defense award falls on 10 November, the rookie
    // award on the 11th, the pitcher award on the 12th and the hitter award on the 13th. A league
    // with a parent has no rookie award, and the last two come a day earlier.
    cursor.add_days(10);
    award(LEAGUE_EVENT_DEFENSE_AWARD, league.defense_award_name);
    if (league.parent_league_id == 0)
    {
        cursor.add_days(1);
        award(LEAGUE_EVENT_ROOKIE_AWARD, league.rookie_award_name);
    }
    cursor.add_days(1);
    award(LEAGUE_EVENT_PITCHER_AWARD, league.pitcher_award_name);
    cursor.add_days(1);
    award(LEAGUE_EVENT_HITTER_AWARD, league.hitter_award_name);
    cursor.add_days(7);

    if (league.parent_league_id == 0)
    {
        // Continuing that example, arbitration is on 20 November, free agency filing on the 23rd
        // and the winter meetings run from 13 to 17 December. Without arbitration the filing takes
        // the 20th and the rest moves up three days.
        if (league.rules_financials && league.rules_fa_minimum_years != 0)
        {
            if (league.rules_salary_arbitration_minimum_years != 0)
            {
                add(world, league, cursor, LEAGUE_EVENT_SALARY_ARBITRATION,
                    plain_text("Salary Arbitration Hearings"));
                cursor.add_days(3);
            }
            add(world, league, cursor, LEAGUE_EVENT_FREE_AGENCY_FILING,
                plain_text("Eligible Players file for free agency"));
            cursor.add_days(20);
            add(world, league, cursor, LEAGUE_EVENT_WINTER_MEETINGS_START,
                plain_text("Winter Meetings start"));
            cursor.add_days(4);
            add(world, league, cursor, LEAGUE_EVENT_WINTER_MEETINGS_END, plain_text("Winter Meetings end"));
            cursor.add_days(2);
        }
        // Dated by the league's own rule 5 date, not by the cursor, so the steps above do not move
        // it.
        if (league.rules_rule_5)
            add_rule_5_event(world, league);
    }

    // Must be copied before start_date is overwritten, as the all-star shift compares the two.
    const CALENDAR_DATE old_start = league.start_date;
    const int32_t next_year = league.season_year + 1;
    // Next season opens from the league's preferred date, never from this season's
    // opening day: moved on to its weekday every year, that one would wander a week
    // later each season. A league without a preferred date keeps this season's.
    if (!league.preferred_start_date.is_set())
        league.preferred_start_date = league.start_date;
    league.start_date = league.get_opening_day(static_cast<int16_t>(next_year));
    if (league.allstar_game && league.allstar_date.is_set())
        shift_allstar_date(league, old_start);

    cursor = league.start_date;
    cursor.subtract_days(PRESEASON_DAYS);
    add(world, league, cursor, LEAGUE_EVENT_PRESEASON, year_text(next_year, "Preseason begins"));
    if (league.rules_spring_training)
    {
        cursor.add_days(PRESEASON_DAYS - SPRING_TRAINING_DAYS);
        add(world, league, cursor, LEAGUE_EVENT_SPRING_TRAINING,
            year_text(next_year, "Spring Training begins"));
    }
    // create_season_events clears this type as well, so its opening day later takes the place of
    // this event.
    add(world, league, league.start_date, LEAGUE_EVENT_REGULAR_SEASON_BEGINS,
        year_text(next_year, "Regular Season begins"));
}
