// Questions about a league's structure (its sub-leagues, divisions and teams), its
// past seasons, the playoff format the structure implies and the small operations on
// a playoff series, and the league's lines in its history text files.
#include <cstring>

#include "model/people/coach.h"
#include "model/database/database.h"
#include "model/database/working_coach_list.h"
#include "model/world/division.h"
#include "model/world/league.h"
#include "model/world/league_history.h"
#include "model/world/playoff_fixture.h"
#include "model/world/scheduled_game.h"
#include "model/world/sub_league.h"
#include "model/teams/team.h"
#include "model/world/world.h"
#include "util/txt_file_cache.h"

namespace league_structure_impl
{
// Appends without clearing, so the caller empties the list first and must pass a non-null one. A
// null division is accepted because callers hand over the result of get_division unchecked.
void add_division_teams(PTRARRAY* list, const DIVISION* division, const DATABASE* database)
{
    if (division == nullptr || database == nullptr)
        return;
    for (int32_t k = 0; k < division->teams.count; ++k)
    {
        // A division stores team ids, not teams, so each id is resolved in the given database. Ids
        // that resolve to nothing are dropped, so the list can end up shorter than teams.count.
        TEAM* team = database->get_team(division->get_team_id(k));
        if (team != nullptr)
            list->add(team);
    }
}

// Teams come out grouped by division in division order. The database is a parameter so that the
// same walk serves both db and db_new.
void add_sub_league_teams(PTRARRAY* list, const SUB_LEAGUE* sub_league, const DATABASE* database)
{
    if (sub_league == nullptr)
        return;
    for (int32_t j = 0; j < sub_league->divisions.count; ++j)
        add_division_teams(list, sub_league->get_division(j), database);
}

// Compares ids only and needs no database. The division is dereferenced unchecked, so the caller
// must rule out null first.
bool division_holds_team(const DIVISION* division, int32_t team_id)
{
    for (int32_t k = 0; k < division->teams.count; ++k)
        if (division->get_team_id(k) == team_id)
            return true;
    return false;
}

// A child is a live league that names this one as its parent and feeds no league. One that has
// both a parent and a feeder target is not counted.
bool world_has_child_of(const WORLD* world, int32_t league_id)
{
    // Id 0 must stop here, otherwise every league whose parent_league_id is 0 would pass as its
    // child.
    if (world == nullptr || league_id == 0)
        return false;
    for (int32_t i = 0; i < world->leagues.count; ++i)
    {
        const LEAGUE* other = static_cast<const LEAGUE*>(world->leagues.items[i]);
        if (other != nullptr && !other->deleted && other->parent_league_id == league_id &&
            other->feeder_league_id == 0)
            return true;
    }
    return false;
}

bool is_power_of_two(int32_t n)
{
    // A power of two has a single bit set, so clearing the lowest bit leaves zero: 8 & 7 is 0,
    // while 6 & 5 is 4. The n > 0 test keeps 0 out, which would pass the bit test.
    return n > 0 && (n & (n - 1)) == 0;
}

bool add_log_line(TXT_FILE_TYPE type, int32_t league_id, bool dated, const char* text)
{
    // Having nothing to write counts as success, and this is tested before the cache, so blank
    // text returns true even when there is no cache.
    if (text == nullptr || text[0] == '\0')
        return true;
    if (txt_file_cache == nullptr)
        return false;
    // The date stays null for undated lines and also when no world is loaded; the line is still
    // handed on in both cases.
    const CALENDAR_DATE* date = nullptr;
    if (dated && db != nullptr && db->world != nullptr)
        date = &db->world->date;
    return txt_file_cache->add_line_to_txt_file(type, league_id, date, text);
}
} // namespace league_structure_impl

// Rounds needed to bring n entrants down to one, rounding down at each step: 8 gives 3, 6 gives 2
// (6, 3, 1), and 1 or less gives 0.
int32_t count_playoff_halvings(int32_t n)
{
    int32_t halvings = 0;
    while (n > 1)
    {
        n /= 2;
        ++halvings;
    }
    return halvings;
}

