#pragma once
// Where each club's games sit in the world's list of scheduled games. A club's record in
// a split of its games (home, last ten, ...) is asked for every game played and of every
// club every day; walking the whole list of a large world (tens of thousands of games,
// most of them other clubs') for each answer costs more than the games themselves.
//
// The positions are found in one pass and kept while the list keeps its storage and
// length. Everything else about a game (played, deleted, score, type) is read from the
// game itself when asked. Code that puts a new game into a slot or gives an existing
// game other teams tells the world (WORLD::note_schedule_changed).
#include <cstdint>
#include <vector>

class PTRARRAY;

class SCHEDULE_TEAM_INDEX
{
  public:
    // The positions in games (the world's list) of the games the team plays home or
    // away, in list order; null when the team id is outside what the index keeps (ask
    // the list itself then).
    const std::vector<int32_t>* get_positions(const PTRARRAY& games, int32_t team_id);
    // The list changed: the next question passes over it again.
    void forget() { built = false; }
    // Passes over the list so far (for the tests of its reuse).
    int32_t passes = 0;

  private:
    void build(const PTRARRAY& games);
    std::vector<std::vector<int32_t>> by_team;
    const void* storage = nullptr;
    int32_t count = -1;
    bool built = false;
};
