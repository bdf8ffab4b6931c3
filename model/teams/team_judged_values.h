#pragma once
// The computer general manager asks for a coach's judgement of the same player many
// times a day: every club of an organisation walks the whole organisation, every waiver
// candidate is weighed against the whole roster, every free-agent pass judges the pool
// again. Judging is a pure function of the player's ratings, age and statistics parts
// and of the coach's preferences (his season performance it only copies), so the last
// judgement per coach and player is kept with a copy of everything it works its figures
// out from; it is handed out again (with his season performance of now) only while all
// of that is unchanged (a new rating, a birthday or another coach judges afresh; new
// statistics parts alone blend its three blended figures again), and a player whose
// statistics part is not yet worked out is always judged afresh, so the shortcut never
// skips the work a judgement leaves on the player.
#include <cstdint>

class COACH;
class PLAYER;
struct PLAYER_VALUES;

// Fills target with the coach's judgement of the player (no coach: null), the way
// PLAYER::calculate_values(coach, target, false, false) does.
void judge_player_values(const COACH* coach, int32_t coach_id, PLAYER* player, PLAYER_VALUES* target);

// Asks the memory for the player's kept judgement ahead of judging him, for a walk whose
// judge is known, in two steps some players apart: first the place of the coach who
// judged him last and the line that says which coach holds which of his other places,
// then (once those have come) the very place of this judge, unless he is the one who
// judged last (no coach: his place without a coach, which needs no owners' line).
void prefetch_judgement_owners(const PLAYER* player);
// Asks for the parts of the player's own record a judgement reads (a step before the
// owners, which need his id).
void prefetch_judged_player(const PLAYER* player);
void prefetch_judgement_by(const COACH* coach, int32_t coach_id, const PLAYER* player);
// The judgement without a coach has one place per player, found from his id alone: one
// step suffices.
void prefetch_uncoached_judgement(const PLAYER* player);

// The kept judgements: how many, and how many asks were answered from them.
struct JUDGED_VALUE_COUNTS
{
    int64_t kept = 0;
    int64_t reused = 0;
    int64_t judged = 0;
    // Of the reused, those handed out without reading the inputs again (see below).
    int64_t unchecked = 0;
    // Of the reused, those whose statistics parts alone had changed: their blended
    // figures worked out again, not the whole judgement.
    int64_t blended = 0;
};
JUDGED_VALUE_COUNTS get_judged_value_counts();
// Forgets every kept judgement (a new game, the tests).
void reset_judged_values();

// While one is open, a kept judgement already checked against its inputs since it opened
// is handed out again without reading them (his position aside): the routine that opens
// it promises that nothing it runs writes a player's ratings, age, height or statistics
// parts, nor a coach's preferences. Players and coaches joining the game (an id may then
// name another) and a new position are noticed. The day step holds one open from the
// computer managers to the trades, after the players' day has written what it writes;
// every other judgement checks its inputs. Debug builds check them on every hand-out all
// the same.
class STEADY_JUDGEMENT_INPUTS
{
  public:
    STEADY_JUDGEMENT_INPUTS();
    ~STEADY_JUDGEMENT_INPUTS();
    STEADY_JUDGEMENT_INPUTS(const STEADY_JUDGEMENT_INPUTS&) = delete;
    STEADY_JUDGEMENT_INPUTS& operator=(const STEADY_JUDGEMENT_INPUTS&) = delete;
};
