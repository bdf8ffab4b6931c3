// One comparator per coach list column. Names missing from the name pool read as
// absent texts, which sort before every present one, so that every column gives a
// complete order and a sort never meets a coach equal to everybody.
#include "model/people/coach_column_comparators.h"

#include <algorithm>
#include <cstring>
#include <iterator>

#include "model/database/database.h"
#include "model/people/coach.h"
#include "model/people/person_comparators.h"
#include "model/players/player_column_comparators.h"
#include "model/teams/team.h"
#include "model/world/league.h"
#include "platform/ptrarray.h"
#include "platform/text_codecs.h"

namespace coach_column_comparators_impl
{
// The cast is unchecked, so every list sorted with these comparators must hold pointers to COACH
// objects and nothing else.
const COACH* C(const void* item)
{
    return static_cast<const COACH*>(item);
}

// KEY is a captureless function fixed at compile time, so each column gets its own plain function
// that fits COACH_COLUMN_COMPARATOR. With a nonzero argument, 5 years of experience sorts before
// 12, and with 0 after it. Equal keys fall through to the name order, which receives the same
// argument.
template <auto KEY> int32_t by_key_then_name(const void* a, const void* b, int32_t ascending)
{
    const int32_t r = compare_keys(KEY(C(a)), KEY(C(b)), ascending);
    return r != 0 ? r : compare_coaches_by_name(a, b, ascending);
}

// Byte-wise, an absent text before any present one; -1, 0 or 1.
int32_t compare_texts(const char* a, const char* b)
{
    // Nulls are settled first because strcmp must not be given one. Two absent texts are equal,
    // which lets the caller move on to its next key.
    if (a == nullptr || b == nullptr)
        return a == b ? 0 : (a == nullptr ? -1 : 1);
    // strcmp promises only the sign of its result. Reducing it to -1, 0 or 1 lets the callers
    // negate it without overflow.
    const int32_t r = std::strcmp(a, b);
    return r < 0 ? -1 : (r > 0 ? 1 : 0);
}

// Compares rather than subtracts, so no pair of ids can overflow. Ids 40 and 7 give -1, placing 40
// first; 0 comes back only for equal ids.
int32_t compare_ids_larger_first(const COACH* a, const COACH* b)
{
    return a->id > b->id ? -1 : (a->id < b->id ? 1 : 0);
}

// Last then first name (or first then last), byte-wise; equal names by the larger id
// under both arguments.
template <bool FIRST_NAME_FIRST> int32_t compare_name_texts(const void* a, const void* b, int32_t ascending)
{
    const COACH* x = C(a);
    const COACH* y = C(b);
    int32_t r = FIRST_NAME_FIRST ? compare_texts(x->get_first_name(), y->get_first_name())
                                 : compare_texts(x->get_last_name(), y->get_last_name());
    if (r == 0)
        r = FIRST_NAME_FIRST ? compare_texts(x->get_last_name(), y->get_last_name())
                             : compare_texts(x->get_first_name(), y->get_first_name());
    // Only a difference in the names follows the direction. The id decision below is returned as
    // it is, so namesakes keep the same relative order both ways.
    if (r != 0)
        return ascending != 0 ? -r : r;
    return compare_ids_larger_first(x, y);
}

// Coaches with the same nickname, or with none, are ordered by name. The final negation covers
// that tie-break as well as the nickname result.
int32_t compare_nickname(const void* a, const void* b, int32_t ascending)
{
    int32_t r = compare_texts(C(a)->get_nick_name(), C(b)->get_nick_name());
    if (r == 0)
        r = compare_coaches_by_name(a, b, ascending);
    return ascending != 0 ? -r : r;
}

// Gives the club or league text shown for a coach, with a placeholder when the id finds no record.
// The placeholders are real text, so all coaches without a club tie on this key and are then
// separated by name. The default case serves column 1015, the league abbreviation.
KWEL_STRING looked_up_text(const COACH* c, int32_t column_id)
{
    if (db == nullptr)
        return KWEL_STRING(" ");
    switch (column_id)
    {
    case 1012:
        return db->get_team(c->team_id) != nullptr ? db->get_team_name(c->team_id, false) : KWEL_STRING(" ");
    case 1013:
        return db->get_team(c->team_id) != nullptr ? db->get_team_abbr(c->team_id) : KWEL_STRING("-");
    case 1014:
        return db->get_league(c->league_id) != nullptr ? db->get_league_name(c->league_id) : KWEL_STRING(" ");
    default:
        return db->get_league(c->league_id) != nullptr ? db->get_league_abbr(c->league_id) : KWEL_STRING(" ");
    }
}

template <int32_t COLUMN> int32_t compare_looked_up(const void* a, const void* b, int32_t ascending)
{
    // Both strings stay in locals because the comparison reads their character pointers, which
    // must not outlive them.
    const KWEL_STRING x = looked_up_text(C(a), COLUMN);
    const KWEL_STRING y = looked_up_text(C(b), COLUMN);
    int32_t r = compare_texts(x.c_str() != nullptr ? x.c_str() : "", y.c_str() != nullptr ? y.c_str() : "");
    if (r == 0)
        r = compare_coaches_by_name(a, b, ascending);
    return ascending != 0 ? -r : r;
}

int32_t compare_nationality(const void* a, const void* b, int32_t ascending)
{
    const KWEL_STRING x = db != nullptr ? db->get_nation_name(C(a)->nation_id) : KWEL_STRING();
    const KWEL_STRING y = db != nullptr ? db->get_nation_name(C(b)->nation_id) : KWEL_STRING();
    const int32_t r = compare_texts(x.c_str(), y.c_str());
    return ascending != 0 ? -r : r;
}

// Takes the league from the coach's club, not from his own league_id as columns 1014 and 1015 do.
// A missing database, club or league gives 0, so such coaches group with level 0. The second
// lookup needs no check of db, since a club can only have come from it.
int32_t league_level(const COACH* c)
{
    const TEAM* team = db != nullptr ? db->get_team(c->team_id) : nullptr;
    const LEAGUE* league = team != nullptr ? db->get_league(team->league_id) : nullptr;
    return league != nullptr ? league->league_level : 0;
}

int32_t compare_league_level(const void* a, const void* b, int32_t ascending)
{
    return compare_keys(league_level(C(a)), league_level(C(b)), ascending);
}

// Rows must stay in rising id order, because coach_column_comparator finds them by binary search.
struct COLUMN_ENTRY
{
    int16_t id;
    COACH_COLUMN_COMPARATOR comparator;
};

// The expression must name the coach c. This macro has to stay below by_key_then_name, whose
// template parameter is also called KEY and would otherwise be expanded inside its body.
#define KEY(expr) by_key_then_name<[](const COACH* c) { return expr; }>

// The coach's preferred role (COACH_OCCUPATION: 1 manager ... 9 owner) is the
// "Position" the list shows.
constexpr COLUMN_ENTRY columns[] = {
    {1001, KEY(c->position)},
    {1002, KEY(c->position)},
    {1003, &compare_coaches_by_name},
    {1004, &compare_coaches_by_name},
    {1005, &compare_nickname},
    {1006, &compare_name_texts<false>},
    {1007, &compare_name_texts<true>},
    {1008, &compare_persons_by_birth_date},
    {1009, KEY(c->age)},
    {1010, KEY(c->city_of_birth_id)},
    {1011, &compare_nationality},
    {1012, &compare_looked_up<1012>},
    {1013, &compare_looked_up<1013>},
    {1014, &compare_looked_up<1014>},
    {1015, &compare_looked_up<1015>},
    {1016, &compare_league_level},
    {1017, &compare_league_level},
    {1101, KEY(c->experience)},
    {1201, KEY(c->scout_major)},
    {1202, KEY(c->scout_minor)},
    {1203, KEY(c->scout_international)},
    {1204, KEY(c->scout_amateur)},
    {1205, KEY(c->scout_amateur_preference)},
    {1301, KEY(c->teach_hitting)},
    {1302, KEY(c->teach_pitching)},
    {1303, KEY(c->teach_fielding)},
    {1304, KEY(c->handle_veterans)},
    {1305, KEY(c->handle_rookies)},
    {1306, KEY(c->handle_players)},
    {1401, KEY(c->heal_legs)},
    {1402, KEY(c->heal_arms)},
    {1403, KEY(c->heal_back)},
    {1404, KEY(c->heal_other)},
    {1405, KEY(c->heal_rest)},
};
} // namespace coach_column_comparators_impl

