#pragma once
// A game's replay: a header that names the game and its teams, and one snapshot per pitch
// of what the field view and the scoreboard showed, with the commentary lines of that
// pitch and their sound cues. A game with play-by-play records it while it is played and
// stores it as replay_<game id>.rpl in the game's replays folder; the replay viewer reads
// it back.
//
// The file holds fixed-width little-endian values and no byte-order byte: 8-bit values
// as one byte, 16- and 32-bit integers little-endian, a text as a 32-bit length and its
// bytes. A file is untrusted input: every count and length is bounded by the bytes left
// and by the caps below, and a file that fails anywhere is refused whole.
#include <cstdint>
#include <unordered_map>

#include "platform/data_device_client.h"
#include "platform/kwel_string.h"
#include "platform/ptrarray.h"

class DATA_DEVICE;
class FOLDER;
class GAME_PBP;

// Caps of a replay read from a file.
constexpr int32_t REPLAY_MAX_ENTRIES = 20000;
constexpr int32_t REPLAY_MAX_LINES = 1000;       // of one entry
constexpr int32_t REPLAY_MAX_CUES = 64;          // of one line
constexpr int32_t REPLAY_MAX_TEXT = 64 * 1024;   // any text but the box score
constexpr int32_t REPLAY_MAX_BOX_SCORE = 4 * 1024 * 1024;
constexpr int32_t REPLAY_LINE_SCORE_INNINGS = 40;
constexpr int32_t REPLAY_RESERVED_BYTES = 10;
constexpr int32_t REPLAY_FIELDER_SLOTS = 10; // slot 0 stays empty, 1 pitcher .. 9 right field
constexpr int32_t REPLAY_LINEUP_SLOTS = 9;

// What the viewer tells a user whose replay file could not be read.
constexpr const char* REPLAY_NOT_LOADED = "This replay could not be loaded!";

class GAME_REPLAY_ENTRY final : public DATA_DEVICE_CLIENT
{
  public:
    GAME_REPLAY_ENTRY() = default;
    ~GAME_REPLAY_ENTRY();
    GAME_REPLAY_ENTRY(const GAME_REPLAY_ENTRY&) = delete;
    GAME_REPLAY_ENTRY& operator=(const GAME_REPLAY_ENTRY&) = delete;

    bool get_from_data_device(DATA_DEVICE* device) override;
    bool put_to_data_device(DATA_DEVICE* device) override;
    // The stored form, a name slot without a text taking its player's name from the
    // recording replay's table (null: such a slot is stored empty).
    bool put_to_data_device(DATA_DEVICE* device, const class GAME_REPLAY* names);
    GAME_PBP* get_line(int32_t i) const { return static_cast<GAME_PBP*>(lines.items[i]); }

    uint8_t half = 0;   // 0 top, 1 bottom
    uint8_t inning = 0; // 1 first
    int16_t ball_x = 0;
    int16_t ball_y = 0;
    uint8_t ball_type = 0;
    uint8_t ball_speed = 0;
    uint8_t crowd_mood = 0;
    // The names shown in each place. A recording game leaves them without a text and
    // keeps each player's name once in its replay's table, which the writer stores in
    // every slot of that player; a replay read from a file has them all.
    KWEL_STRING fielder_names[REPLAY_FIELDER_SLOTS];
    KWEL_STRING batter_names[REPLAY_LINEUP_SLOTS];
    int32_t fielder_ids[REPLAY_FIELDER_SLOTS] = {};
    int32_t batter_ids[REPLAY_LINEUP_SLOTS] = {};
    uint8_t batter_positions[REPLAY_LINEUP_SLOTS] = {};
    KWEL_STRING runner_names[3];
    int32_t runner_ids[3] = {};
    uint8_t batting_slot = 0; // 0..8
    uint8_t foul = 0;
    uint8_t bats_left = 0;
    uint8_t outs = 0;
    uint8_t balls = 0;
    uint8_t strikes = 0;
    uint8_t runs[2] = {};
    uint8_t hits[2] = {};
    uint8_t errors[2] = {};
    uint8_t line_score[2][REPLAY_LINE_SCORE_INNINGS] = {};
    PTRARRAY lines{10}; // GAME_PBP*, owned
    // In memory only: the visitors are at bat (set by the reader whenever half is not 1).
    uint8_t visitors_batting = 0;
};

