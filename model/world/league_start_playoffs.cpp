// The start of a league's playoffs: tie-breaker games for tied places, who qualifies,
// the seeds, the first round's pairs and every game of a series with its dates and
// home team. The later rounds are drawn by the season engine, which calls
// create_playoff_series for them too.
#include <cstring>
#include <string_view>
#include <vector>

#include "model/database/database.h"
#include "model/teams/team.h"
#include "model/teams/team_comparators.h"
#include "model/world/league.h"
#include "model/world/league_news_hooks.h"
#include "model/world/playoff_fixture.h"
#include "model/world/scheduled_game.h"
#include "model/world/sub_league.h"
#include "model/world/world.h"
#include "util/random_numbers.h"

namespace league_start_playoffs_impl
{
constexpr int16_t REGULAR_SEASON_GAME = 0, PLAYOFF_GAME = 3;
constexpr int16_t PLAYOFF_GAME_TIME = 1905;
constexpr int32_t MORALE_MISSED_PLAYOFFS = 7, MORALE_MADE_PLAYOFFS = 8;
constexpr int32_t MAX_PLACES = PLAYOFF_ROUNDS; // places 1..50 of a slot row

// The games of a series by its length and home-field format: the day of each game
// counted from the day after the series is made, H where the club with home field is
// at home, A where it travels.
struct SERIES_FORMAT
{
    // Together with the format this is the key of a row. The length is compared with the round's
    // best_of, the format with its home_field_pattern.
    uint8_t length;
    uint8_t format;
    // Holds as many entries as the length says, days rising, one space between entries.
    // create_playoff_series reads it without checking the form, so a new row must keep to it. A
    // day left out is a day without a game: "1H 2H 4A 5A 7H" skips days 3 and 6.
    const char* games;
};
// Rows are found by key, so their order doesn't matter. Each length here needs the row its
// default_format names, because that row is the fallback for an unknown format. In every row the
// club with home field has more home games and also the last one. Length 1 has no row, being
// handled apart.
constexpr SERIES_FORMAT SERIES_FORMATS[] = {
    {3, 0, "1H 2H 3H"},
    {3, 1, "1A 3H 4H"},
    {3, 2, "1H 3A 5H"},
    {5, 0, "1H 2H 3H 5H 6H"},
    {5, 1, "1A 3H 4H 6H 7H"},
    {5, 2, "1A 2A 4H 5H 6H"},
    {5, 3, "1H 2H 4A 5A 7H"},
    {5, 4, "1H 3A 4A 6H 7H"},
    {7, 0, "1H 2H 3H 5H 6H 7H 9H"},
    {7, 1, "1A 2A 4H 5H 6H 8H 9H"},
    {7, 2, "1A 2A 3A 5H 6H 7H 9H"},
    {7, 3, "1H 2H 4A 5A 6A 8H 9H"},
    {7, 4, "1H 3A 4A 5A 7H 8H 9H"},
    {7, 5, "1H 2H 3H 5A 6A 7A 9H"},
    {7, 6, "1H 2H 4A 5A 7H 8A 10H"},
    {9, 0, "1H 2H 3H 5H 6H 7H 9H 10H 11H"},
    {9, 1, "1A 2A 4H 5H 6H 8H 9H 10H 12H"},
    {9, 2, "1A 2A 3A 4A 6H 7H 8H 9H 11H"},
    {9, 3, "1H 2H 3H 5A 6A 7A 8A 10H 11H"},
    {9, 4, "1H 2H 3H 4H 6A 7A 8A 9A 11H"},
    {9, 5, "1H 2H 4A 5A 6A 8H 9H 11A 12H"},
    {9, 6, "1H 2H 4A 5A 7H 8H 10A 11A 13H"},
};

// The format a series of the length takes unless the custom bracket says otherwise.
int32_t default_format(int32_t length)
{
    // The result must name a row of the table for the lengths 3, 5, 7 and 9. For 5 it is format 3,
    // two games at home, two away and the last at home. The 0 for other lengths finds no row.
    switch (length)
    {
    case 3: return 1;
    case 5: return 3;
    case 7: return 3;
    case 9: return 6;
    default: return 0;
    }
}

// Looks for the exact pair first and then for the default of that length: length 5 with format 6
// gives the row {5, 3}. A length without rows, such as 4, gives null, which the caller has to
// handle. The row returned lives in the constant table and is never freed.
const SERIES_FORMAT* find_format(int32_t length, int32_t format)
{
    for (const SERIES_FORMAT& row : SERIES_FORMATS)
        if (row.length == length && row.format == format)
            return &row;
    for (const SERIES_FORMAT& row : SERIES_FORMATS)
        if (row.length == length && row.format == default_format(length))
            return &row;
    return nullptr;
}

// Turns a place that doesn't exist into null, so callers can pass place - 1 or k + 1 without
// looking at the count: place 0 becomes index -1 and gives null.
TEAM* team_at(const PTRARRAY& list, int32_t index)
{
    return index >= 0 && index < list.count ? static_cast<TEAM*>(list.items[index]) : nullptr;
}

// Puts division qualifiers ahead of wild cards whatever their records: a winner at .480 gets 1480,
// a wild card at .600 only 600. Percentages are rounded to thousandths, so clubs that differ by
// less can get the same key, and the comparator then settles their order.
int32_t seed_key(const TEAM& team, bool division_qualifier)
{
    return (division_qualifier ? 1000 : 0) + round_to_long(1000.0 * team.record.pct);
}

// Falls back to a default-made date when there is no world; in that case add_extra_game adds
// nothing either, so the date is never used for a game.
CALENDAR_DATE today()
{
    return db != nullptr && db->world != nullptr ? db->world->date : CALENDAR_DATE();
}

// Every club of the sub-league but the one heading its division by percentage: the
// field of the wild-card race, in percentage order.
void build_wild_card_pool(const LEAGUE& league, int32_t sub_league_index, PTRARRAY* pool)
{
    // Emptied first because callers reuse one list for several sub-leagues; a missing sub-league
    // therefore leaves an empty pool and not the previous one's clubs.
    pool->clear();
    const SUB_LEAGUE* sub_league = league.get_sub_league(sub_league_index);
    if (sub_league == nullptr)
        return;
    PTRARRAY division{10};
    for (int32_t d = 0; d < sub_league->divisions.count; ++d)
    {
        league.get_division_teams(&division, sub_league_index, d);
        division.sort(&compare_teams_by_pct, 0);
        // Starts at 1 to leave out the leader that the sort put at 0. An empty division or one
        // with a single club adds nobody.
        for (int32_t i = 1; i < division.count; ++i)
            pool->add(division.items[i]);
    }
    pool->sort(&compare_teams_by_pct, 0);
}

// Both clubs are looked up within the same sub-league, so the answer is meaningful only for two
// clubs that belong to it.
bool same_division(const LEAGUE& league, int32_t sub_league_index, const TEAM* a, const TEAM* b)
{
    return league.get_division_of_team(a->team_id, sub_league_index) ==
           league.get_division_of_team(b->team_id, sub_league_index);
}

// A game the season engine adds to the schedule: the evening start, flagged as added.
void add_extra_game(int32_t league_id, int32_t away_team, int32_t home_team, const CALENDAR_DATE& date,
                    int16_t game_type)
{
    // Without a world the game is silently dropped. A series made in that state has its fixture
    // but no games.
    if (db == nullptr || db->world == nullptr)
        return;
    // Handed to the world's schedule at the end; nothing here keeps or frees it afterwards.
    auto* game = new SCHEDULED_GAME();
    game->league_id = league_id;
    game->away_team = away_team;
    game->home_team = home_team;
    game->day = static_cast<uint8_t>(date.get_day());
    game->month = static_cast<uint8_t>(date.get_month());
    game->year = date.get_year();
    game->time = PLAYOFF_GAME_TIME;
    game->game_type = game_type;
    game->extra_game = 1;
    db->world->add_scheduled_game(game);
}
} // namespace league_start_playoffs_impl

