// The calendar orders of games and league events, and the orders of leagues, schedule
// slots, nations, cities and playoff places.
#include "model/world/world_comparators.h"

#include <cstring>

#include "model/database/database.h"
#include "model/people/person_comparators.h"
#include "model/teams/team.h"
#include "model/world/city.h"
#include "model/world/league.h"
#include "model/world/league_event.h"
#include "model/world/league_history.h"
#include "model/world/nation.h"
#include "model/world/scheduled_game.h"
#include "platform/calendar_date.h"
#include "platform/kwel_string.h"
#include "platform/text_codecs.h"

namespace world_comparators_impl
{
// Packs a date into one number whose numeric order is calendar order: 31 December 2008 gives
// 20081231 and 1 January 2009 gives 20090101. The month must stay the hundreds and the day below
// 100, or neighbouring months would overlap.
int32_t day_key(int32_t year, int32_t month, int32_t day)
{
    return year * 10000 + month * 100 + day;
}

int32_t game_day(const SCHEDULED_GAME* game)
{
    return day_key(game->year, game->month, game->day);
}

// One zero part is enough to make a game undated, so a day and month without a year do not count
// as a date.
bool has_date(const SCHEDULED_GAME* game)
{
    return game->day != 0 && game->month != 0 && game->year != 0;
}

// Drops the time of day, so two moments on the same date give the same key.
int32_t date_day(const CALENDAR_DATE& date)
{
    return day_key(date.get_year(), date.get_month(), date.get_day());
}

// True for a team flagged human itself or whose direct parent is. The look-up goes up one level
// only; a parent's own parent is not consulted. Without a database, or for an unknown team, the
// answer is false.
bool is_human_run(int32_t team_id)
{
    const TEAM* team = db != nullptr ? db->get_team(team_id) : nullptr;
    if (team == nullptr)
        return false;
    if (team->human_team != 0)
        return true;
    // A parent id of 0 means no parent, so the look-up is skipped.
    const TEAM* parent = team->parent_team_id != 0 ? db->get_team(team->parent_team_id) : nullptr;
    return parent != nullptr && parent->human_team != 0;
}

// One human side is enough, home or away.
bool of_human_organisation(const SCHEDULED_GAME* game)
{
    return is_human_run(game->home_team) || is_human_run(game->away_team);
}

// Reduces a number to -1, 0 or 1: for 5 the two tests give 1 - 0, for -5 they give 0 - 1.
int32_t sign_of(int32_t value)
{
    return (value > 0) - (value < 0);
}

// A text key: A to Z with `ascending` 0, Z to A with it set; equal when either text is
// missing.
int32_t compare_texts(const KWEL_STRING& a, const KWEL_STRING& b, int32_t ascending)
{
    if (a.length() == 0 || b.length() == 0)
        return 0;
    // strcmp promises only the sign of its answer, not its size, so it is normalised before it may
    // be negated. The order is by byte and case-sensitive: in ASCII "Z" comes before "a".
    const int32_t result = sign_of(std::strcmp(a.c_str(), b.c_str()));
    return ascending != 0 ? -result : result;
}

// The comparators receive the record pointers themselves, not pointers to array slots as a qsort
// callback would. The cast is unchecked, so the list must hold nothing but this type, and no
// nulls.
const NATION* nation_of(const void* item)
{
    return static_cast<const NATION*>(item);
}

const CITY* city_of(const void* item)
{
    return static_cast<const CITY*>(item);
}

const TEAM_SLOT* slot_of(const void* item)
{
    return static_cast<const TEAM_SLOT*>(item);
}

// The shared leading keys of both team slot orders: sub-league first, division only to break a
// tie. The direction is fixed at 1, whatever the sort asks for.
int32_t compare_slot_groups(const TEAM_SLOT* a, const TEAM_SLOT* b)
{
    const int32_t result = compare_keys(a->sub_league_index, b->sub_league_index, 1);
    return result != 0 ? result : compare_keys(a->division_index, b->division_index, 1);
}

// An unknown team, or no database, gives a text instead of null, so the name comparison always has
// a pointer to read. The text belongs to the team and is only borrowed.
const char* team_name(int32_t team_id)
{
    const TEAM* team = db != nullptr ? db->get_team(team_id) : nullptr;
    return team != nullptr ? team->name.c_str() : "";
}

const PLAYOFF_PLACE* place_of(const void* item)
{
    return static_cast<const PLAYOFF_PLACE*>(item);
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
    // Only games of the same day get here. The time is compared as unsigned 16-bit, so a stored -1
    // would count as 65535 and rank as the latest, not the earliest.
    return compare_keys(static_cast<uint16_t>(x->time), static_cast<uint16_t>(y->time), ascending);
}

// Ignores the requested direction and the time: two games on one day are equal. Undated games are
// not set apart here; one with all parts zero has key 0, below every real date.
int32_t compare_games_by_day(const void* a, const void* b, int32_t)
{
    using namespace world_comparators_impl;
    return compare_keys(game_day(static_cast<const SCHEDULED_GAME*>(a)),
                        game_day(static_cast<const SCHEDULED_GAME*>(b)), 1);
}

// Events starting on the same day compare equal even when their times differ.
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

int32_t compare_games_for_schedule_page(const void* a, const void* b, int32_t ascending)
{
    using namespace world_comparators_impl;
    const auto* x = static_cast<const SCHEDULED_GAME*>(a);
    const auto* y = static_cast<const SCHEDULED_GAME*>(b);
    // The human organisations' games are the larger key, so they lead with 0.
    const int32_t result =
        compare_keys(of_human_organisation(x) ? 1 : 0, of_human_organisation(y) ? 1 : 0, ascending);
    // The direction applies only to the human grouping above. Within each group the dates are
    // always compared with 1, so turning the sort round swaps the two groups but not the calendar
    // order inside them.
    return result != 0 ? result : compare_games_by_date(a, b, 1);
}

int32_t compare_leagues_by_id(const void* a, const void* b, int32_t ascending)
{
    return compare_keys(static_cast<const LEAGUE*>(a)->league_id, static_cast<const LEAGUE*>(b)->league_id,
                        ascending);
}

int32_t compare_league_history_by_year(const void* a, const void* b, int32_t ascending)
{
    return compare_keys(static_cast<const LEAGUE_HISTORY*>(a)->year,
                        static_cast<const LEAGUE_HISTORY*>(b)->year, ascending);
}

// The team id as last key separates slots of the same division, so only slots with the same three
// values are equal. The requested direction is ignored.
int32_t compare_team_slots(const void* a, const void* b, int32_t)
{
    using namespace world_comparators_impl;
    const int32_t result = compare_slot_groups(slot_of(a), slot_of(b));
    return result != 0 ? result : compare_keys(slot_of(a)->team_id, slot_of(b)->team_id, 1);
}

int32_t compare_team_slots_by_name(const void* a, const void* b, int32_t)
{
    using namespace world_comparators_impl;
    const int32_t result = compare_slot_groups(slot_of(a), slot_of(b));
    if (result != 0)
        return result;
    // There is no further key: teams of one division whose names differ only in case compare
    // equal.
    return sign_of(compare_no_case(team_name(slot_of(a)->team_id), team_name(slot_of(b)->team_id)));
}

// The keys are tried from the widest group to the narrowest, and a later one counts only when all
// before it tie. The direction is fixed.
int32_t compare_schedule_evaluation_keys(const void* a, const void* b, int32_t)
{
    const auto* x = static_cast<const SCHEDULE_EVALUATION_KEY*>(a);
    const auto* y = static_cast<const SCHEDULE_EVALUATION_KEY*>(b);
    int32_t result = compare_keys(x->sub_league_id, y->sub_league_id, 1);
    if (result == 0)
        result = compare_keys(x->division_index, y->division_index, 1);
    return result != 0 ? result : compare_keys(x->team_id, y->team_id, 1);
}

int32_t compare_nations_by_id(const void* a, const void* b, int32_t ascending)
{
    using world_comparators_impl::nation_of;
    return compare_keys(nation_of(a)->nation_id, nation_of(b)->nation_id, ascending);
}

// The flag works the other way round for texts than for numeric keys: 0 gives A to Z here, while 0
// puts the larger id first in compare_nations_by_id.
int32_t compare_nations_by_short_name(const void* a, const void* b, int32_t ascending)
{
    using world_comparators_impl::nation_of;
    return world_comparators_impl::compare_texts(nation_of(a)->short_name, nation_of(b)->short_name,
                                                 ascending);
}

int32_t compare_nations_by_nationality(const void* a, const void* b, int32_t ascending)
{
    using world_comparators_impl::nation_of;
    return world_comparators_impl::compare_texts(nation_of(a)->name_nationality,
                                                 nation_of(b)->name_nationality, ascending);
}

int32_t compare_nations_by_name(const void* a, const void* b, int32_t ascending)
{
    using world_comparators_impl::nation_of;
    return world_comparators_impl::compare_texts(nation_of(a)->name, nation_of(b)->name, ascending);
}

int32_t compare_cities_by_population(const void* a, const void* b, int32_t ascending)
{
    using world_comparators_impl::city_of;
    return compare_keys(city_of(a)->population, city_of(b)->population, ascending);
}

int32_t compare_cities_by_id(const void* a, const void* b, int32_t ascending)
{
    using world_comparators_impl::city_of;
    return compare_keys(city_of(a)->city_id, city_of(b)->city_id, ascending);
}

int32_t compare_cities_by_name(const void* a, const void* b, int32_t ascending)
{
    using world_comparators_impl::city_of;
    int32_t result = compare_ignoring_accents(city_of(a)->name.c_str(), city_of(b)->name.c_str(), false);
    if (result != 0)
        return ascending != 0 ? -result : result;
    // Cities sharing a name are told apart by id, under the same flag.
    return compare_cities_by_id(a, b, ascending);
}

// The direction reaches both keys, so reversing the sort reverses the sub-leagues as well as the
// seeds within them.
int32_t compare_playoff_seeds(const void* a, const void* b, int32_t ascending)
{
    using world_comparators_impl::place_of;
    const int32_t result =
        compare_keys(place_of(a)->sub_league_index, place_of(b)->sub_league_index, ascending);
    return result != 0 ? result : compare_keys(place_of(a)->seed, place_of(b)->seed, ascending);
}

int32_t compare_playoff_places(const void* a, const void* b, int32_t ascending)
{
    using world_comparators_impl::place_of;
    const PLAYOFF_PLACE* x = place_of(a);
    const PLAYOFF_PLACE* y = place_of(b);
    int32_t result = compare_keys(x->sub_league_index, y->sub_league_index, ascending);
    // The tests become 0 or 1: with ascending set, places without a wildcard number come ahead of
    // the wildcards of their sub-league.
    if (result == 0)
        result = compare_keys(x->wildcard_number != 0, y->wildcard_number != 0, ascending);
    if (result != 0)
        return result;
    // Both places are of the same kind by now, as a mixed pair was decided above, so testing one
    // suffices. Wildcards rank by their number and their position is never looked at; the others
    // rank by position.
    if (x->wildcard_number != 0)
        return compare_keys(x->wildcard_number, y->wildcard_number, ascending);
    return compare_keys(x->position, y->position, ascending);
}
