#pragma once
// What each organisation could field before any deal, kept while one day's trade search
// runs: a club's strength does not change until it trades, and rating it again for every
// candidate deal was most of a rating's cost. The search installs its memory and forgets
// the two clubs of every deal it makes; with none installed every rating starts afresh.
#include <array>
#include <cstdint>
#include <unordered_map>

class TRADE_STRENGTH_MEMORY
{
  public:
    // The three views (now, a blend of now and later, later) of the organisation.
    using STRENGTHS = std::array<int32_t, 3>;

    bool find(int32_t team_id, STRENGTHS* out) const;
    void store(int32_t team_id, const STRENGTHS& strengths);
    void forget(int32_t team_id);
    void clear();

  private:
    std::unordered_map<int32_t, STRENGTHS> strengths_by_team;
};

// The memory the ratings read (null: none).
TRADE_STRENGTH_MEMORY* installed_trade_strength_memory();
// Installs the memory (null removes it); answers the one installed before.
TRADE_STRENGTH_MEMORY* install_trade_strength_memory(TRADE_STRENGTH_MEMORY* memory);
