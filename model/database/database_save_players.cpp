// players.dat and retired.dat. Retired players are most of a long game and stay in
// memory as summaries; their full records live in retired.dat. A save must never write
// a summary where a full record belongs, and must not read and rewrite thousands of
// retired players nobody touched: a retired player whose summary is unchanged since it
// was read keeps his record's bytes, and when none changed retired.dat is left alone.
#include <algorithm>
#include <cstring>
#include <vector>

#include "model/database/database.h"
#include "model/database/database_save_records.h"
#include "model/database/database_save_set.h"
#include "model/players/player.h"
#include "model/world/world_data_versions.h"
#include "platform/app_hooks.h"
#include "platform/data_file.h"

namespace database_save_players_impl
{
// A device that keeps a 64-bit hash and the length of what is written to it. Fields
// go through the window into a block that is hashed a word at a time when full: every
// retired player is fingerprinted at each open and save, so this must cost little more
// than writing his fields. Each step of the mix is a bijection of the state for a given
// word and one-to-one in the word for a given state, so two records of one length that
// differ in a single word never share a fingerprint.
class FINGERPRINT_DEVICE final : public DATA_DEVICE
{
  public:
    FINGERPRINT_DEVICE() { open_block(); }
    int32_t get_position() const override { return length + static_cast<int32_t>(window_next - block); }
    void set_position(int32_t, bool) override {}
    int32_t read(void*, int32_t) override { return 0; }
    int32_t write(const void* buffer, int32_t count) override
    {
        const uint8_t* bytes = static_cast<const uint8_t*>(buffer);
        int32_t left = count;
        while (left > 0)
        {
            const int32_t room = static_cast<int32_t>(write_end - window_next);
            const int32_t part = left < room ? left : room;
            std::memcpy(window_next, bytes, static_cast<size_t>(part));
            window_next += part;
            bytes += part;
            left -= part;
            if (window_next == write_end)
                mix_block();
        }
        return count;
    }
    uint64_t finish()
    {
        const int32_t pending = static_cast<int32_t>(window_next - block);
        const int32_t words = (pending + 7) / 8;
        std::memset(window_next, 0, static_cast<size_t>(words * 8 - pending));
        mix_words(words);
        length += pending;
        open_block();
        return mix(hash, static_cast<uint64_t>(length));
    }

  private:
    static constexpr int32_t block_bytes = 4096;
    static uint64_t mix(uint64_t state, uint64_t word)
    {
        state = (state ^ word) * 0x9e3779b97f4a7c15ull;
        return state ^ (state >> 29);
    }
    void mix_words(int32_t words)
    {
        for (int32_t i = 0; i < words; ++i)
        {
            uint64_t word;
            std::memcpy(&word, block + i * 8, 8);
            hash = mix(hash, word);
        }
    }
    void mix_block()
    {
        mix_words(block_bytes / 8);
        length += block_bytes;
        open_block();
    }
    void open_block()
    {
        window_next = block;
        write_end = block + block_bytes;
        read_end = block;
    }
    alignas(8) uint8_t block[block_bytes];
    uint64_t hash = 1469598103934665603ull;
    int32_t length = 0;
};

// Copies length bytes at offset of source to the position of target.
bool copy_record_bytes(DATA_FILE* source, int32_t offset, int32_t length, DATA_FILE* target)
{
    if (source == nullptr || offset <= 0 || length <= 0)
        return false;
    source->clear_failed();
    source->set_position(offset, false);
    uint8_t buffer[16384];
    while (length > 0)
    {
        const int32_t part = std::min<int32_t>(length, static_cast<int32_t>(sizeof(buffer)));
        if (!source->check_transfer(source->read(buffer, part), part))
            return false;
        if (!target->check_transfer(target->write(buffer, part), part))
            return false;
        length -= part;
    }
    return true;
}

DATABASE_RETIRED_ENTRY* find_entry(DATABASE_LOAD_STATE& state, const PLAYER* player)
{
    const int32_t slot = player->id - 1;
    if (slot < 0 || slot >= static_cast<int32_t>(state.retired.size()) || player->retired_record_offset == 0)
        return nullptr;
    DATABASE_RETIRED_ENTRY& entry = state.retired[slot];
    return entry.offset == player->retired_record_offset ? &entry : nullptr;
}

// What becomes of one retired player's record in a save.
struct RETIRED_PLAN
{
    PLAYER* player = nullptr;
    const DATABASE_RETIRED_ENTRY* source = nullptr; // copy these bytes; null: write him
    int32_t offset = 0;                             // in the new file
    int32_t length = 0;
    uint64_t fingerprint = 0; // of the player as memory holds him, when source is set
    // Of the player as the save leaves him (lists dropped), taken while he was written
    // and still in the processor's cache; valid when summary_taken is set.
    uint64_t summary_fingerprint = 0;
    bool summary_taken = false;
};

// After a save, each retired player's fingerprint as memory now holds him: the one
// taken while planning when nothing of him changed since, else taken anew (his record
// lists were just dropped). Fingerprinting tens of thousands of players twice per save
// would cost more than writing them.
void note_saved_fingerprints(DATABASE_LOAD_STATE& state, const std::vector<RETIRED_PLAN>& plans,
                             const std::vector<uint8_t>& lists_dropped)
{
    for (size_t i = 0; i < plans.size(); ++i)
        if (DATABASE_RETIRED_ENTRY* entry = find_entry(state, plans[i].player))
        {
            if (plans[i].source != nullptr && !lists_dropped[i])
                entry->fingerprint = plans[i].fingerprint;
            else if (plans[i].summary_taken)
                entry->fingerprint = plans[i].summary_fingerprint;
            else
                entry->fingerprint = fingerprint_player_record(plans[i].player);
        }
}
} // namespace database_save_players_impl

