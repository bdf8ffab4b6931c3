/*
 * Builds small hand-made seasons on an organisation of clubs and checks what the season's end
 * makes of them: the manager's score, the club's history entry, the notice to the user and the
 * promotion of an affiliate's manager. The tests share one fixture whose helpers put batting and
 * pitching lines, human managers and playoff series straight into the database objects. Each test
 * sets the inputs first, calls the club method under test, then reads the results back from the
 * club, the coach or the pending alert. The alert is state outside the fixture, so it is cleared
 * around every test.
 */
#include <gtest/gtest.h>

#include <string>

#include "model/people/coach.h"
#include "model/people/human_manager.h"
#include "model/players/basic_batting_stats.h"
#include "model/players/basic_pitching_stats.h"
#include "model/teams/team_history.h"
#include "model/world/playoff_fixture.h"
#include "tests/model/teams/organization_fixture.h"
#include "util/pending_alert.h"

namespace team_season_history_test
{
using organization_fixture::OrganizationTest;

class TeamSeasonHistory : public OrganizationTest
{
  protected:
    void SetUp() override
    {
        // The base fixture comes up first, and teardown runs in the reverse order. The alert is
        // cleared at both ends so that a notice left by one test cannot be taken for the result of
        // another.
        OrganizationTest::SetUp();
        reset_pending_alert();
    }
    void TearDown() override
    {
        reset_pending_alert();
        OrganizationTest::TearDown();
    }
    // A season line with the club of the league the club plays in.
    void bat(PLAYER* player, TEAM* club, int16_t rbi, int16_t runs)
    {
        auto* line = new BASIC_BATTING_STATS();
        // The year has to agree with the season the league is playing; the recording test expects
        // a history entry for 2010 built from these lines.
        line->year = 2010;
        line->team_id = club->team_id;
        line->league_id = club->league_id;
        line->split_id = 1;
        line->g = 100;
        line->ab = 400;
        line->pa = 420;
        line->h = 110;
        line->rbi = rbi;
        line->r = runs;
        player->yearly_batting_records.add(line);
    }
    void pitch(PLAYER* player, TEAM* club, int16_t ip, uint8_t w)
    {
        auto* line = new BASIC_PITCHING_STATS();
        line->year = 2010;
        line->team_id = club->team_id;
        line->league_id = club->league_id;
        line->split_id = 1;
        line->g = 30;
        line->ip = ip;
        line->w = w;
        line->er = 40;
        player->yearly_pitching_records.add(line);
    }
    HUMAN_MANAGER* add_human(TEAM* club)
    {
        auto* manager = new HUMAN_MANAGER();
        // The manager is registered before his id is read, because the club is tied to him by that
        // id. The link runs both ways: the club holds the flag and the id, the manager holds the
        // club's id.
        database->add_human_manager(manager);
        manager->set_first_name("Casey", database);
        club->human_team = 1;
        club->human_id = manager->id;
        manager->team_id = club->team_id;
        return manager;
    }
    // Wins go with the side: wins_a belongs to a and wins_b to b, so the order of the clubs
    // matters. The return value is the fixture now held in the league's list.
    PLAYOFF_FIXTURE* add_series(LEAGUE* in, TEAM* a, TEAM* b, uint8_t round, uint8_t wins_a, uint8_t wins_b)
    {
        auto* series = new PLAYOFF_FIXTURE();
        series->team_id0 = static_cast<uint32_t>(a->team_id);
        series->team_id1 = static_cast<uint32_t>(b->team_id);
        series->round = round;
        series->result0 = wins_a;
        series->result1 = wins_b;
        in->playoff_fixtures.add(series);
        return series;
    }
    // Takes the last item of the list, which is the newest season as long as entries are appended.
    // A club without history gives nullptr, so callers that can meet this should assert first.
    static TEAM_HISTORY* last_season(TEAM* club)
    {
        return club->team_histories.count == 0
                   ? nullptr
                   : static_cast<TEAM_HISTORY*>(club->team_histories.items[club->team_histories.count - 1]);
    }
};

TEST_F(TeamSeasonHistory, TheNextClubUpIsTheClosestHigherLevelOfTheOrganisation)
{
    EXPECT_EQ(low_a->get_next_team_up(), high_a);
    EXPECT_EQ(high_a->get_next_team_up(), top);
    EXPECT_EQ(top->get_next_team_up(), nullptr);
}

// The bracketed sums are scaled by .125, rounded to the nearest whole number and kept from going
// below zero. For the champion 655 · .125 = 81.875 gives 82, where cutting off the fraction would
// give 81; the loser's sum of −175 gives 0.
TEST_F(TeamSeasonHistory, ManagerSeasonScoreFollowsRecordExpectationAndPlayoffs)
{
    struct CASE
    {
        const char* what;
        int16_t w, l;
        int16_t expectation;
        bool playoffs;
        int32_t score;
    } cases[] = {
        // (.600 − .275) · 1000 + 5 · 20 = 425 → 53
        {"a winner nobody expected", 60, 40, 1, false, 53},
        // 125 − 10 · 20 − 100 · 1 < 0
        {"a loser expected to contend", 40, 60, 4, false, 0},
        // 275 + 30 + 50 + 100 + 100 + 10 · 5 + 50 = 655 → 82
        {"the champion in two rounds", 55, 45, 3, true, 82},
    };
    for (const CASE& c : cases)
    {
        SCOPED_TRACE(c.what);
        LEAGUE* major = league(1);
        // The rows share one league, so fixtures and winner are reset before each; otherwise a
        // title from one row would add to the score of the next.
        major->playoff_fixtures.clear();
        major->playoffs.winner = 0;
        top->record.w = c.w;
        top->record.l = c.l;
        top->record.g = static_cast<int16_t>(c.w + c.l);
        // The cast comes before the division: 60 / 100 in integers would be 0, not .600.
        top->record.pct = static_cast<double>(c.w) / (c.w + c.l);
        top->finances.owner_expectation = c.expectation;
        if (c.playoffs)
        {
            // The club is the first side in one series and the second in the other, so its wins
            // must be found on either side.
            add_series(major, top, rival, 0, 4, 1);
            add_series(major, rival, top, 1, 2, 4);
            major->playoffs.winner = top->team_id;
        }
        EXPECT_EQ(top->compute_manager_season_score(true), c.score);
        for (int32_t i = 0; i < major->playoff_fixtures.count; ++i)
            delete static_cast<PLAYOFF_FIXTURE*>(major->playoff_fixtures.items[i]);
        major->playoff_fixtures.clear();
    }
}

TEST_F(TeamSeasonHistory, TheSeasonRecordsBestPlayersPlayoffsRosterAndTheManagersEntry)
{
    auto* coach = new COACH();
    database->add_coach(coach);
    top->manager = coach->id;
    PLAYER* hitters[3];
    // A reference to the pointer, so that the assignment fills the array itself and not a copy.
    for (PLAYER*& hitter : hitters)
    {
        hitter = add_player(top, true);
        hitter->position = 3;
        // Far above the 100 days set for the league below, which keeps the veterans out of the
        // choice of best rookie.
        hitter->mlb_service_days = 5000;
    }
    bat(hitters[0], top, 90, 80);
    bat(hitters[1], top, 90, 80); // equal to the first: the later one wins
    bat(hitters[2], top, 50, 40);
    PLAYER* ace = add_player(top, true);
    ace->position = 1;
    ace->mlb_service_days = 5000;
    pitch(ace, top, 200, 15);
    PLAYER* rookie = add_player(top, true);
    rookie->position = 1;
    pitch(rookie, top, 20, 2); // a few innings keep him a rookie
    top->record.g = 100;
    top->record.w = 60;
    top->record.l = 40;
    top->record.pct = 0.6;
    top->record.pos = 2;
    LEAGUE* major = league(1);
    major->rules_min_service_days = 100;
    // A series lost 3 to 4 separates taking part in the playoffs from winning them. The history
    // entry is expected to name the opponent, then the club's own wins, then the opponent's.
    add_series(major, top, rival, 0, 3, 4);
    top->record_season_history();

    TEAM_HISTORY* season = last_season(top);
    ASSERT_NE(season, nullptr);
    EXPECT_EQ(season->year, 2010);
    EXPECT_EQ(season->position_in_division, 2);
    EXPECT_EQ(season->best_hitter_id, hitters[1]->id);
    EXPECT_EQ(season->best_pitcher_id, ace->id);
    EXPECT_EQ(season->best_rookie_id, rookie->id);
    EXPECT_EQ(season->manager_id, coach->id);
    EXPECT_EQ(season->made_playoffs, 1);
    EXPECT_EQ(season->won_playoffs, 0);
    EXPECT_EQ(season->value_table[0].id, rival->team_id);
    EXPECT_EQ(season->value_table[0].flag1, 3);
    EXPECT_EQ(season->value_table[0].flag2, 4);
    EXPECT_EQ(season->count_values(), 30); // the active roster: 25, three hitters, two pitchers
    TEAM_HISTORY* entry = coach->find_or_add_history(top->team_id, 2010, false);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->best_rookie_id, rookie->id);
    EXPECT_EQ(entry->best_pitcher_id, ace->id);
    // Compared with the club's entry and not with a number, so this checks that both entries agree
    // whatever the score formula yields.
    EXPECT_EQ(entry->season_score, season->season_score);
    EXPECT_FALSE(is_pending_alert()) << "nobody runs the club";
}

