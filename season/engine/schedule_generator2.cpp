/*
 * Makes a round-robin schedule for each sub-league by itself and adds the games to the world's
 * list. The teams are shuffled, paired round by round and given whole series; series are then
 * turned around to even out home games, and only after that do they become dated games. Two last
 * passes trade single games between clubs still above and below half. The series arrays are
 * addressed through slot_index by a team's place in team_order, and team_totals uses the same
 * places. The steps must run in the order of schedule_sub_league, as each reads what the one
 * before left in these arrays.
 */
#include "season/engine/schedule_generator2.h"

#include <algorithm>
#include <string>

#include "model/database/database.h"
#include "model/world/division.h"
#include "model/world/league.h"
#include "model/world/scheduled_game.h"
#include "model/world/sub_league.h"
#include "model/world/world.h"
#include "platform/app_hooks.h"
#include "util/log_file.h"
#include "util/random_numbers.h"

namespace schedule_generator2_impl
{
constexpr const char* LOG_TAG = "Schedule Generator";
// Turning a series can push the other club below half and the next pass may turn it back, so the
// passes need a limit.
constexpr int32_t MAX_BALANCE_PASSES = 500;
constexpr int32_t MAX_SCAN_LAPS = 5;
// Consecutive game days after which the schedule rests a day.
constexpr int32_t LONGEST_RUN = 11;

void log_line(const LEAGUE* league, const std::string& text)
{
    const std::string line = std::string("League = ") + (league != nullptr ? league->name.c_str() : "") + text;
    add_to_log_file(LOG_TAG, line.c_str());
}

// Played games are shut out, so the swap passes never change the clubs of a finished game. The
// league is not checked here; the callers match team ids.
bool is_open_game(const SCHEDULED_GAME* game, int32_t game_type)
{
    return game != nullptr && !game->deleted && !game->played && game->game_type == game_type;
}
} // namespace schedule_generator2_impl

// The two unnamed parameters, balanced and inter_league, have no effect on the schedule.
SCHEDULE_GENERATOR2::SCHEDULE_GENERATOR2(int32_t league_id, int32_t games, const CALENDAR_DATE& start_date,
                                         int32_t series_length, bool, bool, int32_t game_type)
{
    league = db != nullptr ? db->get_league(league_id) : nullptr;
    if (league == nullptr)
        error_msgbox("SCHEDULE_GENERATOR2::SCHEDULE_GENERATOR2 - invalid league id");
    // An odd number is rounded up, 161 to 162, so that half the games can be at home. All later
    // steps use the rounded value.
    games_per_team = games % 2 != 0 ? games + 1 : games;
    typical_series_length = series_length;
    schedule_game_type = game_type;
    schedule_start_date = start_date;
}

SCHEDULE_GENERATOR2::~SCHEDULE_GENERATOR2()
{
    free_work_arrays();
}

// n goes back to zero together with the arrays, because the loops over teams take their bounds
// from it.
void SCHEDULE_GENERATOR2::free_work_arrays()
{
    n = 0;
    team_order.clear();
    team_totals.clear();
    series_opponent.clear();
    series_length.clear();
    series_at_home.clear();
    rotation_ring.clear();
    pairing_table.clear();
}

bool SCHEDULE_GENERATOR2::generate_schedule()
{
    using namespace schedule_generator2_impl;
    if (league == nullptr || db == nullptr || db->world == nullptr)
        return false;
    log_line(league, " - generate schedule");
    if (schedule_game_type == 0)
        log_line(league, " - game type = GT_REGULAR");
    else if (schedule_game_type == 2)
        log_line(league, " - game type = GT_SPRING");
    else
        log_line(league, " - game type = " + std::to_string(schedule_game_type));
    free_work_arrays();
    // A series length below one cannot divide the season into series.
    if (typical_series_length < 1 || games_per_team < 1)
        return false;
    // Having nothing to schedule counts as success, and the games already in the list stay.
    if (league->count_teams(-1) == 0)
    {
        log_line(league, " - No teams! Didn't generate a schedule");
        return true;
    }
    // One empty sub-league stops the whole league. The check runs over all of them first, so no
    // sub-league has been scheduled or cleared by then.
    for (int32_t s = 0; s < league->sub_leagues.count; ++s)
        if (league->count_teams(s) == 0)
        {
            log_line(league, ", sub league " + std::to_string(s + 1) + " - No teams! Didn't generate a schedule");
            return true;
        }
    const bool scheduled = schedule_sub_leagues();
    // Balancing the series' homes gives games already in the list other teams.
    db->world->note_schedule_changed();
    if (scheduled)
    {
        log_line(league, " - SUCCESSFULLY generated a schedule");
        return true;
    }
    log_line(league, " - FAILED to generate a schedule");
    return false;
}

