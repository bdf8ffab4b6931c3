#pragma once
// The one road every game event takes: GAME::add_pbp_event hands it to the scoring log
// and, when somebody will read or hear it, to the event's narrator. The scoring-log
// writer, the in-game log and the narrators are reached through GAME_EVENT_OUTLETS, so
// that the dispatcher works (and is tested) before all of them exist. The default outlets
// keep the in-game log, empty the game's commentary lists, write the game's scoring log
// and tell the game's and the batters' introductions.
#include <array>
#include <cstdint>

class GAME;

// GAME_EVENT codes; the details of each are fixed by its code.
enum GAME_EVENT : int32_t
{
    GAME_EVENT_CALLED_STRIKE = 1000,
    GAME_EVENT_SWINGING_STRIKE = 1001,
    GAME_EVENT_BALL = 1002,
    GAME_EVENT_FOUL = 1003,
    GAME_EVENT_STRIKEOUT = 1004,
    GAME_EVENT_WALK = 1005,
    GAME_EVENT_CATCHERS_INTERFERENCE = 1006,
    GAME_EVENT_HIT_BY_PITCH = 1007,
    GAME_EVENT_SINGLE = 1008,
    GAME_EVENT_DOUBLE = 1009,
    GAME_EVENT_AFTER_DOUBLE = 1010,
    GAME_EVENT_TRIPLE = 1011,
    GAME_EVENT_HOME_RUN = 1012,
    GAME_EVENT_GROUND_PLAY = 1013,
    GAME_EVENT_AIR_OUT = 1014,
    GAME_EVENT_DOUBLE_PLAY = 1015,
    GAME_EVENT_TRIPLE_PLAY = 1016,
    GAME_EVENT_ERROR = 1017,
    GAME_EVENT_RUNNER_ADVANCES = 1018,
    GAME_EVENT_RUNNER_TRIES = 1019,
    GAME_EVENT_RUNNER_PLAY = 1020,
    GAME_EVENT_STEAL = 1021,
    GAME_EVENT_BALK = 1022,
    GAME_EVENT_WILD_PITCH = 1023,
    GAME_EVENT_PASSED_BALL = 1024,
    GAME_EVENT_PICKOFF = 1025,
    GAME_EVENT_CATCHER_PICKOFF = 1026,
    GAME_EVENT_BUNT = 1027,
    GAME_EVENT_PLAYER_ENTERS = 1028,
    GAME_EVENT_NEW_PITCHER = 1029,
    GAME_EVENT_NEW_FIELDER = 1030,
    GAME_EVENT_INTRODUCTION = 1031,
    GAME_EVENT_GAME_OVER = 1032,
    GAME_EVENT_HALF_INNING_OVER = 1033,
    GAME_EVENT_HALF_INNING_STARTS = 1034,
    GAME_EVENT_PA_FINISHED = 1035,
};
constexpr int32_t GAME_EVENT_FIRST = GAME_EVENT_CALLED_STRIKE;
constexpr int32_t GAME_EVENT_LAST = GAME_EVENT_PA_FINISHED;
constexpr int32_t GAME_EVENT_DETAILS = 5;

// The writer of an event's scoring-log line. Its arguments stand where GAME::add_pbp_event
// was handed them (the game, the code, the details), so that the dispatcher passes an
// event on with one jump and nothing moved.
using SCORING_LOG_WRITER = void (*)(GAME& game, int32_t code, int32_t a1, int32_t a2, int32_t a3, int32_t a4,
                                    int32_t a5);
// By code from GAME_EVENT_FIRST to GAME_EVENT_LAST, the writer an event of the code goes
// to; null for a code whose event writes no line (the announcements among them: the
// at-bat header writes those itself).
extern const std::array<SCORING_LOG_WRITER, GAME_EVENT_LAST - GAME_EVENT_FIRST + 1> scoring_log_event_writers;

// Where the dispatcher sends an event. By default the in-game log and the clearing of the
// commentary lists are the real ones and every other operation does nothing.
class GAME_EVENT_OUTLETS
{
  public:
    virtual ~GAME_EVENT_OUTLETS() = default;
    // The event's line of the scoring log; with the game's short_pbp_active set the
    // writer sends the line to the commentary instead.
    virtual void write_scoring_log_line(GAME* game, int32_t code, const int32_t* details);
    // One line of the in-game log in the open game's folder.
    virtual void append_to_in_game_log(GAME* game, const char* line);
    // The full-detail narrator of a code (not 1032, 1033 or 1034).
    virtual void narrate(GAME* game, int32_t code, const int32_t* details);
    virtual void narrate_half_inning_summary(GAME* game);
    virtual void narrate_end_of_game(GAME* game);
    virtual void narrate_playoff_series(GAME* game);
    // Drops the game's commentary lines and pending sound cues.
    virtual void clear_pbp_lists(GAME* game);
};

// Installs outlets (null: the default ones) and answers the ones installed before.
GAME_EVENT_OUTLETS* install_game_event_outlets(GAME_EVENT_OUTLETS* outlets);
// The outlets in force (never null).
GAME_EVENT_OUTLETS& game_event_outlets();
// Whether the outlets in force are the default ones: their scoring-log line is then the
// game's own writer, which a caller may ask straight.
bool are_game_event_outlets_default();

// The program-wide switches the dispatcher reads: every commentary line also goes to the
// in-game log file (the "dump in-game commentary" setting, read at start-up), and the
// live screen's "Short PbP" mode (0 full detail). Neither is saved.
extern uint8_t game_dump_commentary_switch;
extern uint8_t game_short_pbp_switch;