TEST_F(TeamSeasonHistory, TheUserHearsHisScoreUnlessANoticeIsWaiting)
{
    HUMAN_MANAGER* user = add_human(top);
    database->current_manager = user;
    top->record.g = 100;
    top->record.w = 50;
    top->record.l = 50;
    top->record.pct = 0.5;
    top->record_season_history();
    ASSERT_TRUE(is_pending_alert());
    // Copied into a string of its own, since the alert is reset further down. The check that
    // follows needs the sentence at the very start: rfind from position 0 can match nowhere else.
    const std::string text = get_pending_alert().text.c_str();
    // (.5 − .275) · 1000 · .125 = 28.1
    EXPECT_EQ(text.rfind("The season is over! Your season score this year is 28 out of 100. ", 0), 0u) << text;
    EXPECT_NE(text.find("the score is nothing to be proud of."), std::string::npos) << text;
    EXPECT_EQ(last_season(top)->manager_id, user->id);

    reset_pending_alert();
    // With a notice already waiting, the second recording must leave its text alone and still
    // write the history entry, here one with a title.
    raise_pending_alert("earlier", 0);
    league(1)->playoffs.winner = top->team_id;
    // Moves the league on a year, so the second call records a new season instead of repeating
    // 2010.
    league(1)->season_year = 2011;
    top->record_season_history();
    EXPECT_EQ(std::string(get_pending_alert().text.c_str()), "earlier");
    EXPECT_EQ(last_season(top)->won_playoffs, 1);
    database->current_manager = nullptr;
}

