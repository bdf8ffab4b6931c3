// players.dat and retired.dat, and the retired players' full records read on demand.
// A retired player is loaded as a summary (his record lists are skipped) with the
// offset of his record; the lists are read back when someone asks for him.
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "model/players/basic_batting_stats.h"
#include "model/players/basic_fielding_stats.h"
#include "model/players/basic_pitching_stats.h"
#include "model/database/database.h"
#include "model/database/database_save_records.h"
#include "model/database/database_save_set.h"
#include "model/people/person_comparators.h"
#include "model/players/player.h"
#include "model/world/league.h"
#include "model/world/world.h"
#include "model/world/world_data_versions.h"
#include "platform/app_hooks.h"
#include "platform/data_file.h"
#include "util/file_operations.h"
#include "util/folder_utilities.h"

namespace database_load_players_impl
{
// Player ids are slots + 1, and every gap below the largest id becomes a blank player
// (a few kilobytes each). A save of this version writes every slot, so its ids run
// without gaps; one of an earlier version left out the odd empty slot. The largest id
// is bounded by the records read: at most half as many blanks again, and a thousand
// for a small game, so a far id in an older save is refused before anything is
// allocated for it instead of filling gigabytes with blanks.
int64_t get_largest_player_id(int32_t records)
{
    return int64_t{records} + records / 2 + 1000;
}

// The record lists of a player, the ones the stored record holds.
constexpr PTRARRAY PLAYER::*stored_lists[] = {
    &PLAYER::yearly_batting_records,   &PLAYER::real_batting_records,     &PLAYER::neutral_batting_records,
    &PLAYER::game_batting_lines,       &PLAYER::batter_vs_pitcher_records, &PLAYER::plate_appearance_records,
    &PLAYER::yearly_pitching_records,  &PLAYER::real_pitching_records,    &PLAYER::neutral_pitching_records,
    &PLAYER::game_pitching_lines,      &PLAYER::yearly_fielding_records,  &PLAYER::real_fielding_records,
    &PLAYER::neutral_fielding_records, &PLAYER::awards,                   &PLAYER::streaks,
    &PLAYER::league_leaders,           &PLAYER::events,                   &PLAYER::scouting_reports,
};

void swap_lists(PTRARRAY& a, PTRARRAY& b)
{
    std::swap(a.items, b.items);
    std::swap(a.capacity, b.capacity);
    std::swap(a.count, b.count);
}

// Sorts the players read by id, stably. Each file is written in id order, so the usual
// case is two sorted runs (players.dat's, then retired.dat's), merged in one pass with
// the result the stable sort gives.
void sort_loaded_players(PTRARRAY& players, int32_t first_count)
{
    auto in_order = [&players](int32_t from, int32_t to) {
        for (int32_t i = from + 1; i < to; ++i)
            if (compare_persons_by_id(players.items[i - 1], players.items[i], 1) > 0)
                return false;
        return true;
    };
    if (first_count < 0 || first_count > players.count || !in_order(0, first_count) ||
        !in_order(first_count, players.count))
    {
        players.sort(&compare_persons_by_id, 1);
        return;
    }
    std::vector<void*> merged(static_cast<size_t>(players.count));
    std::merge(players.items, players.items + first_count, players.items + first_count,
               players.items + players.count, merged.begin(),
               [](const void* a, const void* b) { return compare_persons_by_id(a, b, 1) < 0; });
    std::copy(merged.begin(), merged.end(), players.items);
}

struct RETIRED_READ
{
    PLAYER* player;
    int32_t offset;
    int32_t length;
    int16_t age; // as his record holds it, before the load moves anything of him
};

// Opens a data file (marker mode) and reads its header or count as load_database does.
DATA_FILE* open_players_file(DATABASE* database, const char* name, int32_t* version, int32_t* count)
{
    *count = 0;
    *version = get_data_version(DATA_VERSION_PLAYERS);
    DATA_FILE* file = database->game_folder->open_data_file(name, DATA_FILE_READ, DATA_FILE_MARKER);
    if (file == nullptr)
        return nullptr;
    bool ok;
    if (get_database_load_state(database).headed_files)
    {
        int16_t byte_order = 0;
        ok = database->read_dat_header(file, name, version, count, &byte_order) &&
             *version <= get_newest_data_version(DATA_VERSION_PLAYERS);
        if (ok)
            set_data_version(DATA_VERSION_PLAYERS, *version);
    }
    else
        ok = file->read_long(count);
    if (ok && (*count < 0 || *count > file->get_size() - file->get_position()))
        ok = false;
    if (!ok)
        close_data_file(file);
    return file;
}
} // namespace database_load_players_impl

