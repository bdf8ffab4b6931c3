// players.dat and retired.dat. Retired players are most of a long game and stay in
// memory as summaries; their full records live in retired.dat. A save must never write
// a summary where a full record belongs, and must not read and rewrite thousands of
// retired players nobody touched: a retired player whose summary is unchanged since it
// was read keeps his record's bytes (with his age written in anew when he has aged), and
// when none changed retired.dat is left alone.
#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

#include "model/database/database.h"
#include "model/database/database_save_records.h"
#include "model/database/database_save_set.h"
#include "model/database/record_buffer_device.h"
#include "model/players/player.h"
#include "model/players/player_left_records.h"
#include "model/world/world_data_versions.h"
#include "platform/app_hooks.h"
#include "platform/data_file.h"
#include "util/parallel_work.h"

namespace database_save_players_impl
{
// A device that keeps a 64-bit hash and the length of what is written to it. Fields
// go through the window into a block that is hashed a word at a time when full: every
// retired player is fingerprinted at each open and save, so this must cost little more
// than writing his fields. Each step of the mix is a bijection of the state for a given
// word and one-to-one in the word for a given state, so two records of one length that
// differ in a single word never share a fingerprint. Words go round four lanes: one
// chain of multiplies would make every word wait for the one before it; the lanes are
// folded into one state at the end by the same one-to-one steps. The bytes of the
// person's age count as zeros: a retired man's record is kept for him as he ages, and
// the save writes his age into the copy (see DATABASE_RETIRED_ENTRY).
class FINGERPRINT_DEVICE final : public DATA_DEVICE
{
  public:
    FINGERPRINT_DEVICE()
    {
        const PERSON_STORED_PLACE age = get_person_stored_age_place();
        if (age.first >= 0)
        {
            mask_first = age.first;
            mask_end = age.first + age.width;
        }
        open_block();
    }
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
        const int32_t words = (pending + 31) / 32 * 4;
        std::memset(window_next, 0, static_cast<size_t>(words * 8 - pending));
        mask(pending);
        mix_words(words);
        length += pending;
        open_block();
        uint64_t state = 1469598103934665603ull;
        for (uint64_t lane : lanes)
            state = mix(state, lane);
        return mix(state, static_cast<uint64_t>(length));
    }

  private:
    static constexpr int32_t block_bytes = 4096;
    static uint64_t mix(uint64_t state, uint64_t word)
    {
        state = (state ^ word) * 0x9e3779b97f4a7c15ull;
        return state ^ (state >> 29);
    }
    // Word i of a block goes to lane i % 4; words come in fours (a block holds a multiple
    // of four, the last part is padded with zero words), so a word's lane is its place in
    // the whole record modulo four.
    void mix_words(int32_t words)
    {
        const size_t count = std::min(static_cast<size_t>(words), static_cast<size_t>(block_bytes / 8));
        for (size_t i = 0; i + 4 <= count; i += 4)
            for (size_t lane = 0; lane < 4; ++lane)
            {
                uint64_t word;
                std::memcpy(&word, block + (i + lane) * 8, 8);
                lanes[lane] = mix(lanes[lane], word);
            }
    }
    // Fields are written straight into the window as often as through write, so the
    // masked bytes are cleared in the block, once its first filled bytes are all there.
    void mask(int32_t filled)
    {
        const int32_t from = std::max(mask_first, length);
        const int32_t to = std::min(mask_end, length + filled);
        if (from < to)
            std::memset(block + (from - length), 0, static_cast<size_t>(to - from));
    }
    void mix_block()
    {
        mask(block_bytes);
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
    uint64_t lanes[4] = {1469598103934665603ull, 0x243f6a8885a308d3ull, 0x13198a2e03707344ull,
                         0xa4093822299f31d0ull};
    int32_t length = 0;
    // The stored bytes hashed as zeros: the age's, or none.
    int32_t mask_first = 0;
    int32_t mask_end = 0;
};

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
    bool new_age = false; // the copy takes his age as memory holds it in place of the stored one
    int32_t offset = 0;                             // in the new file
    int32_t length = 0;
    uint64_t fingerprint = 0; // of the player as memory holds him, when source is set
    // Of the player as the save leaves him (lists dropped), taken while he was written
    // and still in the processor's cache; valid when summary_taken is set.
    uint64_t summary_fingerprint = 0;
    bool summary_taken = false;
};

// Most bytes one copy of stored records takes at once: runs of untouched records are
// copied a run at a time (the buffer stays below the file's own, so that the write goes
// through it as any other), and a run longer than this is cut.
constexpr int32_t run_bytes_most = 262144;

