/*
 * Runs the coach and scout routines on a small organization and checks both the changed state and
 * the mails they trigger. The fixture installs a recorder for staff news, which turns each call
 * into a line of text, so tests can compare what was sent and in which order. Helpers create
 * coaches, contract offers and scouting ratings; a test then usually calls the offer handling or
 * the daily update and inspects the coach, his club and the recorded lines. The offer tests cover
 * demands, refusals, signings and extensions, and the scouting tests cover queued, idle, nation
 * and league tasks.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/people/coach.h"
#include "model/people/coach_contract.h"
#include "model/people/human_manager.h"
#include "model/people/scouting_report.h"
#include "model/people/scouting_tasks.h"
#include "model/people/staff_news_hooks.h"
#include "model/teams/team_history.h"
#include "model/world/nation.h"
#include "tests/model/teams/organization_fixture.h"
#include "util/random_numbers.h"

namespace coach_routine_test
{
// Every mail and service call of the staff routine, one line each.
class RECORDING_STAFF_NEWS final : public STAFF_NEWS_HOOKS
{
  public:
    // Kept in call order; some tests compare the whole list, others search it or look at one end.
    std::vector<std::string> calls;
    void post_offer_reaction_message(TEAM* club, COACH*, int32_t reaction) override
    {
        calls.push_back("reaction " + std::to_string(club->team_id) + " " + std::to_string(reaction));
    }
    void post_player_scouting_message(PLAYER* player, COACH*, SCOUTING_REPORT* report) override
    {
        // The suffix appears only when a report came with the message, so an expected string also
        // tests for a missing report.
        calls.push_back("player " + std::to_string(player->id) + (report != nullptr ? " report" : ""));
    }
    void post_team_scouting_message(TEAM* club, COACH*) override
    {
        calls.push_back("team " + std::to_string(club->team_id));
    }
    void post_opponent_scouting_message(TEAM* club, COACH*) override
    {
        calls.push_back("opponent " + std::to_string(club->team_id));
    }
    void post_scout_discovery_message(PLAYER* player, COACH*, NATION*, SCOUTING_REPORT* report) override
    {
        calls.push_back("discovery " + std::to_string(player->id) + (report != nullptr ? " report" : ""));
    }
};

class CoachRoutineTest : public organization_fixture::OrganizationTest
{
  protected:
    RECORDING_STAFF_NEWS staff_news;
    HUMAN_MANAGER* user = nullptr;

    void SetUp() override
    {
        OrganizationTest::SetUp();
        reset_random_generator();
        // The hooks are held by pointer to a fixture member, so TearDown has to uninstall them
        // before that member is destroyed.
        install_staff_news_hooks(&staff_news);
        user = new HUMAN_MANAGER();
        database->add_human_manager(user);
        // The link between manager and club is stored on both sides, and both have to agree.
        user->team_id = top->team_id;
        top->human_team = 1;
        top->human_id = user->id;
        for (int32_t id : {1, 2, 3})
        {
            // With an average of 100000, an expected salary reads directly as a factor: 300000 is
            // 3.0 times the average.
            league(id)->rules_average_coach_salary = 100000;
            league(id)->money_step = 100;
            // State 2 stands for the regular season in these tests; the refusal test switches to 4
            // for the offseason.
            league(id)->league_state = 2;
        }
    }
    void TearDown() override
    {
        install_staff_news_hooks(nullptr);
        OrganizationTest::TearDown();
    }

    // A null club makes a free agent. The coach is not entered in any staff position of the club,
    // so tests that need that set it themselves.
    COACH* add_coach(TEAM* club)
    {
        COACH* coach = new COACH();
        database->add_coach(coach);
        if (club != nullptr)
            coach->assign_to_team(club->team_id, club->parent_team_id, club->league_id);
        else
            coach->free_agent = 1;
        // The same fixed seeds for every coach keep his decisions from varying between tests.
        coach->decision_seed1 = 11;
        coach->decision_seed2 = 22;
        return coach;
    }

    static COACH_CONTRACT* add_offer(COACH* coach, int32_t club, int32_t salary, int32_t years)
    {
        auto* offer = new COACH_CONTRACT();
        offer->salary = salary;
        offer->years = static_cast<uint8_t>(years);
        offer->offering_team_id = club;
        offer->hiring_team_id = club;
        offer->coach_id = coach->id;
        offer->job = STAFF_JOB_PITCHING_COACH;
        offer->waiting_days = 5; // answered at the next update
        offer->offer_date = db->world->date;
        coach->contract_offers.add(offer);
        // The value is stored, not worked out on demand, so a test that changes the terms
        // afterwards must compute it again or overwrite it.
        offer->offer_value = offer->get_offer_value(*coach);
        return offer;
    }

    // A scout with his job rating: scout_value 200 needs every component at 200.
    static void set_scouting(COACH* coach, int16_t value)
    {
        coach->scout_major = coach->scout_minor = coach->scout_international = coach->scout_amateur = value;
        // The job ratings are derived from the components and would stay stale without this call.
        coach->update_job_ratings();
    }
};

TEST_F(CoachRoutineTest, ContractDemandFollowsTheDocumentedExamples)
{
    COACH* manager = add_coach(nullptr);
    manager->position = 1;
    manager->teach_hitting = manager->teach_pitching = manager->teach_fielding = manager->handle_players = 225;
    manager->update_job_ratings();
    // The salary expected below rests on this rating, so the test stops here if it differs.
    ASSERT_EQ(manager->manager_value, 150);
    const COACH_CONTRACT_DEMAND demand = manager->get_contract_demand(top->team_id, false);
    EXPECT_EQ(demand.salary, 300000);
    const int32_t years = manager->get_team_attractiveness(top->team_id) / 10;
    // Integer division by 10 sets the lower bound, with at least one year. An attractiveness of 34
    // allows 3 or 4 years, and one of 7 allows 1 or 2.
    EXPECT_GE(demand.years, std::max(years, 1));
    EXPECT_LE(demand.years, std::min(std::max(years, 1) + 1, 5));

    COACH* general_manager = add_coach(nullptr);
    general_manager->position = 3;
    general_manager->experience = 20;
    low_a->level = 3;
    // f = 3.0 x 0.65 = 1.95, in the league of the club's parent.
    EXPECT_EQ(general_manager->get_contract_demand(low_a->team_id, false).salary, 195000);
    // With the financial rules off, the same coach and club give a demand of no money.
    league(1)->rules_financials = false;
    EXPECT_EQ(general_manager->get_contract_demand(low_a->team_id, false).salary, 0);
    // No club has number 99, and the demand for it comes back with zero years.
    EXPECT_EQ(general_manager->get_contract_demand(99, false).years, 0);
}

TEST_F(CoachRoutineTest, OfferBelowTheDemandIsTurnedDownWithAMail)
{
    struct CASE
    {
        double salary_share; // of the demanded salary
        int32_t fewer_years;
        bool turned_down;
    };
    // Fewer years can be bought with more salary. If he demands 200000 and gets two years less,
    // 238000 is refused but 240000 is enough.
    for (const CASE& c : {CASE{0.9, 0, true}, CASE{1.0, 0, false}, CASE{1.19, 2, true}, CASE{1.2, 2, false}})
    {
        staff_news.calls.clear();
        COACH* coach = add_coach(nullptr);
        coach->position = 4;
        coach->teach_pitching = 200;
        coach->handle_players = 200;
        coach->update_job_ratings();
        // Set before the demand is read, so demand and decision see the same season state; the end
        // of the loop restores it for the next case.
        league(1)->league_state = 4; // he takes his time in the offseason
        const COACH_CONTRACT_DEMAND demand = coach->get_contract_demand(top->team_id, false);
        ASSERT_GT(demand.salary, 0);
        COACH_CONTRACT* offer = add_offer(coach, top->team_id, round_to_long(demand.salary * c.salary_share),
                                          demand.years - c.fewer_years);
        // An unanswered offer from a league in its offseason keeps him from deciding.
        COACH_CONTRACT* pending = add_offer(coach, rival->team_id, 1, 1);
        // Overrides the five days from the helper, so this offer is not yet due for an answer.
        pending->waiting_days = 0;
        coach->handle_contract_offers();
        ASSERT_EQ(offer->answered, 1);
        // A status of -1 marks a refusal, while 0 leaves the offer open even though it has been
        // answered.
        EXPECT_EQ(offer->status, c.turned_down ? -1 : 0) << c.salary_share;
        ASSERT_FALSE(staff_news.calls.empty());
        // The first number is the club and the second the reaction: 1 for turned down, 5 for an
        // offer he keeps as his favourite without signing.
        EXPECT_EQ(staff_news.calls.front(), c.turned_down ? "reaction 1 1" : "reaction 1 5");
        league(1)->league_state = 2;
    }
}

TEST_F(CoachRoutineTest, BestOfferInTheRegularSeasonIsSignedTheSameDay)
{
    COACH* coach = add_coach(nullptr);
    COACH_CONTRACT* good = add_offer(coach, top->team_id, 500000, 3);
    add_offer(coach, rival->team_id, 400000, 3);
    // Gives the losing club a human manager too, so that its mail can be checked.
    rival->human_team = 1;
    rival->human_id = user->id;
    coach->handle_contract_offers();
    EXPECT_EQ(coach->team_id, top->team_id);
    // Signing fills the staff position named by the offer's job, besides setting the coach's own
    // team and salary.
    EXPECT_EQ(top->pitching_coach, coach->id);
    EXPECT_EQ(coach->contract_salary, 500000);
    // The losing offer goes as well, so nothing is left to be answered on a later day.
    EXPECT_EQ(coach->contract_offers.count, 0);
    (void)good;
    // The winner hears "accepted", the other club that he signed elsewhere.
    EXPECT_NE(std::find(staff_news.calls.begin(), staff_news.calls.end(), "reaction 1 0"), staff_news.calls.end());
    EXPECT_NE(std::find(staff_news.calls.begin(), staff_news.calls.end(), "reaction 4 2"), staff_news.calls.end());
}

TEST_F(CoachRoutineTest, OvertakenFavouriteHearsItWasDisplaced)
{
    rival->human_team = 1;
    rival->human_id = user->id;
    COACH* coach = add_coach(nullptr);
    COACH_CONTRACT* old_favourite = add_offer(coach, top->team_id, 1, 1);
    old_favourite->answered = 1;
    // Replaces the computed value with a low fixed one, and the answered flag makes this the
    // standing favourite before the new offer is handled.
    old_favourite->offer_value = 100;
    COACH_CONTRACT* better = add_offer(coach, rival->team_id, 5000000, 5);
    // Only the hiring club changes. The offering club is still the rival, so the reaction goes to
    // club 4.
    better->hiring_team_id = 99; // a club that is gone: he cannot sign with it today
    coach->handle_contract_offers();
    ASSERT_EQ(coach->get_best_contract_offer(0), better);
    EXPECT_EQ(coach->team_id, 0);
    // Order matters here: the new favourite's club hears first, then the club that was displaced.
    const std::vector<std::string> expected = {"reaction 4 5", "reaction 1 4"};
    EXPECT_EQ(staff_news.calls, expected);
}

TEST_F(CoachRoutineTest, FavouriteExtensionIsSignedAndEndsEveryOffer)
{
    COACH* coach = add_coach(top);
    top->pitching_coach = coach->id;
    coach->occupation = STAFF_JOB_PITCHING_COACH;
    COACH_CONTRACT* extension = add_offer(coach, top->team_id, 900000, 4);
    extension->is_extension = 1;
    // The helper valued the offer before it was marked as an extension, so the value is computed
    // again.
    extension->offer_value = extension->get_offer_value(*coach);
    coach->handle_contract_offers();
    // The new terms land in separate extension fields, not in the fields that an ordinary signing
    // fills.
    EXPECT_EQ(coach->contract_extension_salary, 900000);
    EXPECT_EQ(coach->contract_extension_years, 4);
    EXPECT_EQ(coach->contract_offers.count, 0);
    EXPECT_EQ(coach->team_id, top->team_id);
}

TEST_F(CoachRoutineTest, TaskQueueRunsAndNationTasksNeverEnd)
{
    COACH* scout = add_coach(top);
    set_scouting(scout, 75);
    scout->occupation = 7;
    // Quick reports: none at 49, four at 75.
    scout->do_daily_update();
    EXPECT_EQ(scout->quick_left, 4);
    set_scouting(scout, 49);
    scout->do_daily_update();
    EXPECT_EQ(scout->quick_left, 0);

    // A quick-player task ends after its day with no report and no mail; the next
    // queued task starts.
    staff_news.calls.clear();
    auto queue = [&](int32_t type, int32_t data) {
        auto* task = new COACH_TASK();
        task->type = type;
        task->data = data;
        // The length depends on the scout as well as the task, so it is taken after his ratings
        // are set.
        task->days_left = get_scouting_days(scout->id, type, data);
        scout->task_queue.add(task);
    };
    queue(SCOUTING_TASK_QUICK_PLAYER, 1);
    queue(SCOUTING_TASK_TEAM, top->team_id);
    // With cycling off the queue runs through once, which lets the test see him fall idle
    // afterwards.
    scout->cycle_task_queue = 0;
    scout->start_next_task();
    ASSERT_EQ(scout->current_task.type, SCOUTING_TASK_QUICK_PLAYER);
    EXPECT_EQ(scout->current_task.days_left, 1);
    scout->do_daily_update();
    EXPECT_TRUE(staff_news.calls.empty());
    EXPECT_EQ(scout->current_task.type, SCOUTING_TASK_TEAM);
    // The update that ends one task also starts the next but does no work on it, so all three days
    // remain.
    EXPECT_EQ(scout->current_task.days_left, 3);
    EXPECT_EQ(scout->queue_position, 1);
    // The queued copy counts down with it and gets its full length back at the end.
    scout->do_daily_update();
    EXPECT_EQ(static_cast<COACH_TASK*>(scout->task_queue.items[1])->days_left, 2);
    // These two days take the team task from 2 to 0; the second one finishes it and sends its
    // mail.
    scout->do_daily_update();
    scout->do_daily_update();
    EXPECT_EQ(static_cast<COACH_TASK*>(scout->task_queue.items[1])->days_left, 3);
    EXPECT_NE(std::find(staff_news.calls.begin(), staff_news.calls.end(), "team 1"), staff_news.calls.end());
    EXPECT_NE(database->find_scouting_report(1, scout->id), nullptr);
    // Queue used up, cycling off, idle task on a player of 0: he stays idle.
    EXPECT_EQ(scout->current_task.busy, 0);
    scout->idle_task.type = SCOUTING_TASK_PLAYER;
    scout->idle_task.data = 0;
    scout->do_daily_update();
    EXPECT_EQ(scout->current_task.busy, 0);

    scout_nation(1, scout->id);
    for (int32_t day = 0; day < 5; ++day)
        scout->do_daily_update();
    EXPECT_EQ(scout->current_task.busy, 1);
    EXPECT_EQ(scout->current_task.type, SCOUTING_TASK_NATION);
    // Zero days left does not end a nation task, unlike the team task above; he stays busy after
    // five updates.
    EXPECT_EQ(scout->current_task.days_left, 0);

    // A computer-run club's scout keeps only his idle task.
    top->human_team = 0;
    scout->do_daily_update();
    EXPECT_EQ(scout->task_queue.count, 0);
}

TEST_F(CoachRoutineTest, TaskDescriptions)
{
    COACH* scout = add_coach(top);
    scout->set_first_name("Sam", database);
    scout->set_last_name("Seer", database);
    // An idle scout yields a single space, not an empty string.
    EXPECT_STREQ(scout->get_task_description().c_str(), " ");
    scout->current_task.busy = 1;
    scout->current_task.type = SCOUTING_TASK_NEXT_OPPONENT;
    EXPECT_STREQ(scout->get_task_description().c_str(), "Sam Seer is busy scouting next opponent.");
    scout->current_task.type = SCOUTING_TASK_DRAFT_CLASS;
    scout->current_task.data = 1;
    scout->current_task.days_left = 4;
    // Copies the text at once, because the returned temporary is gone after this statement.
    const std::string text = scout->get_task_description().c_str();
    EXPECT_NE(text.find(" draft pool,  it'll take him 4 more day(s)."), std::string::npos) << text;
    // A type without a description gives the same single space, even while he is busy.
    scout->current_task.type = 11;
    EXPECT_STREQ(scout->get_task_description().c_str(), " ");
}

TEST_F(CoachRoutineTest, GrowthOnTheJobKeepsHandlingPlayersTheMeanOfItsParts)
{
    COACH* coach = add_coach(top);
    coach->occupation = STAFF_JOB_MANAGER;
    coach->handle_veterans = 199;
    coach->handle_rookies = 40;
    // Starts away from the mean, so the final check can pass only if the growth recalculates it.
    coach->handle_players = 0;
    for (int32_t day = 0; day < 400; ++day)
        coach->do_daily_update();
    // One point below the limit at the start, so 400 days of growth would show a missing cap.
    EXPECT_LE(coach->handle_veterans, 200);
    EXPECT_GT(coach->handle_rookies, 40);
    EXPECT_EQ(coach->handle_players, round_to_long((coach->handle_veterans + coach->handle_rookies) * 0.5));
}

TEST_F(CoachRoutineTest, WinningTermFollowsThePlayForWinnerTrait)
{
    COACH* coach = add_coach(top);
    coach->personality_play_for_winner = 100;
    coach->personality_loyalty = 0;
    league(1)->avg_rating_overall = 1000;
    // Home and league terms at their full 100 and 200. The current and last season's
    // percentages are added as they stand.
    TEAM_HISTORY* last_season = add_history_season(&rival->team_histories, rival->team_id, 2009, rival);
    struct CASE
    {
        double last;
        double now;
        int32_t expected_h;
    };
    // The two percentages are summed: 0.45 or less gives 0, 0.5 gives 50 and 0.55 gives 100. For
    // 0.5 the result is (50 + 0 + 100 + 200) / 5 = 70.
    for (const CASE& c : {CASE{0.0, 0.5, 50}, CASE{0.0, 0.45, 0}, CASE{0.0, 0.4, 0}, CASE{0.0, 0.55, 100},
                          CASE{0.25, 0.25, 50}, CASE{0.3, 0.0, 0}})
    {
        last_season->record.pct = c.last;
        rival->record.g = c.now > 0.0 ? 40 : 10;
        rival->record.pct = c.now;
        EXPECT_EQ(coach->get_team_attractiveness(rival->team_id), round_to_long((c.expected_h + 0 + 100 + 200) / 5.0))
            << c.last << " " << c.now;
    }
    // The last case left percentages of 0.3 and 0.0, worth nothing by themselves; a playoff title
    // alone raises the term to its full 100.
    last_season->won_playoffs = 1;
    EXPECT_EQ(coach->get_team_attractiveness(rival->team_id), round_to_long((100 + 0 + 100 + 200) / 5.0));
}
TEST_F(CoachRoutineTest, NationScoutDiscoversAHiddenFreeAgentAndTheHeadScoutReportsOnOpponents)
{
    auto* nation = new NATION();
    nation->nation_id = 1;
    database->world->nations.add(nation);
    PLAYER* hidden = new PLAYER();
    database->add_player(hidden);
    hidden->hidden = 1;
    hidden->free_agent = 1;
    // The pool stores player ids, so the player has to be in the database before he is listed
    // here.
    nation->add_player_id(hidden->id);
    COACH* scout = add_coach(top);
    set_scouting(scout, 200);
    // Being head scout is what brings the daily opponent mail expected further down.
    top->head_scout = scout->id;
    scout_nation(1, scout->id);
    // 1 in 800 a day for a pool of one; the discovered player leaves the pool and the
    // nation generates a new hidden player in his place.
    int32_t day = 0;
    // At 1 in 800 a day, 20000 days would bring about 25 discoveries on average, so the cap only
    // keeps a broken routine from looping forever.
    for (; day < 20000 && nation->get_pool_player_id(0) == hidden->id; ++day)
        scout->do_daily_update();
    ASSERT_NE(nation->get_pool_player_id(0), hidden->id) << "no discovery in " << day << " days";
    ASSERT_EQ(nation->get_pool_size(), 1);
    const PLAYER* replacement = database->get_player(nation->get_pool_player_id(0));
    ASSERT_NE(replacement, nullptr);
    EXPECT_TRUE(replacement->hidden);
    EXPECT_EQ(replacement->nation_id, 1);
    EXPECT_EQ(hidden->free_agent, 1);
    // He is known now (a hidden free agent outside every pool could never be signed),
    // and the scout's club has him alone for two weeks.
    EXPECT_EQ(hidden->hidden, 0);
    EXPECT_EQ(hidden->exclusive_days, 14);
    ASSERT_NE(database->find_scouting_report(hidden->id, scout->id), nullptr);
    // The loop stops on the day of the discovery, so the last two lines both belong to that day,
    // with the opponent mail first.
    const std::vector<std::string> last = {staff_news.calls.end()[-2], staff_news.calls.end()[-1]};
    EXPECT_EQ(last[0], "opponent 1");
    EXPECT_EQ(last[1], "discovery " + std::to_string(hidden->id) + " report");
    EXPECT_EQ(scout->current_task.busy, 1) << "a discovery does not end the task";
    // Every day the head scout of a human-run club mails his report on the next opponent.
    staff_news.calls.clear();
    scout->do_daily_update();
    EXPECT_EQ(staff_news.calls, std::vector<std::string>{"opponent 1"});
    scout->send_opponent_report = 0;
    staff_news.calls.clear();
    scout->do_daily_update();
    EXPECT_TRUE(staff_news.calls.empty());
}
TEST_F(CoachRoutineTest, LeagueTaskReportsOnEveryVisiblePlayerOfTheLeague)
{
    COACH* scout = add_coach(top);
    set_scouting(scout, 100);
    scout->cycle_task_queue = 0;
    // The player list has to be built before its items can be read.
    rival->build_roster_player_list();
    auto* visible = static_cast<PLAYER*>(rival->player_list.items[0]);
    auto* hidden = static_cast<PLAYER*>(rival->player_list.items[1]);
    hidden->hidden = 1;
    high_a->build_roster_player_list();
    auto* elsewhere = static_cast<PLAYER*>(high_a->player_list.items[0]);
    // A league without teams set up takes no time at all.
    EXPECT_LE(scout_league(1, scout->id, true), 0);
    // With no days to wait, a single update completes the task and leaves him idle.
    scout->do_daily_update();
    EXPECT_EQ(scout->current_task.busy, 0);
    const SCOUTING_REPORT* report = database->find_scouting_report(visible->id, scout->id);
    ASSERT_NE(report, nullptr);
    EXPECT_EQ(report->quick, 1);
    // Neither a hidden player of the same league nor a visible one from another league gets a
    // report.
    EXPECT_EQ(database->find_scouting_report(hidden->id, scout->id), nullptr);
    EXPECT_EQ(database->find_scouting_report(elsewhere->id, scout->id), nullptr);
}
} // namespace coach_routine_test
