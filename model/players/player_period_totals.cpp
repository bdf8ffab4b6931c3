// A player's numbers for one split of the current season: the game lines answer the
// periods made of whole games, the plate-appearance log the situations within a game
// and the opposing hand. Both lists hold the current season only, so no year test is
// needed; last year, two years ago and the career come from the yearly records. Every
// total works on a temporary list of pointers into the player's own lists, which is
// filtered in place and never owns a record.
#include <algorithm>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "model/database/database.h"
#include "model/players/basic_batting_stats.h"
#include "model/players/basic_pitching_stats.h"
#include "model/players/batting_stats.h"
#include "model/players/game_recording_lookup.h"
#include "model/players/player.h"
#include "model/players/season_player_index.h"
#include "model/players/season_split_totals.h"
#include "model/players/short_batting_stats.h"
#include "model/players/statistics_counts.h"
#include "model/players/stats_split_filters.h"
#include "model/teams/team.h"
#include "model/world/park.h"
#include "model/world/scheduled_game.h"
#include "model/world/world.h"

namespace player_period_totals_impl
{
constexpr int32_t VERSUS_LEFT_CODE = 2;
constexpr int32_t VERSUS_RIGHT_CODE = 3;
constexpr int32_t THIS_WEEK_CODE = 4;
constexpr int32_t LAST_WEEK_CODE = 5;
constexpr int32_t ALL_STAR_CODE = 18;
constexpr int32_t SPRING_CODE = 19;
constexpr int32_t EXHIBITION_CODE = 20;
constexpr int32_t PLAYOFF_CODE = 21;
constexpr int32_t LAST_YEAR_CODE = 22;
constexpr int32_t TWO_YEARS_AGO_CODE = 23;
constexpr int32_t CAREER_CODE = 24;
constexpr int32_t LAST_GAME_CODE = 30;

// Games of a type other than the regular season count only for a code that names them.
bool passes_game_type(const SCHEDULED_GAME& game, int32_t code, int32_t other)
{
    auto named = [code, other](int32_t c) { return code == c || other == c; };
    switch (game.game_type)
    {
    case 1:
        return named(EXHIBITION_CODE);
    case 2:
        return named(SPRING_CODE);
    case 3:
        return named(PLAYOFF_CODE);
    case 4:
        return named(ALL_STAR_CODE);
    default:
        return true;
    }
}

CALENDAR_DATE today()
{
    return db != nullptr && db->world != nullptr ? db->world->date : CALENDAR_DATE();
}

int32_t get_week_of_day(int32_t day, int32_t month, int16_t year)
{
    CALENDAR_DATE date;
    date.set_date(static_cast<int8_t>(day), static_cast<int8_t>(month), year);
    return date.get_week_of_year();
}

// The weeks of a year's days by month (0 to 12) and day (0 to 31). A page's walks ask
// them of the same few days over and over: they are worked out once a year and kept,
// which holds for any world since a day's week depends on nothing else.
using YEAR_WEEK_TABLE = int16_t[13][32];
const YEAR_WEEK_TABLE& get_year_weeks(int16_t year)
{
    struct YEAR_WEEKS
    {
        bool made = false;
        int16_t year = 0;
        YEAR_WEEK_TABLE weeks;
    };
    static thread_local YEAR_WEEKS kept;
    if (!kept.made || kept.year != year)
    {
        for (int32_t month = 0; month <= 12; ++month)
            for (int32_t day = 0; day <= 31; ++day)
                kept.weeks[month][day] = static_cast<int16_t>(get_week_of_day(day, month, year));
        kept.year = year;
        kept.made = true;
    }
    return kept.weeks;
}

// The week of the game's day and month in the current date's year.
int32_t week_of_game(const SCHEDULED_GAME& game, const CALENDAR_DATE& now)
{
    const int16_t year = now.get_year();
    if (game.month > 12 || game.day > 31)
        return get_week_of_day(game.day, game.month, year);
    return get_year_weeks(year)[game.month][game.day];
}

bool home_park_has_turf(const SCHEDULED_GAME& game, bool turf)
{
    const TEAM* home = db != nullptr ? db->get_team(game.home_team) : nullptr;
    const PARK* park = home != nullptr ? db->get_park(home->park_id) : nullptr;
    return park != nullptr && park->turf == turf;
}

// The rules every kind of item shares: the game's date, type, park and time. The team
// is the line's or the record's club.
bool passes_game_code(const SCHEDULED_GAME& game, int32_t team_id, int32_t code, bool plate_appearance)
{
    if (code == 0 || code == 1)
        return true;
    if (code >= 6 && code <= 17)
        return game.month == code - 5;
    switch (code)
    {
    case THIS_WEEK_CODE:
    {
        const CALENDAR_DATE now = today();
        return week_of_game(game, now) == now.get_week_of_year();
    }
    case LAST_WEEK_CODE:
    {
        // Only the plate appearances come here; game lines take the run of last week.
        const CALENDAR_DATE now = today();
        return plate_appearance && week_of_game(game, now) + 1 == now.get_week_of_year();
    }
    case ALL_STAR_CODE:
        return game.game_type == 4;
    case SPRING_CODE:
        return game.game_type == 2;
    case EXHIBITION_CODE:
        return game.game_type == 1;
    case PLAYOFF_CODE:
        return game.game_type == 3;
    case 25:
        return team_id == game.home_team;
    case 26:
        return team_id == game.away_team;
    case 27:
        return home_park_has_turf(game, false);
    case 28:
        return home_park_has_turf(game, true);
    case 29:
        return game.time < 1700;
    case LAST_GAME_CODE:
        return game.time >= 1700;
    default:
        return false;
    }
}

// The situation within the game of one plate appearance (codes 31 to 63).
bool passes_situation(const SHORT_BATTING_STATS& pa, int32_t code)
{
    const bool first = pa.runner_on_first != 0;
    const bool second = pa.runner_on_second != 0;
    const bool third = pa.runner_on_third != 0;
    if (code >= 51 && code <= 61)
    {
        static constexpr uint8_t counts[11][2] = {{0, 1}, {0, 2}, {1, 0}, {1, 1}, {1, 2}, {2, 0},
                                                  {2, 1}, {2, 2}, {3, 0}, {3, 1}, {3, 2}};
        return pa.balls == counts[code - 51][0] && pa.strikes == counts[code - 51][1];
    }
    switch (code)
    {
    case 31:
        return pa.pinch_hit != 0;
    case 32:
        return pa.close_game != 0 && pa.inning > 6;
    case 33:
        return pa.inning >= 1 && pa.inning <= 3;
    case 34:
        return pa.inning >= 4 && pa.inning <= 6;
    case 35:
        return pa.inning >= 7 && pa.inning <= 9;
    case 36:
        return pa.inning > 9;
    case 37:
    case 38:
    case 39:
        return pa.outs == code - 37;
    case 40:
        return second || third;
    case 41:
        return !first && !second && !third;
    case 42:
        return first && !second && !third;
    case 43:
        return !first && second && !third;
    case 44:
        return !first && !second && third;
    case 45:
        return first && second && !third;
    case 46:
        return first && !second && third;
    case 47:
        return !first && second && third;
    case 48:
        return first && second && third;
    case 49:
        return pa.strikes == 2;
    case 50:
        return pa.balls == 0 && pa.strikes == 0;
    case 62:
        return pa.balls < pa.strikes;
    case 63:
        return pa.strikes < pa.balls && pa.strikes != 2;
    default:
        return false;
    }
}

int8_t get_throws(int32_t player_id)
{
    const PLAYER* player = db != nullptr ? db->get_player(player_id) : nullptr;
    return player != nullptr ? player->throws : 0;
}

int8_t get_bats(int32_t player_id)
{
    const PLAYER* player = db != nullptr ? db->get_player(player_id) : nullptr;
    return player != nullptr ? player->bats : 0;
}

// The side rule of codes 2 and 3: a batter's own records by the pitcher's hand, or a
// pitcher's opponents by the batter's side.
bool passes_side(const SHORT_BATTING_STATS& pa, int32_t code, bool against, bool pitcher_throws_left)
{
    if (!against)
    {
        const int8_t throws = get_throws(pa.pitcher_id);
        return code == VERSUS_LEFT_CODE ? throws == 2 : throws == 1;
    }
    const int8_t bats = get_bats(pa.batter_id);
    if (code == VERSUS_LEFT_CODE)
        return bats == 2 || (bats == 3 && !pitcher_throws_left);
    return bats == 1 || (bats == 3 && pitcher_throws_left);
}

// The split test of one plate appearance in its game (looked up already).
bool passes_plate_appearance_in(const SHORT_BATTING_STATS& pa, const SCHEDULED_GAME& game, int32_t code,
                                int32_t other, bool against, bool pitcher_throws_left)
{
    if (!passes_game_type(game, code, other))
        return false;
    if (code == VERSUS_LEFT_CODE || code == VERSUS_RIGHT_CODE)
        return passes_side(pa, code, against, pitcher_throws_left);
    if (code > LAST_GAME_CODE)
        return passes_situation(pa, code);
    return passes_game_code(game, pa.team_id, code, true);
}

bool passes_plate_appearance(const SHORT_BATTING_STATS& pa, int32_t code, int32_t other, bool against,
                             bool pitcher_throws_left)
{
    const SCHEDULED_GAME* game = game_recording::get_scheduled_game(pa.game_id);
    return game != nullptr && passes_plate_appearance_in(pa, *game, code, other, against, pitcher_throws_left);
}

// Removes, keeping the order, every item the test refuses.
template <typename TEST> void keep_if(PTRARRAY* list, TEST keep)
{
    if (list == nullptr)
        return;
    int32_t kept = 0;
    for (int32_t i = 0; i < list->count; ++i)
    {
        void* item = list->items[i];
        if (item != nullptr && keep(item))
            list->items[kept++] = item;
    }
    list->count = kept;
}

// Game lines: the last week is the run of last week's lines at the end of the list
// (no game-type test), collected newest first; every other code passes the game-type
// test and the code's rule. Situations and the opposing hand are not in a game line.
template <typename LINE> void filter_game_lines(PTRARRAY* lines, int32_t code, int32_t other)
{
    if (lines == nullptr)
        return;
    if (code == LAST_WEEK_CODE)
    {
        const CALENDAR_DATE now = today();
        const int32_t week = now.get_week_of_year();
        std::vector<void*> collected;
        for (int32_t i = lines->count - 1; i >= 0 && week != 0; --i)
        {
            const auto* line = static_cast<const LINE*>(lines->items[i]);
            const SCHEDULED_GAME* game =
                line != nullptr ? game_recording::get_scheduled_game(line->game_id) : nullptr;
            if (game != nullptr && week_of_game(*game, now) + 1 == week)
                collected.push_back(lines->items[i]);
            else if (!collected.empty())
                break;
        }
        const int32_t kept = static_cast<int32_t>(collected.size());
        for (int32_t i = 0; i < kept; ++i)
            lines->items[i] = collected[i];
        lines->count = kept;
        return;
    }
    keep_if(lines,
            [code, other](void* item)
            {
                const auto* line = static_cast<const LINE*>(item);
                const SCHEDULED_GAME* game = game_recording::get_scheduled_game(line->game_id);
                if (game == nullptr || !passes_game_type(*game, code, other))
                    return false;
                if (code == VERSUS_LEFT_CODE || code == VERSUS_RIGHT_CODE || code > LAST_GAME_CODE)
                    return false;
                return passes_game_code(*game, line->team_id, code, false);
            });
}

// A player's game lines are appended as his games are played, so they run in date
// order: walked from the end, the first line of a game before a period's first day
// ends the period's lines. Debug builds read the rest and stop on any line of the
// period found there.
template <typename LINE, typename MATCHES>
void check_none_before(const PTRARRAY& lines, int32_t stop, int32_t league, int32_t level, MATCHES matches)
{
#ifndef NDEBUG
    for (int32_t i = stop; i >= 0; --i)
    {
        const auto* line = static_cast<const LINE*>(lines.items[i]);
        if (line == nullptr || (league != 0 && line->league_id != league) ||
            (level != 0 && line->level_id != level))
            continue;
        const SCHEDULED_GAME* game = game_recording::get_scheduled_game(line->game_id);
        assert((game == nullptr || !matches(*game)) && "a player's game lines out of date order");
    }
#else
    (void)lines;
    (void)stop;
    (void)league;
    (void)level;
    (void)matches;
#endif
}

// Last week's game lines of a league and level, for any club: the run filter_game_lines
// takes from the lines that pass the league test, newest first. Walked from the end of
// the list, so the season's older lines are never read.
template <typename LINE, typename TOTAL>
void total_last_week_lines(const PTRARRAY& lines, int32_t league, int32_t level, TOTAL* total)
{
    const CALENDAR_DATE now = today();
    const int32_t week = now.get_week_of_year();
    if (week == 0)
        return;
    const auto last_week = [&now, week](const SCHEDULED_GAME& game)
    { return week_of_game(game, now) + 1 == week; };
    std::vector<const LINE*> collected;
    for (int32_t i = lines.count - 1; i >= 0; --i)
    {
        const auto* line = static_cast<const LINE*>(lines.items[i]);
        if (line == nullptr)
            continue;
        const SCHEDULED_GAME* game = game_recording::get_scheduled_game(line->game_id);
        // In week 1 last week is week 0, which a 29 February moved into a common year
        // also gives (no valid date): such a week is read to the start.
        if (collected.empty() && game != nullptr && week > 1 &&
            (game->year < now.get_year() ||
             (game->year == now.get_year() && week_of_game(*game, now) + 1 < week)))
        {
            check_none_before<LINE>(lines, i, league, level, last_week);
            break;
        }
        if ((league != 0 && line->league_id != league) || (level != 0 && line->level_id != level))
            continue;
        if (game != nullptr && last_week(*game))
            collected.push_back(line);
        else if (!collected.empty())
            break;
    }
    for (const LINE* line : collected)
        total->add_basic(line);
}

// One month's regular-season lines of a league and level, for any club, in list order:
// the month of the code (6 to 17) in its latest year up to today.
template <typename LINE, typename TOTAL>
void total_month_lines(const PTRARRAY& lines, int32_t code, int32_t league, int32_t level, TOTAL* total)
{
    const CALENDAR_DATE now = today();
    const int32_t month = code - 5;
    const int32_t year = month <= now.get_month() ? now.get_year() : now.get_year() - 1;
    const auto of_month = [code, month](const SCHEDULED_GAME& game)
    { return passes_game_type(game, code, 0) && game.month == month; };
    std::vector<const LINE*> collected;
    for (int32_t i = lines.count - 1; i >= 0; --i)
    {
        const auto* line = static_cast<const LINE*>(lines.items[i]);
        if (line == nullptr)
            continue;
        const SCHEDULED_GAME* game = game_recording::get_scheduled_game(line->game_id);
        if (game != nullptr && (game->year < year || (game->year == year && game->month < month)))
        {
            check_none_before<LINE>(lines, i, league, level, of_month);
            break;
        }
        if ((league != 0 && line->league_id != league) || (level != 0 && line->level_id != level))
            continue;
        if (game != nullptr && of_month(*game))
            collected.push_back(line);
    }
    for (auto it = collected.rbegin(); it != collected.rend(); ++it)
        total->add_basic(*it);
}

bool passes_league(const SCHEDULED_GAME& game, int32_t league, int32_t level)
{
    if (league != 0)
        return game.league_id == league && (level == 0 || game_recording::get_league_level(league) == level);
    return level == 0 || game_recording::get_league_level(game.league_id) == level;
}

bool took_part(const SCHEDULED_GAME& game, int32_t team)
{
    return team <= 0 || game.home_team == team || game.away_team == team;
}

void copy_list(const PTRARRAY& from, PTRARRAY* to)
{
    for (int32_t i = 0; i < from.count; ++i)
        if (from.items[i] != nullptr)
            to->add(from.items[i]);
}

// One plate appearance into the total: the outcome, then what later plays added.
void sum_plate_appearance(BATTING_STATS& total, const SHORT_BATTING_STATS& pa)
{
    ++total.pa;
    total.sb += pa.sb;
    total.cs += pa.cs;
    total.rbi += pa.rbi;
    total.r += pa.r;
    const bool sacrifice = pa.sacrifice != 0;
    switch (pa.result)
    {
    case PA_RESULT_STRIKEOUT:
        if (!sacrifice)
        {
            ++total.ab;
            ++total.k;
        }
        break;
    case PA_RESULT_WALK:
        ++total.bb;
        break;
    case PA_RESULT_OTHER_OUT:
        if (!sacrifice)
            ++total.ab;
        break;
    case PA_RESULT_GROUND_OUT:
        ++(sacrifice ? total.sh : total.ab);
        break;
    case PA_RESULT_FLY_OUT:
        ++(sacrifice ? total.sf : total.ab);
        break;
    case PA_RESULT_SINGLE:
    case PA_RESULT_DOUBLE:
    case PA_RESULT_TRIPLE:
    case PA_RESULT_HOME_RUN:
        ++total.ab;
        ++total.h;
        total.d += pa.result == PA_RESULT_DOUBLE;
        total.t += pa.result == PA_RESULT_TRIPLE;
        total.hr += pa.result == PA_RESULT_HOME_RUN;
        break;
    case PA_RESULT_HIT_BY_PITCH:
        ++total.hp;
        break;
    case PA_RESULT_CATCHER_INTERFERENCE:
        ++total.ci;
        break;
    default:
        break;
    }
}

// The counts plate appearances cannot give stay 0; the rates follow the counts.
void finish_plate_appearance_total(BATTING_STATS& total)
{
    total.s = total.h - total.d - total.t - total.hr;
    total.ebh = total.d + total.t + total.hr;
    total.calculate_derived();
    total.sbp = 0;
}

void sum_plate_appearances(BATTING_STATS& total, const PTRARRAY& list)
{
    for (int32_t i = 0; i < list.count; ++i)
        sum_plate_appearance(total, *static_cast<const SHORT_BATTING_STATS*>(list.items[i]));
    finish_plate_appearance_total(total);
}

// A reference game's date as one comparable number.
int32_t date_key(int32_t year, int32_t month, int32_t day)
{
    return (year * 13 + month) * 32 + day;
}

// The lines of games up to a reference game and of its type.
template <typename LINE, typename ADD>
void total_lines_by_date(const PTRARRAY& lines, const SCHEDULED_GAME* reference, int32_t league,
                         int32_t level, int32_t team, int32_t split, int32_t club_league, ADD add)
{
    if (reference == nullptr)
        return;
    const int32_t limit = date_key(reference->year, reference->month, reference->day);
    const bool league_known =
        game_recording::league_exists(league) || (team > 0 && game_recording::league_exists(club_league));
    if (!league_known)
        return;
    for (int32_t i = lines.count - 1; i >= 0; --i)
    {
        const auto* line = static_cast<const LINE*>(lines.items[i]);
        if (line == nullptr)
            continue;
        const SCHEDULED_GAME* game = game_recording::get_scheduled_game(line->game_id);
        if (game == nullptr || date_key(game->year, game->month, game->day) > limit ||
            game->game_type != reference->game_type)
            continue;
        if ((league != 0 && line->league_id != league) || (level != 0 && line->level_id != level) ||
            (team != 0 && line->team_id != team) || (line->split_id != split && line->split_id != 0))
            continue;
        add(line);
    }
}
} // namespace player_period_totals_impl

