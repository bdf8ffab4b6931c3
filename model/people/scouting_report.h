#pragma once
// One scout's view of one player: a copy of the player's rating sets, each rating
// carrying the scout's error, the role the player was judged in, his ability and
// potential as 20..80 grades, and the date. Reports live in the report list of the
// scout's organisation (stored with the team) or, for the VSA (scout id -1), in the
// scouting sets of scouting.dat.
//
// Stored form (124 bytes; worlds of format version 3 or lower end each report after
// the running ratings, 116 bytes): report id, player id, scout id (int32), quick
// (byte), reserved int32, date (7 bytes), deleted (byte), league id, role, ability,
// league ability and potential grades (int32), four batting sets of 7 bytes (contact,
// gap, power int16, eye, strikeouts, hp: babip is not stored), the four batting
// extras, three pitching sets of 6 bytes and the talent set of 5 (no wild_pitch),
// endurance int32, the nine fielding and three running bytes, build counter and team
// id (int32).
#include <cstdint>

#include "model/players/player_ratings.h"
#include "platform/calendar_date.h"
#include "platform/data_device_client.h"
#include "platform/kwel_string.h"

class DATA_DEVICE;

constexpr int32_t SCOUTING_REPORT_STORED_SIZE = 124;
// The world format from which on reports carry the build counter and team id.
constexpr int32_t SCOUTING_REPORT_FULL_FORM_WORLD_VERSION = 4;
// The scout id of the VSA's reports.
constexpr int32_t SCOUTING_REPORT_VSA_SCOUT_ID = -1;

// Format version of the world being read (world.dat's format version). The world
// reader sets it; reports read afterwards follow it. Starts at the newest format.
extern int32_t scouting_report_world_format_version;
void reset_scouting_report_world_format_version();

// Indexes of the four rating sets of a report (and of a player).
constexpr int32_t RATING_SET_OVERALL = 0;
constexpr int32_t RATING_SET_VS_RIGHT = 1;
constexpr int32_t RATING_SET_VS_LEFT = 2;
constexpr int32_t RATING_SET_TALENT = 3;
constexpr int32_t RATING_SET_COUNT = 4;

class SCOUTING_REPORT final : public DATA_DEVICE_CLIENT
{
  public:
    SCOUTING_REPORT() = default;
    ~SCOUTING_REPORT() = default;

    // Reads the stored form of the world format in scouting_report_world_format_version.
    bool get_from_data_device(DATA_DEVICE* device) override;
    // Reads the stored form of a world of that format version (3 or lower: no build
    // counter and team id; they stay 0).
    bool get_from_data_device_version(DATA_DEVICE* device, int32_t world_format_version);
    // Always writes the whole form.
    bool put_to_data_device(DATA_DEVICE* device) override;

    bool is_deleted() const { return deleted != 0; }

    // --- building (scouting_report_build.cpp) ---
    // Fills the report with the scout's view of the player (scout id -1: the VSA) and
    // grades it; a quick report uses up one of the scout's quick reports. The player's
    // shown ratings, values, position, role and working totals are left as they were.
    void build(int32_t for_player_id, int32_t for_scout_id, bool is_quick);
    // Keeps a yearly copy in the player's report history, hands the report to the
    // team's current head scout and builds it again.
    void refresh(bool is_quick);

    // --- the written report (scouting_report_text.cpp) ---
    // The prose of the report as the current user's club (its scouting director and
    // league) reads it: SUMMARY, then CONTACT/POWER/EYE or STUFF/MOVEMENT/CONTROL,
    // DEFENSE and SPEED, each paragraph a text of the file. Sets the player's shown
    // ratings from the report, leaves his projected line in his working totals and his
    // scouted values in team_values. Empty when the player does not exist.
    KWEL_STRING write_report_text();

    int32_t player_id = 0;
    int32_t scout_id = 0; // -1 for the VSA
    int32_t team_id = 0;  // the scout's team when built (0 for the VSA)
    BATTING_RATINGS batting[RATING_SET_COUNT];   // overall, vs right, vs left, talent
    PITCHING_RATINGS pitching[RATING_SET_COUNT]; // overall, vs right, vs left, talent
    FIELDING_RATINGS fielding;
    RUNNING_RATINGS running;
    BATTING_MISC_RATINGS batting_extras;
    int32_t endurance = 0;
    int32_t reserved = 0; // written back as read
    int32_t role = 0;     // position, or 11 starter, 12 reliever, 13 closer
    int32_t ability_grade = 0;        // 20..80, 0 not graded
    int32_t league_ability_grade = 0; // 20..80 within his own league
    int32_t potential_grade = 0;      // 20..80
    int32_t league_id = 0;
    uint8_t quick = 0;
    int32_t build_counter = 0; // -15 for the VSA
    CALENDAR_DATE date;
    int32_t report_id = 0; // 1-based slot in the list that holds it
    uint8_t deleted = 0;
};
