#include "model/players/player_contract.h"

#include "platform/data_device.h"
#include "util/random_numbers.h"

bool PLAYER_CONTRACT::read_contract_part(DATA_DEVICE* device)
{
    if (!device->read_byte(&is_major) || !device->read_byte(&no_trade) ||
        !device->read_byte(&last_year_player_option) || !device->read_byte(&last_year_team_option) ||
        !device->read_long(&contract_team_id) || !device->read_long(&player_id) ||
        !device->read_long(&contract_league_id))
        return false;
    for (auto member : player_contract_salary_members)
        if (!device->read_long(&(this->*member)))
            return false;
    if (!device->read_byte(&years) || !device->read_byte(&current_year))
        return false;
    // Files come from other managers too: a length past the ten salary slots would let
    // every loop over the years run off the record.
    if (years > PLAYER_CONTRACT_MAX_YEARS)
        years = PLAYER_CONTRACT_MAX_YEARS;
    return device->read_long(&season_year) && device->read_short(&minimum_pa) &&
           device->read_long(&minimum_pa_bonus) && device->read_short(&minimum_ip) &&
           device->read_long(&minimum_ip_bonus) && device->read_long(&mvp_bonus) &&
           device->read_long(&cyyoung_bonus);
}

bool PLAYER_CONTRACT::write_contract_part(DATA_DEVICE* device) const
{
    if (!device->write_byte(is_major) || !device->write_byte(no_trade) ||
        !device->write_byte(last_year_player_option) || !device->write_byte(last_year_team_option) ||
        !device->write_long(static_cast<uint32_t>(contract_team_id)) ||
        !device->write_long(static_cast<uint32_t>(player_id)) ||
        !device->write_long(static_cast<uint32_t>(contract_league_id)))
        return false;
    for (auto member : player_contract_salary_members)
        if (!device->write_long(static_cast<uint32_t>(this->*member)))
            return false;
    return device->write_byte(years) && device->write_byte(current_year) &&
           device->write_long(static_cast<uint32_t>(season_year)) &&
           device->write_short(static_cast<uint16_t>(minimum_pa)) &&
           device->write_long(static_cast<uint32_t>(minimum_pa_bonus)) &&
           device->write_short(static_cast<uint16_t>(minimum_ip)) &&
           device->write_long(static_cast<uint32_t>(minimum_ip_bonus)) &&
           device->write_long(static_cast<uint32_t>(mvp_bonus)) &&
           device->write_long(static_cast<uint32_t>(cyyoung_bonus));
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