int32_t get_playoff_bracket_gap(int32_t n)
{
    // The loop looks for the first power of two strictly above n, so 3 gives a gap of 1 and 5 a
    // gap of 3. An exact power is not left at zero but doubled: 4 goes up to 8 and gives 4. The
    // upper bound stops the doubling before it can overflow.
    int32_t power = 1;
    while (power <= n && power < (1 << 29))
        power *= 2;
    return power - n;
}

// --- team lists ---

void LEAGUE::get_teams(PTRARRAY* list) const
{
    get_sub_league_teams(list, -1);
}

// Same result as get_teams, but the ids are resolved in db_new rather than db.
void LEAGUE::fill_team_list(PTRARRAY* list) const
{
    if (list == nullptr)
        return;
    list->clear();
    for (int32_t i = 0; i < sub_leagues.count; ++i)
        league_structure_impl::add_sub_league_teams(list, get_sub_league(i), db_new);
}

// An index of -1 takes every sub-league. Any other index that matches none leaves the list empty.
void LEAGUE::get_sub_league_teams(PTRARRAY* list, int32_t sub_league_index) const
{
    if (list == nullptr)
        return;
    list->clear();
    for (int32_t i = 0; i < sub_leagues.count; ++i)
        if (sub_league_index == -1 || sub_league_index == i)
            league_structure_impl::add_sub_league_teams(list, get_sub_league(i), db);
}

void LEAGUE::get_division_teams(PTRARRAY* list, int32_t sub_league_index, int32_t division_index) const
{
    if (list == nullptr)
        return;
    // Cleared before the lookups, so a wrong index yields an empty list and not the previous
    // contents.
    list->clear();
    const SUB_LEAGUE* sub_league = get_sub_league(sub_league_index);
    if (sub_league == nullptr)
        return;
    league_structure_impl::add_division_teams(list, sub_league->get_division(division_index), db);
}

void LEAGUE::get_division_team_list(PTRARRAY* list, int32_t sub_league_index, int32_t division_index) const
{
    get_division_teams(list, sub_league_index, division_index);
}

void LEAGUE::get_sub_league_team_list(PTRARRAY* list, int32_t sub_league_index) const
{
    if (list == nullptr)
        return;
    list->clear();
    // The index goes straight to get_sub_league, so -1 does not mean "all" here as it does in
    // get_sub_league_teams.
    league_structure_impl::add_sub_league_teams(list, get_sub_league(sub_league_index), db);
}

// --- structure queries ---

int32_t LEAGUE::get_division_of_team(int32_t team_id, int32_t sub_league_index) const
{
    const SUB_LEAGUE* sub_league = get_sub_league(sub_league_index);
    if (sub_league == nullptr)
        return 0;
    for (int32_t j = 0; j < sub_league->divisions.count; ++j)
    {
        const DIVISION* division = sub_league->get_division(j);
        if (division != nullptr && league_structure_impl::division_holds_team(division, team_id))
            return j;
    }
    // 0 is also the index of the first division, so a caller cannot tell "not found" from "in
    // division 0" by the result alone.
    return 0;
}

// Adds up the stored ids without looking the teams up, so it works with no database loaded. Ids
// with no team behind them are counted here but left out of the team lists.
int32_t LEAGUE::count_teams(int32_t sub_league_index) const
{
    int32_t total = 0;
    for (int32_t i = 0; i < sub_leagues.count; ++i)
    {
        if (sub_league_index != -1 && sub_league_index != i)
            continue;
        const SUB_LEAGUE* sub_league = get_sub_league(i);
        for (int32_t j = 0; sub_league != nullptr && j < sub_league->divisions.count; ++j)
        {
            const DIVISION* division = sub_league->get_division(j);
            if (division != nullptr)
                total += division->teams.count;
        }
    }
    return total;
}

