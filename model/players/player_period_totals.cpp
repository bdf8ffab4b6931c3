// A player's numbers for one split of the current season: the game lines answer the
// periods made of whole games, the plate-appearance log the situations within a game.
// Both lists hold the current season only, so no year test is needed.
#include <cstdint>

#include "model/database/database.h"
#include "model/players/basic_batting_stats.h"
#include "model/players/basic_pitching_stats.h"
#include "model/players/batting_stats.h"
#include "model/players/game_recording_lookup.h"
#include "model/players/player.h"
#include "model/players/short_batting_stats.h"
#include "model/world/scheduled_game.h"
#include "model/world/world.h"

namespace player_period_totals_impl
{
constexpr int32_t ALL_STAR_CODE = 18;
constexpr int32_t SPRING_CODE = 19;
constexpr int32_t EXHIBITION_CODE = 20;
constexpr int32_t PLAYOFF_CODE = 21;
constexpr int32_t THIS_WEEK_CODE = 4;
constexpr int32_t LAST_WEEK_CODE = 5;
constexpr int32_t FIRST_PLATE_APPEARANCE_CODE = 31;
constexpr int32_t LAST_PLATE_APPEARANCE_CODE = 63;

// Games of a type other than the regular season count only for the code that names them.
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

// The week of the game's day and month in the current date's year.
int32_t week_of_game(const SCHEDULED_GAME& game, const CALENDAR_DATE& now)
{
    CALENDAR_DATE date;
    date.set_date(static_cast<int8_t>(game.day), static_cast<int8_t>(game.month), now.get_year());
    return date.get_week_of_year();
}

// The rules of the codes that whole games answer; the team is the line's club.
bool passes_game_code(const SCHEDULED_GAME& game, int32_t team_id, int32_t code)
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
        const CALENDAR_DATE now = today();
        return now.get_week_of_year() != 0 && week_of_game(game, now) + 1 == now.get_week_of_year();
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
    case 29:
        return game.time < 1700;
    case 30:
        return game.time >= 1700;
    default:
        return false;
    }
}

// The rules of the codes that the plate appearances answer.
bool passes_situation_code(const SCHEDULED_GAME& game, const SHORT_BATTING_STATS& pa, int32_t code)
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
    case 25:
        return pa.team_id == game.home_team;
    case 26:
        return pa.team_id == game.away_team;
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
        return passes_game_code(game, pa.team_id, code) && code != 25 && code != 26;
    }
}

bool is_plate_appearance_code(int32_t code)
{
    return code >= FIRST_PLATE_APPEARANCE_CODE && code <= LAST_PLATE_APPEARANCE_CODE;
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

// The game lines of a period, newest first for last week: that period takes the run of
// last week's lines at the end of the list (no game-type test), the others pass the
// game-type test and the code's rule.
template <typename LINE, typename ADD>
void total_game_lines(const PTRARRAY& lines, int32_t code, int32_t league, int32_t level, int32_t team, ADD add)
{
    const bool last_week = code == LAST_WEEK_CODE;
    const CALENDAR_DATE now = last_week ? today() : CALENDAR_DATE();
    if (last_week && now.get_week_of_year() == 0)
        return;
    bool collected = false;
    for (int32_t n = 0; n < lines.count; ++n)
    {
        const int32_t i = last_week ? lines.count - 1 - n : n;
        const auto* line = static_cast<const LINE*>(lines.items[i]);
        if (line == nullptr || (league != 0 && line->league_id != league) ||
            (level != 0 && line->level_id != level))
            continue;
        const SCHEDULED_GAME* game = game_recording::get_scheduled_game(line->game_id);
        if (game == nullptr || !took_part(*game, team))
            continue;
        if (last_week)
        {
            if (week_of_game(*game, now) + 1 != now.get_week_of_year())
            {
                if (collected)
                    return;
                continue;
            }
            collected = true;
            add(line);
            continue;
        }
        if (!passes_game_type(*game, code, 0) || !passes_game_code(*game, line->team_id, code))
            continue;
        add(line);
    }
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
    total.s = total.h - total.d - total.t - total.hr;
    total.ebh = total.d + total.t + total.hr;
    total.calculate_derived();
}
} // namespace player_period_totals_impl

void PLAYER::total_batting_stats_for_period(int32_t code, int32_t league, int32_t level, int32_t team, int32_t second)
{
    using namespace player_period_totals_impl;
    batting_stats = BATTING_STATS{};
    const bool by_situation = is_plate_appearance_code(code) || second > 1;
    if (by_situation)
    {
        for (int32_t i = 0; i < plate_appearance_records.count; ++i)
        {
            const auto* pa = static_cast<const SHORT_BATTING_STATS*>(plate_appearance_records.items[i]);
            const SCHEDULED_GAME* game = pa != nullptr ? game_recording::get_scheduled_game(pa->game_id) : nullptr;
            if (game == nullptr || !took_part(*game, team) || !passes_league(*game, league, level))
                continue;
            // The second pass of a double split admits the game types either code names.
            if (!passes_game_type(*game, code, 0) || !passes_situation_code(*game, *pa, code))
                continue;
            if (second > 1 && (!passes_game_type(*game, second, code) || !passes_situation_code(*game, *pa, second)))
                continue;
            sum_plate_appearance(batting_stats, *pa);
        }
        return;
    }
    total_game_lines<BASIC_BATTING_STATS>(game_batting_lines, code, league, level, team,
                                          [this](const BASIC_BATTING_STATS* line) { batting_stats.add_basic(line); });
}

void PLAYER::total_pitching_stats_for_period(int32_t code, int32_t league, int32_t level, int32_t team, int32_t)
{
    using namespace player_period_totals_impl;
    pitching_stats = PITCHING_STATS{};
    // A pitcher's splits by batter side and situation come from the batters' records.
    if (code == 2 || code == 3 || code > 30)
        return;
    total_game_lines<BASIC_PITCHING_STATS>(game_pitching_lines, code, league, level, team,
                                           [this](const BASIC_PITCHING_STATS* line) { pitching_stats.add_basic(line); });
}
