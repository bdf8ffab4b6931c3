#pragma once
// A human player of the game, who runs a team as its manager.
#include "model/person.h"

class HUMAN_MANAGER final : public PERSON
{
  public:
    HUMAN_MANAGER();
    ~HUMAN_MANAGER() = default;
    HUMAN_MANAGER(const HUMAN_MANAGER&) = delete;
    HUMAN_MANAGER& operator=(const HUMAN_MANAGER&) = delete;
};