void filter_batting_lines_by_split(PTRARRAY* lines, int32_t code)
{
    player_period_totals_impl::filter_game_lines<BASIC_BATTING_STATS>(lines, code, 0);
}

void filter_pitching_lines_by_split(PTRARRAY* lines, int32_t code, int32_t other)
{
    player_period_totals_impl::filter_game_lines<BASIC_PITCHING_STATS>(lines, code, other);
}

void filter_plate_appearances_by_split(PTRARRAY* records, int32_t code, int32_t other)
{
    using namespace player_period_totals_impl;
    keep_if(records,
            [code, other](void* item)
            {
                return passes_plate_appearance(*static_cast<const SHORT_BATTING_STATS*>(item), code, other,
                                               false, false);
            });
}

void filter_plate_appearances_against(PTRARRAY* records, int32_t code, int32_t other,
                                      bool pitcher_throws_left)
{
    using namespace player_period_totals_impl;
    keep_if(records,
            [code, other, pitcher_throws_left](void* item)
            {
                return passes_plate_appearance(*static_cast<const SHORT_BATTING_STATS*>(item), code, other,
                                               true, pitcher_throws_left);
            });
}

void PLAYER::total_batting_stats_for_period(int32_t code, int32_t league, int32_t level, int32_t team,
                                            int32_t second)
{
    using namespace player_period_totals_impl;
    batting_stats = BATTING_STATS{};
    if (code == LAST_YEAR_CODE || code == TWO_YEARS_AGO_CODE)
    {
        const int32_t year = today().get_year() - (code == LAST_YEAR_CODE ? 1 : 2);
        total_batting_stats_for_year(year, league, team, 1, -1, level);
        return;
    }
    if (code == CAREER_CODE)
    {
        // Split 1 also takes the records of split 0; no club filter.
        total_career_batting_stats(league, second == PLAYOFF_CODE ? PLAYOFF_CODE : 1, 0, level);
        return;
    }
    if (code == LAST_WEEK_CODE && team <= 0 && second <= 1)
    {
        total_last_week_lines<BASIC_BATTING_STATS>(game_batting_lines, league, level, &batting_stats);
        return;
    }
    if (code >= 6 && code <= 17 && team <= 0 && second <= 1)
    {
        total_month_lines<BASIC_BATTING_STATS>(game_batting_lines, code, league, level, &batting_stats);
        return;
    }
    PTRARRAY list(64);
    const bool by_plate_appearance =
        code > LAST_GAME_CODE || code == VERSUS_LEFT_CODE || code == VERSUS_RIGHT_CODE || second > 1;
    if (by_plate_appearance)
    {
        copy_list(plate_appearance_records, &list);
        keep_if(&list,
                [league, level, team](void* item)
                {
                    const SCHEDULED_GAME* game = game_recording::get_scheduled_game(
                        static_cast<const SHORT_BATTING_STATS*>(item)->game_id);
                    return game != nullptr && took_part(*game, team) && passes_league(*game, league, level);
                });
        filter_plate_appearances_by_split(&list, code, 0);
        if (second > 1)
            filter_plate_appearances_by_split(&list, second, code);
        sum_plate_appearances(batting_stats, list);
        return;
    }
    copy_list(game_batting_lines, &list);
    keep_if(&list,
            [league, level, team](void* item)
            {
                const auto* line = static_cast<const BASIC_BATTING_STATS*>(item);
                if ((league != 0 && line->league_id != league) || (level != 0 && line->level_id != level))
                    return false;
                if (team <= 0)
                    return true;
                const SCHEDULED_GAME* game = game_recording::get_scheduled_game(line->game_id);
                return game != nullptr && took_part(*game, team);
            });
    filter_batting_lines_by_split(&list, code);
    for (int32_t i = 0; i < list.count; ++i)
        batting_stats.add_basic(static_cast<const BASIC_BATTING_STATS*>(list.items[i]));
}

