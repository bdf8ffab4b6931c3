/*
 * Exercises mail messages and recipient entries on their own, outside a message store: the binary
 * record, the text file, the HTML form and the picture name. The record tests fill an object,
 * write it to an in-memory device, inspect the bytes at fixed offsets, then read them back and
 * write again to compare. The text file tests make the same round trip through a temporary folder.
 * Two pieces of global state are involved: the data versions, which the record fixture resets
 * around each test, and the database pointer, which the picture test replaces and must restore.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/mail/mail_message.h"
#include "model/mail/message_recipient.h"
#include "model/players/player.h"
#include "model/teams/team.h"
#include "model/world/world.h"
#include "model/world/world_data_versions.h"
#include "platform/folder.h"
#include "tests/common/test_support.h"
#include "tests/model/fixtures/database_test_paths.h"
#include "tests/platform/byte_buffer_device.h"

namespace mail_message_test
{
using kwel_test::BYTE_BUFFER_DEVICE;

// Gathers the most significant byte first in both orders, so the result does not depend on the
// machine running the test. For 12 stored as 0C 00 00 00 with big_endian false, the loop takes
// bytes 3, 2, 1 and 0 and ends with 12. All four bytes from offset on must exist, since operator[]
// does not check.
int32_t long_at(const std::vector<uint8_t>& bytes, size_t offset, bool big_endian)
{
    // Unsigned, so that shifting a pattern with its top bit set stays well defined. The -1 at
    // offset 68 is gathered as 0xFFFFFFFF and turns negative only in the final cast.
    uint32_t value = 0;
    for (int32_t i = 0; i < 4; ++i)
        value = (value << 8) | bytes[offset + static_cast<size_t>(big_endian ? i : 3 - i)];
    return static_cast<int32_t>(value);
}

// The ids differ from one another, so two fields written in the wrong order show up in the offset
// checks. Players are 100 to 104 and teams 200 to 204.
MAIL_MESSAGE make_full_message()
{
    MAIL_MESSAGE message;
    message.message_id = 12;
    for (int32_t k = 0; k < MAIL_MESSAGE_LINKS; ++k)
    {
        message.player_ids[k] = 100 + k;
        message.team_ids[k] = 200 + k;
    }
    message.league_ids[0] = 301;
    message.league_ids[1] = 302;
    message.distribution = MAIL_DISTRIBUTION_NEWS;
    message.category = NEWS_CATEGORY_CONTRACTS;
    message.sender_type = SENDER_TYPE_NEWS_ITEM;
    message.owner_id = 77;
    message.human_manager_id = -1;
    message.action_id = MAIL_ACTION_JOB_OFFER;
    message.date.set_date_and_time(3, 9, 2012, 8, 30, 15);
    message.deleted = 1;
    // The opposite of the 1 a freshly read message shows, which is how the round trip proves that
    // this value does not travel with the record.
    message.notify = 0;
    message.text_changed = 0;
    return message;
}

// The data versions outlive a single test. Resetting them on both sides keeps a version set by one
// test from shortening the records of another, even when a failed ASSERT leaves the test body
// early.
class MailMessageTest : public ::testing::Test
{
  protected:
    void SetUp() override { reset_data_versions(); }
    void TearDown() override { reset_data_versions(); }
};

TEST_F(MailMessageTest, RecordRoundTripsInBothByteOrders)
{
    for (int32_t swap : {0, 1})
    {
        SCOPED_TRACE(swap);
        MAIL_MESSAGE message = make_full_message();
        BYTE_BUFFER_DEVICE device;
        device.set_swap(swap);
        ASSERT_TRUE(message.put_to_data_device(&device));
        const std::vector<uint8_t> bytes = device.bytes;
        // The layout adds up to 85 bytes: the id (4), five player ids (20), five team ids (20),
        // two league ids (8), six further longs (24), the date (7), then one byte each for deleted
        // and text_changed at 83 and 84.
        ASSERT_EQ(bytes.size(), static_cast<size_t>(MAIL_MESSAGE_STORED_SIZE));
        const bool big = swap != 0;
        EXPECT_EQ(long_at(bytes, 0, big), 12);
        EXPECT_EQ(long_at(bytes, 4, big), 100);
        EXPECT_EQ(long_at(bytes, 24, big), 200);
        EXPECT_EQ(long_at(bytes, 44, big), 301);
        EXPECT_EQ(long_at(bytes, 48, big), 302);
        EXPECT_EQ(long_at(bytes, 52, big), MAIL_DISTRIBUTION_NEWS);
        EXPECT_EQ(long_at(bytes, 56, big), NEWS_CATEGORY_CONTRACTS);
        EXPECT_EQ(long_at(bytes, 60, big), SENDER_TYPE_NEWS_ITEM);
        EXPECT_EQ(long_at(bytes, 64, big), 77);
        EXPECT_EQ(long_at(bytes, 68, big), -1);
        EXPECT_EQ(long_at(bytes, 72, big), MAIL_ACTION_JOB_OFFER);
        EXPECT_EQ(bytes[76], 3); // the date, day first
        EXPECT_EQ(bytes[83], 1);
        EXPECT_EQ(bytes[84], 0);

        BYTE_BUFFER_DEVICE in(bytes, swap);
        MAIL_MESSAGE read;
        ASSERT_TRUE(read.get_from_data_device(&in));
        // The reader must stop exactly at the end of its record, because the next one in a file
        // starts there.
        EXPECT_EQ(in.get_position(), MAIL_MESSAGE_STORED_SIZE);
        EXPECT_EQ(read.notify, 1) << "notify is never stored";
        EXPECT_EQ(read.text_changed, 0);
        EXPECT_EQ(read.player_ids[4], 104);
        EXPECT_EQ(read.team_ids[4], 204);
        EXPECT_EQ(read.date.get_year(), 2012);
        // Writing the read message again covers the fields not compared one by one, such as the
        // month and the time of day.
        BYTE_BUFFER_DEVICE again;
        again.set_swap(swap);
        ASSERT_TRUE(read.put_to_data_device(&again));
        EXPECT_EQ(again.bytes, bytes);
    }
}

TEST_F(MailMessageTest, VersionTwoRecordHasNoTextChangedByte)
{
    // Set before the write, because writing and reading both follow the version. The record then
    // ends after the deleted byte, at 84 bytes where the current form has 85.
    set_data_version(DATA_VERSION_MESSAGES, 2);
    MAIL_MESSAGE message = make_full_message();
    BYTE_BUFFER_DEVICE device;
    ASSERT_TRUE(message.put_to_data_device(&device));
    ASSERT_EQ(device.bytes.size(), static_cast<size_t>(MAIL_MESSAGE_STORED_SIZE - 1));
    std::vector<uint8_t> bytes = device.bytes;
    bytes.push_back(0); // first byte of the next record, which must stay unread
    BYTE_BUFFER_DEVICE in(bytes);
    MAIL_MESSAGE read;
    ASSERT_TRUE(read.get_from_data_device(&in));
    EXPECT_EQ(in.get_position(), MAIL_MESSAGE_STORED_SIZE - 1);
    // The extra byte is 0, so a reader that mistook it for the flag would give 0 here. An old
    // record comes back with the flag at 1, although the message written had 0.
    EXPECT_EQ(read.text_changed, 1);
    EXPECT_EQ(read.deleted, 1);
}

TEST_F(MailMessageTest, TruncatedRecordsFail)
{
    MAIL_MESSAGE message = make_full_message();
    BYTE_BUFFER_DEVICE device;
    ASSERT_TRUE(message.put_to_data_device(&device));
    // The cuts fall at different places: nothing at all, inside the message id (2), before the
    // fifth player id (20), inside the second league id (50), one byte short of the action id
    // (75), inside the date (80), before deleted (83) and before text_changed (84). The device
    // must report the failure too, not just the message.
    for (size_t keep : {0u, 2u, 20u, 50u, 75u, 80u, 83u, 84u})
    {
        SCOPED_TRACE(keep);
        BYTE_BUFFER_DEVICE in(std::vector<uint8_t>(device.bytes.begin(), device.bytes.begin() + keep));
        MAIL_MESSAGE read;
        EXPECT_FALSE(read.get_from_data_device(&in));
        EXPECT_TRUE(in.has_failed());
    }
    MESSAGE_RECIPIENT recipient;
    BYTE_BUFFER_DEVICE recipient_bytes;
    ASSERT_TRUE(recipient.put_to_data_device(&recipient_bytes));
    // A recipient entry has its id in bytes 0 to 3, four flag bytes, the message id from 8 and the
    // manager id from 12. The cuts leave nothing, one flag, no message id, and a manager id short
    // of its last byte.
    for (size_t keep : {0u, 5u, 8u, 15u})
    {
        SCOPED_TRACE(keep);
        BYTE_BUFFER_DEVICE in(
            std::vector<uint8_t>(recipient_bytes.bytes.begin(), recipient_bytes.bytes.begin() + keep));
        MESSAGE_RECIPIENT read;
        EXPECT_FALSE(read.get_from_data_device(&in));
        EXPECT_TRUE(in.has_failed());
    }
}

TEST_F(MailMessageTest, RecipientRoundTripsInBothByteOrders)
{
    for (int32_t swap : {0, 1})
    {
        SCOPED_TRACE(swap);
        MESSAGE_RECIPIENT recipient;
        recipient.id = 5;
        recipient.is_deleted = 1;
        // Four different values, though these are flags: they prove the order of the bytes and
        // that each is stored as it is, not reduced to 0 or 1.
        recipient.is_read = 2;
        recipient.high_priority = 3;
        recipient.answered = 4;
        // Too large for 16 bits, so a message id cut down to a short would not come back as 70000.
        recipient.message_id = 70000;
        recipient.manager_id = 9;
        BYTE_BUFFER_DEVICE device;
        device.set_swap(swap);
        ASSERT_TRUE(recipient.put_to_data_device(&device));
        const std::vector<uint8_t>& bytes = device.bytes;
        ASSERT_EQ(bytes.size(), static_cast<size_t>(MESSAGE_RECIPIENT_STORED_SIZE));
        EXPECT_EQ(long_at(bytes, 0, swap != 0), 5);
        EXPECT_EQ(std::vector<uint8_t>(bytes.begin() + 4, bytes.begin() + 8),
                  (std::vector<uint8_t>{1, 2, 3, 4}));
        EXPECT_EQ(long_at(bytes, 8, swap != 0), 70000);
        EXPECT_EQ(long_at(bytes, 12, swap != 0), 9);
        BYTE_BUFFER_DEVICE in(bytes, swap);
        MESSAGE_RECIPIENT read;
        ASSERT_TRUE(read.get_from_data_device(&in));
        BYTE_BUFFER_DEVICE again;
        again.set_swap(swap);
        ASSERT_TRUE(read.put_to_data_device(&again));
        EXPECT_EQ(again.bytes, bytes);
    }
}

// --- text files ---

class MailMessageTextFileTest : public ::testing::Test
{
  protected:
    // Filled in when the fixture object is built, which happens anew for each test, so SetUp can
    // already use it.
    std::string path = kwel_test::make_temp_folder("messages");
    FOLDER folder;

    void SetUp() override { ASSERT_TRUE(folder.set_from_absolute_path(path.c_str())); }

    // Reads in binary mode to keep line breaks as they are on disk. A missing file gives an empty
    // string, the same as an empty one.
    std::string file_text(const std::string& name) const
    {
        std::ifstream in(path + "/" + name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
};

TEST_F(MailMessageTextFileTest, SubjectAndBodyComeBackAsTheFileHoldsThem)
{
    // A line that is loaded in several pieces must be joined without a break between them; the one
    // break expected comes after all 3000 characters.
    const std::string long_line(3000, 'x');
    const struct
    {
        const char* name;
        std::string subject, body;
        // The exact bytes on disk, then what loading gives. They differ in the body's end: "a\nb"
        // is saved without a closing break but loads as "a\nb\n", while "a\n" and an empty body
        // load unchanged.
        std::string file, read_subject, read_body;
    } cases[] = {
        {"plain", "Sub", "a\nb", "Sub\na\nb", "Sub", "a\nb\n"},
        {"body ends with newline", "Sub", "a\n", "Sub\na\n", "Sub", "a\n"},
        {"empty body", "Sub", "", "Sub\n", "Sub", ""},
        {"everything empty", "", "", "\n", "", ""},
        // The subject is the file's first line: its line break is written as a blank, so
        // none of it comes back as the start of the body.
        {"break in subject", "One\nTwo", "b", "One Two\nb", "One Two", "b\n"},
        {"carriage return in subject", "One\r\nTwo", "b", "One  Two\nb", "One  Two", "b\n"},
        {"line longer than a read", "S", long_line, "S\n" + long_line, "S", long_line + "\n"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        MAIL_MESSAGE message;
        // All cases share one file name, so each save must replace the earlier text completely.
        // The second case is one byte shorter than the first and would show a leftover "b".
        message.message_id = 42;
        message.subject = c.subject.c_str();
        message.body = c.body.c_str();
        ASSERT_TRUE(message.save_text_file(folder));
        EXPECT_EQ(message.text_changed, 0);
        EXPECT_EQ(file_text("message42.txt"), c.file);

        // A second object, so that no text still in memory can pass for loaded text.
        MAIL_MESSAGE read;
        read.message_id = 42;
        ASSERT_TRUE(read.load_text_file(folder));
        EXPECT_EQ(read.text_changed, 0);
        EXPECT_EQ(std::string(read.subject.c_str()), c.read_subject);
        EXPECT_EQ(std::string(read.body.c_str()), c.read_body);
    }
}

TEST_F(MailMessageTextFileTest, MissingFileLeavesEmptyTextsAndTheFlag)
{
    MAIL_MESSAGE message;
    message.message_id = 9;
    // Old words in both texts show that a failed load clears them instead of leaving them in
    // place.
    message.subject = "stale";
    message.body = "stale";
    EXPECT_FALSE(message.load_text_file(folder));
    EXPECT_STREQ(message.subject.c_str(), "");
    EXPECT_STREQ(message.body.c_str(), "");
    EXPECT_EQ(message.text_changed, 1);
}

TEST_F(MailMessageTextFileTest, FileNameComesFromTheIdOnly)
{
    MAIL_MESSAGE message;
    message.message_id = 305;
    // Path steps in the subject must not reach the file name, which is built from the number 305
    // alone.
    message.subject = "../../evil";
    EXPECT_EQ(message.get_text_file_name(), "message305.txt");
}

TEST_F(MailMessageTextFileTest, UnwritableFileKeepsTheFlag)
{
    MAIL_MESSAGE message;
    message.message_id = 3;
    // The copy steps into "gone" and that folder is then removed through the parent, which leaves
    // a place where no file can be created. The flag has to stay at 1, as the text is still
    // unsaved.
    FOLDER missing(folder);
    ASSERT_TRUE(missing.enter("gone", true));
    ASSERT_TRUE(folder.remove_folder("gone", false));
    EXPECT_FALSE(message.save_text_file(missing));
    EXPECT_EQ(message.text_changed, 1);
}

// --- report forms ---

TEST(MailMessageHtmlTest, OnlyLinkTagsBecomeMarkup)
{
    // A tag becomes a link only in the full form of name, kind and digits: "player#12" passes,
    // "player#1x" does not and is escaped as text. In "(n(nl)l)" the inner mark turns into one
    // break, and the halves around it do not join into another.
    const struct
    {
        const char* text;
        const char* html;
    } cases[] = {
        {"Signed <Joe Abel:player#12>!", "Signed <a href=\"../players/player_12.html\">Joe Abel</a>!"},
        {"<script>alert(1)</script>", "&#060;script&#062;alert(1)&#060;/script&#062;"},
        {"A & B's \"deal\"", "A &amp; B&#039;s &quot;deal&quot;"},
        {"one\ntwo(nl)three", "one<br>two<br>three"},
        {"<Bad:player#1x> <Ants:team#2>",
         "&#060;Bad:player#1x&#062; <a href=\"../teams/team_2.html\">Ants</a>"},
        {"<Hank <b>:manager#3>", "&#060;Hank &#060;b&#062;:manager#3&#062;"},
        {"<<Joe:player#7>>", "&#060;<a href=\"../players/player_7.html\">Joe</a>&#062;"},
        {"(n(nl)l)<", "(n<br>l)&#060;"},
        {"a<b<c>d", "a&#060;b&#060;c&#062;d"},
        // A name's own "<", ">" and ":" as tagged text marks them: the characters again,
        // escaped once; any other entity is text.
        {"the &#060;Bad&#058;player#7&#062; claim", "the &#060;Bad:player#7&#062; claim"},
        {"&amp; &#061; &#06", "&amp;amp; &amp;#061; &amp;#06"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.text);
        MAIL_MESSAGE message;
        message.subject = c.text;
        message.body = c.text;
        EXPECT_STREQ(message.get_subject_html().c_str(), c.html);
        EXPECT_STREQ(message.get_body_html().c_str(), c.html);
    }
}

// Texts come from exchanged files: one that is all "<" (with no ">" to close a tag) or
// all line breaks once took seconds per megabyte, every character moving the rest of
// the text (a megabyte moved for every character: a minute and more). Now linear: the
// bound leaves a sanitizer build on a busy machine room and still catches the old way.
TEST(MailMessageHtmlTest, HostileTextsConvertInLinearTime)
{
    std::string lines;
    for (int32_t i = 0; i < 10000; ++i)
        lines += std::string(100, '<') + "\n";
    const struct
    {
        const char* name;
        std::string text;
        // Each "<" grows to the six characters of "&#060;" and each line break to the four of
        // "<br>". A line of 100 "<" therefore gives 604 characters, and 10,000 of them 6,040,000.
        size_t html_size;
    } cases[] = {
        {"1 MB of <", std::string(1 << 20, '<'), 6u << 20},
        {"10,000 lines of 100 <", lines, 10000u * (600 + 4)},
        {"1 MB of line breaks", std::string(1 << 20, '\n'), 4u << 20},
        {"1 MB of < then one >", std::string(1 << 20, '<') + ">", (6u << 20) + 6},
    };
    for (const auto& c : cases)
    {
        MAIL_MESSAGE message;
        message.body = c.text.c_str();
        // Only the conversion is timed, on a clock that changes of the system time do not move.
        const auto started = std::chrono::steady_clock::now();
        const KWEL_STRING html = message.get_body_html();
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        EXPECT_EQ(static_cast<size_t>(html.length()), c.html_size) << c.name;
        EXPECT_LT(seconds, 5.0) << c.name;
    }
}

// Numbers on either side of the known range, 4 and -1, must give an empty string and not null,
// since EXPECT_STREQ tells the two apart.
TEST(MailMessageHtmlTest, CategoryNames)
{
    const struct
    {
        int32_t category;
        const char* name;
    } cases[] = {{0, "General News"},
                 {1, "Transactions"},
                 {2, "Contracts"},
                 {3, "RVX Network News"},
                 {4, ""},
                 {-1, ""}};
    for (const auto& c : cases)
        EXPECT_STREQ(get_news_category_name(c.category), c.name) << c.category;
}
// The name is looked up through the global database pointer, so the test puts its own small
// database there. A linked player decides first: player 1 gives the logo of his team 1 although
// the message links team 2, and player 2, who has no team, gives the default photo although team 1
// has a logo.
TEST(MailMessagePictureTest, PictureFallsBackFromPlayerToTeamToNothing)
{
    database_test_paths::DATABASE_TEST_PATHS paths = database_test_paths::register_database_test_paths();
    {
        // Lives in an inner block, so that it is destroyed before the test paths are removed.
        DATABASE game("pictures.lg");
        game.world = new WORLD();
        DATABASE* before = db;
        db = &game;
        // The cases count on ids in the order of adding: Ants 1 and Bees 2, then the player on the
        // Ants 1 and the one without a team 2.
        TEAM* ants = new TEAM("Alpha", "ALP", "Ants");
        ants->logo_file = "ants.png";
        game.add_team(ants, false);
        TEAM* bees = new TEAM("Beta", "BET", "Bees");
        bees->logo_file = "";
        game.add_team(bees, false);
        PLAYER* on_ants = new PLAYER();
        on_ants->team_id = 1;
        game.add_player(on_ants);
        PLAYER* without_team = new PLAYER();
        game.add_player(without_team);
        const struct
        {
            const char* name;
            int32_t player, team;
            const char* picture;
        } cases[] = {
            {"player without picture: his team's logo", 1, 2, "ants.png"},
            {"player without team: the default photo", 2, 1, "default_player_photo.jpg"},
            {"team with a logo", 0, 1, "ants.png"},
            {"team without a logo", 0, 2, "pixel.gif"},
            {"nobody and nothing", 0, 0, "pixel.gif"},
        };
        for (const auto& c : cases)
        {
            SCOPED_TRACE(c.name);
            MAIL_MESSAGE message;
            message.player_ids[0] = c.player;
            message.team_ids[0] = c.team;
            EXPECT_STREQ(message.get_picture_name().c_str(), c.picture);
        }
        // Restored while the local database still exists; otherwise the global pointer would be
        // left on a destroyed object. The checks above are EXPECTs, so a mismatch does not skip
        // this line.
        db = before;
    }
    database_test_paths::remove_database_test_paths();
}
} // namespace mail_message_test
