// human_managers.dat: a human manager's whole record after the person part.
//
// Data version 4 stores his key text scrambled under the program's manager key
// (a setting); versions 1 to 3 kept it plain. Versions 1 and 2 have no minor league
// promotions settings: they start as his minor league signings settings.
//
// The password field holds the salted hash. Older saves hold the value scrambled under
// his key text; it is unscrambled and hashed as it is read, so the scrambled form is
// never written again.
#include <span>

#include "model/database/database.h"
#include "model/database/record_table.h"
#include "model/people/coach.h"
#include "model/people/human_manager.h"
#include "model/people/owned_record_list.h"
#include "model/players/player.h"
#include "model/teams/team_history.h"
#include "model/world/world_data_versions.h"
#include "platform/data_device.h"
#include "util/password_hash.h"
#include "util/text_scrambler.h"

namespace human_manager_storage_impl
{
constexpr int32_t FIRST_VERSION_WITH_SCRAMBLED_KEY = 4;
constexpr int32_t FIRST_VERSION_WITH_PROMOTIONS = 3;
// The aspects stored in the main block, and the two stored on their own.
constexpr int32_t MAIN_ASPECTS = 5;
// Positions in the two control arrays, computer_control and vacation_computer_control. Positions 0
// to 4 go in the main block, so the signings setting (2) travels there, while lineups (5) and
// promotions (6) each have a field of their own further down the table.
constexpr int32_t ASPECT_MINOR_SIGNINGS = 2;
constexpr int32_t ASPECT_MINOR_LINEUPS = 5;
constexpr int32_t ASPECT_MINOR_PROMOTIONS = 6;
// A stored history season takes at least this many bytes (its fixed part).
constexpr int32_t MIN_HISTORY_BYTES = 64;
// A stored job offer: the date record and the team id.
constexpr int32_t JOB_OFFER_STORED_SIZE = 11;

using M = HUMAN_MANAGER;
// The field functions get their record as a void pointer, so this cast is right only when the
// table is run on a HUMAN_MANAGER pointer, as both callers at the end do by passing this.
M* as_manager(void* record) { return static_cast<M*>(record); }
const M* as_manager(const void* record) { return static_cast<const M*>(record); }

// Leaves the plain key text in password_key whatever the version. It has to run before
// read_password, which needs that plain key to unscramble an older password.
bool read_key(DATA_DEVICE* device, void* record, int32_t version)
{
    M* manager = as_manager(record);
    if (!manager->password_key.get_from_data_device(device))
        return false;
    // Both tests matter: a version 3 key is already plain and unscrambling it would ruin it, and
    // an empty key was written without scrambling, so it must be taken as it is.
    if (version >= FIRST_VERSION_WITH_SCRAMBLED_KEY && manager->password_key.length() > 0)
    {
        KWEL_STRING fixed_key = get_manager_fixed_key();
        manager->password_key =
            TEXT_SCRAMBLER::get_decrypted_string(manager->password_key.c_str(), fixed_key.c_str(), nullptr);
    }
    return true;
}

// Scrambles without looking at the version, which fits because put_to_data_device passes the
// newest version only. An empty key is written as an empty text, the case read_key leaves alone.
bool write_key(DATA_DEVICE* device, const void* record, int32_t)
{
    const M* manager = as_manager(record);
    if (manager->password_key.length() == 0)
        return KWEL_STRING("").put_to_data_device(device);
    KWEL_STRING fixed_key = get_manager_fixed_key();
    KWEL_STRING scrambled(
        TEXT_SCRAMBLER::get_encrypted_string(manager->password_key.c_str(), fixed_key.c_str(), nullptr));
    return scrambled.put_to_data_device(device);
}

// Tells the stored forms apart by looking at the text itself, not at the version: empty means no
// password, a hash is kept as read, and what is left is taken as the older scrambled form.
bool read_password(DATA_DEVICE* device, void* record, int32_t)
{
    M* manager = as_manager(record);
    if (!manager->password.get_from_data_device(device))
        return false;
    if (manager->password.length() > 0 && !is_password_hash(manager->password.c_str()))
    {
        // Uses this manager's own key, which the table has already read by now. With the password
        // field placed ahead of the key field, this would work with whatever key the manager held
        // before loading.
        KWEL_STRING plain(
            TEXT_SCRAMBLER::get_decrypted_string(manager->password.c_str(), manager->password_key.c_str(), nullptr));
        KWEL_STRING hashed;
        // The field changes only when hashing succeeds. Otherwise it keeps the text as read, and
        // write_password then writes an empty password because that text is no hash.
        if (hash_password(plain.c_str(), hashed))
            manager->password = hashed;
    }
    return true;
}

bool write_password(DATA_DEVICE* device, const void* record, int32_t)
{
    // Only a hash is ever written: a typed text of an unfinished set-up stays in memory.
    const M* manager = as_manager(record);
    if (!is_password_hash(manager->password.c_str()))
        return KWEL_STRING("").put_to_data_device(device);
    // The record is const here, so the writing is done on a local copy.
    KWEL_STRING hashed = manager->password;
    return hashed.put_to_data_device(device);
}

// The control array is a template argument, so one function serves both the everyday and the
// vacation settings. It fills positions 0 to 4 and leaves 5 and 6 untouched for the fields that
// come later.
template <uint8_t (M::*Settings)[HUMAN_MANAGER_CONTROL_ASPECTS]>
bool read_main_aspects(DATA_DEVICE* device, void* record, int32_t)
{
    uint8_t* settings = as_manager(record)->*Settings;
    for (int32_t i = 0; i < MAIN_ASPECTS; ++i)
        if (!device->read_byte(&settings[i]))
            return false;
    return true;
}

// Must write the same five bytes in the same order as read_main_aspects reads them; a sixth byte
// here would shift every field that follows.
template <uint8_t (M::*Settings)[HUMAN_MANAGER_CONTROL_ASPECTS]>
bool write_main_aspects(DATA_DEVICE* device, const void* record, int32_t)
{
    const uint8_t* settings = as_manager(record)->*Settings;
    for (int32_t i = 0; i < MAIN_ASPECTS; ++i)
        if (!device->write_byte(settings[i]))
            return false;
    return true;
}

// Reads one byte into a single position of the chosen control array. The position is fixed at
// compile time, so each table entry names its own.
template <uint8_t (M::*Settings)[HUMAN_MANAGER_CONTROL_ASPECTS], int32_t Aspect>
bool read_aspect(DATA_DEVICE* device, void* record, int32_t)
{
    return device->read_byte(&(as_manager(record)->*Settings)[Aspect]);
}

template <uint8_t (M::*Settings)[HUMAN_MANAGER_CONTROL_ASPECTS], int32_t Aspect>
bool write_aspect(DATA_DEVICE* device, const void* record, int32_t)
{
    return device->write_byte((as_manager(record)->*Settings)[Aspect]);
}

// Stands in for the promotions field when the data is older than version 3. It relies on the main
// block having been read first: if position 2 was loaded as 1, position 6 becomes 1 as well,
// separately for the everyday and the vacation array.
template <uint8_t (M::*Settings)[HUMAN_MANAGER_CONTROL_ASPECTS]> void copy_signings_to_promotions(void* record)
{
    uint8_t* settings = as_manager(record)->*Settings;
    settings[ASPECT_MINOR_PROMOTIONS] = settings[ASPECT_MINOR_SIGNINGS];
}

// A shortlist: the ids the database resolves, others skipped.
template <PTRARRAY M::*List, bool Coaches> bool read_shortlist(DATA_DEVICE* device, void* record, int32_t)
{
    // The list receives the very pointers the database returns, so the players or coaches must be
    // in the database before the managers are read; an id that cannot be found at this moment is
    // dropped from the list.
    PTRARRAY& list = as_manager(record)->*List;
    list.clear();
    int32_t count = 0;
    // The 4 is the stored size of one id and must stay in step with what write_shortlist writes
    // for each person.
    if (!read_record_count(device, &count, HUMAN_MANAGER_MAX_SHORTLIST, 4))
        return false;
    for (int32_t i = 0; i < count; ++i)
    {
        int32_t id = 0;
        if (!device->read_long(&id))
            return false;
        void* person = nullptr;
        if (db != nullptr)
            person = Coaches ? static_cast<void*>(db->get_coach(id)) : static_cast<void*>(db->get_player(id));
        // The id has already been taken from the device, so skipping an unknown person keeps the
        // reading position right. A failed add is no device error in itself, which is why the
        // device is marked by hand.
        if (person != nullptr && !list.add(person))
        {
            device->mark_failed();
            return false;
        }
    }
    return true;
}

template <PTRARRAY M::*List> bool write_shortlist(DATA_DEVICE* device, const void* record, int32_t)
{
    const PTRARRAY& list = as_manager(record)->*List;
    // Counts the filled slots first, because empty ones are not written. A list of 5 slots with 2
    // empty ones stores the count 3 and then three ids; storing 5 would make the reader take two
    // values of the next field as ids.
    int32_t count = 0;
    for (int32_t i = 0; i < list.count; ++i)
        count += list.items[i] != nullptr ? 1 : 0;
    if (!device->write_long(static_cast<uint32_t>(count)))
        return false;
    // The slots are read as PERSON for players and coaches alike, so this depends on the PERSON
    // part lying at the start of both classes.
    for (int32_t i = 0; i < list.count; ++i)
        if (const auto* person = static_cast<const PERSON*>(list.items[i]);
            person != nullptr && !device->write_long(static_cast<uint32_t>(person->id)))
            return false;
    return true;
}

bool read_history(DATA_DEVICE* device, void* record, int32_t)
{
    M* manager = as_manager(record);
    // The seasons are owned by this list, so those of an earlier load are freed before new ones
    // are read into it.
    free_history_seasons(&manager->history);
    return read_owned_records<TEAM_HISTORY>(device, manager->history, HUMAN_MANAGER_MAX_SEASONS, MIN_HISTORY_BYTES);
}

bool write_history(DATA_DEVICE* device, const void* record, int32_t)
{
    return write_owned_records<TEAM_HISTORY>(device, as_manager(record)->history);
}

// Replaces the offers the manager holds. The manager owns them, so the old ones are freed first.
// After a failure, the offers read so far stay in his list and go with the next free_job_offers.
bool read_job_offers(DATA_DEVICE* device, void* record, int32_t)
{
    M* manager = as_manager(record);
    manager->free_job_offers();
    int32_t count = 0;
    if (!read_record_count(device, &count, HUMAN_MANAGER_MAX_JOB_OFFERS, JOB_OFFER_STORED_SIZE))
        return false;
    for (int32_t i = 0; i < count; ++i)
    {
        auto* offer = new MANAGER_JOB_OFFER();
        // The add comes last, so the list takes an offer only once its date and team id are both
        // read. In the failure branch the offer therefore still belongs to this function and has
        // to be deleted here.
        if (!offer->date.get_from_data_device(device) || !device->read_long(&offer->team_id) ||
            !manager->job_offers.add(offer))
        {
            delete offer;
            device->mark_failed();
            return false;
        }
    }
    return true;
}

bool write_job_offers(DATA_DEVICE* device, const void* record, int32_t)
{
    const PTRARRAY& offers = as_manager(record)->job_offers;
    // As with the shortlists, the count covers filled slots only and must equal the number of
    // offers written below.
    int32_t count = 0;
    for (int32_t i = 0; i < offers.count; ++i)
        count += offers.items[i] != nullptr ? 1 : 0;
    if (!device->write_long(static_cast<uint32_t>(count)))
        return false;
    for (int32_t i = 0; i < offers.count; ++i)
    {
        auto* offer = static_cast<MANAGER_JOB_OFFER*>(offers.items[i]);
        if (offer != nullptr &&
            (!offer->date.put_to_data_device(device) || !device->write_long(static_cast<uint32_t>(offer->team_id))))
            return false;
    }
    return true;
}

constexpr int32_t V3 = FIRST_VERSION_WITH_PROMOTIONS;
// One table drives both reading and writing, and its order is the order of the stored bytes, so
// moving or inserting an entry breaks existing saves. Two orders also matter while reading: the
// key before the password, and the main control blocks before the promotions entries that may copy
// from them. The promotions entries start at version 3 and name the function that fills them for
// older data.
constexpr RECORD_FIELD manager_fields[] = {
    record_custom("password_key", read_key, write_key),
    record_field<&M::organization_offer_seed>(),
    record_field<&M::affiliate_offer_seed>(),
    record_field<&M::reserved_value>(),
    record_field<&M::reserved_flag1>(),
    record_field<&M::seasons_managed>(),
    record_custom("password", read_password, write_password),
    record_field<&M::reserved_flag2>(),
    record_field<&M::commissioner_number>(),
    record_field<&M::news_subscription>(),
    record_field<&M::shortlist_news>(),
    record_field<&M::pending_setup>(),
    record_field<&M::use_password>(),
    record_field<&M::owner_confidence>(),
    record_field<&M::on_vacation>(),
    record_custom("computer_control", read_main_aspects<&M::computer_control>,
                  write_main_aspects<&M::computer_control>),
    record_custom("vacation_computer_control", read_main_aspects<&M::vacation_computer_control>,
                  write_main_aspects<&M::vacation_computer_control>),
    record_field<&M::stop_on_day_to_day_injury>(),
    record_field<&M::stop_on_injury>(),
    record_field<&M::notify_personal_message>(),
    record_field<&M::notify_trade_proposal>(),
    record_field<&M::injury_limit>(),
    record_field<&M::day_to_day_limit>(),
    record_custom("player_shortlist", read_shortlist<&M::player_shortlist, false>,
                  write_shortlist<&M::player_shortlist>),
    record_custom("coach_shortlist", read_shortlist<&M::coach_shortlist, true>,
                  write_shortlist<&M::coach_shortlist>),
    record_custom("history", read_history, write_history),
    record_field<&M::stop_on_dl_return>(),
    record_field<&M::shop_around_left>(),
    record_custom("job_offers", read_job_offers, write_job_offers),
    record_field<&M::reserved_flag3>(),
    record_custom("minor_lineups", read_aspect<&M::computer_control, ASPECT_MINOR_LINEUPS>,
                  write_aspect<&M::computer_control, ASPECT_MINOR_LINEUPS>),
    record_custom("vacation_minor_lineups", read_aspect<&M::vacation_computer_control, ASPECT_MINOR_LINEUPS>,
                  write_aspect<&M::vacation_computer_control, ASPECT_MINOR_LINEUPS>),
    record_field<&M::cannot_be_fired>(),
    record_padding<10>("reserved"),
    record_custom("minor_promotions", read_aspect<&M::computer_control, ASPECT_MINOR_PROMOTIONS>,
                  write_aspect<&M::computer_control, ASPECT_MINOR_PROMOTIONS>, V3, RECORD_VERSION_MAX,
                  copy_signings_to_promotions<&M::computer_control>),
    record_custom("vacation_minor_promotions",
                  read_aspect<&M::vacation_computer_control, ASPECT_MINOR_PROMOTIONS>,
                  write_aspect<&M::vacation_computer_control, ASPECT_MINOR_PROMOTIONS>, V3, RECORD_VERSION_MAX,
                  copy_signings_to_promotions<&M::vacation_computer_control>),
};
} // namespace human_manager_storage_impl