namespace player_period_totals_impl
{
// How many items ahead a walk of a player's lists asks for the next record.
constexpr int32_t PREFETCH_AHEAD = 8;
// Asks for the memory of a record that may lie across two cache lines; nothing for none.
template <typename RECORD> void prefetch_whole(const RECORD* record)
{
    if (record == nullptr)
        return;
    __builtin_prefetch(record);
    __builtin_prefetch(reinterpret_cast<const char*>(record) + sizeof(RECORD) - 1);
}

// The codes one pass sorts a season's items into; any other code is totalled alone.
constexpr int32_t SORTED_CODES = 64;
constexpr int32_t FIRST_MONTH_CODE = 6;
constexpr int32_t LAST_MONTH_CODE = 17;

// Where each code's total goes among the totals asked for: the first slot that asks for
// it, or -1. A code asked again takes a copy of the first slot's total at the end.
struct SPLIT_SLOTS
{
    int32_t first[SORTED_CODES];

    SPLIT_SLOTS(const int32_t* codes, int32_t count)
    {
        for (int32_t& slot : first)
            slot = -1;
        for (int32_t k = 0; k < count; ++k)
            if (codes[k] >= 0 && codes[k] < SORTED_CODES && first[codes[k]] < 0)
                first[codes[k]] = k;
    }
    bool asked(int32_t code) const { return first[code] >= 0; }
    bool any_asked(int32_t from, int32_t to) const
    {
        for (int32_t code = from; code <= to; ++code)
            if (asked(code))
                return true;
        return false;
    }
};

// The code of a game type other than the regular season, or 0 for the regular season.
int32_t game_type_code(const SCHEDULED_GAME& game)
{
    switch (game.game_type)
    {
    case 1:
        return EXHIBITION_CODE;
    case 2:
        return SPRING_CODE;
    case 3:
        return PLAYOFF_CODE;
    case 4:
        return ALL_STAR_CODE;
    default:
        return 0;
    }
}

// Whether adding the line can only raise the counts the derived rates test (at-bats,
// outs, times on base, innings, batters faced, balls in play ...): true of every line a
// game writes.
bool keeps_rate_tests_rising(const BASIC_BATTING_STATS& line)
{
    return line.ab >= 0 && line.h <= line.ab && line.bb >= 0 && line.sb >= 0;
}

bool keeps_rate_tests_rising(const BASIC_PITCHING_STATS& line)
{
    return line.ip >= 0 && line.bf >= 0 && line.bb >= 0 && line.gb >= 0 && line.fb >= 0 && line.ab >= 0 &&
           int32_t{line.k} + line.hra <= line.ab;
}

// False for a game whose day is surely not in today's week: the days of a week lie
// within six of today, which on a calendar of 32-day months is at most ten away (one
// month's end between); a day past its month's end, which the date moves into the next,
// stays as near. The week itself is worked out only for the games near today.
bool may_be_this_week(const SCHEDULED_GAME& game, const CALENDAR_DATE& now, int32_t week)
{
    if (week == 0 || game.month < 1 || game.month > 12 || game.day < 1 || game.day > 31)
        return true;
    const int32_t distance = (game.month * 32 + game.day) - (now.get_month() * 32 + now.get_day());
    return distance >= -16 && distance <= 16;
}

// The 32-bit counts of a batting total stand side by side, plate appearances to pitches
// seen (its runs, total bases and extra-base hits among them).
constexpr size_t BATTING_COUNT_BLOCK = 24;
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof"
static_assert(offsetof(BATTING_STATS, pitches_seen) - offsetof(BATTING_STATS, pa) ==
              (BATTING_COUNT_BLOCK - 1) * sizeof(int32_t));
#pragma GCC diagnostic pop

// Adds one block of batting counts into another, count by count.
void add_count_block(BATTING_STATS& to, const BATTING_STATS& from)
{
    auto* out = reinterpret_cast<unsigned char*>(&to.pa);
    const auto* in = reinterpret_cast<const unsigned char*>(&from.pa);
#if defined(__SSE2__)
    using statistics_counts::wide::load;
    using statistics_counts::wide::store;
    for (size_t at = 0; at < BATTING_COUNT_BLOCK * sizeof(int32_t); at += 16)
        store(out + at, _mm_add_epi32(load(out + at), load(in + at)));
#else
    for (size_t at = 0; at < BATTING_COUNT_BLOCK * sizeof(int32_t); at += sizeof(int32_t))
    {
        int32_t total = 0;
        int32_t count = 0;
        std::memcpy(&total, out + at, sizeof total);
        std::memcpy(&count, in + at, sizeof count);
        total += count;
        std::memcpy(out + at, &total, sizeof total);
    }
#endif
}

// Adds a game line's counts into the split totals it answers. A season's totals stand
// far inside their limits, where add_basic_counts adds each count as a plain sum: a
// batting line's counts are then widened once and added into each total as one block,
// rather than count by count for every total. A pitching line's innings carry their
// thirds, and go as add_basic_counts adds them.
template <typename LINE, typename TOTAL> struct LINE_COUNTS
{
    explicit LINE_COUNTS(int32_t) {}
    void take(const LINE&) {}
    void add_to(TOTAL& total, const LINE& line) const { total.add_basic_counts(&line); }
};

template <> struct LINE_COUNTS<BASIC_BATTING_STATS, BATTING_STATS>
{
    // Below this many lines no sum of 16-bit counts, nor the total bases derived from
    // them, comes within 32767 of a 32-bit limit, where add_basic_counts would test each.
    static constexpr int32_t PLAIN_SUM_LINES = 8192;

    explicit LINE_COUNTS(int32_t line_count) : plain(line_count <= PLAIN_SUM_LINES) {}
    void take(const BASIC_BATTING_STATS& line)
    {
        if (!plain)
            return;
        counts.ab = line.ab;
        counts.h = line.h;
        counts.k = line.k;
        counts.pa = line.pa;
        counts.pitches_seen = line.pitches_seen;
        counts.r = line.r;
        counts.rbi = line.rbi;
        counts.bb = line.bb;
        counts.sb = line.sb;
        counts.g = line.g;
        counts.gs = line.gs;
        counts.d = line.d;
        counts.t = line.t;
        counts.hr = line.hr;
        counts.cs = line.cs;
        counts.ibb = line.ibb;
        counts.gdp = line.gdp;
        counts.sh = line.sh;
        counts.sf = line.sf;
        counts.hp = line.hp;
        counts.ci = line.ci;
    }
    void add_to(BATTING_STATS& total, const BASIC_BATTING_STATS& line) const
    {
        if (!plain)
        {
            total.add_basic_counts(&line);
            return;
        }
        statistics_counts::take_line_keys(total, line);
        add_count_block(total, counts);
        total.vorp += line.vorp;
    }

    bool plain;
    BATTING_STATS counts; // total bases, singles and extra-base hits stay 0
};

// Where the walk of a player's list stands: its first `taken` items, at those slots (a
// hash of their pointers in list order), are in the totals it kept.
constexpr uint64_t SLOTS_HASH_BASIS = 0xcbf29ce484222325ull;
struct WALK_MARK
{
    int32_t taken = 0;
    uint64_t slots_hash = SLOTS_HASH_BASIS;
};

uint64_t hash_slots(const PTRARRAY& list, int32_t from, int32_t to, uint64_t hash)
{
    for (int32_t i = from; i < to; ++i)
        hash = (hash ^ static_cast<uint64_t>(reinterpret_cast<uintptr_t>(list.items[i]))) * 0x100000001b3ull;
    return hash;
}

// A code stands for the home club's park: 28 turf, 27 grass, -1 for no park.
int32_t get_park_code(int32_t home_team)
{
    const TEAM* home = db != nullptr ? db->get_team(home_team) : nullptr;
    const PARK* park = home != nullptr ? db->get_park(home->park_id) : nullptr;
    return park == nullptr ? -1 : park->turf ? 28 : 27;
}

// The code of the pitcher's hand: 2 left, 3 right, -1 for neither.
int32_t get_hand_code(int32_t pitcher_id)
{
    const int8_t throws = get_throws(pitcher_id);
    return throws == 2 ? VERSUS_LEFT_CODE : throws == 1 ? VERSUS_RIGHT_CODE : -1;
}

// The week's bit in a set of weeks; weeks past 62 share the last bit.
uint64_t get_week_bit(int32_t week)
{
    return uint64_t{1} << std::clamp(week, 0, 63);
}

// The pairs of ids and codes a walk looked up, each once, sorted by id.
using LOOKED_UP = std::vector<std::pair<int32_t, int32_t>>;
// How many of the pairs last noted a walk looks at before noting one.
constexpr ptrdiff_t RECENT_LOOK_UPS = 16;
void merge_looked_up(LOOKED_UP& into, LOOKED_UP& more)
{
    if (more.empty())
        return;
    into.insert(into.end(), more.begin(), more.end());
    std::sort(into.begin(), into.end());
    into.erase(std::unique(into.begin(), into.end()), into.end());
}

// What the walk of a player's game lines leaves for the next walk to carry on from:
// whatever a later line's codes depend on among the lines taken.
struct LINE_WALK_STATE
{
    WALK_MARK mark;
    int32_t month_stop[13]; // as total_line_splits finds them over the lines taken
    int32_t latest_group = -1; // the latest year and month of a taken line's game
    uint64_t week_bits = 0;    // the weeks of the taken regular-season lines of the league
    LOOKED_UP parks;           // each home club of those lines and its park's code