// The away club comes first, then the home club. Both are plain ids, so a swapped call compiles
// and moves the game to the other park.
void LEAGUE::add_playoff_game(int32_t away_team, int32_t home_team, const CALENDAR_DATE& date)
{
    league_start_playoffs_impl::add_extra_game(league_id, away_team, home_team, date,
                                               league_start_playoffs_impl::PLAYOFF_GAME);
}

// Since the game is of the regular type, its result can separate the tied clubs when
// start_playoffs is tried again. get_half_season_leader counts it too, as one more game of the
// club.
void LEAGUE::add_tie_breaker_game(int32_t away_team, int32_t home_team, const CALENDAR_DATE& date)
{
    // A tie-breaker counts in the regular season's standings.
    league_start_playoffs_impl::add_extra_game(league_id, away_team, home_team, date,
                                               league_start_playoffs_impl::REGULAR_SEASON_GAME);
}

// Makes the fixture of one pair for the current round and schedules every game the series could
// need. The second club has home field. playoffs.round must be set before the call, as the length,
// the format and the fixture's round all come from it.
void LEAGUE::create_playoff_series(int32_t first_team_id, int32_t second_team_id)
{
    using namespace league_start_playoffs_impl;
    // Keeps the index inside the per-round arrays: a round past the end uses the last entry's
    // settings, while the fixture still records the real round.
    const int32_t r = playoffs.round < PLAYOFF_ROUNDS ? playoffs.round : PLAYOFF_ROUNDS - 1;
    auto* fixture = new PLAYOFF_FIXTURE();
    fixture->team_id0 = static_cast<uint32_t>(first_team_id);
    fixture->team_id1 = static_cast<uint32_t>(second_team_id);
    fixture->best_of = static_cast<uint8_t>(playoffs.best_of[r]);
    fixture->round = static_cast<uint8_t>(playoffs.round);
    playoff_fixtures.add(fixture);

    const int32_t length = playoffs.best_of[r];
    // An automatic bracket overwrites the stored pattern with the default, so the league's
    // settings show what is played. A custom bracket keeps the pattern chosen for the round.
    if (!playoffs.custom_playoffs)
        playoffs.home_field_pattern[r] = static_cast<uint16_t>(default_format(length));
    CALENDAR_DATE date = today();
    // A single game has no row in the format table: it is played the next day at the second club's
    // park.
    if (length == 1)
    {
        date.add_days(1);
        add_playoff_game(first_team_id, second_team_id, date);
        return;
    }
    const SERIES_FORMAT* format = find_format(length, playoffs.home_field_pattern[r]);
    // A length without any format, such as 4, leaves the fixture in the list with no games behind
    // it.
    if (format == nullptr)
        return;
    // "1H 3A": a day number then where the club with home field plays.
    for (const char* p = format->games; *p != '\0';)
    {
        // Reads the digits up to the letter, so two-figure days work: "10H" gives 1, then 1 * 10 +
        // 0 = 10.
        int32_t day = 0;
        while (*p >= '0' && *p <= '9')
            day = day * 10 + (*p++ - '0');
        // Steps past the letter as well, and anything but H means the club with home field
        // travels. The spaces are skipped next, so the loop meets either a digit or the end of the
        // string.
        const bool advantaged_home = *p++ == 'H';
        while (*p == ' ')
            ++p;
        // Each game starts from a fresh copy, because add_days changes the date it is called on
        // and the day numbers count from the day of creation, not from the previous game. A series
        // made on October 1 as "1H 2H 4A 5A 7H" is played on October 2, 3, 5, 6 and 8.
        CALENDAR_DATE game_date = date;
        game_date.add_days(day);
        if (advantaged_home)
            add_playoff_game(first_team_id, second_team_id, game_date);
        else
            add_playoff_game(second_team_id, first_team_id, game_date);
    }
}

