#include "model/database/record_table.h"

#include <cstring>
#include <memory>
#include <mutex>
#include <unordered_map>
#include <vector>

// A player record has hundreds of fields, and a save or an open moves tens of thousands
// of players: calling a function of its own for each field costs more than moving the
// bytes. Plain members stored as themselves are therefore moved without those calls:
// the table's plan knows where each member lies in the record (learnt from the first
// record the table moves, the same for every record of its class) and how wide it is.
// In the machine's byte order a run of them is gathered into one block and written
// with one call (read likewise); a swapped device takes them one value at a time.
namespace record_table_impl
{
enum QUICK_KIND : uint8_t
{
    QUICK_NONE = 0, // through the field's own functions
    QUICK_BOOL,
    QUICK_1,
    QUICK_2,
    QUICK_4,
    QUICK_8,
};

struct QUICK_STEP
{
    QUICK_KIND kind = QUICK_NONE;
    int32_t offset = 0;
    int32_t count = 0;
};

// Consecutive stored fields of a table under one version, moved as one block of bytes
// when the device keeps the machine's byte order: byte i of the block is the byte at
// byte_map[i] / 2 of the record, a flag byte when byte_map[i] is odd.
struct QUICK_RUN
{
    int32_t first_field = 0;
    int32_t end_field = 0;
    int32_t first_byte = 0;
    int32_t bytes = 0;
};

// Bytes of a run's block that lie side by side in the record too, moved with one copy:
// `bytes` bytes from record_offset of the record at block_offset of the block. Flag
// bytes (bools) form segments of their own, since each is moved as 0 or 1.
struct QUICK_SEGMENT
{
    int32_t record_offset = 0;
    int32_t block_offset = 0;
    int32_t bytes = 0;
    bool flags = false;
};

// The segments of a run are grouped by how they are copied, so that each group is one
// tight loop: most are a single field of 2, 4 or 8 bytes.
enum SEGMENT_GROUP : int32_t
{
    SEGMENT_8 = 0,
    SEGMENT_4,
    SEGMENT_2,
    SEGMENT_1,
    SEGMENT_OTHER, // any other length
    SEGMENT_FLAGS,
    SEGMENT_GROUPS
};

SEGMENT_GROUP get_segment_group(const QUICK_SEGMENT& segment)
{
    if (segment.flags)
        return SEGMENT_FLAGS;
    switch (segment.bytes)
    {
    case 8: return SEGMENT_8;
    case 4: return SEGMENT_4;
    case 2: return SEGMENT_2;
    case 1: return SEGMENT_1;
    default: return SEGMENT_OTHER;
    }
}

// How a table moves under one data version: per field its quick step, and the table
// cut into runs (a field outside any run has first_field + 1 == end_field and bytes 0).
// The segments of run r lie from group_starts[r * SEGMENT_GROUPS] on, group by group:
// group g of run r ends where group g + 1 starts (the last where run r + 1 starts).
struct QUICK_PLAN
{
    std::vector<QUICK_STEP> steps;
    std::vector<QUICK_RUN> runs;
    std::vector<int32_t> byte_map;
    std::vector<QUICK_SEGMENT> segments;
    std::vector<int32_t> group_starts; // SEGMENT_GROUPS per run, and one past the last run
};

// A block never exceeds this; longer runs are cut at a field.
constexpr int32_t max_run_bytes = 2048;

QUICK_KIND get_quick_kind(const RECORD_FIELD& field)
{
    if (field.locate == nullptr)
        return QUICK_NONE;
    if (field.kind == RECORD_KIND_BOOL)
        return QUICK_BOOL;
    switch (field.stored_width)
    {
    case 1: return QUICK_1;
    case 2: return QUICK_2;
    case 4: return QUICK_4;
    case 8: return QUICK_8;
    default: return QUICK_NONE;
    }
}

int32_t get_step_bytes(const QUICK_STEP& step)
{
    static constexpr int32_t widths[] = {0, 1, 1, 2, 4, 8};
    return widths[step.kind] * step.count;
}

QUICK_PLAN make_plan(std::span<const RECORD_FIELD> table, void* record, int32_t version)
{
    QUICK_PLAN plan;
    plan.steps.resize(table.size());
    for (size_t i = 0; i < table.size(); ++i)
    {
        QUICK_STEP& step = plan.steps[i];
        step.kind = get_quick_kind(table[i]);
        if (step.kind == QUICK_NONE)
            continue;
        step.offset = static_cast<int32_t>(static_cast<uint8_t*>(table[i].locate(record)) -
                                           static_cast<uint8_t*>(record));
        step.count = table[i].element_count;
        if (get_step_bytes(step) > max_run_bytes)
            step.kind = QUICK_NONE; // moved by its own functions
    }
    const int32_t fields = static_cast<int32_t>(table.size());
    for (int32_t i = 0; i < fields;)
    {
        const RECORD_FIELD& field = table[i];
        const QUICK_STEP& step = plan.steps[i];
        if (!field.is_stored_in(version) || step.kind == QUICK_NONE)
        {
            // A field this version lacks does nothing unless it has an absent function.
            if (field.is_stored_in(version) || field.absent != nullptr)
                plan.runs.push_back({i, i + 1, 0, 0});
            ++i;
            continue;
        }
        QUICK_RUN run;
        run.first_field = i;
        run.first_byte = static_cast<int32_t>(plan.byte_map.size());
        for (; i < fields; ++i)
        {
            const QUICK_STEP& next = plan.steps[i];
            if (!table[i].is_stored_in(version))
            {
                if (table[i].absent != nullptr)
                    break;
                continue;
            }
            if (next.kind == QUICK_NONE || run.bytes + get_step_bytes(next) > max_run_bytes)
                break;
            const int32_t width = get_step_bytes(next) / next.count;
            for (int32_t element = 0; element < next.count; ++element)
                for (int32_t byte = 0; byte < width; ++byte)
                    plan.byte_map.push_back((next.offset + element * width + byte) * 2 +
                                            (next.kind == QUICK_BOOL ? 1 : 0));
            run.bytes += get_step_bytes(next);
        }
        run.end_field = i;
        plan.runs.push_back(run);
    }
    // The block of each run cut into segments where the record's bytes stop being
    // consecutive or the kind of byte changes, then grouped.
    for (const QUICK_RUN& run : plan.runs)
    {
        std::vector<QUICK_SEGMENT> cut;
        for (int32_t i = 0; i < run.bytes; ++i)
        {
            const int32_t at = plan.byte_map[static_cast<size_t>(run.first_byte + i)];
            const bool flag = (at & 1) != 0;
            if (!cut.empty() && cut.back().flags == flag && cut.back().record_offset + cut.back().bytes == at >> 1)
            {
                ++cut.back().bytes;
                continue;
            }
            cut.push_back({at >> 1, i, 1, flag});
        }
        for (int32_t group = 0; group < SEGMENT_GROUPS; ++group)
        {
            plan.group_starts.push_back(static_cast<int32_t>(plan.segments.size()));
            for (const QUICK_SEGMENT& segment : cut)
                if (get_segment_group(segment) == group)
                    plan.segments.push_back(segment);
        }
    }
    plan.group_starts.push_back(static_cast<int32_t>(plan.segments.size()));
    return plan;
}

// The plan of a table under a version, made on its first use. Tables are few and live
// as long as the program; the last ones used are remembered per thread, so the lock is
// rarely taken.
const QUICK_PLAN* find_plan(std::span<const RECORD_FIELD> table, void* record, int32_t version)
{
    // A prefix of a table starts where the table does: its size is part of the key.
    struct KEY
    {
        const RECORD_FIELD* table;
        size_t size;
        int32_t version;
        bool operator==(const KEY&) const = default;
    };
    struct KEY_HASH
    {
        size_t operator()(const KEY& key) const
        {
            return std::hash<const void*>()(key.table) ^ (static_cast<size_t>(key.version) * 0x9e3779b97f4a7c15ull) ^
                   (key.size * 0xc2b2ae3d27d4eb4full);
        }
    };
    // A player's record alone moves through ten tables, and a save's worker threads
    // move players side by side: each thread looks a few places along from the key's
    // own, so that tables sharing a place do not send every record to the lock.
    constexpr size_t remembered = 64;
    constexpr size_t looked_at = 4;
    thread_local KEY recent_keys[remembered] = {};
    thread_local const QUICK_PLAN* recent_plans[remembered] = {};
    thread_local size_t next_replaced = 0;
    const KEY key{table.data(), table.size(), version};
    // A player's statistics lines come in runs of one table (a season's batting lines,
    // then its fielding lines, ...): the table just used is asked first, unhashed.
    thread_local KEY last_key = {};
    thread_local const QUICK_PLAN* last_plan = nullptr;
    if (last_plan != nullptr && last_key == key)
        return last_plan;
    const size_t home = KEY_HASH()(key) / 8 % remembered;
    for (size_t i = 0; i < looked_at; ++i)
    {
        const size_t slot = (home + i) % remembered;
        if (recent_keys[slot] == key && recent_plans[slot] != nullptr)
        {
            last_key = key;
            last_plan = recent_plans[slot];
            return last_plan;
        }
    }
    static std::mutex lock;
    static std::unordered_map<KEY, std::unique_ptr<QUICK_PLAN>, KEY_HASH> plans;
    std::lock_guard<std::mutex> guard(lock);
    std::unique_ptr<QUICK_PLAN>& plan = plans[key];
    // A plan once made stays for the program's life: other threads may hold it.
    if (!plan)
        plan = std::make_unique<QUICK_PLAN>(make_plan(table, record, version));
    size_t slot = (home + next_replaced++ % looked_at) % remembered;
    for (size_t i = 0; i < looked_at; ++i)
        if (recent_plans[(home + i) % remembered] == nullptr)
        {
            slot = (home + i) % remembered;
            break;
        }
    recent_keys[slot] = key;
    recent_plans[slot] = plan.get();
    last_key = key;
    last_plan = plan.get();
    return plan.get();
}

template <typename T> bool read_quick(DATA_DEVICE* device, uint8_t* at, int32_t count)
{
    for (int32_t i = 0; i < count; ++i, at += sizeof(T))
    {
        T value;
        bool ok;
        if constexpr (sizeof(T) == 1)
            ok = device->read_byte(&value);
        else if constexpr (sizeof(T) == 2)
            ok = device->read_short(&value);
        else if constexpr (sizeof(T) == 4)
            ok = device->read_long(&value);
        else
            ok = device->read_int64(&value);
        if (!ok)
            return false;
        std::memcpy(at, &value, sizeof(T));
    }
    return true;
}

template <typename T> bool write_quick(DATA_DEVICE* device, const uint8_t* at, int32_t count)
{
    for (int32_t i = 0; i < count; ++i, at += sizeof(T))
    {
        T value;
        std::memcpy(&value, at, sizeof(T));
        bool ok;
        if constexpr (sizeof(T) == 1)
            ok = device->write_byte(value);
        else if constexpr (sizeof(T) == 2)
            ok = device->write_short(value);
        else if constexpr (sizeof(T) == 4)
            ok = device->write_long(value);
        else
            ok = device->write_int64(value);
        if (!ok)
            return false;
    }
    return true;
}

// A stored flag byte: any non-zero byte reads as true, and true is written as 1.
bool read_quick_bools(DATA_DEVICE* device, uint8_t* at, int32_t count)
{
    for (int32_t i = 0; i < count; ++i)
    {
        bool value = false;
        if (!device->read_byte(&value))
            return false;
        reinterpret_cast<bool*>(at)[i] = value;
    }
    return true;
}

bool write_quick_bools(DATA_DEVICE* device, const uint8_t* at, int32_t count)
{
    for (int32_t i = 0; i < count; ++i)
        if (!device->write_byte(static_cast<uint8_t>(reinterpret_cast<const bool*>(at)[i] ? 1 : 0)))
            return false;
    return true;
}

// Copies the segments of a run between a record and its block: into the block when
// to_block, else out of it. Each group's copies have one length known to the compiler.
template <bool to_block> void move_segments(const QUICK_PLAN& plan, size_t run_index, uint8_t* record, uint8_t* block)
{
    const int32_t* starts = plan.group_starts.data() + run_index * SEGMENT_GROUPS;
    const QUICK_SEGMENT* segments = plan.segments.data();
    auto copy_group = [&]<size_t WIDTH>(int32_t group) {
        for (int32_t i = starts[group]; i < starts[group + 1]; ++i)
        {
            const QUICK_SEGMENT& segment = segments[i];
            if constexpr (to_block)
                std::memcpy(block + segment.block_offset, record + segment.record_offset, WIDTH);
            else
                std::memcpy(record + segment.record_offset, block + segment.block_offset, WIDTH);
        }
    };
    copy_group.template operator()<8>(SEGMENT_8);
    copy_group.template operator()<4>(SEGMENT_4);
    copy_group.template operator()<2>(SEGMENT_2);
    copy_group.template operator()<1>(SEGMENT_1);
    for (int32_t i = starts[SEGMENT_OTHER]; i < starts[SEGMENT_FLAGS]; ++i)
    {
        const QUICK_SEGMENT& segment = segments[i];
        if constexpr (to_block)
            std::memcpy(block + segment.block_offset, record + segment.record_offset, static_cast<size_t>(segment.bytes));
        else
            std::memcpy(record + segment.record_offset, block + segment.block_offset, static_cast<size_t>(segment.bytes));
    }
    for (int32_t i = starts[SEGMENT_FLAGS]; i < starts[SEGMENT_GROUPS]; ++i)
    {
        const QUICK_SEGMENT& segment = segments[i];
        for (int32_t b = 0; b < segment.bytes; ++b)
        {
            if constexpr (to_block)
                block[segment.block_offset + b] = static_cast<uint8_t>(record[segment.record_offset + b] != 0);
            else
                record[segment.record_offset + b] = static_cast<uint8_t>(block[segment.block_offset + b] != 0);
        }
    }
}

bool read_step(DATA_DEVICE* device, const QUICK_STEP& step, void* record)
{
    uint8_t* at = static_cast<uint8_t*>(record) + step.offset;
    switch (step.kind)
    {
    case QUICK_BOOL: return read_quick_bools(device, at, step.count);
    case QUICK_1: return read_quick<uint8_t>(device, at, step.count);
    case QUICK_2: return read_quick<uint16_t>(device, at, step.count);
    case QUICK_4: return read_quick<uint32_t>(device, at, step.count);
    case QUICK_8: return read_quick<uint64_t>(device, at, step.count);
    default: return false;
    }
}

bool write_step(DATA_DEVICE* device, const QUICK_STEP& step, const void* record)
{
    const uint8_t* at = static_cast<const uint8_t*>(record) + step.offset;
    switch (step.kind)
    {
    case QUICK_BOOL: return write_quick_bools(device, at, step.count);
    case QUICK_1: return write_quick<uint8_t>(device, at, step.count);
    case QUICK_2: return write_quick<uint16_t>(device, at, step.count);
    case QUICK_4: return write_quick<uint32_t>(device, at, step.count);
    case QUICK_8: return write_quick<uint64_t>(device, at, step.count);
    default: return false;
    }
}
} // namespace record_table_impl

