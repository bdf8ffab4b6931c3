#pragma once
// The ranked player lists of the scouts' mails: each player with the grades his
// organisation's report gives him (0 without a report: such players rank last), sorted
// by ability or by potential with talent value and id breaking ties.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "season/news/report_mail_support.h"

class PLAYER;
class PTRARRAY;

struct GRADED_PLAYER
{
    PLAYER* player = nullptr;
    REPORT_LINE_GRADES grades;
};

// The list's players (null entries skipped) with the grades of the reports that the
// scout's organisation holds, each found by player id.
std::vector<GRADED_PLAYER> grade_players(const PTRARRAY& players, int32_t scout_id);
// Ability, potential, talent value, id; all descending. With `first` only that many
// lead the list in order (the rest follow in no order): the lists print ten lines.
void sort_by_ability(std::vector<GRADED_PLAYER>& list, size_t first = SIZE_MAX);
// Potential, talent value, id; all descending; `first` as above.
void sort_by_potential(std::vector<GRADED_PLAYER>& list, size_t first = SIZE_MAX);
// 25 or younger without major-league service.
bool is_report_prospect(const PLAYER& player);
