// A human manager's settings in a team file: news, control and auto-play settings, his
// shortlists and his message recipient records.
//
// Team files come from other managers in online leagues, so the reader takes the form
// whole into a scratch copy first and hands it on only to the importing club's own
// manager, and only while he is no commissioner. A password never travels: the writer
// writes it empty and the reader drops it with the use-password flag.
#include <memory>
#include <span>
#include <vector>

#include "model/database/database.h"
#include "model/database/record_table.h"
#include "model/mail/message_recipient.h"
#include "model/people/coach.h"
#include "model/people/human_manager.h"
#include "model/players/player.h"
#include "model/teams/team.h"
#include "platform/data_device.h"

namespace human_manager_team_file_impl
{
// Given to the table by both the writer and the reader. No entry of form_fields names a version
// range, so the layout below is the same in both directions.
constexpr int32_t FORM_VERSION = 1;

// The form as read, before it reaches a manager.
struct FORM
{
    // Keeps its place in the layout. The writer leaves it empty, and whatever the reader finds
    // here is not handed on to a manager.
    KWEL_STRING password;
    int32_t news_subscription = 0;
    uint8_t shortlist_news = 0;
    uint8_t use_password = 0;
    uint8_t on_vacation = 0;
    uint8_t computer_control[HUMAN_MANAGER_CONTROL_ASPECTS] = {};
    uint8_t vacation_computer_control[HUMAN_MANAGER_CONTROL_ASPECTS] = {};
    uint8_t stop_on_day_to_day_injury = 0;
    uint8_t stop_on_injury = 0;
    uint8_t notify_personal_message = 0;
    uint8_t notify_trade_proposal = 0;
    int32_t injury_limit = 0;
    int32_t day_to_day_limit = 0;
    // Plain ids, not pointers: they are looked up only once the form has been accepted for a
    // manager.
    std::vector<int32_t> player_ids;
    std::vector<int32_t> coach_ids;
    // The form owns these records. Those that replace_recipients does not move into the game are
    // freed together with the form.
    std::vector<std::unique_ptr<MESSAGE_RECIPIENT>> recipients;
};

FORM* as_form(void* record) { return static_cast<FORM*>(record); }
const FORM* as_form(const void* record) { return static_cast<const FORM*>(record); }

// Unlike the shortlist reader for saves, this one does not touch the database; it keeps each id as
// it was read, known or not.
template <std::vector<int32_t> FORM::*Ids> bool read_ids(DATA_DEVICE* device, void* record, int32_t)
{
    std::vector<int32_t>& ids = as_form(record)->*Ids;
    int32_t count = 0;
    if (!read_record_count(device, &count, HUMAN_MANAGER_MAX_SHORTLIST, 4))
        return false;
    // Room is made only after read_record_count has accepted the count against the shortlist
    // limit.
    ids.resize(static_cast<size_t>(count));
    for (int32_t& id : ids)
        if (!device->read_long(&id))
            return false;
    return true;
}

template <std::vector<int32_t> FORM::*Ids> bool write_ids(DATA_DEVICE* device, const void* record, int32_t)
{
    const std::vector<int32_t>& ids = as_form(record)->*Ids;
    if (!device->write_long(static_cast<uint32_t>(ids.size())))
        return false;
    for (int32_t id : ids)
        if (!device->write_long(static_cast<uint32_t>(id)))
            return false;
    return true;
}

// Takes in every record of the form, whichever manager it names. Sorting out the ones that may
// enter the game is left to replace_recipients.
bool read_recipients(DATA_DEVICE* device, void* record, int32_t)
{
    FORM* form = as_form(record);
    int32_t count = 0;
    if (!read_record_count(device, &count, HUMAN_MANAGER_MAX_RECIPIENTS, MESSAGE_RECIPIENT_STORED_SIZE))
        return false;
    for (int32_t i = 0; i < count; ++i)
    {
        auto recipient = std::make_unique<MESSAGE_RECIPIENT>();
        if (!recipient->get_from_data_device(device))
        {
            // Marks the device so that the failure also shows in has_failed, which
            // read_team_file_form checks before it uses the form.
            device->mark_failed();
            return false;
        }
        form->recipients.push_back(std::move(recipient));
    }
    return true;
}

bool write_recipients(DATA_DEVICE* device, const void* record, int32_t)
{
    const FORM* form = as_form(record);
    if (!device->write_long(static_cast<uint32_t>(form->recipients.size())))
        return false;
    for (const auto& recipient : form->recipients)
        if (!recipient->put_to_data_device(device))
            return false;
    return true;
}

// Reads two neighbouring bytes, the everyday setting and then the vacation setting of the same
// aspect. write_aspects has to keep that order, or the two settings would change places.
template <int32_t Aspect> bool read_aspects(DATA_DEVICE* device, void* record, int32_t)
{
    FORM* form = as_form(record);
    return device->read_byte(&form->computer_control[Aspect]) &&
           device->read_byte(&form->vacation_computer_control[Aspect]);
}

template <int32_t Aspect> bool write_aspects(DATA_DEVICE* device, const void* record, int32_t)
{
    const FORM* form = as_form(record);
    return device->write_byte(form->computer_control[Aspect]) &&
           device->write_byte(form->vacation_computer_control[Aspect]);
}

// The order of the entries is the layout of the form, for writing and reading alike. The two
// prefix entries carry positions 0 to 4 of the control arrays; positions 5 and 6 follow after the
// recipients, so all seven positions are filled only when the whole table has run.
constexpr RECORD_FIELD form_fields[] = {
    record_field<&FORM::password>(),
    record_field<&FORM::news_subscription>(),
    record_field<&FORM::shortlist_news>(),
    record_field<&FORM::use_password>(),
    record_field<&FORM::on_vacation>(),
    record_field_prefix<&FORM::computer_control, 5>(),
    record_field_prefix<&FORM::vacation_computer_control, 5>(),
    record_field<&FORM::stop_on_day_to_day_injury>(),
    record_field<&FORM::stop_on_injury>(),
    record_field<&FORM::notify_personal_message>(),
    record_field<&FORM::notify_trade_proposal>(),
    record_field<&FORM::injury_limit>(),
    record_field<&FORM::day_to_day_limit>(),
    record_custom("player_shortlist", read_ids<&FORM::player_ids>, write_ids<&FORM::player_ids>),
    record_custom("coach_shortlist", read_ids<&FORM::coach_ids>, write_ids<&FORM::coach_ids>),
    record_custom("recipients", read_recipients, write_recipients),
    record_custom("minor_lineups", read_aspects<5>, write_aspects<5>),
    record_custom("minor_promotions", read_aspects<6>, write_aspects<6>),
    record_padding<16>("reserved"),
};

// T must be the class whose pointers the list holds, since the slots are untyped. Empty slots are
// left out, so the result can be shorter than the list.
template <typename T> std::vector<int32_t> get_ids(const PTRARRAY& list)
{
    std::vector<int32_t> ids;
    for (int32_t i = 0; i < list.count; ++i)
        if (const auto* person = static_cast<const T*>(list.items[i]))
            ids.push_back(person->id);
    return ids;
}

// His recipient records of the game are replaced by those of the form with the same
// record id; records of other managers, and records without a match, stay as they are.
void replace_recipients(FORM& form, int32_t manager_id)
{
    for (auto& incoming : form.recipients)
    {
        // Record ids count from 1 and give the slot directly: id 1 is slot 0, and with 12 records
        // id 12 is slot 11 while 0 and 13 are skipped. The range test has to come before the slot
        // is looked up. The database must exist here, which holds because the caller has just
        // found the manager in it.
        if (incoming->manager_id != manager_id || incoming->id <= 0 || incoming->id > db->message_recipients.count)
            continue;
        // A reference to the array's own pointer, so that the assignment below changes the
        // database and not a local copy.
        auto*& slot = reinterpret_cast<MESSAGE_RECIPIENT*&>(db->message_recipients.items[incoming->id - 1]);
        // The record in the slot must also belong to this manager and carry the same id, so an
        // incoming record can neither fill an empty slot nor take over another manager's.
        if (slot == nullptr || slot->manager_id != manager_id || slot->id != incoming->id)
            continue;
        delete slot;
        // release passes ownership to the database; without it the form would free a record the
        // game still uses. If the form holds the same id twice, the second record matches the slot
        // again and replaces the first.
        slot = incoming.release();
    }
}
} // namespace human_manager_team_file_impl

