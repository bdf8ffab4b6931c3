#pragma once
// A division of a sub-league: its teams are held by id, each in a heap cell of its own.
#include <cstdint>

#include "platform/kwel_string.h"
#include "platform/ptrarray.h"

class DIVISION
{
  public:
    int32_t division_id = 0;
    KWEL_STRING name;
    PTRARRAY teams{10}; // int32_t* team ids, owned
    int32_t gender = 0;

    DIVISION() = default;
    ~DIVISION();
    DIVISION(const DIVISION&) = delete;
    DIVISION& operator=(const DIVISION&) = delete;

    // Appends a new cell holding the team id; false when memory fails.
    bool add_team_id(int32_t team_id);
    // The team id at the index, 0 for a bad index.
    int32_t get_team_id(int32_t index) const;
    // Deletes every team-id cell and empties the list.
    void free_teams();
};