    LINE_WALK_STATE()
    {
        for (int32_t& stop : month_stop)
            stop = -1;
    }
};

// A game's year and month as one comparable number.
int32_t get_month_group(const SCHEDULED_GAME& game)
{
    return game.year * 256 + game.month;
}

// Every code a game line answers, sorted in one walk of the lines in list order, so each
// total takes its lines in the order its own filter would (the value over replacement
// is a floating-point sum). A code's total is the one total_game_lines or
// total_month_lines gives it: the lines of the league whose game is known; a game of
// another type counts for its type's code alone; a month counts the lines after the
// last line, of any league, of a game before that month's first day in the month's
// latest year up to today (the walk from the end stops there).
// The walk carries on from `state`, which it brings to the list's end: the lines it took
// before are in totals already, as it left them. Adding a line to a total only adds (the
// rates follow the counts, see below), so a later line goes in as it would in one walk
// of the whole list, as long as the codes of the lines taken stand: nothing they were
// sorted by changed (the caller's to see), no later line of an earlier month than theirs
// (which would move a month's first line). Answers whether the next walk may carry on
// so: false for a line of an earlier month than one taken before, or of a game under way
// (its lines still change).
template <typename LINE, typename TOTAL>
bool total_line_splits(const PTRARRAY& lines, int32_t league, const SPLIT_SLOTS& slots, TOTAL* totals,
                       LINE_WALK_STATE& state)
{
    struct ITEM
    {
        const LINE* line;
        const SCHEDULED_GAME* game;
        int32_t index;
    };
    const int32_t from = std::min(state.mark.taken, lines.count);
    std::vector<ITEM> items;
    items.reserve(static_cast<size_t>(lines.count - from));
    const CALENDAR_DATE now = today();
    const bool months = slots.any_asked(FIRST_MONTH_CODE, LAST_MONTH_CODE);
    // The index of each month's last line before it, and the month's year, by month 1
    // to 12.
    int32_t month_stop[13];
    int32_t month_year[13];
    for (int32_t month = 1; month <= 12; ++month)
    {
        month_stop[month] = state.month_stop[month];
        month_year[month] = month <= now.get_month() ? now.get_year() : now.get_year() - 1;
    }
    // The last line of each month of a year the lines hold, of any league.
    struct MONTH_LINES
    {
        int16_t year;
        uint8_t month;
        int32_t last;
    };
    std::vector<MONTH_LINES> months_seen;
    // The lines and their games lie apart in memory: first every line's game is found
    // and asked for, the lines asked for well ahead, then the games are read.
    for (int32_t i = from; i < lines.count; ++i)
    {
        if (i + PREFETCH_AHEAD < lines.count)
            prefetch_whole(static_cast<const LINE*>(lines.items[i + PREFETCH_AHEAD]));
        const auto* line = static_cast<const LINE*>(lines.items[i]);
        if (line == nullptr)
            continue;
        const SCHEDULED_GAME* game = game_recording::get_scheduled_game(line->game_id);
        if (game == nullptr)
            continue;
        prefetch_whole(game);
        items.push_back({line, game, i});
    }
    int32_t latest_group = state.latest_group;
    bool carries_on = true;
    size_t kept = 0;
    for (const ITEM& item : items)
    {
        const LINE* line = item.line;
        const SCHEDULED_GAME* game = item.game;
        const int32_t i = item.index;
        const int32_t group = get_month_group(*game);
        if (game->played == 0 || group < state.latest_group)
            carries_on = false;
        latest_group = std::max(latest_group, group);
        if (months)
        {
            // The lines run in date order, so a month's lines follow one another.
            auto same = [game](const MONTH_LINES& lines_of)
            { return lines_of.year == game->year && lines_of.month == game->month; };
            if (months_seen.empty() || !same(months_seen.back()))
            {
                auto seen = std::find_if(months_seen.begin(), months_seen.end(), same);
                if (seen == months_seen.end())
                    months_seen.push_back({game->year, game->month, i});
                else
                    std::rotate(seen, seen + 1, months_seen.end());
            }
            months_seen.back().last = i;
        }
        if (league == 0 || line->league_id == league)
            items[kept++] = item;
    }
    items.resize(kept);
    for (const MONTH_LINES& lines_of : months_seen)
        for (int32_t month = 1; month <= 12; ++month)
            if (lines_of.year < month_year[month] ||
                (lines_of.year == month_year[month] && lines_of.month < month))
                month_stop[month] = std::max(month_stop[month], lines_of.last);
    const int32_t week = slots.asked(THIS_WEEK_CODE) ? now.get_week_of_year() : 0;
    // The rates follow the counts: while each line added keeps every count a rate tests
    // from falling, the rates derived once after the last line are those deriving after
    // each line leaves. A line that breaks that is added as add_basic adds it, the rates
    // derived just before and after it.
    bool derive_pending[SORTED_CODES] = {};
    LINE_COUNTS<LINE, TOTAL> counts(lines.count);
    auto add = [&slots, &derive_pending, &counts, totals](int32_t code, const LINE* line, bool rates_rise)
    {
        if (!slots.asked(code))
            return;
        TOTAL& total = totals[slots.first[code]];
        if (rates_rise)
        {
            counts.add_to(total, *line);
            derive_pending[code] = true;
            return;
        }
        if (derive_pending[code])
            total.derive_after_adding();
        total.add_basic(line);
        derive_pending[code] = false;
    };
    int32_t park_team = 0;
    int32_t park_code = -1;
    bool park_known = false;
    LOOKED_UP parks;
    uint64_t week_bits = state.week_bits;
    const YEAR_WEEK_TABLE& weeks = get_year_weeks(now.get_year());
    for (const ITEM& item : items)
    {
        const SCHEDULED_GAME& game = *item.game;
        const LINE* line = item.line;
        const bool rates_rise = keeps_rate_tests_rising(*line);
        if (rates_rise)
            counts.take(*line);
        if (const int32_t type_code = game_type_code(game); type_code != 0)
        {
            add(type_code, line, rates_rise);
            continue;
        }
        add(0, line, rates_rise);
        add(1, line, rates_rise);
        week_bits |= get_week_bit(game.month <= 12 && game.day <= 31 ? weeks[game.month][game.day]
                                                                     : week_of_game(game, now));
        if (slots.asked(THIS_WEEK_CODE) && may_be_this_week(game, now, week) &&
            week_of_game(game, now) == week)
            add(THIS_WEEK_CODE, line, rates_rise);
        if (game.month >= 1 && game.month <= 12 && item.index > month_stop[game.month])
            add(FIRST_MONTH_CODE - 1 + game.month, line, rates_rise);
        if (line->team_id == game.home_team)
            add(25, line, rates_rise);
        if (line->team_id == game.away_team)
            add(26, line, rates_rise);
        if (slots.asked(27) || slots.asked(28))
        {
            // A home stand's games share their park: it is looked up when the home club
            // changes.
            if (!park_known || game.home_team != park_team)
            {
                park_code = get_park_code(game.home_team);
                park_team = game.home_team;
                park_known = true;
                // A club's park comes back every home stand: the latest few are not
                // noted again.
                const auto recent =
                    parks.size() > RECENT_LOOK_UPS ? parks.end() - RECENT_LOOK_UPS : parks.begin();
                if (std::find(recent, parks.end(), std::pair{park_team, park_code}) == parks.end())
                    parks.emplace_back(park_team, park_code);
            }
            if (park_code > 0)
                add(park_code, line, rates_rise);
        }
        add(game.time < 1700 ? 29 : LAST_GAME_CODE, line, rates_rise);
    }
    for (int32_t code = 0; code < SORTED_CODES; ++code)
        if (derive_pending[code])
            totals[slots.first[code]].derive_after_adding();
    state.mark.slots_hash = hash_slots(lines, from, lines.count, state.mark.slots_hash);
    state.mark.taken = lines.count;
    for (int32_t month = 1; month <= 12; ++month)
        state.month_stop[month] = month_stop[month];
    state.latest_group = latest_group;
    state.week_bits = week_bits;
    merge_looked_up(state.parks, parks);
    return carries_on;
}

// The situation codes (31 to 63) of one plate appearance, as passes_situation gives
// them; returns how many went into codes.
int32_t get_situation_codes(const SHORT_BATTING_STATS& pa, int32_t* codes)
{
    int32_t count = 0;
    if (pa.pinch_hit != 0)
        codes[count++] = 31;
    if (pa.close_game != 0 && pa.inning > 6)
        codes[count++] = 32;
    if (pa.inning >= 1 && pa.inning <= 3)
        codes[count++] = 33;
    else if (pa.inning >= 4 && pa.inning <= 6)
        codes[count++] = 34;
    else if (pa.inning >= 7 && pa.inning <= 9)
        codes[count++] = 35;
    else if (pa.inning > 9)
        codes[count++] = 36;
    if (pa.outs <= 2)
        codes[count++] = 37 + pa.outs;
    const bool first = pa.runner_on_first != 0;
    const bool second = pa.runner_on_second != 0;
    const bool third = pa.runner_on_third != 0;
    if (second || third)
        codes[count++] = 40;
    // Empty, first, second, first and second, third, first and third, second and third,
    // loaded.
    static constexpr int32_t bases[8] = {41, 42, 43, 45, 44, 46, 47, 48};
    codes[count++] = bases[(first ? 1 : 0) + (second ? 2 : 0) + (third ? 4 : 0)];
    if (pa.strikes == 2)
        codes[count++] = 49;
    if (pa.balls == 0 && pa.strikes == 0)
        codes[count++] = 50;
    else if (pa.balls <= 3 && pa.strikes <= 2)
        codes[count++] = 50 + pa.balls * 3 + pa.strikes;
    if (pa.balls < pa.strikes)
        codes[count++] = 62;
    if (pa.strikes < pa.balls && pa.strikes != 2)
        codes[count++] = 63;
    return count;
}

// What the walk of a batter's plate appearances leaves for the next walk to carry on
// from: where it stands and the hand it found of each pitcher.
struct RECORD_WALK_STATE
{
    WALK_MARK mark;
    LOOKED_UP pitchers; // each pitcher of the plate appearances taken and his hand's code
};

// Every code the plate appearances answer (the opposing hand, 2 and 3, and the
// situations) in one walk: only regular-season games of the league count for them.
// Like total_line_splits, it carries on from `state`, brings it to the list's end (a
// plate appearance's codes depend on it and its game alone, and on the pitcher's hand,
// the caller's to see) and answers whether the next walk may carry on so: false for a
// plate appearance of a game under way.
bool total_plate_appearance_splits(const PTRARRAY& records, int32_t league, const SPLIT_SLOTS& slots,
                                   BATTING_STATS* totals, RECORD_WALK_STATE& state)
{
    const int32_t from = std::min(state.mark.taken, records.count);
    const bool hands = slots.asked(VERSUS_LEFT_CODE) || slots.asked(VERSUS_RIGHT_CODE);
    const bool situations = slots.any_asked(LAST_GAME_CODE + 1, SORTED_CODES - 1);
    // A game's plate appearances follow one another, mostly against one pitcher: the
    // game's test and the pitcher's hand are asked again only when they change.
    int32_t last_game_id = 0;
    bool last_game_counts = false;
    bool game_known = false;
    int32_t last_pitcher_id = 0;
    int32_t hand_code = -1;
    bool pitcher_known = false;
    bool carries_on = true;
    LOOKED_UP pitchers;
    // A plate appearance adds the same counts to each of its codes: they are summed once
    // into an empty block, and the block goes into each code's total (plain sums, as
    // sum_plate_appearance makes them).
    bool summed[SORTED_CODES] = {};
    BATTING_STATS counts;
    const SHORT_BATTING_STATS* counted = nullptr;
    auto add = [&](int32_t code, const SHORT_BATTING_STATS& pa)
    {
        if (counted != &pa)
        {
            std::memset(static_cast<void*>(&counts.pa), 0, BATTING_COUNT_BLOCK * sizeof(int32_t));
            sum_plate_appearance(counts, pa);
            counted = &pa;
        }
        add_count_block(totals[slots.first[code]], counts);
        summed[code] = true;
    };
    for (int32_t i = from; i < records.count && (hands || situations); ++i)
    {
        // The records lie apart in memory: each is asked for well before it is read.
        if (i + PREFETCH_AHEAD < records.count)
            __builtin_prefetch(records.items[i + PREFETCH_AHEAD]);
        const auto* pa = static_cast<const SHORT_BATTING_STATS*>(records.items[i]);
        if (pa == nullptr)
            continue;
        if (!game_known || pa->game_id != last_game_id)
        {
            const SCHEDULED_GAME* game = game_recording::get_scheduled_game(pa->game_id);
            last_game_counts =
                game != nullptr && passes_league(*game, league, 0) && game_type_code(*game) == 0;
            if (game != nullptr && game->played == 0)
                carries_on = false;
            last_game_id = pa->game_id;
            game_known = true;
        }
        if (!last_game_counts)
            continue;
        if (hands)
        {
            if (!pitcher_known || pa->pitcher_id != last_pitcher_id)
            {
                hand_code = get_hand_code(pa->pitcher_id);
                last_pitcher_id = pa->pitcher_id;
                pitcher_known = true;
                // A batter meets the same arms game after game: the latest few are not
                // noted again.
                const auto recent = pitchers.size() > RECENT_LOOK_UPS ? pitchers.end() - RECENT_LOOK_UPS
                                                                      : pitchers.begin();
                if (std::find(recent, pitchers.end(), std::pair{last_pitcher_id, hand_code}) ==
                    pitchers.end())
                    pitchers.emplace_back(last_pitcher_id, hand_code);
            }
            if (hand_code > 0 && slots.asked(hand_code))
                add(hand_code, *pa);
        }
        if (situations)
        {
            int32_t codes[16];
            const int32_t count = get_situation_codes(*pa, codes);
            for (int32_t c = 0; c < count; ++c)
                if (slots.asked(codes[c]))
                    add(codes[c], *pa);
        }
    }
    // A total no plate appearance went into stays as it was (empty, or finished by the
    // walk that took the ones before), as finishing it would leave it.
    for (int32_t code = 0; code < SORTED_CODES; ++code)
        if (slots.asked(code) && summed[code] &&
            (code == VERSUS_LEFT_CODE || code == VERSUS_RIGHT_CODE || code > LAST_GAME_CODE))
            finish_plate_appearance_total(totals[slots.first[code]]);
    state.mark.slots_hash = hash_slots(records, from, records.count, state.mark.slots_hash);
    state.mark.taken = records.count;
    merge_looked_up(state.pitchers, pitchers);
    return carries_on;
}

// Whether a code's total comes from the yearly records or a run of the lines from their
// end rather than from the one walk.
bool is_totalled_alone(int32_t code)
{
    return code < 0 || code >= SORTED_CODES || code == LAST_WEEK_CODE || code == LAST_YEAR_CODE ||
           code == TWO_YEARS_AGO_CODE || code == CAREER_CODE;
}

// A code the walks answer asked again finds its first slot's total.
template <typename TOTAL>
void find_repeated_codes(const int32_t* codes, int32_t count, const SPLIT_SLOTS& slots, const TOTAL** found)
{
    for (int32_t k = 0; k < count; ++k)
        if (!is_totalled_alone(codes[k]) && slots.first[codes[k]] != k)
            found[k] = found[slots.first[codes[k]]];
}

// Each code's total where the walks or the totals made alone left it, copied into
// totals.
template <typename TOTAL>
void copy_found_totals(int32_t count, const TOTAL* const* found, TOTAL* totals)
{
    for (int32_t k = 0; k < count; ++k)
        if (found[k] != &totals[k])
            totals[k] = *found[k];
}

// The totals of the splits that are not walked together (the walks fill the others):
// last week's from the game lines, any other from its period total.
template <typename LINE, typename STATS, typename PERIOD_TOTAL>
void total_alone_splits(const PTRARRAY& lines, int32_t league, const int32_t* codes, int32_t count,
                        STATS* totals, PERIOD_TOTAL period_total)
{
    for (int32_t k = 0; k < count; ++k)
    {
        const int32_t code = codes[k];
        if (is_totalled_alone(code) && code != LAST_WEEK_CODE)
        {
            totals[k] = period_total(code);
            continue;
        }
        if (code == LAST_WEEK_CODE)
        {
            totals[k] = STATS{};
            total_last_week_lines<LINE>(lines, league, 0, &totals[k]);
        }
    }
}

// What a player's split totals are worked out under: the season line clock's reading
// (none of his lines moved or changed since but by game recording's appends), the
// look-ups the items were sorted by, and today's year and month (the months' latest
// years) and week.
struct SPLITS_MADE
{
    int32_t player_id = 0;
    uint64_t made_at = 0;
    uint64_t lookup_serial = 0;
    const void* schedule_slots = nullptr;
    int32_t schedule_count = 0;
    int16_t year = 0;
    int8_t month = 0;
    int32_t week = 0;
};

SPLITS_MADE describe_now(const PLAYER& player)
{
    SPLITS_MADE now;
    now.player_id = player.id;
    now.made_at = season_line_clock().now();
    now.lookup_serial = game_recording::get_installation_serial();
    const WORLD* world = db != nullptr ? db->world : nullptr;
    now.schedule_slots = world != nullptr ? static_cast<const void*>(world->scheduled_games.items) : nullptr;
    now.schedule_count = world != nullptr ? world->scheduled_games.count : 0;
    const CALENDAR_DATE date = today();
    now.year = date.get_year();
    now.month = date.get_month();
    now.week = date.get_week_of_year();
    return now;
}

// The walks' totals of one player's season for one league and one list of codes, with
// what they were worked out under and where the walks stand, so that his next page
// walks only the lines and plate appearances added since.
template <typename TOTAL> struct KEPT_SPLITS
{
    int32_t league = 0;
    std::vector<int32_t> codes;
    SPLITS_MADE made;
    LINE_WALK_STATE lines;
    RECORD_WALK_STATE records;
    std::vector<TOTAL> totals; // one per code; those the walks fill stand
};

struct PLAYER_KEPT_SPLITS
{
    std::vector<KEPT_SPLITS<BATTING_STATS>> batting;
    std::vector<KEPT_SPLITS<PITCHING_STATS>> pitching;
};

// Beside the players, by address (main thread only); a player's go with him.
std::unordered_map<const PLAYER*, PLAYER_KEPT_SPLITS>& kept_splits()
{
    static std::unordered_map<const PLAYER*, PLAYER_KEPT_SPLITS> kept;
    return kept;
}

bool slots_hold(const WALK_MARK& mark, const PTRARRAY& list)
{
    return mark.taken <= list.count && hash_slots(list, 0, mark.taken, SLOTS_HASH_BASIS) == mark.slots_hash;
}

bool looked_up_holds(const LOOKED_UP& pairs, int32_t (*look_up)(int32_t))
{
    for (const auto& [id, code] : pairs)
        if (look_up(id) != code)
            return false;
    return true;
}

// Whether the kept totals can be carried on now: made for the same player, lists that
// still start with the items taken, nothing of his lines changed but by game recording,
// the same schedule, months, parks and pitchers' hands. A new week is no matter while no
// line taken is of it.
template <typename TOTAL>
bool kept_splits_hold(const KEPT_SPLITS<TOTAL>& kept, const SPLITS_MADE& now, const PTRARRAY& lines,
                      const PTRARRAY* records)
{
    const SPLITS_MADE& made = kept.made;
    return made.player_id == now.player_id &&
           made.made_at >= season_line_clock().earlier_seasons_changed_at(now.player_id) &&
           made.lookup_serial == now.lookup_serial && made.schedule_slots == now.schedule_slots &&
           made.schedule_count == now.schedule_count && made.year == now.year && made.month == now.month &&
           (made.week == now.week || (kept.lines.week_bits & get_week_bit(now.week)) == 0) &&
           slots_hold(kept.lines.mark, lines) &&
           (records == nullptr || slots_hold(kept.records.mark, *records)) &&
           looked_up_holds(kept.lines.parks, get_park_code) &&
           looked_up_holds(kept.records.pitchers, get_hand_code);
}

// The walks' totals of the player's season for the first slot of each code they
// answer, found in what is kept of him (or, when nothing can be kept, in totals):
// carried on from what was kept when it holds, from nothing otherwise. What the walks
// come to is kept for the next time, unless an item walked may still change or comes
// before those taken: then the next time starts from nothing.
template <typename LINE, typename TOTAL>
void total_walked_splits(std::vector<KEPT_SPLITS<TOTAL>>& all_kept, const PLAYER& player,
                         const PTRARRAY& lines, const PTRARRAY* records, int32_t league, const int32_t* codes,
                         int32_t count, const SPLIT_SLOTS& slots, TOTAL* totals, const TOTAL** found)
{
    KEPT_SPLITS<TOTAL>* kept = nullptr;
    for (KEPT_SPLITS<TOTAL>& each : all_kept)
        if (each.league == league && each.codes.size() == static_cast<size_t>(count) &&
            std::equal(codes, codes + count, each.codes.begin()))
            kept = &each;
    if (kept == nullptr)
    {
        kept = &all_kept.emplace_back();
        kept->league = league;
        kept->codes.assign(codes, codes + count);
    }
    const SPLITS_MADE now = describe_now(player);
    const auto walked = [codes, &slots](int32_t k)
    { return !is_totalled_alone(codes[k]) && slots.first[codes[k]] == k; };
    const bool holds =
        kept->totals.size() == static_cast<size_t>(count) && kept_splits_hold(*kept, now, lines, records);
    if (holds && kept->made.week != now.week && slots.asked(THIS_WEEK_CODE))
    {
        // No line taken is of the new week: its total starts empty.
        kept->totals[static_cast<size_t>(slots.first[THIS_WEEK_CODE])] = TOTAL{};
    }
    kept->made = now;
    if (!holds)
    {
        kept->lines = LINE_WALK_STATE{};
        kept->records = RECORD_WALK_STATE{};
    }
    // Carried on, the walks add into the kept totals; from nothing, into totals (where
    // the page's walks went before: memory it keeps touching), kept in one copy after.
    TOTAL* into = holds ? kept->totals.data() : totals;
    if (!holds)
        for (int32_t k = 0; k < count; ++k)
            if (walked(k))
                totals[k] = TOTAL{};
    bool carries_on = total_line_splits<LINE>(lines, league, slots, into, kept->lines);
    if constexpr (std::is_same_v<TOTAL, BATTING_STATS>)
        if (records != nullptr)
            carries_on =
                total_plate_appearance_splits(*records, league, slots, into, kept->records) && carries_on;
    if (!carries_on)
    {
        if (holds)
            for (int32_t k = 0; k < count; ++k)
                if (walked(k))
                    totals[k] = kept->totals[static_cast<size_t>(k)];
        kept->totals.clear();
        return;
    }
    if (!holds)
    {
        kept->totals.assign(totals, totals + count);
        return;
    }
    for (int32_t k = 0; k < count; ++k)
        if (walked(k))
            found[k] = &kept->totals[static_cast<size_t>(k)];
}
} // namespace player_period_totals_impl

