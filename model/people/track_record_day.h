#pragma once
// While one is alive, what the coaches' track records read is kept from one day to the
// next: a coach's track record reads every season he ever managed and each season's
// club's level, and a veteran's seasons grow by one a year while, on most days, only
// his current season changed (a manager's) or none did. What was read of a season holds
// while it was not handed out for writing since (COACH::first_season_handed_out) and
// the clubs' levels are as they were; the levels are compared whole when one is made,
// so a change between two days (a club moved, another game opened) makes every coach's
// seasons read again. Outside one, each track record is worked out from his seasons.
#include <cstdint>

class TRACK_RECORD_DAY
{
  public:
    TRACK_RECORD_DAY();
    ~TRACK_RECORD_DAY();
    TRACK_RECORD_DAY(const TRACK_RECORD_DAY&) = delete;
    TRACK_RECORD_DAY& operator=(const TRACK_RECORD_DAY&) = delete;

    // The generation of the clubs' levels a kept track record must carry to hold; 0
    // when none is alive (nothing kept holds).
    static uint32_t get_levels_generation();
    // While one is alive, the club with the id as it read the clubs: true with *has_club
    // and *level (0 without a club) when its levels answer for the id, false when none is
    // alive or the id lies beyond the clubs it read (ask the database then). A manager's
    // current season is read again on each day of his games, and the clubs' records lie
    // apart in memory, among records of a world that grows every year: the kept levels
    // are one small table.
    static bool get_club_level(int32_t team_id, bool* has_club, int32_t* level);
};
