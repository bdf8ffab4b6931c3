// The orders of clubs: by name, standings, scratch keys, level and statistic.
#include "model/teams/team_comparators.h"

#include <array>
#include <cstddef>
#include <cstring>
#include <utility>

#include "model/people/person_comparators.h"
#include "model/players/stat_codes.h"
#include "model/teams/team.h"
#include "model/teams/team_history.h"

namespace team_comparators_impl
{
// The cast is unchecked and the item is the club pointer itself, not the address of a slot holding
// it as qsort would pass, so a list given to these orders may hold nothing but TEAM objects.
const TEAM* team_of(const void* item)
{
    return static_cast<const TEAM*>(item);
}

// A club without a name text sorts before every named one; equal names go by id.
// `ascending` nonzero: A to Z and ascending ids; 0 the exact reverse.
int32_t compare_names_then_ids(const KWEL_STRING& a_name, int32_t a_id, const KWEL_STRING& b_name,
                               int32_t b_id, int32_t ascending)
{
    const bool a_named = a_name.length() > 0;
    const bool b_named = b_name.length() > 0;
    int32_t result = 0;
    // Exactly one club has a name here, and the texts are not compared: a named against an unnamed
    // b gives 1, which puts b first when ascending.
    if (a_named != b_named)
        result = a_named ? 1 : -1;
    else
    {
        // strcmp promises only a sign and compares bytes, so "Zebra" comes before "ajax" (90
        // against 97). Reducing its answer to -1, 0 or 1 also keeps the negation below from
        // overflowing.
        const int32_t order = std::strcmp(a_name.c_str(), b_name.c_str());
        result = (order > 0) - (order < 0);
    }
    // The ids are compared with a fixed 1 because the direction is applied once, to the final
    // result. Passing `ascending` here would turn the ids round twice in a descending sort.
    if (result == 0)
        result = compare_keys(a_id, b_id, 1);
    return ascending != 0 ? result : -result;
}

const TEAM_HISTORY* history_of(const void* item)
{
    return static_cast<const TEAM_HISTORY*>(item);
}

// Shared by the history orders that break ties. The name and id come from the entries themselves,
// so no TEAM has to be looked up and a club that was renamed later still sorts under the name its
// entry holds.
int32_t compare_history_keys(double key_a, double key_b, const TEAM_HISTORY* a, const TEAM_HISTORY* b,
                             int32_t ascending)
{
    if (a == b)
        return 0;
    const int32_t result = compare_keys(key_a, key_b, ascending);
    // The tie-break takes the same direction as the key: with `ascending` 0, two entries level at
    // .500 come out Z to A.
    return result != 0 ? result : compare_names_then_ids(a->name, a->team_id, b->name, b->team_id, ascending);
}

// The field is a template argument, so each order gets a direct member read. It accepts int16_t
// members alone, and these widen to double exactly, so equal fields are sure to reach the name
// tie-break.
template <int16_t TEAM_RECORD::*FIELD>
int32_t compare_record_field(const void* a, const void* b, int32_t ascending)
{
    return compare_team_keys(team_of(a)->record.*FIELD, team_of(b)->record.*FIELD, team_of(a), team_of(b),
                             ascending);
}

int32_t stat_row_compare(const STAT_CODE& row, const void* a, const void* b, int32_t ascending)
{
    // Both values are fetched again at every comparison, so they must not change while a sort is
    // running.
    const int32_t result = compare_keys(get_team_stat_value(team_of(a), row.code),
                                        get_team_stat_value(team_of(b), row.code), ascending);
    return result != 0 ? result : compare_teams_by_name(a, b, ascending);
}

// One comparator per club ordering: the rows of the code table that have one.
template <int32_t ROW> int32_t compare_row(const void* a, const void* b, int32_t ascending)
{
    return stat_row_compare(get_stat_codes(nullptr)[ROW], a, b, ascending);
}

// The pack expands in order, so entry i of the array is compare_row<i>.
template <int32_t... ROWS> constexpr auto make_comparators(std::integer_sequence<int32_t, ROWS...>)
{
    return std::array<TEAM_STAT_COMPARATOR, sizeof...(ROWS)>{&compare_row<ROWS>...};
}

// Filled at compile time with one entry for every row, including rows without a club ordering;
// get_team_stat_comparator turns those away before it indexes. An entry's place must stay equal to
// its row's place in the code table.
constexpr auto comparators = make_comparators(std::make_integer_sequence<int32_t, STAT_CODE_ROWS>{});
} // namespace team_comparators_impl

int32_t compare_teams_by_name(const void* a, const void* b, int32_t ascending)
{
    using team_comparators_impl::team_of;
    if (a == b)
        return 0;
    return team_comparators_impl::compare_names_then_ids(team_of(a)->name, team_of(a)->team_id,
                                                         team_of(b)->name, team_of(b)->team_id, ascending);
}

int32_t compare_team_history_by_pct(const void* a, const void* b, int32_t ascending)
{
    using team_comparators_impl::history_of;
    return team_comparators_impl::compare_history_keys(history_of(a)->record.pct, history_of(b)->record.pct,
                                                       history_of(a), history_of(b), ascending);
}

