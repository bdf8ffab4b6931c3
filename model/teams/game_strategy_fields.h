#pragma once
// The 23 in-game strategy settings, in the one order a manager's tendencies and a club's
// strategy records both keep them: FIELD(name) is applied to each name, so that a record
// declares them, or one record's settings are copied into another, from this one list.
#define GAME_STRATEGY_FIELDS(FIELD)                                                                          \
    FIELD(stealing)                                                                                          \
    FIELD(running)                                                                                           \
    FIELD(pinchrun)                                                                                          \
    FIELD(pinchhit_pos)                                                                                      \
    FIELD(pinchhit_pitch)                                                                                    \
    FIELD(hook_start)                                                                                        \
    FIELD(hook_relief)                                                                                       \
    FIELD(closer)                                                                                            \
    FIELD(lr_matchup)                                                                                        \
    FIELD(bunt_hit)                                                                                          \
    FIELD(bunt)                                                                                              \
    FIELD(hit_run)                                                                                           \
    FIELD(run_hit)                                                                                           \
    FIELD(squeeze)                                                                                           \
    FIELD(pitch_around)                                                                                      \
    FIELD(intentional_walk)                                                                                  \
    FIELD(hold_runner)                                                                                       \
    FIELD(guard_lines)                                                                                       \
    FIELD(infield_in)                                                                                        \
    FIELD(outfield_in)                                                                                       \
    FIELD(corners_in)                                                                                        \
    FIELD(shift_if)                                                                                          \
    FIELD(shift_of)

#define GAME_STRATEGY_DECLARE_FIELD(name) int32_t name = 0;
#define GAME_STRATEGY_COPY_FIELD(name) to.name = from.name;

// Copies the 23 settings of one record into another of any kind that has them.
template <typename TO, typename FROM> void copy_game_strategy(TO& to, const FROM& from)
{
    GAME_STRATEGY_FIELDS(GAME_STRATEGY_COPY_FIELD)
}