// A bye is a fixture that is over from the start: no opponent, the club already entered as winner,
// and no games. Being in the list, it is counted by count_playoff_rounds like a series, which
// carries the club into the next round.
void LEAGUE::add_playoff_bye(int32_t team_id)
{
    const int32_t r = playoffs.round < PLAYOFF_ROUNDS ? playoffs.round : PLAYOFF_ROUNDS - 1;
    auto* fixture = new PLAYOFF_FIXTURE();
    fixture->team_id0 = 0;
    fixture->team_id1 = static_cast<uint32_t>(team_id);
    fixture->winner = static_cast<uint32_t>(team_id);
    fixture->finished = true;
    fixture->best_of = static_cast<uint8_t>(playoffs.best_of[r]);
    fixture->round = static_cast<uint8_t>(playoffs.round);
    playoff_fixtures.add(fixture);
}

// Finds the division's best club over one half (1 or 2) by going through the schedule for each
// club. It returns null when the season isn't split or the division is empty. It also overwrites
// sort_key of every club in the division, const or not, so a caller must set its own keys after
// the last call.
TEAM* LEAGUE::get_half_season_leader(int32_t sub_league_index, int32_t division_index, int32_t half) const
{
    if (!playoffs.split_season || db == nullptr || db->world == nullptr)
        return nullptr;
    // A whole-number division: 162 games give halves of 81, while of 161 the first half has 80 and
    // the second the remaining 81.
    const int32_t half_games = rules_schedule_games_per_team / 2;
    PTRARRAY teams{10};
    get_division_teams(&teams, sub_league_index, division_index);
    const PTRARRAY& games = db->world->scheduled_games;
    TEAM* best = nullptr;
    for (int32_t t = 0; t < teams.count; ++t)
    {
        TEAM* team = static_cast<TEAM*>(teams.items[t]);
        int32_t number = 0, wins = 0, losses = 0;
        for (int32_t i = 0; i < games.count; ++i)
        {
            const auto* game = static_cast<const SCHEDULED_GAME*>(games.items[i]);
            // Only played regular-season games of this league in which the club took part get past
            // this point, so the count below is the club's own game number.
            if (game == nullptr || game->deleted || !game->played || game->league_id != league_id ||
                game->game_type != 0 || (game->home_team != team->team_id && game->away_team != team->team_id))
                continue;
            // Counted before the half is tested, as the number decides the half. It follows the
            // order of the schedule list, not the dates.
            ++number;
            if ((half == 1 && number > half_games) || (half == 2 && number <= half_games))
                continue;
            const bool home = game->home_team == team->team_id;
            // runs1 belongs to the home club and runs0 to the visitors.
            const int32_t own = home ? game->runs1 : game->runs0;
            const int32_t other = home ? game->runs0 : game->runs1;
            if (own > other)
                ++wins;
            else
                ++losses;
        }
        // Wins per thousand decided games, 45-36 giving 556. A club without games in the half gets
        // 0, which also avoids dividing by zero.
        team->sort_key = wins + losses == 0 ? 0 : round_to_long(1000.0 * wins / (wins + losses));
        // Only a higher key replaces the leader, so of two equal clubs the one listed first stays.
        if (best == nullptr || team->sort_key > best->sort_key)
            best = team;
    }
    return best;
}

