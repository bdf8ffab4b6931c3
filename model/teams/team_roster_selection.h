#pragma once
// The computer general manager's simulated active roster: from a pool of players whose
// judged values are already set (keep adjustments included), seven passes fill the
// places of a roster shape: keepers, rotation, bullpen, fielders, designated hitter,
// bench and a final fill by overall value. Used to ask whether one more player would
// make a roster and to pick the free agents worth signing. Nothing here changes a
// roster; the pool's members keep their judged values.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "model/teams/team_roster_shape.h"

class LEAGUE;
class PLAYER;
class TEAM;

struct ROSTER_SELECTION_RULES
{
    TEAM_ROSTER_SHAPE shape;
    int32_t size = 25;              // the roster's places, for the fill pass
    int32_t league_id = 0;          // starter capability and foreign status are judged for it
    int32_t team_id = 0;            // ... and for this team
    const LEAGUE* rules = nullptr;  // foreigner limits; null: none apply
    bool role_makes_starter = true; // a pitcher of role 11 counts as able to start
    bool foreigner_rule_in_fill = true;
    // Orders by talent (prospects): overall talent, pitching talent and the player's own
    // offensive talent instead of the judged present values.
    bool by_talent = false;
    // Pass 1's keepers; a keeper for whom keeps_place_free answers true is taken
    // without using up a place.
    std::function<bool(const PLAYER*)> is_keeper;
    std::function<bool(const PLAYER*)> keeps_place_free;
};

// The selection, in the order the passes took the players.
std::vector<PLAYER*> select_simulated_roster(const std::vector<PLAYER*>& pool,
                                             const ROSTER_SELECTION_RULES& rules);

// The highest keys, by each order of the selection (value, then id), of players left out
// of a pool.
struct SIMULATED_ROSTER_LEFT_OUT
{
    int64_t highest[3] = {INT64_MIN, INT64_MIN, INT64_MIN};
    bool any = false;
    void add(const PLAYER* p, const ROSTER_SELECTION_RULES& rules);
};

// select_simulated_roster of the pool when it is provably also the selection of the pool
// with the left-out players besides (none of them a keeper nor one of the pool): every
// pass had its places full before any of their keys. None when that is not shown.
std::optional<std::vector<PLAYER*>> select_simulated_roster_beside(const std::vector<PLAYER*>& pool,
                                                                   const ROSTER_SELECTION_RULES& rules,
                                                                   const SIMULATED_ROSTER_LEFT_OUT& left_out);

// How many selections were made over the best part of a large pool alone (its other
// players provably out of every pass's reach) and how many over the whole pool.
struct SIMULATED_ROSTER_COUNTS
{
    int64_t narrowed = 0;
    int64_t whole = 0;
};
SIMULATED_ROSTER_COUNTS simulated_roster_counts();

// The selection of a pool, kept to ask of one more player after another whether the
// selection of the pool and him would take him, without running it again. The pool and
// the rules must stay as they are while it is asked.
class SIMULATED_ROSTER_TRIAL
{
  public:
    SIMULATED_ROSTER_TRIAL(const std::vector<PLAYER*>& pool, const ROSTER_SELECTION_RULES& rules);
    ~SIMULATED_ROSTER_TRIAL();
    SIMULATED_ROSTER_TRIAL(const SIMULATED_ROSTER_TRIAL&) = delete;
    SIMULATED_ROSTER_TRIAL& operator=(const SIMULATED_ROSTER_TRIAL&) = delete;
    // The pool's own selection: the other player's too whenever he is not taken.
    const std::vector<PLAYER*>& chosen() const { return chosen_; }
    // Whether select_simulated_roster of the pool with `extra` besides (not one of the
    // pool) would take him; none when the question needs the full run.
    std::optional<bool> would_take(const PLAYER* extra) const;
    // True when would_take answers no for every player, not a keeper, whose keys by the
    // three orders (value, then id) are at most `highest`: every pass of the pool's own
    // selection had its places full before them.
    bool takes_none_at_or_below(const int64_t (&highest)[3]) const;

  private:
    struct RECORD;
    std::unique_ptr<RECORD> record_;
    std::vector<PLAYER*> chosen_;
};

// Descending by the value, equal values by the higher player id first.
void sort_players_by(std::vector<PLAYER*>& players, const std::function<int32_t(const PLAYER*)>& value);
