// The organisation routines: who takes part in the daily staff pass, which clubs offer
// idle managers a job and when, the monthly expectations and the yearly bundle.
#include <gtest/gtest.h>

#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "model/people/coach.h"
#include "model/people/human_manager.h"
#include "model/teams/team_history.h"
#include "season/engine/league_report_hooks.h"
#include "season/engine/organisation_routines.h"
#include "tests/season/engine/season_league_fixture.h"

namespace organisation_routines_test
{
using season_league_fixture::make_date;

// Builds on the season league fixture's four clubs and adds coaches, managers and an affiliate
// league on demand. The job-offer tests pass always_hire as the club's decision and read back from
// asked() which manager and club pairs were put to it. The staff-pass tests disturb coaches
// through change_coach and then compare the league's list with a fresh walk, so the kept list is
// checked against a full search and not against fixed ids. Other tests run one routine on a
// prepared league and check the fields it leaves behind.
class OrganisationRoutines : public season_league_fixture::SeasonLeagueTest
{
  protected:
    // Every club's decision is yes; each question is written down.
    static std::vector<std::pair<int32_t, int32_t>>& asked()
    {
        // always_hire is static and has no fixture instance to write to, so the list is reached
        // through a static function. It outlives each test, which is why SetUp empties it.
        static std::vector<std::pair<int32_t, int32_t>> list;
        return list;
    }
    static bool always_hire(TEAM* team, HUMAN_MANAGER* manager)
    {
        // Manager id first, club id second: the loop over asked() unpacks the pairs in this order.
        asked().emplace_back(manager->id, team->team_id);
        return true;
    }

    void SetUp() override
    {
        // The base set-up has to come first, because the lines below use its database and its
        // teams.
        SeasonLeagueTest::SetUp();
        asked().clear();
        // The game's own managers have clubs, so only the tests' managers are idle.
        for (int32_t i = 0; i < database->human_managers.count; ++i)
            static_cast<HUMAN_MANAGER*>(database->human_managers.items[i])->team_id = teams[0]->team_id;
    }

    COACH* add_coach(uint8_t free_agent, uint8_t retired, uint8_t deleted)
    {
        // The coach enters the database as a live one and is marked deleted only afterwards, while
        // the other two flags are already set when he is added. The test keeps just the pointer
        // and never frees it.
        auto* coach = new COACH();
        coach->free_agent = free_agent;
        coach->retired = retired;
        database->add_coach(coach);
        coach->deleted = deleted;
        return coach;
    }

    // What the staff-pass tests do to a coach between passes, by kind: 0 hired by the
    // club, 1 retired, 2 deleted, 3 fired back into free agency, 4 a new free coach.
    void change_coach(COACH* coach, uint32_t kind, const TEAM* club)
    {
        // The order of the kinds matters to the callers. Kinds 0 to 2 can only take a coach off
        // the free list, 3 and 4 can put one on it, so a draw modulo 3 gives removals alone.
        switch (kind)
        {
        case 0:
            coach->assign_to_team(club->team_id, 0, season_league_fixture::LEAGUE_ID);
            break;
        case 1:
            coach->retired = 1;
            break;
        case 2:
            coach->deleted = 1;
            break;
        case 3:
            coach->release_to_free_agency();
            break;
        default: // into a new slot or a deleted coach's
            add_coach(1, 0, 0);
            break;
        }
    }

    // The league's free-coach list holds what a walk of every coach finds, in its order.
    static void expect_walked_list(LEAGUE& league)
    {
        // The counts are asserted first, so the index below is valid in both arrays. The entries
        // are compared as pointers, position by position, so the same coaches in another order
        // would fail.
        PTRARRAY fresh(500);
        league.get_free_agent_coaches(&fresh);
        ASSERT_EQ(league.free_agent_coaches.count, fresh.count);
        for (int32_t i = 0; i < fresh.count; ++i)
            EXPECT_EQ(league.free_agent_coaches.items[i], fresh.items[i]) << i;
    }