// The place counts from 1, and one beyond the division gives null. The order comes from games
// behind, so standings must be fresh: start_custom_playoffs calls compute_games_behind before it
// asks.
TEAM* LEAGUE::get_division_team(int32_t sub_league_index, int32_t division_index, int32_t place) const
{
    PTRARRAY teams{10};
    get_division_teams(&teams, sub_league_index, division_index);
    teams.sort(&compare_teams_by_games_behind, 1);
    return league_start_playoffs_impl::team_at(teams, place - 1);
}

// The wild cards of a custom bracket: everybody whose division place has no slot of its own, by
// percentage. If a division's places 1 and 2 have slots, its third club and those below are in the
// pool. build_wild_card_pool differs, as it leaves out just the leader of each division.
TEAM* LEAGUE::get_wild_card_team(int32_t sub_league_index, int32_t place) const
{
    const SUB_LEAGUE* sub_league = get_sub_league(sub_league_index);
    // The index also goes into the slot table, which has room for only so many sub-leagues.
    if (sub_league == nullptr || sub_league_index >= PLAYOFF_SLOT_TABLES)
        return nullptr;
    PTRARRAY pool{10};
    PTRARRAY division{10};
    for (int32_t d = 0; d < sub_league->divisions.count && d < PLAYOFF_SLOT_ROWS; ++d)
    {
        get_division_teams(&division, sub_league_index, d);
        division.sort(&compare_teams_by_games_behind, 1);
        // The test against MAX_PLACES has to come first, since a place beyond it has no entry in
        // the slot row. Such clubs always go into the pool.
        for (int32_t i = 0; i < division.count; ++i)
            if (i >= league_start_playoffs_impl::MAX_PLACES ||
                playoffs.custom_playoff_slots[sub_league_index][d][i] == 0)
                pool.add(division.items[i]);
    }
    pool.sort(&compare_teams_by_pct, 0);
    return league_start_playoffs_impl::team_at(pool, place - 1);
}