using namespace coach_column_comparators_impl;

// Reads the rating as update_job_ratings last stored it; sorting does not recompute it. The four
// job-value comparators after this one work the same way.
int32_t compare_coaches_by_manager_value(const void* a, const void* b, int32_t ascending)
{
    return KEY(c->manager_value)(a, b, ascending);
}

int32_t compare_coaches_by_pitching_coach_value(const void* a, const void* b, int32_t ascending)
{
    return KEY(c->pitching_coach_value)(a, b, ascending);
}

int32_t compare_coaches_by_hitting_coach_value(const void* a, const void* b, int32_t ascending)
{
    return KEY(c->hitting_coach_value)(a, b, ascending);
}

int32_t compare_coaches_by_scout_value(const void* a, const void* b, int32_t ascending)
{
    return KEY(c->scout_value)(a, b, ascending);
}

int32_t compare_coaches_by_doctor_value(const void* a, const void* b, int32_t ascending)
{
    return KEY(c->doctor_value)(a, b, ascending);
}

// Unlike the five job values, this key is a component rating held directly on the coach.
int32_t compare_coaches_by_strategy_knowledge(const void* a, const void* b, int32_t ascending)
{
    return KEY(c->strategy_knowledge)(a, b, ascending);
}

#undef KEY

COACH_COLUMN_COMPARATOR coach_column_comparator(int32_t column_id)
{
    const auto* end = std::end(columns);
    // lower_bound gives the first row whose id is not below the one asked for, so a gap lands on a
    // neighbour: 1018 stops at 1101. The id is therefore checked again, after the test for the
    // end, which is where 1500 lands.
    const auto* found = std::lower_bound(std::begin(columns), end, column_id,
                                         [](const COLUMN_ENTRY& e, int32_t id) { return e.id < id; });
    return found != end && found->id == column_id ? found->comparator : nullptr;
}

