/*
 * Saves, loads and queries one season's record of a league. A single field table drives both
 * reading and writing, with custom callbacks for the parts that are not plain fields: the
 * per-sub-league totals and awards, the playoff fixtures and the copied structure. The team
 * queries walk that copied structure by index and look its team ids up in the open game, so they
 * give current team objects arranged as the season had them.
 */
#include "model/world/league_history.h"

#include "model/database/database.h"
#include "model/world/league.h"
#include "model/world/playoff_fixture.h"
#include "model/database/record_table.h"
#include "model/world/division.h"
#include "model/world/sub_league.h"
#include "platform/data_device.h"

namespace league_history_io
{
// The stored history record has one layout for every data version.
constexpr int32_t any_version = 0;

// Reads in exactly the order write_sub_league_block writes. For each sub-league that is three
// totals blocks, then 4 award ids, 10 fielder ids and 30 all-star ids, 44 longs in all. Nothing in
// the data labels these values, so a change to the order or to an array size here needs the same
// change in the writer and alters the stored layout.
bool read_sub_league_block(DATA_DEVICE* device, void* record, int32_t)
{
    LEAGUE_HISTORY* entry = static_cast<LEAGUE_HISTORY*>(record);
    for (int32_t s = 0; s < LEAGUE_HISTORY_SUB_LEAGUES; s++)
    {
        if (!entry->batting_totals[s].get_from_data_device(device) ||
            !entry->pitching_totals[s].get_from_data_device(device) ||
            !entry->fielding_totals[s].get_from_data_device(device))
        {
            // A failure stops the read at once and leaves the sub-leagues already read filled in,
            // so an entry is only complete when true comes back.
            device->mark_failed();
            return false;
        }
        if (!device->read_long(&entry->best_hitter_id[s]) ||
            !device->read_long(&entry->best_pitcher_id[s]) ||
            !device->read_long(&entry->best_rookie_id[s]) ||
            !device->read_long(&entry->custom_award_id[s]))
            return false;
        for (int32_t& id : entry->best_fielder_id[s])
            if (!device->read_long(&id))
                return false;
        for (int32_t& id : entry->all_stars[s])
            if (!device->read_long(&id))
                return false;
    }
    return true;
}

// Both sub-league slots are written even when the league has fewer, because the reader expects a
// fixed number of them.
bool write_sub_league_block(DATA_DEVICE* device, const void* record, int32_t)
{
    // The callback receives a const record, and the cast lets put_to_data_device be called on its
    // totals. The ids are only read.
    LEAGUE_HISTORY* entry = const_cast<LEAGUE_HISTORY*>(static_cast<const LEAGUE_HISTORY*>(record));
    for (int32_t s = 0; s < LEAGUE_HISTORY_SUB_LEAGUES; s++)
    {
        if (!entry->batting_totals[s].put_to_data_device(device) ||
            !entry->pitching_totals[s].put_to_data_device(device) ||
            !entry->fielding_totals[s].put_to_data_device(device))
        {
            device->mark_failed();
            return false;
        }
        if (!device->write_long(static_cast<uint32_t>(entry->best_hitter_id[s])) ||
            !device->write_long(static_cast<uint32_t>(entry->best_pitcher_id[s])) ||
            !device->write_long(static_cast<uint32_t>(entry->best_rookie_id[s])) ||
            !device->write_long(static_cast<uint32_t>(entry->custom_award_id[s])))
            return false;
        for (int32_t id : entry->best_fielder_id[s])
            if (!device->write_long(static_cast<uint32_t>(id)))
                return false;
        for (int32_t id : entry->all_stars[s])
            if (!device->write_long(static_cast<uint32_t>(id)))
                return false;
    }
    return true;
}

bool read_fixtures(DATA_DEVICE* device, void* record, int32_t)
{
    return read_playoff_fixture_list(device, &static_cast<LEAGUE_HISTORY*>(record)->playoff_fixtures);
}

bool write_fixtures(DATA_DEVICE* device, const void* record, int32_t)
{
    return write_playoff_fixture_list(device,
                                      &static_cast<const LEAGUE_HISTORY*>(record)->playoff_fixtures);
}

bool read_structure(DATA_DEVICE* device, void* record, int32_t)
{
    return read_sub_league_list(device, &static_cast<LEAGUE_HISTORY*>(record)->sub_leagues);
}

bool write_structure(DATA_DEVICE* device, const void* record, int32_t)
{
    return write_sub_league_list(device, &static_cast<const LEAGUE_HISTORY*>(record)->sub_leagues);
}

// Reading and writing share this table, so a field added here takes part in both. best_manager_id
// has no row and keeps whatever value the entry already had after a load.
constexpr RECORD_FIELD history_fields[] = {
    record_named_field<&LEAGUE_HISTORY::league_id>("league_id"),
    record_named_field<&LEAGUE_HISTORY::year>("year"),
    record_custom("sub_league_totals", read_sub_league_block, write_sub_league_block),
    record_nested_field<&LEAGUE_HISTORY::playoffs, &LEAGUE_PLAYOFFS::best_of>(),
    record_nested_field<&LEAGUE_HISTORY::playoffs, &LEAGUE_PLAYOFFS::round_names>(),
    record_nested_field<&LEAGUE_HISTORY::playoffs, &LEAGUE_PLAYOFFS::max_round>(),
    record_nested_field<&LEAGUE_HISTORY::playoffs, &LEAGUE_PLAYOFFS::play_off_mode>(),
    record_nested_field<&LEAGUE_HISTORY::playoffs, &LEAGUE_PLAYOFFS::round>(),
    record_nested_field<&LEAGUE_HISTORY::playoffs, &LEAGUE_PLAYOFFS::num_wild_cards>(),
    record_nested_field<&LEAGUE_HISTORY::playoffs, &LEAGUE_PLAYOFFS::split_season>(),
    record_nested_field<&LEAGUE_HISTORY::playoffs, &LEAGUE_PLAYOFFS::winner>(),
    record_nested_field<&LEAGUE_HISTORY::playoffs, &LEAGUE_PLAYOFFS::allstar_winner>(),
    record_nested_field<&LEAGUE_HISTORY::playoffs, &LEAGUE_PLAYOFFS::allstar_winner_homefield>(),
    record_custom("playoff_fixtures", read_fixtures, write_fixtures),
    record_custom("sub_leagues", read_structure, write_structure),
};
} // namespace league_history_io