void find_batting_stats_for_splits(PLAYER& player, int32_t league, const int32_t* codes, int32_t count,
                                   BATTING_STATS* totals, const BATTING_STATS** found)
{
    using namespace player_period_totals_impl;
    if (count <= 0)
        return;
    const SPLIT_SLOTS slots(codes, count);
    total_alone_splits<BASIC_BATTING_STATS>(player.game_batting_lines, league, codes, count, totals,
                                            [&](int32_t code)
                                            {
                                                player.total_batting_stats_for_period(code, league, 0, 0, 0);
                                                return player.batting_stats;
                                            });
    for (int32_t k = 0; k < count; ++k)
        found[k] = &totals[k];
    total_walked_splits<BASIC_BATTING_STATS>(kept_splits()[&player].batting, player,
                                             player.game_batting_lines, &player.plate_appearance_records,
                                             league, codes, count, slots, totals, found);
    find_repeated_codes(codes, count, slots, found);
    player.batting_stats = *found[count - 1];
}

void total_batting_stats_for_splits(PLAYER& player, int32_t league, const int32_t* codes, int32_t count,
                                    BATTING_STATS* totals)
{
    std::vector<const BATTING_STATS*> found(static_cast<size_t>(std::max(count, 0)));
    find_batting_stats_for_splits(player, league, codes, count, totals, found.data());
    player_period_totals_impl::copy_found_totals(count, found.data(), totals);
}

