/*
 * Checks how a league's all-star pair is named and created, how its game is put on the calendar,
 * how a database check restores a missing pair, and which players are selected. The fixture adds
 * players with chosen season lines to the clubs, and the tests then run the engine's free
 * functions on the shared league. The league's two all-star team ids link the steps: creation
 * fills them, while scheduling and selection are checked through the teams they name. Clubs 0 and
 * 2 form the first side, clubs 1 and 3 the second.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "season/engine/allstar_game.h"
#include "tests/season/engine/season_league_fixture.h"

namespace allstar_game_test
{
using namespace season_league_fixture;

class AllstarGameTest : public SeasonLeagueTest
{
  protected:
    // k counts from 1, and the id is read from the league on each call, so the result follows a
    // pair that was created again in the middle of a test.
    TEAM* allstar(int32_t k) const
    {
        return database->get_team(k == 1 ? league->allstar_team_id0 : league->allstar_team_id1);
    }

    // A player of the team's active roster with this season's line in the league.
    PLAYER* add_player(TEAM* team, uint8_t position, uint8_t endurance, int32_t value)
    {
        auto* player = new PLAYER();
        database->add_player(player);
        player->position = position;
        // A pitcher's role follows from endurance: fill_side passes 100 for starters, which gives
        // role 11, and 40 for relievers, which gives role 12. Anyone else gets role 0.
        player->role = position == 1 ? (endurance >= 100 ? 11 : 12) : 0;
        player->pitching_ratings_misc.endurance = endurance;
        player->assign_to_team(team->team_id, 0, LEAGUE_ID);
        // A slot of 0 is empty, and the player takes the first one. If no slot is free he is left
        // off without any failure, so a test that adds many more players should check the roster
        // itself.
        for (int32_t& slot : team->active_roster)
            if (slot == 0)
            {
                slot = player->id;
                break;
            }
        for (int32_t& slot : team->roster)
            if (slot == 0)
            {
                slot = player->id;
                break;
            }
        if (position == 1)
        {
            auto* line = new BASIC_PITCHING_STATS();
            line->year = SEASON;
            line->league_id = LEAGUE_ID;
            line->team_id = team->team_id;
            line->split_id = 1;
            line->g = 10;
            // The narrow casts limit `value`: wins must fit 8 bits and ten times the value must
            // fit a signed 16-bit RBI count. The largest values in use, 30 for a pitcher and 60
            // for a hitter, give 30 wins and 600 RBI.
            line->w = static_cast<uint8_t>(value); // worth 4 each
            player->yearly_pitching_records.add(line);
        }
        else
        {
            auto* line = new BASIC_BATTING_STATS();
            line->year = SEASON;
            line->league_id = LEAGUE_ID;
            line->team_id = team->team_id;
            line->split_id = 1;
            line->g = 10;
            line->rbi = static_cast<int16_t>(value * 10); // worth 1 each
            player->yearly_batting_records.add(line);
        }
        return player;
    }

    // One side: ten starters and six relievers, three catchers, a player for every
    // field position, two more shortstops and centre fielders, a designated hitter.
    std::map<std::string, PLAYER*> fill_side(TEAM* first, TEAM* second)
    {
        // The keys name a player's place in the expected ranking, so a test can state its result
        // as a list of names. Values fall with the number: SP1 has 30 wins, SP10 has 21, RP1 has
        // 10 and RP6 has 5.
        std::map<std::string, PLAYER*> named;
        for (int32_t i = 0; i < 10; ++i)
            named["SP" + std::to_string(i + 1)] = add_player(i % 2 ? second : first, 1, 100, 30 - i);
        for (int32_t i = 0; i < 6; ++i)
            named["RP" + std::to_string(i + 1)] = add_player(i % 2 ? second : first, 1, 40, 10 - i);
        named["C1"] = add_player(first, 2, 0, 60);
        named["C2"] = add_player(second, 2, 0, 59);
        named["C3"] = add_player(first, 2, 0, 1);
        // Odd positions go to the first club and even ones to the second, so a side can only be
        // filled by drawing on both of its clubs. F6 and F8, at 50, rank above the spare
        // shortstops and centre fielders.
        for (uint8_t position = 3; position <= 9; ++position)
            named["F" + std::to_string(position)] =
                add_player(position % 2 ? first : second, position, 0, 50);
        named["SS2"] = add_player(first, 6, 0, 20);
        named["SS3"] = add_player(second, 6, 0, 19);
        named["CF2"] = add_player(first, 8, 0, 18);
        named["CF3"] = add_player(second, 8, 0, 17);
        named["DH"] = add_player(second, 10, 0, 40);
        return named;
    }

    static bool on_active_roster(const TEAM* team, const PLAYER* player)
    {
        return std::find(std::begin(team->active_roster), std::end(team->active_roster), player->id) !=
               std::end(team->active_roster);
    }
};

TEST_F(AllstarGameTest, TeamsAreNamedByTheStructure)
{
    // `names` holds the sub-league names when there are two sub-leagues, otherwise the names of
    // the first two divisions. An empty name makes the engine fall back to a numbered one, as with
    // "Subleague 2" and "SL2".
    struct CASE
    {
        int32_t sub_leagues;
        int32_t divisions;
        const char* names[2];
        bool allstar_game;
        std::string team1, abbr1, team2, abbr2;
    } cases[] = {
        {2, 1, {"American", ""}, true, "American", "AL", "Subleague 2", "SL2"},
        {1, 2, {"East", "West"}, true, "East", "AS1", "West", "AS2"},
        {1, 2, {"", ""}, true, "Divisions 1", "AS1", "Divisions 2", "AS2"},
        {1, 4, {"", ""}, true, "Team 1", "AS1", "Team 2", "AS2"},
        {1, 3, {"", ""}, false, "", "", "", ""},
    };
    for (const CASE& c : cases)
    {
        clear_structure();
        for (int32_t s = 0; s < c.sub_leagues; ++s)
        {
            SUB_LEAGUE* sub = add_sub_league(c.sub_leagues == 2 ? c.names[s] : "Only",
                                             c.sub_leagues == 2 ? "" : "O", {}, c.divisions);
            // Only two names exist per case, so further divisions stay unnamed. With two
            // sub-leagues the loop is skipped, because the names were already used for the
            // sub-leagues.
            for (int32_t d = 0; d < sub->divisions.count && c.sub_leagues == 1; ++d)
                static_cast<DIVISION*>(sub->divisions.items[d])->name = d < 2 ? c.names[d] : "";
        }
        if (c.sub_leagues == 2)
            static_cast<SUB_LEAGUE*>(league->sub_leagues.items[0])->abbr = "AL";
        league->allstar_game = true;
        // Zero ids mean that no pair exists, so every case gets new teams instead of those named
        // by the case before.
        league->allstar_team_id0 = league->allstar_team_id1 = 0;
        create_allstar_teams(*league);
        EXPECT_EQ(league->allstar_game, c.allstar_game) << c.team1;
        // One sub-league with three divisions cannot be halved, so creation switches the all-star
        // game off and leaves the ids at 0. Calling allstar() for such a case would look up team
        // 0.
        if (!c.allstar_game)
        {
            EXPECT_EQ(league->allstar_team_id0, 0);
            continue;
        }
        const std::string got[] = {allstar(1)->name.c_str(), allstar(1)->abbr.c_str(),
                                   allstar(2)->name.c_str(), allstar(2)->abbr.c_str()};
        EXPECT_EQ(got[0], c.team1);
        EXPECT_EQ(got[1], c.abbr1);
        EXPECT_EQ(got[2], c.team2);
        EXPECT_EQ(got[3], c.abbr2);
        for (int32_t k = 1; k <= 2; ++k)
        {
            EXPECT_STREQ(allstar(k)->nickname.c_str(), "All-Stars");
            EXPECT_EQ(allstar(k)->allstar_team, 1);
            EXPECT_EQ(allstar(k)->league_id, LEAGUE_ID);
            // With two sub-leagues each team belongs to its own, index 0 or 1. When one sub-league
            // is split by divisions, both teams carry index 0.
            EXPECT_EQ(allstar(k)->sub_league_id, c.sub_leagues == 2 ? k - 1 : 0);
        }
        EXPECT_EQ(allstar(1)->get_background_color(), 10);
        EXPECT_EQ(allstar(2)->get_text_color(), 1);
    }
}

TEST_F(AllstarGameTest, GameIsScheduledOnTheAllstarDateAndRescheduledWithSidesSwapped)
{
    make_allstar_game_events(*league);
    ASSERT_NE(league->allstar_team_id0, 0);
    std::vector<SCHEDULED_GAME*> games = games_of_type(4);
    ASSERT_EQ(games.size(), 1u);
    // A copy, not a pointer: the sides are compared again after rescheduling, which may replace or
    // change the stored game.
    const SCHEDULED_GAME first = *games[0];
    EXPECT_EQ(ymd(first.get_date()), "2010-07-13");
    EXPECT_EQ(first.time, 1905);
    // An even season: the first all-star team is at home, in a park of its side.
    EXPECT_EQ(first.home_team, league->allstar_team_id0);
    EXPECT_EQ(first.away_team, league->allstar_team_id1);
    EXPECT_TRUE(allstar(1)->park_id == teams[0]->park_id || allstar(1)->park_id == teams[2]->park_id);
    // The teams are announced two days ahead of the game: the 11th for a game on the 13th.
    const std::vector<EVENT_ROW> events = {
        {14, "2010-07-11", "2010 All-Star Teams are announced"},
        {20, "2010-07-13", "2010 All-Star Game"},
    };
    EXPECT_EQ(live_events(), events);

    league->allstar_date = make_date(14, 7, SEASON);
    // Rescheduling must replace the old game, so there is still just one, now on the new date.
    // Home and away are exchanged with the previous game and not worked out from the season again,
    // which is why a second call restores the first arrangement.
    schedule_allstar_game(*league);
    games = games_of_type(4);
    ASSERT_EQ(games.size(), 1u);
    EXPECT_EQ(games[0]->home_team, first.away_team);
    EXPECT_EQ(games[0]->away_team, first.home_team);
    EXPECT_EQ(ymd(games[0]->get_date()), "2010-07-14");
    EXPECT_TRUE(allstar(2)->park_id == teams[1]->park_id || allstar(2)->park_id == teams[3]->park_id);
    schedule_allstar_game(*league);
    EXPECT_EQ(games_of_type(4).at(0)->home_team, first.home_team);

    // A structure that cannot be split drops the game.
    clear_structure();
    add_sub_league("Only", "O", {1, 2, 3}, 3);
    schedule_allstar_game(*league);
    EXPECT_TRUE(games_of_type(4).empty());
    EXPECT_FALSE(league->allstar_game);
}

TEST_F(AllstarGameTest, DatabaseCheckMakesAMissingPair)
{
    // The check is switched on and off by a free function that takes no league, so it has to be
    // switched off again before the test ends.
    install_allstar_team_check(true);
    const int32_t teams_before = database->teams.count;
    database->check_database();
    EXPECT_EQ(database->teams.count, teams_before + 2);
    ASSERT_NE(allstar(1), nullptr);
    EXPECT_STREQ(allstar(2)->name.c_str(), "National");
    database->check_database(); // the pair exists now
    EXPECT_EQ(database->teams.count, teams_before + 2);
    // Uninstalled, the check no longer makes teams.
    install_allstar_team_check(false);
    // With the ids back at 0 the pair counts as missing again. An unchanged team count therefore
    // shows that the check is gone, not merely that it had nothing to do.
    league->allstar_team_id0 = league->allstar_team_id1 = 0;
    database->check_database();
    EXPECT_EQ(database->teams.count, teams_before + 2);
}

TEST_F(AllstarGameTest, SelectionFillsTheQuotasAndIsAnnounced)
{
    league->strategy_rotation_size = 5;
    std::map<std::string, PLAYER*> sides[2] = {fill_side(teams[0], teams[2]), fill_side(teams[1], teams[3])};
    create_allstar_teams(*league);
    // With false the selection leaves no text, news or awards behind. The later count of exactly
    // one award for SP1 relies on this, since the selection runs twice.
    select_allstars(*league, false);
    EXPECT_EQ(league->allstar_text0.length(), 0);
    EXPECT_EQ(league_news(), "");
    for (PLAYER* p : {sides[0]["SP1"], sides[1]["DH"]})
        EXPECT_EQ(p->awards.count, 0);

    select_allstars(*league, true);
    for (int32_t k = 1; k <= 2; ++k)
    {
        const TEAM* team = allstar(k);
        std::map<std::string, PLAYER*>& side = sides[k - 1];
        EXPECT_EQ(team->count_active_roster(), ALLSTAR_ROSTER_SIZE) << k;
        // The full roster must match the active roster slot by slot, not just hold the same
        // players.
        EXPECT_TRUE(
            std::equal(std::begin(team->roster), std::end(team->roster), std::begin(team->active_roster)));
        // Six starters, six relievers, two catchers, seven fielders, the designated
        // hitter and four reserves, then the best two left: the seventh and eighth
        // starters (a starter never takes a reliever's place).
        std::vector<std::string> chosen;
        // The map is walked in key order, so `chosen` comes out sorted as text and the expected
        // list has to be written in that order too, with CF2 ahead of DH.
        for (const auto& [name, player] : side)
            if (on_active_roster(team, player))
                chosen.push_back(name);
        // 28 of the 31 players on a side are listed. SP9, SP10 and C3 miss out: at 4 points a win
        // SP7 and SP8 score 96 and 92 for the last two places, while C3's 10 RBI are worth 10.
        const std::vector<std::string> expected = {
            "C1",  "C2",  "CF2", "CF3", "DH",  "F3",  "F4",  "F5",  "F6",  "F7",  "F8",  "F9",  "RP1", "RP2",
            "RP3", "RP4", "RP5", "RP6", "SP1", "SP2", "SP3", "SP4", "SP5", "SP6", "SP7", "SP8", "SS2", "SS3"};
        EXPECT_EQ(chosen, expected) << k;
        EXPECT_EQ(side["SP1"]->awards.count, 1);
        EXPECT_EQ(side["C3"]->awards.count, 0);
    }
    const std::string selections = league->allstar_text0.c_str();
    // The selection text holds one line for each player of the side, each ended by a newline.
    EXPECT_EQ(std::count(selections.begin(), selections.end(), '\n'), ALLSTAR_ROSTER_SIZE);
    EXPECT_NE(selections.find("SP "), std::string::npos);
    EXPECT_NE(selections.find("(ALP)"), std::string::npos);
    const std::string news = league_news();
    EXPECT_NE(news.find("American All-Star Game Selections announced:"), std::string::npos);
    EXPECT_NE(news.find("National All-Star Game Selections announced:"), std::string::npos);
}
} // namespace allstar_game_test
