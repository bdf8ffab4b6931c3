/*
 * Stores, loads and presents mail messages. The numeric fields pass through the data device in a
 * fixed order, while subject and body live in a text file of their own; text_changed tells whether
 * that file is behind the members. The file name comes from message_id, so the id must be set
 * before the texts are saved or loaded. For report pages make_html hands recognised link tags to
 * convert_tagged_text_to_html and escapes the rest. The first player, team and league links also
 * decide which picture is shown.
 */
#include "model/mail/mail_message.h"

#include <string>
#include <string_view>

#include "model/database/database.h"
#include "model/people/human_manager.h"
#include "model/players/player.h"
#include "model/teams/team.h"
#include "model/world/league.h"
#include "model/world/world.h"
#include "model/world/world_data_versions.h"
#include "platform/data_device.h"
#include "platform/folder.h"
#include "platform/text_file.h"
#include "platform/translation.h"
#include "util/list_texts.h"
#include "util/tagged_text.h"

namespace mail_message_impl
{
// Bytes per read of a text file line; longer lines arrive in pieces that are joined.
constexpr int16_t text_line_buffer = 1024;

int32_t get_messages_version()
{
    return get_data_version(DATA_VERSION_MESSAGES);
}

// Reads one whole line (pieces of an overlong line joined); false at the end.
bool read_whole_line(TEXT_FILE* file, std::string& line)
{
    // load_text_file sets the file's line_limit to this same constant before reading; change the
    // two together.
    char buffer[text_line_buffer];
    line.clear();
    if (!file->read_line(buffer))
        return false;
    line += buffer;
    // A file that ends after an incomplete piece still counts as a line: what was joined so far is
    // returned with true.
    while (!file->line_was_complete() && file->read_line(buffer))
        line += buffer;
    return true;
}

// The tag of a link the composers write: "<" shown name ":kind#" digits ">".
bool is_link_tag(const std::string& tag)
{
    // A tag with any other kind stays plain text on the page, so a new kind of link has to be
    // listed here too.
    static const char* const kinds[] = {":player#", ":team#", ":coach#", ":manager#", ":help#"};
    for (const char* kind : kinds)
    {
        size_t at = tag.find(kind);
        if (at == std::string::npos)
            continue;
        // For "<Joe:player#12>" the kind starts at 4 and is 8 long, so the digits start at 12 and
        // the final ">" sits at 14.
        size_t digits = at + std::char_traits<char>::length(kind);
        // At least one digit must stand between "#" and ">": "<Joe:player#>" has size 13 and
        // digits 12, and is refused.
        if (digits + 1 >= tag.size())
            continue;
        bool all_digits = true;
        for (size_t i = digits; i + 1 < tag.size(); ++i)
            if (tag[i] < '0' || tag[i] > '9')
                all_digits = false;
        if (all_digits)
            return true;
    }
    return false;
}

// The marks a name's own "<", ">" and ":" are written as in tagged text, so that no
// name can form a link tag (get_link_markup_escaped_string); on the page they are those
// characters again, escaped once.
struct NAME_MARK
{
    std::string_view mark;
    const char* html;
};
// Every mark starts with "&", which is why append_plain_html looks for them only in that case. The
// colon has no meaning in HTML and goes out bare; the angle brackets stay character references.
constexpr NAME_MARK NAME_MARKS[] = {{"&#060;", "&#060;"}, {"&#062;", "&#062;"}, {"&#058;", ":"}};

// The text escaped for HTML (& < > " '), its line breaks ("\n" and "(nl)") as <br>,
// appended to out in one pass.
void append_plain_html(std::string& out, std::string_view plain)
{
    for (size_t i = 0; i < plain.size(); ++i)
    {
        const char c = plain[i];
        switch (c)
        {
        case '&':
        {
            // A mark has to be recognised before the "&" is escaped, or "&#060;" would become
            // "&amp;#060;" and the reader would see the code instead of "<".
            const NAME_MARK* found = nullptr;
            for (const NAME_MARK& m : NAME_MARKS)
                if (plain.compare(i, m.mark.size(), m.mark) == 0)
                    found = &m;
            if (found != nullptr)
            {
                out += found->html;
                // The loop's own ++i steps over the last character, so a mark of six characters
                // advances i by five here.
                i += found->mark.size() - 1;
            }
            else
                out += "&amp;";
            break;
        }
        case '<':
        case '>':
        case '"':
        case '\'':
            append_html_escaped_char(out, c);
            break;
        case '\n':
            out += "<br>";
            break;
        case '(':
            // compare clips at the end of the text, so a "(" among the last characters is simply
            // unequal and nothing is read past the end.
            if (plain.compare(i, 4, "(nl)") == 0)
            {
                out += "<br>";
                i += 3;
            }
            else
                out += c;
            break;
        default:
            out += c;
            break;
        }
    }
}

// Message texts come from names and exchanged files: only the link tags become markup,
// every other character reaches the page escaped. A tag runs from a "<" to the first
// ">" with no "<" between; the text is walked once, and the next ">" is looked up only
// when the last one found lies behind, so a text of nothing but "<" stays linear.
KWEL_STRING make_html(const KWEL_STRING& text)
{
    const std::string_view source(text.c_str());
    std::string out;
    out.reserve(source.size() + source.size() / 4 + 16);
    // Everything from plain_from up to i has been walked but not yet written; it goes out in one
    // piece when a link follows or the text ends.
    size_t plain_from = 0;
    size_t close = 0;
    bool close_known = false;
    size_t i = 0;
    while (i < source.size())
    {
        if (source[i] != '<')
        {
            ++i;
            continue;
        }
        // close stays valid while it lies behind i. Once a search has returned npos no later one
        // can succeed, so it is never repeated.
        if (!close_known || (close != std::string_view::npos && close <= i))
        {
            close = source.find('>', i + 1);
            close_known = true;
        }
        if (close != std::string_view::npos)
        {
            // Another "<" before the ">" means this one opens no tag. In "a < b <Joe:player#12>"
            // the "<" at 2 finds its ">" at 20 but the next "<" at 6, so it stays text and the tag
            // is taken from 6.
            const size_t next_open = source.find('<', i + 1);
            if (next_open == std::string_view::npos || next_open > close)
            {
                const std::string tag(source.substr(i, close - i + 1));
                if (is_link_tag(tag))
                {
                    // The pending text must be written before the link to keep the order of the
                    // source.
                    append_plain_html(out, source.substr(plain_from, i - plain_from));
                    KWEL_STRING link(tag.c_str());
                    convert_tagged_text_to_html(link);
                    out += link.c_str();
                    // Both positions move past the ">", otherwise the tag would be written a
                    // second time as plain text.
                    i = plain_from = close + 1;
                    continue;
                }
            }
        }
        ++i;
    }
    append_plain_html(out, source.substr(plain_from));
    return KWEL_STRING(out.c_str());
}
} // namespace mail_message_impl