void find_pitching_stats_for_splits(PLAYER& player, int32_t league, const int32_t* codes, int32_t count,
                                    PITCHING_STATS* totals, const PITCHING_STATS** found)
{
    using namespace player_period_totals_impl;
    if (count <= 0)
        return;
    // A pitcher's own lines answer no opposing hand nor situation: those totals stay empty.
    const SPLIT_SLOTS slots(codes, count);
    total_alone_splits<BASIC_PITCHING_STATS>(player.game_pitching_lines, league, codes, count, totals,
                                             [&](int32_t code)
                                             {
                                                 player.total_pitching_stats_for_period(code, league, 0, 0,
                                                                                        0);
                                                 return player.pitching_stats;
                                             });
    for (int32_t k = 0; k < count; ++k)
        found[k] = &totals[k];
    total_walked_splits<BASIC_PITCHING_STATS>(kept_splits()[&player].pitching, player,
                                              player.game_pitching_lines, nullptr, league, codes, count,
                                              slots, totals, found);
    find_repeated_codes(codes, count, slots, found);
    player.pitching_stats = *found[count - 1];
}

void total_pitching_stats_for_splits(PLAYER& player, int32_t league, const int32_t* codes, int32_t count,
                                     PITCHING_STATS* totals)
{
    std::vector<const PITCHING_STATS*> found(static_cast<size_t>(std::max(count, 0)));
    find_pitching_stats_for_splits(player, league, codes, count, totals, found.data());
    player_period_totals_impl::copy_found_totals(count, found.data(), totals);
}

