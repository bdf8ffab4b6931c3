#pragma once
// While one is held, a player's career totals that a league's Hall of Fame test walks
// his yearly lines for are kept and given again for as long as none of his lines changed
// (the program's clock of record changes says when one did). The clubs' daily signings
// and their managers' day hold one: their roster walks weigh a long-serving player's
// career again and again, and through a winter his lines stay as they were for months.
// Main thread only.
#include <cstdint>

class PLAYER;

class HALL_OF_FAME_TOTALS_SCOPE
{
  public:
    HALL_OF_FAME_TOTALS_SCOPE();
    ~HALL_OF_FAME_TOTALS_SCOPE();
    HALL_OF_FAME_TOTALS_SCOPE(const HALL_OF_FAME_TOTALS_SCOPE&) = delete;
    HALL_OF_FAME_TOTALS_SCOPE& operator=(const HALL_OF_FAME_TOTALS_SCOPE&) = delete;
};

// The Hall of Fame test's career totals of the player in the league into his working
// batting and pitching totals (and the years they span), as total_career_batting_stats
// and total_career_pitching_stats (split 1) leave them: kept ones while a scope is held
// and his lines are as they were, walked otherwise.
void total_hall_of_fame_career(PLAYER& player, int32_t league_id);

// Whether the player holds a yearly line of the league (PLAYER::has_played_in_league):
// while a scope is held, the answer is kept until a line of his came, went or moved.
bool has_played_in_league_for_hall_of_fame(PLAYER& player, int32_t league_id);

// Every kept total is walked again: a game's end writes its values into every active
// player's season line, played or not, without telling the clock. The totals of the
// seasons before every league's present one stay: no game writes into those lines.
void forget_hall_of_fame_totals();

// How many careers were walked over their lines (whole, or on from a kept earlier
// seasons' part) since the program started: what the tests of what is kept count, and
// what the years' benchmark reports.
uint64_t count_hall_of_fame_career_walks();
// How many times the Hall of Fame test walked a player's lines for whether he played in
// the league (kept answers not counted): the same.
uint64_t count_hall_of_fame_played_walks();
// How many lines of earlier seasons were walked into the kept parts: the same.
uint64_t count_hall_of_fame_earlier_lines_walked();