    HUMAN_MANAGER* add_manager(bool star)
    {
        // Without star the loop's condition is false at once and the manager has no seasons to his
        // name. With it he gets one entry a year from 2005 to 2009, all at the first club.
        auto* manager = new HUMAN_MANAGER();
        database->add_human_manager(manager);
        // Five winning, title-winning seasons at a top-level club make a star.
        for (int32_t year = 2005; star && year < 2010; ++year)
        {
            TEAM_HISTORY* season = manager->find_or_add_history(teams[0]->team_id, year, true);
            season->record.g = 162;
            season->record.pct = 0.700;
            season->won_playoffs = 1;
        }
        return manager;
    }

    // A minor league (id 200) whose one club is the first club's affiliate.
    TEAM* add_affiliate_league(int16_t feeder_league_id = 0)
    {
        // The link is made from both sides: the club names its league and its parent club, and the
        // league reaches the club through sub-league and division, which holds only its id. A
        // feeder_league_id other than 0 makes the league an amateur one for the job-offer test.
        auto* minor = new LEAGUE();
        minor->league_id = 200;
        minor->parent_league_id = season_league_fixture::LEAGUE_ID;
        minor->feeder_league_id = feeder_league_id;
        database->world->leagues.add(minor);
        TEAM* affiliate = database->get_team(database->add_team(new TEAM("Epsilon", "EPS", "Eels"), false));
        affiliate->league_id = 200;
        affiliate->parent_team_id = teams[0]->team_id;
        affiliate->level = 3;
        auto* sub = new SUB_LEAGUE();
        auto* division = new DIVISION();
        division->add_team_id(affiliate->team_id);
        sub->divisions.add(division);
        minor->sub_leagues.add(sub);
        return affiliate;
    }