// Each sub-league gets its own teams, rounds and totals, so the games made here never cross
// sub-leagues.
bool SCHEDULE_GENERATOR2::schedule_sub_leagues()
{
    for (int32_t s = 0; s < league->sub_leagues.count; ++s)
        schedule_sub_league(s);
    return true;
}

void SCHEDULE_GENERATOR2::schedule_sub_league(int32_t sub_league_index)
{
    free_work_arrays();
    build_team_order(sub_league_index);
    // Rounded up so that a remainder gets a round of its own: 160 games in series of 3 need (160 +
    // 2) / 3 = 54 rounds.
    const int32_t rounds = (games_per_team + typical_series_length - 1) / typical_series_length;
    pair_rounds(rounds);
    lay_out_series(rounds);
    // Balancing starts from these totals, so they must be counted first.
    count_totals();
    // A new regular season replaces the sub-league's games not yet played.
    if (schedule_game_type == 0)
        league->delete_scheduled_games(sub_league_index, true);
    // Whole series are turned while they exist only in the arrays. Once create_games has run, the
    // arrays no longer affect the games and the swaps work on the world's list.
    balance_series_locations();
    count_totals();
    create_games();
    swap_games_randomly();
    swap_games_on_same_day();
    free_work_arrays();
}

void SCHEDULE_GENERATOR2::build_team_order(int32_t sub_league_index)
{
    const SUB_LEAGUE* sub_league = league->get_sub_league(sub_league_index);
    for (int32_t d = 0; sub_league != nullptr && d < sub_league->divisions.count; ++d)
    {
        const DIVISION* division = sub_league->get_division(d);
        for (int32_t t = 0; division != nullptr && t < division->teams.count; ++t)
        {
            const int32_t id = division->get_team_id(t);
            // Ids without a team are left out here, so later steps can use each entry without
            // checking it.
            if (db->get_team(id) != nullptr)
                team_order.push_back({id, d});
        }
    }
    // Fisher-Yates with the game's generator: every order equally likely.
    for (int32_t i = static_cast<int32_t>(team_order.size()) - 1; i > 0; --i)
        std::swap(team_order[i], team_order[get_random_number_in_range(0, i)]);
    n = static_cast<int32_t>(team_order.size());
    team_totals.assign(n, TEAM_TOTALS{});
    for (int32_t i = 0; i < n; ++i)
        team_totals[i].team_id = team_order[i].team_id;
    // There is room for one slot per game, enough even for series of one game. An opponent of -2
    // and a length of -1 mark a slot without a series; later steps skip it by its length.
    series_opponent.assign(static_cast<size_t>(n) * games_per_team, -2);
    series_length.assign(static_cast<size_t>(n) * games_per_team, -1);
    series_at_home.assign(static_cast<size_t>(n) * games_per_team, 0);
}

