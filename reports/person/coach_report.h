#pragma once
// The report pages of the staff (coach_<id>.html: identity, team, job ratings, contract
// and managing history) and of the human managers (human_manager_<id>.html: identity,
// team and managing history; no birth date, the page goes up with an online league's
// site and the manager is a real user). Both go into news/html/coaches.
#include <cstdint>
#include <string>

#include "platform/kwel_string.h"

class PTRARRAY;

// Write the page and answer its file name in every case; nothing is written for an id
// that names no one.
KWEL_STRING make_coach_report(int32_t coach_id);
KWEL_STRING make_human_manager_report(int32_t manager_id);

// The managing history rows of a person's TEAM_HISTORY list, in list order.
std::string make_managing_history_rows(const PTRARRAY& history);
// The record's winning percentage with three decimals, the leading zero dropped.
std::string get_managing_history_pct_text(double pct);
// "-", "Made Playoffs" or "Won Championship" (the championship wins over the playoffs).
const char* get_managing_history_post_season_text(bool made_playoffs, bool won_championship);