LEAGUE_HISTORY::LEAGUE_HISTORY(int32_t id) : league_id(id)
{
    // Id 0 gives an entry with no structure, which needs no open game.
    if (league_id != 0)
        create_sub_league_entries();
}

LEAGUE_HISTORY::~LEAGUE_HISTORY()
{
    // Both arrays hold untyped pointers, so their elements are released through these typed
    // helpers. Sharing the elements with another entry would free them twice, which is why copying
    // is deleted.
    free_sub_league_list(&sub_leagues);
    free_playoff_fixture_list(&playoff_fixtures);
}

void LEAGUE_HISTORY::create_sub_league_entries()
{
    if (!db)
        return;
    LEAGUE* league = db->get_league(league_id);
    if (!league)
        return;
    copy_sub_leagues_from(league->sub_leagues);
}

// Appends to sub_leagues without clearing it, so a second call on the same entry would add the
// structure again. Each element is a copy owned by this entry, which leaves the source list and
// its owner untouched.
void LEAGUE_HISTORY::copy_sub_leagues_from(const PTRARRAY& source)
{
    for (int32_t s = 0; s < source.count; s++)
    {
        const SUB_LEAGUE* sub = static_cast<const SUB_LEAGUE*>(source.items[s]);
        // Empty slots are dropped, so later sub-leagues move down: a source of A, null, B gives A
        // at index 0 and B at index 1.
        if (!sub)
            continue;
        SUB_LEAGUE* copy = sub->make_copy();
        if (!copy)
            return;
        // Ownership passes to the array only when add succeeds; until then the copy has to be
        // deleted here. Copies added before a failure stay in place.
        if (!sub_leagues.add(copy))
        {
            delete copy;
            return;
        }
    }
}

bool LEAGUE_HISTORY::get_from_data_device(DATA_DEVICE* device)
{
    return read_record_fields(device, this, league_history_io::history_fields,
                              league_history_io::any_version);
}

bool LEAGUE_HISTORY::put_to_data_device(DATA_DEVICE* device)
{
    return write_record_fields(device, this, league_history_io::history_fields,
                               league_history_io::any_version);
}

void LEAGUE_HISTORY::get_division_teams(PTRARRAY* list, int32_t sub_league_index, int32_t division_index) const
{
    if (list == nullptr)
        return;
    list->clear();
    // The bounds test has to come before items is indexed below. It uses the count of copied
    // sub-leagues, not LEAGUE_HISTORY_SUB_LEAGUES.
    if (db == nullptr || sub_league_index < 0 || sub_league_index >= sub_leagues.count)
        return;
    const auto* sub_league = static_cast<const SUB_LEAGUE*>(sub_leagues.items[sub_league_index]);
    const DIVISION* division = sub_league != nullptr ? sub_league->get_division(division_index) : nullptr;
    // A null division ends the loop before its first step. Ids the game no longer resolves are
    // skipped, so the list can be shorter than the division's own team list.
    for (int32_t k = 0; division != nullptr && k < division->teams.count; ++k)
        if (TEAM* team = db->get_team(division->get_team_id(k)); team != nullptr)
            list->add(team);
}

void LEAGUE_HISTORY::get_sub_league_teams(PTRARRAY* list, int32_t sub_league_index) const
{
    if (list == nullptr)
        return;
    list->clear();
    if (sub_league_index < 0 || sub_league_index >= sub_leagues.count)
        return;
    const auto* sub_league = static_cast<const SUB_LEAGUE*>(sub_leagues.items[sub_league_index]);
    // A scratch list is needed because get_division_teams empties the list it is given; passing
    // the caller's list would keep only the last division. With divisions of 5 and 4 teams, all
    // found, the result holds the first five at 0 to 4 and the others at 5 to 8.
    PTRARRAY division(10);
    for (int32_t d = 0; sub_league != nullptr && d < sub_league->divisions.count; ++d)
    {
        get_division_teams(&division, sub_league_index, d);
        for (int32_t k = 0; k < division.count; ++k)
            list->add(division.items[k]);
    }
}
