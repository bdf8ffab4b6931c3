/*
 * Checks HUMAN_MANAGER inside a small live game that the fixture builds and installs as the global
 * db, because clubs, players, the date and the world password are found there. Records are
 * written, read back and compared byte by byte; older layouts are built by hand and damaged ones
 * by cutting or patching. Other tests follow a password from typed text to hash, settle who has
 * commissioner rights, import team file forms, and check job offers, reputation and computer
 * control. Password limits, data versions and db belong to the whole program, so TearDown puts
 * them back.
 */
#include "model/people/human_manager.h"

#include <gtest/gtest.h>
#include <sodium.h>

#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/mail/message_recipient.h"
#include "model/people/coach.h"
#include "model/players/player.h"
#include "model/teams/team.h"
#include "model/teams/team_history.h"
#include "model/world/world.h"
#include "model/world/world_data_versions.h"
#include "tests/common/recording_hooks.h"
#include "tests/model/fixtures/database_test_paths.h"
#include "tests/platform/byte_buffer_device.h"
#include "util/password_hash.h"
#include "util/random_numbers.h"
#include "util/text_scrambler.h"

namespace human_manager_test
{
using kwel_test::BYTE_BUFFER_DEVICE;

class HumanManagerTest : public ::testing::Test
{
  protected:
    RECORDING_HOOKS hooks;
    DATABASE* previous = nullptr;
    DATABASE* game = nullptr;

    void SetUp() override
    {
        // Argon2 is slow and uses much memory by design. The lowest limits keep the many hashes
        // made by these tests cheap; TearDown restores the normal ones.
        set_password_hash_limits(crypto_pwhash_OPSLIMIT_MIN, crypto_pwhash_MEMLIMIT_MIN);
        // Commissioner numbers are drawn at random, so each test starts from a reset generator.
        reset_random_generator();
        reset_data_versions();
        reset_person_data_version();
        database_test_paths::register_database_test_paths();
        previous = db;
        game = new DATABASE("managers.lg");
        db = game;
        game->world = new WORLD();
        // The arguments start with day, month and year: 15 June 2010, noon. Job offers are dated
        // and aged by this clock.
        game->world->date.set_date_and_time(15, 6, 2010, 12, 0, 0);
        // The tests count on the ids following the order of adding: Alpha is 1, Beta 2 and Alpha
        // Farm 3. Another club has to go behind these.
        game->add_team(new TEAM("Alpha", "ALP", "Ants"), false);
        game->add_team(new TEAM("Beta", "BET", "Bees"), false);
        game->add_team(new TEAM("Alpha Farm", "ALF", "Larvae"), false);
        game->get_team(1)->league_id = 1;
        // Only club 1 gets a level; the reputation test uses club 2 as the club without one.
        game->get_team(1)->level = 1;
        game->get_team(3)->parent_team_id = 1;
        // Gives players 1 to 3 and, below, coaches 1 and 2, the ids that the shortlist tests use.
        // 99 and 55 stay unknown.
        for (int32_t i = 0; i < 3; ++i)
        {
            PLAYER* player = new PLAYER();
            game->add_player(player);
        }
        for (int32_t i = 0; i < 2; ++i)
            game->add_coach(new COACH());
    }
    void TearDown() override
    {
        game->game_loaded = 0;
        delete game;
        // Put back only after the delete, so db still points at the game while its destructor
        // runs.
        db = previous;
        reset_password_hash_limits();
        reset_data_versions();
        database_test_paths::remove_database_test_paths();
    }

    // Links manager and club in both directions. With team 0 no club is found, and the manager
    // stays without one.
    HUMAN_MANAGER* add_manager(int32_t team)
    {
        auto* manager = new HUMAN_MANAGER();
        // Has to come before manager->id is used for the club's link below.
        game->add_human_manager(manager);
        manager->team_id = team;
        if (TEAM* club = game->get_team(team))
        {
            club->human_team = 1;
            club->human_id = manager->id;
        }
        return manager;
    }

    static std::vector<uint8_t> write(HUMAN_MANAGER& manager)
    {
        BYTE_BUFFER_DEVICE device;
        EXPECT_TRUE(manager.put_to_data_device(&device));
        return device.bytes;
    }

