// The player orders of the computer's decisions, the leader lists' streaks and the
// draft history, and the order of a player's yearly records.
#include "model/players/player_comparators.h"

#include "model/database/database.h"
#include "model/database/league_value.h"
#include "model/people/person_comparators.h"
#include "model/players/basic_batting_stats.h"
#include "model/players/basic_fielding_stats.h"
#include "model/players/basic_pitching_stats.h"
#include "model/players/individual_batting_stats.h"
#include "model/players/player.h"
#include "model/players/pitching_stats.h"
#include "model/players/player_streak.h"
#include "model/teams/draft_list.h"
#include "platform/text_codecs.h"

namespace player_comparators_impl
{
// The cast from void* is unchecked and adjusts nothing, so the sorted list has to hold real PLAYER
// pointers. The comparators read through the result at once, which rules out null items too.
const PLAYER* player_of(const void* item)
{
    return static_cast<const PLAYER*>(item);
}

// Last resort of the value and streak orders: two players with different ids never tie here, so
// their order does not depend on which one the sort hands over first.
int32_t compare_ids(const void* a, const void* b, int32_t ascending)
{
    return compare_keys(player_of(a)->id, player_of(b)->id, ascending);
}

// One body for the value orders. The member, the block it is read from and the tie-break are
// template arguments, so each combination becomes a plain function whose address fits
// PLAYER_COMPARATOR and needs no state at run time.
template <int16_t PLAYER_VALUES::*MEMBER, bool TEAM_VALUES, bool TIE_BREAK>
int32_t compare_value(const void* a, const void* b, int32_t ascending)
{
    // Both sides read the same block; a player's own value is never weighed against another's team
    // value.
    const PLAYER_VALUES& x = TEAM_VALUES ? player_of(a)->team_values : player_of(a)->values;
    const PLAYER_VALUES& y = TEAM_VALUES ? player_of(b)->team_values : player_of(b)->values;
    const int32_t result = compare_keys(x.*MEMBER, y.*MEMBER, ascending);
    // With the tie-break the id follows the caller's direction: two players at 80 with ids 7 and 9
    // come out 9, 7 for argument 0 and 7, 9 for argument 1. Without it equal values return 0 and
    // their order is left to the sort.
    if (result != 0 || !TIE_BREAK)
        return result;
    return compare_ids(a, b, ascending);
}

// Ties a value member to its two ready-made comparators, so a member chosen at run time can be
// turned into a function that was fixed at compile time.
struct VALUE_COMPARATORS
{
    int16_t PLAYER_VALUES::*member;
    PLAYER_COMPARATOR own;
    PLAYER_COMPARATOR team;
};

// Names the member once and uses it for the key and for both instantiations, so a row cannot look
// up one value and sort by another.
#define VALUE_ROW(member)                                                                                    \
    {                                                                                                        \
        &PLAYER_VALUES::member, &compare_value<&PLAYER_VALUES::member, false, true>,                         \
            &compare_value<&PLAYER_VALUES::member, true, true>                                               \
    }
// A member missing from this table makes get_player_value_comparator return null, so a new value
// that is to be sortable needs a row here. Both functions of a row break ties by id.
constexpr VALUE_COMPARATORS value_rows[] = {
    VALUE_ROW(overall_value),          VALUE_ROW(overall_value_vsl),     VALUE_ROW(overall_value_vsr),
    VALUE_ROW(talent_value),           VALUE_ROW(career_value),          VALUE_ROW(offensive_value),
    VALUE_ROW(offensive_value_talent), VALUE_ROW(offensive_value_vsl),   VALUE_ROW(offensive_value_vsr),
    VALUE_ROW(pitching_value),         VALUE_ROW(pitching_value_talent), VALUE_ROW(pitching_value_vsl),
    VALUE_ROW(pitching_value_vsr),     VALUE_ROW(leadoff_value_vsl),     VALUE_ROW(leadoff_value_vsr),
    VALUE_ROW(running_value),          VALUE_ROW(stealing_value),
};
#undef VALUE_ROW

// Yearly batting and pitching records share their keys.
template <typename LINE> int32_t compare_by_level(const void* a, const void* b, int32_t ascending)
{
    const LINE* x = static_cast<const LINE*>(a);
    const LINE* y = static_cast<const LINE*>(b);
    const int32_t result = compare_keys(x->level_id, y->level_id, ascending);
    return result != 0 ? result : compare_keys(x->league_id, y->league_id, ascending);
}

// LINE must be the records' actual type, since the items arrive as void*. It needs year, level_id
// and league_id members.
template <typename LINE> int32_t compare_by_year(const void* a, const void* b, int32_t ascending)
{
    // With argument 1, records of 2019 at level 1, 2020 at level 1 and 2020 at level 3 come out as
    // 2019, then 2020 level 3, then 2020 level 1. Equal levels put the larger league id first,
    // because the 0 is passed on to that key as well.
    const int32_t result =
        compare_keys(static_cast<const LINE*>(a)->year, static_cast<const LINE*>(b)->year, ascending);
    // Within a year the largest level number first, whatever the caller asked.
    return result != 0 ? result : compare_by_level<LINE>(a, b, 0);
}
} // namespace player_comparators_impl