    std::set<int32_t> offered_teams(const HUMAN_MANAGER& manager) const
    {
        // A set forgets order and repeats, so callers compare which clubs made an offer, not how
        // many entries there are.
        std::set<int32_t> ids;
        for (int32_t i = 0; i < manager.job_offers.count; ++i)
            ids.insert(static_cast<const MANAGER_JOB_OFFER*>(manager.job_offers.items[i])->team_id);
        return ids;
    }
};

TEST_F(OrganisationRoutines, TheFreeStaffAreListedOnlyWithTheCompleteScoutingOrCoachingSystem)
{
    // Of the four coaches added here only this one is free, active and present. Each of the others
    // fails on exactly one flag.
    COACH* free_coach = add_coach(1, 0, 0);
    add_coach(1, 1, 0); // retired
    add_coach(1, 0, 1); // deleted
    add_coach(0, 0, 0); // employed
    // This coach is never added to the database, so no walk can find him. If he is still in the
    // list after the pass, the list was left alone; if free_coach is there instead, it was filled
    // anew. The count is 1 either way, so only the pointer tells the two apart.
    COACH stale;
    struct CASE
    {
        uint8_t scouting;
        uint8_t coaching;
        bool listed;
    } cases[] = {{0, 0, false}, {1, 0, true}, {0, 1, true}, {1, 1, true}};
    for (const CASE& c : cases)
    {
        database->world->complete_scouting_system = c.scouting;
        database->world->complete_coaching_system = c.coaching;
        // Clearing must not delete the entries: after the first case the list still holds stale,
        // which lives on the stack.
        league->free_agent_coaches.clear();
        league->free_agent_coaches.add(&stale);
        league->fill_staff_vacancies();
        ASSERT_EQ(league->free_agent_coaches.count, 1) << int(c.scouting) << int(c.coaching);
        EXPECT_EQ(league->free_agent_coaches.items[0], c.listed ? free_coach : &stale)
            << int(c.scouting) << int(c.coaching);
    }
    league->free_agent_coaches.clear();
}

// After the clubs' staff pass the league lists the free coaches a walk of every coach
// finds, whether the pass's coaches were only hired, retired or deleted (the list is
// then kept less them) or one came back to free agency or joined the game (walked again).
TEST_F(OrganisationRoutines, TheFreeCoachListAfterTheStaffPassIsWhatAWalkOfEveryCoachFinds)
{
    // The fixed seed gives the same draws on each run, so a round named by the trace can be
    // reproduced. About half the coaches start free, and about one in eight each is retired or
    // deleted.
    std::mt19937 random(77);
    for (int32_t i = 0; i < 40; ++i)
        add_coach(static_cast<uint8_t>(random() % 2), static_cast<uint8_t>(random() % 8 == 0),
                  static_cast<uint8_t>(random() % 8 == 0));
    const auto coach_at = [this, &random]() -> COACH*
    {
        return static_cast<COACH*>(
            database->coaches.items[random() % static_cast<uint32_t>(database->coaches.count)]);
    };
    int32_t kept = 0;
    int32_t walked = 0;
    for (int32_t round = 0; round < 300; ++round)
    {
        SCOPED_TRACE(round);
        league->get_free_agent_coaches(&league->free_agent_coaches);
        // The sources are read after the list is filled and before any coach changes. Read later,
        // they would already include the changes, and the update would take an outdated list for
        // one it may keep.
        const FREE_COACH_SOURCES before = get_free_coach_sources(*database);
        const int32_t changes = 1 + static_cast<int32_t>(random() % 3);
        for (int32_t change = 0; change < changes; ++change)
        {
            COACH* coach = coach_at();
            // Two rounds in three draw only removals, kinds 0 to 2, and so exercise the kept list.
            // Each third round draws from all five, and one change of kind 3 or 4 is enough to
            // call for a new walk.
            const uint32_t kind = random() % (round % 3 == 0 ? 5 : 3);
            change_coach(coach, kind, teams[random() % 4]);
        }
        (get_free_coach_sources(*database) == before ? kept : walked) += 1;
        // Compares the sources with the snapshot, as the tally above does: equal means the old
        // list is thinned out, different means every coach is walked again.
        update_free_agent_coaches(*league, before);
        expect_walked_list(*league);
        // Now and then some come back, so that the list does not run dry.
        for (int32_t i = 0; i < database->coaches.count; ++i)
            if (COACH* coach = static_cast<COACH*>(database->coaches.items[i]); random() % 10 == 0)
            {
                // The fields are written directly, past the methods used in change_coach. That
                // does no harm here, since the next round begins with a full walk and a new
                // snapshot.
                coach->retired = 0;
                coach->deleted = 0;
                coach->free_agent = 1;
            }
    }
    // These bounds prove that both paths really ran. 200 of the 300 rounds draw removals only, and
    // the walks come from the other 100.
    EXPECT_GT(kept, 100);
    EXPECT_GT(walked, 50);
    league->free_agent_coaches.clear();
}

// The leagues' staff passes of a day one after another: each starts from the free coaches
// the last one left, less those hired, retired or deleted since, and walks every coach
// when one may have become free, on another day, or after everything was forgotten.
TEST_F(OrganisationRoutines, EachLeaguesStaffPassStartsFromTheFreeCoachesAWalkFinds)
{
    // The kept coaches are not part of this test's database, so whatever an earlier test left must
    // go before the first pass. The same call at the end keeps this test's coaches from reaching
    // the next one.
    reset_kept_free_coaches();
    database->world->complete_coaching_system = 1;
    add_affiliate_league();
    // The fixture's own league comes first in the world, so the affiliate league just added is the
    // second entry. The assertion stops the test before a null pointer could be used.
    LEAGUE* minor = database->world->leagues.count > 1
                        ? static_cast<LEAGUE*>(database->world->leagues.items[1])
                        : nullptr;
    ASSERT_NE(minor, nullptr);
    std::mt19937 random(91);
    for (int32_t i = 0; i < 30; ++i)
        add_coach(static_cast<uint8_t>(random() % 2), 0, 0);
    int32_t changes_made = 0;
    for (int32_t round = 0; round < 200; ++round)
    {
        SCOPED_TRACE(round);
        // The leagues take turns at going first, so each is tested both leaving the free coaches
        // behind and starting from them.
        LEAGUE* first = round % 2 == 0 ? league : minor;
        LEAGUE* second = first == league ? minor : league;
        first->fill_staff_vacancies();
        // What may happen between two leagues' passes (a day's moves) or overnight.
        COACH* coach = static_cast<COACH*>(
            database->coaches.items[random() % static_cast<uint32_t>(database->coaches.count)]);
        // Eight equally likely draws: 0 to 4 are the kinds of change_coach, 5 is a new day, 6 a
        // reset, and 7 changes nothing, so that the untouched list is tested too.
        switch (const uint32_t kind = random() % 8)
        {
        case 0:
        case 1:
        case 2:
        case 3:
        case 4:
            change_coach(coach, kind, teams[0]);
            break;
        case 5:
            // The coach becomes free without any source noticing, so the new date is the only sign
            // that the kept coaches are out of date.
            database->world->date.add_days(1);
            coach->retired = 0;
            coach->deleted = 0;
            coach->free_agent = 1; // overnight, unseen by any count
            break;
        case 6:
            // Here too the coach is freed unnoticed, but on the same day; only the reset makes the
            // second league walk again.
            reset_kept_free_coaches();
            coach->free_agent = 1;
            break;
        default:
            // Cancels the increment after the switch, so changes_made counts only the rounds in
            // which something happened, about seven in eight.
            --changes_made;
            break;
        }
        ++changes_made;
        // The pass's clubs hire nobody here: its list is the one it started from.
        second->fill_staff_vacancies();
        expect_walked_list(*second);
    }
    EXPECT_GT(changes_made, 100);
    league->free_agent_coaches.clear();
    minor->free_agent_coaches.clear();
    reset_kept_free_coaches();
}

TEST_F(OrganisationRoutines, AnOnlineLeagueOffersNoJobs)
{
    HUMAN_MANAGER* manager = add_manager(false);
    database->world->online_league_mode = 1;
    offer_manager_jobs(*database->world, always_hire);
    // The clubs' decision is not even asked for, which is more than finding no offers at the end.
    EXPECT_TRUE(asked().empty());
    EXPECT_EQ(manager->job_offers.count, 0);
}

TEST_F(OrganisationRoutines, AffiliatesAskOnlyManagersBelowReputationSeven)
{
    TEAM* affiliate = add_affiliate_league();
    HUMAN_MANAGER* novice = add_manager(false);
    HUMAN_MANAGER* star = add_manager(true);
    // Both reputations are checked first, so a change in how they are worked out fails here and
    // not as a puzzling difference in the offers.
    ASSERT_LT(novice->get_reputation(), 7);
    ASSERT_GE(star->get_reputation(), 7);
    offer_manager_jobs(*database->world, always_hire);
    std::set<int32_t> top_level;
    for (TEAM* team : teams)
        top_level.insert(team->team_id);
    // The novice should hear from five clubs, the four of the top league and the affiliate, and
    // the star from the four alone.
    std::set<int32_t> with_affiliate = top_level;
    with_affiliate.insert(affiliate->team_id);
    EXPECT_EQ(offered_teams(*novice), with_affiliate);
    EXPECT_EQ(offered_teams(*star), top_level);
}

TEST_F(OrganisationRoutines, OnlyIdleActiveManagersOutsideAmateurLeaguesAreAsked)
{
    TEAM* amateur = add_affiliate_league(100); // an amateur league offers no jobs
    // The first three managers each break one condition, by having a club, being retired or being
    // in commissioner mode. Only the last meets them all.
    HUMAN_MANAGER* employed = add_manager(false);
    employed->team_id = teams[1]->team_id;
    HUMAN_MANAGER* retired = add_manager(false);
    retired->retired = 1;
    HUMAN_MANAGER* commissioner = add_manager(false);
    commissioner->set_commissioner_mode(true);
    HUMAN_MANAGER* idle = add_manager(false);
    offer_manager_jobs(*database->world, always_hire);
    for (const auto& [manager_id, team_id] : asked())
    {
        EXPECT_EQ(manager_id, idle->id);
        EXPECT_NE(team_id, amateur->team_id);
    }
    // The loop above would also pass with no questions at all, so the number matters: one idle
    // manager times four clubs makes four.
    EXPECT_EQ(asked().size(), 4u);
    EXPECT_EQ(employed->job_offers.count + retired->job_offers.count + commissioner->job_offers.count, 0);
}

TEST_F(OrganisationRoutines, AClubAsksTheSameManagerAgainOnlyAfterNinetyDays)
{
    HUMAN_MANAGER* manager = add_manager(false);
    const int32_t messages_before = database->messages.count;
    offer_manager_jobs(*database->world, always_hire);
    EXPECT_EQ(asked().size(), 4u);
    EXPECT_EQ(database->messages.count, messages_before + 4); // one job offer mail each
    struct CASE
    {
        int32_t days_later;
        size_t asked;
    } cases[] = {{1, 0}, {89, 0}, {91, 4}};
    // Each case counts its days from this date, not from the case before. The order matters as
    // well: days 1 and 89 renew nothing, so the first offers still stand when day 91 is tried,
    // whereas a renewal would start the wait again.
    const CALENDAR_DATE first_offer = database->world->date;
    for (const CASE& c : cases)
    {
        asked().clear();
        database->world->date = first_offer;
        database->world->date.add_days(c.days_later);
        offer_manager_jobs(*database->world, always_hire);
        EXPECT_EQ(asked().size(), c.asked) << c.days_later;
    }
    // A renewed offer refreshes its entry rather than adding one.
    EXPECT_EQ(manager->job_offers.count, 4);
    EXPECT_EQ(static_cast<MANAGER_JOB_OFFER*>(manager->job_offers.items[0])->date.get_day(),
              database->world->date.get_day());
}

TEST_F(OrganisationRoutines, EveryActivePlayersExpectationIsWorkedOutMonthly)
{
    auto* active = new PLAYER();
    auto* retired = new PLAYER();
    retired->retired = 1;
    for (PLAYER* player : {active, retired})
    {
        // The expectation is zeroed after the player is added, so a value other than 0 can only
        // come from the monthly run.
        database->add_player(player);
        player->expectation = 0;
    }
    database->world->date = make_date(1, 3, season_league_fixture::SEASON); // an odd month too
    database->world->run_monthly_scouting();
    EXPECT_NE(active->expectation, 0);
    EXPECT_EQ(retired->expectation, 0);
}

TEST_F(OrganisationRoutines, OnlyATopLeagueWithFinancesAndNoFreeAgencyRenewsContractsInTheYearlyBundle)
{
    // The first row meets every condition and each later row breaks one: six years to free agency,
    // no finances, or a parent league.
    struct CASE
    {
        uint16_t fa_years;
        bool financials;
        int32_t parent;
        uint8_t renewed;
    } cases[] = {{0, true, 0, 1}, {6, true, 0, 0}, {0, false, 0, 0}, {0, true, 300, 0}};
    for (const CASE& c : cases)
    {
        // The same league serves all the cases, so the mark left by the first row has to be
        // removed before the next.
        league->contracts_processed = 0;
        league->rules_fa_minimum_years = c.fa_years;
        league->rules_financials = c.financials;
        league->parent_league_id = c.parent;
        league->run_yearly_organisation_routines();
        EXPECT_EQ(league->contracts_processed, c.renewed) << c.fa_years << c.financials << c.parent;
    }
}
TEST_F(OrganisationRoutines, TheDailyTeamPassClearsTheDaysTextsAndFlagAndCountsServiceTime)
{
    league->league_state = 2; // the regular season
    auto* player = new PLAYER();
    database->add_player(player);
    player->assign_to_team(teams[0]->team_id, teams[0]->team_id, league->league_id);
    // The player is entered by id in both the full and the active roster, besides being assigned
    // to the club, before the daily pass runs.
    teams[0]->roster[0] = player->id;
    teams[0]->active_roster[0] = player->id;
    for (TEAM* team : teams)
    {
        // The texts and the flag are filled for all clubs first; otherwise finding them empty
        // after the pass would prove nothing.
        team->players_received_text = "Received somebody.";
        team->players_lost_text = "Lost somebody.";
        team->pending_transactions_logged = 1;
    }
    database->world->update_teams_daily();
    for (TEAM* team : teams)
    {
        EXPECT_EQ(team->players_received_text.length(), 0);
        EXPECT_EQ(team->players_lost_text.length(), 0);
        EXPECT_EQ(team->pending_transactions_logged, 0);
    }
    EXPECT_EQ(player->mlb_service_days_this_year, 1);
}

// Writes down every power rankings page asked for.
class RECORDING_REPORTS final : public LEAGUE_REPORT_HOOKS
{
  public:
    std::vector<std::pair<int32_t, bool>> pages;
    void make_league_team_power_rankings_page(int32_t league_id, bool store_ranks) override
    {
        pages.emplace_back(league_id, store_ranks);
    }
};

TEST_F(OrganisationRoutines, TheWeeklyValuesRewriteThePowerRankingsOfLeaguesInSpringTrainingOrSeason)
{
    RECORDING_REPORTS reports;
    // The hooks are installed for the whole program and point at a local object, so they must be
    // reset before this test returns.
    install_league_report_hooks(&reports);
    for (uint8_t state = 0; state <= 4; ++state)
    {
        // Each state is judged on its own pages: one for states 1 and 2, none for 0, 3 and 4.
        reports.pages.clear();
        league->league_state = state;
        database->world->update_weekly_league_values();
        const bool written = state == 1 || state == 2;
        EXPECT_EQ(reports.pages.size(), written ? 1u : 0u) << int(state);
        // A failed EXPECT does not stop the test, so the emptiness check keeps the first page from
        // being read when there is none.
        if (written && !reports.pages.empty())
        {
            EXPECT_EQ(reports.pages[0], std::make_pair(league->league_id, true));
        }
    }
    // State 2 would have its page written, so the deleted flag alone accounts for the empty
    // result.
    league->league_state = 2;
    league->deleted = true;
    reports.pages.clear();
    database->world->update_weekly_league_values();
    EXPECT_TRUE(reports.pages.empty());
    reset_league_report_hooks();
}

// The staff's season end, through the league's yearly pass.
class StaffSeasonEnd : public OrganisationRoutines
{
  protected:
    TEAM* club = nullptr;

