/*
 * Loads and saves a contract offer, the contract terms first and the offer's own fields after
 * them, and stamps it with the world's date.
 */
#include "model/players/contract_offer.h"

#include "model/database/database.h"
#include "model/world/world.h"
#include "platform/data_device.h"

bool CONTRACT_OFFER::get_from_data_device(DATA_DEVICE* device)
{
    // The chain stops at the first read that fails, and fields read up to then keep their new
    // values, so an offer that answers false may be half filled.
    return device != nullptr && read_contract_part(device) && device->read_long(&offer_id) &&
           device->read_byte(&withdrawn) && device->read_byte(&offer_kind) &&
           device->read_byte(&answered) && device->read_byte(&submitted) &&
           device->read_short(&reply_code) && device->read_short(&times_offered) &&
           device->read_short(&reply_length_wish) && device->read_short(&reply_salary_verdict) &&
           offer_date.get_from_data_device(device);
}

bool CONTRACT_OFFER::put_to_data_device(DATA_DEVICE* device)
{
    // Must name the fields in exactly the order of the read above, since the stored form carries
    // no field names.
    return device != nullptr && write_contract_part(device) &&
           device->write_long(static_cast<uint32_t>(offer_id)) && device->write_byte(withdrawn) &&
           device->write_byte(offer_kind) && device->write_byte(answered) &&
           device->write_byte(submitted) && device->write_short(static_cast<uint16_t>(reply_code)) &&
           device->write_short(static_cast<uint16_t>(times_offered)) &&
           device->write_short(static_cast<uint16_t>(reply_length_wish)) &&
           device->write_short(static_cast<uint16_t>(reply_salary_verdict)) &&
           offer_date.put_to_data_device(device);
}

void CONTRACT_OFFER::stamp_date()
{
    // Copies the date, so the offer keeps its day as the world moves on.
    if (db != nullptr && db->world != nullptr)
        offer_date = db->world->date;
}
