#pragma once
// The world of a game: its date, its nations with their cities, its leagues, the
// schedule of every league's games and the calendar of league events.
#include <cstdint>

#include "platform/calendar_date.h"
#include "platform/ptrarray.h"

class WORLD
{
  public:
    WORLD() = default;
    // Frees the nations (with their cities), the leagues, the scheduled games and the
    // league events.
    ~WORLD();
    WORLD(const WORLD&) = delete;
    WORLD& operator=(const WORLD&) = delete;

    int32_t format_version = -1;      // of world.dat; 12 once written
    CALENDAR_DATE date;               // the world's current date and time
    PTRARRAY leagues{10};             // LEAGUE*, owned
    PTRARRAY nations{10};             // NATION*, owned
    PTRARRAY scheduled_games{1000};   // SCHEDULED_GAME*, owned; game id = slot + 1
    PTRARRAY events{10};              // LEAGUE_EVENT*, owned; event id = slot + 1
    PTRARRAY coach_candidates{10};    // PLAYER*, borrowed: retired players who may coach
    int32_t start_year = 2008;        // season year that new leagues start in
    int32_t current_manager_id = 0;   // the human manager current at the last save
    uint8_t online_league_mode = 0;   // "Enable Online League Mode"
};
