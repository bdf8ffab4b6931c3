#pragma once
// The order of a coach list by any of its columns (COACH_COLUMN_ID), and the job-value
// orders of the staff hiring. Each comparator is (a, b, ascending) over COACH items:
// numeric keys put the smallest first with a nonzero argument; text keys run A to Z
// with 0, which is why the list hands its text columns its direction negated.
#include <cstdint>

class PTRARRAY;

using COACH_COLUMN_COMPARATOR = int32_t (*)(const void* a, const void* b, int32_t ascending);

// Null for an id without a comparator: the list stays as it was.
COACH_COLUMN_COMPARATOR coach_column_comparator(int32_t column_id);
// The argument for the list's direction byte: negated for the name and text columns.
int32_t get_coach_column_sort_argument(int32_t column_id, uint8_t ascending);
// False (list unchanged) for a column without comparator.
bool sort_coaches_by_column(PTRARRAY* coaches, int32_t column_id, uint8_t ascending);

// Job values (the staff hiring passes 0: the best first), then names.
int32_t compare_coaches_by_manager_value(const void* a, const void* b, int32_t ascending);
int32_t compare_coaches_by_pitching_coach_value(const void* a, const void* b, int32_t ascending);
int32_t compare_coaches_by_hitting_coach_value(const void* a, const void* b, int32_t ascending);
int32_t compare_coaches_by_scout_value(const void* a, const void* b, int32_t ascending);
int32_t compare_coaches_by_doctor_value(const void* a, const void* b, int32_t ascending);
int32_t compare_coaches_by_strategy_knowledge(const void* a, const void* b, int32_t ascending);
// The staff role (position: manager, bench coach ... owner) ascending with a nonzero
// argument, then the names A to Z whatever the argument (equal names: the larger id
// first), so the staff of one role read like every other list.
int32_t compare_coaches_by_role(const void* a, const void* b, int32_t ascending);