bool DATABASE::load_players()
{
    using namespace database_load_players_impl;
    free_players();
    close_data_file(retired_file);
    DATABASE_LOAD_STATE& state = get_database_load_state(this);
    state.retired.clear();
    state.retired_file_current = false;
    state.retired_file_count = 0;
    if (game_folder == nullptr)
        return false;

    int32_t version = 0;
    int32_t count = 0;
    DATA_FILE* file = open_players_file(this, "players.dat", &version, &count);
    if (file == nullptr)
        return false;
    bool ok = true;
    for (int32_t i = 0; ok && i < count; ++i)
    {
        PLAYER* player = new PLAYER();
        ok = player->get_from_data_device_version(file, version) && !file->has_failed() && players.add(player);
        if (!ok)
            delete player;
    }
    close_data_file(file);
    if (!ok)
        return false;
    const int32_t active_count = players.count;
    app_hooks().step_progress_bar();

    std::vector<RETIRED_READ> retired_read;
    int32_t retired_version = version;
    if (does_file_exist("retired.dat", *game_folder))
    {
        file = open_players_file(this, "retired.dat", &retired_version, &count);
        if (file == nullptr)
            return false;
        for (int32_t i = 0; ok && i < count; ++i)
        {
            PLAYER* player = new PLAYER();
            const int32_t offset = file->get_position();
            player->retired_load = 1;
            ok = player->get_from_data_device_version(file, retired_version) && !file->has_failed();
            player->retired_load = 0;
            if (ok && player->retired)
            {
                player->retired_record_offset = offset;
                player->contract_offers.free_all();
            }
            ok = ok && players.add(player);
            if (!ok)
                delete player;
            else
                retired_read.push_back({player, offset, file->get_position() - offset, player->age});
        }
        if (!ok)
        {
            close_data_file(file);
            return false;
        }
        retired_file = file;
        state.retired_version = retired_version;
        state.retired_swap = file->get_swap();
        state.retired_file_count = count;
    }

    // Slot = id - 1: sort by id and fill the gaps with blank players.
    const int64_t largest_id = get_largest_player_id(players.count);
    for (int32_t i = 0; i < players.count; ++i)
    {
        const PLAYER* player = static_cast<PLAYER*>(players.items[i]);
        if (player->id <= 0 || player->id > largest_id)
        {
            error_msgbox(("DATABASE::load_players - the player id " + std::to_string(player->id) +
                          " is outside 1 to " + std::to_string(largest_id) + " of a game of " +
                          std::to_string(players.count) + " player records")
                             .c_str());
            return false;
        }
    }
    sort_loaded_players(players, active_count);
    fill_player_id_gaps();
    for (int32_t i = 0; i < players.count; ++i)
        if (static_cast<PLAYER*>(players.items[i])->id != i + 1)
            return false; // two players with one id
    rebuild_active_players();
    pick_missing_ethnicities();
    compute_loaded_player_values();

    state.retired.assign(static_cast<size_t>(players.count), DATABASE_RETIRED_ENTRY());
    bool every_record_retired = true;
    for (const RETIRED_READ& read : retired_read)
    {
        if (!read.player->retired)
        {
            every_record_retired = false;
            continue;
        }
        DATABASE_RETIRED_ENTRY& entry = state.retired[read.player->id - 1];
        entry.offset = read.offset;
        entry.length = read.length;
        entry.stored_age = read.age;
    }
    state.retired_file_current = retired_file != nullptr && every_record_retired;
    state.retired_folder = game_folder->path_text();
    // Taken as read: whatever the rest of the load or the game changes in a retired
    // player's summary from here on makes the next save write him anew.
    note_retired_fingerprints(this);
    return true;
}

void DATABASE::compute_loaded_player_values()
{
    // Values read the open game's leagues and world settings; a game loaded aside keeps
    // the values it was saved with until it is opened.
    if (db != this)
        return;
    // A league keeps the scale it was saved with: the game measures it weekly, and a
    // scale measured anew here would make the reopened game another game (other grades,
    // popularity, starter checks) than the one saved. Only a league without a stored
    // scale (a file that never had one) is measured, before (grades and starter checks
    // read it) and again after the players' values are recomputed; the values are then
    // recomputed once more on the final scale, so the next opening changes nothing.
    std::vector<LEAGUE*> unmeasured;
    if (world != nullptr && WORLD::has_league_values_routine())
        for (int32_t i = 0; i < world->leagues.count; ++i)
        {
            LEAGUE* league = static_cast<LEAGUE*>(world->leagues.items[i]);
            if (league != nullptr && !league->deleted && league->league_values.count == 0)
                unmeasured.push_back(league);
        }
    const auto recompute_values = [this]() {
        for (int32_t i = 0; i < players.count; ++i)
        {
            PLAYER* player = static_cast<PLAYER*>(players.items[i]);
            // A retired player read as a summary keeps his stored values: his statistics
            // are not in memory, and reading them all back would undo the lazy load.
            if (player == nullptr || player->records_loaded == 0)
                continue;
            player->calculate_values(nullptr, nullptr, false, false);
            if (player->expectation == 0)
                player->calculate_expectation();
        }
    };
    for (LEAGUE* league : unmeasured)
        world->run_league_values_routine(league);
    recompute_values();
    if (unmeasured.empty())
        return;
    for (LEAGUE* league : unmeasured)
        world->run_league_values_routine(league);
    recompute_values();
}

