#include "model/players/player_contract.h"

#include "model/database/record_table.h"
#include "platform/data_device.h"
#include "util/random_numbers.h"

namespace player_contract_impl
{
using C = PLAYER_CONTRACT;
// The stored fields in file order (the player option byte before the club's). Every
// player carries two contracts and a save or an open moves tens of thousands of
// players, so the record goes through the shared field tables, which move a record in
// one piece where the device's window holds it.
constexpr RECORD_FIELD fields[] = {
    record_field<&C::is_major>(),         record_field<&C::no_trade>(),
    record_field<&C::last_year_player_option>(), record_field<&C::last_year_team_option>(),
    record_field<&C::contract_team_id>(), record_field<&C::player_id>(),
    record_field<&C::contract_league_id>(), record_field<&C::salary0>(),
    record_field<&C::salary1>(),          record_field<&C::salary2>(),
    record_field<&C::salary3>(),          record_field<&C::salary4>(),
    record_field<&C::salary5>(),          record_field<&C::salary6>(),
    record_field<&C::salary7>(),          record_field<&C::salary8>(),
    record_field<&C::salary9>(),          record_field<&C::years>(),
    record_field<&C::current_year>(),     record_field<&C::season_year>(),
    record_field<&C::minimum_pa>(),       record_field<&C::minimum_pa_bonus>(),
    record_field<&C::minimum_ip>(),       record_field<&C::minimum_ip_bonus>(),
    record_field<&C::mvp_bonus>(),        record_field<&C::cyyoung_bonus>(),
};
} // namespace player_contract_impl

bool PLAYER_CONTRACT::read_contract_part(DATA_DEVICE* device)
{
    const bool ok = read_record_fields(device, this, player_contract_impl::fields, 0);
    // Files come from other managers too: a length past the ten salary slots would let
    // every loop over the years run off the record.
    if (years > PLAYER_CONTRACT_MAX_YEARS)
        years = PLAYER_CONTRACT_MAX_YEARS;
    return ok;
}

bool PLAYER_CONTRACT::write_contract_part(DATA_DEVICE* device) const
{
    return write_record_fields(device, this, player_contract_impl::fields, 0);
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
