/*
 * Keeps the user's profile in memory and moves it to and from user.dat. A single template,
 * transfer, walks the stored fields in file order; run with USER_READER it loads them, with
 * USER_WRITER it saves them. Every object starts from the defaults of reset, and a load overwrites
 * them field by field. The global profile is saved only after load_local_user has found the
 * profile folder, and a save goes through a temporary file so that a failed write leaves the old
 * profile in place.
 */
#include "app/framework/local_user.h"

#include "app/framework/app_framework.h"
#include "app/framework/bounded_read.h"
#include "platform/data_device.h"
#include "platform/data_file.h"
#include "platform/folder.h"

LOCAL_USER local_user;
void (*local_user_changed_hook)() = nullptr;

namespace
{
// The profile's folder is known only once start-up has registered the program's
// folders; a shutdown before that (a start that failed early) writes nothing.
bool user_folder_known = false;
} // namespace

void reset_local_user()
{
    // Forgetting the folder also turns save_local_user into a no-op until load_local_user has run
    // again.
    local_user.reset();
    user_folder_known = false;
}

namespace
{
// One list of the stored fields serves reading and writing, so the two can never
// disagree on the order.
struct USER_READER
{
    // The member's type picks the overload and with it the stored width, so changing a type in the
    // header changes the file format. A non-const reference takes no converted value, so a field
    // of an unlisted type fails to compile.
    DATA_DEVICE* device;
    bool field(int32_t& v) { return device->read_long(&v); }
    bool field(int16_t& v) { return device->read_short(&v); }
    bool field(uint8_t& v) { return device->read_byte(&v); }
    bool field(KWEL_STRING& v) { return read_bounded_string(device, v); }
    bool field(CALENDAR_DATE& v) { return v.get_from_data_device(device); }
    // The three parts are read one by one, which keeps the struct's padding out of the format.
    bool field(LOCAL_USER_ENTRY& e) { return field(e.first) && field(e.mode) && field(e.second); }
};

struct USER_WRITER
{
    // The overloads take non-const references, though they only write, so that transfer compiles
    // for both directions.
    DATA_DEVICE* device;
    bool field(int32_t& v) { return device->write_long(static_cast<uint32_t>(v)); }
    // The cast keeps the bits: an entry's second value of -1 goes out as 65535, the same 16 bits.
    bool field(int16_t& v) { return device->write_short(static_cast<uint16_t>(v)); }
    bool field(uint8_t& v) { return device->write_byte(v); }
    bool field(KWEL_STRING& v) { return v.put_to_data_device(device); }
    bool field(CALENDAR_DATE& v) { return v.put_to_data_device(device); }
    bool field(LOCAL_USER_ENTRY& e) { return field(e.first) && field(e.mode) && field(e.second); }
};

constexpr const char* USER_FILE = "user.dat";
constexpr const char* USER_TEMPORARY = "user.dat.tmp";
} // namespace

LOCAL_USER::LOCAL_USER() { reset(); }

// A load that stops early leaves the remaining fields as they were, so each stored field needs a
// sensible value here. A new field must be added both here and in transfer.
void LOCAL_USER::reset()
{
    list_panel_setting = 1;
    template_loaded = 0;
    text_1.clear();
    text_2.clear();
    text_3.clear();
    flag_1 = flag_2 = 0;
    number_1 = 0;
    number_2 = 0;
    flag_3 = 0;
    current_league_id = 1;
    last_game_name.clear();
    live_game_matchup = 0;
    auto_play_display = 1;
    live_game_setting_1 = 1;
    // The live game screen starts at "Very Fast" per line with nothing extra shown.
    live_game_setting_2 = 0;
    live_game_setting_3 = 200;
    option_2 = list_navigation = 1;
    live_game_option_1 = live_game_option_3 = 0;
    wizard_option = 1;
    live_game_option_4 = live_game_option_5 = game_options_flag = 0;
    player_header_option = 0;
    for (auto& row : organisation_grid)
        for (auto& e : row)
            e = LOCAL_USER_ENTRY{};
    for (auto& e : organisation_entries)
        e = LOCAL_USER_ENTRY{};
    for (auto& e : transaction_entries)
        e = LOCAL_USER_ENTRY{};
    // These entries and transaction_entry start with -1 as their second value, unlike the grid and
    // the lists above, which start at 0.
    for (auto& e : lineup_draft_entries)
        e = LOCAL_USER_ENTRY{0, 0, -1};
    transaction_entry = LOCAL_USER_ENTRY{0, 0, -1};
    play_by_play_flag = 0;
    live_control_flag = 0;
    new_manager_birth_date.set_date_and_time(15, 3, 1977, 0, 0, 0);
    new_manager_nation_id = 206;
    new_manager_last_name = "Smith";
    new_manager_first_name = "Jim";
    for (auto& t : list_texts)
        t.clear();
    in_game_sound = sound_option_2 = show_start_dialog = standings_option = 1;
    game_option = 0;
    live_game_option_6 = 0;
    schedule_option = 0;
}

