#pragma once
// The players of each league listed once for a run of the week's and month's awards of
// one day. Each of those awards asks only the players now in its league, and finding
// them means reading the league of every player of the database; the awards move
// nobody, so while a run is open the first award lists every league's players in one
// walk and the rest read their league's list. Any other routine may move players:
// the day's events forget the lists before each event that is not such an award.
#include <cstdint>

class AWARD_CANDIDATE_LISTS
{
  public:
    // Opens a run (runs do not nest: an inner one leaves the outer open).
    AWARD_CANDIDATE_LISTS();
    // Closes the run it opened and drops its lists.
    ~AWARD_CANDIDATE_LISTS();
    AWARD_CANDIDATE_LISTS(const AWARD_CANDIDATE_LISTS&) = delete;
    AWARD_CANDIDATE_LISTS& operator=(const AWARD_CANDIDATE_LISTS&) = delete;
    // Drops the lists; the next award of the run lists the players again.
    static void forget();
    // Walks that listed every league's players since the program started (tests).
    static int32_t listings();

  private:
    bool opened = false;
};
