#pragma once
// A human player of the game, who runs a team as its manager.
#include <cstdint>

#include "model/people/person.h"
#include "platform/ptrarray.h"

class TEAM_HISTORY;

class HUMAN_MANAGER final : public PERSON
{
  public:
    HUMAN_MANAGER();
    // Frees the history seasons.
    ~HUMAN_MANAGER();
    HUMAN_MANAGER(const HUMAN_MANAGER&) = delete;
    HUMAN_MANAGER& operator=(const HUMAN_MANAGER&) = delete;

    // --- season history (human_manager.cpp) ---
    // His season with the club in the year, searched from the newest. Missing and
    // asked to create: a new season linked to the club's league, sub-league and
    // division is appended (a year without any season yet counts one more season
    // managed). Null when missing and not asked to create, or when the club does not
    // exist.
    TEAM_HISTORY* find_or_add_history(int32_t team_id, int32_t year, bool create);

    // The seasons he managed, one per club and year (TEAM_HISTORY*, owned).
    PTRARRAY history{10};
    // Distinct season years in his history.
    uint8_t seasons_managed = 0;
};
