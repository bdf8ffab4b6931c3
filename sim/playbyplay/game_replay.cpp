// The replay records and the replay file: written field by field in one fixed order,
// read back with every count and length bounded, refused whole when anything fails.
#include "sim/playbyplay/game_replay.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>
#include <fcntl.h>
#include <unistd.h>

#include "platform/data_device.h"
#include "platform/data_file.h"
#include "platform/folder.h"
#include "sim/playbyplay/game_pbp.h"
#include "sim/playbyplay/game_pbp_sound.h"
#include "util/log_file.h"

namespace game_replay_impl
{
REPLAY_WRITE_FAULT installed_fault = nullptr;

bool fails(REPLAY_WRITE_STEP step) { return installed_fault != nullptr && installed_fault(step); }

// Replay files are little-endian whatever the machine: the device swaps on a big-endian
// one.
constexpr int32_t FILE_SWAP = __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__ ? 0 : 1;

bool put_text(DATA_DEVICE* device, const char* text)
{
    const auto length = static_cast<int32_t>(std::strlen(text));
    if (!device->write_long(static_cast<uint32_t>(length)))
        return false;
    return length == 0 || device->check_transfer(device->write(text, length), length);
}

bool put_text(DATA_DEVICE* device, const KWEL_STRING& text) { return put_text(device, text.c_str()); }

// A stored text of at most cap bytes and no more than the bytes left.
bool get_text(DATA_DEVICE* device, KWEL_STRING& text, int32_t cap)
{
    text.assign("");
    int32_t length = 0;
    if (!device->read_long(&length))
        return false;
    if (length < 0 || length > cap || length > device->get_bytes_left())
    {
        device->mark_failed();
        return false;
    }
    if (length == 0)
        return true;
    std::string bytes(static_cast<size_t>(length), '\0');
    if (!device->check_transfer(device->read(bytes.data(), length), length))
        return false;
    // A NUL inside the stored text would cut it short; the text keeps what it can show.
    text.assign(bytes.c_str());
    return true;
}

// A stored count of at most cap items of at least min_bytes each.
bool get_count(DATA_DEVICE* device, int32_t* count, int32_t cap, int32_t min_bytes)
{
    if (!device->read_long(count))
        return false;
    if (*count < 0 || *count > cap || static_cast<int64_t>(*count) * min_bytes > device->get_bytes_left())
    {
        device->mark_failed();
        return false;
    }
    return true;
}

// Byte runs move as one block: a replay has some 60 of them per pitch.
bool put_bytes(DATA_DEVICE* device, const uint8_t* bytes, int32_t count)
{
    if (uint8_t* place = device->claim_write_window(count); place != nullptr)
    {
        std::memcpy(place, bytes, static_cast<size_t>(count));
        return true;
    }
    return device->check_transfer(device->write(bytes, count), count);
}

bool get_bytes(DATA_DEVICE* device, uint8_t* bytes, int32_t count)
{
    if (const uint8_t* place = device->claim_read_window(count); place != nullptr)
    {
        std::memcpy(bytes, place, static_cast<size_t>(count));
        return true;
    }
    return device->check_transfer(device->read(bytes, count), count);
}

bool get_texts(DATA_DEVICE* device, KWEL_STRING* texts, int32_t count)
{
    for (int32_t i = 0; i < count; ++i)
        if (!get_text(device, texts[i], REPLAY_MAX_TEXT))
            return false;
    return true;
}

// The least stored sizes: a line is its text length and its cue count, a cue three
// values, an entry everything but its texts' bytes and its lines.
constexpr int32_t LINE_MIN_BYTES = 8;
constexpr int32_t CUE_BYTES = 12;
constexpr int32_t ENTRY_MIN_BYTES = 2 + 4 + 3 + (REPLAY_FIELDER_SLOTS + REPLAY_LINEUP_SLOTS + 3) * 4 +
                                    (REPLAY_FIELDER_SLOTS + REPLAY_LINEUP_SLOTS + 3) * 4 + REPLAY_LINEUP_SLOTS +
                                    12 + 2 * REPLAY_LINE_SCORE_INNINGS + REPLAY_RESERVED_BYTES + 4;

void delete_lines(PTRARRAY& lines)
{
    for (int32_t i = 0; i < lines.count; ++i)
        delete static_cast<GAME_PBP*>(lines.items[i]);
    lines.free_all();
}

// The bytes of a written temporary reach the disk before the rename makes them the file.
bool sync_file(const FOLDER& folder, const char* name)
{
    const int fd = ::open(folder.get_path(name), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool ok = ::fsync(fd) == 0 || errno == EINVAL;
    ::close(fd);
    return ok;
}
} // namespace game_replay_impl

REPLAY_WRITE_FAULT install_replay_write_fault(REPLAY_WRITE_FAULT fault)
{
    REPLAY_WRITE_FAULT before = game_replay_impl::installed_fault;
    game_replay_impl::installed_fault = fault;
    return before;
}

bool put_pbp_line_to_data_device(const GAME_PBP& line, DATA_DEVICE* device)
{
    using namespace game_replay_impl;
    if (!put_text(device, line.text) || !device->write_long(static_cast<uint32_t>(line.sound_cues.count)))
        return false;
    for (int32_t i = 0; i < line.sound_cues.count; ++i)
    {
        const auto* cue = static_cast<const GAME_PBP_SOUND*>(line.sound_cues.items[i]);
        const int32_t values[3] = {cue != nullptr ? cue->category : 0, cue != nullptr ? cue->volume : 0,
                                   cue != nullptr ? cue->excitement : 0};
        if (!device->write_longs(values, 3))
            return false;
    }
    return true;
}

bool get_pbp_line_from_data_device(GAME_PBP& line, DATA_DEVICE* device)
{
    using namespace game_replay_impl;
    int32_t count = 0;
    if (!get_text(device, line.text, REPLAY_MAX_TEXT) || !get_count(device, &count, REPLAY_MAX_CUES, CUE_BYTES))
        return false;
    for (int32_t i = 0; i < count; ++i)
    {
        int32_t values[3] = {};
        if (!device->read_longs(values, 3))
            return false;
        auto* cue = new GAME_PBP_SOUND();
        cue->category = values[0];
        cue->volume = values[1];
        cue->excitement = values[2];
        if (!line.sound_cues.add(cue))
        {
            delete cue;
            device->mark_failed();
            return false;
        }
    }
    return true;
}

namespace game_replay_impl
{
// An entry is laid out in memory as the file holds it (fixed little-endian values) and
// moved to the device as one block: a game's replay holds some 300 entries of 22 names,
// 25 ids and 60-odd other fields each, which one transfer a field made the costliest part
// of telling a game. The entry's size is summed first, then its bytes are stored in one
// run without a check each.
class ENTRY_BYTES
{
  public:
    // The next count bytes of the block (which grows as needed); clear() starts over.
    uint8_t* room(size_t count)
    {
        if (bytes.size() - used < count) [[unlikely]]
            grow(count);
        uint8_t* at = bytes.data() + used;
        used += count;
        return at;
    }
    void clear() { used = 0; }
    bool move_to(DATA_DEVICE* device) const
    {
        return used == 0 || game_replay_impl::put_bytes(device, bytes.data(), static_cast<int32_t>(used));
    }
    // Lengths of the texts of the entry being stored, found once.
    std::vector<size_t> line_lengths;

