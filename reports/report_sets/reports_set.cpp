/*
 * Keeps the options of one report set in two files of the database's settings folder: a .cfg
 * profile of numbered settings, and a .cfgb binary file with flags for each league and the
 * remaining options. Loading fills the object from both, then adds the leagues of the world that
 * the binary file did not list. Saving writes both back under the name the load stored, so a load
 * has to come first. A separate pair of methods lets a long run poll the keyboard and learn that
 * it should stop.
 */
#include "reports/report_sets/reports_set.h"

#include "model/database/database.h"
#include "model/world/league.h"
#include "model/world/world.h"
#include "platform/data_file.h"
#include "platform/folder.h"
#include "platform/keyboard_handler.h"
#include "platform/platform_clock.h"
#include "platform/platform_poll.h"
#include "reports/report_sets/report_setting_ids.h"
#include "reports/report_sets/reports_set_league.h"
#include "util/replacing_file.h"
#include "util/settings_profile.h"
#include "util/settings_profile_item.h"

const char* const REPORTS_SET_ONLINE_LEAGUE = "reports_set_online_league";
const char* const REPORTS_SET_SEASON_ALMANAC = "reports_set_season_almanac";

namespace reports_set_impl
{
constexpr int32_t ESCAPE_KEY = 9;

// Null without an open database. The binary file's reader and writer use the result unchecked,
// relying on load and save having tested it first.
const FOLDER* settings_folder()
{
    return db != nullptr ? db->settings_folder : nullptr;
}

KWEL_STRING file_name_of(const char* set_name, const char* suffix)
{
    KWEL_STRING file(set_name ? set_name : "");
    file.append(suffix);
    return file;
}

// A stored text: its length, then its bytes. The length is checked against what is
// left of the file and a sane maximum before anything is read.
bool read_stored_text(DATA_DEVICE* device, KWEL_STRING& text)
{
    int32_t length = 0;
    if (!device->read_long(&length))
        return false;
    if (length < 0 || length > REPORTS_SET_MAX_STORED_TEXT || length > device->get_bytes_left())
    {
        device->mark_failed();
        return false;
    }
    char buffer[REPORTS_SET_MAX_STORED_TEXT + 1];
    if (length > 0 && device->read(buffer, length) != length)
        return false;
    // The bytes are stored without a terminator, which is why the buffer has one byte more than
    // the longest text. The caller's text changes only once the whole read has succeeded.
    buffer[length] = '\0';
    text = buffer;
    return true;
}

bool write_stored_text(DATA_DEVICE* device, const KWEL_STRING& text)
{
    const int32_t length = text.length();
    return device->write_long(static_cast<uint32_t>(length)) &&
           (length == 0 || device->write(text.c_str(), length) == length);
}

// The date a number of days back from the world's, or from 1 January 1900 without a
// world date.
CALENDAR_DATE date_days_back(int16_t days)
{
    CALENDAR_DATE date;
    if (db != nullptr && db->world != nullptr && db->world->date.is_set())
        date = db->world->date;
    else
        date.set_date_and_time(1, 1, 1900, 0, 0, 0);
    // With a world date of 10 March, 7 days back gives 3 March; 0 leaves the date as it is.
    date.subtract_days(days);
    return date;
}
} // namespace reports_set_impl

REPORTS_SET::REPORTS_SET()
{
    using namespace reports_set_impl;
    // Held for the object's whole life and released in the destructor, so even the short-lived set
    // inside reset takes and releases the queue once.
    take_key_queue();
}

REPORTS_SET::~REPORTS_SET()
{
    using namespace reports_set_impl;
    delete profile;
    delete_leagues();
    release_key_queue();
}

// The set owns its entries, so they are deleted before the list forgets them.
void REPORTS_SET::delete_leagues()
{
    using namespace reports_set_impl;
    for (int32_t i = 0; i < leagues.count; ++i)
        delete static_cast<REPORTS_SET_LEAGUE*>(leagues.items[i]);
    leagues.clear();
}

REPORTS_SET_LEAGUE* REPORTS_SET::get_league_entry(int32_t index) const
{
    using namespace reports_set_impl;
    if (index < 0 || index >= leagues.count)
        return nullptr;
    return static_cast<REPORTS_SET_LEAGUE*>(leagues.items[index]);
}

// Takes ownership: on return the entry is either in the list or deleted, so the caller must not
// touch it again. The first entry for a league wins, which load relies on.
void REPORTS_SET::add_league_entry(REPORTS_SET_LEAGUE* entry)
{
    using namespace reports_set_impl;
    if (entry == nullptr)
        return;
    for (int32_t i = 0; i < leagues.count; ++i)
        if (static_cast<REPORTS_SET_LEAGUE*>(leagues.items[i])->league == entry->league)
        {
            delete entry;
            return;
        }
    if (!leagues.add(entry))
        delete entry;
}