uint64_t fingerprint_player_record(PLAYER* player)
{
    database_save_players_impl::FINGERPRINT_DEVICE device;
    if (player == nullptr || !player->put_to_data_device(&device))
        return 0;
    return device.finish();
}

void note_retired_fingerprints(DATABASE* database)
{
    DATABASE_LOAD_STATE& state = get_database_load_state(database);
    for (int32_t i = 0; i < database->players.count; ++i)
    {
        PLAYER* player = static_cast<PLAYER*>(database->players.items[i]);
        if (player == nullptr || !player->retired)
            continue;
        if (DATABASE_RETIRED_ENTRY* entry = database_save_players_impl::find_entry(state, player))
            entry->fingerprint = fingerprint_player_record(player);
    }
}

bool DATABASE::save_players()
{
    using namespace database_save_players_impl;
    DATABASE_SAVER_SCOPE scope(this);
    if (scope.set == nullptr)
        return false;
    DATABASE_LOAD_STATE& state = get_database_load_state(this);
    APP_HOOKS& bar = app_hooks();

    // Sort the players into the two files, in id order.
    std::vector<PLAYER*> active;
    std::vector<RETIRED_PLAN> retired_plan;
    for (int32_t i = 0; i < players.count; ++i)
    {
        PLAYER* player = static_cast<PLAYER*>(players.items[i]);
        if (player == nullptr)
            continue;
        if (!player->retired)
        {
            // A player back from retirement may still be a summary: his lists must be
            // read before his record moves to players.dat.
            if (!player->records_loaded && player->retired_record_offset != 0 && !load_retired_player(player))
                return scope.end(false);
            active.push_back(player);
        }
        else
        {
            RETIRED_PLAN plan;
            plan.player = player;
            retired_plan.push_back(plan);
        }
    }

    // Decide for each retired player whether his stored bytes can be kept; a player
    // changed since he was read needs his full record in memory before retired.dat is
    // replaced, and when it cannot be read the save fails (the old file stays).
    const bool bytes_reusable = state.retired_version == PLAYER_DATA_VERSION && state.retired_swap == 0;
    bool keep_file = bytes_reusable && state.retired_file_current &&
                     state.retired_file_count == static_cast<int32_t>(retired_plan.size()) &&
                     state.retired_folder == scope.set->get_folder().path_text();
    for (RETIRED_PLAN& plan : retired_plan)
    {
        PLAYER* player = plan.player;
        const DATABASE_RETIRED_ENTRY* entry = find_entry(state, player);
        if (entry != nullptr && entry->unreadable)
            return scope.end(false);
        if (entry != nullptr && bytes_reusable)
        {
            plan.fingerprint = fingerprint_player_record(player);
            if (plan.fingerprint == entry->fingerprint)
            {
                plan.source = entry;
                continue;
            }
        }
        keep_file = false;
        if (!player->records_loaded && player->retired_record_offset != 0 && !load_retired_player(player))
            return scope.end(false);
    }
    bar.step_progress_bar();

    set_data_version(DATA_VERSION_PLAYERS, PLAYER_DATA_VERSION);
    DATA_FILE* file = scope.set->create("players.dat");
    if (file == nullptr)
        return scope.end(false);
    bool ok = write_dat_header(file, "players.dat", PLAYER_DATA_VERSION, static_cast<int32_t>(active.size()));
    for (size_t i = 0; ok && i < active.size(); ++i)
        ok = write_database_record(active[i], file);
    ok = scope.set->finish(file) && ok;
    if (!ok)
        return scope.end(false);
    bar.step_progress_bar();

    if (keep_file)
    {
        // Nothing in retired.dat changes; only the full records read meanwhile are
        // dropped again once the save is in place.
        scope.set->after_commit.push_back([this, retired_plan, active]() {
            for (PLAYER* player : active)
                player->retired_record_offset = 0;
            std::vector<uint8_t> dropped(retired_plan.size(), 0);
            for (size_t i = 0; i < retired_plan.size(); ++i)
                if (retired_plan[i].player->records_loaded)
                {
                    retired_plan[i].player->free_stats_records();
                    dropped[i] = 1;
                }
            note_saved_fingerprints(get_database_load_state(this), retired_plan, dropped);
        });
        return scope.end(true);
    }

    if (!retired_file && game_folder != nullptr)
        for (const RETIRED_PLAN& plan : retired_plan)
            if (plan.source != nullptr)
            {
                retired_file = game_folder->open_data_file("retired.dat", DATA_FILE_READ, DATA_FILE_MARKER);
                break;
            }
    file = scope.set->create("retired.dat");
    if (file == nullptr)
        return scope.end(false);
    ok = write_dat_header(file, "retired.dat", PLAYER_DATA_VERSION, static_cast<int32_t>(retired_plan.size()));
    for (size_t i = 0; ok && i < retired_plan.size(); ++i)
    {
        RETIRED_PLAN& plan = retired_plan[i];
        plan.offset = file->get_position();
        if (plan.source != nullptr)
            ok = copy_record_bytes(retired_file, plan.source->offset, plan.source->length, file);
        else
            ok = write_database_record(plan.player, file);
        // Nothing else of the save changes a player, and a change made after all the
        // same would only make the next save write him anew.
        if (ok && plan.player->records_loaded)
        {
            plan.summary_fingerprint = fingerprint_player_summary(plan.player);
            plan.summary_taken = true;
        }
        plan.length = file->get_position() - plan.offset;
    }
    ok = scope.set->finish(file) && ok;
    if (!ok)
        return scope.end(false);

    // Once the new files are in place every retired player's offset names his record
    // there and his record lists go back to disk.
    const std::string folder_path = scope.set->get_folder().path_text();
    scope.set->after_commit.push_back([this, retired_plan, active, folder_path]() {
        DATABASE_LOAD_STATE& after = get_database_load_state(this);
        close_data_file(retired_file);
        for (PLAYER* player : active)
            player->retired_record_offset = 0;
        after.retired.assign(static_cast<size_t>(players.count), DATABASE_RETIRED_ENTRY());
        std::vector<uint8_t> dropped(retired_plan.size(), 0);
        for (size_t i = 0; i < retired_plan.size(); ++i)
        {
            const RETIRED_PLAN& plan = retired_plan[i];
            dropped[i] = plan.player->records_loaded || plan.player->contract_offers.count > 0 ? 1 : 0;
            plan.player->retired_record_offset = plan.offset;
            plan.player->free_stats_records();
            const int32_t slot = plan.player->id - 1;
            if (slot >= 0 && slot < players.count)
            {
                after.retired[slot].offset = plan.offset;
                after.retired[slot].length = plan.length;
            }
        }
        after.retired_version = PLAYER_DATA_VERSION;
        after.retired_swap = 0;
        after.retired_file_current = true;
        after.retired_file_count = static_cast<int32_t>(retired_plan.size());
        after.retired_folder = folder_path;
        note_saved_fingerprints(after, retired_plan, dropped);
    });
    return scope.end(true);
}