// Gives the same order as the function get_player_value_comparator returns for overall_value with
// team_values false.
int32_t compare_players_by_overall_value(const void* a, const void* b, int32_t ascending)
{
    return player_comparators_impl::compare_value<&PLAYER_VALUES::overall_value, false, true>(a, b,
                                                                                              ascending);
}

int32_t compare_players_by_talent_value(const void* a, const void* b, int32_t ascending)
{
    return player_comparators_impl::compare_value<&PLAYER_VALUES::talent_value, false, true>(a, b, ascending);
}

int32_t compare_players_by_career_value(const void* a, const void* b, int32_t ascending)
{
    return player_comparators_impl::compare_value<&PLAYER_VALUES::career_value, false, true>(a, b, ascending);
}

int32_t compare_players_by_overall_value_only(const void* a, const void* b, int32_t ascending)
{
    return player_comparators_impl::compare_value<&PLAYER_VALUES::overall_value, false, false>(a, b,
                                                                                               ascending);
}

// Callers have to check the result for null before sorting with it.
PLAYER_COMPARATOR get_player_value_comparator(int16_t PLAYER_VALUES::*member, bool team_values)
{
    // Member pointers compare equal only when they name the same member, so at most one row
    // matches and a short linear search is enough.
    for (const auto& row : player_comparators_impl::value_rows)
        if (row.member == member)
            return team_values ? row.team : row.own;
    return nullptr;
}

int32_t compare_players_by_sort_score2(const void* a, const void* b, int32_t ascending)
{
    using player_comparators_impl::player_of;
    const int32_t result = compare_keys(player_of(a)->sort_score2, player_of(b)->sort_score2, ascending);
    return result != 0 ? result : compare_players_by_talent_value(a, b, ascending);
}

// Ties fall through to sort_score2, so a caller that fills only sort_score lets whatever the
// second score last held decide among equals. With argument 0, players at 50/10 and 50/30 come out
// with 50/30 first.
int32_t compare_players_by_sort_score(const void* a, const void* b, int32_t ascending)
{
    using player_comparators_impl::player_of;
    const int32_t result = compare_keys(player_of(a)->sort_score, player_of(b)->sort_score, ascending);
    return result != 0 ? result : compare_players_by_sort_score2(a, b, ascending);
}

// Stands apart from the two score orders: it reads neither of them, and equal values return 0.
int32_t compare_players_by_sort_value(const void* a, const void* b, int32_t ascending)
{
    using player_comparators_impl::player_of;
    return compare_keys(player_of(a)->sort_value, player_of(b)->sort_value, ascending);
}

// The argument steers only the length; the later keys always run largest first. Whether the list
// shows the longest or the shortest streaks on top, a running streak of 12 stands before an ended
// one of 12.
int32_t compare_players_by_streak(const void* a, const void* b, int32_t ascending)
{
    using player_comparators_impl::player_of;
    int32_t result = compare_keys(player_of(a)->streak_length, player_of(b)->streak_length, ascending);
    // Compared as true or false, so different nonzero flag values count as the same.
    if (result == 0)
        result = compare_keys(player_of(a)->streak_active != 0, player_of(b)->streak_active != 0, 0);
    if (result == 0)
        result = compare_keys(player_of(a)->values.talent_value, player_of(b)->values.talent_value, 0);
    return result != 0 ? result : player_comparators_impl::compare_ids(a, b, 0);
}

// The pick matters only inside a round: with argument 1, round 2 pick 5 comes before round 3 pick
// 1.
int32_t compare_players_by_draft_slot(const void* a, const void* b, int32_t ascending)
{
    using player_comparators_impl::player_of;
    int32_t result = compare_keys(player_of(a)->draft_round, player_of(b)->draft_round, ascending);
    if (result == 0)
        result = compare_keys(player_of(a)->draft_pick, player_of(b)->draft_pick, ascending);
    return result != 0 ? result : compare_players_by_name(a, b, ascending);
}