// The plans from first on whose stored records lie back to back in the old file, as
// one save left them in id order: they can be copied together, up to run_bytes_most
// bytes (always at least the first).
size_t find_run_end(const std::vector<RETIRED_PLAN>& plans, size_t first, size_t end)
{
    const DATABASE_RETIRED_ENTRY* at = plans[first].source;
    int64_t bytes = at->length;
    size_t next = first + 1;
    for (; next < end; ++next)
    {
        const DATABASE_RETIRED_ENTRY* source = plans[next].source;
        if (source == nullptr || source->offset != at->offset + at->length || bytes + source->length > run_bytes_most)
            break;
        bytes += source->length;
        at = source;
    }
    return next;
}

// The stored records of plans [first, end), back to back in the old file (find_run_end),
// read in one piece and written in one piece, with the age of each man who aged written
// into his bytes; notes where each landed. Seeking, reading and writing once per run
// instead of three times per man keeps the yearly copy of every retired record (each
// one older) about the cost of its bytes.
bool copy_planned_run(DATA_FILE* source, std::vector<RETIRED_PLAN>& plans, size_t first, size_t end,
                      DATA_FILE* target, std::vector<uint8_t>& scratch, RECORD_BUFFER_DEVICE& age_bytes)
{
    const DATABASE_RETIRED_ENTRY& start = *plans[first].source;
    if (source == nullptr || start.offset <= 0)
        return false;
    int32_t total = 0;
    for (size_t i = first; i < end; ++i)
    {
        if (plans[i].source->length <= 0)
            return false;
        total += plans[i].source->length;
    }
    // Only ever grown: a vector cut down and grown again zeroes the bytes it takes back,
    // and the read overwrites them anyway.
    if (scratch.size() < static_cast<size_t>(total))
        scratch.resize(static_cast<size_t>(total));
    source->clear_failed();
    source->set_position(start.offset, false);
    if (!source->check_transfer(source->read(scratch.data(), total), total))
        return false;
    const PERSON_STORED_PLACE age = get_person_stored_age_place();
    const int32_t rest = age.first + age.width;
    const int32_t base = target->get_position();
    int32_t within = 0;
    for (size_t i = first; i < end; ++i)
    {
        RETIRED_PLAN& plan = plans[i];
        const int32_t length = plan.source->length;
        if (plan.new_age)
        {
            if (age.first <= 0 || length <= rest)
                return false;
            age_bytes.clear();
            if (!plan.player->put_age_to_data_device(&age_bytes) || age_bytes.get_size() != age.width)
                return false;
            std::memcpy(scratch.data() + within + age.first, age_bytes.get_data(), static_cast<size_t>(age.width));
        }
        plan.offset = base + within;
        plan.length = length;
        within += length;
    }
    return target->check_transfer(target->write(scratch.data(), total), total);
}

// Players fingerprinted or encoded by one worker at a time: enough that handing out the
// work costs nothing beside it, few enough that every worker gets a share.
constexpr int32_t players_per_piece = 64;
// Encoded pieces that may wait for the file: the workers run ahead of the writer by
// this much (a few megabytes), never by the whole file.
constexpr int32_t pieces_waiting = 32;

// After a save, each retired player's fingerprint as memory now holds him: the one
// taken while planning when nothing of him changed since, else taken anew (his record
// lists were just dropped). Fingerprinting tens of thousands of players twice per save
// would cost more than writing them. Each player is fingerprinted by one worker alone;
// the entries are distinct per player.
void note_saved_fingerprints(DATABASE_LOAD_STATE& state, const std::vector<RETIRED_PLAN>& plans,
                             const std::vector<uint8_t>& lists_dropped)
{
    std::vector<DATABASE_RETIRED_ENTRY*> entries(plans.size(), nullptr);
    for (size_t i = 0; i < plans.size(); ++i)
        entries[i] = find_entry(state, plans[i].player);
    run_in_parallel(static_cast<int32_t>(plans.size()), players_per_piece, [&](int32_t begin, int32_t end) {
        for (int32_t i = begin; i < end; ++i)
            if (DATABASE_RETIRED_ENTRY* entry = entries[static_cast<size_t>(i)])
            {
                const RETIRED_PLAN& plan = plans[static_cast<size_t>(i)];
                if (plan.source != nullptr && !lists_dropped[static_cast<size_t>(i)])
                    entry->fingerprint = plan.fingerprint;
                else if (plan.summary_taken)
                    entry->fingerprint = plan.summary_fingerprint;
                else
                    entry->fingerprint = fingerprint_player_record(plan.player);
            }
    });
}

// Drops the record lists of the players: each holds empty lists at once, and the
// records (a million of them after the first save of a large game built in memory) are
// freed on a helper thread once the save has returned. Freeing them from several
// threads at once only makes them queue for the allocator's lock.
void drop_stats_records(const std::vector<PLAYER*>& players)
{
    auto left = std::make_shared<PLAYER_LEFT_RECORDS>();
    for (PLAYER* player : players)
        player->leave_stats_records(*left);
    if (!left->empty())
        run_behind([left]() { left->free_all(); });
}