// Copies the settings into a FORM and writes that, so the writer and the reader share one table.
bool HUMAN_MANAGER::write_team_file_form(DATA_DEVICE* device)
{
    using namespace human_manager_team_file_impl;
    if (device == nullptr)
        return false;
    FORM form;
    form.news_subscription = news_subscription;
    form.shortlist_news = shortlist_news;
    // The flag goes out as it stands, although the password field of the form stays empty; the
    // reader does not take it over.
    form.use_password = use_password;
    form.on_vacation = on_vacation;
    for (int32_t i = 0; i < HUMAN_MANAGER_CONTROL_ASPECTS; ++i)
    {
        form.computer_control[i] = computer_control[i];
        form.vacation_computer_control[i] = vacation_computer_control[i];
    }
    form.stop_on_day_to_day_injury = stop_on_day_to_day_injury;
    form.stop_on_injury = stop_on_injury;
    form.notify_personal_message = notify_personal_message;
    form.notify_trade_proposal = notify_trade_proposal;
    form.injury_limit = injury_limit;
    form.day_to_day_limit = day_to_day_limit;
    form.player_ids = get_ids<PLAYER>(player_shortlist);
    form.coach_ids = get_ids<COACH>(coach_shortlist);
    // Each of his records is copied, because the form frees what it holds at the end and the
    // database must keep its own. The walk runs backwards, so the form lists them from the last
    // slot to the first.
    if (db != nullptr)
        for (int32_t i = db->message_recipients.count - 1; i >= 0; --i)
            if (const auto* recipient = static_cast<const MESSAGE_RECIPIENT*>(db->message_recipients.items[i]);
                recipient != nullptr && recipient->manager_id == id)
                form.recipients.push_back(std::make_unique<MESSAGE_RECIPIENT>(*recipient));
    return write_record_fields(device, &form, std::span<const RECORD_FIELD>(form_fields), FORM_VERSION);
}