namespace record_table_impl
{
// Fields first_field .. end_field - 1 one at a time.
bool read_fields(DATA_DEVICE* device, void* record, std::span<const RECORD_FIELD> table, const QUICK_PLAN& plan,
                 int32_t first_field, int32_t end_field, int32_t version)
{
    for (int32_t i = first_field; i < end_field; ++i)
    {
        const RECORD_FIELD& field = table[i];
        if (!field.is_stored_in(version))
        {
            if (field.absent)
                field.absent(record);
            continue;
        }
        const bool ok = plan.steps[i].kind != QUICK_NONE ? read_step(device, plan.steps[i], record)
                                                         : field.read && field.read(device, record, version);
        if (!ok)
        {
            device->mark_failed();
            return false;
        }
    }
    return true;
}

bool write_fields(DATA_DEVICE* device, const void* record, std::span<const RECORD_FIELD> table,
                  const QUICK_PLAN& plan, int32_t first_field, int32_t end_field, int32_t version)
{
    for (int32_t i = first_field; i < end_field; ++i)
    {
        const RECORD_FIELD& field = table[i];
        if (!field.is_stored_in(version))
            continue;
        const bool ok = plan.steps[i].kind != QUICK_NONE ? write_step(device, plan.steps[i], record)
                                                         : field.write && field.write(device, record, version);
        if (!ok)
        {
            device->mark_failed();
            return false;
        }
    }
    return true;
}

// A whole run in one read. Should it fall short, the values it holds whole keep what
// was read, element by element, as field-by-field reading would have left them, and
// the read fails.
// A whole run in one read, straight from the device's window when it holds the run.
// Should the read fall short, the values it holds whole keep what was read, element by
// element, as field-by-field reading would have left them, and the read fails.
bool read_run(DATA_DEVICE* device, void* record, std::span<const RECORD_FIELD> table, const QUICK_PLAN& plan,
              size_t run_index, int32_t version)
{
    const QUICK_RUN& run = plan.runs[run_index];
    uint8_t* target = static_cast<uint8_t*>(record);
    if (const uint8_t* in = device->claim_read_window(run.bytes))
    {
        move_segments<false>(plan, run_index, target, const_cast<uint8_t*>(in));
        return true;
    }
    uint8_t block[max_run_bytes];
    const int32_t got = device->read(block, run.bytes);
    if (got == run.bytes)
    {
        move_segments<false>(plan, run_index, target, block);
        return true;
    }
    // Only the values read whole are taken, element by element.
    int32_t whole = 0;
    for (int32_t i = run.first_field; i < run.end_field; ++i)
    {
        const QUICK_STEP& step = plan.steps[i];
        if (!table[i].is_stored_in(version))
            continue;
        const int32_t width = get_step_bytes(step) / step.count;
        int32_t element = 0;
        for (; element < step.count && whole + width <= got; ++element)
            whole += width;
        if (element < step.count)
            break;
    }
    const int32_t* map = plan.byte_map.data() + run.first_byte;
    for (int32_t i = 0; i < whole; ++i)
    {
        const int32_t at = map[i];
        target[at >> 1] = (at & 1) != 0 ? static_cast<uint8_t>(block[i] != 0) : block[i];
    }
    device->mark_failed();
    return false;
}

// A whole run in one write, gathered straight into the device's window when it has room.
bool write_run(DATA_DEVICE* device, const void* record, const QUICK_PLAN& plan, size_t run_index)
{
    const QUICK_RUN& run = plan.runs[run_index];
    // The record is only read from.
    uint8_t* source = static_cast<uint8_t*>(const_cast<void*>(record));
    if (uint8_t* out = device->claim_write_window(run.bytes))
    {
        move_segments<true>(plan, run_index, source, out);
        return true;
    }
    uint8_t block[max_run_bytes];
    move_segments<true>(plan, run_index, source, block);
    return device->check_transfer(device->write(block, run.bytes), run.bytes);
}
} // namespace record_table_impl

