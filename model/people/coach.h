#pragma once
// A staff member: manager, coach, scout, general manager, doctor or owner.
#include <cstdint>

#include "model/people/person.h"
#include "platform/ptrarray.h"

class TEAM_HISTORY;

class COACH final : public PERSON
{
  public:
    COACH();
    // Frees the history seasons.
    ~COACH();
    COACH(const COACH&) = delete;
    COACH& operator=(const COACH&) = delete;

    // --- season history (coach.cpp) ---
    // His season with the club in the year, searched from the newest. Missing and
    // asked to create: a new season linked to the club's league, sub-league and
    // division (when the club exists) is appended, and a year he had no season in
    // yet adds a year of experience. Null when missing and not asked to create.
    TEAM_HISTORY* find_or_add_history(int32_t team_id, int32_t year, bool create);

    // One season per club and year he worked for (TEAM_HISTORY*, owned).
    PTRARRAY history{10};
    // Years of experience: the coach's own count ("Years Experience"), not the
    // person's int16 experience.
    uint8_t experience = 0;
};
