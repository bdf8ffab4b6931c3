// The year's retirements: who retires by age, flags, level, season and milestones, the
// Hall of Fame of every top league a retiring player's career passes, the hidden
// players' pools, and staff members retiring by age with a new one in their place; and
// the association's yearly pass that counts service and experience.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "model/people/coach.h"
#include "model/players/basic_batting_stats.h"
#include "model/players/player.h"
#include "model/teams/team.h"
#include "model/teams/team_history.h"
#include "model/world/league.h"
#include "model/world/league_news_hooks.h"
#include "model/world/nation.h"
#include "tests/season/engine/roster_player_fixture.h"
#include "tests/season/engine/season_league_fixture.h"

namespace
{
using namespace season_league_fixture;

class HALL_OF_FAME_NEWS final : public LEAGUE_NEWS_HOOKS
{
  public:
    std::vector<int32_t> leagues;
    void post_hall_of_fame_message(LEAGUE* league, PLAYER*) override { leagues.push_back(league->league_id); }
};

class Retirements : public SeasonLeagueTest
{
  protected:
    void SetUp() override
    {
        SeasonLeagueTest::SetUp();
        database->world->date = make_date(1, 11, SEASON, 12);
        league->position_batting_totals[0].avg = 0.300;
        league->league_pitching_totals.era = 4.00;
    }
    // A season line of the league for the player.
    void add_season(PLAYER& player, int32_t league_id, int16_t year, int16_t games, int16_t ab, int16_t h)
    {
        auto* line = new BASIC_BATTING_STATS();
        line->year = year;
        line->league_id = league_id;
        line->level_id = 1;
        line->split_id = 1;
        line->team_id = player.team_id;
        line->g = games;
        line->ab = ab;
        line->h = h;
        line->pa = ab;
        player.yearly_batting_records.add(line);
    }
    PLAYER* free_agent(int16_t age)
    {
        auto* player = new PLAYER();
        database->add_player(player);
        player->free_agent = 1;
        player->age = age;
        player->experience = 10;
        player->position = 6;
        database->rebuild_active_players();
        return player;
    }
};

TEST_F(Retirements, EachPlayerRetiresByHisAgeFlagsLevelSeasonAndMilestones)
{
    struct CASE
    {
        const char* what;
        int16_t age;
        bool on_club;       // on Alpha's roster in the league (else a free agent)
        bool career_ending; // injury
        bool injured;
        int16_t last_season; // 0: none
        bool wish;
        bool draft_eligible;
        int16_t experience;
        int32_t career_hits; // before this season, from 2000
        bool retires;
    } cases[] = {
        {"a career-ending injury", 24, true, true, false, 0, false, false, 10, 0, true},
        {"a free agent idle for two years", 24, false, false, false, SEASON - 2, false, false, 10, 0, true},
        {"... unless he is hurt", 24, false, false, true, SEASON - 2, false, false, 10, 0, false},
        {"a free agent idle for a year", 24, false, false, false, SEASON - 1, false, false, 10, 0, false},
        {"a young free agent without a club", 24, false, false, false, SEASON, false, false, 10, 0, false},
        {"a free agent past 30 without a club", 31, false, false, false, SEASON, false, false, 10, 0, true},
        {"a wish to retire", 28, true, false, false, SEASON, true, false, 10, 0, true},
        {"a draft prospect is never asked", 45, false, false, false, 0, false, true, 0, 0, false},
        {"a newcomer stays below 40", 39, true, false, false, SEASON, false, false, 1, 0, false},
        {"a weak season at 40", 40, true, false, false, SEASON, false, false, 10, 0, true},
        {"a weak season at 40 so close to 3,000 hits", 40, true, false, false, SEASON, false, false, 10, 2800, false},
        {"the milestone does not save him at 45", 45, true, false, false, SEASON, false, false, 10, 2800, true},
    };
    for (const CASE& c : cases)
    {
        PLAYER* player = nullptr;
        if (c.on_club)
        {
            player = roster_player_fixture::add_roster_player(*database, *teams[0], LEAGUE_ID);
            player->position = 6;
        }
        else
            player = free_agent(c.age);
        player->age = c.age;
        player->injury_career_ending = c.career_ending;
        player->injury_is_injured = c.injured;
        player->retiring = c.wish;
        player->draft_eligible = c.draft_eligible;
        player->experience = c.experience;
        if (c.last_season != 0)
            add_season(*player, LEAGUE_ID, c.last_season, 100, 400, 80); // a .200 season
        if (c.career_hits != 0)
            add_season(*player, LEAGUE_ID, 2000, 2000, 9000, static_cast<int16_t>(c.career_hits));
        database->world->process_retirements(c.on_club ? LEAGUE_ID : 0);
        EXPECT_EQ(player->retired != 0, c.retires) << c.what;
        if (c.on_club && c.retires)
        {
            bool still_on_roster = false;
            for (int32_t id : teams[0]->roster)
                still_on_roster = still_on_roster || id == player->id;
            EXPECT_FALSE(still_on_roster) << c.what;
        }
        // Out of the way of the next case.
        if (!player->retired)
        {
            player->retired = 1;
            database->remove_active_player(player);
            for (int32_t& id : teams[0]->roster)
                if (id == player->id)
                    id = 0;
        }
    }
}

// A free agent an organisation let go before he played a game is asked on 1 January like
// one whose seasons lie behind him: nobody waits for him, and a newcomer's first year
// does not shelter him either (kept, a new world's first winter of releases would sit a
// year on the market and swell its players by a tenth). Without an organisation behind
// him, hurt, or with a season of his own, he is judged as before, a newcomer sheltered
// below 40.
TEST_F(Retirements, AFreeAgentWhoNeverPlayedForTheOrganisationThatLetHimGoRetires)
{
    struct CASE
    {
        const char* what;
        int16_t age;
        int16_t experience;
        bool left_organisation;
        int16_t last_season; // 0: never played
        bool injured;
        bool retires;
    } cases[] = {
        {"released before his first game, two years a professional", 22, 2, true, 0, false, true},
        {"... a year later still", 29, 8, true, 0, false, true},
        {"... and a newcomer", 22, 1, true, 0, false, true},
        {"... a newcomer of his first winter", 19, 0, true, 0, false, true},
        {"... but hurt", 22, 2, true, 0, true, false},
        {"... a newcomer, but hurt", 22, 1, true, 0, true, false},
        {"never in an organisation and young", 22, 2, false, 0, false, false},
        {"a newcomer never in an organisation", 22, 1, false, 0, false, false},
        {"a newcomer never in an organisation, past 30", 34, 1, false, 0, false, false},
        {"a newcomer never in an organisation, past 39", 40, 1, false, 0, false, true},
        {"released after a season of his own this year", 22, 2, true, SEASON, false, false},
        {"a newcomer released after a season of his own", 22, 1, true, SEASON, false, false},
    };
    for (const CASE& c : cases)
    {
        PLAYER* player = free_agent(c.age);
        player->experience = c.experience;
        player->injury_is_injured = c.injured;
        if (c.left_organisation)
        {
            player->last_organization_id = teams[0]->team_id;
            player->last_team_id = teams[0]->team_id;
            player->last_league_id = LEAGUE_ID;
        }
        if (c.last_season != 0)
            add_season(*player, LEAGUE_ID, c.last_season, 100, 400, 110);
        database->world->process_retirements(0);
        EXPECT_EQ(player->retired != 0, c.retires) << c.what;
        if (!player->retired)
        {
            player->retired = 1;
            database->remove_active_player(player);
        }
    }
}

TEST_F(Retirements, AGreatCareerEntersTheHallOfFameOfEveryTopLeagueItPasses)
{
    HALL_OF_FAME_NEWS news;
    LEAGUE_NEWS_HOOKS* before = install_league_news_hooks(&news);
    auto* other = new LEAGUE();
    other->league_id = 200;
    other->name = "Other League";
    database->world->leagues.add(other);
    auto* minor = new LEAGUE();
    minor->league_id = 300;
    minor->parent_league_id = LEAGUE_ID;
    database->world->leagues.add(minor);
    PLAYER* star = free_agent(38);
    star->injury_career_ending = 1;
    add_season(*star, LEAGUE_ID, 2005, 1500, 10000, 3100);
    add_season(*star, 200, 2008, 1500, 10000, 3100);
    add_season(*star, 300, 2001, 100, 400, 3100); // a minor league has no Hall of Fame
    PLAYER* good = free_agent(38);
    good->injury_career_ending = 1;
    add_season(*good, LEAGUE_ID, 2005, 1500, 10000, 2000);
    database->world->process_retirements(0);
    EXPECT_TRUE(star->retired);
    EXPECT_TRUE(star->hall_of_fame);
    EXPECT_EQ(star->inducted, SEASON);
    EXPECT_EQ(news.leagues, (std::vector<int32_t>{LEAGUE_ID, 200}));
    EXPECT_TRUE(good->retired);
    EXPECT_FALSE(good->hall_of_fame);
    install_league_news_hooks(before);
}

class RETIREMENT_MAIL final : public LEAGUE_NEWS_HOOKS
{
  public:
    std::vector<int32_t> teams;
    void post_retirements_message(TEAM* team, const char*) override { teams.push_back(team->team_id); }
};

// Each human club hears of its retirements in one message; the messages go out in the
// order of the clubs' ids whatever order their players retire in, the same in every run
// (the order of where the clubs sit in memory once decided it).
TEST_F(Retirements, TheClubsRetirementMessagesGoOutInTheOrderOfTheirIds)
{
    RETIREMENT_MAIL mail;
    LEAGUE_NEWS_HOOKS* before = install_league_news_hooks(&mail);
    for (TEAM* team : teams)
        team->human_team = 1;
    for (const int32_t index : {2, 0, 3, 1, 2})
    {
        PLAYER* player = roster_player_fixture::add_roster_player(*database, *teams[index], LEAGUE_ID);
        player->injury_career_ending = 1;
    }
    database->world->process_retirements(LEAGUE_ID);
    std::vector<int32_t> expected;
    for (const TEAM* team : teams)
        expected.push_back(team->team_id);
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(mail.teams, expected);
    install_league_news_hooks(before);
}

TEST_F(Retirements, ARetiringHiddenPlayerIsReplacedInHisNationsPool)
{
    NATION* nation = static_cast<NATION*>(database->world->nations.items[0]);
    PLAYER* hidden = free_agent(31);
    hidden->free_agent = 0;
    hidden->hidden = 1;
    hidden->injury_career_ending = 1;
    nation->add_player_id(hidden->id);
    database->world->process_retirements(0);
    EXPECT_TRUE(hidden->retired);
    EXPECT_TRUE(hidden->is_deleted());
    // The nation generates a new hidden player of its own in his place.
    ASSERT_EQ(nation->get_pool_size(), 1);
    const PLAYER* replacement = database->get_player(nation->get_pool_player_id(0));
    ASSERT_NE(replacement, nullptr);
    EXPECT_NE(replacement, hidden);
    EXPECT_TRUE(replacement->hidden);
    EXPECT_FALSE(replacement->retired);
    EXPECT_EQ(replacement->nation_id, nation->nation_id);
}

TEST_F(Retirements, StaffRetireByAgeAndAreReplaced)
{
    struct CASE
    {
        int16_t age;
        int32_t retired_of_20; // -1: some but not all
    } cases[] = {{60, 0}, {76, 20}, {68, -1}};
    for (const CASE& c : cases)
    {
        std::vector<COACH*> coaches;
        for (int32_t i = 0; i < 20; ++i)
        {
            auto* coach = new COACH();
            coach->free_agent = 1;
            coach->age = c.age;
            coach->occupation = 1;
            // A season behind him: a retired coach stays in the game.
            add_history_season(&coach->history, teams[0]->team_id, 2009, teams[0]);
            database->add_coach(coach);
            coaches.push_back(coach);
        }
        const int32_t before = database->coaches.count;
        database->world->process_coach_retirements(0);
        int32_t retired = 0;
        for (const COACH* coach : coaches)
            retired += coach->retired ? 1 : 0;
        if (c.retired_of_20 >= 0)
            EXPECT_EQ(retired, c.retired_of_20) << c.age;
        else
        {
            EXPECT_GT(retired, 0) << c.age;
            EXPECT_LT(retired, 20) << c.age;
        }
        EXPECT_EQ(database->coaches.count, before + retired) << "one new coach for each retired one";
        for (COACH* coach : coaches)
            coach->retired = 1;
    }
}

// A retiring staff member's contract ends with his career, while a fired one is still
// owed the rest of his: the club's staff expenses show the difference.
TEST_F(Retirements, AClubOwesARetiringStaffMemberNothingButPaysOffAFiredOne)
{
    database->world->complete_coaching_system = 1;
    league->rules_financials = 1;
    league->rules_schedule_games_per_team = 162;
    auto make_manager = [&](TEAM* club, int16_t age) {
        auto* coach = new COACH();
        coach->age = age;
        coach->occupation = 1;
        coach->team_id = club->team_id;
        coach->league_id = LEAGUE_ID;
        coach->contract_salary = 500000;
        coach->contract_years = 3;
        add_history_season(&coach->history, club->team_id, 2009, club);
        database->add_coach(coach);
        club->manager = coach->id;
        club->finances.staff_expenses = 0;
        return coach;
    };
    COACH* retiring = make_manager(teams[0], 80);
    COACH* fired = make_manager(teams[1], 45);

    database->world->process_coach_retirements(LEAGUE_ID);
    ASSERT_TRUE(retiring->retired);
    EXPECT_EQ(retiring->contract_years, 0);
    EXPECT_EQ(retiring->contract_salary, 0);
    EXPECT_EQ(teams[0]->manager, 0);
    EXPECT_EQ(teams[0]->finances.staff_expenses, 0) << "nothing is owed to a retired manager";
    ASSERT_FALSE(fired->retired);

    teams[1]->release_coach(fired, true);
    // The season still to play and the two years after it.
    EXPECT_EQ(teams[1]->finances.staff_expenses, 1500000);
}

TEST_F(Retirements, TheYearlyPassCountsExperienceAndServiceForEveryone)
{
    PLAYER* served = free_agent(25);
    served->experience = 3;
    served->pro_service_days_this_year = 40;
    served->pro_service_years = 2;
    PLAYER* idle = free_agent(25);
    idle->hidden = 1;
    idle->experience = 3;
    idle->pro_service_years = 2;
    database->world->scout_all_players();
    EXPECT_EQ(served->experience, 4);
    EXPECT_EQ(served->pro_service_years, 3);
    EXPECT_EQ(served->pro_service_days_this_year, 0);
    EXPECT_EQ(idle->experience, 4);
    EXPECT_EQ(idle->pro_service_years, 2);
}
} // namespace
