#include "model/players/player_contract.h"

#include <cstring>

#include "platform/data_device.h"
#include "util/random_numbers.h"

namespace player_contract_impl
{
// The stored fields in file order, each handed to `visit` (which answers whether to go
// on). Reading and writing, field by field or as one block, all walk this one list, so
// they cannot disagree on the layout.
template <typename CONTRACT, typename VISIT> bool visit_stored_fields(CONTRACT& c, VISIT&& visit)
{
    if (!(visit(c.is_major) && visit(c.no_trade) && visit(c.last_year_player_option) &&
          visit(c.last_year_team_option) && visit(c.contract_team_id) && visit(c.player_id) &&
          visit(c.contract_league_id)))
        return false;
    for (auto member : player_contract_salary_members)
        if (!visit(c.*member))
            return false;
    return visit(c.years) && visit(c.current_year) && visit(c.season_year) && visit(c.minimum_pa) &&
           visit(c.minimum_pa_bonus) && visit(c.minimum_ip) && visit(c.minimum_ip_bonus) && visit(c.mvp_bonus) &&
           visit(c.cyyoung_bonus);
}

template <typename T> bool read_field(DATA_DEVICE* device, T& field)
{
    if constexpr (sizeof(T) == 1)
        return device->read_byte(&field);
    else if constexpr (sizeof(T) == 2)
        return device->read_short(&field);
    else
        return device->read_long(&field);
}

template <typename T> bool write_field(DATA_DEVICE* device, T field)
{
    if constexpr (sizeof(T) == 1)
        return device->write_byte(static_cast<uint8_t>(field));
    else if constexpr (sizeof(T) == 2)
        return device->write_short(static_cast<uint16_t>(field));
    else
        return device->write_long(static_cast<uint32_t>(field));
}
} // namespace player_contract_impl

// Every player carries two contracts, and a save or an open moves tens of thousands of
// players (and fingerprints the retired ones): where the device's window holds the whole
// record in the machine's byte order, it is moved in one piece rather than by a call per
// field.
bool PLAYER_CONTRACT::read_contract_part(DATA_DEVICE* device)
{
    using namespace player_contract_impl;
    const uint8_t* in = device->get_swap() == 0 ? device->claim_read_window(PLAYER_CONTRACT_STORED_SIZE) : nullptr;
    const bool ok = in != nullptr ? visit_stored_fields(*this,
                                                        [&in](auto& field) {
                                                            std::memcpy(&field, in, sizeof(field));
                                                            in += sizeof(field);
                                                            return true;
                                                        })
                                  : visit_stored_fields(*this, [device](auto& field) { return read_field(device, field); });
    // Files come from other managers too: a length past the ten salary slots would let
    // every loop over the years run off the record.
    if (years > PLAYER_CONTRACT_MAX_YEARS)
        years = PLAYER_CONTRACT_MAX_YEARS;
    return ok;
}

bool PLAYER_CONTRACT::write_contract_part(DATA_DEVICE* device) const
{
    using namespace player_contract_impl;
    if (uint8_t* out = device->get_swap() == 0 ? device->claim_write_window(PLAYER_CONTRACT_STORED_SIZE) : nullptr)
        return visit_stored_fields(*this, [&out](const auto& field) {
            std::memcpy(out, &field, sizeof(field));
            out += sizeof(field);
            return true;
        });
    return visit_stored_fields(*this, [device](const auto& field) { return write_field(device, field); });
}

bool PLAYER_CONTRACT::get_from_data_device(DATA_DEVICE* device)
{
    return device != nullptr && read_contract_part(device);
}

bool PLAYER_CONTRACT::put_to_data_device(DATA_DEVICE* device)
{
    return device != nullptr && write_contract_part(device);
}

int32_t PLAYER_CONTRACT::get_years() const
{
    return years > PLAYER_CONTRACT_MAX_YEARS ? PLAYER_CONTRACT_MAX_YEARS : years;
}

int32_t PLAYER_CONTRACT::get_total_value() const
{
    int32_t total = 0;
    for (int32_t i = 0; i < get_years(); i++)
        total += this->*player_contract_salary_members[i];
    return total;
}

int32_t PLAYER_CONTRACT::get_salary(int32_t year_index) const
{
    if (year_index < 0 || year_index >= PLAYER_CONTRACT_MAX_YEARS)
        return 0;
    return this->*player_contract_salary_members[year_index];
}

void PLAYER_CONTRACT::scale_salaries(double factor, int32_t unit)
{
    for (int32_t PLAYER_CONTRACT::*member : player_contract_salary_members)
    {
        const int64_t raised = round_to_long(static_cast<double>(this->*member) * factor);
        this->*member = static_cast<int32_t>(unit > 0 ? raised / unit * unit : raised);
    }
}

void PLAYER_CONTRACT::set_salary(int32_t year_index, int32_t amount)
{
    if (year_index < 0 || year_index >= PLAYER_CONTRACT_MAX_YEARS)
        return;
    this->*player_contract_salary_members[year_index] = amount;
}

void PLAYER_CONTRACT::clear()
{
    is_major = 1;
    no_trade = 0;
    last_year_team_option = 0;
    last_year_player_option = 0;
    contract_team_id = 0;
    player_id = 0;
    contract_league_id = 0;
    season_year = 0;
    for (auto member : player_contract_salary_members)
        this->*member = 0;
    years = 0;
    current_year = 0;
    minimum_pa = 0;
    minimum_pa_bonus = 0;
    minimum_ip = 0;
    minimum_ip_bonus = 0;
    mvp_bonus = 0;
    cyyoung_bonus = 0;
}