bool HUMAN_MANAGER::get_from_data_device(DATA_DEVICE* device)
{
    return get_from_data_device_version(device, get_data_version(DATA_VERSION_HUMAN_MANAGERS));
}

// Lets a caller name the version of the data itself; get_from_data_device passes the one recorded
// for the human managers.
bool HUMAN_MANAGER::get_from_data_device_version(DATA_DEVICE* device, int32_t version)
{
    using namespace human_manager_storage_impl;
    // Data newer than this code knows is refused before a single byte is read, since its layout
    // cannot be told.
    if (device == nullptr || version > HUMAN_MANAGER_DATA_VERSION)
        return false;
    // The person part lies in front of the manager's own fields, in the same order as
    // put_to_data_device writes them.
    if (!PERSON::get_from_data_device(device))
        return false;
    return read_record_fields(device, this, std::span<const RECORD_FIELD>(manager_fields), version);
}

bool HUMAN_MANAGER::put_to_data_device(DATA_DEVICE* device)
{
    using namespace human_manager_storage_impl;
    if (device == nullptr || !PERSON::put_to_data_device(device))
        return false;
    // The version is fixed here, so a record loaded from older data is saved in the newest form,
    // with its key scrambled and its promotions settings stored.
    return write_record_fields(device, this, std::span<const RECORD_FIELD>(manager_fields),
                               HUMAN_MANAGER_DATA_VERSION);
}