// Matches on the sub-league's id, not on its position in the league as most of the queries here
// do.
bool LEAGUE::sub_league_uses_dh(int32_t sub_league_id) const
{
    for (int32_t i = 0; i < sub_leagues.count; ++i)
    {
        const SUB_LEAGUE* sub_league = get_sub_league(i);
        if (sub_league != nullptr && sub_league->sub_league_id == sub_league_id && sub_league->designated_hitter)
            return true;
    }
    return false;
}

// The division index comes first here, the reverse of get_division_teams. Both are plain integers,
// so swapped arguments compile silently.
KWEL_STRING LEAGUE::get_division_name(int32_t division_index, int32_t sub_league_index) const
{
    const SUB_LEAGUE* sub_league = get_sub_league(sub_league_index);
    if (sub_league == nullptr)
        return KWEL_STRING();
    const DIVISION* division = sub_league->get_division(division_index);
    if (division == nullptr)
        return KWEL_STRING();
    // An unnamed division goes by the name of its sub-league.
    if (division->name.length() > 0)
        return division->name;
    return sub_league->name;
}

bool LEAGUE::has_child_leagues() const
{
    return db != nullptr && league_structure_impl::world_has_child_of(db->world, league_id);
}

// Asks the same question as has_child_leagues, but of the world held by db_new.
bool LEAGUE::has_child_leagues_during_creation() const
{
    return db_new != nullptr && league_structure_impl::world_has_child_of(db_new->world, league_id);
}

// True when some other live league names this one in feeder_league_id, that is, when this league
// is being fed. Parent links play no part.
bool LEAGUE::is_feeder_league(const DATABASE* database) const
{
    // feeder_league_id 0 means "feeds nobody", so a league without an id is never fed.
    if (database == nullptr || database->world == nullptr || league_id == 0)
        return false;
    const PTRARRAY& leagues = database->world->leagues;
    for (int32_t i = 0; i < leagues.count; ++i)
    {
        const LEAGUE* other = static_cast<const LEAGUE*>(leagues.items[i]);
        // A deleted feeder feeds nobody any more.
        if (other != nullptr && !other->deleted && other->feeder_league_id == league_id)
            return true;
    }
    return false;
}

int32_t LEAGUE::get_season_year() const
{
    return season_year;
}

int32_t LEAGUE::get_first_season_year() const
{
    // The first entry stands for the first season, so history has to be kept oldest first. With no
    // past season, the current one is the first.
    if (history.count == 0 || history.items[0] == nullptr)
        return season_year;
    return static_cast<const LEAGUE_HISTORY*>(history.items[0])->year;
}

// Returns 0 when the year has no history entry.
int32_t LEAGUE::get_champion_of_year(int32_t year) const
{
    for (int32_t i = 0; i < history.count; ++i)
    {
        const LEAGUE_HISTORY* entry = static_cast<const LEAGUE_HISTORY*>(history.items[i]);
        if (entry != nullptr && entry->year == year)
            return entry->playoffs.winner;
    }
    return 0;
}

int32_t LEAGUE::get_sub_league_champion_of_year(int32_t year, int32_t sub_league_id) const
{
    // With a single sub-league the overall champion is its champion too; sub_league_id is then
    // ignored and no database is needed.
    if (sub_leagues.count == 1)
        return get_champion_of_year(year);
    if (db == nullptr)
        return 0;
    for (int32_t i = 0; i < history.count; ++i)
    {
        const LEAGUE_HISTORY* entry = static_cast<const LEAGUE_HISTORY*>(history.items[i]);
        if (entry == nullptr || entry->year != year)
            continue;
        // The final is the last round; its two teams are the sub-leagues' champions.
        for (int32_t f = entry->playoff_fixtures.count - 1; f >= 0; --f)
        {
            const PLAYOFF_FIXTURE* fixture = static_cast<const PLAYOFF_FIXTURE*>(entry->playoff_fixtures.items[f]);
            if (fixture == nullptr || fixture->round + 1 != entry->playoffs.max_round)
                continue;
            const uint32_t sides[2] = {fixture->team_id0, fixture->team_id1};
            for (uint32_t side : sides)
            {
                // The sub-league is the one the team belonged to in that year, so a team that has
                // since moved still counts for its old one.
                const TEAM* team = db->get_team(static_cast<int32_t>(side));
                if (team != nullptr && team->get_history_sub_league_id(year) == sub_league_id)
                    return team->team_id;
            }
        }
    }
    return 0;
}

