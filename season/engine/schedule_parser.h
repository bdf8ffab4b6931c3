#pragma once
// Reads a schedule file (.lsdl): a SCHEDULE element whose attributes describe the
// league the schedule was made for, and one GAME element per game, numbered by day and
// team number. Only start tags count; element and attribute names are compared without
// regard to case, and every number keeps the low 16 bits of its decimal value.
#include <climits>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/xml_parser.h"

// One GAME of a file, all 0 until read.
struct SCHEDULE_FILE_GAME
{
    int16_t home = 0;
    int16_t away = 0;
    int16_t type = 0;
    int16_t day = 0;
    int16_t time = 0;
};

// The SCHEDULE attributes, with their values when the file gives none.
struct SCHEDULE_FILE_HEADER
{
    int16_t games_per_team = 0;
    uint8_t inter_league = 0;
    uint8_t balanced_games = 0;
    std::string type;
    int16_t max_team_number = -1;
    int16_t start_day_of_week = 0; // 1 Sunday .. 7 Saturday, 0 no rule
    int16_t allstar_game_day = -1; // -1 not given, 0 no all-star game
    int16_t max_day = 0;
    int16_t start_day = 0;
    int16_t start_month = 0;
};

class SCHEDULE_PARSER final : public XML_PARSER
{
  public:
    // Games read are appended to the caller's list.
    explicit SCHEDULE_PARSER(std::vector<SCHEDULE_FILE_GAME>* games) : games(games) {}

    void start_tag(const char* name, const char** attributes) override;
    void end_tag(const char*) override {}
    void character_data(const char*, int32_t) override {}
    // Shows the message, its line and as much of the context as a 1024-byte text holds
    // as the detail of "XML parsing error"; the games read before stay.
    bool report_error(const char* message, const char* context, int32_t line) override;

    SCHEDULE_FILE_HEADER header;
    // Games past this many are only counted (in games_past_limit), never kept, so a
    // file of any size costs bounded memory.
    int64_t game_limit = INT64_MAX;
    int64_t games_past_limit = 0;

  private:
    void read_schedule(const char** attributes);
    void read_game(const char** attributes);

    std::vector<SCHEDULE_FILE_GAME>* games = nullptr;
};

// Decimal value of the text (leading blanks and a sign allowed, stops at the first
// other character, 0 without digits), cut to its low 16 bits.
int16_t read_schedule_number(const char* text);