    void SetUp() override
    {
        OrganisationRoutines::SetUp();
        database->world->complete_coaching_system = 1;
        database->world->complete_scouting_system = 1;
        club = teams[0];
        // A season that met the owner's expectation: level 3 against 3.
        club->record.pct = 0.550;
        club->finances.owner_expectation = 3;
    }

    // Puts a new coach in the club's office that slot points to, by writing his id there and the
    // club's id on him. The base salary is 100 and an extension's is 900, so a test can see which
    // contract is in force.
    COACH* hire(int32_t* slot, uint8_t years, uint8_t extension_years = 0)
    {
        COACH* coach = add_coach(0, 0, 0);
        coach->team_id = club->team_id;
        coach->contract_salary = 100;
        coach->contract_years = years;
        coach->contract_extension_years = extension_years;
        coach->contract_extension_salary = extension_years != 0 ? 900 : 0;
        *slot = coach->id;
        return coach;
    }

    // Looks for a fragment in the club's transaction text of the day, so the coach's name before
    // it need not be known.
    bool logged(const char* words) const
    {
        return std::string(club->day_transactions_text.c_str()).find(words) != std::string::npos;
    }
};

TEST_F(StaffSeasonEnd, ContractsCountDownExtensionsTakeOverAndScoutsLeaveAtTheEnd)
{
    // Three ways through one season's count-down: 3 years become 2 and the scout stays; 1 becomes
    // 0 and his office is emptied to id 0; 1 becomes 0 but a two-year extension steps in.
    COACH* staying = hire(&club->scouts0, 3);
    COACH* leaving = hire(&club->scouts1, 1);
    COACH* extended = hire(&club->scouts2, 1, 2);
    leaving->experience = 4;
    // Both flags are raised beforehand so that the pass can be seen to lower them.
    club->manager_fired = 1;
    club->hitting_coach_fired = 1;
    league->renew_all_staff_contracts();

    EXPECT_EQ(staying->contract_years, 2);
    EXPECT_EQ(club->scouts0, staying->id);
    EXPECT_EQ(club->scouts1, 0);
    EXPECT_EQ(leaving->free_agent, 1);
    EXPECT_EQ(leaving->experience, 5);
    EXPECT_TRUE(logged(" leaves the team, his contract was not renewed."));
    // The extension's years remain after the season's count-down, at its salary.
    EXPECT_EQ(club->scouts2, extended->id);
    EXPECT_EQ(extended->contract_years, 2);
    EXPECT_EQ(extended->contract_salary, 900);
    EXPECT_EQ(extended->contract_extension_years, 0);
    EXPECT_EQ(club->manager_fired + club->hitting_coach_fired, 0);
}

TEST_F(StaffSeasonEnd, AGeneralManagerFarBelowExpectationsGoesOnlyWhereTheComputerDecides)
{
    // The level reached is set against the owner's expectation: 0.300 falls three short of 4,
    // while 0.550 meets 3. Where a human decides, the contract also stays at 2 years instead of
    // dropping to 1. The years in the first row are not read, since that general manager leaves.
    struct CASE
    {
        const char* name;
        uint8_t human_decides;
        double pct;
        bool stays;
        uint8_t years_after;
    } cases[] = {
        {"computer, three below", 0, 0.300, false, 0},
        {"human, three below", 1, 0.300, true, 2},
        {"computer, as expected", 0, 0.550, true, 1},
    };
    for (const CASE& c : cases)
    {
        club->prevent_any_moves = c.human_decides;
        club->record.pct = c.pct;
        club->finances.owner_expectation = 4;
        if (c.pct > 0.5)
            club->finances.owner_expectation = 3;
        COACH* gm = hire(&club->general_manager, 2);
        league->renew_all_staff_contracts();
        EXPECT_EQ(club->general_manager == gm->id, c.stays) << c.name;
        if (c.stays)
        {
            EXPECT_EQ(gm->contract_years, c.years_after) << c.name;
        }
        // Empties the office so that the next case's general manager does not follow one who
        // stayed.
        club->general_manager = 0;
    }
}

TEST_F(StaffSeasonEnd, AStrongBenchCoachTakesTheEmptyManagersOffice)
{
    // The manager's office is left empty, so the bench coach has a place to move up to. His old
    // office must end up at 0, or he would hold two.
    COACH* bench = hire(&club->bench_coach, 3);
    bench->manager_value = 170;
    league->renew_all_staff_contracts();
    EXPECT_EQ(club->manager, bench->id);
    EXPECT_EQ(club->bench_coach, 0);
    EXPECT_EQ(bench->occupation, STAFF_JOB_MANAGER);
    EXPECT_TRUE(logged(" to be the new manager of the team."));

    // Without the coaching system nobody's contract moves.
    database->world->complete_coaching_system = 0;
    // With one year left, a single count-down would end this contract, so both the year and the
    // office show that the pass did nothing.
    COACH* trainer = hire(&club->doctor, 1);
    league->renew_all_staff_contracts();
    EXPECT_EQ(trainer->contract_years, 1);
    EXPECT_EQ(club->doctor, trainer->id);
}
} // namespace organisation_routines_test
