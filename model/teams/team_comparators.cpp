// The orders of clubs: by name, standings, scratch keys, level and statistic.
#include "model/teams/team_comparators.h"

#include <array>
#include <cstddef>
#include <cstring>
#include <utility>

#include "model/people/person_comparators.h"
#include "model/players/stat_codes.h"
#include "model/teams/team.h"

namespace team_comparators_impl
{
const TEAM* team_of(const void* item)
{
    return static_cast<const TEAM*>(item);
}

// A club without a name text sorts before every named one.
int32_t compare_names(const TEAM* a, const TEAM* b)
{
    const bool a_named = a->name.length() > 0;
    const bool b_named = b->name.length() > 0;
    if (a_named != b_named)
        return a_named ? 1 : -1;
    const int32_t result = std::strcmp(a->name.c_str(), b->name.c_str());
    return (result > 0) - (result < 0);
}

int32_t stat_row_compare(const STAT_CODE& row, const void* a, const void* b, int32_t ascending)
{
    const int32_t result = compare_keys(get_team_stat_value(team_of(a), row.code),
                                        get_team_stat_value(team_of(b), row.code), ascending);
    return result != 0 ? result : compare_teams_by_name(a, b, ascending);
}

// One comparator per club ordering: the rows of the code table that have one.
template <int32_t ROW> int32_t compare_row(const void* a, const void* b, int32_t ascending)
{
    int32_t count = 0;
    const STAT_CODE* rows = get_stat_codes(&count);
    return stat_row_compare(rows[ROW], a, b, ascending);
}

constexpr int32_t most_rows = 128;

template <int32_t... ROWS> constexpr auto make_comparators(std::integer_sequence<int32_t, ROWS...>)
{
    return std::array<TEAM_STAT_COMPARATOR, sizeof...(ROWS)>{&compare_row<ROWS>...};
}

constexpr auto comparators = make_comparators(std::make_integer_sequence<int32_t, most_rows>{});
} // namespace team_comparators_impl

int32_t compare_teams_by_name(const void* a, const void* b, int32_t ascending)
{
    using team_comparators_impl::team_of;
    if (a == b)
        return 0;
    int32_t result = team_comparators_impl::compare_names(team_of(a), team_of(b));
    if (result == 0)
        result = compare_keys(team_of(a)->team_id, team_of(b)->team_id, 1);
    return ascending != 0 ? result : -result;
}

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

int32_t compare_teams_by_sort_key(const void* a, const void* b, int32_t ascending)
{
    using team_comparators_impl::team_of;
    return compare_keys(team_of(a)->sort_key, team_of(b)->sort_key, ascending);
}

int32_t compare_teams_by_sort_value(const void* a, const void* b, int32_t ascending)
{
    using team_comparators_impl::team_of;
    return compare_keys(team_of(a)->sort_value, team_of(b)->sort_value, ascending);
}

int32_t compare_teams_by_level(const void* a, const void* b, int32_t ascending)
{
    using team_comparators_impl::team_of;
    return compare_keys(team_of(a)->level, team_of(b)->level, ascending);
}

TEAM_STAT_COMPARATOR get_team_stat_comparator(int32_t code)
{
    int32_t count = 0;
    const STAT_CODE* rows = get_stat_codes(&count);
    const STAT_CODE* row = find_stat_code(code);
    if (row == nullptr || row->team_block == STAT_TEAM_NONE || count > team_comparators_impl::most_rows)
        return &compare_teams_by_sort_value;
    return team_comparators_impl::comparators[static_cast<size_t>(row - rows)];
}

int32_t get_team_ranking_argument(int32_t code)
{
    const STAT_CODE* row = find_stat_code(code);
    if (row == nullptr || row->team_block == STAT_TEAM_NONE)
        return 0;
    return row->team_lowest_first ? 1 : 0;
}
