#pragma once
// Every batter's plate appearances of the season gathered by the pitcher they faced,
// built once for a list of pitchers so that each pitcher's opponents' split
// (PLAYER::total_batting_stats_for_games) reads his own list instead of walking every
// player. Building writes each record's batter_id; the lists borrow the records, so
// the index must be dropped before any player frees his plate appearances.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/ptrarray.h"

class OPPONENT_PLATE_APPEARANCE_INDEX
{
  public:
    // Gathers the records of every player of the array (PLAYER items).
    void build(const PTRARRAY& players);
    // The plate appearances against the pitcher; an empty list when there are none.
    const PTRARRAY* get_records(int32_t pitcher_id) const;
    void clear() { by_pitcher.clear(); }

  private:
    // Person ids are the players' 1-based slots, so a pitcher's list sits at his id.
    std::vector<std::unique_ptr<PTRARRAY>> by_pitcher;
    PTRARRAY empty;
};
