// The turn of the year: the logs archived and emptied by the keep settings, last-year
// options decided by player and club, the clubs' scouting budgets, the season's history
// entry with its award winners, and the games the new season keeps or drops.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "model/database/player_award.h"
#include "model/players/basic_batting_stats.h"
#include "model/players/contract_offer.h"
#include "model/players/player.h"
#include "model/players/season_player_index.h"
#include "model/teams/team.h"
#include "model/world/league.h"
#include "model/world/league_history.h"
#include "model/world/league_news_hooks.h"
#include "model/world/playoff_fixture.h"
#include "tests/season/engine/roster_player_fixture.h"
#include "tests/season/engine/season_league_fixture.h"

namespace
{
using namespace season_league_fixture;

// Keeps the kind of each mail in the order sent, so comparing the whole vector also catches a mail
// too many or one too few. Team and player are ignored.
class OPTION_MAILS final : public LEAGUE_NEWS_HOOKS
{
  public:
    std::vector<int32_t> mails;
    void send_option_year_mail(TEAM*, PLAYER*, int32_t what) override { mails.push_back(what); }
};

class SeasonTurnover : public SeasonLeagueTest
{
  protected:
    // Asks the game's own functions for name and folder, so the tests follow the game's naming.
    // Year 0 gives the running log, and a season's year gives the archive of that season.
    std::string file_path(TXT_FILE_TYPE type, int32_t id, int32_t year) const
    {
        KWEL_STRING name;
        get_txt_file_name(type, id, year, name);
        return std::string(get_txt_file_folder(type)->get_path(name.c_str()));
    }
    // Writes straight to disk, past the text file cache, and replaces what was there. The stream
    // closes on return, so the text is in place before the game looks for it.
    void write_file(const std::string& path, const char* text) const
    {
        std::ofstream out(path);
        out << text;
    }
    // A missing file also reads as empty, so a test that must tell the two apart has to check that
    // the file exists.
    std::string read_file(const std::string& path) const
    {
        std::ifstream in(path);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
};

TEST_F(SeasonTurnover, TheNewSeasonArchivesTheNewsAndEmptiesTheArchivesItNoLongerKeeps)
{
    struct CASE
    {
        // Each value below 3 empties a single archive, the one that falls out of its window: 0
        // this season's, 1 that of 2008, 2 that of 2000. Older archives are not touched again,
        // which is why 2000 keeps its lines under 1. With 3 nothing is emptied.
        uint8_t keep;
        bool season_kept;   // this season's archive keeps its lines
        bool two_ago_kept;  // the archive of two seasons ago
        bool ten_ago_kept;  // the archive of ten seasons ago
    } cases[] = {
        {0, false, true, true},
        {1, true, false, true},
        {2, true, true, false},
        {3, true, true, true},
    };
    const int32_t id = teams[0]->team_id;
    for (const CASE& c : cases)
    {
        database->world->keep_news_logs = c.keep;
        database->world->keep_injury_logs = c.keep;
        // The running logs are written anew for each case because the new season before it moved
        // them into the archive. The old archives are rewritten too, as an earlier case may have
        // emptied them.
        write_file(file_path(TXT_FILE_TEAM_NEWS, id, 0), "20100601\tnews\n");
        write_file(file_path(TXT_FILE_TEAM_NEWS, id, SEASON - 2), "20080601\told\n");
        write_file(file_path(TXT_FILE_TEAM_NEWS, id, SEASON - 10), "20000601\tolder\n");
        write_file(file_path(TXT_FILE_LEAGUE_INJURIES, LEAGUE_ID, 0), "20100601\thurt\n");
        league->start_new_season();
        const std::string archived = file_path(TXT_FILE_TEAM_NEWS, id, SEASON);
        // Comes before the content checks, since an archive that was not made would look like an
        // emptied one.
        ASSERT_TRUE(std::filesystem::exists(archived)) << int(c.keep);
        EXPECT_FALSE(std::filesystem::exists(file_path(TXT_FILE_TEAM_NEWS, id, 0))) << int(c.keep);
        EXPECT_EQ(read_file(archived).empty(), !c.season_kept) << int(c.keep);
        EXPECT_EQ(read_file(file_path(TXT_FILE_TEAM_NEWS, id, SEASON - 2)).empty(), !c.two_ago_kept) << int(c.keep);
        EXPECT_EQ(read_file(file_path(TXT_FILE_TEAM_NEWS, id, SEASON - 10)).empty(), !c.ten_ago_kept) << int(c.keep);
        EXPECT_EQ(read_file(file_path(TXT_FILE_LEAGUE_INJURIES, LEAGUE_ID, SEASON)).empty(), !c.season_kept)
            << int(c.keep);
    }
}

TEST_F(SeasonTurnover, TheOffseasonEmptiesTheAllTransactionsFilesWhateverItKeeps)
{
    // The value that keeps all the news archives in the test above.
    database->world->keep_transaction_logs = 3;
    const int32_t id = teams[0]->team_id;
    write_file(file_path(TXT_FILE_TEAM_ALL_TRANSACTIONS, id, 0), "20100601\tmove\n");
    write_file(file_path(TXT_FILE_TEAM_TRANSACTIONS, id, 0), "20100601\tmove\n");
    write_file(file_path(TXT_FILE_LEAGUE_ALL_TRANSACTIONS, LEAGUE_ID, 0), "20100601\tmove\n");
    league->close_season();
    EXPECT_TRUE(read_file(file_path(TXT_FILE_TEAM_ALL_TRANSACTIONS, id, 0)).empty());
    EXPECT_TRUE(read_file(file_path(TXT_FILE_LEAGUE_ALL_TRANSACTIONS, LEAGUE_ID, 0)).empty());
    // The ordinary transactions log is archived by close_season already, so its line is found
    // under the season's year. The two logs checked before it are emptied under year 0.
    EXPECT_FALSE(read_file(file_path(TXT_FILE_TEAM_TRANSACTIONS, id, SEASON)).empty());
}

TEST_F(SeasonTurnover, LastYearOptionsAreDecidedByThePlayerFirstThenByTheClub)
{
    OPTION_MAILS mails;
    // The recorder is a local object, so the previous hooks go back in at the end of the test.
    LEAGUE_NEWS_HOOKS* before = install_league_news_hooks(&mails);
    league->rules_financials = true;
    struct CASE
    {
        const char* what;
        bool player_option;
        bool team_option;
        // Picks a salary of ten times the demand, or of 1, so the comparison is never close.
        bool rich; // the salary just played is above his demand
        // The same kind of value works both ways: 100 makes an underpaid player hold on to his
        // option, while 200 makes the club let an underpaid player go.
        int16_t injury;
        bool human;
        int32_t years_after; // 3: the option year stands, 2: voided
        // A decision, whichever way it goes, clears both flags. They remain only where a human
        // club still has to answer.
        bool options_left;
        // Mails are expected only in the rows with a human club. The first and third rows both end
        // with the option taken, but only the third, with its human club, sends one.
        std::vector<int32_t> mails;
    } cases[] = {
        {"a well-paid player takes his option", true, false, true, 0, false, 3, false, {}},
        {"an underpaid player leaves", true, false, false, 0, false, 2, false, {}},
        {"a badly hurt player stays whatever he earns", true, false, false, 100, true, 3, false,
         {OPTION_YEAR_EXERCISED_BY_PLAYER}},
        {"he leaves: the club has nothing left to decide", true, true, false, 0, true, 2, false,
         {OPTION_YEAR_VOIDED_BY_PLAYER}},
        {"he stays, the club voids a year it pays above his demand", true, true, true, 0, false, 2, false, {}},
        {"the club keeps an underpaid player", false, true, false, 0, false, 3, false, {}},
        {"the club does not keep a long-injured one", false, true, false, 200, false, 2, false, {}},
        {"a human club is asked", false, true, false, 0, true, 3, true, {OPTION_YEAR_DECISION_NEEDED}},
    };
    for (const CASE& c : cases)
    {
        mails.mails.clear();
        TEAM& team = *teams[0];
        team.human_team = c.human;
        PLAYER* player = roster_player_fixture::add_roster_player(*database, team, LEAGUE_ID);
        player->position = 1; // a pitcher: no hitting performance to weigh
        player->contract = PLAYER_CONTRACT();
        // Read from the game while the contract is still blank, so the test depends on no fixed
        // amount.
        const int32_t demand = player->get_contract_demand(team.team_id).get_total_value();
        // With a demand of 0, ten times the demand would not be above it and the rich cases would
        // lose their meaning.
        ASSERT_GT(demand, 0) << c.what;
        player->contract.is_major = 1;
        player->contract.years = 3;
        // Years count from 0, so 1 is the second of three years, the one just played. The option
        // year is index 2, and voiding it leaves years at 2.
        player->contract.current_year = 1;
        player->contract.set_salary(1, c.rich ? 10 * demand : 1);
        player->contract.last_year_player_option = c.player_option;
        player->contract.last_year_team_option = c.team_option;
        player->injury_left = c.injury;
        league->decide_option_years();
        EXPECT_EQ(player->contract.years, c.years_after) << c.what;
        EXPECT_EQ(player->contract.last_year_player_option || player->contract.last_year_team_option, c.options_left)
            << c.what;
        EXPECT_EQ(mails.mails, c.mails) << c.what;
        // Out of the organisation for the next case.
        for (int32_t& slot : team.roster)
            if (slot == player->id)
                slot = 0;
        // The loop above frees his roster slot and this call detaches the player himself, so the
        // next decide_option_years does not meet him in this club.
        player->assign_to_team(0, 0, 0);
    }
    install_league_news_hooks(before);
}

TEST_F(SeasonTurnover, ScoutingBudgetsFollowTheFocusTheMoneyAndTheWorldsScouting)
{
    league->rules_financials = true;
    league->rules_average_scouting_budget = 2000000;
    league->salary_unit = 1000;
    TEAM& team = *teams[0];
    database->world->complete_scouting_system = 0;
    // Starts above zero, so the expected 0 shows that the budget was taken away and not merely
    // left unset.
    team.finances.scouting_budget = 500000;
    league->set_scouting_budgets();
    EXPECT_EQ(team.finances.scouting_budget, 0) << "no complete scouting system, no budget";

    database->world->complete_scouting_system = 1;
    database->world->hidden_players = 1;
    struct CASE
    {
        uint8_t focus;
        int16_t foreigner_limit;
        // Percentages that add up to 100 in each row. In the last row a foreigner limit of -1
        // leaves nothing for international scouting, and its 15 goes to the amateurs: 40 + 15 =
        // 55.
        int32_t major, minor, amateur, international;
    } cases[] = {
        {0, 0, 40, 20, 30, 10}, {1, 0, 60, 20, 15, 5}, {2, 0, 20, 25, 40, 15}, {2, -1, 20, 25, 55, 0},
    };
    for (const CASE& c : cases)
    {
        team.team_focus = c.focus;
        league->rules_foreigner_limit = c.foreigner_limit;
        league->set_scouting_budgets();
        EXPECT_EQ(team.finances.scouting_major, c.major) << int(c.focus);
        EXPECT_EQ(team.finances.scouting_minor, c.minor) << int(c.focus);
        EXPECT_EQ(team.finances.scouting_amateur, c.amateur) << int(c.focus);
        EXPECT_EQ(team.finances.scouting_international, c.international) << int(c.focus);
        // Budgets come in whole salary units, here 1000, and stay within five times the league
        // average, 10000000.
        EXPECT_EQ(team.finances.scouting_budget % 1000, 0);
        EXPECT_LE(team.finances.scouting_budget, 5 * 2000000);
        // Whether the club has money depends on the base game's finances, so the test asks the
        // game and checks the exact amount only when the answer is negative.
        const int32_t available = team.compute_available_budget(nullptr, true);
        if (available < 0)
        {
            EXPECT_EQ(team.finances.scouting_budget, 1000000) << "half the average when there is no money";
        }
    }
    // A human club keeps its budget unless it has no money left.
    team.human_team = 1;
    team.finances.scouting_budget = 3000000;
    league->set_scouting_budgets();
    // Both outcomes are covered: 3000000 stays as set, or falls to half the average of 2000000.
    const bool broke = team.compute_available_budget(nullptr, true) < 0;
    EXPECT_EQ(team.finances.scouting_budget, broke ? 1000000 : 3000000);
}

TEST_F(SeasonTurnover, TheHistoryEntryTakesTheSeriesTotalsAndLaterTheAwardWinners)
{
    auto* fixture = new PLAYOFF_FIXTURE();
    fixture->team_id0 = static_cast<uint32_t>(teams[0]->team_id);
    fixture->team_id1 = static_cast<uint32_t>(teams[1]->team_id);
    fixture->winner = fixture->team_id1;
    league->playoff_fixtures.add(fixture);
    league->playoffs.winner = teams[1]->team_id;
    // The sub-league totals are sums over the clubs: 300 + 200 for Alpha and Gamma, and 250 for
    // Beta, as Delta is given no runs here.
    teams[0]->batting_stats.r = 300;
    teams[2]->batting_stats.r = 200;
    teams[1]->batting_stats.r = 250;
    league->close_season();
    ASSERT_EQ(league->history.count, 1);
    // The pointer is used again after start_new_season, so the winners must be filled into this
    // same entry and not into a new one.
    auto* entry = static_cast<LEAGUE_HISTORY*>(league->history.items[0]);
    EXPECT_EQ(entry->year, SEASON);
    EXPECT_EQ(entry->playoffs.winner, teams[1]->team_id);
    ASSERT_EQ(entry->playoff_fixtures.count, 1);
    EXPECT_EQ(entry->batting_totals[0].r, 500) << "sub-league 0: Alpha and Gamma";
    EXPECT_EQ(entry->batting_totals[1].r, 250);

    // The awards given after the offseason reach the entry at the new season.
    PLAYER* hitter = roster_player_fixture::add_roster_player(*database, *teams[0], LEAGUE_ID);
    for (const uint8_t type : {uint8_t(5), uint8_t(9)})
    {
        auto* award = new PLAYER_AWARD();
        award->league_id = LEAGUE_ID;
        award->year = SEASON;
        // The hitter's club is in sub-league 0 but the award names 1, so the checks below show
        // that the entry goes by the award and not by the club.
        award->sub_league_id = 1;
        // Of the two types used here, 5 has to arrive as the best hitter and 9 as an all-star, in
        // the first place of that sub-league's list.
        award->award_id = type;
        hitter->awards.add(award);
    }
    // A tie-breaker of last season goes; an ordinary regular-season game stays, emptied.
    SCHEDULED_GAME* kept = add_game(12, 5, 0);
    // A result is planted so that the reset to 0 can be seen.
    kept->played = 1;
    kept->runs0 = 4;
    SCHEDULED_GAME* tie_breaker = add_game(13, 5, 0);
    tie_breaker->extra_game = 1;
    teams[0]->record.w = 90;
    league->start_new_season();
    EXPECT_EQ(entry->best_hitter_id[1], hitter->id);
    EXPECT_EQ(entry->all_stars[1][0], hitter->id);
    EXPECT_EQ(league->playoff_fixtures.count, 0);
    EXPECT_EQ(league->playoffs.winner, 0);
    EXPECT_EQ(teams[0]->record.w, 0);
    EXPECT_EQ(teams[0]->batting_stats.r, 0);
    EXPECT_FALSE(kept->deleted);
    EXPECT_EQ(kept->played, 0);
    EXPECT_EQ(kept->runs0, 0);
    // The game is flagged and not freed, which is why it can still be read here.
    EXPECT_TRUE(tie_breaker->deleted);
    EXPECT_EQ(games_of_type(3).size(), 0u) << "last season's playoff games go";
}
TEST_F(SeasonTurnover, ThePreseasonEmptiesBothAllStarRostersButNotTheirDisabledLists)
{
    TEAM* stars[2] = {database->get_team(database->add_team(new TEAM("Stars", "STA", "Stars"), false)),
                      database->get_team(database->add_team(new TEAM("Others", "OTH", "Others"), false))};
    // The league finds its two all-star teams by these ids, so they are set before the rosters are
    // cleared.
    league->allstar_team_id0 = stars[0]->team_id;
    league->allstar_team_id1 = stars[1]->team_id;
    for (TEAM* team : stars)
    {
        team->allstar_team = 1;
        // The star is listed by id here and stays on his own club's roster as well.
        team->roster[0] = teams[0]->roster[0];
        team->active_roster[0] = teams[0]->roster[0];
        // An id without a player must be cleared like any other.
        team->roster[1] = 99999; // nobody
        team->disabled_list[0] = teams[1]->roster[0];
    }
    league->clear_allstar_rosters();
    for (const TEAM* team : stars)
    {
        EXPECT_EQ(team->roster[0], 0);
        EXPECT_EQ(team->roster[1], 0);
        EXPECT_EQ(team->active_roster[0], 0);
        EXPECT_EQ(team->disabled_list[0], teams[1]->roster[0]);
    }
}
TEST_F(SeasonTurnover, ARetiredManPassedOverByOneNewSeasonIsAskedByTheNextOnceHeChanged)
{
    // A retired man with nothing to give up, found so by one new season; then his records
    // come back, or he comes back to play: the next new season must see what he holds.
    struct CASE
    {
        const char* what;
        bool records_back;
        bool returns;
    } cases[] = {
        {"his records read back", true, false},
        {"back from retirement", false, true},
    };
    for (const CASE& c : cases)
    {
        PLAYER* man = roster_player_fixture::add_roster_player(*database, *teams[0], LEAGUE_ID);
        teams[0]->remove_player_from_organization(man, true, false);
        // Retirement is put together by hand: out of the organisation, flagged as a free agent and
        // retired, and taken off the active players.
        man->free_agent = 1;
        man->retired = 1;
        database->remove_active_player(man);
        // This first new season finds nothing to reset for him, which is what would let a later
        // one pass him over.
        league->start_new_season();
        if (c.records_back)
        {
            auto* line = new BASIC_BATTING_STATS();
            line->league_id = LEAGUE_ID;
            man->game_batting_lines.add(line);
            // The line was put into the array directly, so the clock has to be told that this
            // player holds records again.
            season_line_clock().note_records_arrived(man->id);
        }
        if (c.returns)
        {
            // No note to the clock is made here: the return by itself must be enough for the next
            // new season to look at him.
            database->return_player_from_retirement(man);
            man->dl_days_this_year = 9;
        }
        league->start_new_season();
        // Each case plants one of the two values, so the other is 0 from the start and the check
        // on it holds anyway.
        EXPECT_EQ(man->game_batting_lines.count, 0) << c.what;
        EXPECT_EQ(man->dl_days_this_year, 0) << c.what;
    }
}
} // namespace