TEST_F(TeamSeasonHistory, AnAffiliatesManagerIsPromotedWhenHeBeatsTheOwnersHopes)
{
    struct CASE
    {
        const char* what;
        double pct;
        bool champion;
        int16_t expectation;
        bool next_club_human;
        bool promoted;
    } cases[] = {
        {"above expectation", 0.600, false, 1, false, true},
        // A level short of the hopes, not two: two short of them risks a dismissal by
        // the draw, which would leave the club without him as a promotion does.
        {"below expectation", 0.470, false, 3, false, false},
        {"a champion with the highest hopes", 0.400, true, 5, false, true},
        {"the next club has its own manager", 0.600, false, 1, true, false},
    };
    for (const CASE& c : cases)
    {
        SCOPED_TRACE(c.what);
        // The framework has already run SetUp once and will run TearDown after the body, so each
        // row tears down first and then sets up again, which keeps the pairs balanced. Every row
        // thus starts with clubs that no earlier promotion has changed. The managers are added
        // only afterwards, because the club pointers belong to the new setup.
        TearDown();
        paths = database_test_paths::register_database_test_paths();
        SetUp();
        reset_pending_alert();
        HUMAN_MANAGER* manager = add_human(low_a);
        if (c.next_club_human)
            add_human(high_a);
        // The season is written by hand, which fixes percentage and title directly without playing
        // through the recording. It must be in the list before the contracts are renewed, as that
        // step judges the manager by it.
        auto* season = new TEAM_HISTORY();
        season->year = 2010;
        season->team_id = low_a->team_id;
        season->record.pct = c.pct;
        season->won_playoffs = c.champion ? 1 : 0;
        season->made_playoffs = c.champion ? 1 : 0;
        low_a->team_histories.add(season);
        low_a->finances.owner_expectation = c.expectation;
        low_a->renew_staff_contracts();
        // One comparison covers both outcomes: the manager must arrive at the higher club exactly
        // when the row promotes him, and his old club must lose its human flag in the same rows.
        // Where the next club has its own manager, its id differs from his and he stays.
        EXPECT_EQ(high_a->human_id == manager->id, c.promoted);
        EXPECT_EQ(low_a->human_team == 0, c.promoted);
        if (c.promoted)
        {
            const std::string text = get_pending_alert().text.c_str();
            EXPECT_NE(text.find("You have been promoted, you now manage the High"), std::string::npos) << text;
        }
    }
}
} // namespace team_season_history_test