void SCHEDULE_GENERATOR2::pair_rounds(int32_t rounds)
{
    // The circle method: the teams on the rotating positions move one place a round; with
    // an even count the last position stays put, with an odd count its team has a bye.
    rotation_ring.assign(n + 1, 0);
    // The ring counts from 1 and its entry 0 is unused. Its numbers are places in team_order plus
    // one.
    for (int32_t p = 1; p <= n; ++p)
        rotation_ring[p] = static_cast<int16_t>(p);
    const bool even = n % 2 == 0;
    const int32_t rotating = even ? n - 1 : n;
    const int32_t pairs = (n + 1) / 2;
    pairing_table.assign(rounds + 1, std::vector<PAIRING>(pairs + 1));
    // A coin flip settles who is at home in the first round; after that the sides change every
    // round.
    const bool k_home_first = get_random_bool();
    for (int32_t r = 1; r <= rounds; ++r)
    {
        const bool k_home = (r % 2 == 1) == k_home_first;
        std::vector<PAIRING>& round = pairing_table[r];
        for (int32_t k = 1; k < pairs; ++k)
        {
            const int16_t a = rotation_ring[k];
            // The ring is folded so that its ends meet. With six teams positions 1 and 4, then 2
            // and 3 play, and the fixed position 6 meets 5. With five teams the same two pairs
            // play and position 5 has the bye.
            const int16_t b = rotation_ring[even ? n - 1 - k : n - k];
            round[k] = k_home ? PAIRING{a, b} : PAIRING{b, a};
        }
        if (pairs >= 1)
        {
            if (even)
            {
                // The fixed team does not move, so it changes between home and away by the round's
                // number instead.
                const int16_t fixed = rotation_ring[n];
                const int16_t last = rotation_ring[n - 1];
                round[pairs] = r % 2 == 1 ? PAIRING{fixed, last} : PAIRING{last, fixed};
            }
            else
                round[pairs] = PAIRING{rotation_ring[n], -1};
        }
        // The last rotating team goes to the front and the others move up one: 1 2 3 4 becomes 3 1
        // 2 4. The pairings repeat after n - 1 rounds with an even count and after n with an odd
        // one. Two teams have nothing to rotate and meet in every round.
        if (rotating > 1)
        {
            const int16_t moved = rotation_ring[rotating];
            for (int32_t p = rotating; p > 1; --p)
                rotation_ring[p] = rotation_ring[p - 1];
            rotation_ring[1] = moved;
        }
    }
}

// When the games do not divide evenly, a few series are made one game longer or shorter. For 162
// games in series of 4, k = 2 fits because 160 divides by 4, so two series have 5 games and 38
// have 4. For 160 games in series of 3, 162 divides by 3, so two series have 2 games and 52 have
// 3.
std::vector<int32_t> SCHEDULE_GENERATOR2::plan_series_lengths() const
{
    const int32_t g = games_per_team;
    const int32_t l = typical_series_length;
    std::vector<int32_t> plan(g + 1, l);
    if (g % l == 0)
        return plan;
    int32_t odd_count = 6;
    int32_t odd_length = 0;
    for (const int32_t k : {2, 4, 6})
    {
        // Longer series are tried before shorter ones, and the smallest count that fits wins.
        if ((g - k) % l == 0)
        {
            odd_count = k;
            odd_length = l + 1;
            break;
        }
        if ((g + k) % l == 0)
        {
            odd_count = k;
            odd_length = l - 1;
            break;
        }
    }
    // The odd series go to rounds 1, 3, 5 and so on, so two of them never follow each other.
    for (int32_t round = 1, used = 0; round <= g && used < odd_count; round += 2, ++used)
        plan[round] = odd_length;
    return plan;
}

void SCHEDULE_GENERATOR2::lay_out_series(int32_t rounds)
{
    const std::vector<int32_t> plan = plan_series_lengths();
    int32_t remaining = games_per_team;
    for (int32_t round = 1; round <= games_per_team; ++round)
    {
        // The last series is cut to what is left of the season. Once nothing remains the length is
        // 0 and no series is entered.
        const int32_t length = std::min(plan[round], remaining);
        if (round <= rounds && length > 0)
            for (const PAIRING& pair : pairing_table[round])
            {
                // Skips the bye, whose away number is -1, as well as table entries that hold no
                // pair. The team with the bye keeps its empty slot for this round.
                if (pair.home <= 0 || pair.away <= 0)
                    continue;
                // Pair numbers start at 1, places in team_order at 0.
                const int32_t home = pair.home - 1;
                const int32_t away = pair.away - 1;
                const int32_t slot = round - 1;
                // Each series is entered twice, once for either club, with the same length and
                // opposite home flags. Whoever changes one entry must change the other.
                series_opponent[slot_index(home, slot)] = static_cast<int16_t>(away);
                series_length[slot_index(home, slot)] = static_cast<int16_t>(length);
                series_at_home[slot_index(home, slot)] = 1;
                series_opponent[slot_index(away, slot)] = static_cast<int16_t>(home);
                series_length[slot_index(away, slot)] = static_cast<int16_t>(length);
                series_at_home[slot_index(away, slot)] = 0;
            }
        remaining -= length;
    }
}