// Reads batting_stats as it stands and totals nothing, so the caller has to fill it for every
// player in the list before sorting.
int32_t compare_players_by_at_bats(const void* a, const void* b, int32_t ascending)
{
    using player_comparators_impl::player_of;
    const int32_t result =
        compare_keys(player_of(a)->batting_stats.ab, player_of(b)->batting_stats.ab, ascending);
    return result != 0 ? result : compare_players_by_name(a, b, 0);
}

// The position is not checked here: fielding_stats must have been totalled for the same position
// for all players, or the games compared do not belong together.
int32_t compare_players_by_position_games(const void* a, const void* b, int32_t ascending)
{
    using player_comparators_impl::player_of;
    const int32_t result =
        compare_keys(player_of(a)->fielding_stats.g, player_of(b)->fielding_stats.g, ascending);
    return result != 0 ? result : compare_players_by_name(a, b, ascending);
}

int32_t compare_players_by_era(const void* a, const void* b, int32_t ascending)
{
    using player_comparators_impl::player_of;
    const PITCHING_STATS& x = player_of(a)->pitching_stats;
    const PITCHING_STATS& y = player_of(b)->pitching_stats;
    // A pitcher without an out has no earned run average: his 0.00 goes after every
    // pitcher who has one, whichever way the list runs.
    const bool x_pitched = x.ip > 0 || x.ipf > 0;
    const bool y_pitched = y.ip > 0 || y.ipf > 0;
    // Returns fixed signs instead of calling compare_keys, which would turn the pair round with
    // the argument. When neither has an out, both go on to the ordinary comparison below.
    if (x_pitched != y_pitched)
        return x_pitched ? -1 : 1;
    const int32_t result = compare_keys(x.era, y.era, ascending);
    return result != 0 ? result : compare_players_by_name(a, b, ascending);
}

// A rank of 0 gets no special treatment: with a nonzero argument it sorts ahead of rank 1.
int32_t compare_players_by_prospect_rank(const void* a, const void* b, int32_t ascending)
{
    using player_comparators_impl::player_of;
    return compare_keys(player_of(a)->prospect_rank, player_of(b)->prospect_rank, ascending);
}

// Brings players of one organization together; inside such a group the comparator returns 0 and
// sets no order.
int32_t compare_players_by_organization(const void* a, const void* b, int32_t ascending)
{
    using player_comparators_impl::player_of;
    return compare_keys(player_of(a)->organization_id, player_of(b)->organization_id, ascending);
}

int32_t compare_players_by_substitution_order(const void* a, const void* b, int32_t ascending)
{
    using player_comparators_impl::player_of;
    return compare_keys(player_of(a)->game.substitution_order, player_of(b)->game.substitution_order,
                        ascending);
}

int32_t compare_batting_against_pitchers(const void* a, const void* b, int32_t ascending)
{
    const int32_t x_id = static_cast<const INDIVIDUAL_BATTING_STATS*>(a)->opponent_id;
    const int32_t y_id = static_cast<const INDIVIDUAL_BATTING_STATS*>(b)->opponent_id;
    // Entries against the same pitcher tie before any lookup is made.
    if (x_id == y_id)
        return 0;
    // Without a database both lookups give null, and the entries fall back to ascending pitcher
    // ids.
    const PLAYER* x = db != nullptr ? db->get_player(x_id) : nullptr;
    const PLAYER* y = db != nullptr ? db->get_player(y_id) : nullptr;
    // A pitcher gone from the game has no name to sort by: such entries go last, so the
    // order stays the same whichever entry the sort hands first.
    if (x == nullptr || y == nullptr)
        return x != nullptr ? -1 : (y != nullptr ? 1 : compare_keys(x_id, y_id, 1));
    // Passes the players themselves, not the records, because the name order expects PLAYER items.
    return compare_players_by_name(x, y, ascending);
}

