#pragma once
// Scouting work: how long a scout needs for a task, sending him to a player, team,
// organisation, league, draft class or nation, and showing a player through a scout's
// eyes (his shown ratings are one slot per player, so whoever shows a player as a
// scout sees him calls apply_scouting_report for that scout first).
//
// Scout id -1 is the VSA, the league-wide scouting body.
#include <cstdint>

class PLAYER;
class SCOUTING_REPORT;

// What a scout's task is aimed at (the task's type; its data is the target id).
enum SCOUTING_TASK_KIND : int32_t
{
    SCOUTING_TASK_PLAYER = 0,
    SCOUTING_TASK_TEAM = 1,
    SCOUTING_TASK_ORGANIZATION = 2,
    SCOUTING_TASK_LEAGUE = 3,
    SCOUTING_TASK_DRAFT_CLASS = 4,
    SCOUTING_TASK_NATION = 5,
    SCOUTING_TASK_QUICK_TEAM = 6,
    SCOUTING_TASK_QUICK_PLAYER = 7,
    SCOUTING_TASK_QUICK_ORGANIZATION = 8,
    SCOUTING_TASK_QUICK_LEAGUE = 9,
    SCOUTING_TASK_NEXT_OPPONENT = 10,
};

// Days the scout needs for the task; 0 when the scout is missing or has no team, the
// target is missing, or for nation and next-opponent tasks.
int32_t get_scouting_days(int32_t scout_id, int32_t kind, int32_t target_id);
// quick or immediate (or the VSA): a report at once (1 after a quick one); otherwise
// a positive scout gets the player as his current task (the days are answered). A
// scout id of 0 gets nothing (0).
int32_t scout_player(int32_t player_id, int32_t scout_id, bool quick, bool immediate);
// Sets the player's shown ratings from the scout's organisation's report (the true
// ratings with the scouting option off); 0 when the player is missing or has no report.
int32_t apply_scouting_report(int32_t player_id, int32_t scout_id);
// The same for a man in hand, as he is held: a retired man's records kept on disk stay
// there (his shown ratings need none of them).
int32_t apply_scouting_report(PLAYER& player, int32_t scout_id);
// The scout's current task becomes the target; the days are answered (0 for a missing
// scout). The queue is left alone.
int32_t scout_team(int32_t team_id, int32_t scout_id, bool quick);
int32_t scout_organization(int32_t team_id, int32_t scout_id, bool quick);
int32_t scout_league(int32_t league_id, int32_t scout_id, bool quick);
int32_t scout_draft_pool(int32_t league_id, int32_t scout_id);
void scout_nation(int32_t nation_id, int32_t scout_id);
// Refreshes the report the scout's organisation (or the VSA) holds on the player, or
// files and builds a new one; null without a database.
SCOUTING_REPORT* make_scouting_report(int32_t player_id, int32_t scout_id, bool quick);
