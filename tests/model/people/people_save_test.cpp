// Saving and opening a game keeps human managers and coaches byte for byte.
#include <gtest/gtest.h>
#include <sodium.h>

#include "model/people/coach.h"
#include "model/people/coach_contract.h"
#include "model/people/human_manager.h"
#include "tests/model/fixtures/database_game_fixture.h"
#include "util/password_hash.h"

namespace people_save_test
{
using database_game_fixture::Bytes;
using database_game_fixture::without_save_time;

// Fixture that pairs the shared test game with cheap password hashing. Each test calls fill_people
// itself, so a save is taken only after the managers and the scout hold more than default values.
class PeopleSaveTest : public database_game_fixture::DatabaseGameTest
{
  protected:
    void SetUp() override
    {
        // The limits go down to libsodium's minimum before the base class sets up the game, so
        // hashing in fill_people costs little time and memory. They are process-wide settings,
        // which is why TearDown puts them back once the game is gone.
        set_password_hash_limits(crypto_pwhash_OPSLIMIT_MIN, crypto_pwhash_MEMLIMIT_MIN);
        DatabaseGameTest::SetUp();
    }
    void TearDown() override
    {
        DatabaseGameTest::TearDown();
        reset_password_hash_limits();
    }

    Bytes read_bytes_of(const char* name) const { return database_game_fixture::read_bytes(game_path(name)); }

    // The fixture's manager with every list and setting in use, and a second manager
    // in commissioner mode; the fixture's scout already holds queued tasks, a season
    // and an offer.
    void fill_people()
    {
        HUMAN_MANAGER* manager = database->current_manager;
        // The link is set from both ends: the manager names team 1, and team 1 names the manager
        // by id and carries the human flag.
        manager->team_id = 1;
        database->get_team(1)->human_team = 1;
        database->get_team(1)->human_id = manager->id;
        manager->use_password = 1;
        // A fatal assertion needs a function that returns void. On failure it ends this helper,
        // not the test that called it.
        ASSERT_TRUE(manager->set_password("let me in"));
        manager->news_subscription = 4;
        manager->shortlist_news = 0;
        manager->on_vacation = 1;
        manager->computer_control[1] = 1;
        manager->computer_control[6] = 1;
        manager->vacation_computer_control[3] = 1;
        manager->stop_on_injury = 0;
        manager->injury_limit = 21;
        manager->owner_confidence = 15;
        manager->add_to_shortlist(2);
        manager->add_to_shortlist(4);
        manager->add_coach_to_shortlist(1);
        // Two different pairs of team and year, so two history entries are made; the reopened
        // manager must again have a count of 2.
        manager->find_or_add_history(1, 2009, true)->record.w = 91;
        manager->find_or_add_history(2, 2010, true)->fired = 1;
        manager->record_job_offer(2);
        HUMAN_MANAGER* commissioner = new HUMAN_MANAGER();
        commissioner->set_first_name("Cora", database);
        commissioner->set_last_name("Commish", database);
        commissioner->set_commissioner_mode(true);
        // The database takes the new manager in and the test later finds him under id 2, behind
        // the fixture's manager with id 1.
        database->add_human_manager(commissioner);
        COACH* scout = database->get_coach(2);
        auto* second = new COACH_CONTRACT();
        second->salary = 320000;
        second->years = 3;
        second->offering_team_id = 1;
        second->hiring_team_id = 1;
        second->job = 4;
        second->answered = 1;
        second->offer_date = database->world->date;
        // Joins the offer the scout already has, making two. Its offer_value is not filled in
        // here; the test expects a value above 0 after opening, so opening has to work it out.
        scout->contract_offers.add(second);
    }
};

TEST_F(PeopleSaveTest, SaveThenOpenGivesTheSameBytes)
{
    fill_people();
    ASSERT_TRUE(database->save_database(false));
    ASSERT_TRUE(reopen()) << (hooks.errors.empty() ? "" : hooks.errors.back());
    ASSERT_TRUE(database->save_database(false));
    // The reference bytes come from the second save, after one open, so what opening recalculates
    // is already in them. A further open and save must then reproduce them.
    const Bytes managers = read_bytes_of("human_managers.dat");
    const Bytes coaches = read_bytes_of("coaches.dat");
    ASSERT_TRUE(reopen()) << (hooks.errors.empty() ? "" : hooks.errors.back());
    ASSERT_TRUE(database->save_database(false));
    // The time of saving differs between the two files and is taken out of both before they are
    // compared.
    EXPECT_TRUE(without_save_time(managers, "human_managers.dat") ==
                without_save_time(read_bytes_of("human_managers.dat"), "human_managers.dat"));
    EXPECT_TRUE(without_save_time(coaches, "coaches.dat") ==
                without_save_time(read_bytes_of("coaches.dat"), "coaches.dat"));

    // What came back.
    HUMAN_MANAGER* manager = database->get_human_manager(1);
    // Fatal, because the lines below dereference the pointer.
    ASSERT_NE(manager, nullptr);
    EXPECT_TRUE(is_password_hash(manager->password.c_str()));
    EXPECT_TRUE(manager->check_password("let me in"));
    EXPECT_FALSE(manager->check_password("let me out"));
    EXPECT_EQ(manager->player_shortlist.count, 2);
    EXPECT_TRUE(manager->is_coach_on_shortlist(1));
    EXPECT_EQ(manager->history.count, 2);
    EXPECT_EQ(manager->job_offers.count, 1);
    EXPECT_EQ(manager->news_subscription, 4);
    EXPECT_EQ(manager->computer_control[6], 1);
    EXPECT_EQ(manager->vacation_computer_control[3], 1);
    EXPECT_TRUE(database->get_team(1)->is_computer_controlled(1));
    ASSERT_NE(database->get_human_manager(2), nullptr);
    EXPECT_TRUE(database->get_human_manager(2)->is_commissioner());
    COACH* scout = database->get_coach(2);
    EXPECT_EQ(scout->task_queue.count, 2);
    ASSERT_EQ(scout->contract_offers.count, 2);
    // Offers are ranked again when the game opens.
    for (int32_t i = 0; i < 2; ++i)
        EXPECT_GT(static_cast<COACH_CONTRACT*>(scout->contract_offers.items[i])->offer_value, 0);
    EXPECT_EQ(scout->get_best_contract_offer(0), scout->contract_offers.items[1]);
    EXPECT_TRUE(hooks.errors.empty());
}

TEST_F(PeopleSaveTest, DamagedManagersFileFailsTheOpenAndKeepsTheSave)
{
    fill_people();
    ASSERT_TRUE(database->save_database(false));
    const Bytes saved = read_bytes_of("human_managers.dat");
    // One cut loses just the last 7 bytes, the other almost half: a file of 1000 bytes is cut to
    // 993 and to 503. Both passes cut the bytes held in memory, so the second does not start from
    // the shortened file.
    for (size_t cut : {saved.size() - 7, saved.size() / 2 + 3})
    {
        database_game_fixture::write_bytes(game_path("human_managers.dat"),
                                           Bytes(saved.begin(), saved.begin() + static_cast<long>(cut)));
        EXPECT_FALSE(reopen()) << cut;
        // The damaged file must still have its cut length, which shows that the failed open did
        // not write a new one over it.
        EXPECT_EQ(database_game_fixture::read_bytes(game_path("human_managers.dat")).size(), cut);
    }
}
} // namespace people_save_test
