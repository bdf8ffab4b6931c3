#pragma once
// The weekly popularity pass over every player asks the same two questions of the
// leagues for each man: which is the primary league and which season is the first still
// open. Both walk every league's record, and the pass changes nothing either reads (only
// the players' popularity), so a pass answers them once. Outside a scope each update
// asks for itself.
#include <cstdint>

class LEAGUE;

class POPULARITY_PASS_SCOPE
{
  public:
    POPULARITY_PASS_SCOPE();
    ~POPULARITY_PASS_SCOPE();
    POPULARITY_PASS_SCOPE(const POPULARITY_PASS_SCOPE&) = delete;
    POPULARITY_PASS_SCOPE& operator=(const POPULARITY_PASS_SCOPE&) = delete;

    // The open scope's answers; false outside one.
    static bool get(const LEAGUE** primary_league, int32_t* first_open_year);

  private:
    bool opened = false;
};