// Counts games, not series, from the arrays alone. It starts from zero each time and can be called
// after any change to them.
void SCHEDULE_GENERATOR2::count_totals()
{
    for (int32_t t = 0; t < n; ++t)
    {
        team_totals[t].home = team_totals[t].away = 0;
        for (int32_t slot = 0; slot < games_per_team; ++slot)
        {
            const int32_t length = series_length[slot_index(t, slot)];
            if (length <= 0)
                continue;
            (series_at_home[slot_index(t, slot)] ? team_totals[t].home : team_totals[t].away) += length;
        }
    }
}

// A club below half takes over the home side of whole series it was to play at clubs above half.
// With half at 81, a club at 78 needs 3; turning a series of 3 at a club with 84 brings both to
// 81. The other club may fall below half when its surplus is smaller than the series, and a later
// pass then deals with it.
void SCHEDULE_GENERATOR2::balance_series_locations()
{
    using namespace schedule_generator2_impl;
    const int32_t half = games_per_team / 2;
    for (int32_t pass = 0; pass < MAX_BALANCE_PASSES; ++pass)
    {
        bool any_short = false;
        bool turned = false;
        for (int32_t j = 0; j < n; ++j)
        {
            if (team_totals[j].home >= half)
                continue;
            any_short = true;
            int32_t need = half - team_totals[j].home;
            for (int32_t k = 0; k < n && need > 0; ++k)
            {
                if (k == j || team_totals[k].home <= half)
                    continue;
                for (int32_t slot = 0; slot < games_per_team; ++slot)
                {
                    const int32_t at = slot_index(j, slot);
                    // Only a series the club plays away and that is no longer than its need is
                    // turned, so it never goes past half.
                    if (series_opponent[at] != k || series_at_home[at] || series_length[at] <= 0 ||
                        series_length[at] > need)
                        continue;
                    series_at_home[at] = 1;
                    // The opponent's entry for the same slot is turned too; otherwise both clubs
                    // would be at home and create_games would make the series twice.
                    series_at_home[slot_index(k, slot)] = 0;
                    need -= series_length[at];
                    // Recounted at once, because the next comparisons must see both clubs' new
                    // totals.
                    count_totals();
                    turned = true;
                    break;
                }
            }
        }
        // Ends when no club is short or when a whole pass turned nothing, since another pass would
        // then find the same.
        if (!any_short || !turned)
            break;
    }
    count_totals();
}

void SCHEDULE_GENERATOR2::create_games()
{
    using namespace schedule_generator2_impl;
    WORLD* world = db->world;
    CALENDAR_DATE start = schedule_start_date;
    // Games are never laid before the world's current date, even if the season was to start
    // earlier.
    if (start.is_before(world->date))
        start = world->date;
    CALENDAR_DATE day = start;
    CALENDAR_DATE break_date;
    bool break_pending = false;
    if (schedule_game_type == 0 && league->allstar_game)
    {
        break_date = start;
        // The break is aimed at the middle of the season: with 162 games, 80 days after the start.
        break_date.add_days(games_per_team / 2 - 1);
        break_pending = true;
    }
    int32_t run = 0;
    for (int32_t slot = 0; slot < games_per_team; ++slot)
    {
        int32_t longest = 0;
        for (int32_t j = 0; j < n; ++j)
        {
            const int32_t at = slot_index(j, slot);
            const int32_t length = series_length[at];
            // Only the home club's entry makes games, so a series entered for both clubs is
            // created once.
            if (!series_at_home[at] || length <= 0)
                continue;
            longest = std::max(longest, length);
            CALENDAR_DATE game_day = day;
            for (int32_t g = 0; g < length; ++g)
            {
                auto* game = new SCHEDULED_GAME();
                game->league_id = league->league_id;
                game->home_team = team_order[j].team_id;
                game->away_team = team_order[series_opponent[at]].team_id;
                game->game_type = static_cast<int16_t>(schedule_game_type);
                game->day = static_cast<uint8_t>(game_day.get_day());
                game->month = static_cast<uint8_t>(game_day.get_month());
                game->year = game_day.get_year();
                game->set_random_start_time();
                // The world's list takes the new game; nothing here deletes it or keeps its
                // pointer.
                world->add_scheduled_game(game);
                game_day.add_days(1);
            }
        }
        // All series of a slot start on the same day, and the next slot waits for the longest of
        // them.
        day.add_days(longest);
        // Tested between slots, so the break never splits a series.
        if (break_pending && break_date.is_set() && !break_date.is_day_after(day))
        {
            // The day after the last series rests, then the all-star day, then one more.
            CALENDAR_DATE all_star = day;
            all_star.add_days(1);
            all_star.set_date_and_time(all_star.get_day(), all_star.get_month(), all_star.get_year(),
                                       start.get_hour(), start.get_minute(), start.get_second());
            league->allstar_date = all_star;
            // If the day after the last series is July 10, the all-star day is July 11 and play
            // goes on on July 13.
            day.add_days(3);
            // The break counts as rest, so the run of game days starts afresh.
            run = 0;
            break_pending = false;
            continue;
        }
        run += longest;
        // Also tested only between slots: with series of 3 the run grows 3, 6, 9, 12 and the rest
        // day follows the twelfth day.
        if (run > LONGEST_RUN)
        {
            day.add_days(1);
            run = 0;
        }
    }
}