// Gathers every club that holds a slot of the sub-league, sorts them by percentage and returns the
// one at the seed, counted from 1. A division winner has no precedence here, unlike in the
// automatic bracket with its seed_key.
TEAM* LEAGUE::get_seeded_team(int32_t sub_league_index, int32_t seed) const
{
    const SUB_LEAGUE* sub_league = get_sub_league(sub_league_index);
    if (sub_league == nullptr || sub_league_index >= PLAYOFF_SLOT_TABLES)
        return nullptr;
    // The row after the last division holds the wild-card slots, so one row is kept free for it.
    // With three divisions, rows 0 to 2 are the divisions and row 3 the wild cards.
    const int32_t divisions = sub_league->divisions.count < PLAYOFF_SLOT_ROWS - 1 ? sub_league->divisions.count
                                                                                : PLAYOFF_SLOT_ROWS - 1;
    PTRARRAY found{10};
    for (int32_t row = 0; row <= divisions; ++row)
        for (int32_t place = 1; place <= league_start_playoffs_impl::MAX_PLACES; ++place)
        {
            if (playoffs.custom_playoff_slots[sub_league_index][row][place - 1] == 0)
                continue;
            TEAM* team = row == divisions ? get_wild_card_team(sub_league_index, place)
                                          : get_division_team(sub_league_index, row, place);
            if (team != nullptr)
                found.add(team);
        }
    found.sort(&compare_teams_by_pct, 0);
    return league_start_playoffs_impl::team_at(found, seed - 1);
}

// Looks for the first tie that matters, schedules its games and stops, so one call deals with one
// tie at most. Others are found when start_playoffs is tried again with the new results. False
// means no game was needed.
bool LEAGUE::schedule_tie_breakers()
{
    using namespace league_start_playoffs_impl;
    const CALENDAR_DATE date = today();
    PTRARRAY teams{10};
    PTRARRAY pool{10};
    for (int32_t s = 0; s < sub_leagues.count; ++s)
    {
        const SUB_LEAGUE* sub_league = get_sub_league(s);
        if (sub_league == nullptr)
            continue;
        // Division titles (and, in a custom bracket, every place it takes) go by losses.
        for (int32_t d = 0; d < sub_league->divisions.count && !playoffs.split_season; ++d)
        {
            get_division_teams(&teams, s, d);
            teams.sort(&compare_teams_by_pct, 0);
            // The index of the last place that qualifies: 0 for the title alone, higher when a
            // custom bracket takes more places from the division.
            int32_t k = 0;
            if (playoffs.custom_playoffs && s < PLAYOFF_SLOT_TABLES && d < PLAYOFF_SLOT_ROWS)
            {
                // Holds if every place has a slot. Otherwise the first empty place ends the run:
                // with slots for places 1 and 2, place 3 is empty and k becomes 1, the second
                // club. The search begins at place 2, so k is never below 0.
                k = MAX_PLACES - 1;
                for (int32_t place = 2; place <= MAX_PLACES; ++place)
                    if (playoffs.custom_playoff_slots[s][d][place - 1] == 0)
                    {
                        k = place - 2;
                        break;
                    }
            }
            // p holds the last qualifying place, and dd and e are the next two behind it. A tie
            // matters only across that border, so a division too small to have a dd is passed
            // over.
            const TEAM* p = team_at(teams, k);
            const TEAM* dd = team_at(teams, k + 1);
            const TEAM* e = teams.count > 2 ? team_at(teams, k + 2) : nullptr;
            if (p == nullptr || dd == nullptr || p->record.l != dd->record.l)
                continue;
            // Three clubs level play each other once on three days running. add_days moves the
            // same date on, so from October 1 the games fall on October 1, 2 and 3.
            if (e != nullptr && e->record.l == p->record.l)
            {
                CALENDAR_DATE day = date;
                add_tie_breaker_game(e->team_id, dd->team_id, day);
                add_tie_breaker_game(p->team_id, dd->team_id, day.add_days(1));
                add_tie_breaker_game(p->team_id, e->team_id, day.add_days(1));
                return true;
            }
            const double w = dd->record.w;
            const double l = dd->record.l;
            // Asks whether the loser of a tie-breaker would still be in. One more loss takes dd
            // from 95-67 to 95 / 163 = .583; if the wild-card cutoff is above that, losing would
            // cost the place and the game is played. Otherwise no game is added and the next
            // division is looked at.
            if (get_wild_card_cutoff_pct(s) > w / (w + l + 1.0))
            {
                add_tie_breaker_game(p->team_id, dd->team_id, date);
                return true;
            }
        }
        // The last wild card goes by wins.
        const int32_t wild_cards = playoffs.num_wild_cards;
        if (wild_cards > 0)
        {
            build_wild_card_pool(*this, s, &pool);
            // With two wild cards these are the clubs at index 1 and 2 of the pool, the last one
            // in and the first one out. A pool with nobody left out gives null and no game.
            const TEAM* last_in = team_at(pool, wild_cards - 1);
            const TEAM* first_out = team_at(pool, wild_cards);
            if (last_in != nullptr && first_out != nullptr && last_in->record.w == first_out->record.w)
            {
                add_tie_breaker_game(last_in->team_id, first_out->team_id, date);
                return true;
            }
        }
    }
    return false;
}

