/*
 * Imports a folder of CSV files from an older league into the fixture database and checks what
 * this leaves on players, clubs, seasons and accomplishments. SetUp makes clubs 1 and 2 a
 * two-sub-league league in season 1990 and writes the files; a test may then remove or replace
 * some of them before it calls run(). The look-up helpers read the outcome back from that same
 * league and database, so what they find depends on the runs made before. The tests cover a full
 * import, a repeated one, and runs that lack a file or cannot save.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "data_io/previous_league/rusk_importer.h"
#include "model/database/database.h"
#include "model/database/league_accomplishment.h"
#include "model/database/player_award.h"
#include "model/players/basic_batting_stats.h"
#include "model/players/basic_fielding_stats.h"
#include "model/players/basic_pitching_stats.h"
#include "model/players/player.h"
#include "model/teams/team.h"
#include "model/teams/team_history.h"
#include "model/world/division.h"
#include "model/world/league.h"
#include "model/world/league_history.h"
#include "model/world/playoff_fixture.h"
#include "model/world/sub_league.h"
#include "model/world/world.h"
#include "tests/common/test_files.h"
#include "tests/data_io/previous_league/rusk_fixture.h"
#include "tests/model/fixtures/database_game_fixture.h"
#include "util/random_numbers.h"

namespace rusk_importer_test
{
namespace fs = std::filesystem;
using database_game_fixture::DatabaseGameTest;

class RuskImport : public DatabaseGameTest
{
  protected:
    std::string folder = kwel_test::make_temp_folder("rusk");
    // Not deleted by this fixture: SetUp puts it in the world's league list, and the tests reach
    // it through this pointer.
    LEAGUE* league = nullptr;

    void SetUp() override
    {
        // The base step comes first, because the lines below use the database with its clubs and
        // players.
        DatabaseGameTest::SetUp();
        reset_random_generator();
        // The clubs of the fixture game as a league of the previous generation, playing
        // 1990.
        league = new LEAGUE;
        league->league_id = 100;
        league->name = "Old Time League";
        league->season_year = 1990;
        league->nation_id = 1;
        league->was_vorn6 = true;
        const char* subs[2] = {"AL", "NL"};
        // Sub-league s takes club s + 1, so AL (0) holds club 1 and NL (1) holds club 2. The link
        // is set on both sides: the division lists the club's id, and the club carries the league
        // and sub-league ids.
        for (int32_t s = 0; s < 2; ++s)
        {
            auto* sub = new SUB_LEAGUE;
            sub->sub_league_id = s;
            sub->name = subs[s];
            sub->abbr = subs[s];
            auto* division = new DIVISION;
            division->division_id = 1;
            division->add_team_id(s + 1);
            sub->divisions.add(division);
            league->sub_leagues.add(sub);
            TEAM* team = database->get_team(s + 1);
            team->league_id = 100;
            team->sub_league_id = s;
        }
        league->get_playoff_rounds();
        database->world->leagues.add(league);
        database->clear_league_cache();
        // Two players of one name and birth year.
        for (int32_t id : {1, 2})
        {
            PLAYER* p = database->get_player(id);
            p->set_first_name("Sam", database);
            p->set_last_name("Twin", database);
            p->date_of_birth.set_date(4, 4, 1965);
        }
        rusk_fixture::write(folder, rusk_fixture::files());
    }
    std::string run()
    {
        // The message is copied into a std::string, so the tests compare its text and not a
        // pointer.
        return league->import_rusk_history(kwel_test::folder_at(folder), database).c_str();
    }
    // The player with his record lists: the save leaves a retired player's in retired.dat.
    PLAYER* player(const char* id)
    {
        PLAYER* p = database->find_player_by_historical_id(KWEL_STRING(id));
        if (p != nullptr && p->retired != 0)
            database->load_retired_player(p);
        return p;
    }
    LEAGUE_HISTORY* season(int32_t year)
    {
        // Gives the first entry of that year, or null when the league has none; null is how the
        // tests see that a season was not made.
        for (int32_t i = 0; i < league->history.count; ++i)
            if (auto* h = static_cast<LEAGUE_HISTORY*>(league->history.items[i]); h->year == year)
                return h;
        return nullptr;
    }
    int32_t awards_of(const PLAYER* p, int32_t award_id)
    {
        int32_t n = 0;
        // The comparison counts as 0 or 1. A full count, not a yes or no, lets the tests catch an
        // award given twice.
        for (int32_t i = 0; i < p->awards.count; ++i)
            n += static_cast<PLAYER_AWARD*>(p->awards.items[i])->award_id == award_id;
        return n;
    }
    int32_t accomplishments(uint8_t type, int32_t player_id, int32_t year)
    {
        int32_t n = 0;
        for (int32_t i = 0; i < league->accomplishments.count; ++i)
        {
            const auto* a = static_cast<LEAGUE_ACCOMPLISHMENT*>(league->accomplishments.items[i]);
            // The year of an accomplishment is matched against value1, so type, player and year
            // must agree in one entry to be counted.
            n += a->accomplishment_type == type && a->player_id == player_id && a->value1 == year;
        }
        return n;
    }
    bool is_active(const PLAYER* p)
    {
        // Compares pointers, not ids: the question is whether this very object is still in the
        // active list.
        for (int32_t i = 0; i < database->active_players.count; ++i)
            if (database->active_players.items[i] == p)
                return true;
        return false;
    }
};

TEST_F(RuskImport, BuildsThePlayersAndTheLeaguesPastFromTheConvertedFiles)
{
    ASSERT_EQ(run(), "Import Complete!");
    // Both players of the name and birth year carry the id.
    EXPECT_STREQ(database->get_player(1)->historical_id.c_str(), "twinsa01");
    EXPECT_STREQ(database->get_player(2)->historical_id.c_str(), "twinsa01");

    PLAYER* ruth = player("ruthba01");
    ASSERT_NE(ruth, nullptr);
    EXPECT_EQ(ruth->retired, 1);
    EXPECT_FALSE(is_active(ruth)) << "a past player leaves the active list";
    EXPECT_EQ(ruth->draft_league_id, 100);
    EXPECT_EQ(ruth->height, 188);
    EXPECT_EQ(ruth->bats, 2);
    EXPECT_STREQ(ruth->get_nick_name(), "Bambino");
    ASSERT_EQ(ruth->yearly_batting_records.count, 1);
    const auto* line = static_cast<BASIC_BATTING_STATS*>(ruth->yearly_batting_records.items[0]);
    EXPECT_EQ(line->team_id, 1);
    EXPECT_EQ(line->hr, 60);
    // The total is written as its parts: 540 + 137 + 14 = 691.
    EXPECT_EQ(line->pa, 540 + 137 + 14);
    EXPECT_EQ(ruth->position, 10) << "only outfield lines of no one position: designated hitter";
    EXPECT_EQ(awards_of(ruth, 5), 1) << "the 1990 award and the unknown one stay out";
    EXPECT_EQ(awards_of(ruth, 9), 1) << "allstars.csv stands in for allstar.csv";
    EXPECT_EQ(ruth->hall_of_fame, 1);
    EXPECT_EQ(ruth->inducted, 1936);

    PLAYER* young = player("youngcy01");
    ASSERT_NE(young, nullptr);
    EXPECT_EQ(young->date_of_birth.get_day(), 28);
    EXPECT_EQ(young->date_of_birth.get_month(), 2);
    EXPECT_STREQ(young->get_nick_name(), "");
    EXPECT_EQ(young->hall_of_fame, 0) << "not inducted";
    ASSERT_EQ(young->yearly_pitching_records.count, 1);
    const auto* pitching = static_cast<BASIC_PITCHING_STATS*>(young->yearly_pitching_records.items[0]);
    // 300 - 256 = 44: the games value keeps one byte.
    EXPECT_EQ(pitching->g, 44) << "the low eight bits of 300";
    EXPECT_EQ(pitching->ip, 33);
    EXPECT_EQ(pitching->ipf, 1);
    EXPECT_EQ(pitching->bf, 217);
    // At-bats follow from the batters faced less four other counts: 217 - 36 = 181.
    EXPECT_EQ(pitching->ab, 217 - 2 - 30 - 3 - 1);
    EXPECT_EQ(young->position, 1);

    PLAYER* sato = player("newguy01");
    ASSERT_NE(sato, nullptr);
    EXPECT_EQ(sato->position, 6);
    // Positions 6 and 4 hold the same 200, yet the player's position is 6, so these two values
    // alone do not settle it.
    EXPECT_EQ(sato->fielding_experience[6], 200);
    EXPECT_EQ(sato->fielding_experience[4], 200);
    ASSERT_EQ(sato->yearly_batting_records.count, 1);
    EXPECT_EQ(static_cast<BASIC_BATTING_STATS*>(sato->yearly_batting_records.items[0])->pa, 6);

    // Seasons before 1990 only.
    EXPECT_NE(season(1901), nullptr);
    ASSERT_NE(season(1927), nullptr);
    ASSERT_NE(season(1989), nullptr);
    // The league is still playing 1990, so that year must not appear as a past season.
    EXPECT_EQ(season(1990), nullptr);
    EXPECT_EQ(season(1927)->best_hitter_id[0], ruth->id);
    EXPECT_EQ(season(1927)->all_stars[0][0], ruth->id);
    // The last sub-league is found through that season's own count, because the history entry
    // keeps its own list of sub-leagues.
    EXPECT_EQ(season(1901)->best_pitcher_id[season(1901)->sub_leagues.count - 1], young->id);
    // Second sub-league, position 6, which agrees with the position checked on the player above.
    EXPECT_EQ(season(1989)->best_fielder_id[1][6], sato->id);
    EXPECT_EQ(season(1927)->playoffs.winner, 1);
    // The club of the second sub-league listed first lost: slots and results move together.
    ASSERT_EQ(season(1927)->playoff_fixtures.count, 1);
    const auto* series = static_cast<PLAYOFF_FIXTURE*>(season(1927)->playoff_fixtures.items[0]);
    // Club 1 must stand in slot 0 together with its 4 wins. Had the ids been exchanged without the
    // results, the winner would show 0 wins.
    EXPECT_EQ(series->team_id0, 1u);
    EXPECT_EQ(series->team_id1, 2u);
    EXPECT_EQ(series->result0, 4);
    EXPECT_EQ(series->result1, 0);
    EXPECT_EQ(series->winner, 1u);
    const auto* series_1989 = static_cast<PLAYOFF_FIXTURE*>(season(1989)->playoff_fixtures.items[0]);
    // The opposite case: club 2 wins from slot 1, so the 4 stands in result1 and the winner is not
    // simply slot 0.
    EXPECT_EQ(series_1989->winner, 2u);
    EXPECT_EQ(series_1989->result1, 4);

    // A franchise no current club continues: a deleted club holding its season.
    TEAM* old = database->find_team_by_historical_key(KWEL_STRING("OLD"), 100, true);
    ASSERT_NE(old, nullptr);
    EXPECT_TRUE(old->deleted);
    EXPECT_STREQ(old->name.c_str(), "Old Town");
    EXPECT_STREQ(old->nickname.c_str(), "Blue Jays");
    ASSERT_EQ(old->team_histories.count, 1);
    EXPECT_EQ(static_cast<TEAM_HISTORY*>(old->team_histories.items[0])->record.w, 80);
    // Club 1 is a franchise that goes on, so the living club gets the historical id and no deleted
    // one is needed.
    EXPECT_STREQ(database->get_team(1)->historical_franchise_id.c_str(), "ALP");

    // Accomplishments, the last converted season included.
    EXPECT_EQ(accomplishments(6, ruth->id, 1927), 1);
    EXPECT_EQ(accomplishments(7, ruth->id, 1927), 1);
    EXPECT_EQ(accomplishments(8, young->id, 1901), 1);
    EXPECT_EQ(accomplishments(6, sato->id, 1989), 1);
    EXPECT_EQ(accomplishments(7, sato->id, 1989), 0);
}

TEST_F(RuskImport, ASecondRunAddsNothingTwice)
{
    ASSERT_EQ(run(), "Import Complete!");
    PLAYER* ruth = player("ruthba01");
    PLAYER* sato = player("newguy01");
    // The counts are taken between the two runs. Comparing them afterwards shows doubled entries
    // without fixing here how many the first run makes.
    const int32_t players = database->players.count;
    const int32_t ruth_awards = ruth->awards.count, sato_awards = sato->awards.count;
    const int32_t feats = league->accomplishments.count, seasons = league->history.count;
    const int32_t club_seasons = database->get_team(1)->team_histories.count;
    ASSERT_EQ(run(), "Import Complete!");
    EXPECT_EQ(database->players.count, players);
    // Looked up again after the second run, since the save may have moved the record lists out of
    // a retired player; player() loads them back.
    EXPECT_EQ(player("ruthba01")->awards.count, ruth_awards);
    EXPECT_EQ(player("newguy01")->awards.count, sato_awards);
    EXPECT_EQ(league->accomplishments.count, feats);
    EXPECT_EQ(league->history.count, seasons);
    EXPECT_EQ(database->get_team(1)->team_histories.count, club_seasons);
    EXPECT_EQ(season(1927)->playoff_fixtures.count, 1);
}

TEST_F(RuskImport, MissingFilesAndAFailedSaveAreReportedNeverAsComplete)
{
    const int32_t players = database->players.count;
    fs::remove(folder + "/allstars.csv");
    EXPECT_EQ(run(), "Could not load database!");
    EXPECT_EQ(database->players.count, players) << "nothing is created when the files do not load";

    rusk_fixture::write(folder, rusk_fixture::files());
    // The line above wrote this file again; it has to go so that the next step reads allstar.csv,
    // the first-choice name.
    fs::remove(folder + "/allstars.csv");
    rusk_fixture::write(folder, {{"allstar.csv", "playerID,yearID,lgID\nruthba01,1927,AL\n"}});
    // A missing teams.csv is milder than missing all-star data: the run names the file and does
    // not report completion, but still brings in players and awards.
    fs::remove(folder + "/teams.csv");
    const std::string text = run();
    EXPECT_EQ(text.find("Import Complete!"), std::string::npos);
    EXPECT_NE(text.find("teams.csv"), std::string::npos) << text;
    EXPECT_NE(player("ruthba01"), nullptr) << "the players still come in";
    EXPECT_EQ(awards_of(player("ruthba01"), 9), 1);

    rusk_fixture::write(folder, rusk_fixture::files());
    // The file opener is changed only now, so the saves of the two earlier runs are not touched by
    // it. With a budget of 0 this run's save fails, and that must replace the success message.
    install_database_save_file_opener(database_game_fixture::open_budget_file);
    database_game_fixture::BUDGET_DATA_FILE::arm(0);
    EXPECT_EQ(run(), RUSK_SAVE_FAILED);
}
} // namespace rusk_importer_test