void forget_season_split_totals(const PLAYER* player)
{
    player_period_totals_impl::kept_splits().erase(player);
}

void reset_season_split_totals()
{
    player_period_totals_impl::kept_splits().clear();
}

size_t count_kept_season_split_totals()
{
    size_t count = 0;
    for (const auto& [player, kept] : player_period_totals_impl::kept_splits())
        count += kept.batting.size() + kept.pitching.size();
    return count;
}

void PLAYER::total_pitching_stats_for_period(int32_t code, int32_t league, int32_t level, int32_t team,
                                             int32_t second)
{
    using namespace player_period_totals_impl;
    pitching_stats = PITCHING_STATS{};
    if (code == LAST_YEAR_CODE || code == TWO_YEARS_AGO_CODE)
    {
        const int32_t year = today().get_year() - (code == LAST_YEAR_CODE ? 1 : 2);
        total_pitching_stats_for_year(year, league, team, 1, -1, level);
        return;
    }
    if (code == CAREER_CODE)
    {
        total_career_pitching_stats(league, second == PLAYOFF_CODE ? PLAYOFF_CODE : 1, level);
        return;
    }
    if (code == LAST_WEEK_CODE && team <= 0 && second <= 1)
    {
        total_last_week_lines<BASIC_PITCHING_STATS>(game_pitching_lines, league, level, &pitching_stats);
        return;
    }
    if (code >= 6 && code <= 17 && team <= 0 && second <= 1)
    {
        total_month_lines<BASIC_PITCHING_STATS>(game_pitching_lines, code, league, level, &pitching_stats);
        return;
    }
    // A pitcher's splits by batter side and situation come from the batters' records
    // (total_batting_stats_for_games).
    if (code == VERSUS_LEFT_CODE || code == VERSUS_RIGHT_CODE || code > LAST_GAME_CODE)
        return;
    PTRARRAY list(32);
    copy_list(game_pitching_lines, &list);
    keep_if(&list,
            [league, level, team](void* item)
            {
                const auto* line = static_cast<const BASIC_PITCHING_STATS*>(item);
                if ((league != 0 && line->league_id != league) || (level != 0 && line->level_id != level))
                    return false;
                if (team <= 0)
                    return true;
                const SCHEDULED_GAME* game = game_recording::get_scheduled_game(line->game_id);
                return game != nullptr && took_part(*game, team);
            });
    filter_pitching_lines_by_split(&list, code, 0);
    if (second > 1)
        filter_pitching_lines_by_split(&list, second, code);
    for (int32_t i = 0; i < list.count; ++i)
        pitching_stats.add_basic(static_cast<const BASIC_PITCHING_STATS*>(list.items[i]));
}

