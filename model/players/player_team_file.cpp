// A player's block of a team file: his club links, roster state, strategy and a few
// contract flags. Ratings, statistics and the rest of the person travel elsewhere in
// the team file.
#include <cstdint>
#include <span>

#include "model/people/team_file_ownership.h"
#include "model/players/player.h"
#include "model/players/player_roster_state_fields.h"
#include "model/database/record_table.h"
#include "platform/data_device.h"
#include "platform/message.h"

namespace player_team_file_impl
{
// The team-file block has no versions of its own.
constexpr int32_t TEAM_FILE_BLOCK_VERSION = 1;

PLAYER* as_player(void* record) { return static_cast<PLAYER*>(record); }
const PLAYER* as_player(const void* record) { return static_cast<const PLAYER*>(record); }

// The club, organisation and league links of the PERSON part, current and last.
bool read_links(DATA_DEVICE* device, void* record, int32_t)
{
    PLAYER* p = as_player(record);
    int32_t* const links[] = {&p->team_id,         &p->last_team_id, &p->organization_id,
                              &p->last_organization_id, &p->league_id,    &p->last_league_id};
    for (int32_t* link : links)
        if (!device->read_long(link))
            return false;
    return true;
}

bool write_links(DATA_DEVICE* device, const void* record, int32_t)
{
    const PLAYER* p = as_player(record);
    const int32_t links[] = {p->team_id,         p->last_team_id, p->organization_id,
                             p->last_organization_id, p->league_id,    p->last_league_id};
    for (int32_t link : links)
        if (!device->write_long(static_cast<uint32_t>(link)))
            return false;
    return true;
}

bool read_free_agent(DATA_DEVICE* device, void* record, int32_t)
{
    return device->read_byte(&as_player(record)->free_agent);
}

bool write_free_agent(DATA_DEVICE* device, const void* record, int32_t)
{
    return device->write_byte(as_player(record)->free_agent);
}

bool read_uniform_number(DATA_DEVICE* device, void* record, int32_t)
{
    return device->read_byte(&as_player(record)->uniform_number);
}

bool write_uniform_number(DATA_DEVICE* device, const void* record, int32_t)
{
    return device->write_byte(as_player(record)->uniform_number);
}

bool read_contract_options(DATA_DEVICE* device, void* record, int32_t)
{
    PLAYER_CONTRACT& contract = as_player(record)->contract;
    return device->read_byte(&contract.last_year_team_option) && device->read_byte(&contract.last_year_player_option);
}

bool write_contract_options(DATA_DEVICE* device, const void* record, int32_t)
{
    const PLAYER_CONTRACT& contract = as_player(record)->contract;
    return device->write_byte(contract.last_year_team_option) && device->write_byte(contract.last_year_player_option);
}

// A years byte of 0 leaves the contract as it is; a length above ten is read as ten, so
// no loop over the salaries can run past the last one.
bool read_contract_years(DATA_DEVICE* device, void* record, int32_t)
{
    uint8_t years = 0;
    if (!device->read_byte(&years))
        return false;
    if (years != 0)
        as_player(record)->contract.years =
            years > PLAYER_CONTRACT_MAX_YEARS ? static_cast<uint8_t>(PLAYER_CONTRACT_MAX_YEARS) : years;
    return true;
}

bool write_contract_years(DATA_DEVICE* device, const void* record, int32_t)
{
    return device->write_byte(as_player(record)->contract.years);
}

constexpr RECORD_FIELD team_file_fields[] = {
    record_custom("links", read_links, write_links),
    record_custom("free_agent", read_free_agent, write_free_agent),
    record_field<&PLAYER::position>(),
    record_field<&PLAYER::role>(),
    record_field<&PLAYER::injury_dl_left>(),
    // The roster state, in the order of the player record.
    PLAYER_ROSTER_STATE_FIELDS,
    record_field<&PLAYER::has_received_arbitration>(),
    record_field<&PLAYER::was_traded>(),
    // The manager's instructions for him.
    record_field<&PLAYER::strategy_override_team>(),
    record_field<&PLAYER::strategy_stealing>(),
    record_field<&PLAYER::strategy_running>(),
    record_field<&PLAYER::strategy_hit_run>(),
    record_field<&PLAYER::strategy_bunt_for_hit>(),
    record_field<&PLAYER::strategy_sac_bunt>(),
    record_field<&PLAYER::strategy_hook_start>(),
    record_field<&PLAYER::strategy_hook_relief>(),
    record_field<&PLAYER::strategy_pitch_count>(),
    record_field<&PLAYER::strategy_only_allow_single_inning_saves>(),
    record_field<&PLAYER::strategy_pitch_around>(),
    record_field<&PLAYER::strategy_sticky_lineup>(),
    record_field<&PLAYER::strategy_sticky_position>(),
    record_field<&PLAYER::strategy_no_pinch_if_rested>(),
    record_field<&PLAYER::strategy_never_pinch_hit>(),
    record_field<&PLAYER::strategy_defensive_sub>(),
    record_field<&PLAYER::strategy_never_defensive_sub_for>(),
    record_field<&PLAYER::morale_team_transactions>(),
    record_field<&PLAYER::trade_status>(),
    record_custom("uniform_number", read_uniform_number, write_uniform_number),
    record_field<&PLAYER::roster_reserve_2>(),
    record_field<&PLAYER::draft_protected>(),
    record_custom("contract options", read_contract_options, write_contract_options),
    record_custom("contract years", read_contract_years, write_contract_years),
    record_field<&PLAYER::strategy_extra>(),
    record_padding<18>("reserved"),
};
} // namespace player_team_file_impl

bool PLAYER::put_to_team_file(DATA_DEVICE* device)
{
    using namespace player_team_file_impl;
    if (device == nullptr)
        return false;
    return write_record_fields(device, this, std::span<const RECORD_FIELD>(team_file_fields), TEAM_FILE_BLOCK_VERSION);
}

bool PLAYER::get_from_team_file(DATA_DEVICE* device, const TEAM* importing_club)
{
    using namespace player_team_file_impl;
    if (device == nullptr)
        return false;
    // The block goes into a scratch player first: only a whole block of one of the
    // importing club's own players reaches this one. A years byte of 0 keeps his
    // contract's years, so the scratch starts from them.
    PLAYER scratch;
    scratch.contract.years = contract.years;
    const std::span<const RECORD_FIELD> table(team_file_fields);
    if (!read_record_fields(device, &scratch, table, TEAM_FILE_BLOCK_VERSION) || device->has_failed())
        return false;
    if (!is_team_file_block_for_club(*this, scratch.team_id, scratch.organization_id, importing_club))
        return false;
    MESSAGE block;
    if (!write_record_fields(&block, &scratch, table, TEAM_FILE_BLOCK_VERSION))
        return false;
    block.set_position(0, false);
    return read_record_fields(&block, this, table, TEAM_FILE_BLOCK_VERSION) && !block.has_failed();
}
