#pragma once
// One contract offer made to a staff member: by an organisation (offering_team_id, the
// parent of the hiring club or the club itself) for a job on the staff of the hiring
// club.
#include <cstdint>

#include "platform/calendar_date.h"
#include "platform/data_device_client.h"

class DATA_DEVICE;

// Bytes of the stored offer.
constexpr int32_t COACH_CONTRACT_STORED_SIZE = 36;

class COACH_CONTRACT final : public DATA_DEVICE_CLIENT
{
  public:
    // salary int32, years uint8, is_extension uint8, offering_team_id int32, coach_id
    // int32, answered uint8, status int16, answer_count int16, waiting_days int16,
    // offer_date (7 bytes), job int32, hiring_team_id int32. offer_value is not stored.
    bool get_from_data_device(DATA_DEVICE* device) override;
    bool put_to_data_device(DATA_DEVICE* device) override;
    // The ranking value of the offer for the coach: salary over the years, the club's
    // appeal to him and the rank of the job (coach_routine.cpp).
    int32_t get_offer_value(const class COACH& coach) const;

    int32_t salary = 0; // per year
    uint8_t years = 0;
    int32_t offering_team_id = 0;
    int32_t hiring_team_id = 0;
    int32_t coach_id = 0;
    uint8_t is_extension = 0; // an extension offered by his own team
    uint8_t answered = 0;
    int16_t status = 0; // 0, or -1 once turned down
    int16_t answer_count = 0;
    int16_t waiting_days = 0; // days without an answer
    int32_t job = 0;          // STAFF_JOB offered
    CALENDAR_DATE offer_date;
    int32_t offer_value = 0; // ranking of the offer, higher first; computed, not stored
};