bool read_record_fields(DATA_DEVICE* device, void* record, std::span<const RECORD_FIELD> table,
                        int32_t version)
{
    using namespace record_table_impl;
    if (!device || !record)
        return false;
    const QUICK_PLAN& plan = *find_plan(table, record, version);
    // Blocks hold the machine's byte order; a swapped file goes field by field.
    if (device->get_swap() != 0)
        return read_fields(device, record, table, plan, 0, static_cast<int32_t>(table.size()), version);
    for (size_t r = 0; r < plan.runs.size(); ++r)
    {
        const QUICK_RUN& run = plan.runs[r];
        const bool ok = run.bytes > 0 ? read_run(device, record, table, plan, r, version)
                                      : read_fields(device, record, table, plan, run.first_field, run.end_field, version);
        if (!ok)
            return false;
    }
    return true;
}

bool write_record_fields(DATA_DEVICE* device, const void* record,
                         std::span<const RECORD_FIELD> table, int32_t version)
{
    using namespace record_table_impl;
    if (!device || !record)
        return false;
    // The plan is only read from: learning where members lie changes nothing.
    const QUICK_PLAN& plan = *find_plan(table, const_cast<void*>(record), version);
    if (device->get_swap() != 0)
        return write_fields(device, record, table, plan, 0, static_cast<int32_t>(table.size()), version);
    for (size_t r = 0; r < plan.runs.size(); ++r)
    {
        const QUICK_RUN& run = plan.runs[r];
        const bool ok = run.bytes > 0 ? write_run(device, record, plan, r)
                                      : write_fields(device, record, table, plan, run.first_field, run.end_field, version);
        if (!ok)
        {
            device->mark_failed();
            return false;
        }
    }
    return true;
}