void REPORTS_SET::set_days_back(int16_t days)
{
    using namespace reports_set_impl;
    days_back = days;
    // Worked out from the world's date at this moment; it does not follow when that date later
    // advances.
    since_date = date_days_back(days);
}

// Writes the file through a profile of its own, so load still has to read it back into the member
// profile.
bool REPORTS_SET::create_default_profile(const char* set_name)
{
    using namespace reports_set_impl;
    const FOLDER* folder = settings_folder();
    if (folder == nullptr)
        return false;
    SETTINGS_PROFILE defaults;
    defaults.set_file(*folder, file_name_of(set_name, ".cfg").c_str());
    for (int32_t id = 0; id < REPORT_SETTING_COUNT; ++id)
        defaults.add_item(id, REPORT_SETTING_NAMES[id], id == REPORT_INCLUDE_RETIRED_PLAYERS ? 0 : 1);
    return defaults.save();
}

bool REPORTS_SET::read_binary_file()
{
    using namespace reports_set_impl;
    DATA_FILE* file = settings_folder()->open_data_file(file_name_of(name.c_str(), ".cfgb").c_str(),
                                                        DATA_FILE_READ, DATA_FILE_MARKER);
    if (file == nullptr)
        return false;
    // Each entry holds at least its id, its name's length and its flags.
    constexpr int32_t SMALLEST_ENTRY = 4 + 4 + REPORTS_SET_LEAGUE_FLAG_COUNT;
    int16_t count = 0;
    // The bytes left are taken after the count itself is read. With ten flags an entry needs at
    // least 18 bytes, so 40 bytes left admit a count of 2 at most.
    bool ok = file->read_short(&count) && count >= 0 && count <= file->get_bytes_left() / SMALLEST_ENTRY;
    for (int16_t i = 0; ok && i < count; ++i)
    {
        int32_t league_id = 0;
        KWEL_STRING league_name;
        uint8_t flags[REPORTS_SET_LEAGUE_FLAG_COUNT] = {};
        ok = file->read_long(&league_id) && read_stored_text(file, league_name);
        for (int32_t f = 0; ok && f < REPORTS_SET_LEAGUE_FLAG_COUNT; ++f)
            ok = file->read_byte(&flags[f]);
        if (!ok)
            break;
        LEAGUE* league = db->get_league(league_id);
        // Tested only after the entry's flags are read, so skipping a league that is gone leaves
        // the file at the start of the next entry. The next save then drops it from the file.
        if (league == nullptr || league->deleted)
            continue;
        auto* entry = new REPORTS_SET_LEAGUE();
        entry->league = league;
        entry->league_name = league_name;
        for (int32_t f = 0; f < REPORTS_SET_LEAGUE_FLAG_COUNT; ++f)
            entry->flags[f] = flags[f];
        add_league_entry(entry);
    }
    // The options follow the entries; an early end leaves the rest as they were.
    if (ok && file->read_byte(&online_league_level) && file->read_short(&days_back))
    {
        // The file holds only the number of days, so the date is derived again from the world's
        // present date.
        since_date = date_days_back(days_back);
        KWEL_STRING folder_text;
        if (file->read_byte(&copy_images) && file->read_byte(&update_pictures) &&
            read_stored_text(file, folder_text))
        {
            copy_folder = folder_text;
            file->read_byte(&upload_as_archive);
        }
    }
    close_data_file(file);
    return true;
}

bool REPORTS_SET::load(const char* set_name)
{
    using namespace reports_set_impl;
    // Cleared first, so a load that fails before the profile is in place leaves no name behind.
    name.clear();
    const FOLDER* folder = settings_folder();
    if (folder == nullptr || set_name == nullptr)
        return false;
    delete profile;
    profile = new SETTINGS_PROFILE();
    delete_leagues();
    if (!profile->set_file(*folder, file_name_of(set_name, ".cfg").c_str()) &&
        !create_default_profile(set_name))
        return false;
    name = set_name;
    if (!profile->load())
        return false;
    // Has to run before the world's leagues are added: for a league already listed, the new entry
    // is discarded and the stored name and flags stay. The result is ignored, since without this
    // file the world's leagues still get entries.
    read_binary_file();
    if (db->world != nullptr)
        for (int32_t i = 0; i < db->world->leagues.count; ++i)
        {
            auto* league = static_cast<LEAGUE*>(db->world->leagues.items[i]);
            if (league == nullptr || league->deleted)
                continue;
            auto* entry = new REPORTS_SET_LEAGUE();
            entry->league = league;
            entry->league_name = league->name;
            add_league_entry(entry);
        }
    return true;
}

