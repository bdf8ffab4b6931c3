#pragma once
// A player's yearly lines of one league's season (the season split and the lines of no
// split), kept on the player while his lists keep their layout. A game's set-up totals
// the season of every active player: a walk of his lists would pass his split lines and
// stop at last year's only to add the one or two lines that count, every game. The lines
// are kept as they were found, not their counts, so a total taken from them is the one
// the walk would give. Main thread only.
#include <cstdint>
#include <vector>

#include "model/players/basic_batting_stats.h"
#include "model/players/basic_pitching_stats.h"

class PLAYER;

// At most this many lines are kept for one season; a player with more is walked.
constexpr int32_t KEPT_SEASON_LINES_MOST = 2;

// His season in the league into his working batting (pitching) totals: what
// total_batting_stats_this_season(league_id, 0, 0, 1, -1) leaves there.
void total_batting_season_in_league(PLAYER& player, int32_t league_id);
void total_pitching_season_in_league(PLAYER& player, int32_t league_id);
// Both, as the two in that order leave them, his kept lines looked up once.
void total_season_in_league(PLAYER& player, int32_t league_id);
// The season lines of a game's active players as its set-up found them, for totals made
// the first time the game needs them. Half of a club's active players never bat, pitch or
// run in a game, and making their totals at the set-up wrote eleven lines of each record
// for nothing; but a player's lines take the game's counts as soon as he enters it, so
// the totals are made from the lines as they were then, not as they are when asked for.
// The set-up notes where each man's lines lie; they are copied only before this game's
// counts first go into them (copy_waiting_season_lines, from everything that files into
// a season record), since the totals are asked for in few games nobody watches.
class WAITING_SEASON_TOTALS
{
  public:
    WAITING_SEASON_TOTALS();
    WAITING_SEASON_TOTALS(const WAITING_SEASON_TOTALS&) = delete;
    WAITING_SEASON_TOTALS& operator=(const WAITING_SEASON_TOTALS&) = delete;
    // Hands its storage on to the next game's.
    ~WAITING_SEASON_TOTALS();
    // Forgets the players of the last game and makes room for this many.
    void clear(int32_t players);
    // Takes the player's season lines in the league (what total_season_in_league would
    // total) and answers his place (1 and up); 0 when they cannot be taken (too many
    // lines, no league), and his totals are to be made at once.
    uint16_t take(PLAYER& player, int32_t league_id);
    // The totals total_season_in_league would have left when the lines were taken (of
    // the sides still wanted).
    void make(PLAYER& player, uint16_t place);
    // The side (0 batting, 1 pitching) is written over whole before anyone reads it: it
    // is not made. True when neither side is left to make.
    bool forget_side(uint16_t place, int32_t side);
    // The home runs of his batting total, without making it.
    int32_t home_runs(uint16_t place) const;
    // Set in a player's place once his lines are copied: his later filings look no
    // further. The calls above take the place with or without it.
    static constexpr uint16_t LINES_COPIED = 0x8000;

  private:
    friend void copy_waiting_season_lines(PLAYER& player);
    struct TAKEN
    {
        PLAYER* player = nullptr;
        uint32_t first[2] = {}; // his first copied line of each side in the lists below
        int8_t count[2] = {};   // lines of each side; -1: an empty list, a cleared total;
                                // NOT_WANTED: not to be made
        bool copied = false;
        const void* lines[2][KEPT_SEASON_LINES_MOST] = {}; // where they lie, until copied
    };
    static constexpr int8_t NOT_WANTED = -2;
    struct STORAGE
    {
        std::vector<TAKEN> players;
        std::vector<BASIC_BATTING_STATS> batting;
        std::vector<BASIC_PITCHING_STATS> pitching;
    };
    // The storage a finished game left for the next one (each thread its own).
    static STORAGE& spare_storage();
    // Copies the lines of the player at the place, once.
    void copy_lines(TAKEN& taken);
    // The lines the totals of the side are made of: the copies once made, else the
    // season's own lines (unchanged while not copied).
    void lines_of(const TAKEN& taken, int32_t side, const void* lines[KEPT_SEASON_LINES_MOST]) const;
    STORAGE held;
    // Listed among the thread's waiting totals, so that a change of a man's lines finds
    // his; unlisted (memory failed) it copies every man's lines at once, as taken.
    bool listed = false;
};
// Before this game's counts go into the player's season lines: the lines a game's set-up
// noted for him are copied as they still are. Nothing when none wait.
void copy_waiting_season_lines(PLAYER& player);
// Lines kept from walks and walks made since the program started, and totals copied
// from the last ones made of the same lines (for the tests).
struct KEPT_SEASON_LINES_COUNTS
{
    int64_t kept = 0;
    int64_t walked = 0;
    int64_t totals_kept = 0;
};
KEPT_SEASON_LINES_COUNTS& kept_season_lines_counts();
// Forgets every kept list (tests).
void forget_kept_season_lines();