// The result tells whether the form could be read, not whether it was used: a form that is not for
// this club's manager gives true with nothing changed. The settings go to the manager found under
// manager_id.
bool HUMAN_MANAGER::read_team_file_form(DATA_DEVICE* device, int32_t manager_id, const TEAM* importing_club)
{
    using namespace human_manager_team_file_impl;
    if (device == nullptr)
        return false;
    FORM form;
    // Nothing in the game has been touched up to here, so a form that breaks off halfway leaves
    // the manager as he was.
    if (!read_record_fields(device, &form, std::span<const RECORD_FIELD>(form_fields), FORM_VERSION) ||
        device->has_failed())
        return false;
    // Looked up only after the whole form is read, so the device stands behind the form even when
    // it is turned down and the caller can read on.
    HUMAN_MANAGER* manager = db != nullptr ? db->get_human_manager(manager_id) : nullptr;
    // Only the importing club's own manager takes the form, and never a commissioner.
    if (manager == nullptr || importing_club == nullptr || importing_club->human_id != manager_id ||
        manager->is_deleted() || manager->is_commissioner())
        return true;
    manager->news_subscription = form.news_subscription;
    manager->shortlist_news = form.shortlist_news;
    manager->on_vacation = form.on_vacation;
    for (int32_t i = 0; i < HUMAN_MANAGER_CONTROL_ASPECTS; ++i)
    {
        manager->computer_control[i] = form.computer_control[i];
        manager->vacation_computer_control[i] = form.vacation_computer_control[i];
    }
    manager->stop_on_day_to_day_injury = form.stop_on_day_to_day_injury;
    manager->stop_on_injury = form.stop_on_injury;
    manager->notify_personal_message = form.notify_personal_message;
    manager->notify_trade_proposal = form.notify_trade_proposal;
    manager->injury_limit = form.injury_limit;
    manager->day_to_day_limit = form.day_to_day_limit;
    // Cleared first, so the form's list replaces his old one instead of being added to it. The ids
    // then go in one at a time through add_to_shortlist.
    manager->player_shortlist.clear();
    for (int32_t player_id : form.player_ids)
        manager->add_to_shortlist(player_id);
    manager->coach_shortlist.clear();
    for (int32_t coach_id : form.coach_ids)
        manager->add_coach_to_shortlist(coach_id);
    // Comes last because it moves records out of the form, leaving empty pointers in
    // form.recipients for those it took.
    replace_recipients(form, manager_id);
    return true;
}