// Draws the first round and returns true. False means either that playoffs are disabled or that
// tie-breakers have just been scheduled; in the second case nothing of the bracket has been
// touched, and the call has to be repeated once those games are played.
bool LEAGUE::start_playoffs()
{
    if (rules_disable_playoffs)
        return false;
    if (schedule_tie_breakers())
        return false;
    // The round must be reset before any series is made, since each fixture copies it, and last
    // season's fixtures must go so that they aren't counted as pairs of the new first round.
    playoffs.round = 0;
    free_playoff_fixture_list(&playoff_fixtures);
    playoffs.winner = 0;
    trading_deadline = false;
    if (playoffs.custom_playoffs)
    {
        if (count_custom_playoff_slots(-1) == 0)
        {
            // A custom bracket nobody filled in cannot start a season's playoffs: the
            // automatic bracket is played, and from now on.
            playoffs.custom_playoffs = false;
            get_playoff_rounds();
            league_news_hooks().post_custom_playoffs_dropped_notice(this);
        }
        else if (start_custom_playoffs())
        {
            count_playoff_rounds();
            return true;
        }
    }
    // Also reached when start_custom_playoffs gives up; it has then removed its fixtures and
    // switched the custom bracket off, so this one starts from an empty list.
    start_automatic_playoffs();
    // Has to follow the draw, as it counts the fixtures just made.
    count_playoff_rounds();
    return true;
}

// Works out the last round from the fixtures of the current one, byes included. Four entries go 4,
// 2, 1 and make three rounds; three entries go 3, 2, 1 and make three as well. A single series
// makes one.
void LEAGUE::count_playoff_rounds()
{
    // Each round halves the field, a bye carrying the odd club on.
    int32_t alive = 0;
    for (int32_t i = 0; i < playoff_fixtures.count; ++i)
        if (const auto* fixture = static_cast<const PLAYOFF_FIXTURE*>(playoff_fixtures.items[i]);
            fixture != nullptr && fixture->round == playoffs.round)
            ++alive;
    uint16_t rounds = 1;
    while (alive > 1)
    {
        alive = (alive + 1) / 2;
        ++rounds;
    }
    // Counted on from the current round, so the result also holds when asked in a later round.
    playoffs.max_round = static_cast<uint16_t>(playoffs.round + rounds);
}

