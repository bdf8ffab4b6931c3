/*
 * Drives the database's message store from posting to saving. Posting a message cleans up its
 * texts, gives it a slot and an id, adds an entry for each manager who should get it and may raise
 * the pending alert. The tests build a message with the fixture's helpers, post it, then look at
 * the recipient entries, the alert or the saved bytes. Managers must be set up before the post,
 * because delivery is decided at that moment. Messages, manager settings and the alert carry over
 * from one table row to the next, so the loops reset what they judge.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "util/pending_alert.h"
#include "model/database/database.h"
#include "model/mail/mail_message.h"
#include "model/mail/message_recipient.h"
#include "model/people/human_manager.h"
#include "model/players/player.h"
#include "model/teams/team.h"
#include "model/trades/trade.h"
#include "model/world/world.h"
#include "tests/model/fixtures/database_game_fixture.h"

namespace message_store_test
{
using database_game_fixture::Bytes;
using database_game_fixture::read_bytes;
using database_game_fixture::without_save_time;

// Clear of the team ids 1 to 4, so comparing a league with a team by mistake finds no match.
constexpr int32_t LEAGUE_A = 100;
constexpr int32_t LEAGUE_B = 101;

// The tests fill this by position, as in {distribution, addressee, players, teams, leagues}.
// Moving a member would silently change what the tables mean.
struct MESSAGE_SHAPE
{
    int32_t distribution = MAIL_DISTRIBUTION_NEWS;
    // A manager's id for personal mail. For news, 0 leaves delivery to the subscriptions, and -1
    // makes it an announcement to everyone in the message's first league.
    int32_t addressee = 0;
    std::vector<int32_t> players;
    std::vector<int32_t> teams;
    std::vector<int32_t> leagues;
};

// The game of the fixture grown into two leagues: Alpha (1) and Beta (2) play in
// league A, Gamma (3, Alpha's affiliate) and Delta (4) in league B. Player 1 plays for
// Alpha, 2 for Beta, 3 for Gamma.
class MessageStoreTest : public database_game_fixture::DatabaseGameTest
{
  protected:
    // The base class has to run first, as it makes the database that is extended here. With no
    // current manager a post raises no notice, so a test that expects one must set him itself.
    void SetUp() override
    {
        DatabaseGameTest::SetUp();
        reset_pending_alert();
        // The loop below relies on these two getting ids 3 and 4, after the two teams the fixture
        // already has.
        database->add_team(new TEAM("Gamma", "GAM", "Goats"), false);
        database->add_team(new TEAM("Delta", "DEL", "Ducks"), false);
        const int32_t leagues[] = {LEAGUE_A, LEAGUE_A, LEAGUE_B, LEAGUE_B};
        for (int32_t id = 1; id <= 4; ++id)
            database->get_team(id)->league_id = leagues[id - 1];
        database->get_team(3)->parent_team_id = 1;
        place_player(1, 1, 1, LEAGUE_A);
        place_player(2, 2, 2, LEAGUE_A);
        // His team is 3 but his organisation is 1, which lets news about the farm club reach
        // managers of Alpha's organisation.
        place_player(3, 3, 1, LEAGUE_B);
        database->current_manager = nullptr;
    }

    // The alert lives outside the database, so it would otherwise still be pending when the next
    // test starts.
    void TearDown() override
    {
        reset_pending_alert();
        DatabaseGameTest::TearDown();
    }

    // Writes only the player's side of the link; the player must already exist.
    void place_player(int32_t id, int32_t team, int32_t organization, int32_t league)
    {
        PLAYER* player = database->get_player(id);
        player->team_id = team;
        player->organization_id = organization;
        player->league_id = league;
    }

    // The fixture's manager 1 is reset to a fresh profile with these settings.
    HUMAN_MANAGER* manager_at(int32_t id, int32_t team, int32_t organization, int32_t league, int32_t subscription)
    {
        // New managers have to be asked for in order without gaps, since adding one must yield
        // exactly the requested id. For a manager who is already there just the four settings
        // below are overwritten. Others, such as on_vacation, keep their values, so a test that
        // varies them in a loop assigns them in every round.
        HUMAN_MANAGER* manager = nullptr;
        if (id <= database->human_managers.count)
            manager = database->get_human_manager(id);
        else
        {
            manager = new HUMAN_MANAGER();
            EXPECT_EQ(database->add_human_manager(manager), id);
        }
        manager->team_id = team;
        manager->organization_id = organization;
        manager->league_id = league;
        // Used in these tests as: 0 personal mail only, 1 his team, 2 his organisation, 3 his
        // league, 4 league and organisation, 5 the whole world.
        manager->news_subscription = subscription;
        return manager;
    }

    // Links go in by list order, so the first league of the shape becomes the message's first
    // league, the one an announcement is addressed to. The tests pass the result on to post and do
    // not delete it.
    MAIL_MESSAGE* make_message(const MESSAGE_SHAPE& shape)
    {
        auto* message = new MAIL_MESSAGE();
        message->subject = "Subject";
        message->body = "Body";
        message->distribution = shape.distribution;
        message->human_manager_id = shape.addressee;
        for (int32_t id : shape.players)
            message->add_player_link(id);
        for (int32_t id : shape.teams)
            message->add_team_link(id);
        for (int32_t id : shape.leagues)
            message->add_league_link(id);
        message->stamp_date(database->world);
        return message;
    }

    // A letter to manager 1 from sender (the object sender_type names) naming players.
    MAIL_MESSAGE* make_letter(int32_t sender_type, int32_t sender, std::vector<int32_t> players = {})
    {
        MAIL_MESSAGE* message = make_message({MAIL_DISTRIBUTION_PERSONAL, 1, std::move(players), {}, {}});
        message->sender_type = sender_type;
        message->owner_id = sender;
        return message;
    }

    // The id is read after the call because the store assigns it while posting, possibly from a
    // reused slot.
    int32_t post(MAIL_MESSAGE* message, bool high_priority = false)
    {
        database->post_message(message, high_priority);
        return message->message_id;
    }

    // Walks the whole list, since deleted entries keep their place in it and have to be skipped by
    // their flag.
    std::set<int32_t> recipients_of(int32_t message_id) const
    {
        std::set<int32_t> found;
        for (int32_t i = 0; i < database->message_recipients.count; ++i)
        {
            auto* entry = static_cast<MESSAGE_RECIPIENT*>(database->message_recipients.items[i]);
            if (entry->message_id == message_id && entry->is_deleted == 0)
                found.insert(entry->manager_id);
        }
        return found;
    }

    // The month is fixed, so messages differ by year, day and hour alone. The date replaces the
    // one stamped by make_message and must be set before posting. The link to league A brings the
    // message to a manager there who subscribes to his league.
    MAIL_MESSAGE* post_dated(int32_t year, int32_t day = 1, int32_t hour = 12)
    {
        MAIL_MESSAGE* message = make_message({MAIL_DISTRIBUTION_NEWS, 0, {}, {}, {LEAGUE_A}});
        message->date.set_date_and_time(static_cast<int8_t>(day), 3, static_cast<int16_t>(year),
                                        static_cast<int8_t>(hour), 0, 0);
        post(message);
        return message;
    }
};

TEST_F(MessageStoreTest, DeliveryFollowsAddressAndSubscriptions)
{
    manager_at(1, 1, 1, LEAGUE_A, 1);                            // his team only
    manager_at(2, 2, 2, LEAGUE_A, 3);                            // his league
    manager_at(3, 4, 4, LEAGUE_B, 5);                            // the whole world
    HUMAN_MANAGER* jobless = manager_at(4, 0, 0, 0, 3);          // out of a job
    // His own league is 0, so his last league takes its place: announcements and news that list
    // league A still reach him.
    jobless->last_league_id = LEAGUE_A;
    manager_at(5, 3, 1, LEAGUE_B, 2);                            // his organisation
    HUMAN_MANAGER* shortlister = manager_at(6, 4, 4, LEAGUE_B, 0); // personal mail only
    shortlister->add_to_shortlist(2);
    HUMAN_MANAGER* away = manager_at(7, 1, 1, LEAGUE_A, 1);      // on vacation
    away->on_vacation = 1;
    away->add_to_shortlist(1);
    manager_at(8, 4, 4, LEAGUE_B, 4);                            // league and organisation
    HUMAN_MANAGER* away_without_list_news = manager_at(9, 1, 1, LEAGUE_A, 1);
    away_without_list_news->on_vacation = 1;
    // The one difference from manager 7. Both are on vacation with player 1 on the shortlist, but
    // news of that player reaches only 7.
    away_without_list_news->shortlist_news = 0;
    away_without_list_news->add_to_shortlist(1);
    // A team id below 0 matches no news, whatever the subscription asks for.
    HUMAN_MANAGER* no_club = manager_at(10, -1, 0, 0, 4);
    no_club->last_league_id = LEAGUE_A;

    struct CASE
    {
        const char* what;
        MESSAGE_SHAPE shape;
        std::set<int32_t> expected;
    };
    // Take the news of team 1 in league A: manager 1 gets it by team, 2 by league, 3 as he follows
    // everything, 4 by his last league and 5 by organisation 1, while 7 and 9 are on vacation. A
    // player or team also counts for its own league when the message lists none: news of player 1
    // alone reaches 2, but not 4, who has only a last league. An announcement goes even to manager
    // 6, who takes no news otherwise.
    const CASE cases[] = {
        {"personal mail reaches its addressee alone", {MAIL_DISTRIBUTION_PERSONAL, 2, {2}, {2}, {LEAGUE_A}}, {2}},
        {"a league announcement reaches the league, on vacation too",
         {MAIL_DISTRIBUTION_NEWS, -1, {}, {}, {LEAGUE_A}},
         {1, 2, 3, 4, 7, 9}},
        {"news of a team", {MAIL_DISTRIBUTION_NEWS, 0, {}, {1}, {LEAGUE_A}}, {1, 2, 3, 4, 5}},
        {"news of a player only (shortlist beats vacation)", {MAIL_DISTRIBUTION_NEWS, 0, {1}, {}, {}}, {1, 2, 3, 5, 7}},
        {"news of another team of the league", {MAIL_DISTRIBUTION_NEWS, 0, {}, {2}, {LEAGUE_A}}, {2, 3, 4}},
        {"a shortlisted player's news in the other league", {MAIL_DISTRIBUTION_NEWS, 0, {2}, {}, {LEAGUE_B}}, {2, 3, 6, 8}},
        {"news of an affiliate reaches its organisation", {MAIL_DISTRIBUTION_NEWS, 0, {}, {3}, {}}, {3, 5, 8}},
        {"personal mail about a shortlisted player", {MAIL_DISTRIBUTION_PERSONAL, 1, {2}, {}, {}}, {1}},
        {"news of no league, team or player", {MAIL_DISTRIBUTION_NEWS, 0, {}, {}, {}}, {3}},
        // Only the first league of a message makes it an announcement to that league: the
        // second league's managers get it by subscription or not at all (1, 7, 9).
        {"an announcement whose second league is the manager's",
         {MAIL_DISTRIBUTION_NEWS, -1, {}, {}, {LEAGUE_B, LEAGUE_A}},
         {2, 3, 4, 5, 6, 8}},
    };
    // The messages pile up over the cases; looking up recipients by the new id keeps the earlier
    // posts out of the result.
    for (const CASE& c : cases)
    {
        SCOPED_TRACE(c.what);
        const int32_t id = post(make_message(c.shape));
        EXPECT_EQ(recipients_of(id), c.expected);
    }
}

// However many of its players are on his shortlist, a manager gets a message once.
TEST_F(MessageStoreTest, ShortlistDeliversOneEntryPerMessage)
{
    // Subscription 0 in the other league leaves the shortlist as his only way to get this message.
    HUMAN_MANAGER* manager = manager_at(1, 4, 4, LEAGUE_B, 0);
    manager->add_to_shortlist(1);
    manager->add_to_shortlist(2);
    manager->add_to_shortlist(3);
    const int32_t id = post(make_message({MAIL_DISTRIBUTION_NEWS, 0, {1, 2, 3}, {}, {LEAGUE_A}}));
    // Counts the entries one by one, because the set from recipients_of would hide a duplicate.
    int32_t entries = 0;
    for (int32_t i = 0; i < database->message_recipients.count; ++i)
        if (static_cast<MESSAGE_RECIPIENT*>(database->message_recipients.items[i])->message_id == id)
            ++entries;
    EXPECT_EQ(entries, 1);
    EXPECT_NE(database->find_message_recipient(id, 1), nullptr);
}

TEST_F(MessageStoreTest, NoticesGoToTheCurrentManagerOnly)
{
    // The cases refer to this trade by putting 1 into action_id; 0 there stands for a letter
    // without a trade.
    database->add_trade(new TRADE(2, 1)); // a proposal to Alpha
    struct CASE
    {
        const char* what;
        bool current;
        uint8_t on_vacation;
        uint8_t notify_trades;
        uint8_t notify_personal;
        int32_t trade;
        uint8_t notify;
        const char* expected; // null: no notice
    };
    const CASE cases[] = {
        {"a proposal with both options", true, 0, 1, 1, 1, 1, "You have received a trade proposal!"},
        {"a proposal with the personal option only", true, 0, 0, 1, 1, 1, nullptr},
        {"personal mail", true, 0, 1, 1, 0, 1, "You have received a personal message!"},
        {"personal mail without the option", true, 0, 1, 0, 0, 1, nullptr},
        {"not the current manager", false, 0, 1, 1, 1, 1, nullptr},
        {"on vacation", true, 1, 1, 1, 0, 1, nullptr},
        {"a message that asks for no notice", true, 0, 1, 1, 0, 0, nullptr},
    };
    for (const CASE& c : cases)
    {
        SCOPED_TRACE(c.what);
        reset_pending_alert();
        // The same manager serves all cases, so the options are written again each round.
        // mail_notice_told is not reset here: a later case that expects the personal notice again
        // would have to clear it first.
        HUMAN_MANAGER* manager = manager_at(1, 1, 1, LEAGUE_A, 3);
        manager->on_vacation = c.on_vacation;
        manager->notify_trade_proposal = c.notify_trades;
        manager->notify_personal_message = c.notify_personal;
        database->current_manager = c.current ? manager : nullptr;
        MAIL_MESSAGE* message = make_letter(SENDER_TYPE_PLAYER, 1);
        message->action_id = c.trade;
        message->notify = c.notify;
        const int32_t id = post(message, c.trade != 0);
        // The mail arrives in every case, notice or not. The options, the vacation and the
        // message's own notify only decide whether he is told.
        EXPECT_EQ(recipients_of(id), std::set<int32_t>{1});
        EXPECT_EQ(database->find_message_recipient(id, 1)->high_priority, c.trade != 0 ? 1 : 0);
        // Checked for the cases without a notice as well, so an alert raised by mistake fails even
        // though there is no text to compare.
        EXPECT_EQ(get_pending_alert().pending, c.expected != nullptr);
        if (c.expected != nullptr)
        {
            EXPECT_STREQ(get_pending_alert().text.c_str(), c.expected);
            EXPECT_EQ(get_pending_alert().kind, 6);
        }
    }
}

TEST_F(MessageStoreTest, ANoticeWaitingToBeShownKeepsItsPlace)
{
    database->add_trade(new TRADE(2, 1));
    HUMAN_MANAGER* manager = manager_at(1, 1, 1, LEAGUE_A, 3);
    database->current_manager = manager;
    // Raises the personal notice that is still waiting when the proposal comes; the proposal would
    // have a notice of its own but must not replace the text.
    post(make_letter(SENDER_TYPE_PLAYER, 1));
    MAIL_MESSAGE* proposal = make_message({MAIL_DISTRIBUTION_PERSONAL, 1, {}, {}, {}});
    proposal->action_id = 1;
    post(proposal, true);
    EXPECT_STREQ(get_pending_alert().text.c_str(), "You have received a personal message!");
    // News he gets by his subscription never raises a notice.
    reset_pending_alert();
    post(make_message({MAIL_DISTRIBUTION_NEWS, 0, {}, {1}, {LEAGUE_A}}));
    EXPECT_FALSE(get_pending_alert().pending);
}

// Which letters stop his auto-play: those that ask something of him or concern his
// major-league club (Alpha, whose affiliate is Gamma); the rest reach his mailbox only.
TEST_F(MessageStoreTest, OnlyMailThatConcernsHisClubTellsHimOfIt)
{
    struct CASE
    {
        const char* what;
        int32_t distribution;
        int32_t sender_type;
        int32_t sender;
        std::vector<int32_t> players;
        int32_t action;
        bool told;
    };
    // A letter counts when both its sender and the player it names belong to team 1. Player 1
    // writing passes and player 3 of the farm club does not; a letter from team 1 about player 2
    // fails on the player. A staff sender does not count even when the letter names player 1. An
    // action to decide overrides the club: the job offer comes from team 4 and the option year
    // concerns player 3, yet both tell him.
    const CASE cases[] = {
        {"a player of his club writes", MAIL_DISTRIBUTION_PERSONAL, SENDER_TYPE_PLAYER, 1, {1}, 0, true},
        {"a player of his farm club writes", MAIL_DISTRIBUTION_PERSONAL, SENDER_TYPE_PLAYER, 3, {3}, 0, false},
        {"a player of another club writes", MAIL_DISTRIBUTION_PERSONAL, SENDER_TYPE_PLAYER, 2, {2}, 0, false},
        {"his club's owner or league office", MAIL_DISTRIBUTION_PERSONAL, SENDER_TYPE_TEAM, 1, {}, 0, true},
        {"about a player of his club", MAIL_DISTRIBUTION_PERSONAL, SENDER_TYPE_TEAM, 1, {1}, 0, true},
        {"about a player who left his club", MAIL_DISTRIBUTION_PERSONAL, SENDER_TYPE_TEAM, 1, {2}, 0, false},
        {"his farm club's staff leaving", MAIL_DISTRIBUTION_PERSONAL, SENDER_TYPE_TEAM, 3, {}, 0, false},
        {"a scout's report", MAIL_DISTRIBUTION_PERSONAL, SENDER_TYPE_STAFF, 7, {1}, 0, false},
        {"a job offer of another club", MAIL_DISTRIBUTION_PERSONAL, SENDER_TYPE_TEAM, 4, {}, MAIL_ACTION_JOB_OFFER,
         true},
        {"an option year to decide", MAIL_DISTRIBUTION_PERSONAL, SENDER_TYPE_TEAM, 1, {3}, MAIL_ACTION_OPTION_YEAR,
         true},
        {"an announcement to every manager", MAIL_DISTRIBUTION_NEWS, SENDER_TYPE_LEAGUE, 0, {}, 0, false},
    };
    HUMAN_MANAGER* manager = manager_at(1, 1, 1, LEAGUE_A, 3);
    database->current_manager = manager;
    for (const CASE& c : cases)
    {
        SCOPED_TRACE(c.what);
        reset_pending_alert();
        // He is told once while personal mail waits, so without this the first case that tells him
        // would silence those after it.
        manager->mail_notice_told = 0;
        MAIL_MESSAGE* message = make_letter(c.sender_type, c.sender, c.players);
        message->action_id = c.action;
        // make_letter builds personal mail to manager 1 only. Distribution, addressee and league
        // are changed together here, since an announcement needs all three.
        if (c.distribution == MAIL_DISTRIBUTION_NEWS)
        {
            message->distribution = MAIL_DISTRIBUTION_NEWS;
            message->human_manager_id = -1;
            message->add_league_link(LEAGUE_A);
        }
        const int32_t id = post(message);
        // Every one of them reaches his mailbox.
        EXPECT_EQ(recipients_of(id), std::set<int32_t>{1});
        EXPECT_EQ(get_pending_alert().pending, c.told);
        // Leaves no unread mail behind that could influence the next case.
        for (int32_t i = 0; i < database->message_recipients.count; ++i)
            static_cast<MESSAGE_RECIPIENT*>(database->message_recipients.items[i])->is_read = 1;
    }
}

// A season of letters and announcements: he is told of personal mail once while some
// of it waits unread, and again once he has read it all or opened his mail.
TEST_F(MessageStoreTest, PersonalMailIsToldOnceWhileSomeOfItIsUnread)
{
    database->add_trade(new TRADE(2, 1)); // a proposal to Alpha
    HUMAN_MANAGER* manager = manager_at(1, 1, 1, LEAGUE_A, 3);
    database->current_manager = manager;
    // The first three steps post something and have their notice checked. The last three only
    // change the state the following steps start from.
    enum class STEP
    {
        LETTER,
        ANNOUNCEMENT,
        PROPOSAL,
        READ_ALL,
        OPEN_MAIL,
        NOTICE_PENDING,
    };
    struct CASE
    {
        const char* what;
        STEP step;
        const char* expected; // null: no notice
    };
    const char* const personal = "You have received a personal message!";
    // A script rather than independent cases: each row depends on what the rows before it left
    // behind, so rows cannot be moved or removed alone. Unread announcements do not count as
    // waiting personal mail, which is why a letter after one tells him again. A letter that finds
    // the alert taken does not count as told, so the next letter raises the notice although the
    // earlier one is unread.
    const CASE cases[] = {
        {"the first letter", STEP::LETTER, personal},
        {"a second letter while the first is unread", STEP::LETTER, nullptr},
        {"an announcement while letters are unread", STEP::ANNOUNCEMENT, nullptr},
        {"a trade proposal keeps its own notice", STEP::PROPOSAL, "You have received a trade proposal!"},
        {"all read", STEP::READ_ALL, nullptr},
        {"an announcement after he read everything asks nothing of him", STEP::ANNOUNCEMENT, nullptr},
        {"a letter while only the announcement is unread", STEP::LETTER, personal},
        {"a second letter while the first is unread again", STEP::LETTER, nullptr},
        {"he opens his mail and reads nothing", STEP::OPEN_MAIL, nullptr},
        {"a letter after he opened his mail", STEP::LETTER, personal},
        {"all read again", STEP::READ_ALL, nullptr},
        {"another notice is waiting", STEP::NOTICE_PENDING, nullptr},
        {"a letter while the other notice waits", STEP::LETTER, "another notice"},
        {"the next letter tells him, as the last one could not", STEP::LETTER, personal},
    };
    for (const CASE& c : cases)
    {
        SCOPED_TRACE(c.what);
        // The alert is cleared before each step, with two exceptions: the step that puts another
        // notice there, and the letter after it, which must find that notice still waiting.
        if (c.step != STEP::NOTICE_PENDING && !(c.expected != nullptr && std::string(c.expected) == "another notice"))
            reset_pending_alert();
        switch (c.step)
        {
        case STEP::LETTER:
            post(make_letter(SENDER_TYPE_PLAYER, 1));
            break;
        case STEP::ANNOUNCEMENT:
            post(make_message({MAIL_DISTRIBUTION_NEWS, -1, {}, {}, {LEAGUE_A}}));
            break;
        case STEP::PROPOSAL:
        {
            MAIL_MESSAGE* proposal = make_message({MAIL_DISTRIBUTION_PERSONAL, 1, {}, {}, {}});
            proposal->action_id = 1;
            post(proposal, true);
            break;
        }
        case STEP::READ_ALL:
            // Marks announcements as read too, so nothing unread is left in the list.
            for (int32_t i = 0; i < database->message_recipients.count; ++i)
                static_cast<MESSAGE_RECIPIENT*>(database->message_recipients.items[i])->is_read = 1;
            break;
        case STEP::OPEN_MAIL:
            manager->mail_notice_told = 0; // what his mail page does when it opens
            break;
        case STEP::NOTICE_PENDING:
            raise_pending_alert("another notice", 0);
            break;
        }
        // These steps post nothing, so there is no result to judge. After NOTICE_PENDING an alert
        // is waiting by design, and the check for none would fail.
        if (c.step == STEP::NOTICE_PENDING || c.step == STEP::READ_ALL || c.step == STEP::OPEN_MAIL)
            continue;
        EXPECT_EQ(get_pending_alert().pending, c.expected != nullptr);
        if (c.expected != nullptr)
        {
            EXPECT_STREQ(get_pending_alert().text.c_str(), c.expected);
        }
    }
}

TEST_F(MessageStoreTest, RetiredPlayersAreReadFromTheirSummary)
{
    manager_at(1, 1, 1, LEAGUE_A, 1);
    PLAYER* retired = database->get_player(6);
    // The test depends on player 6 of the fixture being retired; without that it would prove
    // nothing about summaries.
    ASSERT_EQ(retired->retired, 1);
    // The manager follows his team only, so a match on this id is what must bring him the news.
    retired->team_id = 1;
    // A record offset that names nothing readable: any attempt to read him would fail
    // and be noted; delivery must not try.
    retired->records_loaded = 0;
    retired->retired_record_offset = 12345;
    const int32_t id = post(make_message({MAIL_DISTRIBUTION_NEWS, 0, {6}, {}, {}}));
    EXPECT_EQ(recipients_of(id), std::set<int32_t>{1});
    // Still 0 after the post: delivery got by with the fields that are in memory.
    EXPECT_EQ(retired->records_loaded, 0);
    retired->retired_record_offset = 0;
}

TEST_F(MessageStoreTest, TextsAreNormalisedWhenStored)
{
    struct CASE
    {
        const char* subject;
        const char* body;
        const char* expected_subject;
        const char* expected_body;
    };
    // The mark "(nl)" becomes a line break, and blanks right after it are dropped. Two marks in a
    // row shrink to one break in a subject but stay two in a body. A backslash followed by the
    // letter n is not a break and becomes a single blank.
    const CASE cases[] = {
        {"A(nl)(nl)B", "A(nl)(nl)B", "A\nB", "A\n\nB"},
        {"Line\\nbreak", "Line\\nbreak", "Line break", "Line break"},
        {"Sub", "First(nl) second(nl)  third", "Sub", "First\nsecond\nthird"},
        {"(n(nl)l)", "x", "(n\nl)", "x"},
    };
    manager_at(1, 1, 1, LEAGUE_A, 0);
    for (const CASE& c : cases)
    {
        SCOPED_TRACE(c.subject);
        MAIL_MESSAGE* message = make_message({MAIL_DISTRIBUTION_PERSONAL, 1, {}, {}, {}});
        message->subject = c.subject;
        message->body = c.body;
        // Cleared first, so the 1 checked below can only come from posting.
        message->text_changed = 0;
        post(message);
        EXPECT_STREQ(message->subject.c_str(), c.expected_subject);
        EXPECT_STREQ(message->body.c_str(), c.expected_body);
        EXPECT_EQ(message->text_changed, 1);
    }
}

TEST_F(MessageStoreTest, AddsTakeTheFirstDeletedSlot)
{
    manager_at(1, 1, 1, LEAGUE_A, 3);
    std::vector<MAIL_MESSAGE*> posted;
    for (int32_t i = 0; i < 6; ++i)
        posted.push_back(post_dated(2010));
    // Frees 5 before 3. The next message getting 3 shows that the lowest free slot wins, not the
    // one freed earliest.
    database->delete_message(posted[4]);
    database->delete_message(posted[2]);
    // Flagged behind the store's back, then announced.
    database->find_message_recipient(2, 1)->is_deleted = 1;
    // The store does not notice a flag written straight into an entry, so its remembered starting
    // points for free slots have to be dropped before the next add.
    database->invalidate_free_slot_hints();

    MAIL_MESSAGE* first = post_dated(2010);
    EXPECT_EQ(first->message_id, 3);
    EXPECT_EQ(first->text_changed, 1);
    EXPECT_EQ(database->get_message(3), first);
    // The new entry went into slot 2, freed by hand above, so a message and its entry need not
    // share a number.
    EXPECT_EQ(database->find_message_recipient(3, 1)->id, 2);
    // Slot 5 is the last free one. The post after it finds none and extends the list to 7, which
    // is also the final count, as deleting never shrank it.
    EXPECT_EQ(post_dated(2010)->message_id, 5);
    EXPECT_EQ(post_dated(2010)->message_id, 7);
    EXPECT_EQ(database->messages.count, 7);
}

TEST_F(MessageStoreTest, ExpiryKeepsWhatTheSettingAsksFor)
{
    manager_at(1, 1, 1, LEAGUE_A, 3);
    struct CASE
    {
        uint8_t keep;
        int16_t world_year;
        int32_t expired_year;
        int32_t kept_year;
    };
    // With the world in 2015, settings 0 and 1 drop a message two years back and keep one from the
    // year before. Setting 2 drops 2005 but keeps 2006, ten and nine years back. Setting 3 keeps
    // even 1900, and the 0 beside it means that no message to expire is posted.
    const CASE cases[] = {{1, 2015, 2013, 2014}, {0, 2015, 2013, 2014}, {2, 2015, 2005, 2006}, {3, 2015, 0, 1900}};
    for (const CASE& c : cases)
    {
        SCOPED_TRACE(c.keep);
        database->world->keep_news_logs = c.keep;
        database->world->date.set_date_and_time(1, 1, c.world_year, 0, 0, 0);
        MAIL_MESSAGE* kept = post_dated(c.kept_year);
        MAIL_MESSAGE* expired = c.expired_year != 0 ? post_dated(c.expired_year) : nullptr;
        database->expire_old_messages();
        // Expiry only flags a message, so the pointer can still be examined. The recipient entries
        // have to go along with the message.
        EXPECT_EQ(kept->deleted, 0);
        EXPECT_EQ(recipients_of(kept->message_id).size(), 1u);
        if (expired != nullptr)
        {
            EXPECT_EQ(expired->deleted, 1);
            EXPECT_TRUE(recipients_of(expired->message_id).empty());
        }
        // Clear the store for the next setting.
        for (int32_t i = 0; i < database->messages.count; ++i)
            database->delete_message(database->get_message(i + 1));
        // Ids start at 1 while the loop counts from 0. Deleting flags an entry without shortening
        // the list, so the count holds still and the loop reaches them all.
        for (int32_t i = 0; i < database->message_recipients.count; ++i)
            database->delete_message_recipient(database->get_message_recipient(i + 1));
    }
}

TEST_F(MessageStoreTest, CollectionsListNewestFirstAndFilterByFolder)
{
    HUMAN_MANAGER* manager = manager_at(1, 1, 1, LEAGUE_A, 3);
    database->current_manager = manager;
    MAIL_MESSAGE* morning = post_dated(2010, 5, 8);
    morning->category = NEWS_CATEGORY_TRANSACTIONS;
    MAIL_MESSAGE* evening_before = post_dated(2010, 4, 23);
    // Posted last with an earlier hour than morning, yet expected in front of it: within one day
    // the later id decides and the hour plays no part.
    MAIL_MESSAGE* night = post_dated(2010, 5, 1); // same day as morning, later id
    night->category = NEWS_CATEGORY_TRANSACTIONS;
    database->find_message_recipient(night->message_id, 1)->is_read = 1;
    MAIL_MESSAGE* gone = post_dated(2010, 6);
    database->delete_message(gone);
    database->delete_message_recipient(database->find_message_recipient(gone->message_id, 1));

    // One list serves all the calls. Each collection replaces its contents, as the counts going
    // from 3 to 2 to 0 show.
    PTRARRAY list{10};
    database->collect_league_messages(&list, LEAGUE_A, 11);
    ASSERT_EQ(list.count, 3);
    EXPECT_EQ(list.items[0], night);
    EXPECT_EQ(list.items[1], morning);
    EXPECT_EQ(list.items[2], evening_before);

    // Leaves out evening_before, the one message whose category was not set to transactions.
    database->collect_league_messages(&list, LEAGUE_A, 12);
    EXPECT_EQ(list.count, 2);
    database->collect_league_messages(&list, LEAGUE_B, 0);
    EXPECT_EQ(list.count, 0);

    database->collect_recipient_messages(&list, 11, false);
    ASSERT_EQ(list.count, 2); // unread only
    EXPECT_EQ(list.items[0], morning);
    // Two messages have the category, but night has been read, so only morning is left.
    database->collect_recipient_messages(&list, 12, true);
    ASSERT_EQ(list.count, 1);
    EXPECT_EQ(list.items[0], morning);
    // Folder 0 brings back the read message as well, which makes three.
    database->collect_recipient_messages(&list, 0, false);
    EXPECT_EQ(list.count, 3);

    // Without a current manager the list stays as it was.
    database->current_manager = nullptr;
    database->collect_recipient_messages(&list, 0, false);
    EXPECT_EQ(list.count, 3);

    // Links no league, so it can be found only through its team and its player.
    MAIL_MESSAGE* about = make_message({MAIL_DISTRIBUTION_NEWS, 0, {2}, {3}, {}});
    post(about);
    database->collect_team_messages(&list, 3, 0);
    ASSERT_EQ(list.count, 1);
    EXPECT_EQ(list.items[0], about);
    database->collect_player_messages(&list, 2, 13);
    EXPECT_EQ(list.count, 1);
    database->collect_player_messages(&list, 2, 14);
    EXPECT_EQ(list.count, 0);
}

TEST_F(MessageStoreTest, SaveAndOpenAfterExpiryAndReuseGiveTheSameBytes)
{
    manager_at(1, 1, 1, LEAGUE_A, 3);
    manager_at(2, 2, 2, LEAGUE_A, 5);
    database->world->keep_news_logs = 1;
    // The posts take ids 1 to 5 in this order. Expiry then frees 1, 3 and 5, so the reused message
    // gets 1 and slots 3 and 5 are saved as deleted.
    for (int32_t year : {2007, 2009, 2008, 2010, 2007})
        post_dated(year);
    database->expire_old_messages(); // 2007, 2007 and 2008 go
    MAIL_MESSAGE* reused = make_message({MAIL_DISTRIBUTION_NEWS, 0, {1}, {1}, {LEAGUE_A}});
    reused->subject = "Reused";
    reused->body = "A(nl)B";
    EXPECT_EQ(post(reused), 1);
    ASSERT_TRUE(database->save_database(false)) << (hooks.errors.empty() ? "" : hooks.errors.back());
    // Saving wrote the text to its own file and cleared the flag; the record itself holds no text.
    EXPECT_EQ(reused->text_changed, 0);
    // Kept in memory, because the next save overwrites the file.
    const Bytes first = read_bytes(game_path("messages.dat"));

    ASSERT_TRUE(reopen()) << (hooks.errors.empty() ? "" : hooks.errors.back());
    ASSERT_TRUE(database->save_database(false));
    // The time of saving differs between two otherwise equal files, so it is taken out on both
    // sides.
    EXPECT_TRUE(without_save_time(read_bytes(game_path("messages.dat")), "messages.dat") ==
                without_save_time(first, "messages.dat"));
    ASSERT_TRUE(reopen());
    // Fetched by id again, to check what the files held and not the object posted earlier. The
    // body ends with a line break that posting did not give it: loading adds one after the last
    // line.
    MAIL_MESSAGE* loaded = database->get_message(1);
    EXPECT_STREQ(loaded->subject.c_str(), "Reused");
    EXPECT_STREQ(loaded->body.c_str(), "A\nB\n");
    EXPECT_EQ(database->get_message(3)->deleted, 1);
    // The loaded store still hands out the first deleted slot.
    MAIL_MESSAGE* next = make_message({MAIL_DISTRIBUTION_NEWS, 0, {}, {}, {LEAGUE_A}});
    EXPECT_EQ(post(next), 3);
    // Slot 3 is freed again after its reuse, so this save has to store a deleted record with
    // contents other than before.
    database->delete_message(next);
    ASSERT_TRUE(database->save_database(false));
    // The slot went back to deleted with a new text: only the record's bytes may
    // differ there, and the count stays.
    const Bytes second = read_bytes(game_path("messages.dat"));
    ASSERT_EQ(second.size(), first.size());
    ASSERT_TRUE(reopen());
    ASSERT_TRUE(database->save_database(false));
    EXPECT_TRUE(without_save_time(read_bytes(game_path("messages.dat")), "messages.dat") ==
                without_save_time(second, "messages.dat"));
    // Errors collect over the whole test, so this also covers the reopens and saves whose messages
    // were not printed.
    EXPECT_TRUE(hooks.errors.empty());
}

TEST(MailMessageLinksTest, IdsGoIntoTheFirstEmptySlot)
{
    MAIL_MESSAGE message;
    // Occupied directly, so the link added next must skip it and land in position 1.
    message.player_ids[0] = 7;
    EXPECT_TRUE(message.add_player_link(8));
    EXPECT_FALSE(message.add_player_link(0));
    EXPECT_EQ(message.player_ids[1], 8);
    // Fills all the team slots in order. One more id is refused and the last slot keeps its value,
    // where overwriting would have put 99.
    for (int32_t id = 1; id <= MAIL_MESSAGE_LINKS; ++id)
        message.add_team_link(id);
    EXPECT_FALSE(message.add_team_link(99));
    EXPECT_EQ(message.team_ids[MAIL_MESSAGE_LINKS - 1], MAIL_MESSAGE_LINKS);
    EXPECT_TRUE(message.add_league_link(100));
    EXPECT_TRUE(message.add_league_link(101));
    // A message holds two leagues; the third is turned away and the second stays 101.
    EXPECT_FALSE(message.add_league_link(102));
    EXPECT_EQ(message.league_ids[1], 101);
}
} // namespace message_store_test
