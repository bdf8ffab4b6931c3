#pragma once
// Orders of persons for PTRARRAY::sort. Every comparator takes (a, b, ascending) and
// answers below 0 when a goes first, above 0 when b does, 0 for equal.
//
// Names: last name, then first name, letter by letter with accented letters spelled as
// their plain letters (compare_ignoring_accents), A to Z with `ascending` 0 and Z to A
// with it set; a name that begins another sorts before it. Equal names put the larger
// id first under both arguments. A missing name entry reads as an empty name.
#include <cstdint>

int32_t compare_players_by_name(const void* a, const void* b, int32_t ascending);
int32_t compare_coaches_by_name(const void* a, const void* b, int32_t ascending);
// The league id of each person's club (0 without one), no tie-break.
int32_t compare_persons_by_team_league(const void* a, const void* b, int32_t ascending);
// Person ids, no tie-break.
int32_t compare_persons_by_id(const void* a, const void* b, int32_t ascending);
// person_sort_value (the history pages' figure), no tie-break.
int32_t compare_persons_by_sort_value(const void* a, const void* b, int32_t ascending);

// Human managers by last-name text (byte-wise; a missing name first), then id: A to Z
// and ascending ids with `ascending` nonzero, the reverse with 0; 0 only for the same
// manager.
int32_t compare_human_managers_by_last_name(const void* a, const void* b, int32_t ascending);
// Human managers by id: the smallest first with `ascending` nonzero, the largest with 0.
// The database's look-ups rely on its manager list in this order (argument 1).
int32_t compare_human_managers_by_id(const void* a, const void* b, int32_t ascending);

// COACH_CONTRACT offers by offer_value, no tie-break: with `ascending` 0 the offer the
// coach favours comes first.
int32_t compare_contract_offers_by_value(const void* a, const void* b, int32_t ascending);

// The integer and floating idioms every numeric comparator shares: `ascending` nonzero
// puts the smallest first, 0 the largest; 0 for equal keys, and for a NaN.
template <typename T> int32_t compare_keys(T a, T b, int32_t ascending)
{
    if (a < b)
        return ascending != 0 ? -1 : 1;
    if (b < a)
        return ascending != 0 ? 1 : -1;
    return 0;
}