// Builds the first round from the league's own bracket. During the draw sort_key marks who is in,
// 0 for not yet and 1 for qualified, and the bye and the morale events at the end rely on it.
// False means the bracket couldn't be filled and the automatic one must be drawn.
bool LEAGUE::start_custom_playoffs()
{
    using namespace league_start_playoffs_impl;
    PTRARRAY teams{32};
    get_teams(&teams);
    for (int32_t i = 0; i < teams.count; ++i)
        static_cast<TEAM*>(teams.items[i])->sort_key = 0;
    // Needed before any place is looked up, because division places are sorted by games behind.
    compute_games_behind();

    // Turns one side of a pair into a club. If the first round is matched by seeds, value is the
    // seed; otherwise a byte3 above 0 is a wild-card place, and with byte3 at 0 the club is place
    // byte2 of division byte1. byte0 is the sub-league in all three cases.
    auto resolve = [this](const CUSTOM_PLAYOFF_SERIES& reference) -> TEAM* {
        if (playoffs.matchup_mode[0] != 0)
            return get_seeded_team(reference.byte0, reference.value);
        if (reference.byte3 != 0)
            return get_wild_card_team(reference.byte0, reference.byte3);
        return get_division_team(reference.byte0, reference.byte1, reference.byte2);
    };
    const int32_t slots = count_custom_playoff_slots(-1);
    // Two slots make a pair, so nine slots give four series and leave one club for the bye below.
    const int32_t series = slots / 2 < PLAYOFF_SERIES_ROWS ? slots / 2 : PLAYOFF_SERIES_ROWS;
    for (int32_t i = 0; i < series; ++i)
    {
        TEAM* a = resolve(playoffs.custom_playoff_series[i][0][0]);
        TEAM* b = resolve(playoffs.custom_playoff_series[i][0][1]);
        if (a == nullptr || b == nullptr || a == b)
        {
            // The bracket names a place nobody holds: its series so far go, with their
            // games, and the automatic bracket is played from now on.
            for (int32_t f = 0; f < playoff_fixtures.count; ++f)
                if (const auto* fixture = static_cast<const PLAYOFF_FIXTURE*>(playoff_fixtures.items[f]))
                    delete_unplayed_series_games(static_cast<int32_t>(fixture->team_id0),
                                                 static_cast<int32_t>(fixture->team_id1));
            free_playoff_fixture_list(&playoff_fixtures);
            playoffs.winner = 0;
            get_playoff_rounds();
            playoffs.custom_playoffs = false;
            league_news_hooks().post_custom_playoffs_dropped_notice(this);
            return false;
        }
        // The second argument gets home field. It goes to b only with a better percentage and a
        // position no worse than a's: b at .580 in second place still travels to a at .560 in
        // first.
        if (b->record.pct > a->record.pct && b->record.pos <= a->record.pos)
            create_playoff_series(a->team_id, b->team_id);
        else
            create_playoff_series(b->team_id, a->team_id);
        for (TEAM* team : {a, b})
        {
            team->apply_morale_event_to_all(MORALE_MADE_PLAYOFFS);
            team->sort_key = 1;
        }
    }
    // An odd number of places leaves one qualifier without a pair: he goes on by a bye.
    if (slots % 2 != 0)
        for (int32_t s = 0; s < sub_leagues.count && s < PLAYOFF_SLOT_TABLES; ++s)
        {
            const SUB_LEAGUE* sub_league = get_sub_league(s);
            const int32_t divisions = sub_league->divisions.count < PLAYOFF_SLOT_ROWS - 1
                                          ? sub_league->divisions.count
                                          : PLAYOFF_SLOT_ROWS - 1;
            for (int32_t row = 0; row <= divisions; ++row)
                for (int32_t place = 1; place <= MAX_PLACES; ++place)
                {
                    if (playoffs.custom_playoff_slots[s][row][place - 1] == 0)
                        continue;
                    TEAM* team = row == divisions ? get_wild_card_team(s, place) : get_division_team(s, row, place);
                    // Clubs already paired carry a 1, so the first slot holder still at 0 is the
                    // one left over.
                    if (team == nullptr || team->sort_key != 0)
                        continue;
                    add_playoff_bye(team->team_id);
                    team->apply_morale_event_to_all(MORALE_MADE_PLAYOFFS);
                    team->sort_key = 1;
                    // break leaves only the loop over places; pushing row and s past their limits
                    // ends the two outer loops too, so that exactly one bye is given.
                    row = divisions + 1;
                    s = sub_leagues.count;
                    break;
                }
        }
    for (int32_t i = 0; i < teams.count; ++i)
        if (TEAM* team = static_cast<TEAM*>(teams.items[i]); team->sort_key == 0)
            team->apply_morale_event_to_all(MORALE_MISSED_PLAYOFFS);
    return true;
}

