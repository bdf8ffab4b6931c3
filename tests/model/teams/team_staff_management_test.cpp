/*
 * Checks how a club loses and replaces its people: the firing rolls, what a release costs, which
 * jobs stand open, whom the computer makes an offer, how human managers come and go, and swaps
 * with an affiliate. Tests that hang on chance script the raw random draws, run one club method
 * and look at the result; several also count the draws left over, which shows whether a roll was
 * made at all. News goes to a recording hook installed for the length of a test, while slots,
 * coach fields, offers and the day's transaction text tell the rest.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "model/people/coach.h"
#include "model/people/coach_contract.h"
#include "model/people/coach_occupation.h"
#include "model/people/human_manager.h"
#include "model/people/person_comparators.h"
#include "model/people/scouting_report.h"
#include "model/people/scouting_tasks.h"
#include "model/players/player.h"
#include "model/people/staff_news_hooks.h"
#include "model/teams/team_history.h"
#include "model/world/scheduled_game.h"
#include "tests/common/recording_hooks.h"
#include "tests/model/teams/organization_fixture.h"
#include "util/pending_alert.h"
#include "util/random_numbers.h"

namespace team_staff_management_test
{
// The raw draw that makes get_random_number (n) answer v.
int32_t raw_for(int32_t v, int32_t n)
{
    // Aims at the middle of the v-th of n equal slices of the raw range, so that rounding at a
    // slice's edge cannot shift the answer. For 34 out of 400 that is 33.5 / 400 of
    // RANDOM_DRAW_MAX, and for 1 out of 10 it is a twentieth of it. v has to lie between 1 and n.
    return static_cast<int32_t>((v - 1 + 0.5) * static_cast<double>(RANDOM_DRAW_MAX) / n);
}

// Turns each news call into one short line, so that a test can compare the whole list at once and
// notice a missing, doubled or misordered message. Team 1 firing general manager 12 gives "fired 1
// 12 gm"; a human's dismissal has its own wording, which keeps the two apart.
class RECORDING_STAFF_NEWS final : public STAFF_NEWS_HOOKS
{
  public:
    std::vector<std::string> mails;
    void post_staff_fired_message(TEAM* club, COACH* coach, bool general_manager) override
    {
        mails.push_back("fired " + std::to_string(club->team_id) + " " + std::to_string(coach->id) +
                        (general_manager ? " gm" : ""));
    }
    void post_manager_fired_message(TEAM* club, HUMAN_MANAGER* manager) override
    {
        mails.push_back("human fired " + std::to_string(club->team_id) + " " + std::to_string(manager->id));
    }
    void post_new_manager_message(TEAM* club, HUMAN_MANAGER* manager, int32_t league_id, int32_t) override
    {
        mails.push_back("new " + std::to_string(club->team_id) + " " + std::to_string(manager->id) + " " +
                        std::to_string(league_id));
    }
};

class TeamStaffManagementTest : public organization_fixture::OrganizationTest
{
  protected:
    // The installed hook is a plain pointer to this member, so TearDown has to put null back
    // before the fixture is destroyed.
    RECORDING_STAFF_NEWS staff_news;

    void SetUp() override
    {
        OrganizationTest::SetUp();
        reset_random_generator();
        install_staff_news_hooks(&staff_news);
        // State 2 is the regular season, the state in which firing decisions are rolled; with 1, 3
        // or 4 the staff stays as it is.
        for (int32_t id : {1, 2, 3})
            league(id)->league_state = 2;
    }
    void TearDown() override
    {
        install_staff_news_hooks(nullptr);
        reset_random_generator();
        // The pending alert lives outside the fixture's database, so a human manager's firing
        // would otherwise still be waiting in the next test.
        reset_pending_alert();
        OrganizationTest::TearDown();
    }

    // Makes a free agent with fixed decision seeds, so that a choice derived from them repeats
    // from run to run. The clubs pick from their league's list of free coaches, which is why tests
    // call rebuild_free_coaches after adding candidates.
    COACH* add_coach(const char* last, uint8_t occupation = OCCUPATION_MANAGER)
    {
        auto* coach = new COACH();
        coach->set_first_name("Lee", database);
        coach->set_last_name(last, database);
        coach->position = occupation;
        coach->free_agent = 1;
        coach->decision_seed1 = 7;
        coach->decision_seed2 = 9;
        database->add_coach(coach);
        return coach;
    }

    // A coach in the club's slot of the job under a contract.
    COACH* add_staff(TEAM* club, int32_t job, int32_t salary = 300000, uint8_t years = 3)
    {
        // The slot is written directly instead of through a hiring call, which keeps signing lines
        // out of the texts that tests compare. Both sides have to be set: the club's slot names
        // the coach by id, and the coach names his club and his job.
        COACH* coach = add_coach("Staff", get_occupation_for_staff_job(job));
        *club->get_staff_slot(job) = coach->id;
        coach->occupation = static_cast<uint8_t>(job);
        coach->assign_to_team(club->team_id, club->parent_team_id, club->league_id);
        coach->contract_salary = salary;
        coach->contract_years = years;
        return coach;
    }

    // Played regular-season games of the club against the rival, oldest first; 'W' a
    // win, 'L' a loss.
    void add_results(TEAM* club, const char* results)
    {
        // The club is the home side throughout and runs1 holds its score, so 'W' becomes 5 to 1
        // and 'L' becomes 1 to 5. All games carry the same date, so their order in the list is
        // what tells older from newer.
        for (const char* r = results; *r != 0; ++r)
        {
            auto* game = new SCHEDULED_GAME();
            game->home_team = club->team_id;
            game->away_team = rival->team_id;
            game->league_id = club->league_id;
            game->runs1 = *r == 'W' ? 5 : 1;
            game->runs0 = *r == 'W' ? 1 : 5;
            game->played = 1;
            game->innings = 9;
            game->year = 2010;
            game->month = 6;
            game->day = 1;
            database->world->scheduled_games.add(game);
        }
    }

    HUMAN_MANAGER* add_human(const char* last)
    {
        auto* manager = new HUMAN_MANAGER();
        manager->set_first_name("Pat", database);
        manager->set_last_name(last, database);
        database->add_human_manager(manager);
        return manager;
    }

    // Counts by the club that would get the coach, not by the one that made the offer, so a post
    // offered by a parent club for its affiliate counts under the affiliate. Answered offers and
    // offers of earlier days count too.
    int32_t count_offers(int32_t hiring_team_id, int32_t job) const
    {
        int32_t n = 0;
        for (int32_t i = 0; i < database->coaches.count; ++i)
        {
            const auto* coach = static_cast<const COACH*>(database->coaches.items[i]);
            for (int32_t k = 0; coach != nullptr && k < coach->contract_offers.count; ++k)
            {
                const auto* offer = static_cast<const COACH_CONTRACT*>(coach->contract_offers.items[k]);
                n += offer->hiring_team_id == hiring_team_id && offer->job == job ? 1 : 0;
            }
        }
        return n;
    }

    void rebuild_free_coaches(int32_t league_id)
    {
        league(league_id)->get_free_agent_coaches(&league(league_id)->free_agent_coaches);
    }
};

// --- firing rolls ---

TEST_F(TeamStaffManagementTest, FiringTable)
{
    // One row is one club, one job and at most one roll. With a draw above 0 the roll must happen
    // and get that value out of range; with 0 the method has to stop before rolling. Neighbouring
    // rows sit on both sides of a limit, such as 34 and 35 against an X of 35, so a threshold
    // moved by one step breaks a row.
    struct CASE
    {
        const char* what;
        bool affiliate;
        int32_t job;
        double pct;
        int16_t streak;
        int16_t expectation;
        uint8_t focus;
        const char* results; // oldest first
        double ops, era;     // the club's; the league's are .700 and 4.00
        int32_t games;
        int32_t draw;   // 0: no roll may happen
        int32_t range;  // of the roll
        bool fired;
    };
    // Twelve games, of which the last ten hold one win and nine losses and the newest is lost. The
    // two oldest wins fall outside those ten. The rows with their own string break one condition
    // each: four wins in ten, or a win in the newest game.
    const char* losing = "WWWLLLLLLLLL";
    // The 0.15 in the sums is .45 less the club's .300. At .400 the manager's sum is round (200 x
    // 0.05) + 30 - 25 = 15, so a 14 still fires. For the coaches a figure just worse than the
    // league's is not enough: an OPS of .650 against .700 and an ERA of 4.4 against 4.0 bring no
    // roll, while .600 and 4.5 do.
    const CASE cases[] = {
        // X = round (200 x 0.15) + 30 - 25 = 35: the roll must come below it.
        {"manager X 35, 34 fires", false, STAFF_JOB_MANAGER, 0.30, -4, 3, 0, losing, .7, 4, 40, 34, 400, true},
        {"manager X 35, 35 keeps", false, STAFF_JOB_MANAGER, 0.30, -4, 3, 0, losing, .7, 4, 40, 35, 400, false},
        {"rebuilding takes 30 off", false, STAFF_JOB_MANAGER, 0.30, -4, 3, 2, losing, .7, 4, 40, 5, 400, false},
        {"rebuilding X 5", false, STAFF_JOB_MANAGER, 0.30, -4, 3, 2, losing, .7, 4, 40, 4, 400, true},
        {"affiliate manager rolls of 800", true, STAFF_JOB_MANAGER, 0.30, -4, 3, 0, losing, .7, 4, 40, 34, 800, true},
        {"manager .40 under a high expectation", false, STAFF_JOB_MANAGER, 0.40, -4, 3, 0, losing, .7, 4, 40, 14, 400, true},
        {"manager .40 under expectation 2", false, STAFF_JOB_MANAGER, 0.40, -4, 2, 0, losing, .7, 4, 40, 0, 0, false},
        {"manager streak -3", false, STAFF_JOB_MANAGER, 0.30, -3, 3, 0, losing, .7, 4, 40, 0, 0, false},
        {"30 games", false, STAFF_JOB_MANAGER, 0.30, -4, 3, 0, losing, .7, 4, 30, 0, 0, false},
        {"four of the last ten won", false, STAFF_JOB_MANAGER, 0.30, -4, 3, 0, "WWWWLLLLLL", .7, 4, 40, 0, 0, false},
        {"last game won", false, STAFF_JOB_MANAGER, 0.30, -4, 3, 0, "LLLLLLLLLW", .7, 4, 40, 0, 0, false},
        // X = round (100 x 0.15) + 30 - 25 = 20 on the club's N of 200.
        {"general manager X 20", false, STAFF_JOB_GENERAL_MANAGER, 0.30, -4, 3, 0, losing, .7, 4, 40, 19, 200, true},
        {"general manager .36", false, STAFF_JOB_GENERAL_MANAGER, 0.36, -4, 5, 0, losing, .7, 4, 40, 0, 0, false},
        {"hitting coach, weak hitting", false, STAFF_JOB_HITTING_COACH, 0.40, -3, 3, 0, losing, .6, 4, 40, 14, 200, true},
        {"hitting coach, streak -2", false, STAFF_JOB_HITTING_COACH, 0.40, -2, 3, 0, losing, .6, 4, 40, 0, 0, false},
        {"hitting coach, hitting fine", false, STAFF_JOB_HITTING_COACH, 0.40, -3, 3, 0, losing, .65, 4, 40, 0, 0, false},
        {"pitching coach, poor pitching", false, STAFF_JOB_PITCHING_COACH, 0.40, -3, 3, 0, losing, .7, 4.5, 40, 14, 200, true},
        {"pitching coach, pitching fine", false, STAFF_JOB_PITCHING_COACH, 0.40, -3, 3, 0, losing, .7, 4.4, 40, 0, 0, false},
    };
    for (const CASE& c : cases)
    {
        SCOPED_TRACE(c.what);
        TEAM* club = c.affiliate ? high_a : top;
        // The rows share one organisation, so the coach placed by an earlier row would still hold
        // his slot, and a flag set by an earlier firing would keep the same job from being rolled
        // for again. The text is emptied so that "Fired " can only come from the current row.
        for (TEAM* t : {top, high_a})
        {
            t->general_manager = t->manager = t->hitting_coach = t->pitching_coach = 0;
            t->manager_fired = t->general_manager_fired = t->hitting_coach_fired = t->pitching_coach_fired = 0;
            t->day_transactions_text = "";
        }
        // The list holds plain pointers to games made with new, so each game is deleted before the
        // list forgets them. Results left from the row before would otherwise count among the last
        // ten.
        PTRARRAY& games = database->world->scheduled_games;
        for (int32_t i = 0; i < games.count; ++i)
            delete static_cast<SCHEDULED_GAME*>(games.items[i]);
        games.clear();
        add_results(club, c.results);
        // The averages are set on the league the club plays in, so an affiliate is measured
        // against its own league and not the top one.
        LEAGUE* home = league(club->league_id);
        home->position_batting_totals[0].ops = 0.7;
        home->league_pitching_totals.era = 4.0;
        club->batting_stats.ops = c.ops;
        club->pitching_stats[0].era = c.era;
        club->record.pct = c.pct;
        club->record.g = static_cast<int16_t>(c.games);
        club->record.streak = c.streak;
        club->finances.owner_expectation = c.expectation;
        club->team_focus = c.focus;
        COACH* holder = add_staff(club, c.job);
        staff_news.mails.clear();

        // Without a roll, a scripted 1 that would fire anyone stays unused.
        reset_random_generator();
        script_random_draws({c.draw > 0 ? raw_for(c.draw, c.range) : 0});
        club->make_staff_firing_decisions();
        EXPECT_EQ(count_scripted_random_draws(), c.draw > 0 ? 0 : 1) << "whether the roll was made";
        EXPECT_EQ(club->get_staff_id(c.job) == 0, c.fired);
        EXPECT_EQ(holder->free_agent == 1, c.fired);
        if (!c.fired)
            continue;
        EXPECT_EQ(holder->contract_years, 0);
        EXPECT_NE(std::string(club->day_transactions_text.c_str()).find("Fired "), std::string::npos);
        // Ordered by job number less one: 1 general manager, 2 manager, 4 pitching coach, 5
        // hitting coach. Job 3, the bench coach, has no flag here; its 0 is a filler that none of
        // the rows looks up.
        const uint8_t flags[] = {club->general_manager_fired, club->manager_fired, 0, club->pitching_coach_fired,
                                 club->hitting_coach_fired};
        EXPECT_EQ(flags[c.job - 1], 1);
        // The general manager and the manager are the jobs numbered 1 and 2, and their firing is
        // worth a mail. The count of exactly one also shows that no second firing took place in
        // the same call.
        if (c.job <= STAFF_JOB_MANAGER)
        {
            EXPECT_EQ(staff_news.mails.size(), 1u);
        }
    }
}

TEST_F(TeamStaffManagementTest, NoRollOutsideTheRegularSeasonNorForAFlaggedJob)
{
    add_results(top, "LLLLLLLLLL");
    top->record.pct = 0.2;
    top->record.g = 50;
    top->record.streak = -10;
    top->finances.owner_expectation = 5;
    add_staff(top, STAFF_JOB_MANAGER);
    // The record is bad enough on every count, so the league's state is the one thing that can
    // keep the manager in his job here.
    for (uint8_t state : {1, 3, 4})
    {
        league(1)->league_state = state;
        top->make_staff_firing_decisions();
        EXPECT_NE(top->manager, 0) << int(state);
    }
    league(1)->league_state = 2;
    // A job that has already changed hands is left alone. The script offers a 1, the lowest value
    // a roll can give, and that it is still unused shows that the flag stops the method before the
    // roll.
    top->manager_fired = 1;
    script_random_draws({raw_for(1, 400)});
    top->make_staff_firing_decisions();
    EXPECT_NE(top->manager, 0);
    EXPECT_EQ(count_scripted_random_draws(), 1);
}

TEST_F(TeamStaffManagementTest, HumanManagerRollStartsBelowFortySevenPercent)
{
    HUMAN_MANAGER* human = add_human("Boss");
    top->human_team = 1;
    top->human_id = human->id;
    human->team_id = top->team_id;
    // Entry 3 stands for the transactions; 0 leaves them with the human, so he runs the staff
    // himself.
    human->computer_control[3] = 0;
    add_results(top, "LLLLLLLLLL");
    top->record.g = 40;
    top->record.streak = -3;
    // P .46: V = round (-1.5) = -2, B = 8, T = 8 with reputation and confidence 0.
    struct CASE
    {
        double pct;
        bool appointed_today;
        int32_t draw;
        bool fired;
    } cases[] = {{0.46, false, 7, true}, {0.46, false, 8, false}, {0.47, false, 0, false}, {0.30, true, 0, false}};
    // A firing takes the human off the club, so each row puts him back and clears the flag. A 7
    // lies below the threshold of 8 and fires, while 8 itself keeps him. The last two rows must
    // not roll at all: .470 is the limit and no longer below it, and a manager appointed today is
    // spared even at .300.
    for (const CASE& c : cases)
    {
        SCOPED_TRACE(c.pct);
        top->human_team = 1;
        top->human_id = human->id;
        top->general_manager_fired = 0;
        human->appointed_today = c.appointed_today ? 1 : 0;
        top->record.pct = c.pct;
        reset_random_generator();
        script_random_draws({c.draw > 0 ? raw_for(c.draw, 200) : 0});
        top->make_staff_firing_decisions();
        EXPECT_EQ(count_scripted_random_draws(), c.draw > 0 ? 0 : 1);
        EXPECT_EQ(top->human_team == 0, c.fired);
        EXPECT_EQ(top->general_manager_fired, c.fired ? 1 : 0);
    }
    // These results come from the first row, the only one that fires; the rows after it must leave
    // the alert as it stands.
    EXPECT_EQ(human->free_agent, 1);
    EXPECT_STREQ(get_pending_alert().text.c_str(), "Top has just announced the firing of Pat Boss.");
    EXPECT_EQ(get_pending_alert().page_id, 12);
}

// --- firing and releasing ---

TEST_F(TeamStaffManagementTest, ReleaseBooksTheRestOfTheContract)
{
    // Every row expects the top club's staff expenses to grow by booked from a start of 1000.
    // Halfway through the schedule the running year costs half: 300000 x 81 / 162 = 150000. Two
    // further contract years at 300000 make that 750000. In the extension row the rest is two
    // years at the extension's 400000, which gives 950000.
    struct CASE
    {
        const char* what;
        bool affiliate;
        uint8_t years, extension_years;
        int32_t extension_salary;
        bool financials;
        bool removed;
        bool with_news;
        int32_t booked;
    } cases[] = {
        {"3 years after 81 of 162", false, 3, 0, 0, true, false, true, 150000 + 2 * 300000},
        {"extension years after the first", false, 1, 3, 400000, true, false, true, 150000 + 2 * 400000},
        {"an affiliate's coach is the organisation's cost", true, 1, 0, 0, true, false, true, 150000},
        {"no financial rules", false, 3, 0, 0, false, false, true, 0},
        {"removed club", false, 3, 0, 0, true, true, true, 0},
        {"fired without news is not released", false, 3, 0, 0, true, false, false, 0},
    };
    for (const CASE& c : cases)
    {
        SCOPED_TRACE(c.what);
        TEAM* club = c.affiliate ? low_a : top;
        league(1)->rules_financials = c.financials;
        league(1)->rules_schedule_games_per_team = 162;
        top->record.g = 81;
        top->finances.staff_expenses = 1000;
        low_a->finances.staff_expenses = 0;
        // A removed club books nothing, so the mark is taken off again at the end of the row
        // before the same club serves the next one.
        club->deleted = c.removed ? 1 : 0;
        COACH* coach = add_staff(club, STAFF_JOB_PITCHING_COACH, 300000, c.years);
        coach->contract_extension_years = c.extension_years;
        coach->contract_extension_salary = c.extension_salary;
        coach->contract_offers.add(new COACH_CONTRACT());
        coach->task_queue.add(new COACH_TASK());
        // Without news the coach still loses his slot, contract, offers and tasks, but he does not
        // become a free agent and nothing is booked. The caller therefore chooses between a real
        // release and a quiet removal with this one flag.
        club->fire_staff_member(coach->id, c.with_news);
        EXPECT_EQ(top->finances.staff_expenses, 1000 + c.booked);
        EXPECT_EQ(low_a->finances.staff_expenses, 0);
        EXPECT_EQ(club->pitching_coach, 0);
        EXPECT_EQ(club->pitching_coach_fired, 1);
        EXPECT_EQ(coach->contract_salary, 0);
        EXPECT_EQ(coach->contract_extension_years, 0);
        EXPECT_EQ(coach->contract_offers.count, 0);
        EXPECT_EQ(coach->task_queue.count, 0);
        EXPECT_EQ(coach->free_agent, c.with_news ? 1 : 0);
        club->deleted = 0;
        club->pitching_coach_fired = 0;
    }
}

TEST_F(TeamStaffManagementTest, FiringTextsAndSideEffects)
{
    top->gm_preferences.favor_avg_to_obp = 4;
    // The lineup is the manager's work, so it has to be gone once he is fired. The preferences set
    // above belong to the general manager in the same way and must fall back to 0 with him.
    top->lineups[0][0].player_id = top->roster[0];
    COACH* gm = add_staff(top, STAFF_JOB_GENERAL_MANAGER);
    COACH* manager = add_staff(top, STAFF_JOB_MANAGER);
    COACH* doctor = add_staff(top, STAFF_JOB_TEAM_DOCTOR);
    // The history entry is made beforehand because the check further down looks it up with false,
    // and it is read there without a test for null.
    manager->find_or_add_history(top->team_id, 2010, true);
    top->fire_staff_member(gm->id, true);
    EXPECT_EQ(top->gm_preferences.favor_avg_to_obp, 0);
    EXPECT_EQ(top->general_manager_fired, 1);
    top->fire_staff_member(manager->id, true);
    EXPECT_EQ(top->lineups[0][0].player_id, 0);
    EXPECT_EQ(manager->find_or_add_history(top->team_id, 2010, false)->fired, 1);
    top->fire_staff_member(doctor->id, true);
    const std::string text = top->day_transactions_text.c_str();
    for (const COACH* c : {gm, manager, doctor})
        EXPECT_NE(text.find(c->get_html_link_string().c_str()), std::string::npos);
    EXPECT_NE(text.find("Fired general manager "), std::string::npos);
    EXPECT_NE(text.find("Fired manager "), std::string::npos);
    EXPECT_NE(text.find("Fired team doctor "), std::string::npos);
    // The doctor's firing gets a line in the transaction text but no mail, so the list ends after
    // two entries. Comparing the whole list also fixes their order.
    EXPECT_EQ(staff_news.mails,
              (std::vector<std::string>{"fired 1 " + std::to_string(gm->id) + " gm",
                                        "fired 1 " + std::to_string(manager->id)}));
    // A missing coach still flags the job's change, and nothing else happens.
    top->hitting_coach = 999;
    top->fire_staff_member(999, true);
    EXPECT_EQ(top->hitting_coach_fired, 1);
    EXPECT_EQ(top->hitting_coach, 999);
    EXPECT_EQ(std::string(top->day_transactions_text.c_str()), text);
}

// --- open jobs and the computer's offers ---

TEST_F(TeamStaffManagementTest, OpenJobsFollowTheOptionsAndWhoRunsTheClub)
{
    HUMAN_MANAGER* human = add_human("Runner");
    // The club's kind, who runs it and the two world options decide together. The coaching option
    // governs every job open here except number 6, the scouting director, which hangs on the
    // scouting option. An affiliate has only jobs 2, 4 and 5 to fill, and a human takes the place
    // of the general manager at the top club or of the manager at an affiliate.
    struct CASE
    {
        const char* what;
        bool affiliate, human_run, coaching, scouting;
        // A short list such as {0} leaves the remaining entries false, so "options off" means that
        // all thirteen jobs are closed.
        bool open[13]; // jobs 1..13
    } cases[] = {
        {"computer top club", false, false, true, true, {1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 1, 0}},
        {"human-run top club: no general manager", false, true, true, true, {0, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 1, 0}},
        {"affiliate", true, false, true, true, {0, 1, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"human-run affiliate: no manager", true, true, true, true, {0, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"options off", false, false, false, false, {0}},
        {"scouting only", false, false, false, true, {0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0}},
    };
    for (const CASE& c : cases)
    {
        SCOPED_TRACE(c.what);
        TEAM* club = c.affiliate ? high_a : top;
        club->human_team = c.human_run ? 1 : 0;
        club->human_id = c.human_run ? human->id : 0;
        database->world->complete_coaching_system = c.coaching ? 1 : 0;
        database->world->complete_scouting_system = c.scouting ? 1 : 0;
        for (int32_t job = 1; job <= 13; ++job)
            EXPECT_EQ(club->is_staff_job_open(job), c.open[job - 1]) << job;
        club->human_team = 0;
        club->human_id = 0;
    }
    // A filled slot is not open.
    add_staff(top, STAFF_JOB_HITTING_COACH);
    EXPECT_FALSE(top->is_staff_job_open(STAFF_JOB_HITTING_COACH));
}

TEST_F(TeamStaffManagementTest, OneOpenOfferPerJobAndDay)
{
    for (const char* name : {"Able", "Baker", "Cole", "Dunn", "Eads"})
        add_coach(name, OCCUPATION_GENERAL_MANAGER);
    rebuild_free_coaches(1);
    rebuild_free_coaches(2);
    // The world's date stands still during these calls, so every offer made here is one of today.
    // Many calls give each open job a chance to be offered, and the limit of one per job must hold
    // all the same.
    for (int32_t call = 0; call < 40; ++call)
    {
        top->fill_staff_vacancies();
        high_a->fill_staff_vacancies();
    }
    for (int32_t job = 1; job <= 12; ++job)
    {
        EXPECT_LE(count_offers(top->team_id, job), 1) << job;
        EXPECT_LE(count_offers(high_a->team_id, job), 1) << job;
    }
    EXPECT_EQ(count_offers(top->team_id, STAFF_JOB_GENERAL_MANAGER), 1) << "40 days of chances";
    EXPECT_EQ(count_offers(high_a->team_id, STAFF_JOB_BENCH_COACH), 0) << "an affiliate has no bench coach";
    for (int32_t i = 0; i < database->coaches.count; ++i)
    {
        const auto* coach = static_cast<const COACH*>(database->coaches.items[i]);
        for (int32_t k = 0; k < coach->contract_offers.count; ++k)
        {
            const auto* offer = static_cast<const COACH_CONTRACT*>(coach->contract_offers.items[k]);
            const TEAM* hiring = database->get_team(offer->hiring_team_id);
            // An affiliate does not make offers in its own name: its parent is the offering club
            // and the affiliate the hiring one. A club without a parent is both.
            EXPECT_EQ(offer->offering_team_id, hiring->parent_team_id != 0 ? hiring->parent_team_id : hiring->team_id);
            EXPECT_EQ(offer->coach_id, coach->id);
            EXPECT_EQ(offer->offer_date.get_day(), database->world->date.get_day());
            EXPECT_EQ(offer->offer_date.get_month(), database->world->date.get_month());
        }
    }
}

// The day's offers are found once for the club, and again after each offer it makes: an
// open offer of today for a job passes the job over without a chance drawn.
TEST_F(TeamStaffManagementTest, AJobOfferedTodayIsPassedOverWithoutADraw)
{
    COACH* asked = add_coach("Asked");
    add_coach("Free");
    rebuild_free_coaches(1);
    CALENDAR_DATE yesterday = database->world->date;
    yesterday.subtract_days(1);
    struct CASE
    {
        const char* what;
        int32_t offering, hiring;
        bool today, answered;
        bool passed_over;
    };
    // The numbers pick from ids below: 0 is the club under test, 1 the rival, 2 the affiliate. An
    // offer blocks the job when this club made it today and it is still unanswered. The last row
    // shows that the offering club is what counts, since an offer made for the affiliate blocks
    // the same job at the top club.
    const CASE cases[] = {
        {"unanswered, today", 0, 0, true, false, true},
        {"answered", 0, 0, true, true, false},
        {"yesterday", 0, 0, false, false, false},
        {"another club's", 1, 1, true, false, false},
        {"made for the affiliate", 0, 2, true, false, true},
    };
    for (const CASE& c : cases)
    {
        SCOPED_TRACE(c.what);
        const int32_t ids[] = {top->team_id, rival->team_id, high_a->team_id};
        asked->free_contract_offers();
        auto* offer = new COACH_CONTRACT();
        offer->offering_team_id = ids[c.offering];
        offer->hiring_team_id = ids[c.hiring];
        offer->job = STAFF_JOB_PITCHING_COACH;
        offer->coach_id = asked->id;
        offer->answered = c.answered ? 1 : 0;
        offer->offer_date = c.today ? database->world->date : yesterday;
        asked->contract_offers.add(offer);
        // Open: the manager's job, then the pitching coach's.
        for (int32_t job : {1, 3, 5, 6, 12})
            *top->get_staff_slot(job) = 999;
        top->manager = 0;
        top->pitching_coach = 0;
        // A chance for the manager's job; the next scripted draw is the pitching coach's.
        reset_random_generator();
        // The 1 out of 10 gives the manager's job its offer. If the pitching coach's job is
        // considered, it uses up both remaining draws, 5 out of 10 and then 2 out of 3, and ends
        // without an offer. If it is passed over, both are left, which is why the count below is
        // either 2 or 0.
        script_random_draws({raw_for(1, 10), raw_for(5, 10), raw_for(2, 3)});
        top->fill_staff_vacancies();
        EXPECT_EQ(count_offers(top->team_id, STAFF_JOB_MANAGER), 1);
        EXPECT_EQ(count_scripted_random_draws(), c.passed_over ? 2 : 0);
        // The offer made in the walk is found the next time round: the manager's job is
        // passed over even though it is open.
        reset_random_generator();
        // The manager's draw is missing from this script on purpose. Were his job considered
        // again, it would take the first value and the count would no longer fit.
        script_random_draws({raw_for(5, 10), raw_for(2, 3)});
        top->fill_staff_vacancies();
        EXPECT_EQ(count_scripted_random_draws(), c.passed_over ? 2 : 0);
        // Takes back the manager's offer as well; otherwise it would block that job in the next
        // row, where the first scripted draw is meant for it.
        for (int32_t i = 0; i < database->coaches.count; ++i)
            static_cast<COACH*>(database->coaches.items[i])->free_contract_offers();
    }
}

TEST_F(TeamStaffManagementTest, BestRatedWillingCoachGetsTheOffer)
{
    COACH* weak = add_coach("Weak");
    COACH* strong = add_coach("Strong");
    COACH* other_kind = add_coach("Other");
    COACH* manager_only = add_coach("Manager");
    COACH* gm = add_coach("Gm", OCCUPATION_GENERAL_MANAGER);
    // The highest rating goes to the coach who must not get the offer, so picking by rating alone
    // would fail. His last league differs in gender from this club's league, which rules him out
    // and leaves 60 ahead of 40.
    weak->pitching_coach_value = 40;
    strong->pitching_coach_value = 60;
    other_kind->pitching_coach_value = 90;
    // Far more experience than the general manager by trade has, to show that the trade decides
    // before the experience does.
    manager_only->experience = 20;
    gm->experience = 2;
    LEAGUE* women = add_league(9, 0, 1);
    women->gender = 1;
    other_kind->last_league_id = 9;
    rebuild_free_coaches(1);
    // Every other job filled, so that one scripted chance decides.
    for (int32_t job : {2, 3, 4, 5, 6, 12})
        *top->get_staff_slot(job) = 999;
    script_random_draws({raw_for(1, 10)});
    top->fill_staff_vacancies();
    ASSERT_EQ(count_offers(top->team_id, STAFF_JOB_GENERAL_MANAGER), 1);
    EXPECT_EQ(gm->contract_offers.count, 1) << "only a general manager by trade is offered that job";
    // Closes the first job and opens another, so that the single draw scripted next belongs to the
    // pitching coach's post.
    top->general_manager = 999;
    top->pitching_coach = 0;
    script_random_draws({raw_for(1, 10)});
    top->fill_staff_vacancies();
    EXPECT_EQ(weak->contract_offers.count, 0);
    EXPECT_EQ(other_kind->contract_offers.count, 0) << "his last league is of another kind";
    ASSERT_EQ(strong->contract_offers.count, 1);
    const auto* offer = static_cast<const COACH_CONTRACT*>(strong->contract_offers.items[0]);
    EXPECT_EQ(offer->job, STAFF_JOB_PITCHING_COACH);
    EXPECT_EQ(offer->hiring_team_id, top->team_id);
    // The computer offers just what the coach asks of this club, so the demand can be worked out
    // again afterwards and compared.
    EXPECT_EQ(offer->salary, strong->get_contract_demand(top->team_id, false).salary);
}

// A scouting director who leaves takes his club's view of the players with him; the
// association's reports stay everybody's view meanwhile, and a club whose staff the
// computer runs offers the post to the best free scout, who signs the same day in the
// season.
TEST_F(TeamStaffManagementTest, ADirectorWhoLeavesIsReplacedAndTheAssociationsViewStaysMeanwhile)
{
    database->world->complete_scouting_system = 1;
    COACH* director = add_staff(top, STAFF_JOB_SCOUTING_DIRECTOR, 300000, 1);
    director->scout_value = 120;
    PLAYER* player = add_player(top, true);
    player->position = 3;
    player->batting_ratings_overall.contact = 120;
    player->batting_ratings_overall.power = 100;
    player->batting_ratings_overall.eye = 90;
    // A scout id of -1 stands for the association, whose report must outlive the director's. Both
    // are made while he is in office, so the checks after his release can tell which of them was
    // dropped.
    ASSERT_NE(make_scouting_report(player->id, -1, false), nullptr);
    ASSERT_NE(make_scouting_report(player->id, director->id, false), nullptr);
    ASSERT_NE(database->find_scouting_report(player->id, director->id), nullptr);

    top->release_coach(director, true); // his contract ran out at the season's end
    EXPECT_EQ(top->get_head_scout_id(), 0);
    EXPECT_EQ(database->find_scouting_report(player->id, director->id), nullptr);
    const SCOUTING_REPORT* association = database->find_scouting_report(player->id, -1);
    ASSERT_NE(association, nullptr);
    // Emptied first, so that the values checked below can only have come from applying the
    // association's report.
    player->shown_batting_overall = {};
    EXPECT_EQ(apply_scouting_report(player->id, -1), 1);
    EXPECT_EQ(player->shown_batting_overall.contact, association->batting[RATING_SET_OVERALL].contact);
    EXPECT_GT(player->shown_batting_overall.contact, 0);

    COACH* weak = add_coach("Weak", OCCUPATION_SCOUTING_DIRECTOR);
    COACH* strong = add_coach("Strong", OCCUPATION_SCOUTING_DIRECTOR);
    weak->scout_value = 80;
    strong->scout_value = 140;
    rebuild_free_coaches(1);
    // Every other job filled, so that one scripted chance decides.
    for (int32_t job : {1, 2, 3, 4, 5, 12})
        *top->get_staff_slot(job) = 999;
    script_random_draws({raw_for(1, 10)});
    top->fill_staff_vacancies();
    EXPECT_EQ(weak->contract_offers.count, 0);
    ASSERT_EQ(strong->contract_offers.count, 1);
    const auto* offer = static_cast<const COACH_CONTRACT*>(strong->contract_offers.items[0]);
    EXPECT_EQ(offer->job, STAFF_JOB_SCOUTING_DIRECTOR);
    EXPECT_EQ(offer->hiring_team_id, top->team_id);
    // The coach answers his offers himself, and this call is what fills the slot. Up to here the
    // club has only made an offer and the post is still empty.
    strong->handle_contract_offers();
    EXPECT_EQ(top->get_head_scout_id(), strong->id);
    EXPECT_EQ(strong->team_id, top->team_id);
    // The club's people decide who is hired while its manager keeps the transactions:
    // the computer leaves the post open.
    top->release_coach(strong, true);
    HUMAN_MANAGER* user = add_human("User");
    top->human_team = 1;
    top->human_id = user->id;
    rebuild_free_coaches(1);
    // The same draw brought an offer above, so the missing one is due to the human who keeps the
    // transactions and not to bad luck. Handing entry 3 to the computer below is the one change
    // that brings the offer back.
    script_random_draws({raw_for(1, 10)});
    top->fill_staff_vacancies();
    EXPECT_EQ(count_offers(top->team_id, STAFF_JOB_SCOUTING_DIRECTOR), 0);
    user->computer_control[3] = 1; // Team Control: transactions to the computer
    script_random_draws({raw_for(1, 10)});
    top->fill_staff_vacancies();
    EXPECT_EQ(count_offers(top->team_id, STAFF_JOB_SCOUTING_DIRECTOR), 1);
}

// The offer goes to the first willing coach of the free list in the order of a stable
// sort by rating and name, however far down the list he is.
TEST_F(TeamStaffManagementTest, TheOfferFollowsTheWholeListsOrder)
{
    LEAGUE* women = add_league(9, 0, 1);
    women->gender = 1;
    // The seed is fixed, so the sixty rounds are the same on each run and a failing round can be
    // repeated by the number in its trace.
    std::mt19937 random(67);
    const char* names[] = {"Ames", "Beck", "Ames", "Cruz", "Dahl"};
    std::vector<COACH*> made;
    for (int32_t round = 0; round < 60; ++round)
    {
        SCOPED_TRACE(round);
        // Coaches of the round before are marked deleted to keep them off the rebuilt free list.
        // Their offers are freed first, as an open offer of today would make the club pass the job
        // over.
        for (COACH* coach : made)
        {
            coach->free_contract_offers();
            coach->deleted = 1;
        }
        made.clear();
        // Every third round draws a list of up to 150 coaches and the others stay at 30 or fewer,
        // so the right man can sit far down as well as near the top.
        const int32_t count = 1 + static_cast<int32_t>(random() % (round % 3 == 0 ? 150 : 30));
        // With 10 in ten nobody is willing, and the round expects no offer at all. With 9 the few
        // willing coaches tend to lie deep in the list, and odd rounds use 6 for a more even mix.
        const uint32_t unwilling_in_ten = round % 4 == 0 ? 10 : (round % 2 == 0 ? 9 : 6);
        for (int32_t i = 0; i < count; ++i)
        {
            COACH* coach = add_coach(names[random() % 5]);
            // Four ratings and a name list that holds "Ames" twice make full ties common. A tie
            // keeps the order of the free list, so a selection that is not stable would pick the
            // wrong coach.
            coach->pitching_coach_value = static_cast<uint8_t>(random() % 4);
            if (random() % 10 < unwilling_in_ten)
                coach->last_league_id = 9;
            made.push_back(coach);
        }
        rebuild_free_coaches(1);
        std::vector<COACH*> order;
        for (int32_t i = 0; i < league(1)->free_agent_coaches.count; ++i)
            order.push_back(static_cast<COACH*>(league(1)->free_agent_coaches.items[i]));
        // A plain model of the expected choice: sort everything, higher rating first and then by
        // name, and take the first coach whose last league is not the women's one. It has to read
        // the free list after the rebuild, because that order settles the ties.
        std::stable_sort(order.begin(), order.end(),
                         [](const COACH* a, const COACH* b)
                         {
                             if (a->pitching_coach_value != b->pitching_coach_value)
                                 return a->pitching_coach_value > b->pitching_coach_value;
                             return compare_coaches_by_name(a, b, 0) < 0;
                         });
        const COACH* expected = nullptr;
        for (const COACH* coach : order)
            if (coach->last_league_id != 9)
            {
                expected = coach;
                break;
            }
        for (int32_t job : {1, 2, 3, 5, 6, 12})
            *top->get_staff_slot(job) = 999;
        top->pitching_coach = 0;
        script_random_draws({raw_for(1, 10)});
        top->fill_staff_vacancies();
        const COACH* offered = nullptr;
        int32_t offers = 0;
        for (const COACH* coach : made)
            if (coach->contract_offers.count > 0)
            {
                offered = coach;
                offers += coach->contract_offers.count;
            }
        EXPECT_EQ(offers, expected != nullptr ? 1 : 0);
        EXPECT_EQ(offered, expected);
    }
    // The loop frees a round's offers at the start of the next one, so the last round's are left
    // for this.
    for (COACH* coach : made)
        coach->free_contract_offers();
}

// --- human managers ---

TEST_F(TeamStaffManagementTest, AppointingAHumanManager)
{
    RECORDING_HOOKS hooks;
    struct CASE
    {
        const char* what;
        bool with_director;
    } cases[] = {{"no scouting director: no scouting pass", false}, {"scouting director scouts everyone", true}};
    for (const CASE& c : cases)
    {
        SCOPED_TRACE(c.what);
        HUMAN_MANAGER* human = add_human(c.with_director ? "Second" : "First");
        TEAM* club = top;
        // The first row leaves its human in charge, so the club is put back under the computer
        // before the second appointment. The scout's slot is emptied too, and only the second row
        // fills it again.
        club->human_team = 0;
        club->human_id = 0;
        club->head_scout = 0;
        COACH* director = c.with_director ? add_staff(club, STAFF_JOB_SCOUTING_DIRECTOR) : nullptr;
        COACH* gm = add_staff(club, STAFF_JOB_GENERAL_MANAGER);
        COACH* free = add_coach("Free");
        // An offer the computer made in the club's name. The new manager must not inherit it, so
        // the appointment has to withdraw it from the coach.
        auto* offer = new COACH_CONTRACT();
        offer->offering_team_id = club->team_id;
        free->contract_offers.add(offer);
        club->day_transactions_text = "";
        hooks.progress_steps = 0;
        staff_news.mails.clear();

        club->appoint_human_manager(human);
        EXPECT_EQ(club->general_manager, 0);
        EXPECT_STREQ(club->day_transactions_text.c_str(), "") << "fired without news";
        EXPECT_EQ(gm->contract_years, 0);
        EXPECT_EQ(club->human_team, 1);
        EXPECT_EQ(club->human_id, human->id);
        EXPECT_EQ(human->team_id, club->team_id);
        EXPECT_EQ(human->appointed_today, 1);
        EXPECT_EQ(free->contract_offers.count, 0);
        // The single entry also shows that the general manager went without a firing mail, just as
        // the empty text shows that there was no line for him.
        EXPECT_EQ(staff_news.mails, (std::vector<std::string>{"new 1 " + std::to_string(human->id) + " 1"}));
        const int32_t player_id = top->roster[0];
        if (director == nullptr)
        {
            EXPECT_EQ(database->find_scouting_report(player_id, 0), nullptr);
            EXPECT_EQ(club->scouting_reports.count, 0);
        }
        else
        {
            EXPECT_NE(database->find_scouting_report(player_id, director->id), nullptr);
            // The scouting pass reports progress once for every 50 players, in whole steps: 120
            // players would give 2.
            EXPECT_EQ(hooks.progress_steps, database->players.count / 50);
        }
    }
}

TEST_F(TeamStaffManagementTest, AClubShortOfNeedTakesAChanceInThreeSeasonsOfTwentyOrFifty)
{
    HUMAN_MANAGER* human = add_human("Hopeful"); // reputation 0
    // With the seed fixed, the season is all that changes between the calls of a row, so the
    // number of offers can be stated exactly.
    human->organization_offer_seed = 123;
    // The better the club's record, the more reputation it asks for, and need is the number of
    // levels the human lacks. Need 0 brings an offer in every season, 20 out of 20. Need 1 brings
    // 3 in 20 seasons and need 2 brings 3 in 50, while need 3 brings none.
    struct CASE
    {
        const char* what;
        TEAM* club;
        double pct;
        int32_t years;
        int32_t offers;
    } cases[] = {
        {"one level short (need 1)", rival, 0.500, 20, 3},
        {"two levels short (need 2)", rival, 0.530, 50, 3},
        {"three levels short", rival, 0.590, 50, 0},
        {"enough reputation (need 0)", rival, 0.480, 20, 20},
        {"a club with affiliates never gambles", top, 0.200, 20, 0}, // need 3
    };
    for (const CASE& c : cases)
    {
        SCOPED_TRACE(c.what);
        c.club->record.pct = c.pct;
        int32_t offers = 0;
        for (int32_t y = 0; y < c.years; ++y)
        {
            league(1)->season_year = 2000 + y;
            offers += c.club->would_offer_manager_job(human) ? 1 : 0;
        }
        EXPECT_EQ(offers, c.offers);
    }
    // Back to the record that gave an offer in each of the twenty seasons, so a refusal below can
    // only come from the condition just set.
    rival->record.pct = 0.480;
    human->last_team_id = rival->team_id;
    EXPECT_FALSE(rival->would_offer_manager_job(human)) << "not back to his last club";
    human->last_team_id = 0;
    add_staff(rival, STAFF_JOB_GENERAL_MANAGER);
    EXPECT_FALSE(rival->would_offer_manager_job(human)) << "the job is filled";
}

TEST_F(TeamStaffManagementTest, ProtectedManagersAreNotFired)
{
    HUMAN_MANAGER* human = add_human("Safe");
    top->human_team = 1;
    top->human_id = human->id;
    // The world option makes the call do nothing. The mail list further down holds one entry for
    // the two calls, so the protected one must not have posted any news either.
    database->world->no_general_manager_firings = 1;
    top->fire_general_manager();
    EXPECT_EQ(top->human_team, 1);
    database->world->no_general_manager_firings = 0;
    top->fire_general_manager();
    EXPECT_EQ(top->human_team, 0);
    EXPECT_EQ(top->human_id, 0);
    EXPECT_EQ(staff_news.mails, (std::vector<std::string>{"human fired 1 " + std::to_string(human->id)}));
    EXPECT_NE(std::string(top->day_transactions_text.c_str()).find("Fired General Manager Pat Safe."),
              std::string::npos);
}

// --- moves inside an organisation ---

TEST_F(TeamStaffManagementTest, PromotionSwapsTheHolderDownAndARefusalChangesNothing)
{
    COACH* up = add_staff(high_a, STAFF_JOB_PITCHING_COACH);
    COACH* down = add_staff(top, STAFF_JOB_PITCHING_COACH);
    // A task given at the top club must not follow the coach to the affiliate, so the swap has to
    // empty this queue.
    down->task_queue.add(new COACH_TASK());
    const int32_t high_index = 1; // top->affiliates[1] is high_a
    // The position in the list of affiliates is checked first: an index of 5 is refused, and the
    // valid call that follows finds both coaches still in place.
    EXPECT_FALSE(top->promote_staff_from_affiliate(up->id, STAFF_JOB_PITCHING_COACH, 5)) << "no such affiliate";
    ASSERT_TRUE(top->promote_staff_from_affiliate(up->id, STAFF_JOB_PITCHING_COACH, high_index));
    EXPECT_EQ(top->pitching_coach, up->id);
    EXPECT_EQ(high_a->pitching_coach, down->id);
    EXPECT_EQ(up->team_id, top->team_id);
    EXPECT_EQ(down->team_id, high_a->team_id);
    EXPECT_EQ(down->occupation, STAFF_JOB_PITCHING_COACH);
    EXPECT_EQ(down->task_queue.count, 0);

    // The way down is the same swap in reverse, with the affiliate's holder moving up into the
    // slot that becomes free.
    ASSERT_TRUE(top->demote_staff_to_affiliate(up->id, STAFF_JOB_PITCHING_COACH, high_index));
    EXPECT_EQ(high_a->pitching_coach, up->id);
    EXPECT_EQ(top->pitching_coach, down->id);
    EXPECT_EQ(up->team_id, high_a->team_id);
    EXPECT_EQ(down->team_id, top->team_id);

    // A holder who will not deal with the affiliate blocks the promotion.
    down->free_agent = 1;
    // A free agent whose last club is the affiliate will not go there. The promotion would send
    // him down, so it is refused as a whole and both slots keep their holders.
    down->last_team_id = high_a->team_id;
    EXPECT_FALSE(top->promote_staff_from_affiliate(up->id, STAFF_JOB_PITCHING_COACH, high_index));
    EXPECT_EQ(top->pitching_coach, down->id);
    EXPECT_EQ(high_a->pitching_coach, up->id);
    // And a coach who will not go down stays.
    up->free_agent = 1;
    up->last_team_id = high_a->team_id;
    EXPECT_FALSE(top->demote_staff_to_affiliate(up->id, STAFF_JOB_PITCHING_COACH, high_index));
}
} // namespace team_staff_management_test
