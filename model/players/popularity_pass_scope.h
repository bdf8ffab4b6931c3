#pragma once
// The weekly popularity pass over every player asks the same two questions of the
// leagues for each man: which is the primary league and which season is the first still
// open. Both walk every league's record, and the pass changes nothing either reads (only
// the players' popularity), so a pass answers them once. Outside a scope each update
// asks for itself. A pass also keeps each man's award bonuses for the next one, and an
// update outside a pass walks his awards, and his career counts the same way: an update
// outside a pass counts his lines.
#include <cstdint>

class LEAGUE;
class PTRARRAY;

class POPULARITY_PASS_SCOPE
{
  public:
    POPULARITY_PASS_SCOPE();
    ~POPULARITY_PASS_SCOPE();
    POPULARITY_PASS_SCOPE(const POPULARITY_PASS_SCOPE&) = delete;
    POPULARITY_PASS_SCOPE& operator=(const POPULARITY_PASS_SCOPE&) = delete;

    // The open scope's answers; false outside one.
    static bool get(const LEAGUE** primary_league, int32_t* first_open_year);
    // Before the pass updates players[at] (a list of PLAYER*): asks the memory for what
    // the updates of the men a few places on will read. Reads nothing it could change.
    static void ask_ahead(const PTRARRAY& players, int32_t at);

  private:
    bool opened = false;
};

// How many men with awards enough to keep the passes walked the awards of, and how many
// took their kept bonuses instead.
struct POPULARITY_AWARD_COUNTS
{
    int64_t walked = 0;
    int64_t reused = 0;
};
POPULARITY_AWARD_COUNTS get_popularity_award_counts();

// How many careers the passes counted from the lines, and how many they took as kept.
struct POPULARITY_CAREER_COUNTS
{
    int64_t counted = 0;
    int64_t reused = 0;
};
POPULARITY_CAREER_COUNTS get_popularity_career_counts();