    // A manager with every stored list and setting away from its default.
    HUMAN_MANAGER* make_full_manager()
    {
        // Runs club 1, which the team file test relies on when it imports for that club.
        HUMAN_MANAGER* m = add_manager(1);
        m->league_id = 1;
        m->seasons_managed = 2;
        m->reserved_value = 77;
        m->reserved_flag1 = 3;
        m->reserved_flag2 = 4;
        m->reserved_flag3 = 0;
        m->commissioner_number = 1234;
        m->news_subscription = 5;
        m->shortlist_news = 0;
        m->use_password = 1;
        // EXPECT, since a function that returns a pointer can't use ASSERT.
        EXPECT_TRUE(m->set_password("secret"));
        m->owner_confidence = -40;
        m->on_vacation = 1;
        for (int32_t a = 0; a < HUMAN_MANAGER_CONTROL_ASPECTS; ++a)
        {
            // The two tables alternate in opposite ways, so reading one in place of the other
            // shows up: aspect 6 is 0 here and 1 in the vacation table.
            m->computer_control[a] = static_cast<uint8_t>(a % 2);
            m->vacation_computer_control[a] = static_cast<uint8_t>((a + 1) % 2);
        }
        m->stop_on_day_to_day_injury = 1;
        m->stop_on_injury = 0;
        m->notify_personal_message = 0;
        m->notify_trade_proposal = 0;
        m->stop_on_dl_return = 0;
        m->injury_limit = 14;
        m->day_to_day_limit = 5;
        m->shop_around_left = 1;
        m->cannot_be_fired = 1;
        // Added as 3 and then 1, so a list that came back sorted by id would fail the order check.
        m->add_to_shortlist(3);
        m->add_to_shortlist(1);
        m->add_coach_to_shortlist(2);
        m->find_or_add_history(1, 2009, true)->record.w = 88;
        m->find_or_add_history(2, 2010, true);
        // Dated with the world's current day, so it still counts as recent while the clock stands
        // still.
        m->record_job_offer(2);
        return m;
    }
};

TEST_F(HumanManagerTest, WholeRecordRoundTripsByteForByte)
{
    HUMAN_MANAGER* written = make_full_manager();
    const std::vector<uint8_t> bytes = write(*written);
    BYTE_BUFFER_DEVICE device(bytes);
    HUMAN_MANAGER read;
    ASSERT_TRUE(read.get_from_data_device(&device));
    EXPECT_EQ(device.position, static_cast<int32_t>(bytes.size()));
    // The password hash has to be carried over as it stands. Hashing again would use a new random
    // salt and change these bytes.
    EXPECT_EQ(write(read), bytes);
    EXPECT_EQ(read.password_key.compare(written->password_key), 0);
    EXPECT_TRUE(is_password_hash(read.password.c_str()));
    EXPECT_TRUE(read.check_password("secret"));
    EXPECT_FALSE(read.check_password("Secret"));
    ASSERT_EQ(read.player_shortlist.count, 2);
    // The list holds player pointers, so the reader has to resolve each stored id through db.
    EXPECT_EQ(static_cast<PLAYER*>(read.player_shortlist.items[0])->id, 3);
    EXPECT_TRUE(read.is_coach_on_shortlist(2));
    ASSERT_EQ(read.history.count, 2);
    EXPECT_EQ(static_cast<TEAM_HISTORY*>(read.history.items[0])->record.w, 88);
    EXPECT_TRUE(read.had_recent_job_offer(2));
    EXPECT_EQ(read.computer_control[6], 0);
    EXPECT_EQ(read.vacation_computer_control[6], 1);
    EXPECT_EQ(read.day_to_day_limit, 5);
    // The key is not in the file as plain text.
    const std::string text(bytes.begin(), bytes.end());
    EXPECT_EQ(text.find(written->password_key.c_str()), std::string::npos);
    EXPECT_EQ(text.find("secret"), std::string::npos);
}

// What this program's predecessors wrote: data versions 2 and 3, the key in plain text
// and the password scrambled under it.
std::vector<uint8_t> write_old_record(HUMAN_MANAGER& m, int32_t version, const char* plain_password)
{
    BYTE_BUFFER_DEVICE d;
    // The qualified call writes just the PERSON part; an unqualified one would write a whole
    // record in today's layout.
    EXPECT_TRUE(m.PERSON::put_to_data_device(&d));
    // Writes a text in the string form that the reader expects, length included.
    auto text = [&](const char* s) { KWEL_STRING(s).put_to_data_device(&d); };
    text(m.password_key.c_str());
    d.write_long(111);
    d.write_long(222);
    d.write_long(0);
    d.write_byte(0);
    d.write_byte(1); // seasons managed
    // Scrambled under the same key that was written in plain text above, so the reader has all it
    // needs to recover the password.
    text(TEXT_SCRAMBLER::get_encrypted_string(plain_password, m.password_key.c_str(), nullptr));
    d.write_byte(0);
    d.write_long(20);
    d.write_long(2); // news subscription
    d.write_byte(1);
    d.write_byte(0);
    d.write_byte(1); // use password
    d.write_short(12);
    d.write_byte(0);
    for (uint8_t v : {0, 1, 1, 0, 1}) // control settings: minor signings on
        d.write_byte(v);
    for (uint8_t v : {0, 0, 0, 1, 0}) // vacation: minor signings "use current"
        d.write_byte(v);
    for (uint8_t v : {1, 1, 1, 1})
        d.write_byte(v);
    d.write_long(7);
    d.write_long(10);
    // A count of 1, followed by the id 2. That player must exist in the game, or the loaded list
    // would not have its one entry.
    d.write_long(1); // player shortlist
    d.write_long(2);
    d.write_long(0); // coach shortlist
    d.write_long(0); // history
    d.write_byte(1);
    d.write_byte(3);
    d.write_long(0); // job offers
    d.write_byte(1);
    d.write_byte(1);
    d.write_byte(0);
    d.write_byte(0);
    for (int32_t i = 0; i < 10; ++i)
        d.write_byte(0);
    // Version 3 adds one more aspect at the end, first its normal switch and then its vacation
    // switch. They are 0 and 1, the opposite of what a version 2 record yields, so the two cases
    // can't be confused.
    if (version >= 3)
    {
        d.write_byte(0);
        d.write_byte(1);
    }
    return d.bytes;
}

TEST_F(HumanManagerTest, OldVersionsLoadAndAreWrittenBackInTheNewForm)
{
    for (int32_t version : {2, 3})
    {
        HUMAN_MANAGER old;
        // Has to be set before the record is built, because the key is both stored and used for
        // scrambling.
        old.password_key = "PlainOldKeyTextOfTwentyOne";
        std::vector<uint8_t> bytes = write_old_record(old, version, "hunter2");
        bytes.push_back(0xEE); // the next record's first byte stays unread
        // The reader learns the layout from this global entry, as the bytes built here carry no
        // version number.
        set_data_version(DATA_VERSION_HUMAN_MANAGERS, version);
        BYTE_BUFFER_DEVICE device(bytes);
        HUMAN_MANAGER read;
        ASSERT_TRUE(read.get_from_data_device(&device)) << version;
        // Ends just before the 0xEE in both versions. Reading version 2 as version 3 would swallow
        // it and run out of data.
        EXPECT_EQ(device.position, static_cast<int32_t>(bytes.size()) - 1);
        EXPECT_STREQ(read.password_key.c_str(), "PlainOldKeyTextOfTwentyOne");
        // The legacy password is hashed on reading and still opens.
        EXPECT_TRUE(is_password_hash(read.password.c_str()));
        EXPECT_TRUE(read.check_password("hunter2"));
        EXPECT_FALSE(read.check_password("hunter3"));
        EXPECT_EQ(read.news_subscription, 2);
        EXPECT_EQ(read.player_shortlist.count, 1);
        if (version == 2)
        {
            // Version 2 has no seventh switch. Its minor signings setting is 1 and the vacation
            // one 0, so these are the values expected at index 6.
            EXPECT_EQ(read.computer_control[6], 1) << "copied from the minor league signings setting";
            EXPECT_EQ(read.vacation_computer_control[6], 0);
        }
        else
        {
            EXPECT_EQ(read.computer_control[6], 0);
            EXPECT_EQ(read.vacation_computer_control[6], 1);
        }
        // Written back as version 4: the key scrambled under the manager key setting.
        reset_data_versions();
        const std::vector<uint8_t> now = write(read);
        const std::string text(now.begin(), now.end());
        EXPECT_EQ(text.find("PlainOldKeyTextOfTwentyOne"), std::string::npos);
        BYTE_BUFFER_DEVICE again(now);
        HUMAN_MANAGER reread;
        ASSERT_TRUE(reread.get_from_data_device(&again));
        EXPECT_STREQ(reread.password_key.c_str(), "PlainOldKeyTextOfTwentyOne");
        // After one conversion the record is stable: loading and saving it again changes nothing
        // more.
        EXPECT_EQ(write(reread), now);
    }
}

TEST_F(HumanManagerTest, TruncatedRecordOrHugeCountFailsTheRead)
{
    HUMAN_MANAGER* full = make_full_manager();
    full->use_password = 0;
    full->password.clear();
    const std::vector<uint8_t> bytes = write(*full);
    // Takes every fifth length from 0 and stops before the full one, so a read that succeeds has
    // missed a cut.
    for (size_t cut = 0; cut < bytes.size(); cut += 5)
    {
        BYTE_BUFFER_DEVICE device(std::vector<uint8_t>(bytes.begin(), bytes.begin() + cut));
        HUMAN_MANAGER read;
        EXPECT_FALSE(read.get_from_data_device(&device)) << cut;
    }
    // Each count of a manager without lists, made huge or negative.
    HUMAN_MANAGER empty;
    // The key is stored as a text near the start; if it weren't empty, its length would move every
    // offset below.
    empty.password_key.clear();
    const std::vector<uint8_t> plain = write(empty);
    const size_t player_count = 102 + 4 + 4 + 4 + 4 + 1 + 1 + 4 + 1 + 4 + 4 + 1 + 1 + 1 + 2 + 1 + 5 + 5 + 4 + 4 + 4;
    // The sum above comes to 161, so the counts lie at 161, 165, 169 and 175. The 2 before the
    // last one stands for two single bytes between history and offers. A change to the record
    // layout has to be made here too.
    const size_t coach_count = player_count + 4;
    const size_t history_count = coach_count + 4;
    const size_t offer_count = history_count + 4 + 2;
    for (size_t at : {player_count, coach_count, history_count, offer_count})
        for (int32_t huge : {0x7FFFFFFF, 100000, -1})
        {
            std::vector<uint8_t> bad = plain;
            // Guards the sums: in a manager without lists the low byte of each count is 0, so
            // another value means that an offset is wrong.
            ASSERT_EQ(bad[at], 0) << at;
            // Low byte first: 100000 is 0x186A0 and becomes A0 86 01 00.
            for (int32_t b = 0; b < 4; ++b)
                bad[at + b] = static_cast<uint8_t>(static_cast<uint32_t>(huge) >> (8 * b));
            BYTE_BUFFER_DEVICE device(bad);
            HUMAN_MANAGER read;
            EXPECT_FALSE(read.get_from_data_device(&device)) << at << " " << huge;
        }
    // A newer version than this program writes is refused.
    BYTE_BUFFER_DEVICE device(plain);
    HUMAN_MANAGER newer;
    EXPECT_FALSE(newer.get_from_data_device_version(&device, HUMAN_MANAGER_DATA_VERSION + 1));
}

TEST_F(HumanManagerTest, AccessTable)
{
    struct CASE
    {
        // The first four columns set up the row and the rest are expected results. Opening a
        // manager and having commissioner rights are separate questions: in the fifth row the
        // wrong password fails, yet he is commissioner, because the world has no password and his
        // setting is on.
        bool own_password;
        bool world_password;
        bool setting_on;
        const char* typed;
        bool manager_opens;
        bool commissioner_before_change; // after the check
        bool commissioner_after_change;
        bool controls_other_club_before;
    };
    const CASE cases[] = {
        // No passwords at all: anything opens; the setting alone decides.
        {false, false, false, "x", true, false, false, false},
        {false, false, true, "x", true, true, true, true},
        // Own password only.
        {true, false, false, "own", true, false, false, false},
        {true, false, false, "bad", false, false, false, false},
        {true, false, true, "bad", false, true, true, true},
        // Commissioner password: it opens the manager and unlocks commissioner rights,
        // which a change of current manager takes away again.
        {true, true, true, "commish", true, true, false, true},
        {true, true, false, "commish", true, false, false, false},
        {true, true, true, "own", true, false, false, false},
        {true, true, true, "bad", false, false, false, false},
        {false, true, true, "x", true, false, false, false},
    };
    HUMAN_MANAGER* manager = add_manager(2);
    HUMAN_MANAGER* other = add_manager(0);
    int32_t row = 0;
    for (const CASE& c : cases)
    {
        SCOPED_TRACE(row++);
        // World and manager are shared by all rows, so passwords and the lock have to be put back
        // each time.
        game->world->password.clear();
        if (c.world_password)
        {
            ASSERT_TRUE(game->world->set_password("commish"));
        }
        game->world->unlocked = 0; // as after loading
        manager->use_password = c.own_password ? 1 : 0;
        manager->password.clear();
        if (c.own_password)
        {
            ASSERT_TRUE(manager->set_password("own"));
        }
        manager->set_commissioner_mode(c.setting_on);
        // Set again after the mode switch, which can change a manager's club.
        manager->team_id = 2;
        // Starts from somebody else, so that the call further down really changes the current
        // manager.
        game->current_manager = other;
        // Has to run before the rights are checked, because typing the commissioner password here
        // is what unlocks the world.
        EXPECT_EQ(manager->check_password(c.typed), c.manager_opens);
        EXPECT_EQ(manager->is_commissioner(), c.commissioner_before_change);
        EXPECT_EQ(manager->can_control_team(1), c.controls_other_club_before);
        EXPECT_TRUE(manager->can_control_team(2));
        // Team 0 is open to commissioners alone.
        EXPECT_EQ(manager->can_control_team(0), c.commissioner_before_change);
        set_current_human_manager(game, manager);
        // The change locks the world again. Rights that came from the typed password are gone,
        // while those of a world without a password remain.
        EXPECT_EQ(game->world->unlocked, 0);
        EXPECT_EQ(game->current_manager, manager);
        EXPECT_EQ(manager->is_commissioner(), c.commissioner_after_change);
        EXPECT_EQ(manager->can_control_team(1), c.commissioner_after_change);
        EXPECT_TRUE(manager->can_control_team(2));
    }
}

TEST_F(HumanManagerTest, OwnPasswordNeverUnlocksTheWorld)
{
    HUMAN_MANAGER* manager = add_manager(1);
    manager->use_password = 1;
    ASSERT_TRUE(manager->set_password("own"));
    manager->set_commissioner_mode(true);
    ASSERT_TRUE(game->world->set_password("commish"));
    // Going from no manager to this one counts as a change and leaves the world locked, so what
    // follows starts from a known state.
    game->current_manager = nullptr;
    set_current_human_manager(game, manager);
    EXPECT_EQ(game->world->unlocked, 0);
    EXPECT_TRUE(manager->check_password("own"));
    // The manager's own password opens his account but must leave the world's lock alone.
    EXPECT_EQ(game->world->unlocked, 0);
    EXPECT_FALSE(manager->is_commissioner());
    // Typed directly at the world, without going through the manager: his setting is already on,
    // so unlocking is all that was missing.
    EXPECT_TRUE(game->world->check_password("commish"));
    EXPECT_TRUE(manager->is_commissioner());
}

TEST_F(HumanManagerTest, CommissionerSwitchPicksNumbersOfTheRightKind)
{
    HUMAN_MANAGER* manager = add_manager(0);
    game->get_team(2)->human_id = manager->id;
    game->get_team(2)->league_id = 4;
    // The numbers are random, so one try could be right by luck. 200 rounds make a number of the
    // wrong kind very likely to turn up.
    for (int32_t i = 0; i < 200; ++i)
    {
        manager->set_commissioner_mode(true);
        EXPECT_TRUE(manager->has_commissioner_setting());
        manager->set_commissioner_mode(false);
        EXPECT_FALSE(manager->has_commissioner_setting());
    }
    // He was added without a club. Club and league come from the team whose human_id names him,
    // here team 2 in league 4.
    EXPECT_EQ(manager->team_id, 2);
    EXPECT_EQ(manager->league_id, 4);
    HUMAN_MANAGER fresh;
    EXPECT_FALSE(fresh.has_commissioner_setting());
}

TEST_F(HumanManagerTest, PasswordSetUpHashesOnlyAMatchingTypedPassword)
{
    struct CASE
    {
        uint8_t use;
        const char* typed;
        const char* confirmation;
        bool hashed;
    };
    // The password is kept only if it is in use and typed the same twice. The other two rows must
    // end with an empty password.
    for (const CASE& c : {CASE{1, "pw", "pw", true}, CASE{1, "pw", "pq", false}, CASE{0, "pw", "pw", false}})
    {
        HUMAN_MANAGER manager;
        // While set-up is pending, password holds the typed text and not a hash. This is the state
        // in which saving could put it into the file.
        manager.pending_setup = 1;
        manager.use_password = c.use;
        manager.password = c.typed;
        manager.password_confirmation = c.confirmation;
        // Saved in the middle of set-up, the typed text never reaches the file.
        const std::vector<uint8_t> bytes = write(manager);
        EXPECT_EQ(std::string(bytes.begin(), bytes.end()).find(c.typed), std::string::npos);
        // Writing the record must not have altered the typed text, because the first row still has
        // to be hashed from it.
        manager.finish_setup();
        EXPECT_EQ(is_password_hash(manager.password.c_str()), c.hashed);
        // A refused password is cleared as well, so the plain text doesn't stay in the object.
        EXPECT_EQ(manager.password.length() > 0, c.hashed);
        EXPECT_EQ(manager.password_confirmation.length(), 0);
        EXPECT_EQ(manager.pending_setup, 0);
    }
}

TEST_F(HumanManagerTest, TeamFileFormReachesOnlyTheImportingClubsOwnManager)
{
    HUMAN_MANAGER* exporter = make_full_manager(); // runs club 1
    exporter->commissioner_number = 20;
    auto* mine = new MESSAGE_RECIPIENT();
    mine->id = 1;
    mine->manager_id = exporter->id;
    mine->message_id = 9;
    game->message_recipients.add(mine);
    auto* theirs = new MESSAGE_RECIPIENT();
    theirs->id = 2;
    // Belongs to no manager of this game. It stands for a message that an import must leave alone.
    theirs->manager_id = 99;
    theirs->message_id = 10;
    game->message_recipients.add(theirs);

    // Set before the form is written, so the form says "read" while reset puts the live record
    // back to unread.
    mine->is_read = 1;
    BYTE_BUFFER_DEVICE form;
    ASSERT_TRUE(exporter->write_team_file_form(&form));
    // Looks the recipient up by its slot each time, so the checks see what the list holds after an
    // import.
    auto recipient_at = [&](int32_t slot) { return static_cast<MESSAGE_RECIPIENT*>(game->message_recipients.items[slot]); };
    // The password does not travel.
    KWEL_STRING stored_hash = exporter->password;
    const std::string text(form.bytes.begin(), form.bytes.end());
    EXPECT_EQ(text.find("$argon2id$"), std::string::npos);

    // The importing side: club 1's manager with other settings and a read flag.
    auto reset = [&] {
        // Each value differs from the one in the form, except use_password, which must stay as it
        // is. The commissioner number isn't reset here, so each caller sets it.
        exporter->news_subscription = 0;
        exporter->on_vacation = 0;
        exporter->player_shortlist.clear();
        exporter->use_password = 1;
        recipient_at(0)->is_read = 0;
    };
    struct CASE
    {
        const char* what;
        int32_t manager_id;
        int32_t importing_club;
        bool commissioner;
        bool applied;
    };
    // Has to exist before the table, which uses his id. He runs club 2, so the form must not reach
    // him through club 1.
    HUMAN_MANAGER* stranger = add_manager(2);
    const CASE cases[] = {
        {"own manager", exporter->id, 1, false, true},
        {"form names another club's manager", stranger->id, 1, false, false},
        {"imported by another club", exporter->id, 2, false, false},
        {"commissioner", exporter->id, 1, true, false},
        {"unknown manager", 77, 1, false, false},
    };
    for (const CASE& c : cases)
    {
        SCOPED_TRACE(c.what);
        reset();
        // 20 is a number without the commissioner setting and 37 * 30 one with it. A
        // commissioner's settings are not overwritten by a club's form.
        exporter->commissioner_number = c.commissioner ? 37 * 30 : 20;
        stranger->news_subscription = 1;
        form.position = 0;
        // A form that isn't applied still counts as a successful read and is consumed to its end,
        // so that whatever follows it in the file can be read.
        ASSERT_TRUE(HUMAN_MANAGER::read_team_file_form(&form, c.manager_id, game->get_team(c.importing_club)));
        EXPECT_EQ(form.position, static_cast<int32_t>(form.bytes.size()));
        EXPECT_EQ(exporter->news_subscription == 5, c.applied);
        EXPECT_EQ(exporter->on_vacation == 1, c.applied);
        EXPECT_EQ(exporter->player_shortlist.count == 2, c.applied);
        EXPECT_EQ(stranger->news_subscription, 1);
        EXPECT_EQ(exporter->use_password, 1);
        EXPECT_EQ(exporter->password.compare(stored_hash), 0);
        EXPECT_EQ(recipient_at(0)->is_read == 1, c.applied);
        EXPECT_EQ(recipient_at(0)->message_id, 9);
        EXPECT_EQ(recipient_at(1)->message_id, 10);
        EXPECT_EQ(recipient_at(1)->manager_id, 99);
    }
    // A record that would hand him another message is dropped.
    reset();
    exporter->commissioner_number = 20;
    // The form's record is about message 9 while the live one now has 10. The mismatch drops that
    // record, but the read as a whole still succeeds.
    recipient_at(0)->message_id = 10;
    form.position = 0;
    ASSERT_TRUE(HUMAN_MANAGER::read_team_file_form(&form, exporter->id, game->get_team(1)));
    EXPECT_EQ(recipient_at(0)->message_id, 10);
    EXPECT_EQ(recipient_at(0)->is_read, 0);
    recipient_at(0)->message_id = 9;
    // A cut form fails and changes nothing.
    reset();
    exporter->commissioner_number = 20;
    // Three bytes are missing at the very end, after the settings. They must not be applied before
    // the whole form has been read.
    BYTE_BUFFER_DEVICE cut(std::vector<uint8_t>(form.bytes.begin(), form.bytes.end() - 3));
    EXPECT_FALSE(HUMAN_MANAGER::read_team_file_form(&cut, exporter->id, game->get_team(1)));
    EXPECT_EQ(exporter->news_subscription, 0);
}

TEST_F(HumanManagerTest, JobOffersAndShortlists)
{
    HUMAN_MANAGER* manager = add_manager(0);
    manager->record_job_offer(2);
    EXPECT_FALSE(manager->is_job_offer_expired(2));
    EXPECT_TRUE(manager->had_recent_job_offer(2));
    game->world->date.add_days(1);
    EXPECT_TRUE(manager->is_job_offer_expired(2));
    // Day 89 after the offer still counts as recent; day 90, one step further, no longer does.
    game->world->date.add_days(88);
    EXPECT_TRUE(manager->had_recent_job_offer(2));
    game->world->date.add_days(1);
    EXPECT_FALSE(manager->had_recent_job_offer(2));
    // A second offer from the same club renews the old entry instead of adding another, so the
    // count stays 1 and the one-day limit starts again.
    manager->record_job_offer(2);
    EXPECT_EQ(manager->job_offers.count, 1);
    EXPECT_FALSE(manager->is_job_offer_expired(2));

    EXPECT_NE(manager->add_to_shortlist(1), nullptr);
    EXPECT_NE(manager->add_to_shortlist(2), nullptr);
    // A player who is already listed is returned again without a second entry, which is why the
    // count below is 2.
    EXPECT_EQ(manager->add_to_shortlist(1), game->get_player(1));
    EXPECT_EQ(manager->add_to_shortlist(99), nullptr);
    EXPECT_EQ(manager->player_shortlist.count, 2);
    manager->remove_from_shortlist(1);
    // Removing a player who isn't listed does nothing.
    manager->remove_from_shortlist(55);
    ASSERT_EQ(manager->player_shortlist.count, 1);
    EXPECT_TRUE(manager->has_item_with_id(2));
    EXPECT_FALSE(manager->has_item_with_id(1));
}

TEST_F(HumanManagerTest, ReputationFollowsTheDocumentedExamples)
{
    struct CASE
    {
        int32_t seasons;
        double pct;
        bool won;
        int32_t games;
        int32_t club; // 1 a major league club, 2 a club without a level
        int32_t expected;
    };
    // Seasons at the club without a level give one point each, but need enough games: two of 20
    // games give 2, two of 10 give 0. At the major league club the record counts, and a short
    // career limits it: the same winning record gives 8 after three seasons and 10 after five.
    for (const CASE& c : {CASE{1, 0.5, false, 20, 2, 1}, CASE{2, 0.5, false, 20, 2, 2}, CASE{2, 0.5, false, 10, 2, 0},
                          CASE{3, 0.45, false, 162, 1, 5}, CASE{5, 0.45, false, 162, 1, 5},
                          CASE{3, 0.7, true, 162, 1, 8}, CASE{5, 0.7, true, 162, 1, 10}})
    {
        HUMAN_MANAGER manager;
        for (int32_t year = 0; year < c.seasons; ++year)
        {
            // A different year each time, so the call adds a season instead of finding the last
            // one.
            TEAM_HISTORY* season = manager.find_or_add_history(c.club, 2000 + year, true);
            season->record.g = static_cast<int16_t>(c.games);
            season->record.pct = c.pct;
            season->won_playoffs = c.won ? 1 : 0;
            // A top-two finish would add points; the examples have none.
            season->position_in_division = 3;
        }
        EXPECT_EQ(manager.get_reputation(), c.expected) << c.seasons << " " << c.pct;
    }
}

TEST_F(HumanManagerTest, ComputerControlFollowsManagerParentAndVacation)
{
    HUMAN_MANAGER* manager = add_manager(1);
    TEAM* club = game->get_team(1);
    TEAM* farm = game->get_team(3);
    TEAM* computer = game->get_team(2);
    // No human runs this club, so the computer does.
    EXPECT_TRUE(computer->is_computer_controlled(3));
    EXPECT_FALSE(club->is_computer_controlled(3));
    manager->computer_control[3] = 1;
    EXPECT_TRUE(club->is_computer_controlled(3));
    EXPECT_FALSE(club->is_computer_controlled(7));
    // Vacation: a set vacation switch hands over, "Use Current Settings" falls back.
    manager->on_vacation = 1;
    // Aspect 4 is handed over by its vacation switch. Aspect 3 has none set and falls back to the
    // normal switch, which is on. Aspect 0 has neither and stays with the manager.
    manager->vacation_computer_control[4] = 1;
    EXPECT_TRUE(club->is_computer_controlled(4));
    EXPECT_TRUE(club->is_computer_controlled(3));
    EXPECT_FALSE(club->is_computer_controlled(0));
    manager->on_vacation = 0;
    // The farm club follows the parent's minor league switches.
    EXPECT_FALSE(farm->is_computer_controlled(3)) << "minor league signings are the parent's";
    // For the farm club, aspect 3 is answered by the parent's switch 2. The parent's own switch 3
    // is already on and has made no difference.
    manager->computer_control[2] = 1;
    EXPECT_TRUE(farm->is_computer_controlled(3));
    manager->computer_control[2] = 0;
    manager->computer_control[5] = 1;
    EXPECT_TRUE(farm->is_computer_controlled(1));
    EXPECT_FALSE(farm->is_computer_controlled(0));
    // No moves at all, unless the user asked the computer to set the club up.
    club->prevent_any_moves = 1;
    EXPECT_FALSE(club->is_computer_controlled(3));
    // Stronger again: even aspect 0, which no switch hands over, now goes to the computer. This
    // flag is global and TearDown doesn't reset it, so it has to be cleared before the test ends.
    computer_gm_forced = true;
    EXPECT_TRUE(club->is_computer_controlled(0));
    computer_gm_forced = false;
}
} // namespace human_manager_test