  private:
    void grow(size_t count) { bytes.resize(std::max(2 * bytes.size(), used + count + 4096)); }
    std::vector<uint8_t> bytes;
    size_t used = 0;
};

inline void store_bytes(uint8_t*& at, const uint8_t* from, size_t count)
{
    std::memcpy(at, from, count);
    at += count;
}
inline void store_short(uint8_t*& at, uint16_t value)
{
    at[0] = static_cast<uint8_t>(value & 0xFF);
    at[1] = static_cast<uint8_t>(value >> 8);
    at += 2;
}
inline void store_long(uint8_t*& at, uint32_t value)
{
    at[0] = static_cast<uint8_t>(value & 0xFF);
    at[1] = static_cast<uint8_t>((value >> 8) & 0xFF);
    at[2] = static_cast<uint8_t>((value >> 16) & 0xFF);
    at[3] = static_cast<uint8_t>(value >> 24);
    at += 4;
}
inline void store_longs(uint8_t*& at, const int32_t* values, int32_t count)
{
    for (int32_t i = 0; i < count; ++i)
        store_long(at, static_cast<uint32_t>(values[i]));
}
inline void store_text(uint8_t*& at, const char* text, size_t length)
{
    store_long(at, static_cast<uint32_t>(length));
    std::memcpy(at, text, length);
    at += length;
}

// The names of an entry's places: the same players stand in the same places pitch after
// pitch, so the last name found for each place is kept with its length.
struct SLOT_NAMES
{
    static constexpr int32_t SLOTS = REPLAY_FIELDER_SLOTS + REPLAY_LINEUP_SLOTS + 3;
    int32_t ids[SLOTS] = {};
    const char* texts[SLOTS] = {};
    size_t lengths[SLOTS] = {};
    bool kept[SLOTS] = {}; // the name is the table's name of ids[slot]
    // The stored names of the fielders and the batters of the last entry, which the next
    // entry mostly repeats byte for byte.
    std::vector<uint8_t> fielders_and_batters;
    bool repeatable = false;
};

void put_entry(ENTRY_BYTES& out, const GAME_REPLAY_ENTRY& entry, const GAME_REPLAY* names, SLOT_NAMES& last)
{
    constexpr int32_t SLOTS = SLOT_NAMES::SLOTS;
    // The places in the file's order: the fielders, the batters, the runners.
    const KWEL_STRING* slot_texts[SLOTS];
    const int32_t* slot_ids[SLOTS];
    for (int32_t i = 0; i < REPLAY_FIELDER_SLOTS; ++i)
    {
        slot_texts[i] = &entry.fielder_names[i];
        slot_ids[i] = &entry.fielder_ids[i];
    }
    for (int32_t i = 0; i < REPLAY_LINEUP_SLOTS; ++i)
    {
        slot_texts[REPLAY_FIELDER_SLOTS + i] = &entry.batter_names[i];
        slot_ids[REPLAY_FIELDER_SLOTS + i] = &entry.batter_ids[i];
    }
    for (int32_t i = 0; i < 3; ++i)
    {
        slot_texts[REPLAY_FIELDER_SLOTS + REPLAY_LINEUP_SLOTS + i] = &entry.runner_names[i];
        slot_ids[REPLAY_FIELDER_SLOTS + REPLAY_LINEUP_SLOTS + i] = &entry.runner_ids[i];
    }
    size_t size = 2 + 4 + 3 + (REPLAY_FIELDER_SLOTS + REPLAY_LINEUP_SLOTS + 3) * 4 + REPLAY_LINEUP_SLOTS +
                  12 + 2 * REPLAY_LINE_SCORE_INNINGS + REPLAY_RESERVED_BYTES + 4;
    constexpr int32_t RUNNERS = REPLAY_FIELDER_SLOTS + REPLAY_LINEUP_SLOTS;
    bool repeated = last.repeatable;
    for (int32_t slot = 0; slot < SLOTS; ++slot)
    {
        const KWEL_STRING& text = *slot_texts[slot];
        const int32_t id = *slot_ids[slot];
        // A place with its own text (a replay read back) is told as it stands.
        if (names == nullptr || text.has_buffer())
        {
            last.texts[slot] = names != nullptr ? names->get_slot_name(text, id) : text.c_str();
            last.lengths[slot] = std::strlen(last.texts[slot]);
            last.kept[slot] = false;
            repeated = repeated && slot >= RUNNERS;
        }
        else if (!last.kept[slot] || last.ids[slot] != id)
        {
            last.ids[slot] = id;
            last.texts[slot] = names->get_slot_name(text, id);
            last.lengths[slot] = std::strlen(last.texts[slot]);
            last.kept[slot] = true;
            repeated = repeated && slot >= RUNNERS;
        }
        size += 4 + last.lengths[slot];
    }
    out.line_lengths.resize(static_cast<size_t>(entry.lines.count));
    for (int32_t i = 0; i < entry.lines.count; ++i)
    {
        const GAME_PBP& line = *entry.get_line(i);
        out.line_lengths[static_cast<size_t>(i)] = std::strlen(line.text.c_str());
        const size_t cues = static_cast<size_t>(line.sound_cues.count);
        size += 4 + out.line_lengths[static_cast<size_t>(i)] + 4 + 12 * cues;
    }

    uint8_t* at = out.room(size);
    const uint8_t head[2] = {entry.half, entry.inning};
    store_bytes(at, head, 2);
    store_short(at, static_cast<uint16_t>(entry.ball_x));
    store_short(at, static_cast<uint16_t>(entry.ball_y));
    const uint8_t ball[3] = {entry.ball_type, entry.ball_speed, entry.crowd_mood};
    store_bytes(at, ball, 3);
    if (repeated)
        store_bytes(at, last.fielders_and_batters.data(), last.fielders_and_batters.size());
    else
    {
        uint8_t* const names_start = at;
        for (int32_t slot = 0; slot < RUNNERS; ++slot)
            store_text(at, last.texts[slot], last.lengths[slot]);
        // Only names of the table are sure to stay as they are for the next entry.
        last.repeatable = true;
        for (int32_t slot = 0; slot < RUNNERS; ++slot)
            last.repeatable = last.repeatable && last.kept[slot];
        if (last.repeatable)
            last.fielders_and_batters.assign(names_start, at);
    }
    store_longs(at, entry.fielder_ids, REPLAY_FIELDER_SLOTS);
    store_longs(at, entry.batter_ids, REPLAY_LINEUP_SLOTS);
    store_bytes(at, entry.batter_positions, REPLAY_LINEUP_SLOTS);
    for (int32_t slot = RUNNERS; slot < SLOTS; ++slot)
        store_text(at, last.texts[slot], last.lengths[slot]);
    store_longs(at, entry.runner_ids, 3);
    const uint8_t state[12] = {entry.batting_slot, entry.foul,    entry.bats_left, entry.outs,
                               entry.balls,        entry.strikes, entry.runs[0],   entry.runs[1],
                               entry.hits[0],      entry.hits[1], entry.errors[0], entry.errors[1]};
    store_bytes(at, state, 12);
    store_bytes(at, entry.line_score[0], REPLAY_LINE_SCORE_INNINGS);
    store_bytes(at, entry.line_score[1], REPLAY_LINE_SCORE_INNINGS);
    std::memset(at, 0, REPLAY_RESERVED_BYTES);
    at += REPLAY_RESERVED_BYTES;
    store_long(at, static_cast<uint32_t>(entry.lines.count));
    for (int32_t i = 0; i < entry.lines.count; ++i)
    {
        const GAME_PBP& line = *entry.get_line(i);
        store_text(at, line.text.c_str(), out.line_lengths[static_cast<size_t>(i)]);
        store_long(at, static_cast<uint32_t>(line.sound_cues.count));
        for (int32_t c = 0; c < line.sound_cues.count; ++c)
        {
            const auto* cue = static_cast<const GAME_PBP_SOUND*>(line.sound_cues.items[c]);
            store_long(at, static_cast<uint32_t>(cue != nullptr ? cue->category : 0));
            store_long(at, static_cast<uint32_t>(cue != nullptr ? cue->volume : 0));
            store_long(at, static_cast<uint32_t>(cue != nullptr ? cue->excitement : 0));
        }
    }
}
} // namespace game_replay_impl

GAME_REPLAY_ENTRY::~GAME_REPLAY_ENTRY() { game_replay_impl::delete_lines(lines); }

bool GAME_REPLAY_ENTRY::put_to_data_device(DATA_DEVICE* device) { return put_to_data_device(device, nullptr); }

bool GAME_REPLAY_ENTRY::put_to_data_device(DATA_DEVICE* device, const GAME_REPLAY* names)
{
    using namespace game_replay_impl;
    ENTRY_BYTES out;
    SLOT_NAMES last;
    put_entry(out, *this, names, last);
    return out.move_to(device);
}

bool GAME_REPLAY_ENTRY::get_from_data_device(DATA_DEVICE* device)
{
    using namespace game_replay_impl;
    uint8_t head[2] = {};
    uint8_t ball[3] = {};
    if (!get_bytes(device, head, 2) || !device->read_short(&ball_x) || !device->read_short(&ball_y) ||
        !get_bytes(device, ball, 3) || !get_texts(device, fielder_names, REPLAY_FIELDER_SLOTS) ||
        !get_texts(device, batter_names, REPLAY_LINEUP_SLOTS) ||
        !device->read_longs(fielder_ids, REPLAY_FIELDER_SLOTS) ||
        !device->read_longs(batter_ids, REPLAY_LINEUP_SLOTS) ||
        !get_bytes(device, batter_positions, REPLAY_LINEUP_SLOTS) || !get_texts(device, runner_names, 3) ||
        !device->read_longs(runner_ids, 3))
        return false;
    half = head[0];
    inning = head[1];
    ball_type = ball[0];
    ball_speed = ball[1];
    crowd_mood = ball[2];
    uint8_t state[12] = {};
    uint8_t reserved[REPLAY_RESERVED_BYTES] = {};
    if (!get_bytes(device, state, 12) || !get_bytes(device, line_score[0], REPLAY_LINE_SCORE_INNINGS) ||
        !get_bytes(device, line_score[1], REPLAY_LINE_SCORE_INNINGS) ||
        !get_bytes(device, reserved, REPLAY_RESERVED_BYTES))
        return false;
    batting_slot = state[0];
    foul = state[1];
    bats_left = state[2];
    outs = state[3];
    balls = state[4];
    strikes = state[5];
    runs[0] = state[6];
    runs[1] = state[7];
    hits[0] = state[8];
    hits[1] = state[9];
    errors[0] = state[10];
    errors[1] = state[11];
    visitors_batting = half != 1 ? 1 : 0;
    // Values the viewer indexes with must name a real place.
    if (half > 1 || batting_slot >= REPLAY_LINEUP_SLOTS)
    {
        device->mark_failed();
        return false;
    }
    for (uint8_t position : batter_positions)
        if (position >= 13)
        {
            device->mark_failed();
            return false;
        }
    int32_t count = 0;
    if (!get_count(device, &count, REPLAY_MAX_LINES, LINE_MIN_BYTES))
        return false;
    for (int32_t i = 0; i < count; ++i)
    {
        auto* line = new GAME_PBP();
        if (!lines.add(line))
        {
            delete line;
            device->mark_failed();
            return false;
        }
        if (!get_pbp_line_from_data_device(*line, device))
            return false;
    }
    return true;
}

GAME_REPLAY::~GAME_REPLAY()
{
    for (int32_t i = 0; i < entries.count; ++i)
        delete get_entry(i);
    entries.free_all();
}

bool GAME_REPLAY::put_to_data_device(DATA_DEVICE* device)
{
    using namespace game_replay_impl;
    const int32_t ids[4] = {crowd_base_level, park_id, away_team_id, home_team_id};
    if (!put_text(device, title) || !device->write_longs(ids, 4) || !put_text(device, away_name) ||
        !put_text(device, home_name) || !put_text(device, away_abbr) || !put_text(device, home_abbr) ||
        !device->write_long(static_cast<uint32_t>(game_id)) || !put_text(device, box_score_html) ||
        !device->write_long(static_cast<uint32_t>(entries.count)))
        return false;
    ENTRY_BYTES out;
    SLOT_NAMES last;
    for (int32_t i = 0; i < entries.count; ++i)
    {
        out.clear();
        put_entry(out, *get_entry(i), this, last);
        if (!out.move_to(device))
            return false;
    }
    return true;
}

void GAME_REPLAY::keep_player_name(int32_t player_id, const char* name)
{
    if (player_id != 0)
        player_names.try_emplace(player_id, name != nullptr ? name : "");
}

const KWEL_STRING* GAME_REPLAY::find_player_name(int32_t player_id) const
{
    const auto found = player_names.find(player_id);
    return found != player_names.end() ? &found->second : nullptr;
}

const char* GAME_REPLAY::get_slot_name(const KWEL_STRING& name, int32_t player_id) const
{
    if (name.has_buffer())
        return name.c_str();
    const KWEL_STRING* kept = player_id != 0 ? find_player_name(player_id) : nullptr;
    return kept != nullptr ? kept->c_str() : "";
}

bool GAME_REPLAY::get_from_data_device(DATA_DEVICE* device)
{
    using namespace game_replay_impl;
    int32_t ids[4] = {};
    if (!get_text(device, title, REPLAY_MAX_TEXT) || !device->read_longs(ids, 4) ||
        !get_text(device, away_name, REPLAY_MAX_TEXT) || !get_text(device, home_name, REPLAY_MAX_TEXT) ||
        !get_text(device, away_abbr, REPLAY_MAX_TEXT) || !get_text(device, home_abbr, REPLAY_MAX_TEXT) ||
        !device->read_long(&game_id) || !get_text(device, box_score_html, REPLAY_MAX_BOX_SCORE))
        return false;
    crowd_base_level = ids[0];
    park_id = ids[1];
    away_team_id = ids[2];
    home_team_id = ids[3];
    int32_t count = 0;
    if (!get_count(device, &count, REPLAY_MAX_ENTRIES, ENTRY_MIN_BYTES))
        return false;
    for (int32_t i = 0; i < count; ++i)
    {
        auto* entry = new GAME_REPLAY_ENTRY();
        if (!entries.add(entry))
        {
            delete entry;
            device->mark_failed();
            return false;
        }
        if (!entry->get_from_data_device(device))
            return false;
    }
    return true;
}

KWEL_STRING get_replay_file_name(int32_t game_id)
{
    char name[48];
    std::snprintf(name, sizeof name, "replay_%d.rpl", static_cast<int>(game_id));
    return KWEL_STRING(name);
}

bool write_replay_file(const GAME_REPLAY& replay, const FOLDER& folder, const char* name, bool synced)
{
    using namespace game_replay_impl;
    if (name == nullptr || name[0] == '\0')
        return false;
    const std::string temporary = std::string(name) + ".tmp";
    DATA_FILE* file = fails(REPLAY_WRITE_OPEN) ? nullptr : folder.open_data_file(temporary.c_str(), 1, FILE_SWAP);
    if (file == nullptr)
    {
        log_error(KWEL_STRING("GAME_REPLAY::write - could not create the replay file"), name);
        return false;
    }
    // The writer only reads the replay; the device interface is not const.
    bool written = const_cast<GAME_REPLAY&>(replay).put_to_data_device(file) && !fails(REPLAY_WRITE_DATA);
    written = close_data_file(file) && written && (!synced || sync_file(folder, temporary.c_str()));
    bool placed = written && !fails(REPLAY_WRITE_RENAME) && folder.rename_file(temporary.c_str(), folder, name);
    if (!placed)
    {
        folder.delete_file(temporary.c_str());
        log_error(KWEL_STRING("GAME_REPLAY::write - the replay file could not be written"), name);
    }
    return placed;
}

GAME_REPLAY* read_replay_file(const FOLDER& folder, const char* name)
{
    using namespace game_replay_impl;
    DATA_FILE* file = name != nullptr && name[0] != '\0' ? folder.open_data_file(name, 0, FILE_SWAP) : nullptr;
    if (file == nullptr)
    {
        log_error(KWEL_STRING("GAME_REPLAY::read - the replay file could not be opened"), name);
        return nullptr;
    }
    auto* replay = new GAME_REPLAY();
    bool ok = replay->get_from_data_device(file) && !file->has_failed();
    // Bytes after the last entry mean the file is not what its counts say.
    if (ok && file->get_bytes_left() != 0)
        ok = false;
    close_data_file(file);
    if (!ok)
    {
        log_error(KWEL_STRING("GAME_REPLAY::read - the replay file is damaged"), name);
        delete replay;
        return nullptr;
    }
    return replay;
}