uint64_t fingerprint_player_summary(PLAYER* player)
{
    using namespace database_load_players_impl;
    if (player == nullptr)
        return 0;
    // Lent to empty lists for the moment of the fingerprint, and given back whole.
    PTRARRAY held[std::size(stored_lists)];
    for (size_t i = 0; i < std::size(stored_lists); ++i)
        if (stored_lists[i] != &PLAYER::scouting_reports)
            swap_lists(player->*stored_lists[i], held[i]);
    const uint64_t fingerprint = fingerprint_player_record(player);
    for (size_t i = 0; i < std::size(stored_lists); ++i)
        if (stored_lists[i] != &PLAYER::scouting_reports)
            swap_lists(player->*stored_lists[i], held[i]);
    return fingerprint;
}

bool DATABASE::load_retired_player(PLAYER* player)
{
    using namespace database_load_players_impl;
    if (player == nullptr || player->retired_record_offset == 0 || game_folder == nullptr)
        return false;
    DATABASE_LOAD_STATE& state = get_database_load_state(this);
    DATABASE_RETIRED_ENTRY* entry = nullptr;
    const int32_t slot = player->id - 1;
    if (slot >= 0 && slot < static_cast<int32_t>(state.retired.size()) &&
        state.retired[slot].offset == player->retired_record_offset)
        entry = &state.retired[slot];
    // A record that failed once is not read again; the save refuses to replace it.
    if (entry != nullptr && entry->unreadable)
        return false;
    if (retired_file == nullptr)
    {
        retired_file = game_folder->open_data_file("retired.dat", DATA_FILE_READ, DATA_FILE_MARKER);
        if (retired_file == nullptr)
            return false;
    }
    // Whether memory still holds him as he was read or last saved: only then is the
    // full record the same as the bytes in the file.
    const bool unchanged = entry != nullptr && fingerprint_player_record(player) == entry->fingerprint;
    retired_file->clear_failed();
    retired_file->set_position(player->retired_record_offset, false);
    // The record goes into a scratch player first: only a whole read gives its lists
    // to the player, and his other fields stay as memory has them (changes made since
    // the game was loaded must not be undone).
    PLAYER scratch;
    const bool ok = retired_file->get_position() == player->retired_record_offset &&
                    scratch.get_from_data_device_version(retired_file, state.retired_version) &&
                    !retired_file->has_failed();
    if (!ok)
    {
        retired_file->clear_failed();
        if (entry != nullptr)
            entry->unreadable = 1;
        else if (slot >= 0)
        {
            if (slot >= static_cast<int32_t>(state.retired.size()))
                state.retired.resize(static_cast<size_t>(slot) + 1);
            state.retired[slot] = DATABASE_RETIRED_ENTRY();
            state.retired[slot].offset = player->retired_record_offset;
            state.retired[slot].unreadable = 1;
        }
        return false;
    }
    for (PTRARRAY PLAYER::*list : stored_lists)
        swap_lists(player->*list, scratch.*list);
    player->forget_kept_lists();
    player->records_loaded = 1;
    note_retired_records_read(player);
    if (unchanged)
        entry->fingerprint = fingerprint_player_record(player);
    return true;
}

bool DATABASE::release_retired_player(PLAYER* player)
{
    using namespace database_load_players_impl;
    if (player == nullptr || player->retired == 0 || player->retired_record_offset == 0 ||
        player->records_loaded == 0)
        return false;
    DATABASE_LOAD_STATE& state = get_database_load_state(this);
    const int32_t slot = player->id - 1;
    DATABASE_RETIRED_ENTRY* entry = nullptr;
    if (slot >= 0 && slot < static_cast<int32_t>(state.retired.size()) &&
        state.retired[slot].offset == player->retired_record_offset && !state.retired[slot].unreadable)
        entry = &state.retired[slot];
    if (entry == nullptr)
        return false;
    // His lists are as load_retired_player read them, so retired.dat keeps them. When
    // his whole record is as the file holds it, the summary's fingerprint stands for it
    // again; otherwise the entry keeps the old one, and the next save, seeing the change,
    // reads his lists back and writes him anew.
    const bool unchanged = fingerprint_player_record(player) == entry->fingerprint;
    player->free_stats_records();
    if (unchanged)
        entry->fingerprint = fingerprint_player_record(player);
    return true;
}

KWEL_STRING DATABASE::get_player_name(int32_t id, bool with_nick_name)
{
    PLAYER* player = get_player(id);
    if (player == nullptr)
        return KWEL_STRING(" ");
    return player->get_full_name(with_nick_name);
}
