#pragma once
// The state of a league's Rule 5 draft: order, the pick on the clock and the players
// that may be taken. Embedded in every league after its two drafts.
#include <cstdint>

#include "model/trades/draft.h"
#include "platform/data_device_client.h"
#include "platform/kwel_string.h"
#include "platform/ptrarray.h"

class RULE5_DRAFT final : public DATA_DEVICE_CLIENT
{
  public:
    KWEL_STRING reserved_text; // always empty; stored
    int16_t current_round = 0;
    int16_t rounds = 10;
    int16_t reserved_a = 0;
    int16_t reserved_b = 0;
    int16_t current_pick = 0;
    uint8_t started = 0;
    uint8_t finished = 0;
    uint8_t pick_made_in_round = 0;
    int32_t reserved_table_a[DRAFT_RESERVED_ROWS][DRAFT_RESERVED_A_COLUMNS] = {};
    int32_t reserved_table_b[DRAFT_RESERVED_ROWS][DRAFT_RESERVED_B_COLUMNS] = {};
    int32_t league_id = 0;
    int32_t last_drafted_player_id = 0; // -1 after a pass
    PTRARRAY eligible{10}; // PLAYER*, borrowed
    PTRARRAY picks{10};    // DRAFT_PICK*, owned

    RULE5_DRAFT() = default;
    ~RULE5_DRAFT();
    RULE5_DRAFT(const RULE5_DRAFT&) = delete;
    RULE5_DRAFT& operator=(const RULE5_DRAFT&) = delete;

    bool get_from_data_device(DATA_DEVICE* device) override;
    bool put_to_data_device(DATA_DEVICE* device) override;
};
