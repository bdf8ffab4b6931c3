#pragma once
// One playoff series. Zero-initialised; `winner` stays 0 while the series is open.
#include <cstdint>

#include "platform/ptrarray.h"

class DATA_DEVICE;

class PLAYOFF_FIXTURE
{
  public:
    uint32_t team_id0 = 0;
    uint32_t team_id1 = 0;
    uint32_t winner = 0;
    bool finished = false;
    uint8_t best_of = 0;
    uint8_t played = 0;
    uint8_t round = 0;
    uint8_t result0 = 0;
    uint8_t result1 = 0;

    // 18 bytes: best of, finished, played, result0, result1, round (bytes), then
    // team0, team1, winner (int32).
    bool read(DATA_DEVICE* device);
    bool write(DATA_DEVICE* device) const;
};

constexpr int32_t PLAYOFF_FIXTURE_MAX_STORED = 10000;
constexpr int32_t PLAYOFF_FIXTURE_STORED_SIZE = 18;

// A count then that many fixtures; reading appends in file order.
bool read_playoff_fixture_list(DATA_DEVICE* device, PTRARRAY* list);
bool write_playoff_fixture_list(DATA_DEVICE* device, const PTRARRAY* list);
// Deletes every fixture and frees the list's storage.
void free_playoff_fixture_list(PTRARRAY* list);