void LEAGUE::get_free_agent_coaches(PTRARRAY* list) const
{
    if (list == nullptr)
        return;
    list->clear();
    if (db == nullptr)
        return;
    // The list receives pointers to the database's own coaches, not copies, so it must not outlive
    // them.
    for_each_working_coach(
        *db, [](const COACH& coach) { return coach.free_agent != 0; }, [list](COACH& coach) { list->add(&coach); });
}

bool LEAGUE::is_trade_deadline_near() const
{
    // Nothing is near once the trading_deadline flag is set, or in a league whose rules have no
    // trading.
    if (trading_deadline || !rules_trading)
        return false;
    if (db == nullptr || db->world == nullptr)
        return false;
    const CALENDAR_DATE& now = db->world->date;
    // Only a deadline before today is ruled out. On the day itself the walk takes no steps and the
    // answer is yes.
    if (!now.is_set() || trade_deadline_date.is_before(now))
        return false;
    // Step whole days; past a week the answer is no, so the walk stops there.
    CALENDAR_DATE probe = now;
    int32_t steps = 0;
    // A deadline 7 days off ends the walk at 7 steps and returns true. One 8 days off needs an
    // eighth step, which fails the final test.
    while (probe.is_before(trade_deadline_date) && steps <= 7)
    {
        probe.add_days(1);
        ++steps;
    }
    return steps <= 7;
}

// --- history text files ---

bool LEAGUE::add_to_transactions_log(const char* text) const
{
    return league_structure_impl::add_log_line(TXT_FILE_LEAGUE_TRANSACTIONS, league_id, true, text);
}

bool LEAGUE::add_to_all_transactions_log(const char* text) const
{
    return league_structure_impl::add_log_line(TXT_FILE_LEAGUE_ALL_TRANSACTIONS, league_id, true, text);
}

bool LEAGUE::add_to_news_log(const char* text) const
{
    return league_structure_impl::add_log_line(TXT_FILE_LEAGUE_NEWS, league_id, true, text);
}

bool LEAGUE::add_to_injury_log(const char* text) const
{
    return league_structure_impl::add_log_line(TXT_FILE_LEAGUE_INJURIES, league_id, true, text);
}

bool LEAGUE::add_to_draft_log(const char* text) const
{
    // The draft log is the only one of these logs whose lines are passed on without a date.
    return league_structure_impl::add_log_line(TXT_FILE_LEAGUE_DRAFT_LOG, league_id, false, text);
}

// --- playoff format and series ---

