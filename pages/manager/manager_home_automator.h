#pragma once
// What the commissioner's Automator and the Commissioner Home tab share: the clubs an
// online league's commissioner looks after, whether a club's team file is current, the
// greeting of the hour and the stop-condition switch of the auto-play step.
#include <cstdint>
#include <string>
#include <vector>

class CALENDAR_DATE;
class DATABASE;
class TEAM;

// The top clubs of the world's top leagues (leagues neither deleted nor children, clubs
// neither deleted, all-star nor affiliates), league by league in stored order; within a
// league in its own order, or by name when sorted. Affiliates travel in their
// organisation's file, so they are reached through it.
std::vector<TEAM*> get_commissioner_teams(const DATABASE& database, bool sorted);

// A club is current when its last export is set and lies on or after the date, day by
// day (the time of day does not count).
bool is_team_export_current(const TEAM& team, const CALENDAR_DATE& today);

// The Automator's greeting for the hour of the computer clock (0 .. 23).
const char* get_automator_greeting(int32_t hour);

// The club's name with its nickname, then ", " and its league's abbreviation when the
// league has one: how the commissioner's tables name a club.
std::string get_commissioner_team_caption(DATABASE& database, const TEAM& team);