// What one worker encoded of a piece of players: their records back to back, and where
// each plan's bytes end (a plan copied from the old file adds none).
struct ENCODED_PIECE
{
    explicit ENCODED_PIECE(int32_t swap) : bytes(swap) {}
    RECORD_BUFFER_DEVICE bytes;
    std::vector<int32_t> ends;
};

// Writes the records of the plans to file in their order and notes in each plan where
// his record landed. A plan with a source has its stored bytes copied from old_file; every
// other player is encoded into memory on the helper threads (the saving thread lends a
// hand while it would wait) and written from there by the saving thread, the same bytes
// writing him to the file would give (without helpers he is written to the file itself). With take_summaries,
// a player whose lists are in memory is also fingerprinted as the save will leave him (lists dropped), on the
// worker, while he is still in its cache. Nothing else of the save changes a player, and a change made after
// all the same would only make the next save write him anew.
bool write_planned_records(DATA_FILE* file, DATA_FILE* old_file, std::vector<RETIRED_PLAN>& plans,
                           bool take_summaries)
{
    if (get_parallel_worker_count() <= 1)
    {
        // Nobody to hand the encoding to: each player goes straight into the file, as
        // encoding him aside first would only copy every byte once more.
        std::vector<uint8_t> scratch;
        RECORD_BUFFER_DEVICE age_bytes(file->get_swap());
        for (size_t i = 0; i < plans.size();)
        {
            const size_t end = plans[i].source != nullptr ? find_run_end(plans, i, plans.size()) : i + 1;
            if (plans[i].source != nullptr)
            {
                if (!copy_planned_run(old_file, plans, i, end, file, scratch, age_bytes))
                    return false;
            }
            else
            {
                RETIRED_PLAN& plan = plans[i];
                plan.offset = file->get_position();
                if (!write_database_record(plan.player, file))
                    return false;
                plan.length = file->get_position() - plan.offset;
            }
            for (; i < end; ++i)
                if (take_summaries && plans[i].player->records_loaded)
                {
                    plans[i].summary_fingerprint = fingerprint_player_summary(plans[i].player);
                    plans[i].summary_taken = true;
                }
        }
        return !file->has_failed();
    }
    const int32_t count = static_cast<int32_t>(plans.size());
    const int32_t pieces = (count + players_per_piece - 1) / players_per_piece;
    // A slot is made by the first piece that fills it; only one piece holds it at a time.
    std::vector<std::unique_ptr<ENCODED_PIECE>> slots(static_cast<size_t>(std::min(pieces, pieces_waiting)));
    const int32_t swap = file->get_swap();
    auto produce = [&](int32_t piece, int32_t slot) {
        std::unique_ptr<ENCODED_PIECE>& held = slots[static_cast<size_t>(slot)];
        if (!held)
            held = std::make_unique<ENCODED_PIECE>(swap);
        ENCODED_PIECE& out = *held;
        out.bytes.clear();
        out.ends.clear();
        const int32_t end = std::min(count, (piece + 1) * players_per_piece);
        for (int32_t i = piece * players_per_piece; i < end; ++i)
        {
            RETIRED_PLAN& plan = plans[static_cast<size_t>(i)];
            if (plan.source == nullptr && !write_database_record(plan.player, &out.bytes))
                return false;
            if (take_summaries && plan.player->records_loaded)
            {
                plan.summary_fingerprint = fingerprint_player_summary(plan.player);
                plan.summary_taken = true;
            }
            out.ends.push_back(out.bytes.get_size());
        }
        return true;
    };
    // Taken on the saving thread alone.
    std::vector<uint8_t> scratch;
    RECORD_BUFFER_DEVICE age_bytes(swap);
    auto consume = [&](int32_t piece, int32_t slot) {
        const ENCODED_PIECE& in = *slots[static_cast<size_t>(slot)];
        int32_t start = 0;
        const size_t first = static_cast<size_t>(piece) * players_per_piece;
        const size_t end = first + in.ends.size();
        for (size_t i = first; i < end;)
        {
            RETIRED_PLAN& plan = plans[i];
            if (plan.source != nullptr)
            {
                // A copied record adds no encoded bytes, so start stays where it is.
                const size_t run_end = find_run_end(plans, i, end);
                if (!copy_planned_run(old_file, plans, i, run_end, file, scratch, age_bytes))
                    return false;
                i = run_end;
                continue;
            }
            plan.offset = file->get_position();
            const int32_t bytes = in.ends[i - first] - start;
            if (!file->check_transfer(file->write(in.bytes.get_data() + start, bytes), bytes))
                return false;
            start = in.ends[i - first];
            plan.length = file->get_position() - plan.offset;
            ++i;
        }
        return !file->has_failed();
    };
    return run_ordered_in_parallel(pieces, static_cast<int32_t>(slots.size()), produce, consume);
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
    using namespace database_save_players_impl;
    DATABASE_LOAD_STATE& state = get_database_load_state(database);
    // Each worker fingerprints players of its own; every player has his own entry.
    run_in_parallel(database->players.count, players_per_piece, [&](int32_t begin, int32_t end) {
        for (int32_t i = begin; i < end; ++i)
        {
            PLAYER* player = static_cast<PLAYER*>(database->players.items[i]);
            if (player == nullptr || !player->retired)
                continue;
            if (DATABASE_RETIRED_ENTRY* entry = find_entry(state, player))
                entry->fingerprint = fingerprint_player_record(player);
        }
    });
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
    std::vector<const DATABASE_RETIRED_ENTRY*> entries(retired_plan.size(), nullptr);
    for (size_t i = 0; i < retired_plan.size(); ++i)
    {
        entries[i] = find_entry(state, retired_plan[i].player);
        if (entries[i] != nullptr && entries[i]->unreadable)
            return scope.end(false);
    }
    // The fingerprints are the bulk of the planning: taken on worker threads, each
    // player by one of them; reading back a changed player's lists stays on this one.
    if (bytes_reusable)
        run_in_parallel(static_cast<int32_t>(retired_plan.size()), players_per_piece, [&](int32_t begin, int32_t end) {
            for (int32_t i = begin; i < end; ++i)
                if (entries[static_cast<size_t>(i)] != nullptr)
                    retired_plan[static_cast<size_t>(i)].fingerprint =
                        fingerprint_player_record(retired_plan[static_cast<size_t>(i)].player);
        });
    for (size_t i = 0; i < retired_plan.size(); ++i)
    {
        RETIRED_PLAN& plan = retired_plan[i];
        PLAYER* player = plan.player;
        const DATABASE_RETIRED_ENTRY* entry = entries[i];
        if (entry != nullptr && bytes_reusable && plan.fingerprint == entry->fingerprint)
        {
            plan.source = entry;
            if (player->age != entry->stored_age)
            {
                plan.new_age = true;
                keep_file = false;
            }
            continue;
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
    if (ok)
    {
        std::vector<RETIRED_PLAN> active_plan(active.size());
        for (size_t i = 0; i < active.size(); ++i)
            active_plan[i].player = active[i];
        ok = write_planned_records(file, nullptr, active_plan, false);
    }
    ok = scope.set->finish(file) && ok;
    if (!ok)
        return scope.end(false);
    bar.step_progress_bar();

    if (keep_file)
    {
        // Nothing in retired.dat changes; only the full records read meanwhile are
        // dropped again once the save is in place.
        scope.set->keep("retired.dat");
        scope.set->after_commit.push_back([this, retired_plan, active]() {
            for (PLAYER* player : active)
                player->retired_record_offset = 0;
            std::vector<uint8_t> dropped(retired_plan.size(), 0);
            std::vector<PLAYER*> loaded;
            for (size_t i = 0; i < retired_plan.size(); ++i)
                if (retired_plan[i].player->records_loaded)
                {
                    loaded.push_back(retired_plan[i].player);
                    dropped[i] = 1;
                }
            drop_stats_records(loaded);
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
    ok = write_dat_header(file, "retired.dat", PLAYER_DATA_VERSION, static_cast<int32_t>(retired_plan.size())) &&
         write_planned_records(file, retired_file, retired_plan, true);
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
        std::vector<PLAYER*> written(retired_plan.size(), nullptr);
        for (size_t i = 0; i < retired_plan.size(); ++i)
        {
            const RETIRED_PLAN& plan = retired_plan[i];
            dropped[i] = plan.player->records_loaded || plan.player->contract_offers.count > 0 ? 1 : 0;
            plan.player->retired_record_offset = plan.offset;
            written[i] = plan.player;
            const int32_t slot = plan.player->id - 1;
            if (slot >= 0 && slot < players.count)
            {
                after.retired[slot].offset = plan.offset;
                after.retired[slot].length = plan.length;
                after.retired[slot].stored_age = plan.player->age;
            }
        }
        drop_stats_records(written);
        after.retired_version = PLAYER_DATA_VERSION;
        after.retired_swap = 0;
        after.retired_file_current = true;
        after.retired_file_count = static_cast<int32_t>(retired_plan.size());
        after.retired_folder = folder_path;
        note_saved_fingerprints(after, retired_plan, dropped);
    });
    return scope.end(true);
}