bool MAIL_MESSAGE::get_from_data_device(DATA_DEVICE* device)
{
    using namespace mail_message_impl;
    if (device == nullptr)
        return false;
    // The order of the reads is the record's layout and must match put_record. The chain stops at
    // the first failure, so a false return can leave the message partly overwritten.
    if (!device->read_long(&message_id) || !device->read_longs(player_ids, MAIL_MESSAGE_LINKS) ||
        !device->read_longs(team_ids, MAIL_MESSAGE_LINKS) || !device->read_longs(league_ids, 2) ||
        !device->read_long(&distribution) || !device->read_long(&category) ||
        !device->read_long(&sender_type) || !device->read_long(&owner_id) ||
        !device->read_long(&human_manager_id) || !device->read_long(&action_id) ||
        !date.get_from_data_device(device) || !device->read_byte(&deleted))
        return false;
    // An older record has no such byte, and text_changed then keeps the value the object already
    // had, 1 in a new message.
    if (get_messages_version() >= MAIL_MESSAGE_TEXT_CHANGED_VERSION && !device->read_byte(&text_changed))
        return false;
    return true;
}

bool MAIL_MESSAGE::put_to_data_device(DATA_DEVICE* device)
{
    // Stores the flag as it stands; only put_record lets the caller give another value.
    return put_record(device, text_changed);
}

