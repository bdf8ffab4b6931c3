#pragma once
// The league value scales: LEAGUE::compute_league_values and WORLD::compute_league_values
// (declared with their classes) and the start-up step that lets loading a game measure
// them.
#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

class DATABASE;
class LEAGUE;
class PLAYER;

// The position code a player is measured under in his league: his position, or a
// pitcher's role; a designated hitter counts at first base and a reliever or closer
// able to start among the starters. 0 for a player with neither.
int32_t get_league_value_code(const PLAYER& player, int32_t league_id);

// Loading a game's players measures every league's value scale from now on; false
// stops it. Call once at start-up.
void install_league_player_values(bool install);

// The players each league's value scale counts (in play, and the league is his own, his
// last or his draft league), in the order of the active list, found in one walk of that
// list for every league at once. It holds only while no player changes league, retires
// or leaves the list: make it, measure the leagues, drop it.
class LEAGUE_VALUE_CANDIDATES
{
  public:
    explicit LEAGUE_VALUE_CANDIDATES(const DATABASE& database);
    // Those attached to the league (empty for a league nobody is attached to).
    const std::vector<PLAYER*>& of(int32_t league_id) const;

  private:
    std::unordered_map<int32_t, std::vector<PLAYER*>> by_league;
};

// LEAGUE::compute_league_values with the attached players already found.
void compute_league_values(LEAGUE& league, const LEAGUE_VALUE_CANDIDATES& candidates);

// The value scales of several leagues in a row: the walk of the active list that finds
// their players is made once, at the first league measured, and serves the rest; with no
// database each league measures itself. The same rule as the candidates': no player may
// change league in between.
class LEAGUE_VALUES_ROUND
{
  public:
    explicit LEAGUE_VALUES_ROUND(const DATABASE* database) : db(database) {}
    void compute(LEAGUE& league);

  private:
    const DATABASE* db;
    std::optional<LEAGUE_VALUE_CANDIDATES> candidates;
};