int32_t get_coach_column_sort_argument(int32_t column_id, uint8_t ascending)
{
    // These ranges must match the text comparators in the table. Columns 1008 to 1010 lie between
    // them but sort by birth date, age and city id, so they keep the direction unchanged. A
    // direction of 1 becomes 0 for column 1006 and stays 1 for 1009.
    const bool text = (column_id >= 1003 && column_id <= 1007) || (column_id >= 1011 && column_id <= 1015);
    if (text)
        return ascending != 0 ? 0 : 1;
    return ascending;
}

bool sort_coaches_by_column(PTRARRAY* coaches, int32_t column_id, uint8_t ascending)
{
    const COACH_COLUMN_COMPARATOR comparator = coach_column_comparator(column_id);
    // Both checks come before the sort, so a refused call leaves the list untouched.
    if (coaches == nullptr || comparator == nullptr)
        return false;
    coaches->sort(comparator, get_coach_column_sort_argument(column_id, ascending));
    return true;
}

int32_t compare_coaches_by_role(const void* a, const void* b, int32_t ascending)
{
    const auto* x = static_cast<const COACH*>(a);
    const auto* y = static_cast<const COACH*>(b);
    // Roles 1 and 4 with a nonzero argument give true == true, hence -1 and role 1 first; with 0
    // the sides differ and role 4 leads.
    if (x->position != y->position)
        return (x->position < y->position) == (ascending != 0) ? -1 : 1;
    return compare_coaches_by_name(a, b, 0);
}