bool MAIL_MESSAGE::put_record(DATA_DEVICE* device, uint8_t stored_text_changed) const
{
    using namespace mail_message_impl;
    if (device == nullptr)
        return false;
    // The date's device operations are not const; writing does not change it.
    CALENDAR_DATE stored_date = date;
    // The casts keep the bits: an action_id of -2 is handed over as 4294967294, the same four
    // bytes.
    if (!device->write_long(static_cast<uint32_t>(message_id)) ||
        !device->write_longs(player_ids, MAIL_MESSAGE_LINKS) ||
        !device->write_longs(team_ids, MAIL_MESSAGE_LINKS) || !device->write_longs(league_ids, 2) ||
        !device->write_long(static_cast<uint32_t>(distribution)) ||
        !device->write_long(static_cast<uint32_t>(category)) ||
        !device->write_long(static_cast<uint32_t>(sender_type)) ||
        !device->write_long(static_cast<uint32_t>(owner_id)) ||
        !device->write_long(static_cast<uint32_t>(human_manager_id)) ||
        !device->write_long(static_cast<uint32_t>(action_id)) || !stored_date.put_to_data_device(device) ||
        !device->write_byte(deleted))
        return false;
    if (get_messages_version() >= MAIL_MESSAGE_TEXT_CHANGED_VERSION &&
        !device->write_byte(stored_text_changed))
        return false;
    return true;
}

namespace mail_message_impl
{
// Zero marks an empty slot, which is why an id of 0 cannot be stored. Duplicates are not looked
// for: 9 added to {7, 9, 0, 0, 0} gives {7, 9, 9, 0, 0}. The first id added to an empty message
// becomes the main one.
template <size_t N> bool put_into_first_empty(int32_t (&slots)[N], int32_t id)
{
    if (id == 0)
        return false;
    for (int32_t& slot : slots)
        if (slot == 0)
        {
            slot = id;
            return true;
        }
    return false;
}
} // namespace mail_message_impl

void MAIL_MESSAGE::stamp_date(const WORLD* world)
{
    if (world != nullptr)
        date = world->date;
}

bool MAIL_MESSAGE::add_player_link(int32_t player_id)
{
    return mail_message_impl::put_into_first_empty(player_ids, player_id);
}

bool MAIL_MESSAGE::add_team_link(int32_t team_id)
{
    return mail_message_impl::put_into_first_empty(team_ids, team_id);
}

bool MAIL_MESSAGE::add_league_link(int32_t league_id)
{
    return mail_message_impl::put_into_first_empty(league_ids, league_id);
}

std::string MAIL_MESSAGE::get_text_file_name() const
{
    return "message" + std::to_string(message_id) + ".txt";
}

bool MAIL_MESSAGE::write_text_file(const FOLDER& folder, const char* file_name) const
{
    TEXT_FILE* file = open_text_file(folder, file_name, 1, false);
    if (file == nullptr)
        return false;
    // The subject is the file's first line: a line break in it (a name from an exchanged
    // file may hold one) is written as a blank, or what follows it would come back as the
    // start of the body.
    std::string line = subject.c_str();
    for (char& c : line)
        if (c == '\n' || c == '\r')
            c = ' ';
    // The first failed write skips the rest, so a false result may leave a shortened file behind.
    bool ok = file->write_text(line.c_str()) && file->write_text("\n") && file->write_text(body.c_str());
    // The close stands first in the condition so that it also runs after a failed write; its own
    // result counts as well.
    ok = close_text_file(file) && ok;
    return ok;
}

bool MAIL_MESSAGE::save_text_file(const FOLDER& folder)
{
    if (!write_text_file(folder, get_text_file_name().c_str()))
        return false;
    // Cleared only after write_text_file succeeded, since a cleared flag says that the file holds
    // the current texts.
    text_changed = 0;
    return true;
}