// A smaller value is better here, so `ascending` 1 puts the leader first, where the percentage
// order needs 0 for that.
int32_t compare_team_history_by_games_behind(const void* a, const void* b, int32_t ascending)
{
    using team_comparators_impl::history_of;
    return team_comparators_impl::compare_history_keys(history_of(a)->record.gb, history_of(b)->record.gb,
                                                       history_of(a), history_of(b), ascending);
}

int32_t compare_team_history_by_year(const void* a, const void* b, int32_t ascending)
{
    using team_comparators_impl::history_of;
    return compare_keys(history_of(a)->year, history_of(b)->year, ascending);
}

// The keys come in separately from the clubs, which serve only to break a tie, so a caller can
// rank by a figure that is not in the club's own record.
int32_t compare_team_keys(double key_a, double key_b, const TEAM* a, const TEAM* b, int32_t ascending)
{
    const int32_t result = compare_keys(key_a, key_b, ascending);
    return result != 0 ? result : compare_teams_by_name(a, b, ascending);
}

int32_t compare_teams_by_pct(const void* a, const void* b, int32_t ascending)
{
    using team_comparators_impl::team_of;
    return compare_team_keys(team_of(a)->record.pct, team_of(b)->record.pct, team_of(a), team_of(b),
                             ascending);
}

int32_t compare_teams_by_games_behind(const void* a, const void* b, int32_t ascending)
{
    using team_comparators_impl::team_of;
    return compare_team_keys(team_of(a)->record.gb, team_of(b)->record.gb, team_of(a), team_of(b), ascending);
}

// The key lives on the club, so storing another ranking's keys in this field before the sort has
// finished would spoil its order.
int32_t compare_teams_by_sort_key(const void* a, const void* b, int32_t ascending)
{
    using team_comparators_impl::team_of;
    return compare_keys(team_of(a)->sort_key, team_of(b)->sort_key, ascending);
}

int32_t compare_teams_by_sort_key2(const void* a, const void* b, int32_t ascending)
{
    using team_comparators_impl::team_of;
    return compare_keys(team_of(a)->sort_key2, team_of(b)->sort_key2, ascending);
}

// Also what get_team_stat_comparator falls back on, so a caller ranking by such a code must have
// filled sort_value first.
int32_t compare_teams_by_sort_value(const void* a, const void* b, int32_t ascending)
{
    using team_comparators_impl::team_of;
    return compare_keys(team_of(a)->sort_value, team_of(b)->sort_value, ascending);
}

int32_t compare_teams_by_sort_value2(const void* a, const void* b, int32_t ascending)
{
    using team_comparators_impl::team_of;
    return compare_keys(team_of(a)->sort_value2, team_of(b)->sort_value2, ascending);
}

int32_t compare_teams_by_games(const void* a, const void* b, int32_t ascending)
{
    return team_comparators_impl::compare_record_field<&TEAM_RECORD::g>(a, b, ascending);
}

int32_t compare_teams_by_wins(const void* a, const void* b, int32_t ascending)
{
    return team_comparators_impl::compare_record_field<&TEAM_RECORD::w>(a, b, ascending);
}

int32_t compare_teams_by_losses(const void* a, const void* b, int32_t ascending)
{
    return team_comparators_impl::compare_record_field<&TEAM_RECORD::l>(a, b, ascending);
}

int32_t compare_teams_by_position(const void* a, const void* b, int32_t ascending)
{
    return team_comparators_impl::compare_record_field<&TEAM_RECORD::pos>(a, b, ascending);
}

// The field is signed: ascending, -3 comes before 2.
int32_t compare_teams_by_streak(const void* a, const void* b, int32_t ascending)
{
    return team_comparators_impl::compare_record_field<&TEAM_RECORD::streak>(a, b, ascending);
}

int32_t compare_teams_by_magic_number(const void* a, const void* b, int32_t ascending)
{
    return team_comparators_impl::compare_record_field<&TEAM_RECORD::magic_number>(a, b, ascending);
}

int32_t compare_teams_by_id(const void* a, const void* b, int32_t ascending)
{
    using team_comparators_impl::team_of;
    return compare_keys(team_of(a)->team_id, team_of(b)->team_id, ascending);
}

// Clubs on the same level compare equal, so their order among themselves is left to the sort.
int32_t compare_teams_by_level(const void* a, const void* b, int32_t ascending)
{
    using team_comparators_impl::team_of;
    return compare_keys(team_of(a)->level, team_of(b)->level, ascending);
}

TEAM_STAT_COMPARATOR get_team_stat_comparator(int32_t code)
{
    const STAT_CODE* rows = get_stat_codes(nullptr);
    const STAT_CODE* row = find_stat_code(code);
    // This test has to come before the subtraction below, which is meaningless for a null row.
    if (row == nullptr || row->team_block == STAT_TEAM_NONE)
        return &compare_teams_by_sort_value;
    // The row's offset in the table picks the comparator: a code found in the fourth row gives 3
    // and so compare_row<3>. This holds only while find_stat_code answers with a pointer into the
    // table that get_stat_codes returns.
    return team_comparators_impl::comparators[static_cast<size_t>(row - rows)];
}

int32_t get_team_ranking_argument(int32_t code)
{
    const STAT_CODE* row = find_stat_code(code);
    // The same test as in get_team_stat_comparator, so a code that falls back on sort_value is
    // ranked with 0, largest value first.
    if (row == nullptr || row->team_block == STAT_TEAM_NONE)
        return 0;
    return row->team_lowest_first ? 1 : 0;
}