// Its order is the file format. A field inserted in the middle would make old files read every
// later field from the wrong bytes. One added at the very end only makes an old file run short:
// the earlier fields load and the new one keeps its default.
template <typename IO> bool LOCAL_USER::transfer(IO& io)
{
    if (!(io.field(list_panel_setting) && io.field(text_1) && io.field(text_2) && io.field(text_3) &&
          io.field(flag_1) && io.field(flag_2) && io.field(number_1) && io.field(number_2) && io.field(flag_3) &&
          io.field(current_league_id) && io.field(last_game_name) && io.field(live_game_matchup) &&
          io.field(auto_play_display) && io.field(live_game_setting_1) && io.field(live_game_setting_2) &&
          io.field(live_game_setting_3) && io.field(live_game_option_1) && io.field(option_2) &&
          io.field(list_navigation) && io.field(live_game_option_3) && io.field(wizard_option) &&
          io.field(live_game_option_4) && io.field(live_game_option_5) && io.field(game_options_flag) &&
          io.field(player_header_option)))
        return false;
    // The file holds no counts, so the array sizes are part of the format too: this grid is always
    // 100 entries, and another size would shift everything after it.
    for (auto& row : organisation_grid)
        for (auto& e : row)
            if (!io.field(e))
                return false;
    for (auto& e : organisation_entries)
        if (!io.field(e))
            return false;
    for (auto& e : transaction_entries)
        if (!io.field(e))
            return false;
    for (auto& e : lineup_draft_entries)
        if (!io.field(e))
            return false;
    if (!(io.field(transaction_entry) && io.field(play_by_play_flag) && io.field(live_control_flag) &&
          io.field(new_manager_birth_date) && io.field(new_manager_nation_id) && io.field(new_manager_last_name) &&
          io.field(new_manager_first_name)))
        return false;
    for (auto& t : list_texts)
        if (!io.field(t))
            return false;
    return io.field(in_game_sound) && io.field(sound_option_2) && io.field(game_option) &&
           io.field(show_start_dialog) && io.field(standings_option) && io.field(live_game_option_6) &&
           io.field(schedule_option);
}

bool LOCAL_USER::get_from_data_device(DATA_DEVICE* device)
{
    if (device == nullptr)
        return false;
    USER_READER reader{device};
    return transfer(reader);
}

bool LOCAL_USER::put_to_data_device(DATA_DEVICE* device)
{
    if (device == nullptr)
        return false;
    USER_WRITER writer{device};
    return transfer(writer);
}

bool load_local_user_from(const FOLDER& folder, LOCAL_USER& user)
{
    // Works on a copy, because enter moves the folder it is called on and the caller's must stay
    // where it is.
    FOLDER config(folder);
    if (!config.enter("config", true))
        return true;
    DATA_FILE* file = config.open_data_file(USER_FILE, DATA_FILE_READ, DATA_FILE_MARKER);
    if (file == nullptr)
        return true;
    const bool ok = user.get_from_data_device(file);
    if (!ok)
        file->mark_failed();
    close_data_file(file);
    return ok;
}

bool save_local_user_to(const FOLDER& folder, LOCAL_USER& user)
{
    FOLDER config(folder);
    if (!config.enter("config", true))
        return false;
    DATA_FILE* file = config.open_data_file(USER_TEMPORARY, DATA_FILE_CREATE, DATA_FILE_MARKER);
    if (file == nullptr)
        return false;
    bool ok = user.put_to_data_device(file) && !file->has_failed();
    // The close comes first in the expression so that it runs even when the write has failed; with
    // ok on the left, a failed write would leave the file open. A failing close counts as a failed
    // save.
    ok = close_data_file(file) && ok;
    // Only a whole record replaces the old profile.
    if (ok)
        ok = config.rename_file(USER_TEMPORARY, config, USER_FILE);
    // Reached after a failed write, close or rename, so no partial temporary file is left beside
    // the old profile.
    if (!ok)
        config.delete_file(USER_TEMPORARY);
    return ok;
}

void APP_FRAMEWORK::load_local_user()
{
    FOLDER app_data;
    if (!app_data.set("$MYAPPDATA", true))
        return;
    // Set before the read and whatever its result, so a first start without a user.dat can still
    // save one at shutdown.
    user_folder_known = true;
    load_local_user_from(app_data, local_user);
    // Runs even if the file was missing or short, since the mirrors must also follow the defaults.
    if (local_user_changed_hook != nullptr)
        local_user_changed_hook();
}

void APP_FRAMEWORK::save_local_user()
{
    FOLDER app_data;
    // The flag is tested first, so the folder name is not even looked up before start-up has
    // registered the folders.
    if (!user_folder_known || !app_data.set("$MYAPPDATA", true))
        return;
    save_local_user_to(app_data, local_user);
}