// Works in three steps: collect each sub-league's qualifiers in seed order, tell every club
// whether it is in, then pair best against worst. sort_key serves first as the seed and later as
// the mark of a qualifier, so the order of the steps matters.
void LEAGUE::start_automatic_playoffs()
{
    using namespace league_start_playoffs_impl;
    // One list for each sub-league, by index. A missing sub-league keeps its empty list, so the
    // index still fits when same_division is asked later.
    std::vector<std::vector<TEAM*>> qualifiers(static_cast<size_t>(sub_leagues.count));
    PTRARRAY division{10};
    PTRARRAY pool{10};
    for (int32_t s = 0; s < sub_leagues.count; ++s)
    {
        const SUB_LEAGUE* sub_league = get_sub_league(s);
        if (sub_league == nullptr)
            continue;
        PTRARRAY q{10};
        for (int32_t d = 0; d < sub_league->divisions.count; ++d)
        {
            get_division_teams(&division, s, d);
            if (division.count == 0)
                continue;
            division.sort(&compare_teams_by_pct, 0);
            if (playoffs.split_season)
            {
                // Both halves are asked before any seed key is set, because each call overwrites
                // sort_key for the whole division.
                TEAM* first = get_half_season_leader(s, d, 1);
                TEAM* second = get_half_season_leader(s, d, 2);
                // A club that won both halves takes one place, and the other goes to the best
                // remaining percentage: index 1 if the double winner heads the list, else index 0.
                // In a division of one club that is null and is skipped.
                if (second == first)
                    second = team_at(division, team_at(division, 0) == first ? 1 : 0);
                for (TEAM* team : {first, second})
                    if (team != nullptr)
                    {
                        team->sort_key = seed_key(*team, true);
                        q.add(team);
                    }
            }
            else
            {
                TEAM* first = team_at(division, 0);
                first->sort_key = seed_key(*first, true);
                q.add(first);
            }
        }
        if (playoffs.num_wild_cards > 0)
        {
            build_wild_card_pool(*this, s, &pool);
            for (int32_t i = 0; i < playoffs.num_wild_cards && i < pool.count; ++i)
            {
                TEAM* team = team_at(pool, i);
                team->sort_key = seed_key(*team, false);
                q.add(team);
            }
        }
        q.sort(&compare_teams_by_sort_key, 0);
        for (int32_t i = 0; i < q.count; ++i)
            qualifiers[static_cast<size_t>(s)].push_back(team_at(q, i));
    }

    PTRARRAY teams{32};
    get_teams(&teams);
    // The seeds can be wiped here because their order is already kept in the qualifier lists.
    for (int32_t i = 0; i < teams.count; ++i)
        static_cast<TEAM*>(teams.items[i])->sort_key = 0;
    for (const auto& q : qualifiers)
        for (TEAM* team : q)
        {
            team->apply_morale_event_to_all(MORALE_MADE_PLAYOFFS);
            team->sort_key = 1;
        }
    for (int32_t i = 0; i < teams.count; ++i)
        if (TEAM* team = static_cast<TEAM*>(teams.items[i]); team->sort_key == 0)
            team->apply_morale_event_to_all(MORALE_MISSED_PLAYOFFS);

    // One qualifier on each side means the first series is already the final, played across the
    // sub-leagues. The better percentage gets home field, and a coin toss decides only when they
    // are equal.
    if (qualifiers.size() == 2 && qualifiers[0].size() == 1 && qualifiers[1].size() == 1)
    {
        playoffs.max_round = 1;
        TEAM* a = qualifiers[0][0];
        TEAM* b = qualifiers[1][0];
        const bool b_home = b->record.pct != a->record.pct ? b->record.pct > a->record.pct : get_random_bool();
        if (b_home)
            create_playoff_series(a->team_id, b->team_id);
        else
            create_playoff_series(b->team_id, a->team_id);
        return;
    }
    for (size_t s = 0; s < qualifiers.size(); ++s)
    {
        std::vector<TEAM*>& q = qualifiers[s];
        const int32_t n = static_cast<int32_t>(q.size());
        if (playoffs.num_wild_cards == 1 && n == 4)
        {
            PTRARRAY by_pct{4};
            for (TEAM* team : q)
                by_pct.add(team);
            // Sorted by percentage alone, without the bonus for division winners, so the wild card
            // can stand anywhere in the four.
            by_pct.sort(&compare_teams_by_pct, 0);
            TEAM* t[4] = {team_at(by_pct, 0), team_at(by_pct, 1), team_at(by_pct, 2), team_at(by_pct, 3)};
            const int32_t sub = static_cast<int32_t>(s);
            // The wild card never meets the winner of its own division first.
            if (same_division(*this, sub, t[0], t[3]) || same_division(*this, sub, t[1], t[2]))
            {
                create_playoff_series(t[2]->team_id, t[0]->team_id);
                create_playoff_series(t[3]->team_id, t[1]->team_id);
            }
            else
            {
                create_playoff_series(t[3]->team_id, t[0]->team_id);
                create_playoff_series(t[2]->team_id, t[1]->team_id);
            }
            continue;
        }
        // Best against worst, working inwards: with five clubs, seed 5 plays at seed 1 and seed 4
        // at seed 2.
        for (int32_t i = 0; i < n / 2; ++i)
            create_playoff_series(q[static_cast<size_t>(n - 1 - i)]->team_id, q[static_cast<size_t>(i)]->team_id);
        // The bye goes to the middle seed, not the best: of five clubs it is index 2, the third
        // seed. A sub-league with a single qualifier sends it on this way.
        if (n % 2 != 0)
            add_playoff_bye(q[static_cast<size_t>(n / 2)]->team_id);
    }
}
