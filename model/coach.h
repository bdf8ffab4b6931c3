#pragma once
// A staff member: manager, coach, scout, general manager, doctor or owner.
#include "model/person.h"

class COACH final : public PERSON
{
  public:
    COACH();
    ~COACH() = default;
    COACH(const COACH&) = delete;
    COACH& operator=(const COACH&) = delete;
};
