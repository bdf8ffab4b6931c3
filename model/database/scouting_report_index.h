#pragma once
// Which slot of a list of scouting reports holds a player's first live report. The lists
// (an organisation's reports, a scouting set's) hold tens of thousands of reports and
// are asked for one player at a time, so each list gets an index by player id, built on
// first use and kept up by the database as it puts reports into slots. Anything else
// that changes a list is caught when an answer is checked against the list itself:
// a stale index is built again. Nothing of this is stored.
#include <cstdint>

#include "platform/ptrarray.h"

class SCOUTING_REPORT;

// The first report of the list (in list order) that is not deleted, is the player's and
// passes the scout test (scout_id 0: any scout); null when there is none.
SCOUTING_REPORT* find_report_in_list(const PTRARRAY& list, int32_t player_id, int32_t scout_id);
// The first slot of the list that holds a deleted report, -1 when none: the slot the
// database reuses for a new report. Reports are marked deleted only as a game is read,
// so the answer is kept until the list changes behind the database's back.
int32_t find_first_deleted_report(const PTRARRAY& list);
// The database put a report into the slot (a reused one or a new one at the end).
void note_report_put(const PTRARRAY& list, int32_t slot);
// Forgets every index (a new game; tests).
void reset_scouting_report_indexes();