void PLAYER::total_batting_stats_for_games(const PTRARRAY* records, int32_t code, int32_t league,
                                           int32_t level, int32_t team, int32_t second)
{
    using namespace player_period_totals_impl;
    batting_stats = BATTING_STATS{};
    if (records == nullptr)
        return;
    PTRARRAY list(64);
    copy_list(*records, &list);
    keep_if(&list,
            [league, level, team](void* item)
            {
                const auto* pa = static_cast<const SHORT_BATTING_STATS*>(item);
                if (team > 0 && pa->team_id != team)
                    return false;
                if (league == 0 && level == 0)
                    return true;
                const SCHEDULED_GAME* game = game_recording::get_scheduled_game(pa->game_id);
                return game != nullptr && passes_league(*game, league, level);
            });
    const bool throws_left = throws == 2;
    filter_plate_appearances_against(&list, code, 0, throws_left);
    if (second > 1)
        filter_plate_appearances_against(&list, second, code, throws_left);
    sum_plate_appearances(batting_stats, list);
}

void PLAYER::total_batting_stats_by_date(const SCHEDULED_GAME* game, int32_t league, int32_t level,
                                         int32_t team, int32_t split)
{
    using namespace player_period_totals_impl;
    batting_stats = BATTING_STATS{};
    const int32_t club_league = team != 0 ? game_recording::get_team_league_id(team) : 0;
    if (league == 0 && team != 0)
        league = club_league;
    total_lines_by_date<BASIC_BATTING_STATS>(
        game_batting_lines, game, league, level, team, split, club_league,
        [this](const BASIC_BATTING_STATS* line) { batting_stats.add_basic(line); });
}

void PLAYER::total_pitching_stats_by_date(const SCHEDULED_GAME* game, int32_t league, int32_t level,
                                          int32_t team, int32_t split)
{
    using namespace player_period_totals_impl;
    pitching_stats = PITCHING_STATS{};
    // Unlike batting, a league of 0 stays "any": the club's league only has to exist.
    const int32_t club_league = team != 0 ? game_recording::get_team_league_id(team) : 0;
    total_lines_by_date<BASIC_PITCHING_STATS>(
        game_pitching_lines, game, league, level, team, split, club_league,
        [this](const BASIC_PITCHING_STATS* line) { pitching_stats.add_basic(line); });
}