int32_t get_record_fixed_size(std::span<const RECORD_FIELD> table, int32_t version)
{
    int32_t total = 0;
    for (const RECORD_FIELD& field : table)
        if (field.is_stored_in(version))
            total += field.stored_width * field.element_count;
    return total;
}

namespace record_table_impl
{
bool read_padding(DATA_DEVICE* device, int32_t count)
{
    uint8_t bytes[64];
    if (count < 0 || count > 64)
        return false;
    return device->check_transfer(device->read(bytes, count), count);
}

bool write_padding(DATA_DEVICE* device, int32_t count)
{
    const uint8_t zeros[64] = {};
    if (count < 0 || count > 64)
        return false;
    return device->check_transfer(device->write(zeros, count), count);
}
} // namespace record_table_impl

int32_t get_device_bytes_left(DATA_DEVICE* device)
{
    return device ? device->get_bytes_left() : 0;
}

bool read_record_count(DATA_DEVICE* device, int32_t* count, int32_t maximum,
                       int32_t min_record_bytes)
{
    *count = 0;
    int32_t stored = 0;
    if (!device || !device->read_long(&stored))
        return false;
    if (stored < 0 || stored > maximum)
    {
        device->mark_failed();
        return false;
    }
    if (min_record_bytes > 0 && stored > 0)
    {
        int64_t needed = static_cast<int64_t>(stored) * min_record_bytes;
        if (needed > get_device_bytes_left(device))
        {
            device->mark_failed();
            return false;
        }
    }
    *count = stored;
    return true;
}