// Books one traded game in the totals without a recount. Each swap must call it exactly once,
// because the loops decide from these totals whether to go on.
void SCHEDULE_GENERATOR2::exchange_home(int32_t short_team, int32_t surplus_team)
{
    ++team_totals[short_team].home;
    --team_totals[short_team].away;
    --team_totals[surplus_team].home;
    ++team_totals[surplus_team].away;
}

// Brings together clubs on opposite sides of half and lets visit trade games between them. The
// visitor gets the short club first and the surplus club second, whichever of them the outer loop
// stands on, and answers the difference still open. It must also update team_totals, which is read
// again for the next partner.
template <typename VISIT>
void SCHEDULE_GENERATOR2::for_each_unbalanced_pair(VISIT visit)
{
    const int32_t half = games_per_team / 2;
    for (int32_t i = 0; i < n; ++i)
    {
        if (team_totals[i].home == half)
            continue;
        // Positive when the club lacks home games, negative when it has too many. With half at 81
        // a club with 83 starts at -2 and looks for partners below 81.
        int32_t diff = half - team_totals[i].home;
        for (int32_t j = 0; j < n && diff != 0; ++j)
        {
            if (j == i)
                continue;
            const bool qualifies =
                (diff > 0 && team_totals[j].home > half) || (diff < 0 && team_totals[j].home < half);
            if (!qualifies)
                continue;
            const int32_t short_team = diff > 0 ? i : j;
            const int32_t surplus_team = diff > 0 ? j : i;
            diff = visit(short_team, surplus_team, diff);
        }
    }
}

// Turns around single games in which the surplus club hosts the short one. The date and the two
// clubs stay, so only the place changes.
void SCHEDULE_GENERATOR2::swap_games_randomly()
{
    using namespace schedule_generator2_impl;
    const int32_t half = games_per_team / 2;
    PTRARRAY& games = db->world->scheduled_games;
    for_each_unbalanced_pair(
        [&](int32_t short_team, int32_t surplus_team, int32_t diff)
        {
            const int32_t count = games.count;
            // An empty list has no index to draw, so the difference goes back unchanged.
            if (count == 0)
                return diff;
            const int32_t short_id = team_totals[short_team].team_id;
            const int32_t surplus_id = team_totals[surplus_team].team_id;
            // Starting at a random place keeps the trades from always falling on the first
            // matching games of the list.
            const int32_t start = get_random_number_in_range(0, count - 1);
            int32_t index = start;
            int32_t laps = 0;
            // Once neither side can trade any more no game qualifies; the scan stops then.
            while (diff != 0 && team_totals[short_team].home < half && team_totals[surplus_team].home > half)
            {
                SCHEDULED_GAME* game = static_cast<SCHEDULED_GAME*>(games.items[index]);
                if (is_open_game(game, schedule_game_type) && game->home_team == surplus_id &&
                    game->away_team == short_id)
                {
                    std::swap(game->home_team, game->away_team);
                    // Moves one step towards zero from either side, as the sign only tells which
                    // club the outer loop stands on.
                    diff += diff > 0 ? -1 : 1;
                    exchange_home(short_team, surplus_team);
                    // A trade starts the lap count again, so the scan gives up only after five
                    // laps without one.
                    laps = 0;
                }
                if (++index == count)
                    index = 0;
                if (index == start && ++laps >= MAX_SCAN_LAPS)
                    break;
            }
            return diff;
        });
}