void LEAGUE::get_playoff_rounds()
{
    // Without a sub-league there is nobody to seed: no rounds, no wild cards.
    const SUB_LEAGUE* first = get_sub_league(0);
    if (first == nullptr)
    {
        playoffs.max_round = 0;
        playoffs.num_wild_cards = 0;
        return;
    }
    // Only the first sub-league is measured, so the format takes the others to have the same
    // number of divisions.
    const int32_t divisions = first->divisions.count;
    const int32_t subs = sub_leagues.count;

    // A split season pairs the two halves' winners of each division, which needs an
    // even bracket; odd shapes play a single season.
    if (divisions > 2 && (divisions & 2) != 0)
        playoffs.split_season = false;
    else if (playoffs.split_season)
    {
        playoffs.num_wild_cards = 0;
        playoffs.play_off_mode = 0;
        // Each division sends two half winners, hence the doubled count. Two sub-leagues of 2
        // divisions give 2 + 2 - 1 = 3 rounds: two inside each sub-league, then the final.
        playoffs.max_round = static_cast<uint16_t>(subs + count_playoff_halvings(2 * divisions) - 1);
        return;
    }

    // Mode 0 lets in division winners only. Where that cannot work, the stored mode is changed to
    // 1 and control falls through to the wild card branch below. That covers a lone division,
    // which would get 1 + 0 - 1 = 0 rounds, and counts such as 3 or 6 that do not halve evenly.
    if (playoffs.play_off_mode == 0)
    {
        if ((subs == 1 && divisions == 1) ||
            (divisions > 2 && !league_structure_impl::is_power_of_two(divisions)))
            playoffs.play_off_mode = 1;
        else
        {
            playoffs.max_round = static_cast<uint16_t>(subs + count_playoff_halvings(divisions) - 1);
            playoffs.num_wild_cards = 0;
            return;
        }
    }

    if (playoffs.play_off_mode == 1)
    {
        // Wild cards fill the bracket to the next power of two. With two sub-leagues of 3
        // divisions the gap is 1, and 4 entrants each give 2 + 2 - 1 = 3 rounds. With 4 divisions
        // the gap is 4, so 8 entrants each give 4 rounds.
        const int32_t gap = get_playoff_bracket_gap(divisions);
        playoffs.num_wild_cards = static_cast<uint16_t>(gap);
        playoffs.max_round = static_cast<uint16_t>(subs + count_playoff_halvings(divisions + gap) - 1);
    }
    else
    {
        playoffs.max_round = static_cast<uint16_t>(subs + count_playoff_halvings(divisions) - 1);
        playoffs.num_wild_cards = 0;
    }
}

// Drops the custom bracket and returns to the format implied by the structure. The split_season
// and play_off_mode settings are not reset; they feed the recalculation at the end.
void LEAGUE::reset_playoffs()
{
    std::memset(playoffs.custom_playoff_slots, 0, sizeof(playoffs.custom_playoff_slots));
    for (int32_t i = 0; i < PLAYOFF_SERIES_ROWS; ++i)
    {
        playoffs.custom_playoff_series[i][0][0] = CUSTOM_PLAYOFF_SERIES();
        playoffs.custom_playoff_series[i][0][1] = CUSTOM_PLAYOFF_SERIES();
    }
    playoffs.custom_playoffs = false;
    get_playoff_rounds();
}

// Counts the non-zero slots of one table, or of all tables for -1. Any other table number outside
// the range gives 0 instead of reading past the array.
int32_t LEAGUE::count_custom_playoff_slots(int32_t table) const
{
    if (table < -1 || table >= PLAYOFF_SLOT_TABLES)
        return 0;
    int32_t total = 0;
    for (int32_t t = 0; t < PLAYOFF_SLOT_TABLES; ++t)
    {
        if (table != -1 && table != t)
            continue;
        for (int32_t row = 0; row < PLAYOFF_SLOT_ROWS; ++row)
            for (int32_t k = 0; k < PLAYOFF_ROUNDS; ++k)
                if (playoffs.custom_playoff_slots[t][row][k] != 0)
                    ++total;
    }
    return total;
}

// The order of the two teams does not matter. The result points at the league's own fixture, so
// changes made through it stick; if a pair has several fixtures, the earliest in the list is
// returned.
PLAYOFF_FIXTURE* LEAGUE::find_team_relation(int32_t team_a, int32_t team_b) const
{
    const uint32_t a = static_cast<uint32_t>(team_a);
    const uint32_t b = static_cast<uint32_t>(team_b);
    for (int32_t i = 0; i < playoff_fixtures.count; ++i)
    {
        PLAYOFF_FIXTURE* fixture = static_cast<PLAYOFF_FIXTURE*>(playoff_fixtures.items[i]);
        if (fixture == nullptr)
            continue;
        if ((fixture->team_id0 == a && fixture->team_id1 == b) || (fixture->team_id0 == b && fixture->team_id1 == a))
            return fixture;
    }
    return nullptr;
}