// The order and widths of the fields must match read_binary_file; a change to one needs the same
// change in the other.
bool REPORTS_SET::write_binary_file()
{
    using namespace reports_set_impl;
    const FOLDER& folder = *settings_folder();
    const KWEL_STRING file_name = file_name_of(name.c_str(), ".cfgb");
    DATA_FILE* file = begin_replacing_data_file(folder, file_name.c_str());
    if (file == nullptr)
        return false;
    file->write_short(static_cast<uint16_t>(leagues.count));
    for (int32_t i = 0; i < leagues.count; ++i)
    {
        const auto* entry = static_cast<const REPORTS_SET_LEAGUE*>(leagues.items[i]);
        file->write_long(static_cast<uint32_t>(entry->league->league_id));
        write_stored_text(file, entry->league_name);
        for (uint8_t flag : entry->flags)
            file->write_byte(flag);
    }
    file->write_byte(online_league_level);
    // The cast keeps the bits, so -1 goes out as 65535 and reads back as -1 into the signed field.
    file->write_short(static_cast<uint16_t>(days_back));
    file->write_byte(copy_images);
    file->write_byte(update_pictures);
    write_stored_text(file, copy_folder);
    file->write_byte(upload_as_archive);
    return finish_replacing_data_file(folder, file_name.c_str(), file);
}

bool REPORTS_SET::save()
{
    using namespace reports_set_impl;
    if (settings_folder() == nullptr || profile == nullptr)
        return false;
    // Both files are written; either failing makes the save fail.
    const bool profile_saved = profile->save();
    // The binary write stands first because the && would skip it if the profile had failed.
    return write_binary_file() && profile_saved;
}

// Loads, changes and saves a set of its own, so other objects holding the same set keep their old
// values until they load again. Modes 1 and 2 replace the league flags; any other mode keeps them
// but still resets the other options.
void REPORTS_SET::reset(const char* set_name, int32_t mode)
{
    using namespace reports_set_impl;
    if (set_name == nullptr)
        return;
    REPORTS_SET set;
    if (!set.load(set_name))
        return;
    static constexpr uint8_t COMPLETE[REPORTS_SET_LEAGUE_FLAG_COUNT] = {1, 1, 1, 1, 1, 1, 1, 0, 1, 1};
    static constexpr uint8_t GAMES_ONLY[REPORTS_SET_LEAGUE_FLAG_COUNT] = {0, 0, 0, 1, 1, 0, 1, 0, 0, 0};
    for (int32_t i = 0; i < set.leagues.count; ++i)
    {
        auto* entry = static_cast<REPORTS_SET_LEAGUE*>(set.leagues.items[i]);
        if (mode == 1 || mode == 2)
            for (int32_t f = 0; f < REPORTS_SET_LEAGUE_FLAG_COUNT; ++f)
                entry->flags[f] = mode == 1 ? COMPLETE[f] : GAMES_ONLY[f];
    }
    for (int32_t id = 0; id < set.profile->get_count(); ++id)
        set.profile->set_value(id, 1);
    // Must follow the loop, which has just set every value to 1; the outcome matches the default
    // profile.
    set.profile->set_value(REPORT_INCLUDE_RETIRED_PLAYERS, 0);
    set.online_league_level = 0;
    set.set_days_back(0);
    set.update_pictures = 1;
    set.copy_folder.clear();
    set.upload_as_archive = 0;
    set.copy_images = mode == 1 ? 1 : 0;
    set.save();
}

void REPORTS_SET::start_escape_watch()
{
    using namespace reports_set_impl;
    running = 1;
    // Discards a key pressed before the run, which could otherwise stop it at the first poll.
    get_last_key();
    last_poll_ms = get_milliseconds();
}

// True means carry on. Between polls it answers without looking at the keyboard, so it is cheap to
// call often.
bool REPORTS_SET::check_escape()
{
    using namespace reports_set_impl;
    if (running == 0)
        return false;
    // For example, a last poll at 4294967290 and a clock now at 10 give a difference of 16.
    const uint32_t now = get_milliseconds();
    // Unsigned difference: right across a wrap of the millisecond clock.
    if (now - last_poll_ms < REPORTS_SET_ESCAPE_POLL_MS)
        return true;
    platform_poll();
    if (peek_last_key() == ESCAPE_KEY)
    {
        running = 0;
        // Peeking left the key in place; it is taken here so that it is not read again afterwards.
        get_last_key();
    }
    // Read afresh so that time spent inside the poll does not count towards the next interval.
    last_poll_ms = get_milliseconds();
    return running != 0;
}