// Helps where two clubs have no game of their own left to turn around. Two games of one day
// exchange clubs, so all four clubs still play once in these two games, but who meets whom
// changes, unlike in swap_games_randomly.
void SCHEDULE_GENERATOR2::swap_games_on_same_day()
{
    using namespace schedule_generator2_impl;
    const int32_t half = games_per_team / 2;
    PTRARRAY& games = db->world->scheduled_games;
    for_each_unbalanced_pair(
        [&](int32_t short_team, int32_t surplus_team, int32_t diff)
        {
            const int32_t short_id = team_totals[short_team].team_id;
            const int32_t surplus_id = team_totals[surplus_team].team_id;
            for (int32_t a = 0; a < games.count && diff != 0 && team_totals[short_team].home < half &&
                                team_totals[surplus_team].home > half;
                 ++a)
            {
                SCHEDULED_GAME* first = static_cast<SCHEDULED_GAME*>(games.items[a]);
                // A visit by the short club itself is passed over; this trade needs a different
                // visitor.
                if (!is_open_game(first, schedule_game_type) || first->home_team != surplus_id ||
                    first->away_team == short_id)
                    continue;
                // Kept aside because first is overwritten before the visitor moves to the second
                // game.
                const int32_t visitor = first->away_team;
                for (int32_t b = 0; b < games.count; ++b)
                {
                    SCHEDULED_GAME* second = static_cast<SCHEDULED_GAME*>(games.items[b]);
                    // The other host must not be the visitor, or that club would end up playing
                    // itself, and the dates must agree so that no club's game moves to another
                    // day.
                    if (!is_open_game(second, first->game_type) || second->away_team != short_id ||
                        second->home_team == surplus_id || second->home_team == visitor ||
                        second->day != first->day || second->month != first->month || second->year != first->year)
                        continue;
                    // Surplus hosted the visitor while short visited another club; now
                    // short hosts surplus and that club hosts the visitor.
                    first->home_team = short_id;
                    first->away_team = surplus_id;
                    second->away_team = visitor;
                    diff += diff > 0 ? -1 : 1;
                    exchange_home(short_team, surplus_team);
                    break;
                }
            }
            return diff;
        });
}

// Counts in the world's list and not in team_totals, so games of this type that were there before
// or are already played are included. Without a database or world the answer is 0.
int32_t SCHEDULE_GENERATOR2::count_scheduled_home_games(int32_t team_id) const
{
    int32_t count = 0;
    const PTRARRAY* games = db != nullptr && db->world != nullptr ? &db->world->scheduled_games : nullptr;
    for (int32_t i = 0; games != nullptr && i < games->count; ++i)
    {
        const SCHEDULED_GAME* game = static_cast<const SCHEDULED_GAME*>(games->items[i]);
        if (game != nullptr && !game->deleted && game->game_type == schedule_game_type && game->home_team == team_id)
            ++count;
    }
    return count;
}

// The away side of count_scheduled_home_games, with the same rules about which games count.
int32_t SCHEDULE_GENERATOR2::count_scheduled_away_games(int32_t team_id) const
{
    int32_t count = 0;
    const PTRARRAY* games = db != nullptr && db->world != nullptr ? &db->world->scheduled_games : nullptr;
    for (int32_t i = 0; games != nullptr && i < games->count; ++i)
    {
        const SCHEDULED_GAME* game = static_cast<const SCHEDULED_GAME*>(games->items[i]);
        if (game != nullptr && !game->deleted && game->game_type == schedule_game_type && game->away_team == team_id)
            ++count;
    }
    return count;
}
