#pragma once
// LOCAL_USER: the profile of the person at this machine, kept apart from every game:
// the game last opened, the league last looked at, the default profile of a new human
// manager and the remembered choices of pages and dialogs. One global instance, read
// from config/user.dat at start-up and written back first thing at shutdown.
//
// user.dat holds a byte-order byte and then exactly the stored fields, in declaration
// order, with no version and no count: a short file keeps the fields it holds and the
// defaults after them.
#include <cstdint>

#include "platform/calendar_date.h"
#include "platform/data_device_client.h"
#include "platform/kwel_string.h"

class FOLDER;

// One remembered list setting: an int16, a byte and an int16.
struct LOCAL_USER_ENTRY
{
    int16_t first = 0;
    uint8_t mode = 0;
    int16_t second = 0;
};

class LOCAL_USER final : public DATA_DEVICE_CLIENT
{
  public:
    LOCAL_USER();
    ~LOCAL_USER() = default;
    LOCAL_USER(const LOCAL_USER&) = delete;
    LOCAL_USER& operator=(const LOCAL_USER&) = delete;

    // Stop at the first field that fails; the fields before it keep the file's values.
    bool get_from_data_device(DATA_DEVICE* device) override;
    bool put_to_data_device(DATA_DEVICE* device) override;
    // Back to the constructor's values (tests; every run starts from them).
    void reset();

    // Stored fields, in file order.
    int32_t list_panel_setting;          // 1
    KWEL_STRING text_1, text_2, text_3;  // 2-4
    uint8_t flag_1, flag_2;              // 5-6
    int16_t number_1;                    // 7
    int32_t number_2;                    // 8
    uint8_t flag_3;                      // 9
    int32_t current_league_id;           // 10
    KWEL_STRING last_game_name;          // 11
    uint8_t live_game_matchup;           // 12
    uint8_t auto_play_display;           // 13: 0 simple dialog, 1 standings and leaders
    int32_t live_game_setting_1;         // 14: play mode
    int32_t live_game_setting_2;         // 15
    int32_t live_game_setting_3;         // 16: delay of the automatic advance
    uint8_t live_game_option_1;          // 17
    uint8_t option_2;                    // 18
    uint8_t list_navigation;             // 19: 0 scroll bars, 1 page selectors
    uint8_t live_game_option_3;          // 20
    uint8_t wizard_option;               // 21
    uint8_t live_game_option_4;          // 22
    uint8_t live_game_option_5;          // 23
    uint8_t game_options_flag;           // 24
    uint8_t player_header_option;        // 25
    LOCAL_USER_ENTRY organisation_grid[10][10];  // 26, row by row
    LOCAL_USER_ENTRY organisation_entries[12];   // 27
    LOCAL_USER_ENTRY transaction_entries[2];     // 28
    LOCAL_USER_ENTRY lineup_draft_entries[2];    // 29
    LOCAL_USER_ENTRY transaction_entry;          // 30
    uint8_t play_by_play_flag;           // 31
    uint8_t live_control_flag;           // 32
    CALENDAR_DATE new_manager_birth_date;  // 33
    int32_t new_manager_nation_id;       // 34
    KWEL_STRING new_manager_last_name;   // 35
    KWEL_STRING new_manager_first_name;  // 36
    KWEL_STRING list_texts[4];           // 37-40
    uint8_t in_game_sound;               // 41
    uint8_t sound_option_2;              // 42
    uint8_t game_option;                 // 43
    uint8_t show_start_dialog;           // 44
    uint8_t standings_option;            // 45
    uint8_t live_game_option_6;          // 46
    uint8_t schedule_option;             // 47
    // Set when the world template dialog loaded a template; its owners clear it before
    // they open the dialog and read it after. Not stored.
    uint8_t template_loaded = 0;

  private:
    template <typename IO> bool transfer(IO& io);
};

extern LOCAL_USER local_user;
// Called after the profile was read at start-up and after a dialog changed one of its
// settings that others mirror (the in-game sound), so the mirrors follow it; null: none.
extern void (*local_user_changed_hook)();
// The defaults again, and no profile folder known (tests).
void reset_local_user();

// Reads user.dat from the config folder under folder (a missing file keeps every
// default); false when the file was there but did not read whole.
bool load_local_user_from(const FOLDER& folder, LOCAL_USER& user);
// Writes user.dat there through a temporary file renamed into place; false (and the
// old file untouched) when any step fails.
bool save_local_user_to(const FOLDER& folder, LOCAL_USER& user);
