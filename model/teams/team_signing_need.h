#pragma once
// Whether a club's roster needs a signing in the daily signing pass, and the cheap
// answer for an affiliate that holds whatever its players' judgements are.
#include <array>
#include <cstdint>
#include <vector>

class LEAGUE;
class PTRARRAY;
class PLAYER;
class TEAM;

namespace team_signing_need
{
struct NEED_COUNTS
{
    int32_t pitchers = 0;
    int32_t hitters = 0;
    int32_t players = 0;       // the organisation's players and the courted free agents
    int32_t size = 0;          // the planned roster size
    int32_t rotation_size = 0; // the club's own rotation
};

// The need test over the places of a model active roster by position that
// TEAM::count_roster_places_by_position counted (11 the rotation).
bool needs_players(const NEED_COUNTS& counts, const int32_t* places);

// True only when needs_players answers no for the affiliate's players (its organisation
// list) whatever their judged values are, and so whatever order the count of places
// takes them in; asks nothing of their judgements. False says nothing.
bool surely_in_no_need(const TEAM& team, const std::vector<PLAYER*>& players, int32_t size);

// True only when needs_players answers no for an organisation (the count over all its
// players, with the courted free agents) whatever the judged values of its players are,
// read from part of its players alone; asks nothing of their judgements. False says
// nothing.
bool organisation_surely_in_no_need(const TEAM& team, const std::vector<PLAYER*>& part, int32_t size);

// While a daily signing pass of the league is open: the places of its free_agents list
// that a club's walk for minor league prospects may take, in list order, made at the
// first call and kept until the list is refilled or loses a player or someone returns to
// free agency. Left out are only the free agents whose talent is below the league's
// level for their position. Null when no pass is open: the walk takes the whole list.
const std::vector<int32_t>* prospect_places(LEAGUE& league);

// The signing pass marks a pitcher who goes a hundred pitches with work 11 (the
// rotation) while it counts a roster; the free agents of a list it walked get the plain
// pitcher's 1 back before anyone else reads them. Gives the player the mark, noted for
// take_off_rotation_marks while a pass is open.
void give_rotation_mark(PLAYER* player);

// Every player of the list with the rotation mark gets work 1 back. While a daily signing
// pass of the list's league is open only the players marked since the list was last
// walked are looked at, once the first call has walked the whole list.
void take_off_rotation_marks(const PTRARRAY& list);

// While a daily signing pass of the league is open: the places of its free_agents list
// whose player held any contract offer when they were made, in list order, kept until the
// list is refilled or loses a player or an offer is made to anyone. A player who holds no
// offer is courted by no club, so a walk for the courted players need look at no other
// place. Null when no pass of this league is open: the walk takes the whole list.
const std::vector<int32_t>* offer_holder_places(const LEAGUE& league);

// While a daily signing pass of the league is open: the players of its free_agents list
// (those signed since its fill included), by address in ascending order, kept until the
// list is refilled or loses a player. Null when no pass of this league is open.
const std::vector<const PLAYER*>* listed_players(const LEAGUE& league);

// The highest keys, by each order of a roster selection over present values (overall,
// pitching and offensive value, then id, as team_gm_lists::best_first_key makes them).
using KEY_BOUND = std::array<int64_t, 3>;

// While a daily signing pass of the league is open: for each place of its free_agents
// list, the highest keys by the players' own values of the players at that place and
// after it (one more entry for the list's end, below every key), made at the first call.
// A free agent's own values stay put while the pass runs (see prospect_places), so the
// bounds are kept until the list is refilled or loses a player or someone returns to
// free agency. Null when no pass of this league is open.
const std::vector<KEY_BOUND>* own_value_key_bounds(const LEAGUE& league);

// While a daily signing pass is open: true when the player surely holds no yearly record
// of the year, so none with any club, as PLAYER::has_stats_record_with_team_in_year
// walks them (from the newest back to the first of an earlier year). Worked out once a
// player and pass, for the first year the pass is asked about. False says nothing: no
// pass open, another year, year 0 (which asks the game lines too), or a record of the
// year he has.
bool surely_no_record_of_year(PLAYER& player, int32_t year);

// The league's daily signing pass: what it keeps exists only while it lives. One pass
// is open at a time.
class SIGNING_PASS
{
  public:
    explicit SIGNING_PASS(LEAGUE& league);
    ~SIGNING_PASS();
    SIGNING_PASS(const SIGNING_PASS&) = delete;
    SIGNING_PASS& operator=(const SIGNING_PASS&) = delete;

  private:
    friend void give_rotation_mark(PLAYER* player);
    friend void take_off_rotation_marks(const PTRARRAY& list);
    friend const std::vector<int32_t>* offer_holder_places(const LEAGUE& league);
    friend const std::vector<const PLAYER*>* listed_players(const LEAGUE& league);
    friend bool surely_no_record_of_year(PLAYER& player, int32_t year);
    friend const std::vector<KEY_BOUND>* own_value_key_bounds(const LEAGUE& league);

    LEAGUE& league_;
    SIGNING_PASS* outer_ = nullptr;
    // Whether every player of the league's list with the mark is among marked_: true from
    // a walk of the whole list (entries_ then holds its players, by address) until the
    // list is refilled or loses a player.
    bool marks_known_ = false;
    uint64_t marks_list_fills_ = 0;
    int32_t marks_list_count_ = 0;
    std::vector<const PLAYER*> entries_;
    std::vector<PLAYER*> marked_;
    // The offer holders' places, made for the list as it was at the fill, count and
    // offer count noted.
    bool holders_made_ = false;
    uint64_t holders_list_fills_ = 0;
    int32_t holders_list_count_ = 0;
    uint64_t holders_offers_added_ = 0;
    std::vector<int32_t> holders_;
    // The list's players by address, made for the list as it was at the fill.
    bool listed_made_ = false;
    uint64_t listed_list_fills_ = 0;
    int32_t listed_list_count_ = 0;
    std::vector<const PLAYER*> listed_;
    // The key bounds by list place, made for the list as it was at the fill.
    bool bounds_made_ = false;
    uint64_t bounds_list_fills_ = 0;
    int32_t bounds_list_count_ = 0;
    uint64_t bounds_returns_ = 0;
    std::vector<KEY_BOUND> bounds_;
    // By player id: 0 not yet worked out, 1 no record of records_year_ (the first year
    // asked), 2 one. Only a game played or a load gives a player a record, and no game is
    // played while the clubs sign; a player added since (who may take a deleted one's id)
    // starts it over.
    int32_t records_year_ = 0;
    uint64_t records_player_additions_ = 0;
    std::vector<uint8_t> record_states_;
};
} // namespace team_signing_need