class GAME_REPLAY final : public DATA_DEVICE_CLIENT
{
  public:
    GAME_REPLAY() = default;
    ~GAME_REPLAY();
    GAME_REPLAY(const GAME_REPLAY&) = delete;
    GAME_REPLAY& operator=(const GAME_REPLAY&) = delete;

    bool get_from_data_device(DATA_DEVICE* device) override;
    bool put_to_data_device(DATA_DEVICE* device) override;
    GAME_REPLAY_ENTRY* get_entry(int32_t i) const { return static_cast<GAME_REPLAY_ENTRY*>(entries.items[i]); }

    KWEL_STRING title;
    int32_t crowd_base_level = 0;
    int32_t park_id = 0;
    int32_t away_team_id = 0;
    int32_t home_team_id = 0;
    KWEL_STRING away_name;
    KWEL_STRING home_name;
    KWEL_STRING away_abbr;
    KWEL_STRING home_abbr;
    int32_t game_id = 0;
    KWEL_STRING box_score_html; // untrusted once read: never written where HTML is served
    PTRARRAY entries{10};       // GAME_REPLAY_ENTRY*, owned

    // In memory only, while a game records: the short name of every player its entries
    // name by id, each kept once instead of some 20 copies a pitch; the first name given
    // for an id stays.
    void keep_player_name(int32_t player_id, const char* name);
    bool has_player_name(int32_t player_id) const { return player_names.count(player_id) != 0; }
    // The kept name, or null.
    const KWEL_STRING* find_player_name(int32_t player_id) const;
    // The entry's name in a slot: its own text, else the kept name of its player, else "".
    const char* get_slot_name(const KWEL_STRING& name, int32_t player_id) const;

    // In memory only, while a game records: the player last put in each place of an
    // entry (the fielders, the batters, the runners, in the file's order), whose name the
    // table holds, and the lineup ids the batters were found by. The same players stand
    // in the same places pitch after pitch.
    static constexpr int32_t RECORDED_PLACES = REPLAY_FIELDER_SLOTS + REPLAY_LINEUP_SLOTS + 3;
    const class PLAYER* recorded_players[RECORDED_PLACES] = {};
    int32_t recorded_lineup_ids[REPLAY_LINEUP_SLOTS] = {};
    // In memory only: the entry that took the lines of a game nobody watches since they
    // were last cleared (null when none did); a second entry of the same step shows them
    // again before its own.
    GAME_REPLAY_ENTRY* lines_taken_by = nullptr;

  private:
    std::unordered_map<int32_t, KWEL_STRING> player_names;
};

// The stored form of one commentary line and of one cue (category, volume and
// excitement only: a cue read back is never named).
bool put_pbp_line_to_data_device(const GAME_PBP& line, DATA_DEVICE* device);
bool get_pbp_line_from_data_device(GAME_PBP& line, DATA_DEVICE* device);

// The automatic file name of a game's replay: "replay_" + id + ".rpl".
KWEL_STRING get_replay_file_name(int32_t game_id);
// Writes the replay to name in folder through a temporary file renamed into place; true
// only once the file is whole under its name. A failure leaves no file of the temporary
// and an existing file of the name as it was; it is logged, never shown (quiet).
// synced: the temporary's bytes reach the disk before the rename. A replay the user saves
// under a name is synced; the automatic one after every recorded game is not, since a
// season that keeps every game's replay would wait on the disk some 2,400 times, and a
// file a crash cut short is refused whole when it is opened, like any damaged replay.
bool write_replay_file(const GAME_REPLAY& replay, const FOLDER& folder, const char* name, bool synced = true);
// Reads a replay file; null (the reason logged as "GAME_REPLAY::read - ...") when the
// file is missing, cannot be opened or is damaged anywhere: never half a replay.
GAME_REPLAY* read_replay_file(const FOLDER& folder, const char* name);

// Steps of a replay write a test can make fail.
enum REPLAY_WRITE_STEP : int32_t
{
    REPLAY_WRITE_OPEN = 0,
    REPLAY_WRITE_DATA,
    REPLAY_WRITE_RENAME,
};
typedef bool (*REPLAY_WRITE_FAULT)(REPLAY_WRITE_STEP step);
// Installs the fault hook (null: none); answers the one before.
REPLAY_WRITE_FAULT install_replay_write_fault(REPLAY_WRITE_FAULT fault);