bool LEAGUE::check_series_decided(PLAYOFF_FIXTURE* fixture, const SCHEDULED_GAME* deciding_game)
{
    if (fixture == nullptr)
        return false;
    // A side needs more than half of best_of, rounded down: in a best of 7 half is 3, so the
    // fourth win decides. At 3 to 3 neither test passes and the series stays open.
    const int32_t half = fixture->best_of / 2;
    uint32_t winner_id = 0;
    if (fixture->result0 > half)
        winner_id = fixture->team_id0;
    else if (fixture->result1 > half)
        winner_id = fixture->team_id1;
    else
        return false;
    fixture->finished = true;
    fixture->winner = winner_id;
    // The deciding game is passed as the one to keep, so it survives even if it has not been
    // flagged as played yet.
    delete_unplayed_series_games(static_cast<int32_t>(fixture->team_id0), static_cast<int32_t>(fixture->team_id1),
                                 deciding_game);
    return true;
}

void LEAGUE::delete_unplayed_series_games(int32_t team_a, int32_t team_b, const SCHEDULED_GAME* keep)
{
    if (db == nullptr || db->world == nullptr)
        return;
    PTRARRAY& games = db->world->scheduled_games;
    for (int32_t i = 0; i < games.count; ++i)
    {
        SCHEDULED_GAME* game = static_cast<SCHEDULED_GAME*>(games.items[i]);
        // Only this league's live, unplayed playoff games qualify; type 3 is the playoff type
        // named in delete_scheduled_games.
        if (game == nullptr || game == keep || game->deleted || game->league_id != league_id || game->game_type != 3 ||
            game->played)
            continue;
        // Home advantage can change hands during a series, so both arrangements of the pair are
        // checked.
        bool pair = (game->home_team == team_a && game->away_team == team_b) ||
                    (game->home_team == team_b && game->away_team == team_a);
        // Games are only flagged and stay in the array, so the loop index remains valid.
        if (pair)
            game->deleted = 1;
    }
}

void LEAGUE::delete_scheduled_games(int32_t sub_league_index, bool keep_played)
{
    // Game types of SCHEDULED_GAME.
    constexpr int16_t REGULAR_SEASON = 0, SPRING_TRAINING = 2, PLAYOFF = 3, ALL_STAR = 4;
    if (db == nullptr || db->world == nullptr)
        return;
    PTRARRAY& games = db->world->scheduled_games;
    for (int32_t i = 0; i < games.count; ++i)
    {
        SCHEDULED_GAME* game = static_cast<SCHEDULED_GAME*>(games.items[i]);
        if (game == nullptr || game->deleted || game->league_id != league_id || (keep_played && game->played))
            continue;
        // These games go before the sub-league filter is reached, so they are removed for the
        // whole league even when a single sub-league was asked for.
        if (game->game_type == SPRING_TRAINING || game->game_type == PLAYOFF || game->extra_game)
        {
            game->deleted = 1;
            continue;
        }
        if (game->game_type != REGULAR_SEASON && game->game_type != ALL_STAR)
            continue;
        // A negative index skips the filter and covers the whole league.
        if (sub_league_index >= 0)
        {
            const TEAM* home = db->get_team(game->home_team);
            const TEAM* away = db->get_team(game->away_team);
            if (home == nullptr || away == nullptr)
                continue;
            // One matching side is enough, so a game between two sub-leagues is removed when
            // either of them is asked for. A game with an unknown team was already left in place
            // above.
            if (home->sub_league_id != sub_league_index && away->sub_league_id != sub_league_index)
                continue;
        }
        // With keep_played off, games already played get this far too, and their results are wiped
        // along with them.
        game->clear_result();
        game->deleted = 1;
    }
}
