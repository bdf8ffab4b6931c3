// The person-name order shared by every list of players, coaches and managers.
#include "model/people/person_comparators.h"

#include <cstring>

#include "model/database/database.h"
#include "model/people/coach_contract.h"
#include "model/people/person.h"
#include "model/teams/team.h"
#include "platform/text_codecs.h"

namespace person_comparators_impl
{
// Lets a missing name take part as an ordinary empty string; strcmp, used further down, must never
// be handed a null pointer.
const char* text_or_empty(const char* text)
{
    return text != nullptr ? text : "";
}

// Tries three keys in turn: last name, first name, id. A later key counts only when the earlier
// ones tie, so two different objects compare equal only if both names and the id match.
int32_t compare_names(const PERSON* a, const PERSON* b, int32_t ascending)
{
    if (a == b)
        return 0;
    // The accent-folding comparison answers -1, 0 or 1 and puts a prefix first in both
    // operand orders, so the order is the same whichever item the sort hands first.
    int32_t result =
        compare_ignoring_accents(text_or_empty(a->get_last_name()), text_or_empty(b->get_last_name()), false);
    if (result == 0)
        result = compare_ignoring_accents(text_or_empty(a->get_first_name()),
                                          text_or_empty(b->get_first_name()), false);
    // For Adams against Baker the text result is -1. It stays -1 with ascending 0, so Adams goes
    // first, and becomes 1 otherwise.
    if (result != 0)
        return ascending != 0 ? -result : result;
    // The larger id first, under both arguments.
    return a->id < b->id ? 1 : (a->id > b->id ? -1 : 0);
}

// Looks the club up anew at each comparison, so clubs must keep their leagues while a sort runs. A
// null database gives 0 just as an unknown club does.
int32_t team_league(const PERSON* person)
{
    const TEAM* team = db != nullptr ? db->get_team(person->team_id) : nullptr;
    return team != nullptr ? team->league_id : 0;
}
} // namespace person_comparators_impl

// The list items must be valid as PERSON addresses, because a cast from void adjusts nothing. The
// same holds for the other person comparators here.
int32_t compare_players_by_name(const void* a, const void* b, int32_t ascending)
{
    return person_comparators_impl::compare_names(static_cast<const PERSON*>(a),
                                                  static_cast<const PERSON*>(b), ascending);
}

int32_t compare_coaches_by_name(const void* a, const void* b, int32_t ascending)
{
    return person_comparators_impl::compare_names(static_cast<const PERSON*>(a),
                                                  static_cast<const PERSON*>(b), ascending);
}

int32_t compare_persons_by_team_league(const void* a, const void* b, int32_t ascending)
{
    using person_comparators_impl::team_league;
    return compare_keys(team_league(static_cast<const PERSON*>(a)),
                        team_league(static_cast<const PERSON*>(b)), ascending);
}

int32_t compare_persons_by_id(const void* a, const void* b, int32_t ascending)
{
    return compare_keys(static_cast<const PERSON*>(a)->id, static_cast<const PERSON*>(b)->id, ascending);
}

// Takes the scratch figure as it stands, so it has to be filled in for every item before the sort.
int32_t compare_persons_by_sort_value(const void* a, const void* b, int32_t ascending)
{
    return compare_keys(static_cast<const PERSON*>(a)->person_sort_value,
                        static_cast<const PERSON*>(b)->person_sort_value, ascending);
}

int32_t compare_human_managers_by_id(const void* a, const void* b, int32_t ascending)
{
    return compare_persons_by_id(a, b, ascending);
}

int32_t compare_contract_offers_by_value(const void* a, const void* b, int32_t ascending)
{
    return compare_keys(static_cast<const COACH_CONTRACT*>(a)->offer_value,
                        static_cast<const COACH_CONTRACT*>(b)->offer_value, ascending);
}

int32_t compare_human_managers_by_last_name(const void* a, const void* b, int32_t ascending)
{
    if (a == b)
        return 0;
    const auto* x = static_cast<const PERSON*>(a);
    const auto* y = static_cast<const PERSON*>(b);
    // Bytes decide here, without accent folding: "adams" comes after "Baker" because lower-case
    // letters have the higher codes.
    const int32_t order = std::strcmp(person_comparators_impl::text_or_empty(x->get_last_name()),
                                      person_comparators_impl::text_or_empty(y->get_last_name()));
    // strcmp promises only a sign, so its answer is cut to -1, 0 or 1 before it may be negated.
    // The id tie-break is always taken ascending, since the next line turns names and ids round
    // together: ids 5 and 9 under one name give -1, which ascending 0 makes 1, so 9 goes first.
    const int32_t result = order != 0 ? (order > 0) - (order < 0) : compare_keys(x->id, y->id, 1);
    return ascending != 0 ? result : -result;
}
