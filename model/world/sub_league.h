#pragma once
// A sub-league of a league with its divisions. The same record holds the league's live
// structure and the copies kept by its history entries.
#include <cstdint>

#include "platform/kwel_string.h"
#include "platform/ptrarray.h"

class DATA_DEVICE;
class DIVISION;

class SUB_LEAGUE
{
  public:
    int32_t sub_league_id = 0;
    KWEL_STRING name;
    KWEL_STRING abbr;
    int32_t gender = 0;
    bool designated_hitter = false;
    PTRARRAY divisions{10}; // DIVISION*, owned

    SUB_LEAGUE() = default;
    ~SUB_LEAGUE();
    SUB_LEAGUE(const SUB_LEAGUE&) = delete;
    SUB_LEAGUE& operator=(const SUB_LEAGUE&) = delete;

    DIVISION* get_division(int32_t index) const;
    // Deletes every division (with its team cells) and empties the list.
    void free_divisions();
    // A new sub-league with the same ids, texts and flags and copies of every division
    // and team id; null when memory fails.
    SUB_LEAGUE* make_copy() const;
};

// Limits of the stored structure; anything larger in a file is corruption.
constexpr int32_t SUB_LEAGUE_MAX_STORED = 64;
constexpr int32_t DIVISION_MAX_STORED = 64;
constexpr int32_t DIVISION_MAX_STORED_TEAMS = 1000;

// The stored structure shared by the league record and its history entries: a count of
// sub-leagues, then per sub-league its id, abbreviation, name, gender, designated-hitter
// byte and counted divisions (id, name, gender, counted team ids). Reading appends in
// file order; a record that fails is not appended, and the answer is false.
bool read_sub_league_list(DATA_DEVICE* device, PTRARRAY* list);
bool write_sub_league_list(DATA_DEVICE* device, const PTRARRAY* list);
// Deletes every SUB_LEAGUE of the list and frees the list's storage.
void free_sub_league_list(PTRARRAY* list);
