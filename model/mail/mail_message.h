#pragma once
// A mail message or news item of the game's message store. The database owns every
// message from DATABASE::post_message on; its id is its 1-based slot in the message
// array and names its text file.
//
// Stored form (messages.dat, 85 bytes; 84 before messages data version 3): id, five
// player ids, five team ids, the two league ids, distribution, category, sender type,
// sender id (owner_id), human manager id, action id (int32 each), date (7 bytes),
// deleted byte, and from version 3 on the text_changed byte. notify is never stored.
// Subject and body live in messages/message<id>.txt: the subject, "\n", the body.
#include <cstdint>
#include <string>

#include "platform/calendar_date.h"
#include "platform/data_device_client.h"
#include "platform/kwel_string.h"

class DATA_DEVICE;
class FOLDER;
class WORLD;

constexpr int32_t MAIL_MESSAGE_LINKS = 5;
constexpr int32_t MAIL_MESSAGE_STORED_SIZE = 85;
// The messages data version from which a record carries text_changed.
constexpr int32_t MAIL_MESSAGE_TEXT_CHANGED_VERSION = 3;

// distribution values.
constexpr int32_t MAIL_DISTRIBUTION_PERSONAL = 0;
constexpr int32_t MAIL_DISTRIBUTION_NEWS = 3;

// NEWS_CATEGORY values.
enum NEWS_CATEGORY : int32_t
{
    NEWS_CATEGORY_GENERAL = 0,
    NEWS_CATEGORY_TRANSACTIONS = 1,
    NEWS_CATEGORY_CONTRACTS = 2,
    NEWS_CATEGORY_NETWORK = 3,
};

// SENDER_TYPE values: the kind of object owner_id names.
enum SENDER_TYPE : int32_t
{
    SENDER_TYPE_TEAM = 0,
    SENDER_TYPE_STAFF = 1,
    SENDER_TYPE_PLAYER = 2,
    SENDER_TYPE_LEAGUE = 3,
    SENDER_TYPE_NEWS_ITEM = 5,
};

// action_id values other than a trade id.
constexpr int32_t MAIL_ACTION_OPTION_YEAR = -2;
constexpr int32_t MAIL_ACTION_JOB_OFFER = -3;

class MAIL_MESSAGE final : public DATA_DEVICE_CLIENT
{
  public:
    // Empty texts, every number and the date 0, notify and text_changed set.
    MAIL_MESSAGE() = default;
    ~MAIL_MESSAGE() = default;

    // The record; text_changed is read and written only from messages data version 3
    // on (the version in force for messages.dat).
    bool get_from_data_device(DATA_DEVICE* device) override;
    bool put_to_data_device(DATA_DEVICE* device) override;
    // The same with the text_changed byte written as given (a save that writes the
    // text file in the same go stores the flag as it will stand afterwards).
    bool put_record(DATA_DEVICE* device, uint8_t stored_text_changed) const;

    // --- composing ---
    // The world's current date and clock become the message's date (nothing without a
    // world).
    void stamp_date(const WORLD* world);
    // The id goes into the first empty link slot (a league: league_ids[0], else [1]);
    // false, nothing stored, for an id of 0 or when every slot is taken.
    bool add_player_link(int32_t player_id);
    bool add_team_link(int32_t team_id);
    bool add_league_link(int32_t league_id);

    // "message" + id + ".txt": made from the id alone, never from the texts.
    std::string get_text_file_name() const;
    // Writes subject (a line break in it as a blank), "\n" and body to file_name in
    // folder; true when every byte reached the file. Changes nothing in the message.
    bool write_text_file(const FOLDER& folder, const char* file_name) const;
    // Writes the message's own text file and clears text_changed; on failure the flag
    // stays set so that the next save tries again.
    bool save_text_file(const FOLDER& folder);
    // Reads subject and body back from the message's text file (both empty first).
    // A missing file leaves them empty and text_changed as it is; false then.
    bool load_text_file(const FOLDER& folder);

    // New strings for report pages: tagged links become links, everything else is
    // HTML-escaped, line breaks become "<br>".
    KWEL_STRING get_subject_html() const;
    KWEL_STRING get_body_html() const;

    // The picture shown beside the news item in the open game: the main player's
    // picture (his team's logo when he has none, else "default_player_photo.jpg"),
    // else the first team's logo, a manager named in the body, the league's logo, or "".
    KWEL_STRING get_person_picture_name() const;
    // The same, "pixel.gif" when there is none.
    KWEL_STRING get_picture_name() const;

    KWEL_STRING subject;
    KWEL_STRING body;                            // line breaks as "\n" once stored
    int32_t player_ids[MAIL_MESSAGE_LINKS] = {}; // the first is the main person
    int32_t team_ids[MAIL_MESSAGE_LINKS] = {};
    int32_t league_ids[2] = {}; // the leagues the message belongs to (0 = none)
    int32_t distribution = MAIL_DISTRIBUTION_PERSONAL;
    int32_t category = NEWS_CATEGORY_GENERAL;
    int32_t sender_type = SENDER_TYPE_TEAM;
    int32_t owner_id = 0;         // the sender: the object sender_type names
    int32_t human_manager_id = 0; // personal mail: the receiver; news: 0, or -1 for the whole league
    int32_t action_id = 0;        // a trade id, MAIL_ACTION_OPTION_YEAR, MAIL_ACTION_JOB_OFFER or 0
    CALENDAR_DATE date;
    uint8_t deleted = 0;
    uint8_t notify = 1;       // not stored
    uint8_t text_changed = 1; // subject and body are not yet in the text file
    int32_t message_id = 0;   // 1-based slot in the database's message array
};

// The translated name of a news category; empty for any other value.
const char* get_news_category_name(int32_t category);