bool MAIL_MESSAGE::load_text_file(const FOLDER& folder)
{
    using namespace mail_message_impl;
    subject = "";
    body = "";
    TEXT_FILE* file = open_text_file(folder, get_text_file_name().c_str(), 0, false);
    if (file == nullptr)
        return false;
    // Has to be set before the first read_whole_line, whose buffer has this size.
    file->line_limit = text_line_buffer;
    std::string line;
    std::string text;
    // An empty file is no failure: both texts stay empty and the method returns true.
    if (read_whole_line(file, line))
        subject = line.c_str();
    while (read_whole_line(file, line))
    {
        // Each line gets a break behind it, so a loaded body ends in "\n" even if the saved one
        // did not.
        text += line;
        text += '\n';
    }
    body = text.c_str();
    close_text_file(file);
    text_changed = 0;
    return true;
}

KWEL_STRING MAIL_MESSAGE::get_subject_html() const
{
    return mail_message_impl::make_html(subject);
}

KWEL_STRING MAIL_MESSAGE::get_body_html() const
{
    return mail_message_impl::make_html(body);
}

KWEL_STRING MAIL_MESSAGE::get_person_picture_name() const
{
    static const char* const default_photo = "default_player_photo.jpg";
    if (db == nullptr)
        return KWEL_STRING("");
    // A main player settles the matter: every path in this block returns, so the team, manager and
    // league sources below are tried only for messages without one. A player who cannot be found
    // yields the default photo.
    if (player_ids[0] != 0)
    {
        PLAYER* player = db->get_player(player_ids[0]);
        KWEL_STRING picture = player != nullptr ? player->get_picture_path() : KWEL_STRING("");
        // The default photo counts as having no picture, so that the team's logo is preferred to
        // it.
        if (picture.length() > 0 && std::string(picture.c_str()) != default_photo)
            return picture;
        TEAM* team = player != nullptr ? db->get_team(player->team_id) : nullptr;
        if (team != nullptr && team->logo_file.length() > 0)
            return team->logo_file;
        return KWEL_STRING(default_photo);
    }
    if (team_ids[0] != 0)
        if (TEAM* team = db->get_team(team_ids[0]); team != nullptr && team->logo_file.length() > 0)
            return team->logo_file;
    // Reached also when the first team has no logo. The search result is negative when the body
    // names no manager.
    const int32_t tag = body.find(KWEL_STRING(":manager#"));
    if (tag >= 0)
    {
        int32_t manager_id = -1;
        // The text is passed on from the tag's own position, so that anything before it in the
        // body plays no part. manager_id keeps -1 if no id is found, and the test below then skips
        // the lookup.
        get_ids_from_string(KWEL_STRING(body.c_str() + tag), &manager_id, nullptr, nullptr, nullptr);
        if (HUMAN_MANAGER* manager = manager_id > 0 ? db->get_human_manager(manager_id) : nullptr)
        {
            KWEL_STRING picture = manager->get_picture_path();
            if (picture.length() > 0)
                return picture;
        }
    }
    if (league_ids[0] != 0)
        if (LEAGUE* league = db->get_league(league_ids[0]);
            league != nullptr && league->logo_file.length() > 0)
            return league->logo_file;
    return KWEL_STRING("");
}

KWEL_STRING MAIL_MESSAGE::get_picture_name() const
{
    KWEL_STRING name = get_person_picture_name();
    return name.length() > 0 ? name : KWEL_STRING("pixel.gif");
}

const char* get_news_category_name(int32_t category)
{
    // Indexed by the NEWS_CATEGORY value, so the order must follow the enum. A new category needs
    // its name here and a new upper bound in the check below, which keeps other values out of the
    // array.
    static const char* const names[] = {"General News", "Transactions", "Contracts", "RVX Network News"};
    if (category < 0 || category > NEWS_CATEGORY_NETWORK)
        return "";
    return translate(names[category]);
}