// Differs from compare_batting_against_pitchers in comparing the full names itself and in settling
// equal names by pitcher id, so only entries with the same opponent id can return 0.
int32_t compare_batting_vs_pitcher_records(const void* a, const void* b, int32_t ascending)
{
    const int32_t x_id = static_cast<const INDIVIDUAL_BATTING_STATS*>(a)->opponent_id;
    const int32_t y_id = static_cast<const INDIVIDUAL_BATTING_STATS*>(b)->opponent_id;
    const PLAYER* x = db != nullptr ? db->get_player(x_id) : nullptr;
    const PLAYER* y = db != nullptr ? db->get_player(y_id) : nullptr;
    if (x == nullptr || y == nullptr)
        return x != nullptr ? -1 : (y != nullptr ? 1 : compare_keys(x_id, y_id, 1));
    // The accent-folding order counts a name that begins the other as smaller, so Smith
    // and Smithers never tie and the order holds whichever entry the sort hands first.
    const auto text = [](const char* t) { return t != nullptr ? t : ""; };
    int32_t result = compare_ignoring_accents(text(x->get_last_name()), text(y->get_last_name()), false);
    if (result == 0)
        result = compare_ignoring_accents(text(x->get_first_name()), text(y->get_first_name()), false);
    // Brings the text result down to -1 or 1 before the sign may be flipped below. The id
    // tie-break is flipped along with it: two pitchers of the same name with ids 4 and 9 run 4, 9
    // with a nonzero argument and 9, 4 with 0.
    result = result < 0 ? -1 : (result > 0 ? 1 : compare_keys(x_id, y_id, 1));
    return ascending != 0 ? result : -result;
}

int32_t compare_batting_records_by_year(const void* a, const void* b, int32_t ascending)
{
    return player_comparators_impl::compare_by_year<BASIC_BATTING_STATS>(a, b, ascending);
}

int32_t compare_batting_records_by_level(const void* a, const void* b, int32_t ascending)
{
    return player_comparators_impl::compare_by_level<BASIC_BATTING_STATS>(a, b, ascending);
}

int32_t compare_pitching_records_by_year(const void* a, const void* b, int32_t ascending)
{
    return player_comparators_impl::compare_by_year<BASIC_PITCHING_STATS>(a, b, ascending);
}

int32_t compare_pitching_records_by_level(const void* a, const void* b, int32_t ascending)
{
    return player_comparators_impl::compare_by_level<BASIC_PITCHING_STATS>(a, b, ascending);
}

int32_t compare_fielding_records_by_level(const void* a, const void* b, int32_t ascending)
{
    return player_comparators_impl::compare_by_level<BASIC_FIELDING_STATS>(a, b, ascending);
}

// The argument goes to all three keys, position, level and league id, unlike the yearly orders,
// which fix the direction of their later keys.
int32_t compare_fielding_records_by_position(const void* a, const void* b, int32_t ascending)
{
    const auto* x = static_cast<const BASIC_FIELDING_STATS*>(a);
    const auto* y = static_cast<const BASIC_FIELDING_STATS*>(b);
    const int32_t result = compare_keys(x->position, y->position, ascending);
    return result != 0 ? result : compare_fielding_records_by_level(a, b, ascending);
}

// The fixed 1 also reaches level and league id, so the smallest level number comes first within a
// position. Batting and pitching records of one year run the other way, largest level first.
int32_t compare_fielding_records_by_year(const void* a, const void* b, int32_t ascending)
{
    const auto* x = static_cast<const BASIC_FIELDING_STATS*>(a);
    const auto* y = static_cast<const BASIC_FIELDING_STATS*>(b);
    const int32_t result = compare_keys(x->year, y->year, ascending);
    // Within a year by position from the pitcher up, whatever the caller asked.
    return result != 0 ? result : compare_fielding_records_by_position(a, b, 1);
}

// Two streaks of the same league and kind return 0; their length plays no part.
int32_t compare_streaks(const void* a, const void* b, int32_t ascending)
{
    const auto* x = static_cast<const PLAYER_STREAK*>(a);
    const auto* y = static_cast<const PLAYER_STREAK*>(b);
    const int32_t result = compare_keys(x->league_id, y->league_id, ascending);
    return result != 0 ? result : compare_keys(x->kind, y->kind, ascending);
}

// Rank counts only within one list key: with argument 1, key 1 rank 9 comes before key 2 rank 1.
int32_t compare_draft_list_entries(const void* a, const void* b, int32_t ascending)
{
    const auto* x = static_cast<const DRAFT_LIST*>(a);
    const auto* y = static_cast<const DRAFT_LIST*>(b);
    const int32_t result = compare_keys(x->list_key, y->list_key, ascending);
    return result != 0 ? result : compare_keys(x->rank, y->rank, ascending);
}

int32_t compare_league_values(const void* a, const void* b, int32_t ascending)
{
    return compare_keys(static_cast<const LEAGUE_VALUE*>(a)->value,
                        static_cast<const LEAGUE_VALUE*>(b)->value, ascending);
}
