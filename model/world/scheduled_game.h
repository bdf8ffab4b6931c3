#pragma once
// One game of the world's schedule: who plays whom, in which league, on which date and
// at what time, of what kind, and once played its result. game_id is its slot in the
// world's list plus one. Index 0 of every two-team pair is the visiting team, 1 the home
// team.
//
// Stored form inside world.dat (155 bytes plus the recap text), the same in every data
// version: game id, attendance, league id, away team, home team (int32 each), day,
// month (uint8), year, time (int16), winning, losing and save pitcher (int32), game type
// (int16), innings, both exhibition flags, played, dh, deleted, extra game (uint8 each),
// the visiting then the home team block (starter int32, runs, hits, errors, two reserved
// bytes, 40 line-score bytes), the recap text, has_replay, five reserved zero bytes.
#include <cstdint>

#include "platform/calendar_date.h"
#include "platform/data_device_client.h"
#include "platform/kwel_string.h"

class SQL_COLUMN_SETTER;

// Innings a line score records (index 0 unused).
constexpr int32_t SCHEDULED_GAME_LINE_SCORE_SIZE = 40;

class SCHEDULED_GAME final : public DATA_DEVICE_CLIENT
{
  public:
    SCHEDULED_GAME() = default;
    SCHEDULED_GAME(const SCHEDULED_GAME&) = default;
    SCHEDULED_GAME& operator=(const SCHEDULED_GAME&) = default;
    // Deleted through the world's list as a SCHEDULED_GAME.
    virtual ~SCHEDULED_GAME() = default;

    int32_t game_id = 0;
    int32_t league_id = 0;
    int32_t home_team = 0;
    int32_t away_team = 0;
    int32_t attendance = 0;
    uint8_t day = 0;
    uint8_t month = 0;
    int16_t year = 0;
    int16_t time = 0;      // hours x 100 + minutes
    int16_t game_type = 0; // 0 regular season, 1 exhibition, 2 spring training, 3 playoff, 4 all-star
    uint8_t played = 0;
    uint8_t exhibition_flag0 = 0;
    uint8_t exhibition_flag1 = 0;
    uint8_t dh = 0;
    uint8_t deleted = 0;
    uint8_t extra_game = 0;
    uint8_t innings = 0;
    uint8_t line_score0[SCHEDULED_GAME_LINE_SCORE_SIZE] = {};
    uint8_t line_score1[SCHEDULED_GAME_LINE_SCORE_SIZE] = {};
    uint8_t runs0 = 0; // away side
    uint8_t runs1 = 0; // home side
    uint8_t hits0 = 0;
    uint8_t hits1 = 0;
    uint8_t errors0 = 0;
    uint8_t errors1 = 0;
    uint8_t reserved0[2] = {};
    uint8_t reserved1[2] = {};
    int32_t winning_pitcher = 0;
    int32_t losing_pitcher = 0;
    int32_t save_pitcher = 0;
    int32_t starter0 = 0;
    int32_t starter1 = 0;
    uint8_t has_replay = 0;
    KWEL_STRING recap;

    // After a complete read, a game without a home or away team is marked deleted.
    bool get_from_data_device(DATA_DEVICE* device) override;
    bool put_to_data_device(DATA_DEVICE* device) override;
    // The game's date with the time of day 0; empty when day, month or year is 0.
    CALENDAR_DATE get_date() const;
    // The game's row of the SQL dump's games table (type 0; any other is refused after
    // game_id). The line score's rows are the dump's own.
    bool sqldb_copy_values_into_table_object(SQL_COLUMN_SETTER* table, int32_t table_type) const;

    // A start time for the game's weekday: mostly 19:05 on weekdays, afternoons at the
    // weekend (1305 to 1605, never 1205).
    void set_random_start_time();
    // Back to unplayed: no score, line scores, decisions, starters, exhibition flags or
    // replay.
    void clear_result();
};
